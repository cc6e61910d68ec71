// Check model: the check hooks, creation and freeing of check groups,
// checks, extremisations, load collectives, load-collective groups and
// terms, removal, the walk over the checks and the unlinking of actions and
// load cases.  The hook pointers are this module's state.
#include "kalkextr/model/loadnchw.h"

#include "kalkextr/kxalloc.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/nchwdata.h"

#include <cstring>

namespace {

const Nachweis_Hooks k_default_hooks = {Default_Nachweisgruppe_Descriptor,
                                        Default_Nachweis_Descriptor,
                                        Default_Lastkollektivgruppe_Ops};

const Nachweis_Hooks* g_read_hooks = &k_default_hooks;
const Nachweis_Hooks* g_write_hooks = nullptr;
Nachweis_Hooks g_hook_table = k_default_hooks;

const Nachweis_Descriptor* lookup_gruppe(int kind)
{
    if (g_read_hooks && g_read_hooks->gruppe_kind) return g_read_hooks->gruppe_kind(kind);
    return Default_Nachweisgruppe_Descriptor(kind);
}

const Nachweis_Descriptor* lookup_typ(int typ)
{
    if (g_read_hooks && g_read_hooks->nachweis_typ) return g_read_hooks->nachweis_typ(typ);
    return Default_Nachweis_Descriptor(typ);
}

const Lastkollektivgruppe_Ops* lookup_lkgruppe(int kind)
{
    if (g_read_hooks && g_read_hooks->lkgruppe_kind) return g_read_hooks->lkgruppe_kind(kind);
    return Default_Lastkollektivgruppe_Ops(kind);
}

template <class T>
void free_list_items(PtrArr* list, void (*fn)(T*))
{
    if (!list) return;
    for (int i = Get_PtrArr_Count(list) - 1; i >= 0; --i) fn(static_cast<T*>(Remove_PtrArr_Item(list, i)));
}

template <class T>
void remove_from_end(PtrArr* list, T* item, void (*fn)(T*))
{
    if (!list || !item) return;
    for (int i = Get_PtrArr_Count(list) - 1; i >= 0; --i) {
        if (Get_PtrArr_Item(list, i) == item) {
            Remove_PtrArr_Item(list, i);
            fn(item);
            return;
        }
    }
}

}  // namespace

// ---- hooks ----------------------------------------------------------------

const Nachweis_Hooks* Get_Default_Nachweis_Hooks() { return &k_default_hooks; }
const Nachweis_Hooks* Get_Nachweis_Read_Hooks() { return g_read_hooks; }

const Nachweis_Hooks* Set_Nachweis_Read_Hooks(const Nachweis_Hooks* hooks)
{
    const Nachweis_Hooks* old = g_read_hooks;
    g_read_hooks = hooks ? hooks : &k_default_hooks;
    return old;
}

const Nachweis_Hooks* Get_Nachweis_Write_Hooks() { return g_write_hooks; }

const Nachweis_Hooks* Set_Nachweis_Write_Hooks(const Nachweis_Hooks* hooks)
{
    const Nachweis_Hooks* old = g_write_hooks;
    g_write_hooks = hooks;
    return old;
}

void Get_Nachweis_Hooks(Nachweis_Hooks* out)
{
    if (out) *out = g_hook_table;
}

void Set_Nachweis_Hooks(const Nachweis_Hooks* hooks) { g_hook_table = hooks ? *hooks : k_default_hooks; }

// ---- creation -------------------------------------------------------------

Nachweisgruppe* Create_Nachweisgruppe(int type, int number, int id, const char* name, int kind, void* data)
{
    auto* g = static_cast<Nachweisgruppe*>(KX_MALLOC("Nachweisgruppe", sizeof(Nachweisgruppe)));
    if (!g) return nullptr;
    std::memset(g, 0, sizeof *g);
    Init_Param_Header(&g->header);
    g->kind = kind;
    g->descriptor = lookup_gruppe(kind);
    g->data = data;
    g->nachweise = Create_PtrArr(0);
    if (!g->nachweise || !Set_Param_Header(type, number, id, name, &g->header)) {
        if (g->nachweise) Delete_PtrArr(g->nachweise);
        if (g->descriptor && g->descriptor->free && g->data) g->descriptor->free(g->data, g->descriptor);
        Free_Param_Header(&g->header);
        KX_FREE("Nachweisgruppe", g);
        return nullptr;
    }
    if (!g->data && g->descriptor && g->descriptor->create) g->data = g->descriptor->create(g);
    return g;
}

