// kontur_write.cpp - writers of the contour set: the solid of a member (the
// contours extruded along its axis) as planar faces with normals for a 3D
// view, and the contours as a picture in the sketch commands of an output
// list (outer contours filled, holes cut out in white).
#include <cmath>
#include <cstdio>

#include "kalkextr/profil/kontur.h"
#include "kalkextr/profil/kontur_write.h"

namespace {

struct V3 {
  double x, y, z;
};

V3 Comb(double a, const double* A, double b, const double* B, double c, const double* C) {
  return {a * A[0] + b * B[0] + c * C[0], a * A[1] + b * B[1] + c * C[1], a * A[2] + b * B[2] + c * C[2]};
}

void Vertex(FILE* f, int flag, const double* O, const double* Y, const double* Z, double x, double y,
            V3 n) {
  const V3 p = Comb(0.01 * x, Y, 0.01 * y, Z, 0, Y);
  std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, O[0] + p.x, O[1] + p.y, O[2] + p.z, n.x,
               n.y, n.z);
}

// The normalised in-plane normal of the edge from vertex k to the next.
void Edge_Normal(int i, int j, int k, double* mx, double* my) {
  const int n = Get_Kontur_Point_Count(i, j);
  double px, py, qx, qy, s;
  Get_Kontur_Point(i, j, k, &px, &py, &s);
  Get_Kontur_Point(i, j, (k + 1) % n, &qx, &qy, &s);
  *mx = qy - py;
  *my = px - qx;
  const double l = std::sqrt(*mx * *mx + *my * *my);
  if (l > 0) *mx /= l, *my /= l;
}

void End_Face(FILE* f, int i, int colour, const double* O, const double* X, const double* Y,
              const double* Z, double side) {
  const int h = Get_Kontur_Hole_Count(i);
  int total = 0;
  for (int j = 0; j <= h; ++j) total += Get_Kontur_Point_Count(i, j);
  if (h > 0) total += 1 + 2 * h;
  std::fprintf(f, "%d %d 0\n", total, colour);
  std::fprintf(f, "%.5f %.5f %.5f\n", side * 0.01 * X[0], side * 0.01 * X[1], side * 0.01 * X[2]);
  const V3 zero{0, 0, 0};
  for (int j = 0; j <= h; ++j) {
    const int n = Get_Kontur_Point_Count(i, j);
    for (int k = 0; k < n; ++k) {
      double x, y, s, mx, my;
      Get_Kontur_Point(i, j, k, &x, &y, &s);
      Edge_Normal(i, j, k, &mx, &my);
      const double w = 1.0 / std::sqrt(mx * mx + my * my + 1);
      const V3 nn = Comb(0.01 * w * mx, Y, 0.01 * w * my, Z, side * 0.01 * w, X);
      Vertex(f, (j >= 1 && k == 0) ? 999 : 1, O, Y, Z, x, y, nn);
    }
    if (h > 0) {
      double x, y, s;
      Get_Kontur_Point(i, j, 0, &x, &y, &s);
      Vertex(f, 0, O, Y, Z, x, y, zero);
      if (j >= 1) {
        Get_Kontur_Point(i, 0, 0, &x, &y, &s);
        Vertex(f, 999, O, Y, Z, x, y, zero);
      }
    }
  }
}

}  // namespace

void Write_Konturen_Solid(const ProfilUmriss* shape, FILE* file, int colour, int mode,
                          const double start[3], const double end[3], const double frame[9]) {
  if (shape) Build_Konturen(shape, mode);
  const int count = Get_Kontur_Count();
  if (file && count > 0) {
    const double* X = frame;
    const double* Y = frame + 3;
    const double* Z = frame + 6;
    const V3 zero{0, 0, 0};
    for (int i = 0; i < count; ++i)
      for (int j = 0; j <= Get_Kontur_Hole_Count(i); ++j) {
        const int n = Get_Kontur_Point_Count(i, j);
        for (int k = 0; k < n; ++k) {
          double px, py, qx, qy, s, mx, my;
          Get_Kontur_Point(i, j, k, &px, &py, &s);
          Get_Kontur_Point(i, j, (k + 1) % n, &qx, &qy, &s);
          Edge_Normal(i, j, k, &mx, &my);
          const V3 m = Comb(0.01 * mx, Y, 0.01 * my, Z, 0, X);
          std::fprintf(file, "4 %d 1\n", colour);
          std::fprintf(file, "%.5f %.5f %.5f\n", m.x, m.y, m.z);
          Vertex(file, 0, start, Y, Z, px, py, zero);
          Vertex(file, 0, start, Y, Z, qx, qy, zero);
          Vertex(file, 0, end, Y, Z, qx, qy, zero);
          Vertex(file, 0, end, Y, Z, px, py, zero);
        }
      }
    for (int i = 0; i < count; ++i) End_Face(file, i, colour, start, X, Y, Z, -1.0);
    for (int i = 0; i < count; ++i) End_Face(file, i, colour, end, X, Y, Z, 1.0);
  }
  Free_Konturen();
}

void Write_Konturen_Picture(FILE* file, double x0, double y0, double x1, double y1) {
  double xa, xb, ya, yb;
  if (!file || Get_Kontur_Count() == 0 || !Get_Konturen_Bounds(&xa, &xb, &ya, &yb)) return;
  if (!(xb - xa > 0) || !(yb - ya > 0)) return;
  const double f = std::fmin((x1 - x0) / (xb - xa), (y1 - y0) / (yb - ya));
  std::fprintf(file, " 4 2\n");
  for (int i = 0; i < Get_Kontur_Count(); ++i) {
    std::fprintf(file, " 61\n 50 104 156 104\n 59\n 20 33\n");
    const int h = Get_Kontur_Hole_Count(i);
    for (int j = 0; j <= h; ++j) {
      const int n = Get_Kontur_Point_Count(i, j);
      std::fprintf(file, " 60\n 18 %d\n", n);
      double x, y, s, qx, qy;
      for (int k = 0; k < n; ++k) {
        Get_Kontur_Point(i, j, k, &x, &y, &s);
        std::fprintf(file, " %f %f\n", x0 + f * (xb - x), y0 + f * (yb - y));
      }
      std::fprintf(file, " 61\n 50 0 0 0\n 60\n");
      for (int k = 0; k < n; ++k) {
        Get_Kontur_Point(i, j, k, &x, &y, &s);
        Get_Kontur_Point(i, j, (k + 1) % n, &qx, &qy, &s);
        std::fprintf(file, "1 %f %f", x0 + f * (xb - x), y0 + f * (yb - y));
        std::fprintf(file, " %f %f\n", x0 + f * (xb - qx), y0 + f * (yb - qy));
      }
      if (j < h) std::fprintf(file, " 61\n 50 255 255 255\n 59\n 20  0\n");
    }
  }
}
