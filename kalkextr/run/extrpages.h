// Check result pages for the result viewer: one page per extremisation,
// load collective, load-collective group and check summary, a check page
// that lists the pages of its check and the summary page of the check
// group, written by the default check-type callbacks while the engine runs;
// the default callback record itself and its caption entries.
#pragma once
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrrun.h"

#include <cstdio>

// "X000.QXB" ... "XZZZ.QXB", then "X_46656.QXB"; buffer of at least 24.
char* Page_Name(char* buffer, const char* prefix, int number);
int Default_Page_Title(void* object, int level, int* number, char* title, char* subtitle);
int Write_Page_Header(FILE* file, void* object, int level);

// Row writers; the planes are minimum and maximum of two pairs, each with
// the step from one leading value to the next (columns + 1).
int Write_Point_Rows(FILE* file, int row, int flags, const SourceRef* map, int n, int step1, const double* min1,
                     const double* max1, int step2, const double* min2, const double* max2);
int Write_Collective_Rows(FILE* file, int row, int flags, const SourceRef* map, int n, const double* first,
                          const double* second);
int Write_Summary_Row(FILE* file, int row, int flags, const SourceRef* map, int n, const double* values);
int Write_Node_Row(FILE* file, const SourceRef* map, int n, int step_min, const double* min, int step_max,
                   const double* max);
// Number of the first row of window point 0.
int First_Page_Row_Number();

// The default entries of the check-type callbacks.
int Begin_Check_Output(Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
int Caption_Extremierung(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, void* user, int index);
int Write_Extremierung_Page(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, ExtremierungResult* result,
                            void* user, int index);
int Caption_Lastkollektiv(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektiv* lk, void* user, int index);
int Write_Lastkollektiv_Page(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektiv* lk, LastkollektivResult* result,
                             void* user, int index);
int Begin_Lastkollektivgruppe_Output(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp, void* user,
                                     int index);
int Caption_Gruppen_Lastkollektiv(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                  Lastkollektiv* lk, void* user, int index);
int Write_Gruppen_Lastkollektiv_Nodes(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                      Lastkollektiv* lk, LastkollektivResult* result, void* user, int index);
int Write_Lastkollektivgruppe_Page(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                   LastkollektivGruppeResult* result, void* user, int index);
int End_Check_Output(Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* result, void* user, int index);
int Caption_Extremierung_Total(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, void* user, int index);
int Write_Extremierung_Total_Page(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, NachweisResult* total,
                                  void* user, int index);
int Write_Group_Summary_Page(NachweisGruppeResult* summary);
int Write_Group_Summary_Page_If_Any(NachweisGruppeResult* summary);
// Closes the check page of the last check when it is still open.
void Close_Check_Page();

extern const NachweisTyp_Callbacks Extr_Default_Callbacks;

// The caption texts the entries build (the progress window shows them).
const char* Get_Extr_Caption(int line);
