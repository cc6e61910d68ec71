// The typed formatter of table formats: field descriptions, values of each
// kind under them, and formats that must be refused instead of printed.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "feview/tabformat.h"
#include "feview/tabformat_print.h"

namespace {

std::string Formatted(const char* format, std::initializer_list<TableArg> args, bool* ok = nullptr) {
  std::string out;
  bool r = appendTableFormatted(out, format, args.begin(), args.size());
  if (ok)
    *ok = r;
  else
    EXPECT_TRUE(r) << format;
  return out;
}

// The C library as the reference for what a field description means.
template <class T>
std::string Reference(const char* format, T value) {
  char buffer[2000];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

TEST(TableFormatPrint, IntegersMatchTheirFieldDescriptions) {
  const char* formats[] = {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%.3d", "%8.3d", "%-+8.3d|",
                           "%3.0d", "%i", "%u", "%x", "%#x", "%X", "%#X", "%o", "%#o", "%#.0o",
                           "%08.3d", "%-08d|"};
  const int values[] = {0, 7, -7, 42, -12345, 255, INT_MAX, INT_MIN};
  for (const char* f : formats)
    for (int v : values)
      EXPECT_EQ(Formatted(f, {v}), Reference(f, v)) << f << " " << v;
  EXPECT_EQ(Formatted("%lld", {LLONG_MIN}), Reference("%lld", LLONG_MIN));
  EXPECT_EQ(Formatted("%lx", {-1L}), Reference("%lx", -1L));
  // A length modifier does not change the value shown: the value's own type
  // decides (with a C printf these would read the wrong argument size).
  EXPECT_EQ(Formatted("%ld|%hd|%lld|%hhd", {-7, 70000, 5, 300}), "-7|70000|5|300");
  EXPECT_EQ(Formatted("%c%c", {'a', 66}), "aB");
}

TEST(TableFormatPrint, RealsMatchTheirFieldDescriptions) {
  const char* formats[] = {"%f", "%.2f", "%8.2f", "%-8.2f|", "%08.2f", "%+.1f", "% .1f", "%.0f", "%#.0f",
                           "%e", "%.3E", "%12.4e", "%g", "%.6g", "%#g", "%G", "%10.3G", "%F", "%lf",
                           "%Lf"};
  const double values[] = {0.0, -0.0, 1.5, -1.5, 3.14159, 1e-7, -1e-7, -2.5e12, 1e300, 12345.678};
  for (const char* f : formats)
    for (double v : values) {
      if (f[1] == 'L' || f[2] == 'L')
        continue;
      // A negative value whose digits are all zero prints as its magnitude:
      // the C library's "-0.00" is no number a reader of a table wants.
      const std::string digits = Reference(f, std::fabs(v));
      const bool zero = digits.find_first_of("123456789") == std::string::npos ||
                        digits.find_first_of("123456789") > digits.find_first_of("eE");
      EXPECT_EQ(Formatted(f, {v}), zero ? digits : Reference(f, v)) << f << " " << v;
    }
  EXPECT_EQ(Formatted("%9.3f|%.2f|%+.1f|%.3e", {-0.0, -0.004, -0.04, -0.0}), "    0.000|0.00|+0.0|0.000e+00");
  EXPECT_EQ(Formatted("%9.3f|%.2f", {-0.0005, -0.005}), "   -0.001|-0.01");
  EXPECT_EQ(Formatted("%Lf", {2.5}), "2.500000");
  EXPECT_EQ(Formatted("%8.2f|%-6.1f|", {INFINITY, -INFINITY}), "     inf|-inf  |");
  EXPECT_EQ(Formatted("%08.2f", {NAN}), Reference("%08.2f", NAN));
  EXPECT_EQ(Formatted("%F", {INFINITY}), "INF");
}

TEST(TableFormatPrint, TextsWidthsFromValuesAndPercentSigns) {
  EXPECT_EQ(Formatted(" [%s]", {"kN"}), " [kN]");
  EXPECT_EQ(Formatted("%-6s|%6s|%.2s|", {"ab", "cd", "efgh"}), "ab    |    cd|ef|");
  EXPECT_EQ(Formatted("%s", {static_cast<const char*>(nullptr)}), "");
  EXPECT_EQ(Formatted("%*d|%-*d|%.*f", {5, 1, 4, 2, 3, 3.14159}), "    1|2   |3.142");
  EXPECT_EQ(Formatted("%*d|", {-4, 9}), "9   |");
  EXPECT_EQ(Formatted("100%% %d%%", {5}), "100% 5%");
  EXPECT_EQ(Formatted("ohne Wert", {}), "ohne Wert");
  // A number of the other kind is converted; a real keeps its integral part.
  EXPECT_EQ(Formatted("%5.1f|%d|%d", {3, 7.9, -7.9}), "  3.0|7|-7");
  // Values beyond the last description are left over.
  EXPECT_EQ(Formatted("%d", {1, 2, 3}), "1");
}

TEST(TableFormatPrint, FormatsThatDoNotFitTheValuesAreRefused) {
  struct Case {
    const char* format;
    std::initializer_list<TableArg> args;
  };
  const Case cases[] = {
      {"%s", {5}},                   // a number under a text conversion
      {"%d", {"text"}},              // a text under a number conversion
      {"%f", {"text"}},
      {"%c", {2.5}},
      {"%d %d", {1}},                // too few values
      {"%d", {}},
      {"%n", {1}},                   // never supported
      {"%p", {1}},
      {"%a", {1.0}},
      {"%hn", {1}},
      {"%y", {1}},                   // no such conversion
      {"%5", {1}},                   // cut off
      {"%", {1}},
      {"%.", {1.0}},
      {"%501d", {1}},                // wider than any field of a table
      {"%99999999999999999999d", {1}},
      {"%.101f", {1.0}},
      {"%*d", {1000, 1}},
      {"%*d", {-1000, 1}},
      {"%.*f", {1000, 1.0}},
      {"%*d", {2.0, 1}},             // a width must be an integer
      {"%d", {1e30}},                // an integer conversion of a real out of range
      {"%d", {NAN}},
      {"%x", {INFINITY}},
  };
  for (const Case& c : cases) {
    bool ok = true;
    Formatted(c.format, c.args, &ok);
    EXPECT_FALSE(ok) << c.format;
  }
  TableConversion conversion;
  ASSERT_TRUE(parseTableConversion("%-8.2lfRest", &conversion));
  EXPECT_TRUE(conversion.left);
  EXPECT_EQ(conversion.width, 8);
  EXPECT_EQ(conversion.precision, 2);
  EXPECT_EQ(conversion.conversion, 'f');
  EXPECT_EQ(conversion.length, 7u);
  EXPECT_FALSE(parseTableConversion("%%", &conversion));
}

// Texts of a definition file reach the output only through the typed
// formatter: a row template or format asking for more or other values than
// the writer hands over fails the write instead of reading the stack.
TEST(TableFormatPrint, TableTextsWithHostileFormatsFailTheirWrite) {
  TableFormat f;
  f.rowCount = 3;
  f.rows = new TableText[3];
  ASSERT_TRUE(f.rows[0].parse(" %s%s%s%s%n|"));
  ASSERT_TRUE(f.rows[1].parse(" %5d|%8.2f|"));
  ASSERT_TRUE(f.rows[2].parse(" %d %x %p"));
  FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_FALSE(f.writeRow(0, out, 1));
  EXPECT_FALSE(f.writeRow(2, out, 1, 2, 3));
  EXPECT_TRUE(f.writeRow(1, out, 42, 3.14159));
  EXPECT_FALSE(f.writeRow(1, out, "42", 3.14159));
  EXPECT_FALSE(f.writeRow(1, out, 42));
  std::string written(100, '\0');
  std::rewind(out);
  written.resize(std::fread(written.data(), 1, written.size(), out));
  std::fclose(out);
  EXPECT_EQ(written, "    42|    3.14|\n");

  TableText t;
  ASSERT_TRUE(t.parse(" Wert\x03\x03%s%s%s%s%s%n"));
  EXPECT_FALSE(t.formatArgs(nullptr, 0));
  EXPECT_STREQ(t.text, " Wert");
  // A result longer than the 999 characters kept is cut, not overrun.
  ASSERT_TRUE(t.parse(" x\x03\x03%500d%500d%500d"));
  const TableArg args[] = {1, 2, 3};
  EXPECT_TRUE(t.formatArgs(args, 3));
  EXPECT_EQ(std::string(t.text).size(), 999u);
}

// Counts of a definition entry that the rest of the file cannot hold (a
// fuzzing finding: 581,087,838 header texts from 30 bytes) fail the entry
// before anything is allocated for them.
TEST(TableFormatCounts, CountsBeyondTheFileFailTheEntry) {
  const char* bodies[] = {
      "581087838 0 0\n",                         // header texts
      "0 0 0\n99999 0\n",                       // title texts
      "0 0 0\n0 0\n0 2000000000\n",            // footer texts
      "0 0 0\n0 0\n0 0\n2000000000\n1 2\n",  // column widths
      "0 0 0\n0 0\n0 0\n0\n0 0 1 0 0 0 0 2000000000\n x\n",   // row templates
  };
  for (const char* body : bodies) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(body, f);
    std::rewind(f);
    TableFormat format;
    EXPECT_FALSE(format.readBody(f)) << body;
    EXPECT_EQ(format.headerTexts[0], nullptr);
    EXPECT_EQ(format.rows, nullptr);
    std::fclose(f);
  }
}

}  // namespace
