// A lock that cannot be taken keeps the program out of the component as
// one held by another instance does: the lock file a link, a folder or a
// pipe, a file system that refuses record locks (a preloaded library), or a
// lock file the user may not write in a folder he may write into and no
// instance holds (one held is a component in use, with its holder).
// The start is refused with the reason, status 1, before any file of the
// component is touched; an instance that holds the component meanwhile
// gives the files of a run of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/component_files.h"
#include "e2e/program_end.h"

namespace {

namespace fs = std::filesystem;

const char* const kCalculateTwiceAndSave =
    "press Berechnung\\nstarten\noptional press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
const char* const kCalculateAndSave = "press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
const char* const kRefused = "line: kann nicht gesperrt werden:";

// Every entry of the component's folder with its kind and bytes, the
// history log's stamps masked.
std::map<std::string, std::string> Folder(const std::string& component)
{
    return e2e::folderEntries(fs::path(component).parent_path().string());
}

bool Running(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void Preload_No_Record_Locks(e2e::BrelRun& run)
{
    run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_NO_RECORD_LOCKS);
    run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
}

}  // namespace

TEST(ComponentLockRefused, ALockFileThatIsNoFileOrALockTheSystemRefusesStopsTheStart)
{
    enum Kind { Link, Dangling_Link, Folder_Lock, Pipe, No_Record_Locks, Invalid_Lock };
    const struct {
        Kind kind;
        const char* reason;
    } cases[] = {
        {Link, "line: die Sperrdatei -.LCK ist eine Verknüpfung !!!"},
        {Dangling_Link, "line: die Sperrdatei -.LCK ist eine Verknüpfung !!!"},
        {Folder_Lock, "line: die Sperrdatei -.LCK ist ein Ordner !!!"},
        {Pipe, "line: die Sperrdatei -.LCK ist keine gewöhnliche Datei !!!"},
        {No_Record_Locks, "line: das Dateisystem erlaubt keine Sperre (No locks available) !!!"},
        {Invalid_Lock, "line: das Dateisystem erlaubt keine Sperre (Invalid argument) !!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string lock = comp + "-.LCK";
        fs::create_directories(run.file("outside"));
        const std::string target = run.dir().write("outside/lock", "");
        if (c.kind == Link) fs::create_symlink(target, lock);
        if (c.kind == Dangling_Link) fs::create_symlink(run.file("outside/none"), lock);
        if (c.kind == Folder_Lock) fs::create_directory(lock);
        if (c.kind == Pipe) {
            ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0);
        }
        if (c.kind == No_Record_Locks || c.kind == Invalid_Lock) Preload_No_Record_Locks(run);
        if (c.kind == Invalid_Lock) run.setEnv("BREL_NO_LOCKS_ERRNO=EINVAL");
        const auto before = Folder(comp);

        EXPECT_EQ(run.runWithin(kCalculateAndSave, 120), 1) << run.transcript();
        EXPECT_TRUE(run.logged("line: " + comp)) << run.transcript();
        EXPECT_TRUE(run.logged(kRefused)) << run.transcript();
        EXPECT_TRUE(run.logged(c.reason)) << run.transcript();
        // Nothing of the component was touched, nothing outside either.
        const auto after = Folder(comp);
        EXPECT_TRUE(after == before) << "changed:" << e2e::differences(before, after);
        EXPECT_TRUE(fs::is_empty(run.file("outside/lock")));
        EXPECT_FALSE(fs::exists(run.file("outside/none")));
    }
}

