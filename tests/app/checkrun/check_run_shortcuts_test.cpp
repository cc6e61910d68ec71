// The whole calculation with the check run's shortcuts and without them, on
// the bundled examples and on generated components (random spans, loads and
// second-order collectives, a member and a support check): every file the
// run writes (check protocols, pages, result-point files, export) and every
// result block (flags, values, case numbers) the same to the byte.  With the
// shortcuts the member checks of every collective are worked out ahead by
// worker processes (here for collectives of any size), also when a worker
// dies or hangs, or forms a collective's values otherwise.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_init.h"
#include "app/calc/calc_driver.h"
#include "app/calc/collectives_ahead.h"
#include "app/input/input_file.h"
#include "app/options/global_options.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/loads/loadcalc.h"
#include "viewer/restable_value.h"
#include "app/checkrun/check_run.h"
#include "app/checkrun/member_check_ahead.h"
#include "nachweise/model/nchwdef.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/store/appresult.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "app/app_test_start.h"
#include "app/app_calc_fixture.h"
#include "platform/process/worker_mode.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;

std::string Root() { return BREL_SOURCE_DIR; }

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using testsupport::Lines;

// A component from the sections and the check-group frame of the
// three-span example: `spans` spans of random length, permanent loads over
// the whole beam and imposed ones on single spans, random collectives, a
// second-order member check and a support check over them.
std::string Generated(std::mt19937& rng, int spans, int collectives)
{
    const std::vector<std::string> l = Lines(Read(Root() + "/examples/three-span-design/B0004-.INP"));
    size_t count = 0;
    while (count < l.size() && l[count] != "4") ++count;
    if (count + 1 + 4 * 23 > l.size()) return {};
    std::uniform_real_distribution<double> length(3.0, 8.0), load(1.0, 9.0), factor(0.0, 1.5);
    std::vector<double> x(1, 0.0);
    auto take = [&](size_t from, double len) {
        std::string s = (len >= 0 ? std::to_string(len) : l[from]) + "\n";
        for (size_t i = from + 1; i < from + 23; ++i) s += l[i] + "\n";
        return s;
    };
    std::string s;
    for (size_t i = 0; i < count; ++i) s += l[i] + "\n";
    s += std::to_string(spans + 1) + "\n";
    for (int k = 0; k < spans; ++k) {
        const double len = length(rng);
        x.push_back(x.back() + len);
        s += take(count + 1 + (k == 0 ? 0 : 23), len);
    }
    s += take(count + 1 + 3 * 23, -1.0);
    const int permanent = 2, imposed = spans + 1, cases = permanent + imposed;
    auto line_load = [&](int first, int end, double value) {
        char b[400];
        std::snprintf(b, sizeof b,
                      "2\n%d %d 0.000000 0.000000 %f %f %f %f 5 0 23\n %f 0 0 0 0 0\n 0 0 0 0 0 0\n %f 0 0 0 0 0\n"
                      " 0 0 0 0 0 0\n",
                      first, end, value, value, x[size_t(first)], x[size_t(end)] - x[size_t(first)], value, value);
        return std::string(b);
    };
    s += "2\n0x1 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n" + std::to_string(permanent) + "\n";
    for (int j = 0; j < permanent; ++j)
        s += "0x1 " + std::to_string(j + 1) + " \xAEG" + std::to_string(j + 1) + "\xAF " + std::to_string(j + 1) +
             " 0\n-1\n0\n1\n" + line_load(0, spans, load(rng));
    s += "0x1 2 \xAEQ\xAF 2 0\n0 2 1 1 0\n0\n" + std::to_string(imposed) + "\n";
    for (int j = permanent; j < cases; ++j) {
        const int span = (j - permanent) % spans;
        s += "0x1 " + std::to_string(j + 1) + " \xAEQ" + std::to_string(j + 1) + "\xAF " + std::to_string(j + 1) +
             " 0\n-1\n0\n1\n" + line_load(span, span + 1, load(rng) * 4.0);
    }
    std::string lks;
    char b[200];
    for (int k = 0; k < collectives; ++k) {
        std::vector<std::pair<int, double>> terms;
        for (int j = 0; j < cases; ++j)
            if (j < permanent) terms.push_back({j + 1, 1.35});
            else if (rng() % 3 == 0) terms.push_back({j + 1, factor(rng)});
        std::snprintf(b, sizeof b, "0x2 %d \xAELK %d\xAF %d 0\n%d\n", k + 1, k + 1, k + 1, int(terms.size()));
        lks += b;
        for (const auto& t : terms) {
            std::snprintf(b, sizeof b, "2 %d\n%f 1.000000\n", t.first, t.second);
            lks += b;
        }
    }
    auto check = [&](int number, int typ, const char* name) {
        std::snprintf(b, sizeof b,
                      "0x10000007 %d \xAE%s\xAF %d 0\n%d\n10 0 0 0 0 0 0 0 0 0 0\n"
                      "10 1.000000 1.000000 1.250000 0 0 0 0 0 0 0\n0 12\n0 2\n0\n%d\n",
                      number, name, number, typ, collectives);
        return std::string(b) + lks + "0\n";
    };
    size_t checks = 0;
    while (checks < l.size() && l[checks] != "107") ++checks;
    s += "107\n2 0\n";
    for (size_t i = checks + 2; i < l.size() && l[i].rfind("0x10000007", 0) != 0; ++i) s += l[i] + "\n";
    s += check(1, 212, "EC3 Tragf\x84higkeit (Th. II. Ord.)");
    s += check(2, 901, "Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)");
    // Detail points: every support and the middle of every span.
    s += "\nCONTROLPOINTS 1\n";
    for (int k = 1; k <= spans + 1; ++k)
        s += " 1 " + std::to_string(k) + " 0 0 1 1 1 0 0.000 0.000 0.000 \xAE" "Auflager " + std::to_string(k) + "\xAF\n";
    for (int k = 1; k <= spans; ++k) {
        std::snprintf(b, sizeof b, " 2 %d 0 1 1 1 1 0 %.3f 0.000 0.000 \xAE" "Feldmitte %d\xAF\n", k,
                      0.5 * (x[size_t(k)] - x[size_t(k) - 1]), k);
        s += b;
    }
    s += " 0\n0 0 0 0 0 0\n5 0\n 1.000000 1.000000 1.000000 1.000000 1.000000\n";
    return s;
}

