// dwqb_points.cpp - point stress records of the current thin-walled section
// and the extremes of the point coefficients over its lines.
#include "kalkextr/dwqb/dwqb_points.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_summary.h"
#include "kalkextr/dwqb/dwqb_topo.h"

namespace {

bool Detached(const DWQB_Line* l) { return l && l->result && l->result->kind == DWQB_RES_DETACHED; }

void Keep(int n, const double* v, bool* started, double* mn, double* mx) {
  for (int j = 0; j < n; ++j) {
    if (!*started) {
      mn[j] = mx[j] = v[j];
    } else {
      mn[j] = std::min(mn[j], v[j]);
      mx[j] = std::max(mx[j], v[j]);
    }
  }
  *started = true;
}

}  // namespace

int DWQB_Point_Normal_Coefficients(double y, double z, int frame, double ref_y, double ref_z,
                                   int angle_mode, double angle, double out[3]) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_GrossValues* g = DWQB_Current_Gross();
  if (!g) return 1;
  // Reference point relative to the centroid.
  double ry = ref_y, rz = ref_z;
  if (frame == DWQB_FRAME_SHEAR_CENTRE) {
    ry += sec->shear_centre.y_M - g->y_S;
    rz += sec->shear_centre.z_M - g->z_S;
  } else if (frame == DWQB_FRAME_MODEL) {
    ry -= g->y_S;
    rz -= g->z_S;
  }
  const double axis = angle_mode == DWQB_ANGLE_FROM_PRINCIPAL ? g->alpha + angle : angle;
  double eta = y - g->y_S, zeta = z - g->z_S, r_eta = ry, r_zeta = rz;
  if (g->alpha != 0.0) {
    const double c = std::cos(g->alpha), s = std::sin(g->alpha);
    const double e = eta * c + zeta * s, k = zeta * c - eta * s;
    eta = e;
    zeta = k;
    const double re = r_eta * c + r_zeta * s, rk = r_zeta * c - r_eta * s;
    r_eta = re;
    r_zeta = rk;
  }
  double cN = g->A != 0.0 ? 1.0 / g->A : 0.0, c1 = 0.0, c2 = 0.0;
  if (g->I_eta != 0.0) {
    c1 = zeta / g->I_eta;
    cN -= r_zeta * c1;
  }
  if (g->I_zeta != 0.0) {
    c2 = -eta / g->I_zeta;
    cN += r_eta * c2;
  }
  const double d = g->alpha - axis;
  if (d != 0.0) {
    const double c = std::cos(d), s = std::sin(d);
    const double a = c1 * c - c2 * s, b = c1 * s + c2 * c;
    c1 = a;
    c2 = b;
  }
  out[0] = cN;
  out[1] = c1;
  out[2] = c2;
  return 1;
}

