// plate_limits.h - the extent of a plate dimension of a cross-section in cm
// (height, width, plate thickness, radius) that the input-file reader, the
// profile-table look-up and the section editors take: finite, above 0 (a
// radius or a distance not below 0), and at most SECTION_MAX_DIMENSION_CM.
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

// A height, width or plate thickness (cm).  NaN is not.
inline bool Plate_Dimension_Allowed(double v) {
  return std::isfinite(v) && v > 0.0 && v <= SECTION_MAX_DIMENSION_CM;
}

// A radius or a distance within the section (cm): 0 allowed.
inline bool Plate_Distance_Allowed(double v) {
  return std::isfinite(v) && v >= 0.0 && v <= SECTION_MAX_DIMENSION_CM;
}
