// Output-list text: code page 850 bytes with formatting escapes -> styled
// UTF-8 runs for drawing.  The list font shows a few bytes as symbols (gamma,
// psi, sigma, phi, chi, lambda bar, beta, Delta, per mille, degree, <=, >=,
// the axis and warping glyphs and the rest of the font's table);
// listFontCodePoint gives each byte's glyph (the first code point of a sign
// that has two).
#pragma once
#include <string>
#include <vector>

namespace joxview {

struct Style {
    bool bold = false;
    bool underline = false;
    bool highlight = false;
    bool sub = false;
    bool sup = false;
};

struct Run {
    std::string text;   // UTF-8 (code page 850 from styledCp850Runs)
    Style style;
};

unsigned listFontCodePoint(unsigned char byte);
std::string listTextToUtf8(const std::string& cp850);
// The runs of the text with their code page 850 bytes, the escapes taken
// out and turned into the runs' styles (for drawing with the screen font).
std::vector<Run> styledCp850Runs(const std::string& cp850);
// The same with each run's text in UTF-8.
std::vector<Run> styledRuns(const std::string& cp850);
// The text without escapes, in UTF-8.
std::string plainText(const std::string& cp850);
// Character cells a UTF-8 text fills in a monospaced table (combining marks
// share the cell of the character before them).
size_t cellCount(const std::string& utf8);

}  // namespace joxview
