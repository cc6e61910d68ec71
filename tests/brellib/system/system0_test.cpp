// The section list: numbering and lookups, absolute positions, walks,
// cutting spans, joining spans when a support goes, and view copies.
#include <gtest/gtest.h>

#include <vector>

#include "brelcalc/beambond.h"
#include "brelcalc/fake_section.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/system0.h"

namespace {

// The hooks are plain functions without a user argument, so what they see has to go through this
// one shared object. SetUp replaces it with a fresh value, so no test inherits titles or indices
// from the one before.
struct Recorder {
    std::vector<int> inserted, removed;
    std::vector<std::string> titles;
    int support_answer = 1;
} g_rec;

// Takes the place of the support dialog. The restraint of -1.0 marks the node, so a test can later
// tell which supports carry what the dialog entered.
int record_support(BeamSection *node, const char *title) {
    g_rec.titles.push_back(title);
    node->data->support.restraint[2] = -1.0;   // the dialog sets a rigid z support
    return g_rec.support_answer;
}
void record_inserted(int i) { g_rec.inserted.push_back(i); }
void record_removed(int i) { g_rec.removed.push_back(i); }

class SectionList : public ::testing::Test {
protected:
    void SetUp() override {
        g_rec = Recorder{};
        SectionList_Hooks hooks{};
        hooks.edit_support = record_support;
        hooks.section_inserted = record_inserted;
        hooks.section_removed = record_removed;
        Set_SectionList_Hooks(&hooks);
    }
    void TearDown() override {
        // The sections go first, while the fake section code is still in place. The live count is
        // read last and catches a section record that was not released.
        Free_All_Sections();
        Set_SectionList_Hooks(nullptr);
        EXPECT_EQ(fake_section::live, 0);
    }
    // Spans of the given lengths plus the end node.
    void build(std::initializer_list<double> lengths) {
        // A null predecessor starts the list, and each later node is hung behind the previous one.
        // Lengths are set only after insertion, so positions are not valid until the final
        // renumbering. Three lengths give four nodes.
        BeamSection *after = nullptr;
        for (double l : lengths) {
            after = Insert_Section_After(after);
            after->length = l;
        }
        Insert_Section_After(after);
        Renumber_Sections();
    }
    // Numbers count from 1 although indices count from 0, and x is the sum of the lengths before
    // the node. Spans of 2, 3 and 5 m must stand at 0, 2 and 5, with the end node at 10.
    void expect_consistent() {
        double x = 0.0;
        int number = 1;
        for (BeamSection *n = Get_First_Section(); n; n = n->next) {
            EXPECT_EQ(n->number, number++);
            EXPECT_DOUBLE_EQ(n->x, x);
            x += n->length;
        }
        EXPECT_EQ(Count_Sections(), Get_Section_Count());
    }
    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // the nodes made in the test.
    FakeSectionScope scope;
};

}  // namespace

TEST_F(SectionList, EmptyListHasNoLengthAndEveryPositionIsZero) {
    Renumber_Sections();
    EXPECT_DOUBLE_EQ(Get_Beam_Length(), 0.0);
    EXPECT_DOUBLE_EQ(Get_Beam_Scale(), 0.0);
    EXPECT_DOUBLE_EQ(Get_Pixels_Per_Metre(), 0.0);
    for (int i : {-1, 0, 3}) EXPECT_DOUBLE_EQ(Section_Abs_X(i, 2.5), 0.0);
}

TEST_F(SectionList, NumbersPositionsAndLookups) {
    build({2.0, 3.0, 5.0});
    // The scale needs both the drawing width and the beam length: 1000 pixels over 10 m give 100
    // pixels per metre.
    Set_Section_Drawing_Width(1000);
    EXPECT_EQ(Get_Section_Count(), 4);
    EXPECT_DOUBLE_EQ(Get_Beam_Length(), 10.0);
    EXPECT_DOUBLE_EQ(Get_Pixels_Per_Metre(), 100.0);
    expect_consistent();
    EXPECT_EQ(Get_Section_By_Index(0), Get_First_Section());
    EXPECT_EQ(Get_Section_By_Index(4), nullptr);
    EXPECT_EQ(Get_Section_By_Index(-1), nullptr);
    EXPECT_EQ(Index_Of_Section(Get_Last_Section()), 3);
    EXPECT_EQ(Index_Of_Section(nullptr), -1);
    EXPECT_EQ(Support_Letter(Get_Section_By_Index(2)), 'C');
    // The result is held within the beam. Index 1 with offset 1 gives 2 + 1 = 3, offset -1 at the
    // start gives 0 rather than -1, and 5 + 6 = 11 is cut to 10. An index past the list answers
    // with the beam length.
    struct Case { int index; double offset; double x; } cases[] = {
        {1, 1.0, 3.0}, {0, -1.0, 0.0}, {2, 6.0, 10.0}, {9, 0.0, 10.0}, {3, 0.0, 10.0}};
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Section_Abs_X(c.index, c.offset), c.x);
    // Every new node has a section record with a type-3 support owned by it.
    BeamSection *n = Get_Section_By_Index(1);
    EXPECT_EQ(n->data->owner, n);
    EXPECT_EQ(n->data->support.type, 3);
    EXPECT_NE(n->data->cross_section, nullptr);
}

