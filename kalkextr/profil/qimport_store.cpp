// qimport_store: the store file of the imported special sections, one per
// component (the identifier, "-", the store extension ".VKD"): a header
// line, then per record a separator "@SYNC<n>@", kind, length, the quoted
// 24-character name and the text.  Writes go to a temporary file beside the
// store that is renamed over it.  The store is read as the start reads its
// files (a regular file within the bound, opened without waiting): one that
// is refused, or that is no store (its header line missing), is named, and
// no save of this run removes or replaces it.  A damaged record is named;
// the records before it are kept.
//
// Earlier versions kept one store for all components whose identifiers
// begin with the same four characters.  A component without a store of its
// own still reads that shared one; no save writes or removes it, for other
// components of the folder may still read their sections from it.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kalkextr/profil/qimport.h"
#include "kwxlib/workfile.h"
#include "platform/input_read.h"
#include "platform/ui_runtime/message.h"
#include "platform/own_file.h"

namespace {

const char kHeader[] = "PALUN-MOLT-ConversionFile V.1";
char g_extension[101] = ".VKD";
std::string g_store_name;
std::string g_shared_name;
std::string g_read_name;
// The store the last load could not read (empty: none): it stays as it is.
std::string g_refused_store;

struct Pending {
  int kind = 0;
  int length = 0;
  std::string name;
  std::string text;
};

void Show_Box(const char* title, const char* const* lines, int n) {
  Init_Message();
  Set_Message_Title(title);
  for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
  Draw_Message();
}

// The component's folder (with its separator) and the identifier's name.
void Split_Prefix(std::string& dir, std::string& base) {
  const std::string prefix = Get_Workfile_Prefix() ? Get_Workfile_Prefix() : "";
  const size_t sep = prefix.find_last_of("/\\");
  dir = sep == std::string::npos ? std::string() : prefix.substr(0, sep + 1);
  base = sep == std::string::npos ? prefix : prefix.substr(sep + 1);
}

std::string Numbered(std::string name, int number) {
  if (number >= 0) name += std::to_string(number);
  return name + g_extension;
}

bool Blank_Line(const std::string& s, size_t from, size_t end) {
  for (size_t i = from; i < end; ++i)
    if (s[i] != ' ' && s[i] != '\t' && s[i] != '\r') return false;
  return true;
}

// One decimal integer (optional sign) after blanks and line ends, within
// the int range; the position moves past it.
bool Read_Int(const std::string& s, size_t& pos, int& out) {
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) ++pos;
  size_t at = pos;
  bool negative = false;
  if (at < s.size() && (s[at] == '-' || s[at] == '+')) negative = s[at++] == '-';
  long long value = 0;
  size_t digits = 0;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at, ++digits) {
    value = value * 10 + (s[at] - '0');
    if (value > 2147483648LL) return false;
  }
  if (digits == 0) return false;
  if (negative) value = -value;
  if (value > 2147483647LL) return false;
  out = static_cast<int>(value);
  pos = at;
  return true;
}

enum class StoreRead { Whole, Damaged, NoStore };

// Parses the store's bytes into out.  NoStore when the header line is
// missing; Damaged (with the record's number) when a record cannot be read
// whole: its separator is missing where more than blank lines follow, or
// its numbers, its 24-character name or its text are cut or garbled.  The
// records before a damaged one are in out.
StoreRead Parse_Store(const std::string& s, std::vector<Pending>& out, int& damaged) {
  const size_t header = std::strlen(kHeader);
  if (s.compare(0, header, kHeader) != 0) return StoreRead::NoStore;
  size_t pos = header;
  if (pos < s.size() && s[pos] == '\r') ++pos;
  if (pos < s.size() && s[pos] != '\n') return StoreRead::NoStore;
  if (pos < s.size()) ++pos;
  for (int n = 1;; ++n) {
    damaged = n;
    char sep[32];
    std::snprintf(sep, sizeof sep, "@SYNC%d@", n);
    const size_t seplen = std::strlen(sep);
    // Blank lines from the current position until the separator's line.
    bool found = false;
    while (pos < s.size()) {
      const size_t nl = s.find('\n', pos);
      const size_t end = nl == std::string::npos ? s.size() : nl;
      const bool hit = end - pos >= seplen && s.compare(pos, seplen, sep) == 0;
      if (!hit && !Blank_Line(s, pos, end)) return StoreRead::Damaged;
      pos = nl == std::string::npos ? s.size() : nl + 1;
      if (hit) {
        found = true;
        break;
      }
    }
    if (!found) {
      damaged = 0;
      return StoreRead::Whole;
    }
    Pending p;
    if (!Read_Int(s, pos, p.kind) || !Read_Int(s, pos, p.length)) return StoreRead::Damaged;
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) ++pos;
    if (pos >= s.size() || s[pos] != '\xAE') return StoreRead::Damaged;
    const size_t close = s.find('\xAF', pos + 1);
    if (close == std::string::npos || close - pos - 1 != 24) return StoreRead::Damaged;
    p.name = s.substr(pos + 1, 24);
    if (p.name.find('\n') != std::string::npos) return StoreRead::Damaged;
    pos = close + 1;
    if (p.length > 0) {
      const size_t want = static_cast<size_t>(p.length - 1);
      if (s.size() - pos < want) return StoreRead::Damaged;
      p.text = s.substr(pos, want);
      pos += want;
    }
    out.push_back(std::move(p));
  }
}

}  // namespace

