// XY-plot frames.
#include "platform/graphics_tools/xyplot.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/transcript.h"

namespace {

int curve_colour(int c) {
  const int colours[5] = {RED_CI, BLUE_CI, GREEN_CI, DGREY_CI, YELLOW_CI};
  return colours[(c - 1) % 5];
}

void segment(const XYPlotSimple* p, int row, int i, double* a, double* b) {
  *a = *b = 0;
  if (p->segmentValues) p->segmentValues(row, i, p->userData, a, b);
}

// The value text of a curve point, above a maximum or below a minimum.
void label(const XYPlotSimple* p, double x, double v, bool high) {
  char text[40];
  formatNumber(v, 0, 12, 0, XYPLOT_LABEL_DECIMALS, text);
  const char* t = text;
  while (*t == ' ') ++t;
  const int px = XYPlot_Position_X(p, x), py = XYPlot_Value_Y(p, v);
  int sx, sy;
  pxRotate(px, py, &sx, &sy);
  Transcript_Printf("xyplot", "%s %s at %d %d", high ? "max" : "min", t, sx, sy);
  const int up = p->top < p->bottom ? -1 : 1;   // towards the top edge
  Pop_RFont(2);
  // centred; a maximum's text stands on its anchor, a minimum's hangs from
  // it, except on the frame's edge: there the text goes inside the frame,
  // off the panel's title below it and the panel above
  const bool on_edge = std::abs(py - (high ? p->top : p->bottom)) <= 1;
  const bool stands = high != on_edge;
  pxRotBTxt(px, py + (stands ? 3 * up : -3 * up), t, stands ? 0xE2 : 0xC2, 1);
  Push_RFont();
}

}  // namespace

int XYPlot_Position_X(const XYPlotSimple* p, double x) {
  const double len = p->beamLength > 0 ? p->beamLength : 1.0;
  return p->left + int(std::lround(x / len * (p->right - p->left)));
}

int XYPlot_Value_Y(const XYPlotSimple* p, double v) {
  const double span = double(p->yMax) - double(p->yMin);
  const double t = span != 0 ? (v - p->yMin) / span : 0.5;
  return p->bottom + int(std::lround(t * (p->top - p->bottom)));
}

int drawXYPlotSimpleFrame(const XYPlotSimple* p) {
  if (!p) return 0;
  int sx0, sy0, sx1, sy1;
  pxRotateRect(p->left, p->top, p->right, p->bottom, &sx0, &sy0, &sx1, &sy1);
  Transcript_Printf("xyplot", "frame %d %d %d %d range %.4f %.4f", sx0, sy0, sx1, sy1, double(p->yMin),
                    double(p->yMax));
  const int fg = pxFgc(BLACK_CI);
  pxRotLine(p->left, p->top, p->right, p->top);
  pxRotLine(p->right, p->top, p->right, p->bottom);
  pxRotLine(p->right, p->bottom, p->left, p->bottom);
  pxRotLine(p->left, p->bottom, p->left, p->top);
  const int zero = XYPlot_Value_Y(p, 0.0);
  if (p->yMin < 0 && p->yMax > 0) pxRotLine(p->left, zero, p->right, zero);
  const int n = p->lastPoint + 1;
  if (p->flags & XYPLOT_NODE_NUMBERS) {
    for (int i = 0; i + 1 < n; ++i) {
      double na, nb, xa, xb;
      segment(p, -1, i, &na, &nb);
      segment(p, 0, i, &xa, &xb);
      if (na >= 0) pxRotLine(XYPlot_Position_X(p, xa), zero - 3, XYPlot_Position_X(p, xa), zero + 3);
      if (i + 2 == n && nb >= 0) pxRotLine(XYPlot_Position_X(p, xb), zero - 3, XYPlot_Position_X(p, xb), zero + 3);
    }
  }
  const int curves = p->curveCount < 5 ? p->curveCount : 5;
  for (int c = 1; c <= curves; ++c) {
    pxFgc(curve_colour(c));
    double lo = 0, hi = 0, xlo = 0, xhi = 0;
    bool any = false;
    for (int i = 0; i + 1 < n; ++i) {
      double xa, xb, ya, yb;
      segment(p, 0, i, &xa, &xb);
      segment(p, c, i, &ya, &yb);
      pxRotLine(XYPlot_Position_X(p, xa), XYPlot_Value_Y(p, ya), XYPlot_Position_X(p, xb), XYPlot_Value_Y(p, yb));
      const double xs[2] = {xa, xb}, ys[2] = {ya, yb};
      for (int k = 0; k < 2; ++k) {
        if (!any || ys[k] < lo) lo = ys[k], xlo = xs[k];
        if (!any || ys[k] > hi) hi = ys[k], xhi = xs[k];
        any = true;
      }
    }
    if (any && (p->flags & XYPLOT_LABEL_EXTREMES)) {
      pxFgc(BLACK_CI);
      if (lo < 0) label(p, xlo, lo, false);
      if (hi > 0) label(p, xhi, hi, true);
    }
  }
  pxFgc(fg);
  return 1;
}

int printXYPlotSimpleHeader(void* list, const XYPlotSimple* p, double, double, double, double, int, int) {
  if (!list || !p) return 0;
  std::fprintf(static_cast<FILE*>(list), "%d %d\n", p->lastPoint + 1, p->curveCount);
  return 1;
}

int printXYPlotSimpleFrame(void* list, const XYPlotSimple* p, int) {
  if (!list || !p) return 0;
  FILE* f = static_cast<FILE*>(list);
  for (int i = 0; i < p->lastPoint; ++i) {
    double xa, xb;
    segment(p, 0, i, &xa, &xb);
    std::fprintf(f, " %10.3f", xa);
    for (int c = 1; c <= p->curveCount && c <= 5; ++c) {
      double a, b;
      segment(p, c, i, &a, &b);
      std::fprintf(f, " %12.4f", a);
    }
    std::fprintf(f, "\n");
  }
  return 1;
}
