// The program in its SDL window, driven by real X input events (xdotool):
// SIGTERM, SIGHUP and SIGINT end it without a question, also with an
// unsaved change and with the quit sheet open, with the status 128 + the
// signal, the input file as last saved and the component's folder as a
// normal end leaves it; a resize keeps the result pane's place; the page
// viewer turns pages by the arrow keys and the wheel, closes on Esc and
// leaves nothing beside the component; the sheets' rows of tabs mark the
// open tab.  Needs a display: under CTest it
// runs inside Xvfb (see tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/close_request.h"
#include "e2e/program_end.h"
#include "e2e/section_editor_util.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

constexpr int kGuardMs = 60000;
// What the issue asks of the end on a signal (a guard, not a measurement).
constexpr int kSignalEndGuardMs = 1000;

void Pause(int ms) { Wait_Until([] { return false; }, ms); }

// Which tabs of a row are drawn open ('1') and closed ('0'), read from a
// picture (a screenshot or a dump of the window) with the row's top at y
// and the tabs' left edges at x: an open tab has its white top edge on the
// row's first line, a closed one stands two pixels lower and has another
// colour inside.
template <class Picture>
std::string Open_Tabs(const Picture& d, int y, const std::vector<int>& x)
{
    std::string open;
    std::set<uint32_t> open_inside, closed_inside;
    for (int left : x) {
        const bool top = d.at(left + 5, y) == 0xFFFFFF, low = d.at(left + 5, y + 2) == 0xFFFFFF;
        open += top ? '1' : low ? '0' : '?';
        (top ? open_inside : closed_inside).insert(d.at(left + 1, y + 5));
    }
    for (uint32_t colour : open_inside)
        if (closed_inside.count(colour)) return open + " (open and closed tabs alike inside)";
    return open;
}

}  // namespace

TEST(WindowSignals, ASignalEndsTheWindowWithoutAQuestionAndLeavesTheLastSave)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    enum State { Unchanged, Edited, QuitSheetOpen, CloseQuestionOpen };
    struct Case {
        int signal;
        State state;
        const char* name;
    };
    const Case cases[] = {
        {SIGTERM, Unchanged, "SIGTERM, nothing changed"},
        {SIGTERM, Edited, "SIGTERM, an unsaved change"},
        {SIGTERM, QuitSheetOpen, "SIGTERM, the quit sheet open"},
        {SIGTERM, CloseQuestionOpen, "SIGTERM, the close box's question open"},
        {SIGHUP, CloseQuestionOpen, "SIGHUP, the close box's question open"},
        {SIGINT, CloseQuestionOpen, "SIGINT, the close box's question open"},
        {SIGHUP, Edited, "SIGHUP, an unsaved change"},
        {SIGHUP, QuitSheetOpen, "SIGHUP, the quit sheet open"},
        {SIGINT, Edited, "SIGINT, an unsaved change"},
        {SIGINT, QuitSheetOpen, "SIGINT, the quit sheet open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrelRun run;
        const std::string comp = run.useExample("two-span");
        // What a normal end leaves in the folder (the lock file, the
        // section exchange file): a script run that ends at the close box.
        ASSERT_EQ(run.run(""), 0) << run.transcript();
        const std::set<std::string> normal = Names_In(run.dir().path());
        const std::string input = testsupport::readFile(comp + "-.INP");
        const std::string log_path = run.file("ui.log");
        std::remove(log_path.c_str());
        auto log = [&] { return Read_Text(log_path); };

        WindowRun w(BREL_EXE, comp, run.environment());
        ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
        ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
        Pause(500);
        if (c.state == Edited) {
            // The object tree opened from its collapsed place by a drag of
            // its bar: a width the input file keeps, and no calculation
            // starts that would leave its lists beside the component.
            const int before = Count_Lines_Starting(log(), "sheet: (ohne Titel)");
            ASSERT_TRUE(w.drag(9, 500, 300, 500));
            ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > before; }, kGuardMs))
                << log();
        } else if (c.state == QuitSheetOpen) {
            // The end button of the button bar (a click that comes while
            // its picture area starts up is lost: clicked again then).
            bool open = false;
            for (int k = 0; k < 5 && !open; ++k) {
                ASSERT_TRUE(w.click(650, 20));
                open = Wait_Until([&] { return Has_Line(log(), "sheet: BEARBEITUNG BEENDEN"); }, 3000);
            }
            ASSERT_TRUE(open) << log();
        } else if (c.state == CloseQuestionOpen) {
            // The window's close box, as the window manager reports it.
            ASSERT_TRUE(Send_Close_Request(w.window()));
            ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "line:         Datensicherung?"); }, kGuardMs))
                << log();
        }
        ASSERT_EQ(kill(w.pid(), c.signal), 0);
        EXPECT_EQ(w.wait_exit(kSignalEndGuardMs), 128 + c.signal) << log();
        const std::string t = log();
        EXPECT_TRUE(Has_Line(t, std::string("signal: ") + (c.signal == SIGTERM ? "SIGTERM" : c.signal == SIGHUP ? "SIGHUP" : "SIGINT")))
            << t;
        // Nothing was answered: no question came, or the one open stayed
        // unanswered.
        EXPECT_EQ(t.find("answer:"), std::string::npos) << t;
        if (c.state != CloseQuestionOpen) {
            EXPECT_EQ(t.find("Ende der Eingabe"), std::string::npos) << t;
        }
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
        std::set<std::string> after = Names_In(run.dir().path());
        after.erase("ui.log");
        std::set<std::string> expected = normal;
        expected.erase("ui.log");
        EXPECT_EQ(after, expected);
        // The lock went with the program: the component opens again.
        EXPECT_EQ(run.run(""), 0) << run.transcript();
        EXPECT_FALSE(run.logged("line: wird bereits von einem anderen Programm")) << run.transcript();
    }
}

