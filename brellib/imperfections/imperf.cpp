// imperf.cpp - description codes, the current value set, building the cubic
// shape of an imperfection from any of its descriptions, unit switching, the
// 4x4 elimination and the conversions between descriptions.
#include "brellib/imperfections/imperf.h"

#include <cmath>

namespace {

// Holds one imperfection in a shared value set and translates between its descriptions by way of a
// cubic curve. A build reads just the values belonging to the requested description, solves for
// the four coefficients and then refills the other bending descriptions from the curve in the
// requested units. Decoding turns a stored code into the plane, form, variant and units that steer
// this. Conversion loads a record into the shared set, switches its units if needed, builds and
// copies the result out. The set starts with zeros and code '8', which decodes to plane 0,
// standard form, variant 0, length-related.
ImperfectionValues g_current = {{}, '8'};

// The values that scale as lengths; the slopes in kSlopes scale as ratios. The relative positions
// IMP_XI1 to IMP_XI4 are in neither list because they have no unit.
constexpr int kOrdinates[] = {IMP_WC, IMP_W0, IMP_WA, IMP_WM, IMP_WE,
                              IMP_W1, IMP_W2, IMP_W3, IMP_W4};
constexpr int kSlopes[] = {IMP_PHI0, IMP_PHIA, IMP_PHIE};

// Value of a chosen description in metres and fractions.
double to_metre(double v, int U, double L) {
    // In length-related units v is the divisor n of L/n: with L = 6 and v = 300 the result is 0.02
    // m. Zero stands for no deflection and avoids the division.
    if (U == 1) return v * 0.001;
    return v != 0.0 ? L / v : 0.0;
}

double to_fraction(double v, int U) {
    if (U == 1) return v * 0.01;
    return v != 0.0 ? 1.0 / v : 0.0;
}

// Turns a length into its divisor and back: 6 / 0.02 = 300 and 6 / 300 = 0.02. Magnitudes up to
// 0.00001 become 0 instead of a huge divisor, so a deflection of 0.01 mm or less is lost in
// length-related units.
double invert(double v, double num) { return std::fabs(v) > 0.00001 ? num / v : 0.0; }

}  // namespace

// Packs the choices as bits above '.'; the plane and unit bits are inverted. P 0, F 0, V 1, U 1
// gives 0x2E + 8 + 1 = 0x37, which is '7'. A twist has neither form nor variant, so F and V are
// ignored for it.
char Imperfection_Code(int P, int F, int V, int U) {
    if (P == 2) return U == 1 ? '>' : '?';
    return static_cast<char>(0x2E + 8 * (1 - P) + 4 * F + 2 * (1 - U) + V);
}

// Reverses the packing: '7' gives n = 9, hence P 0, F 0, U 1, V 1. An unknown code returns 0 but
// still delivers the defaults P 1, F 0, V 0, U 1. Output pointers may be null.
int Decode_Imperfection_Code(int code, int *P, int *F, int *V, int *U) {
    int p = 1, f = 0, v = 0, u = 1, ok = 0;
    if (code == '>' || code == '?') {
        p = 2;
        u = code == '>' ? 1 : 0;
        ok = 1;
    } else if (code >= 0x2E && code <= 0x3D) {
        const int n = code - 0x2E;
        p = 1 - (n >> 3);
        f = (n >> 2) & 1;
        u = 1 - ((n >> 1) & 1);
        v = n & 1;
        ok = 1;
    }
    if (P) *P = p;
    if (F) *F = f;
    if (V) *V = v;
    if (U) *U = u;
    return ok;
}

ImperfectionValues *Current_Imperfection_Values(void) { return &g_current; }

void Load_Imperfection_Values(const ImperfectionValues *record) {
    if (record) g_current = *record;
}

void Save_Imperfection_Values(ImperfectionValues *record) {
    if (record) *record = g_current;
}

