// result_reactions.cpp - the support-reaction rows of the result panels: one
// bar panel per reaction quantity (forces, moments, bimoment) with one value
// per support for a single result and the minimum and maximum for an
// envelope.  The seven descriptors are filled by the rows' size operations
// and read by their draw operations in the same repaint.
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/results/brelplot.h"
#include "app/results/result_panels.h"
#include "app/checkrun/support_check_run.h"
#include "brellib/loads/load.h"
#include "brellib/results/result_item.h"
#include "kalkextr/store/appresult.h"
#include "kwxlib/negzero.h"
#include "platform/ui_runtime/transcript.h"

namespace {

constexpr int kQuantities = 7;
constexpr int kFirstReaction = 7;       // column of the force in X
constexpr int kSingleComponents = 14;   // components of a single-value support block

FillPanelDesc g_desc[kQuantities];

struct Caption {
    const char* single_head;
    const char* single_axis;
    const char* single_text;
    const char* extr_head;
    const char* extr_axis;
    const char* extr_text;
    const char* unit;
    bool sum;   // the single value's head shows the sum over all supports
};

// 0xB2 stands before the sum, 0xB6 is the bimoment's axis symbol.
const Caption kCaptions[kQuantities] = {
    {"AP%s (\xB2P = %.2lf)", "X", "Reaktionskraft in X-Richtung", "AP%s", "X", "extr. Reaktionskraft in X-Richtung", "in kN", true},
    {"AP%s (\xB2P = %.2lf)", "Y", "Reaktionskraft in Y-Richtung", "AP%s", "Y", "extr. Reaktionskraft in Y-Richtung", "in kN", true},
    {"AP%s (\xB2P = %.2lf)", "Z", "Reaktionskraft in Z-Richtung", "AP%s", "Z", "extr. Reaktionskraft in Z-Richtung", "in kN", true},
    {"AM%s (\xB2M = %.2lf)", "X", "Reaktionsmoment um die X-Achse", "AM%s", "X", "extr. Reaktionsmoment um die X-Achse", "in kNm", true},
    {"AM%s", "Y", "Reaktionsmoment um die Y-Achse", "AM%s", "Y", "extr. Reaktionsmoment um die Y-Achse", "in kNm", false},
    {"AM%s", "Z", "Reaktionsmoment um die Z-Achse", "AM%s", "Z", "extr. Reaktionsmoment um die Z-Achse", "in kNm", false},
    {"AB%s", "X", "Reaktionsbimoment bzgl. der X-Achse", "AM%s", "\xB6", "extr. Reaktionsbimoment bzgl. der X-Achse", "in kNm2", false},
};

}  // namespace

int Fill_Get_Value(int row, int sub, void* user, double* x, double* value) {
    const auto* d = static_cast<const FillPanelDesc*>(user);
    *x = d->positions[long(row) * d->per_node];
    value[0] = d->plane[d->column + sub + long(row) * d->components] * d->factor;
    return 1;
}

int Fill_Get_MinMax(int row, int sub, void* user, double* x, double* values) {
    const auto* d = static_cast<const FillPanelDesc*>(user);
    *x = d->positions[long(row) * d->per_node];
    values[0] = d->plane[d->column + long(row) * d->components + sub];
    values[1] = d->plane[d->second_column + long(row) * d->components + sub];
    return 1;
}

namespace {

const ResultBlock* source_block(int source) {
    if (source == REACTION_LOADCASE) return Get_Support_Loadcase_Block();
    if (source == REACTION_ACTION) return Get_Support_Extremes_Block();
    const ResultTableItem* item = Selected_Result_Object();
    if (!item || item->kind != RESULT_ITEM_KIND || !item->values) return nullptr;
    return item->values->blocks[1];
}

}  // namespace

