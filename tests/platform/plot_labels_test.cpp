// The labels of result diagrams: which values are chosen (an ordinary plot
// its curves' lowest and highest values, an envelope the max curve's largest
// and the min curve's smallest value of every span), and on paper that every
// label stands by its own curve, clear of the other one.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/joxview/jox_xyplot.h"
#include "platform/plot_label_choice.h"

namespace {

// A curve through points at x = 0, 1, 2, ... with the given values, one
// piece per pair of neighbours.
std::vector<PlotSegmentValues> Curve(const std::vector<double>& v)
{
    std::vector<PlotSegmentValues> out;
    for (size_t i = 0; i + 1 < v.size(); ++i) out.push_back({double(i), v[i], double(i + 1), v[i + 1]});
    return out;
}

struct Want {
    size_t curve;
    double x, v;
    bool high;
};

bool operator==(const PlotLabelChoice& a, const Want& b)
{
    return a.curve == b.curve && a.x == b.x && a.v == b.v && a.high == b.high;
}

}  // namespace

TEST(PlotLabelChoice, OrdinaryPlotsAndEnvelopesChooseTheirValues)
{
    // Three spans over x 0..6, bounds at 2 and 4.  The envelope's min curve
    // dips to its support values at 2 and 4; its max curve has a field value
    // in every span and stays negative over the supports.
    const std::vector<double> minimum = {0, 1, -9, 0.5, -9, 1, 0};
    const std::vector<double> maximum = {0, 5, -2, 8, -2, 5, 0};
    struct Case {
        const char* name;
        std::vector<std::vector<PlotSegmentValues>> curves;
        std::vector<double> bounds;
        bool envelope;
        std::vector<Want> want;   // in any order
    };
    const std::vector<Case> cases = {
        {"ordinary: each curve's lowest and highest",
         {Curve(minimum), Curve(maximum)}, {2, 4}, false,
         {{0, 2, -9, false}, {0, 1, 1, true}, {1, 2, -2, false}, {1, 3, 8, true}}},
        {"envelope: the max curve's largest and the min curve's smallest of every span",
         {Curve(minimum), Curve(maximum)}, {2, 4}, true,
         {{1, 1, 5, true}, {0, 2, -9, false}, {1, 3, 8, true}, {0, 4, -9, false}, {1, 5, 5, true}}},
        {"envelope with its max curve first",
         {Curve(maximum), Curve(minimum)}, {2, 4}, true,
         {{0, 1, 5, true}, {1, 2, -9, false}, {0, 3, 8, true}, {1, 4, -9, false}, {0, 5, 5, true}}},
        {"envelope without spans: one span over the beam",
         {Curve(minimum), Curve(maximum)}, {}, true,
         {{1, 3, 8, true}, {0, 2, -9, false}}},
        {"an envelope needs two curves",
         {Curve(maximum)}, {2, 4}, true,
         {{0, 2, -2, false}, {0, 3, 8, true}}},
        {"a curve of zeros has no label in an ordinary plot",
         {Curve({0, 0, 0})}, {}, false, {}},
        {"a max curve below zero in a span keeps its largest value there",
         {Curve({-1, -4, -1}), Curve({-0.5, -2, -0.5})}, {}, true,
         {{1, 0, -0.5, true}, {0, 1, -4, false}}},
        {"values that are not finite are passed over",
         {Curve({0, NAN, -3, 0}), Curve({0, INFINITY, 2, 0})}, {}, true,
         {{1, 2, 2, true}, {0, 2, -3, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlotLabelChoice> got = Choose_Plot_Labels(c.curves, c.bounds, c.envelope);
        std::vector<Want> want = c.want;
        auto key = [](const auto& a, const auto& b) { return a.curve != b.curve ? a.curve < b.curve : a.x < b.x; };
        std::sort(got.begin(), got.end(), key);
        std::sort(want.begin(), want.end(), key);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == want[i]) << i << ": curve " << got[i].curve << " x " << got[i].x << " v "
                                             << got[i].v << (got[i].high ? " high" : " low");
    }
}

TEST(PlotLabelChoice, AJumpAtANodeGivesTheValuesOnEitherSideToTheirSpans)
{
    // A shear envelope with a jump at the support x = 1 (a piece of no
    // length there): span 1 ends at -4 / -6, span 2 starts at 7 / 5.
    const std::vector<PlotSegmentValues> low = {{0, 2, 1, -6}, {1, -6, 1, 5}, {1, 5, 2, -1}};
    const std::vector<PlotSegmentValues> high = {{0, 3, 1, -4}, {1, -4, 1, 7}, {1, 7, 2, 1}};
    const std::vector<PlotLabelChoice> got = Choose_Plot_Labels({low, high}, {1}, true);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0] == (Want{1, 0, 3, true}));
    EXPECT_TRUE(got[1] == (Want{0, 1, -6, false}));
    EXPECT_TRUE(got[2] == (Want{1, 1, 7, true}));
    EXPECT_TRUE(got[3] == (Want{0, 2, -1, false}));
}

