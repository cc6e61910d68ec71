// Action model: kind hooks, creation and freeing of the action set, actions,
// load-case groups, load cases and loads, load-case parameters and the
// superposition codes derived from the kinds.  The hook pointers are this
// module's state.
#include "kalkextr/model/loadcase.h"

#include "kalkextr/kxalloc.h"

#include <cstring>

namespace {

const KindOps k_empty_group_table = {0, nullptr, nullptr, nullptr, nullptr, nullptr};

const KindOps* builtin_group_kind(int) { return &k_empty_group_table; }

const Lastfall_Hooks k_builtin_hooks = {nullptr, builtin_group_kind, nullptr, nullptr};

const Lastfall_Hooks* g_default_hooks = &k_builtin_hooks;
const Lastfall_Hooks* g_read_hooks = nullptr;   // null: the default hooks
const Lastfall_Hooks* g_write_hooks = nullptr;

const Lastfall_Hooks* hooks() { return g_read_hooks ? g_read_hooks : g_default_hooks; }

const KindOps* einwirkung_table(int kind)
{
    const Lastfall_Hooks* h = hooks();
    return h && h->einwirkung_kind ? h->einwirkung_kind(kind) : nullptr;
}

const KindOps* gruppe_table(int kind)
{
    const Lastfall_Hooks* h = hooks();
    return h && h->gruppe_kind ? h->gruppe_kind(kind) : nullptr;
}

const KindOps* lastfall_table(int kind)
{
    const Lastfall_Hooks* h = hooks();
    return h && h->lastfall_kind ? h->lastfall_kind(kind) : nullptr;
}

const LoadTypeOps* last_table(int kind)
{
    const Lastfall_Hooks* h = hooks();
    return h && h->last_kind ? h->last_kind(kind) : nullptr;
}

void destroy_kind_data(const KindOps* table, void* data)
{
    if (table && table->destroy && data) table->destroy(data, table);
}

void free_params(Lastfall* lf)
{
    if (lf->params) {
        Free_KWXParamList(lf->params);
        KX_FREE("KWXParamList", lf->params);
        lf->params = nullptr;
    }
}

}  // namespace

// ---- hooks ----------------------------------------------------------------

const Lastfall_Hooks* Get_Lastfall_Default_Hooks() { return g_default_hooks; }

void Set_Lastfall_Default_Hooks(const Lastfall_Hooks* h)
{
    g_default_hooks = h ? h : &k_builtin_hooks;
}

const Lastfall_Hooks* Get_Lastfall_Read_Hooks() { return hooks(); }

const Lastfall_Hooks* Set_Lastfall_Read_Hooks(const Lastfall_Hooks* h)
{
    const Lastfall_Hooks* old = hooks();
    g_read_hooks = (h == g_default_hooks) ? nullptr : h;
    return old;
}

const Lastfall_Hooks* Get_Lastfall_Write_Hooks() { return g_write_hooks; }

const Lastfall_Hooks* Set_Lastfall_Write_Hooks(const Lastfall_Hooks* h)
{
    const Lastfall_Hooks* old = g_write_hooks;
    g_write_hooks = h;
    return old;
}

// ---- header and parameter-list forwarding ---------------------------------

int Init_Param_Header(KWXParamHeader* header) { return Init_KWXParamHeader(header); }

int Set_Param_Header(int type, int number, int id, const char* name, KWXParamHeader* header)
{
    return Set_KWXParamHeader(type, number, id, name, header);
}

void Free_Param_Header(KWXParamHeader* header)
{
    if (header) Free_KWXParamHeader(header);
}

int Copy_Param_List(KWXParamList* target, const KWXParamList* source)
{
    return Copy_KWXParamList(target, source);
}

// ---- creation -------------------------------------------------------------

Einwirkungsgruppe* Create_Einwirkungsgruppe()
{
    auto* set = static_cast<Einwirkungsgruppe*>(KX_MALLOC("Einwirkungsgruppe", sizeof(Einwirkungsgruppe)));
    if (!set) return nullptr;
    set->special = nullptr;
    set->einwirkungen = Create_PtrArr(0);
    if (!set->einwirkungen) {
        KX_FREE("Einwirkungsgruppe", set);
        return nullptr;
    }
    return set;
}

