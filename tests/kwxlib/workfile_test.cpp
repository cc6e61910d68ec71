// Tests of the work-file prefix, work files, temporary files, number-line
// readers and the table sheet helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "kwxlib/kwxmem.h"
#include "kwxlib/workfile.h"
#include "test_util.h"

namespace fs = std::filesystem;
using kwxtest::Read_All;
using kwxtest::Stream_Of;
using kwxtest::TempDir;
using kwxtest::Write_All;

namespace {

int Count_Files_Starting(const std::string &dir, const std::string &start) {
  int n = 0;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(start, 0) == 0) ++n;
  return n;
}

class WorkfileTest : public ::testing::Test {
 protected:
  void TearDown() override { Set_Workfile_Prefix(nullptr); }
  TempDir dir;
};

}  // namespace

TEST_F(WorkfileTest, LongIdentifierIsCutTo260AndRefusesEveryName) {
  std::string id(300, 'p');
  EXPECT_EQ(std::string(Set_Workfile_Prefix(id.c_str())), std::string(260, 'p'));
  EXPECT_EQ(std::strlen(Get_Workfile_Prefix()), 260u);
  EXPECT_EQ(Workfile_Name("x"), nullptr);
  ASSERT_NE(Workfile_Name(nullptr), nullptr);
  EXPECT_EQ(std::string(Workfile_Name(nullptr)), std::string(260, 'p'));
}

TEST_F(WorkfileTest, WorkDirectoryIsThePrefixUpToItsLastSeparator) {
  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct Case {
    const char *prefix;
    std::string dir;
  } cases[] = {
      {"/proj/B0001", "/proj"},
      {"C:\\PROJ\\B0001", "C:/PROJ"},  // a backslash separates as well
      {"sub/dir\\B0001", "sub/dir"},
      {"/B0001", "/"},
      {"B0001", cwd},
      {"C:B0001", cwd},  // no drive letters here: the colon is part of the name
  };
  for (const Case &c : cases) {
    Set_Workfile_Prefix(c.prefix);
    EXPECT_EQ(std::string(Get_Work_Directory()), c.dir) << c.prefix;
  }
}

TEST_F(WorkfileTest, MakeWorkfileNameCutsToTheBuffer) {
  Set_Workfile_Prefix("abcdef");
  char buf[10];
  std::memset(buf, 'z', sizeof buf);
  EXPECT_EQ(Make_Workfile_Name(buf, "ghijk", sizeof buf), nullptr);
  EXPECT_STREQ(buf, "abcdefghi");
  char big[261];
  EXPECT_EQ(Make_Workfile_Name(big, "-.INP", sizeof big), big);
  EXPECT_STREQ(big, "abcdef-.INP");
  EXPECT_EQ(Make_Workfile_Name(big, nullptr, sizeof big), big);
  EXPECT_STREQ(big, "abcdef");
  EXPECT_EQ(Make_Workfile_Name(nullptr, "x", 10), nullptr);
  // Exactly fitting: 9 characters and the terminator.
  EXPECT_EQ(Make_Workfile_Name(buf, "ghi", sizeof buf), buf);
  EXPECT_STREQ(buf, "abcdefghi");
}

