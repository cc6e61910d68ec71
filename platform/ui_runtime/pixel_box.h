// pixel_box.h - a rectangle of pixels with its corners included, as the
// sheets, menus, view areas and mouse restrictions keep them, and the tests
// the layout checks of sheets and view areas make on two of them.
#pragma once

#include <cstdio>
#include <string>

struct PixelBox {
  int x0, y0, x1, y1;
  // An empty box (x1 < x0) stands for nothing drawn.
  bool empty() const { return x1 < x0; }
};

inline bool Boxes_Overlap(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

inline bool Box_Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// The box one pixel in from every side (its frame line left out).
inline PixelBox Box_Inner(const PixelBox& b) { return {b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1}; }

// " (x0,y0)-(x1,y1)", as the layout faults of the transcript name a box.
inline std::string Box_Text(const PixelBox& b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " (%d,%d)-(%d,%d)", b.x0, b.y0, b.x1, b.y1);
  return buf;
}
