// loadedit.cpp - entry points for creating, editing, unifying and deleting
// loads, moving a load into the load case its dialog chose, selection by
// clicks on drawn loads, the pick types, and the dialog colours.  The
// installed shell calls, the pick type ids and the colours are module state.
#include "brellib/loads/loadedit.h"

#include <vector>

#include "brellib/loads/load.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/screen.h"

namespace {

// A copy of the shell's calls, all null until Set_Load_Edit_Hooks runs, so each use tests its
// entry first.
Load_Edit_Hooks g_hooks;
// Filled by the two Register functions and read when selecting and when walking the selection. A
// slot stays 0 until its type is registered.
int g_pick_types[4];
int g_colours[6];
bool g_colours_set = false;

// Used once a dialog has been accepted or has deleted a load. Functions that merely refresh after
// such an edit call redraw_all, since the document is already marked as changed.
void changed_and_redraw() {
    const Load_Shell_Hooks *h = Get_Load_Shell_Hooks();
    if (h->mark_changed) h->mark_changed();
    if (h->request_redraw) h->request_redraw(-1);
}

void redraw_all() {
    const Load_Shell_Hooks *h = Get_Load_Shell_Hooks();
    if (h->request_redraw) h->request_redraw(-1);
}

// Drawn copies point to their master, while a master has a null pointer or one to itself. Both
// cases give the master back, and null stays null.
LineLoad *master_of(LineLoad *g) { return g && g->master && g->master != g ? g->master : g; }
PointLoad *master_of(PointLoad *p) { return p && p->master && p->master != p ? p->master : p; }

// Moves the model load into the load case the dialog chose.
template <typename Load>
void move_to_chosen_case(Load *load) {
    LastfallLast *ll = load->model_load;
    Lastfall *target = load->lastfall;
    // A load without an entry has nothing to move yet; attach_new hangs it in later. A load whose
    // case was left as it was stops here too.
    if (!ll || !target || ll->lastfall == target) return;
    Lastfall *old = ll->lastfall;
    // Adding comes before removing, so a failed add leaves the entry in its old case instead of in
    // none.
    if (!Add_LastfallLast(target, ll)) return;
    if (old) {
        // Taken out by its index, because the entry itself lives on in the target case.
        const int i = Index_of_LastfallLast(old, ll);
        if (i >= 0) Remove_LastfallLast_at(old, i);
    }
    // Set after both lists are done; until then the entry still names the case it came from.
    ll->lastfall = target;
}

// Hangs a new master into the load case its dialog chose; 0 on success.
template <typename Load, typename Free>
int attach_new(Load *load, int kind, Free free_load) {
    LastfallLast *ll = Create_LastfallLast(kind, load, load->lastfall);
    // An entry that doesn't carry this load can't free it either, so entry and load are freed
    // separately here. On the later failure the entry already owns the load, and a second
    // free_load would free it twice.
    if (!ll || ll->data != load) {
        if (ll) Free_LastfallLast(ll);
        free_load(load);
        Loads_Recompute_Positions();
        redraw_all();
        return 1;
    }
    if (!Add_LastfallLast(load->lastfall, ll)) {
        Free_LastfallLast(ll);   // frees the load through its load type
        Loads_Recompute_Positions();
        redraw_all();
        return 1;
    }
    // Set when the load case has accepted the entry. From here on, deleting the load goes through
    // this entry.
    load->model_load = ll;
    Loads_Recompute_Positions();
    redraw_all();
    return 0;
}

// Selected masters: line loads inside (imperfections) or outside imperfection cases.
std::vector<LineLoad *> selected_lines(bool imperfections) {
    std::vector<LineLoad *> out;
    if (!g_hooks.first_activity_of_type) return out;
    for (void *o = g_hooks.first_activity_of_type(g_pick_types[1]); o;
         o = g_hooks.next_activity_of_type ? g_hooks.next_activity_of_type() : nullptr) {
        // The registry may hand back a drawn copy, while values and load case are judged on the
        // master.
        auto *g = master_of(static_cast<LineLoad *>(o));
        if ((LLoad_In_Imperfection_Case(g) != 0) == imperfections) out.push_back(g);
    }
    return out;
}

std::vector<PointLoad *> selected_points() {
    std::vector<PointLoad *> out;
    if (!g_hooks.first_activity_of_type) return out;
    for (void *o = g_hooks.first_activity_of_type(g_pick_types[3]); o;
         o = g_hooks.next_activity_of_type ? g_hooks.next_activity_of_type() : nullptr)
        out.push_back(master_of(static_cast<PointLoad *>(o)));
    return out;
}

// Opens the dialog on the first selected load and then copies its values to the others. The
// counters are checked first, so the selection isn't walked when nothing of this kind is selected.
void edit_selected_lines(bool imperfections) {
    const Load_Counts *c = Get_Load_Counts();
    if ((imperfections ? c->selected_imperfections : c->selected_line_loads) <= 0) return;
    std::vector<LineLoad *> loads = selected_lines(imperfections);
    if (loads.empty()) return;
    LineLoad *first = loads.front();
    const int answer = LLoad_Edit(first, -1);
    if (answer == 0) return;
    // After -1 the first load is already deleted and must not be read as a template any more. Only
    // its acceptance reaches the copying.
    if (answer == 1) {
        for (std::size_t i = 1; i < loads.size(); ++i) {
            LineLoad *g = loads[i];
            g->extent = first->extent;
            g->group = first->group;
            g->group_high = first->group_high;
            g->a = first->a;
            g->b = first->b;
            g->start_value = first->start_value;
            g->end_value = first->end_value;
            LineLoadValues_Copy(first, g);
            double xa, xe;
            // Imperfections and loads whose extent has a low byte above 4 keep their offsets from
            // the two anchors; other loads run from anchor to anchor. The end offset counts
            // backwards, so b = 0.5 is passed as -0.5.
            if (imperfections || (g->extent & 0xFF) > 4) {
                xa = Section_Abs_X(g->first, g->a);
                xe = Section_Abs_X(g->end, -g->b);
            } else {
                xa = Section_Abs_X(g->first, 0.0);
                xe = Section_Abs_X(g->end, 0.0);
            }
            // Each load is measured on its own anchors, which aren't copied from the first. With
            // xa = 2.0 and xe = 7.5 the load gets x = 2.0 and length 5.5.
            g->x = xa;
            g->length = xe - xa;
        }
    }
    Loads_Recompute_Positions();
    redraw_all();
}

// Toggles the selection of the clicked load's master and keeps `count` in step; a double click
// then opens the dialog as well. Answers 0 when there is no load or the master is already marked,
// else 1.
template <typename Load, typename Edit>
int body_clicked(Load *copy, int *count, int pick_type, Edit edit) {
    Load *m = master_of(copy);
    if (!m) return 0;
    // Several drawn copies can lead to the same master. Without the mark list, a second copy would
    // undo the toggle made by the first.
    if (g_hooks.is_in_mark_list && g_hooks.is_in_mark_list(m)) return 0;
    if (g_hooks.add_to_mark_list) g_hooks.add_to_mark_list(m);
    if (m->activity) {
        Load_Remove_Activity(&m->activity);
        --*count;
    } else if (g_hooks.add_activity) {
        m->activity = g_hooks.add_activity(pick_type, m);
        // Counted only when the shell really returned an activity, so the counter matches the
        // loads that hold one.
        if (m->activity) ++*count;
    }
    if (g_hooks.redraw_copies) g_hooks.redraw_copies(m, 0);
    if (g_hooks.update_edit_button_state) g_hooks.update_edit_button_state();
    if (g_hooks.is_double_click && g_hooks.is_double_click()) {
        if (g_hooks.redraw_copies) g_hooks.redraw_copies(m, 1);
        GetKWXMessage(KWX_MSG_MOUSE_MOVE);   // the pending mouse message of the click
        // A nonzero answer may mean that the dialog deleted the load, so m isn't touched in this
        // branch. After a cancel it still exists, and its highlight is taken back.
        if (edit(m, 0)) {
            Loads_Recompute_Positions();
            redraw_all();
        } else if (g_hooks.redraw_copies) {
            g_hooks.redraw_copies(m, 0);
        }
    }
    return 1;
}

// Shared by the tags of line and point loads. Answers 1 whether or not an editor was opened.
int open_case(Lastfall *lf) {
    if (!g_hooks.is_double_click || !g_hooks.is_double_click()) return 1;
    // Comparing kind_ops makes sure that kind_data really is a LoadCaseExt before it is cast.
    if (!lf || lf->kind_ops != &LoadCaseExtOps || !lf->kind_data) return 1;
    if (Edit_LoadCase_in_Editor(static_cast<LoadCaseExt *>(lf->kind_data))) {
        Loads_Recompute_Positions();
        redraw_all();
    }
    return 1;
}

}  // namespace

