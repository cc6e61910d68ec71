// dwqb_coef.cpp - stress coefficients of the thin-walled section along its
// lines: normal stress per unit N, M_eta, M_zeta at a point, shear flows or
// stresses per unit shear force and torque at a line parameter, and their
// extremes sampled over all lines.
#include <cmath>
#include <vector>

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"

namespace {

// What the coefficients of every line share for one angle and kind: the
// turning of the flows and the torsion constant of the section.
struct ShearTurn {
  bool turn = false;
  double c = 1.0, sn = 0.0;
  double IT = 0.0;
  bool root = false;
};

ShearTurn Shear_Turn(int mode, double angle) {
  ShearTurn t;
  if (mode == 1) angle += DWQB_Current_Gross()->alpha;
  if (angle != 0.0) {
    t.turn = true;
    t.c = std::cos(angle);
    t.sn = std::sin(angle);
  }
  const DWQB_ResultNode* root = DWQB_Result_Root();
  if (root) {
    t.root = true;
    t.IT = root->I_T_open + root->I_T_closed;
  }
  return t;
}

void Shear_Coefficients(const DWQB_Line* l, const ShearTurn& tr, double out[5], double s,
                        int stress, const DWQB_LineWeights& w) {
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!l || !l->result) return;
  const DWQB_FlowValues& f = l->result->flow;
  double qy = DWQB_Weighted_Line_Value(w, f.qy_a, f.qy_e, f.qy_in);
  double qz = DWQB_Weighted_Line_Value(w, f.qz_a, f.qz_e, f.qz_in);
  double qt = f.qt;
  const double t = DWQB_Thickness_At(l, s);
  const double it = t != 0.0 ? 1.0 / t : 0.0;
  out[4] = it;
  if (tr.turn) {
    const double a = qy * tr.c + qz * tr.sn, b = qz * tr.c - qy * tr.sn;
    qy = a;
    qz = b;
  }
  if (stress) {
    qy *= it;
    qz *= it;
    qt *= it;
  }
  out[0] = qy;
  out[1] = qz;
  out[2] = qt;
  if (tr.root) {
    const double IT = tr.IT;
    const double L = l->geometry.length;
    if (IT > 0.0) {
      if (!stress) {
        if (L != 0.0) out[3] = l->result->I_T_open / (IT * L);
      } else {
        out[3] = t / IT;
      }
    }
  }
}

}  // namespace

int DWQB_Line_Shear_Coefficients(const DWQB_Line* l, int mode, double out[5], double s,
                                 double angle, int stress) {
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!l || !l->result) return 1;
  Shear_Coefficients(l, Shear_Turn(mode, angle), out, s, stress, DWQB_Line_Weights(s));
  return 1;
}

void DWQB_Line_Unit_Flows(const DWQB_Line* l, double s, double* qy, double* qz, double* qt,
                          double* it) {
  *qy = *qz = *qt = *it = 0.0;
  if (!l || !l->result) return;
  const DWQB_FlowValues& f = l->result->flow;
  const DWQB_LineWeights w = DWQB_Line_Weights(s);
  *qy = DWQB_Weighted_Line_Value(w, f.qy_a, f.qy_e, f.qy_in);
  *qz = DWQB_Weighted_Line_Value(w, f.qz_a, f.qz_e, f.qz_in);
  *qt = f.qt;
  const double t = DWQB_Thickness_At(l, s);
  *it = t != 0.0 ? 1.0 / t : 0.0;
}

void DWQB_Normal_Stress_Coefficients(double out[3], double y, double z) {
  out[0] = out[1] = out[2] = 0.0;
  const DWQB_GrossValues* g = DWQB_Current_Gross();
  if (!g) return;
  double dy = y - g->y_S, dz = z - g->z_S;
  if (g->alpha != 0.0) {
    const double c = std::cos(g->alpha), s = std::sin(g->alpha);
    const double eta = dy * c + dz * s, zeta = dz * c - dy * s;
    dy = eta;
    dz = zeta;
  }
  out[0] = g->A != 0.0 ? 1.0 / g->A : 0.0;
  out[1] = g->I_eta != 0.0 ? dz / g->I_eta : 0.0;
  out[2] = g->I_zeta != 0.0 ? -dy / g->I_zeta : 0.0;
}

