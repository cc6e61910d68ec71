// Section data at result points: transformation of the first dims
// coordinates, table growth, empty references and the run's hook.
#include "kalkextr/run/extrrun.h"
#include "kalkextr/run/pointsect.h"

#include <gtest/gtest.h>

namespace {

struct Call {
    int mode = -1;
    int section = -1;
    float coords[3] = {};
    void* client = nullptr;
};
Call g_last;

int section_cb(int mode, int section, const float* c, void** s, void**, void**, void* client)
{
    g_last.mode = mode;
    g_last.section = section;
    for (int k = 0; k < 3; ++k) g_last.coords[k] = c ? c[k] : 0.f;
    g_last.client = client;
    if (s) *s = client;
    return 1;
}

struct Sections : ::testing::Test {
    int client_a = 1, client_b = 2, ref_client = 3, point_client = 4;
    void SetUp() override
    {
        const PointSectionDesc d[] = {{7, 2, "A", section_cb, &client_a}, {7, 3, "B", section_cb, &client_b},
                                      {8, 3, "C", nullptr, nullptr}};
        ASSERT_EQ(Init_Point_Section_Tables(3, d), 1);
    }
    void TearDown() override { Free_Point_Section_Data(); }
};

}  // namespace

TEST_F(Sections, TwoDimensionalMemberKeepsZAndTransformsXY)
{
    const float origin[] = {10.f, 20.f, 30.f}, scale[] = {2.f, -1.f, 5.f};
    ASSERT_EQ(Store_Point_Section_Ref(7, 0, 12, origin, scale, &ref_client), 1);
    const float local[] = {1.f, 1.f, 1.f};
    float global[3] = {-1.f, -1.f, -1.f};
    int section = 0;
    void* client = nullptr;
    ASSERT_EQ(Get_Point_Section_Ref(7, 0, local, &section, global, &client), 1);
    EXPECT_EQ(section, 12);
    EXPECT_FLOAT_EQ(global[0], 12.f);
    EXPECT_FLOAT_EQ(global[1], 19.f);
    EXPECT_FLOAT_EQ(global[2], -1.f);  // z not touched with dims 2
    EXPECT_EQ(client, &ref_client);
    // The first registration of member 7 is the one found.
    EXPECT_EQ(Find_Point_Section_Member(7)->user, &client_a);
    ASSERT_EQ(Call_Point_Section_Ref(7, 0, local, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(g_last.mode, 1);
    EXPECT_EQ(g_last.client, &ref_client);
}

TEST_F(Sections, PointTableGrowsAndEmptyEntriesAreRefused)
{
    const float origin[] = {0.f, 0.f, 0.f}, scale[] = {1.f, 1.f, 1.f};
    ASSERT_EQ(Store_Point_Section_Ref(7, 3, 5, origin, scale, nullptr), 1);
    EXPECT_EQ(Find_Point_Section_Member(7)->ref_capacity, 503);
    const float local[] = {4.f, 5.f, 6.f};
    EXPECT_EQ(Store_Point_Section_Data(7, 2, 1, local, nullptr), 0);  // reference 2 is empty
    EXPECT_EQ(Store_Point_Section_Data(7, 600, 1, local, nullptr), 0);
    EXPECT_EQ(Store_Point_Section_Data(9, 3, 1, local, nullptr), 0);  // not registered
    ASSERT_EQ(Store_Point_Section_Data(7, 3, 5000, local, &point_client), 1);
    EXPECT_EQ(Find_Point_Section_Member(7)->data_capacity, 6000);
    EXPECT_EQ(Get_Point_Section_Data_Of(7, 4999, nullptr, nullptr, nullptr), 0);
    Set_Point_Section_Member(7);
    void* s = nullptr;
    ASSERT_EQ(Get_Point_Section_Data_Stored(5000, &s, nullptr, nullptr), 1);
    EXPECT_EQ(g_last.mode, 2);
    EXPECT_EQ(g_last.section, 5);
    EXPECT_FLOAT_EQ(g_last.coords[1], 5.f);
    EXPECT_EQ(s, &point_client);
    EXPECT_EQ(Call_Point_Section_Member(8, 1, local, nullptr, nullptr, nullptr), 0);  // no callback
    Set_Point_Section_Member(-1);
}

TEST_F(Sections, RequestsGoThroughTheRunHook)
{
    EXPECT_EQ(Get_Point_Section_Data(0, nullptr, nullptr, nullptr), 0);
    Extr_Run_Context()->hooks.point_section_data = [](int point, void**, void**, void**) { return point + 10; };
    EXPECT_EQ(Get_Point_Section_Data(3, nullptr, nullptr, nullptr), 13);
    Reset_Extr_Callbacks();
    EXPECT_EQ(Get_Point_Section_Data(3, nullptr, nullptr, nullptr), 0);
}
