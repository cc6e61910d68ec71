// The action editor driven from the main window on the two-span example:
// a new wind action with one load case and a renamed action reach the
// input file when the editor ends with "Bearbeitung beenden", a line load
// put into the new load case is calculated, and "Bearbeitung abbrechen"
// leaves the file as a plain save writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/wizard_click.h"
#include "e2e/check_editor_util.h"
#include "e2e/screenshot.h"

namespace {

// The main window's button "Einwirkungen bearbeiten", then a new action W
// of type wind with one load case W1, and Q renamed.
const char kEditActions[] =
    "click 130 20\n"
    "press eine neue Einwirkung hinzufügen\n"
    "press #20\n"
    "type W\n"
    "press Windlast\n"
    "press einen neuen Lastfall hinzufügen\n"
    "press #30\n"
    "type W1\n"
    "press 2: Q\n"
    "press #20\n"
    "type Nutzlast\n";

// "Datenzustand sichern".
const char kSave[] = "click 198 20\n";

// A line load of 3 kN/m over span 1 in the third action's first load case.
const char kLineLoadInW1[] =
    "move 55 20\n"
    "wait 100\n"
    "move 58 60\n"
    "click 58 60\n"
    "choose #21 #2\n"
    "choose #22 #0\n"
    "set @13 3\n"
    "press #32\n";

std::string pdf_text(const std::string& pdf)
{
    return testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

// The bending moment My of a load-case row "   N ... Name" below the results at x = 6 m.
double moment_at_b(const std::string& text, const std::string& name)
{
    size_t at = text.find("Abschnitt 1 bei x = 6.00 m\n");
    if (at != std::string::npos) at = text.find("Lastfallergebnisse", at);
    if (at == std::string::npos) return NAN;
    const size_t row_end = text.find("   " + name + "\n", at);
    if (row_end == std::string::npos) return NAN;
    const size_t row = text.rfind('\n', row_end) + 1;
    // columns: Nr ux uy uz phix phiy phiz N Vy Vz T My ...
    const char* p = text.c_str() + row;
    char* end = nullptr;
    double v[12];
    for (double& x : v) {
        x = std::strtod(p, &end);
        if (end == p) return NAN;
        p = end;
    }
    return v[11];
}

TEST(ActionEditor, NewActionAndRenamedActionReachTheInputFileAndTheCalculation)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string script = std::string(kEditActions) + "press Bearbeitung\\nbeenden\n" + kLineLoadInW1 + kSave +
                               "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Neue Linienlast erzeugen")) << run.transcript();

    const std::string inp = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(inp.empty());
    EXPECT_NE(inp.find(" 3 \xAEW\xAF 3 0\n"), std::string::npos) << "the new action, number 3";
    EXPECT_NE(inp.find(" 4 \xAEW1\xAF 4 0\n"), std::string::npos) << "its load case, number 4 after G1, Q1, Q2";
    EXPECT_NE(inp.find(" 2 \xAENutzlast\xAF 2 0\n"), std::string::npos) << "Q renamed";
    EXPECT_EQ(inp.find("\xAEQ\xAF"), std::string::npos);
    EXPECT_NE(inp.find("\xAEQ1\xAF"), std::string::npos) << "Q's load cases stay";
    EXPECT_NE(inp.find("\xAEQ2\xAF"), std::string::npos) << "Q's load cases stay";
    // The wind action: category 2 (variable), action type 8 (wind).
    const size_t w = inp.find(" 3 \xAEW\xAF 3 0\n");
    ASSERT_NE(w, std::string::npos);
    EXPECT_EQ(inp.compare(w + std::string(" 3 \xAEW\xAF 3 0\n").size(), 4, "0 2 "), 0) << inp.substr(w, 60);
    EXPECT_EQ(inp.compare(w + std::string(" 3 \xAEW\xAF 3 0\n").size() + 4, 2, "8 "), 0) << inp.substr(w, 60);

    // The calculation: load case W1 with q = 3 kN/m on span 1 of the two
    // equal spans L = 6 m; the three-moment equation gives
    // M_B = -q L^2 / 16 over the middle support.
    const std::string text = pdf_text(comp + "-.pdf");
    ASSERT_FALSE(text.empty()) << run.transcript();
    const double q = 3.0, L = 6.0;
    EXPECT_NEAR(moment_at_b(text, "W1"), -q * L * L / 16.0, 0.01) << text;
    EXPECT_NEAR(moment_at_b(text, "G1"), -10.0 * L * L / 8.0, 0.01) << "G over both spans: -q L^2 / 8";
}

