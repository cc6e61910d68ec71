// Action model: the generic lists of model objects, the accessor families
// of seven over actions, load cases, groups and loads, lookups and counts
// over a whole action set.
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/item_family.h"

#include <cstring>

namespace {

const KWXParamHeader* hdr(const void* item) { return static_cast<const KWXParamHeader*>(item); }

int cmp_number(const void* a, const void* b)
{
    const int x = hdr(a)->number, y = hdr(b)->number;
    return (x > y) - (x < y);
}

int cmp_id(const void* a, const void* b)
{
    const int x = hdr(a)->id, y = hdr(b)->id;
    return (x > y) - (x < y);
}

}  // namespace

// ---- generic lists --------------------------------------------------------

int Item_List_Append(PtrArr* list, void* item)
{
    if (!list || !item) return 0;
    const int n = list->count;
    Set_PtrArr_Item(list, n, item);
    return list->count == n + 1 && Get_PtrArr_Item(list, n) == item ? 1 : 0;
}

void* Item_List_Remove_at(PtrArr* list, int index)
{
    if (!list || index < 0 || index >= list->count) return nullptr;
    return Remove_PtrArr_Item(list, index);
}

int Item_List_Count(const PtrArr* list) { return list ? Get_PtrArr_Count(list) : 0; }

int Item_List_Index_of(const PtrArr* list, const void* item)
{
    if (!list || !item) return -1;
    for (int i = 0; i < list->count; ++i)
        if (Get_PtrArr_Item(list, i) == item) return i;
    return -1;
}

void* Item_List_Get(const PtrArr* list, int index)
{
    return list ? Get_PtrArr_Item(list, index) : nullptr;
}

int Item_List_Insert_at(PtrArr* list, int index, void* item)
{
    if (!list || !item || index < 0 || index > list->count) return 0;
    const int before = list->count;
    Insert_PtrArr_Item(list, index, item);
    return list->count == before + 1 && Get_PtrArr_Item(list, index) == item ? 1 : 0;
}

int Item_List_Swap(PtrArr* list, int i, int j)
{
    if (!list || i < 0 || j < 0 || i >= list->count || j >= list->count) return 0;
    void* a = list->items[i];
    list->items[i] = list->items[j];
    list->items[j] = a;
    return 1;
}

void* Item_List_Find_by_Number(const PtrArr* list, int number)
{
    for (int i = 0; i < Item_List_Count(list); ++i) {
        void* it = Get_PtrArr_Item(list, i);
        if (it && hdr(it)->number == number) return it;
    }
    return nullptr;
}

void* Item_List_Find_by_Id2(const PtrArr* list, int id)
{
    for (int i = 0; i < Item_List_Count(list); ++i) {
        void* it = Get_PtrArr_Item(list, i);
        if (it && hdr(it)->id == id) return it;
    }
    return nullptr;
}

void* Item_List_Find_Equal(const PtrArr* list, const char* name)
{
    if (!name) return nullptr;
    for (int i = 0; i < Item_List_Count(list); ++i) {
        void* it = Get_PtrArr_Item(list, i);
        if (it && hdr(it)->name && std::strcmp(hdr(it)->name, name) == 0) return it;
    }
    return nullptr;
}

int Item_List_Sort_by_Number(PtrArr* list)
{
    if (!list) return 0;
    Sort_PtrArr(list, cmp_number);
    return 1;
}

int Item_List_Sort_by_ID(PtrArr* list)
{
    if (!list) return 0;
    Sort_PtrArr(list, cmp_id);
    return 1;
}

// ---- accessor families ----------------------------------------------------

KX_FAMILY(Einwirkungsgruppe, einwirkungen, Einwirkung, Add_Einwirkung, Remove_Einwirkung,
          Count_Einwirkungen, Index_of_Einwirkung, Get_Einwirkung, Insert_Einwirkung,
          Swap_Einwirkungen)
KX_FAMILY(Einwirkung, lastfaelle, Lastfall, Add_Lastfall, Remove_Lastfall_at,
          Count_Einwirkung_Lastfaelle, Index_of_Lastfall, Get_Einwirkung_Lastfall,
          Insert_Lastfall, Swap_Lastfaelle)
KX_FAMILY(Einwirkung, gruppen, Lastfallgruppe, Add_Lastfallgruppe, Remove_Lastfallgruppe_at,
          Count_Lastfallgruppen, Index_of_Lastfallgruppe, Get_Lastfallgruppe,
          Insert_Lastfallgruppe, Swap_Lastfallgruppen)
KX_FAMILY(Lastfall, lasten, LastfallLast, Add_LastfallLast, Remove_LastfallLast_at,
          Count_LastfallLasten, Index_of_LastfallLast, Get_LastfallLast, Insert_LastfallLast,
          Swap_LastfallLasten)

#undef KX_FAMILY

// ---- lookups --------------------------------------------------------------

Einwirkung* Find_Einwirkung(const Einwirkungsgruppe* s, int number)
{
    return s ? static_cast<Einwirkung*>(Item_List_Find_by_Number(s->einwirkungen, number)) : nullptr;
}
Einwirkung* Find_Einwirkung_by_ID(const Einwirkungsgruppe* s, int id)
{
    return s ? static_cast<Einwirkung*>(Item_List_Find_by_Id2(s->einwirkungen, id)) : nullptr;
}
Einwirkung* Find_Einwirkung_by_Name(const Einwirkungsgruppe* s, const char* name)
{
    return s ? static_cast<Einwirkung*>(Item_List_Find_Equal(s->einwirkungen, name)) : nullptr;
}
int Sort_Einwirkungen(Einwirkungsgruppe* s) { return s ? Item_List_Sort_by_Number(s->einwirkungen) : 0; }

