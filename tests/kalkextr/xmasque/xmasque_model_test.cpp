// Tests of the general cross-section model's elements and lists, the built-in
// stress-strain lines and the steel law.
#include <gtest/gtest.h>

#include <cmath>

#include "kalkextr/xmasque/querschnitt.h"
#include "kalkextr/xmasque/stahl_linien.h"

namespace {

// A model with its own nodes; freed with the fixture.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { q = New_Querschnitt(1, 16); }
  void TearDown() override { Free_Querschnitt(q); }
  Querschnittsknoten* Node(int number, double y, double z) {
    Querschnittsknoten* n = New_Querschnittsknoten(number, y, z);
    EXPECT_EQ(Add_Querschnittsknoten(q, n), 1);
    return n;
  }
  Querschnitt* q = nullptr;
};

TEST_F(ModelTest, NewModelIsEmptyWithZeroedExtraBytes) {
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->header.type, &QTYP_QUERSCHNITT);
  EXPECT_EQ(q->max_intern, 0);
  EXPECT_EQ(q->state, 0u);
  EXPECT_EQ(Count_Querschnittsknoten(q), 0);
  EXPECT_EQ(Count_Querschnittsgruppen(q), 0);
  auto* extra = static_cast<unsigned char*>(Get_Querschnitt_Zusatzdaten(q));
  ASSERT_NE(extra, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(extra[i], 0);
  Querschnitt* plain = New_Querschnitt(2, 0);
  EXPECT_EQ(Get_Querschnitt_Zusatzdaten(plain), nullptr);
  Free_Querschnitt(plain);
}

TEST_F(ModelTest, InternalNumbering) {
  // Elements numbered 0, 7 and 0 get 1, 7 and 8; the numbers run across lists.
  Querschnittsknoten* a = New_Querschnittsknoten(10, 0, 0);
  Querschnittsknoten* b = New_Querschnittsknoten(11, 1, 0);
  b->header.intern = 7;
  Querschnittsknoten* c = New_Querschnittsknoten(12, 2, 0);
  EXPECT_EQ(Add_Querschnittsknoten(q, a), 1);
  EXPECT_EQ(Add_Querschnittsknoten(q, b), 1);
  EXPECT_EQ(Add_Querschnittsknoten(q, c), 1);
  EXPECT_EQ(a->header.intern, 1);
  EXPECT_EQ(b->header.intern, 7);
  EXPECT_EQ(c->header.intern, 8);
  EXPECT_EQ(q->max_intern, 8);
  Querschnittskante* e = New_Querschnittskante(1, a, b, 0.0);
  EXPECT_EQ(Add_Querschnittskante(q, e), 1);
  EXPECT_EQ(e->header.intern, 9);
  EXPECT_EQ(Find_Querschnittsknoten_Intern(q, 7), b);
  EXPECT_EQ(Find_Querschnittskante_Intern(q, 9), e);
  EXPECT_EQ(Find_Querschnittsknoten_Intern(q, 9), nullptr);
}

TEST_F(ModelTest, ListLookups) {
  Querschnittsknoten* a = Node(5, 0, 0);
  Querschnittsknoten* b = Node(5, 1, 0);  // same user number
  Node(6, 2, 0);
  EXPECT_EQ(Find_Querschnittsknoten(q, 5), a) << "the first of equal numbers";
  EXPECT_EQ(Find_Querschnittsknoten(q, 99), nullptr);
  EXPECT_EQ(Index_of_Querschnittsknoten(q, b), 1);
  Querschnittsknoten* stranger = New_Querschnittsknoten(7, 0, 0);
  EXPECT_EQ(Index_of_Querschnittsknoten(q, stranger), -1);
  EXPECT_EQ(Index_of_Querschnittsknoten(q, nullptr), -1);
  EXPECT_EQ(Index_of_Querschnittsknoten(nullptr, a), 0);
  EXPECT_EQ(Get_Querschnittsknoten(q, -1), nullptr);
  EXPECT_EQ(Get_Querschnittsknoten(q, 3), nullptr);
  EXPECT_EQ(Get_Querschnittsknoten(q, 2)->header.number, 6);
  // Removing hands the element back to the caller, counts untouched.
  EXPECT_EQ(Remove_Querschnittsknoten(q, 1), b);
  EXPECT_EQ(Count_Querschnittsknoten(q), 2);
  EXPECT_EQ(Remove_Querschnittsknoten(q, 5), nullptr);
  Free_Querschnittsknoten(b);
  Free_Querschnittsknoten(stranger);
  EXPECT_EQ(Add_Querschnittsknoten(q, nullptr), 0);
  EXPECT_EQ(Add_Querschnittsknoten(nullptr, stranger), 0);
}

