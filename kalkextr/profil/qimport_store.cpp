// qimport_store: the store file of the imported special sections (component
// prefix, ".VKD"): a header line, then per record a separator "@SYNC<n>@",
// kind, length, the quoted 24-character name and the text.  Writes go to a
// temporary file beside the store that is renamed over it; a damaged store
// is reported and leaves the list as it was.  The store is read as the start
// reads its files (a regular file within the bound, opened without waiting):
// one that is refused is named, and no save of this run removes or replaces
// it.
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

// Parses the store's bytes.  false when a record after a found separator
// cannot be read whole.
bool Parse_Store(const std::string& s, std::vector<Pending>& out) {
  size_t pos = 0;
  for (int n = 1;; ++n) {
    char sep[32];
    std::snprintf(sep, sizeof sep, "@SYNC%d@", n);
    size_t seplen = std::strlen(sep);
    // Lines from the current position until one starts with the separator.
    bool found = false;
    while (pos < s.size()) {
      size_t nl = s.find('\n', pos);
      size_t end = nl == std::string::npos ? s.size() : nl;
      bool hit = end - pos >= seplen && s.compare(pos, seplen, sep) == 0;
      pos = nl == std::string::npos ? s.size() : nl + 1;
      if (hit) {
        found = true;
        break;
      }
    }
    if (!found) return true;
    Pending p;
    int used = 0;
    if (std::sscanf(s.c_str() + pos, " %d %d%n", &p.kind, &p.length, &used) != 2) return false;
    pos += static_cast<size_t>(used);
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) ++pos;
    if (pos >= s.size() || s[pos] != '\xAE') return false;
    size_t close = s.find('\xAF', pos + 1);
    if (close == std::string::npos || close - pos - 1 != 24) return false;
    p.name = s.substr(pos + 1, 24);
    pos = close + 1;
    if (p.length > 0) {
      size_t want = static_cast<size_t>(p.length - 1);
      if (s.size() - pos < want) return false;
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
  // The store takes the first four characters of the component's name, in
  // the component's directory.
  std::string prefix = Get_Workfile_Prefix() ? Get_Workfile_Prefix() : "";
  size_t sep = prefix.find_last_of("/\\");
  std::string dir = sep == std::string::npos ? std::string() : prefix.substr(0, sep + 1);
  std::string base = sep == std::string::npos ? prefix : prefix.substr(sep + 1);
  g_store_name = dir + base.substr(0, 4);
  if (number >= 0) g_store_name += std::to_string(number);
  g_store_name += g_extension;
  return g_store_name.c_str();
}

int Save_Imported_Sections(int number) {
  std::string path = Get_Imported_Section_Store_Name(number);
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
  if (Count_Imported_Sections() == 0) {
    std::remove(path.c_str());
    return 1;
  }
  std::string tmp = path + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "wb");
  bool ok = f != nullptr;
  if (ok) {
    ok = std::fprintf(f, "%s\n", kHeader) > 0;
    for (int n = 1; ok && n <= Count_Imported_Sections(); ++n) {
      const QImportSection* r = Get_Imported_Section_By_Number(n);
      ok = std::fprintf(f, "\n@SYNC%d@\n", n) > 0 &&
           std::fprintf(f, "%d %d \xAE%s\xAF", r->kind, r->length, r->name) > 0;
      if (ok && r->length > 1 && r->text) {
        size_t want = static_cast<size_t>(r->length - 1);
        ok = std::fwrite(r->text, 1, want, f) == want;
      }
      ok = ok && std::fputc('\n', f) != EOF;
    }
    ok = std::fclose(f) == 0 && ok;
    ok = ok && Put_Own_File_In_Place(tmp.c_str(), path.c_str()) == 0;
    if (!ok) Remove_Own_Temporary(tmp.c_str());
  }
  if (!ok) {
    static const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht",
                                        "gesichert werden!"};
    Show_Box("Dateier\x94" "ffnungsfehler:", lines, 3);
    return 0;
  }
  return 1;
}

int Load_Imported_Sections(int number) {
  std::string path = Get_Imported_Section_Store_Name(number);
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
    if (!Parse_Store(bytes, records)) {
      static const char* const lines[] = {"Die aus 9T-MOLT importierten", "Querschnitte k\x94nnen nicht",
                                          "gelesen werden!"};
      Show_Box("Dateilesefehler:", lines, 3);
      return 0;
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
