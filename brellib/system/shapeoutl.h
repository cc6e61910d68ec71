// shapeoutl.h - outline corners of the parametric steel shapes of a
// cross-section type record (types 7 to 12: flanged box, hat, box with a
// recessed plate, flat bar, round bar as a 16-gon, I-section with unequal
// flanges): per corner the point, the corner normal and whether the corner
// is convex, and the outward normal of every edge.  Coordinates in cm in the
// cross-section's y, z system; y = 0 on the axis of symmetry.
#pragma once

struct QTyp;

struct OutlinePoint {
    int kind;   // always 0
    double y, z;
};

// Vertex functions: (record, contour 0 outer / 1 inner, vertex index, end
// values of a haunched record, out convexity, out point, out normal) -> 1
// when the contour and the index exist and the values are valid, else 0
// with the outputs untouched.  The last index repeats vertex 0.
using Outline_Vertex_Fct = int (*)(const QTyp *q, int contour, int index, int end, int *convexity,
                                   OutlinePoint *point, OutlinePoint *normal);
// Edge normals: (contour, index, out normal) -> 1 / 0; the outward normal of
// the edge from vertex index to index + 1 (into the hole for an inner contour).
using Outline_Edge_Fct = int (*)(int contour, int index, OutlinePoint *normal);

int Flanged_Box_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                       OutlinePoint *normal);
int Flanged_Box_Edge_Normal(int contour, int index, OutlinePoint *normal);
int Trough_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                  OutlinePoint *normal);
int Trough_Edge_Normal(int contour, int index, OutlinePoint *normal);
int Recessed_Box_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                        OutlinePoint *normal);
int Recessed_Box_Edge_Normal(int contour, int index, OutlinePoint *normal);
int Rect_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                OutlinePoint *normal);
int Rect_Edge_Normal(int contour, int index, OutlinePoint *normal);
int Circle_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                  OutlinePoint *normal);
int Circle_Edge_Normal(int contour, int index, OutlinePoint *normal);
int I_Section_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                     OutlinePoint *normal);
int I_Section_Edge_Normal(int contour, int index, OutlinePoint *normal);
