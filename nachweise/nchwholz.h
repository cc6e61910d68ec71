// nchwholz.h - timber check rules to DIN 1052 in the kernel check text:
// strength rules split into cumulative kmod cases and carrying gamma_M and
// kmod, deflection rules turned into their partial checks with kdef, and
// load collectives with gamma_M and kmod.
#pragma once

#include <cstdio>

#include "nachweise/nchwmodel.h"

int Write_Strength_Rule_DIN1052(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Deflection_Rule_DIN1052(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Creep_Rule_DIN1052(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Lkom_DIN1052(std::FILE* file, NchwNachweis* check, NchwLastkollektiv* lkom, int situation);
double Lkom_Kmod_DIN1052(int count, const NchwLkomRow* rows);

// The kmod cases of a rule: case number per row (0 none), the number of
// cases and the kmod of each case (at most 6).
struct NchwKmodCases {
    int count;
    double kmod[6];
    int* row_case;  // owned, row_count entries
};
NchwKmodCases Form_Kmod_Cases_DIN1052(const NchwExtremierung* rule);
// The cases with the kmod of each row's action from `kmod_of` (0.01 for a
// row whose action is not found).
struct NchwEinwirkungEntry;
NchwKmodCases Form_Kmod_Cases(const NchwExtremierung* rule, double (*kmod_of)(const NchwEinwirkungEntry*));
// The action of a rule row: by number (basis 0) or through its load case.
const NchwEinwirkungEntry* Nchw_Rule_Row_Action(const NchwExtremierung* rule, int id);
void Free_Kmod_Cases(NchwKmodCases* cases);

// Output-list tables of the print of the check definitions.
void Print_Kmod_Cases_DIN1052(std::FILE* file, const NchwExtremierung* rule);
// Prints the cases (and frees them).
void Print_Kmod_Cases(std::FILE* file, const NchwExtremierung* rule, NchwKmodCases cases);
void Print_Deflection_Rule_DIN1052(std::FILE* file, const NchwExtremierung* rule, int check_number);
void Print_Creep_Rule_DIN1052(std::FILE* file, const NchwExtremierung* rule, int check_number);
