// dwqb_topo.cpp - winged-edge structure, parts, contour loops and cells of the
// current thin-walled section, and the walkers over cells and parts.
#include "kalkextr/dwqb/dwqb_topo.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "kalkextr/dwqb/dwqb_util.h"

namespace {

// Derives the topology of the current section from its node and line lists and offers walkers over
// the result. _Winged_Edge_Structure clears the old links, collects the lines at the nodes in
// g_rings, lets Build_Wings sort them by angle and Build_Parts group them, and then walks a
// contour loop from each line side not yet owned. A loop is known by its first line together with
// its loop code, since one line can start two loops. The walkers rely on the owners and flags left
// on the lines, so the structure must be built first.
constexpr int kMaxLinesAtNode = 100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Signed area swept from the origin by the mid-line of a line, start to end:
// the sum of the triangle terms (y1*z2 - y2*z1)/2 over its chords.
double Line_Swept_Area(const DWQB_Line* l) {
  // A line without geometry counts as 0. The value of a single line depends on the origin; only
  // the sum round a closed loop is an area, positive when the loop runs counter-clockwise in (y,
  // z).
  if (!l->has_geometry) return 0.0;
  const DWQB_LineGeometry& g = l->geometry;
  double y0 = g.y_a, z0 = g.z_a, area = 0.0;
  const int n = g.n;
  for (int i = 1; i < n; ++i) {
    double y, z;
    // The parameter runs from -1 to 1 along the wall with offset 0. For n = 4 the inner points are
    // at -0.5, 0 and 0.5; the last chord is closed with the stored end point.
    DWQB_Wall_Point(i * 2.0 / n - 1.0, 0.0, &g, &y, &z);
    area += (y0 * z - y * z0) / 2.0;
    y0 = y;
    z0 = z;
  }
  area += (y0 * g.z_e - g.y_e * z0) / 2.0;
  return area;
}

// The lines at every node, in list order, as one array of rings: the ring of
// the node at list position k is lines[first[k] .. first[k + 1]).  While it
// is built, a node's index holds its list position; Restore gives the
// indices back.
struct NodeRings {
  std::vector<DWQB_Node*> nodes;
  std::vector<int> kept_index;
  std::vector<int> first;
  std::vector<DWQB_Line*> lines;

  void build(DWQB_Section* s) {
    nodes.clear();
    kept_index.clear();
    for (DWQB_Node* n = s->first_node; n; n = n->next) {
      kept_index.push_back(n->index);
      n->index = static_cast<int>(nodes.size());
      nodes.push_back(n);
    }
    const size_t nn = nodes.size();
    first.assign(nn + 1, 0);
    for (DWQB_Line* l = s->first_line; l; l = l->next) {
      // Counts are stored one place further on, so the running sum turns them into start
      // positions: rings of 2, 1 and 1 lines give first = 0, 2, 3, 4.
      if (listed(l->start)) ++first[static_cast<size_t>(l->start->index) + 1];
      // A line that starts and ends at the same node is entered in its ring once; the filling pass
      // below must use the same conditions as this count.
      if (l->end != l->start && listed(l->end)) ++first[static_cast<size_t>(l->end->index) + 1];
    }
    for (size_t k = 0; k < nn; ++k) first[k + 1] += first[k];
    lines.resize(static_cast<size_t>(first[nn]));
    std::vector<int>& fill = fill_;
    // Write cursors, one per ring, starting at the ring's first place. They are a separate copy
    // because first must survive for ring().
    fill.assign(first.begin(), first.end() - 1);
    for (DWQB_Line* l = s->first_line; l; l = l->next) {
      if (listed(l->start))
        lines[static_cast<size_t>(fill[static_cast<size_t>(l->start->index)]++)] = l;
      if (l->end != l->start && listed(l->end))
        lines[static_cast<size_t>(fill[static_cast<size_t>(l->end->index)]++)] = l;
    }
  }
  // A node of the section's list (a line's node always is one; a node that
  // is not has no ring).
  bool listed(const DWQB_Node* n) const {
    // The index alone proves nothing, as a node outside the list may carry a number in range;
    // comparing the pointer settles it.
    return n && n->index >= 0 && static_cast<size_t>(n->index) < nodes.size() &&
           nodes[static_cast<size_t>(n->index)] == n;
  }
  // Must follow the last use of ring(), which finds its ring through the temporary index.
  void restore() {
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k]->index = kept_index[k];
  }
  // The pointer leads into the shared array, so sorting through it reorders the ring itself; the
  // next build invalidates it.
  DWQB_Line** ring(const DWQB_Node* n, int* count) {
    if (!listed(n)) {
      *count = 0;
      return lines.data();
    }
    const size_t k = static_cast<size_t>(n->index);
    *count = first[k + 1] - first[k];
    return lines.data() + first[k];
  }

