// The section editor in script runs of the two-span example (IPE 300 on
// both spans): a double click on span 2 opens it, the name list of the
// material page offers the profile series, and what it accepts reaches the
// saved input file and the next calculation; "Abbrechen" leaves the file as
// it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/plastic_reference.h"
#include "e2e/screenshot.h"
#include "e2e/section_editor_util.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

struct TwoSpan : SectionEditorRun {
    // A click into the profile-name choice of the material page.
    std::string name_choice() const { return "click " + At(area_x() + 260, area_y() + 132) + "\n"; }
};

// Names of the profiles of the file's section records, in file order.
std::vector<std::string> Names_In_Order(const std::string& inp)
{
    std::vector<std::pair<size_t, std::string>> hits;
    for (const char* name : {"IPE300", "HEB300"})
        for (size_t at = inp.find(name); at != std::string::npos; at = inp.find(name, at + 1)) hits.push_back({at, name});
    std::sort(hits.begin(), hits.end());
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.second);
    return names;
}

TEST(SectionEditor, HebFromTheSeriesListReachesTheFileOfSpanTwo)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    ASSERT_NE(before.find("IPE300"), std::string::npos);
    ASSERT_EQ(before.find("HEB300"), std::string::npos);
    const std::string script = t.open_span2() + "screenshot " + t.run.file("editor.png") + "\n" + t.name_choice() +
                               "press HEB300\npress OK\n" + kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    EXPECT_NE(log.find("sheet: Abschnitt 2"), std::string::npos) << log;
    const std::string after = t.input();
    const size_t heb = after.find("HEB300");
    ASSERT_NE(heb, std::string::npos) << log;
    // Span 1 keeps IPE 300 and comes first in the file; span 2 holds HEB 300.
    const std::vector<std::string> names = Names_In_Order(after);
    ASSERT_GE(names.size(), 2u) << after;
    EXPECT_EQ(names[0], "IPE300");
    EXPECT_EQ(names[1], "HEB300");
}

TEST(SectionEditor, CancelLeavesTheFileAsItWas)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    const std::string script = t.open_span2() + t.name_choice() + "press HEB300\npress Abbrechen\n" + kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    EXPECT_NE(t.run.transcript().find("sheet: Abschnitt 2"), std::string::npos);
    EXPECT_EQ(t.input().find("HEB300"), std::string::npos);
    EXPECT_EQ(t.input(), before);
}

// Value `slot` (0-based) of a profile's record in the committed profile
// table: 160-byte records, a 16-byte name, then little-endian floats.
double Profil_Value(const std::string& name, int slot)
{
    const std::string table = testsupport::readFile(sourceRoot() + "/data/data/PROFIL");
    for (size_t i = 0; i + 160 <= table.size(); i += 160) {
        std::string n = table.substr(i, 16);
        n = n.substr(0, n.find(' '));
        if (n != name) continue;
        float v = 0.0f;
        std::memcpy(&v, table.data() + i + 16 + 4 * slot, 4);
        return v;
    }
    return 0.0;
}

