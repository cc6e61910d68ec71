// The engine's model: the coordinate grid and splitting at x, the placement
// and division of load and spring items, the load-case table with its limit,
// refused definitions and the clean-up through the element's slots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "test_element.h"

namespace {

using testelem::Load;
using testelem::Section;
using testelem::Support;

// Captures standard output and the message list of the definitions in a
// fresh temporary work directory.
struct DefinitionOutput {
    // The prefix is this directory plus "/T", so the message list called NMSG.JOX ends up as
    // TNMSG.JOX in it.
    std::string dir;
    // Kept as a copy of its own, so that the destructor can restore the prefix after it has been
    // changed.
    std::string saved_prefix;
    DefinitionOutput()
    {
        char tmpl[] = "/tmp/brelcalc_model_XXXXXX";
        dir = mkdtemp(tmpl);
        saved_prefix = Get_Workfile_Prefix();
        Set_Workfile_Prefix((dir + "/T").c_str());
        // Drops rows left by earlier tests, so that the list holds only what the current
        // definitions report.
        Reset_Message_List();
        testing::internal::CaptureStdout();
    }
    // Ends the capture as well as returning the text, so it can be called once per object.
    std::string stdout_text() { return testing::internal::GetCapturedStdout(); }
    std::string message_list()
    {
        // The list is closed before it is read, so that rows still buffered are in the file.
        Close_Message_List();
        std::ifstream in(dir + "/TNMSG.JOX", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    ~DefinitionOutput()
    {
        // The order matters: the list is let go while the temporary prefix is still set, then the
        // prefix is restored, and the directory goes last.
        Reset_Message_List();
        Set_Workfile_Prefix(saved_prefix.c_str());
        std::string cmd = "rm -rf '" + dir + "'";
        (void)std::system(cmd.c_str());
    }
};

// The end node, kind -1, is not counted: an uncut beam gives 1, and a beam cut once gives 2.
// Without a model the result is 0.
int count_sections()
{
    int n = 0;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next) ++n;
    return n;
}

// Follows next to the last record, which is the node at the beam's end and no section with a
// length. Null when there is no model.
ClcBrel_Section* end_node()
{
    ClcBrel_Section* s = ClcBrel_First_Section();
    while (s && s->next) s = s->next;
    return s;
}

TEST(EngineGrid, FindingSectionsOnATenMetreBeam)
{
    ClcBrel_Section* first = testelem::init(10.0);
    // The grid unit is the reference length times 0.00001, here 10 * 0.00001 = 0.0001.
    EXPECT_DOUBLE_EQ(ClcBrel_Length_Tolerance(), 0.0001);

    // Within one grid unit of 0: the first section, no split.
    EXPECT_EQ(ClcBrel_Find_Section(0.000099), first);
    EXPECT_EQ(count_sections(), 1);

    // A split leaves the existing record in place as the left part and returns a new one for the
    // right part. Pointers to the left section therefore stay usable, but its end has moved.
    ClcBrel_Section* mid = ClcBrel_Find_Section(5.0);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(count_sections(), 2);
    EXPECT_DOUBLE_EQ(first->data.xe, 5.0);
    // The relative positions refer to the whole beam: 5 / 10 = 0.5.
    EXPECT_DOUBLE_EQ(first->data.rel_end, 0.5);
    EXPECT_DOUBLE_EQ(mid->data.xa, 5.0);
    EXPECT_DOUBLE_EQ(mid->data.xe, 10.0);
    EXPECT_DOUBLE_EQ(mid->data.rel_start, 0.5);
    EXPECT_EQ(mid->data.kind, 1);

    // 0.000001 away from the node is well within the grid unit of 0.0001, so the node is reused
    // and no sliver of a section arises.
    EXPECT_EQ(ClcBrel_Find_Section(5.000001), mid);
    EXPECT_EQ(count_sections(), 2);
    // The beam's end is a node already; asking for it returns the end node and cuts nothing.
    EXPECT_EQ(ClcBrel_Find_Section(10.0), end_node());
    // 0.01 is a hundred grid units outside, so both ends refuse it. The value 1e300 must be
    // refused as well, and the count afterwards shows that no refused x left a cut.
    EXPECT_EQ(ClcBrel_Find_Section(10.01), nullptr);
    EXPECT_EQ(ClcBrel_Find_Section(-0.01), nullptr);
    EXPECT_EQ(ClcBrel_Find_Section(1e300), nullptr);
    EXPECT_EQ(count_sections(), 2);

    // The nearest section never splits.
    EXPECT_EQ(ClcBrel_Nearest_Section(2.0), first);
    EXPECT_EQ(ClcBrel_Nearest_Section(3.0), mid);
    EXPECT_EQ(ClcBrel_Nearest_Section(20.0), end_node());
    EXPECT_EQ(count_sections(), 2);
    ClcBrel_Free_Results();
}

TEST(EngineGrid, ShortReferenceLengthIsRaisedToOneMillimetre)
{
    testelem::init(0.0002);
    EXPECT_DOUBLE_EQ(ClcBrel_First_Section()->data.xe, 0.001);
    // The grid follows the raised length of 0.001, not the 0.0002 asked for.
    EXPECT_DOUBLE_EQ(ClcBrel_Length_Tolerance(), 0.001 * 0.00001);
    ClcBrel_Free_Results();
}

// Records the order of slot-3 calls with the relative range of each item.
std::vector<std::pair<double, double>> g_defined;
// The callback gets no user pointer, hence the global list. It stores the numbers and not the
// item, because a later cut changes the range in the item itself.
void record_load(ClcBrel_LoadItem* item)
{
    g_defined.push_back({item->rel_start, item->rel_end});
}

// The pointers lead into the section's own list. Fetch them again after a cut, which may shorten,
// add or move items.
std::vector<ClcBrel_LoadItem*> items_of(ClcBrel_Section* s)
{
    std::vector<ClcBrel_LoadItem*> v;
    for (ClcBrel_LoadEntry* e = s->loads; e; e = e->next) v.push_back(&e->item);
    return v;
}

TEST(EngineLoads, LineLoadItemsAreSplitAtCuts)
{
    static const int kDofs[] = {2, 4};
    ClcBrel_DofDescription desc{2, 0, kDofs, 10.0};
    ClcBrel_Callbacks cb = testelem::callbacks();
    // Only this slot differs from the test element's table, which is why the engine is initialised
    // here directly and not through testelem::init.
    cb.load_defined = record_load;
    ClcBrel_Init(&desc, &cb);
    // This cut exists before the load does, so the load from 2 to 7 has to be divided while it is
    // being defined.
    ClcBrel_Find_Section(5.0);
    Load q{1, 1.0};
    int lc = 0;
    g_defined.clear();
    ASSERT_EQ(ClcBrel_Define_Line_Load(&lc, 2.0, 7.0, &q), 1);
    // Sections now [0,2] [2,5] [5,7] [7,10].
    ASSERT_EQ(count_sections(), 4);
    ClcBrel_Section* s2 = ClcBrel_Find_Section(2.0);
    ClcBrel_Section* s5 = ClcBrel_Find_Section(5.0);
    ASSERT_EQ(items_of(s2).size(), 1u);
    ASSERT_EQ(items_of(s5).size(), 1u);
    // Item ranges are relative to the load's own length of 5 m, not to the section or the beam:
    // the cut at 5 is (5 - 2) / 5 = 0.6.
    EXPECT_NEAR(items_of(s2)[0]->rel_start, 0.0, 1e-12);
    EXPECT_NEAR(items_of(s2)[0]->rel_end, 0.6, 1e-12);
    EXPECT_NEAR(items_of(s5)[0]->rel_start, 0.6, 1e-12);
    EXPECT_NEAR(items_of(s5)[0]->rel_end, 1.0, 1e-12);
    EXPECT_EQ(items_of(ClcBrel_First_Section()).size(), 0u);

    // Cleared so that only the calls caused by the next cut are recorded.
    g_defined.clear();
    ClcBrel_Section* s35 = ClcBrel_Find_Section(3.5);
    ASSERT_EQ(items_of(s2).size(), 1u);
    ASSERT_EQ(items_of(s35).size(), 1u);
    // The cut at 3.5 lies at (3.5 - 2) / 5 = 0.3, so the piece 0 to 0.6 becomes 0 to 0.3 and 0.3
    // to 0.6.
    EXPECT_NEAR(items_of(s2)[0]->rel_end, 0.3, 1e-12);
    EXPECT_NEAR(items_of(s35)[0]->rel_start, 0.3, 1e-12);
    EXPECT_NEAR(items_of(s35)[0]->rel_end, 0.6, 1e-12);
    // The new item must point to the section that now holds it, not to the one it was cut from.
    EXPECT_EQ(items_of(s35)[0]->section, &s35->data);
    // The new piece is announced first, then the shortened item.
    ASSERT_EQ(g_defined.size(), 2u);
    EXPECT_NEAR(g_defined[0].first, 0.3, 1e-12);
    EXPECT_NEAR(g_defined[1].second, 0.3, 1e-12);
    ClcBrel_Free_Results();
}

TEST(EngineLoads, PointLoadsAtTheBeamEndsChangeSide)
{
    testelem::init(10.0);
    Load p{2, 1.0};
    int lc_load = 0, lc_item = 0;
    ClcBrel_Section* first = ClcBrel_First_Section();
    // Side 1 is the start of a section and side 2 the end of one. No section ends at x = 0, so the
    // load moves to the start of the first section and its side becomes 1.
    ASSERT_EQ(ClcBrel_Define_Point_Load(&lc_load, 0.0, 2, &p), 1);
    ASSERT_EQ(items_of(first).size(), 1u);
    EXPECT_EQ(items_of(first)[0]->side, 1);
    EXPECT_EQ(items_of(first)[0]->kind, 2);
    // A point item with side 2 at x = 0 is dropped silently, its load case
    // not registered.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ClcBrel_Define_Point_Item(&lc_item, 0.0, 2, &p), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // An index of -1 means that the address is not in the load-case table; a dropped item must not
    // take up a place there.
    EXPECT_EQ(ClcBrel_Loadcase_Index(&lc_item), -1);
    EXPECT_EQ(items_of(first).size(), 1u);
    // At the end: a point load with side 1 goes to the last section's end.
    ASSERT_EQ(ClcBrel_Define_Point_Load(&lc_load, 10.0, 1, &p), 1);
    // The beam has not been cut, so its first section is also its last and holds both loads.
    ASSERT_EQ(items_of(first).size(), 2u);
    EXPECT_EQ(items_of(first)[1]->side, 2);
    // Both loads used the same address, so they share one entry with index 0.
    EXPECT_EQ(ClcBrel_Loadcase_Index(&lc_load), 0);
    ClcBrel_Free_Results();
}

TEST(EngineLoads, OutOfRangeDefinitionsAreDroppedAndReported)
{
    // Each case names the refused range and the two reports it must cause: an English line on
    // standard output and a German row in the list.
    struct Case {
        const char* what;
        double xa, xe;
        const char* text;
        const char* row;  // the German row of the message list
    };
    const Case cases[] = {
        {"load starts beyond", -1.0, 2.0, "ClcBrel_DefineLoad: xa out of Range\n",
         "Der Anfang einer Last liegt nicht auf dem Tr\x84ger; die Last wird nicht berechnet\n"},
        {"load ends beyond", 2.0, 10.5, "ClcBrel_DefineLoad: xe out of Range\n",
         "Das Ende einer Last liegt nicht auf dem Tr\x84ger oder vor ihrem Anfang; die Last wird nicht berechnet\n"},
        {"load reversed", 7.0, 2.0, "ClcBrel_DefineLoad: xe out of Range\n",
         "Das Ende einer Last liegt nicht auf dem Tr\x84ger oder vor ihrem Anfang; die Last wird nicht berechnet\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created before the model, and anew for each case, so that capture and list cover this
        // definition alone.
        DefinitionOutput out;
        testelem::init(10.0);
        Load q{1, 1.0};
        int lc = 0;
        EXPECT_EQ(ClcBrel_Define_Line_Load(&lc, c.xa, c.xe, &q), 0);
        EXPECT_EQ(out.stdout_text(), c.text);
        std::string row = std::string(" Warnung: ") + c.row;
        // Searched for and not compared as a whole, because the list may hold more than this row.
        EXPECT_NE(out.message_list().find(row), std::string::npos);
        EXPECT_EQ(ClcBrel_Loadcase_Index(&lc), -1);
        // Looks at every record including the end node: a refused load must not leave a part
        // behind.
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next)
            EXPECT_EQ(s->loads, nullptr);
        ClcBrel_Free_Results();
    }
    {
        DefinitionOutput out;
        testelem::init(10.0);
        Section sec;
        // A section of no length is refused just like one that ends beyond the beam, and with the
        // same line.
        EXPECT_EQ(ClcBrel_DefineSection_Ex(2.0, 2.0, &sec), 0);
        EXPECT_EQ(ClcBrel_DefineSection_Ex(2.0, 12.0, &sec), 0);
        EXPECT_EQ(out.stdout_text(), "ClcBrel_DefineSection_Ex: xa and|or xe out of Range\n"
                                     "ClcBrel_DefineSection_Ex: xa and|or xe out of Range\n");
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next)
            EXPECT_EQ(s->data.client, nullptr);
        ClcBrel_Free_Results();
    }
    {
        DefinitionOutput out;
        testelem::init(10.0);
        Support pin;
        testelem::Spring sp;
        EXPECT_EQ(ClcBrel_DefineBoundCond(10.5, &pin), 0);
        EXPECT_EQ(ClcBrel_DefineSpringCond(-1.0, 1), 0);
        EXPECT_EQ(ClcBrel_Define_Point_Spring(11.0, 1, &sp), 0);
        EXPECT_EQ(ClcBrel_DefineStuev(&pin, 12.0, &sp), 0);
        // A null condition returns 0 like a refusal but adds no line to the output checked below.
        EXPECT_EQ(ClcBrel_DefineBoundCond(10.0, nullptr), 0);  // nothing to define: silent
        // Four refused calls leave six lines. Two of them name ClcBrel_DefineLoad although no load
        // is defined here, and their order is part of the expectation.
        EXPECT_EQ(out.stdout_text(), "ClcBrel_DefineBoundCond: x out of Range\n"
                                     "ClcBrel_DefineSpringCond: x out of Range\n"
                                     "ClcBrel_DefineSpring: xa out of Range\n"
                                     "ClcBrel_DefineLoad: xa out of Range\n"
                                     "ClcBrel_DefineLoad: xa out of Range\n"
                                     "ClcBrel_DefineStuev: x out of Range\n");
        std::string list = out.message_list();
        EXPECT_NE(list.find(" Warnung: Ein Lager liegt nicht auf dem Tr\x84ger; es wird nicht berechnet\n"),
                  std::string::npos);
        EXPECT_NE(list.find(" Warnung: Eine Zwangsverformung liegt nicht auf dem Tr\x84ger; sie wird nicht berechnet\n"),
                  std::string::npos);
        // no English row reaches the user
        EXPECT_EQ(list.find("out of Range"), std::string::npos);
        // A refusal must happen before anything is stored: no condition, spring or imposed
        // deformation may remain, and the count below shows that no cut was made either.
        for (ClcBrel_Section* s = ClcBrel_First_Section(); s; s = s->next) {
            EXPECT_EQ(s->data.bound_cond, nullptr);
            EXPECT_EQ(s->springs, nullptr);
            EXPECT_EQ(s->stuev, nullptr);
        }
        EXPECT_EQ(count_sections(), 1);
        ClcBrel_Free_Results();
    }
    {
        // Too short to be a line load: ignored without a message.
        DefinitionOutput out;
        testelem::init(10.0);
        Load q{1, 1.0};
        int lc = 0;
        // 0.0002 is two grid units on this beam, so the ends are distinct nodes and the load is
        // still too short.
        EXPECT_EQ(ClcBrel_Define_Line_Load(&lc, 1.0, 1.0002, &q), 0);
        EXPECT_EQ(out.stdout_text(), "");
        ClcBrel_Free_Results();
    }
}

TEST(EngineLoads, FiveHundredFirstLoadCaseIsRefused)
{
    DefinitionOutput out;
    testelem::init(10.0);
    Load p{2, 1.0};
    // Load cases are told apart by address, so 501 array elements are 501 different cases.
    static int lcs[501];
    for (int i = 0; i < 500; ++i) ASSERT_EQ(ClcBrel_Define_Point_Load(&lcs[i], 1.0, 1, &p), 1);
    // The table takes 500 entries. The next unknown address is refused, for loads and for imposed
    // deformations alike.
    EXPECT_EQ(ClcBrel_Define_Point_Load(&lcs[500], 1.0, 1, &p), 0);
    EXPECT_EQ(ClcBrel_DefineStuev(&lcs[500], 2.0, &p), 0);
    EXPECT_EQ(ClcBrel_Define_Point_Load(&lcs[3], 3.0, 1, &p), 1);  // a known case still works
    int count = 0;
    void* const* table = nullptr;
    ClcBrel_Get_Loadcase_Table(&count, &table);
    EXPECT_EQ(count, 500);
    // Entries stand in the order of first use, so the last one is the address with index 499.
    EXPECT_EQ(table[499], &lcs[499]);
    EXPECT_EQ(ClcBrel_Loadcase_Index(&lcs[500]), -1);
    EXPECT_EQ(ClcBrel_Loadcase_Index(&lcs[3]), 3);
    // A special case is not looked up in the table: its index is its own number, even when the
    // table is full.
    EXPECT_EQ(ClcBrel_Loadcase_Index(ClcBrel_Get_Special_Case(501)), 501);
    std::string text = out.stdout_text();
    // rfind with position 0 tests whether the text starts with this string. The same word carries
    // byte E4 on standard output and byte 84 in the message list.
    EXPECT_EQ(text.rfind("maximale Anzahl von Lastf\xE4llen erreicht\nClcBrel_DefineLoad: ilf < 0\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("ClcBrel_DefineStuev: ilf < 0\n"), std::string::npos);
    std::string list = out.message_list();
    EXPECT_NE(list.find(" Warnung: maximale Anzahl von Lastf\x84llen erreicht\n"), std::string::npos);
    EXPECT_NE(list.find(" Warnung: ClcBrel_DefineLoad: ilf < 0\n"), std::string::npos);
    ClcBrel_Free_Results();
}

TEST(EngineLoads, SpecialCaseLoadsUseTheNearestNodeAndCanBeRemoved)
{
    testelem::init(10.0);
    ClcBrel_Find_Section(5.0);
    Load p{2, 1.0};
    void* special = ClcBrel_Get_Special_Case(502);
    // The nodes are 0, 5 and 10, so the load meant for 4.0 lands on the node at 5.
    ASSERT_EQ(ClcBrel_Define_Point_Load(special, 4.0, 1, &p), 1);
    EXPECT_EQ(count_sections(), 2);  // no split for a special case
    ClcBrel_Section* mid = ClcBrel_Find_Section(5.0);
    ASSERT_EQ(items_of(mid).size(), 1u);
    EXPECT_EQ(items_of(mid)[0]->index, 502);
    // Preset to -1 so that the expected 0 must have been written by the call; the table pointer
    // may be null when only the count is wanted.
    int count = -1;
    ClcBrel_Get_Loadcase_Table(&count, nullptr);
    EXPECT_EQ(count, 0);
    // Compared as a difference, so frees counted before this point do not matter.
    int freed = testelem::counters().load_free;
    ClcBrel_Remove_Case_Loads(special);
    EXPECT_EQ(items_of(mid).size(), 0u);
    EXPECT_EQ(testelem::counters().load_free, freed + 1);
    ClcBrel_Free_Results();
}

TEST(EngineModel, FreeingCallsTheElementForEveryRecord)
{
    testelem::init(10.0);
    Section sec;
    ClcBrel_DefineSection_Ex(0.0, 10.0, &sec);
    Load q{1, 1.0};
    int lc = 0;
    ClcBrel_Define_Line_Load(&lc, 1.0, 9.0, &q);  // [0,1] [1,9] [9,10], end node; one item
    ClcBrel_Free_Sections();
    // Three sections and the end node: the element's slot is called for the end node too.
    EXPECT_EQ(testelem::counters().section_free, 4);
    EXPECT_EQ(testelem::counters().load_free, 1);
    EXPECT_EQ(ClcBrel_First_Section(), nullptr);
    // With the model gone a lookup returns null and does not build a new one.
    EXPECT_EQ(ClcBrel_Find_Section(1.0), nullptr);
}

// The walk goes on as long as the visitor returns non-zero; user points to the caller's counter.
int count_springs(ClcBrel_SpringItem*, void* user)
{
    ++*static_cast<int*>(user);
    return 1;
}

// Returns 0 to end the walk after the first item.
int stop_at_first(ClcBrel_SpringItem*, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}

TEST(EngineSprings, PointSpringsMarkTheirNodeAndHingesPlaceByKind)
{
    testelem::init(10.0);
    testelem::Spring sp{5.0, 0.0};
    // A point spring at the end side of x = 4: the section ending at 4 holds
    // it (kind 3) and the node at 4 carries the marker.
    ASSERT_EQ(ClcBrel_Define_Point_Spring(4.0, 2, &sp), 1);
    ClcBrel_Section* first = ClcBrel_First_Section();
    ClcBrel_Section* at4 = ClcBrel_Find_Section(4.0);
    ASSERT_NE(first->springs, nullptr);
    EXPECT_EQ(first->springs->kind, 3);
    EXPECT_TRUE(ClcBrel_Is_Spring_Marker(at4->data.bound_cond));
    // Splitting the section moves the kind-3 item to the new piece.
    ClcBrel_Section* at2 = ClcBrel_Find_Section(2.0);
    // The spring acts at x = 4, so it has to follow the piece that ends there, [2, 4], and its
    // section pointer has to change with it.
    EXPECT_EQ(first->springs, nullptr);
    ASSERT_NE(at2->springs, nullptr);
    EXPECT_EQ(at2->springs->section, &at2->data);
    // A real boundary condition replaces the marker.
    Support pin;
    ClcBrel_DefineBoundCond(4.0, &pin);
    EXPECT_EQ(at4->data.bound_cond, &pin);

    struct Case {
        int side, type, kind;
    };
    // The type alone decides the kind, 1 giving 5 and 2 giving 4. The side varies here to show
    // that it has no influence.
    const Case hinges[] = {{2, 1, 5}, {2, 2, 4}, {1, 2, 4}, {1, 1, 5}};
    for (const Case& c : hinges) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " type " << c.type);
        ClcBrel_Define_Hinge_Spring(7.0, c.side, c.type, &sp);
    }
    ClcBrel_Section* at7 = ClcBrel_Find_Section(7.0);
    std::vector<int> before, after;
    // at7->prev is the section that ends at 7, [4, 7]. Kind 5 is kept there and kind 4 on the
    // section starting at 7, so two of the four hinges land on each.
    for (ClcBrel_SpringItem* it = at7->prev->springs; it; it = it->next) before.push_back(it->kind);
    for (ClcBrel_SpringItem* it = at7->springs; it; it = it->next) after.push_back(it->kind);
    EXPECT_EQ(before, (std::vector<int>{5, 5}));  // kind 5 sits on the section ending at 7
    EXPECT_EQ(after, (std::vector<int>{4, 4}));

    int n = 0;
    EXPECT_EQ(ClcBrel_Walk_Springs(&at7->data, count_springs, &n), 1);
    EXPECT_EQ(n, 2);
    n = 0;
    // A walk ended by its visitor still returns 1; the counter shows that it stopped. Only a
    // missing section gives 0.
    EXPECT_EQ(ClcBrel_Walk_Springs(&at7->data, stop_at_first, &n), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ClcBrel_Walk_Springs(nullptr, count_springs, &n), 0);
    ClcBrel_SectionData *prev = nullptr, *next = nullptr;
    EXPECT_EQ(ClcBrel_Neighbour_Sections(&first->data, &prev, &next), 1);
    // There is nothing before the first section, so prev is null.
    EXPECT_EQ(prev, nullptr);
    EXPECT_EQ(next, &at2->data);
    ClcBrel_Free_Results();
}

// A spring at the end of a section keeps marking its own node when the
// section is cut before it: no support place appears at the cut.
TEST(EngineSprings, SplitsKeepTheMarkerAtTheSpringsNode)
{
    testelem::init(10.0);
    testelem::Spring sp{5.0, 0.0};
    ClcBrel_Find_Section(4.0);
    ASSERT_EQ(ClcBrel_Define_Point_Spring(4.0, 2, &sp), 1);  // kind 3 on [0, 4]
    // Side 2 at x = 10 is the beam's end, so the marker belongs on the end node.
    ASSERT_EQ(ClcBrel_Define_Hinge_Spring(10.0, 2, 1, &sp), 1);  // kind 5 on [4, 10]
    // Both cuts lie ahead of the springs, so each spring moves to the right-hand piece while its
    // marker stays where it was.
    ClcBrel_Section* at2 = ClcBrel_Find_Section(2.0);
    ClcBrel_Section* at7 = ClcBrel_Find_Section(7.0);
    ASSERT_NE(at2->springs, nullptr);
    EXPECT_EQ(at2->springs->kind, 3);
    EXPECT_EQ(at2->data.bound_cond, nullptr);
    EXPECT_EQ(at7->data.bound_cond, nullptr);
    EXPECT_TRUE(ClcBrel_Is_Spring_Marker(ClcBrel_Find_Section(4.0)->data.bound_cond));
    EXPECT_TRUE(ClcBrel_Is_Spring_Marker(end_node()->data.bound_cond));
    // The equations are set up before the support results, which are then read back as a list of
    // places.
    ASSERT_EQ(ClcBrel_Alloc_Equations(1), 1);
    ClcBrel_Alloc_Support_Results();
    const double* pos;
    int places;
    ClcBrel_Get_SupportResults(&pos, nullptr, &places, nullptr, nullptr);
    // A marker copied to the cuts would give four places, at 2, 4, 7 and 10.
    ASSERT_EQ(places, 2);
    EXPECT_EQ(pos[0], 4.0);
    EXPECT_EQ(pos[1], 10.0);
    ClcBrel_Free_Results();
}

TEST(EngineSprings, LineSpringsAreDividedLikeLineLoads)
{
    testelem::init(10.0);
    testelem::Spring sp{1.0, 0.0};
    ASSERT_EQ(ClcBrel_Define_Line_Spring(2.0, 6.0, &sp), 1);
    ClcBrel_Section* s2 = ClcBrel_Find_Section(2.0);
    // The spring is 4 m long and starts at 2, so the cut at 3 lies at (3 - 2) / 4 = 0.25 of it.
    // The second piece runs on to 1.0.
    ClcBrel_Section* s3 = ClcBrel_Find_Section(3.0);
    ASSERT_NE(s2->springs, nullptr);
    ASSERT_NE(s3->springs, nullptr);
    EXPECT_NEAR(s2->springs->rel_end, 0.25, 1e-12);
    EXPECT_NEAR(s3->springs->rel_start, 0.25, 1e-12);
    EXPECT_NEAR(s3->springs->rel_end, 1.0, 1e-12);
    ClcBrel_Free_Results();
}

}  // namespace
