// plo.h - the plastic limit load of the current thin-walled section by
// strain iteration: the normal stresses are carried by the general
// cross-section model of the section (one stress-strain line per wall line),
// whose yield strengths the shear of every line lowers by the von Mises
// rule; the method looks for the load factor at which the shear factor and
// the capacity factor of the normal-stress part agree.
//
// Units: cm, kN, kNcm, kNcm2 (bimoment), kN/cm2, strains in per mille.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/tsv/tsg.h"
#include "kalkextr/xmasque/grenzzustand.h"
#include "kalkextr/dwqb/masque.h"

// Forces: N, V_y, V_z, T_t, M_y, M_z, T_w, B.
// Material (7 doubles): reference strength, f_y, E, limit strain, hardening
// ratio, model option value, start value of the capacity solves.

enum : uint32_t {
  PLO_NO_WARPING = 0x1,        // options: warping torsion not considered
  PLO_NO_ITERATION_FIRST = 0x2,
  PLO_WARPING = 0x4            // options: warping considered without the criterion
};

struct PLOOptions {
  uint32_t flags;
  double alpha;        // principal-axis angle
  double y_S, z_S;     // centroid: the point at which N acts
  double y_M, z_M;     // shear centre (carried)
  double tolerance;    // of the factor search (at least 1e-6)
  double L;            // length of the warping criterion
  double extra;
};

// Result flags.
enum : uint32_t {
  PLO_RESULT = 0x10,
  PLO_NO_NORMAL = 0x1000,
  PLO_NO_SHEAR = 0x2000,
  PLO_WARPING_OFF = 0x10000,
  PLO_NOT_ITERATED = 0x20000
};

struct PLOResult {
  int32_t flags;
  double f_tau;        // shear load factor
  double f_sigma;      // capacity factor of the accepted solve
  double f_min;
  double U;            // utilisation; -1 until a result exists
  double plane[4];     // limit strain plane (angle, eps0, curvature, warping term)
  double alpha0;       // neutral axis: angle and one point (cm)
  double y0, z0;
  double N_lim;
  double Vy_f, Vz_f, Tt_f;
  double My_lim, Mz_lim;
  double Tw_f;
  double B_lim;
};

struct PLOLineResult {
  int number;
  int kind;            // 1 = weld seam
  TSG_LineShear shear;
  double table_value;
};

struct PLOLineResults {
  PLOLineResult* items;
  int count;
  int capacity;
};

int PLO_Is_Applicable(const CalcSection* section, const void* other, const CalcSectionValues* values);
// The parameter block of a result point as the member-check run writes it:
// {option word, 0, tolerance of the factor search, limit strain of the steel
// law (per mille), hardening ratio, start value of the capacity solves}.
constexpr int PLO_POINT_PARAMS = 6;
inline void PLO_Point_Params(int flags, double tolerance, double out[PLO_POINT_PARAMS]) {
  out[0] = static_cast<double>(flags);
  out[1] = 0.0;
  out[2] = tolerance;
  out[3] = 150.0;
  out[4] = 0.001;
  out[5] = 1.0;
}

// 4 prepared, 2 not applicable or an argument missing (point is only
// tested for null).  params: a block of PLO_Point_Params (null: all zero);
// the point's record becomes {1, 1, params[2..5]}.
int PLO_Prepare_Point(const double* params, const CalcSection* section, const void* point,
                      CalcSectionValues* values);
int Calc_DWQB_PLO_Result(const double* forces, const double* material, const PLOOptions* options,
                         PLOResult* result, PLOLineResults** lines);
int Calc_DWQB_PLO_Point_Result(const double* forces, const double* material, const CalcSection* section,
                               const CalcSectionValues* point, void* ignored, PLOResult* result,
                               PLOLineResults** lines);
Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const double* material5, const TSG_LineShearSet* set,
                                          double shear_factor);
int Calc_DWQB_PLO_TSG_Capacity(const double* forces, const double* material5,
                               const Iterationsparameter* iteration, double shear_factor,
                               int with_warping, const TSG_LineShearSet* set, double start_value,
                               Grenzzustand* solve, int capacity_flags, int* out_flags);
void PLO_Free_Line_Results(PLOLineResults* list);
// The entry of a line, or null.
PLOLineResult* PLO_Find_Line_Result(PLOLineResults* list, int line);
// The method's text (neutral axis, twist derivative, load factors, warping
// imbalance, utilisation); 1, or 0 for a null stream or result.  The
// limit stresses at the outline nodes are not written: the outline
// triangulation they need is not there yet.
int Print_DWQB_PLO_Result(FILE* out, int flag, const char* prefix, const double* forces,
                          const PLOResult* result, const PLOLineResults* lines);
// Number of capacity solves since the start of the run.
long PLO_Solve_Count();
