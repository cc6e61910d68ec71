// Transformation and offset kernels: element and node transformations, the
// offset load and displacement transfer, and eccentric rotated support springs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "brelcalc/fekernel.h"
#include "brelcalc/fetrans.h"

namespace {

const int kAll[7] = {0, 1, 2, 3, 4, 5, 6};

Fe_Transform_Layout make_layout(int flags, const int* idx = kAll, int n = 7)
{
    Fe_Transform_Layout s{};
    s.flags = flags;
    s.L = 10.0;
    s.idx = idx;
    s.n = n;
    return s;
}

bool is_identity(const double* T, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (T[i * n + j] != (i == j ? 1.0 : 0.0)) return false;
    return true;
}

TEST(FeTransform, IdentityAndStartRotation)
{
    std::vector<double> T(14 * 14, 7.0);
    Fe_Transform_Layout s = make_layout(FE_TR_IDENTITY);
    double L = 0;
    Fe_Build_Element_Transform(&s, T.data(), &L);
    EXPECT_TRUE(is_identity(T.data(), 14));
    EXPECT_EQ(L, 10.0);

    s = make_layout(FE_TR_IDENTITY | FE_TR_ROT_X);
    s.a1 = 0.3;
    Fe_Build_Element_Transform(&s, T.data(), nullptr);
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(T[r * 14 + c], r == c ? 1.0 : 0.0);  // start untouched
    EXPECT_NEAR(T[(7 + 1) * 14 + 7 + 1], std::cos(0.3), 1e-15);
    EXPECT_NEAR(T[(7 + 2) * 14 + 7 + 1], std::sin(0.3), 1e-15);
    EXPECT_NEAR(T[(7 + 1) * 14 + 7 + 2], -std::sin(0.3), 1e-15);
}

TEST(FeTransform, ChordLength)
{
    std::vector<double> T(14 * 14);
    Fe_Transform_Layout s = make_layout(FE_TR_IDENTITY | FE_TR_CHORD);
    s.ez0 = s.ez1 = 2.0;
    s.ey0 = s.ey1 = -1.0;
    double L = 0;
    Fe_Build_Element_Transform(&s, T.data(), &L);
    EXPECT_EQ(L, 10.0);
    EXPECT_TRUE(is_identity(T.data(), 14));
    s.ez1 = 6.0;  // dz = 4
    s.ey1 = 3.0;  // dy = 4
    Fe_Build_Element_Transform(&s, T.data(), &L);
    EXPECT_NEAR(L, std::sqrt(132.0), 1e-12);
    EXPECT_NEAR(L, 11.489125, 1e-6);
    double Lm = 0;
    std::vector<double> N(49);
    Fe_Build_Mid_Rotation(&s, N.data(), &Lm);
    EXPECT_NEAR(Lm, std::sqrt(132.0), 1e-12);
}

// Counts non-zero off-diagonal entries of one end's block.
int couplings(const std::vector<double>& T, int n2, int base, int n)
{
    int k = 0;
    for (int r = base; r < base + n; ++r)
        for (int c = base; c < base + n; ++c)
            if (r != c && T[r * n2 + c] != 0.0) ++k;
    return k;
}

TEST(FeTransform, OffsetCouplings)
{
    std::vector<double> T(14 * 14);
    Fe_Transform_Layout s = make_layout(FE_TR_IDENTITY | FE_TR_OFFSETS | FE_TR_NO_WARP_COUPLING);
    s.ex0 = 0.1, s.ey0 = 0.2, s.ez0 = 0.3, s.ew0 = 0.4;
    s.ex1 = 0.5, s.ey1 = 0.6, s.ez1 = 0.7, s.ew1 = 0.8;
    Fe_Build_Element_Transform(&s, T.data(), nullptr);
    EXPECT_EQ(couplings(T, 14, 0, 7), 6);
    EXPECT_EQ(couplings(T, 14, 7, 7), 6);
    EXPECT_DOUBLE_EQ(T[4 * 14 + 2], -0.1);  // column w gets -ex * column phi_y
    EXPECT_DOUBLE_EQ(T[(7 + 5) * 14 + 7 + 0], -0.6);  // column u gets -ey * column phi_z

    s.flags = FE_TR_IDENTITY | FE_TR_AXIAL_OFFSETS | FE_TR_NO_WARP_COUPLING;
    Fe_Build_Element_Transform(&s, T.data(), nullptr);
    EXPECT_DOUBLE_EQ(T[6 * 14 + 0], -0.4);  // theta still couples into u
    EXPECT_EQ(couplings(T, 14, 0, 7), 3);

    s.flags = FE_TR_IDENTITY | FE_TR_OFFSETS;
    Fe_Build_Element_Transform(&s, T.data(), nullptr);
    EXPECT_EQ(couplings(T, 14, 0, 7), 9);

    // Without phi_x the terms and rotations that name it are skipped.
    const int no_twist[7] = {0, 1, 2, 99999, 3, 4, 99999};
    std::vector<double> U(12 * 12);
    Fe_Transform_Layout t = make_layout(FE_TR_IDENTITY | FE_TR_OFFSETS | FE_TR_ROT_Z, no_twist, 6);
    t.ey0 = 0.2, t.ez0 = 0.3, t.ex0 = 0.1, t.a0 = 0.5;
    Fe_Build_Element_Transform(&t, U.data(), nullptr);
    EXPECT_NEAR(U[0 * 12 + 0], std::cos(0.5), 1e-15);  // (u, v) still turned
    EXPECT_EQ(U[3 * 12 + 3], 1.0);                      // (phi_x, phi_y) skipped
    std::vector<double> Nt(36);
    Fe_Build_Node_Transform(&t, Nt.data());
    EXPECT_NEAR(Nt[0], std::cos(0.5), 1e-15);
}

TEST(FeTransform, OffsetLoadAndDisplacementTransfer)
{
    const double zero[3] = {0, 0, 0};
    const double F[11] = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0};
    double out[11] = {}, K[121] = {};
    Apply_Load_Eccentricity(zero, 0.0, F, out, K, 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(out[i], F[i]);
    for (double k : K) EXPECT_EQ(k, 0.0);

    const double off[3] = {0.5, 0.2, 0.3};
    double o2[11] = {};
    Apply_Load_Eccentricity(off, 0.1, F, o2, K, 11);
    EXPECT_DOUBLE_EQ(o2[3], 4 - 0.3 * 2 + 0.2 * 3);
    EXPECT_DOUBLE_EQ(o2[4], 5 + 0.3 * 1 - 0.5 * 3);
    EXPECT_DOUBLE_EQ(o2[5], 6 - 0.2 * 1 + 0.5 * 2);
    EXPECT_DOUBLE_EQ(o2[6], 7 + 0.1 * 1 + 0.2 * 5 + 0.3 * 6);
    EXPECT_DOUBLE_EQ(K[3 * 11 + 4], -0.2);
    EXPECT_DOUBLE_EQ(K[5 * 11 + 4], -(0.3 * 2 + 0.2 * 3) / 2);

    // The displacement transfer is the transpose of the load transfer: the
    // work of a load at the offset point equals the work of its axis resultant.
    const double d[11] = {0.1, -0.2, 0.3, 0.01, -0.02, 0.03, 0.004, 0, 0, 0, 0};
    double dp[11] = {};
    Transfer_Point_Offset(off, 0.1, d, dp);
    double Fp[11] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    double Fa[11] = {};
    Apply_Load_Eccentricity(off, 0.1, Fp, Fa, nullptr, 11);
    double w_point = 0, w_axis = 0;
    for (int i = 0; i < 7; ++i) {
        w_point += Fp[i] * dp[i];
        w_axis += Fa[i] * d[i];
    }
    EXPECT_NEAR(w_point, w_axis, 1e-15);
    Transfer_Point_Offset(off, 0.1, d, nullptr);  // no output: nothing happens
}

TEST(FeTransform, SupportSpringStiffness)
{
    const double centred[6] = {0, 0, 0, 0, 0, 0};
    double constants[11] = {0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10};
    double diag[11] = {}, K[121] = {};
    EXPECT_EQ(Support_Spring_Stiffness(centred, 0.0, constants, nullptr, 0, diag, K, 11), 1);
    EXPECT_EQ(diag[7], 7);
    EXPECT_EQ(diag[10], 10);

    // One rigid constant with an offset: the matrix carries 1e12.
    const double offset[6] = {0, 0.2, 0.1, 0, 0, 0};
    const double rigid[1] = {-1.0};
    const int map_w[1] = {2};
    double d2[11] = {}, K2[121] = {};
    EXPECT_EQ(Support_Spring_Stiffness(offset, 0.0, rigid, map_w, 1, d2, K2, 11), 2);
    EXPECT_EQ(K2[2 * 11 + 2], 1e12);
    EXPECT_EQ(K2[3 * 11 + 3], 0.0);  // no torsion in the map: no coupling
    EXPECT_EQ(K2[2 * 11 + 3], 0.0);

    // With torsion in the map the spring at (a, b) couples w and phi_x.
    const double cs[2] = {100.0, 0.0};
    const int map_wt[2] = {2, 3};
    double d3[11] = {}, K3[121] = {};
    EXPECT_EQ(Support_Spring_Stiffness(offset, 0.0, cs, map_wt, 2, d3, K3, 11), 2);
    EXPECT_DOUBLE_EQ(K3[2 * 11 + 3], 0.2 * 100.0);
    EXPECT_DOUBLE_EQ(K3[3 * 11 + 3], 0.04 * 100.0);

    // A rotated spring without offset: the (v, w) plane turns.
    const double kv[1] = {50.0};
    const int map_v[1] = {1};
    double d4[11] = {}, K4[121] = {};
    const double t = 0.4;
    EXPECT_EQ(Support_Spring_Stiffness(centred, t, kv, map_v, 1, d4, K4, 11), 2);
    EXPECT_NEAR(K4[1 * 11 + 1], std::cos(t) * std::cos(t) * 50, 1e-12);
    EXPECT_NEAR(K4[2 * 11 + 2], std::sin(t) * std::sin(t) * 50, 1e-12);
    EXPECT_NEAR(K4[1 * 11 + 2], -std::cos(t) * std::sin(t) * 50, 1e-12);

    const double none[1] = {0.0};
    EXPECT_EQ(Support_Spring_Stiffness(offset, 0.0, none, map_v, 1, d4, K4, 11), 0);
    EXPECT_EQ(Support_Spring_Stiffness(offset, 0.0, kv, map_v, 0, d4, K4, 11), 0);
    EXPECT_EQ(Support_Spring_Stiffness(nullptr, 0.0, kv, map_v, 1, d4, K4, 11), 0);
}

}  // namespace
