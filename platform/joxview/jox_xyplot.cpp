// Drawing of the panels of a printed XY plot (see jox_xyplot.h).
#include "platform/joxview/jox_xyplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/joxview/jox_lines.h"
#include "platform/label_box.h"
#include "platform/plot_label_choice.h"
#include "platform/text_trim.h"

namespace joxview {
namespace {

const char* const kFace = "DejaVu Sans";
constexpr double kCaptionSize = 8.0, kLabelSize = 6.5;

struct Rgb {
    double r, g, b;
};
// The curve colours of the result window, in its order; orange stands in
// for the screen's yellow, which would not show on paper.
const Rgb kCurveColours[5] = {{0.85, 0, 0}, {0, 0, 0.85}, {0, 0.6, 0}, {0.35, 0.35, 0.35}, {0.9, 0.55, 0}};

std::string trimmed(const std::string& s) { return kwxtrim::Trim_Chars(s, " "); }

// The caption of a group: its own header texts, else those of its only
// curve, the lines joined.
std::string caption(const CurveGroup& g)
{
    const Header* h = &g.header;
    if (h->empty() && g.curves.size() == 1) h = &g.curves[0].header;
    std::string out;
    for (const auto* lines : {&h->titles, &h->headings, &h->notes})
        for (const std::string& l : *lines) {
            const std::string t = trimmed(l);
            if (t.empty()) continue;
            if (!out.empty()) out += "   ";
            out += t;
        }
    return out;
}

std::string labelText(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

// The style bit of a group that holds the minima and maxima of one quantity.
constexpr int kEnvelopeStyle = 0x4;

bool finite(double v) { return std::isfinite(v); }

}  // namespace

double xyValueY(double value, double low, double high, double top, double height)
{
    const double span = high - low;
    if (!finite(span) || span == 0 || !finite(value)) return top + height / 2;
    return top + (high - value) / span * height;
}

void drawXYPanel(cairo_t* cr, const XYPlot& p, size_t group, double left, double top, double width,
                 std::vector<XYPanelLabel>* labelsDrawn)
{
    if (group >= p.groups.size() || width <= 0) return;
    const CurveGroup& g = p.groups[group];
    using G = XYPanelGeometry;
    const double fx = left, fy = top + G::caption + G::labelGap, fw = width, fh = G::frame;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_save(cr);
    cairo_rectangle(cr, fx, top, fw, G::caption);
    cairo_clip(cr);
    drawRuns(cr, fx, top + G::caption - 3, styledRuns(caption(g)), kFace, kCaptionSize);
    cairo_restore(cr);

    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, fx, fy, fw, fh);
    cairo_stroke(cr);

    double xmin = p.xmin, xmax = p.xmax;
    if (!p.segments.empty()) {
        xmin = p.segments.front().startT;
        xmax = p.segments.front().endT;
        for (const XYSegment& s : p.segments) {
            xmin = std::min({xmin, s.startT, s.endT});
            xmax = std::max({xmax, s.startT, s.endT});
        }
    }
    if (!finite(xmin) || !finite(xmax) || xmax <= xmin) xmin = 0, xmax = 1;
    auto X = [&](double x) { return fx + (x - xmin) / (xmax - xmin) * fw; };
    auto Y = [&](double v) { return xyValueY(v, g.low, g.high, fy, fh); };

    // the zero line with the node ticks
    const bool zero = finite(g.low) && finite(g.high) && std::min(g.low, g.high) < 0 && std::max(g.low, g.high) > 0;
    const double zy = zero ? Y(0) : fy + fh;
    if (zero) {
        cairo_set_line_width(cr, 0.3);
        cairo_move_to(cr, fx, zy);
        cairo_line_to(cr, fx + fw, zy);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 0.5);
    for (const XYSegment& s : p.segments)
        for (const auto& [index, t] : {std::pair{s.startIndex, s.startT}, std::pair{s.endIndex, s.endT}})
            if (index != 0 && finite(t)) {
                cairo_move_to(cr, X(t), std::max(fy, zy - 3));
                cairo_line_to(cr, X(t), std::min(fy + fh, zy + 3));
            }
    cairo_stroke(cr);

