// Rulers: scale bars with ticks at round model values around a picture.
#include "platform/ui_runtime/ruler.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"

namespace {

struct Ruler {
    int type = 15;
    int bar = -1, marks = -1, colour_mode = 4;
    int mode = 17, x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    Lineal_To_Pixel x_of = nullptr, y_of = nullptr;
    Lineal_To_Value value_of_x = nullptr, value_of_y = nullptr;
    int draws = 0;
} g_ruler;

constexpr int kBar = 12;   // bar width inside the 20-pixel margin

// A round step (1, 2 or 5 times a power of ten) of at least `least`.
double Round_Step(double least) {
    if (!(least > 0)) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(least)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= least) return m * p;
    return 10 * p;
}

// Ticks along one bar: `along` runs from a to b in pixels, the values come
// from `value_of`, and `place` draws a tick at a pixel with its number.
template <class Place>
void Ticks(int a, int b, Lineal_To_Value value_of, Lineal_To_Pixel pixel_of, Place place) {
    if (!value_of || !pixel_of || b <= a) return;
    double v0 = value_of(a), v1 = value_of(b);
    if (v0 > v1) std::swap(v0, v1);
    const double per_pixel = (v1 - v0) / (b - a);
    const double step = Round_Step(per_pixel * 40);
    for (double v = std::ceil(v0 / step) * step; v <= v1 + 1e-9; v += step) {
        const int p = pixel_of(v);
        if (p < a || p > b) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%g", std::fabs(v) < step * 1e-6 ? 0.0 : v);
        place(p, text);
    }
}

}  // namespace

void Set_Lineal_Type(int type) { g_ruler.type = type; }
void Set_Lineal_Color(int bar, int marks, int mode) {
    g_ruler.bar = bar;
    g_ruler.marks = marks;
    g_ruler.colour_mode = mode;
}
void Set_Lineal_Viewport(int mode, int x0, int y0, int x1, int y1) {
    g_ruler.mode = mode;
    g_ruler.x0 = x0, g_ruler.y0 = y0, g_ruler.x1 = x1, g_ruler.y1 = y1;
}
void Set_Lineal_Transform(Lineal_To_Pixel x_of, Lineal_To_Pixel y_of, Lineal_To_Value value_of_x,
                          Lineal_To_Value value_of_y) {
    g_ruler.x_of = x_of, g_ruler.y_of = y_of;
    g_ruler.value_of_x = value_of_x, g_ruler.value_of_y = value_of_y;
}
int Lineal_Draw_Count() { return g_ruler.draws; }

void Draw_Lineal() {
    Ruler &r = g_ruler;
    ++r.draws;
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
    const int old = pxFgc(r.bar >= 0 ? r.bar : GetKWXColor(-4));
    const int marks = r.marks >= 0 ? r.marks : BLACK_CI;
    const int in_x0 = r.x0 + 20, in_x1 = r.x1 - 20, in_y0 = r.y0 + 20, in_y1 = r.y1 - 20;
    Pop_RFont(2);
    if (r.type & 1) pxRect(in_x0, r.y0 + 2, in_x1, r.y0 + 2 + kBar);
    if (r.type & 2) pxRect(in_x0, r.y1 - 2 - kBar, in_x1, r.y1 - 2);
    if (r.type & 4) pxRect(r.x0 + 2, in_y0, r.x0 + 2 + kBar, in_y1);
    if (r.type & 8) pxRect(r.x1 - 2 - kBar, in_y0, r.x1 - 2, in_y1);
    pxFgc(marks);
    Ticks(in_x0, in_x1, r.value_of_x, r.x_of, [&](int p, const char *text) {
        if (r.type & 1) {
            pxLine(p, r.y0 + 2 + kBar - 4, p, r.y0 + 2 + kBar);
            Draw_Text_Anchored(p, r.y0 + 2 + kBar - 5, text, -1, 0xE2);
        }
        if (r.type & 2) {
            pxLine(p, r.y1 - 2 - kBar, p, r.y1 - 2 - kBar + 4);
            Draw_Text_Anchored(p, r.y1 - 2 - kBar + 5, text, -1, 0xCA);
        }
    });
    Ticks(in_y0, in_y1, r.value_of_y, r.y_of, [&](int p, const char *text) {
        if (r.type & 4) {
            pxLine(r.x0 + 2 + kBar - 4, p, r.x0 + 2 + kBar, p);
            Draw_Text_Anchored(r.x0 + 2 + kBar - 5, p, text, -1, 0x1D4);
        }
        if (r.type & 8) {
            pxLine(r.x1 - 2 - kBar, p, r.x1 - 2 - kBar + 4, p);
            Draw_Text_Anchored(r.x1 - 2 - kBar + 5, p, text, -1, 0x1D1);
        }
    });
    Push_RFont();
    pxFgc(old);
}
