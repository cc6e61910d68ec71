// The line tables written by the walk that keeps the part's structure
// (with and without a Line_Walk_Memo, over tables whose values change) are
// byte for byte those of the plain walk of the reference road, for the
// markings, thinnings and highlights of the settings and for a filter that
// descends into, passes by and stops at groups.  The fixture's values have
// extremes inside the runs, repeated values, signed zeros, a NaN and a
// column without values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "feview/beamview.h"
#include "feview/real_print.h"
#include "feview/tabformat.h"
#include "viewer/line_table.h"
#include "viewer/table_gen.h"
#include "support/scratch.h"
#include "support/table_format.h"

namespace {

using testsupport::writtenBy;

using Format = testsupport::FormatFromBody;

// Four sections of 3 m with points every half metre; the values of a
// result item change with `item`.
constexpr int kPerSection = 7, kPoints = 4 * kPerSection;
int item = 0;
int kSections[4] = {1, 2, 3, 4};

float value(int kind, int index, ValueStatus* status, int column)
{
    *status = VALUE_DEFINED;
    if (kind != 0)
        return float(index);
    const int at = index % kPerSection;
    switch (column) {
    case 2001: // a curve with a maximum and a minimum inside each section
        return float(std::sin(0.9 * index + item) * (50 + 10 * item));
    case 2002: // constant stretches, a signed zero and a NaN
        if (index == 13 - item)
            return std::numeric_limits<float>::quiet_NaN();
        if (at == 3)
            return item % 2 ? 0.0f : -0.0f;
        return at < 3 ? 12.5f : -12.5f;
    case 2003: // a column without values
        *status = VALUE_NONE;
        return 0;
    case 2004: // small values beside large ones, undefined at section ends
        if (at == 0)
            *status = VALUE_NONE;
        return float(at * at) * 0.001f - float(item);
    default:
        return float(index * 10 + item);
    }
}

void* point(int i, double* x, double* r, int*)
{
    if (i < 0 || i >= kPoints)
        return nullptr;
    const int section = i / kPerSection, at = i % kPerSection;
    *x = 3.0 * section + 0.5 * at;
    *r = at / double(kPerSection - 1);
    return &kSections[section];
}
void* support(int i, double* x, double* r, int*)
{
    if (i < 0 || i >= 5)
        return nullptr;
    *x = 3.0 * i;
    *r = i == 0 ? 0 : 1;
    return &kSections[i == 0 ? 0 : i - 1];
}
int32_t number(void* s) { return s ? *static_cast<int*>(s) : -1; }

struct Scene {
    Scene()
    {
        BeamViewAccess a = Default_Beam_View_Access();
        a.viewName = "Test";
        a.valueFunction = value;
        a.pointCount = kPoints;
        a.pointSection = point;
        a.sectionNumber = number;
        a.tolerance = 2.5e-6;
        a.supportCount = 5;
        a.supportSection = support;
        view = Build_Beam_View(&a);
    }
    ~Scene() { Delete_Beam_View(view); }
    BREL3DView* view;
};

const char* const kFormat = "0 0 0\n0 0\n0 2\n\x03\x03 %.3f %.3f %.3f %.3f %.3f\n\x03\x03 %.3f %.3f %.3f %.3f %.3f\n"
                            "0\n-1 0 1 0 0 0 0 2\n %c %5.2f %8.3f %8.3f %8.3f %8.4f\n   %5.2f %8.3f %8.3f %8.3f %8.4f\n";

// The beams by section: 1 as one stretch, 2 row by row, 3 passed by, 4 by `last`.
int sectionFilter(Geometric* g, int last)
{
    if (g->isKindOf(BREL3DBeamGroup::classDesc()))
        return GeoGroup::VISIT_DESCEND;
    switch (g->number()) {
    case 2:
        return GeoGroup::VISIT_DESCEND;
    case 3:
        return GeoGroup::VISIT_END_LEVEL;
    case 4:
        return last;
    default:
        return 0;
    }
}

std::string table(TableFormat* format, GeoGroup* part, const LineTableSettings* settings, LineGroupFilter filter,
                  int filterData)
{
    static const int columns[4] = {2001, 2002, 2003, 2004};
    return writtenBy([&](FILE* out) {
        EXPECT_EQ(writeLineTable(out, format, TableValueList{columns, 4}, 4, part, pointOfObject, settings, filter,
                                 filterData),
                  1);
    });
}

std::string reference(TableFormat* format, GeoGroup* part, const LineTableSettings* settings,
                      LineGroupFilter filter = nullptr, int filterData = 0)
{
    Set_Reference_Output(true);
    std::string t = table(format, part, settings, filter, filterData);
    Set_Reference_Output(false);
    return t;
}

struct Case {
    const char* what;
    LineTableSettings settings;
};

const Case kCases[] = {
    {"nodes", {0x1, 0, nullptr, 0, 0, 0.001f, 0, 0, 0}},
    {"extremes", {0x2, 0, nullptr, 0, 0, 0.001f, 0, 0, 0}},
    {"nodes and extremes by magnitude, highlighted", {0x3, 0x6, nullptr, 0, 0, 0.001f, 0, 0, 0}},
    {"thinned to a tolerance", {0x104, 0, nullptr, 0, 0, 2.0f, 5.0f, 0, 0}},
    {"thinned finely with extremes highlighted", {0x107, 0x4, nullptr, 0, 0, 0.001f, 0.5f, 0, 0}},
    {"every defined sample", {0x4, 0, nullptr, 0, 0, 0.001f, 0, 0, 0}},
    {"nodes and extremes only", {0x206, 0x4, nullptr, 0, 0, 0.001f, 0, 0, 0}},
    {"above thresholds, no abscissa", {0x107, 0x5, nullptr, 40.0f, 3.0f, 0.5f, 1.0f, 0, 0}},
};

} // namespace

