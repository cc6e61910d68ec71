// The selection list and its walks, and the pick index's hit order and
// rubber-band mark list.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <vector>

#include "brellib/system/activies.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/system/system0.h"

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

// Objects that count their hits; the pick-area field is the first member.
struct Probe {
    PickArea *area;
    int hits;
};
int Probe_Hit(void *o, int, int) {
    ++static_cast<Probe *>(o)->hits;
    return 1;
}

// The index over 1000 x 1000 pixels splits its root across x at 500 when the
// 21st area arrives: areas wholly on one side go to the children, an area
// over the split line stays in the root.  Clicks and bands still find
// every area, each once.
TEST(PickIndex, AFullLeafSplitsAndTheSearchesStillFindEveryArea) {
    Register_Pick_Types();
    const int type = Register_Pick_Type(Probe_Hit, int(offsetof(Probe, area)));
    Init_Pick_Index(0, 0, 999, 599);
    std::vector<Probe> probes(60);
    // 20 areas in a row, the one at x 490 .. 510 over the middle
    for (int i = 0; i < 20; ++i)
        Add_Screen_Pick_Area(type, &probes[size_t(i)], 10 + i * 48, 10, 30 + i * 48, 30, 0);
    const PickNode *root = Get_Pick_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_LT(root->axis, 0) << "20 areas: still a leaf";
    EXPECT_EQ(root->count, 20);
    Add_Screen_Pick_Area(type, &probes[20], 10, 200, 30, 220, 0);
    EXPECT_EQ(root->axis, 2) << "the 21st splits it across x";
    EXPECT_EQ(root->split, 499);
    ASSERT_NE(root->left, nullptr);
    ASSERT_NE(root->right, nullptr);
    EXPECT_EQ(root->left->x1, 498);
    EXPECT_EQ(root->right->x0, 499);
    // x 490 .. 510 (i = 10) crosses the line and stays
    EXPECT_EQ(probes[10].area->node, root);
    EXPECT_EQ(probes[0].area->node, root->left);
    EXPECT_EQ(probes[19].area->node, root->right);
    EXPECT_EQ(root->count + root->left->count + root->right->count, 21);
    // 39 more in a grid, then every area is hit at its centre and on its far corner
    for (int i = 21; i < 60; ++i) {
        const int col = (i - 21) % 13, row = (i - 21) / 13;
        Add_Screen_Pick_Area(type, &probes[size_t(i)], 20 + col * 70, 300 + row * 60, 50 + col * 70, 320 + row * 60, 0);
    }
    EXPECT_EQ(Count_Pick_Areas(), 60);
    for (Probe &p : probes) {
        const PickArea a = *p.area;
        p.hits = 0;
        EXPECT_EQ(Pick_At((a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2, 0), 1);
        EXPECT_EQ(Pick_At(a.x1, a.y1, 0), 1);
        EXPECT_GE(p.hits, 1) << a.x0 << " " << a.y0;
    }
    for (Probe &p : probes) p.hits = 0;
    EXPECT_EQ(Pick_In_Rect(0, 0, 999, 599, 0), 60);
    for (const Probe &p : probes) EXPECT_EQ(p.hits, 1);
    // a band over the left half only: the areas that lie wholly inside
    int inside = 0;
    for (Probe &p : probes) {
        p.hits = 0;
        inside += p.area->x1 <= 498;
    }
    EXPECT_EQ(Pick_In_Rect(0, 0, 498, 599, 0), inside);
    // touching: the area over the split line and its neighbours on the row
    for (Probe &p : probes) p.hits = 0;
    EXPECT_EQ(Pick_Touching_Area(probes[10].area, 0), 0) << "the row's areas stand 18 pixels apart";
    EXPECT_EQ(Pick_Touching_Rect(480, 0, 520, 40, 0), 1);
    EXPECT_EQ(probes[10].hits, 1);
    EXPECT_EQ(Pick_Touching_Rect(28, 28, 60, 35, 0), 2) << "a corner of the first and the edge of the second";
    Init_Pick_Index(0, 0, 999, 599);
    for (const Probe &p : probes) EXPECT_EQ(p.area, nullptr) << "a new index clears the owners' fields";
}

TEST(PickIndex, UnknownTypeIsReported) {
    Register_Pick_Types();
    testing::internal::CaptureStdout();
    Set_Ignore_Pickstate(99, 1);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Set_Ignore_Pickstate: unknown typ: 99\n");
}

}  // namespace
