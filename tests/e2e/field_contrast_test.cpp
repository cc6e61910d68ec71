// Fields that cannot be edited at the moment stay legible: their numbers
// stand out from the sheet's face as clearly as in the other fields.  The
// test finds the inactive fields of a dialog on its screenshot (a sunken box:
// dark top line, white bottom line, the face inside) and measures the
// brightness of the text in each against the face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/screenshot.h"

namespace {

using e2e::Screenshot;

int Luma(uint32_t c) { return (299 * Screenshot::red(c) + 587 * Screenshot::green(c) + 114 * Screenshot::blue(c)) / 1000; }

struct Box {
    int x0, y0, x1, y1;   // inside the frame lines
};

// The dialog: the rectangle under its title bar (navy), and its face, the
// colour most of that rectangle has.
bool Find_Dialog(const Screenshot& s, int* x0, int* x1, int* y, uint32_t* face)
{
    constexpr uint32_t kTitle = 0x000080;
    for (int row = 0; row < s.height(); ++row)
        for (int x = 0; x < s.width(); ++x) {
            if (s.at(x, row) != kTitle) continue;
            int e = x;
            while (s.at(e + 1, row) == kTitle) ++e;
            if (e - x < 200) break;
            *x0 = x, *x1 = e, *y = row + 20;
            std::map<uint32_t, int> n;
            for (int yy = *y; yy < *y + 200; yy += 2)
                for (int xx = x; xx <= e; xx += 2) ++n[s.at(xx, yy)];
            *face = std::max_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
            return true;
        }
    return false;
}

// Sunken boxes with the face inside: a white bottom line at least 40 pixels
// long whose box (up to 20 rows high) has a darker top line over the same
// columns and the face colour in its middle.
std::vector<Box> Inactive_Fields(const Screenshot& s, int x0, int x1, int y0, uint32_t face)
{
    std::vector<Box> out;
    for (int y = y0; y < s.height(); ++y)
        for (int x = x0; x <= x1; ++x) {
            if (s.at(x, y) != 0xFFFFFFu || s.at(x - 1, y) == 0xFFFFFFu) continue;
            int e = x;
            while (s.at(e + 1, y) == 0xFFFFFFu) ++e;
            if (e - x >= 40) {
                for (int top = y - 8; top > y - 20; --top) {
                    const int mid = (x + e) / 2;
                    if (Luma(s.at(mid, top)) < Luma(face) - 40 && Luma(s.at(x + 3, top)) < Luma(face) - 40) {
                        if (s.at(x + 2, (top + y) / 2) == face) out.push_back({x + 1, top + 1, e - 2, y - 1});
                        break;
                    }
                }
            }
            x = e;
        }
    return out;
}

struct DialogCase {
    const char* name;
    const char* open;    // script lines that open the dialog
    const char* sheet;   // its transcript line
    int fields;          // inactive fields it shows at least
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class InactiveFields : public testing::TestWithParam<DialogCase> {};

TEST_P(InactiveFields, TextStandsOutFromTheFace)
{
    const DialogCase& c = GetParam();
    e2e::BrelRun run;
    run.useExample("two-span", true);   // the tree as the example stores it
    ASSERT_EQ(run.run(std::string(c.open) + "wait 100\nscreenshot " + run.file("dialog.png") + "\nkey Esc\n"), 0)
        << run.transcript();
    ASSERT_TRUE(run.logged(c.sheet)) << run.transcript();
    Screenshot s(run.file("dialog.png"));
    ASSERT_TRUE(s.ok());
    int x0 = 0, x1 = 0, y = 0;
    uint32_t face = 0;
    ASSERT_TRUE(Find_Dialog(s, &x0, &x1, &y, &face));
    const std::vector<Box> fields = Inactive_Fields(s, x0, x1, y, face);
    ASSERT_GE(int(fields.size()), c.fields) << c.name;
    for (const Box& b : fields) {
        int contrast = 0, glyph = 0;
        for (int yy = b.y0; yy <= b.y1; ++yy)
            for (int xx = b.x0; xx <= b.x1; ++xx) {
                const uint32_t p = s.at(xx, yy);
                if (p == face) continue;
                ++glyph;
                contrast = std::max(contrast, std::abs(Luma(p) - Luma(face)));
            }
        EXPECT_GT(glyph, 10) << "the field at " << b.x0 << "," << b.y0 << " shows its number";
        EXPECT_GE(contrast, 80) << "the field at " << b.x0 << "," << b.y0;
    }
}

// The springs of a support that is held rigidly: three for the
// displacements, three for the rotations, one for warping.
const DialogCase kCases[] = {
    {"support A", "dclick 60 133\n", "sheet: Auflager A", 7},
    {"support C", "dclick 60 164\n", "sheet: Auflager C", 7},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, InactiveFields, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DialogCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

}  // namespace
