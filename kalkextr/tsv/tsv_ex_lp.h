// tsv_ex_lp.h - the linear-programming solver behind the optimisation
// problem of the line model: the problem becomes one lp_solve model, built
// once per section and re-solved for every set of section forces by
// changing only the load-factor column and the right-hand sides.
#pragma once

#include "kalkextr/tsv/tsv_ex_opt.h"

struct _lprec;

// Status of a handle.
enum {
  LP_STATUS_READY = 0,
  LP_STATUS_NO_MEMORY = 1,   // out of memory or no problem
  LP_STATUS_REFUSED = 3,     // the library refused a step
  LP_STATUS_INFEASIBLE = 5,
  LP_STATUS_UNBOUNDED = 6,
  LP_STATUS_DEGENERATE = 7,
  LP_STATUS_NUMERIC = 4
};

struct LP_Handle {
  const OptProblem* problem;
  _lprec* lp;
  int status;
  int n_columns;
  double* work;   // one value per column, 1-based
};

// The model of a problem; null only when the handle cannot be allocated (a
// failed build keeps the handle with status 3 and no model).
LP_Handle* LP_Build(const OptProblem* problem);
// Solves for the section forces rhs (one per section row); switched_off
// marks free rows (null: none); scale is the design strength.  1 on
// success, else 0 with the status in the handle.
int LP_Solve(LP_Handle* handle, const double* rhs, const int* switched_off, double scale,
             OptSolution* solution);
// Deletes the lp_solve model and the work buffer; the handle record stays
// with its owner.
void LP_Delete(LP_Handle* handle);
// Frees a handle after LP_Delete.
void LP_Free_Handle(LP_Handle* handle);

// The solver table {build, solve, delete} for Opt_Set_Solver; its delete
// also frees the handle record.
extern const OptSolverOps LP_Solver_Ops;
