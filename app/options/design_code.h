// design_code.h - the design code in force (DIN 18800 or the Eurocode) and
// what hangs on it: the one accessor the options, the checks and the texts
// ask, with the numbers each of them keeps the code in; the default file of
// the check definitions, the check-type catalogue, the default check options,
// the steel-grade keys; the change of code by the user or the new-component
// wizard.
#pragma once

#include "kalkextr/model/code_family.h"

// The design code a component is designed to.  The options keep it as
// normId (0 DIN 18800, 1 Eurocode); read it through Active_Design_Code.
enum class DesignCode : int { DIN18800 = 0, Eurocode = 1 };

DesignCode Active_Design_Code();
inline bool Eurocode_In_Force() { return Active_Design_Code() == DesignCode::Eurocode; }

// The code's number in the options, the input file and the sheets
// (0 DIN 18800, 1 Eurocode), and the code of such a number (1 is the
// Eurocode, anything else DIN 18800).
constexpr int Design_Code_Number(DesignCode code) { return code == DesignCode::Eurocode ? 1 : 0; }
constexpr DesignCode Design_Code_Of_Number(int number) {
    return number == 1 ? DesignCode::Eurocode : DesignCode::DIN18800;
}
inline int Active_Design_Code_Number() { return Design_Code_Number(Active_Design_Code()); }

// The code's number in the check editor and its line of the input file
// (1 Eurocode, 2 DIN 18800).
constexpr int Design_Code_Editor_Number(DesignCode code) { return code == DesignCode::Eurocode ? 1 : 2; }

// The family of the code's steel checks (the member check's check code):
// EN 1993 under the Eurocode, DIN 18800 otherwise.  Aluminium checks are
// EN 1999 whatever the code in force (Check_Type_Family).
constexpr int Steel_Check_Family(DesignCode code) {
    return code == DesignCode::Eurocode ? CODE_EN1993 : CODE_DIN18800;
}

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

// Selects the settings of the design code in force: files, default options, bit 5
// of the check flags, the steel-grade table of the code, and the check
// editor's catalogue (freed and renamed).
int Apply_Design_Code_Settings();

// Changes the design code (ask: 1 from the options sheet, 0 from the
// wizard); answers 1.
int Set_Design_Code(int old_code, int new_code, int ask);

// Check walk of Set_Design_Code: -1 removes checks that belong to the other
// code (types 11/12 under the Eurocode, 211/212 under DIN 18800), else 1.
int Keep_Checks_Of_Design_Code(Nachweis* check, int* new_code);

// The code's number * 65536 + the low 16 bits of the grade number; built-in grades
// above 43 become grade 5.
int Make_Steel_Grade_Key(int grade);

// Hands the extended plastic method its kind (2 x bit 16 + bit 17 of the
// plastic method word) and accuracy from the global options.
void Apply_Plastic_Method_Options();
