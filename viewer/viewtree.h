// viewtree.h - tree views of the result viewer: a ViewTree wraps a tree
// view of the graphics tools, each element of which carries its
// ViewTreeItem (text, state bits, value keys, user data).  Items marked
// 0x8000 belong to the tree and go with it.
//
// On top: trees built from the children of geometric groups through a
// callback, a selection that collects into a GeoGroup the data of the
// marked leaves, the tree sheet, and the registry of colour substitutions
// that the tree sheet receives.  The descriptor lists of the result tables
// are shown as such trees (ViewSelectionList::makeViewTree).
#pragma once

#include <cstdint>

struct TreeView;
struct TreeViewItem;
struct TreeViewSheetProps;
class GeoGroup;
class Geometric;
class ViewTree;

struct ViewTreeItem {
    // Adds the item under parent (null: at the top); flags bit 0x8000 makes
    // the tree its owner, the other bits are its state.
    ViewTreeItem(ViewTree* tree, ViewTreeItem* parent, const char* text, int value2, int flags, int value,
                 void* data);
    ~ViewTreeItem();
    ViewTreeItem(const ViewTreeItem&) = delete;
    ViewTreeItem& operator=(const ViewTreeItem&) = delete;

    void setText(const char* text);
    // The bits chosen by mask take the given bits; 0x8000 never changes.
    void setState(int bits, int mask);

    // The item of an element and its text and state (null, null and 0
    // without an item).
    static ViewTreeItem* of(TreeViewItem* element);
    static const char* textOf(TreeViewItem* element);
    static int stateOf(TreeViewItem* element);

    char* text = nullptr;
    int32_t state = 0;  // the tree view's state bits (2 branch, 16 leaf, 0x1 marked, 0x8 left out)
    int32_t value = 0;
    int32_t value2 = -1;
    int32_t owned = 0;
    void* data = nullptr;
    TreeViewItem* element = nullptr;
};

// Visitor of ViewTree::forEach: false stops the walk.  depth counts from 0
// for the items right below the walk's start.
using ViewTreeFn = bool (*)(ViewTreeItem* item, void* data, int depth);

class ViewTree {
public:
    ViewTree(const char* title, int helpId);
    // Frees the items the tree owns, then the native tree.
    ~ViewTree();
    ViewTree(const ViewTree&) = delete;
    ViewTree& operator=(const ViewTree&) = delete;

    // Removes the item with everything below it.  Owned items go with it
    // (the answer is then null); an item the caller owns is answered and
    // stays the caller's.  Null when the item is not in the tree.
    ViewTreeItem* removeItem(ViewTreeItem* item);
    // Visits the items below parent (null: the whole tree) down to depth
    // levels (-1 all), in order; false when the visitor stopped the walk.
    bool forEach(int depth, ViewTreeItem* parent, ViewTreeFn fn, void* data);
    // The item of the native tree's selected element, or null.
    ViewTreeItem* currentItem() const;
    ViewTreeItem* findByValue(int value, ViewTreeItem* parent, int depth);
    ViewTreeItem* findByValueAndData(void* data, int value, ViewTreeItem* parent, int depth);
    int itemCount();
    // Shows the tree in the tree sheet (null: the default sheet record)
    // for reading (flag 0x1000 set for the call); showSheetEditable clears
    // the flag for the call.  The flag is restored; true on OK.
    bool showSheet(TreeViewSheetProps* props, int extra);
    bool showSheetEditable(TreeViewSheetProps* props, int extra);

    char* title;
    int helpId;
    TreeView* native;
    TreeViewItem* current = nullptr;
};

// What the item callback hands back for one item.
struct ViewTreeItemOut {
    const char* text = nullptr;
    int32_t value2 = -1;
    int32_t state = 16;
    int32_t value = 0;
    ViewTreeItem* parent = nullptr;  // null: under the parent in hand
};

// Asked again and again for one object until it answers 0: an answer above
// 0 makes an item of out (data: the object), below 0 descends into the
// object's children.  previous is the callback's last answer (-1 first).
using ViewTreeItemCallback = int (*)(ViewTree* tree, Geometric* object, void* data, int previous,
                                     ViewTreeItemOut* out);

// Items for the object and its descendants under parent; false without a
// callback, else the result of the last descent (true without one).
bool addGroupItems(ViewTree* tree, ViewTreeItem* parent, Geometric* object, ViewTreeItemCallback callback,
                   void* data);
// A new tree filled at the top from object; null without a callback.
ViewTree* newTreeFromGroup(const char* title, int helpId, Geometric* object, ViewTreeItemCallback callback,
                           void* data);

// The marked leaves of a tree as a group of their data.
class ViewTreeSelection {
public:
    // Builds and owns a tree of source (none without a callback).
    ViewTreeSelection(const char* title, int helpId, Geometric* source, ViewTreeItemCallback callback,
                      void* data);
    // Works on a tree it does not own.
    ViewTreeSelection(Geometric* source, ViewTree* tree);
    ~ViewTreeSelection();
    ViewTreeSelection(const ViewTreeSelection&) = delete;
    ViewTreeSelection& operator=(const ViewTreeSelection&) = delete;

    // Shows the tree in the tree sheet (null: the default record).  With
    // user1 other than 0 the user picks one item (the record's user values
    // and flag 0x4000 set for the call, taken back on cancel).  On OK the
    // selection is rebuilt and true answered.
    bool edit(TreeViewSheetProps* props, int extra, int user1, int user2);
    // Rebuilds the selection and counts the serial on.
    void refresh();

    ViewTree* tree = nullptr;
    Geometric* source = nullptr;
    GeoGroup* selection = nullptr;  // owned, made on first use
    uint32_t ownsTree = 0;          // 0x1: the tree is ours
    int32_t serial = 0;

private:
    void rebuild();
};

// The default tree-sheet record (flags 0x2C20, the rectangle (0,0)-(639,479)
// set again at every use, the colour registry's tables).
TreeViewSheetProps* defaultTreeSheetProps();

// Colour substitutions of the tree sheet: 200 sets of 17 words (word 0 the
// clear colour's substitute, words 1..16 those of colour indices 0..15).
struct TreeColourDesc {
    int32_t count = 0;
    const int* indices = nullptr;               // -1 the clear colour, 0..15 an index
    const unsigned char* const* rgb = nullptr;  // used without indices; TREEVIEW_CLEAR_RGB the clear colour
    const int* values = nullptr;
};
enum : int { TREE_COLOUR_SETS = 200, TREE_COLOUR_SET_WORDS = 17, TREE_STYLES = 50 };

void initTreeColours();
// Sets outside 0..199 are ignored.
void registerTreeColours(int set, const TreeColourDesc* desc);
// Four values, each 0..199 or -1 stored; entries outside 0..49 ignored; a
// null list leaves -1 everywhere.
void registerTreeStyles(int entry, const int* values);
// The registry's tables (after initTreeColours).
const int* treeColourSet(int set);
const int* treeColourUsage();
const int* treeStyle(int entry);
