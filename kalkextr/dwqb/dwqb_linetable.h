// dwqb_linetable.h - the current thin-walled section as a flat table of wall
// elements for the plastic methods: per line (and per straight piece of an
// arc) its centroid, direction, area, thickness, length, warping ordinate
// and its shares of the shear forces and of the torsion moment, per unit
// action.  Built from the last section calculation; the table refers to no
// line after it is built.
#pragma once

struct DWQB_LineTableEntry;

// Arc pieces of an entry (one block: header, then the entries).
struct DWQB_LineTablePieces {
  DWQB_LineTableEntry* items;
  int count;
  int capacity;
};

struct DWQB_LineTableEntry {
  int number;          // line number (arc pieces repeat it)
  int kind;            // line kind; 1 = a line that takes no part in the joints (weld)
  double y, z;         // centroid of the element's outline area
  double angle;        // chord direction (arc piece: tangent at its centre)
  double Fy_Vy, Fy_Vz, Fz_Vy, Fz_Vz;  // shear force components per unit V_y, V_z
  double Fy_Tw, Fz_Tw;                // per unit warping torque
  double torsion_share;               // open torsion term / section torsion term
  double Fy_T, Fz_T;                  // of the circulatory flow per unit torque
  double A;            // outline area
  double inv_A1, inv_A2;
  double plastic_torsion;  // 4 / (a (2A - a^2)), a = min(t_m, A / t_m)
  double omega;        // warping ordinate about the reference point
  double t;            // A / L
  double L;            // length
  DWQB_LineTablePieces* pieces;
};

struct DWQB_LineTable {
  DWQB_LineTableEntry* items;
  int count;
  int capacity;
  int cell_count;
  double y_ref, z_ref;   // shear centre
  double sums[16];       // see DWQB_LINE_SUM_*
};

// Positions in DWQB_LineTable::sums.
enum {
  DWQB_SUM_FY_VY, DWQB_SUM_FY_VZ, DWQB_SUM_FY_TW, DWQB_SUM_FY_T,
  DWQB_SUM_FZ_VY, DWQB_SUM_FZ_VZ, DWQB_SUM_FZ_TW, DWQB_SUM_FZ_T,
  DWQB_SUM_M_VY, DWQB_SUM_M_VZ, DWQB_SUM_M_TW,
  DWQB_SUM_M_T = 15
};

// Builds or refreshes the table kept in *holder (may hold null); 1 on
// success, 0 on failure (a null holder answers 0).
int DWQB_Build_Line_Table(DWQB_LineTable** holder, int min_capacity);
// Sorts the entries by line number; the count (0 for null).
int DWQB_Sort_Line_Table(DWQB_LineTable* table);
void DWQB_Free_Line_Table(DWQB_LineTable* table);

struct DWQB_Line;
int DWQB_Fill_Line_Table_Entry(const DWQB_Line* line, DWQB_LineTableEntry* entry);
int DWQB_Init_Line_Table_Entry(const DWQB_Line* line, DWQB_LineTableEntry* entry);
void DWQB_Free_Line_Table_Entry(DWQB_LineTableEntry* entry);
