// load.cpp - application parts of actions and load cases with their kind
// tables, the load-type lookup, the span-wise expansion of load cases with
// the splitting of point and line loads, copies of loads into other load
// cases, and deleting actions and load cases from the application side.
#include "brellib/loads/load.h"

#include <algorithm>
#include <cstdio>

#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/kwxmem.h"

namespace {

// Every slot is null, so a group gets no application part. group_kind hands this table out for
// every kind, while action_kind and loadcase_kind know only kind 0 and answer null otherwise.
const KindOps k_group_table = {0, nullptr, nullptr, nullptr, nullptr, nullptr};

const KindOps *action_kind(int kind) { return kind == 0 ? &ActionExtOps : nullptr; }
const KindOps *group_kind(int) { return &k_group_table; }
const KindOps *loadcase_kind(int kind) { return kind == 0 ? &LoadCaseExtOps : nullptr; }

const Lastfall_Hooks k_hooks = {action_kind, group_kind, loadcase_kind, Get_Load_Type_Ops};

// Allocates one zeroed record, so its pointers start as null and its mouse tag as 0. Running out
// of memory ends in Abort_Out_Of_Memory, which is why callers use the result unchecked. The type
// string matches the one passed to KWXFree in the freeing functions.
template <typename T>
T *alloc_ext(const char *type) {
    auto *e = static_cast<T *>(KWXCalloc(__FILE__, __LINE__, type, 1, sizeof(T)));
    if (!e) Abort_Out_Of_Memory();
    return e;
}

// Hangs a new master record into `target` as a new model load of `kind`;
// on failure the record (or the model load holding it) is freed.
int attach(int kind, void *record, Lastfall *target, void (*free_record)(void *)) {
    // Takes ownership of `record` whatever the outcome: after a 0 it is already freed and the
    // caller must not touch it. `kind` is 1 for point loads and 2 for line loads, as in
    // Get_Load_Type_Ops.
    LastfallLast *ll = Create_LastfallLast(kind, record, target);
    if (!ll || ll->data != record) {
        if (ll) Free_LastfallLast(ll);
        free_record(record);
        return 0;
    }
    // From here the model load holds the record, so a failed add frees only the model load;
    // freeing the record as well would free it twice.
    if (!Add_LastfallLast(target, ll)) {
        Free_LastfallLast(ll);
        return 0;
    }
    return 1;
}

void free_point(void *p) { SLoad_Type_Destroy(p, &PointLoadTypeOps); }
void free_line(void *g) { LLoad_Type_Destroy(g, &LineLoadTypeOps); }

// The action comes from the target load case. For the pieces made by LoadCaseExt_Expand that is
// the original action, not the expanded container.
void link_target(PointLoad *p, Lastfall *target) {
    p->lastfall = target;
    p->einwirkung = target->einwirkung;
}

void link_target(LineLoad *g, Lastfall *target) {
    g->lastfall = target;
    g->einwirkung = target->einwirkung;
}

// Splits the line load as it stands in its fields (no trapezoid).
void split_plain(LineLoad *g, Einwirkung *x) {
    // Walks the beam sections and makes one piece for each section the load overlaps. The index i
    // counts sections and also selects the load case in x, so x must hold one load case per
    // section in the same order. The last node of the list only marks the end, hence the test on
    // n->next.
    const double xa = g->x, len = g->length;
    if (len <= 0.0) return;
    const int family = (g->extent >> 8) & 0xFF;
    // Only these two values of the second byte of extent have their ordinates interpolated; for
    // the others each piece takes over the load's start and end values unchanged.
    const bool linear = family == 0 || family == 5;
    int i = 0;
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next, ++i) {
        const double d = n->x, e = n->x + n->length;
        if (xa < e) {
            Lastfall *target = Get_Einwirkung_Lastfall(x, i);
            if (target) {
                LineLoad *piece = LLoad_New(nullptr);
                if (!LineLoadValues_New(piece)) {
                    LLoad_Free(piece);
                    piece = nullptr;
                }
                if (piece) {
                    piece->group = g->group;
                    piece->group_high = g->group_high;
                    piece->first = i;
                    piece->end = i + 1;
                    // h is where the overlap begins and o its length. A load from 2 to 7 over
                    // sections 0-4 and 4-10 gives h = 2, o = 2, a = 2, b = 0 and then h = 4, o =
                    // 3, a = 0, b = 3.
                    const double h = std::max(xa, d);
                    const double o = std::min(xa + len - h, e - h);
                    piece->x = h;
                    piece->length = o;
                    piece->a = h - d;
                    piece->b = e - h - o;
                    if (linear) {
                        piece->extent = (g->extent & ~0xFF) | 6;
                        // s and t are the piece's ends as fractions of the whole load. For the
                        // load from 2 to 7 with ordinates 10 and 20, the first piece has s = 0, t
                        // = 0.4 and runs from 10 to 14, the second from 14 to 20.
                        const double s = (h - xa) / len, t = (h - xa + o) / len;
                        piece->start_value = (1.0 - s) * g->start_value + s * g->end_value;
                        piece->end_value = (1.0 - t) * g->start_value + t * g->end_value;
                        LineLoadValues_Split(g, piece, s, t);
                    } else {
                        piece->extent = g->extent;
                        piece->start_value = g->start_value;
                        piece->end_value = g->end_value;
                        LineLoadValues_Split(g, piece, 0.0, 1.0);
                    }
                    link_target(piece, target);
                    // The link back to the model load is set only on success, when the new entry
                    // is the last one in the target; on failure the piece no longer exists.
                    if (attach(2, piece, target, free_line)) {
                        piece->model_load = Get_LastfallLast(target, Count_LastfallLasten(target) - 1);
                    }
                }
            }
        }
        // The tolerance keeps a load that ends on a section boundary, give or take rounding, from
        // leaving a sliver in the next section.
        if (e >= xa + len - 1e-9) break;
    }
}

}  // namespace

