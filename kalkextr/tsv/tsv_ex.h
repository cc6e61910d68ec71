// tsv_ex.h - the extended partial-internal-forces method: every straight
// line of a thin-walled section becomes a partial section with its own
// partial internal forces, and a linear program finds the largest factor by
// which the section forces can be raised while the line forces stay in
// equilibrium with them and inside the linearised yield condition of every
// line.  The method plugs into the thin-walled module as its calculation
// method (one context per current section and design strength).
//
// Units: cm, kN, kNcm, kN/cm2.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_linetable.h"
#include "kalkextr/tsv/tsg.h"
#include "kalkextr/tsv/tsv_ex_opt.h"

// Option flags of an evaluation.
enum : uint32_t {
  TSV_EX_NO_WARPING = 0x1,     // warping neglected
  TSV_EX_NO_WARPING_TEST = 0x4 // no automatic warping test
};

struct TSV_Ex_Options {
  uint32_t flags;
  int32_t reserved;
  double alpha;        // principal-axis angle
  double y_S, z_S;     // centroid
  double y_M, z_M;     // shear centre
  double c;            // reference length (cm)
  int32_t extra[2];
};

// Result flags.
enum : uint32_t {
  TSV_EX_SOLVED = 0x1,
  TSV_EX_EVALUATED = 0x10,
  TSV_EX_WARPING_NEGLECTED = 0x10000,
  TSV_EX_FACTOR_DONE = 0x1000000
};

struct TSV_Ex_Result {
  uint32_t flags;
  double f_pl;
  double U_pl;
  double forces[8];    // the forces as given times f_pl
  double rotated[8];   // the forces in the context's axes
};

struct TSV_Ex_LineResult {
  int32_t number, kind;
  int32_t shear_number;
  double y, z;
  double angle;
  double V_y, V_z;
  double T;
  double tau_f;
  double U_tau;
  double y_s, z_s;
  double w_s;
  double t, b;
  double N;
  double M_y, M_z;
  double U_sigma;
  double U;
  double table_value;
  int32_t sub_index;
  int32_t one;
};

struct TSV_Ex_LineArray {
  TSV_Ex_LineResult* items;
  int count;
  int capacity;
};

struct TSV_Ex_Context {
  DWQB_LineTable* table;
  OptLineSet* set;
  OptProblem* problem;
  void* solver;
  OptSolution* solution;
  int reserved;
  double ref_angle;
  double y_S, z_S, y_M, z_M;
  double c;
  int kind;
  int cells;
  TSG_LineShearSet* shears;
};

// ---- method selection -------------------------------------------------------
// Kind 0 to 3 (2 x both bending moments + shear as variables), accuracy 1 to
// 10 (<= 0 becomes 3).  Installs the method table in the thin-walled module.
void Select_TSV_Ex_Method(int kind, int accuracy);
int Get_TSV_Ex_Kind();
int Get_TSV_Ex_Accuracy();
int TSV_Ex_Prepare_Yield_Function();

// ---- entries ----------------------------------------------------------------
int TSV_Ex_Is_Applicable(const CalcSection* section, const CalcSectionValues* values, const char* name);
int TSV_Ex_Prepare_Point(const int* option_word, const CalcSection* section, CalcSectionValues* values,
                         const char* name);
// 1 on success, 0 on failure.
int TSV_Ex_Evaluate(const double* forces, const double* material, const TSV_Ex_Options* options,
                    TSV_Ex_Result* result, TSV_Ex_LineArray** lines);
int TSV_Ex_Check_Point(const double* forces, const double* material, const TSV_Ex_Options* options,
                       TSV_Ex_Result* result, TSV_Ex_LineArray** lines);
int TSV_Ex_Check_Point_Values(const double* forces, const double* material, const CalcSection* section,
                              const CalcSectionValues* values, void* reserved, TSV_Ex_Result* result,
                              TSV_Ex_LineArray** lines);

// ---- the method table -------------------------------------------------------
void* TSV_Ex_Build_Context(const double* key, void* user);
int TSV_Ex_Calc(TSV_Ex_Context* context, const TSV_Ex_Options* options, const double* forces,
                const double* material, TSV_Ex_Result* result, TSV_Ex_LineArray** lines);
void TSV_Ex_Free_Context(void* context, void* user);
extern const DWQB_CalcMethodOps TSV_Ex_Method;

// ---- line results and texts -------------------------------------------------
TSV_Ex_LineArray* TSV_Ex_Line_Array_Grow(TSV_Ex_LineArray* array, int count);
void TSV_Ex_Line_Array_Free(TSV_Ex_LineArray* array);
TSV_Ex_LineResult* TSV_Ex_Line_Array_Find(TSV_Ex_LineArray* array, int number, int* position);
// Fills the line results from the context's last solution; 0 when the
// array cannot grow.
int TSV_Ex_Fill_Line_Results(const TSV_Ex_Context* context, double f_y, TSV_Ex_LineArray** lines);
int TSV_Ex_Print_Lines(FILE* list, int flag, const char* prefix);
int TSV_Ex_Print_Result(FILE* list, int flag, const char* prefix, const double* forces,
                        const TSV_Ex_Result* result, const TSV_Ex_LineArray* lines);
