// Result views onto result blocks and binary result files, load-case
// access, column-map gathering, one-case blocks, the model objects of
// result cases and the load cases grouped by action.
#include "kalkextr/run/resultview.h"

#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/msglist.h"
#include "kwxlib/cpu_features.h"
#include "kwxlib/workfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

void clear_window(ResultView* v)
{
    v->sel_components = v->sel_cases = v->sel_points = 0;
    v->sel_row_stride = v->sel_case_stride = v->sel_first = v->sel_extent = 0;
}

int window_extent(const ResultView* v)
{
    return std::max({v->sel_points * v->sel_row_stride, v->sel_cases * v->sel_case_stride, v->sel_components});
}

bool codes_alloc(ResultView* v, int n)
{
    const size_t bytes = std::max<size_t>(8, size_t(2) * size_t(n > 0 ? n : 0) * sizeof(int));
    v->case_numbers = static_cast<int*>(std::calloc(1, bytes));
    if (!v->case_numbers) return false;
    v->case_kinds = v->case_numbers + (n > 0 ? n : 0);
    return true;
}

void split_code(ResultView* v, int i, int code)
{
    v->case_kinds[i] = code / 100000;
    v->case_numbers[i] = code % 100000;
}

// No view of a result file holds more values than this (512 MiB of reals).
constexpr long long kMaxViewValues = 1LL << 26;

// The header (case count, -, points, components, case stride, data offset)
// must describe what the file holds: the case codes and every case's values
// behind the data offset, and sizes whose products stay in range, before
// anything is sized from it.
bool header_fits(FILE* f, const int32_t* h, int extra)
{
    const long at = std::ftell(f);
    if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return false;
    const long long size = std::ftell(f);
    if (std::fseek(f, at, SEEK_SET) != 0 || size < at) return false;
    const long long cases = h[0], points = h[2], comps = h[3], stride = h[4], offset = h[5];
    if (cases * 4 > size - at || cases + extra > INT32_MAX / 2) return false;
    const long long row = points * comps;
    const long long extent = std::max({row, comps, (cases + extra) * stride});
    if (extent > kMaxViewValues) return false;
    if (cases > 0 && row > 0 && offset + 8 * ((cases - 1) * stride + row) > size) return false;
    // The windows take a row of every point for each case, the template's
    // extra cases too: a file that could not hold one such row for its
    // points (a damaged header without cases) gets no window.
    if (row > 0 && offset + 8 * row > size) return false;
    return true;
}

void set_extent(ResultView* v)
{
    v->extent = std::max({v->n_point * v->row_stride, v->n_comp, v->n_case * v->case_stride});
    if (v->extent < 0) v->extent = 1;
}

}  // namespace

int Init_Result_View(const ResultBlock* block, int, ResultView* view)
{
    if (!view) return 0;
    FILE* file = view->file;
    Clear_Result_View(view);
    view->file = file;
    if (!block) return 1;
    if (block->case_stride < block->n_point * block->row_stride) return 0;
    view->n_comp = block->n_comp;
    view->n_case = block->n_case;
    view->n_point = block->n_point;
    view->row_stride = block->row_stride;
    view->case_stride = block->case_stride;
    if (!codes_alloc(view, block->n_case)) {
        Clear_Result_View(view);
        view->file = file;
        return 0;
    }
    for (int i = 0; i < block->n_case; ++i) split_code(view, i, block->case_number ? block->case_number[i] : 0);
    view->n_codes = block->n_case;
    set_extent(view);
    view->values = block->values;
    return 1;
}

int Select_Result_View_Window(int components, int first, int count, ResultView* v)
{
    if (!v) return 0;
    if (v->values && !v->owns_values) v->values -= size_t(v->sel_first) * v->sel_row_stride;
    clear_window(v);
    if (!v->values) return 1;
    if (components < 0 || first < 0 || count < 0 || first + count > v->n_point || components > v->n_comp)
        return 0;
    v->sel_components = components;
    v->sel_cases = v->n_case;
    v->sel_points = count;
    v->sel_row_stride = v->row_stride;
    v->sel_case_stride = v->case_stride;
    v->sel_first = first;
    v->sel_extent = window_extent(v);
    v->values += size_t(first) * v->row_stride;
    return 1;
}

