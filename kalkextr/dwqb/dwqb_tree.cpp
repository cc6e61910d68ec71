// dwqb_tree.cpp - kernels on the result tree of a section calculation: the
// walk over one group, the sums up the tree, the closed-cell equations of a
// part (assembly, dense solve, distribution), the continuity of the sectorial
// coordinate over a part, the 2x2 regularisation and the torsion scaling.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kalkextr/dwqb/dwqb_calc_internal.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"

// Holds the kernels that run over a result tree: walking a group, adding values up to it, solving
// the flows of closed cells and making omega continuous over a part. For the cells the order is
// DWQB_Prepare_Part_Cells, assembly, DWQB_Solve_Dense on the buffer's matrix and right-hand sides,
// then distribution to the lines. These steps share the section's cell buffer, and g_part_cells
// remembers which part its side numbers belong to. The contour marks on the lines must exist
// before cells are registered.
int DWQB_Walk_Group(DWQB_ResultNode* g, const DWQB_GroupCallbacks* cb) {
  if (!g || g->kind != DWQB_RES_GROUP) return 0;
  DWQB_GroupCallbacks none{};
  if (!cb) cb = &none;
  if (cb->group_start && !cb->group_start(g, cb->user)) return 0;
  for (int i = 0; i < g->count && g->children; ++i) {
    DWQB_ResultNode* c = g->children[i];
    if (!c || !cb->per_child) continue;
    // The pointer's type depends on kind: the child array for a group, the line otherwise. A
    // callback has to test kind before casting.
    void* child = c->kind == DWQB_RES_GROUP ? static_cast<void*>(c->children)
                                            : static_cast<void*>(c->line);
    if (!cb->per_child(child, c->kind, cb->user2)) return 0;
  }
  for (int i = 0; i < g->link_count && g->links; ++i)
    if (cb->per_link && !cb->per_link(&g->links[i], cb->user3)) return 0;
  if (cb->group_end) return cb->group_end(g, cb->user) ? 1 : 0;
  return 1;
}

// Works from the leaves up: a child group is summed before its values are added here. Earlier sums
// are discarded, so the call can be repeated.
void DWQB_Sum_Tree(DWQB_ResultNode* g) {
  if (!g || g->kind != DWQB_RES_GROUP) return;
  const size_t head = offsetof(DWQB_ResultNode, outline);
  // Clears everything from outline to the end of the record. This depends on the member order:
  // kind, count and children are still needed below and must stand in front of outline.
  std::memset(reinterpret_cast<char*>(g) + head, 0, sizeof(DWQB_ResultNode) - head);
  bool first = true;
  for (int i = 0; i < g->count && g->children; ++i) {
    DWQB_ResultNode* c = g->children[i];
    if (!c) continue;
    if (c->kind == DWQB_RES_GROUP) DWQB_Sum_Tree(c);
    const bool detached = c->kind == DWQB_RES_DETACHED;
    // A detached child adds its wall sums, torsion values and perimeters, but neither outline sums
    // nor extents.
    if (!detached)
      for (int k = 0; k < 10; ++k) g->outline[k] += c->outline[k];
    for (int k = 0; k < 10; ++k) g->wall[k] += c->wall[k];
    g->I_T_open += c->I_T_open;
    g->I_T_extra += c->I_T_extra;
    g->perimeter_outer += c->perimeter_outer;
    g->perimeter_cell += c->perimeter_cell;
    if (detached) continue;
    // The first child that counts sets the extents. Starting from the cleared zeros would give
    // y_min = 0 for a section lying between 100 and 200.
    if (first) {
      g->y_min = c->y_min;
      g->y_max = c->y_max;
      g->z_min = c->z_min;
      g->z_max = c->z_max;
      g->t_min = c->t_min;
      g->t_max = c->t_max;
      first = false;
    } else {
      g->y_min = DWQB_Min(g->y_min, c->y_min);
      g->y_max = DWQB_Max(g->y_max, c->y_max);
      g->z_min = DWQB_Min(g->z_min, c->z_min);
      g->z_max = DWQB_Max(g->z_max, c->z_max);
      g->t_min = DWQB_Min(g->t_min, c->t_min);
      g->t_max = DWQB_Max(g->t_max, c->t_max);
    }
  }
}

