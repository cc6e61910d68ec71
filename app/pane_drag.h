// pane_drag.h - the mouse interactions of the main window that change its
// layout or pick in a view: dragging the splitter between the system view
// and the result window, dragging the width bar of the object tree, and a
// click or a rubber band inside a view; with the splitter grip and the tree
// width bar they draw.
#pragma once

void Drag_Splitter_Stacked(void);
void Draw_Splitter(int keep_cursor_area);
int Drag_Tree_Width(void);
void Draw_Tree_Width_Bar(void);
void Track_View_Mouse(const int rect[4], int pane);
