// The files a start reads must be regular files within the bound: a link
// to an endless device, a named pipe (at the input file or at a selection
// file), a huge sparse file and a folder at the input file's name are each
// named and refused, status 1, nothing of the component changed.  A signal
// during a slow start (a large input file being read, or a read of it that
// waits without end) ends the program with the signal's status.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/program_end.h"
#include "e2e/window_run.h"
#include "e2e/component_files.h"
#include "e2e/limit_program.h"

namespace {

namespace fs = std::filesystem;

const char* const kQuitWithoutSaving = "press #9\nset #3 no\npress OK\n";

// Every entry of the folder with its kind and, for a small regular file,
// its bytes.
std::map<std::string, std::string> Folder(const std::string& component)
{
    return e2e::folderEntries(fs::path(component).parent_path().string(), 1000000);
}

long long Bytes_Read(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long value = 0;
    while (in >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

}  // namespace

TEST(InputFilesRefused, AnEndlessBlockingOrHugeInputIsNamedAndRefused)
{
    enum Kind { Zero_Link, Pipe, Sparse, Folder_Entry };
    const struct {
        Kind kind;
        // "-.VKD": the component's store of the imported sections; null:
        // the store that earlier versions shared among the identifiers of
        // the same first four characters ("B000.VKD" for "B0001"), read
        // while the component has none of its own.
        const char* suffix;
        const char* message;  // the line after the file's name
    } cases[] = {
        {Zero_Link, "-.INP", "line: ist ein Gerät (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
        {Pipe, "-.INP", "line: ist eine Pipe (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
        {Pipe, "S000.PSL", "line: ist eine Pipe (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
        {Sparse, "-.INP", "line: ist größer als 64 MB und wird nicht gelesen !!!"},
        {Folder_Entry, "-.INP", "line: ist ein Ordner und wird nicht gelesen !!!"},
        {Zero_Link, "-.VKD", "line: ist ein Gerät (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
        {Pipe, "-.VKD", "line: ist eine Pipe (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
        {Sparse, "-.VKD", "line: ist größer als 64 MB und wird nicht gelesen !!!"},
        {Pipe, nullptr, "line: ist eine Pipe (keine gewöhnliche Datei) und wird nicht gelesen !!!"},
    };
    for (const auto& c : cases) {
        const bool store = c.suffix == nullptr || std::string(c.suffix) == "-.VKD";
        SCOPED_TRACE(std::string(c.suffix ? c.suffix : "shared store") + ": " + c.message);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const fs::path id(comp);
        const std::string file =
            c.suffix ? comp + c.suffix : (id.parent_path() / (id.filename().string().substr(0, 4) + ".VKD")).string();
        // A store read without end would take the machine's memory: the
        // run is held under a limit where it can be.
        if (store && e2e::Can_Run_Under_A_Limit()) {
            if (!e2e::Release_Program().empty()) run.setProgram(e2e::Release_Program());
            run.setAddressSpaceLimit(2900L << 20);
        }
        fs::remove(file);
        if (c.kind == Zero_Link) fs::create_symlink("/dev/zero", file);
        if (c.kind == Pipe) {
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        if (c.kind == Sparse) {
            std::ofstream(file, std::ios::binary).put('0');
            fs::resize_file(file, store ? 1LL << 30 : 4LL << 30);
        }
        if (c.kind == Folder_Entry) fs::create_directory(file);
        const auto before = Folder(comp);

        EXPECT_EQ(run.runWithin(kQuitWithoutSaving, 60), 1) << run.transcript();
        const bool input = !store && std::string(c.suffix) == "-.INP";
        EXPECT_TRUE(run.logged(std::string("line: ") + (input ? "Die Eingabedatei" : "Die Datei"))) << run.transcript();
        EXPECT_TRUE(run.logged("line: " + file)) << run.transcript();
        EXPECT_TRUE(run.logged(c.message)) << run.transcript();
        // Nothing of the component changed but for the lock file.
        auto after = Folder(comp);
        after.erase(fs::path(comp).filename().string() + "-.LCK");
        EXPECT_TRUE(after == before);
    }
}

// An input file near the bound takes a while to read; SIGTERM while it is
// read (the program held the moment its reads reached the file's size)
// ends the program with 143 and the signal's line, the file as it was.
TEST(InputFilesRefused, ASignalDuringASlowStartEndsTheProgram)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::string text = testsupport::readFile(comp + "-.INP");
    for (int i = 0; i < 30000000 / 16; ++i) text += "0 0 0 0 0 0 0 0 ";
    std::ofstream(comp + "-.INP", std::ios::binary) << text;
    const long long size = static_cast<long long>(text.size());

    const pid_t pid = run.start(kQuitWithoutSaving);
    while (Bytes_Read(pid) < size && kill(pid, 0) == 0) usleep(200);
    kill(pid, SIGSTOP);
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    EXPECT_EQ(run.finish(pid, 60), 143) << run.transcript();
    EXPECT_TRUE(run.logged("signal: SIGTERM")) << run.transcript();
    // It ended while reading, not at the main window's first look.
    EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
    EXPECT_EQ(run.transcript().find("title: "), std::string::npos) << run.transcript();
    EXPECT_TRUE(testsupport::readFile(comp + "-.INP") == text);
}

// A read of the input file that waits without end (a file system that does
// not answer, a link to /proc/kmsg): SIGTERM ends the start there, with
// 143 and the signal's line, the file as it was.
TEST(InputFilesRefused, ASignalEndsAStartWhoseReadWaits)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string input = testsupport::readFile(comp + "-.INP");
    const std::string mark = run.file("tmp/read-waits");
    std::vector<std::string> env = run.environment();
    for (const std::string& kv : {"KWX_UI_SCRIPT=" + run.dir().write("ui.script", kQuitWithoutSaving),
                                  std::string("LD_PRELOAD=") + BREL_PRELOAD_BLOCKING_READ,
                                  std::string("ASAN_OPTIONS=verify_asan_link_order=0"),
                                  std::string("BREL_BLOCKING_READ_SUFFIX=-.INP"), "BREL_BLOCKING_READ_MARK=" + mark})
        env.push_back(kv);
    const e2e::Started p = e2e::Start_Brel(comp, env, run.file("streams"));
    ASSERT_GT(p.pid, 0);
    ASSERT_TRUE(e2e::Wait_Until([&] { return fs::exists(mark) || !e2e::Process_Lives(p.pid); }, 120000));
    ASSERT_TRUE(fs::exists(mark)) << "the run ended before it read the input file: " << run.transcript();
    ASSERT_EQ(kill(p.pid, SIGTERM), 0);
    // A guard against the hang alone: the read would wait for ever.
    EXPECT_EQ(e2e::Wait_Exit(p.pid, 10000), 143) << testsupport::readFile(p.err);
    EXPECT_NE(testsupport::readFile(p.err).find("brel: Signal SIGTERM erhalten, Programm beendet\n"),
              std::string::npos)
        << testsupport::readFile(p.err);
    EXPECT_TRUE(run.logged("signal: SIGTERM")) << run.transcript();
    EXPECT_EQ(run.transcript().find("title: "), std::string::npos) << run.transcript();
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
}
