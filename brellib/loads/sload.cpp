// sload.cpp - point-load records: creation, copies for drawing, freeing,
// clamping and renumbering along the section list, the operation table of
// load type 1 and the text form of a point load.
#include "brellib/loads/sload.h"

#include <cstring>

#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxmem.h"

namespace {

PointLoad *alloc_load() {
    auto *p = static_cast<PointLoad *>(
        KWXCalloc(__FILE__, __LINE__, "PointLoad", 1, sizeof(PointLoad)));
    if (!p) Abort_Out_Of_Memory();
    return p;
}

void link_model(PointLoad *p, LastfallLast *model_load) {
    p->model_load = model_load;
    p->lastfall = model_load ? model_load->lastfall : nullptr;
    p->einwirkung = p->lastfall ? p->lastfall->einwirkung : nullptr;
}

// Walks every point load of the current action set.
template <typename F>
void walk_point_loads(F &&fn) {
    struct Ctx {
        F *fn;
    } ctx{&fn};
    // A lambda without captures converts to a plain function pointer, so fn travels through the
    // user pointer instead. Entries without data or of another load type are passed over with 1,
    // the value the functions below also return to go on.
    auto cb = [](LastfallLast *ll, int *, void *user) -> int {
        if (!ll || !ll->data || !ll->ops || ll->ops->kind != 1) return 1;
        return (*static_cast<Ctx *>(user)->fn)(static_cast<PointLoad *>(ll->data));
    };
    Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, cb, &ctx, 5);
}

}  // namespace

PointLoad *SLoad_New(void) {
    PointLoad *p = SLoad_New_Copy(nullptr);
    if (!PointLoadValues_New(p)) Abort_Out_Of_Memory();
    return p;
}

// A null source gives a zeroed, counted master without values; a real source gives an uncounted
// copy that shares the source's values pointer. The copy must not read its values once the master
// is freed.
PointLoad *SLoad_New_Copy(const PointLoad *source) {
    PointLoad *p = alloc_load();
    if (!source) {
        ++Get_Load_Counts()->point_loads;
        return p;
    }
    *p = *source;
    p->master = const_cast<PointLoad *>(source);
    // These handles belong to the source. SLoad_Free releases whatever handles it finds, so a copy
    // that kept them would take the source's areas away with it.
    p->activity = nullptr;
    p->body_mouse = p->tag_mouse = 0;
    p->body_pick = p->tag_pick = nullptr;
    return p;
}

int SLoad_Is_Original(const PointLoad *load) {
    return load && (!load->master || load->master == load) ? 1 : 0;
}

void SLoad_Free(PointLoad *load) {
    if (!load) return;
    // Values, selection entry and counters are touched for a master alone; a copy gives back just
    // its own mouse and pick areas below.
    if (SLoad_Is_Original(load)) {
        Load_Forget_Tree_Item(load);
        if (load->activity) {
            Load_Remove_Activity(&load->activity);
            --Get_Load_Counts()->selected_point_loads;
        }
        PointLoadValues_Free(load);
        --Get_Load_Counts()->point_loads;
    }
    Load_Release_Mouse_Area(&load->body_mouse);
    Load_Release_Mouse_Area(&load->tag_mouse);
    Load_Remove_Pick_Area(&load->body_pick);
    Load_Remove_Pick_Area(&load->tag_pick);
    KWXFree(__FILE__, __LINE__, "PointLoad", load);
}

// ---- positions ----------------------------------------------------------

void SLoad_Revalidate(PointLoad *p) {
    if (!p) return;
    const int n = Count_Sections();
    // The upper test comes first: without sections n - 1 is -1, which the second test lifts to 0.
    // In a list of 6, section 9 becomes 5.
    if (p->section >= n) p->section = n - 1;
    if (p->section < 0) p->section = 0;
    const double x = Section_Abs_X(p->section, p->offset);
    p->x = x;
    // Taken back from the absolute x, so that section, offset and x agree even if Section_Abs_X
    // moved the place.
    p->offset = x - Section_Abs_X(p->section, 0.0);
}

void SLoads_Revalidate(void) {
    walk_point_loads([](PointLoad *p) {
        SLoad_Revalidate(p);
        return 1;
    });
}

void SLoads_Renumber_Inserted(int r) {
    walk_point_loads([r](PointLoad *p) {
        // With r = 2 a load in section 1 stays and one in section 2 moves to 3, since the new
        // section now holds index 2.
        if (p->section >= r) ++p->section;
        return 1;
    });
}

void SLoads_Renumber_Removed(int r) {
    walk_point_loads([r](PointLoad *p) {
        if (p->section > r) --p->section;
        else if (p->section == r) {
            // anchored anew at its absolute place; the next clamping puts it back
            p->section = 0;
            // x still holds the absolute place from the last clamping or edit, so it must be
            // current before a section is removed.
            p->offset = p->x;
        }
        return 1;
    });
}

