// dwqb_summary.cpp - value summary, plastic axes and model transform of the
// thin-walled section.
#include "kalkextr/dwqb/dwqb_summary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Turns the results of a section calculation into derived values, finds the axes that halve the
// wall area, and moves a whole model. The summary works only on the records handed in; the plastic
// and move functions work on the section that DWQB_Get_Section returns. For the plastic values,
// Line_Plastic reduces the walls to chords, Halving_Axis searches one axis in y and one in z with
// the help of Split_Area, and Plastic_Moment then sums the moduli about the axes found.
double Quot(double a, double b) { return b != 0.0 ? a / b : 0.0; }
double Abs_Quot(double a, double b) { return std::fabs(Quot(a, b)); }

}  // namespace

// Missing records become zeroed local copies, so most formulas need no null test; a null out also
// answers 1. The order further down matters: the shear centre offsets feed I_M, which in turn
// feeds i_omega and i_M.
int DWQB_Build_Value_Summary(DWQB_ValueSummary* out, const DWQB_ResultNode* root,
                             const DWQB_GrossValues* gross,
                             const DWQB_ShearCentreValues* shear_centre) {
  if (!out) return 1;
  std::memset(out, 0, sizeof *out);
  const DWQB_ResultNode r = root ? *root : DWQB_ResultNode{};
  const DWQB_GrossValues g = gross ? *gross : DWQB_GrossValues{};
  const DWQB_ShearCentreValues sc = shear_centre ? *shear_centre : DWQB_ShearCentreValues{};
  DWQB_ValueSummary& v = *out;

  v.part_count = r.count;
  v.cell_count = r.cell_count;
  v.y_min = r.y_min;
  v.y_max = r.y_max;
  v.z_min = r.z_min;
  v.z_max = r.z_max;
  v.e_y_min = g.e_y_min;
  v.e_y_max = g.e_y_max;
  v.e_z_min = g.e_z_min;
  v.e_z_max = g.e_z_max;
  v.eta_min = g.eta_min;
  v.eta_max = g.eta_max;
  v.zeta_min = g.zeta_min;
  v.zeta_max = g.zeta_max;
  v.b = r.y_max - r.y_min;
  v.h = r.z_max - r.z_min;
  v.d_eta = g.eta_max - g.eta_min;
  v.d_zeta = g.zeta_max - g.zeta_min;
  v.t_min = r.t_min;
  v.t_max = r.t_max;
  v.perimeter_outer = r.perimeter_outer;
  v.perimeter_cell = r.perimeter_cell;
  v.perimeter = r.perimeter_outer + r.perimeter_cell;

  const double A = g.A;
  // Up to an area of 0.001 the inverse is 0, so the radii formed with it become 0 instead of
  // growing without bound.
  const double inv_A = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
  v.A = A;
  v.y_S = g.y_S;
  v.z_S = g.z_S;
  v.alpha = g.alpha;
  v.I_yy0 = g.I_yy0;
  v.I_zz0 = g.I_zz0;
  v.I_yz0 = g.I_yz0;
  v.I_mm = g.I_mm;
  v.I_nn = g.I_nn;
  v.I_mn = g.I_mn;
  v.i_m = std::sqrt(std::fabs(g.I_mm * inv_A));
  v.i_n = std::sqrt(std::fabs(g.I_nn * inv_A));
  v.i_mn = std::sqrt(std::fabs(g.I_mn * inv_A));
  // I_mm goes with edge distances in z, I_nn with those in y. An edge distance of 0 gives a
  // modulus of 0, which then also wins the minimum. For I_mm = 1200, e_z_max = 10 and e_z_min =
  // -15 the moduli are 120 and 80, so W_m is 80.
  v.W_m_max = Abs_Quot(g.I_mm, g.e_z_max);
  v.W_m_min = Abs_Quot(g.I_mm, g.e_z_min);
  v.W_n_max = Abs_Quot(g.I_nn, g.e_y_max);
  v.W_n_min = Abs_Quot(g.I_nn, g.e_y_min);
  v.W_m = std::min(v.W_m_max, v.W_m_min);
  v.W_n = std::min(v.W_n_max, v.W_n_min);

  v.I_eta = g.I_eta;
  v.I_zeta = g.I_zeta;
  v.I_p = g.I_eta + g.I_zeta;
  v.i_eta = std::sqrt(std::fabs(g.I_eta * inv_A));
  v.i_zeta = std::sqrt(std::fabs(g.I_zeta * inv_A));
  v.i_p = std::sqrt(std::fabs(v.I_p * inv_A));
  v.W_eta_max = Abs_Quot(g.I_eta, g.zeta_max);
  v.W_eta_min = Abs_Quot(g.I_eta, g.zeta_min);
  v.W_zeta_max = Abs_Quot(g.I_zeta, g.eta_max);
  v.W_zeta_min = Abs_Quot(g.I_zeta, g.eta_min);
  v.W_eta = std::min(v.W_eta_max, v.W_eta_min);
  v.W_zeta = std::min(v.W_zeta_max, v.W_zeta_min);

  if (shear_centre) {
    const double ca = std::cos(g.alpha), sa = std::sin(g.alpha);
    v.y_M = sc.y_M;
    v.z_M = sc.z_M;
    v.y_MS = sc.y_M - g.y_S;
    v.z_MS = sc.z_M - g.z_S;
    // Turns the shear centre offset into the axes rotated by alpha: with alpha = pi/2 an offset of
    // (3, 0) gives eta_M = 0 and zeta_M = -3.
    v.eta_M = v.y_MS * ca + v.z_MS * sa;
    v.zeta_M = v.z_MS * ca - v.y_MS * sa;
    v.C_S = sc.C_S;
    v.C_M = sc.C_M;
    v.I_omega_z = sc.I_omega_z;
    v.I_omega_y = sc.I_omega_y;
    v.omega_min = sc.omega_min;
    v.omega_max = sc.omega_max;
    v.W_omega_min = sc.omega_min != 0.0 ? std::fabs(sc.C_M / sc.omega_min) : sc.omega_min;
    v.W_omega_max = sc.omega_max != 0.0 ? std::fabs(sc.C_M / sc.omega_max) : sc.omega_max;
    v.W_omega = std::min(v.W_omega_min, v.W_omega_max);
    v.r_omega = sc.r_omega;
  }
  // Without shear centre values both offsets are still 0 from the memset, so I_M equals I_p and
  // this line needs no condition.
  v.I_M = v.I_p + A * (v.eta_M * v.eta_M + v.zeta_M * v.zeta_M);
  if (shear_centre) v.i_omega = v.I_M != 0.0 ? std::sqrt(std::fabs(sc.C_M / v.I_M)) : 0.0;

  v.I_T_open = r.I_T_open;
  v.I_T_closed = r.I_T_closed;
  v.I_T = r.I_T_closed + r.I_T_open;
  v.K_vy = r.K_vy;
  v.K_vz = r.K_vz;
  v.K_vyz = r.K_vyz;
  v.A_vy = r.K_vy != 0.0 ? A / r.K_vy : A;
  v.A_vz = r.K_vz != 0.0 ? A / r.K_vz : A;
  const double ca = std::cos(g.alpha), sa = std::sin(g.alpha);
  // Rotates the three K_v terms like a symmetric 2x2 tensor. The mixed term enters with opposite
  // signs, so K_v_eta + K_v_zeta stays equal to K_vy + K_vz.
  v.K_v_eta = ca * ca * r.K_vy + sa * sa * r.K_vz + 2.0 * r.K_vyz * ca * sa;
  v.K_v_zeta = sa * sa * r.K_vy + ca * ca * r.K_vz - 2.0 * r.K_vyz * ca * sa;
  v.A_v_eta = v.K_v_eta != 0.0 ? A / v.K_v_eta : A;
  v.A_v_zeta = v.K_v_zeta != 0.0 ? A / v.K_v_zeta : A;
  v.i_M = std::sqrt(std::fabs(v.I_M * inv_A));
  v.r_eta = g.K_eta - 2.0 * v.eta_M;
  v.r_zeta = g.K_zeta - 2.0 * v.zeta_M;
  return 1;
}

