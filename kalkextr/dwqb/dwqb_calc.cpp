// dwqb_calc.cpp - the section calculation: model checks, the result tree with
// its shear chains, the integration of every line over its outline and its
// wall, and the order of the value steps.  Holds the calculation's module
// state (result block, link array, thin values, given-value copy).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_outline.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kwxlib/kwxmem.h"

namespace {

// Result block: 2 roots, the part records, the line records, then the child
// pointer slots.  Grown, never shrunk.
DWQB_ResultNode* g_records = nullptr;
int g_record_capacity = 0;
DWQB_ResultNode** g_slots = nullptr;
int g_slot_capacity = 0;
DWQB_ShearLink* g_links = nullptr;
int g_link_capacity = 0;

DWQB_ResultNode* g_root = nullptr;
DWQB_ResultNode* g_lines = nullptr;
DWQB_ThinValues g_thin{};
DWQB_GrossValues g_given_gross{};
int g_use_given = 0;

bool Grow(void** block, int* capacity, int needed, size_t size, const char* what) {
  if (needed <= *capacity) return true;
  void* p = KWXRealloc(__FILE__, __LINE__, what, *block, size * static_cast<size_t>(needed));
  if (!p) return false;
  *block = p;
  *capacity = needed;
  return true;
}

bool Is_Cell_Side(const DWQB_Line* l, int side) {
  return l->loop_owner[side] && (l->side_flags[side] & DWQB_SIDE_CELL);
}

// The cells a line borders, and the further cells reached from them across
// lines with cells on both sides: the fixed part of a line's ordering key
// for the start of a chain (10 * count + 1), or 10000001 without a cell.
long Cell_Base_Key(const DWQB_Line* l, const DWQB_ResultNode* part) {
  int c = 0;
  bool any = false;
  for (int side = 0; side < 2; ++side) {
    if (!Is_Cell_Side(l, side)) continue;
    any = true;
    ++c;
    const DWQB_Line* owner = l->loop_owner[side];
    const int code = l->side_flags[side] & DWQB_LOOP_CODE_MASK;
    const DWQB_Line* seen[64];
    int n_seen = 0;
    for (int i = 0; i < part->count; ++i) {
      const DWQB_Line* m = part->children[i] ? part->children[i]->line : nullptr;
      if (!m || !Is_Cell_Side(m, 0) || !Is_Cell_Side(m, 1)) continue;
      for (int ms = 0; ms < 2; ++ms) {
        if (m->loop_owner[ms] != owner || (m->side_flags[ms] & DWQB_LOOP_CODE_MASK) != code)
          continue;
        const DWQB_Line* other = m->loop_owner[1 - ms];
        bool dup = other == owner;
        for (int k = 0; k < n_seen && !dup; ++k) dup = seen[k] == other;
        if (!dup && n_seen < 64) {
          seen[n_seen++] = other;
          ++c;
        }
      }
    }
  }
  return any ? 10L * c + 1 : 10000001L;
}

// The cells already reached by a chain: the owners of the cell sides of the
// lines placed so far.
struct ReachedCells {
  std::vector<const DWQB_Line*> owners;
  void add(const DWQB_Line* l) {
    for (int ms = 0; ms < 2; ++ms)
      if (Is_Cell_Side(l, ms)) owners.push_back(l->loop_owner[ms]);
  }
  bool has(const DWQB_Line* owner) const {
    for (const DWQB_Line* o : owners)
      if (o == owner) return true;
    return false;
  }
};

// Ordering key of a line for the start of a chain in a closed cell: its
// fixed part, and 1000000 for each of its cells a chain has reached.
long Cell_Key(const DWQB_Line* l, long base, const ReachedCells& reached) {
  if (base == 10000001L) return base;
  int extra = 0;
  for (int side = 0; side < 2; ++side)
    if (Is_Cell_Side(l, side) && reached.has(l->loop_owner[side])) ++extra;
  return base + 1000000L * extra;
}

// Builds the shear chains of one part; false when a line cannot be placed.
bool Build_Chains(DWQB_ResultNode* part, DWQB_ShearLink* first_link, int max_links,
                  int* placed) {
  int n = 0;
  std::vector<long> base(static_cast<size_t>(part->count > 0 ? part->count : 0));
  for (int i = 0; i < part->count; ++i) base[static_cast<size_t>(i)] = Cell_Base_Key(part->children[i]->line, part);
  ReachedCells reached;
  for (int i = 0; i < part->count; ++i)
    if (part->children[i]->links) reached.add(part->children[i]->line);
  for (;;) {
    DWQB_ResultNode* cur = nullptr;
    DWQB_Node* node = nullptr;
    int flags = DWQB_LINK_FIRST;
    for (int i = 0; i < part->count && !cur; ++i) {
      DWQB_ResultNode* r = part->children[i];
      if (r->links) continue;
      const DWQB_Line* l = r->line;
      if (l->start && l->start->index == 1) {
        cur = r;
        node = l->start;
      } else if (l->end && l->end->index == 1) {
        cur = r;
        node = l->end;
      }
    }
    if (!cur) {
      long best_key = 0;
      for (int i = 0; i < part->count; ++i) {
        DWQB_ResultNode* r = part->children[i];
        if (r->links) continue;
        const long key = Cell_Key(r->line, base[static_cast<size_t>(i)], reached);
        DWQB_Node* ends[2] = {r->line->start, r->line->end};
        for (DWQB_Node* e : ends) {
          if (!e || e->index <= 0) continue;
          if (!cur || key < best_key || (key == best_key && e->index < node->index)) {
            cur = r;
            node = e;
            best_key = key;
          }
        }
      }
      if (!cur) break;
      if (node->index > 1) flags |= DWQB_LINK_BRANCH;
    }
    // Walk the chain.
    DWQB_ShearLink* last = nullptr;
    for (;;) {
      DWQB_Line* l = cur->line;
      if (n >= max_links || !l->start || !l->end || l->start->index < 1 || l->end->index < 1) {
        DWQB_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                     l->number);
        *placed += n;
        return false;
      }
      --l->start->index;
      --l->end->index;
      DWQB_ShearLink* link = &first_link[n++];
      DWQB_Node* next;
      if (node == l->end && l->start != l->end) {
        flags |= DWQB_LINK_BACKWARD;
        next = l->start;
      } else {
        flags |= DWQB_LINK_FORWARD;
        next = l->end;
      }
      link->flags = flags;
      link->line = cur;
      cur->links = link;
      reached.add(l);
      last = link;
      node = next;
      DWQB_ResultNode* follow = nullptr;
      if (node->index == 1) {
        for (int i = 0; i < part->count && !follow; ++i) {
          DWQB_ResultNode* r = part->children[i];
          if (!r->links && (r->line->start == node || r->line->end == node)) follow = r;
        }
      }
      if (!follow) break;
      cur = follow;
      flags = 0;
    }
    last->flags |= DWQB_LINK_LAST;
  }
  part->links = first_link;
  part->link_count = n;
  *placed += n;
  return true;
}

