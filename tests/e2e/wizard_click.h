// Screen points of the new-component wizard: its sheet of 521 x 420 pixels
// stands centred on the 1280 x 1024 screen, its view area 5 and 35 pixels
// inside it; a point of the area is given in the area's own pixels.
#pragma once

#include <string>

namespace e2e {

inline std::string Wizard_At(int x, int y) { return std::to_string(385 + x) + " " + std::to_string(337 + y); }

// A script line clicking that point.
inline std::string Wizard_Click(int x, int y) { return "click " + Wizard_At(x, y) + "\n"; }

}  // namespace e2e