TEST_F(ModelTest, EdgeKindFollowsStich) {
  Querschnittsknoten* a = Node(1, 0, 0);
  Querschnittsknoten* b = Node(2, 1, 0);
  Querschnittskante* e = New_Querschnittskante(1, a, b, 0.0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, 0);
  EXPECT_EQ(a->header.refcount, 1);
  EXPECT_EQ(b->header.refcount, 1);
  Set_Querschnittskante_Stich(e, -0.05);
  EXPECT_EQ(e->kind, 1);
  Set_Querschnittskante_Stich(e, 0.0);
  EXPECT_EQ(e->kind, 0);
  EXPECT_EQ(New_Querschnittskante(2, a, nullptr, 0.0), nullptr);
  Free_Querschnittskante(e);
  EXPECT_EQ(a->header.refcount, 0);
  EXPECT_EQ(b->header.refcount, 0);
}

TEST_F(ModelTest, GroupsCountTheirMembersAndRejectOtherKinds) {
  Spannungsdehnungslinie* line = Copy_Spannungsdehnungslinie(Standard_Spannungsdehnungslinien("B25"));
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(Add_Spannungsdehnungslinie(q, line), 1);
  const int line_refs = line->header.refcount;
  Querschnittsknoten* a = Node(1, 0, 0);
  Querschnittsknoten* b = Node(2, 1, 0);
  Querschnittskante* e = New_Querschnittskante(1, a, b, 0.0);
  Add_Querschnittskante(q, e);

  Querschnittsgruppe* area = New_Querschnittsflaeche(1, line);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(line->header.refcount, line_refs + 1);
  EXPECT_EQ(Add_Punkt_to_Querschnittspunktgruppe(area, a, 1.0), nullptr);
  EXPECT_EQ(Count_Querschnittspunkte(area), 0);
  EXPECT_EQ(a->header.refcount, 1) << "a refused point changes nothing";
  EXPECT_EQ(Add_Kante_to_Querschnittsflaeche(area, e), 1);
  EXPECT_EQ(Count_Querschnittsflaeche_Kanten(area), 1);
  EXPECT_EQ(Get_Querschnittsflaeche_Kante(area, 0), e);
  EXPECT_EQ(e->header.refcount, 1);
  Add_Querschnittsgruppe(q, area);

  Querschnittsgruppe* pts = New_Querschnittspunktgruppe(2, line);
  Querschnittspunkt* p = Add_Punkt_to_Querschnittspunktgruppe(pts, b, 2.5);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->area, 2.5);
  EXPECT_EQ(b->header.refcount, 2);
  EXPECT_EQ(Count_Querschnittslinien(pts), 0);
  EXPECT_EQ(Get_Querschnittslinie(pts, 0), nullptr);
  Add_Querschnittsgruppe(q, pts);

  Querschnittsgruppe* walls = New_Querschnittsliniengruppe(3, line);
  Querschnittslinie* w = Add_Linie_to_Querschnittsliniengruppe(walls, e, 0.02);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(e->header.refcount, 2);
  Add_Querschnittsgruppe(q, walls);

  Querschnittsgruppe* circle = New_Querschnittskreis(4, line, a, 0.3);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(a->header.refcount, 2);
  EXPECT_EQ(Set_Querschnittskreis_Radius(circle, 0.4), 1);
  EXPECT_EQ(Set_Querschnittskreis_Radius(walls, 0.4), 0);
  EXPECT_EQ(New_Querschnittskreis(5, line, nullptr, 0.3), nullptr);
  EXPECT_EQ(New_Querschnittsflaeche(6, nullptr), nullptr);
  Add_Querschnittsgruppe(q, circle);

  // Releasing a group lowers what it held.
  ASSERT_EQ(Remove_Querschnittsgruppe(q, 1), pts);
  Free_Querschnittsgruppe(pts);
  EXPECT_EQ(b->header.refcount, 1);
  // The rest is freed with the model regardless of counts (sanitizer checks).
}