Nachweisgruppe* Create_Nachweisgruppe_Empty() { return Create_Nachweisgruppe(0, 0, 0, nullptr, 0, nullptr); }

Nachweis* Create_Nachweis(int type, int number, int id, const char* name, int typ, void* data)
{
    auto* n = static_cast<Nachweis*>(KX_MALLOC("Nachweis", sizeof(Nachweis)));
    if (!n) return nullptr;
    std::memset(n, 0, sizeof *n);
    Init_Param_Header(&n->header);
    n->typ = typ;
    n->descriptor = lookup_typ(typ);
    n->data = data;
    n->extremierungen = Create_PtrArr(0);
    n->lastkollektive = Create_PtrArr(0);
    n->gruppen = Create_PtrArr(0);
    if (!n->extremierungen || !n->lastkollektive || !n->gruppen ||
        !Set_Param_Header(type | NACHWEIS_HAS_LKGRUPPEN, number, id, name, &n->header)) {
        if (n->extremierungen) Delete_PtrArr(n->extremierungen);
        if (n->lastkollektive) Delete_PtrArr(n->lastkollektive);
        if (n->gruppen) Delete_PtrArr(n->gruppen);
        if (n->descriptor && n->descriptor->free && n->data) n->descriptor->free(n->data, n->descriptor);
        Free_Param_Header(&n->header);
        KX_FREE("Nachweis", n);
        return nullptr;
    }
    if (!n->data && n->descriptor && n->descriptor->create) n->data = n->descriptor->create(n);
    return n;
}

Extremierung* Create_Extremierung(int type, int number, int id, const char* name)
{
    auto* e = static_cast<Extremierung*>(KX_MALLOC("Extremierung", sizeof(Extremierung)));
    if (!e) return nullptr;
    std::memset(e, 0, sizeof *e);
    Init_Param_Header(&e->header);
    Init_KWXParamList(&e->params);
    e->terms = Create_PtrArr(0);
    e->unter = Create_PtrArr(0);
    if (!e->terms || !e->unter || !Resize_KWXParamList(&e->params, 10, 10, 0) ||
        !Set_Param_Header(type, number, id, name, &e->header)) {
        if (e->terms) Delete_PtrArr(e->terms);
        if (e->unter) Delete_PtrArr(e->unter);
        Free_KWXParamList(&e->params);
        Free_Param_Header(&e->header);
        KX_FREE("Extremierung", e);
        return nullptr;
    }
    return e;
}

Lastkollektiv* Create_Lastkollektiv(int type, int number, int id, const char* name)
{
    auto* l = static_cast<Lastkollektiv*>(KX_MALLOC("Lastkollektiv", sizeof(Lastkollektiv)));
    if (!l) return nullptr;
    std::memset(l, 0, sizeof *l);
    Init_Param_Header(&l->header);
    Init_KWXParamList(&l->params);
    l->terms = Create_PtrArr(0);
    if (!l->terms || !Resize_KWXParamList(&l->params, 10, 10, 0) ||
        !Set_Param_Header(type, number, id, name, &l->header)) {
        if (l->terms) Delete_PtrArr(l->terms);
        Free_KWXParamList(&l->params);
        Free_Param_Header(&l->header);
        KX_FREE("Lastkollektiv", l);
        return nullptr;
    }
    return l;
}

