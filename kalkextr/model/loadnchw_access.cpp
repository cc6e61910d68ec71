// Check model: accessor families of seven, lookups by number, ID and name,
// term and sub-extremisation access, the collectives of a load-collective
// group, counts over checks and groups, the point limits of a combination,
// the flag tests and the extremisation path name.
#include "kalkextr/model/loadnchw.h"

#include "kalkextr/model/item_family.h"

#include <climits>
#include <cstdio>
#include <cstring>

KX_FAMILY(Nachweisgruppe, nachweise, Nachweis, Add_Nachweis, Remove_Nachweis_at, Count_Nachweise,
          Index_of_Nachweis, Get_Nachweis, Insert_Nachweis_at, Swap_Nachweise)
KX_FAMILY(Nachweis, extremierungen, Extremierung, Add_Extremierung, Remove_Extremierung_at,
          Count_Extremierungen, Index_of_Extremierung, Get_Extremierung, Insert_Extremierung_at,
          Swap_Extremierungen)
KX_FAMILY(Nachweis, lastkollektive, Lastkollektiv, Add_Lastkollektiv, Remove_Lastkollektiv_at,
          Count_Lastkollektive, Index_of_Lastkollektiv, Get_Lastkollektiv, Insert_Lastkollektiv_at,
          Swap_Lastkollektive)
KX_FAMILY(Nachweis, gruppen, Lastkollektivgruppe, Add_Lastkollektivgruppe,
          Remove_Lastkollektivgruppe_at, Count_Lastkollektivgruppen, Index_of_Lastkollektivgruppe,
          Get_Lastkollektivgruppe, Insert_Lastkollektivgruppe_at, Swap_Lastkollektivgruppen)

#undef KX_FAMILY

#define KX_LOOKUPS(Owner, field, Item, ByNumber, ById, ByName, Sort)                          \
    Item* ByNumber(const Owner* o, int number)                                                \
    {                                                                                         \
        return o ? static_cast<Item*>(Item_List_Find_by_Number(o->field, number)) : nullptr;  \
    }                                                                                         \
    Item* ById(const Owner* o, int id)                                                        \
    {                                                                                         \
        return o ? static_cast<Item*>(Item_List_Find_by_Id2(o->field, id)) : nullptr;         \
    }                                                                                         \
    Item* ByName(const Owner* o, const char* name)                                            \
    {                                                                                         \
        return o ? static_cast<Item*>(Item_List_Find_Equal(o->field, name)) : nullptr;        \
    }                                                                                         \
    int Sort(Owner* o) { return o ? Item_List_Sort_by_Number(o->field) : 0; }

KX_LOOKUPS(Nachweisgruppe, nachweise, Nachweis, Find_Nachweis, Find_Nachweis_by_Id,
           Find_Nachweis_by_Name, Sort_Nachweise)
KX_LOOKUPS(Nachweis, extremierungen, Extremierung, Find_Extremierung, Find_Extremierung_by_Id,
           Find_Extremierung_by_Name, Sort_Extremierungen)
KX_LOOKUPS(Nachweis, lastkollektive, Lastkollektiv, Find_Lastkollektiv, Find_Lastkollektiv_by_Id,
           Find_Lastkollektiv_by_Name, Sort_Lastkollektive)
KX_LOOKUPS(Nachweis, gruppen, Lastkollektivgruppe, Find_Lastkollektivgruppe,
           Find_Lastkollektivgruppe_by_Id, Find_Lastkollektivgruppe_by_Name,
           Sort_Lastkollektivgruppen)

#undef KX_LOOKUPS

int Sort_Nachweise_by_Id(Nachweisgruppe* group) { return group ? Item_List_Sort_by_ID(group->nachweise) : 0; }

// ---- terms and sub-extremisations -----------------------------------------

int Count_ExtremierungTerms(const Extremierung* ex) { return ex ? Item_List_Count(ex->terms) : 0; }
ExtremierungTerm* Get_ExtremierungTerm(const Extremierung* ex, int index)
{
    return ex ? static_cast<ExtremierungTerm*>(Item_List_Get(ex->terms, index)) : nullptr;
}
int Count_Unterextremierungen(const Extremierung* ex) { return ex ? Item_List_Count(ex->unter) : 0; }
Extremierung* Get_Unterextremierung(const Extremierung* ex, int index)
{
    return ex ? static_cast<Extremierung*>(Item_List_Get(ex->unter, index)) : nullptr;
}
int Count_LastkollektivTerms(const Lastkollektiv* lk) { return lk ? Item_List_Count(lk->terms) : 0; }
LastkollektivTerm* Get_LastkollektivTerm(const Lastkollektiv* lk, int index)
{
    return lk ? static_cast<LastkollektivTerm*>(Item_List_Get(lk->terms, index)) : nullptr;
}

// ---- collectives of a group -----------------------------------------------

int Count_Lastkollektivgruppe_Lastkollektive(Lastkollektivgruppe* group)
{
    if (!group || !group->ops || !group->ops->count) return 0;
    return group->ops->count(group, group->ops);
}

Lastkollektiv* Get_Lastkollektivgruppe_Lastkollektiv(Lastkollektivgruppe* group, int index)
{
    if (!group || index < 0 || !group->ops || !group->ops->get) return nullptr;
    return group->ops->get(group, index, group->ops);
}

int Get_Lastkollektivgruppe_Flags(Lastkollektivgruppe* group)
{
    if (!group || !group->ops || !group->ops->flags) return 0;
    return group->ops->flags(group, group->ops);
}

