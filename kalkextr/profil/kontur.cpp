// kontur.cpp - the contour set: chains, classification into outer contours
// and holes, explicit building with arc subdivision, the circle, the
// accessors, and the joining of a shape's wall faces into chains.
#include "kalkextr/profil/kontur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_query.h"
#include "kalkextr/profil/umriss_internal.h"

namespace {

struct Pt {
  double x, y, s;
};
// A chain keeps its vertices without the closing one.
struct Chain {
  std::vector<Pt> v;
  double area = 0;
};
struct Outer {
  int chain;
  std::vector<int> holes;
  double net = 0;
};

struct State {
  std::vector<std::vector<Pt>> tmp;   // temporary polylines or explicit chains
  std::vector<Chain> chains;
  std::vector<Outer> outers;
  double total = 0;
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  int arc_flag = 0;
  int current = 0;
  std::vector<bool> closed;
};
State g;

double Chain_Area(const std::vector<Pt>& v) {
  double a = 0;
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& p = v[i];
    const Pt& q = v[(i + 1) % n];
    a += 0.5 * (p.x * q.y - q.x * p.y);
    if (p.s != 0) a += Calc_Arc_Segment_Area(p.x, p.y, q.x, q.y, p.s);
  }
  return a;
}

bool Inside(const std::vector<Pt>& poly, double x, double y) {
  bool in = false;
  const size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Pt& a = poly[i];
    const Pt& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

void Bounds(const std::vector<std::vector<Pt>>& lists) {
  bool first = true;
  for (const auto& l : lists)
    for (const Pt& p : l) {
      if (first) {
        g.x_min = g.x_max = p.x;
        g.y_min = g.y_max = p.y;
        first = false;
      }
      g.x_min = std::min(g.x_min, p.x);
      g.x_max = std::max(g.x_max, p.x);
      g.y_min = std::min(g.y_min, p.y);
      g.y_max = std::max(g.y_max, p.y);
    }
}

// Outer contours by positive area, holes by negative area with their first
// vertex inside an outer chain.
int Classify() {
  g.outers.clear();
  g.total = 0;
  for (size_t c = 0; c < g.chains.size(); ++c)
    if (g.chains[c].area > 0 && !g.chains[c].v.empty()) {
      g.outers.push_back({static_cast<int>(c), {}, g.chains[c].area});
      g.total += g.chains[c].area;
    }
  for (Outer& o : g.outers)
    for (size_t c = 0; c < g.chains.size(); ++c) {
      const Chain& h = g.chains[c];
      if (h.area < 0 && !h.v.empty() && Inside(g.chains[o.chain].v, h.v[0].x, h.v[0].y)) {
        o.holes.push_back(static_cast<int>(c));
        o.net += h.area;
        g.total += h.area;
      }
    }
  return static_cast<int>(g.outers.size());
}

const Chain* Find_Chain(int i, int j) {
  if (i < 0 || i >= static_cast<int>(g.outers.size())) return nullptr;
  const Outer& o = g.outers[i];
  if (j < 0 || j > static_cast<int>(o.holes.size())) return nullptr;
  return &g.chains[j == 0 ? o.chain : o.holes[j - 1]];
}

double Dist2(const Pt& a, const Pt& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

double Calc_Arc_Segment_Area(double x1, double y1, double x2, double y2, double s) {
  const double L2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  if (L2 < 1e-8 || s == 0) return 0;
  const double L = std::sqrt(L2), as = std::fabs(s);
  double a;
  if (std::fabs(L - 2 * as) / L < 0.0001) {
    a = M_PI * s * s / 2;
  } else {
    const double R = (L2 / 4 + s * s) / (2 * as);
    const double c = std::sqrt(std::fmax(R * R - L2 / 4, 0.0));
    const double al = std::asin(std::fmin(L / (2 * R), 1.0));
    a = L > 2 * as ? R * R * al - c * L / 2 : M_PI * R * R - R * R * al + c * L / 2;
  }
  return s < 0 ? a : -a;
}

void Free_Konturen() {
  g.tmp.clear();
  g.chains.clear();
  g.outers.clear();
  g.closed.clear();
  g.total = 0;
  g.current = 0;
}

void Build_Kreis_Kontur(double d, int mode) {
  Free_Konturen();
  const double r = d / 2;
  const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
  Chain c;
  for (int i = 0; i < n; ++i) {
    const double a = i * 6.283185307 / n;
    c.v.push_back({r * std::cos(a), r * std::sin(a), mode == 2 ? -r : 0.0});
  }
  c.area = d * d * 0.785398;
  g.chains.push_back(c);
  g.outers.push_back({0, {}, c.area});
  g.total = c.area;
  g.x_min = g.y_min = -r;
  g.x_max = g.y_max = r;
}

int Begin_Konturen(int n, int arc_flag) {
  Free_Konturen();
  if (n < 0) n = 0;
  g.tmp.assign(n, {});
  g.closed.assign(n, false);
  g.arc_flag = arc_flag;
  g.current = 0;
  return 1;
}

void Next_Kontur() {
  g.current = g.current < 0 ? -g.current + 1 : g.current + 1;
}

void Add_Kontur_Punkt(double x, double y, double sagitta) {
  const int c = g.current;
  if (c < 1 || c > static_cast<int>(g.tmp.size()) || g.closed[c - 1]) return;
  g.tmp[c - 1].push_back({x, y, sagitta});
}

void Close_Kontur(int orientation) {
  const int c = g.current;
  if (c < 1 || c > static_cast<int>(g.tmp.size()) || g.closed[c - 1] || g.tmp[c - 1].empty()) return;
  std::vector<Pt>& v = g.tmp[c - 1];
  double area = Chain_Area(v);
  if ((orientation > 0 && area < 0) || (orientation < 0 && area > 0)) {
    // Reverse: each sagitta stays with its edge and changes sign.
    std::vector<Pt> r(v.size());
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
      r[i] = v[(n - i) % n];
      r[i].s = -v[(2 * n - i - 1) % n].s;
    }
    v = r;
    area = -area;
  }
  if (g.arc_flag < 2) {
    const double k = g.arc_flag == 0 ? 1.0 / 15 : 1.0 / 6;
    std::vector<Pt> out;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
      Pt p = v[i];
      const Pt& q = v[(i + 1) % n];
      const double dx = q.x - p.x, dy = q.y - p.y, cl = std::sqrt(dx * dx + dy * dy);
      const double s = p.s;
      p.s = 0;
      out.push_back(p);
      if (s == 0 || !(cl > 0)) continue;
      const double R = (4 * s * s + cl * cl) / (8 * s);
      const double cx = (p.x + q.x) / 2 + (s - R) * (-dy / cl);
      const double cy = (p.y + q.y) / 2 + (s - R) * (dx / cl);
      double th = 2 * std::atan2(cl / 2, R - s);
      if (s < 0) th = 6.283185307178 - th;
      int m = static_cast<int>(th * 57.295779516178975 * k + 1);
      if (m < 1) m = 1;
      double step = th / (m + 1);
      if (s > 0) step = -step;
      const double f = 1 + (step / std::sin(step) - 1) / 2;
      double vx = (p.x - cx) * f, vy = (p.y - cy) * f;
      for (int j = 0; j < m; ++j) {
        const double nx = vx * std::cos(step) - vy * std::sin(step);
        const double ny = vx * std::sin(step) + vy * std::cos(step);
        vx = nx;
        vy = ny;
        out.push_back({cx + vx, cy + vy, 0.0});
      }
    }
    v = out;
  }
  g.closed[c - 1] = true;
  g.current = -c;
  (void)area;
}

