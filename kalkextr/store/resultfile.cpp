// Binary result-point files of the check runs, result blocks built from
// point and case sources, and the load-collective counts and walk of a
// check group.
#include "kalkextr/store/resultfile.h"

#include "kalkextr/model/lkgruppe.h"
#include "kwxlib/workfile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLayoutMark = 0x10000000;

bool put_i32(FILE* f, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return std::fwrite(b, 1, 4, f) == 4;
}

bool put_f32(FILE* f, double v)
{
    const float x = static_cast<float>(v);
    uint32_t u;
    std::memcpy(&u, &x, 4);
    return put_i32(f, static_cast<int32_t>(u));
}

bool write_body(FILE* f, const Result_File_Desc* d)
{
    if (!put_i32(f, d->data_blocks | kLayoutMark) || !put_i32(f, d->id_count) || !put_i32(f, d->point_count) ||
        !put_i32(f, 0) || !put_i32(f, 0))
        return false;
    const int nv = d->values_per_point > 0 ? d->values_per_point : 0;
    std::vector<double> values(static_cast<size_t>(nv));
    for (int p = 0; p < d->point_count; ++p) {
        int id = 0;
        std::fill(values.begin(), values.end(), 0.0);
        if (!d->point || !d->point(p, &id, values.data(), d->user)) return false;
        if (!put_i32(f, id)) return false;
        for (double v : values)
            if (!put_f32(f, v)) return false;
        if (d->data_blocks > 0) {
            int length = 0;
            const void* bytes = nullptr;
            if (!d->data_block || !d->data_block(p, &length, &bytes, d->user)) return false;
            if (length < 0 || (length > 0 && !bytes)) return false;
            if (!put_i32(f, length)) return false;
            if (length > 0 && std::fwrite(bytes, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length))
                return false;
        }
    }
    const int n1 = d->first_count > 0 ? d->first_count : 0;
    const int n2 = d->second_count > 0 ? d->second_count : 0;
    if (!put_i32(f, n1 + n2)) return false;
    for (int i = 0; i < n1; ++i) {
        int pair[2] = {0, 0};
        if (!d->first_pair || !d->first_pair(i, pair, d->user) || !put_i32(f, pair[0]) || !put_i32(f, pair[1]))
            return false;
    }
    for (int i = 0; i < n2; ++i) {
        int pair[2] = {0, 0};
        if (!d->second_pair || !d->second_pair(i, pair, d->user) || !put_i32(f, pair[0]) || !put_i32(f, pair[1]))
            return false;
    }
    return std::ferror(f) == 0;
}

// Visits the counted load collectives of a group in counting order; the
// visitor answers false to stop.  False when the walk stopped or met a
// missing object.
template <class Visit>
bool for_each_collective(const Nachweisgruppe* group, Nachweis_Typ_Filter filter, Visit&& visit)
{
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        Nachweis* n = Get_Nachweis(group, i);
        if (!n) return false;
        if (!Is_Nachweis_Active(n) || (filter && !filter(n->typ))) continue;
        for (int k = 0; k < Count_Lastkollektive(n); ++k) {
            Lastkollektiv* lk = Get_Lastkollektiv(n, k);
            if (!lk || !visit(lk)) return false;
        }
        for (int k = 0; k < Count_Lastkollektivgruppen(n); ++k) {
            Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, k);
            if (!g) return false;
            const int m = Count_Lastkollektivgruppe_Lastkollektive(g);
            for (int j = 0; j < m; ++j) {
                Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(g, j);
                if (!lk || !visit(lk)) return false;
            }
        }
    }
    return true;
}

}  // namespace

int Write_Result_File(const char* name, const Result_File_Desc* desc)
{
    if (!name || !*name || !desc || desc->point_count < 0) return 0;
    // Written beside the old file and renamed over it once complete.
    const std::string temp = std::string(name) + ".~tmp";
    FILE* f = Open_Workfile_Temporary(temp.c_str(), "wb");
    if (!f) return 0;
    const bool ok = write_body(f, desc);
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        Remove_Workfile(temp.c_str());
        return 0;
    }
    if (!Rename_Workfile(temp.c_str(), name)) {
        Remove_Workfile(temp.c_str());
        return 0;
    }
    return 1;
}

