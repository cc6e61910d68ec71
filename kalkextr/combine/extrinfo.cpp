// Extremisation information: record life cycle, cells, and the term chains
// with their per-record free list.
#include "kalkextr/combine/extrinfo.h"

#include "kalkextr/combine/extrinfo_internal.h"
#include "kalkextr/kxalloc.h"
#include "kalkextr/model/loadnchw.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

int total_cells(const ExtrInfo* info) { return info->n_pnt * info->cells_per_point + 1; }

void empty_cells(ExtrInfo* info)
{
    const int n = total_cells(info);
    for (int i = 0; i < n; ++i) info->cells[i] = ExtrInfoCell{0, -1, -1, info};
}

// Links terms [from, to) in index order behind the free list.
void free_range(ExtrInfo* info, int from, int to)
{
    if (from >= to) return;
    ExtrInfoCell* fl = info->free_list;
    for (int i = from; i < to; ++i) {
        info->terms[i] = ExtrInfoTerm{0, 0.0f, 0.0f, nullptr, i + 1 < to ? i + 1 : -1};
    }
    if (fl->last >= 0) info->terms[fl->last].next = from; else fl->first = from;
    fl->last = to - 1;
    fl->count += to - from;
}

// The terms the table grows by when the free list runs short.
long long growth_step(const ExtrInfo* info) { return 2LL * info->n_pnt + 100; }

// Grows the table by `steps` growth steps in one move: the free list then
// holds what as many single steps one after the other would give it (each
// step links its new terms in index order behind the list).
bool grow_by(ExtrInfo* info, long long steps)
{
    if (steps <= 0) return true;
    const long long add = growth_step(info);
    if (steps > INT_MAX / add) return false;
    const long long cap = (long long)info->capacity + steps * add;
    if (cap > INT_MAX / (long long)sizeof(ExtrInfoTerm)) return false;
    auto* t = static_cast<ExtrInfoTerm*>(
        KX_REALLOC("ExtrInfoTerm", info->terms, size_t(cap) * sizeof(ExtrInfoTerm)));
    if (!t) return false;
    info->terms = t;
    const int old = info->capacity;
    info->capacity = int(cap);
    free_range(info, old, info->capacity);
    return true;
}

// A record that cannot take the next terms of a chain would report the
// combination without them: without the memory the session ends, as
// wherever the program cannot go on without what it asked for.
bool grow(ExtrInfo* info)
{
    if (!grow_by(info, 1)) Abort_Out_Of_Memory();
    return true;
}

int take_term(ExtrInfo* info)
{
    ExtrInfoCell* fl = info->free_list;
    if (fl->count <= 0 && !grow(info)) return -1;
    const int i = fl->first;
    fl->first = info->terms[i].next;
    if (--fl->count == 0) fl->first = fl->last = -1;
    return i;
}

bool add_plain(ExtrInfo* info, ExtrInfoCell* cell, int kind, float f1, float f2, const void* ref)
{
    const int i = take_term(info);
    if (i < 0) return false;
    info->terms[i] = ExtrInfoTerm{kind, f1, f2, ref, -1};
    if (cell->last >= 0) info->terms[cell->last].next = i; else cell->first = i;
    cell->last = i;
    if (++cell->count > info->longest_chain) info->longest_chain = cell->count;
    return true;
}

// Puts the cell's chain in front of the free list.
void release_chain(ExtrInfo* info, ExtrInfoCell* cell)
{
    if (cell->count <= 0 || cell->first < 0) {
        cell->count = 0;
        cell->first = cell->last = -1;
        return;
    }
    ExtrInfoCell* fl = info->free_list;
    info->terms[cell->last].next = fl->first;
    if (fl->first < 0) fl->last = cell->last;
    fl->first = cell->first;
    fl->count += cell->count;
    cell->count = 0;
    cell->first = cell->last = -1;
}

