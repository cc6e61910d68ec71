// The screen: surfaces, palette, drawing state and the plain drawing calls.
#include "platform/ui_runtime/screen.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <map>
#include <vector>

#include "platform/cp850.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include <cstdio>
#include <algorithm>
#include "platform/ui_runtime/screen_internal.h"
#include "platform/ui_runtime/transcript.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

int BLACK_CI = 0, WHITE_CI = 1, DGREY_CI = 3, MGREY_CI = 9, YELLOW_CI = 5, RED_CI = 6, BLUE_CI = 7,
    GREEN_CI = 8;
int BUTTON_CI = 10, MENUE_CI = 11, MENUE_SHAD_CI = 12, MENUE_SUN_CI = 13, MENUE_LIN_CI = 14;
int INFO_FG_CI = 0, INFO_BG_CI = 1;

namespace kwxui {
namespace {

Canvas g_canvas;
bool g_active = false;
uint32_t g_palette[KWX_PALETTE_SIZE];
bool g_palette_ready = false;

struct SavedRect {
  int x0, y0, w, h;
  std::vector<uint32_t> pixels;
};
std::map<int, SavedRect> g_saved;
int g_next_saved = 0;

uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The environment's colour scheme, slots 16..31.
const uint32_t kScheme[16] = {
    0xECE9D8,  // -1 background
    0xFFFFFF,  // -2 light edge
    0x404040,  // -3 dark line
    0xD4D0C8,  // -4 button face
    0x000000,  // -5 text
    0x808080,  // -6 inactive text
    0x0A246A,  // -7 marked background
    0xFFFFFF,  // -8 marked text
    0xF0F0F0,  // -9 field background
    0x000080,  // -10 title bar
    0xFFFFFF,  // -11 title text
    0xC0C0C0,  // -12 frame
    0xFFFFE1,  // -13 hint background
    0x9E9E9E,  // -14 grey edge
    0x808080,  // -15 shadow
    0x316AC5,  // -16 selection
};

void Init_Palette() {
  if (g_palette_ready) return;
  const uint32_t base[16] = {0x000000, 0xFFFFFF, 0xFFFBF0, 0x818181, 0xC2C2C2, 0xFFFF00,
                             0xFF0000, 0x000081, 0x008B00, 0xC0C0C0, 0xB18B5F, 0x94744F,
                             0x614C34, 0xE5AF71, 0x2E2418, 0x00FFFF};
  for (int i = 0; i < 16; ++i) g_palette[i] = base[i];
  for (int i = 0; i < 16; ++i) g_palette[16 + i] = kScheme[i];
  g_palette[16 + 7] = 0xFFFFC8;  // -24 (slot 23): box behind marked output text
  int k = 32;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) g_palette[k++] = Rgb(r * 51, g * 51, b * 51);
  for (int i = 0; i < 8; ++i) g_palette[k++] = Rgb(16 + i * 32, 16 + i * 32, 16 + i * 32);
  g_palette_ready = true;
}

int Env_Size(const char* text, int* w, int* h) {
  if (!text) return 0;
  int a = 0, b = 0;
  char x = 0;
  if (std::sscanf(text, "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X')) return 0;
  if (a < 320 || b < 200 || a > 8192 || b > 8192) return 0;
  *w = a;
  *h = b;
  return 1;
}

void Make_Surfaces(int w, int h) {
  Canvas& c = g_canvas;
  if (c.back) Sync_Front();
  cairo_surface_t* back = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_t* front = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  // Surfaces without memory have no pixels: the screen stays as it was.
  if (cairo_surface_status(back) != CAIRO_STATUS_SUCCESS || cairo_surface_status(front) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(back);
    cairo_surface_destroy(front);
    throw std::bad_alloc();
  }
  int sw_new = 0;
  uint32_t* nb = Pixels(back, &sw_new);
  uint32_t* nf = Pixels(front, &sw_new);
  uint32_t fill = g_palette[16];
  for (int y = 0; y < h; ++y) {
    std::fill_n(nb + size_t(y) * sw_new, w, fill);
    std::fill_n(nf + size_t(y) * sw_new, w, fill);
  }
  if (c.back) {
    int cw = c.width < w ? c.width : w, ch = c.height < h ? c.height : h;
    for (int y = 0; y < ch; ++y) {
      std::memcpy(nb + size_t(y) * sw_new, c.back_px + size_t(y) * c.stride, size_t(cw) * 4);
      std::memcpy(nf + size_t(y) * sw_new, c.front_px + size_t(y) * c.stride, size_t(cw) * 4);
    }
    cairo_surface_destroy(c.back);
    cairo_surface_destroy(c.front);
  }
  cairo_surface_mark_dirty(back);
  cairo_surface_mark_dirty(front);
  c.back = back;
  c.front = front;
  c.back_px = nb;
  c.front_px = nf;
  c.stride = sw_new;
  c.width = w;
  c.height = h;
  c.clip_x0 = 0;
  c.clip_y0 = 0;
  c.clip_x1 = w - 1;
  c.clip_y1 = h - 1;
  c.dirty_x0 = c.stale_x0 = 1;
  c.dirty_x1 = c.stale_x1 = 0;
  ++c.front_generation;
  NPIXEL_X = w;
  NPIXEL_Y = h;
}

}  // namespace

Canvas& Screen() {
  Ensure_Screen();
  return g_canvas;
}

bool Screen_Size_Set() {
  int w = 0, h = 0;
  return Env_Size(std::getenv("KWX_SCREEN"), &w, &h) != 0;
}

void Ensure_Screen() {
  Init_Palette();
  if (g_canvas.back) return;
  int w = 1280, h = 1024;
  const char* set = std::getenv("KWX_SCREEN");
  if (set && *set && !Env_Size(set, &w, &h)) {
    // Said once, as the screen is made: the size the program then has.
    std::fprintf(stderr,
                 "%s: KWX_SCREEN=%s wird nicht genommen (BREITExH%sHE von 320x200 bis 8192x8192 Pixeln), "
                 "der Bildschirm hat %dx%d Pixel\n",
                 program_invocation_short_name, set, Cp850_To_Utf8("\x99").c_str(), w, h);
    std::fflush(stderr);
  }
  Make_Surfaces(w, h);
}

void Release_Screen() {
  if (g_canvas.back) cairo_surface_destroy(g_canvas.back);
  if (g_canvas.front) cairo_surface_destroy(g_canvas.front);
  g_canvas.back = g_canvas.front = nullptr;
  g_canvas.back_px = g_canvas.front_px = nullptr;
  g_canvas.stride = 0;
  g_canvas.width = g_canvas.height = 0;
}

uint32_t* Pixels(cairo_surface_t* s, int* stride_words) {
  *stride_words = cairo_image_surface_get_stride(s) / 4;
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
}

void Plot(int x, int y, uint32_t rgb) {
  Canvas& c = g_canvas;
  if (x < c.clip_x0 || y < c.clip_y0 || x > c.clip_x1 || y > c.clip_y1) return;
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
  uint32_t* p = c.back_px + size_t(y) * c.stride + x;
  if (c.mode == 3)
    *p = (*p ^ rgb) & 0xFFFFFF;
  else
    *p = rgb;
  Touch(x, y, x, y);
}

void Plot_Coverage(int x, int y, uint32_t rgb, int coverage) {
  if (coverage <= 0) return;
  Canvas& c = g_canvas;
  if (c.mode == 3 || coverage >= 255) {
    if (coverage >= 128) Plot(x, y, rgb);
    return;
  }
  if (x < c.clip_x0 || y < c.clip_y0 || x > c.clip_x1 || y > c.clip_y1) return;
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
  uint32_t* p = c.back_px + size_t(y) * c.stride + x;
  uint32_t old = *p, out = 0;
  for (int sh = 0; sh <= 16; sh += 8) {
    int a = (old >> sh) & 0xFF, b = (rgb >> sh) & 0xFF;
    out |= uint32_t((a * (255 - coverage) + b * coverage + 127) / 255) << sh;
  }
  *p = out;
  Touch(x, y, x, y);
}

void Touch(int x0, int y0, int x1, int y1) {
  Canvas& c = g_canvas;
  if (c.dirty_x0 > c.dirty_x1) {
    c.dirty_x0 = x0; c.dirty_y0 = y0; c.dirty_x1 = x1; c.dirty_y1 = y1;
    return;
  }
  if (x0 < c.dirty_x0) c.dirty_x0 = x0;
  if (y0 < c.dirty_y0) c.dirty_y0 = y0;
  if (x1 > c.dirty_x1) c.dirty_x1 = x1;
  if (y1 > c.dirty_y1) c.dirty_y1 = y1;
}

namespace {

void Grow(int& ax0, int& ay0, int& ax1, int& ay1, int x0, int y0, int x1, int y1) {
  if (ax0 > ax1) {
    ax0 = x0; ay0 = y0; ax1 = x1; ay1 = y1;
    return;
  }
  ax0 = std::min(ax0, x0);
  ay0 = std::min(ay0, y0);
  ax1 = std::max(ax1, x1);
  ay1 = std::max(ay1, y1);
}

// The front has changed in this rectangle (or will, at the next
// Sync_Front): a window shows it with its next frame.
void Shown(int x0, int y0, int x1, int y1) {
  Canvas& c = g_canvas;
  ++c.front_generation;
  if (Window_Is_Open()) Window_Changed(x0, y0, x1, y1);
}

}  // namespace

void Sync_Front() {
  Canvas& c = g_canvas;
  if (c.stale_x0 > c.stale_x1 || !c.back_px) return;
  const int x0 = c.stale_x0, x1 = c.stale_x1;
  for (int y = c.stale_y0; y <= c.stale_y1; ++y)
    std::memcpy(c.front_px + size_t(y) * c.stride + x0, c.back_px + size_t(y) * c.stride + x0,
                size_t(x1 - x0 + 1) * 4);
  c.stale_x0 = 1; c.stale_x1 = 0;
  cairo_surface_mark_dirty(c.front);
}

void End_Draw() {
  Canvas& c = g_canvas;
  if (Window_Is_Open()) Window_Take_Input();
  if (c.buffered || c.dirty_x0 > c.dirty_x1) return;
  int x0 = c.dirty_x0 < 0 ? 0 : c.dirty_x0, y0 = c.dirty_y0 < 0 ? 0 : c.dirty_y0;
  int x1 = c.dirty_x1 >= c.width ? c.width - 1 : c.dirty_x1;
  int y1 = c.dirty_y1 >= c.height ? c.height - 1 : c.dirty_y1;
  c.dirty_x0 = 1; c.dirty_x1 = 0;
  if (x0 > x1 || y0 > y1) return;
  Grow(c.stale_x0, c.stale_y0, c.stale_x1, c.stale_y1, x0, y0, x1, y1);
  Shown(x0, y0, x1, y1);
}

// Every change of the back buffer is marked (Touch), so the front differs
// from it only inside the stale and the dirty rectangle: showing the buffer
// copies that part.
void Present_All() {
  Canvas& c = g_canvas;
  if (c.dirty_x0 <= c.dirty_x1) {
    const int x0 = std::max(c.dirty_x0, 0), y0 = std::max(c.dirty_y0, 0);
    const int x1 = std::min(c.dirty_x1, c.width - 1), y1 = std::min(c.dirty_y1, c.height - 1);
    if (x0 <= x1 && y0 <= y1) Grow(c.stale_x0, c.stale_y0, c.stale_x1, c.stale_y1, x0, y0, x1, y1);
  }
  c.dirty_x0 = 1; c.dirty_x1 = 0;
  if (c.stale_x0 > c.stale_x1) return;
  const int x0 = c.stale_x0, y0 = c.stale_y0, x1 = c.stale_x1, y1 = c.stale_y1;
  // While buffered, the back buffer goes on changing: show it as it is now.
  if (c.buffered) Sync_Front();
  Shown(x0, y0, x1, y1);
}

void Fill_Span(int y, int x0, int x1, uint32_t rgb) {
  Canvas& c = g_canvas;
  uint32_t* row = c.back_px + size_t(y) * c.stride;
  if (c.fill_style == 0) {
    if (c.mode == 3)
      for (int x = x0; x <= x1; ++x) row[x] = (row[x] ^ rgb) & 0xFFFFFF;
    else
      std::fill(row + x0, row + x1 + 1, rgb);
    Touch(x0, y, x1, y);
    return;
  }
  const unsigned bits = c.fill_pattern[y & 7];
  int first = -1, last = -1;
  for (int x = x0; x <= x1; ++x) {
    if (!((bits >> (7 - (x & 7))) & 1)) continue;
    row[x] = c.mode == 3 ? (row[x] ^ rgb) & 0xFFFFFF : rgb;
    if (first < 0) first = x;
    last = x;
  }
  if (first >= 0) Touch(first, y, last, y);
}

void Apply_Mask(cairo_surface_t* mask, int ox, int oy, uint32_t rgb, bool blend) {
  cairo_surface_flush(mask);
  int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
  int stride = cairo_image_surface_get_stride(mask);
  const unsigned char* d = cairo_image_surface_get_data(mask);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int a = d[y * stride + x];
      if (!a) continue;
      if (blend)
        Plot_Coverage(ox + x, oy + y, rgb, a);
      else if (a >= 128)
        Plot(ox + x, oy + y, rgb);
    }
}

}  // namespace kwxui

