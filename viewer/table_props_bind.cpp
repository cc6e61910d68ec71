// Result table properties: binding to view parts and a result list, the
// ranges of the table window and raster, and writing a table through the
// generator of its layout.
#include <cmath>
#include <vector>

#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "platform/ui_runtime/numstep.h"
#include "viewer/line_table.h"
#include "feview/tabformat.h"
#include "viewer/range_memo.h"
#include "viewer/table_props.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

struct FilterData {
    TableFilterFn fn;
    int userData;
};
bool acceptElement(Geometric* g, void* data)
{
    auto* f = static_cast<FilterData*>(data);
    return !f->fn || f->fn(g, f->userData);
}

// The column list that the part's owner chain answers for a table id.
const ColumnList* columnsFor(Geometric* part, int id)
{
    for (Geometric* g = part; g; g = g->owner())
        if (void* answer = g->askOwner(id))
            return static_cast<const ColumnList*>(answer);
    return nullptr;
}
} // namespace

TableProps& TableProps::setCallbacks(TablePointFn point, TableSampleFn sample, BoxGridAddFn cell,
                                     TableFilterFn filter, TableBoxFn box, LineGroupFilter line, int user)
{
    pointFn = point ? point : areaVertexPoint;
    sampleFn = sample ? sample : sampleAreaElementAt;
    cellFn = cell ? cell : rasterAreaElement;
    filterFn = filter;
    boxFn = box;
    lineArg = line;
    userData = user;
    return *this;
}

void TableProps::bindParts(Geometric* view, Geometric* selection)
{
    viewPart = view;
    selectionPart = selection ? selection : view;
    valuePart = scope == 1 ? selectionPart : viewPart;
    flags &= ~0x1u;
    recomputeRanges();
}

void TableProps::update(Geometric* view, ViewSelectionList* list, Geometric* selection)
{
    if (!view || !list) {
        reportNullPointer("TableProps::update(...)");
        return;
    }
    if (resultTree && list != resultList)
        dropResultTree();
    resultList = list;
    bindParts(view, selection);
}

void TableProps::update(Geometric* view, Geometric* selection)
{
    if (!view) {
        reportNullPointer("TableProps::update(...)");
        return;
    }
    bindParts(view, selection);
}

void TableProps::update(ViewSelectionList* list)
{
    if (!list) {
        reportNullPointer("TableProps::update(...)");
        return;
    }
    if (resultTree && list != resultList)
        dropResultTree();
    resultList = list;
    flags &= ~0x1u;
    recomputeRanges();
}

void TableProps::refresh() { recomputeRanges(); }

void TableProps::refreshIfBound()
{
    if (valuePart && resultList) {
        flags &= ~0x1u;
        recomputeRanges();
    }
}

void TableProps::recomputeRanges()
{
    if (!((flags & 0x2) && (flags & 0x4)) && valuePart) {
        auto* group = static_cast<GeoGroup*>(valuePart->castToChecked(GeoGroup::classDesc()));
        if (group) {
            FilterData f{filterFn, userData};
            Box3D b = group->boundingBoxFiltered(acceptElement, &f, true, nullptr);
            double minX = b.min.x, minY = b.min.y, maxX = b.max.x, maxY = b.max.y;
            const bool empty = b.empty;
            if (!(flags & 0x2)) {
                const double d = empty ? 0.0 : 0.05 * std::sqrt((maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY));
                const double s = calcNumberStep(0.0, d, 1);
                spacing[0] = spacing[1] = s > 0 ? s : 1.0;
            }
            if (!(flags & 0x4)) {
                if (empty) {
                    areaMinX = areaMinY = 0;
                    areaMaxX = areaMaxY = 1;
                } else {
                    double m = std::fmax((maxX - minX) * 0.0001, (maxY - minY) * 0.0001);
                    if (m < 0.01)
                        m = 0.01;
                    areaMinX = std::fmin(minX, maxX) - m, areaMinY = std::fmin(minY, maxY) - m;
                    areaMaxX = std::fmax(minX, maxX) + m, areaMaxY = std::fmax(minY, maxY) + m;
                }
                areaEmpty = false;
            }
        }
    }
    if (spacing[0] == 0)
        spacing[0] = 1;
    if (!(flags & 0x8) && spacing[1] == 0)
        spacing[1] = 1;
}

