// Envelope of many load collectives as a matrix product (see the header).
#include "kalkextr/combine/loadcomb_product.h"

#include "kalkextr/kxalloc.h"

#include <cblas.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

int g_product = 1;

// The BLAS library is loaded when the first product is formed, with its
// thread pool held to the calling thread.  Linked to the program, it would
// start a pool of one thread per core whenever the program starts, each
// spinning for a while before it sleeps: the program runs on one thread and
// its blocks are small, so that pool costs every start more than a product
// ever gains.  Without the library the callers take the collective loop.
using Dgemm_Fn = decltype(&cblas_dgemm);

// Address space the library takes: its mapping when it is loaded, and the
// work buffer its first product maps (128 MiB and a page in the installed
// version, kept for every later product).  Where that cannot be mapped, the
// library does not fail but tries again for ever; so the room is asked for
// first, and without it the program ends as on any failed allocation.  A
// library that is not installed leaves the collective loop instead.
constexpr size_t kLibraryRoom = size_t(64) << 20;
constexpr size_t kBufferRoom = size_t(160) << 20;

bool address_space_free(size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    munmap(p, bytes);
    return true;
}

Dgemm_Fn load_dgemm()
{
    if (!address_space_free(kLibraryRoom)) Abort_Out_Of_Memory();
    const char* name = "OPENBLAS_NUM_THREADS";
    const char* had = std::getenv(name);
    const std::string before = had ? had : "";
    setenv(name, "1", 1);
    void* lib = dlopen("libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
    if (had) setenv(name, before.c_str(), 1);
    else unsetenv(name);
    if (!lib) {
        if (!address_space_free(kLibraryRoom)) Abort_Out_Of_Memory();
        return nullptr;
    }
    return reinterpret_cast<Dgemm_Fn>(dlsym(lib, "cblas_dgemm"));
}

Dgemm_Fn blas_dgemm()
{
    static const Dgemm_Fn fn = load_dgemm();
    return fn;
}

// The process's mapped address space in bytes (0 when it cannot be read).
size_t mapped_bytes()
{
    size_t pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return pages * size_t(sysconf(_SC_PAGESIZE));
}

// One product; until the library has mapped its buffer (a small product may
// be formed without it) the room for it is asked for before each.
bool g_buffer_mapped = false;

void product(Dgemm_Fn dgemm, int m, int n, int k, const double* a, int lda, const double* b, int ldb, double* c,
             int ldc)
{
    if (g_buffer_mapped) {
        dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1.0, a, lda, b, ldb, 0.0, c, ldc);
        return;
    }
    if (!address_space_free(kBufferRoom)) Abort_Out_Of_Memory();
    const size_t before = mapped_bytes();
    dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1.0, a, lda, b, ldb, 0.0, c, ldc);
    const size_t after = mapped_bytes();
    g_buffer_mapped = before == 0 || after >= before + (kBufferRoom >> 1);
}

// Bytes of one block of collective values the scan works on: small enough to
// stay in the core's cache between the product and the scan.
constexpr size_t kBlockBytes = size_t(1) << 21;
constexpr int kMaxBlockColumns = 4096;

struct Buffer {
    double* p = nullptr;
    explicit Buffer(size_t n) { p = static_cast<double*>(KX_MALLOC("LkEnvelope", (n ? n : 1) * sizeof(double))); }
    ~Buffer() { KX_FREE("LkEnvelope", p); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
};

bool pair_fits(const ResultMatrixPair& p, int n)
{
    if (p.min_offset < 0 || p.max_offset < 0) return false;
    const long long need = (long long)n * n;
    if (p.rows > 1 || p.stride > 0) return p.min_offset + need <= p.stride && p.max_offset + need <= p.stride;
    return true;
}

bool alloc_pair(ResultMatrixPair& p, int rows, int cols)
{
    const size_t plane = size_t(cols) * size_t(cols);
    p.data = static_cast<double*>(KX_CALLOC("ResultMatrixPair", size_t(rows) * 2 * plane, sizeof(double)));
    if (!p.data) return false;
    p.rows = rows;
    p.cols = cols;
    p.stride = int(2 * plane);
    p.min_offset = 0;
    p.max_offset = int(plane);
    return true;
}

// A load case's matrix, fetched once.
struct Case {
    ResultMatrix m;
    bool present;
};

}  // namespace

