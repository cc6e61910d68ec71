// Hand-over of a check result into the check group's target.
#include "kalkextr/extr/appextr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Seen {
    int first, point;
    double value;
};
std::vector<Seen> g_seen;

int take_max(int first, Nachweisdaten*, int point, const double* row, double* target_row, ExtrInfoCell*,
             ExtrInfo*)
{
    g_seen.push_back({first, point, row[0]});
    if (!first || row[0] > target_row[0]) target_row[0] = row[0];
    return 0x10;
}

TEST(EngineHandOver, CallsPerLeadingRowMinimumFirstAndOrsEveryPointsFlags)
{
    int point_ids[3] = {0, 1, 0};
    NachweisTyp typ = {3, point_ids, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
    int desc[2] = {1, 0};
    Nachweisdaten nw{};
    nw.param = &typ;
    nw.desc_ints = desc;
    Nachweis check{};

    NachweisResult* r = Create_Nachweis_Result(3, 1, 2, 0);
    NachweisGruppeResult* t = Create_NachweisGruppe_Result(3, 1, 0);
    ASSERT_TRUE(r && t);
    for (int i = 0; i < 3; ++i) {
        double* mn = MinMax_Min_Row(&r->check_extremes, i);
        double* mx = MinMax_Max_Row(&r->check_extremes, i);
        mn[0] = 0.1 * i, mn[2] = 0.2 * i;  // leading rows 0 and 1 of the minimum block
        mx[0] = 0.3 * i, mx[2] = 0.4 * i;
        r->flags[i] = 1 << i;
    }
    g_seen.clear();
    ASSERT_EQ(Hand_Over_Nachweis_Result(&nw, &check, r, t, take_max), 1);
    // Point 1 does not take part: no calls, but its flag word is handed over.
    ASSERT_EQ(g_seen.size(), 8u);
    EXPECT_EQ(g_seen[0].first, 0);  // the target had no data yet
    EXPECT_EQ(g_seen[1].first, 1);
    EXPECT_EQ(g_seen[4].point, 2);
    EXPECT_EQ(g_seen[4].first, 0);
    const double order[4] = {0.2, 0.4, 0.6, 0.8};
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(g_seen[4 + j].value, order[j]);
    EXPECT_EQ(t->flags[0], 0x11);
    EXPECT_EQ(t->flags[1], 0x2);
    EXPECT_EQ(t->flags[2], 0x14);
    EXPECT_DOUBLE_EQ(t->values[2], 0.8);
    EXPECT_EQ(t->has_data, 1);

    // A second hand-over into the same target tells the callback it has data.
    g_seen.clear();
    ASSERT_EQ(Hand_Over_Nachweis_Result(&nw, &check, r, t, take_max), 1);
    EXPECT_EQ(g_seen[0].first, 1);

    EXPECT_EQ(Hand_Over_Nachweis_Result(&nw, &check, r, nullptr, take_max), 0);
    EXPECT_EQ(Hand_Over_Nachweis_Result(nullptr, &check, r, t, take_max), 0);
    Free_Nachweis_Result(r);
    Free_NachweisGruppe_Result(t);
}

}  // namespace
