// The main window in script runs: picture buttons with hover pictures,
// tooltips and popup rows, the splitter, another screen size, the quit
// question, a missing picture file and the runtime's documented example.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/system_view_util.h"

namespace {

using namespace e2e;

constexpr uint32_t kHoverFace = 0xFFF0BE, kHoverFrame = 0xE08000, kWhite = 0xFFFFFF;

TEST(MainWindow, ButtonHoverTooltipAndPopupRow)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string script =
        "move 20 20\n"
        "screenshot " + run.file("hover.png") + "\n"
        "wait 500\n"
        "screenshot " + run.file("tip.png") + "\n"
        "move 55 20\n"
        "screenshot " + run.file("popup.png") + "\n"
        "move 58 60\n"
        "click 58 60\n"
        "key Esc\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    // The first button of the left area (5..39, 5..40) under the mouse.
    Screenshot hover(run.file("hover.png"));
    ASSERT_TRUE(hover.ok());
    EXPECT_GT(hover.count(kHoverFace, 6, 6, 38, 40), 200) << "hover face";
    EXPECT_GT(hover.count(kHoverFrame, 6, 6, 38, 40), 60) << "hover frame";
    EXPECT_EQ(hover.count(kHoverFace, 42, 6, 74, 40), 0) << "the next button stays normal";
    // After resting, the tooltip box: white with a black frame, 20 pixels
    // below the mouse.
    Screenshot tip(run.file("tip.png"));
    ASSERT_TRUE(tip.ok());
    EXPECT_TRUE(run.logged("tooltip: globale\\nEinstellungen")) << run.transcript();
    EXPECT_GT(tip.count(kWhite, 21, 41, 100, 70) - hover.count(kWhite, 21, 41, 100, 70), 500);
    EXPECT_EQ(tip.at(20, 40), 0x000000u) << "the tooltip's frame starts at the mouse";
    // Popup A (40, 45 .. 145, 80) with the three creation buttons.
    Screenshot popup(run.file("popup.png"));
    ASSERT_TRUE(popup.ok());
    EXPECT_GT(popup.count(0xD4D0C8, 41, 46, 144, 79) - hover.count(0xD4D0C8, 41, 46, 144, 79), 1500)
        << "the popup's button faces";
    // Its first button answers -4: a new line load, whose dialog opens.
    EXPECT_TRUE(run.logged("sheet: Neue Linienlast erzeugen")) << run.transcript();
}

// The sheet's own buttons show their hints as the bar's pictures do: the
// start button (269..305, 16..40) after the mouse has rested on it, the box
// gone once the mouse moves on.
TEST(MainWindow, StartButtonShowsItsHintAfterARest)
{
    BrelRun run;
    run.useExample("two-span");
    const int mx = 287, my = 28;
    const std::string script =
        "move " + std::to_string(mx) + " " + std::to_string(my) + "\n"
        "screenshot " + run.file("before.png") + "\n"
        "wait 100\n"
        "screenshot " + run.file("early.png") + "\n"
        "wait 400\n"
        "screenshot " + run.file("tip.png") + "\n"
        "move 700 600\n"
        "screenshot " + run.file("after.png") + "\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    Screenshot before(run.file("before.png")), early(run.file("early.png")), tip(run.file("tip.png")),
        after(run.file("after.png"));
    ASSERT_TRUE(before.ok() && early.ok() && tip.ok() && after.ok());
    EXPECT_TRUE(run.logged("tooltip: Berechnung\\nstarten")) << run.transcript();
    // the box's frame begins at the mouse x, 20 pixels below it; two lines
    // of text on white
    const int x0 = mx, y0 = my + 20;
    EXPECT_EQ(tip.at(x0, y0), 0x000000u) << "the frame's corner";
    EXPECT_EQ(tip.at(x0 + 1, y0 + 1), kWhite);
    int right = x0 + 1;
    while (right < x0 + 200 && tip.at(right, y0) == 0x000000u) ++right;
    EXPECT_GT(right - x0, 40) << "the top edge is as wide as \"Berechnung\"";
    int bottom = y0 + 1;
    while (bottom < y0 + 100 && tip.at(x0, bottom) == 0x000000u) ++bottom;
    EXPECT_GT(bottom - y0, 20) << "room for two lines";
    const auto dark = [](uint32_t c) { return Screenshot::red(c) < 100 && Screenshot::green(c) < 100; };
    EXPECT_GT(tip.count_if(dark, x0 + 3, y0 + 3, right - 3, bottom - 3), 40) << "its text";
    // not before the rest, and the screen under it put back afterwards
    for (int y = y0; y < bottom; y += 3)
        for (int x = x0; x < right; x += 3) {
            ASSERT_EQ(early.at(x, y), before.at(x, y)) << x << "," << y;
            ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y;
        }
}

