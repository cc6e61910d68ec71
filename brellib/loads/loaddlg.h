// loaddlg.h - what the line-load and point-load sheets share: the remembered
// placement of each sheet, the block "Lastfallzuordnung" that assigns a load
// to an action and a load case, and the questions around deleting and
// accepting; and the two sheets, Edit_Line_Load_Dialog and Edit_Point_Load_Dialog.
#pragma once

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"

// Placement of one sheet: its centre, set on its first opening.
struct LoadDialogPlace {
    int cx, cy;
    int set;
};
// Frame of a sheet of the given half width and heights around the stored
// centre, pulled onto the screen; the centre follows the adjusted frame.
void Load_Dialog_Frame(LoadDialogPlace *place, int half_width, int up, int down, int *x0, int *y0,
                       int *x1, int *y1);

// List positions of the last assignment made in either sheet.
int *Load_Dialog_Last_Action(void);
int *Load_Dialog_Last_Case(void);

// The block "Lastfallzuordnung" of an open sheet.
struct LoadAssignment {
    Einwirkung *einwirkung;
    Lastfall *lastfall;
    int action_list, case_list;
    int action_pos, case_pos;
    int action_code, case_code;   // 2 and 3 in the point-load sheet, 21 and 22 in the line-load sheet
};
// Builds the block at (x, y) of the sheet: caption, the two editor buttons
// (codes 101 and 102) and the two lists; `mode` >= 1 starts from the last
// assignment, else from the given action and load case.
void Build_Load_Assignment(LoadAssignment *block, int x, int y, int mode, Einwirkung *einwirkung,
                           Lastfall *lastfall, int inactive);
// Handles the block's codes; answers 1 when the code was one of them.
int Load_Assignment_Command(LoadAssignment *block, int code);

// What a sheet starts from: 0 for no load; -1 with the message about a
// broken load structure ("Linienlast" or "Punktlast") for a load without
// values; else 1 with the load case and action the load belongs to.
int Load_Dialog_Start(const void *load, const void *values, const LastfallLast *model_load,
                      const char *kind_word, Lastfall **lastfall, Einwirkung **einwirkung);
// Activates a built sheet with its float fields in auto mode; (dx, dy) is how
// far it was moved.
void Activate_Load_Dialog(int *dx, int *dy);
// Title of a sheet for its mode: a new load (mode >= 1), several selected
// loads made alike (mode < 0 with more than one selected; answers 1), or one
// load edited on its own (answers 0).  `unify_format` takes the count.
int Load_Dialog_Title(char *title, int size, int mode, int selected, const char *new_title,
                      const char *unify_format, const char *single_title);
// The row at the sheet's foot, `step` apart from (x, y): break, delete (with
// its activity), help on `help_key` and OK.
void Add_Load_Dialog_Buttons(int x, int y, int step, int break_code, int remove_code,
                             int remove_activity, const char *help_key, int ok_code);
// Closing of a sheet moved by (dx, dy): the centre follows, the sheet goes,
// and a load accepted or deleted (result != 0) leaves its list positions
// for the next sheet.
void Close_Load_Dialog(LoadDialogPlace *place, int dx, int dy, int result,
                       const LoadAssignment *block);

// A load placed on a sheet off the beam, which the input file's reader
// would refuse when it is read again, is refused with a message (and the
// answer 1); 0 when it lies on the beam within the tolerance of its ends.
// `start` and `end` are the positions (m from the start of the beam) of
// the anchors with their offsets as typed, `a` and `e` the offsets kept in
// the file; `what` names the load ("Die Linienlast").
int Refuse_Line_Off_Beam(const char *what, double start, double end, double a, double e);
// The same for a point load at `x` (m), `a` from its anchor.
int Refuse_Point_Off_Beam(double x, double a);

// The delete question ("Linienlast" or "Einzellast" in its second line); 1 yes.
int Ask_Delete_Load(const char *kind_word);
// The question when both main values are 0 ("Linienlast" or "Punktlast"); 1 yes.
int Ask_Delete_Zero_Load(const char *kind_word);

int Edit_Point_Load_Dialog(PointLoad *load, int mode);
int Edit_Line_Load_Dialog(LineLoad *load, int mode);
// Kind of a load type (0 X, 1 Y, 2 Z, 3 torsion, 4 self weight, 5 and 6
// temperature in Y and Z) and shape (0 to 5) of the line-load sheet.
int Line_Load_Kind_Of(int type, int shape);
void Switch_Line_Load_Kind(int type, int shape);
// Drawing of the shape strip at the view area's origin; it may set the shape.
void Draw_Line_Load_Shape_Strip(int x, int y);
void Switch_Point_Load_Kind(int entry);
