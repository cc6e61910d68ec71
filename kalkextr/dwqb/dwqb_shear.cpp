// dwqb_shear.cpp - sectorial coordinates, shear centre and shear flows of the
// current thin-walled section: omega along a line, the unit shear and torsion
// flows of every part (open chains plus closed cells), the sectorial
// integrals with their normalisation, the shear centre and warping constant,
// and the closing pass with the warping shear flows.
#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_geom.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"

namespace {

// Nodes and weights of the five-point Gauss-Legendre rule on -1..1. The nodes are not sorted, so
// entry i here belongs to entry i of kWs, and both tables must be reordered together.
const double kXi[5] = {0.0, -0.538469310105683, 0.538469310105683, -0.906179845938664,
                       0.906179845938664};
const double kWs[5] = {0.5688888888888889, 0.478628670499366, 0.478628670499366,
                       0.236926885056189, 0.236926885056189};

// Tangent dP/ds of the mid-line scaled to the line's length (a straight
// line's the same everywhere, as the wall derivative gives it).
void Tangent(const DWQB_Line* l, double s, double* dy, double* dz) {
  const DWQB_LineGeometry& g = l->geometry;
  // Values of n below 1 mark a straight line throughout these functions. Since s runs from -1 to
  // 1, the derivative by s covers only half the length. The factor 2 makes the vector as long as
  // the whole line, which suits rule weights that add up to 1.
  if (g.n < 1) {
    const double a = g.half_chord, b = 0.0 * g.tau1;
    *dy = 2.0 * (g.cos_phi * a - g.sin_phi * b);
    *dz = 2.0 * (g.sin_phi * a + g.cos_phi * b);
    return;
  }
  DWQB_Wall_Derivative(s, 0.0, &g, dy, dz);
  *dy *= 2.0;
  *dz *= 2.0;
}

// The mid-line point at s (DWQB_Line_Mid_Point_At, a straight line at hand).
void Mid_Point(const DWQB_Line* l, double s, double* y, double* z) {
  const DWQB_LineGeometry& g = l->geometry;
  if (g.n < 1) {
    // On a straight line u is the signed distance from the middle along the chord: s = -1 gives
    // -half_chord, s = 0 the middle itself and s = 1 gives +half_chord.
    const double u = s * g.half_chord, v = 0.0;
    *y = g.m_y + u * g.cos_phi - v * g.sin_phi;
    *z = g.m_z + u * g.sin_phi + v * g.cos_phi;
    return;
  }
  DWQB_Line_Mid_Point_At(l, s, y, z);
}

// Integral of ds / t from the start to s (5-point rule over the arc length).
double Flex_To(const DWQB_Line* l, double s) {
  // u runs from 0 at the start to 2 at the end, so u / 2 is the fraction of the length covered.
  // With length 200, thickness 10 and s = 0 the closed form gives 0.5 * 200 / 10 = 10.
  const double u = s + 1.0;
  // A wall of constant thickness: the integral in closed form.
  if (l->t_a == l->t_e) return l->t_a != 0.0 ? u / 2.0 * l->geometry.length / l->t_a : 0.0;
  double sum = 0.0;
  for (int i = 0; i < 5; ++i) {
    // Maps the nodes from -1..1 onto -1..s. For s = 0 the middle node lands at -0.5, halfway along
    // the part that is integrated.
    const double x = -1.0 + (1.0 + kXi[i]) * u / 2.0;
    const double t = DWQB_Thickness_At(l, x);
    // A point of zero thickness adds nothing instead of dividing by zero, matching the 0 of the
    // closed form.
    if (t != 0.0) sum += kWs[i] / t;
  }
  // The weights add up to 2, u / 2 shrinks the interval to -1..s, and length / 2 turns ds into arc
  // length. For a constant t this yields u * length / (2t), the same as the closed form.
  return sum * u / 2.0 * l->geometry.length / 2.0;
}

}  // namespace

// The tables for n = 1 to 4 are built once, on the first call, and then shared by reference, so
// callers must not keep changes in them. Besides points and weights they hold the interpolation
// weights at each point and their sums c, which turn the integral of an interpolated value into a
// six-term product.
const DWQB_RulePoints& DWQB_Line_Rule_Points(const DWQB_Line* line) {
  static const struct Tables {
    DWQB_RulePoints order[4];
    Tables() {
      for (int m = 1; m <= 4; ++m) {
        // Only geometry.n is set on this zeroed probe, so the rule asked for here has to depend on
        // nothing else of the line.
        DWQB_Line probe{};
        probe.geometry.n = m;
        DWQB_RulePoints& r = order[m - 1];
        r.n = DWQB_Line_Rule(&probe, r.s, r.w);
        for (int j = 0; j < 6; ++j) r.c[j] = 0.0;
        r.w_sum = 0.0;
        for (int i = 0; i < r.n; ++i) {
          const DWQB_LineWeights& lw = r.lw[i] = DWQB_Line_Weights(r.s[i]);
          // The order start, end, then the four inner values fixes the meaning of c[0] to c[5].
          // Rule_Integral multiplies in the same order, so the two must change together.
          const double v[6] = {lw.minus, lw.plus, lw.p[0], lw.p[1], lw.p[2], lw.p[3]};
          for (int j = 0; j < 6; ++j) r.c[j] += r.w[i] * v[j];
          r.w_sum += r.w[i];
        }
      }
    }
  } tables;
  const int n = line ? line->geometry.n : 0;
  // Clamps n to the tables there are: a null line or n = 0 takes the first, n = 3 the third, and n
  // = 7 the fourth.
  return tables.order[n < 1 ? 0 : (n > 4 ? 3 : n - 1)];
}

