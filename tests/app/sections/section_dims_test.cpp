// The dimension test of parametric cross-sections: which values must be
// positive, which may be zero, the plate thicknesses against the height, the
// end values of a haunched section, and named profiles left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/sections/section_dims.h"
#include "kalkextr/qtyp/qtyp.h"

namespace {

QTyp Record(int type, std::initializer_list<std::pair<int, double>> values) {
    QTyp q{};
    QTyp_Init(&q);
    q.type = type;
    q.parametric = 1;
    for (double& v : q.start_values) v = 0.0;
    for (const auto& [i, v] : values) q.start_values[i] = v;
    for (int i = 0; i < 10; ++i) q.end_values[i] = q.start_values[i];
    return q;
}

TEST(SectionDims, FaultsOfTheShapes) {
    struct Case {
        QTyp q;
        int fault;
    };
    const Case cases[] = {
        // I: h 0, b 1, t 5, s 6.
        {Record(0, {{0, 30}, {1, 15}, {5, 1.07}, {6, 0.71}}), SECTION_DIMS_OK},
        {Record(0, {{0, -30}, {1, 15}, {5, 1.07}, {6, 0.71}}), SECTION_DIMS_NOT_POSITIVE},
        {Record(0, {{0, 30}, {1, 15}, {5, 15.5}, {6, 0.71}}), SECTION_DIMS_TOO_THICK},
        // Tube: d 0, t 5; a full round bar (t = d / 2) is still a section.
        {Record(6, {{0, 20}, {5, 10}}), SECTION_DIMS_OK},
        {Record(6, {{0, 20}, {5, 10.5}}), SECTION_DIMS_TOO_THICK},
        // Flanged box: t 0, s 1, b 2, h 3, bü 4 may be 0 but not negative.
        {Record(7, {{0, 2}, {1, 1}, {2, 30}, {3, 40}}), SECTION_DIMS_OK},
        {Record(7, {{0, 2}, {1, 1}, {2, 30}, {3, 40}, {4, -1}}), SECTION_DIMS_NOT_POSITIVE},
        {Record(7, {{0, 21}, {1, 1}, {2, 30}, {3, 40}}), SECTION_DIMS_TOO_THICK},
        // Hat: the flange thickness tu (5) may be 0; to 4 + tu 5 within h 0.
        {Record(8, {{0, 40}, {1, 60}, {2, 10}, {3, 1}, {4, 2}}), SECTION_DIMS_OK},
        {Record(8, {{0, 40}, {1, 60}, {2, 10}, {3, 1}, {4, 2}, {5, 39}}), SECTION_DIMS_TOO_THICK},
        // Unequal flanges: h 0, bo 1, bu 2, tu 4, to 5, s 6.
        {Record(12, {{0, 40}, {1, 20}, {2, 20}, {4, 1.5}, {5, 1.5}, {6, 0.8}}), SECTION_DIMS_OK},
        {Record(12, {{0, 40}, {1, 20}, {2, 20}, {4, 20}, {5, 20.5}, {6, 0.8}}), SECTION_DIMS_TOO_THICK},
        {Record(12, {{0, 40}, {1, 20}, {2, 0}, {4, 1.5}, {5, 1.5}, {6, 0.8}}), SECTION_DIMS_NOT_POSITIVE},
        // Flat bar h 0, b 1.
        {Record(10, {{0, 5}, {1, 0}}), SECTION_DIMS_NOT_POSITIVE},
        // A dimension beyond the extent of a plate dimension (10000 cm) or
        // not finite; the extent itself is a dimension.
        {Record(0, {{0, 3e14}, {1, 15}, {5, 1.07}, {6, 0.71}}), SECTION_DIMS_TOO_LARGE},
        {Record(0, {{0, 30}, {1, 10000.5}, {5, 1.07}, {6, 0.71}}), SECTION_DIMS_TOO_LARGE},
        {Record(0, {{0, HUGE_VAL}, {1, 15}, {5, 1.07}, {6, 0.71}}), SECTION_DIMS_TOO_LARGE},
        {Record(0, {{0, 30}, {1, 15}, {5, std::nan("")}, {6, 0.71}}), SECTION_DIMS_NOT_POSITIVE},
        {Record(7, {{0, 2}, {1, 1}, {2, 30}, {3, 40}, {4, 2e4}}), SECTION_DIMS_TOO_LARGE},
        {Record(10, {{0, 10000}, {1, 1}}), SECTION_DIMS_OK},
        // Below the thinnest plate (0.01 cm) but above 0; the bound itself
        // is a dimension, and a distance may still be 0.
        {Record(0, {{0, 30}, {1, 15}, {5, 1.07}, {6, 1e-50}}), SECTION_DIMS_TOO_SMALL},
        {Record(0, {{0, 30}, {1, 15}, {5, 1.07}, {6, 4e-7}}), SECTION_DIMS_TOO_SMALL},
        {Record(0, {{0, 30}, {1, 15}, {5, 0.0099}, {6, 0.71}}), SECTION_DIMS_TOO_SMALL},
        {Record(0, {{0, 30}, {1, 15}, {5, 1.07}, {6, 0.01}}), SECTION_DIMS_OK},
        {Record(7, {{0, 0.01}, {1, 0.01}, {2, 30}, {3, 40}, {4, 0}}), SECTION_DIMS_OK},
        // A value the shape does not use: only the bound of every number of
        // the input file (1e12).
        {Record(10, {{0, 5}, {1, 1}, {9, -2e12}}), SECTION_DIMS_BEYOND_FILE},
        {Record(10, {{0, 5}, {1, 1}, {9, -1e12}}), SECTION_DIMS_OK},
    };
    for (const Case& c : cases) EXPECT_EQ(Section_Dimension_Fault(&c.q), c.fault) << c.q.type;
}

TEST(SectionDims, HaunchedEndValuesAreTestedAndNamedProfilesAreNot) {
    QTyp q = Record(0, {{0, 30}, {1, 15}, {5, 1.07}, {6, 0.71}});
    q.end_values[0] = 0.0;
    EXPECT_EQ(Section_Dimension_Fault(&q), SECTION_DIMS_OK);   // not haunched: the end is not used
    q.haunch = 1;
    EXPECT_EQ(Section_Dimension_Fault(&q), SECTION_DIMS_NOT_POSITIVE);
    q.parametric = 0;                                          // a named profile: the table's values
    EXPECT_EQ(Section_Dimension_Fault(&q), SECTION_DIMS_OK);
    EXPECT_EQ(Section_Dimension_Fault(nullptr), SECTION_DIMS_OK);
}

}  // namespace
