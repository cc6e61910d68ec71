// Result store: block creation and layout, the global list and its walk,
// flag merging, views, detached lists and the result labels.
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadnchw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CleanStore : ::testing::Test {
    void SetUp() override { Clear_Result_Blocks(); }
    void TearDown() override { Clear_Result_Blocks(); }
};

int delete_all(ResultBlock*, void*) { return -1; }

std::string long_name(int flags, int kind, const void* obj)
{
    char b[120];
    const int r = Format_Result_Long_Name(b, sizeof b, flags, kind, obj);
    return std::to_string(r) + ":" + b;
}

std::string short_name(int kind, const void* obj)
{
    char b[120];
    Format_Result_Short_Name(b, sizeof b, kind, obj);
    return b;
}

}  // namespace

using ResultStore = CleanStore;

TEST_F(ResultStore, BlocksWithoutPointsOrCasesHaveNoBufferButAnId)
{
    ResultBlock* a = Create_Result_Block(1, 3, 0, 1, 1, 47, 4);
    ResultBlock* b = Create_Result_Block(2, 3, 5, -1, -2, 14, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->id, a->id + 1);
    for (ResultBlock* x : {a, b}) {
        EXPECT_EQ(x->buffer, nullptr);
        EXPECT_EQ(x->values, nullptr);
        EXPECT_EQ(x->case_number, nullptr);
        EXPECT_EQ(x->case_object, nullptr);
    }
    EXPECT_EQ(b->n_int, 0);
    EXPECT_EQ(b->n_pdbl, 0);
    EXPECT_EQ(Get_Result_Block_Count(), 2);
    EXPECT_EQ(Find_Result_Block(2, 3), b);
    EXPECT_EQ(Find_Result_Block(2, 4), nullptr);
}

TEST_F(ResultStore, LayoutOfTheAreasAndTheirStartValues)
{
    ResultBlock* b = Create_Result_Block(1, 3, 4, 2, 1, 3, 2);
    ASSERT_TRUE(b && b->buffer);
    EXPECT_EQ(b->row_stride, 3);
    EXPECT_EQ(b->case_stride, 12);
    EXPECT_EQ(static_cast<void*>(b->point_values), b->buffer);
    EXPECT_EQ(b->values, b->point_values + 4);
    EXPECT_EQ(static_cast<void*>(b->point_flags), static_cast<void*>(b->values + 2 * 4 * 3));
    EXPECT_EQ(b->case_flags, b->point_flags + 2 * 4 * 2);
    EXPECT_EQ(b->case_number, b->case_flags + 2 * 2);
    EXPECT_EQ(b->case_number[0], 1);
    EXPECT_EQ(b->case_number[1], 2);
    EXPECT_EQ(b->case_owner[1], 0);
    EXPECT_EQ(b->case_object[1], nullptr);
    for (int i = 0; i < 2 * 4 * 3; ++i) EXPECT_EQ(b->values[i], 0.0);
    EXPECT_EQ(Get_Result_Block_Case_Total(), 2);
}

TEST_F(ResultStore, MergedCaseFlagsHoldOnlyTheirOwnPoints)
{
    ResultBlock* b = Create_Result_Block(1, 11, 3, 1, 0, 1, 2);
    b->point_flags[0] = 1;
    b->point_flags[2] = 4;  // case 0
    b->point_flags[4] = 8;  // case 1
    b->case_flags[0] = 0x100;
    Merge_Result_Block_Flags(b);
    EXPECT_EQ(b->case_flags[0], 5);
    EXPECT_EQ(b->case_flags[1], 8);
}

TEST_F(ResultStore, WalkThatDeletesEveryBlockEmptiesTheList)
{
    Create_Result_Block(1, 3, 1, 0, 0, 1, 1);
    Create_Result_Block(1, 5, 1, 0, 0, 1, 1);
    EXPECT_EQ(Iterate_Result_Blocks(delete_all, nullptr), 1);
    EXPECT_EQ(Get_Result_Block_Count(), 0);
    EXPECT_EQ(Iterate_Result_Blocks(delete_all, nullptr), 1);
}

TEST_F(ResultStore, ViewsOfCasesAndPoints)
{
    ResultBlock* b = Create_Result_Block(1, 3, 2, 0, 0, 5, 2);
    ResultMatrix m;
    ASSERT_EQ(Result_Block_Case_Matrix(b, 1, &m), 1);
    EXPECT_EQ(m.data, b->values + 10);
    EXPECT_EQ(m.rows, 2);
    ResultMatrixPair p;
    ASSERT_EQ(Result_Block_Case_Pair(b, 0, &p), 1);
    EXPECT_EQ(p.cols, 2);  // odd component count rounds down
    EXPECT_EQ(p.max_offset, 2);
    ASSERT_EQ(Result_Block_Point_Matrix(b, 1, 1, &m), 1);
    EXPECT_EQ(m.data, b->values + 15);
    EXPECT_EQ(Result_Block_Point_Matrix(b, 1, 2, &m), 0);
    EXPECT_EQ(m.data, nullptr);
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(Result_Block_Case_Pair(nullptr, 0, &p), 0);
    EXPECT_EQ(Matrix_Row(&m, 0), nullptr);
}

