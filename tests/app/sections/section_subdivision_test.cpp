// The cut positions of the subdivision sheet: equal parts, running sums of
// the positive distances up to the section's length, and the same distances
// measured from the end.
#include <gtest/gtest.h>

#include <vector>

#include "app/sections/section_subdivision.h"

namespace {

std::vector<double> Cuts(double length, const std::vector<double>& distances, int capacity = 99) {
    std::vector<double> cuts(capacity > 0 ? capacity : 1, -1.0);
    const int n = Subdivision_Cuts(length, distances, cuts.data(), capacity);
    cuts.resize(n > 0 ? n : 0);
    return cuts;
}

void Expect_Cuts(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

}  // namespace

TEST(SectionSubdivision, CutsOfTheSettings) {
    struct Case {
        int mode, from, count;
        double length;
        std::vector<double> distances, cuts;
    };
    const Case cases[] = {
        {1, 1, 3, 8.0, {}, {2.0, 4.0, 6.0}},
        {1, 1, 0, 8.0, {}, {}},
        // 1 + 2 (0 and -1 skipped) = 3, + 3 = 6 beyond the 5 m.
        {2, 1, 0, 5.0, {1, 2, 0, -1, 3}, {1.0, 3.0}},
        {2, 2, 0, 5.0, {1, 2, 0, -1, 3}, {2.0, 4.0}},
        {2, 1, 0, 5.0, {}, {}},
        // A sum that reaches the length exactly gives no cut at the end.
        {2, 1, 0, 4.0, {2, 2}, {2.0}},
    };
    for (const Case& c : cases) {
        Set_Subdivision_Settings(c.mode, c.from, c.count);
        Expect_Cuts(Cuts(c.length, c.distances), c.cuts);
    }
    Set_Subdivision_Settings(1, 1, 0);
}

TEST(SectionSubdivision, NoMoreCutsThanTheCallerHasRoomFor) {
    Set_Subdivision_Settings(1, 1, 5);
    Expect_Cuts(Cuts(6.0, {}, 2), {2.0, 4.0});
    Set_Subdivision_Settings(2, 1, 0);
    Expect_Cuts(Cuts(10.0, {1, 1, 1, 1}, 2), {1.0, 2.0});
    EXPECT_EQ(Subdivision_Cuts(10.0, {1.0}, nullptr, 5), 0);
    Set_Subdivision_Settings(1, 1, 0);
}