namespace {

// Omega of a line with its result record at s, and about the pole (w0, w1).
inline double Line_Omega_At(const DWQB_Line* l, double s) {
  const DWQB_LineGeometry& g = l->geometry;
  const DWQB_FlowValues& f = l->result->flow;
  const double u = s + 1.0;
  double w0;
  if (g.n < 1) {
    // The cross product of the end points is twice the area of the triangle they form with the
    // origin, and it grows evenly with s. From (10, 0) to (10, 20) it is 200, so s = 0 gives 100.
    w0 = u / 2.0 * (g.y_a * g.z_e - g.y_e * g.z_a);
  } else {
    const double th = g.alpha * s, R = g.R;
    // With (m_y, m_z) as the arc's centre, the first two products are the sweep of that centre's
    // lever arm over the change in y and z since the start. The last term is twice the sector area
    // about the centre. All three vanish at s = -1, so omega starts at omega_a here too.
    w0 = (g.y_a - g.m_y + R * (std::cos(th) * g.sin_phi - std::sin(th) * g.cos_phi)) * g.m_z +
         ((g.m_z - g.z_a) + R * (std::cos(th) * g.cos_phi + std::sin(th) * g.sin_phi)) * g.m_y -
         R * R * g.alpha * u;
  }
  double w = w0 + f.omega_a;
  // The closed-cell flow takes away qt2 times the integral of ds / t up to s. Skipping it for qt2
  // = 0 also saves the quadrature on tapered walls.
  if (f.qt2 != 0.0) w -= f.qt2 * Flex_To(l, s);
  return w;
}

// Moving the pole adds a linear function of the position, which is zero at (y_P, z_P), so omega
// keeps its value there. For w0 = 0, w1 = 5, y = 30 and y_P = 10 the correction is 5 * 20 = 100.
inline double Omega_About_At(const DWQB_Line* l, double s, double w0, double w1) {
  double y, z;
  Mid_Point(l, s, &y, &z);
  const DWQB_FlowValues& f = l->result->flow;
  return Line_Omega_At(l, s) + w1 * (y - f.y_P) - w0 * (z - f.z_P);
}

}  // namespace

// Without a line or a result record there is no omega_a to start from, and the answer is 0.
double DWQB_Line_Omega(const DWQB_Line* l, double s) {
  if (!l || !l->result) return 0.0;
  return Line_Omega_At(l, s);
}

double DWQB_Omega_About(const DWQB_Line* l, double s, double w0, double w1) {
  if (!l || !l->result) return 0.0;
  return Omega_About_At(l, s, w0, w1);
}

namespace {

// On a straight line omega varies linearly when the closed-cell term does
// too (no closed flow, or a wall of constant thickness): with the linear
// thickness its moments are quadratic polynomials, integrated exactly from
// the values at the two ends.
bool Omega_Is_Linear(const DWQB_Line* l) {
  return l && l->result && l->geometry.n < 1 && (l->result->flow.qt2 == 0.0 || l->t_a == l->t_e);
}

// Sectorial static moment from the start to 2b - 1 of a line whose omega
// runs linearly from oa to oe.
double Linear_Omega_Moment(const DWQB_Line* l, double b, double oa, double oe) {
  // With x as the fraction of the length, thickness is ta + dt * x and omega is oa + dw * x; their
  // product is integrated from 0 to b. For length 100, thickness 10 and omega from 0 to 20, b = 1
  // gives 10000 and b = 0.5 gives 2500.
  const double ta = l->t_a, dt = l->t_e - l->t_a, dw = oe - oa;
  return l->geometry.length * b * (ta * oa + b * ((ta * dw + dt * oa) / 2.0 + b * dt * dw / 3.0));
}

// Sectorial static moment of the line from its start to 2b - 1 about (w0, w1).
double Omega_Moment(const DWQB_Line* l, double b, double w0, double w1) {
  if (Omega_Is_Linear(l))
    return Linear_Omega_Moment(l, b, DWQB_Omega_About(l, -1.0, w0, w1),
                               DWQB_Omega_About(l, 1.0, w0, w1));
  const DWQB_RulePoints& rule = DWQB_Line_Rule_Points(l);
  // Mode 0 takes (w0, w1) as the pole itself, with no offset from a stored centre.
  const DWQB_OmegaMomentContext c{l, 0, b, w0, w1};
  double sum = 0.0;
  for (int i = 0; i < rule.n; ++i) {
    double v;
    DWQB_Omega_Moment_Point(&c, rule.s[i], &v);
    sum += rule.w[i] * v;
  }
  return sum;
}

}  // namespace

void DWQB_Omega_Moment_Point(const DWQB_OmegaMomentContext* c, double x, double* value) {
  if (!value) return;
  *value = 0.0;
  if (!c || !c->line) return;
  const DWQB_Section* sec = DWQB_Get_Section();
  double w0 = c->w0, w1 = c->w1;
  // Modes 1 and 2 read (w0, w1) as an offset from the section's stored gross centroid or shear
  // centre, so those must be up to date when these modes are used.
  if (c->mode == 1) {
    w0 += sec->gross.y_S;
    w1 += sec->gross.z_S;
  } else if (c->mode == 2) {
    w0 += sec->shear_centre.y_M;
    w1 += sec->shear_centre.z_M;
  }
  // Squeezes -1..1 onto -1..2b - 1. With b = 0.5, x = 1 lands at s = 0, the middle of the line.
  // The factor b in the value below accounts for the shorter interval.
  const double s = (x + 1.0) * c->b - 1.0;
  *value = DWQB_Thickness_At(c->line, s) * c->line->geometry.length * c->b *
           DWQB_Omega_About(c->line, s, w0, w1);
}

// Fills out with omega, the pole used, the warping flow and 1 / t. With flag set, mode, w0 and w1
// are ignored: the pole is the shear centre, omega is divided by C_M, and the flow by the
// thickness. If C_M is not positive in that case, the first four values stay 0. The return value
// is 1 even when the line has no result.
int DWQB_Line_Flow_Point(const DWQB_Line* l, int mode, double s, double w0, double w1, int flag,
                         double out[5]) {
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!l || !l->result) return 1;
  const DWQB_FlowValues& f = l->result->flow;
  const double q = DWQB_Interpolate_Line_Value(f.qs_a, f.qs_e, s, f.qs_in);
  const double t = DWQB_Thickness_At(l, s);
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  const DWQB_Section* sec = DWQB_Get_Section();
  if (!flag) {
    if (mode == 1) {
      w0 += sec->gross.y_S;
      w1 += sec->gross.z_S;
    } else if (mode == 2) {
      w0 += sec->shear_centre.y_M;
      w1 += sec->shear_centre.z_M;
    }
    out[1] = w0;
    out[2] = w1;
    out[0] = DWQB_Omega_About(l, s, w0, w1);
    out[3] = q;
  } else if (sec->shear_centre.C_M > 0.0) {
    out[1] = sec->shear_centre.y_M;
    out[2] = sec->shear_centre.z_M;
    out[0] = DWQB_Omega_About(l, s, out[1], out[2]) / sec->shear_centre.C_M;
    out[3] = q * out[4];
  }
  return 1;
}

