// The state check's findings and the orderings by number.
#include "nachweise/checks/nchwstate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwobj.h"
#include "nachweise/model/nchwsort.h"

namespace {

// Runs the state check on small hand-built models and compares its German messages word for word,
// then tests the sorting of checks and rules by number. Each collecting function appends lines
// with a text and a style to the caller's vector, and this helper strips them down to the texts.
// Checks live in one global list, so every test has to leave it empty for the next: the State
// fixture does so in TearDown, the Ordering tests do it themselves.
std::vector<std::string> Texts(const std::vector<NchwStateLine>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

// The fixture owns the check type instead of reading a catalogue. Checks only point to it, so
// TearDown frees them while the type still exists.
class State : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_NchwEinwirkung_List(2);
        Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
        Add_NchwEinwirkung(2, "Q", nullptr, 2, 0, 0, 0, 0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(3);
        Add_NchwLastfall(1, "G1", nullptr, 0, 0);
        // Load cases 3 and 4 both belong to action 2 by its position 1, and the last argument puts
        // both into alternative group A. Number 2 is left out on purpose of the numbering: numbers
        // and positions differ.
        Add_NchwLastfall(3, "Q1", nullptr, 1, 1);
        Add_NchwLastfall(4, "Q2", nullptr, 1, 1);
        Init_NchwImperfektion_List(1);
        Add_NchwImperfektion(1, "I", nullptr);
        Link_Nchw_Object_Lists();
        typ.id = 50;
        typ.sub_count = 1;
        Nchw_Copy_Cut(typ.sub_text[0], "Querschnitte", 39);
    }
    void TearDown() override { Free_NchwNachweise(); }
    NchwTyp typ{};
};

// A section without findings still adds one status line, but that line does not count in the
// return value, so the sum is 0 while four lines are present.
TEST_F(State, EmptyModelGivesFourStatusLines)
{
    std::vector<NchwStateLine> lines;
    EXPECT_EQ(Collect_State_Nachweise(lines) + Collect_State_Extremierungen(lines) + Collect_State_Lastkollektive(lines) +
                  Collect_State_Nachweisobjekte(lines),
              0);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06",
                                                      "Nachweisobjekte \x06"}));
    EXPECT_EQ(lines[0].style, NCHW_STATE_STATUS);
}

TEST_F(State, ChecksSection)
{
    NchwNachweis* off = New_NchwNachweis();
    // Without the active flag this check yields a single message, and nothing else about it is
    // examined.
    off->number = 1;
    NchwNachweis* bare = New_NchwNachweis();
    bare->number = 2;
    bare->flags = 1;
    bare->typ = &typ;
    // Mode 2 means a selection of single objects. With no list set, the check is reported both for
    // lacking cross-sections and for running with 0 objects.
    bare->sel_mode[0] = 2;
    std::vector<NchwStateLine> lines;
    EXPECT_EQ(Collect_State_Nachweise(lines), 4);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "Der Nachweis 1 ist deaktiviert.",
                                "Dem Nachweis 2 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                                "Dem Nachweis 2 sind keine Querschnitte zugeordnet.",
                                "Der Nachweis 2 wird mit 0 Objekten gef\x81hrt."}));
    EXPECT_EQ(lines[0].style, NCHW_STATE_MESSAGE);
    EXPECT_EQ(lines[1].style, NCHW_STATE_WARNING);
}

TEST_F(State, LoadCollectivesSection)
{
    NchwNachweis* n = New_NchwNachweis();
    n->number = 5;
    n->flags = 1;
    n->typ = &typ;
    // The empty collective gives two findings: its table is empty, and the permanent load case 1
    // is therefore missing.
    NchwLastkollektiv* empty = New_NchwLastkollektiv(n);
    empty->check = n;
    empty->number = 1;
    NchwLastkollektiv* l = New_NchwLastkollektiv(n);
    l->check = n;
    l->number = 2;
    n->n_lkom = 2;
    // Each fault is built from one pair of rows: 3 twice is a repeated load case, 3 with 4 is two
    // members of group A, and -1 twice is more than one imperfection, since imperfections carry
    // negative numbers. Load case 1 is present, so no missing permanent load is reported here.
    const NchwLkomRow rows[6] = {{1, 1, 1, 1, 1}, {3, 1, 1, 1, 1}, {3, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {-1, 1, 1, 1, 1}, {-1, 1, 1, 1, 1}};
    l->rows = static_cast<NchwLkomRow*>(std::malloc(sizeof rows));
    std::copy(rows, rows + 6, l->rows);
    l->row_count = 6;
    std::vector<NchwStateLine> lines;
    Collect_State_Lastkollektive(lines);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "Nachweis 5 - Lastkollektiv 1: Die Tabelle ist leer.",
                                "Nachweis 5 - Lastkollektiv 1:  LF:1 (st\x84ndige Last) ist nicht aufgef\x81hrt.",
                                "Nachweis 5 - Lastkollektiv 2:  LF:3 ist mehrfach aufgef\x81hrt.",
                                "Nachweis 5 - Lastkollektiv 2:  Es sind mehrere Lastf\x84lle der alt. Gruppe A aufgef\x81hrt.",
                                "Nachweis 5 - Lastkollektiv 2:  Es sind mehrere Imperfektionen aufgef\x81hrt."}));
}

