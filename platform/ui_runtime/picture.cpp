// Pictures by name: a small BMP reader and the stretching draw calls.
#include "platform/ui_runtime/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/propsheet_internal.h"
#include "platform/ui_runtime/screen_internal.h"
#include "platform/ui_runtime/transcript.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xRRGGBB, top row first
};

std::map<std::string, Picture> g_cache;

uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool Read_BMP(const std::string& path, Picture* out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> d;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && d.size() < (64u << 20)) d.insert(d.end(), buf, buf + n);
  std::fclose(f);
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  uint32_t offset = U32(&d[10]), hsize = U32(&d[14]);
  if (hsize < 40 || 14 + hsize > d.size()) return false;
  int32_t w = int32_t(U32(&d[18])), h = int32_t(U32(&d[22]));
  int bpp = U16(&d[28]);
  uint32_t comp = U32(&d[30]), used = U32(&d[46]);
  if (comp != 0 && !(comp == 3 && bpp == 32)) return false;
  bool top_down = h < 0;
  if (h < 0) h = -h;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  std::vector<uint32_t> pal;
  if (bpp <= 8) {
    uint32_t count = used ? used : (1u << bpp);
    size_t at = 14 + hsize;
    for (uint32_t i = 0; i < count && at + 4 <= d.size(); ++i, at += 4)
      pal.push_back((uint32_t(d[at + 2]) << 16) | (uint32_t(d[at + 1]) << 8) | d[at]);
  }
  size_t row = ((size_t(w) * bpp + 31) / 32) * 4;
  if (offset > d.size() || size_t(h) * row > d.size() - offset) return false;
  out->w = w;
  out->h = h;
  out->px.assign(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const unsigned char* r = &d[offset + size_t(top_down ? y : h - 1 - y) * row];
    for (int x = 0; x < w; ++x) {
      uint32_t c = 0;
      if (bpp == 24 || bpp == 32) {
        const unsigned char* p = r + size_t(x) * (bpp / 8);
        c = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
      } else {
        int idx;
        if (bpp == 8) idx = r[x];
        else if (bpp == 4) idx = (r[x / 2] >> (x % 2 ? 0 : 4)) & 15;
        else idx = (r[x / 8] >> (7 - x % 8)) & 1;
        c = size_t(idx) < pal.size() ? pal[size_t(idx)] : 0;
      }
      out->px[size_t(y) * w + x] = c;
    }
  }
  return true;
}

std::string Locate(const char* name) {
  std::string n = name;
  bool own_path = !n.empty() && (n[0] == '/' || n[0] == '\\' || n.rfind("./", 0) == 0);
  if (!own_path) {
    const char* dir = CurOb_Programpath();
    if (dir && *dir) n = std::string(dir) + "/" + n;
  }
  return KWXNativePath(n.c_str());
}

