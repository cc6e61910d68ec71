// The screen of the UI runtime: its size, the 256-colour palette, the drawing
// state (colour, mode, clip rectangle, line style, buffering) and the plain
// drawing calls.  Everything is drawn into a cairo image surface: the back
// buffer that drawing goes to, and the shown screen that pxFlsh (or direct,
// unbuffered drawing) copies it to.  Coordinates are screen pixels, both
// corners of a rectangle inclusive.
#pragma once
#include <cstdint>

// Screen size in pixels; set by Init_Grafik_Mode from the setting KWX_SCREEN
// ("WIDTHxHEIGHT", default 1280x1024) and by the window's resize handler.
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Colour values: 0..255 are palette indices; a value with KWX_RGB_FLAG holds
// an exact 0xRRGGBB colour (what Nearest_RGB_Color answers).  Every call that
// takes a colour accepts both forms.
constexpr int KWX_RGB_FLAG = 0x1000000;
constexpr int KWX_PALETTE_SIZE = 256;

// The palette slots the program assigns.  Slots 16..31 hold the
// environment's colour scheme (GetKWXColor), 32..247 a 6x6x6 colour cube and
// 248..255 a grey ramp, so that the nearest-colour lookups always find a
// close colour.
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, YELLOW_CI, RED_CI, BLUE_CI, GREEN_CI;
extern int BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI;
// Text and background of info boxes.
extern int INFO_FG_CI, INFO_BG_CI;

// Start and end of graphics mode.  Init_Grafik_Mode makes the surfaces (a
// second call keeps them), fills them with the background colour and chooses
// the input source (see events.h).  Exit_Grafik_Mode closes the window and
// the transcript.  Both answer 1.
int Init_Grafik_Mode();
int Exit_Grafik_Mode();
// Nonzero between Init_Grafik_Mode and Exit_Grafik_Mode.
int Grafik_Mode_Active();

// Palette.
void pxSCR(int slot, int red, int green, int blue);          // sets a slot's colour
int Nearest_Color_Index(int red, int green, int blue);       // nearest palette slot
int Nearest_RGB_Color(int red, int green, int blue);         // exact colour value
// The environment's colour scheme: -1 background, -2 light edge, -3 dark
// line, -4 button face, -15 shadow, -24 box behind marked text; any other
// negative value answers a slot of the scheme too; a value >= 0 is answered
// as it is.
int GetKWXColor(int which);
// Red, green and blue of a colour value.
void Color_To_RGB(int colour, int* red, int* green, int* blue);
uint32_t Color_To_Pixel(int colour);

// Drawing state.
int pxFgc(int colour);        // sets the drawing colour, answers the previous one
int pxQFgc();                 // the drawing colour
int pxSBop(int mode);         // 0 normal, 3 exclusive or; answers the previous mode
void pxView(int x0, int y0, int x1, int y1);   // clip rectangle
void pxQVwp(int* x0, int* y0, int* x1, int* y1);
void pxSULn(unsigned pattern);   // user line pattern, 16 bits, bit 15 first
void pxSLn(int style);           // 0 solid lines, 1 the user pattern
void pxSUFA(const unsigned char pattern[8]);   // user fill pattern, 8 rows of 8 bits
void pxSFA(int style);           // 0 solid fills, 1 the user pattern

// Buffering: pxBuff(-1) sends drawing to the back buffer only and answers the
// previous state; pxBuff(0) draws directly again and shows the buffer.
// pxFlsh shows the back buffer.
int pxBuff(int mode);
void pxFlsh();

// Plain drawing in the drawing colour.
void pxRect(int x0, int y0, int x1, int y1);   // filled rectangle
void pxFrame(int x0, int y0, int x1, int y1);  // outline of a rectangle
void pxLine(int x0, int y0, int x1, int y1);
void pxPixel(int x, int y);
void pxFill(const int* xy, int n);             // filled polygon of n points (x, y pairs)
void pxPolyline(const int* xy, int n);

// Saved screen rectangles: Save answers a handle (>= 0) or -1; Restore puts
// the pixels back and frees the handle.
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(int handle);

// Reading the screen back (for tests and screenshots).
uint32_t Screen_Pixel(int x, int y);          // 0xRRGGBB of the shown screen
uint32_t Buffer_Pixel(int x, int y);          // 0xRRGGBB of the back buffer
int Screen_Save_PNG(const char* path);        // the shown screen; 1 on success
// Fills the shown screen and the buffer with one colour (used on start-up).
void Screen_Clear(int colour);
// Resizes both surfaces (content kept where it fits) and NPIXEL_X/Y.
void Screen_Resize(int width, int height);