// The shear chains depend on the topology alone: which lines meet at which
// nodes, the parts and the cells on the sides of the lines.  They are kept
// with that topology and laid again while only coordinates or thicknesses
// change.
struct TopologyEntry {
  const DWQB_Line* line;
  const DWQB_Node *start, *end;
  int start_uses, end_uses, kind;
  const DWQB_Line* part;
  const DWQB_Line* owner[2];
  int side_flags[2];
  bool operator==(const TopologyEntry& o) const {
    return line == o.line && start == o.start && end == o.end && start_uses == o.start_uses &&
           end_uses == o.end_uses && kind == o.kind && part == o.part && owner[0] == o.owner[0] &&
           owner[1] == o.owner[1] && side_flags[0] == o.side_flags[0] &&
           side_flags[1] == o.side_flags[1];
  }
};

struct KeptChains {
  std::vector<TopologyEntry> topology;
  std::vector<int> part_links;                 // links of every part
  std::vector<std::pair<int, int>> links;      // flags, index of the line record
  bool valid = false;
};
KeptChains g_chains;

void Section_Topology(const DWQB_Section* s, std::vector<TopologyEntry>* out) {
  out->clear();
  for (const DWQB_Line* l = s->first_line; l; l = l->next)
    out->push_back({l, l->start, l->end, l->start ? l->start->use_count : 0,
                    l->end ? l->end->use_count : 0, l->kind, l->part,
                    {l->loop_owner[0], l->loop_owner[1]},
                    {l->side_flags[0], l->side_flags[1]}});
}

