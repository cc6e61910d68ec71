// Solution control of the beam engine for all load cases at once: the check
// of the defined system with the set-up pass that subdivides sections into
// elements, the iteration loop over the passes, and the status report.
#include <cstdarg>
#include <cstdio>

#include "brelcalc/clcbrel_intern.h"

void clcbrel_clear_equations();

namespace {

// Splits s at x through the engine's split; the piece cut off the front
// becomes an inner piece (kind 0) and the new piece keeps s's kind.
ClcBrel_Section* cut(ClcBrel_Section* s, double x)
{
    int kind = s->data.kind;
    ClcBrel_Section* old_next = s->next;
    ClcBrel_Section* n = ClcBrel_Find_Section(x);
    if (n && n != old_next && n->prev == s) {  // a new piece behind s
        n->data.kind = kind;
        s->data.kind = 0;
        return n;
    }
    return s;
}

int round_up_even(int c)
{
    return (c % 2) ? c + 1 : c;
}

// Cuts [cur, m] of section s into c equal pieces (c from the element length h).
ClcBrel_Section* cut_range(ClcBrel_Section* s, double cur, double m, double h)
{
    if (!(m - cur > h)) return s;
    int c = round_up_even((int)((m - cur) / h + 0.9));
    for (int j = 1; j < c; ++j) s = cut(s, cur + j * (m - cur) / c);
    return s;
}

void setup_pass(int n)
{
    if (n < 1) n = 5;
    ClcBrel_Section* s = g_clc.head;
    while (s && s != g_clc.end) {
        ClcBrel_Section* stop = s->next;  // pieces made here are not visited again
        const double L = s->data.xe - s->data.xa;
        const double rl = s->data.rel_end - s->data.rel_start;
        int count = 0;
        double h = 0.0;
        if (s->data.haunch && rl > 0.0) {
            double q = rl * n;
            h = L / q;
            if (h > 0.0 && L > h) count = (int)(q + 0.5);
        }
        int nl = 0;
        const double* lengths = nullptr;
        if (g_clc.cb.section_subdivision) {
            int k = g_clc.cb.section_subdivision(&s->data, &nl, &lengths);
            if (k > count) count = k;
        }
        bool divide = true;
        if (count > 1) h = L / count;
        else if (nl >= 1 && lengths) h = L;
        else divide = false;
        if (divide) {
            ClcBrel_Message(CLCBREL_MSG_DETAIL, 9, s->data.xa, s->data.xe, count);
            const double xe = s->data.xe;
            double cur = s->data.xa;
            for (int k = 0; lengths && k < nl; ++k) {
                if (!(lengths[k] > 0.0)) continue;
                double m = cur + lengths[k] < xe ? cur + lengths[k] : xe;
                s = cut_range(s, cur, m, h);
                if (m < xe) s = cut(s, m);
                cur = m;
            }
            if (count > 0) s = cut_range(s, cur, xe, h);
        }
        s = stop;
    }
    int i = 0;
    for (ClcBrel_Section* t = g_clc.head; t && t != g_clc.end; t = t->next, ++i)
        ClcBrel_Message(CLCBREL_MSG_DETAIL, 10, i, t->data.xa, t->data.xe, t->data.rel_start,
                        t->data.rel_end, t->data.kind);
}

// Place of an equation for the status messages.
void place_of(int eq, double* x, const char** label)
{
    ClcBrel_Dof_Place(eq, x, label);
}

}  // namespace

int Check_System_and_Loadcases(int n)
{
    if (!g_clc.head || g_clc.head == g_clc.end) {
        std::fputs("Check_System_and_Loadcases: no Problem defined\n", stdout);
        return 0;
    }
    for (ClcBrel_Section* s = g_clc.head; s != g_clc.end; s = s->next) {
        if (!s->data.client) {
            std::fputs("Check_System_and_Loadcases: undefined Section:\n", stdout);
            std::printf("xa=%.3f, xe=%.3f\n", s->data.xa, s->data.xe);
            return 0;
        }
    }
    setup_pass(n);
    return 1;
}

int ClcBrel_Prepare_Loadcases(double dx)
{
    ClcBrel_Message(CLCBREL_MSG_PROGRESS, 1, dx, g_clc.nloadcases);
    if (!ClcBrel_Alloc_Equations(g_clc.nloadcases)) return 0;
    // Without its result points a solution would give no point results.
    if (!ClcBrel_Alloc_Point_Results(dx)) return 0;
    ClcBrel_Alloc_Support_Results();
    ClcBrel_Alloc_Spring_Results();
    return 1;
}

int ClcBrel_Calc_Loadcases(double dx)
{
    if (!ClcBrel_Prepare_Loadcases(dx)) return 0;
    ClcBrel_Solve_Loadcases();
    ClcBrel_Message(CLCBREL_MSG_PROGRESS, 3);
    return 1;
}

int ClcBrel_Prepare_Single(double dx)
{
    if (!ClcBrel_Alloc_Equations(1)) return 0;
    if (!ClcBrel_Alloc_Point_Results(dx)) return 0;
    ClcBrel_Alloc_Support_Results();
    ClcBrel_Alloc_Spring_Results();
    return 1;
}

int ClcBrel_Check_And_Calc(int n, double dx)
{
    if (!Check_System_and_Loadcases(n)) return 0;
    return ClcBrel_Calc_Loadcases(dx);
}

int ClcBrel_End_Lastkollektive()
{
    return 1;
}

const Lastkollektiv* ClcBrel_Current_Lastkollektiv()
{
    return g_clc.collective;
}