// Takes the integrals about the origin, shifts them to the centroid and solves for the pole at
// which omega has no coupling with y and z. It returns 0 only when out is null.
int DWQB_Calc_Shear_Centre(const DWQB_ResultNode* b, DWQB_ShearCentreValues* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  // No block or no area leaves the cleared result standing and still counts as success;
  // DWQB_Sectorial_Integrals passes null to reset the section's values in this way.
  if (!b || b->wall[0] == 0.0) return 1;
  const double* m = b->wall;
  const double* w = b->sectorial;
  const double A = m[0];
  const double yS = m[1] / A, zS = m[2] / A, wb = w[0] / A;
  // The products with the centroid are the parallel-axis terms. Izz is built from the y2 integral
  // and Iyy from the z2 integral, which matters when reading the formulas for yM and zM.
  const double Izz = m[3] - yS * m[1], Iyy = m[5] - zS * m[2], Iyz = m[4] - yS * m[2];
  const double Iwy = w[1] - yS * w[0], Iwz = w[2] - zS * w[0];
  const double R = std::sqrt((Iyy - Izz) * (Iyy - Izz) + 4.0 * Iyz * Iyz);
  const double I1 = (Iyy + Izz + R) / 2.0, I2 = (Iyy + Izz - R) / 2.0;
  double yM, zM;
  // When one principal moment is below a millionth of the other, as for a single thin strip, the
  // 2x2 system is nearly singular. The centroid is then used as the shear centre instead of
  // dividing by a tiny number.
  if (std::fabs(I1) < std::fabs(I2) * 1e-6 || std::fabs(I2) < std::fabs(I1) * 1e-6) {
    yM = yS;
    zM = zS;
  } else {
    // The product of the principal moments equals Iyy * Izz - Iyz * Iyz, the determinant of the
    // system. For Iyy = 500, Izz = 100 and Iyz = 0 it is 50000, and yM reduces to Iwz / 500.
    const double d = 1.0 / (I1 * I2);
    yM = (Izz * Iwz - Iyz * Iwy) * d;
    zM = (Iyz * Iwz - Iyy * Iwy) * d;
  }
  const bool degenerate = yM == yS && zM == zS &&
                          (std::fabs(I1) < std::fabs(I2) * 1e-6 ||
                           std::fabs(I2) < std::fabs(I1) * 1e-6);
  // Integrals: 3 y2, 4 yz, 5 z2, 6 y3, 7 y2z, 8 yz2, 9 z3; sectorial 3 w2,
  // 4 wy2, 5 wyz, 6 wz2.
  const double Gz = zS * m[4] + w[2] - yS * m[5] - wb * m[2] - zS * w[0];
  const double Gy = zS * m[3] + w[1] - yS * m[4] - wb * m[1] - yS * w[0];
  const double P = degenerate ? 0.0 : (zS - zM) * Gy + (yM - yS) * Gz;
  out->y_M = yM;
  out->z_M = zM;
  out->I_omega_z = Gz;
  out->I_omega_y = Gy;
  // At the shear centre omega is orthogonal to y and z, so the terms quadratic in yM and zM drop
  // out and only these two linear corrections remain.
  const double C = w[3] - A * wb * wb - Iwz * yM + Iwy * zM;
  // A warping constant that is tiny beside the torsion constant times the area is treated as zero.
  // With I_T of 1000 in total and A = 50 the limit is 0.05.
  if (C >= (b->I_T_open + b->I_T_closed) * A * 1e-6) {
    out->C_M = C;
    out->C_S = P + C;
    // With a zero torsion constant the limit is 0 and C = 0 passes it, so the division needs its
    // own check.
    if (C > 0.0)
      out->r_omega = ((w[4] + w[6]) - (m[7] + m[9]) * yM -
                      (m[3] + m[5]) * (wb + yS * zM - yM * zS) + (m[6] + m[8]) * zM) /
                     C;
  } else {
    out->C_M = 0.0;
    out->C_S = P;
  }
  // The extremes are copied, not computed, so they are only as recent as the block's flow record.
  // This is why DWQB_Finish_Warping calls this function again at its end.
  out->omega_min = b->flow.omega_min;
  out->omega_max = b->flow.omega_max;
  return 1;
}

namespace {

// Integrands of the unit-flow integrals at s (first k of them).
}  // namespace

// The first three values are qy / t, qz / t and 1 / t, each times the length; then come the force
// components, the torque of the torsion flow and the products of the flows over t. For k up to 3
// the geometry is not evaluated, and entries of out from k onwards are left untouched.
void DWQB_Line_Shear_Point(const DWQB_Line* l, int k, double s, DWQB_ShearPoint* out) {
  double c[5];
  DWQB_Line_Unit_Flows(l, s, &c[0], &c[1], &c[2], &c[4]);
  const double L = l->geometry.length, it = c[4];
  double dy = 0.0, dz = 0.0, y = 0.0, z = 0.0;
  if (k > 3) {
    Tangent(l, s, &dy, &dz);
    Mid_Point(l, s, &y, &z);
  }
  const double all[11] = {c[0] * L * it, c[1] * L * it, L * it,      c[0] * dy,
                          c[1] * dy,     c[0] * dz,     c[1] * dz,   c[2] * (y * dz - z * dy),
                          c[0] * c[0] * L * it, c[1] * c[1] * L * it, c[0] * c[1] * L * it};
  for (int i = 0; i < k && i < 11; ++i) out->v[i] = all[i];
}

