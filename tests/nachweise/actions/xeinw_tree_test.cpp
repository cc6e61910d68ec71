// Tests of the action editor's tree: the order of folders, sub-folders and
// load cases, the group items, the images by kind, the remembered
// selection, and the sort of the action list by number.
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/actions/xeinw_tree.h"

#include "platform/graphics_tools/treeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small models by hand, turns them into the editor's tree and compares it with expected
// lines of depth, image and text. Model and tree point at each other: a record keeps its item in
// tree_item, and the item keeps the record in object, so the tree is deleted before the records
// are freed. The remembered selection is held in the model as ids and is applied when the tree is
// built. The sort test works on the action list alone and needs no tree.
XEinw_State& M() { return XEinw_Model(); }

// The caller picks the number, while the id counts up with creation, so a test can make the two
// orders differ.
XEinw_Einwirkung* action(int number, const char* name)
{
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    e->id = ++M().ew_last_id;
    e->number = number;
    XEinw_Set_Name(e->name, name, XEINW_NAME_LEN);
    return e;
}

XEinw_Lastfallordner* folder(const char* name, XEinw_Einwirkung* a, XEinw_Lastfallordner* parent)
{
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    XEinw_Set_Name(o->name, name, XEINW_FOLDER_LEN);
    o->action = a;
    o->parent = parent;
    return o;
}

XEinw_Lastfall* lastfall(int number, const char* name, XEinw_Einwirkung* a, XEinw_Lastfallordner* f)
{
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    l->id = ++M().lf_last_id;
    l->number = number;
    l->action = a;
    l->folder = f;
    XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
    return l;
}

// The tree as lines "depth:image:text", depth first.
void walk(const TreeViewItem* it, int depth, std::vector<std::string>* out)
{
    // Siblings are followed in the loop and children by recursion, so an item is listed before its
    // children and only the nesting depth uses the stack.
    for (; it; it = it->next) {
        out->push_back(std::to_string(depth) + ":" + std::to_string(it->image) + ":" + (it->text ? it->text : ""));
        walk(it->first_child, depth + 1, out);
    }
}

std::vector<std::string> tree_lines()
{
    std::vector<std::string> out;
    walk(XEinw_Editor_State().root, 0, &out);
    return out;
}

class Tree : public ::testing::Test {
protected:
    void SetUp() override { Free_Belastungsstruktur(); }
    void TearDown() override
    {
        Delete_XEinw_Tree();
        Free_Belastungsstruktur();
    }
};

// The load cases are created in mixed order, so the expected lines show that the tree follows the
// folders, not the order of creation.
TEST_F(Tree, SubFoldersComeBeforeAFoldersOwnLoadCasesAndFoldersBeforeLooseOnes)
{
    XEinw_Einwirkung* a = action(1, "Verkehr");
    XEinw_Lastfallordner* top = folder("Spuren", a, nullptr);
    XEinw_Lastfallordner* s1 = folder("Spur 1", a, top);
    XEinw_Lastfallordner* s2 = folder("Spur 2", a, top);
    lastfall(1, "oben", a, top);
    lastfall(2, "lose", a, nullptr);
    lastfall(3, "s2 a", a, s2);
    lastfall(4, "s1 a", a, s1);
    lastfall(5, "s1 b", a, s1);
    XEinw_Lastfall* marked = lastfall(6, "markiert", a, s2);
    // The mark changes nothing but the image, 9 instead of 1.
    marked->host_mark = 1;
    // Without an action the load case moves to the group item at the end and gets image 4.
    lastfall(7, "frei", nullptr, nullptr);
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    i->id = 1, i->number = 1;
    XEinw_Set_Name(i->name, "Vorkr\x81mmung", XEINW_NAME_LEN);
    Build_Einwirk_Tree(1);
    const std::vector<std::string> expected = {
        "0:3:Gesamte Belastung",
        "1:0:1: Verkehr",
        "2:5:Spuren",
        "3:5:Spur 1",
        "4:1:4: s1 a",
        "4:1:5: s1 b",
        "3:5:Spur 2",
        "4:1:3: s2 a",
        "4:9:6: markiert",
        "3:1:1: oben",
        "2:1:2: lose",
        "1:7:Imperfektionen",
        "2:2:1: Vorkr\x81mmung",
        "1:8:Lastf\x84lle ohne Nachweis",
        "2:4:7: frei",
    };
    EXPECT_EQ(tree_lines(), expected);
    EXPECT_EQ(static_cast<TreeViewItem*>(marked->tree_item)->object, marked);
    // A folder without action is not shown.
    folder("verwaist", nullptr, nullptr);
    // Building again over the existing tree must replace the items, not add a second set.
    Build_Einwirk_Tree(0);
    EXPECT_EQ(tree_lines(), expected);
}

