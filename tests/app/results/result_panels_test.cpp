// Results on the screen without the analysis: result blocks made by hand
// go through the result-item table into the result list, the panel rows are
// chosen by options, screen selection and result bits, and the plot helpers
// give the heights, ranges, sums and node numbers their panels rely on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/app_test_start.h"
#include "app/results/brelplot.h"
#include "app/screen_layout.h"
#include "app/options/global_options.h"
#include "app/outlist/outsel.h"
#include "app/results/result_items.h"
#include "app/results/result_panels.h"
#include "app/options/scale_settings.h"
#include "brellib/loads/load.h"
#include "brellib/results/result_item.h"
#include "brellib/system/system0.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "platform/graphics_tools/xyplot.h"

namespace {

// Model objects with just the header fields the names and labels read.
struct Model {
    Einwirkung g{}, imperfections{};
    Lastfall lf1{}, lf_free{};
    Nachweis check{};
    Lastkollektiv lk{};
    char g_name[8] = "G", lf_name[8] = "LF1  ", check_name[16] = "Biegung", blank[4] = "   ";
    Model() {
        g.header.number = 1;
        g.header.name = g_name;
        imperfections.header.number = 2;
        imperfections.flags = EINWIRKUNG_IMPERFECTIONS;
        lf1.header.number = 1;
        lf1.header.name = lf_name;
        lf1.einwirkung = &g;
        lf_free.header.number = 3;
        lf_free.header.name = blank;
        check.header.number = 1;
        check.header.name = check_name;
        lk.header.number = 2;
        lk.nachweis = &check;
    }
};

ResultBlock* Block(int object_kind, int result_kind, int points, int comps, int cases, void* const* objects) {
    ResultBlock* b = Create_Result_Block(object_kind, result_kind, points, 1, 1, comps, cases);
    for (int c = 0; c < cases; ++c) b->case_object[c] = objects[c];
    for (int p = 0; p < points; ++p) b->point_values[p] = p;
    return b;
}

// Three sections of 6 m and, for the load collective of the model, the
// beam's result block and the support-node block of the three supports
// (point values every 9, values every 14 columns), its values left 0.
ResultBlock* Three_Support_Block(Model& m) {
    Clear_Result_Blocks();
    BeamSection* a = Insert_Section_After(nullptr);
    a->length = 6;
    BeamSection* b = Insert_Section_After(a);
    b->length = 6;
    Insert_Section_After(b);
    Renumber_Sections();
    void* lks[1] = {&m.lk};
    Block(1, 11, 3, 49, 1, lks);
    ResultBlock* s = Create_Result_Block(2, 11, 3, 1, 9, 14, 1);
    s->case_object[0] = &m.lk;
    return s;
}

class ResultItems : public ::testing::Test {
protected:
    void SetUp() override { Clear_Result_Blocks(); }
    void TearDown() override {
        Clear_Result_Blocks();
        Init_ResultItem_Table();
        Build_Result_Selection_List();
    }
    Model m;
};

}  // namespace

TEST_F(ResultItems, EmptyStoreGivesAnEmptyListAndEmptySelection) {
    EXPECT_EQ(Init_ResultItem_Table(), 240);
    EXPECT_NE(Build_Result_Selection_List(), 0);
    EXPECT_EQ(Result_Selection_Count(), 0);
    EXPECT_EQ(Selected_Result_Number(), -1);
    EXPECT_EQ(Selected_Result_Kind(), -1);
    EXPECT_EQ(Selected_Result_Object(), nullptr);
    char name[16];
    EXPECT_EQ(Get_Result_Long_Name(name, sizeof name, 0), 1);
    EXPECT_STREQ(name, "?????");
}

