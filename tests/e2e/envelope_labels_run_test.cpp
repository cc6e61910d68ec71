// The labels of an envelope diagram of a user's own beam: the wizard builds
// three spans of 6, 7.5 and 6 m, HEA 300 in S235 under the Eurocode, G =
// self weight + 5 kN/m and Q = 10 kN/m over the whole beam; Q gets a point
// load of 20 kN at the middle of span 2 in the input file.  The first-order
// check's standard extremisation combines 1.0 / 1.35 G with 0 / 1.5 Q (Q is
// one load case: on the whole beam or nowhere).  Its moment envelope "extr
// MY" labels, in the result window and in the printed list, the largest
// moment of the max curve in every span and the support moments of the min
// curve; no label of the min curve stands over the max curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/wizard_click.h"
#include "e2e/screenshot.h"
#include "support/pdf_words.h"

namespace {

constexpr double kL1 = 6.0, kL2 = 7.5, kTotal = 19.5;
// HEA 300: A = 112.5 cm2 (profile table, EN 10365); steel 78.5 kN/m3, the
// self weight's density the wizard writes (EN 1991-1-1 Table A.4).
constexpr double kSelfWeight = 78.5 * 112.5e-4;
constexpr double kG = kSelfWeight + 5.0, kQ = 10.0, kP = 20.0;

// Support moments of the symmetric three-span beam (spans L1, L2, L1) under
// q on every span and P at the middle of span 2, by the three-moment
// equation: M_B (2 (L1 + L2) + L2) = -(q L1^3 / 4 + q L2^3 / 4 + 3 P L2^2 / 8).
double Support_Moment(double q, double p)
{
    return -(q * kL1 * kL1 * kL1 / 4 + q * kL2 * kL2 * kL2 / 4 + 3 * p * kL2 * kL2 / 8) / (2 * (kL1 + kL2) + kL2);
}
// The largest moment of span 1 (q x (L1 - x) / 2 + M_B x / L1) and where.
double Field_Moment(double q, double mb, double* at)
{
    *at = kL1 / 2 + mb / (q * kL1);
    return q * *at * (kL1 - *at) / 2 + mb * *at / kL1;
}

struct Label {
    bool max;
    std::string text;
    int x, y, x0, y0, x1, y1, curve;
};
struct Frame {
    int x0, y0, x1, y1;
    std::vector<Label> labels;
};

// The frames of the last repaint of the result window.
std::vector<Frame> Last_Repaint(const std::string& transcript)
{
    std::vector<Frame> frames;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        Frame f{};
        Label l{};
        char word[8] = "", text[40] = "";
        double lo, hi;
        if (std::sscanf(line.c_str(), "xyplot: frame %d %d %d %d range %lf %lf", &f.x0, &f.y0, &f.x1, &f.y1, &lo,
                        &hi) == 6) {
            if (!frames.empty() && f.y0 <= frames.back().y0) frames.clear();
            frames.push_back(f);
        } else if (std::sscanf(line.c_str(), "xyplot: %7s %39s at %d %d in %d %d %d %d curve %d", word, text, &l.x,
                               &l.y, &l.x0, &l.y0, &l.x1, &l.y1, &l.curve) == 9 &&
                   !frames.empty()) {
            l.max = std::string(word) == "max";
            l.text = text;
            frames.back().labels.push_back(l);
        }
    }
    return frames;
}

}  // namespace