    // the curves, clipped to the frame
    std::vector<std::vector<PlotSegmentValues>> values(g.curves.size());
    std::vector<PlotCurvePiece> drawn;                             // every straight piece of every curve
    cairo_save(cr);
    cairo_rectangle(cr, fx + 0.25, fy + 0.25, fw - 0.5, fh - 0.5);   // inside the frame's line
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t c = 0; c < g.curves.size(); ++c) {
        const Curve& cv = g.curves[c];
        const Rgb& col = kCurveColours[c % 5];
        cairo_set_source_rgb(cr, col.r, col.g, col.b);
        const size_t n = std::min({p.segments.size(), cv.start.size(), cv.end.size()});
        bool open = false;
        double lastX = 0;
        for (size_t i = 0; i < n; ++i) {
            const XYSegment& s = p.segments[i];
            const double a = cv.start[i], b = cv.end[i];
            if (!finite(a) || !finite(b) || !finite(s.startT) || !finite(s.endT)) {
                open = false;
                continue;
            }
            // segments that meet continue the line; a gap starts a new one
            if (open && std::fabs(s.startT - lastX) <= 1e-9 * (xmax - xmin)) {
                double cx = 0, cy = 0;
                cairo_get_current_point(cr, &cx, &cy);
                drawn.push_back({cx, cy, X(s.startT), Y(a), c});   // a jump at a node
                cairo_line_to(cr, X(s.startT), Y(a));
            } else {
                cairo_move_to(cr, X(s.startT), Y(a));
            }
            drawn.push_back({X(s.startT), Y(a), X(s.endT), Y(b), c});
            cairo_line_to(cr, X(s.endT), Y(b));
            open = true;
            lastX = s.endT;
            values[c].push_back({s.startT, a, s.endT, b});
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // the labels of the chosen values, the largest first; the spans end at
    // the numbered vertices between the plot's ends
    std::vector<double> bounds;
    for (const XYSegment& s : p.segments)
        for (const auto& [index, t] : {std::pair{s.startIndex, s.startT}, std::pair{s.endIndex, s.endT}})
            if (index != 0 && finite(t) && t > xmin && t < xmax) bounds.push_back(t);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    const bool envelope = (g.style & kEnvelopeStyle) && g.curves.size() == 2;
    std::vector<PlotLabelChoice> labels = Choose_Plot_Labels(values, bounds, envelope);
    std::stable_sort(labels.begin(), labels.end(), [](const PlotLabelChoice& a, const PlotLabelChoice& b) {
        return std::fabs(a.v) > std::fabs(b.v);
    });
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kLabelSize);
    // A label stands beside its value, centred over it or to its left or
    // right, on the far side of its curve or (when there is no room there)
    // on the near side; it is left out when every place would cover another
    // label, a vertex or a piece of any curve.  A value that prints as zero
    // gets no label.
    std::vector<PlotLabelBox> placed;
    for (const PlotLabelChoice& l : labels) {
        const std::string t = labelText(l.v);
        if (t == "0.00") continue;
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.c_str(), &e);
        const double w = e.x_advance;
        const double ax = X(l.x);
        const double py = std::clamp(Y(l.v), fy, fy + fh);
        auto free = [&](const PlotLabelBox& box) {
            const PlotLabelBox inner{box.x0 + 0.3, box.y0 + 0.3, box.x1 - 0.3, box.y1 - 0.3};
            if (std::any_of(placed.begin(), placed.end(), [&](const PlotLabelBox& b) { return b.overlaps(box); })) return false;
            return std::none_of(drawn.begin(), drawn.end(), [&](const PlotCurvePiece& d) {
                return inner.contains(d.ax, d.ay) || inner.contains(d.bx, d.by) || Piece_Crosses_Box(d, inner);
            });
        };
        bool done = false;
        for (const bool high : {l.high, !l.high}) {
            const double base = high ? py - 1.5 : py + 1.5 + kLabelSize * 0.78;
            for (const double shift : {-w / 2, -w - 2.0, 2.0}) {
                const double x = std::clamp(ax + shift, fx, fx + fw - w);
                const PlotLabelBox box{x - 1, base - kLabelSize * 0.78, x + w + 1, base + kLabelSize * 0.22};
                if (!free(box)) continue;
                placed.push_back(box);
                cairo_move_to(cr, x, base);
                cairo_show_text(cr, t.c_str());
                if (labelsDrawn) labelsDrawn->push_back({t, l.curve, l.high, ax, py, box});
                done = true;
                break;
            }
            if (done) break;
        }
    }
    cairo_restore(cr);
}

}  // namespace joxview