 private:
  std::vector<int> fill_;
};

NodeRings g_rings;

// Node whose ring is being sorted (DWQB_Compare_Node_Angle reads it).
const DWQB_Node* g_sort_node = nullptr;

// The lines at every node in angular order, and the wings from them.  The
// ring is sorted by insertion (rings are short), so lines that leave in the
// same direction keep their list order.
void Build_Wings() {
  DWQB_Section* s = DWQB_Get_Section();
  for (DWQB_Node* n = s->first_node; n; n = n->next) {
    // A node with a single line keeps its wings null, which the contour walk reads as a free end.
    if (n->use_count <= 1) continue;
    int k = 0;
    DWQB_Line** ring = g_rings.ring(n, &k);
    // Keeps the sort within the fixed angle array below.
    if (k > kMaxLinesAtNode) k = kMaxLinesAtNode;
    if (k < 2) continue;
    // The order of DWQB_Compare_Node_Angle, each line's angle taken once.
    double angle[kMaxLinesAtNode];
    for (int i = 0; i < k; ++i) angle[i] = DWQB_Line_Node_Angle(ring[i], n);
    for (int i = 1; i < k; ++i) {
      DWQB_Line* l = ring[i];
      const double a = angle[i];
      int j = i;
      // The strict comparison is what leaves equal angles in list order.
      for (; j > 0 && angle[j - 1] > a; --j) {
        ring[j] = ring[j - 1];
        angle[j] = angle[j - 1];
      }
      ring[j] = l;
      angle[j] = a;
    }
    for (int i = 0; i < k; ++i) {
      DWQB_Line* l = ring[i];
      // The ring is cyclic: with three lines, the first has the third as prev and the second as
      // next. With two lines both are the other line.
      DWQB_Line* prev = ring[i > 0 ? i - 1 : k - 1];
      DWQB_Line* next = ring[i + 1 < k ? i + 1 : 0];
      if (l->start == n) {
        // Angles grow counter-clockwise, so seen from the start the left side faces the next line.
        // At the end the line is seen in reverse, and its left side faces the previous one; hence
        // the swapped assignment below.
        l->wing[DWQB_START_SIDE_1] = next;
        l->wing[DWQB_START_SIDE_2] = prev;
      }
      if (l->end == n) {
        l->wing[DWQB_END_SIDE_1] = prev;
        l->wing[DWQB_END_SIDE_2] = next;
      }
    }
  }
}

// Connected parts: every line reached from the first line of a part over
// shared nodes gets that line as its part.
int Build_Parts() {
  DWQB_Section* s = DWQB_Get_Section();
  int parts = 0;
  static std::vector<DWQB_Line*> todo;
  for (DWQB_Line* rep = s->first_line; rep; rep = rep->next) {
    // Relies on part having been cleared for the whole section beforehand.
    if (rep->part) continue;
    ++parts;
    rep->part = rep;
    todo.assign(1, rep);
    while (!todo.empty()) {
      DWQB_Line* l = todo.back();
      todo.pop_back();
      const DWQB_Node* ends[2] = {l->start, l->end};
      for (const DWQB_Node* n : ends) {
        if (!n) continue;
        int k = 0;
        DWQB_Line** ring = g_rings.ring(n, &k);
        for (int i = 0; i < k; ++i)
          if (!ring[i]->part) {
            // Marked when pushed, not when popped, so a line enters the stack only once even if it
            // is met from both ends.
            ring[i]->part = rep;
            todo.push_back(ring[i]);
          }
      }
    }
  }
  return parts;
}

}  // namespace

double DWQB_Line_Node_Angle(const DWQB_Line* line, const DWQB_Node* node) {
  if (!line) return 0.0;
  const DWQB_LineGeometry& g = line->geometry;
  // At the end node the leaving direction is the reverse one, hence the added pi and the opposite
  // sign of alpha. A straight line with phi = 3 pi/2 leaves its end at 5 pi/2, which is brought
  // back to pi/2.
  double a = line->start == node ? g.phi + g.alpha : g.phi + std::numbers::pi - g.alpha;
  if (a >= 0.0 && a < kTwoPi) return a;
  a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  // Adding 2 pi to a tiny negative angle can round to exactly 2 pi, which would fall outside the
  // half-open range.
  if (a >= kTwoPi) a -= kTwoPi;
  return a;
}

