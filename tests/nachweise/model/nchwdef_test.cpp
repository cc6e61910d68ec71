// The check-type catalogue: types, options with gaps and radio groups, the
// option limit, an incomplete last type, colours, the type tree and the
// option-order conversions.
#include "nachweise/model/nchwdef.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "nachweise/catalogue.h"
#include "kwxlib/kwxtext.h"

namespace {

// Each test gets a freshly installed and freshly read catalogue. The loaded types are reached
// through free functions and not through the fixture, so TearDown has to release them before the
// next test reads its own.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = Install_Catalogue();
        // Only the reading is captured. The messages stay in out, where a test can search them
        // afterwards.
        testing::internal::CaptureStdout();
        loaded = Read_NachweisDef();
        out = testing::internal::GetCapturedStdout();
    }
    void TearDown() override { Free_NachweisTypen(); }
    std::string dir, out;
    int loaded = 0;
};

TEST_F(Catalogue, TypesAreReadUpToTheIncompleteOne)
{
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(Count_NchwTypen(), 6);
    EXPECT_EQ(Find_NchwTyp(99), nullptr) << "a type without characteristic factor is not kept";
    const NchwTyp* t = Find_NchwTyp(50);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->material_mask, 2) << "flag words are read with %i (0x2)";
    // The name is kept padded with blanks to 50 characters, so a comparison with the plain name
    // needs Trim_Blanks first.
    EXPECT_EQ(std::strlen(t->name), 50u);
    EXPECT_STREQ(Trim_Blanks(t->name), "Biegung DIN");
    EXPECT_EQ(t->option_count, 4);
    EXPECT_EQ(t->options[1].kind, 3);
    EXPECT_EQ(t->options[1].gap, 5);
    EXPECT_EQ(t->options[2].kind, 2);
    EXPECT_EQ(t->options[2].gap, 10) << "a Y item gives the following option its gap";
    EXPECT_EQ(t->options[2].controlling, 1);
    EXPECT_EQ(t->sub_count, 1);
    EXPECT_EQ(t->sub_mode[0], 2);
    EXPECT_STREQ(t->sub_text[0], "Querschnitte");
    EXPECT_GE(t->panel_width, 170);
    // Positions 2 and 3 form one radio group. Asking for position 3 gives 2, since the whole group
    // shares one value.
    EXPECT_EQ(NchwTyp_Value_Position(t, 3), 2) << "a radio value lies at its group's first option";
    const NchwTyp* empty = Find_NchwTyp(60);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->option_count, 0);
    EXPECT_EQ(empty->panel_height, 0) << "no options dialog size without options";
}

TEST_F(Catalogue, OnlyNineteenOptionsAreStored)
{
    const NchwTyp* t = Find_NchwTyp(70);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->option_count, 19);
    size_t count = 0;
    // The search resumes one character after each hit, so every message is counted. The reader
    // reports each surplus option separately instead of giving one message for the type.
    for (size_t at = out.find("maximale Anzahl"); at != std::string::npos; at = out.find("maximale Anzahl", at + 1))
        ++count;
    EXPECT_EQ(count, 6u);
}

TEST_F(Catalogue, ColoursAndTree)
{
    EXPECT_NE(Get_NchwTyp_Colors()[2], 0) << "index 40 is skipped and the next line still read";
    ASSERT_TRUE(NchwTyp_Tree_Present());
    const NchwTypTreeNode* root = Get_NchwTyp_Tree();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name, "ROOT");
    const NchwTypTreeNode* group = root->child;
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->name, "Biegung");
    EXPECT_EQ(group->font, 0x11000);
    ASSERT_NE(group->child, nullptr);
    // Types 50 and 60 hang as siblings under the group: child leads to the first entry and next to
    // the following one.
    EXPECT_EQ(group->child->type_id, 50);
    ASSERT_NE(group->child->next, nullptr);
    EXPECT_EQ(group->child->next->type_id, 60);
    ASSERT_NE(group->next, nullptr);
    EXPECT_STREQ(group->next->name, "????????");
}

TEST_F(Catalogue, OptionOrderConversions)
{
    // Type 50: position 0 check box no. 1, 1 text line no. 2, 2/3 radio no. 3.
    const int by_pos[4] = {1, 0, 2, 0};
    // The -1 filling shows which entries the conversion writes. The 0 expected for the text line
    // must have been stored by the call, as it can't be left over from here.
    int by_number[4] = {-1, -1, -1, -1};
    // By position, the radio value 2 stands at index 2, the group's first option. By number, it
    // belongs to no. 3, which is again index 2. The check box value 1 goes from position 0 to no.
    // 1, index 0.
    Nachweis_Options_to_Numbers(50, by_pos, 4, by_number, 4);
    EXPECT_EQ(by_number[0], 1);
    EXPECT_EQ(by_number[1], 0) << "a text line has no value";
    EXPECT_EQ(by_number[2], 2);
    int back[20];
    // The result counts positions, not numbers. Type 50 has three numbered options but four
    // positions, because the radio group takes two. An unknown type gives 0.
    EXPECT_EQ(Nachweis_Options_to_Positions(50, by_number, 4, back, 20), 4);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[2], 2);
    EXPECT_EQ(Nachweis_Options_to_Positions(12345, by_number, 4, back, 20), 0);
}

