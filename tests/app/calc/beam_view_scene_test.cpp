// The beam view scene of a calculated three-span beam (spans 4, 4 and 5 m
// under 10 kN/m): the scene has a vertex pair per step of the analysis
// core's result points and a node per support, and its value requests give
// the core's values of a load case and of a load collective, through the
// value function of the output run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "feview/beamview_program.h"
#include "viewer/restable_value.h"
#include "viewer/restables.h"
#include "feview/tabformat.h"
#include "viewer/xyplot.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/workfile.h"
#include "app/app_calc_fixture.h"

namespace {

constexpr int kMy = 11;   // component of M about the strong axis in a member value row
constexpr int kShear = 9; // V in the bending plane

class BeamViewScene : public CalculatedBeamTest {
protected:
    BeamViewScene() : CalculatedBeamTest("/tmp/brel-scene-XXXXXX", "three_span.inp") {}
    // The vertex of the scene that stands for result point i.
    static BREL3DBeamVertex* Vertex(BREL3DView* view, int point) {
        struct Find {
            int point;
            BREL3DBeamVertex* found;
        } f{point, nullptr};
        view->forEachRecursive([](Geometric* g, void* u) {
            auto* f = static_cast<Find*>(u);
            if (auto* v = g->tryCastTo<BREL3DBeamVertex>())
                if (v->pointIndex == f->point) f->found = v;
            return f->found == nullptr;
        }, &f, true, false);
        return f.found;
    }
};

}  // namespace

TEST_F(BeamViewScene, NodesAndVerticesFollowTheResultPoints) {
    ASSERT_NE(Run_Calculation(), 0);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    ASSERT_GT(a.pointCount, 10);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    // Distinct abscissae per section: k of them give 2 (k - 1) vertices.
    int vertices = 0, expected = 0;
    for (BeamSection* s = Get_First_Section(); s && s->next; s = s->next) {
        std::vector<double> xs;
        for (int i = 0; i < a.pointCount; ++i) {
            double x = 0;
            if (Member_Result_Point_Section(i, &x, nullptr, nullptr) == s &&
                (xs.empty() || std::fabs(xs.back() - x) > a.tolerance))
                xs.push_back(x);
        }
        expected += 2 * (int(xs.size()) - 1);
    }
    view->forEachRecursive([](Geometric* g, void* u) {
        if (g->isKindOf(BREL3DBeamVertex::classDesc())) ++*static_cast<int*>(u);
        return true;
    }, &vertices, true, false);
    EXPECT_EQ(vertices, expected);
    int supports = 0;
    for (int i = 0; i < view->count(); ++i) supports += view->child(i)->isKindOf(BREL3DConstraintNode::classDesc());
    EXPECT_EQ(supports, 4);
    EXPECT_EQ(a.supportCount, 4);
    Delete_Beam_View(view);
}

