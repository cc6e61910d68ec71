// plo_nodes.h - strains and stresses of a limit state at the nodes of the
// outline triangulation of the current thin-walled section, and their
// extremes over the section, over one key or over one line.
#pragma once

#include "kalkextr/dwqb/dwqb_triangulation.h"
#include "kalkextr/tsv/plo.h"

// Strain (per mille) and (sigma, tau, sigma_v) in kN/cm2 at a node for the
// masque and its group of the node's line; 1, or 0 with cleared outputs.
int Calc_DWQB_PLO_Node_Values(const DWQB_TriangulationNode* node, Querschnitt* masque,
                              const Querschnittsgruppe* group, const PLOResult* result,
                              const PLOLineResults* lines, double* strain, double values[3]);
// The same with the cached masque of the current section.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_TriangulationNode* node,
                                                    const PLOResult* result,
                                                    const PLOLineResults* lines, double* strain,
                                                    double values[3]);
// Least and greatest strain and (sigma, tau, sigma_v) over all nodes, over
// the nodes of one compact-table key, or over the nodes of one line.  1, or
// 0 when a node failed (reported on the standard output; the other nodes
// still count) or an argument is missing.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(
    const DWQB_Triangulation* t, const PLOResult* result, const PLOLineResults* lines,
    double* eps_min, double* eps_max, double out_min[3], double out_max[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int key, const PLOResult* result, const PLOLineResults* lines,
    double* eps_min, double* eps_max, double out_min[3], double out_max[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line, const PLOResult* result, const PLOLineResults* lines,
    double* eps_min, double* eps_max, double out_min[3], double out_max[3]);
