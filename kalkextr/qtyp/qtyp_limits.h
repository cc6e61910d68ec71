// qtyp_limits.h - which of the ten values of a cross-section type record
// described by its dimensions are plate dimensions (heights, widths,
// thicknesses: from SECTION_MIN_DIMENSION_CM) and which are distances (not
// below 0), per shape type, and the test of the plate thicknesses against
// the height.  The
// input-file reader and the section editors test the values by this table,
// against the extent of plate_limits.h.
#pragma once

struct QTyp;

enum {
  QTYP_VALUE_FREE = 0,       // not a dimension of the shape
  QTYP_VALUE_DIMENSION = 1,  // a height, width or thickness: from SECTION_MIN_DIMENSION_CM
  QTYP_VALUE_DISTANCE = 2,   // a distance or radius: not below 0
};

// The kind of value `index` (0 .. 9) of a record of shape type `type`.
int QTyp_Value_Kind(int type, int index);

// True when the record is described by its values (parametric, or one of
// the shape types 7 .. 12 that only exist so), false for a named profile or
// an imported section.
bool QTyp_Has_Dimensions(const QTyp* q);

// True when the end values are the section's too (a haunch of a shape
// other than the tube, whose haunch keeps its start values).
bool QTyp_End_Values_Used(const QTyp* q);

// True when the plates of the values fit into the height the shape type
// gives them (twice the flange of an I within its depth, ...).
bool QTyp_Plates_Fit(int type, const double* v);

// True when value `index` of a record of shape type `type` is allowed by
// its kind (free values always are).
bool QTyp_Value_Allowed(int type, int index, double v);

// True when every plate dimension and distance of the start values (and of
// the end values when the record uses them) is allowed; always for a
// record not described by its values.
bool QTyp_Dimensions_Allowed(const QTyp* q);