TEST_F(ResultItems, MemberAndSupportBlocksOfOneCaseShareAnEntryAndTheImperfectionsHaveNone) {
    void* cases[2] = {&m.lf1, &m.lf_free};
    ResultBlock* members = Block(1, 2, 3, 47, 2, cases);
    ResultBlock* supports = Block(2, 2, 2, 14, 2, cases);
    void* actions[2] = {&m.g, &m.imperfections};
    Block(1, 60, 3, 78, 2, actions);
    void* lks[1] = {&m.lk};
    Block(1, 11, 3, 49, 1, lks);
    Block(1, 3, 3, 49, 1, lks);   // second-order collective results have no entry of their own

    EXPECT_EQ(Init_ResultItem_Table(), 248);
    ASSERT_EQ(ResultItem_Count(), 4);
    const ResultTableItem* lf = ResultItem_At(0);
    EXPECT_EQ(lf->values->blocks[0], members);
    EXPECT_EQ(lf->values->blocks[1], supports);
    EXPECT_EQ(lf->group, &LoadCasePanels);
    EXPECT_EQ(ResultItem_At(1)->number, 1);
    EXPECT_EQ(ResultItem_At(2)->group, &ActionPanels);
    EXPECT_STREQ(ResultItem_At(2)->label, "Einw. 1");
    EXPECT_STREQ(ResultItem_At(3)->label, "NW1/LK2");
    EXPECT_EQ(ResultItem_At(3)->group, &LoadCollectivePanels);
    EXPECT_EQ(ResultItem_At(3)->values->desc_count, COLLECTIVE_TABLE_SIZE);

    ASSERT_NE(Build_Result_Selection_List(), 0);
    ASSERT_EQ(Result_Selection_Count(), 4);
    char name[100];
    Get_Result_Long_Name(name, sizeof name, 0);
    EXPECT_STREQ(name, "Einwirkung 1: Lastfall 1: LF1");
    Get_Result_Long_Name(name, sizeof name, 1);   // no action, a blank name
    EXPECT_STREQ(name, "Lastfall 3");
    Get_Result_Long_Name(name, sizeof name, 2);
    EXPECT_STREQ(name, "Einwirkung 1: G");
    Get_Result_Long_Name(name, sizeof name, 3);
    EXPECT_STREQ(name, "Nachweis 1: Biegung: Lastkollektiv 2");
    Get_Result_Long_Name(name, sizeof name, 9);
    EXPECT_STREQ(name, "?????");
}

TEST_F(ResultItems, NamesFollowTheFlagsAndTheListCutsLongLabels) {
    void* lks[1] = {&m.lk};
    Block(1, 11, 2, 49, 1, lks);
    Init_ResultItem_Table();
    const ResultItemValues* v = ResultItem_At(0)->values;
    struct Case {
        int flags;
        const char* name;
        int result;
    } cases[] = {
        {0x10, "Lastkollektiv 2", 1},
        {0x01 | 0x10, "Nachweis 1: Lastkollektiv 2", 1},
        {0x02, "Biegung", 1},
        {0x03, "Nachweis 1: Biegung", 1},
        {0x00, "", 0},
    };
    for (const Case& c : cases) {
        char b[100];
        EXPECT_EQ(Get_Result_Item_Name(b, sizeof b, c.flags, v), c.result) << c.flags;
        EXPECT_STREQ(b, c.name) << c.flags;
    }
    char small[8];
    Get_Result_Item_Name(small, sizeof small, 0x11, v);
    EXPECT_STREQ(small, "Nachwei");

    // A label of 60 characters shows its first 39, one without a label
    // reads "Nachweis" and its number.
    std::memset(ResultItem_At(0)->label, 0, RESULT_LABEL_SIZE);
    ResultTableItem* entries[2] = {ResultItem_At(0), ResultItem_At(0)};
    ResultTableItem other = *ResultItem_At(0);
    std::string longlabel(60, 'L');
    std::vector<char> buffer(longlabel.begin(), longlabel.end());
    buffer.push_back('\0');
    other.label = buffer.data();
    entries[1] = &other;
    ResultItem_At(0)->number = 3;
    Set_Result_Table_Entries(entries, 2, 248);
    ASSERT_NE(Build_Result_Selection_List(), 0);
    ASSERT_EQ(Result_Selection_Count(), 2);
    int selected = 7;   // left from a longer list
    Set_Result_List_Window(-1, 0, &selected);
    EXPECT_EQ(Selected_Result_Number(), 3);
    EXPECT_EQ(selected, 0);
    selected = 1;
    EXPECT_EQ(Selected_Result_Object(), &other);
    Set_Result_List_Window(-1, 0, nullptr);
}

