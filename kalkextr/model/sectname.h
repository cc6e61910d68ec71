// sectname.h - the name field of the two exchange sections: a name between
// the environment's guillemets, as both section readers take it.
#pragma once

#include <cstdio>
#include <string>

// Reads a name between the guillemets after any white space: at most 99
// characters are kept, trailing blanks trimmed; a missing opening or
// closing guillemet fails the field.
bool Read_Section_Name(FILE* file, std::string& out);
