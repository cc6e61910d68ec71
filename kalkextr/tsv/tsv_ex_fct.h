// tsv_ex_fct.h - the yield functions of one wall line of the extended
// partial-internal-forces method and their linearisation into facets.
//
// A yield function is written in the line's normalised internal forces
// (every force divided by the line's plastic capacity for it) and is
// homogeneous of degree one: U scales linearly with the forces and U = 1 is
// the yield surface.  The linearisation cuts the surface into flat facets
// (planes through points on the surface) that the linear program uses as
// constraints.  The names of the force components live here as well.
#pragma once

#include <cstdint>

// Variable flag words: low 16 bits the force component code.
constexpr uint32_t YF_BOUNDED = 0x80000000u;    // variable in [-1, 1]
constexpr uint32_t YF_NONNEG = 0x40000000u;     // variable not negative
constexpr uint32_t YF_SCALED = 0x20000000u;     // parameter divided by the evaluation's scale
constexpr uint32_t YF_PARAMETER = 0x10000000u;  // given per evaluation, no column
constexpr uint32_t YF_CODE_MASK = 0xFFFFu;

// Force component codes.
enum {
  YF_N = 0, YF_VY = 1, YF_VZ = 2, YF_T = 3, YF_MY = 4, YF_MZ = 5,
  YF_B = 6, YF_TW = 7, YF_UT = 8, YF_TP = 9
};

struct YieldFunction {
  uint32_t flags;            // bit 0: two-sided (even in every variable)
  int id;
  int D;                     // number of variables
  const uint32_t* var_flags; // D flag words
  void* user;
  double (*reciprocal)(const double* x, void* user);  // 1 / U
  double (*value)(const double* x, void* user);       // U
};

struct YieldLinearisation {
  int two_sided;
  int D;
  int accuracy;
  int n_facets;
  double* coef;      // n_facets x D facet coefficients
  double* rhs;       // n_facets right-hand sides (1, or 0 for a degenerate facet)
  double* centre;    // n_facets centre ratios
  double centre_min, centre_max;
  const YieldFunction* function;
};

// The descriptor for ids 1 to 4, else null.
const YieldFunction* Get_Yield_Function(int id);

// A new linearisation (accuracy <= 0 counts as 1); null for fewer than two
// variables or when memory runs out.
YieldLinearisation* Yield_Linearise(const YieldFunction* function, int accuracy);
void Free_Yield_Linearisation(YieldLinearisation* lin);
// Looks up earlier linearisations by descriptor and accuracy, linearising on
// a miss; the kept results live for the run (Free_Yield_Linearisation_Cache
// releases them).
YieldLinearisation* Yield_Linearise_Cached(const YieldFunction* function, int accuracy);
void Free_Yield_Linearisation_Cache();

// The descriptor's reciprocal function at the values; 0 without one.
double Yield_Reciprocal_Value(const YieldLinearisation* lin, const double* values);
int Yield_Is_Two_Sided(const YieldLinearisation* lin);
// Facet row j and its right-hand side; null outside 0 .. n_facets-1.
const double* Yield_Facet(const YieldLinearisation* lin, int j, double* rhs);

// Component names in section axes and in principal axes ("????" otherwise).
const char* Yield_Component_Name(int code);
const char* Yield_Component_Name_Principal(int code);

// Determinant of a size x size matrix (rows row_stride apart), by expansion
// along the first row; and the minor without one row and one column.
double Yield_Determinant(const double* matrix, int row_stride, int size);
double Yield_Cofactor(const double* matrix, int row_stride, int size, int row, int column);
// Plane through D points (rows stride apart): normal and offset with
// normal * P = offset.  An odd mode scales it to offset 1 (offset 0 kept for
// a plane through the origin), an even mode to a unit normal with a
// non-negative offset.  Returns 1, or 0 for missing arguments.
int Yield_Plane(const double* points, int stride, int D, double* normal, double* offset, int mode);
// n^m.
long Grid_Size(int m, int n);