TEST(MainWindow, SplitterDragShowsAndHidesTheSystemView)
{
    BrelRun run;
    run.useExample("two-span");   // its stored layout hides the system view
    // Two action lanes above the two view bands of the 12 m beam.
    const std::string script = "drag 600 48 600 560\n"
                               "screenshot " + run.file("open.png") + "\n"
                               "drag 600 560 600 48\n"
                               "screenshot " + run.file("closed.png") + "\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    Screenshot open(run.file("open.png")), closed(run.file("closed.png"));
    ASSERT_TRUE(open.ok() && closed.ok());
    const int x = Beam_Px(1280, 3.0, 12.0);
    const std::vector<int> lines = Span_Lines(open, x, 46, 553);
    EXPECT_EQ(lines.size(), 2u) << "both view bands of the system view";
    // the result window begins at the grip: system top 45 + the drag to 560
    EXPECT_EQ(open.at(640, 559), 0x000000u) << "splitter grip above the result window";
    EXPECT_TRUE(Span_Lines(closed, x, 46, 1000).empty());
}

TEST(MainWindow, SmallerScreenLaysThePanesOutAnew)
{
    BrelRun run;
    ASSERT_FALSE(Use_Two_Span(run, 560).empty());
    run.setEnv("KWX_SCREEN=1024x768");
    ASSERT_EQ(run.run("screenshot " + run.file("small.png") + "\n"), 0) << run.transcript();
    Screenshot shot(run.file("small.png"));
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 768);
    const std::vector<int> lines = Span_Lines(shot, Beam_Px(1024, 3.0, 12.0), 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    for (double x : {0.0, 6.0, 12.0}) {
        const int px = Beam_Px(1024, x, 12.0);
        EXPECT_GT(shot.count(kDarkGreen, px - 8, lines.back(), px + 8, lines.back() + 22), 10) << x;
    }
    // The result window from 560 + 52 to the status line, with its notice.
    EXPECT_GT(shot.count_if(Dark, 300, 620, 724, 740), 40) << "neue Berechnung erforderlich";
    // Two status fields across the bottom, the second from the middle on.
    EXPECT_EQ(shot.at(512, 752), shot.at(200, 752));
}

TEST(MainWindow, QuitQuestionStandsOnItsSheetAndLeavesNothingBehind)
{
    BrelRun run;
    ASSERT_FALSE(Use_Two_Span(run, 560).empty());
    const std::string script = "screenshot " + run.file("before.png") + "\n"
                               "press #9\n"
                               "screenshot " + run.file("question.png") + "\n"
                               "key Esc\n"
                               "screenshot " + run.file("after.png") + "\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN"));
    Screenshot before(run.file("before.png")), question(run.file("question.png")), after(run.file("after.png"));
    ASSERT_TRUE(before.ok() && question.ok() && after.ok());
    // The sheet is 230 x 115 around the screen centre; its text 20 in.
    const int x0 = 640 - 115, y0 = 512 - 57;
    EXPECT_GT(question.count_if(Dark, x0 + 20, y0 + 28, x0 + 160, y0 + 62), 150) << "the question's text";
    int differing = 0;
    for (int y = y0 - 10; y < y0 + 130; ++y)
        for (int x = x0 - 10; x < x0 + 245; ++x) differing += before.at(x, y) != after.at(x, y);
    EXPECT_EQ(differing, 0) << "Esc puts the screen back as it was";
}

TEST(MainWindow, MissingPictureFileIsReportedOnce)
{
    BrelRun run;
    run.useExample("two-span");
    EXPECT_EQ(run.run("move 20 20\nmove 60 20\nmove 600 600\n"), 0);
    EXPECT_EQ(run.output().find("Fehler in Draw_FunBut"), std::string::npos) << run.output();

    // A program directory without the button pictures.
    const std::string exec = run.file("exec");
    std::filesystem::create_directories(exec);
    for (const auto& e : std::filesystem::directory_iterator(sourceRoot() + "/data/exec"))
        if (e.path().filename() != "partbuts.bmp")
            std::filesystem::copy(e.path(), exec + "/" + e.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
    run.setEnv("EXEC=" + exec);
    EXPECT_EQ(run.run("move 20 20\nmove 60 20\nmove 600 600\n"), 0) << run.transcript();
    const std::string out = run.output();
    const size_t first = out.find("Fehler in Draw_FunBut");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find("Fehler in Draw_FunBut", first + 1), std::string::npos) << out;
}

