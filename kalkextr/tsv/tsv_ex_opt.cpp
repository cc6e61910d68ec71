// tsv_ex_opt.cpp - containers of the line-model optimisation problem: line
// set and capacities, blocks with their equilibrium coefficients, offsets of
// the column and row layout, the solution record and the current solver.
#include "kalkextr/tsv/tsv_ex_opt.h"

#include <cmath>
#include <cstring>

#include "kalkextr/kxalloc.h"

namespace {
const OptSolverOps* current_solver = nullptr;
}

// ---- line set -------------------------------------------------------------

OptLineSet* Opt_New_Line_Set(int lines, int D, int rows, const int* row_codes,
                             const uint32_t* var_flags) {
  if (!row_codes || !var_flags || lines < 0 || D < 0 || rows < 0) return nullptr;
  auto* set = static_cast<OptLineSet*>(KX_CALLOC("OptLineSet", 1, sizeof(OptLineSet)));
  if (!set) return nullptr;
  set->n_lines = lines;
  set->D = D;
  set->m = rows;
  set->row_codes = static_cast<int*>(KX_MALLOC("OptLineSet.rows", sizeof(int) * (rows + 1)));
  set->var_flags = static_cast<uint32_t*>(KX_MALLOC("OptLineSet.vars", sizeof(uint32_t) * (D + 1)));
  set->lines = static_cast<OptLineRecord*>(
      KX_CALLOC("OptLineSet.lines", lines + 1, sizeof(OptLineRecord)));
  if (!set->row_codes || !set->var_flags || !set->lines) {
    Opt_Free_Line_Set(set);
    return nullptr;
  }
  std::memcpy(set->row_codes, row_codes, sizeof(int) * rows);
  std::memcpy(set->var_flags, var_flags, sizeof(uint32_t) * D);
  for (int i = 0; i < lines; ++i) {
    set->lines[i].line_index = -1;
    set->lines[i].sub_index = -1;
  }
  return set;
}

void Opt_Free_Line_Set(OptLineSet* set) {
  if (!set) return;
  KX_FREE("OptLineSet.rows", set->row_codes);
  KX_FREE("OptLineSet.vars", set->var_flags);
  KX_FREE("OptLineSet.lines", set->lines);
  KX_FREE("OptLineSet", set);
}

int Opt_Calc_Line_Capacity(OptLineRecord* l) {
  if (!l) return 0;
  double t = l->t, b = l->b;
  if (l->flags & OPT_LINE_NO_NORMAL) {
    l->A = l->W_1 = l->W_2 = 0.0;
  } else {
    l->A = t * b;
    l->W_1 = t * t * b / 4.0;
    l->W_2 = t * b * b / 4.0;
  }
  if (l->flags & OPT_LINE_NO_SHEAR) {
    l->A_1 = l->A_2 = l->W_T = 0.0;
  } else {
    l->A_1 = t * b;
    l->A_2 = t * b;
    l->W_T = t * t * (2.0 * b - t) / 4.0;
  }
  return 1;
}

int Opt_Calc_Line_Capacities(OptLineSet* set) {
  if (!set) return 0;
  for (int i = 0; i < set->n_lines; ++i) Opt_Calc_Line_Capacity(&set->lines[i]);
  return 1;
}

// ---- blocks ---------------------------------------------------------------

int Opt_Count_Parameters(const OptBlock* block) {
  if (!block || !block->var_flags) return 0;
  int p = 0;
  for (int j = 0; j < block->D; ++j)
    if (block->var_flags[j] & YF_PARAMETER) ++p;
  return p;
}

OptBlock* Opt_New_Block(const YieldLinearisation* lin, int m, const uint32_t* var_flags,
                        const int* row_codes) {
  if (!lin) return nullptr;
  auto* b = static_cast<OptBlock*>(KX_CALLOC("OptBlock", 1, sizeof(OptBlock)));
  if (!b) return nullptr;
  b->D = lin->D;
  b->n_facets = lin->n_facets;
  b->m = m;
  b->lin = lin;
  b->var_flags = var_flags;
  b->row_codes = row_codes;
  b->coef = static_cast<double*>(
      KX_CALLOC("OptBlock.coef", static_cast<size_t>(m + 1) * b->D + 1, sizeof(double)));
  if (!b->coef) {
    KX_FREE("OptBlock", b);
    return nullptr;
  }
  b->scale = b->coef + static_cast<size_t>(m) * b->D;
  for (int j = 0; j < b->D; ++j) b->scale[j] = 1.0;
  b->n_params = Opt_Count_Parameters(b);
  return b;
}

void Opt_Free_Block(OptBlock* block) {
  if (!block) return;
  KX_FREE("OptBlock.coef", block->coef);
  KX_FREE("OptBlock", block);
}

