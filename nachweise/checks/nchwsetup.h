// nchwsetup.h - the set-up values of the check editor that hosts set once
// (feature flags, extremisation rules in use, automatic generation), the
// count of checks of a type, the generated collectives for the calculation,
// and the hand-over of the editor's operations to the calculation side.
#pragma once

#include <cstdio>

void Set_Nachweis_Editor_Flags(int flags);
int Get_Nachweis_Editor_Flags();
void Set_Nachweis_Extremierungen(int flag);
int Get_Nachweis_Extremierungen();
void Set_Auto_Lkom_Generation(int flag);
int Get_Auto_Lkom_Generation();

int Count_Nachweise_of_Type(int type_id);

// Runs the generation of the rule at rule_pos of the check at check_pos
// (both from 0) and writes its collectives in the kernel text; the rule's
// stored generated count, 0 when nothing was written.
int Write_Generated_Lkoms(int check_pos, int rule_pos, std::FILE* file);

// Installs the option-order converters and the generation-option receivers
// of the check editor in the calculation side's section code.
void Install_Nachweis_Editor_Services();
