// result_panels.cpp - the catalogue of result panel groups (rows, output
// items, required result bits, option masks), the availability of a group
// for the selected result and the curve-row height.
#include "app/results/result_panels.h"

#include <algorithm>

#include "app/options/global_options.h"
#include "app/outlist/outsel.h"
#include "app/window/palette.h"
#include "app/options/scale_settings.h"
#include "brellib/drawing/bands.h"
#include "brellib/loads/load.h"
#include "brellib/drawing/sysview.h"
#include "brellib/results/result_item.h"
#include "kalkextr/store/appresult.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

constexpr int kWarping = ~0x10;
constexpr int kWagner = ~0x10000000;

// Member quantities: base index, output item (base + item), option mask.
struct Member {
    int base, item, mask;
};
const Member kMembers[36] = {
    {18, 701, 0}, {19, 702, 0}, {20, 703, 0}, {21, 704, 0}, {22, 705, 0}, {23, 706, 0},
    {24, 707, kWarping}, {28, 708, 0}, {29, 709, 0}, {30, 710, 0}, {31, 711, kWarping},
    {25, 712, 0}, {26, 713, 0}, {27, 714, 0}, {0, 721, 0}, {1, 722, 0}, {2, 723, 0},
    {3, 724, 0}, {4, 725, 0}, {5, 726, 0}, {6, 727, kWarping}, {10, 728, 0}, {11, 729, 0},
    {12, 730, 0}, {13, 731, kWarping}, {7, 732, 0}, {8, 733, 0}, {9, 734, 0},
    {14, 735, kWarping}, {15, 736, kWarping}, {16, 737, kWagner}, {17, 738, kWagner},
    {32, 741, 0}, {33, 742, 0}, {34, 743, 0}, {35, 744, 0},
};

// Check quantities of rows 36 to 44: output item and required bits.
struct CheckRow {
    int item, required;
};
const CheckRow kChecks[9] = {{751, 0x100}, {753, 0x200}, {754, 0x400}, {752, 0x2000}, {755, 0x2000},
                             {759, 0x4000}, {756, 0x1000}, {757, 0x1000}, {758, 0x100}};
const CheckRow kSummaryChecks[5] = {{5205, 0x2000}, {5209, 0x4000}, {5206, 0x1000}, {5207, 0x1000}, {5208, 0x100}};
// Entries of the check rows 37 to 44 in the envelope and collective tables.
const int kEnvelopeChecks[8] = {81, 82, 80, 83, 84, 85, 86, 87};
const int kCollectiveChecks[8] = {42, 43, 41, 44, 45, 46, 47, 48};

ResultPanelRow curve_row(PanelDrawFn draw) { return ResultPanelRow{1, 90, 0, 0, draw, Size_Curve_Panel}; }
ResultPanelRow reaction_row(int source, int q) {
    return ResultPanelRow{1, 80, 0, 0, Reaction_Panel_Draw(source, q), Reaction_Panel_Size(source, q)};
}

// 52 rows: member quantities, check quantities, reactions.
struct Rows52 {
    ResultPanelRow rows[52];
    explicit Rows52(bool envelope) {
        for (int n = 0; n < 36; ++n) {
            const int k = kMembers[n].base;
            rows[n] = curve_row(envelope ? MinMax_Curve_Panel(k, k + 39) : Item_Curve_Panel(k));
        }
        rows[36] = curve_row(envelope ? Stress_MinMax_Curve_Panel(78, 79) : Stress_MinMax_Curve_Panel(39, 40));
        for (int i = 0; i < 8; ++i)
            rows[37 + i] = curve_row(Item_Curve_Panel(envelope ? kEnvelopeChecks[i] : kCollectiveChecks[i]));
        for (int q = 0; q < 7; ++q)
            rows[45 + q] = reaction_row(envelope ? REACTION_ENVELOPE : REACTION_COLLECTIVE, q);
    }
};