using namespace kwxui;

int Init_Grafik_Mode() {
  Ensure_Screen();
  if (!g_active) {
    g_active = true;
    Events_Start();
  }
  return 1;
}

int Exit_Grafik_Mode() {
  if (g_active) {
    g_active = false;
    Events_Stop();
  }
  Transcript_Close();
  return 1;
}

int Grafik_Mode_Active() { return g_active ? 1 : 0; }

void pxSCR(int slot, int red, int green, int blue) {
  Init_Palette();
  if (slot < 0 || slot >= KWX_PALETTE_SIZE) return;
  g_palette[slot] = Rgb(red, green, blue);
}

int Nearest_Color_Index(int red, int green, int blue) {
  Init_Palette();
  uint32_t want = Rgb(red, green, blue);
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < KWX_PALETTE_SIZE; ++i) {
    long dr = long((g_palette[i] >> 16) & 0xFF) - long((want >> 16) & 0xFF);
    long dg = long((g_palette[i] >> 8) & 0xFF) - long((want >> 8) & 0xFF);
    long db = long(g_palette[i] & 0xFF) - long(want & 0xFF);
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) { best_d = d; best = i; }
  }
  return best;
}

int Nearest_RGB_Color(int red, int green, int blue) { return KWX_RGB_FLAG | int(Rgb(red, green, blue)); }

