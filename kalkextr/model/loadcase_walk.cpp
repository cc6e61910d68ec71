// Action model: walks with their callback protocol, the purge that tidies a
// set after reading, and the copy of a whole set under other kind hooks.
#include "kalkextr/model/loadcase.h"

namespace {

// Removes `item` from `list` by identity; true when it was there.
bool remove_identity(PtrArr* list, const void* item)
{
    const int i = Item_List_Index_of(list, item);
    if (i < 0) return false;
    Item_List_Remove_at(list, i);
    return true;
}

struct LoadWalk {
    LastfallLast_Walk cb;
    void* user;
    int* position;
    int last;
    bool stopped;
};

// Walks the loads of one load case; false when the callback stopped the walk.
bool walk_loads(Lastfall* lf, LoadWalk& w)
{
    for (int i = 0; lf && i < Count_LastfallLasten(lf);) {
        LastfallLast* ll = Get_LastfallLast(lf, i);
        if (!ll) {
            ++i;
            continue;
        }
        w.last = w.cb(ll, w.position, w.user);
        if (w.last == 0) {
            w.stopped = true;
            return false;
        }
        if (w.last == -1) {
            if (remove_identity(lf->lasten, ll)) Free_LastfallLast(ll);
            else ++i;
        } else {
            ++i;
        }
    }
    return true;
}

bool walk_case(Lastfall* lf, LoadWalk& w, int options)
{
    if ((options & 2) && lf->expanded) {
        Einwirkung* x = lf->expanded;
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(x); ++j)
            if (!walk_loads(Get_Einwirkung_Lastfall(x, j), w)) return false;
        if (options & 1) return walk_loads(lf, w);
        return true;
    }
    return walk_loads(lf, w);
}

bool walk_action_loads(Einwirkung* e, LoadWalk& w, int options)
{
    for (int j = 0; e && j < Count_Einwirkung_Lastfaelle(e); ++j) {
        Lastfall* lf = Get_Einwirkung_Lastfall(e, j);
        if (lf && !walk_case(lf, w, options)) return false;
    }
    return true;
}

}  // namespace

int Walk_Einwirkungen(Einwirkungsgruppe* set, Einwirkung_Walk callback, void* user)
{
    if (!set || !callback) return 0;
    int last = 0;
    int pos = 0;
    while (pos >= 0 && pos < Count_Einwirkungen(set)) {
        Einwirkung* e = Get_Einwirkung(set, pos);
        if (!e) {
            ++pos;
            continue;
        }
        last = callback(e, &pos, user);
        if (last == 0) return 0;
        if (last == -1) {
            if (remove_identity(set->einwirkungen, e)) Free_Einwirkung(e);
            else ++pos;
        } else {
            ++pos;
        }
    }
    return last;
}

int Walk_Lastfaelle(Einwirkungsgruppe* set, Lastfall_Walk callback, void* user)
{
    if (!set || !callback) return 0;
    int last = 0;
    int pos[2] = {0, 0};
    while (pos[0] >= 0 && pos[0] < Count_Einwirkungen(set)) {
        Einwirkung* e = Get_Einwirkung(set, pos[0]);
        if (!e || pos[1] < 0 || pos[1] >= Count_Einwirkung_Lastfaelle(e)) {
            ++pos[0];
            pos[1] = 0;
            continue;
        }
        Lastfall* lf = Get_Einwirkung_Lastfall(e, pos[1]);
        if (!lf) {
            ++pos[1];
            continue;
        }
        last = callback(lf, pos, user);
        if (last == 0) return 0;
        if (last == -1) {
            if (remove_identity(e->lastfaelle, lf)) Free_Lastfall(lf);
            else ++pos[1];
        } else {
            ++pos[1];
        }
    }
    return last;
}

int Walk_Lastfallgruppen(Einwirkungsgruppe* set, Lastfallgruppe_Walk callback, void* user)
{
    if (!set || !callback) return 0;
    int last = 0;
    int pos[2] = {0, 0};
    while (pos[0] >= 0 && pos[0] < Count_Einwirkungen(set)) {
        Einwirkung* e = Get_Einwirkung(set, pos[0]);
        if (!e || pos[1] < 0 || pos[1] >= Count_Lastfallgruppen(e)) {
            ++pos[0];
            pos[1] = 0;
            continue;
        }
        Lastfallgruppe* g = Get_Lastfallgruppe(e, pos[1]);
        if (!g) {
            ++pos[1];
            continue;
        }
        last = callback(g, pos, user);
        if (last == 0) return 0;
        if (last == -1) {
            if (remove_identity(e->gruppen, g)) Free_Lastfallgruppe(g);
            else ++pos[1];
        } else {
            ++pos[1];
        }
    }
    return last;
}

