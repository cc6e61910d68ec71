// table_gen.h - the result table generators: one "#SHOWTABLE" block per
// table of a view part through a table format, with the shared row writer
// (values printed by the typed formatter, highlighted and undefined values
// marked), the footer and header fillers, and the element callbacks the
// table kinds install.  Line tables are in line_table.h.
#pragma once

#include <cstdint>
#include <cstdio>

#include "geometry/box.h"
#include "geometry/geometric.h"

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

// Writes row template i with the integers first, then the reals, each
// through its own field description; false on a write error or when a
// description does not fit its value.
bool writeTableRow(FILE* out, const TableFormat* format, int i, const int* ints, int intCount, const float* reals,
                   int realCount, const uint32_t* statuses);
// With neither integers nor reals the template is written as it is.
bool writeTableRowOrTemplate(FILE* out, const TableFormat* format, int i, const int* ints, int intCount,
                             const float* reals, int realCount, const uint32_t* statuses);

// Footer group 1: entry 0 with the k minima, entry 1 with the k maxima.
void formatFooterMinMax(TableFormat* format, int k, const float* minima, const float* maxima);
// Header placeholder 0: the part's display name and name, or emptied.
void fillPartNameHeader(TableFormat* format, Geometric* part);
// Header placeholder 1: the result-set label slot, emptied.
void fillResultLabelHeader(TableFormat* format);

// Object table: one row per element (groups included) with its own values.
int writeObjectTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                     TableFilterFn filter, int userData, uint32_t flags);
// Point table: one row per point element inside the window.
int writePointTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                    TablePointFn pointFn, const Box2D& window, float relThreshold, float absThreshold);

// The object as a Point, or null.
Point* pointOfObject(Geometric* element);
