// selection.cpp - the pick callbacks of spans, nodes and action titles, the
// selection reset, and the section-list and load-pick calls of the shell.
#include "app/objtree/selection.h"
#include "app/sections/section_editor.h"
#include "app/sections/section_hooks.h"

#include <cstddef>
#include <vector>

#include "app/objtree/edit_hooks.h"
#include "app/window/shell_state.h"
#include "brellib/system/activies.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/loads/load.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/loads/loadedit.h"
#include "brellib/loads/loadutil.h"
#include "brellib/loads/lload.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "brellib/drawing/sysview.h"
#include "platform/ui_runtime/kwxui.h"


namespace {

BeamSection *Original_Of(void *copy) {
    auto *c = static_cast<BeamSection *>(copy);
    if (!c) return nullptr;
    return c->source ? c->source : c;
}

void Changed() { Shell_State().state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM; }

// Toggles the entry of one kind (0 spans, 1 nodes) in the slot.
void Toggle(Activity **slot, int type, void *object, int kind) {
    ShellState &s = Shell_State();
    if (*slot) {
        Remove_Activity(*slot);
        *slot = nullptr;
        --s.selected[kind];
    } else {
        *slot = Add_Activity(type, object);
        ++s.selected[kind];
    }
}

// The load callbacks of the load module, behind trampolines with the
// pick registry's signature; ids 4, 5 point loads, 6, 7 line loads.
int (*g_load_callbacks[8])(void *) = {};
int g_load_registrations = 0;

template <int Id>
int Load_Trampoline(void *object, int, int) {
    return g_load_callbacks[Id] ? g_load_callbacks[Id](object) : 0;
}

int Register_Load_Pick_Type(int (*callback)(void *), std::size_t) {
    // Line loads register first (tag, body), then point loads (tag, body).
    static const int ids[4] = {PICK_LLOAD_TAG, PICK_LLOAD_BODY, PICK_SLOAD_TAG, PICK_SLOAD_BODY};
    if (g_load_registrations >= 4) return 0;
    const int id = ids[g_load_registrations++];
    g_load_callbacks[id] = callback;
    int (*tramp)(void *, int, int) = id == 4   ? Load_Trampoline<4>
                                    : id == 5 ? Load_Trampoline<5>
                                    : id == 6 ? Load_Trampoline<6>
                                              : Load_Trampoline<7>;
    Set_Pick_Callback(id, tramp);
    return id;
}

// A picked object is drawn anew at once, in the system view only: a span,
// node or load scrolled partly out of the view keeps to the view and does
// not paint over the button bar or the result window, which the repaint of
// the system view would not take back.
class System_View_Clip {
public:
    System_View_Clip() {
        pxQVwp(&x0_, &y0_, &x1_, &y1_);
        const int *r = Shell_State().system_rect;
        pxView(r[0], r[1], r[2], r[3]);
    }
    ~System_View_Clip() { pxView(x0_, y0_, x1_, y1_); }
    System_View_Clip(const System_View_Clip &) = delete;
    System_View_Clip &operator=(const System_View_Clip &) = delete;

private:
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

void Redraw_Span_In_View(const BeamSection *o) {
    if (!Shell_State().system_visible) return;
    System_View_Clip clip;
    Redraw_Span(o);
}

void Redraw_Node_In_View(const BeamSection *o) {
    if (!Shell_State().system_visible) return;
    System_View_Clip clip;
    Redraw_Node(o);
}

int Is_Marked(const void *object) { return Is_In_Mark_List(object) ? 1 : 0; }
void Mark(void *object) { Add_To_Mark_List(object); }
int Is_Double_Click() { return DOUBLE_CLICK; }
void Update_Button() {
    Sync_Load_Selection_Counts();
    Update_Edit_Button_State(0);
}

void Redraw_Load_Copies(void *master, int highlight) {
    const int old = Beam_Highlight();
    Set_Beam_Highlight(highlight);
    // Only the copies whose master is this record are drawn.
    if (Shell_State().system_visible) {
        System_View_Clip clip;
        LLoad_Redraw_Copies(static_cast<const LineLoad *>(master));
        SLoad_Redraw_Copies(static_cast<const PointLoad *>(master));
    }
    Set_Beam_Highlight(old);
    Request_Redraw(0);
}

int Edit_One_Support(BeamSection *node, const char *) { return App_Edit_Support(0, node); }
int Edit_Several_Supports(BeamSection *node, const char *) { return App_Edit_Support(1, node); }

void Section_Inserted(int index) {
    const BeamSection *node = Get_Section_By_Index(index);
    LLoads_Section_Inserted(node);
    SLoads_Section_Inserted(node);
}

void Section_Removed(int index) {
    const BeamSection *node = Get_Section_By_Index(index);
    LLoads_Section_Removed(node);
    SLoads_Section_Removed(node);
}

void Sections_Changed_Hook() {
    LLoads_Revalidate();
    SLoads_Revalidate();
    Loads_Recompute_Positions();
    Changed();
    Request_Redraw(2);
}

void Mark_Changed() {
    Changed();
    Request_Redraw(2);
}

void Delete_Selected_Loads() {
    std::vector<void *> doomed;
    for (void *o = First_Activity_Of_Type(PICK_LLOAD_BODY); o; o = Next_Activity_Of_Type()) doomed.push_back(o);
    for (void *o : doomed) LLoad_Delete(static_cast<LineLoad *>(o));
    doomed.clear();
    for (void *o = First_Activity_Of_Type(PICK_SLOAD_BODY); o; o = Next_Activity_Of_Type()) doomed.push_back(o);
    for (void *o : doomed) SLoad_Delete(static_cast<PointLoad *>(o));
    Loads_Recompute_Positions();
}

}  // namespace

int Pick_Span(void *copy, int, int) {
    BeamSection *o = Original_Of(copy);
    if (!o) return 0;
    if (Is_In_Mark_List(&o->span_activity)) return 0;
    Add_To_Mark_List(&o->span_activity);
    Toggle(&o->span_activity, PICK_SPAN, o, 0);
    Redraw_Span_In_View(o);
    Request_Redraw(0);
    Update_Edit_Button_State(0);
    if (!DOUBLE_CLICK) return 1;
    Set_Beam_Highlight(1);
    Redraw_Span_In_View(o);
    InitKWXMessage();
    Edit_Section(o);
    Set_Beam_Highlight(0);
    Redraw_Span_In_View(o);
    return 1;
}

int Pick_Node(void *copy, int, int) {
    BeamSection *o = Original_Of(copy);
    if (!o) return 0;
    if (Is_In_Mark_List(&o->node_activity)) return 0;
    Add_To_Mark_List(&o->node_activity);
    Toggle(&o->node_activity, PICK_NODE, o, 1);
    Redraw_Node_In_View(o);
    Request_Redraw(0);
    Update_Edit_Button_State(0);
    if (!DOUBLE_CLICK) return 1;
    Set_Beam_Highlight(1);
    Redraw_Node_In_View(o);
    InitKWXMessage();
    const int answer = Edit_Section_Node(o);
    Set_Beam_Highlight(0);
    if (answer != -1) Redraw_Node_In_View(o);
    return 1;
}

int Pick_Action_Title(void *title, int, int) {
    Update_Edit_Button_State(0);
    if (!DOUBLE_CLICK) return 1;
    InitKWXMessage();
    if (title && Edit_Action_in_Editor(static_cast<ActionExt *>(title))) Mark_Changed();
    return 1;
}

void Sync_Load_Selection_Counts(void) {
    // The loads keep their own counts; the shell shows them.
    ShellState &s = Shell_State();
    const Load_Counts *c = Get_Load_Counts();
    s.selected[2] = c->selected_point_loads;
    s.selected[3] = c->selected_line_loads;
    s.selected[4] = c->selected_imperfections;
}

void Remove_Section_Activity(Activity *entry) {
    if (!entry) return;
    ShellState &s = Shell_State();
    if (entry->type == PICK_SPAN && s.selected[0] > 0) --s.selected[0];
    if (entry->type == PICK_NODE && s.selected[1] > 0) --s.selected[1];
    Remove_Activity(entry);
}

void Notify_Activities(void) {
    for (int id = 1;; ++id) {
        const PickType *t = Get_Pick_Type(id);
        if (!t) break;
        if (t->ignore || !t->callback) continue;
        // the callbacks take the entries away while the walk goes on
        std::vector<void *> objects;
        for (void *o = First_Activity_Of_Type(id); o; o = Next_Activity_Of_Type()) objects.push_back(o);
        for (void *o : objects) t->callback(o, -1, -1);
    }
    Shell_State().tree_flags |= TREE_REDRAW_MARKS;
}

void Reset_Selection(void) {
    int type = 0;
    for (void *o = First_Activity(&type); o; o = Next_Activity(&type)) {
        if (type == PICK_SPAN || type == PICK_NODE) {
            auto *n = static_cast<BeamSection *>(o);
            Activity **slot = type == PICK_SPAN ? &n->span_activity : &n->node_activity;
            Remove_Activity(*slot);
            *slot = nullptr;
        } else if (type == PICK_LLOAD_BODY) {
            auto *g = static_cast<LineLoad *>(o);
            Remove_Activity(g->activity);
            g->activity = nullptr;
        } else if (type == PICK_SLOAD_BODY) {
            auto *p = static_cast<PointLoad *>(o);
            Remove_Activity(p->activity);
            p->activity = nullptr;
        }
    }
    ShellState &s = Shell_State();
    for (int &n : s.selected) n = 0;
    Load_Counts *c = Get_Load_Counts();
    c->selected_line_loads = c->selected_point_loads = c->selected_imperfections = 0;
    Update_Edit_Button_State(0);
    Request_Redraw(0);
}

void Install_Selection_Hooks(void) {
    Register_Pick_Types();
    Set_Pick_Callback(PICK_SPAN, Pick_Span);
    Set_Pick_Callback(PICK_NODE, Pick_Node);
    Set_Pick_Callback(PICK_ACTION_TITLE, Pick_Action_Title);

    static SectionList_Hooks h{};
    h.edit_support = Edit_One_Support;
    h.edit_several_supports = Edit_Several_Supports;
    h.edit_section = App_Edit_Section;
    h.section_inserted = Section_Inserted;
    h.section_removed = Section_Removed;
    h.sections_changed = Sections_Changed_Hook;
    h.remove_activity = Remove_Section_Activity;
    h.mark_changed = Mark_Changed;
    h.delete_selected_loads = Delete_Selected_Loads;
    h.update_edit_button_state = Update_Button;
    h.copy_section_data = App_Copy_Section_Data;
    h.init_section_data = App_Init_Section_Data;
    h.split_section_data = App_Split_Section_Data;
    h.free_section_data = App_Free_Section_Data;
    h.init_support = App_Init_Support;
    h.copy_support = App_Copy_Support;
    h.free_support_extra = App_Free_Support_Extra;
    Set_SectionList_Hooks(&h);
}

void Fill_Load_Selection_Hooks(Load_Edit_Hooks *hooks) {
    hooks->register_pick_type = Register_Load_Pick_Type;
    hooks->add_activity = [](int type, void *object) { return Add_Activity(type, object); };
    hooks->first_activity_of_type = First_Activity_Of_Type;
    hooks->next_activity_of_type = Next_Activity_Of_Type;
    hooks->is_in_mark_list = Is_Marked;
    hooks->add_to_mark_list = Mark;
    hooks->update_edit_button_state = Update_Button;
    hooks->is_double_click = Is_Double_Click;
    hooks->redraw_copies = Redraw_Load_Copies;
}
