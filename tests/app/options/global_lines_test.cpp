// The option lines of "globale Daten": version-dependent defaults, the
// division rules, tolerances of 0, the design-code number, a write/read round
// trip and a damaged line that leaves the options as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/options/global_lines.h"
#include "app/options/global_options.h"

namespace {

struct Parsed {
    int result;
    GlobalOptions o;
    int editor;
};

Parsed Parse(int version, const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Reset_Global_Options();
    Parsed p{0, Global_Options(), 2};
    p.result = Read_Global_Option_Lines(f, version, &p.o, &p.editor, nullptr, nullptr);
    std::fclose(f);
    return p;
}

// Lines from the design code to the end for a version 14 file (without the
// result-table settings, which the caller reads).
const char* kV14 =
    "0\n"
    "2\n"
    "3 0.0 0.5 0.5\n"
    "268435471\n"
    "30 2.0E-06 0.0 3.0E-07 5.0E-03 6.0E-03 0.0\n"
    "0 4 0.5 0.8 0.7 0.9 0.25\n"
    "1 1 1 1 0 1 1 0 1 1\n"
    "0 1 2.0E-03 65539\n";

}  // namespace

TEST(GlobalOptionLines, Version14TakesEveryValueAndZeroTolerancesKeepTheTemplate) {
    Parsed p = Parse(14, kV14);
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.o.normId, 0);
    EXPECT_EQ(p.editor, 2);
    EXPECT_EQ(p.o.gravityChoice, 3);
    EXPECT_DOUBLE_EQ(p.o.gravityVector[1], 0.5);
    EXPECT_EQ(p.o.calcFlags, 268435471);
    EXPECT_EQ(p.o.iteration.maxIterations, 30);
    EXPECT_DOUBLE_EQ(p.o.iteration.disp_tol[0], 2e-6);
    EXPECT_DOUBLE_EQ(p.o.iteration.disp_tol[2], 2e-6);
    EXPECT_DOUBLE_EQ(p.o.iteration.disp_tol[4], 1e-7);   // 0 in the file
    EXPECT_DOUBLE_EQ(p.o.iteration.disp_tol[6], 3e-7);
    EXPECT_DOUBLE_EQ(p.o.iteration.force_tol[1], 5e-3);
    EXPECT_DOUBLE_EQ(p.o.iteration.force_tol[5], 6e-3);
    EXPECT_DOUBLE_EQ(p.o.iteration.force_tol[6], 1e-4);  // 0 in the file
    EXPECT_EQ(p.o.autoDivision, 0);
    EXPECT_EQ(p.o.haunchDivisions, 4);
    EXPECT_DOUBLE_EQ(p.o.maxElementLength, 0.5);
    EXPECT_DOUBLE_EQ(p.o.elasticLengthFactor, 0.8);
    EXPECT_DOUBLE_EQ(p.o.bucklingLengthFactor, 0.7);
    EXPECT_DOUBLE_EQ(p.o.warpingLengthFactor, 0.9);
    EXPECT_DOUBLE_EQ(p.o.maxResultPointDistance, 0.25);
    EXPECT_EQ(p.o.check.noMomentLimit, 1);
    EXPECT_EQ(p.o.check.tsvThreePlate, 0);
    EXPECT_EQ(p.o.check.noShearIteration, 1);
    EXPECT_DOUBLE_EQ(p.o.check.iterationAccuracy, 0.002);
    EXPECT_EQ(p.o.check.plasticMethodWord, 65539);
}

