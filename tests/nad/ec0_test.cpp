// EN 1990 parameter set: recommended values, text form and its older layouts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_ec0.h"
#include "nad_test_util.h"

using nadtest::capture;
using nadtest::open_text;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

NAD_EC0_Parameter defaults() {
    NAD_EC0_Parameter p;
    Init_NAD_EC0_Parameter(&p);
    return p;
}

}  // namespace

TEST(NadEc0Defaults, RecommendedValuesAtTheirIndices) {
    NAD_EC0_Parameter p = defaults();
    EXPECT_EQ(p.Version, 0);
    struct Case {
        int index;
        double value;
    } cases[] = {
        {1, 1.35},   {2, 1.00},  {3, 1.50},  {4, 0.00},     // permanent, variable (persistent)
        {25, 1.00},  {26, 1.00},                             // accidental action, accidental situation
        {41, 1.00},  {42, 1.00},                             // earthquake action, earthquake situation
        {57, 0.70},  {58, 0.50}, {59, 0.30}, {60, 0.30},     // category A, B
        {81, 0.50},  {84, 0.50},                             // snow up to 1000 m: psi0, psi2E
        {105, 1.35}, {117, 1.50}, {121, 1.45},              // bridges: permanent, road, rail
        {225, 0.75}, {227, 0.00},                            // gr1a tandem
        {288, 0.80}, {289, -0.10}, {313, -0.20},             // LM 71 psi0 / a-marks
        {381, 0.80}, {382, 0.70}, {383, 0.60},               // track factors
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(p.Wert[c.index], c.value) << "index " << c.index;
}

TEST(NadEc0Section, DefaultsWriteTheExpectedText) {
    NAD_EC0_Parameter p = defaults();
    std::string text = capture([&](FILE* f) { Write_NAD_EC0_Section(f, &p); });
    std::vector<std::string> lines = lines_of(text);
    ASSERT_EQ(lines.size(), 28u + 12u + 1u + 60u + 52u + 1u + 1u);
    EXPECT_EQ(lines[0], " 1.35 1.00");
    EXPECT_EQ(lines[1], " 1.50 0.00");
    EXPECT_EQ(lines[5], " 0.00 0.00");   // accidental action, persistent situation
    EXPECT_EQ(lines[12], " 1.00 1.00");  // accidental action, accidental situation
    EXPECT_EQ(lines[28], " 0.70 0.50 0.30");
    EXPECT_EQ(lines[34], " 0.50 0.20 0.00");
    EXPECT_EQ(lines[40], " 5");
    EXPECT_EQ(lines[41], " 1.35 1.00");
    EXPECT_EQ(lines[101], " 0.75 0.75 0.00");
    EXPECT_EQ(lines[122], " 0.80 -0.10 0.00");
    EXPECT_EQ(lines[153], " 0.80 0.70 0.60");
    EXPECT_EQ(lines[154], " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
    EXPECT_NE(text.back(), '\n');
}

TEST(NadEc0Section, DefaultsReadBackExactlyWithVersion5) {
    NAD_EC0_Parameter p = defaults();
    std::string text = capture([&](FILE* f) { Write_NAD_EC0_Section(f, &p); });
    FILE* f = open_text(text);
    ASSERT_NE(f, nullptr);
    NAD_EC0_Parameter q;
    Init_NAD_EC0_Parameter(&q);
    for (int i = 1; i <= NAD_EC0_VALUE_COUNT; ++i) q.Wert[i] = -9.0;
    bool damaged = true;
    EXPECT_EQ(Read_NAD_EC0_Section_Checked(f, &q, NAD_READ_FILE_MODE, &damaged), 1);
    std::fclose(f);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(q.Version, 5);
    for (int i = 1; i <= NAD_EC0_VALUE_COUNT; ++i) EXPECT_EQ(q.Wert[i], p.Wert[i]) << "index " << i;
}

TEST(NadEc0Section, Version3BridgeRowsCopyRoadTrafficToPedestrians) {
    // Buildings as the defaults, then version 3 with 14 bridge rows per situation.
    NAD_EC0_Parameter d = defaults();
    std::string text;
    char buf[64];
    for (int i = 1; i <= 56; i += 2) {
        std::snprintf(buf, sizeof buf, " %.2f %.2f\n", d.Wert[i], d.Wert[i + 1]);
        text += buf;
    }
    for (int c = 0; c < 12; ++c) text += " 0.10 0.20 0.30\n";
    text += " 3\n";
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 14; ++k) {
            // road traffic (old row 6) gets a recognisable value per situation
            double sup = (k == 6) ? 1.10 + 0.01 * s : 1.00;
            std::snprintf(buf, sizeof buf, " %.2f %.2f\n", sup, 0.05 * s);
            text += buf;
        }
    for (int r = 0; r < 53; ++r) text += " 0.11 0.22 0.33\n";
    FILE* f = open_text(text);
    ASSERT_NE(f, nullptr);
    NAD_EC0_Parameter q = defaults();
    bool damaged = true;
    Read_NAD_EC0_Section_Checked(f, &q, NAD_READ_FILE_MODE, &damaged);
    std::fclose(f);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(q.Version, 3);
    for (int s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Bridge_Gamma(s, 6, 1)], 1.10 + 0.01 * s);
        EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Bridge_Gamma(s, 7, 1)], 1.10 + 0.01 * s);
        EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Bridge_Gamma(s, 7, 0)], 0.05 * s);
        EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Bridge_Gamma(s, 8, 1)], 1.00);  // old row 7 lands in row 8
    }
    EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Building_Psi0(3)], 0.10);
    EXPECT_DOUBLE_EQ(q.Wert[383], 0.33);
    for (int c = 0; c < 12; ++c) EXPECT_EQ(q.Wert[NAD_EC0_Building_Psi2E(c)], d.Wert[NAD_EC0_Building_Psi2E(c)]);
}