TEST_F(ResultItems, RowsFollowOptionsScreenSelectionAndTheResultBits) {
    void* lks[1] = {&m.lk};
    ResultBlock* b = Block(1, 11, 2, 49, 1, lks);
    b->case_flags[0] = 0x2000 | 0x100;   // elastic check only
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    int selected = 0;
    Set_Result_List_Window(-1, 0, &selected);

    OutputSelection screen{};   // no entries: every item is selected
    Set_Screen_Selection(&screen);
    GlobalOptions& o = Global_Options();
    const int saved = o.calcFlags;

    o.calcFlags = 0x1000001F;   // warping torsion and Wagner effect on
    ResultPanelGroup* g = &LoadCollectivePanels;
    EXPECT_EQ(g->check(g, 0, 0, 0, 100, 100), 1);
    EXPECT_EQ(g->panels[6].kind, 1);    // twist
    EXPECT_EQ(g->panels[30].kind, 1);   // Wagner rows for collectives
    EXPECT_EQ(g->panels[40].kind, 1);   // elastic utilisation
    EXPECT_EQ(g->panels[41].kind, 0);   // plastic utilisation: not computed
    EXPECT_EQ(g->panels[51].kind, 1);   // support bimoment

    o.calcFlags = 0x0F;                  // warping torsion and Wagner effect off
    g->check(g, 0, 0, 0, 100, 100);
    for (int row : {6, 10, 20, 24, 28, 29, 30, 31, 51}) EXPECT_EQ(g->panels[row].kind, 0) << row;
    EXPECT_EQ(g->panels[8].kind, 1);    // MY

    o.calcFlags = 0x1000001F;
    ResultPanelGroup* ex = &ExtremisationPanels;
    Select_Panel_Rows(ex, nullptr, 0, nullptr, 0);
    EXPECT_EQ(LoadCasePanels.check(&LoadCasePanels, 0, 0, 0, 1, 1), 1);
    EXPECT_EQ(LoadCasePanels.panels[31].kind, 0);   // Wagner: never for load cases

    o.calcFlags = 0;                     // no bit left: nothing shows
    EXPECT_EQ(g->check(g, 0, 0, 0, 100, 100), 0);

    o.calcFlags = saved;
    Set_Screen_Selection(nullptr);
    Set_Result_List_Window(-1, 0, nullptr);
}

TEST(ResultPanelSizes, CurveRowHeightFollowsTheLimitLineFactor) {
    ScaleSettings& s = Program_Scale_Settings();
    const double saved = s.factors[SCALE_RESULT_CURVES];
    for (auto [factor, height] : {std::pair{1.0, 90}, {0.5, 60}, {1.5, 135}}) {
        s.factors[SCALE_RESULT_CURVES] = factor;
        EXPECT_EQ(Size_Curve_Panel(), height) << factor;
    }
    s.factors[SCALE_RESULT_CURVES] = saved;
}