const KindOps ActionExtOps = {0, ActionExt_Create, ActionExt_Free, ActionExt_Read,
                              ActionExt_Write, nullptr};
// Unlike ActionExtOps, this table fills the last slot, since only load cases are expanded by
// section.
const KindOps LoadCaseExtOps = {0, LoadCaseExt_Create, LoadCaseExt_Free, LoadCaseExt_Read,
                                LoadCaseExt_Write, LoadCaseExt_Expand};

const Lastfall_Hooks *Get_Load_Model_Hooks(void) { return &k_hooks; }

const LoadTypeOps *Get_Load_Type_Ops(int kind) {
    if (kind == 1) return &PointLoadTypeOps;
    if (kind == 2) return &LineLoadTypeOps;
    return nullptr;
}

// ---- extensions ---------------------------------------------------------

ActionExt *ActionExt_New_Empty(void) {
    auto *e = alloc_ext<ActionExt>("ActionExt");
    // Raised here and lowered in ActionExt_Free, so the count stays right only if records are made
    // and freed through this pair.
    ++Get_Load_Counts()->action_exts;
    return e;
}

LoadCaseExt *LoadCaseExt_New_Empty(void) {
    auto *e = alloc_ext<LoadCaseExt>("LoadCaseExt");
    ++Get_Load_Counts()->loadcase_exts;
    return e;
}

void *ActionExt_Create(void *einwirkung) {
    ActionExt *e = ActionExt_New_Empty();
    e->einwirkung = static_cast<Einwirkung *>(einwirkung);
    return e;
}

void *LoadCaseExt_Create(void *lastfall) {
    LoadCaseExt *e = LoadCaseExt_New_Empty();
    e->lastfall = static_cast<Lastfall *>(lastfall);
    return e;
}

// Reading takes nothing from the file and writing puts nothing into it; the record is simply
// rebuilt around its owner. If one side starts to store a field, the other must follow or the file
// position drifts.
void *ActionExt_Read(FILE *, void *einwirkung) { return ActionExt_Create(einwirkung); }
void *LoadCaseExt_Read(FILE *, void *lastfall) { return LoadCaseExt_Create(lastfall); }
int ActionExt_Write(FILE *file, void *ext, const KindOps *) { return file && ext ? 1 : 0; }
int LoadCaseExt_Write(FILE *file, void *ext, const KindOps *) { return file && ext ? 1 : 0; }

