// nchwtree.cpp - building, emptying and the events of the check tree.
#include "nachweise/editor/nchwtree.h"

#include <cstdio>
#include <cstring>

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/editor/nchwicons.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwpanel.h"
#include "nachweise/editor/nchwsheet.h"
#include "platform/graphics_tools/treeview.h"

namespace {

// Keeps the tree view in step with the check model: each check becomes an item below the root,
// with its extremisations, collectives and rules as children. Items point to their records and the
// records keep their item handles, so the handles must be cleared whenever the tree is thrown
// away. A refresh therefore clears first and builds second, with the selected numbers in the
// shared sheet state carrying the selection across. Events go the other way, from the clicked item
// to its record and on to the matching panel.
TreeViewItem* add_item(TreeViewItem* parent, void* object, int kind, const char* text, int open)
{
    NchwSheet& s = Nchw_Sheet();
    TreeViewItem* it = addTreeViewItem(s.tree, parent, object);
    if (!it) return nullptr;
    setTreeViewItemText(it, text);
    it->kind = kind;
    it->image = kind;
    it->open = open;
    return it;
}

}  // namespace

int Nchw_Tree_Item_Kind(const TreeViewItem* item)
{
    // The root has no object and so answers -1, although its stored kind is 0.
    if (!item || !item->object) return -1;
    return item->kind;
}

// With rebuild set an existing tree is deleted first. Without it the items are added to the
// present tree, so that tree should be empty, as Clear_Nchw_Tree leaves it.
void Build_Nchw_Tree(int rebuild)
{
    NchwSheet& s = Nchw_Sheet();
    if (!s.up) return;
    int remembered[4];
    for (int i = 0; i < 4; ++i) {
        remembered[i] = s.selected[i];
        // The numbers are reset and set again only for items found below, so a record that has
        // vanished or is filtered out leaves -1.
        s.selected[i] = -1;
    }
    if (rebuild && s.tree) {
        deleteTreeView(s.tree);
        s.tree = nullptr;
        s.root = nullptr;
    }
    if (!s.tree) {
        s.tree = newTreeView();
        if (!s.tree) {
            std::printf("Can't create NCHWTREEROOT\n");
            return;
        }
        setTreeViewRect(s.tree, s.tx0, s.ty0, s.tx1, s.ty1);
        activateTreeView(s.tree);
    }
    s.root = add_item(nullptr, nullptr, 0, "Nachweise", 1);
    if (!s.root) {
        std::printf("Can't create NCHWTREEROOT\n");
        return;
    }
    s.root->state |= 0x8002;
    TreeViewItem* select = nullptr;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // A check without a type bypasses the filter and is always listed.
        if (s.filter && n->typ && !s.filter(n->typ->id)) continue;
        TreeViewItem* ci = add_item(s.root, n, NCHW_ITEM_CHECK, Nchw_Item_Text(n->number, n->name), n->tree_state != 0);
        n->tree_item = ci;
        if (!ci) continue;
        // Nchw_Tree_Event keeps 2 or 0 in tree_state, so a check that was open before the rebuild
        // is opened again.
        ci->state |= 0x8000 | (n->tree_state & 2);
        // Child numbers are compared only below the remembered check, because another check may
        // use the same ones. With 3 and 2 remembered, check 3 is chosen first and then replaced by
        // its extremisation 2; a later match always takes over.
        const bool same = n->number == remembered[0];
        if (same) {
            select = ci;
            s.selected[0] = remembered[0];
        }
        for (NchwExtremierung* e = n->extr_head; e; e = e->next) {
            e->tree_item = add_item(ci, e, NCHW_ITEM_EXTR, Nchw_Item_Text(e->number, e->name), 1);
            if (e->tree_item) static_cast<TreeViewItem*>(e->tree_item)->state |= 0x8010;
            if (same && e->tree_item && e->number == remembered[1]) {
                select = static_cast<TreeViewItem*>(e->tree_item);
                s.selected[1] = remembered[1];
            }
        }
        for (NchwLastkollektiv* l = n->lkom_head; l; l = l->next) {
            l->tree_item = add_item(ci, l, NCHW_ITEM_LKOM, Nchw_Item_Text(l->number, l->name), 1);
            if (l->tree_item) static_cast<TreeViewItem*>(l->tree_item)->state |= 0x8010;
            if (same && l->tree_item && l->number == remembered[2]) {
                select = static_cast<TreeViewItem*>(l->tree_item);
                s.selected[2] = remembered[2];
            }
        }
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) {
            r->tree_item = add_item(ci, r, NCHW_ITEM_RULE, Nchw_Item_Text(r->number, r->name), 1);
            if (r->tree_item) static_cast<TreeViewItem*>(r->tree_item)->state |= 0x8010;
            if (same && r->tree_item && r->number == remembered[3]) {
                select = static_cast<TreeViewItem*>(r->tree_item);
                s.selected[3] = remembered[3];
            }
        }
    }
    // Four item states per kind, all drawn with the kind's icon; the icons
    // look their palettes up on first use.
    static const int kinds[4][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    setTreeViewImages(s.tree, 4, kinds, 4, Nchw_Tree_Icons());
    // Set at the end, when the deepest match is known.
    if (select) setTreeViewSelection(s.tree, select);
}

