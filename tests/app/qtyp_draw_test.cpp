// The cross-section drawing of a section: a flat bar as one rectangle with
// its axes and the centroid marker, the shear centre on the centroid; the
// true outline of a section that does not warp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/qtyp_draw.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/qtyp/qtyp.h"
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
// I-section warps and keeps its wall strips.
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
    // An I-section: the wall strips as before, no outline.
    ASSERT_EQ(Draw_Parametric(0), 1);
    EXPECT_GT(std::fabs(DWQB_Get_Section()->values.omega_max), 0.001);
    EXPECT_GT(Count_Pixels(wall), 5000);
    EXPECT_EQ(Count_Pixels(outline_fill), 0);
}

}  // namespace
