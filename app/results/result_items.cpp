// result_items.cpp - the result-item table built from the blocks of the
// result store: one entry per result object and case (a result whose
// member-point and support-node blocks both exist gets one entry holding
// both), its short label and the descriptor table and panel group of its
// result kind.  The table grows only and lives for the run.
#include "app/results/result_items.h"

#include <cstdlib>
#include <cstring>

#include "app/results/result_panels.h"
#include "app/window/shell_state.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadlabel.h"
#include "brellib/results/result_item.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

// One allocation per entry: head, values and label.
struct Entry {
    ResultTableItem head;
    ResultItemValues values;
    char label[RESULT_LABEL_SIZE];
};

ResultTableItem** g_items = nullptr;
Entry* g_entries = nullptr;
int g_capacity = 0;
int g_count = 0;
int g_before_block = 0;   // entries that existed before the block being added

void reset(Entry& e) {
    std::memset(&e, 0, sizeof e);
    e.head.kind = RESULT_ITEM_KIND;
    e.head.label = e.label;
    e.head.values = &e.values;
    e.head.group = &NoPanels;
}

bool grow(int n) {
    if (n <= g_capacity) return true;
    auto* entries = static_cast<Entry*>(std::malloc(sizeof(Entry) * size_t(n)));
    auto* items = static_cast<ResultTableItem**>(std::malloc(sizeof(ResultTableItem*) * size_t(n)));
    if (!entries || !items) {
        std::free(entries);
        std::free(items);
        return false;
    }
    std::free(g_entries);
    std::free(g_items);
    g_entries = entries;
    g_items = items;
    for (int i = 0; i < n; ++i) {
        reset(g_entries[i]);
        g_items[i] = &g_entries[i].head;
    }
    g_capacity = n;
    return true;
}

bool listed_kind(int kind) {
    return kind == 2 || kind == 5 || kind == 7 || kind == 11 || kind == 15 || kind == 21 || kind == 60;
}

// Label, table and group of a new entry by its result kind.
void describe(Entry& e, int kind, void* object) {
    char* l = e.label;
    const int n = RESULT_LABEL_SIZE;
    switch (kind) {
    case 2:
        Format_LoadCase_Label(l, n, static_cast<const Lastfall*>(object));
        e.values.table = LoadCase_Result_Table(), e.values.desc_count = LOADCASE_TABLE_SIZE;
        e.head.group = &LoadCasePanels;
        break;
    case 5:
        std::strcpy(l, "Zusammenfassung");
        e.values.table = Summary_Result_Table(), e.values.desc_count = SUMMARY_TABLE_SIZE;
        e.head.group = &AllChecksSummaryPanels;
        break;
    case 7:
        Format_Extremierung_Path_Label(l, n, static_cast<const Extremierung*>(object));
        e.values.table = Envelope_Result_Table(), e.values.desc_count = ENVELOPE_TABLE_SIZE;
        e.head.group = &ExtremisationPanels;
        break;
    case 11:
        Format_Check_Path_Label(l, n, static_cast<const Lastkollektiv*>(object));
        e.values.table = Collective_Result_Table(), e.values.desc_count = COLLECTIVE_TABLE_SIZE;
        e.head.group = &LoadCollectivePanels;
        break;
    case 15:
        Format_Nachweis_Label(l, n, static_cast<const Nachweis*>(object));
        e.values.table = Envelope_Result_Table(), e.values.desc_count = ENVELOPE_TABLE_SIZE;
        e.head.group = &CheckSummaryPanels;
        break;
    case 21:
        Format_LKGruppe_Path_Label(l, n, static_cast<const Lastkollektivgruppe*>(object));
        e.values.table = Envelope_Result_Table(), e.values.desc_count = ENVELOPE_TABLE_SIZE;
        e.head.group = &CollectiveGroupPanels;
        break;
    case 60:
        Format_Einwirkung_Label(l, n, static_cast<const Einwirkung*>(object));
        e.values.table = Action_Result_Table(), e.values.desc_count = ACTION_TABLE_SIZE;
        e.head.group = &ActionPanels;
        break;
    default:
        break;
    }
}

}  // namespace

int Add_ResultTable_Items(ResultBlock* b, void*) {
    if (!b || (b->object_kind != 1 && b->object_kind != 2) || !listed_kind(b->result_kind)) return 1;
    if (g_capacity < b->n_case + g_count || !b->case_object) return 1;
    const int slot = b->object_kind - 1;
    g_before_block = g_count;
    for (int i = 0; i < b->n_case; ++i) {
        void* object = b->case_object[i];
        if (!object) continue;
        if (b->result_kind == 60 && (static_cast<const Einwirkung*>(object)->flags & EINWIRKUNG_IMPERFECTIONS))
            continue;
        bool joined = false;
        for (int k = 0; k < g_before_block; ++k) {
            ResultItemValues& v = g_entries[k].values;
            if (v.object == object && v.case_index == i) {
                v.blocks[slot] = b;
                joined = true;
                break;
            }
        }
        if (joined) continue;
        Entry& e = g_entries[g_count];
        e.head.number = i;
        e.values.blocks[0] = e.values.blocks[1] = nullptr;
        e.values.desc_count = 0;
        e.values.table = nullptr;
        e.values.blocks[slot] = b;
        e.values.case_index = i;
        e.values.object = object;
        describe(e, b->result_kind, object);
        ++g_count;
    }
    return 1;
}

int Init_ResultItem_Table() {
    ShellState& s = Shell_State();
    s.system_group = &SystemViewPanels;
    s.system_entry_group = &NoPanels;
    s.loadcase_group = &LoadCasePanels;
    s.action_group = &ActionPanels;
    const int n = Get_Result_Block_Case_Total();
    if (n > g_capacity) grow(n);
    for (int i = 0; i < g_capacity; ++i) reset(g_entries[i]);
    g_count = 0;
    Iterate_Result_Blocks(Add_ResultTable_Items, nullptr);
    const int flags = g_count == 0 ? 240 : 248;
    Set_Result_Table_Entries(g_items, g_count, flags);
    return flags;
}

int ResultItem_Count() { return g_count; }
ResultTableItem* ResultItem_At(int index) { return index >= 0 && index < g_count ? g_items[index] : nullptr; }