namespace {

// The unit-flow integrals of a line (the integrands of DWQB_Line_Shear_Point,
// the first k of them) over its integration rule, the interpolation weights
// and the straight line's tangent made once.
// The integral of a line value over the rule from its six values.
double Rule_Integral(const DWQB_RulePoints& rule, double minus, double plus, const double p[4]) {
  // Summing over the points first is allowed because the interpolated value is linear in its six
  // coefficients. Squares of a flow are not, so they cannot go through this shortcut.
  return rule.c[0] * minus + rule.c[1] * plus + rule.c[2] * p[0] + rule.c[3] * p[1] +
         rule.c[4] * p[2] + rule.c[5] * p[3];
}

// A straight wall of constant thickness: the tangent, 1 / t and the moment
// y dz - z dy of the tangent are the same all along, so the integrals of the
// flows alone come from the rule's weights of the six line values; only the
// squares need the flows at the points.
[[gnu::always_inline]] inline void Integrate_Shear_Straight_Body(const DWQB_Line* l, int k,
                                                                double r[11]) {
  const DWQB_RulePoints& rule = DWQB_Line_Rule_Points(l);
  const DWQB_FlowValues& f = l->result->flow;
  const DWQB_LineGeometry& g = l->geometry;
  // Zero thickness makes every term with 1 / t zero, while the force components below still count.
  const double t = l->t_a, Lt = t != 0.0 ? g.length / t : 0.0;
  const double Iy = Rule_Integral(rule, f.qy_a, f.qy_e, f.qy_in);
  const double Iz = Rule_Integral(rule, f.qz_a, f.qz_e, f.qz_in);
  r[0] = Lt * Iy;
  r[1] = Lt * Iz;
  r[2] = Lt * rule.w_sum;
  for (int i = 3; i < 11; ++i) r[i] = 0.0;
  // The pass ahead of the cell equations asks for three values only and ends here; the other
  // entries are already cleared.
  if (k <= 3) return;
  double dy, dz;
  Tangent(l, 0.0, &dy, &dz);
  r[3] = Iy * dy;
  r[4] = Iz * dy;
  r[5] = Iy * dz;
  r[6] = Iz * dz;
  // Along a straight line the position changes only in the direction of the tangent, so y dz - z
  // dy can be taken at the middle point.
  r[7] = f.qt * (g.m_y * dz - g.m_z * dy) * rule.w_sum;
  double syy = 0.0, szz = 0.0, syz = 0.0;
  for (int i = 0; i < rule.n; ++i) {
    const double qy = DWQB_Weighted_Line_Value(rule.lw[i], f.qy_a, f.qy_e, f.qy_in);
    const double qz = DWQB_Weighted_Line_Value(rule.lw[i], f.qz_a, f.qz_e, f.qz_in);
    const double w = rule.w[i];
    syy += w * (qy * qy);
    szz += w * (qz * qz);
    syz += w * (qy * qz);
  }
  r[8] = Lt * syy;
  r[9] = Lt * szz;
  r[10] = Lt * syz;
}

void Integrate_Shear_Straight(const DWQB_Line* l, int k, double r[11]) {
  Integrate_Shear_Straight_Body(l, k, r);
}
#if DWQB_AVX2
// The body is forced inline, so this copy is built with AVX2 instructions while the plain one is
// not. Call it only after DWQB_Has_Avx2 has confirmed the processor.
DWQB_TARGET_AVX2 void Integrate_Shear_Straight_Avx2(const DWQB_Line* l, int k, double r[11]) {
  Integrate_Shear_Straight_Body(l, k, r);
}
#endif

// The line must have a result record; Link_Line filters out those without. Straight walls of
// constant thickness take the short route, and a tapered straight wall still needs its tangent
// only once.
void Integrate_Shear(const DWQB_Line* l, int k, double r[11]) {
  const DWQB_LineGeometry& g = l->geometry;
  const bool straight = g.n < 1;
  if (straight && l->t_a == l->t_e) {
#if DWQB_AVX2
    if (DWQB_Has_Avx2()) {
      Integrate_Shear_Straight_Avx2(l, k, r);
      return;
    }
#endif
    Integrate_Shear_Straight(l, k, r);
    return;
  }
  for (int i = 0; i < 11; ++i) r[i] = 0.0;
  const DWQB_RulePoints& rule = DWQB_Line_Rule_Points(l);
  const DWQB_FlowValues& f = l->result->flow;
  const double L = g.length;
  double dy = 0.0, dz = 0.0;
  if (straight) Tangent(l, 0.0, &dy, &dz);
  for (int i = 0; i < rule.n; ++i) {
    const double s = rule.s[i], w = rule.w[i];
    const double qy = DWQB_Weighted_Line_Value(rule.lw[i], f.qy_a, f.qy_e, f.qy_in);
    const double qz = DWQB_Weighted_Line_Value(rule.lw[i], f.qz_a, f.qz_e, f.qz_in);
    const double t = DWQB_Thickness_At(l, s);
    const double wl = t != 0.0 ? w * (L / t) : 0.0;
    r[0] += wl * qy;
    r[1] += wl * qz;
    r[2] += wl;
    if (k <= 3) continue;
    double y, z;
    if (!straight) Tangent(l, s, &dy, &dz);
    Mid_Point(l, s, &y, &z);
    r[3] += w * (qy * dy);
    r[4] += w * (qz * dy);
    r[5] += w * (qy * dz);
    r[6] += w * (qz * dz);
    r[7] += w * (f.qt * (y * dz - z * dy));
    r[8] += wl * (qy * qy);
    r[9] += wl * (qz * qz);
    r[10] += wl * (qy * qz);
  }
}

// Goes from the link to the result node and on to the line, and yields null if any step or the
// line's result is absent. The loops over links skip such entries.
DWQB_Line* Link_Line(const DWQB_ShearLink& k) {
  return k.line && k.line->line && k.line->line->result ? k.line->line : nullptr;
}

}  // namespace

