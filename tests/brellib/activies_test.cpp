// The selection list and its walks, and the pick index's hit order and
// rubber-band mark list.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "brellib/activies.h"
#include "brellib/nsearch.h"
#include "brellib/system0.h"

namespace {

struct SelectionList : ::testing::Test {
    int objects[5] = {};
    std::vector<Activity *> entries;
    void SetUp() override {
        // types 1 2 1 7 1
        const int types[5] = {1, 2, 1, 7, 1};
        for (int i = 0; i < 5; ++i) entries.push_back(Add_Activity(types[i], &objects[i]));
    }
    void TearDown() override {
        int type;
        std::vector<void *> left;
        for (void *o = First_Activity(&type); o; o = Next_Activity(&type)) left.push_back(o);
        for (Activity *a : entries)
            if (a) Remove_Activity(a);
        EXPECT_EQ(Count_Activities(), 0);
    }
    void remove(int i) {
        EXPECT_EQ(Remove_Activity(entries[i]), 1);
        entries[i] = nullptr;
    }
};

TEST_F(SelectionList, WalkByTypeEndsAndStaysEnded) {
    std::vector<void *> seen;
    for (void *o = First_Activity_Of_Type(1); o; o = Next_Activity_Of_Type()) seen.push_back(o);
    EXPECT_EQ(seen, (std::vector<void *>{&objects[0], &objects[2], &objects[4]}));
    EXPECT_EQ(Next_Activity_Of_Type(), nullptr);
    EXPECT_EQ(Next_Activity_Of_Type(), nullptr);
    EXPECT_EQ(First_Activity_Of_Type(3), nullptr);
}

TEST_F(SelectionList, RemovingDuringAWalkKeepsTheWalk) {
    // the current entry goes
    std::vector<void *> seen;
    for (void *o = First_Activity_Of_Type(1); o; o = Next_Activity_Of_Type()) {
        seen.push_back(o);
        const int i = int(static_cast<int *>(o) - objects);
        remove(i);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Count_Activities(), 2);
    // the entry the walk returns next goes: the walk moves past it
    int type = 0;
    EXPECT_EQ(First_Activity(&type), &objects[1]);
    EXPECT_EQ(type, 2);
    remove(3);
    EXPECT_EQ(Next_Activity(&type), nullptr);
    EXPECT_EQ(Remove_Activity(nullptr), 0);
    EXPECT_EQ(Count_Activities(), 1);
}

int g_hits[8];
int Node_Hit(void *o, int, int) {
    auto *n = static_cast<BeamSection *>(o);
    if (n->source) n = n->source;
    if (Is_In_Mark_List(&n->node_activity)) return 0;
    Add_To_Mark_List(&n->node_activity);
    ++g_hits[2];
    return 1;
}
int Span_Hit(void *, int, int) {
    ++g_hits[3];
    return 1;
}

TEST(PickIndex, SpanBeatsNodeAndTheBandMarksOnce) {
    Register_Pick_Types();
    Set_Pick_Callback(PICK_SPAN, Span_Hit);
    Set_Pick_Callback(PICK_NODE, Node_Hit);
    Init_Pick_Index(0, 0, 999, 999);
    // view copies of one node in two views, and a span
    BeamSection a{}, b{}, c1{}, c2{};
    c1.source = c2.source = &a;
    // the node first, then the span over it: the span still wins
    Add_Screen_Pick_Area(PICK_NODE, &c1, 88, 80, 112, 120, 0);
    Add_Screen_Pick_Area(PICK_SPAN, &b, 100, 95, 400, 105, 0);
    std::fill(std::begin(g_hits), std::end(g_hits), 0);
    EXPECT_EQ(Pick_At(100, 100, 0), 1);
    EXPECT_EQ(g_hits[3], 1);
    EXPECT_EQ(g_hits[2], 0);
    // edges are inclusive; outside the bounds nothing is called
    EXPECT_EQ(Pick_At(88, 120, 0), 1);
    EXPECT_EQ(g_hits[2], 1);
    EXPECT_EQ(Pick_At(1500, 100, 0), 0);
    EXPECT_EQ(Pick_At(100, 100, 1), 0) << "the other view's key";
    // the node drawn in a second view: one band reaches both areas, one toggle
    Add_Screen_Pick_Area(PICK_NODE, &c2, 88, 280, 112, 320, 0);
    EXPECT_EQ(Pick_In_Rect(0, 0, 600, 600, 0), 2);   // the node once, the span
    EXPECT_EQ(g_hits[2], 2);
    EXPECT_FALSE(Is_In_Mark_List(&a.node_activity)) << "marking is off after the pass";
    Set_Pick_Callback(PICK_SPAN, nullptr);
    Set_Pick_Callback(PICK_NODE, nullptr);
    Init_Pick_Index(0, 0, 999, 999);
}

TEST(PickIndex, UnknownTypeIsReported) {
    Register_Pick_Types();
    testing::internal::CaptureStdout();
    Set_Ignore_Pickstate(99, 1);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Set_Ignore_Pickstate: unknown typ: 99\n");
}

}  // namespace