TEST_F(ModelTest, GroupParametersAndLineParameters) {
  Gruppenparameter d = Get_Querschnittsgruppe_Parameter(nullptr);
  EXPECT_EQ(d.mode, 0);
  EXPECT_EQ(d.factor, 1.0);
  Spannungsdehnungsparameter b35 = Get_Querschnittsgruppe_Linienparameter(nullptr);
  EXPECT_EQ(b35.betaD, 23000);
  Spannungsdehnungsparameter par{};
  par.betaD = 5;
  Spannungsdehnungslinie* line = New_Spannungsdehnungslinie(3, 1, "eigen", &par);
  Add_Spannungsdehnungslinie(q, line);
  Querschnittsgruppe* g = New_Querschnittsflaeche(1, line);
  Add_Querschnittsgruppe(q, g);
  Gruppenparameter np{2, 0.5};
  Gruppenparameter old = Swap_Querschnittsgruppe_Parameter(g, &np);
  EXPECT_EQ(old.factor, 1.0);
  EXPECT_EQ(Get_Querschnittsgruppe_Parameter(g).factor, 0.5);
  Spannungsdehnungsparameter np2{};
  np2.betaD = 9;
  Spannungsdehnungsparameter prev = Swap_Querschnittsgruppe_Linienparameter(g, &np2);
  EXPECT_EQ(prev.betaD, 5);
  EXPECT_EQ(line->par.betaD, 9);
  q->state = QSTATE_ZONES_VALID;
  EXPECT_EQ(Set_Spannungsdehnungslinie_Parameter(q, line, &par), 1);
  EXPECT_EQ(q->state & QSTATE_ZONES_VALID, 0u);
  EXPECT_EQ(Set_Spannungsdehnungslinie_Parameter(q, line, nullptr), 0);
}

TEST_F(ModelTest, LineReferencesAndAssignment) {
  Spannungsdehnungsparameter par{};
  Spannungsdehnungslinie* a = New_Spannungsdehnungslinie(1, 2, "A", &par);
  Spannungsdehnungslinie* b = New_Spannungsdehnungslinie(2, 1, nullptr, &par);
  Add_Spannungsdehnungslinie(q, a);
  Add_Spannungsdehnungslinie(q, b);
  EXPECT_EQ(b->ref_value, -1.0);
  EXPECT_EQ(Set_Spannungsdehnungslinie_Bezug(b, a, 0.5), 1);
  EXPECT_EQ(a->header.refcount, 1);
  EXPECT_EQ(b->ref_intern, a->header.intern);
  // Assignment copies type, name and reference; old reference released.
  Spannungsdehnungslinie* c = New_Spannungsdehnungslinie(3, 7, "C", &par);
  Add_Spannungsdehnungslinie(q, c);
  EXPECT_EQ(Assign_Spannungsdehnungslinie(c, b), 1);
  EXPECT_EQ(c->type, 1u);
  EXPECT_EQ(c->name, nullptr);
  EXPECT_EQ(c->ref, a);
  EXPECT_EQ(a->header.refcount, 2);
  Set_Spannungsdehnungslinie_Bezug(c, nullptr, 0.0);
  EXPECT_EQ(a->header.refcount, 1);
  Spannungsdehnungslinie* d = Copy_Spannungsdehnungslinie(b);
  EXPECT_EQ(a->header.refcount, 2) << "a copy counts its reference line once more";
  Free_Spannungsdehnungslinie(d);
  EXPECT_EQ(a->header.refcount, 1);
}

TEST(XmasqueModel, FreeingNullIsIgnored) {
  Free_Querschnitt(nullptr);
  Free_Querschnittsgruppe(nullptr);
  Free_Spannungsdehnungslinie(nullptr);
  Free_Querschnittskante(nullptr);
  Free_Querschnittsknoten(nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(nullptr), 0);
  EXPECT_EQ(Get_Querschnitt_Zusatzdaten(nullptr), nullptr);
}

