// The cross-section sketch: its transform fitted to the viewport and
// inverted exactly, the box of a section of zero size, and spring symbols
// (a spring of value 0 shows only its marker, a hinge spring always its
// symbol).
#include <gtest/gtest.h>

#include <cmath>

#include "brelcalc/beambond.h"
#include "brelcalc/fake_section.h"
#include "brellib/system/sketch.h"
#include "platform/ui_runtime/screen.h"

namespace {

uint32_t rgb_of(int colour) {
    int r = 0, g = 0, b = 0;
    Color_To_RGB(colour, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

class Sketch : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Grafik_Mode();
        ASSERT_EQ(SectionData_Init(&data_, &fake_section::table, nullptr), 1);
        Screen_Clear(Nearest_Color_Index(0, 0, 0));
    }
    void TearDown() override { SectionData_Destroy(&data_); }
    // Number of pixels of the rectangle in the colour nearest to an RGB value.
    static int count(uint32_t wanted, int x0, int y0, int x1, int y1) {
        const uint32_t rgb = rgb_of(Nearest_Color_Index(wanted >> 16, (wanted >> 8) & 255, wanted & 255));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Screen_Pixel(x, y) == rgb;
        return n;
    }
    SectionData data_{};
};

}  // namespace

TEST_F(Sketch, TransformFitsTheBoxAndInvertsExactly) {
    // outline y -10 ... 10, z -15 ... 15 cm: the height decides the scale
    Draw_Cross_Section_Sketch(&data_, nullptr, 0.5, 100, 100, 452, 452);
    const double s = (352.0 - 52.0) / 30.0;   // 10 pixels per cm
    EXPECT_EQ(Sketch_Y_To_Px(0.0f), 100 + 20 + 150);
    EXPECT_EQ(Sketch_Z_To_Px(0.0f), 100 + 20 + 150);
    EXPECT_EQ(Sketch_Y_To_Px(10.0f), 270 - int(10 * s));   // y grows to the left
    EXPECT_EQ(Sketch_Z_To_Px(10.0f), 270 + int(10 * s));   // z downwards
    EXPECT_NEAR(Sketch_Px_To_Y(170), 10.0, 1e-4);
    EXPECT_NEAR(Sketch_Px_To_Z(370), 10.0, 1e-4);
    int c = 0, r = 0;
    Sketch_Point_To_Px(-5.0f, 7.5f, &c, &r);
    float y = 0, z = 0;
    Sketch_Px_To_Point(c, r, &y, &z);
    EXPECT_NEAR(y, -5.0, 0.11);   // within a pixel
    EXPECT_NEAR(z, 7.5, 0.11);
    // the frame is drawn in its grey
    EXPECT_EQ(Screen_Pixel(100, 300), rgb_of(Nearest_Color_Index(68, 68, 68)));
}

TEST_F(Sketch, TurnedSectionIsDrawnTurnedAboutTheAxis) {
    data_.angle = 3.14159265358979323846 / 2;
    Draw_Cross_Section_Sketch(&data_, nullptr, 0.0, 0, 0, 352, 352);
    int c0, r0, c1, r1;
    Sketch_Point_To_Px(0.0f, 0.0f, &c0, &r0);
    Sketch_Point_To_Px(10.0f, 0.0f, &c1, &r1);   // +y turned by 90 degrees: +z
    EXPECT_NEAR(c1, c0, 1);
    EXPECT_NEAR(r1 - r0, 100, 1);
    float y = 0, z = 0;
    Sketch_Px_To_Point(c1, r1, &y, &z);
    EXPECT_NEAR(y, 10.0, 0.11);
    EXPECT_NEAR(z, 0.0, 0.11);
}

