// Imperfections: the description codes, shapes against their formulas, unit
// switching, the 4x4 elimination and the calculator's standards' equations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "brellib/imperfections/imperf.h"
#include "brellib/imperfections/imperfcalc.h"

namespace {

ImperfectionValues &cur() { return *Current_Imperfection_Values(); }

void reset(char code = '8') {
    cur() = ImperfectionValues{};
    cur().code = code;
}

}  // namespace

TEST(ImperfectionCode, EveryCodeDecodesAndEncodesBack) {
    for (int c = '.'; c <= '?'; ++c) {
        int P, F, V, U;
        ASSERT_EQ(Decode_Imperfection_Code(c, &P, &F, &V, &U), 1) << char(c);
        EXPECT_EQ(Imperfection_Code(P, F, V, U), c);
    }
    int P, F, V, U;
    Decode_Imperfection_Code('8', &P, &F, &V, &U);
    EXPECT_EQ(P * 1000 + F * 100 + V * 10 + U, 0);   // XY, standard, chord, length-related
    Decode_Imperfection_Code('.', &P, &F, &V, &U);
    EXPECT_EQ(P * 1000 + F * 100 + V * 10 + U, 1001);
    EXPECT_EQ(Decode_Imperfection_Code('A', &P, &F, &V, &U), 0);
    EXPECT_EQ(P * 1000 + F * 100 + V * 10 + U, 1001);
}

TEST(ImperfectionShape, ParabolaFromTheChordForm) {
    reset();
    cur().v[IMP_W0] = 10.0;   // mm
    double c[4];
    ASSERT_EQ(Imperfection_Build_Shape(0, 0, 0, 1, 4.0, c), 1);
    // w = 4 w0 x (L - x) / L^2
    EXPECT_NEAR(c[0], 0.0, 1e-15);
    EXPECT_NEAR(c[1], -4 * 0.01 / 16, 1e-15);
    EXPECT_NEAR(c[2], 4 * 0.01 / 4, 1e-15);
    EXPECT_NEAR(cur().v[IMP_WA], 0.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_WE], 0.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_WM], 10.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_PHIA], 1.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_PHIE], -1.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_XI2], 1.0 / 3.0, 1e-15);   // positions reset
    EXPECT_NEAR(cur().v[IMP_W1], 0.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_W2], 8.889, 1e-3);
    EXPECT_NEAR(cur().v[IMP_W3], 8.889, 1e-3);
    EXPECT_NEAR(cur().v[IMP_W4], 0.0, 1e-9);
    EXPECT_EQ(cur().code, Imperfection_Code(0, 0, 0, 1));
}

TEST(ImperfectionShape, CubicThroughSupportValuesAndEndForm) {
    // w = x^3 - 2 x^2 + 0.5 x + 0.25 (m) on L = 3, given at four points
    auto w = [](double x) { return ((x - 2) * x + 0.5) * x + 0.25; };
    const double L = 3.0, xi[4] = {0.1, 0.9, 0.4, 0.6};
    reset();
    for (int i = 0; i < 4; ++i) {
        cur().v[IMP_XI1 + i] = xi[i];
        cur().v[IMP_W1 + i] = w(xi[i] * L) * 1000.0;
    }
    double c[4];
    ASSERT_EQ(Imperfection_Build_Shape(1, 1, 1, 1, L, c), 1);
    EXPECT_NEAR(c[0], 1.0, 1e-9);
    EXPECT_NEAR(c[1], -2.0, 1e-9);
    EXPECT_NEAR(c[2], 0.5, 1e-9);
    EXPECT_NEAR(c[3], 0.25, 1e-9);
    EXPECT_NEAR(cur().v[IMP_WE], w(L) * 1000, 1e-6);
    EXPECT_NEAR(cur().v[IMP_PHIE], (3 * L * L - 4 * L + 0.5) * 100, 1e-6);
    EXPECT_NEAR(cur().v[IMP_XI2], 0.9, 0);   // distinct positions are kept
    // the end form of the same shape gives it back
    const ImperfectionValues filled = cur();
    reset();
    cur().v[IMP_WA] = filled.v[IMP_WA];
    cur().v[IMP_PHIA] = filled.v[IMP_PHIA];
    cur().v[IMP_WE] = filled.v[IMP_WE];
    cur().v[IMP_PHIE] = filled.v[IMP_PHIE];
    ASSERT_EQ(Imperfection_Build_Shape(1, 1, 0, 1, L, c), 1);
    EXPECT_NEAR(c[0], 1.0, 1e-9);
    EXPECT_NEAR(cur().v[IMP_WM], w(L / 2) * 1000, 1e-6);
}

