// The lane copies of the drawn system: every copy a lane row holds is told
// to the application before it is deleted, line loads and point loads
// alike.
#include <gtest/gtest.h>

#include <set>

#include "brellib/drawsys.h"
#include "brellib/lload.h"
#include "brellib/sload.h"
#include "kwxlib/ptrarr.h"
#include "load_fixture.h"

namespace {

// The set identifies copies by address alone and is never dereferenced, so it may outlive them.
// The counters are needed beside it, because a copy told twice would vanish in the set.
std::set<const void*> g_told;
int g_told_lines = 0, g_told_points = 0;

// Accepts each load for each lane and leaves the copy as it is, so the rows fill whatever the
// direction of the load.
int Copy_All(LineLoad*, LineLoad*, int, int) { return 1; }
int Copy_All_Points(PointLoad*, PointLoad*, int, int) { return 1; }
LineLoad* Told_Line(LineLoad* copy) {
    ++g_told_lines;
    g_told.insert(copy);
    return copy;
}
PointLoad* Told_Point(PointLoad* copy) {
    ++g_told_points;
    g_told.insert(copy);
    return copy;
}

}  // namespace

using LaneCopies = LoadBeam;

TEST_F(LaneCopies, EveryCopyIsToldBeforeItIsDeleted) {
    beam({4.0});
    Set_System_View_Count(2);
    Set_Lane_Row_Count(3);
    Set_System_View_Rect(0, 0, 1072, 400);
    Set_System_View_Geometry();
    Lastfall* lf = loadcase(action());
    uniform(lf, 0, 1, 5.0);
    PointLoad* p = point(lf);
    ASSERT_NE(p, nullptr);
    DrawnSystem_Hooks h{};
    h.line_load_lane_copy = Copy_All;
    h.point_load_lane_copy = Copy_All_Points;
    h.before_delete_line_load_copy = Told_Line;
    h.before_delete_point_load_copy = Told_Point;
    Set_DrawnSystem_Hooks(&h);
    // Cleared before the rebuild, so a copy told too early, during the layout, would also upset
    // the counts below.
    g_told.clear();
    g_told_lines = g_told_points = 0;
    Rebuild_System(2);
    Layout_System_View(2);
    std::set<const void*> held;
    int lines = 0, points = 0;
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        for (PtrArr* a : {Lane_Line_Loads(r), Lane_Point_Loads(r)})
            for (int i = 0; a && i < Get_PtrArr_Count(a); ++i) held.insert(Get_PtrArr_Item(a, i));
        lines += Lane_Line_Loads(r) ? Get_PtrArr_Count(Lane_Line_Loads(r)) : 0;
        points += Lane_Point_Loads(r) ? Get_PtrArr_Count(Lane_Point_Loads(r)) : 0;
    }
    // With empty rows the comparisons below would hold trivially as 0 == 0.
    ASSERT_GT(lines, 0);
    ASSERT_GT(points, 0);
    // View 0 makes the lanes give up their copies, which triggers the notices.
    Layout_System_View(0);
    EXPECT_EQ(g_told_lines, lines);
    EXPECT_EQ(g_told_points, points);
    EXPECT_EQ(g_told, held);
    for (int r = 0; r < Lane_Row_Count(); ++r) EXPECT_EQ(Lane_Line_Loads(r), nullptr);
    // Taken down while the hooks are still set and before TearDown frees the loads and sections.
    Rebuild_System(0);
    Set_DrawnSystem_Hooks(nullptr);
}
