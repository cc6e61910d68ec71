// Extremisation information in files: the binary and the hex text form of a
// record, with every reference stored as the index of its object in a
// reference table built from the run's model, and the reader's checks of
// every count, index and chain before anything is taken over.
#include "kalkextr/combine/extrinfo.h"

#include "kalkextr/combine/extrinfo_internal.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadnchw.h"

#include "kwxlib/kwxtext.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

// Categories of referenced objects; a stored index must name an object of the
// category its term kind expects.
enum RefCategory : int { CAT_NONE, CAT_LASTFALL, CAT_EINWIRKUNG, CAT_LASTKOLLEKTIV, CAT_NACHWEIS,
                         CAT_EXTREMIERUNG, CAT_GRUPPE };

struct ExtrInfoRefTable {
    std::vector<std::pair<int, const void*>> objects;
    std::unordered_map<const void*, int> index;
};

namespace {

int category_of(int kind)
{
    switch (ExtrInfo_Term_Base_Kind(kind)) {
    case EXTRINFO_LASTFALL: return CAT_LASTFALL;
    case EXTRINFO_EINWIRKUNG: return CAT_EINWIRKUNG;
    case EXTRINFO_LASTKOLLEKTIV:
    case EXTRINFO_LASTKOLLEKTIV_REF: return CAT_LASTKOLLEKTIV;
    case EXTRINFO_NACHWEIS_REF: return CAT_NACHWEIS;
    case EXTRINFO_EXTREMIERUNG_REF: return CAT_EXTREMIERUNG;
    case EXTRINFO_GRUPPE_REF: return CAT_GRUPPE;
    default: return CAT_NONE;
    }
}

void add(ExtrInfoRefTable* t, int cat, const void* obj)
{
    if (!obj || t->index.count(obj)) return;
    t->index.emplace(obj, int(t->objects.size()));
    t->objects.emplace_back(cat, obj);
}

void add_action(ExtrInfoRefTable* t, const Einwirkung* e, int depth)
{
    if (!e || depth > 8) return;
    add(t, CAT_EINWIRKUNG, e);
    for (int j = 0; j < Count_Einwirkung_Lastfaelle(e); ++j) {
        const Lastfall* lf = Get_Einwirkung_Lastfall(e, j);
        if (!lf) continue;
        add(t, CAT_LASTFALL, lf);
        add_action(t, lf->expanded, depth + 1);
    }
}

void add_extremierung(ExtrInfoRefTable* t, const Extremierung* ex, int depth)
{
    if (!ex || depth > 1000) return;
    add(t, CAT_EXTREMIERUNG, ex);
    for (int i = 0; i < Count_Unterextremierungen(ex); ++i)
        add_extremierung(t, Get_Unterextremierung(ex, i), depth + 1);
}

void add_list(ExtrInfoRefTable* t, const Lastkollektivliste* l)
{
    for (int i = 0; i < Count_Lastkollektivliste(l); ++i)
        add(t, CAT_LASTKOLLEKTIV, Get_Lastkollektivliste_Item(l, i));
}

// ---- byte streams ---------------------------------------------------------------

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t(v >> (8 * k)));
}

uint32_t float_bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

