// Merges of level results into a check result: set, envelope, masked check
// extremes and the flag words.
#include "kalkextr/extr/appextr_result.h"

#include "kalkextr/extr/shortcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// One result component and one check value per point.
void put_point(ExtremierungResult* r, int i, double mn, double mx, double cmn, double cmx, int flag)
{
    MinMax_Min_Row(&r->extremes, i)[0] = mn;
    MinMax_Max_Row(&r->extremes, i)[0] = mx;
    MinMax_Min_Row(&r->check_extremes, i)[0] = cmn;
    MinMax_Max_Row(&r->check_extremes, i)[0] = cmx;
    r->flags[i] = flag;
}

double min0(const ResultMatrixPair& p, int i) { return MinMax_Min_Row(&p, i)[0]; }
double max0(const ResultMatrixPair& p, int i) { return MinMax_Max_Row(&p, i)[0]; }

TEST(EngineMerge, FirstLevelSetsLaterLevelsEnvelopeWithMaskedCheckValues)
{
    NachweisResult* r = Create_Nachweis_Result(2, 1, 1, 0);
    ExtremierungResult* a = Create_Extremierung_Result(2, 1, 1, 0);
    ExtremierungResult* b = Create_Extremierung_Result(2, 1, 1, 0);
    ASSERT_TRUE(r && a && b);

    // Without data a level changes nothing.
    put_point(a, 0, -1.0, 2.0, 0.1, 0.5, 1);
    EXPECT_EQ(Merge_Extremierung_Result(a, r), 1);
    EXPECT_EQ(r->has_data, 0);
    EXPECT_DOUBLE_EQ(max0(r->extremes, 0), 0.0);

    a->has_data = 1;
    put_point(a, 1, -5.0, 5.0, 0.9, 0.9, 0);  // no check values at point 1
    ASSERT_EQ(Merge_Extremierung_Result(a, r), 1);
    EXPECT_EQ(r->has_data, 1);
    EXPECT_DOUBLE_EQ(min0(r->extremes, 0), -1.0);
    EXPECT_DOUBLE_EQ(max0(r->extremes, 1), 5.0);
    EXPECT_DOUBLE_EQ(max0(r->check_extremes, 0), 0.5);
    EXPECT_DOUBLE_EQ(max0(r->check_extremes, 1), 0.0);  // masked out
    EXPECT_EQ(r->flags[0], 1);
    EXPECT_EQ(r->flags[1], 0);

    b->has_data = 1;
    put_point(b, 0, -3.0, 1.0, 0.2, 0.7, 2);
    put_point(b, 1, -4.0, 4.0, 0.3, 0.4, 4);
    ASSERT_EQ(Merge_Extremierung_Result(b, r), 1);
    EXPECT_DOUBLE_EQ(min0(r->extremes, 0), -3.0);
    EXPECT_DOUBLE_EQ(max0(r->extremes, 0), 2.0);
    EXPECT_DOUBLE_EQ(min0(r->extremes, 1), -5.0);
    EXPECT_DOUBLE_EQ(min0(r->check_extremes, 0), 0.1);
    EXPECT_DOUBLE_EQ(max0(r->check_extremes, 0), 0.7);
    // Point 1 receives its first check values: set, not enveloped with zeros.
    EXPECT_DOUBLE_EQ(min0(r->check_extremes, 1), 0.3);
    EXPECT_DOUBLE_EQ(max0(r->check_extremes, 1), 0.4);
    EXPECT_EQ(r->flags[0], 3);
    EXPECT_EQ(r->flags[1], 4);

    EXPECT_EQ(Merge_Extremierung_Result(nullptr, r), 0);
    EXPECT_EQ(Merge_Extremierung_Result(a, nullptr), 0);
    Free_Extremierung_Result(a);
    Free_Extremierung_Result(b);
    Free_Nachweis_Result(r);
}

TEST(EngineMerge, EqualExtremesKeepTheFirstLevelsRowAndCombination)
{
    // Two components: the row that goes with the extreme of component 0.
    NachweisResult* r = Create_Nachweis_Result(1, 2, 0, 1);
    ExtremierungResult* a = Create_Extremierung_Result(1, 2, 0, 1);
    ExtremierungResult* b = Create_Extremierung_Result(1, 2, 0, 1);
    ASSERT_TRUE(r && a && b);
    double* amx = MinMax_Max_Row(&a->extremes, 0);
    double* bmx = MinMax_Max_Row(&b->extremes, 0);
    amx[0] = 4.0, amx[1] = 1.0;
    bmx[0] = 4.0, bmx[1] = 9.0;
    ExtrInfoTerm ta{}, tb{};
    ta.kind = 0x10000, ta.f1 = 1.0f, ta.ref = a, ta.next = -1;
    tb.kind = 0x20000, tb.f1 = 2.0f, tb.ref = b, tb.next = -1;
    ASSERT_EQ(ExtrInfo_Set_Term(&ta, ExtrInfo_Get_Cell(a->info, 0, 0, 1)), 1);
    ASSERT_EQ(ExtrInfo_Set_Term(&tb, ExtrInfo_Get_Cell(b->info, 0, 0, 1)), 1);
    a->has_data = b->has_data = 1;
    ASSERT_EQ(Merge_Extremierung_Result(a, r), 1);
    ASSERT_EQ(Merge_Extremierung_Result(b, r), 1);
    EXPECT_DOUBLE_EQ(MinMax_Max_Row(&r->extremes, 0)[1], 1.0);
    const ExtrInfoCell* cell = ExtrInfo_Get_Cell(r->info, 0, 0, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->count, 1);
    const ExtrInfoTerm* t = ExtrInfo_Term_At(r->info, cell->first);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, 0x10000);
    EXPECT_FLOAT_EQ(t->f1, 1.0f);
    Free_Extremierung_Result(a);
    Free_Extremierung_Result(b);
    Free_Nachweis_Result(r);
}

