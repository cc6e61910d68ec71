// The per-point maximum table: segments between boundary markers, growing
// values, its text form written and read back, and a damaged text.
#include "kalkextr/run/extrrun.h"
#include "kalkextr/run/pointmax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads a result-point file of members with the given raw ids.
void load_points(const std::vector<int>& raw)
{
    FILE* f = std::tmpfile();
    auto put = [f](int32_t v) { std::fwrite(&v, 4, 1, f); };
    put(100);
    put(int32_t(raw.size()));
    put(0);
    put(0);
    for (int r : raw) {
        put(r);
        float x = 0.f;
        std::fwrite(&x, 4, 1, f);
    }
    put(0);
    std::rewind(f);
    Extr_Run_Context()->floats_per_point = 1;
    ASSERT_EQ(Read_Result_Point_File(f), 1);
    std::fclose(f);
}

struct Maxima : ::testing::Test {
    void TearDown() override
    {
        Reset_Point_Maxima();
        Free_Extr_Run_Data();
    }
};

}  // namespace

TEST_F(Maxima, SegmentsRunFromAnOpeningToAClosingMarker)
{
    load_points({3, -3, 4, 4, -4, 5, -5, 6, -6});
    ASSERT_EQ(Init_Point_Segment_Index(9, 2), 1);
    std::vector<int> seg;
    for (int p = 0; p < 9; ++p) seg.push_back(Get_Point_Segment(p));
    EXPECT_EQ(seg, (std::vector<int>{-1, 0, 0, 0, 0, 0, 1, 1, 1}));
    // Values per segment: every point's row, in point order.
    for (int p = 0; p < 9; ++p) {
        const double v[2] = {double(p), -double(p)};
        ASSERT_EQ(Update_Point_Maxima(p, v, 2), 1);
    }
    double out[3 * 2];
    int rows = -1;
    EXPECT_EQ(Collect_Segment_Maxima(0, out, 2, 3, &rows), 5);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ((std::vector<double>(out, out + 6)), (std::vector<double>{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(Collect_Segment_Maxima(1, out, 2, 3, &rows), 3);
    EXPECT_EQ(out[0], 6.0);
    EXPECT_EQ(Collect_Segment_Maxima(-1, out, 2, 3, &rows), 0);
    EXPECT_EQ(rows, 0);
}

TEST_F(Maxima, ValuesOnlyGrowAndASecondInitChangesNothing)
{
    load_points({1, 1, 1});
    Init_Point_Segment_Index(3, 2);
    Init_Point_Segment_Index(7, 5);
    const double a[2] = {2.0, 5.0}, b[2] = {2.0, 4.0}, c[2] = {3.0, -1.0};
    Update_Point_Maxima(1, a, 2);
    Update_Point_Maxima(1, b, 2);
    Update_Point_Maxima(1, c, 2);
    Update_Point_Maxima(9, c, 2);  // outside: ignored
    double out[3] = {-9, -9, -9};
    ASSERT_EQ(Get_Point_Maxima(1, out, 3), 1);
    EXPECT_EQ((std::vector<double>(out, out + 3)), (std::vector<double>{3.0, 5.0, 0.0}));
    // Window point 0 of a window from point 1 is point 1.
    Select_Extr_Point_Window(1, 2);
    ASSERT_EQ(Get_Point_Maxima(0, out, 2), 1);
    EXPECT_EQ(out[0], 3.0);
    EXPECT_EQ(Get_Point_Maxima(0, nullptr, 2), 0);
}

TEST_F(Maxima, TextFormRoundTripAndSnapshots)
{
    load_points({1, 2});
    Init_Point_Segment_Index(2, 2);
    const double a[2] = {1.25, -3.5}, b[2] = {7.0, 0.5};
    Update_Point_Maxima(0, a, 2);
    Update_Point_Maxima(1, b, 2);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Point_Maxima(f), 1);
    PointMaximaSnapshot* snap = Snapshot_Point_Maxima();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->count, 4);
    Reset_Point_Maxima();
    Init_Point_Segment_Index(2, 2);
    std::rewind(f);
    ASSERT_EQ(Read_Point_Maxima(f), 1);
    double out[2];
    Get_Point_Maxima(0, out, 2);
    // Values start at zero, so the negative one read back stays 0.
    EXPECT_EQ(out[0], 1.25);
    EXPECT_EQ(out[1], 0.0);
    Reset_Point_Maxima();
    Init_Point_Segment_Index(2, 2);
    ASSERT_EQ(Merge_Point_Maxima_Snapshot(snap), 1);
    Get_Point_Maxima(1, out, 2);
    EXPECT_EQ(out[0], 7.0);
    Free_Point_Maxima_Snapshot(snap);
    std::fclose(f);
}

TEST_F(Maxima, HeaderOnlyAndDamagedTexts)
{
    load_points({1, 2});
    Init_Point_Segment_Index(2, 0);
    double dummy;
    Get_Point_Maxima(0, &dummy, 0);  // makes the (empty) buffer
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Point_Maxima(f), 1);
    std::rewind(f);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "0 2 1 0\n");
    std::fclose(f);
    Reset_Point_Maxima();
    Init_Point_Segment_Index(2, 1);
    const double v = 4.0;
    Update_Point_Maxima(0, &v, 1);
    struct Case {
        const char* text;
        int result;
    };
    for (const Case& c : {Case{"1 2 0 2\n 9\n 9\n", 0}, Case{"1 2\n", 0}, Case{"1 2 1 2\n 9\n x\n", 0},
                          Case{"1 2 1 0\n", 1}}) {
        FILE* t = std::tmpfile();
        std::fputs(c.text, t);
        std::rewind(t);
        EXPECT_EQ(Read_Point_Maxima(t), c.result) << c.text;
        std::fclose(t);
        double out;
        Get_Point_Maxima(0, &out, 1);
        EXPECT_EQ(out, 4.0) << c.text;  // nothing taken over
    }
}
