// xeinw_tree.cpp - the action editor's tree: built from the model's lists
// in list order, the folders with their subtree, the event function that
// dispatches a selection to the property panels, the icon colour tables
// and the sort of the action list.
#include "nachweise/actions/xeinw_tree.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/actions/xeinw_panels.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/screen.h"

#include <cstdio>
#include <cstring>

namespace {

// Mirrors the model's linked lists in a tree view, where items point to their records and records
// keep their item in tree_item. Build_Einwirk_Tree drops those handles, replaces the whole view
// and adds actions, folders, load cases and imperfections again, then restores the selection by
// id. Selections, by event or by stepping, pass through XEinw_Tree_Event, which picks the panel
// from the item's image. Whether an action or folder is open is kept in the record's tree_state,
// so it outlives the view. The sort only relinks the action list; the tree shows the new order
// after the next build.
XEinw_State& M() { return XEinw_Model(); }
XEinw_Editor& E() { return XEinw_Editor_State(); }

void numbered(char* out, size_t size, int number, const char* name)
{
    char t[64];
    Copy_Trimmed(name, t, sizeof t);
    char raw[96];
    // Number 3 and name "Wind" give "3: Wind". An int takes up to 11 characters, the separator 2
    // and the name up to 63, so 96 bytes are enough.
    std::snprintf(raw, sizeof raw, "%d: %s", number, t);
    Copy_Trimmed(raw, out, size);
}

// The image doubles as the type tag by which XEinw_Tree_Event casts the object, so it must match
// the record type passed in. Bit 2 of state opens the item: 0x8002 starts open, 0x8010 closed.
TreeViewItem* add(TreeView* tree, TreeViewItem* parent, void* object, const char* text, int state, int image)
{
    TreeViewItem* it = addTreeViewItem(tree, parent, object);
    if (!it) return nullptr;
    setTreeViewItemText(it, text);
    it->state = state;
    it->image = it->kind = image;
    it->open = (state & 2) != 0;
    return it;
}

TreeViewItem* add_lastfall(TreeView* tree, TreeViewItem* parent, XEinw_Lastfall* l, int image)
{
    char text[96];
    numbered(text, sizeof text, l->number, l->name);
    l->tree_item = add(tree, parent, l, text, 0x8010, image);
    return static_cast<TreeViewItem*>(l->tree_item);
}

// Has to run before the view is replaced or deleted, because the handles point to items of the old
// view. Clearing the two group items also makes the next build create them again.
void forget_handles()
{
    for (auto* e = M().ew_first; e; e = e->next) e->tree_item = nullptr;
    for (auto* o = M().lo_first; o; o = o->next) o->tree_item = nullptr;
    for (auto* l = M().lf_first; l; l = l->next) l->tree_item = nullptr;
    for (auto* i = M().im_first; i; i = i->next) i->tree_item = nullptr;
    E().imperfections = E().unassigned = nullptr;
}

// A new tree view holding only the root, in the place of the shown one.
void fresh_tree()
{
    XEinw_Editor& ed = E();
    TreeView* old = ed.tree;
    TreeView* t = newTreeView();
    int colours[8];
    // Only slots 0, 3 and 6 are set below; the others keep the values read here.
    getTreeViewColours(old, colours);
    colours[0] = Nearest_Color_Index(255, 251, 240);
    colours[3] = Nearest_Color_Index(255, 255, 255);  // the selected row
    colours[6] = Nearest_Color_Index(10, 36, 106);
    setTreeViewColours(t, colours);
    setTreeViewImages(t, 10, nullptr, 10, nullptr);
    setTreeViewEventFct(t, XEinw_Tree_Event);
    setTreeViewSelectMode(t, 1);
    // The root carries no object, so selecting it leads to the hint panel.
    ed.root = add(t, nullptr, nullptr, "Gesamte Belastung", 0x8002, XEINW_IMG_ROOT);
    if (!ed.root) std::fputs("Can't create EINWTREEROOT\n", stderr);
    if (old) {
        // The new view takes over the old one's place before the old one is deleted. Without an
        // old view the rectangle comes from the editor state.
        switchTreeView(old, t);
        deleteTreeView(old);
    } else {
        setTreeViewRect(t, ed.tree_x0, ed.tree_y0, ed.tree_x1, ed.tree_y1);
    }
    ed.tree = t;
}

// ---- colour tables ------------------------------------------------------------
struct Rgb {
    int r, g, b;  // r < 0: transparent
};
constexpr Rgb kT = {-1, 0, 0};
constexpr Rgb kBlack = {0, 0, 0}, kWhite = {255, 255, 255}, kBlue = {0, 0, 255}, kGrey = {176, 176, 176};
constexpr Rgb kW1 = {128, 128, 64}, kW2 = {192, 160, 64}, kW3 = {224, 192, 64};

// Pairs a colour list with its palette indices, which are computed on first use. index has room
// for 12 entries and the longest list, t10, uses 11; a longer list needs a larger array.
struct Table {
    const Rgb* rgb;
    int count;
    int built;
    int index[12];
};

// An entry's place in its list is also its place in the index array handed out, so reordering a
// list changes what callers get.
const Rgb t1[] = {kBlack, kWhite, kBlue, kW1, kW2, kW3, kGrey, kT};
const Rgb t2[] = {kBlack, kWhite, kBlue, kGrey, kT};
const Rgb t3[] = {kBlack, kWhite, kGrey, kT};
const Rgb t4[] = {kBlack, kWhite, kW1, kW2, kW3, kT};
const Rgb t5[] = {kBlack, kWhite, kBlue, kT, kGrey, {255, 0, 0}};
const Rgb t6[] = {kBlack, kWhite, kBlue, kW1, kW2, kW3, kT};
const Rgb t7[] = {kBlack, kWhite, kW1, kW2, kW3, {255, 251, 240}, {128, 128, 128}, kT};
const Rgb t8[] = {kBlack, kWhite, kW1, kW2, kW3, kGrey, kT};
const Rgb t9[] = {kBlack, kWhite, {255, 255, 0}, kW1, kW2, kW3, kGrey, kT};
const Rgb t10[] = {kBlack, kWhite, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208},
                   {240, 240, 240}, {176, 176, 176}, {224, 224, 224}, {235, 245, 225}, kT};

