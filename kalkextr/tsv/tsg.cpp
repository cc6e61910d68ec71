// tsg.cpp - leaves of the line table (partial lines through nested arc
// sub-tables) and the shear record of every partial line with the residuals
// of the shear distribution.
#include "kalkextr/tsv/tsg.h"

#include <cmath>
#include <cstring>

#include "kalkextr/kxalloc.h"
#include "kalkextr/tsv/plpoint.h"

int TSG_Count_Leaves(const DWQB_LineTablePieces* sub) {
  if (!sub || sub->count <= 1) return 1;
  int n = 0;
  for (int i = 0; i < sub->count; ++i) n += TSG_Count_Leaves(sub->items[i].pieces);
  return n;
}

int TSG_Count_Lines(const DWQB_LineTable* t, int subdivided) {
  if (!t) return 0;
  if (!subdivided) return t->count;
  int n = 0;
  for (int i = 0; i < t->count; ++i) n += TSG_Count_Leaves(t->items[i].pieces);
  return n;
}

const DWQB_LineTableEntry* TSG_Find_Leaf(const DWQB_LineTableEntry* e, int index, int* position) {
  if (position) *position = index;
  if (!e) return nullptr;
  if (!e->pieces || e->pieces->count <= 1) return e;
  int start = 0;
  for (int i = 0; i < e->pieces->count; ++i) {
    const DWQB_LineTableEntry* sub = &e->pieces->items[i];
    int n = TSG_Count_Leaves(sub->pieces);
    if (index < start + n) {
      int inner = 0;
      const DWQB_LineTableEntry* leaf = TSG_Find_Leaf(sub, index - start, &inner);
      return leaf;
    }
    start += n;
  }
  return nullptr;
}

const DWQB_LineTableEntry* TSG_Get_Line(const DWQB_LineTable* t, int index, int subdivided,
                                        int* line_index, int* sub_index) {
  if (line_index) *line_index = index;
  if (sub_index) *sub_index = -1;
  if (!t || index < 0) return nullptr;
  if (!subdivided) {
    if (index >= t->count) return nullptr;
    return &t->items[index];
  }
  int start = 0;
  for (int i = 0; i < t->count; ++i) {
    const DWQB_LineTableEntry* e = &t->items[i];
    int n = TSG_Count_Leaves(e->pieces);
    if (index < start + n) {
      int pos = 0;
      const DWQB_LineTableEntry* leaf = TSG_Find_Leaf(e, index - start, &pos);
      if (line_index) *line_index = i;
      if (sub_index) *sub_index = e->pieces ? pos : -1;
      return leaf;
    }
    start += n;
  }
  return nullptr;
}

const DWQB_LineTableEntry* TSG_Get_Line_Same(const DWQB_LineTable* t, int index, int subdivided,
                                             int* line_index, int* sub_index) {
  return TSG_Get_Line(t, index, subdivided, line_index, sub_index);
}

int TSG_Line_Shear(const double* F, const DWQB_LineTableEntry* e, double f_y, TSG_LineShear* out) {
  if (!F || !e || !out) return 0;
  // The entry's coefficients in the order of the member check's line-shear
  // record: shear force components per unit V_y, V_z, T_w, the torsion
  // share, the circulatory flow per unit torque, the area, then the two
  // reciprocal areas and the plastic torsion term as weights.
  LineShearCoefficients k{};
  k.id = e->number;
  k.copied[0] = e->y;
  k.copied[1] = e->z;
  k.copied[2] = e->angle;
  const double c[9] = {e->Fy_Vy, e->Fy_Vz, e->Fz_Vy, e->Fz_Vz, e->Fy_Tw,
                       e->Fz_Tw, e->torsion_share, e->Fy_T, e->Fz_T};
  std::memcpy(k.c, c, sizeof c);
  k.further = e->A;
  k.f1 = e->inv_A1;
  k.f2 = e->inv_A2;
  k.f3 = e->plastic_torsion;
  LineShearResult r{};
  std::memset(out, 0, sizeof *out);
  if (!Calc_Line_Shear_Stress(F, &k, f_y, &r)) return 0;
  out->number = r.id;
  out->y = r.copied[0];
  out->z = r.copied[1];
  out->angle = r.copied[2];
  out->V_1 = r.tau_1;
  out->V_2 = r.tau_2;
  out->T = r.tau_t;
  out->tau = r.tau;
  out->U_tau = r.utilisation;
  return 1;
}

int TSG_Calc_Line_Shears(const double* F, const DWQB_LineTable* t, double f_y, TSG_LineShearSet** set,
                         int least_capacity, int subdivided) {
  if (!t || !F || !set) return 0;
  const int n = TSG_Count_Lines(t, subdivided);
  const int need = n > least_capacity ? n : least_capacity;
  TSG_LineShearSet* s = *set;
  if (s && s->capacity < need) {
    TSG_Free_Line_Shears(s);
    s = *set = nullptr;
  }
  if (!s) {
    s = static_cast<TSG_LineShearSet*>(KX_CALLOC(
        "TSG_LineShearSet", 1, sizeof(TSG_LineShearSet) + (need + 1) * sizeof(TSG_LineShear)));
    if (!s) return 0;
    s->items = reinterpret_cast<TSG_LineShear*>(s + 1);
    s->capacity = need;
    *set = s;
  }
  s->count = n;
  s->cell_count = t->cell_count;
  s->U_tau_max = 0.0;
  double sy = 0.0, sz = 0.0, sT = 0.0;
  for (int i = 0; i < n; ++i) {
    const DWQB_LineTableEntry* e = TSG_Get_Line(t, i, subdivided, nullptr, nullptr);
    if (!e) return 0;
    TSG_LineShear& r = s->items[i];
    TSG_Line_Shear(F, e, f_y, &r);
    sy += r.V_1;
    sz += r.V_2;
    sT += (r.y - t->y_ref) * r.V_2 + r.T - (r.z - t->z_ref) * r.V_1;
    if (r.U_tau > s->U_tau_max) s->U_tau_max = r.U_tau;
  }
  s->R_y = sy - F[1];
  s->R_z = sz - F[2];
  s->zero = 0.0;
  s->R_T = sT - (F[6] + F[3]);
  return 1;
}

void TSG_Free_Line_Shears(TSG_LineShearSet* s) {
  if (s) KX_FREE("TSG_LineShearSet", s);
}

int TSG_Match_Kind(const DWQB_LineTableEntry* e, int key) { return e && e->kind == key; }
