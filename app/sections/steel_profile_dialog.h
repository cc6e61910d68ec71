// steel_profile_dialog.h - the small sheets that edit the dimensions of a
// steel cross-section type record: the rolled-profile sheet (a profile
// named from the tables or given by h, b, s, t at the start and, when
// haunched, at the end of the beam), and the chooser that opens the sheet of
// a cross-section type for a section record.
#pragma once

struct QTyp;
struct SectionData;

// The "STAHLBAU-PROFIL" sheet for types 0 .. 5; other types return at once.
// OK writes the record, cancel leaves it unchanged.
void Edit_Steel_Profile(int type, QTyp* q);
// The remembered default designation of type 0 .. 6 (the last one
// confirmed), null for any other type.
const char* Default_Profile_Designation(int type);
// Fills the designation buffer of the rolled sheets: the designation when
// it belongs to the type's group, else the type's remembered default.
void Prepare_Profile_Designation(int type, const char* designation);
// The trimmed content of the designation buffer.
const char* Profile_Designation_Buffer();
// The designation buffer itself (49 characters, blank padded), for the text
// field of a sheet; its content set from a designation.
char* Profile_Designation_Field();
void Set_Profile_Designation_Field(const char* designation);
// Keeps a confirmed designation as the buffer's trimmed copy and as the
// remembered default of type 0 .. 6.
void Remember_Profile_Designation(int type, const char* designation);
// Opens the sheet of a cross-section type for the section's record; writes
// "Edit_Assistents_Stahl_QTyp: sbeam=0?!" to stdout without a record.
void Edit_Assistents_Stahl_QTyp(int type, SectionData* data);
