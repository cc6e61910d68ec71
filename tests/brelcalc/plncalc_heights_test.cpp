// The load-height terms of an element end taken over the entries a load
// added to: bit for bit the full 7 x 7 product they replace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "brelcalc/plncalc_intern.h"

namespace {

// The full product as the end record formed it before (kept as the oracle).
void dense_heights(double* q, const double* H, const double* u)
{
    for (int i = 0; i < FE_NC; ++i)
        for (int j = 0; j < FE_NC; ++j) q[i] -= H[i * FE_NC + j] * u[j];
}

TEST(LoadHeights, MaskedTermsGiveTheBitsOfTheFullProduct)
{
    std::mt19937_64 rng(20261228);
    std::uniform_real_distribution<double> value(-50.0, 50.0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int round = 0; round < 20000; ++round) {
        double H[FE_NC * FE_NC] = {};
        std::uint64_t mask = 0;
        for (int k = 0; k < FE_NC * FE_NC; ++k) {
            const unsigned pick = unsigned(rng() % 8);
            if (pick == 0) {
                H[k] = value(rng);
                mask |= std::uint64_t(1) << k;
            } else if (pick == 1) {
                mask |= std::uint64_t(1) << k;  // in the mask, summed to 0 (or -0)
                H[k] = rng() % 2 ? 0.0 : -0.0;
            } else if (pick == 2) {
                H[k] = -0.0;  // outside the mask: a zero of either sign
            }
        }
        double u[FE_NC], q[FE_NC];
        for (int j = 0; j < FE_NC; ++j) {
            const unsigned pick = unsigned(rng() % 16);
            u[j] = pick == 0 ? 0.0 : pick == 1 ? -0.0 : value(rng);
            if (round % 50 == 0 && pick == 2) u[j] = rng() % 2 ? inf : nan;
            if (round % 70 == 0 && pick == 3) u[j] = -inf;
        }
        for (int i = 0; i < FE_NC; ++i) {
            const unsigned pick = unsigned(rng() % 6);
            q[i] = pick == 0 ? 0.0 : pick == 1 ? -0.0 : value(rng);
            if (pick == 2) q[i] = 1e-310;  // subnormal
        }
        double want[FE_NC], got[FE_NC];
        std::memcpy(want, q, sizeof q);
        std::memcpy(got, q, sizeof q);
        dense_heights(want, H, u);
        Fe_Subtract_Heights(got, H, mask, u);
        ASSERT_EQ(std::memcmp(want, got, sizeof want), 0) << "round " << round;
    }
}

}  // namespace
