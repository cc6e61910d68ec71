// dwqb_calc_internal.h - work records shared by the steps of the section
// calculation (part pass, sectorial normalisation, closing warping pass).
// Only the calculation's own sources include this.
#pragma once

#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_util.h"

// Work record of the part pass.
struct DWQB_PartPassWork {
  DWQB_GrossValues section;   // of the section root, without extents
  DWQB_GrossValues part;      // current part: moments about the section centroid
  double R_qy_dy, R_qz_dy, R_qy_dz, R_qz_dz;
  double K_y, K_yz, K_z;
  double torque;
  int cells;
  // cos and sin of part.alpha, taken once for the part's lines.
  double trig_alpha, cos_alpha, sin_alpha;
  bool trig_set;
};

// Context of the sectorial normalisation of the parts.
struct DWQB_NormaliseContext {
  DWQB_ResultNode* parent;
  int mode;
  int n_parts;
  double y_0, z_0;       // common pole correction (mode 1)
  double k;              // mean ordinate: the shift of the part's omega
  double y_c, z_c;       // new pole
  double sums[14];
};

// Work record of the closing warping pass.
struct DWQB_WarpingWork {
  DWQB_ShearCentreValues root;   // the section root's values
  DWQB_ShearCentreValues part;   // the part being walked
  double qs_dy, qs_dz, qs_sq, torque;
  double omega_min, omega_max;
  int omega_started;
  int root_started;   // the root's omega extremes have been begun
  DWQB_ResultNode* root_block;
};

int DWQB_Normalise_Part_Sectorial(DWQB_ResultNode* part, DWQB_NormaliseContext* c);
int DWQB_Part_Shear_Flows(DWQB_ResultNode* part, DWQB_PartPassWork* w);
void DWQB_Keep_Given(const DWQB_SectionValues* v, int options);
void DWQB_Set_Given_Gross(const DWQB_GrossValues* g);
// Sectorial coordinate at s about the pole (w0, w1).
double DWQB_Omega_About(const DWQB_Line* line, double s, double w0, double w1);
// Unit shear flows qy, qz, the torsion flow and 1 / t of a line at s.
void DWQB_Line_Unit_Flows(const DWQB_Line* line, double s, double* qy, double* qz, double* qt,
                          double* it);
// Thickness of a line at s.
inline double DWQB_Thickness_At(const DWQB_Line* l, double s) {
  return ((1.0 - s) * l->t_a + (1.0 + s) * l->t_e) / 2.0;
}

// Steps and callbacks of the part pass, the normalisation and the closing
// warping pass.
int DWQB_Part_Start(DWQB_ResultNode* part, void* work);
int DWQB_Section_Start(DWQB_ResultNode* root, void* work);
int DWQB_Line_First_Moments(DWQB_ShearLink* link, void* work);
int DWQB_Normalise_Part_Sectorial_Step(DWQB_ResultNode* part, void* context);
int DWQB_Shift_Pole(DWQB_ShearLink* link, void* context);
int DWQB_Root_Shear_Centre(DWQB_ResultNode* root, DWQB_WarpingWork* work);
int DWQB_Part_Shear_Centre(DWQB_ResultNode* part, void* work);
int DWQB_Line_Warping_Flow(DWQB_ShearLink* link, void* work);
int DWQB_Part_Warping_Flows(DWQB_ResultNode* part, void* work);
int DWQB_Sample_Line_Shear(DWQB_Line* line, int kind, void* context);

struct DWQB_ShearPoint {
  double v[11];
};
// Integrands 0..k-1 of the unit-flow integrals at s.
void DWQB_Line_Shear_Point(const DWQB_Line* line, int k, double s, DWQB_ShearPoint* out);
// Integrands of the warping-flow integrals at s: mode 1 q/t only, up to 5
// the torque, the two resultants and q^2/t.
void DWQB_Line_Warping_Point(const DWQB_Line* line, int mode, double s, double out[5]);

// Integration context of the sectorial static moment.
struct DWQB_OmegaMomentContext {
  const DWQB_Line* line;
  int mode;      // 1: pole relative to the centroid, 2: to the shear centre
  double b;      // covered share: the integral runs from -1 to 2b - 1
  double w0, w1; // pole
};
void DWQB_Omega_Moment_Point(const DWQB_OmegaMomentContext* context, double x, double* value);
// Outline extent walk over a group (context: the gross values' extent record).
struct DWQB_ExtentContext;
void DWQB_Outline_Extents(const DWQB_ResultNode* group, DWQB_ExtentContext* context);

// The integration rule of a line (DWQB_Line_Rule) with the interpolation
// weights of the line values at its points, made once for each order.
struct DWQB_RulePoints {
  int n;
  double s[20], w[20];
  DWQB_LineWeights lw[20];
  // The rule's integral of the interpolated line value as weights of its
  // six values (minus, plus, p[0..3]), and the sum of the rule's weights.
  double c[6];
  double w_sum;
};
const DWQB_RulePoints& DWQB_Line_Rule_Points(const DWQB_Line* line);

// The cell equations of a part: the cells of its lines registered in the
// cell buffer (their count), their terms with n_rhs right-hand sides added,
// and the solution given back to the lines.  Registering again for the part
// the buffer holds from this pass only clears the equations.
int DWQB_Prepare_Part_Cells(DWQB_ResultNode* part);
void DWQB_Assemble_Part_Cells(DWQB_ResultNode* part, int n_rhs);
void DWQB_Distribute_Part_Cells(DWQB_ResultNode* part, int n_rhs);
// Forgets which part the cell buffer holds (a new calculation begins).
void DWQB_Forget_Part_Cells();
