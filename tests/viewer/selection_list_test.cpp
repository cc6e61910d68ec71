// Descriptor lists as the viewer's sheets use them: shown rows and their
// positions, states by id, row texts, the string list of a sheet, the
// pop-up list driven by a script, lists made from objects, info rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui_fixture.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/propsheet.h"
#include "viewer/selection_list.h"

namespace {

// 200 rows, keys "R001".., titles "Zeile 1".., ids 1..200; every fifth row
// (ids 5, 10, ...) is hidden, every seventh greyed.
struct BigList {
    BigList() : list("Auswahl", 9, 12, 10, 10)
    {
        keys.resize(200);
        titles.resize(200);
        for (int i = 0; i < 200; ++i) {
            char k[8], t[16];
            std::snprintf(k, sizeof k, "R%03d", i + 1);
            std::snprintf(t, sizeof t, "Zeile %d", i + 1);
            keys[size_t(i)] = k;
            titles[size_t(i)] = t;
        }
        for (int i = 0; i < 200; ++i) {
            const int id = i + 1;
            const int state = id % 5 == 0 ? 0 : id % 7 == 0 ? -1 : 1;
            rows.push_back(new ViewSelectionListRow(keys[size_t(i)].c_str(), titles[size_t(i)].c_str(), id, state,
                                                    nullptr, nullptr, -1));
        }
        list.addRows(rows.data(), 200);
    }
    ~BigList()
    {
        for (auto* r : rows)
            delete r;
    }
    std::vector<std::string> keys, titles;
    std::vector<ViewSelectionListRow*> rows;
    ViewSelectionList list;
};

class ListDialog : public UiTest {};

} // namespace

