// The twist of a fork-supported single span with a lateral parabolic bow
// under bending, worked out independently of the program: the closed form
// of the torsion equation and a finite-difference solve that can take the
// lateral-torsional term in.  Shared by the engine's element test and the
// end-to-end run of the same beam.  Units: kN, m.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bow_twist {

// Twist of the fork-supported span (warping free at both ends) under the
// torque m(x) = kappa0 M_y(x) that the bending moment exerts on a lateral
// parabolic bow v0 = 4 e0 xi (1 - xi) (v0'' = -kappa0, kappa0 = 8 e0 / L^2):
// E I_w phi'''' - G I_T phi'' = m, phi = phi'' = 0 at the ends, lambda^2 =
// G I_T / (E I_w).  With c = cosh(lambda (x - L/2)) / cosh(lambda L/2) and
// s = sinh(lambda (x - L/2)) / cosh(lambda L/2):
//  - end moments M (M_y constant, m = kappa0 M):
//    phi = m / (G I_T) (x (L - x) / 2 + (c - 1) / lambda^2),
//    B = -E I_w phi'' = m / lambda^2 (1 - c),
//    T_t = G I_T phi' = m ((L - 2x) / 2 + s / lambda), T_w = -E I_w phi''' = -m s / lambda;
//  - uniform load q (M_y = q x (L - x) / 2, m'' = -kappa0 q): psi = phi''
//    solves E I_w psi'' - G I_T psi = m, psi = -m / (G I_T) + K (1 - c) with
//    K = kappa0 q / (lambda^2 G I_T); B = -E I_w psi, T_w = -E I_w psi', and
//    phi (and T_t = G I_T phi') by integrating psi twice with phi = 0 at the
//    ends.
// A finite-difference solve of the same equation on 2000 intervals agrees
// with both to 1e-6 in B and phi (0.22743 kNm2 at mid-span under 40 kNm).
struct TwistOfBow {
    double phi, B, Tt, Tw;
};
inline TwistOfBow Bow_Twist_Closed_Form(bool end_moments, double P, double L, double e0, double EIw, double GIT,
                                 double x)
{
    const double lam = std::sqrt(GIT / EIw), k0 = 8 * e0 / (L * L), ch = std::cosh(lam * L / 2);
    const double c = std::cosh(lam * (x - L / 2)) / ch, s = std::sinh(lam * (x - L / 2)) / ch;
    if (end_moments) {
        const double m = k0 * P;
        return {m / GIT * (x * (L - x) / 2 + (c - 1) / (lam * lam)), m / (lam * lam) * (1 - c),
                m * ((L - 2 * x) / 2 + s / lam), -m * s / lam};
    }
    const double q = P, m = k0 * q * x * (L - x) / 2, K = k0 * q / (lam * lam * GIT);
    const double x2 = x * x, x3 = x2 * x, L3 = L * L * L;
    const double phi = -(k0 * q / (2 * GIT)) * (L * x3 / 6 - x2 * x2 / 12 - L3 * x / 12) +
                       K * (x2 / 2 - L * x / 2 + (1 - c) / (lam * lam));
    const double dphi = -(k0 * q / (2 * GIT)) * (L * x2 / 2 - x3 / 3 - L3 / 12) + K * (x - L / 2 - s / lam);
    const double dpsi = -(k0 * q / 2) * (L - 2 * x) / GIT - K * lam * s;
    return {phi, (m - k0 * q / (lam * lam) * (1 - c)) / (lam * lam), GIT * dphi, -EIw * dpsi};
}

// The same span under end moments with the lateral bending taken in (see
// Bow_Twist_Differences below): for constant M_y the equation
// E I_w phi'''' - G I_T phi'' - c phi = m, c = M^2 / (E I_z), m = kappa0 M,
// has the closed form phi = -m / c + A cosh(alpha s) + C cos(beta s) about
// mid-span (s = x - L/2), with alpha^2 and -beta^2 the roots
// (G I_T +- sqrt(G I_T^2 + 4 E I_w c)) / (2 E I_w).  phi = phi'' = 0 at
// s = +-L/2 give A = m beta^2 / (c (alpha^2 + beta^2) cosh(alpha L/2)) and
// C = m alpha^2 / (c (alpha^2 + beta^2) cos(beta L/2)); then
// B = -E I_w phi'', T_t = G I_T phi', T_w = -E I_w phi'''.  It holds below
// the first zero of cos(beta L/2), far beyond the moments of a design.
inline TwistOfBow Bow_Twist_Coupled_End_Moments(double M, double L, double e0, double EIw, double GIT,
                                                double EIz, double x)
{
    const double m = 8 * e0 / (L * L) * M, c = M * M / EIz;
    if (c <= 0.0) return Bow_Twist_Closed_Form(true, M, L, e0, EIw, GIT, x);
    const double root = std::sqrt(GIT * GIT + 4 * EIw * c);
    const double a2 = (GIT + root) / (2 * EIw), b2 = (root - GIT) / (2 * EIw);
    const double a = std::sqrt(a2), b = std::sqrt(b2), s = x - L / 2;
    const double A = m * b2 / (c * (a2 + b2) * std::cosh(a * L / 2));
    const double C = m * a2 / (c * (a2 + b2) * std::cos(b * L / 2));
    const double ch = std::cosh(a * s), sh = std::sinh(a * s), co = std::cos(b * s), si = std::sin(b * s);
    const double phi = -m / c + A * ch + C * co;
    const double d1 = A * a * sh - C * b * si;
    const double d2 = A * a2 * ch - C * b2 * co;
    const double d3 = A * a2 * a * sh + C * b2 * b * si;
    return {phi, -EIw * d2, GIT * d1, -EIw * d3};
}

