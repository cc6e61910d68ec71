// The settings of the line tables through the program: the printer's
// display options open "Linientabelleneigenschaften"; without intermediate
// values the load-case table along the beam keeps only its boundary and
// extreme values, the settings go into line 9 of the component's global
// data when it is saved, and a new session prints with them.  Cancel keeps
// the settings of the opening.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

const char* const kPrint = "move 540 20\nwait 0\nclick 608 60\n";
const char* const kSaveAndQuit = "click 200 20\nclick 650 20\nset #3 no\npress OK\n";

// The rows of the table of internal forces of load case G in the result list.
std::string Forces_Of_G(const std::string& list) {
  const size_t object = list.find("#CONTENTS\n Einwirkung 1: Lastfall 1: G1\n");
  const size_t head = list.find(" Schnittgr\x94\xE1" "en der Tr\x84gerachse\n", object);
  if (object == std::string::npos || head == std::string::npos) return std::string();
  return list.substr(head, list.find("#END_OF_TEXT", head) - head);
}

}  // namespace

TEST(LineTableSettings, WithoutIntermediateValuesOnlyNodesAndExtremesArePrintedAndSaved) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string inp = testsupport::readFile(comp + "-.INP");
  ASSERT_NE(inp.find("\n2\n1 0xa 0x0 0x401070\n0 0\n#\n0\n#\n"), std::string::npos);
  const std::string script = std::string("press Berechnung\\nstarten\n") +
                             "press #-15\npress #10\nset Zwischenwerte no\npress #4\npress #8\n" + kPrint +
                             kSaveAndQuit;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  EXPECT_TRUE(run.logged("sheet: Linientabelleneigenschaften")) << run.transcript();
  const std::string forces = Forces_Of_G(testsupport::readFile(comp + "_ERG.JOX"));
  ASSERT_FALSE(forces.empty());
  // The supports and the largest span moments stay; the intermediate
  // values between them go.
  for (const char* row : {"    A     0.000", "    B     6.000", "    C    12.000"})
    EXPECT_NE(forces.find(row), std::string::npos) << row << "\n" << forces;
  EXPECT_NE(forces.find("    25.300"), std::string::npos) << forces;
  EXPECT_EQ(forces.find("     4.100"), std::string::npos) << forces;
  // Saved without the intermediate values (options 0x40103 above the scope).
  EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n2\n1 0xa 0x0 0x401030\n0 0\n#\n0\n#\n"), std::string::npos);

  // A new session reads the settings back and prints the same rows.
  ASSERT_EQ(run.run(std::string("press Berechnung\\nstarten\n") + kPrint + kSaveAndQuit), 0) << run.transcript();
  EXPECT_EQ(Forces_Of_G(testsupport::readFile(comp + "_ERG.JOX")), forces);
}

TEST(LineTableSettings, CancelKeepsTheSettingsOfTheOpening) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string script = std::string("press Berechnung\\nstarten\n") +
                             "press #-15\npress #10\nset Zwischenwerte no\nset Randwerte no\npress #2\npress #8\n" +
                             kPrint + kSaveAndQuit;
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  EXPECT_TRUE(run.logged("sheet: Linientabelleneigenschaften")) << run.transcript();
  EXPECT_NE(Forces_Of_G(testsupport::readFile(comp + "_ERG.JOX")).find("     4.100"), std::string::npos);
  EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n2\n1 0xa 0x0 0x401070\n0 0\n#\n"), std::string::npos);
}
