// Tree views of descriptor lists and who owns them: the tree of a list
// (root, shown rows, sub-lists as branches), the state bits of items, the
// tree kept by table and XY-plot properties until their list changes, and
// the table read back through the work file "TAB.TMP".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "kwxlib/workfile.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/graphics_tools/joxtable.h"
#include "viewer/table_props.h"
#include "viewer/viewtree.h"
#include "viewer/xyplot_props.h"

namespace {

struct Lists {
    Lists() : main("Ergebnisse", 7, 10, 0, 0), sub("Schnittgr\x94\xE1" "en", 8, 10, 0, 0)
    {
        new ViewSelectionListRow(&sub, "N", "Normalkraft", 11, 1, nullptr, nullptr, -1);
        new ViewSelectionListRow(&main, "U", "Verformungen", 1, 1, nullptr, nullptr, -1);
        new ViewSelectionListRow(&main, "X", "verborgen", 2, 0, nullptr, nullptr, -1);
        new ViewSelectionListRow(&main, "S", "Schnittgr\x94\xE1" "en", -2, -1, nullptr, &sub, -1);
    }
    // The lists keep their rows without owning them.
    ~Lists()
    {
        for (ViewSelectionList* l : {&main, &sub})
            for (int i = 0; i < l->count; ++i)
                delete l->at(i);
    }
    ViewSelectionList main, sub;
};

std::vector<std::string> texts(ViewTree* tree)
{
    std::vector<std::string> out;
    tree->forEach(-1, nullptr, [](ViewTreeItem* item, void* d, int depth) {
        static_cast<std::vector<std::string>*>(d)->push_back(std::to_string(depth) + ":" + item->text);
        return true;
    }, &out);
    return out;
}

} // namespace

TEST(ViewTrees, TreeOfADescriptorList)
{
    Lists l;
    ViewTree* tree = l.main.makeViewTree(0x3000);
    EXPECT_STREQ(tree->title, "Ergebnisse");
    EXPECT_EQ(tree->helpId, 7);
    // The hidden row is left out; the sub-list's rows hang below its row.
    EXPECT_EQ(texts(tree), (std::vector<std::string>{"0:Ergebnisse", "1:U \x10 Verformungen",
                                                     "1:S \x10 Schnittgr\x94\xE1" "en", "2:N \x10 Normalkraft"}));
    ViewTreeItem* branch = tree->findByValue(-2, nullptr, -1);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->state, 2);
    EXPECT_EQ(branch->owned, 0x8000);
    ViewTreeItem* leaf = tree->findByValue(11, nullptr, -1);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->state, 16);
    EXPECT_EQ(leaf->data, static_cast<void*>(l.sub.at(0)));
    // Depth 2 does not reach the sub-list's rows.
    EXPECT_EQ(tree->findByValue(11, nullptr, 2), nullptr);
    EXPECT_EQ(tree->findByValueAndData(l.main.at(0), 1, nullptr, -1)->value, 1);
    // Titles only, keys only.
    ViewTree* titles = l.main.makeViewTree(0x2000);
    EXPECT_EQ(texts(titles)[1], "1:Verformungen");
    ViewTree* keys = l.main.makeViewTree(0);
    EXPECT_EQ(texts(keys)[1], "1:U");
    delete titles;
    delete keys;
    delete tree;
}

TEST(ViewTrees, StateNeverChangesTheOwnershipBit)
{
    ViewTree tree("T", 0);
    ViewTreeItem item(&tree, nullptr, "a", -1, 0x10, 0, nullptr);
    item.setState(0x8011, 0xFFFF);
    EXPECT_EQ(item.state, 0x11);
    EXPECT_EQ(item.owned, 0);
    item.setText("b");
    EXPECT_STREQ(item.text, "b");
}

