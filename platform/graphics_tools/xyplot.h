// Frames of XY plots (result diagrams along the beam): the frame, the zero
// axis, the curves of a plot record and the labels of each curve's extreme
// values, drawn with the runtime's rotated drawing so that a plot turns with
// its view.  The values come from the record's segment callback, segment by
// segment (points i and i + 1).
#pragma once

// The plot record exchanged with the result panels; field order is fixed.
struct XYPlotSimple {
  int kind;                 // 0
  int left, top, right, bottom;   // plot rectangle in drawing coordinates
  int lastPoint;            // number of points - 1
  int curveCount;           // at most 5
  // row -1: node numbers of points i, i + 1 (-1 none); row 0: their x (m);
  // row r (1..curveCount): curve r's values, scaled
  void (*segmentValues)(int row, int point, void* record, double* first, double* second);
  void* userData;           // handed to segmentValues
  int reserved;
  float beamLength;         // m; x runs from 0 to it
  float yMin, yMax;         // value range; yMax lies at top, yMin at bottom
  int flags;                // 0x4: an envelope; 0x20: node numbers; 0x1000000: labels of the extremes
  const double* xPositions;
  const double* curves[5];
  double scale;
  int strides[5];
};

constexpr int XYPLOT_ENVELOPE = 0x4;   // two curves, the minima and the maxima of one quantity
constexpr int XYPLOT_NODE_NUMBERS = 0x20;
constexpr int XYPLOT_LABEL_EXTREMES = 0x1000000;
constexpr int XYPLOT_LABEL_DECIMALS = 2;

// Drawing y of a value in the record's range.
int XYPlot_Value_Y(const XYPlotSimple* plot, double value);
// Drawing x of a beam position.
int XYPlot_Position_X(const XYPlotSimple* plot, double x);

// Draws the frame, the zero line, ticks at section nodes (with 0x20), every
// curve as a polyline in its own colour and, with 0x1000000, labels of the
// curves' values with XYPLOT_LABEL_DECIMALS decimals: of each curve its
// lowest and highest value, and of an envelope (0x4 with two curves) the max
// curve's largest and the min curve's smallest value in every span between
// section nodes (plot_label_choice.h).  A label stands by its own curve,
// inside the frame and apart from the others; one with no room left, one
// that reads as zero and a repeat of the same text at the same point are
// left out.  Answers 1 (0 for a null record).  The transcript gets the
// frame's screen rectangle and value range ("xyplot: frame X0 Y0 X1 Y1 range
// MIN MAX") and each label drawn with the screen point of its value, the
// screen rectangle of its text and the number of its curve ("xyplot: min
// TEXT at X Y in X0 Y0 X1 Y1 curve C").
int drawXYPlotSimpleFrame(const XYPlotSimple* plot);
// Writes the plot's points as rows of x and curve values into the list; answers 1.
int printXYPlotSimpleFrame(void* list, const XYPlotSimple* plot, int value);
int printXYPlotSimpleHeader(void* list, const XYPlotSimple* plot, double x, double y, double width,
                            double height, int first, int second);
