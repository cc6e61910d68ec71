// A user's own beam in the SDL window, by real X input events (xdotool)
// only: the set-up "Bauteil einrichten" driven by clicks and typed digits
// builds three spans of 5, 6 and 5 m (IPE 300, S235) with a permanent load
// of 10 kN/m and an imposed one of 5 kN/m and a check to EC3; "Abschnitt
// unterteilen" with a typed count adds a point; a click on the calculation
// button calculates, the check runs over its standard extremisation and the
// result list offers the check.  The number fields of the object dialogs take what
// is typed into them; a sheet that closes leaves the main window as a full
// repaint (forced by a resize of the window) draws it; a drag of a slider's
// knob scrolls its pane the way of the drag.  Needs a display: under CTest
// it runs inside Xvfb (see tests/e2e/extra.cmake).
#include <gtest/gtest.h>

#include <climits>
#include <algorithm>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/system_view_util.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 60000;

// How often the text occurs.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The transcript lines starting with the prefix.
std::vector<std::string> Lines_With(const std::string& log, const std::string& prefix, size_t from = 0)
{
    std::vector<std::string> lines;
    for (size_t at = log.find(prefix, from); at != std::string::npos; at = log.find(prefix, at + 1)) {
        if (at > 0 && log[at - 1] != '\n') continue;
        const size_t end = log.find('\n', at);
        lines.push_back(log.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

// A program in its window with its transcript.
struct Session {
    BrelRun run;
    std::unique_ptr<WindowRun> w;
    std::string log_path;

    std::string log() const { return Read_Text(log_path); }
    int codes() const { return int(Lines_With(log(), "code: ").size()); }
    bool start(const std::string& comp)
    {
        log_path = run.file("ui.log");
        std::remove(log_path.c_str());
        w = std::make_unique<WindowRun>(BREL_EXE, comp, run.environment());
        return w->start(kGuardMs);
    }
    // Starts the program on a new component of the scratch folder: the
    // set-up "Bauteil einrichten" opens.
    bool start_wizard(const std::string& name)
    {
        return start(run.file(name)) && wait_line("sheet: Bauteil einrichten");
    }
    // Waits until the transcript holds the line `count` times at least.
    bool wait_line(const std::string& line, int count = 1)
    {
        return Wait_Until([&] { return int(Lines_With(log(), line).size()) >= count; }, kGuardMs);
    }
    // A click that the sheet answers with a code: waits for the code.
    bool click_code(int x, int y, int n = 1)
    {
        const int before = codes();
        return w->click(x, y, n) && Wait_Until([&] { return codes() > before; }, kGuardMs);
    }
    // The window as it shows now, once two dumps in a row agree.
    WindowDump settled()
    {
        std::unique_ptr<WindowDump> last = std::make_unique<WindowDump>(w->window());
        Wait_Until([&] {
            auto now = std::make_unique<WindowDump>(w->window());
            const bool same = now->ok() && last->ok() && now->differing(*last, 0, 0, now->width() - 1, now->height() - 1) == 0;
            last = std::move(now);
            return same;
        }, kGuardMs);
        return *last;
    }
    // A full repaint of the main window, forced by a resize there and back
    // (each rebuilds the main sheet).
    WindowDump repainted()
    {
        const WindowDump now = settled();
        const int sheets = int(Lines_With(log(), "sheet: (ohne Titel)").size());
        EXPECT_TRUE(w->resize(now.width() - 1, now.height()));
        EXPECT_TRUE(wait_line("sheet: (ohne Titel)", sheets + 1)) << log();
        EXPECT_TRUE(w->resize(now.width(), now.height()));
        EXPECT_TRUE(wait_line("sheet: (ohne Titel)", sheets + 2)) << log();
        return settled();
    }
};

// A point in the content of the set-up's view area: the sheet of 521 x 420
// pixels centred on the screen, the area 5 and 35 pixels inside it.
int Wx(int W, int x) { return W / 2 - 260 + 5 + x; }
int Wy(int H, int y) { return H / 2 - 210 + 35 + y; }

// The rows of a dump at column x where a span line is drawn (black, light
// grey, black between light grey).
std::vector<int> Span_Rows(const WindowDump& d, int x, int y0, int y1)
{
    std::vector<int> rows;
    for (int y = y0; y < y1; ++y)
        if (d.at(x, y - 1) == kBlack && d.at(x, y) == kLightGrey && d.at(x, y + 1) == kBlack &&
            d.at(x, y - 2) == kLightGrey && d.at(x, y + 2) == kLightGrey)
            rows.push_back(y);
    return rows;
}

// The section records of a saved input file (one profile name each).
int Sections(const std::string& inp) { return Count(inp, "IPE300"); }

TEST(WindowFields, WizardBeamByClicksAndTypedKeysIsCalculatedCheckedAndSubdivided)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    const std::string comp = s.run.file("B0042");
    ASSERT_TRUE(s.start(comp)) << "no window: " << s.w->early_ends();
    ASSERT_TRUE(s.wait_line("sheet: Bauteil einrichten")) << s.log();
    const int W = 1280, H = 1024;
    auto at = [&](int x, int y) { return std::pair<int, int>{Wx(W, x), Wy(H, y)}; };
    auto click = [&](int x, int y) {
        const auto p = at(x, y);
        return s.click_code(p.first, p.second);
    };
    auto next = [&] { return click(450, 363); };
    // A number field: a click into it, the digits typed, Enter.
    auto field = [&](int x, int y, const std::string& digits) {
        return click(x, y) && s.w->type(digits) && s.w->key("Return");
    };

    ASSERT_TRUE(click(110, 192));   // page 1: Eurocode
    ASSERT_TRUE(next());
    ASSERT_TRUE(field(123, 148, "3"));   // page 2: three spans
    ASSERT_TRUE(next());
    // Page 3: the lengths, Enter going on to the next field.
    ASSERT_TRUE(click(133, 161));
    for (const char* length : {"5", "6", "5"}) ASSERT_TRUE(s.w->type(length) && s.w->key("Return"));
    ASSERT_TRUE(next());   // page 4: supports as they are
    ASSERT_TRUE(next());   // page 5: IPE 300 in S235, the default
    ASSERT_TRUE(next());
    // Page 6: the action editor; its load-structure assistant makes one
    // permanent and one imposed load case from the counts typed into it.
    {
        const auto p = at(380, 98);
        ASSERT_TRUE(s.w->click(p.first, p.second));
    }
    ASSERT_TRUE(s.wait_line("sheet: Assistent zur Laststrukturierung")) << s.log();
    ASSERT_TRUE(s.click_code(820, 782));   // "weiter": the counts
    ASSERT_TRUE(s.wait_line("sheet: Assistent zur Laststrukturierung", 2)) << s.log();
    for (const int y : {297, 336})   // "ständige Lasten", "Wohn-, Büroräume"
        ASSERT_TRUE(s.click_code(430, y) && s.w->type("1") && s.w->key("Return"));
    ASSERT_TRUE(s.click_code(820, 782));    // "fertig"
    ASSERT_TRUE(s.click_code(1103, 824));   // "Bearbeitung beenden"
    ASSERT_TRUE(next());
    // Page 7: no self weight, 10 kN/m on load case 1, 5 kN/m on load case 2.
    ASSERT_TRUE(click(143, 108));
    ASSERT_TRUE(field(214, 130, "10"));
    ASSERT_TRUE(field(214, 156, "5"));
    ASSERT_TRUE(next());
    ASSERT_TRUE(click(37, 124));   // page 8: EC3, first order only
    {
        const auto p = at(450, 363);   // "fertigstellen"
        ASSERT_TRUE(s.w->click(p.first, p.second));
    }
    ASSERT_TRUE(s.wait_line("sheet: (ohne Titel)")) << s.log();

    // What the fields took, as the set-up wrote it.
    const std::string written = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(Sections(written), 4) << written;
    EXPECT_EQ(Count(written, "\n5.000000\n"), 2) << written;
    EXPECT_EQ(Count(written, "\n6.000000\n"), 1) << written;
    // The first-order check extremises with the standard factors; the set-up
    // adds no control points of its own.
    EXPECT_NE(written.find("\xAEStandardextremierung\xAF"), std::string::npos) << written;
    EXPECT_NE(written.find("\nCONTROLPOINTS 1\n 0\n"), std::string::npos) << written;

    // The new component calculates as it opens; the calculation is
    // switched to the button ("autom." off).
    ASSERT_TRUE(Wait_Until([&] { return Count(s.log(), "progress: close") > 0; }, kGuardMs)) << s.log();
    ASSERT_TRUE(s.click_code(239, 22));
    EXPECT_FALSE(Lines_With(s.log(), "code: 10").empty()) << s.log();

    // "Abschnitt unterteilen" on span 2: one intermediate point typed.  The
    // system view is scrolled until a span line shows; a double click on it
    // in the middle of the beam (span 2) opens the section editor.
    const int view_x = 640;
    std::vector<int> rows;
    for (int step = 0; step < 40 && rows.empty(); ++step) {
        const WindowDump d = s.settled();
        for (int x = 300; x < W - 300 && rows.empty(); x += 60) rows = Span_Rows(d, x, 46, 600);
        if (rows.empty()) {
            ASSERT_TRUE(s.w->wheel_down(view_x, 100, 1));
        }
    }
    ASSERT_FALSE(rows.empty()) << "no span line in the system view";
    const int opened = int(Lines_With(s.log(), "sheet: Abschnitt 2").size());
    ASSERT_TRUE(s.w->click(view_x, rows.front(), 2));
    ASSERT_TRUE(s.wait_line("sheet: Abschnitt 2", opened + 1)) << s.log();
    const int x0 = W / 2 - 367, y0 = H / 2 - 257;
    ASSERT_TRUE(s.click_code(x0 + 638, y0 + 50));    // "Teilung"
    ASSERT_TRUE(s.click_code(x0 + 120, y0 + 214));   // "1|2|3"
    ASSERT_TRUE(s.wait_line("sheet: Abschnitt unterteilen")) << s.log();
    const int sx0 = W / 2 - 188, sy0 = H / 2 - 161;
    ASSERT_TRUE(s.click_code(sx0 + 11 + 32, sy0 + 42 + 86));   // "Zwischenpunkte"
    ASSERT_TRUE(s.w->type("1") && s.w->key("Return"));
    ASSERT_TRUE(s.click_code(sx0 + 348, sy0 + 302));   // OK
    // The new node's support sheet: taken as it opens.
    ASSERT_TRUE(Wait_Until([&] { return !Lines_With(s.log(), "sheet: Auflager").empty(); }, kGuardMs)) << s.log();
    ASSERT_TRUE(s.click_code(W / 2 + 170, H / 2 + 157));
    // A click on the calculation button calculates the subdivided beam; the
    // check runs over its standard extremisation, and the result list offers
    // it.
    const size_t calculated = s.log().size();
    ASSERT_TRUE(s.click_code(300, 35));
    EXPECT_FALSE(Lines_With(s.log(), "code: 11").empty()) << s.log();
    ASSERT_TRUE(Wait_Until([&] { return Count(s.log().substr(calculated), "progress: close") > 0; }, kGuardMs))
        << s.log();
    const std::string run_log = s.log().substr(calculated);
    EXPECT_NE(run_log.find("progress: caption 1 Extremierung 1: Standardextremierung"), std::string::npos) << run_log;
    EXPECT_EQ(run_log.find("nichts zu pr"), std::string::npos) << run_log;
    const size_t listed = s.log().size();
    ASSERT_TRUE(s.w->click(340, 24));
    ASSERT_TRUE(Wait_Until([&] { return !Lines_With(s.log(), "list: ", listed).empty(); }, kGuardMs)) << s.log();
    const std::string offered = Lines_With(s.log(), "list: ", listed).front();
    EXPECT_NE(offered.find("Nachw. 1"), std::string::npos) << offered;
    ASSERT_TRUE(s.w->key("Escape"));
    // Save, end.
    const std::string before_save = testsupport::readFile(comp + "-.INP");
    ASSERT_TRUE(s.w->click(200, 20));
    ASSERT_TRUE(Wait_Until([&] { return testsupport::readFile(comp + "-.INP") != before_save; }, kGuardMs)) << s.log();
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(Sections(saved), 5) << saved;
    EXPECT_EQ(Count(saved, "\n3.000000\n"), 2) << saved;
    ASSERT_TRUE(s.w->click(650, 20));
    ASSERT_TRUE(s.wait_line("sheet: BEARBEITUNG BEENDEN")) << s.log();
    ASSERT_TRUE(s.w->key("Return"));
    EXPECT_EQ(s.w->wait_exit(kGuardMs), 0) << s.log();
}

// The box around the pixels that differ, as text.
std::string Differing_Box(const WindowDump& a, const WindowDump& b)
{
    int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return std::to_string(x0) + " " + std::to_string(y0) + " - " + std::to_string(x1) + " " + std::to_string(y1);
}

// The two-span example calculated in the window, its result window shown.
bool Two_Span_Calculated(Session& s, std::string* comp)
{
    *comp = Use_Two_Span(s.run, 560);
    if (comp->empty() || !s.start(*comp) || !s.wait_line("sheet: (ohne Titel)")) return false;
    s.w->click(300, 35);
    return Wait_Until([&] { return std::filesystem::exists(*comp + "NWLB.JOX"); }, kGuardMs) &&
           Wait_Until([&] { return Count(s.log(), "progress: close") > 0; }, kGuardMs);
}

TEST(WindowFields, MainWindowAfterTheSectionEditorClosesIsAsAFullRepaintDrawsIt)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    std::string comp;
    ASSERT_TRUE(Two_Span_Calculated(s, &comp)) << s.log();
    const WindowDump start = s.settled();
    const int W = start.width(), H = start.height();
    const std::vector<int> lines = Span_Rows(start, Beam_Px(W, 3.0, 12.0), 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    const int x0 = W / 2 - 367, y1 = H / 2 + 256;
    struct Case {
        const char* button;
        int x, y;
    };
    // "Abbrechen" at the sheet's lower left, OK at its lower right.
    const Case cases[] = {{"Abbrechen", x0 + 37, y1 - 19}, {"OK", x0 + 734 - 32, y1 - 19}};
    for (const Case& c : cases) {
        const int opened = int(Lines_With(s.log(), "sheet: Abschnitt 1").size());
        ASSERT_TRUE(s.w->click(Beam_Px(W, 2.0, 12.0), lines.front(), 2));
        ASSERT_TRUE(s.wait_line("sheet: Abschnitt 1", opened + 1)) << s.log();
        const size_t shown = s.log().size();
        ASSERT_TRUE(s.w->click(c.x, c.y));
        ASSERT_TRUE(Wait_Until([&] { return !Lines_With(s.log(), "code: ", shown).empty(); }, kGuardMs)) << s.log();
        const WindowDump after = s.settled();
        const WindowDump fresh = s.repainted();
        ASSERT_TRUE(after.ok() && fresh.ok());
        EXPECT_EQ(after.differing(fresh, 0, 0, W - 1, H - 1), 0)
            << c.button << ": the window differs from its repaint in " << Differing_Box(after, fresh);
    }
}

// The number fields of the object dialogs, typed into by real keys: each
// dialog opened by a double click in the system view, every field clicked
// and typed into (once with the button held until after the keys), Enter, OK; the saved file holds every typed value (the
// offsets from cm to m and from degrees to radians as the file keeps them).
TEST(WindowFields, EveryTypedNumberOfTheObjectDialogsReachesTheSavedFile)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    const std::string comp = Use_Two_Span(s.run, 560);
    ASSERT_FALSE(comp.empty());
    const std::string original = testsupport::readFile(comp + "-.INP");
    ASSERT_TRUE(s.start(comp) && s.wait_line("sheet: (ohne Titel)")) << s.log();
    const WindowDump start = s.settled();
    const int W = start.width(), H = start.height(), cx = W / 2, cy = H / 2;
    auto px = [&](double x) { return Beam_Px(W, x, 12.0); };
    const std::vector<int> lines = Span_Rows(start, px(3.0), 46, 604);
    ASSERT_EQ(lines.size(), 2u);
    int q_row = -1;
    for (int y = 46; y < 604 && q_row < 0; ++y)
        if (start.at(px(4.5), y) == kBlue) q_row = y;
    ASSERT_GT(q_row, 0);
    struct Field {
        int dx, dy;   // from the screen's centre (the dialogs are centred)
        const char* typed;
        bool held = false;   // typed while the button is held down
    };
    struct Case {
        const char* sheet;
        int x, y;   // the double click
        std::vector<Field> fields;
        int ok_dx, ok_dy;
        bool fields_answer;
    };
    // The load's dialog comes last: its eccentricities and angle change the
    // lanes of the system view.
    const Case cases[] = {
        {"sheet: Auflager B", px(6.0), lines.front() + 12, {{63, 61, "3.5"}, {63, 83, "4.5"}, {60, 124, "15.5"}}, 170, 157,
         true},
        {"sheet: Abschnitt 1", px(2.0), lines.front(), {{173, -144, "1.15"}}, 338, 239, true},
        {"sheet: Abschnitt 2", px(9.0), lines.front(), {{173, -144, "1.25", true}}, 338, 239, true},
        {"sheet: individuelle Bearbeitung einer Linienlast", px(4.5), q_row + 8,
         {{50, 27, "7.25"}, {50, -52, "1.75"}, {212, -52, "2.25"}, {217, 27, "12.5"}}, 295, 183, false},
    };
    for (const Case& c : cases) {
        const int opened = int(Lines_With(s.log(), c.sheet).size());
        ASSERT_TRUE(s.w->click(c.x, c.y, 2));
        ASSERT_TRUE(s.wait_line(c.sheet, opened + 1)) << s.log();
        for (const Field& f : c.fields) {
            // a field of a view area answers its click with a code, one of
            // the support's sheet its Enter; the load's sheet keeps its
            // fields' edits to itself until OK
            const int before = s.codes();
            if (f.held) {
                ASSERT_TRUE(s.w->move(cx + f.dx, cy + f.dy) && s.w->xdo({"mousedown", "1"}) && s.w->type(f.typed) &&
                            s.w->key("Return") && s.w->xdo({"mouseup", "1"}));
            } else {
                ASSERT_TRUE(s.w->click(cx + f.dx, cy + f.dy) && s.w->type(f.typed) && s.w->key("Return"));
            }
            if (c.fields_answer) {
                ASSERT_TRUE(Wait_Until([&] { return s.codes() > before; }, kGuardMs)) << f.typed << "\n" << s.log();
            }
        }
        ASSERT_TRUE(s.click_code(cx + c.ok_dx, cy + c.ok_dy)) << c.sheet;
        ASSERT_TRUE(s.w->key("Escape"));   // nothing stays selected
    }
    ASSERT_TRUE(s.w->click(200, 20));   // save
    ASSERT_TRUE(Wait_Until([&] { return testsupport::readFile(comp + "-.INP") != original; }, kGuardMs)) << s.log();
    const std::string saved = testsupport::readFile(comp + "-.INP");
    // the support's eccentricities (cm) and angle (degrees)
    EXPECT_EQ(Count(saved, " 0.000000 0.035000 0.045000 0.270526 0.000000 0.000000\n"), 1) << saved;
    // the partial factor (times 100)
    EXPECT_EQ(Count(saved, " 115\n"), Count(original, " 115\n") + 1) << saved;
    EXPECT_EQ(Count(saved, " 125\n"), Count(original, " 125\n") + 1) << saved;
    // the line load's ordinates, eccentricities and angle
    EXPECT_EQ(Count(saved, " 7.250000 0.000000 0.000000 0.000000 0.000000 0.000000\n"), 2) << saved;
    EXPECT_EQ(Count(saved, " 0.017500 0.022500 0.000000 0.000000 12.500000 0.000000\n"), 1) << saved;
    ASSERT_TRUE(s.w->click(650, 20));
    ASSERT_TRUE(s.wait_line("sheet: BEARBEITUNG BEENDEN")) << s.log();
    ASSERT_TRUE(s.w->key("Return"));
    EXPECT_EQ(s.w->wait_exit(kGuardMs), 0) << s.log();
}

// A number field typed into by real keys takes no value that is not
// finite: "1e400" and Enter in the line load's first ordinate bring the box
// at once, while the sheet is open, and the field keeps its value, so that
// OK takes the sheet without another word; "5e9" is refused on OK, the
// value and the bound written as numbers.
TEST(WindowFields, ANumberFieldRefusesAValueThatIsNotFiniteAsItIsTyped)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    const std::string comp = Use_Two_Span(s.run, 560);
    ASSERT_FALSE(comp.empty());
    ASSERT_TRUE(s.start(comp) && s.wait_line("sheet: (ohne Titel)")) << s.log();
    const WindowDump start = s.settled();
    const int W = start.width(), H = start.height(), cx = W / 2, cy = H / 2;
    int q_row = -1;
    const int x = Beam_Px(W, 4.5, 12.0);
    for (int y = 46; y < 604 && q_row < 0; ++y)
        if (start.at(x, y) == kBlue) q_row = y;
    ASSERT_GT(q_row, 0);
    const char* const kSheet = "sheet: individuelle Bearbeitung einer Linienlast";
    ASSERT_TRUE(s.w->click(x, q_row + 8, 2));
    ASSERT_TRUE(s.wait_line(kSheet)) << s.log();
    ASSERT_TRUE(s.w->click(cx + 50, cy + 27) && s.w->type("1e400") && s.w->key("Return"));
    ASSERT_TRUE(s.wait_line("line: Der Wert 1e400")) << s.log();
    EXPECT_TRUE(s.wait_line("line: ist keine endliche Zahl;")) << s.log();
    const int answers = int(Lines_With(s.log(), "answer: ok").size());
    ASSERT_TRUE(s.w->key("Return"));   // the box
    ASSERT_TRUE(s.wait_line("answer: ok", answers + 1)) << s.log();
    // the sheet is still open: its OK takes the kept value
    ASSERT_TRUE(s.click_code(cx + 295, cy + 183)) << s.log();
    EXPECT_EQ(s.log().find("zul\u00e4ssig sind Betr\u00e4ge bis"), std::string::npos) << s.log();
    EXPECT_EQ(Count(s.log(), "line: Der Wert 1e400"), 1) << s.log();
    // beyond the bound: refused on OK, the bound as a number
    ASSERT_TRUE(s.w->click(x, q_row + 8, 2));
    ASSERT_TRUE(s.wait_line(kSheet, 2)) << s.log();
    ASSERT_TRUE(s.w->click(cx + 50, cy + 27) && s.w->type("5e9") && s.w->key("Return"));
    ASSERT_TRUE(s.w->click(cx + 295, cy + 183));
    EXPECT_TRUE(s.wait_line("line: zul\u00e4ssig sind Betr\u00e4ge bis 10000000 !!!")) << s.log();
    EXPECT_TRUE(s.wait_line("line: Lastordinate von 5000000000:")) << s.log();   // the value as digits too
    EXPECT_EQ(s.log().find("ist keine endliche Zahl", s.log().find("line: Der Wert 1e400") + 30), std::string::npos)
        << s.log();
}

