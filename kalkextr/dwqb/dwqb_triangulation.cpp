// dwqb_triangulation.cpp - meshing the wall bands of the current
// thin-walled section into triangles with stress coefficients at their
// nodes, and the node stresses of a set of section forces.
//
// Each line of the compact line table is meshed on its own: the end cap at
// the start node, the strip of the region at the start node (fillets or
// corner pieces 1 and 8), the middle strip between the two faces (pieces 2
// and 7), the strip of the region at the end node (pieces 3 and 6) and the
// end cap (pieces 4 and 5).  A strip is a ladder of rows (side-1 node,
// middle node, side-2 node), four triangles between two rows.
#include "kalkextr/dwqb/dwqb_triangulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kwxlib/kwxmem.h"

namespace {

constexpr int kGrowth = 20;
constexpr DWQB_TriangulationOptions kDefaults{10, 20, 1, 10, 1, 0};

struct Mesher {
  DWQB_Triangulation* tri;
  const DWQB_Line* line;
  int table_index;
  int number;
  int frame;
  double ref_y, ref_z;
  int angle_mode;
  double angle;
  int pole_frame;
  double pole_y, pole_z;
};

// A new node at (y, z) with its point coefficients; its index, -1 when the
// array could not grow.
int Add_Node(Mesher& m, double y, double z) {
  DWQB_Triangulation* t = m.tri;
  if (t->n_nodes >= t->node_capacity) {
    const int cap = t->node_capacity + kGrowth;
    void* p = KWXRealloc(__FILE__, __LINE__, "DWQB_TriangulationNode", t->nodes,
                         sizeof(DWQB_TriangulationNode) * cap);
    if (!p) return -1;
    t->nodes = static_cast<DWQB_TriangulationNode*>(p);
    t->node_capacity = cap;
  }
  DWQB_PointStressRecord r;
  DWQB_Calc_Point_Stress_Record(m.number, y, z, 0, m.frame, m.ref_y, m.ref_z, m.angle_mode,
                                m.angle, m.pole_frame, m.pole_y, m.pole_z, &r);
  const int k = t->n_nodes++;
  DWQB_TriangulationNode& n = t->nodes[k];
  std::memset(&n, 0, sizeof n);
  n.index = k;
  n.table_index = m.table_index;
  n.line = m.number;
  n.y = y;
  n.z = z;
  n.omega = r.omega;
  n.s = r.s;
  n.c = r.c;
  n.c_N = r.c_N;
  n.c_1 = r.c_1;
  n.c_2 = r.c_2;
  n.c_V1 = r.c_V1;
  n.c_V2 = r.c_V2;
  n.c_T = r.c_T;
  n.c_B = r.c_B;
  n.c_Tw = r.c_Tw;
  return k;
}

int Piece_Node(Mesher& m, const DWQB_OutlinePiece* p, double t) {
  double y, z;
  DWQB_Line_Point(t, p, &y, &z);
  return Add_Node(m, y, z);
}

int Wall_Node(Mesher& m, double s, double c) {
  double y, z;
  DWQB_Line_Wall_Point(m.line, s, c, &y, &z);
  return Add_Node(m, y, z);
}

int Store_Triangle(Mesher& m, int a, int b, int c) {
  DWQB_Triangulation* t = m.tri;
  if (t->n_triangles >= t->triangle_capacity) {
    const int cap = t->triangle_capacity + kGrowth;
    void* p = KWXRealloc(__FILE__, __LINE__, "DWQB_TriangulationTriangle", t->triangles,
                         sizeof(DWQB_TriangulationTriangle) * cap);
    if (!p) return 0;
    t->triangles = static_cast<DWQB_TriangulationTriangle*>(p);
    t->triangle_capacity = cap;
  }
  const int k = t->n_triangles++;
  t->triangles[k] = DWQB_TriangulationTriangle{k, m.table_index, m.number, {a, b, c}};
  return 1;
}

// Barycentric points and sub-triangles of the two refinement levels.
constexpr double kThird = 1.0 / 3.0, kTwoThirds = 2.0 / 3.0;
constexpr double kPoints3[10][2] = {{1, 0},         {kTwoThirds, kThird}, {kThird, kTwoThirds},
                                    {0, 1},         {kTwoThirds, 0},      {kThird, kThird},
                                    {0, kTwoThirds}, {kThird, 0},         {0, kThird},
                                    {0, 0}};
constexpr int kTriangles3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                   {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
constexpr double kPoints2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
constexpr int kTriangles2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};

int Add_Triangle(Mesher& m, int a, int b, int c, int level) {
  if (level <= 1) return Store_Triangle(m, a, b, c);
  const bool nine = level == 3;
  const int np = nine ? 10 : 6, nt = nine ? 9 : 4;
  const double (*w)[2] = nine ? kPoints3 : kPoints2;
  const int (*sub)[3] = nine ? kTriangles3 : kTriangles2;
  const DWQB_TriangulationNode* N = m.tri->nodes;
  const double ya = N[a].y, za = N[a].z, yb = N[b].y, zb = N[b].z, yc = N[c].y, zc = N[c].z;
  int idx[10];
  for (int i = 0; i < np; ++i) {
    const double w1 = w[i][0], w2 = w[i][1], w3 = 1.0 - w1 - w2;
    idx[i] = Add_Node(m, w1 * ya + w2 * yb + w3 * yc, w1 * za + w2 * zb + w3 * zc);
    if (idx[i] < 0) return Store_Triangle(m, a, b, c);
  }
  for (int i = 0; i < nt; ++i)
    if (!Store_Triangle(m, idx[sub[i][0]], idx[sub[i][1]], idx[sub[i][2]])) return 0;
  return 1;
}

bool Curved_Many(const DWQB_OutlinePiece* p) {
  return p && (p->flags & DWQB_PIECE_CURVED) && p->count >= 2;
}

// Meshes the strip between two rows (side-1, middle, side-2 node indices;
// -1 unset) along the side pieces p and q (either may be null).  The rows'
// corners are handed back, also after a failure.
bool Strip(Mesher& m, int row0[3], int rown[3], const DWQB_OutlinePiece* p,
           const DWQB_OutlinePiece* q, int n_lo, int n_hi, int level) {
  if (p) {
    if (row0[0] < 0) row0[0] = Piece_Node(m, p, -1.0);
    if (rown[0] < 0) rown[0] = Piece_Node(m, p, 1.0);
  }
  if (q) {
    if (row0[2] < 0) row0[2] = Piece_Node(m, q, 1.0);
    if (rown[2] < 0) rown[2] = Piece_Node(m, q, -1.0);
  }
  if (row0[0] < 0 || row0[2] < 0 || rown[0] < 0 || rown[2] < 0) return false;
  for (int* row : {row0, rown}) {
    if (row[1] >= 0) continue;
    const DWQB_TriangulationNode* N = m.tri->nodes;
    row[1] = Wall_Node(m, (N[row[0]].s + N[row[2]].s) / 2, (N[row[0]].c + N[row[2]].c) / 2);
    if (row[1] < 0) return false;
  }
  int n = std::max(1, n_lo);
  if (Curved_Many(p)) n = std::max(n, std::min(p->count, n_hi));
  if (Curved_Many(q)) n = std::max(n, std::min(q->count, n_hi));
  const double s0 = m.tri->nodes[row0[1]].s, sn = m.tri->nodes[rown[1]].s;
  int pa = row0[0], pm = row0[1], pb = row0[2];
  for (int i = 1; i <= n; ++i) {
    int a, b, c;
    if (i == n) {
      a = rown[0];
      c = rown[1];
      b = rown[2];
    } else {
      a = p ? Piece_Node(m, p, -1.0 + 2.0 * i / n) : rown[0];
      b = q ? Piece_Node(m, q, 1.0 - 2.0 * i / n) : rown[2];
      if (a < 0 || b < 0) return false;
      const DWQB_TriangulationNode* N = m.tri->nodes;
      c = Wall_Node(m, s0 + i * (sn - s0) / n, (N[a].c + N[b].c) / 2);
      if (c < 0) return false;
    }
    const bool odd = i % 2 == 1;
    const bool adv_a = a != pa, adv_b = b != pb;
    int tris[4][3];
    int k = 0;
    auto put = [&](int x, int y, int z) {
      if (x != y && y != z && x != z) {
        tris[k][0] = x;
        tris[k][1] = y;
        tris[k][2] = z;
        ++k;
      }
    };
    if (adv_a && adv_b) {
      if (odd) {
        put(pa, a, pm), put(a, c, pm), put(c, b, pm), put(b, pb, pm);
      } else {
        put(pa, c, pm), put(pa, a, c), put(c, b, pb), put(pb, pm, c);
      }
    } else if (!adv_a) {
      if (odd) {
        put(a, c, pm), put(c, b, pm), put(b, pb, pm);
      } else {
        put(a, c, pm), put(c, b, pb), put(pb, pm, c);
      }
    } else {
      if (odd) {
        put(pa, a, pm), put(a, c, pm), put(c, b, pm);
      } else {
        put(pa, c, pm), put(pa, a, c), put(b, pm, c);
      }
    }
    for (int j = 0; j < k; ++j)
      if (!Add_Triangle(m, tris[j][0], tris[j][1], tris[j][2], level)) return false;
    pa = a;
    pm = c;
    pb = b;
  }
  return true;
}

bool Defined(const DWQB_OutlinePiece& p) {
  return (p.flags & DWQB_PIECE_DEFINED) && !(p.flags & DWQB_PIECE_EMPTY);
}

bool Mesh_Line(Mesher& m, const DWQB_OutlinePiece* P, const DWQB_TriangulationOptions& o) {
  auto piece = [&](int k) { return Defined(P[k]) ? &P[k] : nullptr; };
  // End cap at the start node.
  int cap0[3] = {-1, -1, -1};
  if (piece(0)) {
    cap0[0] = Piece_Node(m, &P[0], 1.0);
    cap0[1] = Piece_Node(m, &P[0], -1.0);
    if (cap0[0] < 0 || cap0[1] < 0) return false;
  }
  if (piece(9)) {
    cap0[2] = Piece_Node(m, &P[9], -1.0);
    if (cap0[1] < 0) cap0[1] = Piece_Node(m, &P[9], 1.0);
    if (cap0[2] < 0 || cap0[1] < 0) return false;
  }
  // Region at the start node.
  int mid0[3] = {cap0[0], cap0[1], cap0[2]};
  if (piece(1) || piece(8)) {
    mid0[0] = piece(1) ? Piece_Node(m, &P[1], 1.0) : cap0[0];
    mid0[1] = -1;
    mid0[2] = piece(8) ? Piece_Node(m, &P[8], -1.0) : cap0[2];
    if ((piece(1) && mid0[0] < 0) || (piece(8) && mid0[2] < 0)) return false;
    if (!Strip(m, cap0, mid0, piece(1), piece(8), o.region_min, o.region_max, o.refinement))
      return false;
  }
  // End cap at the end node.
  int cap1[3] = {-1, -1, -1};
  if (piece(4)) {
    cap1[0] = Piece_Node(m, &P[4], -1.0);
    cap1[1] = Piece_Node(m, &P[4], 1.0);
    if (cap1[0] < 0 || cap1[1] < 0) return false;
  }
  if (piece(5)) {
    cap1[2] = Piece_Node(m, &P[5], 1.0);
    if (cap1[1] < 0) cap1[1] = Piece_Node(m, &P[5], -1.0);
    if (cap1[2] < 0 || cap1[1] < 0) return false;
  }
  // Region at the end node.
  int mid1[3] = {cap1[0], cap1[1], cap1[2]};
  if (piece(3) || piece(6)) {
    mid1[0] = piece(3) ? Piece_Node(m, &P[3], -1.0) : cap1[0];
    mid1[1] = -1;
    mid1[2] = piece(6) ? Piece_Node(m, &P[6], 1.0) : cap1[2];
    if ((piece(3) && mid1[0] < 0) || (piece(6) && mid1[2] < 0)) return false;
    if (!Strip(m, mid1, cap1, piece(3), piece(6), o.region_min, o.region_max, o.refinement))
      return false;
  }
  // Middle between the faces.
  if (piece(2) || piece(7))
    return Strip(m, mid0, mid1, piece(2), piece(7), o.middle_min, o.middle_max, o.refinement);
  return true;
}

// Extremes of sigma, tau, sigma_v over the nodes that pass the filter.
template <class Filter>
void Node_Extremes(const DWQB_Triangulation* t, const DWQB_SectionForces* F, Filter keep,
                   double mn[3], double mx[3]) {
  bool started = false;
  for (int j = 0; j < 3; ++j) mn[j] = mx[j] = 0.0;
  for (int i = 0; i < t->n_nodes; ++i) {
    if (!keep(t->nodes[i])) continue;
    double v[3];
    if (!DWQB_Triangulation_Node_Stress(&t->nodes[i], F, v)) continue;
    for (int j = 0; j < 3; ++j) {
      if (!started) {
        mn[j] = mx[j] = v[j];
      } else {
        mn[j] = std::min(mn[j], v[j]);
        mx[j] = std::max(mx[j], v[j]);
      }
    }
    started = true;
  }
}

template <class Filter>
int Stresses_Of(const DWQB_Triangulation* t, const DWQB_SectionForces* F, Filter keep,
                double out_min[3], double out_max[3]) {
  double mn[3] = {}, mx[3] = {};
  const bool ok = t && F && (t->n_nodes <= 0 || t->nodes);
  if (ok) Node_Extremes(t, F, keep, mn, mx);
  for (int j = 0; j < 3; ++j) {
    if (out_min) out_min[j] = mn[j];
    if (out_max) out_max[j] = mx[j];
  }
  return ok ? 1 : 0;
}

}  // namespace

