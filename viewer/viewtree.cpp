// Tree views of the result viewer and the trees of descriptor lists.
#include "viewer/viewtree.h"

#include "objlib/strhelp.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/screen.h"

namespace {

ViewTreeItem* itemOf(TreeViewItem* element) { return element ? static_cast<ViewTreeItem*>(element->object) : nullptr; }

// The tree view keeps the marks the user sets on its elements; the item
// follows them before anyone looks at it.
ViewTreeItem* syncedItem(TreeViewItem* element)
{
    ViewTreeItem* item = itemOf(element);
    if (item)
        item->state = element->state & ~0x8000;
    return item;
}

// Depth-first walk of the elements below one element.
bool walkBelow(TreeViewItem* first, int level, int depth, ViewTreeFn fn, void* data)
{
    for (TreeViewItem* e = first; e; e = e->next) {
        if (ViewTreeItem* item = syncedItem(e))
            if (!fn(item, data, level))
                return false;
        if ((depth < 0 || level + 1 < depth) && !walkBelow(e->first_child, level + 1, depth, fn, data))
            return false;
    }
    return true;
}

// The tree's own items go with it; the caller's forget their element.
int freeOwned(TreeViewItem* element, void*)
{
    ViewTreeItem* item = itemOf(element);
    if (!item)
        return 1;
    element->object = nullptr;
    item->element = nullptr;
    if ((item->owned | item->state) & 0x8000)
        delete item;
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
    : text(dupStr(t)), state(flags & ~0x8000), value(v), value2(v2), owned(flags & 0x8000), data(d)
{
    if (tree && tree->native) {
        element = addTreeViewItem(tree->native, parent ? parent->element : nullptr, this);
        if (element) {
            setTreeViewItemText(element, text);
            element->state = state;
        }
    }
}

// An item of the caller's that goes before its tree leaves no pointer to
// itself behind.
ViewTreeItem::~ViewTreeItem()
{
    if (element && element->object == this)
        element->object = nullptr;
    freeStr(text);
}

void ViewTreeItem::setText(const char* t)
{
    char* c = dupStr(t);
    freeStr(text);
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

ViewTree::ViewTree(const char* t, int help) : title(dupStr(t)), helpId(help), native(newTreeView()) {}

ViewTree::~ViewTree()
{
    if (native) {
        applyToTreeViewElements(native, freeOwned, nullptr);
        deleteTreeView(native);
    }
    freeStr(title);
}

bool ViewTree::forEach(int depth, ViewTreeItem* parent, ViewTreeFn fn, void* data)
{
    if (!native || !fn || depth == 0)
        return true;
    return walkBelow(topElement(native, parent), 0, depth, fn, data);
}

ViewTreeItem* ViewTree::currentItem() const { return native ? syncedItem(getTreeViewSelection(native)) : nullptr; }

ViewTreeItem* ViewTreeItem::of(TreeViewItem* element) { return syncedItem(element); }
const char* ViewTreeItem::textOf(TreeViewItem* element)
{
    ViewTreeItem* item = itemOf(element);
    return item ? item->text : nullptr;
}
int ViewTreeItem::stateOf(TreeViewItem* element)
{
    ViewTreeItem* item = syncedItem(element);
    return item ? item->state : 0;
}

ViewTreeItem* ViewTree::removeItem(ViewTreeItem* item)
{
    if (!native || !item || !item->element)
        return nullptr;
    TreeViewItem* element = item->element;
    if (searchTreeViewItemID(native, nullptr, item) != element)
        return nullptr;
    // The owned items below go with the element; the caller's stay his.
    struct Below {
        std::vector<ViewTreeItem*> items;
    } below;
    walkBelow(element->first_child, 0, -1, [](ViewTreeItem* i, void* d, int) {
        static_cast<Below*>(d)->items.push_back(i);
        return true;
    }, &below);
    if (!removeTreeViewElement(native, element))
        return nullptr;
    if (current == element)
        current = nullptr;
    for (ViewTreeItem* i : below.items) {
        i->element = nullptr;
        if ((i->owned | i->state) & 0x8000)
            delete i;
    }
    item->element = nullptr;
    if (item->owned & 0x8000) {
        delete item;
        return nullptr;
    }
    return item;
}

namespace {

bool showWith(ViewTree* tree, TreeViewSheetProps* props, int extra, bool readOnly)
{
    if (!tree->native)
        return false;
    TreeViewSheetProps* p = props ? props : defaultTreeSheetProps();
    const int saved = p->flags & 0x1000;
    p->flags = readOnly ? (p->flags | 0x1000) : (p->flags & ~0x1000);
    const int answer = TreeViewPropSheetEx(tree->title, tree->helpId, tree->native, p, extra);
    p->flags = (p->flags & ~0x1000) | saved;
    return answer != 0;
}

} // namespace

bool ViewTree::showSheet(TreeViewSheetProps* props, int extra) { return showWith(this, props, extra, true); }
bool ViewTree::showSheetEditable(TreeViewSheetProps* props, int extra) { return showWith(this, props, extra, false); }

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

// Trees of geometric groups.

namespace {

struct BuildContext {
    ViewTree* tree;
    ViewTreeItem* parent;
    ViewTreeItemCallback callback;
    void* data;
};

bool addChild(Geometric* child, void* d);

bool addObject(BuildContext& ctx, Geometric* object)
{
    ViewTreeItem* const parentInHand = ctx.parent;
    ViewTreeItem* last = nullptr;
    bool result = true;
    int previous = -1;
    for (;;) {
        ViewTreeItemOut out;
        const int answer = ctx.callback(ctx.tree, object, ctx.data, previous, &out);
        previous = answer;
        if (answer > 0) {
            last = new ViewTreeItem(ctx.tree, out.parent ? out.parent : parentInHand, out.text, out.value2,
                                    0x8000 | (out.state & ~0x8000), out.value, object);
        } else if (answer < 0) {
            GeoGroup* group = object ? object->asGroup() : nullptr;
            if (group) {
                ctx.parent = last ? last : parentInHand;
                result = group->forEachChild(&addChild, &ctx);
                ctx.parent = parentInHand;
            }
        } else {
            break;
        }
    }
    ctx.parent = parentInHand;
    return result;
}

bool addChild(Geometric* child, void* d)
{
    auto* ctx = static_cast<BuildContext*>(d);
    BuildContext inner = *ctx;
    return addObject(inner, child);
}

} // namespace

bool addGroupItems(ViewTree* tree, ViewTreeItem* parent, Geometric* object, ViewTreeItemCallback callback,
                   void* data)
{
    if (!callback)
        return false;
    BuildContext ctx{tree, parent, callback, data};
    return addObject(ctx, object);
}

ViewTree* newTreeFromGroup(const char* title, int helpId, Geometric* object, ViewTreeItemCallback callback,
                           void* data)
{
    if (!callback)
        return nullptr;
    auto* tree = new ViewTree(title, helpId);
    addGroupItems(tree, nullptr, object, callback, data);
    return tree;
}

// Selections.

namespace {

int32_t selectionSerial = 0;

} // namespace

ViewTreeSelection::ViewTreeSelection(const char* title, int helpId, Geometric* src, ViewTreeItemCallback callback,
                                     void* data)
    : tree(newTreeFromGroup(title, helpId, src, callback, data)), source(src), ownsTree(0x1)
{
    rebuild();
}

ViewTreeSelection::ViewTreeSelection(Geometric* src, ViewTree* t) : tree(t), source(src) { rebuild(); }

ViewTreeSelection::~ViewTreeSelection()
{
    delete selection;
    if (ownsTree & 0x1)
        delete tree;
}

void ViewTreeSelection::rebuild()
{
    if (selection)
        selection->removeAll();
    else
        selection = new GeoGroup();
    serial = ++selectionSerial;
    if (!tree || !tree->native)
        return;
    updateTreeViewState(tree->native);
    tree->forEach(-1, nullptr, [](ViewTreeItem* item, void* d, int) {
        const int bits = item->state | item->owned;
        if ((bits & 0x11) == 0x11 && !(bits & 0x8) && item->data)
            static_cast<GeoGroup*>(d)->add(static_cast<Geometric*>(item->data));
        return true;
    }, selection);
}

void ViewTreeSelection::refresh() { rebuild(); }

bool ViewTreeSelection::edit(TreeViewSheetProps* props, int extra, int user1, int user2)
{
    if (!tree || !tree->native)
        return false;
    TreeViewSheetProps* p = props ? props : defaultTreeSheetProps();
    const int savedFlags = p->flags;
    const int saved1 = p->user1, saved2 = p->user2;
    if (user1 != 0) {
        p->user1 = user1;
        p->user2 = user2;
        p->flags = (p->flags | 0x4000) & ~0x1000;
    } else {
        p->flags &= ~0x1000;
    }
    const int answer = TreeViewPropSheetEx(tree->title, tree->helpId, tree->native, p, extra);
    p->flags = (p->flags & ~0x1000) | (savedFlags & 0x1000);
    if (!answer) {
        if (user1 != 0) {
            p->flags = (p->flags & ~0x4000) | (savedFlags & 0x4000);
            p->user1 = saved1;
            p->user2 = saved2;
        }
        return false;
    }
    rebuild();
    return true;
}

// The colour registry and the default sheet record.

namespace {

struct ColourRegistry {
    int sets[TREE_COLOUR_SETS][TREE_COLOUR_SET_WORDS];
    int usage[TREE_COLOUR_SET_WORDS];
    int styles[TREE_STYLES][4];
    TreeColourDesc descs[TREE_COLOUR_SETS];
};

ColourRegistry* registry = nullptr;

// The tree support's own colours: marked, inactive, lines, background,
// text, none.
int supportColours[6] = {-1, -1, -1, -1, -1, -1};

} // namespace

void initTreeColours()
{
    if (registry)
        return;
    const int defaults[6] = {YELLOW_CI, MGREY_CI, BLUE_CI, WHITE_CI, BLACK_CI, -1};
    std::memcpy(supportColours, defaults, sizeof supportColours);
    registry = new ColourRegistry();
    for (int& w : registry->usage)
        w = -1;
    for (auto& style : registry->styles)
        for (int& w : style)
            w = -1;
}

void registerTreeColours(int set, const TreeColourDesc* desc)
{
    if (set < 0 || set >= TREE_COLOUR_SETS)
        return;
    initTreeColours();
    int* words = registry->sets[set];
    registry->descs[set] = desc ? *desc : TreeColourDesc{};
    std::memset(words, 0, sizeof registry->sets[set]);
    if (!desc || !desc->values)
        return;
    for (int i = 0; i < desc->count; ++i) {
        int index = -2;
        if (desc->indices) {
            index = desc->indices[i];
        } else if (desc->rgb) {
            const unsigned char* rgb = desc->rgb[i];
            if (!rgb)
                continue;
            index = rgb == TREEVIEW_CLEAR_RGB ? -1 : Nearest_Color_Index(rgb[0], rgb[1], rgb[2]);
        } else {
            return;
        }
        if (index == -1) {
            words[0] = desc->values[i];
            registry->usage[0] = -1;
        } else if (index >= 0 && index <= 15) {
            words[index + 1] = desc->values[i];
            registry->usage[index + 1] = index;
        }
    }
}

void registerTreeStyles(int entry, const int* values)
{
    if (entry < 0 || entry >= TREE_STYLES)
        return;
    initTreeColours();
    for (int k = 0; k < 4; ++k) {
        const int v = values ? values[k] : -1;
        registry->styles[entry][k] = v >= 0 && v < TREE_COLOUR_SETS ? v : -1;
    }
}

const int* treeColourSet(int set)
{
    initTreeColours();
    return set >= 0 && set < TREE_COLOUR_SETS ? registry->sets[set] : nullptr;
}
const int* treeColourUsage()
{
    initTreeColours();
    return registry->usage;
}
const int* treeStyle(int entry)
{
    initTreeColours();
    return entry >= 0 && entry < TREE_STYLES ? registry->styles[entry] : nullptr;
}

TreeViewSheetProps* defaultTreeSheetProps()
{
    static TreeViewSheetProps props;
    static bool made = false;
    if (!made) {
        made = true;
        initTreeColours();
        props.flags = 0x2C20;
        props.field = 1;
        props.colourSetCount = TREE_COLOUR_SETS;
        props.colourSetSize = TREE_COLOUR_SET_WORDS;
        props.styleCount = TREE_STYLES;
        props.colourSets = &registry->sets[0][0];
        props.colourUsage = registry->usage;
        props.styles = &registry->styles[0][0];
        props.user1 = props.user2 = 0;
    }
    props.x0 = 0;
    props.y0 = 0;
    props.x1 = 639;
    props.y1 = 479;
    props.cx = (0 + 639) / 2;
    props.cy = (0 + 479) / 2;
    return &props;
}
