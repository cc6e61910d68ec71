// Thin-walled sections with closed cells, branches, arcs and tapered walls,
// defined straight into the current DWQB_Section for the tests of the
// section calculation (the calculation itself is left to the caller), and
// the random moves that take a section off any grid.
#pragma once

#include <random>

#include "kalkextr/dwqb/dwqb.h"

// Cells in a row: two chords of `cells` walls and cells + 1 webs.
inline void Define_Cells(int cells, double w, double h) {
  DWQB_Reset_Section();
  for (int i = 0; i <= cells; ++i) {
    DWQB_Define_Node(100 + i, i * w, 0.0);
    DWQB_Define_Node(200 + i, i * w, h);
  }
  int n = 1;
  for (int i = 0; i < cells; ++i) {
    DWQB_Define_Straight_Line(n++, 100 + i, 100 + i + 1, 1.2);
    DWQB_Define_Straight_Line(n++, 200 + i + 1, 200 + i, 1.2);
  }
  for (int i = 0; i <= cells; ++i) DWQB_Define_Straight_Line(n++, 100 + i, 200 + i, 0.8);
}

// Two cells of unequal size, one web tapered, an outstanding lip at a corner
// and a slanted wall: closed and open parts, branches, varying thickness.
inline void Define_Two_Cells_With_Lip() {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, 0, 0);
  DWQB_Define_Node(2, 15, 0);
  DWQB_Define_Node(3, 35, 2);
  DWQB_Define_Node(4, 35, 25);
  DWQB_Define_Node(5, 15, 25);
  DWQB_Define_Node(6, 0, 25);
  DWQB_Define_Node(7, -8, 25);
  DWQB_Define_Straight_Line(1, 1, 2, 1.0);
  DWQB_Define_Straight_Line(2, 2, 3, 1.1);
  DWQB_Define_Straight_Line(3, 3, 4, 0.9);
  DWQB_Define_Straight_Line(4, 4, 5, 1.3);
  DWQB_Define_Straight_Line(5, 5, 6, 1.3);
  DWQB_Define_Straight_Line(6, 6, 1, 0.7);
  DWQB_LineData web{0.6, 1.4, 0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(7, 0, 2, 5, &web);
  DWQB_Define_Straight_Line(8, 6, 7, 0.8);
}

// An open channel with tapered flanges and an arc as its web.
inline void Define_Tapered_Channel_With_Arc() {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, 9, 12);
  DWQB_Define_Node(2, 0, 10);
  DWQB_Define_Node(3, 0, -10);
  DWQB_Define_Node(4, 9, -12);
  DWQB_LineData f1{0.8, 1.4, 0, 0, 0, 0, 0, 0, 0};
  DWQB_LineData f2{1.4, 0.8, 0, 0, 0, 0, 0, 0, 0};
  DWQB_LineData arc{0.9, 0.9, -3.0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(1, 0, 1, 2, &f1);
  DWQB_Define_Line(2, 0, 2, 3, &arc);
  DWQB_Define_Line(3, 0, 3, 4, &f2);
}

// A closed cell with an arc for one side and a plate across it.
inline void Define_Arc_Cell() {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, -10, 0);
  DWQB_Define_Node(2, 10, 0);
  DWQB_Define_Node(3, -16, 0);
  DWQB_Define_Node(4, 16, 0);
  DWQB_LineData arc{1.0, 1.0, 8.0, 0, 0, 0, 0, 0, 0};
  DWQB_Define_Line(1, 0, 1, 2, &arc);
  DWQB_Define_Straight_Line(2, 2, 1, 1.5);
  DWQB_Define_Straight_Line(3, 3, 1, 1.5);
  DWQB_Define_Straight_Line(4, 2, 4, 1.5);
}

// Every node moved and every wall given other thicknesses at random, so that
// coordinates and thicknesses lie off any grid; the line geometry rebuilt.
inline void Move_Section_At_Random(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  DWQB_Section* s = DWQB_Get_Section();
  for (DWQB_Node* n = s->first_node; n; n = n->next) {
    n->y += 0.7 * u(rng);
    n->z += 0.7 * u(rng);
  }
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    l->t_a *= 1.0 + 0.3 * u(rng);
    l->t_e *= 1.0 + 0.3 * u(rng);
    l->t_mean = (l->t_a + l->t_e) / 2.0;
    DWQB_Build_Line_Geometry(l);
  }
}
