// The program with an installation file it cannot read, driven through the
// three-span design example's print script: an annex file that is empty,
// zeroed, foreign or cut short is named in a box, the printed list says
// under the annex headings which recommended values stand in for it and the
// run ends with status 1; a
// check-type catalogue that is empty or foreign is named as a missing one
// is, the calculation that can make none of its checks ends with status 1
// and the save keeps the checks' rules as they were read.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Bytes of no format, the same in every run.
std::string Foreign_Bytes(size_t n)
{
    std::mt19937 gen(79);
    std::string s(n, '\0');
    for (char& c : s) c = char(gen() & 0xFF);
    return s;
}

// The printed list's text with every run of white space made one blank,
// so that a sentence reads the same wherever the page wraps it.
std::string Pdf_Words(const std::string& pdf)
{
    std::istringstream in(testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
    std::string words, w;
    while (in >> w) words += (words.empty() ? "" : " ") + w;
    return words;
}

std::string Print_Script()
{
    return testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/print.script");
}

// A copy of the data directory for the run to damage.
std::string Data_Copy(e2e::BrelRun& run)
{
    const std::string data = run.dir().file("data");
    std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
    run.setEnv("DATA=" + data);
    return data;
}

const char kStandIn[] = "Das nationale Anwendungsdokument \xC2\xAB" "Deutschland\xC2\xBB konnte nicht gelesen werden; an "
                        "seiner Stelle gelten die Eurocode-Standardparameter.";

}  // namespace

