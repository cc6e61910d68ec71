// qimport: the imported special sections of a component.  One list of
// QImportSection records shared by all beam sections (a cross-section type
// record of type 999 points to one and counts as one use), the helpers that
// read a section's text block by block, the store file of the list (.VKD)
// and the working file "MOLT.EIN" that the thin-walled analysis reads.
#pragma once

#include <cstdio>

struct QImportSection {
  int kind;       // 1 thin-walled line model, 2 thick-walled, 0 none
  int length;     // text length including its terminating zero, 0 without text
  int uses;       // references from cross-section type records
  int mark;       // 1 when the record is to appear in the output list
  char name[28];  // 24 characters, blank padded, terminated
  char* text;     // owned, null when there is none
  QImportSection* prev;
  QImportSection* next;
};

// --- the list ---------------------------------------------------------------
QImportSection* New_Imported_Section();
void Delete_Imported_Section(QImportSection* record);
QImportSection* Copy_Imported_Section(const QImportSection* record);
void Purge_Imported_Sections();
QImportSection* Add_Imported_Section_Uses(QImportSection* record, int delta);
int Compare_Imported_Sections(const QImportSection* a, const QImportSection* b);
QImportSection* Merge_Imported_Section(QImportSection* record);
int Get_Imported_Section_Kind(const QImportSection* record);
const char* Get_Imported_Section_Name(const QImportSection* record);
int Get_Imported_Section_Number(const QImportSection* record);
QImportSection* Get_Imported_Section_By_Number(int n);
int Count_Imported_Sections();
void Clear_Imported_Section_Marks();
QImportSection* Mark_Imported_Section(QImportSection* record);
// Gives the record its text (copied, `length` bytes including the zero);
// the record's kind and name are set by the caller.
void Set_Imported_Section_Text(QImportSection* record, const char* text, int length);
// New name (blank padded or cut to 24 characters), also written into the
// text's OBJECT block at the width of the old quoted name.  1, or 0 for a
// null argument or a text without OBJECT block and quoted name (the
// record's name is changed all the same).
int Rename_Imported_Section(QImportSection* record, const char* name);

// --- reading a section's text ------------------------------------------------
int Find_Imported_Section_Block(const QImportSection* record, const char* keyword, int* count);
// The current line in a module buffer (up to 4095 bytes of it), null at the end.
const char* Next_Imported_Section_Line();
// The lines still to come of the block found last (0 without one); a count
// stored in the text never asks for more lines than this.
int Remaining_Imported_Section_Lines();
int Get_Imported_Section_Value(const QImportSection* record, const char* key, double* value);

// --- the store (component identifier + "-.VKD") ---------------------------
// Writes the list into the component's own store; an empty list removes it
// (an empty store is written instead while the shared store of earlier
// versions stands beside it).  1 on success.  A store that the last load
// refused stays as it is: an empty list leaves it (1), sections are not
// saved (reported, 0).  The shared store is never written or removed.
int Save_Imported_Sections(int number);
// Replaces the list by the records of the store to read (below).  1 when
// the list holds them: all of a whole store, none of a missing one, those
// before the first damaged record of a damaged one (which is named).  0
// for a file that is no store (its header line missing) and for one that
// is no regular file within the input bound or cannot be read: it is named,
// refused and left as it is, and the list stays as it was.
int Load_Imported_Sections(int number);
void Set_Imported_Section_Store_Extension(const char* text);
// Path of the component's own store (module buffer).
const char* Get_Imported_Section_Store_Name(int number);
// Path of the store that earlier versions shared among the components
// whose identifiers begin with the same four characters (module buffer).
const char* Get_Shared_Imported_Section_Store_Name(int number);
// The store a load reads: the component's own when anything stands at its
// name, else the shared one when that is there, else the own (module
// buffer).
const char* Get_Imported_Section_Store_To_Read(int number);

// --- the working file ("MOLT.EIN" after the component prefix) -------------
int Write_Sonderquerschnitt_File();
FILE* Open_Sonderquerschnitt_File(const char* mode);
void Set_Sonderquerschnitt_File_Name(const char* text);
// Largest magnitude of a number of an imported section (coordinates,
// thicknesses, sagittas, radii, section values); a number beyond it, or
// one that is infinite or not a number, makes the section unreadable.
constexpr double kMaxQImportMagnitude = 1e15;
// 1 when every number of the record's text (outside the quoted names) is
// finite and within kMaxQImportMagnitude; 0 otherwise.
int Imported_Section_Numbers_Sane(const QImportSection* record);
// Reads the block at the file's position (the line after its label) into
// the current thin-walled section (header, import tables) and the caller's
// per-line kinds and nine-value line records (100 entries each).  0 when
// read, 1 when refused; the limit messages go to the message file.
int Read_Sonderquerschnitt_Block(FILE* file, FILE* message_file, int* line_kinds,
                                 double* line_records, int* flags);
// 1 when <EXEC>/9T-MOLT/Q.EXE and <EXEC>/9T-MOLT/Sorbakule.exe both exist.
int Is_Newer_Molt_Installed();
