// The program that runs under an address-space limit (`ulimit -v`) and the
// three-span-design example changed into the larger beams those runs take.
// A sanitizer build cannot start under such a limit (its shadow memory
// alone is larger): it runs the release program that BREL_RELEASE_PROGRAM
// names (scripts/test builds it), and without one such a test is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

// Whether this build runs under AddressSanitizer (gcc's macro, clang's
// feature test).
#if defined(__SANITIZE_ADDRESS__)
#define BREL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREL_TEST_ASAN 1
#endif
#endif

namespace e2e {

// The release program BREL_RELEASE_PROGRAM names, or empty for the program
// of this build.
inline std::string Release_Program()
{
    const char* release = std::getenv("BREL_RELEASE_PROGRAM");
    return release && *release ? release : "";
}

// Whether this build can run the program under an address-space limit: a
// build without the sanitizers, or one that names a release program.
inline bool Can_Run_Under_A_Limit()
{
#if defined(BREL_TEST_ASAN)
    return !Release_Program().empty();
#else
    return true;
#endif
}

// The lines of three-span-design's input file that the larger beams change.
constexpr const char* kFirstSpan5m = "\n4\n5.000000\n";
constexpr const char* kFirstSpan500m = "\n4\n500.000000\n";
constexpr const char* kPointDistance10cm =
    "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-01\n";
constexpr const char* kPointDistance1mm =
    "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-03\n";

// Copies three-span-design into the run's folder with `from` in its input
// file replaced by `to` (once), points the run at the release program when
// one is named, and answers the component identifier; empty when the input
// file does not hold `from`.
inline std::string Use_Changed_Three_Span(BrelRun& run, const std::string& from, const std::string& to)
{
    const std::string program = Release_Program();
    if (!program.empty()) run.setProgram(program);
    const std::string comp = run.useExample("three-span-design");
    std::string input = testsupport::readFile(comp + "-.INP");
    const size_t at = input.find(from);
    if (at == std::string::npos) return "";
    input.replace(at, from.size(), to);
    run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), input);
    return comp;
}

}  // namespace e2e
