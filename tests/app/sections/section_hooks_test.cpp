// Section records of the nodes as the views see them: the outline extents
// cached from the cross-section's values (cm to m), the extents each view
// copy shows, and the extents of a record without a cross-section.
#include <gtest/gtest.h>

#include "app/sections/section_hooks.h"
#include "app/view_hooks.h"
#include "brelcalc/fake_section.h"
#include "brellib/system/system0.h"

TEST(SectionExtents, CachedInMetresAndShownPerView) {
    FakeSectionScope scope;
    BeamSection* node = Create_Section_Node(nullptr, nullptr, -1);
    node->length = 3.0;
    App_Init_Section_Data(node);
    const double* s = node->data->extents_start;
    EXPECT_DOUBLE_EQ(s[0], -0.10);
    EXPECT_DOUBLE_EQ(s[1], -0.15);
    EXPECT_DOUBLE_EQ(s[2], 0.10);
    EXPECT_DOUBLE_EQ(s[3], 0.15);
    EXPECT_DOUBLE_EQ(node->data->extents_end[3], 0.15);

    BeamSection copy{};
    struct Case {
        int view;
        float neg, pos;
    } cases[] = {{0, 0.15f, 0.15f}, {1, 0.10f, 0.10f}, {3, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(App_View_Extents(&copy, node, c.view), node->data);
        EXPECT_FLOAT_EQ(copy.ext_neg_start, c.neg);
        EXPECT_FLOAT_EQ(copy.ext_pos_start, c.pos);
        EXPECT_FLOAT_EQ(copy.ext_neg_end, c.neg);
        EXPECT_FLOAT_EQ(copy.ext_pos_end, c.pos);
    }
    EXPECT_STREQ(View_Label_Of_Kind(View_Kind_Of(0)), "X-Z-Schnitt");
    EXPECT_STREQ(View_Label_Of_Kind(View_Kind_Of(1)), "X-Y-Schnitt");
    EXPECT_EQ(View_Code_Of_Kind(0), 6);
    EXPECT_EQ(View_Code_Of_Kind(2), 1);
    EXPECT_EQ(View_Code_Of_Kind(1), 0);
    Free_All_Sections();
    EXPECT_EQ(fake_section::live, 0);
}

TEST(SectionExtents, RecordWithoutCrossSectionHasNone) {
    BeamSection* node = Create_Section_Node(nullptr, nullptr, -1);
    App_Init_Section_Data(node);
    node->data->extents_start[2] = 5.0;
    EXPECT_EQ(Update_Section_Extents(node->data), 1);
    for (double v : node->data->extents_start) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Update_Section_Extents(nullptr), 1);
    BeamSection empty{};
    EXPECT_EQ(App_View_Extents(&empty, &empty, 0), nullptr);
    EXPECT_EQ(App_Support_View(nullptr, nullptr), 0);
    Free_All_Sections();
}