bool append_copy(ExtrInfo* dinfo, ExtrInfoCell* dest, const ExtrInfoCell* src, double x)
{
    const ExtrInfo* sinfo = src->owner;
    if (!sinfo) return false;
    // Count first: the source may be the destination itself.
    int n = src->count;
    int i = src->first;
    // Room for the whole chain first: the free list grown as often as taking
    // term by term would grow it (new terms go behind it, so the terms are
    // taken in the same order), then the terms copied without a table that
    // may move.
    ExtrInfoCell* fl = dinfo->free_list;
    bool room = true;
    while (room && fl->count < n) room = grow(dinfo);
    if (room) {
        ExtrInfoTerm* terms = dinfo->terms;
        const ExtrInfoTerm* from = sinfo->terms;
        // The heads of the free list and of the destination are held here
        // and stored once at the end: the terms written in between cannot
        // be one of the two cells.
        int free_first = fl->first;
        int first = dest->first, last = dest->last;
        // Scaling by 1 gives every factor back as it is, but a NaN.
        const bool unscaled = x == 1.0;
        int taken = 0;
        // Takes the free list's first term as a copy of the source's term i.
        auto copy_term = [&]() {
            const int k = free_first;
            free_first = terms[k].next;
            ExtrInfoTerm* d = terms + k;
            std::memcpy(d, from + i, sizeof *d);
            d->next = -1;
            if (!unscaled || d->f1 != d->f1) d->f1 = float(d->f1 * x);
            return k;
        };
        if (taken < n && i >= 0) {
            const int k = copy_term();
            if (last >= 0) terms[last].next = k; else first = k;
            last = k;
            ++taken;
            i = from[i].next;
        }
        while (taken < n && i >= 0) {
            const int k = copy_term();
            terms[last].next = k;
            last = k;
            ++taken;
            // A copy of the destination's own chain reads the link just
            // written only after its last term, where it stops.
            i = from[i].next;
        }
        fl->count -= taken;
        if (fl->count == 0) fl->first = fl->last = -1;
        else fl->first = free_first;
        dest->first = first;
        dest->last = last;
        dest->count += taken;
        if (dest->count > dinfo->longest_chain) dinfo->longest_chain = dest->count;
        return true;
    }
    while (n-- > 0 && i >= 0) {
        const ExtrInfoTerm t = sinfo->terms[i];  // copy: the table may move
        if (!add_plain(dinfo, dest, t.kind, float(t.f1 * x), t.f2, t.ref)) return false;
        i = sinfo->terms[i].next;
    }
    return true;
}

// One term per member of a load collective: actions and load cases with the
// member's factor (scaled by x) and second coefficient.
bool add_members(ExtrInfo* info, ExtrInfoCell* cell, const Lastkollektiv* lk, double x)
{
    const int n = Count_LastkollektivTerms(lk);
    for (int i = 0; i < n; ++i) {
        const LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (!t) continue;
        int kind;
        if (t->kind == 1) kind = EXTRINFO_EINWIRKUNG;
        else if (t->kind == 2) kind = EXTRINFO_LASTFALL;
        else continue;
        if (!add_plain(info, cell, kind, float(x * t->f1), float(t->f2), t->object)) return false;
    }
    return true;
}

