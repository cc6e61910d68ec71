// ctlimits.h - width-to-thickness (c/t) limits of the three cross-section
// classes for one plate part with its end stresses, after DIN 18800,
// EN 1993-1-1 Table 5.2 and EN 1999-1-1 Table 6.2, and the classification of
// every plate part of a line model against them.  Stresses and material
// values in N/mm2; tension positive in the line model, compression positive
// inside Calc_CT_Limits.
#pragma once

struct Linienmodell;

// Option bits of the classification.
enum {
  CT_OPT_EPS_PRIME = 0x1,   // increased factor eps' (and the class-3 square)
  CT_OPT_ALPHA_ONE = 0x2,   // alpha = 1 for every stress ratio
  CT_OPT_FACTOR = 0x4,      // eps starts from the given factor
  CT_OPT_ALU_CLASS_B = 0x1000,
  CT_OPT_WELDED = 0x2000,
};

// Part types as in the line model's plate table.
enum {
  CT_PART_OUTSTAND_FREE = 0,     // outstand, free edge carries the larger compression
  CT_PART_OUTSTAND_ROOT = 1,     // outstand, supported edge carries it
  CT_PART_INTERNAL = 2,
  CT_PART_TUBE = -1,
  CT_PART_NONE = -2,
};

struct CTPartInput {
  int code;     // CodeFamily: 0 DIN 18800, 1 EN 1993-1-1, 2 EN 1999-1-1 (low 16 bits)
  int options;
  int type;
  double f;     // f_y or f_o
  double E;
  double f_d;   // design strength
  double sigma_1, sigma_2;  // stresses at the part's ends, tension positive
  double factor;            // starting value of eps with CT_OPT_FACTOR
};

struct CTPartResult {
  double eps, eps_prime, alpha, psi, k;
  double limit[3];  // classes 1, 2, 3
};

struct CTClassInput {
  int code;
  int options;
  double f, E, f_d, factor;
  const Linienmodell* model;  // null: the current line model
};

// Fifteen doubles: see the field names.
struct CTClassResult {
  double outstand[3];   // largest c/t / limit of outstand parts, per class
  double internal[3];   // the same for internal parts and tubes
  double overall[3];    // the larger of both groups
  double unused[2];
  double class3_square;  // with CT_OPT_EPS_PRIME
  double eps_of[3];      // eps (classes 1, 2) or eps' (class 3) of the overall maximum
};
static_assert(sizeof(CTClassResult) == 15 * sizeof(double));

// 0 when the input is null, else 1.
int Calc_CT_Limits(const CTPartInput* in, CTPartResult* out);

// 0 when the input or the result is null (a given result is still
// cleared), else 1.
int Calc_Linienmodell_Classification(const CTClassInput* in, CTClassResult* out);

// One class of the classification, as the member check reads it: for the
// class index c (0, 1, 2) what Calc_Linienmodell_Classification gives in
// internal[c], outstand[c] and eps_of[c], to the bit.  The parts of the
// plate table and eps of the material are kept from one call to the next
// while the plate table and the material stay the same, so that the check
// of the next point of a section only reads the stresses.  0 when the input
// or the result is null or c is out of range (a given result is cleared).
struct CTClassOne {
  double internal, outstand, eps;
};
int Calc_Linienmodell_Class(const CTClassInput* in, int c, CTClassOne* out);
// The one-class classification runs in the AVX encoding where the processor
// has AVX2 (the same operations, so the same results); 0 switches to the
// SSE2 code, which tests hold against it.  Returns the former setting.
int CT_Set_Wide(int on);