Lastkollektivgruppe* Create_Lastkollektivgruppe(int type, int number, int id, const char* name,
                                                int kind, void* data)
{
    auto* g = static_cast<Lastkollektivgruppe*>(KX_MALLOC("Lastkollektivgruppe", sizeof(Lastkollektivgruppe)));
    if (!g) return nullptr;
    std::memset(g, 0, sizeof *g);
    Init_Param_Header(&g->header);
    g->kind = kind;
    g->ops = lookup_lkgruppe(kind);
    g->data = data;
    if (!Set_Param_Header(type, number, id, name, &g->header) ||
        !(g->extremierung = Create_Extremierung(EXTREMIERUNG_LKGRUPPE, number, id, name))) {
        if (g->ops && g->ops->free && g->data) g->ops->free(g->data, g->ops);
        Free_Param_Header(&g->header);
        KX_FREE("Lastkollektivgruppe", g);
        return nullptr;
    }
    if (!g->data && g->ops && g->ops->create) g->data = g->ops->create(g);
    return g;
}

ExtremierungTerm* Create_ExtremierungTerm(Extremierung* owner, int kind, void* object, double f1,
                                          double f2, double f3, double f4)
{
    if (!owner || !object) return nullptr;
    auto* t = static_cast<ExtremierungTerm*>(KX_MALLOC("ExtremierungTerm", sizeof(ExtremierungTerm)));
    if (!t) return nullptr;
    *t = ExtremierungTerm{kind, object, f1, f2, f3, f4, owner};
    return t;
}

LastkollektivTerm* Create_LastkollektivTerm(Lastkollektiv* owner, int kind, void* object,
                                            double f1, double f2)
{
    if (!owner || !object) return nullptr;
    auto* t = static_cast<LastkollektivTerm*>(KX_MALLOC("LastkollektivTerm", sizeof(LastkollektivTerm)));
    if (!t) return nullptr;
    *t = LastkollektivTerm{kind, object, f1, f2, owner};
    return t;
}

int Add_ExtremierungTerm(Extremierung* ex, int kind, void* object, double f1, double f2,
                         double f3, double f4)
{
    ExtremierungTerm* t = Create_ExtremierungTerm(ex, kind, object, f1, f2, f3, f4);
    if (!t) return 0;
    if (!Item_List_Append(ex->terms, t)) {
        Free_ExtremierungTerm(t);
        return 0;
    }
    return 1;
}

int Add_LastkollektivTerm(Lastkollektiv* lk, int kind, void* object, double f1, double f2)
{
    LastkollektivTerm* t = Create_LastkollektivTerm(lk, kind, object, f1, f2);
    if (!t) return 0;
    if (!Item_List_Append(lk->terms, t)) {
        Free_LastkollektivTerm(t);
        return 0;
    }
    return 1;
}

int Add_Unterextremierung(Extremierung* parent, Extremierung* child)
{
    if (!child) return 0;
    if (!parent || !Item_List_Append(parent->unter, child)) {
        Free_Extremierung(child);
        return 0;
    }
    child->parent = parent;
    return 1;
}

Nachweis* Create_Nachweis_in_Gruppe(Nachweisgruppe* group, int type, int number, int id,
                                    const char* name, int typ, void* data)
{
    if (!group) return nullptr;
    Nachweis* n = Create_Nachweis(type, number, id, name, typ, data);
    if (n && !Add_Nachweis(group, n)) {
        Free_Nachweis(n);
        return nullptr;
    }
    return n;
}

Extremierung* Create_Extremierung_in_Nachweis(Nachweis* check, int type, int number, int id,
                                              const char* name)
{
    if (!check) return nullptr;
    Extremierung* e = Create_Extremierung(type, number, id, name);
    if (e && !Add_Extremierung(check, e)) {
        Free_Extremierung(e);
        return nullptr;
    }
    if (e) e->nachweis = check;
    return e;
}

Lastkollektiv* Create_Lastkollektiv_in_Nachweis(Nachweis* check, int type, int number, int id,
                                                const char* name)
{
    if (!check) return nullptr;
    Lastkollektiv* l = Create_Lastkollektiv(type, number, id, name);
    if (l && !Add_Lastkollektiv(check, l)) {
        Free_Lastkollektiv(l);
        return nullptr;
    }
    if (l) l->nachweis = check;
    return l;
}

Lastkollektivgruppe* Create_Lastkollektivgruppe_in_Nachweis(Nachweis* check, int type, int number,
                                                            int id, const char* name, int kind,
                                                            void* data)
{
    if (!check) return nullptr;
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe(type, number, id, name, kind, data);
    if (g && !Add_Lastkollektivgruppe(check, g)) {
        Free_Lastkollektivgruppe(g);
        return nullptr;
    }
    if (g) g->nachweis = check;
    return g;
}

