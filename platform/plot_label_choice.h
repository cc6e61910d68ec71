// plot_label_choice.h - which values of a plot's curves get a label: the
// screen's plots and the printed list's plots choose them by the same rules.
//
// An ordinary plot labels each curve's lowest value (when negative) and its
// highest (when positive).  An envelope (two curves, the minima and the
// maxima of one quantity) labels, in every span, the largest value of the
// max curve and the smallest value of the min curve, so that the field
// values and the support values of every span can be read; a support value
// that two neighbouring spans share is chosen once.  Every choice names its
// curve, so that its label can stand by that curve.
#pragma once

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// One straight piece of a curve between two result points.
struct PlotSegmentValues {
    double xa, va, xb, vb;
};

struct PlotLabelChoice {
    size_t curve;   // index of the curve the value belongs to
    double x, v;
    bool high;      // a largest value (labelled on the far side above)
};

namespace plot_label_detail {

inline bool Usable(const PlotSegmentValues& s)
{
    return std::isfinite(s.xa) && std::isfinite(s.xb) && std::isfinite(s.va) && std::isfinite(s.vb);
}

// The span of a piece: the number of span bounds at or left of its middle.
inline size_t Span_Of(const PlotSegmentValues& s, const std::vector<double>& bounds)
{
    const double mid = (s.xa + s.xb) / 2;
    size_t k = 0;
    while (k < bounds.size() && bounds[k] <= mid) ++k;
    return k;
}

// The lowest (or highest) value of a curve over the pieces of span `span`
// (every span when `span` is negative); false when the curve has none there.
inline bool Extreme_Of(const std::vector<PlotSegmentValues>& curve, const std::vector<double>& bounds, long span,
                       bool high, double* x, double* v)
{
    bool any = false;
    for (const PlotSegmentValues& s : curve) {
        if (!Usable(s)) continue;
        // a piece of no length is the jump at a node: its ends belong to the
        // pieces on either side
        if (span >= 0 && (s.xa == s.xb || Span_Of(s, bounds) != size_t(span))) continue;
        for (const auto& [px, pv] : {std::pair{s.xa, s.va}, std::pair{s.xb, s.vb}})
            if (!any || (high ? pv > *v : pv < *v)) {
                *x = px, *v = pv;
                any = true;
            }
    }
    return any;
}

inline double Mean_Of(const std::vector<PlotSegmentValues>& curve)
{
    double sum = 0;
    size_t n = 0;
    for (const PlotSegmentValues& s : curve)
        if (Usable(s)) sum += s.va + s.vb, n += 2;
    return n ? sum / double(n) : 0.0;
}

}  // namespace plot_label_detail

// The values to label.  `curves` holds every curve's pieces in the order of
// the points, `bounds` the x of the span bounds between the beam's ends (in
// ascending order; none for a plot without spans).  In an envelope the curve
// with the smaller mean is the min curve (the first when both are equal).
inline std::vector<PlotLabelChoice> Choose_Plot_Labels(const std::vector<std::vector<PlotSegmentValues>>& curves,
                                                       const std::vector<double>& bounds, bool envelope)
{
    using namespace plot_label_detail;
    std::vector<PlotLabelChoice> out;
    if (!envelope || curves.size() != 2) {
        for (size_t c = 0; c < curves.size(); ++c) {
            double x = 0, v = 0;
            if (Extreme_Of(curves[c], bounds, -1, false, &x, &v) && v < 0) out.push_back({c, x, v, false});
            if (Extreme_Of(curves[c], bounds, -1, true, &x, &v) && v > 0) out.push_back({c, x, v, true});
        }
        return out;
    }
    const size_t low = Mean_Of(curves[1]) < Mean_Of(curves[0]) ? 1 : 0, high = 1 - low;
    auto add = [&](size_t c, double x, double v, bool up) {
        for (const PlotLabelChoice& o : out)
            if (o.curve == c && o.x == x && o.v == v) return;   // a support value of two spans
        out.push_back({c, x, v, up});
    };
    for (size_t span = 0; span <= bounds.size(); ++span) {
        double x = 0, v = 0;
        if (Extreme_Of(curves[high], bounds, long(span), true, &x, &v)) add(high, x, v, true);
        if (Extreme_Of(curves[low], bounds, long(span), false, &x, &v)) add(low, x, v, false);
    }
    return out;
}
