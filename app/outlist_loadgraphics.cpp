// Load graphics of the output list: per action (item 1104) or per load case
// (item 1105) one drawing with the top view and the side view of the beam,
// the transverse line loads as filled areas with arrows and the point forces
// as arrows, each tagged with its load case and labelled with its value.
// All drawings of one list share one load scale.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/global_options.h"
#include "app/outlist.h"
#include "app/outlist_sketch.h"
#include "app/outsel.h"
#include "app/outsel_chapter.h"
#include "brellib/loadcalc.h"
#include "brellib/loaddraw.h"
#include "brellib/system0.h"
#include "graftool/qujoxprn.h"
#include "kalkextr/kalknchw.h"
#include "kalkextr/loadcase.h"
#include "platform/ui_runtime/numfmt.h"

namespace {

constexpr double kX0 = 1.8;

// One transverse load part in one view, or a point force.
struct Figure {
  const Lastfall* lastfall;
  bool point;
  double xa, xe;   // m
  double ea, ee;   // offset across the beam, m
  double qa, qe;   // values (kN/m or kN)
};

struct Owner {
  const Einwirkung* action;  // level 1
  const Lastfall* lastfall;  // level 2
};

struct Collect {
  Owner owner;
  std::vector<Figure> top, side;
};

bool Owns(const Owner& o, const Lastfall* lf) {
  if (!lf) return false;
  if (o.lastfall) return lf == o.lastfall;
  if (o.action) return lf->einwirkung == o.action;
  return true;
}

int Collect_Load(LastfallLast* link, int*, void* user) {
  Collect* c = static_cast<Collect*>(user);
  if (!link || !link->ops || !link->data || !Owns(c->owner, link->lastfall)) return 1;
  if (link->ops->kind & 2) {
    const LineLoad* l = static_cast<const LineLoad*>(link->data);
    for (int i = 0;; ++i) {
      int kind = -1;
      double xa = 0, xb = 0, ga[3] = {0, 0, 0}, gb[3] = {0, 0, 0}, va[11] = {0}, vb[11] = {0};
      if (!LLoad_Get_Component(l, &kind, &xa, ga, va, &xb, gb, vb, i)) break;
      if (kind != 0) continue;
      if (std::fabs(va[1]) > 1e-4 || std::fabs(vb[1]) > 1e-4)
        c->top.push_back({link->lastfall, false, xa, xb, ga[1], gb[1], va[1], vb[1]});
      if (std::fabs(va[2]) > 1e-4 || std::fabs(vb[2]) > 1e-4)
        c->side.push_back({link->lastfall, false, xa, xb, ga[2], gb[2], va[2], vb[2]});
    }
  } else if (link->ops->kind & 1) {
    const PointLoad* p = static_cast<const PointLoad*>(link->data);
    int kind = -1, side = 0;
    double x = 0, g[3] = {0, 0, 0}, v[11] = {0};
    if (SLoad_Get_Component(p, &kind, &x, &side, g, v) && kind == 0) {
      if (std::fabs(v[1]) > 1e-4) c->top.push_back({link->lastfall, true, x, x, g[1], g[1], v[1], v[1]});
      if (std::fabs(v[2]) > 1e-4) c->side.push_back({link->lastfall, true, x, x, g[2], g[2], v[2], v[2]});
    }
  }
  return 1;
}

Collect Collect_Loads(const Owner& owner) {
  Collect c{owner, {}, {}};
  if (Current_Einwirkungsgruppe) Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, Collect_Load, &c, 5);
  return c;
}

struct Scales {
  double s, line, point;
};

// Lowest and highest ordinate of a view's figures above the axis (cm).
void Ordinates(const std::vector<Figure>& figs, const Scales& k, double* lo, double* hi) {
  for (const Figure& f : figs) {
    const double scale = f.point ? k.point : k.line;
    for (double v : {-scale * f.qa + k.s * f.ea, -scale * f.qe + k.s * f.ee, k.s * f.ea}) {
      *lo = std::min(*lo, v - 0.45);
      *hi = std::max(*hi, v + 0.45);
    }
  }
}

