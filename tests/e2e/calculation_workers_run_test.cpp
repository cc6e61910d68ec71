// The three-span-design example calculated and printed through the program
// with 0, 1, 2 and 7 of the calculation's worker processes (BREL_WORKERS),
// which solve the second-order collectives and work out the member checks
// ahead.  The transcript tells how much the workers gave; every file the
// program writes, what it prints on its output, the main window after the
// calculation, the printed text and every printed page are the same.  A
// setting that is not a worker count is named on the terminal and in the
// transcript; a worker left stopped when the program is killed does not
// stay behind.  Every run's wall clock stands at one second, since the
// printed pages show the day they were printed.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <map>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/component_files.h"

namespace {

namespace fs = std::filesystem;

struct Session {
    std::map<std::string, std::string> files;  // what the program wrote, by name
    std::string transcript, shot, pdf_text, output;
    std::vector<std::string> pages;  // the printed pages as PNG bytes
};

Session Calculate_And_Print(const char* workers)
{
    Session s;
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    run.setEnv(std::string("BREL_WORKERS=") + workers);
    run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_FIXED_CLOCK);
    run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
    run.setEnv("BREL_CLOCK_AT=1798552318");
    const std::string shot = run.file("calculated.png");
    // Calculate, look at the main window, print the output list from the
    // print popup, leave without saving.
    const std::string script = "press Berechnung\\nstarten\nscreenshot " + shot +
                               "\npress #-14\npress #9\nset #3 no\npress OK\n";
    EXPECT_EQ(run.run(script), 0) << run.transcript();
    s.transcript = run.transcript();
    s.output = run.output();
    s.shot = testsupport::readFile(shot);
    const std::string pdf = comp + "-.pdf";
    EXPECT_TRUE(fs::exists(pdf)) << s.transcript;
    s.pdf_text = testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    const std::string pages = run.file("pages");
    fs::create_directories(pages);
    testsupport::commandOutput("pdftoppm -png -r 30 '" + pdf + "' '" + pages + "/p' 2>&1");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(pages)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) s.pages.push_back(testsupport::readFile(n));
    // The component's files and the work files (the PDF compared as its
    // pages above), not the screenshot and the run's own files.
    s.files = e2e::componentFiles(comp);
    return s;
}

// The child processes of process `pid` (of every thread of it).
std::vector<pid_t> Children_Of(pid_t pid)
{
    std::vector<pid_t> out;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& t : fs::directory_iterator(tasks, ec)) {
        std::ifstream in(t.path() / "children");
        for (pid_t c; in >> c;) out.push_back(c);
    }
    return out;
}

// Whether process `pid` still exists other than as a zombie.
bool Lives(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z' && text[close + 2] != 'X';
}

}  // namespace

TEST(CalculationWorkers, WithAnyNumberOfWorkersTheFilesWindowAndPrintedPagesAreTheSame)
{
    const Session alone = Calculate_And_Print("0");
    EXPECT_EQ(alone.transcript.find("workers: "), std::string::npos) << alone.transcript;
    ASSERT_GT(alone.files.size(), 5u);
    ASSERT_FALSE(alone.shot.empty());
    EXPECT_NE(alone.pdf_text.find("Max. Ausnutzung"), std::string::npos);
    ASSERT_GT(alone.pages.size(), 50u);   // the example's printed list
    for (const char* workers : {"1", "2", "7"}) {
        const Session helped = Calculate_And_Print(workers);
        // With workers set, the collectives and the member checks came from
        // them (as many as ran, at most as many as set).
        EXPECT_NE(helped.transcript.find("workers: collectives: "), std::string::npos) << helped.transcript;
        EXPECT_NE(helped.transcript.find("workers: member checks: "), std::string::npos) << helped.transcript;
        EXPECT_EQ(helped.transcript.find("workers: member checks: 0 answers"), std::string::npos)
            << helped.transcript;
        if (std::string(workers) != "7") {
            EXPECT_NE(helped.transcript.find(std::string(" from ") + workers + " workers"), std::string::npos)
                << helped.transcript;
        }
        EXPECT_TRUE(alone.output == helped.output) << workers << ": the program's output differs";
        ASSERT_EQ(alone.files.size(), helped.files.size()) << workers;
        for (const auto& [name, bytes] : alone.files) {
            const auto other = helped.files.find(name);
            ASSERT_NE(other, helped.files.end()) << name;
            EXPECT_TRUE(bytes == other->second) << workers << ": " << name << " differs";
        }
        EXPECT_TRUE(alone.shot == helped.shot) << workers << ": the main window differs";
        EXPECT_TRUE(alone.pdf_text == helped.pdf_text) << workers;
        ASSERT_EQ(alone.pages.size(), helped.pages.size()) << workers;
        for (size_t i = 0; i < alone.pages.size(); ++i)
            EXPECT_TRUE(alone.pages[i] == helped.pages[i]) << workers << ": page " << i + 1;
    }
}

