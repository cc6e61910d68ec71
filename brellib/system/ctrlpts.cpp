// ctrlpts.cpp - the list of control points: creation, print options, order,
// lookups of the referenced nodes and sections, the counters and getters of
// the check run and the cuts of the analysis.  Text forms: ctrlpts_text.cpp.
#include "brellib/system/ctrlpts.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brellib/system/ctrlpts_internal.h"
#include "brellib/system/system0.h"
#include "kwxlib/kwxmem.h"

namespace {

CtrlPtList g_points;
bool g_initialised = false;
// Buffer shared by all the getters below: each successful call overwrites the options handed out
// by the one before, so a caller that needs them longer must copy them.
int g_options[CTRLPT_OPTION_COUNT];

}  // namespace

// The standard options in unpacked form, 18 per set: index 9 holds 1 or 2, index 13 holds 1 to 4,
// and the others are switches of 0 or 1.
CtrlPtState g_ctrlpt_state = {
    {1, 1, 0, 1, 1, 1, 0, 1, 1, 2, 1, 0, 1, 2, 1, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1},
};

CtrlPtList &CtrlPt_List(void) { return g_points; }
bool CtrlPt_Module_On(void) { return g_initialised; }

// The new point belongs to no list yet; the caller has to append it or free it. Fields not set
// here are zero from the allocation, so it has no name and is measured from the section's start.
ControlPoint *CtrlPt_Make(int kind) {
    auto *p = static_cast<ControlPoint *>(
        KWXCalloc(__FILE__, __LINE__, "ControlPoint", 1, sizeof(ControlPoint)));
    if (!p) return nullptr;
    p->kind = kind;
    p->number = 1;
    p->colour = kind == 2 ? 0 : 2;
    p->export_forces = 1;
    p->detail = 1;
    p->print_mode = 1;
    return p;
}

// Overwrites both links, so the point must not be a member of another list at the time;
// Sort_CtrlPts relies on this to relink the existing points.
void CtrlPt_Append(CtrlPtList &list, ControlPoint *p) {
    p->prev = list.tail;
    p->next = nullptr;
    if (list.tail) list.tail->next = p;
    else list.head = p;
    list.tail = p;
    ++list.count;
}

void CtrlPt_Free_List(CtrlPtList &list) {
    for (ControlPoint *p = list.head; p;) {
        // The successor is read before the point is freed, and the list is emptied afterwards so
        // that it can be filled again.
        ControlPoint *next = p->next;
        if (p->name) KWXFree(__FILE__, __LINE__, "name", p->name);
        KWXFree(__FILE__, __LINE__, "ControlPoint", p);
        p = next;
    }
    list = CtrlPtList{};
}

void Init_Control_Points(void) { g_initialised = true; }

ControlPoint *New_CtrlPt(int kind) {
    ControlPoint *p = CtrlPt_Make(kind);
    if (p) CtrlPt_Append(g_points, p);
    return p;
}

void Free_Control_Points(void) { CtrlPt_Free_List(g_points); }
ControlPoint *Get_First_CtrlPt(void) { return g_points.head; }
int Count_CtrlPts(void) { return g_points.count; }

ControlPoint *Add_Detail_CtrlPt(int kind, int number, int from_end, int print_mode,
                                int print_flags, double s) {
    ControlPoint *p = New_CtrlPt(kind);
    if (!p) return nullptr;
    p->number = number;
    p->from_end = from_end;
    p->print_mode = print_mode;
    p->print_flags = print_flags;
    p->s = s;
    p->detail = 1;
    // CtrlPt_Make switches both detail and export_forces on; clearing the second keeps this point
    // out of the export getters and counters.
    p->export_forces = 0;
    return p;
}

// Null or empty text removes the name and counts as success. The old name is freed first, so a
// failed allocation answers 0 and leaves the point without a name.
int Set_CtrlPt_Name(ControlPoint *p, const char *name) {
    if (!p) return 0;
    if (p->name) KWXFree(__FILE__, __LINE__, "name", p->name);
    p->name = nullptr;
    if (!name || !*name) return 1;
    size_t n = std::strlen(name);
    if (n > static_cast<size_t>(CTRLPT_NAME_MAX)) n = CTRLPT_NAME_MAX;
    p->name = static_cast<char *>(KWXMalloc(__FILE__, __LINE__, "name", n + 1));
    if (!p->name) return 0;
    std::memcpy(p->name, name, n);
    p->name[n] = '\0';
    return 1;
}

// Bits 0 to 8 hold options 0 to 8, bits 9 to 12 options 10, 11, 12 and 14, bit 13 option 9, bits
// 14 and 15 option 13, bits 16 to 18 options 15 to 17. Unpack_CtrlPt_Print_Flags must mirror any
// change to this layout.
int Pack_CtrlPt_Print_Flags(const int *f) {
    if (!f) return 0;
    int packed = 0;
    for (int i = 0; i <= 8; ++i)
        if (f[i]) packed |= 1 << i;
    if (f[10]) packed |= 1 << 9;
    if (f[11]) packed |= 1 << 10;
    if (f[12]) packed |= 1 << 11;
    if (f[14]) packed |= 1 << 12;
    if (f[9] == 2) packed |= 1 << 13;
    // Values 1 to 4 are stored as 0 to 3 to fit two bits: 3 becomes 2 << 14 = 32768. Anything
    // outside that range is packed as 1.
    int f13 = f[13] >= 1 && f[13] <= 4 ? f[13] - 1 : 0;
    packed |= f13 << 14;
    if (f[15]) packed |= 1 << 16;
    if (f[16]) packed |= 1 << 17;
    if (f[17]) packed |= 1 << 18;
    return packed;
}