void Line(FILE* f, double x0, double y0, double x1, double y1) {
  std::fprintf(f, "1 %f %f %f %f\n", x0, y0, x1, y1);
}

std::string Tag_Of(const Lastfall* lf) {
  char text[80] = "";
  if (lf) Format_LoadCase_Tag(lf, text);
  return text;
}

std::string Value_Text(double value) {
  char buffer[64] = "";
  const char* t = formatNumber(value, 352, 13, 3, 0, buffer);
  std::string s = t ? t : "";
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a);
}

void Tag(FILE* f, double x, double y, const Lastfall* lf) {
  const std::string tag = Tag_Of(lf);
  if (lf && !tag.empty()) std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", x, y, x, y, 65746, tag.c_str());
}

void Value_Label(FILE* f, double x, double y, double value, int position) {
  const std::string text = Value_Text(value);
  if (text.empty()) return;
  const double lx = position == 0 ? x + 0.2 : position == 2 ? x - 0.2 : x;
  const double ly = value >= 0 ? y - 0.1 : y + 0.1;
  const int code = value >= 0 ? (position == 0 ? 225 : position == 2 ? 228 : 226)
                              : (position == 0 ? 201 : position == 2 ? 204 : 202);
  Line(f, x, y, lx, ly);
  std::fprintf(f, "9 %.6g %.6g %.6g %.6g %d \xAE%s\xAF\n", lx, ly, lx, ly, code, text.c_str());
}

void Arrows(FILE* f, double Xa, double Ba, double Oa, double Xe, double Be, double Oe) {
  const int n = int((Xe - Xa) * 6.666666666666667 + 1);
  const int count = std::max(n - 2, 0) + 1;
  const double step = (Xe - Xa) / count;
  for (int i = 0; i <= count; ++i) {
    const double t = double(i) / count, x = Xa + i * step;
    const double base = Ba + t * (Be - Ba), ord = Oa + t * (Oe - Oa);
    Line(f, x, base, x, ord);
    if (std::fabs(ord - base) > 0.1155) {
      const double dir = ord < base ? -1.0 : 1.0;
      const double tip = base + dir * 0.0105;
      Line(f, x, tip, x - 0.0525, tip + dir * 0.105);
      Line(f, x, tip, x + 0.0525, tip + dir * 0.105);
    }
  }
}