TEST(ActionEditor, CancelLeavesTheInputFileAsAPlainSaveWritesIt)
{
    e2e::BrelRun plain;
    plain.useExample("two-span", true);
    ASSERT_EQ(plain.run(kSave), 0) << plain.transcript();
    const std::string saved = testsupport::readFile(plain.componentFile("-.INP"));
    ASSERT_FALSE(saved.empty());

    e2e::BrelRun run;
    run.useExample("two-span", true);
    ASSERT_EQ(run.run(std::string(kEditActions) + "press Bearbeitung\\nabbrechen\n" + kSave), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << run.transcript();
    EXPECT_TRUE(run.logged("code: 10")) << run.transcript();
    EXPECT_EQ(testsupport::readFile(run.componentFile("-.INP")), saved);
    // The example itself is what a plain save writes.
    EXPECT_EQ(saved, testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/B0001-.INP"));
}

// The set-up of a new component up to its page 6, whose button opens the
// action editor on the empty action set.
std::string setup_to_action_editor()
{
    const std::string next = e2e::Wizard_Click(450, 363);
    return next + e2e::Wizard_Click(123, 148) + "type 2\n" + next + e2e::Wizard_Click(133, 161) + "type 6\ntype 6\n" + next + next +
           next + e2e::Wizard_Click(380, 98);
}
// From the action editor's end to the end of the set-up: loads 1 and 3
// off, load 2 with 10 kN/m, internal forces of first order.
std::string setup_finish()
{
    const std::string next = e2e::Wizard_Click(450, 363);
    return next + e2e::Wizard_Click(143, 108) + e2e::Wizard_Click(214, 130) + "type 10\nkey Esc\n" + e2e::Wizard_Click(143, 156) + next +
           e2e::Wizard_Click(37, 108) + e2e::Wizard_Click(37, 124) + e2e::Wizard_Click(37, 144) + e2e::Wizard_Click(450, 363);
}

// A field of the wizard's count page at the row's content y: the view
// area's content origin on the 1280 x 1024 screen is (410, 242) (the wizard
// sheet of 480 x 600 pixels centred, the area 10 and 30 pixels inside it),
// and fields and check boxes take a click just above their row's y.
std::string count_field(int y) { return "click " + std::to_string(410 + 22) + " " + std::to_string(242 + y - 4) + "\n"; }

// The lines of the transcript that start with "text: ", in order.
std::vector<std::string> texts(const std::string& transcript)
{
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = transcript.find("text: ", at)) != std::string::npos) {
        const size_t end = transcript.find('\n', at);
        out.push_back(transcript.substr(at + 6, end - at - 6));
        at = end;
    }
    return out;
}

bool in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    size_t k = 0;
    for (const std::string& l : lines)
        if (k < wanted.size() && l == wanted[k]) ++k;
    return k == wanted.size();
}

