// The orientation rows of the section preview's info panel and the stops of
// its "zurück" / "vor" buttons.
#include <gtest/gtest.h>

#include <string>

#include "app/sections/section_preview.h"
#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/numring.h"
#include "kwxlib/ptrarr.h"
#include "platform/graphics_tools/infotext.h"

namespace {

std::string Rows(const InfoText* info)
{
    std::string all;
    for (int r = 0; r < countInfoTextRows(info); ++r) all += plainInfoTextRow(info, r) + "\n";
    return all;
}

}  // namespace

TEST(SectionPreview, OrientationRowsNameTheReferencesAndTheTurnedOrigin)
{
    char ring[200];
    Set_Number_Ring(ring, sizeof ring);
    InfoText* info = newEmptyInfoText();
    // No offsets, no angle: two rows after the heading.
    Add_Orientation_Text(info, "", 3, 1, 0.0, 0.0, 1.5, -15.0, 0.0);
    EXPECT_EQ(Rows(info),
              "AUSRICHTUNG IN DER YZ-EBENE\n"
              "y-Richtung:  Schwerpunkt  \x88  \xA3y = 1.50 cm\n"
              "z-Richtung:  oberer Rand  \x88  \xA3z = -15.00 cm\n");
    // Offsets with their signs, an unknown selector, and a turn by 90
    // degrees: Y = cos a y - sin a z = -z, Z = sin a y + cos a z = y.
    truncateInfoTextRows(info, 0);
    Add_Orientation_Text(info, " (Ende)", 2, 7, -2.5, 4.0, 3.0, 10.0, 1.5707963267948966);
    EXPECT_EQ(Rows(info),
              "AUSRICHTUNG IN DER YZ-EBENE (Ende)\n"
              "y-Richtung:  linker Rand - 2.50 cm  \x88  \xA3y = 3.00 cm\n"
              "z-Richtung:  ????? + 4.00 cm  \x88  \xA3z = 10.00 cm\n"
              "YZ-Richtung:  \xDA = 90.00 \xF8  \x88  \xA3Y = -10.00 cm, \xA3Z = 3.00 cm\n");
    Set_Number_Ring(nullptr, 0);
    deleteInfoText(info);
}

TEST(SectionPreview, SpringStopsOnAFiveMetreSection)
{
    SectionData data{};
    SpringSet set{};
    set.point_springs = Create_PtrArr(4);
    set.line_springs = Create_PtrArr(4);
    set.hinge_springs = Create_PtrArr(4);
    data.springs = &set;
    // A line spring from 1 m with an end distance of 1 m, a hinge entered
    // 2 m from the end (stored from the start) and a point spring at 2.5 m;
    // a generated hinge gives no stop.
    LineSpring line{};
    line.start.position = 0.2;
    line.end.position = 0.2;
    HingeSpring hinge{};
    hinge.side = HINGE_FROM_END;
    hinge.end.position = 0.6;
    HingeSpring generated{};
    generated.side = HINGE_GENERATED;
    generated.end.position = 0.9;
    PointSpring point{};
    point.end.position = 0.5;
    Set_PtrArr_Item(set.line_springs, 0, &line);
    Set_PtrArr_Item(set.hinge_springs, 0, &hinge);
    Set_PtrArr_Item(set.hinge_springs, 1, &generated);
    Set_PtrArr_Item(set.point_springs, 0, &point);
    double stops[8] = {};
    ASSERT_EQ(Section_Spring_Stops(&data, 5.0, stops, 8), 4);
    const double expected[4] = {1.0, 2.5, 3.0, 4.0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(stops[i], expected[i], 1e-12) << i;
    EXPECT_EQ(Section_Spring_Stops(nullptr, 5.0, stops, 8), 0);
    Delete_PtrArr(set.point_springs);
    Delete_PtrArr(set.line_springs);
    Delete_PtrArr(set.hinge_springs);
}
