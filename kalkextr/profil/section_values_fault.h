// section_values_fault.h - the one test of the section values of a
// cross-section, whatever gave them: a record of the profile table or the
// profile database, the line model of a parametric shape, an imported
// section.  Values are usable when the area and the second moments are
// finite and above 0, the angle of the principal axes is finite and within
// 45 degrees of the section's own y axis (the first principal axis is the
// one nearer y), the centroid is finite and inside the bounding box of the
// outline, and the shear centre is finite and no farther outside that box
// than its longer side (the shear centre of an open section may lie outside
// its outline: a channel's behind the web, at most half the flange width;
// a slit tube's one radius beyond the slit).
#pragma once

struct SectionValuesProbe {
  double A = 0;                 // area, cm2
  double I_y = 0, I_z = 0;      // about the centroid, parallel to y and z, cm4
  double I_1 = 0, I_2 = 0;      // principal, cm4
  double alpha = 0;             // principal axes against the section's own y axis, radians
  double y_S = 0, z_S = 0;      // centroid
  double y_M = 0, z_M = 0;      // shear centre
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;  // bounding box of the outline
};

enum SectionValuesFault {
  SECTION_VALUES_USABLE = 0,
  SECTION_VALUES_OUTLINE,       // the box is not finite or has no extent
  SECTION_VALUES_AREA,
  SECTION_VALUES_I_Y,
  SECTION_VALUES_I_Z,
  SECTION_VALUES_I_1,
  SECTION_VALUES_I_2,
  SECTION_VALUES_ANGLE,
  SECTION_VALUES_CENTROID_Y,
  SECTION_VALUES_CENTROID_Z,
  SECTION_VALUES_SHEAR_CENTRE_Y,
  SECTION_VALUES_SHEAR_CENTRE_Z,
};

// The first value that is not usable, SECTION_VALUES_USABLE when none.
int Section_Values_Fault(const SectionValuesProbe& v);

// The value a fault names (the angle in degrees), and its name with its
// article as the messages use it (CP850): "die Fl\x84" "che A", ...
double Section_Values_Fault_Value(const SectionValuesProbe& v, int fault);
const char* Section_Values_Fault_Name(int fault);
