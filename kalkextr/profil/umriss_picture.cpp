// umriss_picture.cpp - the picture of a shape outline in the sketch
// commands of an output list: every line's wall as a filled polygon with
// its visible edges over it, scaled into a box of the page; round bars as a
// 60-corner polygon.  The picture style is module state of this file.
#include <cmath>

#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/umriss.h"
#include "kalkextr/profil/umriss_picture.h"

namespace {

struct Style {
  int fill[3] = {79, 133, 162};
  int outline[3] = {0, 0, 0};
  int pen = 2;
  int header_fill = 0;
};
Style g_style;

bool At_Junction(const ProfilUmriss* u, const UmrissKnoten* k, double y, double z) {
  (void)u;
  return k->degree > 1 && y == k->y && z == k->z;
}

}  // namespace

void Set_Umriss_Picture_Style(int fill_red, int fill_green, int fill_blue, int outline_red,
                              int outline_green, int outline_blue, int pen_value,
                              int header_fill_value) {
  g_style.fill[0] = fill_red;
  g_style.fill[1] = fill_green;
  g_style.fill[2] = fill_blue;
  g_style.outline[0] = outline_red;
  g_style.outline[1] = outline_green;
  g_style.outline[2] = outline_blue;
  g_style.pen = pen_value;
  g_style.header_fill = header_fill_value;
}

bool Umriss_Edge_Visible(const ProfilUmriss* u, const UmrissLinie* l, int j) {
  const int m = (j + 1) % l->n_points;
  const UmrissKnoten* a = u->nodes[l->start];
  const UmrissKnoten* e = u->nodes[l->end];
  const int ends[2] = {j, m};
  for (int p : ends) {
    const double y = l->outline_y[p], z = l->outline_z[p];
    if (At_Junction(u, a, y, z) || At_Junction(u, e, y, z)) return false;
  }
  return true;
}

void Write_Umriss_Picture(FILE* file, ProfilUmriss* shape, double x0, double y0, double x1,
                          double y1) {
  if (!file || !shape) return;
  Calc_ProfilUmriss(shape);
  const double w = shape->y_max - shape->y_min, h = shape->z_max - shape->z_min;
  if (!(w > 0) || !(h > 0)) return;
  const double f = std::fmin((x1 - x0) / w, (y1 - y0) / h);
  auto X = [&](double y) { return x0 + f * (shape->y_max - y); };
  auto Y = [&](double z) { return y0 + f * (shape->z_max - z); };
  std::fprintf(file, "  4 %d\n", g_style.pen);
  std::fprintf(file, " 20 %d\n", g_style.header_fill);
  for (int j = 0; j < shape->n_lines; ++j) {
    const UmrissLinie* l = shape->lines[j];
    const int n = l->n_points;
    if (n < 2) continue;
    std::fprintf(file, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n", g_style.fill[0], g_style.fill[1],
                 g_style.fill[2]);
    std::fprintf(file, " 18 %d\n", n);
    for (int k = 0; k < n; ++k) std::fprintf(file, " %f %f\n", X(l->outline_y[k]), Y(l->outline_z[k]));
    std::fprintf(file, " 61\n 50 %d %d %d\n 60\n", g_style.outline[0], g_style.outline[1],
                 g_style.outline[2]);
    for (int k = 0; k < n; ++k) {
      if (!Umriss_Edge_Visible(shape, l, k)) continue;
      const int m = (k + 1) % n;
      std::fprintf(file, "1 %f %f", X(l->outline_y[k]), Y(l->outline_z[k]));
      std::fprintf(file, " %f %f\n", X(l->outline_y[m]), Y(l->outline_z[m]));
    }
  }
}

static void Write_Rundstahl_Picture(FILE* file, double d, double x0, double y0, double x1,
                                    double y1) {
  if (!(d > 0)) return;
  const double r = d / 2;
  const double f = std::fmin((x1 - x0) / d, (y1 - y0) / d);
  double X[60], Y[60];
  for (int i = 0; i < 60; ++i) {
    const double a = i * 6.0 * M_PI / 180.0;
    X[i] = x0 + f * (r - r * std::cos(a));
    Y[i] = y0 + f * (r - r * std::sin(a));
  }
  std::fprintf(file, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", 60);
  for (int i = 0; i < 60; ++i) std::fprintf(file, " %f %f\n", X[i], Y[i]);
  std::fprintf(file, " 61\n 50 0 0 0\n 60\n");
  for (int i = 0; i < 60; ++i) {
    const int m = (i + 1) % 60;
    std::fprintf(file, "1 %f %f", X[i], Y[i]);
    std::fprintf(file, " %f %f\n", X[m], Y[m]);
  }
}

void Write_Profil_Picture(FILE* file, const char* name, double x0, double y0, double x1,
                          double y1) {
  if (!file || !name) return;
  const ProfilDataRecord* r = Find_Profil_Record(name);
  if (!r) return;
  ProfilUmriss* u = Build_Profil_Umriss(r);
  if (u) {
    Write_Umriss_Picture(file, u, x0, y0, x1, y1);
    Free_ProfilUmriss(u);
  } else if (r->family == 'O') {
    Write_Rundstahl_Picture(file, r->values[0], x0, y0, x1, y1);
  }
}
