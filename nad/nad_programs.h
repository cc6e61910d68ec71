// Installed programs of the environment and the annex display options.
//
// Every installed program describes itself in a definition file APP<n>.DEF
// in its folder below the EXEC directory; its "#NADS" section says which rule
// groups of which Eurocode part the program uses.  When the running program
// (by the application number the environment reports) is one of them, the
// annex editors and tables show only its rule groups.
#pragma once

constexpr int NAD_PROGRAM_CAPACITY = 300;
constexpr int NAD_PROGRAM_PARTS = 10;

struct InstalledProgram {
    char* Name;                          // upper case
    char* Group;                         // "#GROUP" text, else "#SERVICE" text, else "Bauteil"
    char* Rules[NAD_PROGRAM_PARTS];      // per Eurocode part: '0'/'1' per rule group, or null
    int Part_Mask;
    int Application_Number;
    int Rule_Flag;                       // 1 when rule strings were given
};

// Reads the definition files once per process.
void Load_Installed_Programs();

// Number of programs read and one of them (null outside the table).
int Get_Installed_Program_Count();
const InstalledProgram* Get_Installed_Program(int index);

// The application number of the optimised display, 0 when not optimised.
int Select_NAD_Display_Program();

// 1 when rule group `group` of Eurocode part `part` is shown, else 0.
int Is_NAD_Rule_Shown(int part, int group);

// The selected program's rule flag when the display is optimised, else 1.
int NAD_Display_Uses_Rules();

// 1 when the display is not optimised for a program (all rules shown).
int Get_NAD_All_Rules_Flag();

// The display mode (0 all rules, 1 optimised) and the selected program.
void Get_NAD_Display_Mode(int* mode, int* selected);
// Sets both: mode 1 optimises for the selected program (its application
// number becomes the decided one), mode 0 shows all rules.
void Set_NAD_Display_Mode(int mode, int selected);

// The sheet "Darstellungsoptionen": 1 after OK (the choice is taken), 0
// after cancel.
int Edit_NAD_Display_Options();
