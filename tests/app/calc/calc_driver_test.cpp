// The calculation driver on the two-span component of the fixtures: the
// load model defines the beam through the driver's callbacks, the supports
// come in through the node-stiffness hook, and the reactions are those of a
// continuous beam of spans 4 m and 5 m under 10 kN/m.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/calc/lk_result_feed.h"
#include "app/sections/section_values_check.h"
#include "app/options/design_code.h"
#include "app/sections/qtyp_ops.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrel_intern.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/system0.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "app/app_calc_fixture.h"

namespace {

class CalcDriver : public CalculatedBeamTest {
protected:
    CalcDriver() : CalculatedBeamTest("/tmp/brel-calc-XXXXXX", "two_span.inp") {}
    static double Reaction(int place) {
        const double *pos, *val;
        int places, n, stride;
        if (!ClcBrel_Get_SupportResults(&pos, &val, &places, &n, &stride) || place >= places) return NAN;
        const int wf = ClcBrel_Dofs_Per_Node() + ClcBrel_Get_Component_Index(2, 0);
        double r = 0.0;
        for (int col = 0; col < n; ++col) r += val[(col * places + place) * stride + wf];
        return std::fabs(r);
    }
};

}  // namespace

TEST_F(CalcDriver, TwoSpanReactionsOfTheContinuousBeam) {
    // Moment over the middle support M = q (L1^3 + L2^3) / (8 (L1 + L2)).
    const double q = 10.0, l1 = 4.0, l2 = 5.0;
    const double m = q * (l1 * l1 * l1 + l2 * l2 * l2) / (8.0 * (l1 + l2));
    const double ra = q * l1 / 2 - m / l1, rc = q * l2 / 2 - m / l2;
    const double rb = q * (l1 + l2) - ra - rc;
    ASSERT_NE(Run_Calculation(), 0);
    EXPECT_NEAR(Reaction(0), ra, 1e-6 * q * l2);
    EXPECT_NEAR(Reaction(1), rb, 1e-6 * q * l2);
    EXPECT_NEAR(Reaction(2), rc, 1e-6 * q * l2);
    EXPECT_TRUE(Is_Second_Order_Type(212));
    EXPECT_FALSE(Is_Second_Order_Type(11));
}

namespace {

// The values slot of the program's cross-section table that fails at the
// end of a section (kEnd) or between its ends (kInner).
enum class Fails { kEnd, kInner };
template <Fails where>
int Values_Failing(const SectionData* d, double x, void* context, SectionValuesAtX* out) {
    const bool end = x >= 1.0 - 1e-9, inner = x > 1e-9 && !end;
    if (where == Fails::kEnd ? end : inner) return 0;
    return QTyp_Section_Data_Ops()->values_at(d, x, context, out);
}
template <Fails where>
const SectionDataOps* Ops_Failing() {
    static SectionDataOps ops = [] {
        SectionDataOps o = *QTyp_Section_Data_Ops();
        o.values_at = Values_Failing<where>;
        return o;
    }();
    return &ops;
}

}  // namespace

