// The property sheets of the result tables driven by a script: the line
// table's print options, the area table's layout, clip window and raster
// with the refusal of a raster spacing of 0, cancel restoring the opening
// settings, and the edit operations of the two table kinds.
#include <gtest/gtest.h>

#include "platform/ui_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "feview/feelement2d.h"
#include "geometry/geogroup.h"
#include "platform/ui_runtime/kwxui.h"
#include "viewer/table_kind_ops.h"
#include "viewer/table_props.h"
#include "viewer/table_sheets.h"
#include "viewer/table_show.h"
#include "feview/tabformat.h"
#include "feview/resultdesc.h"
#include "kwxlib/workfile.h"
#include "platform/graphics_tools/joxtable.h"

namespace {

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

class TableSheets : public UiTest {
protected:
    bool logged(const std::string& line) const { return Has_Line(line); }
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

namespace {

// An area vertex with the value 10 x + y under index 7.
class ValuedVertex : public FEViewAreaVertex2D {
public:
    ValuedVertex(int n, float x_, float y_)
    {
        FEViewObjectDesc::number = n;
        x = x_, y = y_;
    }
    float pointScalarValue(ValueStatus& status, int index, int) const override
    {
        status = index == 7 ? VALUE_DEFINED : VALUE_NONE;
        return index == 7 ? 10 * x + y : 0;
    }
};

const int kShownColumns[1] = {7};
const ColumnList kShownList{kShownColumns, 1};

struct ValuedPlane : GeoGroup {
    ValuedPlane()
    {
        add(new ValuedVertex(1, 0, 0));
        add(new ValuedVertex(2, 1.5f, 0));
    }
    ~ValuedPlane() override { deleteAll(); }
    void* askOwner(int key) const override { return key == 7 ? const_cast<ColumnList*>(&kShownList) : nullptr; }
};

} // namespace

TEST_F(TableSheets, PointTableShownInTheTableSheetThroughTheWorkFile)
{
    Set_Workfile_Prefix((dir_ + "/T0001").c_str());
    FILE* f = std::tmpfile();
    std::fputs("#SHOWN_POINTS0\n1 0 0\n Punkte\n0 0\n0 0\n0\n-1 0 1 0 0 0 0\n %d %.1f %.1f %.2f\n\n", f);
    std::rewind(f);
    while (TableFormat::addTableFormatFromFILE(f)) {
    }
    std::fclose(f);
    ValuedPlane plane;
    TableDesc desc{0, 7, "SHOWN_POINTS", 0, nullptr};
    ViewSelectionListRow row("P", "Knotenwerte", 7, 1, nullptr, &desc, -1);
    TableProps table("", 0x1, 0, 0);
    table.update(&plane, nullptr);
    JOXTable* outer = Current_Shown_Table();
    KWXUI_Use_Script_Text("press OK\n");
    table.showTableSheet(0, &row);
    EXPECT_TRUE(logged("table: Knotenwerte"));
    EXPECT_TRUE(logged("row: 1 0.0 0.0 0.00"));
    EXPECT_TRUE(logged("row: 2 1.5 0.0 15.00"));
    EXPECT_EQ(Current_Shown_Table(), outer);
    char path[300];
    ASSERT_NE(Make_Workfile_Name(path, "TAB.TMP", sizeof path), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The same table handed to the caller.
    JOXTable* read = table.showTable(&row);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->rows.size(), 3u);
    EXPECT_EQ(read->rows[2], "2 1.5 0.0 15.00");
    deleteJOXTable(read);
    EXPECT_FALSE(std::filesystem::exists(path));
}