TEST_F(WorkfileTest, NamesOf261CharactersAreRefusedAndTouchNoFile) {
  // A prefix that puts prefix + "X.TXT" at exactly 261 characters.
  std::string prefix = dir.path() + "/";
  prefix += std::string(261 - prefix.size() - 5, 'b');
  ASSERT_EQ(prefix.size() + 5, 261u);
  Set_Workfile_Prefix(prefix.c_str());
  Write_All(prefix.substr(0, prefix.size() - 1) + "ok", "x");  // a file that must survive

  EXPECT_EQ(Workfile_Name("X.TXT"), nullptr);
  EXPECT_EQ(Open_Workfile("X.TXT", "w"), nullptr);
  EXPECT_EQ(Exists_Workfile("X.TXT"), 0);
  EXPECT_NE(Remove_Workfile("X.TXT"), 0);
  EXPECT_EQ(Copy_Workfile("X.TXT", "", 0), 0);
  EXPECT_EQ(Copy_Workfile("", "X.TXT", 0), 0);
  EXPECT_EQ(Rename_Workfile("X.TXT", ""), 0);
  EXPECT_EQ(Remove_Workfiles("*.TXT"), -1);
  int files = 0;
  for (const auto &e : fs::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);

  // One character less fits and is used.
  EXPECT_NE(Workfile_Name("X.TX"), nullptr);
  FILE *f = Open_Workfile("X.TX", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(Exists_Workfile("X.TX"), 1);
}

TEST_F(WorkfileTest, OpenExistsCopyRenameRemove) {
  std::string prefix = dir.file("B0001");
  Set_Workfile_Prefix(prefix.c_str());
  EXPECT_EQ(std::string(Workfile_Name("-.INP")), prefix + "-.INP");
  EXPECT_EQ(Exists_Workfile("-.INP"), 0);
  FILE *f = Open_Workfile("-.INP", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("inhalt\n", f);
  std::fclose(f);
  EXPECT_EQ(Exists_Workfile("-.INP"), 1);

  EXPECT_EQ(Copy_Workfile("-.INP", "KOPIE.INP", 0), 1);
  EXPECT_EQ(Read_All(prefix + "KOPIE.INP"), "inhalt\n");
  EXPECT_EQ(Copy_Workfile("FEHLT.INP", "K2.INP", 0), 0);
  EXPECT_EQ(Exists_Workfile("K2.INP"), 0);

  EXPECT_EQ(Rename_Workfile("KOPIE.INP", "NEU.INP"), 1);
  EXPECT_EQ(Exists_Workfile("KOPIE.INP"), 0);
  EXPECT_EQ(Read_All(prefix + "NEU.INP"), "inhalt\n");
  EXPECT_EQ(Rename_Workfile("KOPIE.INP", "X.INP"), 0);

  EXPECT_EQ(Remove_Workfile("NEU.INP"), 0);
  EXPECT_NE(Remove_Workfile("NEU.INP"), 0);

  // A folder under a work file's name is no work file.
  fs::create_directory(prefix + "NWLB.JOX");
  EXPECT_EQ(Exists_Workfile("NWLB.JOX"), 0);
}

TEST_F(WorkfileTest, RemoveWorkfilesMatchesWildcardsWithoutCase) {
  std::string prefix = dir.file("B1");
  Set_Workfile_Prefix(prefix.c_str());
  for (const char *name : {"sys2.xtr", "sys4.XTR", "sys2.txt", "L001.QXB", "L002.qxb"})
    Write_All(prefix + name, "x");
  Write_All(dir.file("B2sys9.xtr"), "other component");

  EXPECT_EQ(Remove_Workfiles("*.XTR"), 2);
  EXPECT_EQ(Exists_Workfile("sys2.xtr"), 0);
  EXPECT_EQ(Exists_Workfile("sys4.XTR"), 0);
  EXPECT_EQ(Exists_Workfile("sys2.txt"), 1);
  EXPECT_TRUE(fs::exists(dir.file("B2sys9.xtr")));

  EXPECT_EQ(Remove_Workfiles("L00?.QXB"), 2);
  EXPECT_EQ(Remove_Workfiles("*.XTR"), 0);
  EXPECT_EQ(Remove_Workfiles("*.NIX"), 0);
}

class TempFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char *old = std::getenv("TEMP");
    had_temp_ = old != nullptr;
    if (old) old_temp_ = old;
    setenv("TEMP", dir.path().c_str(), 1);
  }
  void TearDown() override {
    Close_All_Files();
    if (had_temp_)
      setenv("TEMP", old_temp_.c_str(), 1);
    else
      unsetenv("TEMP");
  }
  TempDir dir;
  bool had_temp_ = false;
  std::string old_temp_;
};

