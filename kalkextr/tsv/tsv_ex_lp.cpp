// tsv_ex_lp.cpp - the lp_solve model of a line-model optimisation problem:
// build (bounds, section rows, absolute-value rows, facet rows), solve for
// one set of section forces with a relaxed-accuracy retry, and the copy of
// the solution back into the solution record.
#include "kalkextr/tsv/tsv_ex_lp.h"

#include <lpsolve/lp_lib.h>

#include <cmath>
#include <vector>

#include "kalkextr/kxalloc.h"

namespace {

// Status of a solve by lp_solve result code + 2.
const int status_map[28] = {1, 3, 3, 3, 5, 6, 7, 4, 3, 3, 3, 3, 3, 3,
                            3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4};

// The table starts at code -2, hence the shift by 2: INFEASIBLE (2) reads entry 4 and gives status
// 5. Codes outside -2 .. 25 would index past the table.
int map_status(int r) {
  if (r < -2 || r > 25) return LP_STATUS_REFUSED;
  return status_map[r + 2];
}

bool is_param(uint32_t flags) { return (flags & YF_PARAMETER) != 0; }

// Drops the half-built model but keeps the handle, so the caller can still read the status.
// LP_Solve recognises the failure by the null lp.
int fail_build(LP_Handle* h) {
  if (h->lp) delete_lp(h->lp);
  h->lp = nullptr;
  h->status = LP_STATUS_REFUSED;
  return 0;
}

// Column 1 is the load factor, and the primary and auxiliary columns start at 2. Rows 1 .. m are
// the section rows; facet and absolute-value rows follow at m + 1 plus the block's offset.
// LP_Solve relies on the same numbering when it rewrites coefficients.
int build_model(LP_Handle* h) {
  const OptProblem* pr = h->problem;
  const int m = pr->m;
  const int rows = pr->sum_abs + m + pr->sum_facets;
  const int cols = pr->sum_D - pr->sum_params + pr->sum_aux + 1;
  h->n_columns = cols;
  h->work = static_cast<double*>(KX_CALLOC("LP_Handle.work", cols + 2, sizeof(double)));
  if (!h->work) {
    h->status = LP_STATUS_NO_MEMORY;
    return 0;
  }
  h->lp = make_lp(rows, cols);
  if (!h->lp) return fail_build(h);
  lprec* lp = h->lp;
  set_maxim(lp);
  const double inf = get_infinite(lp);
  set_verbose(lp, 1);
  // In row entry mode lp_solve takes in rows quickly; it has to be switched off again before
  // solving.
  if (!set_add_rowmode(lp, TRUE)) return fail_build(h);
  // Only the load factor has an objective coefficient, so the objective value is the factor
  // itself. Its upper bound keeps the problem bounded when the load is zero and no row limits the
  // factor.
  if (!set_obj(lp, 1, 1.0) || !set_upbo(lp, 1, 1000000.0)) return fail_build(h);

  // Bounds of the primary and auxiliary columns.
  for (int i = 0; i < pr->n_blocks; ++i) {
    const OptBlock* b = pr->blocks[i];
    const bool two = Opt_Block_Two_Sided(b);
    // j runs over all variables and selects flags and coefficients, while jj counts only those
    // that own a column. A parameter advances j but not jj; mixing the two shifts every later
    // column.
    int jj = 0;
    for (int j = 0; j < b->D; ++j) {
      uint32_t fl = b->var_flags[j];
      if (is_param(fl)) continue;
      int col = 2 + b->col_primary + jj;
      bool bounded = fl & YF_BOUNDED, nonneg = fl & YF_NONNEG;
      bool ok = true;
      // lp_solve gives a new column the range 0 to infinity. A signed variable therefore needs its
      // lower bound set, and a variable that is only non-negative needs nothing.
      if (!bounded && !nonneg) ok = set_lowbo(lp, col, -inf);
      else if (bounded && !nonneg) ok = set_lowbo(lp, col, -1.0) && set_upbo(lp, col, 1.0);
      else if (bounded && nonneg) ok = set_upbo(lp, col, 1.0);
      if (ok && two && bounded) ok = set_upbo(lp, 2 + b->col_aux + jj, 1.0);
      if (!ok) return fail_build(h);
      ++jj;
    }
  }

  // Section rows: equilibrium of the line forces with the section forces.
  std::vector<double> row(static_cast<size_t>(cols) + 1);
  // Column 1 stays 0 in these rows, since the forces are known only in LP_Solve. row is indexed by
  // column number, so element 0 belongs to no column.
  for (int r = 1; r <= m; ++r) {
    std::fill(row.begin(), row.end(), 0.0);
    int code = pr->row_codes ? pr->row_codes[r - 1] : r - 1;
    for (int i = 0; i < pr->n_blocks; ++i) {
      const OptBlock* b = pr->blocks[i];
      const double* c = Opt_Block_Row(b, code);
      if (!c) continue;
      int jj = 0;
      for (int j = 0; j < b->D; ++j) {
        if (is_param(b->var_flags[j])) continue;
        row[2 + b->col_primary + jj] = c[j];
        ++jj;
      }
    }
    if (!set_row(lp, r, row.data()) || !set_constr_type(lp, r, EQ)) return fail_build(h);
  }

  // Per block: facet rows, then the rows a >= |x| of a two-sided block.
  std::vector<double> val;
  std::vector<int> colno;
  for (int i = 0; i < pr->n_blocks; ++i) {
    const OptBlock* b = pr->blocks[i];
    const bool two = Opt_Block_Two_Sided(b);
    // A two-sided yield function is even in every variable, so its facets are written on the
    // auxiliary columns that stand for |x|; other blocks use the signed columns directly.
    const int base = two ? b->col_aux : b->col_primary;
    for (int f = 0; f < b->n_facets; ++f) {
      double rhs = 0.0;
      const double* fc = Opt_Block_Facet(b, f, &rhs);
      if (!fc) return fail_build(h);
      val.clear();
      colno.clear();
      int jj = 0;
      for (int j = 0; j < b->D; ++j) {
        if (is_param(b->var_flags[j])) continue;
        val.push_back(fc[j]);
        colno.push_back(2 + base + jj);
        ++jj;
      }
      int rr = m + b->row_facet + 1 + f;
      if (!set_rowex(lp, rr, static_cast<int>(val.size()), val.data(), colno.data()) ||
          !set_constr_type(lp, rr, LE) || !set_rh(lp, rr, rhs))
        return fail_build(h);
    }
    if (!two) continue;
    int jj = 0;
    for (int j = 0; j < b->D; ++j) {
      if (is_param(b->var_flags[j])) continue;
      int cx = 2 + b->col_primary + jj, ca = 2 + b->col_aux + jj;
      int rr = m + b->row_abs + 1 + 2 * jj;
      // The pair reads -x - a <= 0 and x - a <= 0. For x = -0.4 the first row demands a >= 0.4 and
      // the second is slack.
      double v1[2] = {-1.0, -1.0}, v2[2] = {1.0, -1.0};
      int cn[2] = {cx, ca};
      if (!set_rowex(lp, rr, 2, v1, cn) || !set_constr_type(lp, rr, LE) ||
          !set_rowex(lp, rr + 1, 2, v2, cn) || !set_constr_type(lp, rr + 1, LE))
        return fail_build(h);
      ++jj;
    }
  }
  if (!set_add_rowmode(lp, FALSE)) return fail_build(h);
  set_break_numeric_accuracy(lp, 0.00001);
  // The return code is not used: LP_STATUS_READY says that the model is built, not that a load has
  // been solved.
  solve(lp);
  h->status = LP_STATUS_READY;
  return 1;
}

void* ops_build(const OptProblem* problem, void*) { return LP_Build(problem); }
int ops_solve(void* h, const double* rhs, const int* off, double scale, OptSolution* s, void*) {
  return LP_Solve(static_cast<LP_Handle*>(h), rhs, off, scale, s);
}
// LP_Delete sets both pointers to null, so the second call inside LP_Free_Handle does not release
// them again.
void ops_delete(void* h, void*) {
  LP_Delete(static_cast<LP_Handle*>(h));
  LP_Free_Handle(static_cast<LP_Handle*>(h));
}

}  // namespace

