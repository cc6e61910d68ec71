// Combination of load-case results for extremisations, load collectives,
// load-collective groups and the envelope of a check.  Scratch requests
// (own buffer, own info of the same shape) live for one call.
#include "kalkextr/combine/loadcomb.h"

#include "kalkextr/kxalloc.h"
#include "kalkextr/combine/loadcomb_product.h"
#include "kalkextr/combine/minmax.h"

#include <cstring>
#include <vector>

namespace {

// Alternative codes run from 30 to 56 inclusive, 27 values. The seen arrays index them as code -
// 30, so their size must follow this range.
bool is_alt(int code) { return code >= 30 && code <= 56; }

// A pair that already has data is left alone, stride and offsets included, so whoever supplies a
// buffer must set those fields as well. Negative sizes count as 0.
bool alloc_pair(ResultMatrixPair& p)
{
    if (p.data) return true;
    if (p.rows < 0) p.rows = 0;
    if (p.cols < 0) p.cols = 0;
    // Each row holds a min plane followed by a max plane, each of cols * cols values. With 3 rows
    // and 6 columns a plane is 36 doubles, the stride 72, the max plane starts at 36 and the
    // buffer has 216 doubles.
    const size_t plane = size_t(p.cols) * size_t(p.cols);
    size_t n = size_t(p.rows) * 2 * plane;
    // An empty shape still gets one double, because a non-null data pointer is what marks a buffer
    // as allocated.
    if (n == 0) n = 1;
    p.data = static_cast<double*>(KX_CALLOC("ResultMatrixPair", n, sizeof(double)));
    if (!p.data) return false;
    p.stride = int(2 * plane);
    p.min_offset = 0;
    p.max_offset = int(plane);
    return true;
}

// Works like alloc_pair, but for a single plane whose rows follow each other without gaps.
bool alloc_matrix(ResultMatrix& m)
{
    if (m.data) return true;
    if (m.rows < 0) m.rows = 0;
    if (m.cols < 0) m.cols = 0;
    size_t n = size_t(m.rows) * size_t(m.cols);
    if (n == 0) n = 1;
    m.data = static_cast<double*>(KX_CALLOC("ResultMatrix", n, sizeof(double)));
    if (!m.data) return false;
    m.stride = m.cols;
    return true;
}

// Null means either that there is no record to imitate or that creating one failed. Callers tell
// the two apart by looking at the source info.
ExtrInfo* info_like(const ExtrInfo* info)
{
    return info ? ExtrInfo_Create(info->n_pnt, info->n_comp, info->n_extra) : nullptr;
}

int min_cols(int a, int b) { return a < b ? a : b; }

// Makes sure a request has its pair; a new pair starts unfilled with an empty info.
bool ready(ExtremierungResultRequest* r)
{
    // An existing buffer keeps its filled flag and its info, so terms can go on accumulating in
    // it. Operations that begin a new combination call restart afterwards.
    if (r->result.data) return true;
    if (!alloc_pair(r->result)) return false;
    r->filled = 0;
    if (r->info) ExtrInfo_Reset(r->info);
    return true;
}

// The old numbers stay in the buffer. With filled at 0 the next write is a set instead of an add
// or an envelope, so they do not enter the new combination, but the buffer means nothing until
// filled is 1 again.
void restart(ExtremierungResultRequest* r)
{
    r->filled = 0;
    if (r->info) ExtrInfo_Reset(r->info);
}

// A scratch copy of a request: same sources, own buffer and own info, made
// on first use.
struct Scratch {
    ExtremierungResultRequest req{};
    // Borrowed: the source request must outlive the scratch, since take reads it on first use.
    const ExtremierungResultRequest* from;
    bool made = false;

