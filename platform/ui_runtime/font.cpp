// Fonts: the font stack, fixed metrics and text drawing through cairo masks.
#include "platform/ui_runtime/font.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/joxview/jox_fonts.h"
#include "platform/joxview/jox_text.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"

namespace {
int g_font = 0;
std::vector<int> g_stack;

const RFontMetrics kMetrics[6] = {{8, 3, 11, 3}, {7, 2, 10, 3}, {6, 1, 9, 2},
                                  {9, 3, 12, 4}, {10, 3, 14, 4}, {12, 4, 16, 4}};

int Length_Of(const char* text, int length) {
  if (!text) return 0;
  int n = int(std::strlen(text));
  return (length < 0 || length > n) ? n : length;
}
}  // namespace

int Init_RFont() {
  g_stack.clear();
  g_font = 0;
  return 1;
}

int Pop_RFont(int font) {
  if (g_stack.size() < 64) g_stack.push_back(g_font);
  int old = g_font;
  g_font = font;
  return old;
}

int Push_RFont() {
  if (!g_stack.empty()) {
    g_font = g_stack.back();
    g_stack.pop_back();
  }
  return g_font;
}

int Set_RFont(int font) {
  int old = g_font;
  g_font = font;
  return old;
}

int Get_RFont() { return g_font; }

RFontMetrics RFont_Metrics(int font) {
  int i = font & 0xFF;
  if (i < 0 || i > 5) i = 0;
  return kMetrics[i];
}

int RFont_Height(int font) {
  RFontMetrics m = RFont_Metrics(font);
  return m.ascent + m.descent + 2;
}

int pxQTxX(const char* text, int length, int* x0, int* y0, int* x1, int* y1) {
  RFontMetrics m = RFont_Metrics(g_font);
  int n = Length_Of(text, length);
  int w = n > 0 ? n * m.advance - m.gap : 0;
  if (x0) *x0 = 0;
  if (y0) *y0 = -m.ascent;
  if (x1) *x1 = w;
  if (y1) *y1 = m.descent;
  return w;
}

int pxQTxX(const char* text) { return pxQTxX(text, -1, nullptr, nullptr, nullptr, nullptr); }

TextPlacement Decode_Text_Align(int align) {
  TextPlacement p{};
  if (align & 0x100) p.quarter = 1;
  else if (align & 0x200) p.quarter = 2;
  else if (align & 0x400) p.quarter = 3;
  p.h = (align & 4) ? 2 : (align & 2) ? 1 : 0;
  int hi = align & 0xF0;
  if (hi == 0xD0) p.v = 1;
  else if (hi == 0xC0 || (align & 8)) p.v = 0;
  else p.v = 2;
  p.boxed = (align & 0x10000) != 0;
  return p;
}

namespace {

// Renders n characters into an A8 mask: one cell of `advance` pixels per
// character, the base line at `ascent`.
// Cairo and fontconfig keep font caches for the life of the process; they are
// given back at exit, after the screen's surfaces, unless the program ends
// from inside a print or a drawing of text (the out-of-memory end), where a
// PDF surface, a page or a context still holds cairo's fonts.
void Release_Font_Caches() {
  kwxui::Release_Screen();
  if (joxview::fontsHeld()) return;
  cairo_debug_reset_static_data();
  FcFini();
}

// The mask reaches `pad` pixels above the ascent: the marks over capitals
// (the dots of Ä, Ö, Ü) stand above the cell.
cairo_surface_t* Render_Line(const char* text, int n, const RFontMetrics& m, int pad) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(&Release_Font_Caches);
  }
  int w = n * m.advance, h = pad + m.ascent + m.descent;
  if (w <= 0 || h <= 0) return nullptr;
  const joxview::FontHold hold;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // DejaVu Sans Mono advances 0.602 em per character.
  cairo_set_font_size(cr, m.advance / 0.602);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  for (int i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c < 0x20) continue;
    // The font's symbol bytes (gamma, psi, <= and the others the output
    // lists use) are drawn as their signs, every other byte as code page 850.
    std::string u = joxview::listTextToUtf8(std::string(1, text[i]));
    cairo_move_to(cr, i * m.advance, pad + m.ascent);
    cairo_show_text(cr, u.c_str());
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

// The rows above the cell that the marks over the capitals reach, found
// once per size from the ink of the umlauts' mask.
int Measure_Mark_Rows(const RFontMetrics& m) {
  const int pad = m.ascent / 4 + 1;
  cairo_surface_t* mask = Render_Line("\x8E\x99\x9A", 3, m, pad);
  if (!mask) return 0;
  const int stride = cairo_image_surface_get_stride(mask), w = cairo_image_surface_get_width(mask);
  const unsigned char* d = cairo_image_surface_get_data(mask);
  int top = pad;
  for (int v = 0; v < pad && top == pad; ++v)
    for (int u = 0; u < w; ++u)
      if (d[v * stride + u]) {
        top = v;
        break;
      }
  cairo_surface_destroy(mask);
  return pad - top;
}

// Maps a point of the unturned text box (origin top-left) to the screen for a
// box whose top-left lands at (bx, by) after `quarter` anticlockwise turns
// around that corner.
void Turn(int quarter, int u, int v, int* dx, int* dy) {
  switch (quarter & 3) {
    case 0: *dx = u; *dy = v; break;
    case 1: *dx = v; *dy = -u; break;   // 90 degrees anticlockwise (y down)
    case 2: *dx = -u; *dy = -v; break;
    default: *dx = -v; *dy = u; break;
  }
}

}  // namespace