TEST_F(Sketch, SpringSymbolsAndTheirMarkers) {
    Draw_Cross_Section_Sketch(&data_, nullptr, 0.0, 0, 0, 352, 352);
    const int white = Nearest_Color_Index(255, 255, 255);
    const int red = Nearest_Color_Index(255, 0, 0);
    const int dark = Nearest_Color_Index(145, 0, 0);
    SpringEnd e{};
    e.y_offset = 5.0;   // attachment 5 cm to the left of the axis
    Draw_Spring_Symbol(&data_, &e, 2, 0.0, 0.0, 0.0, 20.0, 10.0, dark, red, white, 0);
    // value 0: the marker only
    EXPECT_EQ(count(0xFFFFFFu, 0, 0, 352, 352), 9);
    EXPECT_EQ(count(0xFF0000u, 0, 0, 352, 352), 0);
    e.value = 100.0;
    Draw_Spring_Symbol(&data_, &e, 2, 0.0, 0.0, 0.0, 20.0, 10.0, dark, red, white, 0);
    EXPECT_GT(count(0xFF0000u, 0, 0, 352, 352), 50);
    // the zigzag points away from the centre: all of it left of the marker
    int c = 0, r = 0;
    Sketch_Point_To_Px(5.0f, 0.0f, &c, &r);
    EXPECT_EQ(count(0xFF0000u, c + 3, 0, 352, 352), 0);
    EXPECT_GT(count(0xFF0000u, 0, 0, c - 3, 352), 50);

    // a hinge spring of value 0 with the always flag shows its symbol
    Screen_Clear(Nearest_Color_Index(0, 0, 0));
    const int yellow = Nearest_Color_Index(255, 255, 0);
    SpringEnd h{};
    Draw_Spring_Symbol(&data_, &h, 4, 0.0, 1.0, 1.0, 20.0, 30.0, dark, yellow, white, 1);
    EXPECT_GT(count(0xFFFF00u, 0, 0, 352, 352), 30);
    // kinds outside 1 ... 7 draw nothing
    Screen_Clear(Nearest_Color_Index(0, 0, 0));
    Draw_Spring_Symbol(&data_, &h, 8, 0.0, 1.0, 1.0, 20.0, 30.0, dark, yellow, white, 1);
    EXPECT_EQ(count(0xFFFFFFu, 0, 0, 352, 352), 0);
}

TEST_F(Sketch, SpringsOfTheSetAtThePositionAreDrawn) {
    ASSERT_NE(data_.springs = SpringSet_Create(&data_, 3), nullptr);
    SpringEnd here{};
    here.value = 10.0;
    here.position = 0.5;
    here.y_offset = -5.0;
    ASSERT_EQ(Add_Point_Spring(&data_, 3, &here, nullptr), 1);
    Draw_Cross_Section_Sketch(&data_, data_.springs, 0.2, 0, 0, 352, 352);
    EXPECT_EQ(count(0xFF0000u, 0, 0, 352, 352), 0);   // not at 0.2
    Draw_Cross_Section_Sketch(&data_, data_.springs, 0.5, 0, 0, 352, 352);
    EXPECT_GT(count(0xFF0000u, 0, 0, 352, 352), 20);
}

TEST(SketchBox, SectionOfZeroSizeStillGetsABox) {
    Init_Grafik_Mode();
    SectionDataOps zero = fake_section::table;
    zero.values_at = [](const SectionData *, double, void *, SectionValuesAtX *v) {
        *v = SectionValuesAtX{};
        return 1;
    };
    SectionData d{};
    ASSERT_EQ(SectionData_Init(&d, &zero, nullptr), 1);
    Draw_Cross_Section_Sketch(&d, nullptr, 0.5, 0, 0, 152, 152);
    // 100 available pixels over 0.01 cm
    EXPECT_EQ(Sketch_Y_To_Px(0.0f), 70);
    EXPECT_NEAR(Sketch_Px_To_Y(Sketch_Y_To_Px(-0.005f)), -0.005, 1e-3);
    EXPECT_EQ(Sketch_Y_To_Px(-0.005f) - Sketch_Y_To_Px(0.0f), 50);
    SectionData_Destroy(&d);
}