// Adds onto what the group already holds and clears nothing, so the group sums must be 0
// beforehand; a second run would count the children again.
void DWQB_Sum_Sectorial(DWQB_ResultNode* g) {
  if (!g || g->kind != DWQB_RES_GROUP) return;
  for (int i = 0; i < g->count && g->children; ++i) {
    DWQB_ResultNode* c = g->children[i];
    if (!c) continue;
    if (c->kind == DWQB_RES_GROUP) DWQB_Sum_Sectorial(c);
    for (int k = 0; k < 7; ++k) g->sectorial[k] += c->sectorial[k];
  }
}

// Answers 1 even where nothing was scaled, so a walk using it goes on. Only qt changes; qt2 keeps
// its value.
int DWQB_Scale_Torsion_Flow(DWQB_ShearLink* link, void* factor) {
  if (link && factor && link->line && link->line->line)
    link->line->flow.qt *= *static_cast<double*>(factor);
  return 1;
}

namespace {

// Cell of one side of a line in the cell buffer, or -1.
int Side_Cell(const DWQB_Line* l, int side) {
  // A side on an outer contour has no cell. The search needs owner and loop code together, as one
  // line can own the cells on both its sides.
  if (!l->loop_owner[side] || !(l->side_flags[side] & DWQB_SIDE_CELL)) return -1;
  const DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  const int code = l->side_flags[side] & DWQB_LOOP_CODE_MASK;
  for (int k = 0; k < cb.count; ++k)
    if (cb.cells[k].first_line == l->loop_owner[side] &&
        (cb.cells[k].side_flags & DWQB_LOOP_CODE_MASK) == code)
      return k;
  return -1;
}

// Sign of the direction in which the cell's loop runs along the line: +1 from end to start, -1
// from start to end.
double Side_Sign(const DWQB_Line* l, int side) {
  return (l->side_flags[side] & DWQB_SIDE_2) ? 1.0 : -1.0;
}

// Adds the terms of the line in the cell system with n_rhs right-hand sides;
// c2 and c1 are the cells on its sides 2 and 1.
void Assemble_Terms(const DWQB_Line* l, int c2, int c1, int n_rhs) {
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  const int n = cb.count;
  const DWQB_FlowValues& f = l->result->flow;
  const int cells[2] = {c2, c1};
  const int sides[2] = {1, 0};
  for (int k = 0; k < 2; ++k) {
    const int i = cells[k];
    if (i < 0) continue;
    const double sg = Side_Sign(l, sides[k]);
    if (n_rhs == 3) {
      // The right-hand sides lie one after the other, n values apiece, which is the layout
      // DWQB_Solve_Dense expects.
      cb.rhs[i] += sg * f.ry;
      cb.rhs[n + i] += sg * f.rz;
      cb.rhs[2 * n + i] += sg * (f.omega_a - f.omega_e);
    } else {
      cb.rhs[i] += sg * f.rs;
    }
    // The diagonal collects flex from the walls round the cell. Two cells sharing a wall of flex
    // 3, with 5 and 7 in their other walls, give 8 and 10 here and -3 off the diagonal.
    cb.matrix[i * n + i] += f.flex;
  }
  if (c1 >= 0 && c2 >= 0) {
    const double sg =
        ((l->side_flags[0] ^ l->side_flags[1]) & DWQB_SIDE_2) == 0 ? 1.0 : -1.0;
    // When both sides lie in the same cell, the two additions hit the diagonal entry: 3 + 3 - 3 -
    // 3 = 0. The right-hand side cancels too, so a wall jutting into a cell has no influence.
    cb.matrix[c2 * n + c1] += sg * f.flex;
    cb.matrix[c1 * n + c2] += sg * f.flex;
  }
}

void Distribute_Terms(DWQB_Line* l, int c2, int c1, int n_rhs) {
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  const int n = cb.count;
  DWQB_FlowValues& f = l->result->flow;
  const int cells[2] = {c2, c1};
  const int sides[2] = {1, 0};
  for (int j = 0; j < 2; ++j) {
    const int k = cells[j];
    if (k < 0) continue;
    // Opposite sign to the assembly, since the solved cell flow has to cancel the gap found there.
    // A wall between two cells receives the difference of their flows.
    const double d = -Side_Sign(l, sides[j]);
    if (n_rhs == 3) {
      const double x0 = cb.rhs[k], x1 = cb.rhs[n + k], x2 = cb.rhs[2 * n + k];
      // The cell flow is constant along the wall, so both ends take the same amount.
      f.qy_a += d * x0;
      f.qy_e += d * x0;
      f.qz_a += d * x1;
      f.qz_e += d * x1;
      f.qt += d * x2;
      f.qt2 += d * x2;
      // Closes omega round the cell. Four side 1 walls with flex 2.5 and an omega rise of 4 give a
      // right-hand side of 16 and a matrix entry of 10; the flow of 1.6 takes 1.6 * 2.5 = 4 off
      // each rise.
      f.omega_e -= d * x2 * f.flex;
    } else {
      f.qs_a += d * cb.rhs[k];
      f.qs_e += d * cb.rhs[k];
    }
  }
}

int Cell_End(DWQB_Line* owner, int side_flags, void*) {
  REALLOC_DWQB_CELLS_BUFFER(owner, side_flags);
  return 1;
}

void Assemble(DWQB_Line* l, int n_rhs) {
  if (l && l->result) Assemble_Terms(l, Side_Cell(l, 1), Side_Cell(l, 0), n_rhs);
}

void Distribute(DWQB_Line* l, int n_rhs) {
  if (l && l->result) Distribute_Terms(l, Side_Cell(l, 1), Side_Cell(l, 0), n_rhs);
}

}  // namespace

