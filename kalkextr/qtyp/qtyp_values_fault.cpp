// qtyp_values_fault: the reason a cross-section type record gives no
// section values, in the user's words.
#include "kalkextr/qtyp/qtyp_calc.h"

#include <cstdio>

#include "kalkextr/profil/profil.h"

std::string QTyp_Section_Values_Fault(const QTyp* q, double x) {
  if (!q) return "kein Querschnitt festgelegt";
  if (QTyp_Calc_Section_Values(q, x, nullptr, 1)) return {};
  static const char kNone[] = "die Querschnittswerte k\x94nnen nicht ermittelt werden";
  char reason[300];
  if (q->type == SECTION_TYPE_QIMPORT) {
    std::snprintf(reason, sizeof reason, "Sonderquerschnitt: %s", kNone);
  } else if (q->parametric != 0) {
    std::snprintf(reason, sizeof reason, "Querschnitt aus Abmessungen: %s", kNone);
  } else if (Profil_Lookup_Fault(q->name, reason, int(sizeof reason)) == PROFIL_FOUND || !reason[0]) {
    std::snprintf(reason, sizeof reason, "Profil %.*s: %s", QTYP_NAME_SIZE, q->name, kNone);
  }
  return reason;
}
