// The calculation driver on the two-span component of the fixtures: the
// load model defines the beam through the driver's callbacks, the supports
// come in through the node-stiffness hook, and the reactions are those of a
// continuous beam of spans 4 m and 5 m under 10 kN/m.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/options/design_code.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/load.h"
#include "brellib/loadcalc.h"
#include "brellib/system0.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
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