// The section editor's tab row marks the open page: its tab reaches up to
// the row's top and has the sheet's face, the others stand lower in the
// button colour.  Reopened, the editor shows the page it was left on, and
// its tab says so.
TEST(WindowSignals, TheSectionEditorsTabRowMarksTheOpenPage)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    SectionEditorRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string log_path = t.run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, t.comp, t.run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    Pause(500);
    const int x0 = t.W / 2 - 367, y0 = t.H / 2 - 257;
    // The tabs' left edges (Basisdaten, Ausrichtung, Punktfedern).
    const int tab_x[3] = {x0 + 17, x0 + 105, x0 + 195};
    const int tab_y = y0 + 40;
    auto open_editor = [&](int seen) {
        EXPECT_TRUE(w.click(t.px(9.0), t.lines.back(), 2));
        return Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: Abschnitt") >= seen; }, kGuardMs);
    };
    // Which tab is drawn open: its top edge (white) on the row's first line
    // and its inside in the sheet's face (a face pixel right of the tabs).
    auto open_tabs = [&](const WindowDump& d) {
        std::string open;
        const uint32_t face = d.at(x0 + 720, y0 + 45);
        for (int k = 0; k < 3; ++k) {
            const bool top = d.at(tab_x[k] + 5, tab_y) == 0xFFFFFF;
            const bool inside = d.at(tab_x[k] + 1, tab_y + 5) == face;
            open += top && inside ? '1' : (!top && !inside ? '0' : '?');
        }
        return open;
    };
    ASSERT_TRUE(open_editor(1)) << log();
    EXPECT_EQ(open_tabs(Settled(w)), "100");
    ASSERT_TRUE(w.click(tab_x[1] + 20, tab_y + 8));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "code: 10002"); }, kGuardMs)) << log();
    EXPECT_EQ(open_tabs(Settled(w)), "010");
    // Closed with Esc and opened again: the page it was left on.
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "code: 2"); }, kGuardMs)) << log();
    Pause(1000);
    ASSERT_TRUE(open_editor(2)) << log();
    EXPECT_EQ(open_tabs(Settled(w)), "010");
    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}

