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
// The scale of a band fill: levelCount levels in rising order and the
// colours of the levelCount + 1 bands below, between and above them.
void pxSCnt4(int levelCount, const float* levels, int colourCount, const int* colours);

// Contour fill of a triangle: the corners xy (three x, y pairs in screen
// pixels) carry the values v; the triangle is cut along the levels of the
// installed scale, every band filled in its colour (band k lies between
// level k - 1 and level k; a band without a colour of its own takes the
// last one), the values varying linearly over the triangle.  The drawing
// colour is kept.  Without a scale the triangle is filled in the colour of
// band 0, or not at all without colours.
void pxCnt3(const int* xy, const float* v);
