// Hand-over of the beam model to the analysis engine: every node's support
// becomes a boundary condition, and section control points become cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/system/system0.h"

namespace {

// Engine on a 7 m beam without element callbacks (none are needed to cut).
class EngineHandOver : public ::testing::Test {
protected:
    // The engine comes before the model and is given the length 7.0 by hand, so this must equal
    // the section lengths set below, 3.0 + 4.0. The third section gets no length: it stands for
    // the end node at 7 m.
    void SetUp() override {
        static const int map[2] = {2, 4};
        ClcBrel_DofDescription desc{2, 0, map, 7.0};
        ClcBrel_Callbacks cb{};
        ASSERT_NE(ClcBrel_Init(&desc, &cb), nullptr);
        BeamSection *a = Insert_Section_After(nullptr);
        a->length = 3.0;
        BeamSection *b = Insert_Section_After(a);
        b->length = 4.0;
        Insert_Section_After(b);
        Renumber_Sections();
        Init_Control_Points();
        Free_Control_Points();
    }
    void TearDown() override {
        // The engine sections go first, because their bound_cond pointers lead into the support
        // records of the beam sections that the last call frees.
        ClcBrel_Free_Sections();
        Free_Control_Points();
        Free_All_Sections();
    }
    static std::vector<double> cuts() {
        std::vector<double> x;
        for (ClcBrel_Section *s = ClcBrel_First_Section(); s; s = s->next) x.push_back(s->data.xa);
        return x;
    }
};

}  // namespace

TEST_F(EngineHandOver, SectionPointsWithASwitchSetBecomeCuts) {
    ControlPoint *a = New_CtrlPt(2);
    a->number = 2;
    // Measured back from the end of section 2, which runs from 3 to 7 m: 7 - 1.0 = 6 m.
    a->from_end = 1;
    a->s = 1.0;            // 6 m
    ControlPoint *b = New_CtrlPt(2);
    b->number = 1;
    b->s = 1.5;            // 1.5 m, export only
    b->detail = 0;
    ControlPoint *off = New_CtrlPt(2);
    off->number = 1;
    off->s = 2.0;
    off->detail = off->export_forces = 0;   // neither switch: no cut
    New_CtrlPt(1)->number = 2;              // node points need no cut
    std::vector<double> before = cuts();
    EXPECT_EQ(Define_CtrlPt_Cuts(), 1);
    std::vector<double> after = cuts();
    // Compared with the count before, so sections the engine already holds do not matter; the two
    // extra ones come from a and b.
    EXPECT_EQ(after.size(), before.size() + 2);
    auto has = [&](double x) {
        for (double c : after)
            if (std::abs(c - x) < 1e-9) return true;
        return false;
    };
    EXPECT_TRUE(has(6.0));
    EXPECT_TRUE(has(1.5));
    EXPECT_FALSE(has(2.0));
}

TEST_F(EngineHandOver, EverySupportIsABoundaryConditionUnlessOnlyRestrainedOnesAreAsked) {
    BeamSection *middle = Get_Section_By_Index(1);
    BeamSection *end = Get_Last_Section();
    // Only the middle node is restrained. With 1 as the last argument the unrestrained end node is
    // turned down, with 0 each node is taken.
    middle->data->support.restraint[2] = -1.0;
    EXPECT_EQ(Support_Define(&end->data->support, end->x, 1), 0);   // nothing restrained
    for (BeamSection *n = Get_First_Section(); n; n = n->next)
        EXPECT_EQ(Support_Define(&n->data->support, n->x, 0), 1);
    // The engine keeps the address of the support, not a copy, so the record has to outlive the
    // engine section.
    EXPECT_EQ(ClcBrel_Find_Section(3.0)->data.bound_cond, &middle->data->support);
    EXPECT_EQ(ClcBrel_Find_Section(7.0)->data.bound_cond, &end->data->support);
    EXPECT_EQ(Support_Define(nullptr, 1.0, 0), 0);
}
