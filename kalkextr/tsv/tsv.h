// tsv.h - the partial-internal-forces method of standard steel sections: the
// section idealised as at most three rectangular plates (top flange, bottom
// flange, web), or a tube, round bar or flat bar with closed formulas; the
// model of a result point, the evaluation of one set of internal forces, the
// load-factor search of the check at a point and its result text.
//
// Units: cm, kN, kNcm, kN/cm2 (texts print kNm).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"

// Model kinds.
enum { TSV_TUBE = 1, TSV_T = 2, TSV_I = 3, TSV_ROUND = 14, TSV_RECT = 15 };

// The partial-section record of a point (16 floats in its method record).
struct TSV_PartialSections {
  float y_R, z_R;   // reference point: the web centre
  float y_o, z_o;   // top flange centre
  float y_s, z_s;   // web centre
  float y_u, z_u;   // bottom flange centre
  float b_o, t_o;
  float h_s, t_s;   // tube and round bar: D and wall; rectangle: the two sides
  float b_u, t_u;
  float alpha_pl_y, alpha_pl_z;
};
static_assert(sizeof(TSV_PartialSections) == 16 * sizeof(float));

struct TSV_Model {
  int tag;
  int kind;
  double alpha;          // principal-axis angle
  double y_S, z_S;       // centroid
  double y_M, z_M;       // shear centre
  double y_R, z_R;
  double y_o, z_o, b_o, t_o;
  double y_u, z_u, b_u, t_u;
  double y_s, z_s, h_s, t_s;
};

// Forces: N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_omega.
// Material: {f_y, f_y} (the evaluation reads the second value).

// Flag bits of a result.
enum : uint32_t {
  TSV_SHEAR_DONE = 0x1,
  TSV_FLANGE_DONE = 0x2,
  TSV_N_DONE = 0x4,
  TSV_M_DONE = 0x8,
  TSV_PARTIAL_FORCES = 0x10,
  TSV_RECT_MODEL = 0x80000,
  TSV_HAS_TOP = 0x100000,
  TSV_HAS_BOTTOM = 0x200000,
  TSV_HAS_WEB = 0x400000,
  TSV_ROUND_MODEL = 0x800000,
  TSV_U_DONE = 0x1000000
};

struct TSV_Result {
  uint32_t flags;
  double V_o, V_u, V_s;
  double M_xp_o, M_xp_u, M_xp_s;
  double M_Sa_o, M_Sa_u;
  double N;
  double M_y_R, M_y_s;
  double N_o_min, N_o_max, N_u_min, N_u_max, N_s_min, N_s_max;
  double N_min, N_max;
  double M_min_R, M_max_R, M_min_s, M_max_s;
  double f_y;
  double tau_R;
  double rho_o, rho_u, rho_s;
  double U_tau, U_tau_o, U_tau_u, U_tau_s;
  double U_MS, U_MS_o, U_MS_u;
  double U_N, U_My;
  double U;
};

// What the load-factor search reads of an evaluation: the flags and the
// utilisations, as a full evaluation leaves them in its result.
struct TSV_Utilisation {
  uint32_t flags = 0;
  double U_tau = -1.0, U_MS = -1.0, U_N = -1.0, U_My = -1.0, U = 0.0;
};

// fmax and fmin as the x86-64 C library computes them, with the operands
// in the order written: of equal values (+0 and -0 among them) the second,
// of a NaN and a number the number.  Spelled out, so that the compiler,
// which takes fmax for commutative, cannot swap the operands of a call.
inline double TSV_Max(double a, double b) {
  if (a > b) return a;
  if (a < b || a == b) return b;
  return b != b ? a : b;
}
inline double TSV_Min(double a, double b) {
  if (a < b) return a;
  if (a > b || a == b) return b;
  return b != b ? a : b;
}

// A fresh result: rho_s ... U_My at -1, all else 0.
void TSV_Init_Result(TSV_Result* result);
// Complete: the four low flags set.
inline int TSV_Result_Complete(const TSV_Result* r) { return r && (r->flags & 0xF) == 0xF; }
inline int TSV_Result_Complete(const TSV_Utilisation* r) { return r && (r->flags & 0xF) == 0xF; }
// The governing utilisation: U of a complete result with U >= 0, else the
// largest of U_tau, U_MS, U_N, U_My and 0.  (Inline: the load-factor search
// asks for it after every evaluation.)
template <class R>
inline double TSV_Governing_U_Of(const R* r) {
  if (!r) return 0.0;
  if (TSV_Result_Complete(r) && r->U >= 0.0) return r->U;
  return TSV_Max(TSV_Max(r->U_tau, r->U_MS), TSV_Max(TSV_Max(r->U_N, r->U_My), 0.0));
}
inline double TSV_Governing_U(const TSV_Result* r) { return TSV_Governing_U_Of(r); }
inline double TSV_Governing_U(const TSV_Utilisation* r) { return TSV_Governing_U_Of(r); }

