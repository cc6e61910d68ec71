// ctclass.cpp - the classification of the member check: one class of every
// plate part of the line model, with the parts and eps of the section and
// material kept while they stay the same.  The limits of the class are the
// expressions of ctlimits.cpp, in the same order of operations.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/stabnw/ctlimits.h"
#include "kalkextr/stabnw/ctlimits_tables.h"
#include "kwxlib/cpu_features.h"

namespace {

// A plate part as the classification reads it, without its stresses.
struct Part {
  int type;             // 0, 1 (outstand), 2, -1 (internal, tube)
  bool outstand;
  bool cut;             // the end stresses are interpolated
  int start, end;       // stress points, -1 outside the table (stress 0)
  double ct;            // max(c/t, 1)
  double g, h, one_g, one_h;
};

// The material part of the input: code, options, f, E, f_d and factor.
constexpr size_t kMaterialBytes = offsetof(CTClassInput, model);
static_assert(kMaterialBytes == 2 * sizeof(int) + 4 * sizeof(double));

struct Kept {
  bool valid = false;
  // Key: the bytes of the material and of the plate table.
  unsigned char material[kMaterialBytes];
  int n_lines = 0;
  LinienmodellPlatte plate[LINIENMODELL_MAX_LINES];
  // What follows from it.
  int code = 0, options = 0;
  double f_d = 0;
  double eps = 0, f_low = 0;
  bool eps_prime = false;  // eps' applies below the design strength
  int n_parts = 0;
  Part part[LINIENMODELL_MAX_LINES];
};

int Lines_Of(const Linienmodell* lm) {
  const int n = lm->n_lines < LINIENMODELL_MAX_LINES ? lm->n_lines : LINIENMODELL_MAX_LINES;
  return n > 0 ? n : 0;
}

// The same bytes, so the same parts (a table that differs only in unused
// bytes builds them once more).
bool Matches(const Kept& k, const CTClassInput& in, const Linienmodell* lm) {
  const int n = Lines_Of(lm);
  return k.valid && n == k.n_lines && std::memcmp(k.material, &in, kMaterialBytes) == 0 &&
         std::memcmp(k.plate, lm->plate, n * sizeof(LinienmodellPlatte)) == 0;
}

int Point_Of(int i) { return (i >= 0 && i < LINIENMODELL_POINTS) ? i : -1; }

void Keep(Kept& k, const CTClassInput& in, const Linienmodell* lm) {
  k.valid = true;
  std::memcpy(k.material, &in, kMaterialBytes);
  k.n_lines = Lines_Of(lm);
  std::memcpy(k.plate, lm->plate, k.n_lines * sizeof(LinienmodellPlatte));
  k.code = in.code;
  k.options = in.options;
  k.f_d = in.f_d;
  k.eps = ct_tables::Material_Eps(in.code, in.options, in.factor, in.f, in.E);
  k.f_low = in.f * 1e-5;
  const int code = in.code & 0xFFFF;
  k.eps_prime = code == 0 || (code == 1 && (in.options & CT_OPT_EPS_PRIME));
  k.n_parts = 0;
  for (int j = 0; j < k.n_lines; ++j) {
    const LinienmodellPlatte& p = k.plate[j];
    if (p.code != 0 && p.code != 1 && p.code != 2 && p.code != -1) continue;
    Part& q = k.part[k.n_parts++];
    q.type = p.code;
    q.outstand = p.code == 0 || p.code == 1;
    q.start = Point_Of(p.start_point);
    q.end = Point_Of(p.end_point);
    double ct = p.c_t > 1.0 ? p.c_t : 1.0;
    if (ct < 0) ct = 0;
    q.ct = ct;
    q.g = p.cut_a;
    q.h = p.cut_e;
    q.cut = q.g != 0.0 || q.h != 0.0;
    q.one_g = 1.0 - q.g;
    q.one_h = 1.0 - q.h;
  }
}

// The limit of class C of one part with its end stresses (tension
// positive, N/mm2); 0 where the part carries no compression.  eps_of gets
// eps (classes 1, 2) or eps' (class 3).
template <int C>
[[gnu::always_inline]] inline double Limit(const Kept& K, int type, double s1, double s2, double* eps_of) {
  const int code = K.code & 0xFFFF;
  double sa = -s1, sb = -s2;
  if (sb > sa) {
    std::swap(sa, sb);
    if (type == 0) type = 1;
    else if (type == 1) type = 0;
  }
  if (sa <= K.f_low) return 0.0;
  const double eps = K.eps;
  double ep = eps;
  if constexpr (C == 2) {
    if (K.f_d > 0 && sa < K.f_d && K.eps_prime) ep = eps * std::sqrt(K.f_d / sa);
    *eps_of = ep;
  } else {
    *eps_of = eps;
  }
  double psi = sb / sa;
  if (psi < -1.0) psi = -1.0;
  const double alpha = (psi < 0 && !(K.options & CT_OPT_ALPHA_ONE)) ? 1.0 / (1.0 - psi) : 1.0;
  auto k_of = [&]() {
    switch (type) {
      case 0: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
      case 1: return psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
      case 2: return psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
      default: return 1.0;
    }
  };
  if (code == 0) {
    switch (type) {
      case 0: case 1:
        if constexpr (C == 0) return 9 * eps;
        else if constexpr (C == 1) return 11 * eps;
        else return 19.6876 * ep * std::sqrt(k_of());
      case 2:
        if (psi > 0) {
          if constexpr (C == 0) return 32 * eps;
          else if constexpr (C == 1) return 37 * eps;
          else return (1 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * ep * std::sqrt(k_of());
        }
        if constexpr (C == 0) return 32 * eps / alpha;
        else if constexpr (C == 1) return 37 * eps / alpha;
        else return 27.1367 * ep * std::sqrt(k_of());
      case -1:
        if constexpr (C == 0) return 50 * eps * eps;
        else if constexpr (C == 1) return 70 * eps * eps;
        else return (90 - 10 * (psi + 1)) * ep * ep;
      default: return 0.0;
    }
  }
  if (code == 1) {
    switch (type) {
      case 0:
        if constexpr (C == 0) return 9 * eps / alpha;
        else if constexpr (C == 1) return 10 * eps / alpha;
        else return 21 * ep * std::sqrt(k_of());
      case 1:
        if constexpr (C == 0) return 9 * eps / (alpha * std::sqrt(alpha));
        else if constexpr (C == 1) return 10 * eps / (alpha * std::sqrt(alpha));
        else return 21 * ep * std::sqrt(k_of());
      case 2:
        if constexpr (C == 2) return 42 * ep / (0.67 + 0.33 * psi);
        if (psi > 0 || alpha > 0.5) return (C == 0 ? 396 : 456) * eps / (13 * alpha - 1);
        return (C == 0 ? 72 : 83) * eps;
      case -1:
        if constexpr (C == 0) return 50 * eps * eps;
        else if constexpr (C == 1) return 70 * eps * eps;
        else return 90 * ep * ep;
      default: return 0.0;
    }
  }
  if (code == 2) {
    const ct_tables::Beta& row = ct_tables::Alu_Row(K.options);
    if (type == 0 || type == 1) {
      const double eta = type == 0 ? 1.0 : 0.7 + 0.3 * psi;
      return row.outstand[C] * eps / eta;
    }
    if (type == 2) {
      const double eta = 0.7 + 0.3 * psi;
      return row.internal[C] * eps / eta;
    }
    if (type == -1) {
      const double b = row.internal[C] * (C < 2 ? eps : ep);
      return b * b / 9;
    }
  }
  return 0.0;
}

template <int C>
[[gnu::always_inline]] inline void Classify(const Kept& K, const double* sigma, CTClassOne* out) {
  double internal = 0, outstand = 0, overall = 0, eps_of = 0;
  for (int j = 0; j < K.n_parts; ++j) {
    const Part& p = K.part[j];
    const double sa = p.start >= 0 ? 10.0 * sigma[p.start] : 0.0;
    const double sb = p.end >= 0 ? 10.0 * sigma[p.end] : 0.0;
    double s1 = sa, s2 = sb;
    if (p.cut) {
      s1 = sa * p.one_g + sb * p.g;
      s2 = sb * p.one_h + sa * p.h;
    }
    double e = 0;
    const double L = Limit<C>(K, p.type, s1, s2, &e);
    if (L <= 0) continue;
    const double u = p.ct / L;
    double& group = p.outstand ? outstand : internal;
    if (u > group) {
      group = u;
      if (u > overall) {
        overall = u;
        eps_of = e;
      }
    }
  }
  out->internal = internal;
  out->outstand = outstand;
  out->eps = eps_of;
}

void Classify_SSE2(int c, const Kept& K, const double* sigma, CTClassOne* out) {
  if (c == 0) Classify<0>(K, sigma, out);
  else if (c == 1) Classify<1>(K, sigma, out);
  else Classify<2>(K, sigma, out);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define CT_AVX2 1
// The same operations in the three-operand encoding of AVX, which spares
// register copies (no fused multiply-add: the same results).
__attribute__((target("avx2"))) void Classify_AVX2(int c, const Kept& K, const double* sigma,
                                                   CTClassOne* out) {
  if (c == 0) Classify<0>(K, sigma, out);
  else if (c == 1) Classify<1>(K, sigma, out);
  else Classify<2>(K, sigma, out);
}

bool Has_AVX2() { return Processor_Has_Avx2(); }
#else
#define CT_AVX2 0
bool Has_AVX2() { return false; }
#endif

bool g_wide = true;

}  // namespace

int CT_Set_Wide(int on) {
  const int old = g_wide && Has_AVX2() ? 1 : 0;
  g_wide = on != 0;
  return old;
}

int Calc_Linienmodell_Class(const CTClassInput* in, int c, CTClassOne* out) {
  if (out) *out = CTClassOne{0, 0, 0};
  if (!in || !out || c < 0 || c > 2) return 0;
  thread_local Kept kept;
  const Linienmodell* lm = in->model ? in->model : Get_Linienmodell();
  if (!Matches(kept, *in, lm)) Keep(kept, *in, lm);
#if CT_AVX2
  if (g_wide && Has_AVX2()) {
    Classify_AVX2(c, kept, lm->sigma, out);
    return 1;
  }
#endif
  Classify_SSE2(c, kept, lm->sigma, out);
  return 1;
}
