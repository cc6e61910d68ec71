// Key files: named entries under integer keys, one text file per store.
#include "platform/ui_runtime/keyfile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/own_file.h"

namespace {

struct Entry {
  int key;
  std::string name;
  std::string data;
};

struct Store {
  std::string path;
  std::vector<Entry> entries;
  bool dirty = false;
};

std::map<int, std::unique_ptr<Store>> g_stores;
int g_next = 1;

// What lives in the caller's 52-byte buffer.
struct Cursor {
  int handle;
  int key;
  int index;
  int pos;
};
static_assert(sizeof(Cursor) <= sizeof(KWXKeyFileEntry), "cursor fits the entry buffer");

std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out.empty() ? "-" : out;
}

bool Unhex(const std::string& h, std::string* out) {
  out->clear();
  if (h == "-") return true;
  if (h.size() % 2) return false;
  for (size_t i = 0; i < h.size(); i += 2) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      char c = h[i + k];
      int n = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (n < 0) return false;
      v = v * 16 + n;
    }
    *out += char(v);
  }
  return true;
}

Store* Get(int handle) {
  auto it = g_stores.find(handle);
  return it == g_stores.end() ? nullptr : it->second.get();
}

int Find(Store* s, int key, const char* name) {
  if (!s || !name) return -1;
  for (size_t i = 0; i < s->entries.size(); ++i)
    if (s->entries[i].key == key && s->entries[i].name == name) return int(i);
  return -1;
}

bool Save(Store* s) {
  std::string tmp = s->path + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "KWX-KEYFILE 1\n");
  for (const Entry& e : s->entries)
    std::fprintf(f, "%d %s %s\n", e.key, Hex(e.name).c_str(), Hex(e.data).c_str());
  bool ok = std::fclose(f) == 0;
  if (!ok || Put_Own_File_In_Place(tmp.c_str(), s->path.c_str()) != 0) {
    Remove_Own_Temporary(tmp.c_str());
    return false;
  }
  s->dirty = false;
  return true;
}

// No line of a key file is longer than this (a name and a data text of
// 512 KiB each, in hexadecimal); a longer one makes the file no key file.
constexpr size_t kLineLimit = 2u << 20;

// The next line without its line end: 1, 0 at the end of the file, -1 for a
// line over the limit.  The buffer is reused from line to line.
int Read_Line(FILE* f, std::string* line) {
  line->clear();
  char chunk[4096];
  while (std::fgets(chunk, sizeof chunk, f)) {
    size_t n = std::strlen(chunk);
    line->append(chunk, n);
    if (line->size() > kLineLimit) return -1;
    if (n > 0 && chunk[n - 1] == '\n') {
      line->pop_back();
      return 1;
    }
  }
  return line->empty() ? 0 : 1;
}

// "key name data": a decimal key in int range and two hexadecimal texts.
bool Parse_Entry(const std::string& line, Entry* e) {
  const char* p = line.c_str();
  char* end = nullptr;
  errno = 0;
  long key = std::strtol(p, &end, 10);
  if (end == p || errno != 0 || key < INT_MIN || key > INT_MAX || (*end != ' ' && *end != '\t')) return false;
  e->key = int(key);
  std::string words[2];
  p = end;
  for (std::string& w : words) {
    while (*p == ' ' || *p == '\t') ++p;
    const char* start = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r') ++p;
    if (p == start) return false;
    w.assign(start, size_t(p - start));
  }
  return Unhex(words[0], &e->name) && Unhex(words[1], &e->data);
}

}  // namespace

int KWXKeyFileOpen(const char* path) {
  if (!path || !*path) return -1;
  auto s = std::make_unique<Store>();
  s->path = KWXNativePath(path);
  if (FILE* f = std::fopen(s->path.c_str(), "r")) {
    char head[32] = {0};
    bool ok = std::fgets(head, sizeof head, f) && std::strcmp(head, "KWX-KEYFILE 1\n") == 0;
    std::string line;
    int got = 0;
    while (ok && (got = Read_Line(f, &line)) != 0) {
      Entry e{0, "", ""};
      ok = got > 0 && Parse_Entry(line, &e);
      if (ok) s->entries.push_back(std::move(e));
    }
    ok = ok && !std::ferror(f);
    std::fclose(f);
    if (!ok) return -1;  // not a key file: left as it is
  }
  int h = g_next++;
  g_stores[h] = std::move(s);
  return h;
}

void KWXKeyFileFlush(int handle) {
  Store* s = Get(handle);
  if (s && s->dirty) Save(s);
}

void KWXKeyFileClose(int handle) {
  KWXKeyFileFlush(handle);
  g_stores.erase(handle);
}

int KWXKeyFileSearch(int handle, int key, const char* name, void* entry) {
  Store* s = Get(handle);
  int i = Find(s, key, name);
  if (i < 0 || !entry) return 1;
  Cursor c{handle, key, i, 0};
  std::memset(entry, 0, sizeof(KWXKeyFileEntry));
  std::memcpy(entry, &c, sizeof c);
  return 0;
}

int KWXKeyFileNew(int handle, int key, const char* name, void* entry) {
  Store* s = Get(handle);
  if (!s || !name || !entry) return 1;
  int i = Find(s, key, name);
  if (i < 0) {
    s->entries.push_back({key, name, ""});
    i = int(s->entries.size()) - 1;
  } else {
    s->entries[size_t(i)].data.clear();
  }
  s->dirty = true;
  Cursor c{handle, key, i, 0};
  std::memset(entry, 0, sizeof(KWXKeyFileEntry));
  std::memcpy(entry, &c, sizeof c);
  return 0;
}

