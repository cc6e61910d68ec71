// Envelopes of the engine per action: a permanent action always present, a
// variable one present or absent, the row kept with an extreme, the limit of
// listed actions and the single envelopes that stay empty.
#include <gtest/gtest.h>

#include <cmath>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "kalkextr/model/loadcase.h"

namespace {

struct Clamp {
    double k[11] = {-1, -1, -1, -1, -1, -1, -1};
};

int node_stiffness(ClcBrel_SectionData* s, double* vec, double* K)
{
    const auto* sp = static_cast<const Clamp*>(s->bound_cond);
    if (!sp) return 0;
    const int d = ClcBrel_Dofs_Per_Node();
    for (int p = 0; p < d; ++p) vec[p] = sp->k[ClcBrel_Dof_Component(p)];
    return Fe_Node_Stiffness(s, CLCBREL_NODE_VECTOR, vec, K);
}

// A cantilever of 2 m clamped at x = 0 whose load cases are tip forces P:
// the shear force at the clamp equals P.
struct Cantilever {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    int section = 0;
    Clamp clamp;
    Cantilever()
    {
        Fe_Set_Model_Services(nullptr);  // default section values suffice
        ClcBrel_Callbacks cb = Fe_Element_Callbacks();
        cb.node_stiffness = node_stiffness;
        Fe_Init_Element(FE_OPT_BENDING_XZ | FE_OPT_AXIAL, 2.0, &cb);
        Fe_Define_Section(0.0, 2.0, &section);
        ClcBrel_DefineBoundCond(0.0, &clamp);
    }
    ~Cantilever()
    {
        ClcBrel_Free_Extremierungen();
        ClcBrel_Free_Sections();
        Free_Einwirkungsgruppe(set);
    }
    Einwirkung* action(int type, int number)
    {
        return Add_New_Einwirkung(set, type, type == 0 ? 1 : 2, 0, number, number, "E", 0,
                                  nullptr);
    }
    void tip_force(Einwirkung* act, double P)
    {
        Lastfall* lf = Add_New_Lastfall(act, 0, 1, 1, "LF", 0, nullptr, nullptr);
        double v[11] = {};
        v[2] = P;
        Fe_Define_Point_Force(lf, 2.0, 2, v, nullptr);
    }
    void solve()
    {
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
        ASSERT_EQ(ClcBrel_Calc_Extremierungen(), 1);
    }
};

// Min and max of component c at place p of action i.
void envelope_at(int i, int p, int c, double* mn, double* mx, const double** min_row = nullptr)
{
    const double* pos;
    const double* val;
    int places, count, size;
    ASSERT_GT(ClcBrel_Get_PointExtremes(&pos, &val, &places, &count, &size), 0);
    const int S = ClcBrel_Get_PointStride();
    ASSERT_EQ(size, 2 * S * S);
    const double* part = val + ((std::size_t)i * places + p) * size;
    *mn = part[c * S + c];
    *mx = part[S * S + c * S + c];
    if (min_row) *min_row = part + c * S;
}

TEST(EngineEnvelopes, PermanentAndVariableActions)
{
    struct Case {
        int type;
        double min, max;
    };
    const Case cases[] = {{0, 6.0, 6.0}, {1, -4.0, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Cantilever beam;
        Einwirkung* act = beam.action(c.type, 1);
        beam.tip_force(act, 10.0);
        beam.tip_force(act, -4.0);
        beam.solve();
        EXPECT_EQ(ClcBrel_Count_Extremierungen(), 1);
        EXPECT_EQ(ClcBrel_Get_Extremierung(0), act);
        EXPECT_EQ(ClcBrel_Get_Extremierung(1), nullptr);
        EXPECT_EQ(ClcBrel_Extremierung_Index(act), 0);
        const int V = Fe_Result_Index(2, 1);
        double mn, mx;
        const double* row;
        envelope_at(0, 0, V, &mn, &mx, &row);
        EXPECT_NEAR(mn, c.min, 1e-9);
        EXPECT_NEAR(mx, c.max, 1e-9);
        // The row of the minimum holds the moment of the same combination.
        const int M = Fe_Result_Index(4, 1);
        EXPECT_NEAR(row[M], -2.0 * c.min, 1e-9);
    }
}

TEST(EngineEnvelopes, TwoActionsAndTheSingleEnvelopes)
{
    Cantilever beam;
    Einwirkung* g = beam.action(0, 1);
    Einwirkung* q = beam.action(1, 2);
    beam.tip_force(q, 3.0);
    beam.tip_force(g, 5.0);
    beam.solve();
    ASSERT_EQ(ClcBrel_Count_Extremierungen(), 2);
    EXPECT_EQ(ClcBrel_Get_Extremierung(0), q);  // order of the load-case table
    EXPECT_EQ(ClcBrel_Get_Extremierung(1), g);
    const int V = Fe_Result_Index(2, 1);
    double mn, mx;
    envelope_at(0, 0, V, &mn, &mx);
    EXPECT_NEAR(mn, 0.0, 1e-9);
    EXPECT_NEAR(mx, 3.0, 1e-9);
    envelope_at(1, 0, V, &mn, &mx);
    EXPECT_NEAR(mn, 5.0, 1e-9);
    EXPECT_NEAR(mx, 5.0, 1e-9);
    const double* values = reinterpret_cast<const double*>(1);
    int count = 0;
    ClcBrel_Get_PointEnvelope(nullptr, &values, nullptr, &count, nullptr);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(count, 1);
    // Supports have envelopes too: the clamp's reaction.
    const double* sval;
    int places = 0, acts = 0, size = 0;
    EXPECT_GT(ClcBrel_Get_SupportExtremes(nullptr, &sval, &places, &acts, &size), 0);
    EXPECT_EQ(acts, 2);
}

TEST(EngineEnvelopes, AtMostOneHundredActions)
{
    Cantilever beam;
    std::vector<Einwirkung*> acts;
    for (int i = 0; i < 101; ++i) {
        acts.push_back(beam.action(1, i + 1));
        beam.tip_force(acts.back(), 1.0 + i);
    }
    testing::internal::CaptureStdout();
    beam.solve();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "maximale Anzahl von Extremierungen erreicht\n");
    EXPECT_EQ(ClcBrel_Count_Extremierungen(), 100);
    EXPECT_EQ(ClcBrel_Get_Extremierung(100), nullptr);
    EXPECT_EQ(ClcBrel_Extremierung_Index(acts[100]), -1);
    EXPECT_EQ(ClcBrel_Extremierung_Index(acts[99]), 99);
}

}  // namespace
