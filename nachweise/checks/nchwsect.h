// nchwsect.h - the checks section "NACHWEISE-2003" on the check editor's
// side: the reader that builds the editor's model from the section (also the
// older "NACHWEISE-2001"), the writer, and the global settings lines.  The
// argument block "NACHWEISE-ARGS" is read and written by the calculation
// side's code (kalkextr/model/nchwsect.h), which both sides share.
#pragma once

#include <cstdio>

void Read_Nachweise_Section(std::FILE* file);
int Write_Nachweise_Section(std::FILE* file);

// The settings lines alone (the end of the section).
void Read_Nachweise_Settings(std::FILE* file);
void Write_Nachweise_Settings(std::FILE* file);

// Writes an object list: "     0" for none, else the count and the numbers,
// thirty to a line.
void Write_Nchw_Object_List(std::FILE* file, const int* list);

// Hook called for a file without a checks section; does nothing.
void Nachweis_Empty_Hook();