// The mouse and pick areas are released through fields of the record, so this must come before the
// memory is freed. The owner's kind_data is not cleared here.
void ActionExt_Free(void *ext, const KindOps *) {
    auto *e = static_cast<ActionExt *>(ext);
    if (!e) return;
    e->client = nullptr;
    Load_Release_Mouse_Area(&e->mouse);
    Load_Remove_Pick_Area(&e->pick);
    KWXFree(__FILE__, __LINE__, "ActionExt", e);
    --Get_Load_Counts()->action_exts;
}

void LoadCaseExt_Free(void *ext, const KindOps *) {
    auto *e = static_cast<LoadCaseExt *>(ext);
    if (!e) return;
    e->client = nullptr;
    Load_Release_Mouse_Area(&e->mouse);
    Load_Remove_Pick_Area(&e->pick);
    KWXFree(__FILE__, __LINE__, "LoadCaseExt", e);
    --Get_Load_Counts()->loadcase_exts;
}

// ---- expansion of span-wise load cases ----------------------------------

int LoadCaseExt_Expand(Lastfall *lf) {
    if (!lf) return 0;
    Einwirkung *a = lf->einwirkung;
    Free_Einwirkung(lf->expanded);
    // Cleared at once so that a failure further down does not leave a pointer to the freed
    // expansion.
    lf->expanded = nullptr;
    const int type = a ? a->header.type : 1;
    Einwirkung *x = Create_Einwirkung(type, type == 0 ? 1 : 2, 1, 0, 0, nullptr, 0, nullptr);
    if (!x) return 0;
    // Attached before it is filled: after an early return the partial expansion still belongs to
    // lf, and the next call frees it.
    lf->expanded = x;
    // Names count from 1 but positions in x from 0, so piece "#1" is load case 0 and takes the
    // loads of the first section.
    int k = 1;
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next, ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "#%d", k);
        Lastfall *piece =
            Create_Lastfall(99, lf->header.number, 0, name, 0, nullptr, nullptr, lf->gruppe);
        if (!piece) return 0;
        if (!Add_Lastfall(x, piece)) {
            Free_Lastfall(piece);
            return 0;
        }
        // Set after adding, so that the piece ends up pointing to the original action; link_target
        // passes this on to the loads.
        piece->einwirkung = a;
    }
    for (int i = 0; i < Count_LastfallLasten(lf); ++i) {
        LastfallLast *ll = Get_LastfallLast(lf, i);
        if (!ll || !ll->data || !ll->ops) continue;
        // The kind bit decides the cast, so it must agree with the record type stored in data. The
        // pieces receive new loads and lf itself gains none, so the loop's count stays steady.
        if (ll->ops->kind & 1) SLoad_Split_To_Sections(static_cast<PointLoad *>(ll->data), x);
        else if (ll->ops->kind & 2) LLoad_Split_To_Sections(static_cast<LineLoad *>(ll->data), x);
    }
    return 1;
}

int SLoad_Copy_To_LoadCase(const PointLoad *src, Lastfall *target) {
    if (!src || !target) return 0;
    PointLoad *p = SLoad_New();
    p->draw_code = src->draw_code;
    p->group = src->group;
    p->group_high = src->group_high;
    p->section = src->section;
    p->offset = src->offset;
    p->force = src->force;
    p->moment = src->moment;
    p->x = src->x;
    PointLoadValues_Copy(src, p);
    link_target(p, target);
    // A failed attach has already freed p, so it must not be used past this point.
    if (!attach(1, p, target, free_point)) return 1;
    p->model_load = Get_LastfallLast(target, Count_LastfallLasten(target) - 1);
    return 1;
}

int LLoad_Copy_To_LoadCase(const LineLoad *src, Lastfall *target) {
    if (!src || !target) return 0;
    LineLoad *g = LLoad_New(nullptr);
    // The new load needs its own value record before LineLoadValues_Copy can fill it. Here a
    // shortage of memory aborts, whereas split_plain just drops the piece.
    if (!LineLoadValues_New(g)) Abort_Out_Of_Memory();
    g->extent = src->extent;
    g->group = src->group;
    g->group_high = src->group_high;
    g->first = src->first;
    g->end = src->end;
    g->a = src->a;
    g->b = src->b;
    g->start_value = src->start_value;
    g->end_value = src->end_value;
    g->x = src->x;
    g->length = src->length;
    LineLoadValues_Copy(src, g);
    link_target(g, target);
    if (!attach(2, g, target, free_line)) return 1;
    g->model_load = Get_LastfallLast(target, Count_LastfallLasten(target) - 1);
    return 1;
}