float bits_float(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// The record as bytes; false when a reference cannot be named.
bool encode(const ExtrInfo* info, const ExtrInfoRefTable* refs, std::vector<uint8_t>& out)
{
    const int ncells = info->n_pnt * info->cells_per_point + 1;
    std::vector<char> used(size_t(info->capacity), 0);
    for (int c = 0; c < ncells - 1; ++c) {
        const ExtrInfoCell& cell = info->cells[c];
        int idx = cell.first;
        for (int k = 0; k < cell.count && idx >= 0 && idx < info->capacity; ++k) {
            used[size_t(idx)] = 1;
            idx = info->terms[idx].next;
        }
    }
    put32(out, uint32_t(ncells));
    for (int c = 0; c < ncells; ++c) {
        const ExtrInfoCell& cell = info->cells[c];
        put32(out, uint32_t(cell.count));
        put32(out, uint32_t(cell.first));
        put32(out, uint32_t(cell.last));
        put32(out, 0);  // no address in a file
    }
    put32(out, uint32_t(info->capacity));
    for (int i = 0; i < info->capacity; ++i) {
        const ExtrInfoTerm& t = info->terms[i];
        int code = -1;
        if (used[size_t(i)] && t.ref) {
            if (!refs) return false;
            auto it = refs->index.find(t.ref);
            if (it == refs->index.end() || refs->objects[size_t(it->second)].first != category_of(t.kind))
                return false;
            code = it->second;
        }
        put32(out, uint32_t(used[size_t(i)] ? t.kind : 0));
        put32(out, used[size_t(i)] ? float_bits(t.f1) : 0);
        put32(out, used[size_t(i)] ? float_bits(t.f2) : 0);
        put32(out, uint32_t(code));
        put32(out, uint32_t(t.next));
    }
    return true;
}

// Source of bytes for the reader.
struct ByteSource {
    FILE* f;
    bool hex;
    bool get(uint8_t* out, int n)
    {
        if (!hex) return std::fread(out, 1, size_t(n), f) == size_t(n);
        for (int k = 0; k < n; ++k) {
            unsigned v;
            if (std::fscanf(f, " %x", &v) != 1 || v > 0xFF) return false;
            out[k] = uint8_t(v);
        }
        return true;
    }
    bool get32(int32_t& v)
    {
        uint8_t b[4];
        if (!get(b, 4)) return false;
        v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
        return true;
    }
    void end_line()
    {
        if (hex) Skip_Line(f);
    }
};

bool check_chain(const ExtrInfoCell& c, const std::vector<ExtrInfoTerm>& terms, std::vector<char>& seen)
{
    const int cap = int(terms.size());
    if (c.count < 0) return false;
    if (c.count == 0) return c.first == -1 && c.last == -1;
    int idx = c.first, prev = -1;
    for (int k = 0; k < c.count; ++k) {
        if (idx < 0 || idx >= cap || seen[size_t(idx)]) return false;
        seen[size_t(idx)] = 1;
        prev = idx;
        idx = terms[size_t(idx)].next;
    }
    return prev == c.last && idx == -1;
}

int read_record(FILE* file, ExtrInfo* info, const ExtrInfoRefTable* refs, bool hex)
{
    if (!file || !info || !info->cells) return 0;
    ByteSource src{file, hex};
    const int ncells = info->n_pnt * info->cells_per_point + 1;
    auto fail = [&]() {
        ExtrInfo_Reset(info);
        return 0;
    };
    int32_t stored = 0;
    if (!src.get32(stored) || stored != ncells) return fail();
    src.end_line();
    std::vector<ExtrInfoCell> cells(static_cast<size_t>(ncells));
    for (auto& c : cells) {
        int32_t v[4];
        for (auto& x : v)
            if (!src.get32(x)) return fail();
        c = ExtrInfoCell{v[0], v[1], v[2], info};
    }
    src.end_line();
    int32_t cap = 0;
    if (!src.get32(cap) || cap < 0) return fail();
    src.end_line();
    std::vector<ExtrInfoTerm> terms;
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < cap; ++i) {  // grows with what the file really holds
        int32_t v[5];
        for (auto& x : v)
            if (!src.get32(x)) return fail();
        terms.push_back(ExtrInfoTerm{v[0], bits_float(uint32_t(v[1])), bits_float(uint32_t(v[2])), nullptr, v[4]});
        codes.push_back(v[3]);
    }
    // Every term on exactly one chain, every chain whole.
    std::vector<char> seen(size_t(cap), 0);
    for (int c = 0; c < ncells - 1; ++c)
        if (!check_chain(cells[size_t(c)], terms, seen)) return fail();
    std::vector<char> in_cells = seen;
    if (!check_chain(cells[size_t(ncells - 1)], terms, seen)) return fail();
    for (char s : seen)
        if (!s) return fail();
    // References back to the objects of this run's model.
    for (int32_t i = 0; i < cap; ++i) {
        const int32_t code = codes[size_t(i)];
        if (!in_cells[size_t(i)] || code == -1) continue;
        if (!refs || code < 0 || size_t(code) >= refs->objects.size() ||
            refs->objects[size_t(code)].first != category_of(terms[size_t(i)].kind))
            return fail();
        terms[size_t(i)].ref = refs->objects[size_t(code)].second;
    }
    ExtrInfo_Reset(info);
    return ExtrInfo_Adopt(info, cells.data(), terms.data(), cap) ? 1 : fail();
}

}  // namespace

