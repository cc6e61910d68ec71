// The print of the check definitions for the check kinds with material
// factors of their own: concrete (type 31) with gamma_c and gamma_s by the
// design situation of the rule, timber to DIN 1052 (type 121) with gamma_M
// and the kmod cases, the service class of the timber settings, and the
// object part that hands each kind's objects to the hook.
#include "nachweise/checks/nchwprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwsettings.h"
#include "nad/nad_active.h"
#include "nad/nad_ec5.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/support.h"

namespace {

class CheckPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Nchw_Settings();
        // 1 permanent ("ständig"), 2 variable medium, 3 variable short, 5 accidental
        Init_NchwEinwirkung_List(4);
        Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
        Add_NchwEinwirkung(2, "Q", nullptr, 2, 0, 0, 2, 0);
        Add_NchwEinwirkung(3, "S", nullptr, 2, 6, 0, 3, 0);
        Add_NchwEinwirkung(5, "A", nullptr, 99, 0, 0, 4, 0);
        Init_NchwOrdner_List(0);
        Init_NchwLastfall_List(0);
        Init_NchwImperfektion_List(0);
        Link_Nchw_Object_Lists();
        Set_Nachweis_Extremierungen(1);
        Set_Nachweis_Print_Parts(1, 1, 0);
        std::memset(&typ, 0, sizeof typ);
    }
    void TearDown() override
    {
        Free_NchwNachweise();
        Set_Nachweis_Print_Parts(1, 1, 1);
    }
    // One active check of the type with one rule over actions.
    NchwExtremierung* Check(int type_id, std::initializer_list<NchwExtrRow> rows)
    {
        typ.id = type_id;
        std::snprintf(typ.name, sizeof typ.name, "Typ %d", type_id);
        NchwNachweis* n = New_NchwNachweis();
        n->typ = &typ;
        n->number = 1;
        n->flags = 1;
        NchwExtremierung* r = Append_NchwExtremierung(n);
        n->n_extr = 1;
        r->number = 1;
        r->factor_mode = 1;
        r->param[0] = 2;  // Eurocode
        r->param[2] = 0;  // rows name actions
        r->row_count = static_cast<int>(rows.size());
        r->rows = static_cast<NchwExtrRow*>(std::malloc(sizeof(NchwExtrRow) * rows.size()));
        int i = 0;
        for (const NchwExtrRow& w : rows) r->rows[i++] = w;
        return r;
    }
    std::string Print()
    {
        std::FILE* f = std::tmpfile();
        Print_Nachweise(f);
        std::string s = Stream_Text(f);
        std::fclose(f);
        return s;
    }
    NchwTyp typ;
};

}  // namespace

TEST_F(CheckPrint, ConcreteRulesNameTheFactorsOfTheirDesignSituation)
{
    struct Case {
        int accidental_row;
        const char* line;
    };
    const Case cases[] = {
        {0, " Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = 1.50, \xC0\xCE\\S\xCEr = 1.15\n"},
        {1, " Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = 1.30, \xC0\xCE\\S\xCEr = 1.00 "
            "(au\xE1\x65rgew\x94hnliche Bemessungssituation)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accidental_row);
        Free_NchwNachweise();
        Nchw_Settings.gamma_cs[0] = 1.5, Nchw_Settings.gamma_cs[1] = 1.15;
        Nchw_Settings.gamma_cs[2] = 1.3, Nchw_Settings.gamma_cs[3] = 1.0;
        if (c.accidental_row)
            Check(31, {{1, 1.0, 1.0, 1.35, 1.0}, {5, 1.0, 1.0, 1.0, 1.0}});
        else
            Check(31, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
        const std::string s = Print();
        EXPECT_NE(s.find(c.line), std::string::npos) << s;
    }
}

TEST_F(CheckPrint, TimberRuleShowsGammaMTheKmodGroupsAndTheServiceClass)
{
    Nchw_Settings.service_class = 1;
    Check(121, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.5, 1.5, 0.0}});
    const std::string s = Print();
    EXPECT_NE(s.find(" Das gesamte Bauwerk ist der Nutzungsklasse 2 zugeordnet\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = 1.30 - Die aufgef\x81hrten Gruppen werden "
                     "einzeln extremiert"),
              std::string::npos)
        << s;
    // kmod of "ständig", "mittel" and "kurz" by default: three cumulative groups
    const size_t g1 = s.find("Gruppe 1: kmod = 0.60"), g2 = s.find("Gruppe 2: kmod = 0.80"),
                 g3 = s.find("Gruppe 3: kmod = 0.90");
    ASSERT_NE(g1, std::string::npos) << s;
    ASSERT_NE(g2, std::string::npos);
    ASSERT_NE(g3, std::string::npos);
    EXPECT_EQ(s.substr(g1, g2 - g1).find("\n   2 "), std::string::npos);
    EXPECT_NE(s.substr(g2, g3 - g2).find("\n   2 "), std::string::npos);
    EXPECT_NE(s.substr(g3).find("\n   3 "), std::string::npos);
}

