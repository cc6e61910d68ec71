// qimport_geom: picture and wall geometry queries of imported sections.
#include "kalkextr/profil/qimport_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/ui_runtime/screen.h"

namespace {

// Largest PICTURE count drawn: the picture of a section of 100 lines.
constexpr int kMaxPictureItems = 10000;
constexpr int kMaxPolygons = 100;
constexpr int kMaxPolygonPoints = 10000;

struct LineCache {
  const QImportSection* record = nullptr;
  struct Node {
    int number;
    double y, z;
  };
  struct Element {
    int number, start, end;
    double t;
  };
  std::vector<Node> nodes;
  std::vector<Element> lines;
} g_lines;

struct PolygonCache {
  const QImportSection* record = nullptr;
  struct Point {
    double x, y, sagitta;
  };
  std::vector<std::vector<Point>> polygons;
} g_polys;

double Value(const QImportSection* r, const char* key) {
  double v = 0.0;
  return Get_Imported_Section_Value(r, key, &v) ? v : 0.0;
}

void Set(QImportVector* v, double x, double y, int flag = 0) {
  if (!v) return;
  v->flag = flag;
  v->x = x;
  v->y = y;
}

// Unit direction of line i of the cached section; false when invalid.
bool Direction(const QImportSection* r, int i, double* dy, double* dz, double* L) {
  if (!r || r != g_lines.record || i < 0 || i >= static_cast<int>(g_lines.lines.size())) return false;
  const auto& e = g_lines.lines[i];
  const auto &a = g_lines.nodes[e.start], &b = g_lines.nodes[e.end];
  *L = std::hypot(b.y - a.y, b.z - a.z);
  if (*L == 0) return false;
  *dy = (b.y - a.y) / *L;
  *dz = (b.z - a.z) / *L;
  return true;
}

void Side_Normal(int side, double dy, double dz, double* nx, double* ny) {
  switch (side % 4) {
    case 0: *nx = dz, *ny = -dy; break;
    case 1: *nx = dy, *ny = dz; break;
    case 2: *nx = -dz, *ny = dy; break;
    default: *nx = -dy, *ny = -dz; break;
  }
}

const std::vector<PolygonCache::Point>* Polygon(const QImportSection* r, int i) {
  if (!r || r != g_polys.record || i < 0 || i >= static_cast<int>(g_polys.polygons.size()))
    return nullptr;
  return &g_polys.polygons[i];
}

}  // namespace

void Draw_Imported_Section_Picture(const QImportSection* r, int x0, int y0, int x1, int y1,
                                   int margin, int kind) {
  const int old = pxFgc(Nearest_RGB_Color(255, 251, 240));
  const int background = pxQFgc();
  pxRect(x0, y0, x1, y1);
  pxFgc(old);
  if (!r || !r->text || (kind != 3 && kind != r->kind)) return;
  int count = 0;
  if (!Find_Imported_Section_Block(r, "PICTURE", &count)) return;
  count = std::clamp(count, 0, std::min(kMaxPictureItems, Remaining_Imported_Section_Lines()));
  const double w = x1 - x0 - 2 * margin, h = y1 - y0 - 2 * margin;
  const double size = std::min(w, h);
  const double cx = x0 + margin + w / 2, cy = y0 + margin + h / 2;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0, y0, x1, y1);
  auto X = [&](double v) { return static_cast<int>(std::lround(cx + size * v)); };
  auto Y = [&](double v) { return static_cast<int>(std::lround(cy + size * v)); };
  const int saved = pxQFgc();
  if (r->kind == 1) {
    const int fill = Nearest_RGB_Color(128, 192, 192), edge = Nearest_RGB_Color(64, 96, 128);
    for (int i = 0; i < count; ++i) {
      const char* line = Next_Imported_Section_Line();
      double ya, za, ye, ze, t;
      if (!line || std::sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &ye, &ze, &t) != 5) break;
      const double L = std::hypot(ye - ya, ze - za);
      if (L == 0) continue;
      const double ny = -(ze - za) / L * t / 2, nz = (ye - ya) / L * t / 2;
      const int xy[8] = {X(ya + ny), Y(za + nz), X(ye + ny), Y(ze + nz),
                         X(ye - ny), Y(ze - nz), X(ya - ny), Y(za - nz)};
      pxFgc(fill);
      pxFill(xy, 4);
      pxFgc(edge);
      for (int k = 0; k < 4; ++k) pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 8], xy[(2 * k + 3) % 8]);
    }
  } else if (r->kind == 2) {
    for (int p = 0; p <= count; ++p) {
      const char* line = Next_Imported_Section_Line();
      int c = 0;
      if (!line || std::sscanf(line, "%d", &c) != 1) break;
      c = std::clamp(c, 0, Remaining_Imported_Section_Lines());
      std::vector<int> xy;
      for (int k = 0; k < c; ++k) {
        line = Next_Imported_Section_Line();
        double y = 0, z = 0;
        if (line) std::sscanf(line, "%lf%lf", &y, &z);
        xy.push_back(X(y));
        xy.push_back(Y(z));
      }
      if (c < 2) continue;
      pxFgc(p == 0 ? Nearest_RGB_Color(200, 200, 170) : background);
      pxFill(xy.data(), c);
      pxFgc(Nearest_RGB_Color(0, 0, 0));
      for (int k = 0; k < c; ++k) {
        const int j = (k + 1) % c;
        pxLine(xy[2 * k], xy[2 * k + 1], xy[2 * j], xy[2 * j + 1]);
      }
    }
  }
  pxFgc(saved);
  pxView(vx0, vy0, vx1, vy1);
}

