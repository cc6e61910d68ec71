// nchwstd.h - standard factors of extremisation rules: the rows that a rule
// in "standard" mode takes from the factor sets by the check type's factor
// rule, limit state and combination, and the small bridge-folder helpers.
#pragma once

#include "nachweise/model/nchwmodel.h"

struct NchwFaktorRow;

NchwExtrRow* Get_Standard_Extremierung(NchwNachweis* check, int* count, int* rule, int* basis, int* limit_state,
                                       int* combination);
int Get_Bridge_Situation_Kind(int folder_kind);
int Is_Alternative_Bridge_Folder(int folder_kind);
void Set_Bridge_Design_Situation(int situation);
int Get_Bridge_Design_Situation();

// Copies factor rows into a new array of extremisation rows and frees them.
NchwExtrRow* Nchw_Rows_from_Faktoren(NchwFaktorRow* rows, int count);
