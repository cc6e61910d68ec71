// lmstress.h - stresses of the line model for a set of internal forces: the
// normal, shear and equivalent stress at every stress point with their
// extremes, the end stresses of one plate part for the classification, and
// the transformations that bring internal forces into the line model's
// axes.  Forces in kN, moments in kNcm, bimoment in kNcm2; stresses in the
// line model in kN/cm2.
#pragma once

#include "kalkextr/dwqb/linienmodell.h"

// Computes sigma, tau and sigma_v at every stress point of the current line
// model and their extremes (Linienmodell::extreme).  0.
int Calc_Linienmodell_Spannungen(double N, double V_y, double V_z, double M_xp, double M_y,
                                 double M_z, double M_xs, double M_w);
// The same for a caller whose model stays as the builder made it between
// calls (the member check): the model's coefficients are kept in the order
// the sweep reads them (Sweep_Linienmodell_Stresses_Kept).  The same
// tables and extremes bit for bit.  0.
int Calc_Linienmodell_Spannungen_Kept(double N, double V_y, double V_z, double M_xp, double M_y,
                                      double M_z, double M_xs, double M_w);
// The same tables, and of the extremes the values a check without stress
// points reads (Sweep_Linienmodell_Stress_Values_Kept).  0.
int Calc_Linienmodell_Spannungen_Kept_Values(double N, double V_y, double V_z, double M_xp,
                                             double M_y, double M_z, double M_xs, double M_w);
int Calc_Linienmodell_Spannungen_No_Tw(double N, double V_y, double V_z, double M_xp,
                                       double M_y, double M_z, double M_w);

// Part type of part k of the current line model; for a part that is not -2,
// c/t = max(stored c/t, 1) and the normal stresses at its two ends in N/mm2.
// Out of range or type -2: -2 and zero outputs.  Null outputs are skipped.
int Get_Linienmodell_Line_Stresses(int k, double* c_t, double* sigma_start, double* sigma_end);
// The same for a given line model (inline: the classification asks it for
// every part of every check).
inline int Get_Linienmodell_Line_Stresses_Of(const Linienmodell* lm, int k, double* c_t,
                                             double* sigma_start, double* sigma_end) {
  if (c_t) *c_t = 0.0;
  if (sigma_start) *sigma_start = 0.0;
  if (sigma_end) *sigma_end = 0.0;
  if (!lm || k < 0 || k >= lm->n_lines || k >= LINIENMODELL_MAX_LINES) return -2;
  const LinienmodellPlatte& p = lm->plate[k];
  if (p.code == -2) return -2;
  if (c_t) *c_t = p.c_t > 1.0 ? p.c_t : 1.0;
  auto at = [&](int i) { return (i >= 0 && i < LINIENMODELL_POINTS) ? 10.0 * lm->sigma[i] : 0.0; };
  const double sa = at(p.start_point), sb = at(p.end_point);
  const double g = p.cut_a, h = p.cut_e;
  double s1 = sa, s2 = sb;
  if (g != 0.0 || h != 0.0) {
    s1 = sa * (1.0 - g) + sb * g;
    s2 = sb * (1.0 - h) + sa * h;
  }
  if (sigma_start) *sigma_start = s1;
  if (sigma_end) *sigma_end = s2;
  return p.code;
}

// Moves eight forces given about the reference point (y0, z0) with the
// sectorial origin w0 to the centroid (y_S, z_S) and the shear centre
// (y_M, z_M), then turns them by alpha, in place; the first argument is not
// used.  0.  The second is the exact inverse.
int Transform_Schnittgroessen(double unused, double y0, double z0, double w0, double alpha, double y_S,
                              double z_S, double y_M, double z_M, double* N, double* V_y, double* V_z,
                              double* M_xp, double* M_y, double* M_z, double* M_xs, double* M_w);
// The same for the forces f (N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w) with
// the cosine and sine of alpha given, for a caller that turns many forces
// by one angle.
void Transform_Schnittgroessen_Turned(double y0, double z0, double w0, double alpha, double cos_alpha,
                                      double sin_alpha, double y_S, double z_S, double y_M, double z_M,
                                      double f[8]);
int Transform_Schnittgroessen_Back(double unused, double y0, double z0, double w0, double alpha, double y_S,
                                   double z_S, double y_M, double z_M, double* N, double* V_y,
                                   double* V_z, double* M_xp, double* M_y, double* M_z, double* M_xs,
                                   double* M_w);

// Reduces eight forces in place by an axis type (1, 3 unchanged; 2 rotated
// into the principal axes; 5, 6, 7 resultant shear and moments; 4 nothing
// here; others all zero), with the cosine and sine of alpha.  1.
int Transform_Schnittgroessen_To_Linienmodell(double* N, double* V_y, double* V_z,
                                              double* M_xp, double* M_y, double* M_z,
                                              double* M_xs, double* M_w, double alpha,
                                              int axis_type);
