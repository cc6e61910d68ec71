// Contour settings of a printable item of kind 30 through the program: a
// program directory whose print selection holds such an item; the settings
// text the component's print state file gives it is read with the item and
// written back when the list is printed; a damaged text is refused with the
// state file's message, the file is left as it was and none of its values
// is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

namespace fs = std::filesystem;

// The program directory of the repository with one more item in the first
// chapter of the print selection: "Konturflächen" (kind 30, id 1301).
std::string Program_Directory_With_Contour_Item(const e2e::BrelRun& run) {
  const fs::path src = e2e::sourceRoot() + "/data/exec";
  const fs::path dst = run.file("exec");
  fs::create_directories(dst);
  for (const auto& e : fs::directory_iterator(src))
    if (e.path().filename() != "L0000000.PSL") fs::create_symlink(e.path(), dst / e.path().filename());
  std::string psl = testsupport::readFile((src / "L0000000.PSL").string());
  const std::string header = "1 1 1 23 0 \xAE";
  const std::string last = "0 1009 1 0 \xAENachweisdefinitionen\xAF \xAENachw.\xAF\n";
  const size_t h = psl.find(header), l = psl.find(last);
  if (h == std::string::npos || l == std::string::npos) return "";
  psl.insert(l + last.size(), "30 1301 1 0 \xAEKonturfl\x84" "chen\xAF \xAEKontur\xAF\n");
  psl.replace(h, header.size(), "1 1 1 24 0 \xAE");
  std::ofstream((dst / "L0000000.PSL").string(), std::ios::binary) << psl;
  return dst.string();
}

// The print manager of the print popup prints (and writes the print
// states), then the end without saving.
const char* const kPrint = "press #-14\npress #16\npress #9\nset #3 no\npress OK\n";

// The properties text of the contour item's record in a state file: what
// stands between the record line of item 1301 and the "#" line.
std::string Contour_Text(const std::string& states) {
  size_t at = 0;
  for (;;) {
    at = states.find("0 1 ", at);
    if (at == std::string::npos) return "<none>";
    const size_t eol = states.find('\n', at);
    const std::string line = states.substr(at, eol - at);
    if (line.find(" 1301 ") != std::string::npos) {
      const size_t end = states.find("\n#\n", eol);
      return states.substr(eol + 1, end - eol - 1);
    }
    at = eol;
  }
}

std::string Replace_Contour_Text(std::string states, const std::string& text) {
  const std::string old = Contour_Text(states);
  const size_t at = states.find("\n" + old + "\n#\n", states.find(" 1301 "));
  if (at == std::string::npos) return states;
  return states.replace(at + 1, old.size(), text);
}

}  // namespace

TEST(ContourSettings, PrintStateCarriesTheContourSettingsOfItsItem) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  const std::string exec = Program_Directory_With_Contour_Item(run);
  ASSERT_FALSE(exec.empty());
  run.setEnv("EXEC=" + exec);
  ASSERT_EQ(run.run(kPrint), 0) << run.transcript();
  const std::string states = testsupport::readFile(comp + "S000.PSL");
  // The item's defaults write as "0".
  ASSERT_EQ(Contour_Text(states), "0") << states << run.transcript();

  // Explicit levels, position "zentr.", reference 2.5 and distance 0.5.
  std::string levels = "1 0x14 0x1";
  for (int i = 0; i < 20; ++i) levels += "\n" + std::to_string(i - 3);
  levels += "\n2.5 0.5";
  const std::string edited = Replace_Contour_Text(states, levels);
  ASSERT_NE(edited, states);
  std::ofstream(comp + "S000.PSL", std::ios::binary) << edited;
  ASSERT_EQ(run.run(kPrint), 0) << run.transcript();
  EXPECT_EQ(run.transcript().find("Auswahldatei"), std::string::npos) << run.transcript();
  EXPECT_EQ(Contour_Text(testsupport::readFile(comp + "S000.PSL")), levels);

  // Even levels: the text carries flags, position, reference and distance;
  // read back, even levels are laid anew (0x20).
  std::ofstream(comp + "S000.PSL", std::ios::binary) << Replace_Contour_Text(edited, "1 0x44 0x2\n10 4");
  ASSERT_EQ(run.run(kPrint), 0) << run.transcript();
  EXPECT_EQ(Contour_Text(testsupport::readFile(comp + "S000.PSL")), "1 0x64 0x2\n10 4");
}

TEST(ContourSettings, DamagedContourTextIsRefusedAndTheFileStays) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  const std::string exec = Program_Directory_With_Contour_Item(run);
  ASSERT_FALSE(exec.empty());
  run.setEnv("EXEC=" + exec);
  ASSERT_EQ(run.run(kPrint), 0) << run.transcript();
  const std::string states = testsupport::readFile(comp + "S000.PSL");
  for (const char* damaged : {"1 0x14 0x1\n1\n2\n3", "1 0x4 0x0\nnan 1"}) {
    SCOPED_TRACE(damaged);
    const std::string bad = Replace_Contour_Text(states, damaged);
    ASSERT_NE(bad, states);
    std::ofstream(comp + "S000.PSL", std::ios::binary) << bad;
    // Opening the print manager reads the states: the message, and the file
    // is left as it was.
    ASSERT_EQ(run.run("press #-14\npress #9\nset #3 no\npress OK\n"), 0) << run.transcript();
    EXPECT_NE(run.transcript().find("der Auswahldatei (Druckausgabe) !!!"), std::string::npos) << run.transcript();
    EXPECT_EQ(testsupport::readFile(comp + "S000.PSL"), bad);
    // Printing writes the states again: nothing of the damaged text was taken.
    ASSERT_EQ(run.run(kPrint), 0) << run.transcript();
    EXPECT_EQ(Contour_Text(testsupport::readFile(comp + "S000.PSL")), "0");
  }
}
