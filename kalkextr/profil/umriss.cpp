// umriss.cpp - the shape outline record: creation, node and line setters,
// the outline computation through the thin-walled section and freeing.
#include "kalkextr/profil/umriss.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/profil/umriss_internal.h"

// Keeps a section outline as nodes and lines and computes the polygon around each wall. A shape is
// created with fixed counts, filled through the setters, computed and finally freed. The
// computation hands the shape to the thin-walled section module, whose current model it replaces,
// and samples the outline pieces that module returns for each line. Node and line indices serve as
// the module's numbers too, which is how the pieces find their way back to their line.
ProfilUmriss* New_ProfilUmriss(int node_count, int line_count) {
  if (node_count < 0) node_count = 0;
  if (line_count < 0) line_count = 0;
  ProfilUmriss* s = static_cast<ProfilUmriss*>(std::calloc(1, sizeof(ProfilUmriss)));
  s->n_nodes = node_count;
  s->n_lines = line_count;
  s->nodes = static_cast<UmrissKnoten**>(std::calloc(node_count + 1, sizeof(UmrissKnoten*)));
  s->lines = static_cast<UmrissLinie**>(std::calloc(line_count + 1, sizeof(UmrissLinie*)));
  UmrissKnoten* nb = static_cast<UmrissKnoten*>(std::calloc(node_count + 1, sizeof(UmrissKnoten)));
  UmrissLinie* lb = static_cast<UmrissLinie*>(std::calloc(line_count + 1, sizeof(UmrissLinie)));
  // The blocks hang on the first pointer even for an empty shape, so that
  // freeing always finds them.
  s->nodes[0] = nb;
  s->lines[0] = lb;
  for (int i = 0; i < node_count; ++i) s->nodes[i] = nb + i;
  for (int i = 0; i < line_count; ++i) s->lines[i] = lb + i;
  return s;
}

int Set_Umriss_Knoten(ProfilUmriss* shape, int index, double y, double z) {
  if (!shape || index < 0 || index >= shape->n_nodes) return 0;
  shape->nodes[index]->y = y;
  shape->nodes[index]->z = z;
  return 1;
}

// All indices are tested before anything is stored, so a refused call changes nothing. Success
// raises the degree of both end nodes, by 2 if the line starts and ends at the same one; without
// that, Umriss_Define_Section would leave the nodes out.
int Set_Umriss_Linie(ProfilUmriss* shape, int index, int start, int end, double sagitta,
                     double t_start, double t_end, double angle_start, double angle_end,
                     double r_left_start, double r_left_end, double r_right_start,
                     double r_right_end) {
  if (!shape || index < 0 || index >= shape->n_lines) return 0;
  if (start < 0 || start >= shape->n_nodes || end < 0 || end >= shape->n_nodes) return 0;
  UmrissLinie* l = shape->lines[index];
  l->start = start;
  l->end = end;
  l->sagitta = sagitta;
  l->t_start = t_start;
  l->t_end = t_end;
  l->angle_start = angle_start;
  l->angle_end = angle_end;
  l->r_left_start = r_left_start;
  l->r_left_end = r_left_end;
  l->r_right_start = r_right_start;
  l->r_right_end = r_right_end;
  shape->nodes[start]->degree += 1;
  shape->nodes[end]->degree += 1;
  return 1;
}

// The shape must not be null here; Calc_ProfilUmriss tests that before calling.
void Umriss_Define_Section(const ProfilUmriss* shape) {
  DWQB_Free_Model();
  for (int i = 0; i < shape->n_nodes; ++i) {
    const UmrissKnoten* k = shape->nodes[i];
    // Skipping unused nodes leaves gaps in the numbering, so the others keep the indices their
    // lines refer to.
    if (k->degree > 0) DWQB_Define_Node(i, k->y, k->z);
  }
  for (int j = 0; j < shape->n_lines; ++j) {
    const UmrissLinie* l = shape->lines[j];
    DWQB_LineData d;
    d.t_a = l->t_start;
    d.t_e = l->t_end;
    d.sagitta = l->sagitta;
    // The shape holds the cut angles in degrees and the section module gets radians: 45 becomes
    // about 0.785.
    d.cut_a = l->angle_start * M_PI / 180.0;
    d.cut_e = l->angle_end * M_PI / 180.0;
    // The order changes here: the setter takes both left radii and then both right ones, while
    // this record pairs left and right at each end.
    d.r_a1 = l->r_left_start;
    d.r_a2 = l->r_right_start;
    d.r_e1 = l->r_left_end;
    d.r_e2 = l->r_right_end;
    DWQB_Define_Line(j, 0, l->start, l->end, &d);
  }
  DWQB_Calc_And_Update();
}

