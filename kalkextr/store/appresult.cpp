// Result store: the global doubly linked list of result blocks, block
// creation with its one allocation, the views onto the value planes and the
// detached block lists.  The list and the id counter are this module's state.
#include "kalkextr/store/appresult.h"

#include "kalkextr/kxalloc.h"
#include "kalkextr/store/blockspill.h"

#include <cstdint>
#include <cstring>

namespace {

ResultBlockList g_blocks = {nullptr, nullptr};
int g_block_counter = 0;  // advanced for every block header, never reset

// The buffer of a block with its values left unset that was spilled or
// deleted, kept for the next such block.
struct SpareBuffer {
    void* data;
    size_t size;
};
SpareBuffer g_spare = {nullptr, 0};

void drop_spare()
{
    if (g_spare.data) KX_FREE("ResultBlock", g_spare.data);
    g_spare = {nullptr, 0};
}

size_t align8(size_t n) { return (n + 7u) & ~size_t(7u); }

size_t buffer_size(const ResultBlock* b);

// The ordinary memory of a block let go: a buffer of a block with its
// values left unset becomes the spare one (the larger one is kept).
void release_buffer(ResultBlock* b)
{
    if (!b->unset_values) {
        KX_FREE("ResultBlock", b->buffer);
    } else {
        const size_t size = buffer_size(b);
        if (size >= g_spare.size) {
            drop_spare();
            g_spare = {b->buffer, size};
        } else {
            KX_FREE("ResultBlock", b->buffer);
        }
    }
    b->buffer = nullptr;
    b->unset_values = 0;
}

void free_block(ResultBlock* b)
{
    if (!b) return;
    if (!Spill_Unmap(b->buffer) && b->buffer) release_buffer(b);
    KX_FREE("ResultBlock", b);
}

void unlink_block(ResultBlockList* list, ResultBlock* b)
{
    if (b->prev) b->prev->next = b->next; else list->first = b->next;
    if (b->next) b->next->prev = b->prev; else list->last = b->prev;
    b->prev = b->next = nullptr;
}

void append_block(ResultBlockList* list, ResultBlock* b)
{
    b->next = nullptr;
    b->prev = list->last;
    if (list->last) list->last->next = b; else list->first = b;
    list->last = b;
}

bool on_list(const ResultBlockList* list, const ResultBlock* b)
{
    for (const ResultBlock* p = list->first; p; p = p->next)
        if (p == b) return true;
    return false;
}

int iterate(ResultBlockList* list, ResultBlockCallback cb, void* user)
{
    int result = 1;
    bool ran = false;
    ResultBlock* b = list->first;
    while (b) {
        ResultBlock* next = b->next;
        result = cb(b, user);
        ran = true;
        if (result == 0) return 0;
        if (result < 0) {
            unlink_block(list, b);
            free_block(b);
        }
        b = next;
    }
    if (!ran) return 1;
    return result < 0 ? -result : result;
}

void zero_matrix(ResultMatrix* out)
{
    if (out) *out = ResultMatrix{nullptr, 0, 0, 0};
}

void zero_pair(ResultMatrixPair* out)
{
    if (out) *out = ResultMatrixPair{nullptr, 0, 0, 0, 0, 0};
}

}  // namespace

