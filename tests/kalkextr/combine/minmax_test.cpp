// Min/max kernels: factor choice, set, add, update and envelope of pairs,
// the masked members and the recording twins.
#include "kalkextr/combine/minmax.h"
#include "kalkextr/combine/extrinfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A pair of `rows` points and n components in the layout of the combination:
// per point 2 n^2 doubles, minimum plane first.
struct Pair {
    int n;
    std::vector<double> data;
    ResultMatrixPair view;
    Pair(int rows, int n_) : n(n_), data(size_t(rows) * 2 * n_ * n_, 0.0)
    {
        view = ResultMatrixPair{data.data(), rows, n, 2 * n * n, 0, n * n};
    }
    std::vector<double> row(int p, int k, int sign) const
    {
        const double* r = data.data() + p * 2 * n * n + (sign ? n * n : 0) + k * n;
        return std::vector<double>(r, r + n);
    }
    void set_row(int p, int k, int sign, std::vector<double> v)
    {
        double* r = data.data() + p * 2 * n * n + (sign ? n * n : 0) + k * n;
        for (int j = 0; j < n; ++j) r[j] = v[size_t(j)];
    }
};

struct Matrix {
    std::vector<double> data;
    ResultMatrix view;
    Matrix(int rows, int cols, std::vector<double> v) : data(std::move(v))
    {
        view = ResultMatrix{data.data(), rows, cols, cols};
    }
};

using V = std::vector<double>;

}  // namespace

TEST(MinMaxKernels, TwoFactorSetPutsTheLargerFactorOnTheSideOfTheSign)
{
    struct Case {
        double lead;
        V min_row, max_row;
    };
    // f1 = 1.35, f2 = 1.0 on a leading value of -10 and of +10.
    const Case cases[] = {
        {-10, {-13.5, 2.7}, {-10, 2}},
        {+10, {10, 2}, {13.5, 2.7}},
    };
    for (const Case& c : cases) {
        Matrix m(1, 2, {c.lead, 2});
        Pair p(1, 2);
        MinMax_Set_From_Matrix(&m.view, 0, 2, &p.view, 0, 0, 1.35, 1.0);
        const V mn = p.row(0, 0, 0), mx = p.row(0, 0, 1);
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(mn[size_t(j)], c.min_row[size_t(j)], 1e-12) << c.lead;
            EXPECT_NEAR(mx[size_t(j)], c.max_row[size_t(j)], 1e-12) << c.lead;
        }
    }
}

TEST(MinMaxKernels, FactorsOfOneCopyTheRowIntoBothPlanes)
{
    Matrix m(2, 2, {-3, -4, 5, -6});
    Pair p(2, 2);
    MinMax_Set_From_Matrix(&m.view, 0, 2, &p.view, 0, 0, 1, 1);
    for (int k = 0; k < 2; ++k)
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(p.row(0, k, s), (V{-3, -4}));
            EXPECT_EQ(p.row(1, k, s), (V{5, -6}));
        }
}

TEST(MinMaxKernels, SelectExtrFactorTiesAndNegativeFactors)
{
    const double A[] = {8, 1};   // maximum leading row
    const double B[] = {-2, 3};  // minimum leading row
    ExtrFactorSelect tie = {1.5, 1.5, 0, 0, A, B, nullptr, nullptr, 0};
    Select_Extr_Factor(&tie);
    EXPECT_EQ(tie.max_row, A);
    EXPECT_EQ(tie.min_row, B);
    EXPECT_EQ(tie.max_factor, 1.5);  // the maximum goes to f1 ...
    EXPECT_EQ(tie.min_factor, 1.5);  // ... and the minimum to f2
    // Tell the two apart by sign: f1 = f2 = 0 ties at zero.
    ExtrFactorSelect zero = {0.0, -0.0, 0, 0, A, B, nullptr, nullptr, 0};
    Select_Extr_Factor(&zero);
    EXPECT_TRUE(zero.max_factor == 0.0 && !std::signbit(zero.max_factor));
    EXPECT_TRUE(std::signbit(zero.min_factor));

    // A negative f1 takes the minimum row for its larger product.
    ExtrFactorSelect neg = {-1.0, 1.0, 0, 0, A, B, nullptr, nullptr, 0};
    Select_Extr_Factor(&neg);
    // H1 = -1 * -2 = 2 (row B), L1 = -8 (row A); H2 = 8 (row A), L2 = -2 (row B).
    EXPECT_EQ(neg.max_factor, 1.0);
    EXPECT_EQ(neg.max_row, A);
    EXPECT_EQ(neg.min_factor, -1.0);
    EXPECT_EQ(neg.min_row, A);
}

