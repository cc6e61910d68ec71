// brelplot.cpp - curve panels through the XY-plot frame, bar panels of the
// support values, their ranges, heights and sums, and the node table of the
// result points.  The node table and the bar colours are this module's state.
#include "app/results/brelplot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/options/scale_settings.h"
#include "brelcalc/clcbrel.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/system/system0.h"
#include "platform/device_clip.h"
#include "platform/graphics_tools/xyplot.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

int* g_nodes = nullptr;
int g_node_count = 0;
int g_node_capacity = 0;
int g_node_calc = -1;
int g_node_key = -1;

// Colours of the bars, asked from the runtime at the first bar.
struct BarColours {
    bool known = false;
    int blue, red, white, black, yellow, grey;
} g_colours;

// Hatch of the minimum bars.
const unsigned char kHatch[8] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};

void colours() {
    if (g_colours.known) return;
    g_colours.blue = Nearest_Color_Index(0, 0, 255);
    g_colours.red = Nearest_Color_Index(255, 0, 0);
    g_colours.white = WHITE_CI;
    g_colours.black = BLACK_CI;
    g_colours.yellow = Nearest_Color_Index(255, 255, 0);
    g_colours.grey = Nearest_Color_Index(100, 100, 85);
    g_colours.known = true;
}

// The row's value at sub-index s, or the sums over all sub-indices with
// FILL_SUM; false when no accessor answered.
bool row_values(const FillPanelDesc* d, int row, int s, double* x, double v[2]) {
    v[0] = v[1] = 0;
    if (!(d->kind & FILL_SUM)) return d->value(row, s, d->user, x, v) != 0;
    bool any = false;
    for (int k = 0; k < d->per_row; ++k) {
        double w[2] = {0, 0};
        if (!d->value(row, k, d->user, x, w)) continue;
        v[0] += w[0];
        v[1] += w[1];
        any = true;
    }
    return any;
}

}  // namespace

// ---- curve panels ---------------------------------------------------------

void Plot_Segment_Values(int row, int point, void* record, double* first, double* second) {
    const auto* r = static_cast<const XYPlotSimple*>(record);
    *first = *second = 0;
    if (!r) return;
    if (row == -1) {
        *first = *second = -1;
        int n = 0;
        const int* nodes = Plot_Node_Numbers(&n);
        if ((r->flags & XYPLOT_NODE_NUMBERS) && nodes && point + 1 < n) {
            *first = nodes[point];
            *second = nodes[point + 1];
        }
    } else if (row == 0) {
        *first = r->xPositions[point];
        *second = r->xPositions[point + 1];
    } else if (row >= 1 && row <= r->curveCount && row <= MAX_PLOT_CURVES) {
        const double* c = r->curves[row - 1];
        const int s = r->strides[row - 1];
        *first = c[long(point) * s] * r->scale;
        *second = c[long(point + 1) * s] * r->scale;
    }
}

