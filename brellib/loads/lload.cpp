// lload.cpp - line-load records: creation, copies for drawing, freeing,
// clamping, renumbering along the section list, the trapezoid normalisation,
// the operation table of load type 2 and the text form of a line load.
#include "brellib/loads/lload.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxmem.h"

namespace {

// The chain is followed from the load case record upward, and a null link leaves the later
// pointers null too; LLoad_Read relies on this when it creates an unlinked record.
void link_model(LineLoad *g, LastfallLast *model_load) {
    g->model_load = model_load;
    g->lastfall = model_load ? model_load->lastfall : nullptr;
    g->einwirkung = g->lastfall ? g->lastfall->einwirkung : nullptr;
}

// Walks every line load of the current action set; the callback's answer is
// handed to the walk (-1 removes and frees the load).
template <typename F>
void walk_line_loads(F &&fn) {
    struct Ctx {
        F *fn;
    } ctx{&fn};
    // The cast to LineLoad holds only for records whose table has kind 2, so other load types and
    // incomplete records answer 1 before their data is touched.
    auto cb = [](LastfallLast *ll, int *, void *user) -> int {
        if (!ll || !ll->data || !ll->ops || ll->ops->kind != 2) return 1;
        return (*static_cast<Ctx *>(user)->fn)(static_cast<LineLoad *>(ll->data));
    };
    Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, cb, &ctx, 5);
}

// Clamping steps 2 to 4; `divisor_cut` is what the trapezoid's length loses
// before it scales the rise and the fall.
void recompute(LineLoad *g, double divisor_cut) {
    // The high byte is the drawing family and has no say in the geometry.
    const int code = g->extent & 0xFF;
    double xa, xe;
    if (code > 4) {
        xa = Section_Abs_X(g->first, g->a);
        xe = Section_Abs_X(g->end, -g->b);
        // Offsets that leave no usable length are both dropped, and the load then covers its
        // sections in full. With sections from 0 to 5 m, a = 3 and b = 2, nothing is left, so x
        // becomes 0 and length 5.
        if (xe - xa <= LLOAD_MIN_LENGTH) {
            g->a = g->b = 0.0;
            xa = Section_Abs_X(g->first, 0.0);
            xe = Section_Abs_X(g->end, 0.0);
        }
    } else {
        xa = Section_Abs_X(g->first, 0.0);
        xe = Section_Abs_X(g->end, 0.0);
        if (code == 4) {
            const double len = xe - xa;
            if (len <= LLOAD_MIN_LENGTH) {
                g->a = g->b = 0.0;
            } else {
                // Rise and fall shrink in proportion until they fit, and the cut keeps a short
                // constant part. With len 4.001, a cut of 0.001, a = 3 and b = 5, m is 2, which
                // gives 1.5 and 2.5. Since len exceeds LLOAD_MIN_LENGTH here, both cuts in use
                // (0.001 and 0.002) leave a positive divisor.
                const double m = (g->a + g->b) / (len - divisor_cut);
                if (m > 1.0) {
                    g->a /= m;
                    g->b /= m;
                }
            }
        }
    }
    g->x = xa;
    g->length = xe - xa;
}

}  // namespace

// Without a source this makes a zeroed master and counts it. With one it makes a shallow,
// uncounted copy that shares the values pointer of its source.
LineLoad *LLoad_New(const LineLoad *source) {
    auto *g = static_cast<LineLoad *>(
        KWXCalloc(__FILE__, __LINE__, "LineLoad", 1, sizeof(LineLoad)));
    if (!g) Abort_Out_Of_Memory();
    if (!source) {
        ++Get_Load_Counts()->line_loads;
        return g;
    }
    *g = *source;
    g->master = const_cast<LineLoad *>(source);
    // The activity and the mouse and pick areas belong to the source; if the copy kept them,
    // freeing it would release them under the source.
    g->activity = nullptr;
    g->body_mouse = g->tag_mouse = 0;
    g->body_pick = g->tag_pick = nullptr;
    return g;
}

// A zeroed record has no master and so counts as an original; null does not.
int LLoad_Is_Original(const LineLoad *load) {
    return load && (!load->master || load->master == load) ? 1 : 0;
}

int LLoad_In_Imperfection_Case(const LineLoad *load) {
    return load && Is_Imperfection_Case(load->lastfall) ? 1 : 0;
}