// What a calculation leaves: every file of its directory, every result block.
struct Outcome {
    std::map<std::string, std::string> files;
    std::vector<std::string> blocks;
    int messages = 0;
    Collectives_Ahead_Figures ahead{};
    long answers_ahead = 0;  // member checks answered by workers
};

int add_block(ResultBlock* b, void* user)
{
    auto* out = static_cast<std::vector<std::string>*>(user);
    std::string s;
    auto put = [&](const void* p, size_t n) { if (p && n) s.append(static_cast<const char*>(p), n); };
    const int head[7] = {b->object_kind, b->result_kind, b->n_int, b->n_pdbl, b->n_comp, b->n_case, b->n_point};
    put(head, sizeof head);
    const size_t cases = size_t(b->n_case), points = size_t(b->n_point);
    put(b->point_flags, cases * points * size_t(b->n_int) * sizeof(int));
    put(b->point_values, points * size_t(b->n_pdbl) * sizeof(double));
    put(b->values, cases * points * size_t(b->n_comp) * sizeof(double));
    put(b->case_number, cases * sizeof(int));
    put(b->case_owner, cases * sizeof(int));
    put(b->case_flags, cases * size_t(b->n_int) * sizeof(int));
    out->push_back(s);
    return 1;
}

Outcome Calculate(const std::string& dir, const std::string& input, bool shortcuts, int max_passes = 0)
{
    Outcome o;
    fs::create_directories(dir);
    Set_Workfile_Prefix((dir + "/B0099").c_str());
    Set_Check_Run_Shortcuts(shortcuts ? 1 : 0);
    Set_Member_Check_Workers(-1, 1);
    const long answers = Member_Check_Answers_Ahead();
    std::string text = input;
    FILE* f = fmemopen(text.data(), text.size(), "r");
    EXPECT_TRUE(f && Read_Input_File(f) == 0);
    if (f) std::fclose(f);
    Global_Options().maxResultPointDistance = 0.5;
    if (max_passes > 0) {
        // Two passes and tight bounds: some
        // collectives converge, some do not.
        Global_Options().iteration.maxIterations = max_passes;
        for (double& t : Global_Options().iteration.disp_tol) t = 1e-12;
        for (double& t : Global_Options().iteration.force_tol) t = 1e-12;
    }
    Reset_Message_List();
    Install_Calculation_Hooks();
    int result = 0;
    Run_Fatal_Guarded([] { return Calculate_System(); }, &result);
    o.messages = Get_Message_List_Kinds();
    o.ahead = Last_Collectives_Ahead_Figures();
    Close_Message_List();
    Iterate_Result_Blocks(add_block, &o.blocks);
    o.answers_ahead = Member_Check_Answers_Ahead() - answers;
    Set_Check_Run_Shortcuts(1);
    Set_Member_Check_Workers(-1);
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) o.files[e.path().filename().string()] = Read(e.path());
    return o;
}

