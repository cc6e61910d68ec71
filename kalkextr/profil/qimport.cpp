// qimport: the list of imported special sections and the helpers that read
// a section's text (blocks by keyword, lines, section values by key).  The
// list and the current-line position of the text helpers live here.
#include "kalkextr/profil/qimport.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QImportSection* g_head = nullptr;
QImportSection* g_tail = nullptr;

// Current line of the text helpers: a position inside one record's text.
const char* g_line = nullptr;
const char* g_line_end = nullptr;
char g_line_buffer[4096];

void Link_At_End(QImportSection* r) {
  r->prev = g_tail;
  r->next = nullptr;
  if (g_tail) g_tail->next = r;
  else g_head = r;
  g_tail = r;
}

bool Same_Texts(const QImportSection* a, const QImportSection* b) {
  if (a->length <= 0) return true;
  if (!a->text || !b->text) return a->text == b->text;
  return std::memcmp(a->text, b->text, static_cast<size_t>(a->length)) == 0;
}

}  // namespace

QImportSection* New_Imported_Section() {
  auto* r = static_cast<QImportSection*>(std::calloc(1, sizeof(QImportSection)));
  if (!r) return nullptr;
  Link_At_End(r);
  return r;
}

void Delete_Imported_Section(QImportSection* record) {
  if (!record) return;
  bool linked = record == g_head || record->prev != nullptr;
  if (!linked) return;
  if (record->prev) record->prev->next = record->next;
  else g_head = record->next;
  if (record->next) record->next->prev = record->prev;
  else g_tail = record->prev;
  if (record->text && g_line >= record->text && g_line <= record->text + record->length) g_line = nullptr;
  std::free(record->text);
  std::free(record);
}

void Set_Imported_Section_Text(QImportSection* record, const char* text, int length) {
  if (!record) return;
  std::free(record->text);
  record->text = nullptr;
  record->length = 0;
  if (!text || length < 1) return;
  record->text = static_cast<char*>(std::malloc(static_cast<size_t>(length)));
  if (!record->text) return;
  std::memcpy(record->text, text, static_cast<size_t>(length));
  record->text[length - 1] = '\0';
  record->length = length;
}

QImportSection* Copy_Imported_Section(const QImportSection* record) {
  if (!record) return nullptr;
  QImportSection* c = New_Imported_Section();
  if (!c) return nullptr;
  c->kind = record->kind;
  std::memcpy(c->name, record->name, sizeof c->name);
  Set_Imported_Section_Text(c, record->text, record->length);
  if (record->length > 0 && !c->text) {
    Delete_Imported_Section(c);
    return nullptr;
  }
  c->length = record->length;
  return c;
}

void Purge_Imported_Sections() {
  for (QImportSection* r = g_head; r;) {
    QImportSection* next = r->next;
    if (r->uses == 0) Delete_Imported_Section(r);
    r = next;
  }
}

QImportSection* Add_Imported_Section_Uses(QImportSection* record, int delta) {
  if (record) record->uses += delta;
  return record;
}

int Compare_Imported_Sections(const QImportSection* a, const QImportSection* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->kind != b->kind || a->length != b->length || std::strcmp(a->name, b->name) != 0) return 1;
  return Same_Texts(a, b) ? 0 : 1;
}

QImportSection* Merge_Imported_Section(QImportSection* record) {
  if (!record) return nullptr;
  for (QImportSection* q = g_head; q; q = q->next) {
    if (q == record) continue;
    if (Compare_Imported_Sections(q, record) == 0) {
      q->uses += record->uses;
      Delete_Imported_Section(record);
      return q;
    }
  }
  return record;
}

int Get_Imported_Section_Kind(const QImportSection* record) { return record ? record->kind : 0; }

const char* Get_Imported_Section_Name(const QImportSection* record) {
  return record ? record->name : nullptr;
}

int Get_Imported_Section_Number(const QImportSection* record) {
  int n = 1;
  for (QImportSection* r = g_head; r; r = r->next, ++n)
    if (r == record) return n;
  return 0;
}

QImportSection* Get_Imported_Section_By_Number(int n) {
  if (n < 1) return nullptr;
  QImportSection* r = g_head;
  while (r && --n > 0) r = r->next;
  return r;
}

int Count_Imported_Sections() {
  int n = 0;
  for (QImportSection* r = g_head; r; r = r->next) ++n;
  return n;
}

void Clear_Imported_Section_Marks() {
  for (QImportSection* r = g_head; r; r = r->next) r->mark = 0;
}

QImportSection* Mark_Imported_Section(QImportSection* record) {
  if (record) record->mark = 1;
  return record;
}

