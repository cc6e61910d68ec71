// The lane copies of the drawn system: every copy a lane row holds is told
// to the application before it is deleted, line loads and point loads
// alike; the copies of a span-wise load case's pieces follow the pieces
// that the last calculation made.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/loads/sload.h"
#include "kwxlib/ptrarr.h"
#include "brellib/load_fixture.h"

namespace {

std::set<const void*> g_told;
int g_told_lines = 0, g_told_points = 0;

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

// A calculation that defines everything in the analysis core and solves
// nothing: the lane copies only need the load cases it prepares.
int Setup_Core() {
    Fe_Set_Model_Services(nullptr);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    return Fe_Init_Element(FE_OPT_BENDING_XZ, Get_Beam_Length(), &cb) ? 1 : 0;
}
int Solve_Nothing() { return 1; }
void Finish_Nothing() {}
// What the window does when a calculation renews the expanded load cases:
// the lanes let go of their copies of them.
void Drop_Lane_Copies() { Layout_System_View(1); }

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
    ASSERT_GT(lines, 0);
    ASSERT_GT(points, 0);
    Layout_System_View(0);
    EXPECT_EQ(g_told_lines, lines);
    EXPECT_EQ(g_told_points, points);
    EXPECT_EQ(g_told, held);
    for (int r = 0; r < Lane_Row_Count(); ++r) EXPECT_EQ(Lane_Line_Loads(r), nullptr);
    Rebuild_System(0);
    Set_DrawnSystem_Hooks(nullptr);
}

// The system view is painted between an edit and the next calculation, so
// that its lanes hold copies of the pieces of the calculation before.  After
// the calculation the result window draws the load case of a piece from
// these lanes: they must show the pieces of this calculation.
TEST_F(LaneCopies, PiecesOfASpanWiseCaseFollowTheCalculation) {
    beam({4.0, 5.0, 3.0});
    Set_System_View_Count(2);
    Set_Lane_Row_Count(1);
    Set_System_View_Rect(0, 0, 1072, 400);
    Set_System_View_Geometry();
    Lastfall* lf = loadcase(action());   // span-wise
    LineLoad* g = uniform(lf, 0, 2, 10.0);
    ASSERT_NEAR(g->length, 9.0, 1e-12);
    DrawnSystem_Hooks h{};
    h.line_load_lane_copy = Copy_All;
    Set_DrawnSystem_Hooks(&h);
    const Calculation_Hooks calc = {Setup_Core, Solve_Nothing, Finish_Nothing, nullptr};
    Set_Calculation_Hooks(&calc);
    Load_Shell_Hooks shell{};
    shell.expanded_loads_renewed = Drop_Lane_Copies;
    Set_Load_Shell_Hooks(&shell);

    ASSERT_NE(Calculate_System(), 0);
    Rebuild_System(2);
    Layout_System_View(2);
    // the load now ends 2 m before the end of section 2, and the system view
    // is drawn anew before the calculation
    g->b = 2.0;
    LLoad_Revalidate(g);
    ASSERT_NEAR(g->length, 7.0, 1e-12);
    Layout_System_View(1);
    Layout_System_View(2);
    ASSERT_NE(Calculate_System(), 0);
    Layout_System_View(2);   // as the result window lays its panels out

    ASSERT_NE(lf->expanded, nullptr);
    std::map<const LineLoad*, const Lastfall*> pieces;
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(lf->expanded); ++i) {
        Lastfall* piece = Get_Einwirkung_Lastfall(lf->expanded, i);
        for (int k = 0; k < Count_LastfallLasten(piece); ++k)
            pieces[static_cast<const LineLoad*>(Get_LastfallLast(piece, k)->data)] = piece;
    }
    ASSERT_EQ(pieces.size(), 2u);
    PtrArr* lines = Lane_Line_Loads(0);
    std::set<std::pair<double, double>> drawn;
    for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
        const auto* c = static_cast<const LineLoad*>(Get_PtrArr_Item(lines, i));
        if (c->draw_level != 2) continue;
        const auto at = pieces.find(c->master);
        ASSERT_NE(at, pieces.end()) << "copy of a piece the calculation has freed";
        EXPECT_EQ(c->lastfall, at->second);
        drawn.insert({std::round(c->x * 1000) / 1000, std::round((c->x + c->length) * 1000) / 1000});
    }
    const std::set<std::pair<double, double>> expected = {{0.0, 4.0}, {4.0, 7.0}};
    EXPECT_EQ(drawn, expected);

    Layout_System_View(0);
    Rebuild_System(0);
    Set_DrawnSystem_Hooks(nullptr);
    Clear_Calc_Results();
    ClcBrel_Free_Sections();
    Set_Calculation_Hooks(nullptr);
    Set_Load_Shell_Hooks(nullptr);
}
