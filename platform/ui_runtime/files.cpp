// Directory search, file copy and removal, and path resolution.
#include "platform/ui_runtime/files.h"
#include "platform/input_read.h"
#include "platform/own_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Is_Dir(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Uses lstat, so a symbolic link counts as existing even when its target is gone; Is_Dir follows
// links instead, so a link to a folder is a directory there.
bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

bool Same_Nocase(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// DOS wildcard match, case-insensitive: '*' any run, '?' one character.
bool Match(const char* p, const char* s) {
  if (!*p) return !*s;
  // A run of stars acts as one, and a star at the end accepts any rest. Otherwise the remaining
  // pattern is tried at each position: "*.txt" on "a.b.txt" fails from ".b.txt" and succeeds from
  // ".txt".
  if (*p == '*') {
    while (*p == '*') ++p;
    if (!*p) return true;
    for (; *s; ++s)
      if (Match(p, s)) return true;
    return Match(p, s);
  }
  if (!*s) return false;
  if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
    return false;
  return Match(p + 1, s + 1);
}

// State of one search, owned by the record's state pointer until DOSFindClose. The three vectors
// run in parallel: one index describes one entry.
struct Search {
  std::vector<std::string> names;
  std::vector<long long> sizes;
  std::vector<int> dirs;
  size_t next = 0;
  std::string current;
};

// Needs next < names.size(), which both callers check first. The name handed out points into
// s->current, so it holds only until the next Fill or DOSFindClose on this search.
void Fill(DOSFindRecord* r, Search* s) {
  s->current = s->names[s->next];
  r->name = s->current.c_str();
  r->size = s->sizes[s->next];
  r->is_directory = s->dirs[s->next];
  ++s->next;
}

// Reads the whole directory at once, so DOSFindNext only steps through a stored list. An old state
// in the record is overwritten, not freed: close a search before reusing its record.
int Find_First(const char* pattern, DOSFindRecord* record, bool directories) {
  if (!record) return 1;
  record->name = nullptr;
  record->size = 0;
  record->is_directory = 0;
  record->state = nullptr;
  if (!pattern || !*pattern) return 1;
  std::string p = pattern;
  std::replace(p.begin(), p.end(), '\\', '/');
  size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  // Match takes the dot literally, so without this "*.*" would miss names such as "README". Only
  // this exact pattern is widened; "a*.*" still needs a dot.
  if (name == "*.*") name = "*";
  // Only the directory part is resolved; the name part may hold wildcards, and Match ignores case
  // itself.
  dir = KWXNativePath(dir.c_str());
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 1;
  auto* s = new Search;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (!Match(name.c_str(), n.c_str())) continue;
    std::string full = dir + "/" + n;
    bool is_dir = Is_Dir(full);
    if (is_dir != directories) continue;
    struct stat st;
    // A link whose target is gone fails stat and is listed as a file of size 0.
    long long size = ::stat(full.c_str(), &st) == 0 ? (long long)st.st_size : 0;
    s->names.push_back(n);
    s->sizes.push_back(size);
    s->dirs.push_back(is_dir ? 1 : 0);
  }
  ::closedir(d);
  // a stable order, so that searches are repeatable
  std::vector<size_t> order(s->names.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Plain byte order, so "B" comes before "a". Indices are sorted rather than names, to keep sizes
  // and dirs in step.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return s->names[a] < s->names[b]; });
  Search sorted;
  for (size_t i : order) {
    sorted.names.push_back(s->names[i]);
    sorted.sizes.push_back(s->sizes[i]);
    sorted.dirs.push_back(s->dirs[i]);
  }
  *s = std::move(sorted);
  // Stored before the empty check, so a search that matched nothing also holds state for
  // DOSFindClose to free.
  record->state = s;
  if (s->names.empty()) return 1;
  Fill(record, s);
  return 0;
}

}  // namespace

std::string KWXNativePath(const char* path) {
  if (!path) return std::string();
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  // A path that exists as written skips the directory scans below.
  if (p.empty() || Exists(p)) return p;
  // resolve part by part
  std::string out;
  size_t i = 0;
  if (p[0] == '/') {
    out = "/";
    i = 1;
  }
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    if (!part.empty()) {
      std::string base = out.empty() ? "." : out;
      std::string cand = out + part;
      // A part found under no spelling stays as written, so the name of a file yet to be created
      // passes through. If several entries differ only in case, the first one readdir delivers
      // wins.
      if (!Exists(cand) && part != "." && part != "..") {
        if (DIR* d = ::opendir(base.c_str())) {
          while (dirent* e = ::readdir(d))
            if (Same_Nocase(part, e->d_name)) {
              cand = out + e->d_name;
              break;
            }
          ::closedir(d);
        }
      }
      out = cand;
    }
    if (j < p.size()) out += '/';
    i = j + 1;
  }
  return out;
}

int DOSFindFirstFile(const char* pattern, DOSFindRecord* record) { return Find_First(pattern, record, false); }
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record) { return Find_First(pattern, record, true); }

int DOSFindNext(DOSFindRecord* record) {
  if (!record || !record->state) return 1;
  auto* s = static_cast<Search*>(record->state);
  // The position stays at the end, so further calls keep answering 1 and the record keeps the last
  // entry.
  if (s->next >= s->names.size()) return 1;
  Fill(record, s);
  return 0;
}

void DOSFindClose(DOSFindRecord* record) {
  if (!record) return;
  delete static_cast<Search*>(record->state);
  record->state = nullptr;
  record->name = nullptr;
}

int KWXCopyFile(const char* source, const char* target, int fail_if_exists) {
  if (!source || !target) return 0;
  // Resolving the target too means that copying to "out.txt" replaces an existing "OUT.TXT"
  // instead of adding a second file.
  std::string src = KWXNativePath(source), dst = KWXNativePath(target);
  if (fail_if_exists && Exists(dst)) return 0;
  // A pipe or a device as the source would block or never end.
  FILE* in = Open_Regular_File(src.c_str(), "rb");
  if (!in) return 0;
  std::string tmp = dst + ".kwxcopy";
  FILE* out = Open_Own_Temporary(tmp.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return 0;
  }
  char buf[65536];
  bool ok = true;
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
    if (std::fwrite(buf, 1, n, out) != n) { ok = false; break; }
  // fread answers 0 both at the end and on an error; only ferror tells a complete copy from a
  // broken one.
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  // Buffered bytes may be written only here, so a full disk can first show in this result.
  if (std::fclose(out) != 0) ok = false;
  // After a failed copy the temporary is never put in place, which leaves an existing target as it
  // was.
  if (!ok || Put_Own_File_In_Place(tmp.c_str(), dst.c_str()) != 0) {
    Remove_Own_Temporary(tmp.c_str());
    return 0;
  }
  return 1;
}

// On a symbolic link unlink removes the link, not the file it points to. A missing file answers 0,
// like any other failure.
int KWXRemoveFile(const char* path) {
  if (!path) return 0;
  // A file only: a folder at the name stays, as the write after it fails.
  return ::unlink(KWXNativePath(path).c_str()) == 0 ? 1 : 0;
}