// The rows of the knob of a vertical slider in column x between y0 and y1
// (the knob's face colour), first and last; -1 when none.
std::pair<int, int> Knob_Rows(const WindowDump& d, int x, int y0, int y1)
{
    constexpr uint32_t kKnob = 0xB18B5F;
    int first = -1, last = -1;
    for (int y = y0; y <= y1; ++y)
        if (d.at(x, y) == kKnob) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

// How far the curves in the rectangle moved up from `before` to `after`
// (negative: down): the shift under which most red curve pixels of one
// dump meet red pixels of the other (the frames around the curves repeat
// from panel to panel, the curves do not).
int Curves_Moved_Up(const WindowDump& before, const WindowDump& after, int x0, int y0, int x1, int y1)
{
    auto red = [](uint32_t c) { return S::red(c) > 150 && S::green(c) < 90 && S::blue(c) < 90; };
    std::vector<std::pair<int, int>> curve;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; x += 3)
            if (red(after.at(x, y))) curve.push_back({x, y});
    int best = 0, best_hits = -1;
    for (int d = -(y1 - y0); d <= y1 - y0; ++d) {
        int hits = 0;
        for (const auto& [x, y] : curve) hits += y + d >= y0 && y + d <= y1 && red(before.at(x, y + d));
        if (hits > best_hits) best_hits = hits, best = d;
    }
    return best;
}

