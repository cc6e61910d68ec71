// The line-load sheet driven by a script: a new load, shapes and kinds read
// and written, the value memories, temperature entry, the accept checks.
#include <gtest/gtest.h>

#include <string>

#include "brellib/loads/loaddlg.h"
#include "brellib/load_fixture.h"
#include "brellib/sheet_session.h"

namespace {

int Count(const std::string &text, const std::string &line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

class LineSheet : public LoadBeam {
protected:
    void SetUp() override {
        LoadBeam::SetUp();
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        beam({4.0, 6.0});
        lf_ = loadcase(action(1, 1), 1);
    }
    void TearDown() override {
        ui_.close();
        LoadBeam::TearDown();
    }
    int run(LineLoad *g, int mode, const std::string &script) {
        KWXUI_Use_Script_Text(script.c_str());
        return Edit_Line_Load_Dialog(g, mode);
    }
    LineLoad *stored(int kind, double s, double e) {
        LineLoad *g = line(lf_);
        g->first = 0;
        g->end = 2;
        g->values->kind = kind;
        g->values->start[0] = s;
        g->values->end[0] = e;
        return g;
    }
    SheetSession ui_;
    Lastfall *lf_ = nullptr;
};

}  // namespace

TEST_F(LineSheet, KindsOfShapes) {
    EXPECT_EQ(Line_Load_Kind_Of(2, 4), 27);
    EXPECT_EQ(Line_Load_Kind_Of(1, 5), 38);
    EXPECT_EQ(Line_Load_Kind_Of(1, 9), 32);
    EXPECT_EQ(Line_Load_Kind_Of(0, 0), 41);
    EXPECT_EQ(Line_Load_Kind_Of(6, 0), 43);
    EXPECT_EQ(Line_Load_Kind_Of(9, 0), 23);
}

TEST_F(LineSheet, NewLoadOverTheFirstSection) {
    LineLoad *g = LLoad_New(nullptr);
    ASSERT_NE(LineLoadValues_New(g), nullptr);
    EXPECT_EQ(run(g, 1, "press #32\n"), 1);
    EXPECT_TRUE(ui_.logged("sheet: Neue Linienlast erzeugen"));
    EXPECT_EQ(g->values->kind, 23);
    EXPECT_DOUBLE_EQ(g->values->start[0], 10.0);
    EXPECT_DOUBLE_EQ(g->values->end[0], 10.0);
    EXPECT_EQ(g->first, 0);
    EXPECT_EQ(g->end, 1);
    EXPECT_DOUBLE_EQ(g->length, 4.0);
    EXPECT_EQ(g->extent, 5);
    EXPECT_EQ(g->lastfall, lf_);
    LLoad_Free(g);
}

TEST_F(LineSheet, StoredShapesOpenAndAreWrittenBack) {
    // an older variant of the linear Z load opens as shape 5 and is written as 29
    LineLoad *g = stored(28, 2.0, 3.0);
    EXPECT_EQ(run(g, 0, "press #32\n"), 1);
    EXPECT_EQ(g->values->kind, 29);
    EXPECT_DOUBLE_EQ(g->values->end[0], 3.0);
    // shape 3 (kind 26) opens with the end ordinate 0 and no offsets
    g->values->kind = 26;
    g->a = 0.5;
    EXPECT_EQ(run(g, 0, "press #32\n"), 1);
    EXPECT_DOUBLE_EQ(g->values->end[0], 0.0);
    EXPECT_DOUBLE_EQ(g->a, 0.0);
    EXPECT_DOUBLE_EQ(g->length, 10.0);
}

TEST_F(LineSheet, AcceptChecks) {
    // linear (kind 24, shape 1) with ordinates of opposite signs is refused
    LineLoad *g = stored(24, -5.0, 5.0);
    EXPECT_EQ(run(g, 0, "press #32\npress #33\n"), 0);
    EXPECT_TRUE(ui_.logged("line: das gleiche Vorzeichen haben!"));
    g->values->end[0] = 0.0;
    EXPECT_EQ(run(g, 0, "press #32\n"), 1);
    // equal anchors: no length
    g->end = 0;
    EXPECT_EQ(run(g, 0, "press #32\npress #33\n"), 0);
    EXPECT_TRUE(ui_.logged("line: muss größer als 0 sein!"));
}

// No value that the input file would refuse when read again: an ordinate
// beyond 1e7 or an eccentricity beyond 500 m (50,000 cm) keeps the sheet
// open with the bound; the bound itself is taken.
TEST_F(LineSheet, ValuesTheInputFileRefusesAreNotTaken) {
    struct Case {
        double start, ecc_y;  // ordinate, eccentricity (m)
        int result;
        const char* message;
    };
    // an ordinate just beyond the bound shows the digits that put it there
    const Case cases[] = {{2e7, 0.0, 0, "line: Lastordinate von 20000000:"},
                          {10000000.5, 0.0, 0, "line: Lastordinate von 10000000.5:"},
                          {10.0, 600.0, 0, "line: Exzentrizit\xC3\xA4t von 60000 cm:"},
                          {1e7, 500.0, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        LineLoad *g = stored(23, c.start, c.start);
        g->values->start[6] = c.ecc_y;
        EXPECT_EQ(run(g, 0, c.result ? "press #32\n" : "press #32\npress #33\n"), c.result);
        if (c.message) {
            EXPECT_TRUE(ui_.logged(c.message));
        }
    }
}

// No load off the 10 m beam, which the input file would refuse when read
// again: a start or end more than 1 mm beyond an end, or a trapezoid's ramp
// longer than the beam, keeps the sheet open with a message; 0.9 mm past
// the end is taken and kept on the beam.
TEST_F(LineSheet, ALoadOffTheBeamIsNotTaken) {
    struct Case {
        int kind;
        double a, e;  // offsets from A and from C (m)
        int result;
    };
    const Case cases[] = {{29, -0.5, 0.0, 0},        {29, 0.0, -0.0011, 0}, {27, -10.5, 0.0, 0},
                          {29, -0.0009, -0.0009, 1}, {27, 3.0, 6.0, 1}};
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " a " << c.a << " e " << c.e);
        LineLoad *g = stored(c.kind, 2.0, 3.0);
        g->a = c.a;
        g->b = c.e;
        EXPECT_EQ(run(g, 0, c.result ? "press #32\n" : "press #32\npress #33\n"), c.result);
        const std::string log = ui_.transcript();
        EXPECT_EQ(Count(log, "line: Die Linienlast liegt nicht auf dem Tr\xC3\xA4ger:\n"), refused += 1 - c.result) << log;
        if (c.result) {
            EXPECT_DOUBLE_EQ(g->x, 0.0);
            EXPECT_DOUBLE_EQ(g->length, 10.0);
            EXPECT_DOUBLE_EQ(g->a, c.a);
            EXPECT_DOUBLE_EQ(g->b, c.e);
        }
    }
}

TEST_F(LineSheet, TemperatureInFaceValues) {
    LineLoad *g = stored(43, 15.0, 10.0);
    g->values->start[6] = g->values->start[7] = 0.3;
    // to t+ / t-: 20 and 10; the record keeps mean and difference
    EXPECT_EQ(run(g, 0, "press t+ / t-\npress #32\n"), 1);
    EXPECT_DOUBLE_EQ(g->values->start[0], 15.0);
    EXPECT_DOUBLE_EQ(g->values->end[0], 10.0);
    EXPECT_DOUBLE_EQ(g->values->start[6], 0.3);
}
