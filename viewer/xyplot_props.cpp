// The properties of an XY diagram of results.
#include "viewer/xyplot_props.h"

#include "objlib/strhelp.h"

#include <cstdlib>
#include <cstring>

#include "feview/resultdesc.h"
#include "objlib/toolerr.h"
#include "viewer/viewtree.h"


XYPlotProps::XYPlotProps(const char* n, int f, int o) : flags(f), option(o), name_(dupStr(n)) {}

XYPlotProps::XYPlotProps(const XYPlotProps& other)
    : flags(other.flags), option(other.option), result(other.result), descList(other.descList),
      callback(other.callback), callbackData(other.callbackData), name_(dupStr(other.name_))
{
}

XYPlotProps& XYPlotProps::operator=(const XYPlotProps& other)
{
    if (this == &other)
        return *this;
    setName(other.name_);
    flags = other.flags;
    option = other.option;
    result = other.result;
    descList = other.descList;
    callback = other.callback;
    callbackData = other.callbackData;
    dropTree();
    return *this;
}

XYPlotProps::~XYPlotProps()
{
    dropTree();
    freeStr(name_);
}

void XYPlotProps::dropTree()
{
    delete tree_;
    tree_ = nullptr;
}

void XYPlotProps::setName(const char* text)
{
    char* c = dupStr(text);
    freeStr(name_);
    name_ = c;
}

void XYPlotProps::update(Geometric* r, ViewSelectionList* list)
{
    if (!r || !list) {
        reportNullPointer("XYPlotProps::update(...)");
        return;
    }
    if (tree_ && list != descList)
        dropTree();
    flags &= ~0x1;
    descList = list;
    result = r;
}

void XYPlotProps::update(Geometric* r)
{
    if (!r) {
        reportNullPointer("XYPlotProps::update(...)");
        return;
    }
    flags &= ~0x1;
    result = r;
}

void XYPlotProps::update(ViewSelectionList* list)
{
    if (!list) {
        reportNullPointer("XYPlotProps::update(...)");
        return;
    }
    if (tree_ && list != descList)
        dropTree();
    flags &= ~0x1;
    descList = list;
}

void XYPlotProps::invalidate(int)
{
    if (result && descList)
        flags &= ~0x1;
}

ViewTree* XYPlotProps::descTree()
{
    if (!descList)
        return nullptr;
    if (!tree_)
        tree_ = descList->makeViewTree(0x3000);
    return tree_;
}

int XYPlotProps::walkItem(ViewTreeItem* item, XYPlotProps* props)
{
    if (!props || !props->callback)
        return 1;
    return props->callback(item, props->callbackData);
}
