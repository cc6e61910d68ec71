// The cross-section drawing of a section: a flat bar as one rectangle with
// its axes and the centroid marker, the shear centre on the centroid; the
// true outline of a section that does not warp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/sections/qtyp_draw.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/qtyp/qtyp.h"
#include "platform/ui_runtime/colourscale.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// 10 pixels per cm around (200, 200), y to the left, z down.
void To_Px(float y, float z, int *column, int *row) {
    *column = int(200 - 10 * y);
    *row = int(200 + 10 * z);
}

TEST(QTypDraw, FlatBarIsOneRectangleWithAxesAndMarkers) {
    QTyp q;
    std::memset(&q, 0, sizeof q);
    QTyp_Init(&q);
    q.type = 10;
    q.parametric = 1;
    q.start_values[0] = 20;   // h
    q.start_values[1] = 10;   // b
    SectionData record{};
    record.cross_section = &q;
    pxFgc(WHITE_CI);
    pxRect(0, 0, 400, 400);
    ASSERT_EQ(QTypOps_Draw(&record, 0.0, 100.0, To_Px, nullptr), 1);
    const uint32_t wall = 0x95D0BE;   // 149, 208, 190
    EXPECT_EQ(Buffer_Pixel(170, 130), wall) << "inside the bar";
    EXPECT_EQ(Buffer_Pixel(170, 320), 0xFFFFFFu) << "below it";
    // The centroid marker's black ring at its centre row, 3 pixels left.
    EXPECT_EQ(Buffer_Pixel(197, 200), 0x000000u);
    // A symmetric bar has its shear centre on the centroid: "=M" beside "S".
    int label = 0;
    for (int y = 195; y < 212; ++y)
        for (int x = 212; x < 232; ++x) label += Buffer_Pixel(x, y) != 0xFFFFFFu && Buffer_Pixel(x, y) != wall;
    EXPECT_GT(label, 5);
    EXPECT_EQ(QTypOps_Draw(nullptr, 0.0, 100.0, To_Px, nullptr), 0);
    SectionData empty{};
    EXPECT_EQ(QTypOps_Draw(&empty, 0.0, 100.0, To_Px, nullptr), 0);
}

// A parametric section of the type, 20 x 20 cm with walls 2 and 1.5 cm thick,
// drawn at 10 pixels per cm around (200, 200) on white.
int Draw_Parametric(int type) {
    QTyp q;
    std::memset(&q, 0, sizeof q);
    QTyp_Init(&q);
    q.type = type;
    q.parametric = 1;
    q.start_values[0] = 20;
    q.start_values[1] = 20;
    q.start_values[5] = 2;
    q.start_values[6] = 1.5;
    SectionData record{};
    record.cross_section = &q;
    pxFgc(WHITE_CI);
    pxRect(0, 0, 400, 400);
    return QTypOps_Draw(&record, 0.0, 100.0, To_Px, nullptr);
}

int Count_Pixels(uint32_t rgb) {
    int n = 0;
    for (int y = 0; y <= 400; ++y)
        for (int x = 0; x <= 400; ++x) n += Buffer_Pixel(x, y) == rgb;
    return n;
}

// A T-section does not warp (its walls meet at the shear centre): its true
// outline is filled and its edges drawn in the outline colours.  An
// I-section warps: its outline shows the contour of the warping ordinates,
// red and blue at the flange tips, whose ordinates have opposite signs.
TEST(QTypDraw, SectionWithoutWarpingShowsItsTrueOutline) {
    const uint32_t outline_fill = 0x77A896, outline_line = 0x9FDAC8, wall = 0x95D0BE;
    ASSERT_EQ(Draw_Parametric(3), 1);
    const DWQB_Section *s = DWQB_Get_Section();
    ASSERT_NE(s, nullptr);
    EXPECT_LT(std::fabs(s->values.omega_max - s->values.omega_min), 0.001);
    const int fill = Count_Pixels(outline_fill), lines = Count_Pixels(outline_line);
    // the walls' area, about (20 * 2 + 18 * 1.5) cm^2 at 100 pixels per cm^2
    EXPECT_GT(fill + lines, 5000);
    EXPECT_LT(fill + lines, 8000);
    EXPECT_GT(lines, 300) << "the edges around both walls";
    EXPECT_EQ(Count_Pixels(wall), 0);

    ASSERT_EQ(Draw_Parametric(0), 1);
    EXPECT_GT(std::fabs(DWQB_Get_Section()->values.omega_max), 0.001);
    EXPECT_EQ(Count_Pixels(wall), 0);
    EXPECT_EQ(Count_Pixels(outline_fill), 0);
    EXPECT_GT(Count_Pixels(outline_line), 300);
    // The scale: 29 levels evenly from -M to M around 0, 30 colours.
    const ColourScale &scale = pxQSCnt();
    ASSERT_EQ(scale.levelCount, 29);
    ASSERT_EQ(scale.colourCount, 30);
    EXPECT_NEAR(scale.levels[14], 0.0, 1e-4 * std::fabs(scale.levels[0]));
    EXPECT_NEAR(scale.levels[0], -scale.levels[28], 1e-4 * std::fabs(scale.levels[0]));
    EXPECT_EQ(scale.colours[0], 0xFF0000);
    EXPECT_EQ(scale.colours[29], 0x0000FF);
    // Both ends of the palette are there, and the two tips of a flange
    // (4 pixels in from the drawing's left and right edge, 10 below its top,
    // inside the 20-pixel flange) lie at the two ends.
    EXPECT_GT(Count_Pixels(0xFF0000), 100);
    EXPECT_GT(Count_Pixels(0x0000FF), 100);
    int x0 = 400, x1 = 0, y0 = 400;
    for (int y = 0; y <= 400; ++y)
        for (int x = 0; x <= 400; ++x)
            if (Buffer_Pixel(x, y) == 0xFF0000u || Buffer_Pixel(x, y) == 0x0000FFu) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y);
            }
    const uint32_t left = Buffer_Pixel(x0 + 4, y0 + 10), right = Buffer_Pixel(x1 - 4, y0 + 10);
    EXPECT_TRUE((left == 0xFF0000u && right == 0x0000FFu) || (left == 0x0000FFu && right == 0xFF0000u))
        << std::hex << left << " " << right;
}

// The contour fill of one triangle: the bands between the levels in their
// colours, a value beyond the last level in the last colour, the drawing
// colour kept.
TEST(ContourFill, TriangleIsCutAlongTheLevels) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, 400, 400);
    const float levels[2] = {1.0f, 2.0f};
    const int colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    pxSCnt4(2, levels, 3, colours);
    pxFgc(BLACK_CI);
    // v runs from 0 at x = 0 to 3 at x = 300 along the bottom edge.
    const int xy[6] = {0, 300, 300, 300, 0, 0};
    const float v[3] = {0.0f, 3.0f, 0.0f};
    pxCnt3(xy, v);
    EXPECT_EQ(pxQFgc(), BLACK_CI);
    EXPECT_EQ(Buffer_Pixel(50, 290), 0xFF0000u);   // v = 0.5
    EXPECT_EQ(Buffer_Pixel(150, 290), 0x00FF00u);  // v = 1.5
    EXPECT_EQ(Buffer_Pixel(250, 295), 0x0000FFu);  // v = 2.5
    EXPECT_EQ(Buffer_Pixel(250, 100), 0xFFFFFFu);  // outside the triangle
    // Two colours for three bands: the last band takes the last colour.
    pxSCnt4(2, levels, 2, colours);
    pxCnt3(xy, v);
    EXPECT_EQ(Buffer_Pixel(250, 295), 0x00FF00u);
}

}  // namespace
