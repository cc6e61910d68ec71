// dwqb_gross.cpp - gross values of outline integrals, the part pass that
// prepares the shear flows (part values and first moments of every line),
// the sectorial normalisation of a part, the torsion term of a line with its
// end corrections, the compact line-model tables and the copy of all values
// into DWQB_SectionValues with the values a builder gave.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_summary.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"

namespace {

double Quot(double a, double b) { return b != 0.0 ? a / b : 0.0; }
double Recip(double a) { return a != 0.0 ? 1.0 / a : 0.0; }

DWQB_CompactTables g_tables{};
DWQB_SectionValues g_given{};
int g_given_options = 0;

// Central third moments from the integrals about the origin (1, y, z, y2, yz,
// z2, y3, y2z, yz2, z3): U_y = int Y (Y2 + Z2), U_z = int Z (Y2 + Z2).
void Third_Central(const double* m, double yS, double zS, double* Uy, double* Uz) {
  const double A = m[0], Sy = m[1], Sz = m[2], yy = m[3], yz = m[4], zz = m[5];
  const double yyy = m[6], yyz = m[7], yzz = m[8], zzz = m[9];
  const double Y3 = yyy - 3 * yS * yy + 3 * yS * yS * Sy - yS * yS * yS * A;
  const double Z3 = zzz - 3 * zS * zz + 3 * zS * zS * Sz - zS * zS * zS * A;
  // int Y Z^2 and int Y^2 Z.
  const double YZ2 = yzz - yS * zz - 2 * zS * yz + 2 * yS * zS * Sz + zS * zS * Sy -
                     yS * zS * zS * A;
  const double Y2Z = yyz - zS * yy - 2 * yS * yz + 2 * yS * zS * Sy + yS * yS * Sz -
                     yS * yS * zS * A;
  *Uy = Y3 + YZ2;
  *Uz = Y2Z + Z3;
}

}  // namespace

struct DWQB_ExtentContext {
  const DWQB_GrossValues* g;
  double D;
  int started;
  double cy_min, cy_max, cz_min, cz_max, e_min, e_max, z_min, z_max;
  // Set by Extent_Begin: the factors of the four linear forms of a point.
  double ky_y, ky_z, kz_y, kz_z;  // stress-point forms cy, cz over (dy, dz)
  double ca, sa;                  // principal axes (1, 0 when not turned)
  double y_S, z_S;
};

