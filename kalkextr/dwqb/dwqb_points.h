// dwqb_points.h - stress coefficients of the current thin-walled section at
// single points: the point stress record (normal stress per unit N, M_1, M_2
// about a chosen reference point and axis angle, shear stress per unit V_1,
// V_2, T_t, warping stress per unit B and T_w), the stresses of a set of
// section forces at such a point, the line-wise shear and warping point
// values, and the extremes of these coefficients over the whole section.
//
// Works on the last calculation of DWQB_Section.  Units: cm.
#pragma once

#include "kalkextr/dwqb/dwqb_values.h"

// Flags of a point stress record: coefficient groups left out.
enum {
  DWQB_POINT_NO_NORMAL = 0x1,
  DWQB_POINT_NO_SHEAR = 0x2,
  DWQB_POINT_NO_WARPING = 0x4
};

struct DWQB_PointStressRecord {
  int flags;         // DWQB_POINT_*
  int line;          // line number
  double y, z;       // the point, model coordinates
  double s, c;       // wall coordinates on its line, c in [-1, 1]
  int frame;         // frame of the reference point (DWQB_FRAME_*)
  int angle_mode;    // DWQB_ANGLE_*
  int pole_frame;    // frame of the pole
  double ref_y, ref_z;   // reference point in its frame
  double angle;          // axis angle
  double pole_y, pole_z; // pole in its frame
  double ref_y_model, ref_z_model;
  double pole_y_model, pole_z_model;
  double t, inv_t;   // local wall thickness and its reciprocal (0 for t = 0)
  double omega;      // sectorial coordinate about the pole
  double c_N, c_1, c_2;     // normal stress per unit N, M_1, M_2
  double c_V1, c_V2, c_T;   // shear stress per unit V_1, V_2, T_t
  double c_B;               // normal stress per unit bimoment
  double c_Tw;              // shear stress per unit warping torque
};

// Section forces in the axes of the record they are applied to.
struct DWQB_SectionForces {
  double N, M_1, M_2, V_1, V_2, T_t, B, T_w;
};

// Fills the record of a point of the line with the number; 1, or 0 for no
// output or, when any coefficients are asked for, no such line.
int DWQB_Calc_Point_Stress_Record(int line, double y, double z, int flags, int frame,
                                  double ref_y, double ref_z, int angle_mode, double angle,
                                  int pole_frame, double pole_y, double pole_z,
                                  DWQB_PointStressRecord* out);

// sigma, tau and the equivalent stress sqrt(sigma^2 + 3 tau^2); 1, or 0 with
// out zeroed when the record or the forces are missing.
int DWQB_Point_Stresses(const DWQB_PointStressRecord* record, const DWQB_SectionForces* forces,
                        double out[3]);

// Normal-stress coefficients (c_N, c_1, c_2) at a model point; 1 (0 for no
// output).
int DWQB_Point_Normal_Coefficients(double y, double z, int frame, double ref_y, double ref_z,
                                   int angle_mode, double angle, double out[3]);

// Line point values at s (1, or 0 for no line or output):
// shear: S_1, S_2, q_T, torsion share / L, 1/t; stress form: S_1/t, S_2/t,
// q_T/t, t / I_T, 1/t.
int DWQB_Shear_Point_Values(int line, double s, int angle_mode, double angle, double out[5]);
int DWQB_Shear_Stress_Point_Values(int line, double s, int angle_mode, double angle,
                                   double out[5]);
// warping: omega about the pole, the pole (model), q_omega, 1/t; the
// normalised form omega_M / C_M, the shear centre, q_omega / t, 1/t.
int DWQB_Warping_Point_Values(int line, double s, int pole_frame, double pole_y, double pole_z,
                              double out[5]);
int DWQB_Warping_Point_Values_Normalised(int line, double s, double out[5]);

// Least and greatest normal-stress coefficients over the outline points of
// every attached line.  1.
int DWQB_Extreme_Normal_Coefficients(int frame, double ref_y, double ref_z, int angle_mode,
                                     double angle, double out_min[3], double out_max[3]);

// Extremes of the sampled shear (plain / stress form) and warping (plain /
// normalised) point values over all lines; n < 2 means 11 samples.  1.
int DWQB_Sample_Shear_Extremes(int angle_mode, double angle, int n, double out_min[5],
                               double out_max[5]);
int DWQB_Sample_Shear_Extremes_Mode1(int angle_mode, double angle, int n, double out_min[5],
                                     double out_max[5]);
int DWQB_Sample_Warping_Extremes(int pole_frame, double pole_y, double pole_z, int n,
                                 double out_min[5], double out_max[5]);
int DWQB_Sample_Warping_Extremes_Mode1(int pole_frame, double pole_y, double pole_z, int n,
                                       double out_min[5], double out_max[5]);

// The value summary of the current section; 0 (buffer cleared) when the
// section has no result.
int DWQB_Get_Value_Summary(DWQB_ValueSummary* out);
