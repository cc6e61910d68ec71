// xyplot.h - the "#SHOWXYPLOT" block of an output list: one XY diagram of
// result values along the line segments of a view part (a beam, a member
// chain, a line cut), with its header texts from a table format, the
// abscissae of the segments and, per curve, its range, style and values at
// both ends of every segment.
#pragma once

#include <cstdio>

#include "feview/resultdesc.h"

class Geometric;

struct XYPlotFrame {
    int a;
    float b, c, d;
};

// Writes the block of the diagram for the part, with the given curves in
// place of the description's own (null: the description's curves); 0 for a
// null stream or part, else 1 (also when the part has no values to plot).
int writeXYPlotBlock(FILE* out, Geometric* part, const XYPlotDesc* desc, const XYPlotCurve* const* curves,
                     int curveCount, const XYPlotFrame* frame);
// Curves of the description with defined values on the part.
int countXYCurvesWithValues(Geometric* part, const XYPlotDesc* desc);
bool xyCurveHasValues(Geometric* part, const XYPlotCurve* curve);
// The style code of a curve.
unsigned xyCurveStyle(unsigned flags);

class TableFormat;
// Fills header text (group, entry) of the format with the description of a
// line cut (its ends, length and names, through the templates of the format
// "XY_CUT_DESC"); emptied when the format suppresses part names.
void describeLineCut(TableFormat* format, int group, int entry, Geometric* part);
