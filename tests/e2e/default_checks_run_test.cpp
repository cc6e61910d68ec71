// A component file written before the checks were stored in it (check-data
// version 0, no checks block) takes its checks from the design code's
// default check definitions of the program's data directory: calculated
// through the program, the Eurocode beam gets the member and the support
// check of the shipped defaults, and saving it writes them into the file
// (the defaults name no detail points, so no detail protocol is written).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

TEST(DefaultChecks, OldComponentGetsTheShippedDefaultChecksOfItsDesignCode)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string text = testsupport::readFile(comp + "-.INP");
    ASSERT_EQ(text.compare(0, 4, "0 1\n"), 0);
    // Drop the checks block (its flag line up to the control points' end)
    // and mark the file as one of check-data version 0.
    const size_t from = text.find("\n107\n");
    const size_t to = text.rfind("0 0 0 0 0 0\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string old = "0 0\n" + text.substr(4, from + 1 - 4) + text.substr(to);
    ASSERT_EQ(old.find("EC3 Tragf\x84higkeit"), std::string::npos);
    write_file(comp + "-.INP", old);

    ASSERT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script")), 0)
        << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler [Nachweise] !!!")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();

    // Saved, the file carries check-data version 1 and the checks.
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(saved.compare(0, 4, "0 1\n"), 0);
    EXPECT_NE(saved.find("\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF"), std::string::npos);
    EXPECT_NE(saved.find("\xAE" "Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)\xAF"), std::string::npos);
}
