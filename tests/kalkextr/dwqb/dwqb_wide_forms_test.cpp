// The calculation with the AVX2 forms of its steps against the plain forms:
// the value record, the gross and shear-centre values, the summary and every
// line's outline pieces, result record and plate fields bit for bit, on a
// table of sections with cells, arcs, fillets and tapered walls and on moved
// copies of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_util.h"
#include "kalkextr/dwqb_ipe_fixture.h"
#include "kalkextr/dwqb_section_fixture.h"

namespace {

void Add_Bytes(std::vector<unsigned char>& out, const void* p, size_t n) {
  const auto* c = static_cast<const unsigned char*>(p);
  out.insert(out.end(), c, c + n);
}

// Everything the calculation leaves in the section, as bytes.
std::vector<unsigned char> Calculated_State(int status) {
  std::vector<unsigned char> out;
  const DWQB_Section* s = DWQB_Get_Section();
  Add_Bytes(out, &status, sizeof status);
  Add_Bytes(out, &s->values, sizeof s->values);
  Add_Bytes(out, &s->gross, sizeof s->gross);
  Add_Bytes(out, &s->shear_centre, sizeof s->shear_centre);
  Add_Bytes(out, &s->summary, sizeof s->summary);
  Add_Bytes(out, DWQB_Section_Thin_Values(), sizeof(DWQB_ThinValues));
  const size_t from = offsetof(DWQB_ResultNode, outline);
  for (const DWQB_Line* l = s->first_line; l; l = l->next) {
    for (const DWQB_OutlinePiece& p : l->piece) Add_Bytes(out, &p, offsetof(DWQB_OutlinePiece, owner));
    Add_Bytes(out, l->work_d, sizeof l->work_d);
    const DWQB_PlateInfo plate = DWQB_Get_Plate(l);
    Add_Bytes(out, &plate, sizeof plate);
    if (l->result)
      Add_Bytes(out, reinterpret_cast<const char*>(l->result) + from,
                sizeof(DWQB_ResultNode) - from);
  }
  if (const DWQB_ResultNode* root = DWQB_Result_Root()) {
    Add_Bytes(out, reinterpret_cast<const char*>(root) + from, sizeof(DWQB_ResultNode) - from);
    for (int i = 0; i < root->count; ++i)
      Add_Bytes(out, reinterpret_cast<const char*>(root->children[i]) + from,
                sizeof(DWQB_ResultNode) - from);
  }
  return out;
}

void Build_Ipe() {
  IpeDims d{};
  ASSERT_TRUE(Read_Ipe_Dims("IPE300", &d));
  Build_Ipe_With_Fillets(d);
}

struct AllowAvx2Again {
  ~AllowAvx2Again() { DWQB_Allow_Avx2(true); }
};

}  // namespace

TEST(DwqbWideForms, Avx2FormsGiveThePlainCalculationBitForBit) {
#if DWQB_AVX2
  if (!DWQB_Has_Avx2()) GTEST_SKIP() << "the processor runs no AVX2";
#else
  GTEST_SKIP() << "no AVX2 forms in this build";
#endif
  AllowAvx2Again again;
  struct Case {
    const char* name;
    void (*build)();
  };
  const Case cases[] = {
      {"13 cells", [] { Define_Cells(13, 12.0, 40.0); }},
      {"3 cells", [] { Define_Cells(3, 20.0, 30.0); }},
      {"two cells with a lip", Define_Two_Cells_With_Lip},
      {"arc cell", Define_Arc_Cell},
      {"IPE 300 with fillets", Build_Ipe},
  };
  std::mt19937 rng(4711);
  for (const Case& c : cases) {
    for (int variant = 0; variant < 6; ++variant) {
      c.build();
      DWQB_Section* s = DWQB_Get_Section();
      if (variant > 0) Move_Section_At_Random(rng);
      DWQB_Allow_Avx2(true);
      s->status = 0;
      const std::vector<unsigned char> wide = Calculated_State(DWQB_Calc_Section_Values());
      DWQB_Allow_Avx2(false);
      s->status = 0;
      const std::vector<unsigned char> plain = Calculated_State(DWQB_Calc_Section_Values());
      ASSERT_EQ(wide.size(), plain.size()) << c.name;
      size_t first = 0;
      while (first < wide.size() && wide[first] == plain[first]) ++first;
      EXPECT_EQ(first, wide.size()) << c.name << ", variant " << variant
                                    << ": the forms differ from byte " << first;
    }
  }
}
