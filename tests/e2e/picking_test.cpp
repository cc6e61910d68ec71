// Editing on the screen in script runs of the two-span example: clicks and
// rubber bands on the drawn beam select spans (drawn red in both views), the
// deselect button clears them while Esc changes nothing, a double click on a support or on a load opens its dialog, and
// what the dialog accepts reaches the saved input file, while "Abbrechen"
// leaves it byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

bool Reddish(uint32_t c) { return S::red(c) > 150 && S::green(c) < 90 && S::blue(c) < 90; }

const char* const kSaveAndQuit = "press #16\npress #9\nset #3 no\npress OK\n";

// The two-span example with its system view 560 pixels high, and the rows
// of its two beam lines (top view, side view) found in a first run.
struct TwoSpan {
    BrelRun run;
    std::string comp;
    std::vector<int> lines;
    int W = 1280;
    int q_row = -1, g_row = -1;

    bool setUp()
    {
        comp = Use_Two_Span(run, 560);
        if (comp.empty() || run.run("screenshot " + run.file("start.png") + "\n") != 0) return false;
        Screenshot shot(run.file("start.png"));
        if (!shot.ok()) return false;
        W = shot.width();
        lines = Span_Lines(shot, Beam_Px(W, 3.0, 12.0), 46, 604);
        // The load lanes lie above the views, Q's first: the first row of
        // blue arrows from the top over span 1 (right of the comment box of
        // the calculation button, which the first screenshot still shows).
        for (int y = 46; y < 604 && q_row < 0; ++y)
            if (shot.at(px(4.5), y) == kBlue) q_row = y;
        // G's lane: the next row of arrows after a gap of 20 rows.
        int gap = 0;
        for (int y = q_row + 1; q_row > 0 && y < 604 && g_row < 0; ++y) {
            if (shot.at(px(4.5), y) != kBlue) ++gap;
            else if (gap > 20) g_row = y;
            else gap = 0;
        }
        return lines.size() == 2;
    }
    int px(double x) const { return Beam_Px(W, x, 12.0); }
    std::string input() const { return testsupport::readFile(comp + "-.INP"); }
    // Red pixels on the beam line of each view over the middle of a span.
    int red_on_span(const Screenshot& shot, double mid) const
    {
        int n = 0;
        for (int y : lines) n += shot.count_if(Reddish, px(mid) - 20, y - 1, px(mid) + 20, y + 1);
        return n;
    }
};

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

TEST(Picking, ClickRubberBandAndEscOnTheSpans)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const int top = t.lines.front(), side = t.lines.back();
    const std::string script =
        // span 2 in the side view
        "click " + At(t.px(9.0), side) + "\nscreenshot " + t.run.file("one.png") +
        // Esc changes nothing; the deselect button clears the selection
        "\nkey Esc\nscreenshot " + t.run.file("esc.png") + "\npress #-12\nscreenshot " + t.run.file("none.png") +
        // a band over both spans of both views, short of the support symbols
        "\ndrag " + At(t.px(0.0) - 20, top - 8) + " " + At(t.px(12.0) + 20, side + 8) +
        "\nscreenshot " + t.run.file("both.png") + "\nkey Esc\nscreenshot " + t.run.file("still.png") +
        "\npress #-12\nscreenshot " + t.run.file("cleared.png") + "\n";
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    Screenshot one(t.run.file("one.png")), esc(t.run.file("esc.png")), none(t.run.file("none.png")),
        both(t.run.file("both.png")), still(t.run.file("still.png")), cleared(t.run.file("cleared.png"));
    ASSERT_TRUE(one.ok() && esc.ok() && none.ok() && both.ok() && still.ok() && cleared.ok());
    // Selected: span 2 red in both views, span 1 black.
    EXPECT_GT(t.red_on_span(one, 9.0), 40);
    EXPECT_EQ(t.red_on_span(one, 3.0), 0);
    EXPECT_EQ(t.red_on_span(esc, 9.0), t.red_on_span(one, 9.0)) << "Esc changes nothing";
    EXPECT_EQ(t.red_on_span(esc, 3.0), 0);
    EXPECT_EQ(t.red_on_span(none, 9.0), 0) << "the deselect button clears the selection";
    // The band reaches each span in both views and toggles it once.
    EXPECT_GT(t.red_on_span(both, 3.0), 40);
    EXPECT_GT(t.red_on_span(both, 9.0), 40);
    EXPECT_EQ(t.red_on_span(still, 3.0), t.red_on_span(both, 3.0)) << "Esc changes nothing";
    EXPECT_EQ(t.red_on_span(still, 9.0), t.red_on_span(both, 9.0)) << "Esc changes nothing";
    EXPECT_EQ(t.red_on_span(cleared, 3.0) + t.red_on_span(cleared, 9.0), 0);
    // Esc ends the main window's edit with its code, a click and a band with
    // the system view's.
    EXPECT_TRUE(t.run.logged("code: 22")) << t.run.transcript();
}

