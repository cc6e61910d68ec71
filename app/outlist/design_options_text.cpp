// Design-option text of the output list: what the calculation assumed and
// which cross-section checks it runs, in flowing text and small tables.
#include "app/outlist/design_options_text.h"

#include "app/options/global_options.h"
#include "app/outlist/outsel_chapter.h"
#include "brellib/system/system0.h"
#include "brellib/system/usersteel.h"
#include "graftool/qujoxprn.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kalkextr/store/resultfile.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/tsv.h"
#include "kalkextr/tsv/tsv_ex.h"
#include "nad/nad_active.h"
#include "nad/nad_ec3.h"
#include "nad/nad_normen.h"
#include "app/options/design_code.h"

namespace {

int Is_Second_Order_Type(int typ) { return typ == 12 || typ == 212 || typ == 998; }

void Heading(FILE* file, const char* text) {
  QJOX_setTextStyle(5);
  QJOX_printText(file, "%s", text);
  QJOX_setTextFlags(256);
  QJOX_breakParagraph();
  QJOX_setTextStyle(4);
}

void Write_General_Chapter(FILE* file, int second_order) {
  const GlobalOptions& g = Global_Options();
  QJOX_beginText();
  Heading(file, "allgemeine Informationen\n");
  QJOX_printText(file, "%s",
                 "Die Ausdehnung der L\x84ngsachse des Tr\x84gers orientiert sich an der globalen X-Achse.\n");
  QJOX_printText(file, "%s", "Die Eigengewichtslasten wirken in Richtung ");
  switch (g.gravityChoice) {
    case 0: QJOX_printText(file, "%s", "der X-Achse.\n"); break;
    case 1: QJOX_printText(file, "%s", "der Y-Achse.\n"); break;
    case 2: QJOX_printText(file, "%s", "der Z-Achse.\n"); break;
    default:
      QJOX_printText(file, "des Vektors G mit GX=%8.5f, GY=%8.5f und GZ=%8.5f.\n", g.gravityVector[0],
                     g.gravityVector[1], g.gravityVector[2]);
  }
  const bool warping = (g.calcFlags & CALC_WARPING) != 0;
  const bool wagner = (g.calcFlags & CALC_WAGNER) != 0;
  const char* effects =
      warping && wagner
          ? "Die Berechnung erfolgt unter Ber\x81\x63ksichtigung der W\x94lbkrafttorsion und des Wagnereffektes.\n"
      : !warping && !wagner
          ? "Die Berechnung erfolgt ohne Ber\x81\x63ksichtigung der W\x94lbkrafttorsion und des Wagnereffektes.\n"
      : warping ? "Die Berechnung erfolgt unter Ber\x81\x63ksichtigung der W\x94lbkrafttorsion nicht jedoch des "
                  "Wagnereffektes.\n"
                : "Die Berechnung erfolgt unter Ber\x81\x63ksichtigung des Wagnereffektes nicht jedoch der "
                  "W\x94lbkrafttorsion.\n";
  QJOX_printText(file, "%s", effects);
  if (!second_order) {
    QJOX_printText(file, "%s",
                   "Die Schnittgr\x94\xE1\x65n und Verformungen werden allein nach Theorie I.Ordnung ermittelt.\n");
    QJOX_finishText(file);
    return;
  }
  QJOX_printText(file, "%s",
                 (g.calcFlags & CALC_IMPERFECT_DEFORMATIONS)
                     ? "Die Verformungen der Lastkollektive enthalten die Imperfektionen.\n"
                     : "Die Verformungen der Lastkollektive enthalten nicht die Imperfektionen.\n");
  QJOX_breakParagraph();
  QJOX_printText(file, "Bei der nichtlinearen Berechnung werden maximal %d Iterationen pro Lastkollektiv durchgef\x81hrt.\n",
                 g.iteration.maxIterations);
  QJOX_printText(file, "%s",
                 "Konvergenzkriterium: Die Iteration wird beendet, wenn die Differenzen in den Ergebnissen zweier \n");
  QJOX_printText(file, "%s",
                 "aufeinanderfolgender Iterationen an keiner Stelle die nachfolgend aufgef\x81hrten Toleranzen "
                 "\x81\x62\x65rschreiten.\n");
  QJOX_finishText(file);
  const IterationSettings& it = g.iteration;
  std::fputs("#SHOWTABLE\n", file);
  std::fputs(" 0 0 0\n", file);
  std::fputs(" 1 0 -1 -1 1\n", file);
  std::fputs(" 16.0\n", file);
  std::fputs(" Kriterium        Toleranz\n", file);
  std::fprintf(file, " Verschiebungen   %8.5f mm\n", it.disp_tol[0] * 1000.0);
  std::fprintf(file, " Verdrehungen     %8.5f \x89\n", it.disp_tol[3] * 1000.0);
  std::fprintf(file, " Verdrillungen    %8.5f \x89/m\n", it.disp_tol[6] * 1000.0);
  std::fprintf(file, " Schnittkr\x84\x66te    %8.5f kN\n", it.force_tol[0]);
  std::fprintf(file, " Momente          %8.5f kNm\n", it.force_tol[3]);
  if (warping) std::fprintf(file, " W\x94lbbimoment     %8.5f kNm\xFD\n", it.force_tol[6]);
  std::fputs("#END_OF_TEXT\n", file);
}

void Box(FILE* file, double y, int on) { std::fprintf(file, "34 0.4 %.2f %s\n", y, on ? "Okay_Box" : "Empty_Box"); }

// The DIN 18800 elastic check: sentence, paragraph end, the picture of the
// chosen partial checks.
void Write_Din_Elastic(FILE* file) {
  const CheckOptions& c = Global_Options().check;
  QJOX_printText(file, "%s", " wird der elastische Querschnittsnachweis nach DIN 18800, Element 747 gef\x81hrt.\n");
  QJOX_finishText(file);
  std::fputs("#SHOWGRAFIC\n0 1 0\n Dieser enth\x84lt die nachfolgend ausgew\x84hlten Teilnachweise:\n0 0 0\n-1\n"
             "0 15.5 1.45 0\n7 4\n",
             file);
  std::fputs("2 1.0 0.50 \xAENormalspannungen (Gl. 31)\xAF\n", file);
  std::fputs("2 1.0 0.95 \xAESchubspannungen (Gl. 32)\xAF\n", file);
  std::fputs("2 1.0 1.40 \xAEVergleichsspannungen (Gl. 33)\xAF\n", file);
  Box(file, 0.50, c.dinNormalStress);
  Box(file, 0.95, c.dinShearStress);
  Box(file, 1.40, c.dinEquivalentStress);
  if (c.dinNormalStress && c.dinShearStress && c.dinEquivalentStress && c.dinLocalPlasticity) {
    std::fputs("0\n#SHOWGRAFIC\n0 1 0\n \x99rtlich begrenztes Plastizieren wird nach folgenden Kriterien erlaubt:\n"
               "0 0 0\n-1\n0 15.5 1.45 0\n27 1.0 0.2 %FONT%\\NCHWOPTS.OCM\n",
               file);
    Box(file, 0.50, c.dinEl747);
    Box(file, 0.95, c.dinEl749);
    Box(file, 1.40, c.dinEl750);
  } else {
    std::fputs("2 8.0 0.50 \xAE\x99rtlich begrenztes Plastizieren\xAF\n", file);
    std::fputs("2 8.0 0.95 \xAEwird nicht erlaubt.\xAF\n", file);
  }
  std::fputs("0\n", file);
}

// Whether the plastic check of the chosen method, or else the partial
// internal forces method, can handle the cross-section in the middle of a
// section.  Sections whose cross-section cannot be converted count as
// handled: nothing is known against them.
bool Plastic_Check_Applies(const QTyp* q, int method) {
  struct {
    CalcSection section;
    CalcSectionValues values;
    char name[CALC_SECTION_NAME_SIZE + 8];
    unsigned char spare[1000];  // room the conversion may use behind the records
  } s{};
  s.section.grade = q->grade;
  s.section.kind = CALC_SECTION_NONE;
  s.section.shape_type = 4;
  if (!QTyp_To_Calc_Section(q, 0.5, &s.section, &s.values, s.name)) return true;
  if (method == 2 && PLO_Is_Applicable(&s.section, nullptr, &s.values)) return true;
  if (method == 3 && TSV_Ex_Is_Applicable(&s.section, &s.values, s.name)) return true;
  return TSV_Is_Applicable(&s.section, &s.values, s.name) != 0;
}

// The sections that the plastic check cannot handle, with the elastic
// sentence that holds for them; ends the paragraph.
void Write_Non_Plastic_Sections(FILE* file, bool din) {
  const int method = Global_Options().check.checkMethod;
  int listed = 0;
  for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
    const QTyp* q = n->data ? static_cast<const QTyp*>(n->data->cross_section) : nullptr;
    if (!q || Plastic_Check_Applies(q, method)) continue;
    if (listed++ == 0) {
      QJOX_breakParagraph();
      QJOX_printText(file, "%s",
                     "Folgenden Abschnitten sind Querschnitte zugeordnet, die nicht plastisch nachgewiesen werden "
                     "k\x94nnen:\n");
      QJOX_printText(file, "   %d", n->number);
    } else {
      QJOX_printText(file, ", %d", n->number);
    }
  }
  if (!listed) {
    QJOX_finishText(file);
    return;
  }
  QJOX_printText(file, "%s", "\n");
  QJOX_breakParagraph();
  QJOX_printText(file, "%s", "F\x81r diese Abschnitte");
  if (din) {
    Write_Din_Elastic(file);
    return;
  }
  QJOX_printText(file, "%s",
                 " wird der elastische Querschnittsnachweis nach DIN EN 1993-1-1 Abschnitt 6.2.1(5) gef\x81hrt.\n");
  QJOX_finishText(file);
}

