// Road-bridge factor rules by check type and folder type, and the bridge
// rows of extremisation rules.
#include "nachweise/rules/nchwbridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/rules/nchwudef.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"

namespace {

// One action; load cases 1.. in folders of the given kinds.
void Fill_Folders(std::initializer_list<int> kinds)
{
    Init_NchwEinwirkung_List(1);
    Add_NchwEinwirkung(1, "G", nullptr, 1, 0, 0, 0, 0);
    Init_NchwOrdner_List(static_cast<int>(kinds.size()));
    int i = 0;
    for (int k : kinds) Add_NchwOrdner("F", nullptr, 0, -1, k, i++);
    Init_NchwLastfall_List(static_cast<int>(kinds.size()));
    for (int j = 0; j < i; ++j) Add_NchwLastfall(j + 1, "LF", nullptr, 0, -(j + 1));
    Init_NchwImperfektion_List(0);
    Link_Nchw_Object_Lists();
}

struct Factors {
    double pd, ps, gs, gi;
};

Factors Get(int id, int kind, const int* options = nullptr)
{
    Factors f{};
    Get_Standard_Factors(id, kind, options, &f.pd, &f.ps, &f.gs, &f.gi);
    return f;
}

void Expect(const Factors& f, double pd, double ps, double gs, double gi)
{
    EXPECT_DOUBLE_EQ(f.pd, pd);
    EXPECT_DOUBLE_EQ(f.ps, ps);
    EXPECT_DOUBLE_EQ(f.gs, gs);
    EXPECT_DOUBLE_EQ(f.gi, gi);
}

TEST(BridgeFactors, RoadBridgeRules)
{
    Fill_Folders({101});
    Expect(Get(331, 110), 1, 0.8, 0.81, 0);
    Expect(Get(331, 107), 1, 1, 0.4, 0);
    Expect(Get(1, 105), 1, 1, 0.9, 0.9);
    const int fatigue2[4] = {0, 0, 0, 2};
    Expect(Get(343, 121, fatigue2), 1, 1, 1.75, 0);
    Expect(Get(63, 121, fatigue2), 1, 1, 1.0, 0);  // type 63 keeps LM3 at 1.0
    Expect(Get(323, 107), 1, 0, 1, 0);
    Expect(Get(323, 108), 1, 0, 0.4, 0);
    Expect(Get(62, 105), 1, 1, 1.05, 0.95);  // the road-bridge prestress scatter factors
    Expect(Get(4711, 101), 1, 1, 1, 0);  // a type without bridge rule
}

TEST(BridgeFactors, PossibleSettlementSwitchesOffTheProbableOne)
{
    Fill_Folders({108});
    Expect(Get(331, 107), 0, 0, 0, 0);
    Expect(Get(301, 107), 0, 0, 0, 0);
}

TEST(BridgeFactors, RailwayFoldersOnlyInFatigue)
{
    Fill_Folders({101});
    for (int id : {1, 331, 332, 333, 62, 380, 355, 362, 64, 350, 342, 360, 364, 301, 312, 316, 321, 322, 323, 324, 999})
        for (int kind = 122; kind <= 125; ++kind) Expect(Get(id, kind), 0, 0, 0, 0);
    Expect(Get(63, 123), 1, 1, 1, 0);
}

TEST(BridgeFactors, RulesWithTheAnnexPrestressFactorsTakeThemFromTheAnnex)
{
    Fill_Folders({101});
    NAD_EC2_Parameter* ec2 = Get_NAD_EC2();
    const NAD_EC0_Parameter* p = Get_NAD_EC0();
    ASSERT_NE(ec2, nullptr);
    const NAD_EC2_Parameter saved = *ec2;
    // Factors that no rule has built in, so a row can only have them from the annex.
    ec2->r_sup_pre = 1.07;
    ec2->r_inf_pre = 0.93;
    ec2->r_sup_post = 1.13;
    ec2->r_inf_post = 0.87;
    // S-infrequent: pretensioned tendons with the annex's factors, no zeros.
    Expect(Get(352, 105), 1, 1, 1.07, 0.93);
    Expect(Get(352, 101), 1, 1, 1, 1);
    // N-frequent: gamma(S, linear prestress) times the annex's factors.
    const double gs = p->Wert[NAD_EC0_Bridge_Gamma(3, 1, 1)], gi = p->Wert[NAD_EC0_Bridge_Gamma(3, 1, 0)];
    Expect(Get(92, 105), 1, 1, gs * 1.07, gi * 0.93);
    Expect(Get(92, 106), 1, 1, gs * 1.13, gi * 0.87);
    Expect(Get(92, 126), 1, 1, gs * 1.07, gi * 0.93);
    Expect(Get(94, 106), 1, 1, gs * 1.13, gi * 0.87);
    // N-542 by the version of the EC2 set: the prestress rows and road traffic.
    ec2->Version = 0;
    Expect(Get(542, 105), 1, 1, 1.07, 1.07);
    Expect(Get(542, 126), 1, 1, 1.07, 0.93);
    EXPECT_DOUBLE_EQ(Get(542, 113).gs, 0.3);
    ec2->Version = 20;
    Expect(Get(542, 106), 1, 1, 1.13, 1.13);
    EXPECT_DOUBLE_EQ(Get(542, 113).gs, 1.0);
    *ec2 = saved;
}

TEST(BridgeRows, EarthquakeFolderInStandardAndUserMode)
{
    Fill_Folders({101, 119});
    NchwTyp t{};
    t.id = 331;
    t.factor_rule = 32;
    t.extr_mask = 1;
    NchwNachweis* n = New_NchwNachweis();
    n->typ = &t;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    for (int i = 0; i < nl; ++i) lf[i].work = 1;
    int count = 0;
    NchwExtrRow* rows = Build_Bridge_Rows(n, &count, 0);
    ASSERT_EQ(count, 1) << "the earthquake load case is unmarked in the standard rows";
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, 1.35);
    std::free(rows);
    EXPECT_EQ(lf[1].work, 0);
    lf[1].work = 1;
    rows = Build_Udef_Extremierung(n, &count, 1, 0, 1, 1, 0);
    ASSERT_EQ(count, 2) << "user mode keeps it (and reports the earthquake situation)";
    EXPECT_EQ(rows[1].id, 2);
    std::free(rows);
    Free_NchwNachweise();
}

}  // namespace