namespace {

void Extent_Begin(DWQB_ExtentContext& x) {
  const DWQB_GrossValues& g = *x.g;
  x.ky_y = x.ky_z = x.kz_y = x.kz_z = 0.0;
  if (x.D != 0.0) {
    x.ky_y = -g.I_mn / x.D;
    x.ky_z = g.I_nn / x.D;
    x.kz_y = -g.I_mm / x.D;
    x.kz_z = g.I_mn / x.D;
  }
  x.y_S = g.y_S;
  x.z_S = g.z_S;
  x.ca = 1.0;
  x.sa = 0.0;
  if (std::fabs(g.alpha) > 1e-6) {
    x.ca = std::cos(g.alpha);
    x.sa = std::sin(g.alpha);
  }
}

// The four linear forms of a point (stress-point factors cy, cz and the
// principal coordinates eta, zeta) and their running extremes.
struct Forms {
  double y_S, z_S, ky_y, ky_z, kz_y, kz_z, ca, sa;
#if defined(__SSE2__)
  // The same factors in lanes: cy and cz in one pair, eta and zeta in the
  // other (see Extent_Point).
  __m128d kz_cycz, ky_cycz, c_eta_zeta, s_eta_zeta;
#endif
};
struct Extremes {
  double mn[4], mx[4];
  bool started;
  bool numbers;  // none of the extremes is NaN
};

Forms Forms_Of(const DWQB_ExtentContext& x) {
  Forms f;
  f.y_S = x.y_S;
  f.z_S = x.z_S;
  f.ky_y = x.ky_y;
  f.ky_z = x.ky_z;
  f.kz_y = x.kz_y;
  f.kz_z = x.kz_z;
  f.ca = x.ca;
  f.sa = x.sa;
#if defined(__SSE2__)
  f.kz_cycz = _mm_set_pd(x.kz_z, x.ky_z);
  f.ky_cycz = _mm_set_pd(x.kz_y, x.ky_y);
  f.c_eta_zeta = _mm_set1_pd(x.ca);
  f.s_eta_zeta = _mm_set_pd(-x.sa, x.sa);
#endif
  return f;
}
Extremes Extremes_Of(const DWQB_ExtentContext& x) {
  Extremes e{{x.cy_min, x.cz_min, x.e_min, x.z_min}, {x.cy_max, x.cz_max, x.e_max, x.z_max},
             x.started != 0, true};
  for (int k = 0; k < 4; ++k) e.numbers = e.numbers && e.mn[k] == e.mn[k] && e.mx[k] == e.mx[k];
  return e;
}
void Keep_Extremes(const Extremes& e, DWQB_ExtentContext& x) {
  x.cy_min = e.mn[0];
  x.cz_min = e.mn[1];
  x.e_min = e.mn[2];
  x.z_min = e.mn[3];
  x.cy_max = e.mx[0];
  x.cz_max = e.mx[1];
  x.e_max = e.mx[2];
  x.z_max = e.mx[3];
  x.started = e.started ? 1 : 0;
}

inline void Extent_Point(Extremes& e, const Forms& f, double y, double z) {
  const double dy = y - f.y_S, dz = z - f.z_S;
#if defined(__SSE2__)
  if (e.started && e.numbers) {
    // Two forms a lane each: cy = ky_z dz + ky_y dy and cz = kz_z dz + kz_y dy;
    // eta = dy ca + dz sa and zeta = dz ca + dy (-sa), which is dz ca - dy sa
    // to the bit.  minpd (v, m) is v < m ? v : m, maxpd (v, m) is v > m ? v : m:
    // the plain minima and maxima below, a NaN form leaving the extreme.
    const __m128d DY = _mm_set1_pd(dy), DZ = _mm_set1_pd(dz);
    const __m128d c = _mm_add_pd(_mm_mul_pd(f.kz_cycz, DZ), _mm_mul_pd(f.ky_cycz, DY));
    const __m128d w = _mm_add_pd(_mm_mul_pd(_mm_set_pd(dz, dy), f.c_eta_zeta),
                                 _mm_mul_pd(_mm_set_pd(dy, dz), f.s_eta_zeta));
    _mm_storeu_pd(e.mn, _mm_min_pd(c, _mm_loadu_pd(e.mn)));
    _mm_storeu_pd(e.mx, _mm_max_pd(c, _mm_loadu_pd(e.mx)));
    _mm_storeu_pd(e.mn + 2, _mm_min_pd(w, _mm_loadu_pd(e.mn + 2)));
    _mm_storeu_pd(e.mx + 2, _mm_max_pd(w, _mm_loadu_pd(e.mx + 2)));
    return;
  }
#endif
  const double v[4] = {f.ky_z * dz + f.ky_y * dy, f.kz_z * dz + f.kz_y * dy,
                       dy * f.ca + dz * f.sa, dz * f.ca - dy * f.sa};
  if (!e.started) {
    for (int k = 0; k < 4; ++k) e.mn[k] = e.mx[k] = v[k];
    e.started = true;
    e.numbers = v[0] == v[0] && v[1] == v[1] && v[2] == v[2] && v[3] == v[3];
    return;
  }
  if (e.numbers) {
    for (int k = 0; k < 4; ++k) {
      e.mn[k] = DWQB_Min_Of_Number(e.mn[k], v[k]);
      e.mx[k] = DWQB_Max_Of_Number(e.mx[k], v[k]);
    }
    return;
  }
  for (int k = 0; k < 4; ++k) {
    e.mn[k] = DWQB_Min(e.mn[k], v[k]);
    e.mx[k] = DWQB_Max(e.mx[k], v[k]);
  }
  e.numbers = true;
  for (int k = 0; k < 4; ++k) e.numbers = e.numbers && e.mn[k] == e.mn[k] && e.mx[k] == e.mx[k];
}

bool Same_Point(double y1, double z1, double y2, double z2) {
  return std::bit_cast<uint64_t>(y1) == std::bit_cast<uint64_t>(y2) &&
         std::bit_cast<uint64_t>(z1) == std::bit_cast<uint64_t>(z2);
}

// The extents over the outline of one line.  A piece that starts where the
// one before it ended adds that point once: taking the same point again
// changes no extreme.
[[gnu::always_inline]] inline void Line_Extents(const DWQB_Line* l, const Forms& f, Extremes& e) {
  bool have_last = false;
  double ly = 0.0, lz = 0.0;
  for (const DWQB_OutlinePiece& p : l->piece) {
    if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
    if (!(p.flags & DWQB_PIECE_CURVED)) {
      if (!have_last || !Same_Point(p.y_a, p.z_a, ly, lz)) Extent_Point(e, f, p.y_a, p.z_a);
      Extent_Point(e, f, p.y_e, p.z_e);
      have_last = true;
      ly = p.y_e;
      lz = p.z_e;
      continue;
    }
    const int m = p.count * 2 > 0 ? p.count * 2 : 1;
    DWQB_PieceCurve curve;
    DWQB_Init_Piece_Curve(&curve, &p);
    for (int k = 0; k <= m; ++k) {
      double y, z;
      DWQB_Piece_Curve_Point(&curve, k == m ? 1.0 : -1.0 + 2.0 * k / m, &y, &z);
      Extent_Point(e, f, y, z);
    }
    have_last = false;
  }
}

// The extents over the walls of a group, groups within it through walk.
[[gnu::always_inline]] inline void Group_Extents(const DWQB_ResultNode* g, DWQB_ExtentContext* xp,
                                                void (*walk)(const DWQB_ResultNode*,
                                                             DWQB_ExtentContext*)) {
  const Forms f = Forms_Of(*xp);
  Extremes e = Extremes_Of(*xp);
  for (int i = 0; i < g->count && g->children; ++i) {
    const DWQB_ResultNode* c = g->children[i];
    if (!c) continue;
    if (c->kind == DWQB_RES_GROUP) {
      Keep_Extremes(e, *xp);
      walk(c, xp);
      e = Extremes_Of(*xp);
      continue;
    }
    if (c->kind != DWQB_RES_WALL || c->count != 1 || !c->line) continue;
    Line_Extents(c->line, f, e);
  }
  Keep_Extremes(e, *xp);
}

void Walk_Extents(const DWQB_ResultNode* g, DWQB_ExtentContext* xp) {
  if (g) Group_Extents(g, xp, Walk_Extents);
}
#if DWQB_AVX2
DWQB_TARGET_AVX2 void Walk_Extents_Avx2(const DWQB_ResultNode* g, DWQB_ExtentContext* xp) {
  if (g) Group_Extents(g, xp, Walk_Extents_Avx2);
}
#endif

}  // namespace