TEST(MinMaxKernels, AddWithSingleFactorGoesToTheSideOfItsSign)
{
    Pair p(2, 1);
    Matrix m(2, 1, {-2, 0});
    MinMax_Add_From_Matrix(&m.view, 0, 1, &p.view, 0, 0, 1.5, 0.0);
    EXPECT_EQ(p.row(0, 0, 0), V{-3});  // -2: minimum only
    EXPECT_EQ(p.row(0, 0, 1), V{0});
    EXPECT_EQ(p.row(1, 0, 0), V{0});   // 0: maximum only
    EXPECT_EQ(p.row(1, 0, 1), V{0});
    // Two factors superpose on both sides without a shortcut for 1.
    Matrix q(2, 1, {4, -4});
    MinMax_Add_From_Matrix(&q.view, 0, 1, &p.view, 0, 0, 1.0, 0.5);
    EXPECT_EQ(p.row(0, 0, 0), V{-1});
    EXPECT_EQ(p.row(0, 0, 1), V{4});
    EXPECT_EQ(p.row(1, 0, 0), V{-4});
    EXPECT_EQ(p.row(1, 0, 1), V{-2});
}

TEST(MinMaxKernels, UpdateReplacesOnlyStrictlyMoreExtremeRowsAndKeepsTheirRecord)
{
    auto* info = ExtrInfo_Create(1, 2, 0);
    Pair p(1, 2);
    const int lf_a = 0, lf_b = 0;
    const ExtrInfoTerm ta = {EXTRINFO_LASTFALL, 1, 1, &lf_a, -1};
    const ExtrInfoTerm tb = {EXTRINFO_LASTFALL, 1, 1, &lf_b, -1};
    Matrix a(1, 2, {5, 1});
    MinMax_Set_From_Matrix_Info(&a.view, 0, 2, &p.view, 0, 0, 1, 1, &ta, &ta, info);
    Matrix equal(1, 2, {5, 9});
    MinMax_Update_From_Matrix_Info(&equal.view, 0, 2, &p.view, 0, 0, 1, 1, &tb, &tb, info);
    EXPECT_EQ(p.row(0, 0, 1), (V{5, 1}));
    EXPECT_EQ(ExtrInfo_Term_At(info, ExtrInfo_Get_Cell(info, 0, 0, 1)->first)->ref, &lf_a);
    // Leading component 1: 9 beats 1, so max row 1 takes the new row and its term.
    EXPECT_EQ(p.row(0, 1, 1), (V{5, 9}));
    EXPECT_EQ(ExtrInfo_Term_At(info, ExtrInfo_Get_Cell(info, 0, 1, 1)->first)->ref, &lf_b);
    // Two factors: the larger product competes for the maximum, the smaller for the minimum.
    Matrix c(1, 2, {4, 0});
    MinMax_Update_From_Matrix(&c.view, 0, 2, &p.view, 0, 0, 1.5, 0.0);
    EXPECT_EQ(p.row(0, 0, 1), (V{6, 0}));
    EXPECT_EQ(p.row(0, 0, 0), (V{0, 0}));
    ExtrInfo_Free(info);
}