double* Opt_Block_Row(const OptBlock* block, int code) {
  if (!block || !block->coef) return nullptr;
  int pos = -1;
  if (block->row_codes) {
    for (int r = 0; r < block->m; ++r)
      if (block->row_codes[r] == code) {
        pos = r;
        break;
      }
  } else {
    pos = code;
  }
  if (pos < 0 || pos >= block->m) return nullptr;
  return block->coef + static_cast<size_t>(pos) * block->D;
}

double* Opt_Block_Row_At(const OptBlock* block, int position, int* code) {
  if (!block || !block->coef || position < 0 || position >= block->m) return nullptr;
  if (code) *code = block->row_codes ? block->row_codes[position] : -1;
  return block->coef + static_cast<size_t>(position) * block->D;
}

const double* Opt_Block_Facet(const OptBlock* block, int j, double* rhs) {
  return block ? Yield_Facet(block->lin, j, rhs) : nullptr;
}

int Opt_Block_Two_Sided(const OptBlock* block) {
  return block ? Yield_Is_Two_Sided(block->lin) : 0;
}

void Opt_Line_Coefficients(const OptLineRecord* l, int m, const int* row_codes, int D,
                           const uint32_t* var_flags, double s, double* coef, double* scales) {
  if (!l || !var_flags || !coef || !scales) return;
  for (int i = 0; i < m * D; ++i) coef[i] = 0.0;
  for (int j = 0; j < D; ++j) scales[j] = 1.0;
  const double tau = s * 0.5773502691896258;
  const double c = std::cos(l->phi), n = std::sin(l->phi);
  const double e_t = n * l->e_zM + c * l->e_yM;
  const double e_n = c * l->e_zM - n * l->e_yM;
  auto put = [&](int row_code, int j, double value) {
    for (int r = 0; r < m; ++r) {
      int code = row_codes ? row_codes[r] : r;
      if (code == row_code) coef[r * D + j] = value;
    }
  };
  for (int j = 0; j < D; ++j) {
    double sc;
    switch (var_flags[j] & YF_CODE_MASK) {
      case 0:  // N
        sc = l->A * s;
        put(YF_N, j, sc);
        put(YF_MY, j, l->e_zS * sc);
        put(YF_MZ, j, -l->e_yS * sc);
        put(YF_B, j, l->omega * sc);
        break;
      case 1:  // shear along the line
        sc = l->A_1 * tau;
        put(YF_VY, j, c * sc);
        put(YF_VZ, j, n * sc);
        put(YF_T, j, -e_n * sc);
        put(YF_TW, j, -e_n * sc);
        break;
      case 2:  // shear across the line
        sc = l->A_2 * tau;
        put(YF_VY, j, -n * sc);
        put(YF_VZ, j, c * sc);
        put(YF_T, j, e_t * sc);
        put(YF_TW, j, e_t * sc);
        break;
      case 3:  // St. Venant torsion of the strip
        sc = l->W_T * tau;
        put(YF_T, j, sc);
        put(YF_TP, j, sc);
        break;
      case 4:  // moment out of plane
        sc = l->W_1 * s;
        put(YF_MY, j, c * sc);
        put(YF_MZ, j, n * sc);
        put(YF_B, j, e_t * sc);
        break;
      case 5:  // moment in plane
        sc = l->W_2 * s;
        put(YF_MY, j, -n * sc);
        put(YF_MZ, j, c * sc);
        put(YF_B, j, e_n * sc);
        break;
      default:
        continue;
    }
    scales[j] = sc;
  }
}

int Opt_Fill_Line_Block(OptBlock* block, int index, double scale, void* user) {
  auto* set = static_cast<OptLineSet*>(user);
  if (!block || !set || !set->row_codes || !set->var_flags || index < 0 || index >= set->n_lines)
    return 0;
  block->var_flags = set->var_flags;
  block->row_codes = set->row_codes;
  block->n_params = Opt_Count_Parameters(block);
  Opt_Line_Coefficients(&set->lines[index], block->m, set->row_codes, block->D, set->var_flags,
                        scale, block->coef, block->scale);
  return 1;
}

// ---- problem --------------------------------------------------------------

void Opt_Calc_Offsets(OptProblem* pr) {
  if (!pr) return;
  int sD = 0, sP = 0, sAux = 0, sF = 0, sAbs = 0;
  for (int i = 0; i < pr->n_blocks; ++i) {
    OptBlock* b = pr->blocks[i];
    int p = Opt_Count_Parameters(b);
    int primary = b->D - p;
    b->n_params = p;
    if (Opt_Block_Two_Sided(b)) {
      b->n_aux = primary;
      b->n_abs = 2 * primary;
    } else {
      b->n_aux = 0;
      b->n_abs = 0;
    }
    b->col_primary = sD - sP + sAux;
    b->col_aux = b->col_primary + primary;
    b->row_abs = sF + sAbs;
    b->row_facet = b->row_abs + b->n_abs;
    sD += b->D;
    sP += p;
    sAux += b->n_aux;
    sF += b->n_facets;
    sAbs += b->n_abs;
  }
  pr->sum_D = sD;
  pr->sum_params = sP;
  pr->sum_aux = sAux;
  pr->sum_facets = sF;
  pr->sum_abs = sAbs;
}