TEST_F(TempFileTest, MakeTempNameCreatesAUniqueFileAndKeepsIt) {
  char a[261], b[261];
  ASSERT_EQ(Make_Temp_Name(a), a);
  ASSERT_EQ(Make_Temp_Name(b), b);
  EXPECT_STRNE(a, b);
  for (const char *name : {a, b}) {
    fs::path p(name);
    EXPECT_EQ(p.parent_path().string(), dir.path());
    EXPECT_EQ(p.filename().string().rfind("KWX", 0), 0u);
    EXPECT_TRUE(fs::exists(p)) << "the name's file is kept, not deleted and left to chance";
  }
  EXPECT_EQ(Make_Temp_Name(nullptr), nullptr);
}

TEST_F(TempFileTest, FiveSlotsThenNullAndAFreedSlotIsReused) {
  FILE *f[5];
  for (FILE *&s : f) {
    s = Open_Temp_File("w+");
    ASSERT_NE(s, nullptr);
  }
  EXPECT_EQ(Count_Files_Starting(dir.path(), "KWX"), 5);
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);

  EXPECT_EQ(Close_Temp_File(f[2]), 1);
  EXPECT_EQ(Count_Files_Starting(dir.path(), "KWX"), 4);
  FILE *again = Open_Temp_File("w+");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(std::fputs("abc", again), 1);
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);

  FILE *foreign = std::tmpfile();
  EXPECT_EQ(Close_Temp_File(foreign), 0);
  std::fclose(foreign);
  EXPECT_EQ(Close_Temp_File(nullptr), 0);

  Close_All_Files();
  EXPECT_EQ(Count_Files_Starting(dir.path(), "KWX"), 0);
  for (int i = 0; i < 5; ++i) EXPECT_NE(Open_Temp_File("w"), nullptr);
}

TEST_F(TempFileTest, MissingTempDirectoryGivesNoName) {
  setenv("TEMP", dir.file("fehlt").c_str(), 1);
  char buf[261];
  EXPECT_EQ(Make_Temp_Name(buf), nullptr);
  EXPECT_EQ(Open_Temp_File("w"), nullptr);
}

TEST(NumberLineTest, ReadIntLineParsesDecimalHexAndOctal) {
  struct Case {
    const char *text;
    int count;
    int result;
    std::vector<int> values;
  } cases[] = {
      {"12 0x10 010 abc 7\n", 5, 1, {12, 16, 8, 0, 0}},
      {"1 2 3 4\n", 2, 1, {1, 2}},
      {"  -5\t6\n", 3, 1, {-5, 6, 0}},
      {"7x 8\n", 2, 1, {7, 8}},  // the rest of a word is skipped
      {"\n", 2, 1, {0, 0}},
      {"", 3, 0, {0, 0, 0}},      // end of file
  };
  for (const Case &c : cases) {
    FILE *f = Stream_Of(c.text);
    std::vector<int> v(c.count, 99);
    EXPECT_EQ(Read_Int_Line(f, v.data(), c.count), c.result) << c.text;
    EXPECT_EQ(v, c.values) << c.text;
    std::fclose(f);
  }
  EXPECT_EQ(Read_Int_Line(nullptr, nullptr, 0), 0);
}

