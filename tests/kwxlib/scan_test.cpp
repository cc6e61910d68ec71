// The number readers against the C library's own fscanf/sscanf: the same
// result, the same value bit for bit and the same characters consumed, on a
// table of awkward inputs, on random texts of number characters and at every
// position of the fuzz seeds of the check-model readers.
#include "kwxlib/scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Kind { Int, Double, Float };

struct Outcome {
    int ok;
    uint64_t bits;   // the stored value's bits, or the untouched sentinel
    std::string rest;  // what the stream still holds
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "ok=" << o.ok << " bits=" << std::hex << o.bits << std::dec << " rest=\"" << o.rest << "\"";
}

std::string rest_of(FILE* f)
{
    std::string r;
    for (int c; (c = std::getc(f)) != EOF;) r.push_back(static_cast<char>(c));
    return r;
}

template <class T>
uint64_t bits_of(T v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return b;
}

// One read from a stream over `text`, by the library (`library`) or by ours.
Outcome read_stream(const std::string& text, Kind kind, bool library)
{
    // A stream over a copy of the bytes (fmemopen wants at least one byte).
    std::string bytes = text;
    FILE* f = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
    if (!f) return {-9, 0, {}};
    Outcome o{};
    if (kind == Kind::Int) {
        int v = 0x5A5A5A5A;
        o.ok = library ? std::fscanf(f, " %d", &v) == 1 : Scan_Int(f, &v);
        o.bits = bits_of(v);
    } else if (kind == Kind::Double) {
        double v = -7.25;
        o.ok = library ? std::fscanf(f, " %lf", &v) == 1 : Scan_Double(f, &v);
        o.bits = bits_of(v);
    } else {
        float v = -7.25f;
        o.ok = library ? std::fscanf(f, " %f", &v) == 1 : Scan_Float(f, &v);
        o.bits = bits_of(v);
    }
    o.rest = rest_of(f);
    std::fclose(f);
    return o;
}

// One read from a string; on success also how much was taken.
Outcome read_text(const std::string& text, Kind kind, int base, bool library)
{
    Outcome o{};
    const char* s = text.c_str();
    int used = -1;
    if (kind == Kind::Int) {
        int v = 0x5A5A5A5A;
        if (library) {
            o.ok = std::sscanf(s, base == 0 ? "%i%n" : "%d%n", &v, &used) >= 1;
        } else {
            const char* end = s;
            o.ok = Scan_Text_Int(s, base, &v, &end);
            used = int(end - s);
        }
        o.bits = bits_of(v);
    } else {
        double v = -7.25;
        if (library) {
            o.ok = std::sscanf(s, "%lf%n", &v, &used) >= 1;
        } else {
            const char* end = s;
            o.ok = Scan_Text_Double(s, &v, &end);
            used = int(end - s);
        }
        o.bits = bits_of(v);
    }
    if (o.ok) o.rest = std::to_string(used);
    return o;
}

void expect_same(const std::string& text)
{
    for (Kind k : {Kind::Int, Kind::Double, Kind::Float})
        ASSERT_EQ(read_stream(text, k, false), read_stream(text, k, true))
            << "stream \"" << text << "\" kind " << int(k);
    ASSERT_EQ(read_text(text, Kind::Int, 10, false), read_text(text, Kind::Int, 10, true)) << "%d \"" << text << "\"";
    ASSERT_EQ(read_text(text, Kind::Int, 0, false), read_text(text, Kind::Int, 0, true)) << "%i \"" << text << "\"";
    ASSERT_EQ(read_text(text, Kind::Double, 10, false), read_text(text, Kind::Double, 10, true))
        << "%lf \"" << text << "\"";
}

TEST(NumberScan, AwkwardInputsReadAsTheLibraryReadsThem)
{
    const std::vector<std::string> cases = {
        "", " ", "\n\n\t\v\f\r 42 x", "42", "-42", "+42", "-", "+", "- 1", "+-1", "--1", "007", "0x1A", "0X", "0x",
        "0xg", "-0x10", "0777", "089", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967297",
        "99999999999999999999999", "-99999999999999999999999", "000000000000000000000000000001",
        "1.5", ".5", "5.", ".", "-.", "+.e1", "1e", "1e+", "1e-", "1e+-3", "1e5", "1E-5", "1e5.3", "1.2.3",
        "1.350000e+00", "-4.500000e-01", "1.0e308", "1e309", "-1e309", "1e-320", "1e-400", "4.9e-324",
        "2.2250738585072011e-308", "0.1", "0.30000000000000004", "123456789012345678", "9007199254740993",
        "9007199254740993.0", "1234567890123456789012345.5", "1e22", "1e23", "12345e-22", "12345e-25",
        "0.000000000000000000000000001", "-0", "-0.0", "0e999999999999", "inf", "INF", "-inf", "infinity",
        "Infinity!", "infin", "infx", "inx", "i", "nan", "NaN", "-nan", "nan(123)", "na", "nax", "n", "0x1p3",
        "0x1.8p-2", "0xp1", "0x.p1", "0x.8", "0X1P", "0x1p+", "0xABCDEFp-4", "0x1e3", "0x1p1e", "1p3", "e5",
        "-e5", "x1", "\xff" "1", "1\xff", "12 34", "12\n34", "  \n  7\n", "3,5", "3;5", "\t-0.5e-3\t",
        std::string("1\0" "2", 3), std::string("\0" "5", 2), std::string(100, '9'), "1." + std::string(80, '3'),
        std::string(70, '0') + "1.5", "1e" + std::string(40, '0') + "5",
    };
    for (const std::string& c : cases) expect_same(c);
}

