// three-span-design (HEB 300 over 5, 6 and 5 m) on section values it cannot
// have: a profile table cut short, empty, missing or with a record whose
// plate dimensions are zero, negative, not finite or huge or whose section
// values are none a section has, the same in the profile database, and
// sections made parametric with a plate of 0, 1e-50 cm or a depth of 1e10 cm
// in the input file; and the extent of a plate dimension read back as saved.
// No check says "erfüllt" on values it never had: in the table cases the
// beam is not calculated, the box names every section with the profile and
// the reason, the printed list says so where the results would stand and
// holds no check protocol, with status 1; the start names the damaged table; the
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
#include "kalkextr/profil/profdata.h"

namespace {

const std::string kPrintScript = "/examples/three-span-design/print.script";
constexpr int kRecordBytes = 160;
using profile_run::Set_Slot;
using profile_run::Use_Data;

std::string printScript() { return testsupport::readFile(e2e::sourceRoot() + kPrintScript); }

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
        const char* value_line = nullptr;   // and the box's line that shows the refused value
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
        {"h = 1e30", with_slot(0, 1e30f), ": unzul\xC3\xA4ssige H\xC3\xB6he h = 1e30", " ist besch\xC3\xA4" "digt:"},
        // just beyond the bound of 10000 cm: shown with the digits beyond it
        {"h = 10000.001", with_slot(0, 10000.001f), ": unzul\xC3\xA4ssige H\xC3\xB6he h = 10000.001 in der Profiltabelle",
         " ist besch\xC3\xA4" "digt:", " hat f\xC3\xBCr die H\xC3\xB6he h den Wert 10000.001 !!!"},
        {"h = inf", with_slot(0, inf), ": unzul\xC3\xA4ssige H\xC3\xB6he h = inf", " ist besch\xC3\xA4" "digt:"},
        {"h = nan", with_slot(0, nan), ": unzul\xC3\xA4ssige H\xC3\xB6he h = nan", " ist besch\xC3\xA4" "digt:"},
        {"b = nan", with_slot(1, nan), ": unzul\xC3\xA4ssige Breite b = nan", " ist besch\xC3\xA4" "digt:"},
        {"t = nan", with_slot(3, nan), ": unzul\xC3\xA4ssige Flanschdicke t = nan", " ist besch\xC3\xA4" "digt:"},
        // section values the record cannot have: the principal axes turned
        // by 90 degrees, the centroid outside the outline
        {"tan alpha = inf", with_slot(8, inf), ": unzul\xC3\xA4ssiger Wert tan alpha = inf in der Profiltabelle",
         " ist besch\xC3\xA4" "digt:"},
        {"e_z = -1", with_slot(6, -1.0f), ": unzul\xC3\xA4ssiger Schwerpunktabstand e_z = -1 in der Profiltabelle",
         " ist besch\xC3\xA4" "digt:"},
        {"A = 0", with_slot(4, 0.0f), ": unzul\xC3\xA4ssige Fl\xC3\xA4" "che A = 0", " ist besch\xC3\xA4" "digt:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string data = Use_Data(run, c.table);
        ASSERT_EQ(run.run(printScript()), 1) << run.transcript();
        // a damaged record is named with its number in the start's box
        const std::string named = "\nline: das Profil HEB300 (Datensatz " + std::to_string(heb300) + ") hat f\xC3\xBCr ";
        if (c.at_start && std::string(c.at_start).find("besch") != std::string::npos) {
            EXPECT_NE(run.transcript().find(named), std::string::npos) << run.transcript();
        }
        if (c.at_start)
            EXPECT_TRUE(run.logged("line: Die Datei " + data + "/PROFIL" + c.at_start)) << run.transcript();
        else
            EXPECT_EQ(run.transcript().find("line: Die Datei " + data + "/PROFIL"), std::string::npos)
                << run.transcript();
        if (c.value_line) {
            EXPECT_NE(run.transcript().find(c.value_line), std::string::npos) << run.transcript();
        }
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
        {"depth 1e10", " 10000000000.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ", "10000000000"},
        {"width 1e11", " 30.000000 100000000000.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ", "100000000000"},
        {"flange 1e11", " 30.000000 30.000000 0.000000 0.000000 0.000000 100000000000.000000 1.100000 ", "100000000000"},
        // above 0 but thinner than any plate: the file would keep none of its digits
        {"web 1e-50", " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1e-50 ", "1e-50"},
        {"web 1e-300", " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1e-300 ", "1e-300"},
        {"web 4e-7", " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 0.0000004 ", "0.0000004"},
        {"flange 0.0099", " 30.000000 30.000000 0.000000 0.000000 0.000000 0.0099 1.100000 ", "0.0099"},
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
        EXPECT_TRUE(run.logged("line: zul\xC3\xA4ssig sind Werte von 0.01 bis 10000 cm !!!")) << run.transcript();
        // Nothing calculated, printed or saved.
        EXPECT_FALSE(std::filesystem::exists(comp + "-.pdf"));
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), p.input);
    }
}

