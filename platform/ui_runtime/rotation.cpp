// The rotated drawing family.
#include "platform/ui_runtime/rotation.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"

const int PX_UNIT_ROTATION[6] = {0, 0, 0, 0, 0, 0};

namespace {
int g_rot[6] = {0, 0, 0, 0, 0, 0};

// Drawing offsets are turned in 64 bits: an offset of two ints, and its
// negation, always fits there.
void Turn(int r, int flags, long long u, long long v, long long* du, long long* dv) {
  if (flags & 1) v = -v;
  switch (r & 3) {
    case 0: *du = u; *dv = v; break;
    case 1: *du = v; *dv = -u; break;
    case 2: *du = -u; *dv = -v; break;
    default: *du = -v; *dv = u; break;
  }
}

// A screen point of the rotated family; screen points beyond the int range
// stand at its edge (far outside every surface).
int Saturated(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return int(v);
}

// The screen point of a drawing point, exact.
void Rotate_Exact(int x, int y, long long* sx, long long* sy) {
  long long du, dv;
  Turn(g_rot[4], g_rot[5], (long long)x - g_rot[0], (long long)y - g_rot[1], &du, &dv);
  *sx = g_rot[2] + du;
  *sy = g_rot[3] + dv;
}

// Whether a text or glyph anchored at the screen point can reach the
// surface at all; one that cannot is not drawn.
bool Anchor_Near_Screen(long long sx, long long sy) {
  constexpr long long kReach = 1 << 20;
  return sx > -kReach && sy > -kReach && sx < NPIXEL_X + kReach && sy < NPIXEL_Y + kReach;
}

void Inverse(int r, int flags, long long du, long long dv, long long* u, long long* v) {
  switch (r & 3) {
    case 0: *u = du; *v = dv; break;
    case 1: *u = -dv; *v = du; break;
    case 2: *u = -du; *v = -dv; break;
    default: *u = dv; *v = -du; break;
  }
  if (flags & 1) *v = -*v;
}

void Glyph(int x, int y, int hx, int hy, int w, int h, const unsigned char* bits, int bpr, int flags,
           bool rotated) {
  if (!bits || w <= 0 || h <= 0 || bpr <= 0) return;
  long long ax = x, ay = y;
  if (rotated) Rotate_Exact(x, y, &ax, &ay);
  if (!Anchor_Near_Screen(ax, ay)) return;
  uint32_t rgb = Color_To_Pixel(pxQFgc());
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      if (!((bits[row * bpr + col / 8] >> (7 - col % 8)) & 1)) continue;
      int u = col - hx, v = row - hy;
      if (flags & 0x100) u = -u;
      if (flags & 0x200) v = -v;
      if (flags & 0x400) { int t = u; u = -v; v = t; }
      long long sx, sy;
      if (rotated) {
        // the glyph is drawn upright relative to the view: turn it with the view
        long long du, dv;
        Turn(g_rot[4], 0, u, v, &du, &dv);
        sx = ax + du;
        sy = ay + dv;
      } else {
        sx = (long long)x + u;
        sy = (long long)y + v;
      }
      kwxui::Plot(int(sx), int(sy), rgb);
    }
  kwxui::End_Draw();
}
}  // namespace

void pxSetRotation(const int record[6]) {
  if (record) std::memcpy(g_rot, record, sizeof g_rot);
}
void pxQRotation(int record[6]) {
  if (record) std::memcpy(record, g_rot, sizeof g_rot);
}

void pxRotate(int x, int y, int* sx, int* sy) {
  long long a, b;
  Rotate_Exact(x, y, &a, &b);
  if (sx) *sx = Saturated(a);
  if (sy) *sy = Saturated(b);
}
int pxRotateX(int x, int y) { int sx, sy; pxRotate(x, y, &sx, &sy); return sx; }
int pxRotateY(int x, int y) { int sx, sy; pxRotate(x, y, &sx, &sy); return sy; }

void pxInvRotate(int sx, int sy, int* x, int* y) {
  long long u, v;
  Inverse(g_rot[4], g_rot[5], (long long)sx - g_rot[2], (long long)sy - g_rot[3], &u, &v);
  if (x) *x = Saturated(g_rot[0] + u);
  if (y) *y = Saturated(g_rot[1] + v);
}

void pxRotateRect(int x0, int y0, int x1, int y1, int* sx0, int* sy0, int* sx1, int* sy1) {
  int a, b, c, d;
  pxRotate(x0, y0, &a, &b);
  pxRotate(x1, y1, &c, &d);
  if (sx0) *sx0 = a;
  if (sy0) *sy0 = b;
  if (sx1) *sx1 = c;
  if (sy1) *sy1 = d;
}

