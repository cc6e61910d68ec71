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
