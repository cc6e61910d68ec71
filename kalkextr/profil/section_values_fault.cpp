// section_values_fault: the test of section values and the names of what
// it refuses.
#include "kalkextr/profil/section_values_fault.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks section values one after another and reports the first that cannot be used, as a code.
// The two other functions turn that code into the offending number and its German name for a
// message. All three work from their arguments alone and keep no state, so a new code needs a case
// in each switch as well as its test.
constexpr double kPi = 3.14159265358979323846;
// 45 degrees and the rounding of a single-precision tan(alpha) of 1.
constexpr double kMaxAngle = kPi / 4 + 1e-4;

// The finiteness test turns away infinity, which would pass a plain v > 0.
bool Positive(double v) { return std::isfinite(v) && v > 0.0; }
bool Strictly_Within(double v, double lo, double hi) { return std::isfinite(v) && v > lo && v < hi; }
bool Within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

int Section_Values_Fault(const SectionValuesProbe& v) {
  const double b = v.y_max - v.y_min, h = v.z_max - v.z_min;
  // The box is tested before everything else because the centroid and shear centre are measured
  // against it further down.
  if (!Positive(b) || !Positive(h) || !std::isfinite(v.y_min) || !std::isfinite(v.z_min))
    return SECTION_VALUES_OUTLINE;
  if (!Positive(v.A)) return SECTION_VALUES_AREA;
  if (!Positive(v.I_y)) return SECTION_VALUES_I_Y;
  if (!Positive(v.I_z)) return SECTION_VALUES_I_Z;
  if (!Positive(v.I_1)) return SECTION_VALUES_I_1;
  if (!Positive(v.I_2)) return SECTION_VALUES_I_2;
  // The margin of 1e-4 radians is about 0.006 degrees, so 45.005 degrees still passes and 45.01
  // does not.
  if (!Within(v.alpha, -kMaxAngle, kMaxAngle)) return SECTION_VALUES_ANGLE;
  // A section with an area has its centroid within the interior of its
  // outline, so not on the box's edge either.
  if (!Strictly_Within(v.y_S, v.y_min, v.y_max)) return SECTION_VALUES_CENTROID_Y;
  if (!Strictly_Within(v.z_S, v.z_min, v.z_max)) return SECTION_VALUES_CENTROID_Z;
  // The longer side widens the box in both directions: with y from 0 to 10 and z from 0 to 30, y_M
  // may lie from -30 to 40 and z_M from -30 to 60.
  const double grow = std::max(b, h);
  if (!Within(v.y_M, v.y_min - grow, v.y_max + grow)) return SECTION_VALUES_SHEAR_CENTRE_Y;
  if (!Within(v.z_M, v.z_min - grow, v.z_max + grow)) return SECTION_VALUES_SHEAR_CENTRE_Z;
  return SECTION_VALUES_USABLE;
}

double Section_Values_Fault_Value(const SectionValuesProbe& v, int fault) {
  switch (fault) {
    // One number has to stand for the whole box, so the larger extent is given.
    case SECTION_VALUES_OUTLINE: return std::max(v.y_max - v.y_min, v.z_max - v.z_min);
    case SECTION_VALUES_AREA: return v.A;
    case SECTION_VALUES_I_Y: return v.I_y;
    case SECTION_VALUES_I_Z: return v.I_z;
    case SECTION_VALUES_I_1: return v.I_1;
    case SECTION_VALUES_I_2: return v.I_2;
    case SECTION_VALUES_ANGLE: return v.alpha * 180.0 / kPi;
    case SECTION_VALUES_CENTROID_Y: return v.y_S;
    case SECTION_VALUES_CENTROID_Z: return v.z_S;
    case SECTION_VALUES_SHEAR_CENTRE_Y: return v.y_M;
    case SECTION_VALUES_SHEAR_CENTRE_Z: return v.z_M;
    default: return 0.0;
  }
}

const char* Section_Values_Fault_Name(int fault) {
  switch (fault) {
    case SECTION_VALUES_OUTLINE: return "den Umriss";
    // The literal is split because a hex escape takes in every hex digit that follows; the c of
    // "che" would become part of \x84.
    case SECTION_VALUES_AREA: return "die Fl\x84" "che A";
    case SECTION_VALUES_I_Y: return "das Fl\x84" "chenmoment I_y";
    case SECTION_VALUES_I_Z: return "das Fl\x84" "chenmoment I_z";
    case SECTION_VALUES_I_1: return "das Hauptfl\x84" "chenmoment I_1";
    case SECTION_VALUES_I_2: return "das Hauptfl\x84" "chenmoment I_2";
    case SECTION_VALUES_ANGLE: return "den Hauptachsenwinkel";
    case SECTION_VALUES_CENTROID_Y: return "die Schwerpunktlage y_S";
    case SECTION_VALUES_CENTROID_Z: return "die Schwerpunktlage z_S";
    case SECTION_VALUES_SHEAR_CENTRE_Y: return "die Schubmittelpunktlage y_M";
    case SECTION_VALUES_SHEAR_CENTRE_Z: return "die Schubmittelpunktlage z_M";
    // Also reached for SECTION_VALUES_USABLE, for which the value function gives 0.
    default: return "einen Wert";
  }
}
