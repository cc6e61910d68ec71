// tsv_ex_fct.cpp - the four yield functions of a wall line, their facet
// linearisation (edgewise subdivision of the unit simplex, every vertex
// pushed onto the surface U = 1, one plane per sub-simplex), the
// determinant kernels of the planes, the cache of linearisations and the
// names of the force components.
#include "kalkextr/tsv/tsv_ex_fct.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kalkextr/kxalloc.h"

namespace {

// U_1 of a strip under N and one bending moment: the load multiplier of
// n^2 + |m| = 1.
double strip_u(double n, double m) {
  double a = std::fabs(m);
  return a / 2.0 + std::sqrt(n * n + a * a / 4.0);
}

double value_1(const double* x, void*) {
  if (!x) return 0.0;
  double u1 = strip_u(x[0], x[1]);
  double u2 = strip_u(x[2], x[3]);
  return std::sqrt(u1 * u1 + u2 * u2);
}

double value_2(const double* x, void*) {
  if (!x) return 0.0;
  double u1 = strip_u(x[0], x[1]);
  return std::sqrt(u1 * u1 + x[2] * x[2]);
}

double value_3(const double* x, void*) {
  if (!x) return 0.0;
  double u1 = strip_u(x[0], std::fabs(x[1]) + std::fabs(x[2]));
  return std::sqrt(u1 * u1 + x[3] * x[3]);
}

double value_4(const double* x, void*) {
  if (!x) return 0.0;
  double u1 = strip_u(x[0], std::fabs(x[1]) + std::fabs(x[2]));
  double t = std::fabs(x[5]);
  double u2 = t / 2.0 + std::sqrt(x[3] * x[3] + x[4] * x[4] + t * t / 4.0);
  return std::sqrt(u1 * u1 + u2 * u2);
}

template <double (*F)(const double*, void*)>
double reciprocal_of(const double* x, void* user) {
  if (!x) return 1e10;
  double u = F(x, user);
  if (u < 1e-10) u = 1e-10;
  return 1.0 / u;
}

constexpr uint32_t B = YF_BOUNDED;
constexpr uint32_t UT_FLAGS = 0x70000008u;

const uint32_t flags_1[] = {B | YF_N, B | YF_MZ, B | YF_VY, B | YF_T};
const uint32_t flags_2[] = {B | YF_N, B | YF_MZ, UT_FLAGS};
const uint32_t flags_3[] = {B | YF_N, B | YF_MY, B | YF_MZ, UT_FLAGS};
const uint32_t flags_4[] = {B | YF_N, B | YF_MY, B | YF_MZ, B | YF_VY, B | YF_VZ, B | YF_T};

const YieldFunction functions[4] = {
    {1, 1, 4, flags_1, nullptr, reciprocal_of<value_1>, value_1},
    {1, 2, 3, flags_2, nullptr, reciprocal_of<value_2>, value_2},
    {1, 3, 4, flags_3, nullptr, reciprocal_of<value_3>, value_3},
    {1, 4, 6, flags_4, nullptr, reciprocal_of<value_4>, value_4},
};

// Work buffer of the determinant expansion: one square per level.
std::vector<double> det_work;

double det_rec(const double* m, int stride, int n, double* work) {
  if (n == 1) return m[0];
  if (n == 2) return m[0] * m[stride + 1] - m[1] * m[stride];
  double* sub = work;
  double* next = work + (n - 1) * (n - 1);
  double sum = 0.0;
  double sign = 1.0;
  for (int c = 0; c < n; ++c, sign = -sign) {
    double a = m[c];
    if (a == 0.0) continue;
    for (int r = 1; r < n; ++r) {
      int k = 0;
      for (int cc = 0; cc < n; ++cc)
        if (cc != c) sub[(r - 1) * (n - 1) + k++] = m[r * stride + cc];
    }
    sum += sign * a * det_rec(sub, n - 1, n - 1, next);
  }
  return sum;
}

double* det_buffer(int n) {
  size_t need = 0;
  for (int k = 1; k <= n; ++k) need += static_cast<size_t>(k) * k;
  if (det_work.size() < need + 1) det_work.resize(need + 1);
  return det_work.data();
}

struct CacheEntry {
  const YieldFunction* function;
  int accuracy;
  YieldLinearisation* lin;
};
CacheEntry* cache_items = nullptr;
int cache_count = 0;
int cache_capacity = 0;

}  // namespace

const YieldFunction* Get_Yield_Function(int id) {
  if (id < 1 || id > 4) return nullptr;
  return &functions[id - 1];
}

double Yield_Determinant(const double* matrix, int row_stride, int size) {
  if (!matrix || size <= 0) return 0.0;
  return det_rec(matrix, row_stride, size, det_buffer(size));
}