void SLoads_Section_Inserted(const BeamSection *node) {
    const int r = Index_Of_Section(node);
    if (r >= 0) SLoads_Renumber_Inserted(r);
}

void SLoads_Section_Removed(const BeamSection *node) {
    // The index is looked up from the node, so call this while the node is still in the section
    // list; a negative index changes nothing.
    const int r = Index_Of_Section(node);
    if (r >= 0) SLoads_Renumber_Removed(r);
}

// ---- operation table ----------------------------------------------------

const LoadTypeOps PointLoadTypeOps = {1, SLoad_Type_Create, SLoad_Type_Destroy, SLoad_Read,
                                      SLoad_Write};

void *SLoad_Type_Create(LastfallLast *model_load) {
    PointLoad *p = SLoad_New();
    link_model(p, model_load);
    return p;
}

void SLoad_Type_Destroy(void *load, const LoadTypeOps *) {
    auto *p = static_cast<PointLoad *>(load);
    if (!p) return;
    // Freeing the values sets the pointer to null, so the second call inside SLoad_Free finds
    // nothing to do.
    if (SLoad_Is_Original(p)) PointLoadValues_Free(p);
    SLoad_Free(p);
}

void *SLoad_Read(FILE *file, LastfallLast *model_load) {
    if (!file) return nullptr;
    PointLoad *p = SLoad_New();
    // SLoad_New has already counted the load and given it a record, so a failed read must leave
    // through here to undo both.
    auto fail = [&]() -> void * {
        SLoad_Free(p);
        return nullptr;
    };
    if (std::fscanf(file, "%d%lf%lf%lf%lf", &p->section, &p->offset, &p->force, &p->moment,
                    &p->x) != 5)
        return fail();
    if (Refuse_Input_Value(file, p->force, INPUT_MAX_LOAD, "Kraft einer Einzellast", "kN") ||
        Refuse_Input_Value(file, p->moment, INPUT_MAX_LOAD, "Moment einer Einzellast", "kNm"))
        return fail();
    // The rest of the line is read as text because its up to four integers may be missing;
    // scanning the file directly would run on into the next line.
    char rest[101];
    if (!std::fgets(rest, sizeof rest, file)) return fail();
    int code = 0, group = 0, kind = 0, side = 0;
    const int items = std::sscanf(rest, " %d%d%d%d", &code, &group, &kind, &side);
    switch (items) {
    case 4: break;
    case 3: side = 0; break;
    case 2: kind = side = 0; break;
    case 1: group = kind = side = 0; break;
    default: code = group = kind = side = 0; break;
    }
    p->draw_code = code;
    p->values->kind = kind;
    p->values->side = side;
    // SLoad_Write leaves the value lines out for kind 0, so reading them then would swallow the
    // following record.
    if (items >= 3 && kind != 0) {
        // The six values (loads, moments, imposed deformations) and the
        // eccentricities y and z (geometry 1 and 2, m) within the bounds of
        // the input file.
        for (double &v : p->values->values)
            if (std::fscanf(file, " %lf", &v) != 1 ||
                Refuse_Input_Value(file, v, INPUT_MAX_LOAD, "Wert einer Einzellast", ""))
                return fail();
        for (int i = 0; i < 6; ++i)
            if (std::fscanf(file, " %lf", &p->values->geometry[i]) != 1 ||
                (i < 2 && Refuse_Input_Value(file, p->values->geometry[i], INPUT_MAX_ECCENTRICITY_M,
                                             "Exzentrizit\x84t einer Einzellast", "m")))
                return fail();
        p->values->reserved = 0;
    }
    // 515 splits into group 3 and group_high 2; SLoad_Write joins them again as 2 * 256 + 3.
    p->group = group & 0xFF;
    p->group_high = group >> 8;
    link_model(p, model_load);
    return p;
}

int SLoad_Write(FILE *file, void *load, const LoadTypeOps *) {
    auto *p = static_cast<const PointLoad *>(load);
    if (!file || !p) return 0;
    const int kind = p->values ? p->values->kind : 0;
    const int side = p->values ? p->values->side : 0;
    // The field order must match SLoad_Read. %lf keeps six decimals, so 0.1234567 comes back as
    // 0.123457.
    if (std::fprintf(file, "%d %lf %lf %lf %lf %d %d %d %d\n", p->section, p->offset, p->force,
                     p->moment, p->x, p->draw_code, p->group_high * 256 + p->group, kind,
                     side) < 0)
        return 0;
    if (kind == 0) return 0;  // a load without values ends the writing of its load case
    for (double v : p->values->values)
        if (std::fprintf(file, " %lf", v) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
    for (double g : p->values->geometry)
        if (std::fprintf(file, " %lf", g) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
    return 1;
}
