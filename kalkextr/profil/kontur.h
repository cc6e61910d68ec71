// kontur.h - the contour set of a cross-section: closed boundary polygons,
// one outer contour per connected part and inside each the contours of its
// holes; vertices may carry the sagitta of an arc to the next vertex.  One
// contour set exists at a time (module state); it is built from a shape
// outline, from a circle or chain by chain, and read through accessors.
#pragma once

#include "kalkextr/profil/umriss.h"

// Builds the set from a shape (coordinates relative to the centroid of its
// thin-walled section, which is replaced).  Mode 0: faces as the section
// segments them, fillets with 2 segments; 1: faces twice as fine, fillets
// as the section; 2: faces as 3 arcs, fillets as 1 arc.  Number of outer
// contours, 0 for a null shape or a section without values.
int Build_Konturen(const ProfilUmriss* shape, int mode);
void Build_Kreis_Kontur(double d, int mode);

// Explicit building: Begin_Konturen, then per chain Next_Kontur, vertices
// and Close_Kontur, then Finish_Konturen.  Arc flag 0 resolves arcs every
// 15 degrees, 1 every 6 degrees, 2 and above keeps the sagittas.
int Begin_Konturen(int n, int arc_flag);
void Next_Kontur();
void Add_Kontur_Punkt(double x, double y, double sagitta);
void Close_Kontur(int orientation);
int Finish_Konturen();

int Get_Kontur_Count();
int Get_Konturen_Bounds(double* x_min, double* x_max, double* y_min, double* y_max);
int Get_Kontur_Hole_Count(int i);
// Chain j of outer contour i: 0 the outer chain, 1 to hole count its holes.
int Get_Kontur_Point_Count(int i, int j);
int Get_Kontur_Point(int i, int j, int k, double* x, double* y, double* sagitta);
void Get_Kontur_Start_Point(int i, int j, double* x, double* y, double* sagitta);
double Get_Kontur_Area(int i);   // net area of outer contour i
double Get_Konturen_Area();      // total net area
void Free_Konturen();
void Dump_Kontur_Polylines();

// Signed area between the chord (x1, y1) - (x2, y2) and its arc of the
// sagitta: + for s < 0, - for s > 0.
double Calc_Arc_Segment_Area(double x1, double y1, double x2, double y2, double sagitta);