// Needs room for 18 ints. A packed value of 0 gives 1 for options 9 and 13 and 0 for all others.
void Unpack_CtrlPt_Print_Flags(int packed, int *f) {
    if (!f) return;
    for (int i = 0; i <= 8; ++i) f[i] = (packed >> i) & 1;
    f[10] = (packed >> 9) & 1;
    f[11] = (packed >> 10) & 1;
    f[12] = (packed >> 11) & 1;
    f[14] = (packed >> 12) & 1;
    f[9] = (packed >> 13) & 1 ? 2 : 1;
    f[13] = ((packed >> 14) & 3) + 1;
    f[15] = (packed >> 16) & 1;
    f[16] = (packed >> 17) & 1;
    f[17] = (packed >> 18) & 1;
}

// Answers a pointer into the shared state, not a copy, so a later change of the standard options
// shows through it.
const int *Get_CtrlPt_Standard_Options(int kind) {
    return kind == 2 || kind == 3 ? g_ctrlpt_state.section_set : g_ctrlpt_state.node_set;
}

// --- referenced objects ---------------------------------------------------------

BeamSection *Find_CtrlPt_Section(int number) {
    // Stops before the last record, which closes the beam as a node and starts no section. With
    // records numbered 1, 2, 3, number 3 is found by Find_CtrlPt_Node but not here.
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next)
        if (n->number == number) return n;
    return nullptr;
}

BeamSection *Find_CtrlPt_Node(int number) {
    for (BeamSection *n = Get_First_Section(); n; n = n->next)
        if (n->number == number) return n;
    return nullptr;
}

double CtrlPt_Section_Start(const BeamSection *s) { return s ? s->x : 0.0; }
double CtrlPt_Section_Length(const BeamSection *s) { return s ? s->length : 0.0; }

// Beam coordinate without any limiting: for a section at x = 10 with length 6, s = 1 gives 11, or
// 15 when measured from the end. The section must not be null.
double CtrlPt_Beam_X(const ControlPoint *p, const BeamSection *s) {
    return s->x + (p->from_end == 1 ? s->length - p->s : p->s);
}

// Position within the section, limited before it is turned round: s = 7 on a length of 6 becomes
// 6, which measured from the end gives 0.
double CtrlPt_Limited_Position(const ControlPoint *p, const BeamSection *s) {
    double pos = p->s;
    if (pos < 0.0) pos = 0.0;
    if (pos > s->length) pos = s->length;
    return p->from_end == 1 ? s->length - pos : pos;
}

// The answer is not necessarily the buffer: in print mode 1 it is the standard set and the buffer
// stays unfilled. Use the returned pointer.
const int *CtrlPt_Check_Options(const ControlPoint *p, int *buffer) {
    if (p->print_mode == 0) {
        for (int i = 0; i < CTRLPT_OPTION_COUNT; ++i) buffer[i] = 1;
        return buffer;
    }
    if (p->print_mode == 1) return Get_CtrlPt_Standard_Options(p->kind);
    Unpack_CtrlPt_Print_Flags(p->print_flags, buffer);
    return buffer;
}

// --- order ----------------------------------------------------------------------

int Compare_CtrlPts(const ControlPoint *a, const ControlPoint *b) {
    if (a->kind != b->kind) return a->kind < b->kind ? -1 : 1;
    if (a->number != b->number) return a->number < b->number ? -1 : 1;
    if (a->kind != 2) return 0;
    const BeamSection *s = Find_CtrlPt_Section(a->number);
    // Without the section, the sum of both distances stands in for its length, which keeps the
    // positions from going negative. Two points 1 and 3 from the end get 4 - 1 = 3 and 4 - 3 = 1,
    // so the one farther from the end still comes first.
    double length = s ? s->length : a->s + b->s;
    double pa = a->from_end == 1 ? length - a->s : a->s;
    double pb = b->from_end == 1 ? length - b->s : b->s;
    if (pa < pb - 0.0001) return -1;
    if (pa > pb + 0.0001) return 1;
    return 0;
}

// Only the links are rebuilt; the points stay where they are in memory, so pointers to them remain
// valid.
void Sort_CtrlPts(void) {
    std::vector<ControlPoint *> v;
    for (ControlPoint *p = g_points.head; p; p = p->next) v.push_back(p);
    // Insertion sort: stable and fine for the few points of a beam.
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && Compare_CtrlPts(v[j], v[j - 1]) < 0; --j) std::swap(v[j], v[j - 1]);
    g_points = CtrlPtList{};
    for (ControlPoint *p : v) CtrlPt_Append(g_points, p);
}