TEST(XmasqueBuiltinLines, LookupIsExactAndCopiesKeepTheHeader) {
  const Spannungsdehnungslinie* c30 = Standard_Spannungsdehnungslinien("C30/37");
  ASSERT_NE(c30, nullptr);
  EXPECT_EQ(c30->par.betaD, 30000);
  EXPECT_EQ(c30->par.epsu, -3.5);
  EXPECT_EQ(c30->header.number, -3037);
  EXPECT_EQ(c30->type, SDL_BUILTIN | 1u);
  EXPECT_EQ(Standard_Spannungsdehnungslinien("c30/37"), nullptr);
  EXPECT_EQ(Standard_Spannungsdehnungslinien("C30"), nullptr);
  EXPECT_EQ(Standard_Spannungsdehnungslinien(nullptr), nullptr);

  struct Row {
    const char* name;
    int number;
    double betaD, epsD, epsu, exponent;
  };
  const Row rows[] = {
      {"B15", -15, 10500, -2.0, -3.5, 2.0},       {"BSt 500 S", -500, 500000, -2.381, 5.0, 1.0},
      {"C55/67", -5567, 55000, -2.2, -3.1, 1.75}, {"C100/115", -100115, 100000, -2.6, -2.6, 1.4},
      {"BSt 500 SB", -5002, 500000, -2.5, 25.0, 1.0},
  };
  for (const Row& r : rows) {
    const Spannungsdehnungslinie* l = Standard_Spannungsdehnungslinien(r.name);
    ASSERT_NE(l, nullptr) << r.name;
    EXPECT_EQ(l->header.number, r.number) << r.name;
    EXPECT_EQ(l->par.betaD, r.betaD) << r.name;
    EXPECT_EQ(l->par.epsD, r.epsD) << r.name;
    EXPECT_EQ(l->par.epsu, r.epsu) << r.name;
    EXPECT_EQ(l->par.exponent, r.exponent) << r.name;
  }

  Spannungsdehnungslinie* copy = Copy_Spannungsdehnungslinie(Standard_Spannungsdehnungslinien("B35"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->header.number, -35);
  EXPECT_EQ(copy->header.refcount, 1);
  EXPECT_STREQ(copy->name, "B35");
  EXPECT_NE(copy->name, Standard_Spannungsdehnungslinien("B35")->name);
  Free_Spannungsdehnungslinie(copy);
}

TEST(XmasqueSteelLaw, BilinearLawWithHardening) {
  Spannungsdehnungsparameter p;
  ASSERT_EQ(Calc_Stahl_Spannungsdehnungslinie(210000, 218.18, 150, 1.4545, &p), 1);
  const double eps_y = (218180 - 150 * 1.4545) / (210000 - 1.4545);
  EXPECT_NEAR(p.epsZ, 1.037921, 1e-6);
  EXPECT_DOUBLE_EQ(p.epsZ, eps_y);
  EXPECT_DOUBLE_EQ(p.epsD, -eps_y);
  EXPECT_DOUBLE_EQ(p.betaD, 210000 * eps_y);
  EXPECT_DOUBLE_EQ(p.betaZ, p.betaD);
  EXPECT_LT(p.betaD, 218180.0);
  EXPECT_NEAR(p.betaD + 1.4545 * (150 - eps_y), 218180.0, 1e-6);
  EXPECT_EQ(p.epsu, 150);
  EXPECT_EQ(p.exponent, 1.0);
  EXPECT_EQ(p.steigung, 1.4545);
  EXPECT_EQ(p.epsV, 0.0);
  EXPECT_EQ(p.kappaV, 0.0);

  // A limit strain of 0 or below works as 150.
  Spannungsdehnungsparameter q0, qn;
  Calc_Stahl_Spannungsdehnungslinie(210000, 218.18, 0, 1.4545, &q0);
  Calc_Stahl_Spannungsdehnungslinie(210000, 218.18, -3, 1.4545, &qn);
  EXPECT_EQ(q0.epsu, 150);
  EXPECT_EQ(qn.epsZ, p.epsZ);

  // Strength above E*eps_u: linear up to the limit.
  Calc_Stahl_Spannungsdehnungslinie(100, 20, 150, 200, &p);
  EXPECT_NEAR(p.epsZ, 150.0, 1e-6);
  EXPECT_NEAR(p.steigung, 0.9999 * 20000.0 / 150.0, 1e-9);

  // Negative hardening: elastic-perfectly plastic.
  Calc_Stahl_Spannungsdehnungslinie(210000, 235, 150, -5, &p);
  EXPECT_EQ(p.steigung, 0.0);
  EXPECT_DOUBLE_EQ(p.betaD, 235000.0);
  EXPECT_EQ(Calc_Stahl_Spannungsdehnungslinie(1, 1, 1, 1, nullptr), 0);
}

}  // namespace
