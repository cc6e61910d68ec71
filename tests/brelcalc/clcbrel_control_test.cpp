// Solution control of the engine: the pass loop and its slots, the set-up
// pass that subdivides sections, the check of the system, and the support,
// spring-condition and point families with their accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "test_element.h"

namespace {

using testelem::Load;
using testelem::Section;
using testelem::Support;

int g_max_passes = 0;
int g_converged = 1;
int max_passes(int)
{
    return g_max_passes;
}
int converged(ClcBrel_SectionData*, ClcBrel_ConvergenceRecord* rec)
{
    EXPECT_EQ(rec, nullptr);  // all load cases: no record
    return g_converged;
}

// A simply supported span with one load case, under a modified table.
void simple_span(ClcBrel_Callbacks cb, Section* sec, Support* pin, Load* q, int* lc)
{
    static const int map[2] = {2, 4};
    ClcBrel_DofDescription desc{2, 0, map, 4.0};
    testelem::counters() = testelem::Counters{};
    ClcBrel_Init(&desc, &cb);
    ClcBrel_DefineSection_Ex(0.0, 4.0, sec);
    ClcBrel_DefineBoundCond(0.0, pin);
    ClcBrel_DefineBoundCond(4.0, pin);
    ClcBrel_Define_Line_Load(lc, 0.0, 4.0, q);
}

TEST(EngineControl, PassLimitsFromTheElement)
{
    struct Case {
        const char* what;
        bool slot26, slot25;
        int max, conv;
        int passes, end_passes, end_max;
    };
    const Case cases[] = {
        {"no slot 26: one pass", false, false, 0, 1, 1, 0, 1},
        {"slot 26 answers 0: no pass", true, false, 0, 1, 0, 0, 0},
        {"no slot 25: first pass ends", true, false, 5, 1, 1, 0, 5},
        {"converged at once", true, true, 5, 1, 1, 0, 5},
        {"never converged", true, true, 4, 0, 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClcBrel_Callbacks cb = testelem::callbacks();
        if (c.slot26) cb.max_passes = max_passes;
        if (c.slot25) cb.section_converged = converged;
        g_max_passes = c.max;
        g_converged = c.conv;
        Section sec{100.0};
        Support pin;
        Load q{1, 2.0};
        int lc = 0;
        simple_span(cb, &sec, &pin, &q, &lc);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        ASSERT_EQ(ClcBrel_Calc_Loadcases(1.0), 1);
        EXPECT_EQ(testelem::counters().passes, c.passes);
        EXPECT_EQ(testelem::counters().solution_end_passes, c.end_passes);
        EXPECT_EQ(testelem::counters().solution_end_max, c.end_max);
        ClcBrel_Status st;
        ClcBrel_Get_Status(&st);
        EXPECT_EQ(st.flags & CLCBREL_STATUS_NOT_CONVERGED, 0);
        const double* pos;
        const double* val;
        int places, n, stride;
        ASSERT_GT(ClcBrel_Get_SupportResults(&pos, &val, &places, &n, &stride), 0);
        // Reactions: none from a cleared solution, qL/2 otherwise.
        double expected = c.passes == 0 ? 0.0 : -2.0 * 4.0 / 2;
        EXPECT_NEAR(val[2], expected, 1e-9);
        ClcBrel_Free_Results();
    }
}

TEST(EngineControl, StatusCanBeSetAndReset)
{
    ClcBrel_Status st{};
    st.flags = 7;
    st.passes = 3;
    ClcBrel_Set_Status(&st);
    ClcBrel_Status out;
    ClcBrel_Get_Status(&out);
    EXPECT_EQ(out.flags, 7);
    EXPECT_EQ(out.passes, 3);
    ClcBrel_Set_Status(nullptr);
    ClcBrel_Get_Status(&out);
    EXPECT_EQ(out.flags, 0);
    EXPECT_EQ(out.singular_equation, -1);
    EXPECT_EQ(out.unstable_equation, -1);
    EXPECT_EQ(out.max_passes, 100);
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Pieces {
    std::vector<double> xa;
    std::vector<int> kind;
};

Pieces pieces()
{
    Pieces p;
    for (ClcBrel_Section* s = ClcBrel_First_Section(); s && s->data.kind != -1; s = s->next) {
        p.xa.push_back(s->data.xa);
        p.kind.push_back(s->data.kind);
    }
    return p;
}

TEST(EngineSetup, HaunchedSectionIsCutIntoEvenPieces)
{
    char tmpl[] = "/tmp/brelcalc_setup_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string log = dir + "/CMSG.JOX";
    ClcBrel_Set_Message_Function(ClcBrel_Log_Message);
    ClcBrel_Open_Log(16, log.c_str());

    Section haunched{1.0, 0, 1};
    testelem::init(6.0);
    ClcBrel_DefineSection_Ex(0.0, 6.0, &haunched);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    Pieces p = pieces();
    ASSERT_EQ(p.xa.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.xa[i], i * 1.0, 1e-12);
    EXPECT_EQ(p.kind, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    ClcBrel_Close_Log();
    ClcBrel_Set_Message_Function(nullptr);
    std::string text = slurp(log);
    EXPECT_NE(text.find(" Teilen: xa = 0.00, xe = 6.00: 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Abschnitt 6: xa = 5.00, xe = 6.00, \xD1" "a = 0.83, \xD1" "e = 1.00, type = 0x1\n"),
              std::string::npos)
        << text;
    ClcBrel_Free_Results();
    std::string cmd = "rm -rf '" + dir + "'";
    (void)std::system(cmd.c_str());
}

const double g_graded[2] = {1.0, 2.0};
int graded(ClcBrel_SectionData*, int* nl, const double** lengths)
{
    *nl = 2;
    *lengths = g_graded;
    return 0;
}

int one_piece(ClcBrel_SectionData*, int* nl, const double** lengths)
{
    *nl = 0;
    *lengths = nullptr;
    return 1;
}

TEST(EngineSetup, ElementWishesDecideTheCuts)
{
    {
        static const int map[2] = {2, 4};
        ClcBrel_DofDescription desc{2, 0, map, 6.0};
        ClcBrel_Callbacks cb = testelem::callbacks();
        cb.section_subdivision = graded;
        ClcBrel_Init(&desc, &cb);
        Section sec;
        ClcBrel_DefineSection_Ex(0.0, 6.0, &sec);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        EXPECT_EQ(pieces().xa, (std::vector<double>{0.0, 1.0, 3.0}));
        EXPECT_EQ(pieces().kind, (std::vector<int>{0, 0, 1}));
        ClcBrel_Free_Results();
    }
    {
        static const int map[2] = {2, 4};
        ClcBrel_DofDescription desc{2, 0, map, 6.0};
        ClcBrel_Callbacks cb = testelem::callbacks();
        cb.section_subdivision = one_piece;
        ClcBrel_Init(&desc, &cb);
        Section sec;
        ClcBrel_DefineSection_Ex(0.0, 6.0, &sec);
        ASSERT_EQ(Check_System_and_Loadcases(5), 1);
        EXPECT_EQ(pieces().xa.size(), 1u);
        ClcBrel_Free_Results();
    }
}

TEST(EngineSetup, UndefinedSpanStopsTheCheckBeforeAnySubdivision)
{
    Section sec{1.0, 4};
    testelem::init(10.0);
    ClcBrel_DefineSection_Ex(0.0, 4.0, &sec);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Check_System_and_Loadcases(5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Check_System_and_Loadcases: undefined Section:\nxa=4.000, xe=10.000\n");
    EXPECT_EQ(pieces().xa.size(), 2u);
    ClcBrel_Free_Results();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Check_System_and_Loadcases(5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Check_System_and_Loadcases: no Problem defined\n");
}

TEST(EngineFamilies, ImposedDeflectionEntersTheSupportDisplacements)
{
    Section sec{100.0};
    Support pin;
    testelem::init(8.0);
    ClcBrel_DefineSection_Ex(0.0, 8.0, &sec);
    for (double x : {0.0, 4.0, 8.0}) ClcBrel_DefineBoundCond(x, &pin);
    Load settle{3, 0.01};
    int lc[2];
    Load q{1, 1.0};
    ClcBrel_Define_Line_Load(&lc[0], 0.0, 8.0, &q);
    ASSERT_EQ(ClcBrel_DefineStuev(&lc[1], 4.0, &settle), 1);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(1.0), 1);
    const double* val;
    int places, n, stride;
    ClcBrel_Get_SupportResults(nullptr, &val, &places, &n, &stride);
    ASSERT_EQ(places, 3);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(val[(1 * places + 1) * stride + 0], 0.01);  // case 1, support B
    EXPECT_EQ(val[(0 * places + 1) * stride + 0], 0.0);   // case 0 is not affected
    ClcBrel_Free_Results();
}

TEST(EngineFamilies, PointSpringNodeIsASupportPlace)
{
    // A span on two supports with a spring at mid-span: the spring force is
    // -k w at that place.
    Section sec{100.0};
    Support pin;
    testelem::Spring spring{50.0, 0.0};
    testelem::init(4.0);
    ClcBrel_DefineSection_Ex(0.0, 4.0, &sec);
    ClcBrel_DefineBoundCond(0.0, &pin);
    ClcBrel_DefineBoundCond(4.0, &pin);
    ClcBrel_Define_Point_Spring(2.0, 1, &spring);
    ClcBrel_DefineSpringCond(2.0, 1);
    Load q{1, 3.0};
    int lc = 0;
    ClcBrel_Define_Line_Load(&lc, 0.0, 4.0, &q);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    EXPECT_EQ(ClcBrel_Count_SupportResults(), 3);
    EXPECT_EQ(ClcBrel_Count_SpringResults(), 1);
    const double* pos;
    const double* val;
    int places, n, stride;
    ClcBrel_Get_SupportResults(&pos, &val, &places, &n, &stride);
    EXPECT_EQ(pos[1], 2.0);
    const double w = val[1 * stride + 0], F = val[1 * stride + 2];
    EXPECT_GT(w, 0.0);
    EXPECT_NEAR(F, -50.0 * w, 1e-9);
    // The three reactions balance the load.
    EXPECT_NEAR(val[2] + F + val[2 * stride + 2], -3.0 * 4.0, 1e-9);

    // Places and their client sections.
    double x, rel;
    EXPECT_EQ(ClcBrel_Support_At(2, &x, &rel), &sec);  // end node: the previous support's section
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(ClcBrel_Point_At(0, &x, &rel), &sec);
    // The first (side 1) or last (side 2) place of a section containing x,
    // with the relative position of x itself.
    EXPECT_EQ(ClcBrel_Find_Point(&sec, 1.0, 1, &x, &rel), 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(rel, 0.25);
    EXPECT_EQ(ClcBrel_Find_Point(&sec, 3.0, 2, &x, &rel), ClcBrel_Count_PointResults() - 1);
    EXPECT_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(rel, 0.75);
    EXPECT_EQ(ClcBrel_Find_Point(&pin, 2.0, 1, &x, &rel), -1);
    EXPECT_EQ(ClcBrel_Point_At(-1, &x, &rel), nullptr);
    EXPECT_NEAR(ClcBrel_Component_Difference(0, 2.0, 2, 4, 1.0), 0.0 + w - 0.0, 1e-12);
    EXPECT_EQ(ClcBrel_Component_Difference(0, 2.0, 6, 4, 1.0), 0.0);  // warping not active
    ClcBrel_Free_Results();
    EXPECT_EQ(ClcBrel_Count_SupportResults(), 0);
    EXPECT_EQ(ClcBrel_Get_PointSections(), nullptr);
}

TEST(EngineFamilies, ComponentIndicesAndLabels)
{
    static const int map[3] = {0, 2, 4};
    ClcBrel_DofDescription desc{3, 4, map, 1.0};
    ClcBrel_Callbacks cb{};
    ClcBrel_Init(&desc, &cb);
    ClcBrel_Set_Application_Values(21);
    EXPECT_EQ(ClcBrel_Get_Component_Index(2, 1), 3 + 1);
    EXPECT_EQ(ClcBrel_Get_Component_Index(6, 0), -1);
    EXPECT_EQ(ClcBrel_Get_Component_Index(11, 0), -1);
    EXPECT_EQ(ClcBrel_Extra_Index(0), 6 + 21);
    EXPECT_EQ(ClcBrel_Extra_Index(4), -1);
    int at[6];
    ClcBrel_Extra_Indices(at, 6);  // all at once: the same places
    for (int a = 0; a < 6; ++a) EXPECT_EQ(at[a], ClcBrel_Extra_Index(a)) << a;
    EXPECT_EQ(ClcBrel_Dof_Component(2), 4);
    EXPECT_EQ(ClcBrel_Dof_Component(3), -1);
    EXPECT_EQ(ClcBrel_Dofs_Per_Node(), 3);
    EXPECT_EQ(ClcBrel_Rigid_Stiffness(), 1e12);
    ASSERT_EQ(ClcBrel_Alloc_Equations(1), 1);
    const char* label = nullptr;
    EXPECT_EQ(ClcBrel_Dof_Force_Label(5, &label), 1);
    EXPECT_STREQ(label, "MY");
    EXPECT_EQ(ClcBrel_Dof_Label(5, &label), 1);
    EXPECT_STREQ(label, "\xDAY");
    const char* mine[11] = {"a", nullptr};
    ClcBrel_Set_Dof_Labels(mine, nullptr);
    EXPECT_EQ(ClcBrel_Dof_Label(3, &label), 1);
    EXPECT_STREQ(label, "a");
    EXPECT_EQ(ClcBrel_Dof_Label(4, &label), 1);
    EXPECT_STREQ(label, "???");
    ClcBrel_Set_Dof_Labels(nullptr, nullptr);
    ClcBrel_Set_Application_Values(0);
    ClcBrel_Free_Results();
}

}  // namespace
