// Readers of the detail-point and control-point blocks and the look-up of
// a window point's record.  The default records are this module's state;
// the record lists live in the run context.
#include "kalkextr/run/detailpts.h"

#include "kwxlib/kwxtext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

PointRecord make_default(const int* flags)
{
    PointRecord r{};
    r.slot[0] = -1;
    for (int k = 0; k < 18; ++k) r.slot[1 + k] = flags[k];
    return r;
}

const int kPointFlags[18] = {1, 1, 1, 1, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0};
const int kNodeFlags[18] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 0, 0, 0};
PointRecord g_point_default = make_default(kPointFlags);
PointRecord g_node_default = make_default(kNodeFlags);

void take_defaults(PointRecord* rec, const int* words)
{
    if (!words) return;
    for (int k = 0; k < 25; ++k) rec->slot[k] = words[k];
    rec->comment = nullptr;
}

bool read_int(FILE* f, int* v) { return std::fscanf(f, "%d", v) == 1; }
bool read_double(FILE* f, double* v) { return std::fscanf(f, "%lf", v) == 1; }

// Reads the flag count and the flags into slots 1 onwards; the rest of the
// line is skipped.  Missing values read as 0.
bool read_flags(FILE* f, PointRecord* r)
{
    int k;
    if (!read_int(f, &k)) return false;
    if (k > 18 || k < 0) k = 18;
    for (int j = 0; j < k; ++j) {
        int v = 0;
        if (!read_int(f, &v)) v = 0;
        r->slot[1 + j] = v;
    }
    Skip_Line(f);
    return true;
}

bool grow(PointRecord** list, int* capacity, int needed)
{
    if (needed <= *capacity) return true;
    auto* p = static_cast<PointRecord*>(std::realloc(*list, size_t(needed) * sizeof(PointRecord)));
    if (!p) return false;
    *list = p;
    *capacity = needed;
    return true;
}

void clear_list(PointRecord* list, int* count)
{
    for (int i = 0; i < *count; ++i) std::free(list[i].comment);
    *count = 0;
}

void note_point(ExtrRunContext* c, const PointRecord& r)
{
    if (r.slot[9]) c->point_output_wanted = 1;
}

void note_node(ExtrRunContext* c, const PointRecord& r)
{
    if (r.slot[9] || r.slot[18]) c->node_output_wanted = 1;
}

// The common start of both readers; false when the block is missing (the
// indicators then follow the default records).
bool begin(FILE* file, const char* keyword, const int* point_defaults, const int* node_defaults)
{
    ExtrRunContext* c = Extr_Run_Context();
    c->point_output_wanted = c->points.n_export > 0;
    c->node_output_wanted = c->nodes.n_export > 0;
    Clear_Point_Records();
    take_defaults(&g_point_default, point_defaults);
    take_defaults(&g_node_default, node_defaults);
    if (file && Seek_Keyword_Line(file, keyword, 1)) return true;
    note_point(c, g_point_default);
    note_node(c, g_node_default);
    return false;
}

bool read_nodes(FILE* f, int n_extra)
{
    ExtrRunContext* c = Extr_Run_Context();
    int n;
    if (!read_int(f, &n)) return false;
    Skip_Line(f);
    if (n < 0) n = 0;
    if (!grow(&c->node_records, &c->node_record_capacity, n)) return false;
    for (int e = 0; e < n; ++e) {
        PointRecord r = g_node_default;
        r.comment = nullptr;
        int number;
        if (!read_int(f, &number)) return false;
        for (int x = 0; x < n_extra; ++x) {
            double dummy;
            if (!read_double(f, &dummy)) return false;
        }
        if (!read_flags(f, &r)) return false;
        const int idx = Find_Node_By_Number(number, c->nodes.detail_id_base);
        if (idx < 0) continue;
        r.slot[0] = idx;
        note_node(c, r);
        c->node_records[c->n_node_records++] = r;
    }
    return true;
}

bool read_points(FILE* f, int n_positions)
{
    ExtrRunContext* c = Extr_Run_Context();
    int m;
    if (!read_int(f, &m)) return false;
    Skip_Line(f);
    if (m < 0) m = 0;
    if (!grow(&c->point_records, &c->point_record_capacity, m)) return false;
    for (int e = 0; e < m; ++e) {
        PointRecord r = g_point_default;
        r.comment = nullptr;
        int member;
        if (!read_int(f, &member)) return false;
        float pos[20] = {};
        for (int x = 0; x < n_positions; ++x) {
            double v;
            if (!read_double(f, &v)) return false;
            if (x < 20) pos[x] = float(v);
        }
        if (!read_flags(f, &r)) return false;
        const int idx = Find_Point_By_Member(member, pos, c->points.detail_id_base, nullptr);
        if (idx < 0) continue;
        r.slot[0] = idx;
        note_point(c, r);
        c->point_records[c->n_point_records++] = r;
    }
    return true;
}

