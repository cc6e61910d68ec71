// System sketch of the output list: one drawing block with both views of
// the beam and a dimension chain with node letters and section lengths.
#include "app/outlist/outlist_sketch.h"

#include <algorithm>

#include "app/outlist/outlist.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "brelcalc/beambond.h"
#include "brellib/supports/bondutil.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/environment.h"

namespace {

constexpr double kX0 = 1.8;
constexpr double kX1 = 16.5;
// A dimension text stands centred on its line (anchor 0xC0 + 0x08 + 0x02:
// the text's foot at the anchor), 0.08 cm above the line at T + 1.5.
constexpr int kStanding = 202;
constexpr double kOnLine = 1.58;

void Line(FILE* f, double x0, double y0, double x1, double y1) {
  std::fprintf(f, "1 %f %f %f %f\n", x0, y0, x1, y1);
}

void Quad(FILE* f, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
  std::fprintf(f, "18 4 %f %f %f %f %f %f %f %f\n", x0, y0, x1, y1, x2, y2, x3, y3);
}

// Page direction of the transverse axis of a view: Y up in the top view
// (view 1), Z down in the side view, as on the screen.
double View_Dir(int view) { return view == 1 ? 1.0 : -1.0; }

// Extents index: 0 smallest y, 1 smallest z, 2 largest y, 3 largest z.
void Section_Band(FILE* f, double axis, double s, int lo, int hi, double dir) {
  std::fputs("30\n21 0\n61\n52\n20 19\n", f);
  std::fprintf(f, "50 %d %d %d\n", 63, 168, 190);
  std::fputs("59\n20 11\n60\n", f);
  double x = 0.0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    const SectionData* d = n->data;
    const double xa = kX0 + s * x, xe = kX0 + s * (x + n->length);
    x += n->length;
    if (!d) continue;
    Quad(f, xa, axis + dir * s * d->extents_start[lo], xa, axis + dir * s * d->extents_start[hi], xe,
         axis + dir * s * d->extents_end[hi], xe, axis + dir * s * d->extents_end[lo]);
  }
  std::fputs("61\n53\n60\n31\n", f);
}

void Symbol(FILE* f, double x, double y, const char* name, double angle) {
  std::fprintf(f, "35 %f %f %f %f %s\n", x, y, 0.4, angle, name);
}

}  // namespace

SystemExtents Get_System_Extents() {
  SystemExtents e{0, 0, 0, 0, 0, 0};
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    e.length += n->length;
    ++e.count;
    const SectionData* d = n->data;
    if (!d) continue;
    for (const double* x : {d->extents_start, d->extents_end}) {
      e.y_min = std::min(e.y_min, x[0]);
      e.z_min = std::min(e.z_min, x[1]);
      e.y_max = std::max(e.y_max, x[2]);
      e.z_max = std::max(e.z_max, x[3]);
    }
  }
  return e;
}

// The axis symbol of a view: X to the right, Y up in the top view, Z down in
// the side view (the view's caption then stands above the axes).
void Sketch_View_Axes(FILE* f, int view, double x, double y) {
  const double d = View_Dir(view);
  std::fputs("30\n", f);
  std::fprintf(f, "9 %.3f %.3f %.3f %.3f %d \xAEX\xAF\n", x + 0.8, y, x + 0.8, y, 210);
  std::fprintf(f, "9 %.3f %.3f %.3f %.3f %d \xAE%c\xAF\n", x, y + d * 0.65, x, y + d * 0.65, 210, view == 1 ? 'Y' : 'Z');
  std::fputs("6 0.03\n", f);
  Line(f, x, y, x + 0.5, y);
  Line(f, x, y, x, y + d * 0.35);
  std::fputs("4 1\n20 55\n21 1\n", f);
  std::fprintf(f, "18 3 %f %f %f %f %f %f\n", x + 0.4, y - 0.08, x + 0.4, y + 0.08, x + 0.6, y);
  std::fprintf(f, "18 3 %f %f %f %f %f %f\n", x - 0.08, y + d * 0.25, x + 0.08, y + d * 0.25, x, y + d * 0.45);
  // The caption's reference point is its baseline: above the axes it stands
  // 0.2 cm over the X arrow, below them a caption's height lower, so that
  // the arrow does not run through it.
  std::fprintf(f, "7 %d\n2 %f %f \xAE%s\xAF\n", 2, x - 0.2, view == 1 ? y - 0.45 : y + 0.2,
               view == 1 ? "Draufsicht" : "Seitenansicht");
  std::fputs("31\n", f);
}

void Sketch_Section_Band_Top(FILE* f, double axis, double s) { Section_Band(f, axis, s, 0, 2, View_Dir(1)); }
void Sketch_Section_Band_Side(FILE* f, double axis, double s) { Section_Band(f, axis, s, 1, 3, View_Dir(6)); }

