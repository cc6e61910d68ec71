// nchwsort.h - keeping the check editor's lists ordered by number, and the
// print hook for the objects of a check (an extension point that writes
// nothing in this system).
#pragma once

#include <cstdio>

struct NchwNachweis;

void Sort_Nachweise();
void Sort_Nchw_Extremierungen(NchwNachweis* check);
void Sort_Nchw_Lastkollektive(NchwNachweis* check);
void Sort_Nchw_LkomRules(NchwNachweis* check);

void Print_Object_Hook(std::FILE* file, int type_id, int check_number, const int* options, int object_kind,
                       int object_number);
