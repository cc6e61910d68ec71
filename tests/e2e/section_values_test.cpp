// three-span-design (HEB 300 over 5, 6 and 5 m) on section values it cannot
// have: a profile table cut short, empty, missing or with a record whose
// plate dimensions are zero, negative, not finite or huge, and sections made
// parametric with a plate of 0 or a depth of 1e10 cm in the input file.  No
// check says "erfüllt" on values it never had: in the table cases the beam
// is not calculated, the box names every section with the profile and the
// reason, the printed list says so where the results would stand and holds
// no check protocol, with status 1; the start names the damaged table; the
// reader refuses the input file's value with its line.  None of them
// crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"

namespace {

const std::string kPrintScript = "/examples/three-span-design/print.script";
constexpr int kRecordBytes = 160;

std::string printScript() { return testsupport::readFile(e2e::sourceRoot() + kPrintScript); }

// The run's own data folder: a copy of the committed one whose profile table
// EDIT may change (answers false to leave the table out).
std::string Use_Data(e2e::BrelRun& run, const std::function<bool(std::string&)>& edit)
{
    const std::string data = run.dir().file("data");
    std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
    std::string table = profile_run::Table();
    std::filesystem::remove(data + "/PROFIL");
    if (edit(table)) run.dir().write("data/PROFIL", table);
    run.setEnv("DATA=" + data);
    return data;
}

// Sets float slot SLOT (0 h, 1 b, 2 s, 3 t) of the 1-based record.
void Set_Slot(std::string& table, int record, int slot, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const size_t at = size_t(record - 1) * kRecordBytes + 16 + 4 * size_t(slot);
    for (int k = 0; k < 4; ++k) table[at + size_t(k)] = char((bits >> (8 * k)) & 0xFF);
}

// What no check on values it never had may print.
void Expect_No_Check_On_Nothing(const std::string& text)
{
    EXPECT_EQ(text.find("erf\xC3\xBCllt"), std::string::npos);
    EXPECT_EQ(text.find("U = 0.000"), std::string::npos);
}

TEST(UnusableSections, NoMemberCheckOnAProfileTheTableCannotGive)
{
    const int heb300 = profile_run::Profil_Record("HEB300");
    ASSERT_GT(heb300, 1);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<bool(std::string&)> table;
        const char* reason;     // after "Abschnitt N: Profil HEB300"
        const char* at_start;   // the start's box, its first line after the path (null: none)
    };
    auto with_slot = [heb300](int slot, float v) {
        return [heb300, slot, v](std::string& t) { Set_Slot(t, heb300, slot, v); return true; };
    };
    const Case cases[] = {
        // a copy that stopped part-way through the profile's record
        {"cut within HEB 300", [heb300](std::string& t) { t.resize(size_t(heb300 - 1) * kRecordBytes + 80); return true; },
         " ist in der Profiltabelle nicht enthalten", " ist unvollst\xC3\xA4ndig:"},
        // cut at a record's end: a shorter table, which only the look-up can tell
        {"cut before HEB 300", [heb300](std::string& t) { t.resize(size_t(heb300 - 1) * kRecordBytes); return true; },
         " ist in der Profiltabelle nicht enthalten", nullptr},
        {"empty", [](std::string& t) { t.clear(); return true; }, ": die Profiltabelle ist leer",
         " ist leer oder unvollst\xC3\xA4ndig !!!"},
        {"missing", [](std::string&) { return false; }, ": die Profiltabelle kann nicht ge\xC3\xB6" "ffnet werden",
         " kann nicht ge\xC3\xB6" "ffnet werden !!!"},
        {"s = 0", with_slot(2, 0.0f), ": unzul\xC3\xA4ssige Stegdicke s = 0 in der Profiltabelle", " ist besch\xC3\xA4" "digt:"},
        {"t = -1", with_slot(3, -1.0f), ": unzul\xC3\xA4ssige Flanschdicke t = -1", " ist besch\xC3\xA4" "digt:"},
        {"b = 0", with_slot(1, 0.0f), ": unzul\xC3\xA4ssige Breite b = 0", " ist besch\xC3\xA4" "digt:"},
        {"h = 1e30", with_slot(0, 1e30f), ": unzul\xC3\xA4ssige H\xC3\xB6he h = 1e+30", " ist besch\xC3\xA4" "digt:"},
        {"h = inf", with_slot(0, inf), ": unzul\xC3\xA4ssige H\xC3\xB6he h = inf", " ist besch\xC3\xA4" "digt:"},
        {"h = nan", with_slot(0, nan), ": unzul\xC3\xA4ssige H\xC3\xB6he h = nan", " ist besch\xC3\xA4" "digt:"},
        {"b = nan", with_slot(1, nan), ": unzul\xC3\xA4ssige Breite b = nan", " ist besch\xC3\xA4" "digt:"},
        {"t = nan", with_slot(3, nan), ": unzul\xC3\xA4ssige Flanschdicke t = nan", " ist besch\xC3\xA4" "digt:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string data = Use_Data(run, c.table);
        ASSERT_EQ(run.run(printScript()), 1) << run.transcript();
        if (c.at_start)
            EXPECT_TRUE(run.logged("line: Die Datei " + data + "/PROFIL" + c.at_start)) << run.transcript();
        else
            EXPECT_EQ(run.transcript().find("line: Die Datei " + data + "/PROFIL"), std::string::npos)
                << run.transcript();
        const std::string text = profile_run::Pdf_Text(comp + "-.pdf");
        ASSERT_FALSE(text.empty());
        Expect_No_Check_On_Nothing(text);
        // Not calculated: the box names each of the three sections with the
        // profile and the reason, and so does the list where the results
        // would stand; no check protocol.
        EXPECT_TRUE(run.logged("line: Die Berechnung wird nicht durchgef\xC3\xBChrt:")) << run.transcript();
        for (int section = 1; section <= 3; ++section) {
            const std::string line = "Abschnitt " + std::to_string(section) + ": Profil HEB300" + c.reason;
            EXPECT_NE(run.transcript().find("line: " + line), std::string::npos) << run.transcript();
            EXPECT_NE(text.find(line), std::string::npos) << text;
        }
        EXPECT_NE(text.find("Die Berechnung wurde nicht durchgef\xC3\xBChrt"), std::string::npos) << text;
        EXPECT_EQ(text.find("Nachweis nicht gef\xC3\xBChrt"), std::string::npos) << text;
        EXPECT_FALSE(std::filesystem::exists(comp + "NWLB.JOX"));
    }
}

// The three sections of the example described by their dimensions (the
// profile line's first word 1), with HEB 300's values as the file holds
// them; EDIT may change the first section's start values (h b . . . t s).
struct Parametric {
    std::string input;
    int first_values_line = 0;  // the line of the first section's start values
};

Parametric Parametric_Input(const std::string& comp)
{
    Parametric p;
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string head = "\n 0 4 58 0 0 ";
    size_t first = std::string::npos;
    for (size_t at = inp.find(head); at != std::string::npos; at = inp.find(head, at + 1)) {
        if (first == std::string::npos) first = at;
        inp[at + 2] = '1';
    }
    if (first == std::string::npos) return p;
    p.input = inp;
    // the head's line, the further values, then the start values
    p.first_values_line = 1 + int(std::count(inp.begin(), inp.begin() + long(first) + 1, '\n')) + 2;
    return p;
}

TEST(UnusableSections, TheReaderRefusesAPlateDimensionWithItsLine)
{
    const std::string kValues = " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ";
    struct Case {
        const char* what;
        const char* values;   // the first section's start values in place of kValues
        const char* shown;    // the refused value as the message shows it
    };
    const Case cases[] = {
        {"web 0", " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 0.000000 ", "0"},
        {"flange 0", " 30.000000 30.000000 0.000000 0.000000 0.000000 0.000000 1.100000 ", "0"},
        {"width -30", " 30.000000 -30.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ", "-30"},
        {"depth 1e10", " 10000000000.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ", "1e+10"},
        {"width 1e11", " 30.000000 100000000000.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ", "1e+11"},
        {"flange 1e11", " 30.000000 30.000000 0.000000 0.000000 0.000000 100000000000.000000 1.100000 ", "1e+11"},
    };
    {
        // Intact, the parametric sections are checked.
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const Parametric p = Parametric_Input(comp);
        ASSERT_GT(p.first_values_line, 0);
        run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), p.input);
        ASSERT_EQ(run.run(printScript()), 0) << run.transcript();
        const std::string text = profile_run::Pdf_Text(comp + "-.pdf");
        EXPECT_NE(text.find("Nachweis erf\xC3\xBCllt"), std::string::npos);
        EXPECT_EQ(text.find("U = 0.000"), std::string::npos);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        Parametric p = Parametric_Input(comp);
        const size_t at = p.input.find("\n" + kValues);
        ASSERT_NE(at, std::string::npos);
        p.input.replace(at + 1, kValues.size(), c.values);
        const std::string name = std::filesystem::path(comp + "-.INP").filename().string();
        run.dir().write(name, p.input);
        ASSERT_EQ(run.run(printScript()), 1) << run.transcript();
        EXPECT_TRUE(run.logged("line: Zeile " + std::to_string(p.first_values_line) + " der Eingabedatei enth\xC3\xA4lt"))
            << run.transcript();
        EXPECT_TRUE(run.logged(std::string("line: den Wert ") + c.shown + " cm (Abmessung des Querschnitts);"))
            << run.transcript();
        EXPECT_TRUE(run.logged("line: zul\xC3\xA4ssig sind Werte \xC3\xBC" "ber 0 bis 10000 cm !!!")) << run.transcript();
        // Nothing calculated, printed or saved.
        EXPECT_FALSE(std::filesystem::exists(comp + "-.pdf"));
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), p.input);
    }
}

}  // namespace
