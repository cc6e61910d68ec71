// Tests of the text helpers: keyword lines, quoted texts, text blocks,
// trimming, fixed widths, conversions and the file-name check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kwxlib/kwxtext.h"
#include "test_util.h"

using kwxtest::Contents_Of;
using kwxtest::Stream_Of;

namespace {

// The rest of the stream from its current position.
std::string Rest(FILE *f) {
  std::string s;
  int c;
  while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
  return s;
}

std::string Write_Block(const char *text) {
  FILE *f = std::tmpfile();
  Write_Text_Block(f, text);
  std::string s = Contents_Of(f);
  std::fclose(f);
  return s;
}

}  // namespace

TEST(KeywordTest, FindSectionKeywordRewindsAndReadsTheNumber) {
  FILE *f = Stream_Of("x\nEINWIRK-2003 7\nrest\nK\n");
  std::fgetc(f);
  int number = -1;
  EXPECT_EQ(Find_Section_Keyword("EINWIRK-2003", f, &number), 1);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(Rest(f), "rest\nK\n");  // the file stands behind that line
  number = -1;
  EXPECT_EQ(Find_Section_Keyword("K", f, &number), 1);
  EXPECT_EQ(number, -1);  // no number behind the keyword: unchanged
  EXPECT_EQ(Find_Section_Keyword("FEHLT", f, nullptr), 0);
  std::fclose(f);

  // A long line's continuation is no line of its own.
  std::string longline(600, 'a');
  longline.replace(511, 1, "K");
  f = Stream_Of(longline + "\nK 3\n");
  EXPECT_EQ(Find_Section_Keyword("K", f, &number), 1);
  EXPECT_EQ(number, 3);
  std::fclose(f);
}

