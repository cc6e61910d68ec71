// The result points and detail nodes of a check run: the reader of the
// binary result-point file, the filler from callbacks, and the accessors
// and finders through which pages, protocols and hooks address them.
#include "kalkextr/run/extrrun.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Reads one 32-bit integer in the machine's own byte order. *v is written only after a full read,
// so a short read leaves the caller's variable as it was.
bool read_i32(FILE* f, int* v)
{
    int32_t x;
    if (std::fread(&x, 4, 1, f) != 1) return false;
    *v = x;
    return true;
}

bool read_f32(FILE* f, float* v) { return std::fread(v, 4, 1, f) == 1; }

// The bytes between the read position and the end of the file; a count
// read from the file is checked against them before anything is sized from
// it.  -1 when the stream cannot tell (then only the ceiling below holds).
long long remaining_bytes(FILE* f)
{
    // The position is taken first and restored after the jump to the end, because the callers go
    // on reading from the same place.
    const long at = std::ftell(f);
    if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(f);
    if (std::fseek(f, at, SEEK_SET) != 0 || end < at) return -1;
    return static_cast<long long>(end - at);
}

// No result-point file of a check run holds more items than this.
constexpr int kMaxItems = 1 << 24;

// Whether `total` items of `floats` reals (and a block size each when
// with_data) can still follow in the file.
bool items_fit(FILE* f, int total, int floats, bool with_data)
{
    // The ceilings keep the product below in range: 2^24 items of at most 4 + 4 * 64 + 4 = 264
    // bytes come to about 4.4e9, more than an int holds.
    if (total < 0 || total > kMaxItems || floats < 0 || floats > 64) return false;
    const long long per_item = 4 + 4LL * floats + (with_data ? 4 : 0);
    const long long left = remaining_bytes(f);
    // 1000 items of 3 floats with data blocks need at least (4 + 12 + 4) * 1000 = 20000 bytes. The
    // contents of the blocks come on top and are checked one by one in read_items.
    return left < 0 || per_item * total <= left;
}

// Allocates the per-item arrays of a set: `n_int` integer arrays of `total`
// items (6 for points, 5 for nodes), the positions and the data-block table.
bool alloc_set(ResultPointSet* s, int total, int floats, bool with_raw)
{
    // Stored before the first allocation, so that free_set knows how many data-block entries to
    // walk when a later step fails.
    s->total = total;
    s->floats_per_item = floats;
    const int n_arr = with_raw ? 6 : 5;
    s->int_block = static_cast<int*>(std::calloc(size_t(n_arr) * total, sizeof(int)));
    if (!s->int_block) return false;
    int* p = s->int_block;
    s->id_index_base = p; p += total;
    // Nodes keep no signed number: raw_id_base stays null and the arrays behind it move up one
    // place in the block.
    s->raw_id_base = with_raw ? p : nullptr; if (with_raw) p += total;
    s->detail_id_base = p; p += total;
    s->detail_ordinal_base = p; p += total;
    s->export_id_base = p; p += total;
    s->export_ordinal_base = p;
    // The 4 extra bytes keep the size above zero when floats is 0; a null from a zero-size calloc
    // would look like a failed allocation below.
    s->position_base = static_cast<float*>(std::calloc(1, size_t(total) * floats * sizeof(float) + 4));
    s->client_data_base = static_cast<void**>(std::calloc(size_t(total), sizeof(void*)));
    if (!s->position_base || !s->client_data_base) return false;
    // -1 marks an item without a detail or export id. The zero from calloc cannot serve, since 0
    // passes the id >= 0 tests as a valid id.
    for (int i = 0; i < total; ++i) {
        s->detail_id_base[i] = s->detail_ordinal_base[i] = -1;
        s->export_id_base[i] = s->export_ordinal_base[i] = -1;
    }
    return true;
}