int Load_Imported_Section_Lines(const QImportSection* r) {
  if (r && r == g_lines.record) return static_cast<int>(g_lines.lines.size());
  g_lines = LineCache{};
  if (!r) return 0;
  const double ey = Value(r, ".EY_"), ez = Value(r, ".EZ_");
  int n = 0, m = 0;
  LineCache c;
  if (!Find_Imported_Section_Block(r, "NODES", &n)) return 0;
  n = std::clamp(n, 0, Remaining_Imported_Section_Lines());
  for (int i = 0; i < n; ++i) {
    const char* line = Next_Imported_Section_Line();
    LineCache::Node k{};
    if (line) std::sscanf(line, "%d%lf%lf", &k.number, &k.y, &k.z);
    k.y -= ey;
    k.z -= ez;
    c.nodes.push_back(k);
  }
  if (!Find_Imported_Section_Block(r, "LINES", &m)) return 0;
  m = std::clamp(m, 0, Remaining_Imported_Section_Lines());
  for (int i = 0; i < m; ++i) {
    const char* line = Next_Imported_Section_Line();
    int k = 0, a = 0, e = 0;
    double t = 0;
    if (line) std::sscanf(line, "%d%d%d%lf", &k, &a, &e, &t);
    int ia = -1, ie = -1;
    for (int j = 0; j < n; ++j) {
      if (c.nodes[j].number == a) ia = j;
      if (c.nodes[j].number == e) ie = j;
    }
    if (ia < 0 || ie < 0) return 0;
    c.lines.push_back({k, ia, ie, t});
  }
  c.record = r;
  g_lines = std::move(c);
  return static_cast<int>(g_lines.lines.size());
}

int Get_Imported_Line_Corner_Count(const QImportSection* r, int i) {
  return r && r == g_lines.record && i >= 0 && i < static_cast<int>(g_lines.lines.size()) ? 4 : 0;
}

int Get_Imported_Line_Side_Normal(const QImportSection* r, int i, int side, QImportVector* normal) {
  double dy, dz, L;
  if (side < 0 || side > 4 || !Direction(r, i, &dy, &dz, &L)) return 0;
  double nx, ny;
  Side_Normal(side, dy, dz, &nx, &ny);
  Set(normal, nx, ny);
  return 1;
}

int Get_Imported_Line_Corner(const QImportSection* r, int i, int corner, int* flag,
                             QImportVector* point, QImportVector* normal) {
  double dy, dz, L;
  if (corner < 0 || corner > 4 || !Direction(r, i, &dy, &dz, &L)) return 0;
  const auto& e = g_lines.lines[i];
  const auto& a = g_lines.nodes[e.start];
  const auto& b = g_lines.nodes[e.end];
  const int k = corner % 4;
  const bool at_end = k == 1 || k == 2, right = k == 0 || k == 1;
  const double h = e.t / 2;
  const double sy = right ? dz : -dz, sz = right ? -dy : dy;
  const auto& p = at_end ? b : a;
  Set(point, p.y + h * sy, p.z + h * sz);
  // The two sides meeting at the corner: right or left, and end or start.
  double n1x, n1y, n2x, n2y;
  Side_Normal(right ? 0 : 2, dy, dz, &n1x, &n1y);
  Side_Normal(at_end ? 1 : 3, dy, dz, &n2x, &n2y);
  Set(normal, (n1x + n2x) / std::sqrt(2.0), (n1y + n2y) / std::sqrt(2.0));
  if (flag) *flag = 1;
  return 1;
}

