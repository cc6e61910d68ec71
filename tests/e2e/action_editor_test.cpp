// The action editor driven from the main window on the two-span example:
// a new wind action with one load case and a renamed action reach the
// input file when the editor ends with "Bearbeitung beenden", a line load
// put into the new load case is calculated, and "Bearbeitung abbrechen"
// leaves the file as a plain save writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "e2e/brel_run.h"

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
    const size_t at = text.find("Abschnitt 1 bei x = 6.00 m\nLastfallergebnisse");
    if (at == std::string::npos) return NAN;
    const size_t row_end = text.find("   " + name + "\n", at);
    if (row_end == std::string::npos) return NAN;
    const size_t row = text.rfind('\n', row_end) + 1;
    // columns: Nr ux uy uz phix phiy phiz N Vy Vz T My Mz
    const char* p = text.c_str() + row;
    char* end = nullptr;
    double v[13];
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
    EXPECT_NE(inp.find(" 3 \xAEW1\xAF 3 0\n"), std::string::npos) << "its load case, number 3";
    EXPECT_NE(inp.find(" 2 \xAENutzlast\xAF 2 0\n"), std::string::npos) << "Q renamed";
    EXPECT_EQ(inp.find("\xAEQ\xAF"), std::string::npos);
    EXPECT_NE(inp.find("\xAEQ1\xAF"), std::string::npos) << "Q's load case stays";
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
    EXPECT_NEAR(moment_at_b(text, "W1"), -q * L * L / 16.0, 0.01) << text.substr(text.find("Lastfallergebnisse"), 800);
    EXPECT_NEAR(moment_at_b(text, "G1"), -10.0 * L * L / 8.0, 0.01) << "G over both spans: -q L^2 / 8";
}

TEST(ActionEditor, CancelLeavesTheInputFileAsAPlainSaveWritesIt)
{
    e2e::BrelRun plain;
    plain.useExample("two-span");
    ASSERT_EQ(plain.run(kSave), 0) << plain.transcript();
    const std::string saved = testsupport::readFile(plain.componentFile("-.INP"));
    ASSERT_FALSE(saved.empty());

    e2e::BrelRun run;
    run.useExample("two-span");
    ASSERT_EQ(run.run(std::string(kEditActions) + "press Bearbeitung\\nabbrechen\n" + kSave), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Verwaltung der Einwirkungen")) << run.transcript();
    EXPECT_TRUE(run.logged("code: 10")) << run.transcript();
    EXPECT_EQ(testsupport::readFile(run.componentFile("-.INP")), saved);
    // The example itself is what a plain save writes.
    EXPECT_EQ(saved, testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/B0001-.INP"));
}

}  // namespace
