// tsg.h - partial-section groups: the line table of a thin-walled section
// (entries with optional, possibly nested sub-tables) as a flat sequence of
// partial lines (the leaves), and the shear record of every partial line:
// its shear forces, torsion share, shear stress and shear utilisation under
// the section's shear forces and torsion moments.
#pragma once

#include "kalkextr/dwqb/dwqb_linetable.h"

struct TSG_LineShear {
  int number;
  double y, z, angle;
  double V_1, V_2;   // shear forces of the line in y and z (kN)
  double T;          // torsion share (kNcm)
  double tau;        // shear stress (kN/cm2)
  double U_tau;      // shear utilisation
};

struct TSG_LineShearSet {
  TSG_LineShear* items;
  int count;
  int capacity;
  int cell_count;
  double U_tau_max;
  double R_y, R_z, zero, R_T;   // residuals of the shear distribution
};

int TSG_Count_Leaves(const DWQB_LineTablePieces* sub);
int TSG_Count_Lines(const DWQB_LineTable* table, int subdivided);
const DWQB_LineTableEntry* TSG_Find_Leaf(const DWQB_LineTableEntry* entry, int index, int* position);
const DWQB_LineTableEntry* TSG_Get_Line(const DWQB_LineTable* table, int index, int subdivided,
                                        int* line_index, int* sub_index);
const DWQB_LineTableEntry* TSG_Get_Line_Same(const DWQB_LineTable* table, int index, int subdivided,
                                             int* line_index, int* sub_index);
// Forces: N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_omega.
int TSG_Line_Shear(const double* forces, const DWQB_LineTableEntry* entry, double f_y,
                   TSG_LineShear* out);
// Fills *set (allocated or grown as needed) for all partial lines; 1 on
// success, 0 on failure.
int TSG_Calc_Line_Shears(const double* forces, const DWQB_LineTable* table, double f_y,
                         TSG_LineShearSet** set, int least_capacity, int subdivided);
void TSG_Free_Line_Shears(TSG_LineShearSet* set);
// 1 when the entry's kind equals the key.
int TSG_Match_Kind(const DWQB_LineTableEntry* entry, int key);
