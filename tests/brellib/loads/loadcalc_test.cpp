// Span-wise load cases split into one load case per section, load components
// of the value kinds, and a two-span beam defined and solved through the
// calculation step.
#include <gtest/gtest.h>

#include <cmath>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "brellib/supports/bondutil.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/load_fixture.h"

namespace {

// Load on the section covering [x0, x1] summed as the integral of the piece.
double piece_total(const LineLoad *g) {
    // Mean ordinate times length is exact for a load that runs linearly between its ends. Ramps
    // are not considered, so trapezoids need component_total instead.
    return 0.5 * (g->values->start[0] + g->values->end[0]) * g->length;
}

}  // namespace

using LoadSplit = LoadBeam;

TEST_F(LoadSplit, SpanWiseCaseGetsOneCasePerSection) {
    beam({4.0, 6.0, 2.0});
    Einwirkung *a = action();
    Lastfallgruppe *span = Add_New_Lastfallgruppe(a, 0, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall *lf = loadcase(a, 7, span);
    ASSERT_EQ(LoadCaseExt_Expand(lf), 1);
    ASSERT_NE(lf->expanded, nullptr);
    ASSERT_EQ(Count_Einwirkung_Lastfaelle(lf->expanded), 3);
    const char *names[] = {"#1", "#2", "#3"};
    // The new cases all take over the number 7 of their source, so only the names #1 to #3 tell
    // them apart. Their action is still the one of the source case.
    for (int i = 0; i < 3; ++i) {
        Lastfall *c = Get_Einwirkung_Lastfall(lf->expanded, i);
        EXPECT_EQ(c->header.type, 99);
        EXPECT_EQ(c->header.number, 7);
        EXPECT_STREQ(c->header.name, names[i]);
        EXPECT_EQ(c->einwirkung, a);
    }
    // through the model: only span-wise cases are expanded
    ASSERT_EQ(Prepare_Lastfall(lf), 1);
    EXPECT_NE(lf->expanded, nullptr);
}

TEST_F(LoadSplit, LineLoadAtASectionBorderKeepsItsTotal) {
    beam({4.0, 6.0});
    Einwirkung *a = action();
    Lastfallgruppe *span = Add_New_Lastfallgruppe(a, 0, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall *lf = loadcase(a, 1, span);
    // The offsets count inwards from the ends of the 10 m beam: the load runs from 0 + 1.0 to 10 -
    // 3.0 = 7 m and crosses the border at 4 m.
    LineLoad *g = uniform(lf, 0, 2, 0.0, 1.0, 3.0);   // [1, 7] m
    g->values->start[0] = 2.0;
    g->values->end[0] = 8.0;   // linear 2 -> 8 kN/m
    // The ordinates are held twice, in the values record and in start_value and end_value. Both
    // are set here, and the split has to carry both over to the pieces.
    g->start_value = 2.0;
    g->end_value = 8.0;
    ASSERT_NEAR(g->x, 1.0, 1e-12);
    ASSERT_NEAR(g->length, 6.0, 1e-12);
    ASSERT_EQ(LoadCaseExt_Expand(lf), 1);
    Lastfall *c0 = Get_Einwirkung_Lastfall(lf->expanded, 0);
    Lastfall *c1 = Get_Einwirkung_Lastfall(lf->expanded, 1);
    ASSERT_EQ(Count_LastfallLasten(c0), 1);
    ASSERT_EQ(Count_LastfallLasten(c1), 1);
    auto *p0 = static_cast<LineLoad *>(Get_LastfallLast(c0, 0)->data);
    auto *p1 = static_cast<LineLoad *>(Get_LastfallLast(c1, 0)->data);
    EXPECT_NEAR(p0->x, 1.0, 1e-12);
    EXPECT_NEAR(p0->length, 3.0, 1e-12);
    // The offsets of a piece refer to its own section, so the side at the border gets 0. The outer
    // sides keep the 1.0 and 3.0 of the original.
    EXPECT_NEAR(p0->a, 1.0, 1e-12);
    EXPECT_NEAR(p0->b, 0.0, 1e-12);
    EXPECT_NEAR(p1->x, 4.0, 1e-12);
    EXPECT_NEAR(p1->length, 3.0, 1e-12);
    EXPECT_NEAR(p1->a, 0.0, 1e-12);
    EXPECT_NEAR(p1->b, 3.0, 1e-12);
    // Only the low byte of extent is compared, so higher bits do not affect the check.
    EXPECT_EQ(p0->extent & 0xFF, 6);
    EXPECT_EQ(p0->first, 0);
    EXPECT_EQ(p1->end, 2);
    // the ordinate at the border is 5 on both sides; the total stays 30 kN
    EXPECT_NEAR(p0->values->end[0], 5.0, 1e-12);
    // Halfway along the load the ordinate is 2 + 6 * 3 / 6 = 5. The pieces then carry 3.5 * 3 =
    // 10.5 and 6.5 * 3 = 19.5 kN, together 30.
    EXPECT_NEAR(p1->values->start[0], 5.0, 1e-12);
    EXPECT_NEAR(p0->end_value, 5.0, 1e-12);
    EXPECT_NEAR(piece_total(p0) + piece_total(p1), 0.5 * (2 + 8) * 6, 1e-9);
    // A piece belongs to the new case of its section, while its action stays that of the source.
    EXPECT_EQ(p0->lastfall, c0);
    EXPECT_EQ(p0->einwirkung, a);
    // The original and the two pieces. The pieces count as loads in their own right, unlike
    // drawing copies made by LLoad_New.
    EXPECT_EQ(Get_Load_Counts()->line_loads, 3);
}

TEST_F(LoadSplit, PointLoadsGoToTheirSection) {
    beam({4.0, 6.0});
    Einwirkung *a = action();
    Lastfallgruppe *span = Add_New_Lastfallgruppe(a, 0, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall *lf = loadcase(a, 1, span);
    // Edge cases of the assignment: a load right on the border at 4 m goes to the section on its
    // left, and one at 12 m, beyond the 10 m beam, goes to the last section.
    const double places[] = {4.0, 12.0, 1.0};
    const int expect[] = {0, 1, 0};
    for (double x : places) {
        PointLoad *p = point(lf);
        p->x = x;
    }
    ASSERT_EQ(LoadCaseExt_Expand(lf), 1);
    for (int i = 0; i < 3; ++i) {
        // The load is looked up by x in the expected case, so the test does not depend on the
        // order of the loads there.
        auto *src = static_cast<PointLoad *>(Get_LastfallLast(lf, i)->data);
        bool found = false;
        Lastfall *c = Get_Einwirkung_Lastfall(lf->expanded, expect[i]);
        for (int j = 0; j < Count_LastfallLasten(c); ++j)
            if (static_cast<PointLoad *>(Get_LastfallLast(c, j)->data)->x == src->x) found = true;
        EXPECT_TRUE(found) << places[i];
    }
}

TEST_F(LoadSplit, TrapezoidWithoutRise) {
    beam({4.0, 6.0});
    Einwirkung *a = action();
    Lastfallgruppe *span = Add_New_Lastfallgruppe(a, 0, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall *lf = loadcase(a, 1, span);
    LineLoad *g = line(lf);
    g->extent = 4;
    g->first = 0;
    g->end = 2;
    // A rise of 1 mm gives no piece of its own. The level part then starts at the load start, x =
    // 0, and not at 0.001, so it fills the first section with 4.0 m.
    g->a = 0.001;
    g->b = 2.0;
    g->start_value = g->end_value = 3.0;
    g->values->kind = 23;
    g->values->start[0] = g->values->end[0] = 3.0;
    LLoad_Revalidate(g);
    ASSERT_EQ(LoadCaseExt_Expand(lf), 1);
    Lastfall *c0 = Get_Einwirkung_Lastfall(lf->expanded, 0);
    // A separate rise would make this 2. The fall from 8 to 10 m lies in the second section and
    // does not show here.
    ASSERT_EQ(Count_LastfallLasten(c0), 1);   // the middle, from the load start
    auto *m = static_cast<LineLoad *>(Get_LastfallLast(c0, 0)->data);
    EXPECT_NEAR(m->x, 0.0, 1e-12);
    EXPECT_NEAR(m->length, 4.0, 1e-12);
    EXPECT_EQ(g->extent, 4);   // the original is restored
    EXPECT_NEAR(g->a, 0.001, 1e-12);
}

// Load in Z of a line load summed over its components.
double component_total(const LineLoad *g) {
    int kind;
    double xa, xb, ga[3], gb[3], va[11], vb[11], total = 0.0;
    // The call returns 0 once the index is past the last component, which ends the loop. Each
    // component is linear between xa and xb, so the mean of its end values is exact.
    for (int i = 0; LLoad_Get_Component(g, &kind, &xa, ga, va, &xb, gb, vb, i); ++i)
        total += 0.5 * (va[2] + vb[2]) * (xb - xa);
    return total;
}

TEST_F(LoadSplit, TrapezoidPiecesCarryTheTrapezoidsLoad) {
    beam({4.0, 6.0});
    Einwirkung *a = action();
    Lastfallgruppe *span = Add_New_Lastfallgruppe(a, 0, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall *lf = loadcase(a, 1, span);
    LineLoad *g = line(lf);
    g->extent = 4;
    g->first = 0;
    g->end = 2;
    g->a = 2.0;   // rise
    g->b = 3.0;   // fall
    g->start_value = g->end_value = 3.0;
    g->values->kind = 27;
    g->values->start[0] = g->values->end[0] = 3.0;
    LLoad_Revalidate(g);
    // Each ramp carries half of what a level part of the same length would: 3 * (10 - 1 - 1.5) =
    // 22.5 kN.
    const double total = 3.0 * (10.0 - 2.0 / 2 - 3.0 / 2);
    // Checks component_total on the unsplit load first, so that a difference further down can only
    // come from the split.
    ASSERT_NEAR(component_total(g), total, 1e-12);
    ASSERT_EQ(LoadCaseExt_Expand(lf), 1);
    double pieces = 0.0;
    int count = 0;
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(lf->expanded); ++i) {
        Lastfall *c = Get_Einwirkung_Lastfall(lf->expanded, i);
        for (int j = 0; j < Count_LastfallLasten(c); ++j, ++count)
            pieces += component_total(static_cast<LineLoad *>(Get_LastfallLast(c, j)->data));
    }
    EXPECT_EQ(count, 4);   // rise, middle in both sections, fall
    // Rise 3, middle 3 * 2 = 6 and 3 * 3 = 9, fall 4.5, which again makes 22.5 kN.
    EXPECT_NEAR(pieces, total, 1e-9);
    EXPECT_EQ(g->values->kind, 27);   // the original keeps its record
}

TEST_F(LoadSplit, DeletingALoadCaseWithoutOwnerFreesOnlyItsPart) {
    Lastfall *lf = Create_Lastfall(0, 1, 1, "x", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(lf->kind_data, nullptr);
    EXPECT_EQ(Get_Load_Counts()->loadcase_exts, 1);
    // No action owns this case, so only the extension goes and kind_data is cleared. The case
    // itself is still there and has to be freed by the test.
    LoadCase_Ext_Delete(static_cast<LoadCaseExt *>(lf->kind_data));
    EXPECT_EQ(Get_Load_Counts()->loadcase_exts, 0);
    EXPECT_EQ(lf->kind_data, nullptr);
    Free_Lastfall(lf);
    Einwirkung *a = action();
    Lastfall *owned = loadcase(a);
    // Here the case has an owner, and deleting the extension also takes the case out of its
    // action. Neither pointer may be used afterwards; the same goes for the action two lines down.
    LoadCase_Ext_Delete(static_cast<LoadCaseExt *>(owned->kind_data));
    EXPECT_EQ(Count_Einwirkung_Lastfaelle(a), 0);
    Action_Ext_Delete(static_cast<ActionExt *>(a->kind_data));
    EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 0);
}

// ---- components -----------------------------------------------------------

using LoadComponents = LoadBeam;

TEST_F(LoadComponents, TrapezoidGivesThreePieces) {
    beam({8.0});
    Lastfall *lf = loadcase(action());
    LineLoad *g = line(lf);
    g->x = 2.0;
    g->length = 4.0;
    g->a = 1.0;
    g->b = 0.5;
    g->values->kind = 27;
    g->values->start[0] = g->values->end[0] = 3.0;
    int kind;
    double xa, xb, ga[3], gb[3], va[11], vb[11];
    // Each row holds xa, xb and the Z values at both. The load covers 2 to 6 m, so the rise ends
    // at 2 + 1.0 = 3 and the fall starts at 6 - 0.5 = 5.5.
    const double expect[3][4] = {{2, 3, 0, 3}, {3, 5.5, 3, 3}, {5.5, 6, 3, 0}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(LLoad_Get_Component(g, &kind, &xa, ga, va, &xb, gb, vb, i), 1);
        EXPECT_EQ(kind, 0);
        EXPECT_NEAR(xa, expect[i][0], 1e-12);
        EXPECT_NEAR(xb, expect[i][1], 1e-12);
        EXPECT_NEAR(va[2], expect[i][2], 1e-12);
        EXPECT_NEAR(vb[2], expect[i][3], 1e-12);
    }
    EXPECT_EQ(LLoad_Get_Component(g, &kind, &xa, ga, va, &xb, gb, vb, 3), 0);
    // Zero ordinates give no component at all, not even for index 0, so a caller's loop ends at
    // once.
    g->values->start[0] = g->values->end[0] = 0.0;
    EXPECT_EQ(LLoad_Get_Component(g, &kind, &xa, ga, va, &xb, gb, vb, 0), 0);
}

TEST_F(LoadComponents, LineKinds) {
    // The records live on the stack and belong to no load case: the component is worked out from
    // x, length and the values alone.
    LineLoad g{};
    LineLoadValues v{};
    g.values = &v;
    g.x = 0.0;
    g.length = 4.0;
    int kind;
    double xa, xb, ga[3], gb[3], va[11], vb[11];
    // Z load turned by 90 degrees acts in -Y
    v.kind = 23;
    v.start[0] = v.end[0] = 5.0;
    // Entry 10 is the angle in degrees and entry 6 the eccentricity in Y at the start, which comes
    // back in ga[1].
    v.start[10] = 90.0;
    v.start[6] = 0.1;
    ASSERT_EQ(LLoad_Get_Component(&g, &kind, &xa, ga, va, &xb, gb, vb, 0), 1);
    EXPECT_NEAR(va[1], -5.0, 1e-12);
    EXPECT_NEAR(va[2], 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(ga[1], 0.1);
    // temperature with no depth at the start: only the uniform part there
    v = LineLoadValues{};
    // Kind 43 reads the record differently: start[0] is the mean and end[0] the difference, while
    // entries 6 and 7 of start are the depths at the two ends. At the far end this gives 10 / 0.5
    // = 20; at the start the depth 0 yields 0 instead of a division.
    v.kind = 43;
    v.start[0] = 20.0;
    v.end[0] = 10.0;
    v.start[7] = 0.5;
    ASSERT_EQ(LLoad_Get_Component(&g, &kind, &xa, ga, va, &xb, gb, vb, 0), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_DOUBLE_EQ(va[0], 20.0);
    EXPECT_DOUBLE_EQ(va[4], 0.0);
    EXPECT_DOUBLE_EQ(vb[4], 20.0);
    // length-related pre-deformation: 1000 L / S
    v = LineLoadValues{};
    v.kind = 48;
    // 1000 * 4 / 200 = 20 at the start. The divisor at the end is 0, which means no deformation
    // there and is not divided by.
    v.start[0] = 200.0;
    ASSERT_EQ(LLoad_Get_Component(&g, &kind, &xa, ga, va, &xb, gb, vb, 0), 1);
    EXPECT_EQ(kind, 4);
    EXPECT_NEAR(va[2], 20.0, 1e-12);
    EXPECT_DOUBLE_EQ(vb[2], 0.0);
    // self weight along the gravity direction
    v = LineLoadValues{};
    v.kind = 42;
    v.start[0] = 1.5;
    ASSERT_EQ(LLoad_Get_Component(&g, &kind, &xa, ga, va, &xb, gb, vb, 0), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_DOUBLE_EQ(va[2], 1.5);
    // An unknown kind has no component.
    v.kind = 99;
    EXPECT_EQ(LLoad_Get_Component(&g, &kind, &xa, ga, va, &xb, gb, vb, 0), 0);
}

TEST_F(LoadComponents, PointKinds) {
    PointLoad p{};
    PointLoadValues v{};
    p.values = &v;
    p.x = 2.5;
    int kind, side;
    double x, geo[3], vec[11];
    v.kind = 9;
    v.side = 1;
    v.values[0] = 4.0;
    v.values[3] = 2.0;
    ASSERT_EQ(SLoad_Get_Component(&p, &kind, &x, &side, geo, vec), 1);
    EXPECT_EQ(kind, 0);
    // The side comes back one higher than stored: 1 becomes 2 here, and the 0 of the cleared
    // record below becomes 1.
    EXPECT_EQ(side, 2);
    EXPECT_DOUBLE_EQ(vec[0], 4.0);
    EXPECT_DOUBLE_EQ(vec[3], 2.0);
    EXPECT_DOUBLE_EQ(x, 2.5);
    v = PointLoadValues{};
    v.kind = 21;   // general imposed deformation, all zero: still a component
    ASSERT_EQ(SLoad_Get_Component(&p, &kind, &x, &side, geo, vec), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(side, 1);
    // The values are still all zero from the reset above. For a force kind that means nothing to
    // apply, whereas the imposed deformation counted even so.
    v.kind = 7;   // zero force and moment: none
    EXPECT_EQ(SLoad_Get_Component(&p, &kind, &x, &side, geo, vec), 0);
    v.kind = 30;
    // Preset to a value the call would not return, to show that kind is written back as 0 even
    // when there is no component.
    kind = 5;
    EXPECT_EQ(SLoad_Get_Component(&p, &kind, &x, &side, geo, vec), 0);
    EXPECT_EQ(kind, 0);
}

// ---- the calculation step ---------------------------------------------------

namespace {

// Turns the engine's list of freedoms round into a map from component to position, with -1 for
// components the engine does not carry. If position 0 stood for component 2, map[2] would be 0.
// The support is added first, because the bits it returns go into the element library's own node
// routine, which works on the same vec and K.
int node_stiffness(ClcBrel_SectionData *s, double *vec, double *K) {
    const int d = ClcBrel_Dofs_Per_Node();
    int map[11];
    for (int c = 0; c < 11; ++c) map[c] = -1;
    for (int p = 0; p < d; ++p) map[ClcBrel_Dof_Component(p)] = p;
    const int bits = Support_Node_Stiffness(s, map, d, vec, K);
    return Fe_Node_Stiffness(s, bits, vec, K);
}

int g_finished = 0;

// The calculation driver as the application's shell runs it, reduced to
// what a first-order solution of all load cases needs.
int setup() {
    // The callbacks of the element library are taken over, and only node_stiffness is replaced,
    // before the engine is set up with them. Through this replacement the supports of the model
    // reach the solution.
    Fe_Set_Model_Services(nullptr);
    ClcBrel_Callbacks cb = Fe_Element_Callbacks();
    cb.node_stiffness = node_stiffness;
    return Fe_Init_Element(FE_OPT_BENDING_XZ, Get_Beam_Length(), &cb) ? 1 : 0;
}
int solve() {
    // Nothing is solved unless the check of system and load cases returns exactly 1.
    if (Check_System_and_Loadcases(5) != 1) return 0;
    return ClcBrel_Calc_Loadcases(0.5);
}
void finish() { ++g_finished; }

}  // namespace

using CalculateSystem = LoadBeam;

TEST_F(CalculateSystem, TwoSpanBeamUnderUniformLoad) {
    const double L = 5.0, q = 12.0;
    // Reactions of a continuous beam over two equal spans: 22.5, 75 and 22.5 kN, together the full
    // load of 12 * 10 = 120 kN.
    const double expect[3] = {3 * q * L / 8, 5 * q * L / 4, 3 * q * L / 8};
    // an additive load case (kind 1) and a span-wise one (kind 0, one load
    // case per span after the expansion, which together carry the same load)
    for (int kind : {1, 0}) {
        SCOPED_TRACE(kind);
        beam({L, L});
        for (BeamSection *n = Get_First_Section(); n; n = n->next)
            n->data->support.restraint[2] = -1.0;
        Einwirkung *a = action(1, kind + 1);
        Lastfall *lf = Add_New_Lastfall(a, kind, 1, 1, "LF", 0, nullptr, nullptr);
        uniform(lf, 0, 2, q);
        const Calculation_Hooks hooks = {setup, solve, finish, nullptr};
        Set_Calculation_Hooks(&hooks);
        // Reset in each pass, so that the count below shows one finish call per calculation.
        g_finished = 0;
        ASSERT_NE(Calculate_System(), 0);
        EXPECT_EQ(g_finished, 1);
        const double *pos, *val;
        int places, n, stride;
        ASSERT_TRUE(ClcBrel_Get_SupportResults(&pos, &val, &places, &n, &stride));
        ASSERT_EQ(places, 3);
        // Number of result columns: one for the additive case, one per span for the span-wise
        // case.
        EXPECT_EQ(n, kind == 1 ? 1 : 2);
        // The reaction is looked up behind the first Dofs_Per_Node() entries of a place, at the
        // index of component 2.
        const int wf = ClcBrel_Dofs_Per_Node() + ClcBrel_Get_Component_Index(2, 0);
        for (int p = 0; p < 3; ++p) {
            double r = 0.0;
            // The columns are added with their signs before the absolute value is taken. With one
            // span loaded, its outer support carries 7/16 qL = 26.25 and the far one -1/16 qL =
            // -3.75; the sum over both spans is 22.5, while adding absolute values would give 30.
            for (int col = 0; col < n; ++col) r += val[(col * places + p) * stride + wf];
            EXPECT_NEAR(std::fabs(r), expect[p], 1e-6 * q * L) << p;
        }
        EXPECT_NEAR(pos[1], L, 1e-12);
        // Results, engine sections, hooks and action are cleared in each pass, so the next kind
        // starts afresh and its column count is not mixed with this one. The hooks are also
        // withdrawn before the local struct goes out of scope.
        Clear_Calc_Results();
        ClcBrel_Free_Sections();
        Set_Calculation_Hooks(nullptr);
        Delete_Einwirkung(Current_Einwirkungsgruppe, a);
    }
}

TEST_F(CalculateSystem, NothingToSolve) {
    beam({4.0});
    const Calculation_Hooks hooks = {setup, solve, finish, nullptr};
    Set_Calculation_Hooks(&hooks);
    g_finished = 0;
    // Without loads the result is 0, yet finish still runs, so whatever setup has prepared can be
    // wound up.
    EXPECT_EQ(Calculate_System(), 0);   // no load at all
    EXPECT_EQ(g_finished, 1);
    Set_Calculation_Hooks(nullptr);
    // Without hooks neither setup nor finish is called, so the counter stays at 1.
    EXPECT_EQ(Calculate_System(), 0);   // no driver to set the core up
    EXPECT_EQ(g_finished, 1);
    ClcBrel_Free_Sections();
}
