// lk_result_feed.cpp - value rows of a solved load collective for the member
// and support result blocks.  One bound solution and one static row buffer
// per run kind; every value call overwrites the row.
#include "app/calc/lk_result_feed.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/store/blockspill.h"
#include "kalkextr/store/resultfile.h"

#include <vector>

namespace {

struct Bound {
    Lastkollektiv* collective = nullptr;
    const double* values = nullptr;
    int places = 0;      // points per case
    int cases = 0;
    int stride = 0;
    int count = 0;       // entries of the map in use
    int source[MEMBER_FEED_VALUES];
    double scale[MEMBER_FEED_VALUES];
    // The map read once for every row, in runs of neighbouring entries:
    // from neighbouring places of the core's rows (each entry with its own
    // scale), or 0 where the core keeps no place (source -1).
    struct Run {
        int entry, source, length;
    };
    int runs = 0;
    Run run[MEMBER_FEED_VALUES];
};

Bound g_member, g_support;
std::vector<double> g_member_slot;  // one slot's rows on their way to the file
double g_member_row[MEMBER_FEED_VALUES];
double g_support_row[SUPPORT_FEED_VALUES];

void Unbind(Bound& b) {
    b.collective = nullptr;
    b.values = nullptr;
    b.places = b.cases = b.stride = b.count = b.runs = 0;
}

// A component the core keeps no place for in its rows reads as 0.
void Split_Map(Bound& b) {
    b.runs = 0;
    for (int k = 0; k < b.count; ++k) {
        const bool zero = b.source[k] < 0 || b.source[k] >= b.stride;
        const int source = zero ? -1 : b.source[k];
        if (b.runs > 0) {
            Bound::Run& last = b.run[b.runs - 1];
            const bool follows = zero ? last.source < 0 : last.source >= 0 && source == last.source + last.length;
            if (follows) {
                ++last.length;
                continue;
            }
        }
        b.run[b.runs++] = {k, source, 1};
    }
}

// Member row: displacements and forces of both reference systems and the
// warping values; entries 16-23 (stress points) stay 0 in collective rows.
void Set_Member_Map(Bound& b) {
    auto put = [&](int k, int component, int part) { b.source[k] = Fe_Result_Index(component, part); };
    for (int k = 0; k < MEMBER_FEED_VALUES; ++k) b.source[k] = -1;
    for (int c = 0; c < 7; ++c) {
        put(c, c, 2);
        put(7 + c, c, 3);
        put(26 + c, c, 0);
        put(33 + c, c, 1);
        put(40 + c, c, 4);
    }
    put(14, 0, 5);
    put(15, 1, 5);
    put(24, 2, 5);
    put(25, 3, 5);
    for (int k = 0; k < MEMBER_FEED_VALUES; ++k) b.scale[k] = 1.0;
    for (int k = 0; k < 6; ++k) b.scale[k] = b.scale[26 + k] = 1000.0;
    b.scale[6] = b.scale[32] = -1000.0;
    b.count = MEMBER_FEED_VALUES;
}

void Set_Support_Map(Bound& b) {
    for (int c = 0; c < 7; ++c) b.source[c] = ClcBrel_Get_Component_Index(c, 0);
    for (int c = 0; c < 7; ++c) b.source[7 + c] = ClcBrel_Get_Component_Index(c, 1);
    for (int k = 0; k < SUPPORT_FEED_VALUES; ++k) b.scale[k] = 1.0;
    for (int k = 0; k < 6; ++k) b.scale[k] = 1000.0;
    b.scale[6] = -1000.0;
    b.count = SUPPORT_FEED_VALUES;
}

int Member_Number() { return g_member.collective ? g_member.collective->header.number : 0; }
int Support_Number() { return g_support.collective ? g_support.collective->header.number : 0; }
Lastkollektiv* Member_Record() { return g_member.collective; }
Lastkollektiv* Support_Record() { return g_support.collective; }

void Fill_Row(const Bound& b, const double* __restrict base, double* __restrict row) {
    for (int j = 0; j < b.runs; ++j) {
        const Bound::Run& r = b.run[j];
        double* to = row + r.entry;
        if (r.source < 0) {
            for (int i = 0; i < r.length; ++i) to[i] = 0.0;
            continue;
        }
        // Each value with the scale of its own entry: the runs follow the
        // places of the core's rows alone, and are longer.
        const double* from = base + r.source;
        const double* scale = b.scale + r.entry;
        for (int i = 0; i < r.length; ++i) to[i] = from[i] * scale[i];
    }
}

const double* Row(const Bound& b, double* row, int icase, int point) {
    if (!b.values || point < 0 || point >= b.places || icase < 0 || (b.cases > 0 && icase >= b.cases))
        return nullptr;
    Fill_Row(b, b.values + (long(point) + long(icase) * b.places) * b.stride, row);
    return row;
}

int Rows_Into(const Bound& b, int width, int icase, int points, double* out, long row_stride) {
    if (!b.values || b.count != width || points < 0 || points > b.places || icase < 0 ||
        (b.cases > 0 && icase >= b.cases))
        return 0;
    const double* base = b.values + long(icase) * b.places * b.stride;
    for (int p = 0; p < points; ++p) Fill_Row(b, base + long(p) * b.stride, out + p * row_stride);
    return 1;
}

// The member rows carry one case (the bound solution); the case argument is
// not used.
const double* Member_Values(int, int point) { return Row(g_member, g_member_row, 0, point); }
const double* Support_Values(int icase, int point) { return Row(g_support, g_support_row, icase, point); }

int Describe(Lk_Result_Descriptor* desc, char* out_name, bool member) {
    if (!desc) return 0;
    if (out_name) out_name[0] = '\0';
    desc->collective_count = Count_Nachweisgruppe_Lastkollektive(Current_Nachweisgruppe, Is_Lk_Feed_Type);
    desc->point_count = member ? ClcBrel_Count_PointResults() : ClcBrel_Count_SupportResults();
    desc->values_per_point = member ? MEMBER_FEED_VALUES : SUPPORT_FEED_VALUES;
    desc->number = member ? Member_Number : Support_Number;
    desc->record = member ? Member_Record : Support_Record;
    desc->values = member ? Member_Values : Support_Values;
    return 1;
}

void Bind(Bound& b, Lastkollektiv* collective, bool member) {
    Unbind(b);
    b.collective = collective;
    if (!collective) return;
    const double* positions = nullptr;
    int n = 0;
    int ok = member ? ClcBrel_Get_PointResults(&positions, &b.values, &b.places, &n, &b.stride)
                    : ClcBrel_Get_SupportResults(&positions, &b.values, &b.places, &n, &b.stride);
    if (!ok || !b.values) {
        b.values = nullptr;
        return;
    }
    b.cases = n;
    if (member) Set_Member_Map(b);
    else Set_Support_Map(b);
    Split_Map(b);
}

}  // namespace

