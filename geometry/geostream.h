// Text-stream helpers of the geometry library: names between the guillemets
// « and » (code page 850 bytes 0xAE and 0xAF), a geometric object announced
// by its class name between guillemets, lines and runs of numbers, and rows
// of numbers written several to a line.
#pragma once

#include <iosfwd>

// The line reader of integers is the object library's (readIntLine).
#include "objlib/strhelp.h"

class Geometric;

inline constexpr char kGuillemetOpen = '\xAE';
inline constexpr char kGuillemetClose = '\xAF';

// At most length - 1 characters of a quoted name, outer blanks dropped.
bool readQuotedString(std::istream& in, char* buffer, int length);
bool writeQuotedString(std::ostream& out, const char* text);
// «ClassName» followed by the object's body; null (stream bad) on failure.
Geometric* readGeometricObject(std::istream& in);
bool readFloats(std::istream& in, float* values, int n);
bool readInts(std::istream& in, int* values, int n);
bool readFloatLine(std::istream& in, float* values, int n);
bool writeFloats(std::ostream& out, const float* values, int n, int perLine);
bool writeInts(std::ostream& out, const int* values, int n, int perLine);
bool fillFloats(float* values, int n, float value);