namespace {

// Samples per line up to which a constant-thickness line keeps its flows
// on the stack.
constexpr int kMaxFastSamples = 64;

struct SampleTables;

struct Sampling {
  int started;
  int k;
  int mode;
  double angle;
  int stress;
  double mn[5], mx[5];
  ShearTurn turn;
  const SampleTables* tables;  // of its k places
};

// The interpolation weights of the k places of a sampling, made again only
// for another k.
struct SampleTables {
  int k = 0;
  std::vector<DWQB_LineWeights> weights;
  std::vector<double> weight_rows;     // the same, six a place: plus, minus, p[0..3]
  std::vector<double> quadratic_rows;  // three a place: minus, plus, s^2 - 1
};

const SampleTables* Sample_Tables(int k) {
  static SampleTables t;
  if (t.k == k) return &t;
  t.k = k;
  t.weights.clear();
  t.weight_rows.clear();
  t.quadratic_rows.clear();
  for (int i = 0; i < k; ++i) {
    const double si = -1.0 + 2.0 * i / (k - 1);
    const DWQB_LineWeights w = DWQB_Line_Weights(si);
    t.weights.push_back(w);
    // In the order of the sum of DWQB_Weighted_Line_Value.
    for (double v : {w.plus, w.minus, w.p[0], w.p[1], w.p[2], w.p[3]}) t.weight_rows.push_back(v);
    for (double v : {w.minus, w.plus, si * si - 1.0}) t.quadratic_rows.push_back(v);
  }
  return &t;
}

// A line value whose deviations from the straight interpolation are those
// of a parabola, c (s^2 - 1) at the four inner places (as the unit flows of
// a straight wall of constant thickness are): true with its c.
bool Parabolic_Deviation(double v_minus, double v_plus, const double p[4], double* c) {
  const double k = -(p[0] + p[1] + p[2] + p[3]) / 3.2;
  const double scale = std::fabs(v_minus) + std::fabs(v_plus) + std::fabs(p[0]) +
                       std::fabs(p[1]) + std::fabs(p[2]) + std::fabs(p[3]);
  const double tol = 1e-13 * scale;
  const double e = DWQB_Max(DWQB_Max(std::fabs(p[0] + 0.64 * k), std::fabs(p[3] + 0.64 * k)),
                            DWQB_Max(std::fabs(p[1] + 0.96 * k), std::fabs(p[2] + 0.96 * k)));
  *c = k;
  return e <= tol;
}


void Keep_Extremes(Sampling& c, const double r[5]) {
  for (int j = 0; j < 5; ++j) {
    if (!c.started) {
      c.mn[j] = c.mx[j] = r[j];
    } else if (r[j] < c.mn[j]) {
      c.mn[j] = r[j];
    } else if (r[j] > c.mx[j]) {
      c.mx[j] = r[j];
    }
  }
  c.started = 1;
}

// The extremes of one line's samples, kept like Keep_Extremes does, then
// given to the section's.
struct LineExtremes {
  double mn[5], mx[5];
  bool started = false;
  void keep(const double r[5]) {
    for (int j = 0; j < 5; ++j) {
      if (!started) {
        mn[j] = mx[j] = r[j];
      } else if (r[j] < mn[j]) {
        mn[j] = r[j];
      } else if (r[j] > mx[j]) {
        mx[j] = r[j];
      }
    }
    started = true;
  }
  void give(Sampling& c) const {
    if (!started) return;
    Keep_Extremes(c, mn);
    Keep_Extremes(c, mx);
  }
};

// Flows (c[0]) and stresses (c[1]) sampled together: the interpolation is
// shared, the values are those of the two samplings on their own.  On a wall
// of constant thickness only the two unit flows vary along the line: their
// sampled extremes give the stresses' too.
[[gnu::always_inline]] inline int Sample_Line_Shear_Both_Body(DWQB_Line* l, void* user) {
  Sampling* c = static_cast<Sampling*>(user);
  if (!l) return 1;
  if (!l->result) {
    double zero[5] = {};
    Keep_Extremes(c[0], zero);
    Keep_Extremes(c[1], zero);
    return 1;
  }
  const DWQB_FlowValues& f = l->result->flow;
  const ShearTurn& tr = c[0].turn;
  const double L = l->geometry.length;
  const int k = c[0].k;
  if (l->t_a == l->t_e && k >= 2 && k <= kMaxFastSamples) {
    // The extremes of the samples of both unit flows.
    double mn[2], mx[2];
    double cq[2];
    if (!tr.turn && Parabolic_Deviation(f.qy_a, f.qy_e, f.qy_in, &cq[0]) &&
        Parabolic_Deviation(f.qz_a, f.qz_e, f.qz_in, &cq[1])) {
      // The interpolation is that parabola (to rounding): its samples are
      // extreme at the ends and at the two places around its vertex.
      const double* Q = c[0].tables->quadratic_rows.data();
      const double ends[2][2] = {{f.qy_a, f.qy_e}, {f.qz_a, f.qz_e}};
      for (int m = 0; m < 2; ++m) {
        const double a = ends[m][0], e = ends[m][1], cc = cq[m];
        auto at = [&](int i) { return Q[3 * i] * a + Q[3 * i + 1] * e + cc * Q[3 * i + 2]; };
        auto keep = [&](double x) {
          mn[m] = x < mn[m] ? x : mn[m];
          mx[m] = x > mx[m] ? x : mx[m];
        };
        mn[m] = mx[m] = at(0);
        keep(at(k - 1));
        if (cc != 0.0) {
          // Vertex at s = -(e - a) / (4 c), as a place index.
          const double x = (1.0 - (e - a) / (4.0 * cc)) * (k - 1) / 2.0;
          if (x > 0.0 && x < k - 1.0) {
            const int i = static_cast<int>(x);
            keep(at(i));
            if (i + 1 < k) keep(at(i + 1));
          }
        }
      }
    } else {
      // The samples of both flows side by side (q[2i] of V_y, q[2i + 1] of
      // V_z), each place from its six weights.
      const double v[12] = {f.qy_e,     f.qz_e,     f.qy_a,     f.qz_a,     f.qy_in[0], f.qz_in[0],
                            f.qy_in[1], f.qz_in[1], f.qy_in[2], f.qz_in[2], f.qy_in[3], f.qz_in[3]};
      double q[2 * kMaxFastSamples];
      const double* W = c[0].tables->weight_rows.data();
      for (int i = 0; i < k; ++i) {
        const double* w = W + 6 * i;
        for (int m = 0; m < 2; ++m)
          q[2 * i + m] = w[0] * v[m] + w[1] * v[2 + m] + w[2] * v[4 + m] + w[3] * v[6 + m] +
                         w[4] * v[8 + m] + w[5] * v[10 + m];
      }
      if (tr.turn) {
        for (int i = 0; i < k; ++i) {
          const double qy = q[2 * i], qz = q[2 * i + 1];
          q[2 * i] = qy * tr.c + qz * tr.sn;
          q[2 * i + 1] = qz * tr.c - qy * tr.sn;
        }
      }
      mn[0] = mx[0] = q[0];
      mn[1] = mx[1] = q[1];
      for (int i = 1; i < k; ++i) {
        for (int m = 0; m < 2; ++m) {
          const double x = q[2 * i + m];
          mn[m] = x < mn[m] ? x : mn[m];
          mx[m] = x > mx[m] ? x : mx[m];
        }
      }
    }
    const double qy_mn = mn[0], qy_mx = mx[0], qz_mn = mn[1], qz_mx = mx[1];
    const double t = l->t_a, it = t != 0.0 ? 1.0 / t : 0.0;
    double f3 = 0.0, s3 = 0.0;
    if (tr.root && tr.IT > 0.0) {
      if (L != 0.0) f3 = l->result->I_T_open / (tr.IT * L);
      s3 = t / tr.IT;
    }
    const double fmn[5] = {qy_mn, qz_mn, f.qt, f3, it}, fmx[5] = {qy_mx, qz_mx, f.qt, f3, it};
    Keep_Extremes(c[0], fmn);
    Keep_Extremes(c[0], fmx);
    // Scaling by 1 / t keeps the order of the samples (or turns it round).
    const double a0 = qy_mn * it, b0 = qy_mx * it, a1 = qz_mn * it, b1 = qz_mx * it;
    const double smn[5] = {DWQB_Min(a0, b0), DWQB_Min(a1, b1), f.qt * it, s3, it};
    const double smx[5] = {DWQB_Max(a0, b0), DWQB_Max(a1, b1), f.qt * it, s3, it};
    Keep_Extremes(c[1], smn);
    Keep_Extremes(c[1], smx);
    return 1;
  }
  LineExtremes flows, stresses;
  for (int i = 0; i < k; ++i) {
    const double s = -1.0 + 2.0 * i / (k - 1);
    const DWQB_LineWeights& w = c[0].tables->weights[static_cast<size_t>(i)];
    double qy = DWQB_Weighted_Line_Value(w, f.qy_a, f.qy_e, f.qy_in);
    double qz = DWQB_Weighted_Line_Value(w, f.qz_a, f.qz_e, f.qz_in);
    const double t = DWQB_Thickness_At(l, s);
    const double it = t != 0.0 ? 1.0 / t : 0.0;
    if (tr.turn) {
      const double a = qy * tr.c + qz * tr.sn, b = qz * tr.c - qy * tr.sn;
      qy = a;
      qz = b;
    }
    double flow[5] = {qy, qz, f.qt, 0.0, it};
    double stress[5] = {qy * it, qz * it, f.qt * it, 0.0, it};
    if (tr.root && tr.IT > 0.0) {
      if (L != 0.0) flow[3] = l->result->I_T_open / (tr.IT * L);
      stress[3] = t / tr.IT;
    }
    flows.keep(flow);
    stresses.keep(stress);
  }
  flows.give(c[0]);
  stresses.give(c[1]);
  return 1;
}


int Sample_Line_Shear_Both(DWQB_Line* l, int, void* user) {
  return Sample_Line_Shear_Both_Body(l, user);
}
#if DWQB_AVX2
DWQB_TARGET_AVX2 int Sample_Line_Shear_Both_Avx2(DWQB_Line* l, int, void* user) {
  return Sample_Line_Shear_Both_Body(l, user);
}
#endif

}  // namespace