// The figures of one view, layer by layer: fills, outlines with arrows,
// point arrows, tags and values.
void Draw_View_Loads(FILE* f, const std::vector<Figure>& figs, double axis, const Scales& k) {
  auto X = [&](double x) { return kX0 + k.s * x; };
  std::fprintf(f, "30\n21 0\n22 0\n61\n52\n20 16\n50 %d %d %d\n59\n20 33\n60\n", 166, 202, 240);
  for (const Figure& g : figs) {
    if (g.point) continue;
    const double Ba = axis + k.s * g.ea, Be = axis + k.s * g.ee;
    const double Oa = Ba - k.line * g.qa, Oe = Be - k.line * g.qe;
    const bool up = -k.line * (g.qa + g.qe) >= 0;
    const double la = up ? Ba : Oa, ha = up ? Oa : Ba, le = up ? Be : Oe, he = up ? Oe : Be;
    std::fprintf(f, "18 4 %f %f %f %f %f %f %f %f\n", X(g.xa), la, X(g.xa), ha, X(g.xe), he, X(g.xe), le);
  }
  std::fputs("61\n53\n60\n31\n", f);
  std::fprintf(f, "30\n4 1\n61\n52\n20 0\n50 %d %d %d\n60\n", 70, 70, 255);
  for (const Figure& g : figs) {
    if (g.point) continue;
    const double Ba = axis + k.s * g.ea, Be = axis + k.s * g.ee;
    const double Oa = Ba - k.line * g.qa, Oe = Be - k.line * g.qe;
    Arrows(f, X(g.xa), Ba, Oa, X(g.xe), Be, Oe);
    std::fputs("30\n", f);
    Line(f, X(g.xa), Oa, X(g.xe), Oe);
    std::fputs("4 3\n", f);
    Line(f, X(g.xa), Ba, X(g.xe), Be);
    std::fputs("31\n", f);
  }
  std::fputs("61\n53\n60\n31\n", f);
  std::fprintf(f, "30\n21 0\n20 0\n61\n52\n50 %d %d %d\n51 %d %d %d\n59\n48 100\n60\n", 0, 0, 255, 0, 0, 255);
  for (const Figure& g : figs) {
    if (!g.point) continue;
    const double x = X(g.xa), tip = axis + k.s * g.ea;
    const double u = g.qa * k.point;   // the arrow points in the direction of the force
    const double dir = u >= 0 ? -1.0 : 1.0;  // a positive force comes from above (y upwards)
    const double len = std::max(std::fabs(u), 0.125);
    const double root = tip - dir * 0.125, end = tip - dir * len;
    std::fprintf(f, "18 7 %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n", x, tip, x - 0.075, root, x - 0.025, root,
                 x - 0.025, end, x + 0.025, end, x + 0.025, root, x + 0.075, root);
  }
  std::fputs("61\n53\n60\n31\n", f);
  for (int layer = 3; layer <= 4; ++layer) {
    std::fprintf(f, "30\n7 %d\n20 0\n21 1\n23 1 20\n61\n52\n51 %d %d %d\n60\n", 10, 255, 255, layer == 3 ? 255 : 150);
    for (const Figure& g : figs) {
      const double Ba = axis + k.s * g.ea, Be = axis + k.s * g.ee;
      const double scale = g.point ? k.point : k.line;
      const double Oa = Ba - scale * g.qa, Oe = Be - scale * g.qe;
      if (layer == 3) {
        const double off = -scale * (g.qa + g.qe) >= 0 ? 0.26125 : -0.26125;
        Tag(f, 0.3 * X(g.xa) + 0.7 * X(g.xe) - (g.point ? 0.15 : 0), 0.3 * Ba + 0.7 * Be + off, g.lastfall);
      } else if (g.point || std::fabs(g.qa - g.qe) <= 1e-4) {
        Value_Label(f, (X(g.xa) + X(g.xe)) / 2, (Oa + Oe) / 2, (g.qa + g.qe) / 2, g.point ? 0 : 1);
      } else {
        if (std::fabs(g.qa) > 1e-4) Value_Label(f, X(g.xa), Oa, g.qa, 0);
        if (std::fabs(g.qe) > 1e-4) Value_Label(f, X(g.xe), Oe, g.qe, 2);
      }
    }
    std::fputs("61\n53\n60\n31\n", f);
  }
}

void Drawing(FILE* f, const std::string& first, const std::string& second, const Owner& owner, const Scales& k,
             const SystemExtents& e) {
  const Collect c = Collect_Loads(owner);
  double BT = std::min(k.s * e.y_min, -0.3), TT = std::max(k.s * e.y_max, 0.3);
  double BS = std::min(k.s * e.z_min, -0.3), TS = std::max(k.s * e.z_max, 0.3);
  Ordinates(c.top, k, &BT, &TT);
  Ordinates(c.side, k, &BS, &TS);
  const double y1 = 0.3 - BT;
  double y2 = y1 + TT - BS + 0.2;
  if (y2 < y1 + 1.25) y2 = y1 + 1.25;
  const double Hd = (y2 + TS) + 1.6;
  std::fprintf(f, "#SHOWGRAFIC\n1 0 %d\n %s\n %s\n0 0 0\n-1\n", 1, first.c_str(), second.c_str());
  std::fprintf(f, "0 %f %f 0\n", 18.0, Hd);
  for (int view : {1, 6}) {
    const double y = view == 1 ? y1 : y2;
    if (view == 1) Sketch_Section_Band_Top(f, y, k.s);
    else Sketch_Section_Band_Side(f, y, k.s);
    std::fputs("30\n6 0.03\n", f);
    Line(f, kX0, y, 16.5, y);
    std::fputs("31\n", f);
    Sketch_View_Axes(f, view, 0.3, y);
  }
  std::fputs("30\n7 4\n", f);
  double x = 0.0;
  char letter = 'A';
  for (BeamSection* n = Get_First_Section(); n; n = n->next) {
    const double X = kX0 + k.s * x;
    std::fputs("38 2 0.1 0.1 0\n", f);
    Line(f, X, 0.3, X, Hd - 0.6);
    std::fprintf(f, "2 %f %f \xAE%c\xAF\n", X + 0.15, Hd - 0.7, letter++);
    x += n->length;
  }
  std::fputs("31\n", f);
  Draw_View_Loads(f, c.top, y1, k);
  Draw_View_Loads(f, c.side, y2, k);
  std::fputs("0\n", f);
}

}  // namespace