int GetKWXColor(int which) {
  if (which >= 0) return which;
  return 16 + ((-which - 1) % 16);
}

uint32_t Color_To_Pixel(int colour) {
  Init_Palette();
  if (colour & KWX_RGB_FLAG) return uint32_t(colour) & 0xFFFFFF;
  if (colour < 0) colour = GetKWXColor(colour);
  return g_palette[colour & 0xFF];
}

void Color_To_RGB(int colour, int* red, int* green, int* blue) {
  uint32_t p = Color_To_Pixel(colour);
  if (red) *red = int((p >> 16) & 0xFF);
  if (green) *green = int((p >> 8) & 0xFF);
  if (blue) *blue = int(p & 0xFF);
}

int pxFgc(int colour) {
  Canvas& c = Screen();
  int old = c.fg;
  c.fg = colour;
  return old;
}
int pxQFgc() { return Screen().fg; }
int pxSBop(int mode) {
  Canvas& c = Screen();
  int old = c.mode;
  c.mode = (mode == 3) ? 3 : 0;
  return old;
}

void pxView(int x0, int y0, int x1, int y1) {
  Canvas& c = Screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  c.clip_x0 = x0 < 0 ? 0 : x0;
  c.clip_y0 = y0 < 0 ? 0 : y0;
  c.clip_x1 = x1 >= c.width ? c.width - 1 : x1;
  c.clip_y1 = y1 >= c.height ? c.height - 1 : y1;
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1) {
  Canvas& c = Screen();
  if (x0) *x0 = c.clip_x0;
  if (y0) *y0 = c.clip_y0;
  if (x1) *x1 = c.clip_x1;
  if (y1) *y1 = c.clip_y1;
}