// The kept chains of a part laid again: the same links, and the same count
// of the nodes' free ends as building them leaves.
void Lay_Kept_Chains(DWQB_ResultNode* part, DWQB_ResultNode* lines, DWQB_ShearLink* first_link,
                     int count, const std::pair<int, int>* kept, int* placed) {
  for (int k = 0; k < count; ++k) {
    DWQB_ResultNode* r = &lines[kept[k].second];
    DWQB_ShearLink* link = &first_link[k];
    --r->line->start->index;
    --r->line->end->index;
    link->flags = kept[k].first;
    link->line = r;
    r->links = link;
  }
  part->links = first_link;
  part->link_count = count;
  *placed += count;
}

// Result tree and shear chains.  0, DWQB_STATUS_NO_MEMORY or
// DWQB_STATUS_NO_SHEAR_GROUP.
int Init_Result_Buffer() {
  DWQB_Section* s = DWQB_Get_Section();
  int n_lines = 0, n_parts = 0;
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    ++n_lines;
    if (l->part == l) ++n_parts;
  }
  const int n_records = 2 + n_parts + n_lines;
  if (!Grow(reinterpret_cast<void**>(&g_records), &g_record_capacity, n_records,
            sizeof(DWQB_ResultNode), "DWQB_ResultNode") ||
      !Grow(reinterpret_cast<void**>(&g_slots), &g_slot_capacity, n_parts + n_lines,
            sizeof(DWQB_ResultNode*), "DWQB_ResultNode*") ||
      !Grow(reinterpret_cast<void**>(&g_links), &g_link_capacity, n_lines > 0 ? n_lines : 1,
            sizeof(DWQB_ShearLink), "DWQB_ShearLink")) {
    DWQB_Message("_Init_Result_Buffer: Speicherfehler (%d Linien) !!!\n", n_lines);
    return DWQB_STATUS_NO_MEMORY;
  }
  // All records cleared in one block: one long clear costs less than one
  // short clear per record.
  std::memset(g_records, 0, sizeof(DWQB_ResultNode) * n_records);
  std::memset(g_slots, 0, sizeof(DWQB_ResultNode*) * (n_parts + n_lines));
  std::memset(g_links, 0, sizeof(DWQB_ShearLink) * n_lines);
  g_root = &g_records[0];
  g_lines = &g_records[1];
  g_root->kind = DWQB_RES_GROUP;
  g_root->children = g_slots;
  g_lines->kind = DWQB_RES_GROUP;
  g_lines->children = g_slots + n_parts;
  DWQB_ResultNode* parts = &g_records[2];
  DWQB_ResultNode* lines = &g_records[2 + n_parts];
  int placed_parts = 0, placed_lines = 0, placed_links = 0;
  static std::vector<TopologyEntry> topology;
  Section_Topology(s, &topology);
  const bool kept = g_chains.valid && topology == g_chains.topology &&
                    static_cast<int>(g_chains.part_links.size()) == n_parts;
  if (!kept) {
    g_chains.valid = false;
    g_chains.part_links.clear();
    g_chains.links.clear();
  }
  for (DWQB_Line* rep = s->first_line; rep; rep = rep->next) {
    if (rep->part != rep || placed_parts >= n_parts) continue;
    DWQB_ResultNode* part = &parts[placed_parts++];
    g_root->children[g_root->count++] = part;
    part->kind = DWQB_RES_GROUP;
    part->children = g_lines->children + placed_lines;
    for (DWQB_Line* l = s->first_line; l; l = l->next) {
      if (l->part != rep || placed_lines >= n_lines) continue;
      DWQB_ResultNode* r = &lines[placed_lines++];
      r->kind = l->kind == 1 ? DWQB_RES_DETACHED : DWQB_RES_WALL;
      r->count = 1;
      r->line = l;
      l->result = r;
      part->children[part->count++] = r;
    }
    const int first = placed_links;
    if (kept) {
      const int count = g_chains.part_links[static_cast<size_t>(placed_parts - 1)];
      if (count > n_lines - placed_links) {
        g_lines->count = 0;
        g_chains.valid = false;
        return DWQB_STATUS_NO_SHEAR_GROUP;
      }
      Lay_Kept_Chains(part, lines, g_links + placed_links, count, g_chains.links.data() + first,
                      &placed_links);
      continue;
    }
    if (!Build_Chains(part, g_links + placed_links, n_lines - placed_links, &placed_links)) {
      g_lines->count = 0;
      return DWQB_STATUS_NO_SHEAR_GROUP;
    }
    g_chains.part_links.push_back(placed_links - first);
    for (int k = first; k < placed_links; ++k)
      g_chains.links.emplace_back(g_links[k].flags, static_cast<int>(g_links[k].line - lines));
  }
  if (!kept) {
    g_chains.topology.swap(topology);
    g_chains.valid = true;
  }
  g_lines->count = placed_lines;
  g_lines->links = g_links;
  g_lines->link_count = placed_links;
  if (placed_parts != n_parts || placed_lines != n_lines || placed_links != n_lines)
    DWQB_Message(
        "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, "
        "%d Schub-Linien)\n",
        placed_parts, placed_lines, placed_links, n_parts, n_lines, n_lines);
  return 0;
}

