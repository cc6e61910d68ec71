// The check module's callbacks: installed once per file version and
// check-data version, actions and load cases made with their application
// part (and none left when making fails), loads learning their action, and
// the object tree's editing and removal of check objects.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/objtree/check_editor_glue.h"
#include "app/input/check_module_glue.h"
#include "app/input/input_file.h"
#include "app/objtree/objtree_checks.h"
#include "app/window/shell_state.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadutil.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/workfile.h"
#include "app/app_test_start.h"

namespace {

// Fixture for the check module's callbacks. The code under test keeps program-wide state (hooks,
// creators, the current group, counts), so each test starts with the hooks removed and ends with
// the creators reset.
class CheckModuleGlue : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper. The macro makes SetUp return
        // as well, so the lines below don't run with an unusable dir_.
        ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-cmg-XXXXXX", &dir_));
        Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
        Init_Control_Points();
        Set_Workfile_Prefix((dir_ + "/B0001").c_str());
        Remove_Check_Module_Hooks();
    }
    void TearDown() override {
        // One test installs creators that always return null. TearDown also runs when an assertion
        // ended the test early, so they can't carry over into the next test.
        Set_Check_Module_Creators(nullptr);
        Finish_App_Test(dir_);
    }
    // Reads the two-span fixture through an in-memory stream and returns the reader's result, 0
    // for success. The stream works on the string's own buffer, so text has to live until fclose.
    int Read_Fixture() {
        std::ifstream in(std::string(BREL_FIXTURES) + "/two_span.inp", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        FILE* f = fmemopen(text.data(), text.size(), "r");
        const int r = Read_Input_File(f);
        std::fclose(f);
        return r;
    }
    std::string dir_;
};

TEST_F(CheckModuleGlue, SameVersionsInitialiseTheEditorModelOnce) {
    ASSERT_EQ(Read_Fixture(), 0);
    ASSERT_NE(Current_Nachweisgruppe, nullptr);
    // A reference, not a copy: the later expectations see what each further install changed
    // without fetching the state again.
    const Check_Module_State& s = Get_Check_Module_State();
    EXPECT_EQ(s.installed, 1);
    EXPECT_EQ(s.init_count, 1);
    EXPECT_EQ(s.has_file_version, 0);
    EXPECT_EQ(s.check_version, 1);
    EXPECT_NE(s.second_order, nullptr);
    // The second read meets the same pair of versions, so the hooks are installed again but the
    // count stays at 1.
    ASSERT_EQ(Read_Fixture(), 0);
    EXPECT_EQ(s.init_count, 1);

    // Another file version or check-data version initialises it again.
    InputFileVersions& v = Input_File_Versions();
    // Changes the program's own version record, which the next install compares with the state it
    // kept.
    v.file_version = 3;
    Install_Check_Module_Hooks();
    EXPECT_EQ(s.init_count, 2);
    EXPECT_EQ(s.has_file_version, 1);
    v.check_version_read = 2;
    // Two installs after one change: the first raises the count from 2 to 3, the second finds
    // nothing new and leaves it there.
    Install_Check_Module_Hooks();
    Install_Check_Module_Hooks();
    EXPECT_EQ(s.init_count, 3);
    EXPECT_EQ(s.check_version, 2);
}

TEST_F(CheckModuleGlue, ChecksAreWrittenReadAndReadAgainIntoTheGroup) {
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    ASSERT_NE(Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "N", 12, nullptr), nullptr);
    std::string path = dir_ + "/checks.txt";
    FILE* f = std::fopen(path.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Checks(f), 1);
    // Puts the stream back to the start of the block. C also requires a reposition or flush
    // between writing and reading on a "w+" stream.
    std::rewind(f);
    Nachweisgruppe* group = Current_Nachweisgruppe;
    // Rereading adds to the existing group: the one check made above plus the one from the file
    // gives 2, and the group pointer stays the same.
    ASSERT_EQ(Reread_Checks_With_Hooks(f), 1);
    EXPECT_EQ(Current_Nachweisgruppe, group);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 2);
    EXPECT_EQ(Get_Check_Module_State().installed, 1);
    std::rewind(f);
    // A plain read replaces the contents instead of adding to them, so the count drops from 2 to
    // 1.
    ASSERT_EQ(Read_Checks_With_Hooks(f), 1);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 1);
    EXPECT_EQ(Get_Check_Module_State().second_order(Get_Nachweis(Current_Nachweisgruppe, 0)), 1);
    std::fclose(f);

    // The pointer is cleared after freeing because the next call looks at the current group. With
    // none there, writing succeeds even with a null stream, while reading from null returns 0.
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    EXPECT_EQ(Write_Checks(nullptr), 1);  // nothing to write
    EXPECT_EQ(Read_Checks_With_Hooks(nullptr), 0);
}

