// The three-span design example printed with a German annex file that
// lacks its EN 1993 section or holds a partial factor (gamma_M1, gamma_G,sup,
// gamma_Q) outside its range:
// the file is named with the place of the damage, the printed list says
// under the annex headings which recommended values stand in, the checks
// follow those values (gamma_M1 = 1.00; 1.35 and 1.50 for the loads) and
// the run ends with status 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

std::string Intact()
{
    return testsupport::readFile(e2e::sourceRoot() + "/data/data/NAD/Deutschland.NAD");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The intact file without its lines first .. last (1-based).
std::string Without_Lines(int first, int last)
{
    std::string text;
    int n = 0;
    for (const std::string& l : Lines(Intact()))
        if (++n < first || n > last) text += l + "\n";
    return text;
}

std::string Cut_After(int line) { return Without_Lines(line + 1, 1 << 30); }

// Line 198 with gamma_M1 (1.100000, its third value) replaced.
std::string Gamma_M1(const std::string& value)
{
    std::string text = Intact();
    const std::string from = " 5 1.000000 1.100000 1.250000";
    text.replace(text.find(from), from.size(), " 5 1.000000 " + value + " 1.250000");
    return text;
}

// The intact file with one line replaced.
std::string With_Line(int number, const std::string& line)
{
    std::string text;
    int n = 0;
    for (const std::string& l : Lines(Intact())) text += (++n == number ? line : l) + "\n";
    return text;
}

std::string Pdf_Words(const std::string& pdf)
{
    std::istringstream in(testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
    std::string words, w;
    while (in >> w) words += (words.empty() ? "" : " ") + w;
    return words;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The largest U of the check protocol's summaries.
double Max_Utilisation(const std::string& words)
{
    double max = -1.0;
    const std::string key = "Max. Ausnutzung: U = ";
    for (size_t at = words.find(key); at != std::string::npos; at = words.find(key, at + 1))
        max = std::max(max, std::stod(words.substr(at + key.size(), 12)));
    return max;
}

struct Printed {
    int status;
    std::string transcript;
    std::string words;
};

Printed Print_With_Annex(const std::string& bytes)
{
    e2e::BrelRun run;
    run.useExample("three-span-design");
    const std::string data = run.dir().file("data");
    std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
    run.setEnv("DATA=" + data);
    std::FILE* f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    const std::string script =
        testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/print.script");
    Printed p;
    p.status = run.run(script);
    p.transcript = run.transcript();
    p.words = Pdf_Words(run.componentFile("-.pdf"));
    return p;
}

// The design strengths a check prints for S235 under the partial factor
// gamma: f_y,d = f_y / gamma and tau_R,d = f_y / (gamma sqrt 3), with
// f_y = 235 MN/m2 (EN 1993-1-1 Table 3.1, t <= 40 mm).
std::string Design_Strengths(double gamma)
{
    const double fy = 235.0;
    char text[160];
    std::snprintf(text, sizeof text, "\xCE\xB3M = %.2f, fy,d = %.2f MN/m2 , \xCF\x84R,d = %.2f MN/m2", gamma, fy / gamma,
                  fy / (gamma * std::sqrt(3.0)));
    return text;
}

const char kTaken[] = "Der nationale Anhang \"Deutschland\" wird ber\xC3\xBC" "cksichtigt.";
const char kNotMade[] = "kann nicht gef\xC3\xBChrt werden";

}  // namespace

TEST(AnnexValuesRun, AnAnnexWithoutItsSteelSectionOrWithAFactorOutOfRangeIsNamedAndFailsTheRun)
{
    const Printed intact = Print_With_Annex(Intact());
    ASSERT_EQ(intact.status, 0) << intact.transcript;
    ASSERT_NE(intact.words.find(kTaken), std::string::npos) << intact.words;
    ASSERT_NE(intact.words.find("\xCE\xB3M1 = 1.10 Stabilit\xC3\xA4tsversagen"), std::string::npos);
    // The stability check divides by the annex's gamma_M1 = 1.10, the
    // cross-section checks by gamma_M0 = 1.00.
    ASSERT_NE(intact.words.find(Design_Strengths(1.10)), std::string::npos) << intact.words;
    ASSERT_NE(intact.words.find(Design_Strengths(1.00)), std::string::npos) << intact.words;
    const double u_intact = Max_Utilisation(intact.words);
    ASSERT_GT(u_intact, 0.0) << intact.words;

    const std::string from_steel = "EN 1993, EN 1995, EN 1996 und EN 1999";
    struct Case {
        const char* what;
        std::string bytes;
        std::string part;    // in the box's second line
        std::string norms;   // whose recommended values stand in
        bool steel = true;   // the EN 1993 factors stand in
    } cases[] = {
        {"cut at the line end before #EC3", Cut_After(194), "Abschnitt #EC3 fehlt", from_steel},
        {"cut at the line end inside #EC3", Cut_After(200), "Abschnitt #EC3 endet in Zeile 200", from_steel},
        {"#EC3 removed", Without_Lines(196, 205), "Abschnitt #EC3 fehlt", "EN 1993"},
        {"gamma_M1 = 0", Gamma_M1("0"), "Abschnitt #EC3, Zeile 198: 0", "EN 1993"},
        {"gamma_M1 = -1", Gamma_M1("-1"), "Abschnitt #EC3, Zeile 198: -1", "EN 1993"},
        {"gamma_M1 = inf", Gamma_M1("inf"), "Abschnitt #EC3, Zeile 198: inf", "EN 1993"},
        {"gamma_M1 = 0.001", Gamma_M1("0.001"), "Abschnitt #EC3, Zeile 198: 0.001", "EN 1993"},
        // gamma_G,sup and gamma_Q of buildings, persistent situation.
        {"gamma_G,sup = 0", With_Line(7, " 0.00 1.00"), "Abschnitt #EC0, Zeile 7: 0.00", "EN 1990", false},
        {"gamma_Q = -1", With_Line(8, " -1.00 0.00"), "Abschnitt #EC0, Zeile 8: -1.00", "EN 1990", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Printed p = Print_With_Annex(c.bytes);
        EXPECT_EQ(p.status, 1) << p.transcript;
        // One box names the file and where it fails.
        const std::string first = "line: Das nationale Anwendungsdokument \xC2\xAB" "Deutschland\xC2\xBB\n";
        EXPECT_EQ(Count(p.transcript, first), 1u) << p.transcript;
        EXPECT_NE(p.transcript.find(first + "line: ist fehlerhaft (" + c.part + ") und wird nur teilweise geladen.\n" +
                                    "line: F\xC3\xBCr " + c.norms + " gelten die Eurocode-Standardparameter.\n"),
                  std::string::npos)
            << p.transcript;
        // Under the annex headings: which values stand in, never "wird
        // berücksichtigt".
        const std::string note = "Das nationale Anwendungsdokument \xC2\xAB" "Deutschland\xC2\xBB ist fehlerhaft; f\xC3\xBCr " +
                                 c.norms + " gelten an seiner Stelle die Eurocode-Standardparameter.";
        EXPECT_NE(p.words.find("DIN EN 1993-1-1 Nachweisparameter NA Deutschland " + note), std::string::npos)
            << p.words;
        EXPECT_NE(p.words.find("Nachweise nach Eurocode aufgef\xC3\xBChrt, so gilt: " + note), std::string::npos);
        EXPECT_EQ(p.words.find(kTaken), std::string::npos);
        // The recommended gamma_M1 where the steel factors stand in, and
        // nothing a factor could not carry.
        EXPECT_NE(p.words.find(std::string("\xCE\xB3M1 = ") + (c.steel ? "1.00" : "1.10") +
                               " Stabilit\xC3\xA4tsversagen"),
                  std::string::npos);
        if (c.steel) {
            EXPECT_EQ(p.words.find("\xCE\xB3M1 = 1.10"), std::string::npos);
            // every check divides by the recommended 1.00
            EXPECT_EQ(p.words.find(Design_Strengths(1.10)), std::string::npos) << p.words;
            EXPECT_NE(p.words.find(Design_Strengths(1.00)), std::string::npos) << p.words;
        }
        // The recommended gamma_G,sup = 1.35 and gamma_Q = 1.50 combine the loads.
        EXPECT_NE(p.words.find("1.35*Lf1+1.5*(Lf2+Lf3)"), std::string::npos);
        EXPECT_EQ(p.words.find(kNotMade), std::string::npos);
        EXPECT_EQ(p.words.find("\xCE\xB3M = 0.00"), std::string::npos);
        // gamma_M1 = 1.00 where 1.10 was chosen: no check is harder than
        // with the annex's own factor.
        const double u = Max_Utilisation(p.words);
        EXPECT_GT(u, 0.0);
        EXPECT_LE(u, u_intact + 1e-9);
    }
}