// Callback form for DWQB_Walk_Group. The kind test comes before the cast because a group hands
// over its child array. This route looks up the cells anew for each line instead of using
// g_part_cells.
int DWQB_Cell_Assemble3(void* line, int kind, void*) {
  if (kind != DWQB_RES_GROUP) Assemble(static_cast<DWQB_Line*>(line), 3);
  return 1;
}
int DWQB_Cell_Distribute3(void* line, int kind, void*) {
  if (kind != DWQB_RES_GROUP) Distribute(static_cast<DWQB_Line*>(line), 3);
  return 1;
}
// Uses only the single right-hand side built from rs.
int DWQB_Cell_Assemble1(void* line, int kind, void*) {
  if (kind != DWQB_RES_GROUP) Assemble(static_cast<DWQB_Line*>(line), 1);
  return 1;
}
int DWQB_Cell_Distribute1(void* line, int kind, void*) {
  if (kind != DWQB_RES_GROUP) Distribute(static_cast<DWQB_Line*>(line), 1);
  return 1;
}

// Refills the cell buffer with the cells of this part. Matrix and right-hand sides can be cleared
// only after the walk, when the count is known; room for three right-hand sides is cleared
// whichever assembly follows.
int DWQB_Register_Part_Cells(DWQB_ResultNode* part) {
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  cb.count = 0;
  DWQB_CellCallbacks c{};
  c.cell_end = Cell_End;
  DWQB_Walk_Cells(part, &c);
  if (cb.count > 0) {
    std::memset(cb.matrix, 0, sizeof(double) * cb.count * cb.count);
    std::memset(cb.rhs, 0, sizeof(double) * 3 * cb.count);
  }
  return cb.count;
}

