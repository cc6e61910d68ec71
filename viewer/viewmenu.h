// viewmenu.h - pop-up menus of the result viewer.  A ViewMenu keeps two
// parallel arrays: its rows (owned by the caller) and the runtime's entry
// records, which start as copies of the rows' first six words.  Enabling,
// disabling and resetting change the entry records only, so a row's own
// active word stays its default state.
#pragma once

#include <cstdint>

#include "geometry/garray.h"
#include "platform/ui_runtime/menu.h"

class ViewMenu;

struct ViewMenuRow {
    // The six words of the runtime's entry record, in its order: text,
    // active (the row's default state), sub-menu header, info, data (word16)
    // and action (word20).
    MEN_TEXT_t entry{"", 0, nullptr, "", nullptr, nullptr};
    int32_t id = 0;             // key of the row; nested menus may repeat ids
    ViewMenu* subMenu = nullptr;

    ViewMenuRow() = default;
    // Initialises the row, then adds it to menu.
    ViewMenuRow(ViewMenu* menu, const char* text, const char* info, int id, ViewMenu* subMenu,
                void (*word20)(void*), int state, void* word16);

    // A sub-menu gets its subFlag set.
    void init(const char* text, const char* info, int id, ViewMenu* subMenu, void (*word20)(void*),
              int state, void* word16);
};

class ViewMenu {
public:
    ViewMenu();
    // Both arrays reserved for n, then every row added in order.
    ViewMenu(ViewMenuRow* const* rows, int n, int value);
    ViewMenu(const ViewMenu&) = delete;
    ViewMenu& operator=(const ViewMenu&) = delete;

    // Empties the menu; the storage and subFlag stay.
    void clear();
    // Appends the row (both arrays grow by 10 when full).
    void addRow(ViewMenuRow* row);
    void addRows(ViewMenuRow* const* rows, int n);
    // Shows and runs the menu; the runtime's answer.
    int run();

    void enable(int id, bool recursive);
    void disable(int id, bool recursive);
    void reset(int id, bool recursive);
    void enableList(const int* ids, int n, bool recursive);
    void disableList(const int* ids, int n, bool recursive);
    void resetList(const int* ids, int n, bool recursive);
    void enableAll(bool recursive);
    void disableAll(bool recursive);
    void resetAll(bool recursive);

    // The active word of the first row with that id, a row's sub-menu
    // searched before the row (when recursive); -1 for id 0 or none.
    int state(int id, bool recursive) const;
    // The first row with that id, sub-menus always searched; null when none.
    ViewMenuRow* findRow(int id) const;

    MEN_HEAD_t* header() { return &head; }
    const MEN_HEAD_t* header() const { return &head; }
    int rowCount() const { return rowCount_; }
    int capacity() const { return rows.count(); }
    const MEN_TEXT_t& text(int i) const { return textArray.at(i); }
    ViewMenuRow* row(int i) const { return i >= 0 && i < rowCount_ ? rows.at(i) : nullptr; }

private:
    enum class Op { Enable, Disable, Reset };
    template <class Match> void apply(Op op, bool recursive, const Match& match);
    void reserve(int n);

    MEN_HEAD_t head{0, 0, 0, 0, 0, nullptr};
    GArray<ViewMenuRow*> rows{"GArray(ViewMenuRowPtr)"};
    GArray<MEN_TEXT_t> textArray{"GArray(MEN_TEXT_t)"};
    int32_t rowCount_ = 0;
};
