// System description tables of the output list: the sections with their
// placement, the cross-sections by kind, the section values, the supports at
// the section ends, and the springs and hinges inside the sections.
#include <cmath>
#include <string>
#include <vector>

#include "app/sections/section_values_check.h"
#include "app/options/design_code.h"
#include "app/outlist/outlist.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "brelcalc/beambond.h"
#include "brellib/system/system0.h"
#include "kalkextr/profil/qimport_print.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/grades/stguete.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/negzero.h"

namespace {

constexpr double kDeg = 57.29577951308232;

const char* const kHorizontal[5] = {"(N)", "(R)", "(L)", "(S)", "(M)"};
const char* const kVertical[5] = {"(N)", "(O)", "(U)", "(S)", "(M)"};
const char* const kSpringText[8] = {"",           "x-Feder     ", "y-Feder     ", "z-Feder     ",
                                    "Drehfeder   ", "y-Schubfeder", "z-Schubfeder", "W\x94lbfeder   "};
const char* const kHingeText[8] = {"",           "N-Gelenk    ", "Vy-Gelenk   ", "Vz-Gelenk   ",
                                   "T-Gelenk    ", "My-Gelenk   ", "Mz-Gelenk   ", "W\x94lbgelenk  "};
const char* const kPointUnit[8] = {"", "kN/m ", "kN/m ", "kN/m ", "kNm/-", "kNm/-", "kNm/-", "kNm\xCE/3\xCEr "};
const char* const kLineUnit[8] = {"",      "kN/m\xCE/2\xCEr", "kN/m\xCE/2\xCEr", "kN/m\xCE/2\xCEr",
                                  "kNm/m", "kNm/m",            "kNm/m",            "kNm\xCE/2\xCEr "};

const char* Code_Text(const char* const* table, int code) { return code >= 0 && code <= 4 ? table[code] : "(?)"; }

void Alignment_Cell(FILE* file, const char* text, double value, bool unit) {
  std::fprintf(file, unit ? "  %s %c%6.2f cm" : "  %s %c%6.2f", text, value >= 0.0 ? '+' : '-', std::fabs(value));
}

int Spring_Type(int kind) {
  const int t = kind & 0xFF;
  return t >= 1 && t <= 7 ? t : 0;
}

const QTyp* Cross_Section(const BeamSection* node) {
  return node && node->data ? static_cast<const QTyp*>(node->data->cross_section) : nullptr;
}

// Material cell: the grade name padded to 13 characters, then gamma_M.
const char* Grade_Name(const QTyp* q) { return Pad_Text(Get_Stahlguete_Name(Make_Steel_Grade_Key(q->grade)), 13); }
double Gamma(const QTyp* q) { return (q->gamma + 0.001) * 0.01; }

int Shape_Number(int type) { return type == 10 ? 12 : type == 12 ? 11 : type + 1; }

bool Is_Special(int type) { return type == 7 || type == 8 || type == 9 || type == 12; }

}  // namespace

