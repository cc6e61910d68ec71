// Result points of the engine and the beam's sections: the section of a
// point with its place there, and the nearest point to a coordinate, for the
// member points and the support points.
#include <gtest/gtest.h>

#include <cmath>

#include "brelcalc/clcbrel.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"

namespace {

// Beam of spans 3 m and 4 m; the engine holds the two spans, the second one
// cut once more at 5 m, and supports at 0, 3 and 7 m.
class ResultPoints : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = Insert_Section_After(nullptr);
        a_->length = 3.0;
        b_ = Insert_Section_After(a_);
        b_->length = 4.0;
        end_ = Insert_Section_After(b_);
        Renumber_Sections();
        static const int map[2] = {2, 4};
        ClcBrel_DofDescription desc{2, 0, map, 7.0};
        ClcBrel_Callbacks cb{};
        ASSERT_NE(ClcBrel_Init(&desc, &cb), nullptr);
        ASSERT_EQ(ClcBrel_DefineSection_Ex(0.0, 3.0, a_), 1);
        ASSERT_EQ(ClcBrel_DefineSection_Ex(3.0, 7.0, b_), 1);
        ASSERT_NE(ClcBrel_Find_Section(5.0), nullptr);
        for (BeamSection *n = Get_First_Section(); n; n = n->next)
            ASSERT_EQ(ClcBrel_DefineBoundCond(n->x, n), 1);
        ASSERT_EQ(ClcBrel_Alloc_Point_Results(1.0), 1);
        ASSERT_EQ(ClcBrel_Alloc_Support_Results(), 1);
        count_ = ClcBrel_Get_PointResults(&pos_, nullptr, nullptr, nullptr, nullptr);
        sections_ = ClcBrel_Get_PointSections();
        ASSERT_GT(count_, 6);
    }
    void TearDown() override {
        ClcBrel_Free_Results();
        ClcBrel_Free_Sections();
        Free_All_Sections();
    }
    BeamSection *a_ = nullptr, *b_ = nullptr, *end_ = nullptr;
    const double *pos_ = nullptr;
    ClcBrel_SectionData *const *sections_ = nullptr;
    int count_ = 0;
};

}  // namespace

TEST_F(ResultPoints, EveryMemberPointFindsTheSpanThatHoldsItsEngineSection) {
    for (int i = 0; i < count_; ++i) {
        double x = -1, rel = -1;
        int ordinal = -1;
        BeamSection *s = Member_Result_Point_Section(i, &x, &rel, &ordinal);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_DOUBLE_EQ(x, pos_[i]);
        BeamSection *expected = sections_[i]->xe <= 3.0 + 1e-9 ? a_ : b_;
        EXPECT_EQ(s, expected) << i;
        EXPECT_EQ(ordinal, expected == a_ ? 0 : 1);
        EXPECT_NEAR(rel, (pos_[i] - expected->x) / expected->length, 1e-12);
    }
    // A point at the shared node 3 m on the first span's engine section
    // belongs to the first span, with relative position 1.
    int at3 = -1;
    for (int i = 0; i < count_; ++i)
        if (std::fabs(pos_[i] - 3.0) < 1e-9 && sections_[i]->xe <= 3.0 + 1e-9) at3 = i;
    ASSERT_GE(at3, 0);
    double rel = 0;
    EXPECT_EQ(Member_Result_Point_Section(at3, nullptr, &rel, nullptr), a_);
    EXPECT_DOUBLE_EQ(rel, 1.0);
    EXPECT_EQ(Member_Result_Point_Section(-1, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Member_Result_Point_Section(count_, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(ResultPoints, NearestMemberPointInsideTheSection) {
    struct Case {
        BeamSection **node;
        double x;
        double expected_x;
    } cases[] = {
        {&a_, 1.2, 1.0},    // points every metre on the first span
        {&a_, 1.6, 2.0},
        {&a_, -4.0, 0.0},   // before the section: its start
        {&a_, 10.0, 3.0},   // beyond the section: its end
        {&b_, 6.4, 6.0},
        {&b_, 7.0, 7.0},
    };
    for (const Case &c : cases) {
        double px = -1, rel = -1;
        int j = Member_Result_Point_Index(*c.node, c.x, &px, &rel);
        ASSERT_GE(j, 0) << c.x;
        EXPECT_NEAR(px, c.expected_x, 1e-9) << c.x;
        EXPECT_NEAR(rel, (c.expected_x - (*c.node)->x) / (*c.node)->length, 1e-9);
        // the point lies on an engine section of this beam section
        EXPECT_GE(sections_[j]->xa, (*c.node)->x - 1e-6);
        EXPECT_LE(sections_[j]->xe, (*c.node)->x + (*c.node)->length + 1e-6);
    }
    EXPECT_EQ(Member_Result_Point_Index(nullptr, 1.0, nullptr, nullptr), -1);
}

TEST_F(ResultPoints, CoordinateOnACutIsAnsweredByTheFirstEngineSectionInPointOrder) {
    double px = 0;
    int j = Member_Result_Point_Index(b_, 5.0, &px, nullptr);
    ASSERT_GE(j, 0);
    EXPECT_NEAR(sections_[j]->xe, 5.0, 1e-9);   // the piece 3 ... 5 m
    // nearest of that piece's points to 5 m
    for (int k = 0; k < count_; ++k) {
        if (sections_[k] == sections_[j]) {
            EXPECT_LE(std::fabs(px - 5.0), std::fabs(pos_[k] - 5.0));
        }
    }
}

TEST_F(ResultPoints, SupportPointsAndTheirNodes) {
    const double *pos = nullptr;
    int n = ClcBrel_Get_SupportResults(&pos, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 3);
    BeamSection *expected[] = {a_, b_, b_};   // the end node has no span: 7 m lies at B's end
    for (int i = 0; i < n; ++i) {
        double x = -1, rel = -1;
        EXPECT_EQ(Node_Result_Point_Section(i, &x, &rel, nullptr), expected[i]) << i;
        EXPECT_DOUBLE_EQ(x, pos[i]);
    }
    double px = -1;
    EXPECT_EQ(Node_Result_Point_Index(b_, 3.2, &px, nullptr), 1);
    EXPECT_DOUBLE_EQ(px, 3.0);
    // no spring conditions: the family is empty
    EXPECT_EQ(Spring_Result_Point_Section(0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Spring_Result_Point_Index(a_, 1.0, nullptr, nullptr), -1);
}

TEST_F(ResultPoints, WithoutResultsNothingIsFound) {
    ClcBrel_Free_Results();
    EXPECT_EQ(Member_Result_Point_Section(0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Member_Result_Point_Index(a_, 1.0, nullptr, nullptr), -1);
    EXPECT_EQ(Node_Result_Point_Section(0, nullptr, nullptr, nullptr), nullptr);
}
