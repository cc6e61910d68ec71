// qtyp_calc: turns a cross-section type record into the calculation's
// section description at a position, builds its thin-walled line model
// (the section values are then in the line-model store and the current
// thin-walled section), and loads and saves the imported-section store.
#pragma once

#include <string>

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/qtyp/qtyp.h"

// Length of the name text of a calculation section with its terminator.
constexpr int CALC_SECTION_NAME_SIZE = 40;

// Writes grade, profile record, kind and the dimension floats; `name`
// holds at least 40 bytes (the section's own name field gets the same).
// 1 on success.
int QTyp_To_Calc_Section(const QTyp* q, double x, CalcSection* section, CalcSectionValues* values, char* name);
// `p` is null or {origin y, origin z, angle in radians}.  1 when built.
int QTyp_Build_Line_Model(const double* p, const CalcSection* section, const CalcSectionValues* values,
                          const char* name, int mode);
// Builds the line model of the record at x and so its section values; 0
// when they cannot be had or are not usable (a plate dimension outside its
// extent, a profile the table or the database cannot give, values that fail
// the test of section_values_fault.h).
int QTyp_Calc_Section_Values(const QTyp* q, double x, const double* p, int mode);
// Why the record gives no usable section values at x (0..1 along a haunch):
// empty when QTyp_Calc_Section_Values gives usable ones; else the reason as
// the user reads it (CP850), naming the profile or plate and the value.
std::string QTyp_Section_Values_Fault(const QTyp* q, double x);

// Why the record gives no usable section values at x (0..1 along a haunch):
// empty when QTyp_Calc_Section_Values gives usable ones; else the reason as
// the user reads it (CP850), naming the profile or plate and the value.
std::string QTyp_Section_Values_Fault(const QTyp* q, double x);

int Load_Imported_Section_Store();
int Save_Imported_Section_Store();
// Runs the cross-section program on the imported section of a type-999
// record (a new one when it has none) and keeps its answer; 0 for another
// type.
int QTyp_Edit_Import(QTyp* q);
