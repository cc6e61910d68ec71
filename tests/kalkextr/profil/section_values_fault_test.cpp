// The one test of section values: which values a section can have, at the
// edges of what it allows (the centroid on the outline, the shear centre of
// a channel behind its web, the angle at 45 degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "kalkextr/profil/section_values_fault.h"

namespace {

// HEB 300 about its own outline y in [-30, 0], z in [-30, 0].
SectionValuesProbe Heb300() {
  SectionValuesProbe p;
  p.A = 149.1, p.I_y = p.I_1 = 25170, p.I_z = p.I_2 = 8563;
  p.y_S = p.y_M = -15, p.z_S = p.z_M = -15;
  p.y_min = -30, p.z_min = -30;
  return p;
}

TEST(SectionValuesFault, WhatASectionCanHave) {
  const double inf = HUGE_VAL, nan = std::nan(""), pi = 3.14159265358979323846;
  struct Case {
    const char* what;
    std::function<void(SectionValuesProbe&)> change;
    int fault;
  };
  const Case cases[] = {
      {"intact", [](SectionValuesProbe&) {}, SECTION_VALUES_USABLE},
      {"A 0", [](SectionValuesProbe& p) { p.A = 0; }, SECTION_VALUES_AREA},
      {"A nan", [nan](SectionValuesProbe& p) { p.A = nan; }, SECTION_VALUES_AREA},
      {"A inf", [inf](SectionValuesProbe& p) { p.A = inf; }, SECTION_VALUES_AREA},
      {"I_y -1", [](SectionValuesProbe& p) { p.I_y = -1; }, SECTION_VALUES_I_Y},
      {"I_z 0", [](SectionValuesProbe& p) { p.I_z = 0; }, SECTION_VALUES_I_Z},
      {"I_1 inf", [inf](SectionValuesProbe& p) { p.I_1 = inf; }, SECTION_VALUES_I_1},
      {"I_2 nan", [nan](SectionValuesProbe& p) { p.I_2 = nan; }, SECTION_VALUES_I_2},
      // the first principal axis is the one within 45 degrees of y
      {"alpha 45", [pi](SectionValuesProbe& p) { p.alpha = -pi / 4; }, SECTION_VALUES_USABLE},
      {"alpha 90", [pi](SectionValuesProbe& p) { p.alpha = pi / 2; }, SECTION_VALUES_ANGLE},
      {"alpha nan", [nan](SectionValuesProbe& p) { p.alpha = nan; }, SECTION_VALUES_ANGLE},
      // the centroid of a section with an area lies inside its outline
      {"y_S on the edge", [](SectionValuesProbe& p) { p.y_S = 0; }, SECTION_VALUES_CENTROID_Y},
      {"y_S outside", [](SectionValuesProbe& p) { p.y_S = 1; }, SECTION_VALUES_CENTROID_Y},
      {"z_S on the edge", [](SectionValuesProbe& p) { p.z_S = -30; }, SECTION_VALUES_CENTROID_Z},
      {"z_S inf", [inf](SectionValuesProbe& p) { p.z_S = -inf; }, SECTION_VALUES_CENTROID_Z},
      {"z_S near the edge", [](SectionValuesProbe& p) { p.z_S = -29.99; }, SECTION_VALUES_USABLE},
      // the shear centre may lie outside: as far as the longer side
      {"y_M behind the web", [](SectionValuesProbe& p) { p.y_M = 12; }, SECTION_VALUES_USABLE},
      {"y_M at the grown edge", [](SectionValuesProbe& p) { p.y_M = 30; }, SECTION_VALUES_USABLE},
      {"y_M beyond it", [](SectionValuesProbe& p) { p.y_M = 30.5; }, SECTION_VALUES_SHEAR_CENTRE_Y},
      {"z_M beyond it", [](SectionValuesProbe& p) { p.z_M = -60.5; }, SECTION_VALUES_SHEAR_CENTRE_Z},
      {"z_M nan", [nan](SectionValuesProbe& p) { p.z_M = nan; }, SECTION_VALUES_SHEAR_CENTRE_Z},
      {"no outline", [](SectionValuesProbe& p) { p.y_min = 0; }, SECTION_VALUES_OUTLINE},
      {"outline nan", [nan](SectionValuesProbe& p) { p.z_max = nan; }, SECTION_VALUES_OUTLINE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionValuesProbe p = Heb300();
    c.change(p);
    EXPECT_EQ(Section_Values_Fault(p), c.fault);
  }
}

TEST(SectionValuesFault, TheRefusedValueAndItsName) {
  SectionValuesProbe p = Heb300();
  p.alpha = 3.14159265358979323846 / 2;
  EXPECT_EQ(Section_Values_Fault(p), SECTION_VALUES_ANGLE);
  EXPECT_NEAR(Section_Values_Fault_Value(p, SECTION_VALUES_ANGLE), 90.0, 1e-9);
  EXPECT_STREQ(Section_Values_Fault_Name(SECTION_VALUES_ANGLE), "den Hauptachsenwinkel");
  p = Heb300();
  p.A = -2;
  EXPECT_EQ(Section_Values_Fault_Value(p, Section_Values_Fault(p)), -2.0);
  EXPECT_STREQ(Section_Values_Fault_Name(SECTION_VALUES_AREA), "die Fl\x84" "che A");
}

}  // namespace
