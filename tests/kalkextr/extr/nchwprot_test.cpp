// Tests of the check protocol: tag lines, repeated and negative sections,
// copying every occurrence of a section, appending a file, and closing.
#include "kalkextr/extr/nchwprot.h"

#include "kwxlib/workfile.h"
#include "kalkextr/textio_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Protocol : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/brel_nwep_XXXXXX";
        dir = mkdtemp(tmpl);
        Set_Workfile_Prefix((dir + "/T").c_str());
        ASSERT_NE(Open_Nachweis_Protocol(nullptr), nullptr);
    }
    void TearDown() override
    {
        Delete_Nachweis_Protocol();
        std::system(("rm -rf " + dir).c_str());
    }
    std::string contents()
    {
        FILE* p = Get_Nachweis_Protocol();
        std::fflush(p);
        std::rewind(p);
        std::string s;
        int c;
        while ((c = std::getc(p)) != EOF) s.push_back(static_cast<char>(c));
        std::fseek(p, 0, SEEK_END);
        return s;
    }
};

TEST_F(Protocol, TagsRepeatedSectionsAndNegativeParts)
{
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(12, 3, 7), 1);
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(12, 3, 7), 1);
    std::fputs("eins\n", Get_Nachweis_Protocol());
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(12, 3, 8), 1);
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(-4, 1, 0), 1);
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(5, -1, 0), 0);  // closes, opens none
    EXPECT_EQ(End_Nachweis_Protocol_Section(), 1);
    EXPECT_EQ(contents(),
              "#{000012-03-0007\neins\n#}000012-03-0007\n#{000012-03-0008\n#}000012-03-0008\n"
              "#{******-01-0000\n#}******-01-0000\n");
    EXPECT_STREQ(Format_Protocol_Tag(7, 1, 2, 0), "000007");
    EXPECT_STREQ(Format_Protocol_Tag(7, 1, 2, 5), "#?000007-01-0002");
}

TEST_F(Protocol, CopyTakesEveryOccurrenceWithoutTags)
{
    FILE* p = Get_Nachweis_Protocol();
    Begin_Nachweis_Protocol_Section(1, 0, 0);
    std::fputs("a1\n", p);
    Begin_Nachweis_Protocol_Section(2, 0, 0);
    std::fputs("b\n", p);
    Begin_Nachweis_Protocol_Section(1, 0, 0);
    std::fputs("a2\n", p);
    End_Nachweis_Protocol_Section();
    const std::string out = Capture_Text([](FILE* f) { return Copy_Nachweis_Protocol_Section(f, 1, 0, 0); });
    EXPECT_EQ(out, "a1\na2\n");
    EXPECT_EQ(Capture_Text([](FILE* f) { return Copy_Nachweis_Protocol_Section(f, 3, 0, 0); }), "");
}

TEST_F(Protocol, AppendAndClose)
{
    TextStream text("Zeile 1\nZeile 2\n");
    ASSERT_EQ(Append_Nachweis_Protocol(text, "> "), 1);
    EXPECT_EQ(contents(), "> Zeile 1\n> Zeile 2\n");
    EXPECT_EQ(Append_Nachweis_Protocol(nullptr, "> "), 0);
    Begin_Nachweis_Protocol_Section(1, 1, 1);
    EXPECT_EQ(Exists_Workfile("NWEP.TMP"), 1);
    EXPECT_EQ(Close_Nachweis_Protocol(), 0);
    EXPECT_EQ(Exists_Workfile("NWEP.TMP"), 0);
    EXPECT_EQ(Get_Nachweis_Protocol(), nullptr);
    EXPECT_EQ(Begin_Nachweis_Protocol_Section(1, 1, 1), 0);
    EXPECT_EQ(Close_Nachweis_Protocol(), 0);
}

}  // namespace