// Gauss-Legendre points and halved weights on [-1, 1].
const double kXi[5] = {0.0, -0.538469310105683, 0.538469310105683, -0.906179845938664,
                       0.906179845938664};
const double kW[5] = {0.2844444444444445, 0.239314335249683, 0.239314335249683,
                      0.1184634425280945, 0.1184634425280945};

bool Same_Point(double y1, double z1, double y2, double z2) {
  return std::bit_cast<uint64_t>(y1) == std::bit_cast<uint64_t>(y2) &&
         std::bit_cast<uint64_t>(z1) == std::bit_cast<uint64_t>(z2);
}

// Two doubles in one register: each lane's operation is the scalar one.
typedef double Pair __attribute__((vector_size(16)));
inline Pair Swapped(Pair v) { return Pair{v[1], v[0]}; }

// The ten edge terms of DWQB_Edge_Terms, each over its divisor, in pairs:
// the terms of y and of z side by side in the two lanes (each lane the same
// products and sums in the same order as the scalar terms), the area and
// the yz term in the first pair.  q[0] = {A, YZ}, q[1] = {Y, Z},
// q[2] = {YY, ZZ}, q[3] = {YYY, ZZZ}, q[4] = {YYZ, YZZ}.
inline void Edge_Quotients(double y1, double z1, double y2, double z2, Pair q[5]) {
  const double D = y1 * z2 - y2 * z1;
  const Pair P1{y1, z1}, P2{y2, z2};
  const Pair P1s = Swapped(P1), P2s = Swapped(P2);
  const Pair S = P1 + P2;
  const Pair Q = P1 * P1 + P1 * P2 + P2 * P2;
  const double yz = 2.0 * y1 * z1 + y1 * z2 + y2 * z1 + 2.0 * y2 * z2;
  const Pair C = 6.0 * S * (P1 * P1 + P2 * P2);
  const Pair M = 6.0 * P2 * P2 * P2s + 2.0 * P2 * P2 * P1s + 4.0 * P1 * P2 * Swapped(S) +
                 2.0 * P1 * P1 * P2s + 6.0 * P1 * P1 * P1s;
  q[0] = Pair{D, D * yz} / Pair{DWQB_EDGE_DIVISOR[DWQB_CI_A], DWQB_EDGE_DIVISOR[DWQB_CI_YZ]};
  q[1] = D * S / Pair{DWQB_EDGE_DIVISOR[DWQB_CI_Y], DWQB_EDGE_DIVISOR[DWQB_CI_Z]};
  q[2] = D * (2.0 * Q) / Pair{DWQB_EDGE_DIVISOR[DWQB_CI_YY], DWQB_EDGE_DIVISOR[DWQB_CI_ZZ]};
  q[3] = D * C / Pair{DWQB_EDGE_DIVISOR[DWQB_CI_YYY], DWQB_EDGE_DIVISOR[DWQB_CI_ZZZ]};
  q[4] = D * M / Pair{DWQB_EDGE_DIVISOR[DWQB_CI_YYZ], DWQB_EDGE_DIVISOR[DWQB_CI_YZZ]};
}