bool add_expanded(ExtrInfo* info, ExtrInfoCell* cell, const ExtrInfoTerm* term)
{
    if (term->kind & EXTRINFO_COPY_CELL) {
        const auto* src = static_cast<const ExtrInfoCell*>(term->ref);
        return src ? append_copy(info, cell, src, term->f1) : false;
    }
    if (term->kind & EXTRINFO_COMBINATION) {
        const auto* c = static_cast<const ExtrInfoCombination*>(term->ref);
        if (!c) return false;
        const bool no_refs = (term->kind & EXTRINFO_NO_REFS) && c->lastkollektiv;
        const float comp = float(c->component);
        const float sign = float(c->sign);
        if (c->nachweis && !add_plain(info, cell, EXTRINFO_NACHWEIS_REF, 1.0f, 1.0f, c->nachweis))
            return false;
        if (c->extremierung &&
            !add_plain(info, cell, EXTRINFO_EXTREMIERUNG_REF, comp, sign, c->extremierung))
            return false;
        if (c->gruppe && !no_refs &&
            !add_plain(info, cell, EXTRINFO_GRUPPE_REF, comp, sign, c->gruppe))
            return false;
        if (c->lastkollektiv && !no_refs &&
            !add_plain(info, cell, EXTRINFO_LASTKOLLEKTIV_REF, 1.0f, 1.0f, c->lastkollektiv))
            return false;
        if ((term->kind & EXTRINFO_ADD_MEMBERS) && c->lastkollektiv &&
            !add_members(info, cell, c->lastkollektiv, 1.0))
            return false;
        if (c->cell && !append_copy(info, cell, c->cell, term->f1)) return false;
        return true;
    }
    return add_plain(info, cell, term->kind, term->f1, term->f2, term->ref);
}

bool cell_belongs(const ExtrInfo* info, const ExtrInfoCell* cell)
{
    return info && cell >= info->cells && cell < info->cells + total_cells(info) - 1;
}

}  // namespace

int ExtrInfo_Init(int n_pnt, int n_comp, int n_extra, ExtrInfo* info)
{
    if (!info) return 0;
    std::memset(info, 0, sizeof *info);
    if (n_pnt < 0) n_pnt = 0;
    if (n_comp < 0) n_comp = 0;
    if (n_extra < 0) n_extra = 0;
    const long long cpp = 2LL * n_comp + n_extra;
    const long long ncells = (long long)n_pnt * cpp + 1;
    if (cpp > INT_MAX || ncells > INT_MAX / (long long)sizeof(ExtrInfoCell)) return 0;
    info->n_pnt = n_pnt;
    info->n_comp = n_comp;
    info->n_extra = n_extra;
    info->cells_per_point = int(cpp);
    info->cells = static_cast<ExtrInfoCell*>(
        KX_MALLOC("ExtrInfoCell", size_t(ncells) * sizeof(ExtrInfoCell)));
    if (!info->cells) return 0;
    info->free_list = info->cells + (ncells - 1);
    empty_cells(info);
    return 1;
}

ExtrInfo* ExtrInfo_Create(int n_pnt, int n_comp, int n_extra)
{
    auto* info = static_cast<ExtrInfo*>(KX_MALLOC("ExtrInfo", sizeof(ExtrInfo)));
    if (!info) return nullptr;
    if (!ExtrInfo_Init(n_pnt, n_comp, n_extra, info)) {
        KX_FREE("ExtrInfo", info);
        return nullptr;
    }
    return info;
}

void ExtrInfo_Clear(ExtrInfo* info)
{
    if (!info) return;
    KX_FREE("ExtrInfoCell", info->cells);
    KX_FREE("ExtrInfoTerm", info->terms);
    std::memset(info, 0, sizeof *info);
}

void ExtrInfo_Free(ExtrInfo* info)
{
    if (!info) return;
    ExtrInfo_Clear(info);
    KX_FREE("ExtrInfo", info);
}

int ExtrInfo_Reset(ExtrInfo* info)
{
    if (!info || !info->free_list) return 0;
    empty_cells(info);
    info->longest_chain = 0;
    free_range(info, 0, info->capacity);
    return 1;
}

ExtrInfoCell* ExtrInfo_Get_Cell(const ExtrInfo* info, int point, int component, int sign)
{
    if (!info || !info->cells || point < 0 || point >= info->n_pnt || component < 0 ||
        component >= info->n_comp)
        return nullptr;
    const int base = point * info->cells_per_point;
    return info->cells + base + (sign == 1 ? info->n_comp : 0) + component;
}

ExtrInfoCell* ExtrInfo_Get_Cell_2(const ExtrInfo* info, int point, int component, int sign)
{
    return ExtrInfo_Get_Cell(info, point, component, sign);
}

