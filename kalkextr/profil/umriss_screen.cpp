// umriss_screen.cpp - shape outlines drawn to scale on the screen.
#include "kalkextr/profil/umriss_screen.h"

#include <cmath>
#include <vector>

#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/umriss.h"
#include "kalkextr/profil/umriss_picture.h"
#include "platform/ui_runtime/ruler.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Direct colour values: 0x20000000 + blue * 65536 + green * 256 + red.
constexpr int Direct(int r, int g, int b) { return 0x20000000 + b * 65536 + g * 256 + r; }

Umriss_Screen_State g_state = {Direct(129, 157, 186), 0, 1, Direct(237, 228, 203), Direct(168, 137, 57),
                               0, 0, 1.0f, 0.0f, 0.0f};

// A colour value of this module for the runtime.
int Runtime_Colour(int c) {
    if (c & 0x20000000) return Nearest_RGB_Color(c & 255, (c >> 8) & 255, (c >> 16) & 255);
    return c;
}

int X_Of(double y) { return int((g_state.y_max - y) * g_state.f + g_state.x0); }
int Y_Of(double z) { return int((z - g_state.z_min) * g_state.f + g_state.y0); }
double Value_Of_X(int px) { return g_state.y_max - (px - g_state.x0) / g_state.f; }
double Value_Of_Y(int py) { return (py - g_state.y0) / g_state.f + g_state.z_min; }

void Rulers(int x0, int y0, int x1, int y1) {
    if (!g_state.ruler_on) return;
    Set_Lineal_Type(15);
    Set_Lineal_Color(Runtime_Colour(g_state.ruler1), Runtime_Colour(g_state.ruler2), 4);
    Set_Lineal_Viewport(17, x0 - 20, y0 - 20, x1 + 20, y1 + 20);
    Set_Lineal_Transform(X_Of, Y_Of, Value_Of_X, Value_Of_Y);
    Draw_Lineal();
}

}  // namespace

Umriss_Screen_State Get_Umriss_Screen_State(void) { return g_state; }

void Set_Umriss_Colors(int fill, int outline, int ruler_on, int ruler1, int ruler2) {
    g_state.fill = fill == UMRISS_DEFAULT_COLOUR ? Nearest_RGB_Color(129, 157, 186) : fill;
    g_state.outline = outline == UMRISS_DEFAULT_COLOUR ? Nearest_RGB_Color(0, 0, 0) : outline;
    g_state.ruler_on = ruler_on;
    g_state.ruler1 = ruler1 == UMRISS_DEFAULT_COLOUR ? Nearest_RGB_Color(237, 228, 203) : ruler1;
    g_state.ruler2 = ruler2 == UMRISS_DEFAULT_COLOUR ? Nearest_RGB_Color(168, 137, 57) : ruler2;
}

void Draw_Umriss(ProfilUmriss *shape, int x0, int y0, int x1, int y1) {
    if (shape) Draw_Umriss_Pixels(shape, x0, y0, x1, y1);
}

void Draw_Umriss_Pixels(ProfilUmriss *shape, int x0, int y0, int x1, int y1) {
    Calc_ProfilUmriss(shape);
    const double w = shape->y_max - shape->y_min, h = shape->z_max - shape->z_min;
    if (w <= 0 || h <= 0) return;
    const float f = float(std::fmin((x1 - x0) / w, (y1 - y0) / h));
    g_state.x0 = x0, g_state.y0 = y0, g_state.f = f;
    g_state.y_max = float(shape->y_max), g_state.z_min = float(shape->z_min);
    Rulers(x0, y0, int(f * w + x0), int(f * h + y0));
    const int old = pxQFgc();
    for (int l = 0; l < shape->n_lines; ++l) {
        const UmrissLinie *line = shape->lines[l];
        const int n = line ? line->n_points : 0;
        if (n < 2) continue;
        std::vector<int> xy;
        xy.reserve(size_t(2 * n));
        for (int j = 0; j < n; ++j) {
            xy.push_back(X_Of(line->outline_y[j]));
            xy.push_back(Y_Of(line->outline_z[j]));
        }
        pxFgc(Runtime_Colour(g_state.fill));
        pxFill(xy.data(), n);
        pxFgc(Runtime_Colour(g_state.outline));
        for (int j = 0; j < n; ++j) {
            if (!Umriss_Edge_Visible(shape, line, j)) continue;
            const int k = (j + 1) % n;
            pxLine(xy[size_t(2 * j)], xy[size_t(2 * j + 1)], xy[size_t(2 * k)], xy[size_t(2 * k + 1)]);
        }
    }
    pxFgc(old);
}

void Draw_Profil_By_Name(const char *name, int x0, int y0, int x1, int y1) {
    const ProfilDataRecord *record = name ? Find_Profil_Record(name) : nullptr;
    if (!record) return;
    if (ProfilUmriss *shape = Build_Profil_Umriss(record)) {
        Draw_Umriss_Pixels(shape, x0, y0, x1, y1);
        Free_ProfilUmriss(shape);
    } else if (record->family == 'O') {
        Draw_Rundstahl(record, x0, y0, x1, y1);
    }
}

void Draw_Rundstahl(const ProfilDataRecord *record, int x0, int y0, int x1, int y1) {
    if (!record) return;
    const double d = record->values[0], r = d / 2;
    if (!(d > 0)) return;
    const float f = float(std::fmin((x1 - x0) / d, (y1 - y0) / d));
    g_state.x0 = x0, g_state.y0 = y0, g_state.f = f;
    g_state.y_max = float(r), g_state.z_min = float(-r);
    Rulers(x0, y0, int(x0 + 2 * r * f), int(y0 + 2 * r * f));
    int xy[120];
    for (int i = 0; i < 60; ++i) {
        const double a = i * 6.0 * M_PI / 180.0;
        xy[2 * i] = int(x0 + f * (r - r * std::cos(a)));
        xy[2 * i + 1] = int(y0 + f * (r * std::sin(a) + r));
    }
    const int old = pxQFgc();
    pxFgc(Runtime_Colour(g_state.fill));
    pxFill(xy, 60);
    pxFgc(Runtime_Colour(g_state.outline));
    for (int i = 1; i <= 60; ++i) {
        const int a = i - 1, b = i % 60;
        pxLine(xy[2 * a], xy[2 * a + 1], xy[2 * b], xy[2 * b + 1]);
    }
    pxFgc(old);
}
