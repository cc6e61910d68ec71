// National-annex files: "NAD/Version 1", the header (country code, name, flag
// word) and one section per Eurocode part ("#EC0", "#EC2", "#EC3", "#EC5",
// "#EC6", "#EC9").  Built-in annexes lie in the NAD folder of the data
// directory, user annexes are numbered files in the NADS folder of the user
// data directory.
#pragma once

#include <cstdio>
#include <string>

#include "nad/nad_record.h"

// Writes the whole annex; the result of the last section writer.
int Write_NAD_File(FILE* file, const NADRecord* record);

// With a record: writes the user file n (through a temporary file beside it)
// and returns 1, or 0 when the user data directory is not configured or the
// file cannot be written.  With null: deletes the file and returns the
// deletion result.
int Save_NAD_File(int number, const NADRecord* record);

// Reads an annex file into the record: 1 when it was read, else 0.  A file
// without the format line or with a damaged header leaves the record as it
// was.  Each section is taken only when it is there whole with every value
// in its range; a missing or damaged one leaves its set as it was (the
// recommended values at a load) while the others are taken.  The damage is
// reported to the user.
int Read_NAD_File(FILE* file, NADRecord* record);
// As Read_NAD_File; *stand_ins gets the bit set of the sections that were
// not taken (bit n: section n of nad_ranges.h; 0 when the file was read whole).
int Read_NAD_File_Checked(FILE* file, NADRecord* record, unsigned* stand_ins);

// The standards of the sections in the bit set (bit n: section n of
// nad_ranges.h): "EN 1993", "EN 1992 und EN 1993", ...
std::string NAD_Stand_In_Norms(unsigned sections);

// Opens and reads the user file n (n > 0) or the built-in file of that name
// (n = 0), then loads the annex's load-table values and hands the flag word
// to the sets; 1 when the file was read (also when some of its sections
// were not taken), else 0.  A damaged file is named once per run for the
// same damage, however often the annex is loaded again.
int Load_NAD_File(int number, const char* name, NADRecord* record);
// As Load_NAD_File; *stand_ins gets the bit set of the sections that were
// not taken from a file that is there (0 when it was read whole or could
// not be opened; every bit when nothing of it could be taken).
int Load_NAD_File_Checked(int number, const char* name, NADRecord* record, unsigned* stand_ins);
