// objtree_edit.cpp - what an item of the object tree does to the model: the
// editor of its object when it is activated, and the dialog "Objekte
// bearbeiten" with its own tree, whose buttons edit, create and delete the
// marked objects.
#include "app/objtree/objtree.h"
#include "app/objtree/objtree_checks.h"

#include "app/input/action_edit.h"

#include <initializer_list>
#include <vector>

#include "app/main_window.h"
#include "app/objtree/object_popups.h"
#include "app/sections/section_editor.h"
#include "app/objtree/selection.h"
#include "app/window/shell_state.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadedit.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/loadcase.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

TreeHooks g_hooks;

void Flag() { Shell_State().tree_flags |= TREE_REBUILD; }

// A section of the beam removed with its loads; the only section stays.
bool Remove_Section(BeamSection* node) {
    if (!node || !node->next) return false;
    if (!node->prev && !node->next->next) return false;
    Delete_Section(node);
    return true;
}

}  // namespace

TreeHooks& Tree_Hooks(void) { return g_hooks; }

int Tree_Event(TreeView* tree, TreeViewItem* item, int event, int extra) {
    if ((event & 0x4001) != 0x4001 || !item) return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    if (!item->object) return 0;
    void* object = item->object;
    switch (item->kind) {
        case TREE_SECTIONS:
            if (Edit_Selected_Sections() == 1) Flag();
            return 0;
        case TREE_SECTION: {
            // the section list's editor: titled with the section, an
            // accepted edit renumbers and revalidates
            auto* node = static_cast<BeamSection*>(object);
            const int r = Edit_Section(node);
            if (r == -1) Remove_Section(node);
            if (r) Flag();
            return 0;
        }
        case TREE_SUPPORTS:
            if (Edit_Selected_Nodes() == 1) Flag();
            return 0;
        case TREE_SUPPORT:
            if (Edit_Section_Node(static_cast<BeamSection*>(object))) Flag();
            return 0;
        case TREE_ACTIONS:
        case TREE_LOADCASE_GROUP:
            Edit_Actions();
            return 0;
        case TREE_ACTION: {
            auto* ext = static_cast<ActionExt*>(object);
            if (ext->einwirkung) Edit_Action(ext);
            return 0;
        }
        case TREE_LOADCASE:
        case TREE_IMPERFECTION_CASE: {
            auto* ext = static_cast<LoadCaseExt*>(object);
            if (ext->lastfall) Edit_LoadCase(ext);
            return 0;
        }
        case TREE_POINT_LOAD:
            if (SLoad_Edit(static_cast<PointLoad*>(object), 0)) Flag();
            return 0;
        case TREE_LINE_LOAD:
        case TREE_IMPERFECTION_LOAD:
            if (LLoad_Edit(static_cast<LineLoad*>(object), 0)) Flag();
            return 0;
        default:
            if (g_hooks.event && g_hooks.event(item, item->kind, object)) Flag();
            return 0;
    }
}

