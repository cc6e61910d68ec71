// The imperfection editor driven by a script: a new imperfection without
// values, an edited one kept as it was stored, the twist, wrong anchors, and
// the shape preview's build.
#include <gtest/gtest.h>

#include <string>

#include "brellib/imperfections/imperfdlg.h"
#include "brellib/load_fixture.h"
#include "brellib/sheet_session.h"

namespace {

class ImperfectionSheet : public LoadBeam {
protected:
    void SetUp() override {
        LoadBeam::SetUp();
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        beam({4.0, 3.0, 5.0});   // nodes A to D
        Einwirkung *a = action(1, 9);
        a->flags |= EINWIRKUNG_IMPERFECTIONS;
        lf_ = Add_New_Lastfall(a, 1, 50001, 50001, "Vorkr\x81mmung", 0, nullptr, nullptr);
        *Current_Imperfection_Values() = ImperfectionValues{{}, '8'};
    }
    void TearDown() override {
        ui_.close();
        LoadBeam::TearDown();
    }
    int run(LineLoad *g, int mode, const std::string &script) {
        KWXUI_Use_Script_Text(script.c_str());
        return Edit_Imperfection(g, mode, nullptr);
    }
    SheetSession ui_;
    Lastfall *lf_ = nullptr;
};

}  // namespace

TEST_F(ImperfectionSheet, NewImperfectionWithoutValuesIsDropped) {
    LineLoad *g = LLoad_New(nullptr);
    ASSERT_NE(LineLoadValues_New(g), nullptr);
    EXPECT_EQ(run(g, 1, "press #51\n"), 0);
    EXPECT_TRUE(ui_.logged("sheet: Neues Imperfektionsbild erzeugen"));
    EXPECT_NEAR(Current_Imperfection_Values()->v[IMP_L], 12.0, 1e-12);   // A to D
    EXPECT_EQ(g->values->kind, 0);   // nothing written
    LLoad_Free(g);
}

