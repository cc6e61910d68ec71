// qtyp_limits: the table of the plate dimensions and distances of the
// parametric shape types and the thickness test.
#include "kalkextr/qtyp/qtyp_limits.h"

#include "kalkextr/profil/plate_limits.h"
#include "kalkextr/qtyp/qtyp.h"

namespace {

// Per type: the values that are plate dimensions, those that are
// distances (bit i for value i of the record), and the thickness test:
// kind 1 2 * v[a] <= v[h], kind 2 v[a] <= v[h], kind 3 v[a] + v[b] <= v[h].
struct Rule {
  int type;
  unsigned dimension, distance;
  int kind, a, b, h;
};
constexpr unsigned B(int i) { return 1u << i; }
const Rule kRules[] = {
    {0, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},     // I: h b t s
    {1, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},     // rectangular hollow
    {2, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},     // channel
    {3, B(0) | B(1) | B(5) | B(6), 0, 2, 5, 0, 0},     // T: one flange
    {4, B(0) | B(1) | B(5) | B(6), 0, 2, 5, 0, 0},     // angle
    {5, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},     // Z
    {6, B(0) | B(5), 0, 1, 5, 0, 0},                   // tube: d, t
    {7, B(0) | B(1) | B(2) | B(3), B(4), 1, 0, 0, 3},  // flanged box: t s b h, bü
    {8, B(0) | B(1) | B(3) | B(4), B(2) | B(5) | B(6) | B(7), 3, 4, 5, 0},
    {9, B(0) | B(1) | B(2) | B(3) | B(4), B(5) | B(6), 3, 3, 4, 0},
    {10, B(0) | B(1), 0, 0, 0, 0, 0},
    {11, B(0), 0, 0, 0, 0, 0},
    {12, B(0) | B(1) | B(2) | B(4) | B(5) | B(6), 0, 3, 4, 5, 0},
};

const Rule* Rule_Of(int type) {
  for (const Rule& r : kRules)
    if (r.type == type) return &r;
  return nullptr;
}

}  // namespace

int QTyp_Value_Kind(int type, int index) {
  const Rule* r = Rule_Of(type);
  if (!r || index < 0 || index > 9) return QTYP_VALUE_FREE;
  if (r->dimension & B(index)) return QTYP_VALUE_DIMENSION;
  if (r->distance & B(index)) return QTYP_VALUE_DISTANCE;
  return QTYP_VALUE_FREE;
}

bool QTyp_Has_Dimensions(const QTyp* q) {
  if (!q || q->type == SECTION_TYPE_QIMPORT) return false;
  return q->parametric != 0 || (q->type >= 7 && q->type <= 12);
}

bool QTyp_End_Values_Used(const QTyp* q) { return q && q->haunch && q->type != 6; }

bool QTyp_Plates_Fit(int type, const double* v) {
  const Rule* r = Rule_Of(type);
  if (!r || !v) return true;
  const double h = v[r->h];
  if (r->kind == 1) return 2.0 * v[r->a] <= h;
  if (r->kind == 2) return v[r->a] <= h;
  if (r->kind == 3) return v[r->a] + v[r->b] <= h;
  return true;
}

bool QTyp_Value_Allowed(int type, int index, double v) {
  switch (QTyp_Value_Kind(type, index)) {
    case QTYP_VALUE_DIMENSION: return Plate_Dimension_Allowed(v);
    case QTYP_VALUE_DISTANCE: return Plate_Distance_Allowed(v);
    default: return true;
  }
}

bool QTyp_Dimensions_Allowed(const QTyp* q) {
  if (!QTyp_Has_Dimensions(q)) return true;
  for (int i = 0; i < 10; ++i)
    if (!QTyp_Value_Allowed(q->type, i, q->start_values[i]) ||
        (QTyp_End_Values_Used(q) && !QTyp_Value_Allowed(q->type, i, q->end_values[i])))
      return false;
  return true;
}