TEST(ResultPanelTables, TablesHoldTheirColumnsLinksAndCaptions) {
    const ResultComponentDesc* env = Envelope_Result_Table();
    EXPECT_EQ(env[29].component, 29);
    EXPECT_EQ(env[68].component, 68);
    EXPECT_EQ(env[68].link, 29);          // MY maximum joins the MY group
    EXPECT_EQ(env[7].link, 7);            // N links with its own maximum
    EXPECT_EQ(env[46].link, 7);
    EXPECT_EQ(env[18].link, -1);
    EXPECT_EQ(env[62].plot_flags, 0x6020);
    EXPECT_STREQ(env[68].caption, "max MY: max. Moment um die Y-Achse");
    EXPECT_EQ(env[87].link, 87);
    const ResultComponentDesc* lc = LoadCase_Result_Table();
    EXPECT_EQ(lc[37].component, 37);      // MY of the load-case block
    EXPECT_EQ(lc[37].link, 37);
    EXPECT_EQ(lc[20].component, -1);      // stress points
    EXPECT_EQ(lc[24].component, -1);      // Wagner
    EXPECT_EQ(Action_Result_Table()[16].component, -1);
    EXPECT_EQ(Collective_Result_Table()[23].plot_flags, 0x6020);
    EXPECT_EQ(Collective_Result_Table()[48].link, 48);
    EXPECT_EQ(Summary_Result_Table()[4].component, 4);
    EXPECT_EQ(Summary_Result_Table()[4].unit, nullptr);
}

TEST(ResultPanelRanges, LinkGroupsShareOneSpanCentredOnEachRange) {
    // uy over 4 mm and uz over 10 mm in a collective block (columns 1 and 2).
    ResultBlock* b = Create_Result_Block(1, 11, 2, 1, 1, 49, 1);
    b->values[1] = 0, b->values[49 + 1] = 4;
    b->values[2] = -10, b->values[49 + 2] = 0;
    const ResultComponentDesc* t = Collective_Result_Table();
    double lo = -0.01, hi = 0.01;
    Widen_Range_To_Link_Group(b, 0, 1, 1, t, COLLECTIVE_TABLE_SIZE, &lo, &hi);
    // the group's span of 10 mm, centred on uy's own range (-0.01 to 4)
    EXPECT_NEAR(hi - lo, 10.0, 1e-9);
    EXPECT_NEAR(lo, -0.01 - (10.0 - 4.01) / 2, 1e-9);
    lo = -0.01, hi = 0.01;
    Widen_Range_To_Link_Group(b, 0, 2, 1, t, COLLECTIVE_TABLE_SIZE, &lo, &hi);
    EXPECT_NEAR(lo, -10.0, 1e-9);   // uz's own range already spans the group
    EXPECT_NEAR(hi, 0.01, 1e-9);
    Delete_Result_Block(b);
}

namespace {

struct Bars {
    double values[3][2];
};
int bar_value(int row, int, void* user, double* x, double* v) {
    const auto* b = static_cast<const Bars*>(user);
    *x = row;
    v[0] = b->values[row][0];
    v[1] = b->values[row][1];
    return 1;
}

}  // namespace

TEST(PlotHelpers, BarHeightsAndSums) {
    Bars zero{{{0, 0}}};
    FillPanelDesc d{};
    d.kind = 1, d.rows = 1, d.per_row = 1, d.value = bar_value, d.user = &zero;
    int above = 0;
    double scale = 0;
    EXPECT_EQ(Fill_Panel_Height(&d, &above, &scale), 58);
    EXPECT_EQ(above, 25);

    Bars two{{{1.5, 0}, {-0.5, 0}}};
    d.rows = 2, d.user = &two;
    double sums[2];
    Sum_Fill_Values(&d, 0, sums);
    EXPECT_DOUBLE_EQ(sums[0], 1.0);

    // 500 kN of reactions are limited to 100 pixels, and so are reactions
    // far beyond any pixel count; a kept scale stays.
    Bars big{};
    d.user = &big;
    for (double unit : {1e28, 1.0}) {
        big = Bars{{{300 * unit, 0}, {-200 * unit, 0}}};
        EXPECT_EQ(Fill_Panel_Height(&d, &above, &scale), int(33 + 0.2 * 200 + int(0.2 * 300 + 25))) << unit;
        EXPECT_DOUBLE_EQ(scale * unit, 0.2) << unit;
    }
    d.kind |= FILL_KEEP_SCALE;
    scale = 0.1;
    Fill_Panel_Height(&d, &above, &scale);
    EXPECT_DOUBLE_EQ(scale, 0.1);
    EXPECT_EQ(Fill_Panel_Height(nullptr, &above, &scale), 0);
    EXPECT_DOUBLE_EQ(scale, 1.0);
}

