// Area tables: the grid table (values at the lattice points of a raster
// laid over the part) and the cell table (minimum and maximum per raster
// cell), with the element callbacks that sample and rasterise the area
// elements of a scene and the plane rectangles of its cells.
#include <algorithm>
#include <vector>

#include "feview/fecell.h"
#include "feview/feelement2d.h"
#include "feview/fevertex.h"
#include "geometry/cell2d.h"
#include "geometry/geogroup.h"
#include "geometry/grid2d.h"
#include "geometry/point.h"
#include "feview/tabformat.h"
#include "viewer/table_gen.h"

namespace {

template <class T> T* as(Geometric* g)
{
    return g && g->isKindOf(T::classDesc()) ? static_cast<T*>(g->castTo(T::classDesc())) : nullptr;
}

Box2D rectOfCorners(const Vec2* p, int n)
{
    Box2D r(p[0], p[0], false);
    for (int k = 1; k < n; ++k) {
        r.min.x = std::min(r.min.x, p[k].x), r.min.y = std::min(r.min.y, p[k].y);
        r.max.x = std::max(r.max.x, p[k].x), r.max.y = std::max(r.max.y, p[k].y);
    }
    return r;
}

void trianglePosition(Vec2& out, Area* area, const Vec2& uv) { out = triPointAt(area, uv); }
void quadPosition(Vec2& out, Area* area, const Vec2& uv) { out = quadPointAt(area, uv); }
void vertexPosition(Vec2& out, Geometric* object) { out = areaVertexUV(object); }

} // namespace

Point* areaVertexPoint(Geometric* element)
{
    if (!element)
        return nullptr;
    if (!element->isKindOf(FEViewAreaVertex2D::classDesc()) && !element->isKindOf(FEViewAreaVertex3D::classDesc()))
        return nullptr;
    return pointOfObject(element);
}

Thing* sampleAreaElementAt(Geometric* element, const Vec2& at, void*)
{
    Vec2 uv;
    if (auto* t = as<FEViewTri2D>(element))
        return t->containsPoint(at, &uv) ? new PointOnArea(t, uv.x, uv.y) : nullptr;
    if (auto* q = as<FEViewQuad2D>(element))
        return q->containsPoint(at, &uv) ? new PointOnArea(q, uv.x, uv.y) : nullptr;
    if (auto* t = as<FEViewAreaTri3D>(element)) {
        if (triangleContainsPoint(t->cornerUV0() - at, t->cornerUV1() - at, t->cornerUV2() - at, &uv))
            return new PointOnArea(t, uv.x, uv.y);
        return nullptr;
    }
    if (auto* q = as<FEViewAreaQuad3D>(element)) {
        if (quadContainsPoint(q->cornerUV0() - at, q->cornerUV1() - at, q->cornerUV2() - at, q->cornerUV3() - at,
                              &uv))
            return new PointOnArea(q, uv.x, uv.y);
        return nullptr;
    }
    return nullptr;
}

void elementBox2D(Box2D& out, Geometric* element)
{
    out = Box2D();
    if (auto* t = as<FEViewAreaTri3D>(element)) {
        const Vec2 p[3] = {t->cornerUV0(), t->cornerUV1(), t->cornerUV2()};
        out = rectOfCorners(p, 3);
    } else if (auto* q = as<FEViewAreaQuad3D>(element)) {
        const Vec2 p[4] = {q->cornerUV0(), q->cornerUV1(), q->cornerUV2(), q->cornerUV3()};
        out = rectOfCorners(p, 4);
    } else if (as<FEViewTri2D>(element) || as<FEViewQuad2D>(element)) {
        const Box3D b = element->boundingBox();
        if (!b.empty) {
            out = Box2D(b.min.x, b.min.y, b.max.x, b.max.y, false);
            out.normalize();
        }
    }
}

Box3D elementBox3D(Geometric* element)
{
    Box2D r;
    elementBox2D(r, element);
    if (r.empty)
        return Box3D();
    return Box3D(Vec3(r.min.x, r.min.y, 0), Vec3(r.max.x, r.max.y, 0));
}

Vec2 areaVertexUV(Geometric* object)
{
    if (auto* v = as<FEViewAreaVertex3D>(object))
        return Vec2(v->u, v->v);
    return Vec2(0, 0);
}

Vec2 triPointAt(Geometric* object, const Vec2& uv)
{
    if (auto* t = as<FEViewAreaTri3D>(object))
        return barycentricPoint(t->cornerUV0(), t->cornerUV1(), t->cornerUV2(), uv);
    return Vec2(0, 0);
}