void Set_Load_Edit_Hooks(const Load_Edit_Hooks *hooks) {
    // The structure is copied, so the caller's own needn't outlive the call.
    g_hooks = hooks ? *hooks : Load_Edit_Hooks{};
}

// Answers 0 when cancelled or when no dialog is installed, leaving the load alone. After -1 the
// load is gone and the caller must drop its pointer; otherwise it has been moved to the chosen
// load case.
int LLoad_Edit(LineLoad *load, int mode) {
    if (!load) return 0;
    const int answer = g_hooks.open_line_load_dialog ? g_hooks.open_line_load_dialog(load, mode) : 0;
    if (answer == 0) return 0;
    if (answer == -1) LLoad_Delete(load);
    else move_to_chosen_case(load);
    changed_and_redraw();
    return answer;
}

int SLoad_Edit(PointLoad *load, int mode) {
    if (!load) return 0;
    const int answer =
        g_hooks.open_point_load_dialog ? g_hooks.open_point_load_dialog(load, mode) : 0;
    if (answer == 0) return 0;
    if (answer == -1) SLoad_Delete(load);
    else move_to_chosen_case(load);
    changed_and_redraw();
    return answer;
}

void LLoad_Delete(LineLoad *load) {
    if (!load) return;
    // A master hanging in a load case goes through its entry, so no entry is left pointing to a
    // freed load. A copy, or a load not yet attached, is freed directly.
    if (LLoad_Is_Original(load) && load->model_load) {
        Remove_LastfallLast(load->model_load);
        return;
    }
    LLoad_Free(load);
}

