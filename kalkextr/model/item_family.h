// item_family.h - the accessor family of seven that every list of the action
// and check models offers (add, remove at, count, index of, get, insert at,
// swap), generated over the generic list functions of the action model.
#pragma once

#include "kalkextr/model/loadcase.h"

#define KX_FAMILY(Owner, field, Item, Add, Remove, Count, IndexOf, Get, Insert, Swap)         \
    int Add(Owner* o, Item* it) { return o ? Item_List_Append(o->field, it) : 0; }            \
    Item* Remove(Owner* o, int i)                                                             \
    {                                                                                         \
        return o ? static_cast<Item*>(Item_List_Remove_at(o->field, i)) : nullptr;            \
    }                                                                                         \
    int Count(const Owner* o) { return o ? Item_List_Count(o->field) : 0; }                   \
    int IndexOf(const Owner* o, const Item* it) { return o ? Item_List_Index_of(o->field, it) : -1; } \
    Item* Get(const Owner* o, int i)                                                          \
    {                                                                                         \
        return o ? static_cast<Item*>(Item_List_Get(o->field, i)) : nullptr;                  \
    }                                                                                         \
    int Insert(Owner* o, int i, Item* it) { return o ? Item_List_Insert_at(o->field, i, it) : 0; } \
    int Swap(Owner* o, int i, int j) { return o ? Item_List_Swap(o->field, i, j) : 0; }