namespace {

// Unbinds every item of the tree bound to the object.
void Tree_Clear_Object_If(TreeView* tree, void* object) {
    struct Ctx {
        void* object;
    } ctx{object};
    applyToTreeViewElements(tree, [](TreeViewItem* it, void* u) {
        if (it->object == static_cast<Ctx*>(u)->object) {
            it->object = nullptr;
            it->state &= ~1;
        }
        return 1;
    }, &ctx);
}

// The marked items with an object of the kinds, in tree order.
std::vector<TreeViewItem*> Marked(TreeView* tree, std::initializer_list<int> kinds) {
    struct Ctx {
        std::vector<TreeViewItem*> out;
        std::initializer_list<int> kinds;
    } ctx{{}, kinds};
    applyToTreeViewElements(tree, [](TreeViewItem* it, void* u) {
        auto* c = static_cast<Ctx*>(u);
        // only what the user marked: a parent marked because its items
        // are goes only with a mark of its own
        if (!it->object || !(it->state & 1) || !it->own_mark) return 1;
        for (int k : c->kinds)
            if (it->kind == k) c->out.push_back(it);
        return 1;
    }, &ctx);
    return ctx.out;
}

// Deletes the marked objects: loads, load cases, actions, then sections and
// supports; items of other kinds go to the delete hook.
void Delete_Marked(TreeView* tree) {
    for (TreeViewItem* it : Marked(tree, {TREE_LINE_LOAD, TREE_IMPERFECTION_LOAD})) {
        void* o = it->object;
        if (!o) continue;
        LLoad_Delete(static_cast<LineLoad*>(o));
        Tree_Clear_Object_If(tree, o);
    }
    for (TreeViewItem* it : Marked(tree, {TREE_POINT_LOAD})) {
        void* o = it->object;
        if (!o) continue;
        SLoad_Delete(static_cast<PointLoad*>(o));
        Tree_Clear_Object_If(tree, o);
    }
    for (TreeViewItem* it : Marked(tree, {TREE_LOADCASE, TREE_IMPERFECTION_CASE})) {
        void* o = it->object;
        if (!o) continue;
        LoadCase_Ext_Delete(static_cast<LoadCaseExt*>(o));
        Tree_Clear_Object_If(tree, o);
    }
    for (TreeViewItem* it : Marked(tree, {TREE_ACTION})) {
        void* o = it->object;
        if (!o) continue;
        Action_Ext_Delete(static_cast<ActionExt*>(o));
        Tree_Clear_Object_If(tree, o);
    }
    for (TreeViewItem* it : Marked(tree, {TREE_SECTION, TREE_SUPPORT})) {
        auto* node = static_cast<BeamSection*>(it->object);
        if (!node) continue;
        if (it->kind == TREE_SECTION) {
            if (Remove_Section(node)) Tree_Clear_Object_If(tree, node);
        } else if (node->prev && node->next) {
            Delete_Section_Support(node);
            Tree_Clear_Object_If(tree, node);
        } else {
            Delete_Section_Support(node);   // the first and the end node get a fresh support
        }
    }
    // Parts of the checks leave their owners, terms first; checks and the
    // check group stay.
    if (Current_Nachweisgruppe)
        for (int kind : {TREE_COLLECTIVE_TERM, TREE_EXTREMISATION_TERM, TREE_EXTREMISATION, TREE_COLLECTIVE,
                         TREE_GENERATION_RULE})
            for (TreeViewItem* it : Marked(tree, {kind})) {
                void* o = it->object;
                if (o && Delete_Check_Tree_Object(kind, o)) Tree_Clear_Object_If(tree, o);
            }
    applyToTreeViewElements(tree, [](TreeViewItem* it, void* u) {
        auto* t = static_cast<TreeView*>(u);
        if (it->object && (it->state & 1) && it->own_mark && it->kind >= 20 && g_hooks.remove &&
            g_hooks.remove(t, it, it->kind, it->object))
            it->object = nullptr;
        return 1;
    }, tree);
}

// Dialog state kept between openings.
bool g_centre_set = false;
int g_cx = 0, g_cy = 0;
int g_small_font = 1;

int Marked_Something(TreeView* tree) {
    TreeViewItem* root = getTreeViewRoot(tree);
    return root && (root->state & 5) ? 1 : -1;
}

}  // namespace

