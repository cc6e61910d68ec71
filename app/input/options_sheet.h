// options_sheet.h - the sheet "globale Optionen" on working copies of the
// global options (design code, self-weight direction, effects of the
// analysis, iteration limits, element division, cross-section checks), and
// the popup "GLOBALES" of the main window that leads to it and to the two
// editors.
#pragma once

// 1 when the sheet was left with OK and the options were taken over.
int Edit_Global_Options();
// The popup at (px, py), opened from the button rectangle (x0, y0, x1, y1);
// nonzero when the function chosen reported a change.
int Globales_Menu(int x0, int y0, int x1, int y1, int px, int py);