// 44 rows: loads sketch, member quantities, reactions.
struct Rows44 {
    ResultPanelRow rows[44];
    explicit Rows44(bool action) {
        rows[0] = action ? ResultPanelRow{1, 65, 0, 0, Draw_Action_Panel, Layout_Extremierung_Panel}
                         : ResultPanelRow{1, 65, 0, 0, Draw_LoadCase_Panel, Layout_LoadCase_Panel};
        for (int n = 0; n < 36; ++n) {
            const int k = kMembers[n].base;
            const int e = k <= 15 ? k : k + 8;
            rows[1 + n] = curve_row(action ? Action_Curve_Panel(k) : LoadCase_Curve_Panel(e));
        }
        for (int q = 0; q < 7; ++q) rows[37 + q] = reaction_row(action ? REACTION_ACTION : REACTION_LOADCASE, q);
    }
};

struct Selection52 {
    PanelSelectionEntry e[52];
    Selection52(int base, bool wagner) {
        for (int n = 0; n < 36; ++n) {
            const bool wag = kMembers[n].mask == kWagner;
            e[n] = wag && !wagner ? PanelSelectionEntry{-1, -1, 0}
                                  : PanelSelectionEntry{base + kMembers[n].item, -1, kMembers[n].mask};
        }
        for (int i = 0; i < 9; ++i) e[36 + i] = PanelSelectionEntry{base + kChecks[i].item, kChecks[i].required, 0};
        for (int q = 0; q < 7; ++q) e[45 + q] = PanelSelectionEntry{base + 11 + q, -1, q == 6 ? kWarping : 0};
    }
};

struct Selection44 {
    PanelSelectionEntry e[44];
    explicit Selection44(int base) {
        e[0] = PanelSelectionEntry{base, -1, 0};
        for (int n = 0; n < 36; ++n) {
            const bool wag = kMembers[n].mask == kWagner;
            e[1 + n] = wag ? PanelSelectionEntry{-1, -1, 0}
                           : PanelSelectionEntry{base + kMembers[n].item, -1, kMembers[n].mask};
        }
        for (int q = 0; q < 7; ++q) e[37 + q] = PanelSelectionEntry{base + 11 + q, -1, q == 6 ? kWarping : 0};
    }
};

Rows52 g_envelope_rows(true);
Rows52 g_collective_rows(false);
Rows44 g_loadcase_rows(false);
Rows44 g_action_rows(true);
ResultPanelRow g_summary_rows[5] = {
    curve_row(Item_Curve_Panel(0)), curve_row(Item_Curve_Panel(1)), curve_row(Item_Curve_Panel(2)),
    curve_row(Item_Curve_Panel(3)), curve_row(Item_Curve_Panel(4))};

const Selection52 kExtremisationSel(7000, false);
const Selection52 kCheckSummarySel(15000, true);
const Selection52 kGroupSel(21000, true);
const Selection52 kCollectiveSel(11000, true);
const Selection44 kLoadCaseSel(2000);
const Selection44 kActionSel(6000);
PanelSelectionEntry kSummarySel[5];
const bool kSummaryInit = [] {
    for (int i = 0; i < 5; ++i) kSummarySel[i] = PanelSelectionEntry{kSummaryChecks[i].item, kSummaryChecks[i].required, 0};
    return true;
}();

// The support-reaction rows of the 52-row groups.
constexpr int kFirstReactionRow = 45;

// Availability with the block test of the selected item.  An item with
// support-node results alone (the support check's levels) shows its
// support-reaction rows.
int item_rows(ResultPanelGroup* g, const PanelSelectionEntry* table, int length) {
    const ResultTableItem* item = Selected_Result_Object();
    if (!item || item->kind != RESULT_ITEM_KIND || !item->values) return 0;
    if (item->values->blocks[0])
        return Select_Panel_Rows(g, table, length, item->values->blocks[0], item->values->case_index);
    if (!item->values->blocks[1] || length <= kFirstReactionRow) return 0;
    Select_Panel_Rows(g, table, length, nullptr, 0);
    int shown = 0;
    for (int i = 0; i < g->count; ++i) {
        if (i < kFirstReactionRow) g->panels[i].kind = 0;
        else if (g->panels[i].kind) ++shown;
    }
    return shown > 0 ? 1 : 0;
}

