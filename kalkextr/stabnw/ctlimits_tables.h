// ctlimits_tables.h - what the c/t limits of one part and the member check's
// classification of a whole line model share: the beta factors of the
// aluminium table, the reference values behind eps and eps of a material.
#pragma once

#include <cmath>

#include "kalkextr/stabnw/ctlimits.h"

namespace ct_tables {

// EN 1999-1-1 Table 6.2: beta_1, beta_2, beta_3 / eps of the classes 1 to 3
// for outstand and for internal parts, per buckling class and weld.
struct Beta {
  double outstand[3];
  double internal[3];
};
inline constexpr Beta kBetaAluA = {{3, 4.5, 6}, {11, 16, 22}};
inline constexpr Beta kBetaAluAWelded = {{2.5, 4, 5}, {9, 13, 18}};
inline constexpr Beta kBetaAluB = {{3.5, 4.5, 5}, {13, 16.5, 18}};
inline constexpr Beta kBetaAluBWelded = {{3, 3.5, 4}, {10, 13.5, 15}};

inline const Beta& Alu_Row(int options) {
  const bool b = options & CT_OPT_ALU_CLASS_B, welded = options & CT_OPT_WELDED;
  if (b) return welded ? kBetaAluBWelded : kBetaAluB;
  return welded ? kBetaAluAWelded : kBetaAluA;
}

// Reference strengths and moduli behind eps of each standard.
inline constexpr double kDinF = 240.0, kEnF = 235.0, kAluF = 250.0;
inline constexpr double kSteelE = 210000.0, kAluE = 70000.0;

// eps of a material (the same for every part of a section).
inline double Material_Eps(int code_word, int options, double factor, double f, double E) {
  const int code = code_word & 0xFFFF;
  double eps = (options & CT_OPT_FACTOR) ? factor : 1.0;
  if (f > 0) {
    const double ref = code == 0 ? kDinF : (code == 1 ? kEnF : kAluF);
    eps *= std::sqrt(ref / f);
  }
  if (E > 0) eps *= std::sqrt(E / (code == 2 ? kAluE : kSteelE));
  return eps;
}

}  // namespace ct_tables