void LLoad_Free(LineLoad *load) {
    if (!load) return;
    // Tree item, activity, values and the load count belong to the original alone. A drawing copy
    // skips them, so the values it shares survive it.
    if (LLoad_Is_Original(load)) {
        Load_Forget_Tree_Item(load);
        if (load->activity) {
            Load_Remove_Activity(&load->activity);
            // The selection counter depends on the load case, so lastfall must still point to a
            // live load case when an active load is freed.
            if (LLoad_In_Imperfection_Case(load)) --Get_Load_Counts()->selected_imperfections;
            else --Get_Load_Counts()->selected_line_loads;
        }
        LineLoadValues_Free(load);
        --Get_Load_Counts()->line_loads;
    }
    Load_Release_Mouse_Area(&load->body_mouse);
    Load_Release_Mouse_Area(&load->tag_mouse);
    Load_Remove_Pick_Area(&load->body_pick);
    Load_Remove_Pick_Area(&load->tag_pick);
    KWXFree(__FILE__, __LINE__, "LineLoad", load);
}

// ---- positions ----------------------------------------------------------

void LLoad_Revalidate(LineLoad *g) {
    if (!g) return;
    const int n = Count_Sections();
    // The upper bound comes first: with no sections n - 1 is -1, and the lower bound then lifts
    // the index to 0.
    if (g->first >= n) g->first = n - 1;
    if (g->first < 0) g->first = 0;
    if (g->end >= n) g->end = n - 1;
    if (g->end < 0) g->end = 0;
    recompute(g, 0.001);
}

void LLoads_Revalidate(void) {
    walk_line_loads([](LineLoad *g) {
        LLoad_Revalidate(g);
        return 1;
    });
}

// A load that starts at or behind r moves along, and one that spans r grows. For first 2 and end
// 5, r = 2 gives 3 and 6, while r = 3 gives 2 and 6. Only the indices change here, not x and
// length.
void LLoads_Renumber_Inserted(int r) {
    walk_line_loads([r](LineLoad *g) {
        if (g->first >= r) ++g->first;
        if (g->end >= r) ++g->end;
        return 1;
    });
}

void LLoads_Renumber_Removed(int r) {
    // For first 2 and end 5, removing section 2 gives 2 and 4. For first 2 and end 3 both become
    // 2, the range is empty and the load goes.
    walk_line_loads([r](LineLoad *g) {
        if (g->first > r) --g->first;
        if (g->end > r) --g->end;
        if (g->first >= g->end) return -1;  // its sections are gone: the walk frees it
        recompute(g, 0.002);
        return 1;
    });
}

void LLoads_Section_Inserted(const BeamSection *node) {
    const int r = Index_Of_Section(node);
    if (r >= 0) LLoads_Renumber_Inserted(r);
}

void LLoads_Section_Removed(const BeamSection *node) {
    const int r = Index_Of_Section(node);
    if (r >= 0) LLoads_Renumber_Removed(r);
}

void LLoad_Normalise_Trapezoid(LineLoad *g) {
    // The whole extent is compared, so a trapezoid with a drawing family in the high byte is left
    // alone. The stored x and length are used as they are and must be current.
    if (!g || g->extent != 4) return;
    g->a = std::fabs(g->a);
    g->b = std::fabs(g->b);
    const double xa = g->x, xe = g->x + g->length;
    // With x = 0, length 4, a = 3 and b = 2 the ramps would cross between 2 and 3; they meet at
    // 2.5 instead, giving a = 2.5 and b = 1.5, which add up to the length.
    if (xa + g->a > xe - g->b) {
        // the constant part has vanished: rise and fall meet in between
        const double m = ((xa + g->a) + (xe - g->b)) * 0.5;
        g->a = m - xa;
        g->b = xe - m;
    }
}

void Loads_Recompute_Positions(void) {
    if (Get_Beam_Length() <= 0.0) return;
    walk_line_loads([](LineLoad *g) {
        LLoad_Normalise_Trapezoid(g);
        return 1;
    });
}

// ---- operation table ----------------------------------------------------

const LoadTypeOps LineLoadTypeOps = {2, LLoad_Type_Create, LLoad_Type_Destroy, LLoad_Read,
                                     LLoad_Write};

void *LLoad_Type_Create(LastfallLast *model_load) {
    LineLoad *g = LLoad_New(nullptr);
    if (!LineLoadValues_New(g)) Abort_Out_Of_Memory();
    link_model(g, model_load);
    return g;
}

