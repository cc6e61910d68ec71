// The panels of a printed XY plot ("#SHOWXYPLOT"): one panel per curve
// group, drawn as the result window draws its curve panels.
//
// A panel is, from the top: a caption line (the group's header texts, or
// the curve's own when the group has none), a gap for the labels of the
// maxima, the frame, and a gap for the labels of the minima.  Inside the
// frame the group's range maps its high value to the top edge and its low
// value to the bottom edge; x runs from the plot's first abscissa at the
// left edge to its last at the right edge.  Every curve is one polyline
// through its values at both ends of every segment (a jump where two
// segments meet is drawn as a vertical step), clipped to the frame, in the
// colour of its place in the group as on the screen: red, blue, green, dark
// grey, orange.  The zero line is drawn when the range holds 0; vertices that
// carry a node number get a tick on it.  The lowest value of a curve is
// labelled below its point when it is negative, the highest above its point
// when it is positive, with two decimals; a label that would overlap one
// already placed is left out.
#pragma once
#include <cairo.h>

#include <cstddef>

#include "platform/joxview/jox_document.h"

namespace joxview {

struct XYPanelGeometry {
    static constexpr double caption = 10.0;     // caption line
    static constexpr double labelGap = 7.5;     // room for the labels above and below the frame
    static constexpr double frame = 44.0;       // frame height
    static constexpr double after = 4.0;        // space below the panel
    static constexpr double height() { return caption + 2 * labelGap + frame + after; }
};

// The ordinate of a value in a frame from top to top + height for the range
// [low, high] (the middle when the range is empty).
double xyValueY(double value, double low, double high, double top, double height);

// Draws the panel of curve group `group` with its top left corner at
// (left, top) over `width` points.
void drawXYPanel(cairo_t* cr, const XYPlot& plot, size_t group, double left, double top, double width);

}  // namespace joxview
