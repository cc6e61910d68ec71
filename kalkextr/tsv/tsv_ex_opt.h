// tsv_ex_opt.h - the linear optimisation problem of a thin-walled line
// model: one block per partial line with its variables, its linearised yield
// condition and its coefficients in the section's equilibrium rows; the line
// set it is built from, the solution record, and the interface of the solver
// that a solver module installs (one at a time).
//
// Layout a solver must use: column 1 is the load factor (maximised); each
// block then has its primary columns (its variables without parameters) and,
// when its linearisation is two-sided, as many auxiliary columns (absolute
// values).  Rows: the m section rows (equalities), then per block its
// absolute-value rows (two per primary column of a two-sided block) and its
// facet rows.  Block offsets count from these starts.
#pragma once

#include <cstdint>

#include "kalkextr/tsv/tsv_ex_fct.h"

// Line flags.
constexpr uint32_t OPT_LINE_NO_NORMAL = 0x1;  // weld: no normal stresses
constexpr uint32_t OPT_LINE_NO_SHEAR = 0x2;

struct OptLineRecord {
  uint32_t flags;
  double e_yS, e_zS;  // position minus the centroid
  double e_yM, e_zM;  // position minus the shear centre
  double omega;       // sectorial coordinate
  double t, b;        // thickness and length
  double phi;         // angle of the line
  // Capacities per unit strength: A = t b, W_1 = t^2 b / 4 (out of plane),
  // W_2 = t b^2 / 4 (in plane), A_1 = A_2 = t b, W_T = t^2 (2b - t) / 4.
  double A, W_1, W_2, A_1, A_2, W_T;
  int line_index;     // top-level line index
  int sub_index;      // position within its line, -1 when not subdivided
};

struct OptLineSet {
  int n_lines;
  int D;
  int m;
  int* row_codes;
  uint32_t* var_flags;
  OptLineRecord* lines;
};

struct OptBlock {
  int D;
  int n_params;
  int n_facets;
  int col_primary, row_facet, col_aux, row_abs;
  int n_aux, n_abs;
  int m;
  const uint32_t* var_flags;
  const int* row_codes;
  double* coef;    // m x D coefficients, followed by D scale factors
  double* scale;   // points into coef behind the m x D coefficients
  const YieldLinearisation* lin;
};

struct OptProblem {
  int n_blocks;
  int sum_D, sum_params, sum_facets, sum_aux, sum_abs;
  int m;
  const int* row_codes;
  OptBlock** blocks;
};

struct OptBlockValues {
  int D;
  double* values;
  double F;   // load factor of the block
  double G;   // utilisation of the block
};

struct OptSolution {
  int status;
  int n_blocks;
  int sum_D;
  int m;
  double* buffer;        // m resultants, then every block's D values
  double residual_min, residual_max;
  double f;              // load factor of the problem (lambda times scale)
  double inv_f;
  double F_min;          // smallest load factor of the blocks
  double G_max;          // largest block utilisation
  double ratio;          // F_min / f
  OptBlockValues* blocks;
};

struct OptSolverOps {
  void* (*build)(const OptProblem* problem, void* user);
  int (*solve)(void* handle, const double* rhs, const int* switched_off, double scale,
               OptSolution* solution, void* user);
  void (*del)(void* handle, void* user);
  void* user;
};

// ---- line set -------------------------------------------------------------
OptLineSet* Opt_New_Line_Set(int lines, int D, int rows, const int* row_codes,
                             const uint32_t* var_flags);
void Opt_Free_Line_Set(OptLineSet* set);
int Opt_Calc_Line_Capacity(OptLineRecord* line);
int Opt_Calc_Line_Capacities(OptLineSet* set);

// ---- problem and blocks ---------------------------------------------------
typedef int (*OptFillBlock)(OptBlock* block, int index, double scale, void* user);

OptProblem* Opt_New_Problem_For_Lines(OptLineSet* set, const YieldLinearisation* lin, double scale);
OptProblem* Opt_New_Problem(const YieldLinearisation* lin, int m, const int* row_codes, int blocks,
                            OptFillBlock fill, double scale, void* user);
void Opt_Free_Problem(OptProblem* problem);
void Opt_Calc_Offsets(OptProblem* problem);
int Opt_Fill_Line_Block(OptBlock* block, int index, double scale, void* set);
void Opt_Line_Coefficients(const OptLineRecord* line, int m, const int* row_codes, int D,
                           const uint32_t* var_flags, double strength, double* coef, double* scales);
OptBlock* Opt_New_Block(const YieldLinearisation* lin, int m, const uint32_t* var_flags,
                        const int* row_codes);
void Opt_Free_Block(OptBlock* block);
int Opt_Count_Parameters(const OptBlock* block);
double* Opt_Block_Row(const OptBlock* block, int code);
double* Opt_Block_Row_At(const OptBlock* block, int position, int* code);
const double* Opt_Block_Facet(const OptBlock* block, int j, double* rhs);
int Opt_Block_Two_Sided(const OptBlock* block);

// ---- solution -------------------------------------------------------------
OptSolution* Opt_New_Solution(const OptProblem* problem);
void Opt_Free_Solution(OptSolution* solution);
void Opt_Clear_Solution(OptSolution* solution);

// ---- solver interface -----------------------------------------------------
const OptSolverOps* Opt_Set_Solver(const OptSolverOps* ops);
const OptSolverOps* Opt_Get_Solver();
void* Opt_Build_Solver(const OptProblem* problem);
int Opt_Solve(void* handle, const double* rhs, const int* switched_off, double scale,
              OptSolution* solution);
void Opt_Delete_Solver(void* handle);
