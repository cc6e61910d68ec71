// dwqb_linestress.cpp - the stress-point table of the line-model store:
// eleven stations along every table line, three points per station (the
// mid-line and both wall faces), with their coordinates, sectorial
// coordinate, thickness and unit stress coefficients.
#include <cmath>

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/linienmodell.h"

namespace {

bool Defined(const DWQB_OutlinePiece& p) { return (p.flags & DWQB_PIECE_DEFINED) != 0; }

// Point on the face of pieces a, b, c (in that order) at the face parameter p.
void Face_Point(const DWQB_OutlinePiece* pieces, int a, int b, int c, double p, bool upper_test,
                double* y, double* z) {
  const DWQB_OutlinePiece* cand[3] = {&pieces[a], &pieces[b], &pieces[c]};
  const DWQB_OutlinePiece* q = cand[2];
  for (int i = 0; i < 2; ++i) {
    const DWQB_OutlinePiece* x = cand[i];
    if (!Defined(*x)) continue;
    const double lim = upper_test ? x->s_e : x->s_a;
    if (upper_test ? lim >= p : lim >= p) {
      q = x;
      break;
    }
  }
  const double ua = std::fmin(q->s_a, q->s_e), ue = std::fmax(q->s_a, q->s_e);
  double t = 0.0;
  if (ue > ua) {
    const double pc = std::fmin(std::fmax(p, ua), ue);
    t = (2.0 * pc - (q->s_a + q->s_e)) / (q->s_e - q->s_a);
  }
  DWQB_Line_Point(t, q, y, z);
}

// Principal coordinates of a point about the centroid.
void Principal(const DWQB_GrossValues* g, double y, double z, double* eta, double* zeta) {
  const double dy = y - g->y_S, dz = z - g->z_S;
  const double c = std::cos(g->alpha), s = std::sin(g->alpha);
  *eta = dy * c + dz * s;
  *zeta = dz * c - dy * s;
}

}  // namespace

int DWQB_Line_Stress_Coefficients() {
  DWQB_Section* sec = DWQB_Get_Section();
  Linienmodell* lm = Get_Linienmodell();
  Touch_Linienmodell();
  const int n = lm->n_lines < 0 ? 0
                : lm->n_lines > LINIENMODELL_MAX_LINES ? LINIENMODELL_MAX_LINES
                                                       : lm->n_lines;
  DWQB_Use_Given_Gross(1);
  const DWQB_GrossValues* g = DWQB_Current_Gross();
  const DWQB_SectionValues& v = sec->values;
  lm->n_table_lines = n;
  lm->n_stations = 11 * n;
  lm->n_points = 33 * n;
  lm->alpha = v.alpha;
  lm->cos_alpha = std::cos(v.alpha);
  lm->sin_alpha = std::sin(v.alpha);
  lm->y_S = v.y_S;
  lm->z_S = v.z_S;
  lm->y_M = v.y_M;
  lm->z_M = v.z_M;
  const double IT_given = (sec->options & 0x4) && v.I_T > 0.0 ? v.I_T : 0.0;
  const double CM_given = (sec->options & 0x8) && v.C_M > 0.0 ? v.C_M : 0.0;
  for (int i = 0; i < n; ++i) {
    DWQB_Line* l = DWQB_Find_Line(lm->line_number[i]);
    if (!l) {
      DWQB_Use_Given_Gross(0);
      return 10;
    }
    const DWQB_OutlinePiece* P = l->piece;
    const bool detached = l->kind == 1;
    const double a = P[0].s_a, e = P[4].s_e;
    const double a1 = P[8].s_e, e1 = P[6].s_a;
    const double a2 = P[1].s_a, e2 = P[3].s_e;
    for (int k = 0; k <= 10; ++k) {
      const double s = 0.2 * k - 1.0;
      const int j = 11 * i + k;
      LinienmodellPunkt* pt = &lm->point[3 * j];
      const double sm = ((e + a) + (e - a) * s) / 2.0;
      DWQB_Line_Mid_Point_At(l, sm, &pt[0].y, &pt[0].z);
      Face_Point(P, 8, 7, 6, ((a1 + e1) + (e1 - a1) * s) / 2.0, false, &pt[1].y, &pt[1].z);
      const bool start2 = Defined(P[1]);
      Face_Point(P, start2 ? 1 : 2, start2 ? 2 : 3, 3, ((a2 + e2) + (e2 - a2) * s) / 2.0, true,
                 &pt[2].y, &pt[2].z);
      for (int m = 0; m < 3; ++m) {
        LinienmodellPunkt& q = pt[m];
        if (detached) {
          q.c_N = q.c_M_eta = q.c_M_zeta = 0.0;
        } else {
          double eta, zeta;
          Principal(g, q.y, q.z, &eta, &zeta);
          q.c_N = g->A != 0.0 ? 1.0 / g->A : 0.0;
          q.c_M_eta = g->I_eta != 0.0 ? zeta / g->I_eta : 0.0;
          q.c_M_zeta = g->I_zeta != 0.0 ? -eta / g->I_zeta : 0.0;
        }
      }
      double c[5];
      DWQB_Line_Shear_Coefficients(l, 1, c, s, 0.0, 1);
      double cf[5];
      DWQB_Line_Shear_Coefficients(l, 1, cf, s, 0.0, 0);
      lm->q_y[j] = cf[0];
      lm->q_z[j] = cf[1];
      if (k == 0) lm->q_torsion[i] = cf[2];
      const double h = c[4];
      const double IT = DWQB_Result_Root()
                            ? DWQB_Result_Root()->I_T_open + DWQB_Result_Root()->I_T_closed
                            : 0.0;
      double face = IT > 0.0 && h != 0.0 ? 1.0 / (IT * h) : 0.0;
      if (IT_given > 0.0) face = IT_given * h != 0.0 ? 1.0 / (IT_given * h) : 0.0;
      const double cT0 = c[2];
      for (int m = 0; m < 3; ++m) {
        pt[m].c_V_eta = c[0];
        pt[m].c_V_zeta = c[1];
      }
      pt[0].c_T = cT0;
      pt[1].c_T = cT0 - face;
      pt[2].c_T = cT0 + face;
      double w[5];
      DWQB_Line_Flow_Point(l, 2, s, 0.0, 0.0, 0, w);
      lm->q_omega[j] = w[3];
      const double t = w[4] != 0.0 ? 1.0 / w[4] : 0.0;
      double w2[5];
      DWQB_Line_Flow_Point(l, 2, s, 0.0, 0.0, 1, w2);
      double cB = w2[0];
      if (CM_given > 0.0) cB = w[0] / CM_given;
      for (int m = 0; m < 3; ++m) {
        pt[m].omega = w[0];
        pt[m].t = t;
        pt[m].c_B = cB;
        pt[m].c_T_omega = w2[3];
      }
      if (k == 0) {
        lm->omega_a[i] = w[0];
        l->work_r[0] = w[0];
      }
      if (k == 10) {
        lm->omega_e[i] = w[0];
        l->work_r[1] = w[0];
      }
    }
  }
  DWQB_Use_Given_Gross(0);
  return 0;
}