int KWXKeyFileRead(void* entry, void* data, int size) {
  if (!entry || !data || size < 0) return -1;
  Cursor c;
  std::memcpy(&c, entry, sizeof c);
  Store* s = Get(c.handle);
  if (!s || c.index < 0 || size_t(c.index) >= s->entries.size()) return -1;
  const std::string& d = s->entries[size_t(c.index)].data;
  if (c.pos < 0 || size_t(c.pos) > d.size()) return -1;
  int n = int(std::min(size_t(size), d.size() - size_t(c.pos)));
  std::memcpy(data, d.data() + c.pos, size_t(n));
  c.pos += n;
  std::memcpy(entry, &c, sizeof c);
  return n;
}

int KWXKeyFileWrite(void* entry, const void* data, int size) {
  if (!entry || !data || size <= 0) return 0;
  Cursor c;
  std::memcpy(&c, entry, sizeof c);
  Store* s = Get(c.handle);
  if (!s || c.index < 0 || size_t(c.index) >= s->entries.size()) return 0;
  std::string& d = s->entries[size_t(c.index)].data;
  if (c.pos < 0 || size_t(c.pos) > d.size()) return 0;
  d.replace(size_t(c.pos), std::min(d.size() - size_t(c.pos), size_t(size)), static_cast<const char*>(data),
            size_t(size));
  c.pos += size;
  s->dirty = true;
  std::memcpy(entry, &c, sizeof c);
  return size;
}

void KWXKeyFileDelete(int handle, int key, const char* name) {
  Store* s = Get(handle);
  int i = Find(s, key, name);
  if (i < 0) return;
  s->entries.erase(s->entries.begin() + i);
  s->dirty = true;
}

int KWXKeyFileRename(int handle, int key, const char* old_name, const char* new_name) {
  Store* s = Get(handle);
  int i = Find(s, key, old_name);
  if (i < 0 || !new_name || Find(s, key, new_name) >= 0) return 1;
  s->entries[size_t(i)].name = new_name;
  s->dirty = true;
  return 0;
}

int KWXKeyFileArchive(int handle, int key, const char* name, const char* path) {
  Store* s = Get(handle);
  if (!s || !name || !path) return 1;
  FILE* f = std::fopen(KWXNativePath(path).c_str(), "rb");
  if (!f) return 1;
  std::string data;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) return 1;
  KWXKeyFileEntry e;
  if (KWXKeyFileNew(handle, key, name, &e) != 0) return 1;
  s->entries[size_t(Find(s, key, name))].data = data;
  return 0;
}

int KWXKeyFileExtract(int handle, int key, const char* name, const char* path) {
  Store* s = Get(handle);
  int i = Find(s, key, name);
  if (i < 0 || !path) return 1;
  std::string target = KWXNativePath(path), tmp = target + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "wb");
  if (!f) return 1;
  const std::string& d = s->entries[size_t(i)].data;
  bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
  if (std::fclose(f) != 0) ok = false;
  if (!ok || Put_Own_File_In_Place(tmp.c_str(), target.c_str()) != 0) {
    Remove_Own_Temporary(tmp.c_str());
    return 1;
  }
  return 0;
}

int KWXKeyFileNames(int handle, int key, const char** names, int max) {
  Store* s = Get(handle);
  if (!s) return 0;
  int n = 0;
  for (const Entry& e : s->entries)
    if (e.key == key) {
      if (names && n < max) names[n] = e.name.c_str();
      ++n;
    }
  return n;
}

int Edit_CopyAction_of_PS(int handle, int key, char* name, const char* program) {
  if (!name) return 0;
  const int cap = 32;
  name[cap - 1] = 0;
  int x0 = NPIXEL_X / 2 - 160, y0 = NPIXEL_Y / 2 - 130, x1 = x0 + 319, y1 = y0 + 259;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  std::string title = std::string("SPEICHERN / LADEN") + (program && *program ? std::string(" - ") + program : "");
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title.c_str(), 8, 1);
  Set_Windows_Break_Button(3);
  int position = -1;
  int list = Add_Stringlist_to_PS(x0 + 16, y0 + 40, 1, 4, 34, 8, 1000, &position);
  const char* names[1000];
  int n = KWXKeyFileNames(handle, key, names, 1000);
  for (int i = 0; i < n && i < 1000; ++i) Fill_Stringlist_of_PS(list, names[i]);
  int field = Add_Text_to_PS(x0 + 16, y0 + 190, 31, 1, 0, name, cap);
  Add_Single_Button_to_PS(x0 + 16, y1 - 34, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 130, y1 - 34, 1, 1, "speichern", nullptr, 0);
  Add_Single_Button_to_PS(x1 - 80, y1 - 34, 1, 2, "laden", nullptr, 0);
  Activate_Prop_Sheet();
  int answer = 0;
  while (!KWXUI_Input_Used_Up()) {
    int code = Edit_Prop_Sheet();
    if (code == 4) {
      // choosing a stored name puts it into the name field
      if (position >= 0 && position < n) {
        std::snprintf(name, cap, "%s", names[position]);
        Change_Activity_PS(field, 1);
      }
      continue;
    }
    if (code == 1 || code == 2) {
      if (name[0]) {
        answer = code;
        break;
      }
      continue;
    }
    break;  // cancel, Esc or the close box
  }
  Undefine_Prop_Sheet();
  return answer;
}
