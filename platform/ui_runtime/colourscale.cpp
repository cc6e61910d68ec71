// The colour scale of contour fills.
#include "platform/ui_runtime/colourscale.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

namespace {
// Keeps one installed scale and fills triangles with it. pxSCnt replaces the scale, and pxCnt3
// reads it at each call, so a scale has to be installed before triangles show colour. For each
// band the triangle is clipped at the band's floor, then at its ceiling, and what remains is
// rounded to pixels and filled.
ColourScale g_scale;
}

void pxSCnt(int kind, int levelCount, const float* levels, int colourCount, const int* colours, int flags) {
  // Built aside and stored at the end, so a caller may pass arrays that lie inside the installed
  // scale.
  ColourScale s;
  s.kind = kind;
  s.flags = flags;
  s.levelCount = levelCount < 0 ? 0 : levelCount > 64 ? 64 : levelCount;
  const bool even = flags & 0x100;
  for (int i = 0; i < s.levelCount; ++i) {
    // Even levels read just two floats: the pair (10, 2.5) with three levels gives 10, 12.5, 15.
    if (!levels) s.levels[i] = 0;
    else if (even) s.levels[i] = float(double(levels[0]) + i * double(levels[1]));  // the pair (first, step)
    else s.levels[i] = levels[i];
  }
  s.colourCount = colourCount < 0 ? 0 : colourCount > 64 ? 64 : colourCount;
  for (int i = 0; i < s.colourCount; ++i) s.colours[i] = colours ? colours[i] : 0;
  g_scale = s;
  std::string text = "kind " + std::to_string(kind) + ", " + std::to_string(s.levelCount) + " levels";
  for (int i = 0; i < s.levelCount; ++i) {
    char b[32];
    std::snprintf(b, sizeof b, " %g", double(s.levels[i]));
    text += b;
  }
  text += ", " + std::to_string(s.colourCount) + " colours";
  Transcript_Line("scale", text.c_str());
}

const ColourScale& pxQSCnt() { return g_scale; }

void pxSCnt4(int levelCount, const float* levels, int colourCount, const int* colours) {
  pxSCnt(0, levelCount, levels, colourCount, colours, 0);
}

namespace {

struct Corner {
  double x, y, v;
};

// The part of the polygon where v >= bound (keep_above) or v <= bound.
std::vector<Corner> Clip(const std::vector<Corner>& in, double bound, bool keep_above) {
  std::vector<Corner> out;
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % n];
    const bool a_in = keep_above ? a.v >= bound : a.v <= bound;
    const bool b_in = keep_above ? b.v >= bound : b.v <= bound;
    // A corner exactly on the bound counts as inside in both directions, so neighbouring bands
    // meet without a gap.
    if (a_in) out.push_back(a);
    if (a_in != b_in) {
      // One end is inside and the other is not, so the values differ and the divisor is not zero.
      // From 2 to 6 with bound 3, t is 0.25.
      const double t = (bound - a.v) / (b.v - a.v);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), bound});
    }
  }
  return out;
}

int Band_Colour(const ColourScale& s, int band) {
  // Needs at least one colour, which pxCnt3 checks first.
  return s.colours[band < s.colourCount ? band : s.colourCount - 1] | KWX_RGB_FLAG;
}

void Fill(const std::vector<Corner>& p) {
  if (p.size() < 3) return;
  std::vector<int> xy;
  xy.reserve(2 * p.size());
  for (const Corner& c : p) {
    xy.push_back(int(std::lround(c.x)));
    xy.push_back(int(std::lround(c.y)));
  }
  pxFill(xy.data(), int(p.size()));
}

}  // namespace

void pxCnt3(const int* xy, const float* v) {
  const ColourScale& s = g_scale;
  if (!xy || !v || s.colourCount <= 0) return;
  const int old = pxQFgc();
  const std::vector<Corner> triangle = {
      {double(xy[0]), double(xy[1]), double(v[0])},
      {double(xy[2]), double(xy[3]), double(v[1])},
      {double(xy[4]), double(xy[5]), double(v[2])},
  };
  const double lo = std::fmin(v[0], std::fmin(v[1], v[2]));
  const double hi = std::fmax(v[0], std::fmax(v[1], v[2]));
  for (int band = 0; band <= s.levelCount; ++band) {
    const bool has_floor = band > 0, has_ceiling = band < s.levelCount;
    const double floor = has_floor ? s.levels[band - 1] : 0.0;
    const double ceiling = has_ceiling ? s.levels[band] : 0.0;
    // The comparisons are strict: a flat triangle lying exactly on a level passes for both bands,
    // and the upper one, painted later, stays visible.
    if ((has_floor && floor > hi) || (has_ceiling && ceiling < lo)) continue;
    std::vector<Corner> part = triangle;
    if (has_floor) part = Clip(part, floor, true);
    if (has_ceiling) part = Clip(part, ceiling, false);
    if (part.size() < 3) continue;
    pxFgc(Band_Colour(s, band));
    Fill(part);
  }
  pxFgc(old);
}
