// Shared inside the UI runtime: the surfaces and the low-level pixel access
// that the drawing modules (screen, fonts, rotation, pictures, sheets) and the
// window use.  Not for callers outside platform/ui_runtime.
#pragma once
#include <cairo.h>
#include <cstdint>

namespace kwxui {

struct Canvas {
  cairo_surface_t* back = nullptr;   // drawing goes here
  cairo_surface_t* front = nullptr;  // what the screen shows
  int width = 0, height = 0;
  int fg = 0;                        // drawing colour value
  int mode = 0;                      // 0 normal, 3 exclusive or
  int clip_x0 = 0, clip_y0 = 0, clip_x1 = -1, clip_y1 = -1;
  int buffered = 0;                  // -1 while drawing to the back buffer only
  unsigned line_pattern = 0xFFFF;
  int line_style = 0;
  unsigned char fill_pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int fill_style = 0;
  // pending region of the back buffer that direct drawing still has to show
  int dirty_x0 = 1, dirty_y0 = 1, dirty_x1 = 0, dirty_y1 = 0;
  // region already shown but not yet copied to the front surface: without a
  // window nothing looks at the front until a pixel or a screenshot is asked
  // for, so the copy waits until then (Sync_Front)
  int stale_x0 = 1, stale_y0 = 1, stale_x1 = 0, stale_y1 = 0;
  unsigned front_generation = 0;     // bumped whenever the shown screen changed
  // pixel data of both surfaces (same size and stride, in 32-bit words)
  uint32_t* back_px = nullptr;
  uint32_t* front_px = nullptr;
  int stride = 0;
};

Canvas& Screen();
void Ensure_Screen();  // makes the surfaces when graphics mode was not started
void Release_Screen(); // frees the surfaces (at exit)

// Plots one pixel of the back buffer with the drawing state (clip, mode).
void Plot(int x, int y, uint32_t rgb);
// Blends a pixel with coverage 0..255 (exclusive-or mode: coverage >= 128 flips).
void Plot_Coverage(int x, int y, uint32_t rgb, int coverage);
// Marks a rectangle of the back buffer as changed; direct drawing shows it at
// the end of the call (End_Draw).
void Touch(int x0, int y0, int x1, int y1);
void End_Draw();
// Copies the whole back buffer to the shown screen.
void Present_All();
// Brings the front surface up to date with what has been shown.
void Sync_Front();
// Fills x0..x1 of row y of the back buffer (already clipped) with the
// drawing mode and fill pattern, and marks what it wrote.
void Fill_Span(int y, int x0, int x1, uint32_t rgb);
// The line and the filled polygon of the drawing calls in exact screen
// coordinates: the rotated calls hand over points that may lie beyond the
// int range.  Values that are not finite draw nothing; the rest is cut to
// the clip rectangle before it is rasterised.
void Draw_Line(double x0, double y0, double x1, double y1);
void Fill_Polygon(const double* xy, int n);
// Applies an A8 mask surface placed at (ox, oy) in the drawing colour.
void Apply_Mask(cairo_surface_t* mask, int ox, int oy, uint32_t rgb, bool blend);

uint32_t* Pixels(cairo_surface_t* s, int* stride_words);

// Whether the setting KWX_SCREEN names a size that is taken (one that is
// not counts as no setting: the default screen, cut to fit the display).
bool Screen_Size_Set();

}  // namespace kwxui
