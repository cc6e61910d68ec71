// The one opening of the program's own files for writing: what stands at
// the name (nothing, a file, a hard link, a symbolic link, a pipe, a
// folder) against each kind of write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/own_file.h"
#include "ui_fixture.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Is_Link(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

class OwnFileTest : public UiTest {};

TEST_F(OwnFileTest, WhatStandsAtTheNameAgainstEachKindOfWrite) {
  enum Found { Nothing, File, Hard_Link, Link, Pipe, Folder };
  const struct {
    Found found;
    const char* mode;
    bool opens;
    const char* after;   // the file's bytes after writing "new"
    bool refused;        // counted and said
  } cases[] = {
      {Nothing, "w", true, "new", false},     {Nothing, "a", true, "new", false},
      {Nothing, "r+", false, nullptr, false}, {File, "w", true, "new", false},
      {File, "wb", true, "new", false},       {File, "a", true, "oldnew", false},
      {File, "r+", true, "new", false},       {Hard_Link, "w", true, "new", false},
      {Hard_Link, "a", true, "oldnew", false}, {Link, "w", true, "new", true},
      {Link, "a+", true, "new", true},        {Link, "r+", false, nullptr, true},
      {Pipe, "w", true, "new", true},         {Folder, "w", false, nullptr, true},
      {Folder, "a", false, nullptr, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(n) + " mode " + c.mode);
    const std::string name = "f" + std::to_string(n);
    const std::string path = Path(name), outside = Path("outside" + std::to_string(n));
    ++n;
    Write("outside" + std::to_string(n - 1), "old");
    int made = 0;
    if (c.found == File) Write(name, "old");
    if (c.found == Hard_Link) made = link(outside.c_str(), path.c_str());
    if (c.found == Link) made = symlink(outside.c_str(), path.c_str());
    if (c.found == Pipe) made = mkfifo(path.c_str(), 0644);
    if (c.found == Folder) made = mkdir(path.c_str(), 0755);
    ASSERT_EQ(made, 0);
    const int refusals = Own_File_Refusals();
    FILE* f = Open_Own_File(path.c_str(), c.mode);
    ASSERT_EQ(f != nullptr, c.opens);
    if (f) {
      std::fputs("new", f);
      EXPECT_EQ(std::fclose(f), 0);
      EXPECT_EQ(Read(path), c.after);
      EXPECT_FALSE(Is_Link(path));
    }
    EXPECT_EQ(Own_File_Refusals() - refusals, c.refused ? 1 : 0);
    // What a link points to is never written; a file written new leaves
    // its hard link's bytes; appending to a hard link writes the one file.
    EXPECT_EQ(Read(outside), c.found == Hard_Link && c.mode[0] == 'a' ? "oldnew" : "old");
    if (c.found == Link) {
      EXPECT_FALSE(Is_Link(path));
    }
  }
  EXPECT_TRUE(Has_Line("line: ist eine Verkn\xC3\xBCpfung auf eine andere Datei !!!"));
  EXPECT_TRUE(Has_Line("line: ist ein Ordner und kann nicht geschrieben werden !!!"));
}

TEST_F(OwnFileTest, ATemporaryIsPutInPlaceOverAFileOrALinkButNeverOverAFolder) {
  const std::string outside = Path("outside");
  Write("outside", "old");
  Write("t1", "one");
  ASSERT_EQ(symlink(outside.c_str(), Path("final").c_str()), 0);
  EXPECT_EQ(Put_Own_File_In_Place(Path("t1").c_str(), Path("final").c_str()), 0);
  EXPECT_FALSE(Is_Link(Path("final")));
  EXPECT_EQ(Read(Path("final")), "one");
  EXPECT_EQ(Read(outside), "old");

  Write("t2", "two");
  EXPECT_EQ(Put_Own_File_In_Place(Path("t2").c_str(), Path("final").c_str()), 0);
  EXPECT_EQ(Read(Path("final")), "two");

  ASSERT_EQ(mkdir(Path("dir").c_str(), 0755), 0);
  Write("t3", "three");
  const int refusals = Own_File_Refusals();
  EXPECT_NE(Put_Own_File_In_Place(Path("t3").c_str(), Path("dir").c_str()), 0);
  EXPECT_EQ(Own_File_Refusals() - refusals, 1);

  // A temporary that is a link by now is not put in place.
  ASSERT_EQ(symlink(outside.c_str(), Path("t4").c_str()), 0);
  EXPECT_NE(Put_Own_File_In_Place(Path("t4").c_str(), Path("final").c_str()), 0);
  EXPECT_EQ(Read(Path("final")), "two");
  EXPECT_EQ(Read(outside), "old");
}

// A temporary swapped for another regular file after it was written (a
// process writing the folder during a save) is not put in place: the swap
// is named and counted, the old file stays.
TEST_F(OwnFileTest, ATemporarySwappedAfterItsWriteIsNotPutInPlace) {
  Write("final", "saved before");
  FILE* f = Open_Own_File(Path("t5").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("the save", f);
  ASSERT_EQ(std::fclose(f), 0);
  Write("planted", "planted");
  ASSERT_EQ(rename(Path("planted").c_str(), Path("t5").c_str()), 0);
  const int refusals = Own_File_Refusals();
  EXPECT_NE(Put_Own_File_In_Place(Path("t5").c_str(), Path("final").c_str()), 0);
  EXPECT_EQ(Own_File_Refusals() - refusals, 1);
  EXPECT_TRUE(Has_Line("line: wurde während des Sicherns gegen eine andere ausgetauscht !!!"));
  EXPECT_EQ(Read(Path("final")), "saved before");

  // Not swapped, the same name is put in place.
  f = Open_Own_File(Path("t5").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("the save", f);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(Put_Own_File_In_Place(Path("t5").c_str(), Path("final").c_str()), 0);
  EXPECT_EQ(Read(Path("final")), "the save");
}
