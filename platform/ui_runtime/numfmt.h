// numfmt.h - number formatting of the UI runtime for texts shown or printed:
// a value in fixed notation with a given number of decimals.
#pragma once

// Formats `value` with `decimals` digits after the point into `buffer`, which
// holds at least `width` + 1 bytes (32 when width <= 0).  Mode 3 writes as
// many decimals as the value needs, at most three and at least `decimals`
// (0.5, 1.25, 10); every other mode writes exactly `decimals`.  The flag word
// is the runtime's layout choice; plain fixed notation is used for it.  A
// value that rounds to zero is written without a sign.
char *formatNumber(double value, int flags, int width, int mode, int decimals, char *buffer);

// Draws `value` with `decimals` digits (at least `min_decimals`) at the
// screen point (x, y), placed by the alignment code, in the colour fg on a
// box of the background colour (bg < 0: no box).  The flag word and the
// width are the runtime's layout choices.  The transcript gets "value: TEXT
// at X Y".
void Draw_Aligned_Float(int x, int y, double value, int flags, int width, int min_decimals,
                        int decimals, int fg, int bg, int align);
