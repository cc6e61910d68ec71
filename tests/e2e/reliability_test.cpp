// The program under damaged files and failing writes: failures end with a
// non-zero status and a message, damaged print-selection files leave the
// default selection, the work files of a cut-off calculation go when the
// component is opened, and a list that cannot be written whole keeps the
// previous one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/limit_program.h"

namespace {

const char* const kCalculateAndSave = "press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
const char* const kQuitWithoutSaving = "press #9\nset #3 no\npress OK\n";
const char* const kPrint = "press #-14\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Reliability, FailuresToStartEndWithANonZeroStatus) {
  {
    e2e::BrelRun run;
    run.setComponent(run.file(std::string(300, 'K')));
    EXPECT_NE(run.run(""), 0);
    EXPECT_TRUE(Contains(run.transcript(), "ist zu lang !!!")) << run.transcript();
  }
  for (const std::string& text : {std::string(), std::string("9\n"), std::string("not a component\n")}) {
    SCOPED_TRACE(text);
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string original = testsupport::readFile(comp + "-.INP");
    run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(),
                    text.empty() ? std::string() : original.substr(0, original.size() / 2) + text);
    EXPECT_NE(run.run(""), 0);
    EXPECT_TRUE(run.logged("line: Lesefehler !!!")) << run.transcript();
  }
}

// The damaged component files replayed through the program: it opens,
// calculates and saves the input file unchanged.
TEST(Reliability, DamagedPrintSelectionFilesLeaveTheDefaultSelection) {
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += "0 1\n0 7 -1 5 1 \xAEG\xAF\n";
  const std::string cases[] = {deep,
                               "2147483600\n0 1 -1 5 1 \xAE" "E\xAF\n",
                               "0 2147483647\n",
                               "4294967297\n0 1 -1 5 1 \xAE" "E\xAF\n",
                               "-\n0 1 -1 5 1 \xAE" "E\xAF\n",
                               "1\n0 eins -1 5 1 \xAE" "E\xAF\n"};
  e2e::BrelRun reference;
  const std::string ref = reference.useExample("two-span");
  ASSERT_EQ(reference.run(kCalculateAndSave), 0) << reference.transcript();
  const std::string saved = testsupport::readFile(ref + "-.INP");
  for (const std::string& damaged : cases) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    run.dir().write(std::filesystem::path(comp + "L000.PSL").filename().string(), damaged);
    ASSERT_EQ(run.run(kCalculateAndSave), 0) << run.transcript();
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), saved);
  }
}

TEST(Reliability, WorkFilesOfACutOffCalculationGoWhenTheComponentIsOpened) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  const char* const names[] = {"NWIN.TMP", "NWDP.TMP", "NWEP.TMP", "NWND.TMP", "EXND.TMP"};
  for (const char* name : names)
    run.dir().write(std::filesystem::path(comp + name).filename().string(), "alt\n");
  EXPECT_EQ(run.run(kQuitWithoutSaving), 0) << run.transcript();
  for (const char* name : names) EXPECT_FALSE(std::filesystem::exists(comp + name)) << name;
}

// Printing on a nearly full disk (every file held to a size the list
// outgrows): the failure is reported with the system's reason, the previous
// list stays byte for byte, and the status says so.
TEST(Reliability, AListThatCannotBeWrittenKeepsThePreviousOne) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  ASSERT_EQ(run.run(std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "-.JOX");
  const std::string tables = testsupport::readFile(comp + "_ERG.JOX");
  ASSERT_FALSE(list.empty());
  ASSERT_FALSE(tables.empty());
  run.setFileSizeLimit(8192);
  EXPECT_NE(run.run(std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving), 0);
  EXPECT_TRUE(Contains(run.transcript(), "der Druckliste -.JOX !!!")) << run.transcript();
  EXPECT_TRUE(Contains(run.transcript(), "File too large")) << run.transcript();
  EXPECT_EQ(testsupport::readFile(comp + "-.JOX"), list);
  EXPECT_FALSE(std::filesystem::exists(comp + "-.JOX.TMP"));
}

namespace {

// The files a calculation with checks and a print leave, by suffix.
const char* const kListsAndProtocols[] = {"-.JOX", "_ERG.JOX", "CMSG.JOX", "NWLB.JOX", ".EX2", "-.INP"};

}  // namespace

