// Supports: text form and damaged input, copying, restraints in use, the
// drawing views and the node stiffness of plain and eccentric supports.
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <string>

#include "brelcalc/clcbrel.h"
#include "brelcalc/springstiff.h"
#include "brelcalc/textfile_fixture.h"
#include "brellib/supports/bondutil.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class SupportText : public TextFileTest {};

Support make(int type) {
    Support s;
    Support_Init(&s, nullptr, type);
    return s;
}

}  // namespace

TEST_F(SupportText, RoundTripAndTypeZeroIsOneLine) {
    Support a = make(3);
    for (int i = 0; i < 7; ++i) a.restraint[i] = i == 2 ? -1.0 : 10.0 * i;
    for (int i = 0; i < 6; ++i) a.geometry[i] = 0.125 * (i + 1);
    FILE *f = for_writing();
    ASSERT_EQ(Support_Write(f, &a), 1);
    std::fclose(f);
    std::string text = contents();
    f = with_text(text);
    Support b = make(0);
    ASSERT_EQ(Support_Read(f, &b, nullptr), 1);
    std::fclose(f);
    EXPECT_EQ(b.type, 3);
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(b.restraint[i], a.restraint[i]);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(b.geometry[i], a.geometry[i]);

    Support none = make(0);
    f = for_writing("none.txt");
    ASSERT_EQ(Support_Write(f, &none), 1);
    std::fclose(f);
    EXPECT_EQ(contents("none.txt"), "0\n");
    f = with_text("0\n");
    ASSERT_EQ(Support_Read(f, &b, nullptr), 1);
    std::fclose(f);
    EXPECT_EQ(b.type, 0);
    EXPECT_DOUBLE_EQ(b.restraint[2], 0.0);
}

TEST_F(SupportText, DamagedInputLeavesTheSupportAsItWas) {
    const char *cases[] = {"", "x\n", "3\n 1 2 3 4 5 6\n", "3\n 1 2 3 4 5 6 7\n 1 2 3 4 5\n",
                           "3\n 1 2 3 a 5 6 7\n"};
    for (const char *text : cases) {
        Support s = make(3);
        s.restraint[4] = 77.0;
        FILE *f = with_text(text);
        EXPECT_EQ(Support_Read(f, &s, nullptr), 0) << text;
        std::fclose(f);
        EXPECT_EQ(s.type, 3);
        EXPECT_DOUBLE_EQ(s.restraint[4], 77.0);
    }
}

TEST(Support, InitAnswersZeroAndCopyNeverSharesTheExtraBlock) {
    Support s;
    EXPECT_EQ(Support_Init(&s, nullptr, 3), 0);
    EXPECT_EQ(s.type, 3);
    Support src = make(2);
    src.restraint[1] = 5.0;
    src.extra = &src;   // stands for a block the source owns
    Support dst = make(3);
    Support_Copy(&src, &dst, nullptr);
    EXPECT_EQ(dst.type, 2);
    EXPECT_DOUBLE_EQ(dst.restraint[1], 5.0);
    EXPECT_EQ(dst.extra, nullptr);
    Support_Copy(nullptr, &dst, nullptr);
    EXPECT_EQ(dst.type, 0);
    EXPECT_DOUBLE_EQ(dst.restraint[1], 0.0);
    src.extra = nullptr;
}

TEST(Support, RestraintsInUseFollowTheDofMap) {
    Support s = make(1);
    s.restraint[6] = -1.0;   // warping is not used by type 1
    EXPECT_EQ(Support_Has_Restraint(&s), 0);
    s.type = 3;
    EXPECT_EQ(Support_Has_Restraint(&s), 1);
    EXPECT_EQ(Support_Has_Restraint(nullptr), 0);
}

TEST(Support, DrawingViews) {
    Support s = make(3);
    for (int i = 0; i < 7; ++i) s.restraint[i] = i + 1;   // r1 .. r7 = 1 .. 7
    SupportView v;
    EXPECT_EQ(Support_To_View(&s, &v, 2), 0);
    EXPECT_EQ(Support_To_View(&s, &v, 4), 0);
    ASSERT_EQ(Support_To_View(&s, &v, 1), 1);
    EXPECT_DOUBLE_EQ(v.translation, 2.0);   // r2
    EXPECT_DOUBLE_EQ(v.rotation, 6.0);      // r6
    EXPECT_DOUBLE_EQ(v.translation_3, 1.0);
    EXPECT_DOUBLE_EQ(v.rotation_3, 4.0);
    EXPECT_DOUBLE_EQ(v.warping, 7.0);
    s.geometry[3] = kPi / 2;
    ASSERT_EQ(Support_To_View(&s, &v, 1), 1);
    EXPECT_DOUBLE_EQ(v.translation, 3.0);   // r3
    EXPECT_DOUBLE_EQ(v.rotation, 5.0);      // r5

    // Turned by 30 degrees: both in-plane directions combine.
    Support t = make(3);
    t.geometry[3] = kPi / 6;
    t.restraint[1] = 100.0;
    t.restraint[2] = 200.0;
    ASSERT_EQ(Support_To_View(&t, &v, 1), 1);
    EXPECT_NEAR(v.translation, std::sqrt(100.0 * 100.0 + 200.0 * 200.0), 1e-9);
    t.restraint[2] = -1.0;
    ASSERT_EQ(Support_To_View(&t, &v, 1), 1);
    EXPECT_DOUBLE_EQ(v.translation, -1.0);
    Support none = make(0);
    EXPECT_EQ(Support_To_View(&none, &v, 1), 0);
}