// Takes the length with sizeof, so t must be the array itself and not a pointer to it.
#define XEINW_TABLE(t) {t, static_cast<int>(sizeof t / sizeof t[0]), 0, {}}
Table g_tables[10] = {XEINW_TABLE(t1), XEINW_TABLE(t2), XEINW_TABLE(t3), XEINW_TABLE(t4), XEINW_TABLE(t5),
                      XEINW_TABLE(t6), XEINW_TABLE(t7), XEINW_TABLE(t8), XEINW_TABLE(t9), XEINW_TABLE(t10)};
#undef XEINW_TABLE

// Expects n from 1 to 10 and does not check it; table n lies at g_tables[n - 1]. Once built, a
// table keeps its indices, even if the palette changes later.
int build_table(int n)
{
    Table& t = g_tables[n - 1];
    if (!t.built) {
        for (int k = 0; k < t.count; ++k)
            t.index[k] = t.rgb[k].r < 0 ? -1 : Nearest_Color_Index(t.rgb[k].r, t.rgb[k].g, t.rgb[k].b);
        t.built = 1;
    }
    return 1;
}

}  // namespace

int Get_XEinw_Colortable(int table, const int** entries, int* count)
{
    if (table < 1 || table > 10) return 0;
    build_table(table);
    // The caller gets a pointer into the static table, not a copy, and must not free it.
    if (entries) *entries = g_tables[table - 1].index;
    if (count) *count = g_tables[table - 1].count;
    return 1;
}
int Get_XEinw_Colortable_1() { return build_table(1); }
int Get_XEinw_Colortable_2() { return build_table(2); }
int Get_XEinw_Colortable_3() { return build_table(3); }
int Get_XEinw_Colortable_4() { return build_table(4); }
int Get_XEinw_Colortable_6() { return build_table(6); }
int Get_XEinw_Colortable_8() { return build_table(8); }

// Adds the folder, then its subfolders by recursion, then its load cases, and returns the item
// added last in this subtree. If the folder's own item can't be created, the subtree is left out
// and the result is null.
TreeViewItem* Add_Ordner_Tree_Items(TreeView* tree, TreeViewItem* parent, XEinw_Lastfallordner* folder)
{
    char text[64];
    Copy_Trimmed(folder->name, text, sizeof text);
    TreeViewItem* item = add(tree, parent, folder, text, folder->tree_state + 0x8000, XEINW_IMG_FOLDER);
    folder->tree_item = item;
    if (!item) return nullptr;
    TreeViewItem* last = item;
    // The test against folder itself stops a folder that is its own parent from recursing without
    // end.
    for (auto* o = M().lo_first; o; o = o->next)
        if (o->parent == folder && o != folder)
            if (TreeViewItem* l = Add_Ordner_Tree_Items(tree, item, o)) last = l;
    for (auto* l = M().lf_first; l; l = l->next)
        if (l->folder == folder)
            if (TreeViewItem* it = add_lastfall(tree, item, l, l->host_mark ? XEINW_IMG_MARKED_LASTFALL
                                                                           : XEINW_IMG_LASTFALL))
                last = it;
    return last;
}

