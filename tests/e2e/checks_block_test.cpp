// The checks of a component pass through the program unchanged: the
// two-span beam is read, calculated and saved, and the saved file carries
// the very checks block it was read with, its check-data version and both
// checks of the beam.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

// The checks block: from its flag line up to the settings line.
std::string checks_block(const std::string& text)
{
    const size_t from = text.find("\n107\n");
    const size_t to = text.rfind("0 0 0 0 0 0\n");
    if (from == std::string::npos || to == std::string::npos || to <= from) return {};
    return text.substr(from + 1, to - from - 1);
}

}  // namespace

TEST(ChecksBlock, ReadAndSavedBackUnchanged)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string before = testsupport::readFile(comp + "-.INP");
    const std::string block = checks_block(before);
    ASSERT_FALSE(block.empty());
    ASSERT_NE(block.find("\xAE" "EC3 Tragf\x84higkeit"), std::string::npos);

    ASSERT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script")), 0)
        << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler [Nachweise] !!!")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Schreibfehler [Nachweise] !!!")) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();

    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(saved.compare(0, 4, "0 1\n"), 0);
    EXPECT_EQ(checks_block(saved), block);
}
