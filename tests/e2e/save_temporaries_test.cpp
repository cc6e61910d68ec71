// The temporaries of a save, from someone else's side and from a signal:
// a file or link planted at the name of the finished input file or output
// list as it is renamed (where the file system hands the removed file's
// inode to the planted entry) is named as a swap, status 1, and never
// becomes the component's file, which holds what was written; a signal in
// the middle of a save
// ends the program without leaving any of the save's temporaries.  On an
// example and on a beam made with the new-component wizard.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/program_end.h"

namespace {

namespace fs = std::filesystem;

// Calculates where the results are not current (a beam just made by the
// wizard has them), ends and saves.
const char* const kCalculateAndSave = "optional press Berechnung\\nstarten\npress #9\npress OK\n";

// A beam of one's own: the example script that makes one with the wizard
// (three spans of 5 m, 10 kN/m), calculates, prints and saves it.
std::string Own_Component(e2e::BrelRun& run)
{
    run.setComponent(run.dir().file("B0042"));
    const std::string script = testsupport::readFile(e2e::sourceRoot() + "/examples/new-beam.script");
    EXPECT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(fs::is_regular_file(run.componentFile("-.INP"))) << run.transcript();
    return run.component();
}

std::string Component(e2e::BrelRun& run, bool own)
{
    return own ? Own_Component(run) : run.useExample("two-span");
}

bool Running(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

}  // namespace

TEST(SaveTemporaries, AnEntryPlantedAtAFinishedTemporaryIsNamedAndNeverTakesTheFilesPlace)
{
    const struct {
        const char* temporary;  // after the component identifier
        const char* target;     // the file it would become
        const char* kind;       // what is planted
        bool own;               // on a beam of one's own, else on the example
    } cases[] = {
        {"-.INP.TMP", "-.INP", "file", false},   {"-.INP.TMP", "-.INP", "link", false},
        {"-.INP.TMP", "-.INP", "file", true},    {"-.INP.TMP", "-.INP", "link", true},
        {"_KWX.JOX.TMP", "_KWX.JOX", "file", false}, {"_KWX.JOX.TMP", "_KWX.JOX", "link", true},
    };
    // The input file a save without anyone's entry writes, on each beam.
    std::string saved[2];
    for (bool own : {false, true}) {
        e2e::BrelRun run;
        const std::string comp = Component(run, own);
        ASSERT_EQ(run.run(kCalculateAndSave), 0) << run.transcript();
        saved[own] = testsupport::readFile(comp + "-.INP");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.temporary) + ", a " + c.kind + (c.own ? ", own beam" : ", example"));
        e2e::BrelRun run;
        const std::string comp = Component(run, c.own);
        fs::create_directories(run.file("outside"));
        const std::string outside = run.dir().write("outside/theirs", "not the program's\n");
        const std::string target = comp + c.target;
        const std::string report = run.file("outside/report");
        run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_PLANT_ON_RENAME);
        run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
        run.setEnv(std::string("BREL_PLANT_SUFFIX=") + c.temporary);
        run.setEnv(std::string("BREL_PLANT_KIND=") + c.kind);
        run.setEnv("BREL_PLANT_LINK=" + outside);
        run.setEnv("BREL_PLANT_REPORT=" + report);

        EXPECT_EQ(run.runWithin(kCalculateAndSave, 300), 1) << run.transcript();
        const std::string planted = testsupport::readFile(report);
        ASSERT_FALSE(planted.empty()) << "nothing was planted:\n" << run.transcript();
        // The report says whether the file system gives a new entry the
        // inode just freed (ext4 does): the planted one would then have had
        // the written file's inode, had the program let go of it.
        SCOPED_TRACE(planted);
        EXPECT_TRUE(run.logged("line: " + target)) << run.transcript();
        EXPECT_TRUE(run.logged("line: wurde während des Sicherns gegen eine andere ausgetauscht !!!"))
            << run.transcript();
        EXPECT_TRUE(run.logged("line: Die fremde Datei ist entfernt, die Sicherung neu geschrieben."))
            << run.transcript();
        // The component's file is none of the planted entry: no link, not
        // its bytes, but what the program wrote; nothing is left at the
        // temporary's name.
        EXPECT_FALSE(fs::is_symlink(target));
        EXPECT_TRUE(fs::is_regular_file(target));
        EXPECT_NE(testsupport::readFile(target), "planted\n");
        EXPECT_NE(testsupport::readFile(target), "not the program's\n");
        if (std::string(c.target) == "-.INP") {
            EXPECT_TRUE(testsupport::readFile(target) == saved[c.own]) << "the input differs from a save's";
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(comp + c.temporary)));
        EXPECT_EQ(testsupport::readFile(outside), "not the program's\n");
    }
}

