// Printing the output list of every bundled example: the list
// reader takes every directive the writers emit (no "list error" line in
// the transcript), printing says in the status line where the PDF went and
// leaves no file beside the list but the PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"

TEST(OutputListFiles, EveryExamplePrintsWithoutListErrorOrSideFileAndSaysWhereThePdfWent)
{
    for (const char* example : {"two-span", "two-span-din", "three-span", "three-span-design"}) {
        SCOPED_TRACE(example);
        e2e::BrelRun run;
        const std::string comp = run.useExample(example);
        const std::string script = "press Berechnung\\nstarten\npress #-14\nscreenshot " +
                                   run.file("printed.png") + "\npress #9\nset #3 no\npress OK\n";
        ASSERT_EQ(run.run(script), 0) << run.transcript();
        const std::string t = run.transcript();
        EXPECT_TRUE(run.logged("print: " + comp + "-.JOX (" + comp + ")")) << t;
        EXPECT_EQ(t.find("output: list error"), std::string::npos) << t;
        const std::string pdf = comp + "-.pdf";
        EXPECT_TRUE(std::filesystem::exists(pdf));
        EXPECT_TRUE(run.logged("status: Gedruckt als PDF: " + pdf)) << t;
        EXPECT_FALSE(std::filesystem::exists(comp + "-.JOX.print"));
        for (const auto& e : std::filesystem::directory_iterator(run.dir().path()))
            EXPECT_NE(e.path().extension(), ".print") << e.path();
        // The notice stands in the status line's first field (dark text on
        // the field's face, left of the second field).
        const e2e::Screenshot shot(run.file("printed.png"));
        ASSERT_TRUE(shot.ok());
        int dark = 0;
        for (int y = shot.height() - 20; y < shot.height() - 7; ++y)
            for (int x = 8; x < 200; ++x) {
                const uint32_t c = shot.at(x, y);
                if (((c >> 16) & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100) ++dark;
            }
        EXPECT_GT(dark, 50);
    }
}