TEST_F(CheckPrint, TimberRuleWithAnAccidentalActionIsOneCaseWithItsKmod)
{
    Check(121, {{1, 1.0, 1.0, 1.0, 1.0}, {5, 1.0, 1.0, 1.0, 1.0}});
    const std::string s = Print();
    EXPECT_NE(s.find(" Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = 1.00, kmod = 1.10 "
                     "(au\xE1\x65rgew\x94hnliche Bemessungssituation)\n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("Gruppe 1"), std::string::npos);
}

// The table of a timber check's collectives gives each collective its
// design situation, the largest kmod of its rows and gamma_M: for DIN 1052
// from the timber settings by the situation, for EN 1995 from the annex
// (its accidental value for A, its value of the fundamental combinations
// else).
TEST_F(CheckPrint, TimberCollectiveTableShowsKmodAndGammaMPerCollective)
{
    // Load case 1 of G ("ständig"), 2 of Q ("mittel"), 5 of the accidental A ("sehr kurz").
    Init_NchwLastfall_List(3);
    Add_NchwLastfall(1, "G1", nullptr, 0, 0);
    Add_NchwLastfall(2, "Q1", nullptr, 1, 0);
    Add_NchwLastfall(5, "A1", nullptr, 3, 0);
    Link_Nchw_Object_Lists();
    NAD_EC5_Parameter* ec5 = Get_NAD_EC5();
    ASSERT_NE(ec5, nullptr);
    const NAD_EC5_Parameter saved = *ec5;
    ec5->gamma_M_solid = 1.3;
    ec5->gamma_M_accidental = 1.05;
    struct Case {
        int type;
        const char* persistent;  // the collective of G and Q
        const char* accidental;  // the collective of G and A
    };
    // DIN 1052: kmod and gamma_M of the timber settings (SV 1.30, A 1.00);
    // EN 1995: the annex's kmod table for service class 1 and its gamma_M.
    char en_sv[64], en_a[64];
    std::snprintf(en_sv, sizeof en_sv, "  SV  %.2f 1.30\n", ec5->k_mod[2][0]);
    std::snprintf(en_a, sizeof en_a, "  A   %.2f 1.05\n", ec5->k_mod[4][0]);
    const Case cases[] = {{121, "  SV  0.80 1.30\n", "  A   1.10 1.00\n"}, {221, en_sv, en_a}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Free_NchwNachweise();
        Check(c.type, {{1, 1.0, 1.0, 1.35, 1.0}});
        NchwNachweis* n = First_NchwNachweis();
        const int rows[2][2] = {{1, 2}, {1, 5}};
        for (int k = 0; k < 2; ++k) {
            NchwLastkollektiv* lk = New_NchwLastkollektiv(n);
            ASSERT_NE(lk, nullptr);
            lk->number = k + 1;
            lk->row_count = 2;
            lk->rows = static_cast<NchwLkomRow*>(std::calloc(2, sizeof(NchwLkomRow)));
            for (int i = 0; i < 2; ++i) lk->rows[i] = {rows[k][i], 0, 1.0, 1.0, 1.0};
        }
        n->n_lkom = 2;
        const std::string s = Print();
        const size_t table = s.find("Lastkollektive zum Nachweis 1");
        ASSERT_NE(table, std::string::npos) << s;
        EXPECT_NE(s.find(c.persistent, table), std::string::npos) << s.substr(table);
        EXPECT_NE(s.find(c.accidental, table), std::string::npos) << s.substr(table);
    }
    *ec5 = saved;
}

// A check's user comment goes through the comment print with its logo.
TEST_F(CheckPrint, UserCommentIsPrintedWithItsLogo)
{
    Set_Nachweis_User_Comments(1);
    Check(31, {{1, 1.0, 1.0, 1.35, 1.0}});
    First_NchwNachweis()->comment = static_cast<char*>(std::malloc(32));
    std::strcpy(First_NchwNachweis()->comment, "Bauzustand pruefen");
    const std::string s = Print();
    const size_t logo = s.find("%FONT%\\UserCommentLogo.ocm");
    ASSERT_NE(logo, std::string::npos) << s;
    EXPECT_NE(s.find("Bauzustand pruefen", logo), std::string::npos) << s;
    Set_Nachweis_User_Comments(0);
}