double Yield_Cofactor(const double* matrix, int row_stride, int size, int row, int column) {
  if (!matrix || size <= 1 || row < 0 || row >= size || column < 0 || column >= size) return 0.0;
  int n = size - 1;
  std::vector<double> sub(static_cast<size_t>(n) * n);
  int rr = 0;
  for (int r = 0; r < size; ++r) {
    if (r == row) continue;
    int k = 0;
    for (int c = 0; c < size; ++c)
      if (c != column) sub[rr * n + k++] = matrix[r * row_stride + c];
    ++rr;
  }
  return Yield_Determinant(sub.data(), n, n);
}

long Grid_Size(int m, int n) {
  long g = 1;
  for (int i = 0; i < m; ++i) g *= n;
  return g;
}

namespace {

// Normal of the hyperplane through the D points (rows of P, stride D): the
// minors of the edge matrix with alternating sign.  Writes the normal and
// returns normal * P_0.
double plane_normal(const double* P, int D, double* normal, std::vector<double>& edges,
                    std::vector<double>& minor) {
  int m = D - 1;
  edges.resize(static_cast<size_t>(m) * D);
  minor.resize(static_cast<size_t>(m) * m);
  for (int k = 1; k <= m; ++k)
    for (int i = 0; i < D; ++i) edges[(k - 1) * D + i] = P[k * D + i] - P[i];
  for (int i = 0; i < D; ++i) {
    for (int r = 0; r < m; ++r) {
      int c2 = 0;
      for (int c = 0; c < D; ++c)
        if (c != i) minor[r * m + c2++] = edges[r * D + c];
    }
    double d = m > 0 ? Yield_Determinant(minor.data(), m, m) : 1.0;
    normal[i] = ((i + m) % 2 == 0) ? d : -d;
  }
  double dot = 0.0;
  for (int i = 0; i < D; ++i) dot += normal[i] * P[i];
  return dot;
}

}  // namespace

int Yield_Plane(const double* points, int stride, int D, double* normal, double* offset, int mode) {
  if (!points || !normal || !offset || D < 1) return 0;
  std::vector<double> P(static_cast<size_t>(D) * D);
  for (int k = 0; k < D; ++k)
    for (int i = 0; i < D; ++i) P[k * D + i] = points[k * stride + i];
  std::vector<double> edges, minor;
  double dot = plane_normal(P.data(), D, normal, edges, minor);
  if (mode & 1) {
    if (dot != 0.0) {
      for (int i = 0; i < D; ++i) normal[i] /= dot;
      *offset = 1.0;
    } else {
      *offset = 0.0;
    }
  } else {
    double len = 0.0;
    for (int i = 0; i < D; ++i) len += normal[i] * normal[i];
    len = std::sqrt(len);
    if (len > 0.0) {
      double s = dot < 0.0 ? -1.0 / len : 1.0 / len;
      for (int i = 0; i < D; ++i) normal[i] *= s;
      *offset = std::fabs(dot) / len;
    } else {
      *offset = 0.0;
    }
  }
  return 1;
}

