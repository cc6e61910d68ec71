// The per-point pass of the check-type callbacks and the getter wrappers.
#include "kalkextr/extr/appextr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three points with ids 0, 1, -1 over a type with two descriptor words.
struct Fixture {
    int point_ids[3] = {0, 1, -1};
    NachweisTyp typ = {3, point_ids, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
    int desc[2] = {1, 0};
    Nachweisdaten data{};
    Fixture()
    {
        data.param = &typ;
        data.desc_ints = desc;
    }
};

struct Call {
    int point;
    double first;
    int n;
};
std::vector<Call> g_calls;

int value_cb(Nachweisdaten*, int point, int* flags, const double* row)
{
    g_calls.push_back({point, row[0], -1});
    *flags |= 0x100;  // set in place, must survive the OR
    return 2;
}

int point_cb(Nachweisdaten*, int point, int*, int n, const double* mn, const double* mx)
{
    g_calls.push_back({point, (mn && mx) ? mn[0] + mx[0] : 0.0, n});
    return 4;
}

TEST(PointCallbacks, TakingPartFollowsDescriptorWordsAndIds)
{
    Fixture f;
    EXPECT_EQ(Nachweis_Point_Takes_Part(&f.data, 0), 1);
    EXPECT_EQ(Nachweis_Point_Takes_Part(&f.data, 1), 0);  // bit 0 clear
    EXPECT_EQ(Nachweis_Point_Takes_Part(&f.data, 2), 1);  // id -1
    f.point_ids[1] = 7;                                   // id beyond the descriptor words
    EXPECT_EQ(Nachweis_Point_Takes_Part(&f.data, 1), 1);
    f.typ.point_ids = nullptr;                            // no id list: every point
    f.point_ids[1] = 1;
    EXPECT_EQ(Nachweis_Point_Takes_Part(&f.data, 1), 1);
    EXPECT_EQ(Nachweis_Point_Takes_Part(nullptr, 0), 1);
}

TEST(PointCallbacks, ValueCallbackRunsOnMinimumRowsFirstThenPointCallback)
{
    Fixture f;
    // n_nw = 2: per point a 2x2 minimum block then a 2x2 maximum block.
    std::vector<double> buf(3 * 8);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j) buf[i * 8 + j] = i * 100 + j;
    ResultMatrixPair pair{buf.data(), 3, 2, 8, 0, 4};
    int flags[3] = {0, 0, 0};
    g_calls.clear();
    Apply_Point_Callbacks(&f.data, flags, &pair, value_cb, point_cb);

    // Point 1 does not take part: untouched.
    EXPECT_EQ(flags[0], 0x106);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 0x106);
    ASSERT_EQ(g_calls.size(), 10u);  // 2 x n_nw value calls + 1 point call, for 2 points
    const double firsts[5] = {0, 2, 4, 6, 0 + 4};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(g_calls[j].point, 0);
        EXPECT_DOUBLE_EQ(g_calls[j].first, firsts[j]);
        EXPECT_EQ(g_calls[j].n, -1);
    }
    EXPECT_EQ(g_calls[4].n, 2);
    EXPECT_DOUBLE_EQ(g_calls[4].first, firsts[4]);
    EXPECT_EQ(g_calls[5].point, 2);
    EXPECT_DOUBLE_EQ(g_calls[5].first, 200.0);
}

TEST(PointCallbacks, NoCheckValuesStillCallsPointCallbackWithZero)
{
    Fixture f;
    ResultMatrixPair pair{nullptr, 3, 0, 0, 0, 0};
    int flags[3] = {0, 0, 8};
    g_calls.clear();
    Apply_Point_Callbacks(&f.data, flags, &pair, value_cb, point_cb);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].point, 0);
    EXPECT_EQ(g_calls[0].n, 0);
    EXPECT_EQ(g_calls[1].point, 2);
    EXPECT_EQ(flags[0], 4);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 12);
}

struct GetterSeen {
    int number, id, node, index;
    void* user;
};
GetterSeen g_seen;

int lf_getter(int number, int id, void* user, int index, ResultMatrix*)
{
    g_seen = {number, id, -99, index, user};
    return 1;
}

int node_getter(int number, int id, int node, void* user, int index, ResultMatrix*)
{
    g_seen = {number, id, node, index, user};
    return 1;
}

TEST(ResultGetterWrappers, PassNumberIdUserIndexAndNode)
{
    int user_word = 0;
    NachweisTyp_GetResult g{14, lf_getter, nullptr, nullptr, nullptr, node_getter, nullptr, &user_word};
    Result_Getter_Call call{&g, -1, 5};
    Lastfall lf{};
    lf.header.number = 3;
    lf.header.id = 42;
    Lastkollektiv lk{};
    lk.header.number = 8;
    lk.header.id = 9;
    ResultMatrix out{};

    EXPECT_EQ(Call_Lastfall_Result_Getter(&lf, &call, &out), 1);
    EXPECT_EQ(g_seen.number, 3);
    EXPECT_EQ(g_seen.id, 42);
    EXPECT_EQ(g_seen.index, -1);
    EXPECT_EQ(g_seen.user, &user_word);

    EXPECT_EQ(Call_Node_Lastkollektiv_Result_Getter(&lk, &call, &out), 1);
    EXPECT_EQ(g_seen.number, 8);
    EXPECT_EQ(g_seen.id, 9);
    EXPECT_EQ(g_seen.node, 5);

    // Missing getters, records or objects answer 0 without calling anything.
    g_seen = {};
    EXPECT_EQ(Call_Lastkollektiv_Result_Getter(&lk, &call, &out), 0);
    EXPECT_EQ(Call_Node_Lastfall_Result_Getter(&lf, &call, &out), 0);
    EXPECT_EQ(Call_Third_Result_Getter(nullptr, &call, nullptr), 0);
    EXPECT_EQ(Call_Lastfall_Result_Getter(&lf, nullptr, &out), 0);
    EXPECT_EQ(Call_Lastfall_Result_Getter(nullptr, &call, &out), 0);
    EXPECT_EQ(g_seen.number, 0);
}

}  // namespace