const char* Annex_Display_Name() {
  const char* name = Get_NAD_Display_Name();
  return name && *name ? name : "????";
}

// Chapter 1002; answers 1 when the Eurocode parameter chapter may follow.
int Write_Check_Options_Chapter(FILE* file) {
  const GlobalOptions& g = Global_Options();
  const CheckOptions& c = g.check;
  QJOX_beginText();
  Heading(file, "Nachweisoptionen\n");
  if (!Eurocode_In_Force()) {
    if (c.limitCt) {
      QJOX_printText(file, "%s", "Es werden die Grenzwerte grenz (c/t) nach DIN 18800 Tabelle 12-14, 15 und 18 nachgewiesen.\n");
      QJOX_printText(file, "%s", "Au\xE1\x65rdem");
    } else {
      QJOX_printText(file, "%s",
                     "Die Grenzwerte grenz (c/t) nach DIN 18800 Tabelle 12-14, 15 und 18 werden nicht nachgewiesen.\n");
      QJOX_printText(file, "%s", "Es");
    }
    if (c.checkMethod == 0) {
      Write_Din_Elastic(file);
      return 0;
    }
    QJOX_printText(file, "%s", " wird der plastische Querschnittsnachweis nach DIN 18800, Element 757 gef\x81hrt.\n");
    QJOX_printText(file, "%s",
                   "Die Grenztragf\x84higkeit wird nach dem Teilschnittgr\x94\xE1\x65nverfahren mit Umlagerung (ARNDSEN) "
                   "ermittelt.\n");
    QJOX_printText(file, "%s",
                   c.noMomentLimit ? "Es erfolgt keine Begrenzung der Grenzbiegemomente nach Element 755.\n"
                                   : "Die plastischen Grenzbiegemomente werden nach Element 755 begrenzt.\n");
    Write_Non_Plastic_Sections(file, true);
    return 0;
  }
  QJOX_printText(file, "%s", "Ergebnisse nach DIN EN 1993:2010");
  if (Get_NAD_EC3()) QJOX_printText(file, ", NA %s\n", Annex_Display_Name());
  if (const char* note = NAD_Unread_Note()) QJOX_printText(file, "\n%s\n", note);
  QJOX_printText(file, "%s", "\n");
  if (c.limitCt) {
    QJOX_printText(file, "%s", "Es werden die Grenzwerte grenz (c/t) nach DIN EN 1993-1-1 Tabelle 5.2 nachgewiesen.\n");
    QJOX_printText(file, "%s", "Au\xE1\x65rdem");
  } else {
    QJOX_printText(file, "%s", "Die Grenzwerte grenz (c/t) nach DIN EN 1993-1-1 Tabelle 5.2 werden nicht nachgewiesen.\n");
    QJOX_printText(file, "%s", "Es");
  }
  if (c.checkMethod == 0) {
    QJOX_printText(file, "%s",
                   " wird der elastische Querschnittsnachweis nach DIN EN 1993-1-1 Abschnitt 6.2.1(5) gef\x81hrt.\n");
    QJOX_finishText(file);
    return 1;
  }
  QJOX_printText(file, "%s",
                 " wird der plastische Querschnittsnachweis nach DIN EN 1993-1-1 Abschnitt 6.2.1(6) gef\x81hrt.\n");
  const char* three_plate =
      "F\x81r Dreiblechquerschnitte wird das Teilschnittgr\x94\xE1\x65nverfahren mit Umlagerung (ARNDSEN) verwendet.\n";
  switch (c.checkMethod) {
    case 1:
      QJOX_printText(file, "%s",
                     "Die Grenztragf\x84higkeit wird nach dem Teilschnittgr\x94\xE1\x65nverfahren mit Umlagerung "
                     "(ARNDSEN) ermittelt.\n");
      break;
    case 2:
      QJOX_printText(file, "%s", "Die Grenztragf\x84higkeit wird nach dem Verfahren der Dehnungsiteration ermittelt.\n");
      if (c.tsvThreePlate) QJOX_printText(file, "%s", three_plate);
      if (c.noShearIteration)
        QJOX_printText(file, "%s", "Es erfolgt keine Iteration der Schubausnutzung.\n");
      else
        QJOX_printText(file,
                       "Die Schubausnutzung wird iterativ der Normalkraftausnutzung angepasst (Genauigkeit %.4g).\n",
                       c.iterationAccuracy);
      break;
    default:
      QJOX_printText(file, "%s",
                     "Die Grenztragf\x84higkeit wird nach dem erweiterten Teilschnittgr\x94\xE1\x65nverfahren ermittelt.\n");
      if (c.plasticMethodWord & (1 << 16))
        QJOX_printText(file, "%s",
                       "Die Tragf\x84higkeit der Querschnittsteile wird unter Ber\x81\x63ksichtigung der Querbiegung "
                       "berechnet.\n");
      if (c.plasticMethodWord & (1 << 17))
        QJOX_printText(file, "%s", "Es erfolgt eine Umlagerung der schuberzeugenden Teilschnittgr\x94\xE1\x65n.\n");
      if (c.plasticMethodWord & (1 << 18))
        QJOX_printText(file, "%s", "Die Gleichgewichtsbedingung f\x81r das W\x94lbbimoment wird vernachl\x84ssigt.\n");
      if (c.tsvThreePlate) QJOX_printText(file, "%s", three_plate);
  }
  QJOX_printText(file, "%s",
                 c.noMomentLimit ? "Es erfolgt keine Begrenzung der Grenzbiegemomente.\n"
                                 : "Die plastischen Grenzbiegemomente werden begrenzt.\n");
  Write_Non_Plastic_Sections(file, false);
  return 1;
}

