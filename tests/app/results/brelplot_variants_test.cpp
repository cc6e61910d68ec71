// The plot helpers for curves given as arrays and for the selected result,
// and their printed form: ranges over strided arrays, the record of a
// printed header, and the rows a printed plot writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/brelplot.h"
#include "brellib/system/system0.h"
#include "platform/graphics_tools/xyplot.h"

namespace {

std::string Printed(int (*write)(FILE*)) {
    FILE* f = std::tmpfile();
    if (!f) return "";
    write(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

std::vector<std::vector<double>> Rows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::vector<double> row;
        for (double v; l >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

const double kX[4] = {0, 1, 2, 3};
// Two interleaved curves: a at even places, b at odd ones.
const double kAB[8] = {1, -2, 4, 0, -3, 6, 2, 1};
const double kC[4] = {0.5, 0.5, -8, 0.5};

}  // namespace

TEST(PlotVariants, RangesOverArraysStridesAndOffsets) {
    const double* const ab[2] = {kAB, kAB};
    const int strides[2] = {2, 2}, offsets[2] = {0, 1};
    const double* const one[1] = {kC};
    const double* const none[2] = {kAB, nullptr};
    const double* const seven[7] = {kC, kC, kC, kC, kC, kAB, kAB};
    struct Case {
        const char* what;
        const double* const* arrays;
        const int* strides;
        const int* offsets;
        int curves;
        double scale, min, max;
    } cases[] = {
        {"both curves of the interleaved array", ab, strides, offsets, 2, 1.0, -3, 6},
        {"the first only, scaled", ab, strides, offsets, 1, 2.0, -6, 8},
        {"null strides step by one", one, nullptr, nullptr, 1, 1.0, -8, 0.5},
        {"the range always holds 0", ab, strides, nullptr, 0, 1.0, 0, 0},
        {"a curve count of 7 reads five arrays", seven, nullptr, nullptr, 7, 1.0, -8, 0.5},
        {"a missing array leaves the range alone", none, strides, offsets, 2, 1.0, 9, 9},
    };
    for (const Case& c : cases) {
        double lo = 9, hi = 9;
        Curve_Arrays_Range(4, c.arrays, c.strides, c.offsets, c.curves, c.scale, &lo, &hi);
        EXPECT_DOUBLE_EQ(lo, c.min) << c.what;
        EXPECT_DOUBLE_EQ(hi, c.max) << c.what;
    }
    // Curve bases need their strides; the family form gives the same range.
    double lo = 9, hi = 9;
    Curve_Bases_Range(4, ab, strides, offsets, 2, 1.0, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, -3);
    EXPECT_DOUBLE_EQ(hi, 6);
    lo = hi = 9;
    Curve_Bases_Range(4, ab, nullptr, offsets, 2, 1.0, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 9) << "no strides, no range";
    const ResultFamily f{kX, kAB, 4, 2, 1};
    double flo = 9, fhi = 9;
    Result_Curve_Range(&f, 0, 2, offsets, 1.0, &flo, &fhi);
    EXPECT_DOUBLE_EQ(flo, -3);
    EXPECT_DOUBLE_EQ(fhi, 6);
}

TEST(PlotVariants, PrintHeaderRecordAndFlaggedRecord) {
    Free_All_Sections();
    XYPlotSimple r;
    Init_XY_Plot_Print_Header(0x20, 4, kX, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.right, 570);
    EXPECT_EQ(r.bottom, 88);
    EXPECT_EQ(r.curveCount, 0);
    EXPECT_EQ(r.lastPoint, 3);
    EXPECT_DOUBLE_EQ(r.scale, 1.0);
    EXPECT_EQ(r.flags, 0x20);

    const double* const bases[1] = {kC};
    const int strides[1] = {1};
    Fill_XY_Plot_Record_Flagged(0, 0, 300, 100, 0x6021, 1, 4, strides, nullptr, kX, bases, 1.0, &r);
    EXPECT_EQ(r.flags, 0x6021 | 0x1000000);
    EXPECT_FLOAT_EQ(r.yMin, -8.0f);
    EXPECT_FLOAT_EQ(r.yMax, 0.5f);
}

// The printed plot: the header names the points and curves of the header
// record; the frame writes x and each curve's value (times the scale) per
// point, the second curve of the interleaved array one place on.
TEST(PlotVariants, PrintedPlotRowsFollowTheArrays) {
    Free_All_Sections();
    const std::string header = Printed([](FILE* f) { return Print_Curve_Plot_Header(f, kX, 4, 0, 1, 2); });
    EXPECT_EQ(header, "4 0\n");
    const std::string frame = Printed([](FILE* f) {
        const double* const ab[2] = {kAB, kAB};
        const int strides[2] = {2, 2}, offsets[2] = {0, 1};
        return Print_Curve_Plot(f, kX, 4, ab, strides, offsets, 2, 0x6020, 10.0, 0);
    });
    const auto rows = Rows(frame);
    ASSERT_GE(rows.size(), 3u) << frame;
    const double expect[3][3] = {{0, 10, -20}, {1, 40, 0}, {2, -30, 60}};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(rows[i].size(), 3u) << frame;
        for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(rows[i][k], expect[i][k], 1e-3) << i << " " << k;
    }
    // Nothing to print without a file, positions or a complete set of arrays.
    const double* const missing[2] = {kAB, nullptr};
    EXPECT_EQ(Print_Curve_Plot(nullptr, kX, 4, missing, nullptr, nullptr, 1, 0, 1.0, 0), 0);
    EXPECT_EQ(Print_Curve_Plot_Header(nullptr, kX, 4, 0, 0, 0), 0);
    EXPECT_EQ(Printed([](FILE* f) {
                  const double* const m[2] = {kAB, nullptr};
                  return Print_Curve_Plot_Range(f, kX, 4, m, nullptr, nullptr, 2, 0, 1.0, -1, 1, 0);
              }),
              "");
}

// Without a calculation the analysis core has no arrays for any selected
// item: nothing is drawn or printed and the ranges stay as they were.
TEST(PlotVariants, SelectedResultWithoutResultsGivesNothing) {
    ResultFamily f{};
    EXPECT_FALSE(Selected_Result_Family(&f));
    double lo = 9, hi = 9;
    Selected_Result_Range(0, 1, nullptr, 1.0, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 9);
    EXPECT_DOUBLE_EQ(hi, 9);
    EXPECT_EQ(Printed([](FILE* f) { return Print_Selected_Plot(f, 0, 1, nullptr, 0, 1.0, 0); }), "");
    EXPECT_EQ(Printed([](FILE* f) { return Print_Selected_Plot_Header(f, 0, 0, 0); }), "");
}
