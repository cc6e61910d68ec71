// Per-action envelopes of the engine's load-case results (see clcbrelx.h).
#include "brelcalc/clcbrelx.h"

#include <cstdio>
#include <cstring>

#include "brelcalc/clcbrel.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/combine/resultmatrix.h"
#include "kwxlib/kwxmem.h"

namespace {

// Views one result family. The positions and values pointers are borrowed from the ClcBrel getters
// and never freed here; only envelope is owned. Values are laid out by load case, then place, then
// stride numbers.
struct FamilyView {
    const double* positions = nullptr;
    const double* values = nullptr;
    int places = 0;
    int cases = 0;
    int stride = 0;
    double* envelope = nullptr;  // count blocks of places x 2 S^2
};

struct ExtremeState {
    Einwirkung* actions[CLCBRELX_MAX_ACTIONS] = {};
    int count = 0;
    int case_action[500] = {};
    int ncases = 0;
    FamilyView families[3];  // points, supports, spring-condition points
    // Created on first use and kept across recalculations; free_arrays leaves it alone.
    Extremierung* private_ex = nullptr;
};

ExtremeState g_x;

// Resetting each view whole also drops the borrowed pointers, so none outlives the results it
// pointed into. Old entries stay in the actions array, but a count of zero hides them from the
// lookups.
void free_arrays()
{
    for (FamilyView& f : g_x.families) {
        KWXFree(__FILE__, __LINE__, "ClcBrel envelopes", f.envelope);
        f = FamilyView{};
    }
    g_x.count = 0;
    g_x.ncases = 0;
}

Extremierung* private_extremierung()
{
    if (!g_x.private_ex) {
        g_x.private_ex = Create_Extremierung(1, 1, 1, "");
        if (!g_x.private_ex) Abort_Out_Of_Memory();
        // The action given here is only a starting value, since fill_family overwrites the term
        // before each calculation. At least one action must be registered by now, which the zero
        // check in ClcBrel_Calc_Extremierungen ensures.
        Add_ExtremierungTerm(g_x.private_ex, 1, g_x.actions[0], 1.0, 1.0, 1.0, 1.0);
    }
    return g_x.private_ex;
}

// Computes one block per action by pointing the same single term at each action in turn, so each
// calculation has to run before the next pass changes the term.
void fill_family(FamilyView& f)
{
    const int S = f.stride;
    // With 3 places and S = 2, a block is 3 * 2 * 2 * 2 = 24 doubles, so action 1 starts at double
    // 24 and each place takes 8.
    const std::size_t block = (std::size_t)f.places * 2 * S * S;
    // The envelopes start from the zeros of their fresh allocation.
    Extremierung* ex = private_extremierung();
    ExtremierungTerm* term = Get_ExtremierungTerm(ex, 0);
    if (!term) return;
    for (int i = 0; i < g_x.count; ++i) {
        Einwirkung* act = g_x.actions[i];
        const double c = act->header.type == 0 ? 1.0 : 0.0;
        term->kind = 1;
        term->object = act;
        term->f1 = c;
        term->f2 = 1.0;
        term->f3 = 1.0;
        term->f4 = 1.0;
        ExtremierungResultRequest req{};
        req.lastfall_result = ClcBrel_Loadcase_Matrix;
        // The view travels through user, which lets one callback serve all three families.
        req.user = &f;
        req.result = {f.envelope + block * i, f.places, S, 2 * S * S, 0, S * S};
        Calc_Extremierung_Result(ex, &req);
    }
}

// The outputs are filled even when no envelope exists; values is then null and the return value 0.
int get(const FamilyView& f, const double** positions, const double** values, int* places,
        int* count, int* size)
{
    if (positions) *positions = f.positions;
    if (values) *values = f.envelope;
    if (places) *places = f.places;
    if (count) *count = g_x.count;
    if (size) *size = 2 * f.stride * f.stride;
    return f.envelope ? f.places : 0;
}

int get_single(const FamilyView& f, const double** positions, const double** values,
               int* places, int* count, int* size)
{
    if (positions) *positions = f.positions;
    if (values) *values = nullptr;
    if (places) *places = f.places;
    if (count) *count = 1;
    if (size) *size = f.stride;
    return 0;
}

}  // namespace

int ClcBrel_Loadcase_Matrix(Lastfall* lastfall, void* user, ResultMatrix* out)
{
    const auto* f = static_cast<const FamilyView*>(user);
    *out = ResultMatrix{nullptr, 0, 0, 0};
    const int index = ClcBrel_Loadcase_Index(lastfall);
    // An unknown or out-of-range load case still returns 1, but with the empty matrix set above.
    if (!f || !f->values || index < 0 || index >= f->cases) return 1;
    // For index 2, 3 places and stride 2, the matrix starts at double 2 * 3 * 2 = 12.
    out->data = const_cast<double*>(f->values) + (std::size_t)index * f->places * f->stride;
    out->rows = f->places;
    out->cols = f->stride;
    out->stride = f->stride;
    return 1;
}

