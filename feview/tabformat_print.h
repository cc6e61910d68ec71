// tabformat_print.h - the typed formatter of table formats.  The texts of a
// table format come from a definition file, so they are never handed to the
// C library as a format: each field description ("%", flags, width,
// precision, length, conversion) is parsed here, checked against the type of
// the value it receives, and printed through a fixed format of the program.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

// One value handed to a table text: an integer, a real or a text.
struct TableArg {
    enum class Kind { Integer, Real, Text };
    Kind kind = Kind::Integer;
    long long integer = 0;
    double real = 0.0;
    const char* text = nullptr;

    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    TableArg(T value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    TableArg(T value) : kind(Kind::Real), real(static_cast<double>(value)) {}
    TableArg(const char* value) : kind(Kind::Text), text(value) {}
    TableArg(char* value) : kind(Kind::Text), text(value) {}
};

// One field description of a format text, as parsed.
struct TableConversion {
    bool left = false;       // "-"
    bool plus = false;       // "+"
    bool space = false;      // " "
    bool alternate = false;  // "#"
    bool zero = false;       // "0"
    int width = -1;          // -1: none; -2: taken from an argument ("*")
    int precision = -1;      // -1: none; -2: taken from an argument (".*")
    bool wide = false;       // "l", "ll", "j", "z", "t": 64-bit integers
    char conversion = 0;     // d i u o x X c s f F e E g G
    size_t length = 0;       // bytes of the description from the "%"
};

// Widths and precisions above these are refused: no field of a table is
// that wide, and a refused format cannot make one output grow without bound.
constexpr int kTableFieldWidthLimit = 500;
constexpr int kTablePrecisionLimit = 100;

// Parses the field description that begins at the "%" at `at`; false for
// anything that is not a complete, supported description ("%%" is text,
// not a description; "%n" and "%p" are never supported).
bool parseTableConversion(const char* at, TableConversion* out);

// Appends `format` with its descriptions replaced by the values in order;
// "%%" gives "%".  False, with out possibly half written, for a bad
// description, a value of the wrong kind, too few values, or an integer
// conversion of a real that is not finite or out of range.  Values beyond
// the last description are ignored.
bool appendTableFormatted(std::string& out, const char* format, const TableArg* args, size_t count);

// Prints one value under one parsed description (width and precision
// already resolved, neither -2).
bool appendTableValue(std::string& out, const TableConversion& c, const TableArg& value);
// The same for a real (what appendTableValue writes for TableArg(value)),
// without the dispatch on the value's kind: the rows of a result table.
bool appendTableReal(std::string& out, const TableConversion& c, double value);