TEST(SelectionLists, TwoHundredRowsSelectShowAndStates)
{
    BigList b;
    ViewSelectionList& l = b.list;
    EXPECT_EQ(l.count, 200);
    EXPECT_EQ(l.capacity, 200);
    EXPECT_EQ(l.longestKey, 4u);
    EXPECT_EQ(l.longestTitle, 9u); // "Zeile 100"
    EXPECT_EQ(l.shownCount(), 160);

    // Select by id: a shown row, a hidden one (current goes past the end).
    EXPECT_EQ(l.selectShownById(77), 1);
    EXPECT_EQ(l.current, 76);
    EXPECT_EQ(l.selectShownById(75), 0);
    EXPECT_EQ(l.current, 200);
    EXPECT_EQ(l.selectShownById(4711), 0);

    // Shown rows and positions: rows 4, 9, ... (ids 5, 10, ...) are hidden.
    struct Case {
        int n, index;
    } cases[] = {{0, 0}, {3, 3}, {4, 5}, {159, 198}, {160, 0}, {500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(l.shownRowIndex(c.n), c.index) << c.n;
    EXPECT_EQ(l.shownPosition(-3), 0);
    EXPECT_EQ(l.shownPosition(0), 0);
    EXPECT_EQ(l.shownPosition(5), 4);
    EXPECT_EQ(l.shownPosition(4), 3); // a hidden row counts as the one before it
    EXPECT_EQ(l.shownPosition(1000), 159);

    // States by id, by list, all, and by a function.
    l.show(5);
    EXPECT_EQ(b.rows[4]->state, 1);
    l.grey(5);
    EXPECT_EQ(b.rows[4]->state, -1);
    const int ids[] = {10, 15, 999};
    l.showList(ids, 3);
    EXPECT_EQ(b.rows[9]->state, 1);
    EXPECT_EQ(b.rows[14]->state, 1);
    l.greyList(ids, 0);
    l.greyList(nullptr, 3);
    EXPECT_EQ(b.rows[9]->state, 1);
    l.greyList(ids, 2);
    EXPECT_EQ(b.rows[14]->state, -1);
    l.showAll();
    EXPECT_EQ(l.shownCount(), 200);
    l.greyAll();
    EXPECT_EQ(l.shownCount(), 200);
    auto evenOnly = [](ViewSelectionListRow* r, void*) { return r->id % 2 == 0 ? 1 : 0; };
    EXPECT_TRUE(l.setStates(evenOnly, nullptr));
    EXPECT_EQ(l.shownCount(), 100);
    EXPECT_FALSE(l.setStates(evenOnly, nullptr)); // nothing changes the second time
    l.setCurrent(-4);
    EXPECT_EQ(l.current, -4);
}

TEST(SelectionLists, RowTextsAndColumnWidths)
{
    ViewSelectionListRow r("AB", "Moment", 1, 1, nullptr, nullptr, -1);
    ViewSelectionListRow untitled(nullptr, "Querkraft", 2, 1, nullptr, nullptr, -1);
    char buf[128];
    struct Case {
        const ViewSelectionListRow* row;
        unsigned flags;
        int kw, tw;
        const char* text;
    } cases[] = {
        {&r, 0x3000, 4, 6, "AB   \x10 Moment"},
        {&r, 0x3000, 4, 3, "AB   \x10 Mom"},
        {&r, 0x1000, 4, 6, "AB"},
        {&r, 0, 1, 6, "A"},
        {&r, 0x2000, 4, 6, "Moment"},
        {&untitled, 0x3000, 2, 9, "   \x10 Querkraft"},
    };
    for (const Case& c : cases) {
        ViewSelectionList::rowText(c.row, c.flags, buf, c.kw, c.tw);
        EXPECT_EQ(std::string(buf), c.text);
    }
    ViewSelectionList::rowText(&r, 0x3000, buf, 4, 6);
    EXPECT_EQ(std::string(buf).size(), 13u);

    ViewSelectionList l("L", 0, 5, 0, 0);
    EXPECT_EQ(l.columnWidth(0x3000), 1 + 0 + 3); // key width is at least 1
    std::string longKey(30, 'K'), longTitle(70, 'T');
    ViewSelectionListRow big(longKey.c_str(), longTitle.c_str(), 3, 1, nullptr, nullptr, -1);
    l.addRow(&big);
    EXPECT_EQ(l.columnWidth(0x3000), 20 + 50 + 3);
    EXPECT_EQ(l.columnWidth(0x1000), 20);
    EXPECT_EQ(l.columnWidth(0x2000), 50);
    EXPECT_EQ(l.columnWidth(0), 20);

    ViewSelectionList other("M", 0, 5, 0, 0);
    ViewSelectionListRow small("K", "T", 4, 1, nullptr, nullptr, -1);
    other.addRow(&small);
    other.addList(l);
    EXPECT_EQ(other.count, 2);
    EXPECT_EQ(other.longestKey, 30u);
    EXPECT_EQ(noneRow.id, -1);
    EXPECT_STREQ(noneRow.keys, "<kein>");
    EXPECT_STREQ(noneRow.title, "<keine Darstellung>");
}

TEST_F(ListDialog, StringListOfASheet)
{
    BigList b;
    Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Liste", 4, 1);
    int position = 0;
    const int list = Add_Stringlist_to_PS(20, 40, 1, 1, 20, 10, 10, &position);
    int selected = -1;
    b.list.current = 4; // hidden: the row after it is chosen
    char* buffer = b.list.fillStringList(list, &selected, 0x3000);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(Stringlist_Count_of_PS(list), 160);
    delete[] buffer;

    ViewSelectionList empty("leer", 0, 5, 0, 0);
    EXPECT_EQ(empty.fillStringList(list, &selected, 0x3000), nullptr);
    EXPECT_EQ(Stringlist_Count_of_PS(list), 0);
    Undefine_Prop_Sheet();
}

TEST_F(ListDialog, PopupListReturnsTheChosenRow)
{
    BigList b;
    // Row 42 (id 42, shown) by its text; then an escape chooses nothing.
    KWXUI_Use_Script_Text("move 100 100\nchoose #1 \"R042   \x10 Zeile 42\"\nmove 100 100\nkey Esc\n");
    EXPECT_TRUE(b.list.popup(0x3001));
    EXPECT_EQ(b.list.current, 41);
    EXPECT_EQ(b.list.rows[size_t(b.list.current)]->id, 42);
    EXPECT_EQ(b.list.popupX, 100);
    EXPECT_FALSE(b.list.popup(0x3001));
    EXPECT_EQ(b.list.current, 41);
    EXPECT_TRUE(Has_Line("sheet: Auswahl"));

    ViewSelectionList none("nichts", 0, 5, 0, 0);
    EXPECT_FALSE(none.popup(0x1));
}

TEST_F(ListDialog, PagedListOfButtonsChoosesARow)
{
    BigList b;
    b.list.current = 30; // the page of rows 25..36 is shown first
    KWXUI_Use_Script_Text("press R033\n");
    EXPECT_TRUE(b.list.popup(0x3000));
    EXPECT_EQ(b.list.current, 32);
    KWXUI_Use_Script_Text("press abbrechen\n");
    EXPECT_FALSE(b.list.popup(0x3000));
    EXPECT_EQ(b.list.current, 32);
}

TEST(InfoRows, RectanglesAreOrderedAndListsGrowByTen)
{
    ViewInfoList list;
    std::vector<ViewInfoRow*> rows;
    for (int i = 0; i < 11; ++i)
        rows.push_back(new ViewInfoRow(&list, 50, 40 + i, 10, 20, 0, 1, 2, 3));
    EXPECT_EQ(list.count, 11);
    EXPECT_EQ(list.capacity, 20);
    EXPECT_EQ(rows[0]->rect.x0, 10);
    EXPECT_EQ(rows[0]->rect.y0, 20);
    EXPECT_EQ(rows[0]->rect.x1, 50);
    EXPECT_FALSE(rows[0]->rect.empty);
    ViewInfoList many;
    many.addMany(rows.data(), 11);
    EXPECT_EQ(many.capacity, 11);
    ViewInfoRow plain(0, 0, 5, 5);
    EXPECT_EQ(plain.fillColour, -10000);
    for (auto* r : rows)
        delete r;
}
