// Load graphics of the output list: per action (item 1104) or per load case
// (item 1105) one drawing with the top view and the side view of the beam,
// the loads projected into each view, rows of their own for torsion,
// self-weight and temperature loads, the node lines with their letters and
// the tags and values of the loads.  All drawings of one list share one load
// scale, so loads of different actions compare by size.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/options/global_options.h"
#include "app/outlist/outlist.h"
#include "app/outlist/outlist_loadsketch.h"
#include "app/outlist/outlist_sketch.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "graftool/qujoxprn.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"

// ---- load filters --------------------------------------------------------

int Walk_Filtered_Loads(LastfallLast* link, int*, void* filter) {
  const auto* w = static_cast<const LoadWalkFilter*>(filter);
  if (!w || (w->predicate && !w->predicate(link, w->predicate_data))) return 1;
  return w->action ? w->action(link, w->action_data) : 1;
}

int Load_Filter_Match(LastfallLast* link, void* owner_filter) {
  const auto* o = static_cast<const LoadOwnerFilter*>(owner_filter);
  if (!link || !link->ops || !link->data || !o) return 0;
  if (o->owner) {
    if (!link->lastfall) return 0;
    if (o->level == 2 && link->lastfall != o->owner) return 0;
    if (o->level != 2 && link->lastfall->einwirkung != o->owner) return 0;
  }
  if (o->load_type >= 0 && link->ops->kind != o->load_type) return 0;
  // line and point loads both keep their drawing family in the high byte of
  // their first word
  if (o->family >= 0 && (*static_cast<const int*>(link->data) >> 8) != o->family) return 0;
  return 1;
}

void Walk_Loads(const LoadOwnerFilter& owner, int (*action)(LastfallLast*, void*), void* data) {
  if (!Current_Einwirkungsgruppe) return;
  LoadOwnerFilter o = owner;
  LoadWalkFilter w{Load_Filter_Match, &o, action, data};
  Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, Walk_Filtered_Loads, &w, 5);
}

// ---- extents -------------------------------------------------------------

void Add_Line_Load_Extents(LastfallLast* link, LoadExtents* e) {
  if (!link || !link->data || !e) return;
  const auto* l = static_cast<const LineLoad*>(link->data);
  LoadRange Qy, Qz, X, Ey, Ez;
  bool force = false;
  for (int i = 0;; ++i) {
    int kind = -1;
    double xa = 0, xe = 0, ga[3], va[11], ge[3], ve[11];
    if (!LLoad_Get_Component(l, &kind, &xa, ga, va, &xe, ge, ve, i)) break;
    if (kind == 0) {
      force = true;
      Qy.add(-va[1]), Qy.add(-ve[1]);
      Qz.add(-va[2]), Qz.add(-ve[2]);
      X.add(xa), X.add(xe);
      Ey.add(ga[1]), Ey.add(ge[1]);
      Ez.add(ga[2]), Ez.add(ge[2]);
      if (std::fabs(va[3]) > 1e-4 || std::fabs(ve[3]) > 1e-4) e->flags |= LOAD_TORSION;
      if (e->head_factor > 0.0 && e->value_scale != 0.0) {
        // room for the arrow heads and labels beside the drawn ordinates
        const double h = 0.45 * e->head_factor / e->value_scale;
        if (std::fabs(va[1]) > 1e-4 || std::fabs(ve[1]) > 1e-4) {
          if (va[1] <= 0.0) Qy.hi += h;
          else Qy.lo -= h;
        }
        if (std::fabs(va[2]) > 1e-4 || std::fabs(ve[2]) > 1e-4) {
          const double a = va[2], b = ve[2];
          if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
            Qz.lo -= h;
            Qz.hi += h;
          } else if ((a < 0 && b <= 0) || (a == 0 && b < 0)) {
            Qz.hi += h;
          } else {
            Qz.lo -= h;
          }
        }
      }
    } else if (kind == 1) {
      e->flags |= LOAD_SELF_WEIGHT;
    } else if (kind == 2) {
      if (std::fabs(va[0]) + std::fabs(va[5]) > 0.0 || std::fabs(ve[0]) + std::fabs(ve[5]) > 1e-4)
        e->flags |= LOAD_TEMPERATURE_BOTTOM;
      if (std::fabs(va[0]) + std::fabs(va[4]) > 0.0 || std::fabs(ve[0]) + std::fabs(ve[4]) > 1e-4)
        e->flags |= LOAD_TEMPERATURE_TOP;
    }
  }
  if (!force) return;
  e->x.add(X.lo * e->unit_scale), e->x.add(X.hi * e->unit_scale);
  e->y_offset.add(Ey.lo), e->y_offset.add(Ey.hi);
  e->z_offset.add(Ez.lo), e->z_offset.add(Ez.hi);
  e->y.add(Qy.lo * e->value_scale + Ey.lo * e->length_scale);
  e->y.add(Qy.hi * e->value_scale + Ey.hi * e->length_scale);
  e->z.add(Qz.lo * e->value_scale + Ez.lo * e->length_scale);
  e->z.add(Qz.hi * e->value_scale + Ez.hi * e->length_scale);
  e->scaled_x.add(X.lo * e->length_scale), e->scaled_x.add(X.hi * e->length_scale);
}

