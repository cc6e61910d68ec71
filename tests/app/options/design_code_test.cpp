// Design-code selection and change: files, check flags, removal of the other
// code's checks, the adapted check options, and the steel-grade keys.
#include <gtest/gtest.h>

#include <vector>

#include "app/options/design_code.h"
#include "app/options/global_lines.h"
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
#include "support/scratch.h"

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

// The code in force read through the one accessor, in each form the program
// keeps it: the option lines of the input file (code, then editor code), the
// check editor's number and the family of the steel member checks.
TEST(ActiveDesignCode, EveryFormFollowsTheOptions) {
    const struct { int normId; DesignCode code; const char* lines; int editor, family; } cases[] = {
        {0, DesignCode::DIN18800, "0\n2\n", 2, CODE_DIN18800},
        {1, DesignCode::Eurocode, "1\n1\n", 1, CODE_EN1993},
    };
    for (const auto& c : cases) {
        Reset_Global_Options();
        Global_Options().normId = c.normId;
        EXPECT_EQ(Active_Design_Code(), c.code);
        EXPECT_EQ(Active_Design_Code_Number(), c.normId);
        EXPECT_EQ(Eurocode_In_Force(), c.normId == 1);
        EXPECT_EQ(Design_Code_Editor_Number(Active_Design_Code()), c.editor);
        EXPECT_EQ(Steel_Check_Family(Active_Design_Code()), c.family);
        const std::string text = testsupport::writtenBy(
            [](FILE* f) { Write_Global_Option_Lines(f, &Global_Options(), nullptr, nullptr); });
        EXPECT_EQ(text.substr(0, 4), c.lines) << c.normId;
    }
    Reset_Global_Options();
}

// The family of a check follows its type whatever the code in force: the
// aluminium checks are EN 1999 under either code.
TEST(CheckTypeFamily, StandsByTheCheckType) {
    const struct { int type, family; bool steel_member; } cases[] = {
        {11, CODE_DIN18800, true}, {12, CODE_DIN18800, true}, {211, CODE_EN1993, true},
        {212, CODE_EN1993, true}, {213, CODE_EN1993, false}, {214, CODE_EN1993, false},
        {261, CODE_EN1999, false}, {262, CODE_EN1999, false}, {263, CODE_DIN18800, false},
        {264, CODE_EN1999, false}, {998, CODE_DIN18800, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check_Type_Family(c.type), c.family) << c.type;
        EXPECT_EQ(Is_Steel_Member_Check_Type(c.type), c.steel_member) << c.type;
    }
}