int ClcBrel_Solve_Loadcases()
{
    const ClcBrel_Callbacks& cb = g_clc.cb;
    clcbrel_status_template(&g_clc.status);
    ClcBrel_Status local;
    clcbrel_status_template(&local);
    const int n = g_clc.ncols;
    if (!g_clc.eqblock) return 0;

    const int P = cb.max_passes ? cb.max_passes(0) : 1;
    ClcBrel_Message(CLCBREL_MSG_PROGRESS, 2, P, n);
    if (cb.spring_prepare) {
        for (ClcBrel_Section* s = g_clc.head; s; s = s->next) {
            int flag = 1;
            for (ClcBrel_SpringItem* it = s->springs; it; it = it->next) cb.spring_prepare(it, &flag);
        }
    }
    int passes = 0;
    for (int k = 0; k < P; ++k) {
        if (cb.pass_start) cb.pass_start(k, n);
        if (cb.section_pass_start)
            for (ClcBrel_Section* s = g_clc.head; s && s != g_clc.end; s = s->next)
                cb.section_pass_start(&s->data);
        clcbrel_clear_equations();
        ClcBrel_Assemble_Stiffness();
        for (int j = 0; j < n; ++j) {
            if (cb.load_add)
                for (ClcBrel_Section* s = g_clc.head; s; s = s->next)
                    for (ClcBrel_LoadEntry* e = s->loads; e; e = e->next)
                        if (e->item.index == j) cb.load_add(&e->item, j, 1.0);
            ClcBrel_Assemble_Loads(j);
        }
        ClcBrel_Band_Solve(&local);
        ClcBrel_Section_End_Results();
        int converged = 1;
        if (cb.section_converged && g_clc.head != g_clc.end)
            for (ClcBrel_Section* s = g_clc.head; s && s != g_clc.end; s = s->next)
                if (!cb.section_converged(&s->data, nullptr)) converged = 0;
        if (cb.pass_end) cb.pass_end();
        passes = k;
        if (converged || !cb.section_converged || k + 1 == P) {
            if (!converged && cb.section_converged && k + 1 == P) passes = P;
            break;
        }
    }
    if (cb.solution_end) cb.solution_end(passes, P);
    g_clc.status = local;
    ClcBrel_Report_Status(&g_clc.status);
    ClcBrel_Point_Values();
    ClcBrel_Support_Values(nullptr);
    ClcBrel_Spring_Values();
    return 1;
}

void ClcBrel_Get_Status(ClcBrel_Status* out)
{
    if (out) *out = g_clc.status;
}

void ClcBrel_Set_Status(const ClcBrel_Status* in)
{
    if (in) g_clc.status = *in;
    else clcbrel_status_template(&g_clc.status);
}

int ClcBrel_Status_Failed(const ClcBrel_Status* st)
{
    return st && (st->flags & (CLCBREL_STATUS_SINGULAR | CLCBREL_STATUS_UNSTABLE | CLCBREL_STATUS_NOT_CONVERGED)) ? 1 : 0;
}

namespace {

void format_status_line(char* buffer, int size, int code, ...)
{
    va_list ap;
    va_start(ap, code);
    ClcBrel_Format_Message(nullptr, buffer, size, code, ap);
    va_end(ap);
}

}  // namespace

const char* ClcBrel_Status_Text(const ClcBrel_Status* st, char* buffer, int size)
{
    if (!buffer || size <= 0) return buffer;
    buffer[0] = 0;
    if (!st) return buffer;
    double x = 0.0;
    const char* label = nullptr;
    // In the order of the report.
    if (st->flags & CLCBREL_STATUS_SINGULAR) {
        place_of(st->singular_equation, &x, &label);
        format_status_line(buffer, size, 4, x, label, st->singular_threshold);
    } else if (st->flags & CLCBREL_STATUS_UNSTABLE) {
        place_of(st->unstable_equation, &x, &label);
        format_status_line(buffer, size, 5, x, label, st->unstable_reciprocal);
    } else if (st->flags & CLCBREL_STATUS_NOT_CONVERGED) {
        format_status_line(buffer, size, 6, st->passes, st->max_passes);
    }
    return buffer;
}

void ClcBrel_Report_Status(const ClcBrel_Status* st)
{
    if (!st) return;
    if (st->flags & CLCBREL_STATUS_SINGULAR) {
        double x;
        const char* label;
        place_of(st->singular_equation, &x, &label);
        ClcBrel_Message(CLCBREL_MSG_DIAGNOSTIC, 4, x, label, st->singular_threshold);
    }
    if (st->flags & CLCBREL_STATUS_UNSTABLE) {
        double x;
        const char* label;
        place_of(st->unstable_equation, &x, &label);
        ClcBrel_Message(CLCBREL_MSG_DIAGNOSTIC, 5, x, label, st->unstable_reciprocal);
    }
    if (st->flags & CLCBREL_STATUS_NOT_CONVERGED) {
        ClcBrel_Message(CLCBREL_MSG_DIAGNOSTIC, 6, st->passes, st->max_passes);
        const ClcBrel_ConvergenceFamily& dfam = st->convergence.disp;
        if (dfam.deviation > dfam.tolerance)
            ClcBrel_Message(CLCBREL_MSG_DIAGNOSTIC, 7, 1, dfam.deviation, dfam.tolerance, dfam.x,
                            dfam.name ? dfam.name : "???");
        const ClcBrel_ConvergenceFamily& ffam = st->convergence.force;
        if (ffam.deviation > ffam.tolerance)
            ClcBrel_Message(CLCBREL_MSG_DIAGNOSTIC, 7, 2, ffam.deviation, ffam.tolerance, ffam.x,
                            ffam.name ? ffam.name : "???");
    }
}
