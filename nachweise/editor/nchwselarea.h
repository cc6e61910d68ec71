// nchwselarea.h - the selection area of the check editor's dialogs: the
// selectable actions or load cases (and imperfections) in columns, each
// with a mark, which the user toggles by clicking or by a rubber box; the
// marks live in the selectable-object lists.
#pragma once

struct NchwSelectionSettings {
    int list;            // 0 actions, 1 load cases
    int rows;            // entries per column
    int column_width;    // pixels
    int variable_only;   // only actions of kind codes 2 to 4
    int symbol_mode;     // 0 none, 1 unfavourable symbols, 2 also imperfections
    int table_rule;      // rule entry of the table dialog (no symbols for 3 and 4)
    int scroll;          // horizontal scroll offset, kept at every draw
};

NchwSelectionSettings& Nchw_Selection();

// Draws the shown list from (x, y); every entry that the hit rectangle
// meets toggles its mark (all -1: draw only).  Answers the content width.
int Draw_Selection_List(int x, int y, int hx0, int hy0, int hx1, int hy1);
// The draw callback of the scrollable area (scroll offset, visible rectangle).
void Selection_Area_Callback(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1, void* user);
void Redraw_Selection_Area(int x0, int y0, int x1, int y1);
// Called with the button down in the area: a click toggles one entry, a
// rubber box every entry it meets.
void Track_Selection_Drag(int x0, int y0, int x1, int y1);
// The selection area of a dialog: its rectangle (into rect) from 240 pixels
// below the dialog's top to 90 above its bottom, the scrollable area with its
// slider and its escape area (code 3), and the buttons "alle auswählen" (5),
// "alle abwählen" (6) and "invertieren" (7).  Answers the area.
int Add_Selection_Area_to_PS(int x0, int y0, int x1, int y1, int rect[4]);
void Select_All();
void Deselect_All();
void Invert_Selection();
