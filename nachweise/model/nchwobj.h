// nchwobj.h - the nine check-object lists from which a check's selected
// objects are chosen, one per object kind; no part of the system fills them
// yet, so they stay empty and every selection comes out empty.
#pragma once

constexpr int NCHW_OBJECT_LISTS = 9;

struct NchwObjectEntry {
    int number;
    int marked;
    char label[31];
};

int Nchw_Object_Count(int list);
int Nchw_Object_Number(int list, int index);
int Nchw_Object_Exists(int number, int list);
// Selection for an object kind; the new object-id array (count, numbers) or
// null.  The current array is released.
int* Select_Nchw_Objects(int list, const char* kind_name, int* current);
// Keeps the numbers of the array that the list holds, in list order; the
// array is released; null when none is left.
int* Reselect_Nchw_Objects(int* ids, int list);
int* Selected_Nchw_Object_Ids();
