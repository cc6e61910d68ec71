// plattensp.h - stress tools kept with the member check: the stress state
// of a plate (shell) element from its internal forces per unit length, with
// the principal stresses on both surfaces and the largest equivalent stress
// through the thickness; its utilisation against the design strengths of a
// steel grade; and the four corner stresses of a section from N, M_y, M_z.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"

// Plate forces: n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m).
struct PlateForces {
  double n_x, n_y, n_xy, q_x, q_y, m_x, m_y, m_xy;
};

// Stresses of one surface (MN/m2); phi is the principal direction in degrees.
struct PlateSurfaceStress {
  double sigma_x, sigma_y, tau_xy, sigma_1, sigma_2, R, phi;
};

// Plate stress state (26 doubles in this order).
struct PlateStressState {
  PlateSurfaceStress lower;  // surface zeta = -1
  PlateSurfaceStress upper;  // surface zeta = +1
  double tau_xz, tau_yz;     // transverse shear at mid-thickness
  double sigma_1_max, sigma_2_min, tau_max, sigma_v_max, sigma_abs_max;
  // Where each of the five extremes lies: the surface (-1, +1) of
  // sigma_1_max and sigma_2_min, of tau_max (0 when the transverse shear
  // governs), the thickness coordinate zeta of sigma_v_max, and the surface
  // of sigma_abs_max.
  double at_sigma_1_max, at_sigma_2_min, at_tau_max, zeta_sigma_v_max, at_sigma_abs_max;
};
static_assert(sizeof(PlateStressState) == 26 * sizeof(double));

// Plate utilisation (seven doubles): compression, tension, shear,
// equivalent stress, the largest of the four, max(compression, tension),
// and the marker of the governing one.
struct PlateUtilisation {
  double r_c, r_t, r_tau, r_v, r_max, r_ct, marker;
};

// Plate check record.
struct PlateCheckRecord {
  double lead;      // not read here
  double t;         // plate thickness, cm
  int32_t flags;    // check flags: 0x104 compression, 0x204 tension, 0x8 shear, 0x10 equivalent
  int32_t grade;    // steel grade code
  double gamma_M;   // material partial factor
};

// Stress state of a plate of thickness t (cm); t = 0 gives zero stresses.  1.
int Calc_Plate_Stress_State(const PlateForces* forces, PlateStressState* state, double t);

// Stress state with the record's thickness, design strengths of its grade at
// 10 t mm and the utilisation.  1 when all three were computed, else 0.
int Calc_Plate_Stress_Check(const PlateCheckRecord* record, const PlateForces* forces,
                            PlateStressState* state, PlateUtilisation* util);

// Stress state with the record's thickness; 0 when an argument is null.
int Calc_Plate_Stress_State_For(const PlateCheckRecord* record, const PlateForces* forces,
                                PlateStressState* state);

// Utilisation of a stress state against four design strengths
// f[0..3] = compression, tension, shear, equivalent stress.  0 when an
// argument is null, else 1.
int Calc_Plate_Utilisation(int flags, const double* f, const PlateStressState* state,
                           PlateUtilisation* util);

// Four corner stresses of a section under N, M_y, M_z in the caller's units.
// 1, or 0 with zero outputs when the section's role code is not 2, 5 or 8 or
// its line model cannot be built.
int Calc_Corner_Stresses(double N, double M_y, double M_z, const CalcSection* section,
                         const char* name, const CalcSectionValues* values, double* out1,
                         double* out2, double* out3, double* out4, int spatial,
                         FILE* working_file, FILE* message_file);