// Stand for creation that fails; their parameters are ignored and only the null result matters.
Einwirkung* failing_action(int, int, int, int, int, const char*, int, void*) { return nullptr; }
Lastfall* failing_case(int, int, int, const char*, int, void*, Einwirkung*, Lastfallgruppe*) {
    return nullptr;
}

TEST_F(CheckModuleGlue, CreatedObjectsCarryTheirApplicationPart) {
    Load_Counts* counts = Get_Load_Counts();
    // The counters are program-wide, so the test compares with their values at the start rather
    // than with zero.
    const int actions = counts->action_exts, cases = counts->loadcase_exts;

    Einwirkung* a = Create_Einwirkung_Hook(1, 2, 0, 7, 70, "G");
    ASSERT_NE(a, nullptr);
    auto* ax = static_cast<ActionExt*>(a->kind_data);
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(ax->einwirkung, a);
    Lastfallgruppe* g = Create_Lastfallgruppe_Hook(30, 4, 1, 11, "alt", a, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->einwirkung, a);
    EXPECT_EQ(g->value, 4);
    Lastfall* lf = Create_Lastfall_Hook(3, 1, 71, "LF 1", a, g);
    ASSERT_NE(lf, nullptr);
    auto* lx = static_cast<LoadCaseExt*>(lf->kind_data);
    ASSERT_NE(lx, nullptr);
    EXPECT_EQ(lx->lastfall, lf);
    EXPECT_EQ(lf->einwirkung, a);
    EXPECT_EQ(lf->gruppe, g);
    EXPECT_EQ(counts->action_exts, actions + 1);
    EXPECT_EQ(counts->loadcase_exts, cases + 1);
    // Freed from the dependent object to the one it points to: the load case refers to group and
    // action, the group to the action. Both counters must then be back at their starting values.
    Free_Lastfall(lf);
    Free_Lastfallgruppe(g);
    Free_Einwirkung(a);
    EXPECT_EQ(counts->action_exts, actions);
    EXPECT_EQ(counts->loadcase_exts, cases);

    // Making fails: null, and no application part is left behind.
    const Check_Module_Creators failing = {failing_action, failing_case};
    Set_Check_Module_Creators(&failing);
    // A part made before the creator failed has to be released again, or the counters below would
    // stay one too high.
    EXPECT_EQ(Create_Lastfall_Hook(3, 2, 72, "LF 2", nullptr, nullptr), nullptr);
    EXPECT_EQ(Create_Einwirkung_Hook(1, 2, 0, 8, 80, "Q"), nullptr);
    EXPECT_EQ(counts->loadcase_exts, cases);
    EXPECT_EQ(counts->action_exts, actions);
}

TEST_F(CheckModuleGlue, LinkedLoadsLearnTheirAction) {
    Einwirkung action{};
    Lastfall lf{};
    lf.einwirkung = &action;
    LastfallLast source{};
    source.lastfall = &lf;
    // A marker for "not touched". It lets the table tell an action left alone from one set to
    // null, as in the third row.
    Einwirkung stale{};
    struct Case {
        int flags;
        bool with_source;
        Einwirkung* point;  // the point load's action afterwards
        Einwirkung* line;   // the line load's action afterwards
    };
    const Case cases[] = {
        {1, true, &action, &stale},   // point load
        {2, true, &stale, &action},   // line load
        {2, false, &stale, nullptr},  // no source object: no action
        {4, true, &stale, &stale},    // neither kind
    };
    for (const Case& c : cases) {
        PointLoad p{};
        LineLoad l{};
        p.einwirkung = l.einwirkung = &stale;
        LastfallLast* from = c.with_source ? &source : nullptr;
        // The load is passed as an untyped pointer, so the flags alone say which type it is. Flags
        // 4 hands over the point load, and its action must still stay as it was.
        const Load_Link link{from, &c.flags, c.flags == 2 ? static_cast<void*>(&l) : &p};
        Link_Load_Action_Hook(&link);
        EXPECT_EQ(p.einwirkung, c.point) << "flags " << c.flags;
        EXPECT_EQ(l.einwirkung, c.line) << "flags " << c.flags;
    }
    // Missing parts of the record change nothing.
    PointLoad p{};
    p.einwirkung = &stale;
    // The record holds a pointer to the flags, so the value needs a variable with an address.
    const int one = 1;
    Link_Load_Action_Hook(nullptr);
    Load_Link no_flags{&source, nullptr, &p};
    Link_Load_Action_Hook(&no_flags);
    Load_Link no_load{&source, &one, nullptr};
    Link_Load_Action_Hook(&no_load);
    EXPECT_EQ(p.einwirkung, &stale);
}