class CheckRunShortcuts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-shortcuts-XXXXXX", &dir_));
        for (const char* name : {"TEMP", "DATA", "EXEC"}) {
            const char* was = getenv(name);
            saved_.push_back({name, was ? std::string(was) : std::string(), was != nullptr});
        }
        setenv("TEMP", dir_.c_str(), 1);
        setenv("DATA", (Root() + "/data/data").c_str(), 1);
        setenv("EXEC", (Root() + "/data/exec").c_str(), 1);
        Init_Application();
        // Workers solve the collectives ahead also on a small machine.
        Set_Worker_Processes(3);
    }
    void TearDown() override
    {
        Reset_Worker_Processes();
        Set_Check_Run_Shortcuts(1);
        Set_Member_Check_Worker_Limit(0.0);
        Set_Member_Check_Workers(-1);
        Let_Go_Of_Calculated_Beam(dir_);
        // The catalogue the check runs read is let go with the component.
        Free_NachweisTypen();
        Reset_Check_Catalogue_State();
        for (const Saved& v : saved_)
            if (v.set) setenv(v.name, v.value.c_str(), 1);
            else unsetenv(v.name);
    }

    // `out`, when given, receives the quick run's outcome.
    void Expect_Same(const std::string& name, const std::string& input, int max_passes = 0,
                     Outcome* out = nullptr)
    {
        const Outcome fresh = Calculate(dir_ + "/" + name + "-fresh", input, false, max_passes);
        const Outcome quick = Calculate(dir_ + "/" + name + "-quick", input, true, max_passes);
        if (out) *out = quick;
        EXPECT_EQ(fresh.ahead.workers, 0) << name;
        EXPECT_EQ(fresh.answers_ahead, 0) << name;
        EXPECT_EQ(fresh.messages, quick.messages) << name;
        ASSERT_EQ(fresh.blocks.size(), quick.blocks.size()) << name;
        EXPECT_GT(fresh.blocks.size(), 0u) << name;
        EXPECT_GT(fresh.files.size(), 0u) << name;
        for (size_t i = 0; i < fresh.blocks.size(); ++i)
            EXPECT_TRUE(fresh.blocks[i] == quick.blocks[i]) << name << ": result block " << i;
        ASSERT_EQ(fresh.files.size(), quick.files.size()) << name;
        for (const auto& [file, bytes] : fresh.files) {
            const auto other = quick.files.find(file);
            ASSERT_NE(other, quick.files.end()) << name << ": " << file;
            EXPECT_TRUE(bytes == other->second) << name << ": " << file << " differs";
        }
    }
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved_;
    std::string dir_;
};

}  // namespace

TEST_F(CheckRunShortcuts, BundledExamplesGiveTheSameFilesAndBlocks)
{
    long answers = 0;
    for (const char* name : {"two-span", "two-span-din", "three-span", "three-span-design"}) {
        const fs::path folder = fs::path(Root()) / "examples" / name;
        std::string inp;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".INP") inp = Read(e.path());
        ASSERT_FALSE(inp.empty()) << name;
        Outcome quick;
        Expect_Same(name, inp, 0, &quick);
        answers += quick.answers_ahead;
    }
    EXPECT_GT(answers, 0);
}

TEST_F(CheckRunShortcuts, GeneratedComponentsGiveTheSameFilesAndBlocks)
{
    std::mt19937 rng(45);
    // Dealt in turn to the three workers and the driver, every collective
    // of the workers' shares came from them, the last one not: of 6 the
    // entries 0, 1, 2, 4; of 11 also 5, 6, 8, 9; of 16 also 10, 12, 13, 14.
    const int from_workers[] = {4, 8, 12};
    for (int k = 0; k < 3; ++k) {
        const std::string input = Generated(rng, 2 + k * 2, 6 + 5 * k);
        ASSERT_FALSE(input.empty());
        Outcome quick;
        Expect_Same("generated-" + std::to_string(k), input, 0, &quick);
        EXPECT_EQ(quick.ahead.workers, 3);
        EXPECT_EQ(quick.ahead.taken, from_workers[k]) << k;
        EXPECT_GT(quick.answers_ahead, 0) << k;
    }
}