// The support line of node A in the saved file: the seven restraints.
std::string First_Support(const std::string& inp)
{
    // Node A's support follows the first cross-section name.
    size_t at = inp.find("IPE300");
    if (at == std::string::npos) return {};
    at = inp.find("\n3\n", at);
    if (at == std::string::npos) return {};
    const size_t end = inp.find('\n', at + 3);
    return inp.substr(at + 3, end - at - 3);
}

TEST(Picking, DoubleClickOnTheFirstSupportClampsIt)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string before = t.input();
    EXPECT_EQ(First_Support(before), " -1.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000");
    // Below the beam line, on the support symbol of A but off the span.
    const std::string open = "dclick " + At(t.px(0.0), t.lines.back() + 12) + "\n";
    // "Abbrechen" after changing the rotations: nothing changes.
    ASSERT_EQ(t.run.run(open + "press #112\npress #115\npress Abbrechen\n" + kSaveAndQuit), 0)
        << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: Auflager A")) << t.run.transcript();
    EXPECT_EQ(t.input(), before);
    // Rotations about Y and Z held: the end is clamped.
    ASSERT_EQ(t.run.run(open + "press #112\npress #115\npress OK\n" + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_EQ(First_Support(t.input()),
              " -1.000000 -1.000000 -1.000000 -1.000000 -1.000000 -1.000000 0.000000");

    // The next calculation uses the clamped end.  The result window shows
    // load case G1 (10 kN/m over both 6 m spans) first; its moment curve is
    // the plot frame whose lowest value is labelled at the middle support.
    // Three-moment equation with a clamped end A (an imaginary span of
    // length 0 beside it), hogging moments MA, MB positive:
    //   at A: 2 MA L + MB L = q L^3 / 4
    //   at B: MA L + 2 MB (2 L) = q (L^3 + L^3) / 4
    const double q = 10.0, L = 6.0;
    const double mb = (q * L * L / 2.0 - q * L * L / 8.0) / 3.5, ma = q * L * L / 8.0 - mb / 2.0;
    t.run.setEnv("KWX_SCREEN=1280x6000");
    ASSERT_EQ(t.run.run("press Berechnung\\nstarten\nscreenshot " + t.run.file("calc.png") + "\n"), 0)
        << t.run.transcript();
    char label[32];
    std::snprintf(label, sizeof label, "xyplot: min %.2f at ", -mb);
    const std::string log = t.run.transcript();
    const size_t at = log.find(label);
    ASSERT_NE(at, std::string::npos) << label << "\n" << log;
    EXPECT_EQ(log.find("xyplot: min -45.00 at "), std::string::npos) << "the simply supported moment is gone";
    // The frame of that curve, and the curve's value at A on its left edge.
    const size_t frame = log.rfind("xyplot: frame", at);
    ASSERT_NE(frame, std::string::npos);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double lo = 0, hi = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + frame, "xyplot: frame %d %d %d %d range %lf %lf", &x0, &y0, &x1, &y1, &lo, &hi),
              6);
    EXPECT_NEAR(lo, -mb, 0.01);
    int lx = 0, ly = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + at + std::strlen(label), "%d %d", &lx, &ly), 2);
    EXPECT_NEAR(lx, (x0 + x1) / 2, 1) << "the lowest moment lies at the middle support";
    Screenshot calc(t.run.file("calc.png"));
    ASSERT_TRUE(calc.ok());
    const int ya = y1 + int(std::lround((-ma - lo) / (hi - lo) * (y0 - y1)));
    EXPECT_GT(calc.count(0xFF0000, x0, ya - 2, x0 + 2, ya + 2), 0) << "moment -" << ma << " at the clamped end, y " << ya;
    EXPECT_EQ(calc.count(0xFF0000, x0, y1 + int(std::lround((0.0 - lo) / (hi - lo) * (y0 - y1))) - 1, x0 + 1,
                         y1 + int(std::lround((0.0 - lo) / (hi - lo) * (y0 - y1))) + 1),
              0)
        << "no longer zero at A";
}