void SLoad_Delete(PointLoad *load) {
    if (!load) return;
    if (SLoad_Is_Original(load) && load->model_load) {
        Remove_LastfallLast(load->model_load);
        return;
    }
    SLoad_Free(load);
}

namespace {

// Answers 0 when the new load hangs in its load case, and 1 when it was cancelled, deleted or
// couldn't be set up. A cancelled load belongs to no load case yet, so it must be freed here.
int create_line(int mode) {
    LineLoad *g = LLoad_New(nullptr);
    if (!LineLoadValues_New(g)) {
        LLoad_Free(g);
        return 1;
    }
    LineLoadValues_Reset(g);
    const int answer = LLoad_Edit(g, mode);
    if (answer == 0) {
        LLoad_Free(g);
        return 1;
    }
    if (answer == -1) return 1;   // the edit has freed it
    return attach_new(g, 2, LLoad_Free);
}

}  // namespace

int LLoad_Create_New(void) { return create_line(1); }
int Imperfection_Create_New(void) { return create_line(2); }

int SLoad_Create_New(void) {
    PointLoad *p = SLoad_New();
    const int answer = SLoad_Edit(p, 1);
    if (answer == 0) {
        SLoad_Free(p);
        return 1;
    }
    if (answer == -1) return 1;
    // Kind 1 marks the entry as a point load; create_line passes 2 for line loads.
    return attach_new(p, 1, SLoad_Free);
}

void LLoad_Edit_Selected(void) { edit_selected_lines(false); }
void Imperfection_Edit_Selected(void) { edit_selected_lines(true); }

