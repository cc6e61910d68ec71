// Result views: case codes split into number and kind, window selection
// against the block's sizes, the load-case read error, column maps with
// cleaned values, and the file-backed view read back from a written file.
#include "kalkextr/run/resultview.h"
#include "kalkextr/block_bytes.h"
#include "kalkextr/store/blockspill.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <random>
#include <vector>

namespace {

struct Views : ::testing::Test {
    ResultBlock* block = nullptr;
    ResultView view{};
    char dir[64] = "/tmp/rviewXXXXXX";
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        block = Create_Result_Block(1, 3, 4, 1, 1, 3, 2);
        block->case_number[0] = 312;
        block->case_number[1] = 100000 + 7;
        for (int c = 0; c < 2; ++c)
            for (int p = 0; p < 4; ++p)
                for (int k = 0; k < 3; ++k)
                    block->values[c * block->case_stride + p * block->row_stride + k] = 100 * c + 10 * p + k;
        ASSERT_EQ(Init_Result_View(block, 0, &view), 1);
    }
    void TearDown() override
    {
        Close_Result_View_File(&view);
        Delete_Result_Block(block);
        Reset_Message_List();
        std::string cmd = std::string("rm -rf ") + dir;
        (void)std::system(cmd.c_str());
    }
};

}  // namespace

TEST_F(Views, CaseCodesAndWindows)
{
    EXPECT_EQ(view.case_numbers[0], 312);
    EXPECT_EQ(view.case_kinds[0], 0);
    EXPECT_EQ(view.case_numbers[1], 7);
    EXPECT_EQ(view.case_kinds[1], 1);
    ASSERT_EQ(Select_Result_View_Window(3, 1, 3, &view), 1);  // first + count = n_point
    ResultMatrix m;
    ASSERT_EQ(Get_Lastfall_Result_Matrix(7, 2, &view, 3, 3, &m), 1);
    EXPECT_EQ(m.data[0], 110.0);  // case 2, point 1
    // A second selection starts again from the block origin.
    ASSERT_EQ(Select_Result_View_Window(3, 1, 3, &view), 1);
    ASSERT_EQ(Get_Lastfall_Result_Row(312, 1, 2, &view, 1, 3, &m), 1);
    EXPECT_EQ(m.data[1], 31.0);
    EXPECT_EQ(Select_Result_View_Window(3, 2, 3, &view), 0);
    EXPECT_EQ(view.sel_points, 0);
    EXPECT_EQ(Select_Result_View_Window(4, 0, 1, &view), 0);
    EXPECT_EQ(Select_Result_View_Window(3, 0, 4, &view), 1);
    EXPECT_EQ(Get_Lastfall_Result_Matrix(7, 2, &view, 0, 3, &m), 1);  // no rows: zeroed and fine
    EXPECT_EQ(m.data, nullptr);
}

TEST_F(Views, WrongCaseIsAFatalReadError)
{
    ResultMatrix m;
    Select_Result_View_Window(3, 0, 4, &view);
    for (int index : {0, 3, 1}) {
        int result = -1;
        const int guard = Run_Fatal_Guarded([&] { return Get_Lastfall_Result_Matrix(8, index, &view, 4, 3, &m); },
                                            &result);
        EXPECT_EQ(guard, KWX_FATAL_RETURN_VALUE) << index;  // case 1 is load case 312, not 8
    }
}

TEST(ColumnMaps, ValuesAreCleanedAndEmptyColumnsStay)
{
    const double first[] = {5e-31, 3e30, -4e30, 2.0};
    const double second[] = {7.0, 8.0};
    const SourceRef map[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {0, -1}, {6, 0}};
    double out[6] = {9, 9, 9, 9, 9, 9};
    Get_Extr_Source_Values(out, map, 6, first, second);
    EXPECT_EQ((std::vector<double>(out, out + 6)), (std::vector<double>{0.0, 1e30, -1e30, 8.0, 9.0, 0.0}));
    // Pairs of two components: leading values on the diagonal, associated
    // values through index (comp << 16) | lead.
    const double mn[] = {1, 2, 3, 4}, mx[] = {5, 6, 7, 8};
    const SourceRef pmap[] = {{2, 1}, {3, 0}, {10, (0 << 16) | 1}, {9, (1 << 16) | 0}};
    double pout[4];
    Get_Extr_Source_Values_Ex(pout, pmap, 4, 3, mn, 3, mx, 3, mn, 3, mx);
    EXPECT_EQ((std::vector<double>(pout, pout + 4)), (std::vector<double>{4, 5, 7, 2}));
}