TEST(SectionEditor, HebOnSpanTwoShiftsTheSupportMomentByTheStiffnesses)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    // With both ends pinned and equal spans under equal loads the moment over
    // B does not depend on the stiffnesses, so end A is clamped first (the
    // support editor's rotations about Y and Z), then span 2 becomes HEB 300.
    const std::string clamp = "dclick " + At(t.px(0.0), t.lines.back() + 12) + "\npress #112\npress #115\npress OK\n";
    ASSERT_EQ(t.run.run(clamp + t.open_span2() + t.name_choice() + "press HEB300\npress OK\n" + kSaveAndQuit), 0)
        << t.run.transcript();
    const std::vector<std::string> names = Names_In_Order(t.input());
    ASSERT_GE(names.size(), 2u) << t.run.transcript();
    ASSERT_EQ(names[0], "IPE300");
    ASSERT_EQ(names[1], "HEB300");

    // Load case G1, 10 kN/m over both 6 m spans.  Three-moment equation with
    // the flexibilities a = 1 / I_1 of span 1 and b = 1 / I_2 of span 2,
    // hogging moments MA, MB positive, A clamped, C pinned:
    //   at A: 2 MA + MB = q L^2 / 4
    //   at B: a (MA + 2 MB - q L^2 / 4) + b (2 MB - q L^2 / 4) = 0
    // so MB = (a q L^2 / 8 + b q L^2 / 4) / (1.5 a + 2 b).
    const double i1 = Profil_Value("IPE300", 9), i2 = Profil_Value("HEB300", 9);
    ASSERT_GT(i1, 8000.0);
    ASSERT_GT(i2, 2.0 * i1);
    const double q = 10.0, L = 6.0, a = 1.0 / i1, b = 1.0 / i2;
    const double mb = (a * q * L * L / 8.0 + b * q * L * L / 4.0) / (1.5 * a + 2.0 * b);
    const double mb_equal = (q * L * L / 8.0 + q * L * L / 4.0) / 3.5;
    ASSERT_GT(mb_equal - mb, 1.0);
    t.run.setEnv("KWX_SCREEN=1280x6000");
    ASSERT_EQ(t.run.run("press Berechnung\\nstarten\n"), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    char label[32], equal[32];
    std::snprintf(label, sizeof label, "xyplot: min %.2f at ", -mb);
    std::snprintf(equal, sizeof equal, "xyplot: min %.2f at ", -mb_equal);
    EXPECT_NE(log.find(label), std::string::npos) << label << "\n" << log;
    EXPECT_EQ(log.find(equal), std::string::npos) << "the moment of two IPE 300 spans";
}

// The number text of a section value as the info panel prints it.
std::string Two_Decimals(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

TEST(SectionEditor, PreviewPageShowsTheTableValuesOfTheChosenProfile)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    // HEB 300 chosen, then the preview page; "Abbrechen" leaves the file alone
    // although the preview wrote the working values into the record.
    const std::string script = t.open_span2() + t.name_choice() + "press HEB300\npress \"optische Kontrolle\"\n" +
                               "screenshot " + t.run.file("preview.png") + "\npress Ende\npress Anfang\npress Abbrechen\n" +
                               kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    EXPECT_NE(log.find("info: ABSCHNITT 2"), std::string::npos) << log;
    EXPECT_NE(log.find("info: xa = 6.000 m,  xe = 12.000 m,  l = 6.000 m"), std::string::npos) << log;
    EXPECT_NE(log.find("info: AUSRICHTUNG IN DER YZ-EBENE"), std::string::npos) << log;
    EXPECT_NE(log.find("info: Profil:  HEB300"), std::string::npos) << log;
    // Area and second moment of the profile table's record of HEB 300.
    const std::string area = "A = " + Two_Decimals(Profil_Value("HEB300", 4)) + " cm2";
    EXPECT_NE(log.find(area), std::string::npos) << area << "\n" << log;
    const std::string iy = " = " + Two_Decimals(Profil_Value("HEB300", 9)) + " cm4";
    EXPECT_NE(log.find(iy), std::string::npos) << iy << "\n" << log;
    EXPECT_TRUE(t.run.logged("code: 10005")) << log;
    EXPECT_TRUE(t.run.logged("code: 506")) << log;
    EXPECT_TRUE(t.run.logged("code: 502")) << log;
    EXPECT_EQ(t.input(), before);

    // The sketch fills the frame with the contour of the warping ordinates
    // of HEB 300 over its true outline: the flange tips at both ends of the
    // red-to-blue scale, the web around 0 (the middle of the scale, green)
    // crossing the middle of the sketch rectangle; no wall strips.
    EXPECT_NE(log.find("scale: kind 0, 29 levels "), std::string::npos) << log;
    Screenshot shot(t.run.file("preview.png"));
    ASSERT_TRUE(shot.ok());
    const int x0 = t.W / 2 - 367, y0 = t.H / 2 - 257;
    EXPECT_GT(shot.count(0xFF0000, x0 + 30, y0 + 130, x0 + 300, y0 + 420), 100);
    EXPECT_GT(shot.count(0x0000FF, x0 + 30, y0 + 130, x0 + 300, y0 + 420), 100);
    EXPECT_GT(shot.count_if([](uint32_t p) { return Screenshot::green(p) == 255 && Screenshot::red(p) < 64 && Screenshot::blue(p) < 64; },
                            x0 + 30, y0 + 130, x0 + 300, y0 + 420),
              200);
    EXPECT_EQ(shot.count(0x95D0BE, x0 + 30, y0 + 130, x0 + 300, y0 + 420), 0);
}