// Copies the load whole into the load case of the section it stands on, found by adding up section
// lengths. With lengths 4 and 6, a load at 4 belongs to section 0, one at 4.5 to section 1, and
// one at 12, beyond the beam, also to section 1.
void SLoad_Split_To_Sections(const PointLoad *p, Einwirkung *x) {
    if (!p || !x) return;
    BeamSection *n = Get_First_Section();
    if (!n || !n->next) return;
    int i = 0;
    double end = 0.0;
    for (; n; n = n->next, ++i) {
        end += n->length;
        if (end >= p->x) break;
        if (!n->next || !n->next->next) break;  // the next node is the end node
    }
    Lastfall *target = Get_Einwirkung_Lastfall(x, i);
    if (target) SLoad_Copy_To_LoadCase(p, target);
}

// A trapezoid is split into up to three linear parts by rewriting g for each part and running
// split_plain on it. The caller's load is changed meanwhile and restored at the end, so no return
// may be added in between.
void LLoad_Split_To_Sections(LineLoad *g, Einwirkung *x) {
    if (!g || !x || g->length <= 0.0) return;
    if ((g->extent & 0xFF) != 4) {
        split_plain(g, x);
        return;
    }
    // The copy is shallow and shares the value record with g, so that record must not be modified;
    // the parts work on part_values instead.
    const LineLoad saved = *g;
    g->extent = (saved.extent & ~0xFF) | 6;
    const double len = saved.length;
    // The parts are plain linear loads: their value records carry the part's
    // own ordinates and the linear kind of the same direction, so that a piece
    // is not read again as a trapezoid with its section offsets as rise and fall.
    LineLoadValues part_values{};
    // Stays 0 for kinds not listed, and the parts then use the load's own value record.
    int linear_kind = 0;
    if (saved.values) {
        part_values = *saved.values;
        switch (saved.values->kind) {
        case 27: linear_kind = 24; break;
        case 36: linear_kind = 33; break;
        case 5: linear_kind = 2; break;
        case 14: linear_kind = 11; break;
        default: break;
        }
    }
    // Points g at the local value record only while split_plain runs, then puts the original
    // pointer back. The pieces have records of their own, so none keeps a pointer to the local
    // one.
    auto part = [&](double q0, double q1) {
        if (linear_kind) {
            part_values.kind = linear_kind;
            part_values.start[0] = q0;
            part_values.end[0] = q1;
            g->values = &part_values;
        }
        split_plain(g, x);
        g->values = saved.values;
    };
    // rise
    const bool rise = saved.a > LLOAD_MIN_LENGTH;
    // With x = 1, length 10, a = 2, b = 3 and both ordinates 5, the rise covers 1 to 3 going from
    // 0 to 5, the middle 3 to 8 at 5, and the fall 8 to 11 going back to 0.
    if (rise) {
        g->start_value = 0.0;
        g->end_value = saved.start_value;
        g->x = saved.x;
        g->length = saved.a;
        g->a = 0.0;
        g->b = len - saved.a;
        part(0.0, saved.values ? saved.values->start[0] : 0.0);
    }
    // constant middle
    const double a1 = rise ? saved.a : 0.0;
    const bool middle = (len - a1) - saved.b > LLOAD_MIN_LENGTH;
    // Runs from start_value to end_value, so it is constant only when the two are equal.
    if (middle) {
        g->start_value = saved.start_value;
        g->end_value = saved.end_value;
        g->x = saved.x + a1;
        g->length = (len - a1) - saved.b;
        g->a = a1;
        g->b = saved.b;
        part(saved.values ? saved.values->start[0] : 0.0, saved.values ? saved.values->end[0] : 0.0);
    }
    // fall
    if (saved.b > LLOAD_MIN_LENGTH) {
        // When the middle is too short to be made, the fall takes over its length and no gap
        // remains between the parts.
        const double r = middle ? saved.b : len - a1;
        g->start_value = saved.end_value;
        g->end_value = 0.0;
        g->x = saved.x + len - r;
        g->length = r;
        g->a = len - r;
        g->b = 0.0;
        part(saved.values ? saved.values->end[0] : 0.0, 0.0);
    }
    *g = saved;
}

