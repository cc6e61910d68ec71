// Line cuts: the section of a scene along a straight line, a part whose
// children are the pieces of the line inside the scene's areas.  Each piece
// (FEViewLineCutAreaSegment) carries its interval of the line parameter,
// measured from the cut's start, and its two ends as points on the crossed
// area, so that values can be read along the line.  A plane line cut refers
// to another scene object whose frame its end points are given in.
#pragma once

#include "feview/feedge.h"
#include "feview/fepart.h"

class FEViewLineCut : public FEViewPosition {
    FEVIEW_PERSISTENT(FEViewLineCut)
public:
    FEViewLineCut() = default;
    FEViewLineCut(const FEViewLineCut& other);

    char* getDisplayName(char* buffer, int length) const override;
    Vec3 worldStart() const;
    Vec3 worldEnd() const;
    // Trims the cut to the range its segments cover.
    void fitToSegments();
    // Line segments by start, then end parameter; they come before others.
    static int compareSegments(const Geometric* a, const Geometric* b);

    static void storeCutText(std::ostream& out, const FEViewLineCut& c);
    static void storeCutBinary(std::streambuf& out, const FEViewLineCut& c);

    Vec3 cutStart{0, 0, 0};
    Vec3 cutEnd{0, 0, 0};
    Geometric* cutReference = nullptr; // not owned; null: world coordinates

protected:
    void readCutText(std::istream& in);
    void readCutBinary(std::streambuf& in);
};

class FEViewPlaneLineCut : public FEViewLineCut {
    FEVIEW_PERSISTENT(FEViewPlaneLineCut)
public:
    FEViewPlaneLineCut() = default;
    FEViewPlaneLineCut(const FEViewPlaneLineCut& other) : FEViewLineCut(other) {}
};

// {tStart, uStart, vStart, tEnd, uEnd, vEnd}
struct LineCutRecord {
    float tStart, uStart, vStart, tEnd, uEnd, vEnd;
};

class FEViewLineCutAreaSegment : public FEViewLineEdge {
    FEVIEW_PERSISTENT(FEViewLineCutAreaSegment)
public:
    FEViewLineCutAreaSegment();
    FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& other);

    void init(int number, Area* area, const LineCutRecord& record);
    Box1D scalarRange(ValueStatus& status, int index, int set) const override;

    PointOnArea segmentStart;
    PointOnArea segmentEnd;

private:
    void ownEnds();
};

GEOMETRY_DECLARE_READERS(FEViewLineCut)
GEOMETRY_DECLARE_READERS(FEViewPlaneLineCut)
GEOMETRY_DECLARE_READERS(FEViewLineCutAreaSegment)
