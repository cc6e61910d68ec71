// Parsed form of an output list (the JOX text format) for the list renderer.
//
// The parser reads every block kind of the format into plain records; the
// renderer (jox_render.h) lays them out on pages.  Texts stay in code page 850
// with their formatting escapes; jox_text.h turns them into styled runs.
#pragma once
#include <string>
#include <vector>

namespace joxview {

// Header record: a title lines, b heading lines, c note lines.
struct Header {
    std::vector<std::string> titles, headings, notes;
    bool empty() const { return titles.empty() && headings.empty() && notes.empty(); }
};

// One drawing command of a graphic: its code, numbers and texts in order.
struct Command {
    int code = 0;
    std::vector<double> num;
    std::vector<std::string> text;
};

struct Graphic {
    Header caption1, caption2;
    int flags = 0;
    int sizeCode = 0;
    double window[4] = {0, 0, 0, 0};
    std::vector<std::vector<Command>> stripes;   // a plain graphic has one
    // A graphic of stripes: every stripe after the first is opened by a line
    // of two integers, the first its height in window units (the first
    // stripe's height is the window's).
    bool striped = false;
    std::vector<double> stripeHeights;
};

// One curve of an XY plot: its values at the start and at the end of every
// segment of the plot (one pair per x entry).
struct Curve {
    Header header;
    int flags = 0;
    std::vector<double> start, end;
};

// Curves that share one ordinate: the group's range [low, high] is the
// frame's scale, its style code the writer's.
struct CurveGroup {
    Header header;
    int style = 0;
    double low = 0, high = 0;
    std::vector<Curve> curves;
};

// An x entry of an XY plot: one line segment of the plotted part, its
// abscissae at both ends and the numbers of its two vertices.
struct XYSegment {
    int startIndex = 0, endIndex = 0;
    double startT = 0, endT = 0;
};

struct XYPlot {
    Header header;
    std::vector<XYSegment> segments;
    double xmin = 0, xmax = 0;                  // the range of the x entries
    int flags = 0;
    std::vector<CurveGroup> groups;
};

struct Table {
    Header header;
    std::vector<int> layout;                    // the layout integers (at least 4)
    std::vector<double> columns;                // column positions in character widths
    std::vector<std::string> columnTitles, unitLines, rows, footer;
    bool headingOnly() const { return layout.size() >= 3 && layout[2] == 0 && rows.empty() && columnTitles.empty(); }
};

struct Paragraph {
    int flags = 0;
    int style = 4;
    double spacingAfter = 0;                    // from the end record, in cm
    std::vector<std::string> lines;
};

enum class BlockKind { Contents, Table, Text, Graphic, XYPlot, Paragraphs, NewPage, SetFlags, SetYPos,
                       SetMargins, Missing };

struct Block {
    BlockKind kind = BlockKind::Text;
    int line = 0;                               // where it began in its file
    std::string text;                           // Contents title, Missing include name
    std::vector<std::string> lines;             // Text
    std::vector<double> values;                 // SetFlags / SetYPos / SetMargins
    Table table;
    Graphic graphic;
    XYPlot plot;
    std::vector<Paragraph> paragraphs;
};

struct Document {
    std::vector<Block> blocks;
    // The macro libraries named by "#LIBMACRO" lines, as written.
    std::vector<std::string> macroLibraries;
    // The first line the parser could not read ("file:line: what"), empty when
    // the list was read whole.
    std::string firstError;
};

// Reads an output list.  prefix is the component's path prefix (for
// "%PROJ%" in includes).  Never fails: a damaged list yields what could be
// read and names its first bad line in Document::firstError.
Document parseList(const std::string& path, const std::string& prefix);

}  // namespace joxview