TEST_F(Tree, TheRememberedLoadCaseIsSelectedAndItsBranchOpened)
{
    XEinw_Einwirkung* a = action(1, "G");
    XEinw_Einwirkung* b = action(2, "Q");
    // Starts the branch closed, so finding it open later is the effect of the selection.
    b->tree_state = 0;
    lastfall(1, "g", a, nullptr);
    XEinw_Lastfall* q = lastfall(2, "q", b, nullptr);
    // A value of -1 means nothing is remembered; only the load case is given, and its action has
    // to be found from it.
    M().sel_ew = -1, M().sel_lf = q->id, M().sel_im = -1;
    Build_Einwirk_Tree(1);
    TreeViewItem* sel = getTreeViewSelection(XEinw_Editor_State().tree);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->object, q);
    EXPECT_EQ(M().sel_lf, q->id);
    EXPECT_EQ(M().sel_ew, b->id) << "the load case's action is remembered too";
    EXPECT_TRUE(static_cast<TreeViewItem*>(b->tree_item)->open);
    // An id that no longer exists is forgotten.
    M().sel_lf = 999;
    Build_Einwirk_Tree(0);
    EXPECT_EQ(M().sel_lf, -1);
}

// Clearing tree_item in the records matters because they outlive the items and would otherwise
// keep pointers to removed ones.
TEST_F(Tree, RemovingTheItemsKeepsTheRootAndForgetsTheHandles)
{
    XEinw_Einwirkung* a = action(1, "G");
    lastfall(1, "g", a, nullptr);
    Build_Einwirk_Tree(1);
    ASSERT_NE(a->tree_item, nullptr);
    Remove_XEinw_Tree_Items(0);
    EXPECT_EQ(a->tree_item, nullptr);
    EXPECT_EQ(M().lf_first->tree_item, nullptr);
    EXPECT_EQ(tree_lines(), std::vector<std::string>{"0:3:Gesamte Belastung"});
}

TEST(XEinwSort, ActionsComeInAscendingNumbers)
{
    Free_Belastungsstruktur();
    // Covers an empty list, a single action, equal numbers, reversed order and negative numbers.
    struct Case {
        std::vector<int> numbers;
        std::vector<int> sorted;
    } const cases[] = {
        {{3, 1, 2}, {1, 2, 3}}, {{}, {}}, {{5}, {5}}, {{2, 2, 1}, {1, 2, 2}}, {{4, 3, 2, 1}, {1, 2, 3, 4}}, {{-1, 0, -5}, {-5, -1, 0}},
    };
    for (const Case& c : cases) {
        // This test has no fixture, so it empties the model itself before each case and once more
        // at the end.
        Free_Belastungsstruktur();
        for (int n : c.numbers) action(n, "a");
        Sort_XEinw_Einwirkungen();
        std::vector<int> got;
        const XEinw_Einwirkung* last = nullptr;
        for (auto* e = M().ew_first; e; e = e->next) {
            got.push_back(e->number);
            EXPECT_EQ(e->prev, last) << "back links follow";
            last = e;
        }
        // For the empty list the walk leaves last at null, so the end pointer must be null too.
        EXPECT_EQ(M().ew_last, last);
        EXPECT_EQ(got, c.sorted);
    }
    Free_Belastungsstruktur();
}

}  // namespace