void Sketch_Supports(FILE* f, int view, double axis, double s) {
  std::fputs("30\n20 10\x11 0\n", f);
  double x = 0.0;
  for (BeamSection* n = Get_First_Section(); n; n = n->next) {
    const SectionData* d = n->data;
    const double X = x;
    x += n->length;
    if (!d) continue;
    const Support& sup = d->support;
    const double px = kX0 + s * X;
    const double py = axis + View_Dir(view) * s * (view == 1 ? sup.geometry[1] : sup.geometry[2]);
    SupportView v{};
    if (Support_To_View(&sup, &v, view)) {
      if (view == 1 && v.warping != 0.0) Symbol(f, px, py, "W-Feder", 0);
      if (v.translation != 0.0) Symbol(f, px, py, v.translation < 0 ? "P-Fest" : "P-Feder", 90);
      if (view != 1 && v.rotation_3 != 0.0) Symbol(f, px, py, "D-Feder", 0);
      if (v.translation_3 != 0.0) Symbol(f, px, py, v.translation_3 < 0 ? "P-Fest" : "P-Feder", 0);
      if (v.rotation != 0.0) Symbol(f, px, py, v.rotation < 0 ? "M-Fest" : "M-Feder", 0);
    }
    Quad(f, px - 0.04, py - 0.04, px - 0.04, py + 0.04, px + 0.04, py + 0.04, px + 0.04, py - 0.04);
  }
  std::fputs("31\n", f);
}

namespace {

double Spring_Offset(const SectionData* d, const SpringEnd& e, double position, int view) {
  double Y = 0, Z = 0, angle = 0;
  SectionData_Point_At(d, position, e.ref_y, e.y_offset, e.ref_z, e.z_offset, e.angle, &Y, &Z, &angle);
  return View_Dir(view) * (view == 1 ? Y : Z);
}

void Open_Group(FILE* f, int r, int g, int b) {
  std::fprintf(f, "30\n21 1\n61\n52\n20 0\n50 0 0 0\n51 %d %d %d\n59\n20 0\n60\n", r, g, b);
}
void Close_Group(FILE* f) { std::fputs("61\n53\n60\n31\n", f); }

int Count(const PtrArr* list) { return list ? Get_PtrArr_Count(list) : 0; }

}  // namespace

void Sketch_Springs(FILE* f, int view, int mask, double axis, double s) {
  double x0 = 0.0;
  for (BeamSection* n = Get_First_Section(); n && n->next; x0 += n->length, n = n->next) {
    const SectionData* d = n->data;
    const SpringSet* set = d ? d->springs : nullptr;
    if (!set) continue;
    const double l = n->length;
    if ((mask & 4) && Count(set->hinge_springs) > 0) {
      Open_Group(f, 0, 255, 0);
      for (int i = 0; i < Count(set->hinge_springs); ++i) {
        const auto* h = static_cast<const HingeSpring*>(Get_PtrArr_Item(set->hinge_springs, i));
        if (!h || (h->side & HINGE_GENERATED)) continue;
        const double xm = s * (x0 + l * h->end.position);
        const double yc = axis + 0.01 * s * Spring_Offset(d, h->end, h->end.position, view);
        static const double kOct[8][2] = {{1.8, -0.12}, {1.72, -0.08}, {1.68, 0}, {1.72, 0.08},
                                          {1.8, 0.12},  {1.88, 0.08},  {1.92, 0}, {1.88, -0.08}};
        std::fputs("18 8", f);
        for (const auto& p : kOct) std::fprintf(f, " %f %f", xm + p[0], yc + p[1]);
        std::fputs("\n", f);
      }
      Close_Group(f);
    } else if ((mask & 2) && !(mask & 4) && Count(set->line_springs) > 0) {
      Open_Group(f, 255, 255, 0);
      for (int i = 0; i < Count(set->line_springs); ++i) {
        const auto* ls = static_cast<const LineSpring*>(Get_PtrArr_Item(set->line_springs, i));
        if (!ls) continue;
        const double xa = kX0 + s * (x0 + l * ls->start.position);
        const double xe = kX0 + s * (x0 + l * (1.0 - ls->end.position));
        const double ya = axis + 0.01 * s * Spring_Offset(d, ls->start, ls->start.position, view);
        const double ye = axis + 0.01 * s * Spring_Offset(d, ls->end, 1.0 - ls->end.position, view);
        std::fprintf(f, "18 4 %f %f %f %f %f %f %f %f\n", xa, ya - 0.024, xa, ya + 0.024, xe, ye + 0.024, xe,
                     ye - 0.024);
      }
      Close_Group(f);
    }
    if ((mask & 1) && Count(set->point_springs) > 0) {
      Open_Group(f, 255, 0, 0);
      for (int i = 0; i < Count(set->point_springs); ++i) {
        const auto* p = static_cast<const PointSpring*>(Get_PtrArr_Item(set->point_springs, i));
        if (!p) continue;
        const double xm = s * (x0 + l * p->end.position);
        const double yc = axis + 0.01 * s * Spring_Offset(d, p->end, p->end.position, view);
        Quad(f, xm + 1.74, yc - 0.06, xm + 1.74, yc + 0.06, xm + 1.86, yc + 0.06, xm + 1.86, yc - 0.06);
      }
      Close_Group(f);
    }
  }
}

