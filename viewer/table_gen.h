// table_gen.h - the result table generators: one "#SHOWTABLE" block per
// table of a view part through a table format, with the shared row writer
// (values printed by the typed formatter, highlighted and undefined values
// marked), the footer and header fillers, and the element callbacks the
// table kinds install.  Line tables are in line_table.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "geometry/box.h"
#include "geometry/geometric.h"
#include "geometry/grid2d.h"

class TableFormat;
class GeoGroup;
class Point;

// The result columns a table shows, in column order.
struct TableValueList {
    const int* indices;
    int count;
};

// Row status bits beside the ValueStatus of a value.
enum : uint32_t {
    ROW_HIGHLIGHT = 0x1000000, // the value is highlighted
    ROW_BLANK_FILL = 0x2000000, // an undefined value is filled with blanks
};

using TablePointFn = Point* (*)(Geometric* element);
using TableFilterFn = bool (*)(Geometric* element, int userData);
// Grid sample callback: the point on the element at a lattice point, or null.
using TableSampleFn = MakeSampleFn;

// Writes row template i with the integers first, then the reals, each
// through its own field description; false on a write error or when a
// description does not fit its value.
bool writeTableRow(FILE* out, const TableFormat* format, int i, const int* ints, int intCount, const float* reals,
                   int realCount, const uint32_t* statuses);
// Row template i of a format with its field descriptions read once, for a
// table that writes many rows through a template it does not change
// meanwhile; write() writes what writeTableRow writes (false for a format
// that is none).
class TableRowWriter {
public:
    TableRowWriter(const TableFormat* format, int i);
    ~TableRowWriter();
    TableRowWriter(const TableRowWriter&) = delete;
    TableRowWriter& operator=(const TableRowWriter&) = delete;
    bool write(FILE* out, const int* ints, int intCount, const float* reals, int realCount,
               const uint32_t* statuses) const;

private:
    struct Pieces;
    std::unique_ptr<Pieces> pieces_;
};
// With neither integers nor reals the template is written as it is.
bool writeTableRowOrTemplate(FILE* out, const TableFormat* format, int i, const int* ints, int intCount,
                             const float* reals, int realCount, const uint32_t* statuses);

// Footer group 1: entry 0 with the k minima, entry 1 with the k maxima.
void formatFooterMinMax(TableFormat* format, int k, const float* minima, const float* maxima);
// The same with the rows (smallest and largest x and y of the box, then
// the n range minima and maxima), n + 2 values each.
void formatFooterRanges(TableFormat* format, int n, const Box3D& box, const float* minima, const float* maxima);
// Header placeholder 0: the part's display name and name, or emptied.
void fillPartNameHeader(TableFormat* format, Geometric* part);
// Header placeholder 1: the result-set label slot, emptied.
void fillResultLabelHeader(TableFormat* format);
// Header placeholder 2 of line and point tables: the relative and absolute
// thresholds a and b, or emptied when neither is positive.
void fillThresholdHeader(TableFormat* format, float a, float b);

// Object table: one row per element (groups included) with its own values.
int writeObjectTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                     TableFilterFn filter, int userData, uint32_t flags);
// Point table: one row per point element inside the window.
int writePointTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                    TablePointFn pointFn, const Box2D& window, float relThreshold, float absThreshold);

// Grid table: one row per occupied lattice point of a raster over the
// window, with the lattice indices (from 1), the point and its values.
int writeGridTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   const Box2D& window, const Vec2& spacing, const Vec2& origin, TableSampleFn sampleFn,
                   GridRectFn boxFn);
// Cell table: one row per raster cell that holds values, with the cell's
// corners and the minima and maxima of its values.
int writeCellTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   const Box2D& window, const Vec2& spacing, const Vec2& origin, BoxGridAddFn cellFn,
                   GridRectFn boxFn);

// Element callbacks.  The object as a Point, or null.
Point* pointOfObject(Geometric* element);
// An area vertex of the scene (plane or spatial) as a Point, or null.
Point* areaVertexPoint(Geometric* element);
// The point on an area cell at a lattice point inside it, or null.
Thing* sampleAreaElementAt(Geometric* element, const Vec2& at, void* userData);
// The plane rectangle of an area cell; empty for other objects.
void elementBox2D(Box2D& out, Geometric* element);
Box3D elementBox3D(Geometric* element);
// Rasterises area vertices and cells into the cells of a grid.
int rasterAreaElement(Geometric* element, BoxGrid2D& grid, const BoxGrid2DRange& range, void* userData);
// Line vertices of the plane go into the grid; edges add nothing.
int rasterLineElement(Geometric* element, BoxGrid2D& grid, const BoxGrid2DRange& range, void* userData);
// Adds nothing for any object, as a cell callback and as a grid sample
// callback (the line tables' raster callbacks: beams are not rasterised).
int rasterLineEdge(Geometric* element, BoxGrid2D& grid, const BoxGrid2DRange& range, void* userData);
Thing* rasterLineEdge(Geometric* element, const Vec2& at, void* userData);
// Parameter mappings of the spatial area cells and vertices.
Vec2 areaVertexUV(Geometric* object);
Vec2 triPointAt(Geometric* object, const Vec2& uv);
Vec2 quadPointAt(Geometric* object, const Vec2& uv);