    explicit Scratch(const ExtremierungResultRequest* f) : from(f) {}
    ~Scratch()
    {
        Free_Combination_Buffer(req.result.data);
        ExtrInfo_Free(req.info);
    }
    // The destructor frees the buffer and the info, so a copy would free both twice.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // The scratch request, or null when memory runs out.
    ExtremierungResultRequest* take()
    {
        if (!made) {
            // Set before the attempt, so a failed allocation is not retried and later calls return
            // null too.
            made = true;
            req.lastfall_result = from->lastfall_result;
            req.einwirkung_result = from->einwirkung_result;
            req.user = from->user;
            req.result = ResultMatrixPair{nullptr, from->result.rows, from->result.cols, 0, 0, 0};
            req.info = info_like(from->info);
            // A missing info is a failure only if the source has one. The buffer is then released
            // and its pointer cleared, so the destructor does not free it again and the return
            // below keeps reporting null.
            if (!alloc_pair(req.result) || (from->info && !req.info)) {
                Free_Combination_Buffer(req.result.data);
                req.result.data = nullptr;
                return nullptr;
            }
        }
        return req.result.data ? &req : nullptr;
    }
    // Where the next part goes: the request itself while it is unfilled.
    ExtremierungResultRequest* target(ExtremierungResultRequest* r) { return r->filled ? take() : r; }
};

// Merges a filled source pair into the request with factors 1 and 1.
enum class Merge { Add, Envelope, Set };

void merge(ExtremierungResultRequest* into, const ExtremierungResultRequest* from, Merge how)
{
    // An unfilled source is no contribution at all, not a contribution of zeros.
    if (!from->filled) return;
    const int n = min_cols(from->result.cols, into->result.cols);
    // An envelope with the zeros of an unfilled pair would be wrong: a first part with min 5 and
    // max 8 would come out with min 0. The first part is therefore copied, whatever the caller
    // asked for.
    if (!into->filled) how = Merge::Set;
    if (into->info) {
        switch (how) {
        case Merge::Add: MinMax_Add_From_MinMax_Info(&from->result, 0, n, &into->result, 0, 0, 1, 1, from->info, into->info); break;
        case Merge::Envelope: MinMax_Envelope_Info(&from->result, 0, n, &into->result, 0, 0, 1, 1, from->info, into->info); break;
        case Merge::Set: MinMax_Set_From_MinMax_Info(&from->result, 0, n, &into->result, 0, 0, 1, 1, from->info, into->info); break;
        }
    } else {
        switch (how) {
        case Merge::Add: MinMax_Add_From_MinMax(&from->result, 0, n, &into->result, 0, 0, 1, 1); break;
        case Merge::Envelope: MinMax_Envelope(&from->result, 0, n, &into->result, 0, 0, 1, 1); break;
        case Merge::Set: MinMax_Set_From_MinMax(&from->result, 0, n, &into->result, 0, 0, 1, 1); break;
        }
    }
    into->filled = 1;
}

// A load-case term stands for the action its load case belongs to, so both kinds of term can be
// compared with a leading action. The result can be null, for a term without object, of another
// kind, or whose load case has no action.
Einwirkung* term_action(const ExtremierungTerm* t)
{
    if (!t || !t->object) return nullptr;
    if (t->kind == TERM_EINWIRKUNG) return static_cast<Einwirkung*>(t->object);
    if (t->kind == TERM_LASTFALL) return static_cast<Lastfall*>(t->object)->einwirkung;
    return nullptr;
}

// One load-case matrix into the request with the term's factors.
void combine_matrix(ExtremierungResultRequest* r, Lastfall* lf, const ExtremierungTerm* t, double psi,
                    bool leads, bool alternative)
{
    ResultMatrix m{};
    // A load case without results is skipped, and the request stays as it was, filled flag
    // included.
    if (!r->lastfall_result || !r->lastfall_result(lf, r->user, &m) || !m.data) return;
    const int n = min_cols(m.cols, r->result.cols);
    if (n <= 0) return;
    // f2 belongs to the first factor and f1 to the second, in the values as in the info terms.
    // With f2 = 1.5, f1 = 1.0 and psi = 0.7 the factors are 1.05 and 0.7.
    const double d1 = t->f2 * psi, d2 = t->f1 * psi;
    if (r->info) {
        // The record keeps the partial factor and psi apart, while the values use their product.
        // Whether the case leads shows only in the first term's code.
        const ExtrInfoTerm t1 = {leads ? 0x2003 : 0x2001, float(t->f2), float(psi), lf, -1};
        const ExtrInfoTerm t2 = {0x2000, float(t->f1), float(psi), lf, -1};
        // The first case sets the pair. After that an alternative case updates the extremes,
        // competing with what is there, while an ordinary case is added to it.
        if (!r->filled) MinMax_Set_From_Matrix_Info(&m, 0, n, &r->result, 0, 0, d1, d2, &t1, &t2, r->info);
        else if (alternative) MinMax_Update_From_Matrix_Info(&m, 0, n, &r->result, 0, 0, d1, d2, &t1, &t2, r->info);
        else MinMax_Add_From_Matrix_Info(&m, 0, n, &r->result, 0, 0, d1, d2, &t1, &t2, r->info);
    } else {
        if (!r->filled) MinMax_Set_From_Matrix(&m, 0, n, &r->result, 0, 0, d1, d2);
        else if (alternative) MinMax_Update_From_Matrix(&m, 0, n, &r->result, 0, 0, d1, d2);
        else MinMax_Add_From_Matrix(&m, 0, n, &r->result, 0, 0, d1, d2);
    }
    r->filled = 1;
}

// One load case of a term, if it belongs to this group level and code.
void combine_case(const ExtremierungTerm* t, Lastfall* lf, ExtremierungResultRequest* r,
                  Einwirkung* leading, int selector, Lastfallgruppe* gruppe)
{
    // Groups are compared by pointer, so a null gruppe selects exactly the load cases that are in
    // no group.
    if (!lf || lf->gruppe != gruppe) return;
    const int code = Get_Lastfall_Kind_Ex(lf);
    // A negative selector lets through everything except the alternatives; otherwise only the
    // exact code passes. A case with code 31 is dropped at -1 and at 30 and enters at 31, so no
    // case enters in two passes.
    if (selector >= 0 ? code != selector : is_alt(code)) return;
    // The test for a null leading is needed because a load case without action would otherwise
    // match it and get f4.
    const bool leads = leading && lf->einwirkung == leading;
    const double psi = leads ? t->f4 : t->f3;
    if (code == 0 && lf->expanded) {
        // A span-wise load case enters through the load cases of its expanded
        // action, with the factors of the action it belongs to.
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(lf->expanded); ++j)
            combine_matrix(r, Get_Einwirkung_Lastfall(lf->expanded, j), t, psi, leads, false);
        return;
    }
    combine_matrix(r, lf, t, psi, leads, is_alt(code));
}