// Turns the values stored in qy and qz into flows per unit shear force, adds the cell flows and
// then integrates. The conversion works in place, so a second run on the same stored values would
// scale them twice.
int DWQB_Part_Shear_Flows(DWQB_ResultNode* part, DWQB_PartPassWork* W) {
  if (!part || !W) return 1;
  double smm = W->section.I_mm, snn = W->section.I_nn, smn = W->section.I_mn, f = 0.0;
  DWQB_Regularise_2x2(&smm, &snn, &smn, &f);
  const double pmm = W->part.I_mm, pnn = W->part.I_nn, pmn = W->part.I_mn;
  const double al = W->part.alpha, I1 = W->part.I_eta, I2 = W->part.I_zeta;
  // These factors relate the part's moments to the section's, giving the part its share of the
  // shear. With no product moments, alpha = 0, f = 1 / (I_mm * I_nn) and the part being the whole
  // section, g1 and g4 are 1 and g2 and g3 are 0, so Fyy = -1 / I2 and Fzz = -1 / I1.
  const double g1 = (smm * pnn - smn * pmn) * f, g2 = (snn * pmn - smn * pnn) * f;
  const double g3 = (smm * pmn - smn * pmm) * f, g4 = (snn * pmm - smn * pmn) * f;
  // An axis with almost no stiffness gets no flow. For I1 = 1000000 and I2 = 0.05 the limit is
  // about 0.1, so Fyy and Fzy stay 0.
  const double tol = (std::fabs(I1) + std::fabs(I2)) * 1e-7;
  const double ca = std::cos(al), sa = std::sin(al);
  double Fyy = 0, Fzy = 0, Fyz = 0, Fzz = 0;
  if (std::fabs(I2) > tol) {
    Fyy = -(ca * g1 + sa * g3) / I2;
    Fzy = -(ca * g2 + sa * g4) / I2;
  }
  if (std::fabs(I1) > tol) {
    Fyz = -(ca * g3 - sa * g1) / I1;
    Fzz = -(ca * g4 - sa * g2) / I1;
  }
  for (int i = 0; i < part->link_count; ++i) {
    DWQB_Line* l = Link_Line(part->links[i]);
    if (!l) continue;
    DWQB_FlowValues& v = l->result->flow;
    double* qy[6] = {&v.qy_a, &v.qy_e, &v.qy_in[0], &v.qy_in[1], &v.qy_in[2], &v.qy_in[3]};
    double* qz[6] = {&v.qz_a, &v.qz_e, &v.qz_in[0], &v.qz_in[1], &v.qz_in[2], &v.qz_in[3]};
    for (int j = 0; j < 6; ++j) {
      // Both old values are read before either is overwritten, because each new flow mixes the
      // two.
      const double a = *qy[j], b = *qz[j];
      *qy[j] = Fyy * a + Fyz * b;
      *qz[j] = Fzy * a + Fzz * b;
    }
    double r[11];
    Integrate_Shear(l, 3, r);
    v.ry = r[0];
    v.rz = r[1];
    v.flex = r[2];
  }
  _Calc_Part_Warping(part);
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  // The cell buffer belongs to the section and is reused by each part, so preparing, assembling,
  // solving and distributing must finish for one part before the next begins. Three right-hand
  // sides share one matrix.
  const int n = DWQB_Prepare_Part_Cells(part);
  if (n > 0) {
    DWQB_Assemble_Part_Cells(part, 3);
    DWQB_Solve_Dense(cb.matrix, n, cb.rhs, 3);
    DWQB_Distribute_Part_Cells(part, 3);
    _Calc_Part_Warping(part);
  }
  part->cell_count = n;
  W->cells += n;
  // W keeps adding up over the parts. The part's own share is the difference from these starting
  // values: a torque of 300 before and 450 after means 150 for this part.
  const double before[8] = {W->R_qy_dy, W->R_qz_dy, W->R_qy_dz, W->R_qz_dz,
                            W->K_y,     W->K_yz,    W->K_z,     W->torque};
  for (int i = 0; i < part->link_count; ++i) {
    DWQB_Line* l = Link_Line(part->links[i]);
    if (!l) continue;
    DWQB_FlowValues& v = l->result->flow;
    double r[11];
    // The integrals are formed afresh with all eleven terms, as distributing the cell flows can
    // change the values found above.
    Integrate_Shear(l, 11, r);
    const double Al = l->result->wall[0];
    v.ry = r[0];
    v.rz = r[1];
    v.flex = r[2];
    v.R_qy_dy = r[3];
    v.R_qz_dy = r[4];
    v.R_qy_dz = r[5];
    v.R_qz_dz = r[6];
    v.torque = r[7];
    // Area times the integral of q * q / t is a dimensionless shear factor: a rectangular wall
    // loaded along its length, with its parabolic flow, gives 1.2. W collects the integrals
    // without the area, since the part's factor needs the part's area and is not the sum of the
    // line factors.
    v.K_y = r[8] * Al;
    v.K_z = r[9] * Al;
    v.K_yz = r[10] * Al;
    W->R_qy_dy += r[3];
    W->R_qz_dy += r[4];
    W->R_qy_dz += r[5];
    W->R_qz_dz += r[6];
    W->torque += r[7];
    W->K_y += r[8];
    W->K_z += r[9];
    W->K_yz += r[10];
  }
  DWQB_FlowValues& pv = part->flow;
  const double Ap = part->wall[0];
  pv.R_qy_dy = W->R_qy_dy - before[0];
  pv.R_qz_dy = W->R_qz_dy - before[1];
  pv.R_qy_dz = W->R_qy_dz - before[2];
  pv.R_qz_dz = W->R_qz_dz - before[3];
  part->K_vy = (W->K_y - before[4]) * Ap;
  part->K_vyz = (W->K_yz - before[5]) * Ap;
  part->K_vz = (W->K_z - before[6]) * Ap;
  part->I_T_closed = W->torque - before[7];
  return 1;
}

int DWQB_Part_Shear_Flows_Callback(DWQB_ResultNode* part, void* work) {
  DWQB_Part_Shear_Flows(part, static_cast<DWQB_PartPassWork*>(work));
  return 1;
}


