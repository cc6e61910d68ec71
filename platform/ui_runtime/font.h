// Fonts and text of the UI runtime.  Texts are code page 850 bytes; they are
// converted to Unicode only to draw them with a DejaVu face.  Every font has
// fixed metrics (a fixed advance per character), so text widths are the same
// on every machine: width of n characters = n * advance - gap (0 for n = 0).
//
// Font codes: the low byte selects the size (0 standard, 1 medium, 2 small,
// 3 large, 4 larger, 5 largest; anything else the standard size); bit 0x1000
// marks the sheets' standard family and selects the same metrics.
//   size 0: advance 8, gap 3, ascent 11, descent 3
//   size 1: advance 7, gap 2, ascent 10, descent 3
//   size 2: advance 6, gap 1, ascent 9,  descent 2
//   size 3: advance 9, gap 3, ascent 12, descent 4
//   size 4: advance 10, gap 3, ascent 14, descent 4
//   size 5: advance 12, gap 4, ascent 16, descent 4
#pragma once

int Init_RFont();                 // resets the font stack to font 0; answers 1
int Pop_RFont(int font);          // selects a font, keeping the previous one; answers it
int Push_RFont();                 // goes back to the font before the last Pop_RFont
int Set_RFont(int font);          // selects a font without keeping the previous one
int Get_RFont();                  // the current font code

// Metrics of a font code.
struct RFontMetrics {
  int advance, gap, ascent, descent;
};
RFontMetrics RFont_Metrics(int font);
int RFont_Height(int font);       // ascent + descent + 2 (line step)
// Rows above the ascent that the marks over capitals (the dots of the
// umlauts) reach: a text drawn with its cell at the top of a box needs
// them above it.
int RFont_Mark_Rows(int font);

// Box of the first length characters of a text (length < 0: all of it) in
// the current font, relative to its left end on the base line: x0 = 0,
// y0 = -ascent, x1 = width, y1 = descent.  Answers the width; 0 for null.
int pxQTxX(const char* text, int length, int* x0, int* y0, int* x1, int* y1);
int pxQTxX(const char* text);

// Text in the drawing colour, left end of the base line at (x, y).
void pxText(int x, int y, const char* text);
// Text of length characters (length < 0: all) in the box (x0, y0)-(x1, y1),
// lines split at '\n', aligned by the alignment code (see below).
void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int length, int align);

// Alignment codes, shared with the rotated text calls:
//   low nibble: 1 left, 2 centred, 4 right (horizontal);
//   bits 0xF0 with bit 0x08: 0xD0 centred vertically, 0xC0 or bit 0x08 top,
//   anything else (0xE0) bottom / base line;
//   0x100, 0x200, 0x400: text turned by 90, 180 or 270 degrees
//   (anticlockwise on the screen);
//   0x10000: the text's box is first filled with the background colour
//   (black for yellow text, else the colour of GetKWXColor(-1)).
struct TextPlacement {
  int quarter;     // 0..3
  int h;           // 0 left, 1 centre, 2 right
  int v;           // 0 top, 1 centre, 2 bottom
  bool boxed;
};
TextPlacement Decode_Text_Align(int align);

// Draws one line of text with its anchor at (ax, ay) placed as the alignment
// says, turned by quarter turns; used by pxBTxt and the rotated calls.
void Draw_Text_Anchored(int ax, int ay, const char* text, int length, int align);
// The same in the colour fg on a box of the colour bg (bg < 0: no box),
// whatever box bit the alignment holds.
void Draw_Aligned_Text(int ax, int ay, const char* text, int length, int align, int fg, int bg);
