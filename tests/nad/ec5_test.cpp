// EN 1995 parameter set: the defaults of the standard, the section text form
// with its older versions, damaged sections, comparison and copy, and the
// set of the active annex.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec5.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

NAD_EC5_Parameter defaults() {
    NAD_EC5_Parameter s;
    Init_NAD_EC5_Parameter(&s);
    return s;
}

std::string section(const NAD_EC5_Parameter& s) {
    return capture([&](FILE* f) { Write_NAD_EC5_Section(f, &s); });
}

int read_section(const std::string& text, NAD_EC5_Parameter* s, int mode = 1) {
    FILE* f = open_text(text);
    const int r = Read_NAD_EC5_Section(f, s, mode);
    std::fclose(f);
    return r;
}

}  // namespace

TEST(NadEc5, DefaultsOfTheStandard) {
    const NAD_EC5_Parameter s = defaults();
    EXPECT_EQ(s.Version, 17);
    EXPECT_DOUBLE_EQ(s.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(s.gamma_M_LVL, 1.2);
    EXPECT_DOUBLE_EQ(s.gamma_M_punched_plates, 1.25);
    EXPECT_DOUBLE_EQ(s.gamma_M_accidental, 1.0);
    // k_mod of solid timber (Table 3.1): rows permanent and instantaneous.
    const double permanent[3] = {0.6, 0.6, 0.5}, instantaneous[3] = {1.1, 1.1, 0.9};
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(s.k_mod[0][c], permanent[c]) << c;
        EXPECT_DOUBLE_EQ(s.k_mod[4][c], instantaneous[c]) << c;
    }
    EXPECT_DOUBLE_EQ(s.k_mod[2][2], 0.65);
    EXPECT_DOUBLE_EQ(s.k_def[2], 2.0);
    EXPECT_DOUBLE_EQ(s.deflection_limit[0], 300);
    EXPECT_DOUBLE_EQ(s.deflection_limit[3], 100);
    EXPECT_DOUBLE_EQ(s.k_cr_solid, 0.67);
    EXPECT_DOUBLE_EQ(s.k_shape_factor, 0.15);
    EXPECT_DOUBLE_EQ(s.k_shape_max, 2.0);
    EXPECT_EQ(s.fire_switch, 1);
}

TEST(NadEc5, SectionTextAndRoundTrip) {
    const std::string text = section(defaults());
    EXPECT_EQ(text.substr(0, 14), " 17\n 0\n 0\n 0 0");
    EXPECT_NE(text.find("\n 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n"
                        " 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
                        " 0  \n 0  \n 0  \n 0  \n 0.150000 2.000000 1.000000\n 1.300000 \n"),
              std::string::npos)
        << text;

    NAD_EC5_Parameter changed = defaults();
    changed.Flag_Word = 1;
    changed.NA_20 = 1;
    changed.NA_7 = 1;
    changed.k_mod[3][1] = 0.95;
    changed.deflection_limit[4] = 250;
    changed.k_cr_choice = 2;
    changed.gamma_M_glulam = 1.25;
    changed.gamma_M_CLT = 1.25;
    for (const NAD_EC5_Parameter& s : {defaults(), changed}) {
        const std::string written = section(s);
        NAD_EC5_Parameter back;
        ASSERT_EQ(read_section(written, &back), 0);
        EXPECT_EQ(back.Version, 17);
        EXPECT_EQ(Compare_NAD_EC5(&back, &s), 0);
        EXPECT_EQ(section(back), written);
    }
}

TEST(NadEc5, OlderVersionsFollowTheAnnex) {
    // Version 10 ends with the fire values; the switches and the torsion
    // shape factor it does not carry follow the flag word.
    const std::string body = " 1 0 0 0 0 0 0.5 0.5 0.3 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0 0 0 0 0 "
                             "0 1.4 1.35 1.1 0.6 0.7 0.8 0.9 1.1 0.6 0.7 0.8 0.9 1.1 0.5 0.55 0.65 0.7 0.9 "
                             "0.6 0.8 2.0 300 200 300 150 100 150 1 0.67 1.0 1 1 1.0\n";
    for (int flag : {0, 1}) {
        NAD_EC5_Parameter s;
        ASSERT_EQ(read_section(" 10 " + std::to_string(flag) + body, &s), 0) << flag;
        EXPECT_EQ(s.Version, 10);
        EXPECT_EQ(s.NA_20, flag);
        EXPECT_EQ(s.NA_21, flag);
        EXPECT_EQ(s.NA_8_1_6, flag);
        EXPECT_EQ(s.NA_7, flag);
        EXPECT_DOUBLE_EQ(s.k_shape_factor, flag ? 0.05 : 0.15);
        EXPECT_DOUBLE_EQ(s.k_shape_max, flag ? 1.3 : 2.0);
        // Solid timber, glulam and accidental come from the later line, not the first.
        EXPECT_DOUBLE_EQ(s.gamma_M_solid, 1.4);
        EXPECT_DOUBLE_EQ(s.gamma_M_glulam, 1.35);
        EXPECT_DOUBLE_EQ(s.gamma_M_accidental, 1.1);
        EXPECT_DOUBLE_EQ(s.gamma_M_LVL, 0.3);
    }
    // Sets of version 9 or less compare equal whatever they hold.
    NAD_EC5_Parameter a = defaults(), b = defaults();
    a.Version = 9;
    b.gamma_M_solid = 2;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    a.Version = 10;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 1);
}