int DWQB_Compare_Node_Angle(const void* a, const void* b) {
  const DWQB_Line* la = *static_cast<DWQB_Line* const*>(a);
  const DWQB_Line* lb = *static_cast<DWQB_Line* const*>(b);
  const double ka = DWQB_Line_Node_Angle(la, g_sort_node);
  const double kb = DWQB_Line_Node_Angle(lb, g_sort_node);
  return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// Follows the wall faces with the contour on the same hand, setting owner and flags on the sides
// passed. The cell or outer mark goes only to the starting side of the first line;
// _Winged_Edge_Structure spreads it. A side that already has an owner ends the walk with a message
// and without a mark.
void _Winged_Edge_Outline(DWQB_Line* first, int start_flags) {
  if (!first) return;
  DWQB_Line* p = first;
  int f = start_flags;
  int k = 0;
  double area = 0.0;
  for (;;) {
    const int side = (f & DWQB_SIDE_1) ? 0 : 1;
    const int other = 1 - side;
    if (p->loop_owner[side]) {
      DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", first->number);
      return;
    }
    p->side_flags[side] = f;
    p->loop_owner[side] = first;
    // k ends as the number of lines this loop passed on one side only. The loop code is compared
    // as well because first may own a second loop from its other side.
    if (p->loop_owner[other] == first &&
        (p->side_flags[other] & DWQB_LOOP_CODE_MASK) == (f & DWQB_LOOP_CODE_MASK))
      --k;
    else
      ++k;
    const double a = Line_Swept_Area(p);
    // Side 2 is walked from end to start, so its swept area counts negative. A line passed on both
    // sides cancels out.
    area += side == 0 ? a : -a;

    // Next line: on side 1 the walk arrives at the end node, on side 2 at the
    // start node; without a wing it turns round the free end.
    DWQB_Line* w = side == 0 ? p->wing[DWQB_END_SIDE_1] : p->wing[DWQB_START_SIDE_2];
    const DWQB_Node* node = side == 0 ? p->end : p->start;
    int next_side;
    if (!w) {
      next_side = other;
    } else {
      // Entering the next line at its end means walking it backwards, which is its side 2.
      next_side = w->end == node ? 1 : 0;
      p = w;
    }
    // Only the low four bits change with the side; the loop code above them stays the same for the
    // whole walk.
    f = (f & ~0xF) | (next_side == 0 ? (DWQB_SIDE_1 | DWQB_SIDE_1_RULE)
                                     : (DWQB_SIDE_2 | DWQB_SIDE_2_RULE));
    // Back on the first line alone is not enough, as the loop may pass its other side before it
    // closes; the flags must match too.
    if (p == first && f == start_flags) break;
  }
  const int final_side = (f & DWQB_SIDE_1) ? 0 : 1;
  // A unit square drawn counter-clockwise gives +1 on side 1, a cell, and -1 on side 2, an outer
  // contour. A single free line gives k = 0 and is outer although its area is 0.
  first->side_flags[final_side] |= (k != 0 && area >= 0.0) ? DWQB_SIDE_CELL : DWQB_SIDE_OUTER;
}

void _Winged_Edge_Structure() {
  DWQB_Section* s = DWQB_Get_Section();
  int n_lines = 0, n_nodes = 0, n_cells = 0;
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    for (DWQB_Line*& w : l->wing) w = nullptr;
    l->loop_owner[0] = l->loop_owner[1] = nullptr;
    l->part = nullptr;
    l->side_flags[0] = l->side_flags[1] = 0;
    ++n_lines;
  }
  for (DWQB_Node* n = s->first_node; n; n = n->next) ++n_nodes;

  // The node indices hold list positions from here until restore(), so both users of the rings
  // have to run in between.
  g_rings.build(s);
  Build_Wings();
  const int n_parts = Build_Parts();
  g_rings.restore();

  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    if (!l->loop_owner[0]) {
      _Winged_Edge_Outline(l, DWQB_LOOP_START_SIDE_1);
      if (l->side_flags[0] & DWQB_SIDE_CELL) ++n_cells;
    }
    // The walk from side 1 may have come back along side 2, round a free end for instance; then no
    // second loop is started.
    if (!l->loop_owner[1]) {
      _Winged_Edge_Outline(l, DWQB_LOOP_START_SIDE_2);
      if (l->side_flags[1] & DWQB_SIDE_CELL) ++n_cells;
    }
  }

  const int marks = DWQB_SIDE_CELL | DWQB_SIDE_OUTER;
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    for (int side = 0; side < 2; ++side) {
      const DWQB_Line* owner = l->loop_owner[side];
      if (!owner) {
        DWQB_Message(side == 1 ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                               : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                     l->number);
        continue;
      }
      const int code = l->side_flags[side] & DWQB_LOOP_CODE_MASK;
      // The loop code tells from which side of the owner the loop started, and that is where its
      // mark was put.
      const int owner_side = code == DWQB_LOOP_FROM_SIDE_1 ? 0 : 1;
      l->side_flags[side] |= owner->side_flags[owner_side] & marks;
    }
  }

  // Euler's relation for a plane graph: a square box has 4 + 1 - 4 - 1 = 0. A node without a line
  // belongs to no part and raises the result by 1.
  const int diff = n_nodes + n_cells - n_lines - n_parts;
  if (diff != 0)
    DWQB_Message(
        "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = "
        "%d != 0\n",
        n_nodes, n_cells, n_lines, n_parts, diff);
}

