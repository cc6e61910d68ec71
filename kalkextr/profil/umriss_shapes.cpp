// umriss_shapes.cpp - shape outlines of welded and cold-formed plate shapes
// given by their plate dimensions: straight walls of constant thickness
// without fillets, radii, tapers or end cuts (tubes are arcs).
#include <vector>

#include "kalkextr/profil/umriss.h"

void Umriss_Build_Oval(ProfilUmriss* s, double h, double b, double t);

namespace {

struct P {
  double y, z;
};
struct L {
  int a, e;
  double t;
  double sagitta = 0;
};

// Builds the shape from its node positions and lines; the degrees follow
// from the lines.
ProfilUmriss* Make(const std::vector<P>& nodes, const std::vector<L>& lines) {
  ProfilUmriss* u = New_ProfilUmriss(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
  for (size_t i = 0; i < nodes.size(); ++i) Set_Umriss_Knoten(u, static_cast<int>(i), nodes[i].y, nodes[i].z);
  for (size_t j = 0; j < lines.size(); ++j)
    Set_Umriss_Linie(u, static_cast<int>(j), lines[j].a, lines[j].e, lines[j].sagitta, lines[j].t,
                     lines[j].t, 0, 0, 0, 0, 0, 0);
  return u;
}

}  // namespace

ProfilUmriss* Build_Kasten_Umriss(double h, double b, double t, double s, double e) {
  if (e <= s / 2)
    return Make({{b, t / 2}, {0, t / 2}, {b, h - t / 2}, {0, h - t / 2}},
                {{0, 1, t}, {0, 2, s}, {1, 3, s}, {2, 3, t}});
  return Make({{b, t / 2}, {b - e, t / 2}, {e, t / 2}, {0, t / 2}, {b, h - t / 2},
               {b - e, h - t / 2}, {e, h - t / 2}, {0, h - t / 2}},
              {{0, 1, t}, {1, 2, t}, {2, 3, t}, {1, 5, s}, {2, 6, s}, {4, 5, t}, {5, 6, t}, {6, 7, t}});
}

ProfilUmriss* Build_Kasten_Gurtstreifen_Umriss(double h, double b, double t_o, double t_u,
                                               double s, double e, double f, double w_u) {
  const double zo = t_o / 2, zu = h - t_u / 2;
  if (e > s / 2) {
    const double yR = b - e, yL = e;
    std::vector<P> n = {{b, zo}, {yR, zo}, {yL, zo}, {0, zo}};
    std::vector<L> l = {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}};
    if (f > s / 2 && w_u > s / 2 + f) {
      n.insert(n.end(), {{yR + f, zu}, {yR, zu}, {yR + f - w_u, zu}, {yL - f + w_u, zu}, {yL, zu}, {yL - f, zu}});
      l.insert(l.end(), {{1, 5, s}, {2, 8, s}, {4, 5, t_u}, {5, 6, t_u}, {7, 8, t_u}, {8, 9, t_u}});
    } else if (f <= s / 2 && w_u > s) {
      n.insert(n.end(), {{yR, zu}, {yR - w_u, zu}, {yL + w_u, zu}, {yL, zu}});
      l.insert(l.end(), {{1, 4, s}, {2, 7, s}, {4, 5, t_u}, {6, 7, t_u}});
    } else if (f > s / 2) {
      n.insert(n.end(), {{yR + f, zu}, {yR, zu}, {yL, zu}, {yL - f, zu}});
      l.insert(l.end(), {{1, 5, s}, {2, 6, s}, {4, 5, t_u}, {6, 7, t_u}});
    } else {
      n.insert(n.end(), {{yR, h}, {yL, h}});
      l.insert(l.end(), {{1, 4, s}, {2, 5, s}});
    }
    return Make(n, l);
  }
  const double yR = b - s / 2, yL = s / 2;
  std::vector<P> n = {{yR, zo}, {yL, zo}};
  std::vector<L> l = {{0, 1, t_o}};
  if (f > s / 2 && w_u > s / 2 + f) {
    n.insert(n.end(), {{yR + f, zu}, {yR, zu}, {yR + f - w_u, zu}, {yL - f + w_u, zu}, {yL, zu}, {yL - f, zu}});
    l.insert(l.end(), {{0, 3, s}, {1, 6, s}, {2, 3, t_u}, {3, 4, t_u}, {5, 6, t_u}, {6, 7, t_u}});
  } else if (f <= s / 2 && w_u > s) {
    // Here the strip ends are measured from the outer edges.
    n.insert(n.end(), {{yR, zu}, {b - w_u, zu}, {w_u, zu}, {yL, zu}});
    l.insert(l.end(), {{0, 2, s}, {1, 5, s}, {2, 3, t_u}, {4, 5, t_u}});
  } else if (f > s / 2) {
    n.insert(n.end(), {{yR + f, zu}, {yR, zu}, {yL, zu}, {yL - f, zu}});
    l.insert(l.end(), {{0, 3, s}, {1, 4, s}, {2, 3, t_u}, {4, 5, t_u}});
  } else {
    n.insert(n.end(), {{yR, h}, {yL, h}});
    l.insert(l.end(), {{0, 2, s}, {1, 3, s}});
  }
  return Make(n, l);
}

