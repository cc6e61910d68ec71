// qtyp_draw.cpp - the cross-section of a section as the section sketch shows it.
#include "app/sections/qtyp_draw.h"

#include <cmath>
#include <vector>

#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_triangulation.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "platform/ui_runtime/colourscale.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

struct Colours {
    int wall, wall_line, label, axis1, axis2;
};

const Colours &Draw_Colours() {
    static Colours c{};
    static bool ready = false;
    if (!ready) {
        ready = true;
        c.wall = Nearest_RGB_Color(149, 208, 190);
        c.wall_line = Nearest_RGB_Color(149, 208, 190);
        c.label = Nearest_RGB_Color(192, 192, 192);
        c.axis1 = Nearest_RGB_Color(255, 187, 255);
        c.axis2 = Nearest_RGB_Color(255, 102, 255);
    }
    return c;
}

// The colours of the true outline, looked up when it is first drawn.
int Outline_Fill() {
    static const int fill = Nearest_RGB_Color(119, 168, 150);
    return fill;
}
int Outline_Line() {
    static const int line = Nearest_RGB_Color(159, 218, 200);
    return line;
}

Section_To_Px g_to_px = nullptr;

void To_Px(double y, double z, int *px, int *py) {
    *px = *py = 0;
    if (g_to_px) g_to_px(float(y), float(z), px, py);
}

void Quad_Fill(const int x[4], const int y[4]) {
    const int xy[8] = {x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]};
    pxFill(xy, 4);
}

