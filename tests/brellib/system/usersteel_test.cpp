// User-defined steel grades: the slot lines round trip, damaged lines keep
// the slots, registration in the grade table under the design code's codes,
// and the output-list table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "brelcalc/textfile_fixture.h"
#include "brellib/system/usersteel.h"
#include "kalkextr/grades/stguete.h"

namespace {

// The slots and the registered user grades outlive a single test, so both are cleared before and
// after each one. The base fixture is set up first and torn down last, around that clearing.
class UserSteel : public TextFileTest {
protected:
    void SetUp() override {
        TextFileTest::SetUp();
        Reset_User_Steel_Grades();
        Clear_User_Stahlguete();
    }
    void TearDown() override {
        Reset_User_Steel_Grades();
        Clear_User_Stahlguete();
        TextFileTest::TearDown();
    }
    // Pads the name with blanks to twelve characters and copies it without a terminator, so a name
    // must not be longer than twelve. Fields not set here keep their reset values, such as 81000
    // for the shear modulus. The slot must be 0 to 9, because the pointer is not checked.
    static void fill(int slot, const char *name, double e, double fyk0) {
        UserSteelGrade *g = Get_User_Steel_Grade(slot);
        g->active = 1;
        std::memset(g->name, ' ', 12);
        std::memcpy(g->name, name, std::strlen(name));
        g->e_modulus = e;
        g->fyk0 = fyk0;
    }
};

}  // namespace

