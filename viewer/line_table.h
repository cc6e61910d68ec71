// line_table.h - line tables: result values along the line segments of a
// view part (a beam, a member chain, a line cut), one row per sample point
// with the segment parameter as abscissa.  Runs between nodes can be thinned
// to their nodes, their extreme values and the points that reproduce every
// curve within a tolerance; extreme values can be highlighted.
#pragma once

#include <cstdint>
#include <cstdio>

#include "viewer/table_gen.h"

struct LineTableSettings {
    uint32_t markFlags;  // 0x1 nodes, 0x2 extremes, 0x4 thin; bits 8-11 thinning mode
    uint32_t tableFlags; // 0x1 no abscissa in the footer, 0x2 extremes by magnitude, 0x4 highlight
    const Box2D* window; // optional plane window of the points
    float relThreshold;  // a, percent of a column's largest magnitude
    float absThreshold;  // b
    float absTolerance;  // thinning tolerance (at least 0.001)
    float relTolerance;  // percent of a run's value span
    float unused1, unused2;
};

// Answers 2 to descend, 0x1000 to stop, 1 or 0 otherwise (bits 0x1003 decide).
using LineGroupFilter = int (*)(Geometric* group, int data);

int writeLineTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   TablePointFn pointFn, const LineTableSettings* settings, LineGroupFilter filter, int filterData);

// One line with the owner's parent and own names; true unless writing fails.
bool writeOwnerTitle(FILE* out, const TableFormat* format, Geometric* owner);

// While a Line_Walk_Memo lives, the line tables of a part walk its segments
// once: the ends they meet, in their order, with their parameters and
// owners, are kept for the later tables of the part, which ask only the
// values anew.  The parts' segments and points must stay while it lives.
class Line_Walk_Memo {
public:
    // A memo of its own (an outer one is set aside until this one ends).
    Line_Walk_Memo();
    ~Line_Walk_Memo();
    Line_Walk_Memo(const Line_Walk_Memo&) = delete;
    Line_Walk_Memo& operator=(const Line_Walk_Memo&) = delete;

    struct Impl;

private:
    Impl* impl_;
    Impl* outer_;
};