// A span whose section values the values slot cannot give, at its start,
// its end or between the ends of a haunch: the calculation is not made, the
// results of the one before are let go, the box names the section and the
// reason once (again when the user asks), and each refusal counts as a
// failed calculation.
TEST_F(CalcDriver, ASectionWithoutValuesIsNotCalculated) {
    // The first place between the ends of the haunch that is tested, in
    // span 2 (4 m to 9 m).
    char inner[80];
    std::snprintf(inner, sizeof inner, "line: Abschnitt 2 (bei x = %.2f m): ",
                  4.0 + 5.0 / (2 * Global_Options().haunchDivisions));
    struct Case {
        const char* what;
        const SectionDataOps* ops;  // null: the section has no cross-section
        std::string line;           // in the box (UTF-8)
    };
    const std::string none = "die Querschnittswerte k\xC3\xB6nnen nicht ermittelt werden";
    const Case cases[] = {
        {"no cross-section", nullptr, "line: Abschnitt 2: kein Querschnitt festgelegt"},
        {"none at the end of a haunch", Ops_Failing<Fails::kEnd>(), "line: Abschnitt 2 (Ende): " + none},
        {"none between the ends of a haunch", Ops_Failing<Fails::kInner>(), inner + none},
    };
    auto boxes = [this] {
        std::ifstream in(dir_ + "/ui.log", std::ios::binary);
        std::stringstream t;
        t << in.rdbuf();
        int n = 0;
        for (std::string l; std::getline(t, l);) n += l == "line: Die Berechnung wird nicht durchgef\xC3\xBChrt:";
        return std::make_pair(n, t.str());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Run_Calculation(), 0);
        ASSERT_GT(ClcBrel_Count_PointResults(), 0);
        SectionData* second = Get_First_Section()->next->data;
        auto* q = static_cast<QTyp*>(second->cross_section);
        if (c.ops) {
            q->haunch = 1;
            second->ops = c.ops;
        } else {
            delete q;
            second->cross_section = nullptr;
        }
        const int failures = Calculation_Failures(), shown = boxes().first;
        EXPECT_EQ(Run_Calculation(), 0);
        EXPECT_EQ(Calculation_Failures(), failures + 1);
        EXPECT_EQ(ClcBrel_Count_PointResults(), 0);
        const auto [after, transcript] = boxes();
        EXPECT_EQ(after, shown + 1);
        EXPECT_NE(transcript.find(c.line + "\n"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("line: Abschnitt 1"), std::string::npos) << transcript;
        // Asked again without a change: no new box; asked by the user: told.
        EXPECT_EQ(Run_Calculation(), 0);
        EXPECT_EQ(boxes().first, shown + 1);
        Tell_Next_Section_Values_Refusal();
        EXPECT_EQ(Run_Calculation(), 0);
        EXPECT_EQ(boxes().first, shown + 2);
        EXPECT_EQ(Calculation_Failures(), failures + 3);
        // Mended, the beam is calculated again.
        if (c.ops) {
            q->haunch = 0;
            second->ops = QTyp_Section_Data_Ops();
        }
        ASSERT_NO_FATAL_FAILURE(Give_Spans_A_Rectangle());
    }
    ASSERT_NE(Run_Calculation(), 0);
    EXPECT_GT(Reaction(1), 0.0);
}

TEST_F(CalcDriver, OldResultPointFilesGoAndTheLogNamesASingularSystem) {
    for (BeamSection* n = Get_First_Section(); n; n = n->next) n->data->support.restraint[2] = 0.0;
    std::ofstream(dir_ + "/B0001A.XTR") << "old\n";
    Run_Calculation();
    EXPECT_NE(access((dir_ + "/B0001A.XTR").c_str(), F_OK), 0);
    std::ifstream in(dir_ + "/B0001CMSG.JOX", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("singul"), std::string::npos);
}

// The equations or the result points without memory: the engine names the
// failure, the calculation stops without results, the program's end status
// will say it failed, and the next calculation with memory works.
TEST_F(CalcDriver, ResultsWithoutMemoryStopTheCalculationAsAFailure) {
    for (const char* refused : {"values", "positions", "ClcBrel equations"}) {
        SCOPED_TRACE(refused);
        const int failures = Calculation_Failures(), noted = Failure_Noted();
        clcbrel_refuse_allocation(refused);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run_Calculation(), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("kann nicht allokiert werden"), std::string::npos) << out;
        EXPECT_EQ(Calculation_Failures(), failures + 1);
        EXPECT_EQ(Failure_Noted(), noted + 1);
        EXPECT_EQ(ClcBrel_Count_PointResults(), 0);
        const int before = Calculation_Failures();
        ASSERT_NE(Run_Calculation(), 0);
        EXPECT_EQ(Calculation_Failures(), before);
        EXPECT_GT(Reaction(1), 0.0);
    }
}

// A fatal message in the middle of a calculation (here while the loads are
// made anew) ends it through the guard without results, and the
// calculation counts as failed.
TEST_F(CalcDriver, AFatalMessageEndsTheCalculationAsAFailure) {
    const Load_Shell_Hooks* shell = Get_Load_Shell_Hooks();
    Load_Shell_Hooks faulty = shell ? *shell : Load_Shell_Hooks{};
    faulty.expanded_loads_renewed = [] { Add_Message_to_List(0, 3, "Fehler beim Lesen der Einwirkungen !!!"); };
    Set_Load_Shell_Hooks(&faulty);
    const int before = Calculation_Failures();
    EXPECT_EQ(Run_Calculation(), 0);
    Set_Load_Shell_Hooks(shell);
    EXPECT_EQ(Calculation_Failures(), before + 1);
    EXPECT_EQ(ClcBrel_Count_PointResults(), 0);
}

