// The object tree's entry to the check editor: kinds outside the check
// objects and missing objects open nothing; the installed operations put
// the tree's event hook in place.
#include "app/objtree/check_editor_glue.h"

#include <gtest/gtest.h>

#include "app/objtree/objtree.h"
#include "kalkextr/model/kalknchw_xchg.h"

TEST(CheckEditorGlue, OnlyCheckObjectsOpenTheEditor)
{
    int dummy = 0;
    for (int kind : {0, 10, 18, 20}) EXPECT_EQ(Edit_Checks_For_Tree_Object(kind, &dummy), 0) << kind;
    for (int kind : {12, 13, 14, 15, 16, 17}) EXPECT_EQ(Edit_Checks_For_Tree_Object(kind, nullptr), 0) << kind;
}

TEST(CheckEditorGlue, InstallingTheOperationsSetsTheEditorAndTheTreeHook)
{
    Editor_Operations ops{};
    const TreeHooks saved = Tree_Hooks();
    Install_Check_Editor_Operations(&ops);
    EXPECT_NE(ops.edit_nachweise, nullptr);
    EXPECT_NE(ops.write_nachweise_section, nullptr);
    EXPECT_NE(ops.get_nachweis_editor_state, nullptr);
    ASSERT_NE(Tree_Hooks().event, nullptr);
    int dummy = 0;
    EXPECT_EQ(Tree_Hooks().event(nullptr, 10, &dummy), 0);
    Tree_Hooks() = saved;
}
