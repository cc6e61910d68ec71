// The per-point maximum table and segment index; one instance, this
// module's state.  Window point i is point (window offset + i); the text
// form, snapshots and segments work on all points with the offset taken as 0.
#include "kalkextr/run/pointmax.h"

#include "kalkextr/run/extrrun.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int* g_segment = nullptr;
double* g_values = nullptr;
int g_state = 0;  // 0 not set up, 1 set up, -1 the value buffer could not be made
int g_n_points = 0;
int g_per_point = 0;

bool buffer()
{
    if (g_values) return true;
    if (g_state <= 0) return false;
    const size_t n = std::max<size_t>(1, size_t(g_n_points) * size_t(g_per_point));
    g_values = static_cast<double*>(std::calloc(n, sizeof(double)));
    if (!g_values) g_state = -1;
    return g_values != nullptr;
}

int offset() { return Extr_Run_Context()->points.first; }

// Holds the window offset at 0 while it lives.
struct WholeFile {
    int saved;
    WholeFile() : saved(Extr_Run_Context()->points.first) { Extr_Run_Context()->points.first = 0; }
    ~WholeFile() { Extr_Run_Context()->points.first = saved; }
};

void copy_row(int p, double* out, int n)
{
    const int m = std::min(g_per_point, n);
    for (int k = 0; k < n; ++k) out[k] = 0.0;
    if (p < 0 || p >= g_n_points) return;
    for (int k = 0; k < m; ++k) out[k] = g_values[size_t(p) * g_per_point + k];
}

}  // namespace

int Init_Point_Segment_Index(int n_points, int values_per_point)
{
    if (g_state != 0) return 1;
    g_n_points = n_points > 0 ? n_points : 0;
    g_per_point = values_per_point > 0 ? values_per_point : 0;
    std::free(g_segment);
    g_segment = nullptr;
    if (g_n_points > 0) {
        g_segment = static_cast<int*>(std::malloc(size_t(g_n_points) * sizeof(int)));
        if (g_segment) {
            const ResultPointSet& s = Extr_Run_Context()->points;
            const int n = std::min(s.count, g_n_points);
            int counter = -1;
            bool open = false;
            for (int i = 0; i < g_n_points; ++i) {
                if (i < n && s.raw_id && s.raw_id[i] < 0) {
                    if (!open) ++counter;
                    open = !open;
                }
                g_segment[i] = i < n ? counter : -1;
            }
        }
    }
    g_state = 1;
    return 1;
}

int Get_Point_Segment(int p)
{
    return (g_segment && p >= 0 && p < g_n_points) ? g_segment[p] : -1;
}

int Get_Point_Maxima(int i, double* out, int n)
{
    if (g_state <= 0 || !out || !buffer()) return 0;
    copy_row(offset() + i, out, n);
    return 1;
}

int Get_Point_Maxima_Ref(const int* i, double* out, const int* n)
{
    return (i && n) ? Get_Point_Maxima(*i, out, *n) : 0;
}

int Update_Point_Maxima(int i, const double* values, int n)
{
    if (g_state <= 0 || !values || !buffer()) return 0;
    const int p = offset() + i;
    if (p < 0 || p >= g_n_points) return 1;
    const int m = std::min(g_per_point, n);
    double* row = g_values + size_t(p) * g_per_point;
    for (int k = 0; k < m; ++k)
        if (values[k] > row[k]) row[k] = values[k];
    return 1;
}

int Collect_Segment_Maxima(int segment, double* out, int n, int max_rows, int* rows)
{
    if (rows) *rows = 0;
    if (!g_segment || g_state <= 0 || !out || segment < 0 || !buffer()) return 0;
    int found = 0, copied = 0;
    for (int p = 0; p < g_n_points; ++p) {
        if (g_segment[p] > segment) break;
        if (g_segment[p] != segment) continue;
        ++found;
        if (copied < max_rows && n > 0) {
            copy_row(p, out + size_t(copied) * n, n);
            ++copied;
        }
    }
    if (rows) *rows = copied;
    return found;
}

int Collect_Segment_Maxima_Ref(const int* segment, double* out, const int* n, const int* max_rows,
                               int* rows)
{
    if (!segment || !n || !max_rows) return 0;
    return Collect_Segment_Maxima(*segment, out, *n, *max_rows, rows);
}

PointMaximaSnapshot* Snapshot_Point_Maxima()
{
    auto* s = static_cast<PointMaximaSnapshot*>(std::calloc(1, sizeof(PointMaximaSnapshot)));
    if (!s) return nullptr;
    s->values_per_point = g_per_point;
    s->n_points = g_n_points;
    s->state = g_state;
    s->count = g_values ? g_per_point * g_n_points : 0;
    if (s->count > 0) {
        s->values = static_cast<double*>(std::malloc(size_t(s->count) * sizeof(double)));
        if (!s->values) {
            std::free(s);
            return nullptr;
        }
        std::memcpy(s->values, g_values, size_t(s->count) * sizeof(double));
    }
    return s;
}

void Free_Point_Maxima_Snapshot(PointMaximaSnapshot* s)
{
    if (!s) return;
    std::free(s->values);
    std::free(s);
}

int Merge_Point_Maxima_Snapshot(const PointMaximaSnapshot* s)
{
    if (!s || s->state <= 0) return 0;
    WholeFile whole;
    const int n = std::min(s->n_points, g_n_points);
    for (int i = 0; i < n && g_state > 0 && s->values; ++i)
        Update_Point_Maxima(i, s->values + size_t(i) * s->values_per_point, s->values_per_point);
    return 1;
}

int Write_Point_Maxima(FILE* file)
{
    if (!file) return 0;
    WholeFile whole;
    if (g_state > 0 && g_values) {
        const int product = g_per_point * g_n_points;
        if (std::fprintf(file, "%d %d %d %d\n", g_per_point, g_n_points, g_state, product) < 0) return 0;
        if (product <= 0) return 1;
        std::vector<double> row(static_cast<size_t>(g_per_point), 0.0);
        for (int i = 0; i < g_n_points; ++i) {
            if (!Get_Point_Maxima(i, row.data(), g_per_point)) return 0;
            for (double v : row)
                if (std::fprintf(file, " %.6e", v) < 0) return 0;
            if (std::fputc('\n', file) == EOF) return 0;
        }
        return std::ferror(file) ? 0 : 1;
    }
    return std::fprintf(file, "%d %d %d %d\n", g_per_point, g_n_points, g_state, 0) < 0 ? 0 : 1;
}

int Read_Point_Maxima(FILE* file)
{
    if (!file) return 0;
    int per, n, state, product;
    if (std::fscanf(file, "%d %d %d %d", &per, &n, &state, &product) != 4) return 0;
    if (state < 1) return 0;
    if (product < 1) return 1;
    if (per < 1 || n < 1) return 0;
    WholeFile whole;
    // The whole text is read before anything is taken over, so that a
    // damaged text leaves the table as it was.
    const int m = std::min(n, g_n_points);
    std::vector<double> rows(size_t(m) * size_t(per));
    for (size_t k = 0; k < rows.size(); ++k)
        if (std::fscanf(file, " %lf", &rows[k]) != 1) return 0;
    for (int i = 0; i < m; ++i)
        if (!Update_Point_Maxima(i, rows.data() + size_t(i) * per, per)) return 0;
    return 1;
}

void Free_Point_Maxima()
{
    std::free(g_values);
    g_values = nullptr;
}

void Reset_Point_Maxima()
{
    Free_Point_Maxima();
    std::free(g_segment);
    g_segment = nullptr;
    g_state = 0;
    g_n_points = g_per_point = 0;
}
