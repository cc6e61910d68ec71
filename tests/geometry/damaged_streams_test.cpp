// Damaged object streams: an object of the wrong class where a reader
// expects a point is reported and never ends the process; a group cut short
// fails its read and keeps none of the children it read.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "geo_fixture.h"
#include "geometry/curve.h"
#include "geometry/geogroup.h"
#include "geometry/quadrilateral.h"
#include "geometry/segment.h"
#include "geometry/triangle.h"
#include "objlib/objstream.h"

namespace {

template <class T>
std::string textOf(const T& object)
{
    std::ostringstream out;
    storeThing(out, &object);
    return out.str();
}

template <class T>
std::string binaryOf(const T& object)
{
    std::stringbuf out;
    storeThingBin(out, &object);
    return out.str();
}

// The stored object with the first stored form of `what` replaced by `by`.
std::string replaced(std::string stored, const std::string& what, const std::string& by)
{
    const size_t at = stored.find(what);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        stored.replace(at, what.size(), by);
    return stored;
}

// With the program's own error handler: the kind error is a warning on the
// error output and the corner falls back to the origin; the process goes on
// (it used to end here).
TEST(DamagedStreams, WrongClassWhereAPointIsStoredIsReportedAndTheReadGoesOn)
{
    Point3D a(1, 2, 3), b(4, 5, 6), c(7, 8, 9), d(0, 1, 0);
    // Another geometric class, stored where a corner belongs.
    Line1D line(2, 3);
    Triangle3D tri(&a, &b, &c);
    Quadrilateral3D quad(&a, &b, &c, &d);
    const std::string pointText = textOf(b), segText = textOf(line);
    const std::string pointBin = binaryOf(b), segBin = binaryOf(line);

    for (bool binary : {false, true}) {
        for (int kind = 0; kind < 2; ++kind) {
            std::unique_ptr<Thing> t;
            if (binary) {
                std::stringbuf in(replaced(kind ? binaryOf(quad) : binaryOf(tri), pointBin, segBin));
                t.reset(readThingBin(in));
            } else {
                std::istringstream in(replaced(kind ? textOf(quad) : textOf(tri), pointText, segText));
                t.reset(readThing(in));
            }
            ASSERT_NE(t, nullptr) << binary << kind;
            auto* s = t->tryCastTo<AreaSection>();
            ASSERT_NE(s, nullptr);
            for (int i = 1; i <= s->cornerCount(); ++i) {
                Point* p = kind ? static_cast<Quadrilateral3D*>(s)->corner(i) : static_cast<Triangle3D*>(s)->corner(i);
                if (i == 2)
                    EXPECT_EQ(p, sharedOriginPoint());
                else if (p != sharedOriginPoint())
                    delete p;
            }
        }
    }
    // A segment whose end is stored as a line.
    Point3D s0(10, 11, 12), s1(13, 14, 15);
    LineSegment seg(&s0, &s1);
    std::istringstream in(replaced(textOf(seg), textOf(s1), textOf(line)));
    std::unique_ptr<LineSegment> back(static_cast<LineSegment*>(readThing(in)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->end, sharedOriginPoint());
    delete back->start;
}

TEST(DamagedStreams, GroupsFreeTheChildrenOfAFailedRead)
{
    Point3D a(1, 2, 3), b(4, 5, 6);
    GeoGroup g;
    g.add(&a);
    g.add(&b);
    std::ostringstream out;
    g.storeText(out);
    const std::string stored = out.str();
    // Cut inside the second child: the first one read and the second one
    // half read are both freed (LeakSanitizer watches).
    for (size_t keep : {stored.size() - 3, stored.size() / 2}) {
        std::istringstream in(stored.substr(0, keep));
        GeoGroup back(in);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(back.count(), 0);
    }
    std::stringbuf bin;
    g.storeBinary(bin);
    const std::string bytes = bin.str();
    std::stringbuf cut(bytes.substr(0, bytes.size() - 2));
    GeoGroup back(cut);
    EXPECT_EQ(back.count(), 0);
}

} // namespace