// PNG pictures (the pages of a viewed output list) through cairo.
bool Read_PNG(const std::string& path, Picture* out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out->w = w;
    out->h = h;
    out->px.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
      for (int x = 0; x < w; ++x) out->px[size_t(y) * size_t(w) + size_t(x)] = row[x] & 0xFFFFFF;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

bool Is_PNG(const std::string& path) {
  return path.size() > 4 && (path.compare(path.size() - 4, 4, ".png") == 0 || path.compare(path.size() - 4, 4, ".PNG") == 0);
}

const Picture* Load(const char* name) {
  if (!name || !*name) return nullptr;
  std::string path = Locate(name);
  // Rendered pages change from one view to the next: they are read afresh.
  if (Is_PNG(path)) g_cache.erase(path);
  auto it = g_cache.find(path);
  if (it != g_cache.end()) return it->second.w ? &it->second : nullptr;
  Picture p;
  bool ok = Is_PNG(path) ? Read_PNG(path, &p) : Read_BMP(path, &p);
  if (!ok) p = Picture{};
  auto& slot = g_cache[path];
  slot = std::move(p);
  return slot.w ? &slot : nullptr;
}

void Draw_Missing(const char* name, int x0, int y0, int x1, int y1) {
  static std::set<std::string> reported;
  if (name && reported.insert(name).second) Transcript_Line("picture missing", name);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  int fg = pxFgc(BLACK_CI);
  int cx0, cy0, cx1, cy1;
  pxQVwp(&cx0, &cy0, &cx1, &cy1);
  pxFrame(x0, y0, x1, y1);
  pxView(std::max(x0 + 1, cx0), std::max(y0 + 1, cy0), std::min(x1 - 1, cx1), std::min(y1 - 1, cy1));
  Pop_RFont(2);
  pxBTxt(x0 + 2, y0 + 1, x1 - 2, y1 - 1, name ? name : "", -1, 0xD2);
  Push_RFont();
  pxView(cx0, cy0, cx1, cy1);
  pxFgc(fg);
}

int Draw_Part(const char* name, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1, int dy1,
              bool keyed, uint32_t key, bool whole) {
  const Picture* p = Load(name);
  if (!p) {
    Draw_Missing(name, dx0, dy0, dx1, dy1);
    return 0;
  }
  if (whole) { sx0 = 0; sy0 = 0; sx1 = p->w - 1; sy1 = p->h - 1; }
  if (sx0 > sx1) std::swap(sx0, sx1);
  if (sy0 > sy1) std::swap(sy0, sy1);
  if (dx0 > dx1) std::swap(dx0, dx1);
  if (dy0 > dy1) std::swap(dy0, dy1);
  int sw = sx1 - sx0 + 1, sh = sy1 - sy0 + 1, dw = dx1 - dx0 + 1, dh = dy1 - dy0 + 1;
  // only the part inside the clip rectangle is looked at
  int cx0, cy0, cx1, cy1;
  pxQVwp(&cx0, &cy0, &cx1, &cy1);
  int ya = std::max(0, cy0 - dy0), yb = std::min(dh - 1, cy1 - dy0);
  int xa = std::max(0, cx0 - dx0), xb = std::min(dw - 1, cx1 - dx0);
  int old = pxSBop(0);
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) {
      int px = sx0 + int((long long)x * sw / dw), py = sy0 + int((long long)y * sh / dh);
      if (px < 0 || py < 0 || px >= p->w || py >= p->h) continue;
      uint32_t c = p->px[size_t(py) * p->w + px];
      if (keyed && c == key) continue;
      kwxui::Plot(dx0 + x, dy0 + y, c);
    }
  pxSBop(old);
  kwxui::End_Draw();
  return 1;
}

uint32_t Key(int r, int g, int b) {
  return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

}  // namespace

// A picture drawn onto a sheet that is defined but not shown yet becomes one
// of its decorations; the answer is then whether the picture can be read.
int pxDrawDIB(const char* name, int x0, int y0, int x1, int y1) {
  if (name && kwxui::Record_Decoration([=, n = std::string(name)] { pxDrawDIB(n.c_str(), x0, y0, x1, y1); }))
    return Load(name) ? 1 : 0;
  return Draw_Part(name, 0, 0, 0, 0, x0, y0, x1, y1, false, 0, true);
}

int pxDrawTransparentDIB(const char* name, int x0, int y0, int x1, int y1, int a, int b, int red, int green,
                         int blue) {
  if (name && kwxui::Record_Decoration([=, n = std::string(name)] {
        pxDrawTransparentDIB(n.c_str(), x0, y0, x1, y1, a, b, red, green, blue);
      }))
    return Load(name) ? 1 : 0;
  return Draw_Part(name, 0, 0, 0, 0, x0, y0, x1, y1, true, Key(red, green, blue), true);
}

int pxDrawPartialTransparentDIB(const char* name, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1,
                                int dy1, int a, int b, int red, int green, int blue) {
  if (name && kwxui::Record_Decoration([=, n = std::string(name)] {
        pxDrawPartialTransparentDIB(n.c_str(), sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, a, b, red, green, blue);
      }))
    return Load(name) ? 1 : 0;
  return Draw_Part(name, sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, true, Key(red, green, blue), false);
}

namespace {
int g_rpc_colours[7] = {-1, -1, -1, -1, -1, -1, -1};
}  // namespace

void Set_RPC_Color(int background, int face, int fill, int line, int text, int mark, int extra) {
  const int c[7] = {background, face, fill, line, text, mark, extra};
  std::copy(c, c + 7, g_rpc_colours);
}

int Draw_RPC_File(const char* name, int x0, int y0, int x1, int y1) { return pxDrawDIB(name, x0, y0, x1, y1); }

int KWXPictureSize(const char* name, int* width, int* height) {
  const Picture* p = Load(name);
  if (width) *width = p ? p->w : 0;
  if (height) *height = p ? p->h : 0;
  return p ? 1 : 0;
}

void KWXCloseAllDIBs() { g_cache.clear(); }
