// kwxtrim.cpp - trimming, fixed-width copies, code page conversions and the
// file-name check.
#include <cctype>
#include <cstring>

#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "platform/text_trim.h"

namespace {

constexpr int kBuf = 512;

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Copies at most 511 bytes of the text into the buffer, terminated.
void copy_in(char *buf, const char *text) {
  size_t n = text ? std::strlen(text) : 0;
  if (n > kBuf - 1) n = kBuf - 1;
  if (n) std::memcpy(buf, text, n);
  buf[n] = '\0';
}

// The seven German letters: Windows code page byte and code page 850 byte.
const unsigned char kAnsi[7] = {196, 214, 220, 223, 228, 246, 252};
const unsigned char kCP850[7] = {142, 153, 154, 225, 132, 148, 129};

char *map_bytes(char *buf, const char *text, const unsigned char *from, const unsigned char *to) {
  copy_in(buf, text);
  for (char *p = buf; *p; ++p)
    for (int i = 0; i < 7; ++i)
      if (static_cast<unsigned char>(*p) == from[i]) {
        *p = static_cast<char>(to[i]);
        break;
      }
  return buf;
}

}  // namespace

int Trim_String(char *text, int flags) {
  if (!text || !*text) return 0;
  size_t n = std::strlen(text);
  if (flags & 2)
    while (n > 0 && is_space(text[n - 1])) text[--n] = '\0';
  if (flags & 1) {
    size_t start = 0;
    while (start < n && is_space(text[start])) ++start;
    if (start) {
      std::memmove(text, text + start, n - start + 1);
      n -= start;
    }
  }
  return static_cast<int>(n);
}

void Copy_Trimmed(const char *text, char *buffer, size_t size) {
  if (!buffer || size == 0) return;
  const char *b = text ? text : "";
  while (*b == ' ') ++b;
  size_t n = std::strlen(b);
  while (n > 0 && b[n - 1] == ' ') --n;
  if (n >= size) n = size - 1;
  std::memcpy(buffer, b, n);
  buffer[n] = '\0';
}

int Copy_String_Fixed(const char *text, char *buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  size_t n = text ? std::strlen(text) : 0;
  if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
  if (n) std::memcpy(buffer, text, n);
  buffer[n] = '\0';
  int len = Trim_String(buffer, flags & 3);
  if (flags & 4) {
    while (len < size - 1) buffer[len++] = ' ';
    buffer[len] = '\0';
  }
  return len;
}

char *Trim_Blanks(const char *text) {
  static char buf[kBuf];
  copy_in(buf, text);
  size_t n = std::strlen(buf);
  while (n > 0 && buf[n - 1] == ' ') buf[--n] = '\0';
  char *p = buf;
  while (*p == ' ') ++p;
  return p;
}

int Get_Trimmed_Length(const char *text) {
  if (!text) return 0;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

char *Pad_Text(const char *text, int width) {
  static char buf[kBuf];
  if (width >= kBuf) width = kBuf - 1;
  if (width < 0) width = 0;
  size_t n = text ? std::strlen(text) : 0;
  if (n > static_cast<size_t>(width)) n = static_cast<size_t>(width);
  if (n) std::memcpy(buf, text, n);
  for (size_t i = n; i < static_cast<size_t>(width); ++i) buf[i] = ' ';
  buf[width] = '\0';
  return buf;
}

char *Convert_Ansi_To_CP850(const char *text) {
  static char buf[kBuf];
  return map_bytes(buf, text, kAnsi, kCP850);
}

char *Convert_CP850_To_Ansi(const char *text) {
  static char buf[kBuf];
  return map_bytes(buf, text, kCP850, kAnsi);
}

char *Convert_CP850_To_Html(const char *text) {
  static char buf[kBuf];
  static char in[kBuf];
  copy_in(in, text);
  size_t out = 0;
  for (const char *p = in; *p; ++p) {
    const char *entity = nullptr;
    switch (static_cast<unsigned char>(*p)) {
      case 0x81: entity = "&uuml;"; break;
      case 0x84: entity = "&auml;"; break;
      case 0x8E: entity = "&Auml;"; break;
      case 0x94: entity = "&ouml;"; break;
      case 0x99: entity = "&Ouml;"; break;
      case 0x9A: entity = "&Uuml;"; break;
      case 0xE1: entity = "&szlig;"; break;
      default: break;
    }
    if (entity) {
      size_t n = std::strlen(entity);
      std::memcpy(buf + out, entity, n);
      out += n;
    } else {
      buf[out++] = *p;
    }
    if (out > 503) break;
  }
  buf[out] = '\0';
  return buf;
}

int Mask_Blanks(char *text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == ' ') text[n] = '?';
  return n;
}

int Unmask_Blanks(char *text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == '?') text[n] = ' ';
  return n;
}

char *Replace_Apostrophes(const char *text) {
  static char buf[kBuf];
  copy_in(buf, text);
  for (char *p = buf; *p; ++p)
    if (*p == '\'') *p = '\xB4';
  return buf;
}

int Check_File_Name(const char *name, int show_message) {
  if (!name) return 0;
  if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) {
    if (show_message) {
      const char *line = "Eine Datei darf weder '.' noch '..' hei\xE1" "en!";
      KWX_Message_Box(&line, 1);
    }
    return 0;
  }
  if (std::strpbrk(name, "\\/:*?\"<>|")) {
    if (show_message) {
      const char *line = "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!";
      KWX_Message_Box(&line, 1);
    }
    return 0;
  }
  return 1;
}

const char KWX_WHITE_SPACE[] = " \t\n\v\f\r";

std::string Trimmed(const char *text, const char *chars) {
  return text ? kwxtrim::Trim_Chars(text, chars) : std::string();
}

std::string Trimmed(const std::string &text, const char *chars) { return kwxtrim::Trim_Chars(text, chars); }

std::string Trimmed_End(const char *text, const char *chars) {
  return text ? kwxtrim::Trim_Chars(text, chars, false) : std::string();
}
