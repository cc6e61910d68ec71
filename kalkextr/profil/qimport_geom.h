// qimport_geom: the screen picture of an imported section's PICTURE block,
// and the wall geometry of an imported section relative to its centroid:
// the rectangle of every line element of a thin-walled section, the outline
// polygons (arcs resolved into points) of a thick-walled one.  Each query
// family keeps the one section it loaded last.
#pragma once

#include <cstdint>

#include "kalkextr/profil/qimport.h"

struct QImportVector {
  int32_t flag;
  double x, y;
};

// Draws into the screen rectangle; kind 3 any record, 1 or 2 only records
// of that kind.
void Draw_Imported_Section_Picture(const QImportSection* record, int x0, int y0, int x1, int y1,
                                   int margin, int kind);

int Load_Imported_Section_Lines(const QImportSection* record);
int Get_Imported_Line_Corner_Count(const QImportSection* record, int i);
int Get_Imported_Line_Side_Normal(const QImportSection* record, int i, int side,
                                  QImportVector* normal);
int Get_Imported_Line_Corner(const QImportSection* record, int i, int corner, int* flag,
                             QImportVector* point, QImportVector* normal);

int Load_Imported_Section_Polygons(const QImportSection* record);
int Get_Imported_Polygon_Point_Count(const QImportSection* record, int i);
int Get_Imported_Polygon_Edge_Normal(const QImportSection* record, int i, int n,
                                     QImportVector* normal);
int Get_Imported_Polygon_Corner(const QImportSection* record, int i, int n, int* turn,
                                QImportVector* point, QImportVector* bisector);
