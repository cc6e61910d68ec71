// colourscale.h - the colour scale of contour fills: the levels that divide
// a value range into bands and the colours the bands are filled with.
#pragma once

// The scale in use.  levels: count values, or, without them, the pair
// (first, step) from which the count levels are laid evenly.  colours:
// colourCount packed 0xRRGGBB values; flags: the intermediate shades
// between two colours in its low byte, 0x100 when the levels are even.
struct ColourScale {
  int kind = 0;
  int levelCount = 0;
  float levels[64] = {};
  int colourCount = 0;
  int colours[64] = {};
  int flags = 0;
};

// Installs the scale (at most 64 levels and colours are kept); the
// transcript gets "scale: kind K, N levels L0 L1 ..., C colours".
void pxSCnt(int kind, int levelCount, const float* levels, int colourCount, const int* colours, int flags);
// The scale installed last.
const ColourScale& pxQSCnt();
