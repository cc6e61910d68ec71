// Error module 6 and its message-box and output-list handlers.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui_fixture.h"
#include "feview/qxberr.h"

namespace {

class ViewerErrTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    KWXUI_Use_Script_Text("");
    old_ = setErrorHandler(showErrorInMessageBox);
  }
  void TearDown() override {
    setErrorHandler(old_);
    UiTest::TearDown();
  }
  ErrorHandler old_ = nullptr;
};

TEST_F(ViewerErrTest, ModuleSixIsRegisteredWithItsFiveMessages) {
  ErrorModule* module = nullptr;
  const ErrorMessage* entry = nullptr;
  findErrorMessage(QXBERR_NORESULTS, &module, &entry);
  ASSERT_EQ(module, viewerErrModule());
  EXPECT_STREQ(module->prefix, "QXBERR: ");
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->format, "Es sind keine Ergebnisse vorhanden.");
  findErrorMessage(0x6005, &module, &entry);
  EXPECT_EQ(entry, nullptr);
}

TEST_F(ViewerErrTest, WarningShowsTheFormattedTextAndReturns) {
  EXPECT_EQ(toolError(QXBERR_VERSION, 1, "SYST.QXB", 1.5), 0);
  std::vector<std::string> lines;
  for (const std::string& l : Transcript())
    if (l.rfind("line: ", 0) == 0) lines.push_back(l);
  std::vector<std::string> want = {
      "line: WARNUNG !!!", "line: ",
      "line: Unzulaessige Version der Eingabedateien (SYST.QXB 1.50)."};
  EXPECT_EQ(lines, want);
  EXPECT_TRUE(Has_Line("answer: ok"));
  EXPECT_GE(viewerErrHighestSeverity(), 1);
}

TEST_F(ViewerErrTest, TextWithoutBlanksIsCutIntoLinesOfSixty) {
  // A file name of 150 characters without blanks in a warning: the text is
  // broken at the last blank before it, then in pieces of 60.
  std::string name(150, 'x');
  toolError(QXBERR_READ, 1, name.c_str());
  std::string text = "Fehler beim Lesen der Eingabedatei (" + name + ").";
  EXPECT_TRUE(Has_Line("line: Fehler beim Lesen der Eingabedatei"));
  std::string rest = text.substr(std::string("Fehler beim Lesen der Eingabedatei ").size());
  EXPECT_TRUE(Has_Line("line: " + rest.substr(0, 60)));
  EXPECT_TRUE(Has_Line("line: " + rest.substr(60, 60)));
  EXPECT_TRUE(Has_Line("line: " + rest.substr(120)));
}

TEST_F(ViewerErrTest, BlanksBreakTheTextBeforeTheSixtiethCharacter) {
  std::string words;
  for (int i = 0; i < 20; i++) words += "Wort" + std::to_string(i) + " ";
  toolError(QXBERR_OPEN, 1, words.c_str());
  for (const std::string& line : Transcript())
    if (line.rfind("line: ", 0) == 0 && line.size() > 6) {
      EXPECT_LE(line.size() - 6, 60u) << line;
      EXPECT_NE(line.back(), ' ') << line;
    }
}

using ViewerErrDeathTest = ViewerErrTest;

TEST_F(ViewerErrDeathTest, FatalReportsEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Severity 2 takes the entry's severity 3.
  EXPECT_EXIT(toolError(QXBERR_NORESULTS, 2), ::testing::ExitedWithCode(3), "");
  // A code without an entry ends with 3 as well.
  EXPECT_EXIT(toolError(0x7005, 1), ::testing::ExitedWithCode(3), "");
  setErrorHandler(writeErrorToOutputList);
  EXPECT_EXIT(toolError(0x7005, 1), ::testing::ExitedWithCode(3), "");
}

TEST_F(ViewerErrTest, FatalReportTitleAndUnknownCodeText) {
  // Run the fatal path in a child and read its transcript afterwards.
  EXPECT_EXIT(toolError(QXBERR_NORESULTS, 2), ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(Has_Line("line: FEHLER !!!"));
  EXPECT_TRUE(Has_Line("line: Es sind keine Ergebnisse vorhanden."));
  EXPECT_EXIT(toolError(0x7005, 1), ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(Has_Line("line: Fehler 28677."));
}

TEST_F(ViewerErrTest, OutputListHandlerWritesATextBlock) {
  setErrorHandler(writeErrorToOutputList);
  testing::internal::CaptureStdout();
  toolError(QXBERR_OPEN, 1, "SYST.QXB");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "\n#TX\n BREL:\n Fehler bei der Dateieroeffnung (SYST.QXB).\n");
  EXPECT_EQ(toolError(0, 3), 0);  // code 0 is ignored
}

TEST(ViewerErrNoMemory, ReportsAndFails) {
  ErrorHandler old = setErrorHandler([](ErrorEvent* e) -> int32_t { return e->code == TOOLERR_NOMEM ? 7 : 0; });
  EXPECT_EQ(reportNoMemoryAndFail(), 0);
  setErrorHandler(old);
}

}  // namespace
