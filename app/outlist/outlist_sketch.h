// The system sketch of the output list (top view and side view of the beam
// with its cross-section bands, supports, springs and dimension chain) and
// the drawing helpers the load graphics share with it.  Sketch coordinates
// are cm on the page, x to the right, y upwards; the beam runs from 1.8 to
// 16.5 cm.
#pragma once

#include <cstdio>

struct SystemExtents {
  double y_min, y_max, z_min, z_max;  // m, minima at most 0, maxima at least 0
  double length;                      // m
  int count;
};
SystemExtents Get_System_Extents();

void Sketch_View_Axes(FILE* file, int view, double x, double y);
void Sketch_Section_Band_Top(FILE* file, double axis, double s);
void Sketch_Section_Band_Side(FILE* file, double axis, double s);
void Sketch_Supports(FILE* file, int view, double axis, double s);
void Sketch_Springs(FILE* file, int view, int mask, double axis, double s);