// ---- applicability and the model of a point --------------------------------
int TSV_Is_Applicable(const CalcSection* section, const CalcSectionValues* values, const char* name);
int TSV_Is_Applicable_With_Options(const CalcSection* section, const CalcSectionValues* values,
                                   const char* name, int options);
// Builds the partial-section model of a point and its plastic shape factors:
// 3 built, 2 the method does not apply.
int TSV_Calc_Point(int tag, const CalcSection* section, CalcSectionValues* values, const char* name,
                   int options);
int TSV_Calc_Point_Plain(int tag, const CalcSection* section, CalcSectionValues* values,
                         const char* name);

// ---- evaluation -------------------------------------------------------------
// One set of forces on the model; 1 when it ran, 0 only for a null result.
// needs_search (may be null) gets 0 for the rectangle model, else 1.
int TSV_Evaluate(const double* forces, const double* material, const TSV_Model* model,
                 TSV_Result* result, int* needs_search);
// The terms of a model that do not depend on the forces (areas, torsion
// constants, centroid offsets, angle), worked out once for the many
// evaluations of a load-factor search; an evaluation with them gives the
// same bits as TSV_Evaluate.
struct TSV_PlateTerms {
  bool turned = false;
  double cos_alpha = 1.0, sin_alpha = 0.0;
  double z_SR = 0.0, y_SR = 0.0;
  bool top = false, bottom = false, web = false;
  uint32_t presence = 0;
  double A_o = 0.0, A_u = 0.0, A_s = 0.0;
  double IT_o = 0.0, IT_u = 0.0, IT_s = 0.0, IT = 0.0;
  double dzC = 0.0, omega_bar = 0.0, z_RS_C = 0.0, y_RS_C = 0.0;
  double dz_o = 0.0, dz_u = 0.0, a = 0.0, e_y = 0.0, e_z = 0.0;
  double kap_o = 0.0, kap_u = 0.0, k_o = 1.0, k_u = 1.0;
  bool inside_o = false, inside_u = false;
  // Shear of the plates: b t and (2 b - t) t^2 of top, bottom and web.
  double bt_o = 0.0, bt_u = 0.0, bt_s = 0.0;
  double den_o = 0.0, den_u = 0.0, den_s = 0.0;
  // Both flanges and the web, a and IT not 0, every b t and (2 b - t) t^2
  // not 0: the evaluation leaves out the tests that cannot fail.
  bool regular = false;
};
void TSV_Prepare(const TSV_Model* model, TSV_PlateTerms* terms);
int TSV_Evaluate_Prepared(const double* forces, const double* material, const TSV_Model* model,
                          const TSV_PlateTerms* terms, TSV_Result* result, int* needs_search);
// The same evaluation of lambda times the forces (each lambda * f[i]),
// keeping only what the search reads; its flags and utilisations are those
// TSV_Evaluate_Prepared gives for those products.  0 for a null target.
int TSV_Evaluate_Utilisation(double lambda, const double* forces, const double* material,
                             const TSV_Model* model, const TSV_PlateTerms* terms,
                             TSV_Utilisation* result);
// The road of the evaluations of one search: 0 the general one above, 1 the
// plate model, 2 the plate model with regular terms and a shear strength.
int TSV_Utilisation_Path(const double* forces, const double* material, const TSV_Model* model,
                         const TSV_PlateTerms* terms);
// TSV_Evaluate_Utilisation on road 1 or 2 (forces, model, terms and target
// given, fy the second material value): the same flags and utilisations.
void TSV_Evaluate_Utilisation_On(int path, double lambda, const double* forces, double fy,
                                 const TSV_Model* model, const TSV_PlateTerms* terms,
                                 TSV_Utilisation* result);
// The evaluations and the search run in the AVX encoding where the
// processor has AVX2 (the same operations, so the same results); 0 switches
// to the SSE2 code, which tests hold against it.  Returns the former
// setting; TSV_Wide: 1 while the AVX code runs.
int TSV_Set_Wide(int on);
int TSV_Wide();
// With the plastic load-factor search; the return of the last evaluation.
int TSV_Evaluate_Load_Factor(const double* forces, const double* material, const TSV_Model* model,
                             TSV_Result* result);
// The same with the terms of the model given (TSV_Prepare of it); a null
// model or terms: TSV_Evaluate_Load_Factor.
int TSV_Evaluate_Load_Factor_Prepared(const double* forces, const double* material,
                                      const TSV_Model* model, const TSV_PlateTerms* terms,
                                      TSV_Result* result);
// The model from the point's record and the current thin-walled section,
// then the search.
int TSV_Check_Point(const double* forces, const double* material, const CalcSection* section,
                    CalcSectionValues* values, const char* name, TSV_Result* result);
// The model from a partial-section record, kind word and section values.
void TSV_Fill_Model(TSV_Model* model, int kind_word, const TSV_PartialSections* ps, double alpha,
                    double y_S, double z_S, double y_M, double z_M);
// The result text; 0 for a null list or result, else 1.
int TSV_Print_Result(FILE* list, int flag, const char* prefix, const TSV_Result* result);
