// ctlimits.cpp - c/t limits of one plate part and the classification of a
// line model.
#include "kalkextr/stabnw/ctlimits.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/stabnw/ctlimits_tables.h"
#include "kalkextr/profil/lmstress.h"
#include "kalkextr/model/code_family.h"

namespace {

using ct_tables::Alu_Row;
using ct_tables::Beta;

void Limits_DIN(int type, double eps, double ep, double alpha, double psi, double k,
                double* L, double* alpha_out) {
  switch (type) {
    case 0: case 1:
      // DIN 18800-1 Table 15 and 18 (outstand), class 3 of Table 13.
      L[0] = 9 * eps;
      L[1] = 11 * eps;
      L[2] = 19.6876 * ep * std::sqrt(k);
      *alpha_out = 1.0;
      break;
    case 2:
      if (psi > 0) {
        L[0] = 32 * eps;
        L[1] = 37 * eps;
        L[2] = (1 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * ep * std::sqrt(k);
      } else {
        L[0] = 32 * eps / alpha;
        L[1] = 37 * eps / alpha;
        L[2] = 27.1367 * ep * std::sqrt(k);
      }
      break;
    case -1:
      L[0] = 50 * eps * eps;
      L[1] = 70 * eps * eps;
      L[2] = (90 - 10 * (psi + 1)) * ep * ep;
      break;
    default:
      break;
  }
}

void Limits_EN1993(int type, double eps, double ep, double alpha, double psi, double k,
                   double* L) {
  switch (type) {
    case 0:
      L[0] = 9 * eps / alpha;
      L[1] = 10 * eps / alpha;
      L[2] = 21 * ep * std::sqrt(k);
      break;
    case 1:
      L[0] = 9 * eps / (alpha * std::sqrt(alpha));
      L[1] = 10 * eps / (alpha * std::sqrt(alpha));
      L[2] = 21 * ep * std::sqrt(k);
      break;
    case 2:
      if (psi > 0 || alpha > 0.5) {
        L[0] = 396 * eps / (13 * alpha - 1);
        L[1] = 456 * eps / (13 * alpha - 1);
      } else {
        L[0] = 72 * eps;
        L[1] = 83 * eps;
      }
      L[2] = 42 * ep / (0.67 + 0.33 * psi);
      break;
    case -1:
      L[0] = 50 * eps * eps;
      L[1] = 70 * eps * eps;
      L[2] = 90 * ep * ep;
      break;
    default:
      break;
  }
}

void Limits_EN1999(int type, int options, double eps, double ep, double psi, double* L) {
  const Beta& row = Alu_Row(options);
  if (type == 0 || type == 1) {
    const double eta = type == 0 ? 1.0 : 0.7 + 0.3 * psi;
    L[0] = row.outstand[0] * eps / eta;
    L[1] = row.outstand[1] * eps / eta;
    L[2] = row.outstand[2] * eps / eta;
  } else if (type == 2) {
    const double eta = 0.7 + 0.3 * psi;
    L[0] = row.internal[0] * eps / eta;
    L[1] = row.internal[1] * eps / eta;
    L[2] = row.internal[2] * eps / eta;
  } else if (type == -1) {
    const double b1 = row.internal[0] * eps, b2 = row.internal[1] * eps, b3 = row.internal[2] * ep;
    L[0] = b1 * b1 / 9;
    L[1] = b2 * b2 / 9;
    L[2] = b3 * b3 / 9;
  }
}

}  // namespace

namespace {

// eps of a part's material (the same for every part of a section).
double Material_Eps(const CTPartInput& in) {
  return ct_tables::Material_Eps(in.code, in.options, in.factor, in.f, in.E);
}

void Clear_Part_Result(CTPartResult* out) {
  std::memset(out, 0, sizeof *out);
  out->eps = out->eps_prime = out->alpha = out->psi = 1.0;
}

// The limits of one part with the material's eps; out is cleared.
void Part_Limits(const CTPartInput& in, double material_eps, CTPartResult* out) {
  int type = in.type;
  if (type == CT_PART_NONE) {
    out->k = 1.0;
    return;
  }
  const int code = in.code & 0xFFFF;
  double sa = -in.sigma_1, sb = -in.sigma_2;
  if (sb > sa) {
    std::swap(sa, sb);
    if (type == 0) type = 1;
    else if (type == 1) type = 0;
  }
  if (sa <= in.f * 1e-5) {
    out->alpha = 0.0;
    out->psi = -1000.0;
    out->k = 1.0;
    return;
  }
  const double eps = material_eps;
  double ep = eps;
  if (in.f_d > 0 && sa < in.f_d) {
    if (code == 0 || (code == 1 && (in.options & CT_OPT_EPS_PRIME)))
      ep = eps * std::sqrt(in.f_d / sa);
  }
  double psi = sb / sa;
  if (psi < -1.0) psi = -1.0;
  double alpha = (psi < 0 && !(in.options & CT_OPT_ALPHA_ONE)) ? 1.0 / (1.0 - psi) : 1.0;
  double k;
  switch (type) {
    case 0: k = 0.57 - 0.21 * psi + 0.07 * psi * psi; break;
    case 1: k = psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi; break;
    case 2: k = psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi; break;
    default: k = 1.0; break;
  }
  double L[3] = {0, 0, 0};
  if (code == CODE_DIN18800) Limits_DIN(type, eps, ep, alpha, psi, k, L, &alpha);
  else if (code == CODE_EN1993) Limits_EN1993(type, eps, ep, alpha, psi, k, L);
  else if (code == CODE_EN1999) Limits_EN1999(type, in.options, eps, ep, psi, L);
  out->eps = eps;
  out->eps_prime = ep;
  out->alpha = alpha;
  out->psi = psi;
  out->k = k;
  for (int i = 0; i < 3; ++i) out->limit[i] = L[i];
}

}  // namespace

int Calc_CT_Limits(const CTPartInput* in, CTPartResult* out) {
  if (out) Clear_Part_Result(out);
  if (!in) return 0;
  if (!out) return 1;
  Part_Limits(*in, Material_Eps(*in), out);
  return 1;
}

int Calc_Linienmodell_Classification(const CTClassInput* in, CTClassResult* out) {
  if (out) std::memset(out, 0, sizeof *out);
  if (!in || !out) return 0;
  CTPartInput part{};
  part.code = in->code;
  part.options = in->options;
  part.f = in->f;
  part.E = in->E;
  part.f_d = in->f_d;
  part.factor = in->factor;
  const double eps = Material_Eps(part);
  const Linienmodell* lm = in->model ? in->model : Get_Linienmodell();
  for (int j = 0; j < lm->n_lines; ++j) {
    double ct = 0, s1 = 0, s2 = 0;
    const int type = Get_Linienmodell_Line_Stresses_Of(lm, j, &ct, &s1, &s2);
    if (type == CT_PART_NONE) continue;
    double* group;
    if (type == 0 || type == 1) group = out->outstand;
    else if (type == 2 || type == -1) group = out->internal;
    else continue;
    part.type = type;
    part.sigma_1 = s1;
    part.sigma_2 = s2;
    CTPartResult r;
    Clear_Part_Result(&r);
    Part_Limits(part, eps, &r);
    if (ct < 0) ct = 0;
    for (int i = 0; i < 3; ++i) {
      if (r.limit[i] <= 0) continue;
      const double u = ct / r.limit[i];
      if (u > group[i]) {
        group[i] = u;
        if (u > out->overall[i]) {
          out->overall[i] = u;
          out->eps_of[i] = i < 2 ? r.eps : r.eps_prime;
        }
      }
    }
    if ((in->options & CT_OPT_EPS_PRIME) && r.eps_prime > 0) {
      const double m = group[2];
      if (m * r.eps / r.eps_prime > 1.0 && m * m > out->class3_square) out->class3_square = m * m;
    }
  }
  return 1;
}
