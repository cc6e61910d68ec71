// line_rows.h - the rows of a line table between its header and footer, for
// the table writer only.  writeLineRows walks the part once per table (or
// once for all tables while a Line_Walk_Memo lives) and asks each point's
// values once; writeLineRowsPlain is the straightforward walk it replaced,
// kept as the reference road of the output (Reference_Output()).
#pragma once

#include <vector>

#include "viewer/line_table.h"

struct LineRowsJob {
    FILE* out;
    TableFormat* format;
    const TableValueList* values;
    int n;
    GeoGroup* part;
    TablePointFn pointFn;
    const LineTableSettings* settings;
    LineGroupFilter filter;
    int filterData;
    float relThreshold, absThreshold;
};

// The ranges of what the rows wrote: the abscissa's and each quantity's.
struct LineRowsRanges {
    bool anyT = false;
    float tMin = 0, tMax = 0;
    std::vector<float> lo, hi;
};

inline constexpr int kLineTableMaxValues = 30;

LineRowsRanges writeLineRows(const LineRowsJob& job);
LineRowsRanges writeLineRowsPlain(const LineRowsJob& job);
