// loaddraw.h - the loads in the load lanes of the system view and of the
// result panels: which part of a point load or line load a lane shows, the
// pixel layout of each lane copy, its drawing with the load-case tag, its
// pick areas, and the drawing scale shared by all loads.
#pragma once

struct LineLoad;
struct PointLoad;

// Part of the master that the view (6 Z lane, 1 Y lane, 0 along x) shows:
// line loads 1 filled, 0 nothing; point loads 1 the last part, -1 another
// part follows, 0 nothing (more).
int LLoad_View_Component(LineLoad *copy, const LineLoad *master, int view, int number);
int SLoad_View_Component(PointLoad *copy, const PointLoad *master, int view, int number);

double Load_Drawing_Scale(void);
void Layout_Line_Load_Graphics(void);
int Walk_Drawn_Loads(int (*line)(LineLoad *copy, int lane, void *user),
                     int (*point)(PointLoad *copy, int lane, void *user), void *user, int level_mask);

// Drawing of the lane copies: all of level 5 (system view), those of the
// selected result's load case, those of the selected extremisation's action.
void LLoads_Draw_All(void);
void LLoads_Draw_For_LoadCase(void);
void LLoads_Draw_For_Action(void);
void SLoads_Draw_All(void);
void SLoads_Draw_For_LoadCase(void);
void SLoads_Draw_For_Action(void);
void LLoad_Redraw_Copies(const LineLoad *master);
void SLoad_Redraw_Copies(const PointLoad *master);

void LLoads_Add_Pick_Areas(void);
void LLoads_Free_Pick_Areas(void);
void SLoads_Add_Pick_Areas(void);
void SLoads_Free_Pick_Areas(void);

// Tag of the load's load case ("#3", "2", "A4", "I2", the name of the sum
// load case ...); text holds at least 64 bytes.
void Format_LoadCase_Tag(const void *lastfall, char *text);
void Draw_LoadCase_Tag(int x, int y, const void *lastfall, int align);
void LoadCase_Tag_Box(int x, int y, const void *lastfall, int align, int *left, int *right, int *top,
                      int *bottom);

// Vertical place of a copy inside its lane.
int LLoad_Symbol_Offset(const LineLoad *copy, int y, int up, int down, int flags);
int Get_Load_Symbol_Offset(const PointLoad *copy, int flags, int down, int up);
