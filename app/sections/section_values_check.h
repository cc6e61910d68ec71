// section_values_check.h - the test before a calculation that every section
// of the beam has the values its analysis works on.  A section whose values
// the values slot cannot give (a profile neither the profile table nor the
// profile database holds, a record or plate that gives no usable values, an
// imported section not found) is no beam to calculate: the calculation is
// not made, and nothing is computed from a stand-in record.
#pragma once

#include <string>
#include <vector>

// One line (CP850) for every section of the beam, numbered as the lists
// number them, whose values the values slot cannot give at its start, its
// end or a point along its haunch: the section and the reason, which names
// its profile.  Empty when every section gives its values.
std::vector<std::string> Sections_Without_Values();

// Before the analysis core is set up: 1 when every section gives its
// values; else the failure is noted for the program's status and the answer
// is 0: the calculation is not made.  The box names the sections and why
// (in a run without a window standard error too) unless it said the same
// last time and nobody asked since.
int Section_Values_Available_For_Calculation();
// The user asks for the calculation or its list: a refusal is told again.
void Tell_Next_Section_Values_Refusal();