void Write_Section_Table(FILE* file) {
  if (!Begin_Output_Chapter(file, 1003)) return;
  if (Is_Output_Selected(0, 1201)) {
    std::fputs("#SHOWGRAFIC\n1 0 0\n Verzeichnis der Abschnitte\n0 0 0\n-1\n0 19.0 4.2 0\n", file);
    std::fputs("27 0.1 0.1 %FONT%\\ABSCHNITTE.OCM\n0\n#SHOWTABLE\n 0 0 0\n", file);
    Sections_Picture_Written() = 1;
  } else {
    std::fputs("#SHOWTABLE\n1 0 0\n Verzeichnis der Abschnitte\n", file);
  }
  std::fputs(" 1 1 -1 -1 5\n 5.5 21.5 30.0 62.0 93.5\n", file);
  std::fputs("  Abs.  von xa bis xe      l       Ausrichtung am Anfang            Ausrichtung am Ende           \xDA\n",
             file);
  std::fputs("    -      m       m       m      horizontal      vertikal        horizontal      vertikal        \xF8\n",
             file);
  double x = 0.0;
  int number = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++number;
    const SectionData* d = n->data;
    if (!d) continue;
    std::fprintf(file, " %4d %8.2f%8.2f%8.2f", number, x, x + n->length, n->length);
    Alignment_Cell(file, Code_Text(kHorizontal, d->ref_y_start), d->ecc_start[1], true);
    Alignment_Cell(file, Code_Text(kVertical, d->ref_z_start), d->ecc_start[2], true);
    Alignment_Cell(file, Code_Text(kHorizontal, d->ref_y_end), d->ecc_end[1], true);
    Alignment_Cell(file, Code_Text(kVertical, d->ref_z_end), d->ecc_end[2], true);
    std::fprintf(file, "%7.2f\n", d->angle * kDeg);
    x += n->length;
  }
  std::fputs("#END_OF_TEXT\n", file);
}