ProfilUmriss* Build_Kasten_Bodenblech_Umriss(double h, double b, double t_o, double t_u,
                                             double s, double e, double c) {
  const double zo = t_o / 2;
  const bool open = c > t_u / 2;
  const double zb = open ? h - c : h - t_u / 2;
  if (e > s / 2) {
    std::vector<P> n = {{b, zo}, {b - e, zo}, {e, zo}, {0, zo}, {b - e, zb}, {e, zb}};
    std::vector<L> l = {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 4, s}, {2, 5, s}, {4, 5, t_u}};
    if (open) {
      n.insert(n.end(), {{b - e, h}, {e, h}});
      l.insert(l.end(), {{4, 6, s}, {5, 7, s}});
    }
    return Make(n, l);
  }
  std::vector<P> n = {{b - s / 2, zo}, {s / 2, zo}, {b - s / 2, zb}, {s / 2, zb}};
  std::vector<L> l = {{0, 1, t_o}, {0, 2, s}, {1, 3, s}, {2, 3, t_u}};
  if (open) {
    n.insert(n.end(), {{b - s / 2, h}, {s / 2, h}});
    l.insert(l.end(), {{2, 4, s}, {3, 5, s}});
  }
  return Make(n, l);
}

ProfilUmriss* Build_I_Umriss(double h, double b_o, double b_u, double t_o, double t_u, double s) {
  const double yw = (b_o > b_u ? b_o : b_u) / 2;
  return Make({{yw + b_o / 2, t_o / 2}, {yw, t_o / 2}, {yw - b_o / 2, t_o / 2},
               {yw + b_u / 2, h - t_u / 2}, {yw, h - t_u / 2}, {yw - b_u / 2, h - t_u / 2}},
              {{0, 1, t_o}, {1, 2, t_o}, {1, 4, s}, {3, 4, t_u}, {4, 5, t_u}});
}

ProfilUmriss* Build_Rechteckkasten_Umriss(double h, double b, double t, double s) {
  return Make({{b - s / 2, t / 2}, {s / 2, t / 2}, {b - s / 2, h - t / 2}, {s / 2, h - t / 2}},
              {{0, 1, t}, {0, 2, s}, {1, 3, s}, {2, 3, t}});
}

ProfilUmriss* Build_U_Umriss(double h, double b, double t, double s) {
  return Make({{b - s / 2, t / 2}, {0, t / 2}, {b - s / 2, h - t / 2}, {0, h - t / 2}},
              {{0, 1, t}, {0, 2, s}, {2, 3, t}});
}

ProfilUmriss* Build_T_Umriss(double h, double b, double t, double s) {
  return Make({{b, t / 2}, {b / 2, t / 2}, {0, t / 2}, {b / 2, h}}, {{0, 1, t}, {1, 2, t}, {1, 3, s}});
}

ProfilUmriss* Build_L_Umriss(double h, double b, double t_h, double t_v) {
  return Make({{b - t_v / 2, 0}, {b - t_v / 2, h - t_h / 2}, {0, h - t_h / 2}}, {{0, 1, t_v}, {1, 2, t_h}});
}

ProfilUmriss* Build_Z_Umriss(double h, double b, double t, double s) {
  return Make({{b, t / 2}, {b / 2, t / 2}, {b / 2, h - t / 2}, {0, h - t / 2}},
              {{0, 1, t}, {1, 2, s}, {2, 3, t}});
}

ProfilUmriss* Build_Rohr_Umriss(double h, double b, double t) {
  if (b == h)
    return Make({{b - t / 2, h / 2}, {t / 2, h / 2}}, {{0, 1, t, -(h - t) / 2}, {1, 0, t, -(h - t) / 2}});
  ProfilUmriss* u = New_ProfilUmriss(4, 4);
  Umriss_Build_Oval(u, h, b, t);
  return u;
}

ProfilUmriss* Build_Blech_Umriss(double l, double t) { return Make({{t / 2, 0}, {t / 2, l}}, {{0, 1, t}}); }
