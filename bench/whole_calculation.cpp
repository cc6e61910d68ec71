// The whole calculation of a generated component through the program's own
// calculation road: 25 spans of 6 m of HEB 300 (the sections of the
// three-span example repeated), 50 load cases (5 permanent over the whole
// beam, 45 imposed, each on one span), result points every 0.5 m, an EN 1993
// member check of second order with 1,000 load collectives and a support
// check with the same collectives.  The analysis (set-up, all load cases,
// the 1,000 second-order collectives, envelopes) and the design-check run
// are timed separately, in the same iteration.  The anchor is the same
// component with a member check of first order: its analysis solves the
// load cases only, its collectives are combined from them in the check run.
// Every iteration also times a fixed dense matrix product, the machine
// anchor: the ratios analysis / anchor and check run / anchor stay
// comparable on a loaded machine, in wall time and (the *_cpu_ratio
// counters) in processor time of the thread, which leaves out the time the
// scheduler gave to other programs; "min" over repetitions is reported
// beside mean and median.  band_solve_s is the processor time the analysis
// spent in band solves, in this process and in the worker processes
// together, and
// analysis_per_band = analysis processor time (this thread's and the
// workers') / band_solve_s what the rest of the analysis costs against
// them; both mean the same with and without workers.
//
// The memory is measured in a benchmark of its own, BM_WholeCalculationMemory,
// so that the sampler does not share the processor with the timed runs:
// tree_pss_MiB is the highest summed proportional set size of the process
// and its worker processes during the calculation (tree_pss_analysis_MiB: up
// to the end of the analysis), process_pss_MiB the highest of the process
// alone, sampled every 20 ms; compare them with the run under
// BREL_WORKERS=0.
//
// BM_WholeCalculationOnTwoProcessors pins itself to two processors (the two
// least busy of those it may use, or the two it was given) and calculates
// the component three times in every repetition, in an order that turns
// from one repetition to the next: with no workers (the anchor), with the
// default count of workers for two processors, and with two workers.
// default_ratio and two_ratio are the whole calculation's wall time against
// the anchor's of the same repetition, *_analysis_ratio the same of the
// analysis; min and median are over the 7 repetitions.
//
// BM_SaveAgainstCalculation saves the calculated component (with 100 and
// with 250 collectives) against its calculation in the same iteration.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "anchor.h"
#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/calc/collectives_ahead.h"
#include "app/checkrun/check_run.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brelcalc/clcbrel.h"
#include "brellib/loads/loadcalc.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/process/worker_mode.h"
#include "platform/process/worker_pool.h"
#include "platform/ui_runtime/kwxui.h"
#include "tests/support/generated_beam.h"

