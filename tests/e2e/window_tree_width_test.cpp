// The program in its SDL window, driven by real X input events (xdotool):
// the bar between the object tree and the views dragged to several places,
// up to as far as the layout lets the tree grow.  At every width the result
// list beside the tree stays a closed box of its own size, the tree's rows
// under it stay visible, a click on the box opens its rows and a click on
// the tree closes them again; a dialog closed over the tree leaves both as
// they were; the width is saved with the component and comes back as it
// was left.  What the window shows is read back from the X server (xwd).
// Needs a display: under CTest it runs inside Xvfb (see
// tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

constexpr int kGuardMs = 60000;

// The main window on the 1280 x 1024 screen.  The result list stands at
// (309, 16) in the calculation strip of the button bar; open, its rows
// reach down to y 215 over the panels below.  The bar that sets the tree's
// width starts one pixel right of the tree's panel (x 4 to width + 3).
constexpr int kScreenW = 1280;
struct Rect {
    int x0, y0, x1, y1;
};
constexpr Rect kBox = {300, 10, 420, 40};       // the closed list and what lies round it
constexpr Rect kRows = {309, 37, 411, 215};     // where its rows open
constexpr Rect kTreeLeft = {4, 45, 236, 420};   // the tree's rows at the narrowest width here

// The widest tree the layout allows: the views keep half the window's
// minimum width (710 pixels) left of the scroll bar column.
int Shown_Tree_X1(int tree_width)
{
    const int left = tree_width + 15, over = left + 710 / 2 - (kScreenW - 26);
    return tree_width + 3 - (over > 0 ? over : 0);
}

int Differing(const WindowDump& a, const WindowDump& b, const Rect& r)
{
    return a.differing(b, r.x0, r.y0, r.x1, r.y1);
}

int Count(const WindowDump& d, const Rect& r, uint32_t rgb, bool equal)
{
    int n = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) n += (d.at(x, y) == rgb) == equal;
    return n;
}

// The stored tree width: the third number of the settings line, which
// starts with the split size (400) and the automatic calculation (on).
int Stored_Tree_Width(const std::string& input)
{
    const size_t at = input.find("\n400 1 ");
    if (at == std::string::npos) return -1;
    int width = -1;
    return std::sscanf(input.c_str() + at + 7, "%d", &width) == 1 ? width : -1;
}

}  // namespace

TEST(WindowTreeWidth, TheResultListStaysAClosedBoxAtEveryTreeWidthAndAfterAReopen)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span", true);
    // The stored layout with the tree 240 pixels wide, calculated on opening
    // so that the list holds the results.
    {
        std::string text = testsupport::readFile(comp + "-.INP");
        const size_t at = text.find("\n400 0 240 0 0 0\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 17, "\n400 1 240 0 0 0\n");
        std::ofstream(comp + "-.INP", std::ios::binary) << text;
    }
    const std::string log_path = run.file("ui.log");
    auto log = [&] { return Read_Text(log_path); };

    // A window on the component, shown and settled, the pointer on the
    // empty foot of the tree.
    auto open = [&](WindowRun& w) {
        std::remove(log_path.c_str());
        if (!w.start(kGuardMs)) return false;
        if (!Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > 0; }, kGuardMs)) return false;
        return w.move(60, 900);
    };
    // The end button of the button bar (a click that comes while its
    // picture area starts up is lost: clicked again then), then Enter on
    // the quit sheet: saved, and the program ends normally.
    auto end_with_save = [&](WindowRun& w) {
        bool asked = false;
        for (int n = 0; n < 5 && !asked; ++n) {
            if (!w.click(650, 20)) return false;
            asked = Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: BEARBEITUNG BEENDEN") > 0; }, 3000);
        }
        return asked && w.key("Return") && w.wait_exit(kGuardMs) == 0;
    };
    WindowRun first(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(open(first)) << "no window: " << first.early_ends();
    const WindowDump start = Settled(first);
    ASSERT_TRUE(start.ok());
    const uint32_t tree_background = start.at(60, 900);
    // the box closed at the narrow tree: the panel below it shows through
    EXPECT_GT(Count(start, kRows, tree_background, true), (kRows.x1 - kRows.x0 + 1) * (kRows.y1 - kRows.y0 + 1) / 2);

    auto checks = [&](const WindowDump& d, int tree_x1, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Differing(d, start, kBox), 0) << "the box is not the closed box of the start";
        EXPECT_EQ(Differing(d, start, kTreeLeft), 0) << "the tree's rows changed";
        // what lies where the rows open is mostly the panels' background,
        // and in the tree the text of its rows
        const int area = (kRows.x1 - kRows.x0 + 1) * (kRows.y1 - kRows.y0 + 1);
        EXPECT_GT(Count(d, kRows, tree_background, true), area / 2);
        if (tree_x1 > kRows.x0 + 20) {
            EXPECT_GT(Count(d, {kRows.x0, 45, tree_x1, kRows.y1}, tree_background, false), 50)
                << "no text of the tree's rows right of x " << kRows.x0;
        }
    };

    // The splitter at 300, 400, 500 pixels and as far right as it goes; at
    // each the list opens on a click and closes on a click on the tree, and
    // after a save and a new start the window shows the same.
    WindowRun* w = &first;
    WindowRun reopened_runs[4] = {{BREL_EXE, comp, run.environment()},
                                  {BREL_EXE, comp, run.environment()},
                                  {BREL_EXE, comp, run.environment()},
                                  {BREL_EXE, comp, run.environment()}};
    const int targets[] = {300, 400, 500, kScreenW - 10};
    int bar = 240 + 4;
    for (int k = 0; k < 4; ++k) {
        const int target = targets[k];
        const std::string name = "splitter dragged to x " + std::to_string(target);
        SCOPED_TRACE(name);
        const int sheets = Count_Lines_Starting(log(), "sheet: (ohne Titel)");
        ASSERT_TRUE(w->drag(bar + 5, 600, target, 600));
        ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > sheets; }, kGuardMs))
            << log();
        ASSERT_TRUE(w->move(60, 900));
        const int tree_width = target - 4, tree_x1 = Shown_Tree_X1(tree_width);
        bar = tree_x1 + 1;
        const WindowDump dragged = Settled(*w);
        checks(dragged, tree_x1, "after the drag");

        // A click on the box opens its rows over the panel; a click on the
        // tree's empty foot closes them, and nothing is chosen.
        const int lists = Count_Lines_Starting(log(), "list: ");
        ASSERT_TRUE(w->click(340, 24));
        EXPECT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "list: ") > lists; }, kGuardMs)) << log();
        EXPECT_TRUE(Wait_Until([&] { return Differing(WindowDump(w->window()), dragged, kRows) > 0; }, kGuardMs))
            << "the rows do not open over the panel";
        ASSERT_TRUE(w->click(60, 900));
        EXPECT_TRUE(Wait_Until([&] {
            const WindowDump now(w->window());
            return Differing(now, dragged, kRows) == 0 && Differing(now, dragged, kBox) == 0;
        }, kGuardMs)) << "the click on the tree leaves the rows open";
        EXPECT_EQ(Count_Lines_Starting(log(), "code: 12"), 0) << log();

        if (target == 500) {
            // The display options cover the tree's right part; closed, they
            // leave the box and the tree as they were.
            bool shown = false;
            for (int n = 0; n < 5 && !shown; ++n) {
                ASSERT_TRUE(w->click(457, 22));
                shown = Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: Darstellungsoptionen") > 0; }, 3000);
            }
            ASSERT_TRUE(shown) << log();
            const int codes = Count_Lines_Starting(log(), "code: ");
            ASSERT_TRUE(w->key("Escape"));
            ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "code: ") > codes; }, kGuardMs)) << log();
            ASSERT_TRUE(w->move(60, 900));
            const WindowDump closed = Settled(*w);
            EXPECT_EQ(Differing(closed, dragged, kBox), 0) << "the box after the dialog";
            EXPECT_EQ(Differing(closed, dragged, {4, 45, tree_x1, 600}), 0) << "the tree after the dialog";
        }

        // End with a save (the quit sheet's default), and start again.
        ASSERT_TRUE(end_with_save(*w)) << log();
        EXPECT_EQ(Stored_Tree_Width(testsupport::readFile(comp + "-.INP")), tree_width);

        w = &reopened_runs[k];
        ASSERT_TRUE(open(*w)) << "no window: " << w->early_ends();
        const WindowDump again = Settled(*w);
        checks(again, tree_x1, "after the new start");
        EXPECT_EQ(Differing(again, dragged, {4, 10, tree_x1 + 11, 600}), 0)
            << "the bar, the box and the tree are not as they were left";
    }
    EXPECT_TRUE(end_with_save(*w)) << log();
}

