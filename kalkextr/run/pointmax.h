// Per-point maximum table of a check run: for every result point a row of
// values that only grows, the segment index that groups the points between
// pairs of boundary markers, snapshots of the table and its text form.
#pragma once
#include <cstdio>

struct PointMaximaSnapshot {
    int values_per_point;
    int n_points;
    int state;
    int count;  // values_per_point x n_points, 0 without values
    double* values;
};

int Init_Point_Segment_Index(int n_points, int values_per_point);
// Window point i of the run; out gets n values (the rest of a short row zero).
int Get_Point_Maxima(int i, double* out, int n);
int Get_Point_Maxima_Ref(const int* i, double* out, const int* n);
int Update_Point_Maxima(int i, const double* values, int n);
int Collect_Segment_Maxima(int segment, double* out, int n, int max_rows, int* rows);
int Collect_Segment_Maxima_Ref(const int* segment, double* out, const int* n, const int* max_rows,
                               int* rows);
PointMaximaSnapshot* Snapshot_Point_Maxima();
void Free_Point_Maxima_Snapshot(PointMaximaSnapshot* snapshot);
int Merge_Point_Maxima_Snapshot(const PointMaximaSnapshot* snapshot);
int Write_Point_Maxima(FILE* file);
int Read_Point_Maxima(FILE* file);
void Free_Point_Maxima();
void Reset_Point_Maxima();
// The segment of point p of the whole file, -1 outside.
int Get_Point_Segment(int p);
