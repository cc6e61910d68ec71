// Table properties: construction defaults, the settings record with the
// table's own internal bits, the window and raster found when binding, and
// a table whose columns have no values.
#include <gtest/gtest.h>

#include <cstdio>

#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "platform/ui_runtime/numstep.h"
#include "viewer/table_props.h"

namespace {

// Points of the plane whose value 3 is "no value".
struct Bare : GeoGroup {
    ~Bare() override { deleteAll(); }
};

const int kNone[1] = {3};
const ColumnList kNoneList{kNone, 1};
struct Answering : Bare {
    void* askOwner(int key) const override { return key == 9 ? const_cast<ColumnList*>(&kNoneList) : nullptr; }
};

} // namespace

TEST(TableProps, ConstructionDefaults)
{
    TableProps line("Linie", 0x8, 0, 0);
    EXPECT_EQ(line.flags, 0xAu);
    EXPECT_EQ(line.options, 263u);
    EXPECT_DOUBLE_EQ(line.spacing[0], 1);
    EXPECT_DOUBLE_EQ(line.spacing[1], 0);
    EXPECT_DOUBLE_EQ(line.origin[1], 10);
    EXPECT_STREQ(line.title(), "Linie");
    TableProps odd(nullptr, 0x1, 7, 5);
    EXPECT_EQ(odd.layout, 0u);
    EXPECT_EQ(odd.scope, 0u);
    EXPECT_STREQ(odd.title(), "");
    EXPECT_DOUBLE_EQ(odd.areaMaxX, 1);
    EXPECT_FALSE(odd.areaEmpty);
}

TEST(TableProps, SettingsKeepTheTablesInternalBits)
{
    TableProps t("", 0x10AB, 0, 0);
    TablePropsSettings s;
    ASSERT_EQ(t.getSettings(&s), 1);
    EXPECT_EQ(s.flags, 0xAu);
    EXPECT_EQ(t.getSettings(nullptr), 0);
    TableProps unbound("", 0x9, 0, 0);
    unbound.getSettings(&s);
    s.flags = 0x3;
    ASSERT_EQ(unbound.setSettings(&s), 1);
    EXPECT_EQ(unbound.flags, 0x3u); // 0x2 from the record, 0x1 the table's own
    EXPECT_EQ(unbound.setSettings(nullptr), 0);
    s.packed = (0x40107u << 4) | 1;
    unbound.setSettings(&s);
    EXPECT_EQ(unbound.options, 0x40107u);
    EXPECT_EQ(unbound.scope, 1u);
}

TEST(TableProps, BindingFindsWindowAndRaster)
{
    // A part without elements: the unit window and a spacing of 1.
    Bare empty;
    TableProps t("", 0x1, 1, 0);
    t.update(&empty, nullptr);
    EXPECT_DOUBLE_EQ(t.areaMinX, 0);
    EXPECT_DOUBLE_EQ(t.areaMaxY, 1);
    EXPECT_DOUBLE_EQ(t.spacing[0], 1);
    EXPECT_EQ(t.flags & 0x1, 0u);

    // 100 m by 0 m: a margin of 0.01 and the rounded step near 5 m.
    Bare line;
    line.add(new Point3D(0, 0, 0));
    line.add(new Point3D(100, 0, 0));
    TableProps u("", 0x1, 1, 0);
    u.update(&line, nullptr);
    EXPECT_NEAR(u.areaMinX, -0.01, 1e-9);
    EXPECT_NEAR(u.areaMaxX, 100.01, 1e-5);
    EXPECT_NEAR(u.areaMinY, -0.01, 1e-9);
    EXPECT_DOUBLE_EQ(u.spacing[0], calcNumberStep(0.0, 5.0, 1));
    EXPECT_DOUBLE_EQ(u.spacing[1], u.spacing[0]);

    // A line table keeps its absolute deviation of 0; an area table with a
    // fixed spacing of 0 gets 1.
    TableProps l("", 0x8, 0, 0);
    l.update(&line, nullptr);
    EXPECT_DOUBLE_EQ(l.spacing[1], 0);
    TableProps fixed("", 0x2, 1, 0);
    fixed.spacing[0] = fixed.spacing[1] = 0;
    fixed.update(&line, nullptr);
    EXPECT_DOUBLE_EQ(fixed.spacing[0], 1);
    EXPECT_DOUBLE_EQ(fixed.spacing[1], 1);
}

TEST(TableProps, ColumnsWithoutValuesWriteNothing)
{
    Answering part;
    part.add(new Point3D(1, 2, 0));
    TableDesc desc{0, 9, "KEINE", 0, nullptr};
    ViewSelectionListRow row("K", "Tabelle", 9, 1, nullptr, &desc, -1);
    TableProps t("", 0x1, 0, 0);
    t.update(&part, nullptr);
    EXPECT_EQ(t.countColumnsWithValues(&row, nullptr), 0);
    FILE* f = std::tmpfile();
    EXPECT_EQ(t.writeTable(f, &row), 1);
    EXPECT_EQ(std::ftell(f), 0L);
    EXPECT_EQ(t.writeTable(nullptr, &row), 0);
    // Without a descriptor there is nothing to find.
    EXPECT_EQ(t.writeTable(f, nullptr), 0);
    std::fclose(f);
}
