// EN 1996 parameter set: the section text form, reading short and damaged
// sections, comparison and copy, the sheet and the table.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec6.h"
#include "nad_env.h"
#include "nad_test_util.h"
#include "platform/graphics_tools/jox_layout.h"

using namespace nadtest;

namespace {

std::string written(const NAD_EC6_Parameter& s) {
    return capture([&](FILE* f) { Write_NAD_EC6_Section(f, &s); });
}

int read_text(const std::string& text, NAD_EC6_Parameter* s) {
    FILE* f = open_text(text);
    const int r = Read_NAD_EC6_Section(f, s);
    std::fclose(f);
    return r;
}

}  // namespace

TEST(NadEc6, RecommendedSetIsThreeLinesAndReadsBackEqual) {
    NAD_EC6_Parameter s;
    ASSERT_EQ(Init_NAD_EC6_Parameter(&s), &s);
    EXPECT_EQ(written(s), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    NAD_EC6_Parameter back;
    Init_NAD_EC6_Alternative(&back);
    ASSERT_EQ(read_text(written(s), &back), 1);
    EXPECT_EQ(Equal_NAD_EC6(&back, &s), 1);

    NAD_EC6_Parameter alt;
    Init_NAD_EC6_Alternative(&alt);
    EXPECT_EQ(written(alt), " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    EXPECT_EQ(Equal_NAD_EC6(&alt, &s), 0);
}

TEST(NadEc6, ShortAndDamagedSections) {
    struct Case {
        const char* what;
        const char* text;
        int result;
        int flag_word;
        double factors[4];
    } cases[] = {
        {"version 0", " 0\n 1\n", 1, 1, {0, 0, 0, 0}},
        {"negative version", " -2\n 0\n 1.5 1.5 1.5 1.0\n", 1, 0, {0, 0, 0, 0}},
        {"cut after the second factor", " 1\n 0\n 1.4 1.3\n", 0, 0, {1.4, 1.3, 0, 0}},
        {"no flag word", " 1\n", 0, 0, {0, 0, 0, 0}},
        {"malformed factor", " 1\n 1\n 1.5 x 1.2 1.0\n", 0, 1, {1.5, 0, 0, 0}},
        {"empty", "", 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        NAD_EC6_Parameter s;
        Init_NAD_EC6_Alternative(&s);
        EXPECT_EQ(read_text(c.text, &s), c.result) << c.what;
        EXPECT_EQ(s.Flag_Word, c.flag_word) << c.what;
        EXPECT_DOUBLE_EQ(s.gamma_M, c.factors[0]) << c.what;
        EXPECT_DOUBLE_EQ(s.gamma_M_acc, c.factors[1]) << c.what;
        EXPECT_DOUBLE_EQ(s.gamma_M_eq, c.factors[2]) << c.what;
        EXPECT_DOUBLE_EQ(s.gamma_M_ser, c.factors[3]) << c.what;
    }
}

TEST(NadEc6, ComparisonToleranceCopyAndNullArguments) {
    NAD_EC6_Parameter a, b;
    Init_NAD_EC6_Parameter(&a);
    Init_NAD_EC6_Parameter(&b);
    b.gamma_M_eq += 0.0001;
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 1);
    b.gamma_M_eq += 0.0001;
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
    Init_NAD_EC6_Parameter(&b);
    Set_NAD_EC6_Flag_Word(&b, 1);
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
    EXPECT_EQ(Equal_NAD_EC6(&a, nullptr), 0);

    NAD_EC6_Parameter alt;
    Init_NAD_EC6_Alternative(&alt);
    Copy_NAD_EC6(&a, &alt);
    EXPECT_EQ(Equal_NAD_EC6(&a, &alt), 1);
    Copy_NAD_EC6(&a, nullptr);
    EXPECT_EQ(Equal_NAD_EC6(&a, &alt), 1);
    EXPECT_EQ(Init_NAD_EC6_Parameter(nullptr), nullptr);
    EXPECT_EQ(Write_NAD_EC6_Section(nullptr, &a), 0);
    EXPECT_EQ(Read_NAD_EC6_Section(nullptr, &a), 0);
}

TEST(NadEc6, TableOfTheActiveAnnexNamesEveryShownFactor) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("Deutschland"), 0);
    const std::string table = capture([](FILE* f) { Print_NAD_EC6(f); });
    EXPECT_NE(table.find(" Deutschland\n"), std::string::npos);
    EXPECT_NE(table.find(" EN 1996-1-1 (EC 6)\n"), std::string::npos);
    EXPECT_NE(table.find("\xC0\xCE\\M\xCEr = 1.50 "), std::string::npos);
    // Without a program the display shows every rule: the accidental row
    // with the German 1.3.
    EXPECT_NE(table.find("\xC0\xCE\\M\xCEr = 1.30                     - au\xE1" "ergew\x94hnliche"), std::string::npos)
        << table;
    EXPECT_NE(table.find(" 2.4.4        \xC0\xCE\\M\xCEr = 1.00 "), std::string::npos);
    EXPECT_EQ(capture([](FILE*) { Print_NAD_EC6(nullptr); }), "");
}