void Clear_Result_View(ResultView* v)
{
    if (!v) return;
    FILE* file = v->file;
    std::free(v->case_numbers);
    if (v->owns_values) std::free(v->values);
    *v = ResultView{};
    v->file = file;
}

int Report_Lastfall_Result_Error(int lastfall)
{
    if (lastfall > 0)
        Add_Message_to_List(0, MSG_SEVERITY_FATAL, "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!", lastfall);
    else
        Add_Message_to_List(0, MSG_SEVERITY_FATAL, "Fehler beim Lesen der Lastfallergebnisse !!!");
    return 0;
}

static bool case_matches(int lastfall, int index, const ResultView* v)
{
    if (!v || index < 1 || index > v->sel_cases || !v->values) return false;
    return !v->case_numbers || v->n_codes <= 0 || v->case_numbers[index - 1] == lastfall;
}

int Get_Lastfall_Result_Matrix(int lastfall, int index, const ResultView* v, int rows, int columns,
                               ResultMatrix* out)
{
    if (!out) return 0;
    *out = ResultMatrix{};
    if (rows <= 0) return 1;
    if (!case_matches(lastfall, index, v)) return Report_Lastfall_Result_Error(lastfall);
    *out = ResultMatrix{v->values + size_t(index - 1) * v->sel_case_stride, rows, columns, v->sel_row_stride};
    return 1;
}

int Get_Lastfall_Result_Row(int lastfall, int index, int point, const ResultView* v, int rows, int columns,
                            ResultMatrix* out)
{
    if (!out) return 0;
    *out = ResultMatrix{};
    if (rows <= 0) return 1;
    if (!case_matches(lastfall, index, v)) return Report_Lastfall_Result_Error(lastfall);
    *out = ResultMatrix{v->values + size_t(index - 1) * v->sel_case_stride + size_t(point) * v->sel_row_stride, 1,
                        columns, v->sel_row_stride};
    return 1;
}

// ---- file-backed views ----------------------------------------------------------

int Open_Result_View_File(const char* name, const ResultFileTemplate* tmpl, ResultView* v)
{
    if (!v || !name) return 0;
    static const ResultFileTemplate kDefault{"rb", 0, nullptr};
    if (!tmpl) tmpl = &kDefault;
    FILE* f = Open_Workfile(name, tmpl->mode ? tmpl->mode : "rb");
    if (!f) return 1;
    if (v->file) std::fclose(v->file);
    v->file = nullptr;
    Clear_Result_View(v);
    int32_t h[6];
    auto fail = [&]() {
        std::fclose(f);
        Clear_Result_View(v);
        v->file = nullptr;
        return 0;
    };
    if (std::fread(h, 4, 6, f) != 6) return fail();
    if (h[0] < 0 || h[1] < 0 || h[2] < 0 || h[3] < 0 || double(h[4]) < double(h[2]) * h[3] || h[5] < 0)
        return fail();
    const int extra = tmpl->n_extra_codes > 0 && tmpl->extra_codes ? tmpl->n_extra_codes : 0;
    if (!header_fits(f, h, extra)) return fail();
    if (!codes_alloc(v, h[0] + extra)) return fail();
    for (int i = 0; i < h[0]; ++i) {
        int32_t code;
        if (std::fread(&code, 4, 1, f) != 1) return fail();
        split_code(v, i, code);
    }
    for (int i = 0; i < extra; ++i) split_code(v, h[0] + i, tmpl->extra_codes[i]);
    v->file = f;
    v->n_codes = h[0];
    v->n_case = h[0] + extra;
    v->n_point = h[2];
    v->n_comp = h[3];
    v->row_stride = h[3];
    v->case_stride = h[4];
    v->data_offset = h[5];
    set_extent(v);
    return 1;
}

int Open_Result_View_File_Default(const char* name, ResultView* v) { return Open_Result_View_File(name, nullptr, v); }

