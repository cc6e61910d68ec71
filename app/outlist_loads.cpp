// Load tables of the output list: every point load, self-weight and
// temperature load and line load of every load case, one table per kind,
// each started before its first row by the row writer the action model
// calls once per load.
#include <cmath>

#include "app/outlist.h"
#include "app/outsel.h"
#include "app/outsel_chapter.h"
#include "brellib/lload.h"
#include "brellib/sload.h"
#include "brellib/system0.h"
#include "kalkextr/kalknchw.h"
#include "kalkextr/loadcase.h"

namespace {

struct LoadTableContext {
  FILE* file;
  int started;
};
LoadTableContext g_ctx = {nullptr, 0};

struct TableHead {
  const char* title;
  const char* size;
  const char* picture;
  const char* short_head;
  const char* long_head;
  const char* further;
};

const TableHead kPointHead = {
    " Verzeichnis der Punktlasten\n", "0 19.0 3.9 0\n", "27 0.1 0.1 %FONT%\\SINGLELOAD0.OCM\n", " 0 0 0\n",
    " 1 0 0\n",
    " 1 1 -1 -1 4\n 7.0 42.5 47.5 93.0\n"
    "  Last-  Anker     a         \xA3Y        \xA3Z   Ufer              Lastart, -ordinaten                 \xDA\n"
    "  fall     -       m         cm        cm     -                                                   \xF8\n"};
const TableHead kTempHead = {
    " Verzeichnis der Eigengewichts- und Temperaturlasten\n", "0 19.0 3.4 0\n",
    "27 0.1 0.1 %FONT%\\TEMPLOAD0.OCM\n", " 0 0 0\n", " 1 0 0\n",
    " 2 1 -1 -1 5\n 9.0 30.0 35.0 48.0 74.0\n"
    " Lastfall  Anfangs-      End-\n"
    "           Anker    l    Anker  Typ        \xC0           tm           \xA3t         da        de\n"
    "     -       -      m      -     -       kN/m\xFA          K            K         cm        cm\n"};
const TableHead kLineHead = {
    " Verzeichnis der Streckenlasten\n", "0 19.0 4.2 0\n", "27 0.1 0.1 %FONT%\\LINELOAD0.OCM\n", " 0 0 3\n",
    " 1 0 3\n",
    " \n"
    " In der Spalte \"Typ\" ist der in der Skizze dargestellte Lastbildtyp und (durch \"/\" getrennt) die "
    "Lastrichtung der Streckenlast angegeben.\n"
    " \"X\", \"Y\" und \"Z\" kennzeichnen normale Streckenlasten in kNm. \"D\" beschreibt ein Drillmoment um die "
    "L\x84ngsachse der Teilstrecke in kNm/m.\n"
    " 2 1 -1 -1 5\n 7.0 45.0 62.0 67.0 92.5\n"
    "  Last-  Anfangs-    Teilstrecken        End-  Exzentrizit\x84ten\n"
    "  fall   Anker   a        l        e    Anker    \xA3Y        \xA3Z   Typ         qa           qe       \xDA\n"
    "    -      -     m        m        m      -      cm        cm    -         kN,m         kN,m      \xF8\n"};

// Before the first row: the pending heading and the table head, with its
// picture when item 1204 is selected.
void Start_Table(FILE* file, const TableHead& h) {
  Write_Pending_Chapter_Heading(file);
  if (Is_Output_Selected(0, 1204)) {
    std::fprintf(file, "#SHOWGRAFIC\n1 0 0\n%s0 0 0\n-1\n%s%s0\n#SHOWTABLE\n%s", h.title, h.size, h.picture,
                 h.short_head);
  } else {
    std::fprintf(file, "#SHOWTABLE\n%s%s", h.long_head, h.title);
  }
  std::fputs(h.further, file);
}

int Load_Kind(const LastfallLast* link) { return link && link->ops ? link->ops->kind : 0; }

int Case_Number(const LastfallLast* link) {
  const int n = link->lastfall->header.number;
  return n > IMPERFECTION_CASE_BASE ? n - IMPERFECTION_CASE_BASE : n;
}

char Node_Letter(int index) { return static_cast<char>('A' + index); }

// Gate of a row writer: 0 ends the walk when the item is not selected.
bool Gate(const TableHead& head) {
  if (g_ctx.started) return true;
  if (!Is_Output_Selected(0, 1007)) return false;
  Start_Table(g_ctx.file, head);
  g_ctx.started = 1;
  return true;
}

const LineLoad* Line_Load_Of(const LastfallLast* link) {
  if (!link || !link->lastfall || (Load_Kind(link) & 2) == 0 || !link->data) return nullptr;
  const LineLoad* l = static_cast<const LineLoad*>(link->data);
  return l->values ? l : nullptr;
}

bool Is_Temperature_Kind(int kind) { return kind == 42 || kind == 43 || kind == 44; }
bool Is_Line_Kind(int kind) {
  return (kind >= 23 && kind <= 27) || kind == 29 || (kind >= 32 && kind <= 36) || kind == 38 || kind == 41 ||
         kind == 45;
}

}  // namespace

