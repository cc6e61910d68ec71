// membtext.h - the description texts that precede the results of a detail
// point in the check protocol: material and standard, the cross-section with
// its geometry and section values, the basis of the check (interaction
// formula, plastic method, elastic check with its relief clauses, c/t
// limits) and the buckling lengths.  They go into the detail protocol file
// of the check run with the line prefix "  ".
#pragma once

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/stabnw/membsel.h"

struct Nachweis;
struct Nachweisdaten;

// Material and cross-section of a point; `pair` may be null.
void Print_Section_Material_Text(const MemberCheckPair* pair, int point, int spatial);
// The cross-section part; the line-model builder's failure code when the
// line model cannot be built, else 0.
int Print_Section_Geometry_Text(const MemberCheckPair* pair, int point, const CalcSection* section,
                                CalcSectionValues* values, const char* name, int spatial);
// The basis of a check at a point.
void Print_Member_Check_Detail(int point, const Nachweisdaten* data, const Nachweis* check,
                               int unused_1, int unused_2, int spatial);
// Material with the bar diameter; the elastic check line alone.
void Print_Material_Diameter_Text(const MemberCheckPair* pair, int point);
void Print_Elastic_Check_Text(int point, const Nachweisdaten* data);
