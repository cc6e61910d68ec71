// A program directory without the table formats: printing shows the
// system's message once and the output list goes out without the result
// tables; nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

TEST(ResultTables, MissingTableFormatsGiveTheMessageAndNoTables) {
  e2e::BrelRun run;
  const std::string comp = run.useExample("two-span");
  // The program directory without BRELTAB.DEF.
  const std::string exec = run.dir().file("exec");
  std::filesystem::create_directories(exec);
  for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
    if (e.is_regular_file() && e.path().filename() != "BRELTAB.DEF")
      std::filesystem::copy_file(e.path(), exec + "/" + e.path().filename().string());
  run.setEnv("EXEC=" + exec);
  const std::string script =
      "press Berechnung\\nstarten\nmove 540 20\nwait 0\nclick 608 60\nanswer yes\n"
      "click 650 20\nset #3 no\npress OK\n";
  ASSERT_EQ(run.run(script), 0) << run.transcript();
  EXPECT_TRUE(run.logged("line: Die Datei BRELTAB.DEF kann nicht ge\xC3\xB6" "ffnet werden !!!")) << run.transcript();
  EXPECT_TRUE(std::filesystem::exists(comp + "-.pdf")) << run.transcript();
  EXPECT_FALSE(std::filesystem::exists(comp + "_ERG.JOX"));
  const std::string text =
      testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
  EXPECT_NE(text.find("Systembeschreibung"), std::string::npos);
  EXPECT_EQ(text.find("Lagerreaktionen"), std::string::npos);
}
