// nchwholz.h - timber check rules to DIN 1052 and EN 1995 in the kernel
// check text: strength rules split into cumulative kmod cases and carrying
// gamma_M and kmod, deflection rules turned into their partial checks with
// kdef, fire rules, and load collectives with gamma_M and kmod.
#pragma once

#include <cstdio>

#include "nachweise/model/nchwmodel.h"

struct NchwEinwirkungEntry;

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
void Free_Kmod_Cases(NchwKmodCases* cases);

// Writes the rows of a load collective ("lastfall psi gamma /" each).
void Write_Lkom_Rows(std::FILE* file, const NchwLastkollektiv* lkom);

// Output-list tables of the print of the check definitions.
// Prints the groups of formed kmod cases with their rows and frees them.
void Print_Kmod_Cases(std::FILE* file, const NchwExtremierung* rule, NchwKmodCases cases);
void Print_Kmod_Cases_DIN1052(std::FILE* file, const NchwExtremierung* rule);
void Print_Deflection_Rule_DIN1052(std::FILE* file, const NchwExtremierung* rule, int check_number);
void Print_Creep_Rule_DIN1052(std::FILE* file, const NchwExtremierung* rule, int check_number);

// EN 1995 (check types 221, 222, 224, 225), with the active annex's factors.
int Write_Strength_Rule_EC5(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Fire_Rule_EC5(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Deflection_Rule_EC5(std::FILE* file, NchwNachweis* check, NchwExtremierung* rule, int situation);
int Write_Lkom_EC5(std::FILE* file, NchwNachweis* check, NchwLastkollektiv* lkom, int situation);
int Write_Lkom_Fire_EC5(std::FILE* file, NchwNachweis* check, NchwLastkollektiv* lkom, int situation);
// kmod of an action by its load-duration class and the service class (0 outside).
double Kmod_EC5(const NchwEinwirkungEntry* action);
double Lkom_Kmod_EC5(int count, const NchwLkomRow* rows);
NchwKmodCases Form_Kmod_Cases_EC5(const NchwExtremierung* rule);
void Print_Kmod_Cases_EC5(std::FILE* file, const NchwExtremierung* rule);
void Print_Deflection_Rule_EC5(std::FILE* file, const NchwExtremierung* rule, int check_number, const int* options);
