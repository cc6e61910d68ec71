// The page viewer's first page of the two-span example's output list: the
// list laid out and its first page drawn as the viewer's image (the
// subject) against the whole list drawn page by page as images (the anchor,
// what the viewer waited for before it showed anything).
//
// The list comes from a script run of the release program in the same
// build (calculate, preview), which leaves the viewed list's copy and the
// work files it includes in a scratch folder.
//   build-release/bench/bench_list_preview
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/anchor.h"
#include "platform/joxview/jox_render.h"

namespace {

namespace fs = std::filesystem;

// The program beside this benchmark (<build>/bench/ -> <build>/brel), and the
// source folder with the examples and data, wherever the build folder lies.
std::string Brel()
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path(exe, n > 0 ? static_cast<size_t>(n) : 0);
    for (int up = 0; up < 2 && !path.empty(); ++up) path = path.substr(0, path.rfind('/'));
    return path + "/brel";
}
std::string Root() { return BREL_SOURCE_DIR; }

// The calculated two-span example previewed once by a script run.
struct ViewedList {
    std::string dir, prefix, list;
    ViewedList()
    {
        char tmpl[] = "/tmp/bench-preview-XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        fs::create_directories(dir + "/tmp");
        fs::create_directories(dir + "/dram");
        for (const auto& e : fs::directory_iterator(Root() + "/examples/two-span"))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir + "/" + e.path().filename().string());
        prefix = dir + "/B0001";
        const std::string script = dir + "/preview.script";
        std::ofstream(script) << "press Berechnung\\nstarten\npress #5\npress #9\nset #3 no\npress OK\n";
        std::vector<std::string> env = {"EXEC=" + Root() + "/data/exec", "DATA=" + Root() + "/data/data",
                                        "DRAM=" + dir + "/dram",         "TEMP=" + dir + "/tmp",
                                        "HOME=" + dir,                   "KWX_UI_SCRIPT=" + script};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = Brel(), comp = prefix;
        char* argv[] = {exe.data(), comp.data(), nullptr};
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
            execve(exe.c_str(), argv, envp.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        list = prefix + "VIEW.JOX.view";
        joxview::PageInfo info;
        info.component = "B0001";
        info.execDir = Root() + "/data/exec";
        joxview::setPageInfo(info);
    }
    ~ViewedList() { fs::remove_all(dir); }
};

void BM_FirstPreviewPage(benchmark::State& state)
{
    static ViewedList v;
    if (!fs::exists(v.list)) {
        state.SkipWithError("the script run left no viewed list");
        return;
    }
    int pages = 0;
    Run_Against_Anchor(
        state,
        [&] {
            const joxview::PagedList list(v.list, v.prefix);
            pages = list.pageCount();
            benchmark::DoNotOptimize(list.writePng(0, v.dir + "/first.png"));
        },
        [&] { benchmark::DoNotOptimize(joxview::renderListToPng(v.list, v.prefix, v.dir + "/all").pages); });
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FirstPreviewPage)->UseManualTime()->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
