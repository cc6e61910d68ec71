// device_clip.cpp - guarded conversion of drawing values and the cutting of
// segments (Liang-Barsky) and polygons (Sutherland-Hodgman) to a rectangle.
#include "platform/device_clip.h"

#include <algorithm>
#include <cmath>

bool Device_Values_Finite(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

int Device_Px(double v) {
  if (v != v) return 0;
  if (v >= kDevicePxLimit) return int(kDevicePxLimit);
  if (v <= -kDevicePxLimit) return -int(kDevicePxLimit);
  return int(v);
}

bool Clip_Segment(double& x0, double& y0, double& x1, double& y1, double rx0, double ry0, double rx1,
                  double ry1, double* t0_out) {
  const double v[4] = {x0, y0, x1, y1};
  if (!Device_Values_Finite(v, 4)) return false;
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0, t1 = 1;
  int at0 = -1, at1 = -1;   // the edge that cut each end, -1 none
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - rx0, rx1 - x0, y0 - ry0, ry1 - y0};
  const double edge[4] = {rx0, rx1, ry0, ry1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t0) t0 = r, at0 = i;
    } else if (r < t1) {
      t1 = r, at1 = i;
    }
    if (t0 > t1) return false;
  }
  // A cut end lies on its edge exactly; only its other coordinate is
  // interpolated, so that an end far away does not cost the precision of
  // the part that is kept.
  auto end = [&](double t, int at, double& x, double& y) {
    if (at < 0) return;   // an end that is not cut stays as it is
    double nx = x0 + t * dx, ny = y0 + t * dy;
    if (at == 0 || at == 1) nx = edge[at];
    if (at == 2 || at == 3) ny = edge[at];
    x = std::clamp(nx, rx0, rx1);
    y = std::clamp(ny, ry0, ry1);
  };
  double nx0 = x0, ny0 = y0, nx1 = x1, ny1 = y1;
  end(t0, at0, nx0, ny0);
  end(t1, at1, nx1, ny1);
  x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
  if (t0_out) *t0_out = t0;
  return true;
}

namespace {

// One edge of the rectangle: which coordinate (0 x, 1 y), its value, and
// whether the inside lies above it.
struct Edge {
  int axis;
  double at;
  bool keep_above;
};

void Cut(const std::vector<double>& in, std::vector<double>& out, const Edge& e) {
  out.clear();
  const size_t n = in.size() / 2;
  if (n == 0) return;
  auto inside = [&](size_t i) {
    const double v = in[2 * i + size_t(e.axis)];
    return e.keep_above ? v >= e.at : v <= e.at;
  };
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const bool a = inside(i), b = inside(j);
    if (a) {
      out.push_back(in[2 * i]);
      out.push_back(in[2 * i + 1]);
    }
    if (a != b) {
      const double ax = in[2 * i], ay = in[2 * i + 1], bx = in[2 * j], by = in[2 * j + 1];
      const double va = e.axis == 0 ? ax : ay, vb = e.axis == 0 ? bx : by;
      const double t = (e.at - va) / (vb - va);
      if (e.axis == 0) {
        out.push_back(e.at);
        out.push_back(ay + t * (by - ay));
      } else {
        out.push_back(ax + t * (bx - ax));
        out.push_back(e.at);
      }
    }
  }
}

}  // namespace

std::vector<double> Clip_Polygon(const double* xy, int n, double rx0, double ry0, double rx1, double ry1) {
  if (!xy || n < 1 || !Device_Values_Finite(xy, 2 * n)) return {};
  std::vector<double> a(xy, xy + 2 * n), b;
  const Edge edges[4] = {{0, rx0, true}, {0, rx1, false}, {1, ry0, true}, {1, ry1, false}};
  for (const Edge& e : edges) {
    Cut(a, b, e);
    a.swap(b);
    if (a.empty()) break;
  }
  // the cut points lie on the rectangle; rounding keeps them there
  for (size_t i = 0; i < a.size(); i += 2) {
    a[i] = std::clamp(a[i], rx0, rx1);
    a[i + 1] = std::clamp(a[i + 1], ry0, ry1);
  }
  return a;
}