void Free_Result_View_Window(ResultView* v)
{
    if (!v) return;
    if (v->owns_values) std::free(v->values);
    v->values = nullptr;
    v->owns_values = 0;
    clear_window(v);
}

int Alloc_Result_View_Window(int components, int first, int count, ResultView* v)
{
    if (!v) return 0;
    Free_Result_View_Window(v);
    if (components < 0 || first < 0 || count < 0 || first + count > v->n_point || components > v->n_comp)
        return 0;
    v->sel_components = components;
    v->sel_cases = v->n_case;
    v->sel_points = count;
    v->sel_row_stride = std::max(components, v->row_stride);
    v->sel_case_stride = count * v->sel_row_stride;
    v->sel_first = first;
    v->sel_extent = window_extent(v);
    v->values = static_cast<double*>(std::calloc(size_t(std::max(v->sel_extent, 1)), sizeof(double)));
    if (!v->values) {
        clear_window(v);
        return 0;
    }
    v->owns_values = 1;
    return 1;
}

int Load_Result_View_Window(int components, int first, int count, ResultView* v,
                            int (*callback)(int icase, int point, double* row))
{
    if (!v) return 0;
    Free_Result_View_Window(v);
    if (!v->file) return 1;
    if (!Alloc_Result_View_Window(components, first, count, v)) return 0;
    auto fail = [&]() {
        Free_Result_View_Window(v);
        return 0;
    };
    const bool contiguous = v->sel_row_stride == v->n_comp;
    for (int c = 0; c < v->n_codes; ++c) {
        double* dst = v->values + size_t(c) * v->sel_case_stride;
        const long base = v->data_offset + (long(c) * v->case_stride + long(first) * v->n_comp) * 8;
        if (std::fseek(v->file, base, SEEK_SET) != 0) return fail();
        if (contiguous) {
            const size_t n = size_t(count) * v->n_comp;
            if (n && std::fread(dst, sizeof(double), n, v->file) != n) return fail();
        } else {
            for (int p = 0; p < count; ++p) {
                if (std::fseek(v->file, base + long(p) * v->n_comp * 8, SEEK_SET) != 0) return fail();
                if (v->n_comp && std::fread(dst + size_t(p) * v->sel_row_stride, sizeof(double), size_t(v->n_comp),
                                            v->file) != size_t(v->n_comp))
                    return fail();
            }
        }
    }
    if (callback)
        for (int c = 0; c < v->n_codes; ++c)
            for (int p = 0; p < count; ++p)
                if (!callback(c, p, v->values + size_t(c) * v->sel_case_stride + size_t(p) * v->sel_row_stride))
                    return fail();
    return 1;
}

void Close_Result_View_File(ResultView* v)
{
    if (!v) return;
    Free_Result_View_Window(v);
    std::free(v->case_numbers);
    if (v->file) std::fclose(v->file);
    *v = ResultView{};
}

// ---- values by column map ----------------------------------------------------------

double Clean_Extr_Value(double v)
{
    if (std::fabs(v) < 1e-30) return 0.0;
    if (v > 1e30) return 1e30;
    if (v < -1e30) return -1e30;
    return v;
}

int Get_Extr_Source_Values(double* out, const SourceRef* map, int n, const double* first, const double* second)
{
    if (!out || !map) return 1;
    for (int j = 0; j < n; ++j) {
        const int idx = map[j].index;
        if (idx < 0) continue;
        const double* row = map[j].type == 0 ? first : map[j].type == 1 ? second : nullptr;
        out[j] = row ? Clean_Extr_Value(row[idx]) : 0.0;
    }
    return 1;
}

