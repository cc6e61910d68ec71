// tsv_ex_point.cpp - the extended partial-internal-forces method at a result
// point: which sections it applies to, the preparation of a point (its kind
// word and method record) and the check of a point with the options taken
// from the point and the current thin-walled section.
#include <cstring>

#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/tsv/plpoint.h"
#include "kalkextr/tsv/tsv_ex.h"

int TSV_Ex_Is_Applicable(const CalcSection* section, const CalcSectionValues* values, const char* name) {
  if (!DWQB_Get_Extended_Method() || !section || !values || !name) return 0;
  if (section->kind == CALC_SECTION_IMPORTED) return 1;
  if (section->profile > 0) {
    const char* profile = std::strlen(name) >= 4 ? name + 4 : "";
    const int family = Get_Profil_Type(profile);
    return family != 11 && family != 12 ? 1 : 0;
  }
  // A parametric shape; a section given by its values alone has no lines.
  return section->kind >= 1 && section->kind != 11 && section->kind != 12 ? 1 : 0;
}

int TSV_Ex_Prepare_Point(const int* option_word, const CalcSection* section, CalcSectionValues* values,
                         const char* name) {
  if (!TSV_Ex_Is_Applicable(section, values, name)) return 2;
  float* rec = Get_TSV_Ex_Point_Record(section, values);
  rec[0] = 1.0f;
  rec[1] = 1.0f;
  const int word = option_word ? *option_word : 0;
  Set_TSV_Ex_Kind_Word(section, values, (word & 0xFFFFF) | 0x1000000);
  return 5;
}

int TSV_Ex_Check_Point_Values(const double* forces, const double* material, const CalcSection* section,
                              const CalcSectionValues* values, void*, TSV_Ex_Result* result,
                              TSV_Ex_LineArray** lines) {
  TSV_Ex_Options o{};
  o.flags = static_cast<uint32_t>(Get_TSV_Ex_Kind_Word(section, values));
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  o.alpha = v.alpha;
  o.y_S = v.y_S;
  o.z_S = v.z_S;
  o.y_M = v.y_M;
  o.z_M = v.z_M;
  o.c = 100.0;
  return TSV_Ex_Check_Point(forces, material, &o, result, lines);
}
