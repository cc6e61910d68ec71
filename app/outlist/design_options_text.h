// The chapters of the output list that state the analysis settings and the
// cross-section check options of the component ("allgemeine Informationen",
// "Nachweisoptionen", the EN 1993-1-1 parameters of the active annex and the
// user-defined steel grades), and the chapter of the check definitions.
#pragma once

#include <cstdio>

void Write_Design_Options_Text(FILE* file);
// The writer of the system description calls it by this name.
void Write_General_Information(FILE* file);



// The check definitions of the check group (output item 1009), printed from
// the check editor's model.
void Write_Check_Definitions(FILE* file);
int Prepare_Nachweis_Print();
// The in-process editor operations the output list prints through.
void Install_Editor_Print_Operations();
