// Result descriptor lists and rows: appending, effective ids, selection.
#include "feview/resultdesc.h"

#include <cstring>

namespace {
uint32_t textLength(const char* s) { return s ? uint32_t(std::strlen(s)) : 0; }
} // namespace

ViewSelectionListRow::ViewSelectionListRow(const char* k, const char* t, int i, int s, SubListHook h,
                                           const void* d, int alt)
    : keys(k), title(t), state(s), id(i), altId(alt), subListHook(h), data(d)
{
}

ViewSelectionListRow::ViewSelectionListRow(ViewSelectionList* list, const char* k, const char* t, int i, int s,
                                           SubListHook h, const void* d, int alt)
    : ViewSelectionListRow(k, t, i, s, h, d, alt)
{
    if (list)
        list->append(this);
}

int32_t ViewSelectionListRow::effectiveId(const ViewSelectionList* list) const
{
    if (altId != -1)
        return altId;
    if (id != -1)
        return id;
    if (!list)
        return -1;
    int anonymous = 0;
    for (int i = 0; i < list->count; ++i) {
        if (list->rows[i] == this)
            return 1000000000 + anonymous;
        if (list->rows[i]->altId == -1 && list->rows[i]->id == -1)
            ++anonymous;
    }
    return -1;
}

ViewSelectionList::ViewSelectionList(const char* t, int help, int lines, int x, int y)
    : title(t), helpId(help), visibleLines(lines), popupX(x), popupY(y)
{
}

ViewSelectionList::ViewSelectionList(const char* t, int help, int lines, int x, int y,
                                     const ViewSelectionList& other)
    : ViewSelectionList(t, help, lines, x, y)
{
    longestKey = other.longestKey;
    longestTitle = other.longestTitle;
    if (other.count > 0) {
        rows = new ViewSelectionListRow*[size_t(other.count)];
        std::memcpy(rows, other.rows, sizeof(ViewSelectionListRow*) * size_t(other.count));
        capacity = count = other.count;
    }
}

ViewSelectionList::~ViewSelectionList() { delete[] rows; }

void ViewSelectionList::append(ViewSelectionListRow* row)
{
    if (!row)
        return;
    if (count >= capacity) {
        auto** grown = new ViewSelectionListRow*[size_t(count + 20)];
        if (count > 0)
            std::memcpy(grown, rows, sizeof(ViewSelectionListRow*) * size_t(count));
        delete[] rows;
        rows = grown;
        capacity = count + 20;
    }
    rows[count++] = row;
    if (textLength(row->keys) > longestKey)
        longestKey = textLength(row->keys);
    if (textLength(row->title) > longestTitle)
        longestTitle = textLength(row->title);
}

int32_t ViewSelectionList::currentId() const
{
    const ViewSelectionListRow* r = at(current);
    return r ? r->effectiveId(this) : -1;
}

int32_t ViewSelectionList::currentPlainId() const
{
    const ViewSelectionListRow* r = at(current);
    return r ? r->id : -1;
}

int32_t ViewSelectionList::selectById(int32_t wanted)
{
    const int32_t old = current;
    current = 0;
    if (wanted == -1)
        return old;
    for (int i = 0; i < count; ++i)
        if (rows[i]->effectiveId(this) == wanted) {
            current = i;
            break;
        }
    return old;
}

int32_t ViewSelectionList::selectShownFrom(int index)
{
    const int32_t old = current;
    if (count <= 0) {
        current = index < 0 ? 0 : -1;
        return old;
    }
    if (index < 0)
        index = 0;
    if (index >= count)
        index = count - 1;
    current = index;
    for (int k = 0; k < count; ++k) {
        const int i = (index + k) % count;
        if (rows[i]->state != 0) {
            current = i;
            break;
        }
    }
    return old;
}

int32_t ViewSelectionList::setState(int index, int state)
{
    ViewSelectionListRow* r = at(index);
    if (!r)
        return 0;
    const int32_t old = r->state;
    r->state = state;
    if (old != 0 && state == 0)
        selectShownFrom(current);
    return old;
}

ViewSelectionListRow* ViewSelectionList::currentRow() const
{
    const ViewSelectionList* list = this;
    for (int depth = 0; list && depth < 64; ++depth) {
        ViewSelectionListRow* r = list->at(list->current);
        if (!r)
            return nullptr;
        if (r->id != -2 || !r->data)
            return r;
        list = static_cast<const ViewSelectionList*>(r->data);
    }
    return nullptr;
}
