// dwqb_linetable.cpp - build, sort and free the line table of the current
// thin-walled section: one entry per line from its result record, arcs
// split into pieces of about pi/8, the sums of the shear components over
// the leaves and their correction to exact unit resultants.
#include "kalkextr/dwqb/dwqb_linetable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/kxalloc.h"

namespace {

struct Collect {
  DWQB_LineTable* table;  // null: count only
  int count;
  int overflow;
};

int collect_line(DWQB_Line* line, int, void* user) {
  auto* c = static_cast<Collect*>(user);
  if (!line) return 1;
  if (c->table) {
    if (c->count >= c->table->capacity) {
      c->overflow = 1;
      return 0;
    }
    DWQB_Init_Line_Table_Entry(line, &c->table->items[c->count]);
  }
  ++c->count;
  return 1;
}

int walk_lines(Collect* c) {
  DWQB_PartCallbacks cb{};
  cb.child = collect_line;
  cb.child_user = c;
  DWQB_Walk_Parts(&cb);
  return c->count;
}

void release_entries(DWQB_LineTable* t, int upto) {
  for (int i = 0; i < upto; ++i) DWQB_Free_Line_Table_Entry(&t->items[i]);
}

void add_leaf(DWQB_LineTable* t, const DWQB_LineTableEntry& e, double* area) {
  const double dy = e.y - t->y_ref, dz = e.z - t->z_ref;
  double* s = t->sums;
  s[DWQB_SUM_FY_VY] += e.Fy_Vy;
  s[DWQB_SUM_FY_VZ] += e.Fy_Vz;
  s[DWQB_SUM_FY_TW] += e.Fy_Tw;
  s[DWQB_SUM_FY_T] += e.Fy_T;
  s[DWQB_SUM_FZ_VY] += e.Fz_Vy;
  s[DWQB_SUM_FZ_VZ] += e.Fz_Vz;
  s[DWQB_SUM_FZ_TW] += e.Fz_Tw;
  s[DWQB_SUM_FZ_T] += e.Fz_T;
  s[DWQB_SUM_M_VY] += e.Fz_Vy * dy - e.Fy_Vy * dz;
  s[DWQB_SUM_M_VZ] += e.Fz_Vz * dy - e.Fy_Vz * dz;
  s[DWQB_SUM_M_TW] += e.Fz_Tw * dy - e.Fy_Tw * dz;
  s[DWQB_SUM_M_T] += e.Fz_T * dy - e.Fy_T * dz + e.torsion_share;
  *area += e.A;
}

double sum_leaves(DWQB_LineTable* t) {
  for (double& v : t->sums) v = 0.0;
  double area = 0.0;
  for (int i = 0; i < t->count; ++i) {
    const DWQB_LineTableEntry& e = t->items[i];
    if (e.pieces && e.pieces->count > 0) {
      for (int k = 0; k < e.pieces->count; ++k) add_leaf(t, e.pieces->items[k], &area);
    } else {
      add_leaf(t, e, &area);
    }
  }
  return area;
}

void correct(DWQB_LineTableEntry& e, const double d[4], double inv_area) {
  const double w = e.A * inv_area;
  e.Fy_Vy += d[0] * w;
  e.Fy_Vz -= d[1] * w;
  e.Fz_Vy -= d[2] * w;
  e.Fz_Vz += d[3] * w;
}

void fill_pieces(const DWQB_Line* line, DWQB_LineTableEntry* e) {
  const DWQB_LineGeometry& g = line->geometry;
  if (g.n < 2) return;
  const int n = static_cast<int>(std::fabs(g.alpha) * 16.0 / M_PI + 0.5);
  if (n < 2) return;
  auto* p = static_cast<DWQB_LineTablePieces*>(KX_CALLOC(
      "DWQB_LineTablePieces", 1, sizeof(DWQB_LineTablePieces) + n * sizeof(DWQB_LineTableEntry)));
  if (!p) return;
  p->items = reinterpret_cast<DWQB_LineTableEntry*>(p + 1);
  p->count = p->capacity = n;
  for (int i = 0; i < n; ++i) {
    DWQB_LineTableEntry& q = p->items[i];
    const double t0 = -1.0 + 2.0 * i / n, t1 = -1.0 + 2.0 * (i + 1) / n, tc = (t0 + t1) / 2.0;
    q.number = e->number;
    q.kind = e->kind;
    q.angle = g.phi - g.alpha * tc;
    q.omega = DWQB_Line_Omega(line, tc);
    double A0, Sy0, Sz0, A1, Sy1, Sz1;
    DWQB_Line_Integrals(line, t0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    DWQB_Line_Integrals(line, t1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
    if (A1 - A0 > 0.0) {
      q.y = (Sy1 - Sy0) / (A1 - A0);
      q.z = (Sz1 - Sz0) / (A1 - A0);
    }
    q.A = e->A / n;
    q.L = e->L / n;
    q.Fy_Vy = e->Fy_Vy / n;
    q.Fy_Vz = e->Fy_Vz / n;
    q.Fz_Vy = e->Fz_Vy / n;
    q.Fz_Vz = e->Fz_Vz / n;
    q.Fy_Tw = e->Fy_Tw / n;
    q.Fz_Tw = e->Fz_Tw / n;
    q.torsion_share = e->torsion_share / n;
    q.t = e->t;
    const double qT = line->result ? line->result->flow.qt : 0.0;
    q.Fy_T = qT * q.L * std::cos(q.angle);
    q.Fz_T = qT * q.L * std::sin(q.angle);
    q.inv_A1 = e->inv_A1 * n;
    q.inv_A2 = e->inv_A2 * n;
    q.plastic_torsion = e->plastic_torsion * n;
  }
  e->pieces = p;
}

}  // namespace

int DWQB_Fill_Line_Table_Entry(const DWQB_Line* line, DWQB_LineTableEntry* e) {
  if (!line || !e) return 0;
  e->number = line->number;
  e->kind = line->kind;
  const DWQB_LineGeometry& g = line->geometry;
  e->angle = g.phi;
  e->L = g.length;
  const DWQB_ResultNode* R = line->result;
  if (R) {
    if (R->outline[0] != 0.0) {
      e->y = R->outline[1] / R->outline[0];
      e->z = R->outline[2] / R->outline[0];
    }
    e->A = R->outline[0];
    e->Fy_Vy = R->flow.R_qy_dy;
    e->Fy_Vz = R->flow.R_qz_dy;
    e->Fz_Vy = R->flow.R_qy_dz;
    e->Fz_Vz = R->flow.R_qz_dz;
    e->Fy_Tw = R->flow.qs_dy;
    e->Fz_Tw = R->flow.qs_dz;
    e->Fy_T = std::cos(g.phi) * g.length * R->flow.qt;
    e->Fz_T = std::sin(g.phi) * g.length * R->flow.qt;
  }
  if (e->L > 0.0) e->t = e->A / e->L;
  if (e->A > 0.0) {
    e->inv_A1 = e->inv_A2 = 1.0 / e->A;
    const double tm = line->t_mean;
    if (tm > 0.0) {
      const double a = std::min(tm, e->A / tm);
      const double q = a * (2.0 * e->A - a * a) / 4.0;
      if (q > 0.0) e->plastic_torsion = 4.0 / (a * (2.0 * e->A - a * a));
    }
  }
  const DWQB_ResultNode* S = DWQB_Result_Root();
  if (S && R) {
    const double IT = S->I_T_open + S->I_T_closed;
    if (IT > 0.0) e->torsion_share = R->I_T_open / IT;
    const double B = R->wall[0];
    if (B > 0.0) {
      const DWQB_Section* sec = DWQB_Get_Section();
      const double yM = sec->shear_centre.y_M, zM = sec->shear_centre.z_M;
      const double iSa = S->wall[0] != 0.0 ? 1.0 / S->wall[0] : 0.0;
      e->omega = R->sectorial[0] / B + zM * (R->wall[1] / B - S->wall[1] * iSa) -
                 yM * (R->wall[2] / B - S->wall[2] * iSa);
    }
  }
  fill_pieces(line, e);
  return 1;
}

int DWQB_Init_Line_Table_Entry(const DWQB_Line* line, DWQB_LineTableEntry* e) {
  if (!e) return 0;
  DWQB_Free_Line_Table_Entry(e);
  std::memset(e, 0, sizeof *e);
  if (!line) return 0;
  return DWQB_Fill_Line_Table_Entry(line, e);
}

void DWQB_Free_Line_Table_Entry(DWQB_LineTableEntry* e) {
  if (!e || !e->pieces) return;
  KX_FREE("DWQB_LineTablePieces", e->pieces);
  e->pieces = nullptr;
}

int DWQB_Build_Line_Table(DWQB_LineTable** holder, int min_capacity) {
  if (!holder) return 0;
  const DWQB_Section* sec = DWQB_Get_Section();
  Collect counter{nullptr, 0, 0};
  const int wanted = std::max(walk_lines(&counter), min_capacity);
  DWQB_LineTable* t = *holder;
  if (!t || t->capacity < wanted) {
    if (t) DWQB_Free_Line_Table(t);
    *holder = nullptr;
    t = static_cast<DWQB_LineTable*>(KX_CALLOC(
        "DWQB_LineTable", 1, sizeof(DWQB_LineTable) + (wanted + 1) * sizeof(DWQB_LineTableEntry)));
    if (!t) return 0;
    t->items = reinterpret_cast<DWQB_LineTableEntry*>(t + 1);
    t->capacity = wanted;
  }
  t->count = 0;
  Collect fill{t, 0, 0};
  walk_lines(&fill);
  // Entries behind the new count still hold pieces of an earlier build.
  for (int i = fill.count; i < t->capacity; ++i) DWQB_Free_Line_Table_Entry(&t->items[i]);
  if (fill.overflow) {
    *holder = t;
    t->count = std::min(fill.count, t->capacity);
    return 0;
  }
  t->count = fill.count;
  t->cell_count = sec->cell_count;
  t->y_ref = sec->shear_centre.y_M;
  t->z_ref = sec->shear_centre.z_M;
  const double area = sum_leaves(t);
  const double* s = t->sums;
  const double d[4] = {1.0 - s[DWQB_SUM_FY_VY], s[DWQB_SUM_FY_VZ], s[DWQB_SUM_FZ_VY],
                       1.0 - s[DWQB_SUM_FZ_VZ]};
  if (area > 0.0 && (std::fabs(d[0]) > 0.00001 || std::fabs(d[3]) > 0.00001 ||
                     std::fabs(d[1]) > 0.00001 || std::fabs(d[2]) > 0.00001)) {
    const double ia = 1.0 / area;
    for (int i = 0; i < t->count; ++i) {
      DWQB_LineTableEntry& e = t->items[i];
      correct(e, d, ia);
      if (e.pieces)
        for (int k = 0; k < e.pieces->count; ++k) correct(e.pieces->items[k], d, ia);
    }
    sum_leaves(t);
  }
  *holder = t;
  return 1;
}

int DWQB_Sort_Line_Table(DWQB_LineTable* t) {
  if (!t) return 0;
  if (t->count > 1)
    std::sort(t->items, t->items + t->count,
              [](const DWQB_LineTableEntry& a, const DWQB_LineTableEntry& b) { return a.number < b.number; });
  return t->count;
}

void DWQB_Free_Line_Table(DWQB_LineTable* t) {
  if (!t) return;
  release_entries(t, t->capacity);
  KX_FREE("DWQB_LineTable", t);
}