// Applies only with the restrict flag and a leading action: then just the terms of that action and
// of actions of type 0 take part, and a term without action drops out. With a null leading every
// term is admitted.
bool admissible(const Extremierung* ex, const ExtremierungTerm* t, const Einwirkung* leading)
{
    if (!leading || !(ex->header.type & EXTREMIERUNG_LEADING_RESTRICT)) return true;
    const Einwirkung* a = term_action(t);
    return a && (a == leading || a->header.type == 0);
}

bool action_has_case_in(const Einwirkung* a, const Lastfallgruppe* g)
{
    for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j) {
        const Lastfall* lf = Get_Einwirkung_Lastfall(a, j);
        if (lf && lf->gruppe == g) return true;
    }
    return false;
}

// Uses the same group test as combine_case, so a code is marked only if one of its cases lies on
// this group level.
void mark_alt(const Lastfall* lf, const Lastfallgruppe* g, bool* seen)
{
    if (!lf || lf->gruppe != g) return;
    const int c = Get_Lastfall_Kind_Ex(lf);
    if (is_alt(c)) seen[c - 30] = true;
}

// The zeros a stale result needs before the first copy of m's n columns
// into it (nothing when the copy writes nothing); all of it with m null.
void clear_stale(LastkollektivResultRequest* r, const ResultMatrix* m, int n)
{
    if (!r->stale) return;
    // Cleared first, so only the first call per combination does anything; a later one would wipe
    // values already copied.
    r->stale = 0;
    const ResultMatrix& d = r->result;
    if (!d.data || d.cols <= 0) return;
    // What copying n columns of m writes: its rows that the result has,
    // unless m's rows overlap.
    int rows = 0;
    // If the result has 4 rows and 6 columns and m gives 3 rows with n = 4, columns 4 and 5 of the
    // first three rows and the whole fourth row are zeroed. When this condition fails, rows stays
    // 0 and the whole result is zeroed.
    if (m && m->data && n > 0 && n <= m->cols && (m->rows <= 1 || m->stride >= m->cols))
        rows = m->rows < d.rows ? m->rows : d.rows;
    for (int i = 0; i < d.rows; ++i) {
        const int from = i < rows ? n : 0;
        if (from < d.cols)
            std::memset(d.data + size_t(i) * size_t(d.stride) + from, 0, sizeof(double) * size_t(d.cols - from));
    }
}