int Finish_Konturen() {
  Bounds(g.tmp);
  g.chains.clear();
  for (size_t c = 0; c < g.tmp.size(); ++c) {
    if (!g.closed[c] || g.tmp[c].empty()) continue;
    Chain ch;
    ch.v = g.tmp[c];
    ch.area = Chain_Area(ch.v);
    g.chains.push_back(ch);
  }
  g.tmp.clear();
  g.closed.clear();
  return Classify();
}

int Get_Kontur_Count() { return static_cast<int>(g.outers.size()); }

int Get_Konturen_Bounds(double* x_min, double* x_max, double* y_min, double* y_max) {
  if (g.outers.empty()) return 0;
  *x_min = g.x_min;
  *x_max = g.x_max;
  *y_min = g.y_min;
  *y_max = g.y_max;
  return 1;
}

int Get_Kontur_Hole_Count(int i) {
  if (i < 0 || i >= static_cast<int>(g.outers.size())) return 0;
  return static_cast<int>(g.outers[i].holes.size());
}

int Get_Kontur_Point_Count(int i, int j) {
  const Chain* c = Find_Chain(i, j);
  return c ? static_cast<int>(c->v.size()) : 0;
}

int Get_Kontur_Point(int i, int j, int k, double* x, double* y, double* sagitta) {
  const Chain* c = Find_Chain(i, j);
  if (!c || k < 0 || k >= static_cast<int>(c->v.size())) return 0;
  *x = c->v[k].x;
  *y = c->v[k].y;
  *sagitta = c->v[k].s;
  return 1;
}

