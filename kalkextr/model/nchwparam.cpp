// Per-check parameter blocks: the default check descriptor with its block of
// rows and pairs, the default check-group descriptor with its block of
// settings and factors, and their text forms inside a check record.  The
// block switch is this module's state.
#include "kalkextr/model/nchwdata.h"

#include "kalkextr/kxalloc.h"

#include <climits>
#include <cstring>

namespace {

int g_block_switch = 1;

const int k_default_row[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};

NachweisTyp* no_descriptor(int) { return nullptr; }

void default_row(int* row) { std::memcpy(row, k_default_row, sizeof k_default_row); }

bool grow_rows(Nachweisparameter* b, int cap)
{
    if (cap <= b->cap_rows) return true;
    auto* rows = static_cast<int(*)[12]>(KX_REALLOC("Nachweisparameter", b->rows, size_t(cap) * sizeof(int[12])));
    if (!rows) return false;
    for (int i = b->cap_rows; i < cap; ++i) default_row(rows[i]);
    b->rows = rows;
    b->cap_rows = cap;
    return true;
}

bool grow_pairs(Nachweisparameter* b, int cap)
{
    if (cap <= b->cap_pairs) return true;
    auto* pairs = static_cast<int(*)[2]>(KX_REALLOC("Nachweisparameter", b->pairs, size_t(cap) * sizeof(int[2])));
    if (!pairs) return false;
    for (int i = b->cap_pairs; i < cap; ++i) {
        pairs[i][0] = -1;
        pairs[i][1] = 1;
    }
    b->pairs = pairs;
    b->cap_pairs = cap;
    return true;
}

}  // namespace

const Nachweis_Descriptor Nachweisparameter_Ops = {0, Create_Nachweisparameter_Daten,
                                                   Free_Nachweisparameter_Daten,
                                                   Read_Nachweisparameter_Daten,
                                                   Write_Nachweisparameter_Daten};

const Nachweis_Descriptor Gruppenparameter_Ops = {100, Create_Gruppenparameter, Free_Gruppenparameter,
                                                  Read_Gruppenparameter, Write_Gruppenparameter};

const Nachweis_Descriptor* Default_Nachweis_Descriptor(int) { return &Nachweisparameter_Ops; }
const Nachweis_Descriptor* Default_Nachweisgruppe_Descriptor(int) { return &Gruppenparameter_Ops; }

void Set_Nachweisparameter_Block_Switch(int on) { g_block_switch = on ? 1 : 0; }
int Get_Nachweisparameter_Block_Switch() { return g_block_switch; }

// ---- the block --------------------------------------------------------------

Nachweisparameter* Create_Nachweisparameter()
{
    auto* b = static_cast<Nachweisparameter*>(KX_MALLOC("Nachweisparameter", sizeof(Nachweisparameter)));
    if (b) std::memset(b, 0, sizeof *b);
    return b;
}

void Free_Nachweisparameter(Nachweisparameter* block)
{
    if (!block) return;
    KX_FREE("Nachweisparameter", block->rows);
    KX_FREE("Nachweisparameter", block->pairs);
    KX_FREE("Nachweisparameter", block);
}

int Reserve_Nachweisparameter_Rows(Nachweisparameter* block, int n)
{
    if (!block) return 0;
    return grow_rows(block, n) ? 1 : 0;
}

int Reserve_Nachweisparameter_Pairs(Nachweisparameter* block, int n)
{
    if (!block) return 0;
    return grow_pairs(block, n) ? 1 : 0;
}

int* Put_Nachweisparameter_Row(Nachweisparameter* block, int index)
{
    if (!block || index < 0 || index > INT_MAX - 10) return nullptr;
    if (index >= block->cap_rows && !grow_rows(block, index + 10)) return nullptr;
    block->n_rows = index + 1;
    return block->rows[index];
}

int (*Put_Nachweisparameter_Pairs(Nachweisparameter* block, int index, int n))[2]
{
    int* row = Put_Nachweisparameter_Row(block, index);
    if (!row) return nullptr;
    if (row[1] >= 0 && row[1] < block->cap_pairs) return block->pairs + row[1];
    if (n < 0) n = 0;
    const int first = block->n_pairs;
    if ((long long)first + n + 20 > INT_MAX) return nullptr;
    if (first + n > block->cap_pairs && !grow_pairs(block, first + n + 20)) return nullptr;
    row[1] = first;
    block->n_pairs += n;
    return block->pairs + first;
}

