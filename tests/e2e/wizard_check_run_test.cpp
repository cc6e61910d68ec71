// A user's own beam from the set-up to its design answer: the wizard
// builds two spans of 6 m, IPE 300 in S235 under the Eurocode, a permanent
// action G of 10 kN/m and an imposed action Q of 5 kN/m, and the checks
// "Tragfähigkeit nach EC3" of first and second order.  The first-order check
// extremises with the standard factors ("Standardextremierung"), the
// second-order one combines the generated load collectives, and the set-up
// adds no control points.  The result list's check tables give the
// utilisation of both checks, the moment over the middle support that of
// the closed form; with span 2 made 7 m long a new calculation follows the
// new beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/wizard_click.h"

namespace {

// The set-up as a user goes through it.
std::string Wizard_Script()
{
    const std::string next = e2e::Wizard_Click(450, 363);
    std::string s;
    s += e2e::Wizard_Click(105, 191) + next;                                      // page 1: Eurocode
    s += e2e::Wizard_Click(123, 148) + "type 2\n" + next;                         // page 2: two spans
    s += e2e::Wizard_Click(133, 161) + "type 6\ntype 6\n" + next;                // page 3: 6 and 6 m
    s += next;                                                        // page 4: supports as given
    s += next;                                                        // page 5: IPE300
    // Page 6: the action editor (its load-structure wizard left at once):
    // a permanent action and an imposed one, each with one load case.
    s += e2e::Wizard_Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press einen neuen Lastfall hinzufügen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press veränderliche Lasten\n" + "press einen neuen Lastfall hinzufügen\n" +
         "press Bearbeitung\\nbeenden\n" + next;
    // Page 7: self weight off, 10 kN/m in G's case, 5 kN/m in Q's case.
    s += e2e::Wizard_Click(143, 108) + e2e::Wizard_Click(214, 130) + "type 10\nkey Esc\n" + e2e::Wizard_Click(214, 156) + "type 5\nkey Esc\n" + next;
    // Page 8: the strength checks of first and second order, as offered.
    s += e2e::Wizard_Click(450, 363);                                             // fertigstellen
    return s;
}

// The numbers of a line of the printed list.
std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> v;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        char* end = nullptr;
        const double x = std::strtod(w.c_str(), &end);
        if (end && *end == '\0' && end != w.c_str()) v.push_back(x);
    }
    return v;
}

// The check table "Nachweisergebnisse" of a check's summary in the printed
// list: its rows, from the first point to the "max" row.
std::vector<std::string> Check_Table(const std::string& text, int check)
{
    std::vector<std::string> rows;
    const size_t summary = text.find("Zusammenfassung Nachweis " + std::to_string(check) + ":");
    const size_t table = summary == std::string::npos ? summary : text.find("\nNachweisergebnisse\n", summary);
    if (table == std::string::npos) return rows;
    std::istringstream in(text.substr(table + 20));
    std::string line;
    for (int k = 0; k < 2 && std::getline(in, line); ++k) {}  // titles and units
    for (; std::getline(in, line) && !line.empty();) {
        rows.push_back(line);
        if (line.rfind("max", 0) == 0) break;
    }
    return rows;
}

// The row of a check table at point `name` (a support letter), or empty.
std::vector<double> Point_Row(const std::vector<std::string>& rows, const std::string& name)
{
    for (const std::string& r : rows) {
        std::istringstream in(r);
        std::string first;
        if (in >> first && first == name) return Numbers(r);
    }
    return {};
}

std::string Pdf_Text(const std::string& pdf)
{
    return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

}  // namespace

