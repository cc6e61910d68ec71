// Text form of the action model: writers and readers of the action set, the
// actions with their load-case groups, the load cases and their loads.
#include "kalkextr/model/loadcase_text.h"

#include "kalkextr/kxalloc.h"
#include "kwxlib/scan.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Load-case groups of one action a file may announce: far beyond any real
// action (the analysis core holds 500 load cases), and small enough that a
// damaged count cannot ask for gigabytes before its groups are read.
constexpr int kMaxLastfallgruppen = 10000;

// ---- table choice ---------------------------------------------------------

// The table that writes an object: its own, or the one the current write
// hooks give for its own kind code.
const KindOps* write_table(const KindOps* own, const KindOps* (*slot)(int), bool hooked)
{
    if (!hooked) return own;
    return slot ? slot(own ? own->kind : 0) : nullptr;
}

const KindOps* einwirkung_write_table(const KindOps* own)
{
    const Lastfall_Hooks* h = Get_Lastfall_Write_Hooks();
    return write_table(own, h ? h->einwirkung_kind : nullptr, h != nullptr);
}

const KindOps* gruppe_write_table(const KindOps* own)
{
    const Lastfall_Hooks* h = Get_Lastfall_Write_Hooks();
    return write_table(own, h ? h->gruppe_kind : nullptr, h != nullptr);
}

const KindOps* lastfall_write_table(const KindOps* own)
{
    const Lastfall_Hooks* h = Get_Lastfall_Write_Hooks();
    return write_table(own, h ? h->lastfall_kind : nullptr, h != nullptr);
}

const LoadTypeOps* last_write_table(const LoadTypeOps* own)
{
    const Lastfall_Hooks* h = Get_Lastfall_Write_Hooks();
    if (!h) return own;
    return h->last_kind ? h->last_kind(own ? own->kind : 0) : nullptr;
}

const KindOps* read_table(int which, int kind)
{
    const Lastfall_Hooks* h = Get_Lastfall_Read_Hooks();
    if (!h) return nullptr;
    const KindOps* (*slot)(int) =
        which == 0 ? h->einwirkung_kind : which == 1 ? h->gruppe_kind : h->lastfall_kind;
    return slot ? slot(kind) : nullptr;
}

const LoadTypeOps* last_read_table(int kind)
{
    const Lastfall_Hooks* h = Get_Lastfall_Read_Hooks();
    return h && h->last_kind ? h->last_kind(kind) : nullptr;
}

int write_kind_data(FILE* file, const KindOps* table, void* data)
{
    if (!table || !table->write) return 1;
    return table->write(file, data, table) ? 1 : 0;
}

// ---- reading helpers ------------------------------------------------------

bool read_int(FILE* file, int* value) { return Scan_Int(file, value) == 1; }

// The rest of the current line; false at end of file with nothing read.
bool read_rest_of_line(FILE* file, std::string& line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() < 4096) line.push_back(static_cast<char>(c));
    }
    return any;
}

// Up to `count` integers from a text; the ones missing are 0.  Answers the
// number found.
int parse_ints(const std::string& text, int* values, int count)
{
    for (int i = 0; i < count; ++i) values[i] = 0;
    const char* p = text.c_str();
    int found = 0;
    while (found < count) {
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end == p) break;
        values[found++] = static_cast<int>(v);
        p = end;
    }
    return found;
}

Einwirkung* empty_einwirkung()
{
    auto* e = static_cast<Einwirkung*>(KX_MALLOC("Einwirkung", sizeof(Einwirkung)));
    if (!e) return nullptr;
    std::memset(e, 0, sizeof *e);
    Init_Param_Header(&e->header);
    e->lastfaelle = Create_PtrArr(0);
    e->gruppen = Create_PtrArr(0);
    if (!e->lastfaelle || !e->gruppen) {
        Free_Einwirkung(e);
        return nullptr;
    }
    return e;
}