int ClcBrel_Calc_Extremierungen()
{
    // Must come first, because the getters below overwrite the views and the old envelope pointers
    // would be lost.
    free_arrays();
    int count = 0;
    void* const* table = nullptr;
    ClcBrel_Get_Loadcase_Table(&count, &table);
    if (!table) return 0;
    FamilyView* fam = g_x.families;
    int n = 0;
    ClcBrel_Get_PointResults(&fam[0].positions, &fam[0].values, &fam[0].places, &n,
                             &fam[0].stride);
    ClcBrel_Get_SupportResults(&fam[1].positions, &fam[1].values, &fam[1].places, &n,
                               &fam[1].stride);
    ClcBrel_Get_SpringResults(&fam[2].positions, &fam[2].values, &fam[2].places, &n,
                              &fam[2].stride);
    // Bounded by the size of case_action. The callback checks the same limit through cases, so
    // with 600 load cases, indexes 500 to 599 supply no values.
    g_x.ncases = count < 500 ? count : 500;
    for (FamilyView& f : g_x.families) f.cases = g_x.ncases;
    for (int j = 0; j < g_x.ncases; ++j) {
        const auto* lf = static_cast<const Lastfall*>(table[j]);
        Einwirkung* act = lf ? lf->einwirkung : nullptr;
        g_x.case_action[j] = -1;
        if (!act) continue;
        // Actions are numbered by first appearance: cases belonging to A, B, A give the list A, B
        // and the indexes 0, 1, 0.
        int k = 0;
        while (k < g_x.count && g_x.actions[k] != act) ++k;
        if (k == g_x.count) {
            if (g_x.count >= CLCBRELX_MAX_ACTIONS) {
                std::fputs("maximale Anzahl von Extremierungen erreicht\n", stdout);
                // Carries on so that later cases of already registered actions still get their
                // index.
                continue;
            }
            g_x.actions[g_x.count++] = act;
        }
        g_x.case_action[j] = k;
    }
    for (FamilyView& f : g_x.families) {
        // A skipped family keeps a null envelope, so its getter returns 0.
        if ((std::size_t)f.places * g_x.count == 0 || !f.values) continue;
        const std::size_t doubles = (std::size_t)f.places * 2 * f.stride * f.stride * g_x.count;
        f.envelope = static_cast<double*>(
            KWXCalloc(__FILE__, __LINE__, "ClcBrel envelopes", doubles, sizeof(double)));
        if (!f.envelope) Abort_Out_Of_Memory();
        fill_family(f);
    }
    return 1;
}

// Drops envelopes and views but leaves the engine's results in place, unlike
// ClcBrel_Free_Extremierungen.
void ClcBrel_Reset_Extremierungen()
{
    free_arrays();
}

void ClcBrel_Free_Extremierungen()
{
    free_arrays();
    ClcBrel_Free_Results();
}

// Numbers for action k at place p start at (k * places + p) * size; k = 1, p = 2, 3 places and
// size 8 give 40. The pointers hold until the next calculation, reset or free.
int ClcBrel_Get_PointExtremes(const double** positions, const double** values, int* places,
                              int* count, int* size)
{
    return get(g_x.families[0], positions, values, places, count, size);
}

int ClcBrel_Get_SupportExtremes(const double** positions, const double** values, int* places,
                                int* count, int* size)
{
    return get(g_x.families[1], positions, values, places, count, size);
}

int ClcBrel_Get_SpringExtremes(const double** positions, const double** values, int* places,
                               int* count, int* size)
{
    return get(g_x.families[2], positions, values, places, count, size);
}

Einwirkung* ClcBrel_Get_Extremierung(int i)
{
    return i >= 0 && i < g_x.count ? g_x.actions[i] : nullptr;
}

int ClcBrel_Count_Extremierungen()
{
    return g_x.count;
}

// Hands out the internal table, not a copy; only the first count entries are valid, and the next
// calculation rewrites them.
int ClcBrel_Get_Extremierungen(int* count, Einwirkung* const** array)
{
    if (count) *count = g_x.count;
    if (array) *array = g_x.actions;
    return g_x.count;
}

// Compares addresses, not contents. The index found also selects the action's envelope block; -1
// means not registered, as for every action after a reset.
int ClcBrel_Extremierung_Index(const Einwirkung* action)
{
    for (int k = 0; k < g_x.count; ++k)
        if (g_x.actions[k] == action) return k;
    return -1;
}

int ClcBrel_Get_PointEnvelope(const double** positions, const double** values, int* places,
                              int* count, int* size)
{
    return get_single(g_x.families[0], positions, values, places, count, size);
}

int ClcBrel_Get_SupportEnvelope(const double** positions, const double** values, int* places,
                                int* count, int* size)
{
    return get_single(g_x.families[1], positions, values, places, count, size);
}

int ClcBrel_Get_SpringEnvelope(const double** positions, const double** values, int* places,
                               int* count, int* size)
{
    return get_single(g_x.families[2], positions, values, places, count, size);
}