int DWQB_Line_Kind(const DWQB_Line* line) { return line ? line->kind : 0; }

namespace {

int Walk_One_Cell(DWQB_ResultNode* part, DWQB_Line* owner, int flags,
                  const DWQB_CellCallbacks* cb) {
  if (cb->cell_start && !cb->cell_start(owner, flags, cb->user)) return 0;
  for (int i = 0; i < part->count && cb->per_line; ++i) {
    DWQB_ResultNode* r = part->children ? part->children[i] : nullptr;
    if (!r || r->kind == DWQB_RES_GROUP || !r->line) continue;
    DWQB_Line* l = r->line;
    // A wall with both sides marked for this owner is reported twice, with the flags of the side
    // concerned.
    for (int side = 0; side < 2; ++side) {
      if (l->loop_owner[side] == owner && (l->side_flags[side] & DWQB_SIDE_CELL) &&
          cb->per_line && !cb->per_line(l, owner, l->side_flags[side], cb->user2))
        return 0;
    }
  }
  if (cb->cell_end && !cb->cell_end(owner, flags, cb->user)) return 0;
  return 1;
}

}  // namespace

int DWQB_Walk_Cells(DWQB_ResultNode* part, const DWQB_CellCallbacks* callbacks) {
  if (!part || part->kind != DWQB_RES_GROUP) return 0;
  DWQB_CellCallbacks none{};
  const DWQB_CellCallbacks* cb = callbacks ? callbacks : &none;
  for (int i = 0; i < part->count; ++i) {
    DWQB_ResultNode* r = part->children ? part->children[i] : nullptr;
    if (!r || r->kind == DWQB_RES_GROUP || !r->line) continue;
    DWQB_Line* l = r->line;
    const bool own1 = l->loop_owner[0] == l && (l->side_flags[0] & DWQB_SIDE_CELL);
    const bool own2 = l->loop_owner[1] == l && (l->side_flags[1] & DWQB_SIDE_CELL);
    if (own1) {
      if (!Walk_One_Cell(part, l, l->side_flags[0], cb)) return 0;
      // Equal loop codes mean that one loop passes both sides of its first line, as with a wall
      // jutting into the cell; it must be visited only once.
      const bool distinct = (l->side_flags[0] & DWQB_LOOP_CODE_MASK) !=
                            (l->side_flags[1] & DWQB_LOOP_CODE_MASK);
      if (own2 && distinct && !Walk_One_Cell(part, l, l->side_flags[1], cb)) return 0;
    } else if (own2) {
      if (!Walk_One_Cell(part, l, l->side_flags[1], cb)) return 0;
    }
  }
  return 1;
}

// Calls root_start, then for a part part_start, its children, its links and part_end, and last
// root_end. A stop returns at once, so the matching end callbacks are not called. A null child is
// passed over, but a null part ends the walk.
int DWQB_Walk_Parts(const DWQB_PartCallbacks* callbacks) {
  DWQB_ResultNode* root = DWQB_Get_Section()->result_root;
  if (!root || root->kind != DWQB_RES_GROUP) return 0;
  DWQB_PartCallbacks none{};
  const DWQB_PartCallbacks* cb = callbacks ? callbacks : &none;
  if (cb->root_start && !cb->root_start(root, cb->user)) return 0;
  for (int i = 0; i < root->count; ++i) {
    DWQB_ResultNode* part = root->children ? root->children[i] : nullptr;
    if (!part || part->kind != DWQB_RES_GROUP) return 0;
    if (cb->part_start && !cb->part_start(part, cb->part_user)) return 0;
    for (int j = 0; j < part->count; ++j) {
      DWQB_ResultNode* r = part->children ? part->children[j] : nullptr;
      if (!r) continue;
      if (cb->child && !cb->child(r->line, r->kind, cb->child_user)) return 0;
    }
    for (int j = 0; j < part->link_count && part->links; ++j)
      if (cb->link && !cb->link(&part->links[j], cb->link_user)) return 0;
    if (cb->part_end && !cb->part_end(part, cb->part_user)) return 0;
  }
  if (cb->root_end && !cb->root_end(root, cb->user)) return 0;
  return 1;
}