void Build_Einwirk_Tree(int recreate)
{
    XEinw_State& m = M();
    XEinw_Editor& ed = E();
    // The ids are saved and the model's selection cleared, then each id is set again only when its
    // record is found with an item. A record deleted in the meantime thus ends up unselected.
    const int sel_ew = m.sel_ew, sel_lf = m.sel_lf, sel_im = m.sel_im;
    m.sel_ew = m.sel_lf = m.sel_im = -1;
    (void)recreate;  // the items always go into a new tree view with a new root
    forget_handles();
    fresh_tree();
    TreeView* t = ed.tree;
    TreeViewItem* show = nullptr;
    char text[96];
    for (auto* e = m.ew_first; e; e = e->next) {
        numbered(text, sizeof text, e->number, e->name);
        TreeViewItem* it = add(t, ed.root, e, text, e->tree_state + 0x8000, XEINW_IMG_ACTION);
        e->tree_item = it;
        if (!it) continue;
        if (e->id == sel_ew) {
            m.sel_ew = e->id;
            show = it;
        }
        // Only top folders start here, as nested ones come through the recursion. Likewise the
        // next loop skips load cases that have a folder, which would otherwise appear twice.
        for (auto* o = m.lo_first; o; o = o->next)
            if (o->action == e && !o->parent) Add_Ordner_Tree_Items(t, it, o);
        for (auto* l = m.lf_first; l; l = l->next)
            if (l->action == e && !l->folder)
                add_lastfall(t, it, l, l->host_mark ? XEINW_IMG_MARKED_LASTFALL : XEINW_IMG_LASTFALL);
    }
    for (auto* i = m.im_first; i; i = i->next) {
        // The group is created with its first member, so a model without imperfections shows no
        // empty group. The group of load cases without action works the same way.
        if (!ed.imperfections)
            ed.imperfections = add(t, ed.root, nullptr, "Imperfektionen", 0x8002, XEINW_IMG_IMPERF_GROUP);
        numbered(text, sizeof text, i->number, i->name);
        i->tree_item = add(t, ed.imperfections, i, text, 0x8010, XEINW_IMG_IMPERFEKTION);
        if (i->id == sel_im && i->tree_item) {
            m.sel_im = i->id;
            show = static_cast<TreeViewItem*>(i->tree_item);
        }
    }
    for (auto* l = m.lf_first; l; l = l->next) {
        if (l->action) continue;
        if (!ed.unassigned)
            ed.unassigned = add(t, ed.root, nullptr, "Lastf\x84lle ohne Nachweis", 0x8002, XEINW_IMG_UNASSIGNED_GROUP);
        add_lastfall(t, ed.unassigned, l, XEINW_IMG_UNASSIGNED_LASTFALL);
    }
    // Runs after all load cases have been placed, since they can sit under an action, a folder or
    // the unassigned group. A found load case overrides the action or imperfection in show and
    // also selects its action.
    for (auto* l = m.lf_first; l; l = l->next)
        if (l->id == sel_lf && l->tree_item) {
            m.sel_lf = l->id;
            if (l->action) m.sel_ew = l->action->id;
            show = static_cast<TreeViewItem*>(l->tree_item);
        }
    // Tables that are already built cost nothing here, so repeated builds compute no colours
    // again.
    for (int k = 1; k <= 10; ++k) build_table(k);
    if (show) Show_XEinw_Tree_Item(show);
    redrawTreeView(t);
}

// Leaves a new view with just the root. The model's records and its remembered selection ids stay
// untouched.
void Remove_XEinw_Tree_Items(int redraw)
{
    if (!E().tree) return;
    clearTreeViewSelection(E().tree);
    forget_handles();
    fresh_tree();
    if (redraw) redrawTreeView(E().tree);
}

void Reset_XEinw_Tree() { Remove_XEinw_Tree_Items(1); }

void Delete_XEinw_Tree()
{
    XEinw_Editor& ed = E();
    forget_handles();
    if (ed.tree) {
        deactivateTreeView(ed.tree);
        deleteTreeView(ed.tree);
    }
    ed.tree = nullptr;
    ed.root = nullptr;
}

void Show_XEinw_Tree_Item(TreeViewItem* item)
{
    if (!item || !E().tree) return;
    // Opens the ancestors only, not the item itself. This bypasses the event function, so the
    // records' tree_state does not change, and the caller has to redraw.
    for (TreeViewItem* p = item->parent; p; p = p->parent) p->open = 1;
    setTreeViewSelection(E().tree, item);
}

