// qtyp_ops.h - the program's one cross-section table of the section records:
// every section's cross-section is a cross-section type record (QTyp), read,
// written, copied, cut and evaluated through these operations; and the
// section values at a position that the table's value slot delivers.
#pragma once

struct QTyp;
struct SectionDataOps;
struct SectionValuesAtX;

// The default table; the application installs it at start-up with
// Set_Default_SectionDataOps.
const SectionDataOps* QTyp_Section_Data_Ops();

// Section values of the record at relative position x (0 start, 1 end) from
// the thin-walled section analysis, referred to the shear centre with
// reference angle 0.  Without values the fixed default record is filled and
// the answer is 0.
int QTyp_Values_At(const QTyp* q, double x, void* context, SectionValuesAtX* out);
// The sectorial coordinate (unit warping, cm2) of the thin-walled section of
// the record at relative position x in the point (y, z) (cm): taken along
// the wall that holds the point (within 0.75 of its thickness), else the
// mean of all walls weighted by their nearness.  out = (y, z, value); 1, or
// 0 without section values (value 0).
int QTyp_Point_Value(const QTyp* q, double x, void* context, double y, double z, double out[3]);
// The beam element's warping-ordinate hook: the value of QTyp_Point_Value
// for the section record's cross-section (0 when there is none).
int Section_Value_At_Hook(void* section_data, double x, double y, double z, double* out);