void DWQB_Outline_Extents(const DWQB_ResultNode* g, DWQB_ExtentContext* xp) {
  if (!g || !xp) return;
#if DWQB_AVX2
  if (DWQB_Has_Avx2()) {
    Walk_Extents_Avx2(g, xp);
    return;
  }
#endif
  Walk_Extents(g, xp);
}


void DWQB_Calc_Gross_Values(const DWQB_ResultNode* group, const double* m, DWQB_GrossValues* o) {
  if (!o) return;
  std::memset(o, 0, sizeof *o);
  if (!m) return;
  const double A = m[0];
  o->A = A;
  o->Q_y = m[1];
  o->Q_z = m[2];
  o->I_yy0 = m[5];
  o->I_zz0 = m[3];
  o->I_yz0 = m[4];
  double Uy = 0.0, Uz = 0.0;
  if (A > 0.0) {
    o->y_S = m[1] / A;
    o->z_S = m[2] / A;
    o->I_mm = m[5] - o->z_S * o->z_S * A;
    o->I_nn = m[3] - o->y_S * o->y_S * A;
    o->I_mn = m[4] - o->y_S * o->z_S * A;
    Third_Central(m, o->y_S, o->z_S, &Uy, &Uz);
  }
  if (std::fabs(o->I_mn) <= 1e-6 * (std::fabs(o->I_mm) + std::fabs(o->I_nn))) {
    o->alpha = 0.0;
    o->I_eta = o->I_mm;
    o->I_zeta = o->I_nn;
  } else {
    const double a = std::atan2(-2.0 * o->I_mn, o->I_mm - o->I_nn);
    o->alpha = a / 2.0;
    const double R = std::sqrt((o->I_mm - o->I_nn) * (o->I_mm - o->I_nn) + 4 * o->I_mn * o->I_mn);
    o->I_eta = (o->I_mm + o->I_nn + R) / 2.0;
    o->I_zeta = (o->I_mm + o->I_nn - R) / 2.0;
    if (o->alpha < -M_PI / 4.0 || o->alpha > M_PI / 4.0) {
      std::swap(o->I_eta, o->I_zeta);
      o->alpha += o->alpha < -M_PI / 4.0 ? M_PI / 2.0 : -M_PI / 2.0;
    }
  }
  const double ca = std::cos(o->alpha), sa = std::sin(o->alpha);
  const double Ue = Uy * ca + Uz * sa, Uzeta = -Uy * sa + Uz * ca;
  o->K_eta = o->I_zeta > 0.0 ? Ue / o->I_zeta : 0.0;
  o->K_zeta = o->I_eta > 0.0 ? Uzeta / o->I_eta : 0.0;
  if (group) {
    o->e_y_min = group->y_min - o->y_S;
    o->e_y_max = group->y_max - o->y_S;
    o->e_z_min = group->z_min - o->z_S;
    o->e_z_max = group->z_max - o->z_S;
    o->t_min = group->t_min;
    o->t_max = group->t_max;
  }
  o->W_m_min = Quot(o->I_mm, o->e_z_min);
  o->W_m_max = Quot(o->I_mm, o->e_z_max);
  o->W_n_min = Quot(o->I_nn, o->e_y_min);
  o->W_n_max = Quot(o->I_nn, o->e_y_max);
  if (!group) return;
  DWQB_ExtentContext x{};
  x.g = o;
  x.D = o->I_mm * o->I_nn - o->I_mn * o->I_mn;
  Extent_Begin(x);
  DWQB_Outline_Extents(group, &x);
  if (!x.started) return;
  o->W_My_min = Recip(x.cy_min);
  o->W_My_max = Recip(x.cy_max);
  o->W_Mz_min = Recip(x.cz_min);
  o->W_Mz_max = Recip(x.cz_max);
  o->eta_min = x.e_min;
  o->eta_max = x.e_max;
  o->zeta_min = x.z_min;
  o->zeta_max = x.z_max;
  o->W_eta_min = Quot(o->I_eta, o->zeta_min);
  o->W_eta_max = Quot(o->I_eta, o->zeta_max);
  o->W_zeta_min = Quot(o->I_zeta, o->eta_min);
  o->W_zeta_max = Quot(o->I_zeta, o->eta_max);
}