// --- counters and getters -------------------------------------------------------

namespace {

// The i-th point of a kind with the switch set whose object exists.
ControlPoint *nth_point(int kind, bool detail, int i, BeamSection **object) {
    // The index counts only matching points whose node or section exists, so it is no position in
    // the list and shifts when a switch, a point or a section changes.
    if (i < 0) return nullptr;
    for (ControlPoint *p = g_points.head; p; p = p->next) {
        if (p->kind != kind || !(detail ? p->detail : p->export_forces)) continue;
        BeamSection *o = kind == 2 ? Find_CtrlPt_Section(p->number) : Find_CtrlPt_Node(p->number);
        if (!o) continue;
        if (i-- == 0) {
            *object = o;
            return p;
        }
    }
    return nullptr;
}

// Counts by asking nth_point until it answers null, so the count always agrees with the indices
// the getters accept.
int count_points(int kind, bool detail) {
    int n = 0;
    BeamSection *o;
    while (nth_point(kind, detail, n, &o)) ++n;
    return n;
}

int get_point(int kind, bool detail, int i, BeamSection **object, double *x, const int **options,
              int *count, int *flags) {
    // On failure 0 is answered and no output is touched; each output pointer may be null.
    BeamSection *o = nullptr;
    ControlPoint *p = nth_point(kind, detail, i, &o);
    if (!p) return 0;
    if (object) *object = o;
    if (x) *x = kind == 2 ? CtrlPt_Beam_X(p, o) : o->x;
    Unpack_CtrlPt_Print_Flags(p->print_flags, g_options);
    if (options) *options = g_options;
    if (count) *count = CTRLPT_OPTION_COUNT;
    // With switches of 0 or 1 this gives 1 for detail only, 2 for export only and 3 for both.
    if (flags) *flags = p->detail + 2 * p->export_forces;
    return 1;
}

}  // namespace

// In these four counters Flag6 selects the detail switch and Flag5 the export switch.
int Count_Member_CtrlPts_Flag6(void) { return count_points(2, true); }
int Count_Member_CtrlPts_Flag5(void) { return count_points(2, false); }
int Count_Node_CtrlPts_Flag6(void) { return count_points(1, true); }
int Count_Node_CtrlPts_Flag5(void) { return count_points(1, false); }

int Get_Member_Detail_CtrlPt(int i, BeamSection **s, double *x, const int **o, int *c) {
    return get_point(2, true, i, s, x, o, c, nullptr);
}
int Get_Member_Detail_CtrlPt_Ex(int i, BeamSection **s, double *x, const int **o, int *c, int *f) {
    return get_point(2, true, i, s, x, o, c, f);
}
int Get_Member_Export_CtrlPt(int i, BeamSection **s, double *x, const int **o, int *c, int *f) {
    return get_point(2, false, i, s, x, o, c, f);
}
int Get_Node_Detail_CtrlPt(int i, BeamSection **n, const int **o, int *c) {
    return get_point(1, true, i, n, nullptr, o, c, nullptr);
}
int Get_Node_Detail_CtrlPt_Ex(int i, BeamSection **n, const int **o, int *c, int *f) {
    return get_point(1, true, i, n, nullptr, o, c, f);
}
int Get_Node_Export_CtrlPt(int i, BeamSection **n, const int **o, int *c, int *f) {
    return get_point(1, false, i, n, nullptr, o, c, f);
}

// A point with both switches set is passed to ClcBrel_Find_Section twice, once by each loop. The
// getters also overwrite the shared options buffer on the way.
int Define_CtrlPt_Cuts(void) {
    double x;
    for (int i = 0; Get_Member_Detail_CtrlPt(i, nullptr, &x, nullptr, nullptr); ++i)
        ClcBrel_Find_Section(x);
    for (int i = 0; Get_Member_Export_CtrlPt(i, nullptr, &x, nullptr, nullptr, nullptr); ++i)
        ClcBrel_Find_Section(x);
    return 1;
}

// --- renumbering ----------------------------------------------------------------

namespace {

// Works in two passes so that numbers can be exchanged: for 1 to 2 and 2 to 1, the first call
// marks 1 as -2, the second turns only the real 2 into -1, and a last call with finish set makes
// them 2 and 1. Until then the marked points match no positive number in the lookups.
void renumber(int kind, int old_number, int new_number, int finish) {
    for (ControlPoint *p = g_points.head; p; p = p->next) {
        if (p->kind != kind) continue;
        if (finish) {
            if (p->number < 0) p->number = -p->number;
        } else if (p->number == old_number) {
            p->number = -new_number;
        }
    }
}

}  // namespace

void Renumber_Node_CtrlPts(int o, int n, int finish) { renumber(1, o, n, finish); }
void Renumber_Member_CtrlPts(int o, int n, int finish) { renumber(2, o, n, finish); }

// The distance s stays as it is because it now counts from the other end: a point 1 m from the
// start of a turned section lies 1 m from its end.
void Reverse_Member_CtrlPts(int number) {
    for (ControlPoint *p = g_points.head; p; p = p->next)
        if (p->kind == 2 && p->number == number) p->from_end = p->from_end ? 0 : 1;
}
