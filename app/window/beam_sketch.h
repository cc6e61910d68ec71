// beam_sketch.h - the two beam sketches below the system drawing: the beam
// seen in the X-Y plane ("TRÄGER X-Y-Schnitt") and in the X-Z plane
// ("TRÄGER X-Z-Schnitt"), every section a band between the extents of its
// cross-section at its start and end, with the beam ruler, the springs and
// the axis symbol.  Size and draw operations of two panels of the system view.
#pragma once

int Size_Beam_Sketch_XY(void);
int Size_Beam_Sketch_XZ(void);
void Draw_Beam_Sketch_XY(int x0, int y0, int x1, int y1);
void Draw_Beam_Sketch_XZ(int x0, int y0, int x1, int y1);
// Springs of the sections at the axis row; view 1 X-Y, 2 X-Z.
void Draw_Sketch_Springs(int axis_row, int view);
// Axis row of the last drawing of a sketch (view 1 or 2), drawing coordinates.
int Beam_Sketch_Axis_Row(int view);
