// table_show.h - a result table on the screen instead of in an output list:
// the table is written as an output-list table into the work file
// "TAB.TMP", read back by the graphics tools and handed to the caller or
// shown at once in the table sheet.  The work file never stays behind.
#pragma once

#include <cstdio>

#include "geometry/box.h"
#include "viewer/table_gen.h"

struct JOXTable;

// The table shown in a table sheet at the moment (null when none).
JOXTable* Current_Shown_Table();

// Reads the table written into the open work file and shows it with the
// title; the stream is closed and the work file deleted in every case.
int showTableFile(FILE* stream, const char* title, int s1, int s2, JOXTable** current);
// The preview forms of the point, grid and cell tables: the generator into
// "TAB.TMP", then the table sheet; 0 when the file or the table fails.
int showPointTable(const char* title, int s1, TableFormat* format, const TableValueList& values, int n,
                   GeoGroup* part, TablePointFn pointFn, const Box2D& window, float a, float b, int s2,
                   JOXTable** current);
int showGridTable(const char* title, int s1, TableFormat* format, const TableValueList& values, int n,
                  GeoGroup* part, const Box2D& window, const Vec2& spacing, const Vec2& origin,
                  TableSampleFn sampleFn, GridRectFn boxFn, int s2, JOXTable** current);
int showCellTable(const char* title, int s1, TableFormat* format, const TableValueList& values, int n,
                  GeoGroup* part, const Box2D& window, const Vec2& spacing, const Vec2& origin,
                  BoxGridAddFn cellFn, GridRectFn boxFn, int s2, JOXTable** current);

// The shown table's handle cell (for nested sheets).
JOXTable** Current_Shown_Table_Cell();
