// xyplot_props.h - what an XY diagram of results is drawn from: the result
// object, the descriptor list to choose from and the tree view of that list
// (made on first request, owned).  Every change clears the up-to-date bit.
#pragma once

#include <cstdint>

class Geometric;
class ViewTree;
struct ViewSelectionList;
struct ViewTreeItem;

class XYPlotProps {
public:
    using ItemFn = int (*)(ViewTreeItem* item, void* data);

    XYPlotProps(const char* name, int flags, int option);
    XYPlotProps(const XYPlotProps& other);
    XYPlotProps& operator=(const XYPlotProps& other);
    ~XYPlotProps();

    void setName(const char* text);
    const char* name() const { return name_; }
    // A null argument is reported as a null pointer.
    void update(Geometric* result, ViewSelectionList* list);
    void update(Geometric* result);
    void update(ViewSelectionList* list);
    void invalidate() { flags &= ~0x1; }
    // Clears the up-to-date bit only when result and list are both set.
    void invalidate(int);
    // The tree of the descriptor list (keys and titles), null without a list.
    ViewTree* descTree();
    // The per-item function of tree walks: 1 without a callback.
    static int walkItem(ViewTreeItem* item, XYPlotProps* props);

    int32_t flags;
    int32_t option;
    Geometric* result = nullptr;
    ViewSelectionList* descList = nullptr;
    ItemFn callback = nullptr;
    void* callbackData = nullptr;

private:
    void dropTree();
    char* name_;
    ViewTree* tree_ = nullptr;
};