// Only a failed allocation sets ok to false. A load case without results is passed over and the
// sum goes on.
void add_lk_case(LastkollektivResultRequest* r, Lastfall* lf, const LastkollektivTerm* t, bool& ok)
{
    ResultMatrix m{};
    if (!r->lastfall_result(lf, r->user, &m) || !m.data) return;
    // Allocated only when a first result has arrived, so a collective without results may leave
    // the data pointer null.
    if (!alloc_matrix(r->result)) {
        ok = false;
        return;
    }
    const int n = min_cols(m.cols, r->result.cols);
    if (n <= 0) return;
    // Must come before the first copy and not before later adds, which build on the cells zeroed
    // here.
    if (!r->filled) clear_stale(r, &m, n);
    const double f = t->f1 * t->f2;
    if (r->info) {
        const ExtrInfoTerm it = {0x2000, float(t->f1), float(t->f2), lf, -1};
        if (!r->filled) Matrix_Copy_Factor_Info(&m, 0, n, &r->result, 0, 0, f, &it, r->info);
        else Matrix_Add_Factor_Info(&m, 0, n, &r->result, 0, 0, f, &it, r->info);
    } else {
        if (!r->filled) Matrix_Copy_Factor(&m, 0, n, &r->result, 0, 0, f);
        else Matrix_Add_Factor(&m, 0, n, &r->result, 0, 0, f);
    }
    r->filled = 1;
}

// A collective's matrix into a pair: set the first time, envelope afterwards.
void envelope_matrix(ExtremierungResultRequest* into, const ResultMatrix* m, const ExtrInfoTerm* term)
{
    const int n = min_cols(m->cols, into->result.cols);
    if (n <= 0) return;
    if (into->info && term) {
        if (!into->filled) MinMax_Set_From_Matrix_Info(m, 0, n, &into->result, 0, 0, 1, 1, term, term, into->info);
        else MinMax_Update_From_Matrix_Info(m, 0, n, &into->result, 0, 0, 1, 1, term, term, into->info);
    } else {
        if (!into->filled) MinMax_Set_From_Matrix(m, 0, n, &into->result, 0, 0, 1, 1);
        else MinMax_Update_From_Matrix(m, 0, n, &into->result, 0, 0, 1, 1);
    }
    into->filled = 1;
}

}  // namespace

// The caller's pointer is not cleared. A request used again afterwards needs its data set to null,
// since a non-null pointer counts as an allocated buffer.
void Free_Combination_Buffer(void* data) { KX_FREE("ResultMatrix", data); }

// Accumulates into the request without restarting it, so the caller decides when a combination
// begins. Returns 0 for missing arguments, a term without object or a failed allocation, and 1
// even when the term contributes nothing.
int Combine_ExtremierungTerm(ExtremierungTerm* term, ExtremierungResultRequest* r, Einwirkung* leading,
                             int selector, Lastfallgruppe* gruppe)
{
    if (!term || !term->object || !r) return 0;
    if (!ready(r)) return 0;
    if (term->kind == TERM_EINWIRKUNG) {
        auto* a = static_cast<Einwirkung*>(term->object);
        if (r->einwirkung_result) {
            // An action's own pair already holds its groups and alternatives:
            // it enters once, in the superposing pass of the top level.
            if (selector >= 0 || gruppe) return 1;
            ResultMatrixPair p{};
            if (!r->einwirkung_result(a, r->user, &p) || !p.data) return 1;
            const int n = min_cols(p.cols, r->result.cols);
            if (n <= 0) return 1;
            const double psi = (leading && a == leading) ? term->f4 : term->f3;
            // Same assignment as in combine_matrix: f2 goes with the first factor and f1 with the
            // second.
            const double d1 = term->f2 * psi, d2 = term->f1 * psi;
            if (!r->filled) MinMax_Set_From_MinMax_Info(&p, 0, n, &r->result, 0, 0, d1, d2, nullptr, r->info);
            else MinMax_Add_From_MinMax_Info(&p, 0, n, &r->result, 0, 0, d1, d2, nullptr, r->info);
            r->filled = 1;
            return 1;
        }
        if (!r->lastfall_result) return 1;
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j)
            combine_case(term, Get_Einwirkung_Lastfall(a, j), r, leading, selector, gruppe);
        return 1;
    }
    if (term->kind == TERM_LASTFALL) {
        if (!r->lastfall_result) return 1;
        combine_case(term, static_cast<Lastfall*>(term->object), r, leading, selector, gruppe);
    }
    return 1;
}

