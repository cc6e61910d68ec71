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

}  // namespace joxview