// The status line of a 1280 x 1024 screen: two fields of equal width from
// x 4 to 582 and from 584 to 1275, y 1003 to 1018.  Field 1 names the
// selected result once there are results; field 0 never holds text.
TEST(MainWindow, StatusFieldNamesTheSelectedResult)
{
    BrelRun run;
    ASSERT_FALSE(Use_Two_Span(run, 560).empty());
    const std::string script = "screenshot " + run.file("before.png") + "\n"
                               "press Berechnung\\nstarten\n"
                               "screenshot " + run.file("first.png") + "\n"
                               "choose #12 NW1/LG1\n"
                               "screenshot " + run.file("other.png") + "\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    Screenshot before(run.file("before.png")), first(run.file("first.png")), other(run.file("other.png"));
    ASSERT_TRUE(before.ok() && first.ok() && other.ok());
    const int y0 = 1003, y1 = 1018;
    for (const Screenshot* shot : {&before, &first, &other}) {
        EXPECT_EQ(shot->count_if(Dark, 6, y0 + 1, 580, y1 - 1), 0) << "field 0 stays empty";
        EXPECT_EQ(shot->at(4, y0 + 7), shot->at(584, y0 + 7)) << "both fields are drawn alike";
    }
    EXPECT_EQ(before.count_if(Dark, 586, y0 + 1, 1273, y1 - 1), 0) << "no results, no name";
    // "Einwirkung 1: Lastfall 1: G1", written 4 pixels in from the field's left edge
    const int text = first.count_if(Dark, 586, y0 + 1, 1273, y1 - 1);
    EXPECT_GT(text, 60);
    EXPECT_EQ(first.count_if(Dark, 585, y0 + 1, 587, y1 - 1), 0);
    EXPECT_GT(first.count_if(Dark, 588, y0 + 1, 600, y1 - 1), 0);
    EXPECT_EQ(first.count_if(Dark, 900, y0 + 1, 1273, y1 - 1), 0) << "a short name";
    // Another entry, another name.
    int differing = 0;
    for (int y = y0 + 1; y < y1; ++y)
        for (int x = 586; x < 1274; ++x) differing += first.at(x, y) != other.at(x, y);
    EXPECT_GT(differing, 20);
    EXPECT_GT(other.count_if(Dark, 586, y0 + 1, 1273, y1 - 1), 60);
}

// The picture buttons whose commands the button areas perform themselves:
// the global options (-1), the print display options (-15) and deselecting
// everything (-12).
TEST(MainWindow, PictureButtonCommandsAct)
{
    BrelRun run;
    ASSERT_FALSE(Use_Two_Span(run, 560).empty());
    const struct {
        const char* press;
        const char* sheet;
    } sheets[] = {{"#-1", "sheet: globale Optionen"}, {"#-15", "sheet: Darstellungsoptionen (Drucker)"}};
    for (const auto& c : sheets) {
        ASSERT_EQ(run.run(std::string("press ") + c.press + "\nkey Esc\n"), 0) << run.transcript();
        EXPECT_TRUE(run.logged(c.sheet)) << c.press << "\n" << run.transcript();
    }
    // A span picked in the side view turns red in both views; -12 clears it.
    const int x = Beam_Px(1280, 3.0, 12.0);
    ASSERT_EQ(run.run("screenshot " + run.file("plain.png") + "\n"), 0);
    Screenshot plain(run.file("plain.png"));
    const std::vector<int> lines = Span_Lines(plain, x, 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    const std::string click = "click " + std::to_string(x) + " " + std::to_string(lines.back()) + "\n";
    ASSERT_EQ(run.run(click + "screenshot " + run.file("picked.png") + "\npress #-12\nscreenshot " +
                      run.file("cleared.png") + "\n"),
              0)
        << run.transcript();
    Screenshot picked(run.file("picked.png")), cleared(run.file("cleared.png"));
    ASSERT_TRUE(picked.ok() && cleared.ok());
    auto reddish = [](uint32_t c) { return S::red(c) > 150 && S::green(c) < 90 && S::blue(c) < 90; };
    for (int y : lines) {
        EXPECT_GT(picked.count_if(reddish, x - 20, y - 1, x + 20, y + 1), 40) << y;
        EXPECT_EQ(cleared.count_if(reddish, x - 20, y - 1, x + 20, y + 1), 0) << y;
    }
    EXPECT_EQ(Span_Lines(cleared, x, 46, 604), lines) << "black span lines again";
}

// The example of platform/ui_runtime/README.md, taken from the file.
TEST(MainWindow, RuntimeReadmeExampleRuns)
{
    std::ifstream in(sourceRoot() + "/platform/ui_runtime/README.md");
    std::string line, script;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "```" && inside) break;
        if (inside) script += line + "\n";
        if (line == "```" && script.empty() && !inside) inside = true;
    }
    ASSERT_NE(script.find("press #5"), std::string::npos) << script;
    BrelRun run;
    run.useExample("two-span");
    const size_t shot = script.find("results.png");
    ASSERT_NE(shot, std::string::npos);
    script.replace(shot, 11, run.file("results.png"));
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string log = run.transcript();
    EXPECT_EQ(log.find("script:"), std::string::npos) << log;
    EXPECT_TRUE(run.logged("screenshot: " + run.file("results.png"))) << log;
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << log;
}

}  // namespace
