// The drawn system: beam-to-pixel geometry, the staged rebuild of the view
// copies, the band layout without actions, the pick areas the drawing
// leaves, and the primitives that refuse to draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "brelcalc/fake_section.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/loads/sload.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "brellib/drawing/sysview.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"

namespace {

class DrawnSystem : public ::testing::Test {
protected:
    FakeSectionScope scope;
    void SetUp() override {
        Set_DrawnSystem_Hooks(nullptr);
        Set_System_View_Count(2);
        Set_Lane_Row_Count(3);
        Set_System_View_Styles(BAND_HEADER_STYLE, BAND_LABEL_STYLE);
        // 1072 pixels wide: the drawing is 1000 pixels wide from x 36.
        Set_System_View_Rect(0, 0, 1072, 400);
    }
    void TearDown() override {
        Rebuild_System(0);
        Layout_System_View(0);
        Init_Pick_Index(0, 0, 2000, 2000);
        Free_All_Sections();
    }
    void build(std::initializer_list<double> lengths) {
        BeamSection *after = nullptr;
        for (double l : lengths) {
            after = Insert_Section_After(after);
            after->length = l;
        }
        Insert_Section_After(after);
        Renumber_Sections();
        Set_System_View_Geometry();
    }
    static int copies(int view) {
        int n = 0;
        for (BeamSection *c = View_First_Copy(view); c; c = c->next) ++n;
        return n;
    }
};

TEST_F(DrawnSystem, BeamPositionsTruncateAndLengthsRound) {
    build({10.0});   // 1000 pixels for 10 m: 100 pixels per metre
    EXPECT_EQ(System_X_Origin(), 36);
    EXPECT_EQ(System_Drawing_Width(), 1000);
    struct Case { double metres; int length, signed_length; } cases[] = {
        {0.004, 0, 0}, {0.006, 1, 1}, {-0.016, 2, -2}, {0.015, 2, 2}, {-0.004, 0, 0}, {2.5, 250, 250}};
    for (const Case &c : cases) {
        EXPECT_EQ(Length_To_Px(c.metres), c.length) << c.metres;
        EXPECT_EQ(Signed_Length_To_Px(c.metres), c.signed_length) << c.metres;
    }
    EXPECT_EQ(Beam_X_To_Px(0.0199), 36 + 1);
    EXPECT_EQ(Beam_X_To_Px(10.0), 36 + 1000);
}

TEST_F(DrawnSystem, EmptyListMapsEveryPositionToTheOrigin) {
    Set_System_View_Geometry();
    EXPECT_EQ(Beam_X_To_Px(0.0), 36);
    EXPECT_EQ(Beam_X_To_Px(7.5), 36);
    EXPECT_EQ(Length_To_Px(3.0), 0);
    Rebuild_System(2);
    EXPECT_EQ(copies(0), 0);
    EXPECT_EQ(Draw_System_Panel(0, 0, 1072, 400), 0) << "a beam without length draws nothing";
    EXPECT_EQ(Count_Pick_Areas(), 0);
}

TEST_F(DrawnSystem, RaisingTwiceKeepsTheCopiesAndLoweringRebuildsThem) {
    build({4.0, 5.0});
    Rebuild_System(2);
    ASSERT_EQ(copies(0), 3);
    ASSERT_EQ(copies(1), 3);
    BeamSection *first = View_First_Copy(0);
    Rebuild_System(2);
    EXPECT_EQ(View_First_Copy(0), first) << "a second raise to 2 keeps the copies";
    EXPECT_EQ(first->source, Get_First_Section());
    Insert_Section_After(Get_First_Section())->length = 1.0;
    Renumber_Sections();
    Rebuild_System(1);
    Rebuild_System(2);
    EXPECT_EQ(copies(0), 4) << "the new node appears in the rebuilt copies";
    EXPECT_EQ(copies(1), 4);
    Rebuild_System(0);
    EXPECT_EQ(copies(0), 0);
}

TEST_F(DrawnSystem, SystemPanelWithoutActionsHoldsTheViewBandsOnly) {
    build({4.0, 5.0});
    // Without application settings each view band is 12 + 15 + 21 pixels.
    EXPECT_EQ(Layout_System_Panel(), 8 * 2 + 2 + 8 + 2 * 48);
    EXPECT_EQ(Laid_Out_Action_Groups(), 0);
}

TEST_F(DrawnSystem, AtMostFiveHundredActionSlotsAreLaidOut) {
    build({4.0});
    Einwirkungsgruppe *set = Create_Einwirkungsgruppe();
    for (int i = 1; i <= 130; ++i) Add_New_Einwirkung(set, 1, 2, 0, i, i, "Q", 0, nullptr);
    Einwirkungsgruppe *saved = Current_Einwirkungsgruppe;
    Current_Einwirkungsgruppe = set;
    Layout_System_Panel();
    EXPECT_EQ(Laid_Out_Action_Groups(), 125) << "130 actions of 3 lane rows: 500 / 4 groups";
    Current_Einwirkungsgruppe = saved;
    Layout_System_View(0);
    Free_Einwirkungsgruppe(set);
}

int g_lane_min_height = 0;
void Lane_Min_Height(int, int, BandSettings *s) { s->min_height = g_lane_min_height; }

TEST_F(DrawnSystem, PointLoadBandOfAnImposedDeformation) {
    build({4.0});
    struct Case { int min_height, outer_above, outer_below; } cases[] = {
        {0, 30, 0},    // margin2 0 + the point-load band 30
        {56, 30, 0},   // the heights add up to 56 already
        {61, 33, 3},   // padded on both outer sides, the odd pixel rounding up
    };
    for (const Case &c : cases) {
        DrawnSystem_Hooks h{};
        h.lane_band_settings = Lane_Min_Height;
        g_lane_min_height = c.min_height;
        Set_DrawnSystem_Hooks(&h);
        Layout_LoadCase_Panel();   // clears the result panel's grid
        PointLoad copy{};
        copy.draw_code = 1 << 8;   // family 1, on the lane's normal side
        Add_PLoad_Band_Extent(&copy, 0);
        Layout_Lane_Bands(Lane_Row_Count() + 1);
        const BandSlot b = Result_Band_Slot(1);
        EXPECT_EQ(b.outer_above, c.outer_above) << c.min_height;
        EXPECT_EQ(b.inner_above, 17) << "without a sketch 13 + 4";
        EXPECT_EQ(b.inner_below, 9) << "5 + 4";
        EXPECT_EQ(b.outer_below, c.outer_below) << c.min_height;
        EXPECT_TRUE(b.flags & 8);
    }
    Set_DrawnSystem_Hooks(nullptr);
}

TEST_F(DrawnSystem, PickAreasLiveInTheirOwnersAndGoWhenLowered) {
    build({4.0, 5.0});
    Init_Pick_Index(0, 0, 1100, 400);
    Register_Pick_Types();
    Rebuild_System(2);
    BeamSection *c = View_First_Copy(0);
    Add_Pick_Area(PICK_SPAN, c, 36, 95, 436, 105, 0);
    ASSERT_NE(c->span_area, nullptr);
    EXPECT_EQ(c->span_area->object, c);
    EXPECT_EQ(c->span_area->x0, 36);
    EXPECT_EQ(c->span_area->y1, 105);
    Add_Pick_Area(PICK_NODE, c, 5000, 5000, 5010, 5010, 0);
    EXPECT_EQ(c->node_area, nullptr) << "an area outside the index is not stored";
    const int before = Count_Pick_Areas();
    Rebuild_System(1);
    EXPECT_EQ(c->span_area, nullptr);
    EXPECT_EQ(Count_Pick_Areas(), before - 1);
}

TEST_F(DrawnSystem, QueuedHandlesIgnoreNull) {
    Free_Released_Handles();
    EXPECT_EQ(Queue_Released_Handle(0), 0);
    EXPECT_EQ(Queue_Released_Handle(17), 1);
    EXPECT_EQ(Queue_Released_Handle(18), 2);
    Free_Released_Handles();
    EXPECT_EQ(Released_Handle_Count(), 0);
}

TEST(BeamPrimitives, MouseAreaOutsideTheViewIsRefused) {
    const int system_rect[4] = {15, 45, 1254, 605}, result_rect[4] = {15, 612, 1254, 996};
    Set_Mouse_Area_Views(system_rect, result_rect);
    int unit[6] = {0, 0, 0, 0, 0, 0};
    pxSetRotation(unit);
    EXPECT_EQ(Add_Mouse_Area_In_View(0, 2000, 2000, 2010, 2010), 0);
    EXPECT_EQ(Add_Mouse_Area_In_View(1, 20, 50, 40, 60), 0) << "the result window lies lower";
}

// A label at a drawing point lands where the rotation puts that point, on a
// box of its background colour, and turns with the view.
TEST(BeamPrimitives, RotatedLabelStandsOnItsBoxAtTheTurnedPoint) {
    Init_Grafik_Mode();
    const int black = Nearest_Color_Index(0, 0, 0), white = Nearest_Color_Index(255, 255, 255),
              red = Nearest_Color_Index(255, 0, 0);
    const uint32_t kWhite = Color_To_Pixel(white);
    // Where pixels of a kind lie: the box is one colour, the text is drawn
    // smoothed, so any clearly red shade counts as text.
    struct Extent { int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1, n = 0; };
    auto extent = [](auto hit) {
        Extent e;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (hit(Screen_Pixel(x, y))) {
                    e.x0 = std::min(e.x0, x), e.x1 = std::max(e.x1, x);
                    e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
                    ++e.n;
                }
        return e;
    };
    auto boxed = [&](uint32_t c) { return c == kWhite; };
    auto reddish = [](uint32_t c) { return (c >> 16) > 150 && ((c >> 8) & 255) < 110 && (c & 255) < 110; };
    // drawing y upwards from the origin (200, 200); the text centred on its point
    const int upright[6] = {0, 0, 200, 200, 0, 1}, turned[6] = {0, 0, 200, 200, 1, 1};
    Screen_Clear(black);
    pxSetRotation(upright);
    Draw_Rotated_Label(50, 20, "12345", -1, 2, 0xD2, red, white);
    const Extent box = extent(boxed), text = extent(reddish);
    ASSERT_GT(box.n, 0);
    ASSERT_GT(text.n, 0);
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, 250, 2);
    EXPECT_NEAR((box.y0 + box.y1) / 2.0, 180, 2);
    EXPECT_GT(box.x1 - box.x0, box.y1 - box.y0) << "a line of text lies along x";
    EXPECT_TRUE(text.x0 >= box.x0 && text.x1 <= box.x1 && text.y0 >= box.y0 && text.y1 <= box.y1);
    // A quarter turn of the view stands the label on end at the turned point.
    Screen_Clear(black);
    pxSetRotation(turned);
    int sx, sy;
    pxRotate(50, 20, &sx, &sy);
    Draw_Rotated_Label(50, 20, "12345", -1, 2, 0xD2, red, white);
    const Extent box2 = extent(boxed);
    EXPECT_NEAR((box2.x0 + box2.x1) / 2.0, sx, 2);
    EXPECT_NEAR((box2.y0 + box2.y1) / 2.0, sy, 2);
    EXPECT_GT(box2.y1 - box2.y0, box2.x1 - box2.x0);
    // Without a background colour only the text is drawn; no text, nothing.
    Screen_Clear(black);
    pxSetRotation(upright);
    Draw_Rotated_Label(50, 20, "12345", 3, 2, 0xD2, red, -1);
    EXPECT_EQ(extent(boxed).n, 0);
    const Extent three = extent(reddish);
    EXPECT_GT(three.n, 0);
    EXPECT_LT(three.x1 - three.x0, text.x1 - text.x0) << "three characters of five";
    Screen_Clear(black);
    Draw_Rotated_Label(50, 20, nullptr, -1, 2, 0xD2, red, white);
    EXPECT_EQ(extent(boxed).n + extent(reddish).n, 0);
    pxSetRotation(PX_UNIT_ROTATION);
}