// BREL_WORKERS that is no count from 0 to 7: the program says so once and
// calculates as without the setting.
TEST(CalculationWorkers, ASettingThatIsNoWorkerCountIsNamed)
{
    for (const char* value : {"8", "10", "x"}) {
        e2e::BrelRun run;
        run.useExample("two-span");
        run.setEnv(std::string("BREL_WORKERS=") + value);
        EXPECT_EQ(run.run("press Berechnung\\nstarten\n"), 0) << run.transcript();
        const std::string t = run.transcript();
        const std::string line = std::string("setting: BREL_WORKERS=") + value + " gilt nicht";
        EXPECT_NE(t.find(line), std::string::npos) << t;
        EXPECT_EQ(t.find(line), t.rfind(line)) << t;
    }
    e2e::BrelRun run;
    run.useExample("two-span");
    run.setEnv("BREL_WORKERS=2");
    EXPECT_EQ(run.run("press Berechnung\\nstarten\n"), 0);
    EXPECT_EQ(run.transcript().find("setting: "), std::string::npos) << run.transcript();
}

namespace {

// Whether process `pid` has passed the first steps of a worker after the
// fork, where it ties its life to the program's: its standard output is
// /dev/null from then on (the program's own goes to a file here).
bool Past_Its_First_Steps(pid_t pid)
{
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/1", ec) == "/dev/null";
}

}  // namespace

// The program killed while one of its workers is stopped: the worker ends
// with it.  The program is held (stopped) as soon as a child of it is seen,
// so that the worker stays however fast the calculation is; the worker then
// goes on to its steady state, where it is stopped in turn.
TEST(CalculationWorkers, AStoppedWorkerDoesNotOutliveTheKilledProgram)
{
    pid_t worker = -1;
    for (int attempt = 0; attempt < 20 && worker < 0; ++attempt) {
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        run.setEnv("BREL_WORKERS=2");
        std::vector<std::string> env = run.environment();
        env.push_back("KWX_UI_SCRIPT=" + run.file("ui.script"));
        std::ofstream(run.file("ui.script")) << "press Berechnung\\nstarten\n";
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = BREL_EXE, id = comp;
        char* argv[] = {exe.data(), id.data(), nullptr};
        const std::string out = run.file("out.txt");
        const pid_t program = fork();
        if (program == 0) {
            if (std::freopen(out.c_str(), "w", stdout) && std::freopen(out.c_str(), "a", stderr)) {
                execve(exe.c_str(), argv, envp.data());
            }
            _exit(127);
        }
        ASSERT_GT(program, 0);
        int status = 0;
        bool ended = false;
        while (worker < 0 && !ended) {
            const std::vector<pid_t> seen = Children_Of(program);
            if (seen.empty()) {
                ended = waitpid(program, &status, WNOHANG) == program;
                if (!ended) sched_yield();
                continue;
            }
            // Held, the program cannot end its workers; one that was
            // already being ended goes, and the program goes on.
            kill(program, SIGSTOP);
            for (const pid_t c : seen) {
                for (int k = 0; k < 100000 && worker < 0 && Lives(c); ++k) {
                    if (Past_Its_First_Steps(c)) worker = c;
                    else std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                if (worker > 0) break;
            }
            if (worker < 0) kill(program, SIGCONT);
        }
        if (worker < 0) {
            if (!ended) waitpid(program, &status, 0);
            continue;   // no worker in this run: the calculation again
        }
        kill(worker, SIGSTOP);
        kill(program, SIGKILL);
        ASSERT_EQ(waitpid(program, &status, 0), program);
        bool gone = false;
        for (int k = 0; k < 500 && !gone; ++k) {
            gone = !Lives(worker);
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!gone) kill(worker, SIGKILL);
        EXPECT_TRUE(gone) << "worker " << worker << " outlived the program";
    }
    ASSERT_GT(worker, 0) << "no worker was seen in 20 calculations";
}