Lastfall* Find_Einwirkung_Lastfall(const Einwirkung* e, int number)
{
    return e ? static_cast<Lastfall*>(Item_List_Find_by_Number(e->lastfaelle, number)) : nullptr;
}
Lastfall* Find_Einwirkung_Lastfall_by_ID(const Einwirkung* e, int id)
{
    return e ? static_cast<Lastfall*>(Item_List_Find_by_Id2(e->lastfaelle, id)) : nullptr;
}
Lastfall* Find_Einwirkung_Lastfall_by_Name(const Einwirkung* e, const char* name)
{
    return e ? static_cast<Lastfall*>(Item_List_Find_Equal(e->lastfaelle, name)) : nullptr;
}
int Sort_Lastfaelle(Einwirkung* e) { return e ? Item_List_Sort_by_Number(e->lastfaelle) : 0; }

Lastfallgruppe* Find_Lastfallgruppe_by_Number(const Einwirkung* e, int number)
{
    return e ? static_cast<Lastfallgruppe*>(Item_List_Find_by_Number(e->gruppen, number)) : nullptr;
}
Lastfallgruppe* Find_Lastfallgruppe(const Einwirkung* e, int id)
{
    return e ? static_cast<Lastfallgruppe*>(Item_List_Find_by_Id2(e->gruppen, id)) : nullptr;
}
Lastfallgruppe* Find_Lastfallgruppe_by_Name(const Einwirkung* e, const char* name)
{
    return e ? static_cast<Lastfallgruppe*>(Item_List_Find_Equal(e->gruppen, name)) : nullptr;
}
int Sort_Lastfallgruppen(Einwirkung* e) { return e ? Item_List_Sort_by_Number(e->gruppen) : 0; }

// ---- queries over a set ---------------------------------------------------

Lastfall* Find_Lastfall(const Einwirkungsgruppe* set, int number)
{
    for (int a = 0; a < Count_Einwirkungen(set); ++a)
        if (Lastfall* l = Find_Einwirkung_Lastfall(Get_Einwirkung(set, a), number)) return l;
    return nullptr;
}

Lastfall* Find_Lastfall_by_ID(const Einwirkungsgruppe* set, int id)
{
    for (int a = 0; a < Count_Einwirkungen(set); ++a)
        if (Lastfall* l = Find_Einwirkung_Lastfall_by_ID(Get_Einwirkung(set, a), id)) return l;
    return nullptr;
}

int Count_Lastfaelle(const Einwirkungsgruppe* set)
{
    int n = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a)
        n += Count_Einwirkung_Lastfaelle(Get_Einwirkung(set, a));
    return n;
}

Lastfall* Get_Lastfall_by_Index(const Einwirkungsgruppe* set, int index)
{
    if (index < 0) return nullptr;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        const int n = Count_Einwirkung_Lastfaelle(e);
        if (index < n) return Get_Einwirkung_Lastfall(e, index);
        index -= n;
    }
    return nullptr;
}

int Index_of_Lastfall_in_Set(const Einwirkungsgruppe* set, const Lastfall* lastfall)
{
    if (!lastfall) return -1;
    int base = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        const int i = Index_of_Lastfall(e, lastfall);
        if (i >= 0) return base + i;
        base += Count_Einwirkung_Lastfaelle(e);
    }
    return -1;
}

namespace {

int max_lastfall_field(const Einwirkung* e, bool by_id)
{
    int m = 0;
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(e); ++i) {
        const Lastfall* l = Get_Einwirkung_Lastfall(e, i);
        if (!l || l->header.number > IMPERFECTION_CASE_BASE) continue;
        const int v = by_id ? l->header.id : l->header.number;
        if (v > m) m = v;
    }
    return m;
}

}  // namespace

int Max_Lastfall_Number(const Einwirkung* e) { return max_lastfall_field(e, false); }
int Max_Lastfall_ID(const Einwirkung* e) { return max_lastfall_field(e, true); }

int Max_Lastfall_Number_in_Set(const Einwirkungsgruppe* set)
{
    int m = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const int v = Max_Lastfall_Number(Get_Einwirkung(set, a));
        if (v > m) m = v;
    }
    return m;
}

int Max_Lastfall_ID_in_Set(const Einwirkungsgruppe* set)
{
    int m = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (!e || (e->flags & EINWIRKUNG_IMPERFECTIONS)) continue;
        const int v = Max_Lastfall_ID(e);
        if (v > m) m = v;
    }
    return m;
}

int Max_Einwirkung_Number(const Einwirkungsgruppe* set)
{
    int m = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (e && !(e->flags & EINWIRKUNG_IMPERFECTIONS) && e->header.number > m) m = e->header.number;
    }
    return m;
}

int Max_Einwirkung_ID(const Einwirkungsgruppe* set)
{
    int m = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (e && !(e->flags & EINWIRKUNG_IMPERFECTIONS) && e->header.id > m) m = e->header.id;
    }
    return m;
}
