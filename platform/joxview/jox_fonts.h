// jox_fonts.h - whether the faces the output lists are set in can be had.
// Without them cairo sets the list in whatever face fontconfig offers in
// their place, or in none: the character grid of the tables no longer
// holds.  The printing road asks here and says so.
#pragma once

#include <string>
#include <vector>

namespace joxview {

// The faces of the list renderer that are not there as themselves (not
// found, or found in a file that cannot be read): a family with neither
// its regular nor its bold face by its name, one that lacks only its
// regular face as "<family> Book" (the face's style name), one that lacks
// only its bold face as "<family> Bold".  Empty when all are there.
std::vector<std::string> missingListFonts();

// Cairo's fonts are held by a list's pages and its PDF and by each context
// that draws text; the program may end from inside one of them (the
// out-of-memory end).  Each such holder keeps a FontHold while it lives:
// cairo's and fontconfig's static data may be reset at the end only when
// none is left (resetting them under a live font breaks cairo's checks).
class FontHold {
public:
    FontHold();
    ~FontHold();
    FontHold(const FontHold&) = delete;
    FontHold& operator=(const FontHold&) = delete;
};
// Whether a FontHold is alive.
bool fontsHeld();

}  // namespace joxview
