// section_dims.h - the sanity test of the dimensions of a parametric steel
// cross-section before the section editor's page or a steel section sheet
// stores them: every height, width and thickness at least the smallest
// plate dimension, no distance negative, none beyond the extent of a plate
// dimension (plate_limits.h), the plates no thicker than the height leaves room for, and no value that
// the input file would refuse when read again.
#pragma once

struct QTyp;

enum {
    SECTION_DIMS_OK = 0,
    SECTION_DIMS_NOT_POSITIVE = 1,   // a height, width or thickness <= 0, or a distance < 0
    SECTION_DIMS_TOO_THICK = 2,      // the plates are thicker than the height allows
    SECTION_DIMS_TOO_LARGE = 3,      // a dimension or distance beyond SECTION_MAX_DIMENSION_CM
    SECTION_DIMS_BEYOND_FILE = 4,    // another value beyond the bound of every number of the input file
    SECTION_DIMS_TOO_SMALL = 5,      // a height, width or thickness above 0 but below SECTION_MIN_DIMENSION_CM
};

// The fault of the record's start values (and end values when haunched);
// named profiles and imported sections are not tested (SECTION_DIMS_OK).
int Section_Dimension_Fault(const QTyp* q);
// Shows the message box of a fault (nothing for SECTION_DIMS_OK).
void Show_Section_Dimension_Fault(int fault);
