// The tree sheet driven by a script: the selection of a group's tree takes
// the leaves the user marks on OK, a pick takes the one item the user
// presses, and cancel keeps the selection and the sheet record as they were.
#include <gtest/gtest.h>

#include "platform/ui_fixture.h"
#include <stdlib.h>

#include <fstream>
#include <set>
#include <string>

#include "geometry/geogroup.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/kwxui.h"
#include "viewer/viewtree.h"

namespace {

class TreeSheet : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        top.add(&a);
        top.add(&b);
        b.add(&c);
    }
    bool logged(const std::string& line) const { return Has_Line(line); }
    // One item per object (its letter), then into its children.
    static int item(ViewTree*, Geometric* object, void* data, int previous, ViewTreeItemOut* out)
    {
        auto* t = static_cast<TreeSheet*>(data);
        if (previous == -1 && t->done.insert(object).second) {
            const Geometric* objects[] = {&t->top, &t->a, &t->b, &t->c};
            const char* names[] = {"Alle", "Feld 1", "Feld 2", "Kragarm"};
            for (int i = 0; i < 4; ++i)
                if (objects[i] == object) {
                    out->text = names[i];
                    out->value = i;
                    out->state = object->asGroup()->count() ? 2 : 16;
                }
            return 1;
        }
        return previous > 0 ? -1 : 0;
    }
    GeoGroup top, a, b, c;
    std::set<const Geometric*> done;
};

} // namespace

TEST_F(TreeSheet, MarkedLeavesBecomeTheSelectionOnOk)
{
    KWXUI_Use_Script_Text("press Feld 1\npress Kragarm\npress OK\n");
    ViewTreeSelection sel("Bereiche", 0, &top, &TreeSheet::item, this);
    ASSERT_NE(sel.tree, nullptr);
    EXPECT_EQ(sel.ownsTree, 0x1u);
    EXPECT_EQ(sel.selection->count(), 0);
    const int serial = sel.serial;
    EXPECT_TRUE(sel.edit(nullptr, 0, 0, 0));
    EXPECT_TRUE(logged("sheet: Bereiche"));
    EXPECT_GT(sel.serial, serial);
    ASSERT_EQ(sel.selection->count(), 2);
    EXPECT_EQ(sel.selection->child(0), &a);
    EXPECT_EQ(sel.selection->child(1), &c);
    // The default record keeps its flags.
    EXPECT_EQ(defaultTreeSheetProps()->flags, 0x2C20);
}

TEST_F(TreeSheet, APickTakesThePressedItemAndCancelKeepsTheRecord)
{
    KWXUI_Use_Script_Text("press Feld 1\npress Kragarm\npress OK\npress Feld 1\npress Abbrechen\n");
    ViewTree* tree = newTreeFromGroup("Bereich w\xE4hlen", 0, &top, &TreeSheet::item, this);
    ASSERT_NE(tree, nullptr);
    {
        ViewTreeSelection sel(&top, tree);
        EXPECT_EQ(sel.ownsTree, 0u);
        TreeViewSheetProps props;
        EXPECT_TRUE(sel.edit(&props, 0, 7, 8));
        // The last pressed item is the pick, the only one taken.
        ASSERT_EQ(sel.selection->count(), 1);
        EXPECT_EQ(sel.selection->child(0), &c);
        EXPECT_EQ(props.user1, 7);
        EXPECT_TRUE(props.flags & 0x4000);
        // Cancelled: the selection stays, the record gets its flags and user
        // values back.
        TreeViewSheetProps other;
        other.user1 = 1;
        EXPECT_FALSE(sel.edit(&other, 0, 5, 6));
        EXPECT_EQ(other.user1, 1);
        EXPECT_EQ(other.flags & 0x4000, 0);
        ASSERT_EQ(sel.selection->count(), 1);
        EXPECT_EQ(sel.selection->child(0), &c);
        EXPECT_EQ(tree->currentItem()->data, static_cast<void*>(&a));
    }
    // The tree was not the selection's: it is still there.
    EXPECT_EQ(tree->itemCount(), 4);
    // Shown for reading, the sheet has OK alone.
    KWXUI_Use_Script_Text("press OK\n");
    EXPECT_TRUE(tree->showSheet(nullptr, 0));
    EXPECT_EQ(defaultTreeSheetProps()->flags & 0x1000, 0);
    delete tree;
}
