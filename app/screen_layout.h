// screen_layout.h - where the parts of the main window lie on the screen
// (tree panel, system view, result window, status line) and their repaint.
#pragma once

// Repaint mask bits.
constexpr int REPAINT_SYSTEM = 1;
constexpr int REPAINT_RESULT = 2;
constexpr int REPAINT_FORGET_EXTENTS = 4;
constexpr int REPAINT_TREE_SWITCH = 8;

// Status line: field count (0 none) and relative widths.
struct StatusLine {
    int count;
    int widths[10];
};
StatusLine& Status_Line();

// Recomputes every rectangle of the shell state from the screen size, the
// tree width, the split size and the status line.
void Compute_Screen_Layout();
// Redraws what the mask names.
void Repaint_Views(int mask);
// A field of the status line, with its text or none.
void Draw_Status_Field(int index, const char* text);
// A notice in the first field of the status line (CP850), kept there
// through repaints until the next notice; also a "status:" line of the
// transcript.  Null clears it.
void Set_Status_Notice(const char* text);
