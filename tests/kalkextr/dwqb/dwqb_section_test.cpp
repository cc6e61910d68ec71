// Tests of the current thin-walled section: define, free and reset, node
// look-up of lines, line geometry on definition, the section key and the
// cell buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "kalkextr/dwqb/dwqb.h"

namespace {

class DwqbSection : public ::testing::Test {
 protected:
  void SetUp() override { DWQB_Reset_Section(); }
  void TearDown() override { DWQB_Reset_Section(); }
  DWQB_Section* S() { return DWQB_Get_Section(); }
};

TEST_F(DwqbSection, ResetClearsIdentityAndValues) {
  DWQB_Section* s = S();
  std::strcpy(s->name, "HEB 200");
  s->id[0] = 0;
  s->options = 0x6;
  s->values.A = 78.1;
  s->cell_count = 2;
  DWQB_Reset_Section();
  EXPECT_STREQ(s->name, " ");
  EXPECT_EQ(s->id[0], -1);
  EXPECT_EQ(s->id[1], -1);
  EXPECT_EQ(s->id[2], -1);
  EXPECT_EQ(s->options, 0);
  EXPECT_EQ(s->values.A, 0.0);
  EXPECT_EQ(s->cell_count, 0);
  EXPECT_EQ(s->status, DWQB_STATUS_OK);
}

TEST_F(DwqbSection, DefineLineFindsNodesAndBuildsGeometry) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_LineData d{};
  d.t_a = 1.0;
  d.t_e = 3.0;
  d.sagitta = 5.0;
  d.cut_a = 0.5;
  d.r_e2 = 2.0;
  DWQB_Line* l = DWQB_Define_Line(7, 0, 1, 2, &d);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(S()->status, DWQB_STATUS_OK);
  EXPECT_EQ(l->start->number, 1);
  EXPECT_EQ(l->end->number, 2);
  EXPECT_EQ(l->start->use_count, 1);
  EXPECT_DOUBLE_EQ(l->t_mean, 2.0);
  EXPECT_EQ(l->radius[DWQB_END_SIDE_2], 2.0);
  EXPECT_EQ(l->cut_a, 0.5);
  ASSERT_TRUE(l->has_geometry);
  EXPECT_NEAR(l->geometry.R, 5.0, 1e-12);
  EXPECT_NEAR(l->geometry.alpha, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(l->geometry.tau0, 1.0);
  EXPECT_DOUBLE_EQ(l->geometry.tau1, 0.5);
  for (const DWQB_OutlinePiece& p : l->piece) EXPECT_EQ(p.flags, DWQB_PIECE_EMPTY);
  // A null line data counts as all zeros.
  DWQB_Line* z = DWQB_Define_Line(8, 0, 2, 1, nullptr);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->t_mean, 0.0);
  EXPECT_EQ(z->geometry.n, 0);
}

TEST_F(DwqbSection, DuplicateNodeNumbersTakeTheLastMatchAndCountBoth) {
  DWQB_Node* a = DWQB_Define_Node(1, 0, 0);
  DWQB_Node* b = DWQB_Define_Node(1, 5, 0);
  DWQB_Define_Node(2, 5, 5);
  DWQB_Line* l = DWQB_Define_Straight_Line(1, 1, 2, 0.5);
  EXPECT_EQ(l->start, b);
  EXPECT_EQ(a->use_count, 1);
  EXPECT_EQ(b->use_count, 1);
  EXPECT_DOUBLE_EQ(l->geometry.length, 5.0);
}

TEST_F(DwqbSection, MissingNodesSetStatusAndKeepTheLine) {
  DWQB_Define_Node(1, 0, 0);
  DWQB_Line* l = DWQB_Define_Straight_Line(1, 1, 9, 1.0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->end, nullptr);
  EXPECT_FALSE(l->has_geometry);
  EXPECT_EQ(S()->status, DWQB_STATUS_NODE_MISSING);
  EXPECT_EQ(S()->first_line, l);
  // After freeing, lines without any node set the status each time.
  DWQB_Free_Model();
  EXPECT_EQ(S()->status, DWQB_STATUS_OK);
  for (int i = 0; i < 3; ++i) {
    DWQB_Free_Model();
    DWQB_Define_Straight_Line(i, 1, 2, 1.0);
    EXPECT_EQ(S()->status, DWQB_STATUS_NODE_MISSING);
  }
}

TEST_F(DwqbSection, FreeModelRecyclesRecords) {
  DWQB_Node* n1 = DWQB_Define_Node(1, 0, 0);
  DWQB_Node* n2 = DWQB_Define_Node(2, 1, 0);
  DWQB_Line* l1 = DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Free_Model();
  EXPECT_EQ(S()->first_node, nullptr);
  EXPECT_EQ(S()->first_line, nullptr);
  DWQB_Node* m1 = DWQB_Define_Node(3, 2, 2);
  DWQB_Node* m2 = DWQB_Define_Node(4, 3, 3);
  DWQB_Line* k1 = DWQB_Define_Straight_Line(2, 3, 4, 2.0);
  EXPECT_TRUE((m1 == n1 || m1 == n2) && (m2 == n1 || m2 == n2) && m1 != m2);
  EXPECT_EQ(k1, l1);
  EXPECT_EQ(m1->use_count, 1) << "a recycled node starts from zero";
  EXPECT_EQ(m1->next, m2);
  EXPECT_EQ(m2->prev, m1);
  EXPECT_EQ(k1->number, 2);
}

