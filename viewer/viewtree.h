// viewtree.h - tree views of the result viewer: a ViewTree wraps a tree
// view of the graphics tools, each element of which carries its
// ViewTreeItem (text, state bits, value keys, user data).  Items marked
// 0x8000 belong to the tree and go with it.  The descriptor lists of the
// result tables are shown as such trees (ViewSelectionList::makeViewTree).
#pragma once

#include <cstdint>

struct TreeView;
struct TreeViewItem;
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

    char* text = nullptr;
    int32_t state = 0;
    int32_t value = 0;
    int32_t value2 = -1;
    int32_t owned = 0;
    void* data = nullptr;
    TreeViewItem* element = nullptr;
};

// Visitor of ViewTree::forEach: false stops the walk.
using ViewTreeFn = bool (*)(ViewTreeItem* item, void* data, int depth);

class ViewTree {
public:
    ViewTree(const char* title, int helpId);
    ~ViewTree();
    ViewTree(const ViewTree&) = delete;
    ViewTree& operator=(const ViewTree&) = delete;

    // Visits the items below parent (null: the whole tree) down to depth
    // levels (-1 all), in order; false when the visitor stopped the walk.
    bool forEach(int depth, ViewTreeItem* parent, ViewTreeFn fn, void* data);
    // The item of the native tree's selected element, or null.
    ViewTreeItem* currentItem() const;
    ViewTreeItem* findByValue(int value, ViewTreeItem* parent, int depth);
    ViewTreeItem* findByValueAndData(void* data, int value, ViewTreeItem* parent, int depth);
    int itemCount();

    char* title;
    int helpId;
    TreeView* native;
};
