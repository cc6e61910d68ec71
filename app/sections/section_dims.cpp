// section_dims.cpp - the test of the ten values of a parametric
// cross-section record by the table of its shape type (qtyp_limits.h) and
// the message of a refused entry.
#include "app/sections/section_dims.h"

#include <cmath>
#include <cstdio>

#include "kalkextr/profil/plate_limits.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_limits.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

int Fault_Of(int type, const double* v) {
    for (int i = 0; i < 10; ++i) {
        const int kind = QTyp_Value_Kind(type, i);
        if (kind == QTYP_VALUE_FREE) {
            if (!(std::isfinite(v[i]) && std::fabs(v[i]) <= INPUT_MAX_VALUE)) return SECTION_DIMS_BEYOND_FILE;
            continue;
        }
        if (!(kind == QTYP_VALUE_DIMENSION ? v[i] > 0.0 : v[i] >= 0.0)) return SECTION_DIMS_NOT_POSITIVE;
        if (kind == QTYP_VALUE_DIMENSION && v[i] < SECTION_MIN_DIMENSION_CM) return SECTION_DIMS_TOO_SMALL;
        if (!QTyp_Value_Allowed(type, i, v[i])) return SECTION_DIMS_TOO_LARGE;
    }
    return QTyp_Plates_Fit(type, v) ? SECTION_DIMS_OK : SECTION_DIMS_TOO_THICK;
}

}  // namespace

int Section_Dimension_Fault(const QTyp* q) {
    if (!QTyp_Has_Dimensions(q)) return SECTION_DIMS_OK;
    const int f = Fault_Of(q->type, q->start_values);
    if (f != SECTION_DIMS_OK || !QTyp_End_Values_Used(q)) return f;
    return Fault_Of(q->type, q->end_values);
}

void Show_Section_Dimension_Fault(int fault) {
    if (fault == SECTION_DIMS_OK) return;
    Init_Message();
    Fill_Message("Unzul\x84ssige Querschnittsabmessung:");
    if (fault == SECTION_DIMS_NOT_POSITIVE) {
        Fill_Message("H\x94hen, Breiten und Dicken m\x81ssen gr\x94\xE1" "er als 0 sein,");
        Fill_Message("Abst\x84nde d\x81rfen nicht negativ sein.");
    } else if (fault == SECTION_DIMS_TOO_LARGE) {
        char line[80], bound[32];
        std::snprintf(line, sizeof line, "Zul\x84ssig sind Abmessungen bis %s cm.",
                      Bound_Text(SECTION_MAX_DIMENSION_CM, bound, int(sizeof bound)));
        Fill_Message(line);
    } else if (fault == SECTION_DIMS_TOO_SMALL) {
        char line[96], lowest[32], bound[32];
        std::snprintf(line, sizeof line, "Zul\x84ssig sind H\x94hen, Breiten und Dicken von %s bis %s cm.",
                      Bound_Text(SECTION_MIN_DIMENSION_CM, lowest, int(sizeof lowest)),
                      Bound_Text(SECTION_MAX_DIMENSION_CM, bound, int(sizeof bound)));
        Fill_Message(line);
    } else if (fault == SECTION_DIMS_BEYOND_FILE) {
        char line[80], bound[32];
        std::snprintf(line, sizeof line, "Zul\x84ssig sind Betr\x84ge bis %s.",
                      Bound_Text(INPUT_MAX_VALUE, bound, int(sizeof bound)));
        Fill_Message(line);
    } else {
        Fill_Message("Die Blechdicke ist gr\x94\xE1" "er, als die H\x94he");
        Fill_Message("des Querschnitts zul\x84\xE1t.");
    }
    Draw_Message();
}
