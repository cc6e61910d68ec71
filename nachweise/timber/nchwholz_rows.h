// nchwholz_rows.h - what the DIN 1052 and the EN 1995 timber writers share:
// the action of a rule row, the factor rows of a rewritten rule, and the
// grouping of a rule's rows into cases of equal modification factor.
#pragma once

#include <cstdio>

#include "nachweise/timber/nchwholz.h"

// The action of a rule row: by number (basis 0) or through its load case.
const NchwEinwirkungEntry* Holz_Row_Action(const NchwExtremierung* e, int id);

// The four factors of one rewritten rule row.
struct HolzFactors {
    double pd, ps, gs, gi;
};

// The rule's rows as they stand, one kernel-text line each.
void Holz_Write_Rows(std::FILE* f, const NchwExtremierung* e);
// One row of a rewritten rule in the short form of the output list.
void Holz_Write_Short_Row(std::FILE* f, int id, const HolzFactors& x);

// The rows of a rule grouped by modification factor, in rising order, at
// most six groups; kmod_of gives an action's factor (a row without action
// counts as 0.01).
NchwKmodCases Holz_Form_Kmod_Cases(const NchwExtremierung* e, double (*kmod_of)(const NchwEinwirkungEntry*));