TEST(ImperfectionShape, FailuresLeaveTheValuesAsTheyWere) {
    reset();
    cur().v[IMP_W0] = 5.0;
    const ImperfectionValues before = cur();
    EXPECT_EQ(Imperfection_Build_Shape(0, 0, 0, 1, 0.0, nullptr), -1);
    // two support values at one place: no unique cubic
    cur().v[IMP_XI1] = 0.5;
    cur().v[IMP_XI2] = 0.5;
    cur().v[IMP_XI3] = 0.0;
    cur().v[IMP_XI4] = 1.0;
    const ImperfectionValues same = cur();
    EXPECT_EQ(Imperfection_Build_Shape(0, 1, 1, 1, 2.0, nullptr), -1);
    EXPECT_EQ(0, std::memcmp(&same, &cur(), sizeof same));
    (void)before;
    // all zeros: w = 0 everywhere, positions reset
    reset();
    ASSERT_EQ(Imperfection_Build_Shape(0, 1, 0, 0, 2.0, nullptr), 1);
    for (int k = IMP_WC; k <= IMP_PHIE; ++k) EXPECT_EQ(cur().v[k], 0.0) << k;
    EXPECT_NEAR(cur().v[IMP_XI4], 1.0, 0);
}

TEST(ImperfectionShape, TwistAndLengthRelatedUnits) {
    reset('?');
    cur().v[IMP_THA] = 200.0;   // 1/200
    cur().v[IMP_WM] = 123.0;
    double c[4];
    ASSERT_EQ(Imperfection_Build_Shape(2, 0, 0, 0, 5.0, c), 1);
    EXPECT_NEAR(c[3], 0.005, 1e-15);
    EXPECT_NEAR(c[2], -0.001, 1e-15);
    EXPECT_EQ(cur().v[IMP_WM], 123.0);   // planar values untouched
    EXPECT_EQ(cur().code, '?');
    // length-related ordinate form: L/300 at mid-length
    reset();
    cur().v[IMP_WM] = 300.0;
    ASSERT_EQ(Imperfection_Build_Shape(0, 0, 1, 0, 6.0, c), 1);
    EXPECT_NEAR(cur().v[IMP_WM], 300.0, 1e-9);
    EXPECT_EQ(cur().v[IMP_WA], 0.0);   // a zero stays zero, not an infinite ratio
    // absolute and back
    const ImperfectionValues rel = cur();
    Imperfection_Switch_Units(1, 6.0);
    EXPECT_NEAR(cur().v[IMP_WM], 20.0, 1e-9);   // 6 m / 300 = 20 mm
    Imperfection_Switch_Units(0, 6.0);
    for (int k = 0; k < IMP_COUNT; ++k) EXPECT_NEAR(cur().v[k], rel.v[k], 1e-9) << k;
    // an ordinate of at most 0.01 mm reads as length-related 0
    reset();
    cur().v[IMP_WM] = 0.005;
    cur().v[IMP_L] = 6.0;
    ASSERT_EQ(Imperfection_Build_Shape(0, 0, 1, 1, 6.0, c), 1);
    ImperfectionValues abs = cur(), out{};
    Convert_Imperfection_Values(&abs, &out, '9');
    EXPECT_EQ(out.v[IMP_WM], 0.0);
    EXPECT_EQ(out.code, '9');
}

TEST(ImperfectionShape, EndValuesForTheOutputList) {
    reset();
    double wc, w0, phi0, wa, wm, we;
    // absolute: wa = 0, phi_a = 1 %, we = 0, phi_e = -1 % over 4 m: the parabola above
    Imperfection_EndValues_To_Chord(1, 4.0, 0, 1, 0, -1, &wc, &w0, &phi0);
    EXPECT_NEAR(wc, 0, 1e-9);
    EXPECT_NEAR(w0, 10, 1e-9);
    EXPECT_NEAR(phi0, 0, 1e-9);
    Imperfection_EndValues_To_Ordinates(1, 4.0, 0, 1, 0, -1, &wa, &wm, &we);
    EXPECT_NEAR(wm, 10, 1e-9);
    double x[4] = {0, 0.25, 0.5, 1}, w[4];
    Imperfection_EndValues_To_Points(1, 4.0, 0, 1, 0, -1, &x[0], &x[1], &x[2], &x[3], &w[0],
                                     &w[1], &w[2], &w[3]);
    EXPECT_NEAR(w[1], 7.5, 1e-9);
    EXPECT_NEAR(w[2], 10, 1e-9);
}