TEST(SupportStiffness, PlainSupportFillsTheVectorThroughTheMaps) {
    Support s = make(1);   // exchanged: r1 acts on z, r3 on x
    s.restraint[0] = 10.0;
    s.restraint[2] = -1.0;
    s.restraint[3] = 3.0;
    ClcBrel_SectionData cond{};
    cond.bound_cond = &s;
    int map[11];
    for (int i = 0; i < 11; ++i) map[i] = 10 - i;   // node DOF i sits at place 10 - i
    double q[11], r[121];
    int bits = Support_Node_Stiffness(&cond, map, 11, q, r);
    EXPECT_EQ(bits, 1);
    EXPECT_DOUBLE_EQ(q[10 - 2], 10.0);
    EXPECT_DOUBLE_EQ(q[10 - 0], ClcBrel_Rigid_Stiffness());
    EXPECT_DOUBLE_EQ(q[10 - 5], 3.0);
    for (int i = 0; i < 121; ++i) EXPECT_EQ(r[i], 0.0);
    cond.bound_cond = nullptr;
    EXPECT_EQ(Support_Node_Stiffness(&cond, map, 11, q, r), 0);
}

// Asked again and again (every assembly), the answer of a support stays the
// one worked out anew: also after its values, its type or the map changed
// in between, and with other supports asked for in between.
TEST(SupportStiffness, RepeatedQuestionsGetTheAnswersOfTheValuesAsTheyAre) {
    Support a = make(3), b = make(1);
    a.restraint[2] = 1000.0;
    a.geometry[1] = 0.2;
    b.restraint[0] = -1.0;
    b.restraint[4] = 7.0;
    ClcBrel_SectionData ca{}, cb{};
    ca.bound_cond = &a;
    cb.bound_cond = &b;
    int map[11];
    for (int i = 0; i < 11; ++i) map[i] = i < 7 ? i : -1;
    auto fresh = [&](const Support& s, const int* m, int n, double* q, double* r) {
        Support copy = s;  // a support never asked for: worked out anew
        ClcBrel_SectionData c{};
        c.bound_cond = &copy;
        return Support_Node_Stiffness(&c, m, n, q, r);
    };
    auto check = [&](const ClcBrel_SectionData& c, const int* m, int n) {
        double q1[11], r1[121], q2[11], r2[121];
        const int b1 = Support_Node_Stiffness(&c, m, n, q1, r1);
        const int b2 = fresh(*static_cast<const Support*>(c.bound_cond), m, n, q2, r2);
        EXPECT_EQ(b1, b2);
        EXPECT_EQ(std::memcmp(q1, q2, sizeof(double) * n), 0);
        EXPECT_EQ(std::memcmp(r1, r2, sizeof(double) * n * n), 0);
    };
    for (int round = 0; round < 3; ++round) {
        check(ca, map, 7);
        check(cb, map, 7);
    }
    a.geometry[1] = 0.3;  // changed in place
    check(ca, map, 7);
    b.type = 3;
    check(cb, map, 7);
    b.restraint[4] = 0.0;
    check(cb, map, 7);
    map[2] = 5;
    map[5] = 2;
    check(ca, map, 7);
    check(ca, map, 6);
    double q[11], r[121];
    Support_Node_Stiffness(&ca, map, 6, q, r);
    EXPECT_EQ(q[5], 0.0);
    EXPECT_NE(r[5 * 6 + 5], 0.0);  // the spring on w acts at place 5 now
}

TEST(SupportStiffness, EccentricSpringCouplesDisplacementAndTwist) {
    // A vertical spring k at y = e off the axis: w_p = w + e * phi_x, so the
    // node matrix holds k, k e and k e^2.
    const double k = 1000.0, e = 0.2;
    Support s = make(3);
    s.restraint[2] = k;
    s.geometry[1] = e;
    double v[11], m[121];
    ASSERT_EQ(Support_Stiffness(&s, v, m), 2);
    EXPECT_DOUBLE_EQ(m[2 * 11 + 2], k);
    EXPECT_DOUBLE_EQ(m[2 * 11 + 3], k * e);
    EXPECT_DOUBLE_EQ(m[3 * 11 + 2], k * e);
    EXPECT_DOUBLE_EQ(m[3 * 11 + 3], k * e * e);
    // A spring turned by 90 degrees about the axis acts in the other direction.
    Support t = make(3);
    t.restraint[1] = k;
    t.geometry[3] = kPi / 2;
    ASSERT_EQ(Support_Stiffness(&t, v, m), 2);
    EXPECT_NEAR(m[2 * 11 + 2], k, 1e-9);
    EXPECT_NEAR(m[1 * 11 + 1], 0.0, 1e-9);
    Support none = make(3);
    EXPECT_EQ(Support_Stiffness(&none, v, m), 0);
}
