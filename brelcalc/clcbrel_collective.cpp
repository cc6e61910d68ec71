// Solution of one load collective at a time: the load cases of a design
// combination, factored and summed into one right-hand side, iterated in
// passes until the element reports convergence (second-order effects), with
// the optional hooks that add loads of the special cases 501 and 502.
#include <cstring>
#include <vector>

#include "brelcalc/clcbrel_intern.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

// Slot 5 for every load item of engine load case `index` with factor f.
void add_case(int index, double f)
{
    if (!g_clc.cb.load_add) return;
    for (ClcBrel_Section* s = g_clc.head; s; s = s->next)
        for (ClcBrel_LoadEntry* e = s->loads; e; e = e->next)
            if (e->item.index == index) g_clc.cb.load_add(&e->item, 0, f);
}

int special_index(const void* object)
{
    for (int k = 0; k < 3; ++k)
        if (object == &g_clc.special[k]) return g_clc.special[k].index;
    return -1;
}

// The load terms of one collective: the engine load cases with their
// factors in the order of the terms, and the load items of every case in
// the order of the sections, gathered once so that the passes do not search
// the load lists again.  The items of case 502, which the second hook puts
// anew in every pass, are looked up in every pass.  The additions are made
// section by section (within a section in the order of the terms, as a walk
// case by case adds them), so that the data of a section is taken up once.
struct Terms {
    struct Case {
        int index;
        double f;
    };
    struct Entry {
        ClcBrel_LoadItem* item;
        int section;  // place in the section list
    };
    struct Add {
        ClcBrel_LoadItem* item;
        double f;
    };
    std::vector<Case> cases;
    std::vector<std::vector<Entry>> items;  // by engine index
    std::vector<int> filled;
    std::vector<Add> adds;   // every addition of the cases, section by section
    std::vector<int> start;  // per section, where its additions begin
    bool by_section = false;

    void gather(const Lastkollektiv* lk)
    {
        for (int i : filled) items[std::size_t(i)].clear();
        filled.clear();
        cases.clear();
        if (items.size() < 503) items.resize(503);
        int place = 0;
        for (ClcBrel_Section* s = g_clc.head; s; s = s->next, ++place)
            for (ClcBrel_LoadEntry* e = s->loads; e; e = e->next) {
                const int i = e->item.index;
                if (i < 0 || i >= 503) continue;
                if (items[std::size_t(i)].empty()) filled.push_back(i);
                items[std::size_t(i)].push_back({&e->item, place});
            }
        const int nt = Count_LastkollektivTerms(lk);
        for (int t = 0; t < nt; ++t) {
            const LastkollektivTerm* term = Get_LastkollektivTerm(lk, t);
            if (!term) continue;
            const double f = term->f1 * term->f2;
            if (f == 0.0) continue;
            if (term->kind == 1) {
                for (int j = 0; j < g_clc.nloadcases; ++j) {
                    const Lastfall* lf = static_cast<const Lastfall*>(g_clc.loadcases[j]);
                    if (lf && special_index(lf) < 0 && lf->einwirkung == term->object)
                        cases.push_back({j, f});
                }
            } else if (term->kind == 2) {
                int index = special_index(term->object);
                if (index < 0) index = ClcBrel_Loadcase_Index(term->object);
                if (index >= 0) cases.push_back({index, f});
            }
        }
        // Counted into place by section; a case looked up in every pass
        // keeps the walk case by case.
        by_section = true;
        for (const Case& c : cases)
            if (c.index == 502 || c.index < 0 || std::size_t(c.index) >= items.size()) by_section = false;
        if (!by_section) return;
        start.assign(std::size_t(place) + 1, 0);
        for (const Case& c : cases)
            for (const Entry& e : items[std::size_t(c.index)]) ++start[std::size_t(e.section) + 1];
        for (int k = 0; k < place; ++k) start[std::size_t(k) + 1] += start[std::size_t(k)];
        adds.resize(std::size_t(start[std::size_t(place)]));
        for (const Case& c : cases)
            for (const Entry& e : items[std::size_t(c.index)])
                adds[std::size_t(start[std::size_t(e.section)]++)] = {e.item, c.f};
    }

    void add(int index, double f) const
    {
        if (!g_clc.cb.load_add) return;
        if (index == 502 || index < 0 || std::size_t(index) >= items.size()) {
            add_case(index, f);
            return;
        }
        for (const Entry& e : items[std::size_t(index)]) g_clc.cb.load_add(e.item, 0, f);
    }

    void add_all() const
    {
        if (by_section) {
            if (!g_clc.cb.load_add) return;
            for (const Add& a : adds) g_clc.cb.load_add(a.item, 0, a.f);
            return;
        }
        for (const Case& c : cases) add(c.index, c.f);
    }
};

Terms g_terms;

// Keeps the worse of two family records (deviation and ratio).
void keep_worse(ClcBrel_ConvergenceFamily* best, const ClcBrel_ConvergenceFamily& cand)
{
    if (cand.deviation > best->deviation && cand.deviation > cand.tolerance * best->ratio) {
        *best = cand;
        best->ratio = cand.tolerance > 0 ? cand.deviation / cand.tolerance : best->ratio;
    }
}

}  // namespace

