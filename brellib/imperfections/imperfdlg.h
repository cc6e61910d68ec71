// imperfdlg.h - the imperfection editor: the sheet that creates, edits or
// unifies imperfections (place and extent, description and values, angle of
// the plane, imperfection load case) with a picture of the description and a
// qualitative drawing of the deformed shape.
#pragma once

#include "brellib/imperfections/imperf.h"
#include "brellib/loads/lload.h"

// What the shell hands to its load sheets; the editor uses the offered
// calculator type codes.
struct LoadDialogArgs {
    const int *calculator_types;
    int calculator_type_count;
};

int Edit_Imperfection(LineLoad *imperfection, int mode, const LoadDialogArgs *args);
// Title of the unify case, "%d Imperfektionsbilder vereinheitlichen".
void Format_Unify_Imperfections_Title(char *buffer, int size, int count);
// Builds the shape of the description on the current value set and draws it
// into the box (nothing is drawn when x0 equals x1); the build's result.
int Draw_Imperfection_Shape(int P, int F, int V, int U, int x0, int y0, int x1, int y1, double L);
