// The check input file of a check run: the actions, load-case groups, load
// cases and the active checks written as one text work file, and the
// parking of the user's action set and check group while the check run
// works on the models it read back from that file.
#pragma once
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

// The load cases the analysis core solved: their count, the load case at an
// index, and the core's index of a load case (negative when unknown).
struct Nwin_Loadcase_Source {
    int count;
    void* (*get)(int index);
    int (*index)(const void* loadcase);
};

// Parks the current models and writes the work file `name` from them
// (a null name only parks).  A failure is a fatal calculation message.
int Write_Nachweis_Eingabe(const char* name, const Nwin_Loadcase_Source* source, int (*extra_writer)(FILE* file));
int Write_Nwin_Einwirkungen(FILE* file, const Einwirkungsgruppe* set, const Nwin_Loadcase_Source* source);
int Write_Nwin_Nachweise(FILE* file, const Nachweisgruppe* group, const Nwin_Loadcase_Source* source);
// Frees the read-back models and makes the parked ones current again,
// deleting the work file `name` when given; 0 when nothing is parked.
int Restore_Nachweis_Modell(const char* name);
int Is_Nachweis_Modell_Parked();

// Frees the check data record of every check of the group.
void Free_Check_Data_Records(Nachweisgruppe* group);
