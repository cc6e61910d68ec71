// Creating, editing, unifying and picking loads with the shell's dialogs and
// selection list played by small doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "brellib/loads/loadedit.h"
#include "brellib/load_fixture.h"

namespace {

// The shell's selection list and dialogs as the tests drive them.
struct Shell {
    std::vector<std::pair<int, void *>> activities;
    std::size_t cursor = 0;
    int cursor_type = 0;
    std::vector<void *> marks;
    int answer = 1;
    Lastfall *choose = nullptr;   // the load case the dialog assigns
    double value = 0.0;           // the ordinate or force the dialog enters
    int dialogs = 0, last_mode = 99, changed = 0, double_click = 0;
} g_shell;

struct FakeActivity {};

int line_dialog(LineLoad *g, int mode) {
    ++g_shell.dialogs;
    g_shell.last_mode = mode;
    if (g_shell.answer == 1) {
        if (g_shell.choose) {
            g->lastfall = g_shell.choose;
            g->einwirkung = g_shell.choose->einwirkung;
        }
        g->values->kind = 23;
        g->values->start[0] = g->values->end[0] = g_shell.value;
        g->start_value = g->end_value = g_shell.value;
    }
    return g_shell.answer;
}

int point_dialog(PointLoad *p, int mode) {
    ++g_shell.dialogs;
    g_shell.last_mode = mode;
    if (g_shell.answer == 1) {
        if (g_shell.choose) p->lastfall = g_shell.choose;
        p->values->kind = 7;
        p->values->values[0] = g_shell.value;
        p->force = g_shell.value;
    }
    return g_shell.answer;
}

int g_next_type = 10;
int register_type(int (*)(void *), std::size_t) { return g_next_type++; }
Activity *add_activity(int type, void *o) {
    g_shell.activities.push_back({type, o});
    static FakeActivity token;
    return reinterpret_cast<Activity *>(&token);
}
void remove_activity(Activity *) {}
void *next_of_type() {
    while (g_shell.cursor < g_shell.activities.size()) {
        auto &a = g_shell.activities[g_shell.cursor++];
        if (a.first == g_shell.cursor_type && a.second) return a.second;
    }
    return nullptr;
}
void *first_of_type(int type) {
    g_shell.cursor = 0;
    g_shell.cursor_type = type;
    return next_of_type();
}
int in_marks(const void *o) {
    return std::find(g_shell.marks.begin(), g_shell.marks.end(), o) != g_shell.marks.end();
}
void add_mark(void *o) { g_shell.marks.push_back(o); }
int is_double() { return g_shell.double_click; }
void mark_changed() { ++g_shell.changed; }

class LoadEditing : public LoadBeam {
protected:
    void SetUp() override {
        LoadBeam::SetUp();
        g_shell = Shell{};
        const Load_Edit_Hooks edit = {line_dialog,    point_dialog, register_type, add_activity,
                                      first_of_type,  next_of_type, in_marks,      add_mark,
                                      nullptr,        is_double,    nullptr};
        Set_Load_Edit_Hooks(&edit);
        Load_Shell_Hooks shell{};
        shell.remove_activity = remove_activity;
        shell.mark_changed = mark_changed;
        Set_Load_Shell_Hooks(&shell);
        Register_LLoad_Pick_Types();
        Register_SLoad_Pick_Types();
        beam({4.0, 6.0});
    }
    void TearDown() override {
        // selection entries of the fake list are not ours to free
        Set_Load_Edit_Hooks(nullptr);
        LoadBeam::TearDown();
        Set_Load_Shell_Hooks(nullptr);
    }
    // Selects a master as a click would and drops the click's mark.
    static void select(LineLoad *g) {
        g_shell.marks.clear();
        LLoad_Body_Clicked(g);
    }
};

}  // namespace

TEST_F(LoadEditing, NewLoadsCancelledAcceptedOrDeleted) {
    Lastfall *lf = loadcase(action());
    g_shell.answer = 0;
    EXPECT_EQ(LLoad_Create_New(), 1);
    EXPECT_EQ(Get_Load_Counts()->line_loads, 0);
    g_shell.answer = -1;
    EXPECT_EQ(SLoad_Create_New(), 1);
    EXPECT_EQ(Get_Load_Counts()->point_loads, 0);
    g_shell.answer = 1;
    g_shell.choose = lf;
    g_shell.value = 3.0;
    EXPECT_EQ(LLoad_Create_New(), 0);
    EXPECT_EQ(g_shell.last_mode, 1);
    EXPECT_EQ(Imperfection_Create_New(), 0);
    EXPECT_EQ(g_shell.last_mode, 2);
    ASSERT_EQ(Count_LastfallLasten(lf), 2);
    auto *g = static_cast<LineLoad *>(Get_LastfallLast(lf, 0)->data);
    EXPECT_EQ(g->model_load, Get_LastfallLast(lf, 0));
    EXPECT_EQ(g->extent, 5);
    // no load case chosen: the new load is dropped
    g_shell.choose = nullptr;
    EXPECT_EQ(SLoad_Create_New(), 1);
    EXPECT_EQ(Get_Load_Counts()->point_loads, 0);
}