namespace {

TEST(BridgeFactors, AnnexRulesTakeTheAnnexBridgeFactors)
{
    Fill_Folders({101});
    const NAD_EC0_Parameter* p = Get_NAD_EC0();
    ASSERT_NE(p, nullptr);
    // Persistent block, group "Temperatur" (12); road row "Temperaturlasten" (11).
    Expect(Get(531, 110), 1, p->Wert[NAD_EC0_Road_Psi(11, 0)], 0.6 * p->Wert[NAD_EC0_Bridge_Gamma(0, 12, 1)],
           0.6 * p->Wert[NAD_EC0_Bridge_Gamma(0, 12, 0)]);
    // Self-weight in the accidental block.
    Expect(Get(532, 101), 1, 1, p->Wert[NAD_EC0_Bridge_Gamma(1, 0, 1)], p->Wert[NAD_EC0_Bridge_Gamma(1, 0, 0)]);
    // Type 91 follows the design-situation override of the bridge applications.
    setenv("KWX_CUROB_APPLICATION", "114", 1);
    Set_Bridge_Design_Situation(1);
    Expect(Get(91, 101), 1, 1, p->Wert[NAD_EC0_Bridge_Gamma(1, 0, 1)], p->Wert[NAD_EC0_Bridge_Gamma(1, 0, 0)]);
    Set_Bridge_Design_Situation(0);
    Expect(Get(91, 101), 1, 1, p->Wert[NAD_EC0_Bridge_Gamma(0, 0, 1)], p->Wert[NAD_EC0_Bridge_Gamma(0, 0, 0)]);
    unsetenv("KWX_CUROB_APPLICATION");
    // 571 and 572 pick their rule by the first option; other values give none.
    const int o7[1] = {7};
    double a, b, c, d;
    EXPECT_EQ(Get_Standard_Factors(571, 101, o7, &a, &b, &c, &d), 0);
    Fill_Folders({108});
    Expect(Get(531, 107), 0, 0, 0, 0);
}

}  // namespace
