// Every bundled example is stored as the program writes it: opened with its
// stored layout and saved with nothing changed, each of its stored files
// (input file, print selection) is byte for byte what it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

TEST(ExampleSave, EveryExampleSavedUnchangedIsByteIdentical)
{
    const std::string examples = e2e::sourceRoot() + "/examples";
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(examples)) {
        if (!e.is_directory()) continue;
        const std::string name = e.path().filename().string();
        SCOPED_TRACE(name);
        ++seen;
        e2e::BrelRun run;
        const std::string comp = run.useExample(name, true);
        const std::string prefix = std::filesystem::path(comp).filename().string();
        ASSERT_EQ(run.run("click 200 20\nclick 650 20\nset #3 no\npress OK\n"), 0) << run.transcript();
        EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
        int compared = 0;
        for (const auto& f : std::filesystem::directory_iterator(e.path())) {
            const std::string file = f.path().filename().string();
            if (file.rfind(prefix, 0) != 0) continue;
            ++compared;
            EXPECT_EQ(testsupport::readFile(run.dir().file(file)), testsupport::readFile(f.path().string())) << file;
        }
        EXPECT_GE(compared, 1);
    }
    EXPECT_GE(seen, 4);
}
