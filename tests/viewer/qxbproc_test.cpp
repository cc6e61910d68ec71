// Starting, showing and ending the result viewer program, the viewer files
// it gets and the copy of its settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "kwxlib/workfile.h"
#include "platform/ui_fixture.h"
#include "viewer/qxbproc.h"

namespace {

class ResultViewer : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    KWXUI_Use_Script_Text("");
    const char* old = std::getenv("KWX_CUROB_PROGRAMPATH");
    had_ = old != nullptr;
    if (old) old_ = old;
    ASSERT_EQ(mkdir(Path("exec").c_str(), 0755), 0);
    setenv("KWX_CUROB_PROGRAMPATH", Path("exec").c_str(), 1);
    Set_Workfile_Prefix(Path("B0001-").c_str());
  }
  void TearDown() override {
    Stop_Result_Viewer();
    if (had_)
      setenv("KWX_CUROB_PROGRAMPATH", old_.c_str(), 1);
    else
      unsetenv("KWX_CUROB_PROGRAMPATH");
    UiTest::TearDown();
  }
  // A stand-in viewer program that waits until it is ended.
  void InstallViewer() {
    Write("exec/QXB.EXE", "#!/bin/sh\nexec sleep 60\n");
    ASSERT_EQ(chmod(Path("exec/QXB.EXE").c_str(), 0755), 0);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return access(Path(name).c_str(), F_OK) == 0; }
  bool had_ = false;
  std::string old_;
};

TEST_F(ResultViewer, AMissingViewerProgramStartsNothingAndIsNotTakenForARunningOne) {
  int32_t handle = Start_Result_Viewer();
  EXPECT_LE(handle, 0);
  EXPECT_EQ(Result_Viewer_Process(), 0);
  EXPECT_EQ(Show_Result_Viewer(), 0);
  EXPECT_EQ(Stop_Result_Viewer_For_Calculation(), 0);
  // The viewer files were written all the same; no settings file to copy.
  EXPECT_TRUE(Exists("B0001-SYST.QXB"));
  EXPECT_FALSE(Exists("B0001-QXBS.INI"));
  EXPECT_FALSE(Has_Line("line: Zur Berechnung der Ergebnisse muss die Ergebnisvisualisierung beendet werden."));
}

TEST_F(ResultViewer, StartShowAndEndBeforeACalculation) {
  InstallViewer();
  std::string longLine(150, 'k');
  Write("exec/QXBS.INI", "[Ansicht]\n" + longLine + "\nletzte Zeile ohne Ende");
  int32_t handle = Start_Result_Viewer();
  ASSERT_GT(handle, 0);
  EXPECT_EQ(Result_Viewer_Process(), handle);
  EXPECT_EQ(Read("B0001-QXBS.INI"), "[Ansicht]\n" + longLine + "\nletzte Zeile ohne Ende");
  EXPECT_FALSE(Exists("B0001-QXBS.INI.tmp"));
  // A second start only brings the window to the front and writes nothing.
  std::remove(Path("B0001-SYST.QXB").c_str());
  EXPECT_EQ(Start_Result_Viewer(), 0);
  EXPECT_FALSE(Exists("B0001-SYST.QXB"));
  EXPECT_EQ(Show_Result_Viewer(), 1);
  EXPECT_EQ(Stop_Result_Viewer_For_Calculation(), 1);
  EXPECT_TRUE(Has_Line("line: Zur Berechnung der Ergebnisse muss die Ergebnisvisualisierung beendet werden."));
  EXPECT_TRUE(Has_Line("line: jetzt durch Betätigen des \"Ende\"-Buttons ordnungsgemäß verlassen werden."));
  EXPECT_EQ(Result_Viewer_Process(), 0);
  EXPECT_EQ(Stop_Result_Viewer_For_Calculation(), 0);
}

TEST_F(ResultViewer, ExistingViewerFilesAndSettingsAreKept) {
  InstallViewer();
  Write("B0001-SYST.QXB", "alt");
  Write("B0001-QXBS.INI", "eigene Einstellungen\n");
  Write("exec/QXBS.INI", "Vorgabe\n");
  int32_t handle = Start_Result_Viewer();
  ASSERT_GT(handle, 0);
  EXPECT_EQ(Read("B0001-SYST.QXB"), "alt");
  EXPECT_EQ(Read("B0001-QXBS.INI"), "eigene Einstellungen\n");
  Stop_Result_Viewer();
  EXPECT_EQ(Result_Viewer_Process(), 0);
  // After the calculation removed the viewer files, a start writes them again
  // but leaves the component's settings alone.
  std::remove(Path("B0001-SYST.QXB").c_str());
  ASSERT_GT(Start_Result_Viewer(), 0);
  EXPECT_EQ(Read("B0001-SYST.QXB").rfind("KORDANTE 200\n", 0), 0u);
  EXPECT_EQ(Read("B0001-QXBS.INI"), "eigene Einstellungen\n");
}

}  // namespace
