// device_clip.h - computed drawing values on their way to device
// coordinates: a value that is not finite or lies far beyond any drawable
// surface never reaches an integer conversion or a rasteriser unguarded.
// The screen's primitives and the printed list's renderer cut lines and
// polygons to a rectangle here, so that the part that can be seen is drawn
// as it is and the rest is left out.
#pragma once

#include <vector>

// Device coordinates are kept within +-kDevicePxLimit: far more than any
// surface holds, and far enough from the int range that sums of a few
// coordinates never overflow.
constexpr double kDevicePxLimit = 16777216.0;

// Whether every one of n values is a finite number.
bool Device_Values_Finite(const double* v, int n);

// A device coordinate from a computed value, truncated towards zero as int()
// would be; values beyond the limit (infinities included) stand at the
// limit, a value that is not a number at 0.  Callers that must not draw
// such a shape at all check Device_Values_Finite first.
int Device_Px(double v);

// Cuts the segment (x0, y0)-(x1, y1) to the rectangle rx0..rx1, ry0..ry1;
// false when nothing of it is inside (or a value is not finite).  t0 answers
// the fraction of the segment cut off at its start.
bool Clip_Segment(double& x0, double& y0, double& x1, double& y1, double rx0, double ry0, double rx1,
                  double ry1, double* t0 = nullptr);

// Cuts a closed polygon (x, y pairs) to the rectangle; the points of the
// visible part, none when nothing is inside or a value is not finite.
std::vector<double> Clip_Polygon(const double* xy, int n, double rx0, double ry0, double rx1, double ry1);