// Subtracts the constant c.k from omega and updates the stored integrals algebraically instead of
// integrating the line again.
int DWQB_Shift_Pole(DWQB_ShearLink* link, void* user) {
  const DWQB_NormaliseContext& c = *static_cast<DWQB_NormaliseContext*>(user);
  if (!link || !link->line) return 1;
  DWQB_ResultNode* r = link->line;
  const double d = c.k;
  r->flow.omega_a -= d;
  r->flow.omega_e -= d;
  r->flow.y_P = c.y_c;
  r->flow.z_P = c.z_c;
  double* w = r->sectorial;
  const double* m = r->wall;
  // The squared integral must come first, as it needs the old w[0]. With area 10, w[0] = 30, w[3]
  // = 100 and d = 3 it becomes 100 + (30 - 60) * 3 = 10, and w[0] then becomes 0.
  w[3] += (m[0] * d - 2.0 * w[0]) * d;
  w[0] -= m[0] * d;
  w[1] -= m[1] * d;
  w[2] -= m[2] * d;
  w[4] -= m[3] * d;
  w[5] -= m[4] * d;
  w[6] -= m[5] * d;
  return 1;
}


int DWQB_Normalise_Part_Sectorial_Step(DWQB_ResultNode* part, void* user) {
  if (part && user) DWQB_Normalise_Part_Sectorial(part, static_cast<DWQB_NormaliseContext*>(user));
  return 1;
}

namespace {

[[gnu::always_inline]] inline void Line_Sectorial(DWQB_ResultNode* r) {
  DWQB_Line* l = r->line;
  double* w = r->sectorial;
  for (int i = 0; i < 7; ++i) w[i] = 0.0;
  const DWQB_LineGeometry& g = l->geometry;
  // On a straight line whose tau1 is negligible beside tau0, omega is interpolated between its end
  // values. This relies on omega_e being consistent with omega_a; otherwise omega is evaluated at
  // each point.
  const bool linear = g.n < 1 && std::fabs(g.tau1) <= std::fabs(g.tau0) * 1e-4;
  const DWQB_RulePoints& rule = DWQB_Line_Rule_Points(l);
  const double* s = rule.s;
  const double* wt = rule.w;
  for (int i = 0; i < rule.n; ++i) {
    double y, z;
    Mid_Point(l, s[i], &y, &z);
    const double om = linear ? ((1.0 - s[i]) * r->flow.omega_a + (1.0 + s[i]) * r->flow.omega_e) / 2.0
                             : DWQB_Line_Omega(l, s[i]);
    const double dA = wt[i] * DWQB_Thickness_At(l, s[i]) * g.length;
    w[0] += dA * om;
    w[1] += dA * om * y;
    w[2] += dA * om * z;
    w[3] += dA * om * om;
    w[4] += dA * om * y * y;
    w[5] += dA * om * y * z;
    w[6] += dA * om * z * z;
  }
}

void Lines_Sectorial(DWQB_ResultNode* lines) {
  for (int i = 0; i < lines->count; ++i)
    if (lines->children[i] && lines->children[i]->line) Line_Sectorial(lines->children[i]);
}
#if DWQB_AVX2
DWQB_TARGET_AVX2 void Lines_Sectorial_Avx2(DWQB_ResultNode* lines) {
  for (int i = 0; i < lines->count; ++i)
    if (lines->children[i] && lines->children[i]->line) Line_Sectorial(lines->children[i]);
}
#endif

}  // namespace

int DWQB_Sectorial_Integrals() {
  DWQB_Section* sec = DWQB_Get_Section();
  DWQB_ResultNode* root = DWQB_Result_Root();
  DWQB_ResultNode* lines = DWQB_Result_Lines();
  if (!root || !lines) {
    DWQB_Calc_Shear_Centre(nullptr, &sec->shear_centre);
    return 1;
  }
#if DWQB_AVX2
  if (DWQB_Has_Avx2())
    Lines_Sectorial_Avx2(lines);
  else
#endif
    Lines_Sectorial(lines);
  // The line integrals have to be complete before they are summed into the blocks, and the sums
  // complete before the normalising walk uses them.
  DWQB_Sum_Sectorial(root);
  // Both callbacks work on this one context, through which the shift k and the reference point
  // y_c, z_c reach DWQB_Shift_Pole.
  DWQB_NormaliseContext c{};
  c.parent = root;
  c.mode = 0;
  c.n_parts = root->count;
  DWQB_PartCallbacks cb{};
  cb.part_start = DWQB_Normalise_Part_Sectorial_Step;
  cb.link = DWQB_Shift_Pole;
  cb.part_user = &c;
  cb.link_user = &c;
  DWQB_Walk_Parts(&cb);
  // A single part is finished after the first walk. Several parts need a common point, found from
  // the sums of that walk, and a second walk in mode 1 to apply it.
  if (c.n_parts > 1) {
    const double* S = c.sums;
    // Thin sums first; the gross sums when the thin matrix is near singular.
    double Qmm = S[1], Qnn = S[0], Qmn = S[2];
    double d1 = S[3] - S[5], d2 = S[6] - S[4];
    double fct = 0.0;
    // A false return means the first set of sums cannot be solved reliably, so matrix and
    // right-hand side are both replaced; mixing the two sets would give a meaningless point.
    if (!DWQB_Regularise_2x2(&Qmm, &Qnn, &Qmn, &fct)) {
      Qmm = S[8];
      Qnn = S[7];
      Qmn = S[9];
      d1 = S[10] - S[12];
      d2 = S[13] - S[11];
      DWQB_Regularise_2x2(&Qmm, &Qnn, &Qmn, &fct);
    }
    c.y_0 = fct * (Qnn * d1 + Qmn * d2);
    c.z_0 = fct * (Qmn * d1 + Qmm * d2);
    c.mode = 1;
    DWQB_Walk_Parts(&cb);
  }
  DWQB_Calc_Shear_Centre(root, &sec->shear_centre);
  return 1;
}


int DWQB_Root_Shear_Centre(DWQB_ResultNode* root, DWQB_WarpingWork* W) {
  if (!root || !W) return 1;
  DWQB_Calc_Shear_Centre(root, &W->root);
  const double A = root->wall[0];
  // Compared with the cube of the area, which has the same dimension as the warping constant. Only
  // the copy in W is set to zero, not the section's value.
  if (std::fabs(W->root.C_M) < std::fabs(A * A * A) * 1e-6) W->root.C_M = 0.0;
  for (DWQB_Node* n = DWQB_Get_Section()->first_node; n; n = n->next) {
    // The node work values carry the sums of the flows from line to line, so they must be zero
    // before the first line of the walk.
    n->flags = 0;
    n->index = n->use_count;
    n->work_int = 0;
    n->work[0] = n->work[1] = n->work[2] = 0.0;
  }
  return 1;
}