namespace {

// One wall as its chord: end coordinates across the axis (u) and along it
// (w), mean thickness and length.
struct Chord {
  double u_a, u_e;
  double t, L;
};

// Area on the upper and lower side of the axis u = x.
void Split_Area(const Chord& c, double x, double& above, double& below) {
  const double h = c.t / 2.0;
  if (std::fabs(c.u_a - x) < h && std::fabs(c.u_e - x) < h) {
    // The wall lies on the axis: it is cut along its thickness.
    const double mid = (c.u_a + c.u_e) / 2.0;
    // With t = 10, L = 100, x = 0 and mid = 2 this adds 700 above and 300 below, together the full
    // L * t of 1000.
    above += (h - x + mid) * c.L;
    below += (h + x - mid) * c.L;
  } else if (c.u_a >= x && c.u_e >= x) {
    above += c.L * c.t;
  } else if (c.u_a < x && c.u_e < x) {
    below += c.L * c.t;
  } else {
    const double da = std::fabs(c.u_a - x), de = std::fabs(c.u_e - x);
    // One end is at or above x and the other below it, so the divisor is positive. Ends at -2 and
    // 6 about x = 0 give 2 / 8 = 0.25 for the start's piece.
    const double fa = da / (da + de);  // share of the chord on the start's side
    const double part_a = c.L * c.t * fa, part_e = c.L * c.t * (1.0 - fa);
    if (c.u_a >= x) {
      above += part_a;
      below += part_e;
    } else {
      below += part_a;
      above += part_e;
    }
  }
}

// First moment of the wall areas about the axis u = x, taken positive on
// both sides.
double Plastic_Moment(const Chord& c, double x) {
  const double h = c.t / 2.0;
  if (std::fabs(c.u_a - x) < h && std::fabs(c.u_e - x) < h) {
    const double mid = (c.u_a + c.u_e) / 2.0;
    const double a = h - x + mid, b = h + x - mid;  // thickness above and below
    // Each strip has its lever at half its own thickness. With a = 7, b = 3 and L = 100 the result
    // is 2450 + 450 = 2900.
    return c.L * (a * a + b * b) / 2.0;
  }
  // An end exactly on the axis is handled here too; past this line the ends lie strictly on
  // opposite sides, so da + de is above 0.
  if ((c.u_a - x) * (c.u_e - x) >= 0.0) return std::fabs((c.u_a + c.u_e) / 2.0 - x) * c.L * c.t;
  const double da = std::fabs(c.u_a - x), de = std::fabs(c.u_e - x);
  const double fa = da / (da + de);
  return (da / 2.0) * c.L * fa * c.t + (de / 2.0) * c.L * (1.0 - fa) * c.t;
}

// Area-halving position across the coordinate u, starting at start.
double Halving_Axis(const std::vector<Chord>& chords, double lo, double hi, double A,
                    double start) {
  // A serves only as the scale of the tolerance and as the assumed difference at the two ends of
  // the range; the split itself counts the areas of the chords.
  const double eps = 1e-4 * A;
  double f_lo = A, f_hi = -A;
  double x = start;
  for (int step = 0; step < 50; ++step) {
    double above = 0.0, below = 0.0;
    for (const Chord& c : chords) Split_Area(c, x, above, below);
    const double d = above - below;
    // Tested before the bounds move, so the x returned is the one just evaluated. A range narrower
    // than 0.001, such as a section whose nodes share one coordinate, returns start unchanged.
    if (std::fabs(d) < eps || std::fabs(hi - lo) < 0.001) break;
    if (above <= below) {
      hi = x;
      f_hi = d;
    } else {
      lo = x;
      f_lo = d;
    }
    const double den = f_lo - f_hi;
    // Mean of the midpoint and the linear interpolation between f_lo and f_hi. For positive A the
    // factor stays within 0.25 to 0.75, so neither bound can stall. With lo = 0, hi = 50, f_lo =
    // 10 and f_hi = -2 it is 0.25 + 5 / 12 = 0.667, giving x = 33.3.
    x = lo + (hi - lo) * (0.25 + (den != 0.0 ? 0.5 * f_lo / den : 0.25));
  }
  return x;
}

}  // namespace

