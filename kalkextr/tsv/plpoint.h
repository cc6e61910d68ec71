// plpoint.h - what the plastic cross-section methods keep for a result point
// in the point's section values (its kind word and method record), the
// eight-value forces record they share, and the shear stress of one wall
// line for a set of forces.
#pragma once

#include "kalkextr/dwqb/calcsection.h"

// Kind word of a point: model kind in bits 0-3, the caller's option tag in
// bits 4-23, and this bit once a method has prepared the point.
constexpr int PLPOINT_PREPARED = 0x1000000;

// The three methods (partial internal forces, its extension, plastic limit
// load) share one kind word and one method record per point; the method
// that prepared the point last wins.  Null section values are ignored (the
// getters answer 0 or null).
void Set_TSV_Kind_Word(const CalcSection* section, CalcSectionValues* values, int word);
void Set_PLO_Kind_Word(const CalcSection* section, CalcSectionValues* values, int word);
void Set_TSV_Ex_Kind_Word(const CalcSection* section, CalcSectionValues* values, int word);
int Get_TSV_Kind_Word(const CalcSection* section, const CalcSectionValues* values);
int Get_PLO_Kind_Word(const CalcSection* section, const CalcSectionValues* values);
int Get_TSV_Ex_Kind_Word(const CalcSection* section, const CalcSectionValues* values);
float* Get_TSV_Point_Record(const CalcSection* section, CalcSectionValues* values);
float* Get_PLO_Point_Record(const CalcSection* section, CalcSectionValues* values);
float* Get_TSV_Ex_Point_Record(const CalcSection* section, CalcSectionValues* values);

// Forces record: eight doubles N, V_y, V_z, M_xp (primary torsion T_t),
// M_y, M_z, M_xs (secondary torsion T_w), M_omega (bimoment B).
enum { SG_N, SG_VY, SG_VZ, SG_MXP, SG_MY, SG_MZ, SG_MXS, SG_MW, SG_COUNT };

// Multiplies the eight values in place; returns the record (null stays null).
double* Scale_Schnittgroessen(double* forces, double factor);

// Shear coefficients of one wall line per unit force, filled by the
// partial-section groups.
struct LineShearCoefficients {
  int id;           // line identifier
  double copied[3];  // three values handed through to the result
  double c[9];      // c1 .. c9
  double further;
  double f1, f2, f3;  // weights of the two shear components and the torsion part
};

struct LineShearResult {
  int id;
  double copied[3];
  double tau_1;  // V_y c1 + V_z c2 + T_w c5 + T_t c8
  double tau_2;  // V_y c3 + V_z c4 + T_w c6 + T_t c9
  double tau_t;  // T_t c7
  double tau;    // combined shear stress
  double utilisation;  // tau * sqrt(3) / x, 0 when x is 0
};

// Shear stress of one wall line; 0 (nothing written) when an argument is
// null, else 1.  x is the yield strength the utilisation refers to.
int Calc_Line_Shear_Stress(const double* forces, const LineShearCoefficients* line,
                           double x, LineShearResult* result);