int own_rows(ResultPanelGroup* g, const PanelSelectionEntry* table) {
    const int n = std::min(g->count, 44);
    return Select_Panel_Rows(g, table, n, nullptr, 0);
}

int extremisation_available(ResultPanelGroup* g, int, int, int, int, int) { return item_rows(g, kExtremisationSel.e, 52); }
int check_summary_available(ResultPanelGroup* g, int, int, int, int, int) { return item_rows(g, kCheckSummarySel.e, 52); }
int group_available(ResultPanelGroup* g, int, int, int, int, int) { return item_rows(g, kGroupSel.e, 52); }
int collective_available(ResultPanelGroup* g, int, int, int, int, int) { return item_rows(g, kCollectiveSel.e, 52); }
int summary_available(ResultPanelGroup* g, int, int, int, int, int) { return item_rows(g, kSummarySel, 5); }
int loadcase_available(ResultPanelGroup* g, int, int, int, int, int) { return own_rows(g, kLoadCaseSel.e); }
int action_available(ResultPanelGroup* g, int, int, int, int, int) { return own_rows(g, kActionSel.e); }
int nothing_available(ResultPanelGroup*, int, int, int, int, int) { return 0; }

}  // namespace

ResultPanelGroup ExtremisationPanels{g_envelope_rows.rows, 52, extremisation_available, nullptr};
ResultPanelGroup CheckSummaryPanels{g_envelope_rows.rows, 52, check_summary_available, nullptr};
ResultPanelGroup CollectiveGroupPanels{g_envelope_rows.rows, 52, group_available, nullptr};
ResultPanelGroup LoadCollectivePanels{g_collective_rows.rows, 52, collective_available, nullptr};
ResultPanelGroup LoadCasePanels{g_loadcase_rows.rows, 44, loadcase_available, nullptr};
ResultPanelGroup ActionPanels{g_action_rows.rows, 44, action_available, nullptr};
ResultPanelGroup AllChecksSummaryPanels{g_summary_rows, 5, summary_available, nullptr};
ResultPanelGroup NoPanels{nullptr, 0, nothing_available, nullptr};
ResultPanelGroup& SystemViewPanels = *System_View_Panels();

int Global_Option_Word() { return Global_Options().calcFlags; }

int Select_Panel_Rows(ResultPanelGroup* g, const PanelSelectionEntry* table, int length, const ResultBlock* block,
                      int icase) {
    if (!g || !table) return 0;
    int flags = 0;
    if (block) {
        if (icase < 0 || icase >= block->n_case || !block->case_flags || block->n_int <= 0) return 0;
        flags = block->case_flags[long(icase) * block->n_int];
    }
    const int option = Global_Option_Word();
    int shown = 0;
    const int n = std::min(g->count, length);
    for (int i = 0; i < n; ++i) {
        ResultPanelRow& row = g->panels[i];
        const PanelSelectionEntry& e = table[i];
        row.kind = (option & ~e.mask) != 0 ? 1 : 0;
        if (!row.kind) continue;
        if (e.item < 0) {
            row.kind = 0;
            continue;
        }
        row.kind = Is_Output_Selected(1, e.item);
        if (block && row.kind && e.required != -1 && (e.required & flags) == 0) row.kind = 0;
        if (row.kind) ++shown;
    }
    for (int i = n; i < g->count; ++i) g->panels[i].kind = 0;
    return shown > 0 ? 1 : 0;
}

int Size_Curve_Panel() {
    const int h = int(90.0 * Get_Scale_Factor(SCALE_RESULT_CURVES));
    return h < 60 ? 60 : h;
}
