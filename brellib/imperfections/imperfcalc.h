// imperfcalc.h - the imperfection calculator's arithmetic: the six types
// (sway and bow after DIN 1045-1, EN 1992-1-1 and EN 1993-1-1), their
// parameters with defaults and range checks, the unintended eccentricity each
// standard's equations give, and how an eccentricity becomes the shape of the
// current imperfection.  The parameter record is this module's state.
#pragma once

#include "brellib/imperfections/imperf.h"

struct ImperfectionCalcParams {
    int support;       // 1 held at the start, 2 at the end
    int direction;     // 1 positive, 2 negative
    double beta;       // effective-length or buckling-length factor
    double L;          // length of the imperfection, m
    double l0;         // effective length, m
    double h;          // height of the structure, m
    double count;      // number of members (n or m)
    double alpha;      // inclination
    double reduction;  // alpha_n or alpha_m
    int analysis;      // 1 elastic, 2 plastic
    int curve;         // 0 a0, 1 a, 2 b, 3 c, 4 d
    double e;          // resulting eccentricity, m (signed)
};

enum { IMPERFECTION_SWAY = 0, IMPERFECTION_BOW = 1 };

struct ImperfectionType {
    int code;
    const char *title;
    int kind;   // sway or bow
    int (*applies)(int P, int F, int V, int U);
    void (*init)(ImperfectionCalcParams *params);
    void (*result)(ImperfectionValues *working);
    int selection;   // set to the code when the calculator first opens
};

extern ImperfectionType Imperfection_Types[6];

ImperfectionCalcParams *Get_Imperfection_Calc_Params(void);
int Imperfection_Type_Applies(int P, int F, int V, int U);
void Init_Bow_Params(ImperfectionCalcParams *params);
void Init_Sway_Params(ImperfectionCalcParams *params);
// The standard's steps of a type on the parameter record: failing range
// checks are reported and reset; answers the eccentricity e (m).
double Compute_Imperfection_Type(int type, ImperfectionCalcParams *params);
// EN 1993-1-1 Table 5.1: the divisor k of the initial bow e0 = L / k.
int EN1993_Bow_Divisor(int analysis, int curve);
// The eccentricity of the parameter record as the working copy's shape.
void Compute_Bow_Result(ImperfectionValues *working);
void Compute_Sway_Result(ImperfectionValues *working);
