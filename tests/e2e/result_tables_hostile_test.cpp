// Table formats with hostile field descriptions in the program directory:
// a "%n" among the row fields, a "%s" on a number, an over-long width in
// the footer and a "%n" in a header text.  Printing goes on without a
// crash, the hostile descriptions are never carried out (the rows they
// govern end where the description does not fit), and the rest of the
// result list is written as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(ResultTables, HostileFieldDescriptionsAreRefusedAndNothingCrashes) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  run.useDefaultPrintSelection();
  const std::string exec = run.dir().file("exec");
  std::filesystem::create_directories(exec);
  for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
    if (e.is_regular_file() && e.path().filename() != "BRELTAB.DEF")
      std::filesystem::copy_file(e.path(), exec + "/" + e.path().filename().string());
  std::string def = testsupport::readFile(e2e::sourceRoot() + "/data/exec/BRELTAB.DEF");
  const std::string entry = "#B_gSCHNI0\n";
  const size_t at = def.find(entry);
  ASSERT_NE(at, std::string::npos);
  std::string body = def.substr(at, def.find("\n\n", at) - at);
  const std::string original = body;
  body = Replace(body, "\x03\x03 %s %s\n", "\x03\x03 %n%n\n");
  body = Replace(body, "\x03\x03 min  %9.3f", "\x03\x03 min  %999999999.3f");
  body = Replace(body, "    %c %9.3f %9.3f", "    %c %9.3f %n");
  body = Replace(body, "      %9.3f %9.3f", "      %9.3f %s");
  ASSERT_NE(body, original);
  def.replace(at, original.size(), body);
  std::ofstream(exec + "/BRELTAB.DEF", std::ios::binary) << def;
  run.setEnv("EXEC=" + exec);

  const std::string script =
      "press Berechnung\\nstarten\nmove 540 20\nwait 0\nclick 608 60\n"
      "click 650 20\nset #3 no\npress OK\n";
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  const std::string list = testsupport::readFile(comp + "_ERG.JOX");
  ASSERT_FALSE(list.empty()) << run.transcript();
  EXPECT_TRUE(std::filesystem::exists(comp + "-.pdf")) << run.transcript();
  // The damaged table's rows stop before the refused description; nothing
  // of it reaches the list as a conversion.
  const size_t table = list.find(" Schnittgr\x94\xE1" "en der Tr\x84gerachse\n");
  ASSERT_NE(table, std::string::npos);
  const std::string block = list.substr(table, list.find("#END_OF_TEXT", table) - table);
  EXPECT_EQ(block.find("%n"), std::string::npos) << block;
  EXPECT_EQ(block.find("%s"), std::string::npos) << block;
  EXPECT_NE(block.find("    A     0.000 \n"), std::string::npos) << block;
  // The other tables are whole: the moments with the support moment.
  EXPECT_NE(list.find(" Momente der Tr\x84gerachse\n"), std::string::npos);
  EXPECT_NE(list.find("   -45.000"), std::string::npos);
}
