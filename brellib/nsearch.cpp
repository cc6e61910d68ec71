// nsearch.cpp - the pick areas of the drawn objects: a root node over the
// main area of the window holding the areas in insertion order, and the
// registry of pick types.
#include "brellib/nsearch.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "brellib/load.h"
#include "brellib/lload.h"
#include "brellib/sload.h"
#include "brellib/system0.h"
#include "platform/ui_runtime/rotation.h"

namespace {

PickType *g_types = nullptr;
int g_type_count = 0;
bool g_registered = false;
int g_tolerance = 4;
PickNode g_root = {0, -1, 0, 0, 0, -1, -1, 0, nullptr, nullptr, nullptr};
PickArea *g_last = nullptr;
std::vector<const void *> g_marks;   // room for 100 on first use
int g_mark_count = -1;               // -1: marking off

PickArea **Owner_Field(const PickArea *area) {
    const PickType *t = Get_Pick_Type(area->type);
    if (!t || !area->object) return nullptr;
    return reinterpret_cast<PickArea **>(static_cast<char *>(area->object) + t->handle_offset);
}

void Unlink(PickArea *a) {
    if (a->prev) a->prev->next = a->next;
    else g_root.first = a->next;
    if (a->next) a->next->prev = a->prev;
    else g_last = a->prev;
    --g_root.count;
}

void Free_All_Areas() {
    while (g_root.first) Remove_Pick_Area(g_root.first);
}

short Clamp_Short(int v) { return short(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace

int Register_Pick_Type(int (*callback)(void *object, int x, int y), int handle_offset) {
    PickType *t = static_cast<PickType *>(std::calloc(1, sizeof(PickType)));
    if (!t) return 0;
    t->id = short(++g_type_count);
    t->callback = callback;
    t->handle_offset = handle_offset;
    PickType **p = &g_types;
    while (*p) p = &(*p)->next;
    *p = t;
    return t->id;
}

void Register_Pick_Types(void) {
    if (g_registered) return;
    g_registered = true;
    g_tolerance = 0;
    Register_Pick_Type(nullptr, int(offsetof(BeamSection, span_area)));
    Register_Pick_Type(nullptr, int(offsetof(BeamSection, node_area)));
    Register_Pick_Type(nullptr, int(offsetof(ActionExt, pick)));
    Register_Pick_Type(nullptr, int(offsetof(PointLoad, tag_pick)));
    Register_Pick_Type(nullptr, int(offsetof(PointLoad, body_pick)));
    Register_Pick_Type(nullptr, int(offsetof(LineLoad, tag_pick)));
    Register_Pick_Type(nullptr, int(offsetof(LineLoad, body_pick)));
}

const PickType *Get_Pick_Type(int type) {
    for (PickType *t = g_types; t; t = t->next)
        if (t->id == type) return t;
    return nullptr;
}

void Set_Pick_Callback(int type, int (*callback)(void *object, int x, int y)) {
    for (PickType *t = g_types; t; t = t->next)
        if (t->id == type) t->callback = callback;
}

void Set_Ignore_Pickstate(int type, int state) {
    for (PickType *t = g_types; t; t = t->next)
        if (t->id == type) {
            t->ignore = short(state);
            return;
        }
    std::printf("Set_Ignore_Pickstate: unknown typ: %d\n", type);
}

void Init_Pick_Index(int x0, int y0, int x1, int y1) {
    Free_All_Areas();
    g_root.x0 = Clamp_Short(x0 < x1 ? x0 : x1);
    g_root.x1 = Clamp_Short(x0 < x1 ? x1 : x0);
    g_root.y0 = Clamp_Short(y0 < y1 ? y0 : y1);
    g_root.y1 = Clamp_Short(y0 < y1 ? y1 : y0);
    g_root.axis = (g_root.x1 - g_root.x0) >= (g_root.y1 - g_root.y0) ? -2 : -1;
    g_root.split = g_root.axis == -2 ? short((g_root.x0 + g_root.x1) / 2) : short((g_root.y0 + g_root.y1) / 2);
}

void Add_Screen_Pick_Area(int type, void *object, int x0, int y0, int x1, int y1, int key) {
    if (!object || !Get_Pick_Type(type)) return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 -= g_tolerance, y0 -= g_tolerance, x1 += g_tolerance, y1 += g_tolerance;
    if (x1 < g_root.x0 || x0 > g_root.x1 || y1 < g_root.y0 || y0 > g_root.y1) return;
    PickArea *a = static_cast<PickArea *>(std::calloc(1, sizeof(PickArea)));
    if (!a) return;
    a->type = static_cast<unsigned short>(type);
    a->x0 = Clamp_Short(x0), a->y0 = Clamp_Short(y0), a->x1 = Clamp_Short(x1), a->y1 = Clamp_Short(y1);
    a->key = short(key);
    a->object = object;
    a->node = &g_root;
    a->prev = g_last;
    if (g_last) g_last->next = a;
    else g_root.first = a;
    g_last = a;
    ++g_root.count;
    PickArea **field = Owner_Field(a);
    if (field) {
        if (*field && *field != a) Remove_Pick_Area(*field);
        *field = a;
    }
}

void Add_Pick_Area(int type, void *object, int x0, int y0, int x1, int y1, int key) {
    int sx0, sy0, sx1, sy1;
    pxRotateRect(x0, y0, x1, y1, &sx0, &sy0, &sx1, &sy1);
    Add_Screen_Pick_Area(type, object, sx0, sy0, sx1, sy1, key);
}

void Remove_Pick_Area(PickArea *area) {
    if (!area) return;
    Unlink(area);
    PickArea **field = Owner_Field(area);
    if (field && *field == area) *field = nullptr;
    std::free(area);
}

int Walk_Pick_Areas(int (*callback)(PickArea *area, void *user), void *user) {
    for (PickArea *a = g_root.first; a;) {
        PickArea *next = a->next;
        if (!callback(a, user)) return 0;
        a = next;
    }
    return 1;
}

int Count_Pick_Areas(void) { return g_root.count; }

int Pick_At(int x, int y, int key) {
    if (x < g_root.x0 || x > g_root.x1 || y < g_root.y0 || y > g_root.y1) return 0;
    // Types in registration order: a span beats a node symbol at the same
    // place, and a node beats the loads.
    for (const PickType *t = g_types; t; t = t->next) {
        if (t->ignore || !t->callback) continue;
        for (PickArea *a = g_root.first; a; a = a->next) {
            if (a->type != t->id || a->key != key || x < a->x0 || x > a->x1 || y < a->y0 || y > a->y1) continue;
            const int r = t->callback(a->object, x, y);
            if (r) return r;
            break;
        }
    }
    return 0;
}

int Pick_In_Rect(int x0, int y0, int x1, int y1, int key) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    int handled = 0;
    g_mark_count = 0;
    for (PickArea *a = g_root.first; a;) {
        PickArea *next = a->next;
        const PickType *t = Get_Pick_Type(a->type);
        if (a->key == key && a->x0 >= x0 && a->x1 <= x1 && a->y0 >= y0 && a->y1 <= y1 && t && !t->ignore &&
            t->callback && t->callback(a->object, -1, -1))
            ++handled;
        a = next;
    }
    g_mark_count = -1;
    return handled;
}

void Add_To_Mark_List(const void *slot) {
    if (g_mark_count < 0) return;
    if (g_mark_count == 0) {
        g_marks.clear();
        g_marks.reserve(100);
    }
    g_marks.push_back(slot);
    ++g_mark_count;
}

bool Is_In_Mark_List(const void *slot) {
    if (g_mark_count <= 0) return false;
    for (const void *m : g_marks)
        if (m == slot) return true;
    return false;
}