namespace {

// A printed envelope over three spans x 0..6 (vertices 1 to 4 numbered at
// 0, 2, 4, 6), in a frame from -10 to 10.
joxview::XYPlot Envelope_Plot(const std::vector<double>& minimum, const std::vector<double>& maximum)
{
    joxview::XYPlot p;
    for (int i = 0; i + 1 < int(minimum.size()); ++i) {
        joxview::XYSegment s;
        s.startT = i, s.endT = i + 1;
        s.startIndex = i % 2 == 0 ? i / 2 + 1 : 0;
        s.endIndex = (i + 1) % 2 == 0 ? (i + 1) / 2 + 1 : 0;
        p.segments.push_back(s);
    }
    joxview::CurveGroup g;
    g.style = 0x603d;   // the min/max group of a result list
    g.low = -10, g.high = 10;
    for (const auto* v : {&minimum, &maximum}) {
        joxview::Curve c;
        for (size_t i = 0; i + 1 < v->size(); ++i) c.start.push_back((*v)[i]), c.end.push_back((*v)[i + 1]);
        g.curves.push_back(c);
    }
    p.groups.push_back(g);
    return p;
}

std::vector<joxview::XYPanelLabel> Printed_Labels(const joxview::XYPlot& p)
{
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    std::vector<joxview::XYPanelLabel> labels;
    joxview::drawXYPanel(cr, p, 0, 20, 20, 500, &labels);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return labels;
}

}  // namespace

TEST(PrintedPlotLabels, AnEnvelopeLabelsEverySpanByItsOwnCurveAndAnOrdinaryGroupItsExtremes)
{
    const std::vector<double> minimum = {0, 3, -8, 0.5, -8, 3, 0};
    const std::vector<double> maximum = {0, 5, -2, 7, -2, 5, 0};
    const joxview::XYPlot envelope = Envelope_Plot(minimum, maximum);
    const std::vector<joxview::XYPanelLabel> labels = Printed_Labels(envelope);
    std::vector<std::string> texts;
    for (const auto& l : labels) texts.push_back(l.text + (l.curve == 0 ? " min" : " max"));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-8.00 min", "-8.00 min", "5.00 max", "5.00 max", "7.00 max"}));
    // each label beside its own value, clear of every piece of the other
    // curve and of every other label
    const double fx = 20, fw = 500;
    for (size_t i = 0; i < labels.size(); ++i) {
        const joxview::XYPanelLabel& l = labels[i];
        SCOPED_TRACE(l.text);
        const double x = (l.x - fx) / fw * 6;
        const std::vector<double>& own = l.curve == 0 ? minimum : maximum;
        const std::vector<double>& other = l.curve == 0 ? maximum : minimum;
        EXPECT_EQ(own[size_t(std::lround(x))], std::stod(l.text));
        EXPECT_TRUE(l.box.x0 <= l.x + 3 && l.box.x1 >= l.x - 3) << "beside its value";
        EXPECT_LT(std::min(std::fabs(l.box.y0 - l.y), std::fabs(l.box.y1 - l.y)), 3.0) << "beside its value";
        using G = joxview::XYPanelGeometry;
        const double fy = 20 + G::caption + G::labelGap;
        const PlotLabelBox inner{l.box.x0 + 0.3, l.box.y0 + 0.3, l.box.x1 - 0.3, l.box.y1 - 0.3};
        for (size_t k = 0; k + 1 < other.size(); ++k)
            for (int step = 0; step <= 40; ++step) {
                const double t = double(k) + step / 40.0;
                const double v = other[k] + (other[k + 1] - other[k]) * step / 40.0;
                EXPECT_FALSE(inner.contains(fx + t / 6 * fw, joxview::xyValueY(v, -10, 10, fy, G::frame)))
                    << "over the other curve at x " << t;
            }
        for (size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(l.box.overlaps(labels[j].box));
    }
    // the same curves as an ordinary group: each curve's lowest and highest
    joxview::XYPlot ordinary = envelope;
    ordinary.groups[0].style = 0x6039;
    texts.clear();
    for (const auto& l : Printed_Labels(ordinary)) texts.push_back(l.text + (l.curve == 0 ? " min" : " max"));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"-2.00 max", "-8.00 min", "3.00 min", "7.00 max"}));
}