int Get_Extr_Source_Values_Ex(double* out, const SourceRef* map, int n, int step1, const double* min1, int step1b,
                              const double* max1, int step2, const double* min2, int step2b, const double* max2)
{
    if (!out || !map) return 1;
    const double* planes[4] = {min1, max1, min2, max2};
    const int steps[4] = {step1, step1b, step2, step2b};
    for (int j = 0; j < n; ++j) {
        const int idx = map[j].index;
        if (idx < 0) continue;
        const int t = map[j].type;
        double v = 0.0;
        if (t >= 2 && t <= 5 && planes[t - 2]) {
            v = planes[t - 2][size_t(idx) * steps[t - 2]];
        } else if (t >= 9 && t <= 12 && planes[t - 9]) {
            // the associated row of a leading component: n = step - 1 columns
            const int cols = steps[t - 9] - 1;
            const int lead = idx & 0xFFFF, comp = idx >> 16;
            v = planes[t - 9][steps[t - 9] == 1 ? size_t(comp) : size_t(lead) * cols + comp];
        }
        out[j] = Clean_Extr_Value(v);
    }
    return 1;
}

namespace {

ResultBlock* one_case_block(int object_kind, int result_kind, int n_point, int n_int, const int* point_flags,
                            int n_pdbl, const double* point_values, int n_comp, int case_number, int case_owner,
                            void* case_object, bool values_unset)
{
    ResultBlock* b = values_unset
                         ? Create_Result_Block_Values_Unset(object_kind, result_kind, n_point, n_int, n_pdbl, n_comp, 1)
                         : Create_Result_Block(object_kind, result_kind, n_point, n_int, n_pdbl, n_comp, 1);
    if (!b) return nullptr;
    if (point_flags && b->point_flags) std::memcpy(b->point_flags, point_flags, sizeof(int) * size_t(b->n_point) * b->n_int);
    if (point_values && b->point_values)
        std::memcpy(b->point_values, point_values, sizeof(double) * size_t(b->n_point) * b->n_pdbl);
    if (b->case_number) b->case_number[0] = case_number;
    if (b->case_owner) b->case_owner[0] = case_owner;
    if (b->case_object) b->case_object[0] = case_object;
    return b;
}

// A one-case block of the rows of first (at most n_point), each row filled
// by fill(out, p) when a column map is given, and its flags merged.
template <class Source, class Fill>
ResultBlock* block_from_rows(int object_kind, int result_kind, int n_point, int n_int, const int* point_flags,
                             int n_pdbl, const double* point_values, const Source* first, const SourceRef* map,
                             int n_comp, int case_number, int case_owner, void* case_object, Fill fill,
                             bool values_unset = false)
{
    const int rows = std::min(n_point, first ? first->rows : 0);
    ResultBlock* b = one_case_block(object_kind, result_kind, rows, n_int, point_flags, n_pdbl, point_values, n_comp,
                                    case_number, case_owner, case_object, values_unset);
    if (!b) return nullptr;
    for (int p = 0; p < b->n_point && map; ++p) fill(b->values + size_t(p) * b->row_stride, p);
    Merge_Result_Block_Flags(b);
    return b;
}

// The value cells the map fills from a row, as runs of neighbouring cells
// taken from neighbouring columns, decoded once for all rows.
struct ColumnRun {
    int to, from, count;
};

void add_column(std::vector<ColumnRun>& runs, int to, int from)
{
    if (!runs.empty()) {
        ColumnRun& last = runs.back();
        if (last.to + last.count == to && last.from + last.count == from) {
            ++last.count;
            return;
        }
    }
    runs.push_back({to, from, 1});
}

// Clean_Extr_Value of one value without branches (a NaN passes).
inline double clean_value(double v)
{
    double c = std::fabs(v) < 1e-30 ? 0.0 : v;
    c = v > 1e30 ? 1e30 : c;
    c = v < -1e30 ? -1e30 : c;
    return c;
}

// Clean_Extr_Value over the runs of one row; the same value for every input.
inline void clean_runs_plain(double* __restrict out, const double* __restrict in, const ColumnRun* runs,
                             size_t n_runs)
{
    for (size_t r = 0; r < n_runs; ++r) {
        double* o = out + runs[r].to;
        const double* x = in + runs[r].from;
        for (int k = 0; k < runs[r].count; ++k) o[k] = clean_value(x[k]);
    }
}

// The same over `rows` rows of a matrix (row strides in doubles).
void clean_rows_plain(double* out, size_t out_stride, const double* in, size_t in_stride, int rows,
                      const ColumnRun* runs, size_t n_runs)
{
    for (int p = 0; p < rows; ++p) clean_runs_plain(out + size_t(p) * out_stride, in + size_t(p) * in_stride, runs, n_runs);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same four values at a time: a run of four or more as groups of four,
// the last group ending with the run (it may go over values of the group
// before, which it writes again as they are); shorter runs one by one.
// Comparisons and selections only: the same bits as the plain one.
__attribute__((target("avx2"))) inline void clean_four(double* o, const double* x)
{
    const __m256d abs_mask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    const __m256d tiny = _mm256_set1_pd(1e-30), big = _mm256_set1_pd(1e30), neg_big = _mm256_set1_pd(-1e30);
    const __m256d v = _mm256_loadu_pd(x);
    __m256d c = _mm256_andnot_pd(_mm256_cmp_pd(_mm256_and_pd(v, abs_mask), tiny, _CMP_LT_OQ), v);
    c = _mm256_blendv_pd(c, big, _mm256_cmp_pd(v, big, _CMP_GT_OQ));
    c = _mm256_blendv_pd(c, neg_big, _mm256_cmp_pd(v, neg_big, _CMP_LT_OQ));
    _mm256_storeu_pd(o, c);
}

__attribute__((target("avx2"))) inline void clean_runs_avx2(double* __restrict out, const double* __restrict in,
                                                           const ColumnRun* runs, size_t n_runs)
{
    for (size_t r = 0; r < n_runs; ++r) {
        double* o = out + runs[r].to;
        const double* x = in + runs[r].from;
        const int n = runs[r].count;
        if (n < 4) {
            for (int k = 0; k < n; ++k) o[k] = clean_value(x[k]);
            continue;
        }
        int k = 0;
        for (; k + 4 <= n; k += 4) clean_four(o + k, x + k);
        if (k < n) clean_four(o + n - 4, x + n - 4);
    }
}

__attribute__((target("avx2"))) void clean_rows_avx2(double* out, size_t out_stride, const double* in,
                                                    size_t in_stride, int rows, const ColumnRun* runs, size_t n_runs)
{
    for (int p = 0; p < rows; ++p) clean_runs_avx2(out + size_t(p) * out_stride, in + size_t(p) * in_stride, runs, n_runs);
}

using CleanRowsFn = void (*)(double*, size_t, const double*, size_t, int, const ColumnRun*, size_t);
CleanRowsFn pick_clean_rows() { return Processor_Has_Avx2() ? clean_rows_avx2 : clean_rows_plain; }
const CleanRowsFn clean_rows = pick_clean_rows();
#else
constexpr auto clean_rows = clean_rows_plain;
#endif

ResultBlock* block_of_rows(int object_kind, int result_kind, int n_point, int n_int, const int* point_flags,
                           int n_pdbl, const double* point_values, const ResultMatrix* first,
                           const ResultMatrix* second, const SourceRef* map, int n_comp, int case_number,
                           int case_owner, void* case_object, bool values_unset)
{
    // The columns the map fills, by the matrix they come from, and the
    // cells left zero (all of them without a map).
    std::vector<ColumnRun> runs[2], zero;
    for (int j = 0; j < n_comp; ++j) {
        const SourceRef* m = map ? map + j : nullptr;
        if (!m || m->index < 0 || (m->type != 0 && m->type != 1) || (m->type == 1 && !second)) {
            add_column(zero, j, j);
            continue;
        }
        add_column(runs[m->type], j, m->index);
    }
    // As block_from_rows, with the rows filled a matrix at a time: the
    // cells of a row that come from the two matrices and the ones left
    // zero are apart, so the order they are written in does not matter.
    const int rows = std::min(n_point, first ? first->rows : 0);
    ResultBlock* b = one_case_block(object_kind, result_kind, rows, n_int, point_flags, n_pdbl, point_values, n_comp,
                                    case_number, case_owner, case_object, values_unset);
    if (!b) return nullptr;
    const size_t stride = size_t(b->row_stride);
    for (int k = 0; k < 2 && map && b->values; ++k) {
        const ResultMatrix* m = k ? second : first;
        // The rows that Matrix_Row finds in the matrix.
        const int from = m && m->data ? std::min(b->n_point, std::max(m->rows, 0)) : 0;
        if (from > 0 && !runs[k].empty())
            clean_rows(b->values, stride, m->data, size_t(m->stride), from, runs[k].data(), runs[k].size());
        if (values_unset)
            for (int p = from; p < b->n_point; ++p)
                for (const ColumnRun& c : runs[k])
                    std::memset(b->values + size_t(p) * stride + c.to, 0, sizeof(double) * size_t(c.count));
    }
    if (values_unset && map && b->values)
        for (int p = 0; p < b->n_point; ++p)
            for (const ColumnRun& c : zero) std::memset(b->values + size_t(p) * stride + c.to, 0, sizeof(double) * size_t(c.count));
    Merge_Result_Block_Flags(b);
    // Without a map no row is filled.
    if (b && values_unset && !map && b->values)
        std::memset(b->values, 0, sizeof(double) * size_t(b->n_point) * size_t(b->n_comp));
    return b;
}

}  // namespace

ResultBlock* Create_Result_Block_From_Rows(int object_kind, int result_kind, int n_point, int n_int,
                                           const int* point_flags, int n_pdbl, const double* point_values,
                                           const ResultMatrix* first, const ResultMatrix* second,
                                           const SourceRef* map, int n_comp, int case_number, int case_owner,
                                           void* case_object)
{
    return block_of_rows(object_kind, result_kind, n_point, n_int, point_flags, n_pdbl, point_values, first, second,
                         map, n_comp, case_number, case_owner, case_object, false);
}

ResultBlock* Create_Spilled_Result_Block_From_Rows(int object_kind, int result_kind, int n_point, int n_int,
                                                   const int* point_flags, int n_pdbl, const double* point_values,
                                                   const ResultMatrix* first, const ResultMatrix* second,
                                                   const SourceRef* map, int n_comp, int case_number,
                                                   int case_owner, void* case_object)
{
    ResultBlock* b = block_of_rows(object_kind, result_kind, n_point, n_int, point_flags, n_pdbl, point_values, first,
                                   second, map, n_comp, case_number, case_owner, case_object, true);
    Spill_Result_Block(b);
    return b;
}

ResultBlock* Create_Result_Block_From_Pairs(int object_kind, int result_kind, int n_point, int n_int,
                                            const int* point_flags, int n_pdbl, const double* point_values,
                                            const ResultMatrixPair* first, const ResultMatrixPair* second,
                                            const SourceRef* map, int n_comp, int case_number, int case_owner,
                                            void* case_object)
{
    return block_from_rows(object_kind, result_kind, n_point, n_int, point_flags, n_pdbl, point_values, first, map,
                           n_comp, case_number, case_owner, case_object, [&](double* out, int p) {
                               const int s1 = first->cols + 1, s2 = second ? second->cols + 1 : 1;
                               Get_Extr_Source_Values_Ex(out, map, n_comp, s1, MinMax_Min_Row(first, p), s1,
                                                         MinMax_Max_Row(first, p), s2,
                                                         second ? MinMax_Min_Row(second, p) : nullptr, s2,
                                                         second ? MinMax_Max_Row(second, p) : nullptr);
                           });
}

// ---- other operations ----------------------------------------------------------------

int Report_Point_Check_Error(int, int check, int point, int code, const char* name, int object)
{
    ExtrRunContext* c = Extr_Run_Context();
    int member;
    const float* pos = nullptr;
    if (c->hooks.point_error && Get_Point_Member(point, &member, &pos)) {
        const int r = c->hooks.point_error(member, pos, code, check, name, object);
        if (r) return r;
    }
    return Add_Message_to_List(6999, MSG_SEVERITY_WARNING, "%d %s %d %d %d", check, name ? name : "", object, point,
                               code & ~0x10000000);
}

int Encode_Gruppen_Lastkollektiv(int group, int collective)
{
    return int(0x80000000u | (uint32_t(group) << 18) | uint32_t(collective));
}

int Decode_Gruppen_Lastkollektiv(int code, int* group, int* collective)
{
    if (code < 0) {
        if (group) *group = (code >> 18) & 0x1FFF;
        if (collective) *collective = code & 0x3FFFF;
        return 1;
    }
    if (group) *group = 0;
    if (collective) *collective = code;
    return 0;
}

int Resolve_Block_Case_Objects(Nachweisgruppe* group, ResultBlock* b)
{
    if (!group || !b || !b->case_object) return 0;
    const int kind = b->result_kind % 100;
    const int canon = Canonical_Result_Kind(kind);
    for (int i = 0; i < b->n_case; ++i) {
        if (b->case_object[i]) continue;
        Nachweis* check = Find_Nachweis(group, b->case_owner[i]);
        const KWXParamHeader* found = nullptr;
        void* obj = nullptr;
        switch (canon) {
        case 5: b->case_object[i] = group; continue;
        case 7:
            if (Extremierung* x = check ? Find_Extremierung(check, b->case_number[i]) : nullptr) obj = x, found = &x->header;
            break;
        case 11: {
            int g, k;
            Lastkollektiv* lk = nullptr;
            if (Decode_Gruppen_Lastkollektiv(b->case_number[i], &g, &k)) {
                Lastkollektivgruppe* lg = check ? Find_Lastkollektivgruppe(check, g) : nullptr;
                lk = lg ? Find_Lastkollektivgruppe_Lastkollektiv(lg, k) : nullptr;
            } else if (check) {
                lk = Find_Lastkollektiv(check, b->case_number[i]);
            }
            if (lk) obj = lk, found = &lk->header;
            break;
        }
        case 15:
            if (check) obj = check, found = &check->header;
            break;
        case 21:
            if (Lastkollektivgruppe* lg = check ? Find_Lastkollektivgruppe(check, b->case_number[i]) : nullptr)
                obj = lg, found = &lg->header;
            break;
        default: break;
        }
        if (obj) {
            b->case_object[i] = obj;
            b->case_number[i] = found->number;
        }
    }
    return 1;
}

int Resolve_Result_Case_Objects(Nachweisgruppe* group)
{
    if (!group) return 0;
    for (ResultBlock* b = First_Result_Block(); b; b = b->next) Resolve_Block_Case_Objects(group, b);
    return 1;
}

Lastfall* Find_Run_Lastfall(int number)
{
    Einwirkungsgruppe* set = Extr_Run_Context()->actions;
    return set ? Find_Lastfall(set, number) : nullptr;
}

const char* Lastfall_Action_Label(int number)
{
    static char label[16];
    const Lastfall* lf = Find_Run_Lastfall(number);
    if (!lf || !lf->einwirkung) std::snprintf(label, sizeof label, " --");
    else std::snprintf(label, sizeof label, "%3d", lf->einwirkung->header.number);
    return label;
}

namespace {

// The cases of a view in walking order: the actions in the order of their
// first case, each with its cases in case order; cases without load case
// or action form one more group.
struct CaseGroup {
    Einwirkung* action;
    std::vector<int> cases;
};

std::vector<CaseGroup> group_cases(const ResultView* v)
{
    std::vector<CaseGroup> groups;
    for (int i = 0; i < v->n_case; ++i) {
        Lastfall* lf = Find_Run_Lastfall(v->case_numbers ? v->case_numbers[i] : 0);
        Einwirkung* e = lf ? lf->einwirkung : nullptr;
        auto it = std::find_if(groups.begin(), groups.end(), [e](const CaseGroup& g) { return g.action == e; });
        if (it == groups.end()) {
            groups.push_back(CaseGroup{e, {}});
            it = groups.end() - 1;
        }
        it->cases.push_back(i);
    }
    return groups;
}

int case_code(const ResultView* v, int i)
{
    return v->case_numbers ? v->case_kinds[i] * 100000 + v->case_numbers[i] : 0;
}

}  // namespace

int Group_Lastfaelle_By_Einwirkung(FILE* file, int point, const ResultView* v,
                                   int (*write)(FILE*, void*, int, Lastfall*, const ResultMatrix*),
                                   Lastfall_Fetch_Fn fetch, void* user)
{
    if (!file || !v || !write) return 0;
    for (const CaseGroup& g : group_cases(v))
        for (int i : g.cases) {
            ResultMatrix m{};
            if (!fetch || !fetch(case_code(v, i), i + 1, point, 0, &m)) continue;
            if (!write(file, user, point, Find_Run_Lastfall(v->case_numbers[i]), &m)) return 1;
        }
    return 1;
}

int Print_Einwirkungen_Table(FILE* file, int point, const ResultView* v, int (*begin)(FILE*, void*),
                             int (*row)(FILE*, void*, int, const char*, const ResultMatrix*), Lastfall_Fetch_Fn fetch,
                             void* user)
{
    if (!file || !v || !begin || !row || !fetch) return 0;
    if (!begin(file, user)) return 0;
    for (const CaseGroup& g : group_cases(v)) {
        std::fputs(" \xCE{\xCER0xf00} \xCE" "b", file);
        const Lastfall* first = Find_Run_Lastfall(v->case_numbers[g.cases.front()]);
        if (!g.action) {
            std::fputs("Einwirkung ?????", file);
        } else if (first && first->header.id > IMPERFECTION_CASE_BASE) {
            std::fputs("Imperfektionen", file);
        } else {
            std::fprintf(file, "Einwirkung %d", g.action->header.number);
            if (g.action->header.name && g.action->header.name[0]) std::fprintf(file, ": %s", g.action->header.name);
        }
        std::fputs("\xCEr\n", file);
        for (int i : g.cases) {
            ResultMatrix m{};
            if (!fetch(case_code(v, i), i + 1, point, 0, &m)) continue;
            const Lastfall* lf = Find_Run_Lastfall(v->case_numbers[i]);
            const int number = lf && lf->header.id > IMPERFECTION_CASE_BASE ? lf->header.id - IMPERFECTION_CASE_BASE
                                                                            : v->case_numbers[i];
            if (!row(file, user, number, lf && lf->header.name ? lf->header.name : "", &m)) {
                std::fputs("#END_OF_TEXT\n", file);
                return 1;
            }
        }
    }
    std::fputs("#END_OF_TEXT\n", file);
    return 1;
}

int Check_Has_Several_Items(int mode, int, const Nachweis* check)
{
    if (mode == 1) return 1;
    if (!check) return 0;
    return (Count_Nachweis_Items(check, 0x1007) >= 2 || Count_Nachweis_Gruppen_Lastkollektive(check) > 1) ? 1 : 0;
}

namespace {

int fill_record(void* record, int n_w, int n_i, int n_t, const int* words, int n_words, const int* ints, int n_ints,
                const char* text, int text_length)
{
    if (!record) return 0;
    auto* w = static_cast<int32_t*>(record);
    auto* in = w + n_w;
    auto* t = reinterpret_cast<char*>(in + n_i);
    for (int k = 0; k < n_w; ++k) w[k] = (words && k < n_words) ? words[k] : 0;
    for (int k = 0; k < n_i; ++k) in[k] = (ints && k < n_ints) ? ints[k] : 0;
    const int m = text ? std::min(text_length, n_t) : 0;
    for (int k = 0; k < n_t; ++k) t[k] = k < m ? text[k] : '\0';
    return 1;
}

}  // namespace

int Fill_Record_100_130_20(void* record, const int* words, int n_words, const int* ints, int n_ints,
                           const char* text, int text_length)
{
    return fill_record(record, 100, 130, 20, words, n_words, ints, n_ints, text, text_length);
}

int Fill_Record_10_230_40(void* record, const int* words, int n_words, const int* ints, int n_ints,
                          const char* text, int text_length)
{
    return fill_record(record, 10, 230, 40, words, n_words, ints, n_ints, text, text_length);
}
