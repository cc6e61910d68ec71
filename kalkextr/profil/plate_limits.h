// plate_limits.h - the extent of a plate dimension of a cross-section in cm
// (height, width, plate thickness, radius) that the input-file reader, the
// profile-table look-up, the profile database and the section editors take:
// finite, at least SECTION_MIN_DIMENSION_CM (a radius or a distance not
// below 0), and at most SECTION_MAX_DIMENSION_CM.
//
// 10,000 cm (100 m) lies below a third of the longest span the program
// analyses (500 m, brellib/system/beam_limits.h).  A member whose span is
// less than three times its depth is no beam but a deep beam (EN 1992-1-1,
// 5.3.1(3)): its sections do not stay plane, and the beam theory the
// analysis and the member checks rest on does not hold for it.  So no
// section of a beam the program can analyse is deeper or wider; the
// deepest steel girders built stay far below it, and a section drawn at the
// scale of the beam stays within the drawable range.
#pragma once

#include <cmath>

constexpr double SECTION_MAX_DIMENSION_CM = 10000.0;

// 0.01 cm (0.1 mm) lies below the thinnest plates of steel and aluminium
// members, foils and sheets of a few tenths of a millimetre, so no section
// a user builds is refused; a thinner plate is no member's but a slip of
// the unit or the decimal point, and its section values (A, I, W of a web
// of 1e-30 cm) give utilisations no check can stand on.  The input file
// keeps six decimals of a dimension in cm, so every allowed value is
// written with at least three significant digits and reads again.
constexpr double SECTION_MIN_DIMENSION_CM = 0.01;

// A height, width or plate thickness (cm).  NaN is not.
inline bool Plate_Dimension_Allowed(double v) {
  return std::isfinite(v) && v >= SECTION_MIN_DIMENSION_CM && v <= SECTION_MAX_DIMENSION_CM;
}

// The same for a value of the profile table or database, which hold single
// precision: the bound as the nearest float, so that a record at 0.01 cm is
// one.
inline bool Plate_Dimension_Allowed(float v) {
  return std::isfinite(v) && v >= static_cast<float>(SECTION_MIN_DIMENSION_CM) &&
         v <= static_cast<float>(SECTION_MAX_DIMENSION_CM);
}

// A radius or a distance within the section (cm): 0 allowed.
inline bool Plate_Distance_Allowed(double v) {
  return std::isfinite(v) && v >= 0.0 && v <= SECTION_MAX_DIMENSION_CM;
}