TEST(EngineMerge, CollectivesAndLevelsWithoutCheckValuesCarryFlagWords)
{
    NachweisResult* r = Create_Nachweis_Result(2, 1, 0, 0);
    LastkollektivResult* lk = Create_Lastkollektiv_Result(2, 1, 0, 0);
    ASSERT_TRUE(r && lk);
    lk->has_data = 1;
    Matrix_Row(&lk->values, 0)[0] = 2.0;
    Matrix_Row(&lk->values, 1)[0] = -1.0;
    lk->flags[0] = 8;
    ASSERT_EQ(Merge_Lastkollektiv_Result(lk, r), 1);
    EXPECT_DOUBLE_EQ(min0(r->extremes, 0), 2.0);
    EXPECT_DOUBLE_EQ(max0(r->extremes, 0), 2.0);
    EXPECT_EQ(r->flags[0], 8);
    EXPECT_EQ(r->flags[1], 0);

    Matrix_Row(&lk->values, 0)[0] = 3.0;
    lk->flags[0] = 1;
    lk->flags[1] = 2;
    ASSERT_EQ(Merge_Lastkollektiv_Result(lk, r), 1);
    EXPECT_DOUBLE_EQ(min0(r->extremes, 0), 2.0);
    EXPECT_DOUBLE_EQ(max0(r->extremes, 0), 3.0);
    EXPECT_EQ(r->flags[0], 9);
    EXPECT_EQ(r->flags[1], 2);
    Free_Lastkollektiv_Result(lk);
    Free_Nachweis_Result(r);
}

TEST(EngineMerge, CollectiveCheckValuesEnvelopePerPoint)
{
    NachweisResult* r = Create_Nachweis_Result(1, 1, 1, 0);
    LastkollektivResult* lk = Create_Lastkollektiv_Result(1, 1, 1, 0);
    ASSERT_TRUE(r && lk);
    lk->has_data = 1;
    lk->flags[0] = 1;
    Matrix_Row(&lk->check_values, 0)[0] = 0.6;
    ASSERT_EQ(Merge_Lastkollektiv_Result(lk, r), 1);
    Matrix_Row(&lk->check_values, 0)[0] = 0.2;
    ASSERT_EQ(Merge_Lastkollektiv_Result(lk, r), 1);
    EXPECT_DOUBLE_EQ(min0(r->check_extremes, 0), 0.2);
    EXPECT_DOUBLE_EQ(max0(r->check_extremes, 0), 0.6);
    Free_Lastkollektiv_Result(lk);
    Free_Nachweis_Result(r);
}

// The terms of a cell's chain, in order.
std::vector<ExtrInfoTerm> chain(const ExtrInfo* info, const ExtrInfoCell* c)
{
    std::vector<ExtrInfoTerm> out;
    for (int i = c->first, n = c->count; n-- > 0 && i >= 0; i = ExtrInfo_Term_At(info, i)->next) {
        ExtrInfoTerm t = *ExtrInfo_Term_At(info, i);
        t.next = 0;
        out.push_back(t);
    }
    return out;
}

bool same_chains(const ExtrInfo* a, const ExtrInfo* b)
{
    if (a->n_pnt != b->n_pnt || a->cells_per_point != b->cells_per_point) return false;
    for (int c = 0; c < a->n_pnt * a->cells_per_point; ++c) {
        const std::vector<ExtrInfoTerm> x = chain(a, a->cells + c), y = chain(b, b->cells + c);
        if (x.size() != y.size()) return false;
        for (size_t k = 0; k < x.size(); ++k)
            if (x[k].kind != y[k].kind || x[k].f1 != y[k].f1 || x[k].f2 != y[k].f2 || x[k].ref != y[k].ref)
                return false;
    }
    return true;
}