int XEinw_Tree_Event(TreeView* tree, TreeViewItem* item, int flags, int extra)
{
    XEinw_State& m = M();
    // Reset on every event, even one without an item; only selecting the unassigned group sets it
    // again below.
    m.unassigned_selected = 0;
    if ((flags & 3) && item) {
        setTreeViewSelection(tree, item);
        if (item->object) {
            switch (item->image) {
            case XEINW_IMG_ACTION: Show_Einwirkung_Panel(static_cast<XEinw_Einwirkung*>(item->object)); break;
            case XEINW_IMG_LASTFALL:
            case XEINW_IMG_UNASSIGNED_LASTFALL:
            case XEINW_IMG_MARKED_LASTFALL: Show_Lastfall_Panel(static_cast<XEinw_Lastfall*>(item->object)); break;
            case XEINW_IMG_IMPERFEKTION:
                Show_Imperfektion_Panel(static_cast<XEinw_Imperfektion*>(item->object));
                break;
            case XEINW_IMG_FOLDER: Show_Ordner_Panel(static_cast<XEinw_Lastfallordner*>(item->object)); break;
            default: break;
            }
            // The tree has opened or closed the item already.
            if (flags == TREE_EVENT_OPEN && item->image == XEINW_IMG_ACTION)
                static_cast<XEinw_Einwirkung*>(item->object)->tree_state = item->open ? 2 : 0;
            // Stores 2 or 0 because the builder adds 0x8000 to it and add() tests bit 2: an open
            // folder comes back as 0x8002.
            if (flags == TREE_EVENT_OPEN && item->image == XEINW_IMG_FOLDER)
                static_cast<XEinw_Lastfallordner*>(item->object)->tree_state = item->open ? 2 : 0;
        } else if (item->image == XEINW_IMG_UNASSIGNED_GROUP) {
            m.unassigned_selected = 1;
            Show_Ordner_Without_Einwirkung_Panel();
        } else {
            // Reached by the items without object other than the unassigned group: the root and
            // the imperfections group.
            Show_Hint_Panel();
        }
        // An event without bit 2 is finished here; the others go on to the default handling, as do
        // events without an item.
        if (!(flags & 2)) return 0;
    }
    return Default_TreeView_Check_Event_Fct(tree, item, flags, extra);
}

int Step_XEinw_Tree_Selection(int direction)
{
    TreeView* t = E().tree;
    if (!t) return 0;
    // The first call only counts the rows; the second fills an array of that size.
    const int n = getTreeViewVisibleItems(t, nullptr, 1 << 20);
    if (n <= 0) return 0;
    TreeViewItem** rows = new TreeViewItem*[n];
    getTreeViewVisibleItems(t, rows, n);
    TreeViewItem* sel = getTreeViewSelection(t);
    int at = -1;
    for (int k = 0; k < n; ++k)
        if (rows[k] == sel) at = k;
    // With no selected row among the visible ones, either direction starts at row 0. With 5 rows
    // and row 4 selected, +1 gives 5, which is out of range, so the result is 0.
    const int to = at < 0 ? 0 : at + direction;
    TreeViewItem* next = to >= 0 && to < n ? rows[to] : nullptr;
    delete[] rows;
    if (!next || next == sel) return 0;
    // Goes through the event function so that the panel follows the selection as it does for a
    // click.
    XEinw_Tree_Event(t, next, TREE_EVENT_SELECT, 0);
    redrawTreeView(t);
    return 1;
}

// Relinks the records instead of copying them, so pointers to them stay valid. Numbers 3, 1, 2
// become 1, 3, 2 and then 1, 2, 3. Records with equal numbers may change their order: 2a, 2b, 1
// ends as 1, 2b, 2a.
void Sort_XEinw_Einwirkungen()
{
    // Exchange sort over the linked list: the first later record with a
    // smaller number takes the place of the current one.
    XEinw_State& m = M();
    XEinw_Einwirkung* cur = m.ew_first;
    while (cur) {
        XEinw_Einwirkung* smaller = cur->next;
        while (smaller && smaller->number >= cur->number) smaller = smaller->next;
        if (!smaller) {
            cur = cur->next;
            continue;
        }
        // Exchange the places of cur and smaller.
        XEinw_Einwirkung* a = cur;
        XEinw_Einwirkung* b = smaller;
        XEinw_Einwirkung *ap = a->prev, *an = a->next, *bp = b->prev, *bn = b->next;
        // Neighbours need their own case: the general one would set b->next to an, which is b
        // itself.
        if (an == b) {
            b->prev = ap;
            b->next = a;
            a->prev = b;
            a->next = bn;
        } else {
            b->prev = ap;
            b->next = an;
            a->prev = bp;
            a->next = bn;
            an->prev = b;
            bp->next = a;
        }
        // Mends the outer links for both cases; a missing neighbour means the record is now the
        // first or last of the list.
        if (b->prev) b->prev->next = b;
        else m.ew_first = b;
        if (a->next) a->next->prev = a;
        else m.ew_last = a;
        // The scan starts again at the head after each exchange and ends once no record has a
        // smaller one behind it.
        cur = m.ew_first;
    }
}
