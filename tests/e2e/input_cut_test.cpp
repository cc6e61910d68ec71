// An input file cut short after any of its lines: a cut inside a block that
// the file requires (the control points that the checks' flags announce
// included) is refused with "Lesefehler [<block>]", status 1, the input file
// byte for byte as it was and no list written.  Only the settings after the
// control points are optional: a file cut inside them calculates, writes
// every list and saves its checks whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/component_files.h"

namespace {

namespace fs = std::filesystem;

const char* const kCalculateAndSave = "press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

// The component as the example holds it, the input file replaced.
void Restore(const std::string& component, const std::map<std::string, std::string>& files)
{
    const fs::path id(component);
    const std::string stem = id.filename().string();
    for (const auto& [suffix, bytes] : e2e::componentFiles(component))
        if (!files.count(suffix)) fs::remove(component + suffix);
    for (const auto& [suffix, bytes] : files) std::ofstream(component + suffix, std::ios::binary) << bytes;
}

void Every_Cut(const char* example)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample(example, true);
    const std::string text = testsupport::readFile(comp + "-.INP");
    const auto original = e2e::componentFiles(comp);
    // What a run of the whole file writes.
    ASSERT_EQ(run.run(kCalculateAndSave), 0) << run.transcript();
    const auto whole = e2e::componentFiles(comp);
    ASSERT_TRUE(whole.count("NWLB.JOX") && whole.count(".EX2") && whole.count("3KWX.JOX"));

    std::vector<size_t> ends;  // the offset after each line
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ends.push_back(at + 1);
    // The control points end with a line " 0"; the settings follow.
    const size_t points = text.find("\nCONTROLPOINTS");
    ASSERT_NE(points, std::string::npos);
    const size_t checks_end = text.find("\n 0\n", points) + 4;
    // The same end in the file that run saved (its result-table settings,
    // which the example may lack, are written by every save).
    const std::string& saved = whole.at("-.INP");
    const size_t saved_checks_end = saved.find("\n 0\n", saved.find("\nCONTROLPOINTS")) + 4;
    int refused = 0, read = 0;
    for (size_t line = 1; line <= ends.size(); ++line) {
        SCOPED_TRACE("cut after line " + std::to_string(line));
        auto files = original;
        files["-.INP"] = text.substr(0, ends[line - 1]);
        Restore(comp, files);
        const int status = run.runWithin(kCalculateAndSave, 120);
        const auto after = e2e::componentFiles(comp);
        if (ends[line - 1] < checks_end) {
            ++refused;
            EXPECT_EQ(status, 1) << run.transcript();
            const std::string log = run.transcript();
            const size_t at = log.find("line: Lesefehler [");
            EXPECT_NE(at, std::string::npos) << log;
            EXPECT_NE(log.find("] !!!\n", at), std::string::npos) << log;
            // Nothing written: the files as they were, beside the lock and
            // the cross-section work file that reading makes.
            for (const auto& [suffix, bytes] : files) EXPECT_TRUE(after.count(suffix) && after.at(suffix) == bytes) << suffix;
            for (const auto& [suffix, bytes] : after)
                EXPECT_TRUE(files.count(suffix) || suffix == "-.LCK" || suffix == "MOLT.EIN") << suffix;
        } else {
            ++read;
            EXPECT_EQ(status, 0) << run.transcript();
            EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos);
            // Every list of the whole file's run, the check protocol and the
            // export as that run's; the checks saved whole.
            for (const auto& [suffix, bytes] : whole) EXPECT_TRUE(after.count(suffix)) << suffix;
            EXPECT_TRUE(after.count("NWLB.JOX") && after.at("NWLB.JOX") == whole.at("NWLB.JOX"));
            EXPECT_TRUE(after.count(".EX2") && after.at(".EX2") == whole.at(".EX2"));
            EXPECT_TRUE(after.at("-.INP").substr(0, saved_checks_end) == whole.at("-.INP").substr(0, saved_checks_end));
        }
    }
    // Past the control points: the settings line, the scale line, its
    // values, and the whole file.
    EXPECT_EQ(read, 4);
    EXPECT_EQ(refused + read, static_cast<int>(ends.size()));
}

}  // namespace

TEST(InputCut, EveryCutOfTheThreeSpanDesignInputIsRefusedButInItsSettings) { Every_Cut("three-span-design"); }

TEST(InputCut, EveryCutOfTheTwoSpanInputIsRefusedButInItsSettings) { Every_Cut("two-span"); }