TEST(NumberLineTest, ReadIntLineReadsOneLineOnly) {
  FILE *f = Stream_Of("1 2\n3 4\n");
  int v[3] = {9, 9, 9};
  EXPECT_EQ(Read_Int_Line(f, v, 3), 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(Read_Int_Line(f, v, 0), 1);  // count 0: the line is consumed
  EXPECT_EQ(Read_Int_Line(f, v, 1), 0);
  std::fclose(f);
}

TEST(NumberLineTest, ReadDoubleLineAndEndOfFile) {
  FILE *f = Stream_Of("1.5 -2e3 x 4\n");
  double v[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Double_Line(f, v, 4), 1);
  EXPECT_DOUBLE_EQ(v[0], 1.5);
  EXPECT_DOUBLE_EQ(v[1], -2000.0);
  EXPECT_DOUBLE_EQ(v[2], 0.0);
  EXPECT_DOUBLE_EQ(v[3], 0.0);
  v[0] = v[1] = 7;
  EXPECT_EQ(Read_Double_Line(f, v, 2), 0);
  EXPECT_DOUBLE_EQ(v[0], 0.0);
  EXPECT_DOUBLE_EQ(v[1], 0.0);
  std::fclose(f);
}

TEST(NumberLineTest, ReadIntsAndDoublesCrossLineEnds) {
  FILE *f = Stream_Of("4\n5\n");
  int v[3] = {9, 9, 9};
  EXPECT_EQ(Read_Ints(f, v, 3), 2);
  EXPECT_EQ(v[0], 4);
  EXPECT_EQ(v[1], 5);
  EXPECT_EQ(v[2], 0);
  std::fclose(f);

  f = Stream_Of(" 0x1f\n 017 3 q");
  EXPECT_EQ(Read_Ints(f, v, 3), 3);
  EXPECT_EQ(v[0], 31);
  EXPECT_EQ(v[1], 15);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(Read_Ints(f, v, 0), 0);
  EXPECT_EQ(Read_Ints(f, nullptr, 2), 0);
  EXPECT_EQ(Read_Ints(nullptr, v, 2), 0);
  std::fclose(f);

  f = Stream_Of("1.25\n\n  2.5 end");
  double d[3] = {9, 9, 9};
  EXPECT_EQ(Read_Doubles(f, d, 3), 2);
  EXPECT_DOUBLE_EQ(d[0], 1.25);
  EXPECT_DOUBLE_EQ(d[1], 2.5);
  EXPECT_DOUBLE_EQ(d[2], 0.0);
  std::fclose(f);
}

class ShowTest : public TempFileTest {
 protected:
  kwxtest::UiRecorder ui;
};

TEST_F(ShowTest, ShowTextWritesOneTableLinePerTextLine) {
  struct Case {
    const char *text;
    std::string lines;
  } cases[] = {
      {"abc\ndef", " abc\n def\n"},
      {"abc\ndef\n", " abc\n def\n"},
      {"", ""},
      {nullptr, ""},
  };
  for (const Case &c : cases) {
    kwxtest::UiRecorder::table_texts.clear();
    Show_Text(c.text, "Titel");
    ASSERT_EQ(kwxtest::UiRecorder::table_texts.size(), 1u);
    EXPECT_EQ(kwxtest::UiRecorder::table_texts[0],
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + c.lines + "#END_OF_TEXT\n");
    EXPECT_EQ(kwxtest::UiRecorder::table_titles.back(), "Titel");
  }
  EXPECT_TRUE(kwxtest::UiRecorder::messages.empty());
}

TEST_F(ShowTest, ShowTextFileShowsTheFileAndDeletesItsTemporaryTable) {
  std::string src = dir.file("text.txt");
  Write_All(src, "erste\nzweite\n");
  int before = Count_Files_Starting(dir.path(), "KWX");
  Show_Text_File(src.c_str(), "Datei");
  ASSERT_EQ(kwxtest::UiRecorder::table_texts.size(), 1u);
  EXPECT_EQ(kwxtest::UiRecorder::table_texts[0],
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste\n zweite\n#END_OF_TEXT\n");
  EXPECT_EQ(Count_Files_Starting(dir.path(), "KWX"), before);

  Show_Text_File(dir.file("fehlt.txt").c_str(), "Datei");
  ASSERT_EQ(kwxtest::UiRecorder::messages.size(), 1u);
  EXPECT_EQ(kwxtest::UiRecorder::messages[0], "Fehler beim Anzeigen der Datei " + dir.file("fehlt.txt"));
}

TEST_F(ShowTest, ShowTableFileReportsAMissingOrUnreadableTable) {
  Show_Table_File(dir.file("fehlt.jox").c_str(), "Liste");
  std::string bad = dir.file("bad.jox");
  Write_All(bad, "keine Tabelle\n");
  Show_Table_File(bad.c_str(), "Liste 2");
  ASSERT_EQ(kwxtest::UiRecorder::messages.size(), 2u);
  EXPECT_EQ(kwxtest::UiRecorder::messages[0], "Fehler beim Anzeigen der Tabelle \"Liste\"");
  EXPECT_EQ(kwxtest::UiRecorder::messages[1], "Fehler beim Anzeigen der Tabelle \"Liste 2\"");
}

TEST_F(ShowTest, ShowTableFileHandsAUserTitleOverAsText) {
  // A title with printf directives is shown as it is, never used as a format.
  Show_Table_File(dir.file("fehlt.jox").c_str(), "%s%n%d");
  ASSERT_EQ(kwxtest::UiRecorder::messages.size(), 1u);
  EXPECT_EQ(kwxtest::UiRecorder::messages[0], "Fehler beim Anzeigen der Tabelle \"%s%n%d\"");
}

TEST_F(ShowTest, AskOnKeyAnswersForThePendingKey) {
  kwxtest::UiRecorder::keys = {5, 27, 6, 27};
  kwxtest::UiRecorder::yes_answers = 1;
  EXPECT_EQ(Ask_On_Key("Abbrechen ?", 27), 0);  // the last of two answers counts
  EXPECT_EQ(kwxtest::UiRecorder::questions, 2);
  EXPECT_TRUE(kwxtest::UiRecorder::keys.empty());

  kwxtest::UiRecorder::keys = {27};
  kwxtest::UiRecorder::yes_answers = 1;
  EXPECT_EQ(Ask_On_Key("Abbrechen ?", 27), 1);
  kwxtest::UiRecorder::keys = {1, 2};
  EXPECT_EQ(Ask_On_Key("Abbrechen ?", 27), -1);
  EXPECT_EQ(Ask_On_Key("Abbrechen ?", 27), -1);  // no key pending at all
}

TEST(MemoryTest, WrappersAllocateCopyAndFree) {
  int *z = static_cast<int *>(KWXCalloc(__FILE__, __LINE__, "null", 8, sizeof(int)));
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(z[i], 0);
  z = static_cast<int *>(KWXRealloc(__FILE__, __LINE__, "null", z, 16 * sizeof(int)));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z[7], 0);
  KWXFree(__FILE__, __LINE__, "null", z);
  void *fresh = KWXRealloc(__FILE__, __LINE__, "null", nullptr, 4);
  EXPECT_NE(fresh, nullptr);
  KWXFree(__FILE__, __LINE__, "null", fresh);
  char *s = KWXStrdup(__FILE__, __LINE__, "null", "Tr\x84ger");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s, "Tr\x84ger");
  KWXFree(__FILE__, __LINE__, "null", s);
  EXPECT_EQ(KWXStrdup(__FILE__, __LINE__, "null", nullptr), nullptr);
  KWXFree(__FILE__, __LINE__, "null", nullptr);
  void *m = KWXMalloc(__FILE__, __LINE__, "null", 0);
  EXPECT_NE(m, nullptr);
  KWXFree(__FILE__, __LINE__, "null", m);
}

TEST(MemoryDeathTest, OutOfMemoryShowsTheMessageAndEndsWithStatus255) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Abort_Out_Of_Memory(), ::testing::ExitedWithCode(255),
              "Speicherkapazit.*die\nvom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
              "wird. Die Sitzung mu.* leider abgebrochen werden.");
}

TEST(PlainFileName, FoldersAndParentStepsAreRefused) {
  struct Case {
    const char* name;
    int plain;
  } cases[] = {
      {"S000.PSL", 1}, {"", 1},         {"x/../../out", 0}, {"..", 0},     {"..\\S.PSL", 0},
      {"/tmp/S", 0},   {"C:S.PSL", 0},  {"a\\b", 0},        {"a..b", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Is_Plain_File_Name(c.name), c.plain) << c.name;
  EXPECT_EQ(Is_Plain_File_Name(nullptr), 0);
}