// ---- deletion and editing -----------------------------------------------

void Action_Ext_Delete(ActionExt *ext) {
    // Deletes the action itself, not just its application part. Only a record without an action is
    // freed directly; otherwise the action goes through Free_Einwirkung.
    if (!ext) return;
    Einwirkung *a = ext->einwirkung;
    if (!a) {
        ActionExt_Free(ext, &ActionExtOps);
        return;
    }
    if (Current_Nachweisgruppe) Unlink_Nachweisgruppe(Current_Nachweisgruppe, a);
    const int i = Index_of_Einwirkung(Current_Einwirkungsgruppe, a);
    if (i < 0) return;  // not ours to free
    // Taken out of the set before it is freed, so the set never holds a pointer to a freed action.
    Remove_Einwirkung(Current_Einwirkungsgruppe, i);
    Free_Einwirkung(a);
}

void LoadCase_Ext_Delete(LoadCaseExt *ext) {
    if (!ext) return;
    Lastfall *lf = ext->lastfall;
    if (!lf || !lf->einwirkung) {
        // without a model object or an owner only the application part goes
        if (lf && lf->kind_data == ext) lf->kind_data = nullptr;
        LoadCaseExt_Free(ext, &LoadCaseExtOps);
        return;
    }
    if (Current_Nachweisgruppe) Unlink_Nachweisgruppe(Current_Nachweisgruppe, lf);
    Einwirkung *owner = lf->einwirkung;
    const int i = Index_of_Lastfall(owner, lf);
    if (i < 0) return;
    Remove_Lastfall_at(owner, i);
    Free_Lastfall(lf);
}

int Edit_LoadCase_in_Editor(LoadCaseExt *ext) {
    const Load_Shell_Hooks *h = Get_Load_Shell_Hooks();
    // Without an installed editor hook nothing is edited and the answer is 0, the same as for an
    // unchanged load case.
    if (!ext || !h->edit_loadcase_checks) return 0;
    const int changed = h->edit_loadcase_checks(ext) ? 1 : 0;
    if (changed && h->mark_changed) h->mark_changed();
    return changed;
}

int Edit_Action_in_Editor(ActionExt *ext) {
    const Load_Shell_Hooks *h = Get_Load_Shell_Hooks();
    if (!ext || !h->edit_action_checks) return 0;
    const int changed = h->edit_action_checks(ext) ? 1 : 0;
    if (changed && h->mark_changed) h->mark_changed();
    // Requested even when nothing was changed, unlike in Edit_LoadCase_in_Editor, which asks for
    // no redraw.
    if (h->request_redraw) h->request_redraw(-1);
    return changed;
}

namespace {

// Drops the areas but keeps the record that holds them. During a relayout only the tag is zeroed;
// the pick area is removed in both cases.
void release_areas(int *mouse, PickArea **pick) {
    const Load_Shell_Hooks *h = Get_Load_Shell_Hooks();
    if (h->is_relayout && h->is_relayout()) *mouse = 0;  // the window forgets its areas itself
    else Load_Release_Mouse_Area(mouse);
    Load_Remove_Pick_Area(pick);
}

}  // namespace

void Release_Action_Areas(void) {
    Einwirkungsgruppe *set = Current_Einwirkungsgruppe;
    for (int i = 0; i < Count_Einwirkungen(set); ++i) {
        Einwirkung *a = Get_Einwirkung(set, i);
        if (!a) continue;
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j) {
            Lastfall *lf = Get_Einwirkung_Lastfall(a, j);
            // Comparing the table first makes sure that kind_data really is a LoadCaseExt before
            // the cast; the action below is checked in the same way.
            if (lf && lf->kind_ops == &LoadCaseExtOps && lf->kind_data) {
                auto *e = static_cast<LoadCaseExt *>(lf->kind_data);
                release_areas(&e->mouse, &e->pick);
            }
        }
        if (a->kind_ops == &ActionExtOps && a->kind_data) {
            auto *e = static_cast<ActionExt *>(a->kind_data);
            release_areas(&e->mouse, &e->pick);
        }
    }
}