namespace {

// Which part the cell buffer holds, and the cells on the two sides of every
// child line of that part (side 2, side 1; -1 for none), in child order.
struct PartCells {
  // part, block and count form the key that Holds_Part compares; a null part marks the numbers as
  // not valid.
  const DWQB_ResultNode* part = nullptr;
  const void* block = nullptr;
  int count = 0;
  std::vector<int> sides;
};
PartCells g_part_cells;

// The caller must have made sure that part->children exists. Groups and lines without a result
// give null and are left out of assembly and distribution.
DWQB_Line* Child_Line(const DWQB_ResultNode* part, int i) {
  const DWQB_ResultNode* c = part->children[i];
  if (!c || c->kind == DWQB_RES_GROUP || !c->line || !c->line->result) return nullptr;
  return c->line;
}

// The cells of the buffer by loop owner and loop code, for the sides of a
// part's lines: the first cell of a pair, as Side_Cell finds it.
struct CellIndex {
  struct Slot {
    const DWQB_Line* owner;
    int code;
    int cell;
  };
  std::vector<Slot> slots;
  size_t mask = 0;

  static size_t Hash(const DWQB_Line* owner, int code) {
    const auto p = reinterpret_cast<uintptr_t>(owner);
    return static_cast<size_t>((p >> 4) * 0x9E3779B97F4A7C15ull) ^ static_cast<size_t>(code);
  }
  void build(const DWQB_CellBuffer& cb) {
    // A power of two at least twice the count, so 5 cells get 16 slots. With at least half the
    // slots empty, each probe is sure to end, and the mask can replace a division.
    size_t size = 8;
    while (size < 2 * static_cast<size_t>(cb.count)) size *= 2;
    slots.assign(size, Slot{nullptr, 0, -1});
    mask = size - 1;
    for (int k = 0; k < cb.count; ++k) {
      const DWQB_Line* owner = cb.cells[k].first_line;
      const int code = cb.cells[k].side_flags & DWQB_LOOP_CODE_MASK;
      // A null owner marks an empty slot, so such a cell cannot be entered.
      if (!owner) continue;
      size_t h = Hash(owner, code) & mask;
      while (slots[h].owner && !(slots[h].owner == owner && slots[h].code == code))
        h = (h + 1) & mask;
      // An entry already there for the same pair stays, so the lowest cell number wins.
      if (!slots[h].owner) slots[h] = Slot{owner, code, k};
    }
  }
  int side_cell(const DWQB_Line* l, int side) const {
    if (!l->loop_owner[side] || !(l->side_flags[side] & DWQB_SIDE_CELL)) return -1;
    const DWQB_Line* owner = l->loop_owner[side];
    const int code = l->side_flags[side] & DWQB_LOOP_CODE_MASK;
    for (size_t h = Hash(owner, code) & mask; slots[h].owner; h = (h + 1) & mask)
      if (slots[h].owner == owner && slots[h].code == code) return slots[h].cell;
    return -1;
  }
};
CellIndex g_cell_index;

// Compares addresses and counts only, not the topology behind them.
bool Holds_Part(const DWQB_ResultNode* part) {
  const DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  return g_part_cells.part == part && g_part_cells.block == cb.block &&
         g_part_cells.count == cb.count && part->children &&
         static_cast<int>(g_part_cells.sides.size()) >= 2 * part->count;
}

}  // namespace

// Needed whenever lines, loops or the cell buffer change while addresses and count may stay the
// same, because the comparison in Holds_Part would still succeed.
void DWQB_Forget_Part_Cells() { g_part_cells.part = nullptr; }