void Get_Kontur_Start_Point(int i, int j, double* x, double* y, double* sagitta) {
  const Chain* c = Find_Chain(i, j);
  if (!c || c->v.size() < 2) return;
  *x = c->v[0].x;
  *y = c->v[0].y;
  *sagitta = c->v[0].s;
}

double Get_Kontur_Area(int i) {
  return i >= 0 && i < static_cast<int>(g.outers.size()) ? g.outers[i].net : 0.0;
}
double Get_Konturen_Area() { return g.total; }

void Dump_Kontur_Polylines() {
  std::printf("---------------------------------------------------------\n");
  for (size_t i = 0; i < g.tmp.size(); ++i) {
    if (g.tmp[i].empty()) continue;
    std::printf("TMP POLY %d:\n", static_cast<int>(i));
    for (size_t n = 0; n < g.tmp[i].size(); ++n)
      std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", static_cast<int>(n), g.tmp[i][n].x, g.tmp[i][n].y,
                  g.tmp[i][n].s);
  }
}

// ---- building from a shape -------------------------------------------------

namespace {

// Point counts and steps of a piece in the three sampling modes.
void Piece_Samples(const DWQB_OutlinePiece& p, int index, int mode, int* N, double* step) {
  const bool face = index == 2 || index == 7;
  *N = 1;
  *step = 2.0;
  if (!(p.flags & DWQB_PIECE_CURVED) || p.count <= 1) return;
  const int n = p.count;
  if (face) {
    if (mode == 0) *N = n, *step = 2.0 / n;
    else if (mode == 1) *N = 2 * n, *step = 2.0 / (2 * n);
    else *N = 6, *step = 1.0 / 3;
  } else {
    if (mode == 1) *N = n, *step = 2.0 / n;
    else *N = 2, *step = 1.0;
  }
}

int Build_Kontur_Polylines(const ProfilUmriss* shape, int mode) {
  Umriss_Define_Section(shape);
  const DWQB_Section* sec = DWQB_Get_Section();
  if (!sec || sec->status != DWQB_STATUS_OK) return 0;
  const double yS = sec->values.y_S, zS = sec->values.z_S;
  g.tmp.assign(2 * shape->n_lines, {});
  for (int j = 0; j < shape->n_lines; ++j) {
    const DWQB_OutlinePiece* pieces = DWQB_Find_Line_Pieces(j);
    if (!pieces) continue;
    int poly = 2 * j;
    for (int i = 0; i < 10; ++i) {
      if (i == 5) poly = 2 * j + 1;
      if (i == 0 || i == 5 || !Umriss_Piece_Used(pieces[i])) continue;
      int N;
      double step;
      Piece_Samples(pieces[i], i, mode, &N, &step);
      for (int k = 0; k < N; ++k) {
        double y, z;
        DWQB_Line_Point(-1.0 + k * step, &pieces[i], &y, &z);
        g.tmp[poly].push_back({y - yS, z - zS, (mode == 2 && (k % 2) == 1) ? 1.0 : 0.0});
      }
    }
  }
  return static_cast<int>(g.tmp.size());
}

struct Leave {
  int line;
  bool starts;
  double angle;
};

// Direction in which a line leaves node n (the arc's tangent for an arc).
double Leave_Angle(const ProfilUmriss* u, const UmrissLinie* l, bool starts) {
  const UmrissKnoten* a = u->nodes[l->start];
  const UmrissKnoten* e = u->nodes[l->end];
  double dy = e->y - a->y, dz = e->z - a->z;
  const double c = std::sqrt(dy * dy + dz * dz);
  if (c > 0) dy /= c, dz /= c;
  const double al = c > 0 ? 2 * std::atan(2 * l->sagitta / c) : 0.0;
  const double ny = -dz, nz = dy;
  const double sgn = starts ? 1.0 : -1.0;
  const double ty = sgn * std::cos(al) * dy + std::sin(al) * ny;
  const double tz = sgn * std::cos(al) * dz + std::sin(al) * nz;
  return std::atan2(tz, ty);
}

// The polyline that follows polyline p at its end node, or -1.
int Next_Polyline(const ProfilUmriss* u, int p) {
  const UmrissLinie* l = u->lines[p / 2];
  const int node = (p % 2 == 0) ? l->end : l->start;
  const int degree = u->nodes[node]->degree;
  std::vector<Leave> list;
  for (int k = 0; k < u->n_lines && static_cast<int>(list.size()) < degree; ++k) {
    const UmrissLinie* m = u->lines[k];
    if (m->start == node) list.push_back({k, true, Leave_Angle(u, m, true)});
    if (m->end == node && static_cast<int>(list.size()) < degree) list.push_back({k, false, Leave_Angle(u, m, false)});
  }
  std::stable_sort(list.begin(), list.end(), [](const Leave& a, const Leave& b) { return a.angle < b.angle; });
  const bool own_starts = p % 2 == 1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].line == p / 2 && list[i].starts == own_starts) {
      const Leave& n = list[(i + 1) % list.size()];
      return 2 * n.line + (n.starts ? 0 : 1);
    }
  return -1;
}