// The outline of one line: the integrals of its edges, the extents of the
// edge end points and the length of the piece being added (when measure is
// set).  The sums start with the first edge (valid once started is set).
struct LineContour {
  Pair I[5];  // the sums in the pairs of Edge_Quotients
  double y_min, y_max, z_min, z_max;
  double y_last, z_last;
  bool started = false;
  bool numbers = false;  // none of the extents is NaN
  bool measure = true;
  double length = 0.0;

  [[gnu::always_inline]] void edge(double y1, double z1, double y2, double z2) {
    Pair q[5];
    Edge_Quotients(y1, z1, y2, z2, q);
    if (!started) {
      for (int k = 0; k < 5; ++k) I[k] = Pair{0.0, 0.0} + q[k];
      y_min = DWQB_Min(y1, y2);
      y_max = DWQB_Max(y1, y2);
      z_min = DWQB_Min(z1, z2);
      z_max = DWQB_Max(z1, z2);
      started = true;
      numbers = y_min == y_min && y_max == y_max && z_min == z_min && z_max == z_max;
    } else {
      for (int k = 0; k < 5; ++k) I[k] += q[k];
      if (numbers) {
        // The start of an edge that goes on from the last one is in the
        // extents already; taking it again would change none of them.
        if (!Same_Point(y1, z1, y_last, z_last)) Widen(y1, z1);
        Widen(y2, z2);
      } else {
        y_min = DWQB_Min(y_min, DWQB_Min(y1, y2));
        y_max = DWQB_Max(y_max, DWQB_Max(y1, y2));
        z_min = DWQB_Min(z_min, DWQB_Min(z1, z2));
        z_max = DWQB_Max(z_max, DWQB_Max(z1, z2));
        numbers = y_min == y_min && y_max == y_max && z_min == z_min && z_max == z_max;
      }
    }
    y_last = y2;
    z_last = z2;
    if (measure) {
      const double dy = y2 - y1, dz = z2 - z1;
      length += std::sqrt(dy * dy + dz * dz);
    }
  }

  // The sums in the order of DWQB_CI_*.
  void Integrals(double out[10]) const {
    out[DWQB_CI_A] = I[0][0];
    out[DWQB_CI_YZ] = I[0][1];
    out[DWQB_CI_Y] = I[1][0];
    out[DWQB_CI_Z] = I[1][1];
    out[DWQB_CI_YY] = I[2][0];
    out[DWQB_CI_ZZ] = I[2][1];
    out[DWQB_CI_YYY] = I[3][0];
    out[DWQB_CI_ZZZ] = I[3][1];
    out[DWQB_CI_YYZ] = I[4][0];
    out[DWQB_CI_YZZ] = I[4][1];
  }

  void Widen(double y, double z) {
    y_min = DWQB_Min_Of_Number(y_min, y);
    y_max = DWQB_Max_Of_Number(y_max, y);
    z_min = DWQB_Min_Of_Number(z_min, z);
    z_max = DWQB_Max_Of_Number(z_max, z);
  }
};

int Add_Chord(double y1, double z1, double y2, double z2, double, double, void* user) {
  static_cast<LineContour*>(user)->edge(y1, z1, y2, z2);
  return 1;
}

bool Has_Start_Wing(const DWQB_Line* l) {
  return l->wing[DWQB_START_SIDE_1] || l->wing[DWQB_START_SIDE_2];
}
bool Has_End_Wing(const DWQB_Line* l) {
  return l->wing[DWQB_END_SIDE_1] || l->wing[DWQB_END_SIDE_2];
}