// Works on one group level in two steps. Ordinary cases are summed first; then the cases of each
// alternative code compete among themselves and their extremes are added. With unit factors, a sum
// of 10, cases 3 and 5 under code 30 and a case 2 under code 31 give a maximum of 10 + 5 + 2 = 17.
int Calc_Extremierung_Lastfaelle(Extremierung* ex, ExtremierungResultRequest* r, Einwirkung* leading,
                                 Lastfallgruppe* gruppe)
{
    if (!ex || !r || !ready(r)) return 0;
    restart(r);
    bool seen[27] = {};
    bool any_alt = false;
    const int nt = Count_ExtremierungTerms(ex);
    for (int i = 0; i < nt; ++i) {
        ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        if (!t || !admissible(ex, t, leading)) continue;
        if (!Combine_ExtremierungTerm(t, r, leading, -1, gruppe)) return 0;
        if (t->kind == TERM_LASTFALL) {
            // Codes are collected from admissible terms only, so the loop below runs just for
            // codes present on this level.
            mark_alt(static_cast<const Lastfall*>(t->object), gruppe, seen);
        } else if (t->kind == TERM_EINWIRKUNG && !r->einwirkung_result) {
            // With an action callback the action's pair has already entered as a whole and its
            // cases are not combined singly, so their codes are not collected.
            const auto* a = static_cast<const Einwirkung*>(t->object);
            for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j) mark_alt(Get_Einwirkung_Lastfall(a, j), gruppe, seen);
        }
    }
    for (bool s : seen) any_alt = any_alt || s;
    if (!any_alt) return 1;

    Scratch scratch(r);
    for (int code = 30; code <= 56; ++code) {
        if (!seen[code - 30]) continue;
        // Each code needs a pair of its own: updating the request directly would let an
        // alternative compete with the whole sum instead of with the cases of its code.
        ExtremierungResultRequest* target = scratch.target(r);
        if (!target) return 0;
        // Combine_ExtremierungTerm does not restart, so without this the extremes of the previous
        // code would mix with this one. The request itself is a target only while unfilled and
        // needs no restart.
        if (target == &scratch.req) restart(target);
        for (int i = 0; i < nt; ++i) {
            ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
            if (!t || !admissible(ex, t, leading)) continue;
            if (!Combine_ExtremierungTerm(t, target, leading, code, gruppe)) return 0;
        }
        if (target == &scratch.req) merge(r, target, Merge::Add);
    }
    return 1;
}

// Walks the group tree recursively, starting from a null gruppe. The cases directly on this level
// come first, then each child group is computed by itself and merged: as an envelope if this group
// is alternative, otherwise as a sum.
int Calc_Extremierung_Lastfallgruppe(Extremierung* ex, ExtremierungResultRequest* r, Einwirkung* leading,
                                     Lastfallgruppe* gruppe)
{
    if (!ex || !r || !ready(r)) return 0;
    restart(r);
    const int nt = Count_ExtremierungTerms(ex);
    if (nt == 0) return 1;
    Scratch scratch(r);
    const bool alternative = Get_Lastfallgruppe_Alt(gruppe) == 30;

    bool direct = false;
    for (int i = 0; i < nt && !direct; ++i) {
        const ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        // At the top level an action delivered as a whole counts as direct even if all its load
        // cases sit in groups, because its pair enters only through Calc_Extremierung_Lastfaelle
        // with a null gruppe.
        if (!gruppe && r->einwirkung_result && t && t->kind == TERM_EINWIRKUNG && t->object) direct = true;
        else direct = action_has_case_in(term_action(t), gruppe);
    }
    // Has to run before the child groups, since it restarts the request and would discard anything
    // merged earlier.
    if (direct && !Calc_Extremierung_Lastfaelle(ex, r, leading, gruppe)) return 0;

    for (int i = 0; i < nt; ++i) {
        Einwirkung* a = term_action(Get_ExtremierungTerm(ex, i));
        if (!a) continue;
        bool earlier = false;
        // Several terms can refer to the same action. Its groups are visited only at the first of
        // them, because each recursive call already goes through all terms; a second visit would
        // add the group twice.
        for (int j = 0; j < i && !earlier; ++j) earlier = term_action(Get_ExtremierungTerm(ex, j)) == a;
        if (earlier) continue;
        for (int g = 0; g < Count_Lastfallgruppen(a); ++g) {
            Lastfallgruppe* sub = Get_Lastfallgruppe(a, g);
            // Only the direct children are taken here; deeper groups are reached when the
            // recursion arrives at their parent.
            if (!sub || sub->parent != gruppe) continue;
            ExtremierungResultRequest* target = scratch.target(r);
            if (!target || !Calc_Extremierung_Lastfallgruppe(ex, target, leading, sub)) return 0;
            if (target == &scratch.req) merge(r, target, alternative ? Merge::Envelope : Merge::Add);
        }
    }
    return 1;
}

