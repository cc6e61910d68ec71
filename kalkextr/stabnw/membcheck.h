// membcheck.h - the member check of one cross-section at one result point
// for one set of design internal forces: steel after DIN 18800 or
// EN 1993-1-1, aluminium after EN 1999-1-1.  Elastic stresses of the line
// model with the DIN 18800 relief clauses, one plastic capacity method, the
// c/t limits and flexural buckling; the check text goes into the current
// detail target of the check run when one is open.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kalkextr/dwqb/calcsection.h"
#include "kalkextr/stabnw/membsel.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"

// Internal forces in this order (kN, kNm, kNm2).
enum { MF_N, MF_VY, MF_VZ, MF_TT, MF_MY, MF_MZ, MF_TW, MF_B };

// Outputs of a member check (all set to 0 first).  Stresses in MN/m2.
struct MemberCheckResults {
  double sigma_1, sigma_2;  // extreme normal stresses
  double tau;               // largest shear stress
  double sigma_v;           // largest equivalent stress
  double sigma_gov;         // governing stress U f_y,d
  double M_gr;              // limit bending moment of a plastic method, kNm
  double ct_internal;       // c/t utilisation of the two-sided supported parts
  double ct_outstand;       // c/t utilisation of the outstand parts
  double U;                 // utilisation of the cross-section
};

// Result flag word.
enum {
  MRES_GENERAL = 0x100,
  MRES_GENERAL_CHECKED = 0x2900,
  MRES_NO_MODEL = 0x1F008000,
  MRES_BASE = 0x700,
  MRES_ELASTIC = 0x800,
  MRES_CT = 0x1000,
  MRES_ELASTIC_ONLY = 0x2000,
  MRES_PLASTIC = 0x4000,
  MRES_METHOD_FAILED = 0x11008000,
};

// One of the seven extreme stress points of the line model.
struct MemberCheckStressPoint {
  double y, z;  // relative to the centroid
  double sigma, tau, sigma_v;
};

// Detail record of a check (filled only when given).
struct MemberCheckDetail {
  int32_t selection;        // selection word as formed
  int32_t final_selection;  // after the fallbacks
  int32_t flags;            // result flag word
  int32_t class_index;      // 2 - plastic level; -1 until known
  int32_t check_flags;
  int32_t situation;
  TSV_Result tsv;        // result of the partial-internal-forces method
  TSV_Ex_Result tsv_ex;  // result of the extended method
  // Result of the strain iteration, a copy of its PLOResult (kept as raw
  // storage: the limit-load header brings the general section model, whose
  // names clash with the check model's).
  double plo[20];
  MemberCheckStressPoint points[7];  // sigma min, max, |sigma|, tau min, max, |tau|, sigma_v
  double f_yd, tau_Rd, sigma_vRd;    // kN/cm2
  double r_sigma, r_tau, r_v, U_elastic;
  double ct_internal, ct_outstand;
  double U;
  double ct_max;
  double U_b;
  double U_max;
};

// The check.  `gamma_2` is the partial factor of the buckling check;
// `option` bit 0x4 allows plastic hinges; `spatial` 0 plane, else spatial.
// `working_file` and `message_file` are handed on to the line-model builder.
int Calc_Member_Check_Point(const MemberCheckPair* pair, const double* forces,
                            const CalcSection* section, const char* name,
                            CalcSectionValues* values, double gamma_M,
                            MemberCheckResults* results, double gamma_2, double* U_b,
                            int option, int spatial, FILE* working_file, FILE* message_file,
                            MemberCheckDetail* detail);

// The check as the member-check hooks call it: gamma_M also for buckling,
// U_b only in the text, no detail record.
int Print_Member_Check_Point(const MemberCheckPair* pair, const double* forces,
                             const CalcSection* section, const char* name,
                             CalcSectionValues* values, double gamma_M,
                             MemberCheckResults* results, int option, int spatial,
                             FILE* working_file, FILE* message_file);
// Seven forces N, V_y, V_z, T_t, M_y, M_z, B (T_w = 0).
int Print_Member_Check_Point_No_Tw(const MemberCheckPair* pair, const double* forces7,
                                   const CalcSection* section, const char* name,
                                   CalcSectionValues* values, double gamma_M,
                                   MemberCheckResults* results, int option, int spatial,
                                   FILE* working_file, FILE* message_file);
int Print_Member_Check_Point_Detail(const MemberCheckPair* pair, const double* forces,
                                    const CalcSection* section, const char* name,
                                    CalcSectionValues* values, double gamma_M,
                                    MemberCheckResults* results, int option, int spatial,
                                    FILE* working_file, FILE* message_file,
                                    MemberCheckDetail* detail);

// The five symbol texts of the check texts: c/t, shear force, primary and
// secondary torsion, bimoment.
struct MemberCheckSymbols {
  const char* ct;
  const char* V;
  const char* T_t;
  const char* T_w;
  const char* B;
};
const MemberCheckSymbols* Get_Member_Check_Symbols(int check_code);
