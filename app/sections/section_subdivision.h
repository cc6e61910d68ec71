// section_subdivision.h - the "Abschnitt unterteilen" sheet of the section
// editor: equal parts or a table of distances, measured from the start or
// from the end of the section, and the cut positions it produces.  The mode,
// the measured-from choice, the count and the sheet centre are kept between
// editor calls; the distances are kept by the caller within one call.
#pragma once

#include <vector>

// One row of the distance table: a distance in m.
struct DistanceRow {
    double distance;
};

// Fills the sheet's view area; a count above the capacity becomes the
// capacity and a negative one 0.
void Build_Subdivision_Page(int area, double* count, int capacity, double length);
// Row routine of the distance table (mode 1 adds the row's items); 1.
int Draw_Distance_Row(int mode, int area, int x, int y, void* row);

// Runs the sheet on a section of `length` m with room for `capacity` cuts;
// the distances are the caller's (in: shown, out: the table's rows).  1 for
// OK, 0 for cancel.
int Run_Subdivision_Sheet(double length, int capacity, std::vector<double>* distances);
// The cut positions (m from the section's start, ascending) of the kept
// settings and the distances; answers their count (at most capacity).
int Subdivision_Cuts(double length, const std::vector<double>& distances, double* cuts, int capacity);
// The kept settings (mode 1 equal parts, 2 distances; measured from 1 the
// start, 2 the end; the count of intermediate points), for tests and the
// editor's start-up.
void Set_Subdivision_Settings(int mode, int from, int count);