TEST(GlobalOptionLines, OlderVersionsGetTheirDefaults) {
    // version 13: no method word, the three-plate values are kept
    Parsed v13 = Parse(13, "1\n1\n2 0 0 1\n31\n50 0 0 0 0 0 0\n0 3 1 1 0.5 1 0.1\n"
                           "1 1 1 1 0 1 1 0 1 0\n0 1 5.0E-03\n");
    ASSERT_EQ(v13.result, 0);
    EXPECT_EQ(v13.o.normId, 1);
    EXPECT_EQ(v13.o.check.plasticMethodWord, 3);
    EXPECT_EQ(v13.o.check.tsvThreePlate, 0);
    EXPECT_EQ(v13.o.check.noShearIteration, 1);
    EXPECT_DOUBLE_EQ(v13.o.check.iterationAccuracy, 0.005);
    EXPECT_EQ(v13.o.check.checkMethod, 1);

    // version 12: a plastic method becomes the extended one; automatic
    // division replaces the division values but keeps the point distance
    Parsed v12 = Parse(12, "2\n1\n2 0 0 1\n31\n50 0 0 0 0 0 0\n1 7 0.3 0.4 0.6 0.7 0.05\n"
                           "1 1 1 1 0 1 1 0 1 0\n");
    ASSERT_EQ(v12.result, 0);
    EXPECT_EQ(v12.o.normId, 0);   // design-code number 2 is DIN 18800
    EXPECT_EQ(v12.o.check.checkMethod, 3);
    EXPECT_EQ(v12.o.check.tsvThreePlate, 1);
    EXPECT_DOUBLE_EQ(v12.o.check.iterationAccuracy, 0.001);
    EXPECT_EQ(v12.o.haunchDivisions, 3);
    EXPECT_DOUBLE_EQ(v12.o.maxElementLength, 1.0);
    EXPECT_DOUBLE_EQ(v12.o.elasticLengthFactor, 1.0);
    EXPECT_DOUBLE_EQ(v12.o.bucklingLengthFactor, 0.5);
    EXPECT_DOUBLE_EQ(v12.o.warpingLengthFactor, 1.0);
    EXPECT_DOUBLE_EQ(v12.o.maxResultPointDistance, 0.05);

    // version 6: nine check numbers, noMomentLimit 0
    Parsed v6 = Parse(6, "0\n1 0 0 1\n31\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n0 1 1 1 0 1 1 0 1\n");
    ASSERT_EQ(v6.result, 0);
    EXPECT_EQ(v6.o.check.noMomentLimit, 0);
    EXPECT_EQ(v6.o.iteration.maxIterations, 50);
    EXPECT_DOUBLE_EQ(v6.o.maxResultPointDistance, 0.1);

    // version 1: flags, passes and four tolerances only
    Parsed v1 = Parse(1, "15 20 1e-6 2e-6 3e-3 4e-3\n");
    ASSERT_EQ(v1.result, 0);
    EXPECT_EQ(v1.o.calcFlags, 15);
    EXPECT_EQ(v1.o.iteration.maxIterations, 20);
    EXPECT_DOUBLE_EQ(v1.o.iteration.disp_tol[5], 2e-6);
    EXPECT_DOUBLE_EQ(v1.o.iteration.force_tol[4], 4e-3);
}

TEST(GlobalOptionLines, WriteReadsBackAndADamagedLineChangesNothing) {
    Reset_Global_Options();
    GlobalOptions o = Global_Options();
    o.normId = 0;
    o.gravityChoice = 3;
    o.gravityVector[0] = -0.5;
    o.autoDivision = 0;
    o.maxElementLength = 0.75;
    o.check.checkMethod = 2;
    o.check.plasticMethodWord = 0x30002;
    Set_Force_Tolerances(&o.iteration, 2e-4, 3e-4, 4e-4);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Global_Option_Lines(f, &o, nullptr, nullptr), 0);
    std::rewind(f);
    GlobalOptions back = Global_Options();
    int editor = 0;
    ASSERT_EQ(Read_Global_Option_Lines(f, 14, &back, &editor, nullptr, nullptr), 0);
    std::fclose(f);
    EXPECT_EQ(editor, 2);
    EXPECT_EQ(back.normId, 0);
    EXPECT_EQ(back.gravityChoice, 3);
    EXPECT_DOUBLE_EQ(back.gravityVector[0], -0.5);
    EXPECT_DOUBLE_EQ(back.maxElementLength, 0.75);
    EXPECT_EQ(back.check.checkMethod, 2);
    EXPECT_EQ(back.check.plasticMethodWord, 0x30002);
    EXPECT_NEAR(back.iteration.force_tol[3], 3e-4, 1e-12);
    EXPECT_NEAR(back.iteration.force_tol[6], 4e-4, 1e-12);

    std::string broken(kV14);
    broken.resize(broken.find("0 4 0.5"));
    broken += "0 4 x\n";
    Parsed p = Parse(14, broken);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.o.normId, 1);            // as before the read
    EXPECT_EQ(p.o.gravityChoice, 2);
    EXPECT_EQ(p.editor, 2);
}