int DWQB_Calc_Point_Stress_Record(int number, double y, double z, int flags, int frame,
                                  double ref_y, double ref_z, int angle_mode, double angle,
                                  int pole_frame, double pole_y, double pole_z,
                                  DWQB_PointStressRecord* r) {
  if (!r) return 0;
  const DWQB_Line* l = DWQB_Find_Line(number);
  std::memset(r, 0, sizeof *r);
  r->flags = flags;
  r->line = number;
  r->y = y;
  r->z = z;
  r->frame = frame;
  r->angle_mode = angle_mode;
  r->pole_frame = pole_frame;
  r->ref_y = ref_y;
  r->ref_z = ref_z;
  r->angle = angle;
  r->pole_y = pole_y;
  r->pole_z = pole_z;
  r->ref_y_model = ref_y;
  r->ref_z_model = ref_z;
  DWQB_To_Model_Point(frame, ref_y, ref_z, &r->ref_y_model, &r->ref_z_model);
  r->pole_y_model = pole_y;
  r->pole_z_model = pole_z;
  DWQB_To_Model_Point(pole_frame, pole_y, pole_z, &r->pole_y_model, &r->pole_z_model);
  const int all = DWQB_POINT_NO_NORMAL | DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING;
  if ((flags & all) == all) return 1;
  if (!l) return 0;

  if (!(flags & DWQB_POINT_NO_NORMAL) && !Detached(l)) {
    double c[3];
    DWQB_Point_Normal_Coefficients(y, z, frame, ref_y, ref_z, angle_mode, angle, c);
    r->c_N = c[0];
    r->c_1 = c[1];
    r->c_2 = c[2];
  }
  if ((flags & (DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING)) ==
      (DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING))
    return 1;
  double s = 0.0, c = 0.0;
  DWQB_Wall_Coordinates(y, z, &l->geometry, &s, &c);
  c = std::clamp(c, -1.0, 1.0);
  r->s = s;
  r->c = c;
  r->t = DWQB_Thickness_At(l, s);
  r->inv_t = r->t != 0.0 ? 1.0 / r->t : 0.0;

  const DWQB_Section* sec = DWQB_Get_Section();
  if (!(flags & DWQB_POINT_NO_SHEAR)) {
    double q[5];
    DWQB_Line_Shear_Coefficients(l, angle_mode, q, s, angle, 1);
    double X = q[3];
    if ((sec->options & 0x4) && sec->values.I_T > 0.0) X = r->t / sec->values.I_T;
    r->c_V1 = q[0];
    r->c_V2 = q[1];
    r->c_T = q[2] - c * X;
  }
  if (!(flags & DWQB_POINT_NO_WARPING)) {
    double wn[5], wp[5];
    DWQB_Line_Flow_Point(l, pole_frame, s, pole_y, pole_z, 1, wn);
    DWQB_Line_Flow_Point(l, pole_frame, s, pole_y, pole_z, 0, wp);
    r->omega = wp[0];
    r->c_Tw = wn[3];
    r->c_B = (sec->options & 0x8) && sec->values.C_M > 0.0 ? wp[0] / sec->values.C_M : wn[0];
  }
  return 1;
}

int DWQB_Point_Stresses(const DWQB_PointStressRecord* r, const DWQB_SectionForces* F,
                        double out[3]) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  if (!r || !F) return 0;
  double sigma = 0.0, tau = 0.0;
  if (!(r->flags & DWQB_POINT_NO_NORMAL)) sigma = F->N * r->c_N + F->M_1 * r->c_1 + F->M_2 * r->c_2;
  if (!(r->flags & DWQB_POINT_NO_SHEAR)) tau = F->V_1 * r->c_V1 + F->V_2 * r->c_V2 + F->T_t * r->c_T;
  if (!(r->flags & DWQB_POINT_NO_WARPING)) {
    sigma += F->B * r->c_B;
    tau += F->T_w * r->c_Tw;
  }
  out[0] = sigma;
  out[1] = tau;
  out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

int DWQB_Shear_Point_Values(int number, double s, int angle_mode, double angle, double out[5]) {
  const DWQB_Line* l = DWQB_Find_Line(number);
  if (!l || !out) return 0;
  DWQB_Line_Shear_Coefficients(l, angle_mode, out, s, angle, 0);
  return 1;
}

int DWQB_Shear_Stress_Point_Values(int number, double s, int angle_mode, double angle,
                                   double out[5]) {
  const DWQB_Line* l = DWQB_Find_Line(number);
  if (!l || !out) return 0;
  DWQB_Line_Shear_Coefficients(l, angle_mode, out, s, angle, 1);
  return 1;
}

int DWQB_Warping_Point_Values(int number, double s, int pole_frame, double pole_y, double pole_z,
                              double out[5]) {
  const DWQB_Line* l = DWQB_Find_Line(number);
  if (!l || !out) return 0;
  DWQB_Line_Flow_Point(l, pole_frame, s, pole_y, pole_z, 0, out);
  return 1;
}

int DWQB_Warping_Point_Values_Normalised(int number, double s, double out[5]) {
  const DWQB_Line* l = DWQB_Find_Line(number);
  if (!l || !out) return 0;
  DWQB_Line_Flow_Point(l, 0, s, 0.0, 0.0, 1, out);
  return 1;
}