// A worker of the member checks that ends itself, is stopped, stops
// answering or throws with its fifth point in hand: the parent checks that
// point and the worker's later ones.
TEST_F(CheckRunShortcuts, AMemberCheckWorkerThatDiesOrHangsLeavesTheSameFilesAndBlocks)
{
    std::mt19937 rng(46);
    const std::string input = Generated(rng, 4, 8);
    ASSERT_FALSE(input.empty());
    for (Worker_Fault f : {Worker_Fault::kDie, Worker_Fault::kStop, Worker_Fault::kHang, Worker_Fault::kThrow}) {
        Set_Member_Check_Worker_Limit(0.2);
        Arm_Worker_Fault(Worker_Kind::kMemberChecks, f, 5);
        Outcome quick;
        Expect_Same("fault-" + std::to_string(int(f)), input, 0, &quick);
        EXPECT_GT(quick.answers_ahead, 0) << int(f);
    }
}

// A worker of the collectives that dies, is stopped, hangs or throws at its
// second collective: the driver solves its share itself, and nothing differs.
TEST_F(CheckRunShortcuts, ACollectivesWorkerThatDiesStopsHangsOrThrowsLeavesTheSameFilesAndBlocks)
{
    std::mt19937 rng(49);
    const std::string input = Generated(rng, 3, 12);
    ASSERT_FALSE(input.empty());
    for (Worker_Fault f : {Worker_Fault::kDie, Worker_Fault::kStop, Worker_Fault::kHang, Worker_Fault::kThrow}) {
        Arm_Worker_Fault(Worker_Kind::kCollectives, f, 2);
        Outcome quick;
        Expect_Same("collectives-fault-" + std::to_string(int(f)), input, 0, &quick);
        // The workers had 9 of the 12 (the driver 3, 7 and 11); worker 0
        // had entries 0, 4 and 8 and gave the first only.
        EXPECT_EQ(quick.ahead.workers, 3) << int(f);
        EXPECT_EQ(quick.ahead.taken, 9 - 2) << int(f);
    }
}

// The member checks' workers ahead of the row pass: with more collectives
// than they may be ahead (the places of the answers are taken again and
// again, and a worker late with a collective the row pass has left behind
// must not put its answer where a later one's goes), and with a worker that
// forms a collective's value rows not quite as the row pass has them (its
// answers are for other calls and are not taken).
TEST_F(CheckRunShortcuts, CollectivesWorkedOutAheadGiveTheSameFilesAndBlocks)
{
    struct Case {
        const char* name;
        unsigned seed;
        int spans, collectives;
        bool skew;
    };
    for (const Case& c : {Case{"many", 47, 3, 60, false}, Case{"other-rows", 48, 4, 20, true}}) {
        std::mt19937 rng(c.seed);
        const std::string input = Generated(rng, c.spans, c.collectives);
        ASSERT_FALSE(input.empty()) << c.name;
        if (c.skew) Arm_Worker_Fault(Worker_Kind::kMemberChecks, Worker_Fault::kSkew, 1);
        else Disarm_Worker_Fault();
        Outcome quick;
        Expect_Same(c.name, input, 0, &quick);
        EXPECT_GT(quick.answers_ahead, 0) << c.name;
    }
}

// Collectives that do not converge within the passes allowed write their
// message into the calculation log: the driver solves those itself, in
// their place among the others, and takes the rest from the workers.
TEST_F(CheckRunShortcuts, CollectivesWithMessagesAreSolvedInTheirPlace)
{
    std::mt19937 rng(7);
    const std::string input = Generated(rng, 5, 14);
    ASSERT_FALSE(input.empty());
    Outcome quick;
    Expect_Same("messages", input, 2, &quick);
    const auto log = quick.files.find("B0099CMSG.JOX");
    ASSERT_NE(log, quick.files.end());
    EXPECT_NE(log->second.find("Keine ausreichende Konvergenz"), std::string::npos) << log->second;
    EXPECT_GT(quick.ahead.taken, 0);
    EXPECT_LT(quick.ahead.taken, 13);
}

// The first worker leaves halfway (as if it had died): the driver solves
// what it left, and nothing differs.
TEST_F(CheckRunShortcuts, CollectivesOfAWorkerThatDiedAreSolvedByTheDriver)
{
    std::mt19937 rng(11);
    const std::string input = Generated(rng, 4, 12);
    ASSERT_FALSE(input.empty());
    Arm_Worker_Fault(Worker_Kind::kCollectives, Worker_Fault::kDie, 3);
    Outcome quick;
    Expect_Same("died", input, 0, &quick);
    // The workers had 9 of the 12; worker 0 had entries 0, 4 and 8 and
    // gave two.
    EXPECT_EQ(quick.ahead.workers, 3);
    EXPECT_EQ(quick.ahead.taken, 9 - 1);
}