int Load_Imported_Section_Polygons(const QImportSection* r) {
  g_polys = PolygonCache{};
  if (!r) return 0;
  const double ey = Value(r, ".EY_"), ez = Value(r, ".EZ_");
  int p = 0;
  if (!Find_Imported_Section_Block(r, "POLYS", &p) || p < 0) return 0;
  if (p >= kMaxPolygons) p = kMaxPolygons - 1;
  PolygonCache c;
  for (int i = 0; i <= p; ++i) {
    const char* line = Next_Imported_Section_Line();
    int n = 0;
    if (!line || std::sscanf(line, "%d", &n) != 1) break;
    n = std::clamp(n, 0, std::min(kMaxPolygonPoints, Remaining_Imported_Section_Lines()));
    std::vector<PolygonCache::Point> pts;
    for (int k = 0; k < n; ++k) {
      line = Next_Imported_Section_Line();
      int number = 0;
      double y = 0, z = 0, s = 0;
      if (line) std::sscanf(line, "%d%lf%lf%lf", &number, &y, &z, &s);
      pts.push_back({y - ey, z - ez, s});
    }
    // Arcs into chords.
    std::vector<PolygonCache::Point> out;
    for (size_t k = 0; k < pts.size(); ++k) {
      const auto& a = pts[k];
      out.push_back({a.x, a.y, a.sagitta});
      if (a.sagitta == 0.0) continue;
      const auto& b = pts[(k + 1) % pts.size()];
      const double chord = std::hypot(b.x - a.x, b.y - a.y);
      if (chord == 0) continue;
      double s = a.sagitta * chord;
      if (std::fabs(s) < 1e-5 * chord) s = 1e-5 * chord;
      const double R = (chord * chord / 4 + s * s) / (2 * s);
      const double half = std::asin(std::clamp(chord / (2 * std::fabs(R)), -1.0, 1.0));
      const double open = std::fabs(s) > std::fabs(R) ? 2 * (M_PI - half) : 2 * half;
      const int q = std::max(3, static_cast<int>(5 * open));
      // Centre on the side of the chord opposite to the bulge.
      const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      const double ux = (b.x - a.x) / chord, uy = (b.y - a.y) / chord;
      const double lx = -uy, ly = ux;  // left of the chord: the bulge for s > 0
      const double d = R - s;
      const double ox = mx - lx * d, oy = my - ly * d;
      const double a0 = std::atan2(a.y - oy, a.x - ox);
      double a1 = std::atan2(b.y - oy, b.x - ox);
      double sweep = a1 - a0;
      const double want = s > 0 ? -open : open;
      while (sweep - want > M_PI) sweep -= 2 * M_PI;
      while (want - sweep > M_PI) sweep += 2 * M_PI;
      out.back().sagitta = 0.0;
      for (int j = 1; j <= q; ++j) {
        const double t = a0 + sweep * j / (q + 1);
        out.push_back({ox + std::fabs(R) * std::cos(t), oy + std::fabs(R) * std::sin(t), 0.0});
      }
    }
    c.polygons.push_back(std::move(out));
  }
  c.record = r;
  g_polys = std::move(c);
  return static_cast<int>(g_polys.polygons.size());
}

int Get_Imported_Polygon_Point_Count(const QImportSection* r, int i) {
  const auto* p = Polygon(r, i);
  return p ? static_cast<int>(p->size()) : 0;
}

int Get_Imported_Polygon_Edge_Normal(const QImportSection* r, int i, int n, QImportVector* normal) {
  const auto* p = Polygon(r, i);
  if (!p || p->empty() || n < 0 || n >= static_cast<int>(p->size())) return 0;
  const auto& a = (*p)[n];
  const auto& b = (*p)[(n + 1) % p->size()];
  const double dx = b.x - a.x, dy = b.y - a.y, L = std::hypot(dx, dy);
  if (L == 0) return 0;
  Set(normal, dy / L, -dx / L);
  return 1;
}

int Get_Imported_Polygon_Corner(const QImportSection* r, int i, int n, int* turn,
                                QImportVector* point, QImportVector* bisector) {
  const auto* p = Polygon(r, i);
  const int c = p ? static_cast<int>(p->size()) : 0;
  if (!p || c == 0 || n < 0 || n > c) return 0;
  if (n == c) n = 0;
  const auto& P = (*p)[(n + c - 1) % c];
  const auto& V = (*p)[n];
  const auto& N = (*p)[(n + 1) % c];
  Set(point, V.x, V.y);
  const double la = std::hypot(V.x - P.x, V.y - P.y), lb = std::hypot(V.x - N.x, V.y - N.y);
  if (turn) *turn = 0;
  if (la == 0 || lb == 0) {
    Set(bisector, 0, 0);
    return 1;
  }
  const double ax = (V.x - P.x) / la, ay = (V.y - P.y) / la;
  const double bx = (V.x - N.x) / lb, by = (V.y - N.y) / lb;
  double sx = ax + bx, sy = ay + by;
  const double sign = sy * (ax - bx) - sx * (ay - by) > 0 ? -1.0 : 1.0;
  const double len2 = sx * sx + sy * sy;
  if (len2 > 0.04) {
    const double len = std::sqrt(len2);
    sx /= sign * len;
    sy /= sign * len;
    if (turn) *turn = static_cast<int>(sign);
  }
  Set(bisector, sx, sy);
  return 1;
}