int Write_Special_Section_Row(FILE* file, const void* cross_section, int number) {
  const QTyp* q = static_cast<const QTyp*>(cross_section);
  if (!q || !q->parametric || q->type > 13 || !Is_Special(q->type)) return 0;
  char material[64];
  std::snprintf(material, sizeof material, "%s  %4.2f", Grade_Name(q), Gamma(q));
  auto row = [&](const double* v, const char* mark) {
    std::fprintf(file, " \xCE\x62%6d\xCEr", number);
    std::fputs(mark, file);
    std::fprintf(file, q->type == 9 || q->type == 12 ? "  %s  S%d " : "  %s  S%d  ", material, Shape_Number(q->type));
    switch (q->type) {
      case 7:
        std::fprintf(file, "%7.2f%7.2f%7.2f%7.2f   --  %7.2f   --     --\n", v[3], v[2], v[1], v[0], v[4]);
        break;
      case 8:
        std::fprintf(file, "%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f\n", v[0], v[1], v[3], v[4], v[5], v[6], v[2],
                     v[7]);
        break;
      case 9:
        std::fprintf(file, "%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f   --  %7.2f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        break;
      default:
        std::fprintf(file, "%7.2f%7.2f%7.2f%7.2f%7.2f   --  %7.2f   --\n", v[0], v[1], v[6], v[5], v[4], v[2]);
    }
  };
  row(q->start_values, q->haunch ? "\xCETA\xCEr  " : "   ");
  if (q->haunch) row(q->end_values, "\xCETE\xCEr  ");
  return 1;
}

namespace {

void Steel_Picture(FILE* file) {
  OutputChapterState* state = Output_Chapter_State();
  if (state->steelPictureWritten || !Is_Output_Selected(0, 1202)) return;
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 15.5 6.6 0\n7 3\n", file);
  std::fputs("2 0.2 0.5 \xAE\x45RL\x8E\x55TERUNGSSKIZZE F\x9AR DIE NACHFOLGENDEN STAHLQUERSCHNITTE\xAF\n", file);
  std::fputs("27 0.2 0.8 %FONT%\\JOXSTAHL.OCM\n", file);
  state->steelPictureWritten = 1;
}

const char* const kHaunchNote =
    " Bei gevouteten St\x84\x62\x65n weist der Index A auf den Querschnitt am Anfangsknoten und der Index E auf den "
    "Querschnitt am Endknoten.\n";

void Parametric_Row(FILE* file, const QTyp* q, int number) {
  char material[64];
  std::snprintf(material, sizeof material, "%s  %4.2f", Grade_Name(q), Gamma(q));
  const int shape = Shape_Number(q->type);
  if (q->type == 6) {
    std::fprintf(file, " \xCE\x62%6d\xCEr   ", number);
    std::fprintf(file, "  %s  S%d  ", material, shape);
    std::fprintf(file, "   --  %7.2f%7.2f   --\n", q->start_values[0], q->start_values[5]);
    return;
  }
  if (q->type > 5 && q->type != 10) return;
  auto row = [&](const double* v, const char* mark) {
    std::fprintf(file, " \xCE\x62%6d\xCEr", number);
    std::fputs(mark, file);
    std::fprintf(file, "  %s  S%d  ", material, shape);
    if (q->type == 10)
      std::fprintf(file, "%7.2f%7.2f\n", v[0], v[1]);
    else
      std::fprintf(file, "%7.2f%7.2f%7.2f%7.2f\n", v[0], v[1], v[5], v[6]);
  };
  row(q->start_values, q->haunch ? "\xCETA\xCEr  " : "   ");
  if (q->haunch) row(q->end_values, "\xCETE\xCEr  ");
}

}  // namespace

void Write_Cross_Section_Tables(FILE* file) {
  int rolled = 0, parametric = 0, special = 0, imported = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    const QTyp* q = Cross_Section(n);
    if (!q) continue;
    if (q->type == SECTION_TYPE_QIMPORT) ++imported;
    else if (q->type > 13) continue;
    else if (!q->parametric) ++rolled;
    else if (Is_Special(q->type)) ++special;
    else ++parametric;
  }
  const bool any = Is_Output_Selected(0, 1202) || Is_Output_Selected(0, 1004) || Is_Output_Selected(0, 1102);
  if (!any) return;
  Write_Pending_Chapter_Heading(file);
  if (!Is_Output_Selected(0, 1004)) return;
  if (rolled) {
    std::fputs("#SHOWTABLE\n 1 0 0\n St\x84\x62\x65 mit normierten Stahlbauprofilen\n 1 1 -1 -1 3\n 9.9 24.9 30.9\n",
               file);
    std::fputs(" Abschnitt   Material      \xC0\xCE\\M,E\xCEr   Profilbezeichnung\n", file);
    std::fputs("      -        -            -              -         \n", file);
    int number = 0;
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
      ++number;
      const QTyp* q = Cross_Section(n);
      if (!q || q->parametric || q->type > 13) continue;
      std::fprintf(file, " \xCE\x62%6d\xCEr     ", number);
      std::fprintf(file, "%s", Grade_Name(q));
      std::fprintf(file, "  %4.2f", Gamma(q));
      std::fprintf(file, "   %s\n", q->name);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
  }
  if (parametric) {
    Steel_Picture(file);
    std::fputs("#SHOWTABLE\n 1 0 2\n St\x84\x62\x65 mit parametrisierten Stahlbauquerschnitten\n  \n", file);
    std::fputs(kHaunchNote, file);
    std::fputs(" 1 1 -1 -1 4\n 9.9 24.9 30.9 36.0\n", file);
    std::fputs(" Abschnitt   Material      \xC0\xCE\\M,E\xCEr  Typ     h      b      t      s\n", file);
    std::fputs("      -        -            -      -     cm     cm     cm     cm\n", file);
    int number = 0;
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
      ++number;
      const QTyp* q = Cross_Section(n);
      if (q && q->parametric && q->type <= 13 && !Is_Special(q->type)) Parametric_Row(file, q, number);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
  }
  if (special) {
    Steel_Picture(file);
    std::fputs("#SHOWTABLE\n 1 0 2\n St\x84\x62\x65 mit parametrisierten Stahlbausonderquerschnitten\n  \n", file);
    std::fputs(kHaunchNote, file);
    std::fputs(" 1 1 -1 -1 4\n 9.9 24.9 30.9 36.0\n", file);
    std::fputs(" Abschnitt   Material      \xC0\xCE\\M,E\xCEr  Typ     h      b      s     t,to   tu     bo\x81     bu   "
               "bu\x81,tu\x81\n",
               file);
    std::fputs("      -        -            -      -     cm     cm     cm     cm     cm     cm     cm     cm\n", file);
    int number = 0;
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
      ++number;
      if (const QTyp* q = Cross_Section(n)) Write_Special_Section_Row(file, q, number);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
  }
  if (imported) {
    std::fputs("#SHOWTABLE\n 1 0 2\n St\x84\x62\x65 mit Sonderquerschnitten\n  \n", file);
    std::fputs(" Die Querschnitte wurden aus dem Programm \xCEH\xCE_9T-MOLT\xCEr importiert. Die Beschreibung der "
               "Querschnitte folgt im Anschlu\xE1 an diese Tabelle.\n",
               file);
    std::fputs(" 1 1 -1 -1 4\n 9.9 24.9 30.9 43.0\n", file);
    std::fputs(" Abschnitt   Material      \xC0\xCE\\M,E\xCEr     Typ       Querschnittsbezeichnung\n", file);
    std::fputs("      -         -           -        -                 -\n", file);
    Clear_Imported_Section_Marks();
    int number = 0;
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
      ++number;
      const QTyp* q = Cross_Section(n);
      if (!q || q->type != SECTION_TYPE_QIMPORT) continue;
      std::fprintf(file, "  \xCE\x62%6d\xCEr    ", number);
      std::fprintf(file, "%s  %4.2f", Grade_Name(q), Gamma(q));
      // Only a thin-walled imported section can be checked; any other kind
      // is marked as not admissible.
      std::fputs(Get_Imported_Section_Kind(q->import) == 1 ? "  d\x81nnwandig" : "  \xCE" "bunzul\x84ssig\xCEr", file);
      const char* name = Get_Imported_Section_Name(q->import);
      std::fprintf(file, "  %s\n", name ? name : q->name);
      Mark_Imported_Section(q->import);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
    // The description of every imported section the table names.
    Set_QImport_Picture_Size(1000);
    Print_Marked_Imported_Sections(file, QIMPORT_PRINT_NEWLINES | QIMPORT_PRINT_SHEAR_CENTRE);
  }
}

