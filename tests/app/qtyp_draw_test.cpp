// The cross-section drawing of a section: a flat bar as one rectangle with
// its axes and the centroid marker, the shear centre on the centroid.
#include <gtest/gtest.h>

#include <cstring>

#include "app/qtyp_draw.h"
#include "brelcalc/sectdata.h"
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

}  // namespace
