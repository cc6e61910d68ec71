// The list file of the print command: written through a temporary file that
// replaces the previous list only when complete; a failed write keeps the
// previous list and is reported, never answered as success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/outlist/outlist_print.h"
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
