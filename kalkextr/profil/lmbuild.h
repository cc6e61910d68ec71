// lmbuild.h - the builder of the thin-walled line model: turns a calculation
// section (rolled profile, parametric shape, bar or section given by values)
// into the current thin-walled section, has it computed and fills the
// line-model store, with a one-entry cache keyed on the section.
#pragma once

#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"

// Option word of the builder: bits 2, 4, 8, 16 take the section values of a
// rolled profile from the profile table (2 area, centroid, principal axes and
// moduli; 4 torsion constant; 8 warping constant; 16 plastic moduli); bits
// 0x2000, 0x4000, 0x8000, 0x10000 take the same groups of a parametric shape
// from the closed formulas.  Initially 30.
int Get_Linienmodell_Value_Options();
void Set_Linienmodell_Value_Options(int options);

// Builds the line model of a section, or finds it in the cache.  `reference`
// is null or three doubles (y, z, angle in radians) placing the profile; all
// zero counts as none.  `name_text` is a four-character prefix whose first
// character is the turn mark '-' and then the profile name.  `message_file`
// (may be null) gets " Profil nicht bekannt.\n" for an unknown table
// profile.  0 when the model is valid; otherwise 1 (not built, the cached
// build had failed), 99 (imported section block not readable),
// LM_VALUES_NOT_USABLE (the computed values fail the test of
// section_values_fault.h) or the failure code of the section calculation.
int Build_Profil_Linienmodell(const double* reference, const CalcSection* section,
                              const char* name_text, const CalcSectionValues* values,
                              int axis_type, FILE* working_file, FILE* message_file);

constexpr int LM_VALUES_NOT_USABLE = 97;

// The test's answer on the last section the builder computed (kept while
// the cache holds it) and, into *probe when not null, the values it tested.
struct SectionValuesProbe;
int Linienmodell_Values_Fault(SectionValuesProbe* probe);

// The same without a reference.
int Get_Profil_Linienmodell(const CalcSection* section, const char* name_text,
                            const CalcSectionValues* values, int axis_type, FILE* working_file,
                            FILE* message_file);
