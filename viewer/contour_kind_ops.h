// contour_kind_ops.h - the settings of contours as a table kind (kind 30):
// the default record, the settings text, and the edit through the contour
// sheet "Konturflächen".
#pragma once

#include "viewer/table_kind_ops.h"

class ContourProps;
struct ContourSettings;

// The operation set of kind 30 (Get_Table_Kind_Ops(30) answers it).
const TableKindOps* Contour_Kind_Ops();

// The shared default record (reference 0, step 1, no levels, flags 0x4,
// position 0); built by the first copy, reset or read into an own record.
ContourSettings* Contour_Default_Settings();

// Runs the contour sheet on a temporary contour holding the record; null
// when cancelled (or for a null record), else the record, or a new own
// record when the record was the default.
void* Edit_Contour_Settings(void* record);

// The sheet "Konturflächen" on a contour: 1 confirmed, 0 cancelled (the
// contour is then as it was on entry).
int Edit_Contour_Props(ContourProps* contour);