Einwirkung* Create_Einwirkung(int type, int category, int subtype, int number, int id,
                              const char* name, int kind, void* data)
{
    auto* e = static_cast<Einwirkung*>(KX_MALLOC("Einwirkung", sizeof(Einwirkung)));
    if (!e) return nullptr;
    std::memset(e, 0, sizeof *e);
    Init_Param_Header(&e->header);
    e->flags = EINWIRKUNG_HAS_GROUPS;
    e->category = category;
    e->subtype = subtype;
    e->duration = 0;
    e->lastfaelle = Create_PtrArr(0);
    e->gruppen = Create_PtrArr(0);
    if (!e->lastfaelle || !e->gruppen || !Set_Param_Header(type, number, id, name, &e->header)) {
        if (e->lastfaelle) Delete_PtrArr(e->lastfaelle);
        if (e->gruppen) Delete_PtrArr(e->gruppen);
        Free_Param_Header(&e->header);
        KX_FREE("Einwirkung", e);
        return nullptr;
    }
    e->kind_ops = einwirkung_table(kind);
    e->kind_data = data;
    if (e->kind_ops && !data && e->kind_ops->create) e->kind_data = e->kind_ops->create(e);
    return e;
}

Lastfallgruppe* Create_Lastfallgruppe(int type, int value, int number, int id, const char* name,
                                      int kind, void* data, Einwirkung* einwirkung,
                                      Lastfallgruppe* parent)
{
    auto* g = static_cast<Lastfallgruppe*>(KX_MALLOC("Lastfallgruppe", sizeof(Lastfallgruppe)));
    if (!g) return nullptr;
    std::memset(g, 0, sizeof *g);
    Init_Param_Header(&g->header);
    if (!Set_Param_Header(type, number, id, name, &g->header)) {
        Free_Param_Header(&g->header);
        KX_FREE("Lastfallgruppe", g);
        return nullptr;
    }
    g->value = value;
    g->einwirkung = einwirkung;
    g->parent = parent;
    g->kind_ops = gruppe_table(kind);
    g->kind_data = data;
    if (g->kind_ops && !data && g->kind_ops->create) g->kind_data = g->kind_ops->create(g);
    return g;
}

Lastfall* Create_Lastfall(int type, int number, int id, const char* name, int kind, void* data,
                          Einwirkung* einwirkung, Lastfallgruppe* gruppe)
{
    auto* l = static_cast<Lastfall*>(KX_MALLOC("Lastfall", sizeof(Lastfall)));
    if (!l) return nullptr;
    std::memset(l, 0, sizeof *l);
    Init_Param_Header(&l->header);
    l->lasten = Create_PtrArr(0);
    if (!l->lasten || !Set_Param_Header(type, number, id, name, &l->header)) {
        if (l->lasten) Delete_PtrArr(l->lasten);
        Free_Param_Header(&l->header);
        KX_FREE("Lastfall", l);
        return nullptr;
    }
    l->einwirkung = einwirkung;
    l->gruppe = gruppe;
    l->param_flag = 0;
    l->kind_ops = lastfall_table(kind);
    l->kind_data = data;
    if (l->kind_ops && !data && l->kind_ops->create) l->kind_data = l->kind_ops->create(l);
    return l;
}

LastfallLast* Create_LastfallLast(int kind, void* data, Lastfall* lastfall)
{
    auto* ll = static_cast<LastfallLast*>(KX_MALLOC("LastfallLast", sizeof(LastfallLast)));
    if (!ll) return nullptr;
    ll->lastfall = lastfall;
    ll->ops = last_table(kind);
    ll->data = ll->ops ? data : nullptr;
    if (ll->ops && !ll->data && ll->ops->create) ll->data = ll->ops->create(ll);
    return ll;
}

Einwirkung* Add_New_Einwirkung(Einwirkungsgruppe* set, int type, int category, int subtype,
                               int number, int id, const char* name, int kind, void* data)
{
    if (!set) return nullptr;
    Einwirkung* e = Create_Einwirkung(type, category, subtype, number, id, name, kind, data);
    if (e && !Add_Einwirkung(set, e)) {
        Free_Einwirkung(e);
        return nullptr;
    }
    return e;
}

