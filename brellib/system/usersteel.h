// usersteel.h - the ten slots of user-defined steel grades of a component:
// their lines in the block "globale Daten" of the input file (and the same
// lines under the keyword "UDEF_STGUETEN"), their table in the output list,
// and their registration in the steel-grade table, where every grade list
// and every check finds them like built-in grades.
//
// Units of a slot: moduli and yield strengths in N/mm2, alpha_t in 1e-5/K,
// the thickness limit t0 in mm.  Slots are numbered 1 ... 10 in the grade
// codes and in the files, 0 ... 9 in the accessors.
#pragma once

#include <cstdio>

constexpr int USER_STEEL_GRADE_SLOTS = 10;
constexpr int USER_STEEL_GRADE_NAME_LEN = 12;

struct UserSteelGrade {
    int active;
    char name[20];        // twelve characters, blank-padded
    double e_modulus;
    double g_modulus;
    double alpha_t;
    double fyk0;          // yield strength for plates t <= t0
    double fyk1;          // yield strength for thicker plates
    double t0;
};

// The slot 0 ... 9, null outside; the dialog edits the slots in place.
UserSteelGrade *Get_User_Steel_Grade(int slot);
// Every slot back to its initial values (inactive, blank name, S235 values).
void Reset_User_Steel_Grades(void);

// Registers every active slot in the grade table of the design code
// (selector 1 Eurocode, else DIN 18800) under the code
// (selector * 65536) | 0x8000 | slot number; earlier user grades go.
void Load_Steel_Grade_Table(int selector);

// The ten slot lines of "globale Daten".  The reader answers the count of
// the last numbers read (6 when all ten slots were read); on any shorter
// count the slots keep what they held before.
// A value beyond the bounds of the input file is refused with its line:
// the reader answers -1.
void Write_User_Steel_Grades(FILE *file);
int Read_User_Steel_Grades(FILE *file);

// The same lines under the keyword line "UDEF_STGUETEN 1".  The reader
// answers 0 when the keyword is missing, else as Read_User_Steel_Grades.
int Write_User_Steel_Grades_Block(FILE *file);
int Read_User_Steel_Grades_Block(FILE *file);

// Table of the active slots in the output list; 0 (and nothing written)
// when no slot is active.
int Print_User_Steel_Grades(FILE *file);
// The short record form "#USERDEF_STGUETE" of the active slots; 0 and
// nothing written when no slot is active.
int Print_User_Steel_Grade_Records(FILE *file);

// Name of slot 0 ... 9, "unbekannt" when it is inactive or out of range.
const char *Get_User_Grade_Name(int slot);
// The first active slot (0 ... 9), -1 when none is active.
int First_Active_User_Grade(void);
// E (N/mm2), Poisson's ratio E / (2 G) - 1 and alpha_t (1/K) of a slot;
// 0 for a slot out of range (any output may be null).
int Get_User_Grade_Elastic(int slot, double *e, double *nu, double *alpha_t);
// Fills a property-sheet string list with the ten slots (active names in
// black, "<leer>" in red) or the single entry "<kein>" when none is active;
// a selection on an inactive slot moves to the first active one.
void Fill_User_Grade_List(int list, int *selected);

// "Alle aktivierten Stahlgüten ..." check of the dialog's OK: the number
// of faults (a blank name, a value <= 0) over the active slots.
int Count_User_Grade_Faults(void);