int DWQB_Prepare_Part_Cells(DWQB_ResultNode* part) {
  DWQB_CellBuffer& cb = DWQB_Get_Section()->cells;
  // The side numbers still fit, so clearing the system is enough. It is necessary, too: assembly
  // only adds, and the solver has overwritten the previous matrix and right-hand sides.
  if (part && Holds_Part(part)) {
    if (cb.count > 0) {
      std::memset(cb.matrix, 0, sizeof(double) * cb.count * cb.count);
      std::memset(cb.rhs, 0, sizeof(double) * 3 * cb.count);
    }
    return cb.count;
  }
  // Dropped first, so that an early return below leaves no key belonging to numbers that no longer
  // fit.
  g_part_cells.part = nullptr;
  const int n = DWQB_Register_Part_Cells(part);
  if (!part || part->kind != DWQB_RES_GROUP || !part->children) return n;
  // The array only grows; a smaller part uses its front, two entries per child, side 2 before side
  // 1.
  if (static_cast<int>(g_part_cells.sides.size()) < 2 * part->count)
    g_part_cells.sides.resize(static_cast<size_t>(2 * part->count));
  // With no cells the index is not rebuilt and may describe another part; the n > 0 tests below
  // keep it from being read.
  if (n > 0) g_cell_index.build(cb);
  for (int i = 0; i < part->count; ++i) {
    const DWQB_Line* l = Child_Line(part, i);
    g_part_cells.sides[static_cast<size_t>(2 * i)] = l && n > 0 ? g_cell_index.side_cell(l, 1) : -1;
    g_part_cells.sides[static_cast<size_t>(2 * i + 1)] = l && n > 0 ? g_cell_index.side_cell(l, 0) : -1;
  }
  g_part_cells.part = part;
  g_part_cells.block = cb.block;
  g_part_cells.count = cb.count;
  return n;
}

void DWQB_Assemble_Part_Cells(DWQB_ResultNode* part, int n_rhs) {
  // Does nothing unless the buffer still holds this part, so DWQB_Prepare_Part_Cells has to come
  // first.
  if (!part || !Holds_Part(part)) return;
  for (int i = 0; i < part->count; ++i)
    if (DWQB_Line* l = Child_Line(part, i))
      Assemble_Terms(l, g_part_cells.sides[static_cast<size_t>(2 * i)],
                     g_part_cells.sides[static_cast<size_t>(2 * i + 1)], n_rhs);
}

void DWQB_Distribute_Part_Cells(DWQB_ResultNode* part, int n_rhs) {
  if (!part || !Holds_Part(part)) return;
  for (int i = 0; i < part->count; ++i)
    if (DWQB_Line* l = Child_Line(part, i))
      Distribute_Terms(l, g_part_cells.sides[static_cast<size_t>(2 * i)],
                       g_part_cells.sides[static_cast<size_t>(2 * i + 1)], n_rhs);
}