ExtrInfoCell* ExtrInfo_Get_Extra_Cell_2(const ExtrInfo* info, int point, int extra)
{
    return ExtrInfo_Get_Extra_Cell(info, point, extra);
}

const ExtrInfoTerm* ExtrInfo_Term_At(const ExtrInfo* info, int index)
{
    if (!info || index < 0 || index >= info->capacity) return nullptr;
    return info->terms + index;
}

int ExtrInfo_Add_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell, ExtrInfo* info)
{
    if (!term || !cell || !info || !cell_belongs(info, cell)) return 0;
    return add_expanded(info, cell, term) ? 1 : 0;
}

int ExtrInfo_Add_Single_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell)
{
    if (!cell) return 0;
    return ExtrInfo_Add_Term(term, cell, cell->owner);
}

int ExtrInfo_Merge_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell)
{
    if (!term || !cell || !cell->owner || !cell_belongs(cell->owner, cell)) return 0;
    ExtrInfo* info = cell->owner;
    const ExtrInfoCell old = *cell;
    cell->count = 0;
    cell->first = cell->last = -1;
    const bool ok = add_expanded(info, cell, term);
    if (cell->count == 0) {
        *cell = old;
        return ok ? 1 : 0;
    }
    if (old.count > 0) {
        info->terms[cell->last].next = old.first;
        cell->last = old.last;
        cell->count += old.count;
        if (cell->count > info->longest_chain) info->longest_chain = cell->count;
    }
    return ok ? 1 : 0;
}

int ExtrInfo_Append_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest, double x)
{
    if (!source || !dest || !dest->owner || !cell_belongs(dest->owner, dest)) return 0;
    return append_copy(dest->owner, dest, source, x) ? 1 : 0;
}

int ExtrInfo_Set_From_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest, double x)
{
    if (!source || !dest || !dest->owner || !cell_belongs(dest->owner, dest)) return 0;
    ExtrInfo* info = dest->owner;
    if (source == dest) {
        // Setting a cell from itself only rescales its terms.
        for (int i = dest->first, n = dest->count; n-- > 0 && i >= 0; i = info->terms[i].next)
            info->terms[i].f1 = float(info->terms[i].f1 * x);
        return 1;
    }
    release_chain(info, dest);
    return append_copy(info, dest, source, x) ? 1 : 0;
}

int ExtrInfo_Set_Term(const ExtrInfoTerm* term, ExtrInfoCell* cell)
{
    if (!cell || !cell->owner || !cell_belongs(cell->owner, cell)) return 0;
    // The term may copy this very cell: build the new chain in a detached
    // cell while the old one is still intact, then swap them.
    if (term && (term->kind & (EXTRINFO_COPY_CELL | EXTRINFO_COMBINATION))) {
        ExtrInfo* info = cell->owner;
        ExtrInfoCell fresh = {0, -1, -1, info};
        const bool ok = add_expanded(info, &fresh, term);
        release_chain(info, cell);
        cell->count = fresh.count;
        cell->first = fresh.first;
        cell->last = fresh.last;
        return ok ? 1 : 0;
    }
    release_chain(cell->owner, cell);
    if (!term) return 0;
    return add_expanded(cell->owner, cell, term) ? 1 : 0;
}

int ExtrInfo_Clear_Cell(ExtrInfoCell* cell)
{
    if (!cell || !cell->owner || !cell_belongs(cell->owner, cell)) return 0;
    release_chain(cell->owner, cell);
    return 1;
}

int ExtrInfo_Share_Cell(const ExtrInfoCell* source, ExtrInfoCell* dest)
{
    if (!source || !dest || !dest->owner || source->owner != dest->owner || !cell_belongs(dest->owner, dest) ||
        !cell_belongs(dest->owner, source))
        return 0;
    if (source == dest) return 1;
    release_chain(dest->owner, dest);
    dest->count = source->count;
    dest->first = source->first;
    dest->last = source->last;
    return 1;
}