TEST(MinMaxKernels, PairSetAddAndEnvelope)
{
    Pair src(1, 1), dst(1, 1);
    src.set_row(0, 0, 0, {-2});
    src.set_row(0, 0, 1, {3});
    // A negative factor turns the source maximum into the destination minimum.
    MinMax_Set_From_MinMax(&src.view, 0, 1, &dst.view, 0, 0, -1.0, -1.0);
    EXPECT_EQ(dst.row(0, 0, 0), V{-3});
    EXPECT_EQ(dst.row(0, 0, 1), V{2});
    MinMax_Add_From_MinMax(&src.view, 0, 1, &dst.view, 0, 0, 1.0, 0.0);
    EXPECT_EQ(dst.row(0, 0, 0), V{-5});  // + 1.0 * -2
    EXPECT_EQ(dst.row(0, 0, 1), V{5});   // + 1.0 * 3
    Pair other(1, 1);
    other.set_row(0, 0, 0, {-4});
    other.set_row(0, 0, 1, {7});
    MinMax_Envelope(&other.view, 0, 1, &dst.view, 0, 0, 1, 1);
    EXPECT_EQ(dst.row(0, 0, 0), V{-5});  // -4 is not lower
    EXPECT_EQ(dst.row(0, 0, 1), V{7});
    MinMax_Envelope(&other.view, 0, 1, &dst.view, 0, 0, 1.0, 0.5);
    EXPECT_EQ(dst.row(0, 0, 1), V{7});   // candidates 7 and 3.5: equal keeps
}

TEST(MinMaxKernels, PairRecordingCopiesTheChosenSourceCellScaled)
{
    auto* si = ExtrInfo_Create(1, 1, 0);
    auto* di = ExtrInfo_Create(1, 1, 0);
    const int lf = 0;
    const ExtrInfoTerm tmin = {EXTRINFO_LASTFALL, 1, 1, &lf, -1};
    const ExtrInfoTerm tmax = {EXTRINFO_LASTFALL, 2, 1, &lf, -1};
    ExtrInfo_Set_Term(&tmin, ExtrInfo_Get_Cell(si, 0, 0, 0));
    ExtrInfo_Set_Term(&tmax, ExtrInfo_Get_Cell(si, 0, 0, 1));
    Pair src(1, 1), dst(1, 1);
    src.set_row(0, 0, 0, {-1});
    src.set_row(0, 0, 1, {1});
    MinMax_Set_From_MinMax_Info(&src.view, 0, 1, &dst.view, 0, 0, -3.0, -3.0, si, di);
    // The destination maximum (3) comes from the source minimum scaled by -3.
    const ExtrInfoCell* mx = ExtrInfo_Get_Cell(di, 0, 0, 1);
    ASSERT_EQ(mx->count, 1);
    EXPECT_FLOAT_EQ(ExtrInfo_Term_At(di, mx->first)->f1, -3.0f);
    const ExtrInfoCell* mn = ExtrInfo_Get_Cell(di, 0, 0, 0);
    EXPECT_FLOAT_EQ(ExtrInfo_Term_At(di, mn->first)->f1, -6.0f);
    MinMax_Add_From_MinMax_Info(&src.view, 0, 1, &dst.view, 0, 0, 1, 1, si, di);
    EXPECT_EQ(ExtrInfo_Get_Cell(di, 0, 0, 1)->count, 2);
    ExtrInfo_Free(si);
    ExtrInfo_Free(di);
}

TEST(MinMaxKernels, MaskedMembersSkipUnselectedRowsAndCollectFlags)
{
    Matrix m(3, 1, {1, -5, 2});
    Pair p(3, 1);
    for (int r = 0; r < 3; ++r) {
        p.set_row(r, 0, 0, {-100});
        p.set_row(r, 0, 1, {100});
    }
    int none[3] = {0, 0, 0};
    int flags[3] = {0, 4, 0};
    MinMax_Update_From_Matrix_Masked(&m.view, 0, 1, &p.view, 0, 0, none, flags);
    EXPECT_EQ(p.row(0, 0, 1), V{100});
    EXPECT_EQ(flags[1], 4);
    // First time on a point with flag 0: copied even though less extreme than the leftovers.
    int sel[3] = {1, 2, 0};
    MinMax_Update_From_Matrix_Masked(&m.view, 0, 1, &p.view, 0, 0, sel, flags);
    EXPECT_EQ(p.row(0, 0, 0), V{1});
    EXPECT_EQ(p.row(0, 0, 1), V{1});
    EXPECT_EQ(p.row(1, 0, 0), V{-100});  // flagged already: a plain update
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 6);
    EXPECT_EQ(flags[2], 0);
    int set_flags[3] = {9, 9, 9};
    MinMax_Set_From_Matrix_Masked(&m.view, 0, 1, &p.view, 0, 0, sel, set_flags);
    EXPECT_EQ(set_flags[0], 1);
    EXPECT_EQ(set_flags[1], 2);
    EXPECT_EQ(set_flags[2], 9);
    EXPECT_EQ(p.row(1, 0, 1), V{-5});
}