namespace {

void Reset_Node_Work() {
  for (DWQB_Node* n = DWQB_Get_Section()->first_node; n; n = n->next) {
    n->flags = 0;
    n->work_int = 0;
    n->index = n->use_count;
    n->work[0] = n->work[1] = n->work[2] = 0.0;
  }
}

}  // namespace

int DWQB_Part_Start(DWQB_ResultNode* part, void* user) {
  DWQB_PartPassWork& W = *static_cast<DWQB_PartPassWork*>(user);
  DWQB_GrossValues& p = W.part;
  DWQB_Calc_Gross_Values(nullptr, part->outline, &p);
  DWQB_ThinValues t;
  const double sums[6] = {part->wall[0], part->wall[1], part->wall[2],
                          part->wall[3], part->wall[4], part->wall[5]};
  DWQB_Calc_Thin_Values(sums, &t);
  p.y_S = t.y_S;
  p.z_S = t.z_S;
  p.alpha = t.alpha;
  p.I_eta = t.I_eta;
  p.I_zeta = t.I_zeta;
  const double yc = W.section.y_S, zc = W.section.z_S, A = p.A;
  const double* m = part->outline;
  p.I_mm = A * zc * zc + m[5] - 2.0 * zc * m[2];
  p.I_nn = A * yc * yc + m[3] - 2.0 * yc * m[1];
  p.I_mn = A * yc * zc + m[4] - (yc * m[2] + zc * m[1]);
  return 1;
}


namespace {

// Area and first moments of a straight wall from its start to s = x (the
// straight case of DWQB_Line_Integrals without the second moments).
void Straight_First_Moments(const DWQB_LineGeometry& g, double x, double* A_out, double* Sy,
                            double* Sz) {
  const double a = g.tau0, b = g.tau1, L = g.length;
  const double u = (x + 1.0) / 2.0, ell = L * u;
  const double tb = 2.0 * a + (x - 1.0) * b;
  const double A = tb * ell;
  *A_out = A;
  *Sy = *Sz = 0.0;
  if (tb == 0.0) {
    *A_out = 0.0;
    return;
  }
  const double gr = 2.0 * b * u / tb;
  const double ct = g.cos_phi, st = g.sin_phi;
  const double pcy = g.m_y + (L / 2.0) * (u - 1.0) * ct;
  const double pcz = g.m_z + (L / 2.0) * (u - 1.0) * st;
  const double e = gr * A * ell / 6.0;
  *Sy = A * pcy + e * ct;
  *Sz = A * pcz + e * st;
}

}  // namespace