TEST(KeywordTest, SeekKeywordLineComparesWholeLineStarts) {
  struct Case {
    const char *text;
    const char *keyword;
    int found;
    const char *rest;
  } cases[] = {
      {"abc\n#EOC\nnext\n", "#EOC", 1, "next\n"},  // directly after a three-character line
      {"#EO\n#EOC tail\nx", "#EOC", 1, "x"},
      {"#EOCX\n", "#EOC", 1, ""},
      {"#EO", "#EOC", 0, ""},
      {"\n\n", "#EOC", 0, ""},
  };
  for (const Case &c : cases) {
    FILE *f = Stream_Of(c.text);
    EXPECT_EQ(Seek_Keyword_Line(f, c.keyword, 0), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(Rest(f), c.rest) << c.text;
    }
    std::fclose(f);
  }
  FILE *f = Stream_Of("A\nB\nA\n");
  EXPECT_EQ(Seek_Keyword_Line(f, "A", 0), 1);
  EXPECT_EQ(Seek_Keyword_Line(f, "A", 0), 1);
  EXPECT_EQ(Seek_Keyword_Line(f, "A", 0), 0);
  EXPECT_EQ(Seek_Keyword_Line(f, "B", 1), 1);  // from the start again
  EXPECT_EQ(Seek_Keyword_Line(f, "", 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(f, nullptr, 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(nullptr, "A", 1), 0);
  std::fclose(f);
}

TEST(LineTest, SkipAndReadLines) {
  FILE *f = Stream_Of("eins\nzweite Zeile\nx");
  EXPECT_EQ(Skip_Line(f), '\n');
  char buf[6];
  EXPECT_EQ(Read_Line(f, buf, sizeof buf), 6);  // 5 characters kept, the rest skipped
  EXPECT_STREQ(buf, "zweit");
  EXPECT_EQ(Read_Line(f, buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "x");
  EXPECT_EQ(Skip_Line(f), EOF);
  EXPECT_EQ(Read_Line(nullptr, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Line(f, nullptr, 4), -1);
  EXPECT_EQ(Read_Line(f, buf, 0), -1);
  std::fclose(f);

  f = Stream_Of("abc\ndef");
  char line[16];
  EXPECT_EQ(Read_Text_Line(line, sizeof line, f), line);
  EXPECT_STREQ(line, "abc");
  EXPECT_EQ(Read_Text_Line(line, sizeof line, f), line);
  EXPECT_STREQ(line, "def");
  EXPECT_EQ(Read_Text_Line(line, sizeof line, f), nullptr);
  EXPECT_EQ(Read_Text_Line(line, 0, f), nullptr);
  std::fclose(f);

  f = Stream_Of(" \t\n x");
  EXPECT_EQ(Skip_Blanks(f), 'x');
  EXPECT_EQ(Skip_Blanks(f), EOF);
  std::fclose(f);
}

TEST(QuotedTest, WriteAndReadQuotedStrings) {
  FILE *f = std::tmpfile();
  EXPECT_EQ(Write_Quoted_String(f, "Tr\x84ger 1"), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Contents_Of(f), "\xAETr\x84ger 1\xAF\xAE\xAF");
  std::fclose(f);
  EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);

  struct Case {
    const char *text;
    int result;
    const char *value;
    const char *rest;
  } cases[] = {
      {" \t\n\xAE" "abc\xAF rest", 3, "abc", " rest"},
      {"\xAE\xAF" "x", 0, "", "x"},
      {"x\xAE" "a\xAF", 0, "", "\xAE" "a\xAF"},  // the byte read in place of the guillemet is gone
      {"\xAE" "ohne Ende", 9, "ohne Ende", ""},
      {"", 0, "", ""},
  };
  for (const Case &c : cases) {
    FILE *in = Stream_Of(c.text);
    char buf[100];
    std::memset(buf, 'z', sizeof buf);
    EXPECT_EQ(Read_Quoted_String(in, buf), c.result) << c.text;
    EXPECT_STREQ(buf, c.value);
    EXPECT_EQ(Rest(in), c.rest);
    std::fclose(in);
  }
}

TEST(QuotedTest, QuotedTextLimitsAndTheClosingGuillemet) {
  // 99 characters exactly: the closing guillemet is taken as well.
  std::string name(99, 'n');
  FILE *f = Stream_Of("\xAE" + name + "\xAF\xAE" "b\xAF");
  char buf[100];
  EXPECT_EQ(Read_Quoted_String(f, buf), 99);
  EXPECT_EQ(std::string(buf), name);
  EXPECT_EQ(Read_Quoted_String(f, buf), 1);
  EXPECT_STREQ(buf, "b");
  std::fclose(f);

  // Longer than 99: stops after 99, the rest stays in the stream.
  f = Stream_Of("\xAE" + std::string(120, 'm') + "\xAF");
  EXPECT_EQ(Read_Quoted_String(f, buf), 99);
  EXPECT_EQ(Rest(f), std::string(21, 'm') + "\xAF");
  std::fclose(f);

  char text[256];
  f = Stream_Of("\xAE" + std::string(300, 't') + "\xAF x");
  EXPECT_EQ(Read_Quoted_Text(f, text), 255);
  EXPECT_EQ(std::strlen(text), 255u);
  std::fclose(f);
  f = Stream_Of("  y");
  EXPECT_EQ(Read_Quoted_Text(f, text), -1);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(Rest(f), "");
  std::fclose(f);
}

TEST(QuotedTest, DelimitedStrings) {
  FILE *f = std::tmpfile();
  EXPECT_EQ(Write_Delimited_String(f, "Profil", '\'', '\''), 0);
  EXPECT_EQ(Write_Delimited_String(f, nullptr, '<', '>'), 0);
  EXPECT_EQ(Contents_Of(f), "'Profil'<>");
  std::fclose(f);
  EXPECT_EQ(Write_Delimited_String(nullptr, "x", '<', '>'), 1);

  f = Stream_Of("  'HEB 300' <abcdefgh> x<");
  char buf[5];
  EXPECT_EQ(Read_Delimited_String(f, buf, sizeof buf, '\'', '\''), 4);
  EXPECT_STREQ(buf, "HEB ");
  EXPECT_EQ(Read_Delimited_String(f, buf, sizeof buf, '<', '>'), 4);  // rest dropped up to >
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(Read_Delimited_String(f, buf, sizeof buf, '<', '>'), 0);  // x consumed
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Delimited_String(f, buf, sizeof buf, '<', '>'), 0);  // opening, then the end
  EXPECT_EQ(Read_Delimited_String(f, buf, 0, '<', '>'), -1);
  EXPECT_EQ(Read_Delimited_String(nullptr, buf, 5, '<', '>'), -1);
  EXPECT_EQ(Read_Delimited_String(f, nullptr, 5, '<', '>'), -1);
  std::fclose(f);
}

TEST(TextBlockTest, WrittenFormsOfTexts) {
  std::string t250(250, 'x');
  struct Case {
    const char *text;
    std::string written;
  } cases[] = {
      {"ab\ncd", "TXB5\n\xAE" "ab\x01" "cd\xAF\n"},
      {nullptr, "TXB0\n"},
      {"", "TXB0\n"},
      {t250.c_str(), "TXB250\n\xAE" + std::string(100, 'x') + "\xAF\n\xAE" + std::string(100, 'x') +
                         "\xAF\n\xAE" + std::string(50, 'x') + "\xAF\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(Write_Block(c.text), c.written);
}

TEST(TextBlockTest, TextsReadBackUnchanged) {
  std::string long_text;
  for (int i = 0; i < 57; ++i) long_text += "Zeile " + std::to_string(i) + " mit \x84\x94\x81\n";
  for (const std::string &text : {std::string("ab\ncd"), std::string(250, 'x'), std::string(100, 'y'),
                                  std::string("\n"), long_text}) {
    FILE *f = std::tmpfile();
    Write_Text_Block(f, text.c_str());
    std::fputs("#EOC\n", f);
    std::rewind(f);
    char *back = Read_Text_Block(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), text);
    Free_Text(back);
    EXPECT_EQ(Seek_Keyword_Line(f, "#EOC", 0), 1);
    std::fclose(f);
  }
  FILE *f = Stream_Of("TXB0\n");
  EXPECT_EQ(Read_Text_Block(f), nullptr);
  std::fclose(f);
}

TEST(TextBlockTest, DamagedBlocksFailOrGiveWhatIsThere) {
  struct Case {
    std::string text;
    const char *value;  // null: the read fails
    std::string rest;
  } cases[] = {
      {"  \n TXB3\n\xAE" "abc\xAF\n", "abc", "\n"},
      {"TXB10\n\xAE" "abc\xAF\n#EOC\n", "abc", "#EOC\n"},   // pieces ran out: shorter, #EOC kept
      {"TXB4\n\xAE" "abcdefg\xAF\n", "abcd", "\n"},        // longer piece: cut to the length
      {"TXB2147483647\n\xAE" "a\xAF\n", nullptr, ""},    // impossible length, no allocation
      {"TXB10000001\n\xAE" "a\xAF\n", nullptr, ""},
      {"TXB-5\n", nullptr, ""},
      {"TXBx\n", nullptr, ""},
      {"\tTXB3\n", nullptr, ""},   // a tab is not skipped before a block
      {"X", nullptr, "X"},
      {"", nullptr, ""},
  };
  for (const Case &c : cases) {
    FILE *f = Stream_Of(c.text);
    char *t = Read_Text_Block(f);
    if (c.value) {
      ASSERT_NE(t, nullptr) << c.text;
      EXPECT_STREQ(t, c.value);
      EXPECT_EQ(Rest(f), c.rest) << c.text;
    } else {
      EXPECT_EQ(t, nullptr) << c.text;
      if (!c.rest.empty()) {
        EXPECT_EQ(Rest(f), c.rest);
      }
    }
    Free_Text(t);
    std::fclose(f);
  }
  EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(HeapTextTest, CopySizeAndFree) {
  char *t = Copy_Text_N("abcdef", 3);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t, "abc");
  EXPECT_EQ(Free_Text(t), nullptr);
  t = Copy_Text_N("ab", 5);
  EXPECT_STREQ(t, "ab");
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(t[i], '\0');
  Free_Text(t);
  t = Copy_Text_N(nullptr, 4);
  EXPECT_STREQ(t, "\n");
  Free_Text(t);
  EXPECT_EQ(Get_Text_Size("abc"), 4);
  EXPECT_EQ(Get_Text_Size(""), 1);
  EXPECT_EQ(Get_Text_Size(nullptr), 0);
  EXPECT_EQ(Free_Text(nullptr), nullptr);
}

TEST(TrimTest, TrimStringByFlags) {
  struct Case {
    const char *text;
    int flags;
    const char *result;
  } cases[] = {
      {"  ab c \t\n", 3, "ab c"}, {"  ab  ", 1, "ab  "}, {"  ab  ", 2, "  ab"},
      {"  ab  ", 0, "  ab  "},    {"   ", 3, ""},        {"", 3, ""},
  };
  for (const Case &c : cases) {
    char buf[32];
    std::strcpy(buf, c.text);
    EXPECT_EQ(Trim_String(buf, c.flags), static_cast<int>(std::strlen(c.result))) << c.text;
    EXPECT_STREQ(buf, c.result);
  }
  EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

TEST(TrimTest, FixedWidthCopiesAndPadding) {
  char buf[10];
  EXPECT_EQ(Copy_String_Fixed("abcde", buf, sizeof buf, 4), 9);
  EXPECT_STREQ(buf, "abcde    ");
  EXPECT_EQ(Copy_String_Fixed("  abcdefghijk", buf, sizeof buf, 1), 7);
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(Copy_String_Fixed(nullptr, buf, sizeof buf, 0), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Copy_String_Fixed("ab ", buf, sizeof buf, 2 | 4), 9);
  EXPECT_STREQ(buf, "ab       ");
  EXPECT_EQ(Copy_String_Fixed("x", nullptr, 10, 0), 0);
  EXPECT_EQ(Copy_String_Fixed("x", buf, 0, 0), 0);

  EXPECT_STREQ(Trim_Blanks("  a b \t  "), "a b \t");  // only blanks count
  EXPECT_STREQ(Trim_Blanks(nullptr), "");
  EXPECT_EQ(std::strlen(Trim_Blanks(std::string(600, 'q').c_str())), 511u);
  EXPECT_EQ(Get_Trimmed_Length("ab   "), 2);
  EXPECT_EQ(Get_Trimmed_Length(nullptr), 0);
  EXPECT_STREQ(Pad_Text("abc", 5), "abc  ");
  EXPECT_STREQ(Pad_Text("abcdef", 3), "abc");
  EXPECT_STREQ(Pad_Text(nullptr, 2), "  ");
  EXPECT_EQ(std::strlen(Pad_Text("x", 600)), 511u);
}

// Trimmed and Trimmed_End: which characters go, from which end, and texts
// that are nothing but them.
TEST(TrimmedTest, GivenCharactersLeaveTheEndsOnly) {
  struct Case { const char* text; const char* chars; bool both; const char* expected; };
  const Case cases[] = {
      {"  a b \t  ", " ", true, "a b \t"},
      {"\t a b \t\r\n", KWX_WHITE_SPACE, true, "a b"},
      {" \t a\t", " \t", true, "a"},
      {"   ", " ", true, ""},
      {"", " ", true, ""},
      {nullptr, " ", true, ""},
      {"  a b \r\n", " \t\n\r", false, "  a b"},
      {" \n ", " \t\n\r", false, ""},
      {nullptr, " ", false, ""},
  };
  for (const Case& c : cases) {
    const std::string got = c.both ? Trimmed(c.text, c.chars) : Trimmed_End(c.text, c.chars);
    EXPECT_EQ(got, c.expected) << (c.text ? c.text : "(null)") << (c.both ? " both" : " end");
  }
  EXPECT_EQ(Trimmed(std::string("  x\0y  ", 7)), std::string("x\0y", 3));
}

TEST(ConversionTest, CodePagesHtmlAndMasks) {
  EXPECT_STREQ(Convert_Ansi_To_CP850("\xC4\xD6\xDC\xDF\xE4\xF6\xFCx"), "\x8E\x99\x9A\xE1\x84\x94\x81x");
  EXPECT_STREQ(Convert_CP850_To_Ansi("\x8E\x99\x9A\xE1\x84\x94\x81x"), "\xC4\xD6\xDC\xDF\xE4\xF6\xFCx");
  EXPECT_STREQ(Convert_CP850_To_Html("Gr\x94\xE1" "e \x81\x84\x8E\x99\x9A"),
               "Gr&ouml;&szlig;e &uuml;&auml;&Auml;&Ouml;&Uuml;");
  // The output stops after the character that passes 503 characters.
  std::string many(200, '\xE1');
  std::string html = Convert_CP850_To_Html(many.c_str());
  EXPECT_EQ(html.size(), 504u);  // 72 entities of 7 characters
  EXPECT_EQ(html.substr(0, 7), "&szlig;");

  char text[] = "a b c";
  EXPECT_EQ(Mask_Blanks(text), 5);
  EXPECT_STREQ(text, "a?b?c");
  EXPECT_EQ(Unmask_Blanks(text), 5);
  EXPECT_STREQ(text, "a b c");
  EXPECT_STREQ(Replace_Apostrophes("it's"), "it\xB4s");
}

TEST(ConversionTest, CheckFileName) {
  kwxtest::UiRecorder ui;
  struct Case {
    const char *name;
    int ok;
  } cases[] = {
      {"abc.txt", 1}, {"", 1},   {"a:b", 0},   {".", 0},    {"..", 0},   {"a\\b", 0}, {"a/b", 0},
      {"a*", 0},      {"a?", 0}, {"a\"b", 0},  {"a<b", 0},  {"a>b", 0},  {"a|b", 0}, {"...", 1},
  };
  for (const Case &c : cases) EXPECT_EQ(Check_File_Name(c.name, 0), c.ok) << c.name;
  EXPECT_TRUE(kwxtest::UiRecorder::boxes.empty());
  EXPECT_EQ(Check_File_Name("..", 1), 0);
  EXPECT_EQ(Check_File_Name("a|b", 1), 0);
  ASSERT_EQ(kwxtest::UiRecorder::boxes.size(), 2u);
  EXPECT_EQ(kwxtest::UiRecorder::boxes[0], "Eine Datei darf weder '.' noch '..' hei\xE1" "en!\n");
  EXPECT_EQ(kwxtest::UiRecorder::boxes[1], "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");
}
