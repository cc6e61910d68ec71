// The outline integrals of every line record against the edge terms of its
// pieces summed one term at a time in scalar arithmetic, and the extremes of
// the stress-point and principal forms over the outline against those forms
// taken one at a time, as the calculation took them before it worked in
// pairs: bit for bit on a table of sections with cells, arcs, fillets and
// tapered walls, and on moved copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_contour.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb_ipe_fixture.h"
#include "kalkextr/dwqb_section_fixture.h"

namespace {

struct ScalarSums {
  double I[10];
  bool started = false;
};

void Add(ScalarSums& s, double y1, double z1, double y2, double z2) {
  double e[10];
  DWQB_Edge_Terms(y1, z1, y2, z2, e);
  for (int k = 0; k < 10; ++k) {
    if (!s.started) s.I[k] = 0.0 + e[k] / DWQB_EDGE_DIVISOR[k];
    else s.I[k] += e[k] / DWQB_EDGE_DIVISOR[k];
  }
  s.started = true;
}

int Add_Chord(double y1, double z1, double y2, double z2, double, double, void* user) {
  Add(*static_cast<ScalarSums*>(user), y1, z1, y2, z2);
  return 1;
}

// Every wall record of the current section against its scalar sums; the
// number of records compared.
int Expect_Same_Outline_Sums(const char* name) {
  int compared = 0;
  for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next) {
    const DWQB_ResultNode* r = l->result;
    if (!r || r->kind != DWQB_RES_WALL) continue;
    ScalarSums s;
    for (const DWQB_OutlinePiece& p : l->piece) {
      if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
      if (p.flags & DWQB_PIECE_CURVED)
        DWQB_Walk_Piece_Chords(&p, p.count * 2 > 0 ? p.count * 2 : 1, Add_Chord, &s);
      else
        Add(s, p.y_a, p.z_a, p.y_e, p.z_e);
    }
    if (!s.started) continue;
    ++compared;
    for (int k = 0; k < 10; ++k) {
      uint64_t got, want;
      std::memcpy(&got, &r->outline[k], sizeof got);
      std::memcpy(&want, &s.I[k], sizeof want);
      EXPECT_EQ(got, want) << name << ", line " << l->number << ", integral " << k << ": "
                           << r->outline[k] << " against " << s.I[k];
    }
  }
  return compared;
}

// The extremes of cy, cz, eta and zeta over the outline points of the
// section's walls, one form at a time.
struct ScalarExtremes {
  const DWQB_GrossValues* g;
  double ky_y = 0, ky_z = 0, kz_y = 0, kz_z = 0, ca = 1, sa = 0;
  double mn[4] = {}, mx[4] = {};
  bool started = false;
  void point(double y, double z) {
    const double dy = y - g->y_S, dz = z - g->z_S;
    const double v[4] = {ky_z * dz + ky_y * dy, kz_z * dz + kz_y * dy, dy * ca + dz * sa,
                         dz * ca - dy * sa};
    for (int k = 0; k < 4; ++k) {
      mn[k] = !started || v[k] < mn[k] ? v[k] : mn[k];
      mx[k] = !started || v[k] > mx[k] ? v[k] : mx[k];
    }
    started = true;
  }
};

int Extremes_Point(double y1, double z1, double y2, double z2, double, double, void* user) {
  auto* x = static_cast<ScalarExtremes*>(user);
  x->point(y1, z1);
  x->point(y2, z2);
  return 1;
}

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void Expect_Same_Extremes(const char* name) {
  const DWQB_GrossValues& g = DWQB_Get_Section()->gross;
  ScalarExtremes x{&g};
  const double D = g.I_mm * g.I_nn - g.I_mn * g.I_mn;
  if (D != 0.0) {
    x.ky_y = -g.I_mn / D;
    x.ky_z = g.I_nn / D;
    x.kz_y = -g.I_mm / D;
    x.kz_z = g.I_mn / D;
  }
  if (std::fabs(g.alpha) > 1e-6) {
    x.ca = std::cos(g.alpha);
    x.sa = std::sin(g.alpha);
  }
  for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next) {
    if (!l->result || l->result->kind != DWQB_RES_WALL) continue;
    for (const DWQB_OutlinePiece& p : l->piece) {
      if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
      if (!(p.flags & DWQB_PIECE_CURVED)) {
        x.point(p.y_a, p.z_a);
        x.point(p.y_e, p.z_e);
      } else {
        DWQB_Walk_Piece_Chords(&p, p.count * 2 > 0 ? p.count * 2 : 1, Extremes_Point, &x);
      }
    }
  }
  ASSERT_TRUE(x.started) << name;
  EXPECT_TRUE(Same_Bits(g.W_My_min, 1.0 / x.mn[0])) << name << ": " << g.W_My_min;
  EXPECT_TRUE(Same_Bits(g.W_My_max, 1.0 / x.mx[0])) << name << ": " << g.W_My_max;
  EXPECT_TRUE(Same_Bits(g.W_Mz_min, 1.0 / x.mn[1])) << name << ": " << g.W_Mz_min;
  EXPECT_TRUE(Same_Bits(g.W_Mz_max, 1.0 / x.mx[1])) << name << ": " << g.W_Mz_max;
  EXPECT_TRUE(Same_Bits(g.eta_min, x.mn[2])) << name << ": " << g.eta_min;
  EXPECT_TRUE(Same_Bits(g.eta_max, x.mx[2])) << name << ": " << g.eta_max;
  EXPECT_TRUE(Same_Bits(g.zeta_min, x.mn[3])) << name << ": " << g.zeta_min;
  EXPECT_TRUE(Same_Bits(g.zeta_max, x.mx[3])) << name << ": " << g.zeta_max;
}

void Build_Ipe() {
  IpeDims d{};
  ASSERT_TRUE(Read_Ipe_Dims("IPE300", &d));
  Build_Ipe_With_Fillets(d);
}

}  // namespace

TEST(DwqbOutlineSums, PairedTermsAndFormsGiveTheScalarSumsAndExtremes) {
  struct Case {
    const char* name;
    void (*build)();
  };
  const Case cases[] = {
      {"13 cells", [] { Define_Cells(13, 12.0, 40.0); }},
      {"3 cells", [] { Define_Cells(3, 20.0, 30.0); }},
      {"arc cell", Define_Arc_Cell},
      {"tapered channel", Define_Tapered_Channel_With_Arc},
      {"IPE 300 with fillets", Build_Ipe},
  };
  std::mt19937 rng(20261228);
  for (const Case& c : cases) {
    for (int variant = 0; variant < 8; ++variant) {
      c.build();
      DWQB_Section* s = DWQB_Get_Section();
      // Moved nodes and other thicknesses: coordinates off any grid.
      if (variant > 0) Move_Section_At_Random(rng);
      s->status = 0;
      ASSERT_EQ(DWQB_Calc_Section_Values(), 0) << c.name << ", variant " << variant;
      EXPECT_GT(Expect_Same_Outline_Sums(c.name), 0) << c.name;
      Expect_Same_Extremes(c.name);
    }
  }
}
