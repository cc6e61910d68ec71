// The character grid of a table of an output list: its lines as styled
// runs with their plain text, the blank cells of its columns, and the split
// of a table too wide for the page into parts that stand one below the
// other.
//
// A part takes the table's key columns (its first field, and the second too
// when the first is a label without digits, such as the points' letters
// before their x) and as many of the further fields as fit; every further
// field lands in exactly one part.  Fields are the stretches of cells
// between the cells that are blank in every line (a single blank between
// two words of a line, as in a column title "Tw min", does not part them).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/joxview/jox_document.h"
#include "platform/joxview/jox_text.h"

namespace joxview {

struct TableLine {
    std::vector<Run> runs;
    std::string plain;      // the runs' text (UTF-8), one character per cell
};

struct TablePart {
    std::vector<TableLine> lines;   // column titles, unit lines, rows, footer, as in the table
    std::vector<double> columns;    // the column positions that fall into the part
    size_t chars = 0;               // the part's width in cells
};

// Whether a cell of a line of plain table text is blank (a cell beyond the
// line's end is; a negative one is not).  Combining marks share the cell
// before them.
bool cellIsBlank(const std::string& plain, long cell);
// Whether the line's text runs across a cell: no blank within four cells
// on either side of it (a sub-heading or a long remark in a table).
bool runsAcross(const std::string& plain, long cell);

// The lines of a table in their order on the page.
std::vector<TableLine> tableLines(const Table& t);
// The width of the table in cells: its widest line, and its last column
// position with the cell after it.
size_t tableChars(const std::vector<TableLine>& lines, const std::vector<double>& columns);
// The runs of the cells from `from` to `to` (exclusive).
std::vector<Run> sliceRuns(const std::vector<Run>& runs, size_t from, size_t to);

// The table as parts of at most `maxChars` cells each (a single field wider
// than that makes a wider part); the whole table as one part when it fits
// or has no field to split at.  `heads` is the number of title and unit
// lines at the start of `lines`.
std::vector<TablePart> splitTable(const std::vector<TableLine>& lines, const std::vector<double>& columns,
                                  size_t heads, size_t maxChars);

}  // namespace joxview