Lastfallgruppe* Add_New_Lastfallgruppe(Einwirkung* einwirkung, int type, int value, int number,
                                       int id, const char* name, int kind, void* data,
                                       Lastfallgruppe* parent)
{
    if (!einwirkung) return nullptr;
    Lastfallgruppe* g =
        Create_Lastfallgruppe(type, value, number, id, name, kind, data, einwirkung, parent);
    if (g && !Add_Lastfallgruppe(einwirkung, g)) {
        Free_Lastfallgruppe(g);
        return nullptr;
    }
    return g;
}

Lastfall* Add_New_Lastfall(Einwirkung* einwirkung, int type, int number, int id,
                           const char* name, int kind, void* data, Lastfallgruppe* gruppe)
{
    if (!einwirkung) return nullptr;
    Lastfall* l = Create_Lastfall(type, number, id, name, kind, data, einwirkung, gruppe);
    if (l && !Add_Lastfall(einwirkung, l)) {
        Free_Lastfall(l);
        return nullptr;
    }
    return l;
}

LastfallLast* Add_New_LastfallLast(Lastfall* lastfall, int kind, void* data)
{
    if (!lastfall) return nullptr;
    LastfallLast* ll = Create_LastfallLast(kind, data, lastfall);
    if (ll && !Add_LastfallLast(lastfall, ll)) {
        Free_LastfallLast(ll);
        return nullptr;
    }
    return ll;
}

// ---- freeing --------------------------------------------------------------

void Free_LastfallLast(LastfallLast* last)
{
    if (!last) return;
    if (last->ops && last->ops->destroy && last->data) last->ops->destroy(last->data, last->ops);
    KX_FREE("LastfallLast", last);
}

void Free_Lastfall(Lastfall* lastfall)
{
    if (!lastfall) return;
    Free_Einwirkung(lastfall->expanded);
    lastfall->expanded = nullptr;
    if (lastfall->lasten) {
        for (int i = 0; i < Get_PtrArr_Count(lastfall->lasten); ++i)
            Free_LastfallLast(static_cast<LastfallLast*>(Get_PtrArr_Item(lastfall->lasten, i)));
        Delete_PtrArr(lastfall->lasten);
    }
    Free_Param_Header(&lastfall->header);
    free_params(lastfall);
    destroy_kind_data(lastfall->kind_ops, lastfall->kind_data);
    KX_FREE("Lastfall", lastfall);
}

void Free_Lastfallgruppe(Lastfallgruppe* gruppe)
{
    if (!gruppe) return;
    Free_Param_Header(&gruppe->header);
    destroy_kind_data(gruppe->kind_ops, gruppe->kind_data);
    KX_FREE("Lastfallgruppe", gruppe);
}

void Free_Einwirkung(Einwirkung* e)
{
    if (!e) return;
    if (e->lastfaelle) {
        for (int i = 0; i < Get_PtrArr_Count(e->lastfaelle); ++i)
            Free_Lastfall(static_cast<Lastfall*>(Get_PtrArr_Item(e->lastfaelle, i)));
        Delete_PtrArr(e->lastfaelle);
    }
    if (e->gruppen) {
        for (int i = 0; i < Get_PtrArr_Count(e->gruppen); ++i)
            Free_Lastfallgruppe(static_cast<Lastfallgruppe*>(Get_PtrArr_Item(e->gruppen, i)));
        Delete_PtrArr(e->gruppen);
    }
    destroy_kind_data(e->kind_ops, e->kind_data);
    Free_Param_Header(&e->header);
    KX_FREE("Einwirkung", e);
}

void Free_Summe_Staendige_Lasten(Einwirkungsgruppe* set)
{
    if (!set) return;
    Free_Einwirkung(set->special);
    set->special = nullptr;
}

void Free_Einwirkungsgruppe(Einwirkungsgruppe* set)
{
    if (!set) return;
    if (set->einwirkungen) {
        for (int i = 0; i < Get_PtrArr_Count(set->einwirkungen); ++i)
            Free_Einwirkung(static_cast<Einwirkung*>(Get_PtrArr_Item(set->einwirkungen, i)));
        Delete_PtrArr(set->einwirkungen);
    }
    Free_Summe_Staendige_Lasten(set);
    KX_FREE("Einwirkungsgruppe", set);
}

