// xeinw_wizard.h - the load-structure wizard's scheme table (which schemes
// are offered and which was chosen last), its state operations, the editor's
// global state record, and the scheme generators with their inputs.
#pragma once

#include "kalkextr/model/einwsect.h"

inline constexpr int LASTSCHEMA_COUNT = 10;

struct Lastschema {
    int offered;
    char name[52];
    void (*count_page)(int area, int first);
    void (*generator)();
};

// Positions 0..9; positions 8 and 9 stay empty.
extern Lastschema Lastschema_Table[LASTSCHEMA_COUNT];
// Position of the chosen scheme within the offered ones, -1 for none.
extern int Lastschema_Selection;

void Set_Laststruktur_Wizard_State(const int* values, int selected, int count);
void Get_Laststruktur_Wizard_State(int* values, int* selected, int* count, int capacity);
// Names, count pages and generators of positions 0..7 (once).
void Fill_Lastschema_Table();

// The editor's globals into the record and back; 0 for no record.
int Get_Einwirk_State(EinwirkState* state);
int Set_Einwirk_State(const EinwirkState* state);