int Find_Imported_Section_Block(const QImportSection* record, const char* keyword, int* count) {
  g_line = nullptr;
  if (!record || !record->text || !keyword || record->length < 1) return 0;
  const char* text = record->text;
  const char* end = text + std::strlen(text);
  size_t klen = std::strlen(keyword);
  for (const char* p = std::strchr(text, '\n'); p; p = std::strchr(p + 1, '\n')) {
    const char* line = p + 1;
    if (static_cast<size_t>(end - line) < klen || std::strncmp(line, keyword, klen) != 0) continue;
    if (count) std::sscanf(line + klen, "%d", count);
    const char* nl = std::strchr(line, '\n');
    g_line = (nl && nl + 1 < end) ? nl + 1 : nullptr;
    g_line_end = end;
    return 1;
  }
  return 0;
}

int Imported_Section_Numbers_Sane(const QImportSection* record) {
  if (!record || !record->text || record->length < 1) return 1;
  const char* p = record->text;
  while (*p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == 0xAE) {
      while (*p && static_cast<unsigned char>(*p) != 0xAF) ++p;
      if (*p) ++p;
      continue;
    }
    if (std::isspace(c)) {
      ++p;
      continue;
    }
    const char* start = p;
    while (*p && !std::isspace(static_cast<unsigned char>(*p)) && static_cast<unsigned char>(*p) != 0xAE) ++p;
    const std::string token(start, p);
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end == token.c_str()) continue;
    // A word that only begins like "inf" or "nan" is a word, not a number.
    const bool numeric_start = std::isdigit(c) || c == '+' || c == '-' || c == '.';
    if (!numeric_start && *end) continue;
    if (!std::isfinite(v) || std::fabs(v) > kMaxQImportMagnitude) return 0;
  }
  return 1;
}

const char* Next_Imported_Section_Line() {
  if (!g_line || g_line >= g_line_end) {
    g_line = nullptr;
    return nullptr;
  }
  const char* nl = std::strchr(g_line, '\n');
  size_t n = nl ? static_cast<size_t>(nl - g_line) : std::strlen(g_line);
  size_t k = n < sizeof g_line_buffer - 1 ? n : sizeof g_line_buffer - 1;
  std::memcpy(g_line_buffer, g_line, k);
  g_line_buffer[k] = '\0';
  g_line = nl ? nl + 1 : nullptr;
  return g_line_buffer;
}

int Remaining_Imported_Section_Lines() {
  if (!g_line || g_line >= g_line_end) return 0;
  int n = 1;
  for (const char* p = std::strchr(g_line, '\n'); p && p + 1 < g_line_end; p = std::strchr(p + 1, '\n')) ++n;
  return n;
}

int Get_Imported_Section_Value(const QImportSection* record, const char* key, double* value) {
  if (!key || std::strlen(key) < 4) return 0;
  if (!Find_Imported_Section_Block(record, "VALUES", nullptr)) return 0;
  for (const char* line; (line = Next_Imported_Section_Line()) != nullptr;) {
    double v;
    if (std::strncmp(line, key, 4) == 0 && std::sscanf(line + 4, "%lf", &v) == 1) {
      if (value) *value = v;
      g_line = nullptr;
      return 1;
    }
  }
  return 0;
}

int Rename_Imported_Section(QImportSection* record, const char* name) {
  if (!record || !name) return 0;
  char padded[25];
  std::snprintf(padded, sizeof padded, "%-24.24s", name);
  std::memset(record->name, 0, sizeof record->name);
  std::memcpy(record->name, padded, 24);
  if (!record->text || record->length < 1) return 0;
  char* text = record->text;
  char* end = text + std::strlen(text);
  // The OBJECT keyword at the start of a line.
  char* p = text;
  while (p < end && std::strncmp(p, "OBJECT", 6) != 0) {
    char* nl = std::strchr(p, '\n');
    if (!nl) return 0;
    p = nl + 1;
  }
  if (p >= end) return 0;
  for (char* line = p; line < end;) {
    char* nl = std::strchr(line, '\n');
    char* stop = nl ? nl : end;
    char* open = static_cast<char*>(std::memchr(line, '\xAE', static_cast<size_t>(stop - line)));
    char* close = open ? static_cast<char*>(std::memchr(open + 1, '\xAF', static_cast<size_t>(stop - open - 1)))
                       : nullptr;
    if (open && close) {
      const size_t width = static_cast<size_t>(close - open - 1);
      for (size_t i = 0; i < width; ++i) open[1 + i] = i < 24 ? padded[i] : ' ';
      return 1;
    }
    if (!nl) break;
    line = nl + 1;
  }
  return 0;
}
