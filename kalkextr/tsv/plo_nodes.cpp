// plo_nodes.cpp - limit-state strains and stresses at the triangulation
// nodes: the strain plane of the limit state through the masque group of
// the node's line for the normal stress, the line's limit shear stress
// scaled by the shear factor for tau.
#include "kalkextr/tsv/plo_nodes.h"

#include <cmath>
#include <cstdio>

#include "kalkextr/xmasque/dehnungszustand.h"

namespace {

template <class Filter>
int Node_Min_Max(const DWQB_Triangulation* t, Filter keep, const PLOResult* r,
                 const PLOLineResults* lines, double* eps_min, double* eps_max, double mn[3],
                 double mx[3]) {
  double e_lo = 0, e_hi = 0, lo[3] = {}, hi[3] = {};
  int ok = t && r && (t->n_nodes <= 0 || t->nodes) ? 1 : 0;
  bool started = false;
  for (int i = 0; t && r && t->nodes && i < t->n_nodes; ++i) {
    const DWQB_TriangulationNode& n = t->nodes[i];
    if (!keep(n)) continue;
    double e, v[3];
    if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, r, lines, &e, v)) {
      std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n", stdout);
      ok = 0;
      continue;
    }
    if (!started) {
      e_lo = e_hi = e;
      for (int j = 0; j < 3; ++j) lo[j] = hi[j] = v[j];
      started = true;
      continue;
    }
    if (e < e_lo) e_lo = e;
    else if (e > e_hi) e_hi = e;
    for (int j = 0; j < 3; ++j) {
      if (v[j] < lo[j]) lo[j] = v[j];
      else if (v[j] > hi[j]) hi[j] = v[j];
    }
  }
  if (eps_min) *eps_min = e_lo;
  if (eps_max) *eps_max = e_hi;
  for (int j = 0; j < 3; ++j) {
    if (mn) mn[j] = lo[j];
    if (mx) mx[j] = hi[j];
  }
  return ok;
}

}  // namespace

int Calc_DWQB_PLO_Node_Values(const DWQB_TriangulationNode* node, Querschnitt* masque,
                              const Querschnittsgruppe* group, const PLOResult* r,
                              const PLOLineResults* lines, double* strain, double values[3]) {
  if (strain) *strain = 0.0;
  if (values) values[0] = values[1] = values[2] = 0.0;
  if (!node || !masque || !group || !r || !strain || !values) return 0;
  const bool warping = !(static_cast<uint32_t>(r->flags) & PLO_WARPING_OFF);
  const Dehnungsebene plane{r->plane[0], r->plane[1], r->plane[2], warping ? r->plane[3] : 0.0};
  double e = 0.0, stress = 0.0;
  if (!Calc_Dehnung_At_Point(masque, group, &plane, node->y / 100.0, node->z / 100.0, &e, &stress))
    return 0;
  double tau = 0.0;
  if (lines)
    for (int i = 0; i < lines->count; ++i)
      if (lines->items[i].number == node->line) {
        tau = r->f_tau * lines->items[i].shear.tau;
        break;
      }
  const double sigma = stress * 1e-4;
  *strain = e;
  values[0] = sigma;
  values[1] = tau;
  values[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_TriangulationNode* node,
                                                    const PLOResult* r,
                                                    const PLOLineResults* lines, double* strain,
                                                    double values[3]) {
  Querschnitt* masque = DWQB_Get_Masque_Cached();
  const Querschnittsgruppe* group = node && masque ? DWQB_Masque_Find(masque, node->line) : nullptr;
  return Calc_DWQB_PLO_Node_Values(node, masque, group, r, lines, strain, values);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(
    const DWQB_Triangulation* t, const PLOResult* r, const PLOLineResults* lines, double* eps_min,
    double* eps_max, double mn[3], double mx[3]) {
  return Node_Min_Max(t, [](const DWQB_TriangulationNode&) { return true; }, r, lines, eps_min,
                      eps_max, mn, mx);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int key, const PLOResult* r, const PLOLineResults* lines,
    double* eps_min, double* eps_max, double mn[3], double mx[3]) {
  return Node_Min_Max(t, [&](const DWQB_TriangulationNode& n) { return n.table_index == key; }, r,
                      lines, eps_min, eps_max, mn, mx);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line, const PLOResult* r, const PLOLineResults* lines,
    double* eps_min, double* eps_max, double mn[3], double mx[3]) {
  return Node_Min_Max(t, [&](const DWQB_TriangulationNode& n) { return n.line == line; }, r,
                      lines, eps_min, eps_max, mn, mx);
}