// Points the window arrays at item `first` of the base arrays. Nothing is clipped here, so callers
// pass a range inside 0 .. total; the base pointers stay unchanged for the next window.
void set_window(ResultPointSet* s, int first, int count)
{
    s->first = first;
    s->count = count;
    // A null base stays null: the nodes have no raw_id_base, and an empty set has no arrays at
    // all.
    auto at = [first](auto* base) { return base ? base + first : nullptr; };
    s->id_index = at(s->id_index_base);
    s->raw_id = at(s->raw_id_base);
    s->detail_id = at(s->detail_id_base);
    s->detail_ordinal = at(s->detail_ordinal_base);
    s->export_id = at(s->export_id_base);
    s->export_ordinal = at(s->export_ordinal_base);
    s->position = s->position_base ? s->position_base + size_t(first) * s->floats_per_item : nullptr;
    s->client_data = at(s->client_data_base);
}

// Narrows the set to the items first .. first + count - 1, clipped to the
// items the set holds.
void select_window(ResultPointSet* s, int first, int count)
{
    if (count < 0) count = 0;
    int start, n;
    // A window that begins before the set loses its front part: first = -2 and count = 5 on 10
    // items give start 0 and n = 3.
    if (first < 0) {
        start = 0;
        n = std::max(0, std::min(s->total, first + count));
    } else if (first < s->total) {
        start = first;
        // first = 8 and count = 5 on 10 items leave n = 2. The subtraction avoids the sum first +
        // count, which could overflow for a large count.
        n = std::min(count, s->total - first);
    } else {
        start = s->total;
        n = 0;
    }
    set_window(s, start, n);
}