// Integrals of t y^3, t y^2 z, t y z^2 and t z^3 over the wall of a line.
void Wall_Third_Moments(const DWQB_Line* l, double out[4]) {
  const DWQB_LineGeometry& g = l->geometry;
  if (g.n < 1) {
    // Straight: y = a + b s, z = c + d s and t = p + q s on s in [-1, 1];
    // the means of s^2 and s^4 there are 1/3 and 1/5, odd powers vanish.
    const double a = g.m_y, b = g.half_chord * g.cos_phi;
    const double c = g.m_z, d = g.half_chord * g.sin_phi;
    const double p = l->t_mean, q = (l->t_e - l->t_a) / 2.0, L = g.length;
    out[0] = L * (p * (a * a * a + a * b * b) + q * (a * a * b + b * b * b / 5.0));
    out[1] = L * (p * (a * a * c + (b * b * c + 2.0 * a * b * d) / 3.0) +
                  q * ((2.0 * a * b * c + a * a * d) / 3.0 + b * b * d / 5.0));
    out[2] = L * (p * (c * c * a + (d * d * a + 2.0 * c * d * b) / 3.0) +
                  q * ((2.0 * c * d * a + c * c * b) / 3.0 + d * d * b / 5.0));
    out[3] = L * (p * (c * c * c + c * d * d) + q * (c * c * d + d * d * d / 5.0));
    return;
  }
  out[0] = out[1] = out[2] = out[3] = 0.0;
  double s[20], w[20];
  const int np = DWQB_Line_Rule(l, s, w);
  for (int i = 0; i < np; ++i) {
    double y, z;
    DWQB_Line_Mid_Point_At(l, s[i], &y, &z);
    const double t = l->t_mean + s[i] * (l->t_e - l->t_a) / 2.0;
    const double wt = w[i] * g.length * t;
    out[0] += wt * y * y * y;
    out[1] += wt * y * y * z;
    out[2] += wt * y * z * z;
    out[3] += wt * z * z * z;
  }
}

[[gnu::always_inline]] inline void Integrate_Line_Body(DWQB_ResultNode* r) {
  DWQB_Line* l = r->line;
  const bool detached = r->kind == DWQB_RES_DETACHED;
  const bool start_wing = Has_Start_Wing(l), end_wing = Has_End_Wing(l);
  LineContour contour;
  for (int k = 0; k < 10; ++k) {
    const DWQB_OutlinePiece& p = l->piece[k];
    if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
    // The perimeter counts the faces and the free ends, not the joints.
    int side;
    if (detached) side = -2;
    else if (k >= 1 && k <= 3) side = 1;
    else if (k >= 6 && k <= 8) side = 0;
    else if (k == 0 || k == 9) side = start_wing ? -2 : 1;
    else side = end_wing ? -2 : 0;
    contour.length = 0.0;
    contour.measure = side != -2;
    if (p.flags & DWQB_PIECE_CURVED)
      DWQB_Walk_Piece_Chords(&p, p.count * 2 > 0 ? p.count * 2 : 1, Add_Chord, &contour);
    else
      contour.edge(p.y_a, p.z_a, p.y_e, p.z_e);
    if (side == -2) continue;
    if (side >= 0 && Is_Cell_Side(l, side)) r->perimeter_cell += contour.length;
    else r->perimeter_outer += contour.length;
  }
  if (!detached && contour.started) {
    contour.Integrals(r->outline);
    r->y_min = contour.y_min;
    r->y_max = contour.y_max;
    r->z_min = contour.z_min;
    r->z_max = contour.z_max;
  }
  r->t_min = DWQB_Min(l->t_a, l->t_e);
  r->t_max = DWQB_Max(l->t_a, l->t_e);

  double A, Sy, Sz, Syy, Szz, Syz;
  DWQB_Line_Integrals(l, 1.0, &A, &Sy, &Sz, &Syy, &Szz, &Syz);
  r->wall[0] = A;
  r->wall[1] = Sy;
  r->wall[2] = Sz;
  r->wall[3] = Syy;
  r->wall[4] = Syz;
  r->wall[5] = Szz;
  Wall_Third_Moments(l, &r->wall[6]);
  const DWQB_LineGeometry& g = l->geometry;
  const double tm = (l->t_a + l->t_e) / 2.0, dt = l->t_e - l->t_a;
  r->I_T_open = g.length * tm * (tm * tm + dt * dt / 4.0) / 3.0;
  DWQB_Line_Torsion_Term(l, &r->I_T_extra);
}

void Integrate_Line(DWQB_ResultNode* r) { Integrate_Line_Body(r); }

#if DWQB_AVX2
DWQB_TARGET_AVX2 void Integrate_Line_Avx2(DWQB_ResultNode* r) { Integrate_Line_Body(r); }
#endif

