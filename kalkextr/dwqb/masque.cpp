// masque.cpp - build and cache of the masques of the current thin-walled
// section.
#include "kalkextr/dwqb/masque.h"

#include <algorithm>
#include <cmath>

#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/grades/stguete.h"
#include "kalkextr/xmasque/querschnitt_zustand.h"
#include "kalkextr/xmasque/stahl_linien.h"
#include "kwxlib/ptrarr.h"

namespace {

enum { kDefault = 0, kGiven = 1 };
constexpr int kDefaultGrade = 5;   // S235 (St37)

// Module state beside the section's two masque slots.
Spannungsdehnungsparameter default_law{};
bool default_law_done = false;
DWQB_MasqueMaterial key = {0.0, 0.0, 150.0, 0.0001, 0.0};

bool Append_Node(DWQB_MasqueBuild* b, double y, double z, Querschnittsknoten** out) {
  Querschnittsknoten* n = New_Querschnittsknoten(++b->node_counter, 0.01 * y, 0.01 * z);
  if (!n) return false;
  if (!Add_Querschnittsknoten(b->model, n)) {
    Free_Querschnittsknoten(n);
    return false;
  }
  *out = n;
  return true;
}

bool Append_Edge(DWQB_MasqueBuild* b, Querschnittsknoten* from, Querschnittsknoten* to) {
  Querschnittskante* e = New_Querschnittskante(++b->edge_counter, from, to, 0.0);
  if (!e) return false;
  if (!Add_Querschnittskante(b->model, e)) {
    Free_Querschnittskante(e);
    return false;
  }
  return Add_Kante_to_Querschnittsflaeche(b->group, e) != 0;
}

// Solves the symmetric 3 x 3 system M x = r by Cramer's rule; false when singular.
bool Solve3(const double M[3][3], const double r[3], double x[3]) {
  auto det3 = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double d = det3(M);
  if (d == 0.0) return false;
  for (int k = 0; k < 3; ++k) {
    double A[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) A[i][j] = j == k ? r[i] : M[i][j];
    x[k] = det3(A) / d;
  }
  return true;
}

int Add_Link_Step(DWQB_ShearLink* link, void* build) {
  return DWQB_Add_Line_To_Masque(link, static_cast<DWQB_MasqueBuild*>(build));
}

}  // namespace

Querschnittsgruppe* DWQB_Masque_Find(Querschnitt* masque, int line_number) {
  if (!masque) return nullptr;
  return Find_Querschnittsgruppe(masque, line_number);
}

Querschnitt* DWQB_Get_Masque_Cached() {
  DWQB_Section* s = DWQB_Get_Section();
  if (s->masque_failed[kGiven]) return nullptr;
  return s->masque[kGiven];
}

Querschnitt* DWQB_Get_Masque(const DWQB_MasqueMaterial* m) {
  if (!m) return nullptr;
  DWQB_Section* s = DWQB_Get_Section();
  const double a[5] = {m->f_y, m->E, m->eps_u, m->h, m->r};
  const double k[5] = {key.f_y, key.E, key.eps_u, key.h, key.r};
  bool differs = false;
  for (int i = 0; i < 5; ++i)
    if (std::fabs(a[i] - k[i]) > 1e-8) differs = true;
  if (differs) {
    Free_Querschnitt(s->masque[kGiven]);
    s->masque[kGiven] = nullptr;
    s->masque_failed[kGiven] = 0;
    key = *m;
  } else {
    if (s->masque_failed[kGiven]) return nullptr;
    if (s->masque[kGiven]) return s->masque[kGiven];
  }
  const double eps_u = m->eps_u > 0.0 ? m->eps_u : 150.0;
  Spannungsdehnungsparameter law;
  if (!Calc_Stahl_Spannungsdehnungslinie(10.0 * m->E, 10.0 * m->f_y, eps_u,
                                         m->h * (10.0 * m->f_y * 1000.0 / eps_u), &law))
    return nullptr;
  if (!DWQB_Build_Masque(&law) || !s->masque[kGiven] || s->masque_failed[kGiven]) return nullptr;
  Querschnitt* q = s->masque[kGiven];
  Querschnittsoptionen o{};
  Get_Querschnitt_Options(q, &o);
  o.value = m->r;
  if (m->r > 0.0)
    o.flags |= QOPT_RESIDUAL_STIFFNESS;
  else
    o.flags &= ~QOPT_RESIDUAL_STIFFNESS;
  Set_Querschnitt_Options(q, &o);
  return q;
}