// The collected (number, order) pairs sorted into the set's id table, and
// every item's number replaced by its index in that table.
bool build_id_table(ResultPointSet* s, std::vector<std::pair<int, int>>& collected)
{
    // Stable, so that equal numbers keep the order in which they were collected. Items 7, 7, 3, 7
    // are collected as (7,0), (3,1), (7,2) and give the ids 3, 7, 7 with the ordinals 1, 0, 2.
    std::stable_sort(collected.begin(), collected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const int n = int(collected.size());
    if (n > 0) {
        // ids and id_ordinals share one block, the ordinals in its second half, so free_set frees
        // only ids.
        s->ids = static_cast<int*>(std::malloc(size_t(2) * n * sizeof(int)));
        if (!s->ids) return false;
        s->id_ordinals = s->ids + n;
        for (int k = 0; k < n; ++k) {
            s->ids[k] = collected[k].first;
            s->id_ordinals[k] = collected[k].second;
        }
    }
    s->n_ids = n;
    for (int i = 0; i < s->total; ++i) {
        const int number = s->id_index_base[i];
        // lower_bound takes the first of equal numbers, so the items 7, 7, 3, 7 get the indices 1,
        // 1, 0, 1. A number that was not collected because the capacity was reached gives -1, and
        // set_member then reports no member.
        const int* hit = n > 0 ? std::lower_bound(s->ids, s->ids + n, number) : nullptr;
        s->id_index_base[i] = (hit && hit != s->ids + n && *hit == number) ? int(hit - s->ids) : -1;
    }
    return true;
}

// Bit 0x10000000 selects the export channel and is stripped: 0x10000005 becomes export id 5, a
// plain 5 detail id 5. k counts both kinds together. A pair outside the set is dropped. A second
// pair for an item replaces the first but still raises the counter, so n_detail and n_export are
// upper bounds for the items that carry an id.
void assign_pair(ResultPointSet* s, int k, int index, int id)
{
    if (index < 0 || index >= s->total) return;
    if (id & 0x10000000) {
        s->export_id_base[index] = id & ~0x10000000;
        s->export_ordinal_base[index] = k;
        ++s->n_export;
    } else {
        s->detail_id_base[index] = id;
        s->detail_ordinal_base[index] = k;
        ++s->n_detail;
    }
}

// Reads the items of one set (points when with_raw) with their data blocks
// and the pair list behind them.
bool read_items(FILE* f, ResultPointSet* s, int total, int floats, int capacity, int data_flag,
                bool with_raw)
{
    if (!items_fit(f, total, floats, data_flag > 0) || !alloc_set(s, total, floats, with_raw)) return false;
    std::vector<std::pair<int, int>> collected;
    int previous = 0;
    for (int i = 0; i < total; ++i) {
        int number;
        if (!read_i32(f, &number)) return false;
        if (number == INT32_MIN) return false;   // has no magnitude as a point number
        int key = number;
        // Points keep the signed number in raw_id_base while grouping and lookup use the
        // magnitude, so 12 and -12 fall under one number. Nodes are keyed by the number as read.
        if (with_raw) {
            s->raw_id_base[i] = number;
            key = number < 0 ? -number : number;
        }
        s->id_index_base[i] = key;
        // A run of items with the same number gives one entry. The test for i == 0 is needed
        // because previous starts at 0, and a first number 0 would pass for a repeat.
        if ((i == 0 || key != previous) && int(collected.size()) < capacity)
            collected.emplace_back(key, int(collected.size()));
        previous = key;
        for (int j = 0; j < floats; ++j)
            if (!read_f32(f, &s->position_base[size_t(i) * floats + j])) return false;
        if (data_flag > 0) {
            int size;
            if (!read_i32(f, &size)) return false;
            // A size of zero or less means no block; the table entry stays null.
            if (size > 0) {
                const long long left = remaining_bytes(f);
                if (left >= 0 && size > left) return false;
                void* block = std::malloc(size_t(size));
                if (!block) return false;
                // Entered in the table before it is filled, so that free_set releases it when the
                // read fails.
                s->client_data_base[i] = block;
                if (std::fread(block, 1, size_t(size), f) != size_t(size)) return false;
            }
        }
    }
    int n_pairs;
    if (!read_i32(f, &n_pairs)) return false;
    // A count larger than the list runs into a failed read at the end of the file, and the set is
    // rejected. A count of zero or less reads no pairs.
    for (int k = 0; k < n_pairs; ++k) {
        int index, id;
        if (!read_i32(f, &index) || !read_i32(f, &id)) return false;
        assign_pair(s, k, index, id);
    }
    return build_id_table(s, collected);
}

// Also takes a half-built set: free accepts null, and blocks not yet read are null in the table.
// floats_per_item survives the reset because it describes the layout and not the contents.
void free_set(ResultPointSet* s)
{
    if (s->client_data_base)
        for (int i = 0; i < s->total; ++i) std::free(s->client_data_base[i]);
    std::free(s->client_data_base);
    std::free(s->position_base);
    std::free(s->int_block);
    std::free(s->ids);
    const int floats = s->floats_per_item;
    *s = ResultPointSet{};
    s->floats_per_item = floats;
}

// i counts from the start of the window, not of the set.
bool in_window(const ResultPointSet& s, int i) { return i >= 0 && i < s.count; }

// Looks up the running number that belongs to an id; -1 when there is no id, no list, or no such
// id in the list.
int channel_number(const int* ids, const int* numbers, int n, int id)
{
    if (id < 0 || !ids) return -1;
    for (int k = 0; k < n; ++k)
        if (ids[k] == id) return numbers[k];
    return -1;
}

}  // namespace

// Pointers handed out earlier by the position, member and user-data accessors are invalid after
// this call, since they lead into the freed arrays.
void Free_Result_Point_Sets()
{
    ExtrRunContext* c = Extr_Run_Context();
    free_set(&c->points);
    free_set(&c->nodes);
}

