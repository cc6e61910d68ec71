// Screen points of the new-component wizard: its sheet of 521 x 420 pixels
// stands centred on the 1280 x 1024 screen, its view area 5 and 35 pixels
// inside it; a point of the area is given in the area's own pixels.
#pragma once

#include <string>

namespace e2e {

inline std::string Wizard_At(int x, int y) { return std::to_string(385 + x) + " " + std::to_string(337 + y); }

// A script line clicking that point.
inline std::string Wizard_Click(int x, int y) { return "click " + Wizard_At(x, y) + "\n"; }

// The wizard's pages of the three-span beam the result runs use: Eurocode,
// spans of 6, 7.5 and 6 m on the supports as given, HEA 300, a permanent
// action (self weight and 5 kN/m) and an imposed one (10 kN/m) with one load
// case each, and the checks as offered; the last click finishes it.
inline std::string Three_Span_Hea300_Wizard()
{
    const std::string next = Wizard_Click(450, 363);
    std::string s;
    s += Wizard_Click(105, 191) + next;                                         // page 1: Eurocode
    s += Wizard_Click(123, 148) + "type 3\n" + next;                            // page 2: three spans
    s += Wizard_Click(133, 161) + "type 6\ntype 7.5\ntype 6\n" + next;          // page 3: 6, 7.5 and 6 m
    s += next;                                                           // page 4: supports as given
    s += Wizard_Click(97, 133) + Wizard_Click(200, 115) + "type HEA300\npress OK\n" + next;   // page 5: HEA 300
    // Page 6: a permanent action and an imposed one, each with one load case.
    s += Wizard_Click(380, 98) + "press abbrechen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press einen neuen Lastfall hinzufügen\n" + "press eine neue Einwirkung hinzufügen\n" +
         "press veränderliche Lasten\n" + "press einen neuen Lastfall hinzufügen\n" +
         "press Bearbeitung\\nbeenden\n" + next;
    // Page 7: self weight on, 5 kN/m in G's case, 10 kN/m in Q's case.
    s += Wizard_Click(214, 130) + "type 5\nkey Esc\n" + Wizard_Click(214, 156) + "type 10\nkey Esc\n" + next;
    s += Wizard_Click(450, 363);   // page 8: the checks as offered; fertigstellen
    return s;
}

}  // namespace e2e
