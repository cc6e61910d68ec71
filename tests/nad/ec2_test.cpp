// EN 1992 parameter set: recommended and national values, the section text
// form with its older versions, damaged sections, the range check,
// comparison and copy, and the set of the active annex.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

NAD_EC2_Parameter recommended() {
    NAD_EC2_Parameter s;
    Init_NAD_EC2_Parameter(&s);
    return s;
}

std::string section(const NAD_EC2_Parameter& s) {
    return capture([&](FILE* f) { Write_NAD_EC2_Section(f, &s); });
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Lines first..last (1-based) of a written section, each with its newline.
std::string join(const std::vector<std::string>& lines, int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) text += lines[n - 1] + "\n";
    return text;
}

int read_section(const std::string& text, NAD_EC2_Parameter* s) {
    FILE* f = open_text(text);
    const int ok = Read_NAD_EC2_Section(f, s);
    std::fclose(f);
    return ok;
}

}  // namespace

TEST(NadEc2, RecommendedValuesOfTheStandard) {
    const NAD_EC2_Parameter s = recommended();
    // EN 1992-1-1 Table 2.1N and 3.1.6, 6.2.2, 6.2.3, 5.10.9 of EN 1992-2.
    EXPECT_DOUBLE_EQ(s.gamma_C[0], 1.5);
    EXPECT_DOUBLE_EQ(s.gamma_C[3], 1.2);
    EXPECT_DOUBLE_EQ(s.gamma_S[0], 1.15);
    EXPECT_DOUBLE_EQ(s.gamma_S[3], 1.0);
    EXPECT_DOUBLE_EQ(s.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(s.alpha_ct, 1.0);
    EXPECT_DOUBLE_EQ(s.C_Rd_c, 0.18);
    EXPECT_DOUBLE_EQ(s.cot_theta_min, 1.0);
    EXPECT_DOUBLE_EQ(s.cot_theta_max, 2.5);
    EXPECT_DOUBLE_EQ(s.c_min_dur[4], 2.5);  // XC3
    EXPECT_DOUBLE_EQ(s.r_sup_pre, 1.05);
    EXPECT_DOUBLE_EQ(s.r_sup_post, 1.10);
    EXPECT_DOUBLE_EQ(s.r_inf_pre, 0.95);
    EXPECT_DOUBLE_EQ(s.r_inf_post, 0.90);
    EXPECT_EQ(s.Version, 20);
    EXPECT_EQ(s.choice_k2, 2);
    EXPECT_EQ(s.choice_lambda_c, 1);
    EXPECT_EQ(s.hsc_class_fire, 1);
    EXPECT_STREQ(s.Situation[0], "st\x84ndig/ver\x84nderlich");
    EXPECT_STREQ(s.Fuge[3], "sehr glatt");
    EXPECT_STREQ(s.Expositionsklasse[1], "X0 ");
}

TEST(NadEc2, NationalVariantKeepsStressAndScatterFactors) {
    NAD_EC2_Parameter s = recommended();
    s.r_sup_post = 1.2;
    s.k_stress[0] = 0.55;
    Init_NAD_EC2_By_Norm(0, &s);
    EXPECT_DOUBLE_EQ(s.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(s.gamma_C[3], 1.3);
    EXPECT_DOUBLE_EQ(s.dc_dev, 1.5);
    EXPECT_DOUBLE_EQ(s.cot_theta_max, 3.0);
    EXPECT_DOUBLE_EQ(s.nu_joint[2], 0.75);
    EXPECT_DOUBLE_EQ(s.c_joint[0], 2.4);
    EXPECT_NEAR(s.k4_crack, 1 / 3.6, 1e-12);
    EXPECT_EQ(s.choice_k2, 1);
    EXPECT_DOUBLE_EQ(s.r_sup_post, 1.2);
    EXPECT_DOUBLE_EQ(s.k_stress[0], 0.55);
    // The codes of EN 1992-1-1 and EN 1992-2 give the recommended values.
    const NAD_EC2_Parameter rec = recommended();
    for (int code : {4, 21}) {
        Init_NAD_EC2_By_Norm(code, &s);
        EXPECT_EQ(Compare_NAD_EC2(&s, &rec), 0) << code;
    }
}

TEST(NadEc2, SectionRoundTripIsByteForByte) {
    NAD_EC2_Parameter national = recommended();
    Init_NAD_EC2_By_Norm(0, &national);
    national.Flag_Word = 1;
    national.reserved_2 = 0.25;
    national.reserved_3 = 3.5;
    national.reserved_selector = 2;
    national.hsc_class_fire = 3;
    for (const NAD_EC2_Parameter& s : {recommended(), national}) {
        const std::string text = section(s);
        const std::vector<std::string> lines = lines_of(text);
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[7], " 20");
        NAD_EC2_Parameter back;
        Init_NAD_EC2_By_Norm(0, &back);
        back.Version = 3;
        ASSERT_EQ(read_section(text, &back), 1);
        EXPECT_EQ(back.Version, 20);
        EXPECT_DOUBLE_EQ(back.gamma_M_fi, 1.0);
        EXPECT_EQ(Compare_NAD_EC2(&back, &s), 0);
        EXPECT_DOUBLE_EQ(back.reserved_2, s.reserved_2);
        EXPECT_DOUBLE_EQ(back.reserved_3, s.reserved_3);
        EXPECT_EQ(section(back), text);
    }
    const std::vector<std::string> lines = lines_of(section(recommended()));
    EXPECT_EQ(lines[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
    EXPECT_EQ(lines[28], " 1.050000 0.950000 1.100000 0.900000");
    EXPECT_EQ(lines[29], " 200.000000 1.000000");
}

TEST(NadEc2, OlderSectionVersions) {
    NAD_EC2_Parameter base = recommended();
    base.gamma_C_SLS = 1.4;
    base.gamma_S_SLS = 1.3;
    base.reserved_2 = 7;
    base.theta0_inv = 300;
    std::vector<std::string> l = lines_of(section(base));

    {   // Version 12: a word in place of row 114 and of row 113, and no SLS factors.
        std::vector<std::string> v = l;
        v[3] = " 0.5 1.0 2.5 kein 0.6 1.0 0.4 0.85 3.4 0.425";
        v[7] = " 12";
        v[8] = " 2 0.5 frei";
        v[14] = " 0.15 0.5 1.0 0.25 aus aus 0.002 0.0013";
        NAD_EC2_Parameter s;
        ASSERT_EQ(read_section(join(v, 1, 24) + "\n", &s), 1);
        EXPECT_EQ(s.Version, 12);
        EXPECT_DOUBLE_EQ(s.reserved_2, 0);
        EXPECT_DOUBLE_EQ(s.reserved_3, 0);
        EXPECT_DOUBLE_EQ(s.gamma_C_SLS, 1.0);
        EXPECT_DOUBLE_EQ(s.gamma_S_SLS, 1.0);
        EXPECT_DOUBLE_EQ(s.As_min_column_lower, 0.002);
        EXPECT_DOUBLE_EQ(s.theta0_inv, 200);  // line 30 is not there yet
    }
    {   // Version 19: the fire factor stood behind line 11; it stays 1.0.
        std::vector<std::string> v = l;
        v[7] = " 19";
        const std::string text = join(v, 1, 11) + " 1.7\n" + join(v, 12, 29) + " 300.0\n";
        NAD_EC2_Parameter s;
        ASSERT_EQ(read_section(text, &s), 1);
        EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.0);
        EXPECT_DOUBLE_EQ(s.theta0_inv, 300);
        EXPECT_DOUBLE_EQ(s.gamma_C_SLS, 1.4);
    }
    {   // Version 5: nu_T follows nu_V and x of nu_min was given for gamma_c 1.0.
        std::vector<std::string> v = l;
        v[2] = " 0.7 0.8 0.9 0.18 0.035 0.15 0.6 0.15 0.042 0.15";
        v[7] = " 5";
        NAD_EC2_Parameter s;
        ASSERT_EQ(read_section(join(v, 1, 13), &s), 1);
        EXPECT_DOUBLE_EQ(s.nu_T, 0.6);
        EXPECT_NEAR(s.nu_min, 0.0525, 1e-12);
        EXPECT_DOUBLE_EQ(s.gamma_C_SLS, 1.0);
    }
    // Version 16: the scatter factors depend on the flag word of line 17.
    for (int flag : {0, 1}) {
        std::vector<std::string> v = l;
        v[7] = " 16";
        v[16] = " 0 " + std::to_string(flag);
        NAD_EC2_Parameter s;
        ASSERT_EQ(read_section(join(v, 1, 27), &s), 1) << flag;
        EXPECT_DOUBLE_EQ(s.r_sup_pre, flag ? 1.05 : 1.0) << flag;
        EXPECT_DOUBLE_EQ(s.r_sup_post, flag ? 1.10 : 1.0) << flag;
        EXPECT_DOUBLE_EQ(s.r_inf_pre, flag ? 0.95 : 1.0) << flag;
        EXPECT_DOUBLE_EQ(s.r_inf_post, flag ? 0.90 : 1.0) << flag;
        EXPECT_DOUBLE_EQ(s.gamma_C_bridge[3], flag ? 1.3 : 1.2) << flag;
        EXPECT_DOUBLE_EQ(s.k_m, flag ? 1.0 : 0.95) << flag;
    }
}

TEST(NadEc2, DamagedSectionStopsReading) {
    std::vector<std::string> l = lines_of(section(recommended()));
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"value not a number", join(l, 1, 1) + " 0.26 zz\n" + join(l, 3, 30)},
        {"cut after line 20", join(l, 1, 20)},
        {"row 114 not a number", join(l, 1, 3) + " 0.5 1.0 2.5 x 0.6 1.0 0.4 0.85 3.4 0.425\n" + join(l, 5, 30)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        NAD_EC2_Parameter s = recommended();
        s.alpha_cc = 0.7;
        s.Version = 3;
        EXPECT_EQ(read_section(c.text, &s), 0) << c.what;
        // Reset before reading: what could not be read keeps the recommended value.
        EXPECT_DOUBLE_EQ(s.alpha_cc, 1.0) << c.what;
        EXPECT_EQ(s.Version, 20) << c.what;
    }
    NAD_EC2_Parameter s = recommended();
    s.alpha_cc = 0.7;
    EXPECT_EQ(Read_NAD_EC2_Section(nullptr, &s), 0);
    EXPECT_DOUBLE_EQ(s.alpha_cc, 0.7);
    EXPECT_EQ(Write_NAD_EC2_Section(nullptr, &s), 0);
}

TEST(NadEc2, RangeCheckOfTheChoices) {
    NAD_EC2_Parameter s = recommended();
    s.choice_As_min_beam = 0;
    s.hsc_class_fire = 5;
    s.reserved_selector = 3;
    s.choice_lambda_c = 7;  // not counted
    s.gamma_M_fi = 1.2;
    EXPECT_EQ(Check_NAD_EC2_Choices(&s, 0), 3);
    EXPECT_EQ(s.choice_As_min_beam, 0);
    EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(s.k_hsc, 1.1);
    s.Flag_Word = 1;
    EXPECT_EQ(Check_NAD_EC2_Choices(&s, 1), 3);
    EXPECT_EQ(s.choice_As_min_beam, 2);
    EXPECT_EQ(s.hsc_class_fire, 1);
    EXPECT_EQ(s.reserved_selector, 1);
    EXPECT_EQ(s.choice_lambda_c, 7);
    EXPECT_DOUBLE_EQ(s.k_hsc, 1.0);
    EXPECT_DOUBLE_EQ(s.k_m, 1.0);
    EXPECT_EQ(Check_NAD_EC2_Choices(&s, 0), 0);
}

TEST(NadEc2, ComparisonAndCopy) {
    const NAD_EC2_Parameter a = recommended();
    NAD_EC2_Parameter b = recommended();
    EXPECT_EQ(Compare_NAD_EC2(&a, nullptr), 1);
    EXPECT_EQ(Compare_NAD_EC2(nullptr, &a), 1);
    b.r_inf_post = 0.90 + 0.0001;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    b.r_inf_post = 0.90 + 0.00011;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
    b.Version = 0;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);  // an unloaded set equals anything

    // Fields the comparison looks at, and the ones it leaves out.
    struct Change {
        const char* what;
        void (*apply)(NAD_EC2_Parameter*);
        int differs;
    } changes[] = {
        {"c_min,dur", [](NAD_EC2_Parameter* s) { s->c_min_dur[11] = 5; }, 1},
        {"reserved real 1", [](NAD_EC2_Parameter* s) { s->reserved_1 = 0.1; }, 1},
        {"choice of the bridges", [](NAD_EC2_Parameter* s) { s->choice_nu_1_bridge = 1; }, 1},
        {"flag word", [](NAD_EC2_Parameter* s) { s->Flag_Word = 1; }, 1},
        {"selector", [](NAD_EC2_Parameter* s) { s->reserved_selector = 2; }, 1},
        {"reserved real 2", [](NAD_EC2_Parameter* s) { s->reserved_2 = 4; }, 0},
        {"texts", [](NAD_EC2_Parameter* s) { s->Fuge[0][0] = 'V'; }, 0},
        {"version", [](NAD_EC2_Parameter* s) { s->Version = 7; }, 0},
    };
    for (const Change& c : changes) {
        NAD_EC2_Parameter changed = recommended();
        c.apply(&changed);
        EXPECT_EQ(Compare_NAD_EC2(&a, &changed), c.differs) << c.what;
    }

    NAD_EC2_Parameter source = recommended();
    Init_NAD_EC2_By_Norm(0, &source);
    source.Version = 9;
    source.reserved_2 = 1;
    source.reserved_3 = 2;
    NAD_EC2_Parameter target = recommended();
    Copy_NAD_EC2(&target, &source);
    EXPECT_EQ(target.Version, 20);
    EXPECT_DOUBLE_EQ(target.reserved_2, 0);
    EXPECT_DOUBLE_EQ(target.reserved_3, 0);
    EXPECT_DOUBLE_EQ(target.alpha_cc, 0.85);
    EXPECT_EQ(Compare_NAD_EC2(&target, &source), 0);
    Copy_NAD_EC2(&target, nullptr);
    EXPECT_DOUBLE_EQ(target.alpha_cc, 0.85);
}