TEST_F(CalcDriver, SavingWithAutomaticCalculationRecalculatesStaleResults) {
    ShellState& s = Shell_State();
    s.auto_calc = 1;
    s.state_flags = SHELL_RESULTS_STALE;
    ASSERT_EQ(Save_Input_File(), 1);
    EXPECT_EQ(s.state_flags & SHELL_RESULTS_STALE, 0);
    EXPECT_GT(Reaction(1), 0.0);
}

TEST_F(CalcDriver, SecondOrderCollectivesFillTheirResultBlocks) {
    // Two checks: a first-order one, whose collective is left to the
    // extremisation, and a second-order one with two collectives.
    Lastfall* lf = nullptr;
    Walk_Lastfaelle(Current_Einwirkungsgruppe, [](Lastfall* l, int*, void* u) {
        *static_cast<Lastfall**>(u) = l;
        return 0;
    }, &lf);
    ASSERT_NE(lf, nullptr);
    // An additive load case: the collective's term is the load case the core solves.
    lf->header.type = 1;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    // Every check carries its data record, which the check run hands on.
    Nachweis* first = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "N1", 211,
                                                Create_Nachweisdaten(211, 10, 10, nullptr));
    Add_LastkollektivTerm(Create_Lastkollektiv_in_Nachweis(first, 0, 1, 1, "LK1"), TERM_LASTFALL, lf, 1.0, 1.0);
    Nachweis* second = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 2, 2, "N2", 212,
                                                 Create_Nachweisdaten(212, 10, 10, nullptr));
    Add_LastkollektivTerm(Create_Lastkollektiv_in_Nachweis(second, 0, 7, 7, "LK7"), TERM_LASTFALL, lf, 1.0, 1.0);
    Add_LastkollektivTerm(Create_Lastkollektiv_in_Nachweis(second, 0, 8, 8, "LK8"), TERM_LASTFALL, lf, 2.0, 1.0);

    ASSERT_NE(Run_Calculation(), 0);
    ResultBlock* member = Find_Result_Block(1, 3);
    ResultBlock* support = Find_Result_Block(2, 3);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(member->n_case, 2);
    EXPECT_EQ(member->n_comp, 47);
    EXPECT_EQ(support->n_comp, 14);
    EXPECT_EQ(member->case_number[0], 7);
    EXPECT_EQ(member->case_number[1], 8);
    // The collective of twice the load carries twice the support forces;
    // the middle support's largest component is its vertical reaction.
    double r1 = 0.0, r2 = 0.0;
    for (int k = 0; k < support->n_comp; ++k) {
        const double a = support->values[0 * support->case_stride + 1 * support->row_stride + k];
        const double b = support->values[1 * support->case_stride + 1 * support->row_stride + k];
        if (std::fabs(a) > std::fabs(r1)) {
            r1 = a;
            r2 = b;
        }
    }
    EXPECT_GT(std::fabs(r1), 1.0);
    EXPECT_NEAR(r2, 2.0 * r1, 1e-6 * std::fabs(r1));
}

class CalcDriverFeed : public CalcDriver, public ::testing::WithParamInterface<int> {};

// The component's own degrees of freedom (a plane beam), and every one with
// warping, where neighbouring entries of different scale meet.
INSTANTIATE_TEST_SUITE_P(Dofs, CalcDriverFeed, ::testing::Values(0, 0x1F));