Vec2 quadPointAt(Geometric* object, const Vec2& uv)
{
    if (auto* q = as<FEViewAreaQuad3D>(object))
        return bilinearPoint(q->cornerUV0(), q->cornerUV1(), q->cornerUV2(), q->cornerUV3(), uv);
    return Vec2(0, 0);
}

int rasterAreaElement(Geometric* element, BoxGrid2D& grid, const BoxGrid2DRange& range, void*)
{
    if (!element)
        return 0;
    const Vec2 o(0, 0), u(1, 0), uv(1, 1), v(0, 1);
    if (element->isKindOf(FEViewAreaVertex2D::classDesc())) {
        Point* p = pointOfObject(element);
        return p ? addPoint(p, grid, 0) : 1;
    }
    if (element->isKindOf(FEViewTri2D::classDesc())) {
        auto* t = as<FEViewTri2D>(element);
        return t ? addTriangle(t, grid, range, 0, o, u, v) : 1;
    }
    if (element->isKindOf(FEViewQuad2D::classDesc())) {
        auto* q = as<FEViewQuad2D>(element);
        return q ? addQuadrilateral(q, grid, range, 0, o, u, uv, v) : 1;
    }
    if (element->isKindOf(FEViewAreaVertex3D::classDesc())) {
        Point* p = pointOfObject(element);
        return p ? addPoint(p, grid, 0, vertexPosition) : 1;
    }
    if (element->isKindOf(FEViewAreaTri3D::classDesc())) {
        auto* t = as<FEViewAreaTri3D>(element);
        return t ? addTriangle(t, grid, range, 0, o, u, v, trianglePosition) : 1;
    }
    if (element->isKindOf(FEViewAreaQuad3D::classDesc())) {
        auto* q = as<FEViewAreaQuad3D>(element);
        return q ? addQuadrilateral(q, grid, range, 0, o, u, uv, v, quadPosition) : 1;
    }
    return 0;
}

int rasterLineElement(Geometric* element, BoxGrid2D& grid, const BoxGrid2DRange&, void*)
{
    if (element && element->isKindOf(FEViewLineVertex2D::classDesc())) {
        Point* p = pointOfObject(element);
        return p ? addPoint(p, grid, 0) : 0;
    }
    return 0;
}

int rasterLineEdge(Geometric*, BoxGrid2D&, const BoxGrid2DRange&, void*) { return 0; }
Thing* rasterLineEdge(Geometric*, const Vec2&, void*) { return nullptr; }

void formatFooterRanges(TableFormat* format, int n, const Box3D& box, const float* minima, const float* maxima)
{
    if (n < 0)
        return;
    std::vector<float> lo(size_t(n) + 2), hi(size_t(n) + 2);
    lo[0] = std::min(box.min.x, box.max.x), lo[1] = std::min(box.min.y, box.max.y);
    hi[0] = std::max(box.min.x, box.max.x), hi[1] = std::max(box.min.y, box.max.y);
    for (int k = 0; k < n; ++k)
        lo[size_t(k) + 2] = minima[k], hi[size_t(k) + 2] = maxima[k];
    formatFooterMinMax(format, n + 2, lo.data(), hi.data());
}

namespace {

Box3D windowBox(const Box2D& w) { return Box3D(Vec3(w.min.x, w.min.y, 0), Vec3(w.max.x, w.max.y, 0)); }

// Header placeholder 2 of area tables: the raster spacing and origin.
void fillRasterHeader(TableFormat* format, const Vec2& spacing, const Vec2& origin)
{
    int group = 2, entry = 1;
    if (format->placeholder(2, &group, &entry))
        format->formatHeaderText(group, entry, double(spacing.x), double(spacing.y), double(origin.x),
                                 double(origin.y));
}

void startBlock(TableFormat* format, GeoGroup* part)
{
    fillPartNameHeader(format, part);
    fillResultLabelHeader(format);
}

void writeHead(FILE* out, TableFormat* format, int width)
{
    std::vector<float> zeros(size_t(width), 0.0f);
    formatFooterMinMax(format, width, zeros.data(), zeros.data());
    format->writeShowTableHeader(out, false);
}

bool collectElement(Geometric* g, void* data)
{
    static_cast<std::vector<Geometric*>*>(data)->push_back(g);
    return true;
}

std::vector<Geometric*> elementsOf(GeoGroup* part)
{
    std::vector<Geometric*> all;
    part->forEachRecursive(collectElement, &all, true, false);
    return all;
}

} // namespace

int writeGridTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   const Box2D& window, const Vec2& spacing, const Vec2& origin, TableSampleFn sampleFn,
                   GridRectFn boxFn)
{
    if (!out || !format || !values.indices || values.count <= 0 || !part || !sampleFn || n <= 0)
        return 0;
    const int c = values.count;
    PointGrid2D grid;
    grid.init(window, origin, spacing, sampleFn, nullptr, boxFn);
    // The ranges of the footer are the part's own.
    std::vector<float> lo(size_t(n), 0.0f), hi(size_t(n), 0.0f);
    for (int k = 0; k < n; ++k) {
        ValueStatus s = VALUE_NONE;
        const Box1D r = part->scalarRange(s, values.indices[k], 0);
        lo[size_t(k)] = r.min, hi[size_t(k)] = r.max;
        if (c == 2 * n) {
            ValueStatus s2 = VALUE_NONE;
            hi[size_t(k)] = part->scalarRange(s2, values.indices[k + n], 0).max;
        }
    }
    startBlock(format, part);
    fillRasterHeader(format, spacing, origin);
    writeHead(out, format, n + 2);
    for (Geometric* g : elementsOf(part))
        grid.addObject(g);

    std::vector<float> row(size_t(c) + 2);
    std::vector<uint32_t> st(size_t(c) + 2);
    bool ok = true;
    for (int j = grid.firstJ; ok && j < grid.firstJ + grid.countJ; ++j)
        for (int i = grid.firstI; ok && i < grid.firstI + grid.countI; ++i) {
            Thing* sample = grid.cell(i, j);
            Point* p = sample && sample->isKindOf(Point::classDesc())
                           ? static_cast<Point*>(sample->castTo(Point::classDesc()))
                           : nullptr;
            if (!p)
                continue;
            bool skip = false, any = false;
            for (int k = 0; k < c && !skip; ++k) {
                ValueStatus s = VALUE_NONE;
                row[size_t(k) + 2] = p->pointScalarValue(s, values.indices[k], 0);
                st[size_t(k) + 2] = uint32_t(s);
                skip = !(s & (VALUE_DEFINED | VALUE_NONE));
                any = any || s == VALUE_DEFINED;
            }
            if (skip || !any)
                continue;
            const Vec3 at = p->mappedPosition();
            row[0] = at.x, row[1] = at.y;
            st[0] = st[1] = VALUE_DEFINED;
            const int ij[2] = {i - grid.firstI + 1, j - grid.firstJ + 1};
            ok = writeTableRow(out, format, 0, ij, 2, row.data(), c + 2, st.data());
        }
    formatFooterRanges(format, n, windowBox(window), lo.data(), hi.data());
    format->writeShowTableEnd(out);
    grid.clear();
    return 1;
}

int writeCellTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   const Box2D& window, const Vec2& spacing, const Vec2& origin, BoxGridAddFn cellFn,
                   GridRectFn boxFn)
{
    if (!out || !format || !values.indices || values.count <= 0 || !part || !cellFn || n <= 0)
        return 0;
    const int c = values.count;
    BoxGrid2D grid;
    grid.init(window, origin, spacing, std::vector<int>(values.indices, values.indices + c), cellFn, nullptr,
              boxFn);
    startBlock(format, part);
    fillRasterHeader(format, spacing, origin);
    writeHead(out, format, n + 2);
    for (Geometric* g : elementsOf(part))
        grid.addObjectBox(g);

    Box1DArray table;
    table.init(c);
    const int last = c - n; // the maxima come from the last n ranges
    std::vector<float> row(2 * (size_t(n) + 2));
    bool ok = true;
    for (int j = grid.firstJ; ok && j < grid.firstJ + grid.countJ; ++j) {
        const float y0 = grid.rowY(j), y1 = grid.rowY(j + 1);
        for (int i = grid.firstI; ok && i < grid.firstI + grid.countI; ++i) {
            const Box1DArray* cell = grid.cell(i, j);
            if (!cell)
                continue;
            row[0] = grid.columnX(i), row[1] = y0;
            for (int k = 0; k < n; ++k)
                row[size_t(k) + 2] = cell->at(k).min;
            row[size_t(n) + 2] = grid.columnX(i + 1), row[size_t(n) + 3] = y1;
            for (int k = 0; k < n; ++k)
                row[size_t(n) + 4 + size_t(k)] = cell->at(last + k).max;
            table.unite(*cell);
            const int ij[2] = {i - grid.firstI + 1, j - grid.firstJ + 1};
            ok = writeTableRow(out, format, 0, ij, 2, row.data(), int(row.size()), nullptr);
        }
    }
    std::vector<float> lo(size_t(n), 0.0f), hi(size_t(n), 0.0f);
    for (int k = 0; k < n; ++k)
        lo[size_t(k)] = table.at(k).min, hi[size_t(k)] = table.at(last + k).max;
    formatFooterRanges(format, n, windowBox(window), lo.data(), hi.data());
    format->writeShowTableEnd(out);
    grid.destroy();
    return 1;
}