int Remove_LastfallLast(LastfallLast* last)
{
    if (!last || !last->lastfall) return 0;
    const int i = Index_of_LastfallLast(last->lastfall, last);
    if (i < 0) return 0;
    Remove_LastfallLast_at(last->lastfall, i);
    Free_LastfallLast(last);
    return 1;
}

int Delete_Einwirkung(Einwirkungsgruppe* set, Einwirkung* einwirkung)
{
    const int i = Index_of_Einwirkung(set, einwirkung);
    if (i < 0) return 0;
    Remove_Einwirkung(set, i);
    Free_Einwirkung(einwirkung);
    return 1;
}

int Delete_Lastfallgruppe(Einwirkungsgruppe* set, Lastfallgruppe* gruppe)
{
    if (!gruppe) return 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        const int i = Index_of_Lastfallgruppe(e, gruppe);
        if (i >= 0) {
            Remove_Lastfallgruppe_at(e, i);
            Free_Lastfallgruppe(gruppe);
            return 1;
        }
    }
    return 0;
}

int Delete_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall)
{
    if (!lastfall) return 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        const int i = Index_of_Lastfall(e, lastfall);
        if (i >= 0) {
            Remove_Lastfall_at(e, i);
            Free_Lastfall(lastfall);
            return 1;
        }
    }
    return 0;
}

// ---- load-case parameters -------------------------------------------------

int Set_Lastfall_Params(Lastfall* lastfall, int flag, const KWXParamList* list)
{
    if (!lastfall) return 0;
    lastfall->param_flag = flag;
    if (!list) {
        free_params(lastfall);
        return 1;
    }
    auto* copy = static_cast<KWXParamList*>(KX_MALLOC("KWXParamList", sizeof(KWXParamList)));
    if (!copy) return 0;
    Init_KWXParamList(copy);
    if (!Copy_Param_List(copy, list)) {
        Free_KWXParamList(copy);
        KX_FREE("KWXParamList", copy);
        return 0;
    }
    free_params(lastfall);
    lastfall->params = copy;
    return 1;
}

int Init_Imperfection_Params_N(KWXParamList* list, int n)
{
    if (!list) return 0;
    if (n < 0) n = 0;
    if (!Resize_KWXParamList(list, 5 + n, 2 + n, 0)) return 0;
    Clear_KWXParamList(list);
    const int ints[5] = {0, 1, 1, 5, 2};
    for (int i = 0; i < 5; ++i) list->ints[i] = ints[i];
    list->doubles[0] = 0.1;
    list->doubles[1] = 2.5;
    return 1;
}

int Init_Imperfection_Params(KWXParamList* list) { return Init_Imperfection_Params_N(list, 0); }

int Prepare_Lastfall(Lastfall* lastfall)
{
    if (!lastfall) return 0;
    Free_Einwirkung(lastfall->expanded);
    lastfall->expanded = nullptr;
    const int kind = lastfall->gruppe ? lastfall->gruppe->header.type : lastfall->header.type;
    if (kind == 0 && lastfall->kind_ops && lastfall->kind_ops->expand)
        return lastfall->kind_ops->expand(lastfall);
    return 1;
}

// ---- superposition codes --------------------------------------------------

int Get_Lastfall_Kind(const Lastfall* lastfall)
{
    if (!lastfall) return 1;
    if (!lastfall->gruppe) return lastfall->header.type;
    const int g = lastfall->gruppe->header.type;
    if (g == 0) return 0;
    if (g == 30) return 56;
    return 1;
}

int Get_Lastfallgruppe_Kind(const Lastfallgruppe* gruppe)
{
    if (!gruppe || !gruppe->parent) return 1;
    return gruppe->parent->header.type == 30 ? 56 : 1;
}

int Get_Lastfall_Kind_Ex(const Lastfall* lastfall) { return Get_Lastfall_Kind(lastfall); }

int Get_Lastfallgruppe_Alt(const Lastfallgruppe* gruppe)
{
    return gruppe && gruppe->header.type == 30 ? 30 : 1;
}
