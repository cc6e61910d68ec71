// objtree.cpp - items of the object tree, their labels, and the two-way
// link between tree marks and the selection list.
#include "app/objtree/objtree.h"

#include <cstdio>

#include "app/objtree/selection.h"
#include "app/window/shell_state.h"
#include "brellib/system/activies.h"
#include "brellib/loads/loaddesc.h"
#include "brellib/loads/loadutil.h"
#include "brellib/loads/lload.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "kwxlib/ptrarr.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/kwxui.h"

TreeViewItem* Add_Object_Tree_Item(TreeView* t, TreeViewItem* parent, void* object, const char* text, int state,
                                   int kind) {
    TreeViewItem* it = addTreeViewItem(t, parent, object);
    if (!it) return nullptr;
    setTreeViewItemText(it, text ? text : "");
    it->state = state;
    it->kind = kind;
    it->image = kind;
    return it;
}

namespace {

TreeView* g_tree = nullptr;
int g_rect[4] = {0, 0, -1, -1};

TreeViewItem* Add(TreeView* t, TreeViewItem* parent, void* object, const char* text, int state, int kind) {
    return Add_Object_Tree_Item(t, parent, object, text, state, kind);
}

TreeViewItem* Placeholder(TreeView* t, TreeViewItem* parent) { return Add(t, parent, nullptr, "", 0x8018, 0x8000); }

const char* Name_Of(const KWXParamHeader& h) { return h.name ? h.name : ""; }

void Action_Label(const Einwirkung* e, char* out, int size) {
    const char* kind = e->header.type == 0 ? "St\x84ndige Einwirkung"
                       : e->header.type == 1 ? "Ver\x84nderliche Einwirkung"
                                             : "Einwirkung";
    char label[200];
    std::snprintf(label, sizeof label, "%s: %s", kind, Name_Of(e->header));
    if (e->header.number == 0) std::snprintf(out, size_t(size), "%s", label);
    else std::snprintf(out, size_t(size), "%d: %s", e->header.number, label);
}

void LoadCase_Label(const Lastfall* lf, char* out, int size) {
    const int code = Get_Lastfall_Kind(lf);
    const char* prefix = "";
    char suffix[40] = "";
    if (code == 0) {
        prefix = "Additiver ";
        std::snprintf(suffix, sizeof suffix, " (abschnittsweise aufzuteilen)");
    } else if (code == 1) {
        prefix = "Additiver ";
    } else if (code == 56) {
        prefix = "Alternativer ";
    } else if (code >= 30 && code <= 55) {
        prefix = "Alternativer ";
        std::snprintf(suffix, sizeof suffix, " (Gruppe %c)", 'A' + code - 30);
    }
    std::snprintf(out, size_t(size), "%d: %sLastfall%s: %s", lf->header.number, prefix, suffix, Name_Of(lf->header));
}

bool Selected(void* object, int kind) {
    if (kind == TREE_SECTION) return static_cast<BeamSection*>(object)->span_activity != nullptr;
    if (kind == TREE_SUPPORT) return static_cast<BeamSection*>(object)->node_activity != nullptr;
    if (kind == TREE_POINT_LOAD) return static_cast<PointLoad*>(object)->activity != nullptr;
    if (kind == TREE_LINE_LOAD || kind == TREE_IMPERFECTION_LOAD)
        return static_cast<LineLoad*>(object)->activity != nullptr;
    return false;
}

bool Add_Loads(TreeView* t, TreeViewItem* parent, Lastfall* lf, bool imperfection) {
    for (int k = 0; k < Get_PtrArr_Count(lf->lasten); ++k) {
        auto* ll = static_cast<LastfallLast*>(Get_PtrArr_Item(lf->lasten, k));
        if (!ll) continue;
        char text[201];
        Describe_Load(ll, text, sizeof text);
        const int type = ll->ops ? ll->ops->kind : 0;
        const int kind = (type & 1) ? TREE_POINT_LOAD : (type & 2) ? (imperfection ? TREE_IMPERFECTION_LOAD : TREE_LINE_LOAD) : 255;
        const int state = kind == 255 ? 0x8010 : 0x8010 | (Selected(ll->data, kind) ? 1 : 0);
        if (!Add(t, parent, ll->data, text, state, kind)) return false;
    }
    return true;
}

void LoadCaseGroup_Label(const Lastfallgruppe* g, char* out, int size) {
    const int code = Get_Lastfallgruppe_Kind(g);
    const char* prefix = code == 1 || code == 0 ? "Additive " : code == 56 ? "Alternative " : "";
    const char* suffix = code == 0 ? " (abschnittsweise aufzuteilen)" : "";
    std::snprintf(out, size_t(size), "%sLastfallgruppe%s: %s", prefix, suffix, Name_Of(g->header));
}

// The item of a load-case group below the action's item: found, or added
// below the item of its parent group (added first) or the action's item.
TreeViewItem* Add_LoadCaseGroup_Item(TreeView* t, TreeViewItem* action, Lastfallgruppe* g, int depth = 0) {
    if (!g || depth > 64) return nullptr;
    if (TreeViewItem* it = searchTreeViewItemID(t, action, g)) return it;
    TreeViewItem* parent = action;
    if (g->parent) {
        parent = Add_LoadCaseGroup_Item(t, action, g->parent, depth + 1);
        if (!parent) return nullptr;
    }
    char text[240];
    LoadCaseGroup_Label(g, text, sizeof text);
    return Add(t, parent, g, text, 0x8002, TREE_LOADCASE_GROUP);
}

bool Add_Action_Items(TreeView* t, TreeViewItem* root, TreeViewItem* folder) {
    Einwirkungsgruppe* set = Current_Einwirkungsgruppe;
    if (!set) return true;
    TreeViewItem* imperfections = nullptr;
    for (int i = 0; i < Get_PtrArr_Count(set->einwirkungen); ++i) {
        auto* e = static_cast<Einwirkung*>(Get_PtrArr_Item(set->einwirkungen, i));
        if (!e) continue;
        const bool imperfection = (e->flags & 2) != 0;
        TreeViewItem* parent;
        char text[240];
        if (imperfection) {
            if (!imperfections) imperfections = Add(t, root, e->kind_data, "Imperfektionen", 0x8002, TREE_ACTION);
            if (!imperfections || !Placeholder(t, imperfections)) return false;
            parent = imperfections;
        } else {
            Action_Label(e, text, sizeof text);
            parent = Add(t, folder, e->kind_data, text, 0x8002, TREE_ACTION);
            if (!parent || !Placeholder(t, parent)) return false;
        }
        for (int j = 0; j < Get_PtrArr_Count(e->gruppen); ++j) {
            auto* g = static_cast<Lastfallgruppe*>(Get_PtrArr_Item(e->gruppen, j));
            if (g && !Add_LoadCaseGroup_Item(t, parent, g)) return false;
        }
        for (int j = 0; j < Get_PtrArr_Count(e->lastfaelle); ++j) {
            auto* lf = static_cast<Lastfall*>(Get_PtrArr_Item(e->lastfaelle, j));
            if (!lf) continue;
            if (imperfection)
                std::snprintf(text, sizeof text, "%d: %s", Imperfection_Case_Number(lf), Name_Of(lf->header));
            else
                LoadCase_Label(lf, text, sizeof text);
            TreeViewItem* group = lf->gruppe ? searchTreeViewItemID(t, parent, lf->gruppe) : nullptr;
            TreeViewItem* item = Add(t, group ? group : parent, lf->kind_data, text, 0x8002,
                                     imperfection ? TREE_IMPERFECTION_CASE : TREE_LOADCASE);
            if (!item || !Placeholder(t, item) || !Add_Loads(t, item, lf, imperfection)) return false;
        }
    }
    return true;
}

}  // namespace