DWQB_SectionKey Key(const char* name, const char* text) {
  DWQB_SectionKey k{};
  std::strncpy(reinterpret_cast<char*>(k.fixed), name, DWQB_KEY_FIXED_SIZE - 1);
  if (text) {
    k.length = static_cast<int32_t>(std::strlen(text));
    k.capacity = k.length;
    k.block = reinterpret_cast<unsigned char*>(const_cast<char*>(text));
  }
  return k;
}

TEST(DwqbSectionKey, CompareOrdersNullFixedPartLengthAndBlock) {
  DWQB_SectionKey a = Key("IPE 200", nullptr), b = Key("IPE 200", nullptr);
  EXPECT_EQ(DWQB_Compare_Key(nullptr, nullptr), 0);
  EXPECT_LT(DWQB_Compare_Key(nullptr, &a), 0);
  EXPECT_GT(DWQB_Compare_Key(&a, nullptr), 0);
  EXPECT_EQ(DWQB_Compare_Key(&a, &b), 0);
  // Lengths of 0 ignore the attached blocks, whatever they hold.
  a.block = reinterpret_cast<unsigned char*>(const_cast<char*>("x"));
  EXPECT_EQ(DWQB_Compare_Key(&a, &b), 0);
  // The capacity takes no part in the comparison.
  a.capacity = 99;
  EXPECT_EQ(DWQB_Compare_Key(&a, &b), 0);
  DWQB_SectionKey c = Key("IPE 220", nullptr);
  EXPECT_LT(DWQB_Compare_Key(&a, &c), 0);
  DWQB_SectionKey t1 = Key("#Q", "abc"), t2 = Key("#Q", "abd"), t3 = Key("#Q", "ab");
  EXPECT_LT(DWQB_Compare_Key(&t1, &t2), 0);
  EXPECT_GT(DWQB_Compare_Key(&t2, &t1), 0);
  EXPECT_NE(DWQB_Compare_Key(&t1, &t3), 0);
  DWQB_SectionKey t4 = t1;
  t4.block = nullptr;
  EXPECT_GT(DWQB_Compare_Key(&t1, &t4), 0) << "a null block sorts first";
}

TEST(DwqbSectionKey, CopyGrowsTheOwnBlockAndFreeReleasesIt) {
  DWQB_SectionKey src = Key("#Q000001", "Querschnittstext");
  DWQB_SectionKey dst{};
  ASSERT_EQ(DWQB_Copy_Key(&dst, &src), 1);
  EXPECT_EQ(DWQB_Compare_Key(&dst, &src), 0);
  EXPECT_NE(dst.block, src.block);
  EXPECT_GE(dst.capacity, src.length);
  unsigned char* own = dst.block;
  DWQB_SectionKey shorter = Key("#Q000002", "kurz");
  ASSERT_EQ(DWQB_Copy_Key(&dst, &shorter), 1);
  EXPECT_EQ(dst.block, own) << "a large enough block is reused";
  EXPECT_EQ(DWQB_Compare_Key(&dst, &shorter), 0);
  EXPECT_EQ(DWQB_Copy_Key(nullptr, &src), 0);
  EXPECT_EQ(DWQB_Copy_Key(&dst, nullptr), 0);
  DWQB_Free_Key(&dst);
  EXPECT_EQ(dst.block, nullptr);
  DWQB_Free_Key(nullptr);
}

TEST_F(DwqbSection, CellBufferGrowsInStepsOfEleven) {
  DWQB_CellBuffer& c = S()->cells;
  c.count = 0;
  for (int i = 0; i < 12; ++i)
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10000 | i), 1);
  EXPECT_EQ(c.count, 12);
  EXPECT_EQ(c.capacity, 11 + 11);
  EXPECT_EQ(c.cells[11].side_flags, 0x10000 | 11);
  EXPECT_EQ(c.cells[0].side_flags, 0x10000);
  EXPECT_EQ(c.n_doubles, 12 * 12 + 36);
  EXPECT_EQ(static_cast<void*>(c.matrix), static_cast<void*>(c.cells + 12));
  EXPECT_EQ(c.rhs, c.matrix + 144);
  // The whole packed block is usable for the current count.
  for (int i = 0; i < c.n_doubles; ++i) c.matrix[i] = 1.0;
  c.count = 0;
  ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 5), 1);
  EXPECT_EQ(c.capacity, 22) << "never shrinks";
}

}  // namespace
