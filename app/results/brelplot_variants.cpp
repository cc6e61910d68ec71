// brelplot_variants.cpp - the curve panels and value ranges of curves given
// as arrays or taken from the selected result item straight from the
// analysis core, and their printed counterparts for output-list files.
#include <cstdio>

#include "app/results/brelplot.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/loads/load.h"
#include "platform/graphics_tools/xyplot.h"
#include "platform/ui_runtime/rotation.h"

namespace {

// The virtual rectangle of a printed plot.
constexpr int kPrintRight = 600, kPrintBottom = 100;

int clamp_curves(int curves) { return curves < 0 ? 0 : curves > MAX_PLOT_CURVES ? MAX_PLOT_CURVES : curves; }

// Bases and strides of up to five arrays, null strides 1.
int array_curves(const double* const* arrays, const int* strides, int curves, const double** bases, int* steps) {
    curves = clamp_curves(curves);
    for (int i = 0; i < curves; ++i) {
        if (!arrays[i]) return 0;
        bases[i] = arrays[i];
        steps[i] = strides ? strides[i] : 1;
    }
    return curves;
}

// The curves of one column of a family, each one stride apart.
int family_curves(const ResultFamily& f, int column, int curves, const double** bases, int* steps) {
    curves = clamp_curves(curves);
    for (int i = 0; i < curves; ++i) {
        bases[i] = f.values + long(column) * f.per_column;
        steps[i] = f.stride;
    }
    return curves;
}

void draw_panel(int key, const double* x, int points, const double* const* bases, const int* strides,
                const int* offsets, int curves, int x1, int y1, int x2, int y2, int flags, const char* title,
                const char* unit, double scale, double ymin, double ymax) {
    char caption[120] = "";
    if (unit) std::snprintf(caption, sizeof caption, "in %s", unit);
    Draw_Rect_End_Labels(x1, y1, x2, y2, title, unit ? caption : nullptr);
    int a, b, c, d;
    pxInvRotateRect(x1, y1, x2, y2, &a, &b, &c, &d);
    Map_Points_To_Sections(key, points, x);
    XYPlotSimple record;
    Fill_XY_Plot_Record_Flagged(a, b, c, d, flags, curves, points, strides, offsets, x, bases, scale, &record);
    if (ymin < record.yMin) record.yMin = float(ymin);
    if (ymax > record.yMax) record.yMax = float(ymax);
    drawXYPlotSimpleFrame(&record);
}

int print_frame(void* file, int key, const double* x, int points, const double* const* bases, const int* strides,
                const int* offsets, int curves, int flags, double scale, double ymin, double ymax, int value) {
    Map_Points_To_Sections(key, points, x);
    XYPlotSimple record;
    Fill_XY_Plot_Record(0, 0, kPrintRight, kPrintBottom, flags, curves, points, strides, offsets, x, bases, scale,
                        &record);
    if (ymin < record.yMin) record.yMin = float(ymin);
    if (ymax > record.yMax) record.yMax = float(ymax);
    return printXYPlotSimpleFrame(file, &record, value);
}

}  // namespace

// ---- arrays ---------------------------------------------------------------

void Draw_Curve_Panel_Arrays(const double* x, int points, const double* const* arrays, const int* strides,
                             const int* offsets, int curves, int x1, int y1, int x2, int y2, int flags,
                             const char* title, const char* unit, double scale, double ymin, double ymax) {
    if (!x || points <= 0 || !arrays) return;
    const double* bases[MAX_PLOT_CURVES];
    int steps[MAX_PLOT_CURVES];
    const int n = array_curves(arrays, strides, curves, bases, steps);
    if (n == 0 && clamp_curves(curves) > 0) return;
    draw_panel(-1, x, points, bases, steps, offsets, n, x1, y1, x2, y2, flags, title, unit, scale, ymin, ymax);
}

void Draw_Curve_Panel_Arrays_Flat(const double* x, int points, int stride, int curves, const double* a0,
                                  const double* a1, const double* a2, const double* a3, const double* a4,
                                  int x1, int y1, int x2, int y2, int flags, const char* title,
                                  const char* unit, double scale, double ymin, double ymax) {
    const double* arrays[MAX_PLOT_CURVES] = {a0, a1, a2, a3, a4};
    const int strides[MAX_PLOT_CURVES] = {stride, stride, stride, stride, stride};
    Draw_Curve_Panel_Arrays(x, points, arrays, strides, nullptr, curves, x1, y1, x2, y2, flags, title, unit, scale,
                            ymin, ymax);
}

void Curve_Bases_Range(int points, const double* const* bases, const int* strides, const int* offsets, int curves,
                       double scale, double* min, double* max) {
    if (!bases || !strides) return;
    curves = clamp_curves(curves);
    for (int i = 0; i < curves; ++i)
        if (!bases[i]) return;
    *min = 0;
    *max = 0;
    for (int i = 0; i < curves; ++i)
        for (int p = 0; p < points; ++p) {
            const double v = bases[i][(offsets ? offsets[i] : 0) + long(p) * strides[i]] * scale;
            if (v < *min) *min = v;
            if (v > *max) *max = v;
        }
}

void Curve_Arrays_Range(int points, const double* const* arrays, const int* strides, const int* offsets,
                        int curves, double scale, double* min, double* max) {
    if (!arrays) return;
    const double* bases[MAX_PLOT_CURVES];
    int steps[MAX_PLOT_CURVES];
    const int n = array_curves(arrays, strides, curves, bases, steps);
    if (n == 0 && clamp_curves(curves) > 0) return;
    Curve_Bases_Range(points, bases, steps, offsets, n, scale, min, max);
}