namespace {

// Where the areas of a block lie in its one allocation: point values and
// value planes (doubles), then the point flags, case flags, case numbers,
// case owners (ints), then the case objects (pointers, aligned).
struct Block_Layout {
    size_t n_pv, n_val, n_pf, n_cf;
    size_t off_pv, off_val, off_pf, off_cf, off_cn, off_co, off_obj;
    size_t total;  // 0: the block has no buffer
};

Block_Layout layout_of(const ResultBlock* b)
{
    Block_Layout l{};
    l.n_pv = size_t(b->n_point) * size_t(b->n_pdbl);
    l.n_val = size_t(b->n_case) * size_t(b->n_point) * size_t(b->n_comp);
    l.n_pf = size_t(b->n_case) * size_t(b->n_point) * size_t(b->n_int);
    l.n_cf = size_t(b->n_case) * size_t(b->n_int);
    l.off_pv = 0;
    l.off_val = l.off_pv + l.n_pv * sizeof(double);
    l.off_pf = l.off_val + l.n_val * sizeof(double);
    l.off_cf = l.off_pf + l.n_pf * sizeof(int);
    l.off_cn = l.off_cf + l.n_cf * sizeof(int);
    l.off_co = l.off_cn + size_t(b->n_case) * sizeof(int);
    l.off_obj = align8(l.off_co + size_t(b->n_case) * sizeof(int));
    // A block without points or without cases has no buffer at all.
    l.total = (b->n_point > 0 && b->n_case > 0) ? l.off_obj + size_t(b->n_case) * sizeof(void*) : 0;
    return l;
}

size_t buffer_size(const ResultBlock* b) { return layout_of(b).total; }

void point_areas(ResultBlock* b, const Block_Layout& l, unsigned char* buf)
{
    b->buffer = buf;
    b->point_values = l.n_pv ? reinterpret_cast<double*>(buf + l.off_pv) : nullptr;
    b->values = l.n_val ? reinterpret_cast<double*>(buf + l.off_val) : nullptr;
    b->point_flags = l.n_pf ? reinterpret_cast<int*>(buf + l.off_pf) : nullptr;
    b->case_flags = l.n_cf ? reinterpret_cast<int*>(buf + l.off_cf) : nullptr;
    b->case_number = b->n_case ? reinterpret_cast<int*>(buf + l.off_cn) : nullptr;
    b->case_owner = b->n_case ? reinterpret_cast<int*>(buf + l.off_co) : nullptr;
    b->case_object = b->n_case ? reinterpret_cast<void**>(buf + l.off_obj) : nullptr;
}

enum class BlockMemory { Zeroed, Spilled, ValuesUnset };

// A buffer of `total` bytes with everything but the value planes zeroed.
unsigned char* values_unset_buffer(const Block_Layout& l)
{
    unsigned char* buf = nullptr;
    if (g_spare.data && g_spare.size >= l.total) {
        buf = static_cast<unsigned char*>(g_spare.data);
        g_spare = {nullptr, 0};
    } else {
        buf = static_cast<unsigned char*>(KX_MALLOC("ResultBlock", l.total));
        if (!buf) return nullptr;
    }
    std::memset(buf + l.off_pv, 0, l.off_val - l.off_pv);
    std::memset(buf + l.off_pf, 0, l.total - l.off_pf);
    return buf;
}

ResultBlock* make_block(int object_kind, int result_kind, int n_point, int n_int, int n_pdbl, int n_comp,
                        int n_case, BlockMemory memory)
{
    if (n_point < 0) n_point = 0;
    if (n_int < 0) n_int = 0;
    if (n_pdbl < 0) n_pdbl = 0;
    if (n_comp < 0) n_comp = 0;
    if (n_case < 0) n_case = 0;

    auto* b = static_cast<ResultBlock*>(KX_MALLOC("ResultBlock", sizeof(ResultBlock)));
    if (!b) return nullptr;
    std::memset(b, 0, sizeof *b);
    b->id = ++g_block_counter;
    b->object_kind = object_kind;
    b->result_kind = result_kind;
    b->n_int = n_int;
    b->n_pdbl = n_pdbl;
    b->n_comp = n_comp;
    b->n_case = n_case;
    b->n_point = n_point;
    b->row_stride = n_comp;
    b->case_stride = n_comp * n_point;

    const Block_Layout l = layout_of(b);
    if (l.total > 0) {
        // A spilled region is zero from its file; without one the block
        // takes ordinary memory.
        void* region = memory == BlockMemory::Spilled ? Spill_Map_Zeroed(l.total) : nullptr;
        unsigned char* buf = nullptr;
        if (region) {
            buf = static_cast<unsigned char*>(region);
        } else if (memory == BlockMemory::ValuesUnset) {
            b->unset_values = 1;
            buf = values_unset_buffer(l);
        } else {
            buf = static_cast<unsigned char*>(KX_CALLOC("ResultBlock", 1, l.total));
        }
        if (!buf) {
            KX_FREE("ResultBlock", b);
            return nullptr;
        }
        point_areas(b, l, buf);
        for (int i = 0; i < n_case; ++i) b->case_number[i] = i + 1;
    }
    append_block(&g_blocks, b);
    return b;
}

}  // namespace

ResultBlock* Create_Result_Block(int object_kind, int result_kind, int n_point, int n_int,
                                 int n_pdbl, int n_comp, int n_case)
{
    return make_block(object_kind, result_kind, n_point, n_int, n_pdbl, n_comp, n_case, BlockMemory::Zeroed);
}

ResultBlock* Create_Spilled_Result_Block(int object_kind, int result_kind, int n_point, int n_int, int n_pdbl,
                                         int n_comp, int n_case)
{
    return make_block(object_kind, result_kind, n_point, n_int, n_pdbl, n_comp, n_case, BlockMemory::Spilled);
}