int DWQB_Line_First_Moments(DWQB_ShearLink* link, void* user) {
  DWQB_PartPassWork* W = static_cast<DWQB_PartPassWork*>(user);
  DWQB_ResultNode* r = link ? link->line : nullptr;
  DWQB_Line* l = r ? r->line : nullptr;
  if (!l || !W) return 1;
  // The flow values were cleared with the records when the tree was laid
  // out, and a line is linked once.
  DWQB_FlowValues& f = r->flow;
  const DWQB_LineGeometry& g = l->geometry;
  double dw;
  if (g.n < 1) {
    dw = g.y_a * g.z_e - g.z_a * g.y_e;
  } else {
    const double a = g.alpha, R = g.R;
    dw = (g.y_a - g.m_y + R * (std::cos(a) * g.sin_phi - std::sin(a) * g.cos_phi)) * g.m_z +
         (g.m_z - g.z_a + R * (std::cos(a) * g.cos_phi + std::sin(a) * g.sin_phi)) * g.m_y -
         2.0 * a * R * R;
  }
  f.d_omega0 = dw;
  f.omega_a = 0.0;
  f.omega_e = dw;
  const double yp = W->part.y_S, zp = W->part.z_S, ap = W->part.alpha;
  if (!W->trig_set || W->trig_alpha != ap) {
    W->trig_alpha = ap;
    W->cos_alpha = std::cos(ap);
    W->sin_alpha = std::sin(ap);
    W->trig_set = true;
  }
  const double ca = W->cos_alpha, sa = W->sin_alpha;
  const double Sy = r->wall[1] - yp * r->wall[0], Sz = r->wall[2] - zp * r->wall[0];
  const double tk[4] = {-0.6, -0.2, 0.2, 0.6};
  if (g.n < 1 && g.tau1 == 0.0) {
    // A straight wall of constant thickness: the first moments of the part
    // from the start to u = (s + 1) / 2 deviate from their straight share by
    // A L / 2 (u^2 - u) times the wall's direction.
    const double K = g.tau0 * g.length * g.length;
    const double Ky = K * g.cos_phi, Kz = K * g.sin_phi;
    for (int i = 0; i < 4; ++i) {
      const double u = (tk[i] + 1.0) / 2.0, d = u * u - u;
      const double dy = Ky * d, dz = Kz * d;
      f.qy_in[i] = ca * dy + sa * dz;
      f.qz_in[i] = ca * dz - sa * dy;
    }
  }
  for (int i = 0; i < 4 && !(g.n < 1 && g.tau1 == 0.0); ++i) {
    double A, Ay, Az;
    if (g.n < 1)
      Straight_First_Moments(g, tk[i], &A, &Ay, &Az);
    else
      DWQB_Line_Integrals(l, tk[i], &A, &Ay, &Az, nullptr, nullptr, nullptr);
    const double dy = (Ay - yp * A) - (tk[i] + 1.0) / 2.0 * Sy;
    const double dz = (Az - zp * A) - (tk[i] + 1.0) / 2.0 * Sz;
    f.qy_in[i] = ca * dy + sa * dz;
    f.qz_in[i] = ca * dz - sa * dy;
  }
  const double T1 = sa * Sz + ca * Sy, T2 = ca * Sz - sa * Sy;
  const bool back = link->flags & DWQB_LINK_BACKWARD;
  DWQB_Node* from = back ? l->end : l->start;
  DWQB_Node* to = back ? l->start : l->end;
  double D1 = 0.0, D2 = 0.0;
  if (!(link->flags & DWQB_LINK_BRANCH) && from) {
    D1 = from->work[0];
    D2 = from->work[1];
  }
  if (!back) {
    f.qy_a = D1;
    f.qz_a = D2;
    f.qy_e = D1 + T1;
    f.qz_e = D2 + T2;
  } else {
    f.qy_a = -(D1 + T1);
    f.qz_a = -(D2 + T2);
    f.qy_e = -D1;
    f.qz_e = -D2;
  }
  if (l->start) l->start->flags |= DWQB_NODE_OMEGA_KNOWN;
  if (l->end) l->end->flags |= DWQB_NODE_OMEGA_KNOWN;
  if (to) {
    to->work[0] += D1 + T1;
    to->work[1] += D2 + T2;
  }
  return 1;
}

namespace {

int Part_End(DWQB_ResultNode* part, void* user) {
  return DWQB_Part_Shear_Flows_Callback(part, user);
}

}  // namespace

int DWQB_Section_Start(DWQB_ResultNode* root, void* work) {
  DWQB_PartPassWork* W = static_cast<DWQB_PartPassWork*>(work);
  if (!root || !W) return 1;
  DWQB_Calc_Gross_Values(nullptr, root->outline, &W->section);
  Reset_Node_Work();
  return 1;
}

int DWQB_Calc_Part_Pass() {
  DWQB_PartPassWork W{};
  DWQB_Forget_Part_Cells();
  DWQB_ResultNode* root = DWQB_Result_Root();
  if (root && root->kind == DWQB_RES_GROUP) {
    DWQB_Section_Start(root, &W);
    DWQB_GroupCallbacks cb{};
    cb.group_start = DWQB_Part_Start;
    cb.per_link = DWQB_Line_First_Moments;
    cb.group_end = Part_End;
    cb.user = &W;
    cb.user3 = &W;
    for (int i = 0; i < root->count; ++i)
      if (!DWQB_Walk_Group(root->children[i], &cb)) break;
    root->flow.R_qy_dy = W.R_qy_dy;
    root->flow.R_qz_dy = W.R_qz_dy;
    root->flow.R_qy_dz = W.R_qy_dz;
    root->flow.R_qz_dz = W.R_qz_dz;
    root->K_vy = W.K_y * root->wall[0];
    root->K_vyz = W.K_yz * root->wall[0];
    root->K_vz = W.K_z * root->wall[0];
    root->I_T_closed = W.torque;
    root->cell_count = W.cells;
    double factor = W.torque != 0.0 ? 1.0 / W.torque : 0.0;
    DWQB_PartCallbacks pc{};
    pc.link = DWQB_Scale_Torsion_Flow;
    pc.link_user = &factor;
    DWQB_Walk_Parts(&pc);
  }
  DWQB_Sectorial_Integrals();
  return 1;
}