void LLoad_Type_Destroy(void *load, const LoadTypeOps *) {
    auto *g = static_cast<LineLoad *>(load);
    if (!g) return;
    if (LLoad_Is_Original(g)) LineLoadValues_Free(g);
    LLoad_Free(g);
}

namespace {

// Value i of a start or end set within the bounds of the input file: the
// six ordinates (loads, moments, temperatures, imperfection ordinates) and
// the eccentricities y and z (geometry 1 and 2, m).
bool Refuse_Line_Load_Value(FILE *file, int i, double v) {
    if (i < 6) return Refuse_Input_Value(file, v, INPUT_MAX_LOAD, "Wert einer Linienlast", "") != 0;
    if (i == 6 || i == 7)
        return Refuse_Input_Value(file, v, INPUT_MAX_ECCENTRICITY_M, "Exzentrizit\x84t einer Linienlast", "m") != 0;
    // Entries 8 to 11 have no bound here, among them the angle that the line-load sheet keeps at
    // index 10.
    return false;
}

}  // namespace

void *LLoad_Read(FILE *file, LastfallLast *model_load) {
    if (!file) return nullptr;
    // The record stays unlinked until everything has been read, so a failed read frees a load that
    // has no load case yet.
    auto *g = static_cast<LineLoad *>(LLoad_Type_Create(nullptr));
    auto fail = [&]() -> void * {
        LLoad_Free(g);
        return nullptr;
    };
    if (std::fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf", &g->first, &g->end, &g->a, &g->b,
                    &g->start_value, &g->end_value, &g->x, &g->length) != 8)
        return fail();
    if (Refuse_Input_Value(file, g->start_value, INPUT_MAX_LOAD, "Ordinate einer Linienlast", "") ||
        Refuse_Input_Value(file, g->end_value, INPUT_MAX_LOAD, "Ordinate einer Linienlast", ""))
        return fail();
    char rest[101];
    if (!std::fgets(rest, sizeof rest, file)) return fail();
    int extent = 0, group = 0, kind = 0;
    // These three numbers are optional and missing ones count as 0. An empty rest makes sscanf
    // return EOF, which the default branch covers.
    const int items = std::sscanf(rest, " %d%d%d", &extent, &group, &kind);
    switch (items) {
    case 3: break;
    case 2: kind = 0; break;
    case 1: group = kind = 0; break;
    default: extent = group = kind = 0; break;
    }
    g->extent = extent;
    g->values->kind = kind;
    // The start set comes first, then the end set, with twelve numbers each, in the order
    // LLoad_Write puts them out. Kind 0 has no such block.
    if (items == 3 && kind != 0) {
        for (double *set : {g->values->start, g->values->end})
            for (int i = 0; i < 12; ++i)
                if (std::fscanf(file, " %lf", &set[i]) != 1 || Refuse_Line_Load_Value(file, i, set[i]))
                    return fail();
        g->values->reserved = 0;
    }
    // The file holds both parts in one number: 515 splits into group 3 and group_high 2, and
    // LLoad_Write joins them again as 2 * 256 + 3.
    g->group = group & 0xFF;
    g->group_high = group >> 8;
    link_model(g, model_load);
    return g;
}

namespace {

int write_six(FILE *file, const double *v) {
    for (int i = 0; i < 6; ++i)
        if (std::fprintf(file, " %lf", v[i]) < 0) return 0;
    return std::fprintf(file, "\n") < 0 ? 0 : 1;
}

}  // namespace

int LLoad_Write(FILE *file, void *load, const LoadTypeOps *) {
    auto *g = static_cast<const LineLoad *>(load);
    if (!file || !g) return 0;
    const int kind = g->values ? g->values->kind : 0;
    if (std::fprintf(file, "%d %d %lf %lf %lf %lf %lf %lf %d %d %d\n", g->first, g->end, g->a,
                     g->b, g->start_value, g->end_value, g->x, g->length, g->extent,
                     g->group_high * 256 + g->group, kind) < 0)
        return 0;
    if (kind == 0) return 0;  // a load without values ends the writing of its load case
    const LineLoadValues *v = g->values;
    if (!write_six(file, v->start) || !write_six(file, v->start + 6) || !write_six(file, v->end) ||
        !write_six(file, v->end + 6))
        return 0;
    return 1;
}
