// Saved selection states: the text form of which items, objects and entries
// of a selection are on, with the items' table properties; written to the
// component's state files and to key files, read back tolerantly of older
// selection definitions.
#pragma once

#include <cstdio>

#include "app/outlist/outsel.h"

int Write_Selection_States(FILE* file, OutputSelection* selection, int desk);
int Read_Selection_States(FILE* file, OutputSelection* selection, int desk);
void Reset_Selection_States(OutputSelection* selection);
void Complete_Selection_States(OutputSelection* selection);

// Both selections from (flag 0) the component's state files, else the
// program's default state files; 0 when a file could not be read.
int Read_Output_Selections(int flag);
// Both selections into the component's state files; 0 on a failure.
int Write_Output_Selections();

int Save_Selection_to_KeyFile(int keyfile, int key, const char* name, OutputSelection* selection,
                              int desk);
int Load_Selection_from_KeyFile(int keyfile, int key, const char* name, OutputSelection* selection,
                                int desk);
