// dwqb_query.h - small queries on the current thin-walled section: line
// look-up, points of outline pieces, points inside a wall and their wall
// coordinates, chord walks over a piece or a line's contour, line work
// values, and conversion between the frames of the section values.
#pragma once

#include "kalkextr/dwqb/dwqb.h"

// Coordinate frames of a point: model, relative to the centroid, relative to
// the shear centre.  Angle modes: from the y axis, from the principal axis.
enum { DWQB_FRAME_MODEL = 0, DWQB_FRAME_CENTROID = 1, DWQB_FRAME_SHEAR_CENTRE = 2 };
enum { DWQB_ANGLE_FROM_Y = 0, DWQB_ANGLE_FROM_PRINCIPAL = 1 };

// The line with the number (null when none); the last hit is cached.
DWQB_Line* DWQB_Find_Line(int number);
// The ten outline pieces of the line with the number, or null.
DWQB_OutlinePiece* DWQB_Find_Line_Pieces(int number);

// Point of a piece at t in [-1, 1]; (0, 0) for a null piece; outputs optional.
void DWQB_Line_Point(double t, const DWQB_OutlinePiece* piece, double* y, double* z);

// The same points of one piece at many t: the arc of a fillet piece is
// built once, not for every point.
struct DWQB_PieceCurve {
  const DWQB_OutlinePiece* piece;
  DWQB_LineGeometry arc;  // a curved piece without owner line
};
void DWQB_Init_Piece_Curve(DWQB_PieceCurve* curve, const DWQB_OutlinePiece* piece);
void DWQB_Piece_Curve_Point(const DWQB_PieceCurve* curve, double t, double* y, double* z);

// A point inside the wall: s along the mid-line, c from -1 (the face of
// pieces 1-3) over 0 (mid-line) to +1 (the face of pieces 6-8).
void DWQB_Line_Wall_Point(const DWQB_Line* line, double s, double c, double* y, double* z);
// The mid-line point of the line at s.
void DWQB_Line_Mid_Point_At(const DWQB_Line* line, double s, double* y, double* z);
// Wall coordinates of a point with respect to the line.
void DWQB_Line_Wall_Coordinates(const DWQB_Line* line, double y, double z, double* s,
                                double* c);

// Chord callback: one chord (y1, z1) -> (y2, z2) with its line parameters at
// both ends; answers nonzero to go on.
typedef int (*DWQB_ChordCallback)(double y1, double z1, double y2, double z2, double s1,
                                  double s2, void* user);

// Visits n chords of a piece (n < 0: its sub-piece count; at least 1);
// answers the last callback result, 0 for a null piece or callback.
int DWQB_Walk_Piece_Chords(const DWQB_OutlinePiece* piece, int n, DWQB_ChordCallback callback,
                           void* user);
// Visits the chords that bound the part of the line's wall from its start up
// to the cut at s0; 1, or 0 when the callback stopped or the line is null.
int DWQB_Walk_Cut_Contour(const DWQB_Line* line, double s0, DWQB_ChordCallback callback,
                          void* user);

// The line's fifth and sixth work reals.  1, or 0 when there is no such line.
int DWQB_Get_Line_Work_Pair(int number, double* a, double* b);
// The line's fifth, third, first, fourth and second work ints, its two
// trailing work reals, and its second and first work reals.  1 or 0.
int DWQB_Get_Line_Info(int number, int* i5, int* i3, int* i1, int* i4, int* i2, double* r1,
                       double* r2, double* w2, double* w1);

// A point given in a frame, in model coordinates; 1 for frames 0 to 2, else 0
// (outputs unconverted).
int DWQB_To_Model_Point(int frame, double y, double z, double* y_out, double* z_out);
// An angle given in a mode, measured from the y axis; 1 for modes 0 and 1.
int DWQB_To_Model_Angle(int mode, double angle, double* angle_out);