int DWQB_Extreme_Normal_Coefficients(int frame, double ref_y, double ref_z, int angle_mode,
                                     double angle, double out_min[3], double out_max[3]) {
  double mn[3] = {}, mx[3] = {};
  bool started = false;
  const DWQB_Section* sec = DWQB_Get_Section();
  const bool no_values = DWQB_Current_Gross() == nullptr;
  for (const DWQB_Line* l = sec->first_line; l; l = l->next) {
    if (Detached(l) || l->kind == 1) continue;
    for (int k = 0; k < 10; ++k) {
      const DWQB_OutlinePiece& p = l->piece[k];
      if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
      const bool curved = (p.flags & DWQB_PIECE_CURVED) != 0;
      const int n = curved ? std::max(1, 2 * p.count) : 1;
      for (int i = 0; i <= n; ++i) {
        double y, z;
        if (!curved) {
          y = i == 0 ? p.y_a : p.y_e;
          z = i == 0 ? p.z_a : p.z_e;
        } else {
          DWQB_Line_Point(-1.0 + 2.0 * i / n, &p, &y, &z);
        }
        double c[3] = {};
        if (!no_values) DWQB_Point_Normal_Coefficients(y, z, frame, ref_y, ref_z, angle_mode, angle, c);
        Keep(3, c, &started, mn, mx);
      }
    }
  }
  for (int j = 0; j < 3; ++j) {
    if (out_min) out_min[j] = mn[j];
    if (out_max) out_max[j] = mx[j];
  }
  return 1;
}

int DWQB_Sample_Shear_Extremes(int angle_mode, double angle, int n, double out_min[5],
                               double out_max[5]) {
  return DWQB_Shear_Extremes(angle_mode, n, out_min, angle, out_max, 0);
}

int DWQB_Sample_Shear_Extremes_Mode1(int angle_mode, double angle, int n, double out_min[5],
                                     double out_max[5]) {
  return DWQB_Shear_Extremes(angle_mode, n, out_min, angle, out_max, 1);
}

namespace {

struct WarpingSampling {
  int pole_frame;
  double pole_y, pole_z;
  int n;
  int normalised;
  bool started;
  double mn[5], mx[5];
};

int Sample_Line_Warping(DWQB_Line* l, int, void* user) {
  WarpingSampling& w = *static_cast<WarpingSampling*>(user);
  for (int i = 0; i < w.n; ++i) {
    double v[5] = {};
    if (l) DWQB_Line_Flow_Point(l, w.pole_frame, -1.0 + 2.0 * i / (w.n - 1), w.pole_y, w.pole_z,
                                w.normalised, v);
    const bool first = !w.started;
    Keep(5, v, &w.started, w.mn, w.mx);
    if (!first) {
      // The pole is the same for every sample: keep the first one's.
      w.mn[1] = w.mx[1];
      w.mn[2] = w.mx[2];
    }
  }
  return 1;
}

int Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n, int normalised,
                     double out_min[5], double out_max[5]) {
  WarpingSampling w{};
  w.pole_frame = pole_frame;
  w.pole_y = pole_y;
  w.pole_z = pole_z;
  w.n = n < 2 ? 11 : n;
  w.normalised = normalised;
  DWQB_PartCallbacks cb{};
  cb.child = Sample_Line_Warping;
  cb.child_user = &w;
  DWQB_Walk_Parts(&cb);
  for (int j = 0; j < 5; ++j) {
    if (out_min) out_min[j] = w.mn[j];
    if (out_max) out_max[j] = w.mx[j];
  }
  return 1;
}

}  // namespace

int DWQB_Sample_Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n,
                                 double out_min[5], double out_max[5]) {
  return Warping_Extremes(pole_frame, pole_y, pole_z, n, 0, out_min, out_max);
}

int DWQB_Sample_Warping_Extremes_Mode1(int pole_frame, double pole_y, double pole_z, int n,
                                       double out_min[5], double out_max[5]) {
  return Warping_Extremes(pole_frame, pole_y, pole_z, n, 1, out_min, out_max);
}

int DWQB_Get_Value_Summary(DWQB_ValueSummary* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_ResultNode* root = sec ? sec->result_root : nullptr;
  if (!root || !sec->first_line || sec->gross.A == 0.0) return 0;
  return DWQB_Build_Value_Summary(out, root, &sec->gross, &sec->shear_centre);
}
