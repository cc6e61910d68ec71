// qtyp_draw.h - the cross-section of a section drawn at one relative
// position: its walls (or a flat bar), the two principal axes through the
// centroid and the markers of the centroid and the shear centre.  The
// section sketch calls it through the draw slot of the section-data table
// and hands over the map from cross-section points (cm) to pixels.
#pragma once

struct SectionData;

using Section_To_Px = void (*)(float y, float z, int *column, int *row);

// 0 when the record or its cross-section type is missing or its section
// values cannot be computed at x.
int QTypOps_Draw(const SectionData *record, double x, double scale, Section_To_Px to_px, void *unused);
void Draw_Point_Marker(int x, int y);
// The corners of a wall strip of thickness t along (y1, z1)-(y2, z2), in pixels.
void Wall_Quadrilateral(int x[4], int y[4], double y1, double z1, double y2, double z2, double t);
