// Grid and cell tables of a small plane scene: two unit squares side by
// side whose corners carry the values 10 x + y and -x (one column without
// values), written byte for byte by the generators and through the table
// properties of layouts 1 and 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "feview/feelement2d.h"
#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "feview/tabformat.h"
#include "viewer/table_gen.h"
#include "support/scratch.h"
#include "viewer/table_props.h"

namespace {

// An area vertex of the plane with values: 7 is 10 x + y, 9 is -x, 8 has none.
class ValueVertex : public FEViewAreaVertex2D {
public:
    ValueVertex(int n, float x_, float y_)
    {
        FEViewObjectDesc::number = n;
        x = x_, y = y_;
    }
    float pointScalarValue(ValueStatus& status, int index, int) const override
    {
        status = VALUE_DEFINED;
        if (index == 7)
            return 10 * x + y;
        if (index == 9)
            return -x;
        status = VALUE_NONE;
        return 0;
    }
};

const int kColumns[2] = {7, 9};
const ColumnList kColumnList{kColumns, 2};

// The scene; its owner hook answers the column list of table id 77.
class Scene : public GeoGroup {
public:
    Scene()
    {
        const float at[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        for (int k = 0; k < 6; ++k)
            add(v[k] = new ValueVertex(k + 1, at[k][0], at[k][1]));
        add(new FEViewQuad2D(1, v[0], v[1], v[4], v[3], 0));
        add(new FEViewQuad2D(2, v[1], v[2], v[5], v[4], 0));
    }
    ~Scene() override { deleteAll(); }
    void* askOwner(int key) const override { return key == 77 ? const_cast<ColumnList*>(&kColumnList) : nullptr; }
    ValueVertex* v[6];
};

TableFormat* readFormat(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    while (TableFormat::addTableFormatFromFILE(f)) {
    }
    std::fclose(f);
    return nullptr;
}

using testsupport::writtenBy;

const char* const kGridFormat = "#FIX_AREA1\n"
                                "1 1 2 2 3 13\n Raster\n\x03\x03 %s %s\n\x03\x03 %s\n"
                                "\x03\x03 Raster %.1f x %.1f ab (%.1f, %.1f)\n"
                                "0 0\n0 2\n\x03\x03 min %.1f %.1f %.1f %.1f\n\x03\x03 max %.1f %.1f %.1f %.1f\n"
                                "0\n-1 0 1 0 0 0 0\n %d %d %3.1f %3.1f %5.1f %5.1f\n\n";
const char* const kCellFormat = "#FIX_AREA2\n"
                                "1 1 2 2 3 13\n Zellen\n\x03\x03 %s %s\n\x03\x03 %s\n"
                                "\x03\x03 Raster %.1f x %.1f ab (%.1f, %.1f)\n"
                                "0 0\n0 2\n\x03\x03 min %.1f %.1f %.1f %.1f\n\x03\x03 max %.1f %.1f %.1f %.1f\n"
                                "0\n-1 0 1 0 0 0 0\n %d %d %3.1f %3.1f %5.1f %5.1f %3.1f %3.1f %5.1f %5.1f\n\n";

struct Formats {
    Formats()
    {
        static const bool read = (readFormat(std::string(kGridFormat) + kCellFormat), true);
        (void)read;
        grid = TableFormat::find("FIX_AREA1");
        cell = TableFormat::find("FIX_AREA2");
    }
    TableFormat* grid;
    TableFormat* cell;
};

// The head every block of these formats writes before its rows: the
// emptied name and label lines are left out.
std::string head(const char* title, const char* raster)
{
    return std::string("\n#SHOWTABLE\n 1 0 1\n ") + title + "\n " + raster + "\n 0 0\n -1 0 0 1 0 0 0 0 0 2 0\n";
}

const char* const kGridRows = " 1 1 0.0 0.0   0.0   0.0\n 2 1 1.0 0.0  10.0  -1.0\n 3 1 2.0 0.0  20.0  -2.0\n"
                              " 1 2 0.0 1.0   1.0   0.0\n 2 2 1.0 1.0  11.0  -1.0\n 3 2 2.0 1.0  21.0  -2.0\n";
const char* const kGridFoot = " min 0.0 0.0 0.0 -2.0\n max 2.0 1.0 21.0 0.0\n#END_OF_TEXT\n";
const char* const kCellRows = " 1 1 0.0 0.0   0.0  -1.0 1.0 1.0  11.0   0.0\n"
                              " 2 1 1.0 0.0  10.0  -2.0 2.0 1.0  21.0  -1.0\n";
const char* const kCellFoot = " min 0.0 0.0 0.0 -2.0\n max 2.0 1.0 21.0 0.0\n#END_OF_TEXT\n";

} // namespace

TEST(AreaTables, GridTableSamplesTheCellsAtTheLatticePoints)
{
    Formats f;
    ASSERT_NE(f.grid, nullptr);
    Scene scene;
    const TableValueList values{kColumns, 2};
    const Box2D window(0, 0, 2, 1, false);
    std::string table = writtenBy([&](FILE* out) {
        EXPECT_EQ(writeGridTable(out, f.grid, values, 2, &scene, window, Vec2(1, 1), Vec2(0, 0), sampleAreaElementAt,
                                 elementBox2D),
                  1);
    });
    EXPECT_EQ(table, head("Raster", "Raster 1.0 x 1.0 ab (0.0, 0.0)") + kGridRows + kGridFoot);

    // A raster that starts half a metre in: only the lattice points inside
    // a cell are written, numbered from the first lattice point.
    std::string shifted = writtenBy([&](FILE* out) {
        writeGridTable(out, f.grid, values, 2, &scene, window, Vec2(1, 1), Vec2(0.5f, 0.5f), sampleAreaElementAt,
                       elementBox2D);
    });
    EXPECT_NE(shifted.find("\n 1 1 0.5 0.5   5.5  -0.5\n 2 1 1.5 0.5  15.5  -1.5\n min"), std::string::npos)
        << shifted;

    // A column without values at a lattice point skips nothing but is filled.
    const int withNone[2] = {7, 8};
    std::string filled = writtenBy([&](FILE* out) {
        writeGridTable(out, f.grid, TableValueList{withNone, 2}, 2, &scene, window, Vec2(2, 1), Vec2(0, 0),
                       sampleAreaElementAt, elementBox2D);
    });
    EXPECT_NE(filled.find("\n 1 1 0.0 0.0   0.0   ---\n 2 1 2.0 0.0  20.0   ---\n"), std::string::npos) << filled;

    // Missing pieces write nothing.
    EXPECT_EQ(writtenBy([&](FILE* out) {
                  EXPECT_EQ(writeGridTable(out, f.grid, values, 2, &scene, window, Vec2(1, 1), Vec2(0, 0), nullptr,
                                           elementBox2D),
                            0);
              }),
              "");
}

TEST(AreaTables, CellTableHoldsTheRangeOfEveryCell)
{
    Formats f;
    ASSERT_NE(f.cell, nullptr);
    Scene scene;
    const Box2D window(0, 0, 2, 1, false);
    std::string table = writtenBy([&](FILE* out) {
        EXPECT_EQ(writeCellTable(out, f.cell, TableValueList{kColumns, 2}, 2, &scene, window, Vec2(1, 1), Vec2(0, 0),
                                 rasterAreaElement, elementBox2D),
                  1);
    });
    EXPECT_EQ(table, head("Zellen", "Raster 1.0 x 1.0 ab (0.0, 0.0)") + kCellRows + kCellFoot);
}

TEST(AreaTables, TablePropertiesWriteTheLayoutsThroughTheirFormats)
{
    Formats f;
    Scene scene;
    TableDesc desc{0, 77, "FIX_AREA", 0, nullptr};
    ViewSelectionListRow row("T", "Tabelle", 77, 1, nullptr, &desc, -1);
    for (uint32_t layout : {1u, 2u}) {
        TableProps props("", 0x1, layout, 0);
        props.setCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
        props.update(&scene, nullptr);
        // The window and raster follow the elements: a margin of 0.01 and a
        // spacing near a twentieth of the diagonal.
        EXPECT_NEAR(props.areaMinX, -0.01, 1e-6);
        EXPECT_NEAR(props.areaMaxX, 2.01, 1e-6);
        props.flags |= 0x6;
        props.areaMinX = props.areaMinY = 0;
        props.areaMaxX = 2, props.areaMaxY = 1;
        props.spacing[0] = props.spacing[1] = 1;
        std::string table = writtenBy([&](FILE* out) { EXPECT_EQ(props.writeTable(out, &row), 1); });
        EXPECT_EQ(table, layout == 1 ? head("Raster", "Raster 1.0 x 1.0 ab (0.0, 0.0)") + kGridRows + kGridFoot
                                     : head("Zellen", "Raster 1.0 x 1.0 ab (0.0, 0.0)") + kCellRows + kCellFoot);
    }
}

TEST(AreaTables, ElementCallbacks)
{
    Scene scene;
    Geometric* quad = scene.child(6);
    Box2D r;
    elementBox2D(r, quad);
    EXPECT_FALSE(r.empty);
    EXPECT_FLOAT_EQ(r.min.x, 0);
    EXPECT_FLOAT_EQ(r.max.x, 1);
    elementBox2D(r, scene.v[0]);
    EXPECT_TRUE(r.empty);
    EXPECT_EQ(areaVertexPoint(scene.v[0]), static_cast<Point*>(scene.v[0]));
    EXPECT_EQ(areaVertexPoint(quad), nullptr);
    EXPECT_EQ(sampleAreaElementAt(quad, Vec2(1.5f, 0.5f), nullptr), nullptr);
    Thing* inside = sampleAreaElementAt(quad, Vec2(0.25f, 0.5f), nullptr);
    ASSERT_NE(inside, nullptr);
    ValueStatus s = VALUE_NONE;
    EXPECT_NEAR(static_cast<Point*>(inside->castTo(Point::classDesc()))->pointScalarValue(s, 7, 0), 3.0, 1e-5);
    delete inside;
}