TEST(MinMaxKernels, ViewsThatDoNotFitAreLeftAlone)
{
    Matrix m(1, 2, {1, 2});
    Pair p(1, 2);
    EXPECT_EQ(MinMax_Set_From_Matrix(&m.view, 1, 2, &p.view, 0, 0, 1, 1), 0);  // columns beyond the source
    EXPECT_EQ(MinMax_Set_From_Matrix(&m.view, 0, 2, &p.view, 0, 1, 1, 1), 0);  // plane too narrow
    EXPECT_EQ(MinMax_Set_From_Matrix(&m.view, 0, 2, &p.view, 1, 0, 1, 1), 1);  // no row left: nothing written
    EXPECT_EQ(p.row(0, 0, 0), (V{0, 0}));
}

TEST(MinMaxKernels, PlainCopyAndAddOfColumnBlocks)
{
    Matrix src(2, 3, {1, 2, 3, 4, 5, 6});
    Matrix whole(2, 3, {0, 0, 0, 0, 0, 0});
    Matrix part(3, 2, {9, 9, 9, 9, 9, 9});
    // A block of columns into other rows: strided rows.
    Matrix_Copy_Factor(&src.view, 1, 2, &part.view, 1, 0, 2.0);
    EXPECT_EQ(part.data, (V{9, 9, 4, 6, 10, 12}));
    Matrix_Add_Factor(&src.view, 1, 2, &part.view, 1, 0, -1.0);
    EXPECT_EQ(part.data, (V{9, 9, 2, 3, 5, 6}));
    // Whole matrices: the contiguous pass gives the same sums.
    Matrix_Copy_Factor(&src.view, 0, 3, &whole.view, 0, 0, 1.0);
    Matrix_Add_Factor(&src.view, 0, 3, &whole.view, 0, 0, 0.5);
    EXPECT_EQ(whole.data, (V{1.5, 3, 4.5, 6, 7.5, 9}));
}

// Whole-block additions of random values and factors, for sizes around the
// groups of four: the bits of a value-by-value multiply and add.
TEST(MinMaxKernels, WholeBlockAdditionGivesTheBitsOfTheValueByValueSum)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    for (int rows : {1, 2, 3, 7, 325}) {
        for (int cols : {1, 3, 4, 5, 14}) {
            const int n = rows * cols;
            V src(static_cast<size_t>(n)), sum(static_cast<size_t>(n));
            for (double& x : src) x = value(rng) * (rng() % 4 == 0 ? 1e-12 : 1.0);
            for (double& x : sum) x = value(rng);
            Matrix s(rows, cols, src), d(rows, cols, sum);
            const double f = rng() % 3 == 0 ? -1.0 : value(rng) / 1e5;
            V expected = sum;
            for (int j = 0; j < n; ++j) {
                const volatile double product = f * src[size_t(j)];
                expected[size_t(j)] += product;
            }
            ASSERT_EQ(Matrix_Add_Factor(&s.view, 0, cols, &d.view, 0, 0, f), 1);
            for (int j = 0; j < n; ++j)
                ASSERT_EQ(std::memcmp(&d.data[size_t(j)], &expected[size_t(j)], sizeof(double)), 0)
                    << rows << "x" << cols << " value " << j;
        }
    }
}

