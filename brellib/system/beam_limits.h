// beam_limits.h - the extent of a beam the program analyses: 1 to 25 spans,
// each at least 1 cm and at most 500 m.  The input-file reader, the
// new-component wizard and the section editor refuse anything outside, so
// that no count or length the program derives from the beam (elements,
// result points, drawn arrows, printed rows) can grow without bound.
//
// 500 m lies well above any span a continuous beam of one straight member
// is built with (the longest girder spans are about 300 m) and keeps the
// whole beam within 12.5 km, some 125,000 result points at the default
// distance of 0.1 m.
#pragma once

#include <cmath>

constexpr int BEAM_MAX_SPANS = 25;
constexpr double BEAM_MAX_SPAN_LENGTH = 500.0;  // m

// "On the beam": a load whose stored position lies beyond an end of the
// beam by no more than this is taken as lying at that end (the six
// decimals the file keeps for every length it adds up round by less).  The
// reader places such a load at the end, so that the analysis core, whose
// own tolerance is a 100,000th of the beam, calculates it; a load farther
// off is refused.
constexpr double BEAM_POSITION_TOLERANCE = 0.001;  // m

// A position (m from the start) on a beam of the given length, within the
// tolerance.  NaN is not.
inline bool Position_On_Beam(double x, double beam) {
    return std::isfinite(x) && x >= -BEAM_POSITION_TOLERANCE && x <= beam + BEAM_POSITION_TOLERANCE;
}

// An offset of a load from its anchor node (m): no longer than the beam
// and the tolerance.
inline bool Offset_On_Beam(double offset, double beam) {
    return std::fabs(offset) <= beam + BEAM_POSITION_TOLERANCE;
}

// The shortest span: 1 cm, ten times the tolerance above, so that no load
// can be "on" a span and beside it at once.  The analysis core resolves
// positions to a 100,000th of the beam; a span must also be at least
// BEAM_MIN_SPAN_FRACTION of the whole beam (ten of the core's tolerances),
// which the reader checks once the beam is known.
constexpr double BEAM_MIN_SPAN_LENGTH = 0.01;     // m
constexpr double BEAM_MIN_SPAN_FRACTION = 1e-4;

// A span the analysis core resolves on a beam of the given length (m).
inline bool Span_Resolved(double span, double beam) { return span >= BEAM_MIN_SPAN_FRACTION * beam; }

// A span the program can analyse: finite, at least the shortest span, at
// most the bound.
inline bool Span_Length_Allowed(double length) {
    return std::isfinite(length) && length >= BEAM_MIN_SPAN_LENGTH && length <= BEAM_MAX_SPAN_LENGTH;
}

// The shortest element length and result-point distance the user may give
// (a value not above 0 stands for the default).  1 mm lies well below any
// element or result spacing a beam of steel or aluminium members is
// analysed with (plate thicknesses start there); a finer one only makes
// points and elements no one can use.
constexpr double BEAM_MIN_DIVISION_LENGTH = 0.001;  // m

// A shown or stored division length: not above 0 (the default) or at
// least the shortest one.  NaN is not allowed.
inline bool Division_Length_Allowed(double length) {
    return length <= 0.0 || (std::isfinite(length) && length >= BEAM_MIN_DIVISION_LENGTH);
}
