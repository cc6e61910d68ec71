// loadutil.cpp - value records of point and line loads, the load counts, the
// installed shell calls, the self-weight direction and the numbers of
// imperfection load cases.
#include "brellib/loads/loadutil.h"

#include <cstring>

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"
#include "kwxlib/kwxmem.h"

namespace {

// Callers change these counters directly through Get_Load_Counts, so code that creates or frees a
// record must keep its count in step.
Load_Counts g_counts;
Load_Shell_Hooks g_hooks;
double g_gravity[3] = {0.0, 0.0, 1.0};

}  // namespace

Load_Counts *Get_Load_Counts(void) { return &g_counts; }

// Copies the whole table, so the caller's struct may go out of scope afterwards. A new table
// replaces the old one entirely: entries left null in it switch those steps off.
void Set_Load_Shell_Hooks(const Load_Shell_Hooks *hooks) {
    if (hooks) g_hooks = *hooks;
    else g_hooks = Load_Shell_Hooks{};
}

const Load_Shell_Hooks *Get_Load_Shell_Hooks(void) { return &g_hooks; }

void Load_Forget_Tree_Item(void *object) {
    if (object && g_hooks.tree_forget_object) g_hooks.tree_forget_object(object);
}

// Zeroes the handle even when no hook is installed, so a second call finds 0 and cannot queue the
// same area twice.
void Load_Release_Mouse_Area(int *mouse_area) {
    if (!mouse_area || !*mouse_area) return;
    if (g_hooks.queue_released_handle) g_hooks.queue_released_handle(*mouse_area);
    *mouse_area = 0;
}

void Load_Remove_Pick_Area(PickArea **area) {
    if (!area || !*area) return;
    if (g_hooks.remove_pick_area) g_hooks.remove_pick_area(*area);
    *area = nullptr;
}

void Load_Remove_Activity(Activity **entry) {
    if (!entry || !*entry) return;
    if (g_hooks.remove_activity) g_hooks.remove_activity(*entry);
    *entry = nullptr;
}

void Set_Load_Gravity(double gx, double gy, double gz) {
    g_gravity[0] = gx;
    g_gravity[1] = gy;
    g_gravity[2] = gz;
}

void Get_Load_Gravity(double *gx, double *gy, double *gz) {
    if (gx) *gx = g_gravity[0];
    if (gy) *gy = g_gravity[1];
    if (gz) *gz = g_gravity[2];
}

// ---- point-load values --------------------------------------------------

PointLoadValues *PointLoadValues_New(PointLoad *load) {
    if (!load) return nullptr;
    auto *v = static_cast<PointLoadValues *>(
        KWXCalloc(__FILE__, __LINE__, "PointLoadValues", 1, sizeof(PointLoadValues)));
    if (!v) return nullptr;
    // Attached before the reset, because PointLoadValues_Reset reaches the record through
    // load->values. The old pointer is overwritten without freeing, so the load must have no
    // record yet.
    load->values = v;
    PointLoadValues_Reset(load);
    return v;
}

void PointLoadValues_Reset(PointLoad *load) {
    if (!load || !load->values) return;
    PointLoadValues *v = load->values;
    std::memset(v, 0, sizeof *v);
    v->owner = load;
}

PointLoad *PointLoadValues_Copy(const PointLoad *source, PointLoad *target) {
    if (!target || !target->values) return target;
    if (!source || !source->values) {
        PointLoadValues_Reset(target);
        return target;
    }
    *target->values = *source->values;
    // The struct assignment brought the source's owner along; without this line the target's
    // record would point back to the wrong load.
    target->values->owner = target;
    return target;
}

void PointLoadValues_Free(PointLoad *load) {
    if (!load || !load->values) return;
    KWXFree(__FILE__, __LINE__, "PointLoadValues", load->values);
    load->values = nullptr;
}

// ---- line-load values ---------------------------------------------------

LineLoadValues *LineLoadValues_New(LineLoad *load) {
    if (!load) return nullptr;
    auto *v = static_cast<LineLoadValues *>(
        KWXCalloc(__FILE__, __LINE__, "LineLoadValues", 1, sizeof(LineLoadValues)));
    if (!v) return nullptr;
    load->values = v;
    LineLoadValues_Reset(load);
    return v;
}

void LineLoadValues_Reset(LineLoad *load) {
    if (!load) return;
    // Set before the values test, so a load without a record gets the extent too.
    load->extent = 5;
    if (!load->values) return;
    LineLoadValues *v = load->values;
    std::memset(v, 0, sizeof *v);
    v->owner = load;
}

LineLoad *LineLoadValues_Copy(const LineLoad *source, LineLoad *target) {
    if (!target || !target->values) return target;
    if (!source || !source->values) {
        LineLoadValues_Reset(target);
        return target;
    }
    *target->values = *source->values;
    target->values->owner = target;
    return target;
}

LineLoad *LineLoadValues_Split(const LineLoad *source, LineLoad *target, double s, double e) {
    if (!target || !target->values) return target;
    if (!source || !source->values) {
        LineLoadValues_Reset(target);
        return target;
    }
    // The local copy lets source and target be the same load: the end set needs the original start
    // set, which the first loop overwrites. With start 10, end 20, s = 0.25 and e = 0.75 the
    // result is 12.5 and 17.5; reading the changed start would give 18.125.
    const LineLoadValues src = *source->values;
    LineLoadValues *t = target->values;
    *t = src;
    t->owner = target;
    // At s = 0 and e = 1 the copied sets are already the wanted ones and stay bit for bit. The
    // interpolation covers all 12 entries, geometry as well as values.
    if (s != 0.0)
        for (int i = 0; i < 12; ++i) t->start[i] = (1.0 - s) * src.start[i] + s * src.end[i];
    if (e != 1.0)
        for (int i = 0; i < 12; ++i) t->end[i] = (1.0 - e) * src.start[i] + e * src.end[i];
    return target;
}

void LineLoadValues_Free(LineLoad *load) {
    if (!load || !load->values) return;
    KWXFree(__FILE__, __LINE__, "LineLoadValues", load->values);
    load->values = nullptr;
}

// ---- imperfection load cases --------------------------------------------

int Is_Imperfection_Case(const Lastfall *lastfall) {
    // The base number itself does not count: base + 1 is the first imperfection case, which
    // Imperfection_Case_Number turns into 1.
    return lastfall && lastfall->header.number > IMPERFECTION_CASE_BASE ? 1 : 0;
}

int Imperfection_Case_Number(const Lastfall *lastfall) {
    return Is_Imperfection_Case(lastfall) ? lastfall->header.number - IMPERFECTION_CASE_BASE : -1;
}

int Imperfection_Case_Number_Of(const KWXParamHeader *header) {
    if (!header || header->number <= IMPERFECTION_CASE_BASE) return -1;
    return header->id - IMPERFECTION_CASE_BASE;
}

// Reverses Imperfection_Case_Number for n of 1 or more; n = 0 gives the base, which
// Is_Imperfection_Case rejects.
int Imperfection_Case_Id(int n) { return n + IMPERFECTION_CASE_BASE; }
int Imperfection_Case_Id_B(int n) { return n + IMPERFECTION_CASE_BASE; }
