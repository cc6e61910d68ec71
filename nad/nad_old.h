// Older annex records.  Before every annex had a file of its own, the user
// annexes stood as "#NAD" blocks in one file "NADs-EC2.DEF" of the user data
// directory, and a component file carried its annex values in a block
// "ACTIV_NAD_EC2"; both hold only the EN 1992, EN 1993 and EN 1995 sets and
// the building part of the EN 1990 set.  The one-time migration turns the
// blocks into numbered annex files; the older list matches the block of an
// older component file against them and names the annex to activate.
#pragma once

#include <cstdio>

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

// The building partial factors (EN 1990 values 1 to 56) followed by psi0,
// psi1, psi2 of the 12 building categories.
constexpr int NAD_OLD_LOAD_FACTORS = 92;
constexpr int NAD_OLD_NAME_SIZE = 32;

struct OldNADRecord {
    int Country;  // 19 "EC-Standardparameter", 17 "lokale Definitionen", else from the block
    int Kind;     // 0 the built-in record, 1 from "NADs-EC2.DEF", 2 from a component file
    char Name[NAD_OLD_NAME_SIZE];
    NAD_EC2_Parameter EC2;
    NAD_EC3_Parameter EC3;
    NAD_EC5_Parameter EC5;
    double Lastfaktoren[NAD_OLD_LOAD_FACTORS];
    OldNADRecord* Previous;
    OldNADRecord* Next;
};

// The migration: once per user data directory (the NADS folder marks it as
// done) every block of "NADs-EC2.DEF" becomes the user annex file 1, 2, ...;
// a damaged block is reported and left out.  0 when nothing was to do or the
// migration ran, else the result of writing an error line.
int Safeguard_Proper_Version();

// A new record "EC-Standardparameter" with the default values, appended to
// the older list and made current; null when memory is exhausted.
OldNADRecord* New_Old_NAD_Record();
// Loads the older list (the built-in record, then the blocks of
// "NADs-EC2.DEF"); the record with country code 18, or null.
OldNADRecord* Load_Old_NAD_List();
// The block "Lastfaktoren" into the 92 load factors; the result of the last
// read (0 when the block does not start with that word).
int Read_Old_Lastfaktoren(FILE* file, double* factors);
// The block behind "ACTIV_NAD_EC2" of an older component file, matched
// against the older list; 1.
int Read_Old_NAD_Record(FILE* file);
// Loads the older list when needed and reads the block "ACTIV_NAD_EC2" of
// the component file; 1 when it was found and read, else 0.
int Read_Activ_NAD_EC2(FILE* file);
int Read_Activ_NAD_EC2_Block(FILE* file);
// The current record's name, "*** unbekannt ***" when there is none.
const char* Get_NAD_EC2_Name();

// Frees the older list (tests start afresh with it).
void Free_Old_NAD_List();
