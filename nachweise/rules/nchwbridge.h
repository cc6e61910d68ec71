// nchwbridge.h - factors of load cases in bridge-specific folders: the
// dispatch of a check type to its road-bridge factor rule, and the rows of
// extremisation rules and load collectives of the bridge superposition rules.
#pragma once

#include "nachweise/model/nchwmodel.h"

// The four factors of a folder type (101..127) for the check type's rule;
// the prestress factors of the annex rules come from the active annex's
// EN 1992 set.  Answers 0 (and zeros) where the check's option selects no
// rule; else 1.
int Get_Standard_Factors(int type_id, int folder_kind, const int* options, double* psi_dom, double* psi_sub,
                         double* gamma_sup, double* gamma_inf);
// Rows of the selected load cases in bridge folders; mode 0 standard, mode 1
// the user-defined generation (with the design-situation message).
NchwExtrRow* Build_Bridge_Rows(NchwNachweis* check, int* count, int mode);
// Load-collective rows of the selected load cases for a bridge rule; needs
// the current check (Set_Lkom_Table_Check).
NchwLkomRow* Build_Lkom_Bridge_Rows(const NchwTyp* typ, int* count, int leading);
void Set_Lkom_Table_Check(NchwNachweis* check);
