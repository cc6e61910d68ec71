// Text form of the check model: writers and readers of check groups,
// checks, extremisations, load collectives and load-collective groups.
#include "kalkextr/model/nchwtext.h"

#include "kalkextr/kxalloc.h"
#include "kwxlib/scan.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const Nachweis_Descriptor* group_descriptor_for_write(const Nachweisgruppe* g)
{
    const Nachweis_Hooks* h = Get_Nachweis_Write_Hooks();
    if (!h) return g->descriptor;
    return h->gruppe_kind ? h->gruppe_kind(g->kind) : nullptr;
}

const Nachweis_Descriptor* check_descriptor_for_write(const Nachweis* n)
{
    const Nachweis_Hooks* h = Get_Nachweis_Write_Hooks();
    if (!h) return n->descriptor;
    return h->nachweis_typ ? h->nachweis_typ(n->typ) : nullptr;
}

const Lastkollektivgruppe_Ops* lkgroup_ops_for_write(const Lastkollektivgruppe* g, bool* ends)
{
    const Nachweis_Hooks* h = Get_Nachweis_Write_Hooks();
    *ends = false;
    if (!h) return g->ops;
    if (!h->lkgruppe_kind) {
        *ends = true;
        return nullptr;
    }
    return h->lkgruppe_kind(g->kind);
}

// Read-side lookups: the read hooks, falling back to the defaults.
const Nachweis_Descriptor* read_group_descriptor(int kind)
{
    const Nachweis_Hooks* h = Get_Nachweis_Read_Hooks();
    if (h && h->gruppe_kind) return h->gruppe_kind(kind);
    const Nachweis_Hooks* d = Get_Default_Nachweis_Hooks();
    return d->gruppe_kind ? d->gruppe_kind(kind) : nullptr;
}

int write_header_with_type(FILE* file, const KWXParamHeader& h, int type)
{
    KWXParamHeader copy = h;
    copy.type = type;
    return Write_KWXParamHeader(file, &copy);
}

bool read_int(FILE* file, int* v) { return Scan_Int(file, v) == 1; }

bool read_floats(FILE* file, float* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan_Float(file, &v[i])) return false;
    return true;
}

// Moves a header read into temporary storage into an object's header.
void take_header(KWXParamHeader* target, KWXParamHeader* source)
{
    Free_KWXParamHeader(target);
    *target = *source;
    Init_KWXParamHeader(source);
}

struct ReadHooksScope {
    const Nachweis_Hooks* previous = nullptr;
    bool active;
    explicit ReadHooksScope(const Nachweis_Hooks* h) : active(h != nullptr)
    {
        if (active) previous = Set_Nachweis_Read_Hooks(h);
    }
    ~ReadHooksScope()
    {
        if (active) Set_Nachweis_Read_Hooks(previous);
    }
};

struct WriteHooksScope {
    const Nachweis_Hooks* previous = nullptr;
    bool active;
    explicit WriteHooksScope(const Nachweis_Hooks* h) : active(h != nullptr)
    {
        if (active) previous = Set_Nachweis_Write_Hooks(h);
    }
    ~WriteHooksScope()
    {
        if (active) Set_Nachweis_Write_Hooks(previous);
    }
};

void* term_object(Einwirkungsgruppe* set, int kind, int number)
{
    return kind == TERM_EINWIRKUNG ? static_cast<void*>(Find_Einwirkung(set, number))
                                   : static_cast<void*>(Find_Lastfall(set, number));
}

int object_number(const void* object)
{
    return object ? static_cast<const KWXParamHeader*>(object)->number : 0;
}

Lastkollektivgruppe* read_lkgruppe(FILE* file, Einwirkungsgruppe* set, Nachweis* owner);

Nachweis* read_check(FILE* file, Einwirkungsgruppe* set);