void Write_Section_Value_Table(FILE* file) {
  if (!Begin_Output_Chapter(file, 1011)) return;
  bool started = false;
  int number = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++number;
    const SectionData* d = n->data;
    if (!d) continue;
    const QTyp* q = Cross_Section(n);
    const bool two = (q && q->haunch) || std::fabs(d->ecc_start[1] - d->ecc_end[1]) > 1e-6 ||
                     std::fabs(d->ecc_start[2] - d->ecc_end[2]) > 1e-6;
    for (int end = 0; end < (two ? 2 : 1); ++end) {
      SectionValuesAtX v{};
      if (!SectionData_Value_At(d, end, nullptr, &v)) continue;
      double sy = 0, sz = 0, my = 0, mz = 0, angle = 0, dummy = 0;
      SectionData_Point_At(d, end, 0, v.y_s, 0, v.z_s, v.alpha, &sy, &sz, &angle);
      SectionData_Point_At(d, end, 0, v.y_m, 0, v.z_m, 0.0, &my, &mz, &dummy);
      if (!started) {
        started = true;
        std::fputs("#SHOWTABLE\n 1 0 3\n Querschnittswerte der Stababschnitte\n \n", file);
        std::fprintf(file,
                     " Die Lage des Schwerpunkts eY, eZ und der Drehwinkel %s der Hauptachsen %s, %s bzw. der Abstand "
                     "YSM, ZSM des Schubmittelpunkts vom\n",
                     "\xBA", "\xC1", "\xD3");
        std::fputs(" Schwerpunkt wird bzgl. des globalen XYZ-Systems beschrieben. Alle weiteren Querschnittswerte "
                   "werden im Hauptachsensystem angegeben.\n",
                   file);
        std::fprintf(file, "1 1 -1 -1 4 0 0 0 0 0 0 0 %d\n", 2);
        std::fputs(" 5.5 45.5 72.5 91.5\n", file);
        std::fprintf(file,
                     "  Abs.     eY      eZ      %s      YSM     ZSM       A        I%s       I%s       IT        I%s  "
                     "     iM      r%s      r%s      r%s\n",
                     "\xBA", "\xC1", "\xD3", "\xD0", "\xC1", "\xD3", "\xD0");
        std::fputs("   -       cm      cm      \xF8       cm      cm      cm2      cm4      cm4      cm4       cm6       "
                   "cm      cm      cm      -\n",
                   file);
      }
      if (two) std::fprintf(file, " %3d%s ", number, end ? "E" : "A");
      else std::fprintf(file, " %3d  ", number);
      Print_Unsigned_Zeros(file, "%8.2f%8.2f%8.2f%8.2f%8.2f", sy, sz, angle * kDeg, my - sy, mz - sz);
      Print_Unsigned_Zeros(file, "%9.2f%9.0f%9.0f%9.2f%10.0f", v.area, v.i_1, v.i_2, v.i_t, v.c_m);
      Print_Unsigned_Zeros(file, "%9.2f%8.2f%8.2f%8.2f\n", v.i_m2 > 0.0 ? std::sqrt(v.i_m2) : 0.0, v.r_1, v.r_2,
                           v.r_omega);
    }
  }
  if (started) std::fputs("#END_OF_TEXT\n", file);
  // A section without values has no row: the list says why.
  const std::vector<std::string> missing = Sections_Without_Values();
  if (missing.empty()) return;
  std::fputs("#SHOWTEXT\nKeine Querschnittswerte:\n", file);
  for (const std::string& line : missing) std::fprintf(file, "%s\n", line.c_str());
  std::fputs("#END_OF_TEXT\n", file);
}

