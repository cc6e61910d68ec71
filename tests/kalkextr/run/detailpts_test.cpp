// Detail points and control points of a check run bound to the result
// points: a missing block, flag counts beyond 18, skipped groups and the
// record of a window point.
#include "kalkextr/run/detailpts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Points: member, position, detail id (-1 none), export id (-1 none).
struct P {
    int member;
    float x;
    int detail;
    int exp;
};

void load(const std::vector<P>& pts)
{
    FILE* f = std::tmpfile();
    auto put = [f](int32_t v) { std::fwrite(&v, 4, 1, f); };
    put(100);
    put(int32_t(pts.size()));
    put(0);
    put(0);
    int pairs = 0;
    for (const P& p : pts) {
        put(p.member);
        std::fwrite(&p.x, 4, 1, f);
        pairs += (p.detail >= 0) + (p.exp >= 0);
    }
    put(pairs);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (pts[i].detail >= 0) {
            put(int32_t(i));
            put(pts[i].detail);
        }
        if (pts[i].exp >= 0) {
            put(int32_t(i));
            put(pts[i].exp | 0x10000000);
        }
    }
    std::rewind(f);
    Extr_Run_Context()->floats_per_point = 1;
    Extr_Run_Context()->point_position_dims = 1;
    ASSERT_EQ(Read_Result_Point_File(f), 1);
    std::fclose(f);
}

FILE* text(const char* s)
{
    FILE* f = std::tmpfile();
    std::fputs(s, f);
    std::rewind(f);
    return f;
}

struct Points : ::testing::Test {
    void TearDown() override
    {
        Clear_Point_Records();
        Free_Extr_Run_Data();
    }
};

}  // namespace

TEST_F(Points, MissingBlockLeavesTheDefaultRecords)
{
    load({{1, 0.f, 1, -1}, {1, 1.f, -1, 2}});
    FILE* f = text("ANDERES\n");
    ASSERT_EQ(Read_Detail_Points(f, "2DETAILPOINTS", nullptr, nullptr), 1);
    std::fclose(f);
    const ExtrRunContext* c = Extr_Run_Context();
    EXPECT_EQ(c->n_point_records, 0);
    EXPECT_EQ(Find_Point_Record(0)->slot[0], -1);
    // One export point makes the output wanted.
    EXPECT_EQ(c->point_output_wanted, 1);
}

TEST_F(Points, DetailPointsBindToTheNearestPointWithADetailId)
{
    load({{1, 0.f, 4, -1}, {1, 2.f, 5, -1}, {2, 0.f, -1, -1}});
    FILE* f = text("2DETAILPOINTS\n0\n3\n"
                   "1 1.8 25 9 8 7 6 5 4 3 2 1 0 1 2 3 4 5 6 7 8 9 9 9 9 9 9 9\n"
                   "2 0.0 2 0 0\n"
                   "1 0.1 1 0\n");
    ASSERT_EQ(Read_Detail_Points(f, "2DETAILPOINTS", nullptr, nullptr), 1);
    std::fclose(f);
    const ExtrRunContext* c = Extr_Run_Context();
    ASSERT_EQ(c->n_point_records, 2);  // member 2 has no point with a detail id
    const PointRecord* r = Find_Point_Record(1);
    EXPECT_EQ(r->slot[0], 1);
    EXPECT_EQ(r->slot[1], 9);
    EXPECT_EQ(r->slot[18], 8);  // 25 flags read as 18
    EXPECT_EQ(Find_Point_Record(0)->slot[1], 0);
    EXPECT_EQ(Find_Point_Record(0)->slot[2], 1);  // the rest from the default record
    Select_Extr_Point_Window(1, 2);
    EXPECT_EQ(Find_Point_Record(0)->slot[0], 1);
    EXPECT_EQ(Find_Point_Record(1)->slot[0], -1);
}

TEST_F(Points, ControlPointGroupsOfOtherKindsAreSkipped)
{
    load({{1, 0.f, 4, -1}, {3, 5.f, -1, 9}});
    FILE* f = text("CONTROLPOINTS\n1\n"
                   "7 1\n1 0 0 0 0.0\nTXB1 \xAEx\xAF\n1 0\n"
                   "2 2\n3 1 0 4 5.0\nTXB7 \xAEKommentar\xAF\n2 1 1\n8 0 0 0 0.0\n1 1\n"
                   "0\n");
    const int before = Extr_Run_Context()->n_point_records;
    EXPECT_EQ(before, 0);
    const int r = Read_Control_Points(f, nullptr, 2, 0, nullptr, 0, 0, nullptr);
    std::fclose(f);
    EXPECT_EQ(r, 1);
    const ExtrRunContext* c = Extr_Run_Context();
    ASSERT_EQ(c->n_point_records, 1);  // member 8 has no point
    const PointRecord* rec = Find_Point_Record(1);
    EXPECT_EQ(rec->slot[0], 1);
    EXPECT_EQ(rec->slot[19], 2);
    EXPECT_EQ(rec->slot[20], 3);
    EXPECT_EQ(rec->slot[21], 1);
    EXPECT_EQ(rec->slot[22], 4);
    float pos;
    std::memcpy(&pos, &rec->slot[23], 4);
    EXPECT_FLOAT_EQ(pos, 5.f);
    ASSERT_NE(rec->comment, nullptr);
    EXPECT_STREQ(rec->comment, "Komment");  // the block length counts
}

TEST_F(Points, AlternativeFormReadsNodesWithExtraValuesThenThePoints)
{
    load({{1, 0.f, 4, -1}});
    FILE* f = text("4KNOTEN\n0\n1\n99 1.0 2.0 3 1 1 1\n"
                   "4DETAILPOINTS\n0\n1\n1 0.0 1 5\n");
    ASSERT_EQ(Read_Detail_Point_Block(f, "4DETAILPOINTS", 1, nullptr, "4KNOTEN", 2, nullptr), 1);
    std::fclose(f);
    const ExtrRunContext* c = Extr_Run_Context();
    EXPECT_EQ(c->n_node_records, 0);  // node 99 is not in the file
    ASSERT_EQ(c->n_point_records, 1);
    EXPECT_EQ(Find_Point_Record(0)->slot[1], 5);
}