// Plain copies of column blocks into wider rows, for block widths around the
// pairs of the short-row copy and past its length: every copied value and
// nothing beside it.
TEST(MinMaxKernels, PlainColumnCopiesOfEveryWidth)
{
    for (int n : {1, 2, 3, 13, 14, 31, 32, 33, 40}) {
        const int rows = 3, cols = n + 2, wide = n + 5;
        V src(static_cast<size_t>(rows * cols)), dst(static_cast<size_t>(rows * wide), -7.0);
        for (size_t i = 0; i < src.size(); ++i) src[i] = 0.5 + double(i);
        Matrix s(rows, cols, src), d(rows, wide, dst);
        ASSERT_EQ(Matrix_Copy_Factor(&s.view, 1, n, &d.view, 0, 2, 1.0), 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < wide; ++c) {
                const double want = c >= 2 && c < 2 + n ? src[size_t(r * cols + 1 + c - 2)] : -7.0;
                ASSERT_EQ(d.data[size_t(r * wide + c)], want) << n << " " << r << " " << c;
            }
    }
}

// The update with a table of leading values against the plain update, over
// random rows merged one after the other: the same extremes and the same
// recorded origins, for an even and an odd number of components, fewer
// than eight and several blocks of eight with some left over, more than
// the 64 components looked at in one go, with the
// table exact, lagging behind the destination (less extreme, as after merges
// that passed it by), and with ties and NaN.
TEST(MinMaxKernels, LeadingTableUpdateIsThePlainUpdate)
{
    const int rows = 5;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(-6, 6);
    for (int n : {1, 2, 3, 4, 5, 19, 39, 47, 64, 65, 130})
    for (int lag : {0, 1}) {
        Pair plain(rows, n), quick(rows, n);
        auto* pi = ExtrInfo_Create(rows, n, 0);
        auto* qi = ExtrInfo_Create(rows, n, 0);
        std::vector<double> lead(size_t(rows) * 2 * n);
        for (int step = 0; step < 60; ++step) {
            std::vector<double> v(size_t(rows) * n);
            for (double& x : v) x = pick(rng) * 0.5;
            if (step % 17 == 5) v[3] = std::nan("");
            Matrix m(rows, n, v);
            auto* si = ExtrInfo_Create(rows, 0, 1);
            const int tag = step;
            const ExtrInfoTerm t = {EXTRINFO_LASTFALL, float(step), 1, &tag, -1};
            for (int p = 0; p < rows; ++p) ExtrInfo_Set_Term(&t, ExtrInfo_Get_Extra_Cell(si, p, 0));
            if (step == 0) {
                MinMax_Set_From_Matrix_PointInfo(&m.view, 0, n, &plain.view, 0, 0, 1, 1, si, pi);
                MinMax_Set_From_Matrix_PointInfo(&m.view, 0, n, &quick.view, 0, 0, 1, 1, si, qi);
                MinMax_Leading_Values(&quick.view, n, lead.data());
                if (lag)
                    for (int p = 0; p < rows; ++p)
                        for (int k = 0; k < n; ++k) {
                            lead[size_t(p) * 2 * n + k] += 2.0;      // minima less low
                            lead[size_t(p) * 2 * n + n + k] -= 2.0;  // maxima less high
                        }
            } else {
                MinMax_Update_From_Matrix_PointInfo(&m.view, 0, n, &plain.view, 0, 0, 1, 1, si, pi);
                MinMax_Update_Leading_PointInfo(&m.view, n, &quick.view, lead.data(), si, qi);
            }
            ExtrInfo_Free(si);
            ASSERT_EQ(0, std::memcmp(plain.data.data(), quick.data.data(), plain.data.size() * sizeof(double)))
                << "lag " << lag << " step " << step;
            for (int p = 0; p < rows; ++p)
                for (int k = 0; k < n; ++k)
                    for (int sign = 0; sign < 2; ++sign) {
                        const ExtrInfoCell* a = ExtrInfo_Get_Cell(pi, p, k, sign);
                        const ExtrInfoCell* b = ExtrInfo_Get_Cell(qi, p, k, sign);
                        ASSERT_EQ(a->count, b->count);
                        if (a->count > 0) {
                            ASSERT_EQ(ExtrInfo_Term_At(pi, a->first)->f1, ExtrInfo_Term_At(qi, b->first)->f1);
                        }
                    }
        }
        ExtrInfo_Free(pi);
        ExtrInfo_Free(qi);
    }
}

