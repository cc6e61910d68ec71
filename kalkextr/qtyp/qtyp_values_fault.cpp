// qtyp_values_fault: why a cross-section type record gives no usable
// section values, as the user reads it.
#include <cmath>
#include <cstdio>
#include <string>

#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/plate_limits.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/section_values_fault.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kalkextr/qtyp/qtyp_limits.h"
#include "kwxlib/number_text.h"

namespace {

// The value as the messages show it: its digits, "nan" or "inf".
std::string Shown(double v) {
  char text[48];
  return Number_Digits(v, text, int(sizeof text));
}

// The record's name, or its kind when it has none.
std::string Name_Of(const QTyp* q) {
  if (q->name[0] != '\0') return q->name;
  return q->type == SECTION_TYPE_QIMPORT ? "ohne Namen" : "ohne Bezeichnung";
}

// The first plate dimension of the values outside its extent.
std::string Dimension_Fault(const QTyp* q, const double* v) {
  for (int i = 0; i < 10; ++i) {
    if (QTyp_Value_Allowed(q->type, i, v[i])) continue;
    const bool distance = QTyp_Value_Kind(q->type, i) == QTYP_VALUE_DISTANCE;
    char lowest[32], highest[32];
    std::snprintf(lowest, sizeof lowest, "%g", distance ? 0.0 : SECTION_MIN_DIMENSION_CM);
    std::snprintf(highest, sizeof highest, "%g", SECTION_MAX_DIMENSION_CM);
    return "Querschnitt " + Name_Of(q) + ": die Abmessung " + Shown(v[i]) +
           " cm liegt nicht im zul\x84ssigen Bereich von " + lowest + " bis " + highest + " cm";
  }
  return std::string();
}

}  // namespace

std::string QTyp_Section_Values_Fault(const QTyp* q, double x) {
  if (!q) return "kein Querschnitt";
  if (q->type == SECTION_TYPE_QIMPORT) {
    if (Get_Imported_Section_Number(q->import) < 1)
      return "Sonderquerschnitt " + Name_Of(q) + ": der Querschnitt ist nicht vorhanden";
  } else if (q->parametric == 0 && !QTyp_Has_Dimensions(q)) {
    char reason[200];
    if (Profil_Lookup_Fault(q->name, reason, int(sizeof reason)) != PROFIL_FOUND) return reason;
  } else if (!QTyp_Dimensions_Allowed(q)) {
    std::string fault = Dimension_Fault(q, q->start_values);
    if (fault.empty()) fault = Dimension_Fault(q, q->end_values);
    return fault;
  }
  const std::string who = (q->type == SECTION_TYPE_QIMPORT ? "Sonderquerschnitt " :
                           q->parametric == 0 && !QTyp_Has_Dimensions(q) ? "Profil " : "Querschnitt ") + Name_Of(q);
  CalcSection section{};
  char name[CALC_SECTION_NAME_SIZE];
  if (!QTyp_To_Calc_Section(q, x, &section, &section.values, name))
    return who + ": die Querschnittsform " + std::to_string(q->type) + " ist unbekannt";
  if (QTyp_Build_Line_Model(nullptr, &section, &section.values, name, 1)) return std::string();
  SectionValuesProbe probe;
  const int fault = Linienmodell_Values_Fault(&probe);
  if (fault != SECTION_VALUES_USABLE)
    return who + ": unzul\x84ssiger Wert f\x81r " + Section_Values_Fault_Name(fault) + ": " +
           Shown(Section_Values_Fault_Value(probe, fault));
  return who + ": die Querschnittswerte k\x94nnen nicht berechnet werden";
}
