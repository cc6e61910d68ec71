// Choosing the national annex: the sheet "Nationale Anwendungsdokumente"
// with the list of selectable annexes and their flags, the warning sheet
// shown when a component names an annex that no longer exists, and the
// flags drawn from the strip EuroFlags.bmp (one row of 19 pixels per
// country code).
#pragma once

// The selection sheet; after it closes the chosen (or, after cancel, the
// previous) annex is loaded and the result of Load_Active_NAD is answered.
int Edit_NAD_Selection();
// A hook the callers invoke before the selection; it does nothing.
void Prepare_NAD_Selection(int mode);
int Run_NAD_Selection();
int Run_NAD_Selection_Sheet();

// The list of the selection sheet drawn into its view area.
void Draw_NAD_List(int area);
// Drawing callback of a list entry: the flag of *code at (x, y).
void Draw_NAD_List_Flag(int x, int y, int* code);
// The active annex's flag with its top-left corner at (x, y).
void Draw_Active_NAD_Flag(int x, int y);
void Draw_Active_NAD_Flag_At(int x, int y);
// The same as a view-area drawing callback (the rectangle's top-left corner).
void Draw_Active_NAD_Flag_Callback(int x0, int y0, int x1, int y1, void* user);
// The flag of any code into the rectangle (codes of 20 and more share the
// row of code 17).
void Draw_NAD_Flag(int x0, int y0, int x1, int y1, int mode, int code);

// The warning sheet: the requested annex is missing and `active` is used
// instead; the result of the selection when the user asks for it, else 0.
int Show_NAD_Missing_Warning(const char* requested, const char* active);
