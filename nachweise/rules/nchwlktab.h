// nchwlktab.h - load-collective tables: the rows of a load collective built
// from a superposition rule, leading action, limit state, combination and
// gamma(G) variant over the selected load cases, and the tests whether a
// collective holds accidental or seismic load cases.
#pragma once

#include "nachweise/model/nchwmodel.h"

NchwLkomRow* Create_Lkom_Table(const NchwTyp* typ, int* count, int rule, int leading, int limit_state,
                               int combination, int variant);
NchwLkomRow* Build_Lkom_Factor_Rows(int rule, int leading, const double* gamma_inf, const double* gamma_sup,
                                    const double* psi_lead, const double* psi_other, int* count, double multiplier);
int Lkom_Has_Sonderlast(const NchwLastkollektiv* lkom);
int Lkom_Has_Erdbeben(const NchwLastkollektiv* lkom);
// Nonlinear mark of the table builder (imperfection rows follow the load cases).
void Set_Lkom_Table_Nonlinear(int on);
