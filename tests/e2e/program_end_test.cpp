// How a run without a window ends: a signal in the middle of a calculation
// that a script started ends the program without a question, with the
// status 128 + the signal, the input file as it was, no temporary file and
// no worker process left; without a display and without a script the
// program refuses at once, before it touches the component; and what fails
// a run without a window is on standard error.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/program_end.h"
#include "e2e/window_run.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// A guard against a hang only.
constexpr int kHangGuardMs = 120000;
// What the issue asks of the end on a signal (a guard, not a measurement).
constexpr int kSignalEndGuardMs = 1000;

std::vector<std::string> With(std::vector<std::string> env, const std::vector<std::string>& more)
{
    for (const std::string& kv : more) {
        const std::string key = kv.substr(0, kv.find('=') + 1);
        bool replaced = false;
        for (std::string& e : env)
            if (e.compare(0, key.size(), key) == 0) e = kv, replaced = true;
        if (!replaced) env.push_back(kv);
    }
    return env;
}

std::vector<std::string> Without(std::vector<std::string> env, const std::string& key)
{
    std::vector<std::string> out;
    for (const std::string& e : env)
        if (e.compare(0, key.size() + 1, key + "=") != 0) out.push_back(e);
    return out;
}

}  // namespace

TEST(ProgramEnd, ASignalDuringAScriptedCalculationEndsTheProgramCleanly)
{
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}, Case{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(c.name);
        BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string input = testsupport::readFile(comp + "-.INP");
        // Calculations one after the other, with workers: a calculation is
        // under way when the first worker is there.
        std::string script;
        for (int k = 0; k < 30; ++k) script += "press Berechnung\\nstarten\n";
        const std::vector<std::string> env =
            With(run.environment(), {"BREL_WORKERS=2", "KWX_UI_SCRIPT=" + run.dir().write("calc.script", script)});
        const Started p = Start_Brel(comp, env, run.file("streams"));
        ASSERT_GT(p.pid, 0);
        std::vector<pid_t> workers;
        ASSERT_TRUE(Wait_Until([&] {
            workers = Children_Of_Process(p.pid);
            return !workers.empty() || !Process_Lives(p.pid);
        }, kHangGuardMs));
        ASSERT_FALSE(workers.empty()) << "the run ended before a worker was seen: " << run.transcript();
        ASSERT_EQ(kill(p.pid, c.signal), 0);
        EXPECT_EQ(Wait_Exit(p.pid, kSignalEndGuardMs), 128 + c.signal) << testsupport::readFile(p.err);
        const std::string err = testsupport::readFile(p.err);
        EXPECT_NE(err.find(std::string("brel: Signal ") + c.name + " erhalten, Programm beendet\n"), std::string::npos)
            << err;
        const std::string log = run.transcript();
        EXPECT_NE(log.find(std::string("signal: ") + c.name + "\n"), std::string::npos) << log;
        // No question was asked at the end, nothing was saved.
        EXPECT_EQ(log.find("Ende der Eingabe"), std::string::npos) << log;
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
        for (pid_t w : workers) EXPECT_FALSE(Process_Lives(w)) << "worker " << w << " outlived the program";
        for (const std::string& name : Names_In(run.dir().path())) EXPECT_FALSE(Is_Leftover(name)) << name;
        // The component is free again.
        EXPECT_EQ(run.run(""), 0) << run.transcript();
        EXPECT_EQ(run.transcript().find("wird bereits von einem anderen Programm"), std::string::npos);
    }
}

// A session killed in the middle of a calculation leaves the backup of the
// export file and no export file (the calculation had removed it).  The next
// session, ended without a save, leaves the export of the saved state, as a
// session that ended on its own would.
TEST(ProgramEnd, AStartAfterAKilledCalculationKeepsTheSavedExport)
{
    BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    ASSERT_EQ(run.run(testsupport::readFile(sourceRoot() + "/examples/three-span-design/calculate.script")), 0)
        << run.transcript();
    const std::string saved = testsupport::readFile(comp + ".EX2");
    ASSERT_FALSE(saved.empty());

    const std::vector<std::string> env = With(
        run.environment(),
        {"BREL_WORKERS=2", "KWX_UI_SCRIPT=" + run.dir().write("calc.script", "press Berechnung\\nstarten\n")});
    const Started p = Start_Brel(comp, env, run.file("streams"));
    ASSERT_GT(p.pid, 0);
    std::vector<pid_t> workers;
    ASSERT_TRUE(Wait_Until([&] {
        workers = Children_Of_Process(p.pid);
        return !workers.empty() || !Process_Lives(p.pid);
    }, kHangGuardMs));
    ASSERT_FALSE(workers.empty()) << "the run ended before a worker was seen: " << run.transcript();
    ASSERT_EQ(kill(p.pid, SIGKILL), 0);
    EXPECT_EQ(Wait_Exit(p.pid, kHangGuardMs), 1000 + SIGKILL);
    for (pid_t w : workers) EXPECT_TRUE(Wait_Until([&] { return !Process_Lives(w); }, kHangGuardMs));
    ASSERT_FALSE(fs::exists(comp + ".EX2")) << "the calculation was over before the kill";
    ASSERT_EQ(testsupport::readFile(comp + "EX2.TMP"), saved);

    EXPECT_EQ(run.run(""), 0) << run.transcript();
    EXPECT_TRUE(run.logged("close: accepted")) << run.transcript();
    EXPECT_TRUE(testsupport::readFile(comp + ".EX2") == saved);
    EXPECT_FALSE(fs::exists(comp + "EX2.TMP"));
}