Lastkollektiv* Find_Lastkollektivgruppe_Lastkollektiv(Lastkollektivgruppe* group, int number)
{
    if (!group || !group->ops || !group->ops->count || !group->ops->get) return nullptr;
    const int n = group->ops->count(group, group->ops);
    for (int i = 0; i < n; ++i) {
        Lastkollektiv* lk = group->ops->get(group, i, group->ops);
        if (lk && lk->header.number == number) return lk;
    }
    return nullptr;
}

// ---- counts ---------------------------------------------------------------

int Count_Extra_Unterextremierungen(const Nachweis* check)
{
    int n = 0;
    for (int i = 0; i < Count_Extremierungen(check); ++i) {
        const int u = Count_Unterextremierungen(Get_Extremierung(check, i));
        if (u >= 2) n += u - 1;
    }
    return n;
}

int Count_Nachweis_Items(const Nachweis* check, int flags)
{
    if (!check) return 0;
    int n = 0;
    if (flags & 1) n += Count_Extremierungen(check);
    if (flags & 2) n += Count_Lastkollektive(check);
    if (flags & 4) n += Count_Lastkollektivgruppen(check);
    if (flags & 0x1000) n += Count_Extra_Unterextremierungen(check);
    return n;
}

int Count_Nachweisgruppe_Items(const Nachweisgruppe* group, int flags)
{
    int n = 0;
    for (int i = 0; i < Count_Nachweise(group); ++i) n += Count_Nachweis_Items(Get_Nachweis(group, i), flags);
    return n;
}

int Count_Nachweis_Gruppen_Lastkollektive(const Nachweis* check)
{
    int n = 0;
    for (int i = 0; i < Count_Lastkollektivgruppen(check); ++i)
        n += Count_Lastkollektivgruppe_Lastkollektive(Get_Lastkollektivgruppe(check, i));
    return n;
}

int Count_Nachweisgruppe_Gruppen_Lastkollektive(const Nachweisgruppe* group)
{
    int n = 0;
    for (int i = 0; i < Count_Nachweise(group); ++i)
        n += Count_Nachweis_Gruppen_Lastkollektive(Get_Nachweis(group, i));
    return n;
}

// ---- point limits ---------------------------------------------------------

namespace {

constexpr long long k_buffer_limit = 0x7ffffff8LL;

}  // namespace

int Max_Points_Lastkollektivgruppe(Lastkollektivgruppe* group, int n, int m)
{
    if (!group) return int(k_buffer_limit);
    long long c;
    if (Get_Lastkollektivgruppe_Flags(group) & 1)
        c = (long long)Count_Lastkollektivgruppe_Lastkollektive(group) * (n + m);
    else
        c = 2LL * n * (n + m);
    c += 2LL * n * n + 2LL * m * m;
    if (c < 0) c = 0;
    return int(k_buffer_limit / (8 * c + 4));
}

int Max_Points_Nachweis(const Nachweis* check, int n, int m)
{
    int best = int(k_buffer_limit);
    for (int i = 0; i < Count_Lastkollektivgruppen(check); ++i) {
        const int v = Max_Points_Lastkollektivgruppe(Get_Lastkollektivgruppe(check, i), n, m);
        if (v < best) best = v;
    }
    return best;
}

int Max_Points_Nachweisgruppe(const Nachweisgruppe* group, int n, int m)
{
    int best = int(k_buffer_limit);
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        const int v = Max_Points_Nachweis(Get_Nachweis(group, i), n, m);
        if (v < best) best = v;
    }
    return best;
}

// ---- flags ----------------------------------------------------------------

int Is_Nachweis_Active(const Nachweis* check)
{
    return check && !(check->header.type & NACHWEIS_OFF) ? 1 : 0;
}

int Set_Nachweis_Active(int* type_word, int on)
{
    if (!type_word) return 0;
    if (on) {
        if (*type_word & NACHWEIS_OFF) {
            *type_word &= ~NACHWEIS_OFF;
            return 0;
        }
        return 1;
    }
    if (*type_word & NACHWEIS_OFF) return 0;
    *type_word |= NACHWEIS_OFF;
    return 1;
}

int Is_Extremierung_Aussergewoehnlich(const Extremierung* ex)
{
    return ex ? ex->header.type & SITUATION_AUSSERGEWOEHNLICH : 0;
}
int Is_Lastkollektiv_Aussergewoehnlich(const Lastkollektiv* lk)
{
    return lk ? lk->header.type & SITUATION_AUSSERGEWOEHNLICH : 0;
}
int Is_Extremierung_Erdbeben(const Extremierung* ex) { return ex ? ex->header.type & SITUATION_ERDBEBEN : 0; }
int Is_Lastkollektiv_Erdbeben(const Lastkollektiv* lk) { return lk ? lk->header.type & SITUATION_ERDBEBEN : 0; }

// ---- names ----------------------------------------------------------------

void Format_Extremierung_Name(char* buffer, int size, const Extremierung* ex)
{
    if (!buffer || size <= 0) return;
    buffer[0] = '\0';
    if (!ex) return;
    // Collect the chain from the extremisation up to its root (cycle-safe).
    int depth = 0;
    for (const Extremierung* p = ex; p && depth < 1000; p = p->parent) ++depth;
    int len = 0;
    for (int level = depth - 1; level >= 0; --level) {
        const Extremierung* p = ex;
        for (int k = 0; k < level; ++k) p = p->parent;
        char piece[16];
        const int n = std::snprintf(piece, sizeof piece, level == depth - 1 ? "%d" : "/%d", p->header.number);
        if (n < 0 || len + n >= size) break;
        std::memcpy(buffer + len, piece, size_t(n) + 1);
        len += n;
    }
}