const OptSolverOps LP_Solver_Ops = {ops_build, ops_solve, ops_delete, nullptr};

// Returns null only when the handle itself cannot be allocated; any other failure yields a handle
// whose status tells the reason. The problem is kept by pointer and read again in every solve, so
// it must outlive the handle.
LP_Handle* LP_Build(const OptProblem* problem) {
  auto* h = static_cast<LP_Handle*>(KX_CALLOC("LP_Handle", 1, sizeof(LP_Handle)));
  if (!h) return nullptr;
  h->problem = problem;
  if (!problem) {
    h->status = LP_STATUS_NO_MEMORY;
    return h;
  }
  build_model(h);
  return h;
}

void LP_Delete(LP_Handle* h) {
  if (!h) return;
  if (h->lp) delete_lp(h->lp);
  h->lp = nullptr;
  KX_FREE("LP_Handle.work", h->work);
  h->work = nullptr;
}

void LP_Free_Handle(LP_Handle* h) {
  if (!h) return;
  LP_Delete(h);
  KX_FREE("LP_Handle", h);
}

// Solves the prepared model for the forces F, with off marking section rows to ignore and x
// scaling the load factor. sol supplies the parameter values on entry and receives factors, line
// forces and residuals. The parameters are normalised in place and return to their input values
// only on success, so set them again after a failed solve.
int LP_Solve(LP_Handle* h, const double* F, const int* off, double x, OptSolution* sol) {
  if (!h) return 0;
  if (!h->lp || !h->problem || !F || !sol || !sol->blocks || !sol->buffer) {
    if (h->lp && !h->work) h->status = LP_STATUS_NO_MEMORY;
    else if (!h->lp) h->status = LP_STATUS_REFUSED;
    return 0;
  }
  if (!h->work) {
    h->status = LP_STATUS_NO_MEMORY;
    return 0;
  }
  lprec* lp = h->lp;
  const OptProblem* pr = h->problem;
  const int m = pr->m;
  const double e = x != 0.0 ? 1.0 / x : x;

  // Normalise the parameters given in the solution.
  for (int i = 0; i < pr->n_blocks; ++i) {
    const OptBlock* b = pr->blocks[i];
    if (!b->n_params) continue;
    double* v = sol->blocks[i].values;
    for (int k = 0; k < b->D; ++k) {
      uint32_t fl = b->var_flags[k];
      if (!is_param(fl)) continue;
      double g = b->scale[k];
      if (fl & YF_SCALED) g *= e;
      if (g == 0.0) continue;
      v[k] /= g;
    }
  }

  // Section rows: the forces go into the load-factor column.
  for (int r = 1; r <= m; ++r) {
    // The model persists between calls, so a row freed here stays free until a later call sets it
    // back to EQ.
    if (off && off[r - 1]) {
      set_constr_type(lp, r, FR);
      continue;
    }
    int code = pr->row_codes ? pr->row_codes[r - 1] : r - 1;
    // The row reads sum(c * x) + factor * (sum(c * p) - F) = 0, with x the unknowns and p the
    // parameters. With F = 10 and a parameter share of 3 the coefficient is -7, so at factor 2 the
    // unknowns carry 14 of the 20.
    double o = -F[r - 1];
    for (int i = 0; i < pr->n_blocks; ++i) {
      const OptBlock* b = pr->blocks[i];
      if (!b->n_params) continue;
      const double* c = Opt_Block_Row(b, code);
      if (!c) continue;
      const double* v = sol->blocks[i].values;
      for (int k = 0; k < b->D; ++k)
        if (is_param(b->var_flags[k])) o += v[k] * c[k];
    }
    set_mat(lp, r, 1, o);
    set_constr_type(lp, r, EQ);
    set_rh(lp, r, 0.0);
  }

  // Facet rows of blocks with parameters: their share grows with the factor.
  for (int i = 0; i < pr->n_blocks; ++i) {
    const OptBlock* b = pr->blocks[i];
    if (!b->n_params) continue;
    const bool two = Opt_Block_Two_Sided(b);
    const double* v = sol->blocks[i].values;
    for (int f = 0; f < b->n_facets; ++f) {
      const double* fc = Opt_Block_Facet(b, f, nullptr);
      double sum = 0.0;
      for (int k = 0; k < b->D; ++k)
        if (is_param(b->var_flags[k])) sum += (two ? std::fabs(v[k]) : v[k]) * fc[k];
      // The parameter share stands on the left of the facet inequality, multiplied by the load
      // factor. Two-sided blocks take |v|, matching the auxiliary columns used for their unknowns.
      set_mat(lp, m + b->row_facet + 1 + f, 1, sum);
    }
  }

  const double accuracy = get_break_numeric_accuracy(lp);
  unscale(lp);
  int r = solve(lp);
  double relaxed = accuracy;
  // Up to three retries, each with a tolerance five times wider: from 0.00001 to 0.00005, 0.00025
  // and 0.00125. Other result codes are not retried. The original tolerance is restored
  // afterwards, so the next load starts strict again.
  for (int retry = 0; retry < 3 && (r == INFEASIBLE || r == NUMFAILURE || r == ACCURACYERROR);
       ++retry) {
    relaxed *= 5.0;
    set_break_numeric_accuracy(lp, relaxed);
    unscale(lp);
    r = solve(lp);
  }
  set_break_numeric_accuracy(lp, accuracy);
  if (r != OPTIMAL) {
    h->status = map_status(r);
    return 0;
  }

  const double lambda = get_objective(lp);
  const double f = lambda * x;
  sol->f = f;
  sol->inv_f = std::fabs(f) > 1e-10 ? 1.0 / f : 1e10;
  if (!get_variables(lp, h->work)) {
    h->status = LP_STATUS_REFUSED;
    return 0;
  }
  const double* cv = h->work;  // cv[0] is column 1 (the load factor)
  double* carried = sol->buffer;
  // The solution's buffer must hold m values. It first collects the forces carried at the limit
  // state and finally holds the residuals.
  for (int r2 = 0; r2 < m; ++r2) carried[r2] = 0.0;
  const double inv_lambda = lambda != 0.0 ? 1.0 / lambda : 0.0;
  const double inv_f = f != 0.0 ? 1.0 / f : 0.0;
  double F_min = 0.0, G_max = 0.0;
  for (int i = 0; i < pr->n_blocks; ++i) {
    const OptBlock* b = pr->blocks[i];
    OptBlockValues* bv = &sol->blocks[i];
    double* v = bv->values;
    int jj = 0;
    for (int k = 0; k < b->D; ++k) {
      if (is_param(b->var_flags[k])) {
        v[k] *= lambda;
      } else {
        v[k] = cv[1 + b->col_primary + jj];
        ++jj;
      }
    }
    // This sum and the yield function below need the normalised limit-state values, so both must
    // come before v is scaled back.
    for (int r2 = 0; r2 < m; ++r2) {
      int code = pr->row_codes ? pr->row_codes[r2] : r2;
      const double* c = Opt_Block_Row(b, code);
      if (!c) continue;
      for (int k = 0; k < b->D; ++k) carried[r2] += c[k] * v[k];
    }
    double rec = Yield_Reciprocal_Value(b->lin, v);
    if (rec > 1e10) rec = 1e10;
    // rec is 1 / U on the true yield surface, which corrects the facet approximation for this
    // line: f = 2 and rec = 1.05 give F = 2.1 and G = 0.476.
    bv->F = f * rec;
    bv->G = std::fabs(bv->F) <= 1e-10 ? 1e10 : 1.0 / bv->F;
    for (int k = 0; k < b->D; ++k) {
      uint32_t fl = b->var_flags[k];
      // Brings the values back to the applied load. Scaled parameters were normalised with 1 / x
      // and so need 1 / f: for v = 10, scale 50 and x = 2 the normalised value is 0.4, at factor 3
      // it is 1.2, and 1.2 * 50 / 6 is 10 again.
      double back = (is_param(fl) && (fl & YF_SCALED)) ? inv_f : inv_lambda;
      v[k] *= b->scale[k] * back;
    }
    if (i == 0 || bv->F < F_min) F_min = bv->F;
    if (i == 0 || bv->G > G_max) G_max = bv->G;
  }
  sol->F_min = F_min;
  sol->G_max = G_max;
  if (f > 0.0) sol->ratio = F_min / f;
  for (int r2 = 0; r2 < m; ++r2) {
    // Applied force minus the force carried at that load. It is about 0 for rows held as
    // equations; for a row switched off it shows the imbalance that was left.
    carried[r2] = F[r2] - inv_lambda * carried[r2];
    if (r2 == 0 || carried[r2] < sol->residual_min) sol->residual_min = carried[r2];
    if (r2 == 0 || carried[r2] > sol->residual_max) sol->residual_max = carried[r2];
  }
  h->status = LP_STATUS_READY;
  sol->status = 0;
  return 1;
}
