// EN 1996 parameter set of a national annex: the material partial factors
// of masonry (EN 1996-1-1, 2.4.3 and 2.4.4).  Recommended and alternative
// values, the "#EC6" section text form, comparison, copy, the sheet of the
// annex editor and the output-list table.  No check of this program reads
// the values; they are kept and shown with the annex.
#pragma once

#include <cstdio>

// Version the section writer always stores.
constexpr int NAD_EC6_VERSION = 1;

struct NAD_EC6_Parameter {
    int Flag_Word;
    double gamma_M;       // persistent and transient design situations, 2.4.3(1)
    double gamma_M_acc;   // accidental design situation
    double gamma_M_eq;    // earthquake design situation
    double gamma_M_ser;   // serviceability limit state, 2.4.4
};

// The recommended values; returns the set (null: nothing).
NAD_EC6_Parameter* Init_NAD_EC6_Parameter(NAD_EC6_Parameter* set);
// The alternative values (flag word 1); returns the set.
NAD_EC6_Parameter* Init_NAD_EC6_Alternative(NAD_EC6_Parameter* set);

void Set_NAD_EC6_Flag_Word(NAD_EC6_Parameter* set, int flag_word);

// Writes the section body (version, flag word, the four factors); the last
// print result, 0 for a null file or set, a negative one at a failed print.
int Write_NAD_EC6_Section(FILE* file, const NAD_EC6_Parameter* set);
// Reads a section body: everything starts at 0, then the version and the
// flag word, then as many factors as can be read (none for a version that
// is not positive).  Answers 1 when the body was whole, 0 when the version,
// the flag word or a factor could not be read.
int Read_NAD_EC6_Section(FILE* file, NAD_EC6_Parameter* set);

// 1 when both are given, the flag words are equal and every factor differs
// by at most 0.0001; else 0.
int Equal_NAD_EC6(const NAD_EC6_Parameter* a, const NAD_EC6_Parameter* b);
// Copies the flag word and the four factors when both are given.
void Copy_NAD_EC6(NAD_EC6_Parameter* target, const NAD_EC6_Parameter* source);

// The clause switches of the sheet and the table: 0 the clauses 2.4.3 and
// 2.4.4, 1 the accidental and earthquake rows.
void Select_NAD_EC6_Clauses();
int Get_NAD_EC6_Clause(int position);

// One row of the sheet: when height is nonzero the two tinted boxes of the
// clause and explanation columns, each non-empty text at x 10, 67 and 206;
// answers y + height.
int Add_NAD_EC6_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                           const char* explanation, int font);
// Fills the view area with the EN 1996 sheet of the set and shows it.
int Edit_NAD_EC6(int area, NAD_EC6_Parameter* set, int editable);
// The EN 1996 table of the active annex into an output list.
void Print_NAD_EC6(FILE* list);