void ClcBrel_Set_Iteration_Parameter(int parameter)
{
    g_clc.iteration_parameter = parameter;
}

int ClcBrel_Get_Iteration_Parameter()
{
    return g_clc.iteration_parameter;
}

void ClcBrel_Set_Iteration_Function(int (*fn)(const Lastkollektiv*))
{
    g_clc.iteration_fn = fn;
}

int ClcBrel_Solve_Lastkollektiv(const Lastkollektiv* collective)
{
    return ClcBrel_Solve_Lastkollektiv_Ex(collective, nullptr);
}

int ClcBrel_Solve_Lastkollektiv_Ex(const Lastkollektiv* lk, const ClcBrel_CollectiveHooks* hooks)
{
    const ClcBrel_Callbacks& cb = g_clc.cb;
    clcbrel_status_template(&g_clc.status);
    if (!lk) return 0;
    ClcBrel_CollectiveHooks h{};
    if (hooks) h = *hooks;
    ClcBrel_Status local;
    clcbrel_status_template(&local);
    ClcBrel_ConvergenceRecord best{};
    best.disp.name = best.force.name = "???";
    const int p = g_clc.iteration_fn ? g_clc.iteration_fn(lk) : g_clc.iteration_parameter;
    const Lastkollektiv* previous = g_clc.collective;
    g_clc.collective = lk;
    void* s501 = &g_clc.special[1];
    void* s502 = &g_clc.special[2];
    auto finish = [&](int result) {
        if (h.second) ClcBrel_Remove_Case_Loads(s502);
        if (h.first) ClcBrel_Remove_Case_Loads(s501);
        g_clc.collective = previous;
        return result;
    };
    if (h.first) {
        ClcBrel_Remove_Case_Loads(s501);
        if (!h.first(lk, s501, h.user)) return finish(0);
    }
    const int P = cb.max_passes ? cb.max_passes(p) : 1;
    if (cb.spring_prepare) {
        for (ClcBrel_Section* s = g_clc.head; s; s = s->next) {
            int flag = 1;
            for (ClcBrel_SpringItem* it = s->springs; it; it = it->next) cb.spring_prepare(it, &flag);
        }
    }
    int r = 0;
    if (P < 1) {
        if (cb.solution_end) cb.solution_end(0, P);
        local.flags |= CLCBREL_STATUS_NOT_CONVERGED;
        local.passes = 0;
        local.max_passes = P;
    } else if (g_clc.eqblock) {
        for (;;) {
            if (h.second) {
                ClcBrel_Remove_Case_Loads(s502);
                if (!h.second(lk, s502, r, h.user)) return finish(0);
            }
            if (cb.pass_start) cb.pass_start(r, 1);
            if (cb.section_pass_start)
                for (ClcBrel_Section* s = g_clc.head; s && s != g_clc.end; s = s->next)
                    cb.section_pass_start(&s->data);
            if (r == 0) g_terms.gather(lk);
            g_terms.add_all();
            if (h.first) g_terms.add(501, 1.0);
            if (h.second) add_case(502, 1.0);
            clcbrel_clear_and_assemble_with_loads(0);
            if (r == 0) clcbrel_band_solve_kept(&local);
            else ClcBrel_Band_Solve(&local);
            // The end results of every section and, while they are at hand,
            // its convergence test.
            int converged = 1, i = 0;
            for (ClcBrel_Section* s = g_clc.head; s && s != g_clc.end; s = s->next, ++i) {
                if (cb.section_results) clcbrel_section_end_result(s, i);
                if (!cb.section_converged) continue;
                ClcBrel_ConvergenceRecord rec{};
                if (!cb.section_converged(&s->data, &rec)) converged = 0;
                keep_worse(&best.disp, rec.disp);
                keep_worse(&best.force, rec.force);
            }
            if (!cb.section_converged) {
                if (cb.pass_end) cb.pass_end();
                break;
            }
            if (cb.pass_end) cb.pass_end();
            if (converged) break;
            if (++r == P) break;
        }
        if (cb.solution_end) cb.solution_end(r, P);
        if (r >= P) {
            local.flags |= CLCBREL_STATUS_NOT_CONVERGED;
            local.passes = r;
            local.max_passes = P;
        }
        local.convergence = best;
    }
    g_clc.status = local;
    ClcBrel_Report_Status(&g_clc.status);
    ClcBrel_Point_Values();
    ClcBrel_Support_Values(lk);
    ClcBrel_Spring_Values();
    return finish(1);
}

int ClcBrel_Calc_Lastkollektiv(const Lastkollektiv* collective, double dx)
{
    const Lastkollektiv* previous = g_clc.collective;
    g_clc.collective = collective;
    int ok = ClcBrel_Prepare_Single(dx);
    if (ok) ok = ClcBrel_Solve_Lastkollektiv(collective);
    g_clc.collective = previous;
    return ok;
}