TEST(NadEc0Section, KeywordModeVersion0ReadsOnlyPersistentPairs) {
    // The reader stands behind the "#NAD" line of an older annex block.
    std::string text = " Lastfaktoren 0\n";
    for (int k = 0; k < 7; ++k) text += " 1.11 0.22\n";
    for (int c = 0; c < 12; ++c) text += " 0.44 0.33 0.22\n";
    text += "#NAD 4 \xAEnext\xAF\n";
    FILE* f = open_text(text);
    ASSERT_NE(f, nullptr);
    NAD_EC0_Parameter q = defaults();
    bool damaged = true;
    Read_NAD_EC0_Section_Checked(f, &q, NAD_READ_KEYWORD_MODE, &damaged);
    std::fclose(f);
    EXPECT_FALSE(damaged);
    NAD_EC0_Parameter d = defaults();
    for (int i = 1; i <= 14; ++i) EXPECT_DOUBLE_EQ(q.Wert[i], (i % 2) ? 1.11 : 0.22);
    for (int i = 15; i <= 56; ++i) EXPECT_EQ(q.Wert[i], d.Wert[i]) << i;
    EXPECT_DOUBLE_EQ(q.Wert[NAD_EC0_Building_Psi1(11)], 0.33);
    EXPECT_EQ(q.Version, 2);  // no bridge part: the set keeps version 2
    EXPECT_EQ(q.Wert[105], d.Wert[105]);
}

TEST(NadEc0Section, KeywordModeWithoutKeywordLeavesSetUnchanged) {
    FILE* f = open_text("#NAD 1\n Lastfaktoren 1\n");
    ASSERT_NE(f, nullptr);
    NAD_EC0_Parameter q = defaults();
    q.Wert[1] = 7.0;
    EXPECT_EQ(Read_NAD_EC0_Section(f, &q, NAD_READ_KEYWORD_MODE), 0);
    EXPECT_EQ(q.Wert[1], 7.0);
    std::fclose(f);
}

TEST(NadEc0Section, MalformedNumberStopsAndIsReported) {
    NAD_EC0_Parameter p = defaults();
    p.Wert[3] = 1.45;
    std::string text = capture([&](FILE* f) { Write_NAD_EC0_Section(f, &p); });
    // Damage the third building pair.
    size_t at = text.find(" 1.35 0.00");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, " 1.3x 0.00");
    FILE* f = open_text(text);
    ASSERT_NE(f, nullptr);
    NAD_EC0_Parameter q = defaults();
    bool damaged = false;
    EXPECT_NE(Read_NAD_EC0_Section_Checked(f, &q, NAD_READ_FILE_MODE, &damaged), 1);
    std::fclose(f);
    EXPECT_TRUE(damaged);
    EXPECT_DOUBLE_EQ(q.Wert[3], 1.45);  // read before the damage
    EXPECT_DOUBLE_EQ(q.Wert[6], 0.00);  // default kept behind it
    EXPECT_DOUBLE_EQ(q.Wert[7], 1.00);
}

TEST(NadEc0Compare, ToleranceIsOneTenThousandth) {
    NAD_EC0_Parameter a = defaults();
    NAD_EC0_Parameter b = defaults();
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.Wert[200] += 0.00005;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.Wert[200] = a.Wert[200] + 0.0002;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 1);
}

TEST(NadEc0Copy, CopiesValuesNotVersion) {
    NAD_EC0_Parameter a = defaults();
    NAD_EC0_Parameter b = defaults();
    a.Version = 5;
    a.Wert[383] = 0.5;
    b.Version = 0;
    Copy_NAD_EC0(&b, &a);
    EXPECT_EQ(b.Version, 0);
    EXPECT_EQ(b.Wert[383], 0.5);
    Copy_NAD_EC0(nullptr, &a);
    Copy_NAD_EC0(&b, nullptr);
}

// The rail rows name the lateral impact ("Seitenstoß") with the sharp s, in
// the plain label and in the group labels of centrifugal force and impact.
TEST(NadEc0Labels, LateralImpactIsSpelledWithSharpS) {
  int found = 0;
  for (const char* const* table : {NAD_EC0_Rail_Row_Label, NAD_EC0_Rail_Row_Label2})
    for (int i = 0; i < NAD_EC0_RAIL_ROWS; ++i) {
      const std::string label = table[i] ? table[i] : "";
      const size_t at = label.find("Seitensto");
      if (at == std::string::npos) continue;
      ++found;
      ASSERT_LT(at + 9, label.size()) << label;
      EXPECT_EQ(label[at + 9], '\xE1') << label;
    }
  EXPECT_GE(found, 3);
}
