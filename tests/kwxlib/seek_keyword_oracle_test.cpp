// Seek_Keyword_Line against the reader it replaced (kept here as it was:
// fgets of the line's first characters, then the rest of the line): on
// random files of keyword lines, their starts and tails, long lines, empty
// lines, NULs and carriage returns, with and without a last newline, the
// same answers and the file at the same place after every seek.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "test_util.h"

namespace {

int Former_Seek_Keyword_Line(FILE *file, const char *keyword, int rewind_first) {
  if (!file || !keyword || !*keyword) return 0;
  if (rewind_first) std::rewind(file);
  size_t n = std::strlen(keyword);
  if (n > 100) n = 100;
  char buf[102];
  while (std::fgets(buf, static_cast<int>(n + 1), file)) {
    size_t got = std::strlen(buf);
    if (got < n || buf[n - 1] == '\n') {
      if (got == 0 || buf[got - 1] != '\n') {
        if (std::feof(file)) return 0;
      }
      continue;
    }
    Skip_Line(file);
    if (std::memcmp(buf, keyword, n) == 0) return 1;
  }
  return 0;
}

// Seeks with random keywords of `keywords` on two streams of the same text,
// one through the reader, one through the former one: the same answers, and
// both files at the same place after every seek.  A seek rewinds first in
// one case of `rewind_odds`.
template <class Pick>
void Expect_Same_Seeks(const std::string& text, const std::string* keywords, int count, int seeks,
                       int rewind_odds, Pick& pick, int file_no) {
  FILE *a = kwxtest::Stream_Of(text), *b = kwxtest::Stream_Of(text);
  for (int seek = 0; seek < seeks; ++seek) {
    const std::string& k = keywords[pick(count)];
    const int rewind_first = pick(rewind_odds) == 0;
    ASSERT_EQ(Seek_Keyword_Line(a, k.c_str(), rewind_first), Former_Seek_Keyword_Line(b, k.c_str(), rewind_first))
        << "file " << file_no << " seek " << seek;
    ASSERT_EQ(std::ftell(a), std::ftell(b)) << "file " << file_no << " seek " << seek;
    ASSERT_EQ(std::feof(a) != 0, std::feof(b) != 0) << "file " << file_no << " seek " << seek;
  }
  std::fclose(a);
  std::fclose(b);
}

TEST(KeywordTest, SeekKeywordLineIsTheFormerReader) {
  std::mt19937 rng(31337);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::string keywords[] = {"#NACHWEISE", "2DETAILPOINTS", "A", "#EOC", std::string(120, 'K'),
                                  std::string(100, 'K')};
  for (int file_no = 0; file_no < 400; ++file_no) {
    std::string text;
    const int lines = pick(30);
    for (int l = 0; l < lines; ++l) {
      const std::string& k = keywords[pick(6)];
      std::string line;
      switch (pick(9)) {
        case 0: line = k; break;
        case 1: line = k.substr(0, pick(int(k.size()))); break;
        case 2: line = k + " " + std::to_string(pick(100)); break;
        case 3: line = std::string(pick(250), 'x'); break;
        case 4: line = ""; break;
        case 5: line = k; line[pick(int(k.size()))] = '\0'; break;
        case 6: line = k + "\r"; break;
        case 7: {
          // A NUL among the first characters of a line ends what fgets gives
          // of it, and the next read goes on in the same line.
          std::string head(std::min<size_t>(k.size(), 100), 'z');
          head[pick(int(head.size()))] = '\0';
          line = head + k;
          break;
        }
        default:
          for (int c = pick(40); c > 0; --c) line.push_back(static_cast<char>(pick(4) == 0 ? pick(256) : 'A' + pick(3)));
      }
      text += line;
      if (l + 1 < lines || pick(2)) text += '\n';
    }
    Expect_Same_Seeks(text, keywords, 6, 6, 3, pick, file_no);
  }
}

// Files far longer than one read of the reader: lines across its block
// borders, a line longer than a block, keywords near the end.
TEST(KeywordTest, SeekKeywordLineIsTheFormerReaderOnLongFiles) {
  std::mt19937 rng(4711);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::string keywords[] = {"#NACHWEISE", "4DETAILPOINTS", "A", std::string(100, 'K')};
  for (int file_no = 0; file_no < 40; ++file_no) {
    std::string text;
    const int lines = 200 + pick(3000);
    for (int l = 0; l < lines; ++l) {
      const std::string& k = keywords[pick(4)];
      std::string line;
      switch (pick(12)) {
        case 0: line = k; break;
        case 1: line = k.substr(0, pick(int(k.size()))); break;
        case 2: line = std::string(pick(50) == 0 ? 20000 + pick(20000) : pick(300), 'x'); break;
        case 3: line = k; line[pick(int(k.size()))] = '\0'; break;
        default: line = "  " + std::to_string(pick(1000)) + "  1.3500  " + std::to_string(pick(100)) + ".0000";
      }
      if (pick(40) != 0 && line == k) line = "x" + line;  // keywords stay rare
      text += line;
      if (l + 1 < lines || pick(2)) text += '\n';
    }
    Expect_Same_Seeks(text, keywords, 4, 8, 4, pick, file_no);
  }
}

}  // namespace
