// EN 1999 parameter set: recommended values, the section text form with its
// older versions, a damaged section, comparison and copy.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec9.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

int read_section(const std::string& text, NAD_EC9_Parameter* s) {
    FILE* f = open_text(text);
    const int r = Read_NAD_EC9_Section(f, s);
    std::fclose(f);
    return r;
}

}  // namespace

TEST(NadEc9, RecommendedValuesAndSectionText) {
    NAD_EC9_Parameter s;
    ASSERT_EQ(Init_NAD_EC9_Parameter(&s), &s);
    EXPECT_DOUBLE_EQ(s.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(s.gamma_Ma, 3.0);
    EXPECT_DOUBLE_EQ(s.C, 1.2);
    const std::string text = capture([&](FILE* f) { Write_NAD_EC9_Section(f, &s); });
    EXPECT_EQ(text, " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
                    " 1.200000\n");
    NAD_EC9_Parameter alt;
    Init_NAD_EC9_Alternative(&alt);
    alt.gamma_Mw = 1.3;
    const std::string alt_text = capture([&](FILE* f) { Write_NAD_EC9_Section(f, &alt); });
    NAD_EC9_Parameter back;
    ASSERT_EQ(read_section(alt_text, &back), 1);
    EXPECT_EQ(Equal_NAD_EC9(&back, &alt), 1);
    EXPECT_EQ(capture([&](FILE* f) { Write_NAD_EC9_Section(f, &back); }), alt_text);
}

TEST(NadEc9, OlderVersionsAndDamagedSections) {
    NAD_EC9_Parameter s;
    ASSERT_EQ(read_section(" 1 0 1.15 1.3 1.35\n", &s), 1);
    EXPECT_EQ(s.Version, 1);
    EXPECT_DOUBLE_EQ(s.gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(s.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(s.gamma_Mp, 1.35);
    EXPECT_DOUBLE_EQ(s.gamma_Mw, 1.25);
    EXPECT_DOUBLE_EQ(s.gamma_Ma, 3.0);
    EXPECT_DOUBLE_EQ(s.C, 1.2);
    ASSERT_EQ(read_section(" 2 1 1.1 1.25 1.25 1.3 1.1 1.25 3.0 1.0\n", &s), 1);
    EXPECT_DOUBLE_EQ(s.gamma_Mw, 1.3);
    EXPECT_DOUBLE_EQ(s.C, 1.2);
    EXPECT_EQ(s.Flag_Word, 1);

    for (const char* text : {" 4 0 1.1 x", " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0\n", ""}) {
        NAD_EC9_Parameter t;
        EXPECT_EQ(read_section(text, &t), 0) << text;
        EXPECT_DOUBLE_EQ(t.gamma_M1, 1.1) << text;
        EXPECT_DOUBLE_EQ(t.C, 1.2) << text;
    }
}

TEST(NadEc9, ComparisonCopyAndTheActiveAnnex) {
    NAD_EC9_Parameter a, b;
    Init_NAD_EC9_Parameter(&a);
    Init_NAD_EC9_Parameter(&b);
    b.C = 1.2001;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 1);
    b.C = 1.20011;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 0);
    EXPECT_EQ(Equal_NAD_EC9(&a, nullptr), 0);
    b.Version = 2;
    Copy_NAD_EC9(&a, &b);
    EXPECT_EQ(a.Version, 4);
    EXPECT_DOUBLE_EQ(a.C, 1.20011);

    AnnexEnv env;
    write_file(env.user_annex(1), annex_header(3, "Alumland", 1) + "\n\n#EC9\n 4\n 0\n 1.05 1.15 1.3 1.3 1.3 1.1 1.3 2.5 1.0\n 1.25\n");
    EXPECT_EQ(Set_NAD("Alumland"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->C, 1.25);
    EXPECT_EQ(Get_NAD_EC9()->Flag_Word, 1);
    Set_NAD("EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M1, 1.1);
}
