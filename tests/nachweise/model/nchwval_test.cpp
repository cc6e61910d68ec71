// The factor file: keyword lines replace whole sets, malformed lines leave
// them alone, and the writer's file reads back to the same sets.
#include "nachweise/model/nchwval.h"

#include <gtest/gtest.h>

#include "nachweise/support.h"

namespace {

// The factors live in the global Nchw_Val, which the tests overwrite. Resetting on both sides
// keeps each test independent of the order and leaves the defaults to others.
class FactorFile : public ::testing::Test {
protected:
    void SetUp() override { Reset_NachweisVal_Defaults(); }
    void TearDown() override { Reset_NachweisVal_Defaults(); }
    void read(const std::string& text)
    {
        std::FILE* f = Text_Stream(text);
        Read_NachweisVal_Stream(f);
        std::fclose(f);
    }
};

TEST_F(FactorFile, BuiltInValuesAreTheTableValues)
{
    // EN 1990 table A1.2(B) and A1.1 as the built-in Eurocode sets.
    const double sup[6] = {1.35, 1.5, 1.35, 1, 1, 0};
    const double psi0[11] = {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_gamma_sup1_norm[i], sup[i]);
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_psi_0[i], psi0[i]);
    EXPECT_DOUBLE_EQ(Nchw_Val.gamma_altenorm_NCHW001_sup[3], 0.5714);
    int n = 0;
    NachweisVal_Keywords(&n);
    EXPECT_EQ(n, 45);
}

TEST_F(FactorFile, KeywordLinesReplaceSetsAndMalformedLinesDoNot)
{
    testing::internal::CaptureStdout();
    // The first line carries twelve numbers for a set of eleven. The surplus 0.5 is dropped
    // without a message and the line still counts as valid.
    read("DIN18800_psi_H: 1 1 1 1 1 1 1 1 1 1 1 0.5\n"
         "  Eurocode_psi_1: 9 9 9 9 9 9 9 9 9 9 9\n"
         "Eurocode_psi_0: 0.1 0.2\n"
         "DIN1045_psi_0snow: 2 2 2 2 2 2 2 2 2 2 2\n"
         "Eurocode_gamma_sup1_norm: 1.35 1.5 x 1 1 0\n"
         "a comment line\n");
    const std::string out = testing::internal::GetCapturedStdout();
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(Nchw_Val.DIN18800_psi_H[i], 1.0);
    EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_psi_1[0], 0.5) << "a line with leading blanks is no keyword line";
    // The line gives two of eleven values. Had they been stored while parsing, index 0 would now
    // be 0.1, so a set must be replaced as a whole or not at all.
    EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_psi_0[0], 0.7);
    // DIN1045_psi_0 is a prefix of this keyword. Matching by prefix would put the 2s into the
    // shorter set, which the next line expects unchanged at 0.7.
    EXPECT_DOUBLE_EQ(Nchw_Val.DIN1045_psi_0snow[3], 2.0);
    EXPECT_DOUBLE_EQ(Nchw_Val.DIN1045_psi_0[3], 0.7);
    EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_gamma_sup1_norm[1], 1.5);
    // The exact comparison also shows that the indented line, the comment line and the surplus
    // number are passed over silently.
    EXPECT_EQ(out,
              "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_0:\n"
              "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_gamma_sup1_norm:\n");
}

TEST_F(FactorFile, WrittenFileReadsBackAndAMissingFileChangesNothing)
{
    const std::string dir = Make_Temp_Dir();
    Nchw_Val.Eurocode_psi_2[7] = 0.25;
    Nchw_Val.DIN1045_gamma_sup1_linear_nor2[0] = 1.07;
    ASSERT_EQ(Write_NachweisVal((dir + "/nachweis.val").c_str()), 1);
    EXPECT_NE(access((dir + "/nachweis.val.tmp").c_str(), F_OK), 0) << "no temporary file is left";
    // Without this reset the values would still be in memory from the assignments above, and the
    // comparison would prove nothing about the file.
    Reset_NachweisVal_Defaults();
    setenv("KWX_CUROB_DATAPATH", dir.c_str(), 1);
    Read_NachweisVal();
    EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_psi_2[7], 0.25);
    EXPECT_DOUBLE_EQ(Nchw_Val.DIN1045_gamma_sup1_linear_nor2[0], 1.07);
    Set_NachweisVal_Name("missing.val");
    // 0.3 differs from the 0.25 in the written file, so a read that fell back to that file would
    // be noticed.
    Nchw_Val.Eurocode_psi_2[7] = 0.3;
    Read_NachweisVal();
    EXPECT_DOUBLE_EQ(Nchw_Val.Eurocode_psi_2[7], 0.3);
    // The missing name must not stay in force for later tests, and the same goes for the data
    // path.
    Set_NachweisVal_Name(nullptr);
    unsetenv("KWX_CUROB_DATAPATH");
}

}  // namespace