void pxSULn(unsigned pattern) { Screen().line_pattern = pattern & 0xFFFF; }
void pxSLn(int style) { Screen().line_style = style; }
void pxSUFA(const unsigned char pattern[8]) {
  if (pattern) std::memcpy(Screen().fill_pattern, pattern, 8);
}
void pxSFA(int style) { Screen().fill_style = style; }

int pxBuff(int mode) {
  Canvas& c = Screen();
  int old = c.buffered;
  c.buffered = (mode == -1) ? -1 : 0;
  // What was shown so far must reach the front before the buffered drawing
  // changes the back buffer under it.
  if (!old && c.buffered) Sync_Front();
  if (old && !c.buffered) Present_All();
  return old;
}

void pxFlsh() {
  Screen();
  Present_All();
}

void pxRect(int x0, int y0, int x1, int y1) {
  Canvas& c = Screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  uint32_t rgb = Color_To_Pixel(c.fg);
  int cx0 = std::max({x0, c.clip_x0, 0}), cy0 = std::max({y0, c.clip_y0, 0});
  int cx1 = std::min({x1, c.clip_x1, c.width - 1}), cy1 = std::min({y1, c.clip_y1, c.height - 1});
  if (cx0 <= cx1)
    for (int y = cy0; y <= cy1; ++y) Fill_Span(y, cx0, cx1, rgb);
  End_Draw();
}