TEST(BeamPrimitives, GlyphTablesHaveTheirSizes) {
    struct Case { const Glyph *g; int w, h, bpr, hx, hy; } cases[] = {
        {&GLYPH_ROTATIONAL_SPRING, 18, 16, 3, 9, 7}, {&GLYPH_PIN, 16, 19, 2, 7, 0},
        {&GLYPH_SPRING, 11, 21, 2, 5, 0},           {&GLYPH_TORSION_SPRING, 20, 9, 3, -1, 4},
        {&GLYPH_WARPING, 5, 21, 1, 2, 10},          {&GLYPH_FREE, 15, 5, 2, 7, -10}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.g->width, c.w);
        EXPECT_EQ(c.g->height, c.h);
        EXPECT_EQ(c.g->bytes_per_row, c.bpr);
        EXPECT_EQ(c.g->hot_x, c.hx);
        EXPECT_EQ(c.g->hot_y, c.hy);
    }
    EXPECT_EQ(GLYPH_PIN.bits[2 * 15], 0xFF) << "the pin's base line";
    EXPECT_EQ(GLYPH_WARPING.bits[20], 0xF8);
    EXPECT_EQ(GLYPH_FREE.bits[8], 0x80);
    EXPECT_EQ(GLYPH_FREE.bits[9], 0x70);
}

}  // namespace
