// lkom_generation.h - the generation run of the load collectives of a
// generation rule through the check editor's generator and the work file
// "LGRP.TMP".
#pragma once

struct Lastkollektivgruppe;
struct Lkom_Regel;
struct Nachweisgruppe;

// Generates the collectives of `rule` (the data of `group`), with all = 1
// also those of every other stale rule of the check group; the result of
// deleting the work file (0 when deleted), 0 or a negative index on failure.
int Generate_Lkoms(Lastkollektivgruppe* group, Lkom_Regel* rule, int all);
// Generates every stale rule of the check group (null: none) and answers
// the number of collectives of all its rules.
int Generate_All_Lkoms(Nachweisgruppe* checks);
// Installs Generate_Lkoms as the generator of the calculation's rules.
void Install_Lkom_Generation();
// How many writes of the work file failed (each was named to the user, with
// its reason, and nothing of it was read back).
int Lkom_Work_File_Write_Failures();
