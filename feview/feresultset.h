// Result sets of an FE view world: dense tables of float values per row
// (node) with optional row ids, read from and written to text and binary
// object streams.  The row text form is a header line (value count, row
// number from 1, id, as the flags ask) and a line of the value columns.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "geometry/geometric.h"

enum : uint32_t {
    RESULTSET_ROW_NUMBERS = 1, // each row carries its number in the text form
    RESULTSET_ROW_IDS = 2,     // each row carries an id
    RESULTSET_ROW_COUNTS = 4,  // each row carries its value count in the text form
};

struct FEViewResultSet {
    int32_t rowCount = 0;
    int32_t rowWidth = 0;   // value columns + extra columns
    int32_t capacity = 0;   // floats allocated in values
    int32_t extraCount = 0; // zero-filled columns at the end of each row
    uint32_t flags = 0;
    float* values = nullptr;
    int32_t* ids = nullptr;

    void release();
    bool resize(int rows, int valueCount, int extra, uint32_t flags);
    // The "getValues" reader; false (stream failed, message printed) on error.
    bool readText(std::istream& in, int rows, int valueCount, int extra, uint32_t flags, int tail);
    void storeText(std::ostream& out) const;
    bool readBinary(std::streambuf& in, int rows, int valueCount, int extra, uint32_t flags);
    void storeBinary(std::streambuf& out) const;
    float value(int row, int column, ValueStatus* status) const;
    int32_t id(int row, ValueStatus* status) const;
    float* row(int row, int* width);
    void remapColumns(const int* source, const int* target, int n, const char* mask, int maskLength);
};

// Rows and values a stream may announce for one set.
inline constexpr int64_t kMaxResultSetFloats = int64_t(1) << 26;
