// Styled runs of text with output-list formatting escapes.
#include "platform/graphics_tools/styled_text.h"

#include "platform/ui_runtime/kwxui.h"

namespace {
const unsigned char kEscape = 0xCE;
}

// Subscripts and superscripts use the small font, shifted down or up from
// the base line; bold is drawn twice one pixel apart.
int Draw_Styled_Text(const std::string& t, int x, int y, int base_font, int x_limit) {
  bool bold = false;
  int shift = 0;  // -1 subscript, 1 superscript
  size_t i = 0;
  while (i < t.size() && x < x_limit) {
    if (static_cast<unsigned char>(t[i]) == kEscape && i + 1 < t.size()) {
      char c = t[i + 1];
      if (c == 'b') bold = true;
      else if (c == 'r') { bold = false; shift = 0; }
      else if (c == '\\') shift = -1;
      else if (c == '/') shift = 1;
      i += 2;
      continue;
    }
    size_t j = i;
    while (j < t.size() && static_cast<unsigned char>(t[j]) != kEscape) ++j;
    std::string run = t.substr(i, j - i);
    int font = shift ? 2 : base_font;
    Pop_RFont(font);
    int dy = shift < 0 ? 3 : shift > 0 ? -5 : 0;
    pxText(x, y + dy, run.c_str());
    if (bold) pxText(x + 1, y + dy, run.c_str());
    x += pxQTxX(run.c_str()) + RFont_Metrics(font).gap + (bold ? 1 : 0);
    Push_RFont();
    i = j;
  }
  return x;
}

std::string Plain_Styled_Text(const std::string& t) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (static_cast<unsigned char>(t[i]) == kEscape && i + 1 < t.size()) {
      ++i;
      continue;
    }
    out += t[i];
  }
  return out;
}