TEST(NumberScan, RandomTextsOfNumberCharactersReadAsTheLibraryReadsThem)
{
    std::string alphabet = " \t\n+-0123456789..eEpPxXinfatyINFNAT(),;_";
    alphabet.push_back('\0');
    std::mt19937 rng(20261228);
    for (int i = 0; i < 60000; ++i) {
        const int len = int(rng() % 12);
        std::string s;
        for (int k = 0; k < len; ++k) s.push_back(alphabet[rng() % alphabet.size()]);
        expect_same(s);
        if (HasFatalFailure()) return;
    }
}

// Printed doubles of every precision and scale, as the program's files hold
// them, convert to the library's value bit for bit.
TEST(NumberScan, PrintedDoublesConvertAsTheLibraryConvertsThem)
{
    std::mt19937_64 rng(1228);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    char text[128];
    for (int i = 0; i < 40000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, int(rng() % 61) - 30);
        const int digits = int(rng() % 21);
        const char* form = (i & 1) ? "%.*e" : (i & 2) ? "%.*g" : "%.*f";
        std::snprintf(text, sizeof text, form, digits, v);
        ASSERT_EQ(read_text(text, Kind::Double, 10, false), read_text(text, Kind::Double, 10, true)) << text;
        if (i % 16 == 0) { ASSERT_EQ(read_stream(text, Kind::Double, false), read_stream(text, Kind::Double, true)) << text; }
    }
}

// The same for floats as the readers of single-precision records take them.
TEST(NumberScan, PrintedFloatsConvertAsTheLibraryConvertsThem)
{
    std::mt19937_64 rng(2812);
    std::uniform_real_distribution<float> mantissa(-10.0f, 10.0f);
    char text[128];
    for (int i = 0; i < 20000; ++i) {
        const float v = mantissa(rng) * std::pow(10.0f, float(int(rng() % 25) - 12));
        const int digits = int(rng() % 12);
        const char* form = (i & 1) ? "%.*e" : (i & 2) ? "%.*g" : "%.*f";
        std::snprintf(text, sizeof text, form, digits, double(v));
        ASSERT_EQ(read_stream(text, Kind::Float, false), read_stream(text, Kind::Float, true)) << text;
    }
}

// Every position of the seed files of the readers that use these scans.
TEST(NumberScan, EveryPositionOfTheCheckModelSeedsReadsAsTheLibraryReadsIt)
{
    const std::filesystem::path root = std::filesystem::path(BREL_FIXTURES) / "fuzz";
    int files = 0;
    for (const char* dir : {"nwin", "nachweise_section", "input_file"}) {
        for (const auto& e : std::filesystem::directory_iterator(root / dir)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string text = ss.str();
            ++files;
            for (size_t at = 0; at < text.size(); ++at) {
                const std::string piece = text.substr(at, 48);
                for (Kind k : {Kind::Int, Kind::Double})
                    ASSERT_EQ(read_stream(piece, k, false), read_stream(piece, k, true))
                        << e.path() << " at " << at << " kind " << int(k);
                ASSERT_EQ(read_text(piece, Kind::Int, 0, false), read_text(piece, Kind::Int, 0, true))
                    << e.path() << " at " << at;
                ASSERT_EQ(read_text(piece, Kind::Double, 10, false), read_text(piece, Kind::Double, 10, true))
                    << e.path() << " at " << at;
            }
        }
    }
    EXPECT_GE(files, 3);
}

// Several numbers in a row stop at the first that fails, as one fscanf does.
TEST(NumberScan, RowsStopAtTheFirstMissingNumber)
{
    struct Case {
        const char* text;
        int ok;
        int values[3];
    } cases[] = {{"1 2 3", 1, {1, 2, 3}}, {"1 2 x", 0, {1, 2, 0}}, {"1\n\n2\n3 9", 1, {1, 2, 3}}, {"", 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        ASSERT_TRUE(f);
        std::fputs(c.text, f);
        std::rewind(f);
        int v[3] = {0, 0, 0};
        EXPECT_EQ(Scan_Ints(f, v, 3), c.ok) << c.text;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(v[k], c.values[k]) << c.text;
        std::fclose(f);
    }
}

}  // namespace
