// nchwholz_ec5.h - the timber values to EN 1995 that the print of the check
// definitions shows: kmod of an action and of a load collective from the
// national annex, the kmod cases of a strength rule and the partial checks
// of a deflection rule (check type 222).
#pragma once

#include <cstdio>

#include "nachweise/nchwmodel.h"

struct NchwEinwirkungEntry;

// kmod of the action's load-duration class in the service class of the
// timber settings; 0 for a class outside 0 to 4 or without an annex set.
double Kmod_EC5(const NchwEinwirkungEntry* action);
// The largest kmod over the rows' actions (rows without a load case are
// skipped); 0 without rows.
double Lkom_Kmod_EC5(int count, const NchwLkomRow* rows);

void Print_Kmod_Cases_EC5(std::FILE* file, const NchwExtremierung* rule);
// `options` are the check's option values; positions 1, 2 and 3 switch the
// partial checks w_inst, w_fin and w_net,fin on.
void Print_Deflection_Rule_EC5(std::FILE* file, const NchwExtremierung* rule, int check_number, const int* options);