// Integrate_Line in the widest form this processor runs.
void (*Line_Integration())(DWQB_ResultNode*) {
#if DWQB_AVX2
  if (DWQB_Has_Avx2()) return Integrate_Line_Avx2;
#endif
  return Integrate_Line;
}

void Clear_Values(DWQB_Section* s) {
  std::memset(&s->values, 0, sizeof s->values);
  s->cell_count = 0;
}

}  // namespace

DWQB_ResultNode* DWQB_Result_Root() { return g_root; }
DWQB_ResultNode* DWQB_Result_Lines() { return g_lines; }
const DWQB_ThinValues* DWQB_Section_Thin_Values() { return &g_thin; }

const DWQB_GrossValues* DWQB_Current_Gross() {
  return g_use_given ? &g_given_gross : &DWQB_Get_Section()->gross;
}
void DWQB_Use_Given_Gross(int on) { g_use_given = on; }
const DWQB_GrossValues* DWQB_Given_Gross() { return &g_given_gross; }
void DWQB_Set_Given_Gross(const DWQB_GrossValues* g) { g_given_gross = *g; }

int DWQB_Line_Rule(const DWQB_Line* line, double s[20], double w[20]) {
  int m = line ? line->geometry.n : 0;
  m = m < 1 ? 1 : (m > 4 ? 4 : m);
  int k = 0;
  for (int j = 1; j <= m; ++j) {
    const double c = (2.0 * j - 1.0) / m - 1.0;
    for (int i = 0; i < 5; ++i, ++k) {
      s[k] = c + kXi[i] / m;
      w[k] = kW[i] / m;
    }
  }
  return k;
}

void DWQB_Line_Integrals(const DWQB_Line* line, double x, double* A_out, double* Sy_out,
                         double* Sz_out, double* Syy_out, double* Szz_out, double* Syz_out) {
  double A = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0, Syz = 0;
  if (line) {
    const DWQB_LineGeometry& g = line->geometry;
    const double a = g.tau0, b = g.tau1, L = g.length;
    const double u = (x + 1.0) / 2.0, ell = L * u;
    const double tb = 2.0 * a + (x - 1.0) * b;
    A = tb * ell;
    if (tb != 0.0) {
      const double gr = 2.0 * b * u / tb;
      const double ct = g.cos_phi, st = g.sin_phi;
      if (g.n < 1) {
        const double pcy = g.m_y + (L / 2.0) * (u - 1.0) * ct;
        const double pcz = g.m_z + (L / 2.0) * (u - 1.0) * st;
        const double e = gr * A * ell / 6.0;
        const double J = A * ell * ell / 12.0;
        Sy = A * pcy + e * ct;
        Sz = A * pcz + e * st;
        Syy = pcy * (2.0 * e * ct + A * pcy) + J * ct * ct;
        Szz = pcz * (2.0 * e * st + A * pcz) + J * st * st;
        Syz = pcz * e * ct + pcy * (e * st + A * pcz) + J * ct * st;
      } else {
        const double R = g.R, phi = g.alpha * u, beta = g.alpha - phi;
        const double th = g.phi + beta, c1 = std::cos(th), s1 = std::sin(th);
        double f1, f2, f3, f4;
        if (std::fabs(phi) >= 1e-6) {
          f1 = std::sin(phi) / phi;
          f2 = (f1 - std::cos(phi)) / phi;
          f3 = std::sin(2.0 * phi) / (2.0 * phi);
          f4 = (f3 - std::cos(2.0 * phi)) / (2.0 * phi);
        } else {
          f1 = 1.0 - phi * phi / 6.0;
          f2 = (phi / 3.0) * (1.0 - phi * phi / 10.0);
          f3 = 1.0 - 2.0 * phi * phi / 3.0;
          f4 = (2.0 * phi / 3.0) * (1.0 - 0.4 * phi * phi);
        }
        const double Cy = g.m_y, Cz = g.m_z;
        const double Sgy = R * A * (gr * f2 * c1 - f1 * s1);
        const double Sgz = R * A * (f1 * c1 + gr * f2 * s1);
        const double P = R * R * A / 2.0, Mn = P * (1.0 + f3), Md = R * R * A - Mn;
        const double Mdn = 2.0 * gr * P * f4;
        Sy = Sgy + A * Cy;
        Sz = Sgz + A * Cz;
        Syy = Cy * (2.0 * Sgy + A * Cy) + Md * c1 * c1 + Mn * s1 * s1 - Mdn * c1 * s1;
        Szz = Cz * (2.0 * Sgz + A * Cz) + Md * s1 * s1 + Mn * c1 * c1 + Mdn * c1 * s1;
        Syz = Cz * Sgy + Cy * (Sgz + A * Cz) + (Md - Mn) * c1 * s1 +
              (Mdn / 2.0) * (c1 * c1 - s1 * s1);
      }
    } else {
      A = 0.0;
    }
  }
  if (A_out) *A_out = A;
  if (Sy_out) *Sy_out = Sy;
  if (Sz_out) *Sz_out = Sz;
  if (Syy_out) *Syy_out = Syy;
  if (Szz_out) *Szz_out = Szz;
  if (Syz_out) *Syz_out = Syz;
}