// The window made smaller than its layout (the tree collapses, the system
// view is cut to what is left) and made as large as before again: it shows
// the tree and the split it had, without a drag of either bar, and a save
// writes the stored layout.
TEST(WindowTreeWidth, AWindowEnlargedAgainAfterASmallSizeShowsTheStoredLayout)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> sizes;   // the small sizes, in turn
    } cases[] = {
        {"320x240", {{320, 240}}},
        {"500x350, then 120x90", {{500, 350}, {120, 90}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrelRun run;
        const std::string comp = run.useExample("two-span", true);
        const std::string log_path = run.file("ui.log");
        auto log = [&] { return Read_Text(log_path); };
        auto sheets = [&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)"); };
        WindowRun w(BREL_EXE, comp, run.environment());
        ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
        ASSERT_TRUE(Wait_Until([&] { return sheets() > 0; }, kGuardMs));
        ASSERT_TRUE(w.move(60, 900));
        const WindowDump start = Settled(w);
        ASSERT_TRUE(start.ok());
        const int W = start.width(), H = start.height();
        // The tree's rows and the splitter's grip below the system view of
        // 400 pixels (45 + 400 + 7, the result window's top).
        ASSERT_GT(Count(start, {4, 45, 236, 420}, start.at(60, 900), false), 500) << "no tree rows at the start";

        auto resize = [&](int width, int height) {
            const int before = sheets();
            return w.resize(width, height) && Wait_Until([&] { return sheets() > before; }, kGuardMs);
        };
        for (const auto& [sw, sh] : c.sizes) {
            ASSERT_TRUE(resize(sw, sh)) << log();
            const WindowDump small = Settled(w);
            EXPECT_LT(small.width(), W) << "the window did not become smaller";
        }
        ASSERT_TRUE(resize(W, H)) << log();
        ASSERT_TRUE(w.move(60, 900));
        const WindowDump back = Settled(w);
        ASSERT_EQ(back.width(), W);
        ASSERT_EQ(back.height(), H);
        EXPECT_EQ(back.differing(start, 0, 0, W - 1, H - 1), 0) << "the window does not show the layout it had";

        // Saved on the quit sheet: the stored layout.
        bool asked = false;
        for (int n = 0; n < 5 && !asked; ++n) {
            ASSERT_TRUE(w.click(650, 20));
            asked = Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: BEARBEITUNG BEENDEN") > 0; }, 3000);
        }
        ASSERT_TRUE(asked) << log();
        ASSERT_TRUE(w.key("Return"));
        ASSERT_EQ(w.wait_exit(kGuardMs), 0) << log();
        EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n400 0 240 0 0 0\n"), std::string::npos);
    }
}
