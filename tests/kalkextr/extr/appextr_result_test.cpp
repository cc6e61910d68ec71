// Layout, zeroing and size limit of the engine's per-level result records.
#include "kalkextr/extr/appextr_result.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineResultRecords, CheckResultPlanesLieInOneRowPerPoint)
{
    NachweisResult* r = Create_Nachweis_Result(3, 2, 1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->has_data, 0);
    EXPECT_EQ(r->extremes.stride, 2 * 4 + 2 * 1);
    EXPECT_EQ(r->extremes.max_offset, 4);
    EXPECT_EQ(r->check_extremes.data, r->data + 8);
    EXPECT_EQ(r->check_extremes.max_offset, 1);
    // The flag words follow the last row and start at zero.
    EXPECT_EQ(reinterpret_cast<double*>(r->flags), r->data + 3 * 10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->flags[i], 0);
    ASSERT_NE(r->info, nullptr);
    EXPECT_EQ(r->info->n_comp, 2);
    ASSERT_NE(r->check_info, nullptr);
    EXPECT_EQ(r->check_info->n_comp, 1);
    // Writing the last cell of every plane stays inside the block.
    MinMax_Max_Row(&r->check_extremes, 2)[0] = 5.0;
    EXPECT_DOUBLE_EQ(r->data[2 * 10 + 9], 5.0);
    Free_Nachweis_Result(r);
}

TEST(EngineResultRecords, LevelStridesAndWithoutRecording)
{
    ExtremierungResult* ex = Create_Extremierung_Result(2, 3, 2, 0);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->extremes.stride, 2 * 9 + 2 * 3 * 2 + 2 * 4);
    EXPECT_EQ(ex->check_rows.data, ex->data + 18);
    EXPECT_EQ(ex->check_extremes.data, ex->data + 30);
    EXPECT_EQ(ex->info, nullptr);
    EXPECT_EQ(ex->check_info, nullptr);
    Free_Extremierung_Result(ex);

    LastkollektivResult* lk = Create_Lastkollektiv_Result(4, 3, 2, 1);
    ASSERT_NE(lk, nullptr);
    EXPECT_EQ(lk->values.stride, 5);
    EXPECT_EQ(lk->check_values.data, lk->data + 3);
    ASSERT_NE(lk->info, nullptr);
    EXPECT_EQ(lk->info->n_extra, 1);
    Free_Lastkollektiv_Result(lk);

    // An explicit list keeps 2 x n_lf collectives whatever the caller says.
    LastkollektivGruppeResult* g = Create_LastkollektivGruppe_Result(2, 3, 2, 0, 7, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->n_lk, 6);
    EXPECT_EQ(g->extremes.stride, 2 * 9 + (3 + 2) * 6 + 2 * 4);
    Free_LastkollektivGruppe_Result(g);
    g = Create_LastkollektivGruppe_Result(2, 3, 2, 0x10000001, 7, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->n_lk, 7);
    EXPECT_EQ(g->check_extremes.data, g->data + 21 + 18 + 14);
    Free_LastkollektivGruppe_Result(g);
}

TEST(EngineResultRecords, TargetAndNegativeCounts)
{
    NachweisGruppeResult* t = Create_NachweisGruppe_Result(5, 3, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->stride, 3);
    ASSERT_NE(t->info, nullptr);
    EXPECT_EQ(t->info->n_extra, 3);
    Free_NachweisGruppe_Result(t);

    t = Create_NachweisGruppe_Result(-2, -1, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_points, 0);
    EXPECT_EQ(t->n_comp, 0);
    Free_NachweisGruppe_Result(t);
    Free_NachweisGruppe_Result(nullptr);
    Free_Nachweis_Result(nullptr);
}

TEST(EngineResultRecords, OversizedGroupIsRefusedBeforeAllocating)
{
    EXPECT_EQ(Create_LastkollektivGruppe_Result(100000, 47, 47, 0, 0, 0), nullptr);
}

// Renewed in place without clearing the values: every check cell and flag
// word is zero again, every value cell keeps its value; for one check value
// up to many.
TEST(EngineResultRecords, RenewedCollectiveKeepsValuesAndClearsChecks)
{
    for (int n_nw : {0, 1, 3, 4, 5, 9}) {
        const int n_pnt = 7, n_lf = 5;
        LastkollektivResult* r = Create_Lastkollektiv_Result(n_pnt, n_lf, n_nw, 0);
        ASSERT_NE(r, nullptr);
        const int stride = n_lf + n_nw;
        for (int i = 0; i < n_pnt * stride; ++i) r->data[i] = 1.0 + i;
        for (int i = 0; i < n_pnt; ++i) r->flags[i] = 7;
        r->has_data = 1;
        ASSERT_EQ(Renew_Lastkollektiv_Result(r, n_pnt, n_lf, n_nw, 0, 1, 0), r) << n_nw;
        EXPECT_EQ(r->has_data, 0);
        for (int p = 0; p < n_pnt; ++p) {
            for (int k = 0; k < stride; ++k) {
                const int i = p * stride + k;
                EXPECT_EQ(r->data[i], k < n_lf ? 1.0 + i : 0.0) << n_nw << " " << p << " " << k;
            }
            EXPECT_EQ(r->flags[p], 0) << n_nw;
        }
        Free_Lastkollektiv_Result(r);
    }
}

}  // namespace
