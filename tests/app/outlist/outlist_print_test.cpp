// The list file of the print command: written through a temporary file that
// replaces the previous list only when complete; a failed write keeps the
// previous list and is reported, never answered as success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/checkrun/check_run.h"
#include "app/outlist/outlist_print.h"
#include "app/window/shell_state.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "support/scratch.h"

namespace {

bool Logged_Containing(const std::string& path, const std::string& text) {
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(OutputListFile, AFailedWriteKeepsThePreviousListAndIsReported) {
  testsupport::ScratchDir dir("outlist-file");
  Transcript_Set_Path(dir.file("ui.log").c_str());
  KWXUI_Use_Script_Text("");
  Set_Workfile_Prefix((dir.path() + "/B0001").c_str());
  dir.write("B0001-.JOX", "alte Liste\n");
  // The temporary file cannot be made: a directory stands in its place.
  std::filesystem::create_directory(dir.file("B0001-.JOX.TMP"));
  EXPECT_EQ(Write_Output_List_File(), 0);
  EXPECT_EQ(testsupport::readFile(dir.file("B0001-.JOX")), "alte Liste\n");
  EXPECT_TRUE(Logged_Containing(dir.file("ui.log"), "Fehler beim Schreiben")) << testsupport::readFile(dir.file("ui.log"));

  std::filesystem::remove(dir.file("B0001-.JOX.TMP"));
  EXPECT_EQ(Write_Output_List_File(), 1);
  const std::string list = testsupport::readFile(dir.file("B0001-.JOX"));
  EXPECT_NE(list.find("#LIBMASK"), std::string::npos) << list;
  EXPECT_FALSE(std::filesystem::exists(dir.file("B0001-.JOX.TMP")));
  Set_Workfile_Prefix(nullptr);
  Transcript_Set_Path(nullptr);
}

// With current results, a check protocol that the calculation could not
// write whole is named in the list in plain words: missing when the file is
// not there (a folder of its name is no protocol), incomplete when a part of
// it was lost; a whole one brings no note.  The include of the protocol
// stays in every case.
TEST(OutputListFile, AListAfterALostCheckProtocolSaysSo) {
  testsupport::ScratchDir dir("outlist-lost");
  Transcript_Set_Path(dir.file("ui.log").c_str());
  KWXUI_Use_Script_Text("");
  Set_Workfile_Prefix((dir.path() + "/B0001").c_str());
  const int flags = Shell_State().state_flags;
  Shell_State().state_flags &= ~SHELL_RESULTS_STALE;
  enum Place { kAbsent, kFile, kFolder };
  struct Case {
    bool lost;
    Place place;  // what stands under the protocol's name
    const char* note;  // null: none
  };
  const char* const missing = "Das Nachweisprotokoll fehlt: es konnte bei der Berechnung nicht geschrieben werden.";
  const Case cases[] = {{false, kFile, nullptr},
                        {true, kAbsent, missing},
                        {true, kFolder, missing},
                        {true, kFile, "Das Nachweisprotokoll ist unvollst\x84ndig: ein Teil davon konnte bei der Berechnung"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lost ? "lost" : "whole") +
                 (c.place == kFile ? ", file" : c.place == kFolder ? ", folder" : ", absent"));
    Forget_Check_Protocol_Loss();
    if (c.lost) Note_Check_Protocol_Lost();
    std::filesystem::remove_all(dir.file("B0001NWLB.JOX"));
    if (c.place == kFile) dir.write("B0001NWLB.JOX", "#SHOWTEXT\nProtokoll\n#END_OF_TEXT\n");
    if (c.place == kFolder) std::filesystem::create_directory(dir.file("B0001NWLB.JOX"));
    ASSERT_EQ(Write_Output_List_File(), 1);
    const std::string list = testsupport::readFile(dir.file("B0001-.JOX"));
    EXPECT_NE(list.find("#INCLUDE\n%PROJ%NWLB.JOX\n"), std::string::npos) << list;
    EXPECT_EQ(list.find(" Nachweisprotokoll\n") != std::string::npos, c.note != nullptr);
    EXPECT_EQ(list.find("Das Nachweisprotokoll") != std::string::npos, c.note != nullptr);
    if (c.note) {
      EXPECT_NE(list.find(c.note), std::string::npos) << list;
    }
  }
  Forget_Check_Protocol_Loss();
  std::filesystem::remove_all(dir.file("B0001NWLB.JOX"));
  Shell_State().state_flags = flags;
  Set_Workfile_Prefix(nullptr);
  Transcript_Set_Path(nullptr);
}