TEST_F(BeamViewScene, ValueRequestsGiveTheCoresMomentsForALoadCase) {
    ASSERT_NE(Run_Calculation(), 0);
    // The calculation's check run built the load-case blocks.
    ResultBlock* member = Get_Member_Loadcase_Block();
    ResultBlock* support = Get_Support_Loadcase_Block();
    ASSERT_NE(member, nullptr);
    ASSERT_NE(support, nullptr);
    ResultTableContext context;
    context.kind = 2;
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    Fill_Result_Value_Block(&context.blocks[1], support, 0);
    Set_Result_Table_Context(&context);

    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    // The engine's own value of M at a result point of load case 0.
    const double* positions = nullptr;
    const double* values = nullptr;
    int count = 0, n = 0, stride = 0;
    ASSERT_NE(ClcBrel_Get_PointResults(&positions, &values, &count, &n, &stride), 0);
    int offsets[MEMBER_VALUES];
    Member_Value_Offsets(Fe_Result_Index, offsets);
    ASSERT_GE(offsets[kMy], 0);
    auto engine = [&](int p) { return values[size_t(p) * size_t(stride) + size_t(offsets[kMy])] * Member_Value_Scale(kMy); };
    // The two inner supports (4 m and 8 m) and mid-span of the first span.
    for (double x : {4.0, 8.0, 2.0}) {
        int point = -1;
        for (int i = 0; i < count; ++i)
            if (std::fabs(positions[i] - x) < 1e-9) { point = i; break; }
        ASSERT_GE(point, 0) << x;
        BREL3DBeamVertex* v = Vertex(view, point);
        ASSERT_NE(v, nullptr) << x;
        ValueStatus st = 0;
        const float m = v->pointScalarValue(st, 2000 + kMy, 0);
        EXPECT_EQ(st, VALUE_DEFINED);
        EXPECT_FLOAT_EQ(m, float(engine(point))) << x;
        EXPECT_GT(std::fabs(m), 1.0) << x;
    }
    // The load case acts span by span; its first column loads the first
    // span only: 16 MB + 4 MC = -160, 4 MB + 18 MC = 0, and at mid-span
    // M = q L^2 / 8 - |MB| / 2.
    int mid = -1, inner = -1;
    for (int i = 0; i < count; ++i) {
        if (std::fabs(positions[i] - 2.0) < 1e-9) mid = i;
        if (inner < 0 && std::fabs(positions[i] - 4.0) < 1e-9) inner = i;
    }
    ValueStatus st = 0;
    const float mb = Vertex(view, inner)->pointScalarValue(st, 2000 + kMy, 0);
    const float span = Vertex(view, mid)->pointScalarValue(st, 2000 + kMy, 0);
    EXPECT_NEAR(std::fabs(mb), 160.0 / (16.0 - 16.0 / 18.0), 0.01);
    EXPECT_NEAR(std::fabs(span), std::fabs(10.0 * 16 / 8 - std::fabs(mb) / 2), 0.01);
    (void)kShear;

    // The support node answers the support block, and its abscissa (100).
    for (int i = 0; i < view->count(); ++i) {
        auto* node = view->child(i)->tryCastTo<BREL3DConstraintNode>();
        if (!node) continue;
        const float x = node->pointScalarValue(st, 100, 0);
        EXPECT_EQ(st, VALUE_DEFINED);
        EXPECT_FLOAT_EQ(x, node->x);
    }
    Delete_Beam_View(view);
}

TEST_F(BeamViewScene, ValueRequestsGiveTheCoresMomentsForALoadCollective) {
    Lastfall* lf = nullptr;
    Walk_Lastfaelle(Current_Einwirkungsgruppe, [](Lastfall* l, int*, void* u) {
        *static_cast<Lastfall**>(u) = l;
        return 0;
    }, &lf);
    ASSERT_NE(lf, nullptr);
    lf->header.type = 1;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweis* check = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 2, 2, "N2", 212, nullptr);
    Add_LastkollektivTerm(Create_Lastkollektiv_in_Nachweis(check, 0, 7, 7, "LK7"), TERM_LASTFALL, lf, 1.35, 1.0);
    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Find_Result_Block(1, 3);
    ASSERT_NE(member, nullptr);
    ASSERT_GE(member->n_case, 1);

    ResultTableContext context;
    context.kind = 11;
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    Set_Result_Table_Context(&context);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    const double* positions = nullptr;
    const double* values = nullptr;
    int count = 0, n = 0, stride = 0;
    ASSERT_NE(ClcBrel_Get_PointResults(&positions, &values, &count, &n, &stride), 0);
    int offsets[MEMBER_VALUES];
    Member_Value_Offsets(Fe_Result_Index, offsets);
    for (int i = 0; i < count; ++i) {
        if (std::fabs(positions[i] - 4.0) > 1e-9) continue;
        ValueStatus st = 0;
        const float m = Vertex(view, i)->pointScalarValue(st, 2000 + kMy, 0);
        EXPECT_EQ(st, VALUE_DEFINED);
        EXPECT_FLOAT_EQ(m, float(member->values[size_t(i) * member->row_stride + kMy]));
        // The core's load case (all three spans loaded as an additive case)
        // by the three-moment equation for spans 4, 4, 5 m under 10 kN/m:
        // 16 MB + 4 MC = -320, 4 MB + 18 MC = -472.5; the collective is
        // 1.35 times it (no axial force, so no second-order growth).
        const double lc = values[size_t(i) * size_t(stride) + size_t(offsets[kMy])] * Member_Value_Scale(kMy);
        EXPECT_NEAR(std::fabs(lc), 967.5 / 68.0, 1e-3 * 967.5 / 68.0);
        EXPECT_NEAR(m, 1.35 * lc, 1e-3 * std::fabs(m));
        EXPECT_GT(std::fabs(m), 1.0);
        break;
    }
    Delete_Beam_View(view);
}