int DWQB_Normalise_Part_Sectorial(DWQB_ResultNode* P, DWQB_NormaliseContext* C) {
  if (!P || !C) return 1;
  const double B = P->wall[0], By = P->wall[1], Bz = P->wall[2];
  const double iB = B != 0.0 ? 1.0 / B : 0.0;
  double k = P->sectorial[0] * iB;
  if (C->mode == 1) {
    double yp = 0.0, zp = 0.0;
    if (C->parent && C->parent->wall[0] != 0.0) {
      yp = C->parent->wall[1] / C->parent->wall[0];
      zp = C->parent->wall[2] / C->parent->wall[0];
    }
    C->y_c = yp;
    C->z_c = zp;
    k = k + C->z_0 * (By * iB - yp) - C->y_0 * (Bz * iB - zp);
  } else {
    C->y_c = By * iB;
    C->z_c = Bz * iB;
  }
  C->k = k;
  double d[7];
  d[3] = (k * B - 2.0 * P->sectorial[0]) * k;
  d[0] = -k * B;
  d[1] = -k * By;
  d[2] = -k * Bz;
  d[4] = -k * P->wall[3];
  d[5] = -k * P->wall[4];
  d[6] = -k * P->wall[5];
  for (int i = 0; i < 7; ++i) P->sectorial[i] += d[i];
  if (C->parent)
    for (int i = 0; i < 7; ++i) C->parent->sectorial[i] += d[i];
  if (C->mode != 1 && C->n_parts > 1) {
    DWQB_ThinValues t;
    const double sums[6] = {P->wall[0], P->wall[1], P->wall[2], P->wall[3], P->wall[4], P->wall[5]};
    DWQB_Calc_Thin_Values(sums, &t);
    DWQB_GrossValues g;
    DWQB_Calc_Gross_Values(P, P->outline, &g);
    DWQB_ShearCentreValues sc;
    DWQB_Calc_Shear_Centre(P, &sc);
    const double yp = sc.y_M, zp = sc.z_M;
    const double add[14] = {t.I_zz,        t.I_yy,        t.I_yz,        t.I_yy * yp, t.I_yz * yp,
                            t.I_yz * zp,   t.I_zz * zp,   g.I_nn,        g.I_mm,      g.I_mn,
                            g.I_mm * yp,   g.I_mn * yp,   g.I_mn * zp,   g.I_nn * zp};
    for (int i = 0; i < 14; ++i) C->sums[i] += add[i];
  }
  return 1;
}

void DWQB_Line_Torsion_Term(const DWQB_Line* l, double* term) {
  if (!term) return;
  *term = 0.0;
  if (!l) return;
  const double L = l->geometry.length, tm = (l->t_a + l->t_e) / 2.0, dt = l->t_e - l->t_a;
  double T = L * tm * (tm * tm + dt * dt / 4.0) / 3.0;
  const double Ln = l->work_d[0];
  auto defined = [&](int k) {
    return (l->piece[k].flags & DWQB_PIECE_DEFINED) && !(l->piece[k].flags & DWQB_PIECE_EMPTY);
  };
  auto piece_length = [&](int k) {
    const DWQB_OutlinePiece& p = l->piece[k];
    if (!(p.flags & DWQB_PIECE_CURVED)) return std::hypot(p.y_e - p.y_a, p.z_e - p.z_a);
    const int m = p.count * 2 > 0 ? p.count * 2 : 1;
    double len = 0.0, y0, z0;
    DWQB_PieceCurve curve;
    DWQB_Init_Piece_Curve(&curve, &p);
    DWQB_Piece_Curve_Point(&curve, -1.0, &y0, &z0);
    for (int i = 1; i <= m; ++i) {
      double y, z;
      DWQB_Piece_Curve_Point(&curve, i == m ? 1.0 : -1.0 + 2.0 * i / m, &y, &z);
      len += std::hypot(y - y0, z - z0);
      y0 = y;
      z0 = z;
    }
    return len;
  };
  // Corner term of piece k at a node (at_end: the end node); other: the
  // piece on the other face at that node.
  auto corner = [&](int k, int other, bool at_end, double* tbar, double* t2_out, double* lm_out) {
    const DWQB_OutlinePiece& p = l->piece[k];
    const DWQB_OutlinePiece& q = l->piece[other];
    const double lf = piece_length(k);
    // Pieces 1 and 6 leave the node corner, pieces 3 and 8 arrive at it;
    // the inner end is the end away from the node.
    const bool node_first = (k == 1 || k == 6);
    const double s_in = node_first ? p.s_e : p.s_a;
    const double yi = node_first ? p.y_e : p.y_a, zi = node_first ? p.z_e : p.z_a;
    const double yn = node_first ? p.y_a : p.y_e, zn = node_first ? p.z_a : p.z_e;
    const bool q_first = (other == 1 || other == 6);
    const double qyn = q_first ? q.y_a : q.y_e, qzn = q_first ? q.z_a : q.z_e;
    const double lm = std::fabs(at_end ? s_in - 1.0 : s_in + 1.0) * Ln / 2.0;
    const double cy = ((1.0 - s_in) * l->geometry.y_a + (1.0 + s_in) * l->geometry.y_e) / 2.0;
    const double cz = ((1.0 - s_in) * l->geometry.z_a + (1.0 + s_in) * l->geometry.z_e) / 2.0;
    const double t2 = 2.0 * std::hypot(yi - cy, zi - cz);
    const DWQB_Node* node = at_end ? l->end : l->start;
    const double D = std::hypot(qyn - yn, qzn - zn);
    const double dn = node ? std::hypot(yn - node->y, zn - node->z) : 0.0;
    const double t1 = DWQB_Min(D, 2.0 * dn);
    const double tb = (t1 + t2) / 2.0;
    *tbar = tb;
    *t2_out = t2;
    *lm_out = lm;
    return (lf + lm) / 12.0 * tb * (tb * tb + (t2 - t1) * (t2 - t1) / 4.0);
  };
  double tb, t2, lm;
  if (l->wing[DWQB_START_SIDE_1] || l->wing[DWQB_START_SIDE_2]) {
    if (defined(1)) T += corner(1, 8, false, &tb, &t2, &lm);
    if (defined(8)) T += corner(8, 1, false, &tb, &t2, &lm);
  }
  if (l->wing[DWQB_END_SIDE_1] || l->wing[DWQB_END_SIDE_2]) {
    if (defined(3)) T += corner(3, 6, true, &tb, &t2, &lm);
    if (defined(6)) {
      T += corner(6, 3, true, &tb, &t2, &lm);
      const double te = l->t_e, tq = (te + t2) / 2.0;
      T -= (lm / 6.0) * tq * (tq * tq + (t2 - te) * (t2 - te) / 4.0);
    }
  }
  *term = T;
}

