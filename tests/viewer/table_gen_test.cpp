// The result table generators on a small fixture scene of the beam view:
// the row writer with its fills and highlights and its refusal of field
// descriptions that do not fit their values, and the object, point and line
// tables written byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "feview/beamview.h"
#include "viewer/line_table.h"
#include "feview/tabformat.h"
#include "viewer/table_gen.h"
#include "support/scratch.h"
#include "support/table_format.h"

namespace {

using Format = testsupport::FormatFromBody;

using testsupport::writtenBy;

const char* const kRowOnly = "0 0 0\n0 0\n0 0\n0\n-1 0 1 0 0 0 0\n";

// Values of the fixture: 10 * point + column for beam points, 100 + index for nodes.
float value(int kind, int index, ValueStatus* status, int column)
{
    *status = VALUE_DEFINED;
    if (column == 2003) { // a column without values
        *status = VALUE_NONE;
        return 0;
    }
    return kind == 0 ? float(10 * index + (column - 2000)) : float(100 + index + (column - 1000));
}

// Two sections of 2 m with points every metre, supports at 0, 2 and 4 m.
const double kX[6] = {0, 1, 2, 2, 3, 4};
int kSections[2] = {1, 2};
void* point(int i, double* x, double* r, int*)
{
    if (i < 0 || i >= 6)
        return nullptr;
    *x = kX[i];
    *r = (kX[i] - (i < 3 ? 0 : 2)) / 2.0;
    return &kSections[i < 3 ? 0 : 1];
}
void* support(int i, double* x, double* r, int*)
{
    if (i < 0 || i >= 3)
        return nullptr;
    *x = 2.0 * i;
    *r = i == 0 ? 0 : 1;
    return &kSections[i == 2 ? 1 : 0];
}
int32_t number(void* s) { return s ? *static_cast<int*>(s) : -1; }

struct Scene {
    Scene()
    {
        BeamViewAccess a = Default_Beam_View_Access();
        a.viewName = "Test";
        a.valueFunction = value;
        a.pointCount = 6;
        a.pointSection = point;
        a.sectionNumber = number;
        a.tolerance = 2.5e-6;
        a.supportCount = 3;
        a.supportSection = support;
        view = Build_Beam_View(&a);
    }
    ~Scene() { Delete_Beam_View(view); }
    BREL3DView* view;
};

} // namespace

TEST(TableRows, FillsHighlightsAndRefusals)
{
    Format f(std::string(kRowOnly) + " %3d|%8.2f|%6.1f|%f|%5.1f\n");
    const int n = 7;
    const float reals[4] = {1.5f, 2.25f, 3, 4};
    // No value (8) fills with "-", no bits at all with "?".
    const uint32_t st[4] = {VALUE_NONE, uint32_t{VALUE_DEFINED} | ROW_HIGHLIGHT, 0, ROW_BLANK_FILL};
    std::string row = writtenBy([&](FILE* out) { EXPECT_TRUE(writeTableRow(out, f.format, 0, &n, 1, reals, 4, st)); });
    EXPECT_EQ(row, "   7|   -----|\xCE(\xCEu   2.2\xCE)|????|     \n");
    // A description that does not fit its value is refused, never printed.
    const char* hostile[] = {" %n %f\n", " %s\n", " %100000d\n", " %p\n", " %*d\n"};
    for (const char* t : hostile) {
        Format h(std::string(kRowOnly) + t);
        std::string out = writtenBy([&](FILE* o) { EXPECT_FALSE(writeTableRow(o, h.format, 0, &n, 1, reals, 1, nullptr)) << t; });
        EXPECT_EQ(out.find("%n"), std::string::npos);
    }
}

TEST(TableGenerators, ObjectTableOfTheSupportNodes)
{
    Scene scene;
    ASSERT_NE(scene.view, nullptr);
    Format f("1 0 0\n Lager\n0 0\n0 2\n\x03\x03 min %.1f %.1f\n\x03\x03 max %.1f %.1f\n0\n-1 0 1 0 0 0 0\n  %c %5.1f %5.1f\n");
    const int columns[2] = {1000, 1007};
    std::string table = writtenBy([&](FILE* out) {
        EXPECT_EQ(writeObjectTable(out, f.format, TableValueList{columns, 2}, 2, scene.view,
                                   [](Geometric* g, int) { return g->isKindOf(BREL3DNode::classDesc()); }, 0, 0),
                  1);
    });
    EXPECT_EQ(table, "\n#SHOWTABLE\n 1 0 0\n Lager\n 0 0\n -1 0 0 1 0 0 0 0 0 2 0\n"
                     "  A 100.0 107.0\n  B 101.0 108.0\n  C 102.0 109.0\n min 100.0 107.0\n max 102.0 109.0\n"
                     "#END_OF_TEXT\n");
}