// The same swap where a folder was planted before at the name the repair
// writes through first: the repair takes another fresh name, and the input
// file or the printed list holds what was written, the folder as it was.
TEST(SaveTemporaries, ARepairWhoseFirstNameIsTakenStillPutsTheSaveInPlace)
{
    const struct {
        const char* temporary;
        const char* target;
        const char* script;  // in the example's folder, else the calculation and save
    } cases[] = {
        {"-.INP.TMP", "-.INP", nullptr},
        {"-.pdf.tmp", "-.pdf", "print.script"},
    };
    std::string saved;
    {
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        ASSERT_EQ(run.run(kCalculateAndSave), 0) << run.transcript();
        saved = testsupport::readFile(comp + "-.INP");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string target = comp + c.target;
        const std::string taken = target + ".~restore";
        fs::create_directories(taken + "/inside");
        run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_PLANT_ON_RENAME);
        run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
        run.setEnv(std::string("BREL_PLANT_SUFFIX=") + c.temporary);
        run.setEnv("BREL_PLANT_KIND=file");
        run.setEnv("BREL_PLANT_REPORT=" + run.file("report"));
        const std::string script =
            c.script ? testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/" + c.script) : kCalculateAndSave;

        EXPECT_EQ(run.runWithin(script, 300), 1) << run.transcript();
        ASSERT_FALSE(testsupport::readFile(run.file("report")).empty()) << "nothing was planted:\n" << run.transcript();
        EXPECT_TRUE(run.logged("line: " + target)) << run.transcript();
        EXPECT_TRUE(run.logged("line: Die fremde Datei ist entfernt, die Sicherung neu geschrieben."))
            << run.transcript();
        EXPECT_FALSE(fs::is_symlink(target));
        ASSERT_TRUE(fs::is_regular_file(target));
        const std::string bytes = testsupport::readFile(target);
        if (std::string(c.target) == "-.INP") {
            EXPECT_TRUE(bytes == saved) << "the input differs from a save's";
        } else {
            EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
        }
        EXPECT_TRUE(fs::is_directory(taken + "/inside"));
        // No copy of the repair is left beside the target.
        for (const auto& e : fs::directory_iterator(fs::path(comp).parent_path())) {
            const std::string name = e.path().string();
            EXPECT_FALSE(name.rfind(taken, 0) == 0 && name != taken) << name;
        }
    }
}

// The save held as it opens one of its temporaries, a SIGTERM
// sent then: the program ends with the signal's status, the temporaries of
// the save are gone, and the input file reads as before or as saved.
TEST(SaveTemporaries, ASignalInTheMiddleOfASaveLeavesNoneOfItsTemporaries)
{
    // The input file is written around the output list, which is written
    // around its result tables: each held opening finds the temporaries
    // before it open.
    const struct {
        const char* held;  // the file whose first opening is held
        bool own;
    } cases[] = {{"-.INP.TMP", false}, {"_KWX.JOX.TMP", false}, {"4KWX.JOX.TMP", false}, {"_KWX.JOX.TMP", true},
                 {"4KWX.JOX.TMP", true}};
    const char* const temporaries[] = {"-.INP.TMP", "_KWX.JOX.TMP", "1KWX.JOX.TMP", "2KWX.JOX.TMP",
                                       "3KWX.JOX.TMP", "4KWX.JOX.TMP", "-.JOX.TMP"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + (c.own ? ", own beam" : ", example"));
        e2e::BrelRun run;
        const std::string comp = Component(run, c.own);
        const std::string before = testsupport::readFile(comp + "-.INP");
        testsupport::ScratchDir side("brel-hold");
        const std::string mark = side.file("held"), go = side.file("go");
        run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_HOLD_WRITE);
        run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
        run.setEnv(std::string("BREL_HOLD_SUFFIX=") + c.held);
        run.setEnv("BREL_HOLD_MARK=" + mark);
        run.setEnv("BREL_HOLD_GO=" + go);

        const pid_t pid = run.start(kCalculateAndSave);
        while (!fs::exists(mark) && Running(pid)) usleep(1000);
        const bool held = fs::exists(mark);
        kill(pid, SIGTERM);
        std::ofstream(go) << "go\n";
        const int status = run.finish(pid, 300);
        ASSERT_TRUE(held) << "the save never opened " << c.held << ":\n" << run.transcript();
        // The signal ends the program at its next look; a save that is the
        // last thing the script does may end it first, as the script says.
        if (status != 0) {
            EXPECT_EQ(status, 128 + SIGTERM) << run.transcript();
            EXPECT_TRUE(run.logged("signal: SIGTERM")) << run.transcript();
        }
        for (const char* t : temporaries) EXPECT_FALSE(fs::exists(comp + t)) << t << " left";
        for (const auto& e : fs::directory_iterator(fs::path(comp).parent_path())) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".kwxcopy"), std::string::npos) << name;
        }
        // The input file is the old one or the saved one, whole.
        const std::string after = testsupport::readFile(comp + "-.INP");
        if (after != before) {
            e2e::BrelRun again;
            again.setComponent(comp);
            EXPECT_EQ(again.run("press #9\nset #3 no\npress OK\n"), 0) << again.transcript();
        }
    }
}
