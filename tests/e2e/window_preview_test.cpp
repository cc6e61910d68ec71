// The page viewer of the output list in the program's SDL window, driven
// by real X input events (xdotool): the viewer notes that it prepares the
// pages, shows the first page before any other is drawn, draws a page when
// it is turned to (Page Down), and removes every page image when it closes,
// also for a component given relative to the current directory.  Needs a
// display: under CTest it runs inside Xvfb (see tests/e2e/extra.cmake);
// elsewhere it is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

constexpr int kGuardMs = 60000;

// A line that starts with `head` (the viewer's page lines end in the
// list's page count, which the example's print selection sets).
bool Has_Line_Starting(const std::string& log, const std::string& head)
{
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
        if (at == 0 || log[at - 1] == '\n') return true;
    return false;
}

int Page_Images(const std::string& dir)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".png") ++n;
    return n;
}

}  // namespace

TEST(WindowPreview, FirstPageAtOncePagesOnDemandAndNoImageLeftAfterClosing)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    // Calculated and saved by a script run, so that the window opens with
    // current results.
    ASSERT_EQ(run.run("press Berechnung\\nstarten\nclick 198 20\n"), 0) << run.transcript();
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    const std::string view = "view: " + comp + "VIEW.JOX (" + std::filesystem::path(comp).filename().string() + ")";

    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    // The print button opens its popup; its middle button views the list.
    Wait_Until([] { return false; }, 1000);  // the window settles under the pointer
    ASSERT_TRUE(w.move(530, 30));
    ASSERT_TRUE(w.move(540, 20));
    Wait_Until([] { return false; }, 1000);  // the popup opens under the resting pointer
    ASSERT_TRUE(w.move(564, 60));
    Wait_Until([] { return false; }, 300);
    ASSERT_TRUE(w.click(564, 60));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line_Starting(log(), "view: page 1 of "); }, kGuardMs)) << log();
    std::string t = log();
    EXPECT_TRUE(Has_Line(t, view)) << t;
    EXPECT_TRUE(Has_Line(t, "line: Die Seiten der Ausgabeliste werden vorbereitet ...")) << t;
    // Only the first page is drawn.
    EXPECT_TRUE(Has_Line(t, "output: wrote " + comp + "VIEW-001.png")) << t;
    EXPECT_EQ(t.find("VIEW-002.png"), std::string::npos) << t;
    EXPECT_EQ(Page_Images(run.dir().path()), 1);
    // Page Down turns to page 2, drawn then.
    ASSERT_TRUE(w.key("Next"));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line_Starting(log(), "view: page 2 of "); }, kGuardMs)) << log();
    EXPECT_TRUE(Has_Line(log(), "output: wrote " + comp + "VIEW-002.png")) << log();
    // "Schließen" (at the sheet's foot) closes the viewer and takes its
    // images with it.
    ASSERT_TRUE(w.move(235, 995));
    ASSERT_TRUE(w.click(235, 995));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "view: closed, 2 page images removed"); }, kGuardMs))
        << log();
    EXPECT_EQ(Page_Images(run.dir().path()), 0);

    // End without saving.
    ASSERT_TRUE(w.click(650, 20));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: BEARBEITUNG BEENDEN"); }, kGuardMs)) << log();
    ASSERT_TRUE(w.key("Return"));
    EXPECT_EQ(w.wait_exit(kGuardMs), 0) << log();
}

// A component given relative to the folder the program starts in
// ("t7/B0001", the folder above the component's): the viewer shows the page
// itself (white paper with dark print in the page area, not the bare
// sheet), and the printed list is written beside the component.
TEST(WindowPreview, ARelativeComponentIdentifierShowsThePage)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    namespace fs = std::filesystem;
    BrelRun run;
    const fs::path absolute = run.useExample("two-span");
    const fs::path top = run.dir().path();
    fs::create_directories(top / "t7");
    for (const auto& e : fs::directory_iterator(top))
        if (e.is_regular_file()) fs::rename(e.path(), top / "t7" / e.path().filename());
    const std::string comp = "t7/" + absolute.filename().string();
    run.setComponent(comp);
    run.setWorkingDirectory(top.string());
    // Calculated, printed and saved by a script run.
    ASSERT_EQ(run.run("press Berechnung\\nstarten\npress #-14\nclick 198 20\n"), 0) << run.transcript();
    const fs::path pdf = top / (comp + "-.pdf");
    ASSERT_TRUE(fs::exists(pdf)) << run.transcript();
    EXPECT_GT(fs::file_size(pdf), 10000u);
    EXPECT_TRUE(run.logged("status: Gedruckt als PDF: " + comp + "-.pdf")) << run.transcript();
    EXPECT_EQ(run.transcript().find("output: list error"), std::string::npos) << run.transcript();
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };

    WindowRun w(BREL_EXE, comp, run.environment());
    w.set_directory(top.string());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    Wait_Until([] { return false; }, 1000);  // the window settles under the pointer
    ASSERT_TRUE(w.move(530, 30));
    ASSERT_TRUE(w.move(540, 20));
    Wait_Until([] { return false; }, 1000);  // the popup opens under the resting pointer
    ASSERT_TRUE(w.move(564, 60));
    Wait_Until([] { return false; }, 300);
    ASSERT_TRUE(w.click(564, 60));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line_Starting(log(), "view: page 1 of "); }, kGuardMs)) << log();
    EXPECT_TRUE(Has_Line(log(), "output: wrote " + comp + "VIEW-001.png")) << log();
    // The page stands in the middle of the sheet, from y 35 down to 55
    // above the sheet's foot: a band across its middle is mostly paper
    // with some print on it.
    const WindowDump d = Settled(w);
    ASSERT_TRUE(d.ok());
    int paper = 0, print = 0, all = 0;
    for (int y = 100; y < d.height() - 100; y += 2)
        for (int x = d.width() / 2 - 200; x < d.width() / 2 + 200; x += 2, ++all) {
            const uint32_t c = d.at(x, y);
            if (c == 0xFFFFFF) ++paper;
            else if (((c >> 16) & 255) < 100 && ((c >> 8) & 255) < 100 && (c & 255) < 100) ++print;
        }
    EXPECT_GT(paper, all / 2) << paper << " of " << all;
    EXPECT_GT(print, 100) << print << " of " << all;
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "view: closed, 1 page images removed"); }, kGuardMs))
        << log();
    EXPECT_EQ(Page_Images((top / "t7").string()), 0);
    EXPECT_EQ(Page_Images(top.string()), 0);

    ASSERT_TRUE(w.click(650, 20));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: BEARBEITUNG BEENDEN"); }, kGuardMs)) << log();
    ASSERT_TRUE(w.key("Return"));
    EXPECT_EQ(w.wait_exit(kGuardMs), 0) << log();
}
