// profil: rolled profiles by name.  Turns a profile name (IPE300, HEA200,
// R21.3X2.3, ...) into the 35 section values of the profile table and a
// family code, with a one-entry cache of the last answer, a small registry
// of profiles by number and a by-reference interface for callers that pass
// names as fixed-length character fields.
//
// The table file PROFIL (in the directory named by DATA) holds 160-byte
// records sorted by upper-case name: 16 bytes name (blank padded), 35
// float32 values, 4 type characters.  Our table holds fewer than the 2364
// records the layout allows, so the look-ups take the record count from the
// file's size (at most 2364) instead of assuming the full table.  For the
// same reason the block of circular hollow sections does not start at the
// fixed byte offset 143040 of the full table: Find_Profil_Rohr_Block finds
// its start by bisection on the names whenever the file is not the full
// table.  The slot map of the values is written in profgen.h and
// data/README.md.  When the profile database is in use (profdata.h) the
// values come from it instead.
#pragma once

#include <string>

#include <cstdio>

enum ProfilFamily {
  PROFIL_UNKNOWN = 0,
  PROFIL_I = 1,       // I and H sections
  PROFIL_T = 2,       // T sections, also halved I sections
  PROFIL_U = 3,       // channels (U and C)
  PROFIL_RHS = 4,     // rectangular and square hollow sections
  PROFIL_L = 5,       // angles
  PROFIL_Z = 6,       // Z sections
  PROFIL_CHS = 7,     // circular hollow sections
  PROFIL_FLAT = 11,   // flats
  PROFIL_ROUND = 12,  // round bars
};

constexpr int PROFIL_MAX_RECORDS = 2364;
constexpr int PROFIL_RECORD_BYTES = 160;
constexpr int PROFIL_DATABASE_RESULT = 65536;
constexpr long PROFIL_FULL_TABLE_ROHR_OFFSET = 143040;

// 1-based record number in PROFIL, 65536 when the values came from the
// profile database, 0 when the profile is unknown or no source could be
// read.  On success values[0..34] and type (4 characters + terminator) are
// filled; an unknown profile, and one whose record is not usable (see
// Profil_Lookup_Fault), gives values 0 and type "ERR"; an unreadable table
// leaves both untouched.
int Get_Profil_Values(const char* name, float* values, char* type);

// Family code of a name (ProfilFamily); 0 for a null name.
int Get_Profil_Type(const char* name);

// True for a hollow section of a hot-finished series (EN 10210): the square
// and rectangular MSH sections (a leading '-' of a turned profile is
// skipped).  The cold-formed QR and RR series (EN 10219) and the tube
// catalogue, whose diameters and walls come from EN 10210, EN 10219 and
// EN 10220 alike and so do not tell how a tube was made, answer false.
bool Is_Profil_Hot_Finished(const char* name);

// Bisection over an open table file with `count` records (at most 11
// rounds).  Cuts the name at its first blank in place.  The 1-based record
// number, or 0 with values 0 and type "ERR".
int Search_Profil_File(char* name, FILE* file, int count, float* values, char* type);
int Profil_Not_In_File(char* name, FILE* file, int count, float* values, char* type);

// Number of records of an open table file: its size / 160, at most 2364.
int Get_Profil_File_Count(FILE* file);
// DATA/PROFIL, empty when DATA is not set.
std::string Profil_Table_Path();

// Why a look-up of a name gives no values (Profil_Lookup_Fault) or what is
// wrong with the whole table (Profil_Table_Fault).
enum ProfilFault {
  PROFIL_FOUND = 0,         // the values are there and usable
  PROFIL_NO_TABLE = 1,      // the table cannot be opened
  PROFIL_EMPTY_TABLE = 2,   // it holds no record
  PROFIL_NOT_IN_TABLE = 3,  // it does not hold the name
  PROFIL_BAD_VALUE = 4,     // its record has a plate dimension or a section value that is not usable
  PROFIL_CUT_TABLE = 5,     // it ends within a record
};

// The fault of a look-up of the name, and into reason (CP850) the
// profile and what is wrong, as a checking engineer reads it;
// an empty reason for PROFIL_FOUND.  A record of the table or the profile
// database is usable when its h, b, s and t lie within the extent of a
// plate dimension and its radii r1, r2 within that of a distance
// (plate_limits.h), and its section values (area, second moments, tan of
// the principal axes' angle, centroid and, in the table, shear centre) pass
// the test of section_values_fault.h.  Get_Profil_Values answers 0 for any
// other.
int Profil_Lookup_Fault(const char* name, char* reason, int size);

// The test of the whole table the start makes: PROFIL_FOUND when it can be
// opened, holds records and every record is usable (or the profile database
// stands in for it); else the fault, and in *message the box's text naming
// the file and, for a damaged record, the profile and its value.
int Profil_Table_Fault(std::string* message);


// Byte offset of the first circular hollow section (a name "R<digits>...")
// of an open table file: 143040 for the full table, otherwise found by
// bisection; -1 when the file holds none.
long Find_Profil_Rohr_Block(FILE* file);

// Registry of profiles by number (ids 131072 + position).
int Register_Profil(const char* name);
int Get_Registered_Profil(const char* name, float* values, int n, int* family);
int Get_Registered_Profil_By_Id(int id, char* name_buffer, int buffer_size, float* values, int n,
                                int* family);

// By-reference forms: names are character fields of a given length without
// terminator (at most 35 characters used); the result goes to *result.
void Get_Profil_Values_Ref(int* result, float* values, const char* name, const int* name_length);
void Register_Profil_Ref(int* result, const char* name, const int* name_length);
void Get_Registered_Profil_Ref(int* result, float* values, const int* n, int* family, const char* name,
                               const int* name_length);
void Get_Registered_Profil_By_Id_Ref(int* result, const int* id, float* values, const int* n, int* family,
                                     char* name_field, const int* field_length);