// Runs ahead of the part's lines, which read their pole and C_M from W.part. Restarting the
// extremes keeps those of the previous part out of this one.
int DWQB_Part_Shear_Centre(DWQB_ResultNode* part, void* user) {
  DWQB_WarpingWork& W = *static_cast<DWQB_WarpingWork*>(user);
  W.omega_started = 0;
  W.omega_min = W.omega_max = 0.0;
  DWQB_Calc_Shear_Centre(part, &W.part);
  return 1;
}


namespace {
void Warping_Integrals(const DWQB_Line* l, int mode, double r[5]);
}  // namespace

// Integrates omega * t along the line about the part's shear centre and carries the sum on through
// the nodes. A line takes up what has already reached its first node, so the links have to come in
// an order that follows the flow.
int DWQB_Line_Warping_Flow(DWQB_ShearLink* link, void* user) {
  DWQB_WarpingWork& W = *static_cast<DWQB_WarpingWork*>(user);
  DWQB_Line* l = link ? Link_Line(*link) : nullptr;
  if (!l) return 1;
  DWQB_FlowValues& f = l->result->flow;
  const double yM = W.part.y_M, zM = W.part.z_M;
  const bool linear = Omega_Is_Linear(l);
  const double oa = linear ? Omega_About_At(l, -1.0, yM, zM) : 0.0;
  const double oe = linear ? Omega_About_At(l, 1.0, yM, zM) : 0.0;
  auto moment = [&](double b) {
    return linear ? Linear_Omega_Moment(l, b, oa, oe) : Omega_Moment(l, b, yM, zM);
  };
  const double S1 = moment(1.0);
  const double sk[4] = {-0.6, -0.2, 0.2, 0.6};
  // The inner values are deviations from the straight run between the ends. For length 100,
  // thickness 10 and omega from 0 to 20, S1 is 10000; at s = -0.2 the moment is 1600, the straight
  // run 4000, and -2400 is stored.
  for (int i = 0; i < 4; ++i) f.qs_in[i] = moment((sk[i] + 1.0) / 2.0) - (1.0 + sk[i]) / 2.0 * S1;
  // A branch link begins with zero flow and leaves the sum at its first node alone.
  const bool branch = link->flags & DWQB_LINK_BRANCH;
  if (!(link->flags & DWQB_LINK_BACKWARD)) {
    const double D = branch || !l->start ? 0.0 : l->start->work[2];
    f.qs_a = D;
    f.qs_e = D + S1;
    if (l->end) l->end->work[2] += D + S1;
  } else {
    // Walked from end to start, the flow changes sign because it is stored in the start-to-end
    // direction. With D = 40 and S1 = 100, qs_e is -40, qs_a is -140 and the start node receives
    // 140. The rise from start to end is still S1, so qs_in holds for both directions.
    const double D = branch || !l->end ? 0.0 : l->end->work[2];
    f.qs_e = -D;
    f.qs_a = -(D + S1);
    if (l->start) l->start->work[2] += D + S1;
  }
  if (l->start) l->start->flags |= DWQB_NODE_OMEGA_KNOWN;
  if (l->end) l->end->flags |= DWQB_NODE_OMEGA_KNOWN;
  if (linear) {
    // The extremes of a linear omega lie at the ends.
    f.omega_min = DWQB_Min(oa, oe);
    f.omega_max = DWQB_Max(oa, oe);
  } else {
    bool first = true;
    // Twelve evenly spaced points from s = -1 to s = 1, both ends included. The extremes are those
    // of the samples, so a peak between two points is only approximated.
    for (int j = -11; j <= 11; j += 2) {
      const double w = Omega_About_At(l, j / 11.0, yM, zM);
      if (first) {
        f.omega_min = f.omega_max = w;
        first = false;
      } else {
        f.omega_min = DWQB_Min(f.omega_min, w);
        f.omega_max = DWQB_Max(f.omega_max, w);
      }
    }
  }
  // The first line sets the range outright; comparing with the initial 0 would keep a 0 that omega
  // may not reach.
  if (!W.omega_started) {
    W.omega_min = f.omega_min;
    W.omega_max = f.omega_max;
    W.omega_started = 1;
  } else {
    W.omega_min = DWQB_Min(W.omega_min, f.omega_min);
    W.omega_max = DWQB_Max(W.omega_max, f.omega_max);
  }
  // The flow per unit warping moment of the part (the nodes keep the
  // unscaled sums for the lines that follow), and its integral of q / t for
  // the cell equations.
  const double t = W.part.C_M != 0.0 ? -1.0 / W.part.C_M : 0.0;
  f.qs_a *= t;
  f.qs_e *= t;
  for (double& v : f.qs_in) v *= t;
  double r[5];
  Warping_Integrals(l, 1, r);
  f.rs = r[0];
  return 1;
}

