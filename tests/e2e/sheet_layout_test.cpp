// The sheets of the program as the user sees them: every sheet keeps its
// items inside its frame without one covering another (the runtime notes
// each fault as a "layout:" line of the transcript), and the two-span
// example opens with the object tree and the system view showing the beam.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brel_run.h"
#include "screenshot.h"
#include "system_view_util.h"
#include "wizard_click.h"

namespace {

const char* const kQuit = "press #9\nset #3 no\npress OK\n";

std::string Layout_Lines(const std::string& transcript)
{
    std::istringstream in(transcript);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("layout:", 0) == 0) out += l + "\n";
    return out;
}

struct SheetCase {
    const char* name;
    std::string script;                 // opens the sheet(s), closes them again
    std::vector<const char*> sheets;    // sheets the run must have shown
    bool new_component = false;         // starts on a component that does not exist yet
};

// The check editor with a new check of the first type group's second type
// (the type tree's rows centred on the screen, one every 14 pixels).
std::string Check_Editor_With_New_Check()
{
    std::string s = "press Nachweise bearbeiten\npress einen neuen\\nNachweis erzeugen\n";
    for (int row : {0, 2}) s += "click 340 " + std::to_string(512 - 235 + 45 + 36 + 14 * row) + "\n";
    return s + "press OK\n";
}

using e2e::Wizard_Click;

std::string Wizard_Pages()
{
    std::string s;
    for (int page = 1; page <= 4; ++page) s += Wizard_Click(450, 363);
    // page 5: the sheets of a rolled, a flanged box and a tube section, and
    // the rolled profile chosen again (its IPE 300 is in the profile table,
    // so that the new beam is calculated)
    s += Wizard_Click(97, 133) + "press Abbrechen\n";
    s += Wizard_Click(162, 181) + Wizard_Click(97, 133) + "press Abbrechen\n";
    s += Wizard_Click(445, 109) + Wizard_Click(97, 133) + "press Abbrechen\n" + Wizard_Click(163, 109) +
         Wizard_Click(450, 363);
    s += Wizard_Click(380, 98) + "press abbrechen\npress Bearbeitung\\nabbrechen\n";   // the action editor
    for (int page = 6; page <= 8; ++page) s += Wizard_Click(450, 363);
    return s;
}

