// What the section-editor tests share: the two-span example with a system
// view, the rows of its span lines found in a first screenshot, the
// double click that opens the editor of span 2, and the editor's page area.
#pragma once

#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace e2e {

// Saves the component and ends the program.
constexpr const char* kSaveAndQuit = "press #16\npress #9\nset #3 no\npress OK\n";

inline std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

struct SectionEditorRun {
    BrelRun run;
    std::string comp;
    std::vector<int> lines;
    int W = 1280, H = 1024;

    bool setUp()
    {
        comp = Use_Two_Span(run, 560);
        if (comp.empty() || run.run("screenshot " + run.file("start.png") + "\n") != 0) return false;
        Screenshot shot(run.file("start.png"));
        if (!shot.ok()) return false;
        W = shot.width(), H = shot.height();
        lines = Span_Lines(shot, Beam_Px(W, 3.0, 12.0), 46, 604);
        return lines.size() == 2;
    }
    int px(double x) const { return Beam_Px(W, x, 12.0); }
    std::string input() const { return testsupport::readFile(comp + "-.INP"); }
    // The editor sheet is centred on the screen; its page area starts at
    // (x0 + 15, y0 + 70).
    int area_x() const { return W / 2 - 367 + 15; }
    int area_y() const { return H / 2 - 257 + 70; }
    std::string open_span2() const { return "dclick " + At(px(9.0), lines.back()) + "\n"; }
};

}  // namespace e2e