void Write_Load_Graphics(FILE* file, int mode) {
  if (mode != 0 && mode != 1) return;
  if (!Is_Output_Selected(0, mode == 0 ? 1104 : 1105)) return;
  Write_Pending_Chapter_Heading(file);
  const SystemExtents e = Get_System_Extents();
  if (e.length <= 0.0 || !Current_Einwirkungsgruppe) return;
  Scales k{14.7 / e.length, 0, 0};
  // One scale for all drawings: the largest load spans 2.5 cm; a point force
  // counts like a line load spread over a tenth of the beam.
  const Collect all = Collect_Loads(Owner{nullptr, nullptr});
  double EL = 0, EP = 0;
  for (const auto* v : {&all.top, &all.side})
    for (const Figure& g : *v) (g.point ? EP : EL) = std::max(g.point ? EP : EL, std::max(std::fabs(g.qa), std::fabs(g.qe)));
  const double H = 10.0 / e.length;
  if (EL >= H * EP) {
    k.line = EL > 0 ? 2.5 / EL : 0;
    k.point = H * k.line;
  } else {
    k.point = 2.5 / EP;
    k.line = k.point / H;
  }
  bool explained = false;
  for (int i = 0; i < Count_Einwirkungen(Current_Einwirkungsgruppe); ++i) {
    const Einwirkung* a = Get_Einwirkung(Current_Einwirkungsgruppe, i);
    if (!a || (a->flags & 2)) continue;
    char title[200];
    std::snprintf(title, sizeof title, "Einwirkung %d: %s", a->header.number, a->header.name ? a->header.name : "");
    const int cases = Count_Einwirkung_Lastfaelle(a);
    if (mode == 1 && cases <= 0) continue;
    if (!explained) {
      explained = true;
      QJOX_beginText();
      QJOX_setTextFlags(128);
      QJOX_setTextStyle(3);
      QJOX_printText(file, "%s",
                     "Die Lastbilder werden als Projektionen bzgl. der Draufsicht (X-Y-Ebene) und der Seitenansicht "
                     "(X-Z-Ebene) dargestellt.\n");
      QJOX_printText(file, "%s",
                     "Eigengewichtslasten und Torsionslasten werden getrennt von den Ansichten in einer eigenen Zeile "
                     "gezeichnet.\n");
      if (mode == 0) QJOX_printText(file, "%s", "Die Lastfallnummern sind an den einzelnen Lastbildern angetragen.\n");
      QJOX_breakParagraph();
      QJOX_finishText(file);
    }
    if (mode == 0) {
      char second[200];
      const char* word = a->header.type == 0 ? "st\x84ndig" : a->header.type == 1 ? "ver\x84nderlich" : "????";
      std::snprintf(second, sizeof second, "%s, %d %s (siehe %snummern)", word, cases,
                    cases < 2 ? "Lastfall" : "Lastf\x84lle", "Lastfall");
      Drawing(file, title, second, Owner{a, nullptr}, k, e);
    } else {
      for (int j = 0; j < cases; ++j) {
        const Lastfall* lf = Get_Einwirkung_Lastfall(a, j);
        if (!lf) continue;
        char first[200];
        std::snprintf(first, sizeof first, "Lastfall %d: %s", lf->header.number, lf->header.name ? lf->header.name : "");
        Drawing(file, first, title, Owner{nullptr, lf}, k, e);
      }
    }
  }
}
