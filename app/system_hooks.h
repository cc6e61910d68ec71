// system_hooks.h - what the drawn system asks of this application: the kinds
// of its two system views and three lane rows, their band settings, which
// part of a load each lane row shows, and the shell state it reads.
#pragma once

struct BandSettings;
struct LineLoad;
struct PointLoad;

void App_View_Band_Settings(int view, BandSettings *settings);
void App_Lane_Band_Settings(int row, int lane, BandSettings *settings);
// The part of a load that a lane row shows in its copy number: 0 none
// (further), 1 the last part, negative more parts follow.
int App_Line_Load_Lane_Copy(LineLoad *copy, LineLoad *load, int row, int number);
int App_Point_Load_Lane_Copy(PointLoad *copy, PointLoad *load, int row, int number);
// Told before a lane copy is deleted; nothing to do here, the copy is answered.
LineLoad *App_Before_Delete_Line_Load_Copy(LineLoad *copy);
PointLoad *App_Before_Delete_Point_Load_Copy(PointLoad *copy);
// Installs the hooks and sets two system views and three lane rows.
void Install_Drawn_System_Hooks(void);