// Reads the first line of a group: the number of checks and, in newer
// files, the group kind behind it.
bool read_group_start(FILE* file, int* count, int* kind, bool* has_kind)
{
    if (!read_int(file, count)) return false;
    char rest[100];
    int n = 0, c;
    while ((c = std::getc(file)) != EOF && c != '\n')
        if (n < 99) rest[n++] = static_cast<char>(c);
    rest[n] = '\0';
    *has_kind = std::sscanf(rest, " %d", kind) == 1;
    return true;
}

// Reads `count` checks into `out`; false (and the list freed) on a failure.
bool read_checks(FILE* file, Einwirkungsgruppe* set, int count, std::vector<Nachweis*>& out)
{
    for (int i = 0; i < count; ++i) {
        Nachweis* n = read_check(file, set);
        if (!n) {
            for (Nachweis* m : out) Free_Nachweis(m);
            out.clear();
            return false;
        }
        out.push_back(n);
    }
    return true;
}

}  // namespace

// ---- null lookups ---------------------------------------------------------

const Nachweis_Descriptor* Null_Nachweisgruppe_Kind(int) { return nullptr; }
const Nachweis_Descriptor* Null_Nachweis_Typ(int) { return nullptr; }
const KindOps* Null_Einwirkung_Kind(int) { return nullptr; }
const KindOps* Null_Lastfallgruppe_Kind(int) { return nullptr; }
const KindOps* Null_Lastfall_Kind(int) { return nullptr; }
const LoadTypeOps* Null_Last_Kind(int) { return nullptr; }

// ---- writing --------------------------------------------------------------

int Write_Extremierung(FILE* file, Extremierung* ex)
{
    if (!file || !ex) return 0;
    const int nsub = Count_Unterextremierungen(ex);
    const bool params = Is_KWXParamList_Set(&ex->params) != 0;
    const int option = (params ? 1 : 0) | (nsub > 0 ? 2 : 0);
    const int type = option ? (ex->header.type | EXTREMIERUNG_TEXT_MARK) : (ex->header.type & ~EXTREMIERUNG_TEXT_MARK);
    if (!write_header_with_type(file, ex->header, type)) return 0;
    if (option && std::fprintf(file, "%d\n", option) < 0) return 0;
    if ((option & 1) && !Write_KWXParamList(file, &ex->params)) return 0;
    const int nt = Count_ExtremierungTerms(ex);
    if (std::fprintf(file, "%d\n", nt) < 0) return 0;
    for (int i = 0; i < nt; ++i) {
        const ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        if (std::fprintf(file, "%d %d\n%f %f %f %f\n", t->kind, object_number(t->object), t->f1, t->f2,
                         t->f3, t->f4) < 0)
            return 0;
    }
    if (option & 2) {
        if (std::fprintf(file, "%d\n", nsub) < 0) return 0;
        for (int i = 0; i < nsub; ++i)
            if (!Write_Extremierung(file, Get_Unterextremierung(ex, i))) return 0;
    }
    return 1;
}

int Write_Lastkollektiv(FILE* file, Lastkollektiv* lk)
{
    if (!file || !lk) return 0;
    const bool params = Is_KWXParamList_Set(&lk->params) != 0;
    const int type = params ? (lk->header.type | EXTREMIERUNG_TEXT_MARK) : (lk->header.type & ~EXTREMIERUNG_TEXT_MARK);
    if (!write_header_with_type(file, lk->header, type)) return 0;
    if (params && (std::fprintf(file, "%d\n", 1) < 0 || !Write_KWXParamList(file, &lk->params))) return 0;
    const int nt = Count_LastkollektivTerms(lk);
    if (std::fprintf(file, "%d\n", nt) < 0) return 0;
    for (int i = 0; i < nt; ++i) {
        const LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (std::fprintf(file, "%d %d\n%f %f\n", t->kind, object_number(t->object), t->f1, t->f2) < 0)
            return 0;
    }
    return 1;
}

int Write_Lastkollektivgruppe(FILE* file, Lastkollektivgruppe* g)
{
    if (!file || !g) return 0;
    if (!Write_KWXParamHeader(file, &g->header)) return 0;
    if (std::fprintf(file, "%d\n", g->kind) < 0) return 0;
    bool ends = false;
    const Lastkollektivgruppe_Ops* ops = lkgroup_ops_for_write(g, &ends);
    if (ends || !ops || !ops->write) return 1;
    return ops->write(file, g, g->data, ops) ? 1 : 0;
}