TEST(PlotHelpers, CurveRangesAndThePlotRecord) {
    const double x[3] = {0, 1, 2};
    const double v[6] = {1, -2, 3, -4, 0, 5};   // two columns per point
    ResultFamily f{x, v, 3, 2, 1};
    double lo = 9, hi = 9;
    const int both[2] = {0, 1};
    Result_Curve_Range(&f, 0, 2, both, 2.0, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, -8);
    EXPECT_DOUBLE_EQ(hi, 10);
    const double zeros[3] = {0, 0, 0};
    const double* bases[5] = {zeros, zeros, zeros, zeros, zeros};
    const int strides[5] = {1, 1, 1, 1, 1};
    XYPlotSimple r;
    Fill_XY_Plot_Record(0, 0, 300, 100, 0x6020, 7, 3, strides, nullptr, x, bases, 1.0, &r);
    EXPECT_EQ(r.curveCount, 5);
    EXPECT_FLOAT_EQ(r.yMin, -0.1f);
    EXPECT_FLOAT_EQ(r.yMax, 0.1f);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.right, 270);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.bottom, 88);
    double a, b;
    XY_Plot_Segment_Values(1, 1, &r, &a, &b);
    EXPECT_DOUBLE_EQ(a, 0);
    XY_Plot_Segment_Values(0, 1, &r, &a, &b);
    EXPECT_DOUBLE_EQ(b, 2);
}

// The segment callback per row: node numbers only with the record's flag
// 0x20, x positions, curve values one stride apart times the scale, and
// zeros for rows that are no curve.
TEST(PlotHelpers, SegmentCallbackAnswersEveryRow) {
    Free_All_Sections();
    BeamSection* first = Insert_Section_After(nullptr);
    first->length = 4;
    Insert_Section_After(first);
    Renumber_Sections();
    const double x[3] = {0, 2, 4};
    // two curves: the first every value, the second every other one
    const double c1[3] = {1, -2, 3}, c2[6] = {10, 99, 20, 99, 30, 99};
    const double* bases[2] = {c1, c2};
    const int strides[2] = {1, 2};
    XYPlotSimple r;
    Fill_XY_Plot_Record(0, 0, 300, 100, 0x6020, 2, 3, strides, nullptr, x, bases, 0.5, &r);
    Map_Points_To_Sections(-1, 3, x);
    struct Case { int row, point; double first, second; } cases[] = {
        {-1, 0, 1, -1}, {-1, 1, -1, 2},          // node numbers of the section's ends
        {0, 0, 0, 2},   {0, 1, 2, 4},            // x positions
        {1, 1, -1, 1.5}, {2, 0, 5, 10}, {2, 1, 10, 15},   // values times 0.5
        {3, 0, 0, 0},   {-2, 0, 0, 0},           // no such curve
    };
    for (const Case& c : cases) {
        double a = 7, b = 7;
        Plot_Segment_Values(c.row, c.point, &r, &a, &b);
        EXPECT_DOUBLE_EQ(a, c.first) << c.row << " " << c.point;
        EXPECT_DOUBLE_EQ(b, c.second) << c.row << " " << c.point;
    }
    // Without the flag the node numbers stay -1.
    r.flags = 0x6000;
    double a = 0, b = 0;
    Plot_Segment_Values(-1, 0, &r, &a, &b);
    EXPECT_DOUBLE_EQ(a, -1);
    EXPECT_DOUBLE_EQ(b, -1);
    EXPECT_EQ(r.segmentValues, XY_Plot_Segment_Values) << "one callback under both names";
    Free_All_Sections();
}

