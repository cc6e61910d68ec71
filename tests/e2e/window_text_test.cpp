// Texts of the output-list format on the screen, in the SDL window driven by
// real X input events (xdotool): the calculation log's table sheet shows its
// headings as styled text, not the format's escape bytes, and the reaction
// captions of the result window show the list font's sum sign before the
// sum.  What the window shows is read back from the X server (xwd).  Needs a
// display: under CTest it runs inside Xvfb (see tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

constexpr int kGuardMs = 60000;

// Text pixels: dark against the light panes and the sheet's face (the
// smoothed edges of a glyph, lighter, do not count).
bool Ink(uint32_t rgb) { return ((rgb >> 16) & 255) + ((rgb >> 8) & 255) + (rgb & 255) < 300; }

int Ink_In(const WindowDump& d, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += Ink(d.at(x, y));
    return n;
}

// The window on a component, shown and settled.
bool Open(WindowRun& w, const std::string& log_path)
{
    if (!w.start(kGuardMs)) return false;
    return Wait_Until([&] { return Count_Lines_Starting(Read_Text(log_path), "sheet: (ohne Titel)") > 0; }, kGuardMs);
}

// The calculation button of the button bar ("Start"), pressed by a click;
// a click that comes while the bar's picture area starts up is lost and
// given again.
bool Calculate(WindowRun& w, const std::string& log_path, const std::string& until)
{
    for (int n = 0; n < 5; ++n) {
        if (!w.move(287, 26) || !w.click(287, 26)) return false;
        if (Wait_Until([&] { return Count_Lines_Starting(Read_Text(log_path), until) > 0; }, 5000)) return true;
    }
    return false;
}

}  // namespace

// two-span without any support: the calculation fails and shows its log,
// whose heading " \xCE_Berechnung der Lastf\x84lle" is an underlined text.
// The table sheet covers the screen from (20, 20); its rows start 10
// pixels in, in the standard font (8 pixels a character), the first base
// line at 20 + 28 + 16.
TEST(WindowText, TheCalculationLogShowsItsHeadingUnderlinedWithoutTheEscape)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    {
        std::string inp = testsupport::readFile(comp + "-.INP");
        for (const char* support : {" -1.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000\n",
                                    " 0.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000\n"}) {
            const std::string s = support;
            for (size_t at = inp.find(s); at != std::string::npos; at = inp.find(s, at))
                inp.replace(at, s.size(), " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n");
        }
        std::FILE* f = std::fopen((comp + "-.INP").c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(inp.data(), 1, inp.size(), f);
        std::fclose(f);
    }
    const std::string log_path = run.file("ui.log");
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(Open(w, log_path)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Calculate(w, log_path, "table: Berechnung")) << Read_Text(log_path);
    ASSERT_TRUE(Has_Line(Read_Text(log_path), "row: \xE2\x95\xAC_Berechnung der Lastf\xC3\xA4lle"));
    ASSERT_TRUE(w.move(700, 600));
    const WindowDump d = Settled(w);
    ASSERT_TRUE(d.ok());

    const int left = 30, base = 64, cell = 8;
    const int chars = int(std::string("Berechnung der Lastf\x84lle").size());   // 24
    // The heading's letters fill its 24 cells from the left, and nothing
    // stands right of them: the escape's two bytes take no cells.
    int right = -1;
    for (int x = left; x < left + 40 * cell; ++x)
        if (Ink_In(d, x, base - 12, x, base + 3) > 0) right = x;
    EXPECT_GE(right, left + (chars - 1) * cell) << "the heading is shorter than its text";
    EXPECT_LT(right, left + chars * cell) << "the heading takes more cells than its letters";
    EXPECT_GT(Ink_In(d, left, base - 11, left + cell - 1, base), 4) << "no letter in the first cell";
    // The underline runs under the whole heading, two pixels below its base line.
    EXPECT_GE(Ink_In(d, left, base + 2, left + chars * cell - 1, base + 2), chars * cell * 9 / 10)
        << "the heading is not underlined";
    // The message row below it starts in the first cell as well.
    EXPECT_GT(Ink_In(d, left, base + 16 - 11, left + cell - 1, base + 16), 4);

    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}

// two-span calculated in the window: at the end of the result window stand
// the support reactions, the captions of the three forces and the moment
// about X with their sums, such as "APZ (\xB2P = -120.00)" and
// "AMX (\xB2M = 0.00)".  A
// caption stands 4 pixels above its panel's dotted bottom edge, from 11
// pixels right of the pane, in the small font (6 pixels a character, 9 up
// and 2 down from the base line); the sign is the sixth character.  The
// list font's sum sign stands on the base line as the letters do; the
// code page's glyph of the byte, a shade block, fills the cell down to the
// descent.
TEST(WindowText, TheReactionCaptionsShowTheSumSign)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string log_path = run.file("ui.log");
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(Open(w, log_path)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Calculate(w, log_path, "progress: close")) << Read_Text(log_path);
    WindowDump d = Settled(w);
    ASSERT_TRUE(d.ok());
    const int W = d.width(), H = d.height();
    // The result window of the collapsed tree (x 15 to W - 26), scrolled
    // by the wheel to its end.
    const int pane_x0 = 15, pane_x1 = W - 26;
    for (int n = 0; n < 40; ++n) {
        ASSERT_TRUE(w.wheel_down(600, H / 2, 20));
        const WindowDump now = Settled(w);
        const bool still = now.differing(d, 0, 0, W - 1, H - 1) == 0;
        d = now;
        if (still) break;
    }
    // The dotted edges of the panels: one pixel in four along the pane.
    std::vector<int> edges;
    const int span = pane_x1 - 6 - (pane_x0 + 6);
    for (int y = 45; y < H - 28; ++y) {
        const int ink = Ink_In(d, pane_x0 + 6, y, pane_x1 - 6, y);
        if (ink > span / 6 && ink < span / 3) edges.push_back(y);
    }
    ASSERT_GE(edges.size(), 8u) << "no panel edges in the result window";
    int sums = 0;
    const int x0 = pane_x0 + 6 + 5, cell = 6;
    for (int edge : edges) {
        const int base = edge - 4;
        // A sum caption: "A", two letters, a blank, then "(" in cell 4.
        const bool caption = Ink_In(d, x0, base - 9, x0 + cell - 1, base) > 3 &&
                             Ink_In(d, x0 + 3 * cell, base - 9, x0 + 4 * cell - 1, base + 2) == 0 &&
                             Ink_In(d, x0 + 4 * cell, base - 9, x0 + 5 * cell - 1, base + 2) > 2;
        if (!caption) continue;
        ++sums;
        SCOPED_TRACE("the caption on the base line y " + std::to_string(base));
        const int sx = x0 + 5 * cell;
        const int sign = Ink_In(d, sx, base - 11, sx + cell - 1, base);
        EXPECT_GT(sign, 6) << "no sign before the sum";
        EXPECT_LT(sign, 30) << "the sign fills its cell like a shade block";
        EXPECT_EQ(Ink_In(d, sx, base + 1, sx + cell - 1, base + 3), 0) << "the sign reaches below the base line";
    }
    EXPECT_EQ(sums, 4) << "not the four captions with a sum (the forces and the moment about X)";

    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}