TEST(NadEc5, KeywordModeAndDamagedSections) {
    NAD_EC5_Parameter s;
    EXPECT_EQ(read_section(" EC3 Parameter\n 1\n#NAD\n EC5 Parameter\n 17 0\n", &s, 0), 0);
    EXPECT_EQ(s.Version, 17);
    EXPECT_EQ(read_section(" EC5 Parameter\n 3 1 1 0 0 0 0 0 1.3 1.3 1.2 1.3 1.3 1.3 1.3 1.3 1.3 1.25 1.0 1.3 1.3 1\n",
                           &s, 0),
              0);
    EXPECT_EQ(s.Version, 3);
    EXPECT_EQ(s.NA_1, 1);
    EXPECT_EQ(s.NA_4, 1);
    EXPECT_EQ(s.NA_7, 1);  // the flag word of the block

    const std::string good = section(defaults());
    std::string bad_value = good;
    bad_value.replace(bad_value.find("0.60 0.70"), 4, "0.6x");
    for (const std::string& text : {bad_value, good.substr(0, good.size() / 2), std::string()}) {
        NAD_EC5_Parameter t = defaults();
        EXPECT_NE(read_section(text, &t), 0);
    }
    NAD_EC5_Parameter t = defaults();
    EXPECT_EQ(Read_NAD_EC5_Section(nullptr, &t, 1), 0);
    EXPECT_EQ(t.Version, 0);
    EXPECT_EQ(Write_NAD_EC5_Section(nullptr, &t), 0);
}

TEST(NadEc5, ComparisonLeavesOutTheFireValuesAndCopyKeepsTheVersion) {
    const NAD_EC5_Parameter a = defaults();
    NAD_EC5_Parameter b = defaults();
    b.gamma_M_fi = 1.1;
    b.fire_switch = 0;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    b.k_def[1] = 0.8000001;  // exact comparison
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 1);
    EXPECT_EQ(Compare_NAD_EC5(&a, nullptr), 1);

    NAD_EC5_Parameter target = defaults();
    b.Version = 12;
    Copy_NAD_EC5(&target, &b);
    EXPECT_EQ(target.Version, 17);
    EXPECT_DOUBLE_EQ(target.k_def[1], 0.8000001);
    EXPECT_DOUBLE_EQ(target.gamma_M_fi, 1.1);
}

TEST(NadEc5, ActiveAnnexAnswersItsSet) {
    AnnexEnv env;
    NAD_EC5_Parameter user = defaults();
    user.gamma_M_glulam = 1.25;
    user.k_mod[1][2] = 0.5;
    write_file(env.user_annex(1), annex_header(3, "Holzland", 1) + "\n\n#EC5\n" + section(user));
    EXPECT_EQ(Set_NAD("Holzland"), 0);
    NAD_EC5_Parameter* ec5 = Get_NAD_EC5();
    ASSERT_NE(ec5, nullptr);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_glulam, 1.25);
    EXPECT_DOUBLE_EQ(ec5->k_mod[1][2], 0.5);
    EXPECT_EQ(ec5->Flag_Word, 1);  // the header's flag word

    // A damaged section keeps the defaults of the record.
    std::string damaged = annex_header(3, "Holzland", 0) + "\n\n#EC5\n 17 0 x\n";
    write_file(env.user_annex(1), damaged);
    catch_message_boxes();
    EXPECT_EQ(Set_NAD("Holzland"), 0);
    const NAD_EC5_Parameter reset = defaults();
    EXPECT_EQ(Compare_NAD_EC5(Get_NAD_EC5(), &reset), 0);
    EXPECT_EQ(caught_messages().size(), 3u);
    Set_KWX_UI_Hooks(nullptr);

    Set_NAD("EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_M_solid, 1.3);
}
