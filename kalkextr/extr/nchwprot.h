// The check protocol "NWEP.TMP": one sectioned text file into which the
// checks of a check run write their export protocol, each piece under a
// section tag of three numbers, and the copying of chosen sections into
// another file.  The section writer serves other text files as well.
#pragma once
#include <cstdio>

FILE* Open_Nachweis_Protocol(const char* mode);  // null mode: "w+"
FILE* Get_Nachweis_Protocol();
int Begin_Protocol_Section(FILE* file, int a, int b, int c);
int End_Protocol_Section(FILE* file);
int Begin_Nachweis_Protocol_Section(int a, int b, int c);
int End_Nachweis_Protocol_Section();
int Append_Nachweis_Protocol(FILE* file, const char* prefix);
int Copy_Protocol_Section(FILE* from, FILE* to, int a, int b, int c);
int Copy_Nachweis_Protocol_Section(FILE* to, int a, int b, int c);
// kind 1 begin tag, 2 end tag, 0 the number alone, other the "#?" form; a
// module buffer that the next call overwrites.
const char* Format_Protocol_Tag(int a, int b, int c, int kind);
// Forgets the open section without writing its closing marker.
void Forget_Protocol_Section();
int Close_Nachweis_Protocol();
int Delete_Nachweis_Protocol();