TEST(ViewTrees, PropertiesKeepTheirTreeUntilTheListChanges)
{
    Lists l;
    GeoGroup part;
    XYPlotProps plot("", 1, 0);
    EXPECT_EQ(plot.descTree(), nullptr);
    plot.update(&part, &l.main);
    EXPECT_EQ(plot.flags & 0x1, 0);
    ViewTree* first = plot.descTree();
    ASSERT_NE(first, nullptr);
    plot.update(&part, &l.main);
    EXPECT_EQ(plot.descTree(), first);
    // A copy never shares the tree.
    XYPlotProps copy(plot);
    ViewTree* own = copy.descTree();
    EXPECT_NE(own, first);
    plot.update(&l.sub);
    EXPECT_EQ(texts(plot.descTree())[0], "0:Schnittgr\x94\xE1" "en");

    TableProps table("", 0x1, 0, 0);
    EXPECT_EQ(table.ensureResultTree(), nullptr);
    table.update(&part, &l.main, nullptr);
    ViewTree* tableTree = table.ensureResultTree();
    ASSERT_NE(tableTree, nullptr);
    EXPECT_EQ(table.ensureResultTree(), tableTree);
    table.update(&part, &l.sub, nullptr);
    EXPECT_EQ(table.resultTree, nullptr);
    TableProps assigned("", 0x1, 0, 0);
    assigned.update(&part, &l.main, nullptr);
    assigned.ensureResultTree();
    assigned = table;
    EXPECT_EQ(assigned.resultTree, nullptr);
}