TEST(TableGenerators, PointTableWithThresholds)
{
    Scene scene;
    Format f("0 0 0\n0 0\n0 2\n\x03\x03 %.0f %.0f %.0f\n\x03\x03 %.0f %.0f %.0f\n0\n-1 0 1 0 0 0 0\n %d %.0f %.0f %.0f\n");
    const int columns[1] = {1007};
    const Box2D window(Vec2(-1, -1), Vec2(2.5f, 1));
    std::string table = writtenBy([&](FILE* out) {
        EXPECT_EQ(writePointTable(out, f.format, TableValueList{columns, 1}, 1, scene.view,
                                  [](Geometric* g) -> Point* {
                                      return g->isKindOf(BREL3DNode::classDesc()) ? pointOfObject(g) : nullptr;
                                  },
                                  window, 0, 107.5f),
                  1);
    });
    // The node at 4 m lies outside the window; the first is below the threshold.
    EXPECT_EQ(table, "\n#SHOWTABLE\n 0 0 0\n 0 0\n -1 0 0 1 0 0 0 0 0 2 0\n 66 2 0 108\n 0 0 107\n 2 0 108\n"
                     "#END_OF_TEXT\n");
}

TEST(TableGenerators, LineTableSamplesAtTheSegmentEnds)
{
    Scene scene;
    BREL3DBeamGroup* group = currentBeamGroup();
    ASSERT_NE(group, nullptr);
    Format f("0 0 0\n0 0\n0 2\n\x03\x03 %.1f %.1f %.1f %.1f\n\x03\x03 %.1f %.1f %.1f %.1f\n0\n-1 0 1 0 0 0 0 2\n"
             " %c %4.1f %5.1f %5.1f %5.1f\n   %4.1f %5.1f %5.1f %5.1f\n");
    const int columns[3] = {2000, 2003, 2011};
    // Without settings every sample is written; two segments meeting at a
    // point give one row for it; the column without values is filled.
    std::string all = writtenBy([&](FILE* out) {
        EXPECT_EQ(writeLineTable(out, f.format, TableValueList{columns, 3}, 3, group, pointOfObject, nullptr,
                                 nullptr, 0),
                  1);
    });
    EXPECT_EQ(all, "\n#SHOWTABLE\n 0 0 0\n 0 0\n -1 0 0 1 0 0 0 0 0 2 0\n"
                   " \xCE{\xCER0xf00} \xCE" "bStab 1: \xCEr" "Abschnitt 1\n"
                   " A  0.0   0.0   ---  11.0\n    1.0  10.0   ---  21.0\n B  2.0  20.0   ---  31.0\n"
                   " \xCE{\xCER0xf00} \xCE" "bStab 2: \xCEr" "Abschnitt 2\n"
                   " B  2.0  30.0   ---  41.0\n    3.0  40.0   ---  51.0\n C  4.0  50.0   ---  61.0\n"
                   " 0.0 0.0 0.0 11.0\n 4.0 50.0 0.0 61.0\n#END_OF_TEXT\n");
    // Nodes only.
    LineTableSettings nodes{0x1, 0, nullptr, 0, 0, 0, 0, 0, 0};
    std::string marked = writtenBy([&](FILE* out) {
        writeLineTable(out, f.format, TableValueList{columns, 3}, 3, group, pointOfObject, &nodes, nullptr, 0);
    });
    EXPECT_EQ(marked.find("1.0  10.0"), std::string::npos) << marked;
    EXPECT_NE(marked.find(" A  0.0   0.0   ---  11.0"), std::string::npos) << marked;
    EXPECT_NE(marked.find(" C  4.0  50.0   ---  61.0"), std::string::npos) << marked;
}
