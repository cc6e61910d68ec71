// check_export.h - the export entries of the member and support check runs:
// for every export point the attributes of its export object and one keyed
// parameter entry per load case, load collective, exported extremisation row
// and check-total row, written into the export protocol "NWEP.TMP".
#pragma once

#include <cstdio>

struct Lastfall;
struct Lastkollektiv;
struct Extremierung;
struct Nachweis;
struct ExtrInfoCell;
struct ExtrInfo;
struct KWXExportObject;
struct ResultMatrixPair;

// Label table of the exported rows: key 4 of a member value-row row (-1 not
// exported) and its export name; the same for the support rows.
int Member_Export_Row_Key(int row, const char** name);
int Support_Export_Row_Key(int row, const char** name);

// Entry writers: 1 (or the write result) when written, 0 otherwise.
int Member_Loadcase_Export(FILE* file, int unused, int point, const Lastfall* lf, const double* values);
int Member_Combination_Export(FILE* file, int point, int kind, int level_id, int index, int side,
                              const double* values, const ExtrInfoCell* cell, int flags);
int Support_Loadcase_Export(FILE* file, int unused, int point, const Lastfall* lf, const double* values);
int Support_Combination_Export(FILE* file, int point, int kind, int level_id, int index, int side,
                               const double* values, const ExtrInfoCell* cell, int flags, double extra);

// Design-situation bits of a collective and of an extremisation.
int Collective_Situation_Flags(const Lastkollektiv* lk);
int Extremisation_Situation_Flags(const Extremierung* ex);

// Whether an extremisation row of a member point is exported (mode 2).
int Member_Export_Row_Filter(int point, int row, int mode, const Extremierung* ex);

// Export parts of the per-point callbacks.
int Member_Collective_Exports(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell);
int Member_Extremisation_Exports(int point, int row, int side, const double* values, const Extremierung* ex,
                                 const ExtrInfoCell* cell);
int Support_Collective_Exports(int point, const double* values, const Lastkollektiv* lk, const ExtrInfoCell* cell);
int Support_Extremisation_Exports(int point, int row, int side, const double* values, const Extremierung* ex,
                                  const ExtrInfoCell* cell);

// The torsional moment referred to the shear centre: T + P VË - Q V┴ with the
// offsets of the shear centre from the centroid (cm) turned into the
// principal axes (alpha in rad).
double Torsion_At_Shear_Centre(double T, double V1, double V2, double y_S, double z_S, double y_M, double z_M,
                               double alpha);
void Transfer_Torsion_To_Shear_Centre(int point, double* T, double* V1, double* V2);

// The 3 x 3 matrix of the local axes, row by row, from the axis direction
// (L, dy, dz) and the turn of the section psi_deg (degrees).
void Member_Local_Axes(double L, double dy, double dz, double psi_deg, double* m);

int Member_Export_Object_Attributes(int point, KWXExportObject* object);
int Support_Export_Object_Attributes(int point, KWXExportObject* object);

// Slots of the run context per export point: the load-case entries (plane A
// of the run, walked by action) and the check-total rows 7-12 of a check.
int Write_Member_Loadcase_Exports(int point);
int Write_Support_Loadcase_Exports(int point);
int Write_Member_Total_Exports(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info);
int Write_Support_Total_Exports(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info);