void Write_System_Sketch(FILE* f) {
  if (!Is_Output_Selected(0, 1101)) return;
  Write_Pending_Chapter_Heading(f);
  const char* program = CurOb_Programname();
  std::fprintf(f, "#LIBMACRO\n%%EXEC%%\\%s\\DATA\\brel_jox.mac\n", program ? program : "");
  const SystemExtents e = Get_System_Extents();
  if (e.length <= 0.0) return;
  const double s = 14.7 / e.length;
  double a = s * e.y_min, y1;
  if (a > -0.3) {
    a = -0.3;
    y1 = 0.5;
  } else {
    y1 = 0.2 - a;
  }
  double b = s * e.y_max, g;
  if (b < 0.8) {
    b = 0.8;
    g = 1.0;
  } else {
    g = b + 0.2;
  }
  const double c = std::min(s * e.z_min, -0.3), d = std::max(s * e.z_max, 0.7);
  // Z points down in the side view: the section's lower part (d) lies
  // between the views, its upper part (c) below the dimension chain.
  const double y2 = g + y1 + d, T = y2 - c;
  const double H = (d - c) + (b - a) + 2.9;
  std::fputs("#SHOWGRAFIC\n1 0 1\n Systemskizze\n mit Punktlagern der Abschnittsenden und Position der "
             "Punk/Linien/Gelenkfedern innerhalb der Abschnitte\n0 0 0\n-1\n",
             f);
  std::fprintf(f, "0 %f %f 0\n", 18.0, H);
  for (int view : {1, 6}) {
    const double y = view == 1 ? y1 : y2;
    if (view == 1) Sketch_Section_Band_Top(f, y, s);
    else Sketch_Section_Band_Side(f, y, s);
    std::fputs("30\n6 0.03\n", f);
    Line(f, kX0, y, kX1, y);
    std::fputs("31\n", f);
    Sketch_View_Axes(f, view, 0.2, y);
    Sketch_Springs(f, view, 2, y, s);
    Sketch_Supports(f, view, y, s);
    Sketch_Springs(f, view, 5, y, s);
  }
  const bool several = e.count >= 2;
  std::fputs("6 0.06\n", f);
  Line(f, kX0, T + 0.6, kX1, T + 0.6);
  std::fputs("4 1\n", f);
  Line(f, 1.6, T + 1.5, 16.7, T + 1.5);
  if (several) Line(f, 1.6, T + 2.1, 16.7, T + 2.1);
  std::fputs("7 4\n38 2 0.1 0.1 0\n", f);
  Line(f, kX0, T + 0.1, kX0, T + 1.1);
  std::fprintf(f, "2 %f %f \xAE%c\xAF\n", 1.95, T + 1.0, 'A');
  std::fputs("38 0 0\n", f);
  Line(f, kX0, T + 1.3, kX0, several ? T + 2.3 : T + 1.7);
  std::fprintf(f, "34 %.3f %.3f MASSPUNKT\n", kX0, T + 1.5);
  if (several) std::fprintf(f, "34 %.3f %.3f MASSPUNKT\n", kX0, T + 2.1);
  double x = 0.0, xe = kX0;
  int i = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++i;
    xe = kX0 + s * (x + n->length);
    const double xm = kX0 + s * (x + n->length / 2.0);
    x += n->length;
    std::fputs("38 2 0.1 0.1 0\n", f);
    Line(f, xe, T + 0.1, xe, T + 1.1);
    std::fprintf(f, "2 %f %f \xAE-%d-\xAF\n", xm - 0.2, T + 0.4, i);
    std::fprintf(f, "2 %f %f \xAE%c\xAF\n", xe + 0.15, T + 1.0, 'A' + i);
    std::fputs("38 0 0\n", f);
    Line(f, xe, T + 1.3, xe, several && !n->next->next ? T + 2.3 : T + 1.7);
    std::fprintf(f, "34 %.3f %.3f MASSPUNKT\n", xe, T + 1.5);
    std::fputs("20 0\n21 0\n23 2 15\n", f);
    // the length stands on its dimension line, clear of it
    std::fprintf(f, "9 %.3f %.3f %.3f %.3f %d \xAE%.3f\xAF\n", xm, T + kOnLine, xm, T + kOnLine, kStanding,
                 n->length);
  }
  if (several) {
    std::fprintf(f, "34 %.3f %.3f MASSPUNKT\n", xe, T + 2.1);
    const double xm = kX0 + s * e.length / 2.0;
    std::fprintf(f, "9 %.3f %.3f %.3f %.3f %d \xAE%.3f\xAF\n", xm, T + 0.6 + kOnLine, xm, T + 0.6 + kOnLine,
                 kStanding, e.length);
  }
  std::fputs("0\n", f);
}
