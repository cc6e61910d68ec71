// Help in the SDL window by real X input events (xdotool): a click on the
// button bar's "Hilfe" and one on the "?" of the end question each show a
// message box that no help is installed, and a click on its OK closes it,
// leaving the screen as it was.  The first click goes to "Hilfe" straight
// from the bar's left area, where the pointer rests after the start, and
// one comes with the pointer resting on "Hilfe" since a box closed: a
// press that brings the pointer into the bar presses the button under it.  What the window
// shows is read back from the X server (xwd).  Needs a display: under
// CTest it runs inside Xvfb (see tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/system_view_util.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 60000;

// The colours of a box's title bar and of a button's face.
constexpr uint32_t kTitleBlue = 0x000080, kButtonFace = 0xB18B5F;

struct Rect {
    int x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    bool empty() const { return x0 > x1; }
    void add(int x, int y)
    {
        if (empty()) {
            x0 = x1 = x, y0 = y1 = y;
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

// A message box that came up over `before`: its title bar (the changed
// pixels in title blue), its body (the changed rows below the title bar in
// its columns), the dark pixels of its text above its OK button (the
// button face in the body) and the rectangle of the whole box.
struct ShownBox {
    Rect title, body, ok, all;
    int text_px = 0;
};

ShownBox Find_Box(const WindowDump& now, const WindowDump& before)
{
    ShownBox b;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.at(x, y) == kTitleBlue && before.at(x, y) != kTitleBlue) b.title.add(x, y);
    if (b.title.empty()) return b;
    for (int y = b.title.y1 + 1; y < now.height(); ++y)
        for (int x = b.title.x0; x <= b.title.x1; ++x)
            if (now.at(x, y) != before.at(x, y)) b.body.add(x, y);
    if (b.body.empty()) return b;
    for (int y = b.body.y0; y <= b.body.y1; ++y)
        for (int x = b.body.x0; x <= b.body.x1; ++x)
            if (now.at(x, y) == kButtonFace) b.ok.add(x, y);
    for (int y = b.body.y0; y < (b.ok.empty() ? b.body.y1 : b.ok.y0); ++y)
        for (int x = b.body.x0; x <= b.body.x1; ++x) b.text_px += Dark(now.at(x, y));
    // the frame around the title bar and the body
    b.all = b.title;
    b.all.add(b.title.x0 - 4, b.title.y0 - 4);
    b.all.add(b.title.x1 + 4, b.body.y1);
    return b;
}

// Whether the transcript holds the lines (joined by '\n') after `from`.
bool Logged_After(const std::string& log, const std::string& lines, size_t from)
{
    const size_t at = log.find(lines, from);
    return at != std::string::npos && (at == 0 || log[at - 1] == '\n');
}

const std::string kBox = "message: Hilfe\nline: Es ist keine Hilfe installiert.\n";

// Whether a help box shown after `from` was answered with OK.
bool Answered(const std::string& log, size_t from)
{
    const size_t box = log.find(kBox, from);
    return box != std::string::npos && log.find("\nanswer: ok\n", box) != std::string::npos;
}

TEST(WindowHelp, HilfeOnTheBarAndTheEndQuestionsQuestionMarkShowABoxThatOkCloses)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = Use_Two_Span(run, 560);
    ASSERT_FALSE(comp.empty());
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs)) << log();

    // A click at (x, y) that asks for the help `help`: the box appears over
    // the screen as it was, with its title bar, its text and its OK; a
    // click on OK closes it and the screen is as before.
    auto help_box = [&](int x, int y, const std::string& help) {
        const WindowDump before = Settled(w);
        const size_t from = log().size();
        ASSERT_TRUE(w.click(x, y));
        ASSERT_TRUE(Wait_Until([&] { return Logged_After(log(), "help: " + help + "\n" + kBox, from); }, kGuardMs))
            << log().substr(from);
        const WindowDump shown = Settled(w);
        const ShownBox box = Find_Box(shown, before);
        ASSERT_FALSE(box.title.empty()) << "no box with a title bar appeared";
        EXPECT_GT(box.text_px, 300) << "no text in the box";
        ASSERT_FALSE(box.ok.empty()) << "no OK button in the box";
        EXPECT_FALSE(Logged_After(log(), "answer: ", from)) << "the box closed by itself";
        ASSERT_TRUE(w.click((box.ok.x0 + box.ok.x1) / 2, (box.ok.y0 + box.ok.y1) / 2));
        ASSERT_TRUE(Wait_Until([&] { return Answered(log(), from); }, kGuardMs)) << log().substr(from);
        const WindowDump after = Settled(w);
        EXPECT_EQ(after.differing(before, box.all.x0, box.all.y0, box.all.x1, box.all.y1), 0)
            << "the box left the screen changed";
    };

    // "Hilfe", the bar's second picture from the right, clicked straight
    // from the left area (the pointer's place after the start).
    help_box(614, 20, "GlobalHelp");
    if (HasFatalFailure()) return;
    // Once more with the pointer resting on "Hilfe" since the last box
    // closed (by Enter): the click alone brings the box.
    {
        const size_t from = log().size();
        ASSERT_TRUE(w.click(614, 20));
        ASSERT_TRUE(Wait_Until([&] { return Logged_After(log(), "help: GlobalHelp\n" + kBox, from); }, kGuardMs))
            << log().substr(from);
        ASSERT_TRUE(w.key("Return"));
        ASSERT_TRUE(Wait_Until([&] { return Answered(log(), from); }, kGuardMs)) << log().substr(from);
    }
    help_box(614, 20, "GlobalHelp");
    if (HasFatalFailure()) return;
    // The end question ("Ende", the bar's last picture), centred on the
    // screen (230 x 114 pixels), its "?" 160, 78 from its corner.
    const int W = Settled(w).width(), H = Settled(w).height();
    const int qx = W / 2 - 115, qy = H / 2 - 57;
    {
        const size_t from = log().size();
        ASSERT_TRUE(w.click(650, 20));
        ASSERT_TRUE(Wait_Until([&] { return Logged_After(log(), "sheet: BEARBEITUNG BEENDEN\n", from); }, kGuardMs))
            << log().substr(from);
    }
    help_box(qx + 171, qy + 89, "FINISH_000");
    if (HasFatalFailure()) return;
    // The question is still open: its OK ends the program.
    ASSERT_TRUE(w.click(qx + 35, qy + 89));
    EXPECT_EQ(w.wait_exit(kGuardMs), 0) << log();
}

}  // namespace