TEST(LineTableRoads, SettingsGiveTheReferenceBytes)
{
    Scene scene;
    ASSERT_NE(scene.view, nullptr);
    Format f(kFormat);
    for (GeoGroup* part : {static_cast<GeoGroup*>(currentBeamGroup()), static_cast<GeoGroup*>(scene.view)}) {
        for (const Case& c : kCases) {
            item = 0;
            const std::string expected = reference(f.format, part, &c.settings);
            EXPECT_NE(expected.find("\n -1 0"), std::string::npos) << c.what;
            EXPECT_EQ(table(f.format, part, &c.settings, nullptr, 0), expected) << c.what;
        }
        item = 0;
        EXPECT_EQ(table(f.format, part, nullptr, nullptr, 0), reference(f.format, part, nullptr));
    }
}

TEST(LineTableRoads, KeptWalkFollowsTheValuesOfEachItem)
{
    Scene scene;
    ASSERT_NE(scene.view, nullptr);
    Format f(kFormat);
    GeoGroup* part = currentBeamGroup();
    std::string expected[3][std::size(kCases)];
    for (int i = 0; i < 3; ++i)
        for (size_t k = 0; k < std::size(kCases); ++k) {
            item = i;
            expected[i][k] = reference(f.format, part, &kCases[k].settings);
        }
    EXPECT_NE(expected[0][4], expected[1][4]);
    Line_Walk_Memo walks;
    for (int i = 0; i < 3; ++i)
        for (size_t k = 0; k < std::size(kCases); ++k) {
            item = i;
            EXPECT_EQ(table(f.format, part, &kCases[k].settings, nullptr, 0), expected[i][k])
                << kCases[k].what << ", item " << i;
        }
    item = 0;
}

TEST(LineTableRoads, FilterDescendsPassesByAndStops)
{
    Scene scene;
    ASSERT_NE(scene.view, nullptr);
    Format f(kFormat);
    GeoGroup* part = currentBeamGroup();
    const LineTableSettings thin{0x107, 0x4, nullptr, 0, 0, 0.001f, 0.5f, 0, 0};
    item = 1;
    for (const LineTableSettings* settings : {static_cast<const LineTableSettings*>(nullptr), &thin})
        for (int last : {0, int(GeoGroup::VISIT_DESCEND), int(GeoGroup::VISIT_ABORT)}) {
            const std::string expected = reference(f.format, part, settings, sectionFilter, last);
            Line_Walk_Memo walks;
            EXPECT_EQ(table(f.format, part, settings, sectionFilter, last), expected)
                << (settings ? "thinned" : "all") << ", last " << last;
        }
    // Section 3 is passed by: its parameters 0.17 ... 0.83 appear only in the
    // unfiltered table.
    const std::string all = table(f.format, part, nullptr, nullptr, 0);
    const std::string filtered = table(f.format, part, nullptr, sectionFilter, 0);
    EXPECT_LT(filtered.size(), all.size());
    item = 0;
}
