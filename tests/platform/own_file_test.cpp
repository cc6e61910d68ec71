// The one opening of the program's own files for writing: what stands at
// the name (nothing, a file, a hard link, a symbolic link, a pipe, a
// folder) against each kind of write.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <set>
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

// A process writing the folder while the program renames: the hook runs
// after each rename that went through (its count from 1), while it is set.
std::function<void(int call, const char* to)> g_after_rename;
int g_renames = 0;

// The names in the folder that begin with the given text.
std::set<std::string> Names_Beginning(const std::string& dir, const std::string& start) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string(e->d_name).rfind(start, 0) == 0) names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int rc = real(from, to);
  if (rc == 0 && g_after_rename) g_after_rename(++g_renames, to);
  return rc;
}

class OwnFileTest : public UiTest {
 protected:
  void TearDown() override {
    g_after_rename = nullptr;
    UiTest::TearDown();
  }
};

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
      {Hard_Link, "a", false, nullptr, true}, {Hard_Link, "r+", false, nullptr, true},
      {Link, "w", true, "new", true},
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
    const int error = errno;
    ASSERT_EQ(f != nullptr, c.opens);
    if (f) {
      std::fputs("new", f);
      EXPECT_EQ(std::fclose(f), 0);
      EXPECT_EQ(Read(path), c.after);
      EXPECT_FALSE(Is_Link(path));
    }
    EXPECT_EQ(Own_File_Refusals() - refusals, c.refused ? 1 : 0);
    // What a link points to is never written; a file written new leaves
    // its hard link's bytes; a hard link is not written into, and both its
    // names stay.
    EXPECT_EQ(Read(outside), "old");
    if (c.found == Link) {
      EXPECT_FALSE(Is_Link(path));
    }
    if (c.found == Hard_Link && !c.opens) {
      EXPECT_EQ(Read(path), "old");
      EXPECT_EQ(error, EMLINK);
    }
  }
  EXPECT_TRUE(Has_Line("line: ist eine Verkn\xC3\xBCpfung auf eine andere Datei !!!"));
  EXPECT_TRUE(Has_Line("line: ist ein Ordner und kann nicht geschrieben werden !!!"));
  EXPECT_TRUE(Has_Line("line: Sie bleibt, wie sie ist, und wird nicht beschrieben."));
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

// Something put at the place of a temporary just after its rename (a file,
// a link, a folder), with entries planted before at the names the repair
// writes through: the bytes written always stand at a regular file, at the
// place or at a name the message gives, and nothing planted is touched.
TEST_F(OwnFileTest, TheRepairAfterASwapNeverLeavesTheSaveWithoutAName) {
  enum Entry { None, File, Link, Folder };
  const struct {
    Entry swapped;         // what comes to the place after the rename
    Entry at_restore;      // what stood at "final.~restore" before
    bool swapped_again;    // a file comes to the place after the repair's rename too
    bool in_place;         // the save stands at the place afterwards
    bool kept_at_restore;  // else kept at "final.~restore" (or a longer name)
  } cases[] = {
      {File, None, false, true, false},   {Link, None, false, true, false},
      {File, Folder, false, true, false}, {File, File, false, true, false},
      {Link, Link, false, true, false},   {Folder, None, false, false, true},
      {Folder, Folder, false, false, false}, {Folder, File, false, false, false},
      {File, None, true, false, true},    {File, Folder, true, false, false},
  };
  const std::string outside = Path("outside");
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    const std::string sub = Path("c" + std::to_string(n++));
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    const std::string place = sub + "/final", temp = sub + "/final.TMP", restore = place + kRestoreSuffix;
    Write("outside", "not ours");
    std::ofstream(log_, std::ios::trunc);
    std::ofstream(place) << "saved before";
    if (c.at_restore == File) std::ofstream(restore) << "an earlier copy";
    if (c.at_restore == Link) { ASSERT_EQ(symlink(outside.c_str(), restore.c_str()), 0); }
    if (c.at_restore == Folder) { ASSERT_EQ(mkdir(restore.c_str(), 0755), 0); }
    FILE* f = Open_Own_Temporary(temp.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("the save", f);
    ASSERT_EQ(std::fclose(f), 0);

    g_renames = 0;
    g_after_rename = [&](int call, const char* to) {
      if (std::string(to) != place || (call > 1 && !c.swapped_again)) return;
      ::unlink(place.c_str());
      if (call > 1 || c.swapped == File) std::ofstream(place) << "planted";
      if (call == 1 && c.swapped == Link) { ASSERT_EQ(symlink(outside.c_str(), place.c_str()), 0); }
      if (call == 1 && c.swapped == Folder) { ASSERT_EQ(mkdir(place.c_str(), 0755), 0); }
    };
    const int refusals = Own_File_Refusals();
    EXPECT_NE(Put_Own_File_In_Place(temp.c_str(), place.c_str()), 0);
    g_after_rename = nullptr;
    EXPECT_EQ(Own_File_Refusals() - refusals, 1);
    EXPECT_TRUE(Has_Line("line: " + place));
    EXPECT_TRUE(Has_Line("line: wurde während des Sicherns gegen eine andere ausgetauscht !!!"));
    EXPECT_EQ(Read(outside), "not ours");
    EXPECT_EQ(access(temp.c_str(), F_OK), -1);

    // The names the repair wrote through, but for what was planted there.
    std::set<std::string> copies = Names_Beginning(sub, "final" + std::string(kRestoreSuffix));
    if (c.at_restore != None) {
      EXPECT_EQ(copies.erase(std::string("final") + kRestoreSuffix), 1u);
      struct stat st;
      ASSERT_EQ(lstat(restore.c_str(), &st), 0);
      if (c.at_restore == File) { EXPECT_EQ(Read(restore), "an earlier copy"); }
      if (c.at_restore == Link) { EXPECT_TRUE(S_ISLNK(st.st_mode)); }
      if (c.at_restore == Folder) { EXPECT_TRUE(S_ISDIR(st.st_mode)); }
    }
    if (c.in_place) {
      EXPECT_FALSE(Is_Link(place));
      EXPECT_EQ(Read(place), "the save");
      EXPECT_TRUE(Has_Line("line: Die fremde Datei ist entfernt, die Sicherung neu geschrieben."));
      EXPECT_TRUE(copies.empty()) << *copies.begin();
    } else {
      ASSERT_EQ(copies.size(), 1u);
      const std::string kept = sub + "/" + *copies.begin();
      EXPECT_EQ(kept.size(), restore.size() + (c.kept_at_restore ? 0 : kRestoreUniqueLength));
      EXPECT_EQ(Read(kept), "the save");
      EXPECT_FALSE(Is_Link(kept));
      EXPECT_TRUE(Has_Line("line: Die fremde Datei bleibt dort, die Sicherung steht in der Datei"));
      EXPECT_TRUE(Has_Line("line: " + kept));
    }
  }
}