// Hogging moment over B (kNm) of load case G1 (10 kN/m over both 6 m spans)
// with end A clamped and C pinned, for the second moments i1, i2 (cm4) of
// the two spans.  Three-moment equation with a = 1 / i1, b = 1 / i2 and the
// hogging moments MA, MB positive:
//   at A: 2 MA + MB = q L^2 / 4
//   at B: a (MA + 2 MB - q L^2 / 4) + b (2 MB - q L^2 / 4) = 0
double Clamped_Support_Moment(double i1, double i2)
{
    const double q = 10.0, L = 6.0, a = 1.0 / i1, b = 1.0 / i2;
    return (a * q * L * L / 8.0 + b * q * L * L / 4.0) / (1.5 * a + 2.0 * b);
}

TEST(SectionEditor, TurningSpanTwoByNinetyDegreesBendsItAboutItsWeakAxis)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string clamp = "dclick " + At(t.px(0.0), t.lines.back() + 12) + "\npress #112\npress #115\npress OK\n";
    // The angle field of the "Ausrichtung" page: its text stands on the line
    // y 268 of the page from x 163 on.
    const std::string turn = "press Ausrichtung\nclick " + At(t.area_x() + 175, t.area_y() + 264) + "\ntype 90\npress OK\n";
    ASSERT_EQ(t.run.run(clamp + t.open_span2() + turn + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: Abschnitt 2")) << t.run.transcript();

    // Span 2 now carries the load with I_z of IPE 300, span 1 with I_y.
    const double iy = Profil_Value("IPE300", 9), iz = Profil_Value("IPE300", 10);
    ASSERT_GT(iy, 10.0 * iz);
    ASSERT_GT(iz, 500.0);
    const double turned = Clamped_Support_Moment(iy, iz), upright = Clamped_Support_Moment(iy, iy);
    ASSERT_GT(turned - upright, 1.0);
    t.run.setEnv("KWX_SCREEN=1280x6000");
    ASSERT_EQ(t.run.run("press Berechnung\\nstarten\n"), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    char label[32], before[32];
    std::snprintf(label, sizeof label, "xyplot: min %.2f at ", -turned);
    std::snprintf(before, sizeof before, "xyplot: min %.2f at ", -upright);
    EXPECT_NE(log.find(label), std::string::npos) << label << "\n" << log;
    EXPECT_EQ(log.find(before), std::string::npos) << "the moment of the upright section";
}

// The channel type chosen from the picture list (its third entry) on a span
// of IPE 300: the channel stays a rolled profile of the channel series C
// (C and MC) at the position the I section had there (past the series' end,
// its last entry, MC460X110X86.3), and the preview states that profile's
// table values.
TEST(SectionEditor, ChannelTypeFromThePictureListTakesAChannelProfile)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string type = "click " + At(t.area_x() + 130, t.area_y() + 90) + "\nkey Down\nkey Down\nkey Enter\n";
    const std::string script = t.open_span2() + type + "press \"optische Kontrolle\"\npress OK\n" + kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    EXPECT_TRUE(t.run.logged("info: Profil:  MC460X110X86.3")) << log;
    const std::string area = "A = " + Two_Decimals(Profil_Value("MC460X110X86.3", 4)) + " cm2";
    EXPECT_NE(log.find(area), std::string::npos) << area << "\n" << log;
    EXPECT_NE(t.input().find("MC460X110X86.3"), std::string::npos);
}

// The new series in the profile choice: after the change of type from the
// picture list (channel: third entry, rectangular hollow: second), the
// series list offers the American channels and the cold formed hollow
// sections; the chosen one reaches the preview with its table values and
// the file of span 2.
TEST(SectionEditor, ChannelAndColdFormedHollowFromTheSeriesList)
{
    struct Case {
        int downs;
        const char* name;
    } cases[] = {{2, "C250X70X22.8"}, {1, "QR100X5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoSpan t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        std::string type = "click " + At(t.area_x() + 130, t.area_y() + 90) + "\n";
        for (int k = 0; k < c.downs; ++k) type += "key Down\n";
        type += "key Enter\n";
        const std::string script = t.open_span2() + type + t.name_choice() + "press " + c.name +
                                   "\npress \"optische Kontrolle\"\npress OK\n" + kSaveAndQuit;
        ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
        const std::string log = t.run.transcript();
        EXPECT_TRUE(t.run.logged(std::string("info: Profil:  ") + c.name)) << log;
        const std::string area = "A = " + Two_Decimals(Profil_Value(c.name, 4)) + " cm2";
        EXPECT_NE(log.find(area), std::string::npos) << area << "\n" << log;
        EXPECT_NE(t.input().find(c.name), std::string::npos);
    }
}

// A welded I-section of single plates (the section type of flanges bo, to
// and bu, tu with a web s) typed on the material page.  The type is chosen
// from the picture list in one visit of the editor, the plates are typed in
// the next; the preview states A and I_y of the plates, computed here with
// the web between the flanges:
//   A   = 2 b t_f + (h - 2 t_f) t_w
//   I_y = (b h^3 - (b - t_w) (h - 2 t_f)^3) / 12
TEST(SectionEditor, WeldedISectionTypedOnTheMaterialPageGivesThePlateValues)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    // The picture list of the section types: the welded I is its eleventh entry.
    std::string type = "click " + At(t.area_x() + 130, t.area_y() + 90) + "\n";
    for (int i = 0; i < 10; ++i) type += "key Down\n";
    type += "key Enter\npress OK\n";
    // The start values h, bo, bu, to, tu, s (cm), one field after the other.
    const std::string plates = "click " + At(t.area_x() + 115, t.area_y() + 221) +
                               "\ntype 40\ntype 20\ntype 20\ntype 1.5\ntype 1.5\ntype 0.8\n";
    const std::string script = t.open_span2() + type + t.open_span2() + plates + "press \"optische Kontrolle\"\npress OK\n" +
                               kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    EXPECT_NE(log.find("info: h = 40.00 cm,  s = 0.80 cm,  bo = 20.00 cm,  to = 1.50 cm"), std::string::npos) << log;
    const double h = 40.0, b = 20.0, tf = 1.5, tw = 0.8;
    const double A = 2.0 * b * tf + (h - 2.0 * tf) * tw;
    const double Iy = (b * h * h * h - (b - tw) * std::pow(h - 2.0 * tf, 3)) / 12.0;
    const std::string area = "A = " + Two_Decimals(A) + " cm2", second = " = " + Two_Decimals(Iy) + " cm4";
    EXPECT_NE(log.find(area), std::string::npos) << area << "\n" << log;
    EXPECT_NE(log.find(second), std::string::npos) << second << "\n" << log;
    // The saved span 2 holds the plates instead of IPE 300's.
    const std::string inp = t.input();
    const size_t span2 = inp.find("IPE300") == std::string::npos ? 0 : inp.find("IPE300") + 6;
    EXPECT_NE(inp.find(" 40.000000", span2), std::string::npos) << inp;
}

}  // namespace