ResultBlock* Create_Result_Block_Values_Unset(int object_kind, int result_kind, int n_point, int n_int,
                                              int n_pdbl, int n_comp, int n_case)
{
    return make_block(object_kind, result_kind, n_point, n_int, n_pdbl, n_comp, n_case, BlockMemory::ValuesUnset);
}

int Spill_Result_Block(ResultBlock* block)
{
    if (!block || !block->buffer) return 0;
    if (Is_Spill_Region(block->buffer)) return 1;
    const Block_Layout l = layout_of(block);
    // Written into the file, not copied through the mapping: the copy then
    // costs no page faults and leaves no page resident.
    void* region = l.total > 0 ? Spill_Map_Copy(block->buffer, l.total) : nullptr;
    if (!region) return 0;
    release_buffer(block);
    point_areas(block, l, static_cast<unsigned char*>(region));
    return 1;
}

void Release_Result_Block_Pages(const ResultBlock* block)
{
    if (block && block->buffer) Spill_Release_Pages(block->buffer);
}

ResultBlock* Find_Result_Block(int object_kind, int result_kind)
{
    for (ResultBlock* b = g_blocks.first; b; b = b->next)
        if (b->object_kind == object_kind && b->result_kind == result_kind) return b;
    return nullptr;
}

ResultBlock* First_Result_Block() { return g_blocks.first; }

int Delete_Result_Block(ResultBlock* block)
{
    if (!block) return 0;
    if (on_list(&g_blocks, block)) unlink_block(&g_blocks, block);
    free_block(block);
    return 1;
}

void Clear_Result_Blocks()
{
    drop_spare();
    ResultBlock* b = g_blocks.first;
    while (b) {
        ResultBlock* next = b->next;
        free_block(b);
        b = next;
    }
    g_blocks = {nullptr, nullptr};
}

int Get_Result_Block_Count()
{
    int n = 0;
    for (ResultBlock* b = g_blocks.first; b; b = b->next) ++n;
    return n;
}

int Get_Result_Block_Case_Total()
{
    int n = 0;
    for (ResultBlock* b = g_blocks.first; b; b = b->next) n += b->n_case;
    return n;
}

int Iterate_Result_Blocks(ResultBlockCallback callback, void* user)
{
    if (!callback || !g_blocks.first) return 1;
    return iterate(&g_blocks, callback, user);
}

int Merge_Result_Block_Flags(ResultBlock* block)
{
    if (!block) return 0;
    const int ni = block->n_int;
    if (!block->case_flags || !block->point_flags) return 1;
    std::memset(block->case_flags, 0, sizeof(int) * size_t(block->n_case) * size_t(ni));
    for (int c = 0; c < block->n_case; ++c) {
        int* sum = block->case_flags + size_t(c) * ni;
        const int* pf = block->point_flags + size_t(c) * block->n_point * ni;
        for (int p = 0; p < block->n_point; ++p)
            for (int w = 0; w < ni; ++w) sum[w] |= pf[size_t(p) * ni + w];
    }
    return 1;
}

int Result_Block_Case_Matrix(const ResultBlock* block, int icase, ResultMatrix* out)
{
    if (!out) return 0;
    if (!block || icase < 0 || icase >= block->n_case || !block->values) {
        zero_matrix(out);
        return 0;
    }
    *out = ResultMatrix{block->values + size_t(icase) * block->case_stride, block->n_point,
                        block->n_comp, block->row_stride};
    return 1;
}

int Result_Block_Case_Pair(const ResultBlock* block, int icase, ResultMatrixPair* out)
{
    if (!out) return 0;
    if (!block || icase < 0 || icase >= block->n_case || !block->values) {
        zero_pair(out);
        return 0;
    }
    const int half = block->n_comp / 2;
    *out = ResultMatrixPair{block->values + size_t(icase) * block->case_stride, block->n_point,
                            half, block->row_stride, 0, half};
    return 1;
}

int Result_Block_Point_Matrix(const ResultBlock* block, int icase, int point, ResultMatrix* out)
{
    if (!out) return 0;
    if (!block || icase < 0 || icase >= block->n_case || point < 0 || point >= block->n_point ||
        !block->values) {
        zero_matrix(out);
        return 0;
    }
    *out = ResultMatrix{block->values + size_t(icase) * block->case_stride +
                            size_t(point) * block->row_stride,
                        1, block->n_comp, block->row_stride};
    return 1;
}

int Result_Block_Point_Pair(const ResultBlock* block, int icase, int point, ResultMatrixPair* out)
{
    if (!out) return 0;
    if (!block || icase < 0 || icase >= block->n_case || point < 0 || point >= block->n_point ||
        !block->values) {
        zero_pair(out);
        return 0;
    }
    const int half = block->n_comp / 2;
    *out = ResultMatrixPair{block->values + size_t(icase) * block->case_stride +
                                size_t(point) * block->row_stride,
                            1, half, block->row_stride, 0, half};
    return 1;
}

