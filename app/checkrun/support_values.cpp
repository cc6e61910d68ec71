// support_values.cpp - the value row of a support point and the two result
// blocks of the support check run built from the analysis core's support
// results: the load cases (result kind 2) and the engine's extremisations
// per action (result kind 60).
#include "app/checkrun/support_check_run.h"

#include "app/checkrun/member_check_run.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/store/resultfile.h"

#include <vector>

namespace {

ResultBlock* g_loadcase_block = nullptr;
ResultBlock* g_extremes_block = nullptr;

const char* const kNames[SUPPORT_VALUES] = {
    "u\xCE\\X\xCEr",   "u\xCE\\Y\xCEr",   "u\xCE\\Z\xCEr",   "\xDA\xCE\\X\xCEr", "\xDA\xCE\\Y\xCEr",
    "\xDA\xCE\\Z\xCEr", "\xD2\xCE\\X\xCEr", "AP\xCE\\X\xCEr",  "AP\xCE\\Y\xCEr",  "AP\xCE\\Z\xCEr",
    "AM\xCE\\X\xCEr",  "AM\xCE\\Y\xCEr",  "AM\xCE\\Z\xCEr",  "AB\xCE\\X\xCEr",
};

int point_item(int index, int* id, double* values, void*) { return Support_Point_Item(index, id, values); }

struct Feed {
    const double* values = nullptr;
    int places = 0, stride = 0, count = 0, size = 0;
    int offsets[SUPPORT_VALUES];
    std::vector<double> row;
};

int loadcase_id(int index, void*)
{
    const auto* lf = static_cast<const Lastfall*>(ClcBrel_Get_Loadcase(index));
    return lf ? lf->header.number : index + 1;
}

const double* loadcase_values(int icase, int point, void* user)
{
    auto* f = static_cast<Feed*>(user);
    Support_Fill_Value_Row(f->values + (static_cast<long>(icase) * f->places + point) * f->stride, f->offsets,
                           f->row.data());
    return f->row.data();
}

int extreme_id(int index, void*)
{
    const Einwirkung* e = ClcBrel_Get_Extremierung(index);
    return e ? e->header.number : index + 1;
}

const double* extreme_values(int icase, int point, void* user)
{
    auto* f = static_cast<Feed*>(user);
    const long s = f->size;
    const double* base = f->values + (static_cast<long>(icase) * f->places + point) * 2 * s * s;
    for (int j = 0; j < SUPPORT_VALUES; ++j) {
        const int o = f->offsets[j];
        const bool active = o >= 0 && o < s;
        f->row[j] = active ? base[o * (s + 1)] * Support_Value_Scale(j) : 0.0;
        f->row[SUPPORT_VALUES + j] = active ? base[o * (s + 1) + s * s] * Support_Value_Scale(j) : 0.0;
    }
    return f->row.data();
}

void replace(ResultBlock*& slot, ResultBlock* block)
{
    if (slot) Delete_Result_Block(slot);
    slot = block;
}

}  // namespace

double Support_Value_Scale(int k)
{
    if (k == 6) return -1000.0;
    return k >= 0 && k < 6 ? 1000.0 : 1.0;
}

void Support_Value_Offsets(int* offsets)
{
    for (int c = 0; c < 7; ++c) {
        offsets[c] = ClcBrel_Get_Component_Index(c, 0);
        offsets[7 + c] = ClcBrel_Get_Component_Index(c, 1);
    }
}

void Support_Fill_Value_Row(const double* engine_row, const int* offsets, double* row)
{
    for (int k = 0; k < SUPPORT_VALUES; ++k)
        row[k] = offsets[k] < 0 ? 0.0 : engine_row[offsets[k]] * Support_Value_Scale(k);
}

const char* Support_Component_Name(int k) { return k >= 0 && k < SUPPORT_VALUES ? kNames[k] : nullptr; }

ResultBlock* Build_Support_Loadcase_Block()
{
    Feed feed;
    const double* positions = nullptr;
    int n = 0;
    replace(g_loadcase_block, nullptr);
    if (!ClcBrel_Get_SupportResults(&positions, &feed.values, &feed.places, &n, &feed.stride) || !feed.values)
        return nullptr;
    Support_Value_Offsets(feed.offsets);
    for (int& o : feed.offsets)
        if (o >= feed.stride) o = -1;
    feed.row.assign(SUPPORT_VALUES, 0.0);
    const int cases = ClcBrel_Count_Loadcases() < n ? ClcBrel_Count_Loadcases() : n;
    Result_Point_Source points{0, feed.places, SUPPORT_POSITION_VALUES, 0, point_item, nullptr};
    Result_Case_Source source{cases, feed.places, SUPPORT_VALUES, loadcase_id, nullptr, loadcase_values, &feed};
    g_loadcase_block = Create_Result_Block_from_Source(2, 2, &points, &source);
    Attach_Result_Case_Objects(g_loadcase_block);
    return g_loadcase_block;
}

ResultBlock* Build_Support_Extremes_Block()
{
    Feed feed;
    const double* positions = nullptr;
    replace(g_extremes_block, nullptr);
    if (!ClcBrel_Get_SupportExtremes(&positions, &feed.values, &feed.places, &feed.count, &feed.size) ||
        !feed.values || feed.size <= 0)
        return nullptr;
    // The engine answers the size of one point's two planes (2 s^2); the
    // planes are s x s with s its values per point.
    feed.size = ClcBrel_Get_SupportStride();
    if (feed.size <= 0) return nullptr;
    Support_Value_Offsets(feed.offsets);
    feed.row.assign(2 * SUPPORT_VALUES, 0.0);
    Result_Point_Source points{0, feed.places, SUPPORT_POSITION_VALUES, 0, point_item, nullptr};
    Result_Case_Source source{feed.count, feed.places, 2 * SUPPORT_VALUES, extreme_id, nullptr, extreme_values,
                              &feed};
    g_extremes_block = Create_Result_Block_from_Source(2, 60, &points, &source);
    Attach_Result_Case_Objects(g_extremes_block);
    return g_extremes_block;
}

ResultBlock* Get_Support_Loadcase_Block() { return g_loadcase_block; }
ResultBlock* Get_Support_Extremes_Block() { return g_extremes_block; }

void Forget_Support_Result_Blocks()
{
    g_loadcase_block = nullptr;
    g_extremes_block = nullptr;
}

void Free_Support_Result_Blocks()
{
    replace(g_loadcase_block, nullptr);
    replace(g_extremes_block, nullptr);
}
