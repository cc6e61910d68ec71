// Reading the check model back from the check input file of a check run:
// the actions with their load-case groups and load cases, and the checks
// with their data records, extremisations, load collectives, groups and the
// objects they apply to.  Reading errors are shown at once.
#pragma once
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"

#include <cstdio>

using Nachweis_Typ_Check_Filter = int (*)(int typ, void* user);

int Read_Einwirkungen(FILE* file, Einwirkungsgruppe** set);
// flags: 1 the checks apply to every object of their type; 2 keep and
// extend the group in *group (else it is freed and a new one made).
int Read_Nachweise(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe** group, NachweisTyp_Lookup lookup,
                   const char* keyword, const int* kinds, int n_kinds, int ignored, int flags,
                   Nachweis_Typ_Check_Filter filter, void* user);
int Read_Nachweise_Filtered(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe** group,
                            NachweisTyp_Lookup lookup, const char* keyword, const int* kinds, int n_kinds,
                            int ignored, int flags);

struct Nachweis_Read_Args {
    FILE* file;
    Einwirkungsgruppe* set;
    Nachweisgruppe** group;
    NachweisTyp_Lookup lookup;
    const char* keyword;
    int kind;  // 2 member checks, 4 support checks
    int flags;
};
int Read_Nachweise_Of_Kind(const Nachweis_Read_Args* args);
int Read_Nachweise_Of_Kind_Filtered(const Nachweis_Read_Args* args, Nachweis_Typ_Check_Filter filter,
                                    void* user);
int Read_Einwirkungen_und_Nachweise(FILE* file, Einwirkungsgruppe** set, Nachweisgruppe** group,
                                    NachweisTyp_Lookup lookup);