// The file holds the head, the capacity if the head is flagged, the point count, the node capacity
// and the node count, then the points with their pair list and the nodes with theirs. A set of
// zero items has no pair list. The floats per item are not in the file: the context must hold the
// right values beforehand, or every later read is shifted. On a return of 0 both sets are empty.
int Read_Result_Point_File(FILE* file)
{
    ExtrRunContext* c = Extr_Run_Context();
    Free_Result_Point_Sets();
    c->points.floats_per_item = c->floats_per_point;
    c->nodes.floats_per_item = c->floats_per_node;
    if (!file) return 0;
    int head, capacity, data_flag = 0;
    if (!read_i32(file, &head)) return 0;
    // 0x10000001 gives data_flag 1, so a size and a block follow each item, and the capacity is
    // the next integer. Without the bit the head is itself the capacity and there are no blocks.
    if (head & 0x10000000) {
        data_flag = head & ~0x10000000;
        if (!read_i32(file, &capacity)) return 0;
    } else {
        capacity = head;
    }
    int n_points, node_capacity, n_nodes;
    if (!read_i32(file, &n_points) || !read_i32(file, &node_capacity) || !read_i32(file, &n_nodes))
        return 0;
    if (n_points < 0 || n_nodes < 0) return 0;
    if ((n_points > 0 &&
         !read_items(file, &c->points, n_points, c->floats_per_point, capacity, data_flag, true)) ||
        (n_nodes > 0 &&
         !read_items(file, &c->nodes, n_nodes, c->floats_per_node, node_capacity, data_flag, false))) {
        Free_Result_Point_Sets();   // what was read of a damaged file goes
        return 0;
    }
    set_window(&c->points, 0, c->points.total);
    set_window(&c->nodes, 0, c->nodes.total);
    return 1;
}

namespace {

bool fill_from(ResultPointSet* s, int total, int floats, int capacity, bool with_raw,
               int (*item)(int, int*, unsigned char*, double*, void*),
               int (*detail)(int, int*, int*, void*), int n_detail,
               int (*export_pair)(int, int*, int*, void*), int n_export, void* user)
{
    // No callback or no items makes an empty set, which is not a failure.
    if (!item || total <= 0) return true;
    if (!alloc_set(s, total, floats, with_raw)) return false;
    std::vector<std::pair<int, int>> collected;
    std::vector<double> values(size_t(floats > 0 ? floats : 1));
    int previous = 0;
    for (int i = 0; i < total; ++i) {
        int number = 0;
        unsigned char flag = 0;
        // Cleared for each item, so that a value the callback leaves unset is 0 and not that of
        // the item before.
        std::fill(values.begin(), values.end(), 0.0);
        item(i, &number, &flag, values.data(), user);
        const int key = number < 0 ? -number : number;
        s->id_index_base[i] = key;
        // The sign comes from bit 0 of flag and not from the number: 12 is stored as 12 with the
        // bit set and as -12 without it.
        if (with_raw) s->raw_id_base[i] = (flag & 1) ? key : -key;
        if ((i == 0 || key != previous) && int(collected.size()) < capacity)
            collected.emplace_back(key, int(collected.size()));
        previous = key;
        for (int j = 0; j < floats; ++j) s->position_base[size_t(i) * floats + j] = float(values[j]);
    }
    // A return of 0 ends the list. A pair outside the set is skipped but uses up its k, so the
    // ordinal remains the place in the source's list. Detail and export pairs are counted
    // separately here, unlike those of the file.
    for (int k = 0; detail && k < n_detail; ++k) {
        int id = -1, index = -1;
        if (!detail(k, &id, &index, user)) break;
        if (index < 0 || index >= total) continue;
        s->detail_id_base[index] = id;
        s->detail_ordinal_base[index] = k;
        ++s->n_detail;
    }
    for (int k = 0; export_pair && k < n_export; ++k) {
        int id = -1, index = -1;
        if (!export_pair(k, &id, &index, user)) break;
        if (index < 0 || index >= total) continue;
        s->export_id_base[index] = id;
        s->export_ordinal_base[index] = k;
        ++s->n_export;
    }
    return build_id_table(s, collected);
}

}  // namespace

