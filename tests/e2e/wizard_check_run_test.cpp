// A user's own beam from the set-up to its design answer: the wizard
// builds three spans of 5, 6 and 5 m, IPE 300 in S235 under the Eurocode,
// a permanent action G of 10 kN/m and an imposed action Q of 5 kN/m, and
// the check "Tragfähigkeit nach EC3 / Theorie 1. Ordnung".  The component
// opens with its tree and system view, calculates, offers the check in the
// result list, writes the check protocol with the utilisation at the inner
// supports that a hand calculation of the three-span beam gives, and
// prints it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

namespace {

// Screen point of a content point of the wizard's view area (the sheet of
// 521 x 420 pixels centred on the 1280 x 1024 screen, the area 5 and 35
// pixels inside it).
std::string Click(int x, int y)
{
    return "click " + std::to_string(385 + x) + " " + std::to_string(337 + y) + "\n";
}

// The set-up as a user goes through it.
std::string Wizard_Script()
{
    const std::string next = Click(450, 363);
    std::string s;
    s += Click(105, 191) + next;                                      // page 1: Eurocode
    s += Click(123, 148) + "type 3\n" + next;                         // page 2: three spans
    s += Click(133, 161) + "type 5\ntype 6\ntype 5\n" + next;         // page 3: 5, 6, 5 m
    s += next;                                                        // page 4: supports as given
    s += next;                                                        // page 5: IPE300
    // Page 6: the action editor (its load-structure wizard left at once):
    // a permanent action and an imposed one, each with one load case.
    s += Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press einen neuen Lastfall hinzufügen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press veränderliche Lasten\n" + "press einen neuen Lastfall hinzufügen\n" +
         "press Bearbeitung\\nbeenden\n" + next;
    // Page 7: self weight off, 10 kN/m in G's case, 5 kN/m in Q's case.
    s += Click(143, 108) + Click(214, 130) + "type 10\nkey Esc\n" + Click(214, 156) + "type 5\nkey Esc\n" + next;
    s += Click(37, 124);                                              // page 8: first order only
    s += Click(450, 363);                                             // fertigstellen
    return s;
}

// The number after `key` in the text from `from` on (NAN when absent).
double Number_After(const std::string& text, const std::string& key, size_t from, size_t* at = nullptr)
{
    const size_t k = text.find(key, from);
    if (k == std::string::npos) return NAN;
    if (at) *at = k + key.size();
    return std::strtod(text.c_str() + k + key.size(), nullptr);
}

}  // namespace

TEST(WizardCheckRun, TheWizardsCheckGivesItsUtilisationInResultListProtocolAndPrint)
{
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0042"));
    const std::string script = Wizard_Script() + "screenshot " + run.file("main.png") + "\n" +
                               "choose #12 Nachw. 1\n" + "press #-14\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string transcript = run.transcript();
    EXPECT_NE(transcript.find("progress: caption 1 Nachweis 1: EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("script: no entry"), std::string::npos) << transcript;
    // The window names the component.
    EXPECT_TRUE(run.logged("title: brel - B0042")) << transcript;
    EXPECT_EQ(transcript.find("nichts zu pr\xC3\xBC" "fen"), std::string::npos) << transcript;

    // The opening layout of the examples: tree shown, system view 400 high.
    const std::string input = testsupport::readFile(run.componentFile("-.INP"));
    EXPECT_NE(input.find("\n400 1 240 "), std::string::npos) << input;

    // The protocol at support B (the end of span 1): the moment of the
    // governing collective 1.35 G + 1.5 Q over B of a symmetric three-span
    // beam, from the three-moment equation with M_B = M_C:
    // M (2 (L1 + L2) + L2) = -q (L1^3 + L2^3) / 4.
    const std::string protocol = testsupport::readFile(run.componentFile("NWLB.JOX"));
    ASSERT_FALSE(protocol.empty()) << transcript;
    const double q = 1.35 * 10.0 + 1.5 * 5.0, L1 = 5.0, L2 = 6.0;
    const double m_b = q * (L1 * L1 * L1 + L2 * L2 * L2) / (4.0 * (2.0 * (L1 + L2) + L2));
    const size_t at_b = protocol.find(" Abschnitt 1 bei x = 5.00 m");
    ASSERT_NE(at_b, std::string::npos) << protocol;
    const size_t combined = protocol.find("Nachweis der Lastkombinationen", at_b);
    ASSERT_NE(combined, std::string::npos) << protocol;
    // The plastic moment M_pl,y the check states and the moment's share of
    // it, in the governing (last) collective of the point.
    size_t from = combined, next = 0;
    double m_pl = NAN, u_my = NAN;
    const std::string key = "Ausnutzung y-Moment (Schwerpunkt):  ";
    const size_t point_end = protocol.find("bei x = ", at_b + 30);
    while (protocol.find(key, from) < point_end) {
        m_pl = -Number_After(protocol, key, from, &next);
        u_my = Number_After(protocol, "\xCE\\My\xCEr = ", next);
        from = next;
    }
    ASSERT_FALSE(std::isnan(m_pl)) << protocol;
    // M_pl,y = W_pl f_y / gamma_M0 of IPE 300 in S235 (W_pl = 628 cm3 of
    // the profile table, 613 cm3 of its plates without the root fillets).
    EXPECT_GT(m_pl, 613e-6 * 235e3 * 0.99);
    EXPECT_LT(m_pl, 628.4e-6 * 235e3 * 1.001);
    EXPECT_NEAR(u_my * m_pl, m_b, 0.002 * m_b + 0.001 * m_pl) << protocol;
    // The point's summary (its last utilisation) names the governing one.
    const size_t summary = protocol.rfind("Max. Ausnutzung:  U = ", point_end);
    ASSERT_GT(summary, combined);
    const double u = Number_After(protocol, "Max. Ausnutzung:  U = ", summary);
    EXPECT_NE(protocol.find("Lastkombination Ausnutzung: Nw1:1.35*Lf1+1.5*Lf2", combined), std::string::npos);
    EXPECT_GE(u, u_my);
    EXPECT_LT(u, 1.05 * m_b / m_pl + 0.01);

    // The printed list carries the check and its utilisation.
    const std::string pdf = run.componentFile("-.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << transcript;
    const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("Nachweis 1: EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)"), std::string::npos);
    char printed[32];
    std::snprintf(printed, sizeof printed, "U = %.3f", u);
    EXPECT_NE(text.find(printed), std::string::npos) << printed;
}
