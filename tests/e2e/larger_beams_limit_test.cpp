// Larger beams under a limit on the address space (`ulimit -v`): the
// three-span-design example with its first span 500 m long, and with its
// result points 1 mm apart, calculate, print and save under a limit of well
// under twice what they hold without one (about 2.4 GB and 4.5 GB at the
// most) to the files of a run without a limit.  The spilled result blocks
// reserve address space as they grow instead of taking the limit up front.
// Each case calculates twice, about 25 s of processor time a run: the
// first span of 500 m in one process (with its workers it takes twice to
// four times that), the 1 mm points with the workers the program takes,
// which run under the limit as well.  Like every run under a limit they
// need a build without the sanitizers or the release program
// BREL_RELEASE_PROGRAM names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/limit_program.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
// The files a calculation with checks and a print leave, by suffix.
const char* const kListsAndProtocols[] = {"-.JOX", "_ERG.JOX", "CMSG.JOX", "NWLB.JOX", ".EX2", "-.INP"};

struct LargerBeam {
    const char* name;
    const char* from;
    const char* to;
    long limit_mb;
    bool workers;
    int status;  // of both runs
};

// A first span of 500 m buckles under the second-order collectives (no
// collective converges): that calculation ends with status 1 with or
// without a limit.
const LargerBeam kLargerBeams[] = {
    {"FirstSpan500m", e2e::kFirstSpan5m, e2e::kFirstSpan500m, 4096, false, 1},
    {"ResultPoints1mmApart", e2e::kPointDistance10cm, e2e::kPointDistance1mm, 8192, true, 0},
};

// Named by its name where a case is listed.
void PrintTo(const LargerBeam& beam, std::ostream* out) { *out << beam.name; }

struct LargerBeamUnderALimit : ::testing::TestWithParam<LargerBeam> {};

}  // namespace

TEST_P(LargerBeamUnderALimit, CalculatesToTheFilesOfARunWithoutOne) {
  if (!e2e::Can_Run_Under_A_Limit()) {
    GTEST_SKIP() << "an AddressSanitizer build cannot run under an address-space limit, and "
                    "BREL_RELEASE_PROGRAM names no release program";
  }
  const LargerBeam& beam = GetParam();
  e2e::BrelRun reference;
  const std::string ref = e2e::Use_Changed_Three_Span(reference, beam.from, beam.to);
  ASSERT_FALSE(ref.empty());
  if (!beam.workers) reference.setEnv("BREL_WORKERS=0");
  const int unlimited = reference.runWithin(kCalculatePrintAndSave, 290);
  ASSERT_EQ(unlimited, beam.status) << reference.transcript();
  e2e::BrelRun run;
  const std::string comp = e2e::Use_Changed_Three_Span(run, beam.from, beam.to);
  if (!beam.workers) run.setEnv("BREL_WORKERS=0");
  run.setAddressSpaceLimit(beam.limit_mb << 20);
  const int status = run.runWithin(kCalculatePrintAndSave, 290);
  ASSERT_NE(status, -2) << "still running after 290 s";
  EXPECT_EQ(status, beam.status) << run.transcript();
  EXPECT_EQ(run.transcript().find("Speicherkapazit"), std::string::npos);
  for (const char* suffix : kListsAndProtocols) {
    const std::string want = testsupport::readFile(ref + suffix);
    EXPECT_FALSE(want.empty()) << suffix;
    EXPECT_TRUE(testsupport::readFile(comp + suffix) == want) << suffix;
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSpanDesign, LargerBeamUnderALimit, ::testing::ValuesIn(kLargerBeams),
                         [](const ::testing::TestParamInfo<LargerBeam>& info) { return std::string(info.param.name); });