void Add_Point_Load_Extents(const PointLoad* p, LoadExtents* e) {
  if (!p || !e) return;
  int kind = -1, side = 0;
  double x = 0, g[3], v[11];
  if (!SLoad_Get_Component(p, &kind, &x, &side, g, v)) return;
  if (kind == 1 || kind == 3) e->flags |= LOAD_IMPOSED_DEFORMATION;
  if (kind == 4 || kind == 5) e->flags |= LOAD_DEFORMATION_JUMP;
  if (kind != 0) return;
  const double Fx = v[0], Fy = v[1], Fz = v[2], Mx = v[3], My = v[4], Mz = v[5];
  LoadRange X, Y, Z;
  X.add(-Fx), Y.add(-Fy), Z.add(-Fz);
  const double vs = e->value_scale, ws = e->second_value_scale, hf = e->head_factor;
  if (vs != 0.0) {
    const double l = 0.5 / vs;  // room for a moment symbol
    if (std::fabs(Mz) > 1e-4) Y.add(-l), Y.add(l);
    if (std::fabs(My) > 1e-4) Z.add(-l), Z.add(l);
    if (hf > 0.0) {
      const double m = std::max(0.3125 * hf / vs, 0.45 * hf / vs);
      if (std::fabs(Fy) > 1e-4) {
        if (Fy > 0) Y.lo -= m;
        else Y.hi += m;
      }
      if (std::fabs(Fz) > 1e-4) {
        if (Fz > 0) Z.lo -= m;
        else Z.hi += m;
      }
    }
  }
  if (ws != 0.0 && std::fabs(Fx) > 1e-4) {
    if (Fx > 0) X.lo -= 0.3125 * hf / ws;
    else X.hi += 0.3125 * hf / ws;
  }
  if (std::fabs(Mx) > 1e-4) e->flags |= LOAD_TORSION;
  const double ls = e->length_scale;
  const double o0n = std::min(g[0], 0.0), o0p = std::max(g[0], 0.0);
  const double eyn = std::min(g[1], 0.0), eyp = std::max(g[1], 0.0);
  const double ezn = std::min(g[2], 0.0), ezp = std::max(g[2], 0.0);
  e->x.add(o0n * e->unit_scale), e->x.add(o0p * e->unit_scale);
  e->y_offset.add(eyn), e->y_offset.add(eyp);
  e->z_offset.add(ezn), e->z_offset.add(ezp);
  e->y.add(eyn * ls + vs * Y.lo), e->y.add(eyp * ls + vs * Y.hi);
  e->z.add(ezn * ls + vs * Z.lo), e->z.add(ezp * ls + vs * Z.hi);
  e->scaled_x.add(o0n * ls + ws * X.lo), e->scaled_x.add(o0p * ls + ws * X.hi);
}

int Add_Point_Load_Extents_Walk(LastfallLast* link, void* extents) {
  if (link) Add_Point_Load_Extents(static_cast<const PointLoad*>(link->data), static_cast<LoadExtents*>(extents));
  return 1;
}

