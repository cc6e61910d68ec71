// loadlabel.h - short labels (result lists, viewer files) and titles (check
// result tables) of actions, load cases, checks, extremisations, load
// collectives and load-collective groups.  Every operation writes at most
// `length` bytes including the terminating zero; a missing object gives the
// placeholder "?????" and the result 0.
#pragma once

#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

int Format_LoadCase_Label(char *buffer, int length, const Lastfall *lastfall);
int Format_Einwirkung_Label(char *buffer, int length, const Einwirkung *einwirkung);
int Format_Check_Path_Label(char *buffer, int length, const Lastkollektiv *collective);
int Format_Extremierung_Path_Label(char *buffer, int length, const Extremierung *extremierung);
int Format_LKGruppe_Path_Label(char *buffer, int length, const Lastkollektivgruppe *group);
int Format_Nachweis_Label(char *buffer, int length, const Nachweis *nachweis);

// Title flags: 1 the number text, 2 the name, 4 and 8 the parent's 1 and 2.
int Format_Einwirkung_Title(char *buffer, int length, const Einwirkung *einwirkung, int flags);
int Format_Nachweis_Title(char *buffer, int length, const Nachweis *nachweis, int flags);
int Format_Lastfall_Title(char *buffer, int length, const Lastfall *lastfall, int flags);
int Format_Extremierung_Title(char *buffer, int length, const Extremierung *extremierung,
                              int flags);
int Format_LKGruppe_Title(char *buffer, int length, const Lastkollektivgruppe *group, int flags);
int Format_Lastkollektiv_Title(char *buffer, int length, const Lastkollektiv *collective,
                               int flags);
