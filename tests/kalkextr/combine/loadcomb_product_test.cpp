// The envelope of load collectives as a matrix product against the
// collective-by-collective loop: extremes, associated rows, kept sums and
// governing combinations must be the same, bit for bit.  The values and
// factors are multiples of 1/8 and 1/4, so every sum is exact in any order
// and the two paths can only differ through a fault, ties included.
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/combine/loadcomb_product.h"
#include "kalkextr/model_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int rc = 0;
    int filled = 0;
    std::vector<double> pair;   // both planes of every row
    std::vector<double> store;  // kept sums of the group, when asked for
    int store_stride = 0;
    std::vector<std::string> cells;  // every min and max cell's text
};

// A random model: 30 load cases in six actions (alternative groups, an
// additive group, alternative kinds, a span-wise case with two parts, one
// case without results), 200 collectives of load-case and action terms
// (repeated terms, one collective without any result) and two groups of
// collectives, with one extremisation beside them.
struct RandomModel {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Nachweis* check = Create_Nachweis_in_Gruppe(checks, 0, 3, 3, "n", 0, nullptr);
    CaseResults cr;
    std::vector<Lastfall*> cases;
    std::vector<Einwirkung*> actions;
    Lastkollektivgruppe* group = nullptr;
    Lastkollektivgruppe* kept = nullptr;

    RandomModel(unsigned seed, int rows, int cols, int spread)
    {
        std::mt19937 rng(seed);
        auto value = [&] { return double(int(rng() % unsigned(2 * spread + 1)) - spread) / 8.0; };
        auto factor = [&] { return double(int(rng() % 13) - 2) / 4.0; };
        cr.rows = rows;
        cr.cols = cols;
        auto values = [&] {
            std::vector<double> v(size_t(rows) * size_t(cols));
            for (double& x : v) x = value();
            return v;
        };
        for (int a = 0; a < 6; ++a)
            actions.push_back(Add_New_Einwirkung(set, a == 0 ? 0 : 1, a == 0 ? 1 : 2, 1, a + 1, a + 1, "E", 0, nullptr));
        Lastfallgruppe* alt = Add_New_Lastfallgruppe(actions[2], 30, 0, 1, 1, "alt", 0, nullptr, nullptr);
        Lastfallgruppe* inner = Add_New_Lastfallgruppe(actions[2], 1, 0, 2, 2, "add", 0, nullptr, alt);
        for (int i = 0; i < 30; ++i) {
            Einwirkung* e = actions[size_t(i % 6)];
            Lastfallgruppe* g = (i % 6 == 2) ? (i % 4 == 0 ? inner : alt) : nullptr;
            const int kind = (i % 6 == 3) ? 30 + i % 3 : 1;
            Lastfall* lf = Add_New_Lastfall(e, kind, i + 1, i + 1, "L", 0, nullptr, g);
            if (i != 17) cr.set(lf, values());  // case 18 has no results
            cases.push_back(lf);
        }
        // A span-wise case whose two parts carry the results.
        Lastfall* span = Add_New_Lastfall(actions[4], 0, 40, 40, "span", 0, nullptr, nullptr);
        span->expanded = Create_Einwirkung(1, 2, 1, 900, 900, "x", 0, nullptr);
        for (int j = 0; j < 2; ++j)
            cr.set(Add_New_Lastfall(span->expanded, 99, 901 + j, 901 + j, "t", 0, nullptr, nullptr), values());
        cases.push_back(span);

        auto fill = [&](Lastkollektiv* lk, int k) {
            if (k == 7) {
                Add_LastkollektivTerm(lk, TERM_LASTFALL, cases[17], 1.0, 1.0);  // no results at all
                return;
            }
            const int n = 1 + int(rng() % 8);
            for (int t = 0; t < n; ++t) {
                const unsigned pick = rng() % 10;
                if (pick == 0)
                    Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, actions[rng() % actions.size()], factor(), 1.0);
                else
                    Add_LastkollektivTerm(lk, TERM_LASTFALL, cases[rng() % cases.size()], factor(), factor());
            }
        };
        for (int k = 0; k < 200; ++k) {
            Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, k + 1, k + 1, "K");
            fill(lk, k);
        }
        group = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 5, 5, "g", 0, nullptr);
        kept = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 6, 6, "h", 0, nullptr);
        for (int k = 0; k < 60; ++k) {
            Lastkollektiv* lk = Create_Lastkollektiv(2, 500 + k, 500 + k, "G");
            fill(lk, k);
            Add_Lastkollektiv_to_Gruppe(k % 2 ? group : kept, lk);
        }
        Extremierung* x = Create_Extremierung_in_Nachweis(check, 0, 1, 1, "X");
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, actions[0], 1.25, 1.0, 1.0, 1.0);
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, actions[1], 1.5, 0.0, 0.5, 1.0);
    }
    ~RandomModel()
    {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
    RandomModel(const RandomModel&) = delete;
    RandomModel& operator=(const RandomModel&) = delete;
};

