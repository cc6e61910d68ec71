// Design-code selection and change: files, check flags, removal of the other
// code's checks, the adapted check options, and the steel-grade keys.
#include <gtest/gtest.h>

#include <vector>

#include "app/options/design_code.h"
#include "app/options/global_options.h"
#include "app/sections/qtyp_ops.h"
#include "app/sections/section_hooks.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/system0.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/tsv/tsv_ex.h"
#include "platform/ui_fixture.h"

namespace {

std::vector<int> Types_Of(Nachweisgruppe* g) {
    std::vector<int> t;
    Walk_Nachweise(g, [](Nachweis* n, int*, void* u) {
        static_cast<std::vector<int>*>(u)->push_back(Get_Nachweis_Typ(n));
        return 1;
    }, &t);
    return t;
}

class DesignCodeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Reset_Global_Options();
        Check_Flags() = CHECK_FLAGS_INITIAL;
        Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
        int id = 1;
        for (int typ : {11, 12, 211, 212, 998})
            Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, id, id, "N", typ, nullptr), ++id;
    }
    void TearDown() override {
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Current_Nachweisgruppe = nullptr;
        UiTest::TearDown();
    }
};

}  // namespace

TEST_F(DesignCodeTest, ChangeToEurocodeRemovesDinChecksAndAdaptsOptions) {
    ASSERT_EQ(Types_Of(Current_Nachweisgruppe), (std::vector<int>{11, 12, 211, 212, 998}));
    GlobalOptions& o = Global_Options();
    o.normId = 0;
    o.check.checkMethod = 1;
    o.check.tsvThreePlate = 0;
    EXPECT_EQ(Set_Design_Code(0, 1, 0), 1);
    EXPECT_EQ(o.normId, 1);
    EXPECT_EQ(Types_Of(Current_Nachweisgruppe), (std::vector<int>{211, 212, 998}));
    EXPECT_EQ(o.check.checkMethod, 3);
    EXPECT_EQ(o.check.tsvThreePlate, 1);
    EXPECT_EQ(o.check.dinNormalStress, 0);
    EXPECT_EQ(o.check.noMomentLimit, 1);
    EXPECT_STREQ(Design_Code_Settings().check_defaults_file, "NACH0134.INI");
    EXPECT_STREQ(Design_Code_Settings().catalogue_file, "NACH0134.DEF");

    // back to DIN with the elastic check: it stays elastic, 211/212 go
    o.check.checkMethod = 0;
    EXPECT_EQ(Set_Design_Code(1, 0, 0), 1);
    EXPECT_EQ(o.check.checkMethod, 0);
    EXPECT_EQ(o.check.dinEl747, 1);
    EXPECT_EQ(Types_Of(Current_Nachweisgruppe), (std::vector<int>{998}));
    EXPECT_STREQ(Design_Code_Settings().catalogue_file, "NACH0034.DEF");
}

TEST_F(DesignCodeTest, ChangeAdjustsTheCrossSectionsOfTheSpansNotOfTheEndNode) {
    Set_Default_SectionDataOps(QTyp_Section_Data_Ops());
    BeamSection* span = Create_Section_Node(nullptr, nullptr, -1);
    BeamSection* end = Create_Section_Node(span, nullptr, -1);
    App_Init_Section_Data(span);
    App_Init_Section_Data(end);
    auto q = [](BeamSection* n) { return static_cast<QTyp*>(n->data->cross_section); };
    ASSERT_NE(q(span), nullptr);
    ASSERT_NE(q(end), nullptr);
    q(span)->grade = q(end)->grade = 3;
    q(span)->gamma = q(end)->gamma = 110;
    Global_Options().normId = 0;
    Set_Design_Code(0, 1, 0);
    EXPECT_EQ(q(span)->gamma, 100);
    EXPECT_EQ(q(span)->grade, 0x10003);   // the grade index stays
    EXPECT_EQ(q(end)->gamma, 110);
    EXPECT_EQ(q(end)->grade, 3);
    Set_Design_Code(1, 0, 0);
    EXPECT_EQ(q(span)->gamma, 110);
    EXPECT_EQ(q(span)->grade, 3);
    Free_All_Sections();
    Set_Default_SectionDataOps(nullptr);
}

TEST_F(DesignCodeTest, AnsweringNoKeepsCodeChecksAndOptionsButSelectsAgain) {
    GlobalOptions& o = Global_Options();
    o.normId = 0;
    o.check.checkMethod = 2;
    Check_Flags() = 1;
    KWXUI_Use_Script_Text("answer no\n");
    EXPECT_EQ(Set_Design_Code(0, 1, 1), 1);
    EXPECT_EQ(o.normId, 0);
    EXPECT_EQ(o.check.checkMethod, 2);
    EXPECT_EQ(Types_Of(Current_Nachweisgruppe).size(), 5u);
    EXPECT_EQ(Check_Flags(), 1 | 0x20);
    EXPECT_STREQ(Design_Code_Settings().check_defaults_file, "NACH0034.INI");

    // equal codes change nothing but the selection
    o.check.checkMethod = 1;
    EXPECT_EQ(Set_Design_Code(0, 0, 1), 1);
    EXPECT_EQ(o.check.checkMethod, 1);
    EXPECT_EQ(Types_Of(Current_Nachweisgruppe).size(), 5u);
}

TEST(SteelGradeKey, BuiltInAboveTableBecomesGradeFiveUserGradesKeepTheirNumber) {
    Reset_Global_Options();
    Global_Options().normId = 0;
    EXPECT_EQ(Make_Steel_Grade_Key(44), 5);
    EXPECT_EQ(Make_Steel_Grade_Key(43), 43);
    EXPECT_EQ(Make_Steel_Grade_Key(0x10002), 2);   // design-code half ignored
    Global_Options().normId = 1;
    EXPECT_EQ(Make_Steel_Grade_Key(0x8001), 0x18001);
    EXPECT_EQ(Make_Steel_Grade_Key(3), 0x10003);
}

TEST(PlasticMethodOptions, KindFromTheOptionBitsAndTheAccuracy) {
    Reset_Global_Options();
    CheckOptions& c = Global_Options().check;
    const struct { int word, accuracy, kind, expect_accuracy; } cases[] = {
        {3, 0, 0, 3}, {0x10003, 5, 2, 5}, {0x20003, 10, 1, 10}, {0x70002, -1, 3, 3}};
    for (auto& k : cases) {
        c.plasticMethodWord = k.word;
        c.exAccuracy = k.accuracy;
        Apply_Plastic_Method_Options();
        EXPECT_EQ(Get_TSV_Ex_Kind(), k.kind) << std::hex << k.word;
        EXPECT_EQ(Get_TSV_Ex_Accuracy(), k.expect_accuracy) << std::hex << k.word;
    }
}