TEST_F(CheckModuleGlue, TreeKindsOutsideTheChecksDoNothing) {
    Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
    Nachweis* check = Create_Nachweis_in_Gruppe(Current_Nachweisgruppe, 0, 1, 1, "N", 1, nullptr);
    ASSERT_NE(check, nullptr);
    // Cleared first, so that a rebuild bit found at the end can only come from the calls below.
    Shell_State().tree_flags = 0;
    for (int kind : {0, 10, 18}) {
        // The object is a real check, but the kind decides: a kind not handled here must leave it
        // in the group, as the count at the end confirms.
        EXPECT_EQ(Edit_Checks_For_Tree_Object(kind, check), 0) << kind;
        EXPECT_EQ(Delete_Check_Tree_Object(kind, check), 0) << kind;
    }
    // The kinds that do delete must accept a null object and report 0.
    for (int kind = 13; kind <= 17; ++kind) EXPECT_EQ(Delete_Check_Tree_Object(kind, nullptr), 0);
    EXPECT_EQ(Shell_State().tree_flags & TREE_REBUILD, 0);
    EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 1);
}

// The delete call receives only a kind and an object, so the owner has to be found from the object
// itself. Kinds 13 to 15 are objects of the check, 16 and 17 are terms inside them.
TEST_F(CheckModuleGlue, DeletesCheckObjectsFromTheirOwner) {
    Nachweis* check = Create_Nachweis(0, 1, 1, "N", 1, nullptr);
    ASSERT_NE(check, nullptr);
    Einwirkung* a = Create_Einwirkung(1, 2, 0, 1, 1, "G", 0, nullptr);
    ASSERT_NE(a, nullptr);
    Extremierung* ex = Create_Extremierung_in_Nachweis(check, 0, 1, 1, "E");
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 0, 1, 2, "LK");
    Lastkollektivgruppe* rule = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 1, 3, "R", 0, nullptr);
    ASSERT_TRUE(ex && lk && rule);
    ASSERT_TRUE(Add_ExtremierungTerm(ex, TERM_EINWIRKUNG, a, 1.35, 1.0, 0.7, 1.0));
    ASSERT_TRUE(Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, a, 1.35, 1.0));
    ExtremierungTerm* et = Get_ExtremierungTerm(ex, 0);
    LastkollektivTerm* lt = Get_LastkollektivTerm(lk, 0);
    ASSERT_TRUE(et && lt);

    Shell_State().tree_flags = 0;
    // Terms go before the objects holding them, since et and lt were fetched from ex and lk, whose
    // term counts are still read here.
    EXPECT_EQ(Delete_Check_Tree_Object(16, et), 1);
    EXPECT_EQ(Count_ExtremierungTerms(ex), 0);
    EXPECT_NE(Shell_State().tree_flags & TREE_REBUILD, 0);
    EXPECT_EQ(Delete_Check_Tree_Object(17, lt), 1);
    EXPECT_EQ(Count_LastkollektivTerms(lk), 0);
    EXPECT_EQ(Delete_Check_Tree_Object(13, ex), 1);
    EXPECT_EQ(Count_Extremierungen(check), 0);
    EXPECT_EQ(Delete_Check_Tree_Object(14, lk), 1);
    EXPECT_EQ(Count_Lastkollektive(check), 0);
    EXPECT_EQ(Delete_Check_Tree_Object(15, rule), 1);
    EXPECT_EQ(Count_Lastkollektivgruppen(check), 0);
    // The check was never added to a group and the action was created on its own, so the test
    // frees both. The action goes last because the check's terms referred to it.
    Free_Nachweis(check);
    Free_Einwirkung(a);
}

}  // namespace
