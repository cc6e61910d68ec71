// The bundled two-span example driven through the program: its own script
// calculates, saves and ends.
#include <gtest/gtest.h>

#include "e2e/brel_run.h"

TEST(TwoSpanExample, ScriptCalculatesSavesAndEnds)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string before = testsupport::readFile(comp + "-.INP");
    const std::string script =
        testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script");
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), before);
}