const DWQB_CompactTables* DWQB_Get_Compact_Tables() { return &g_tables; }
DWQB_CompactTables* DWQB_Edit_Compact_Tables() { return &g_tables; }

int DWQB_Fill_Compact_Tables() {
  DWQB_Section* s = DWQB_Get_Section();
  s->n_table_nodes = s->n_table_lines = 0;
  int pos = 0;
  for (DWQB_Node* n = s->first_node; n; n = n->next, ++pos) {
    if (pos >= 100) {
      n->index = 100;
      return 1;
    }
    n->index = pos;
    g_tables.node_number[pos] = n->number;
    g_tables.node_y[pos] = static_cast<float>(n->y);
    g_tables.node_z[pos] = static_cast<float>(n->z);
    s->n_table_nodes = pos + 1;
  }
  int k = 0;
  for (DWQB_Line* l = s->first_line; l; l = l->next, ++k) {
    if (k >= 100) return 1;
    g_tables.line_number[k] = l->number;
    g_tables.line_start[k] = l->start ? l->start->index : -1;
    g_tables.line_end[k] = l->end ? l->end->index : -1;
    g_tables.line_t[k] = static_cast<float>(l->t_mean);
    s->n_table_lines = k + 1;
  }
  return 0;
}

void DWQB_Keep_Given(const DWQB_SectionValues* v, int options) {
  g_given = *v;
  g_given_options = options;
}

