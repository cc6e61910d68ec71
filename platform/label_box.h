// label_box.h - the box a plot label takes and whether a straight piece of
// a curve runs through it: the screen's plots and the printed list's plots
// place their value labels by the same rules.
#pragma once

#include <algorithm>
#include <cstddef>

struct PlotLabelBox {
    double x0, y0, x1, y1;
    bool overlaps(const PlotLabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

struct PlotCurvePiece {
    double ax, ay, bx, by;
    size_t curve = 0;   // the curve the piece belongs to
};

// Whether the piece runs through the inside of the box (Liang-Barsky clip of
// the piece against it).
inline bool Piece_Crosses_Box(const PlotCurvePiece& l, const PlotLabelBox& b)
{
    double t0 = 0, t1 = 1;
    const double dx = l.bx - l.ax, dy = l.by - l.ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.ax - b.x0, b.x1 - l.ax, l.ay - b.y0, b.y1 - l.ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}
