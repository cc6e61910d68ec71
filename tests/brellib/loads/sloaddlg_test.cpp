// The point-load sheet driven by a script: a new load from the defaults, the
// value memories when the kind changes, older kinds, the delete questions and
// a load without values.
#include <gtest/gtest.h>

#include <string>

#include "brellib/loads/loaddlg.h"
#include "brellib/load_fixture.h"
#include "brellib/sheet_session.h"

namespace {

class PointSheet : public LoadBeam {
protected:
    void SetUp() override {
        LoadBeam::SetUp();
        ASSERT_NO_FATAL_FAILURE(ui_.open());
        beam({4.0, 6.0});
        Einwirkung *a = action(1, 1);
        lf_ = loadcase(a, 1);
        other_ = loadcase(a, 2);
    }
    void TearDown() override {
        ui_.close();
        LoadBeam::TearDown();
    }
    int run(PointLoad *p, int mode, const std::string &script) {
        KWXUI_Use_Script_Text(script.c_str());
        return Edit_Point_Load_Dialog(p, mode);
    }
    SheetSession ui_;
    Lastfall *lf_ = nullptr, *other_ = nullptr;
};

}  // namespace

TEST_F(PointSheet, NewLoadFromTheDefaults) {
    PointLoad *p = SLoad_New();
    EXPECT_EQ(run(p, 1, "set @7 12.5\nset @6 2\npress #11\n"), 1);
    EXPECT_TRUE(ui_.logged("sheet: Punktlast neu erzeugen"));
    EXPECT_EQ(p->values->kind, 7);
    EXPECT_DOUBLE_EQ(p->values->values[0], 12.5);
    EXPECT_DOUBLE_EQ(p->force, 12.5);
    EXPECT_DOUBLE_EQ(p->values->geometry[1], 0.02);
    EXPECT_EQ(p->values->side, 1);   // the left face of the cut by default
    EXPECT_EQ(p->lastfall, lf_);
    EXPECT_DOUBLE_EQ(p->x, 0.0);
    SLoad_Free(p);
}

TEST_F(PointSheet, KindChangesUseTheValueMemories) {
    PointLoad *p = point(lf_);
    p->section = 1;
    p->offset = 1.5;
    p->values->kind = 7;
    p->values->values[0] = 12.5;
    // to the imposed deformation uZ (entry 5): a = 0 and the deformation
    // memory; back to FZ, MY: 12.5 again while a stays 0
    EXPECT_EQ(run(p, 0, "choose #1 #5\nchoose #1 #2\npress #11\n"), 1);
    EXPECT_TRUE(ui_.logged("sheet: Individuelle Bearbeitung einer Punktlast"));
    EXPECT_EQ(p->values->kind, 7);
    EXPECT_DOUBLE_EQ(p->values->values[0], 12.5);
    EXPECT_DOUBLE_EQ(p->offset, 0.0);
    EXPECT_DOUBLE_EQ(p->x, 4.0);
    EXPECT_EQ(p->lastfall, lf_);
    // an older kind opens as FZ, MY and is written back as kind 7; the right face
    p->values->kind = 14;
    p->values->side = 0;
    EXPECT_EQ(run(p, 0, "press #11\n"), 1);
    EXPECT_EQ(p->values->kind, 7);
    EXPECT_EQ(p->values->side, 0);
}

TEST_F(PointSheet, DeleteQuestionsAndBrokenRecords) {
    PointLoad *p = point(lf_);
    p->values->kind = 9;
    p->values->values[0] = 3.0;
    EXPECT_EQ(run(p, 0, "press #10\nanswer no\npress #12\n"), 0);
    EXPECT_EQ(run(p, 0, "press #10\nanswer yes\n"), -1);
    // both values 0 on accept: asked whether to delete
    EXPECT_EQ(run(p, 0, "set @7 0\npress #11\nanswer yes\n"), -1);
    EXPECT_EQ(run(p, 0, "set @7 0\npress #11\nanswer no\n"), 0);
    EXPECT_DOUBLE_EQ(p->values->values[0], 3.0);   // the record keeps its values
    PointLoad broken{};
    EXPECT_EQ(Edit_Point_Load_Dialog(&broken, 0), -1);
}

// No ordinate that the input file would refuse when read again: 2e7 keeps
// the sheet with the bound, 12.5 then is taken.
TEST_F(PointSheet, AnOrdinateTheInputFileRefusesIsNotTaken) {
    PointLoad *p = SLoad_New();
    EXPECT_EQ(run(p, 1, "set @7 2e7\npress #11\nset @7 12.5\npress #11\n"), 1);
    EXPECT_TRUE(ui_.logged("line: Lastordinate von 20000000:"));
    EXPECT_DOUBLE_EQ(p->force, 12.5);
    SLoad_Free(p);
}

// No point load off the 10 m beam, which the input file would refuse when
// read again: 6.5 m right of B (4 m) or 4.5 m left of it keeps the sheet
// with a message; 6.0009 m right of B, within 1 mm of the end, is taken.
TEST_F(PointSheet, ALoadOffTheBeamIsNotTaken) {
    PointLoad *p = point(lf_);
    p->section = 1;
    p->values->kind = 7;
    p->values->values[0] = 12.5;
    EXPECT_EQ(run(p, 0, "set @2 6.5\npress #11\nset @2 -4.5\npress #11\npress #12\n"), 0);
    EXPECT_TRUE(ui_.logged("line: Die Einzellast liegt nicht auf dem Tr\xC3\xA4ger:")) << ui_.transcript();
    EXPECT_DOUBLE_EQ(p->offset, 0.0);
    p->offset = 6.0009;
    EXPECT_EQ(run(p, 0, "press #11\n"), 1);
    EXPECT_DOUBLE_EQ(p->offset, 6.0009);
    EXPECT_DOUBLE_EQ(p->x, 10.0);
}