double* Matrix_Row(const ResultMatrix* m, int row)
{
    if (!m || !m->data || row < 0 || row >= m->rows) return nullptr;
    return m->data + size_t(row) * m->stride;
}

double* MinMax_Min_Row(const ResultMatrixPair* p, int row)
{
    if (!p || !p->data || row < 0 || row >= p->rows) return nullptr;
    return p->data + size_t(row) * p->stride + p->min_offset;
}

double* MinMax_Max_Row(const ResultMatrixPair* p, int row)
{
    if (!p || !p->data || row < 0 || row >= p->rows) return nullptr;
    return p->data + size_t(row) * p->stride + p->max_offset;
}

// ---- detached lists -------------------------------------------------------

int Save_Result_Block_List(ResultBlockList* list)
{
    if (!list) return 0;
    *list = g_blocks;
    return 1;
}

int Restore_Result_Block_List(ResultBlockList* list)
{
    // A saved record may share blocks with the global list: only the global
    // blocks the record does not hold are freed.
    ResultBlockList keep = list ? *list : ResultBlockList{nullptr, nullptr};
    ResultBlock* b = g_blocks.first;
    while (b) {
        ResultBlock* next = b->next;
        bool kept = false;
        for (ResultBlock* k = keep.first; k; k = k == keep.last ? nullptr : k->next)
            if (k == b) {
                kept = true;
                break;
            }
        if (!kept) free_block(b);
        b = next;
    }
    g_blocks = keep;
    if (g_blocks.first) g_blocks.first->prev = nullptr;
    if (g_blocks.last) g_blocks.last->next = nullptr;
    return 1;
}

int Remove_Block_From_List(ResultBlockList* list, ResultBlock* block)
{
    if (!list || !block || !on_list(list, block)) return 0;
    unlink_block(list, block);
    free_block(block);
    return 1;
}

int Free_Block_List(ResultBlockList* list)
{
    if (!list) return 0;
    ResultBlock* b = list->first;
    while (b) {
        ResultBlock* next = b->next;
        free_block(b);
        b = next;
    }
    *list = {nullptr, nullptr};
    return 1;
}

int Splice_Block_List_After(ResultBlockList* list, ResultBlockList* other, ResultBlock* block)
{
    if (!list || !other) return 0;
    if (block && !on_list(list, block)) return 0;
    if (!other->first) return 1;
    if (!list->first) {
        *list = *other;
    } else {
        ResultBlock* after = block ? block : list->last;
        ResultBlock* next = after->next;
        after->next = other->first;
        other->first->prev = after;
        other->last->next = next;
        if (next) next->prev = other->last; else list->last = other->last;
    }
    *other = {nullptr, nullptr};
    return 1;
}

int Splice_Block_List_Before(ResultBlockList* list, ResultBlockList* other, ResultBlock* block)
{
    if (!list || !other) return 0;
    if (block && !on_list(list, block)) return 0;
    if (!other->first) return 1;
    if (!list->first) {
        *list = *other;
    } else {
        ResultBlock* before = block ? block : list->first;
        ResultBlock* prev = before->prev;
        before->prev = other->last;
        other->last->next = before;
        other->first->prev = prev;
        if (prev) prev->next = other->first; else list->first = other->first;
    }
    *other = {nullptr, nullptr};
    return 1;
}

int Iterate_Block_List(ResultBlockList* list, ResultBlockCallback callback, void* user)
{
    if (!list) return 0;
    if (!callback || !list->first) return 1;
    return iterate(list, callback, user);
}

ResultBlockList Extract_Block_List(ResultBlockList* list, ResultBlockCallback callback, void* user)
{
    ResultBlockList out = {nullptr, nullptr};
    ResultBlockList* src = list ? list : &g_blocks;
    if (!callback) return out;
    ResultBlock* b = src->first;
    while (b) {
        ResultBlock* next = b->next;
        const int r = callback(b, user);
        if (r > 0) {
            auto* h = static_cast<ResultBlock*>(KX_MALLOC("ResultBlock", sizeof(ResultBlock)));
            if (h) {
                *h = *b;
                h->prev = h->next = nullptr;
                unlink_block(src, b);
                KX_FREE("ResultBlock", b);
                append_block(&out, h);
            }
        } else if (r < 0) {
            unlink_block(src, b);
            free_block(b);
        }
        b = next;
    }
    return out;
}
