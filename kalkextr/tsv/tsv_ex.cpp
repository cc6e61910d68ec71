// tsv_ex.cpp - the extended partial-internal-forces method: method choice
// and its prepared yield function (module state), the method context of
// the current thin-walled section (line table, line set, optimisation
// problem, solver model, solution) and the evaluation of one set of forces.
#include "kalkextr/tsv/tsv_ex.h"

#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/kxalloc.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/tsv/tsv_ex_lp.h"

namespace {

struct KindInfo {
  int yield_id;
  int m;
  int rows[8];
};
const KindInfo kinds[4] = {
    {2, 4, {YF_N, YF_MY, YF_MZ, YF_B}},
    {1, 8, {YF_N, YF_VY, YF_VZ, YF_T, YF_MY, YF_MZ, YF_B, YF_TP}},
    {3, 4, {YF_N, YF_MY, YF_MZ, YF_B}},
    {4, 8, {YF_N, YF_VY, YF_VZ, YF_T, YF_MY, YF_MZ, YF_B, YF_TP}},
};

struct MethodState {
  int kind = 0;
  int accuracy = 3;
  YieldLinearisation* lin = nullptr;
  int n_facets = 0;
  int m = 0;
  const int* rows = nullptr;
  int prepared = 0;
  int prepared_result = 0;
} state;

int clamp_accuracy(int a) { return a <= 0 ? 3 : (a > 10 ? 10 : a); }

int ops_evaluate(void* object, void* a, void* b, void* c, void* d, void* e, void*) {
  return TSV_Ex_Calc(static_cast<TSV_Ex_Context*>(object), static_cast<const TSV_Ex_Options*>(a),
                     static_cast<const double*>(b), static_cast<const double*>(c),
                     static_cast<TSV_Ex_Result*>(d), static_cast<TSV_Ex_LineArray**>(e));
}

void free_context(TSV_Ex_Context* c) {
  if (!c) return;
  Opt_Free_Solution(c->solution);
  if (c->solver) Opt_Delete_Solver(c->solver);
  Opt_Free_Problem(c->problem);
  Opt_Free_Line_Set(c->set);
  DWQB_Free_Line_Table(c->table);
  TSG_Free_Line_Shears(c->shears);
  KX_FREE("TSV_Ex_Context", c);
}

void default_options(TSV_Ex_Options* o) {
  std::memset(o, 0, sizeof *o);
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  o->alpha = v.alpha;
  o->y_S = v.y_S;
  o->z_S = v.z_S;
  o->y_M = v.y_M;
  o->z_M = v.z_M;
  o->c = 100.0;
}

}  // namespace

const DWQB_CalcMethodOps TSV_Ex_Method = {TSV_Ex_Build_Context, ops_evaluate, TSV_Ex_Free_Context,
                                          nullptr};

int Get_TSV_Ex_Kind() { return state.kind; }
int Get_TSV_Ex_Accuracy() { return state.accuracy; }

void Select_TSV_Ex_Method(int kind, int accuracy) {
  if (kind < 0 || kind > 3) kind = 0;
  accuracy = clamp_accuracy(accuracy);
  if (kind != state.kind || accuracy != state.accuracy) {
    // A context of the old choice refers to its linearisation and its row
    // layout: it goes before the linearisation does.
    if (DWQB_Get_Calc_Method() == &TSV_Ex_Method) DWQB_Release_Calc_Method_Object();
    Free_Yield_Linearisation(state.lin);
    state.lin = nullptr;
    state.prepared = 0;
    state.kind = kind;
    state.accuracy = accuracy;
    Reset_Linienmodell_Cache();
  }
  DWQB_Set_Calc_Method(&TSV_Ex_Method);
}

