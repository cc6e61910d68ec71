// dwqb_plates.cpp - plate elements of the width-to-thickness check: chains of
// collinear lines between corners or free ends, their flat width without the
// joint zones at held ends, mean thickness and end support, kept in the line
// work fields and exported into the plate table of the line-model store.
#include <algorithm>
#include <functional>
#include <cmath>
#include <utility>
#include <vector>

#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_util.h"
#include "kalkextr/dwqb/linienmodell.h"

// Line work fields: ints 0 mark, 1 code, 2 start flag, 3 end flag, 4 first
// index, 5 last index; reals 1 width c, 2 thickness t, 3 start cut, 4 end cut.
namespace {

void Set_Plate(DWQB_Line* l, const DWQB_PlateInfo& p) {
  l->work[0] = p.mark;
  l->work[1] = p.code;
  l->work[2] = p.start_flag;
  l->work[3] = p.end_flag;
  l->work[4] = p.first_index;
  l->work[5] = p.last_index;
  l->work_d[1] = p.c;
  l->work_d[2] = p.t;
  l->work_d[3] = p.cut_a;
  l->work_d[4] = p.cut_e;
}

double Fold(const DWQB_Line* l) {
  double a = std::atan2(l->end->y - l->start->y, l->end->z - l->start->z);
  if (a <= 0.0) a += M_PI;
  return a;
}

// List positions of the lines, looked up by their address.
struct ListIndex {
  std::vector<std::pair<const DWQB_Line*, int>> by_line;
  void build(const DWQB_Section* s) {
    by_line.clear();
    int i = 0;
    for (const DWQB_Line* m = s->first_line; m; m = m->next) by_line.emplace_back(m, i++);
    std::sort(by_line.begin(), by_line.end(), Before);
  }
  int of(const DWQB_Line* l) const {
    auto it = std::lower_bound(by_line.begin(), by_line.end(), std::make_pair(l, -1), Before);
    return it != by_line.end() && it->first == l ? it->second : -1;
  }
  static bool Before(const std::pair<const DWQB_Line*, int>& a,
                     const std::pair<const DWQB_Line*, int>& b) {
    return std::less<const DWQB_Line*>()(a.first, b.first);
  }
};

bool Piece_Defined(const DWQB_OutlinePiece& p) {
  return (p.flags & DWQB_PIECE_DEFINED) && !(p.flags & DWQB_PIECE_EMPTY);
}

// Share of line F covered by the joint zone at its end that lies at node N.
double Joint_Share(const DWQB_Line* F, const DWQB_Node* N, int mode) {
  const bool at_start = F->start == N;
  double d = 0.0;
  const DWQB_OutlinePiece& p2 = F->piece[2];
  const DWQB_OutlinePiece& p7 = F->piece[7];
  double f2 = 0.0, f7 = 0.0;
  const bool h2 = Piece_Defined(p2), h7 = Piece_Defined(p7);
  if (h2) f2 = at_start ? (p2.s_a + 1.0) / 2.0 : (1.0 - p2.s_e) / 2.0;
  if (h7) f7 = at_start ? (p7.s_e + 1.0) / 2.0 : (1.0 - p7.s_a) / 2.0;
  if (mode == 0) {
    if (h2) d = DWQB_Max(d, f2);
    if (h7) d = DWQB_Max(d, f7);
  } else {
    d = h7 ? f7 : 0.0;
  }
  return d;
}

}  // namespace

DWQB_PlateInfo DWQB_Get_Plate(const DWQB_Line* l) {
  DWQB_PlateInfo p{};
  if (!l) return p;
  p.mark = l->work[0];
  p.code = l->work[1];
  p.start_flag = l->work[2];
  p.end_flag = l->work[3];
  p.first_index = l->work[4];
  p.last_index = l->work[5];
  p.c = l->work_d[1];
  p.t = l->work_d[2];
  p.cut_a = l->work_d[3];
  p.cut_e = l->work_d[4];
  return p;
}

namespace {

// Whether line m at the node goes on from line in the same direction (a
// fold of less than 0.1 either way); a line between the same nodes does not.
bool Goes_On(const DWQB_Line* line, double fold, const DWQB_Line* m) {
  const bool same = (m->start == line->start && m->end == line->end) ||
                    (m->start == line->end && m->end == line->start);
  if (same) return false;
  const double d = Fold(m) - fold;
  return std::fabs(d) < 0.1 || std::fabs(d - M_PI) < 0.1 || std::fabs(d + M_PI) < 0.1;
}

// The plate line after line at a node with two line ends: the other line
// there is the line's wing at that node; without a wing that reaches the
// node the lines are searched.
DWQB_Line* Plate_Continuation(DWQB_Line* line, DWQB_Node* node) {
  DWQB_Line* w = line->start == node ? line->wing[DWQB_START_SIDE_1]
                                     : (line->end == node ? line->wing[DWQB_END_SIDE_1] : nullptr);
  if (!w || w == line || !w->start || !w->end || (w->start != node && w->end != node) ||
      !line->start || !line->end)
    return DWQB_Next_Plate_Line(line, node);
  return Goes_On(line, Fold(line), w) ? w : nullptr;
}

}  // namespace

DWQB_Line* DWQB_Next_Plate_Line(DWQB_Line* line, DWQB_Node* node) {
  if (!line || !node || !line->start || !line->end) return nullptr;
  const double a = Fold(line);
  for (DWQB_Line* m = DWQB_Get_Section()->first_line; m; m = m->next) {
    if (m == line || !m->start || !m->end) continue;
    if (m->start != node && m->end != node) continue;
    if (Goes_On(line, a, m)) return m;
  }
  return nullptr;
}

