// String helpers for the string fields of objects: copies and releases with
// one shared empty string that stands for a missing text, strings in binary
// object streams (a 4-byte length, then the bytes without terminator), and
// readers of a fixed number of numbers from a text stream.
#pragma once

#include <cstddef>
#include <fstream>
#include <iosfwd>

// The library's one empty string; never freed, never copied.
extern const char* const sharedEmptyString;

char* dupStr(const char* s);       // null or the shared empty string -> shared empty string
char* dupStrOrNull(const char* s); // null -> null
void freeStr(const char* s);       // not null, not the shared empty string
void freeStrOrNull(const char* s);

void writeStrBin(std::streambuf& out, const char* s);
char* readStrBin(std::streambuf& in);       // the shared empty string on failure
char* readStrBinOrNull(std::streambuf& in); // null on failure

// One line (at most 199 characters) with up to n numbers separated by white
// space; 0 with every value 0 when no line could be read, else 1 with the
// values the line does not hold set to 0.
int readDoubleLine(std::istream& in, double* values, int n);
int readIntLine(std::istream& in, int* values, int n);
// n extractions; the count read, the rest set to 0.
int extractDoubles(std::istream& in, double* values, int n);
int extractInts(std::istream& in, int* values, int n);

// The work file prefix + name opened as an input file stream with the
// caller's mode: success clears the stream state, failure adds the fail
// state.  A name that does not fit the 260 characters of a component path
// leaves the stream as it was, not opened.  The work-file names come from the
// function that the program installs at start-up (the environment library's
// Make_Workfile_Name: buffer, name, size -> buffer, or null when the name does
// not fit); without one no name fits.
using Workfile_Name_Fct = char* (*)(char* buffer, const char* name, std::size_t size);
void Set_Workfile_Name_Function(Workfile_Name_Fct fct);
std::ifstream& openWorkIfstream(std::ifstream& stream, const char* name, std::ios::openmode mode);
