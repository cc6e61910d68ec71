// calc_collectives.cpp - the load collectives of second-order checks, solved
// one by one before the load cases: each solution is bound to its collective
// and stored as one case of the member and the support result block.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/calc/calc_driver.h"
#include "app/calc/collectives_ahead.h"
#include "app/calc/lk_result_feed.h"
#include "app/calc/solve_failures.h"
#include "brelcalc/clcbrel.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/store/resultfile.h"

namespace {

ResultBlock* g_member_block = nullptr;
ResultBlock* g_support_block = nullptr;
Lk_Result_Descriptor g_member_desc{}, g_support_desc{};

// The feed hands out one row buffer for every point; the block wants all
// rows at once, so each row is copied into storage of its own: a place of
// the block's points in one buffer kept from one collective to the next,
// further points in rows of their own.
struct Row_Copies {
    const Lk_Result_Descriptor* desc;
    std::vector<double>* flat;
    size_t places;
    std::vector<std::vector<double>> rows;
};

std::vector<double> g_member_rows, g_support_rows;

const double* Copied_Row(int, int point, void* user) {
    auto* r = static_cast<Row_Copies*>(user);
    const double* row = r->desc->values ? r->desc->values(0, point) : nullptr;
    if (!row || point < 0) return nullptr;
    const size_t n = static_cast<size_t>(r->desc->values_per_point);
    if (static_cast<size_t>(point) < r->places) {
        double* place = r->flat->data() + static_cast<size_t>(point) * n;
        std::copy(row, row + n, place);
        return place;
    }
    if (r->rows.size() <= static_cast<size_t>(point)) r->rows.resize(static_cast<size_t>(point) + 1);
    r->rows[static_cast<size_t>(point)].assign(row, row + n);
    return r->rows[static_cast<size_t>(point)].data();
}

// The rows written straight into the case slot of the block (the member
// rows through the file of a spilled block); the slot is left as it was
// when the bound solution cannot give every point.  *mapped is set when
// pages of the block were written in memory.
int Store_Direct(ResultBlock* block, bool member, int column, int number, bool* mapped) {
    if (!block || column < 0 || column >= block->n_case || !block->values) return 0;
    double* plane = block->values + static_cast<size_t>(column) * block->case_stride;
    int ok = 0;
    if (member) {
        const int road = Member_Rows_Into_Slot(block, column);
        ok = road != 0;
        *mapped = road == MEMBER_SLOT_MEMORY;
    } else {
        ok = Support_Rows_Into(0, block->n_point, plane, block->row_stride);
        *mapped = ok != 0;
    }
    if (!ok) return 0;
    block->case_number[column] = number;
    block->case_owner[column] = 0;
    return 1;
}

int Store(ResultBlock* block, const Lk_Result_Descriptor& desc, std::vector<double>& flat, int column, int number,
          bool* mapped) {
    *mapped = true;
    if (Check_Run_Shortcuts() && block && block->values && block->n_comp == desc.values_per_point)
        return Store_Direct(block, &desc == &g_member_desc, column, number, mapped);
    const size_t places = block && block->n_point > 0 && desc.values_per_point > 0 ? size_t(block->n_point) : 0;
    flat.resize(places * static_cast<size_t>(desc.values_per_point > 0 ? desc.values_per_point : 0));
    Row_Copies copies{&desc, &flat, places, {}};
    const Result_Case_Feed feed{1, Copied_Row, &copies};
    return Fill_Result_Block_Case(block, column, number, 0, &feed, 0);
}

}  // namespace

int Create_LoadCollective_Blocks(int collectives) {
    // The member block, the large one, is filled and read one collective at
    // a time: with the shortcuts it lives in spilled storage, and only the
    // collective at hand takes memory.
    g_member_block = Check_Run_Shortcuts()
                         ? Create_Spilled_Result_Block(1, 3, ClcBrel_Count_PointResults(), 1, 1, MEMBER_FEED_VALUES,
                                                       collectives)
                         : Create_Result_Block(1, 3, ClcBrel_Count_PointResults(), 1, 1, MEMBER_FEED_VALUES,
                                               collectives);
    g_support_block = Create_Result_Block(2, 3, ClcBrel_Count_SupportResults(), 1, 1,
                                          SUPPORT_FEED_VALUES, collectives);
    return g_member_block && g_support_block ? 1 : 0;
}

void Forget_LoadCollective_Blocks() {
    g_member_block = nullptr;
    g_support_block = nullptr;
    g_member_rows = {};
    g_support_rows = {};
}