void pxInvRotateRect(int sx0, int sy0, int sx1, int sy1, int* x0, int* y0, int* x1, int* y1) {
  int a, b, c, d;
  pxInvRotate(sx0, sy0, &a, &b);
  pxInvRotate(sx1, sy1, &c, &d);
  if (x0) *x0 = a;
  if (y0) *y0 = b;
  if (x1) *x1 = c;
  if (y1) *y1 = d;
}

void pxRotLine(int x0, int y0, int x1, int y1) {
  long long a, b, c, d;
  Rotate_Exact(x0, y0, &a, &b);
  Rotate_Exact(x1, y1, &c, &d);
  kwxui::Draw_Line(double(a), double(b), double(c), double(d));
}

void pxRotRect(int x0, int y0, int x1, int y1) {
  int a, b, c, d;
  pxRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
  pxRect(a, b, c, d);
}

void pxRotFill(const int* xy, int n) {
  if (!xy || n < 1) return;
  std::vector<double> s(size_t(2 * n));
  for (int i = 0; i < n; ++i) {
    long long a, b;
    Rotate_Exact(xy[2 * i], xy[2 * i + 1], &a, &b);
    s[size_t(2 * i)] = double(a);
    s[size_t(2 * i + 1)] = double(b);
  }
  kwxui::Fill_Polygon(s.data(), n);
}

void pxRotMove(int x0, int y0, int x1, int y1, int dx, int dy) {
  int a, b, c, d, ex, ey, zx, zy;
  pxRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
  pxRotate(dx, dy, &ex, &ey);
  pxRotate(0, 0, &zx, &zy);
  int mx = ex - zx, my = ey - zy;
  if (a > c) std::swap(a, c);
  if (b > d) std::swap(b, d);
  int w = c - a + 1, h = d - b + 1;
  std::vector<uint32_t> copy(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) copy[size_t(y) * w + x] = Buffer_Pixel(a + x, b + y);
  int old = pxSBop(0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int tx = a + x + mx, ty = b + y + my;
      if (tx < a || tx > c || ty < b || ty > d) continue;
      kwxui::Plot(tx, ty, copy[size_t(y) * w + x]);
    }
  pxSBop(old);
  kwxui::End_Draw();
}

int pxRotAlign(int align) {
  int q = (align & 0x100) ? 1 : (align & 0x200) ? 2 : (align & 0x400) ? 3 : 0;
  q = (q + (g_rot[4] & 3)) & 3;
  int out = align & ~0x700;
  if (q == 1) out |= 0x100;
  else if (q == 2) out |= 0x200;
  else if (q == 3) out |= 0x400;
  return out;
}

int pxRotTextAlign(int align, int) { return pxRotAlign(align); }

void pxRotBTxt(int x, int y, const char* text, int align, int) {
  if (!text) return;
  long long sx, sy;
  Rotate_Exact(x, y, &sx, &sy);
  if (!Anchor_Near_Screen(sx, sy)) return;
  Draw_Text_Anchored(int(sx), int(sy), text, -1, pxRotAlign(align));
}

void pxRotBTxX(int x, int y, const char* text, int align, int flag) {
  if (!text) return;
  int q = (pxRotAlign(align) >> 8) & 7;
  int dx = 1, dy = 0;
  if (q == 1) { dx = 0; dy = -1; }
  else if (q == 2) { dx = -1; dy = 0; }
  else if (q == 4) { dx = 0; dy = 1; }
  long long sx, sy;
  Rotate_Exact(x, y, &sx, &sy);
  if (!Anchor_Near_Screen(sx, sy)) return;
  Draw_Text_Anchored(int(sx) + dx, int(sy) + dy, text, -1, pxRotAlign(align));
  (void)flag;
}

void pxRotMask(int x, int y, int hx, int hy, int w, int h, const unsigned char* bits, int bpr) {
  Glyph(x, y, hx, hy, w, h, bits, bpr, 0, true);
}

void pxRotAlignMask(int x, int y, int hx, int hy, int w, int h, const unsigned char* bits, int bpr,
                    int flags) {
  Glyph(x, y, hx, hy, w, h, bits, bpr, flags, true);
}

void pxMask(int x, int y, int hx, int hy, int w, int h, const unsigned char* bits, int bpr) {
  Glyph(x, y, hx, hy, w, h, bits, bpr, 0, false);
}
