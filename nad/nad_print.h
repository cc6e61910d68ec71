// Output-list tables of the active annex's parameters: the EN 1990 factors
// (buildings and bridges) and the selected EN 1992, EN 1993 and EN 1995
// parameters, with the dispatchers that print them when the component's
// checks use them.
#pragma once

#include <cstdio>

// The design-check editor installs the function that counts its enabled
// checks of one check type; without it no check counts as in use.
using NAD_Check_Count_Function = int (*)(int check_type);
void Set_NAD_Check_Count_Function(NAD_Check_Count_Function count);

// Numbers of enabled checks that use the parameters of a Eurocode part.
int Uses_EC2_Checks();
int Uses_EC3_Checks();
int Uses_EC5_Checks();
int Uses_EC6_Checks();
int Uses_EC9_Checks();
int Uses_Internal_Forces_Checks();

// The EN 1990 tables: 0 when the bridge group is not shown, else the result
// of the last layout call.
int Print_NAD_EC0_Tables(FILE* list);
// The EN 1990 tables when any Eurocode check is in use, else 0.
int Print_NAD_Tables(FILE* list);
// The tables of every Eurocode part whose checks are in use.
int Print_NAD_Part_Tables(FILE* list);

// The EN 1992 tables: the heading and the tables of EN 1992-1-1, EN 1992-1-2
// and EN 1992-2 whose clause switches are on; nothing for a null file.
void Print_NAD_EC2(FILE* list);
// One table each: 0 when there is no set or the table's switch is off, else
// the last print result.
int Print_NAD_EC2_1_1(FILE* list);
int Print_NAD_EC2_1_2(FILE* list);
int Print_NAD_EC2_2(FILE* list);

// The EN 1995 tables of the shown display groups: 0 when there is no set,
// else the last print result.
int Print_NAD_EC5_Tables(FILE* list);

// The EN 1993 tables: title block and one table per part of EN 1993 whose
// parameter groups are shown; 0 when there is no set.
int Print_NAD_EC3_Tables(FILE* list);
int Print_NAD_EC3_1_Tables(FILE* list);
int Print_NAD_EC3_1_8_Table(FILE* list);
int Print_NAD_EC3_1_5_Table(FILE* list);
int Print_NAD_EC3_1_9_Table(FILE* list);
int Print_NAD_EC3_6_Table(FILE* list);