int TSV_Ex_Prepare_Yield_Function() {
  if (state.prepared) return state.prepared_result;
  Opt_Set_Solver(&LP_Solver_Ops);
  const KindInfo& k = kinds[state.kind];
  state.prepared_result = 0;
  YieldLinearisation* lin = Yield_Linearise(Get_Yield_Function(k.yield_id), state.accuracy);
  if (lin) {
    state.lin = lin;
    state.n_facets = lin->n_facets;
    state.m = k.m;
    state.rows = k.rows;
    state.prepared_result = 1;
  }
  state.prepared = 1;
  return state.prepared_result;
}

void* TSV_Ex_Build_Context(const double*, void*) {
  if (!TSV_Ex_Prepare_Yield_Function()) return nullptr;
  auto* c = static_cast<TSV_Ex_Context*>(KX_CALLOC("TSV_Ex_Context", 1, sizeof(TSV_Ex_Context)));
  if (!c) return nullptr;
  const DWQB_Section* sec = DWQB_Get_Section();
  c->y_S = sec->values.y_S;
  c->z_S = sec->values.z_S;
  c->y_M = sec->values.y_M;
  c->z_M = sec->values.z_M;
  c->ref_angle = 0.0;
  c->c = 100.0;
  c->kind = state.kind;
  if (!DWQB_Build_Line_Table(&c->table, 0)) {
    free_context(c);
    return nullptr;
  }
  DWQB_Sort_Line_Table(c->table);
  c->cells = c->table->cell_count;
  const int n = TSG_Count_Lines(c->table, 1);
  const YieldFunction* yf = state.lin->function;
  c->set = Opt_New_Line_Set(n, yf->D, state.m, state.rows, yf->var_flags);
  if (!c->set || n <= 0) {
    free_context(c);
    return nullptr;
  }
  for (int i = 0; i < n; ++i) {
    int li = -1, si = -1;
    const DWQB_LineTableEntry* e = TSG_Get_Line(c->table, i, 1, &li, &si);
    if (!e) {
      free_context(c);
      return nullptr;
    }
    OptLineRecord& r = c->set->lines[i];
    r.flags = e->kind == 1 ? OPT_LINE_NO_NORMAL : 0;
    r.e_yS = e->y - c->y_S;
    r.e_zS = e->z - c->z_S;
    r.e_yM = e->y - c->y_M;
    r.e_zM = e->z - c->z_M;
    r.omega = e->omega;
    r.t = e->t;
    r.b = e->L;
    r.phi = e->angle;
    r.line_index = li;
    r.sub_index = si;
  }
  Opt_Calc_Line_Capacities(c->set);
  c->problem = Opt_New_Problem_For_Lines(c->set, state.lin, 1.0);
  if (c->problem) c->solver = Opt_Build_Solver(c->problem);
  if (c->solver && Opt_Get_Solver() == &LP_Solver_Ops &&
      static_cast<LP_Handle*>(c->solver)->status != LP_STATUS_READY) {
    free_context(c);
    return nullptr;
  }
  if (c->solver) c->solution = Opt_New_Solution(c->problem);
  if (!c->problem || !c->solver || !c->solution) {
    free_context(c);
    return nullptr;
  }
  return c;
}

void TSV_Ex_Free_Context(void* context, void*) { free_context(static_cast<TSV_Ex_Context*>(context)); }

