// member_values.cpp - the value row of a member result point and the two
// result blocks of the member check run built from the analysis core: the
// load cases (result kind 2) and the engine's extremisations per action
// (result kind 60).  The blocks stay in their module slots until the next
// calculation replaces them.
#include "app/checkrun/member_check_run.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/store/resultfile.h"

#include <cstring>
#include <vector>

namespace {

ResultBlock* g_loadcase_block = nullptr;
ResultBlock* g_extremes_block = nullptr;

// Engine (component, part) of every value; component -1 for the computed
// stress points.
struct Source {
    int component, part;
};
Source source_of(int k)
{
    if (k < 0 || k >= MEMBER_VALUES) return {-1, -1};
    if (k < 7) return {k, 2};
    if (k < 14) return {k - 7, 3};
    if (k < 16) return {k - 14, 5};
    if (k < 24) return {-1, -1};
    if (k < 26) return {k - 22, 5};
    if (k < 33) return {k - 26, 0};
    if (k < 40) return {k - 33, 1};
    return {k - 40, 4};
}

// Output-list names; 0xCE opens and closes a subscript, 0xCE 'r' ends it.
const char* const kNames[24] = {
    "u\xCE\\x\xCEr", "u\xCE\\y\xCEr", "u\xCE\\z\xCEr",
    "\xDA\xCE\\x\xCEr", "\xDA\xCE\\y\xCEr", "\xDA\xCE\\z\xCEr",
    "\xD2x", "N", "V\xCE\\\xC1\xCEr", "V\xCE\\\xD3\xCEr", "T",
    "M\xCE\\\xC1\xCEr", "M\xCE\\\xD3\xCEr", "B",
    "T\xCE\\t\xCEr", "T\xCE\\w\xCEr",
    "\xE5\xCE\\1\xCEr", "\xE5\xCE\\2\xCEr", "\xE5\xCE\\3\xCEr", "\xE5\xCE\\4\xCEr",
    "\xE5\xCE\\5\xCEr", "\xE5\xCE\\6\xCEr", "\xE5\xCE\\7\xCEr", "\xE5\xCE\\8\xCEr",
};

// Point source of both blocks: the section code and x of each point.
int point_item(int index, int* id, double* values, void*)
{
    int code = 0;
    double x = 0.0;
    if (!Member_Point_Section_Code(index, &code, &x)) return 0;
    *id = code;
    values[0] = x;
    return 1;
}

struct LoadcaseFeed {
    const double* values = nullptr;
    int places = 0, stride = 0;
    int offsets[MEMBER_VALUES];
    std::vector<double> row;
};

int loadcase_id(int index, void*)
{
    const auto* lf = static_cast<const Lastfall*>(ClcBrel_Get_Loadcase(index));
    return lf ? lf->header.number : index + 1;
}

const double* loadcase_values(int icase, int point, void* user)
{
    auto* f = static_cast<LoadcaseFeed*>(user);
    const double* base = f->values + (static_cast<long>(icase) * f->places + point) * f->stride;
    Member_Fill_Value_Row(base, f->offsets, f->row.data());
    // The stress points need the section values of the point's cross-section
    // type, which this program does not convert yet; they stay 0.
    return f->row.data();
}

struct ExtremesFeed {
    const double* values = nullptr;
    int places = 0, count = 0, size = 0;
    int offsets[MEMBER_VALUES];
    std::vector<double> row;
};

int extreme_id(int index, void*)
{
    const Einwirkung* e = ClcBrel_Get_Extremierung(index);
    return e ? e->header.number : index + 1;
}

const double* extreme_values(int icase, int point, void* user)
{
    auto* f = static_cast<ExtremesFeed*>(user);
    const long s = f->size;
    const double* base = f->values + (static_cast<long>(icase) * f->places + point) * 2 * s * s;
    for (int j = 0; j < MEMBER_EXTREME_SET; ++j) {
        const int k = Member_Extreme_Component(j);
        const int o = f->offsets[k];
        const double scale = Member_Value_Scale(k);
        f->row[j] = o < 0 || o >= s ? 0.0 : base[o * (s + 1)] * scale;
        f->row[MEMBER_EXTREME_SET + j] = o < 0 || o >= s ? 0.0 : base[o * (s + 1) + s * s] * scale;
    }
    return f->row.data();
}

void replace(ResultBlock*& slot, ResultBlock* block)
{
    if (slot) Delete_Result_Block(slot);
    slot = block;
}

}  // namespace

int Member_Value_Source(int k, int* component, int* part)
{
    const Source s = source_of(k);
    if (component) *component = s.component;
    if (part) *part = s.part;
    return s.component >= 0 ? 1 : 0;
}

double Member_Value_Scale(int k)
{
    if (k == 6 || k == 32) return -1000.0;
    if ((k >= 0 && k < 6) || (k >= 26 && k < 32)) return 1000.0;
    return 1.0;
}

