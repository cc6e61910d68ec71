// qimport_print: the imported special sections in the output list.  A
// thin-walled section with extended line data is printed with the picture
// of its true outline and its section values, one from the older exchange
// with a picture of its line elements and tables of its points and lines,
// a thick-walled one with its values only.  Everything is output-list text
// (directives, picture commands, {CE} escapes).
#include "kalkextr/profil/qimport_print.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kalkextr/profil/umriss.h"
#include "kalkextr/profil/umriss_picture.h"

namespace {

int g_picture_size = 1000;

struct Node {
  int number;
  double y, z;
};
struct Element {
  int number, start, end;  // start and end: node indexes
  double t;
};

double Value(const QImportSection* r, const char* key, bool* present = nullptr) {
  double v = 0.0;
  const bool ok = Get_Imported_Section_Value(r, key, &v) != 0;
  if (present) *present = ok;
  return ok ? v : 0.0;
}

void Heading(FILE* f, const QImportSection* r, const char* type) {
  std::fprintf(f, "1 0 1\n");
  std::fprintf(f, " Sonderquerschnitt: %s\n", r->name);
  std::fprintf(f, " importiert aus dem Programm \xCEH\xCE_9T-MOLT\xCEr,  Typ: %s\n", type);
}

void Start_Block(FILE* f, const QImportSection* r, int flags) {
  if (flags & QIMPORT_PRINT_NO_HEADING) std::fputs("0 0 0\n", f);
  else Heading(f, r, "d\x81nnwandig");
}

// NODES and LINES of the text; false when a block is missing or a line
// names a node that does not exist.
bool Read_Lines(const QImportSection* r, std::vector<Node>* nodes, std::vector<Element>* lines) {
  int n = 0;
  if (!Find_Imported_Section_Block(r, "NODES", &n)) return false;
  n = std::min(std::max(n, 0), Remaining_Imported_Section_Lines());
  for (int i = 0; i < n; ++i) {
    const char* line = Next_Imported_Section_Line();
    Node k{};
    if (!line || std::sscanf(line, "%d%lf%lf", &k.number, &k.y, &k.z) != 3) return false;
    nodes->push_back(k);
  }
  int m = 0;
  if (!Find_Imported_Section_Block(r, "LINES", &m)) return false;
  m = std::min(std::max(m, 0), Remaining_Imported_Section_Lines());
  for (int i = 0; i < m; ++i) {
    const char* line = Next_Imported_Section_Line();
    int k = 0, a = 0, e = 0;
    double t = 0;
    if (!line || std::sscanf(line, "%d%d%d%lf", &k, &a, &e, &t) != 4) return false;
    int ia = -1, ie = -1;
    for (size_t j = 0; j < nodes->size(); ++j) {
      if ((*nodes)[j].number == a) ia = static_cast<int>(j);
      if ((*nodes)[j].number == e) ie = static_cast<int>(j);
    }
    if (ia < 0 || ie < 0) return false;
    lines->push_back({k, ia, ie, t});
  }
  return true;
}

void Value_Line(FILE* f, const QImportSection* r, const char* key, const char* format, bool absolute) {
  bool present;
  const double v = Value(r, key, &present);
  if (present) std::fprintf(f, format, absolute ? std::fabs(v) : v);
}

}  // namespace

int Set_QImport_Picture_Size(int factor) { return g_picture_size = factor; }

void Print_Imported_Section_Axis(FILE* f, double y0, double z0, double y1, double z1,
                                 const char* label, const double window[4], double factor,
                                 double s) {
  double uy = y1 - y0, uz = z1 - z0;
  const double L = std::hypot(uy, uz);
  if (L > 0) {
    uy /= L;
    uz /= L;
  }
  // window: y min, y max, z min, z max
  const double A = std::min(std::min(y0 - window[0], window[1] - y0),
                            std::min(z0 - window[2], window[3] - z0)) / 2;
  const double ey = factor * (y0 + A * uy), ez = factor * (z0 + A * uz);
  std::fprintf(f, " 6 0.04\n");
  std::fprintf(f, " 1 %f %f %f %f\n", factor * y0, factor * z0, ey, ez);
  std::fprintf(f, " 6 0.01\n");
  std::fprintf(f, " 20 10\n");
  std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * s * uy, ez + 0.3 * s * uz, ey + 0.1 * s * uz,
               ez - 0.1 * s * uy, ey - 0.1 * s * uz, ez + 0.1 * s * uy);
  std::fprintf(f, " 7 5\n");
  std::fprintf(f, " 23 0 0\n");
  const double d = 0.6 * s / factor + A;
  const double ly = factor * (y0 + d * uy), lz = factor * (z0 + d * uz);
  std::fprintf(f, " 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label);
}

