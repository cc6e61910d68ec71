// input_check.h - what the component input file may hold: numbers that are
// finite, a beam of 1 to 25 spans of allowed lengths, loads on that beam.
// Each check shows its message (the reader then names the block) and
// answers 0 when the content is allowed, 1 when it is refused.
#pragma once
#include <cstdio>

struct Einwirkungsgruppe;
struct BeamSection;

// Scans the rest of the file for a number that is not finite (nan, inf, a
// value beyond the range of a double) or whose magnitude exceeds the bound
// of every number of the file (INPUT_MAX_VALUE); names between the
// guillemets are not looked at.  The file is put back where it was.
int Check_Input_Numbers(FILE* file);

// The number of section nodes of the "Abschnitte" block (the end node
// included): 2 to 26, for 1 to 25 spans.
int Check_Section_Count(int nodes);

// The length of node `index` (0-based) of `nodes`: a span of allowed
// length, or for the end node 0.
int Check_Section_Length(int index, int nodes, double length);

// Every span of the nodes from `first` to the end node at least
// BEAM_MIN_SPAN_FRACTION of their whole length, so that the analysis core
// resolves it.
int Check_Spans_Resolved(const BeamSection* first);

// Every point load and line load of the action set lies on the beam that
// the section list now holds: section indices within the list, positions
// and lengths within the beam (BEAM_POSITION_TOLERANCE beyond an end
// allowed; such a load is placed at that end).
int Check_Loads_On_Beam(Einwirkungsgruppe* set);

// The element length (0 when the program divides the sections itself) and
// the result-point distance: not above 0 (the default) or at least 1 mm.
// Used by the reader and by the sheet "globale Optionen".
int Check_Division_Lengths(double element_length, double point_distance);