TEST_F(ImperfectionSheet, EditedImperfectionKeepsItsEndForm) {
    LineLoad *g = line(lf_);
    g->first = 0;
    g->end = 1;
    g->values->kind = '6';   // XY, chord form, absolute
    g->values->start[3] = 1.0;   // phi_a = 1 %
    g->values->end[3] = -1.0;    // phi_e = -1 %: the parabola with w0 = 10 mm
    g->values->start[10] = 15.0;
    EXPECT_EQ(run(g, 0, "press #51\n"), 1);
    EXPECT_TRUE(ui_.logged("sheet: individuelle Bearbeitung eines Imperfektionsbildes"));
    EXPECT_EQ(g->values->kind, '6');
    EXPECT_NEAR(g->values->start[3], 1.0, 1e-9);
    EXPECT_NEAR(g->values->end[3], -1.0, 1e-9);
    EXPECT_NEAR(g->values->start[0], 0.0, 1e-9);
    EXPECT_NEAR(Current_Imperfection_Values()->v[IMP_W0], 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(g->values->start[10], 15.0);
    EXPECT_NEAR(g->length, 4.0, 1e-12);
    EXPECT_EQ(g->lastfall, lf_);
    // to the ordinate form: the same shape as three ordinates
    EXPECT_EQ(run(g, 0, "choose #3 #1\npress #51\n"), 1);
    EXPECT_EQ(g->values->kind, '7');
    EXPECT_NEAR(Current_Imperfection_Values()->v[IMP_WM], 10.0, 1e-9);
    // wrong anchors are corrected: from C while the end is B gives A
    EXPECT_EQ(run(g, 0, "choose #11 #2\npress #51\n"), 1);
    EXPECT_EQ(g->first, 0);
    EXPECT_EQ(g->end, 1);
    // the twist: absolute units, stored as its own code
    g->values->start[1] = 0.5;
    EXPECT_EQ(run(g, 0, "choose #1 #2\npress #51\n"), 1);
    EXPECT_EQ(g->values->kind, '>');
    EXPECT_DOUBLE_EQ(g->values->start[1], 0.5);
}

TEST_F(ImperfectionSheet, DeleteAndZeroQuestions) {
    LineLoad *g = line(lf_);
    g->first = 0;
    g->end = 1;
    g->values->kind = '6';
    g->values->start[0] = 5.0;
    EXPECT_EQ(run(g, 0, "press #50\nanswer no\npress #52\n"), 0);
    EXPECT_EQ(run(g, 0, "press #50\nanswer yes\n"), -1);
    // the delete wrote the shape back; with every ordinate and slope 0 OK asks
    g->values->start[0] = g->values->start[3] = g->values->end[0] = g->values->end[3] = 0.0;
    EXPECT_EQ(run(g, 0, "press #51\nanswer no\n"), 0);
    EXPECT_EQ(run(g, 0, "press #51\nanswer yes\n"), -1);
}

TEST(ImperfectionPreview, FailedShapeStillAnswers) {
    *Current_Imperfection_Values() = ImperfectionValues{{}, '8'};
    Current_Imperfection_Values()->v[IMP_XI1] = 0.5;
    Current_Imperfection_Values()->v[IMP_XI2] = 0.5;
    EXPECT_EQ(Draw_Imperfection_Shape(0, 1, 1, 1, 0, 0, 0, 0, 3.0), -1);
    EXPECT_EQ(Draw_Imperfection_Shape(0, 0, 0, 1, 0, 0, 0, 0, 3.0), 1);
    char t[64];
    Format_Unify_Imperfections_Title(t, sizeof t, 3);
    EXPECT_STREQ(t, "3 Imperfektionsbilder vereinheitlichen");
}

// No value that the input file would refuse when read again: an angle
// beyond the bound of every number (1e12) typed into the sheet, or slopes
// beyond the bound of load ordinates (1e7), keep the sheet open with the
// bound (Abbrechen then leaves the record as it was); the bounds
// themselves are taken.
TEST_F(ImperfectionSheet, ValuesTheInputFileRefusesAreNotTaken) {
    struct Case {
        double slope;        // stored phi_a = -phi_e, %
        const char *angle;   // typed angle, degrees
        const char *message; // or null: taken
    };
    const Case cases[] = {{1.0, "2e12", "line: Drehwinkel von 2000000000000 \xC2\xB0:"},
                          {2e7, "15", "line: Ordinate der Imperfektion von 20000000:"},
                          {1e7, "1e12", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        LineLoad *g = line(lf_);
        g->first = 0;
        g->end = 1;
        g->values->kind = '6';
        g->values->start[3] = c.slope;
        g->values->end[3] = -c.slope;
        ui_.restart_transcript();
        const std::string script = std::string("set @15 ") + c.angle + "\npress #51\n" + (c.message ? "press #52\n" : "");
        EXPECT_EQ(run(g, 0, script), c.message ? 0 : 1);
        if (c.message) {
            EXPECT_TRUE(ui_.logged(c.message)) << ui_.transcript();
            EXPECT_DOUBLE_EQ(g->values->start[10], 0.0);
        } else {
            EXPECT_DOUBLE_EQ(g->values->start[10], 1e12);
        }
        EXPECT_NEAR(g->values->start[3], c.slope, 1e-9 * c.slope);
    }
}

// An imperfection off the beam, which the input file would refuse when read
// again: a start 20 m from A on the 12 m beam keeps the sheet open;
// Abbrechen leaves the record on span 1.
TEST_F(ImperfectionSheet, AnImperfectionOffTheBeamIsNotTaken) {
    LineLoad *g = line(lf_);
    g->first = 0;
    g->end = 1;
    g->values->kind = '6';
    g->values->start[3] = 1.0;
    g->values->end[3] = -1.0;
    EXPECT_EQ(run(g, 0, "set #13 20\npress #51\npress #52\n"), 0);
    EXPECT_TRUE(ui_.logged("line: Die Imperfektion liegt nicht auf dem Tr\xC3\xA4ger:")) << ui_.transcript();
    EXPECT_DOUBLE_EQ(g->a, 0.0);
    EXPECT_EQ(run(g, 0, "set #13 1\npress #51\n"), 1);
    EXPECT_DOUBLE_EQ(g->a, 1.0);
    EXPECT_NEAR(g->length, 3.0, 1e-12);
}