void Fill_XY_Plot_Record(int x1, int y1, int x2, int y2, int flags, int curves, int points,
                         const int* strides, const int* offsets, const double* x,
                         const double* const* bases, double scale, XYPlotSimple* out) {
    std::memset(out, 0, sizeof *out);
    if (curves > MAX_PLOT_CURVES) curves = MAX_PLOT_CURVES;
    if (curves < 0) curves = 0;
    out->kind = 0;
    out->left = x1 + RESULT_LEFT_MARGIN;
    out->top = y1 + 3;
    out->right = x2 - RESULT_RIGHT_MARGIN;
    out->bottom = y2 - 12;
    out->lastPoint = points - 1;
    out->curveCount = curves;
    out->segmentValues = Plot_Segment_Values;
    out->userData = out;
    out->beamLength = float(Get_Beam_Length());
    out->yMin = -0.1f;
    out->yMax = 0.1f;
    out->flags = flags;
    out->xPositions = x;
    out->scale = scale;
    double lo = out->yMin, hi = out->yMax;
    for (int i = 0; i < curves; ++i) {
        out->curves[i] = bases[i] + (offsets ? offsets[i] : 0);
        out->strides[i] = strides[i];
        for (int p = 0; p < points; ++p) {
            const double v = out->curves[i][long(p) * strides[i]] * scale;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    }
    out->yMin = float(lo);
    out->yMax = float(hi);
}

void Result_Curve_Range(const ResultFamily* f, int column, int curves, const int* offsets, double scale,
                        double* min, double* max) {
    if (!f || !f->values) return;
    const double* bases[MAX_PLOT_CURVES];
    int strides[MAX_PLOT_CURVES];
    for (int i = 0; i < MAX_PLOT_CURVES; ++i) bases[i] = f->values + long(column) * f->per_column, strides[i] = f->stride;
    Curve_Bases_Range(f->points, bases, strides, offsets, curves, scale, min, max);
}

void Draw_Result_Curve_Panel(const ResultFamily* f, int column, int x1, int y1, int x2, int y2, int flags,
                             const char* title, const char* unit, int curves, const int* offsets,
                             double scale, double ymin, double ymax) {
    if (!f || !f->values || f->points <= 0) return;
    const double* bases[MAX_PLOT_CURVES];
    int strides[MAX_PLOT_CURVES];
    for (int i = 0; i < MAX_PLOT_CURVES; ++i) bases[i] = f->values + long(column) * f->per_column, strides[i] = f->stride;
    Draw_Curve_Panel_Arrays(f->x, f->points, bases, strides, offsets, curves, x1, y1, x2, y2, flags, title, unit,
                            scale, ymin, ymax);
}

// ---- node table -----------------------------------------------------------

void Map_Points_To_Sections(int key, int n, const double* x) {
    if (g_node_calc == ClcBrel_Calculation_Count && key == g_node_key && key >= 0 && g_nodes) return;
    g_node_calc = ClcBrel_Calculation_Count;
    g_node_key = key;
    if (n > g_node_capacity) {
        int* grown = static_cast<int*>(std::realloc(g_nodes, sizeof(int) * size_t(n)));
        if (!grown) {
            std::free(g_nodes);
            g_nodes = nullptr;
            g_node_capacity = g_node_count = 0;
            return;
        }
        g_nodes = grown;
        g_node_capacity = n;
    }
    g_node_count = n;
    for (int i = 0; i < n; ++i) {
        g_nodes[i] = -1;
        int index = 0;
        for (const BeamSection* s = Get_First_Section(); s && s->next; s = s->next, ++index) {
            const double start = s->x, end = s->x + s->length;
            if (x[i] - 0.001 > end) continue;
            if (x[i] + 0.001 < start) break;
            if (std::fabs(x[i] - start) < 0.001) { g_nodes[i] = index + 1; break; }
            if (std::fabs(x[i] - end) < 0.001) { g_nodes[i] = index + 2; break; }
        }
    }
}

const int* Plot_Node_Numbers(int* count) {
    if (count) *count = g_nodes ? g_node_count : 0;
    return g_nodes;
}

// ---- bar panels -----------------------------------------------------------

int Fill_Panel_Height(const FillPanelDesc* d, int* above, double* scale) {
    if (!d || !d->value || d->rows <= 0 || d->per_row <= 0) {
        if (scale) *scale = 1.0;
        if (above) *above = 0;
        return 0;
    }
    double lo = 0, hi = 0;
    const bool pairs = (d->kind & 0xFFF) == FILL_MINMAX;
    for (int r = 0; r < d->rows; ++r) {
        const int subs = (d->kind & FILL_SUM) ? 1 : d->per_row;
        for (int s = 0; s < subs; ++s) {
            double x = 0, v[2];
            if (!row_values(d, r, s, &x, v)) continue;
            if (v[0] < lo) lo = v[0];
            const double top = pairs ? v[1] : v[0];
            if (top > hi) hi = top;
        }
    }
    double sc = scale ? *scale : 0.0;
    if (!((d->kind & FILL_KEEP_SCALE) && scale)) {
        sc = Get_Scale_Factor(SCALE_FORCES) * Load_Drawing_Scale();
        if (sc * (hi - lo) >= 101.0) sc = 100.0 / (hi - lo);
    }
    const int a = Device_Px(sc * hi + 25);
    if (above) *above = a;
    if (scale) *scale = sc;
    return Device_Px(33 - sc * lo + a);
}

void Draw_Fill_Bar(int kind, int x, int axis, const double* values, double scale, int digits) {
    colours();
    const int up = -1;   // values above the axis are drawn towards smaller y
    auto bar = [&](double v, int colour, bool hatched, bool text) {
        const int end = axis + up * int(std::lround(scale * v));
        pxFgc(colour);
        if (hatched) {
            pxSUFA(kHatch);
            pxSFA(1);
        }
        pxRotRect(x - 4, end < axis ? end : axis, x + 4, end < axis ? axis : end);
        if (hatched) pxSFA(0);
        pxFgc(g_colours.black);
        pxRotLine(x - 4, axis, x - 4, end);
        pxRotLine(x - 4, end, x + 4, end);
        pxRotLine(x + 4, end, x + 4, axis);
        if (text && std::fabs(v) > 0.005) {
            int sx, sy;
            pxRotate(x, end, &sx, &sy);
            Draw_Aligned_Float(sx, sy, v, 0x360, 8, digits, digits, g_colours.yellow, g_colours.black,
                               v >= 0 ? pxRotTextAlign(0xE2, 1) : pxRotTextAlign(0xCA, 1));
        }
    };
    if (kind == FILL_MINMAX) {
        const double mn = values[0], mx = values[1];
        if (mn >= 0) {
            bar(mx, g_colours.blue, false, true);
            bar(mn, g_colours.white, true, false);
        } else {
            bar(mn, g_colours.red, false, mn < -0.005);
            bar(mx, mx < 0 ? g_colours.white : g_colours.blue, mx < 0, mx > 0.005);
        }
    } else {
        const double v = values[0];
        const int colour = kind == 3 ? g_colours.grey : v >= 0 ? g_colours.blue : g_colours.red;
        bar(v, colour, false, true);
    }
}

void Draw_Fill_Panel(int x1, int y1, int x2, int y2, const FillPanelDesc* d, int above, double scale) {
    if (!d || Get_Beam_Length() <= 0) return;
    Draw_Rect_End_Labels(x1, y1, x2, y2, d->caption, d->unit);
    int a, b, c, e;
    pxInvRotateRect(x1, y1, x2, y2, &a, &b, &c, &e);
    const int axis = b + above;
    Pop_RFont(2);
    const int digits = (d->kind & FILL_OWN_DIGITS) ? d->digits : 3;
    const int kind = d->kind & 0xFFF;
    const int old = pxFgc(BLACK_CI);
    for (int r = 0; r < d->rows && d->value; ++r) {
        const int subs = (d->kind & FILL_SUM) ? 1 : d->per_row;
        for (int s = 0; s < subs; ++s) {
            double x = 0, v[2];
            if (!row_values(d, r, s, &x, v)) continue;
            if (v[0] == 0 && v[1] == 0) continue;
            Draw_Fill_Bar(kind, Beam_X_To_Px(x), axis, v, scale, digits);
        }
    }
    Push_RFont();
    pxFgc(BLACK_CI);
    for (const BeamSection* s = Get_First_Section(); s; s = s->next) {
        const int xs = Beam_X_To_Px(s->x);
        if (s->next) pxRotLine(xs, axis, Beam_X_To_Px(s->x + s->length), axis);
        pxRotLine(xs, axis - 2, xs, axis + 2);
    }
    pxFgc(old);
}

void Sum_Fill_Values(const FillPanelDesc* d, int sub, double sums[2]) {
    sums[0] = sums[1] = 0;
    if (!d || !d->value) return;
    for (int r = 0; r < d->rows; ++r) {
        double x = 0, v[2];
        if (!row_values(d, r, sub, &x, v)) continue;
        sums[0] += v[0];
        if ((d->kind & 0xFFF) == FILL_MINMAX) sums[1] += v[1];
    }
}
