// workfile.cpp - the work-file prefix and the operations on prefix + name.
#include "kwxlib/workfile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kwxlib/kwxui.h"
#include "platform/input_read.h"
#include "platform/own_file.h"

namespace {

char g_prefix[KWX_MAX_PATH + 1] = "";
unsigned g_prefix_length = 0;
char g_work_dir[KWX_MAX_PATH + 1] = "";
char g_name_buffer[KWX_MAX_PATH + 1] = "";

void to_slashes(char *s) {
  for (; *s; ++s)
    if (*s == '\\') *s = '/';
}

// prefix + name with slashes; false when it would be 261 characters or more.
bool build_path(const char *name, std::string &out) {
  out.assign(g_prefix, g_prefix_length);
  if (name) out += name;
  if (out.size() > static_cast<size_t>(KWX_MAX_PATH)) return false;
  for (char &c : out)
    if (c == '\\') c = '/';
  return true;
}

// Wildcard match of a DOS-style pattern (* and ?) without regard to case.
bool wild_match(const char *pat, const char *name) {
  while (*pat) {
    if (*pat == '*') {
      while (*pat == '*') ++pat;
      if (!*pat) return true;
      for (const char *n = name; *n; ++n)
        if (wild_match(pat, n)) return true;
      return false;
    }
    if (!*name) return false;
    if (*pat != '?' &&
        std::tolower(static_cast<unsigned char>(*pat)) != std::tolower(static_cast<unsigned char>(*name)))
      return false;
    ++pat;
    ++name;
  }
  return *name == '\0';
}

}  // namespace

const char *Set_Workfile_Prefix(const char *identifier) {
  if (!identifier) identifier = "";
  size_t n = std::strlen(identifier);
  if (n > static_cast<size_t>(KWX_MAX_PATH)) n = KWX_MAX_PATH;
  std::memcpy(g_prefix, identifier, n);
  g_prefix[n] = '\0';
  to_slashes(g_prefix);
  g_prefix_length = static_cast<unsigned>(n);

  std::strcpy(g_work_dir, g_prefix);
  char *sep = std::strrchr(g_work_dir, '/');
  if (sep) {
    // The root stays "/" rather than becoming the empty text.
    if (sep == g_work_dir)
      sep[1] = '\0';
    else
      *sep = '\0';
  } else if (!getcwd(g_work_dir, sizeof g_work_dir)) {
    g_work_dir[0] = '\0';
  }
  return g_prefix;
}

const char *Get_Workfile_Prefix(void) { return g_prefix; }
const char *Get_Work_Directory(void) { return g_work_dir; }

char *Make_Workfile_Name(char *buffer, const char *name, size_t size) {
  if (!buffer) return nullptr;
  if (size == 0) return nullptr;
  std::string full(g_prefix, g_prefix_length);
  if (name) full += name;
  for (char &c : full)
    if (c == '\\') c = '/';
  if (full.size() + 1 <= size) {
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return buffer;
  }
  std::memcpy(buffer, full.data(), size - 1);
  buffer[size - 1] = '\0';
  return nullptr;
}

int Longest_Workfile_Name(void) {
  static const char *const kLongestInPlace[] = {"VIEW.JOX.view", "VIEW-99999.png"};
  static const char *const kLongestTemporaries[] = {"VIEW.JOX.view.kwxcopy", "VIEW-99999.png.tmp",
                                                     "NWIN.TMP.~tmp"};
  int longest = 0;
  for (const char *name : kLongestInPlace)
    longest = std::max(longest, static_cast<int>(std::strlen(name)) + kRestoreNameExtra);
  for (const char *name : kLongestTemporaries) longest = std::max(longest, static_cast<int>(std::strlen(name)));
  return longest;
}

int Is_Plain_File_Name(const char *name) {
  if (!name) return 0;
  if (std::strpbrk(name, "/\\:")) return 0;
  return std::strstr(name, "..") ? 0 : 1;
}

const char *Workfile_Name(const char *name) {
  std::string path;
  if (!build_path(name, path)) return nullptr;
  std::memcpy(g_name_buffer, path.c_str(), path.size() + 1);
  return g_name_buffer;
}

FILE *Open_Workfile(const char *name, const char *mode) {
  std::string path;
  if (!mode || !build_path(name, path)) return nullptr;
  // Reading takes the regular file as it is (a link followed), never
  // waiting on a pipe or reading a device or folder; every write goes
  // through the one opening that never follows a link.
  if (mode[0] == 'r' && !std::strchr(mode, '+')) return Open_Regular_File(path.c_str(), mode);
  return Open_Own_File(path.c_str(), mode);
}

FILE *Open_Workfile_Temporary(const char *name, const char *mode) {
  std::string path;
  if (!mode || !build_path(name, path)) return nullptr;
  return Open_Own_Temporary(path.c_str(), mode);
}

int Exists_Workfile(const char *name) {
  std::string path;
  if (!build_path(name, path)) return 0;
  // A work file is a file: a folder or a device of that name is none.
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

namespace {
int g_write_failures = 0;
}  // namespace

void Note_Workfile_Write_Failure(void) { ++g_write_failures; }
// A name refused because a link or another kind of file stood there counts
// as a failed write.
int Workfile_Write_Failures(void) { return g_write_failures + Own_File_Refusals(); }

int Remove_Workfile(const char *name) {
  std::string path;
  if (!build_path(name, path)) return -1;
  // A file only: a folder at a work file's name stays (empty or not), so
  // that the write that follows fails on it and says so.
  return Remove_Own_Temporary(path.c_str());
}

int Copy_Workfile(const char *source, const char *target, int flag) {
  std::string from, to;
  if (!build_path(source, from) || !build_path(target, to)) return 0;
  return Get_KWX_UI_Hooks()->copy_file(from.c_str(), to.c_str(), flag) ? 1 : 0;
}

int Rename_Workfile(const char *old_name, const char *new_name) {
  std::string from, to;
  if (!build_path(old_name, from) || !build_path(new_name, to)) return 0;
  return Put_Own_File_In_Place(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Remove_Workfiles(const char *pattern) {
  std::string path;
  if (!build_path(pattern, path)) return -1;
  size_t cut = path.rfind('/');
  std::string dir = cut == std::string::npos ? std::string(".") : cut == 0 ? std::string("/") : path.substr(0, cut);
  std::string name_part = cut == std::string::npos ? path : path.substr(cut + 1);

  // Full paths of the matches are absolute, as the deletion reports them.
  std::string abs_dir = dir;
  if (abs_dir.empty() || abs_dir[0] != '/') {
    char cwd[KWX_MAX_PATH + 1];
    if (!getcwd(cwd, sizeof cwd)) return 0;
    abs_dir = std::string(cwd) + (dir == "." ? "" : "/" + dir);
  }

  DIR *d = opendir(dir.c_str());
  if (!d) return 0;
  std::vector<std::string> matches;
  while (struct dirent *e = readdir(d)) {
    if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
    if (!wild_match(name_part.c_str(), e->d_name)) continue;
    std::string full = (abs_dir == "/" ? std::string("") : abs_dir) + "/" + e->d_name;
    if (full.size() > static_cast<size_t>(KWX_MAX_PATH)) continue;
    struct stat st;
    if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    matches.push_back(full);
  }
  closedir(d);
  // A link among the program's own files is said and goes as a link; what
  // it points to stays.
  for (const std::string &m : matches)
    if (!Refuse_Foreign_File(m.c_str())) std::remove(m.c_str());
  return static_cast<int>(matches.size());
}