Lastfallgruppe* empty_gruppe(Einwirkung* owner)
{
    auto* g = static_cast<Lastfallgruppe*>(KX_MALLOC("Lastfallgruppe", sizeof(Lastfallgruppe)));
    if (!g) return nullptr;
    std::memset(g, 0, sizeof *g);
    Init_Param_Header(&g->header);
    g->einwirkung = owner;
    return g;
}

Lastfall* empty_lastfall(Einwirkung* owner)
{
    auto* l = static_cast<Lastfall*>(KX_MALLOC("Lastfall", sizeof(Lastfall)));
    if (!l) return nullptr;
    std::memset(l, 0, sizeof *l);
    Init_Param_Header(&l->header);
    l->einwirkung = owner;
    l->lasten = Create_PtrArr(0);
    if (!l->lasten) {
        Free_Lastfall(l);
        return nullptr;
    }
    return l;
}

// Keeps the read hooks or the write hooks replaced for one call.
struct ReadHooksScope {
    const Lastfall_Hooks* previous;
    bool active;
    explicit ReadHooksScope(const Lastfall_Hooks* h) : previous(nullptr), active(h != nullptr)
    {
        if (active) previous = Set_Lastfall_Read_Hooks(h);
    }
    ~ReadHooksScope()
    {
        if (active) Set_Lastfall_Read_Hooks(previous);
    }
};

struct WriteHooksScope {
    const Lastfall_Hooks* previous;
    bool active;
    explicit WriteHooksScope(const Lastfall_Hooks* h) : previous(nullptr), active(h != nullptr)
    {
        if (active) previous = Set_Lastfall_Write_Hooks(h);
    }
    ~WriteHooksScope()
    {
        if (active) Set_Lastfall_Write_Hooks(previous);
    }
};

}  // namespace

// ---- writing --------------------------------------------------------------

int Write_LastfallLast(FILE* file, const LastfallLast* last)
{
    if (!file || !last) return 0;
    const LoadTypeOps* ops = last_write_table(last->ops);
    if (std::fprintf(file, "%d\n", ops ? ops->kind : 0) < 0) return 0;
    if (ops && ops->write && !ops->write(file, last->data, ops)) return 0;
    return 1;
}

int Write_Lastfall(FILE* file, const Lastfall* lf)
{
    if (!file || !lf) return 0;
    // Only 0, 1 (no block) and 2 (with its block) are valid parameter flags.
    if (lf->param_flag < 0 || lf->param_flag > 2) return 0;
    if (lf->param_flag == 2 && !lf->params) return 0;
    if (!Write_KWXParamHeader(file, &lf->header)) return 0;
    if (std::fprintf(file, "%d\n", lf->gruppe ? lf->gruppe->header.id : -1) < 0) return 0;
    const KindOps* table = lastfall_write_table(lf->kind_ops);
    if (std::fprintf(file, "%d", table ? table->kind : 0) < 0) return 0;
    if (lf->param_flag != 0 && std::fprintf(file, " %d", lf->param_flag) < 0) return 0;
    if (std::fputc('\n', file) == EOF) return 0;
    if (!write_kind_data(file, table, lf->kind_data)) return 0;
    if (lf->param_flag == 2 && !Write_KWXParamList(file, lf->params)) return 0;
    const int n = Count_LastfallLasten(lf);
    if (std::fprintf(file, "%d\n", n < 0 ? 0 : n) < 0) return 0;
    for (int i = 0; i < n; ++i)
        if (!Write_LastfallLast(file, Get_LastfallLast(lf, i))) return 0;
    return 1;
}

int Write_Lastfallgruppe(FILE* file, const Lastfallgruppe* g)
{
    if (!file || !g) return 0;
    if (!Write_KWXParamHeader(file, &g->header)) return 0;
    if (std::fprintf(file, "%d\n", g->parent ? g->parent->header.id : -1) < 0) return 0;
    const KindOps* table = gruppe_write_table(g->kind_ops);
    if (std::fprintf(file, "%d %d\n", table ? table->kind : 0, g->value) < 0) return 0;
    return write_kind_data(file, table, g->kind_data);
}