int DWQB_Shear_Extremes_Both(int mode, int k, double angle, double flow_min[5],
                             double flow_max[5], double stress_min[5], double stress_max[5]) {
  Sampling c[2]{};
  for (int m = 0; m < 2; ++m) {
    c[m].k = k < 2 ? 11 : k;
    c[m].mode = mode;
    c[m].angle = angle;
    c[m].stress = m;
  }
  c[0].turn = Shear_Turn(mode, angle);
  c[0].tables = Sample_Tables(c[0].k);
  DWQB_PartCallbacks cb{};
  cb.child = Sample_Line_Shear_Both;
#if DWQB_AVX2
  if (DWQB_Has_Avx2()) cb.child = Sample_Line_Shear_Both_Avx2;
#endif
  cb.child_user = c;
  DWQB_Walk_Parts(&cb);
  for (int j = 0; j < 5; ++j) {
    flow_min[j] = c[0].mn[j];
    flow_max[j] = c[0].mx[j];
    stress_min[j] = c[1].mn[j];
    stress_max[j] = c[1].mx[j];
  }
  return 1;
}

int DWQB_Sample_Line_Shear(DWQB_Line* l, int, void* user) {
  Sampling& c = *static_cast<Sampling*>(user);
  if (!l) return 1;
  for (int i = 0; i < c.k; ++i) {
    double r[5];
    Shear_Coefficients(l, c.turn, r, -1.0 + 2.0 * i / (c.k - 1), c.stress,
                       c.tables->weights[static_cast<size_t>(i)]);
    Keep_Extremes(c, r);
  }
  return 1;
}


int DWQB_Shear_Extremes(int mode, int k, double out_min[5], double angle, double out_max[5],
                        int stress) {
  Sampling c{};
  c.k = k < 2 ? 11 : k;
  c.mode = mode;
  c.angle = angle;
  c.stress = stress;
  c.turn = Shear_Turn(mode, angle);
  c.tables = Sample_Tables(c.k);
  DWQB_PartCallbacks cb{};
  cb.child = DWQB_Sample_Line_Shear;
  cb.child_user = &c;
  DWQB_Walk_Parts(&cb);
  for (int j = 0; j < 5; ++j) {
    if (out_min) out_min[j] = c.mn[j];
    if (out_max) out_max[j] = c.mx[j];
  }
  return 1;
}