DWQB_Triangulation* DWQB_Triangulate_Outline(int frame, double ref_y, double ref_z,
                                             int angle_mode, double angle, int pole_frame,
                                             double pole_y, double pole_z,
                                             const DWQB_TriangulationOptions* options) {
  const DWQB_TriangulationOptions& o = options ? *options : kDefaults;
  void* block = KWXMalloc(__FILE__, __LINE__, "DWQB_Triangulation", sizeof(DWQB_Triangulation));
  if (!block) return nullptr;
  DWQB_Triangulation* tri = static_cast<DWQB_Triangulation*>(block);
  std::memset(tri, 0, sizeof *tri);
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_CompactTables* tables = DWQB_Get_Compact_Tables();
  const int count = std::clamp(sec->n_table_lines, 0, 100);
  for (int i = 0; i < count; ++i) {
    const int k = tables->line_number[i];
    const DWQB_Line* l = DWQB_Find_Line(k);
    if (!l) {
      DWQB_Free_Triangulation(tri);
      return nullptr;
    }
    if (l->kind == 1 && !(o.flags & DWQB_TRI_WITH_DETACHED)) continue;
    const DWQB_OutlinePiece* P = DWQB_Find_Line_Pieces(k);
    Mesher m{tri, l, i, k, frame, ref_y, ref_z, angle_mode, angle, pole_frame, pole_y, pole_z};
    if (!P || !Mesh_Line(m, P, o)) {
      DWQB_Free_Triangulation(tri);
      return nullptr;
    }
  }
  return tri;
}

