// extrdetail.h - the two text targets of a check run that the member checks
// write into: the detail protocol file "NWDP.TMP" of the work directory, and
// the current target of the detail channel (the file a detail point's
// section is open in while it is open, else null).
#pragma once

#include <cstdio>

// Opens "NWDP.TMP" (mode null: "w+") unless it is open; an open file is
// returned positioned at its end.  Null when it cannot be opened.
FILE* Open_NWDP_File(const char* mode);
FILE* Get_NWDP_File();
// Closes the file and removes it: the result of the removal (0 when it
// was removed); 0 as well when no file was open.
int Close_NWDP_File();

// Current target of the detail channel; null while no section is open.
FILE* Get_Extr_Detail_Target();
void Set_Extr_Detail_Target(FILE* file);