namespace {

struct LinePlastic {
  double A, y_pl, z_pl, W_pl_y, W_pl_z;
};

// The plastic axes and moduli of the current section's walls as chords;
// A is the area the axes halve (0: the walls' own area).
LinePlastic Line_Plastic(double A, double y_S, double z_S) {
  DWQB_Section* s = DWQB_Get_Section();
  // Kept between calls for their capacity, hence the clearing on entry; two calls must not
  // overlap.
  static std::vector<Chord> along_y, along_z;
  along_y.clear();
  along_z.clear();
  double own = 0.0;
  for (const DWQB_Line* l = s->first_line; l; l = l->next) {
    if (!l->start || !l->end) continue;
    const double L = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
    along_y.push_back({l->start->y, l->end->y, l->t_mean, L});
    along_z.push_back({l->start->z, l->end->z, l->t_mean, L});
    own += L * l->t_mean;
  }
  if (A == 0.0) A = own;
  double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
  bool first = true;
  // The search range comes from the nodes, seeded with the first one so that a section away from
  // the origin does not have 0 in its range.
  for (const DWQB_Node* n = s->first_node; n; n = n->next) {
    if (first) {
      ylo = yhi = n->y;
      zlo = zhi = n->z;
      first = false;
    }
    ylo = std::min(ylo, n->y);
    yhi = std::max(yhi, n->y);
    zlo = std::min(zlo, n->z);
    zhi = std::max(zhi, n->z);
  }
  LinePlastic r{own, 0.0, 0.0, 0.0, 0.0};
  r.y_pl = Halving_Axis(along_y, ylo, yhi, A, y_S);
  r.z_pl = Halving_Axis(along_z, zlo, zhi, A, z_S);
  // Distances in y give the modulus about the z axis, and those in z the one about the y axis.
  for (const Chord& c : along_y) r.W_pl_z += Plastic_Moment(c, r.y_pl);
  for (const Chord& c : along_z) r.W_pl_y += Plastic_Moment(c, r.z_pl);
  return r;
}

}  // namespace

