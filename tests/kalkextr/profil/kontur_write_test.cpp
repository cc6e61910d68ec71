// Writers of the contour set: the solid face list (face counts, headers,
// placing of vertices, hole flags) and the contour picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/kontur.h"
#include "kalkextr/profil/kontur_write.h"

namespace {

void Square(double a, double b, int orientation) {
  Next_Kontur();
  Add_Kontur_Punkt(a, a, 0);
  Add_Kontur_Punkt(b, a, 0);
  Add_Kontur_Punkt(b, b, 0);
  Add_Kontur_Punkt(a, b, 0);
  Close_Kontur(orientation);
}

std::vector<std::string> Lines_Of(char* buf, size_t len) {
  std::vector<std::string> out;
  std::istringstream in(std::string(buf, len));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  free(buf);
  return out;
}

std::vector<std::string> Solid() {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  const double start[3] = {0, 0, 0}, end[3] = {5, 0, 0};
  const double frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  Write_Konturen_Solid(nullptr, f, 7, 0, start, end, frame);
  std::fclose(f);
  return Lines_Of(buf, len);
}

TEST(KonturWrite, SolidOfASquare) {
  Begin_Konturen(1, 2);
  Square(0, 100, 1);
  ASSERT_EQ(Finish_Konturen(), 1);
  const std::vector<std::string> l = Solid();
  // 4 side faces of 6 lines, then two end faces of 2 + 4 lines.
  ASSERT_EQ(l.size(), 4u * 6 + 2 * 6);
  EXPECT_EQ(l[0], "4 7 1");
  EXPECT_EQ(l[1], "0.00000 0.00000 -0.01000");
  EXPECT_EQ(l[2], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(l[4], " 0 5.00000 1.00000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(l[24], "4 7 0");
  EXPECT_EQ(l[25], "-0.01000 -0.00000 -0.00000");
  EXPECT_EQ(l[30], "4 7 0");
  EXPECT_EQ(Get_Kontur_Count(), 0);  // freed
}

TEST(KonturWrite, SolidWithAHoleAndPlacing) {
  Begin_Konturen(2, 2);
  Square(0, 100, 1);
  Square(40, 60, -1);
  ASSERT_EQ(Finish_Konturen(), 1);
  const std::vector<std::string> l = Solid();
  ASSERT_EQ(l.size(), 8u * 6 + 2 * (2 + 4 + 4 + 3));
  EXPECT_EQ(l[48], "11 7 0");  // 4 + 4 + 1 + 2
  int flags999 = 0;
  for (int i = 50; i < 61; ++i) flags999 += l[i].rfind(" 999 ", 0) == 0;
  EXPECT_EQ(flags999, 2);
  EXPECT_EQ(l[54].substr(0, 33), " 0 0.00000 0.00000 0.00000 0.0000");

  Begin_Konturen(1, 2);
  Next_Kontur();
  Add_Kontur_Punkt(100, 50, 0);
  Add_Kontur_Punkt(0, 50, 0);
  Add_Kontur_Punkt(0, 0, 0);
  Close_Kontur(1);
  Finish_Konturen();
  const std::vector<std::string> t = Solid();
  EXPECT_EQ(t[2].substr(0, 27), " 0 0.00000 1.00000 0.50000 ");
}

TEST(KonturWrite, PictureOfABoxFillsTheHoleWhite) {
  Begin_Konturen(2, 2);
  Square(0, 10, 1);
  Square(4, 6, -1);
  ASSERT_EQ(Finish_Konturen(), 1);
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Write_Konturen_Picture(f, 0, 0, 20, 40);
  std::fclose(f);
  const std::vector<std::string> l = Lines_Of(buf, len);
  const std::vector<std::string> head = {" 4 2", " 61", " 50 104 156 104", " 59", " 20 33", " 60", " 18 4"};
  ASSERT_EQ(l.size(), 5u + 2 + 4 + 3 + 4 + 4 + 2 + 4 + 3 + 4);
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]);
  EXPECT_EQ(l[7], " 20.000000 20.000000");  // (0, 0) with f = 2, mirrored
  EXPECT_EQ(l[14], "1 20.000000 20.000000 0.000000 20.000000");
  EXPECT_EQ(l[18], " 61");
  EXPECT_EQ(l[19], " 50 255 255 255");
  EXPECT_EQ(l[21], " 20  0");
  EXPECT_EQ(l[23], " 18 4");
  Free_Konturen();
  f = open_memstream(&buf, &len);
  Write_Konturen_Picture(f, 0, 0, 20, 40);
  std::fclose(f);
  EXPECT_TRUE(Lines_Of(buf, len).empty());
}

}  // namespace