namespace {

int Add_Line_Load_Extents_Walk(LastfallLast* link, void* extents) {
  Add_Line_Load_Extents(link, static_cast<LoadExtents*>(extents));
  return 1;
}

void Measure(const void* owner, int level, LoadExtents* line, LoadExtents* point) {
  Walk_Loads(LoadOwnerFilter{owner, level, 2, -1}, Add_Line_Load_Extents_Walk, line);
  Walk_Loads(LoadOwnerFilter{owner, level, 1, -1}, Add_Point_Load_Extents_Walk, point);
}

constexpr double kViewGap = 1.7;

struct Scales {
  double s, line, point;
};

// The section extents of the views, at least 0.3 cm to either side.
struct Bands {
  double ymin, ymax, zmin, zmax;
};

void Line(FILE* f, double x0, double y0, double x1, double y1) {
  std::fprintf(f, "1 %f %f %f %f\n", x0, y0, x1, y1);
}

void Row_Label(FILE* f, double y, const char* text) {
  std::fprintf(f, "30\n7 %d\n9 %f %f %f %f %d \xAE%s\xAF\n31\n", 2, 0.1, y, 0.1, y, 209, text);
}

// One drawing of the loads of the owner (an action with level 1 or a load
// case with level 2).
void Drawing(FILE* f, int mode, const std::string& first, const std::string& second, const void* owner, int level,
             const Scales& k, const Bands& b) {
  LoadExtents line, point;
  line.value_scale = k.line;
  line.second_value_scale = 1.0;
  line.length_scale = k.s;
  line.head_factor = 1.0;
  point.value_scale = point.second_value_scale = k.point;
  point.length_scale = k.s;
  point.head_factor = 1.0;
  Measure(owner, level, &line, &point);
  const int F = (point.flags & 0x9008) | line.flags;
  const int L = line.flags;

  const double TT = std::max({line.y.hi, point.y.hi, b.ymax}), BT = std::min({line.y.lo, point.y.lo, b.ymin});
  // The side view draws Z downwards: what lies at small z (and the loads
  // acting along +Z, drawn from above) stands above its axis.
  const double TS = std::max({-line.z.lo, -point.z.lo, -b.zmin}), BS = std::min({-line.z.hi, -point.z.hi, -b.zmax});
  double Hd = (TS - BS) + (TT - BT);
  double yb = 0.3, y1 = 0.3 - BT;
  double y2 = y1 + TT - BS + 0.2, yt = y2 + TS;
  double yr = yt;
  if (F & (LOAD_TORSION | LOAD_SELF_WEIGHT)) {
    yr = yt + 0.1;
    Hd += 1.7;
  } else {
    Hd += 1.6;
  }
  if (L & LOAD_TEMPERATURE_BOTTOM) {
    yb = 0.5;
    y1 = 0.7 - BT;
    y2 += 0.4, yt += 0.4, yr += 0.4, Hd += 0.4;
  }
  if (L & LOAD_TEMPERATURE_TOP) yt += 0.2, yr += 0.4, Hd += 0.4;
  double yg = yr, yq = 0.0;
  if (F & LOAD_TORSION) {
    yg = yr + 0.4;
    Hd += 0.4;
    yq = yr + 0.2;
  }
  const bool deformations = (F & (LOAD_IMPOSED_DEFORMATION | LOAD_DEFORMATION_JUMP)) != 0;
  int n = deformations ? 2 : 1;
  if (L & LOAD_SELF_WEIGHT) {
    yg += 0.2;
    Hd += 0.4;
    n = deformations ? 3 : 2;
  }
  if (!(F & LOAD_TORSION)) yq = yg;
  // room between the views for both axis symbols (Y up, Z down)
  if (y2 < y1 + kViewGap) {
    const double d = y1 + kViewGap - y2;
    y2 += d, yt += d, yq += d, yg += d, Hd += d;
  }
  if ((F & (LOAD_TORSION | LOAD_SELF_WEIGHT)) && yq < y2 + 0.95) {
    const double d = y2 + 0.95 - yq;
    yg += d, Hd += d;
    yq = y2 + 0.95;
  }

  std::fprintf(f, "#SHOWGRAFIC\n1 0 %d\n %s\n %s\n", n, first.c_str(), second.c_str());
  if (L & LOAD_SELF_WEIGHT) {
    const GlobalOptions& g = Global_Options();
    std::fputs(" Die Eigengewichtslasten wirken in Richtung ", f);
    switch (g.gravityChoice) {
      case 0: std::fputs("der X-Achse.", f); break;
      case 1: std::fputs("der Y-Achse.", f); break;
      case 2: std::fputs("der Z-Achse.", f); break;
      default:
        std::fprintf(f, "des Vektors G mit GX=%8.5f, GY=%8.5f und GZ=%8.5f.", g.gravityVector[0], g.gravityVector[1],
                     g.gravityVector[2]);
    }
    std::fputs("\n", f);
  }
  if ((F & LOAD_DEFORMATION_JUMP) && (F & LOAD_IMPOSED_DEFORMATION))
    std::fputs(" Die Zwangsverformungen und Verformungsspr\x81nge sind in der Grafik nicht enthalten.\n", f);
  else if (F & LOAD_IMPOSED_DEFORMATION)
    std::fputs(" Die Zwangsverformungen sind in der Grafik nicht enthalten.\n", f);
  else if (F & LOAD_DEFORMATION_JUMP)
    std::fputs(" Die Verformungsspr\x81nge sind in der Grafik nicht enthalten.\n", f);
  std::fprintf(f, "0 0 0\n-1\n0 %f %f 0\n", 18.0, Hd);

  Sketch_Section_Band_Top(f, y1, k.s);
  std::fputs("30\n6 0.03\n", f);
  Line(f, 1.8, y1, 16.5, y1);
  std::fputs("31\n", f);
  Sketch_View_Axes(f, 1, 0.3, y1);
  Sketch_Section_Band_Side(f, y2, k.s);
  std::fputs("30\n6 0.03\n", f);
  Line(f, 1.8, y2, 16.5, y2);
  std::fputs("31\n", f);
  Sketch_View_Axes(f, 6, 0.3, y2);

  if (F & LOAD_TORSION) Row_Label(f, yq, "Torsionslasten");
  if (L & LOAD_SELF_WEIGHT) Row_Label(f, yg, "Eigengewicht");

  std::fputs("30\n7 4\n", f);
  int index = 0;
  for (BeamSection* node = Get_First_Section(); node; node = node->next, ++index) {
    const double X = 1.8 + k.s * node->x;
    std::fputs("38 2 0.1 0.1 0\n", f);
    Line(f, X, 0.3, X, Hd - 0.6);
    std::fprintf(f, "2 %f %f \xAE%c\xAF\n", X + 0.15, Hd - 0.7, static_cast<char>('A' + index));
  }
  std::fputs("31\n", f);

  LoadSketchContext c;
  c.file = f;
  c.s = c.offset_scale = k.s;
  c.line_scale = k.line;
  c.point_scale = c.point_scale_long = k.point;
  c.y1 = y1;
  c.y2 = y2;
  c.y_temp_bottom = yb;
  c.y_temp_top = yt;
  c.y_self_weight = yg;
  c.y_torsion = yq;
  auto line_layer = [&](int layer) { c.layer = layer, Draw_Line_Load_Layer(owner, &c, mode); };
  auto point_layer = [&](int layer) { c.layer = layer, Draw_Point_Load_Layer(owner, &c, mode); };
  line_layer(1);
  line_layer(2);
  if (mode == 0) {
    line_layer(3);
    point_layer(1001);
    point_layer(1002);
  } else {
    point_layer(1001);
  }
  line_layer(4);
  point_layer(1003);
  std::fputs("0\n", f);
}

void Write_Explanation(FILE* file, int mode) {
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

}  // namespace

void Write_Load_Graphics(FILE* file, int mode) {
  if (mode != 0 && mode != 1) return;
  if (!Is_Output_Selected(0, mode == 0 ? 1104 : 1105)) return;
  Write_Pending_Chapter_Heading(file);
  const SystemExtents e = Get_System_Extents();
  if (e.length <= 0.0 || !Current_Einwirkungsgruppe) return;
  Scales k{14.7 / e.length, 0.0, 0.0};
  const Bands b{std::min(k.s * e.y_min, -0.3), std::max(k.s * e.y_max, 0.3), std::min(k.s * e.z_min, -0.3),
                std::max(k.s * e.z_max, 0.3)};
  // One scale for all drawings: the largest load spans 2.5 cm; a point force
  // counts like a line load spread over a tenth of the beam.
  LoadExtents line, point;
  Measure(nullptr, 1, &line, &point);
  const double EL = std::max(line.y.span(), line.z.span());
  const double EP = std::max({point.y.span(), point.z.span(), point.scaled_x.span()});
  const double H = 10.0 / e.length;
  if (EL >= H * EP) {
    k.line = EL > 0.0 ? 2.5 / EL : 0.0;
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
      Write_Explanation(file, mode);
    }
    if (mode == 0) {
      char second[200];
      const char* word = a->header.type == 0 ? "st\x84ndig" : a->header.type == 1 ? "ver\x84nderlich" : "????";
      std::snprintf(second, sizeof second, "%s, %d %s (siehe %snummern)", word, cases,
                    cases < 2 ? "Lastfall" : "Lastf\x84lle", "Lastfall");
      Drawing(file, 0, title, second, a, 1, k, b);
      continue;
    }
    for (int j = 0; j < cases; ++j) {
      const Lastfall* lf = Get_Einwirkung_Lastfall(a, j);
      if (!lf) continue;
      char first[200];
      std::snprintf(first, sizeof first, "Lastfall %d: %s", lf->header.number, lf->header.name ? lf->header.name : "");
      Drawing(file, 1, first, title, lf, 2, k, b);
    }
  }
}