OptProblem* Opt_New_Problem(const YieldLinearisation* lin, int m, const int* row_codes, int blocks,
                            OptFillBlock fill, double scale, void* user) {
  if (!lin || blocks < 0 || m < 0) return nullptr;
  auto* pr = static_cast<OptProblem*>(KX_CALLOC("OptProblem", 1, sizeof(OptProblem)));
  if (!pr) return nullptr;
  pr->m = m;
  pr->row_codes = row_codes;
  pr->blocks = static_cast<OptBlock**>(KX_CALLOC("OptProblem.blocks", blocks + 1, sizeof(OptBlock*)));
  if (!pr->blocks) {
    KX_FREE("OptProblem", pr);
    return nullptr;
  }
  for (int i = 0; i < blocks; ++i) {
    OptBlock* b = Opt_New_Block(lin, m, nullptr, row_codes);
    if (!b) {
      Opt_Free_Problem(pr);
      return nullptr;
    }
    pr->blocks[i] = b;
    pr->n_blocks = i + 1;
    if (fill && !fill(b, i, scale, user)) {
      Opt_Free_Problem(pr);
      return nullptr;
    }
  }
  Opt_Calc_Offsets(pr);
  return pr;
}

OptProblem* Opt_New_Problem_For_Lines(OptLineSet* set, const YieldLinearisation* lin, double scale) {
  if (!set || !lin) return nullptr;
  return Opt_New_Problem(lin, set->m, set->row_codes, set->n_lines, Opt_Fill_Line_Block, scale, set);
}

void Opt_Free_Problem(OptProblem* pr) {
  if (!pr) return;
  if (pr->blocks)
    for (int i = 0; i < pr->n_blocks; ++i) Opt_Free_Block(pr->blocks[i]);
  KX_FREE("OptProblem.blocks", pr->blocks);
  KX_FREE("OptProblem", pr);
}

// ---- solution -------------------------------------------------------------

OptSolution* Opt_New_Solution(const OptProblem* pr) {
  if (!pr) return nullptr;
  auto* s = static_cast<OptSolution*>(KX_CALLOC("OptSolution", 1, sizeof(OptSolution)));
  if (!s) return nullptr;
  s->n_blocks = pr->n_blocks;
  s->m = pr->m;
  s->sum_D = pr->sum_D;
  s->ratio = 1.0;
  s->buffer = static_cast<double*>(
      KX_CALLOC("OptSolution.buffer", static_cast<size_t>(pr->m) + pr->sum_D + 1, sizeof(double)));
  s->blocks = static_cast<OptBlockValues*>(
      KX_CALLOC("OptSolution.blocks", pr->n_blocks + 1, sizeof(OptBlockValues)));
  if (!s->buffer || !s->blocks) {
    Opt_Free_Solution(s);
    return nullptr;
  }
  double* v = s->buffer + pr->m;
  for (int i = 0; i < pr->n_blocks; ++i) {
    s->blocks[i].D = pr->blocks[i]->D;
    s->blocks[i].values = v;
    v += pr->blocks[i]->D;
  }
  return s;
}

void Opt_Free_Solution(OptSolution* s) {
  if (!s) return;
  KX_FREE("OptSolution.buffer", s->buffer);
  KX_FREE("OptSolution.blocks", s->blocks);
  KX_FREE("OptSolution", s);
}

void Opt_Clear_Solution(OptSolution* s) {
  if (!s || !s->buffer) return;
  std::memset(s->buffer, 0, sizeof(double) * (static_cast<size_t>(s->m) + s->sum_D));
}

// ---- solver interface -----------------------------------------------------

const OptSolverOps* Opt_Set_Solver(const OptSolverOps* ops) {
  const OptSolverOps* old = current_solver;
  current_solver = ops;
  return old;
}

const OptSolverOps* Opt_Get_Solver() { return current_solver; }

void* Opt_Build_Solver(const OptProblem* problem) {
  if (!current_solver || !current_solver->build) return nullptr;
  return current_solver->build(problem, current_solver->user);
}

int Opt_Solve(void* handle, const double* rhs, const int* switched_off, double scale,
              OptSolution* solution) {
  if (!current_solver || !current_solver->solve) return 0;
  return current_solver->solve(handle, rhs, switched_off, scale, solution, current_solver->user);
}

void Opt_Delete_Solver(void* handle) {
  if (current_solver && current_solver->del) current_solver->del(handle, current_solver->user);
}