int Write_Point_Load_Row(LastfallLast* link, int*, void*) {
  if (!link || !link->lastfall || (Load_Kind(link) & 1) == 0 || !link->data) return 1;
  const PointLoad* p = static_cast<const PointLoad*>(link->data);
  const PointLoadValues* v = p->values;
  if (!v) return 1;
  if (!Gate(kPointHead)) return 0;
  FILE* file = g_ctx.file;
  std::fprintf(file, "%6d     %c %10.3f%10.3f%10.3f   %s   ", Case_Number(link), Node_Letter(p->section), p->offset,
               v->geometry[0] * 100.0, v->geometry[1] * 100.0, v->side == 0 ? "R" : "L");
  const double a = v->values[0], b = v->values[1];
  switch (v->kind) {
    case 7: std::fprintf(file, " F\xCE\\Z\xCEr  =%11.3f kN   M\xCE\\Y\xCEr  =%11.3f kNm", a, b); break;
    case 8: std::fprintf(file, " F\xCE\\Y\xCEr  =%11.3f kN   M\xCE\\Z\xCEr  =%11.3f kNm", a, b); break;
    case 9: std::fprintf(file, " F\xCE\\X\xCEr  =%11.3f kN   M\xCE\\X\xCEr  =%11.3f kNm", a, b); break;
    case 10: std::fprintf(file, "\xA3uz\xCE\\z\xCEr =%11.3f mm  \xA3\xDAy\xCE\\z\xCEr =%11.3f \x89  ", a, b); break;
    case 11: std::fprintf(file, "\xA3uy\xCE\\z\xCEr =%11.3f mm  \xA3\xDAz\xCE\\z\xCEr =%11.3f \x89  ", a, b); break;
    case 12: std::fprintf(file, "\xA3ux\xCE\\z\xCEr =%11.3f mm  \xA3\xDAx\xCE\\z\xCEr =%11.3f \x89  ", a, b); break;
    case 16: std::fprintf(file, "\xA3uz\xCE\\s\xCEr =%11.3f mm  \xA3\xDAy\xCE\\s\xCEr =%11.3f \x89  ", a, b); break;
    case 17: std::fprintf(file, "\xA3uy\xCE\\s\xCEr =%11.3f mm  \xA3\xDAz\xCE\\s\xCEr =%11.3f \x89  ", a, b); break;
    case 18: std::fprintf(file, "\xA3ux\xCE\\s\xCEr =%11.3f mm  \xA3\xDAx\xCE\\s\xCEr =%11.3f \x89  ", a, b); break;
    default: break;
  }
  std::fprintf(file, "%8.2f\n", v->geometry[4]);
  return 1;
}

int Write_Temperature_Load_Row(LastfallLast* link, int*, void*) {
  const LineLoad* l = Line_Load_Of(link);
  if (!l || !Is_Temperature_Kind(l->values->kind)) return 1;
  if (!Gate(kTempHead)) return 0;
  FILE* file = g_ctx.file;
  const LineLoadValues* v = l->values;
  const double length = Section_Abs_X(l->end, 0.0) - Section_Abs_X(l->first, 0.0);
  std::fprintf(file, "%6d       %c %9.3f   %c    ", Case_Number(link), Node_Letter(l->first), length,
               Node_Letter(l->end));
  if (v->kind == 42)
    std::fprintf(file, "EG  %11.3f         --           --        --        --\n", v->start[0]);
  else
    std::fprintf(file, "%s         --    %11.3f  %11.3f   %8.3f  %8.3f\n", v->kind == 43 ? "TZ" : "TY", v->start[0],
                 v->end[0], v->start[6] * 100.0, v->start[7] * 100.0);
  return 1;
}

int Write_Line_Load_Row(LastfallLast* link, int*, void*) {
  const LineLoad* l = Line_Load_Of(link);
  if (!l || !Is_Line_Kind(l->values->kind)) return 1;
  if (!Gate(kLineHead)) return 0;
  FILE* file = g_ctx.file;
  const LineLoadValues* v = l->values;
  const double length = Section_Abs_X(l->end, -l->b) - Section_Abs_X(l->first, l->a);
  std::fprintf(file, "%5d      %c%9.3f%9.3f%9.3f   %c %9.3f%9.3f ", Case_Number(link), Node_Letter(l->first), l->a,
               length, l->b, Node_Letter(l->end), v->start[6] * 100.0, v->start[7] * 100.0);
  const double qa = v->start[0], qe = v->end[0];
  const int kind = v->kind;
  const char dir = kind <= 29 ? 'Z' : kind <= 38 ? 'Y' : kind == 41 ? 'X' : 'D';
  switch (kind) {
    case 23: case 32: case 26: case 35: case 27: case 36: {
      const char shape = kind == 23 || kind == 32 ? 'A' : kind == 26 || kind == 35 ? 'D' : 'E';
      std::fprintf(file, " %c/%c  %11.3f        ---  ", shape, dir, qa);
      break;
    }
    case 24: case 33: std::fprintf(file, " B/%c  %11.3f  %11.3f", dir, qa, qe); break;
    case 25: case 34: std::fprintf(file, " C/%c        ---    %11.3f", dir, qe); break;
    default: std::fprintf(file, " F/%c  %11.3f  %11.3f", dir, qa, qe); break;
  }
  std::fprintf(file, "%8.2f\n", v->start[10]);
  return 1;
}

void Write_Load_Tables(FILE* file) {
  LastfallLast_Walk writers[3] = {Write_Point_Load_Row, Write_Temperature_Load_Row, Write_Line_Load_Row};
  g_ctx.file = file;
  for (LastfallLast_Walk w : writers) {
    g_ctx.started = 0;
    if (Current_Einwirkungsgruppe) Walk_Lastfaelle_Ex(Current_Einwirkungsgruppe, w, nullptr, 5);
    if (g_ctx.started) std::fputs("#END_OF_TEXT\n", file);
  }
  g_ctx.file = nullptr;
}