TEST_F(State, SelectedObjectsThatDoNotExist)
{
    NchwNachweis* n = New_NchwNachweis();
    n->number = 3;
    n->flags = 1;
    n->typ = &typ;
    n->sel_mode[0] = 2;
    n->objects[0] = static_cast<int*>(std::malloc(2 * sizeof(int)));
    // Element 0 is the length of the list, so one object is selected, number 17.
    n->objects[0][0] = 1;
    n->objects[0][1] = 17;
    std::vector<NchwStateLine> lines;
    EXPECT_EQ(Collect_State_Nachweisobjekte(lines), 1);
    EXPECT_EQ(lines[0].text, "Nachweis 3: Objektnr. 17 (Typ:Querschnitte) existiert nicht.");
    // Every selection against the empty object lists comes out empty.
    n->objects[0] = Reselect_Nchw_Objects(n->objects[0], 0);
    EXPECT_EQ(n->objects[0], nullptr);
}

TEST(Ordering, ExchangeSortByNumber)
{
    // Clears the global list first, so each case starts afresh and the checks stand in the order
    // given.
    auto make = [](std::vector<int> numbers) {
        Free_NchwNachweise();
        for (int k : numbers) New_NchwNachweis()->number = k;
    };
    auto forward = [] {
        std::vector<int> v;
        for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) v.push_back(n->number);
        return v;
    };
    // Walks from the tail along prev and inserts at the front, so the result equals the forward
    // one only if both directions of the links agree after sorting.
    auto backward = [] {
        std::vector<int> v;
        for (NchwNachweis* n = Last_NchwNachweis(); n; n = n->prev) v.insert(v.begin(), n->number);
        return v;
    };
    make({4, 2, 3, 1});
    Sort_Nachweise();
    EXPECT_EQ(forward(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(backward(), forward());
    // The empty list and the list of one check are the edge cases in which nothing can be
    // exchanged.
    make({});
    Sort_Nachweise();
    EXPECT_EQ(First_NchwNachweis(), nullptr);
    make({7});
    Sort_Nachweise();
    EXPECT_EQ(forward(), std::vector<int>{7});
    // Equal numbers: 5 (first), 5 (second), 3 becomes 3, 5 (second), 5 (first).
    make({5, 5, 3});
    // Both checks carry number 5, so only the address tells them apart. Finding this one at the
    // tail shows that the sort relinks the checks themselves and does not keep the order of equal
    // numbers.
    NchwNachweis* first5 = First_NchwNachweis();
    Sort_Nachweise();
    EXPECT_EQ(forward(), (std::vector<int>{3, 5, 5}));
    EXPECT_EQ(Last_NchwNachweis(), first5);
    Free_NchwNachweise();
}

TEST(Ordering, RulesOfACheck)
{
    NchwNachweis* n = New_NchwNachweis();
    for (int k : {3, 1, 2}) {
        NchwExtremierung* e = Append_NchwExtremierung(n);
        e->number = k;
        // The test keeps the count in step with each appended rule itself.
        ++n->n_extr;
    }
    Sort_Nchw_Extremierungen(n);
    std::vector<int> v;
    for (NchwExtremierung* e = n->extr_head; e; e = e->next) v.push_back(e->number);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    // The check holds its own head and tail pointers, so they must follow the sort: rule 3 was
    // appended first and now has to be the tail.
    EXPECT_EQ(n->extr_tail->number, 3);
    EXPECT_EQ(n->extr_head->prev, nullptr);
    Free_NchwNachweise();
}

}  // namespace