// The masked update with a table of leading values against the plain masked
// update, over random rows with random selections: points set for the first
// time, points updated, NaN, and between the merges another level's plain
// update of both destinations (which sets points without a flag and makes
// the others more extreme behind the table's back).  The same extremes,
// flags and recorded origins.
TEST(MinMaxKernels, MaskedLeadingTableUpdateIsThePlainMaskedUpdate)
{
    const int rows = 12;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(-6, 6);
    for (int n : {1, 3, 4, 10, 17, 39, 70}) {
        Pair plain(rows, n), quick(rows, n);
        auto* pi = ExtrInfo_Create(rows, n, 0);
        auto* qi = ExtrInfo_Create(rows, n, 0);
        std::vector<int> pflags(rows, 0), qflags(rows, 0);
        std::vector<double> lead(size_t(rows) * 2 * n);
        bool made = false;
        for (int step = 0; step < 80; ++step) {
            std::vector<double> v(size_t(rows) * n);
            for (double& x : v) x = pick(rng) * 0.5;
            if (step % 13 == 4) v[size_t(n) + 1] = std::nan("");
            std::vector<int> sel(rows);
            for (int& s : sel) s = rng() % 2 == 0 ? 0 : int(1u << (rng() % 4));
            Matrix m(rows, n, v);
            auto* si = ExtrInfo_Create(rows, 0, 1);
            const int tag = step;
            const ExtrInfoTerm t = {EXTRINFO_LASTFALL, float(step), 1, &tag, -1};
            for (int p = 0; p < rows; ++p) ExtrInfo_Set_Term(&t, ExtrInfo_Get_Extra_Cell(si, p, 0));
            if (step % 3 == 2) {
                // Another level, merged without the table.
                MinMax_Update_From_Matrix_Masked(&m.view, 0, n, &plain.view, 0, 0, sel.data(), pflags.data());
                MinMax_Update_From_Matrix_Masked(&m.view, 0, n, &quick.view, 0, 0, sel.data(), qflags.data());
            } else {
                if (step > 0 && !made) {
                    MinMax_Masked_Leading_Values(&quick.view, n, qflags.data(), lead.data());
                    made = true;
                }
                MinMax_Update_From_Matrix_Masked_PointInfo(&m.view, 0, n, &plain.view, 0, 0, sel.data(),
                                                           pflags.data(), si, pi);
                MinMax_Update_Masked_Leading_PointInfo(&m.view, n, &quick.view, made ? lead.data() : nullptr,
                                                       sel.data(), qflags.data(), si, qi);
            }
            ExtrInfo_Free(si);
            ASSERT_EQ(0, std::memcmp(plain.data.data(), quick.data.data(), plain.data.size() * sizeof(double)))
                << "n " << n << " step " << step;
            ASSERT_EQ(pflags, qflags) << "n " << n << " step " << step;
            for (int p = 0; p < rows; ++p)
                for (int k = 0; k < n; ++k)
                    for (int sign = 0; sign < 2; ++sign) {
                        const ExtrInfoCell* a = ExtrInfo_Get_Cell(pi, p, k, sign);
                        const ExtrInfoCell* b = ExtrInfo_Get_Cell(qi, p, k, sign);
                        ASSERT_EQ(a->count, b->count);
                        if (a->count > 0) {
                            ASSERT_EQ(ExtrInfo_Term_At(pi, a->first)->f1, ExtrInfo_Term_At(qi, b->first)->f1);
                        }
                    }
        }
        ExtrInfo_Free(pi);
        ExtrInfo_Free(qi);
    }
}