void DWQB_Free_Triangulation(DWQB_Triangulation* t) {
  if (!t) return;
  if (t->nodes) KWXFree(__FILE__, __LINE__, "DWQB_TriangulationNode", t->nodes);
  if (t->triangles) KWXFree(__FILE__, __LINE__, "DWQB_TriangulationTriangle", t->triangles);
  KWXFree(__FILE__, __LINE__, "DWQB_Triangulation", t);
}

int DWQB_Triangulation_Node_Stress(const DWQB_TriangulationNode* n, const DWQB_SectionForces* F,
                                   double out[3]) {
  if (!n || !F || !out) return 0;
  const double sigma = F->N * n->c_N + F->M_1 * n->c_1 + F->M_2 * n->c_2 + F->B * n->c_B;
  const double tau = F->V_1 * n->c_V1 + F->V_2 * n->c_V2 + F->T_t * n->c_T + F->T_w * n->c_Tw;
  out[0] = sigma;
  out[1] = tau;
  out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* t,
                                                   const DWQB_SectionForces* forces,
                                                   double out_min[3], double out_max[3]) {
  if (t && forces && t->n_nodes > 0 && !t->nodes) {
    std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n", stdout);
    for (int j = 0; j < 3; ++j) {
      if (out_min) out_min[j] = 0.0;
      if (out_max) out_max[j] = 0.0;
    }
    return 0;
  }
  return Stresses_Of(t, forces, [](const DWQB_TriangulationNode&) { return true; }, out_min,
                     out_max);
}

int DWQB_Triangulation_Line_Stresses(const DWQB_Triangulation* t, int table_index,
                                     const DWQB_SectionForces* forces, double out_min[3],
                                     double out_max[3]) {
  return Stresses_Of(
      t, forces, [&](const DWQB_TriangulationNode& n) { return n.table_index == table_index; },
      out_min, out_max);
}

int DWQB_Triangulation_Line_Stresses_By_Number(const DWQB_Triangulation* t, int line,
                                               const DWQB_SectionForces* forces,
                                               double out_min[3], double out_max[3]) {
  return Stresses_Of(
      t, forces, [&](const DWQB_TriangulationNode& n) { return n.line == line; }, out_min,
      out_max);
}