namespace {

// The case slot of every collective of the walk, in walking order: the
// place of the first collective of the counting with its id, worked out
// once before the walk rather than counted anew for each collective.
struct Walk_Columns {
    std::vector<int> column;
    std::vector<Lastkollektiv*> collective;
    size_t at = 0;
    Collectives_Ahead* ahead = nullptr;  // workers solving ahead, if any
};

Walk_Columns Columns_Of_Walk() {
    Walk_Columns w;
    Lkom_Walk_Family family{1, 0,
                            [](Lastkollektiv* lk, void* user) {
                                static_cast<std::vector<Lastkollektiv*>*>(user)->push_back(lk);
                                return 1;
                            },
                            &w.collective};
    Lkom_Walk walk{1, &family};
    if (!Walk_Nachweisgruppe_Lastkollektive(nullptr, &walk, Current_Nachweisgruppe, Is_Second_Order_Type)) {
        w.collective.clear();
        return w;
    }
    std::unordered_map<int, int> first;
    w.column.reserve(w.collective.size());
    for (size_t i = 0; i < w.collective.size(); ++i)
        w.column.push_back(first.try_emplace(w.collective[i]->header.id, int(i)).first->second);
    return w;
}

int Collective_Column(Lastkollektiv* collective, Walk_Columns* walk) {
    if (walk && walk->at < walk->column.size()) return walk->column[walk->at++];
    return Index_of_Nachweisgruppe_Lastkollektiv(Current_Nachweisgruppe, Is_Second_Order_Type, collective);
}

void Set_Case(ResultBlock* block, int column, int number) {
    block->case_number[column] = number;
    block->case_owner[column] = 0;
}

int Solve_And_Store(Lastkollektiv* collective, Walk_Columns* walk) {
    // The slot is the walk's next one whether the collective is solved or not.
    const size_t index = walk ? walk->at : 0;
    const int column = Collective_Column(collective, walk);
    if (walk && walk->ahead && Take_Collective_Ahead(walk->ahead, int(index), collective)) {
        // A worker has written both slots' rows.
        Set_Case(g_member_block, column, collective->header.number);
        Set_Case(g_support_block, column, collective->header.number);
        // A worker hands over only a solution without any message.
        Tally_Collective_Solved();
        return 1;
    }
    if (!ClcBrel_Solve_Lastkollektiv(collective)) {
        Tally_Collective_Unsolved();
        Bind_Member_Result_Matrix(nullptr);
        Bind_Support_Result_Matrix(nullptr);
        return 0;
    }
    Tally_Collective_Solution();
    Adjust_Point_Results();
    Bind_Member_Result_Matrix(collective);
    Bind_Support_Result_Matrix(collective);
    const int number = collective->header.number;
    bool mapped = true;
    const int stored = Store(g_member_block, g_member_desc, g_member_rows, column, number, &mapped);
    if (mapped) Release_Result_Block_Pages(g_member_block);
    if (!stored) return 0;
    if (!Store(g_support_block, g_support_desc, g_support_rows, column, number, &mapped)) return 0;
    return 1;
}

}  // namespace

// `user`, when given, is the walk's table of case slots.
int LoadCollective_Callback(Lastkollektiv* collective, void* user) {
    const int result = Solve_And_Store(collective, static_cast<Walk_Columns*>(user));
    // One step per collective, solved or not; the step also lets the user
    // stop the calculation with Esc.
    Step_Progress_Bar(1);
    return result;
}

int Calc_LoadCollective_Results() {
    if (!Describe_Member_Results(&g_member_desc, nullptr) || !Describe_Support_Results(&g_support_desc, nullptr))
        return 0;
    Draw_Progress_Caption(0, "Berechnung der Lastkollektivergebnisse");
    Draw_Progress_Caption(1, nullptr);
    Draw_Progress_Caption(2, nullptr);
    Init_Progress_Bar(0, 0.f, 0.f);
    Init_Progress_Bar(1, 0.f, float(g_member_desc.collective_count));
    Init_Progress_Bar(2, 0.f, 0.f);
    Walk_Columns columns = Columns_Of_Walk();
    Lkom_Walk_Family family{1, MEMBER_FEED_VALUES, LoadCollective_Callback, &columns};
    Lkom_Walk walk{1, &family};
    // Let go however the walk ends (a fatal message throws).
    struct Kept {
        Kept() { Keep_Point_Section_Values(1); }
        ~Kept() { Keep_Point_Section_Values(0); }
    } kept;
    // The workers start from the model as it is now; they are ended however
    // the walk ends.
    std::vector<Ahead_Entry> entries;
    if (Check_Run_Shortcuts() && columns.column.size() == columns.collective.size()) {
        entries.resize(columns.column.size());
        for (size_t i = 0; i < entries.size(); ++i) entries[i] = {columns.collective[i], columns.column[i]};
    }
    columns.ahead = Start_Collectives_Ahead(entries.data(), int(entries.size()), g_member_block, g_support_block);
    struct Ended {
        Collectives_Ahead*& ahead;
        ~Ended() { End_Collectives_Ahead(ahead); ahead = nullptr; }
    } ended{columns.ahead};
    const int result =
        Walk_Nachweisgruppe_Lastkollektive(nullptr, &walk, Current_Nachweisgruppe, Is_Second_Order_Type);
    Bind_Member_Result_Matrix(nullptr);
    Bind_Support_Result_Matrix(nullptr);
    return result;
}