int Write_Einwirkung(FILE* file, const Einwirkung* e)
{
    if (!file || !e) return 0;
    if (!Write_KWXParamHeader(file, &e->header)) return 0;
    const KindOps* table = einwirkung_write_table(e->kind_ops);
    if (std::fprintf(file, "%d %d %d %d %d\n", table ? table->kind : 0, e->category, e->subtype,
                     e->flags, e->duration) < 0)
        return 0;
    if (!write_kind_data(file, table, e->kind_data)) return 0;
    const int ng = Count_Lastfallgruppen(e);
    if (std::fprintf(file, "%d\n", ng < 0 ? 0 : ng) < 0) return 0;
    for (int i = 0; i < ng; ++i)
        if (!Write_Lastfallgruppe(file, Get_Lastfallgruppe(e, i))) return 0;
    const int nl = Count_Einwirkung_Lastfaelle(e);
    if (std::fprintf(file, "%d\n", nl < 0 ? 0 : nl) < 0) return 0;
    for (int i = 0; i < nl; ++i)
        if (!Write_Lastfall(file, Get_Einwirkung_Lastfall(e, i))) return 0;
    return 1;
}

int Write_Einwirkungsgruppe(FILE* file, const Einwirkungsgruppe* set)
{
    if (!file || !set) return 0;
    const int n = Count_Einwirkungen(set);
    if (std::fprintf(file, "%d\n", n < 0 ? 0 : n) < 0) return 0;
    for (int i = 0; i < n; ++i)
        if (!Write_Einwirkung(file, Get_Einwirkung(set, i))) return 0;
    return std::ferror(file) ? 0 : 1;
}

int Write_Einwirkungsgruppe_with_Hooks(FILE* file, const Einwirkungsgruppe* set,
                                       const Lastfall_Hooks* write_hooks)
{
    WriteHooksScope scope(write_hooks);
    return Write_Einwirkungsgruppe(file, set);
}

// ---- reading --------------------------------------------------------------

LastfallLast* Read_LastfallLast(FILE* file, Lastfall* owner)
{
    if (!file) return nullptr;
    int kind = 0;
    if (!read_int(file, &kind)) return nullptr;
    auto* ll = static_cast<LastfallLast*>(KX_MALLOC("LastfallLast", sizeof(LastfallLast)));
    if (!ll) return nullptr;
    ll->lastfall = owner;
    ll->ops = last_read_table(kind);
    ll->data = nullptr;
    if (ll->ops && ll->ops->read) ll->data = ll->ops->read(file, ll);
    return ll;
}

Lastfall* Read_Lastfall(FILE* file, Einwirkung* owner)
{
    if (!file) return nullptr;
    Lastfall* lf = empty_lastfall(owner);
    if (!lf) return nullptr;
    auto fail = [&]() -> Lastfall* {
        Free_Lastfall(lf);
        return nullptr;
    };
    if (!Read_KWXParamHeader(file, &lf->header)) return fail();
    if (owner && (owner->flags & EINWIRKUNG_HAS_GROUPS)) {
        int gid = -1;
        if (!read_int(file, &gid)) return fail();
        if (gid >= 0) {
            lf->gruppe = Find_Lastfallgruppe(owner, gid);
            if (!lf->gruppe) return fail();
        }
    }
    int kind = 0;
    if (!read_int(file, &kind)) return fail();
    std::string rest;
    if (!read_rest_of_line(file, rest)) return fail();
    int flag = 0;
    parse_ints(rest, &flag, 1);
    if (flag < 0 || flag > 2) return fail();
    lf->param_flag = flag;
    lf->kind_ops = read_table(2, kind);
    if (lf->kind_ops && lf->kind_ops->read) lf->kind_data = lf->kind_ops->read(file, lf);
    if (flag == 2) {
        lf->params = static_cast<KWXParamList*>(KX_MALLOC("KWXParamList", sizeof(KWXParamList)));
        if (!lf->params) return fail();
        Init_KWXParamList(lf->params);
        if (!Read_KWXParamList(file, 0, 0, 0, lf->params, 1)) return fail();
    }
    int n = 0;
    if (!read_int(file, &n)) return fail();
    for (int i = 0; i < n; ++i) {
        LastfallLast* ll = Read_LastfallLast(file, lf);
        if (!ll) return fail();
        if (!Add_LastfallLast(lf, ll)) {
            Free_LastfallLast(ll);
            return fail();
        }
    }
    return lf;
}

