// lmstress_point.h - the stresses of one point of a line model: the sums
// that every sweep does for each point, in the same order (the wide sweeps
// do them lane by lane), so that a point computed alone holds the value a
// sweep gives it, bit for bit.
#pragma once

#include <cmath>

#include "kalkextr/dwqb/linienmodell.h"

// sigma, tau and sigma_v of point p under the forces f (N, V_y, V_z, M_xp,
// M_y, M_z, M_xs, M_w in the model's axes).
inline void Linienmodell_One_Point(const LinienmodellPunkt& p, const double* f, double* sigma,
                                   double* tau, double* sigma_v) {
  const double sg = f[0] * p.c_N + f[4] * p.c_M_eta + f[5] * p.c_M_zeta + f[7] * p.c_B;
  const double t = f[1] * p.c_V_eta + f[2] * p.c_V_zeta + f[3] * p.c_T + f[6] * p.c_T_omega;
  *sigma = sg;
  *tau = t;
  *sigma_v = std::sqrt(sg * sg + 3.0 * t * t);
}

// The same into the model's tables at point i.
inline void Linienmodell_Point_Into_Tables(Linienmodell* lm, int i, const double* f) {
  Linienmodell_One_Point(lm->point[i], f, &lm->sigma[i], &lm->tau[i], &lm->sigma_v[i]);
}