ResultBlock* Create_Result_Block_Points(int object_kind, int result_kind, const Result_Point_Source* points,
                                        const Result_Case_Source* cases)
{
    if (!points || !cases || cases->point_count < 0 || cases->case_count < 0) return nullptr;
    const int nv = points->values_per_point > 0 ? points->values_per_point : 0;
    ResultBlock* b = Create_Result_Block(object_kind, result_kind, cases->point_count, 0, nv,
                                         cases->component_count, cases->case_count);
    if (!b) return nullptr;
    std::vector<double> scratch(static_cast<size_t>(nv));
    for (int p = 0; p < b->n_point; ++p) {
        int id = 0;
        std::fill(scratch.begin(), scratch.end(), 0.0);
        if (points->point && points->point(p, &id, scratch.data(), points->user) && nv > 0 && b->point_values)
            std::memcpy(b->point_values + static_cast<size_t>(p) * nv, scratch.data(), sizeof(double) * nv);
    }
    for (int c = 0; c < b->n_case; ++c) {
        if (cases->case_id) b->case_number[c] = cases->case_id(c, cases->user);
        // The block's one integer per case beside its id carries the case flag.
        if (cases->case_flag) b->case_owner[c] = cases->case_flag(c, cases->user);
    }
    return b;
}

ResultBlock* Create_Result_Block_from_Source(int object_kind, int result_kind, const Result_Point_Source* points,
                                             const Result_Case_Source* cases)
{
    ResultBlock* b = Create_Result_Block_Points(object_kind, result_kind, points, cases);
    if (!b) return nullptr;
    for (int c = 0; c < b->n_case; ++c) {
        for (int p = 0; p < b->n_point; ++p) {
            const double* v = cases->values ? cases->values(c, p, cases->user) : nullptr;
            if (!v) {
                Delete_Result_Block(b);
                return nullptr;
            }
            std::memcpy(b->values + static_cast<size_t>(c) * b->case_stride + static_cast<size_t>(p) * b->row_stride,
                        v, sizeof(double) * b->n_comp);
        }
    }
    return b;
}

int Fill_Result_Block_Case(ResultBlock* block, int slot, int case_id, int case_flag, const Result_Case_Feed* feed,
                           int source_case)
{
    if (!block || !feed || !feed->values) return 0;
    if (slot < 0 || slot >= block->n_case || source_case < 0 || source_case >= feed->case_count) return 0;
    // Every point is fetched before anything is stored, so a failing feed leaves the slot as it was.
    std::vector<const double*> rows(static_cast<size_t>(block->n_point));
    for (int p = 0; p < block->n_point; ++p) {
        rows[static_cast<size_t>(p)] = feed->values(source_case, p, feed->user);
        if (!rows[static_cast<size_t>(p)]) return 0;
    }
    for (int p = 0; p < block->n_point; ++p)
        std::memcpy(block->values + static_cast<size_t>(slot) * block->case_stride +
                        static_cast<size_t>(p) * block->row_stride,
                    rows[static_cast<size_t>(p)], sizeof(double) * block->n_comp);
    // A block without points has no case slots to keep the id in.
    if (block->case_number) block->case_number[slot] = case_id;
    if (block->case_owner) block->case_owner[slot] = case_flag;
    return 1;
}

int Count_Nachweisgruppe_Lastkollektive(const Nachweisgruppe* group, Nachweis_Typ_Filter filter)
{
    if (!group) return 0;
    int n = 0;
    for_each_collective(group, filter, [&](Lastkollektiv*) {
        ++n;
        return true;
    });
    return n;
}

int Index_of_Nachweisgruppe_Lastkollektiv(const Nachweisgruppe* group, Nachweis_Typ_Filter filter,
                                          const Lastkollektiv* lk)
{
    if (!group || !lk) return -1;
    int at = 0, found = -1;
    for_each_collective(group, filter, [&](Lastkollektiv* item) {
        if (item->header.id == lk->header.id) {
            found = at;
            return false;
        }
        ++at;
        return true;
    });
    return found;
}

int Walk_Nachweisgruppe_Lastkollektive(const char* const*, const Lkom_Walk* walk, const Nachweisgruppe* group,
                                       Nachweis_Typ_Filter filter)
{
    if (!group) return 1;
    const Lkom_Walk_Family* family = walk && walk->family_count > 0 ? walk->families : nullptr;
    bool ok = true;
    const bool complete = for_each_collective(group, filter, [&](Lastkollektiv* lk) {
        if (!family || !family->callback || !family->callback(lk, family->user)) {
            ok = false;
            return false;
        }
        return true;
    });
    return complete && ok ? 1 : 0;
}
