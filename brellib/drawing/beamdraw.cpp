// beamdraw.cpp - ruler, span line, support symbols, depth band, axis cross,
// glyphs, texts and mouse areas of the beam drawings.
#include "brellib/drawing/beamdraw.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "brellib/supports/bondutil.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/system/system0.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"

namespace {

int g_highlight = 0;
int g_system_rect[4] = {0, 0, -1, -1};
int g_result_rect[4] = {0, 0, -1, -1};

const unsigned char kRotationalSpring[] = {
    0x00, 0xF8, 0x00, 0x03, 0x06, 0x00, 0x04, 0x01, 0x00, 0x08, 0x00, 0x80, 0x08, 0x70, 0x80, 0x08, 0x88, 0x40,
    0x08, 0x84, 0x40, 0x08, 0x44, 0x40, 0x08, 0x04, 0x40, 0x84, 0x04, 0x40, 0x42, 0x08, 0x40, 0x41, 0xF0, 0x80,
    0x20, 0x00, 0x80, 0x10, 0x01, 0x00, 0x0C, 0x06, 0x00, 0x03, 0xF8, 0x00};
const unsigned char kPin[] = {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x80, 0x02, 0x80, 0x04, 0x40, 0x08,
                              0x20, 0x08, 0x20, 0x10, 0x10, 0x20, 0x08, 0x20, 0x08, 0x40, 0x04, 0x40, 0x02,
                              0x80, 0x02, 0x80, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF};
const unsigned char kSpring[] = {0x04, 0x00, 0x04, 0x00, 0x04, 0x00, 0x0C, 0x00, 0x70, 0x00, 0x0E, 0x00, 0x01,
                                 0xC0, 0x0E, 0x00, 0x70, 0x00, 0x0E, 0x00, 0x01, 0xC0, 0x0E, 0x00, 0x70, 0x00,
                                 0x0E, 0x00, 0x01, 0xC0, 0x06, 0x00, 0x04, 0x00, 0x04, 0x00, 0xFF, 0xE0, 0x49,
                                 0x20, 0x24, 0x80};
const unsigned char kTorsionSpring[] = {0x18, 0x30, 0x00, 0x16, 0x2C, 0x00, 0x11, 0xA3, 0x00,
                                        0xF0, 0x60, 0xC0, 0x00, 0x00, 0x30, 0xF0, 0x60, 0xC0,
                                        0x11, 0xA3, 0x00, 0x16, 0x2C, 0x00, 0x18, 0x30, 0x00};
const unsigned char kWarping[] = {0xF8, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88,
                                  0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0xF8};
const unsigned char kFree[] = {0x1C, 0x02, 0x3E, 0x04, 0x61, 0x0C, 0x40, 0xF8, 0x80, 0x70};

void Glyph_At(const Glyph &g, int x, int y, int flags) {
    Draw_Glyph_Halo(x, y, g.hot_x, g.hot_y, g.width, g.height, g.bits, g.bytes_per_row, flags);
}

void Line(int colour, int x0, int y0, int x1, int y1) {
    pxFgc(colour);
    pxRotLine(x0, y0, x1, y1);
}

// Box of a text placed with a rotated alignment, in screen coordinates.
void Text_Box(int x, int y, const char *text, int align, int *sx0, int *sy0, int *sx1, int *sy1) {
    int ax, ay;
    pxRotate(x, y, &ax, &ay);
    int bx0, by0, bx1, by1;
    const int w = pxQTxX(text, -1, &bx0, &by0, &bx1, &by1);
    const int h = by1 - by0;
    const TextPlacement p = Decode_Text_Align(pxRotAlign(align));
    const bool turned = p.quarter == 1 || p.quarter == 3;
    const int along = w, across = h;
    const int bw = turned ? across : along, bh = turned ? along : across;
    const int left = p.h == 0 ? ax : p.h == 1 ? ax - bw / 2 : ax - bw;
    const int top = p.v == 0 ? ay : p.v == 1 ? ay - bh / 2 : ay - bh;
    *sx0 = left, *sy0 = top, *sx1 = left + bw, *sy1 = top + bh;
}

}  // namespace

const Glyph GLYPH_ROTATIONAL_SPRING = {18, 16, 3, 9, 7, kRotationalSpring};
const Glyph GLYPH_PIN = {16, 19, 2, 7, 0, kPin};
const Glyph GLYPH_SPRING = {11, 21, 2, 5, 0, kSpring};
const Glyph GLYPH_TORSION_SPRING = {20, 9, 3, -1, 4, kTorsionSpring};
const Glyph GLYPH_WARPING = {5, 21, 1, 2, 10, kWarping};
const Glyph GLYPH_FREE = {15, 5, 2, 7, -10, kFree};