int ExtrInfo_Add_Lastkollektiv_Terms(const Lastkollektiv* lk, ExtrInfoCell* cell, double x)
{
    if (!lk || !cell || !cell->owner || !cell_belongs(cell->owner, cell)) return 0;
    return add_members(cell->owner, cell, lk, x) ? 1 : 0;
}

int ExtrInfo_Set_Combination(int component, int sign, const Lastkollektiv* lk,
                             const Extremierung* ex, const Lastkollektivgruppe* group,
                             const Nachweis* check, int flags, double f1, double f2,
                             ExtrInfoCell* cell)
{
    if (!cell) return 0;
    const ExtrInfoCombination comb = {nullptr, component, sign, lk, ex, group, check};
    const ExtrInfoTerm term = {(flags & ~(EXTRINFO_COPY_CELL | EXTRINFO_COMBINATION)) |
                                   EXTRINFO_COMBINATION,
                               float(f1), float(f2), &comb, -1};
    return ExtrInfo_Add_Single_Term(&term, cell);
}

int ExtrInfo_Adopt(ExtrInfo* info, const ExtrInfoCell* cells, const ExtrInfoTerm* terms, int capacity)
{
    if (!info || !info->cells || capacity < 0) return 0;
    if (capacity > info->capacity) {
        auto* t = static_cast<ExtrInfoTerm*>(
            KX_REALLOC("ExtrInfoTerm", info->terms, size_t(capacity) * sizeof(ExtrInfoTerm)));
        if (!t) return 0;
        info->terms = t;
        info->capacity = capacity;
    }
    const int n = total_cells(info);
    info->longest_chain = 0;
    for (int i = 0; i < n; ++i) {
        info->cells[i] = cells[i];
        info->cells[i].owner = info;
        if (i < n - 1 && cells[i].count > info->longest_chain) info->longest_chain = cells[i].count;
    }
    if (capacity > 0) std::memcpy(info->terms, terms, size_t(capacity) * sizeof(ExtrInfoTerm));
    free_range(info, capacity, info->capacity);
    return 1;
}

int ExtrInfo_Set_Cells_From_Kept(ExtrInfo* info, int* marks, const ExtrInfo* kept)
{
    if (!info || !info->free_list || !marks || !kept) return 0;
    const int n = info->n_pnt * info->cells_per_point;
    // The chains copied one by one grow the table whenever the free list
    // is shorter than the next chain; those steps are taken here at once.
    // The terms each copy takes: the chain as far as its links go.
    const int n_kept = kept->n_extra;
    std::vector<int> walked(size_t(n_kept > 0 ? n_kept : 0), -1);
    long long free = info->free_list->count, steps = 0;
    const long long step = growth_step(info);
    for (int c = 0; c < n; ++c) {
        if (!marks[c]) continue;
        const ExtrInfoCell* src = ExtrInfo_Get_Extra_Cell(kept, 0, marks[c] - 1);
        if (!src || !src->owner) continue;
        const ExtrInfoCell& dest = info->cells[c];
        if (dest.count > 0 && dest.first >= 0) free += dest.count;
        int& taken = walked[size_t(marks[c] - 1)];
        if (taken < 0) {
            taken = 0;
            for (int i = src->first; taken < src->count && i >= 0; i = src->owner->terms[i].next) ++taken;
        }
        if (free < src->count) {
            const long long more = (src->count - free + step - 1) / step;
            steps += more;
            free += more * step;
        }
        free -= taken;
    }
    // Without the room in one move, the copies grow the table as they go.
    grow_by(info, steps);
    int ok = 1;
    for (int c = 0; c < n; ++c) {
        if (!marks[c]) continue;
        if (!ExtrInfo_Set_From_Cell(ExtrInfo_Get_Extra_Cell(kept, 0, marks[c] - 1), info->cells + c, 1.0)) ok = 0;
        marks[c] = 0;
    }
    return ok;
}
