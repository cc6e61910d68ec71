// view_hooks.cpp - section extents and supports as the system views show them.
#include "app/view_hooks.h"

#include "brelcalc/sectdata.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/system0.h"

int View_Kind_Of(int view) {
    switch (view) {
    case 0: return 0;
    case 1: return 2;
    default: return -1;
    }
}

int View_Code_Of_Kind(int kind) {
    switch (kind) {
    case 0: return 6;
    case 2: return 1;
    default: return 0;
    }
}

const char* View_Label_Of_Kind(int kind) {
    switch (kind) {
    case 0: return "X-Z-Schnitt";
    case 1: return "X-Richtung";
    case 2: return "X-Y-Schnitt";
    default: return "";
    }
}

SectionData* App_View_Extents(BeamSection* copy, const BeamSection* node, int view) {
    if (!node || !node->data) return nullptr;
    SectionData* d = node->data;
    if (copy) {
        const int kind = View_Kind_Of(view);
        copy->ext_neg_start = copy->ext_pos_start = copy->ext_neg_end = copy->ext_pos_end = 0.0f;
        if (kind == 0 || kind == 2) {
            // extents: smallest y, smallest z, largest y, largest z
            const int lo = kind == 0 ? 1 : 0, hi = kind == 0 ? 3 : 2;
            copy->ext_neg_start = static_cast<float>(-d->extents_start[lo]);
            copy->ext_pos_start = static_cast<float>(d->extents_start[hi]);
            copy->ext_neg_end = static_cast<float>(-d->extents_end[lo]);
            copy->ext_pos_end = static_cast<float>(d->extents_end[hi]);
        }
    }
    return d;
}

void App_Before_Free_View_Copy(BeamSection*) {}

int App_Support_View(const BeamSection* copy, SupportView* out) {
    if (!copy || !out) return 0;
    const BeamSection* node = copy->source ? copy->source : copy;
    if (!node->data) return 0;
    return Support_To_View(&node->data->support, out, View_Code_Of_Kind(View_Kind_Of(copy->view)));
}