void Print_Imported_Section_Lines(FILE* f, const QImportSection* r, int flags) {
  if (!f || !r) return;
  std::vector<Node> nodes;
  std::vector<Element> lines;
  if (!Read_Lines(r, &nodes, &lines) || nodes.empty()) return;
  double ymin = nodes[0].y, ymax = ymin, zmin = nodes[0].z, zmax = zmin, tmax = 0;
  for (const Node& k : nodes) {
    ymin = std::min(ymin, k.y);
    ymax = std::max(ymax, k.y);
    zmin = std::min(zmin, k.z);
    zmax = std::max(zmax, k.z);
  }
  for (const Element& e : lines) tmax = std::max(tmax, e.t);
  const double yc = (ymin + ymax) / 2, zc = (zmin + zmax) / 2;
  double W = ymax - ymin + tmax, H = zmax - zmin + tmax;
  const double c = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
  W += c;
  H += c;
  double width, height, margin;
  if (H > 0 && W / H > 7.0 / 9.0) {
    width = 7;
    height = 7 * H / W;
    margin = 8.5;
  } else {
    height = 9;
    width = H > 0 ? 9 * W / H : 9;
    margin = width + 1.5;
  }
  const int size = static_cast<int>(g_picture_size * width * height);
  const double s = 10 * W / width;
  const double window[4] = {yc - W / 2, yc + W / 2, zc - H / 2, zc + H / 2};
  const bool heading = !(flags & QIMPORT_PRINT_NO_HEADING);
  std::fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
  std::fputs("#SHOWGRAFIC\n", f);
  Start_Block(f, r, flags);
  std::fputs("0 0 0\n", f);
  std::fprintf(f, "%d\n", size);
  std::fprintf(f, "%f %f %f %f\n", 10 * window[1], 10 * window[0], 10 * window[3], 10 * window[2]);
  std::fputs("20 11\n", f);
  // Corners of a line element, mm: start right, end right, end left, start left.
  auto corners = [&](const Element& e, double p[8]) {
    const Node &a = nodes[e.start], &b = nodes[e.end];
    const double dy = b.y - a.y, dz = b.z - a.z, L = std::hypot(dy, dz);
    if (L == 0) return false;
    const double ny = dz / L * e.t / 2, nz = -dy / L * e.t / 2;
    const double q[8] = {a.y + ny, a.z + nz, b.y + ny, b.z + nz, b.y - ny, b.z - nz, a.y - ny, a.z - nz};
    for (int i = 0; i < 8; ++i) p[i] = 10 * q[i];
    return true;
  };
  for (const Element& e : lines) {
    double p[8];
    if (!corners(e, p)) continue;
    std::fputs("18 4\n", f);
    std::fprintf(f, "%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  }
  std::fputs(" 7 3\n 20 0\n 21 1\n 23 1 0\n", f);
  for (const Element& e : lines) {
    double p[8];
    if (!corners(e, p)) continue;
    std::fputs(" 6 0.01\n", f);
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      std::fprintf(f, " 1 %f %f %f %f\n", p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1]);
    }
    const Node &a = nodes[e.start], &b = nodes[e.end];
    std::fputs(" 6 0.03\n", f);
    std::fprintf(f, " 1 %f %f %f %f\n", 10 * a.y, 10 * a.z, 10 * b.y, 10 * b.z);
    std::fputs(" 4 1\n", f);
    const double my = 5 * (a.y + b.y), mz = 5 * (a.z + b.z);
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, e.number);
  }
  std::fputs(" 7 2\n", f);
  for (const Node& k : nodes) {
    std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * k.y, 10 * k.z);
    const double ly = 10 * k.y - 0.2 * s, lz = 10 * k.z - 0.1 * s;
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", ly, lz, ly, lz, k.number);
  }
  bool has_y, has_z;
  const double ey = Value(r, ".EY_", &has_y), ez = Value(r, ".EZ_", &has_z);
  if (has_y && has_z) {
    Print_Imported_Section_Axis(f, ey, ez, ey + 1000, ez, "m", window, 10, s);
    Print_Imported_Section_Axis(f, ey, ez, ey, ez + 1000, "n", window, 10, s);
    std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
    const double ly = 10 * ey - 0.3 * s, lz = 10 * ez - 0.1 * s;
    std::fprintf(f, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
  }
  std::fputs("-1\n\n", f);
  std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, margin);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
  if (heading) std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);
  std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n", f);
  std::fputs("   Nr.      y       z\n    -      mm      mm\n", f);
  for (const Node& k : nodes) std::fprintf(f, " \xCE\x62%4d\xCEr %8.1f%8.1f\n", k.number, 10 * k.y, 10 * k.z);
  std::fputs("#END_OF_TEXT\n", f);
  std::fputs("#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n", f);
  std::fputs("   Nr.  PktA PktE Dicke\n    -     -    -    mm\n", f);
  for (const Element& e : lines)
    std::fprintf(f, " \xCE\x62%4d\xCEr %5d%5d %6.1f\n", e.number, nodes[e.start].number, nodes[e.end].number,
                 10 * e.t);
  std::fputs("#END_OF_TEXT\n", f);
  std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