const int* Get_Nachweisparameter_Row(const Nachweisparameter* block, int index)
{
    if (!block || index < 0 || index >= block->n_rows) return k_default_row;
    return block->rows[index];
}

const int (*Get_Nachweisparameter_Pairs(const Nachweisparameter* block, int index))[2]
{
    const int* row = Get_Nachweisparameter_Row(block, index);
    if (!block || row[1] < 0 || row[1] >= block->n_pairs) return nullptr;
    return block->pairs + row[1];
}

// ---- the check descriptor ---------------------------------------------------

void* Create_Nachweisparameter_Daten(void* owner)
{
    const auto* check = static_cast<const Nachweis*>(owner);
    Nachweisdaten* d = Create_Nachweisdaten(check ? check->typ : 0, 10, 10, no_descriptor);
    if (!d) return nullptr;
    d->block = Create_Nachweisparameter();
    if (!d->block) {
        Free_Nachweisdaten(d);
        return nullptr;
    }
    return d;
}

void Free_Nachweisparameter_Daten(void* data, const Nachweis_Descriptor*)
{
    auto* d = static_cast<Nachweisdaten*>(data);
    if (!d) return;
    Free_Nachweisparameter(d->block);
    d->block = nullptr;
    Free_Nachweisdaten(d);
}

int Write_Nachweisparameter_Daten(FILE* file, void* data, const Nachweis_Descriptor*)
{
    if (!file) return 0;
    const auto* d = static_cast<const Nachweisdaten*>(data);
    if (!d) {
        std::fprintf(file, "0\n0\n0 0\n0 0\n");
        return std::ferror(file) ? 0 : 1;
    }
    std::fprintf(file, "%d", d->n_int);
    for (int i = 0; i < d->n_int; ++i) std::fprintf(file, " %d", d->ints[i]);
    std::fprintf(file, "\n%d", d->n_real);
    for (int i = 0; i < d->n_real; ++i) std::fprintf(file, " %lf", d->reals[i]);
    std::fprintf(file, "\n");
    const Nachweisparameter* b = d->block;
    if (!b) {
        std::fprintf(file, "0 0\n0 0\n");
    } else {
        std::fprintf(file, "%d %d", b->n_rows, 12);
        for (int r = 0; r < b->n_rows; ++r)
            for (int k = 0; k < 12; ++k) std::fprintf(file, "%c%d", k == 0 ? '\n' : ' ', b->rows[r][k]);
        std::fprintf(file, "\n%d %d", b->n_pairs, 2);
        for (int p = 0; p < b->n_pairs; ++p)
            for (int k = 0; k < 2; ++k) std::fprintf(file, "%c%d", k == 0 ? '\n' : ' ', b->pairs[p][k]);
        std::fprintf(file, "\n");
    }
    return std::ferror(file) ? 0 : 1;
}

void* Read_Nachweisparameter_Daten(FILE* file, void* owner)
{
    auto* check = static_cast<Nachweis*>(owner);
    Nachweisdaten* d = Create_Nachweisdaten(check ? check->typ : 0, 10, 10, no_descriptor);
    if (!d) return nullptr;
    if (check) check->data = d;
    if (!file) return d;
    d->block = Create_Nachweisparameter();

    int n = 0;
    if (std::fscanf(file, " %d", &n) != 1) return d;
    for (int i = 0; i < n; ++i) {
        int v;
        if (std::fscanf(file, " %d", &v) != 1) return d;
        if (i < d->n_int) d->ints[i] = v;
    }
    int m = 0;
    if (std::fscanf(file, " %d", &m) != 1) return d;
    for (int i = 0; i < m; ++i) {
        double v;
        if (std::fscanf(file, " %lf", &v) != 1) return d;
        if (i < d->n_real) d->reals[i] = v;
    }
    Nachweisparameter* b = d->block;
    if (!b || !g_block_switch) return d;

    int r = 0, w = 0;
    if (std::fscanf(file, " %d%d", &r, &w) != 2 || r < 0 || w < 0) return d;
    if (!Reserve_Nachweisparameter_Rows(b, r)) return d;
    for (int i = 0; i < r; ++i) {
        for (int k = 0; k < w; ++k) {
            int v;
            if (std::fscanf(file, " %d", &v) != 1) return d;
            if (k < 12) b->rows[i][k] = v;
        }
        b->n_rows = i + 1;
    }
    int p = 0, pw = 0;
    if (std::fscanf(file, " %d%d", &p, &pw) != 2 || p < 0 || pw < 0) return d;
    if (!Reserve_Nachweisparameter_Pairs(b, p)) return d;
    for (int i = 0; i < p; ++i) {
        for (int k = 0; k < pw; ++k) {
            int v;
            if (std::fscanf(file, " %d", &v) != 1) return d;
            if (k < 2) b->pairs[i][k] = v;
        }
        b->n_pairs = i + 1;
    }
    return d;
}