TEST_F(LoadEditing, MovingToAnotherLoadCaseLeavesOneCopy) {
    Einwirkung *a = action();
    Lastfall *one = loadcase(a, 1), *two = loadcase(a, 2);
    LineLoad *g = uniform(one, 0, 2, 1.0);
    g_shell.choose = two;
    g_shell.value = 2.0;
    EXPECT_EQ(LLoad_Edit(g, 0), 1);
    EXPECT_EQ(Count_LastfallLasten(one), 0);
    ASSERT_EQ(Count_LastfallLasten(two), 1);
    EXPECT_EQ(Get_LastfallLast(two, 0)->data, g);
    EXPECT_EQ(g->model_load->lastfall, two);
    EXPECT_GT(g_shell.changed, 0);
    g_shell.answer = -1;
    EXPECT_EQ(LLoad_Edit(g, 0), -1);
    EXPECT_EQ(Count_LastfallLasten(two), 0);
    EXPECT_EQ(Get_Load_Counts()->line_loads, 0);
}

TEST_F(LoadEditing, UnifyingTouchesOnlyTheSelectedKind) {
    Einwirkung *a = action();
    Lastfall *lf = loadcase(a, 1);
    Lastfall *imp = loadcase(a, 50001);
    LineLoad *l1 = uniform(lf, 0, 1, 1.0);
    LineLoad *l2 = uniform(lf, 1, 2, 2.0, 0.5, 0.5);
    LineLoad *i1 = uniform(imp, 0, 2, 9.0);
    // one click hitting two drawn copies of l1 (in two lanes) selects it once
    LineLoad *c1 = LLoad_New(l1), *c2 = LLoad_New(l1);
    EXPECT_EQ(LLoad_Body_Clicked(c1), 1);
    EXPECT_EQ(LLoad_Body_Clicked(c2), 0);
    LLoad_Free(c1);
    LLoad_Free(c2);
    EXPECT_NE(l1->activity, nullptr);
    select(l2);
    select(i1);
    EXPECT_EQ(Get_Load_Counts()->selected_line_loads, 2);
    EXPECT_EQ(Get_Load_Counts()->selected_imperfections, 1);
    g_shell.value = 7.0;
    LLoad_Edit_Selected();
    EXPECT_EQ(g_shell.last_mode, -1);
    EXPECT_DOUBLE_EQ(l1->values->start[0], 7.0);
    EXPECT_DOUBLE_EQ(l2->values->start[0], 7.0);
    EXPECT_DOUBLE_EQ(i1->values->start[0], 9.0);
    // l2 keeps its own sections: offsets 0 of l1 cover section 1 fully
    EXPECT_EQ(l2->first, 1);
    EXPECT_NEAR(l2->x, 4.0, 1e-12);
    EXPECT_NEAR(l2->length, 6.0, 1e-12);
    // deleting in the unify dialog deletes only the first
    g_shell.answer = -1;
    LLoad_Edit_Selected();
    EXPECT_EQ(Count_LastfallLasten(lf), 1);
    EXPECT_EQ(Get_LastfallLast(lf, 0)->data, l2);
    EXPECT_EQ(Get_Load_Counts()->selected_line_loads, 1);
    for (auto &act : g_shell.activities)
        if (act.second == l1) act.second = nullptr;   // the shell forgets the freed entry
}

TEST_F(LoadEditing, DoubleClickOpensTheDialog) {
    Lastfall *lf = loadcase(action());
    PointLoad *p = point(lf);
    g_shell.double_click = 1;
    g_shell.value = 4.0;
    EXPECT_EQ(SLoad_Body_Clicked(p), 1);
    EXPECT_EQ(g_shell.dialogs, 1);
    EXPECT_EQ(g_shell.last_mode, 0);
    EXPECT_DOUBLE_EQ(p->values->values[0], 4.0);
    EXPECT_EQ(Get_Load_Counts()->selected_point_loads, 1);
    // the tag opens the load case in the action editor only when one is installed
    EXPECT_EQ(Open_LoadCase_on_DoubleClick(p), 1);
    Init_SLoad_Dialog_Colours();
    EXPECT_EQ(Get_Load_Dialog_Colours()[2], -1);
}