TEST(PlotHelpers, PointsOnSectionNodesGetTheirNodeNumbers) {
    Free_All_Sections();
    BeamSection* first = Insert_Section_After(nullptr);
    first->length = 4;
    BeamSection* second = Insert_Section_After(first);
    second->length = 5;
    Insert_Section_After(second);   // the end node
    Renumber_Sections();
    const double x[5] = {0, 2, 4.0005, 6, 9};
    Map_Points_To_Sections(-1, 5, x);
    int n = 0;
    const int* nodes = Plot_Node_Numbers(&n);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(nodes[0], 1);
    EXPECT_EQ(nodes[1], -1);
    EXPECT_EQ(nodes[2], 2);   // joint of sections 0 and 1
    EXPECT_EQ(nodes[3], -1);
    EXPECT_EQ(nodes[4], 3);
    Free_All_Sections();
}

namespace {

int Count_Lines(const std::string& path, const std::string& start) {
    std::ifstream in(path);
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l.rfind(start, 0) == 0;
    return n;
}

}  // namespace

TEST(ResultWindowRepaint, StaleResultsShowTheMessageInsteadOfCurves) {
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/result-window-XXXXXX", &dir));
    Clear_Result_Blocks();
    Model m;
    void* lks[1] = {&m.lk};
    ResultBlock* b = Block(1, 11, 3, 49, 1, lks);
    for (int p = 0; p < 3; ++p) b->values[p * 49 + 18] = p == 1 ? -5.0 : 0.0;   // uX, the first row
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    ShellState& s = Shell_State();
    s.auto_calc = 0;
    s.state_flags = 0;
    s.selected_result = 0;
    s.result_scroll = 0;
    Set_Result_List_Window(-1, 1, &s.selected_result);
    OutputSelection screen{};
    Set_Screen_Selection(&screen);
    Compute_Screen_Layout();
    const std::string log = dir + "/ui.log";

    Repaint_Views(REPAINT_RESULT);
    Transcript_Close();
    EXPECT_GT(Count_Lines(log, "xyplot: frame"), 0);
    EXPECT_EQ(Count_Lines(log, "xyplot: min -5.00"), 1);

    // The model changed: the stored results no longer belong to it.
    std::remove(log.c_str());
    s.state_flags |= SHELL_RESULTS_STALE;
    Repaint_Views(REPAINT_RESULT);
    Transcript_Close();
    EXPECT_EQ(Count_Lines(log, "xyplot:"), 0);
    const int* r = s.result_rect;
    int dark = 0;
    const int cx = (r[0] + r[2]) / 2, cy = (r[1] + r[3]) / 2;
    for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 150; x <= cx + 150; ++x) dark += Screen_Pixel(x, y) == Color_To_Pixel(BLACK_CI);
    EXPECT_GT(dark, 50);   // "neue Berechnung erforderlich" in the window's centre

    Set_Screen_Selection(nullptr);
    Set_Result_List_Window(-1, 0, nullptr);
    Clear_Result_Blocks();
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    Finish_App_Test(dir);
}

