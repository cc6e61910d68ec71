// The sections of an annex file, each read and tested on its own.  A
// section holds the lines its writer writes, each with its fixed meaning:
// a section is taken only when every line is there with the values it
// should hold (numbers where numbers belong, the keyword lines as they are
// written) and every value is finite and inside its range.  Otherwise the
// set keeps the values it had (the recommended ones at an annex load).
#pragma once

#include <cstdio>
#include <string>

#include "nad/nad_ranges.h"
#include "nad/nad_record.h"

// "#EC0" ... "#EC9".
const char* NAD_Section_Keyword(int section);

// Reads the section of the annex file into the record's set.  True when it
// was taken; otherwise *damage says where the file fails ("Abschnitt #EC3
// fehlt", "Abschnitt #EC3, Zeile 198: 0.001", ...) and the set is as it was.
bool Read_NAD_File_Section(FILE* file, int section, NADRecord* record, std::string* damage);