ExtrInfoRefTable* ExtrInfo_Create_RefTable(const Einwirkungsgruppe* set, const Nachweisgruppe* checks)
{
    auto* t = new (std::nothrow) ExtrInfoRefTable;
    if (!t) return nullptr;
    if (set) {
        add_action(t, set->special, 0);
        for (int a = 0; a < Count_Einwirkungen(set); ++a) add_action(t, Get_Einwirkung(set, a), 0);
    }
    for (int i = 0; i < Count_Nachweise(checks); ++i) {
        const Nachweis* n = Get_Nachweis(checks, i);
        if (!n) continue;
        add(t, CAT_NACHWEIS, n);
        for (int k = 0; k < Count_Extremierungen(n); ++k) add_extremierung(t, Get_Extremierung(n, k), 0);
        for (int k = 0; k < Count_Lastkollektive(n); ++k) add(t, CAT_LASTKOLLEKTIV, Get_Lastkollektiv(n, k));
        for (int k = 0; k < Count_Lastkollektivgruppen(n); ++k) {
            Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, k);
            if (!g) continue;
            add(t, CAT_GRUPPE, g);
            add_extremierung(t, g->extremierung, 0);
            // The collectives a group holds, without starting a generation.
            if (Lkom_Regel* r = Get_Lkom_Regel(g)) add_list(t, r->generated);
            else if (g->kind == LKGRUPPE_LISTE) add_list(t, static_cast<const Lastkollektivliste*>(g->data));
        }
    }
    return t;
}

int ExtrInfo_RefTable_Add(ExtrInfoRefTable* table, int kind, const void* object)
{
    if (!table || !object) return 0;
    const int cat = category_of(kind);
    if (cat == CAT_NONE) return 0;
    add(table, cat, object);
    return 1;
}

void ExtrInfo_Free_RefTable(ExtrInfoRefTable* table) { delete table; }

int ExtrInfo_Write_Binary(FILE* file, const ExtrInfo* info, const ExtrInfoRefTable* refs)
{
    if (!file || !info || !info->cells) return 0;
    std::vector<uint8_t> bytes;
    if (!encode(info, refs, bytes)) return 0;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 1 : 0;
}

int ExtrInfo_Read_Binary(FILE* file, ExtrInfo* info, const ExtrInfoRefTable* refs)
{
    return read_record(file, info, refs, false);
}

int ExtrInfo_Write_Hex(FILE* file, const ExtrInfo* info, const ExtrInfoRefTable* refs)
{
    if (!file || !info || !info->cells) return 0;
    std::vector<uint8_t> b;
    if (!encode(info, refs, b)) return 0;
    const int ncells = info->n_pnt * info->cells_per_point + 1;
    size_t at = 0;
    auto bytes = [&](int n, int break_after) {
        for (int k = 0; k < n; ++k) {
            std::fprintf(file, " %2.2x", b[at++]);
            if (k + 1 == break_after || k + 1 == n) std::fputc('\n', file);
        }
    };
    bytes(4, 4);
    for (int c = 0; c < ncells; ++c) bytes(16, 10);
    bytes(4, 4);
    for (int i = 0; i < info->capacity; ++i) bytes(20, 10);
    return std::ferror(file) ? 0 : 1;
}

int ExtrInfo_Read_Hex(FILE* file, ExtrInfo* info, const ExtrInfoRefTable* refs)
{
    return read_record(file, info, refs, true);
}