// The same twist by finite differences, with the lateral bending of the
// beam taken in as the second-order analysis takes it: the span bends
// sideways under M_z = M_y phi (v'' = -M_y phi / E I_z, pinned sideways), so
// the torsion equation gains the term of lateral-torsional buckling,
// E I_w phi'''' - G I_T phi'' - (M_y^2 / E I_z) phi = kappa0 M_y
// (without it, coupled = false, it is the equation of the closed form).
// n intervals; phi = phi'' = 0 at the ends make the values beyond them the
// negated mirror images.  Answers phi, B = -E I_w phi'', T_t = G I_T phi' and
// T_w = -E I_w phi''' at x by central differences.
inline TwistOfBow Bow_Twist_Differences(bool end_moments, double P, double L, double e0, double EIw, double GIT,
                                 double EIz, bool coupled, double x, int n = 1200)
{
    const double h = L / n, k0 = 8 * e0 / (L * L);
    auto My = [&](double xi) { return end_moments ? P : P * xi * (L - xi) / 2; };
    const int N = n - 1;  // unknowns phi_1 .. phi_{n-1}
    std::vector<double> A(static_cast<size_t>(N) * 5, 0.0), r(N);
    auto a = [&](int i, int j) -> double& { return A[static_cast<size_t>(i) * 5 + (j - i + 2)]; };
    const double c4 = EIw / (h * h * h * h), c2 = GIT / (h * h);
    for (int i = 0; i < N; ++i) {
        const double xi = (i + 1) * h, M = My(xi);
        const double row[5] = {c4, -4 * c4 - c2, 6 * c4 + 2 * c2 - (coupled ? M * M / EIz : 0.0), -4 * c4 - c2, c4};
        for (int k = -2; k <= 2; ++k) {
            int j = i + k;
            double sgn = 1.0;
            if (j == -1 || j == N) continue;  // phi_0 = phi_n = 0
            if (j == -2) j = 0, sgn = -1.0;   // phi_{-1} = -phi_1
            if (j == N + 1) j = N - 1, sgn = -1.0;
            a(i, j) += sgn * row[k + 2];
        }
        r[i] = k0 * M;
    }
    // Banded elimination without pivoting (the matrix is positive definite
    // below the critical moment).
    for (int i = 0; i < N; ++i)
        for (int k = i + 1; k <= std::min(N - 1, i + 2); ++k) {
            const double f = a(k, i) / a(i, i);
            for (int j = i; j <= std::min(N - 1, i + 2); ++j) a(k, j) -= f * a(i, j);
            r[k] -= f * r[i];
        }
    std::vector<double> phi(n + 1, 0.0);
    for (int i = N - 1; i >= 0; --i) {
        double s = r[i];
        for (int j = i + 1; j <= std::min(N - 1, i + 2); ++j) s -= a(i, j) * phi[j + 1];
        phi[i + 1] = s / a(i, i);
    }
    auto at = [&](int i) { return i < 0 ? -phi[-i] : i > n ? -phi[2 * n - i] : phi[i]; };
    const int i = static_cast<int>(std::lround(x / h));
    const double d1 = (at(i + 1) - at(i - 1)) / (2 * h);
    const double d2 = (at(i + 1) - 2 * at(i) + at(i - 1)) / (h * h);
    const double d3 = (at(i + 2) - 2 * at(i + 1) + 2 * at(i - 1) - at(i - 2)) / (2 * h * h * h);
    return {at(i), -EIw * d2, GIT * d1, -EIw * d3};
}

}  // namespace bow_twist