void Set_Combination_Product(int on) { g_product = on ? 1 : 0; }
int Combination_Product_Enabled() { return g_product; }

int Envelope_Lastkollektive_Product(const LkEnvelopeRequest* q)
{
    if (!q || !q->lastfall_result || !q->pair || !q->filled || q->rows <= 0 || q->cols <= 0 || q->n_members < 0)
        return -1;
    const int R = q->rows, C = q->cols;
    const size_t N = size_t(R) * size_t(C);
    ResultMatrixPair& pair = *q->pair;
    if (pair.data && (pair.rows != R || pair.cols != C || !pair_fits(pair, C))) return -1;
    const Dgemm_Fn dgemm = blas_dgemm();
    if (!dgemm) return -1;

    // Distinct load cases and the factor of each in each collective.
    std::unordered_map<const Lastfall*, int> index;
    std::vector<Case> cases;
    std::vector<int> used;        // member -> row of the factor matrix, -1 without values
    std::vector<std::vector<std::pair<int, double>>> terms;  // per used member: (case, factor)
    used.assign(size_t(q->n_members), -1);
    bool fits = true;
    for (int i = 0; i < q->n_members && fits; ++i) {
        const Lastkollektiv* lk = q->members[i].lastkollektiv;
        if (!lk) continue;
        std::vector<std::pair<int, double>> row;
        Walk_Lastkollektiv_Lastfaelle(lk, [&](Lastfall* lf, const LastkollektivTerm* t) {
            auto it = index.find(lf);
            int c;
            if (it == index.end()) {
                Case k{};
                k.present = q->lastfall_result(lf, q->user, &k.m) && k.m.data;
                if (k.present && (k.m.cols < C || k.m.rows < R || (k.m.rows > 1 && k.m.stride < k.m.cols))) {
                    fits = false;
                    return false;
                }
                c = int(cases.size());
                cases.push_back(k);
                index.emplace(lf, c);
            } else {
                c = it->second;
            }
            if (cases[size_t(c)].present) row.emplace_back(c, t->f1 * t->f2);
            return true;
        });
        if (!fits) return -1;
        if (row.empty()) continue;
        used[size_t(i)] = int(terms.size());
        terms.push_back(std::move(row));
    }
    const int K = int(terms.size());
    if (K == 0) return 1;

    // The present load cases in the order of their first use.
    std::vector<int> column(cases.size(), -1);
    int L = 0;
    for (size_t c = 0; c < cases.size(); ++c)
        if (cases[c].present) column[c] = L++;

    Buffer F(size_t(K) * size_t(L));
    Buffer S(size_t(L) * N);
    int P = int(kBlockBytes / (sizeof(double) * size_t(K) * size_t(C)));
    if (P < 1) P = 1;
    if (P > R) P = R;
    if (size_t(P) * C > size_t(kMaxBlockColumns)) P = kMaxBlockColumns / C > 0 ? kMaxBlockColumns / C : 1;
    const size_t NB = size_t(P) * size_t(C);
    Buffer out(size_t(K) * NB);
    std::vector<double> mxv(N), mnv(N);
    std::vector<int> mxi(N), mni(N);
    if (!F.p || !S.p || !out.p) return -1;

    std::memset(F.p, 0, sizeof(double) * size_t(K) * size_t(L));
    for (int k = 0; k < K; ++k)
        for (const auto& [c, f] : terms[size_t(k)]) F.p[size_t(k) * L + size_t(column[size_t(c)])] += f;
    for (size_t c = 0; c < cases.size(); ++c) {
        if (!cases[c].present) continue;
        const ResultMatrix& m = cases[c].m;
        double* dst = S.p + size_t(column[c]) * N;
        for (int r = 0; r < R; ++r)
            std::memcpy(dst + size_t(r) * C, m.data + size_t(r) * size_t(m.stride), sizeof(double) * size_t(C));
    }

    // Everything that can fail is done; from here on the results are written.
    if (!pair.data && !alloc_pair(pair, R, C)) return 0;
    double* store = nullptr;
    size_t store_stride = 0;
    if (q->keep && q->store) {
        if (!*q->store) {
            *q->store = static_cast<double*>(KX_CALLOC("ResultMatrix", N * size_t(q->n_members) + 1, sizeof(double)));
            if (!*q->store) return 0;
        }
        store = *q->store;
        store_stride = size_t(C) * size_t(q->n_members);
        if (q->store_stride) *q->store_stride = int(store_stride);
    }
    std::vector<int> member_of(static_cast<size_t>(K));
    for (int i = 0; i < q->n_members; ++i)
        if (used[size_t(i)] >= 0) member_of[size_t(used[size_t(i)])] = i;

    const bool had = *q->filled != 0;
    // A pair that holds values already competes as "collective -1".
    if (had)
        for (int r = 0; r < R; ++r) {
            const double* base = pair.data + size_t(r) * size_t(pair.stride);
            for (int c = 0; c < C; ++c) {
                const size_t j = size_t(r) * C + size_t(c);
                mxv[j] = base[pair.max_offset + size_t(c) * C + size_t(c)];
                mnv[j] = base[pair.min_offset + size_t(c) * C + size_t(c)];
                mxi[j] = mni[j] = -1;
            }
        }

    for (int r0 = 0; r0 < R; r0 += P) {
        const int pr = R - r0 < P ? R - r0 : P;
        const size_t j0 = size_t(r0) * C, nb = size_t(pr) * C;
        product(dgemm, K, int(nb), L, F.p, L, S.p + j0, int(N), out.p, int(nb));
        double* vmx = mxv.data() + j0;
        double* vmn = mnv.data() + j0;
        int* imx = mxi.data() + j0;
        int* imn = mni.data() + j0;
        int k = 0;
        if (!had) {
            for (size_t j = 0; j < nb; ++j) {
                vmx[j] = vmn[j] = out.p[j];
                imx[j] = imn[j] = 0;
            }
            k = 1;
        }
        for (; k < K; ++k) {
            const double* v = out.p + size_t(k) * nb;
            for (size_t j = 0; j < nb; ++j) {
                if (v[j] > vmx[j]) {
                    vmx[j] = v[j];
                    imx[j] = k;
                }
                if (v[j] < vmn[j]) {
                    vmn[j] = v[j];
                    imn[j] = k;
                }
            }
        }
        // The rows that go with the extremes, and the kept sums.
        for (int p = 0; p < pr; ++p) {
            double* base = pair.data + size_t(r0 + p) * size_t(pair.stride);
            for (int c = 0; c < C; ++c) {
                const size_t j = size_t(p) * C + size_t(c);
                if (imx[j] >= 0)
                    std::memcpy(base + pair.max_offset + size_t(c) * C, out.p + size_t(imx[j]) * nb + size_t(p) * C,
                                sizeof(double) * size_t(C));
                if (imn[j] >= 0)
                    std::memcpy(base + pair.min_offset + size_t(c) * C, out.p + size_t(imn[j]) * nb + size_t(p) * C,
                                sizeof(double) * size_t(C));
            }
        }
        if (store)
            for (int kk = 0; kk < K; ++kk)
                for (int p = 0; p < pr; ++p)
                    std::memcpy(store + size_t(r0 + p) * store_stride + size_t(member_of[size_t(kk)]) * C,
                                out.p + size_t(kk) * nb + size_t(p) * C, sizeof(double) * size_t(C));
    }
    *q->filled = 1;

    if (q->info) {
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c) {
                const size_t j = size_t(r) * C + size_t(c);
                for (int sign = 1; sign >= 0; --sign) {
                    const int k = sign ? mxi[j] : mni[j];
                    if (k < 0) continue;
                    const LkEnvelopeMember& m = q->members[member_of[size_t(k)]];
                    const ExtrInfoTerm t = {m.info_kind, 1.0f, 1.0f, &m.comb, -1};
                    if (ExtrInfoCell* cell = ExtrInfo_Get_Cell(q->info, r, c, sign)) ExtrInfo_Set_Term(&t, cell);
                }
            }
    }
    return 1;
}