// The start and end ordinates of the line load of one of Q's load cases
// in the file (Q1 on span 1, Q2 on span 2): up to the next load case or
// the checks block.
std::string Line_Load_Values(const std::string& inp, const char* name = "\xAEQ1\xAF")
{
    size_t at = inp.find(name);
    if (at != std::string::npos) at = inp.find("5 0 23\n", at);
    if (at == std::string::npos) return {};
    const size_t end = std::min(inp.find("\n0x1 ", at), inp.find("107\n", at));
    return inp.substr(at + 7, end - at - 7);
}

TEST(Picking, DoubleClickOnTheLineLoadEditsItsValue)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    t.run.useDefaultPrintSelection();   // the printed list below holds the load cases' tables
    const std::string before = t.input();
    ASSERT_FALSE(Line_Load_Values(before).empty());
    ASSERT_GT(t.q_row, 0);
    SCOPED_TRACE("Q lane at y = " + std::to_string(t.q_row));
    EXPECT_EQ(Line_Load_Values(before).substr(0, 10), " 5.000000 ");
    // Q's lane: on the arrows of its load over span 1.
    const std::string open = "dclick " + At(t.px(4.5), t.q_row + 8) + "\n";
    ASSERT_EQ(t.run.run(open + "set @13 8\npress Abbrechen\n" + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: individuelle Bearbeitung einer Linienlast")) << t.run.transcript();
    EXPECT_EQ(t.input(), before) << "a cancelled edit leaves the file as it was";
    ASSERT_EQ(t.run.run(open + "set @13 8\npress #32\n" + kSaveAndQuit), 0) << t.run.transcript();
    const std::string values = Line_Load_Values(t.input());
    EXPECT_EQ(values.find(" 5.000000"), std::string::npos) << values;
    EXPECT_EQ(values.substr(0, 10), " 8.000000 ") << values;
    EXPECT_NE(t.input().find("0 2 0.000000 0.000000 10.000000 10.000000"), std::string::npos) << "G's load stays";
    EXPECT_EQ(Line_Load_Values(t.input(), "\xAEQ2\xAF").substr(0, 10), " 5.000000 ") << "Q2's load on span 2 stays";
    // The load table of the printed output list follows: G's 10 and Q's 8.
    ASSERT_EQ(t.run.run("press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n"), 0)
        << t.run.transcript();
    const std::string text = testsupport::commandOutput("pdftotext -layout '" + t.comp + "-.pdf' - 2>/dev/null");
    const size_t table = text.find("Verzeichnis der Streckenlasten");
    ASSERT_NE(table, std::string::npos) << text;
    // The table's second row (load case 2, Q1) with its ordinate.
    size_t row = text.find("A/Z", table);
    if (row != std::string::npos) row = text.find("A/Z", row + 3);
    ASSERT_NE(row, std::string::npos) << text.substr(table, 2000);
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find(" 8.000 "), std::string::npos) << line;
    EXPECT_EQ(line.find("5.000"), std::string::npos) << line;
    // And the results of Q1: q = 8 kN/m on span 1 of the two 6 m spans gives
    // at the middle support M = -q L^2 / 16 (three-moment equation), left of
    // it V = -(q L / 2 + q L / 16) = -9 q L / 16, at A V = 7 q L / 16:
    // -18.000 kNm, -27.000 kN and 21.000 kN.
    const double q = 8.0, L = 6.0;
    const size_t q1 = text.find("Einwirkung 2: Lastfall 2: Q1");
    ASSERT_NE(q1, std::string::npos);
    const size_t forces = text.find("Schnittgr\xC3\xB6\xC3\x9F" "en der Tr\xC3\xA4gerachse", q1);
    ASSERT_NE(forces, std::string::npos) << text.substr(q1, 3000);
    char moment[32], shear_b[32], shear_a[32];
    std::snprintf(moment, sizeof moment, "%.3f", -q * L * L / 16);
    std::snprintf(shear_b, sizeof shear_b, "%.3f", -9 * q * L / 16);
    std::snprintf(shear_a, sizeof shear_a, "%.3f", 7 * q * L / 16);
    // A row by its first two fields, however pdftotext spaces them.
    auto row_of = [&](const std::string& node, const std::string& x) {
        for (size_t at = text.find(x, forces); at != std::string::npos; at = text.find(x, at + 1)) {
            const size_t start = text.rfind('\n', at) + 1;
            std::string head = text.substr(start, at - start);
            head.erase(0, std::min(head.size(), head.find_first_not_of(' ')));
            head.erase(head.find_last_not_of(' ') + 1);
            if (head == node) return text.substr(start, text.find('\n', at) - start);
        }
        return std::string();
    };
    const std::string b = row_of("B", "6.000"), a = row_of("A", "0.000");
    EXPECT_NE(b.find(moment), std::string::npos) << b;
    EXPECT_NE(b.find(shear_b), std::string::npos) << b;
    EXPECT_NE(a.find(shear_a), std::string::npos) << a;
}

