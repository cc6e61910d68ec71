// input_bounds.h - the bounds that the numbers of the component input file
// keep, and the refusal of a number beyond them with the line it stands on.
// Each bound lies far above anything a beam of one straight member can
// have, so that no file a user made is refused, and far enough below the
// range of a double that no analysis, check or single-precision result
// file overflows on a value that passed.
#pragma once
#include <cstdio>

// Any number of the file: not beyond the analysis core's rigid stiffness,
// 1e12, which is also the stiffest spring or restraint there is (a stiffer
// one is rigid).
constexpr double INPUT_MAX_VALUE = 1e12;

// Eccentricities and offsets of a cross-section, a support or a load: no
// farther from the beam axis than the longest span, 500 m.
constexpr double INPUT_MAX_ECCENTRICITY_M = 500.0;
constexpr double INPUT_MAX_ECCENTRICITY_CM = 50000.0;

// Load ordinates (kN/m, kN, kNm/m, kNm), temperatures (K, K/m), imposed
// displacements and imperfection ordinates (mm, per mille, %): 1e7, a
// hundred times the heaviest line load a bridge girder carries in kN/m.
constexpr double INPUT_MAX_LOAD = 1e7;

// Material values: moduli and strengths (N/mm2), thickness limits (mm),
// thermal expansion: 1e7, fifty times the modulus of steel.
constexpr double INPUT_MAX_MATERIAL = 1e7;

// 0 when the value is finite and its magnitude is at most bound.
// Otherwise shows that line N of the file holds the value (what, with
// unit) and the allowed magnitude, N being the line the file's position
// stands on (the value just read ends there), and answers 1.
int Refuse_Input_Value(FILE* file, double value, double bound, const char* what, const char* unit);

// The same bound for a value typed into a sheet, so that every file the
// program writes reads again: 0 when allowed, otherwise shows that the
// value (what, with unit) may be at most the bound and answers 1.
int Refuse_Sheet_Value(double value, double bound, const char* what, const char* unit);

// A plate dimension of a cross-section (what, in cm) read from the file:
// 0 when allowed (finite, from low to bound: 0 for a distance); otherwise
// shows the line and the allowed range and answers 1.
int Refuse_Input_Dimension(FILE* file, double value, double low, double bound, const char* what);

// A bound as the messages print it: its digits, no exponent ("10000000",
// "1000000000000", "0.001"); answers buffer.
const char* Bound_Text(double bound, char* buffer, int size);

// The line (from 1) on which the file's position stands, 0 when the file
// cannot tell; the position is kept.
int Input_Line_At(FILE* file);