// The other sheets with a row of tabs mark their open tab in the same way,
// as the sheet opens, after another tab was pressed and, where the sheet
// remembers its page, when it opens again.  Driven by UI scripts; the
// tabs' pixels are read from the screenshots the runs take.
TEST(WindowSignals, TheOtherSheetsTabRowsMarkTheOpenPage)
{
    struct Case {
        const char* name;
        std::string enter, open, other, close, leave;   // script pieces
        const char* sheet;                             // its transcript line
        int left, up;                                  // the sheet's top left corner from the screen's centre
        int tab_y;                                     // the row's top, from the sheet's top
        std::vector<int> tab_x;                        // the tabs' left edges, from its left
        const char *opened, *switched, *reopened;      // open tabs; reopened null: not looked at
    };
    const Case cases[] = {
        {"global options", "", "click 20 20\n", "press Berechnung\n", "press Abbrechen\n", "",
         "sheet: globale Optionen", 225, 200, 41, {8, 51, 141, 231, 300, 369}, "100000", "001000", "001000"},
        {"load-collective generation",
         // a new check of the type tree's first group, its second type
         "press Nachweise bearbeiten\npress einen neuen\\nNachweis erzeugen\nclick 340 358\nclick 340 386\npress OK\n",
         "press Lastkollektive generieren\n", "press Lastfallgruppierungen\n", "key Esc\n",
         "press Nachweisbearbeitung abbrechen\n", "sheet: Generierung von Lastkollektiven", 400, 280, 55,
         {15, 205, 395, 585}, "1000", "0010", nullptr},
        {"import and export of the actions", "click 130 20\n", "press speichern und laden\n", "press umbenennen\n",
         "key Esc\n", "press Bearbeitung\\nabbrechen\n", "sheet: Import / Export", 170, 170, 64, {10, 90, 170, 250},
         "1000", "0010", "0010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrelRun run;
        run.useExample("two-span", true);
        auto shot = [&](const char* n) { return "screenshot " + run.file(std::string(n) + ".png") + "\n"; };
        std::string script = c.enter + c.open + shot("opened") + c.other + shot("switched") + c.close;
        if (c.reopened) script += c.open + shot("reopened") + c.close;
        script += c.leave + "press #9\nset #3 no\npress OK\n";
        ASSERT_EQ(run.run(script), 0) << run.transcript();
        EXPECT_TRUE(run.logged(c.sheet)) << run.transcript();
        auto open_tabs = [&](const char* n) {
            Screenshot d(run.file(std::string(n) + ".png"));
            EXPECT_TRUE(d.ok()) << n;
            std::vector<int> x;
            for (int dx : c.tab_x) x.push_back(d.width() / 2 - c.left + dx);
            return Open_Tabs(d, d.height() / 2 - c.up + c.tab_y, x);
        };
        EXPECT_EQ(open_tabs("opened"), c.opened);
        EXPECT_EQ(open_tabs("switched"), c.switched);
        if (c.reopened) {
            EXPECT_EQ(open_tabs("reopened"), c.reopened);
        }
    }
}

// The global options in the window, by real clicks: the sheet opens on
// its remembered tab "Norm", and a click on "Berechnung" marks that tab.
TEST(WindowSignals, TheGlobalOptionsMarkTheTabClickedInTheWindow)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span", true);
    const std::string log_path = run.file("ui.log");
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    Pause(500);
    // The options button of the button bar (a click while its picture
    // area starts up is lost: clicked again then).
    bool open = false;
    for (int k = 0; k < 5 && !open; ++k) {
        ASSERT_TRUE(w.click(20, 20));
        open = Wait_Until([&] { return Has_Line(log(), "sheet: globale Optionen"); }, 3000);
    }
    ASSERT_TRUE(open) << log();
    WindowDump d = Settled(w);
    // The sheet, 449 x 399, stands in the middle of the window.
    const int x0 = d.width() / 2 - 225, y = d.height() / 2 - 200 + 41;
    std::vector<int> x;
    for (int dx : {8, 51, 141, 231, 300, 369}) x.push_back(x0 + dx);
    EXPECT_EQ(Open_Tabs(d, y, x), "100000");
    ASSERT_TRUE(w.click(x[2] + 30, y + 10));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "code: 10002"); }, kGuardMs)) << log();
    EXPECT_EQ(Open_Tabs(Settled(w), y, x), "001000");
    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}

