// Directory search, path resolution, copying and processes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ui_fixture.h"

class FilesTest : public UiTest {};

TEST_F(FilesTest, WildcardSearchIgnoresCaseAndSkipsDirectories) {
  Write("B0001SYS2.XTR", "x");
  Write("b0001sys4.xtr", "x");
  Write("B0001-.INP", "x");
  Write("other.xtr", "x");
  mkdir(Path("B0001DIR.XTR").c_str(), 0700);
  std::vector<std::string> found;
  DOSFindRecord r;
  for (int rc = DOSFindFirstFile((dir_ + "\\B0001*.xtr").c_str(), &r); rc == 0; rc = DOSFindNext(&r))
    found.push_back(r.name);
  DOSFindClose(&r);
  EXPECT_EQ(found, (std::vector<std::string>{"B0001SYS2.XTR", "b0001sys4.xtr"}));
  EXPECT_NE(DOSFindFirstFile((dir_ + "/nothing*.*").c_str(), &r), 0);
  DOSFindClose(&r);
  EXPECT_EQ(DOSFindFirstDirectory((dir_ + "/*.*").c_str(), &r), 0);
  EXPECT_STREQ(r.name, "B0001DIR.XTR");
  DOSFindClose(&r);
}

TEST_F(FilesTest, PathsWithBackslashesAndOtherCaseFindTheFile) {
  mkdir(Path("Data").c_str(), 0700);
  Write("Data/Profil", "p");
  EXPECT_EQ(KWXNativePath((dir_ + "\\DATA\\PROFIL").c_str()), dir_ + "/Data/Profil");
  EXPECT_EQ(KWXNativePath((dir_ + "/data/neu.txt").c_str()), dir_ + "/Data/neu.txt");
}

TEST_F(FilesTest, CopyReplacesOrKeepsTheTargetAsAsked) {
  Write("a.txt", "neu");
  Write("b.txt", "alt");
  EXPECT_EQ(KWXCopyFile(Path("a.txt").c_str(), Path("b.txt").c_str(), 1), 0);
  std::ifstream b1(Path("b.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b1), {}), "alt");
  EXPECT_NE(KWXCopyFile(Path("a.txt").c_str(), Path("b.txt").c_str(), 0), 0);
  std::ifstream b2(Path("b.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b2), {}), "neu");
  EXPECT_EQ(KWXCopyFile(Path("fehlt").c_str(), Path("c.txt").c_str(), 0), 0);
  EXPECT_NE(KWXRemoveFile(Path("a.txt").c_str()), 0);
  EXPECT_EQ(KWXRemoveFile(Path("a.txt").c_str()), 0);
}

// A source that is no regular file is not copied: a pipe would block the
// copy, a device never end it, a folder give nothing.
TEST_F(FilesTest, CopyTakesOnlyARegularFileAsItsSource) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  for (const std::string& source : {Path("pipe"), std::string("/dev/zero"), Path("folder")}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(KWXCopyFile(source.c_str(), Path("copy").c_str(), 0), 0);
    struct stat st;
    EXPECT_NE(lstat(Path("copy").c_str(), &st), 0);
  }
}

TEST_F(FilesTest, SpawnPassesArgumentsUnchangedWithoutAShell) {
  Write("echo-arg", "#!/bin/sh\nprintf '%s' \"$1\" > \"$2\"\n");
  chmod(Path("echo-arg").c_str(), 0700);
  const std::string tricky = "a b; echo $HOME | cat > x \"q\" 'z' * `id` && $(ls)";
  std::string out = Path("out.txt");
  const char* argv[] = {"echo-arg", tricky.c_str(), out.c_str(), nullptr};
  int pid = KWXSpawnv(0, Path("echo-arg").c_str(), argv);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(CheckKWXProcess(pid, 0), 1);
  EXPECT_EQ(KWXProcessExitStatus(pid), 0);
  std::ifstream in(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), tricky);
  EXPECT_FALSE(std::ifstream(Path("x")).good());  // nothing was run by a shell
  bool logged = false;
  for (const std::string& l : Transcript()) logged = logged || l.rfind("process: " + Path("echo-arg"), 0) == 0;
  EXPECT_TRUE(logged);
}

TEST_F(FilesTest, RunningProcessesCanBeWatchedAndEnded) {
  const char* argv[] = {"sleep", "30", nullptr};
  int pid = KWXSpawnv(1, "/bin/sleep", argv);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(CheckKWXProcess(pid, 0), 5);
  EXPECT_NE(FindKWXWindow("egal", 4), 0);
  EXPECT_EQ(TerminateKWXProcess(pid, 0), 1);
  EXPECT_EQ(CheckKWXProcess(pid, 0), 1);
  EXPECT_EQ(CheckKWXProcess(999999, 0), 0);
  EXPECT_EQ(KWXSpawnv(0, Path("fehlt").c_str(), nullptr), -1);
}

TEST_F(FilesTest, EnvironmentAndCurrentObjectComeFromSettings) {
  setenv("MENUE_CI", "1 2 3", 1);
  setenv("KWX_CUROB_BASICNAME", "Tr\xC3\xA4ger", 1);
  ASSERT_NE(KWXGetEnv("MENUE.CI"), nullptr);
  EXPECT_STREQ(KWXGetEnv("MENUE.CI"), "1 2 3");
  EXPECT_EQ(KWXGetEnv("KWX_NOT_SET_ANYWHERE"), nullptr);
  EXPECT_STREQ(CurOb_Basicname(), "Tr\x84ger");  // code page 850
  Set_CurOb_Basicname("Kopie");
  EXPECT_STREQ(CurOb_Basicname(), "Kopie");
  unsetenv("MENUE_CI");
  unsetenv("KWX_CUROB_BASICNAME");
}