// ---- freeing --------------------------------------------------------------

void Free_ExtremierungTerm(ExtremierungTerm* term) { KX_FREE("ExtremierungTerm", term); }
void Free_LastkollektivTerm(LastkollektivTerm* term) { KX_FREE("LastkollektivTerm", term); }

void Free_Extremierung(Extremierung* ex)
{
    if (!ex) return;
    if (ex->terms) {
        free_list_items(ex->terms, Free_ExtremierungTerm);
        Delete_PtrArr(ex->terms);
    }
    if (ex->unter) {
        free_list_items(ex->unter, Free_Extremierung);
        Delete_PtrArr(ex->unter);
    }
    Free_KWXParamList(&ex->params);
    Free_Param_Header(&ex->header);
    KX_FREE("Extremierung", ex);
}

void Free_Lastkollektiv(Lastkollektiv* lk)
{
    if (!lk) return;
    if (lk->terms) {
        free_list_items(lk->terms, Free_LastkollektivTerm);
        Delete_PtrArr(lk->terms);
    }
    Free_KWXParamList(&lk->params);
    Free_Param_Header(&lk->header);
    KX_FREE("Lastkollektiv", lk);
}

void Free_Lastkollektivgruppe(Lastkollektivgruppe* group)
{
    if (!group) return;
    if (group->ops && group->ops->free && group->data) group->ops->free(group->data, group->ops);
    Free_Extremierung(group->extremierung);
    Free_Param_Header(&group->header);
    KX_FREE("Lastkollektivgruppe", group);
}

void Clear_Nachweis(Nachweis* check)
{
    if (!check) return;
    free_list_items(check->extremierungen, Free_Extremierung);
    free_list_items(check->lastkollektive, Free_Lastkollektiv);
    free_list_items(check->gruppen, Free_Lastkollektivgruppe);
}

void Free_Nachweis(Nachweis* check)
{
    if (!check) return;
    Clear_Nachweis(check);
    if (check->extremierungen) Delete_PtrArr(check->extremierungen);
    if (check->lastkollektive) Delete_PtrArr(check->lastkollektive);
    if (check->gruppen) Delete_PtrArr(check->gruppen);
    if (check->descriptor && check->descriptor->free && check->data)
        check->descriptor->free(check->data, check->descriptor);
    Free_Param_Header(&check->header);
    KX_FREE("Nachweis", check);
}

void Free_Nachweisgruppe(Nachweisgruppe* group)
{
    if (!group) return;
    if (group->nachweise) {
        for (int i = 0; i < Get_PtrArr_Count(group->nachweise); ++i)
            Free_Nachweis(static_cast<Nachweis*>(Get_PtrArr_Item(group->nachweise, i)));
        Delete_PtrArr(group->nachweise);
    }
    if (group->descriptor && group->descriptor->free && group->data)
        group->descriptor->free(group->data, group->descriptor);
    Free_Param_Header(&group->header);
    KX_FREE("Nachweisgruppe", group);
}

void Remove_Extremierung(Nachweis* check, Extremierung* ex)
{
    if (check) remove_from_end(check->extremierungen, ex, Free_Extremierung);
}

void Remove_Lastkollektiv(Nachweis* check, Lastkollektiv* lk)
{
    if (check) remove_from_end(check->lastkollektive, lk, Free_Lastkollektiv);
}

void Remove_Lastkollektivgruppe(Nachweis* check, Lastkollektivgruppe* group)
{
    if (check) remove_from_end(check->gruppen, group, Free_Lastkollektivgruppe);
}

void Remove_Unterextremierung(Extremierung* parent, Extremierung* child)
{
    if (!parent || !child) return;
    const int i = Item_List_Index_of(parent->unter, child);
    if (i < 0) return;
    Item_List_Remove_at(parent->unter, i);
    Free_Extremierung(child);
}

// ---- walks and unlinking --------------------------------------------------