const ViewSelectionListRow* TableProps::descriptorFor(const ViewSelectionListRow* given) const
{
    if (given)
        return given;
    return resultList ? resultList->currentRow() : nullptr;
}

int TableProps::countColumnsWithValues(const ViewSelectionListRow* given, Geometric* part, int enough) const
{
    const ViewSelectionListRow* d = descriptorFor(given);
    Geometric* asked = part ? part : viewPart;
    Geometric* answering = part ? part : valuePart;
    if (!d || !d->data || d->id == -2 || !asked || !answering)
        return 0;
    const auto* t = static_cast<const TableDesc*>(d->data);
    const ColumnList* columns = columnsFor(asked, t->id);
    if (!columns)
        return 0;
    int n = 0;
    for (int k = 0; k < columns->count && n < enough; ++k) {
        ValueStatus s = VALUE_NONE;
        Memo_Scalar_Range(answering, s, columns->ids[k], 0);
        n += s == VALUE_DEFINED;
    }
    return n;
}

int TableProps::writeTable(FILE* out, const ViewSelectionListRow* given)
{
    const ViewSelectionListRow* d = descriptorFor(given);
    if (!out || !d || !d->data || !valuePart || !viewPart)
        return 0;
    const auto* t = static_cast<const TableDesc*>(d->data);
    const ColumnList* columns = columnsFor(viewPart, t->id);
    if (!columns)
        return 0;
    if (countColumnsWithValues(d, valuePart, 1) < 1)
        return 1;
    auto* group = static_cast<GeoGroup*>(valuePart->castToChecked(GeoGroup::classDesc()));
    if (!group || !t->formatName)
        return 0;
    TableFormat* format = TableFormat::findNumbered(t->formatName, int(layout));
    if (format) {
        const long bits[3][2] = {{0x10000, 0x1000}, {0x20000, 0x2000}, {0x40000, 0x4000}};
        for (auto& b : bits)
            format->extraNumber1 = (options & uint32_t(b[0])) ? (format->extraNumber1 | b[1])
                                                                : (format->extraNumber1 & ~b[1]);
    }
    const TableValueList values{columns->ids, columns->count};
    const int n = (t->flags & 0x20) ? columns->count / 2 : columns->count;
    const Box2D window(Vec2(float(areaMinX), float(areaMinY)), Vec2(float(areaMaxX), float(areaMaxY)), areaEmpty);
    switch (layout) {
    case 0:
        if (!pointFn)
            return 0;
        if (flags & 0x8) {
            LineTableSettings s{options, format ? uint32_t(format->extraNumber1) : 0u, nullptr,
                                float(limitPercent), float(limitAbsolute), float(spacing[1]), float(origin[1]),
                                float(spacing[0]), float(origin[0])};
            return writeLineTable(out, format, values, n, group, pointFn, &s,
                                  lineArg, userData);
        }
        return writePointTable(out, format, values, n, group, pointFn, window, float(limitPercent),
                               float(limitAbsolute));
    case 1:
        if (!sampleFn)
            return 0;
        return writeGridTable(out, format, values, n, group, window, Vec2(float(spacing[0]), float(spacing[1])),
                              Vec2(float(origin[0]), float(origin[1])), sampleFn, elementBox2D);
    case 2:
        if (!cellFn)
            return 0;
        return writeCellTable(out, format, values, n, group, window, Vec2(float(spacing[0]), float(spacing[1])),
                              Vec2(float(origin[0]), float(origin[1])), cellFn, elementBox2D);
    case 3:
        return writeObjectTable(out, format, values, n, group, (t->flags & 0x80) ? t->ownFilter : filterFn, userData,
                                flags | t->flags);
    default:
        return 0;
    }
}