// Replaces both sets and their layout; the floats per item stay in the context and hold for a
// later Read_Result_Point_File. The nodes are asked for only once the points are filled.
int Fill_Result_Points_From_Source(const ResultPointSource* src)
{
    if (!src) return 0;
    ExtrRunContext* c = Extr_Run_Context();
    Free_Result_Point_Sets();
    c->floats_per_point = src->floats_per_point;
    c->point_position_dims = src->point_position_dims;
    c->floats_per_node = src->floats_per_node;
    c->node_position_dims = src->node_position_dims;
    c->points.floats_per_item = c->floats_per_point;
    c->nodes.floats_per_item = c->floats_per_node;
    const bool ok =
        fill_from(&c->points, src->n_points, src->floats_per_point, src->member_capacity, true,
                  src->point_item, src->detail_point_pair, src->n_detail_points,
                  src->export_point_pair, src->n_export_points, src->user) &&
        fill_from(&c->nodes, src->n_nodes, src->floats_per_node, src->node_capacity, false,
                  src->node_item, src->detail_node_pair, src->n_detail_nodes, src->export_node_pair,
                  src->n_export_nodes, src->user);
    set_window(&c->points, 0, c->points.total);
    set_window(&c->nodes, 0, c->nodes.total);
    return ok ? 1 : 0;
}

void Select_Extr_Point_Window(int first, int count) { select_window(&Extr_Run_Context()->points, first, count); }

void Select_Extr_Node_Window(int first, int count) { select_window(&Extr_Run_Context()->nodes, first, count); }

// One-based number in the whole set: with a window that starts at item 10, i = 0 gives 11. The
// index is not checked against the window.
int Get_Point_Number(int i) { return Extr_Run_Context()->points.first + i + 1; }
int Get_Node_Number(int i) { return Extr_Run_Context()->nodes.first + i + 1; }

int Get_Point_Detail_Id(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->points;
    return in_window(s, i) ? s.detail_id[i] : -1;
}
int Get_Point_Export_Id(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->points;
    return in_window(s, i) ? s.export_id[i] : -1;
}
int Get_Node_Detail_Id(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->nodes;
    return in_window(s, i) ? s.detail_id[i] : -1;
}
int Get_Node_Export_Id(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->nodes;
    return in_window(s, i) ? s.export_id[i] : -1;
}

// Goes from the window index to the detail id, and from there to the running number in the list
// that Begin_Extr_Run builds; -1 when either is missing.
int Get_Point_Detail_Number(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return channel_number(c->detail.point_ids, c->detail.point_numbers, c->detail.n_point_ids,
                          Get_Point_Detail_Id(i));
}
int Get_Node_Detail_Number(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return channel_number(c->detail.node_ids, c->detail.node_numbers, c->detail.n_node_ids,
                          Get_Node_Detail_Id(i));
}
int Get_Point_Export_Number(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return channel_number(c->export_.point_ids, c->export_.point_numbers, c->export_.n_point_ids,
                          Get_Point_Export_Id(i));
}
int Get_Node_Export_Number(int i)
{
    const ExtrRunContext* c = Extr_Run_Context();
    return channel_number(c->export_.node_ids, c->export_.node_numbers, c->export_.n_node_ids,
                          Get_Node_Export_Id(i));
}

// On a return of 0 both outputs keep their values. *positions leads into the set's own array and
// holds until the set is freed.
static int set_member(const ResultPointSet& s, int i, int* number, const float** positions)
{
    if (!in_window(s, i)) return 0;
    const int idx = s.id_index[i];
    if (idx < 0 || idx >= s.n_ids) return 0;
    if (number) *number = s.ids[idx];
    if (positions) *positions = s.position + size_t(i) * s.floats_per_item;
    return 1;
}

int Get_Point_Member(int i, int* member, const float** positions)
{
    return set_member(Extr_Run_Context()->points, i, member, positions);
}
int Get_Node_Member(int i, int* number, const float** positions)
{
    return set_member(Extr_Run_Context()->nodes, i, number, positions);
}