YieldLinearisation* Yield_Linearise(const YieldFunction* fn, int accuracy) {
  if (!fn || fn->D < 2 || !fn->reciprocal) return nullptr;
  const int D = fn->D;
  const int m = D - 1;
  const int n = accuracy <= 0 ? 1 : accuracy;
  const int two_sided = fn->flags & 1;
  const long per_orthant = Grid_Size(m, n);
  const long n_orthants = two_sided ? 1 : (1L << D);
  const long f = per_orthant * n_orthants;

  auto* lin = static_cast<YieldLinearisation*>(
      KX_CALLOC("YieldLinearisation", 1, sizeof(YieldLinearisation)));
  if (!lin) return nullptr;
  lin->two_sided = two_sided;
  lin->D = D;
  lin->accuracy = n;
  lin->n_facets = static_cast<int>(f);
  lin->function = fn;
  lin->coef = static_cast<double*>(KX_MALLOC("YieldLinearisation.coef", sizeof(double) * f * D));
  lin->rhs = static_cast<double*>(KX_MALLOC("YieldLinearisation.rhs", sizeof(double) * f));
  lin->centre = static_cast<double*>(KX_MALLOC("YieldLinearisation.centre", sizeof(double) * f));
  if (!lin->coef || !lin->rhs || !lin->centre) {
    Free_Yield_Linearisation(lin);
    return nullptr;
  }

  std::vector<int> digit(static_cast<size_t>(m) + 1, 0);  // digit[1..m]
  std::vector<double> P(static_cast<size_t>(D) * D);
  std::vector<double> mean(D), edges, minor;
  long facet = 0;
  for (long orthant = 0; orthant < n_orthants; ++orthant) {
    std::fill(digit.begin(), digit.end(), 0);
    for (long cell = 0; cell < per_orthant; ++cell) {
      // Vertices of the sub-simplex of this digit tuple.
      for (int i = 0; i <= m; ++i) {
        double* v = &P[static_cast<size_t>(i) * D];
        for (int c = 0; c < D; ++c) v[c] = 0.0;
        for (int j = 0; j < n; ++j) {
          int t = 0;
          for (int l = 1; l <= m; ++l)
            if (digit[l] < j) ++t;
          for (int l = m; l > m - i; --l)
            if (digit[l] == j) ++t;
          v[t] += 1.0 / n;
        }
        for (int c = 0; c < D; ++c)
          if (orthant & (1L << c)) v[c] = -v[c];
        // Onto the surface U = 1.
        double r = fn->reciprocal(v, fn->user);
        for (int c = 0; c < D; ++c) v[c] *= r;
      }
      for (int c = 0; c < D; ++c) {
        mean[c] = 0.0;
        for (int i = 0; i <= m; ++i) mean[c] += P[static_cast<size_t>(i) * D + c];
        mean[c] /= D;
      }
      double ratio = fn->reciprocal(mean.data(), fn->user);
      lin->centre[facet] = ratio;
      if (facet == 0 || ratio < lin->centre_min) lin->centre_min = ratio;
      if (facet == 0 || ratio > lin->centre_max) lin->centre_max = ratio;

      double* normal = &lin->coef[facet * D];
      double dot = plane_normal(P.data(), D, normal, edges, minor);
      if (dot != 0.0) {
        for (int c = 0; c < D; ++c) normal[c] /= dot;
        lin->rhs[facet] = 1.0;
      } else {
        lin->rhs[facet] = 0.0;
      }
      for (int k = 1; k <= m; ++k) {
        double prod = 0.0;
        for (int c = 0; c < D; ++c) prod += normal[c] * (P[static_cast<size_t>(k) * D + c] - P[c]);
        if (std::fabs(prod) > 1e-6) std::printf("    *** normal * dir[%d] = %.6f ***\n", k, prod);
      }
      ++facet;
      // Next digit tuple, d_1 the fastest digit.
      for (int l = 1; l <= m; ++l) {
        if (++digit[l] < n) break;
        digit[l] = 0;
      }
    }
  }
  return lin;
}

void Free_Yield_Linearisation(YieldLinearisation* lin) {
  if (!lin) return;
  KX_FREE("YieldLinearisation.coef", lin->coef);
  KX_FREE("YieldLinearisation.rhs", lin->rhs);
  KX_FREE("YieldLinearisation.centre", lin->centre);
  KX_FREE("YieldLinearisation", lin);
}

YieldLinearisation* Yield_Linearise_Cached(const YieldFunction* fn, int accuracy) {
  if (!fn) return nullptr;
  int n = accuracy <= 0 ? 1 : accuracy;
  for (int i = 0; i < cache_count; ++i)
    if (cache_items[i].function == fn && cache_items[i].accuracy == n) return cache_items[i].lin;
  YieldLinearisation* lin = Yield_Linearise(fn, n);
  if (!lin) return nullptr;
  if (cache_count == cache_capacity) {
    auto* grown = static_cast<CacheEntry*>(
        KX_REALLOC("YieldCache", cache_items, sizeof(CacheEntry) * (cache_capacity + 10)));
    if (!grown) return lin;  // the caller still gets its result, uncached
    cache_items = grown;
    cache_capacity += 10;
  }
  cache_items[cache_count++] = {fn, n, lin};
  return lin;
}

void Free_Yield_Linearisation_Cache() {
  for (int i = 0; i < cache_count; ++i) Free_Yield_Linearisation(cache_items[i].lin);
  KX_FREE("YieldCache", cache_items);
  cache_items = nullptr;
  cache_count = cache_capacity = 0;
}

double Yield_Reciprocal_Value(const YieldLinearisation* lin, const double* values) {
  if (!lin || !lin->function || !lin->function->reciprocal) return 0.0;
  return lin->function->reciprocal(values, lin->function->user);
}

int Yield_Is_Two_Sided(const YieldLinearisation* lin) {
  return lin && lin->function ? static_cast<int>(lin->function->flags & 1) : 0;
}

const double* Yield_Facet(const YieldLinearisation* lin, int j, double* rhs) {
  if (!lin || j < 0 || j >= lin->n_facets) return nullptr;
  if (rhs) *rhs = lin->rhs[j];
  return &lin->coef[static_cast<size_t>(j) * lin->D];
}

const char* Yield_Component_Name(int code) {
  static const char* names[] = {"N", "Vy", "Vz", "T", "My", "Mz", "B", "Tw", "Ut", "Tp"};
  int c = code & 0xFFFF;
  return c < 10 ? names[c] : "????";
}

const char* Yield_Component_Name_Principal(int code) {
  static const char* names[] = {"N", "Veta", "Vzeta", "T", "Meta", "Mzeta", "B", "Tw", "Ut", "Tp"};
  int c = code & 0xFFFF;
  return c < 10 ? names[c] : "????";
}
