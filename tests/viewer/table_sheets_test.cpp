// The property sheets of the result tables driven by a script: the line
// table's print options, the area table's layout, clip window and raster
// with the refusal of a raster spacing of 0, cancel restoring the opening
// settings, and the edit operations of the two table kinds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "feview/feelement2d.h"
#include "geometry/geogroup.h"
#include "platform/ui_runtime/kwxui.h"
#include "viewer/table_kind_ops.h"
#include "viewer/table_props.h"
#include "viewer/table_sheets.h"

namespace {

struct Ended {
    int status;
};
void throwOnExit(int status) { throw Ended{status}; }

// Two unit squares side by side, the area the tables are bound to.
struct Plane : GeoGroup {
    Plane()
    {
        const float at[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        for (int k = 0; k < 6; ++k)
            add(v[k] = new FEViewAreaVertex2D());
        for (int k = 0; k < 6; ++k)
            v[k]->x = at[k][0], v[k]->y = at[k][1];
        add(new FEViewQuad2D(1, v[0], v[1], v[4], v[3], 0));
        add(new FEViewQuad2D(2, v[1], v[2], v[5], v[4], 0));
    }
    ~Plane() override { deleteAll(); }
    FEViewAreaVertex2D* v[6];
};

class TableSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/tablesheets-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        Transcript_Set_Path((dir_ + "/ui.log").c_str());
        KWXUI_Set_Exit_Handler(&throwOnExit);
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        (void)!std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    bool logged(const std::string& line) const
    {
        std::ifstream in(dir_ + "/ui.log");
        for (std::string l; std::getline(in, l);)
            if (l == line)
                return true;
        return false;
    }
    std::string dir_;
};

} // namespace

TEST_F(TableSheets, LineTableTakesThePrintOptionsOnOk)
{
    KWXUI_Use_Script_Text("press Zwischenwerte\nset Randwerte no\npress #4\n");
    Plane plane;
    TableProps table("", 0x9, 0, 0);
    table.update(&plane, nullptr);
    EXPECT_EQ(table.options, 0x107u);
    EXPECT_EQ(Edit_Table_Props(&table), 1);
    EXPECT_TRUE(logged("sheet: Linientabelleneigenschaften"));
    EXPECT_EQ(table.options, 0x102u); // extremes only, mode "optimiert" kept
    // The deviations of the optimisation stay as they were.
    EXPECT_DOUBLE_EQ(table.origin[1], 10);
    EXPECT_DOUBLE_EQ(table.spacing[1], 0);
}

TEST_F(TableSheets, AreaTableTakesLayoutWindowAndRefusesAZeroSpacing)
{
    KWXUI_Use_Script_Text("choose #23 \"in den Rasterpunkten\"\n"
                          "press #13\n"
                          "press Ausschnitt automatisch\n"
                          "press #13\ntype 5\n"
                          "press Gitterabstand automatisch\n"
                          "press #17\ntype 0\n"
                          "press #4\n");
    Plane plane;
    TableProps table("", 0x1, 0, 0);
    table.update(&plane, nullptr);
    const double spacing = table.spacing[1];
    ASSERT_GT(spacing, 0);
    EXPECT_EQ(Edit_Table_Props(&table), 1);
    EXPECT_TRUE(logged("sheet: Tabelleneigenschaften"));
    EXPECT_EQ(table.layout, 1u);
    // The window's fields take input only once it is no longer automatic;
    // then a new x maximum fixes it.
    EXPECT_TRUE(logged("script: item \"#13\" on sheet \"Tabelleneigenschaften\" is inactive"));
    EXPECT_TRUE(table.flags & 0x4);
    EXPECT_DOUBLE_EQ(table.areaMaxX, 5);
    // The spacing of 0 was refused with the message and the table's kept.
    EXPECT_TRUE(logged("line: Der Differenzwert mu\xC3\x9F"));
    EXPECT_DOUBLE_EQ(table.spacing[1], spacing);
}

TEST_F(TableSheets, CancelRestoresTheSettingsOfTheOpening)
{
    KWXUI_Use_Script_Text("choose #12 \"ausgew\xC3\xA4hlte Bauteile\"\nchoose #23 \"als Min/Max-Raster\"\npress #6\n");
    Plane plane;
    GeoGroup selected;
    TableProps table("", 0x1, 0, 0);
    table.update(&plane, &selected);
    EXPECT_EQ(Edit_Table_Props(&table), 0);
    EXPECT_EQ(table.scope, 0u);
    EXPECT_EQ(table.layout, 0u);
    EXPECT_EQ(table.valuePart, static_cast<Geometric*>(&plane));
}

TEST_F(TableSheets, EditOperationsOfTheTableKinds)
{
    const TableKindOps* line = Get_Table_Kind_Ops(2);
    ASSERT_NE(line->edit, nullptr);
    void* def = line->defaults();
    // Cancelled: null, the default untouched.
    KWXUI_Use_Script_Text("press Extremalwerte\npress #2\n");
    EXPECT_EQ(line->edit(def), nullptr);
    // Confirmed on the default: a new own record with the edit.
    KWXUI_Use_Script_Text("press Extremalwerte\npress #4\n");
    void* own = line->edit(def);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, def);
    EXPECT_EQ(static_cast<TablePropsSettings*>(own)->packed >> 4, 0x105u);
    EXPECT_EQ(static_cast<TablePropsSettings*>(def)->packed >> 4, 0x107u);
    line->free(own);
    EXPECT_EQ(line->edit(nullptr), nullptr);
    EXPECT_NE(Get_Table_Kind_Ops(1)->edit, nullptr);
}
