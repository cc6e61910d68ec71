// masque.h - the masque: the current thin-walled section rebuilt as a general
// cross-section model, so that the nonlinear strain-plane analysis can find
// plastic capacities of a thin-walled section.  Every line becomes an area
// group bounded by the polygon of its wall contour, with a stress-strain line
// of its own carrying the line's number and a prestrain plane for the line's
// warping ordinate.  The thin-walled section is in cm and kN/cm2; the masque
// in m, with the stress-strain laws of the steel law builder (coordinates
// times 0.01, strengths and moduli times 10).
//
// The masques belong to the module (cache of the current section): callers
// use them and never free them; they are gone after DWQB_Free_Model or a
// request with another material set.
#pragma once

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_masque.h"
#include "kalkextr/xmasque/querschnitt.h"

// Material of the parameterised masque: f_y and E in kN/cm2, limit strain in
// per mille (0 or less: 150), hardening as a fraction of the secant modulus
// up to (eps_u, f_y), residual stiffness ratio beyond the limits (0: none).
struct DWQB_MasqueMaterial {
  double f_y;
  double E;
  double eps_u;
  double h;
  double r;
};

Querschnitt* DWQB_Get_Masque(const DWQB_MasqueMaterial* material);
Querschnitt* DWQB_Get_Masque_Cached();
Querschnittsgruppe* DWQB_Masque_Find(Querschnitt* masque, int line_number);
// law null: the default masque of the steel grade S235 (St37); else the
// parameterised masque with that law.
int DWQB_Build_Masque(const Spannungsdehnungsparameter* law);
int DWQB_Add_Line_To_Masque(const DWQB_ShearLink* link, DWQB_MasqueBuild* build);
int DWQB_Finish_Masque_Warping(const DWQB_ResultNode* root, DWQB_MasqueBuild* build);
