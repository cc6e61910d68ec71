// dwqb_calc.h - the section calculation of the current thin-walled section:
// result tree and shear chains, line integrals, gross values, the part pass
// with shear flows, sectorial coordinates, shear centre, torsion and warping,
// the closed-cell kernels, stress coefficients along lines and the copy of
// everything into DWQB_SectionValues.
//
// Module state (the result block, the link array, the thin values, the work
// records) lives in dwqb_calc.cpp.  Units: cm.  One calculation at a time.
#pragma once

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_contour.h"

// ---- section calculation -------------------------------------------------

// Computes all values of the current section; returns its status.
int DWQB_Calc_Section_Values();
// The calculation, then the line-model cache of the profile module is reset.
int DWQB_Calc_And_Update();

// Wall integrals of a line from s = -1 up to s = x: area, integral of y, z,
// y^2, z^2, yz (the last three optional).  A null line gives zeros.
void DWQB_Line_Integrals(const DWQB_Line* line, double x, double* A, double* Sy, double* Sz,
                         double* Syy, double* Szz, double* Syz);

// The section root and the line list root of the last calculation.
DWQB_ResultNode* DWQB_Result_Root();
DWQB_ResultNode* DWQB_Result_Lines();
// Thin-walled values of the section root's wall integrals.
const DWQB_ThinValues* DWQB_Section_Thin_Values();

// Gross values the stress coefficients use: the section's own, or the
// copy with the given values while a caller has switched to it.
const DWQB_GrossValues* DWQB_Current_Gross();
void DWQB_Use_Given_Gross(int on);
const DWQB_GrossValues* DWQB_Given_Gross();

// ---- result tree walk and closed-cell kernels -----------------------------

struct DWQB_GroupCallbacks {
  int (*group_start)(DWQB_ResultNode* group, void* user);
  int (*per_child)(void* child, int kind, void* user2);
  int (*per_link)(DWQB_ShearLink* link, void* user3);
  int (*group_end)(DWQB_ResultNode* group, void* user);
  void* user;
  void* user2;
  void* user3;
};

int DWQB_Walk_Group(DWQB_ResultNode* group, const DWQB_GroupCallbacks* callbacks);
void DWQB_Sum_Tree(DWQB_ResultNode* group);
void DWQB_Sum_Sectorial(DWQB_ResultNode* group);
int DWQB_Scale_Torsion_Flow(DWQB_ShearLink* link, void* factor);
int DWQB_Cell_Assemble3(void* line, int kind, void* user);
int DWQB_Cell_Distribute3(void* line, int kind, void* user);
int DWQB_Cell_Assemble1(void* line, int kind, void* user);
int DWQB_Cell_Distribute1(void* line, int kind, void* user);
// Gaussian elimination without pivoting; b holds n_rhs columns of n values.
void DWQB_Solve_Dense(double* M, int n, double* b, int n_rhs);
void _Calc_Part_Warping(DWQB_ResultNode* part);
int DWQB_Regularise_2x2(double* a, double* b, double* c, double* factor);
// Registers the closed cells of a part in the cell buffer; their count.
int DWQB_Register_Part_Cells(DWQB_ResultNode* part);

// ---- sectorial coordinates, shear centre, shear flows --------------------

double DWQB_Line_Omega(const DWQB_Line* line, double s);
int DWQB_Calc_Shear_Centre(const DWQB_ResultNode* block, DWQB_ShearCentreValues* out);
int DWQB_Sectorial_Integrals();
int DWQB_Finish_Warping();
int DWQB_Part_Shear_Flows_Callback(DWQB_ResultNode* part, void* work);
// Warping-flow values at s: out[0] omega, out[1..2] pole, out[3] q (or their
// normalised forms with flag set), out[4] 1/t.  Returns 1.
int DWQB_Line_Flow_Point(const DWQB_Line* line, int mode, double s, double w0, double w1,
                         int flag, double out[5]);
// Integration rule along a line: m sub-intervals of 5 Gauss points.
int DWQB_Line_Rule(const DWQB_Line* line, double s[20], double w[20]);

// ---- stress coefficients along lines --------------------------------------

int DWQB_Line_Shear_Coefficients(const DWQB_Line* line, int mode, double out[5], double s,
                                 double angle, int stress);
void DWQB_Normal_Stress_Coefficients(double out[3], double y, double z);
int DWQB_Shear_Extremes(int mode, int k, double out_min[5], double angle, double out_max[5],
                        int stress);
// The extremes of the flows and of the stresses (stress 0 and 1 above) in one
// walk over the lines.
int DWQB_Shear_Extremes_Both(int mode, int k, double angle, double flow_min[5],
                             double flow_max[5], double stress_min[5], double stress_max[5]);

// ---- gross values, part pass, torsion terms, copy --------------------------

void DWQB_Calc_Gross_Values(const DWQB_ResultNode* group, const double* integrals,
                            DWQB_GrossValues* out);
int DWQB_Calc_Part_Pass();
void DWQB_Line_Torsion_Term(const DWQB_Line* line, double* term);
int DWQB_Fill_Compact_Tables();
void DWQB_Copy_Section_Values();

// Compact line-model tables of the section (filled by DWQB_Fill_Compact_Tables).
struct DWQB_CompactTables {
  int node_number[100];
  float node_y[100], node_z[100];
  int line_number[100];
  int line_start[100], line_end[100];
  float line_t[100];
};
const DWQB_CompactTables* DWQB_Get_Compact_Tables();
// The same tables for a reader that fills them before the section is
// defined from them (an imported section's block).
DWQB_CompactTables* DWQB_Edit_Compact_Tables();

// ---- plate elements --------------------------------------------------------

int DWQB_Plate_Elements(int mode);
DWQB_Line* DWQB_Next_Plate_Line(DWQB_Line* line, DWQB_Node* node);
int DWQB_Export_Plates();

// Plate fields of a line (kept in the line's work fields).
struct DWQB_PlateInfo {
  int mark, code, start_flag, end_flag, first_index, last_index;
  double c, t, cut_a, cut_e;
};
DWQB_PlateInfo DWQB_Get_Plate(const DWQB_Line* line);

// ---- line stress coefficients ---------------------------------------------

int DWQB_Line_Stress_Coefficients();