void Write_Support_Table(FILE* file) {
  if (!Begin_Output_Chapter(file, 1005)) return;
  bool started = false;
  double x = 0.0;
  char letter = 'A';
  for (BeamSection* n = Get_First_Section(); n; n = n->next) {
    const SectionData* d = n->data;
    if (!d) continue;
    const Support& s = d->support;
    bool row = std::fabs(s.restraint[6]) > 0.009;
    for (int i = 0; i < 6; ++i) row = row || std::fabs(s.restraint[i]) > 0.9;
    if (row) {
      if (!started) {
        started = true;
        std::fputs("#SHOWTABLE\n 1 0 4\n Punktlager an den Abschnittsenden\n \n", file);
        std::fputs(" Das Lager wird um \xA3Y und \xA3Z versetzt von der X-Achse angeordnet und um den Winkel \xDA "
                   "verdreht. Zahlenwerte geben die Federkonstanten an.\n",
                   file);
        std::fputs(" CPX, CPY und CPZ beschreiben die Lager f\x81r die Kraftgr\x94\xE1\x65n in der indizierten Richtung. "
                   "CMX, CMY und CMZ beschreiben die Momenten-\n",
                   file);
        std::fprintf(file, " einspannung um die indizierten Achsen. CM%s ist die W\x94lbbehinderung.\n", "\xB6");
        std::fprintf(file, " 1 1 -1 -1 5 0 0 0 0 0 0 0 %d\n", 2);
        std::fputs(" 13.0 43.0 73.0 83.0 99.0\n", file);
        std::fprintf(file,
                     " Lager bei x      CPX       CPY       CPZ       CMX       CMY       CMZ       CM%s      \xA3Y      "
                     "\xA3Z       \xDA\n",
                     "\xD0");
        std::fputs("   -     m        kN/m      kN/m      kN/m     kNm/-     kNm/-     kNm/-     kN/m\xCE/3\xCEr     cm   "
                   "   cm       \xF8\n",
                   file);
      }
      std::fprintf(file, "   %c%8.2f ", letter, x);
      for (int i = 0; i < 7; ++i) {
        const double v = s.restraint[i];
        const double limit = i < 6 ? 0.9 : 0.009;
        char cell[32];
        if (std::fabs(v) < limit) std::snprintf(cell, sizeof cell, "  ----  ");
        else if (v < 0.0) std::snprintf(cell, sizeof cell, "  fest  ");
        else std::snprintf(cell, sizeof cell, i < 6 ? "%8.0f" : "%8.2f", v);
        cell[8] = '\0';
        std::fprintf(file, "  %s", cell);
      }
      std::fprintf(file, "%7.2f  %7.2f  %6.2f\n", s.geometry[1] * 100.0, s.geometry[2] * 100.0, s.geometry[3] * kDeg);
    }
    x += n->length;
    ++letter;
  }
  if (started) std::fputs("#END_OF_TEXT\n", file);
}

