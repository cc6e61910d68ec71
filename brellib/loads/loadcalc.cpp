// loadcalc.cpp - the calculation step: sections, supports, springs, control
// points and every load component of every load case are defined in the
// analysis core, then the application's driver solves and finishes.  The
// installed driver calls are this module's state.
#include "brellib/loads/loadcalc.h"

#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"

namespace {

Calculation_Hooks g_hooks;

void build_result_list() {
    if (g_hooks.build_result_selection_list) g_hooks.build_result_selection_list();
}

void finish() {
    if (g_hooks.finish_calculation) g_hooks.finish_calculation();
}

}  // namespace

void Set_Calculation_Hooks(const Calculation_Hooks *hooks) {
    g_hooks = hooks ? *hooks : Calculation_Hooks{};
}

// ---- definitions --------------------------------------------------------

void Define_Section_To_Engine(BeamSection *node) {
    if (!node || !node->next) return;  // the end node has no span
    Fe_Define_Section(node->x, node->x + node->length, node->data);
}

void Define_Springs_To_Engine(BeamSection *node) {
    if (!node || !node->data) return;
    Support_Define(&node->data->support, node->x, 0);
    if (node->next) Fe_Define_Springs(node->x, node->x + node->length, node->data);
}

int Define_LLoad_To_Engine(const LineLoad *g) {
    if (!g) return 0;
    void *lc = g->lastfall;
    int kind = 0;
    double xa = 0, xb = 0, ga[3], gb[3], va[11], vb[11];
    for (int i = 0; LLoad_Get_Component(g, &kind, &xa, ga, va, &xb, gb, vb, i); ++i) {
        switch (kind) {
        case 0: Fe_Define_Line_Load(lc, xa, xb, va, ga, vb, gb); break;
        case 1: Fe_Define_Line_Uniform(lc, xa, xb, va); break;
        case 2: Fe_Define_Line_Load_Plain(lc, xa, xb, va, vb); break;
        case 4: Fe_Define_Line_Load_Ex(lc, xa, xb, va, ga, vb, gb); break;
        default: break;
        }
    }
    return 0;
}

int Define_SLoad_To_Engine(const PointLoad *p) {
    if (!p) return 0;
    int kind = 0, side = 1;
    double x = 0, geo[3], vec[11];
    if (!SLoad_Get_Component(p, &kind, &x, &side, geo, vec)) return 0;
    switch (kind) {
    case 0: Fe_Define_Point_Force(p->lastfall, x, side, vec, geo); break;
    case 1: Fe_Define_Point_Deformation(p->lastfall, x, vec, geo); break;
    case 4: Fe_Define_Point_Jump(p->lastfall, x, side, vec, geo); break;
    default: break;
    }
    return 0;
}

// ---- walk callbacks -----------------------------------------------------

int Prepare_LoadCase_Callback(Lastfall *lastfall, int *, void *) {
    Prepare_Lastfall(lastfall);
    return 1;
}

int Normalise_Trapezoid_Callback(LastfallLast *load, int *, void *) {
    if (load && load->data && load->ops && load->ops->kind == 2)
        LLoad_Normalise_Trapezoid(static_cast<LineLoad *>(load->data));
    return 1;
}

int Define_Load_Callback(LastfallLast *load, int *, void *) {
    if (!load || !load->data || !load->ops) return 1;
    if (load->ops->kind == 2) Define_LLoad_To_Engine(static_cast<LineLoad *>(load->data));
    else if (load->ops->kind == 1) Define_SLoad_To_Engine(static_cast<PointLoad *>(load->data));
    return 1;
}

// ---- the calculation ----------------------------------------------------

void Clear_Calc_Results(void) {
    ClcBrel_Free_Extremierungen();
    build_result_list();
}

int Calculate_System(void) {
    if (!g_hooks.setup_engine || !g_hooks.setup_engine()) {
        Clear_Calc_Results();
        return 0;
    }
    const Load_Counts *counts = Get_Load_Counts();
    if (Get_Beam_Length() <= 0.0 || (counts->line_loads <= 0 && counts->point_loads <= 0)) {
        Clear_Calc_Results();
        finish();
        return 0;
    }
    for (BeamSection *n = Get_First_Section(); n; n = n->next) Define_Section_To_Engine(n);
    for (BeamSection *n = Get_First_Section(); n; n = n->next) Define_Springs_To_Engine(n);
    Define_CtrlPt_Cuts();
    Einwirkungsgruppe *set = Current_Einwirkungsgruppe;
    // The loads of the expanded load cases and of the special action are
    // freed and made anew here: the window is told first, so that it lets go
    // of what it holds of them and draws them again after the calculation.
    if (const Load_Shell_Hooks *shell = Get_Load_Shell_Hooks(); shell && shell->expanded_loads_renewed)
        shell->expanded_loads_renewed();
    Walk_Lastfaelle(set, Prepare_LoadCase_Callback, nullptr);
    Free_Summe_Staendige_Lasten(set);
    Walk_Lastfaelle_Ex(set, Normalise_Trapezoid_Callback, nullptr, 15);
    Walk_Lastfaelle_Ex(set, Define_Load_Callback, nullptr, 10);
    const int result = g_hooks.solve_all ? g_hooks.solve_all() : 0;
    finish();
    build_result_list();
    return result;
}
