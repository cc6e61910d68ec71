// The range each value of an annex set can have.  A resistance factor
// gamma_M and the factor of an unfavourable action are never below 1.0 in
// the Eurocodes, a factor of a favourable action never below 0, and a
// combination coefficient psi lies between 0 and 1; the other values keep
// the range their meaning allows.  The annex reader refuses a section with a
// value outside its range, and the annex editor refuses to store one.
#pragma once

#include <cstddef>
#include <vector>

#include "nad/nad_record.h"

struct NADValueRange {
    double* real = nullptr;  // the value, or
    int* whole = nullptr;    // an integer switch
    double low = 0.0;
    double high = 0.0;       // both bounds inclusive, unless
    bool low_open = false;   // the lower bound itself is outside
    bool zero_too = false;   // 0 besides [low, high]: the action takes no part in that situation
};

using NADRangeList = std::vector<NADValueRange>;

// The annex sets, as in the file's section order.
enum NADSection { NAD_SECTION_EC0, NAD_SECTION_EC2, NAD_SECTION_EC3, NAD_SECTION_EC5,
                  NAD_SECTION_EC6, NAD_SECTION_EC9, NAD_SECTION_COUNT };

// The ranges of every value of one set of the record (the addresses point
// into the record).
NADRangeList NAD_Section_Ranges(NADRecord* record, int section);

// Whether the value is finite and inside its range.
bool NAD_Value_In_Range(const NADValueRange& range);

// The first value of the list outside its range, or -1.
int First_NAD_Value_Out_Of_Range(const NADRangeList& ranges);

// "EN 1990" ... "EN 1999" of a section (empty outside).
const char* NAD_Section_Norm(int section);

// The first value of the record outside its range: its standard into *norm,
// its value as text into text; false when every value is in range.
bool Find_NAD_Value_Out_Of_Range(const NADRecord* record, const char** norm, char* text, size_t size);
