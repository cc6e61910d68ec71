// The editing pages of the annex editor: each fills a scrollable view area
// with the values of one parameter set as number fields over explanatory
// pictures; the view area's own editing writes the typed values straight
// into the set.
#pragma once

#include "nad/nad_ec0.h"

// The EN 1990 page: "Faktoren für den Hochbau" and "Faktoren für den
// Brückenbau", each collapsible, as far as the annex display shows them.
// Answers the result of showing the area.
int Edit_NAD_EC0(int area, NAD_EC0_Parameter* set, int editable);
