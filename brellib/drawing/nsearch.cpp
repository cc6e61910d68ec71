// nsearch.cpp - the pick areas of the drawn objects in a spatial index over
// the main area of the window, and the registry of pick types.
//
// The index is a tree of nodes over rectangles of the screen.  A leaf holds
// up to 20 areas; the 21st splits it at the middle of its longer side into
// two children, and only the areas that straddle the split line stay in the
// node.  Each node keeps its areas sorted by x0 (nodes split by a horizontal
// line) or by y0 (split by a vertical line), so a scan stops at the first
// area that starts beyond the point or the rectangle.
#include "brellib/drawing/nsearch.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "brellib/loads/load.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"

namespace {

constexpr int kLeafCapacity = 20;

PickType *g_types = nullptr;
int g_type_count = 0;
bool g_registered = false;
int g_tolerance = 4;
PickNode *g_root = nullptr;
short g_bounds[4] = {0, 0, -1, -1};
int g_area_count = 0;
std::vector<const void *> g_marks;   // room for 100 on first use
int g_mark_count = -1;               // -1: marking off

PickArea **Owner_Field(const PickArea *area) {
    const PickType *t = Get_Pick_Type(area->type);
    if (!t || !area->object) return nullptr;
    return reinterpret_cast<PickArea **>(static_cast<char *>(area->object) + t->handle_offset);
}

short Clamp_Short(int v) { return short(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// A leaf over the rectangle that will split across its longer side.
PickNode *New_Node(int x0, int y0, int x1, int y1) {
    auto *n = static_cast<PickNode *>(std::calloc(1, sizeof(PickNode)));
    if (!n) return nullptr;
    n->x0 = short(x0), n->y0 = short(y0), n->x1 = short(x1), n->y1 = short(y1);
    n->axis = (x1 - x0) > (y1 - y0) ? -2 : -1;
    n->split = n->axis == -2 ? short((x0 + x1) / 2) : short((y0 + y1) / 2);
    return n;
}

// The sort key of an area in a node of this axis.
int Key(const PickArea *a, const PickNode *n) { return (n->axis == 1 || n->axis == -1) ? a->x0 : a->y0; }

void Link_Sorted(PickNode *n, PickArea *a) {
    PickArea *prev = nullptr, *at = n->first;
    while (at && Key(at, n) <= Key(a, n)) prev = at, at = at->next;
    a->prev = prev;
    a->next = at;
    if (prev) prev->next = a;
    else n->first = a;
    if (at) at->prev = a;
    a->node = n;
    ++n->count;
}

void Unlink(PickArea *a) {
    PickNode *n = a->node;
    if (!n) return;
    if (a->prev) a->prev->next = a->next;
    else n->first = a->next;
    if (a->next) a->next->prev = a->prev;
    a->prev = a->next = nullptr;
    a->node = nullptr;
    --n->count;
}

// Where an area goes from an inner node: -1 the left child, 1 the right
// child, 0 it straddles the split line and stays.
int Side(const PickArea *a, const PickNode *n) {
    const int lo = n->axis == 1 ? a->y0 : a->x0, hi = n->axis == 1 ? a->y1 : a->x1;
    if (lo >= n->split) return 1;
    if (hi >= n->split) return 0;
    return -1;
}

// Turns a full leaf into an inner node with two children; false when the
// leaf is too small to split (its areas then simply stay).
bool Split_Leaf(PickNode *n) {
    const bool by_y = n->axis == -1;
    if ((by_y ? n->y1 - n->y0 : n->x1 - n->x0) < 2) return false;
    PickNode *left, *right;
    const int s = n->split;
    if (by_y) {
        left = New_Node(n->x0, n->y0, n->x1, s - 1);
        right = New_Node(n->x0, s, n->x1, n->y1);
    } else {
        left = New_Node(n->x0, n->y0, s - 1, n->y1);
        right = New_Node(s, n->y0, n->x1, n->y1);
    }
    if (!left || !right) {
        std::free(left);
        std::free(right);
        return false;
    }
    n->axis = short(-n->axis);
    n->left = left;
    n->right = right;
    for (PickArea *a = n->first; a;) {
        PickArea *next = a->next;
        const int side = Side(a, n);
        if (side != 0) {
            Unlink(a);
            Link_Sorted(side < 0 ? left : right, a);
        }
        a = next;
    }
    return true;
}

void Insert(PickArea *a) {
    PickNode *n = g_root;
    for (;;) {
        if (n->axis > 0) {
            const int side = Side(a, n);
            if (side == 0) break;
            n = side < 0 ? n->left : n->right;
            continue;
        }
        if (n->count < kLeafCapacity || !Split_Leaf(n)) break;
        // the same node again, now split
    }
    Link_Sorted(n, a);
}

void Free_Node(PickNode *n) {
    if (!n) return;
    while (n->first) Remove_Pick_Area(n->first);
    Free_Node(n->left);
    Free_Node(n->right);
    std::free(n);
}

bool Contains(const PickArea *a, int x, int y) { return x >= a->x0 && x <= a->x1 && y >= a->y0 && y <= a->y1; }

// A scan of a node's sorted list may stop once the areas start beyond v.
bool Beyond(const PickArea *a, const PickNode *n, int x, int y) {
    return (n->axis == 1 || n->axis == -1) ? a->x0 > x : a->y0 > y;
}

struct Hit {
    const PickType *type;
    void *object;
};

// Every area of the key lying wholly inside the rectangle, offered to the
// types with its id that are not ignored, in the order of the search.
void Collect_Inside(PickNode *n, int x0, int y0, int x1, int y1, int key, std::vector<Hit> &out) {
    if (!n || n->x1 < x0 || n->x0 > x1 || n->y1 < y0 || n->y0 > y1) return;
    // An inner node holds only areas that cross its split line; when the
    // rectangle does not cross it, none of them can lie inside.
    bool own = true;
    if (n->axis == 1) own = y0 < n->split && y1 >= n->split;
    if (n->axis == 2) own = x0 < n->split && x1 >= n->split;
    if (own)
        for (PickArea *a = n->first; a && !Beyond(a, n, x1, y1); a = a->next) {
            if (a->key != key || a->x0 < x0 || a->x1 > x1 || a->y0 < y0 || a->y1 > y1) continue;
            for (const PickType *t = g_types; t; t = t->next)
                if (t->id == a->type && !t->ignore && t->callback) out.push_back({t, a->object});
        }
    if (n->axis > 0) {
        Collect_Inside(n->left, x0, y0, x1, y1, key, out);
        Collect_Inside(n->right, x0, y0, x1, y1, key, out);
    }
}

// Every area of the key that overlaps the rectangle, except one, offered to
// every type with its id, ignored or not.
void Collect_Touching(PickNode *n, int x0, int y0, int x1, int y1, int key, const PickArea *except,
                      std::vector<Hit> &out) {
    if (!n || n->x1 < x0 || n->x0 > x1 || n->y1 < y0 || n->y0 > y1) return;
    for (PickArea *a = n->first; a && !Beyond(a, n, x1, y1); a = a->next) {
        if (a == except || a->key != key || a->x1 < x0 || a->x0 > x1 || a->y1 < y0 || a->y0 > y1) continue;
        for (const PickType *t = g_types; t; t = t->next)
            if (t->id == a->type && t->callback) out.push_back({t, a->object});
    }
    if (n->axis > 0) {
        Collect_Touching(n->left, x0, y0, x1, y1, key, except, out);
        Collect_Touching(n->right, x0, y0, x1, y1, key, except, out);
    }
}

int Offer(const std::vector<Hit> &hits) {
    int handled = 0;
    g_mark_count = 0;
    for (const Hit &h : hits)
        if (h.type->callback(h.object, -1, -1)) ++handled;
    g_mark_count = -1;
    return handled;
}

int Walk_Node(PickNode *n, int (*callback)(PickArea *, void *), void *user) {
    if (!n) return 1;
    for (PickArea *a = n->first; a;) {
        PickArea *next = a->next;
        if (!callback(a, user)) return 0;
        a = next;
    }
    return Walk_Node(n->left, callback, user) && Walk_Node(n->right, callback, user);
}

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
    g_bounds[0] = Clamp_Short(x0 < x1 ? x0 : x1);
    g_bounds[2] = Clamp_Short(x0 < x1 ? x1 : x0);
    g_bounds[1] = Clamp_Short(y0 < y1 ? y0 : y1);
    g_bounds[3] = Clamp_Short(y0 < y1 ? y1 : y0);
    Reset_Pick_Index();
}

void Reset_Pick_Index(void) {
    Free_Node(g_root);
    g_root = New_Node(g_bounds[0], g_bounds[1], g_bounds[2], g_bounds[3]);
    if (!g_root) std::abort();
}

const PickNode *Get_Pick_Root(void) { return g_root; }

void Add_Screen_Pick_Area(int type, void *object, int x0, int y0, int x1, int y1, int key) {
    if (!object || !Get_Pick_Type(type) || !g_root) return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    if (x1 < g_root->x0 || x0 > g_root->x1 || y1 < g_root->y0 || y0 > g_root->y1) return;
    x0 -= g_tolerance, y0 -= g_tolerance, x1 += g_tolerance, y1 += g_tolerance;
    PickArea *a = static_cast<PickArea *>(std::calloc(1, sizeof(PickArea)));
    if (!a) return;
    a->type = static_cast<unsigned short>(type);
    a->x0 = Clamp_Short(x0), a->y0 = Clamp_Short(y0), a->x1 = Clamp_Short(x1), a->y1 = Clamp_Short(y1);
    a->key = short(key);
    a->object = object;
    Insert(a);
    ++g_area_count;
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
    --g_area_count;
    PickArea **field = Owner_Field(area);
    if (field && *field == area) *field = nullptr;
    std::free(area);
}

int Walk_Pick_Areas(int (*callback)(PickArea *area, void *user), void *user) {
    return Walk_Node(g_root, callback, user);
}

int Count_Pick_Areas(void) { return g_area_count; }

int Pick_At(int x, int y, int key) {
    if (!g_root || x < g_root->x0 || x > g_root->x1 || y < g_root->y0 || y > g_root->y1) return 0;
    // Types in registration order: a span beats a node symbol at the same
    // place, and a node beats the loads.
    for (const PickType *t = g_types; t; t = t->next) {
        if (t->ignore || !t->callback) continue;
        void *hit = nullptr;
        for (PickNode *n = g_root; n && !hit;) {
            for (PickArea *a = n->first; a && !Beyond(a, n, x, y); a = a->next)
                if (a->type == t->id && a->key == key && Contains(a, x, y)) {
                    hit = a->object;
                    break;
                }
            if (n->axis < 0) break;
            n = (n->axis == 1 ? y : x) < n->split ? n->left : n->right;
        }
        // The callback may redraw its object, which renews its areas: the
        // search of this type ends with the call.
        if (hit)
            if (const int r = t->callback(hit, x, y)) return r;
    }
    return 0;
}

int Pick_In_Rect(int x0, int y0, int x1, int y1, int key) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 -= g_tolerance, y0 -= g_tolerance, x1 += g_tolerance, y1 += g_tolerance;
    // The hits are collected first: a callback redraws its object, which
    // renews that object's areas while the search would still walk them.
    std::vector<Hit> hits;
    Collect_Inside(g_root, x0, y0, x1, y1, key, hits);
    return Offer(hits);
}

int Pick_Touching_Rect(int x0, int y0, int x1, int y1, int key) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    std::vector<Hit> hits;
    Collect_Touching(g_root, x0 - g_tolerance, y0 - g_tolerance, x1 + g_tolerance, y1 + g_tolerance, key, nullptr,
                     hits);
    return Offer(hits);
}

int Pick_Touching_Area(const PickArea *area, int key) {
    if (!area) return 0;
    std::vector<Hit> hits;
    Collect_Touching(g_root, area->x0, area->y0, area->x1, area->y1, key, area, hits);
    return Offer(hits);
}

void Draw_Pick_Node_Chain(const PickNode *node) {
    if (!node) return;
    const int old = pxFgc(MENUE_SUN_CI);
    const PickArea *prev = nullptr;
    for (const PickArea *a = node->first; a; prev = a, a = a->next)
        if (prev) pxLine((prev->x0 + prev->x1) / 2, (prev->y0 + prev->y1) / 2, (a->x0 + a->x1) / 2, (a->y0 + a->y1) / 2);
    pxFgc(old);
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
