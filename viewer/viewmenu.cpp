// viewmenu.cpp - the viewer's pop-up menus and their row states.
#include "viewer/viewmenu.h"

#include <cstring>

ViewMenuRow::ViewMenuRow(ViewMenu* menu, const char* text, const char* info, int id, ViewMenu* sub,
                         void (*word20)(void*), int state, void* word16)
{
    init(text, info, id, sub, word20, state, word16);
    if (menu)
        menu->addRow(this);
}

void ViewMenuRow::init(const char* text, const char* info, int rowId, ViewMenu* sub, void (*word20)(void*),
                       int state, void* word16)
{
    entry.text = text ? text : "";
    entry.info = info ? info : "";
    entry.active = state;
    entry.data = word16;
    entry.action = word20;
    entry.subMenu = sub ? sub->header() : nullptr;
    id = rowId;
    subMenu = sub;
    if (sub)
        sub->header()->subFlag = 1;
}

ViewMenu::ViewMenu() = default;

ViewMenu::ViewMenu(ViewMenuRow* const* list, int n, int value)
{
    reserve(n);
    head.value = value;
    if (list)
        for (int i = 0; i < n; ++i)
            addRow(list[i]);
}

void ViewMenu::reserve(int n)
{
    if (n <= rows.count())
        return;
    rows.resize(n, nullptr);
    textArray.resize(n, MEN_TEXT_t{});
    head.texts = rowCount_ ? textArray.data() : head.texts;
}

void ViewMenu::clear()
{
    head.count = 0;
    head.maxLength = 0;
    head.hasSubMenus = 0;
    head.value = 0;
    head.texts = nullptr;
    rowCount_ = 0;
}

void ViewMenu::addRow(ViewMenuRow* row)
{
    if (!row)
        return;
    if (rowCount_ >= rows.count())
        reserve(rows.count() + 10);
    if (rowCount_ >= rows.count() || rowCount_ >= textArray.count())
        return; // no storage: reported by the array
    rows.at(rowCount_) = row;
    textArray.at(rowCount_) = row->entry;
    ++rowCount_;
    head.count = rowCount_;
    const unsigned len = unsigned(std::strlen(row->entry.text ? row->entry.text : ""));
    if (len > head.maxLength)
        head.maxLength = len;
    if (row->subMenu) {
        head.hasSubMenus = 1;
        row->subMenu->head.subFlag = 1;
    }
    head.texts = textArray.data();
}

void ViewMenu::addRows(ViewMenuRow* const* list, int n)
{
    if (!list || n <= 0)
        return;
    reserve(rowCount_ + n);
    for (int i = 0; i < n; ++i)
        addRow(list[i]);
}

int ViewMenu::run() { return Menue_Manager(&head); }

template <class Match> void ViewMenu::apply(Op op, bool recursive, const Match& match)
{
    for (int i = 0; i < rowCount_; ++i) {
        ViewMenuRow* r = rows.at(i);
        if (recursive && r->subMenu && r->subMenu != this)
            r->subMenu->apply(op, true, match);
        if (!match(r->id))
            continue;
        MEN_TEXT_t& t = textArray.at(i);
        t.active = op == Op::Enable ? 1 : op == Op::Disable ? 0 : r->entry.active;
    }
}

namespace {
bool inList(const int* ids, int n, int id)
{
    if (!ids)
        return false;
    for (int k = 0; k < n; ++k)
        if (ids[k] == id)
            return true;
    return false;
}
} // namespace

void ViewMenu::enable(int id, bool recursive) { apply(Op::Enable, recursive, [id](int r) { return r == id; }); }
void ViewMenu::disable(int id, bool recursive) { apply(Op::Disable, recursive, [id](int r) { return r == id; }); }
void ViewMenu::reset(int id, bool recursive) { apply(Op::Reset, recursive, [id](int r) { return r == id; }); }

void ViewMenu::enableList(const int* ids, int n, bool recursive)
{
    apply(Op::Enable, recursive, [=](int r) { return inList(ids, n, r); });
}
void ViewMenu::disableList(const int* ids, int n, bool recursive)
{
    apply(Op::Disable, recursive, [=](int r) { return inList(ids, n, r); });
}
void ViewMenu::resetList(const int* ids, int n, bool recursive)
{
    apply(Op::Reset, recursive, [=](int r) { return inList(ids, n, r); });
}

void ViewMenu::enableAll(bool recursive) { apply(Op::Enable, recursive, [](int) { return true; }); }
void ViewMenu::disableAll(bool recursive) { apply(Op::Disable, recursive, [](int) { return true; }); }
void ViewMenu::resetAll(bool recursive) { apply(Op::Reset, recursive, [](int) { return true; }); }

int ViewMenu::state(int id, bool recursive) const
{
    if (id == 0)
        return -1;
    for (int i = 0; i < rowCount_; ++i) {
        const ViewMenuRow* r = rows.at(i);
        if (recursive && r->subMenu && r->subMenu != this) {
            const int s = r->subMenu->state(id, true);
            if (s != -1)
                return s;
        }
        if (r->id == id)
            return textArray.at(i).active;
    }
    return -1;
}

ViewMenuRow* ViewMenu::findRow(int id) const
{
    for (int i = 0; i < rowCount_; ++i) {
        ViewMenuRow* r = rows.at(i);
        if (r->subMenu && r->subMenu != this)
            if (ViewMenuRow* hit = r->subMenu->findRow(id))
                return hit;
        if (r->id == id)
            return r;
    }
    return nullptr;
}
