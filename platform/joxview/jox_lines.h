// Styled list text on a page: drawing a line of runs, and breaking a line
// that is wider than its room into lines that fit.
//
// A line breaks at its last blank that fits; a word wider than the whole
// room breaks between characters.  Continuation lines are indented as far
// as the line's own leading blanks (at most a third of the room), so that
// an indented item stays indented.  Styles carry over the break.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/joxview/jox_text.h"

namespace joxview {

struct TextLine {
    std::vector<Run> runs;
    double indent = 0;      // points from the left edge of the room
};

// Draws the runs from (x, baseline) in the face and size (subscripts and
// superscripts smaller, bold and highlighted as their style says); answers
// the advance.
double drawRuns(cairo_t* cr, double x, double base, const std::vector<Run>& runs, const char* face, double size,
                bool bold = false);
// The advance of the runs as drawRuns would draw them.
double runsWidth(cairo_t* cr, const std::vector<Run>& runs, const char* face, double size, bool bold = false);

// The list text (code page 850 with escapes) broken into lines no wider
// than `width` points.  An empty text gives one empty line.
std::vector<TextLine> wrapText(cairo_t* cr, const std::string& cp850, const char* face, double size, bool bold,
                               double width);

// Lines of running text as one line per paragraph: consecutive lines that
// are not blank are joined with a blank, a word divided by a hyphen at a
// line end is joined again; blank lines stay and part the paragraphs.
std::vector<std::string> joinProse(const std::vector<std::string>& lines);

}  // namespace joxview