void pxFrame(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

namespace {

// Bresenham from one pixel to another, both near the clip rectangle; bit is
// the line pattern's phase at the first pixel.
void Raster_Line(int x0, int y0, int x1, int y1, int bit) {
  Canvas& c = Screen();
  const uint32_t rgb = Color_To_Pixel(c.fg);
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    bool on = c.line_style == 0 || ((c.line_pattern >> (15 - (bit & 15))) & 1);
    if (on) Plot(x0, y0, rgb);
    ++bit;
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

}  // namespace

namespace kwxui {

void Draw_Line(double x0, double y0, double x1, double y1) {
  Canvas& c = Screen();
  const double v[4] = {x0, y0, x1, y1};
  if (!Device_Values_Finite(v, 4)) return;
  int bit = 0;
  auto outside = [&](double x, double y) { return x < c.clip_x0 || x > c.clip_x1 || y < c.clip_y0 || y > c.clip_y1; };
  if (outside(x0, y0) || outside(x1, y1)) {
    // far ends (scrolled views reach many thousand pixels) are cut off
    // first; the pattern keeps the phase of the pixels cut off
    const double steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    double t0 = 0;
    if (!Clip_Segment(x0, y0, x1, y1, c.clip_x0 - 1, c.clip_y0 - 1, c.clip_x1 + 1, c.clip_y1 + 1, &t0)) return;
    bit = int(std::fmod(std::floor(t0 * steps + 0.5), 16.0));
  }
  Raster_Line(int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1)), int(std::lround(y1)), bit);
  End_Draw();
}

void Fill_Polygon(const double* xy, int n) {
  Canvas& c = Screen();
  if (!xy || n < 3) return;
  // Only the part inside the clip rectangle (and a margin that keeps the
  // outline of the cut edges out of sight) is rasterised: points far
  // outside, as a zoomed view or a huge dimension gives them, never reach
  // the rasteriser's fixed-point range.
  const std::vector<double> p = Clip_Polygon(xy, n, c.clip_x0 - 2.0, c.clip_y0 - 2.0, c.clip_x1 + 2.0, c.clip_y1 + 2.0);
  const int m = int(p.size() / 2);
  if (m < 3) return;
  double lx = p[0], hx = p[0], ly = p[1], hy = p[1];
  for (int i = 1; i < m; ++i) {
    lx = std::min(lx, p[size_t(2 * i)]); hx = std::max(hx, p[size_t(2 * i)]);
    ly = std::min(ly, p[size_t(2 * i + 1)]); hy = std::max(hy, p[size_t(2 * i + 1)]);
  }
  const int minx = std::max(int(std::floor(lx)), c.clip_x0), miny = std::max(int(std::floor(ly)), c.clip_y0);
  const int maxx = std::min(int(std::ceil(hx)), c.clip_x1), maxy = std::min(int(std::ceil(hy)), c.clip_y1);
  int w = maxx - minx + 1, h = maxy - miny + 1;
  if (w <= 0 || h <= 0) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(mask);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_move_to(cr, p[0] - minx + 0.5, p[1] - miny + 0.5);
  for (int i = 1; i < m; ++i) cairo_line_to(cr, p[size_t(2 * i)] - minx + 0.5, p[size_t(2 * i + 1)] - miny + 0.5);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);  // the outline belongs to the polygon, as with pxRect
  cairo_destroy(cr);
  uint32_t rgb = Color_To_Pixel(c.fg);
  cairo_surface_flush(mask);
  int stride = cairo_image_surface_get_stride(mask);
  const unsigned char* d = cairo_image_surface_get_data(mask);
  for (int y = 0; y < h; ++y) {
    const int py = miny + y;
    if (py < 0 || py >= c.height) continue;
    const unsigned char* row = d + size_t(y) * stride;
    for (int x = 0; x < w;) {
      if (row[x] < 128) { ++x; continue; }
      int e = x;
      while (e + 1 < w && row[e + 1] >= 128) ++e;
      const int sx0 = std::max(minx + x, 0), sx1 = std::min(minx + e, c.width - 1);
      if (sx0 <= sx1) Fill_Span(py, sx0, sx1, rgb);
      x = e + 1;
    }
  }
  cairo_surface_destroy(mask);
  End_Draw();
}

}  // namespace kwxui