// Gaussian elimination in place without row exchange. M is stored by rows, and b is overwritten
// with the solution. The cell matrix suits this as long as flex is not negative: its diagonal is
// then at least as large as the other terms of the row together. For rows (8, -3) and (-3, 10)
// with b = (2, 17) the second pivot becomes 8.875 and the result is (1, 2).
void DWQB_Solve_Dense(double* M, int n, double* b, int n_rhs) {
  if (!M || !b || n <= 0) return;
  // The last column with a term in each row: the cells of a long section
  // couple with their neighbours only, so rows end early and most rows have
  // no term below a pivot.  Eliminating with row k fills a row up to the end
  // of row k at most; terms past a row's end are zero.
  static std::vector<int> ends;
  if (static_cast<int>(ends.size()) < n) ends.resize(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    int e = n - 1;
    while (e > k && M[k * n + e] == 0.0) --e;
    ends[static_cast<size_t>(k)] = e;
  }
  for (int k = 0; k < n - 1; ++k) {
    const double p = M[k * n + k];
    if (p == 0.0) continue;
    const int end = ends[static_cast<size_t>(k)];
    for (int i = k + 1; i < n; ++i) {
      // Skipping is exact, since the factor would be 0; the column below the pivot is not cleared
      // because nothing reads it again.
      if (M[i * n + k] == 0.0) continue;
      const double f = M[i * n + k] / p;
      for (int j = k + 1; j <= end; ++j) M[i * n + j] -= M[k * n + j] * f;
      for (int r = 0; r < n_rhs; ++r) b[r * n + i] -= b[r * n + k] * f;
      // Row i now reaches as far as row k did. Without this, later loops would stop short of the
      // filled terms.
      if (ends[static_cast<size_t>(i)] < end) ends[static_cast<size_t>(i)] = end;
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    const double p = M[k * n + k];
    const int end = ends[static_cast<size_t>(k)];
    for (int r = 0; r < n_rhs; ++r) {
      // A pivot of 0 leaves its unknown at 0 instead of dividing; the elimination skipped the same
      // column.
      if (p == 0.0) {
        b[r * n + k] = 0.0;
        continue;
      }
      double sum = b[r * n + k];
      for (int j = k + 1; j <= end; ++j) sum -= M[k * n + j] * b[r * n + j];
      b[r * n + k] = sum / p;
    }
  }
}

namespace {

// Working mark in the link flags, cleared at the start of _Calc_Part_Warping; it must not overlap
// another link flag.
constexpr int kLinkPlaced = 0x100000;

// The omega at a node lives in a scratch field and is meaningful only while DWQB_NODE_PART_WARPING
// is set, since 0 is a possible value too.
double& Node_Value(DWQB_Node* n) { return n->work2[2]; }
bool Node_Set(const DWQB_Node* n) { return n->flags & DWQB_NODE_PART_WARPING; }
void Set_Node(DWQB_Node* n, double v) {
  Node_Value(n) = v;
  n->flags |= DWQB_NODE_PART_WARPING;
}

}  // namespace

// Starts from one link's own omega and spreads it over shared nodes. Lines are shifted as a whole,
// so the difference between their two ends is kept. The lines' flow values are changed in place.
void _Calc_Part_Warping(DWQB_ResultNode* P) {
  if (!P || !P->links || P->link_count <= 0) return;
  for (DWQB_Node* n = DWQB_Get_Section()->first_node; n; n = n->next) {
    n->flags &= ~DWQB_NODE_PART_WARPING;
    Node_Value(n) = 0.0;
  }
  for (int i = 0; i < P->link_count; ++i) P->links[i].flags &= ~kLinkPlaced;
  for (int i = 0; i < P->link_count; ++i) {
    DWQB_ShearLink& k = P->links[i];
    DWQB_Line* l = k.line ? k.line->line : nullptr;
    if (!l || (!l->start && !l->end)) continue;
    DWQB_FlowValues& f = k.line->flow;
    // Seeds one node from the first link with a usable line. An ordinary link gives its start node
    // omega_a; a branch link gives the node it hangs on, the end when forward and the start when
    // backward.
    if (!(k.flags & DWQB_LINK_BRANCH)) {
      if (l->start) Set_Node(l->start, f.omega_a);
      else Set_Node(l->end, f.omega_e);
    } else if (!(k.flags & DWQB_LINK_BACKWARD)) {
      if (l->end) Set_Node(l->end, l->start == l->end ? f.omega_a : f.omega_e);
    } else if (l->start) {
      Set_Node(l->start, f.omega_a);
    }
    break;
  }
  // Shifts the omega of a link's line to a node already set; true when the
  // link is placed.
  auto place = [](DWQB_ShearLink& k) {
    DWQB_Line* l = k.line ? k.line->line : nullptr;
    if ((k.flags & kLinkPlaced) || !l || !l->start || !l->end) return false;
    DWQB_FlowValues& f = k.line->flow;
    const bool ss = Node_Set(l->start), es = Node_Set(l->end);
    if (!(k.flags & DWQB_LINK_BRANCH)) {
      if (ss && !es) {
        // The shift is taken before omega_a is overwritten. With 3 at the start node and omega
        // from 0 to 5, the line becomes 3 to 8 and the end node is set to 8.
        const double d = Node_Value(l->start) - f.omega_a;
        f.omega_a = Node_Value(l->start);
        f.omega_e += d;
        Set_Node(l->end, f.omega_e);
      } else if (es && !ss) {
        const double d = Node_Value(l->end) - f.omega_e;
        f.omega_e = Node_Value(l->end);
        f.omega_a += d;
        Set_Node(l->start, f.omega_a);
      } else {
        // With both nodes set or neither, an ordinary link cannot be placed; neither set may
        // change in a later pass.
        return false;
      }
    } else if (!(k.flags & DWQB_LINK_BACKWARD) && es) {
      const double d = Node_Value(l->end) - f.omega_e;
      f.omega_e = Node_Value(l->end);
      f.omega_a += d;
    } else if ((k.flags & DWQB_LINK_BACKWARD) && ss) {
      const double d = Node_Value(l->start) - f.omega_a;
      f.omega_a = Node_Value(l->start);
      f.omega_e += d;
    } else {
      return false;
    }
    k.flags |= kLinkPlaced;
    return true;
  };
  // Passes in link order over the links not yet placed, until one places
  // none.
  static std::vector<int> todo;
  todo.clear();
  for (int i = 0; i < P->link_count; ++i) todo.push_back(i);
  int total = 0;
  for (;;) {
    int placed = 0;
    size_t kept = 0;
    for (size_t t = 0; t < todo.size(); ++t) {
      if (place(P->links[todo[t]]))
        ++placed;
      else
        todo[kept++] = todo[t];
    }
    todo.resize(kept);
    if (placed == 0) {
      if (total != P->link_count) {
        // The seed's own link counts as placed when it was not shifted.
        int marked = 0;
        for (int i = 0; i < P->link_count; ++i)
          if (P->links[i].flags & kLinkPlaced) ++marked;
        if (marked != P->link_count)
          DWQB_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", total,
                       P->link_count);
      }
      return;
    }
    total += placed;
  }
}

