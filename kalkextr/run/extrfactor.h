// The factorisation table of a detail protocol: for the columns of a point
// the value and the combination of load cases and factors that governs it.
#pragma once
#include "kalkextr/run/extrrun.h"

#include <cstdio>

struct FactorTable {
    int flags;          // 1 no table frame, 2 the indent is valid, 4 combination only for a nonzero value
    int print_options;  // for ExtrInfo_Print_Text
    const double* min_rows;
    const double* max_rows;
    int row_step;
    const double* plain_row;
    const ExtrInfo* extr_info;
    const SourceRef* map;
    const char* const* formats;  // one printf format per column, null: not printed
    int n_columns;
    int value_width;  // <= 0: the widest formatted value
    int min_width;
    int indent;
    const char* const* component_names;
};

int Print_Faktorisierung_Table(FILE* file, int point, const FactorTable* table);
// Length of a text as shown: output-list escapes do not count.
int Displayed_Length(const char* text);