// The profile database with the profile manager installed: a run's own
// program folder (the committed one and a manager that does nothing) and
// a database of one record, HEB 300's table values in the database's
// layout with the database slot SLOT set to VALUE (none when SLOT < 0).
void Use_Database(e2e::BrelRun& run, int slot, float value)
{
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    run.dir().write("prog/Kestrum.exe", "#!/bin/sh\nexit 0\n");
    run.setEnv("EXEC=" + prog);
    const std::string data = Use_Data(run, [](std::string&) { return true; });
    const int heb300 = profile_run::Profil_Record("HEB300");
    float t[35];
    std::memcpy(t, profile_run::Table().data() + size_t(heb300 - 1) * kRecordBytes + 16, sizeof t);
    // The table's slots from the database's: 0..8 the same, 9..26 one
    // further, 27 from 29, 29..33 from 30..34; slots 12 and 13 are read
    // as a tenth.
    float d[39] = {};
    for (int i = 0; i <= 8; ++i) d[i] = t[i];
    for (int i = 9; i <= 26; ++i) d[i + 1] = t[i];
    d[29] = t[27];
    d[12] *= 10.0f, d[13] *= 10.0f;
    if (slot >= 0) d[slot] = value;
    std::string rec(200, '\0');
    const std::string name = "HEB300";
    rec[0] = char(0x03);  // family D, name key 3
    rec[1] = char(name.size());
    rec[3] = char(14);
    std::memcpy(&rec[5], name.data(), name.size());
    Scramble_Profil_Data_Names(reinterpret_cast<unsigned char*>(&rec[5]), int(name.size()), 3);
    std::memcpy(&rec[44], d, sizeof d);
    run.dir().write("data/ProfilData.bin", rec);
    (void)data;
}

// HEB 300 from the profile database: intact, every check is made; with a
// web, flange or width of 0, a root radius below 0 or a web of 4e-7 cm, as
// the table's record would be, none says "erfüllt", the run ends with
// status 1 and the reason names the profile, the value and the database.
TEST(UnusableSections, TheProfileDatabasesRecordsAreHeldToTheTablesTest)
{
    {
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        Use_Database(run, -1, 0.0f);
        ASSERT_EQ(run.run(printScript()), 0) << run.transcript();
        const std::string text = profile_run::Pdf_Text(comp + "-.pdf");
        EXPECT_NE(text.find("Nachweis erf\xC3\xBCllt"), std::string::npos) << text;
        EXPECT_EQ(text.find("U = 0.000"), std::string::npos);
    }
    struct Case {
        int slot;  // of the database record
        float value;
        const char* reason;
    };
    const Case cases[] = {
        {2, 0.0f, ": unzul\xC3\xA4ssige Stegdicke s = 0 in der Profildatenbank"},
        {3, 0.0f, ": unzul\xC3\xA4ssige Flanschdicke t = 0 in der Profildatenbank"},
        {1, 0.0f, ": unzul\xC3\xA4ssige Breite b = 0 in der Profildatenbank"},
        {26, -1.0f, ": unzul\xC3\xA4ssiger Ausrundungsradius r1 = -1 in der Profildatenbank"},
        {2, 4e-7f, ": unzul\xC3\xA4ssige Stegdicke s = 0.0000004 in der Profildatenbank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        Use_Database(run, c.slot, c.value);
        ASSERT_EQ(run.run(printScript()), 1) << run.transcript();
        EXPECT_NE(run.transcript().find("Profil HEB300" + std::string(c.reason)), std::string::npos)
            << run.transcript();
        const std::string text = profile_run::Pdf_Text(comp + "-.pdf");
        if (!text.empty()) Expect_No_Check_On_Nothing(text);
        EXPECT_EQ(testsupport::readFile(comp + "NWLB.JOX").find("erf\x81llt"), std::string::npos);
    }
}

// The extent of a plate dimension at both its ends, 0.01 cm and 10000 cm,
// as the file gives them in another spelling: the save writes them, and
// the next start reads the same values and saves the file unchanged.
TEST(UnusableSections, APlateAtEitherBoundReadsBackAsSaved)
{
    const std::string kValues = " 30.000000 30.000000 0.000000 0.000000 0.000000 1.900000 1.100000 ";
    const std::string kBounds = " 30.000000 1e4 0.000000 0.000000 0.000000 1.900000 1e-2 ";
    const std::string kSaved = " 30.000000 10000.000000 0.000000 0.000000 0.000000 1.900000 0.010000 ";
    const std::string kSave = "click 200 20\nclick 650 20\nset #3 no\npress OK\n";
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    Parametric p = Parametric_Input(comp);
    const size_t at = p.input.find("\n" + kValues);
    ASSERT_NE(at, std::string::npos);
    p.input.replace(at + 1, kValues.size(), kBounds);
    const std::string name = std::filesystem::path(comp + "-.INP").filename().string();
    run.dir().write(name, p.input);
    ASSERT_EQ(run.run(kSave), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_NE(saved.find("\n" + kSaved), std::string::npos) << saved;
    EXPECT_EQ(saved.find(kBounds), std::string::npos);
    e2e::BrelRun again;
    const std::string comp2 = again.useExample("three-span-design");
    again.dir().write(name, saved);
    ASSERT_EQ(again.run(kSave), 0) << again.transcript();
    EXPECT_FALSE(again.logged("line: Lesefehler !!!")) << again.transcript();
    EXPECT_EQ(testsupport::readFile(comp2 + "-.INP"), saved);
}

}  // namespace
