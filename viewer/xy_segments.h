// xy_segments.h - the segments an XY diagram of a view part draws its
// curves over, and what a beam chain's curves need of them.
//
// A diagram lists the line segments of its part in the order of a walk of
// the part's tree, and each curve gives a start and an end value for every
// segment.  The curve's caption may show the integral of the quantity over
// the part and its extremes, which the part works out by walking its tree
// again.  For the beam chain of a beam view (beams of vertex pairs joined by
// an edge, as the builder makes them) both follow from the segments' end
// values and lengths alone: XY_Chain_Integral and XY_Chain_Range form them
// with the very operations of the tree's walk, in its order.
//
// While an XY_Segment_Memo lives, the list of a beam chain is made once and
// kept for every later diagram of that part: its geometry cannot change
// while the memo lives (one beam view writes its result tables).
#pragma once

#include <string>
#include <vector>

#include "geometry/box.h"
#include "geometry/geometric.h"

class GeoGroup;
class LineSegment;
class Point;

struct XY_Segment {
    LineSegment* segment;
    float startT, endT;
    Point* start;
    Point* end;
    int startIndex, endIndex;
};

struct XY_Segment_List {
    std::vector<XY_Segment> segments;
    float tMin = 0, tMax = 0;
    // "%d %.6g %d %.6g\n" a segment: start index and parameter, end index
    // and parameter.
    std::string text;

    // Whether the part is a beam chain: then beams holds, per beam of the
    // chain, the first segment of the beam and the one past its last.
    bool chain = false;
    std::vector<std::pair<int, int>> beams;
    // Each segment's length, worked out while lengthsUnderIdentity: only
    // then do they hold for a later diagram (the points' positions follow
    // the current transform).
    std::vector<float> lengths;
    bool lengthsUnderIdentity = false;
};

// The segments of the part's diagram: of the memo when one lives and the
// part is a beam chain, otherwise made into own.
const XY_Segment_List& XY_Segments_Of(GeoGroup* part, XY_Segment_List& own);

// One curve's values: for segment k the start value at 2k and the end value
// at 2k + 1, each with its status.
struct XY_Curve_Values {
    std::vector<float> values;
    std::vector<ValueStatus> statuses;
};
void XY_Fetch_Curve_Values(const XY_Segment_List& list, int index, XY_Curve_Values& out);

// For a chain: part->integrateScalar(index, 0) from the values of index.
ValueIntegral XY_Chain_Integral(const XY_Segment_List& list, const XY_Curve_Values& v);
// For a chain and an index without bits in 0xff0000 (the part asks its
// vertices with the index cleared of them): part->scalarRange(status,
// index, 0) from the values of index.
Box1D XY_Chain_Range(const XY_Segment_List& list, const XY_Curve_Values& v, ValueStatus& status);

class XY_Segment_Memo {
public:
    // A memo unless one lives already (then the outer one serves).
    XY_Segment_Memo();
    ~XY_Segment_Memo();
    XY_Segment_Memo(const XY_Segment_Memo&) = delete;
    XY_Segment_Memo& operator=(const XY_Segment_Memo&) = delete;

    struct Impl;

private:
    Impl* impl_;
};
