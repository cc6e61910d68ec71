// The section editor and the load sheets take no value that the input file
// would refuse when it is read again, on the two-span example (IPE 300 on
// two spans of 6 m): an eccentricity of the "Ausrichtung" page beyond
// 500 m, a spring constant of the "Punktfedern" table beyond the rigid
// stiffness 1e12, a span that makes another shorter than a 10,000th of the
// beam, and a load off the beam each keep the editor (or the span) with a
// message naming the bound; the bound itself is taken, and every saved
// file reads again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"
#include "e2e/section_editor_util.h"
#include "e2e/system_view_util.h"
#include "e2e/wizard_click.h"

namespace {

using namespace e2e;

// Ends the program without saving; the file was read at the start.
constexpr const char* kQuit = "press #9\nset #3 no\npress OK\n";

TEST(EditorBounds, TheSectionEditorRefusesWhatTheReaderRefuses)
{
    struct Case {
        const char* what;
        std::string (*edit)(const SectionEditorRun&, const char* value);
        const char* beyond;    // refused: the message box, then Abbrechen
        const char* message;
        const char* bound;     // taken: OK
        const char* saved;     // what the file holds then
    };
    // The eccentricity field of the start (y) on the "Ausrichtung" page:
    // its text stands on the line y 167 of the page from x 176 on.
    auto eccentricity = [](const SectionEditorRun& t, const char* value) {
        return "press Ausrichtung\nclick " + At(t.area_x() + 188, t.area_y() + 163) + "\ntype " + value + "\n";
    };
    // A new z spring at 3 m on the "Punktfedern" page: x, y reference, y
    // offset, z reference, z offset, kind (the third), constant, angle.
    auto spring = [](const SectionEditorRun& t, const char* value) {
        return "press Punktfedern\nclick " + At(t.area_x() + 55, t.area_y() + 112) + "\nclick " +
               At(t.area_x() + 95, t.area_y() + 114) +
               "\ntype 3\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Down\nkey Down\nkey Enter\ntype " + value +
               "\ntype 0\n";
    };
    const Case cases[] = {
        {"eccentricity", eccentricity, "60000", "line: Exzentrizit\u00e4t von 60000 cm:", "50000",
         "\n 0.000000 50000.000000 0.000000\n"},
        {"spring", spring, "2e12", "line: Federsteifigkeit von 2000000000000:", "1e12",
         "\n65539\n1000000000000.000000 0.500000 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string reference;
        {
            SectionEditorRun t;
            ASSERT_TRUE(t.setUp()) << t.run.transcript();
            reference = t.input();
            ASSERT_EQ(t.run.run(t.open_span2() + c.edit(t, c.beyond) + "press OK\npress OK\npress #2\n" + kSaveAndQuit), 0)
                << t.run.transcript();
            EXPECT_TRUE(t.run.logged(c.message)) << t.run.transcript();
            EXPECT_EQ(t.input(), reference);
        }
        SectionEditorRun t;
        ASSERT_TRUE(t.setUp()) << t.run.transcript();
        ASSERT_EQ(t.run.run(t.open_span2() + c.edit(t, c.bound) + "press OK\n" + kSaveAndQuit), 0) << t.run.transcript();
        EXPECT_FALSE(t.run.logged("line: zul\u00e4ssig sind Betr\u00e4ge bis")) << t.run.transcript();
        EXPECT_NE(t.input().find(c.saved), std::string::npos) << t.input();
        ASSERT_EQ(t.run.run(kQuit), 0) << t.run.transcript();
        EXPECT_EQ(t.run.transcript().find("Lesefehler"), std::string::npos) << t.run.transcript();
    }
}

// Span 1 shortened to 4 cm on its "Teilung" page is taken (a 10,000th of
// the 6.04 m beam is 0.6 mm); span 2 then lengthened to 500 m would make a
// beam of 500.04 m, whose spans must be 5 cm at least: the span keeps its
// 6 m, and the file reads again.
TEST(EditorBounds, NoSpanShorterThanATenThousandthOfTheBeam)
{
    SectionEditorRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const int x0 = t.W / 2 - 367, y0 = t.H / 2 - 257;
    const std::string length = "press Teilung\nclick " + At(x0 + 130, y0 + 178) + "\ntype ";
    const std::string span1 = "dclick " + At(t.px(3.0), t.lines.back()) + "\n";
    ASSERT_EQ(t.run.run(span1 + length + "0.04\npress OK\n" + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_FALSE(t.run.logged("line: Auf einem Tr\u00e4ger von 6.04 m sind Abschnitte")) << t.run.transcript();
    // the length lines of the two span records
    auto spans_kept = [](const std::string& inp) {
        const size_t first = inp.find("\n0.040000\n");
        return first != std::string::npos && inp.find("\n6.000000\n", first) != std::string::npos &&
               inp.find("\n500.000000\n") == std::string::npos;
    };
    ASSERT_TRUE(spans_kept(t.input())) << t.input();
    // span 2 now runs from 0.04 m to 6.04 m of the drawing
    ASSERT_EQ(t.run.run("screenshot " + t.run.file("short.png") + "\n"), 0) << t.run.transcript();
    Screenshot shot(t.run.file("short.png"));
    ASSERT_TRUE(shot.ok());
    const int x = Beam_Px(t.W, 3.0, 6.04);
    const std::vector<int> rows = Span_Lines(shot, x, 46, 604);
    ASSERT_FALSE(rows.empty());
    const std::string span2 = "dclick " + At(x, rows.back()) + "\n";
    ASSERT_EQ(t.run.run(span2 + length + "500\npress OK\n" + kSaveAndQuit), 0) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("line: Auf einem Tr\u00e4ger von 500.04 m sind Abschnitte")) << t.run.transcript();
    EXPECT_TRUE(t.run.logged("line: von mindestens 0.050004 m zul\u00e4ssig;")) << t.run.transcript();
    EXPECT_TRUE(spans_kept(t.input())) << t.input();
    ASSERT_EQ(t.run.run(kQuit), 0) << t.run.transcript();
    EXPECT_EQ(t.run.transcript().find("Lesefehler"), std::string::npos) << t.run.transcript();
}

// The load sheets take no load off the 12 m beam, which the file would
// refuse when read again: a point load 13 m from A, and a torsional line
// load from 0.5 m left of A, keep their sheet with a message, and the file
// stays as it was; 0.9 mm past the end is taken, saved with its offset and
// read again.
TEST(EditorBounds, TheLoadSheetsTakeNoLoadOffTheBeam)
{
    struct Case {
        const char* what;
        const char* open;     // the new sheet with its kind
        const char* offset;   // the field of the offset
        const char* beyond;
        const char* within;
        const char* ok;
        const char* cancel;
        const char* message;
        const char* saved;
    };
    const Case cases[] = {
        {"point load", "press #4\npress Einzellast\\nerzeugen\n", "set @2 ", "13", "12.0009", "press #11\n",
         "press #12\n", "line: Die Einzellast liegt nicht auf dem Tr\u00e4ger:", "\n0 12.000900 5.000000 0.000000 12.000000 "},
        {"line load", "press #4\npress Linienlast\\nerzeugen\nchoose #1 #3\nchoose #12 #2\n", "set #15 ", "-0.5",
         "-0.0009", "press #32\n", "press #33\n", "line: Die Linienlast liegt nicht auf dem Tr\u00e4ger:",
         "\n0 2 0.000000 -0.000900 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrelRun run;
        run.useExample("two-span");
        const std::string before = testsupport::readFile(run.componentFile("-.INP"));
        ASSERT_EQ(run.run(std::string(c.open) + c.offset + c.beyond + "\n" + c.ok + c.cancel + kSaveAndQuit), 0)
            << run.transcript();
        EXPECT_TRUE(run.logged(c.message)) << run.transcript();
        EXPECT_EQ(testsupport::readFile(run.componentFile("-.INP")), before);
        ASSERT_EQ(run.run(std::string(c.open) + c.offset + c.within + "\n" + c.ok + kSaveAndQuit), 0)
            << run.transcript();
        EXPECT_FALSE(run.logged(c.message)) << run.transcript();
        const std::string saved = testsupport::readFile(run.componentFile("-.INP"));
        EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
        ASSERT_EQ(run.run(kQuit), 0) << run.transcript();
        EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
        EXPECT_EQ(run.transcript().find("liegt\nline: nicht auf dem Tr"), std::string::npos) << run.transcript();
    }
}

// A number field of the line-load sheet (its start ordinate, item 14)
// refuses a value that is not finite as soon as it is set, before OK: the
// box names it and the field keeps its value, so that OK then takes the
// sheet and the saved load reads again.  A finite value beyond the bound is
// refused on OK, the bound printed as a number.
TEST(EditorBounds, ANumberFieldRefusesAValueThatIsNotFiniteAtOnce)
{
    const std::string open = "press #4\npress Linienlast\\nerzeugen\nchoose #1 #3\nchoose #12 #2\n";
    for (const char* value : {"1e400", "-1e400", "inf", "nan"}) {
        SCOPED_TRACE(value);
        BrelRun run;
        run.useExample("two-span");
        ASSERT_EQ(run.run(open + "set @14 " + value + "\npress #32\n" + kSaveAndQuit), 0) << run.transcript();
        const std::string log = run.transcript();
        const size_t refused = log.find("line: Der Wert " + std::string(value) + "\nline: ist keine endliche Zahl;\n");
        ASSERT_NE(refused, std::string::npos) << log;
        const size_t ok = log.find("\ncode: 32\n");
        ASSERT_NE(ok, std::string::npos) << log;
        EXPECT_LT(refused, ok) << log;
        EXPECT_EQ(log.find("zul\u00e4ssig sind Betr\u00e4ge bis"), std::string::npos) << log;
        const std::string saved = testsupport::readFile(run.componentFile("-.INP"));
        EXPECT_EQ(saved.find("inf"), std::string::npos);
        EXPECT_EQ(saved.find("nan"), std::string::npos);
        ASSERT_EQ(run.run(kQuit), 0) << run.transcript();
        EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    }
    BrelRun run;
    run.useExample("two-span");
    const std::string before = testsupport::readFile(run.componentFile("-.INP"));
    ASSERT_EQ(run.run(open + "set @14 5e9\npress #32\npress OK\npress #33\n" + kSaveAndQuit), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("ist keine endliche Zahl"), std::string::npos) << run.transcript();
    EXPECT_TRUE(run.logged("line: Lastordinate von 5000000000:")) << run.transcript();
    EXPECT_TRUE(run.logged("line: zul\u00e4ssig sind Betr\u00e4ge bis 10000000 !!!")) << run.transcript();
    EXPECT_EQ(testsupport::readFile(run.componentFile("-.INP")), before);
}

// The new-component wizard's length fields are the view area's own number
// fields: a value that is not finite is refused as it is typed there too,
// the field keeps its length, and the next typed length goes to the next
// span; the beam written holds no "inf".
TEST(EditorBounds, AWizardLengthThatIsNotFiniteIsRefusedAsItIsTyped)
{
    BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0042"));
    const std::string next = e2e::Wizard_Click(450, 363);
    std::string script = next + next + e2e::Wizard_Click(133, 161) + "type 1e400\ntype 7.5\n";
    for (int page = 3; page <= 8; ++page) script += next;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string log = run.transcript();
    const size_t refused = log.find("line: Der Wert 1e400\nline: ist keine endliche Zahl;\n");
    ASSERT_NE(refused, std::string::npos) << log;
    // Refused on the wizard's page, before its beam reaches the main window.
    EXPECT_LT(refused, log.find("sheet: (ohne Titel)")) << log;
    const std::string saved = testsupport::readFile(run.componentFile("-.INP"));
    EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
    EXPECT_NE(saved.find("7.500000"), std::string::npos) << saved;
}

}  // namespace