int Walk_Lastfaelle_Ex(Einwirkungsgruppe* set, LastfallLast_Walk callback, void* user, int options)
{
    if (!set || !callback) return 0;
    int pos = -1;
    LoadWalk w = {callback, user, &pos, 0, false};
    const bool special = (options & 8) && set->special;
    if (special && !walk_action_loads(set->special, w, options)) return 0;
    const bool skip_permanent = special && !(options & 4);
    for (pos = 0; pos >= 0 && pos < Count_Einwirkungen(set); ++pos) {
        Einwirkung* e = Get_Einwirkung(set, pos);
        if (!e || (skip_permanent && e->header.type == 0)) continue;
        if (!walk_action_loads(e, w, options)) return 0;
    }
    return w.last;
}

// ---- purge ----------------------------------------------------------------

int Purge_Einwirkungen(Einwirkungsgruppe* set, int options)
{
    if (!set) return -1;
    for (int a = 0; a < Count_Einwirkungen(set);) {
        Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) {
            ++a;
            continue;
        }
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(e);) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, j);
            if (!lf) {
                ++j;
                continue;
            }
            for (int k = 0; k < Count_LastfallLasten(lf);) {
                LastfallLast* ll = Get_LastfallLast(lf, k);
                if (ll && !ll->data) {
                    Remove_LastfallLast_at(lf, k);
                    Free_LastfallLast(ll);
                    continue;
                }
                if (ll) ll->lastfall = lf;
                ++k;
            }
            if ((options & 2) && Count_LastfallLasten(lf) == 0) {
                Remove_Lastfall_at(e, j);
                Free_Lastfall(lf);
                continue;
            }
            lf->einwirkung = e;
            ++j;
        }
        Sort_Lastfaelle(e);
        if ((options & 1) && Count_Einwirkung_Lastfaelle(e) == 0) {
            Remove_Einwirkung(set, a);
            Free_Einwirkung(e);
            continue;
        }
        ++a;
    }
    Sort_Einwirkungen(set);
    return Count_Einwirkungen(set);
}

// ---- copy -----------------------------------------------------------------

