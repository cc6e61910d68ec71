// The out-of-memory end when nothing at all is left: an allocator
// preloaded into the program fails every request from the first large one
// on, at the start (the screen), in the calculation and in the check run of
// three-span-design, or from a point inside the print on (while the list's
// pages are laid out, and while the PDF is written from them), so that the
// end's own box cannot be had either.  Each run ends with status 255 and
// the message once on standard error, never with an abort, and the input
// file stays as it was; a print cut off leaves no PDF.  The preloaded
// allocator stands in for the C library's, which an AddressSanitizer build
// replaces: such a build runs the release program BREL_RELEASE_PROGRAM
// names, or skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/limit_program.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(OutOfMemoryEnd, NoMemoryForTheBoxEndsWithItsStatusAndTheMessageOnce)
{
    if (!e2e::Can_Run_Under_A_Limit()) {
        GTEST_SKIP() << "an AddressSanitizer build keeps its own allocator, and BREL_RELEASE_PROGRAM names no "
                        "release program";
    }
    const struct {
        const char* where;
        const char* setting;  // for the preloaded allocator
        bool in_print;
    } cases[] = {
        {"the screen's surfaces at the start", "BREL_FAIL_ALLOC_FROM=3000000", false},
        {"the calculation", "BREL_FAIL_ALLOC_FROM=8000000", false},
        {"the check run", "BREL_FAIL_ALLOC_FROM=24000000", false},
        // the program's request (operator new) after the stage's first
        // cairo call from which on all fail: the layout asks some tens of
        // thousands of times, the PDF's writing (its surface alive) twice
        {"the print's first page", "BREL_FAIL_ALLOC_IN_PRINT=layout:0", true},
        {"the print's layout", "BREL_FAIL_ALLOC_IN_PRINT=layout:500", true},
        {"late in the print's layout", "BREL_FAIL_ALLOC_IN_PRINT=layout:20000", true},
        {"the PDF's first request", "BREL_FAIL_ALLOC_IN_PRINT=pdf:0", true},
        {"the PDF's second request", "BREL_FAIL_ALLOC_IN_PRINT=pdf:1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        e2e::BrelRun run;
        const std::string program = e2e::Release_Program();
        const std::string comp = run.useExample("three-span-design");
        const std::string input = testsupport::readFile(comp + "-.INP");
        const std::string err = run.file("stderr.txt");
        const std::string wrapper = run.dir().write(
            "brel-stderr", "#!/bin/sh\nexec '" + (program.empty() ? std::string(BREL_EXE) : program) +
                               "' \"$@\" 2>'" + err + "'\n");
        chmod(wrapper.c_str(), 0755);
        run.setProgram(wrapper);
        run.setEnv("BREL_WORKERS=0");
        run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_FAIL_ALLOC);
        run.setEnv(c.setting);
        EXPECT_EQ(run.runWithin(kCalculatePrintAndSave, 120), 255) << run.transcript();
        const std::string text = testsupport::readFile(err);
        EXPECT_EQ(Count(text, "Die Aktion erfordert eine Speicherkapazit\xC3\xA4t, die\n"
                              "vom Rechner zur Zeit nicht zur Verf\xC3\xBCgung gestellt\n"
                              "wird. Die Sitzung mu\xC3\x9F leider abgebrochen werden.\n"),
                  1)
            << text;
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
        if (c.in_print) {
            EXPECT_FALSE(std::filesystem::exists(comp + "-.pdf")) << "the print was not cut off";
        }
    }
}