int RFont_Mark_Rows(int font) {
  static int rows[6] = {-1, -1, -1, -1, -1, -1};
  int i = font & 0xFF;
  if (i < 0 || i > 5) i = 0;
  if (rows[i] < 0) rows[i] = Measure_Mark_Rows(kMetrics[i]);
  return rows[i];
}

namespace {

// The text in the current colour; with a box colour (a colour index, or -1
// for none) the text's box is filled first.
void Draw_Text_Boxed(int ax, int ay, const char* text, int length, int align, int box) {
  using namespace kwxui;
  int n = Length_Of(text, length);
  Canvas& c = Screen();
  // A text anchored this far off the surface cannot reach it: not drawn,
  // so that no pixel position past it is ever computed.
  constexpr int kReach = 1 << 20;
  if (ax < -kReach || ay < -kReach || ax > c.width + kReach || ay > c.height + kReach) return;
  TextPlacement p = Decode_Text_Align(align);
  RFontMetrics m = RFont_Metrics(g_font);
  int w = n > 0 ? n * m.advance - m.gap : 0, h = m.ascent + m.descent;
  // anchor offset inside the unturned box
  int ux = p.h == 0 ? 0 : p.h == 1 ? w / 2 : w;
  int uy = p.v == 0 ? 0 : p.v == 1 ? h / 2 : m.ascent;
  uint32_t rgb = Color_To_Pixel(c.fg);
  if (box >= 0) {
    uint32_t bg = Color_To_Pixel(box);
    for (int v = -1; v <= h; ++v)
      for (int u = -2; u <= w + 1; ++u) {
        int dx, dy;
        Turn(p.quarter, u - ux, v - uy, &dx, &dy);
        Plot(ax + dx, ay + dy, bg);
      }
  }
  if (n > 0) {
    const int pad = m.ascent / 4 + 1;
    cairo_surface_t* mask = Render_Line(text, n, m, pad);
    if (mask) {
      int stride = cairo_image_surface_get_stride(mask);
      const unsigned char* d = cairo_image_surface_get_data(mask);
      int mw = cairo_image_surface_get_width(mask), mh = cairo_image_surface_get_height(mask);
      for (int v = 0; v < mh; ++v)
        for (int u = 0; u < mw; ++u) {
          int a = d[v * stride + u];
          if (!a) continue;
          int dx, dy;
          Turn(p.quarter, u - ux, v - pad - uy, &dx, &dy);
          Plot_Coverage(ax + dx, ay + dy, rgb, a);
        }
      cairo_surface_destroy(mask);
    }
  }
  End_Draw();
}

}  // namespace

void Draw_Text_Anchored(int ax, int ay, const char* text, int length, int align) {
  int box = -1;
  if (Decode_Text_Align(align).boxed) {
    // the runtime's box is black behind yellow text and the window colour otherwise
    const int fg = kwxui::Screen().fg;
    box = Color_To_Pixel(fg) == Color_To_Pixel(YELLOW_CI) ? BLACK_CI : GetKWXColor(-1);
  }
  Draw_Text_Boxed(ax, ay, text, length, align, box);
}

void Draw_Aligned_Text(int ax, int ay, const char* text, int length, int align, int fg, int bg) {
  if (!text) return;
  const int old = pxFgc(fg);
  Draw_Text_Boxed(ax, ay, text, length, align, bg);
  pxFgc(old);
}

void pxText(int x, int y, const char* text) {
  if (!text) return;
  Draw_Text_Anchored(x, y, text, -1, 0xE1);
}

void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int length, int align) {
  if (!text) return;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  int n = Length_Of(text, length);
  std::vector<std::pair<int, int>> lines;  // start, length
  int s = 0;
  for (int i = 0; i <= n; ++i)
    if (i == n || text[i] == '\n') {
      lines.push_back({s, i - s});
      s = i + 1;
    }
  TextPlacement p = Decode_Text_Align(align);
  RFontMetrics m = RFont_Metrics(g_font);
  int step = m.ascent + m.descent + 1;
  int total = int(lines.size()) * step - 1;
  bool vertical_text = (p.quarter & 1) != 0;
  int extent = vertical_text ? (x1 - x0 + 1) : (y1 - y0 + 1);
  int first = p.v == 0 ? 0 : p.v == 1 ? (extent - total) / 2 : extent - total;
  int kept = align & ~0xFF;
  int horizontal = p.h == 0 ? 1 : p.h == 1 ? 2 : 4;
  for (size_t k = 0; k < lines.size(); ++k) {
    int off = first + int(k) * step;  // top of this line across the text direction
    int ax, ay;
    int along_x0 = vertical_text ? y0 : x0, along_x1 = vertical_text ? y1 : x1;
    int along = p.h == 0 ? 0 : p.h == 1 ? (along_x1 - along_x0) / 2 : (along_x1 - along_x0);
    switch (p.quarter) {
      case 0: ax = x0 + along; ay = y0 + off; break;
      case 1: ax = x0 + off; ay = y1 - along; break;
      case 2: ax = x1 - along; ay = y1 - off; break;
      default: ax = x1 - off; ay = y0 + along; break;
    }
    Draw_Text_Anchored(ax, ay, text + lines[k].first, lines[k].second,
                       (kept & ~0x10000) | (p.boxed ? 0x10000 : 0) | 0xC8 | horizontal);
  }
}
