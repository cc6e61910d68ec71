// membsel.h - which partial checks the member check of a result point runs:
// the check flag word condensed from a design check's data, the situation
// word of the combination, the selection word formed from both and from the
// check options of the beam section, the material look-ups that follow the
// check code, and the small module settings the member check reads.
#pragma once

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/model/code_family.h"

struct Nachweis;
struct Nachweisdaten;

// Check flag word: low 16 bits the check code (the CodeFamily of the check:
// 0 DIN 18800, 1 steel after EN 1993, 2 aluminium after EN 1999), and the
// three option flags.
enum {
  MCHK_CODE_DIN = CODE_DIN18800,
  MCHK_CODE_EN1993 = CODE_EN1993,
  MCHK_CODE_EN1999 = CODE_EN1999,
  MCHK_OPT1 = 0x10000,  // no first flexural buckling check
  MCHK_OPT2 = 0x20000,  // no cross-section check
  MCHK_OPT3 = 0x40000,  // no buckling check at all
};

// Situation word: low 16 bits non-zero for an accidental combination,
// MCHK_FIRE for the fire situation.
constexpr int MCHK_FIRE = 0x10000;

// The pair a member check is given: {check flag word, situation word}.
struct MemberCheckPair {
  int flags;
  int situation;
};

// Selection word bits.
enum {
  MSEL_INTERACTION = 0x1,
  MSEL_SIGMA = 0x4,
  MSEL_TAU = 0x8,
  MSEL_SIGMA_V = 0x10,
  MSEL_EL747 = 0x20,
  MSEL_EL749 = 0x40,
  MSEL_EL750 = 0x80,
  MSEL_MARK1 = 0x100,
  MSEL_MARK2 = 0x200,
  MSEL_FIRE = 0x400,
  MSEL_CT = 0x1000,
  MSEL_BUCKLING_1 = 0x10000,
  MSEL_BUCKLING_2 = 0x20000,
  MSEL_BUCKLING_3 = 0x40000,
  MSEL_TSV = 0x100000,
  MSEL_NO_LIMIT = 0x200000,
  MSEL_PLO = 0x400000,
  MSEL_TSV_EX = 0x1000000,
  MSEL_ELASTIC_DIN = 0x3FC,  // the elastic fallback set of DIN 18800 and aluminium
  MSEL_ELASTIC_EN = 0x10,    // the elastic fallback set of Eurocode steel checks
};

// Check flag word and fire word (0x10000 for the fire check type 214) of a
// check's data record; {0, 0} for a null record.
MemberCheckPair Get_Member_Check_Flags(const Nachweisdaten* data);
int Get_Member_Check_Word(const Nachweisdaten* data);
int Get_Nachweis_Check_Flags(const Nachweis* check);
MemberCheckPair Get_Nachweis_Check_Flags_Ex(const Nachweis* check);

// The elastic fallback set for a check code.
int Get_Member_Elastic_Set(int code);

// Material code of a member check: the grade with the EN 1993 table
// selector for code 1, unchanged otherwise.
int Make_Member_Material_Code(int code, int grade16);
// The same with the code from the flag word; a null word counts as code 1.
int Get_Member_Material_Code(const int* flags, int grade16);
// f_o of the alloy (code 2) or f_y of the steel grade at thickness t (mm);
// 235 for a null flag word.
double Get_Member_Material_fy(const int* flags, int material, double t);
// E (and G, first set to 81000) of the alloy or grade; 210000 for null.
double Get_Member_Material_E(const int* flags, int material, double* G);
const char* Get_Member_Material_Name(const int* flags, int material);

// The selection word of the partial checks for a result point.  `pair` may
// be null (code 0, no flags).
int Get_Member_Check_Selection(const MemberCheckPair* pair, const CalcSection* section,
                               const char* name_text, const CalcSectionValues* values,
                               int spatial);

// A named rolled profile: positive profile count and not an imported
// section.  Its family code comes from the name text after the four-
// character prefix.
bool Is_Member_Rolled_Profile(const CalcSection* section);
int Get_Member_Profile_Family(const char* name_text);

// While on, the selection word of the last section is kept and given again
// for the same arguments (every field it is worked out from the same, the
// name text the same characters) instead of being worked out afresh, and
// so is the family code of that name; switching clears what is kept.  For
// a check run, over which the profile table stays.
void Keep_Member_Check_Selections(int on);

// Module settings.
int Set_Steel_Check_Options(int word);  // returns the previous word
int Get_Steel_Check_Options();
int Set_Linienmodell_Axis_Type(int type);  // resets the line-model cache on a change
int Get_Linienmodell_Axis_Type();
int Get_Linienmodell_Axis_Type_For(int section_kind, int spatial);
double Set_EN1999_C(double c);  // anything not positive stores 1.2
double Get_EN1999_C();
int Set_Keep_Line_Results(int on);
int Get_Keep_Line_Results();
// The two-word block {line results of the last strain iteration, of the
// last extended method} while keeping is on, else null.
void** Get_Kept_Line_Results();
// Called by the member check after a plastic method ran.
void Publish_Kept_Line_Results(void* plo_lines, void* tsv_ex_lines);
void Clear_Kept_Line_Results();