// Without a window and without a script nobody could answer the program:
// it says so and ends at once, before any file of the component exists.
// A script makes the same settings work.
TEST(ProgramEnd, NoDisplayAndNoScriptIsRefusedBeforeTheComponentIsTouched)
{
    struct Case {
        const char* name;
        std::vector<std::string> set;
        bool keep_display;
    };
    const Case cases[] = {
        {"no DISPLAY", {}, false},
        {"DISPLAY naming no server", {"DISPLAY=:63917"}, false},
        {"the invisible offscreen driver", {"DISPLAY=:63917", "SDL_VIDEODRIVER=offscreen"}, false},
        {"the dummy driver", {"SDL_VIDEODRIVER=dummy"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrelRun run;
        const std::string comp = run.useExample("two-span");
        std::vector<std::string> env = Without(Without(run.environment(), "DISPLAY"), "WAYLAND_DISPLAY");
        if (c.keep_display && std::getenv("DISPLAY")) env.push_back(std::string("DISPLAY=") + std::getenv("DISPLAY"));
        env = With(env, c.set);
        const std::set<std::string> before = Names_In(run.dir().path());
        const Started p = Start_Brel(comp, env, run.file("streams"));
        const int status = Wait_Exit(p.pid, 5000);
        EXPECT_NE(status, -2) << "still running after 5 s";
        EXPECT_NE(status, 0);
        const std::string err = testsupport::readFile(p.err);
        EXPECT_NE(err.find("brel: Kein Fenster: kein Bildschirm zu \xC3\xB6" "ffnen (DISPLAY) und kein UI-Skript angegeben"),
                  std::string::npos)
            << err;
        std::set<std::string> after = Names_In(run.dir().path());
        after.erase("streams.out");
        after.erase("streams.err");
        after.erase("ui.log");
        std::set<std::string> expected = before;
        expected.erase("ui.log");
        EXPECT_EQ(after, expected);

        // With a script the run goes as always: the close box is pressed
        // when the script is used up, and the question takes its default.
        const Started q =
            Start_Brel(comp, With(env, {"KWX_UI_SCRIPT=" + run.dir().write("empty.script", "")}), run.file("streams"));
        EXPECT_EQ(Wait_Exit(q.pid, kHangGuardMs), 0) << testsupport::readFile(q.err);
        EXPECT_TRUE(run.logged("close: accepted")) << run.transcript();
    }
}

// A component folder nobody may write into, without a window: the failures
// of the run reach standard error, and the status says the run failed.  The
// tests run as root, who may write anywhere: the program then runs as the
// user "nobody" (uid 65534).
TEST(ProgramEnd, AReadOnlyFolderWithoutAWindowFailsOnStderr)
{
    BrelRun run;
    const std::string example = run.useExample("two-span");
    const std::string folder = run.file("ro");
    fs::create_directories(folder);
    const std::string name = fs::path(example).filename().string();
    for (const char* suffix : {"-.INP", "S000.PSL"}) fs::copy_file(example + suffix, folder + "/" + name + suffix);
    const std::string comp = folder + "/" + name;
    const int uid = geteuid() == 0 ? 65534 : -1;
    // The user of the run reaches the scratch folder, TEMP and the user
    // data; the component's folder is only readable.
    for (const std::string& d : {run.dir().path(), run.file("tmp"), run.file("dram")})
        ASSERT_EQ(chmod(d.c_str(), 0777), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    for (const std::string& f : {comp + "-.INP", comp + "S000.PSL"}) ASSERT_EQ(chmod(f.c_str(), 0444), 0);
    if (uid < 0 && access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "the folder cannot be made read-only here";
    const std::string input = testsupport::readFile(comp + "-.INP");
    // Calculate (which writes the results beside the component) and save.
    const std::vector<std::string> env = With(
        run.environment(),
        {"KWX_UI_SCRIPT=" + run.dir().write("calc.script", "press Berechnung\\nstarten\npress #16\n")});
    const Started p = Start_Brel(comp, env, run.file("streams"), uid);
    const int status = Wait_Exit(p.pid, kHangGuardMs);
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(status, 1);
    const std::string err = testsupport::readFile(p.err);
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_NE(err.find("brel: "), std::string::npos) << err;
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
}
