// drawsys.h - the drawn system: the drawing-side model of the system view.
// Per system view a copy list of the section nodes, per lane row the lane
// copies of the loads, both rebuilt in stages (levels 0, 1, 2) so that an
// edit only lowers a level and the next drawing rebuilds what is missing;
// the geometry that maps beam coordinates (m) to pixels; and the list of
// mouse-area handles waiting to be freed after the next repaint.
//
// What differs per application (view kinds, extents, band settings, which
// part of a load a lane shows) comes through the hooks below.  The copy
// lists, the levels, the geometry and the release list are module state.
#pragma once

struct BeamSection;
struct SectionData;
struct SupportView;
struct BandSettings;
struct LineLoad;
struct PointLoad;
struct PtrArr;

constexpr int DRAWN_VIEW_MAX = 3;
constexpr int DRAWN_ROW_MAX = 3;

struct DrawnSystem_Hooks {
    int (*view_kind)(int view);                    // table of the view kinds
    int (*row_kind)(int row);                      // table of the lane-row kinds
    SectionData *(*view_extents)(BeamSection *copy, const BeamSection *node, int view);
    void (*before_free_view_copy)(BeamSection *copy);
    void (*view_band_settings)(int view, BandSettings *settings);
    void (*lane_band_settings)(int row, int lane, BandSettings *settings);
    // 0 no (further) part in the row, 1 the last part, negative more follow
    int (*line_load_lane_copy)(LineLoad *copy, LineLoad *load, int row, int number);
    int (*point_load_lane_copy)(PointLoad *copy, PointLoad *load, int row, int number);
    // told before a lane copy of a load is deleted; the copy is answered
    LineLoad *(*before_delete_line_load_copy)(LineLoad *copy);
    PointLoad *(*before_delete_point_load_copy)(PointLoad *copy);
    int (*support_view)(const BeamSection *copy, SupportView *out);
    int (*is_relayout)(void);                      // 1 while the window is laid out anew
    double (*scale_factor)(int index);             // drawing scale factors, 1 without
    int (*lane_index)(int loadcase_id);            // lane of a load case inside its row
    int (*selected_result)(void);                  // entry of the result window's list
};
void Set_DrawnSystem_Hooks(const DrawnSystem_Hooks *hooks);
const DrawnSystem_Hooks &DrawnSystem_Hooks_In_Use(void);

// Number of views (2) and of lane rows (3), set by the application.
void Set_System_View_Count(int views);
void Set_Lane_Row_Count(int rows);
int System_View_Count(void);
int Lane_Row_Count(void);
int Lanes_Per_Row(void);

void Rebuild_System(int level);
void Layout_System_View(int level);
void Invalidate_System_Graphics(void);
int System_Level(void);
int Lane_Level(void);

// View geometry: the system view's rectangle and the styles of titles and
// labels (0x1000, 0x2000), then the rotation is installed.
void Set_System_View_Rect(int x0, int y0, int x1, int y1);
void Set_System_View_Styles(int header_style, int label_style);
int Header_Style(void);
int Label_Style(void);
void Set_System_View_Geometry(void);
void Install_System_Rotation(void);
int System_X_Origin(void);
int System_Drawing_Width(void);
int Label_Offset_Left(void);
int Label_Offset_Right(void);

int Beam_X_To_Px(double x);
int Length_To_Px(double length);
int Signed_Length_To_Px(double length);

// Copy lists.
BeamSection *View_First_Copy(int view);
BeamSection *View_Last_Copy(int view);
int Current_View(void);
void Set_Current_View(int view);

// Lane copies of the rows; the current row is shared with the band layout
// and the load drawing.
PtrArr *Lane_Line_Loads(int row);
PtrArr *Lane_Point_Loads(int row);
int Current_Lane_Row(void);
void Set_Current_Lane_Row(int row);
void Clear_Load_Lane(int row);

// Release list of mouse-area handles.
int Queue_Released_Handle(int handle);
void Free_Released_Handles(void);
int Released_Handle_Count(void);
// Frees a handle now, or only forgets it while a re-layout is pending.
void Release_Handle_Now(int *handle);
void Clear_Section_Graphics(BeamSection *node);
int Is_Relayout_Pending(void);
double Drawing_Scale_Factor(int index);