// Runs the whole combination once for each action whose leading factor f4 differs from f3 and
// forms the envelope of the runs. A run without leading action is added when needed.
int Calc_Extremierung_Leading(Extremierung* ex, ExtremierungResultRequest* r)
{
    if (!ex || !r || !ready(r)) return 0;
    restart(r);
    const int nt = Count_ExtremierungTerms(ex);
    if (nt == 0) return 1;
    Scratch scratch(r);

    // The called function restarts its target, so the scratch can serve one pass after another.
    // False means failure, not an empty pass.
    auto pass = [&](Einwirkung* leading) {
        ExtremierungResultRequest* target = scratch.target(r);
        if (!target || !Calc_Extremierung_Lastfallgruppe(ex, target, leading, nullptr)) return false;
        if (target == &scratch.req) merge(r, target, Merge::Envelope);
        return true;
    };

    // k counts reasons for a pass without leading action; the restrict flag is one, since its
    // leading passes leave out other actions.
    int k = (ex->header.type & EXTREMIERUNG_LEADING_RESTRICT) ? 1 : 0;
    bool tried = false;
    for (int i = 0; i < nt; ++i) {
        const ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        Einwirkung* a = term_action(t);
        if (!a || a->header.type == 0) continue;
        // With equal factors, leading changes nothing in the values, so the term gets no pass of
        // its own. Given A with 0.7 and 1.0, B with 0.6 and 1.0 and C with 1.0 twice, the passes
        // are A, B and none; without C and without the restrict flag only A and B run.
        if (t->f3 == t->f4) {
            ++k;
            continue;
        }
        bool earlier = false;
        for (int j = 0; j < i && !earlier; ++j) {
            const ExtremierungTerm* u = Get_ExtremierungTerm(ex, j);
            // An earlier term counts only if its factors differ, because one with equal factors
            // did not start a pass for this action. Comparing the action first also keeps a null u
            // from being read.
            earlier = term_action(u) == a && u->f3 != u->f4;
        }
        if (earlier) continue;
        if (!pass(a)) return 0;
        tried = true;
    }
    // Also covers the case that no action qualified, so an extremisation with terms gets at least
    // one pass.
    if ((!tried || k >= 1) && !pass(nullptr)) return 0;
    return 1;
}

// If there are sub-extremisations, the result is their envelope and the terms of ex itself are not
// used. Each sub goes directly to the leading loop, so its own subs are not followed.
int Calc_Extremierung_Result(Extremierung* ex, ExtremierungResultRequest* r)
{
    if (!ex || !r || !ready(r)) return 0;
    const int nu = Count_Unterextremierungen(ex);
    if (nu == 0) return Calc_Extremierung_Leading(ex, r);
    restart(r);
    Scratch scratch(r);
    for (int i = 0; i < nu; ++i) {
        Extremierung* sub = Get_Unterextremierung(ex, i);
        if (!sub) continue;
        ExtremierungResultRequest* target = scratch.target(r);
        if (!target || !Calc_Extremierung_Leading(sub, target)) return 0;
        if (target == &scratch.req) merge(r, target, Merge::Envelope);
    }
    return 1;
}

namespace {

// A load-case callback takes precedence and the collective is summed from its cases; otherwise the
// finished matrix is fetched and copied with factor 1. Missing results leave filled at 0 and still
// return 1.
int calc_lastkollektiv(Lastkollektiv* lk, LastkollektivResultRequest* r)
{
    r->filled = 0;
    if (r->info) ExtrInfo_Reset(r->info);
    if (r->lastfall_result) {
        bool ok = true;
        Walk_Lastkollektiv_Lastfaelle(lk, [&](Lastfall* lf, const LastkollektivTerm* t) {
            // ok is handed back to the walk as the signal to continue and afterwards tells a
            // failed allocation from an empty collective.
            add_lk_case(r, lf, t, ok);
            return ok;
        });
        return ok ? 1 : 0;
    }
    if (r->lastkollektiv_result) {
        if (!alloc_matrix(r->result)) return 0;
        ResultMatrix m{};
        if (r->lastkollektiv_result(lk, r->user, &m) && m.data) {
            const int n = min_cols(m.cols, r->result.cols);
            if (n > 0) {
                clear_stale(r, &m, n);
                if (r->info) {
                    const ExtrInfoCombination comb = {nullptr, -1, -1, lk, nullptr, nullptr, nullptr};
                    const ExtrInfoTerm it = {0x68000000, 1.0f, 1.0f, &comb, -1};
                    if (r->share_chains) Matrix_Copy_Factor_Shared_Info(&m, 0, n, &r->result, 0, 0, 1.0, &it, r->info);
                    else Matrix_Copy_Factor_Info(&m, 0, n, &r->result, 0, 0, 1.0, &it, r->info);
                } else {
                    Matrix_Copy_Factor(&m, 0, n, &r->result, 0, 0, 1.0);
                }
                r->filled = 1;
            }
        }
    }
    return 1;
}

}  // namespace