void pxLine(int x0, int y0, int x1, int y1) { Draw_Line(x0, y0, x1, y1); }

void pxPixel(int x, int y) {
  Plot(x, y, Color_To_Pixel(Screen().fg));
  End_Draw();
}

void pxPolyline(const int* xy, int n) {
  if (!xy) return;
  for (int i = 0; i + 1 < n; ++i) pxLine(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3]);
}

void pxFill(const int* xy, int n) {
  if (!xy || n < 3) return;
  std::vector<double> p(xy, xy + 2 * size_t(n));
  Fill_Polygon(p.data(), n);
}

int Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  Canvas& c = Screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0); y0 = std::max(y0, 0);
  x1 = std::min(x1, c.width - 1); y1 = std::min(y1, c.height - 1);
  if (x0 > x1 || y0 > y1) return -1;
  SavedRect s{x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
  s.pixels.resize(size_t(s.w) * s.h);
  int sw;
  uint32_t* b = Pixels(c.back, &sw);
  for (int y = 0; y < s.h; ++y) std::memcpy(&s.pixels[size_t(y) * s.w], b + (y0 + y) * sw + x0, s.w * 4);
  int h = g_next_saved++;
  g_saved[h] = std::move(s);
  return h;
}

void Restore_Screen_Rectangle(int handle) {
  auto it = g_saved.find(handle);
  if (it == g_saved.end()) return;
  Canvas& c = Screen();
  SavedRect& s = it->second;
  int sw;
  uint32_t* b = Pixels(c.back, &sw);
  for (int y = 0; y < s.h; ++y) {
    if (s.y0 + y >= c.height) break;
    int w = std::min(s.w, c.width - s.x0);
    if (w > 0) std::memcpy(b + (s.y0 + y) * sw + s.x0, &s.pixels[size_t(y) * s.w], w * 4);
  }
  Touch(s.x0, s.y0, s.x0 + s.w - 1, s.y0 + s.h - 1);
  g_saved.erase(it);
  End_Draw();
}

uint32_t Screen_Pixel(int x, int y) {
  Canvas& c = Screen();
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return 0;
  Sync_Front();
  return c.front_px[size_t(y) * c.stride + x] & 0xFFFFFF;
}

uint32_t Buffer_Pixel(int x, int y) {
  Canvas& c = Screen();
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return 0;
  return c.back_px[size_t(y) * c.stride + x] & 0xFFFFFF;
}

int Screen_Save_PNG(const char* path) {
  if (!path) return 0;
  Canvas& c = Screen();
  Sync_Front();
  cairo_surface_flush(c.front);
  return cairo_surface_write_to_png(c.front, path) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

void Screen_Clear(int colour) {
  Canvas& c = Screen();
  uint32_t rgb = Color_To_Pixel(colour);
  for (int y = 0; y < c.height; ++y) std::fill_n(c.back_px + size_t(y) * c.stride, c.width, rgb);
  cairo_surface_mark_dirty(c.back);
  Touch(0, 0, c.width - 1, c.height - 1);
  Present_All();
}

void Screen_Resize(int width, int height) {
  Ensure_Screen();
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return;
  if (width == g_canvas.width && height == g_canvas.height) return;
  Make_Surfaces(width, height);
}
