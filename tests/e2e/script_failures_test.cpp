// UI script lines that cannot be carried out: the run names each on
// standard error (the script's file, the line's number and text, why) and
// ends with status 3 where it would have ended with 0; a failure status of
// the program's own stays.  A line marked "optional" may miss its item.
// And every script shipped in examples/ runs through on its example.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <set>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/limit_program.h"
#include "e2e/program_end.h"

namespace fs = std::filesystem;

namespace {

// Runs the program through a wrapper that keeps its standard error in the
// scratch folder; answers the file.
// SETTINGS ("NAME='value' ...") replace those of the run.
std::string Capture_Stderr(e2e::BrelRun& run, const std::string& settings = std::string(),
                           const std::string& program = BREL_EXE)
{
    const std::string err = run.file("stderr.txt");
    const std::string wrapper = run.dir().write(
        "brel-stderr", "#!/bin/sh\n" + settings + "exec '" + program + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

std::string Pdf_Text(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return std::string();
    return testsupport::readFile(txt);
}

const char kCalc[] = "press Berechnung\\nstarten\n";

}  // namespace

TEST(ScriptFailures, ALineThatCannotBeCarriedOutIsNamedAndTheRunFails)
{
    struct Case {
        const char* name;
        std::string script;
        const char* plant;     // a folder planted at this work-file name ("" none)
        int status;
        const char* err;       // expected in standard error ("" : no script line named)
        const char* noted;     // expected in the transcript ("" : nothing checked)
    };
    const Case cases[] = {
        {"missing item", std::string(kCalc) + "press Nirgendwo\n", "", 3,
         "ui.script, Zeile 2 \"press Nirgendwo\": kein Element \"Nirgendwo\"", "script: no item \"Nirgendwo\""},
        // With the results current the calculation's button is inactive.
        {"inactive item", std::string(kCalc) + kCalc, "", 3,
         "ui.script, Zeile 2 \"press Berechnung\\nstarten\": das Element \"Berechnung\\nstarten\" im Hauptfenster "
         "\"brel - B0001\" ist nicht aktiv",
         "script: item \"Berechnung\\nstarten\" on sheet \"\" is inactive"},
        {"missing list entry", "# a comment\n\nchoose #3 Nirgendwo\n", "", 3, "ui.script, Zeile 3 \"choose #3 Nirgendwo\"",
         ""},
        {"unknown event", "hop 3 4\n" + std::string(kCalc), "", 3,
         "ui.script, Zeile 1 \"hop 3 4\": Zeile nicht verstanden", "script: line 1 not understood: hop 3 4"},
        {"answer without a question", "answer yes\n", "", 3, "ui.script, Zeile 1 \"answer yes\"", ""},
        {"inactive item, optional", std::string(kCalc) + "optional press Berechnung\\nstarten\n", "", 0, "",
         "script: item \"Berechnung\\nstarten\" on sheet \"\" is inactive"},
        {"missing item, optional", "optional press Nirgendwo\n" + std::string(kCalc), "", 0, "",
         "script: no item \"Nirgendwo\" on sheet \"\""},
        {"all lines carried out", kCalc, "", 0, "", ""},
        // The end of the program leaves two lines untaken.
        {"lines after the end", std::string(kCalc) + "press #9\nset #3 no\npress OK\npress #9\nkey Esc\n", "", 3,
         "ui.script, Zeile 5 \"press #9\": nicht ausgef\xC3\xBChrt, das Programm endete vorher (mit einer weiteren Zeile)",
         ""},
        // The print cannot be written beside a folder of its name: the
        // program's status 1 stays, the line is named all the same.
        {"a failure of the program's own", "press Nirgendwo\n" + std::string(kCalc) + "press #-14\n", "-.pdf", 1,
         "ui.script, Zeile 1 \"press Nirgendwo\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        if (*c.plant) fs::create_directory(comp + c.plant);
        const std::string err_file = Capture_Stderr(run);
        EXPECT_EQ(run.run(c.script), c.status) << run.transcript();
        const std::string err = testsupport::readFile(err_file);
        if (*c.err) {
            EXPECT_NE(err.find("brel: UI-Skript " + run.file("ui.script") + ", Zeile "), std::string::npos) << err;
            EXPECT_NE(err.find(c.err), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("UI-Skript"), std::string::npos) << err;
        }
        if (*c.noted) {
            EXPECT_NE(run.transcript().find(c.noted), std::string::npos) << run.transcript();
        }
        // The run went on after the line: the calculation was made.
        if (c.script.find(kCalc) != std::string::npos) {
            EXPECT_TRUE(fs::exists(comp + "NWLB.JOX")) << run.transcript();
        }
    }
}

// A script of screen positions names the screen it was written for; under
// another screen it is refused before the program does anything.
TEST(ScriptFailures, TheNewBeamScriptRefusesAnotherScreenSize)
{
    const std::string script = testsupport::readFile(e2e::sourceRoot() + "/examples/new-beam.script");
    ASSERT_NE(script.find("\nscreen 1280x1024\n"), std::string::npos);
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0009"));
    run.setEnv("KWX_SCREEN=1024x768");
    const std::string err_file = Capture_Stderr(run);
    EXPECT_EQ(run.run(script), 3) << run.transcript();
    const std::string err = testsupport::readFile(err_file);
    EXPECT_NE(err.find("brel: UI-Skript " + run.file("ui.script") +
                       ": geschrieben f\xC3\xBCr einen Bildschirm von 1280x1024 Pixeln, dieser hat 1024x768"),
              std::string::npos)
        << err;
    EXPECT_FALSE(run.logged("sheet: Bauteil einrichten")) << run.transcript();
    for (const auto& e : fs::directory_iterator(run.dir().path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "ui.script" || name == "ui.log" || name == "stderr.txt" || name == "brel-stderr" ||
                    name == "stdout.txt" || name == "tmp" || name == "dram")
            << name;
    }
}

// A script that cannot be read: the run ends before it opens the
// component, nothing of it written.
TEST(ScriptFailures, AScriptThatCannotBeReadEndsTheRunAtOnce)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string input = testsupport::readFile(comp + "-.INP");
    const std::string missing = run.file("no-such.script");
    const std::string err_file = Capture_Stderr(run, "KWX_UI_SCRIPT='" + missing + "' ");
    EXPECT_EQ(run.run(kCalc), 3) << run.transcript();
    EXPECT_NE(testsupport::readFile(err_file).find("brel: UI-Skript " + missing + ": kann nicht gelesen werden"),
              std::string::npos)
        << testsupport::readFile(err_file);
    EXPECT_EQ(run.transcript().find("sheet: "), std::string::npos) << run.transcript();
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
    EXPECT_FALSE(fs::exists(comp + "NWLB.JOX"));
}

// A script or transcript that is no file (a received component folder can
// hold a link to /dev/zero, a named pipe or a folder where its script
// stands), and a transcript that cannot be opened (its folder missing):
// named on standard error, status 3 at once, nothing of the
// component written.  The link to /dev/zero runs under an address-space
// limit, so that a run that read it without end would fail, not fill the
// machine's memory.
TEST(ScriptFailures, AScriptOrTranscriptThatIsNoFileEndsTheRunAtOnce)
{
    enum Plant { Zero_Link, Pipe, Folder, Missing_Folder };
    const struct {
        const char* name;
        const char* setting;
        Plant plant;
        const char* err;  // after "brel: " and the file's name
    } cases[] = {
        {"script linked to /dev/zero", "KWX_UI_SCRIPT", Zero_Link,
         ": ist ein Gerät (keine gewöhnliche Datei) (KWX_UI_SCRIPT)\n"},
        {"script as a named pipe", "KWX_UI_SCRIPT", Pipe, ": ist eine Pipe (keine gewöhnliche Datei) (KWX_UI_SCRIPT)\n"},
        {"script as a folder", "KWX_UI_SCRIPT", Folder, ": ist ein Ordner (KWX_UI_SCRIPT)\n"},
        {"transcript as a named pipe", "KWX_UI_LOG", Pipe, " (KWX_UI_LOG) ist eine Pipe (keine gewöhnliche Datei)\n"},
        {"transcript in a missing folder", "KWX_UI_LOG", Missing_Folder, " (KWX_UI_LOG) kann nicht geöffnet werden\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string input = testsupport::readFile(comp + "-.INP");
        const std::string planted = run.file(c.plant == Missing_Folder ? "no-such-folder/planted" : "planted");
        if (c.plant == Zero_Link) fs::create_symlink("/dev/zero", planted);
        if (c.plant == Pipe) {
            ASSERT_EQ(mkfifo(planted.c_str(), 0644), 0);
        }
        if (c.plant == Folder) fs::create_directory(planted);
        const std::set<std::string> before = e2e::Names_In(run.dir().path());
        std::string program = BREL_EXE;
        if (c.plant == Zero_Link) {
            if (!e2e::Can_Run_Under_A_Limit()) {
                std::printf("skipped: %s (a sanitizer build without BREL_RELEASE_PROGRAM)\n", c.name);
                continue;
            }
            if (!e2e::Release_Program().empty()) program = e2e::Release_Program();
            run.setAddressSpaceLimit(1L << 30);
        }
        const std::string err_file = Capture_Stderr(run, std::string(c.setting) + "='" + planted + "' ", program);
        // A guard against a hang alone.
        EXPECT_EQ(run.runWithin(kCalc, 5), 3);
        const std::string err = testsupport::readFile(err_file);
        const std::string expected = std::string("brel: ") +
                                     (c.setting == std::string("KWX_UI_LOG") ? "Protokolldatei " : "UI-Skript ") +
                                     planted + c.err;
        EXPECT_NE(err.find(expected), std::string::npos) << err;
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
        std::set<std::string> after = e2e::Names_In(run.dir().path());
        for (const char* own : {"ui.script", "ui.log", "stderr.txt", "brel-stderr", "stdout.txt"}) after.erase(own);
        EXPECT_TRUE(after == before) << "the component's folder changed";
    }
}

// Every script of examples/ on its example (new-beam.script on a new
// component) runs through: status 0, no line named on standard error.
TEST(ScriptFailures, EveryScriptOfTheExamplesRunsThroughOnItsExample)
{
    int scripts = 0;
    for (const auto& dir : fs::directory_iterator(e2e::sourceRoot() + "/examples")) {
        if (!dir.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(dir.path())) {
            if (f.path().extension() != ".script") continue;
            SCOPED_TRACE(f.path().string());
            ++scripts;
            e2e::BrelRun run;
            run.useExample(dir.path().filename().string(), true);
            const std::string err_file = Capture_Stderr(run);
            EXPECT_EQ(run.runWithin(testsupport::readFile(f.path().string()), 500), 0) << run.transcript();
            const std::string err = testsupport::readFile(err_file);
            EXPECT_EQ(err.find("UI-Skript"), std::string::npos) << err;
        }
    }
    EXPECT_GE(scripts, 7);

    // The new beam: three spans of 5 m under the Eurocode, whatever the
    // wizard's first page starts with.
    e2e::BrelRun run;
    run.setComponent(run.dir().file("B0002"));
    const std::string err_file = Capture_Stderr(run);
    EXPECT_EQ(run.runWithin(testsupport::readFile(e2e::sourceRoot() + "/examples/new-beam.script"), 500), 0)
        << run.transcript();
    const std::string err = testsupport::readFile(err_file);
    EXPECT_EQ(err.find("UI-Skript"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(run.componentFile("-.pdf"))) << run.transcript();
    // Over the inner supports of three equal spans M = -q L^2 / 10 = -25 kNm
    // with q = 10 kN/m and L = 5 m; the beam is 15 m long.
    const std::string text = Pdf_Text(run.componentFile("-.pdf"));
    EXPECT_NE(text.find("Ergebnisse nach DIN EN 1993"), std::string::npos) << text;
    EXPECT_NE(text.find("min -25.000 max"), std::string::npos) << text;
    EXPECT_NE(text.find("15.000"), std::string::npos) << text;
}