void Quad_Outline(const int x[4], const int y[4]) {
    for (int i = 0; i < 4; ++i) pxLine(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
}

void Line_Px(double y0, double z0, double y1, double z1) {
    int a, b, c, d;
    To_Px(y0, z0, &a, &b);
    To_Px(y1, z1, &c, &d);
    pxLine(a, b, c, d);
}

// A piece of a line's outline that the drawing uses: defined and not a
// plain corner.
bool Present(const DWQB_OutlinePiece &p) { return (p.flags & DWQB_PIECE_DEFINED) && !(p.flags & DWQB_PIECE_EMPTY); }
int Subdivisions(const DWQB_OutlinePiece &p) { return (p.flags & DWQB_PIECE_CURVED) && p.count >= 2 ? p.count : 0; }
bool Drawable(const DWQB_Line *l) { return l->start && l->end && DWQB_Line_Kind(l) != 1; }

// Whether the calculation left the true outline of the walls: every line
// that is drawn has its two faces.
bool Outline_Available(const DWQB_Section *s) {
    bool any = false;
    for (const DWQB_Line *l = s->first_line; l; l = l->next) {
        if (!Drawable(l)) continue;
        if (!Present(l->piece[2]) || !Present(l->piece[7])) return false;
        any = true;
    }
    return any;
}

void Piece_Px(double t, const DWQB_OutlinePiece &p, int *x, int *y) {
    double py = 0, pz = 0;
    DWQB_Line_Point(t, &p, &py, &pz);
    To_Px(py, pz, x, y);
}

// Each wall's own band filled as one polygon through its outline pieces: a
// curved piece with n sub-pieces gives n points (the two faces twice as
// many), any other piece its start point.
void Fill_Outline_Polygons(const DWQB_Section *s) {
    std::vector<int> xy;
    const int old = pxQFgc();
    pxFgc(Outline_Fill());
    for (const DWQB_Line *l = s->first_line; l; l = l->next) {
        if (!Drawable(l)) continue;
        xy.clear();
        for (int k = 0; k < 10; ++k) {
            const DWQB_OutlinePiece &p = l->piece[k];
            if (!Present(p)) continue;
            int n = Subdivisions(p);
            if (n && (k == 2 || k == 7)) n *= 2;
            const int points = n ? n : 1;
            for (int i = 0; i < points; ++i) {
                int x, y;
                Piece_Px(n ? -1.0 + i * 2.0 / n : -1.0, p, &x, &y);
                xy.push_back(x);
                xy.push_back(y);
            }
        }
        if (xy.size() >= 6) pxFill(xy.data(), int(xy.size() / 2));
    }
    pxFgc(old);
}

// The visible edges of every wall: its outline pieces as polylines, without
// the inner edges where the wall joins others at a node.
void Draw_Outline_Lines(const DWQB_Section *s) {
    const int old = pxQFgc();
    pxFgc(Outline_Line());
    for (const DWQB_Line *l = s->first_line; l; l = l->next) {
        if (!Drawable(l)) continue;
        for (int k = 0; k < 10; ++k) {
            const DWQB_OutlinePiece &p = l->piece[k];
            if (!Present(p)) continue;
            if ((k == 0 || k == 4 || k == 5 || k == 9) && (p.flags & DWQB_PIECE_JOINT)) continue;
            const int n = Subdivisions(p) ? Subdivisions(p) : 1;
            int x0, y0;
            Piece_Px(-1.0, p, &x0, &y0);
            for (int i = 1; i <= n; ++i) {
                int x1, y1;
                Piece_Px(i == n ? 1.0 : -1.0 + i * 2.0 / n, p, &x1, &y1);
                pxLine(x0, y0, x1, y1);
                x0 = x1, y0 = y1;
            }
        }
    }
    pxFgc(old);
}

// The 30 colours of the warping contour, from red (the most negative
// ordinates) over yellow, green and cyan to blue (the most positive).
const int *Warping_Palette() {
    static int colours[30];
    static bool ready = false;
    if (!ready) {
        ready = true;
        for (int i = 0; i < 30; ++i) {
            const double hue = 240.0 * i / 29.0;  // degrees
            const double sector = hue / 60.0;
            const int k = int(sector);
            const double f = sector - k;
            double r = 0, g = 0, b = 0;
            switch (k) {
                case 0: r = 1, g = f; break;
                case 1: r = 1 - f, g = 1; break;
                case 2: g = 1, b = f; break;
                case 3: g = 1 - f, b = 1; break;
                default: b = 1; break;
            }
            colours[i] = (int(std::lround(255 * r)) << 16) | (int(std::lround(255 * g)) << 8) |
                         int(std::lround(255 * b));
        }
    }
    return colours;
}

// The warping ordinates about the shear centre as a contour over the
// triangulated outline: 29 levels evenly between -M and M, M the largest
// magnitude at a corner (at least 0.001).  False when the outline cannot be
// triangulated.
bool Fill_Warping_Contour() {
    DWQB_Triangulation *t = DWQB_Triangulate_Outline(DWQB_FRAME_CENTROID, 0, 0, DWQB_ANGLE_FROM_PRINCIPAL, 0,
                                                     DWQB_FRAME_SHEAR_CENTRE, 0, 0, nullptr);
    if (!t) return false;
    double m = 0.001;
    for (int i = 0; i < t->n_nodes; ++i) m = std::fmax(m, std::fabs(t->nodes[i].omega));
    float levels[29];
    for (int i = 1; i <= 29; ++i) levels[i - 1] = float(-m + i * (2 * m / 30));
    pxSCnt4(29, levels, 30, Warping_Palette());
    for (int i = 0; i < t->n_triangles; ++i) {
        const DWQB_TriangulationTriangle &tr = t->triangles[i];
        int xy[6];
        float v[3];
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            const int n = tr.node[k];
            if (n < 0 || n >= t->n_nodes) inside = false;
            if (!inside) break;
            To_Px(t->nodes[n].y, t->nodes[n].z, &xy[2 * k], &xy[2 * k + 1]);
            v[k] = float(t->nodes[n].omega);
        }
        if (inside) pxCnt3(xy, v);
    }
    DWQB_Free_Triangulation(t);
    return true;
}

// The true outline of every wall: filled when the section does not warp,
// else the contour of its warping ordinates.  False when the contour cannot
// be drawn (the walls are then drawn as strips).
bool Fill_True_Outline(const DWQB_Section *s) {
    const bool warps = std::fabs(s->values.omega_min) >= 0.001 || std::fabs(s->values.omega_max) >= 0.001;
    if (warps) return Fill_Warping_Contour();
    Fill_Outline_Polygons(s);
    return true;
}

}  // namespace

void Wall_Quadrilateral(int x[4], int y[4], double y1, double z1, double y2, double z2, double t) {
    double dy = y2 - y1, dz = z2 - z1;
    const double length = std::hypot(dy, dz);
    if (length > 0) {
        dy *= t / 2 / length;
        dz *= t / 2 / length;
    }
    To_Px(y1 - dz, z1 + dy, &x[0], &y[0]);
    To_Px(y1 + dz, z1 - dy, &x[1], &y[1]);
    To_Px(y2 + dz, z2 - dy, &x[2], &y[2]);
    To_Px(y2 - dz, z2 + dy, &x[3], &y[3]);
}

