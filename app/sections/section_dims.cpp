// section_dims.cpp - which of the ten values of a parametric cross-section
// record must be positive or at least not negative, the test of the plate
// thicknesses against the height, and the message of a refused entry.
#include "app/sections/section_dims.h"

#include <cmath>
#include <cstdio>

#include "kalkextr/qtyp/qtyp.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// Per type: the values that must be positive, those that must not be
// negative (bit i for value i of the record), and the thickness test:
// kind 1 2 * v[a] <= v[h], kind 2 v[a] <= v[h], kind 3 v[a] + v[b] <= v[h].
struct Rule {
    int type;
    unsigned positive, not_negative;
    int kind, a, b, h;
};
constexpr unsigned B(int i) { return 1u << i; }
const Rule kRules[] = {
    {0, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},   // I: h b t s
    {1, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},   // rectangular hollow
    {2, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},   // channel
    {3, B(0) | B(1) | B(5) | B(6), 0, 2, 5, 0, 0},   // T: one flange
    {4, B(0) | B(1) | B(5) | B(6), 0, 2, 5, 0, 0},   // angle
    {5, B(0) | B(1) | B(5) | B(6), 0, 1, 5, 0, 0},   // Z
    {6, B(0) | B(5), 0, 1, 5, 0, 0},                 // tube: d, t
    {7, B(0) | B(1) | B(2) | B(3), B(4), 1, 0, 0, 3}, // flanged box: t s b h, bü
    {8, B(0) | B(1) | B(3) | B(4), B(2) | B(5) | B(6) | B(7), 3, 4, 5, 0},
    {9, B(0) | B(1) | B(2) | B(3) | B(4), B(5) | B(6), 3, 3, 4, 0},
    {10, B(0) | B(1), 0, 0, 0, 0, 0},
    {11, B(0), 0, 0, 0, 0, 0},
    {12, B(0) | B(1) | B(2) | B(4) | B(5) | B(6), 0, 3, 4, 5, 0},
};

int Fault_Of(const Rule& r, const double* v) {
    for (int i = 0; i < 10; ++i)
        if (!(std::isfinite(v[i]) && std::fabs(v[i]) <= INPUT_MAX_VALUE)) return SECTION_DIMS_TOO_LARGE;
    for (int i = 0; i < 10; ++i) {
        if ((r.positive & B(i)) && !(v[i] > 0.0)) return SECTION_DIMS_NOT_POSITIVE;
        if ((r.not_negative & B(i)) && !(v[i] >= 0.0)) return SECTION_DIMS_NOT_POSITIVE;
    }
    const double h = v[r.h];
    if (r.kind == 1 && 2.0 * v[r.a] > h) return SECTION_DIMS_TOO_THICK;
    if (r.kind == 2 && v[r.a] > h) return SECTION_DIMS_TOO_THICK;
    if (r.kind == 3 && v[r.a] + v[r.b] > h) return SECTION_DIMS_TOO_THICK;
    return SECTION_DIMS_OK;
}

}  // namespace

int Section_Dimension_Fault(const QTyp* q) {
    if (!q) return SECTION_DIMS_OK;
    const bool always = q->type >= 7 && q->type <= 12;
    if (!q->parametric && !always) return SECTION_DIMS_OK;
    for (const Rule& r : kRules) {
        if (r.type != q->type) continue;
        const int f = Fault_Of(r, q->start_values);
        if (f != SECTION_DIMS_OK || !q->haunch || q->type == 6) return f;
        return Fault_Of(r, q->end_values);
    }
    return SECTION_DIMS_OK;
}

void Show_Section_Dimension_Fault(int fault) {
    if (fault == SECTION_DIMS_OK) return;
    Init_Message();
    Fill_Message("Unzul\x84ssige Querschnittsabmessung:");
    if (fault == SECTION_DIMS_NOT_POSITIVE) {
        Fill_Message("H\x94hen, Breiten und Dicken m\x81ssen gr\x94\xE1" "er als 0 sein,");
        Fill_Message("Abst\x84nde d\x81rfen nicht negativ sein.");
    } else if (fault == SECTION_DIMS_TOO_LARGE) {
        char line[64];
        std::snprintf(line, sizeof line, "Zul\x84ssig sind Betr\x84ge bis %g.", INPUT_MAX_VALUE);
        Fill_Message(line);
    } else {
        Fill_Message("Die Blechdicke ist gr\x94\xE1" "er, als die H\x94he");
        Fill_Message("des Querschnitts zul\x84\xE1t.");
    }
    Draw_Message();
}
