// kwxtext.cpp - keyword lines, line reading, quoted texts and text blocks.
#include "kwxlib/kwxtext.h"
#include "kwxlib/scan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kOpen = static_cast<unsigned char>(KWX_QUOTE_OPEN);
const int kClose = static_cast<unsigned char>(KWX_QUOTE_CLOSE);

// Blank, tab or line end (a carriage return belongs to a DOS line end).
bool is_gap(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int next_non_gap(FILE *f) {
  int c;
  do c = std::getc(f);
  while (c != EOF && is_gap(c));
  return c;
}


// Reads one whole line, keeping at most limit characters of it.
bool read_whole_line(FILE *f, std::string &line, size_t limit) {
  line.clear();
  Stream_Lock lock(f);
  int c = getc_unlocked(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    if (line.size() < limit) line.push_back(static_cast<char>(c));
    c = getc_unlocked(f);
  }
  return true;
}

// Reads a quoted text after its opening guillemet: at most limit bytes up to
// the closing one.  A closing guillemet right behind a full text is taken too,
// so that the next read starts behind it.
int read_quoted_body(FILE *f, char *buffer, int limit) {
  int n = 0;
  while (n < limit) {
    int c = std::getc(f);
    if (c == EOF || c == kClose) {
      buffer[n] = '\0';
      return n;
    }
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  int c = std::getc(f);
  if (c != kClose && c != EOF) std::ungetc(c, f);
  return n;
}

// What one line gives the keyword search.  The line is taken apart as fgets
// takes it: pieces of at most n characters, the last one with the line end.
// A piece shorter than n (a NUL in it, or the line ended) is no match and the
// next piece follows in the same line; a full piece is compared, and the rest
// of its line is passed over.
enum class LineSearch { Found, End, Next };

LineSearch search_line(const char *line, size_t length, bool has_end, const char *keyword, size_t n) {
  for (size_t pos = 0; pos < length;) {
    const size_t count = std::min(n, length - pos);
    const char *piece = line + pos;
    const char *nul = static_cast<const char *>(std::memchr(piece, '\0', count));
    const size_t got = nul ? static_cast<size_t>(nul - piece) : count;
    pos += count;
    if (got < n || piece[n - 1] == '\n') {
      // The file ran out while this piece was read (a last line without
      // end, shorter than n): the search ends.
      const bool at_end = pos == length && !has_end && count < n;
      if ((got == 0 || piece[got - 1] != '\n') && at_end) return LineSearch::End;
      continue;
    }
    return std::memcmp(piece, keyword, n) == 0 ? LineSearch::Found : LineSearch::Next;
  }
  return LineSearch::Next;
}

// The search over a stream without positions: whole lines at a time.
int seek_by_lines(FILE *file, const char *keyword, size_t n) {
  char *line = nullptr;
  size_t capacity = 0;
  LineSearch r = LineSearch::Next;
  for (;;) {
    const ssize_t read = getdelim(&line, &capacity, '\n', file);
    if (read <= 0 || std::ferror(file)) break;
    const size_t length = static_cast<size_t>(read);
    r = search_line(line, length, line[length - 1] == '\n', keyword, n);
    if (r != LineSearch::Next) break;
  }
  std::free(line);
  return r == LineSearch::Found ? 1 : 0;
}

// The search over a file from position start: blocks read at a time, the
// file put behind the found line at the end (at its end otherwise, as the
// reads leave it).
int seek_by_blocks(FILE *file, long start, const char *keyword, size_t n) {
  char block[16384];
  std::string pending;  // a line begun in an earlier block
  long base = start;    // file position of the block's first character
  for (;;) {
    const size_t got = std::fread(block, 1, sizeof block, file);
    if (got == 0) {
      if (std::ferror(file) || pending.empty()) return 0;
      // A last line without end: found, the file stays at its end.
      return search_line(pending.data(), pending.size(), false, keyword, n) == LineSearch::Found ? 1 : 0;
    }
    const char *p = block, *end = block + got;
    // Without a NUL in the block a line ending in it is one piece: too short
    // (no match), or its first n characters are compared.
    const bool clean = !std::memchr(block, '\0', got);
    while (p < end) {
      const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
      if (!nl) {
        pending.append(p, size_t(end - p));
        break;
      }
      LineSearch r;
      const size_t length = size_t(nl + 1 - p);
      if (pending.empty() && clean) {
        r = length > n && p[0] == keyword[0] && std::memcmp(p, keyword, n) == 0 ? LineSearch::Found : LineSearch::Next;
      } else if (pending.empty()) {
        r = search_line(p, length, true, keyword, n);
      } else {
        pending.append(p, length);
        r = search_line(pending.data(), pending.size(), true, keyword, n);
        pending.clear();
      }
      p = nl + 1;
      if (r == LineSearch::Found) return std::fseek(file, base + long(p - block), SEEK_SET) == 0 ? 1 : 0;
    }
    base += long(got);
  }
}

}  // namespace

int Find_Section_Keyword(const char *keyword, FILE *file, int *number) {
  if (!keyword || !file) return 0;
  std::rewind(file);
  size_t n = std::strlen(keyword);
  std::string line;
  while (read_whole_line(file, line, 510)) {
    if (line.compare(0, n, keyword) != 0 || line.size() < n) continue;
    int value;
    if (number && std::sscanf(line.c_str() + n, "%d", &value) == 1) *number = value;
    return 1;
  }
  return 0;
}

int Seek_Keyword_Line(FILE *file, const char *keyword, int rewind_first) {
  if (!file || !keyword || !*keyword) return 0;
  if (rewind_first) std::rewind(file);
  size_t n = std::strlen(keyword);
  if (n > 100) n = 100;
  const long start = std::ftell(file);
  return start >= 0 ? seek_by_blocks(file, start, keyword, n) : seek_by_lines(file, keyword, n);
}

int Skip_Line(FILE *file) {
  if (!file) return EOF;
  Stream_Lock lock(file);
  int c;
  do c = getc_unlocked(file);
  while (c != EOF && c != '\n');
  return c;
}

int Read_Line(FILE *file, char *buffer, int size) {
  if (!buffer || size < 1) return -1;
  int n = 0;
  if (file) {
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n')
      if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n + 1;
}

char *Read_Text_Line(char *buffer, int size, FILE *file) {
  if (!buffer || size <= 0 || !file) return nullptr;
  if (!std::fgets(buffer, size, file)) return nullptr;
  size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
  return buffer;
}

int Skip_Blanks(FILE *file) {
  if (!file) return EOF;
  return next_non_gap(file);
}

int Write_Quoted_String(FILE *file, const char *text) {
  if (!file) return 1;
  return std::fprintf(file, "\xAE%s\xAF", text ? text : "") < 0 ? 1 : 0;
}

int Read_Quoted_String(FILE *file, char *buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!file) return 0;
  if (next_non_gap(file) != kOpen) return 0;
  return read_quoted_body(file, buffer, 99);
}

int Read_Quoted_Text(FILE *file, char *buffer) {
  if (!buffer) return -1;
  buffer[0] = '\0';
  if (!file) return -1;
  if (next_non_gap(file) != kOpen) return -1;
  return read_quoted_body(file, buffer, 255);
}

int Write_Delimited_String(FILE *file, const char *text, int open, int close) {
  if (!file) return 1;
  return std::fprintf(file, "%c%s%c", open, text ? text : "", close) < 0 ? 1 : 0;
}

int Read_Delimited_String(FILE *file, char *buffer, int size, int open, int close) {
  if (!buffer || size <= 0 || !file) return -1;
  buffer[0] = '\0';
  // The first character after white space, as fscanf's " %c" takes it.
  int first;
  do first = std::getc(file);
  while (first == ' ' || (first >= '\t' && first <= '\r'));
  if (first == EOF || first != static_cast<unsigned char>(open)) return 0;
  int n = 0, c;
  while ((c = std::getc(file)) != EOF && c != static_cast<unsigned char>(close))
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return n;
}

int Write_Text_Block(FILE *file, const char *text) {
  if (!file) return -1;
  size_t len = text ? std::strlen(text) : 0;
  int rc = std::fprintf(file, "TXB%d\n", static_cast<int>(len));
  char piece[101];
  for (size_t at = 0; at < len && rc >= 0; at += 100) {
    size_t n = len - at < 100 ? len - at : 100;
    for (size_t i = 0; i < n; ++i) piece[i] = text[at + i] == '\n' ? '\x01' : text[at + i];
    piece[n] = '\0';
    rc = std::fprintf(file, "\xAE%s\xAF\n", piece);
  }
  return rc;
}

char *Read_Text_Block(FILE *file) {
  if (!file) return nullptr;
  int c;
  do c = std::getc(file);
  while (c == ' ' || c == '\n' || c == '\r');
  if (c != 'T') {
    if (c != EOF) std::ungetc(c, file);
    return nullptr;
  }
  int length = 0;
  if (std::fscanf(file, "XB%d", &length) != 1) return nullptr;
  // A length beyond what the pieces can carry marks a damaged block.
  if (length <= 0 || length > KWX_TEXT_BLOCK_MAX) return nullptr;
  char *text = static_cast<char *>(std::malloc(static_cast<size_t>(length) + 1));
  if (!text) return nullptr;
  int have = 0;
  text[0] = '\0';
  char piece[256];
  for (int pieces = 0; pieces < 100000 && have < length; ++pieces) {
    // Look ahead: a missing opening guillemet ends the pieces without taking
    // the byte that stands there from the stream.
    c = next_non_gap(file);
    if (c != kOpen) {
      if (c != EOF) std::ungetc(c, file);
      break;
    }
    int n = read_quoted_body(file, piece, 255);
    for (int i = 0; i < n && have < length; ++i) text[have++] = piece[i] == '\x01' ? '\n' : piece[i];
    text[have] = '\0';
  }
  return text;
}

char *Copy_Text_N(const char *text, int length) {
  if (length < 0) length = 0;
  if (!text) {
    char *t = static_cast<char *>(std::calloc(static_cast<size_t>(length) + 2, 1));
    if (t) t[0] = '\n';
    return t;
  }
  char *t = static_cast<char *>(std::calloc(static_cast<size_t>(length) + 1, 1));
  if (!t) return nullptr;
  size_t n = std::strlen(text);
  if (n > static_cast<size_t>(length)) n = static_cast<size_t>(length);
  std::memcpy(t, text, n);
  return t;
}

int Get_Text_Size(const char *text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

char *Free_Text(char *text) {
  std::free(text);
  return nullptr;
}