const BeamColours &Beam_Colours(void) {
    static BeamColours c;
    static bool ready = false;
    if (!ready) {
        ready = true;
        c.black = Nearest_Color_Index(0, 0, 0);
        c.white = Nearest_Color_Index(255, 255, 255);
        c.lgrey = Nearest_Color_Index(194, 194, 194);
        c.background = Nearest_Color_Index(255, 251, 240);
        c.dred = Nearest_Color_Index(150, 0, 0);
        c.cyan = Nearest_Color_Index(0, 255, 255);
        c.dgreen = Nearest_Color_Index(0, 128, 0);
        c.red = Nearest_Color_Index(255, 0, 0);
        c.yellow = Nearest_Color_Index(255, 255, 0);
        c.green = Nearest_Color_Index(0, 139, 0);
        c.blue = Nearest_Color_Index(0, 0, 255);
    }
    return c;
}

void Set_Beam_Highlight(int on) { g_highlight = on; }
int Beam_Highlight(void) { return g_highlight; }

void Draw_Beam_Ruler(int y, int side, int ruler) {
    if (ruler & 0x1000000) return;
    const BeamColours &c = Beam_Colours();
    const int d = (side & 0x200) ? -1 : 1;
    const int old = pxFgc(c.black);
    Pop_RFont(2);
    char text[40];
    for (BeamSection *n = Get_First_Section(); n; n = n->next) {
        const int K = Beam_X_To_Px(n->x), I = Beam_X_To_Px(n->x + n->length);
        if ((ruler & 0x40) && n->next) {
            Line(c.black, K, y, I, y);
            if (ruler & 4) {
                Line(c.black, K, y - 1, I, y - 1);
                Line(c.black, K, y + 1, I, y + 1);
                Line(c.lgrey, K, y - 2, I, y - 2);
                Line(c.lgrey, K, y + 2, I, y + 2);
            }
        }
        if (ruler & 1) Line(c.black, K, y - 3, K, y + 3);
        if (ruler & 0x18) {
            Line(c.black, K, y + 4 * d, K, y + 39 * d);
            const int tip = y + 28 * d, side_x = (ruler & 8) ? K + 8 : K - 8;
            const int tri[6] = {K, tip, side_x, tip - 4, side_x, tip + 4};
            pxFgc(c.lgrey);
            pxRotFill(tri, 3);
            Line(c.black, tri[0], tri[1], tri[2], tri[3]);
            Line(c.black, tri[2], tri[3], tri[4], tri[5]);
            Line(c.black, tri[4], tri[5], tri[0], tri[1]);
            std::snprintf(text, sizeof text, "%.2f", n->x);
            const int align = d > 0 ? ((ruler & 8) ? 1252 : 1249) : ((ruler & 8) ? 1228 : 1225);
            Draw_Rotated_Text((ruler & 8) ? K - 4 : K + 4, y + 39 * d, 2, c.black, align, text, 1);
        }
        if ((ruler & 2) && n->next) {
            std::snprintf(text, sizeof text, "%.2f", n->length);
            const int mid = (K + I) / 2;
            int x0, y0, x1, y1;
            Text_Box(mid, y, text, 210, &x0, &y0, &x1, &y1);
            if (2 * (x1 - x0) < I - K) {
                pxFgc(c.background);
                pxRect(x0 - 4, y0 - 2, x1 + 4, y1 + 2);
                Draw_Rotated_Text(mid, y, 2, c.black, 210, text, 1);
            }
        }
        if (ruler & 0x21) {
            const char letter[2] = {Support_Letter(n), 0};
            int yy = y, align = 0x100D2;
            if (ruler & 1) {
                yy = y + 6 * d;
                align = d > 0 ? 0x100CA : 0x100E2;
            }
            Draw_Rotated_Text(K, yy, 2, c.yellow, align, letter, 1);
        }
    }
    Push_RFont();
    pxFgc(old);
}

void Draw_Span_Line(const BeamSection *s) {
    if (!s) return;
    const BeamColours &c = Beam_Colours();
    const int old = pxFgc(c.lgrey);
    const int x0 = s->px_x0, x1 = s->px_x1, y = s->px_y;
    pxRotLine(x0, y - 2, x1, y - 2);
    pxRotLine(x0, y + 2, x1, y + 2);
    const BeamSection *o = s->source ? s->source : s;
    const int main = g_highlight ? c.cyan : (o->span_activity || s->span_activity) ? c.red : c.black;
    Line(main == c.black ? c.lgrey : c.white, x0, y, x1, y);
    Line(main, x0, y - 1, x1, y - 1);
    Line(main, x0, y + 1, x1, y + 1);
    Line(main, x0, y - 3, x0, y + 3);
    Line(main, x1, y - 3, x1, y + 3);
    pxFgc(old);
}

