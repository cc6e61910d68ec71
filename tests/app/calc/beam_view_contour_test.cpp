// A contour of M_y over the beam view of the calculated two-span beam: the
// contour bound to the scene and to a result list whose current row is M_y
// takes the range of the scene's values, lays the levels of the program's
// palette (20, the most a contour holds) over it in equal bands, and hands
// them to the colour scale with the palette's colours.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/loads/loadcalc.h"
#include "feview/beamview_program.h"
#include "viewer/restable_value.h"
#include "viewer/restables.h"
#include "feview/resultdesc.h"
#include "kalkextr/store/appresult.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/colourscale.h"
#include "viewer/contour_props.h"
#include "app/app_calc_fixture.h"

namespace {

constexpr int kMy = 11;  // M about the strong axis in a member value row

class BeamViewContour : public CalculatedBeamTest {
protected:
    BeamViewContour() : CalculatedBeamTest("/tmp/brel-contour-XXXXXX", "two_span.inp") {}
};

}  // namespace

TEST_F(BeamViewContour, LevelsOfMyFollowTheRangeAndTheLevelCount) {
    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Get_Member_Loadcase_Block();
    ASSERT_NE(member, nullptr);
    ResultTableContext context;
    context.kind = 2;
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    Set_Result_Table_Context(&context);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);

    // The range of M_y over the scene's beam vertices, walked here.
    struct Range {
        float lo = 1e30f, hi = -1e30f;
    } r;
    view->forEachRecursive([](Geometric* g, void* u) {
        if (auto* v = g->tryCastTo<BREL3DBeamVertex>()) {
            ValueStatus st = 0;
            const float m = v->pointScalarValue(st, 2000 + kMy, 0);
            if (st == VALUE_DEFINED) {
                auto* r = static_cast<Range*>(u);
                r->lo = std::fmin(r->lo, m), r->hi = std::fmax(r->hi, m);
            }
        }
        return true;
    }, &r, true, false);
    ASSERT_LT(r.lo, -1.0f);  // hogging over the middle support
    ASSERT_GT(r.hi, 1.0f);   // sagging in the spans

    ViewSelectionList results("Ergebnisse", 0, 10, 0, 0);
    ViewSelectionListRow n(&results, "N", "Normalkraft", 2000 + 6, 1, nullptr, nullptr, -1);
    ViewSelectionListRow my(&results, "My", "Biegemoment", 2000 + kMy, 1, nullptr, nullptr, -1);
    ASSERT_EQ(results.selectShownById(2000 + kMy), 1);

    // Peaks not clipped: the range as it is, 20 equal bands, a level at the
    // centre of each.
    ContourProps contour("M_y", Default_Contour_Palette(), 0, 0, 7);
    contour.update(view, &results);
    EXPECT_FLOAT_EQ(contour.valueMin, r.lo);
    EXPECT_FLOAT_EQ(contour.valueMax, r.hi);
    ASSERT_EQ(contour.levelCount, 20u);
    const double step = (double(r.hi) - r.lo) / 20;
    EXPECT_NEAR(contour.step, step, 1e-4 * step);
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(contour.levels[i], r.lo + step / 2 + i * step, 1e-3) << i;

    contour.installColourScale();
    const ColourScale& scale = pxQSCnt();
    ASSERT_EQ(scale.levelCount, 20);
    EXPECT_NEAR(scale.levels[0], r.lo + step / 2, 1e-3);
    EXPECT_NEAR(scale.levels[19], r.hi - step / 2, 1e-3);
    ASSERT_EQ(scale.colourCount, 30);
    EXPECT_EQ(scale.colours[0], 0xFF0000);
    EXPECT_EQ(scale.colours[29], 0x0000FF);

    // Clipping the peaks keeps the levels inside the range.
    contour.flags |= CONTOUR_CLIP_PEAKS;
    contour.refresh(true);
    EXPECT_GE(contour.clipMin, contour.valueMin);
    EXPECT_LE(contour.clipMax, contour.valueMax);
    EXPECT_GE(contour.levels[0], contour.valueMin);
    EXPECT_LE(contour.levels[19], contour.valueMax);
    Delete_Beam_View(view);
}