void DWQB_Copy_Section_Values() {
  DWQB_Section* s = DWQB_Get_Section();
  DWQB_Fill_Compact_Tables();
  s->cell_count = 0;
  DWQB_GrossValues w = s->gross;
  const DWQB_SectionValues& G = g_given;
  const int opt = g_given_options;
  if (opt & 0x2) {
    w.A = G.A;
    w.y_S = G.y_S;
    w.z_S = G.z_S;
    w.alpha = G.alpha;
    w.I_eta = G.I_eta;
    w.I_zeta = G.I_zeta;
    w.W_eta_max = G.W_eta_max;
    w.W_eta_min = G.W_eta_min;
    w.W_zeta_max = G.W_zeta_max;
    w.W_zeta_min = G.W_zeta_min;
    w.Q_y = w.A * w.y_S;
    w.Q_z = w.A * w.z_S;
    if (w.y_S == 0.0 && w.z_S == 0.0 && w.alpha == 0.0) {
      w.I_mm = w.I_yy0 = w.I_eta;
      w.I_nn = w.I_zz0 = w.I_zeta;
      w.I_mn = w.I_yz0 = 0.0;
    } else {
      const double c = std::cos(w.alpha), sn = std::sin(w.alpha);
      w.I_mm = w.I_eta * c * c + w.I_zeta * sn * sn;
      w.I_nn = w.I_eta * sn * sn + w.I_zeta * c * c;
      w.I_mn = sn * c * (w.I_zeta - w.I_eta);
      w.I_yy0 = w.I_mm + w.A * w.z_S * w.z_S;
      w.I_zz0 = w.I_nn + w.A * w.y_S * w.y_S;
      w.I_yz0 = w.I_mn + w.A * w.y_S * w.z_S;
    }
  }
  DWQB_Set_Given_Gross(&w);
  std::memset(&s->summary, 0, sizeof s->summary);
  DWQB_ResultNode* root = DWQB_Result_Root();
  if (!root) return;
  if (!DWQB_Build_Value_Summary(&s->summary, root, &w, &s->shear_centre)) return;
  DWQB_ValueSummary& m = s->summary;
  if ((opt & 0x4) && G.I_T > 0.0) m.I_T = G.I_T;
  if ((opt & DWQB_GIVEN_SHEAR_CENTRE) && !(opt & 0x20)) {
    m.y_M = G.y_M;
    m.z_M = G.z_M;
    m.y_MS = m.y_M - m.y_S;
    m.z_MS = m.z_M - m.z_S;
    const double ca = std::cos(m.alpha), sa = std::sin(m.alpha);
    m.eta_M = m.y_MS * ca + m.z_MS * sa;
    m.zeta_M = m.z_MS * ca - m.y_MS * sa;
    // The values that follow from the shear centre's position.
    m.I_M = m.I_p + m.A * (m.eta_M * m.eta_M + m.zeta_M * m.zeta_M);
    m.i_M = m.A != 0.0 ? std::sqrt(std::fabs(m.I_M / m.A)) : 0.0;
    m.r_eta = w.K_eta - 2.0 * m.eta_M;
    m.r_zeta = w.K_zeta - 2.0 * m.zeta_M;
  }
  if ((opt & 0x8) && G.C_M > 0.0) {
    m.C_M = G.C_M;
    m.C_S = DWQB_Max(G.C_M + (m.y_M - m.y_S) * m.I_omega_z + (m.z_S - m.z_M) * m.I_omega_y,
                      G.C_M);
  }
  if (opt & 0x20) {
    m.C_S = G.C_S;
    m.y_M = G.y_M;
    m.z_M = G.z_M;
    m.r_omega = G.r_omega;
    m.I_omega_z = G.I_omega_z;
    m.I_omega_y = G.I_omega_y;
  }
  DWQB_SectionValues& v = s->values;
  s->cell_count = m.cell_count;
  v.y_min = m.y_min;
  v.y_max = m.y_max;
  v.z_min = m.z_min;
  v.z_max = m.z_max;
  v.t_max = m.t_max;
  v.I_T = m.I_T;
  v.K_vy = m.K_vy;
  v.K_vz = m.K_vz;
  v.A = m.A;
  v.y_S = m.y_S;
  v.z_S = m.z_S;
  v.I_yy0 = m.I_yy0;
  v.I_zz0 = m.I_zz0;
  v.I_yz0 = m.I_yz0;
  v.I_mm = m.I_mm;
  v.I_nn = m.I_nn;
  v.I_mn = m.I_mn;
  v.alpha = m.alpha;
  v.I_eta = m.I_eta;
  v.I_zeta = m.I_zeta;
  v.y_M = m.y_M;
  v.z_M = m.z_M;
  v.I_omega_z = m.I_omega_z;
  v.I_omega_y = m.I_omega_y;
  v.C_S = m.C_S;
  v.C_M = m.C_M;
  v.r_omega = m.r_omega;
  v.omega_min = m.omega_min;
  v.omega_max = m.omega_max;
  v.W_eta_max = w.W_eta_max;
  v.W_eta_min = w.W_eta_min;
  v.W_zeta_max = w.W_zeta_max;
  v.W_zeta_min = w.W_zeta_min;
  v.K_zeta = w.K_zeta;
  v.K_eta = w.K_eta;
  v.Q_y = v.A * v.y_S;
  v.Q_z = v.A * v.z_S;
  v.I_p = v.I_eta + v.I_zeta;
  v.i_p2 = std::fabs(v.A) > 0.001 ? v.I_p / v.A : 0.0;
  double mn[5], mx[5], smn[5], smx[5];
  DWQB_Shear_Extremes_Both(2, 11, 0.0, mn, mx, smn, smx);
  v.S_ext[0] = smn[2];
  v.S_ext[1] = smx[2];
  v.S_ext[4] = -DWQB_Max(smx[0], smx[1]);
  v.S_ext[5] = -DWQB_Min(smn[0], smn[1]);
  v.S_ext[2] = -DWQB_Max(mx[0], mx[1]);
  v.S_ext[3] = -DWQB_Min(mn[0], mn[1]);
  DWQB_Plastic_Axes(v.A, v.y_S, v.z_S);
  if ((opt & 0x10) && G.W_pl_y != 0.0 && G.W_pl_z != 0.0) {
    v.W_pl_y = G.W_pl_y;
    v.W_pl_z = G.W_pl_z;
  }
}