int Calc_Lastkollektiv_Result(Lastkollektiv* lk, LastkollektivResultRequest* r)
{
    if (!lk || !r) return 0;
    const int rc = calc_lastkollektiv(lk, r);
    // Takes effect only if no copy happened, as the first copy has already reset stale. It runs
    // after a failure too, so old values do not remain.
    clear_stale(r, nullptr, 0);
    return rc;
}

int Calc_Lastkollektivgruppe_Result(Lastkollektivgruppe* group, LastkollektivgruppeResultRequest* r)
{
    if (!group || !r) return 0;
    const int n = Count_Lastkollektivgruppe_Lastkollektive(group);
    r->filled = 0;
    if (r->info) ExtrInfo_Reset(r->info);
    // One matrix serves all collectives in turn: the first result allocates it, and it is freed at
    // the end.
    LastkollektivResultRequest tmp{};
    tmp.lastfall_result = r->lastfall_result;
    tmp.lastkollektiv_result = r->lastkollektiv_result;
    tmp.user = r->user;
    tmp.result = ResultMatrix{nullptr, r->rows, r->cols, r->cols};
    ExtremierungResultRequest pair{};
    // A shallow copy: pair works on the caller's buffer or allocates a new one. It must be written
    // back to the request on the way out, or the caller would lose a new buffer.
    pair.result = r->result;
    pair.info = r->info;
    if (!pair.result.data) {
        pair.result.rows = r->rows;
        pair.result.cols = r->cols;
    }
    if (r->lastfall_result && Combination_Product_Enabled()) {
        std::vector<LkEnvelopeMember> members(size_t(n > 0 ? n : 0));
        for (int i = 0; i < n; ++i) {
            Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(group, i);
            members[size_t(i)] = {lk, 0x68000000, {nullptr, i, -1, lk, nullptr, (r->flags & 1) ? group : nullptr, nullptr}};
        }
        LkEnvelopeRequest q{r->lastfall_result, r->user, r->rows, r->cols, members.data(), n, &pair.result,
                            &r->filled, r->info, (r->flags & 1) != 0, &r->store, &r->store_stride};
        const int rc = Envelope_Lastkollektive_Product(&q);
        // A negative code means the product did not take the job, and the loop below does it. Any
        // other code is the final return value.
        if (rc >= 0) {
            r->result = pair.result;
            return rc;
        }
    }
    int ok = 1;
    for (int i = 0; i < n && ok; ++i) {
        Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(group, i);
        if (!lk) continue;
        if (!Calc_Lastkollektiv_Result(lk, &tmp)) {
            ok = 0;
            break;
        }
        if (!tmp.filled) continue;
        if (r->flags & 1) {
            if (!r->store) {
                // The collectives lie side by side in each row. With 6 columns and 3 collectives
                // the stride is 18, and row 2 of collective 1 starts at 2 * 18 + 6 = 42. Skipped
                // collectives keep their place, which stays zero in a store allocated here.
                const size_t count = size_t(r->rows > 0 ? r->rows : 0) * size_t(r->cols > 0 ? r->cols : 0) * size_t(n);
                r->store = static_cast<double*>(KX_CALLOC("ResultMatrix", count ? count : 1, sizeof(double)));
                if (!r->store) {
                    ok = 0;
                    break;
                }
            }
            r->store_stride = r->cols * n;
            for (int row = 0; row < r->rows && row < tmp.result.rows; ++row)
                std::memcpy(r->store + size_t(row) * r->store_stride + size_t(i) * r->cols,
                            tmp.result.data + size_t(row) * tmp.result.stride, sizeof(double) * size_t(r->cols));
        }
        if (!alloc_pair(pair.result)) {
            ok = 0;
            break;
        }
        const ExtrInfoCombination comb = {nullptr, i, -1, lk, nullptr, (r->flags & 1) ? group : nullptr, nullptr};
        const ExtrInfoTerm it = {0x68000000, 1.0f, 1.0f, &comb, -1};
        // The filled flag travels through pair and back, because envelope_matrix uses it to choose
        // between set and envelope.
        pair.filled = r->filled;
        envelope_matrix(&pair, &tmp.result, &it);
        r->filled = pair.filled;
    }
    // Reached after a failure as well, so a pair allocated before it still gets to the caller, who
    // frees it.
    r->result = pair.result;
    Free_Combination_Buffer(tmp.result.data);
    return ok;
}

