// XY-plot frames.
#include "platform/graphics_tools/xyplot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstring>

#include "platform/label_box.h"
#include "platform/plot_label_choice.h"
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

// A value that prints as zero: its digits are all 0.
bool Reads_As_Zero(const char* t) {
  for (const char* c = t; *c; ++c)
    if (*c >= '1' && *c <= '9') return false;
  return true;
}

// Whether a piece of another curve lies on a piece of curve `curve` (two
// curves with the same values are drawn as one line).
bool Runs_Along(const PlotCurvePiece& piece, size_t curve, const std::vector<PlotCurvePiece>& pieces) {
  return std::any_of(pieces.begin(), pieces.end(), [&](const PlotCurvePiece& q) {
    return q.curve == curve && std::fabs(q.ax - piece.ax) < 0.5 && std::fabs(q.ay - piece.ay) < 0.5 &&
           std::fabs(q.bx - piece.bx) < 0.5 && std::fabs(q.by - piece.by) < 0.5;
  });
}

// The labels of the chosen values, the largest value first.  A label stands
// beside its value, centred over it or to its left or right, on the far side
// of its curve or (when there is no room there) on the near side, and always
// inside the frame.  A place that another curve runs through is never taken
// (where that curve lies on the label's own one, it counts as its own); one
// that the label's own curve runs through only when every other place is
// taken.  A label that would cover another one, a value that prints as zero
// and the same text at the same point once more are left out.
void Label_Extremes(const XYPlotSimple* p, std::vector<PlotLabelChoice> extremes,
                    const std::vector<PlotCurvePiece>& pieces) {
  std::stable_sort(extremes.begin(), extremes.end(),
                   [](const PlotLabelChoice& a, const PlotLabelChoice& b) { return std::fabs(a.v) > std::fabs(b.v); });
  const int up = p->top < p->bottom ? -1 : 1;   // towards the top edge
  const double height = std::abs(p->top - p->bottom);
  const double xl = std::min(p->left, p->right), xr = std::max(p->left, p->right);
  Pop_RFont(2);
  const RFontMetrics m = RFont_Metrics(2);
  std::vector<PlotLabelBox> placed;
  std::vector<std::pair<std::string, int>> shown;   // text and anchor x of every label drawn
  for (const PlotLabelChoice& e : extremes) {
    char text[40];
    formatNumber(e.v, 0, 12, 0, XYPLOT_LABEL_DECIMALS, text);
    const char* t = text;
    while (*t == ' ') ++t;
    if (Reads_As_Zero(t)) continue;
    const int px = XYPlot_Position_X(p, e.x), py = XYPlot_Value_Y(p, e.v);
    bool repeated = false;
    for (const auto& s : shown) repeated = repeated || (s.first == t && std::abs(s.second - px) <= 1);
    if (repeated) continue;
    const double w = pxQTxX(t);
    const double ah = std::clamp(double(py - p->bottom) * up, 0.0, height);
    struct Place {
      PlotLabelBox box;
      int x, y, align;
    };
    Place chosen{}, fallback{};
    bool found = false, have_fallback = false;
    const double text_h = m.ascent + m.descent;
    // The places of one row: h0 its lower edge above the frame's bottom; a
    // standing text's base line lies a descent above it, a hanging text's
    // top at its upper edge.
    auto try_row = [&](double h0, bool above, bool may_fall_back) {
      const PlotLabelBox row{0, h0, 0, h0 + text_h};
      const int y = p->bottom + int(std::lround((above ? h0 + m.descent : h0 + text_h) * up));
      const int valign = above ? 0xE0 : 0xC0;
      const struct {
        double x0;
        int x, h;
      } shifts[3] = {{px - w / 2, px, 2}, {px - 2 - w, px - 2, 4}, {px + 2.0, px + 2, 1}};
      for (const auto& sh : shifts) {
        const PlotLabelBox box{sh.x0 - 1, row.y0, sh.x0 + w + 1, row.y1};
        if (box.x0 < xl + 1 || box.x1 > xr - 1) continue;
        if (std::any_of(placed.begin(), placed.end(), [&](const PlotLabelBox& b) { return b.overlaps(box); })) continue;
        const Place here{box, sh.x, y, valign | sh.h};
        const PlotLabelBox inner{box.x0 + 0.5, box.y0 + 0.5, box.x1 - 0.5, box.y1 - 0.5};
        bool own = false, other = false;
        for (const PlotCurvePiece& c : pieces)
          if (Piece_Crosses_Box(c, inner)) (c.curve == e.curve || Runs_Along(c, e.curve, pieces) ? own : other) = true;
        if (other) continue;
        if (own) {
          if (!have_fallback && may_fall_back) fallback = here, have_fallback = true;
          continue;
        }
        chosen = here;
        found = true;
        return;
      }
    };
    // a standing text's base line 3 pixels above the value, a hanging
    // text's top 3 pixels below it
    auto natural = [&](bool above) { return above ? ah + 3 - m.descent : ah - 3 - text_h; };
    auto fits = [&](double h0) { return h0 >= 1 && h0 + text_h <= height - 1; };
    for (const bool above : {e.high, !e.high}) {
      if (fits(natural(above))) try_row(natural(above), above, true);
      if (found) break;
    }
    // A value so near the frame's edge that one side has no room for a row
    // there, and no place on the rows beside it: first the row of that side
    // moved inside the frame, level with the value, as far as it has to;
    // then the other side's row moved away from the value (past the other
    // curve) to the first place that no curve runs through.
    bool edge = false;
    for (const bool above : {e.high, !e.high}) {
      if (found || have_fallback) break;
      const double h0 = natural(above);
      if (fits(h0)) continue;
      edge = true;
      const double inside = std::clamp(h0, 1.0, height - 1 - text_h);
      if (fits(inside)) try_row(inside, above, true);
    }
    for (const bool above : {e.high, !e.high}) {
      if (found || !edge || !fits(natural(above))) continue;
      for (double h0 = natural(above); !found && fits(h0); h0 += above ? 1 : -1) try_row(h0, above, false);
    }
    if (!found && !have_fallback) continue;
    const Place& at = found ? chosen : fallback;
    placed.push_back(at.box);
    shown.push_back({t, px});
    int sx, sy, bx0, by0, bx1, by1;
    pxRotate(px, py, &sx, &sy);
    pxRotate(int(std::floor(at.box.x0)), p->bottom + int(std::lround(at.box.y0 * up)), &bx0, &by0);
    pxRotate(int(std::ceil(at.box.x1)), p->bottom + int(std::lround(at.box.y1 * up)), &bx1, &by1);
    Transcript_Printf("xyplot", "%s %s at %d %d in %d %d %d %d curve %d", e.high ? "max" : "min", t, sx, sy,
                      std::min(bx0, bx1), std::min(by0, by1), std::max(bx0, bx1), std::max(by0, by1),
                      int(e.curve) + 1);
    pxFgc(BLACK_CI);
    pxRotBTxt(at.x, at.y, t, at.align, 1);
  }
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
  const int up = p->top < p->bottom ? -1 : 1;
  auto h_of = [&](int y) { return double(y - p->bottom) * up; };
  std::vector<std::vector<PlotSegmentValues>> values(size_t(curves > 0 ? curves : 0));
  std::vector<PlotCurvePiece> pieces;
  for (int c = 1; c <= curves; ++c) {
    pxFgc(curve_colour(c));
    for (int i = 0; i + 1 < n; ++i) {
      double xa, xb, ya, yb;
      segment(p, 0, i, &xa, &xb);
      segment(p, c, i, &ya, &yb);
      const int x0 = XYPlot_Position_X(p, xa), y0 = XYPlot_Value_Y(p, ya);
      const int x1 = XYPlot_Position_X(p, xb), y1 = XYPlot_Value_Y(p, yb);
      pxRotLine(x0, y0, x1, y1);
      pieces.push_back({double(x0), h_of(y0), double(x1), h_of(y1), size_t(c - 1)});
      // the jump at a node from the segment before
      if (i > 0) {
        double pa, pb, qa, qb;
        segment(p, 0, i - 1, &pa, &pb);
        segment(p, c, i - 1, &qa, &qb);
        const int jx = XYPlot_Position_X(p, pb), jy = XYPlot_Value_Y(p, qb);
        pieces.push_back({double(jx), h_of(jy), double(x0), h_of(y0), size_t(c - 1)});
      }
      values[size_t(c - 1)].push_back({xa, ya, xb, yb});
    }
  }
  std::vector<PlotLabelChoice> chosen;
  if (p->flags & XYPLOT_LABEL_EXTREMES) {
    // the spans end at the section nodes between the beam's ends
    std::vector<double> bounds;
    for (int i = 1; i + 1 < n; ++i) {
      double na, nb, xa, xb;
      segment(p, -1, i, &na, &nb);
      segment(p, 0, i, &xa, &xb);
      if (na >= 0 && (bounds.empty() || xa > bounds.back())) bounds.push_back(xa);
    }
    const bool envelope = (p->flags & XYPLOT_ENVELOPE) && curves == 2;
    chosen = Choose_Plot_Labels(values, bounds, envelope);
  }
  Label_Extremes(p, chosen, pieces);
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