TreeView* Build_Object_Tree(void) {
    TreeView* t = newTreeView();
    if (!t) return nullptr;
    bool ok = false;
    do {
        TreeViewItem* root = Add(t, nullptr, nullptr, "Objekte", 0x8002, TREE_ROOT);
        if (!root) break;
        TreeViewItem* sections = Add(t, root, Get_First_Section(), "Abschnitte", 0x8002, TREE_SECTIONS);
        if (!sections) break;
        bool fine = true;
        char text[160];
        for (BeamSection* n = Get_First_Section(); n && n->next && fine; n = n->next) {
            std::snprintf(text, sizeof text, "%d: von x\xCE\\a\xCEr = %.2f m bis x\xCE\\e\xCEr = %.2f m", n->number, n->x,
                          n->x + n->length);
            fine = Add(t, sections, n, text, 0x8010 | (n->span_activity ? 1 : 0), TREE_SECTION) != nullptr;
        }
        TreeViewItem* supports = fine ? Add(t, root, Get_First_Section(), "Auflager", 0x8002, TREE_SUPPORTS) : nullptr;
        if (!supports) break;
        for (BeamSection* n = Get_First_Section(); n && fine; n = n->next) {
            std::snprintf(text, sizeof text, "%c: bei x = %.2f m", 'A' + n->number - 1, n->x);
            fine = Add(t, supports, n, text, 0x8010 | (n->node_activity ? 1 : 0), TREE_SUPPORT) != nullptr;
        }
        TreeViewItem* actions = fine ? Add(t, root, Current_Einwirkungsgruppe, "Einwirkungen", 0x8002, TREE_ACTIONS) : nullptr;
        if (!actions || !Add_Action_Items(t, root, actions)) break;
        if (Tree_Hooks().add_items && !Tree_Hooks().add_items(t, root)) break;
        ok = true;
    } while (false);
    if (!ok) {
        deleteTreeView(t);
        return nullptr;
    }
    updateTreeViewState(t);
    return t;
}

TreeView* Main_Object_Tree(void) { return g_tree; }

void Set_Tree_Rect(int x0, int y0, int x1, int y1) {
    g_rect[0] = x0, g_rect[1] = y0, g_rect[2] = x1, g_rect[3] = y1;
    if (g_tree) setTreeViewRect(g_tree, x0, y0, x1, y1);
}

