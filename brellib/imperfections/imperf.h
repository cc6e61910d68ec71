// imperf.h - imperfections: the description code of an imperfection (plane,
// form, variant, units), the value set that holds one imperfection in every
// description at once, the cubic deformed shape behind all descriptions, the
// conversions between descriptions and units, and the conversions the output
// list uses.  The current value set is this module's state.
//
// Shape: w(x) = c3 x^3 + c2 x^2 + c1 x + c0 over 0 <= x <= L (m); a twist is
// linear between its two end values.
#pragma once

// Value numbers of ImperfectionValues::v.
enum {
    IMP_WC = 0, IMP_W0, IMP_PHI0, IMP_WA, IMP_WM, IMP_WE, IMP_PHIA, IMP_PHIE,
    IMP_XI1, IMP_XI2, IMP_XI3, IMP_XI4, IMP_W1, IMP_W2, IMP_W3, IMP_W4,
    IMP_THA, IMP_THE, IMP_L, IMP_COUNT
};

struct ImperfectionValues {
    double v[IMP_COUNT];
    char code;   // description code "." to "?"
};

// Code of plane P (0 XY, 1 XZ, 2 twist), form F (0 after a standard, 1
// general), variant V and units U (1 absolute mm and %, 0 length-related).
char Imperfection_Code(int P, int F, int V, int U);
int Decode_Imperfection_Code(int code, int *P, int *F, int *V, int *U);

ImperfectionValues *Current_Imperfection_Values(void);
void Load_Imperfection_Values(const ImperfectionValues *record);
void Save_Imperfection_Values(ImperfectionValues *record);

int Imperfection_Build_Shape(int P, int F, int V, int U, double L, double *coefficients);
void Imperfection_Switch_Units(int U, double L);
int Solve_Linear_4x4(double matrix[4][4], double *rhs);
void Convert_Imperfection_Values(const ImperfectionValues *source, ImperfectionValues *target,
                                 int code);

void Imperfection_EndValues_To_Chord(int U, double L, double wa, double phia, double we,
                                     double phie, double *wc, double *w0, double *phi0);
void Imperfection_EndValues_To_Ordinates(int U, double L, double wa, double phia, double we,
                                         double phie, double *owa, double *owm, double *owe);
void Imperfection_EndValues_To_Points(int U, double L, double wa, double phia, double we,
                                      double phie, double *xi1, double *xi2, double *xi3,
                                      double *xi4, double *w1, double *w2, double *w3,
                                      double *w4);
