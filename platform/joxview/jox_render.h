// The list renderer: lays an output list out on A4 pages and writes them as a
// PDF (printing) or as PNG pages (preview).  It stands in for the
// environment's list viewer and printer.
//
// Rendering choices, made once here:
//  - A4 portrait, margins 2 cm left, 1 cm right, 1.5 cm top and bottom; every
//    page carries the list's name on the left and "Seite n von m" on the right
//    above a thin rule.
//  - Tables, plain text and the rows of a table are set in DejaVu Sans Mono so
//    that character columns hold; column positions (in character widths,
//    counted after the blank that begins every line) get thin vertical rules
//    from the column titles to the last row, on every page the table covers.  A table
//    wider than the text width (last position 107 or more) is set in a smaller
//    size until it fits.  Titles are bold, heading lines normal, notes small.
//  - Paragraphs are set in DejaVu Sans: style 5 as a bold heading, style 3
//    small, other styles as body text; spacing values are centimetres.
//  - Graphics: the window (x1, x2, y1, y2) maps x1 to the left and y1 to the
//    top edge; a window narrower than the text width is drawn in centimetres,
//    a wider one is scaled to the text width.  Stripes of a stripe graphic are
//    stacked downwards, the first as high as the window, every further one as
//    high as the first number of its opening line, each with y upwards from
//    its bottom; a picture in a stripe hangs from its corner.  Pictures and
//    symbols that cannot be found are drawn as a frame with their name.  The anchor codes of command 9 read 1/2/4 as left,
//    centre, right and 0x08/0x10/0x20 as baseline, middle, top.
//  - "#SETMARGINS" with mode 257 sets the left and right indent (cm) of the
//    following blocks; "#SETYPOS", "#SETFLAGS" and the bracketed escapes are
//    read and not drawn.
//  - XY plots are drawn in a 16 x 7 cm frame with their curves as polylines.
#pragma once
#include <string>
#include <vector>

namespace joxview {

struct RenderResult {
    int pages = 0;                   // pages written, 0 when nothing could be written
    std::string firstError;          // first bad line of the list, empty when it was read whole
    std::vector<std::string> files;  // the files written
};

// Renders the list at `list` into one PDF file.  `prefix` resolves "%PROJ%".
// What the page header names besides the page number: the component, the
// project (empty when there is none), the date (empty: today) and the
// directories that "%FONT%" and "%EXEC%" in included pictures, masks and
// macro libraries stand for (empty: the EXEC setting).
struct PageInfo {
    std::string component, project, date;
    std::string fontDir, execDir;
};
void setPageInfo(const PageInfo& info);

// The character column (cells from the left, fractions allowed) where the
// vertical rule of a table's column position stands: the position itself
// when its cell is blank in every line (plain UTF-8 text), else the middle
// of the nearest cell that is, so that a rule never runs through a digit.
double ruleColumn(const std::vector<std::string>& lines, double position);
const PageInfo& pageInfo();

RenderResult renderListToPdf(const std::string& list, const std::string& prefix, const std::string& pdfPath);

// Renders the list into PNG pages pngBase + "-001.png", "-002.png", ...
// at 150 dots per inch.
RenderResult renderListToPng(const std::string& list, const std::string& prefix, const std::string& pngBase);

}  // namespace joxview
