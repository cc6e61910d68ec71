// Editing through the section list: one span or node, all selected spans or
// nodes at once, and deleting everything selected, with the dialogs, the
// selection list and the loads stood in for by recording hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brelcalc/fake_section.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/system0.h"
#include "kwxlib/kwxmem.h"

namespace {

struct EditRecorder {
    std::vector<std::string> titles;
    std::vector<int> removed;
    int answer = 1;
    int changed = 0, marked = 0, loads_deleted = 0, activities_removed = 0, button = 0;
} g_ed;

// Changes the record only on answer 1, so an angle of 0.5 proves an accepted dialog. The several
// flag shows up as a star at the end of the recorded title.
int edit_section(BeamSection *node, const char *title, int several) {
    g_ed.titles.push_back(std::string(title) + (several ? " *" : ""));
    if (g_ed.answer == 1) node->data->angle = 0.5;
    return g_ed.answer;
}
// Writes 123 whatever the answer is. After answer -1 a restraint of 0 therefore shows that the
// support was really reset and not just left alone.
int edit_support(BeamSection *node, const char *title) {
    g_ed.titles.push_back(title);
    node->data->support.restraint[1] = 123.0;
    return g_ed.answer;
}
// Writes restraint[4] where the single-support dialog writes restraint[1], so the two edits can be
// told apart.
int edit_supports(BeamSection *node, const char *title) {
    g_ed.titles.push_back(std::string(title) + " *");
    if (g_ed.answer == 1) node->data->support.restraint[4] = -1.0;
    return g_ed.answer;
}

// Stand-ins for selection entries: any distinct non-null pointer.
int g_entry;
// The pointer leads to an int, not to an Activity, so it may be compared and handed on but not
// dereferenced. The remove_activity hook below only counts.
Activity *selected() { return reinterpret_cast<Activity *>(&g_entry); }

// The scope member is built before SetUp and destroyed after TearDown, so it still exists when the
// live count is checked.
class SectionEdit : public ::testing::Test {
protected:
    void SetUp() override {
        g_ed = EditRecorder{};
        SectionList_Hooks hooks{};
        hooks.edit_section = edit_section;
        hooks.edit_support = edit_support;
        hooks.edit_several_supports = edit_supports;
        hooks.section_removed = [](int i) { g_ed.removed.push_back(i); };
        hooks.sections_changed = [] { ++g_ed.changed; };
        hooks.mark_changed = [] { ++g_ed.marked; };
        hooks.remove_activity = [](Activity *) { ++g_ed.activities_removed; };
        hooks.delete_selected_loads = [] { ++g_ed.loads_deleted; };
        hooks.update_edit_button_state = [] { ++g_ed.button; };
        Set_SectionList_Hooks(&hooks);
    }
    void TearDown() override {
        // The sections are freed while the hooks are still installed, and before the live count is
        // expected to be back at 0.
        Free_All_Sections();
        Set_SectionList_Hooks(nullptr);
        EXPECT_EQ(fake_section::live, 0);
    }
    // Makes one node per span plus an end node whose length stays 0, so {2.0, 3.0} gives three
    // nodes. The first node is inserted after null, each later one after the node made before it.
    void build(std::initializer_list<double> lengths) {
        BeamSection *after = nullptr;
        for (double l : lengths) {
            after = Insert_Section_After(after);
            after->length = l;
        }
        Insert_Section_After(after);
        Renumber_Sections();
    }
    // Walks the whole list, so the end node contributes a last 0.0.
    static std::vector<double> lengths() {
        std::vector<double> v;
        for (BeamSection *n = Get_First_Section(); n; n = n->next) v.push_back(n->length);
        return v;
    }
    FakeSectionScope scope;
};

}  // namespace

TEST_F(SectionEdit, OneSpanRefreshesOnlyWhenAccepted) {
    build({2.0, 3.0});
    BeamSection *span = Get_Section_By_Index(1);
    EXPECT_EQ(Edit_Section(span), 1);
    EXPECT_EQ(g_ed.titles.back(), "Abschnitt 2");
    EXPECT_EQ(g_ed.changed, 1);
    g_ed.answer = 0;
    EXPECT_EQ(Edit_Section(span), 0);
    EXPECT_EQ(g_ed.changed, 1);
    // a view copy edits its original
    BeamSection *copy = Create_Section_Node(nullptr, span, 0);
    g_ed.answer = 1;
    EXPECT_EQ(Edit_Section(copy), 1);
    EXPECT_EQ(g_ed.titles.back(), "Abschnitt 2");
}

