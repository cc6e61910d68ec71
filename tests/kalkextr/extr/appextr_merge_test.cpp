// Merges of level results into a check result: set, envelope, masked check
// extremes and the flag words.
#include "kalkextr/extr/appextr_result.h"

#include <gtest/gtest.h>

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

}  // namespace