void Factor_Row(FILE* file, int index, double value, const char* meaning) {
  char symbol[16];
  std::snprintf(symbol, sizeof symbol, "\xC0\xCE\\M%d\xCEr", index);
  std::fprintf(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

void Write_EC3_Parameters(FILE* file) {
  const NAD_EC3_Parameter* ec3 = Get_NAD_EC3();
  if (!ec3) return;
  std::fputs("#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n", file);
  NormDescription lines{};
  const int n = Get_Norm_Description(12, &lines);
  for (int i = 0; i < n && i < 6; ++i)
    if (lines.Zeile[i]) std::fprintf(file, " %s\n", lines.Zeile[i]);
  std::fputs("#END_OF_TEXT\n", file);
  const char* note = NAD_Unread_Note();
  std::fprintf(file, "#SHOWTABLE\n1 1 %d\n", note ? 1 : 0);
  std::fputs(" DIN EN 1993-1-1 Nachweisparameter\n", file);
  std::fprintf(file, " NA %s\n", Annex_Display_Name());
  if (note) std::fprintf(file, " %s\n", note);
  std::fputs("1 0 -1 -1 2\n 12 42\n", file);
  std::fputs(" Kapitel      Wert                          Bedeutung\n", file);
  std::fputs(" 6.1(1)       st\x84ndige/vor\x81\x62\x65rg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n", file);
  Factor_Row(file, 0, ec3->EC3_1.gamma_M0, "Querschnittsversagen");
  Factor_Row(file, 1, ec3->EC3_1.gamma_M1, "Stabilit\x84tsversagen");
  std::fputs("              au\xE1\x65rgew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n", file);
  Factor_Row(file, 0, ec3->EC3_1.gamma_M0_acc, "Querschnittsversagen");
  Factor_Row(file, 1, ec3->EC3_1.gamma_M1_acc, "Stabilit\x84tsversagen");
  std::fputs("#END_OF_TEXT\n", file);
}

}  // namespace

void Write_Design_Options_Text(FILE* file) {
  const Nachweisgruppe* group = Current_Nachweisgruppe;
  const int checks = group ? Count_Nachweise(group) : 0;
  const int second_order = group ? Count_Nachweisgruppe_Lastkollektive(group, Is_Second_Order_Type) : 0;
  if (Begin_Output_Chapter(file, 1001)) Write_General_Chapter(file, second_order > 0);
  int ec3_chapter = 0;
  if (checks > 0 && Begin_Output_Chapter(file, 1002)) ec3_chapter = Write_Check_Options_Chapter(file);
  (void)ec3_chapter;
  if (checks > 0 && Eurocode_In_Force() && Get_NAD_EC3() && Begin_Output_Chapter(file, 1010))
    Write_EC3_Parameters(file);
  if (Begin_Output_Chapter(file, 1012)) Print_User_Steel_Grades(file);
}

void Write_General_Information(FILE* file) { Write_Design_Options_Text(file); }
