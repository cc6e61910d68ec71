// Line cuts trimmed to their segments, segment value ranges, display
// names, and the centre points and corner parameters of the cells.
#include <memory>

#include "feview/fecell.h"
#include "feview/felinecut.h"
#include "feview_fixture.h"
#include "geometry/area.h"

using namespace fvtest;

namespace {
// A segment with parameters [t0, t1] on the default plane.
FEViewLineCutAreaSegment* segment(float t0, float t1)
{
    auto* s = new FEViewLineCutAreaSegment();
    s->init(1, defaultPlane2D(), LineCutRecord{t0, 0, 0, t1, 1, 0});
    return s;
}
} // namespace

TEST(LineCuts, FitToSegmentsTrimsTheCutAndShiftsTheParameters)
{
    FEViewLineCut cut;
    cut.cutEnd = Vec3(10, 0, 0);
    auto* a = segment(2, 5);
    auto* b = segment(5, 8);
    cut.adopt(a);
    cut.adopt(b);
    cut.fitToSegments();
    EXPECT_FLOAT_EQ(cut.cutStart.x, 2);
    EXPECT_FLOAT_EQ(cut.cutEnd.x, 8);
    EXPECT_FLOAT_EQ(a->startParameter(), 0);
    EXPECT_FLOAT_EQ(a->endParameter(), 3);
    EXPECT_FLOAT_EQ(b->startParameter(), 3);
    EXPECT_FLOAT_EQ(b->endParameter(), 6);
    EXPECT_EQ(FEViewLineCut::compareSegments(a, b), -1);
    EXPECT_EQ(FEViewLineCut::compareSegments(b, a), 1);

    // Covering the whole cut, an empty cut and a cut of zero length: no change.
    FEViewLineCut whole;
    whole.cutEnd = Vec3(10, 0, 0);
    auto* c = segment(0, 10);
    whole.adopt(c);
    whole.fitToSegments();
    EXPECT_FLOAT_EQ(whole.cutStart.x, 0);
    EXPECT_FLOAT_EQ(whole.cutEnd.x, 10);
    EXPECT_FLOAT_EQ(c->endParameter(), 10);
    FEViewLineCut point;
    point.cutStart = point.cutEnd = Vec3(3, 0, 0);
    auto* d = segment(1, 2);
    point.adopt(d);
    point.fitToSegments();
    EXPECT_FLOAT_EQ(d->startParameter(), 1);
    EXPECT_FLOAT_EQ(point.cutStart.x, 3);

    char name[20];
    cut.FEViewObjectDesc::number = 4;
    EXPECT_STREQ(cut.getDisplayName(name, 20), "Schnitt 4");
    EXPECT_STREQ(cut.getDisplayName(name, 8), "Schnitt");
    EXPECT_STREQ(cut.getDisplayName(name, 4), "Sch");
    EXPECT_EQ(cut.getDisplayName(name, 0), nullptr);
}

TEST(LineCuts, PlaneCutWithoutWorldHasNoReference)
{
    FEViewPlaneLineCut cut;
    cut.cutEnd = Vec3(1, 2, 3);
    std::istringstream in(textOf(&cut));
    std::unique_ptr<Thing> back(readThing(in));
    ASSERT_NE(back, nullptr);
    auto* c = back->tryCastTo<FEViewPlaneLineCut>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->cutReference, nullptr);
    EXPECT_FLOAT_EQ(c->cutEnd.z, 3);
}

TEST(Cells, QuadrilateralCentresAreTheirOwn)
{
    Point3D p0(0, 0, 0), p1(2, 0, 0), p2(2, 2, 0), p3(0, 2, 0);
    FEViewAreaQuad3D q;
    EXPECT_EQ(q.number(), -1);
    EXPECT_EQ(q.tag, 0u);
    EXPECT_FLOAT_EQ(q.cornerUV3().x, 0);
    q.a = &p0, q.b = &p1, q.c = &p2, q.d = &p3;
    Vec3 m = q.centre->position();
    EXPECT_FLOAT_EQ(m.x, 1);
    EXPECT_FLOAT_EQ(m.y, 1);
    std::unique_ptr<FEViewQuad3D> clone(static_cast<FEViewQuad3D*>(q.clone()));
    EXPECT_NE(clone->centre, q.centre);
    EXPECT_EQ(clone->centre->area, clone.get());
    PointOnArea* own = q.centre;
    FEViewQuad3D& base = q;
    const FEViewQuad3D& same = q;
    base = same;
    EXPECT_EQ(q.centre, own);

    FEViewAreaTri3D t;
    t.tag = 5;
    std::ostringstream out;
    t.storeText(out);
    const std::string body = out.str();
    EXPECT_NE(body.find("5\n0 0\n0 0\n0 0\n"), std::string::npos) << body;
}