// Keeps the given values of the builder for the copy step.
void DWQB_Keep_Given(const DWQB_SectionValues* v, int options);

int DWQB_Calc_Section_Values() {
  DWQB_Section* s = DWQB_Get_Section();
  DWQB_Keep_Given(&s->values, s->options);
  if (s->status != 0) return s->status;
  if (!s->first_node || !s->first_line) return s->status = DWQB_STATUS_EMPTY;
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    if (!l->start || !l->end) return s->status = DWQB_STATUS_NODE_MISSING;
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    const double L2 = dy * dy + dz * dz;
    l->work_d[0] = std::sqrt(L2);
    if (L2 == 0.0) return s->status = DWQB_STATUS_ZERO_LENGTH;
    if (l->t_mean <= 0.0) return s->status = DWQB_STATUS_NO_THICKNESS;
  }
  _Winged_Edge_Structure();
  _Set_Line_Outlines();

  std::memset(&s->gross, 0, sizeof s->gross);
  std::memset(&s->shear_centre, 0, sizeof s->shear_centre);
  std::memset(&s->summary, 0, sizeof s->summary);
  g_thin = DWQB_ThinValues{};
  g_root = g_lines = nullptr;
  s->result_root = s->result_lines = nullptr;
  for (DWQB_Line* l = s->first_line; l; l = l->next) l->result = nullptr;
  for (DWQB_Node* n = s->first_node; n; n = n->next) {
    for (double& w : n->work) w = 0.0;
    for (double& w : n->work2) w = 0.0;
    n->work_int = 0;
    n->flags = 0;
    n->index = n->use_count;
  }
  const int init = Init_Result_Buffer();
  if (init != 0) {
    // Without a complete result tree no value can be trusted: the caller
    // gets a status of its own and no stale values.
    g_root = g_lines = nullptr;
    for (DWQB_Line* l = s->first_line; l; l = l->next) l->result = nullptr;
    Clear_Values(s);
    return s->status = init;
  }
  s->result_root = g_root;
  s->result_lines = g_lines;
  void (*const integrate)(DWQB_ResultNode*) = Line_Integration();
  for (int i = 0; i < g_lines->count; ++i) {
    DWQB_ResultNode* r = g_lines->children[i];
    // The records were cleared when the tree was laid out.
    if (!r) continue;
    if ((r->kind == DWQB_RES_WALL || r->kind == DWQB_RES_DETACHED) && r->count == 1 && r->line)
      integrate(r);
  }
  DWQB_Sum_Tree(g_root);
  DWQB_Calc_Gross_Values(g_root, g_root->outline, &s->gross);
  const double sums[6] = {g_root->wall[0], g_root->wall[1], g_root->wall[2],
                          g_root->wall[3], g_root->wall[4], g_root->wall[5]};
  DWQB_Calc_Thin_Values(sums, &g_thin);
  DWQB_Calc_Part_Pass();
  DWQB_Finish_Warping();
  DWQB_Copy_Section_Values();
  if (DWQB_Plate_Elements(0) == 2 && g_root->count == 1) DWQB_Plate_Elements(1);
  return s->status;
}

int DWQB_Calc_And_Update() {
  const int status = DWQB_Calc_Section_Values();
  Reset_Linienmodell_Cache();
  return status;
}