namespace {

// The warping-flow integrals of a line (the integrands of
// DWQB_Line_Warping_Point up to mode) over its integration rule.
void Warping_Integrals(const DWQB_Line* l, int mode, double r[5]) {
  for (int i = 0; i < 5; ++i) r[i] = 0.0;
  if (!l || !l->result) return;
  const DWQB_RulePoints& rule = DWQB_Line_Rule_Points(l);
  const DWQB_FlowValues& f = l->result->flow;
  const DWQB_LineGeometry& g = l->geometry;
  const double L = g.length;
  const bool straight = g.n < 1;
  if (straight && l->t_a == l->t_e) {
    // A straight wall of constant thickness (see Integrate_Shear_Straight).
    const double t = l->t_a, Lt = t != 0.0 ? L / t : 0.0;
    const double I = Rule_Integral(rule, f.qs_a, f.qs_e, f.qs_in);
    r[0] = Lt * I;
    if (mode >= 5) {
      double sq = 0.0;
      for (int i = 0; i < rule.n; ++i) {
        const double q = DWQB_Weighted_Line_Value(rule.lw[i], f.qs_a, f.qs_e, f.qs_in);
        sq += rule.w[i] * (q * q);
      }
      r[4] = Lt * sq;
    }
    if (mode < 2) return;
    double dy, dz;
    Tangent(l, 0.0, &dy, &dz);
    r[1] = I * (g.m_y * dz - g.m_z * dy);
    if (mode >= 3) r[2] = I * dy;
    if (mode >= 4) r[3] = I * dz;
    return;
  }
  double dy = 0.0, dz = 0.0;
  if (straight && mode >= 2) Tangent(l, 0.0, &dy, &dz);
  for (int i = 0; i < rule.n; ++i) {
    const double s = rule.s[i], w = rule.w[i];
    const double q = DWQB_Weighted_Line_Value(rule.lw[i], f.qs_a, f.qs_e, f.qs_in);
    const double t = DWQB_Thickness_At(l, s);
    const double wl = t != 0.0 ? w * (L / t) : 0.0;
    r[0] += wl * q;
    if (mode >= 5) r[4] += wl * (q * q);
    if (mode < 2) continue;
    double y, z;
    if (!straight) Tangent(l, s, &dy, &dz);
    Mid_Point(l, s, &y, &z);
    r[1] += w * (y * q * dz - z * q * dy);
    if (mode >= 3) r[2] += w * (q * dy);
    if (mode >= 4) r[3] += w * (q * dz);
  }
}

}  // namespace

void DWQB_Line_Warping_Point(const DWQB_Line* l, int mode, double s, double out[5]) {
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!l || !l->result) return;
  // The warping flow and the reciprocal thickness at s (the flow point about
  // the origin; its omega is not needed here).
  const DWQB_FlowValues& f = l->result->flow;
  const double q = DWQB_Interpolate_Line_Value(f.qs_a, f.qs_e, s, f.qs_in);
  const double t = DWQB_Thickness_At(l, s);
  const double it = t != 0.0 ? 1.0 / t : 0.0;
  const double L = l->geometry.length;
  out[0] = q * L * it;
  if (mode >= 5) out[4] = q * q * L * it;
  if (mode < 2) return;
  double dy, dz, y, z;
  Tangent(l, s, &dy, &dz);
  Mid_Point(l, s, &y, &z);
  out[1] = y * q * dz - z * q * dy;
  if (mode >= 3) out[2] = q * dy;
  if (mode >= 4) out[3] = q * dz;
}

int DWQB_Part_Warping_Flows(DWQB_ResultNode* part, void* user) {
  DWQB_WarpingWork& W = *static_cast<DWQB_WarpingWork*>(user);
  // W also runs on over the parts here, so the values at entry are kept to obtain the part's share
  // by subtraction.
  const double b_dy = W.qs_dy, b_dz = W.qs_dz, b_sq = W.qs_sq;
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  const int n = DWQB_Prepare_Part_Cells(part);
  if (n > 0) {
    // Only the warping flow is corrected here, hence one right-hand side. It uses the rs values
    // the lines stored before, so the integrals below must wait until the cell flows are
    // distributed.
    DWQB_Assemble_Part_Cells(part, 1);
    DWQB_Solve_Dense(cb.matrix, n, cb.rhs, 1);
    DWQB_Distribute_Part_Cells(part, 1);
  }
  for (int i = 0; i < part->link_count; ++i) {
    DWQB_Line* l = Link_Line(part->links[i]);
    if (!l) continue;
    DWQB_FlowValues& f = l->result->flow;
    double r[5];
    Warping_Integrals(l, 5, r);
    f.qs_dy = r[2];
    f.qs_dz = r[3];
    W.torque += r[1];
    W.qs_dy += r[2];
    W.qs_dz += r[3];
    W.qs_sq += r[4];
    // Each level multiplies by its own torsion constant, while W collects the bare integrals. The
    // part's value is therefore not the sum of the line values.
    f.qs_sq = r[4] * (l->result->I_T_open + l->result->I_T_closed);
  }
  DWQB_FlowValues& pf = part->flow;
  pf.qs_dy = W.qs_dy - b_dy;
  pf.qs_dz = W.qs_dz - b_dz;
  pf.qs_sq = (W.qs_sq - b_sq) * (part->I_T_open + part->I_T_closed);
  pf.omega_min = W.omega_min;
  pf.omega_max = W.omega_max;
  // A part without a usable line has no range and must not pull the root's range towards 0. The
  // first part that has one replaces the root's values, and later parts widen them.
  if (W.root_block && W.omega_started) {
    DWQB_FlowValues& rf = W.root_block->flow;
    if (!W.root_started) {
      rf.omega_min = W.omega_min;
      rf.omega_max = W.omega_max;
      W.root_started = 1;
    } else {
      rf.omega_min = DWQB_Min(rf.omega_min, W.omega_min);
      rf.omega_max = DWQB_Max(rf.omega_max, W.omega_max);
    }
  }
  return 1;
}


int DWQB_Finish_Warping() {
  DWQB_Section* sec = DWQB_Get_Section();
  DWQB_ResultNode* root = DWQB_Result_Root();
  DWQB_WarpingWork W{};
  W.root_block = root;
  if (root && root->kind == DWQB_RES_GROUP) {
    root->flow.omega_min = root->flow.omega_max = 0.0;
    // Clears the node sums, so it has to precede the walk over the parts.
    DWQB_Root_Shear_Centre(root, &W);
    DWQB_GroupCallbacks cb{};
    cb.group_start = DWQB_Part_Shear_Centre;
    cb.per_link = DWQB_Line_Warping_Flow;
    cb.group_end = DWQB_Part_Warping_Flows;
    cb.user = &W;
    cb.user3 = &W;
    // A zero return from a walk ends the loop; the totals below then hold what was gathered so
    // far.
    for (int i = 0; i < root->count; ++i)
      if (!DWQB_Walk_Group(root->children[i], &cb)) break;
    root->flow.qs_dy = W.qs_dy;
    root->flow.qs_dz = W.qs_dz;
    root->flow.qs_sq = W.qs_sq * (root->I_T_open + root->I_T_closed);
  }
  // Repeated now that the root's flow record holds the extremes of omega from the walk. A null
  // root clears the section's values.
  DWQB_Calc_Shear_Centre(root, &sec->shear_centre);
  return 1;
}