TEST(CatalogueFile, MissingFileIsReportedAndTriedAgain)
{
    const std::string dir = Make_Temp_Dir();
    setenv("KWX_CUROB_DATAPATH", dir.c_str(), 1);
    // A catalogue left loaded by earlier code would hide the missing file, so the test starts with
    // none.
    Free_NachweisTypen();
    EXPECT_EQ(Read_NachweisDef(), 0);
    EXPECT_EQ(NachweisDef_Loaded(), 0);
    Write_File(dir + "/nachweis.def", Catalogue_Text());
    // Nothing is freed between the failed call and this one, so a failure must not be remembered
    // as a finished load.
    EXPECT_EQ(Read_NachweisDef(), 1);
    Free_NachweisTypen();
}

// A file that offers no type stands for no catalogue: not loaded, named
// once with its path however often it is asked for, and tried again.
TEST(CatalogueFile, FileWithoutTypesIsReportedOnceAndTriedAgain)
{
    const std::string dir = Make_Temp_Dir();
    setenv("KWX_CUROB_DATAPATH", dir.c_str(), 1);
    const struct {
        const char* what;
        // This is a std::string and not a character pointer because one case consists of zero
        // bytes, which a C string would lose.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"four zero bytes", std::string(4, '\0')},
        {"foreign bytes", "\x8F\x03\xE1x7#COLORS\n\xFF\xFE\n"},
        {"help file only", "\xAEhilfe.hlp\xAF\n"},
        {"first type broken", "\xAE\xAF\n211 2 1 1 kaputt\n"},
    };
    for (const auto& c : cases) {
        // The previous case ends with a good catalogue loaded. It has to go before the next broken
        // file is tried.
        Free_NachweisTypen();
        Write_File(dir + "/nachweis.def", c.text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_NachweisDef(), 0) << c.what;
        // The second call runs inside the same capture, so a repeated message would appear in err
        // and fail the search for a second occurrence below.
        EXPECT_EQ(Read_NachweisDef(), 0) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(NachweisDef_Loaded(), 0) << c.what;
        EXPECT_EQ(Count_NchwTypen(), 0) << c.what;
        EXPECT_EQ(First_NchwTyp(), nullptr) << c.what;
        const std::string named = "Datei fehlerhaft (kein Nachweistyp lesbar): " + dir + "/nachweis.def";
        const size_t at = err.find(named);
        EXPECT_NE(at, std::string::npos) << c.what << ": " << err;
        // If the message is missing altogether, at is npos and at + 1 wraps to 0. The search then
        // covers the whole text again and finds nothing, so only the expectation above fails.
        EXPECT_EQ(err.find(named, at + 1), std::string::npos) << c.what << ": " << err;
        // Mended, it is read at the next call.
        Write_File(dir + "/nachweis.def", Catalogue_Text());
        EXPECT_EQ(Read_NachweisDef(), 1) << c.what;
        EXPECT_GT(Count_NchwTypen(), 0) << c.what;
    }
    Free_NachweisTypen();
}

}  // namespace

// A second "{" under the same node adds to its children instead of
// replacing (and losing) the first ones.
TEST(CatalogueTree, ASecondBlockUnderANodeAddsItsChildren)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("#COLORS\n0 0 0 0\n#STRUCTURE\n"
               "* \xAEGruppe\xAF ( 0 0 0 0 0 ) { + 50 ( 0 0 0 0 0 ) } { + 60 ( 0 0 0 0 0 ) } #\n",
               f);
    // The stream was just written to. C requires repositioning before the same stream is read, and
    // the reader has to start at the first line.
    std::rewind(f);
    testing::internal::CaptureStdout();
    const int read = Read_NachweisDef_Structure(f);
    const std::string out = testing::internal::GetCapturedStdout();
    std::fclose(f);
    ASSERT_EQ(read, 1) << out;
    const NchwTypTreeNode* group = Get_NchwTyp_Tree()->child;
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->child, nullptr);
    EXPECT_EQ(group->child->type_id, 50);
    ASSERT_NE(group->child->next, nullptr);
    EXPECT_EQ(group->child->next->type_id, 60);
    // The child from the second block must also point back to the group, not just hang in its list
    // of children.
    EXPECT_EQ(group->child->next->parent, group);
}
