// nchwprint.h - the print of the design checks of the check editor's model
// into an output list: the explanation of the factor symbols, the national
// annex, and per active check its title, options, extremisation rules, load
// collectives and generation rules.
#pragma once

#include <cstdio>

struct NchwNachweis;
struct NchwLkomRule;

// Writes nothing when the model holds no check or every part switch is 0.
void Print_Nachweise(std::FILE* file);
// Part switches: option graphics, combinations, objects.
void Set_Nachweis_Print_Parts(int options, int combinations, int objects);
// Own load collectives as one table.
void Set_Nachweis_Print_Lkoms(int flag);
// Bookmarks and the prefix of the check titles (at most 43 characters).
void Set_Nachweis_Print_Bookmarks(int flag, const char* prefix);
// The load collectives of a check (or of the generation holder) as one table;
// with a rule the title names the rule.  Answers 1.
int Print_Lkom_Table(const NchwNachweis* check, const NchwLkomRule* rule, std::FILE* file);