int Draw_Support_Symbol(const BeamSection *s) {
    if (!s) return 0;
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    SupportView v{};
    if (!h.support_view || !h.support_view(s, &v)) return 0;
    const BeamColours &c = Beam_Colours();
    const BeamSection *o = s->source ? s->source : s;
    const int colour = g_highlight ? c.cyan : (o->node_activity || s->node_activity) ? c.red : c.dgreen;
    const int old = pxFgc(colour);
    const int x = s->px_x0, y = s->px_y, band = s->side_flags == 2 ? 0x200 : 0;
    bool drawn = false;
    if (v.rotation != 0) Glyph_At(GLYPH_ROTATIONAL_SPRING, x, y, band), drawn = true;
    if (v.translation_3 < 0) Glyph_At(GLYPH_PIN, x, y, 0x400), drawn = true;
    else if (v.translation_3 > 0) Glyph_At(GLYPH_SPRING, x, y, 0x400), drawn = true;
    if (v.translation < 0) Glyph_At(GLYPH_PIN, x, y, band), drawn = true;
    else if (v.translation > 0) Glyph_At(GLYPH_SPRING, x, y, band), drawn = true;
    if (v.rotation_3 != 0) {
        Glyph_At(GLYPH_TORSION_SPRING, x, y, 0);
        if (v.warping != 0) Glyph_At(GLYPH_WARPING, x, y, 0);
    } else if (v.warping != 0) {
        Glyph_At(GLYPH_WARPING, x, y, 0);
    } else if (!drawn) {
        Glyph_At(GLYPH_FREE, x, y, band);
    }
    pxFgc(old);
    return 1;
}

void Draw_Section_Sketch(int y, int view, int mirrored, double scale) {
    const double s = mirrored ? -scale : scale;
    const double ppm = Get_Pixels_Per_Metre();
    auto px = [&](float e) {
        const double n = std::floor(std::fabs(e * ppm) + 0.5);
        return e < 0 ? -n : n;
    };
    const int old = pxFgc(Beam_Colours().lgrey);
    for (BeamSection *c = View_First_Copy(view); c && c->next; c = c->next) {
        const int x0 = Beam_X_To_Px(c->x), x1 = Beam_X_To_Px(c->x + c->length);
        // A depth that is no number has no band; a huge one reaches to the
        // edge of the device range and is cut to the view there.
        const double e[4] = {y - s * px(c->ext_neg_start), y + s * px(c->ext_pos_start),
                             y + s * px(c->ext_pos_end), y - s * px(c->ext_neg_end)};
        if (!Device_Values_Finite(e, 4)) continue;
        const int q[8] = {x0, Device_Px(e[0]), x0, Device_Px(e[1]), x1, Device_Px(e[2]), x1, Device_Px(e[3])};
        pxRotFill(q, 4);
    }
    pxFgc(old);
}

void Draw_Axis_Cross(int x0, int y0, int x1, int y1, int dx, int dy, double scale, int type, int flags) {
    static const char *const kLetters[7] = {nullptr, "XY", "YZ", "ZX", "YX", "ZY", "XZ"};
    if (type < 1 || type > 6) return;
    static int fill = -1, outline = -1;
    if (fill < 0) {
        fill = Nearest_Color_Index(229, 175, 113);
        outline = Nearest_Color_Index(177, 139, 95);
    }
    const double t = scale <= 0 ? 0.6 : scale * 0.02;
    const bool rev_h = (flags & 0x40) && (flags & 0x04), rev_v = (flags & 0x80) && (flags & 0x20);
    const int ox = rev_h ? x1 - dx : x0 + dx, oy = rev_v ? y1 - dy : y0 + dy;
    const double o = rev_h ? -t : t, u = rev_v ? -t : t;
    const double k[12][2] = {{-3, -3}, {-3, 30}, {-8, 30}, {0, 47}, {8, 30}, {3, 30},
                             {3, 3},   {30, 3},  {30, 8},  {47, 0}, {30, -8}, {30, -3}};
    int p[24];
    for (int i = 0; i < 12; ++i) {
        p[2 * i] = ox + int(std::lround(k[i][0] * o));
        p[2 * i + 1] = oy + int(std::lround(k[i][1] * u));
    }
    const int old = pxFgc(fill);
    pxRotFill(p, 12);
    pxFgc(outline);
    for (int i = 0; i < 12; ++i) {
        const int j = (i + 11) % 12;
        pxRotLine(p[2 * j], p[2 * j + 1], p[2 * i], p[2 * i + 1]);
    }
    const char h[2] = {kLetters[type][0], 0}, v[2] = {kLetters[type][1], 0};
    const int beyond_h = int(std::lround(47 * o)) + (rev_h ? -6 : 6);
    const int beyond_v = int(std::lround(47 * u)) + (rev_v ? -6 : 6);
    Draw_Rotated_Text(ox + beyond_h, oy, 1, Beam_Colours().black, 210, h, 0);
    Draw_Rotated_Text(ox, oy + beyond_v, 1, Beam_Colours().black, 210, v, 0);
    pxFgc(old);
}