// Gaussian elimination in place without row exchange: the matrix is destroyed and b becomes the
// solution. A zero pivot returns 0, so callers must order their rows to keep the diagonal usable.
int Solve_Linear_4x4(double a[4][4], double *b) {
    for (int k = 0; k < 4; ++k) {
        if (a[k][k] == 0.0) return 0;
        for (int i = k + 1; i < 4; ++i) {
            if (a[i][i] == 0.0) continue;  // such a row ends the solve at its own pivot
            const double f = a[i][k] / a[k][k];
            for (int j = k; j < 4; ++j)
                if (a[j][j] != 0.0) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    // Back substitution from the last unknown, so the later solutions are already in b when a row
    // needs them.
    for (int i = 3; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < 4; ++j) s -= a[i][j] * b[j];
        b[i] = s / a[i][i];
    }
    return 1;
}

// Returns -1 for a length that is not positive or for equations without a unique solution; the
// value set is untouched in both cases. Coefficients are delivered from x^3 down to the constant,
// and coef may be null.
int Imperfection_Build_Shape(int P, int F, int V, int U, double L, double *coef) {
    if (L <= 0.0) return -1;
    double *v = g_current.v;
    if (P == 2) {
        double ta = v[IMP_THA], te = v[IMP_THE];
        if (U == 0) {
            ta = ta != 0.0 ? 1.0 / ta : 0.0;
            te = te != 0.0 ? 1.0 / te : 0.0;
        }
        if (coef) {
            coef[0] = coef[1] = 0.0;
            // The twist runs linearly from ta at x = 0 to te at x = L, so the two higher
            // coefficients are zero. The stored values stay as they are; only the code changes.
            coef[2] = (te - ta) / L;
            coef[3] = ta;
        }
        g_current.code = Imperfection_Code(2, 0, 0, U);
        return 1;
    }
    double m[4][4] = {};
    double r[4] = {};
    auto row = [&](int i, double a0, double a1, double a2, double a3, double rhs) {
        m[i][0] = a0;
        m[i][1] = a1;
        m[i][2] = a2;
        m[i][3] = a3;
        r[i] = rhs;
    };
    const double L2 = L * L, L3 = L2 * L;
    if (F == 0) {
        double wa, wm, we;
        if (V == 0) {
            const double wc = to_metre(v[IMP_WC], U, L), w0 = to_metre(v[IMP_W0], U, L);
            const double phi0 = to_fraction(v[IMP_PHI0], U);
            // The chord passes through wc at midspan with slope phi0. With L = 6, wc = 0.01 and
            // phi0 = 0.005 the ends are -0.005 and 0.025.
            wa = wc - phi0 * L / 2.0;
            wm = wc + w0;
            we = wc + phi0 * L / 2.0;
        } else {
            wa = to_metre(v[IMP_WA], U, L);
            wm = to_metre(v[IMP_WM], U, L);
            we = to_metre(v[IMP_WE], U, L);
        }
        // Three ordinates fix only a parabola, so the first equation forces the cubic term to
        // zero.
        row(0, 1, 0, 0, 0, 0);
        row(1, L3, L2, L, 1, we);
        row(2, L3 / 8, L2 / 4, L / 2, 1, wm);
        row(3, 0, 0, 0, 1, wa);
    } else if (V == 0) {
        // The equations at x = 0 come last: they have no x^3 term and would give a zero pivot in
        // the first row.
        row(0, L3, L2, L, 1, to_metre(v[IMP_WE], U, L));
        row(1, 3 * L2, 2 * L, 1, 0, to_fraction(v[IMP_PHIE], U));
        row(2, 0, 0, 1, 0, to_fraction(v[IMP_PHIA], U));
        row(3, 0, 0, 0, 1, to_metre(v[IMP_WA], U, L));
    } else {
        // the support values ordered by decreasing position
        int order[4] = {0, 1, 2, 3};
        // A support at position 0 yields the row 0, 0, 0, 1 and must therefore end up last.
        // Positions 0, 1/3, 2/3, 1 are used as 1, 2/3, 1/3, 0.
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (v[IMP_XI1 + order[j]] > v[IMP_XI1 + order[i]]) {
                    const int t = order[i];
                    order[i] = order[j];
                    order[j] = t;
                }
        for (int i = 0; i < 4; ++i) {
            const double x = v[IMP_XI1 + order[i]] * L;
            row(i, x * x * x, x * x, x, 1, to_metre(v[IMP_W1 + order[i]], U, L));
        }
    }
    if (!Solve_Linear_4x4(m, r)) return -1;
    const double c3 = r[0], c2 = r[1], c1 = r[2], c0 = r[3];
    if (coef) {
        coef[0] = c3;
        coef[1] = c2;
        coef[2] = c1;
        coef[3] = c0;
    }
    auto w = [&](double x) { return ((c3 * x + c2) * x + c1) * x + c0; };
    // From here the set is refilled in metres and fractions; the loops at the end convert to the
    // requested units. The inputs are rewritten too, so every bending value belongs to the same
    // curve.
    v[IMP_WA] = c0;
    v[IMP_WM] = w(L / 2.0);
    v[IMP_WE] = w(L);
    v[IMP_WC] = (v[IMP_WA] + v[IMP_WE]) / 2.0;
    v[IMP_W0] = v[IMP_WM] - v[IMP_WC];
    v[IMP_PHI0] = (v[IMP_WE] - v[IMP_WA]) / L;
    v[IMP_PHIA] = c1;
    v[IMP_PHIE] = c1 + 2.0 * c2 * L + 3.0 * c3 * L2;
    const double *xi = v + IMP_XI1;
    bool distinct = true;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (xi[i] == xi[j]) distinct = false;
    // Equal positions, such as four zeros in a fresh set, could not describe the curve again, so
    // they are replaced by the third points before the ordinates are computed.
    if (!distinct) {
        v[IMP_XI1] = 0.0;
        v[IMP_XI2] = 1.0 / 3.0;
        v[IMP_XI3] = 2.0 / 3.0;
        v[IMP_XI4] = 1.0;
    }
    for (int i = 0; i < 4; ++i) v[IMP_W1 + i] = w(v[IMP_XI1 + i] * L);
    for (int k : kOrdinates) v[k] = U == 1 ? v[k] * 1000.0 : invert(v[k], L);
    for (int k : kSlopes) v[k] = U == 1 ? v[k] * 100.0 : invert(v[k], 1.0);
    g_current.code = Imperfection_Code(P, F, V, U);
    return 1;
}

// Expects the values to be in the other units and does not check this, so a second call with the
// same U would convert them again. The code is not changed. With L = 6, 20 mm becomes 300, and a
// slope of 0.5 % becomes 200.
void Imperfection_Switch_Units(int U, double L) {
    const double l = L > 0.0 ? L : 1.0;
    double *v = g_current.v;
    constexpr int kTurns[] = {IMP_PHI0, IMP_PHIA, IMP_PHIE, IMP_THA, IMP_THE};
    if (U == 0) {
        for (int k : kOrdinates) v[k] = invert(v[k] * 0.001, l);
        for (int k : kTurns) v[k] = invert(v[k] * 0.01, 1.0);
    } else {
        for (int k : kOrdinates) v[k] = invert(v[k], l) * 1000.0;
        for (int k : kTurns) v[k] = invert(v[k], 1.0) * 100.0;
    }
}

void Convert_Imperfection_Values(const ImperfectionValues *source, ImperfectionValues *target,
                                 int code) {
    if (!source || !target) return;
    const ImperfectionValues saved = g_current;
    g_current = *source;
    int sp, sf, sv, su, P, F, V, U;
    Decode_Imperfection_Code(source->code, &sp, &sf, &sv, &su);
    Decode_Imperfection_Code(code, &P, &F, &V, &U);
    const double L = g_current.v[IMP_L];
    // The units must be switched first, because the build reads its inputs in the target units. It
    // reads those of the target description, so the source record has to carry them already filled
    // in.
    if (su != U) Imperfection_Switch_Units(U, L);
    Imperfection_Build_Shape(P, F, V, U, L, nullptr);
    *target = g_current;
    g_current = saved;
}

namespace {

// Sets the inputs of the general form, variant 0. They have to be in the units U that the
// following build is given.
void set_end_values(double wa, double phia, double we, double phie) {
    g_current.v[IMP_WA] = wa;
    g_current.v[IMP_PHIA] = phia;
    g_current.v[IMP_WE] = we;
    g_current.v[IMP_PHIE] = phie;
}

}  // namespace

// The plane passed to the build only affects the code, not the curve. The current value set is
// left holding the new shape, so a caller that still needs the old one has to save it first.
void Imperfection_EndValues_To_Chord(int U, double L, double wa, double phia, double we,
                                     double phie, double *wc, double *w0, double *phi0) {
    set_end_values(wa, phia, we, phie);
    Imperfection_Build_Shape(0, 1, 0, U, L, nullptr);
    if (wc) *wc = g_current.v[IMP_WC];
    if (w0) *w0 = g_current.v[IMP_W0];
    if (phi0) *phi0 = g_current.v[IMP_PHI0];
}

void Imperfection_EndValues_To_Ordinates(int U, double L, double wa, double phia, double we,
                                         double phie, double *owa, double *owm, double *owe) {
    set_end_values(wa, phia, we, phie);
    Imperfection_Build_Shape(0, 1, 0, U, L, nullptr);
    if (owa) *owa = g_current.v[IMP_WA];
    if (owm) *owm = g_current.v[IMP_WM];
    if (owe) *owe = g_current.v[IMP_WE];
}

void Imperfection_EndValues_To_Points(int U, double L, double wa, double phia, double we,
                                      double phie, double *xi1, double *xi2, double *xi3,
                                      double *xi4, double *w1, double *w2, double *w3,
                                      double *w4) {
    set_end_values(wa, phia, we, phie);
    double *xi[4] = {xi1, xi2, xi3, xi4};
    double *wi[4] = {w1, w2, w3, w4};
    for (int i = 0; i < 4; ++i)
        if (xi[i]) g_current.v[IMP_XI1 + i] = *xi[i];
    Imperfection_Build_Shape(0, 1, 0, U, L, nullptr);
    for (int i = 0; i < 4; ++i) {
        // Positions are returned as well, because the build replaces them when two coincide.
        if (xi[i]) *xi[i] = g_current.v[IMP_XI1 + i];
        if (wi[i]) *wi[i] = g_current.v[IMP_W1 + i];
    }
}