TEST_F(SectionList, WalksStopOnZeroAndCanSkipTheEndNode) {
    build({1.0, 1.0});
    std::vector<int> seen;
    // The lambda captures nothing, so it can be passed as a plain callback; the vector travels
    // through the user pointer. Returning 1 keeps the walk going.
    auto collect = [](BeamSection *, int i, void *u) {
        static_cast<std::vector<int> *>(u)->push_back(i);
        return 1;
    };
    Walk_Sections(collect, &seen, 1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    seen.clear();
    Walk_Sections(collect, &seen, 0);
    EXPECT_EQ(seen.size(), 3u);
    int calls = 0;
    Walk_Sections([](BeamSection *, int, void *u) { ++*static_cast<int *>(u); return 0; }, &calls, 0);
    EXPECT_EQ(calls, 1);
    Free_All_Sections();
    Insert_Section_After(nullptr);
    seen.clear();
    Walk_Sections(collect, &seen, 1);   // a list of one node has no span
    EXPECT_TRUE(seen.empty());
}

TEST_F(SectionList, SubdividingSixMetresAtTwoAndFourGivesThreeSpans) {
    build({6.0, 1.0});
    BeamSection *span = Get_First_Section();
    SpringEnd e{};
    // The position is a fraction of the span length, not metres: 0.5 of 6 m is 3 m.
    e.position = 0.5;   // 3 m: lands in the middle span at 0.5
    span->data->springs = SpringSet_Create(span->data, 3);
    Add_Point_Spring(span->data, 3, &e, nullptr);
    const double cuts[] = {2.0, 4.0, 6.0, 9.0};   // the last two lie outside and are ignored
    Subdivide_Section(span, 6.0, cuts, 4);
    Renumber_Sections();
    expect_consistent();
    ASSERT_EQ(Get_Section_Count(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Get_Section_By_Index(i)->length, 2.0);
    // The dialog opens once, for the node at 4 m; the node at 2 m gets its support.
    ASSERT_EQ(g_rec.titles.size(), 1u);
    // The letter belongs to index 2, the place the node at 4 m has once both cuts are made.
    EXPECT_EQ(g_rec.titles[0], "Auflager C");
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(1)->data->support.restraint[2], -1.0);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(2)->data->support.restraint[2], -1.0);
    // Both insertions report index 1. This fits cutting from the far end: the node at 4 m comes in
    // at index 1, then the node at 2 m takes that index and moves it on to 2.
    EXPECT_EQ(g_rec.inserted, (std::vector<int>{1, 1}));
    // The spring stays at 3 m from the start of the beam.
    EXPECT_EQ(Count_Point_Springs(Get_Section_By_Index(0)->data), 0);
    ASSERT_EQ(Count_Point_Springs(Get_Section_By_Index(1)->data), 1);
    // In the new span from 2 to 4 m the spring lies 1 m from the start, again 0.5. The fraction
    // equals the old one by chance, so the counts above are what show that it changed spans.
    EXPECT_NEAR(Get_Point_Spring(Get_Section_By_Index(1)->data, 0)->end.position, 0.5, 1e-12);
}

TEST_F(SectionList, DeletingASupportJoinsInteriorSpansAndResetsTheEnds) {
    build({2.0, 3.0});
    BeamSection *middle = Get_Section_By_Index(1);
    BeamSection *first = Get_First_Section();
    Delete_Section_Support(middle);
    EXPECT_EQ(Get_Section_Count(), 2);
    EXPECT_DOUBLE_EQ(Get_First_Section()->length, 5.0);
    EXPECT_EQ(Get_First_Section(), first);
    EXPECT_EQ(g_rec.removed, (std::vector<int>{1}));
    // There is no renumbering call before this check, so deleting the support must itself leave
    // numbers and positions up to date.
    expect_consistent();
    // A type other than 3 is set first, otherwise the reset could not be seen. The end supports
    // bound the beam, so deleting one keeps its node and the count stays at 2.
    first->data->support.type = 0;
    Delete_Section_Support(first);
    EXPECT_EQ(Get_Section_Count(), 2);
    EXPECT_EQ(first->data->support.type, 3);
    BeamSection *end = Get_Last_Section();
    end->data->support.type = 1;
    Delete_Section_Support(end);
    EXPECT_EQ(end->data->support.type, 3);
}

TEST_F(SectionList, ViewCopiesShareTheRecordAndAreNotCounted) {
    build({4.0});
    BeamSection *orig = Get_First_Section();
    BeamSection *copy = Create_Section_Node(nullptr, orig, 2);
    EXPECT_FALSE(Section_Is_Original(copy));
    EXPECT_TRUE(Section_Is_Original(orig));
    EXPECT_EQ(copy->data, orig->data);
    EXPECT_EQ(copy->source, orig);
    EXPECT_EQ(Get_Section_Count(), 2);
    EXPECT_EQ(Get_First_View_Section(2), copy);
    // Only the view node may go here. The original still reads its record below, and TearDown
    // expects the live count to end at zero.
    Free_Section_Node(copy);   // the shared record stays with the original
    EXPECT_EQ(Get_First_View_Section(2), nullptr);
    EXPECT_NE(orig->data, nullptr);
    EXPECT_EQ(orig->data->support.type, 3);
}

TEST_F(SectionList, SplitOnceOnlyInsideTheSpan) {
    build({4.0});
    BeamSection *span = Get_First_Section();
    // Cuts at 0 and at the full length would leave a span of length zero, so they change nothing
    // and open no dialog. The cut at 1.5 leaves 1.5 and 2.5 m, which is why one title is recorded
    // in the end.
    Split_Section_At(span, 4.0, 0.0);
    Split_Section_At(span, 4.0, 4.0);
    EXPECT_EQ(Get_Section_Count(), 2);
    Split_Section_At(span, 4.0, 1.5);
    Renumber_Sections();
    EXPECT_EQ(Get_Section_Count(), 3);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(1)->length, 2.5);
    EXPECT_EQ(g_rec.titles.size(), 1u);
    expect_consistent();
}
