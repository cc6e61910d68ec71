// loadutil.h - what point loads and line loads share: their value records
// (the full set of values handed to the analysis), the counts the application
// keeps of them, the calls into the application shell that freeing and
// editing need, and the helpers for the numbers of imperfection load cases.
//
// The counts, the installed shell calls and the self-weight direction are
// this module's state.
#pragma once

#include "kalkextr/model/loadcase.h"

struct BeamSection;
struct PointLoad;
struct LineLoad;
struct PickArea;
struct Activity;
struct ActionExt;
struct LoadCaseExt;

// Values of a point load (value kinds in sload.h).
struct PointLoadValues {
    int kind;            // 0 = no values
    int side;            // 1 = left face of the cut (the section ending there)
    double values[6];
    double geometry[6];  // [0], [1] eccentricities y, z (m); [4] angle (degrees)
    int reserved;
    PointLoad *owner;
};

// Values of a line load: a start set and an end set, each values 1 to 6
// followed by geometry 1 to 6.
struct LineLoadValues {
    int kind;
    double start[12];
    double end[12];
    int reserved;
    LineLoad *owner;
};

// Counts of live records; the calculation starts only with a load.
struct Load_Counts {
    int line_loads;          // master line loads
    int point_loads;         // master point loads
    int action_exts;
    int loadcase_exts;
    int selected_line_loads;
    int selected_imperfections;
    int selected_point_loads;
};
Load_Counts *Get_Load_Counts(void);

// Calls into the application shell.  Every entry may be null: that step is
// then skipped (a null edit answers "unchanged").
struct Load_Shell_Hooks {
    void (*tree_forget_object)(void *object);        // object-tree item of a freed record
    void (*queue_released_handle)(int mouse_area);    // mouse areas are freed after drawing
    void (*remove_pick_area)(PickArea *area);
    void (*remove_activity)(Activity *entry);         // selection entry
    int (*edit_loadcase_checks)(LoadCaseExt *ext);    // 1 when the action editor changed something
    int (*edit_action_checks)(ActionExt *ext);
    void (*request_redraw)(int code);
    void (*mark_changed)(void);                       // system must be rebuilt, results stale
    int (*is_relayout)(void);                         // 1 while the window is laid out anew
    // The loads of the expanded load cases are about to be freed and made
    // anew by a calculation: drawing copies of them must go, and the window
    // is drawn again when the calculation is over.
    void (*expanded_loads_renewed)(void);
};
void Set_Load_Shell_Hooks(const Load_Shell_Hooks *hooks);  // null: none
const Load_Shell_Hooks *Get_Load_Shell_Hooks(void);

// Helpers that go through the hooks and accept null handles.
void Load_Forget_Tree_Item(void *object);
void Load_Release_Mouse_Area(int *mouse_area);
void Load_Remove_Pick_Area(PickArea **area);
void Load_Remove_Activity(Activity **entry);

// Self-weight direction of the calculation (default (0, 0, 1)).
void Set_Load_Gravity(double gx, double gy, double gz);
void Get_Load_Gravity(double *gx, double *gy, double *gz);

// ---- value records ----------------------------------------------------
PointLoadValues *PointLoadValues_New(PointLoad *load);
void PointLoadValues_Reset(PointLoad *load);
PointLoad *PointLoadValues_Copy(const PointLoad *source, PointLoad *target);
void PointLoadValues_Free(PointLoad *load);

LineLoadValues *LineLoadValues_New(LineLoad *load);
void LineLoadValues_Reset(LineLoad *load);
LineLoad *LineLoadValues_Copy(const LineLoad *source, LineLoad *target);
// Copies the source's record into the target's and interpolates the start set
// at the fraction s and the end set at the fraction e of the source's length.
LineLoad *LineLoadValues_Split(const LineLoad *source, LineLoad *target, double s, double e);
void LineLoadValues_Free(LineLoad *load);

// ---- imperfection load cases ------------------------------------------
int Is_Imperfection_Case(const Lastfall *lastfall);
int Imperfection_Case_Number(const Lastfall *lastfall);
int Imperfection_Case_Number_Of(const KWXParamHeader *header);
int Imperfection_Case_Id(int n);
int Imperfection_Case_Id_B(int n);