int TSV_Ex_Calc(TSV_Ex_Context* ctx, const TSV_Ex_Options* options, const double* F,
                const double* material, TSV_Ex_Result* result, TSV_Ex_LineArray** lines) {
  if (!ctx || !F || !material || !result) return 0;
  if (ctx->kind != state.kind || !state.lin) return 0;
  const double fy = material[1];
  result->flags |= TSV_EX_EVALUATED;
  TSV_Ex_Options o;
  if (options) o = *options;
  else default_options(&o);
  if (!(o.flags & (TSV_EX_NO_WARPING | TSV_EX_NO_WARPING_TEST))) {
    const DWQB_SectionValues& v = DWQB_Get_Section()->values;
    if (v.I_T * 4.1666666666666667e-7 * o.c * o.c >= v.C_M) o.flags |= TSV_EX_NO_WARPING;
  }
  const bool no_warping = o.flags & TSV_EX_NO_WARPING;

  // Forces in the context's axes.
  const double da = o.alpha - ctx->ref_angle;
  const double cs = std::cos(da), sn = std::sin(da);
  double R[8];
  R[0] = F[0];
  R[1] = F[1] * cs - F[2] * sn;
  R[2] = F[2] * cs + F[1] * sn;
  R[3] = F[3];
  R[4] = (o.z_S - ctx->z_S) * F[0] + F[4] * cs - F[5] * sn;
  R[5] = F[5] * cs + F[4] * sn - (o.y_S - ctx->y_S) * F[0];
  R[6] = F[6];
  R[7] = F[7];

  const int m = state.m;
  double rhs[8];
  int off[8];
  for (int r = 0; r < m; ++r) {
    off[r] = 0;
    switch (state.rows[r]) {
      case YF_N: rhs[r] = R[0]; break;
      case YF_VY: rhs[r] = R[1]; break;
      case YF_VZ: rhs[r] = R[2]; break;
      case YF_T: rhs[r] = F[3] + F[6]; break;
      case YF_MY: rhs[r] = R[4]; break;
      case YF_MZ: rhs[r] = R[5]; break;
      case YF_B: rhs[r] = F[7]; off[r] = no_warping; break;
      case YF_TW: rhs[r] = F[6]; break;
      case YF_TP: rhs[r] = F[3]; off[r] = no_warping || ctx->cells > 0; break;
      default: rhs[r] = 0.0; break;
    }
  }

  Opt_Clear_Solution(ctx->solution);
  if (!TSG_Calc_Line_Shears(R, ctx->table, fy, &ctx->shears, 0, 1)) return 0;
  if (ctx->kind == 0 || ctx->kind == 2) {
    const int D = ctx->set->D;
    for (int i = 0; i < ctx->solution->n_blocks && i < ctx->shears->count; ++i)
      ctx->solution->blocks[i].values[D - 1] = ctx->shears->items[i].U_tau;
  }
  if (!Opt_Solve(ctx->solver, rhs, off, fy, ctx->solution)) return 0;

  result->flags = no_warping ? 0x1010011u : 0x1000011u;
  result->f_pl = ctx->solution->F_min;
  result->U_pl = ctx->solution->G_max;
  for (int i = 0; i < 8; ++i) result->forces[i] = F[i];
  if (no_warping)
    for (int r = 0; r < m; ++r)
      if (state.rows[r] == YF_B) result->forces[7] += ctx->solution->buffer[r];
  for (int i = 0; i < 8; ++i) result->forces[i] *= result->f_pl;
  for (int i = 0; i < 8; ++i) result->rotated[i] = R[i];
  if (lines) return TSV_Ex_Fill_Line_Results(ctx, fy, lines);
  return 1;
}

int TSV_Ex_Evaluate(const double* forces, const double* material, const TSV_Ex_Options* options,
                    TSV_Ex_Result* result, TSV_Ex_LineArray** lines) {
  if (!forces || !material || !result || !DWQB_Get_Extended_Method()) return 0;
  if (DWQB_Get_Calc_Method() != &TSV_Ex_Method) return 0;
  const double key = material[1];
  void* ctx = DWQB_Get_Calc_Method_Object(&key);
  if (!ctx) return 0;
  return TSV_Ex_Calc(static_cast<TSV_Ex_Context*>(ctx), options, forces, material, result, lines);
}

int TSV_Ex_Check_Point(const double* forces, const double* material, const TSV_Ex_Options* options,
                       TSV_Ex_Result* result, TSV_Ex_LineArray** lines) {
  if (!result) return 0;
  std::memset(result, 0, sizeof *result);
  result->U_pl = -1.0;
  if (!forces || !material) return 0;
  return TSV_Ex_Evaluate(forces, material, options, result, lines);
}