int DWQB_Build_Masque(const Spannungsdehnungsparameter* law) {
  DWQB_Section* s = DWQB_Get_Section();
  const int slot = law ? kGiven : kDefault;
  if (!law) {
    if (!default_law_done) {
      default_law = Spannungsdehnungsparameter{};
      const StahlGuete* g = Get_Stahlguete(kDefaultGrade);
      if (g) {
        // The wall thickness in cm, the grade's thickness limits in mm.
        const double fyd = Get_Stahlguete_fy(kDefaultGrade, 10.0 * s->gross.t_max) / 1.1;
        Calc_Stahl_Spannungsdehnungslinie(g->E, fyd, 150.0, fyd / 150.0, &default_law);
      }
      default_law_done = true;
      s->masque_failed[kDefault] = 0;
    }
    law = &default_law;
  }
  Free_Querschnitt(s->masque[slot]);
  s->masque[slot] = nullptr;
  s->masque_failed[slot] = 0;
  const uint32_t saved = Get_Querschnitt_Global_Flags();
  Set_Querschnitt_Global_Flags(saved | QGLOBAL_PRESTRAIN);
  DWQB_MasqueBuild b{};
  b.law = *law;
  b.y_M = s->shear_centre.y_M;
  b.z_M = s->shear_centre.z_M;
  DWQB_ResultNode* root = s->result_root;
  bool ok = root && root->kind == DWQB_RES_GROUP;
  if (ok) ok = DWQB_New_Masque_Model(root, &b) && b.model;
  // Every part of the root in order; the per-link step adds the line.
  DWQB_GroupCallbacks cb{};
  cb.per_link = Add_Link_Step;
  cb.user3 = &b;
  for (int i = 0; ok && i < root->count; ++i) {
    DWQB_ResultNode* part = root->children ? root->children[i] : nullptr;
    ok = part && DWQB_Walk_Group(part, &cb) != 0;
  }
  if (ok) {
    DWQB_Finish_Masque_Warping(root, &b);
    Update_Querschnitt(b.model, 0);
    s->masque[slot] = b.model;
  } else {
    Free_Querschnitt(b.model);
    s->masque_failed[slot] = 1;
  }
  Set_Querschnitt_Global_Flags(saved);
  return ok ? 1 : 0;
}

