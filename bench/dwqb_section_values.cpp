// Section calculation benchmark: the full calculation of a closed multi-cell
// thin-walled section of 40 lines (13 cells in a row: two chords of 13 walls
// and 14 webs), defined once and recalculated again and again; and the same
// section edited a little before every calculation.
#include <benchmark/benchmark.h>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "anchor.h"
// The test sections, so that the bench times the very section the tests check.
#include "tests/kalkextr/dwqb_section_fixture.h"

namespace {

void BM_MultiCellSectionValues(benchmark::State& state) {
  Define_Cells(13, 12.0, 40.0);
  for (auto _ : state) {
    // A fresh calculation every time: the section is taken as changed.
    DWQB_Get_Section()->status = 0;
    benchmark::DoNotOptimize(DWQB_Calc_Section_Values());
    benchmark::DoNotOptimize(DWQB_Get_Section()->values.I_T);
  }
  state.counters["I_T"] = DWQB_Get_Section()->values.I_T;
  state.counters["cells"] = DWQB_Get_Section()->cell_count;
}
BENCHMARK(BM_MultiCellSectionValues)->Unit(benchmark::kMicrosecond);

// Moves node 106 (a lower chord node with its web) a little up or back, or
// gives chord line 5 a thicker wall or its own back, in turn.
void Edit_Section(long step) {
  DWQB_Section* s = DWQB_Get_Section();
  const double dz[4] = {0.05, -0.05, 0.0, 0.0};
  const double t[4] = {0.0, 0.0, 1.25, 1.2};
  const int k = static_cast<int>(step % 4);
  if (k < 2) {
    DWQB_Node* n = s->first_node;
    while (n && n->number != 106) n = n->next;
    if (!n) return;
    n->z += dz[k];
    for (DWQB_Line* l = s->first_line; l; l = l->next)
      if (l->start == n || l->end == n) DWQB_Build_Line_Geometry(l);
    return;
  }
  DWQB_Line* l = s->first_line;
  while (l && l->number != 5) l = l->next;
  if (!l) return;
  l->t_a = l->t_e = l->t_mean = t[k];
  DWQB_Build_Line_Geometry(l);
}

// The same calculation after every edit of the geometry, against the
// calculation of the section as it stands: the ratio stays near 1 when the
// calculation does its whole work again after an edit.
void BM_MultiCellSectionEdited(benchmark::State& state) {
  Define_Cells(13, 12.0, 40.0);
  long step = 0;
  Run_Against_Anchor(
      state,
      [&] {
        Edit_Section(step++);
        DWQB_Get_Section()->status = 0;
        benchmark::DoNotOptimize(DWQB_Calc_Section_Values());
        benchmark::DoNotOptimize(DWQB_Get_Section()->values.I_T);
      },
      [] {
        DWQB_Get_Section()->status = 0;
        benchmark::DoNotOptimize(DWQB_Calc_Section_Values());
      });
  state.counters["I_T"] = DWQB_Get_Section()->values.I_T;
}
BENCHMARK(BM_MultiCellSectionEdited)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