// The first instance holds the component and calculates; the second, in a
// file system without record locks, is refused while it runs and the first
// ends with the files of a run of its own.
TEST(ComponentLockRefused, ASecondInstanceRefusedItsLockLeavesTheFirstInstancesFilesAsALoneRun)
{
    std::map<std::string, std::string> lone;
    {
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        ASSERT_EQ(run.run(kCalculateTwiceAndSave), 0) << run.transcript();
        lone = Folder(comp);
    }
    int inconclusive = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        e2e::BrelRun first;
        const std::string comp = first.useExample("two-span");
        const pid_t holder = first.start(kCalculateTwiceAndSave);
        while (!fs::exists(comp + "NWIN.TMP") && Running(holder)) usleep(500);

        e2e::BrelRun second;
        second.setComponent(comp);
        second.setEnv("TEMP=" + first.file("tmp"));
        Preload_No_Record_Locks(second);
        const int second_status = second.runWithin(kCalculateAndSave, 120);
        const bool overlapped = Running(holder);
        EXPECT_EQ(second_status, 1) << second.transcript();
        EXPECT_TRUE(second.logged(kRefused)) << second.transcript();

        EXPECT_EQ(first.finish(holder), 0) << first.transcript();
        EXPECT_FALSE(first.logged(kRefused));
        const auto files = Folder(comp);
        EXPECT_TRUE(files == lone) << "differ from a lone run's:" << e2e::differences(lone, files);
        // On a loaded machine the first may be through before the second
        // looked: such a round is run again.
        if (!overlapped) {
            ASSERT_LT(++inconclusive, 10) << "the first instance was always through before the second looked";
            --round;
        }
    }
}

// A lock file the second instance may not write, in a folder it may write
// into: made read-only (0444) or closed (0000) by its owner while the first
// instance holds it, or the first instance's file of another user in a
// group-writable folder.  The second start finds the component in use and
// names the holder; nothing advises removing the live lock, and the first
// ends with the files of a lone run.  A closed file cannot even be read:
// the system's table of locks names its holder.  Run as root, the second
// instance runs as the user "nobody" (root may write any file); otherwise
// as the same user, who cannot be another.
TEST(ComponentLockRefused, ALockFileTheUserCannotWriteHeldByALiveSessionIsAComponentInUse)
{
    const bool root = geteuid() == 0;
    const int nobody = 65534;
    std::map<std::string, std::string> lone;
    {
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        ASSERT_EQ(run.run(kCalculateTwiceAndSave), 0) << run.transcript();
        lone = Folder(comp);
    }
    const struct {
        mode_t mode;  // the lock file's mode while the first holds it
        bool other_user;
    } cases[] = {{0444, false}, {0000, false}, {0644, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.other_user ? ", another user's" : ""));
        if (c.other_user && !root) {
            std::printf("another user's lock file: skipped, the tests do not run as root\n");
            continue;
        }
        e2e::BrelRun first;
        const std::string comp = first.useExample("two-span");
        const std::string folder = fs::path(comp).parent_path().string();
        testsupport::ScratchDir own("brel-second");
        // The second instance reaches the folder, TEMP and the user data;
        // the component's folder is group-writable for it.
        if (root) {
            for (const std::string& d : {own.path(), first.file("tmp"), first.file("dram")})
                ASSERT_EQ(chmod(d.c_str(), 0777), 0);
            ASSERT_EQ(chown(folder.c_str(), 0, nobody), 0);
            ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
        }
        const pid_t holder = first.start(kCalculateTwiceAndSave);
        while (!fs::exists(comp + "NWIN.TMP") && Running(holder)) usleep(500);
        // The first is held where it was while the second looks.
        kill(holder, SIGSTOP);
        ASSERT_EQ(chmod((comp + "-.LCK").c_str(), c.mode), 0);
        std::vector<std::string> env = first.environment();
        for (std::string& e : env)
            if (e.rfind("KWX_UI_LOG=", 0) == 0) e = "KWX_UI_LOG=" + own.file("ui.log");
        env.push_back("KWX_UI_SCRIPT=" + own.write("ui.script", kCalculateAndSave));
        const e2e::Started second = e2e::Start_Brel(comp, env, own.file("streams"), root ? nobody : -1);
        const int second_status = e2e::Wait_Exit(second.pid, 120000);
        const std::string transcript = testsupport::readFile(own.file("ui.log"));
        const std::string err = testsupport::readFile(second.err);
        const bool overlapped = Running(holder);
        kill(holder, SIGCONT);

        ASSERT_TRUE(overlapped) << "the first instance ended while it was stopped";
        EXPECT_EQ(second_status, 1) << transcript << err;
        auto logged = [&](const std::string& line) { return transcript.find(line + "\n") != std::string::npos; };
        EXPECT_TRUE(logged("line: wird bereits von einem anderen Programm")) << transcript;
        const std::string by = "line: bearbeitet (Prozess " + std::to_string(holder) + ", Benutzer root) !!!";
        if (root) {
            EXPECT_TRUE(logged(by)) << transcript;
        } else {
            EXPECT_NE(transcript.find("line: bearbeitet (Prozess " + std::to_string(holder) + ", Benutzer "),
                      std::string::npos)
                << transcript;
        }
        EXPECT_FALSE(logged(kRefused)) << transcript;
        EXPECT_EQ(transcript.find("gelöscht"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("kann nicht beschrieben werden"), std::string::npos) << transcript;
        // Without a window the message reaches standard error too.
        EXPECT_NE(err.find("wird bereits von einem anderen Programm"), std::string::npos) << err;

        EXPECT_EQ(first.finish(holder), 0) << first.transcript();
        chmod(folder.c_str(), 0700);
        const auto files = Folder(comp);
        EXPECT_TRUE(files == lone) << "differ from a lone run's:" << e2e::differences(lone, files);
    }
}