// The result pane scrolled down by the wheel keeps its place when the
// window is resized (the main sheet is built anew for the new size).
TEST(WindowSignals, AResizeKeepsTheResultPanesPlace)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    // Calculated and saved, so that the window opens with results.
    ASSERT_EQ(run.run("press Berechnung\\nstarten\nclick 198 20\n"), 0) << run.transcript();
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    // The results of a file just opened are calculated anew on a click.
    Pause(500);
    ASSERT_TRUE(w.move(287, 26));
    Pause(300);
    ASSERT_TRUE(w.click(287, 26));
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "code: 11"); }, kGuardMs)) << log();
    const WindowDump top = Settled(w);
    ASSERT_TRUE(top.ok());
    const int W = top.width(), H = top.height();
    // The result pane: the lower part of the window right of the tree.
    const int x0 = 260, y0 = H / 2 + 20, x1 = W - 30, y1 = H - 40;
    ASSERT_TRUE(w.wheel_down(700, (y0 + y1) / 2, 5));
    const WindowDump scrolled = Settled(w);
    ASSERT_GT(scrolled.differing(top, x0, y0, x1, y1), 1000) << "the wheel did not scroll the result pane";
    // Narrower and back: the sheet is built twice anew.
    const int sheets = Count_Lines_Starting(log(), "sheet: (ohne Titel)");
    ASSERT_TRUE(w.resize(W - 40, H));
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > sheets; }, kGuardMs));
    Settled(w);
    ASSERT_TRUE(w.resize(W, H));
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "sheet: (ohne Titel)") > sheets + 1; }, kGuardMs));
    const WindowDump resized = Settled(w);
    ASSERT_EQ(resized.width(), W);
    EXPECT_EQ(resized.differing(scrolled, x0, y0, x1, y1), 0) << "the result pane moved";
    EXPECT_GT(resized.differing(top, x0, y0, x1, y1), 1000) << "the result pane is back at the top";
    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}

