// Thin-walled sections built straight into the current DWQB_Section for the
// point-stress and triangulation tests: an IPE 300 with its root fillets
// (dimensions from the committed profile table source), a closed box, and a
// single free plate.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"

struct IpeDims {
  double h, b, s, t, r;  // cm
};

// The row of a profile in data/profiles/ipe.csv (mm there), in cm.
inline bool Read_Ipe_Dims(const char* name, IpeDims* d) {
  const std::string path = std::string(BREL_SOURCE_DIR) + "/data/profiles/ipe.csv";
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return false;
  char line[256];
  bool found = false;
  const size_t n = std::strlen(name);
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, name, n) != 0 || line[n] != ',') continue;
    double h, b, s, t, r;
    if (std::sscanf(line + n, ",I,%lf,%lf,%lf,%lf,%lf", &h, &b, &s, &t, &r) == 5) {
      *d = {h / 10, b / 10, s / 10, t / 10, r / 10};
      found = true;
    }
    break;
  }
  std::fclose(f);
  return found;
}

// Flanges as two half lines each from the tips to the web nodes, the web
// between the flange mid-lines with the root radius at its four corners.
// Centroid at the origin.  Answers the calculation's status.
inline int Build_Ipe_With_Fillets(const IpeDims& d) {
  DWQB_Reset_Section();
  const double zf = (d.h - d.t) / 2;
  DWQB_Define_Node(1, -d.b / 2, -zf);
  DWQB_Define_Node(2, 0, -zf);
  DWQB_Define_Node(3, d.b / 2, -zf);
  DWQB_Define_Node(4, -d.b / 2, zf);
  DWQB_Define_Node(5, 0, zf);
  DWQB_Define_Node(6, d.b / 2, zf);
  // The half flanges end at the web; the fillet lies on their web-side face
  // (the left side of a line runs along (-dz, dy)).
  auto flange = [&](int k, int a, int e, bool web_left) {
    DWQB_LineData f{};
    f.t_a = f.t_e = d.t;
    (web_left ? f.r_e1 : f.r_e2) = d.r;
    DWQB_Define_Line(k, 0, a, e, &f);
  };
  flange(1, 1, 2, true);
  flange(2, 3, 2, false);
  flange(3, 4, 5, false);
  flange(4, 6, 5, true);
  DWQB_LineData web{};
  web.t_a = web.t_e = d.s;
  web.r_a1 = web.r_a2 = web.r_e1 = web.r_e2 = d.r;
  DWQB_Define_Line(5, 0, 2, 5, &web);
  return DWQB_Calc_Section_Values();
}

// A rectangular box of mid-line size b x h and wall t (one cell).
inline int Build_Box(double b, double h, double t) {
  DWQB_Reset_Section();
  DWQB_Define_Node(1, -b / 2, -h / 2);
  DWQB_Define_Node(2, b / 2, -h / 2);
  DWQB_Define_Node(3, b / 2, h / 2);
  DWQB_Define_Node(4, -b / 2, h / 2);
  DWQB_Define_Straight_Line(1, 1, 2, t);
  DWQB_Define_Straight_Line(2, 2, 3, t);
  DWQB_Define_Straight_Line(3, 3, 4, t);
  DWQB_Define_Straight_Line(4, 4, 1, t);
  return DWQB_Calc_Section_Values();
}