void Draw_Glyph_Halo(int x, int y, int hx, int hy, int w, int h, const unsigned char *bits, int bpr,
                     int mask_flags) {
    const int colour = pxFgc(Beam_Colours().white);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) Draw_Glyph(x + dx, y + dy, hx, hy, w, h, bits, bpr, mask_flags);
    pxFgc(colour);
    Draw_Glyph(x, y, hx, hy, w, h, bits, bpr, mask_flags);
}

void Draw_Glyph(int x, int y, int hx, int hy, int w, int h, const unsigned char *bits, int bpr,
                int mask_flags) {
    if (mask_flags) pxRotAlignMask(x, y, hx, hy, w, h, bits, bpr, mask_flags);
    else pxRotMask(x, y, hx, hy, w, h, bits, bpr);
}

void Draw_Rotated_Text(int x, int y, int font, int colour, int align, const char *text, int flag) {
    if (!text) return;
    Pop_RFont(font);
    const int old = pxFgc(colour);
    pxRotBTxt(x, y, text, align, flag);
    pxFgc(old);
    Push_RFont();
}

void Draw_Rotated_Label(int x, int y, const char *text, int length, int font, int align, int fg, int bg) {
    if (!text) return;
    int sx, sy;
    pxRotate(x, y, &sx, &sy);
    Pop_RFont(font);
    Draw_Aligned_Text(sx, sy, text, length, pxRotAlign(align), fg, bg);
    Push_RFont();
}

void Draw_Text(int x, int y, int font, int colour, int align, const char *text) {
    if (!text) return;
    Pop_RFont(font);
    const int old = pxFgc(colour);
    Draw_Text_Anchored(x, y, text, -1, align);
    pxFgc(old);
    Push_RFont();
}

void Draw_Rect_End_Labels(int x0, int y0, int x1, int y1, const char *first, const char *second) {
    int a, b, c, d;
    pxInvRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
    if (a > c) std::swap(a, c);
    if (b > d) std::swap(b, d);
    Draw_Rotated_Text(a + 5, d - 4, 0x1002, Beam_Colours().black, 225, first, 1);
    Draw_Rotated_Text(c - 5, d - 4, 0x1002, Beam_Colours().black, 228, second, 1);
}

void Set_Mouse_Area_Views(const int system_rect[4], const int result_rect[4]) {
    for (int i = 0; i < 4; ++i) g_system_rect[i] = system_rect[i], g_result_rect[i] = result_rect[i];
}

int Add_Screen_Mouse_Area(int in_result, int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const int *r = in_result ? g_result_rect : g_system_rect;
    if (x0 < r[0]) x0 = r[0];
    if (y0 < r[1]) y0 = r[1];
    if (x1 > r[2]) x1 = r[2];
    if (y1 > r[3]) y1 = r[3];
    if (x0 > x1 || y0 > y1) return 0;
    const int handle = Create_SpecMouseLayout_Area_PS(x0, y0, x1, y1, 18, 1);
    return handle > 0 ? handle : 0;
}

int Add_Mouse_Area_In_View(int in_result, int x0, int y0, int x1, int y1) {
    int a, b, c, d;
    pxRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
    return Add_Screen_Mouse_Area(in_result, a, b, c, d);
}

void Draw_Number_Box(int x, int y, int number) {
    char text[24];
    std::snprintf(text, sizeof text, "%d", number);
    const int n = int(std::strlen(text));
    const BeamColours &c = Beam_Colours();
    const int w = n * 6 + 4, left = x - w / 2;
    const int old = pxFgc(c.white);
    pxRect(left, y - 6, left + w, y + 6);
    pxFgc(c.green);
    pxFrame(left, y - 6, left + w, y + 6);
    for (int i = 0; i < n; ++i) {
        const char digit[2] = {text[i], 0};
        Draw_Text(left + 5 + i * 6, y, 2, c.black, 0xD2, digit);
    }
    pxFgc(old);
}

void Draw_Text_Spaced(int x, int y, const char *text) {
    if (!text) return;
    for (int i = 0; text[i]; ++i) {
        const char ch[2] = {text[i], 0};
        pxText(x + 6 * i, y, ch);
    }
}

bool Is_Within(double a, double b, double tolerance) { return std::fabs(b - a) < tolerance; }