int Write_Nachweis(FILE* file, const Nachweis* n)
{
    if (!file || !n) return 0;
    // The flag tells a reader that the load-collective groups follow.
    if (!write_header_with_type(file, n->header, n->header.type | NACHWEIS_HAS_LKGRUPPEN)) return 0;
    if (std::fprintf(file, "%d\n", n->typ) < 0) return 0;
    const Nachweis_Descriptor* d = check_descriptor_for_write(n);
    if (d && d->write && !d->write(file, n->data, d)) return 0;
    const int ne = Count_Extremierungen(n);
    if (std::fprintf(file, "%d\n", ne) < 0) return 0;
    for (int i = 0; i < ne; ++i)
        if (!Write_Extremierung(file, Get_Extremierung(n, i))) return 0;
    const int nl = Count_Lastkollektive(n);
    if (std::fprintf(file, "%d\n", nl) < 0) return 0;
    for (int i = 0; i < nl; ++i)
        if (!Write_Lastkollektiv(file, Get_Lastkollektiv(n, i))) return 0;
    const int ng = Count_Lastkollektivgruppen(n);
    if (std::fprintf(file, "%d\n", ng) < 0) return 0;
    for (int i = 0; i < ng; ++i)
        if (!Write_Lastkollektivgruppe(file, Get_Lastkollektivgruppe(n, i))) return 0;
    return 1;
}

int Write_Nachweisgruppe(FILE* file, const Nachweisgruppe* g)
{
    if (!file || !g) return 0;
    const int n = Count_Nachweise(g);
    if (std::fprintf(file, "%d %d\n", n, g->kind) < 0) return 0;
    if (!Write_KWXParamHeader(file, &g->header)) return 0;
    const Nachweis_Descriptor* d = group_descriptor_for_write(g);
    if (d && d->write && !d->write(file, g->data, d)) return 0;
    for (int i = 0; i < n; ++i)
        if (!Write_Nachweis(file, Get_Nachweis(g, i))) return 0;
    return std::ferror(file) ? 0 : 1;
}

int Write_Nachweisgruppe_with_Hooks(FILE* file, const Nachweisgruppe* group, const Nachweis_Hooks* hooks)
{
    WriteHooksScope scope(hooks);
    return Write_Nachweisgruppe(file, group);
}

// ---- reading --------------------------------------------------------------

Extremierung* Read_Extremierung(FILE* file, Einwirkungsgruppe* set)
{
    if (!file) return nullptr;
    Extremierung* ex = Create_Extremierung(0, 0, 0, nullptr);
    if (!ex) return nullptr;
    auto fail = [&]() -> Extremierung* {
        Free_Extremierung(ex);
        return nullptr;
    };
    if (!Read_KWXParamHeader(file, &ex->header)) return fail();
    int option = 0;
    if ((ex->header.type & EXTREMIERUNG_TEXT_MARK) && !read_int(file, &option)) return fail();
    if ((option & 1) && !Read_KWXParamList(file, 10, 10, 0, &ex->params, 0)) return fail();
    int nt = 0;
    if (!read_int(file, &nt)) return fail();
    for (int i = 0; i < nt; ++i) {
        int kind = 0, number = 0;
        float f[4];
        if (!read_int(file, &kind) || !read_int(file, &number)) return fail();
        if (kind != TERM_EINWIRKUNG && kind != TERM_LASTFALL) return fail();
        if (!read_floats(file, f, 4)) return fail();
        void* object = term_object(set, kind, number);
        if (!object) continue;  // the action or load case is gone: the term goes with it
        if (!Add_ExtremierungTerm(ex, kind, object, f[0], f[1], f[2], f[3])) return fail();
    }
    if (option & 2) {
        int ns = 0;
        if (!read_int(file, &ns)) return fail();
        for (int i = 0; i < ns; ++i) {
            Extremierung* sub = Read_Extremierung(file, set);
            if (!sub || !Add_Unterextremierung(ex, sub)) return fail();
        }
    }
    return ex;
}

