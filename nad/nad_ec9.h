// EN 1999 parameter set of a national annex: the partial factors of
// aluminium structures and the constant C of EN 1999-1-1.  Recommended
// values, the "#EC9" section text form, comparison and copy.
#pragma once

#include <cstdio>

// Version the section writer always stores.
constexpr int NAD_EC9_VERSION = 4;

struct NAD_EC9_Parameter {
    int Flag_Word;
    int Version;
    double gamma_M0;      // cross-section failure (6.1.3(1))
    double gamma_M1;      // instability
    double gamma_M2;      // tensile fracture
    double gamma_Mp;      // pin connections (8.1.1(2))
    double gamma_Mw;      // welded connections
    double gamma_Ms_ser;  // sliding resistance, serviceability limit state
    double gamma_Ms_ult;  // sliding resistance, ultimate limit state
    double gamma_Ma;      // adhesive joints
    double gamma_Mp_ser;  // pins at the serviceability limit state
    double C;             // constant of expression (6.15), 6.2.1(5)
};

// The recommended values; returns the set (null: nothing).
NAD_EC9_Parameter* Init_NAD_EC9_Parameter(NAD_EC9_Parameter* set);
// The same values with flag word 1.
NAD_EC9_Parameter* Init_NAD_EC9_Alternative(NAD_EC9_Parameter* set);

void Set_NAD_EC9_Flag_Word(NAD_EC9_Parameter* set, int flag_word);

// Writes the section body; the last print result, 0 for a null file or set.
int Write_NAD_EC9_Section(FILE* file, const NAD_EC9_Parameter* set);
// Resets the set and reads a section body: 1 when every value the version
// holds was read, 0 when one could not be read (what was not read keeps its
// recommended value) or file or set is null.
int Read_NAD_EC9_Section(FILE* file, NAD_EC9_Parameter* set);

// 1 when both are given, the flag words are equal and every factor differs
// by at most 0.0001; else 0.
int Equal_NAD_EC9(const NAD_EC9_Parameter* a, const NAD_EC9_Parameter* b);
// Copies everything but the version.
void Copy_NAD_EC9(NAD_EC9_Parameter* target, const NAD_EC9_Parameter* source);

// The clause switches of the page and the table: 0 clause 6.1.3 and the
// connections, 1 the tensile fracture row, 2 clause 8.1.1.
void Select_NAD_EC9_Clauses();
int Get_NAD_EC9_Clause(int n);
// One row of the page: the tinted clause and explanation boxes when height
// is nonzero, each non-empty text at x 10, 67 and 206; answers y + height.
int Add_NAD_EC9_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                           const char* explanation, int font);
// Fills the view area with the EN 1999 page of the set and shows it.
int Edit_NAD_EC9(int area, NAD_EC9_Parameter* set, int editable);
// The EN 1999 table of the active annex into an output list.
void Print_NAD_EC9(FILE* list);