// ---- the check-group block --------------------------------------------------

void Init_Gruppenparameter(Gruppenparameter* g)
{
    if (!g) return;
    const int ints[8] = {0, 4, 1, 0, 1, 1, 1, 1};
    const double reals[23] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15, 1.3, 1.3, 1.0, 0.6,
                              0.6, 0.7, 0.8, 0.9, 1.1, 300, 150, 200, 100, 200, 100};
    std::memcpy(g->i, ints, sizeof ints);
    std::memcpy(g->r, reals, sizeof reals);
}

void* Create_Gruppenparameter(void*)
{
    auto* g = static_cast<Gruppenparameter*>(KX_MALLOC("Gruppenparameter", sizeof(Gruppenparameter)));
    if (g) Init_Gruppenparameter(g);
    return g;
}

void Free_Gruppenparameter(void* block, const Nachweis_Descriptor*) { KX_FREE("Gruppenparameter", block); }

int Write_Gruppenparameter(FILE* file, void* block, const Nachweis_Descriptor*)
{
    if (!file) return 0;
    Gruppenparameter defaults;
    const auto* g = static_cast<const Gruppenparameter*>(block);
    if (!g) {
        Init_Gruppenparameter(&defaults);
        g = &defaults;
    }
    std::fprintf(file, " %d\n", 2);
    std::fprintf(file, " %d\n", g->i[0]);
    std::fprintf(file, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", g->i[1], g->i[2], g->r[0], g->r[1],
                 g->r[2], g->r[3], g->r[6], g->r[7], g->r[4], g->r[5]);
    std::fprintf(file, " %d %d %d %d %.3f %.3f %.3f %.3f", g->i[3], g->i[4], g->i[5], g->i[6], g->r[8], g->r[9],
                 g->r[10], g->r[11]);
    for (int k = 13; k <= 17; ++k) std::fprintf(file, " %.3f", g->r[k - 1]);
    std::fprintf(file, "\n");
    std::fprintf(file, " %d %.3f %.3f %.3f %.3f %.3f %.3f\n", g->i[7], g->r[17], g->r[18], g->r[19], g->r[20],
                 g->r[21], g->r[22]);
    return std::ferror(file) ? 0 : 1;
}

void* Read_Gruppenparameter(FILE* file, void*)
{
    if (!file) return nullptr;
    int version = 0;
    if (std::fscanf(file, " %d", &version) != 1 || (version != 1 && version != 2)) return nullptr;
    auto* g = static_cast<Gruppenparameter*>(Create_Gruppenparameter(nullptr));
    if (!g) return nullptr;
    bool ok = std::fscanf(file, " %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf", &g->i[0], &g->i[1], &g->i[2],
                          &g->r[0], &g->r[1], &g->r[2], &g->r[3], &g->r[6], &g->r[7], &g->r[4], &g->r[5]) == 11;
    if (ok && version == 2) {
        ok = std::fscanf(file, " %d %d %d %d %lf %lf %lf %lf", &g->i[3], &g->i[4], &g->i[5], &g->i[6], &g->r[8],
                         &g->r[9], &g->r[10], &g->r[11]) == 8;
        for (int k = 13; ok && k <= 17; ++k) ok = std::fscanf(file, " %lf", &g->r[k - 1]) == 1;
        ok = ok && std::fscanf(file, " %d %lf %lf %lf %lf %lf %lf", &g->i[7], &g->r[17], &g->r[18], &g->r[19],
                               &g->r[20], &g->r[21], &g->r[22]) == 7;
    }
    if (!ok) {
        Free_Gruppenparameter(g, nullptr);
        return nullptr;
    }
    return g;
}