// Keeps a symmetric 2x2 matrix from being nearly singular by lifting its smaller eigenvalue to
// 1e-6 of the larger. Returns 1 when the matrix is left alone and 0 when a, b and c were
// rewritten. factor receives 1 / (l1 * l2), or the product itself if that is not positive.
int DWQB_Regularise_2x2(double* a, double* b, double* c, double* factor) {
  const double R = std::sqrt((*a - *b) * (*a - *b) + 4.0 * *c * *c);
  double l1 = (*a + *b + R) / 2.0, l2 = (*a + *b - R) / 2.0;
  auto fac = [](double x, double y) {
    const double p = x * y;
    return p > 0.0 ? 1.0 / p : p;
  };
  // If both eigenvalues are 0 the test holds as well, so a zero matrix is left as it is with
  // factor 0.
  if (std::fabs(l1) >= 1e-6 * std::fabs(l2) && std::fabs(l2) >= 1e-6 * std::fabs(l1)) {
    if (factor) *factor = fac(l1, l2);
    return 1;
  }
  if (std::fabs(l1) < 1e-6 * std::fabs(l2))
    l1 = (l1 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l2);
  else if (std::fabs(l2) < 1e-6 * std::fabs(l1))
    l2 = (l2 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l1);
  if (factor) *factor = fac(l1, l2);
  // Rebuilds the matrix from the changed eigenvalues along the old principal directions. For a = 4
  // and b = c = 0 the values 4 and 0 become 4 and 4e-6, ph is 0, and b ends as 4e-6 with factor
  // 62500.
  const double ph = std::atan2(-2.0 * *c, *a - *b) / 2.0;
  const double cp = std::cos(ph), sp = std::sin(ph);
  *a = sp * sp * l2 + cp * cp * l1;
  *b = sp * sp * l1 + cp * cp * l2;
  *c = cp * sp * (l2 - l1);
  return 0;
}
