// The kernel check text and the generated collectives of a rule for the
// calculation side.
#include "nachweise/checks/nchwkernel.h"

#include <gtest/gtest.h>

#include <string>

#include "nachweise/catalogue.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/checks/nchwupdate.h"
#include "nachweise/model/nchwval.h"

namespace {

// Checks the two texts written for the calculation side: the collectives generated from a rule,
// and the #NACHWEISE block of the checks themselves. The fixture reads the test catalogue, resets
// the settings, and builds three actions with one load case each. Tests then build checks by hand
// in the shared global model, run an update where collectives must be generated, and compare what
// a writer puts into a temporary stream. The object lists are filled before they are linked, and
// the catalogue has to be read before a check can look up its type.
class Kernel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Install_Catalogue();
        testing::internal::CaptureStdout();
        ASSERT_EQ(Read_NachweisDef(), 1);
        testing::internal::GetCapturedStdout();
        Reset_NachweisVal_Defaults();
        Reset_Nchw_Settings();
        Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
        Set_Lkom_Generation_Defaults(0, 0, 0, 1, 1);
        // G, Q1 (category A), Q2 (wind), one load case each.
        Init_NchwEinwirkung_List(3);
        Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
        Add_NchwEinwirkung(2, "Q1", nullptr, 2, 0, 0, 0, 0);
        Add_NchwEinwirkung(3, "Q2", nullptr, 2, 7, 0, 0, 0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(3);
        // The fourth argument is the zero-based position of the action, not its number: load cases
        // 10, 20 and 30 belong to positions 0, 1 and 2, which are actions 1, 2 and 3.
        for (int i = 0; i < 3; ++i) Add_NchwLastfall(10 * (i + 1), "LF", nullptr, i, 0);
        Init_NchwImperfektion_List(0);
        Link_Nchw_Object_Lists();
    }
    void TearDown() override { Free_NachweisTypen(); }
    // Takes a plain function pointer, so a lambda passed here must not capture anything; whatever
    // the writer needs has to come from the global model or from constants.
    static std::string text(void (*write)(std::FILE*))
    {
        std::FILE* f = std::tmpfile();
        write(f);
        std::string s = Stream_Text(f);
        std::fclose(f);
        return s;
    }
};

TEST_F(Kernel, GeneratedCollectivesOfAStandardRule)
{
    NchwNachweis* n = New_NchwNachweis();
    n->number = 1;
    n->flags = 1;
    n->typ = Find_NchwTyp(60);
    ASSERT_NE(n->typ, nullptr);
    // After any generation run every action's lead flag is 1; the standard
    // rule takes the flags as they are.
    int ne = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    for (int i = 0; i < ne; ++i) ew[i].flag = 1;
    ASSERT_NE(Create_Standard_Lkom_Rule(n), nullptr);
    n->n_rules = 1;
    EXPECT_EQ(n->rule_head->param[0], 1) << "factor rule 2 (Eurocode) gives rule parameter 1";
    EXPECT_EQ(Update_Nachweise(), 1);
    EXPECT_EQ(n->rule_head->generated, 8) << "EN 1990 (6.10): 2 leading actions x G fav/unfav x other Q off/on";
    std::FILE* f = std::tmpfile();
    // Check and rule are addressed by zero-based position, so check number 1 is position 0. The
    // return value is the number of collectives written.
    EXPECT_EQ(Write_Generated_Lkoms(0, 0, f), 8);
    const std::string s = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(s.rfind(" 8 /\n", 0), 0u);
    // The name is padded to 30 characters: 11 for the text and 19 blanks. This first collective
    // has G at 1.0 and Q1 leading at 1.0 x 1.5, with Q2 left out.
    EXPECT_NE(s.find("    1 0 2 'LK 1 (auto)" + std::string(19, ' ') + "' /\n"
                     "        10 1.000000 1.000000 /\n"
                     "        20 1.000000 1.500000 /\n"),
              std::string::npos);
    EXPECT_NE(s.find("        30 0.600000 1.500000 /\n"), std::string::npos) << "wind accompanying with psi0 0.6";
    EXPECT_NE(s.find("        20 0.700000 1.500000 /\n"), std::string::npos) << "imposed load accompanying with psi0 0.7";
    std::FILE* g = std::tmpfile();
    EXPECT_EQ(Write_Generated_Lkoms(0, 1, g), 0) << "no second rule";
    EXPECT_EQ(Write_Generated_Lkoms(-1, 0, g), 0);
    // A position that does not exist writes nothing at all, not even a line with a zero count.
    EXPECT_EQ(Stream_Text(g), "");
    std::fclose(g);
}

TEST_F(Kernel, ChecksOfTheKernelText)
{
    // This check never gets its active flag, so the expected text starts with check 2.
    NchwNachweis* off = New_NchwNachweis();
    off->number = 1;
    off->typ = Find_NchwTyp(50);
    NchwNachweis* n = New_NchwNachweis();
    n->number = 2;
    n->flags = 1;
    n->typ = Find_NchwTyp(50);
    Nchw_Set_Name(n->name, "Biegung", NCHW_NAME_LEN);
    n->options[0] = 1;  // check box no. 1
    n->options[2] = 2;  // radio group no. 3
    NchwExtremierung* e = Append_NchwExtremierung(n);
    n->n_extr = 1;
    e->number = 1;
    e->factor_mode = 2;  // user-defined, kept by the factor update
    e->param[0] = 1;
    e->row_count = 1;
    e->rows = static_cast<NchwExtrRow*>(std::malloc(sizeof(NchwExtrRow)));
    e->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
    Nchw_Set_Name(e->name, "E1", NCHW_SUBNAME_LEN);
    const std::string s = text([](std::FILE* f) { Write_Nachweise_Kernel_Text_Default(f, 1, 0); });
    // The option line runs 1 0 2 because option no. 2 was not set but still holds its place. The
    // closing 0 stands for no further rules or collectives.
    EXPECT_EQ(s, "\n#NACHWEISE\n"
                 " 2 50 1 0 0 '" + std::string(n->name) + "' 0 /\n /\n"
                 " 1 0 2 /\n"
                 "    1 1 1 'E1                            ' /\n"
                 "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                 " 0 /\n");
    // The switch is global, so it is turned back on right after the text is taken; otherwise later
    // tests would write their checks without rules.
    Set_Nachweis_Extremierungen(0);
    const std::string without = text([](std::FILE* f) { Write_Nachweise_Kernel_Text_Default(f, 1, 0); });
    Set_Nachweis_Extremierungen(1);
    EXPECT_EQ(without, "\n#NACHWEISE\n 0 /\n") << "a check with only rules, rules not in use, is left out";
}

}  // namespace
