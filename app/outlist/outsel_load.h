// Loading the output control, the print and screen selection definitions
// and the component's own objects and entries into the output selection.
#pragma once

#include <cstdio>

#include "app/outlist/outsel.h"

// Ceilings of the readers: a count beyond its ceiling, or beyond what the
// rest of the file can hold, makes the file unreadable, and so do groups of
// entries nested deeper than kMaxSelectionNesting.  File names in the
// control file must be plain names (no folder, no "..").
constexpr int kMaxOutputRecords = 10000;      // object kinds, objects per list
constexpr int kMaxOutputVariants = 1000;      // variants of the control
constexpr int kMaxSelectionChapters = 1000;   // chapters of a definition
constexpr int kMaxSelectionEntries = 100000;  // entries of a selection; items, groups, members, redirects
constexpr int kMaxSelectionNesting = 32;      // levels of group entries

// Texts between guillemets; 1 when read.
int Read_Guillemet_Text(FILE* file, char* field, int width);
int Read_Guillemet_Name(FILE* file, char* field);  // a field of 100

// The loading sequence; nonzero when the print selection was loaded.  A
// null name takes "OBJS<application number>.PSL" of the program directory.
int Load_Output_Control(const char* name);
int Load_Default_Output_Control();

OutputControl* Read_Output_Control(FILE* file);
int Read_Output_Objects(FILE* file, OutputControl* control);
int Read_Project_Output_Objects(OutputControl* control);
OutputVariant* Select_Output_Variant(OutputControl* control, int key);
// A definition file up to and including the redirects.  On a read failure
// the answer is null; with partial given, the records read so far are handed
// over there (else they are released).
OutputSelection* Read_Output_Selection_Definition(FILE* file, OutputControl* control, int mode,
                                                  OutputSelection** partial = nullptr);
int Read_Selection_Entries(FILE* file, OutputSelection* selection, SelectionEntry* parent);
int Read_Selection_Entry_List(FILE* file, OutputSelection* selection);
// Releases the entries from index count on (before any tree is built).
void Drop_Selection_Entries(OutputSelection* selection, int count);
// A damaged entries file of the component leaves none of its entries.
int Read_Project_Print_Entries(OutputSelection* selection);
int Read_Project_Screen_Entries(OutputSelection* selection);
int Copy_Numbered_Entries_to_Screen(OutputSelection* print, OutputSelection* screen);

OutputObjectKind* Find_Output_Object_Kind(OutputControl* control, int id);
SelectionEntry* New_Selection_Entry();
SelectionChapter* New_Selection_Chapter();
int Reserve_Selection_Entries(OutputSelection* selection, int n);
int Reserve_Output_Chapters(OutputSelection* selection, int n);

// File names of the current variant, or the names used when none is current.
const char* Print_Entries_File_Name(const OutputSelection* selection);
const char* Screen_Entries_File_Name(const OutputSelection* selection);
const char* Print_Definition_File_Name();
const char* Screen_Definition_File_Name();
const char* Print_State_Default_File_Name();
const char* Screen_State_Default_File_Name();
const char* Print_State_File_Name();
const char* Screen_State_File_Name();

// Releases a control or a selection with everything it owns (the program
// keeps them for the run; loading again and the tests release the old ones).
void Free_Output_Control(OutputControl* control);
void Free_Output_Selection(OutputSelection* selection);
