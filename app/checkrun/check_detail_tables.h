// check_detail_tables.h - the tables that the member and support check runs
// write into the detail protocol of a detail point: the support description
// ("Lagerangaben"), the load-case results table with its column stops,
// titles, units and rows, and the stress and utilisation lines of a member
// check summary.  Texts are code page 850 in the output-list text format.
#pragma once

#include <cstdio>

// Row flags of the load-case table: 1 deformations, 2 internal forces (the
// reactions at a support), 4 names.
enum { LCT_DEFORMATIONS = 1, LCT_FORCES = 2, LCT_NAMES = 4 };

// The column stops of the load-case table; `wide` is set for the bimoment
// column of a member and always for a support.  Answers the number of stops
// written (all but the last); `table_flag` 2 for a wide table, else 1.
int Loadcase_Table_Stops(int row_flags, int wide, double* stops, int* table_flag);
// The header (frame, stops, titles, units) of the table.
int Write_Loadcase_Table_Header(FILE* file, int member, int row_flags, int bimoment);
// The column titles and the unit line of the deformation and force
// (reaction) groups of the row flags, as the combination tables share them.
void Write_Loadcase_Table_Titles(FILE* file, int member, int row_flags, int bimoment);
void Write_Loadcase_Table_Units(FILE* file, int member, int row_flags, int bimoment);
// The values of the deformation and force (reaction) groups of a value row.
void Write_Loadcase_Table_Values(FILE* file, int member, int row_flags, int bimoment, const double* values);
// One row: the load-case number, the present columns of the value row and
// the name.  Nothing without row flags.
int Write_Loadcase_Table_Row(FILE* file, int member, int row_flags, int bimoment, int number, const char* name,
                             const double* values);

// The support description of a restrained point: three displacement and
// three rotation restraints (> 0 spring, < 0 fixed, 0 free).
int Write_Lagerangaben(FILE* file, const float* restraints);

// The stress and utilisation lines of the "Zusammenfassung:" block from the
// check total's minimum and maximum check rows and the point's flag word.
// With `n` > 0 the rows are the n rows of n values that go with the extreme
// of each value (value k taken from the row of k); 0 for two plain rows.
// `not_made`: why the check was not made whole (its line then says so).
int Write_Member_Stress_Summary(FILE* file, const double* min_row, const double* max_row, int flags, int n = 0,
                                const char* not_made = nullptr);
