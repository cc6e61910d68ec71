// nchwobj.cpp - the check-object lists and the selection operations on them.
#include "nachweise/model/nchwobj.h"

#include "platform/ui_runtime/message.h"

#include <cstdlib>

namespace {
struct ObjectList {
    int count = 0;
    NchwObjectEntry* entries = nullptr;
};
ObjectList g_lists[NCHW_OBJECT_LISTS];
int g_last = 0;

int* marked_ids(const ObjectList& l)
{
    int n = 0;
    for (int i = 0; i < l.count; ++i)
        if (l.entries[i].marked) ++n;
    if (n == 0) return nullptr;
    int* ids = static_cast<int*>(std::malloc(sizeof(int) * (static_cast<size_t>(n) + 1)));
    if (!ids) return nullptr;
    ids[0] = n;
    int k = 1;
    for (int i = 0; i < l.count; ++i)
        if (l.entries[i].marked) ids[k++] = l.entries[i].number;
    return ids;
}
}  // namespace

int Nchw_Object_Count(int list) { return list >= 0 && list < NCHW_OBJECT_LISTS ? g_lists[list].count : 0; }

int Nchw_Object_Number(int list, int index)
{
    if (list < 0 || list >= NCHW_OBJECT_LISTS || index < 0 || index >= g_lists[list].count) return 0;
    return g_lists[list].entries[index].number;
}

int Nchw_Object_Exists(int number, int list)
{
    if (list < 0 || list >= NCHW_OBJECT_LISTS) return 0;
    for (int i = 0; i < g_lists[list].count; ++i)
        if (g_lists[list].entries[i].number == number) return 1;
    return 0;
}

int* Select_Nchw_Objects(int list, const char* kind_name, int* current)
{
    if (list < 0 || list >= NCHW_OBJECT_LISTS) return nullptr;
    g_last = list;
    if (g_lists[list].count == 0) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(kind_name ? kind_name : "");
        Draw_Message();
        std::free(current);
        return nullptr;
    }
    // A list with entries would be chosen from in a dialog; none is filled here.
    return current;
}

int* Reselect_Nchw_Objects(int* ids, int list)
{
    if (list < 0 || list >= NCHW_OBJECT_LISTS) {
        std::free(ids);
        return nullptr;
    }
    ObjectList& l = g_lists[list];
    for (int i = 0; i < l.count; ++i) {
        l.entries[i].marked = 0;
        if (ids)
            for (int k = 1; k <= ids[0]; ++k)
                if (ids[k] == l.entries[i].number) l.entries[i].marked = 1;
    }
    std::free(ids);
    return marked_ids(l);
}

int* Selected_Nchw_Object_Ids() { return marked_ids(g_lists[g_last]); }