// Under an address-space ceiling of 384 MB and more the three-span-design
// example calculates, prints and saves the files of a run without one; at
// 256 MB it ends with the out-of-memory message, a failure status, the
// input file as it was and no work file left.  A sanitizer build cannot
// start under such a ceiling (its shadow memory alone is larger): it runs
// the release program that BREL_RELEASE_PROGRAM names (scripts/test builds
// it), and without one the test is skipped.
TEST(Reliability, AMemoryCeilingEndsTheCalculationWithTheMessage) {
  const std::string program = e2e::Release_Program();
  if (!e2e::Can_Run_Under_A_Limit()) {
    GTEST_SKIP() << "an AddressSanitizer build cannot run under a small address-space limit, and "
                    "BREL_RELEASE_PROGRAM names no release program";
  }
  if (!program.empty()) {
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "BREL_RELEASE_PROGRAM=" << program;
  }
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + "click 200 20\nclick 650 20\nset #3 no\npress OK\n";
  for (const bool workers : {false, true}) {
    e2e::BrelRun reference;
    if (!program.empty()) reference.setProgram(program);
    const std::string ref = reference.useExample("three-span-design");
    if (!workers) reference.setEnv("BREL_WORKERS=0");
    ASSERT_EQ(reference.run(script), 0) << reference.transcript();
    for (const long mb : {256L, 384L, 512L, 768L, 1024L}) {
      SCOPED_TRACE(std::to_string(mb) + " MB" + (workers ? ", workers" : ", alone"));
      e2e::BrelRun run;
      if (!program.empty()) run.setProgram(program);
      const std::string comp = run.useExample("three-span-design");
      if (!workers) run.setEnv("BREL_WORKERS=0");
      const std::string input = testsupport::readFile(comp + "-.INP");
      run.setAddressSpaceLimit(mb << 20);
      const int status = run.runWithin(script, 60);
      ASSERT_NE(status, -2) << "still running after 60 s";
      if (mb >= 384) {
        EXPECT_EQ(status, 0) << run.transcript();
        for (const char* suffix : kListsAndProtocols)
          EXPECT_TRUE(testsupport::readFile(comp + suffix) == testsupport::readFile(ref + suffix)) << suffix;
        continue;
      }
      EXPECT_EQ(status, 255);
      EXPECT_TRUE(Contains(run.transcript(), "Die Aktion erfordert eine Speicherkapazit")) << run.transcript();
      EXPECT_TRUE(testsupport::readFile(comp + "-.INP") == input);
      for (const auto& e : std::filesystem::directory_iterator(run.dir().path())) {
        const std::string name = e.path().filename().string();
        EXPECT_FALSE(Contains(name, ".TMP") || Contains(name, ".~tmp") || Contains(name, ".xtr")) << name;
      }
    }
  }
}

// A check run that fails is a failed calculation: the run names it and the
// program ends with status 1.  The three-span example with its result
// points 1 mm apart, in one process (no workers, so that what it maps is
// the same in every run), under an address-space ceiling of 2,900 MB: the
// analysis with its collectives takes about 2.3 GB of address space, and
// the first member check then asks for its results (about 0.4 and 0.9 GB at
// once), which it does without when they cannot be had, and ends.  The
// check group fails this way under any ceiling from about 2.4 to 3.4 GB; a
// ceiling in the middle leaves the case half a gigabyte either way.
// Release build only, as above.
TEST(Reliability, AFailedCheckRunEndsWithAFailureStatus) {
  if (!e2e::Can_Run_Under_A_Limit()) {
    GTEST_SKIP() << "an AddressSanitizer build cannot run under an address-space limit, and "
                    "BREL_RELEASE_PROGRAM names no release program";
  }
  e2e::BrelRun run;
  const std::string comp = e2e::Use_Changed_Three_Span(run, e2e::kPointDistance10cm, e2e::kPointDistance1mm);
  ASSERT_FALSE(comp.empty());
  run.setEnv("BREL_WORKERS=0");
  run.setAddressSpaceLimit(2900L << 20);
  const int status = run.runWithin(std::string("press Berechnung\\nstarten\n") + kPrint + "click 200 20\nclick 650 20\nset #3 no\npress OK\n", 240);
  ASSERT_NE(status, -2) << "still running after 240 s";
  EXPECT_EQ(status, 1) << run.transcript();
  EXPECT_TRUE(Contains(run.transcript(), "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!"))
      << run.transcript();
  EXPECT_FALSE(Contains(run.transcript(), "Die Aktion erfordert eine Speicherkapazit")) << run.transcript();
}

// A full disk (every file held to a size) at every 8 KB step from nothing
// to 128 KB while the two-span beam is calculated and printed: each list and
// protocol is whole (as without a limit) or not there, a missing one is
// named in a message, and the status says that something failed.
TEST(Reliability, AFullDiskLeavesEveryListWholeOrAbsent) {
  const std::string script = std::string("press Berechnung\\nstarten\n") + kPrint + kQuitWithoutSaving;
  e2e::BrelRun reference;
  const std::string ref = reference.useExample("two-span");
  // The whole result list, so that every step below its size cuts a file.
  reference.useDefaultPrintSelection();
  ASSERT_EQ(reference.run(script), 0) << reference.transcript();
  for (const char* suffix : kListsAndProtocols) ASSERT_TRUE(std::filesystem::exists(ref + suffix)) << suffix;
  for (long kb = 0; kb <= 128; kb += 8) {
    SCOPED_TRACE(std::to_string(kb) + " KB");
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    run.useDefaultPrintSelection();
    run.setFileSizeLimit(kb > 0 ? kb << 10 : 1);
    EXPECT_NE(run.run(script), 0);
    const std::string log = run.transcript();
    for (const char* suffix : kListsAndProtocols) {
      const std::string want = testsupport::readFile(ref + suffix);
      if (std::filesystem::exists(comp + suffix)) {
        EXPECT_TRUE(testsupport::readFile(comp + suffix) == want) << suffix << " is cut";
        continue;
      }
      // The result tables are a part of the output list and named with it;
      // the protocols of a check run whose own files could not be written
      // are not begun, and that failure is named instead.
      if (std::string(suffix) == "_ERG.JOX") continue;
      const bool check_run_cut = Contains(log, "Fehler beim Schreiben der Nachweis");
      if ((std::string(suffix) == "NWLB.JOX" || std::string(suffix) == ".EX2") && check_run_cut) continue;
      EXPECT_TRUE(Contains(log, std::string(suffix) + " !!!")) << suffix << " missing without a message\n" << log;
    }
  }
}
