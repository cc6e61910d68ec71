// activies.cpp - the list of selection entries and its two walks.
#include "brellib/system/activies.h"

#include "kwxlib/kwxmem.h"

namespace {

Activity *g_head = nullptr, *g_tail = nullptr;
// Both kinds of walk share this one cursor, so starting or continuing one walk inside another
// moves the outer one as well.
Activity *g_cursor = nullptr;   // the entry after the last one returned
int g_walk_type = 0;

// Skips entries of other types and leaves the cursor behind the one found. Null means the end of
// the walk, so a stored null object would end a caller's loop early.
void *Walk_Type_From(Activity *a) {
    while (a && a->type != g_walk_type) a = a->next;
    g_cursor = a ? a->next : nullptr;
    return a ? a->object : nullptr;
}

}  // namespace

Activity *Add_Activity(int type, void *object) {
    auto *a = static_cast<Activity *>(KWXCalloc(__FILE__, __LINE__, "Activity", 1, sizeof(Activity)));
    a->type = short(type);
    a->object = object;
    a->prev = g_tail;
    if (g_tail) g_tail->next = a;
    else g_head = a;
    g_tail = a;
    return a;
}

int Remove_Activity(Activity *entry) {
    if (!entry) return 0;
    // Keeps a running walk valid: with entries A, B, C and A just returned, the cursor is on B,
    // and removing B moves it to C.
    if (g_cursor == entry) g_cursor = entry->next;
    if (entry->prev) entry->prev->next = entry->next;
    else g_head = entry->next;
    if (entry->next) entry->next->prev = entry->prev;
    else g_tail = entry->prev;
    KWXFree(__FILE__, __LINE__, "Activity", entry);
    return 1;
}

void Set_Activity_Object(Activity *entry, void *object) {
    if (entry) entry->object = object;
}

void *First_Activity_Of_Type(int type) {
    g_walk_type = type;
    return Walk_Type_From(g_head);
}

void *Next_Activity_Of_Type(void) { return Walk_Type_From(g_cursor); }

void *First_Activity(int *type) {
    Activity *a = g_head;
    g_cursor = a ? a->next : nullptr;
    // At the end of the list the type is set to 0 along with the null answer.
    if (type) *type = a ? a->type : 0;
    return a ? a->object : nullptr;
}

void *Next_Activity(int *type) {
    Activity *a = g_cursor;
    g_cursor = a ? a->next : nullptr;
    if (type) *type = a ? a->type : 0;
    return a ? a->object : nullptr;
}

void Clear_Activity_List(void) {
    // A walk in progress ends here, since the cursor is cleared too.
    g_head = g_tail = g_cursor = nullptr;
}

int Count_Activities(void) {
    int n = 0;
    for (Activity *a = g_head; a; a = a->next) ++n;
    return n;
}