int Join_Kontur_Polylines(const ProfilUmriss* shape, int mode) {
  const int count = static_cast<int>(g.tmp.size());
  std::vector<bool> used(count, false);
  std::vector<std::vector<Pt>> chains;
  for (int u = 0; u < count - 1; ++u) {
    if (used[u] || g.tmp[u].empty()) continue;
    std::vector<Pt> chain = g.tmp[u];
    used[u] = true;
    int cur = u;
    // Each step uses up one polyline; the bound keeps a degenerate shape
    // from looping.
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
      int p = Next_Polyline(shape, cur);
      for (int hop = 0; p >= 0 && p != u && used[p] && hop <= count; ++hop) p = Next_Polyline(shape, p);
      if (p < 0 || (p != u && used[p])) {
        chain.push_back({chain[0].x, chain[0].y, 0.0});
        break;
      }
      if (g.tmp[p].empty()) {
        used[p] = true;
        cur = p;
        continue;
      }
      const Pt H = g.tmp[p][0];
      const bool near = Dist2(H, chain.back()) < 1e-6;
      if (p == u) {
        if (!near) chain.push_back({H.x, H.y, 0.0});
        break;
      }
      chain.insert(chain.end(), g.tmp[p].begin() + (near ? 1 : 0), g.tmp[p].end());
      used[p] = true;
      cur = p;
    }
    chains.push_back(chain);
  }
  // Drop points on their predecessor, then the closing point.
  for (auto& c : chains) {
    std::vector<Pt> d;
    for (const Pt& p : c)
      if (d.empty() || Dist2(p, d.back()) >= 1e-10) d.push_back(p);
    if (d.size() > 1) d.pop_back();
    c = d;
  }
  Bounds(chains);
  if (mode == 2)
    for (auto& c : chains) {
      std::vector<Pt> d;
      const size_t n = c.size();
      for (size_t i = 0; i < n; ++i) {
        if (c[i].s > 0 && !d.empty() && i + 1 < n + 1) {
          const Pt& q = d.back();
          const Pt& r = c[(i + 1) % n];
          const Pt& p = c[i];
          const double L = std::sqrt(Dist2(q, r));
          d.back().s = L > 0 ? ((p.y - q.y) * (r.x - q.x) - (p.x - q.x) * (r.y - q.y)) / L : 0.0;
          continue;
        }
        Pt keep = c[i];
        if (keep.s > 0) keep.s = 0;
        d.push_back(keep);
      }
      c = d;
    }
  g.chains.clear();
  for (auto& c : chains) {
    Chain ch;
    ch.v = c;
    ch.area = Chain_Area(c);
    g.chains.push_back(ch);
  }
  g.tmp.clear();
  return Classify();
}

}  // namespace

int Build_Konturen(const ProfilUmriss* shape, int mode) {
  Free_Konturen();
  if (!shape) return 0;
  if (Build_Kontur_Polylines(shape, mode) == 0) return 0;
  return Join_Kontur_Polylines(shape, mode);
}