const std::vector<SheetCase>& Sheets()
{
    static const std::vector<SheetCase> cases = {
        {"main window", "", {"sheet: (ohne Titel)"}},
        {"global options, every page",
         "click 20 20\npress Orientierung\npress Berechnung\npress Iteration\npress Teilung\npress Nachweis\n"
         "press Norm\npress Abbrechen\n",
         {"sheet: globale Optionen"}},
        {"vector tool of a free direction",
         "click 20 20\npress Orientierung\nchoose #101 #3\npress Werkzeug\npress Abbrechen\npress Abbrechen\n",
         {"sheet: Berechnung der Vektorkomponenten"}},
        {"annex selection", "click 20 20\npress Norm\npress NAD\nkey Esc\npress Abbrechen\n",
         {"sheet: Nationale Anwendungsdokumente"}},
        {"new point load", "press #4\npress Einzellast\\nerzeugen\npress Abbrechen\n", {"sheet: Punktlast neu erzeugen"}},
        {"new line load", "press #4\npress Linienlast\\nerzeugen\npress Abbrechen\n", {"sheet: Neue Linienlast erzeugen"}},
        {"new imperfection and its calculation",
         "press #4\npress Imperfektion\\nerzeugen\npress #59\nkey Esc\npress Abbrechen\n",
         {"sheet: Imperfektion berechnen"}},
        {"screen display options and scales", "press #6\npress Skalierungsfaktoren\npress Abbrechen\npress Abbrechen\n",
         {"sheet: Darstellungsoptionen (Bildschirm)", "sheet: Skalierungen"}},
        // the object tree 240 pixels wide, its rows 16 pixels high from y 45:
        // section 1 is the third row, support A the sixth
        {"section editor, every page",
         "dclick 60 85\npress Ausrichtung\npress Punktfedern\npress Linienfedern\npress Gelenkfedern\n"
         "press optische Kontrolle\npress Basisdaten\n"
         "click 689 371\npress OK\n"   // the user steel grades' button of the material page
         "press Abbrechen\n",
         {"sheet: Abschnitt 1", "sheet: Benutzerdefinierte Stahlg\xC3\xBCten"}},
        {"support dialog", "dclick 60 133\npress Abbrechen\n", {"sheet: Auflager A"}},
        {"section subdivision", "dclick 60 101\npress Teilung\npress #601\nkey Esc\npress Abbrechen\n",
         {"sheet: Abschnitt 2", "sheet: Abschnitt unterteilen"}},
        // the first line load of G, the twelfth row
        {"line load dialog", "dclick 120 229\npress Abbrechen\n",
         {"sheet: individuelle Bearbeitung einer Linienlast"}},
        // every load type in turn: the rows of the ordinates change their labels
        {"line load dialog, every load type",
         "dclick 120 229\nchoose #1 Streckenlasten in X-Richtung\nchoose #1 Streckenlasten in Y-Richtung\n"
         "choose #1 Drillmoment um die X-Achse\nchoose #1 Eigengewicht\nchoose #1 Temperatur in Y-Richtung\n"
         "choose #1 Temperatur in Z-Richtung\nchoose #1 Streckenlasten in Z-Richtung\npress Abbrechen\n",
         {"sheet: individuelle Bearbeitung einer Linienlast"}},
        {"object editing", "press #2\npress Objekte\\nbearbeiten\nkey Esc\n", {"sheet: Objekte bearbeiten"}},
        // the dialog's only section row from (288, 361): "individuell" in the
        // choice at (460, 37) lets the button "Druckoptionen" at (580, 22) open
        // it; then the tab "Auflager" with the three node rows
        {"control points and their print options",
         "press Kontrollpunkte\\nbearbeiten\nclick 758 393\npress individuell\nclick 871 393\nkey Esc\n"
         "click 300 320\nkey Esc\n",
         {"sheet: Kontrollpunkte", "sheet: Druckoptionen"}},
        {"action editor and its dialogs",
         "click 130 20\npress Zustand \xC3\xBC" "berpr\xC3\xBC" "fen\nkey Esc\n"
         "press aktuelle Lastfalleigenschaften im \xC3\x9C" "berblick\nkey Esc\n"
         "press Objekte neu durchnumerieren\nkey Esc\n"
         "press Bezeichnungen der alternativen Lastfallgruppen bearbeiten\nkey Esc\n"
         "press 2: Q\npress Objekt l\xC3\xB6schen\nanswer no\n"
         "press speichern und laden\npress sichern\npress laden\npress umbenennen\npress l\xC3\xB6schen\nkey Esc\n"
         "press Bearbeitung\\nabbrechen\n",
         {"sheet: Verwaltung der Einwirkungen", "sheet: \xC3\x9C" "berp\xC3\xBC" "fung des aktuellen Zustandes",
          "sheet: \xC3\x9C" "bersicht \xC3\xBC" "ber alle definierten Lastf\xC3\xA4lle",
          "sheet: Objekte neu durchnumerieren", "sheet: Bezeichnungen der alternativen Gruppen",
          "sheet: Import / Export"}},
        {"check editor and its dialogs",
         Check_Editor_With_New_Check() +
             "press Anmerkungen\nkey Esc\n"
             "press allgemeine Nachweiseinstellungen\nkey Esc\n"
             "press aktuellen Zustand \xC3\xBC" "berpr\xC3\xBC" "fen\nkey Esc\n"
             "press eine neue Extremierungsvorschrift hinzuf\xC3\xBC" "gen\nkey Esc\n"
             "press ein neues Lastkollektiv hinzuf\xC3\xBC" "gen\npress OK\nkey Esc\n"
             "press Nachweisbearbeitung abbrechen\n",
         {"sheet: Verwaltung der Nachweise", "sheet: einen neuen Nachweis hinzuf\xC3\xBC" "gen",
          "sheet: Allgemeine Nachweiseinstellungen",
          "sheet: Programmgest\xC3\xBC" "tze Erzeugung von Lastkollektiv-Tabellen"}},
        {"user-defined extremisation rules",
         "press Nachweise bearbeiten\npress einen neuen\\nNachweis erzeugen\nclick 340 358\nclick 340 372\npress OK\n"
         "press \"1: Standardkombination\"\npress benutzerdefiniert\n"
         "press Generierung benutzerdefinierter Extremierungsvorschriften\npress abbrechen\n"
         "press Nachweisbearbeitung abbrechen\n",
         {"sheet: Generierung benutzerdefinierter Extremierungsvorschriften"}},
        {"load-collective generation, every page",
         Check_Editor_With_New_Check() +
             "press Lastkollektive generieren\npress Faktorisierung\npress Lastfallgruppierungen\n"
             "press Die Lastf\xC3\xA4lle wirken ...\npress allgemein\npress OK\n"
             "press sich aktuell ergebende Lastkollektive einsehen\nkey Esc\nkey Esc\nkey Esc\n"
             "press Nachweisbearbeitung abbrechen\n",
         {"sheet: Generierung von Lastkollektiven", "sheet: \xC3\x9C" "bernahmemodus"}},
        {"calculation, print selection and printer display options",
         "press Berechnung\\nstarten\npress #-15\npress #10\nkey Esc\n"
         "press SPEICHERN / LADEN\nkey Esc\npress #9\npress #16\n",
         {"sheet: Darstellungsoptionen (Drucker)", "sheet: Linientabelleneigenschaften",
          "sheet: SPEICHERN / LADEN"}},
        // page 6 of the wizard opens the action editor on an empty action
        // set: the assistant, its scheme list and the count page of the scheme
        {"load-structure assistant, both pages",
         Wizard_Click(450, 363) + Wizard_Click(450, 363) + Wizard_Click(450, 363) + Wizard_Click(450, 363) +
             Wizard_Click(450, 363) + Wizard_Click(380, 98) + "press weiter\npress abbrechen\n"
             "press Bearbeitung\\nabbrechen\n",
         {"sheet: Bauteil einrichten", "sheet: Assistent zur Laststrukturierung",
          "sheet: Verwaltung der Einwirkungen"},
         true},
        {"set-up wizard, every page", Wizard_Pages(),
         {"sheet: Bauteil einrichten", "sheet: Assistent zur Laststrukturierung", "sheet: STAHLBAU-PROFIL",
          "sheet: STAHLBAU-SONDERPROFIL", "sheet: STAHLBAU-ROHRPROFIL"},
         true},
    };
    return cases;
}

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetLayout : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetLayout, ItemsStayInsideTheirSheetAndApart)
{
    const SheetCase& c = GetParam();
    e2e::BrelRun run;
    if (c.new_component)
        run.setComponent(run.dir().file("B0042"));
    else
        run.useExample("two-span", true);
    ASSERT_EQ(run.run(c.script + (c.new_component ? "" : kQuit)), 0) << run.transcript();
    for (const char* sheet : c.sheets) EXPECT_TRUE(run.logged(sheet)) << sheet << "\n" << run.transcript();
    EXPECT_EQ(Layout_Lines(run.transcript()), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(EverySheet, SheetLayout, testing::ValuesIn(Sheets()),
                         [](const testing::TestParamInfo<SheetCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

// A list that would cover other items opens only while it is used: after a
// choice it is closed again and the views under it are whole.  So too
// with the object tree stored wide enough to reach under the list (up to
// wider than the layout lets it be shown).
TEST(SheetLayoutLists, TheResultListIsClosedBesideTheStartButton)
{
    for (int tree : {240, 400, 500, 1266}) {
        SCOPED_TRACE("tree width " + std::to_string(tree));
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span", true);
        if (tree != 240) {
            std::string text = testsupport::readFile(comp + "-.INP");
            const size_t at = text.find("\n400 0 240 0 0 0\n");
            ASSERT_NE(at, std::string::npos);
            text.replace(at, 17, "\n400 0 " + std::to_string(tree) + " 0 0 0\n");
            std::ofstream(comp + "-.INP", std::ios::binary) << text;
        }
        ASSERT_EQ(run.run("screenshot " + run.file("before.png") + "\npress Berechnung\\nstarten\nscreenshot " +
                          run.file("after.png") + "\n" + kQuit),
                  0)
            << run.transcript();
        for (const char* name : {"before.png", "after.png"}) {
            SCOPED_TRACE(name);
            e2e::Screenshot shot(run.file(name));
            ASSERT_TRUE(shot.ok());
            // Below the bar (y 45 on) the views and the tree start: nothing
            // of the list hangs there.
            const auto brown = [](uint32_t c) { return c == 0xB18B5F || c == 0x94744F; };
            EXPECT_EQ(shot.count_if(brown, 300, 60, 420, 200), 0);
            // where its rows would open, the background of the panel below
            // shows between the tree's texts and the drawing
            EXPECT_GT(shot.count(e2e::kOffWhite, 309, 60, 411, 200), 103 * 141 / 2);
        }
        EXPECT_EQ(Layout_Lines(run.transcript()), "");
    }
}

// The two-span example opens with its stored layout: the object tree on
// the left, the beam with its supports and loads in the system view.
TEST(StartScreen, TwoSpanShowsTheTreeAndTheBeam)
{
    e2e::BrelRun run;
    run.useExample("two-span", true);
    ASSERT_EQ(run.run("screenshot " + run.file("start.png") + "\n" + kQuit), 0) << run.transcript();
    e2e::Screenshot shot(run.file("start.png"));
    ASSERT_TRUE(shot.ok());
    const int tree = 240;
    // tree texts: dark pixels in the tree panel (x 4 .. tree width + 3)
    EXPECT_GT(shot.count_if([](uint32_t c) { return (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60; }, 4, 45,
                           tree + 3, 400),
              200);
    // the beam: the span line (black, light grey, black) under the loads,
    // at a quarter, the middle support and three quarters
    for (double x : {3.0, 9.0}) {
        const int px = e2e::Beam_Px(shot.width(), x, 12.0, tree);
        EXPECT_FALSE(e2e::Span_Lines(shot, px, 50, 440).empty()) << "x = " << x;
    }
    // the line loads above the beam in blue, the supports in dark green
    const auto blue = [](uint32_t c) {
        return e2e::Screenshot::blue(c) > 100 && e2e::Screenshot::red(c) < 80 && e2e::Screenshot::green(c) < 80;
    };
    EXPECT_GT(shot.count_if(blue, tree + 15, 50, shot.width() - 26, 440), 500);
    EXPECT_GT(shot.count(e2e::kDarkGreen, tree + 15, 50, shot.width() - 26, 440), 20);
}

}  // namespace