TEST(ActionEditor, TheBuildingSchemeOfTheWizardMakesItsActionsLoadCasesAndGroups)
{
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0042"));
    // "DIN 1055-100 / Eurocode" (preselected): 2 permanent load cases, 2
    // roof loads (alternative), 1 snow load (alternative), 1 wind load
    // (additive: its switch cleared) and 1 accidental load.
    const std::string wind_switch = "click " + std::to_string(410 + 316) + " " + std::to_string(242 + 260 - 4) + "\n";
    const std::string wizard = "press weiter\n" + wind_switch + count_field(60) + "type 2\n" + count_field(220) +
                               "type 2\n" + count_field(240) + "type 1\n" + count_field(260) + "type 1\n" +
                               count_field(460) + "type 1\n" + "press fertig\n";
    const std::string overview = "press aktuelle Lastfalleigenschaften im Überblick\nkey Esc\n";
    ASSERT_EQ(run.run(setup_to_action_editor() + wizard + overview + "press Bearbeitung\\nbeenden\n" + setup_finish()), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Assistent zur Laststrukturierung")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Übersicht über alle definierten Lastfälle")) << run.transcript();
    // The overview: number, name, group and action of each load case.
    const std::vector<std::string> t = texts(run.transcript());
    const std::vector<std::vector<std::string>> rows = {
        {"  1", "Eigengewicht (1)", "-", "1: ständige Lasten (ständige Lasten)"},
        {"  2", "Eigengewicht (2)", "-", "1: ständige Lasten (ständige Lasten)"},
        {"  3", "Dachlast (1)", "A", "2: Dachlasten (veränderliche Dachlasten)"},
        {"  4", "Dachlast (2)", "A", "2: Dachlasten (veränderliche Dachlasten)"},
        {"  5", "Schneelast (1)", "B", "3: Schneelasten (veränderliche Schneelasten)"},
        {"  6", "Windlast (1)", "-", "4: Windlasten (veränderliche Windlasten)"},
        {"  7", "Sonderlast (1)", "C",
         "5: Sonderlasten (Sonderlast für außergewöhnliche Bemessungssituation)"},
    };
    std::vector<std::string> all;
    for (const auto& r : rows) all.insert(all.end(), r.begin(), r.end());
    EXPECT_TRUE(in_order(t, all)) << run.transcript();
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("  8")), 0) << "seven load cases";
    // The new component's input file holds the actions and load cases.
    const std::string inp = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(inp.empty()) << run.transcript();
    for (const char* name : {"\xAEst\x84ndige Lasten\xAF", "\xAE" "Dachlasten\xAF", "\xAESchneelasten\xAF",
                             "\xAEWindlasten\xAF", "\xAESonderlasten\xAF", "\xAE" "Eigengewicht (2)\xAF",
                             "\xAE" "Dachlast (2)\xAF", "\xAESonderlast (1)\xAF"})
        EXPECT_NE(inp.find(name), std::string::npos) << name;
}