namespace {

// Runs the output of one result object into a file and answers its text.
std::string Printed(ResultTableContext* context) {
    // Every output item counts as selected.
    const OutputSelectedFn old = Set_Result_Output_Selection(nullptr);
    FILE* f = std::tmpfile();
    ResultTableStream stream{f};
    EXPECT_TRUE(Print_Result_Tables(&stream, context));
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    Set_Result_Output_Selection(old);
    return text;
}

// The rows of the line table that follows the heading: (node mark or blank, x, values).
std::vector<std::vector<double>> Table_Rows(const std::string& text, const std::string& heading, char* marks) {
    std::vector<std::vector<double>> rows;
    size_t at = text.find("\n " + heading + "\n");
    if (at == std::string::npos) return rows;
    at = text.find("[m]", at);
    std::istringstream in(text.substr(text.find('\n', at) + 1));
    int k = 0;
    for (std::string line; std::getline(in, line) && line.find("#END_OF_TEXT") == std::string::npos;) {
        if (line.rfind(" min", 0) == 0 || line.rfind(" max", 0) == 0 || line.find('\xCE') != std::string::npos) continue;
        // A node letter, when there is one, stands before the numbers.
        const size_t first = line.find_first_not_of(' ');
        const char mark = first != std::string::npos && std::isalpha(static_cast<unsigned char>(line[first])) ? line[first] : ' ';
        std::istringstream l(mark != ' ' ? line.substr(first + 1) : line);
        std::vector<double> row;
        for (double v; l >> v;) row.push_back(v);
        if (marks) marks[k] = mark;
        ++k;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_F(BeamViewScene, ResultTablesOfALoadCaseHoldTheCoresValues) {
    ASSERT_TRUE(TableFormat::loadDefinitionFile(BREL_SOURCE_DIR "/data/exec/BRELTAB.DEF"));
    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Find_Result_Block(1, 2);
    ResultBlock* support = Find_Result_Block(2, 2);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(support, nullptr);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    ResultTableContext context;
    context.kind = 2;
    context.title = "Lastfall 1";
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    Fill_Result_Value_Block(&context.blocks[1], support, 0);
    const std::string text = Printed(&context);
    Delete_Beam_View(view);
    EXPECT_EQ(text.rfind("\n#CONTENTS\n Lastfall 1\n", 0), 0u) << text.substr(0, 200);

    // "Schnittgrößen im Hauptachsensystem": N, V┴, V, T, M┴, M, Tt, Tw, B.
    char marks[400] = {};
    const auto rows = Table_Rows(text, "Schnittgr\x94\xE1" "en im Hauptachsensystem", marks);
    ASSERT_GT(rows.size(), 6u) << text;
    // Rows in beam order; the core's values at the printed result points.
    const double* positions = nullptr;
    const double* values = nullptr;
    int count = 0, n = 0, stride = 0;
    ASSERT_NE(ClcBrel_Get_PointResults(&positions, &values, &count, &n, &stride), 0);
    double last = -1.0;
    int supportRows = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 10u) << r;
        EXPECT_GE(rows[r][0], last - 1e-9);
        last = rows[r][0];
        int point = -1;
        for (int i = 0; i < count && point < 0; ++i)
            if (std::fabs(positions[i] - rows[r][0]) < 5e-4) point = i;
        ASSERT_GE(point, 0) << rows[r][0];
        // The two points at a support carry the shear on either side of it.
        int match = -1;
        for (int i = point; i < count && std::fabs(positions[i] - rows[r][0]) < 5e-4; ++i)
            if (std::fabs(member->values[size_t(i) * member->row_stride + kShear] - rows[r][3]) < 1e-3) match = i;
        ASSERT_GE(match, 0) << "V at x = " << rows[r][0];
        EXPECT_NEAR(rows[r][5], member->values[size_t(match) * member->row_stride + kMy], 1e-3) << rows[r][0];
        supportRows += marks[r] != ' ';
    }
    // A, B twice (both sides), C, D twice... every support of the three spans.
    EXPECT_GE(supportRows, 4);

    // "Lagerreaktionen": the support node rows with x and the seven reactions.
    char nodeMarks[20] = {};
    const auto reactions = Table_Rows(text, "Lagerreaktionen", nodeMarks);
    ASSERT_EQ(reactions.size(), 4u) << text;
    for (size_t r = 0; r < reactions.size(); ++r) {
        EXPECT_EQ(nodeMarks[r], char('A' + r));
        ASSERT_EQ(reactions[r].size(), 8u) << r;
        EXPECT_NEAR(reactions[r][3], support->values[r * size_t(support->row_stride) + 9], 1e-3) << r;
    }
}

TEST_F(BeamViewScene, ResultTablesOfALoadCollective) {
    ASSERT_TRUE(TableFormat::loadDefinitionFile(BREL_SOURCE_DIR "/data/exec/BRELTAB.DEF"));
    Lastfall* lf = nullptr;
    Walk_Lastfaelle(Current_Einwirkungsgruppe, [](Lastfall* l, int*, void* u) {
        *static_cast<Lastfall**>(u) = l;
        return 0;
    }, &lf);
    ASSERT_NE(lf, nullptr);
    lf->header.type = 1;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweis* check = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 2, 2, "N2", 212, nullptr);
    Add_LastkollektivTerm(Create_Lastkollektiv_in_Nachweis(check, 0, 7, 7, "LK7"), TERM_LASTFALL, lf, 1.35, 1.0);
    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Find_Result_Block(1, 3);
    ASSERT_NE(member, nullptr);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ResultTableContext context;
    context.kind = 11;
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    const std::string text = Printed(&context);
    Delete_Beam_View(view);
    // No title: the tables follow directly; the collective's moment over the
    // first inner support is 1.35 times the three-moment value.
    EXPECT_EQ(text.find("#CONTENTS"), std::string::npos);
    const auto rows = Table_Rows(text, "Schnittgr\x94\xE1" "en im Hauptachsensystem", nullptr);
    ASSERT_FALSE(rows.empty()) << text.substr(0, 2000);
    bool found = false;
    for (const auto& r : rows)
        if (std::fabs(r[0] - 4.0) < 1e-6) {
            ASSERT_GE(r.size(), 6u);
            EXPECT_NEAR(std::fabs(r[5]), 1.35 * 967.5 / 68.0, 0.01);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(BeamViewScene, TableSettingsTravelInTheGlobalData) {
    // The three-span fixture has no settings line (it was read in SetUp);
    // written, the block holds them and reads back.
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Global_Data(f), 0);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    EXPECT_NE(text.find("\n2\n1 0x"), std::string::npos) << text;
    std::rewind(f);
    EXPECT_EQ(Read_Global_Data(f), 0);
    std::fclose(f);
    // A table count above two is refused; zero reads nothing more.
    FILE* three = fmemopen(const_cast<char*>(" 3\n"), 3, "r");
    EXPECT_FALSE(Read_Result_Table_Settings(three));
    std::fclose(three);
    FILE* none = fmemopen(const_cast<char*>(" 0\n"), 3, "r");
    EXPECT_TRUE(Read_Result_Table_Settings(none));
    std::fclose(none);
}

TEST_F(BeamViewScene, DiagramOfTheMomentAlongTheBeam) {
    ASSERT_TRUE(TableFormat::loadDefinitionFile(BREL_SOURCE_DIR "/data/exec/BRELTAB.DEF"));
    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Find_Result_Block(1, 2);
    ASSERT_NE(member, nullptr);
    BeamViewAccess a = Program_Beam_View_Access("Stahltr\x84ger", Result_Table_Value);
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    ResultTableContext context;
    Fill_Result_Value_Block(&context.blocks[0], member, 0);
    Set_Result_Table_Context(&context);
    // "Schnittgrößen Hauptachsen" of the load cases, its M┴ curve alone.
    const ViewSelectionListRow* row =
        Find_Result_Descriptor_By_Title(1, "Schnittgr\x94\xE1" "en Hauptachsen");
    ASSERT_NE(row, nullptr);
    const auto* plot = static_cast<const XYPlotDesc*>(row->data);
    const XYPlotCurve* my = &plot->curves[1];
    ASSERT_EQ(my->valueIndex, 2000 + kMy);
    FILE* f = std::tmpfile();
    EXPECT_EQ(writeXYPlotBlock(f, currentBeamGroup(), plot, &my, 1, nullptr), 1);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    Delete_Beam_View(view);

    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "#SHOWXYPLOT");
    int counts[3] = {0, 0, 0};
    in >> counts[0] >> counts[1] >> counts[2];
    std::getline(in, line);
    for (int k = 0; k < counts[0] + counts[1] + counts[2]; ++k) std::getline(in, line);
    std::getline(in, line);  // frame
    int segments = 0;
    double t0 = 0, t1 = 0;
    in >> segments >> t0 >> t1;
    ASSERT_GT(segments, 10);
    EXPECT_DOUBLE_EQ(t0, 0.0);
    EXPECT_NEAR(t1, 13.0, 1e-4);
    std::vector<double> starts;
    for (int k = 0; k < segments; ++k) {
        int i0 = 0, i1 = 0;
        double a0 = 0, a1 = 0;
        in >> i0 >> a0 >> i1 >> a1;
        starts.push_back(a0);
    }
    std::string flags;
    int shown = 0;
    in >> flags >> shown;
    EXPECT_EQ(flags, "0x40");
    EXPECT_EQ(shown, 1);
    std::getline(in, line);
    std::getline(in, line);
    EXPECT_EQ(line, "0 0 0");
    std::getline(in, line);
    EXPECT_EQ(line, "0x6039 1");
    double low = 0, high = 0;
    in >> low >> high;
    // The curve's own head: its minimum and maximum.
    int heads[3] = {0, 0, 0};
    in >> heads[0] >> heads[1] >> heads[2];
    std::getline(in, line);
    std::string minLine, maxLine;
    std::getline(in, minLine);
    std::getline(in, maxLine);
    std::getline(in, line);
    EXPECT_EQ(line, "0x135007f");
    double lo = 1e30, hi = -1e30;
    for (int i = 0; i < member->n_point; ++i) {
        lo = std::fmin(lo, member->values[size_t(i) * member->row_stride + kMy]);
        hi = std::fmax(hi, member->values[size_t(i) * member->row_stride + kMy]);
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "min %.3f", lo);
    EXPECT_NE(minLine.find(expected), std::string::npos) << minLine;
    std::snprintf(expected, sizeof expected, "max %.3f", hi);
    EXPECT_NE(maxLine.find(expected), std::string::npos) << maxLine;
    EXPECT_LE(low, lo + 1e-3);
    EXPECT_GE(high, hi - 1e-3);
    // Every segment carries the core's values at its two ends.
    const double* positions = nullptr;
    const double* values = nullptr;
    int count = 0, n = 0, stride = 0;
    ASSERT_NE(ClcBrel_Get_PointResults(&positions, &values, &count, &n, &stride), 0);
    int checked = 0;
    for (int k = 0; k < segments; ++k) {
        double v0 = 0, v1 = 0;
        in >> v0 >> v1;
        bool matched = false;
        for (int i = 0; i < count && !matched; ++i)
            matched = std::fabs(positions[i] - starts[size_t(k)]) < 1e-4 &&
                      std::fabs(member->values[size_t(i) * member->row_stride + kMy] - v0) < 1e-3 * (1 + std::fabs(v0));
        checked += matched;
    }
    EXPECT_EQ(checked, segments);
}
