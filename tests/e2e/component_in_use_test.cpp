// One component, two instances of the program: the second, opened while the
// first calculates, finds the component in use and changes nothing of it;
// a killed holder leaves no lock and no work file for the next opening.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/component_files.h"

namespace {

namespace fs = std::filesystem;

const char* const kCalculateAndSave = "press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
// Presses the calculation twice before it saves (the second press finds
// the results current, its button inactive): the second instance opens
// during the first calculation and is through before the holder ends.
const char* const kCalculateTwiceAndSave =
    "press Berechnung\\nstarten\noptional press Berechnung\\nstarten\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
const char* const kQuitWithoutSaving = "press #9\nset #3 no\npress OK\n";
const char* const kInUse = "line: wird bereits von einem anderen Programm";

// The names a calculation, a list or a save writes only while it works.
bool Is_Work_File(const std::string& suffix) {
  static const char* const kNames[] = {"NWIN.TMP", "NWDP.TMP", "NWEP.TMP", "NWND.TMP", "EXND.TMP", "LGRP.TMP",
                                       "sys2.xtr", "sys4.xtr", "NWLB.JOX.~tmp", ".EX2.~tmp", "1KWX.JOX.TMP",
                                       "2KWX.JOX.TMP", "3KWX.JOX.TMP", "4KWX.JOX.TMP", "_KWX.JOX.TMP",
                                       "_ERG.JOX.TMP", "-.JOX.TMP", "-.INP.TMP", "VIEW.JOX", "_PSL.TMP",
                                       "NWIN.TMP.~tmp", "sys2.xtr.~tmp", "sys4.xtr.~tmp"};
  for (const char* n : kNames)
    if (suffix == n) return true;
  return false;
}

bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Polls until the file exists or the process has ended; true when it was
// seen while the process ran.
bool Seen_While_Running(const std::string& path, pid_t pid) {
  for (;;) {
    if (fs::exists(path)) return true;
    if (!Running(pid)) return false;
    usleep(500);
  }
}

std::map<std::string, std::string> Single_Run(const char* script, bool workers) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  if (!workers) run.setEnv("BREL_WORKERS=0");
  EXPECT_EQ(run.run(script), 0) << run.transcript();
  return e2e::componentFiles(comp);
}

}  // namespace

// Ten rounds over the cases: with and without workers, a second instance
// that only closes and one that calculates and saves.
TEST(ComponentInUse, ASecondInstanceFindsTheComponentInUseAndChangesNothing) {
  const std::map<std::string, std::string> reference[2] = {Single_Run(kCalculateTwiceAndSave, false),
                                                           Single_Run(kCalculateTwiceAndSave, true)};
  for (int round = 0; round < 10; ++round) {
    const bool workers = round % 2 == 1;
    const char* second_script = (round / 2) % 2 ? kCalculateAndSave : kQuitWithoutSaving;
    SCOPED_TRACE("round " + std::to_string(round) + (workers ? ", workers" : ", alone"));
    e2e::BrelRun first;
    const std::string comp = first.useExample("two-span");
    if (!workers) first.setEnv("BREL_WORKERS=0");
    const pid_t holder = first.start(kCalculateTwiceAndSave);
    ASSERT_TRUE(Seen_While_Running(comp + "NWIN.TMP", holder)) << "the first instance never reached its checks";

    e2e::BrelRun second;
    second.setComponent(comp);
    second.setEnv("TEMP=" + first.file("tmp"));
    if (!workers) second.setEnv("BREL_WORKERS=0");
    // The first is held where it was while the second looks at the lock,
    // so that it cannot be through before, however fast it calculates.
    kill(holder, SIGSTOP);
    const int second_status = second.run(second_script);
    kill(holder, SIGCONT);
    EXPECT_NE(second_status, 0);
    EXPECT_TRUE(second.logged(kInUse)) << second.transcript();

    EXPECT_EQ(first.finish(holder), 0) << first.transcript();
    EXPECT_FALSE(first.logged(kInUse));
    const auto files = e2e::componentFiles(comp);
    EXPECT_EQ(files.size(), reference[workers].size());
    for (const auto& [suffix, bytes] : reference[workers]) {
      const auto it = files.find(suffix);
      ASSERT_NE(it, files.end()) << suffix;
      EXPECT_TRUE(it->second == bytes) << suffix << " differs from a single run's";
    }
  }
}

// The holder is killed the moment one of its work files appears (a point
// of the calculation, of the check run, of the lists and of the save); the
// next opening is not refused and leaves none of the killed run's work
// files, and a calculation after it gives the files of a single run.
TEST(ComponentInUse, AKilledHolderLeavesNoLockAndNoWorkFile) {
  const char* const kill_at[] = {"NWIN.TMP", "sys2.xtr", "NWDP.TMP", "NWEP.TMP", "sys4.xtr", "NWLB.JOX.~tmp",
                                 ".EX2.~tmp", "3KWX.JOX.TMP", "4KWX.JOX.TMP", "_KWX.JOX.TMP", "-.INP.TMP"};
  int killed = 0;
  for (const char* at : kill_at) {
    SCOPED_TRACE(std::string("killed at ") + at);
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const pid_t holder = run.start(kCalculateAndSave);
    const bool seen = Seen_While_Running(comp + at, holder);
    if (seen) {
      kill(holder, SIGKILL);
      ++killed;
    }
    run.finish(holder);
    if (!seen) continue;
    EXPECT_EQ(run.run(kQuitWithoutSaving), 0) << run.transcript();
    EXPECT_FALSE(run.logged(kInUse)) << run.transcript();
    for (const auto& [suffix, bytes] : e2e::componentFiles(comp)) EXPECT_FALSE(Is_Work_File(suffix)) << suffix;
    EXPECT_TRUE(fs::is_empty(run.file("tmp")));
  }
  // A kill during the check run is always seen (its input file stays for
  // the whole run); most others are.
  EXPECT_GE(killed, 6);

  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  const pid_t holder = run.start(kCalculateAndSave);
  ASSERT_TRUE(Seen_While_Running(comp + "NWIN.TMP", holder));
  kill(holder, SIGKILL);
  run.finish(holder);
  EXPECT_EQ(run.run(kCalculateAndSave), 0) << run.transcript();
  EXPECT_EQ(e2e::componentFiles(comp), Single_Run(kCalculateAndSave, true));
}