TEST_F(SectionEdit, DeletingTheSupportOfANodeJoinsOrResets) {
    build({2.0, 3.0, 4.0});
    g_ed.answer = -1;
    EXPECT_EQ(Edit_Section_Node(Get_Section_By_Index(1)), -1);   // node B
    EXPECT_EQ(g_ed.titles.back(), "Auflager B");
    // Node B is index 1. Its removal adds its 3.0 to the span before it: 2.0 + 3.0 = 5.0.
    EXPECT_EQ(lengths(), (std::vector<double>{5.0, 4.0, 0.0}));
    EXPECT_EQ(g_ed.removed, (std::vector<int>{1}));
    BeamSection *end = Get_Last_Section();
    EXPECT_EQ(Edit_Section_Node(end), -1);   // the end node stays, its support is fresh
    EXPECT_EQ(Get_Section_Count(), 3);
    EXPECT_EQ(end->data->support.type, 3);
    EXPECT_DOUBLE_EQ(end->data->support.restraint[1], 0.0);
    g_ed.answer = 1;
    // Compared with a saved count, because the deletions above may have marked a change too.
    int marked = g_ed.marked;
    EXPECT_EQ(Edit_Section_Node(end), 1);
    EXPECT_EQ(g_ed.marked, marked + 1);
    EXPECT_DOUBLE_EQ(end->data->support.restraint[1], 123.0);
}

TEST_F(SectionEdit, SelectedSpansTakeTheFirstOnesRecord) {
    build({2.0, 3.0, 4.0});
    EXPECT_EQ(Edit_Selected_Sections(), 0);   // nothing selected: no dialog
    EXPECT_TRUE(g_ed.titles.empty());
    Get_Section_By_Index(0)->span_activity = selected();
    Get_Section_By_Index(2)->span_activity = selected();
    EXPECT_EQ(Edit_Selected_Sections(), 1);
    EXPECT_EQ(g_ed.titles.back(), "2 Abschnitte vereinheitlichen *");
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(2)->data->angle, 0.5);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(1)->data->angle, 0.0);
    // the copy has a cross-section of its own
    EXPECT_NE(Get_Section_By_Index(2)->data->cross_section, Get_Section_By_Index(0)->data->cross_section);
    g_ed.answer = 0;
    // The first span now differs from the third, so a copy made in spite of answer 0 would turn
    // the 0.5 below into 0.25.
    Get_Section_By_Index(0)->data->angle = 0.25;
    EXPECT_EQ(Edit_Selected_Sections(), 0);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(2)->data->angle, 0.5);
}

TEST_F(SectionEdit, SelectedNodesTakeTheFirstOnesSupport) {
    build({2.0, 3.0, 4.0});
    Get_Section_By_Index(1)->node_activity = selected();
    Get_Section_By_Index(3)->node_activity = selected();
    EXPECT_EQ(Edit_Selected_Nodes(), 1);
    EXPECT_EQ(g_ed.titles.back(), "2 Auflager vereinheitlichen *");
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(3)->data->support.restraint[4], -1.0);
    // The owner must stay the node that holds the support; copying the first node's support as it
    // stands would leave a pointer to the wrong node.
    EXPECT_EQ(Get_Section_By_Index(3)->data->support.owner, Get_Section_By_Index(3));
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(0)->data->support.restraint[4], 0.0);
    g_ed.answer = -1;   // the several-supports dialog deletes nothing
    EXPECT_EQ(Edit_Selected_Nodes(), -1);
    EXPECT_EQ(Get_Section_Count(), 4);
}

TEST_F(SectionEdit, DeletingAllSpansLeavesOneSpan) {
    build({2.0, 3.0, 4.0});
    // The loop marks the end node as well, although no span starts there. Its entry has to be
    // dropped too and is one of the four removals counted below.
    for (BeamSection *n = Get_First_Section(); n; n = n->next) n->span_activity = selected();
    Delete_Selected_Objects();
    EXPECT_EQ(g_ed.loads_deleted, 1);
    EXPECT_EQ(lengths(), (std::vector<double>{4.0, 0.0}));
    // Once index 0 is removed the next span moves up to index 0, hence 0 twice. The last span,
    // 4.0, is the one that stays.
    EXPECT_EQ(g_ed.removed, (std::vector<int>{0, 0}));
    for (BeamSection *n = Get_First_Section(); n; n = n->next) EXPECT_EQ(n->span_activity, nullptr);
    EXPECT_EQ(g_ed.activities_removed, 4);   // two with their nodes, two dropped
    EXPECT_EQ(Get_Section_By_Index(1)->number, 2);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(1)->x, 4.0);
    EXPECT_GE(g_ed.marked, 1);
    EXPECT_EQ(g_ed.button, 1);
}

