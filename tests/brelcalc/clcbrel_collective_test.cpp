// What the result families and the log take from a load collective of the
// check model: imposed deformations factored by every selecting term, and
// the header line that names the collective.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrel_intern.h"
#include "kalkextr/model/loadnchw.h"
#include "test_element.h"

namespace {

struct Model {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* action = Add_New_Einwirkung(set, 0, 0, 0, 1, 1, "G", 0, nullptr);
    Lastfall* settle = Add_New_Lastfall(action, 1, 1, 1, "Setzung", 0, nullptr, nullptr);
    Lastfall* other = Add_New_Lastfall(action, 1, 2, 2, "Eigengewicht", 0, nullptr, nullptr);
    Nachweis* check = Create_Nachweis(1, 1, 1, "N", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 0, 3, 3, "LK");
    ~Model()
    {
        Free_Nachweis(check);
        Free_Einwirkungsgruppe(set);
    }
};

TEST(EngineCollective, ImposedDeformationEntersWithEverySelectingTerm)
{
    Model m;
    ASSERT_TRUE(m.lk);
    // Through its action with 1.35 and directly with 1.5; a term of the other
    // load case does not select it.
    Add_LastkollektivTerm(m.lk, 1, m.action, 1.35, 1.0);
    Add_LastkollektivTerm(m.lk, 2, m.settle, 1.0, 1.5);
    Add_LastkollektivTerm(m.lk, 2, m.other, 1.0, 2.0);

    testelem::Section sec{100.0};
    testelem::Support pin;
    testelem::init(8.0);
    ClcBrel_DefineSection_Ex(0.0, 8.0, &sec);
    for (double x : {0.0, 4.0, 8.0}) ClcBrel_DefineBoundCond(x, &pin);
    testelem::Load ten_mm{3, 0.010};
    ASSERT_EQ(ClcBrel_DefineStuev(m.settle, 4.0, &ten_mm), 1);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Prepare_Single(1.0), 1);
    ClcBrel_Support_Values(m.lk);
    const double* val;
    int places, n, stride;
    ClcBrel_Get_SupportResults(nullptr, &val, &places, &n, &stride);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(val[1 * stride + 0], 0.0285, 1e-15);
    EXPECT_EQ(val[0], 0.0);
    ClcBrel_Free_Results();
}

TEST(EngineCollective, LogHeadsMessagesWithTheCurrentCollective)
{
    Model m;
    char tmpl[] = "/tmp/brelcalc_lk_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string log = dir + "/CMSG.JOX";
    ClcBrel_Set_Message_Function(ClcBrel_Log_Message);
    ASSERT_EQ(ClcBrel_Open_Log(8, log.c_str()), 1);
    ClcBrel_Message(8, 3);
    g_clc.collective = m.lk;
    ClcBrel_Message(8, 3);
    ClcBrel_Message(8, 3);
    g_clc.collective = nullptr;
    ClcBrel_Message(8, 3);
    ClcBrel_Close_Log();
    ClcBrel_Set_Message_Function(nullptr);
    std::ifstream in(log, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    const std::string cases = " \xCE_" "Berechnung der Lastf\x84lle\n";
    const std::string lk_head = " \xCE_Lastkollektiv: ";
    std::size_t a = text.find(cases), b = text.find(lk_head), c = text.rfind(cases);
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);  // back to the load cases: a header again
    // The combination text names the collective by its number.
    EXPECT_NE(text.substr(b, text.find('\n', b) - b).find("Lk3"), std::string::npos) << text;
    // One header per change: two messages under the collective's header.
    std::size_t line_end = text.find('\n', b);
    EXPECT_EQ(text.substr(line_end + 1, 4), " \n \n") << text;
    std::string cmd = "rm -rf '" + dir + "'";
    (void)std::system(cmd.c_str());
}

}  // namespace