Lastkollektiv* Read_Lastkollektiv(FILE* file, Einwirkungsgruppe* set)
{
    if (!file) return nullptr;
    Lastkollektiv* lk = Create_Lastkollektiv(0, 0, 0, nullptr);
    if (!lk) return nullptr;
    auto fail = [&]() -> Lastkollektiv* {
        Free_Lastkollektiv(lk);
        return nullptr;
    };
    if (!Read_KWXParamHeader(file, &lk->header)) return fail();
    int option = 0;
    if ((lk->header.type & EXTREMIERUNG_TEXT_MARK) && !read_int(file, &option)) return fail();
    if ((option & 1) && !Read_KWXParamList(file, 10, 10, 0, &lk->params, 0)) return fail();
    int nt = 0;
    if (!read_int(file, &nt)) return fail();
    for (int i = 0; i < nt; ++i) {
        int kind = 0, number = 0;
        float f[2];
        if (!read_int(file, &kind) || !read_int(file, &number)) return fail();
        if (kind != TERM_EINWIRKUNG && kind != TERM_LASTFALL) return fail();
        if (!read_floats(file, f, 2)) return fail();
        void* object = term_object(set, kind, number);
        if (!object) continue;
        if (!Add_LastkollektivTerm(lk, kind, object, f[0], f[1])) return fail();
    }
    return lk;
}

namespace {

Lastkollektivgruppe* read_lkgruppe(FILE* file, Einwirkungsgruppe* set, Nachweis* owner)
{
    KWXParamHeader h;
    Init_KWXParamHeader(&h);
    int kind = 0;
    if (!Read_KWXParamHeader(file, &h) || !read_int(file, &kind)) {
        Free_KWXParamHeader(&h);
        return nullptr;
    }
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe(h.type, h.number, h.id, h.name, kind, nullptr);
    if (!g) {
        Free_KWXParamHeader(&h);
        return nullptr;
    }
    take_header(&g->header, &h);
    g->nachweis = owner;
    if (g->ops && g->ops->read) {
        if (g->data && g->ops->free) g->ops->free(g->data, g->ops);
        g->data = g->ops->read(file, g, set);
        // The kind readers answer null only for damaged data: a group
        // without its collectives would silently drop them.
        if (!g->data) {
            Free_Lastkollektivgruppe(g);
            return nullptr;
        }
    }
    return g;
}

Nachweis* read_check(FILE* file, Einwirkungsgruppe* set)
{
    KWXParamHeader h;
    Init_KWXParamHeader(&h);
    int typ = 0;
    if (!Read_KWXParamHeader(file, &h) || !read_int(file, &typ)) {
        Free_KWXParamHeader(&h);
        return nullptr;
    }
    const bool newer = (h.type & NACHWEIS_HAS_LKGRUPPEN) != 0;
    Nachweis* n = Create_Nachweis(h.type, h.number, h.id, h.name, typ, nullptr);
    if (!n) {
        Free_KWXParamHeader(&h);
        return nullptr;
    }
    take_header(&n->header, &h);
    n->header.type |= NACHWEIS_HAS_LKGRUPPEN;
    auto fail = [&]() -> Nachweis* {
        Free_Nachweis(n);
        return nullptr;
    };
    if (n->descriptor && n->descriptor->read) {
        if (n->data && n->descriptor->free) n->descriptor->free(n->data, n->descriptor);
        n->data = n->descriptor->read(file, n);
    }
    int count = 0;
    if (!read_int(file, &count)) return fail();
    for (int i = 0; i < count; ++i) {
        Extremierung* ex = Read_Extremierung(file, set);
        if (!ex || !Add_Extremierung(n, ex)) {
            Free_Extremierung(ex);
            return fail();
        }
        ex->nachweis = n;
    }
    if (!read_int(file, &count)) return fail();
    for (int i = 0; i < count; ++i) {
        Lastkollektiv* lk = Read_Lastkollektiv(file, set);
        if (!lk || !Add_Lastkollektiv(n, lk)) {
            Free_Lastkollektiv(lk);
            return fail();
        }
        lk->nachweis = n;
    }
    if (!newer) return n;
    if (!read_int(file, &count)) return fail();
    for (int i = 0; i < count; ++i) {
        Lastkollektivgruppe* g = read_lkgruppe(file, set, n);
        if (!g || !Add_Lastkollektivgruppe(n, g)) {
            Free_Lastkollektivgruppe(g);
            return fail();
        }
    }
    return n;
}

}  // namespace