// Envelopes up to three sources into one pair: bit 0 of flags takes the extremisations, bit 1 the
// load collectives and bit 2 the collective groups. The request is restarted only once, so each
// part builds on the ones before it.
int Calc_Nachweis_Envelope(Nachweis* check, ExtremierungResultRequest* r, int flags)
{
    if (!check || !r || !ready(r)) return 0;
    restart(r);
    // Read after ready, which turns negative sizes into 0 when it allocates.
    const int rows = r->result.rows, cols = r->result.cols;

    if (flags & 1) {
        Scratch scratch(r);
        for (int i = 0; i < Count_Extremierungen(check); ++i) {
            Extremierung* ex = Get_Extremierung(check, i);
            if (!ex) continue;
            ExtremierungResultRequest* target = scratch.target(r);
            if (!target || !Calc_Extremierung_Result(ex, target)) return 0;
            if (target == &scratch.req) merge(r, target, Merge::Envelope);
        }
    }
    // Stays negative if the product is not tried or does not take the job, which sends the
    // collectives through the loop below. 0 is a failure, and a positive value means they are
    // done.
    int product = -1;
    if ((flags & 2) && r->lastfall_result && Combination_Product_Enabled()) {
        const int n = Count_Lastkollektive(check);
        std::vector<LkEnvelopeMember> members(size_t(n > 0 ? n : 0));
        for (int i = 0; i < n; ++i) {
            Lastkollektiv* lk = Get_Lastkollektiv(check, i);
            members[size_t(i)] = {lk, 0x60000000, {nullptr, -1, -1, lk, nullptr, nullptr, nullptr}};
        }
        LkEnvelopeRequest q{r->lastfall_result, r->user, rows, cols, members.data(), n, &r->result,
                            &r->filled, r->info, false, nullptr, nullptr};
        product = Envelope_Lastkollektive_Product(&q);
        if (product == 0) return 0;
    }
    if ((flags & 2) && product < 0) {
        LastkollektivResultRequest tmp{};
        tmp.lastfall_result = r->lastfall_result;
        tmp.user = r->user;
        tmp.result = ResultMatrix{nullptr, rows, cols, cols};
        int ok = 1;
        for (int i = 0; i < Count_Lastkollektive(check) && ok; ++i) {
            Lastkollektiv* lk = Get_Lastkollektiv(check, i);
            if (!lk) continue;
            if (!Calc_Lastkollektiv_Result(lk, &tmp)) {
                // Leaves by break instead of return so that the shared matrix is freed before the
                // failure is reported.
                ok = 0;
                break;
            }
            if (!tmp.filled) continue;
            const ExtrInfoCombination comb = {nullptr, -1, -1, lk, nullptr, nullptr, nullptr};
            const ExtrInfoTerm it = {0x60000000, 1.0f, 1.0f, &comb, -1};
            envelope_matrix(r, &tmp.result, &it);
        }
        Free_Combination_Buffer(tmp.result.data);
        if (!ok) return 0;
    }
    if (flags & 4) {
        for (int i = 0; i < Count_Lastkollektivgruppen(check); ++i) {
            Lastkollektivgruppe* g = Get_Lastkollektivgruppe(check, i);
            if (!g) continue;
            // Each group gets a new request with its own pair and info, so its envelope is
            // complete before it meets the others. flags stays 0, so no single results are stored.
            LastkollektivgruppeResultRequest gr{};
            gr.lastfall_result = r->lastfall_result;
            gr.user = r->user;
            gr.rows = rows;
            gr.cols = cols;
            gr.result = ResultMatrixPair{nullptr, rows, cols, 0, 0, 0};
            gr.info = info_like(r->info);
            const bool ok = (!r->info || gr.info) && Calc_Lastkollektivgruppe_Result(g, &gr);
            if (ok && gr.filled) {
                // Wraps the group's pair as a request so that merge can take it. It only borrows
                // the buffers, so the merge has to come before they are freed.
                ExtremierungResultRequest from{};
                from.filled = 1;
                from.result = gr.result;
                from.info = gr.info;
                merge(r, &from, Merge::Envelope);
            }
            Free_Combination_Buffer(gr.result.data);
            Free_Combination_Buffer(gr.store);
            ExtrInfo_Free(gr.info);
            // Checked after the frees, so a failed group does not leak its buffers.
            if (!ok) return 0;
        }
    }
    return 1;
}