TEST(ReactionPanels, SingleValuesSumAndEnvelopePairsComeFromTheirColumns) {
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/reaction-panel-XXXXXX", &dir));
    Model m;
    ResultBlock* s = Three_Support_Block(m);
    const double fz[3] = {-47.25, -157.5, -47.25};
    for (int n = 0; n < 3; ++n) {
        s->point_values[n * 9] = 6.0 * n;
        s->values[n * 14 + 9] = fz[n];
    }
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    int selected = 0;
    Set_Result_List_Window(-1, 0, &selected);
    ASSERT_EQ(ResultItem_Count(), 1);

    // Force in Z of the collective: one bar per support, the sum in the caption.
    const int height = Reaction_Panel_Size(REACTION_COLLECTIVE, 2)();
    EXPECT_EQ(height, int(33 + 100.0 / 157.5 * 157.5 + 25));
    Reaction_Panel_Draw(REACTION_COLLECTIVE, 2)(10, 100, 1000, 100 + height);
    // Force in X: no value, no bar, but the panel keeps its 58 pixels.
    EXPECT_EQ(Reaction_Panel_Size(REACTION_COLLECTIVE, 0)(), 58);
    Transcript_Close();
    std::ifstream in(dir + "/ui.log");
    std::vector<std::string> values;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("value: ", 0) == 0) values.push_back(l.substr(7, l.find(" at ") - 7));
    EXPECT_EQ(values, (std::vector<std::string>{"-47.250", "-157.500", "-47.250"}));

    // An envelope: minimum in the first plane, maximum 14 columns further.
    Clear_Result_Blocks();
    Lastkollektivgruppe group{};
    group.header.number = 1;
    group.nachweis = &m.check;
    void* groups[1] = {&group};
    Block(1, 21, 3, 88, 1, groups);
    ResultBlock* e = Create_Result_Block(2, 21, 3, 1, 1, 28, 1);
    e->case_object[0] = &group;
    for (int n = 0; n < 3; ++n) e->point_values[n] = 6.0 * n;
    e->values[28 + 9] = -2.0, e->values[28 + 9 + 14] = 3.0;   // the middle support
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    std::remove((dir + "/ui.log").c_str());
    const int h2 = Reaction_Panel_Size(REACTION_ENVELOPE, 2)();
    EXPECT_GT(h2, 58);
    Reaction_Panel_Draw(REACTION_ENVELOPE, 2)(10, 100, 1000, 100 + h2);
    Transcript_Close();
    std::ifstream in2(dir + "/ui.log");
    values.clear();
    for (std::string l; std::getline(in2, l);)
        if (l.rfind("value: ", 0) == 0) values.push_back(l.substr(7, l.find(" at ") - 7));
    EXPECT_EQ(values, (std::vector<std::string>{"-2.000", "3.000"}));

    // Without a support-node block the rows take no room.
    Clear_Result_Blocks();
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    EXPECT_EQ(Reaction_Panel_Size(REACTION_COLLECTIVE, 2)(), 0);
    EXPECT_EQ(Reaction_Panel_Size(REACTION_ENVELOPE, 2)(), 0);
    Set_Result_List_Window(-1, 0, nullptr);
    Finish_App_Test(dir);
}

// The caption's sum over the supports: one whose terms cancel to rounding
// noise reads 0.00, never -0.00; a sum that is not zero keeps its sign.
TEST(ReactionPanels, ASumThatCancelsToRoundingNoiseReadsZero) {
    std::string dir;
    ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/reaction-sum-XXXXXX", &dir));
    Model m;
    ResultBlock* s = Three_Support_Block(m);
    // force in X (column 7): 1 - 0.5 - 0.5000000001; in Z (9): -0.004 at
    // each support; moment about X (10): 2 - 2 - 1e-13
    const double fx[3] = {1.0, -0.5, -0.5000000001}, mx[3] = {2.0, -2.0, -1e-13};
    for (int n = 0; n < 3; ++n) {
        s->point_values[n * 9] = 6.0 * n;
        s->values[n * 14 + 7] = fx[n];
        s->values[n * 14 + 9] = -0.004;
        s->values[n * 14 + 10] = mx[n];
    }
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    int selected = 0;
    Set_Result_List_Window(-1, 0, &selected);
    ASSERT_EQ(ResultItem_Count(), 1);
    for (int q : {0, 2, 3}) {
        const int height = Reaction_Panel_Size(REACTION_COLLECTIVE, q)();
        Reaction_Panel_Draw(REACTION_COLLECTIVE, q)(10, 100, 1000, 100 + height);
    }
    Transcript_Close();
    std::ifstream in(dir + "/ui.log");
    std::vector<std::string> captions;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("panel: ", 0) == 0) captions.push_back(l.substr(l.find('(')));
    EXPECT_EQ(captions, (std::vector<std::string>{"(\xE2\x96\x93P = 0.00): Reaktionskraft in X-Richtung",
                                                  "(\xE2\x96\x93P = -0.01): Reaktionskraft in Z-Richtung",
                                                  "(\xE2\x96\x93M = 0.00): Reaktionsmoment um die X-Achse"}));
    Set_Result_List_Window(-1, 0, nullptr);
    Finish_App_Test(dir);
}