namespace {

// Enter in the picture list of the section types chooses the type and goes
// on to the next field of the page as it was drawn; the click that follows
// (onto the first plate field of the new type) must reach the page instead
// of being taken by the list that Enter went on to.
TEST(SectionEditor, AClickAfterEnterInThePictureListReachesItsField)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    std::string script = t.open_span2() + "click " + At(t.area_x() + 130, t.area_y() + 90) + "\n";
    for (int i = 0; i < 10; ++i) script += "key Down\n";
    script += "key Enter\nclick " + At(t.area_x() + 115, t.area_y() + 221) +
              "\ntype 40\ntype 20\ntype 20\ntype 1.5\ntype 1.5\ntype 0.8\npress \"optische Kontrolle\"\npress OK\n" +
              kSaveAndQuit;
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("info: h = 40.00 cm,  s = 0.80 cm,  bo = 20.00 cm,  to = 1.50 cm")) << t.run.transcript();
    const std::string inp = t.input();
    EXPECT_NE(inp.find(" 40.000000"), std::string::npos) << inp;
}

}  // namespace
namespace {

// gamma_M0 of the annex "Deutschland": the first value of its EC3-1 line.
double Gamma_M0_Of_Annex()
{
    const std::string text = testsupport::readFile(sourceRoot() + "/data/data/NAD/Deutschland.NAD");
    const size_t at = text.find("EC3-1 Parameter\n");
    if (at == std::string::npos) return 0.0;
    int count = 0;
    double g = 0.0;
    if (std::sscanf(text.c_str() + at + 16, "%d %lf", &count, &g) != 2) return 0.0;
    return g;
}

// S355 chosen on the material page of span 1: the member check at the
// middle support (the end of span 1) states the grade and reaches the
// plastic utilisation of the partial-internal-forces method with
// f_y = 355 N/mm2 (EN 1993-1-1 Table 3.1, t <= 40 mm) instead of 235.
TEST(SectionEditor, SteelGradeS355ReachesTheMemberCheck)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string grade = "dclick " + At(t.px(3.0), t.lines.back()) + "\nclick " +
                              At(t.area_x() + 120, t.area_y() + 46) + "\npress S355\npress OK\n";
    ASSERT_EQ(t.run.run(grade + "press Berechnung\\nstarten\n" + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: Abschnitt 1")) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("choice: S355")) << t.run.transcript();
    const std::string nwlb = testsupport::readFile(t.comp + "NWLB.JOX");
    const std::string at_b = point_section(nwlb, " Abschnitt 1 bei x = 6.00 m");
    ASSERT_FALSE(at_b.empty()) << t.run.transcript() << nwlb;
    EXPECT_NE(at_b.find("Stahl S355"), std::string::npos) << at_b;
    EXPECT_EQ(at_b.find("Stahl S235"), std::string::npos) << at_b;
    const std::string collectives = at_b.substr(0, at_b.find("Zusammenfassung:"));
    const std::vector<double> u = values_after(collectives, "Max. Ausnutzung:  U = ");
    ASSERT_FALSE(u.empty()) << at_b;
    double governing = 0.0;
    for (double v : u) governing = std::fmax(governing, v);
    // 1.35 G + 1.5 Q over both spans of 6 m: M_B = q_d L^2 / 8, V_B = 5 q_d L / 8.
    const double L = 6.0, q_d = 1.35 * 10.0 + 1.5 * 5.0;
    const double M = q_d * L * L / 8.0, V = 5.0 * q_d * L / 8.0;
    const std::vector<double> p = profile("ipe.csv", "IPE300");
    ASSERT_EQ(p.size(), 4u);
    const double gM0 = Gamma_M0_Of_Annex();
    ASSERT_GT(gM0, 0.0);
    const double U355 = plastic_utilisation(p, 355.0 / gM0, M, V);
    EXPECT_NEAR(governing, U355, 0.005 * U355);
    EXPECT_LT(governing, 0.9 * plastic_utilisation(p, 235.0 / gM0, M, V));
}

}  // namespace

namespace {

// IPE 300 of span 2 switched to "parametrisch beschrieben": a value that the
// section cannot have is refused with a message when the page takes it, and
// the confirmed editor leaves the section as it was before the typing (the
// file equals that of a run that only switched the description).  A valid
// height is taken.
TEST(SectionEditor, WrongDimensionsAreRefusedAndLeaveTheSectionAsItWas)
{
    struct Case {
        int row;             // h, b, s, t of the value table
        const char* value;
        const char* line;    // second line of the message, or null: taken
    };
    const char* const kNotPositive = "line: H\u00f6hen, Breiten und Dicken m\u00fcssen gr\u00f6\u00dfer als 0 sein,";
    const char* const kTooThick = "line: Die Blechdicke ist gr\u00f6\u00dfer, als die H\u00f6he";
    // beyond the extent of a plate dimension, which the input file's reader refuses too
    const char* const kTooLarge = "line: Zul\u00e4ssig sind Abmessungen bis 10000 cm.";
    // thinner than any plate, which the reader refuses too
    const char* const kTooSmall = "line: Zul\u00e4ssig sind H\u00f6hen, Breiten und Dicken von 0.01 bis 10000 cm.";
    const Case cases[] = {
        {0, "-40", kNotPositive}, {0, "0", kNotPositive}, {2, "-0.71", kNotPositive},
        {1, "0", kNotPositive},   {3, "16", kTooThick},   {1, "3e14", kTooLarge},
        {0, "10001", kTooLarge},  {2, "1e-50", kTooSmall}, {2, "0.0000004", kTooSmall},
        {3, "0.009", kTooSmall},  {0, "40", nullptr},
    };
    std::string reference;
    {
        TwoSpan t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const std::string mode = t.open_span2() + "click " + At(t.area_x() + 10, t.area_y() + 155) + "\n";
        ASSERT_EQ(t.run.run(mode + "press OK\n" + kSaveAndQuit), 0) << t.run.transcript();
        reference = t.input();
        ASSERT_NE(reference.find("\n 1 0 65536"), std::string::npos) << reference;   // span 2 parametric now
    }
    for (const Case& c : cases) {
        TwoSpan t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        const std::string script = t.open_span2() + "click " + At(t.area_x() + 10, t.area_y() + 155) + "\nclick " +
                                   At(t.area_x() + 115, t.area_y() + 221 + 20 * c.row) + "\ntype " + c.value +
                                   "\npress OK\n" + (c.line ? "press OK\n" : "") + kSaveAndQuit;
        ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
        const std::string log = t.run.transcript();
        if (c.line) {
            EXPECT_TRUE(t.run.logged("line: Unzul\u00e4ssige Querschnittsabmessung:")) << c.value << "\n" << log;
            EXPECT_TRUE(t.run.logged(c.line)) << c.value << "\n" << log;
            EXPECT_EQ(t.input(), reference) << c.row << " " << c.value;
        } else {
            EXPECT_FALSE(t.run.logged("line: Unzul\u00e4ssige Querschnittsabmessung:")) << log;
            EXPECT_NE(t.input().find(" 40.000000 15.000000"), std::string::npos) << t.input();
        }
    }
}

}  // namespace

namespace {

// The "Teilung" page of span 2 and its sheet "Abschnitt unterteilen": two
// intermediate points in equal parts cut the 6 m span into three of 2 m
// (the new node's support sheet is confirmed as it opens); a count below 0
// is refused with the hint and cuts nothing.
TEST(SectionEditor, SubdivisionSheetCutsTheSpanIntoEqualParts)
{
    struct Case {
        const char* count;
        bool refused;
        int sections;   // IPE 300 records in the saved file
    };
    const Case cases[] = {{"2", false, 5}, {"-3", true, 3}, {"0", false, 3}};
    for (const Case& c : cases) {
        TwoSpan t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        // The sheet is centred: its count field stands at (25, 90) of the
        // view area that starts 11 and 42 pixels into the sheet.
        const std::string field = At(t.W / 2 - 188 + 11 + 30, t.H / 2 - 161 + 42 + 86);
        std::string script = t.open_span2() + "press Teilung\npress #601\nclick " + field + "\ntype " + c.count +
                             "\npress OK\n";
        if (c.refused || c.sections > 3) script += "press OK\n";   // the hint, or the new node's support
        ASSERT_EQ(t.run.run(script + kSaveAndQuit), 0) << t.run.transcript();
        const std::string log = t.run.transcript();
        EXPECT_TRUE(t.run.logged("sheet: Abschnitt unterteilen")) << log;
        EXPECT_EQ(t.run.logged("line: Bitte w\u00e4hlen Sie eine Zahl zwischen 0 und 99"), c.refused) << log;
        const std::string inp = t.input();
        int names = 0;
        for (size_t at = inp.find("IPE300"); at != std::string::npos; at = inp.find("IPE300", at + 1)) ++names;
        EXPECT_EQ(names, c.sections) << c.count << "\n" << log;
        if (c.sections == 5) {
            EXPECT_NE(inp.find("\n6.000000\n"), std::string::npos);
            size_t twos = 0;
            for (size_t at = inp.find("\n2.000000\n"); at != std::string::npos; at = inp.find("\n2.000000\n", at + 1)) ++twos;
            EXPECT_EQ(twos, 3u) << inp;
        }
    }
}

// A point spring typed on the "Punktfedern" page of span 2 (a z spring of
// 5000 kN/m at 3 m) is stored with the section and carries load in the next
// calculation: with A and C pinned, the spring force X under span 2 follows
// from the deflection of the two-span beam there and its flexibility,
//   X = delta_0 / (f + 1 / k),  delta_0 = q L^4 / (192 EI),  f = 3.234375 / EI
// (unit load at 9 m of the 12 m beam on three supports), and raises the
// moment over B by 0.5625 X.  EI is the stiffness of the analysis, E I
// divided by the example's stiffness factor 1.00 (the nominal stiffness):
// EI = 17548 kNm2, X = 10.0 kN and M_B = -39.37 kNm.
TEST(SectionEditor, PointSpringOfTheSpringPageReachesTheFileAndTheCalculation)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    // The append button of the empty table, then the fields of the new row
    // in their order: x, y reference, y offset, z reference, z offset, kind
    // (z spring: the third entry), constant, angle.
    const std::string spring = "press Punktfedern\nclick " + At(t.area_x() + 55, t.area_y() + 112) + "\nclick " +
                               At(t.area_x() + 95, t.area_y() + 114) +
                               "\ntype 3\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Down\nkey Down\nkey Enter\n"
                               "type 5000\ntype 0\npress OK\n";
    ASSERT_EQ(t.run.run(t.open_span2() + spring + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: Abschnitt 2")) << t.run.transcript();
    // Span 2's spring set: one point spring, kind 3 (z) of the long record
    // form, 5000 at the relative position 0.5.
    const std::string inp = t.input();
    EXPECT_NE(inp.find("\n3 1 0\n65539\n5000.000000 0.500000 "), std::string::npos) << inp;

    t.run.setEnv("KWX_SCREEN=1280x6000");
    ASSERT_EQ(t.run.run("press Berechnung\\nstarten\n"), 0) << t.run.transcript();
    const double q = 10.0, L = 6.0, k = 5000.0;
    const double stiffness_factor = 1.00;
    const double EI = 2.1e8 * Profil_Value("IPE300", 9) * 1e-8 / stiffness_factor;   // kNm2
    ASSERT_GT(EI, 1.0e4);
    const double delta0 = q * L * L * L * L / (192.0 * EI), f = 3.234375 / EI;
    const double X = delta0 / (f + 1.0 / k);
    const double mb = q * L * L / 8.0 - 0.5625 * X;
    ASSERT_GT(q * L * L / 8.0 - mb, 3.0);
    // The moment curve of G1: its minimum is the moment over B.
    const std::string log = t.run.transcript();
    bool found = false;
    for (size_t at = log.find("xyplot: min "); at != std::string::npos; at = log.find("xyplot: min ", at + 1)) {
        const double v = std::atof(log.c_str() + at + 12);
        if (std::fabs(v + mb) < 0.005 * mb) found = true;
    }
    EXPECT_TRUE(found) << -mb << "\n" << log;
}

}  // namespace

