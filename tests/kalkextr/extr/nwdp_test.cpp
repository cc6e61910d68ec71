// The check run's protocol file and error list: sections opened twice, a
// kind change, copying repeated sections, keeping the file, and the error
// list that stays silent until it is enabled.
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/extr/nwdp.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Nwdp : ::testing::Test {
    char dir[64] = "/tmp/nwdpXXXXXX";
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        Set_NWDP_Options(0);
    }
    void TearDown() override
    {
        Close_NWDP_File();
        Set_NWDP_Options(0);
        std::string cmd = std::string("rm -rf ") + dir;
        (void)std::system(cmd.c_str());
    }
    static std::string text_of(FILE* f)
    {
        std::rewind(f);
        std::string s;
        int ch;
        while ((ch = std::fgetc(f)) != EOF) s.push_back(char(ch));
        return s;
    }
    std::string file_text(const char* name) const
    {
        std::ifstream in(std::string(dir) + "/C" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

}  // namespace

TEST_F(Nwdp, SectionsOpenOnceAndAKindChangeClosesTheFirst)
{
    FILE* f = Open_NWDP_File(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Open_NWDP_Section(12, 0, 100), 1);
    EXPECT_EQ(Open_NWDP_Section(12, 0, 100), 1);  // already open: nothing written
    std::fputs("a\n", f);
    EXPECT_EQ(Open_NWDP_Section(12, 0, 101), 1);
    std::fputs("b\n", f);
    EXPECT_EQ(Close_NWDP_Section(), 1);
    EXPECT_EQ(Close_NWDP_Section(), 1);
    EXPECT_EQ(Open_NWDP_Section(1, -1, 100), 0);
    EXPECT_EQ(text_of(f),
              "#{000012-00-0100\na\n#}000012-00-0100\n#{000012-00-0101\nb\n#}000012-00-0101\n");
    EXPECT_EQ(Close_Section(nullptr), 0);
}

TEST_F(Nwdp, CopyTakesEveryBodyOfTheSectionInOrder)
{
    FILE* f = Open_NWDP_File(nullptr);
    ASSERT_NE(f, nullptr);
    Open_NWDP_Section(5, 0, 100);
    std::fputs("eins\n", f);
    Open_NWDP_Section(6, 0, 100);
    std::fputs("anders\n", f);
    Open_NWDP_Section(5, 0, 100);
    std::fputs("zwei\n", f);
    Close_NWDP_Section();
    FILE* out = std::tmpfile();
    EXPECT_EQ(Copy_NWDP_Sections_To(out, 5, 0, 100), 1);
    EXPECT_EQ(text_of(out), "eins\nzwei\n");
    std::fclose(out);
    EXPECT_EQ(Copy_NWDP_Sections_To(nullptr, 5, 0, 100), 0);
}

TEST_F(Nwdp, OptionWordKeepsOrRemovesTheFile)
{
    ASSERT_NE(Open_NWDP_File(nullptr), nullptr);
    EXPECT_EQ(Close_NWDP_File(), 1);
    EXPECT_EQ(Exists_Workfile("NWDP.TMP"), 0);
    EXPECT_EQ(Close_NWDP_File(), 0);
    Set_NWDP_Options(0x10 | 0x20);
    FILE* f = Open_NWDP_File(nullptr);
    std::fputs("alt\n", f);
    EXPECT_EQ(Close_NWDP_File(), 1);
    EXPECT_EQ(Exists_Workfile("NWDP.TMP"), 1);
    f = Open_NWDP_File(nullptr);  // appends
    std::fputs("neu\n", f);
    Close_NWDP_File();
    EXPECT_EQ(file_text("NWDP.TMP"), "alt\nneu\n");
}

TEST_F(Nwdp, CopyIntoProtocolPutsThePrefixBeforeEveryLine)
{
    FILE* src = std::tmpfile();
    std::fputs("x\ny\n", src);
    EXPECT_EQ(Copy_Into_NWDP(src, "> "), 0);  // no protocol file yet
    FILE* f = Open_NWDP_File(nullptr);
    EXPECT_EQ(Copy_Into_NWDP(src, "> "), 1);
    EXPECT_EQ(text_of(f), "> x\n> y\n");
    std::fclose(src);
}

TEST_F(Nwdp, ErrorListIsSilentUntilEnabledThenATable)
{
    // The list is disabled at program start (once enabled it stays so).
    if (!Is_Error_List_Enabled()) {
        Write_Error_List("Init_Nachweis: Nachweis %d", 3);
        EXPECT_EQ(Exists_Workfile("KALKNWER.TMP"), 0);
    }
    Reset_Error_List();
    EXPECT_EQ(Is_Error_List_Enabled(), 1);
    Write_Error_List("Init_Nachweis: Nachweis %d", 3);
    Write_Error_List("Exit_Nachweis: Nachweis %d", 4);
    Show_Error_List();
    EXPECT_EQ(file_text("KALKNWER.TMP"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Init_Nachweis: Nachweis 3\n Exit_Nachweis: Nachweis 4\n"
              "#END_OF_TEXT\n");
    Reset_Error_List();
    EXPECT_EQ(Exists_Workfile("KALKNWER.TMP"), 0);
    EXPECT_EQ(Show_Error_List(), 0);
}

TEST(HandedOverCombination, CopyWithoutACurrentCheckIsAPlainCopy)
{
    ExtrInfo* src = ExtrInfo_Create(1, 1, 0);
    ExtrInfo* dst = ExtrInfo_Create(2, 0, 2);
    int lf = 0;
    const ExtrInfoTerm t{EXTRINFO_LASTFALL, 1.5f, 1.0f, &lf, -1};
    ExtrInfo_Add_Single_Term(&t, ExtrInfo_Get_Cell(src, 0, 0, 1));
    ASSERT_EQ(Copy_Extr_Info_To_Cell(ExtrInfo_Get_Cell(src, 0, 0, 1), dst, 1, 1), 1);
    EXPECT_EQ(ExtrInfo_Get_Extra_Cell(dst, 1, 1)->count, 1);
    EXPECT_EQ(Copy_Extr_Info_To_Cell(ExtrInfo_Get_Cell(src, 0, 0, 1), dst, 2, 0), 0);
    ExtrInfo_Free(src);
    ExtrInfo_Free(dst);
}