TEST(NadEc2, ActiveAnnexAnswersItsSet) {
    AnnexEnv env;
    NAD_EC2_Parameter user = recommended();
    user.r_sup_post = 1.08;
    user.alpha_cc = 0.9;
    const std::string text = annex_header(3, "Betonland", 0) + "\n\n#EC2\n" + section(user);
    write_file(env.user_annex(1), text);

    EXPECT_EQ(Set_NAD("Betonland"), 0);
    NAD_EC2_Parameter* ec2 = Get_NAD_EC2();
    ASSERT_NE(ec2, nullptr);
    EXPECT_DOUBLE_EQ(ec2->r_sup_post, 1.08);
    EXPECT_DOUBLE_EQ(ec2->alpha_cc, 0.9);
    EXPECT_EQ(ec2->Flag_Word, 0);

    Set_NAD("Deutschland");
    ec2 = Get_NAD_EC2();
    EXPECT_DOUBLE_EQ(ec2->alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(ec2->gamma_C[3], 1.3);
    EXPECT_DOUBLE_EQ(ec2->r_sup_post, 1.10);
    EXPECT_EQ(ec2->Flag_Word, 1);

    Set_NAD("EC-Standardparameter");
    const NAD_EC2_Parameter rec = recommended();
    EXPECT_EQ(Compare_NAD_EC2(Get_NAD_EC2(), &rec), 0);

    NAD_EC2_Parameter german;
    Init_NAD_EC2_Deutschland(&german);
    EXPECT_DOUBLE_EQ(german.alpha_cc, 0.85);
    EXPECT_EQ(german.Flag_Word, 1);
}
