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
// carry a node number get a tick on it.  Labels with two decimals: of each
// curve its lowest value (when negative) and its highest (when positive), of
// an envelope group (style bit 0x4, two curves) the max curve's largest and
// the min curve's smallest value in every span between numbered vertices
// (plot_label_choice.h); a largest value is labelled above its point, a
// smallest one below it, where no other label and no curve is; a label with
// no such place is left out.
#pragma once
#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/joxview/jox_document.h"
#include "platform/label_box.h"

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

// A label drawn: its text, the index of its curve in the group, whether it
// is a largest value, the point of its value and the box of its text (page
// points).
struct XYPanelLabel {
    std::string text;
    size_t curve;
    bool high;
    double x, y;
    PlotLabelBox box;
};

// Draws the panel of curve group `group` with its top left corner at
// (left, top) over `width` points; the labels drawn are added to
// `labelsDrawn` when it is given.
void drawXYPanel(cairo_t* cr, const XYPlot& plot, size_t group, double left, double top, double width,
                 std::vector<XYPanelLabel>* labelsDrawn = nullptr);

}  // namespace joxview
