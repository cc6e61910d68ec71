// nchwgensheet.h - the load-collective generation sheet "Generierung von
// Lastkollektiven": a generation rule for a check is set up on its pages,
// the generator runs with its progress bar (Esc stops it and keeps what was
// found), and the sheet "Übernahmemodus" moves the collectives into the
// check or stores the rule.
#pragma once

struct NchwLkomRule;

// Null: a new rule for the current check.
void Edit_Lkom_Generation(NchwLkomRule* rule);

// The grouping and effect lists of the sheet.
void Init_Lkom_Group_Lists();
void Free_Lkom_Group_Lists();
void Sync_Lkom_Effect_Lists();
void Lkom_Group_Slider_Callback(int position);
void Draw_Lkom_Factor_Page(int area);
// The list windows of the grouping and effect pages: one window (0 to 2,
// left to right) or all of the current page, drawn into the view area.
void Draw_Lkom_List_Window(int area, int window);
void Lkom_List_Window_Callback(int area);
// Drag and drop of the item under the mouse to another window of the page.
void Drag_Lkom_List_Item(int area);
// The first visible grouping (0..7) of a slider position 0..4000.
int Lkom_Group_Slider_Index(int position);