void DWQB_Plastic_Axes(double A, double y_S, double z_S) {
  const LinePlastic p = Line_Plastic(A, y_S, z_S);
  DWQB_SectionValues& v = DWQB_Get_Section()->values;
  v.y_pl = p.y_pl;
  v.z_pl = p.z_pl;
  v.W_pl_y = p.W_pl_y;
  v.W_pl_z = p.W_pl_z;
}

// Takes the centroid from the section values only as the start of the search and writes nothing
// back to the section; the outputs are optional.
void DWQB_Line_Plastic_Values(double* A, double* W_pl_y, double* W_pl_z) {
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const LinePlastic p = Line_Plastic(0.0, v.y_S, v.z_S);
  if (A) *A = p.A;
  if (W_pl_y) *W_pl_y = p.W_pl_y;
  if (W_pl_z) *W_pl_z = p.W_pl_z;
}

int DWQB_Transform_Model(const DWQB_ModelShift* shift) {
  if (!shift) return 1;
  DWQB_Section* s = DWQB_Get_Section();
  const double c = std::cos(shift->angle), sn = std::sin(shift->angle);
  for (DWQB_Node* n = s->first_node; n; n = n->next) {
    // Both old coordinates are taken before either is overwritten, and the shift comes before the
    // turn: with dy = 1 and angle = pi/2 a node at (0, 0) ends at (0, 1).
    const double y = n->y + shift->dy, z = n->z + shift->dz;
    n->y = c * y - sn * z;
    n->z = sn * y + c * z;
  }
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    if (!l->start || !l->end) continue;
    const DWQB_LineGeometry& g = l->geometry;
    // Recovers the end thicknesses from the stored pair, as tau0 = 5 and tau1 = 1 give 8 and 12.
    // This happens before the call because g refers to the very record being rebuilt; the nodes
    // must already have moved.
    const double t_a = 2.0 * (g.tau0 - g.tau1), t_e = 2.0 * (g.tau0 + g.tau1);
    DWQB_Init_Line_Geometry(&l->geometry, l->start->y, l->start->z, l->end->y, l->end->z, g.h,
                            t_a, t_e);
    l->has_geometry = true;
  }
  return 1;
}
