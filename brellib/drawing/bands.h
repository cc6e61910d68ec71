// bands.h - the band layout of the system view and of the lane panels of the
// result window: one band per system view, then per action a title band and
// one load lane per lane row.  From the band settings and the drawn geometry
// of the lane copies of the loads it computes every band's heights and the y
// of its line (drawing coordinates, laid out from the panel's top towards
// smaller y), and the panel's total height.  The drawing of the system view
// and of the loads reads the results through the accessors below.
//
// The two band grids (system panel and result panels) are this module's
// state, recomputed by every layout call.
#pragma once

struct LineLoad;
struct PointLoad;

struct BandSettings {
    int flags;          // 0x100 sketch, 0x1000 mirrored, 0x2000 label above
    int reserved1, reserved2;
    int margin1;        // line-load side
    int margin2;        // point-load side
    int reserved3;
    int min_height;
    int axis_type, axis_flags, axis_scale, axis_dx, axis_dy;
    int ruler_flags;
    const char *label;
    int sketch_view;    // lane bands: the view whose extents are sketched
};

// Band flags of the grids.
constexpr int BAND_SKETCH = 0x100;
constexpr int BAND_MIRRORED = 0x1000;
constexpr int BAND_LABEL_ABOVE = 0x2000;
constexpr int BAND_HEADER_STYLE = 0x1000;   // stacked titles
constexpr int BAND_LABEL_STYLE = 0x2000;    // labels on lines of their own

// The extent callbacks of the three lane panels (system view, load case of
// the selected result, action of the selected extremisation).
int Layout_System_Panel(void);
int Layout_LoadCase_Panel(void);
int Layout_Extremierung_Panel(void);
int Layout_Lane_Bands(int slots);

void Get_View_Band_Settings(int view, BandSettings *settings);
void Get_Lane_Band_Settings(int row, int lane, BandSettings *settings);

void Add_PLoad_Band_Extent(const PointLoad *copy, int row);
void Add_LLoad_Band_Extent(const LineLoad *copy, int row);

// The lane band of the current row in action group `action` of the system
// panel (an index outside [0, G) stands for G): its line y, inner heights.
int Load_Lane_Y(int action, int lane, int *inner_below, int *inner_above);
int Load_Lane_Flags(int action, int lane);
int Result_Lane_Y(int lane, int *inner_below, int *inner_above);
int Result_Lane_Flags(int lane);

// One band slot of a grid, for the drawing.
struct BandSlot {
    int flags, inner_above, outer_above, inner_below, outer_below, line_y;
};
BandSlot System_Band_Slot(int slot);
BandSlot Result_Band_Slot(int slot);
int Laid_Out_Action_Groups(void);   // G of the last system layout
int Action_Area_Top(void);          // set by the drawing
void Set_Action_Area_Top(int y);
// Per view: negative-side and positive-side pixel extents of its copies.
int View_Negative_Extent(int view);
int View_Positive_Extent(int view);

int SLoad_Is_Original_Load(const PointLoad *load);
int LLoad_Is_Original_Load(const LineLoad *load);