TEST(Solve4x4, ZeroPivotAndPlainSystem) {
    double a[4][4] = {{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}};
    double b[4] = {3, 5, 6, 6};   // x = 1 1 1 1
    ASSERT_EQ(Solve_Linear_4x4(a, b), 1);
    for (double v : b) EXPECT_NEAR(v, 1.0, 1e-12);
    double z[4][4] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double r[4] = {1, 2, 3, 4};
    EXPECT_EQ(Solve_Linear_4x4(z, r), 0);   // no row exchanges
}

// ---- the calculator's equations ------------------------------------------

namespace {

ImperfectionCalcParams fresh(int type, double L) {
    ImperfectionCalcParams p{};
    p.L = L;
    Imperfection_Types[type].init(&p);
    return p;
}

}  // namespace

TEST(ImperfectionCalculator, StandardsEquations) {
    // DIN 1045-1 sway, L = h = 4, beta = 2, n = 1: e_a = 0.005 * 8 / 2
    ImperfectionCalcParams p = fresh(0, 4.0);
    EXPECT_DOUBLE_EQ(p.beta, 2.0);
    EXPECT_NEAR(Compute_Imperfection_Type(0, &p), 0.020, 1e-12);
    EXPECT_NEAR(p.l0, 8.0, 1e-12);
    // DIN 1045-1 bow, L = 9, beta = 1: alpha = 0.01 / 3
    p = fresh(1, 9.0);
    EXPECT_NEAR(Compute_Imperfection_Type(1, &p), 0.01 / 3 * 9 / 2, 1e-12);
    // EN 1993-1-1 bow: curve b elastic k = 250, curve d plastic k = 100
    p = fresh(5, 5.0);
    p.curve = 2;
    EXPECT_NEAR(Compute_Imperfection_Type(5, &p), 0.020, 1e-12);
    p.curve = 4;
    p.analysis = 2;
    EXPECT_NEAR(Compute_Imperfection_Type(5, &p), 0.050, 1e-12);
    // EN 1993-1-1 sway, h = 16, m = 2: alpha_h limited to 2/3
    p = fresh(4, 3.0);
    p.h = 16.0;
    p.count = 2.0;
    const double phi = 0.005 * (2.0 / 3.0) * std::sqrt(0.75);
    EXPECT_NEAR(Compute_Imperfection_Type(4, &p), phi * 3.0, 1e-12);
    EXPECT_NEAR(phi * 100, 0.289, 1e-3);
    // EN 1992-1-1 bow with m = 4: m kept, alpha_m stays 1
    p = fresh(3, 4.0);
    p.count = 4.0;
    p.direction = 2;
    const double e = Compute_Imperfection_Type(3, &p);
    EXPECT_DOUBLE_EQ(p.count, 4.0);
    EXPECT_DOUBLE_EQ(p.reduction, 1.0);
    EXPECT_NEAR(e, -4.0 * 0.005 * 1.0 / 2.0, 1e-12);   // alpha_h = 1 at h = 4
    EXPECT_EQ(EN1993_Bow_Divisor(1, 0), 350);
    EXPECT_EQ(EN1993_Bow_Divisor(2, 3), 150);
}

TEST(ImperfectionCalculator, SwayBecomesTheOrdinateShape) {
    ImperfectionCalcParams *p = Get_Imperfection_Calc_Params();
    *p = fresh(0, 4.0);
    Compute_Imperfection_Type(0, p);
    reset();
    const ImperfectionValues before = cur();
    ImperfectionValues work{};
    work.code = '7';
    work.v[IMP_L] = 4.0;
    Compute_Sway_Result(&work);
    EXPECT_NEAR(work.v[IMP_WA], 0.0, 1e-9);
    EXPECT_NEAR(work.v[IMP_WM], 10.0, 1e-9);
    EXPECT_NEAR(work.v[IMP_WE], 20.0, 1e-9);
    EXPECT_EQ(0, std::memcmp(&before, &cur(), sizeof before));   // current set untouched
    // in the chord form and length-related: wc = L / 10 mm, i.e. 400
    ImperfectionValues chord{};
    chord.code = '8';
    chord.v[IMP_L] = 4.0;
    Compute_Sway_Result(&chord);
    EXPECT_NEAR(chord.v[IMP_WC], 4.0 / 0.010, 1e-6);
    EXPECT_EQ(chord.code, '8');
}
