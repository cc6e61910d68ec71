// nchwrule.h - load-collective generation rules: their text form inside the
// checks section, the generation defaults and limits, the standard rule of a
// new check, and the moves of a rule into the generator's working state and
// back (the generator itself is in nchwgen.h).
#pragma once

#include <cstdio>

struct NchwNachweis;
struct NchwLkomRule;

int Write_Lkom_Rule(std::FILE* file, const NchwLkomRule* rule);
int Read_Lkom_Rule(std::FILE* file, NchwLkomRule* rule);

void Set_Lkom_Generation_Defaults(int d1, int d2, int d3, int d4, int d5);
void Get_Lkom_Generation_Defaults(int* d1, int* d2, int* d3, int* d4, int* d5);
void Set_Lkom_Generation_Limits(int a, int b, int c, int d);
void Get_Lkom_Generation_Limits(int* rule_limit, int* maximum, int* third, int* direct);

NchwLkomRule* Create_Standard_Lkom_Rule(NchwNachweis* check);

void Load_Lkom_Rule_State(NchwLkomRule* rule);
void Init_Lkom_Factor_Tables();
void Load_Lkom_Rule_Factors(NchwLkomRule* rule);
NchwLkomRule* Store_Lkom_Rule(NchwNachweis* check, NchwLkomRule* rule);
void Store_Lkom_Rule_Factors(NchwLkomRule* rule);