// Works like edit_selected_lines, but recalculates no position here; the loads after the first
// keep their own place on the beam.
void SLoad_Edit_Selected(void) {
    if (Get_Load_Counts()->selected_point_loads <= 0) return;
    std::vector<PointLoad *> loads = selected_points();
    if (loads.empty()) return;
    PointLoad *first = loads.front();
    const int answer = SLoad_Edit(first, -1);
    if (answer == 0) return;
    if (answer == 1)
        for (std::size_t i = 1; i < loads.size(); ++i) {
            PointLoad *p = loads[i];
            p->draw_code = first->draw_code;
            p->group = first->group;
            p->group_high = first->group_high;
            p->force = first->force;
            p->moment = first->moment;
            PointLoadValues_Copy(first, p);
        }
    Loads_Recompute_Positions();
    redraw_all();
}

// ---- picking ------------------------------------------------------------

void Register_LLoad_Pick_Types(void) {
    // Without a registry the slots keep their value. The lambdas capture nothing, so they convert
    // to the plain function pointers the hook takes, and the offset tells the registry which
    // handle inside the load belongs to the type.
    if (!g_hooks.register_pick_type) return;
    g_pick_types[0] = g_hooks.register_pick_type(
        [](void *o) { return Open_LLoad_Tag_on_DoubleClick(static_cast<LineLoad *>(o)); },
        offsetof(LineLoad, tag_pick));
    g_pick_types[1] = g_hooks.register_pick_type(
        [](void *o) { return LLoad_Body_Clicked(static_cast<LineLoad *>(o)); },
        offsetof(LineLoad, body_pick));
}

void Register_SLoad_Pick_Types(void) {
    if (!g_hooks.register_pick_type) return;
    g_pick_types[2] = g_hooks.register_pick_type(
        [](void *o) { return Open_LoadCase_on_DoubleClick(static_cast<PointLoad *>(o)); },
        offsetof(PointLoad, tag_pick));
    g_pick_types[3] = g_hooks.register_pick_type(
        [](void *o) { return SLoad_Body_Clicked(static_cast<PointLoad *>(o)); },
        offsetof(PointLoad, body_pick));
}

int Get_Load_Pick_Type(int which) { return which >= 0 && which < 4 ? g_pick_types[which] : 0; }

int LLoad_Body_Clicked(LineLoad *copy) {
    LineLoad *m = master_of(copy);
    Load_Counts *c = Get_Load_Counts();
    // The counter is picked before the click is handled, from the case the load is in at that
    // moment.
    int *count = LLoad_In_Imperfection_Case(m) ? &c->selected_imperfections
                                               : &c->selected_line_loads;
    return body_clicked(copy, count, g_pick_types[1], LLoad_Edit);
}

int SLoad_Body_Clicked(PointLoad *copy) {
    return body_clicked(copy, &Get_Load_Counts()->selected_point_loads, g_pick_types[3],
                        SLoad_Edit);
}

int Open_LLoad_Tag_on_DoubleClick(LineLoad *copy) { return open_case(copy ? copy->lastfall : nullptr); }
int Open_LoadCase_on_DoubleClick(PointLoad *copy) { return open_case(copy ? copy->lastfall : nullptr); }

// ---- dialog colours -----------------------------------------------------

namespace {

void init_colours() {
    // Both Init functions lead here, so the colours are looked up on the first call and kept
    // afterwards.
    if (g_colours_set) return;
    g_colours[0] = Nearest_Color_Index(0, 0, 0);
    g_colours[1] = Nearest_Color_Index(192, 192, 192);
    g_colours[2] = -1;
    g_colours[3] = Nearest_Color_Index(255, 255, 0);
    g_colours[4] = Nearest_Color_Index(255, 251, 240);
    g_colours[5] = Nearest_Color_Index(0, 0, 128);
    g_colours_set = true;
}

}  // namespace

void Init_LLoad_Dialog_Colours(void) { init_colours(); }
void Init_SLoad_Dialog_Colours(void) { init_colours(); }
// Points to the module's own array, which holds zeros until one of the Init functions has run.
const int *Get_Load_Dialog_Colours(void) { return g_colours; }
