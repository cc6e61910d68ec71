// membcheck_internal.h - the working state of one member check, shared by
// its steps: the elastic part (membcheck.cpp), the plastic capacity
// (membplast.cpp) and the c/t limits and flexural buckling (membknick.cpp).
#pragma once

#include <cstdio>

#include "kalkextr/stabnw/membcheck.h"

struct MemberCheckState {
  // Inputs.
  const MemberCheckPair* pair;
  int check_flags, situation, code;
  double f[8];
  const CalcSection* section;
  const char* name;
  CalcSectionValues* values;
  double gamma_M, gamma_2;
  int option, spatial;
  FILE* working_file;
  FILE* message_file;
  MemberCheckDetail* detail;
  // Text.
  FILE* out;
  const char* pre;
  const MemberCheckSymbols* sym;
  // Selection and material.
  int s;
  int L;
  int material;
  double f_y, f_yd, E, G, ct_factor;
  bool rolled;
  int family;
  // Stresses (MN/m2).
  double sigma_min, sigma_max, sigma_x, tau, sigma_v;
  // Results.
  int flags;
  int level;
  double U, U_pl, M_gr, U_b;
  double ct_internal, ct_outstand;
  // Simplified moduli of El. 750.
  bool have_sigma_star;
  double w_1, w_2, w_omega, w_A;
};

// Plastic capacity and the simplified moduli (membplast.cpp).
void Member_Check_Plastic(MemberCheckState& st);
// sigma* of the simplified moduli, MN/m2.
double Member_Check_Sigma_Star(const MemberCheckState& st);
// c/t limits and flexural buckling (membknick.cpp).
void Member_Check_CT(MemberCheckState& st);
void Member_Check_Buckling(MemberCheckState& st);

// One-byte Greek letters of the output-list font.
#define MC_SIGMA "\xCC"
#define MC_TAU "\xD6"
#define MC_GAMMA "\xC0"
#define MC_AXIS_1 "\xC1"
#define MC_AXIS_2 "\xD3"
#define MC_ALPHA "\xBA"
#define MC_BETA "\xBB"
#define MC_LAMBDA "\xC5"
#define MC_PHI "\xDA"
#define MC_CHI "\xBC"
#define MC_EPS "\xBE"
#define MC_RESULT_SIGN "\x88"