TEST(WizardCheckRun, TheWizardsChecksGiveTheirUtilisationsAndFollowANewSpanLength)
{
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0042"));
    const std::string save_and_quit = "click 198 20\npress #9\nset #3 no\npress OK\n";
    const std::string script = Wizard_Script() + "screenshot " + run.file("main.png") + "\n" +
                               "choose #12 Nachw. 1\n" + "press #-14\n" + save_and_quit;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string transcript = run.transcript();
    EXPECT_NE(transcript.find("progress: caption 1 Nachweis 1: EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("progress: caption 1 Extremierung 1: Standardextremierung"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("script: no entry"), std::string::npos) << transcript;
    // The window names the component.
    EXPECT_TRUE(run.logged("title: brel - B0042")) << transcript;
    EXPECT_EQ(transcript.find("nichts zu pr\xC3\xBC" "fen"), std::string::npos) << transcript;

    // The input file: the opening layout of the examples (tree shown, system
    // view 400 high), "Standardextremierung" for the first-order check, the
    // generation rule for the second-order one, no control points.
    const std::string input = testsupport::readFile(run.componentFile("-.INP"));
    EXPECT_NE(input.find("\n400 1 240 "), std::string::npos) << input;
    const size_t first = input.find("\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF");
    const size_t second = input.find("\xAE" "EC3 Tragf\x84higkeit (Th. II. Ord.)\xAF");
    ASSERT_NE(first, std::string::npos) << input;
    ASSERT_NE(second, std::string::npos) << input;
    EXPECT_LT(input.find("\xAEStandardextremierung\xAF", first), second) << input;
    EXPECT_EQ(input.find("\xAEStandardlastkollektive\xAF", first), input.find("\xAEStandardlastkollektive\xAF", second));
    EXPECT_NE(input.find("\nCONTROLPOINTS 1\n 0\n"), std::string::npos) << input;
    EXPECT_FALSE(std::filesystem::exists(run.componentFile("NWLB.JOX"))) << "no detail points, no protocol";

    // The printed result list: the check table of each check with its
    // utilisation.  Over B, 1.35 G + 1.5 Q on both spans of the two equal
    // spans: M_B = -q L^2 / 8 = -94.5 kNm, sigma = M / W_el with W_el =
    // 557 cm3 of IPE 300 (profile table): 169.7 N/mm2.
    const std::string pdf = run.componentFile("-.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << transcript;
    const std::string text = Pdf_Text(pdf);
    const double q = 1.35 * 10.0 + 1.5 * 5.0, W_el = 557e-6;
    for (int check = 1; check <= 2; ++check) {
        SCOPED_TRACE("check " + std::to_string(check));
        const std::vector<std::string> rows = Check_Table(text, check);
        ASSERT_FALSE(rows.empty()) << text;
        const std::vector<double> max = Numbers(rows.back());
        ASSERT_GE(max.size(), 2u) << rows.back();
        EXPECT_GT(max.back(), 0.3) << rows.back();
        EXPECT_LT(max.back(), 1.0) << rows.back();
    }
    const std::vector<std::string> rows = Check_Table(text, 1);
    const std::vector<double> at_b = Point_Row(rows, "B");
    ASSERT_GE(at_b.size(), 4u);
    EXPECT_NEAR(at_b[0], 6.0, 1e-9);
    const double m_b = q * 6.0 * 6.0 / 8.0;
    EXPECT_NEAR(at_b[2], m_b / W_el / 1000.0, 0.002 * m_b / W_el / 1000.0);
    const double u_b = at_b.back();
    EXPECT_NEAR(Numbers(rows.back()).back(), u_b, 1e-9) << "the largest utilisation stands over B";
    // Without detail points the list ends with a sentence in place of the
    // protocol, after the last check table, and names no work file.
    const size_t sentence = text.find("Keine Nachweispunkte festgelegt: kein Nachweisprotokoll.");
    ASSERT_NE(sentence, std::string::npos) << text;
    EXPECT_GT(sentence, text.rfind("Zusammenfassung Nachweis 2:"));
    EXPECT_EQ(text.find(".JOX"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht vorhanden"), std::string::npos) << text;

    // Span 2 made 7 m long, the loads along; a new calculation and print
    // follow the new beam: M_B = -q (L1^3 + L2^3) / (8 (L1 + L2)) by the three-moment
    // equation, the table reaching to C at 13 m.
    std::string edited = input;
    const size_t span1 = edited.find("\n6.000000\n");
    const size_t span2 = span1 == std::string::npos ? span1 : edited.find("\n6.000000\n", span1 + 1);
    ASSERT_NE(span2, std::string::npos) << input;
    edited.replace(span2, 10, "\n7.000000\n");
    // The standard loads reach over the whole beam, 13 m now.
    const std::string reach = " 0.000000 12.000000 5 0 23\n";
    int loads = 0;
    for (size_t at = edited.find(reach); at != std::string::npos; at = edited.find(reach, at + 1), ++loads)
        edited.replace(at, reach.size(), " 0.000000 13.000000 5 0 23\n");
    EXPECT_EQ(loads, 2) << input;
    std::ofstream(run.componentFile("-.INP"), std::ios::binary) << edited;
    std::filesystem::remove(pdf);
    // (the main window may have calculated the changed beam as it opened)
    ASSERT_EQ(run.run("optional press Berechnung\\nstarten\npress #-14\n" + save_and_quit), 0) << run.transcript();
    const std::string after = Pdf_Text(pdf);
    const std::vector<std::string> new_rows = Check_Table(after, 1);
    const std::vector<double> new_b = Point_Row(new_rows, "B");
    const std::vector<double> new_c = Point_Row(new_rows, "C");
    ASSERT_GE(new_b.size(), 4u) << after;
    ASSERT_GE(new_c.size(), 4u) << after;
    EXPECT_NEAR(new_c[0], 13.0, 1e-9);
    const double new_m_b = q * (6.0 * 6.0 * 6.0 + 7.0 * 7.0 * 7.0) / (8.0 * 13.0);
    EXPECT_NEAR(new_b[2], new_m_b / W_el / 1000.0, 0.002 * new_m_b / W_el / 1000.0);
    EXPECT_GT(new_b.back(), u_b);
    EXPECT_FALSE(Check_Table(after, 2).empty());
}
