// ctrlpt_dialog.h - the dialog "Kontrollpunkte": the whole control-point list
// edited at once, one tab and row table per kind of point, and per row the
// sheet "Druckoptionen" for the point's own print options.  Nothing changes
// in the list until the user confirms; confirming rebuilds and sorts it.
#pragma once

// One row of the dialog's tables (one per point).
struct CtrlPtRow {
    int from_end;
    int export_forces;
    int detail;
    int print_mode;      // 0 "maximal", 1 "standard", 2 "individuell"
    int colour;
    int print_flags;     // packed print options
    int open_options;    // set by the button "Druckoptionen"; the next drawing opens the sheet
    double number;
    double s;
    double x, y;
    char name[91];       // blank-padded to 90 characters
};

// Runs the dialog; 1 on every road.
int Edit_Control_Points(void);
// The check editor's control-point hook: the same dialog.
int App_Check_Editor_CtrlPts(void);

// The parts of the dialog that the view areas call back.
void Draw_CtrlPt_Dialog_Head(int head_area, int *button_target);
void Draw_CtrlPt_Tabs(int x0, int y0, int x1, int y1, void *user);
int Draw_CtrlPt_Row(int mode, int area, int x, int y, void *row);

// The sheet "Druckoptionen" on a row of the given kind (1 nodes, 2 sections):
// OK packs the options into the row, cancel leaves it.  Answers 1 for OK.
int Edit_CtrlPt_Print_Options(CtrlPtRow *row, int kind);