// Leaves a new, empty tree with the old colours and rectangle. The selected numbers are not
// touched, since Build_Nchw_Tree reads them to find the selection again.
void Clear_Nchw_Tree(int redraw)
{
    NchwSheet& s = Nchw_Sheet();
    if (!s.up || !s.tree) return;
    clearTreeViewSelection(s.tree);
    // The tree view of the platform frees its items as one tree; the
    // records forget their handles, and the next build makes new ones.
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // All handles are dropped before the tree is deleted, so no record keeps a pointer to a
        // freed item.
        for (NchwExtremierung* e = n->extr_head; e; e = e->next) e->tree_item = nullptr;
        for (NchwLastkollektiv* l = n->lkom_head; l; l = l->next) l->tree_item = nullptr;
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) r->tree_item = nullptr;
        n->tree_item = nullptr;
    }
    int colours[8];
    // The colours belong to the tree about to be deleted and are carried over to its successor.
    getTreeViewColours(s.tree, colours);
    deleteTreeView(s.tree);
    s.tree = newTreeView();
    s.root = nullptr;
    // If no tree could be made, s.tree stays null and the next build tries again.
    if (s.tree) {
        setTreeViewColours(s.tree, colours);
        setTreeViewRect(s.tree, s.tx0, s.ty0, s.tx1, s.ty1);
        activateTreeView(s.tree);
        if (redraw) redrawTreeView(s.tree);
    }
}

void Nchw_Show_Object(void* object, int kind)
{
    if (!object) {
        Show_Nchw_Empty_Panel();
        return;
    }
    switch (kind) {
    case NCHW_ITEM_CHECK: Show_NchwNachweis_Panel(static_cast<NchwNachweis*>(object)); break;
    case NCHW_ITEM_EXTR: Show_NchwExtremierung_Panel(static_cast<NchwExtremierung*>(object)); break;
    case NCHW_ITEM_LKOM: Show_NchwLastkollektiv_Panel(static_cast<NchwLastkollektiv*>(object)); break;
    case NCHW_ITEM_RULE: Show_NchwLkomRule_Panel(static_cast<NchwLkomRule*>(object)); break;
    default: Show_Nchw_Empty_Panel(); break;
    }
}

int Nchw_Tree_Event(TreeView* tree, TreeViewItem* item, int event, void*)
{
    // Only events with bit 1 or 2 on an actual item are handled; the result is 0 in every case.
    if (!(event & 3) || !item) return 0;
    setTreeViewSelection(tree, item);
    const int kind = Nchw_Tree_Item_Kind(item);
    if (kind < 0) {
        Show_Nchw_Empty_Panel();
        return 0;
    }
    Nchw_Show_Object(item->object, kind);
    if (kind == NCHW_ITEM_CHECK && (event & 2)) {
        auto* n = static_cast<NchwNachweis*>(item->object);
        // The open state is kept in the check record because the item itself does not survive a
        // refresh.
        n->tree_state = item->open ? 2 : 0;
    }
    return 0;
}

// Rebuilds the tree after a change in the model and selects the given object. If that object is
// null or has no item, the selection restored by the build remains. Drawing waits until the end,
// so the emptied tree is never redrawn in between.
void Nchw_Refresh_Tree(void* object)
{
    NchwSheet& s = Nchw_Sheet();
    if (!s.up) return;
    Clear_Nchw_Tree(0);
    Build_Nchw_Tree(0);
    if (s.tree && object) {
        TreeViewItem* it = searchTreeViewItemID(s.tree, nullptr, object);
        if (it) setTreeViewSelection(s.tree, it);
    }
    if (s.tree) redrawTreeView(s.tree);
}

// Walks the records in the order of the tree, each check followed by its extremisations,
// collectives and rules, and answers the one before (step < 0) or after the object. With check 1,
// its extremisation A and check 2, the neighbours of A are check 1 and check 2. Before the first
// the answer is null with kind -1; after the last, or for an unknown object, it is null and kind
// is not written.
void* Nchw_Tree_Neighbour(void* object, int step, int* kind)
{
    // The objects in tree order.
    void* prev = nullptr;
    int prev_kind = -1;
    bool take_next = false;
    // Answers true when the search is over, with the result in prev. Going forward, meeting the
    // object only sets take_next, and the next visit, of whatever kind, delivers the answer.
    auto visit = [&](void* o, int k) -> bool {
        if (take_next) {
            *kind = k;
            prev = o;
            return true;
        }
        if (o == object) {
            if (step < 0) {
                *kind = prev_kind;
                return true;
            }
            take_next = true;
            prev = nullptr;
            return false;
        }
        prev = o;
        prev_kind = k;
        return false;
    };
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        if (visit(n, NCHW_ITEM_CHECK)) return prev;
        for (NchwExtremierung* e = n->extr_head; e; e = e->next)
            if (visit(e, NCHW_ITEM_EXTR)) return prev;
        for (NchwLastkollektiv* l = n->lkom_head; l; l = l->next)
            if (visit(l, NCHW_ITEM_LKOM)) return prev;
        for (NchwLkomRule* r = n->rule_head; r; r = r->next)
            if (visit(r, NCHW_ITEM_RULE)) return prev;
    }
    return nullptr;
}