// Editing Q's line load after a calculation makes the results out of date:
// the result window drops its curves for the notice "neue Berechnung
// erforderlich" at once, and the next calculation brings them back.
TEST(Picking, EditingALoadAfterCalculatingAsksForANewCalculation)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    ASSERT_GT(t.q_row, 0);
    const std::string script = "press Berechnung\\nstarten\nscreenshot " + t.run.file("calc.png") + "\ndclick " +
                               At(t.px(4.5), t.q_row + 8) + "\nset @13 8\npress #32\nscreenshot " +
                               t.run.file("edited.png") + "\npress Berechnung\\nstarten\nscreenshot " +
                               t.run.file("again.png") + "\n";
    ASSERT_EQ(t.run.run(script), 0) << t.run.transcript();
    const std::string log = t.run.transcript();
    const size_t shot1 = log.find("screenshot: "), dialog = log.find("sheet: individuelle Bearbeitung einer Linienlast");
    ASSERT_NE(dialog, std::string::npos) << log;
    const size_t shot2 = log.find("screenshot: ", dialog), shot3 = log.find("screenshot: ", shot2 + 1);
    ASSERT_NE(shot3, std::string::npos) << log;
    EXPECT_LT(log.find("xyplot: frame"), shot1) << "the calculation draws its curves";
    EXPECT_EQ(log.substr(dialog, shot2 - dialog).find("xyplot: frame"), std::string::npos)
        << "no stale curve after the edit";
    EXPECT_NE(log.substr(shot2, shot3 - shot2).find("xyplot: frame"), std::string::npos)
        << "a new calculation draws them again";

    // The result window lies below the splitter at 560 + 52: the red curve of
    // the first panel before the edit; afterwards no curve, only the notice,
    // dark text across the window's middle.
    Screenshot calc(t.run.file("calc.png")), edited(t.run.file("edited.png")), again(t.run.file("again.png"));
    ASSERT_TRUE(calc.ok() && edited.ok() && again.ok());
    const int W = calc.width(), H = calc.height();
    EXPECT_GT(calc.count(0xFF0000, 0, 612, W - 1, H - 40), 100);
    EXPECT_EQ(edited.count(0xFF0000, 0, 612, W - 1, H - 40), 0);
    EXPECT_GT(again.count(0xFF0000, 0, 612, W - 1, H - 40), 100);
    int text_rows = 0;
    for (int y = 612; y < H - 40; ++y) text_rows += edited.count_if(Dark, W / 2 - 200, y, W / 2 + 200, y) > 0;
    EXPECT_GT(text_rows, 8) << "the notice's line of text";
    EXPECT_LT(text_rows, 40) << "and nothing else in the window";
}

TEST(Picking, NewPointLoadAndItsDeletionRestoreTheFile)
{
    TwoSpan t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    ASSERT_GT(t.g_row, 0);
    const std::string before = t.input();
    // "Einzellast erzeugen": a force at a = 3 m from support A, in the first
    // load case offered (G1).
    ASSERT_EQ(t.run.run("press Einzellast\\nerzeugen\nset @2 3\npress #11\n" + std::string(kSaveAndQuit)), 0)
        << t.run.transcript();
    EXPECT_TRUE(t.run.logged("sheet: Punktlast neu erzeugen")) << t.run.transcript();
    const std::string with = t.input();
    EXPECT_NE(with.find("\n0 3.000000 5.000000 0.000000 3.000000 0 0 7 1\n"), std::string::npos) << with;
    // Picked on its arrow in G's lane, deleted with the question answered
    // yes: the file is byte for byte the one before.
    const std::string del = "click " + At(t.px(3.0), t.g_row + 30) + "\npress #-13\nanswer yes\n";
    ASSERT_EQ(t.run.run("click " + At(t.px(3.0), t.g_row + 30) + "\npress #-13\nanswer no\n" + kSaveAndQuit), 0);
    EXPECT_TRUE(t.run.logged("line:        gel\xC3\xB6scht werden?") || t.run.logged("line:       gel\xC3\xB6scht werden?"))
        << t.run.transcript();
    EXPECT_EQ(t.input(), with) << "answering no deletes nothing";
    ASSERT_EQ(t.run.run(del + kSaveAndQuit), 0) << t.run.transcript() << t.run.output();
    EXPECT_EQ(t.input(), before);
}

}  // namespace