TEST(GroupCollectiveCodes, EncodeDecode)
{
    int g = -1, k = -1;
    const int code = Encode_Gruppen_Lastkollektiv(3, 12);
    EXPECT_LT(code, 0);
    EXPECT_EQ(Decode_Gruppen_Lastkollektiv(code, &g, &k), 1);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(k, 12);
    EXPECT_EQ(Decode_Gruppen_Lastkollektiv(17, &g, &k), 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(k, 17);
}

TEST_F(Views, FileBackedViewReadsItsWindow)
{
    // Header: 2 codes, -, 3 points, 2 components, case stride 8, values at 32.
    FILE* f = Open_Workfile("res.bin", "wb");
    const int32_t head[] = {2, 0, 3, 2, 8, 32, 5, 100009};
    std::fwrite(head, 4, 8, f);
    for (int c = 0; c < 2; ++c)
        for (int j = 0; j < 8; ++j) {
            const double v = 10 * c + j;
            std::fwrite(&v, 8, 1, f);
        }
    std::fclose(f);
    ResultView fv{};
    const int extra[] = {42};
    const ResultFileTemplate tmpl{"rb", 1, extra};
    ASSERT_EQ(Open_Result_View_File("res.bin", &tmpl, &fv), 1);
    EXPECT_EQ(fv.n_codes, 2);
    EXPECT_EQ(fv.n_case, 3);
    EXPECT_EQ(fv.case_numbers[1], 9);
    EXPECT_EQ(fv.case_numbers[2], 42);
    ASSERT_EQ(Load_Result_View_Window(2, 1, 2, &fv, nullptr), 1);
    EXPECT_EQ(fv.values[0], 2.0);                     // case 0, point 1
    EXPECT_EQ(fv.values[fv.sel_case_stride + 3], 15.0);  // case 1, point 2, component 1
    // A wider window row is padded with zeros.
    ASSERT_EQ(Alloc_Result_View_Window(2, 0, 3, &fv), 1);
    EXPECT_EQ(Load_Result_View_Window(2, 2, 2, &fv, nullptr), 0);  // beyond the points
    Close_Result_View_File(&fv);
    // A damaged header: case stride below points x components.
    f = Open_Workfile("bad.bin", "wb");
    const int32_t bad[] = {1, 0, 3, 2, 5, 28, 1};
    std::fwrite(bad, 4, 7, f);
    std::fclose(f);
    EXPECT_EQ(Open_Result_View_File_Default("bad.bin", &fv), 0);
    EXPECT_EQ(fv.file, nullptr);
    EXPECT_EQ(Open_Result_View_File_Default("missing.bin", &fv), 1);
    EXPECT_EQ(fv.file, nullptr);
}

TEST(Records, FixedRecordsAreFilledAndZeroed)
{
    struct R {
        int32_t w[10];
        int32_t i[230];
        char t[40];
    } r;
    std::memset(&r, 0x55, sizeof r);
    const int words[] = {1, 2};
    ASSERT_EQ(Fill_Record_10_230_40(&r, words, 2, nullptr, 0, "abc", 3), 1);
    EXPECT_EQ(r.w[1], 2);
    EXPECT_EQ(r.w[2], 0);
    EXPECT_EQ(r.i[229], 0);
    EXPECT_STREQ(r.t, "abc");
    EXPECT_EQ(Fill_Record_100_130_20(nullptr, words, 2, nullptr, 0, nullptr, 0), 0);
}

namespace {

uint64_t Bits(double v)
{
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

}  // namespace

TEST(ColumnMaps, RowBlocksCleanEveryValueLikeTheSingleValueAndSpillTheSameBytes)
{
    // Values at and around every edge of the cleaning, in rows with gaps
    // between them (strides beyond the columns).
    const double inf = 1.0 / 0.0, nan = std::strtod("nan", nullptr);
    const double edge[] = {0.0,   -0.0,    1e-30, -1e-30, 9.9e-31, -9.9e-31, 4.9e-324, 1e30,
                           -1e30, 1.1e30, -1.1e30, inf,   -inf,    nan,      2.5,      -7.25};
    const int n_edge = int(sizeof edge / sizeof edge[0]);
    constexpr int kPoints = 3, kCols = 9, kStride = 11, kCols2 = 5, kStride2 = 6;
    std::vector<double> a(size_t(kPoints) * kStride), b(size_t(kPoints) * kStride2);
    for (size_t i = 0; i < a.size(); ++i) a[i] = edge[i % n_edge] * (i % 3 == 2 ? -1.0 : 1.0);
    for (size_t i = 0; i < b.size(); ++i) b[i] = edge[(i * 5 + 3) % n_edge];
    const ResultMatrix first{a.data(), kPoints, kCols, kStride}, second{b.data(), kPoints, kCols2, kStride2};
    // Runs, a column out of order, a gap, an unknown type and the second
    // matrix's columns after the first's.
    const SourceRef map[] = {{0, 0}, {0, 1}, {0, 2}, {0, 5}, {0, 6}, {0, 4}, {0, -1}, {0, 8}, {7, 1},
                             {1, 0}, {1, 1}, {1, 4}, {1, 2}, {0, 3}, {0, 7}};
    const int n_comp = int(sizeof map / sizeof map[0]);
    const int flags[kPoints] = {1, 0x100, 4};
    const double pos[kPoints] = {0.0, 0.5, 1.0};
    // The second matrix shorter than the first: its columns are zero in
    // the last row.
    const ResultMatrix short_second{b.data(), kPoints - 1, kCols2, kStride2};
    for (const SourceRef* mp : {map, static_cast<const SourceRef*>(nullptr)})
    for (const ResultMatrix* sec : {&second, &short_second, static_cast<const ResultMatrix*>(nullptr)}) {
        ResultBlock* plain = Create_Result_Block_From_Rows(1, 11, kPoints, 1, flags, 1, pos, &first, sec, mp,
                                                           n_comp, 17, 3, nullptr);
        ASSERT_NE(plain, nullptr);
        for (int p = 0; p < kPoints; ++p)
            for (int j = 0; j < n_comp; ++j) {
                const SourceRef& m = map[j];
                double want = 0.0;
                if (mp && m.index >= 0 && m.type == 0) want = Clean_Extr_Value(a[size_t(p) * kStride + m.index]);
                if (mp && m.index >= 0 && m.type == 1 && sec && p < sec->rows)
                    want = Clean_Extr_Value(b[size_t(p) * kStride2 + m.index]);
                EXPECT_EQ(Bits(plain->values[p * plain->row_stride + j]), Bits(want)) << "point " << p << " column " << j;
            }
        EXPECT_EQ(plain->case_flags[0], 0x105);
        // The kept block reuses the memory of one spilled before, here full
        // of other values.
        ResultBlock* dirty = Create_Result_Block_Values_Unset(1, 11, kPoints + 1, 2, 3, n_comp + 2, 1);
        ASSERT_NE(dirty, nullptr);
        std::memset(dirty->buffer, 0x5A, size_t(kPoints + 1) * (3 + n_comp + 2) * sizeof(double));
        Delete_Result_Block(dirty);
        ResultBlock* spilled = Create_Spilled_Result_Block_From_Rows(1, 11, kPoints, 1, flags, 1, pos, &first, sec,
                                                                     mp, n_comp, 17, 3, nullptr);
        ASSERT_NE(spilled, nullptr);
        EXPECT_TRUE(Is_Spill_Region(spilled->buffer));
        EXPECT_TRUE(Block_Bytes(plain, false) == Block_Bytes(spilled, false));
        Delete_Result_Block(plain);
        Delete_Result_Block(spilled);
    }
    EXPECT_EQ(Clean_Extr_Value(-0.0), 0.0);
    EXPECT_EQ(Bits(Clean_Extr_Value(-0.0)), Bits(0.0));
}

TEST(ColumnMaps, LongRunsOfColumnsCleanEveryValueLikeTheSingleValue)
{
    // Runs of neighbouring columns of every length from 1 to 23 (the fast
    // path takes four at a time and ends a run with an overlapping group),
    // values of every edge of the cleaning and random ones at every place.
    const double inf = 1.0 / 0.0, nan = std::strtod("nan", nullptr);
    const double edge[] = {0.0,   -0.0,    1e-30, -1e-30, 9.9e-31, -9.9e-31, 4.9e-324, 1e30, -1e30,
                           1.1e30, -1.1e30, inf,   -inf,   nan,     2.5,      -7.25,    1e-29, -3e35};
    const int n_edge = int(sizeof edge / sizeof edge[0]);
    std::mt19937_64 rng(4711);
    std::uniform_int_distribution<int> pick(0, n_edge + 5);
    std::uniform_real_distribution<double> any(-2e30, 2e30);
    constexpr int kPoints = 7, kCols = 300, kCols2 = 300;
    std::vector<double> a(size_t(kPoints) * kCols), b(size_t(kPoints) * kCols2);
    for (std::vector<double>* v : {&a, &b})
        for (double& x : *v) {
            const int k = pick(rng);
            x = k < n_edge ? edge[k] : any(rng) * (k % 2 ? 1e-60 : 1.0);
        }
    const ResultMatrix first{a.data(), kPoints, kCols, kCols}, second{b.data(), kPoints, kCols2, kCols2};
    std::vector<SourceRef> map;
    int from[2] = {3, 1};
    for (int len = 1; len <= 23; ++len) {
        const int type = len % 2;
        for (int k = 0; k < len; ++k) map.push_back({type, from[type] + k});
        from[type] += len + 1;  // a gap between runs of the same matrix
    }
    const int n_comp = int(map.size());
    std::vector<int> flags(kPoints, 1);
    std::vector<double> pos(kPoints, 0.0);
    for (bool spilled : {false, true}) {
        ResultBlock* blk =
            spilled ? Create_Spilled_Result_Block_From_Rows(1, 11, kPoints, 1, flags.data(), 1, pos.data(), &first,
                                                             &second, map.data(), n_comp, 5, 1, nullptr)
                    : Create_Result_Block_From_Rows(1, 11, kPoints, 1, flags.data(), 1, pos.data(), &first, &second,
                                                    map.data(), n_comp, 5, 1, nullptr);
        ASSERT_NE(blk, nullptr);
        for (int p = 0; p < kPoints; ++p)
            for (int j = 0; j < n_comp; ++j) {
                const std::vector<double>& src = map[j].type == 0 ? a : b;
                const double want = Clean_Extr_Value(src[size_t(p) * kCols + map[j].index]);
                ASSERT_EQ(Bits(blk->values[p * blk->row_stride + j]), Bits(want)) << "point " << p << " column " << j;
            }
        Delete_Result_Block(blk);
    }
}
