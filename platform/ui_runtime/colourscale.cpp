// The colour scale of contour fills.
#include "platform/ui_runtime/colourscale.h"

#include <cstdio>
#include <string>

#include "platform/ui_runtime/transcript.h"

namespace {
ColourScale g_scale;
}

void pxSCnt(int kind, int levelCount, const float* levels, int colourCount, const int* colours, int flags) {
  ColourScale s;
  s.kind = kind;
  s.flags = flags;
  s.levelCount = levelCount < 0 ? 0 : levelCount > 64 ? 64 : levelCount;
  const bool even = flags & 0x100;
  for (int i = 0; i < s.levelCount; ++i) {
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
