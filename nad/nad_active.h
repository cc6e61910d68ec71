// The active national annex: the one parameter record that every check and
// factor table reads, the list of selectable annexes, the rule that makes one
// of them active, the getters and the annex entry of the component input
// file.  "Deutschland" is the fallback whenever a requested annex is missing.
#pragma once

#include <cstdio>

#include "nad/nad_record.h"

constexpr int NAD_LIST_CAPACITY = 300;

// One selectable annex.
struct NADListEntry {
    char* Name;        // the name shown to the user
    int Country;       // flag row
    int File_Number;   // 0 built-in, n for the user file n
};

// Rebuilds the list (the two built-ins, then the user files 1, 2, ... up to
// the first missing number); the active name, or null when the user data
// directory is not configured.
const char* Load_NAD_List();

// The warning shown when a requested annex is missing ("Deutschland" is
// active instead); it answers what Set_NAD answers.  The program uses the
// warning sheet; tests of the module install their own.
using NAD_Warning_Function = int (*)(const char* requested, const char* active);
void Set_NAD_Warning_Function(NAD_Warning_Function warning);

// Replaces the active name without loading the annex (the selection sheet
// marks the clicked entry with it; Load_Active_NAD then loads it).
void Set_NAD_Active_Name(const char* name);

// Number of entries and one entry of the list (null outside the list).
int Get_NAD_List_Count();
const NADListEntry* Get_NAD_List_Entry(int index);

// Resets the record to the built-in defaults and loads the active annex into
// it; 1 when an annex file was read.
int Load_Active_NAD();

// Makes the named annex active (null: "Deutschland", with the result of
// Load_Active_NAD); 0 otherwise.
int Set_NAD(const char* name);

const char* Get_NAD_Name();
// "Deutschland" and "EC-Standardparameter" as they are, any other name
// followed by " (benutzerdefiniert)"; a buffer that the next call overwrites.
const char* Get_NAD_Display_Name();
int Get_NAD_Country();
// When the active annex's file could not be read (missing, empty or
// damaged) or was read only in part, the sentence that the printed list
// sets under the annex's heading: which recommended values stand in for it;
// else null.  A buffer that the next call overwrites.  A file that is there
// but damaged ends the run with a failure status.
const char* NAD_Unread_Note();

// The sets of the active record; callers never free them.
NAD_EC0_Parameter* Get_NAD_EC0();
NAD_Lasttabellen* Get_NAD_Lasttabellen();
NAD_EC2_Parameter* Get_NAD_EC2();
NAD_EC3_Parameter* Get_NAD_EC3();
NAD_EC5_Parameter* Get_NAD_EC5();
NAD_EC6_Parameter* Get_NAD_EC6();
NAD_EC9_Parameter* Get_NAD_EC9();
int Get_NAD_Flag_Word();

// Annex entry "ACTIV_NADNAME" of the component input file.
int Read_Activ_NADName(FILE* file);
int Write_Activ_NADName(FILE* file);
int Write_NAD_Block(FILE* file);

// Resets a record to the built-in defaults (shared by the loader and the getters).
void Reset_NAD_Record(NADRecord* record);
