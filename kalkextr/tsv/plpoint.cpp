// plpoint.cpp - kind word and method record of a result point, scaling of a
// forces record and the shear stress of one wall line.
#include "kalkextr/tsv/plpoint.h"

#include <cmath>
#include <cstring>

namespace {

void Store_Kind(CalcSectionValues* values, int word) {
  if (values) values->kind_word = word;
}

int Read_Kind(const CalcSectionValues* values) { return values ? values->kind_word : 0; }

float* Record_Of(CalcSectionValues* values) { return values ? values->method : nullptr; }

}  // namespace

void Set_TSV_Kind_Word(const CalcSection*, CalcSectionValues* values, int word) {
  Store_Kind(values, word);
}
void Set_PLO_Kind_Word(const CalcSection*, CalcSectionValues* values, int word) {
  Store_Kind(values, word);
}
void Set_TSV_Ex_Kind_Word(const CalcSection*, CalcSectionValues* values, int word) {
  Store_Kind(values, word);
}
int Get_TSV_Kind_Word(const CalcSection*, const CalcSectionValues* values) {
  return Read_Kind(values);
}
int Get_PLO_Kind_Word(const CalcSection*, const CalcSectionValues* values) {
  return Read_Kind(values);
}
int Get_TSV_Ex_Kind_Word(const CalcSection*, const CalcSectionValues* values) {
  return Read_Kind(values);
}
float* Get_TSV_Point_Record(const CalcSection*, CalcSectionValues* values) {
  return Record_Of(values);
}
float* Get_PLO_Point_Record(const CalcSection*, CalcSectionValues* values) {
  return Record_Of(values);
}
float* Get_TSV_Ex_Point_Record(const CalcSection*, CalcSectionValues* values) {
  return Record_Of(values);
}

double* Scale_Schnittgroessen(double* f, double factor) {
  if (!f) return nullptr;
  for (int i = 0; i < SG_COUNT; ++i) f[i] *= factor;
  return f;
}

int Calc_Line_Shear_Stress(const double* f, const LineShearCoefficients* l, double x,
                           LineShearResult* r) {
  if (!f || !l || !r) return 0;
  std::memset(r, 0, sizeof *r);
  r->id = l->id;
  for (int i = 0; i < 3; ++i) r->copied[i] = l->copied[i];
  const double* c = l->c;
  // T_t is the primary (St. Venant), T_w the secondary torsion moment.
  const double T_t = f[SG_MXP], T_w = f[SG_MXS];
  r->tau_1 = f[SG_VY] * c[0] + f[SG_VZ] * c[1] + T_w * c[4] + T_t * c[7];
  r->tau_2 = f[SG_VY] * c[2] + f[SG_VZ] * c[3] + T_w * c[5] + T_t * c[8];
  r->tau_t = T_t * c[6];
  const double a = l->f1 * r->tau_1, b = l->f2 * r->tau_2, h = 0.5 * l->f3 * std::fabs(r->tau_t);
  r->tau = h + std::sqrt(a * a + b * b + h * h);
  if (x != 0.0) r->utilisation = r->tau * std::sqrt(3.0) / x;
  return 1;
}