TEST_F(ResultStore, DetachedListsSpliceExtractAndRestore)
{
    ResultBlock* a = Create_Result_Block(1, 3, 1, 0, 0, 1, 1);
    ResultBlock* b = Create_Result_Block(1, 11, 1, 0, 0, 1, 1);
    ResultBlock* c = Create_Result_Block(1, 7, 1, 0, 0, 1, 1);
    ResultBlockList moved = Extract_Block_List(
        nullptr, [](ResultBlock* x, void*) { return x->result_kind == 11 ? 1 : (x->result_kind == 7 ? -1 : 0); },
        nullptr);
    ASSERT_TRUE(moved.first);
    EXPECT_EQ(moved.first, moved.last);
    EXPECT_EQ(moved.first->result_kind, 11);
    EXPECT_EQ(Get_Result_Block_Count(), 1);
    (void)b;
    (void)c;
    ResultBlockList saved;
    Save_Result_Block_List(&saved);
    EXPECT_EQ(saved.first, a);
    EXPECT_EQ(Splice_Block_List_Before(&saved, &moved, a), 1);
    EXPECT_EQ(moved.first, nullptr);
    EXPECT_EQ(saved.first->result_kind, 11);
    EXPECT_EQ(saved.last, a);
    ResultBlockList empty = {nullptr, nullptr};
    EXPECT_EQ(Splice_Block_List_After(&saved, &empty, nullptr), 1);
    ResultBlockList elsewhere = {nullptr, nullptr};
    ResultBlock stranger{};
    EXPECT_EQ(Splice_Block_List_After(&saved, &elsewhere, &stranger), 0);
    // Restoring frees only the global blocks the record does not hold.
    Restore_Result_Block_List(&saved);
    EXPECT_EQ(Get_Result_Block_Count(), 2);
    EXPECT_EQ(First_Result_Block()->result_kind, 11);
    ResultBlockList none = {nullptr, nullptr};
    Restore_Result_Block_List(&none);
    EXPECT_EQ(Get_Result_Block_Count(), 0);
}

TEST(ResultLabels, CanonicalKinds)
{
    const int in[] = {2, 103, 6, 9, 110, 13, 214, 17, 18, 19, 20, 23, 60, 5, 40};
    const int out[] = {2, 103, 7, 7, 11, 11, 15, 15, 18, 19, 21, 21, 60, 5, 40};
    for (size_t i = 0; i < sizeof in / sizeof in[0]; ++i) EXPECT_EQ(Canonical_Result_Kind(in[i]), out[i]) << in[i];
}

TEST(ResultLabels, LongAndShortNames)
{
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* e = Add_New_Einwirkung(set, 1, 2, 1, 3, 3, "Wind", 0, nullptr);
    Lastfall* lf = Add_New_Lastfall(e, 1, 4, 4, "   ", 0, nullptr, nullptr);
    Einwirkung* imp = Add_New_Einwirkung(set, 1, 2, 1, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFECTIONS;
    Lastfall* ilf = Add_New_Lastfall(imp, 1, 50002, 50002, "Vorkr", 0, nullptr, nullptr);
    Nachweisgruppe* g = Create_Nachweisgruppe_Empty();
    Nachweis* n = Create_Nachweis_in_Gruppe(g, 0, 5, 5, "Tragf", 0, nullptr);
    Extremierung* ex = Create_Extremierung_in_Nachweis(n, 0, 2, 2, "max M");
    Extremierung* sub = Create_Extremierung(0, 1, 1, "u");
    Add_Unterextremierung(ex, sub);
    Lastkollektivgruppe* lg = Create_Lastkollektivgruppe_in_Nachweis(n, 0, 7, 7, "gen", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, 8, 8, "LK acht");

    EXPECT_EQ(long_name(0, 2, lf), "0:");
    EXPECT_EQ(long_name(0x10, 2, lf), "1:Einwirkung 3: Lastfall 4");
    EXPECT_EQ(long_name(0x30, 2, lf), "1:Einwirkung 3: Lastfall 4");  // blank name: no ": "
    EXPECT_EQ(long_name(0x20, 2, lf), "1:Einwirkung 3");
    EXPECT_EQ(long_name(0x10, 2, ilf), "1:Imperfektion 2");
    EXPECT_EQ(long_name(0x20, 2, ilf), "1:Vorkr");
    EXPECT_EQ(long_name(0x30 | 3, 7, ex), "1:Nachweis 5: Tragf: Extremierung 2: max M");
    EXPECT_EQ(long_name(0x10 | 1, 8, sub), "1:Nachweis 5: Extremierung 2/1");
    EXPECT_EQ(long_name(0x20, 5, nullptr), "0:");
    EXPECT_EQ(long_name(0x20, 5, n), "1:Zusammenfassung aller Nachweise");
    EXPECT_EQ(long_name(0x20 | 1, 14, n), "1:Nachweis 5: Zusammenfassung");
    EXPECT_EQ(long_name(0x10, 22, lg), "1:Lastkollektiv-Generierung 7");
    EXPECT_EQ(long_name(0x30, 60, imp), "1:Imperfektionen");
    EXPECT_EQ(long_name(0x30, 60, e), "1:Einwirkung 3: Wind");
    EXPECT_EQ(long_name(0x30, 99, e), "0:");
    char small[12];
    EXPECT_EQ(Format_Result_Long_Name(small, sizeof small, 0x30 | 3, 7, ex), 1);
    EXPECT_STREQ(small, "Nachweis 5:");

    EXPECT_EQ(short_name(2, lf), "E3/L4");
    EXPECT_EQ(short_name(2, ilf), "I2");
    EXPECT_EQ(short_name(7, ex), "NW5/EX2");
    EXPECT_EQ(short_name(11, lk), "NW5/LK8");
    EXPECT_EQ(short_name(15, n), "Nachw. 5");
    EXPECT_EQ(short_name(21, lg), "NW5/LG7");
    EXPECT_EQ(short_name(60, imp), "Imperf.");
    EXPECT_EQ(short_name(60, e), "Einw. 3");
    Free_Nachweisgruppe(g);
    Free_Einwirkungsgruppe(set);
}
