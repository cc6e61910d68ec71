// The client slots of the member check run in the run context: every slot
// of another run is cleared and the member's own are installed.
#include <gtest/gtest.h>

#include "app/checkrun/check_export.h"
#include "app/checkrun/member_check_run.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/appextr.h"

namespace {

int other_label(char*, int, int, int, int, const float*) { return 1; }

TEST(MemberRunHooks, InstalledOverAPreviousRun)
{
    ExtrRunContext* c = Extr_Run_Context();
    c->hooks.node_label = other_label;
    Install_Member_Run_Hooks();
    EXPECT_EQ(c->hooks.node_label, nullptr);
    EXPECT_EQ(c->hooks.point_label, Member_Point_Title);
    EXPECT_EQ(c->hooks.point_error, Member_Point_Error_Message);
    EXPECT_EQ(c->hooks.point_column_map, Member_Block_Columns);
    EXPECT_EQ(c->hooks.export_hooks.point_section, Write_Member_Loadcase_Exports);
    EXPECT_EQ(c->hooks.export_hooks.point_check_end, Write_Member_Total_Exports);
    EXPECT_NE(c->export_point_object, nullptr);
    EXPECT_EQ(c->summary_width, 5);
    // Without a run there is no detail point to write a table for.
    EXPECT_EQ(Write_Member_Loadcase_Table(0), 0);
    Reset_Extr_Callbacks();
    c->export_point_object = nullptr;
}

}  // namespace

#include "app/checkrun/support_check_run.h"

namespace {

TEST(SupportRunHooks, ReplaceTheMemberSlots)
{
    ExtrRunContext* c = Extr_Run_Context();
    const int floats = c->floats_per_point, dims = c->point_position_dims;
    Install_Member_Run_Hooks();
    Install_Support_Run_Hooks();
    EXPECT_EQ(c->hooks.point_label, Support_Point_Title);
    EXPECT_EQ(c->hooks.point_section_data, nullptr);  // no section data at supports
    EXPECT_EQ(c->hooks.point_column_map, Support_Block_Columns);
    EXPECT_EQ(c->hooks.export_hooks.point_check_end, Write_Support_Total_Exports);
    EXPECT_EQ(c->floats_per_point, 9);
    EXPECT_EQ(c->summary_width, 0);
    Reset_Extr_Callbacks();
    c->export_point_object = nullptr;
    c->floats_per_point = floats;
    c->point_position_dims = dims;
}

TEST(SupportTexts, TitleAndColumnTables)
{
    char buf[64];
    const float restrained[9] = {5.0f, 0, 0, 0, 0, -1, 0, 0, 0};
    const float free_point[9] = {2.5f, 0, 0, 0, 0, 0, 0, 0, 0};
    Support_Point_Title(buf, sizeof buf, 0, 0, 2, restrained);
    EXPECT_STREQ(buf, "Auflager B bei x = 5.00 m");
    Support_Point_Title(buf, sizeof buf, 0, 0, 1, free_point);
    EXPECT_STREQ(buf, "Punkt A bei x = 2.50 m");
    int n = 0;
    const SourceRef* m = nullptr;
    EXPECT_EQ(Support_Block_Columns(6, 261, &n, &m), 1);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(Support_Block_Columns(15, 1, &n, &m), 1);
    EXPECT_EQ(n, 28);
    EXPECT_EQ(m[14].type, 3);
    EXPECT_EQ(m[14].index, 0);
    EXPECT_EQ(Support_Block_Columns(8, 1, &n, &m), 0);
    // Descriptors: one plane for the listed types, two for the others.
    EXPECT_EQ(Support_NachweisTyp_Lookup(211), Support_NachweisTyp_Lookup(902));
    EXPECT_NE(Support_NachweisTyp_Lookup(211), Support_NachweisTyp_Lookup(212));
    EXPECT_EQ(Support_NachweisTyp_Lookup(212)->get_result->n_comp, 14);
    EXPECT_NE(Support_NachweisTyp_Lookup(12)->get_result->lastkollektiv, nullptr);
    EXPECT_EQ(Support_NachweisTyp_Lookup(11)->get_result->lastkollektiv, nullptr);
    // Scales and names of the support value row.
    EXPECT_EQ(Support_Value_Scale(2), 1000.0);
    EXPECT_EQ(Support_Value_Scale(6), -1000.0);
    EXPECT_EQ(Support_Value_Scale(9), 1.0);
    EXPECT_STREQ(Support_Component_Name(13), "AB\xCE\\X\xCEr");
}

}  // namespace
