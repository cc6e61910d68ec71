// beamdraw.h - the primitives that the system view, the lane panels and the
// load drawings are made of, all drawn in beam drawing coordinates through
// the rotation of the drawn system: ruler with support letters and
// dimensions, span line, support symbol, cross-section depth band, axis
// cross, glyphs with a white halo, rotated texts and clipped mouse areas.
#pragma once

struct BeamSection;

// Colour indices of the beam drawings, looked up once.
struct BeamColours {
    int black, white, lgrey, background, dred, cyan, dgreen, red, yellow, green, blue;
};
const BeamColours &Beam_Colours(void);

// Highlight flag: spans and node symbols are drawn cyan while set.
void Set_Beam_Highlight(int on);
int Beam_Highlight(void);

void Draw_Beam_Ruler(int y, int side_flags, int ruler_flags);
void Draw_Span_Line(const BeamSection *copy);
int Draw_Support_Symbol(const BeamSection *copy);
void Draw_Section_Sketch(int y, int view, int mirrored, double scale);
void Draw_Axis_Cross(int x0, int y0, int x1, int y1, int dx, int dy, double scale, int type, int flags);
void Draw_Glyph_Halo(int x, int y, int hx, int hy, int width, int height, const unsigned char *bits,
                     int bytes_per_row, int mask_flags);
void Draw_Glyph(int x, int y, int hx, int hy, int width, int height, const unsigned char *bits,
                int bytes_per_row, int mask_flags);
void Draw_Rotated_Text(int x, int y, int font, int colour, int align, const char *text, int flag);
void Draw_Text(int x, int y, int font, int colour, int align, const char *text);
// A label at a drawing point: the point is turned to the screen, the
// alignment with it, and the text is drawn in fg on a box of bg (bg < 0:
// no box); length < 0 takes the whole text.
void Draw_Rotated_Label(int x, int y, const char *text, int length, int font, int align, int fg, int bg);
void Draw_Rect_End_Labels(int x0, int y0, int x1, int y1, const char *first, const char *second);
int Add_Mouse_Area_In_View(int in_result_window, int x0, int y0, int x1, int y1);
int Add_Screen_Mouse_Area(int in_result_window, int x0, int y0, int x1, int y1);
void Set_Mouse_Area_Views(const int system_rect[4], const int result_rect[4]);
void Draw_Number_Box(int x, int y, int number);
void Draw_Text_Spaced(int x, int y, const char *text);
bool Is_Within(double a, double b, double tolerance);

// Glyph bitmaps of the support symbols (shared with the tests).
struct Glyph {
    int width, height, bytes_per_row, hot_x, hot_y;
    const unsigned char *bits;
};
extern const Glyph GLYPH_ROTATIONAL_SPRING, GLYPH_PIN, GLYPH_SPRING, GLYPH_TORSION_SPRING,
    GLYPH_WARPING, GLYPH_FREE;
