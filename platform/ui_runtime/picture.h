// Pictures by name: BMP files (1, 4, 8, 24 and 32 bits, uncompressed) and PNG files (the rendered pages of a viewed list) looked
// up in the program directory (CurOb_Programpath) unless the name is a path
// of its own; names may use '\' and any letter case.  A picture that cannot
// be read is drawn as a frame with its name inside.  Loaded pictures are
// kept until KWXCloseAllDIBs.
#pragma once

// Stretches the whole picture into the rectangle.  Answers 1 when drawn from
// the file, 0 when the name was drawn instead.
int pxDrawDIB(const char* name, int x0, int y0, int x1, int y1);
// The same, leaving out the pixels of the key colour (red, green, blue);
// mode and colour are kept for callers (-1: no colour of their own).
int pxDrawTransparentDIB(const char* name, int x0, int y0, int x1, int y1, int mode, int colour, int red,
                         int green, int blue);
// Part (sx0, sy0)-(sx1, sy1) of the picture into (dx0, dy0)-(dx1, dy1), the
// key colour left out.
int pxDrawPartialTransparentDIB(const char* name, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0,
                                int dx1, int dy1, int mode, int colour, int red, int green, int blue);
// Width and height of a picture; 0 when it cannot be read.
int KWXPictureSize(const char* name, int* width, int* height);
// Line pictures of the environment's sheets (".RPC").  This layer keeps them
// as picture files under their names, drawn in their own colours; the
// colours a sheet chooses for them are kept but change nothing.
void Set_RPC_Color(int background, int face, int fill, int line, int text, int mark, int extra);
int Draw_RPC_File(const char* name, int x0, int y0, int x1, int y1);
void KWXCloseAllDIBs();