int Edit_Objects_Dialog(void) {
    TreeView* tree = Build_Object_Tree();
    if (!tree) return 0;
    ShellState& s = Shell_State();
    s.tree_flags = 0;
    Setup_Object_Tree_View(tree);
    if (!g_centre_set) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_centre_set = true;
    }
    const int W = NPIXEL_X - 40, H = NPIXEL_Y - 60;
    int x0 = g_cx - W / 2, y0 = g_cy - H / 2, x1 = x0 + W - 1, y1 = y0 + H - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int controls = getTreeViewInfo(tree);
    if (controls < 0) {
        deleteTreeView(tree);
        return 0;
    }
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Objekte bearbeiten", controls + 10, 1);
    const int edit = Add_Single_Button_to_PS(x0 + 45, y0 + 39, 1, 1, "", nullptr, 0);
    Set_Comment_to_Button_PS(edit, "ausgew\x84hlte\nObjekte\nbearbeiten");
    const int create = Add_Single_Button_to_PS(x0 + 8, y0 + 39, 1, 2, "", nullptr, 0);
    Set_Comment_to_Button_PS(create, "neue Objekte\nerzeugen");
    const int remove = Add_Single_Button_to_PS(x0 + 82, y0 + 39, 1, 3, "", nullptr, 0);
    Set_Comment_to_Button_PS(remove, "ausgew\x84hlte\nObjekte\nl\x94schen");
    const int find = Add_Single_Button_to_PS(x0 + 119, y0 + 39, 1, 4, "", nullptr, 0);
    Set_Comment_to_Button_PS(find, "Objekt\nsuchen");
    const int help = Add_Single_Button_to_PS(x0 + 156, y0 + 39, 1, 5, "", nullptr, 0);
    Set_Comment_to_Button_PS(help, "Hilfe");
    const int done = Add_Single_Button_to_PS(x0 + 193, y0 + 39, 1, 6, "", nullptr, 0);
    Set_Comment_to_Button_PS(done, "Bearbeitung\nbeenden");
    int font_choice = g_small_font ? 0 : 1;
    const int sizes = Add_Stringlist_to_PS(x0 + 235, y0 + 52, 1, 7, 5, 2, 2, &font_choice);
    Fill_Stringlist_of_PS(sizes, "klein");
    Fill_Stringlist_of_PS(sizes, "gro\xE1");
    Set_Windows_Break_Button(999);
    setTreeViewRect(tree, x0 + 7, y0 + 80, x1 - 7, y1 - 7);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Draw_Funny_Text_to_PS(x0 + 248, y0 + 47, "Schriftgr\x94\xE1" "e", 0x1000, 0);
    pxDrawTransparentDIB("breltree.bmp", x0 + 8, y0 + 40, x0 + 230, y0 + 75, 210, -1, 192, 192, 192);
    activateTreeView(tree);
    msStCu(x0 + 205, y0 + 51);
    s.tree_flags &= ~TREE_REBUILD;
    for (bool open = true; open;) {
        if (s.tree_flags & TREE_REBUILD) {
            if (TreeView* fresh = Build_Object_Tree()) {
                Setup_Object_Tree_View(fresh);
                copyTreeViewState(fresh, tree, nullptr);
                TreeView* old = tree;
                tree = switchTreeView(old, fresh);
                deleteTreeView(old);
            }
            s.tree_flags = (s.tree_flags & ~TREE_REBUILD) | TREE_MODEL_CHANGED;
        }
        const int something = Marked_Something(tree);
        Change_Activity_PS(edit, something);
        Change_Activity_PS(remove, something);
        const int code = Edit_Prop_Sheet();
        switch (code) {
            case 0:
                updateTreeView(tree);
                dispatchTreeViewEvent(tree);
                break;
            case 1:
                if (Sync_Selection_From_Tree(tree)) Request_Redraw(0);
                Edit_Selected_Objects(x0 + 45, y0 + 39, x0 + 76, y0 + 70, x0 + 38, y0 + 75);
                s.tree_flags |= TREE_REBUILD;
                break;
            case 2:
                if (Create_Object_Chooser(x0 + 8, y0 + 39, x0 + 39, y0 + 70, x0 + 1, y0 + 75) == 0)
                    s.tree_flags |= TREE_REBUILD;
                break;
            case 3:
                Init_Message();
                Fill_Message("       Die ausgew\x84hlten");
                Fill_Message("       Objekte sollen");
                Fill_Message("       gel\x94scht werden?");
                Set_Message_Symbol(2, 1, 2, 3);
                if (Answer_is_Yes(1)) {
                    Delete_Marked(tree);
                    s.tree_flags |= TREE_REBUILD;
                }
                break;
            case 4:
                PrintMessage("Noch zu implementieren !!!");
                break;
            case 5:
                Show_Global_Help();
                break;
            case 7:
                g_small_font = font_choice == 0 ? 1 : 0;
                redrawTreeView(tree);
                break;
            case 6:
            case 999:
                open = false;
                break;
            default:
                break;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx;
    g_cy += dy;
    if (Sync_Selection_From_Tree(tree)) Request_Redraw(0);
    deactivateTreeView(tree);
    Undefine_Prop_Sheet();
    deleteTreeView(tree);
    if (s.tree_flags) {
        s.state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM;
        Request_Redraw(-1);
    }
    s.tree_flags |= TREE_REDRAW_MARKS;
    return 1;
}