TEST(EnvelopeLabels, EverySpansFieldAndSupportMomentIsLabelledByItsOwnCurveOnScreenAndInPrint)
{
    e2e::BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0079"));
    const std::string save_and_quit = "click 198 20\npress #9\nset #3 no\npress OK\n";
    ASSERT_EQ(run.run(e2e::Three_Span_Hea300_Wizard() + save_and_quit), 0) << run.transcript();

    // The point load of Q: section 2 (index 1), 3.75 m into it, a general
    // load (kind 20) of 20 kN in z.
    std::string input = testsupport::readFile(run.componentFile("-.INP"));
    EXPECT_NE(input.find("\xAEHEA300\xAF"), std::string::npos) << input;
    const std::string q_case = "\n1\n2\n0 3 0.000000 0.000000 10.000000 10.000000 0.000000 19.500000 5 0 23\n";
    const size_t at = input.find(q_case);
    ASSERT_NE(at, std::string::npos) << input;
    size_t end = at + q_case.size();
    for (int k = 0; k < 4; ++k) end = input.find('\n', end) + 1;
    input.insert(end, "1\n1 3.750000 0.000000 0.000000 9.750000 0 0 20 0\n"
                      " 0.000000 0.000000 20.000000 0.000000 0.000000 0.000000\n"
                      " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n");
    input.replace(at, 3, "\n2\n");
    run.dir().write("B0079-.INP", input);

    // tall enough to hold every panel of the check without scrolling
    run.setEnv("KWX_SCREEN=1280x6000");
    const std::string shot = run.file("check.png");
    ASSERT_EQ(run.run("optional press Berechnung\\nstarten\nchoose #12 Nachw. 1\nscreenshot " + shot + "\npress #-14\n" +
                      save_and_quit),
              0)
        << run.transcript();

    // The governing combination of every labelled value: 1.35 G + 1.5 Q.
    const double q = 1.35 * kG + 1.5 * kQ, p = 1.5 * kP;
    const double mb = Support_Moment(q, p);
    double x1 = 0;
    const double m1 = Field_Moment(q, mb, &x1);
    const double m2 = q * kL2 * kL2 / 8 + p * kL2 / 4 + mb;
    EXPECT_NEAR(m1, 50.41, 0.01);   // as the hand calculation gives them
    EXPECT_NEAR(mb, -124.39, 0.01);

    // Screen: the panel "extr MY" is the ninth row of the check's panels
    // (uX, uY, uZ, the three rotations, the twist and MX before it).
    const std::vector<Frame> frames = Last_Repaint(run.transcript());
    ASSERT_GT(frames.size(), 8u) << run.transcript();
    const Frame& my = frames[8];
    auto frame_x = [&](double x) { return my.x0 + x / kTotal * (my.x1 - my.x0); };
    struct Expect {
        bool max;
        double value, x, tolerance;   // x in m, tolerance in m
        const char* what;
    };
    const Expect expected[] = {
        {true, m1, x1, 0.1, "span 1"},
        {false, mb, kL1, 0.0, "support B"},
        {true, m2, kTotal / 2, 0.0, "span 2"},
        {false, mb, kL1 + kL2, 0.0, "support C"},
        {true, m1, kTotal - x1, 0.1, "span 3"},
    };
    std::vector<Label> labels = my.labels;
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
    ASSERT_EQ(labels.size(), 5u) << run.transcript();
    const e2e::Screenshot image(shot);
    ASSERT_TRUE(image.ok());
    // the min curve red, the max curve blue
    auto red = [](uint32_t c) { return (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) < 80 && (c & 0xFF) < 80; };
    auto blue = [](uint32_t c) { return (c >> 16 & 0xFF) < 80 && (c >> 8 & 0xFF) < 80 && (c & 0xFF) > 120; };
    for (size_t i = 0; i < 5; ++i) {
        const Label& l = labels[i];
        const Expect& e = expected[i];
        SCOPED_TRACE(e.what);
        EXPECT_EQ(l.max, e.max);
        EXPECT_EQ(l.curve, e.max ? 2 : 1) << "the max curve is the second, the min curve the first";
        EXPECT_NEAR(std::stod(l.text), e.value, 0.002 * std::fabs(e.value));
        EXPECT_NEAR(l.x, frame_x(e.x), 1 + e.tolerance / kTotal * (my.x1 - my.x0));
        // its own curve passes by it, the other one never through its text
        const int own = e.max ? image.count_if(blue, l.x - 3, l.y - 3, l.x + 3, l.y + 3)
                              : image.count_if(red, l.x - 3, l.y - 3, l.x + 3, l.y + 3);
        const int other = e.max ? image.count_if(red, l.x0, l.y0, l.x1, l.y1)
                                : image.count_if(blue, l.x0, l.y0, l.x1, l.y1);
        EXPECT_GT(own, 0);
        EXPECT_EQ(other, 0);
    }
    EXPECT_EQ(labels[0].text, "50.41");
    EXPECT_EQ(labels[4].text, "50.41");

    // Print: the diagram under its caption "Mη min ... max ..." holds the same
    // five labels from left to right, and none of the curves' other extremes
    // (neither the min curve's largest value, 1.0 G alone, nor the max
    // curve's smallest).
    const std::vector<testsupport::PdfWord> words = testsupport::Pdf_Words(run.componentFile("-.pdf"));
    auto near = [](const std::string& text, double v) {
        char* end = nullptr;
        const double d = std::strtod(text.c_str(), &end);
        return end && *end == '\0' && std::fabs(d - v) <= 0.002 * std::fabs(v);
    };
    size_t caption = words.size();
    for (size_t i = 0; i + 4 < words.size() && caption == words.size(); ++i)
        if (words[i].text == "M\xCE\xB7" && words[i + 1].text == "min" && near(words[i + 2].text, mb) &&
            words[i + 3].text == "max" && near(words[i + 4].text, m2) && words[i + 4].page == words[i].page)
            caption = i;
    ASSERT_LT(caption, words.size()) << "no printed diagram of the envelope";
    const testsupport::PdfWord& c = words[caption];
    // the labels lie between the caption and the next one, with two decimals
    std::vector<testsupport::PdfWord> printed;
    for (const testsupport::PdfWord& w : words) {
        const size_t dot = w.text.find('.');
        if (w.page == c.page && w.y0 > c.y1 && w.y1 < c.y1 + 64 && dot != std::string::npos &&
            dot + 3 == w.text.size() && w.text.find_first_not_of("-.0123456789") == std::string::npos)
            printed.push_back(w);
    }
    std::sort(printed.begin(), printed.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
    ASSERT_EQ(printed.size(), 5u);
    const double values[5] = {m1, mb, m2, mb, m1};
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(near(printed[i].text, values[i])) << i << ": " << printed[i].text;
    EXPECT_EQ(printed[0].text, "50.41");
    EXPECT_EQ(printed[4].text, "50.41");
    // the field labels of the max curve stand above the support labels of
    // the min curve
    EXPECT_LT(printed[0].y1, printed[1].y0);
    EXPECT_LT(printed[4].y1, printed[3].y0);
}