// Collectives merged with their origins kept back give the extremes, flags
// and chains of the merges that copy every new extreme's chain at once:
// collectives whose points share a chain, one whose points hold chains of
// their own (the kept-back origins settled before it), points without check
// values, NaN, and an extremisation merged in between (settling first).
TEST(EngineMerge, CollectiveOriginsKeptBackSettleToTheChainsCopiedAtOnce)
{
    Set_Check_Run_Shortcuts(1);
    constexpr int kPoints = 5, kValues = 11, kChecks = 3, kCollectives = 40;
    NachweisResult* eager = Create_Nachweis_Result(kPoints, kValues, kChecks, 1);
    NachweisResult* kept = Create_Nachweis_Result(kPoints, kValues, kChecks, 1);
    LastkollektivResult* lk = Create_Lastkollektiv_Result(kPoints, kValues, kChecks, 1);
    ExtremierungResult* ex = Create_Extremierung_Result(kPoints, kValues, kChecks, 1);
    ASSERT_TRUE(eager && kept && lk && ex);
    ASSERT_EQ(Defer_Lastkollektiv_Origins(kept, kCollectives), 1);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pick(-8, 8);
    std::vector<int> tags(kCollectives * kPoints);
    for (int j = 0; j < kCollectives; ++j) {
        ExtrInfo_Reset(lk->info);
        lk->has_data = 1;
        for (int i = 0; i < kPoints; ++i) {
            for (int k = 0; k < kValues; ++k) Matrix_Row(&lk->values, i)[k] = pick(rng) * 0.25;
            for (int k = 0; k < kChecks; ++k) lk->check_values.data[i * lk->check_values.stride + k] = pick(rng) * 0.1;
            lk->flags[i] = (j + i) % 3 ? 1 << (i % 4) : 0;
        }
        if (j == 7) Matrix_Row(&lk->values, 2)[4] = std::nan("");
        if (j == 0)
            // The first collective's extremes kept to the end at one point:
            // its chain settles into their cells.
            for (int k = 0; k < kValues; ++k) {
                Matrix_Row(&lk->values, 1)[k] = k % 2 ? 100.0 : -100.0;
                if (k < kChecks) lk->check_values.data[1 * lk->check_values.stride + k] = k % 2 ? -50.0 : 50.0;
            }
        const bool own = j == 23;  // every point a chain of its own
        for (int i = 0; i < kPoints; ++i) {
            ExtrInfoCell* cell = ExtrInfo_Get_Extra_Cell(lk->info, i, 0);
            if (i > 0 && !own) {
                ASSERT_EQ(ExtrInfo_Share_Cell(ExtrInfo_Get_Extra_Cell(lk->info, 0, 0), cell), 1);
                continue;
            }
            for (int t = 0; t < 1 + j % 4; ++t) {
                const ExtrInfoTerm term{EXTRINFO_LASTFALL, float(j + 0.5 * t), float(i), &tags[size_t(j * kPoints + i)], -1};
                ASSERT_EQ(ExtrInfo_Add_Single_Term(&term, cell), 1);
            }
        }
        ASSERT_EQ(Merge_Lastkollektiv_Result(lk, eager), 1);
        ASSERT_EQ(Merge_Lastkollektiv_Result(lk, kept), 1);
        // Kept back from the first collective on until the one with chains
        // of its own, and again after the extremisation.
        if (j < 23 || j > 30) ASSERT_NE(kept->kept, nullptr) << j;
        else ASSERT_EQ(kept->kept, nullptr) << j;
        if (j == 30) {
            ex->has_data = 1;
            for (int i = 0; i < kPoints; ++i) {
                for (int k = 0; k < kValues; ++k) {
                    MinMax_Min_Row(&ex->extremes, i)[k] = -2.5;
                    MinMax_Max_Row(&ex->extremes, i)[k] = 2.5;
                    const ExtrInfoTerm term{EXTRINFO_EXTREMIERUNG_REF, float(k), 1.0f, ex, -1};
                    ASSERT_EQ(ExtrInfo_Set_Term(&term, ExtrInfo_Get_Cell(ex->info, i, k, i % 2)), 1);
                }
                ex->flags[i] = 0;
            }
            ASSERT_EQ(Merge_Extremierung_Result(ex, eager), 1);
            ASSERT_EQ(Merge_Extremierung_Result(ex, kept), 1);
            EXPECT_EQ(kept->kept, nullptr);
            ASSERT_EQ(Defer_Lastkollektiv_Origins(kept, kCollectives), 1);
        }
    }
    Settle_Lastkollektiv_Origins(kept);
    EXPECT_EQ(kept->kept, nullptr);
    const size_t bytes = sizeof(double) * size_t(kPoints) * size_t(eager->extremes.stride);
    EXPECT_EQ(0, std::memcmp(eager->data, kept->data, bytes));
    EXPECT_EQ(0, std::memcmp(eager->flags, kept->flags, sizeof(int) * kPoints));
    EXPECT_TRUE(same_chains(eager->info, kept->info));
    EXPECT_TRUE(same_chains(eager->check_info, kept->check_info));
    // Not vacuous: cells hold chains of several collectives.
    EXPECT_GT(ExtrInfo_Get_Cell(kept->info, 1, 3, 1)->count, 0);
    Free_Extremierung_Result(ex);
    Free_Lastkollektiv_Result(lk);
    Free_Nachweis_Result(eager);
    Free_Nachweis_Result(kept);
}

}  // namespace
