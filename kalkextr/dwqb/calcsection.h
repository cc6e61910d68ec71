// calcsection.h - the flat description of a beam section at one position
// that the analysis, the checks and the line-model builder work with: the
// grade, a kind code, the main dimensions and the name text of a rolled
// profile or an imported special section.
#pragma once

#include <cstdint>

// Kind codes of a calculation section.
enum {
  CALC_SECTION_NONE = -1,     // none, or a section given by its values
  CALC_SECTION_ROLLED = 0,    // rolled profile by name
  CALC_SECTION_IMPORTED = 99  // imported special section
};

// Value block of a calculation section (32-bit floats unless noted).
struct CalcSectionValues {
  // The six characteristic values of the interaction formulas of standard
  // shapes (areas, lever arm, modulus in m units; the fifth is f_y).
  float interaction[6];
  // Four check option words holding integers: low 16 bits the DIN 18800
  // choice, high 16 bits the Eurocode and aluminium choice.
  float check_options[4];
  // The eight main dimensions of a parametric shape (cm), or for a section
  // given by values its area (m2), second moment (m4) and the two section
  // moduli (m3).
  float dim[8];
  // Kind word of a result point, written and read by the member checks:
  // model kind in bits 0-3, the caller's option tag in bits 4-23, bit 24 set
  // once a plastic method prepared the point.
  int32_t kind_word;
  // Method record of a result point (the plastic method that prepared the
  // point last owns it).
  float method[16];
  // Buckling length factors and lengths (L in m).
  float beta_1, L_1, beta_2, L_2;
  // Fire values: reduction of f_y and of E, and the steel temperature in C.
  float k_y_theta, k_E_theta, T_fi;
};

struct CalcSection {
  int32_t role;       // role code of the section (2, 5, 8 for members)
  int32_t grade;      // material code: steel grade index, user grade | 0x8000, or alloy number
  int32_t profile;    // record number in the profile table for a rolled profile, else 0
  int32_t kind;       // CALC_SECTION_* or 1 .. 14 for a parametric shape
  int32_t shape_type; // shape type 1 .. 5 of the interaction formulas
  int32_t grade2;     // second material code (16 bits)
  int32_t options;    // elastic check choices: low half DIN 18800, high half Eurocode
  char name[40];      // zero-terminated name text
  CalcSectionValues values;
};