// The page viewer by real keys and wheel steps: the arrows and the wheel
// turn the pages, Esc closes, and the folder holds what it held before.
TEST(WindowSignals, ThePageViewerTurnsByArrowsAndWheelClosesOnEscAndLeavesNothing)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    ASSERT_EQ(run.run("press Berechnung\\nstarten\nclick 198 20\n"), 0) << run.transcript();
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, comp, run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs));
    // The print button opens its popup; its middle button views the list.
    // A picture area of the button bar that the pointer entered before (the
    // place a test before left it at) may still be taking the moves when the
    // machine is busy; the pointer then rests on the system view first, and
    // the popup is tried again.
    auto open_viewer = [&](int seen) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_TRUE(w.move(700, 300));
            Pause(1000);
            EXPECT_TRUE(w.move(530, 30));
            EXPECT_TRUE(w.move(540, 20));
            Pause(1000);
            EXPECT_TRUE(w.move(564, 60));
            Pause(300);
            EXPECT_TRUE(w.click(564, 60));
            if (Wait_Until([&] { return Count_Lines_Starting(log(), "view: page 1 of ") >= seen; }, kGuardMs / 3))
                return true;
        }
        return false;
    };
    // The first view calculates the results of the file just opened; Esc
    // closes it.
    ASSERT_TRUE(open_viewer(1)) << log();
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "view: closed, ") >= 1; }, kGuardMs)) << log();
    // The list shown is removed just after the close is said.
    ASSERT_TRUE(Wait_Until([&] { return !std::filesystem::exists(comp + "VIEW.JOX"); }, kGuardMs));
    std::set<std::string> before = Names_In(run.dir().path());
    ASSERT_TRUE(open_viewer(2)) << log();
    // The viewer's title is the component's name, not its path.
    const std::string name = std::filesystem::path(comp).filename().string();
    EXPECT_TRUE(Has_Line(log(), "view: " + comp + "VIEW.JOX (" + name + ")")) << log();
    EXPECT_TRUE(Has_Line(log(), "sheet: " + name)) << log();
    auto turns_to = [&](const std::string& key_or_wheel, int page, int seen) {
        if (key_or_wheel == "wheel-down") EXPECT_TRUE(w.wheel_down(640, 500, 1));
        else if (key_or_wheel == "wheel-up") EXPECT_TRUE(w.wheel_up(640, 500, 1));
        else EXPECT_TRUE(w.key(key_or_wheel));
        return Wait_Until([&] {
            return Count_Lines_Starting(log(), "view: page " + std::to_string(page) + " of ") >= seen;
        }, kGuardMs);
    };
    EXPECT_TRUE(turns_to("Right", 2, 1)) << log();
    EXPECT_TRUE(turns_to("Left", 1, 3)) << log();
    EXPECT_TRUE(turns_to("wheel-down", 2, 2)) << log();
    EXPECT_TRUE(turns_to("wheel-up", 1, 4)) << log();
    ASSERT_TRUE(w.key("Escape"));
    ASSERT_TRUE(Wait_Until([&] { return Count_Lines_Starting(log(), "view: closed, ") >= 2; }, kGuardMs)) << log();
    // The list shown is removed after the viewer has closed and said so.
    before.erase("ui.log");
    std::set<std::string> after;
    Wait_Until([&] {
        after = Names_In(run.dir().path());
        after.erase("ui.log");
        return after == before;
    }, kGuardMs);
    EXPECT_EQ(after, before);
    kill(w.pid(), SIGTERM);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM);
}

// The transcript goes into a named pipe whose reader stops reading once the
// main window is up (and whose buffer is then full): the program waits for
// no line it cannot write, so SIGTERM ends it as always, and standard
// error names the lines the pipe did not take.
TEST(WindowSignals, ASignalEndsTheWindowWhoseTranscriptPipeIsNoLongerRead)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string fifo = run.file("ui.pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::vector<std::string> env = run.environment();
    for (std::string& e : env)
        if (e.rfind("KWX_UI_LOG=", 0) == 0) e = "KWX_UI_LOG=" + fifo;
    // The program's standard error goes to a file: it inherits this
    // process's while it starts.
    const std::string err = run.file("stderr.txt");
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(err_fd, 0);
    const int saved_err = dup(2);
    WindowRun w(BREL_EXE, comp, env);
    dup2(err_fd, 2);
    const bool started = w.start(kGuardMs);
    dup2(saved_err, 2);
    close(saved_err);
    close(err_fd);
    ASSERT_TRUE(started) << "no window: " << w.early_ends();
    std::string seen;
    ASSERT_TRUE(Wait_Until([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) seen.append(buffer, size_t(n));
        return seen.find("\nsheet: (ohne Titel)\n") != std::string::npos;
    }, kGuardMs)) << seen;
    // Nobody reads from here on; the pipe is filled up.
    const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    // A click that opens a sheet (a line for the transcript), then the signal.
    ASSERT_TRUE(w.click(650, 20));
    Pause(300);
    ASSERT_EQ(kill(w.pid(), SIGTERM), 0);
    // A guard against a program held in its write, not a measurement.
    EXPECT_EQ(w.wait_exit(5000), 128 + SIGTERM);
    close(filler);
    close(reader);
    const std::string text = Read_Text(err);
    EXPECT_NE(text.find("Signal SIGTERM erhalten, Programm beendet"), std::string::npos) << text;
    EXPECT_NE(text.find("brel: Protokolldatei " + fifo + " (KWX_UI_LOG): "), std::string::npos) << text;
    EXPECT_NE(text.find(" nicht geschrieben (die Pipe nimmt nichts an)"), std::string::npos) << text;
}
