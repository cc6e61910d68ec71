// membtext.cpp - description texts of the member check in the detail
// protocol: material, cross-section, check basis and buckling lengths.
#include "kalkextr/stabnw/membtext.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kalkextr/grades/alguete.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kalkextr/stabnw/membcheck_internal.h"
#include "kalkextr/grades/stguete.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"

namespace {

constexpr const char* kPre = "  ";
constexpr double kDeg = 57.29577951308232;

// The section data of a result point through the check run's hook.
struct PointSection {
  CalcSection* section = nullptr;
  CalcSectionValues* values = nullptr;
  const char* name = nullptr;
};

bool Point_Section(int point, PointSection& ps) {
  void *s = nullptr, *v = nullptr, *n = nullptr;
  if (!Get_Point_Section_Data(point, &s, &v, &n) || !s) return false;
  ps.section = static_cast<CalcSection*>(s);
  ps.values = static_cast<CalcSectionValues*>(v);
  ps.name = static_cast<const char*>(n);
  return true;
}

const char* Standard_Text(int code) {
  switch (code) {
    case MCHK_CODE_EN1993: return " (EN 1993)";
    case MCHK_CODE_EN1999: return " (EN 1999)";
    case MCHK_CODE_DIN: return " (DIN 18800)";
    default: return nullptr;
  }
}

void Write_Standard(FILE* o, int code) {
  const char* t = Standard_Text(code);
  if (t) std::fputs(t, o);
  else std::fprintf(o, " (%s)", "?????");
}

int Build_Model(const PointSection& ps, int spatial) {
  const int axis = Get_Linienmodell_Axis_Type_For(ps.section->kind, spatial);
  return Get_Profil_Linienmodell(ps.section, ps.name, ps.values, axis, nullptr, nullptr);
}

void Fire_Line(FILE* o, const char* lead, const CalcSectionValues* v, double f) {
  const double k = v ? v->k_y_theta : 1.0;
  std::fprintf(o,
               "%s %sBrandfall:  T\xCE\\fi\xCEr = %.2f \xF8" "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr * "
               "k\xCE\\y,fi\xCEr = %.0f * %.4f MN/m\xCE/2\xCEr = %.2f MN/m\xCE/2\xCEr\n",
               lead, kPre, v ? v->T_fi : 0.0, f, k, k * f);
}

const char* const kKindNames[15] = {
    "?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt",
    "L-Querschnitt", "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten", "Pi-Querschnitt",
    "einfachsymm. Kasten", "Flacheisen", "Rundstahl", "allg. I-Querschnitt",
    "gedrehter I-Querschnitt"};

int Type_Number(int kind, int spatial) {
  if (spatial) {
    if (kind == 11) return 12;
    if (kind == 12) return 13;
    if (kind == 13) return 11;
    return kind;
  }
  switch (kind) {
    case 4: return 2;
    case 7: return 8;
    case 8: return 6;
    case 9: return 4;
    case 10: return 5;
    case 11: return 9;
    case 12: return 10;
    case 13: return 3;
    case 14: return 7;
    default: return kind;
  }
}

void Write_Geometry(FILE* o, int kind, const float* d) {
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
      std::fprintf(o, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
      break;
    case 7:
      std::fprintf(o, "r\xCE\\a\xCEr = %.1f cm,  r\xCE\\i\xCEr = %.1f cm", d[0] / 2, d[0] / 2 - d[2]);
      break;
    case 8:
      std::fprintf(o, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b\xCE\\\x81\xCEr = %.1f cm,  t = %.1f cm",
                   d[7], d[6] / 2, d[4], d[2], d[5]);
      break;
    case 9:
      std::fprintf(o,
                   "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  "
                   "t\xCE\\o\xCEr = %.1f cm\n %s    b\xCE\\u\xCEr = %.1f cm,  b\xCE\\u\x81\xCEr = %.1f cm,  "
                   "t\xCE\\u\xCEr = %.1f cm",
                   d[7], d[6] / 2, d[4], d[2], d[5], kPre, d[0], d[3], d[1]);
      break;
    case 10:
      std::fprintf(o,
                   "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  "
                   "t\xCE\\o\xCEr = %.1f cm\n %s    t\xCE\\u\x81\xCEr = %.1f cm,  t\xCE\\u\xCEr = %.1f cm",
                   d[7], d[6] / 2, d[4], d[2], d[5], kPre, d[3], d[1]);
      break;
    case 11: std::fprintf(o, "h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
    case 12: std::fprintf(o, "d = %.1f cm", d[0]); break;
    case 13:
      std::fprintf(o,
                   "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  t\xCE\\o\xCEr = %.1f cm,  "
                   "b\xCE\\u\xCEr = %.2f cm,  t\xCE\\u\xCEr = %.1f cm",
                   d[0], d[3], d[4], d[1], d[5], d[2]);
      break;
    default: std::fputs("?????", o); break;
  }
}

void Write_Section_Values(FILE* o, int spatial) {
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  std::fprintf(o, " %sQuerschnittswerte:  ", kPre);
  if (!spatial) {
    std::fprintf(o, "A = %.1f cm\xCE/2\xCEr,  I\xCE\\m\xCEr = %.1f cm\xCE/4\xCEr\n", v.A, v.I_mm);
    return;
  }
  std::fprintf(o,
               "A = %.1f cm\xCE/2\xCEr,  I\xCE\\m\xCEr = %.1f cm\xCE/4\xCEr,  I\xCE\\n\xCEr = %.1f "
               "cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = %.1f cm\xCE/4\xCEr\n",
               v.A, v.I_mm, v.I_nn, v.I_mn);
  if (std::fabs(v.alpha) > 0.001)
    std::fprintf(o,
                 " %sQuerschnittswerte (Hauptachsen):  I\xCE\\%s\xCEr = %.1f cm\xCE/4\xCEr,  "
                 "I\xCE\\%s\xCEr = %.1f cm\xCE/4\xCEr,  %s = %.2f \xF8\n",
                 kPre, MC_AXIS_1, v.I_eta, MC_AXIS_2, v.I_zeta, MC_ALPHA, v.alpha * kDeg);
  std::fprintf(o,
               " %sQuerschnittswerte (Torsion):  I\xCE\\T\xCEr = %.2f cm\xCE/4\xCEr,  I\xCE\\w\xCEr "
               "= %.2f cm\xCE/6\xCEr\n",
               kPre, v.I_T, v.C_M);
}

void Interaction_Text(FILE* o, const CalcSection* s, const CalcSectionValues* v) {
  const float* e = v ? v->interaction : nullptr;
  static const float kZero[6] = {0, 0, 0, 0, 0, 0};
  if (!e) e = kZero;
  std::fprintf(o, " %sInteraktionsbedingung %d:", kPre, s->shape_type);
  switch (s->shape_type) {
    case 1:
      std::fprintf(o, "  Biegung um y-Achse - doppeltsymmetrische I-Profile\n %sInteraktionswerte:  ", kPre);
      std::fprintf(o, "A = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm,  s = %.1f cm,  W\xCE\\pl\xCEr = %.1f cm\xCE/3\xCEr",
                   e[0] * 1e4, e[1] * 100, e[2] * 100, e[3] * 1e6);
      break;
    case 2:
      std::fprintf(o, "  Biegung um y-Achse - einfachsymmetrisch\n %sInteraktionswerte:  ", kPre);
      std::fprintf(o, "A\xCE\\1\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\2\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\3\xCEr = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm",
                   e[0] * 1e4, e[1] * 1e4, e[2] * 1e4, e[3] * 100);
      break;
    case 3:
      std::fprintf(o, "  Biegung um y-Achse - doppeltsymmetrisch\n %sInteraktionswerte:  ", kPre);
      std::fprintf(o, "A = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm",
                   e[0] * 1e4, e[1] * 1e4, e[2] * 100);
      break;
    case 4:
      std::fprintf(o, "  Biegung um z-Achse - doppeltsymmetrisch\n %sInteraktionswerte:  ", kPre);
      std::fprintf(o, "A\xCE\\G\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  b = %.1f cm",
                   e[0] * 1e4, e[1] * 1e4, e[2] * 100);
      break;
    case 5:
      std::fprintf(o, "  Biegung um y- und z-Achse - Kreisring\n %sInteraktionswerte:  ", kPre);
      std::fprintf(o, "d\xCE\\M\xCEr = %.1f cm,  t = %.1f cm", e[0] * 100, e[1] * 100);
      break;
    default:
      break;
  }
  std::fprintf(o, ",  %s\xCE\\S\xCEr = %.1f MN/m\xCE/2\xCEr\n", MC_BETA, e[4] * 0.001);
}

// The elastic check line: standard, gamma_M and what the utilisation is made of.
void Elastic_Line(FILE* o, int code, double gamma_M, int s) {
  if (code == MCHK_CODE_EN1993)
    std::fprintf(o, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f", kPre,
                 MC_GAMMA, gamma_M);
  else if (code == MCHK_CODE_EN1999)
    std::fprintf(o, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f,  C = %.2f",
                 kPre, MC_GAMMA, gamma_M, Get_EN1999_C());
  else
    std::fprintf(o, " %sElastischer Nachweis (El. 747):  %s\xCE\\M\xCEr = %.2f", kPre, MC_GAMMA,
                 gamma_M);
  if (s & 0x31C) {
    std::fputs(",  Ausnutzung aus ", o);
    const char* sep = "";
    if (s & MSEL_SIGMA) { std::fprintf(o, "%s%s", sep, MC_SIGMA); sep = ", "; }
    if (s & MSEL_TAU) { std::fprintf(o, "%s%s", sep, MC_TAU); sep = ", "; }
    if (s & MSEL_SIGMA_V) std::fprintf(o, "%s%s\xCE\\v\xCEr", sep, MC_SIGMA);
  }
  if (s & 0xE0) {
    std::fprintf(o, "\n %s\x99rtlich begrenzte Plastizierung nach ", kPre);
    const char* sep = "";
    if (s & MSEL_EL747) { std::fprintf(o, "%sEl. 747", sep); sep = ", "; }
    if (s & MSEL_EL749) { std::fprintf(o, "%sEl. 749", sep); sep = ", "; }
    if (s & MSEL_EL750) std::fprintf(o, "%sEl. 750", sep);
  }
  std::fputs("\n", o);
}

// Factors of the bending moments of El. 755 (0.8 v for v > 1.25).
void Limitation_Text(FILE* o, int code, int s, double v1, double v2) {
  if (s & MSEL_NO_LIMIT) {
    if (code == MCHK_CODE_DIN)
      std::fprintf(o, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", kPre);
    else
      std::fprintf(o, " %s Keine Begrenzung der Grenzbiegemomente.\n", kPre);
    return;
  }
  std::fprintf(o, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", kPre);
  auto fac = [](double v) { return v > 1.25 ? 0.8 * v : 1.0; };
  std::fprintf(o, "  %s\xCE\\M%s\xCEr = %.3f,  %s\xCE\\M%s\xCEr = %.3f\n", MC_GAMMA, MC_AXIS_1, fac(v1),
               MC_GAMMA, MC_AXIS_2, fac(v2));
}

void Gamma_Line(FILE* o, double gamma_M, double fyd, double tau_Rd) {
  std::fprintf(o,
               ":\n %s %s\xCE\\M\xCEr = %.2f,  f\xCE\\y,d\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\R,d\xCEr "
               "= %.2f MN/m\xCE/2\xCEr\n",
               kPre, MC_GAMMA, gamma_M, fyd, MC_TAU, tau_Rd);
}

const TSV_PartialSections* Partial_Sections(const CalcSectionValues* v) {
  return v ? reinterpret_cast<const TSV_PartialSections*>(v->method) : nullptr;
}

// The partial-section plates of the partial-internal-forces method.
void Partial_Section_Text(FILE* o, const CalcSectionValues* v, int spatial) {
  const TSV_PartialSections* p = Partial_Sections(v);
  if (!p) return;
  const int kind = v->kind_word & 0xF;
  if (kind == TSV_T || kind == TSV_I) {
    std::fprintf(o,
                 " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel "
                 "%s = %.2f \xF8:\n",
                 kPre, kind, MC_ALPHA, DWQB_Get_Section()->values.alpha * kDeg);
    if (p->b_o > 0 && p->t_o > 0)
      std::fprintf(o,
                   " %s b\xCE\\o\xCEr = %.2f cm,  t\xCE\\o\xCEr = %.2f cm,  y\xCE\\o\xCEr = %.2f cm,  "
                   "z\xCE\\o\xCEr = %.2f cm\n",
                   kPre, p->b_o, p->t_o, p->y_o - p->y_R, p->z_o - p->z_R);
    if (p->h_s > 0 && p->t_s > 0)
      std::fprintf(o, " %s h\xCE\\s\xCEr = %.2f cm,  t\xCE\\s\xCEr = %.2f cm\n", kPre, p->h_s, p->t_s);
    if (p->b_u > 0 && p->t_u > 0)
      std::fprintf(o,
                   " %s b\xCE\\u\xCEr = %.2f cm,  t\xCE\\u\xCEr = %.2f cm,  y\xCE\\u\xCEr = %.2f cm,  "
                   "z\xCE\\u\xCEr = %.2f cm\n",
                   kPre, p->b_u, p->t_u, p->y_u - p->y_R, p->z_u - p->z_R);
  } else if (kind == TSV_ROUND) {
    if (1e-5 * p->h_s > p->h_s - 2 * p->t_s)
      std::fprintf(o, " %sRundstahl-Querschnitt:  d = %.2f cm\n", kPre, p->h_s);
    else
      std::fprintf(o, " %sKreisring-Querschnitt:  d\xCE\\a\xCEr = %.2f cm,  d\xCE\\i\xCEr = %.2f cm\n",
                   kPre, p->h_s, p->h_s - 2 * p->t_s);
  } else if (kind == TSV_RECT) {
    std::fprintf(o, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", kPre, p->h_s, p->t_s);
  } else if (kind == TSV_TUBE) {
    std::fprintf(o, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", kPre, p->h_s, p->t_s);
  }
  if (spatial)
    std::fprintf(o, " %sPlastische Formbeiwerte:  %s\xCE\\pl,%s\xCEr = %.3f,  %s\xCE\\pl,%s\xCEr = %.3f\n",
                 kPre, MC_ALPHA, MC_AXIS_1, p->alpha_pl_y, MC_ALPHA, MC_AXIS_2, p->alpha_pl_z);
  else
    std::fprintf(o, " %sPlastischer Formbeiwert:  %s\xCE\\pl\xCEr = %.3f\n", kPre, MC_ALPHA, p->alpha_pl_y);
}

// Plastic capacities of the partial sections (kN, m).
void Partial_Capacity_Text(FILE* o, const CalcSectionValues* v, double fyd, double tau_Rd) {
  const TSV_PartialSections* p = Partial_Sections(v);
  if (!p) return;
  const int kind = v->kind_word & 0xF;
  const double fp = 1000.0 * fyd, tp = 1000.0 * tau_Rd;  // kN/m2
  if (kind == TSV_TUBE || kind == TSV_ROUND) {
    const double ra = 0.01 * p->h_s / 2, ri = ra - 0.01 * p->t_s;
    const double a2 = ra * ra - ri * ri, a3 = ra * ra * ra - ri * ri * ri;
    std::fprintf(o,
                 " %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                 "M\xCE\\pl\xCEr = %.2f kNm\n",
                 kPre, 2 * tp * a2, tp * a3 * 2.0943951023931953, fp * 3.14159265358979323846 * a2,
                 fp * a3 * 4.0 / 3.0);
  } else if (kind == TSV_T || kind == TSV_I) {
    struct Plate { double b, t; };
    const Plate pl[3] = {{p->b_o, p->t_o}, {p->h_s, p->t_s}, {p->b_u, p->t_u}};
    double Ip = 0;
    for (const Plate& q : pl)
      if (q.b > 0 && q.t > 0) Ip += q.b * q.t * q.t * q.t;
    std::fprintf(o, " %s plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n", kPre);
    for (int i = 0; i < 3; ++i) {
      const Plate& q = pl[i];
      if (!(q.b > 0 && q.t > 0)) continue;
      const double b = 0.01 * q.b, t = 0.01 * q.t;
      const double V = b * t * tp, Mxp = tp * t * t * (2 * b - t) / 4, N = b * t * fp;
      const double M = fp * t * b * b / 4, It = Ip > 0 ? q.b * q.t * q.t * q.t / Ip : 0.0;
      if (i == 0)
        std::fprintf(o,
                     " %s  V\xCE\\pl,o\xCEr = %.1f,  M\xCE\\pl,xp,o\xCEr = %.2f,  N\xCE\\pl,o\xCEr = %.1f,  "
                     "M\xCE\\pl,o\xCEr = %.2f,  I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = %.2f,  %s\xCE\\o\xCEr = %.2f\n",
                     kPre, V, Mxp, N, M, It, "\xBD", 2 * (p->y_o - p->y_R) / q.b);
      else if (i == 1)
        std::fprintf(o,
                     " %s  V\xCE\\pl,s\xCEr = %.1f,  M\xCE\\pl,xp,s\xCEr = %.2f,  N\xCE\\pl,s\xCEr = %.1f,  "
                     "M\xCE\\pl,s\xCEr = %.2f,  I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = %.2f\n",
                     kPre, V, Mxp, N, M, It);
      else
        std::fprintf(o,
                     " %s  V\xCE\\pl,u\xCEr = %.1f,  M\xCE\\pl,xp,u\xCEr = %.2f,  N\xCE\\pl,u\xCEr = %.1f,  "
                     "M\xCE\\pl,u\xCEr = %.2f,  I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = %.2f,  %s\xCE\\u\xCEr = %.2f\n",
                     kPre, V, Mxp, N, M, It, "\xBD", 2 * (p->y_u - p->y_R) / q.b);
    }
  } else if (kind == TSV_RECT) {
    const double h = 0.01 * p->h_s, b = 0.01 * p->t_s;
    const double N = h * b * fp;
    std::fprintf(o,
                 " %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                 "M\xCE\\y,pl\xCEr = %.2f kNm,  M\xCE\\z,pl\xCEr = %.2f kNm\n",
                 kPre, h * b * tp, tp * b * b * (2 * h - b) / 4, N, N * h / 4, N * b / 4);
  }
}

}  // namespace

int Print_Section_Geometry_Text(const MemberCheckPair* pair, int, const CalcSection* section,
                                CalcSectionValues* values, const char* name, int spatial) {
  FILE* o = Get_NWDP_File();
  if (!section) return 1;
  PointSection ps;
  ps.section = const_cast<CalcSection*>(section);
  ps.values = values;
  ps.name = name;
  const int res = Build_Model(ps, spatial);
  if (res > 0) return res;
  if (!o) return 0;
  std::fprintf(o, " %s", kPre);
  if (section->kind < 0) {
    const float* d = values ? values->dim : nullptr;
    std::fprintf(o,
                 "Allgemeiner Querschnitt:  A = %.1f cm\xCE/2\xCEr,  W\xCE\\o\xCEr = %.1f cm\xCE/3\xCEr,  "
                 "W\xCE\\u\xCEr = %.1f cm\xCE/3\xCEr\n",
                 d ? d[0] * 1e4 : 0.0, d ? std::fabs(d[2] * 1e6) : 0.0, d ? std::fabs(d[3] * 1e6) : 0.0);
    return 0;
  }
  (void)pair;
  if (section->kind == CALC_SECTION_IMPORTED) {
    std::fprintf(o, "Benutzerdefinierter Querschnitt aus 9T-MOLT: %s\n", DWQB_Get_Section()->name);
  } else if (Is_Member_Rolled_Profile(section)) {
    char prof[37] = "";
    if (name && std::strlen(name) > 4) std::snprintf(prof, sizeof prof, "%s", name + 4);
    const bool turned = name && name[0] == '-';
    std::fprintf(o, "Profil %s", prof);
    if (!spatial) std::fprintf(o, ", Biegung um die %s-Achse", turned ? "z" : "y");
    else if (turned) std::fputs(" (90\xF8 gedreht)", o);
    std::fputs("\n", o);
    if (section->kind == CALC_SECTION_ROLLED) return 0;
  }
  if (!Is_Member_Rolled_Profile(section) && section->kind != CALC_SECTION_IMPORTED) {
    const int kind = section->kind;
    const char* kname = (kind >= 0 && kind < 15) ? kKindNames[kind] : "?????";
    if (spatial) std::fprintf(o, "Querschnitts-Typ S%d", Type_Number(kind, 1));
    else std::fprintf(o, "Querschnitts-Typ %d", Type_Number(kind, 0));
    std::fprintf(o, ":  %s\n %sQuerschnittsgeometrie:  ", kname, kPre);
    static const float kZero[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    Write_Geometry(o, kind >= 15 ? -1 : kind, values ? values->dim : kZero);
    std::fputs("\n", o);
  }
  Write_Section_Values(o, spatial);
  return 0;
}

void Print_Section_Material_Text(const MemberCheckPair* pair, int point, int spatial) {
  FILE* o = Get_NWDP_File();
  PointSection ps;
  if (!o || !Point_Section(point, ps)) return;
  const int code = pair ? (pair->flags & 0xFFFF) : MCHK_CODE_EN1993;
  const int s = Get_Member_Check_Selection(pair, ps.section, ps.name, ps.values, spatial);
  const int material = (code == MCHK_CODE_EN1993 || !pair) ? Make_Member_Material_Code(1, ps.section->grade)
                                                           : (ps.section->grade & 0xFFFF);
  const double t = Build_Model(ps, spatial) <= 0 ? DWQB_Get_Section()->values.t_max * 10.0 : 0.0;
  double f;
  const char* gname;
  if (!pair) {
    f = 235.0;
    gname = "?????";
  } else if (code == MCHK_CODE_EN1999) {
    f = Get_AluGuete_fo(material);
    gname = Get_AluGuete_Name(material);
  } else {
    f = Get_Stahlguete_fy(material, t);
    gname = Get_Stahlguete_Name(material);
  }
  std::fprintf(o, " %sMaterial", kPre);
  Write_Standard(o, code);
  std::fprintf(o, ":  %s %s,  t\xCE\\max\xCEr = %.0f mm", code == MCHK_CODE_EN1999 ? "Aluminium" : "Stahl",
               gname, t);
  if (s & MSEL_FIRE) Fire_Line(o, "\n", ps.values, f);
  else std::fprintf(o, ",  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", f);
  Print_Section_Geometry_Text(pair, point, ps.section, ps.values, ps.name, spatial);
  if (s & MSEL_INTERACTION) Interaction_Text(o, ps.section, ps.values);
  else if (s & MSEL_TSV) Partial_Section_Text(o, ps.values, spatial);
}

void Print_Member_Check_Detail(int point, const Nachweisdaten* data, const Nachweis*, int, int,
                               int spatial) {
  FILE* o = Get_NWDP_File();
  PointSection ps;
  if (!o || !data || !Point_Section(point, ps)) return;
  MemberCheckPair pair = Get_Member_Check_Flags(data);
  const int code = pair.flags & 0xFFFF;
  double gamma_M = data->n_real > 0 && data->reals ? data->reals[0] : 0.0;
  if (data->typ == 214 && data->n_real > 2 && data->reals[2] > 0.0) gamma_M = data->reals[2];
  const MemberCheckSymbols* sym = Get_Member_Check_Symbols(code);
  const int s = Get_Member_Check_Selection(&pair, ps.section, ps.name, ps.values, spatial);
  const CalcSectionValues* v = ps.values;

  double k = 1.0, f = 0.0;
  const int material = Make_Member_Material_Code(code, ps.section->grade);
  const bool built = Build_Model(ps, spatial) <= 0;
  const double t = built ? DWQB_Get_Section()->values.t_max * 10.0 : 0.0;
  f = code == MCHK_CODE_EN1999 ? Get_AluGuete_fo(material) : Get_Stahlguete_fy(material, t);
  if (s & MSEL_FIRE) {
    Fire_Line(o, "", v, f);
    k = v ? v->k_y_theta : 1.0;
  }

  if (!(pair.flags & MCHK_OPT2)) {
    const double fyd = gamma_M != 0.0 ? k * f / gamma_M : 0.0;
    const double tau_Rd = fyd * 0.5773502691896258;
    const float* m = v ? v->method : nullptr;
    const int kw = v ? v->kind_word : 0;
    if (s & MSEL_INTERACTION) {
      if (code == MCHK_CODE_EN1993 || code == MCHK_CODE_EN1999)
        std::fprintf(o, " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", kPre,
                     ps.section->shape_type);
      else
        std::fprintf(o, " %sPlastischer Nachweis (El. 757):  Interaktion %d", kPre, ps.section->shape_type);
      const double e5 = v ? v->interaction[4] : 0.0;
      std::fprintf(o, ",  %s\xCE\\M\xCEr = %.2f,  %s\xCE\\S,d\xCEr = %.1f MN/m\xCE/2\xCEr\n", MC_GAMMA,
                   gamma_M, MC_BETA, gamma_M != 0.0 ? e5 / gamma_M * 0.001 : 0.0);
    } else if (s & MSEL_PLO) {
      std::fprintf(o, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", kPre);
      if (kw & 2) std::fputs(", ohne Iteration der Schubausnutzung", o);
      else std::fprintf(o, ", Iteration der Schubausnutzung (tol = %.3g)", m ? m[2] : 0.0);
      Gamma_Line(o, gamma_M, fyd, tau_Rd);
      Limitation_Text(o, code, s, m ? m[0] : 0.0, m ? m[1] : 0.0);
    } else if (s & MSEL_TSV_EX) {
      std::fprintf(o, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgr\x94\xE1" "enverfahren", kPre);
      Gamma_Line(o, gamma_M, fyd, tau_Rd);
      Limitation_Text(o, code, s, m ? m[0] : 0.0, m ? m[1] : 0.0);
      TSV_Ex_Print_Lines(o, 0, kPre);
    } else if (s & MSEL_TSV) {
      std::fprintf(o, " %sPlastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren", kPre);
      const int tag = (kw >> 4) & 0xFFFFF;
      if (tag == 0) std::fputs(" ohne Umlagerung", o);
      else if (tag == 1) std::fputs(" mit Umlagerung", o);
      Gamma_Line(o, gamma_M, fyd, tau_Rd);
      const TSV_PartialSections* p = Partial_Sections(v);
      Limitation_Text(o, code, s, p ? p->alpha_pl_y : 0.0, p ? p->alpha_pl_z : 0.0);
      Partial_Capacity_Text(o, v, fyd, tau_Rd);
    } else {
      Elastic_Line(o, code, gamma_M, s);
    }
    std::fprintf(o, " %s%sGrenzwerte grenz (%s)\n", kPre, (s & MSEL_CT) ? "" : "keine ", sym->ct);
  }

  if (!(pair.flags & MCHK_OPT3) && v) {
    if (s & MSEL_BUCKLING_1) {
      if (spatial) std::fprintf(o, " %sKnicken um die %s-Achse", kPre, MC_AXIS_1);
      else std::fprintf(o, " %sKnicken in der Ebene", kPre);
      std::fprintf(o, ":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm\n", MC_BETA, v->beta_1,
                   100.0 * v->L_1, 100.0 * v->beta_1 * v->L_1);
    }
    if (s & MSEL_BUCKLING_2) {
      if (spatial) std::fprintf(o, " %sKnicken um die %s-Achse", kPre, MC_AXIS_2);
      else std::fprintf(o, " %sKnicken aus der Ebene heraus", kPre);
      std::fprintf(o, ":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm\n", MC_BETA, v->beta_2,
                   100.0 * v->L_2, 100.0 * v->beta_2 * v->L_2);
    }
  }
}

void Print_Material_Diameter_Text(const MemberCheckPair* pair, int point) {
  FILE* o = Get_NWDP_File();
  PointSection ps;
  if (!o || !Point_Section(point, ps)) return;
  std::fprintf(o, " %sMaterial", kPre);
  if (!pair) {
    std::fprintf(o, " (EN 1993):  %s %s,  d = %.1f mm,  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", "Stahl",
                 "?????", ps.values ? ps.values->interaction[0] * 10.0 : 0.0, 235.0);
    return;
  }
  const int code = pair->flags & 0xFFFF;
  const int material = Make_Member_Material_Code(code, ps.section->grade2);
  const double d = ps.values ? ps.values->interaction[0] * 10.0 : 0.0;
  Write_Standard(o, code);
  const double f = code == MCHK_CODE_EN1999 ? Get_AluGuete_fo(material) : Get_Stahlguete_fy(material, d);
  std::fprintf(o, ":  %s %s,  d = %.1f mm,  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n",
               code == MCHK_CODE_EN1999 ? "Aluminium" : "Stahl",
               code == MCHK_CODE_EN1999 ? Get_AluGuete_Name(material) : Get_Stahlguete_Name(material), d, f);
}

void Print_Elastic_Check_Text(int point, const Nachweisdaten* data) {
  FILE* o = Get_NWDP_File();
  PointSection ps;
  if (!o || !data || !Point_Section(point, ps)) return;
  const int code = Get_Member_Check_Word(data) & 0xFFFF;
  const double gamma_M = data->n_real > 0 && data->reals ? data->reals[0] : 0.0;
  const int w = ps.section->options;
  // The option word carries the elastic check selection of each standard.
  const int s = code == MCHK_CODE_EN1993 ? (w >> 16) & 0xFFFF : w & 0xFFFF;
  Elastic_Line(o, code == MCHK_CODE_EN1993 ? MCHK_CODE_EN1993 : MCHK_CODE_DIN, gamma_M, s);
}