TEST(UnreadableDataFiles, AnAnnexFileThatCannotBeReadIsNamedAndTheListSaysWhatStandsIn)
{
    const std::string intact =
        testsupport::readFile(e2e::sourceRoot() + "/data/data/NAD/Deutschland.NAD");
    ASSERT_GT(intact.size(), 1000u);
    const std::string whole = "line: Es gelten die Eurocode-Standardparameter.";
    struct Case {
        const char* what;
        std::string bytes;
        std::string second;  // the box's second line; empty: intact
        std::string third;
        std::string note;    // under the annex headings
    } cases[] = {
        {"intact", intact, "", "", ""},
        {"empty", "", "line: ist fehlerhaft (Formatzeile) und wird nicht geladen.", whole, kStandIn},
        {"four zero bytes", std::string(4, '\0'), "line: ist fehlerhaft (Formatzeile) und wird nicht geladen.", whole,
         kStandIn},
        {"3000 foreign bytes", Foreign_Bytes(3000), "line: ist fehlerhaft (Formatzeile) und wird nicht geladen.",
         whole, kStandIn},
        // Cut inside the EN 1992 section: the EN 1990 section before it is
        // taken, the recommended values stand in for the rest.
        {"cut to half", intact.substr(0, intact.size() / 2),
         "line: ist fehlerhaft (Abschnitt #EC2 endet in Zeile 164) und wird nur teilweise geladen.",
         "line: F\xC3\xBCr EN 1992, EN 1993, EN 1995, EN 1996 und EN 1999 gelten die Eurocode-Standardparameter.",
         "Das nationale Anwendungsdokument \xC2\xAB" "Deutschland\xC2\xBB ist fehlerhaft; f\xC3\xBCr EN 1992, EN 1993, "
         "EN 1995, EN 1996 und EN 1999 gelten an seiner Stelle die Eurocode-Standardparameter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        run.useExample("three-span-design");
        Write(Data_Copy(run) + "/NAD/Deutschland.NAD", c.bytes);
        // The results follow other values than the component chose: status 1.
        ASSERT_EQ(run.run(Print_Script()), c.second.empty() ? 0 : 1) << run.transcript();
        const std::string t = run.transcript();
        const std::string words = Pdf_Words(run.componentFile("-.pdf"));
        ASSERT_NE(words.find("DIN EN 1993-1-1 Nachweisparameter NA Deutschland"), std::string::npos) << words;
        if (c.second.empty()) {
            EXPECT_EQ(t.find("Anwendungsdokument"), std::string::npos) << t;
            EXPECT_EQ(words.find(kStandIn), std::string::npos);
            EXPECT_EQ(words.find("Deutschland\xC2\xBB ist fehlerhaft"), std::string::npos);
            // The German annex: gamma_M1 = 1.10 for stability, 1.00 when accidental.
            EXPECT_NE(words.find("\xCE\xB3M1 = 1.10 Stabilit\xC3\xA4tsversagen"), std::string::npos) << words;
            EXPECT_NE(words.find("Der nationale Anhang \"Deutschland\" wird ber\xC3\xBC" "cksichtigt."),
                      std::string::npos);
            continue;
        }
        // One box names the annex and the place of the damage.
        const std::string first = "line: Das nationale Anwendungsdokument \xC2\xAB" "Deutschland\xC2\xBB\n";
        ASSERT_NE(t.find(first), std::string::npos) << t;
        EXPECT_EQ(t.find(first, t.find(first) + 1), std::string::npos) << t;
        EXPECT_TRUE(run.logged(c.second)) << t;
        EXPECT_TRUE(run.logged(c.third)) << t;
        // Under the annex's heading of the parameter table, and in the
        // check definitions in place of "wird berücksichtigt".
        EXPECT_NE(words.find("DIN EN 1993-1-1 Nachweisparameter NA Deutschland " + c.note), std::string::npos)
            << words;
        EXPECT_NE(words.find("Nachweise nach Eurocode aufgef\xC3\xBChrt, so gilt: " + c.note), std::string::npos);
        EXPECT_EQ(words.find("Der nationale Anhang \"Deutschland\" wird ber\xC3\xBC" "cksichtigt."), std::string::npos);
        // The recommended value of EN 1993-1-1 stands in the table: 1.00.
        EXPECT_EQ(words.find("\xCE\xB3M1 = 1.10"), std::string::npos) << words;
        EXPECT_NE(words.find("\xCE\xB3M1 = 1.00 Stabilit\xC3\xA4tsversagen"), std::string::npos);
    }
}

TEST(UnreadableDataFiles, ACheckCatalogueThatCannotBeReadIsNamedFailsTheRunAndKeepsTheChecks)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;  // the box's first line
        bool remove;       // no file at all
    } cases[] = {
        {"empty", "", "line: Datei fehlerhaft (kein Nachweistyp lesbar):", false},
        {"3000 foreign bytes", Foreign_Bytes(3000), "line: Datei fehlerhaft (kein Nachweistyp lesbar):", false},
        {"missing", "", "line: Datei\xC3\xB6" "ffnungsfehler:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string before = testsupport::readFile(comp + "-.INP");
        // The two generation rules with the numbers of their collectives.
        ASSERT_NE(before.find("\n100\n4 120 0 1 0 1 0 1 1 1 1\n"), std::string::npos);
        ASSERT_NE(before.find("\n100\n4 240 0 1 0 1 0 1 1 1 1\n"), std::string::npos);
        const std::string catalogue = Data_Copy(run) + "/NACH0134.DEF";
        if (c.remove)
            std::filesystem::remove(catalogue);
        else
            Write(catalogue, c.bytes);
        EXPECT_EQ(run.run(Print_Script()), 1) << run.transcript();
        const std::string t = run.transcript();
        // Named once, with its path, however often the checks ask for it.
        int boxes = 0;
        for (size_t at = t.find(c.line); at != std::string::npos; at = t.find(c.line, at + 1)) ++boxes;
        EXPECT_EQ(boxes, 1) << t;
        EXPECT_TRUE(run.logged("line: " + catalogue)) << t;
        EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << t;
        // Saved, with the checks as they were read.
        EXPECT_NE(testsupport::readFile(comp + ".HIS").find("Eingabedaten gespeichert."), std::string::npos);
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), before);
    }
}