bool Umriss_Piece_Used(const DWQB_OutlinePiece& p) {
  return (p.flags & DWQB_PIECE_DEFINED) && !(p.flags & DWQB_PIECE_EMPTY);
}

static int Piece_Points(const DWQB_OutlinePiece& p, int index) {
  // With a count of 4, a curved piece gives 8 points at positions 2 and 7 and 4 elsewhere; a
  // straight one gives a single point.
  if ((p.flags & DWQB_PIECE_CURVED) && p.count > 1) return (index == 2 || index == 7) ? 2 * p.count : p.count;
  return 1;
}

static void Free_Outline(UmrissLinie* l) {
  std::free(l->outline_y);
  std::free(l->outline_z);
  // Null pointers and a zero count allow a second call, so a shape can be computed again or freed
  // without ever having been computed.
  l->outline_y = l->outline_z = nullptr;
  l->n_points = 0;
}

void Calc_ProfilUmriss(ProfilUmriss* shape) {
  if (!shape) return;
  Umriss_Define_Section(shape);
  // The box starts from the first real point and not from 0; an outline from y = 5 to 15 would
  // otherwise get y_min = 0.
  bool first = true;
  for (int j = 0; j < shape->n_lines; ++j) {
    UmrissLinie* l = shape->lines[j];
    Free_Outline(l);
    const DWQB_OutlinePiece* pieces = DWQB_Find_Line_Pieces(j);
    // The old outline is already gone, so a line without pieces ends up with n_points 0.
    if (!pieces) continue;
    int n = 0;
    // This pass only counts. The filling pass below must use the same piece test and the same
    // Piece_Points, or it would write past the arrays.
    for (int i = 0; i < 10; ++i)
      if (Umriss_Piece_Used(pieces[i])) n += Piece_Points(pieces[i], i);
    if (n == 0) continue;
    l->outline_y = static_cast<double*>(std::malloc(n * sizeof(double)));
    l->outline_z = static_cast<double*>(std::malloc(n * sizeof(double)));
    int k = 0;
    for (int i = 0; i < 10; ++i) {
      if (!Umriss_Piece_Used(pieces[i])) continue;
      const int N = Piece_Points(pieces[i], i);
      for (int m = 0; m < N; ++m) {
        // Four points fall at t = -1, -0.5, 0 and 0.5, and a single one at -1. The end t = 1 is
        // never sampled, as the polygon continues with the next piece.
        const double t = -1.0 + m * 2.0 / N;
        DWQB_Line_Point(t, &pieces[i], &l->outline_y[k], &l->outline_z[k]);
        ++k;
      }
    }
    l->n_points = n;
    for (int m = 0; m < n; ++m) {
      const double y = l->outline_y[m], z = l->outline_z[m];
      if (first) {
        shape->y_min = shape->y_max = y;
        shape->z_min = shape->z_max = z;
        first = false;
      } else {
        if (y < shape->y_min) shape->y_min = y;
        if (y > shape->y_max) shape->y_max = y;
        if (z < shape->z_min) shape->z_min = z;
        if (z > shape->z_max) shape->z_max = z;
      }
    }
  }
}

int Free_ProfilUmriss(ProfilUmriss* shape) {
  if (!shape) return 0;
  if (shape->lines) {
    // The outlines go first, because their pointers are stored in the line block freed next.
    for (int j = 0; j < shape->n_lines; ++j) Free_Outline(shape->lines[j]);
    // One call releases all lines, since the other pointers only point into the block that begins
    // at lines[0].
    std::free(shape->lines[0]);
    std::free(shape->lines);
  }
  if (shape->nodes) {
    std::free(shape->nodes[0]);
    std::free(shape->nodes);
  }
  std::free(shape);
  return 0;
}