const float* Get_Point_Position_Data(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->points;
    return in_window(s, i) ? s.position + size_t(i) * s.floats_per_item : nullptr;
}
// out takes n * per values. per must not exceed floats_per_item, because the copy simply runs on
// from the start of each item. Points outside the window give zeros.
void Get_Point_Positions(int n, int per, double* out)
{
    const ResultPointSet& s = Extr_Run_Context()->points;
    // With every point inside the window the test per point can go. For n = 5 and a window of 3
    // the loop further down runs instead and sets the last two values to 0.
    if (per == 1 && s.position && n <= s.count) {
        // The first float of every point, all of them in the window.
        const size_t step = size_t(s.floats_per_item);
        for (int i = 0; i < n; ++i) out[i] = s.position[size_t(i) * step];
        return;
    }
    for (int i = 0; i < n; ++i) {
        double* o = out + size_t(i) * size_t(per);
        if (in_window(s, i) && s.position) {
            const float* p = s.position + size_t(i) * s.floats_per_item;
            for (int k = 0; k < per; ++k) o[k] = p[k];
        } else {
            for (int k = 0; k < per; ++k) o[k] = 0.0;
        }
    }
}
const float* Get_Node_Position_Data(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->nodes;
    return in_window(s, i) ? s.position + size_t(i) * s.floats_per_item : nullptr;
}
void* Get_Point_User_Data(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->points;
    return in_window(s, i) ? s.client_data[i] : nullptr;
}
void* Get_Node_User_Data(int i)
{
    const ResultPointSet& s = Extr_Run_Context()->nodes;
    return in_window(s, i) ? s.client_data[i] : nullptr;
}

// Counted over the whole set, whatever window is selected.
int Get_Export_Point_Count() { return Extr_Run_Context()->points.n_export; }
int Get_Export_Node_Count() { return Extr_Run_Context()->nodes.n_export; }
int Get_Result_Point_Total() { return Extr_Run_Context()->points.total; }

// Searches the whole set for the member's item nearest to positions; the result counts from the
// start of the set, not of the window. The filters are indexed the same way, and an item passes
// when either holds a value >= 0. Without filters every item passes.
int Find_Point_By_Member(int member, const float* positions, const int* first_filter,
                         const int* second_filter)
{
    const ExtrRunContext* c = Extr_Run_Context();
    const ResultPointSet& s = c->points;
    const int dims = std::min(c->point_position_dims, s.floats_per_item);
    int best = -1;
    double best_d = 1e30;
    for (int i = 0; i < s.total; ++i) {
        const bool pass = (first_filter && first_filter[i] >= 0) ||
                          (second_filter && second_filter[i] >= 0);
        if ((first_filter || second_filter) && !pass) continue;
        const int idx = s.id_index_base[i];
        if (idx < 0 || idx >= s.n_ids || s.ids[idx] != member) continue;
        double d = 0;
        for (int j = 0; j < dims; ++j) {
            // Squared distances suffice for the comparison: items at 1.0 and 2.5 against a wanted
            // 2.0 give 1.0 and 0.25, so the second wins. Null positions measure from the origin.
            const double diff = double(s.position_base[size_t(i) * s.floats_per_item + j]) -
                                (positions ? positions[j] : 0.0);
            d += diff * diff;
        }
        // The strict comparison keeps the first of equally near items.
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// Gives the first passing node with the number, as an index into the whole set. Without any filter
// the result is -1, whereas Find_Point_By_Member then searches everything.
int Find_Node_By_Number_Either(int number, const int* first_filter, const int* second_filter)
{
    if (!first_filter && !second_filter) return -1;
    const ResultPointSet& s = Extr_Run_Context()->nodes;
    for (int i = 0; i < s.total; ++i) {
        const bool pass = (first_filter && first_filter[i] >= 0) ||
                          (second_filter && second_filter[i] >= 0);
        if (!pass) continue;
        const int idx = s.id_index_base[i];
        if (idx >= 0 && idx < s.n_ids && s.ids[idx] == number) return i;
    }
    return -1;
}

int Find_Node_By_Number(int number, const int* filter)
{
    return Find_Node_By_Number_Either(number, filter, nullptr);
}