// The same lock files with no instance holding them: every start is refused
// (the lock cannot be taken) with the file's owner and mode and what may be
// done about a file an ended session left, nothing of the component touched.
TEST(ComponentLockRefused, AnUnwritableLockFileOfAnEndedSessionRefusesEveryStart)
{
    // root writes any file: the start then runs as "nobody", in a folder
    // it may write.
    const bool root = geteuid() == 0;
    const struct {
        mode_t mode;
        bool other_user;  // root's file, the start as "nobody"
        const char* owner_and_mode;
    } cases[] = {
        {0444, false, root ? "line: (Eigentümer root, Modus 0444)." : nullptr},
        {0000, false, root ? "line: (Eigentümer root, Modus 0000)." : nullptr},
        {0644, true, "line: (Eigentümer root, Modus 0644)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.other_user ? ", another user's" : ""));
        if (c.other_user && !root) {
            std::printf("another user's lock file: skipped, the tests do not run as root\n");
            continue;
        }
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string folder = fs::path(comp).parent_path().string();
        testsupport::ScratchDir own("brel-ended");
        if (root) {
            for (const std::string& d : {own.path(), run.file("tmp"), run.file("dram")})
                ASSERT_EQ(chmod(d.c_str(), 0777), 0);
            ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        }
        run.dir().write(fs::path(comp).filename().string() + "-.LCK", "");
        ASSERT_EQ(chmod((comp + "-.LCK").c_str(), c.mode), 0);
        const auto before = Folder(comp);
        std::vector<std::string> env = run.environment();
        for (std::string& e : env)
            if (e.rfind("KWX_UI_LOG=", 0) == 0) e = "KWX_UI_LOG=" + own.file("ui.log");
        env.push_back("KWX_UI_SCRIPT=" + own.write("ui.script", kCalculateAndSave));
        const e2e::Started p = e2e::Start_Brel(comp, env, own.file("streams"), root ? 65534 : -1);
        EXPECT_EQ(e2e::Wait_Exit(p.pid, 120000), 1);
        const std::string transcript = testsupport::readFile(own.file("ui.log"));
        auto logged = [&](const std::string& line) { return transcript.find(line + "\n") != std::string::npos; };
        EXPECT_TRUE(logged(kRefused)) << transcript;
        EXPECT_TRUE(logged("line: die Sperrdatei -.LCK kann nicht beschrieben werden")) << transcript;
        if (c.owner_and_mode) {
            EXPECT_TRUE(logged(c.owner_and_mode)) << transcript;
        }
        EXPECT_TRUE(logged("line: Gehört sie zu einer beendeten Sitzung,")) << transcript;
        EXPECT_TRUE(logged("line: kann sie gelöscht werden !!!")) << transcript;
        EXPECT_EQ(transcript.find("wird bereits"), std::string::npos) << transcript;
        chmod(folder.c_str(), 0700);
        const auto after = Folder(comp);
        EXPECT_TRUE(after == before) << "changed:" << e2e::differences(before, after);
    }
}
