// design_code.h - the design code in force (DIN 18800 or the Eurocode) and
// what hangs on it: the default file of the check definitions, the check-type
// catalogue, the default check options, the steel-grade keys; the change of
// code by the user or the new-component wizard.
#pragma once

struct Nachweis;
struct CheckOptions;

struct DesignCodeSettings {
    const char* check_defaults_file;   // "NACH0034.INI" / "NACH0134.INI"
    const char* catalogue_file;        // "NACH0034.DEF" / "NACH0134.DEF"
    const CheckOptions* default_options;
    int editor_code;                   // the check editor's code
};

// Options word of the check definitions (bit 0: the component has checks,
// bit 1: take them from the design code's default file when the stored
// check-data version is below 1, bit 3: control points follow, bit 5: the
// design code's files are selected; bits 2, 4, 6: options of the check model
// and editor).  Initially 107.
int& Check_Flags();
constexpr int CHECK_FLAGS_INITIAL = 107;

const DesignCodeSettings& Design_Code_Settings();

// Selects the settings of the current normId: files, default options, bit 5
// of the check flags, the steel-grade table of the code, and the check
// editor's catalogue (freed and renamed).
int Apply_Design_Code_Settings();

// Changes the design code (ask: 1 from the options sheet, 0 from the
// wizard); answers 1.
int Set_Design_Code(int old_code, int new_code, int ask);

// Check walk of Set_Design_Code: -1 removes checks that belong to the other
// code (types 11/12 under the Eurocode, 211/212 under DIN 18800), else 1.
int Keep_Checks_Of_Design_Code(Nachweis* check, int* new_code);

// normId * 65536 + the low 16 bits of the grade number; built-in grades
// above 43 become grade 5.
int Make_Steel_Grade_Key(int grade);

// Hands the extended plastic method its kind (2 x bit 16 + bit 17 of the
// plastic method word) and accuracy from the global options.
void Apply_Plastic_Method_Options();