TEST_P(CalcDriverFeed, CollectiveRowsCarryTheCoreValuesInTheMemberLayout) {
    struct Flags {
        int kept = Global_Options().calcFlags;
        ~Flags() { Global_Options().calcFlags = kept; }
    } flags;
    if (GetParam() != 0) Global_Options().calcFlags = GetParam();
    ASSERT_NE(Run_Calculation(), 0);
    const double *pos = nullptr, *val = nullptr;
    int places = 0, cases = 0, stride = 0;
    ASSERT_TRUE(ClcBrel_Get_PointResults(&pos, &val, &places, &cases, &stride) && val && places > 1);
    // Any record binds the core's current solution; its first case is read.
    Lastkollektiv* lk = Create_Lastkollektiv(0, 3, 3, "LK3");
    Bind_Member_Result_Matrix(lk);
    // The layout entry by entry: the displacements of both reference
    // systems in mm and mrad (the warping with its sign turned), the forces,
    // the torsion parts, 0 for the stress points and where the core keeps
    // no place.
    int source[MEMBER_FEED_VALUES];
    double scale[MEMBER_FEED_VALUES];
    for (int k = 0; k < MEMBER_FEED_VALUES; ++k) source[k] = -1, scale[k] = 1.0;
    for (int c = 0; c < 7; ++c) {
        source[c] = Fe_Result_Index(c, 2);
        source[7 + c] = Fe_Result_Index(c, 3);
        source[26 + c] = Fe_Result_Index(c, 0);
        source[33 + c] = Fe_Result_Index(c, 1);
        source[40 + c] = Fe_Result_Index(c, 4);
    }
    const int extra[4][2] = {{14, 0}, {15, 1}, {24, 2}, {25, 3}};
    for (const auto& e : extra) source[e[0]] = Fe_Result_Index(e[1], 5);
    for (int k = 0; k < 6; ++k) scale[k] = scale[26 + k] = 1000.0;
    scale[6] = scale[32] = -1000.0;
    const long row_stride = MEMBER_FEED_VALUES + 3;
    std::vector<double> out(size_t(places) * row_stride, 7.0);
    ASSERT_EQ(Member_Rows_Into(places, out.data(), row_stride), 1);
    Lk_Result_Descriptor desc{};
    ASSERT_EQ(Describe_Member_Results(&desc, nullptr), 1);
    for (int p = 0; p < places; ++p) {
        const double* row = desc.values(0, p);
        ASSERT_NE(row, nullptr);
        for (int k = 0; k < MEMBER_FEED_VALUES; ++k) {
            const bool has = source[k] >= 0 && source[k] < stride;
            const double want = has ? val[long(p) * stride + source[k]] * scale[k] : 0.0;
            // Bit for bit: a sign turned on a zero shows too.
            ASSERT_EQ(std::bit_cast<uint64_t>(out[size_t(p) * row_stride + k]), std::bit_cast<uint64_t>(want))
                << p << " " << k;
            ASSERT_EQ(std::bit_cast<uint64_t>(row[k]), std::bit_cast<uint64_t>(want)) << p << " " << k;
        }
        // Nothing is written between the rows.
        for (int k = MEMBER_FEED_VALUES; k < row_stride; ++k) ASSERT_EQ(out[size_t(p) * row_stride + k], 7.0);
    }
    // More points than the solution has: nothing written.
    std::vector<double> more(size_t(places + 1) * MEMBER_FEED_VALUES, 7.0);
    EXPECT_EQ(Member_Rows_Into(places + 1, more.data(), MEMBER_FEED_VALUES), 0);
    for (double v : more) ASSERT_EQ(v, 7.0);
    Bind_Member_Result_Matrix(nullptr);
    Free_Lastkollektiv(lk);
}

// A load beyond anything the reader lets through, put on the beam in
// memory: the solution holds values that are no finite number (1e154 kN/m
// squared by the span overflows) or that the single-precision result files
// cannot hold (1e40 kN/m gives moments of about 1e41 kNm).  The calculation
// stops without results as a failure, and the next one with the fixture's
// 10 kN/m calculates again.
TEST_F(CalcDriver, ResultsThatAreNoNumberStopTheCalculationAsAFailure) {
    auto set_load = [](double q) {
        Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, [](LastfallLast* link, int*, void* u) {
            if (link && link->data && link->ops && link->ops->kind == 2) {
                auto* g = static_cast<LineLoad*>(link->data);
                g->values->start[0] = g->values->end[0] = *static_cast<double*>(u);
            }
            return 1;
        }, &q, 8 | 4 | 2 | 1);
    };
    for (double q : {1e154, 1e40}) {
        SCOPED_TRACE(q);
        set_load(q);
        const int failures = Calculation_Failures();
        EXPECT_EQ(Run_Calculation(), 0);
        EXPECT_EQ(Calculation_Failures(), failures + 1);
        set_load(10.0);
        const int before = Calculation_Failures();
        ASSERT_NE(Run_Calculation(), 0);
        EXPECT_EQ(Calculation_Failures(), before);
        EXPECT_GT(Reaction(1), 0.0);
    }
}
