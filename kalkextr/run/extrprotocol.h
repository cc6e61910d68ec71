// Detail protocol of a check run: the headings of the detail points and
// nodes, the start and end steps of every check per point with the side
// file "NWND.TMP", the headings and utilisation lines that the check module
// writes into a point's side section, and the final output list "NWLB.JOX".
#pragma once
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrrun.h"

#include <cstdio>

int Write_Detail_Point_Heading(int point);
int Write_Detail_Node_Heading(int node);

int Start_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int Begin_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int End_Detail_Point_Check(int point, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* result, void* user,
                           int index);
int Begin_Detail_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int End_Detail_Node_Check(int node, Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* accumulator, void* user,
                          int index);

// The side file of the detail channel for the current check.
int Open_Detail_Side_File();
// Appends the side file to the detail section file, then closes and deletes it.
int Close_Detail_Side_File();

int Side_Flags(int point);
int Select_Side_Section(int point, int mask);
int Print_Lastkollektiv_Heading(int point, Lastkollektiv* lk);
int Print_Extremierung_Heading(int point, int a, int sign, Extremierung* ex);
int Print_Side_Heading(int point, const char* text);
int Print_Max_Ausnutzung(FILE* file, const char* prefix, double u);
// The line of a check one of whose partial checks was not made (reason, in
// the user's words): whatever U reads, the check is not made, and the run
// counts as failed.  A null reason is the plain line above.
int Print_Max_Ausnutzung_Not_Made(FILE* file, const char* prefix, double u, const char* reason);
int Print_Max_Ausnutzung_Ex(int point, double u, const char* not_made = nullptr);
void Set_Ausnutzung_Indent(const char* indent);

int Write_NWLB_Protocol();