int Walk_Nachweise(Nachweisgruppe* group, Nachweis_Walk callback, void* user)
{
    if (!group || !callback) return 0;
    int last = 0;
    int index = 0;
    while (index >= 0 && index < Count_Nachweise(group)) {
        Nachweis* n = Get_Nachweis(group, index);
        if (!n) {
            ++index;
            continue;
        }
        last = callback(n, &index, user);
        if (last == 0) return 0;
        if (last == -1) {
            const int i = Index_of_Nachweis(group, n);
            if (i >= 0) {
                Remove_Nachweis_at(group, i);
                Free_Nachweis(n);
            } else {
                ++index;
            }
        } else {
            ++index;
        }
    }
    return last;
}

void Remove_ExtremierungTerms_of_Object(Extremierung* ex, const void* object)
{
    if (!ex || !object) return;
    for (int i = Count_ExtremierungTerms(ex) - 1; i >= 0; --i) {
        ExtremierungTerm* t = Get_ExtremierungTerm(ex, i);
        if (t && t->object == object) {
            Item_List_Remove_at(ex->terms, i);
            Free_ExtremierungTerm(t);
        }
    }
}

void Remove_LastkollektivTerms_of_Object(Lastkollektiv* lk, const void* object)
{
    if (!lk || !object) return;
    for (int i = Count_LastkollektivTerms(lk) - 1; i >= 0; --i) {
        LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (t && t->object == object) {
            Item_List_Remove_at(lk->terms, i);
            Free_LastkollektivTerm(t);
        }
    }
}

void Remove_ExtremierungTerm(Extremierung* ex, ExtremierungTerm* term)
{
    if (!ex || !term) return;
    const int i = Item_List_Index_of(ex->terms, term);
    if (i < 0) return;
    Item_List_Remove_at(ex->terms, i);
    Free_ExtremierungTerm(term);
}

void Remove_LastkollektivTerm(Lastkollektiv* lk, LastkollektivTerm* term)
{
    if (!lk || !term) return;
    const int i = Item_List_Index_of(lk->terms, term);
    if (i < 0) return;
    Item_List_Remove_at(lk->terms, i);
    Free_LastkollektivTerm(term);
}

int Unlink_Lastkollektivgruppe_Object(Lastkollektivgruppe* group, const void* object)
{
    if (!group || !group->ops || !group->ops->unlink) return 0;
    return group->ops->unlink(group, object, group->ops);
}

void Unlink_Nachweis_Object(Nachweis* check, const void* object)
{
    if (!check || !object) return;
    for (int i = Count_Extremierungen(check) - 1; i >= 0; --i) {
        Extremierung* ex = Get_Extremierung(check, i);
        if (!ex) continue;
        for (int j = Count_Unterextremierungen(ex) - 1; j >= 0; --j)
            Remove_ExtremierungTerms_of_Object(Get_Unterextremierung(ex, j), object);
        Remove_ExtremierungTerms_of_Object(ex, object);
    }
    for (int i = Count_Lastkollektive(check) - 1; i >= 0; --i)
        Remove_LastkollektivTerms_of_Object(Get_Lastkollektiv(check, i), object);
    for (int i = 0; i < Count_Lastkollektivgruppen(check); ++i)
        Unlink_Lastkollektivgruppe_Object(Get_Lastkollektivgruppe(check, i), object);
}

void Unlink_Nachweisgruppe(Nachweisgruppe* group, const void* object)
{
    for (int i = 0; i < Count_Nachweise(group); ++i) Unlink_Nachweis_Object(Get_Nachweis(group, i), object);
}

Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* lk)
{
    if (!lk) return nullptr;
    Lastkollektiv* c = Create_Lastkollektiv(lk->header.type, lk->header.number, lk->header.id, lk->header.name);
    if (!c) return nullptr;
    if (!Copy_Param_List(&c->params, &lk->params)) {
        Free_Lastkollektiv(c);
        return nullptr;
    }
    for (int i = 0; i < Count_LastkollektivTerms(lk); ++i) {
        const LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (!t || !t->object || !Add_LastkollektivTerm(c, t->kind, t->object, t->f1, t->f2)) {
            Free_Lastkollektiv(c);
            return nullptr;
        }
    }
    c->nachweis = lk->nachweis;
    c->gruppe = lk->gruppe;
    return c;
}