namespace {

constexpr int kCollectives = 1000;

// The source folder, wherever the build folder lies.
std::string Root() { return BREL_SOURCE_DIR; }

// The input file of the component (tests/support/generated_beam.h).
std::string Component(int member_type, int collectives = kCollectives)
{
    testsupport::GeneratedBeam beam;
    beam.collectives = collectives;
    beam.member_type = member_type;
    return testsupport::Generated_Beam_Input(Root(), beam);
}

using Clock = std::chrono::steady_clock;

// The anchor: C = A B for two fixed 160 x 160 matrices, repeated; seconds.
// It must run the same machine code at the same alignment in every build,
// however the rest of the program changes: a function of its own, aligned
// to 64 bytes (inlined into its caller, where its loop fell depended on the
// code around it, and one build ran it 1.6 times slower than another), with
// the three matrices in one aligned buffer at fixed distances.
__attribute__((noinline, aligned(64))) double Anchor_Seconds()
{
    constexpr int n = 160, reps = 100;
    constexpr std::size_t matrix = std::size_t(n) * n, gap = 40;  // gap: 320 bytes
    struct Free {
        void operator()(double* p) const { std::free(p); }
    };
    static std::unique_ptr<double, Free> buffer;
    if (!buffer) {
        const std::size_t bytes = (3 * matrix + 2 * gap) * sizeof(double);
        buffer.reset(static_cast<double*>(std::aligned_alloc(64, (bytes + 63) / 64 * 64)));
        if (!buffer) return 0.0;
        double* a = buffer.get();
        double* b = a + matrix + gap;
        for (std::size_t i = 0; i < matrix; ++i) {
            a[i] = 1.0 + (i % 17) * 0.01;
            b[i] = 2.0 - (i % 13) * 0.02;
        }
    }
    const double* a = buffer.get();
    const double* b = a + matrix + gap;
    double* c = buffer.get() + 2 * (matrix + gap);
    const auto start = Clock::now();
    for (int r = 0; r < reps; ++r) {
        std::fill(c, c + matrix, 0.0);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k) {
                const double aik = a[i * n + k];
                for (int j = 0; j < n; ++j) c[i * n + j] += aik * b[k * n + j];
            }
        benchmark::DoNotOptimize(c);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of this thread: on a shared machine the wall clock counts
// the time the scheduler gave to others as well, processor time does not.
double Cpu_Seconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Processor time of the worker processes ended so far.
double Children_Cpu_Seconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// The anchor in processor time and in wall time.
struct AnchorTime {
    double cpu, wall;
};

AnchorTime Timed_Anchor()
{
    const double cpu = Cpu_Seconds();
    const double wall = Anchor_Seconds();
    return {Cpu_Seconds() - cpu, wall};
}

// The summed proportional set size of the process tree (this process and
// its worker processes), sampled every 20 ms while a calculation runs: the
// memory the calculation takes of the machine, shared pages counted once.
class Tree_Memory {
public:
    void Start()
    {
        peak_ = 0;
        own_peak_ = 0;
        run_ = true;
        thread_ = std::thread([this] {
            while (run_.load()) {
                long own = 0;
                peak_ = std::max(peak_.load(), Sum(&own));
                own_peak_ = std::max(own_peak_.load(), own);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // The peak so far (and from now on the peak of what follows).
    long Mark_Kib()
    {
        long own = 0;
        const long so_far = std::max(peak_.load(), Sum(&own));
        own_peak_ = std::max(own_peak_.load(), own);
        peak_ = 0;
        return so_far;
    }
    long Stop_Kib()
    {
        run_ = false;
        if (thread_.joinable()) thread_.join();
        return peak_;
    }
    // The highest of the process alone, over the whole calculation.
    long Own_Peak_Kib() const { return own_peak_; }

private:
    static long Sum(long* own)
    {
        long kib = Process_Pss_Kib(0);
        *own = kib;
        char path[64];
        // The workers are children of the thread that forked them.
        for (int tid : Tasks()) {
            std::snprintf(path, sizeof path, "/proc/%d/task/%d/children", int(getpid()), tid);
            std::ifstream in(path);
            for (int child; in >> child;) kib += Process_Pss_Kib(child);
        }
        return kib;
    }
    static std::vector<int> Tasks()
    {
        std::vector<int> out;
        if (DIR* d = opendir("/proc/self/task")) {
            while (const dirent* e = readdir(d))
                if (const int t = std::atoi(e->d_name); t > 0) out.push_back(t);
            closedir(d);
        }
        return out;
    }
    std::atomic<bool> run_{false};
    std::atomic<long> peak_{0}, own_peak_{0};
    std::thread thread_;
};

Tree_Memory* g_tree = nullptr;
long g_tree_analysis_kib = 0;

Clock::time_point g_analysed;
double g_analysed_cpu = 0.0, g_analysed_children = 0.0, g_analysed_band = 0.0;
double g_check_seconds = 0.0, g_check_cpu = 0.0, g_check_children = 0.0;
Collectives_Ahead_Figures g_ahead{};

void Timed_Finish()
{
    g_analysed = Clock::now();
    g_analysed_cpu = Cpu_Seconds();
    g_analysed_children = Children_Cpu_Seconds();
    g_analysed_band = ClcBrel_Band_Solve_Seconds();
    g_ahead = Last_Collectives_Ahead_Figures();
    if (g_tree) g_tree_analysis_kib = g_tree->Mark_Kib();
    Finish_Calculation();
    g_check_seconds = std::chrono::duration<double>(Clock::now() - g_analysed).count();
    g_check_cpu = Cpu_Seconds() - g_analysed_cpu;
    g_check_children = Children_Cpu_Seconds() - g_analysed_children;
}

// The generated component read into the program, its work files in `dir`
// (made here); false (the state told why) when it cannot be had.
bool Set_Up(benchmark::State& state, int member_type, char* dir, int collectives = kCollectives)
{
    if (!mkdtemp(dir)) {
        state.SkipWithError("no scratch directory");
        return false;
    }
    setenv("DATA", (Root() + "/data/data").c_str(), 1);
    setenv("EXEC", (Root() + "/data/exec").c_str(), 1);
    setenv("TEMP", dir, 1);
    setenv("DRAM", dir, 1);
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Reset_Global_Options();
    Reset_Shell_State(1280, 1024);
    Set_Workfile_Prefix((std::string(dir) + "/B0099").c_str());
    Init_Application();
    std::string text = Component(member_type, collectives);
    if (text.empty()) {
        state.SkipWithError("the three-span example is missing");
        return false;
    }
    FILE* f = fmemopen(text.data(), text.size(), "r");
    if (!f || Read_Input_File(f) != 0) {
        if (f) std::fclose(f);
        state.SkipWithError("the generated component does not read");
        return false;
    }
    std::fclose(f);
    Global_Options().maxResultPointDistance = 0.5;
    return true;
}

const Calculation_Hooks kTimedHooks = {Setup_Beam_Engine, Solve_All, Timed_Finish, nullptr};

// The calculation of the component, repeated; `memory`: its memory
// sampled (and nothing timed), otherwise its times.
void Whole_Calculation(benchmark::State& state, int member_type, bool memory)
{
    char dir[] = "/tmp/brel-bench-XXXXXX";
    if (!Set_Up(state, member_type, dir)) return;
    const Calculation_Hooks hooks = {Setup_Beam_Engine, Solve_All, Timed_Finish, nullptr};
    double analysis = 0.0, checks = 0.0, anchor = 0.0, band = 0.0;
    double analysis_cpu = 0.0, checks_cpu = 0.0, anchor_cpu = 0.0;
    double analysis_workers_cpu = 0.0, checks_workers_cpu = 0.0;
    long tree_kib = 0, tree_analysis_kib = 0, own_kib = 0;
    for (auto _ : state) {
        AnchorTime a{};
        if (!memory) a = Timed_Anchor();
        anchor += a.wall;
        anchor_cpu += a.cpu;
        Reset_Message_List();
        Set_Calculation_Hooks(&hooks);
        ClcBrel_Count_Band_Solve_Time(memory ? 0 : 1);
        const auto start = Clock::now();
        const double start_cpu = Cpu_Seconds();
        const double start_children = Children_Cpu_Seconds();
        int result = 0;
        Tree_Memory tree;
        if (memory) {
            tree.Start();
            g_tree = &tree;
        }
        Run_Fatal_Guarded([] { return Calculate_System(); }, &result);
        g_tree = nullptr;
        ClcBrel_Count_Band_Solve_Time(0);
        if (memory) {
            const long checks_kib = tree.Stop_Kib();
            tree_analysis_kib = std::max(tree_analysis_kib, g_tree_analysis_kib);
            tree_kib = std::max({tree_kib, g_tree_analysis_kib, checks_kib});
            own_kib = std::max(own_kib, tree.Own_Peak_Kib());
        }
        Close_Message_List();
        analysis += std::chrono::duration<double>(g_analysed - start).count();
        band += g_analysed_band + g_ahead.workers_band_seconds;
        analysis_cpu += g_analysed_cpu - start_cpu;
        checks += g_check_seconds;
        checks_cpu += g_check_cpu;
        analysis_workers_cpu += g_analysed_children - start_children;
        checks_workers_cpu += g_check_children;
        benchmark::DoNotOptimize(result);
    }
    state.counters["workers"] = g_ahead.workers;
    state.counters["messages"] = Get_Message_List_Kinds();
    // The process's peak so far (the runs before this one included).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
    if (memory) {
        // The summed memory of the process tree at its highest (the program
        // alone when it has no workers), and of the program alone.
        state.counters["tree_pss_MiB"] = double(tree_kib) / 1024.0;
        state.counters["tree_pss_analysis_MiB"] = double(tree_analysis_kib) / 1024.0;
        state.counters["process_pss_MiB"] = double(own_kib) / 1024.0;
        state.counters["worker_own_MiB"] = double(g_ahead.worker_private_kib) / 1024.0;
    } else {
        state.counters["analysis_s"] = benchmark::Counter(analysis, benchmark::Counter::kAvgIterations);
        state.counters["check_run_s"] = benchmark::Counter(checks, benchmark::Counter::kAvgIterations);
        state.counters["anchor_s"] = benchmark::Counter(anchor, benchmark::Counter::kAvgIterations);
        state.counters["band_solve_s"] = benchmark::Counter(band, benchmark::Counter::kAvgIterations);
        state.counters["analysis_per_band"] = band > 0 ? (analysis_cpu + analysis_workers_cpu) / band : 0.0;
        state.counters["analysis_ratio"] = anchor > 0 ? analysis / anchor : 0.0;
        state.counters["check_ratio"] = anchor > 0 ? checks / anchor : 0.0;
        state.counters["analysis_cpu_ratio"] = anchor_cpu > 0 ? analysis_cpu / anchor_cpu : 0.0;
        state.counters["check_cpu_ratio"] = anchor_cpu > 0 ? checks_cpu / anchor_cpu : 0.0;
        // Processor time of this thread and of the worker processes
        // together: what the calculation cost the machine, whatever it took
        // on the clock.
        state.counters["analysis_all_cpu_s"] =
            benchmark::Counter(analysis_cpu + analysis_workers_cpu, benchmark::Counter::kAvgIterations);
        state.counters["check_all_cpu_s"] =
            benchmark::Counter(checks_cpu + checks_workers_cpu, benchmark::Counter::kAvgIterations);
        // The program's own thread alone in the check run.
        state.counters["check_cpu_s"] = benchmark::Counter(checks_cpu, benchmark::Counter::kAvgIterations);
        state.counters["ahead_taken"] = g_ahead.taken;
        state.counters["worker_own_MiB"] = double(g_ahead.worker_private_kib) / 1024.0;
    }
    std::string cmd = std::string("rm -rf '") + dir + "'";
    (void)!system(cmd.c_str());
}

// Busy time of every processor over `seconds` from /proc/stat (user, nice,
// system, irq, softirq, steal), by processor number; -1 for one not listed.
std::vector<long> Busy_Ticks(double seconds)
{
    auto read = [] {
        std::vector<long> busy(CPU_SETSIZE, -1);
        std::ifstream in("/proc/stat");
        for (std::string line; std::getline(in, line);) {
            int cpu = -1;
            long v[8] = {0};
            if (std::sscanf(line.c_str(), "cpu%d %ld %ld %ld %ld %ld %ld %ld %ld", &cpu, &v[0], &v[1], &v[2], &v[3],
                            &v[4], &v[5], &v[6], &v[7]) == 9 &&
                cpu >= 0 && cpu < CPU_SETSIZE)
                busy[size_t(cpu)] = v[0] + v[1] + v[2] + v[5] + v[6] + v[7];
        }
        return busy;
    };
    const std::vector<long> before = read();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    std::vector<long> after = read();
    for (size_t c = 0; c < after.size(); ++c) after[c] = before[c] < 0 || after[c] < 0 ? -1 : after[c] - before[c];
    return after;
}

// Pins this thread (and so the workers it forks) to two processors of its
// mask: the two it has, or the two least busy now.  False when it has
// fewer; `was` receives the mask to restore, `label` the two.
bool Pin_To_Two(cpu_set_t* was, std::string* label)
{
    CPU_ZERO(was);
    if (sched_getaffinity(0, sizeof *was, was) != 0 || CPU_COUNT(was) < 2) return false;
    std::vector<int> mine;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, was)) mine.push_back(c);
    if (mine.size() > 2) {
        const std::vector<long> busy = Busy_Ticks(0.3);
        std::stable_sort(mine.begin(), mine.end(), [&](int a, int b) { return busy[size_t(a)] < busy[size_t(b)]; });
        mine.resize(2);
        std::sort(mine.begin(), mine.end());
    }
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int c : mine) CPU_SET(c, &two);
    if (sched_setaffinity(0, sizeof two, &two) != 0) return false;
    *label = "processors " + std::to_string(mine[0]) + "," + std::to_string(mine[1]);
    return true;
}

// The wall times of one calculation: the whole of it and its analysis.
struct Wall {
    double whole, analysis;
    int workers;
};

Wall Calculated_Once()
{
    Reset_Message_List();
    Set_Calculation_Hooks(&kTimedHooks);
    const auto start = Clock::now();
    int result = 0;
    Run_Fatal_Guarded([] { return Calculate_System(); }, &result);
    const double whole = std::chrono::duration<double>(Clock::now() - start).count();
    Close_Message_List();
    benchmark::DoNotOptimize(result);
    return {whole, std::chrono::duration<double>(g_analysed - start).count(), g_ahead.workers};
}

void BM_WholeCalculationOnTwoProcessors(benchmark::State& state)
{
    cpu_set_t was;
    std::string label;
    if (!Pin_To_Two(&was, &label)) {
        state.SkipWithError("fewer than two processors");
        return;
    }
    struct Restore {
        cpu_set_t& mask;
        ~Restore()
        {
            sched_setaffinity(0, sizeof mask, &mask);
            Reset_Worker_Processes();
        }
    } restore{was};
    Reset_Worker_Processes();
    if (Worker_Count_Is_Set()) {
        state.SkipWithError("BREL_WORKERS is set: the default count cannot be measured");
        return;
    }
    char dir[] = "/tmp/brel-bench-XXXXXX";
    if (!Set_Up(state, 212, dir)) return;
    // -1: the default; the anchor is 0.
    static int round = 0;
    const int settings[3] = {0, -1, 2};
    Wall none{}, byDefault{}, two{};
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {
            const int setting = settings[(k + round) % 3];
            if (setting < 0) Reset_Worker_Processes();
            else Set_Worker_Processes(setting);
            const Wall w = Calculated_Once();
            Wall& to = setting == 0 ? none : setting < 0 ? byDefault : two;
            to.whole += w.whole;
            to.analysis += w.analysis;
            to.workers = w.workers;
        }
        ++round;
    }
    state.SetLabel(label);
    const double n = double(state.iterations());
    state.counters["none_s"] = none.whole / n;
    state.counters["default_s"] = byDefault.whole / n;
    state.counters["two_s"] = two.whole / n;
    state.counters["default_workers"] = byDefault.workers;
    state.counters["default_ratio"] = none.whole > 0 ? byDefault.whole / none.whole : 0.0;
    state.counters["two_ratio"] = none.whole > 0 ? two.whole / none.whole : 0.0;
    state.counters["default_analysis_ratio"] = none.analysis > 0 ? byDefault.analysis / none.analysis : 0.0;
    state.counters["two_analysis_ratio"] = none.analysis > 0 ? two.analysis / none.analysis : 0.0;
    std::string cmd = std::string("rm -rf '") + dir + "'";
    (void)!system(cmd.c_str());
}

// The save of the calculated component (the input file, and with it the
// output list of every result item) against its calculation in the same
// iteration, with the program's own commands, in one process without
// workers; the component has as many collectives as the argument (its
// checks one after the other, 325 result points).  ratio: save / calculation
// of the fastest iterations; min and median over the repetitions.
void BM_SaveAgainstCalculation(benchmark::State& state)
{
    Set_Worker_Processes(0);
    struct Restore {
        ~Restore() { Reset_Worker_Processes(); }
    } restore;
    char dir[] = "/tmp/brel-bench-XXXXXX";
    if (!Set_Up(state, 212, dir, int(state.range(0)))) return;
    Run_Against_Anchor(
        state, [] { benchmark::DoNotOptimize(Save_Input_File()); },
        [] {
            benchmark::DoNotOptimize(Run_Calculation());
            // As the calculate command leaves it: the save does not calculate again.
            Shell_State().state_flags &= ~SHELL_RESULTS_STALE;
        });
    state.counters["collectives"] = double(state.range(0));
    std::string cmd = std::string("rm -rf '") + dir + "'";
    (void)!system(cmd.c_str());
}

void BM_WholeCalculation(benchmark::State& state) { Whole_Calculation(state, 212, false); }
void BM_WholeCalculationFirstOrderAnchor(benchmark::State& state) { Whole_Calculation(state, 211, false); }
void BM_WholeCalculationMemory(benchmark::State& state) { Whole_Calculation(state, 212, true); }

}  // namespace

double Min_Of(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_WholeCalculationFirstOrderAnchor)->Unit(benchmark::kSecond)->Iterations(1)->ComputeStatistics("min", Min_Of);
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kSecond)->Iterations(1)->ComputeStatistics("min", Min_Of);
BENCHMARK(BM_WholeCalculationMemory)->Unit(benchmark::kSecond)->Iterations(1)->ComputeStatistics("min", Min_Of);
BENCHMARK(BM_SaveAgainstCalculation)
    ->Arg(100)
    ->Arg(250)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min_Of);
BENCHMARK(BM_WholeCalculationOnTwoProcessors)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", Min_Of);
