// One line load drawn into a layer of the load graphic of the output list:
// value labels of a uniform and a trapezoidal load, nothing for a load of
// no value.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "app/outlist/outlist_loadsketch.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/loadutil.h"
#include "kalkextr/model/loadcase.h"

namespace {

std::string Draw(LineLoad* load, int layer) {
    FILE* f = std::tmpfile();
    if (!f) return "";
    LoadSketchContext c;
    c.file = f;
    c.s = 2.0;
    c.line_scale = 0.1;
    c.point_scale = c.point_scale_long = 0.1;
    c.y1 = 2.0;
    c.y2 = 6.0;
    c.layer = layer;
    LastfallLast link{nullptr, nullptr, load};
    EXPECT_EQ(Draw_Line_Load(&link, &c), 1);
    EXPECT_EQ(c.link, &link);
    std::rewind(f);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
    std::fclose(f);
    return text;
}

int Count(const std::string& text, const std::string& head) {
    std::istringstream in(text);
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l.compare(0, head.size(), head) == 0;
    return n;
}

}  // namespace

TEST(LineLoadFigures, ValueLabelsOfUniformAndTrapezoidalLoads) {
    LineLoad g{};
    LineLoadValues v{};
    g.values = &v;
    g.x = 1.0;
    g.length = 4.0;
    v.kind = 23;
    struct Case {
        const char* what;
        double start, end;
        int labels;
    } cases[] = {
        {"uniform: one label in the middle", 5.0, 5.0, 1},
        {"trapezoidal: one at each end", 5.0, 8.0, 2},
        {"triangular: none at the zero end", 0.0, 8.0, 1},
        {"no value: nothing", 0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        v.start[0] = c.start;
        v.end[0] = c.end;
        const std::string out = Draw(&g, 4);
        EXPECT_EQ(Count(out, "9 "), c.labels) << c.what << "\n" << out;
        EXPECT_EQ(Count(out, "1 "), c.labels) << "a leader per label: " << c.what;
    }
    // The outline layer draws the arrows and the two lines of the load;
    // the fill layer one polygon.
    v.start[0] = v.end[0] = 5.0;
    EXPECT_EQ(Count(Draw(&g, 1), "18 4 "), 1);
    EXPECT_GE(Count(Draw(&g, 2), "1 "), 4);
}