TEST(TableDisplay, TableWithoutValuesReadsBackNothingAndLeavesNoWorkFile)
{
    const std::string dir = std::filesystem::temp_directory_path() / "tabledisplay";
    std::filesystem::create_directories(dir);
    Set_Workfile_Prefix((dir + "/T0001").c_str());
    // A part whose owner chain knows no columns: nothing is written.
    GeoGroup part;
    TableDesc desc{0, 5, "NONE", 0, nullptr};
    ViewSelectionListRow row("K", "Tabelle", 5, 1, nullptr, &desc, -1);
    TableProps table("", 0x1, 0, 0);
    table.update(&part, nullptr);
    EXPECT_EQ(table.showTable(&row), nullptr);
    EXPECT_EQ(table.showTableSheet(0, &row), 0);
    char path[300];
    ASSERT_NE(Make_Workfile_Name(path, "TAB.TMP", sizeof path), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove_all(dir);
}

namespace {

// A group of two groups, the second holding one more: the callback names
// each object by its place in a table and descends into every group.
struct GroupFixture {
    GroupFixture()
    {
        top.add(&a);
        top.add(&b);
        b.add(&c);
    }
    // The first ask makes the item, the second descends, the third ends.
    static int item(ViewTree*, Geometric* object, void* data, int previous, ViewTreeItemOut* out)
    {
        auto* f = static_cast<GroupFixture*>(data);
        if (previous == -1 && f->done.insert(object).second) {
            const Geometric* objects[] = {&f->top, &f->a, &f->b, &f->c};
            for (int i = 0; i < 4; ++i)
                if (objects[i] == object) {
                    out->text = f->names[i];
                    out->value = 10 + i;
                    out->state = object->asGroup()->count() ? 2 : 16;
                }
            return 1;
        }
        return previous > 0 ? -1 : 0;
    }
    GeoGroup top, a, b, c;
    std::set<const Geometric*> done;
    const char* names[4] = {"Tr\x84ger", "A", "B", "C"};
};

} // namespace

TEST(ViewTrees, TreeOfAGroupFindsRemovesAndCollectsItsItems)
{
    GroupFixture f;
    EXPECT_EQ(newTreeFromGroup("T", 0, &f.top, nullptr, &f), nullptr);
    ViewTree* tree = newTreeFromGroup("T", 0, &f.top, &GroupFixture::item, &f);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(texts(tree), (std::vector<std::string>{"0:Tr\x84ger", "1:A", "1:B", "2:C"}));
    ViewTreeItem* c = tree->findByValue(13, nullptr, -1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->data, static_cast<void*>(&f.c));
    EXPECT_EQ(c->owned, 0x8000);
    EXPECT_EQ(tree->findByValueAndData(&f.c, 13, nullptr, -1), c);
    EXPECT_EQ(tree->findByValueAndData(&f.a, 13, nullptr, -1), nullptr);

    // Marked leaves are collected; a left-out one (0x8) is not.
    ViewTreeSelection sel(&f.top, tree);
    EXPECT_EQ(sel.selection->count(), 0);
    ViewTreeItem* a = tree->findByValue(11, nullptr, -1);
    a->setState(0x11, 0xFF);
    c->setState(0x19, 0xFF);
    const int before = sel.serial;
    sel.refresh();
    EXPECT_GT(sel.serial, before);
    ASSERT_EQ(sel.selection->count(), 1);
    EXPECT_EQ(sel.selection->child(0), &f.a);

    // Removing the current item (owned) frees it and clears current; an item
    // of the caller's stays his.
    ViewTreeItem* b = tree->findByValue(12, nullptr, -1);
    tree->current = b->element;
    EXPECT_EQ(tree->removeItem(b), nullptr);
    EXPECT_EQ(tree->current, nullptr);
    EXPECT_EQ(tree->findByValue(13, nullptr, -1), nullptr);
    EXPECT_EQ(tree->itemCount(), 2);
    ViewTreeItem mine(tree, nullptr, "mine", -1, 16, 99, nullptr);
    EXPECT_EQ(tree->removeItem(&mine), &mine);
    EXPECT_EQ(tree->removeItem(&mine), nullptr);
    // An item of the caller's may go before or after its tree.
    auto* early = new ViewTreeItem(tree, nullptr, "early", -1, 16, 7, nullptr);
    auto* late = new ViewTreeItem(tree, nullptr, "late", -1, 16, 8, nullptr);
    delete early;
    EXPECT_EQ(tree->findByValue(7, nullptr, -1), nullptr);
    EXPECT_EQ(tree->findByValue(8, nullptr, -1), late);
    delete tree;
    EXPECT_EQ(late->element, nullptr);
    delete late;
}

TEST(ViewTrees, ColourRegistryKeepsSubstitutesOfUsedIndices)
{
    const int styles[] = {5, 300, -2, 199};
    registerTreeStyles(3, styles);
    EXPECT_EQ(std::vector<int>(treeStyle(3), treeStyle(3) + 4), (std::vector<int>{5, -1, -1, 199}));
    registerTreeStyles(50, styles);  // outside: ignored
    registerTreeStyles(4, nullptr);
    EXPECT_EQ(treeStyle(4)[0], -1);

    const int indices[] = {-1, 3, 16};
    const int values[] = {70, 71, 72};
    TreeColourDesc desc{3, indices, nullptr, values};
    registerTreeColours(7, &desc);
    EXPECT_EQ(treeColourSet(7)[0], 70);
    EXPECT_EQ(treeColourSet(7)[4], 71);
    EXPECT_EQ(treeColourUsage()[4], 3);
    EXPECT_EQ(treeColourUsage()[0], -1);
    // Index 16 is no palette index of the substitutions.
    for (int w = 5; w < TREE_COLOUR_SET_WORDS; ++w)
        EXPECT_EQ(treeColourSet(7)[w], 0);
    // RGB triples: the clear record stands for the clear colour.
    const unsigned char* rgb[] = {TREEVIEW_CLEAR_RGB, nullptr};
    TreeColourDesc byRgb{2, nullptr, rgb, values};
    registerTreeColours(8, &byRgb);
    EXPECT_EQ(treeColourSet(8)[0], 70);
    registerTreeColours(200, &desc);  // outside: ignored
    EXPECT_EQ(treeColourSet(200), nullptr);
}