TEST(ActionEditor, ASchemeSavedInTheLibraryLoadsIntoANewComponent)
{
    e2e::BrelRun run;
    const std::string two_span = run.useExample("two-span");
    const std::string save = "click 130 20\npress speichern und laden\npress sichern\npress #100\ntype Zweifeld\npress #101\n"
                             "press Bearbeitung\\nabbrechen\n";
    ASSERT_EQ(run.run(save), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Import / Export")) << run.transcript();
    const std::string library = testsupport::readFile(run.dir().file("dram/Einwirk.def"));
    EXPECT_EQ(library.find("\r\n#0 7 \xAEZweifeld"), 0u) << library;

    run.setComponent(run.dir().file("B0042"));
    const std::string load = "press abbrechen\npress speichern und laden\npress laden\npress #201\n";
    ASSERT_EQ(run.run(setup_to_action_editor() + load + "press Bearbeitung\\nbeenden\n" + setup_finish()), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Import / Export")) << run.transcript();
    // The same actions with the same load cases in the same places.
    const std::string before = testsupport::readFile(two_span + "-.INP");
    const std::string after = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(after.empty()) << run.transcript();
    for (const char* line : {" 1 \xAEG\xAF 1 0\n", " 1 \xAEG1\xAF 1 0\n", " 2 \xAEQ\xAF 2 0\n", " 2 \xAEQ1\xAF 2 0\n"}) {
        EXPECT_NE(before.find(line), std::string::npos) << line;
        EXPECT_NE(after.find(line), std::string::npos) << line;
    }
    EXPECT_LT(after.find("\xAEG1\xAF"), after.find("\xAEQ\xAF")) << "G1 under G, before Q";
    // The library is as the save left it.
    EXPECT_EQ(testsupport::readFile(run.dir().file("dram/Einwirk.def")), library);
}

TEST(ActionEditor, TheStateCheckListsAnActionWithoutLoadCases)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    ASSERT_EQ(run.run("click 130 20\npress eine neue Einwirkung hinzufügen\npress Zustand überprüfen\nkey Esc\n"
                      "press Bearbeitung\\nabbrechen\n"),
              0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Überpüfung des aktuellen Zustandes")) << run.transcript();
    EXPECT_TRUE(run.logged("text: Der Einwirkung 3: \"neue Einwirkung\" sind keine Lastfälle zugeordnet."))
        << run.transcript();
    EXPECT_TRUE(run.logged("text: Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei"));
    EXPECT_TRUE(run.logged("text: Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."));
    EXPECT_FALSE(run.logged("text: keine auf Fehler hinweisende Datenzustände entdeckt."));
}

// Keys on the sheet: from Q the cursor keys walk the tree down to Q's load
// case and back, Delete removes the selected action Q with its load case,
// and Enter ends the editing as "Bearbeitung beenden" does.
TEST(ActionEditor, KeysWalkTheTreeDeleteAndEnd)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    const std::string script = std::string("click 130 20\n"
                                           "press 2: Q\n"
                                           "key Down\nkey Up\n"
                                           "key Del\n"
                                           "answer yes\n"
                                           "key Enter\n") +
                               e2e::kSaveAndEnd;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string inp = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_FALSE(inp.empty()) << run.transcript();
    EXPECT_EQ(inp.find("\xAEQ\xAF"), std::string::npos) << run.transcript();
    EXPECT_EQ(inp.find("\xAEQ1\xAF"), std::string::npos);
    EXPECT_NE(inp.find("\xAEG1\xAF"), std::string::npos) << "G and its load case stay";
}

}  // namespace

// With design checks the editor shows its note under the tree: wrapped to
// the column of the tree, so that none of it stands in the gap between the
// tree's right edge (x0 + 290) and the panel (from x0 + 300), and all of
// it above the sheet's buttons.  The sheet of 1090 x 680 pixels stands in
// the middle of the screen: x0 = 95, y1 = 851.
TEST(ActionEditor, TheNoteAboutTheChecksStaysInsideItsColumn)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    const std::string shot = run.file("note.png");
    ASSERT_EQ(run.run("press Nachweise bearbeiten\npress Nachweisbearbeitung\\nabbrechen\nclick 130 20\n"
                      "screenshot " + shot + "\npress Bearbeitung\\nabbrechen\n"),
              0) << run.transcript();
    ASSERT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << run.transcript();
    e2e::Screenshot s(shot);
    ASSERT_TRUE(s.ok());
    const int x0 = 95, y1 = 851;
    auto ink = [](uint32_t c) {
        return e2e::Screenshot::red(c) + e2e::Screenshot::green(c) + e2e::Screenshot::blue(c) < 300;
    };
    // The note's text column beside the picture, up from the buttons' row.
    int lines = 0, last = -1;
    bool in_line = false;
    for (int y = y1 - 260; y < y1 - 44; ++y) {
        const bool any = s.count_if(ink, x0 + 8 + 36, y, x0 + 290, y) > 0;
        if (any && !in_line) ++lines;
        if (any) last = y;
        in_line = any;
    }
    EXPECT_GE(lines, 7) << "the note is not there";
    EXPECT_LT(last, y1 - 52) << "the note reaches the buttons' row";
    EXPECT_EQ(s.count_if(ink, x0 + 291, y1 - 260, x0 + 299, y1 - 52), 0) << "the note runs past the tree's column";
}