void Set_Imported_Section_Store_Extension(const char* text) {
  if (!text) return;
  std::snprintf(g_extension, sizeof g_extension, "%s", text);
}

const char* Get_Imported_Section_Store_Name(int number) {
  std::string dir, base;
  Split_Prefix(dir, base);
  g_store_name = Numbered(dir + base + "-", number);
  return g_store_name.c_str();
}

const char* Get_Shared_Imported_Section_Store_Name(int number) {
  std::string dir, base;
  Split_Prefix(dir, base);
  g_shared_name = Numbered(dir + base.substr(0, 4), number);
  return g_shared_name.c_str();
}

const char* Get_Imported_Section_Store_To_Read(int number) {
  const std::string own = Get_Imported_Section_Store_Name(number);
  const std::string shared = Get_Shared_Imported_Section_Store_Name(number);
  g_read_name = own;
  if (Input_File_Kind(own.c_str()) == InputKind::Missing && shared != own &&
      Input_File_Kind(shared.c_str()) != InputKind::Missing)
    g_read_name = shared;
  return g_read_name.c_str();
}

namespace {

// Writes the store: the header line and every record of the list.
bool Write_Store(const std::string& path) {
  const std::string tmp = path + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fprintf(f, "%s\n", kHeader) > 0;
  for (int n = 1; ok && n <= Count_Imported_Sections(); ++n) {
    const QImportSection* r = Get_Imported_Section_By_Number(n);
    ok = std::fprintf(f, "\n@SYNC%d@\n", n) > 0 && std::fprintf(f, "%d %d \xAE%s\xAF", r->kind, r->length, r->name) > 0;
    if (ok && r->length > 1 && r->text) {
      const size_t want = static_cast<size_t>(r->length - 1);
      ok = std::fwrite(r->text, 1, want, f) == want;
    }
    ok = ok && std::fputc('\n', f) != EOF;
  }
  ok = std::fclose(f) == 0 && ok;
  ok = ok && Put_Own_File_In_Place(tmp.c_str(), path.c_str()) == 0;
  if (!ok) Remove_Own_Temporary(tmp.c_str());
  return ok;
}

}  // namespace

int Save_Imported_Sections(int number) {
  const std::string path = Get_Imported_Section_Store_Name(number);
  const std::string shared = Get_Shared_Imported_Section_Store_Name(number);
  struct stat st;
  if (path == g_refused_store && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT) g_refused_store.clear();
  if (path == g_refused_store) {
    // What stands there was never read: it is neither removed nor
    // replaced, and sections of this run are not saved (the box says so).
    if (Count_Imported_Sections() == 0) return 1;
    const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht",
                                 "gesichert werden!", "Die Datei", path.c_str(), "wurde nicht gelesen."};
    Show_Box("Dateier\x94" "ffnungsfehler:", lines, 6);
    return 0;
  }
  // An empty list leaves no store, unless the shared store of earlier
  // versions stands beside it: an empty store of the component's own then
  // keeps the next start from taking the shared one's sections.
  if (Count_Imported_Sections() == 0 &&
      (shared == path || Input_File_Kind(shared.c_str()) == InputKind::Missing)) {
    std::remove(path.c_str());
    return 1;
  }
  if (!Write_Store(path)) {
    static const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht",
                                        "gesichert werden!"};
    Show_Box("Dateier\x94" "ffnungsfehler:", lines, 3);
    return 0;
  }
  return 1;
}

int Load_Imported_Sections(int number) {
  const std::string path = Get_Imported_Section_Store_To_Read(number);
  std::vector<Pending> records;
  InputKind kind = InputKind::Missing;
  FILE* f = Open_Input_File(path.c_str(), &kind);
  if (!f && kind != InputKind::Missing) {
    g_refused_store = path;
    const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht", "gelesen werden!",
                                 "Die Datei", path.c_str(), Input_Kind_Text(kind)};
    Show_Box("Dateilesefehler:", lines, 6);
    return 0;
  }
  if (path == g_refused_store) g_refused_store.clear();
  if (f) {
    std::string bytes;
    char buf[8192];
    for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, got);
    std::fclose(f);
    int damaged = 0;
    const StoreRead read = Parse_Store(bytes, records, damaged);
    if (read == StoreRead::NoStore) {
      g_refused_store = path;
      const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht", "gelesen werden!",
                                   "Die Datei", path.c_str(), "ist keine Querschnittsdatei", "und bleibt, wie sie ist."};
      Show_Box("Dateilesefehler:", lines, 7);
      return 0;
    }
    if (read == StoreRead::Damaged) {
      char record[64];
      std::snprintf(record, sizeof record, "ist im Datensatz %d besch\x84" "digt.", damaged);
      const char* const lines[] = {"Die Datei", path.c_str(), record, "Die aus 9T-MOLT importierten",
                                   "Querschnitte ab diesem fehlen."};
      Show_Box("Dateilesefehler:", lines, 5);
    }
  }
  while (QImportSection* r = Get_Imported_Section_By_Number(1)) Delete_Imported_Section(r);
  for (const Pending& p : records) {
    QImportSection* r = New_Imported_Section();
    if (!r) return 0;
    r->kind = p.kind;
    std::snprintf(r->name, sizeof r->name, "%s", p.name.c_str());
    if (p.length > 0) {
      std::string text = p.text;
      Set_Imported_Section_Text(r, text.c_str(), p.length);
    }
  }
  return 1;
}