int Is_Lk_Feed_Type(int typ) { return typ == 12 || typ == 212 || typ == 998; }

int Describe_Member_Results(Lk_Result_Descriptor* desc, char* out_name) {
    return Describe(desc, out_name, true);
}
int Describe_Support_Results(Lk_Result_Descriptor* desc, char* out_name) {
    return Describe(desc, out_name, false);
}
void Bind_Member_Result_Matrix(Lastkollektiv* collective) { Bind(g_member, collective, true); }
int Member_Rows_Into(int points, double* out, long row_stride) {
    return Rows_Into(g_member, MEMBER_FEED_VALUES, 0, points, out, row_stride);
}
int Support_Rows_Into(int icase, int points, double* out, long row_stride) {
    return Rows_Into(g_support, SUPPORT_FEED_VALUES, icase, points, out, row_stride);
}
void Bind_Support_Result_Matrix(Lastkollektiv* collective) { Bind(g_support, collective, false); }

int Member_Rows_Into_Slot(ResultBlock* block, int column) {
    if (!block || !block->values || column < 0 || column >= block->n_case || block->n_point < 0 ||
        block->n_comp != MEMBER_FEED_VALUES)
        return 0;
    double* plane = block->values + size_t(column) * size_t(block->case_stride);
    if (Is_Spill_Region(block->buffer)) {
        // The slot's rows are whole (row stride = width): written in one piece.
        const size_t doubles = size_t(block->n_point) * size_t(block->row_stride);
        g_member_slot.resize(doubles);
        if (!Member_Rows_Into(block->n_point, g_member_slot.data(), block->row_stride)) return 0;
        const size_t offset = size_t(reinterpret_cast<unsigned char*>(plane) -
                                     static_cast<unsigned char*>(block->buffer));
        if (Spill_Write(block->buffer, offset, g_member_slot.data(), doubles * sizeof(double)))
            return MEMBER_SLOT_FILE;
    }
    return Member_Rows_Into(block->n_point, plane, block->row_stride) ? MEMBER_SLOT_MEMORY : 0;
}
