// The XY diagram's segments of a beam chain: the integrals and ranges formed
// from the segments' end values against those the chain's tree walks give,
// bit for bit, over values with gaps, NaN, signed zeros and partly defined
// points, and over long beams whose sums round at every level; what is not
// a builder's chain; and the diagram block written from the segments'
// values against the block the reference output writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "feview/beamview.h"
#include "feview/real_print.h"
#include "feview/tabformat.h"
#include "geometry/geogroup.h"
#include "support/scratch.h"
#include "viewer/range_memo.h"
#include "viewer/xy_segments.h"
#include "viewer/xyplot.h"

namespace {

using testsupport::writtenBy;

// Two sections: 0, 0.5, 1, 1 (a repeated abscissa makes no step), 2 m and
// 2, 3, 4.3 m: five segments in two beams.
const std::vector<double> kShort = {0, 0.5, 1, 1, 2, 2, 3, 4.3};
const std::vector<double>* points = &kShort;
// The first point of each section after the first.
std::vector<int> sectionStarts = {5};
int kSections[4] = {1, 2, 3, 4};
int sectionOf(int i)
{
    int n = 0;
    while (n < int(sectionStarts.size()) && i >= sectionStarts[size_t(n)])
        ++n;
    return n;
}
void* point(int i, double* x, double* r, int*)
{
    if (i < 0 || i >= int(points->size()))
        return nullptr;
    *x = (*points)[size_t(i)];
    *r = 0.5;
    return &kSections[sectionOf(i)];
}
int32_t number(void* s) { return s ? *static_cast<int*>(s) : -1; }

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Beam point values by column.
float value(int kind, int i, ValueStatus* status, int column)
{
    *status = VALUE_DEFINED;
    if (kind != 0)
        return 0;
    const float x = float((*points)[size_t(i)]);
    switch (column & 0xffff) {
    case 100: return x;                              // linear
    case 101: return 3 * x * x - 2;                  // a parabola with negative values
    case 102:                                        // a gap at 1 m
        if (i == 2 || i == 3)
            *status = VALUE_NONE;
        return 1 + x;
    case 103: return i == 0 || i == 4 ? kNaN : x - 1; // NaN at 0 and 2 m
    case 104: return (i % 2) ? -0.0f : 0.0f;         // signed zeros only
    case 105:                                        // partly defined at 0.5 m
        if (i == 1)
            *status = VALUE_PARTLY;
        return -x;
    case 106: *status = VALUE_NONE; return 7;        // no values
    case 107: *status = VALUE_NOT_APPLICABLE; return 0;
    case 108: *status = i == 6 ? 0 : VALUE_DEFINED; return 1e30f * x;  // no status at 3 m, huge values
    case 109: return float(std::sin(1.3 * i + 0.2) * 1000 / 3);         // sums that round at every level
    case 110: return float(std::cos(2.1 * i) / 7 + 1e4);
    case 111: return 16777215.0f - float(3 * i);     // sums beyond a float's 24 bits
    default: *status = VALUE_NONE; return 0;
    }
}

const int kColumns[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};

struct Scene {
    Scene()
    {
        BeamViewAccess a = Default_Beam_View_Access();
        a.viewName = "Test";
        a.valueFunction = value;
        a.pointCount = int(points->size());
        a.pointSection = point;
        a.sectionNumber = number;
        view = Build_Beam_View(&a);
        group = currentBeamGroup();
    }
    ~Scene() { Delete_Beam_View(view); }
    BREL3DView* view;
    BREL3DBeamGroup* group;
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(XYChainSegments, IntegralsAndRangesAreThoseOfTheTree)
{
    Scene scene;
    ASSERT_NE(scene.group, nullptr);
    XY_Segment_List own;
    const XY_Segment_List& list = XY_Segments_Of(scene.group, own);
    ASSERT_TRUE(list.chain);
    ASSERT_EQ(list.segments.size(), 5u);
    ASSERT_EQ(list.beams.size(), 2u);
    EXPECT_EQ(list.beams[0], std::make_pair(0, 3));
    EXPECT_EQ(list.beams[1], std::make_pair(3, 5));
    for (int column : kColumns) {
        XY_Curve_Values v;
        XY_Fetch_Curve_Values(list, column, v);
        const ValueIntegral tree = scene.group->integrateScalar(column, 0);
        const ValueIntegral chain = XY_Chain_Integral(list, v);
        EXPECT_EQ(chain.status, tree.status) << column;
        EXPECT_TRUE(sameBits(chain.integral, tree.integral)) << column << ": " << chain.integral << " " << tree.integral;
        EXPECT_TRUE(sameBits(chain.measure, tree.measure)) << column;
        ValueStatus treeStatus = VALUE_NONE, chainStatus = VALUE_NONE;
        const Box1D treeRange = scene.group->scalarRange(treeStatus, column, 0);
        const Box1D chainRange = XY_Chain_Range(list, v, chainStatus);
        EXPECT_EQ(chainStatus, treeStatus) << column;
        EXPECT_TRUE(sameBits(chainRange.min, treeRange.min)) << column << ": " << chainRange.min << " " << treeRange.min;
        EXPECT_TRUE(sameBits(chainRange.max, treeRange.max)) << column;
        EXPECT_EQ(chainRange.empty, treeRange.empty) << column;
    }
    // Worked out by hand: x over 0 .. 4.3 m integrates to 4.3^2 / 2 over
    // 4.3 m; the parabola 3x^2 - 2 to the sum of the segments' trapezoids
    // (0.5 m of it from values -2 and -1.25 and so on).
    XY_Curve_Values v;
    XY_Fetch_Curve_Values(list, 100, v);
    EXPECT_FLOAT_EQ(XY_Chain_Integral(list, v).integral, 9.245f);
    EXPECT_FLOAT_EQ(XY_Chain_Integral(list, v).measure, 4.3f);
    XY_Fetch_Curve_Values(list, 101, v);
    const double trapezoids = 0.5 * (-2 + -1.25) / 2 + 0.5 * (-1.25 + 1) / 2 + 1.0 * (1 + 10) / 2 +
                              1.0 * (10 + 25) / 2 + 1.3 * (25 + 53.47) / 2;
    EXPECT_FLOAT_EQ(XY_Chain_Integral(list, v).integral, float(trapezoids));
    ValueStatus s = VALUE_NONE;
    const Box1D r = XY_Chain_Range(list, v, s);
    EXPECT_EQ(s, VALUE_DEFINED);
    EXPECT_FLOAT_EQ(r.min, -2.0f);
    EXPECT_FLOAT_EQ(r.max, 53.47f);
}

TEST(XYChainSegments, LongChainsSumAsTheirTrees)
{
    // Three beams with uneven steps: sums of many segments that round at
    // every level.
    std::vector<double> xs;
    for (int i = 0; i < 150; ++i)
        xs.push_back(0.37 * i + 0.01 * (i % 7) + (i == 60 || i == 110 ? -0.01 * (i % 7) : 0));
    struct Restore {
        ~Restore()
        {
            points = &kShort;
            sectionStarts = {5};
        }
    } restore;
    points = &xs;
    sectionStarts = {60, 110};
    {
        Scene chain;
        XY_Segment_List longOwn;
        const XY_Segment_List& longList = XY_Segments_Of(chain.group, longOwn);
        ASSERT_TRUE(longList.chain);
        ASSERT_EQ(longList.beams.size(), 3u);
        for (int column : {101, 103, 105, 108, 109, 110, 111}) {
            XY_Curve_Values v;
            XY_Fetch_Curve_Values(longList, column, v);
            const ValueIntegral tree = chain.group->integrateScalar(column, 0);
            const ValueIntegral fromValues = XY_Chain_Integral(longList, v);
            EXPECT_EQ(fromValues.status, tree.status) << column;
            EXPECT_TRUE(sameBits(fromValues.integral, tree.integral)) << column;
            EXPECT_TRUE(sameBits(fromValues.measure, tree.measure)) << column;
            ValueStatus treeStatus = VALUE_NONE, chainStatus = VALUE_NONE;
            const Box1D treeRange = chain.group->scalarRange(treeStatus, column, 0);
            const Box1D chainRange = XY_Chain_Range(longList, v, chainStatus);
            EXPECT_EQ(chainStatus, treeStatus) << column;
            EXPECT_TRUE(sameBits(chainRange.min, treeRange.min)) << column;
            EXPECT_TRUE(sameBits(chainRange.max, treeRange.max)) << column;
        }
    }
}

TEST(XYChainSegments, WhatIsNotABuildersChainAsksItsTree)
{
    Scene scene;
    ASSERT_NE(scene.group, nullptr);
    auto* beam = static_cast<BREL3DBeam*>(scene.group->child(0));
    {
        // A beam read or copied makes no promise about its edges.
        beam->edgesJoinOwnVertices = false;
        XY_Segment_List own;
        EXPECT_FALSE(XY_Segments_Of(scene.group, own).chain);
        EXPECT_EQ(XY_Segments_Of(scene.group, own).segments.size(), 5u);
        beam->edgesJoinOwnVertices = true;
    }
    {
        // An edge whose ends are not the two vertices before it.
        auto* edge = static_cast<BREL3DBeamEdge*>(beam->child(2));
        std::swap(edge->start, edge->end);
        XY_Segment_List own;
        EXPECT_FALSE(XY_Segments_Of(scene.group, own).chain);
        std::swap(edge->start, edge->end);
    }
    {
        // A child of another class in a beam.
        auto* extra = new BREL3DBeamVertex(99, Vec3(1, 0, 0), 1, 2, -1);
        ASSERT_TRUE(beam->add(extra));
        XY_Segment_List own;
        EXPECT_FALSE(XY_Segments_Of(scene.group, own).chain);
        beam->remove(extra);
        delete extra;
    }
    XY_Segment_List own;
    EXPECT_TRUE(XY_Segments_Of(scene.group, own).chain);
    // A beam alone is no chain.
    EXPECT_FALSE(XY_Segments_Of(beam, own).chain);
}

// A curve caption with the minimum, maximum, mean and integral of its curve.
void readCaptionFormat()
{
    const char* text = "#XYT_CAPTION\n"
                       "0 0 4 3 13 23 33\n"
                       "\x03\x03 min %.6g\n\x03\x03 max %.6g\n\x03\x03 mean %.6g\n\x03\x03 int %.6g\n"
                       "0 0\n0 0\n0\n-1 0 1 0 0 0 0\n %d\n\n";
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    while (TableFormat::addTableFormatFromFILE(f)) {
    }
    std::fclose(f);
}

TEST(XYChainSegments, DiagramBlockAsTheReferenceWritesIt)
{
    readCaptionFormat();
    ASSERT_NE(TableFormat::find("XYT_CAPTION"), nullptr);
    Scene scene;
    ASSERT_NE(scene.group, nullptr);
    const XYPlotCurve subs[2] = {{103, "XYT_CAPTION", 0xF, 0, 0, nullptr, 0, 0},
                                 {105, "XYT_CAPTION", 0x100F, 0, 0, nullptr, 0, 0}};
    // Plain, mirrored, with a fixed range, an index the chain does not
    // answer from its values (bits in 0xff0000), compound, grouped.
    const XYPlotCurve curves[] = {
        {100, "XYT_CAPTION", 0xF, 0, 0, nullptr, 0, 1},
        {101, "XYT_CAPTION", 0x100F, 0, 0, nullptr, 0, 2},
        {102, "XYT_CAPTION", 0x30000F, -5, 5, nullptr, 0, 3},
        {0x10000 | 101, "XYT_CAPTION", 0x8000F, 0, 0, nullptr, 0, 4},
        {-1, "XYT_CAPTION", 0x40000003, 0, 0, subs, 2, 5},
        {104, "XYT_CAPTION", 0x80000F, 0, 0, nullptr, 0, 1},
        {106, "XYT_CAPTION", 0xF, 0, 0, nullptr, 0, 6},
        {108, "XYT_CAPTION", 0x100000F, 0, 0, nullptr, 0, 2},
    };
    const XYPlotDesc desc{0, 1, nullptr, curves, int(sizeof curves / sizeof curves[0]), 0, 0};
    auto block = [&] { return writtenBy([&](FILE* out) { EXPECT_EQ(writeXYPlotBlock(out, scene.group, &desc, nullptr, 0, nullptr), 1); }); };
    Set_Reference_Output(true);
    const std::string reference = block();
    Set_Reference_Output(false);
    EXPECT_EQ(block(), reference);
    {
        // As the output list writes it: memos and held values, twice (the
        // second block from the kept segments).
        XY_Segment_Memo segments;
        for (int round = 0; round < 2; ++round) {
            Value_Range_Memo ranges;
            const bool was = scene.view->holdValues(true);
            EXPECT_EQ(block(), reference) << round;
            scene.view->holdValues(was);
        }
    }
    // x over 4.3 m: the integral and the mean worked out by hand.
    EXPECT_NE(reference.find(" int 9.245\n"), std::string::npos) << reference;
    EXPECT_NE(reference.find(" mean 2.15\n"), std::string::npos) << reference;
    EXPECT_NE(reference.find("0 0.5\n0.5 1\n1 2\n2 3\n3 4.3\n"), std::string::npos) << reference;
}

} // namespace
