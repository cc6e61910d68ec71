// Outline corners and edge normals of the parametric steel shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "brellib/system/shapeoutl.h"
#include "kalkextr/qtyp/qtyp.h"

namespace {

// Zeroing the whole record leaves haunch off and sets every value missing from the list to 0. The
// list fills start_values from index 0; end_values have to be set by the test that needs them.
QTyp Shape(int type, std::initializer_list<double> start) {
    QTyp q;
    std::memset(&q, 0, sizeof q);
    q.type = type;
    q.parametric = 1;
    int i = 0;
    for (double v : start) q.start_values[i++] = v;
    return q;
}

TEST(ShapeOutline, FlatBarCornerAndNormals) {
    // The first value is the size along z, the second the size along y, so corner 1 lies at 10 / 2
    // = 5 and 20 / 2 = 10.
    const QTyp q = Shape(10, {20, 10});
    int convex = 0;
    OutlinePoint p{}, n{};
    ASSERT_EQ(Rect_Vertex(&q, 0, 1, 0, &convex, &p, &n), 1);
    EXPECT_DOUBLE_EQ(p.y, 5);
    EXPECT_DOUBLE_EQ(p.z, 10);
    // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so this must be the nine-digit value
    // itself; std::sqrt(0.5) would fail.
    EXPECT_DOUBLE_EQ(n.y, 0.707106781);
    EXPECT_DOUBLE_EQ(n.z, 0.707106781);
    EXPECT_EQ(convex, 1);
    EXPECT_EQ(Rect_Edge_Normal(0, 3, &n), 1);
    EXPECT_DOUBLE_EQ(n.z, -1);
}

TEST(ShapeOutline, LastIndexRepeatsTheFirstCornerAndOneMoreIsRefused) {
    const QTyp q = Shape(12, {30, 20, 14, 0, 1.2, 1.6, 0.8});
    // Corners are numbered 0 to 11, and 12 closes the loop. The 99s reveal any write by the
    // refused call.
    OutlinePoint first{}, last{}, untouched{0, 99, 99};
    ASSERT_EQ(I_Section_Vertex(&q, 0, 0, 0, nullptr, &first, nullptr), 1);
    ASSERT_EQ(I_Section_Vertex(&q, 0, 12, 0, nullptr, &last, nullptr), 1);
    EXPECT_DOUBLE_EQ(first.y, last.y);
    EXPECT_DOUBLE_EQ(first.z, last.z);
    EXPECT_EQ(I_Section_Vertex(&q, 0, 13, 0, nullptr, &untouched, nullptr), 0);
    EXPECT_DOUBLE_EQ(untouched.y, 99) << "a refused call leaves the outputs alone";
    // z = 0 at the centroid of the three plates: area-weighted mean of
    // 30 - 0.6, 0.8 and 1.6 + 27.2 / 2 from the negative-z end.
    const double a1 = 14 * 1.2, a2 = 20 * 1.6, a3 = 0.8 * 27.2;
    // With areas 16.8, 32 and 21.76 this is 850.272 / 70.56, about 12.05: the wider plate pulls
    // the centroid towards the negative-z end.
    const double zc = (a1 * 29.4 + a2 * 0.8 + a3 * 15.2) / (a1 + a2 + a3);
    EXPECT_NEAR(first.z, -zc, 1e-12);
    EXPECT_DOUBLE_EQ(first.y, 10);
}

TEST(ShapeOutline, HatFlangeWithoutOverhangSitsHalfAWebOutside) {
    // h 20, b 40, bu 10, s 1, to 2, tu 1.5, boü 5, buü 0
    const QTyp q = Shape(8, {20, 40, 10, 1, 2, 1.5, 5, 0});
    OutlinePoint p{};
    ASSERT_EQ(Trough_Vertex(&q, 0, 4, 0, nullptr, &p, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.y, 40.0 / 2 - 5 + 0.5);
    ASSERT_EQ(Trough_Vertex(&q, 0, 6, 0, nullptr, &p, nullptr), 1);
    // Corner 4 is at 15.5, and corner 6 lies the flange width of 10 further in, at 5.5.
    EXPECT_DOUBLE_EQ(p.y, 40.0 / 2 - 5 + 0.5 - 10);
}

TEST(ShapeOutline, InnerContoursExistOnlyForTheClosedBoxes) {
    const QTyp hat = Shape(8, {20, 40, 10, 1, 2, 1.5, 5, 0});
    const QTyp bar = Shape(10, {20, 10});
    const QTyp i = Shape(12, {30, 20, 14, 0, 1.2, 1.6, 0.8});
    const QTyp box = Shape(7, {1.2, 0.8, 30, 40, 5});
    OutlinePoint p{}, n{};
    int convex = 0;
    EXPECT_EQ(Trough_Vertex(&hat, 1, 0, 0, &convex, &p, &n), 0);
    EXPECT_EQ(Rect_Vertex(&bar, 1, 0, 0, &convex, &p, &n), 0);
    EXPECT_EQ(I_Section_Vertex(&i, 1, 0, 0, &convex, &p, &n), 0);
    ASSERT_EQ(Flanged_Box_Vertex(&box, 1, 0, 0, &convex, &p, &n), 1);
    EXPECT_EQ(convex, -1);
    // Half the width less the overhang and half a web: 15 - 5.4 = 9.6.
    EXPECT_DOUBLE_EQ(p.y, 15 - (5 + 0.4));
    EXPECT_DOUBLE_EQ(p.z, 1.2 - 20);
    EXPECT_EQ(Flanged_Box_Edge_Normal(1, 1, &n), 1);
    EXPECT_DOUBLE_EQ(n.z, -1) << "into the hole";
}

TEST(ShapeOutline, RoundBarIsASixteenGon) {
    const QTyp q = Shape(11, {10});
    OutlinePoint p{}, n{};
    // Starting at 5 shows that the call really writes the 0. Corners are 22.5 degrees apart, so
    // corner 4 is a quarter turn round, on the z axis.
    int convex = 5;
    ASSERT_EQ(Circle_Vertex(&q, 0, 4, 0, &convex, &p, &n), 1);
    EXPECT_NEAR(p.y, 0, 1e-9);
    EXPECT_NEAR(p.z, 5, 1e-9);
    EXPECT_EQ(convex, 0);
    ASSERT_EQ(Circle_Vertex(&q, 1, 16, 0, nullptr, &p, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.y, 5);
    EXPECT_EQ(Circle_Vertex(&q, 0, 17, 0, nullptr, &p, nullptr), 0);
    ASSERT_EQ(Circle_Edge_Normal(0, 0, &n), 1);
    EXPECT_NEAR(std::hypot(n.y, n.z), 1.0, 1e-12);
    // This is pi / 16: the normal of edge 0 points midway between corners 0 and 1.
    EXPECT_NEAR(std::atan2(n.z, n.y), 0.19634954084375, 1e-12);
}

TEST(ShapeOutline, HaunchedRecordGivesItsEndValuesOnRequest) {
    QTyp q = Shape(10, {20, 10});
    // The fourth argument asks for the end values but counts only while haunch is set: 40 / 2 = 20
    // against 20 / 2 = 10 at the start.
    q.haunch = 1;
    q.end_values[0] = 40;
    q.end_values[1] = 10;
    OutlinePoint p{};
    ASSERT_EQ(Rect_Vertex(&q, 0, 1, 1, nullptr, &p, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.z, 20);
    ASSERT_EQ(Rect_Vertex(&q, 0, 1, 0, nullptr, &p, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.z, 10);
    q.haunch = 0;
    ASSERT_EQ(Rect_Vertex(&q, 0, 1, 1, nullptr, &p, nullptr), 1);
    EXPECT_DOUBLE_EQ(p.z, 10) << "without a haunch the start values hold";
}

}  // namespace
