// sysview.h - the system view of the main window ("SYSTEM", one band per
// system view with the beam, its supports, ruler and axis cross, then per
// action a title and its load lanes with the loads) and the lane part of the
// load-case and action panels of the result window.  Drawing renews the pick
// areas and mouse areas of every span, node, action title and load.
#pragma once

struct BeamSection;

int Draw_System_Panel(int x0, int y0, int x1, int y1);
void Draw_LoadCase_Panel(int x0, int y0, int x1, int y1);
void Draw_Action_Panel(int x0, int y0, int x1, int y1);
void Redraw_Span(const BeamSection *original);
void Redraw_Node(const BeamSection *original);
void Draw_Node_Symbol_At(BeamSection *copy, int x, int y);

// Beam line y of each view band of the last drawing (drawing coordinates).
int System_View_Line_Y(int view);
