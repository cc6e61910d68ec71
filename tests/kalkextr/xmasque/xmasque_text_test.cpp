// Tests of the text form of cross-section models: write and read back,
// built-in lines by name, the older line form, damaged and truncated texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kalkextr/xmasque/querschnitt_text.h"
#include "kalkextr/xmasque_fixture.h"

namespace {

// A stream holding the given text, read from the start.
struct Text {
  FILE* f = std::tmpfile();
  explicit Text(const std::string& s = "") {
    std::fputs(s.c_str(), f);
    std::rewind(f);
  }
  ~Text() { std::fclose(f); }
  std::string All() {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
  }
};

TEST(QuerschnittText, WriteAndReadBack) {
  xmtest::Model m;
  Spannungsdehnungslinie* own = m.Line(xmtest::Typ(2, 5), xmtest::Law(360000, 235000, 20, 50, 100, 1, 210000));
  Spannungsdehnungslinie* b25 = m.Builtin("B25");
  Set_Spannungsdehnungslinie_Bezug(b25, own, 0.25);
  m.Rect(b25, 0.3, 0.5);
  m.Points(own, {0.1, -0.2, 5e-4});
  m.Circle(own, 0.0, 0.1, 0.01);
  Querschnittsgruppe* lg = New_Querschnittsliniengruppe(9, own);
  Add_Linie_to_Querschnittsliniengruppe(lg, Get_Querschnittskante(m.q, 0), 0.01);
  Add_Querschnittsgruppe(m.q, lg);
  Text t;
  ASSERT_EQ(Write_Querschnitt(t.f, m.q), 1);
  const std::string text = t.All();
  EXPECT_NE(text.find("\xAE" "B25" "\xAF"), std::string::npos);
  std::rewind(t.f);
  Querschnitt* r = Read_Querschnitt(t.f);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(r), Count_Querschnittsknoten(m.q));
  EXPECT_EQ(Count_Querschnittskanten(r), 4);
  ASSERT_EQ(Count_Spannungsdehnungslinien(r), 2);
  ASSERT_EQ(Count_Querschnittsgruppen(r), 4);
  const Spannungsdehnungslinie* a = Get_Spannungsdehnungslinie(r, 0);
  const Spannungsdehnungslinie* b = Get_Spannungsdehnungslinie(r, 1);
  EXPECT_EQ(a->type, own->type);
  EXPECT_EQ(a->par.steigung, 210000.0);
  EXPECT_EQ(b->type, b25->type);
  EXPECT_EQ(b->par.betaD, 17500.0);   // from the built-in table by name
  EXPECT_EQ(b->ref, a);
  EXPECT_EQ(b->ref_value, 0.25);
  for (int i = 0; i < Count_Querschnittsgruppen(r); ++i) {
    const Querschnittsgruppe* g0 = Get_Querschnittsgruppe(m.q, i);
    const Querschnittsgruppe* g1 = Get_Querschnittsgruppe(r, i);
    EXPECT_EQ(g1->kind, g0->kind);
    EXPECT_EQ(g1->header.intern, g0->header.intern);
    EXPECT_EQ(g1->line->header.intern, g0->line->header.intern);
  }
  EXPECT_EQ(Get_Querschnittsgruppe(r, 2)->radius, 0.01);
  EXPECT_EQ(Get_Querschnittspunkt(Get_Querschnittsgruppe(r, 1), 0)->area, 5e-4);
  // Writing the copy gives the same text.
  Text u;
  Write_Querschnitt(u.f, r);
  EXPECT_EQ(u.All(), text);
  Free_Querschnitt(r);
}

TEST(QuerschnittText, OlderLineFormAndDamagedTexts) {
  // Without bit 22: ten values, the other four 0.
  Text old("Spannungsdehnungslinie 3 0 1 \xAEold\xAF 1 2 3 4 5 6 7 8 9 10\n");
  Spannungsdehnungslinie* l = Read_Spannungsdehnungslinie(old.f, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->par.betaD, 1.0);
  EXPECT_EQ(l->par.alphaV, 10.0);
  EXPECT_EQ(l->par.betaZr, 0.0);
  EXPECT_STREQ(l->name, "old");
  Free_Spannungsdehnungslinie(l);
  const std::string bad[] = {
      "Spannungsdehnungslinie 3 0 0x8001 \xAENichtda\xAF\n",          // unknown built-in name
      "Spannungsdehnungslinie 3 0 1 \xAEshort\xAF 1 2 3\n",           // short read
      "Spannungsdehnungslinie 3 0 0x800001 \xAEref\xAF 1 2 3 4 5 6 7 8 9 10 0.5 4\n",  // no model
      "Spannungsdehnungslinienknoten 3 0 1 \xAEx\xAF\n",             // wrong type name
      "Spannungsdehnungslinie 3 0 1 \xAE" + std::string(120, 'x') + "\xAF 1 2 3 4 5 6 7 8 9 10\n",
  };
  for (const std::string& s : bad) {
    Text t(s);
    EXPECT_EQ(Read_Spannungsdehnungslinie(t.f, nullptr), nullptr) << s.substr(0, 40);
  }
  // A group naming a line that is not in the model fails and leaves the model as it was.
  xmtest::Model m;
  m.Builtin("B25");
  m.Node(0.0, 0.0);
  Text g("Querschnittsgruppe 1 0\n0 99\n1\n1 0.001\n");
  EXPECT_EQ(Read_Querschnittsgruppe(g.f, m.q), nullptr);
  EXPECT_EQ(Count_Querschnittsgruppen(m.q), 0);
  EXPECT_EQ(Get_Querschnittsknoten(m.q, 0)->header.refcount, 0);
  // A truncated model text gives no model.
  Text w;
  Write_Querschnitt(w.f, m.q);
  std::string s = w.All();
  Text cut(s.substr(0, s.size() - 5));
  EXPECT_EQ(Read_Querschnitt(cut.f), nullptr);
}

TEST(QuerschnittText, Dump) {
  xmtest::Model m;
  m.Rect(m.Builtin("B25"), 0.3, 0.5);
  Text t;
  Dump_Querschnitt(t.f, m.q);
  const std::string d = t.All();
  EXPECT_NE(d.find(" *** 4 Querschnittsknoten ***\n"), std::string::npos);
  EXPECT_NE(d.find("     betaD = 17500 (Druckfestigkeit in kN/m2)\n"), std::string::npos);
  EXPECT_NE(d.find(" Querschnittsflaeche mit 4 Kanten:\n"), std::string::npos);
  EXPECT_NE(d.find("     typ = 1, fkt = 0 (extern)\n"), std::string::npos);
}

}  // namespace