Lastfallgruppe* Read_Lastfallgruppe(FILE* file, Einwirkung* owner, int* parent_id)
{
    if (!file) return nullptr;
    Lastfallgruppe* g = empty_gruppe(owner);
    if (!g) return nullptr;
    int pid = -1, kind = 0, value = 0;
    if (!Read_KWXParamHeader(file, &g->header) || !read_int(file, &pid) ||
        !read_int(file, &kind) || !read_int(file, &value)) {
        Free_Lastfallgruppe(g);
        return nullptr;
    }
    g->value = value;
    g->kind_ops = read_table(1, kind);
    if (g->kind_ops && g->kind_ops->read) g->kind_data = g->kind_ops->read(file, g);
    if (parent_id) *parent_id = pid;
    return g;
}

Einwirkung* Read_Einwirkung(FILE* file)
{
    if (!file) return nullptr;
    Einwirkung* e = empty_einwirkung();
    if (!e) return nullptr;
    auto fail = [&]() -> Einwirkung* {
        Free_Einwirkung(e);
        return nullptr;
    };
    if (!Read_KWXParamHeader(file, &e->header)) return fail();
    int kind = 0;
    if (!read_int(file, &kind)) return fail();
    std::string rest;
    if (read_rest_of_line(file, rest)) {
        int v[4];
        parse_ints(rest, v, 4);
        e->category = v[0];
        e->subtype = v[1];
        e->flags = v[2];
        e->duration = v[3];
    } else {
        e->subtype = 1;
        e->duration = 0;
        e->flags = 0;
        e->category = e->header.type != 0 ? 2 : 1;
    }
    e->kind_ops = read_table(0, kind);
    if (e->kind_ops && e->kind_ops->read) e->kind_data = e->kind_ops->read(file, e);

    if (e->flags & EINWIRKUNG_HAS_GROUPS) {
        int ng = 0;
        if (!read_int(file, &ng) || ng > kMaxLastfallgruppen) return fail();
        int* pids = ng > 0 ? static_cast<int*>(std::calloc(static_cast<size_t>(ng), sizeof(int)))
                           : nullptr;
        if (ng > 0 && !pids) return fail();
        for (int i = 0; i < ng; ++i) {
            Lastfallgruppe* g = Read_Lastfallgruppe(file, e, &pids[i]);
            if (!g || !Add_Lastfallgruppe(e, g)) {
                Free_Lastfallgruppe(g);
                std::free(pids);
                return fail();
            }
        }
        for (int i = 0; i < ng; ++i) {
            if (pids[i] < 0) continue;
            Lastfallgruppe* parent = Find_Lastfallgruppe(e, pids[i]);
            if (!parent) {
                std::free(pids);
                return fail();
            }
            Get_Lastfallgruppe(e, i)->parent = parent;
        }
        std::free(pids);
    }

    int nl = 0;
    if (!read_int(file, &nl)) return fail();
    for (int i = 0; i < nl; ++i) {
        Lastfall* lf = Read_Lastfall(file, e);
        if (!lf || !Add_Lastfall(e, lf)) {
            Free_Lastfall(lf);
            return fail();
        }
    }
    e->flags |= EINWIRKUNG_HAS_GROUPS;
    return e;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe(FILE* file)
{
    if (!file) return nullptr;
    int n = 0;
    if (!read_int(file, &n)) return nullptr;
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    if (!set) return nullptr;
    for (int i = 0; i < n; ++i) {
        Einwirkung* e = Read_Einwirkung(file);
        if (!e || !Add_Einwirkung(set, e)) {
            Free_Einwirkung(e);
            Free_Einwirkungsgruppe(set);
            return nullptr;
        }
    }
    return set;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe_with_Hooks(FILE* file, const Lastfall_Hooks* read_hooks)
{
    ReadHooksScope scope(read_hooks);
    return Read_Einwirkungsgruppe(file);
}