TEST_F(UserSteel, SlotLinesRoundTrip) {
    fill(2, "S420 spez", 205000.0, 410.0);
    Get_User_Steel_Grade(2)->t0 = 16.0;
    FILE *f = for_writing();
    Write_User_Steel_Grades(f);
    std::fclose(f);
    std::string text = contents();
    // After the flag and the quoted name come the moduli, the expansion value, fyk0, fyk1 and t0.
    // 205000, 410 and 16 were set above; the others are reset values.
    EXPECT_NE(text.find("  1 \xAES420 spez   \xAF 205000.000000 81000.000000 1.200000 410.000000 "
                        "215.000000 16.000000\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(0, 20), "  0 \xAE            \xAF 2");
    // Without this reset the checks below would pass on the values still in memory, even if the
    // reader stored nothing.
    Reset_User_Steel_Grades();
    f = with_text(text + "next block\n");
    EXPECT_EQ(Read_User_Steel_Grades(f), 6);
    char rest[32] = {0};
    EXPECT_EQ(std::fscanf(f, " %31[^\n]", rest), 1);   // the reader stops after its ten lines
    std::fclose(f);
    EXPECT_STREQ(rest, "next block");
    const UserSteelGrade *g = Get_User_Steel_Grade(2);
    EXPECT_EQ(g->active, 1);
    EXPECT_STREQ(g->name, "S420 spez   ");
    EXPECT_DOUBLE_EQ(g->e_modulus, 205000.0);
    EXPECT_DOUBLE_EQ(g->t0, 16.0);
    EXPECT_EQ(Get_User_Steel_Grade(0)->active, 0);
    EXPECT_EQ(Get_User_Steel_Grade(10), nullptr);
}

TEST_F(UserSteel, DamagedLinesLeaveTheSlotsAsTheyWere) {
    fill(0, "Alt", 200000.0, 300.0);
    FILE *f = for_writing();
    Write_User_Steel_Grades(f);
    std::fclose(f);
    std::string good = contents();
    // The slot now differs from the file, so a value taken from a damaged text would show as "Alt"
    // or 300.
    fill(0, "Mein", 199000.0, 333.0);
    // every cut of the ten lines, and a name without its quotes
    std::string unquoted = good;
    unquoted[unquoted.find('\xAE')] = 'x';
    // The first and third texts still hold a complete line for slot 0, and yet that slot must not
    // change. The reader may therefore store nothing until the ten lines have been read without
    // error.
    std::string cases[] = {good.substr(0, good.size() / 2), good.substr(0, 10),
                           good.substr(0, good.rfind('\xAF')), unquoted, ""};
    for (const std::string &text : cases) {
        f = with_text(text);
        EXPECT_NE(Read_User_Steel_Grades(f), 6);
        std::fclose(f);
        EXPECT_STREQ(Get_User_Steel_Grade(0)->name, "Mein        ");
        EXPECT_DOUBLE_EQ(Get_User_Steel_Grade(0)->fyk0, 333.0);
    }
}

TEST_F(UserSteel, LongNamesAreCutToTwelveCharacters) {
    // The literal is split after the quote byte because a hex escape takes in the hex digits that
    // follow, and the A of the name would become part of it.
    std::string line = "  1 \xAE" "ABCDEFGHIJKLMNOP\xAF 1 2 3 4 5 6\n";
    std::string text;
    for (int i = 0; i < 10; ++i) text += line;
    FILE *f = with_text(text);
    EXPECT_EQ(Read_User_Steel_Grades(f), 6);
    std::fclose(f);
    // Sixteen letters are cut to A to L. The reader still has to skip the other four up to the
    // closing quote, or the numbers behind them could not be read.
    EXPECT_STREQ(Get_User_Steel_Grade(9)->name, "ABCDEFGHIJKL");
}

TEST_F(UserSteel, KeywordBlockFormIsFoundAndMissingKeywordAnswersZero) {
    fill(4, "X", 1.0, 2.0);
    FILE *f = for_writing();
    // A foreign line in front makes the reader search for the keyword instead of expecting it at
    // the start of the file.
    std::fputs("something else\n", f);
    EXPECT_EQ(Write_User_Steel_Grades_Block(f), 1);
    std::fclose(f);
    std::string text = contents();
    EXPECT_NE(text.find("\nUDEF_STGUETEN 1\n"), std::string::npos);
    Reset_User_Steel_Grades();
    f = with_text(text);
    EXPECT_EQ(Read_User_Steel_Grades_Block(f), 6);
    std::fclose(f);
    EXPECT_EQ(Get_User_Steel_Grade(4)->active, 1);
    f = with_text("no such block\n");
    EXPECT_EQ(Read_User_Steel_Grades_Block(f), 0);
    std::fclose(f);
}

TEST_F(UserSteel, ActiveSlotsAreRegisteredUnderTheCodesOfTheDesignCode) {
    fill(2, "MEIN S355", 210000.0, 355.0);   // slot number 3
    UserSteelGrade *g = Get_User_Steel_Grade(2);
    g->fyk1 = 335.0;
    g->t0 = 40.0;
    g->alpha_t = 1.2;
    // Registration happens while the table is loaded, so the slots must be filled before this
    // call.
    Load_Steel_Grade_Table(1);
    ASSERT_EQ(Get_User_Stahlguete_Count(), 1);
    const StahlGuete *r = Get_Stahlguete(0x18003);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "MEIN S355");   // trailing blanks removed
    EXPECT_DOUBLE_EQ(r->E, 210000.0);
    EXPECT_DOUBLE_EQ(r->fy_1, 355.0);
    EXPECT_DOUBLE_EQ(r->fy_2, 335.0);
    EXPECT_DOUBLE_EQ(r->t_limit, 40.0);
    // The slot holds the expansion coefficient in units of 1e-5, the grade record holds the plain
    // value: 1.2 becomes 1.2e-5.
    EXPECT_NEAR(r->alpha_T, 1.2e-5, 1e-18);
    // fields the slots do not have come from the default record of the table
    const StahlGuete *base = Get_Default_Stahlguete(1);
    EXPECT_DOUBLE_EQ(r->nu, base->nu);
    EXPECT_DOUBLE_EQ(r->f_u, base->f_u);
    // A thickness of 50 lies above the limit of 40, so the second yield strength of 335 applies
    // and not 355.
    EXPECT_DOUBLE_EQ(Get_Stahlguete_fy(0x18003, 50.0), 335.0);

    // all slots inactive: nothing registered, earlier user grades gone
    Reset_User_Steel_Grades();
    Load_Steel_Grade_Table(1);
    EXPECT_EQ(Get_User_Stahlguete_Count(), 0);
}

TEST_F(UserSteel, OutputListTableOnlyWithActiveSlots) {
    FILE *f = for_writing();
    EXPECT_EQ(Print_User_Steel_Grades(f), 0);
    EXPECT_EQ(Print_User_Steel_Grade_Records(f), 0);
    std::fclose(f);
    EXPECT_EQ(contents(), "");

    fill(1, "S275X", 210000.0, 275.0);
    f = for_writing();
    EXPECT_EQ(Print_User_Steel_Grades(f), 1);
    std::fclose(f);
    std::string text = contents();
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 1 0 2\n Benutzerdefinierte Stahlg\x81ten\n \n", 0), 0u);
    EXPECT_NE(text.find(" 12.5 41.5 55.0\n"), std::string::npos);
    // The column order differs from the slot lines: here the thickness limit 40 stands before the
    // second strength 215, while a slot line has it last.
    EXPECT_NE(text.find(" S275X           210000    81000    1.20     275   40      215\n"
                        "#END_OF_TEXT\n"),
              std::string::npos);

    f = for_writing("records.txt");
    EXPECT_EQ(Print_User_Steel_Grade_Records(f), 1);
    std::fclose(f);
    EXPECT_EQ(contents("records.txt"),
              "\n#USERDEF_STGUETE\n 1\n 1 6 1 2 210000.000000 81000.000000 1.200000 275.000000 "
              "40.000000 215.000000 \xAES275X       \xAF\n");
}

TEST_F(UserSteel, SlotQueriesAndDialogFaults) {
    EXPECT_EQ(First_Active_User_Grade(), -1);
    // Slot 0 exists but is inactive, and 12 lies past the ten slots; both get the same substitute
    // name.
    EXPECT_STREQ(Get_User_Grade_Name(0), "unbekannt");
    EXPECT_STREQ(Get_User_Grade_Name(12), "unbekannt");
    fill(6, "G7", 210000.0, 235.0);
    EXPECT_EQ(First_Active_User_Grade(), 6);
    EXPECT_STREQ(Get_User_Grade_Name(6), "G7          ");
    double e = 0, nu = 0, at = 0;
    EXPECT_EQ(Get_User_Grade_Elastic(6, &e, &nu, &at), 1);
    EXPECT_DOUBLE_EQ(e, 210000.0);
    // Poisson's ratio is not stored in the slot but follows from the two moduli: 210000 / 162000 -
    // 1 is about 0.296.
    EXPECT_NEAR(nu, 210000.0 / (2 * 81000.0) - 1.0, 1e-12);
    EXPECT_NEAR(at, 1.2e-5, 1e-18);
    EXPECT_EQ(Count_User_Grade_Faults(), 0);
    std::memset(Get_User_Steel_Grade(6)->name, ' ', 12);   // blank name: one fault
    Get_User_Steel_Grade(6)->g_modulus = 0.0;               // value <= 0: one more
    // The negative limit is the third fault, after the blank name and the zero modulus; each
    // counts separately.
    Get_User_Steel_Grade(6)->t0 = -1.0;
    EXPECT_EQ(Count_User_Grade_Faults(), 3);
    Get_User_Steel_Grade(6)->active = 0;                    // inactive slots are not checked
    EXPECT_EQ(Count_User_Grade_Faults(), 0);
}