void read_back(Outcome& o, const ResultMatrixPair& p, ExtrInfo* info)
{
    if (p.data) o.pair.assign(p.data, p.data + size_t(p.rows) * size_t(p.stride));
    for (int r = 0; r < info->n_pnt; ++r)
        for (int c = 0; c < info->n_comp; ++c)
            for (int sign = 0; sign < 2; ++sign) {
                char b[4000];
                ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(info, r, c, sign), 0, nullptr);
                o.cells.push_back(b);
            }
}

Outcome envelope(RandomModel& m, int flags, bool product, Lastfall_Result_Fn deliver = CaseResults::deliver)
{
    Set_Combination_Product(product);
    Outcome o;
    ExtrInfo* info = ExtrInfo_Create(m.cr.rows, m.cr.cols, 1);
    PairRequest r(m.cr, info);
    r.req.lastfall_result = deliver;
    o.rc = Calc_Nachweis_Envelope(m.check, &r.req, flags);
    o.filled = r.req.filled;
    read_back(o, r.req.result, info);
    ExtrInfo_Free(info);
    Set_Combination_Product(1);
    return o;
}

Outcome group(RandomModel& m, Lastkollektivgruppe* g, int flags, bool product)
{
    Set_Combination_Product(product);
    Outcome o;
    ExtrInfo* info = ExtrInfo_Create(m.cr.rows, m.cr.cols, 1);
    LastkollektivgruppeResultRequest r{};
    r.flags = flags;
    r.lastfall_result = CaseResults::deliver;
    r.user = &m.cr;
    r.rows = m.cr.rows;
    r.cols = m.cr.cols;
    r.result = ResultMatrixPair{nullptr, m.cr.rows, m.cr.cols, 0, 0, 0};
    r.info = info;
    o.rc = Calc_Lastkollektivgruppe_Result(g, &r);
    o.filled = r.filled;
    read_back(o, r.result, info);
    if (r.store) {
        const size_t n = size_t(m.cr.rows) * size_t(r.store_stride);
        o.store.assign(r.store, r.store + n);
    }
    o.store_stride = r.store_stride;
    Free_Combination_Buffer(r.store);
    Free_Combination_Buffer(r.result.data);
    ExtrInfo_Free(info);
    Set_Combination_Product(1);
    return o;
}

void expect_same(const Outcome& a, const Outcome& b, const std::string& what)
{
    EXPECT_EQ(a.rc, b.rc) << what;
    EXPECT_EQ(a.filled, b.filled) << what;
    ASSERT_EQ(a.pair.size(), b.pair.size()) << what;
    EXPECT_EQ(std::memcmp(a.pair.data(), b.pair.data(), a.pair.size() * sizeof(double)), 0) << what;
    EXPECT_EQ(a.store, b.store) << what;
    EXPECT_EQ(a.store_stride, b.store_stride) << what;
    ASSERT_EQ(a.cells.size(), b.cells.size()) << what;
    for (size_t i = 0; i < a.cells.size(); ++i) EXPECT_EQ(a.cells[i], b.cells[i]) << what << " cell " << i;
}

}  // namespace