int DWQB_Add_Line_To_Masque(const DWQB_ShearLink* link, DWQB_MasqueBuild* b) {
  if (!b || !link || !link->line || !link->line->line) return 1;
  const DWQB_ResultNode* rec = link->line;
  const DWQB_Line* line = rec->line;
  ++b->element_counter;
  Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(line->number, 2, "DWQB", &b->law);
  if (!l) return 0;
  if (!Add_Spannungsdehnungslinie(b->model, l)) {
    Free_Spannungsdehnungslinie(l);
    return 0;
  }
  Querschnittsgruppe* g = New_Querschnittsflaeche(line->number, l);
  if (!g) return 0;
  if (!Add_Querschnittsgruppe(b->model, g)) {
    Free_Querschnittsgruppe(g);
    return 0;
  }
  b->group = g;
  if (rec->kind == DWQB_RES_DETACHED) return 1;
  b->first_node = b->last_node = nullptr;
  bool ok = true;
  for (int k = 0; k < 10 && ok; ++k) {
    const DWQB_OutlinePiece* p = &line->piece[k];
    if (!(p->flags & DWQB_PIECE_DEFINED) || (p->flags & DWQB_PIECE_EMPTY)) continue;
    const int n = std::max(1, 2 * p->count);
    double py, pz;
    DWQB_Line_Point(-1.0, p, &py, &pz);
    for (int i = 1; i <= n && ok; ++i) {
      const double t = i == n ? 1.0 : i * 2.0 / n - 1.0;
      double y, z;
      DWQB_Line_Point(t, p, &y, &z);
      if (!b->first_node) {
        ok = Append_Node(b, py, pz, &b->first_node);
        b->last_node = b->first_node;
        if (!ok) break;
      }
      Querschnittsknoten* node;
      ok = Append_Node(b, y, z, &node) && Append_Edge(b, b->last_node, node);
      if (ok) b->last_node = node;
    }
  }
  if (b->first_node && b->last_node && !Append_Edge(b, b->last_node, b->first_node)) return 0;

  // Warping plane: the plane p = w0 + wy y + wz z fitted over the outline
  // area to the warping ordinate taken about the shear centre.
  const double* a = rec->outline;
  const double* B = rec->wall;
  const double* W = rec->sectorial;
  const double yM = b->y_M, zM = b->z_M;
  // The line's sectorial integrals are taken with the origin as pole and
  // the line's own reference point (y_P, z_P) of the constant part.
  const double y0 = rec->flow.y_P, z0 = rec->flow.z_P;
  const double c = z0 * yM - y0 * zM;
  const double r0 = c * B[0] + W[0] + zM * B[1] - yM * B[2];
  const double r1 = c * B[1] + W[1] + zM * B[3] - yM * B[4];
  const double r2 = c * B[2] + W[2] + zM * B[4] - yM * B[5];
  const double m = a[0] * a[3] - a[1] * a[1], o = a[0] * a[4] - a[1] * a[2];
  const double q = a[0] * a[5] - a[2] * a[2], d = m * q - o * o;
  Vordehnungsebene plane{};
  if (d != 0.0) {
    const double P = a[0] * r1 - a[1] * r0, Q = a[0] * r2 - a[2] * r0;
    const double wy = (q * P - o * Q) / d, wz = (m * Q - o * P) / d;
    const double w0 = a[0] != 0.0 ? (r0 - a[1] * wy - a[2] * wz) / a[0] : 0.0;
    b->S_ww += c * c * B[0] +
               2.0 * (c * (W[0] + zM * B[1] - yM * B[2]) + zM * W[1] - yM * W[2] - yM * zM * B[4]) +
               W[3] + zM * zM * B[3] + yM * yM * B[5];
    b->S_pp += a[0] * w0 * w0 + a[3] * wy * wy + a[5] * wz * wz +
               2.0 * (w0 * (a[1] * wy + a[2] * wz) + a[4] * wy * wz);
    b->S_p += a[0] * w0 + a[1] * wy + a[2] * wz;
    b->S_py += a[1] * w0 + a[3] * wy + a[4] * wz;
    b->S_pz += a[2] * w0 + a[4] * wy + a[5] * wz;
    plane = {0.0001 * w0, 0.01 * wy, 0.01 * wz, QVORDEHNUNG_ACTIVE};
  }
  Set_Querschnittsgruppe_Vordehnung(g, &plane);
  return 1;
}

int DWQB_Finish_Masque_Warping(const DWQB_ResultNode* root, DWQB_MasqueBuild* b) {
  if (!b || !b->model) return 0;
  double Spp = b->S_pp;
  if (root) {
    const double* o = root->outline;
    const double M[3][3] = {{o[0], o[1], o[2]}, {o[1], o[3], o[4]}, {o[2], o[4], o[5]}};
    const double r[3] = {-b->S_p, -b->S_py, -b->S_pz};
    double x[3];
    if (Solve3(M, r, x)) {
      for (int i = 0; i < Count_Querschnittsgruppen(b->model); ++i) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(b->model, i);
        g->prestrain.eps0 += 0.0001 * x[0];
        g->prestrain.ky += 0.01 * x[1];
        g->prestrain.kz += 0.01 * x[2];
      }
      Spp = b->S_pp + x[0] * b->S_p + x[1] * b->S_py + x[2] * b->S_pz;
    }
  }
  const double Sww = b->S_ww;
  if (std::fabs(Sww - Spp) > 1e-8 * (std::fabs(Sww) + std::fabs(Spp)) &&
      std::fabs(Spp) > 1e-8 * std::fabs(Sww)) {
    const double f = std::sqrt(std::fabs(Sww / Spp));
    for (int i = 0; i < Count_Querschnittsgruppen(b->model); ++i) {
      Querschnittsgruppe* g = Get_Querschnittsgruppe(b->model, i);
      g->prestrain.eps0 *= f;
      g->prestrain.ky *= f;
      g->prestrain.kz *= f;
    }
  }
  Invalidate_Querschnitt(b->model, QSTATE_DERIVED_MASK);
  return 1;
}