namespace {

template <class T>
T* Item(PtrArr* list, int i) {
  return static_cast<T*>(Get_PtrArr_Item(list, i));
}

void Constant_Cell(FILE* file, int type, double value) {
  if (value < 0.0) std::fputs("        <fest>   ", file);
  else if (type == 7) std::fprintf(file, "  %9.2f %s", value, "kNm\xCE/3\xCEr ");
  else std::fprintf(file, "  %9.0f %s", value, kPointUnit[type]);
}

void End_Cells(FILE* file, const SpringEnd& e) {
  Alignment_Cell(file, Code_Text(kHorizontal, e.ref_y), e.y_offset, false);
  Alignment_Cell(file, Code_Text(kVertical, e.ref_z), e.z_offset, false);
}

const char* const kPictureNote = " vgl. Skizze \x81\x62\x65r Tabelle: Verzeichnis der Abschnitte\n";

}  // namespace

void Write_Spring_Tables(FILE* file) {
  if (!Begin_Output_Chapter(file, 1006)) return;
  bool started = false;
  int number = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++number;
    const SpringSet* set = n->data ? n->data->springs : nullptr;
    if (!set || !set->point_springs) continue;
    for (int i = 0; i < Get_PtrArr_Count(set->point_springs); ++i) {
      const PointSpring* p = Item<PointSpring>(set->point_springs, i);
      const int type = p ? Spring_Type(p->kind) : 0;
      if (!type) continue;
      if (!started) {
        started = true;
        if (Sections_Picture_Written())
          std::fprintf(file, "#SHOWTABLE\n 1 0 2\n Punktfedern innerhalb von Abschnitten\n \n%s", kPictureNote);
        else
          std::fputs("#SHOWTABLE\n 1 0 0\n Punktfedern innerhalb von Abschnitten\n", file);
        std::fputs(" 2 1 -1 -1 4\n 13.0 22.0 48.5 80.0 \n", file);
        std::fputs("  Abschnitt/   Abstand  horizontale   vertikale    Federtyp             Feder-      \xDA\n", file);
        std::fputs(" gemessen von    \xA3x     Ausrichtung  Ausrichtung                      konstante\n", file);
        std::fputs("      -           m         cm           cm            -                kN, m       \xF8\n", file);
      }
      std::fprintf(file, "   %3d/%c      %8.2f", number, Support_Letter(n), n->length * p->end.position);
      End_Cells(file, p->end);
      std::fprintf(file, "   %s", kSpringText[type]);
      Constant_Cell(file, type, p->end.value);
      std::fprintf(file, " %6.2f\n", p->end.angle * kDeg);
    }
  }
  if (started) std::fputs("#END_OF_TEXT\n", file);

  started = false;
  number = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++number;
    const SpringSet* set = n->data ? n->data->springs : nullptr;
    if (!set || !set->line_springs) continue;
    for (int i = 0; i < Get_PtrArr_Count(set->line_springs); ++i) {
      const LineSpring* l = Item<LineSpring>(set->line_springs, i);
      const int type = l ? Spring_Type(l->kind) : 0;
      if (!type) continue;
      if (!started) {
        started = true;
        if (Is_Output_Selected(0, 1203)) {
          std::fputs("#SHOWGRAFIC\n1 0 0\n Linienfedern innerhalb von Abschnitten\n0 0 0\n-1\n0 19.0 1.5 0\n", file);
          std::fputs("27 0.1 0.1 %FONT%\\Linienfeder.ocm\n0\n#SHOWTABLE\n 0 0 0\n", file);
        } else {
          std::fputs("#SHOWTABLE\n 1 0 0\n Linienfedern innerhalb von Abschnitten\n", file);
        }
        std::fputs(" 2 1 -1 -1 3\n 9.5 26.5 73.5 \n", file);
        std::fputs(" Abschnitt     Federtyp         Ort         xa   horizontale   vertikale   Drehwinkel\n", file);
        std::fputs("            Federkonstante                  xe   Ausrichtung  Ausrichtung      \xDA\n", file);
        std::fputs("     -          kN, m           -           m           cm           cm        \xF8\n", file);
      }
      std::fprintf(file, "%6d       %s    am Anfang:  %6.2f", number, kSpringText[type], n->length * l->start.position);
      End_Cells(file, l->start);
      std::fprintf(file, "%9.2f\n", l->start.angle * kDeg);
      if (l->end.value < 0.0) std::fputs("                <fest>    ", file);
      else if (type == 7) std::fprintf(file, "          %10.2f %s", l->start.value, "kNm\xCE/2\xCEr ");
      else std::fprintf(file, "          %10.0f %s", l->start.value, kLineUnit[type]);
      // The end point of a line spring keeps its distance from the span's end.
      std::fprintf(file, "     am Ende:  %6.2f", n->length * (1.0 - l->end.position));
      End_Cells(file, l->end);
      std::fputs("\n", file);
    }
  }
  if (started) std::fputs("#END_OF_TEXT\n", file);
}