TEST(CombinationProduct, AgreesWithTheCollectiveLoopOnRandomModels)
{
    struct Case {
        unsigned seed;
        int rows, cols;
        int spread;  // values are -spread/8 .. spread/8; small spreads give many ties
    };
    const Case models[] = {{1, 7, 3, 400}, {2, 40, 11, 400}, {3, 5, 4, 1}, {4, 1, 2, 3}};
    for (const Case& c : models) {
        RandomModel m(c.seed, c.rows, c.cols, c.spread);
        const std::string tag = "seed " + std::to_string(c.seed);
        for (int flags : {2, 1 | 2, 1 | 2 | 4}) {
            const Outcome loop = envelope(m, flags, false), prod = envelope(m, flags, true);
            EXPECT_EQ(prod.rc, 1);
            EXPECT_EQ(prod.filled, 1);
            expect_same(loop, prod, tag + " envelope flags " + std::to_string(flags));
        }
        for (Lastkollektivgruppe* g : {m.group, m.kept})
            for (int flags : {0, 1}) {
                const Outcome loop = group(m, g, flags, false), prod = group(m, g, flags, true);
                EXPECT_EQ(prod.filled, 1);
                if (flags & 1) {
                    EXPECT_FALSE(prod.store.empty());
                }
                expect_same(loop, prod, tag + " group flags " + std::to_string(flags));
            }
    }
}

TEST(CombinationProduct, GoverningCollectiveIsTheFirstOfEqualExtremes)
{
    // Collectives 11, 12 and 14 reach the same maximum: the first names it;
    // the smaller collective 13 governs the minimum.
    RandomModel m(9, 1, 1, 1);
    Nachweis* check = Create_Nachweis_in_Gruppe(m.checks, 0, 4, 4, "t", 0, nullptr);
    m.cr.set(m.cases[0], {2.0});
    const double factors[] = {1.0, 1.0, 0.5, 1.0};
    for (int i = 0; i < 4; ++i) {
        Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, 11 + i, 11 + i, "K");
        Add_LastkollektivTerm(lk, TERM_LASTFALL, m.cases[0], factors[i], 1.0);
    }
    ExtrInfo* info = ExtrInfo_Create(1, 1, 0);
    PairRequest r(m.cr, info);
    ASSERT_EQ(Calc_Nachweis_Envelope(check, &r.req, 2), 1);
    EXPECT_EQ(r.value(0, 0, 1), 2.0);
    EXPECT_EQ(r.value(0, 0, 0), 1.0);
    char b[200];
    ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(info, 0, 0, 1), 0, nullptr);
    EXPECT_EQ(std::string(b).rfind("Lk11:", 0), 0u) << b;
    ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(info, 0, 0, 0), 0, nullptr);
    EXPECT_EQ(std::string(b).rfind("Lk13:", 0), 0u) << b;
    ExtrInfo_Free(info);
}

namespace {

// Delivers load case 4 with one point only.
const Lastfall* g_short = nullptr;
int deliver_short(Lastfall* lf, void* user, ResultMatrix* out)
{
    const int rc = CaseResults::deliver(lf, user, out);
    if (rc && lf == g_short) out->rows = 1;
    return rc;
}

}  // namespace

TEST(CombinationProduct, LoadCaseWithFewerPointsThanTheRequestTakesTheLoop)
{
    RandomModel m(5, 4, 2, 50);
    g_short = m.cases[3];
    const Outcome loop = envelope(m, 2, false, deliver_short), prod = envelope(m, 2, true, deliver_short);
    expect_same(loop, prod, "short case");
    const Outcome whole = envelope(m, 2, true);
    EXPECT_NE(whole.pair, prod.pair);  // the short case did change the envelope
    g_short = nullptr;
}

TEST(CombinationProduct, RunsOnTheCallingThreadAndLeavesTheEnvironmentAsItWas)
{
    // The program has one thread: forming a product must not leave the BLAS
    // library's pool of threads behind, and the environment the program
    // hands on to the programs it starts stays as it was.
    for (const char* before : {static_cast<const char*>(nullptr), "7"}) {
        if (before) setenv("OPENBLAS_NUM_THREADS", before, 1);
        else unsetenv("OPENBLAS_NUM_THREADS");
        RandomModel m(2, 40, 11, 400);
        const Outcome loop = envelope(m, 2, false), prod = envelope(m, 2, true);
        EXPECT_EQ(prod.rc, 1);
        expect_same(loop, prod, "product");
        const char* after = std::getenv("OPENBLAS_NUM_THREADS");
        if (before) {
            ASSERT_NE(after, nullptr);
            EXPECT_STREQ(after, before);
        } else {
            EXPECT_EQ(after, nullptr);
        }
        int threads = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
            (void)e;
            ++threads;
        }
        EXPECT_EQ(threads, 1);
    }
    unsetenv("OPENBLAS_NUM_THREADS");
}