Lastkollektivgruppe* Read_Lastkollektivgruppe(FILE* file, Einwirkungsgruppe* set)
{
    if (!file) return nullptr;
    return read_lkgruppe(file, set, nullptr);
}

Nachweis* Read_Nachweis(FILE* file, Einwirkungsgruppe* set)
{
    if (!file) return nullptr;
    return read_check(file, set);
}

Nachweisgruppe* Read_Nachweisgruppe(FILE* file, Einwirkungsgruppe* set)
{
    if (!file) return nullptr;
    int count = 0, kind = 0;
    bool has_kind = false;
    if (!read_group_start(file, &count, &kind, &has_kind)) return nullptr;
    Nachweisgruppe* g = Create_Nachweisgruppe(0, 0, 0, nullptr, has_kind ? kind : 0, nullptr);
    if (!g) return nullptr;
    if (has_kind) {
        if (!Read_KWXParamHeader(file, &g->header)) {
            Free_Nachweisgruppe(g);
            return nullptr;
        }
        if (g->descriptor && g->descriptor->read) {
            if (g->data && g->descriptor->free) g->descriptor->free(g->data, g->descriptor);
            g->data = g->descriptor->read(file, g);
        }
    }
    std::vector<Nachweis*> checks;
    if (!read_checks(file, set, count, checks)) {
        Free_Nachweisgruppe(g);
        return nullptr;
    }
    for (size_t i = 0; i < checks.size(); ++i) {
        if (!Add_Nachweis(g, checks[i])) {
            for (size_t k = i; k < checks.size(); ++k) Free_Nachweis(checks[k]);
            Free_Nachweisgruppe(g);
            return nullptr;
        }
    }
    return g;
}

Nachweisgruppe* Read_Nachweisgruppe_with_Hooks(FILE* file, Einwirkungsgruppe* set, const Nachweis_Hooks* hooks)
{
    ReadHooksScope scope(hooks);
    return Read_Nachweisgruppe(file, set);
}

Nachweisgruppe* Read_Nachweisgruppe_Into(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe* group)
{
    if (!group) return Read_Nachweisgruppe(file, set);
    if (!file) return nullptr;
    int count = 0, kind = 0;
    bool has_kind = false;
    if (!read_group_start(file, &count, &kind, &has_kind)) return nullptr;
    if (has_kind) {
        // The file's header and group data are read past and discarded.
        KWXParamHeader h;
        Init_KWXParamHeader(&h);
        const int ok = Read_KWXParamHeader(file, &h);
        Free_KWXParamHeader(&h);
        if (!ok) return nullptr;
        const Nachweis_Descriptor* d = read_group_descriptor(kind);
        if (d && d->read) {
            void* data = d->read(file, group);
            if (data && d->free) d->free(data, d);
        }
    }
    std::vector<Nachweis*> checks;
    if (!read_checks(file, set, count, checks)) return nullptr;
    const int before = Count_Nachweise(group);
    for (size_t i = 0; i < checks.size(); ++i) {
        if (!Add_Nachweis(group, checks[i])) {
            // Take back what was appended: all or none.
            while (Count_Nachweise(group) > before) Remove_Nachweis_at(group, Count_Nachweise(group) - 1);
            for (Nachweis* n : checks) Free_Nachweis(n);
            return nullptr;
        }
    }
    return group;
}