const PointRecord* find_in(const PointRecord* list, int n, int index, const PointRecord* fallback)
{
    for (int k = 0; k < n; ++k)
        if (list[k].slot[0] == index) return &list[k];
    return fallback;
}

}  // namespace

int Read_Detail_Point_Block(FILE* file, const char* keyword, int n_positions, const int* point_defaults,
                            const char* alt_keyword, int n_extra_node_values, const int* node_defaults)
{
    const char* key = keyword ? keyword : "DETAILPOINTS";
    if (alt_keyword) {
        if (!begin(file, alt_keyword, point_defaults, node_defaults)) return 1;
        int zero;
        if (!read_int(file, &zero)) return 0;
        Skip_Line(file);
        if (!read_nodes(file, n_extra_node_values > 0 ? n_extra_node_values : 0)) return 0;
        if (!Seek_Keyword_Line(file, key, 1)) return 0;
        if (!read_int(file, &zero)) return 0;
        Skip_Line(file);
        return read_points(file, n_positions) ? 1 : 0;
    }
    if (!begin(file, key, point_defaults, node_defaults)) return 1;
    if (!read_nodes(file, 0)) return 0;
    return read_points(file, n_positions) ? 1 : 0;
}

int Read_Detail_Points(FILE* file, const char* keyword, const int* point_defaults,
                       const int* node_defaults)
{
    return Read_Detail_Point_Block(file, keyword, Extr_Run_Context()->point_position_dims,
                                   point_defaults, nullptr, 0, node_defaults);
}

int Read_Control_Points(FILE* file, const char* keyword, int point_kind, int, const int* point_defaults,
                        int node_kind, int, const int* node_defaults)
{
    if (!begin(file, keyword ? keyword : "CONTROLPOINTS", point_defaults, node_defaults)) return 1;
    ExtrRunContext* c = Extr_Run_Context();
    int version;
    if (!read_int(file, &version) || version > 1) return 0;
    for (;;) {
        int kind, count;
        if (!read_int(file, &kind)) return 0;
        if (kind <= 0) return 1;
        if (!read_int(file, &count)) return 0;
        if (count <= 0) continue;
        const bool points = kind == point_kind;
        const bool nodes = !points && kind == node_kind;
        if (points && !grow(&c->point_records, &c->point_record_capacity, c->n_point_records + count))
            return 0;
        if (nodes && !grow(&c->node_records, &c->node_record_capacity, c->n_node_records + count))
            return 0;
        for (int e = 0; e < count; ++e) {
            int v[4];
            double position;
            if (!read_int(file, &v[0]) || !read_int(file, &v[1]) || !read_int(file, &v[2]) ||
                !read_int(file, &v[3]) || !read_double(file, &position))
                return 0;
            char* comment = Read_Text_Block(file);
            PointRecord r = nodes ? g_node_default : g_point_default;
            r.comment = nullptr;
            if (!read_flags(file, &r)) {
                Free_Text(comment);
                return 0;
            }
            if (!points && !nodes) {
                Free_Text(comment);
                continue;
            }
            r.slot[20] = v[0];
            r.slot[21] = (v[1] != 0 ? 1 : 0) | (v[2] != 0 ? 2 : 0);
            r.slot[22] = v[3];
            const float pos = float(position);
            std::memcpy(&r.slot[23], &pos, sizeof pos);
            r.comment = comment;
            int idx;
            if (points) {
                float at[20] = {pos};
                idx = Find_Point_By_Member(v[0], at, c->points.detail_id_base, c->points.export_id_base);
            } else {
                idx = Find_Node_By_Number_Either(v[0], c->nodes.detail_id_base, c->nodes.export_id_base);
            }
            if (idx < 0) {
                Free_Text(r.comment);
                continue;
            }
            r.slot[0] = idx;
            r.slot[19] = kind;
            if (points) {
                note_point(c, r);
                c->point_records[c->n_point_records++] = r;
            } else {
                note_node(c, r);
                c->node_records[c->n_node_records++] = r;
            }
        }
    }
}

const PointRecord* Find_Point_Record(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return find_in(c->point_records, c->n_point_records, c->points.first + i, &g_point_default);
}

const PointRecord* Find_Node_Record(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return find_in(c->node_records, c->n_node_records, c->nodes.first + i, &g_node_default);
}

void Clear_Point_Records()
{
    ExtrRunContext* c = Extr_Run_Context();
    clear_list(c->point_records, &c->n_point_records);
    clear_list(c->node_records, &c->n_node_records);
}