TEST(WindowFields, SliderKnobDragScrollsThePaneTheWayOfTheDrag)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    std::string comp;
    ASSERT_TRUE(Two_Span_Calculated(s, &comp)) << s.log();
    const WindowDump start = s.settled();
    const int W = start.width(), H = start.height();
    // The result pane below the system view of 560 pixels, its slider at the right.
    const int slider_x = W - 16, top = 45 + 560 + 3, bottom = H - 30;
    const auto knob = Knob_Rows(start, slider_x, top, bottom);
    ASSERT_GT(knob.first, 0) << "no knob on the result pane's slider";
    const int grab = (knob.first + knob.second) / 2;
    const int x0 = 40, x1 = W - 60, y0 = top + 4, y1 = bottom - 4;
    // Down by 120 pixels: the knob follows, the results move up.
    ASSERT_TRUE(s.w->drag(slider_x, grab, slider_x, grab + 120));
    const WindowDump down = s.settled();
    const auto moved = Knob_Rows(down, slider_x, top, bottom);
    EXPECT_NEAR(moved.first - knob.first, 120, 3);
    const int up_by = Curves_Moved_Up(start, down, x0, y0, x1, y1);
    EXPECT_GT(up_by, 100);
    // Back up by 60: the results move down again, by about half as much.
    const int grab2 = (moved.first + moved.second) / 2;
    ASSERT_TRUE(s.w->drag(slider_x, grab2, slider_x, grab2 - 60));
    const WindowDump up = s.settled();
    EXPECT_NEAR(Knob_Rows(up, slider_x, top, bottom).first - moved.first, -60, 3);
    const int back = Curves_Moved_Up(down, up, x0, y0, x1, y1);
    EXPECT_LT(back, -40);
    EXPECT_GT(back, -up_by);
}

}  // namespace

