// activies.h - the selection of the main window: one list of entries, each
// naming a selected object and its pick type.  Objects keep a pointer to
// their own entry (a span's span_activity, a load's activity), so that the
// drawing can colour them and a second pick removes the entry directly.
//
// The walk functions answer the object of the current entry and keep the
// cursor on the following one, so the current entry may be removed during
// a walk.  The list, its cursor and the remembered type are module state.
#pragma once

struct Activity {
    short type;      // pick type id
    void *object;
    Activity *prev, *next;
};

Activity *Add_Activity(int type, void *object);
// 0 for null; otherwise unlinks and frees the entry and answers 1.
int Remove_Activity(Activity *entry);
void Set_Activity_Object(Activity *entry, void *object);
void *First_Activity_Of_Type(int type);
void *Next_Activity_Of_Type(void);
void *First_Activity(int *type);
void *Next_Activity(int *type);
// Forgets the entries without freeing them.
void Clear_Activity_List(void);
int Count_Activities(void);
