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