void Member_Value_Offsets(int (*index_of)(int component, int part), int* offsets)
{
    for (int k = 0; k < MEMBER_VALUES; ++k) {
        const Source s = source_of(k);
        offsets[k] = s.component < 0 || !index_of ? -1 : index_of(s.component, s.part);
    }
}

int Member_Extreme_Component(int j)
{
    if (j < 0 || j >= MEMBER_EXTREME_SET) return -1;
    return j < 16 ? j : j + 8;
}

const char* Member_Component_Name(int k)
{
    return k >= 0 && k < 24 ? kNames[k] : nullptr;
}

void Member_Fill_Value_Row(const double* engine_row, const int* offsets, double* row)
{
    for (int k = 0; k < MEMBER_VALUES; ++k)
        row[k] = offsets[k] < 0 ? 0.0 : engine_row[offsets[k]] * Member_Value_Scale(k);
}

void Member_Stress_Points(double* row, double A, double W1a, double W1b, double W2a, double W2b)
{
    auto factor = [](double scale, double w) { return w != 0.0 ? scale / w : 0.0; };
    const double fA = factor(1e4, A);
    const double f1a = factor(1e6, W1a), f1b = factor(1e6, W1b);
    const double f2a = factor(1e6, W2a), f2b = factor(1e6, W2b);
    const double n = row[7] * fA, m1 = row[11], m2 = row[12];
    row[16] = n + m1 * f1b + m2 * f2a;
    row[17] = n + m1 * f1a + m2 * f2a;
    row[18] = n + m1 * f1a + m2 * f2b;
    row[19] = n + m1 * f1b + m2 * f2b;
    row[20] = n + m2 * f2a;
    row[21] = n + m1 * f1a;
    row[22] = n + m2 * f2b;
    row[23] = n + m1 * f1b;
}

ResultBlock* Build_Member_Loadcase_Block()
{
    LoadcaseFeed feed;
    const double* positions = nullptr;
    int n = 0;
    replace(g_loadcase_block, nullptr);
    if (!ClcBrel_Get_PointResults(&positions, &feed.values, &feed.places, &n, &feed.stride) || !feed.values)
        return nullptr;
    Member_Value_Offsets(Fe_Result_Index, feed.offsets);
    // Parts the engine does not keep for this analysis lie past its row.
    for (int& o : feed.offsets)
        if (o >= feed.stride) o = -1;
    feed.row.assign(MEMBER_VALUES, 0.0);
    const int cases = ClcBrel_Count_Loadcases() < n ? ClcBrel_Count_Loadcases() : n;
    Result_Point_Source points{0, feed.places, 1, 0, point_item, nullptr};
    Result_Case_Source source{cases, feed.places, MEMBER_VALUES, loadcase_id, nullptr, loadcase_values, &feed};
    g_loadcase_block = Create_Result_Block_from_Source(1, 2, &points, &source);
    Attach_Result_Case_Objects(g_loadcase_block);
    return g_loadcase_block;
}

ResultBlock* Build_Member_Extremes_Block()
{
    ExtremesFeed feed;
    const double* positions = nullptr;
    replace(g_extremes_block, nullptr);
    if (!ClcBrel_Get_PointExtremes(&positions, &feed.values, &feed.places, &feed.count, &feed.size) ||
        !feed.values || feed.size <= 0)
        return nullptr;
    // The engine answers the size of one point's two planes (2 s^2); the
    // planes are s x s with s its values per point.
    feed.size = ClcBrel_Get_PointStride();
    if (feed.size <= 0) return nullptr;
    Member_Value_Offsets(Fe_Result_Index, feed.offsets);
    // The Wagner values have no place in the envelopes.
    feed.offsets[24] = feed.offsets[25] = -1;
    feed.row.assign(2 * MEMBER_EXTREME_SET, 0.0);
    Result_Point_Source points{0, feed.places, 1, 0, point_item, nullptr};
    Result_Case_Source source{feed.count, feed.places, 2 * MEMBER_EXTREME_SET, extreme_id, nullptr,
                              extreme_values, &feed};
    g_extremes_block = Create_Result_Block_from_Source(1, 60, &points, &source);
    Attach_Result_Case_Objects(g_extremes_block);
    return g_extremes_block;
}

void Attach_Result_Case_Objects(ResultBlock* b)
{
    if (!b || !b->case_object) return;
    for (int c = 0; c < b->n_case; ++c)
        b->case_object[c] = b->result_kind == 60 ? static_cast<void*>(ClcBrel_Get_Extremierung(c))
                                                 : ClcBrel_Get_Loadcase(c);
}

ResultBlock* Get_Member_Loadcase_Block() { return g_loadcase_block; }
ResultBlock* Get_Member_Extremes_Block() { return g_extremes_block; }

void Forget_Member_Result_Blocks()
{
    g_loadcase_block = nullptr;
    g_extremes_block = nullptr;
}

void Free_Member_Result_Blocks()
{
    replace(g_loadcase_block, nullptr);
    replace(g_extremes_block, nullptr);
}