void Print_Imported_Section_Newlines(FILE* f, const QImportSection* r, int flags) {
  if (!f || !r) return;
  // Rows of wall lines (code 0) up to the terminating row.
  int count = 0;
  bool has_newlines = Find_Imported_Section_Block(r, "NEWLINES", nullptr) != 0;
  struct Row {
    int number, start, end, code;
    double t_a, t_e, sagitta, r_la, r_ra, r_le, r_re, angle_a, angle_e;
  };
  std::vector<Row> rows;
  for (const char* line; has_newlines && (line = Next_Imported_Section_Line()) != nullptr;) {
    Row w{};
    int s4 = 0, s5 = 0, s14 = 0;
    const int got = std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &w.number, &w.start,
                                &w.end, &s4, &s5, &w.t_a, &w.t_e, &w.sagitta, &w.code, &w.r_la, &w.r_ra,
                                &w.r_le, &w.r_re, &s14, &w.angle_a, &w.angle_e);
    if (got < 1 || w.number < 0) break;
    if (got < 16) break;
    if (w.code == 0) {
      rows.push_back(w);
      ++count;
    }
  }
  std::vector<Node> nodes;
  int n = 0;
  ProfilUmriss* shape = nullptr;
  if (has_newlines && Find_Imported_Section_Block(r, "NODES", &n)) {
    n = std::min(std::max(n, 0), Remaining_Imported_Section_Lines());
    for (int i = 0; i < n; ++i) {
      const char* line = Next_Imported_Section_Line();
      Node k{};
      if (line) std::sscanf(line, "%d%lf%lf", &k.number, &k.y, &k.z);
      nodes.push_back(k);
    }
    if (n > 0 && count > 0) shape = New_ProfilUmriss(n, count);
  }
  if (!shape) {
    Print_Imported_Section_Lines(f, r, flags);
    return;
  }
  const double EY = Value(r, ".EY_"), EZ = Value(r, ".EZ_");
  for (int i = 0; i < n; ++i) Set_Umriss_Knoten(shape, i, nodes[i].y - EY, nodes[i].z - EZ);
  auto index_of = [&](int number) {
    int k = 0;
    for (int i = 0; i < n; ++i)
      if (nodes[i].number == number) k = i;
    return k;
  };
  for (int i = 0; i < count; ++i) {
    const Row& w = rows[i];
    Set_Umriss_Linie(shape, i, index_of(w.start), index_of(w.end), w.sagitta, w.t_a, w.t_e, w.angle_a,
                     w.angle_e, w.r_la, w.r_le, w.r_ra, w.r_re);
  }
  Calc_ProfilUmriss(shape);
  const double b = shape->y_max - shape->y_min, h = shape->z_max - shape->z_min;
  double width, height;
  if (h > 0 && b / h > 4.0 / 3.0) {
    width = 6;
    height = 6 * h / b;
  } else {
    height = 4.5;
    width = h > 0 ? 4.5 * b / h : 4.5;
  }
  const double ymn = Value(r, ".YMN"), ymx = Value(r, ".YMX"), zmn = Value(r, ".ZMN"), zmx = Value(r, ".ZMX");
  const double ym = Value(r, ".YM_"), zm = Value(r, ".ZM_"), alf = Value(r, ".ALF");
  std::fputs("#SHOWTABLE\n", f);
  Start_Block(f, r, flags);
  std::fputs(" 0 0 -1 -1 0\n", f);
  if (flags & QIMPORT_PRINT_MM) {
    std::fprintf(f,
                 " Querschnittsabmessungen:  y\xCE\\min\xCEr = %.1f mm, y\xCE\\max\xCEr = %.1f mm, z\xCE\\min\xCEr = %.1f "
                 "mm, z\xCE\\max\xCEr = %.1f mm\n",
                 ymn * 10, ymx * 10, zmn * 10, zmx * 10);
    std::fprintf(f, " Querschnittsbreite/h\x94he:  b = %.1f mm, h = %.1f mm\n", b * 10, h * 10);
    std::fprintf(f,
                 " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = %.1f mm, e\xCE\\z\xCEr = %.1f mm, \xBA = "
                 "%.2f \xF8\n",
                 EY * 10, EZ * 10, alf * 180 / M_PI);
    if (flags & QIMPORT_PRINT_SHEAR_CENTRE)
      std::fprintf(f,
                   " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = %.1f mm, z\xCE\\SM\xCEr = %.1f mm\n",
                   (ym - EY) * 10, (zm - EZ) * 10);
  } else {
    std::fprintf(f,
                 " Querschnittsabmessungen:  y\xCE\\min\xCEr = %.2f cm, y\xCE\\max\xCEr = %.2f cm, z\xCE\\min\xCEr = %.2f "
                 "cm, z\xCE\\max\xCEr = %.2f cm\n",
                 ymn, ymx, zmn, zmx);
    std::fprintf(f, " Querschnittsbreite/h\x94he:  b = %.2f cm, h = %.2f cm\n", b, h);
    std::fprintf(f,
                 " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = %.2f cm, e\xCE\\z\xCEr = %.2f cm, \xBA = "
                 "%.2f \xF8\n",
                 EY, EZ, alf * 180 / M_PI);
    if (flags & QIMPORT_PRINT_SHEAR_CENTRE)
      std::fprintf(f,
                   " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = %.2f cm, z\xCE\\SM\xCEr = %.2f cm\n",
                   ym - EY, zm - EZ);
  }
  std::fputs("#END_OF_TEXT\n", f);
  std::fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", f);
  std::fprintf(f, "%d\n", -1);
  std::fprintf(f, "%f %f %f %f\n", 0.0, width, 0.0, height);
  Write_Umriss_Picture(f, shape, 0, 0, width, height);
  std::fprintf(f, "%d\n", -1);
  Free_ProfilUmriss(shape);
  std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
  std::fprintf(f, "#SETYPOS\n%d -0.25\n", 256);
  std::fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", f);
  Value_Line(f, r, ".A__", " Querschnittsfl\x84" "che         A   = %12.2f cm\xCE/2\xCEr\n", false);
  Value_Line(f, r, ".I11", " Biegetr\x84gheitsmoment       I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n", false);
  Value_Line(f, r, ".I22", " Biegetr\x84gheitsmoment       I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n", false);
  Value_Line(f, r, ".W1+", " Widerstandsmoment          W\xC1+ = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W1-", " Widerstandsmoment          W\xC1- = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W2+", " Widerstandsmoment          W\xD3+ = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W2-", " Widerstandsmoment          W\xD3- = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".IT_", " Torsionstr\x84gheitsmoment    I\xCE\\T\xCEr  = %12.2f cm\xCE/4\xCEr\n", false);
  if (flags & QIMPORT_PRINT_SHEAR_CENTRE) {
    Value_Line(f, r, ".CM_", " W\x94lbtr\x84gheitsmoment        I\xCE\\\xD0\xCEr  = %12.2f cm\xCE/6\xCEr\n", false);
    Value_Line(f, r, ".iM_", " Querschnittsstrecke        i\xCE\\M\xCEr  = %12.2f cm\n", false);
    Value_Line(f, r, ".r1_", " Querschnittsstrecke        r\xCE\\\xC1\xCEr  = %12.2f cm\n", false);
    Value_Line(f, r, ".r2_", " Querschnittsstrecke        r\xCE\\\xD3\xCEr  = %12.2f cm\n", false);
    Value_Line(f, r, ".rom", " Querschnittsstrecke        r\xCE\\\xD0\xCEr  = %12.2f\n", false);
  }
  std::fputs("#END_OF_TEXT\n", f);
  std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

void Print_Imported_Section_Values(FILE* f, const QImportSection* r) {
  if (!f || !r) return;
  std::fputs("#SHOWTABLE\n", f);
  Heading(f, r, "dickwandig (ohne Abbildung)");
  std::fputs(" 1 0 -1 -1 0\n Kennwerte\n", f);
  Value_Line(f, r, ".A__", "     Querschnittsfl\x84" "che         A   = %12.2f cm\xCE/2\xCEr\n", false);
  Value_Line(f, r, ".ALF", "     Hauptachsenwinkel          \xBA   = %12.2f \xF8\n", false);
  Value_Line(f, r, ".I11", "     Tr\x84gheitsmoment            I\xCE\\\xC1\xCEr  = %12.2f cm\xCE/4\xCEr\n", false);
  Value_Line(f, r, ".I22", "     Tr\x84gheitsmoment            I\xCE\\\xD3\xCEr  = %12.2f cm\xCE/4\xCEr\n", false);
  Value_Line(f, r, ".W1+", "     Widerstandsmoment          W\xC1+ = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W1-", "     Widerstandsmoment          W\xC1- = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W2+", "     Widerstandsmoment          W\xD3+ = %12.2f cm\xCE/3\xCEr\n", true);
  Value_Line(f, r, ".W2-", "     Widerstandsmoment          W\xD3- = %12.2f cm\xCE/3\xCEr\n", true);
  std::fputs("#END_OF_TEXT\n", f);
}

void Print_Marked_Imported_Sections(FILE* f, int flags) {
  if (!f) return;
  const int n = Count_Imported_Sections();
  for (int i = 1; i <= n; ++i) {
    const QImportSection* r = Get_Imported_Section_By_Number(i);
    if (!r || !r->mark) continue;
    if (r->kind == 1 && (flags & QIMPORT_PRINT_NEWLINES)) Print_Imported_Section_Newlines(f, r, flags);
    else if (r->kind == 1) Print_Imported_Section_Lines(f, r, flags);
    else Print_Imported_Section_Values(f, r);
  }
}

void Print_Imported_Section(FILE* f, const QImportSection* r) { Print_Imported_Section_Lines(f, r, 0); }

void Print_Imported_Section_Mode(FILE* f, const QImportSection* r, int flags) {
  if (flags & QIMPORT_PRINT_NEWLINES) Print_Imported_Section_Newlines(f, r, flags);
  else Print_Imported_Section_Lines(f, r, flags);
}

void Print_Marked_Imported_Sections_Simple(FILE* f) {
  if (!f) return;
  const int n = Count_Imported_Sections();
  for (int i = 1; i <= n; ++i) {
    const QImportSection* r = Get_Imported_Section_By_Number(i);
    if (!r || !r->mark) continue;
    if (r->kind == 1) Print_Imported_Section_Lines(f, r, 0);
    else Print_Imported_Section_Values(f, r);
  }
}
