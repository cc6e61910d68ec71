// The check run's protocol file "NWDP.TMP" (per-point and per-node text of
// the check types in numbered sections, copied into the output list at the
// end of the run), the check run's error list (a table work file with one
// line per engine error) and the store of a point's governing combination
// together with the check being handed over.
#pragma once
#include <cstdio>

struct ExtrInfo;
struct ExtrInfoCell;

// ---- protocol file ----------------------------------------------------------
// Option word of the run: 0x20 opens the file for appending, 0x10 keeps it
// on disk when it is closed.
void Set_NWDP_Options(int flags);
int Get_NWDP_Options();

FILE* Open_NWDP_File(const char* mode);  // null mode: "a+" or "w+" by the option word
FILE* Get_NWDP_File();
int Close_NWDP_File();    // 1 kept, else 1 when the file was removed; 0 when none is open
int Discard_NWDP_File();  // closes without writing a closing marker, then as Close_NWDP_File

// Sections: at most one is open at a time, in whichever file.  Opening the
// open section again writes nothing; another kind for the same id and part
// closes the first and opens the second.
int Open_Section(FILE* file, int id, int part, int kind);
int Open_NWDP_Section(int id, int part, int kind);
int Close_Section(FILE* file);
int Close_NWDP_Section();
// Copies the bodies of every section (id, part, kind) of the source, in file
// order and without their markers.
int Copy_NWDP_Sections(FILE* source, FILE* target, int id, int part, int kind);
int Copy_Sections_From(FILE* source, FILE* target, int id, int part, int kind);
int Copy_NWDP_Sections_To(FILE* target, int id, int part, int kind);
// Appends every line of the file to the protocol file behind the prefix.
int Copy_Into_NWDP(FILE* file, const char* prefix);
// type 0 the id alone, 1 the opening marker, 2 the closing, other "#?".
const char* Format_Section_Marker(int id, int part, int kind, int type);

// ---- error list -------------------------------------------------------------
// Disabled at program start: nothing is written until Reset_Error_List.
int Write_Error_List(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Is_Error_List_Enabled();
int Show_Error_List();
void Reset_Error_List();
// Work-file name of the list (null: "KALKNWER.TMP").
void Set_Error_List_Name(const char* name);

// ---- governing combination of a handed-over point ---------------------------
// Sets the extra cell (point, extra) of `info` from `source`: with a check
// being handed over, a check reference to it followed by the source's terms,
// otherwise a plain copy.
int Copy_Extr_Info_To_Cell(const ExtrInfoCell* source, ExtrInfo* info, int point, int extra);