namespace {

struct HookScope {
    const Lastfall_Hooks* saved;
    explicit HookScope(const Lastfall_Hooks* h) : saved(Set_Lastfall_Read_Hooks(h ? h : Get_Lastfall_Read_Hooks())) {}
    ~HookScope() { Set_Lastfall_Read_Hooks(saved); }
};

const KindOps* target_table(const Lastfall_Hooks* h, const KindOps* (*Lastfall_Hooks::*slot)(int),
                            const KindOps* src)
{
    if (!h || !(h->*slot)) return nullptr;
    return (h->*slot)(src ? src->kind : 0);
}

bool is_imperfection_case(const Lastfall* l)
{
    return l && l->header.number > IMPERFECTION_CASE_BASE;
}

bool copy_loads(const Lastfall* from, Lastfall* to, const Einwirkung_Copy_Callbacks* cb)
{
    const Lastfall_Hooks* h = Get_Lastfall_Read_Hooks();
    for (int k = 0; k < Count_LastfallLasten(from); ++k) {
        const LastfallLast* ll = Get_LastfallLast(from, k);
        if (!ll) continue;
        const int kind = ll->ops ? ll->ops->kind : 0;
        const LoadTypeOps* target = h && h->last_kind ? h->last_kind(kind) : nullptr;
        void* data = cb && cb->last_data && ll->data ? cb->last_data(ll->data, ll->ops, target) : nullptr;
        if (!Add_New_LastfallLast(to, kind, data)) return false;
    }
    return true;
}

Einwirkung* copy_action(const Einwirkung* src, const Einwirkung_Copy_Callbacks* cb, int options)
{
    const Lastfall_Hooks* h = Get_Lastfall_Read_Hooks();
    const KindOps* at = target_table(h, &Lastfall_Hooks::einwirkung_kind, src->kind_ops);
    void* adata = cb && cb->einwirkung_data && src->kind_data
                      ? cb->einwirkung_data(src->kind_data, src->kind_ops, at)
                      : nullptr;
    Einwirkung* e = Create_Einwirkung(src->header.type, src->category, src->subtype,
                                      src->header.number, src->header.id, src->header.name,
                                      src->kind_ops ? src->kind_ops->kind : 0, adata);
    if (!e) return nullptr;
    e->flags = src->flags;
    e->duration = src->duration;

    if (!(options & 2)) {
        for (int g = 0; g < Count_Lastfallgruppen(src); ++g) {
            const Lastfallgruppe* sg = Get_Lastfallgruppe(src, g);
            if (!sg) continue;
            const KindOps* gt = target_table(h, &Lastfall_Hooks::gruppe_kind, sg->kind_ops);
            void* gdata = cb && cb->gruppe_data && sg->kind_data
                              ? cb->gruppe_data(sg->kind_data, sg->kind_ops, gt)
                              : nullptr;
            if (!Add_New_Lastfallgruppe(e, sg->header.type, sg->value, sg->header.number,
                                        sg->header.id, sg->header.name,
                                        sg->kind_ops ? sg->kind_ops->kind : 0, gdata, nullptr)) {
                Free_Einwirkung(e);
                return nullptr;
            }
        }
        for (int g = 0; g < Count_Lastfallgruppen(src); ++g) {
            const Lastfallgruppe* sg = Get_Lastfallgruppe(src, g);
            if (!sg || !sg->parent) continue;
            Lastfallgruppe* ng = Find_Lastfallgruppe(e, sg->header.id);
            if (ng) ng->parent = Find_Lastfallgruppe(e, sg->parent->header.id);
        }
    }

    if (!(options & 4)) {
        for (int j = 0; j < Count_Einwirkung_Lastfaelle(src); ++j) {
            const Lastfall* sl = Get_Einwirkung_Lastfall(src, j);
            if (!sl) continue;
            if ((options & 0x100) && is_imperfection_case(sl)) continue;
            const KindOps* lt = target_table(h, &Lastfall_Hooks::lastfall_kind, sl->kind_ops);
            void* ldata = cb && cb->lastfall_data && sl->kind_data
                              ? cb->lastfall_data(sl->kind_data, sl->kind_ops, lt)
                              : nullptr;
            Lastfallgruppe* ng = nullptr;
            if (!(options & 2) && sl->gruppe) ng = Find_Lastfallgruppe(e, sl->gruppe->header.id);
            Lastfall* nl = Add_New_Lastfall(e, sl->header.type, sl->header.number, sl->header.id,
                                            sl->header.name, sl->kind_ops ? sl->kind_ops->kind : 0,
                                            ldata, ng);
            if (!nl || !Set_Lastfall_Params(nl, sl->param_flag, sl->params)) {
                Free_Einwirkung(e);
                return nullptr;
            }
            if (options & 8) continue;
            bool ok = true;
            if ((options & 0x20) && sl->expanded) {
                for (int x = 0; ok && x < Count_Einwirkung_Lastfaelle(sl->expanded); ++x)
                    ok = copy_loads(Get_Einwirkung_Lastfall(sl->expanded, x), nl, cb);
                if (ok && (options & 0x10)) ok = copy_loads(sl, nl, cb);
            } else {
                ok = copy_loads(sl, nl, cb);
            }
            if (!ok) {
                Free_Einwirkung(e);
                return nullptr;
            }
        }
    }
    return e;
}

}  // namespace

Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* source,
                                          const Lastfall_Hooks* hooks,
                                          const Einwirkung_Copy_Callbacks* copy, int options)
{
    if (!source) return nullptr;
    HookScope scope(hooks);
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    if (!set || (options & 1)) return set;

    bool skip_permanent = false;
    if ((options & 0x80) && source->special) {
        set->special = copy_action(source->special, copy, options);
        if (!set->special) {
            Free_Einwirkungsgruppe(set);
            return nullptr;
        }
        skip_permanent = !(options & 0x40);
    }
    for (int a = 0; a < Count_Einwirkungen(source); ++a) {
        const Einwirkung* e = Get_Einwirkung(source, a);
        if (!e) continue;
        if (skip_permanent && e->header.type == 0) continue;
        if ((options & 0x100) && (e->flags & EINWIRKUNG_IMPERFECTIONS)) continue;
        Einwirkung* ne = copy_action(e, copy, options);
        if (!ne || !Add_Einwirkung(set, ne)) {
            Free_Einwirkung(ne);
            Free_Einwirkungsgruppe(set);
            return nullptr;
        }
    }
    return set;
}