void Draw_Point_Marker(int x, int y) {
    static const unsigned char black[7] = {0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38};
    static const unsigned char face[7] = {0x00, 0x00, 0x04, 0x04, 0x0C, 0x38, 0x00};
    static const unsigned char button[7] = {0x00, 0x38, 0x48, 0x48, 0x70, 0x00, 0x00};
    static const unsigned char sun[7] = {0x00, 0x00, 0x10, 0x30, 0x00, 0x00, 0x00};
    static const unsigned char white[7] = {0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00};
    const unsigned char *masks[5] = {black, face, button, sun, white};
    const int colours[5] = {BLACK_CI, MENUE_CI, BUTTON_CI, MENUE_SUN_CI, WHITE_CI};
    const int old = pxQFgc();
    for (int i = 0; i < 5; ++i) {
        pxFgc(colours[i]);
        pxMask(x, y, 3, 3, 7, 7, masks[i], 1);
    }
    pxFgc(old);
}

int QTypOps_Draw(const SectionData *record, double x, double scale, Section_To_Px to_px, void *) {
    if (!record || !record->cross_section) return 0;
    const QTyp *q = static_cast<const QTyp *>(record->cross_section);
    if (!QTyp_Calc_Section_Values(q, x, nullptr, 1)) return 0;
    const Colours &c = Draw_Colours();
    g_to_px = to_px;
    const int old = pxQFgc();
    DWQB_Section *s = DWQB_Get_Section();
    double h = 0, b = 0;
    int px[4], py[4];
    if (QTyp_Get_Flat_Dimensions(q, x, &h, &b)) {
        Wall_Quadrilateral(px, py, 0, -h / 2, 0, h / 2, b);
        pxFgc(c.wall);
        Quad_Fill(px, py);
        pxFgc(c.wall_line);
        Quad_Outline(px, py);
    } else if (!s || !s->first_line) {
        pxFgc(old);
        return 0;
    } else if (Outline_Available(s) && Fill_True_Outline(s)) {
        Draw_Outline_Lines(s);
    } else {
        pxFgc(c.wall);
        for (DWQB_Line *l = s->first_line; l; l = l->next) {
            if (!l->start || !l->end) continue;
            Wall_Quadrilateral(px, py, l->start->y, l->start->z, l->end->y, l->end->z, l->t_mean);
            Quad_Fill(px, py);
        }
        pxFgc(c.wall_line);
        for (DWQB_Line *l = s->first_line; l; l = l->next) {
            if (!l->start || !l->end) continue;
            Wall_Quadrilateral(px, py, l->start->y, l->start->z, l->end->y, l->end->z, l->t_mean);
            Quad_Outline(px, py);
        }
    }
    // Principal axes through the centroid, the first longer on its positive side.
    const double yS = s ? s->values.y_S : 0, zS = s ? s->values.z_S : 0, a = s ? s->values.alpha : 0;
    const double f = 0.3 * scale, ca = std::cos(a), sa = std::sin(a);
    pxFgc(c.axis1);
    Line_Px(yS - f * ca, zS - f * sa, yS + 2 * f * ca, zS + 2 * f * sa);
    pxFgc(c.axis2);
    Line_Px(yS + f * sa, zS - f * ca, yS - 2 * f * sa, zS + 2 * f * ca);
    Pop_RFont(1);
    int sx, sy;
    To_Px(yS, zS, &sx, &sy);
    Draw_Point_Marker(sx, sy);
    pxFgc(c.label);
    pxText(sx + 6, sy + 8, "S");
    const double yM = s ? s->values.y_M : 0, zM = s ? s->values.z_M : 0;
    if (std::fabs(yM - yS) < 1e-5 && std::fabs(zM - zS) < 1e-5) {
        pxText(sx + 14, sy + 8, "=M");
    } else {
        int mx, my;
        To_Px(yM, zM, &mx, &my);
        Draw_Point_Marker(mx, my);
        pxFgc(c.label);
        pxText(mx + 6, my + 8, "M");
    }
    Push_RFont();
    pxFgc(old);
    return 1;
}