int DWQB_Plate_Elements(int mode) {
  DWQB_Section* s = DWQB_Get_Section();
  if (!s->first_line) return 0;
  for (DWQB_Line* l = s->first_line; l; l = l->next) l->work[0] = 0;
  static ListIndex index;
  index.build(s);
  // The lines of the plate being built, with their list positions.
  static std::vector<std::pair<int, DWQB_Line*>> members;
  int p = 1, position = -1;
  for (DWQB_Line* L = s->first_line; L; L = L->next) {
    ++position;
    if (L->work[0] != 0) continue;
    if (L->result && L->result->kind == DWQB_RES_DETACHED) {
      L->work[1] = -2;
      L->work[0] = 1;
      continue;
    }
    if (!L->start || !L->end) {
      L->work[0] = p;
      continue;
    }
    L->work[0] = p;
    members.assign(1, {position, L});
    double b = L->geometry.length, bt = L->geometry.length * L->t_mean;
    DWQB_Line* chain[2] = {L, L};
    DWQB_Node* ends[2] = {L->start, L->end};
    for (int dir = 0; dir < 2; ++dir) {
      DWQB_Node* N = ends[dir];
      DWQB_Line* cur = L;
      while (N->use_count == 2) {
        DWQB_Line* M = Plate_Continuation(cur, N);
        if (!M || M->work[0] == p) break;
        b += M->geometry.length;
        bt += M->geometry.length * M->t_mean;
        M->work[0] = p;
        members.emplace_back(index.of(M), M);
        N = M->start == N ? M->end : M->start;
        cur = M;
      }
      chain[dir] = cur;
      ends[dir] = N;
    }
    DWQB_Line* F = chain[0];
    DWQB_Line* E = chain[1];
    DWQB_Node* Ns = ends[0];
    DWQB_Node* Ne = ends[1];
    const bool held_a = Ns->use_count > 1, held_e = Ne->use_count > 1;
    DWQB_PlateInfo info{};
    info.mark = p;
    info.code = (held_a ? 1 : 0) + (held_e ? 2 : 0);
    info.start_flag = Ns != F->start ? 1 : 0;
    info.end_flag = Ne != E->start ? 1 : 0;
    info.first_index = F == L ? position : index.of(F);
    info.last_index = E == L ? position : index.of(E);
    if (b > 0.0) {
      const double full = b;
      for (int side = 0; side < 2; ++side) {
        const bool held = side == 0 ? held_a : held_e;
        if (!held) continue;
        DWQB_Line* X = side == 0 ? F : E;
        DWQB_Node* N = side == 0 ? Ns : Ne;
        const double d = Joint_Share(X, N, mode);
        if (d == 0.0) continue;
        const double c = X->geometry.length * d;
        (side == 0 ? info.cut_a : info.cut_e) = c / full;
        b -= c;
        const double tn = X->start == N ? X->t_a : X->t_e;
        const double tf = X->start == N ? X->t_e : X->t_a;
        bt -= c * ((2.0 - d) * tn + d * tf) / 2.0;
      }
    }
    info.c = b < 0.0 ? 0.0 : b;
    info.t = b > 0.0 ? bt / b : 1e-6;
    if (info.t < 1e-6) info.t = 1e-6;
    // In list order: the first line of the plate keeps the code, the others
    // get it negated.
    if (members.size() > 1) std::sort(members.begin(), members.end());
    bool first = true;
    for (const auto& member : members) {
      DWQB_Line* m = member.second;
      if (m->work[0] != p || (m->result && m->result->kind == DWQB_RES_DETACHED)) continue;
      DWQB_PlateInfo mi = info;
      if (!first) mi.code = -info.code;
      Set_Plate(m, mi);
      first = false;
    }
    ++p;
  }
  return p - 1;
}

int DWQB_Export_Plates() {
  Linienmodell* lm = Get_Linienmodell();
  if (!lm || lm->n_lines <= 0) return 0;
  const int n = lm->n_lines > LINIENMODELL_MAX_LINES ? LINIENMODELL_MAX_LINES : lm->n_lines;
  lm->plate[0].code = -2;
  lm->plate[0].c_t = 0.0;
  for (int i = 0; i < n; ++i) {
    if (i + 1 < LINIENMODELL_MAX_LINES) {
      lm->plate[i + 1].code = -2;
      lm->plate[i + 1].c_t = 0.0;
    }
    DWQB_Line* l = nullptr;
    for (DWQB_Line* m = DWQB_Get_Section()->first_line; m; m = m->next)
      if (m->number == lm->line_number[i]) {
        l = m;
        break;
      }
    if (!l) return 11;
    const DWQB_PlateInfo p = DWQB_Get_Plate(l);
    if (p.code < 1 || p.code > 3) continue;
    LinienmodellPlatte& e = lm->plate[i];
    e.code = p.code == 1 ? 1 : (p.code == 2 ? 0 : 2);
    e.c_t = p.t != 0.0 ? std::fabs(p.c / p.t) : 0.0;
    e.start_point = 33 * p.first_index + (p.start_flag == 1 ? 30 : 0);
    e.end_point = 33 * p.last_index + (p.end_flag == 1 ? 30 : 0);
    e.cut_a = p.cut_a;
    e.cut_e = p.cut_e;
  }
  return 0;
}