void Write_Hinge_Table(FILE* file) {
  if (!Begin_Output_Chapter(file, 1013)) return;
  bool started = false;
  int number = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    ++number;
    const SpringSet* set = n->data ? n->data->springs : nullptr;
    if (!set || !set->hinge_springs) continue;
    for (int i = 0; i < Get_PtrArr_Count(set->hinge_springs); ++i) {
      const HingeSpring* h = Item<HingeSpring>(set->hinge_springs, i);
      const int type = h ? Spring_Type(h->kind) : 0;
      if (!type || (h->side & HINGE_GENERATED)) continue;
      if (!started) {
        started = true;
        std::fputs(Sections_Picture_Written() ? "#SHOWTABLE\n 1 0 2\n" : "#SHOWTABLE\n 1 0 0\n", file);
        std::fputs(" Gelenke innerhalb von Abschnitten\n", file);
        if (Sections_Picture_Written()) std::fprintf(file, " \n%s", kPictureNote);
        std::fputs(" 2 1 -1 -1 5\n 13.0 22.0 48.5 80.0 87.0\n", file);
        std::fputs("  Abschnitt/   Abstand  horizontale   vertikale    Gelenktyp            Feder-      \xDA    Schnitt-\n",
                   file);
        std::fputs(" gemessen von    \xA3x     Ausrichtung  Ausrichtung                      konstante           ufer\n",
                   file);
        std::fputs("      -           m         cm           cm            -                kN, m       \xF8\n", file);
      }
      if (h->side & HINGE_FROM_END)
        std::fprintf(file, "  %3d/Ende    %8.2f", number, n->length * (1.0 - h->end.position));
      else
        std::fprintf(file, "  %3d/Anfang  %8.2f", number, n->length * h->end.position);
      End_Cells(file, h->end);
      std::fprintf(file, "   %s", kHingeText[type]);
      Constant_Cell(file, type, h->end.value);
      std::fprintf(file, " %6.2f", h->end.angle * kDeg);
      std::fprintf(file, "   %s\n", (h->side & 0xFF) == 1 ? "rechts" : "links ");
    }
  }
  if (started) std::fputs("#END_OF_TEXT\n", file);
}