TEST_F(SectionEdit, DeletingSelectedSupportsJoinsInteriorNodesAndResetsTheEnds) {
    build({2.0, 3.0, 4.0});
    for (BeamSection *n = Get_First_Section(); n; n = n->next) {
        // A value other than the fresh 0 makes the reset of the two end supports visible.
        n->data->support.restraint[0] = -1.0;
        n->node_activity = selected();
    }
    Delete_Selected_Objects();
    EXPECT_EQ(lengths(), (std::vector<double>{9.0, 0.0}));
    // The second interior node has moved up to index 1 when its turn comes. The joined span is 2.0
    // + 3.0 + 4.0 = 9.0.
    EXPECT_EQ(g_ed.removed, (std::vector<int>{1, 1}));
    for (BeamSection *n = Get_First_Section(); n; n = n->next) {
        EXPECT_EQ(n->node_activity, nullptr);
        EXPECT_EQ(n->data->support.type, 3);
        EXPECT_DOUBLE_EQ(n->data->support.restraint[0], 0.0);
    }
    EXPECT_EQ(Get_Last_Section()->number, 2);
    EXPECT_DOUBLE_EQ(Get_Last_Section()->x, 9.0);
}

// The application's record operations, when installed, are the ones the
// list uses: every cut splits the span's record into the span and its new
// node (in that order, after the lengths are set), a new node gets its
// record and then its support, and a removed node gives its record back.
namespace {
struct RecordCalls {
    std::vector<std::string> calls;
} g_rec;
// Nodes are told apart by length, cut to three characters: 2.000000 becomes 2.0. That is enough
// for the lengths below 10 used here.
void note(const char *what, const BeamSection *a, const BeamSection *b = nullptr) {
    std::string s = what;
    s += " " + std::to_string(a ? a->length : -1.0).substr(0, 3);
    if (b) s += " " + std::to_string(b->length).substr(0, 3);
    g_rec.calls.push_back(s);
}
}  // namespace

TEST_F(SectionEdit, RecordOperationsOfTheApplicationAreUsedWhenInstalled) {
    build({2.0, 6.0});
    SectionList_Hooks hooks{};
    hooks.edit_support = edit_support;
    hooks.init_section_data = [](BeamSection *n) {
        note("init", n);
        // One of the two records made here is still in the list when the hooks are taken out at
        // the end of the test. TearDown then frees it without free_section_data, so the allocation
        // has to suit the list's own release as well.
        n->data = static_cast<SectionData *>(KWXCalloc(__FILE__, __LINE__, "SectionData", 1, sizeof(SectionData)));
        SectionData_Init(n->data, nullptr, n);
    };
    // Only noted, nothing is divided: the test checks the order of the calls and the lengths at
    // that moment.
    hooks.split_section_data = [](BeamSection *n, BeamSection *added) { note("split", n, added); };
    hooks.free_section_data = [](BeamSection *n) {
        note("free", n);
        SectionData_Destroy(n->data);
        KWXFree(__FILE__, __LINE__, "SectionData", n->data);
        n->data = nullptr;
    };
    hooks.init_support = [](BeamSection *n) { note("support", n); };
    hooks.copy_support = [](const BeamSection *from, BeamSection *to) { note("copy", from, to); };
    hooks.free_support_extra = [](BeamSection *n) { note("extra", n); };
    // This set takes the place of the one from SetUp, so g_ed no longer counts removals or
    // changes. The list was built before, and none of its calls are recorded.
    Set_SectionList_Hooks(&hooks);
    g_rec = RecordCalls{};
    const double cuts[2] = {2.0, 4.0};
    Subdivide_Section(Get_Section_By_Index(1), 0.0, cuts, 2);
    EXPECT_EQ(lengths(), (std::vector<double>{2.0, 2.0, 2.0, 2.0, 0.0}));
    // The cuts are made from the far end: 6.0 is cut at 4.0 into 4.0 and 2.0, then 4.0 at 2.0 into
    // 2.0 and 2.0. A new node still has length 0.0 when its record and support are set up.
    EXPECT_EQ(g_rec.calls, (std::vector<std::string>{"init 0.0", "support 0.0", "split 4.0 2.0", "init 0.0",
                                                     "support 0.0", "split 2.0 2.0", "copy 2.0 2.0"}));
    g_rec = RecordCalls{};
    Delete_Section_Support(Get_Section_By_Index(2));   // node C joins its two spans
    Delete_Section_Support(Get_Last_Section());        // the end node only gets a fresh support
    // The support is part of the record, so its extra data must go before the record is freed. For
    // the end node neither of the two is called.
    EXPECT_EQ(g_rec.calls, (std::vector<std::string>{"extra 2.0", "free 2.0", "support 0.0"}));
    Set_SectionList_Hooks(nullptr);
}
