// brelplot.h - the plot helpers of the result window: curve panels handed
// to the graphics tools' XY-plot frame, bar panels of values per support
// drawn with the rotated drawing, their value ranges, heights and sums, and
// the table that marks the result points lying on section nodes.
#pragma once

struct XYPlotSimple;

// Margins of the result panels (pixels) left and right of the plot.
constexpr int RESULT_LEFT_MARGIN = 30;
constexpr int RESULT_RIGHT_MARGIN = 30;
constexpr int MAX_PLOT_CURVES = 5;

// The arrays of one result kind along the beam: x of every point (m), the
// values (point-major), the number of points, the step between the values
// of consecutive points and the number of values per result column.
struct ResultFamily {
    const double* x;
    const double* values;
    int points;
    int stride;
    int per_column;
};

// ---- curve panels ---------------------------------------------------------
void Draw_Result_Curve_Panel(const ResultFamily* family, int column, int x1, int y1, int x2, int y2,
                             int flags, const char* title, const char* unit, int curves,
                             const int* offsets, double scale, double ymin, double ymax);
void Result_Curve_Range(const ResultFamily* family, int column, int curves, const int* offsets,
                        double scale, double* min, double* max);
void Fill_XY_Plot_Record(int x1, int y1, int x2, int y2, int flags, int curves, int points,
                         const int* strides, const int* offsets, const double* x,
                         const double* const* bases, double scale, XYPlotSimple* out);
// The plot frame's segment callback (the record is its user data): row -1
// the node numbers of points i and i + 1 (with the record's flag 0x20),
// row 0 their x, row r in 1..curves curve r's values times the scale.
void Plot_Segment_Values(int row, int point, void* record, double* first, double* second);
// The same callback under the name the result plot helpers know it by.
inline constexpr void (*XY_Plot_Segment_Values)(int, int, void*, double*, double*) = Plot_Segment_Values;

// ---- node table -----------------------------------------------------------
// Node number of every point (section index + 1 at a section start, + 2 at
// its end, -1 elsewhere); rebuilt after a new calculation, for another key
// or always for a negative key.
void Map_Points_To_Sections(int key, int points, const double* x);
// The table (null when it could not grow) and its length.
const int* Plot_Node_Numbers(int* count);

// ---- bar panels -----------------------------------------------------------
struct FillPanelDesc;
using FillValueFn = int (*)(int row, int sub, void* user, double* x, double* values);

struct FillPanelDesc {
    int kind;             // low 12 bits: 2 min/max pairs, else one value; 0x1000 sum sub-indices,
                          // 0x2000 keep the given scale, 0x4000 digits from the descriptor
    int rows;
    int per_row;          // sub-indices
    FillValueFn value;
    const char* caption;
    const char* unit;
    void* user;
    int digits;
    int baseline;         // pixels above the axis (written by the height)
    double scale;         // pixels per value unit (written by the height)
    double factor;
    const double* positions;
    const double* plane;
    int column;
    int second_column;
    int cases, components, per_node;
};

constexpr int FILL_MINMAX = 2;
constexpr int FILL_SUM = 0x1000;
constexpr int FILL_KEEP_SCALE = 0x2000;
constexpr int FILL_OWN_DIGITS = 0x4000;

int Fill_Panel_Height(const FillPanelDesc* desc, int* above, double* scale);
void Draw_Fill_Panel(int x1, int y1, int x2, int y2, const FillPanelDesc* desc, int above, double scale);
void Draw_Fill_Bar(int kind, int x, int axis, const double* values, double scale, int digits);
void Sum_Fill_Values(const FillPanelDesc* desc, int sub, double sums[2]);

// ---- curves from arrays, the selected result, printed plots ----------------
// Curves given as up to five arrays, each with its own stride (null: 1) and
// offset (null: 0) from its first value; key as for Map_Points_To_Sections.
void Draw_Curve_Panel_Arrays(const double* x, int points, const double* const* arrays, const int* strides,
                             const int* offsets, int curves, int x1, int y1, int x2, int y2, int flags,
                             const char* title, const char* unit, double scale, double ymin, double ymax);
// The same with the five arrays (unused ones null) as single arguments, all
// with one stride.
void Draw_Curve_Panel_Arrays_Flat(const double* x, int points, int stride, int curves, const double* a0,
                                  const double* a1, const double* a2, const double* a3, const double* a4,
                                  int x1, int y1, int x2, int y2, int flags, const char* title,
                                  const char* unit, double scale, double ymin, double ymax);
// The analysis core's arrays of the result window's selected item (its
// kind and number): kinds 1 and 4 the envelope, kind 3 the extremisation
// envelopes (column c is the minimum of component c, offset s * s its
// maximum, s the values per point), other kinds the point results of the
// item's load case.  False when the core has none for it.
bool Selected_Result_Family(ResultFamily* out);
void Draw_Selected_Result_Panel(int column, int x1, int y1, int x2, int y2, int flags, const char* title,
                                const char* unit, int curves, const int* offsets, double scale, double ymin,
                                double ymax);
void Draw_Selected_Result_Panel_Flat(int column, int x1, int y1, int x2, int y2, int flags, const char* title,
                                     const char* unit, int curves, int o0, int o1, int o2, int o3, int o4,
                                     double scale, double ymin, double ymax);
// Value ranges (both start at 0, so the range holds 0): of arrays (null
// strides 1), of curve bases with their strides, of the selected result.
// Missing data leaves min and max unchanged.
void Curve_Arrays_Range(int points, const double* const* arrays, const int* strides, const int* offsets,
                        int curves, double scale, double* min, double* max);
void Curve_Bases_Range(int points, const double* const* bases, const int* strides, const int* offsets,
                       int curves, double scale, double* min, double* max);
void Selected_Result_Range(int column, int curves, const int* offsets, double scale, double* min,
                           double* max);
// Fill_XY_Plot_Record with the labels of the extremes (0x1000000) added.
void Fill_XY_Plot_Record_Flagged(int x1, int y1, int x2, int y2, int flags, int curves, int points,
                                 const int* strides, const int* offsets, const double* x,
                                 const double* const* bases, double scale, XYPlotSimple* out);
// The record of a printed plot header: rectangle 30, 3, 570, 88 of the
// virtual plot (0, 0)-(600, 100), no curves, scale 1.
void Init_XY_Plot_Print_Header(int flags, int points, const double* x, XYPlotSimple* out);
// Printed plots into an output-list file: the header (at 0, 0, 14.5 x 2.5
// with the caller's two values) and the plot frame (with the caller's
// value) in the virtual rectangle (0, 0)-(600, 100), for given arrays or
// for the selected result; the plain forms widen the range to hold 0, the
// _Range forms by the caller's y min and y max.  The answer is the graphics
// tools' (0 without data).
int Print_Curve_Plot_Header(void* file, const double* x, int points, int flags, int first, int second);
int Print_Selected_Plot_Header(void* file, int flags, int first, int second);
int Print_Curve_Plot(void* file, const double* x, int points, const double* const* arrays, const int* strides,
                     const int* offsets, int curves, int flags, double scale, int value);
int Print_Curve_Plot_Range(void* file, const double* x, int points, const double* const* arrays,
                           const int* strides, const int* offsets, int curves, int flags, double scale,
                           double ymin, double ymax, int value);
int Print_Selected_Plot(void* file, int column, int curves, const int* offsets, int flags, double scale,
                        int value);
int Print_Selected_Plot_Range(void* file, int column, int curves, const int* offsets, int flags, double scale,
                              double ymin, double ymax, int value);