void Fill_XY_Plot_Record_Flagged(int x1, int y1, int x2, int y2, int flags, int curves, int points,
                                 const int* strides, const int* offsets, const double* x,
                                 const double* const* bases, double scale, XYPlotSimple* out) {
    Fill_XY_Plot_Record(x1, y1, x2, y2, flags | XYPLOT_LABEL_EXTREMES, curves, points, strides, offsets, x, bases,
                        scale, out);
}

// ---- the selected result ----------------------------------------------------

bool Selected_Result_Family(ResultFamily* out) {
    const int kind = Selected_Result_Kind(), number = Selected_Result_Number();
    const double* x = nullptr;
    const double* values = nullptr;
    int places = 0, count = 0, size = 0, per_column = 1;
    if (kind == 1 || kind == 4) {
        ClcBrel_Get_PointEnvelope(&x, &values, &places, &count, &size);
    } else if (kind == 3) {
        ClcBrel_Get_PointExtremes(&x, &values, &places, &count, &size);
        // One point holds the min and the max plane of s x s values; the
        // minimum of component c lies on the min plane's diagonal.
        const int s = ClcBrel_Get_PointStride();
        if (s <= 0 || size != 2 * s * s) return false;
        per_column = s + 1;
    } else {
        ClcBrel_Get_PointResults(&x, &values, &places, &count, &size);
    }
    if (!x || !values || places <= 0 || size <= 0 || number < 0 || number >= count) return false;
    *out = ResultFamily{x, values + long(number) * places * size, places, size, per_column};
    return true;
}

void Draw_Selected_Result_Panel(int column, int x1, int y1, int x2, int y2, int flags, const char* title,
                                const char* unit, int curves, const int* offsets, double scale, double ymin,
                                double ymax) {
    ResultFamily f;
    if (!Selected_Result_Family(&f)) return;
    const double* bases[MAX_PLOT_CURVES];
    int steps[MAX_PLOT_CURVES];
    const int n = family_curves(f, column, curves, bases, steps);
    draw_panel(Selected_Result_Kind(), f.x, f.points, bases, steps, offsets, n, x1, y1, x2, y2, flags, title, unit,
               scale, ymin, ymax);
}

void Draw_Selected_Result_Panel_Flat(int column, int x1, int y1, int x2, int y2, int flags, const char* title,
                                     const char* unit, int curves, int o0, int o1, int o2, int o3, int o4,
                                     double scale, double ymin, double ymax) {
    const int offsets[MAX_PLOT_CURVES] = {o0, o1, o2, o3, o4};
    Draw_Selected_Result_Panel(column, x1, y1, x2, y2, flags, title, unit, curves, offsets, scale, ymin, ymax);
}

void Selected_Result_Range(int column, int curves, const int* offsets, double scale, double* min, double* max) {
    ResultFamily f;
    if (Selected_Result_Family(&f)) Result_Curve_Range(&f, column, curves, offsets, scale, min, max);
}

// ---- printed plots ------------------------------------------------------------

void Init_XY_Plot_Print_Header(int flags, int points, const double* x, XYPlotSimple* out) {
    Fill_XY_Plot_Record(0, 0, kPrintRight, kPrintBottom, flags, 0, points, nullptr, nullptr, x, nullptr, 1.0, out);
}

int Print_Curve_Plot_Header(void* file, const double* x, int points, int flags, int first, int second) {
    if (!file || !x || points <= 0) return 0;
    XYPlotSimple record;
    Init_XY_Plot_Print_Header(flags, points, x, &record);
    return printXYPlotSimpleHeader(file, &record, 0, 0, 14.5, 2.5, first, second);
}

int Print_Selected_Plot_Header(void* file, int flags, int first, int second) {
    ResultFamily f;
    if (!Selected_Result_Family(&f)) return 0;
    return Print_Curve_Plot_Header(file, f.x, f.points, flags, first, second);
}

int Print_Curve_Plot_Range(void* file, const double* x, int points, const double* const* arrays,
                           const int* strides, const int* offsets, int curves, int flags, double scale,
                           double ymin, double ymax, int value) {
    if (!file || !x || points <= 0 || !arrays) return 0;
    const double* bases[MAX_PLOT_CURVES];
    int steps[MAX_PLOT_CURVES];
    const int n = array_curves(arrays, strides, curves, bases, steps);
    if (n == 0 && clamp_curves(curves) > 0) return 0;
    return print_frame(file, -1, x, points, bases, steps, offsets, n, flags, scale, ymin, ymax, value);
}

int Print_Curve_Plot(void* file, const double* x, int points, const double* const* arrays, const int* strides,
                     const int* offsets, int curves, int flags, double scale, int value) {
    return Print_Curve_Plot_Range(file, x, points, arrays, strides, offsets, curves, flags, scale, 0.0, 0.0,
                                  value);
}

int Print_Selected_Plot_Range(void* file, int column, int curves, const int* offsets, int flags, double scale,
                              double ymin, double ymax, int value) {
    ResultFamily f;
    if (!file || !Selected_Result_Family(&f)) return 0;
    const double* bases[MAX_PLOT_CURVES];
    int steps[MAX_PLOT_CURVES];
    const int n = family_curves(f, column, curves, bases, steps);
    return print_frame(file, Selected_Result_Kind(), f.x, f.points, bases, steps, offsets, n, flags, scale, ymin,
                       ymax, value);
}

int Print_Selected_Plot(void* file, int column, int curves, const int* offsets, int flags, double scale,
                        int value) {
    return Print_Selected_Plot_Range(file, column, curves, offsets, flags, scale, 0.0, 0.0, value);
}
