// What the system-view tests share: the two-span example with a system view
// of a chosen height, the pixel x of a beam position, and the rows where a
// span line is drawn.
#pragma once

#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"

namespace e2e {

using S = Screenshot;
inline bool Dark(uint32_t c) { return S::red(c) + S::green(c) + S::blue(c) < 240; }
inline bool Yellowish(uint32_t c) { return S::red(c) > 180 && S::green(c) > 180 && S::blue(c) < 90; }

constexpr uint32_t kBlack = 0x000000, kLightGrey = 0xC2C2C2, kDarkGreen = 0x008B00,
                   kBlue = 0x0000FF, kOffWhite = 0xFFFBF0;

// An example with a system view of the given height (the stored layouts
// of the examples hide the system view).
inline std::string Use_Example_With_Split(BrelRun& run, const std::string& name, int split)
{
    const std::string comp = run.useExample(name);
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string stored = "\n0 0 0 0 0 0\n5 0\n";
    const size_t at = inp.find(stored);
    if (at == std::string::npos) return std::string();
    // the layout's first number is the height of the system view
    inp.replace(at + 1, 1, std::to_string(split));
    run.dir().write(comp.substr(comp.rfind('/') + 1) + "-.INP", inp);
    return comp;
}
inline std::string Use_Two_Span(BrelRun& run, int split) { return Use_Example_With_Split(run, "two-span", split); }

// Pixel x of a beam position (m): the system view runs from the tree's
// right edge + 15 to the screen width - 26; the drawing starts 36 pixels
// in and leaves 72 pixels of margins in all.
inline int Beam_Px(int screen_width, double x, double total, int tree_width = 0)
{
    const int x0 = tree_width + 15, x1 = screen_width - 26;
    return x0 + 36 + static_cast<int>((x1 - x0 - 72) * x / total);
}

// Rows of the system view at column x where a black span line is drawn:
// black, light grey centre, black.
inline std::vector<int> Span_Lines(const Screenshot& shot, int x, int y0, int y1)
{
    std::vector<int> rows;
    for (int y = y0; y < y1; ++y)
        if (shot.at(x, y - 1) == kBlack && shot.at(x, y) == kLightGrey && shot.at(x, y + 1) == kBlack &&
            shot.at(x, y - 2) == kLightGrey && shot.at(x, y + 2) == kLightGrey)
            rows.push_back(y);
    return rows;
}

}  // namespace e2e
