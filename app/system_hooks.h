// system_hooks.h - what the drawn system asks of this application: the kinds
// of its two system views and three lane rows, their band settings, which
// part of a load each lane row shows, and the shell state it reads.
#pragma once

struct BandSettings;

void App_View_Band_Settings(int view, BandSettings *settings);
void App_Lane_Band_Settings(int row, int lane, BandSettings *settings);
// Installs the hooks and sets two system views and three lane rows.
void Install_Drawn_System_Hooks(void);
