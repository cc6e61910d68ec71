// Tree views of the result viewer and the trees of descriptor lists.
#include "viewer/viewtree.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "feview/resultdesc.h"
#include "platform/graphics_tools/treeview.h"

namespace {

char* copyText(const char* text)
{
    if (!text)
        text = "";
    const size_t n = std::strlen(text) + 1;
    char* c = static_cast<char*>(std::malloc(n));
    if (c)
        std::memcpy(c, text, n);
    return c;
}

ViewTreeItem* itemOf(TreeViewItem* element) { return element ? static_cast<ViewTreeItem*>(element->object) : nullptr; }

// Depth-first walk of the elements below one element.
bool walkBelow(TreeViewItem* first, int level, int depth, ViewTreeFn fn, void* data)
{
    for (TreeViewItem* e = first; e; e = e->next) {
        if (ViewTreeItem* item = itemOf(e))
            if (!fn(item, data, level))
                return false;
        if ((depth < 0 || level + 1 < depth) && !walkBelow(e->first_child, level + 1, depth, fn, data))
            return false;
    }
    return true;
}

int freeOwned(TreeViewItem* element, void*)
{
    ViewTreeItem* item = itemOf(element);
    if (item && ((item->owned | item->state) & 0x8000)) {
        element->object = nullptr;
        delete item;
    }
    return 1;
}

struct Search {
    int value;
    const void* data;
    bool withData;
    ViewTreeItem* found;
};

bool match(ViewTreeItem* item, void* d, int)
{
    auto* s = static_cast<Search*>(d);
    if (item->value == s->value && (!s->withData || item->data == s->data)) {
        s->found = item;
        return false;
    }
    return true;
}

TreeViewItem* topElement(TreeView* native, ViewTreeItem* parent)
{
    if (parent)
        return parent->element ? parent->element->first_child : nullptr;
    // The first element at the top: walk up from any element.
    struct First {
        TreeViewItem* element = nullptr;
    } f;
    applyToTreeViewElements(native, [](TreeViewItem* e, void* u) {
        static_cast<First*>(u)->element = e;
        return 0;
    }, &f);
    return f.element;
}

} // namespace

ViewTreeItem::ViewTreeItem(ViewTree* tree, ViewTreeItem* parent, const char* t, int v2, int flags, int v, void* d)
    : text(copyText(t)), state(flags & ~0x8000), value(v), value2(v2), owned(flags & 0x8000), data(d)
{
    if (tree && tree->native) {
        element = addTreeViewItem(tree->native, parent ? parent->element : nullptr, this);
        if (element) {
            setTreeViewItemText(element, text);
            element->state = state;
        }
    }
}

ViewTreeItem::~ViewTreeItem() { std::free(text); }

void ViewTreeItem::setText(const char* t)
{
    char* c = copyText(t);
    std::free(text);
    text = c;
    if (element)
        setTreeViewItemText(element, text);
}

void ViewTreeItem::setState(int bits, int mask)
{
    mask &= ~0x8000;
    state = (state & ~mask) | (bits & mask);
    if (element)
        element->state = state;
}

ViewTree::ViewTree(const char* t, int help) : title(copyText(t)), helpId(help), native(newTreeView()) {}

ViewTree::~ViewTree()
{
    if (native) {
        applyToTreeViewElements(native, freeOwned, nullptr);
        deleteTreeView(native);
    }
    std::free(title);
}

bool ViewTree::forEach(int depth, ViewTreeItem* parent, ViewTreeFn fn, void* data)
{
    if (!native || !fn || depth == 0)
        return true;
    return walkBelow(topElement(native, parent), 0, depth, fn, data);
}

ViewTreeItem* ViewTree::currentItem() const { return native ? itemOf(getTreeViewSelection(native)) : nullptr; }

ViewTreeItem* ViewTree::findByValue(int value, ViewTreeItem* parent, int depth)
{
    Search s{value, nullptr, false, nullptr};
    forEach(depth, parent, match, &s);
    return s.found;
}

ViewTreeItem* ViewTree::findByValueAndData(void* data, int value, ViewTreeItem* parent, int depth)
{
    Search s{value, data, true, nullptr};
    forEach(depth, parent, match, &s);
    return s.found;
}

int ViewTree::itemCount()
{
    int n = 0;
    forEach(-1, nullptr, [](ViewTreeItem*, void* d, int) {
        ++*static_cast<int*>(d);
        return true;
    }, &n);
    return n;
}

namespace {

// The items of a list's shown rows under parent, sub-lists as branches.
void addRows(ViewTree* tree, ViewTreeItem* parent, const ViewSelectionList* list, unsigned flags)
{
    const bool keys = (flags & 0x1000) || !(flags & 0x2000), titles = flags & 0x2000;
    for (int i = 0; list && i < list->count; ++i) {
        const ViewSelectionListRow* row = list->at(i);
        if (!row || row->state == 0)
            continue;
        std::string text;
        if (keys && row->keys)
            text = row->keys;
        if (keys && titles)
            text += " \x10 ";
        if (titles && row->title)
            text += row->title;
        if (text.size() > 99)
            text.resize(99);
        const bool branch = row->id == -2 && row->data;
        auto* item = new ViewTreeItem(tree, parent, text.c_str(), -1, 0x8000 | (branch ? 2 : 16), row->id,
                                      const_cast<ViewSelectionListRow*>(row));
        if (branch)
            addRows(tree, item, static_cast<const ViewSelectionList*>(row->data), flags);
    }
}

} // namespace

ViewTree* ViewSelectionList::makeViewTree(unsigned flags) const
{
    auto* tree = new ViewTree(title, helpId);
    auto* root = new ViewTreeItem(tree, nullptr, title, -1, 0x8000 | 2, -1, nullptr);
    ::addRows(tree, root, this, flags);
    return tree;
}