// A number field being edited: the editor's box lies on the field's own
// frame, so that the label beside it ("Felder:") stays whole.
TEST(WindowFields, AFieldBeingEditedLiesOnItsFrameAndLeavesItsLabelWhole)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    ASSERT_TRUE(s.start_wizard("B0043")) << "no set-up: " << s.log();
    const int W = 1280, H = 1024;
    ASSERT_TRUE(s.click_code(Wx(W, 110), Wy(H, 192)));   // page 1: Eurocode
    ASSERT_TRUE(s.click_code(Wx(W, 450), Wy(H, 363)));   // on to page 2
    const WindowDump before = s.settled();
    const int cx = Wx(W, 123), cy = Wy(H, 148);          // inside "Felder: 2"
    auto dark = [](uint32_t p) { return ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 300; };
    // The field's dotted frame: the first column left of the click with
    // dots down the field's height.
    int left = -1;
    for (int x = cx; x > cx - 40 && left < 0; --x) {
        int n = 0;
        for (int y = cy - 8; y <= cy + 8; ++y) n += dark(before.at(x, y));
        if (n >= 5) left = x;
    }
    ASSERT_GT(left, 0) << "no frame left of the field";
    ASSERT_TRUE(s.w->click(cx, cy));
    Wait_Until([] { return false; }, 500);   // the editor opens
    const WindowDump during = s.settled();
    int solid = 0;
    for (int y = cy - 6; y <= cy + 6; ++y) solid += during.at(left, y) == 0x000000u;
    EXPECT_EQ(solid, 13) << "the editor's box does not stand on the field's frame at x " << left;
    EXPECT_EQ(during.differing(before, left - 40, cy - 12, left - 1, cy + 12), 0) << "the label beside the field changed";
    ASSERT_TRUE(s.w->key("Escape"));
}

// The set-up by real events with every page as it opens: the beam it writes
// is a Eurocode beam (the design code's line after the national annex is 1).
TEST(WindowFields, TheWizardLeftAsItOpensWritesAEurocodeBeam)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    Session s;
    const std::string comp = s.run.file("B0044");
    ASSERT_TRUE(s.start_wizard("B0044")) << "no set-up: " << s.log();
    const int W = 1280, H = 1024;
    for (int page = 1; page < 8; ++page) ASSERT_TRUE(s.click_code(Wx(W, 450), Wy(H, 363))) << page;   // "weiter"
    ASSERT_TRUE(s.w->click(Wx(W, 450), Wy(H, 363)));   // "fertigstellen"
    ASSERT_TRUE(s.wait_line("sheet: (ohne Titel)")) << s.log();
    const std::string written = testsupport::readFile(comp + "-.INP");
    EXPECT_NE(written.find("#NAD_END\n1\n"), std::string::npos) << written;
}