int Size_Reaction_Panel(int source, int q) {
    if (q < 0 || q >= kQuantities) return 0;
    FillPanelDesc& d = g_desc[q];
    std::memset(&d, 0, sizeof d);
    const ResultBlock* b = source_block(source);
    const int icase = Selected_Result_Number();
    if (!b || !b->values || !b->point_values || icase < 0 || icase >= b->n_case || b->n_point <= 0) return 0;
    const bool pairs = source == REACTION_ACTION || source == REACTION_ENVELOPE;
    const int offset = icase * b->n_comp * b->n_point;
    const int c = kFirstReaction + q;
    if (c >= b->n_comp) return 0;
    d.kind = pairs ? FILL_MINMAX : 1;
    d.rows = b->n_point;
    d.per_row = 1;
    d.value = pairs ? Fill_Get_MinMax : Fill_Get_Value;
    d.caption = d.unit = "";
    d.user = &d;
    d.factor = 1.0;
    d.positions = b->point_values;
    d.plane = b->values;
    d.column = offset + c;
    d.second_column = offset + c + (source == REACTION_ACTION ? b->n_comp / 2 : kSingleComponents);
    d.cases = b->n_case;
    d.components = b->n_comp;
    d.per_node = b->n_pdbl;
    if (pairs && d.second_column - offset >= b->n_comp) return 0;
    return Fill_Panel_Height(&d, &d.baseline, &d.scale);
}

void Draw_Reaction_Panel(int source, int q, int x0, int y0, int x1, int y1) {
    if (q < 0 || q >= kQuantities) return;
    FillPanelDesc& d = g_desc[q];
    if (!d.value) return;
    const Caption& c = kCaptions[q];
    const bool pairs = source == REACTION_ACTION || source == REACTION_ENVELOPE;
    char head[160], caption[240];
    if (!pairs && c.sum) {
        double sums[2];
        Sum_Fill_Values(&d, 0, sums);
        std::snprintf(head, sizeof head, c.single_head, c.single_axis, sums[0]);
        Drop_Negative_Zeros(head);   // a sum that cancels to rounding noise reads 0.00
    } else if (!pairs) {
        std::snprintf(head, sizeof head, c.single_head, c.single_axis);
    } else {
        std::snprintf(head, sizeof head, c.extr_head, c.extr_axis);
    }
    std::snprintf(caption, sizeof caption, "%s: %s", head, pairs ? c.extr_text : c.single_text);
    Transcript_Line("panel", caption);
    d.caption = caption;
    d.unit = c.unit;
    Draw_Fill_Panel(x0, y0, x1, y1, &d, d.baseline, d.scale);
    d.caption = "";
}

namespace {

template <int S, int Q> int size_op() { return Size_Reaction_Panel(S, Q); }
template <int S, int Q> void draw_op(int x0, int y0, int x1, int y1) { Draw_Reaction_Panel(S, Q, x0, y0, x1, y1); }

template <int S, size_t... Q>
PanelSizeFn size_of(int q, std::index_sequence<Q...>) {
    static const PanelSizeFn fns[] = {size_op<S, int(Q)>...};
    return fns[q];
}
template <int S, size_t... Q>
PanelDrawFn draw_of(int q, std::index_sequence<Q...>) {
    static const PanelDrawFn fns[] = {draw_op<S, int(Q)>...};
    return fns[q];
}

}  // namespace

PanelSizeFn Reaction_Panel_Size(int source, int q) {
    if (q < 0 || q >= kQuantities) return nullptr;
    const auto seq = std::make_index_sequence<kQuantities>();
    switch (source) {
    case REACTION_LOADCASE: return size_of<REACTION_LOADCASE>(q, seq);
    case REACTION_COLLECTIVE: return size_of<REACTION_COLLECTIVE>(q, seq);
    case REACTION_ACTION: return size_of<REACTION_ACTION>(q, seq);
    case REACTION_ENVELOPE: return size_of<REACTION_ENVELOPE>(q, seq);
    default: return nullptr;
    }
}

PanelDrawFn Reaction_Panel_Draw(int source, int q) {
    if (q < 0 || q >= kQuantities) return nullptr;
    const auto seq = std::make_index_sequence<kQuantities>();
    switch (source) {
    case REACTION_LOADCASE: return draw_of<REACTION_LOADCASE>(q, seq);
    case REACTION_COLLECTIVE: return draw_of<REACTION_COLLECTIVE>(q, seq);
    case REACTION_ACTION: return draw_of<REACTION_ACTION>(q, seq);
    case REACTION_ENVELOPE: return draw_of<REACTION_ENVELOPE>(q, seq);
    default: return nullptr;
    }
}