void Setup_Object_Tree_View(TreeView* tree) {
    if (!tree) return;
    int colours[8];
    getTreeViewColours(nullptr, colours);
    colours[0] = Nearest_Color_Index(255, 251, 240);
    colours[2] = Nearest_RGB_Color(255, 236, 187);
    colours[7] = -4;
    setTreeViewColours(tree, colours);
    Set_Tree_View_Images(tree);
    setTreeViewEventFct(tree, Tree_Event);
}

int Switch_Tree_View(void) {
    TreeView* fresh = Build_Object_Tree();
    if (!fresh) return g_tree ? 1 : 0;
    Setup_Object_Tree_View(fresh);
    setTreeViewRect(fresh, g_rect[0], g_rect[1], g_rect[2], g_rect[3]);
    if (g_tree) {
        copyTreeViewState(fresh, g_tree, nullptr);
        TreeView* old = g_tree;
        g_tree = switchTreeView(old, fresh);
        deleteTreeView(old);
    } else {
        g_tree = fresh;
    }
    Mark_Tree_From_Selection(g_tree);
    return 1;
}

int Mark_Tree_From_Selection(TreeView* tree) {
    if (!tree) return 0;
    applyToTreeViewElements(tree, [](TreeViewItem* it, void*) {
        if (it->object && it->kind != TREE_ROOT)
            setTreeViewItemState(it, 1, Selected(it->object, it->kind) &&
                                            (it->kind == TREE_SECTION || it->kind == TREE_SUPPORT ||
                                             it->kind == TREE_POINT_LOAD || it->kind == TREE_LINE_LOAD ||
                                             it->kind == TREE_IMPERFECTION_LOAD));
        return 1;
    }, nullptr);
    updateTreeViewState(tree);
    return 0;
}

int Sync_Selection_From_Tree(TreeView* tree) {
    if (!tree) return 0;
    int changed = 0;
    applyToTreeViewElements(tree, [](TreeViewItem* it, void* user) {
        int& n = *static_cast<int*>(user);
        if (!it->object) return 1;
        const bool marked = (it->state & 1) != 0;
        ShellState& s = Shell_State();
        Load_Counts* c = Get_Load_Counts();
        switch (it->kind) {
            case TREE_SECTION:
            case TREE_SUPPORT: {
                auto* node = static_cast<BeamSection*>(it->object);
                Activity** slot = it->kind == TREE_SECTION ? &node->span_activity : &node->node_activity;
                int& count = s.selected[it->kind == TREE_SECTION ? 0 : 1];
                if (marked && !*slot) {
                    *slot = Add_Activity(it->kind == TREE_SECTION ? PICK_SPAN : PICK_NODE, node);
                    ++count, ++n;
                } else if (!marked && *slot) {
                    Remove_Activity(*slot);
                    *slot = nullptr;
                    --count, ++n;
                }
                break;
            }
            case TREE_POINT_LOAD: {
                auto* p = static_cast<PointLoad*>(it->object);
                if (marked && !p->activity) {
                    p->activity = Add_Activity(PICK_SLOAD_BODY, p);
                    ++c->selected_point_loads, ++n;
                } else if (!marked && p->activity) {
                    Remove_Activity(p->activity);
                    p->activity = nullptr;
                    --c->selected_point_loads, ++n;
                }
                break;
            }
            case TREE_LINE_LOAD:
            case TREE_IMPERFECTION_LOAD: {
                auto* g = static_cast<LineLoad*>(it->object);
                int& count = it->kind == TREE_LINE_LOAD ? c->selected_line_loads : c->selected_imperfections;
                if (marked && !g->activity) {
                    g->activity = Add_Activity(PICK_LLOAD_BODY, g);
                    ++count, ++n;
                } else if (!marked && g->activity) {
                    Remove_Activity(g->activity);
                    g->activity = nullptr;
                    --count, ++n;
                }
                break;
            }
            default:
                break;
        }
        return 1;
    }, &changed);
    Sync_Load_Selection_Counts();
    Update_Edit_Button_State(0);
    return changed;
}

int Tree_Forget_Object(void* object) {
    if (!g_tree || !object) return 0;
    TreeViewItem* it = searchTreeViewItemID(g_tree, nullptr, object);
    if (!it) return 0;
    setTreeViewItemState(it, 1, 0);
    it->object = nullptr;
    return 1;
}

void Refresh_Tree_Panel(void) {
    ShellState& s = Shell_State();
    if (s.tree_width <= 0) {
        if (g_tree) deactivateTreeView(g_tree);
        return;
    }
    if (!g_tree || (s.tree_flags & (TREE_REBUILD | TREE_MODEL_CHANGED))) Switch_Tree_View();
    if (!g_tree) return;
    Mark_Tree_From_Selection(g_tree);
    activateTreeView(g_tree);   // attaches to the current sheet and draws
}

void Take_Tree_Marks(void) {
    if (!g_tree) return;
    if (updateTreeView(g_tree) && Sync_Selection_From_Tree(g_tree)) Request_Redraw(0);
    dispatchTreeViewEvent(g_tree);
}
