// The out-of-memory end when nothing at all is left: an allocator
// preloaded into the program fails every request from the first large one
// on, at the start (the screen), in the calculation and in the check run of
// three-span-design, so that the end's own box cannot be had either.  Each
// run ends with status 255 and the message once on standard error, never
// with an abort, and the input file stays as it was.  The preloaded
// allocator stands in for the C library's, which an AddressSanitizer build
// replaces: such a build runs the release program BREL_RELEASE_PROGRAM
// names, or skips.
#include <gtest/gtest.h>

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
        const char* from;  // bytes of the first request that fails
    } cases[] = {
        {"the screen's surfaces at the start", "3000000"},
        {"the calculation", "8000000"},
        {"the check run", "24000000"},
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
        run.setEnv(std::string("BREL_FAIL_ALLOC_FROM=") + c.from);
        EXPECT_EQ(run.runWithin(kCalculatePrintAndSave, 120), 255) << run.transcript();
        const std::string text = testsupport::readFile(err);
        EXPECT_EQ(Count(text, "Die Aktion erfordert eine Speicherkapazit\xC3\xA4t, die\n"
                              "vom Rechner zur Zeit nicht zur Verf\xC3\xBCgung gestellt\n"
                              "wird. Die Sitzung mu\xC3\x9F leider abgebrochen werden.\n"),
                  1)
            << text;
        EXPECT_EQ(testsupport::readFile(comp + "-.INP"), input);
    }
}
