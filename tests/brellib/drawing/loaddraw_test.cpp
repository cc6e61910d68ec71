// Which part of a load each lane shows, and the load-case tags beside the
// drawn loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "brellib/loads/lload.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/loads/loadutil.h"
#include "brellib/loads/sload.h"
#include "kalkextr/model/loadcase.h"

namespace {

constexpr int kY = 1, kZ = 6;   // view codes of the Y and the Z lane

struct LineCase {
    int kind;
    double angle;
    bool in_y, in_z;
    double y_start;   // ordinate in the Y lane for a start value of 10
};

TEST(LaneComponent, LineLoadInZShowsAccordingToItsAngle) {
    // The Y lane shows minus the sine share of the load: at 90 degrees the whole 10 arrives as -10
    // and the Z lane stays empty, at 45 degrees both lanes show it and Y gets -10 * 0.7071 =
    // -7.071. At 0 degrees y_start is never compared.
    const LineCase cases[] = {
        {23, 0, false, true, 0}, {23, 90, true, false, -10}, {23, 45, true, true, -10 * std::sin(M_PI / 4)}};
    for (const LineCase &c : cases) {
        LineLoad master{};
        LineLoadValues v{};
        v.kind = c.kind;
        v.start[0] = v.end[0] = 10;
        // Slot 10 of the start values holds the angle in degrees, slot 0 the ordinate.
        v.start[10] = c.angle;
        master.values = &v;
        master.length = 3;
        LineLoad copy{};
        EXPECT_EQ(LLoad_View_Component(&copy, &master, kZ, 0), c.in_z ? 1 : 0) << c.angle;
        // Start from an empty copy, so that nothing the Z call wrote can satisfy the Y checks
        // below.
        copy = LineLoad{};
        ASSERT_EQ(LLoad_View_Component(&copy, &master, kY, 0), c.in_y ? 1 : 0) << c.angle;
        if (c.in_y) {
            EXPECT_NEAR(copy.start_value, c.y_start, 1e-12);
            EXPECT_EQ(copy.extent, 6);
            EXPECT_DOUBLE_EQ(copy.length, 3);
        }
    }
}

TEST(LaneComponent, AxialLineLoadIsAnEccentricRectangle) {
    LineLoad master{};
    LineLoadValues v{};
    v.kind = 41;
    v.start[0] = 4, v.end[0] = 6;
    v.start[6] = 0.1, v.start[7] = 0.2;   // eccentricities y and z
    master.values = &v;
    LineLoad copy{};
    ASSERT_EQ(LLoad_View_Component(&copy, &master, kZ, 0), 1);
    // The part above the low byte is the family: 0x300 >> 8 = 3.
    EXPECT_EQ(copy.extent, 0x300) << "family 3";
    // Here the two value fields do not hold the two ends: start_value is the mean ordinate, (4 +
    // 6) / 2 = 5, and end_value the eccentricity belonging to the lane, 0.2 in Z and 0.1 in Y.
    EXPECT_DOUBLE_EQ(copy.start_value, 5);
    EXPECT_DOUBLE_EQ(copy.end_value, 0.2);
    ASSERT_EQ(LLoad_View_Component(&copy, &master, kY, 0), 1);
    EXPECT_DOUBLE_EQ(copy.end_value, 0.1);
}

TEST(LaneComponent, PointLoads) {
    PointLoad master{};
    PointLoadValues v{};
    master.values = &v;
    // FZ at angle 0: the Z lane only.
    v.kind = 7;
    v.values[0] = 10;
    PointLoad copy{};
    EXPECT_EQ(SLoad_View_Component(&copy, &master, kZ, 0), 1);
    EXPECT_DOUBLE_EQ(copy.force, 10);
    EXPECT_EQ(copy.draw_code >> 8, 0);
    EXPECT_EQ(SLoad_View_Component(&copy, &master, kY, 0), 0);
    // A general load: the axial part, then the transverse part.
    v.kind = 20;
    v.values[0] = 3, v.values[2] = 7;
    // The last argument counts the parts of one load. -1 means that this part is shown and another
    // follows, 1 that it is the last, 0 that there is nothing to show; a caller therefore goes on
    // only after -1.
    ASSERT_EQ(SLoad_View_Component(&copy, &master, kZ, 0), -1);
    EXPECT_EQ(copy.draw_code >> 8, 2);
    EXPECT_DOUBLE_EQ(copy.force, 3);
    ASSERT_EQ(SLoad_View_Component(&copy, &master, kZ, 1), 1);
    EXPECT_EQ(copy.draw_code >> 8, 0);
    EXPECT_DOUBLE_EQ(copy.force, 7);
    EXPECT_EQ(SLoad_View_Component(&copy, &master, kZ, 2), 0);
    EXPECT_EQ(SLoad_View_Component(&copy, &master, 0, 0), 0) << "the lane along x shows no point load";
}

TEST(LoadCaseTag, ByKindOfTheLoadCase) {
    Lastfall lf{};
    lf.header.number = 3;
    char text[64];
    lf.header.type = 0;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "#3");
    lf.header.type = 1;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "3");
    lf.header.type = 31;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "B3");
    Lastfallgruppe alt{};
    alt.header.type = 30;
    // The load case still has type 31 from the step before, which alone gave "B"; the group's type
    // 30 takes precedence.
    lf.gruppe = &alt;
    lf.header.number = 4;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "A4") << "a load case of an alternative group";
    lf.gruppe = nullptr;
    lf.header.type = 98;
    char name[] = "S";
    lf.header.name = name;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "S") << "the sum load case by its name";
    // Type 98 and the name "S" are still set, so the number range decides before the type does;
    // the tag counts from the base, hence 2.
    lf.header.number = IMPERFECTION_CASE_BASE + 2;
    Format_LoadCase_Tag(&lf, text);
    EXPECT_STREQ(text, "I2");
    Format_LoadCase_Tag(nullptr, text);
    EXPECT_STREQ(text, "?");
}

}  // namespace
