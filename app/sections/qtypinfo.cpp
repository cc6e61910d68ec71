// qtypinfo: info-text description of a cross-section type record.  Texts
// carry the output-list escapes (0xCE + 'b' bold, 'r' normal, '\\'
// subscript, '/' superscript) and the output font's glyphs for the
// principal axes (0xC1, 0xD3), the longitudinal axis (0xD1), the warping
// ordinate (0xD0) and the principal angle (0xBA).
#include "app/sections/qtypinfo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/options/design_code.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kalkextr/grades/stguete.h"
#include "platform/graphics_tools/infotext.h"
#include "platform/ui_runtime/numfmt.h"

namespace {

const char kAxis1[] = "\xC1";
const char kAxis2[] = "\xD3";
const char kAxisX[] = "\xD1";
const char kOmega[] = "\xD0";
const char kAngle[] = "\xBA";

// Ring of number texts, so that one line can format several numbers.
const char* Num(double v, int decimals = 2) {
  static char ring[24][40];
  static int next = 0;
  char* b = ring[next];
  next = (next + 1) % 24;
  if (!formatNumber(v, 0, 0, 0, decimals, b)) return "****";
  return b;
}

bool Convert(const QTyp* q, double x, CalcSection* s, char* name) {
  return QTyp_To_Calc_Section(q, x, s, &s->values, name) == 1;
}

bool Build(const CalcSection* s, const char* name) {
  return QTyp_Build_Line_Model(nullptr, s, &s->values, name, 1) == 1;
}

}  // namespace

void CalcSection_Info_Dimensions(InfoText* info, const CalcSection* section, const CalcSectionValues* values,
                                 const char* name) {
  if (!info || !section) return;
  const char* nm = name ? name : section->name;
  const int kind = section->kind;
  if (kind < 0) {
    addInfoText(info, "Allgemeiner Querschnitt");
    return;
  }
  if (kind == CALC_SECTION_IMPORTED) {
    const char* q = std::strstr(nm, "#Q");
    int n = 0;
    const QImportSection* r = nullptr;
    if (q && std::sscanf(q + 2, " %d", &n) == 1) r = Get_Imported_Section_By_Number(n);
    const char* title = r ? Get_Imported_Section_Name(r) : nullptr;
    addInfoText(info, "Benutzerdefinierter Querschnitt: %s", title && *title ? title : (q ? q : ""));
    return;
  }
  if (kind == CALC_SECTION_ROLLED) {
    // The name text is the turn mark, three blanks and the blank-padded name.
    std::string profile = std::strlen(nm) > 4 ? nm + 4 : "";
    profile.erase(profile.find_last_not_of(' ') + 1);
    addInfoText(info, "Profil:  %s", profile.c_str());
    return;
  }
  int shown = kind == 11 ? 12 : kind == 12 ? 13 : kind == 13 ? 11 : kind;
  addInfoText(info, "Querschnitts-Typ S%d mit", shown);
  const float* f = values ? values->dim : section->values.dim;
  double d1 = f[0], d2 = f[1], d3 = f[2], d4 = f[3], d5 = f[4], d6 = f[5], d7 = f[6], d8 = f[7];
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
      addInfoText(info, "h = %s cm,  s = %s cm,  b = %s cm,  t = %s cm", Num(d1), Num(d3), Num(d2), Num(d4));
      break;
    case 7:
      addInfoText(info, "r\xCE\\a\xCEr = %s cm,  r\xCE\\i\xCEr = %s cm", Num(d1 / 2), Num(d1 / 2 - d3));
      break;
    case 8:
      addInfoText(info, "h = %s cm,  s = %s cm,  b = %s cm,  b\xCE\\\x81\xCEr = %s cm,  t = %s cm", Num(d8),
                  Num(d7 / 2), Num(d5), Num(d3), Num(d6));
      break;
    case 9:
      addInfoText(info, "h = %s cm,  s = %s cm,  b\xCE\\o\xCEr = %s cm,  b\xCE\\o\x81\xCEr = %s cm", Num(d8),
                  Num(d7 / 2), Num(d5), Num(d3));
      addInfoText(info, "t\xCE\\o\xCEr = %s cm,  b\xCE\\u\xCEr = %s cm,  b\xCE\\u\x81\xCEr = %s cm,  t\xCE\\u\xCEr = %s cm",
                  Num(d6), Num(d1), Num(d4), Num(d2));
      break;
    case 10:
      addInfoText(info, "h = %s cm,  s = %s cm,  b\xCE\\o\xCEr = %s cm,  b\xCE\\o\x81\xCEr = %s cm", Num(d8),
                  Num(d7 / 2), Num(d5), Num(d3));
      addInfoText(info, "t\xCE\\o\xCEr = %s cm,  t\xCE\\u\x81\xCEr = %s cm,  t\xCE\\u\xCEr = %s cm", Num(d6), Num(d4),
                  Num(d2));
      break;
    case 11: addInfoText(info, "h = %s cm,  b = %s cm", Num(d1), Num(d2)); break;
    case 12: addInfoText(info, "d = %s cm", Num(d1)); break;
    case 13:
      addInfoText(info, "h = %s cm,  s = %s cm,  b\xCE\\o\xCEr = %s cm,  t\xCE\\o\xCEr = %s cm", Num(d1), Num(d4),
                  Num(d5), Num(d2));
      addInfoText(info, "b\xCE\\u\xCEr = %s cm,  t\xCE\\u\xCEr = %s cm", Num(d6), Num(d3));
      break;
    default: addInfoText(info, "?????"); break;
  }
}

void CalcSection_Info_Values(InfoText* info, int grade) {
  if (!info) return;
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_SectionValues& v = sec->values;
  if (sec->cell_count > 0) addInfoTextRow(info, 2, "Anzahl geschlossener Zellen = %d", sec->cell_count);
  addInfoTextRow(info, 2, "Abmessungen");
  addInfoText(info, "y\xCE\\min\xCEr = %s cm,  y\xCE\\max\xCEr = %s cm,  z\xCE\\min\xCEr = %s cm,  z\xCE\\max\xCEr = %s cm",
              Num(v.y_min), Num(v.y_max), Num(v.z_min), Num(v.z_max));
  addInfoText(info, "A = %s cm\xCE/2\xCEr,  b = %s cm,  h = %s cm,  t\xCE\\max\xCEr = %s mm", Num(v.A),
              Num(v.y_max - v.y_min), Num(v.z_max - v.z_min), Num(v.t_max * 10, 1));
  addInfoTextRow(info, 2, "Schwerpunkt und Tr\x84gheitsmomente");
  const bool alpha0 = std::fabs(v.alpha) <= 1e-6;
  if (alpha0) appendInfoText(info, " (lmn = %s%s%s)", kAxisX, kAxis1, kAxis2);
  addInfoText(info, "y\xCE\\S\xCEr = %s cm,  z\xCE\\S\xCEr = %s cm,  %s = %s \xF8", Num(v.y_S), Num(v.z_S), kAngle,
              Num(v.alpha * 180.0 / M_PI));
  if (!alpha0)
    addInfoText(info, "I\xCE\\mm\xCEr = %s cm\xCE/4\xCEr,  I\xCE\\nn\xCEr = %s cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = %s cm\xCE/4\xCEr",
                Num(v.I_mm), Num(v.I_nn), Num(v.I_mn));
  addInfoText(info, "I\xCE\\%s\xCEr = %s cm\xCE/4\xCEr,  I\xCE\\%s\xCEr = %s cm\xCE/4\xCEr", kAxis1, Num(v.I_eta), kAxis2,
              Num(v.I_zeta));
  // A model given by its values only (no lines) has no shear centre.
  if (!sec->first_line) {
    addInfoTextRow(info, 2, "Torsionswerte");
    addInfoText(info, "I\xCE\\T\xCEr = %s cm\xCE/4\xCEr,  C\xCE\\M\xCEr = %s cm\xCE/6\xCEr", Num(v.I_T, 3), Num(v.C_M));
    return;
  }
  addInfoTextRow(info, 2, "Schubmittelpunkt, Querschnittsstrecken und Torsionswerte");
  const double dy = v.y_M - v.y_S, dz = v.z_M - v.z_S;
  const bool off_y = std::fabs(dy) > 1e-6, off_z = std::fabs(dz) > 1e-6;
  if (!off_y && !off_z) {
    appendInfoText(info, " (S = M)");
    addInfoText(info, "y\xCE\\M\xCEr = %s cm,  z\xCE\\M\xCEr = %s cm", Num(v.y_M), Num(v.z_M));
  } else {
    addInfoText(info, "y\xCE\\M\xCEr = %s cm,  z\xCE\\M\xCEr = %s cm", Num(v.y_M), Num(v.z_M));
    if (off_y) appendInfoText(info, ",  y\xCE\\M\xCEr-y\xCE\\S\xCEr = %s cm", Num(dy));
    if (off_z) appendInfoText(info, ",  z\xCE\\M\xCEr-z\xCE\\S\xCEr = %s cm", Num(dz));
  }
  double m = dy, n = dz;
  if (!alpha0) {
    m = dy * std::cos(v.alpha) + dz * std::sin(v.alpha);
    n = dz * std::cos(v.alpha) - dy * std::sin(v.alpha);
    if (off_y || off_z)
      addInfoText(info, "%s\xCE\\M\xCEr = %s cm,  %s\xCE\\M\xCEr = %s cm", kAxis1, Num(m), kAxis2, Num(n));
  }
  const double i_M = std::sqrt(std::fabs(m * m + n * n + v.i_p2));
  addInfoText(info, "i\xCE\\M\xCEr = %s cm,  r\xCE\\%s\xCEr = %s cm,  r\xCE\\%s\xCEr = %s cm,  r\xCE\\%s\xCEr = %s",
              Num(i_M), kAxis1, Num(v.K_eta - 2 * m), kAxis2, Num(v.K_zeta - 2 * n), kOmega, Num(v.r_omega));
  addInfoText(info, "I\xCE\\T\xCEr = %s cm\xCE/4\xCEr,  C\xCE\\M\xCEr = %s cm\xCE/6\xCEr", Num(v.I_T, 3), Num(v.C_M));
  if (off_y || off_z) appendInfoText(info, ",  C\xCE\\S\xCEr = %s cm\xCE/6\xCEr", Num(v.C_S));
  const StahlGuete* g = Get_Stahlguete(grade);
  if (g && g->G * v.I_T != 0)
    appendInfoText(info, ",  l\xCE\\%s\xCEr = %s cm", kOmega, Num(std::sqrt(std::fabs(g->E * v.C_M / (g->G * v.I_T)))));
  addInfoText(info, "%s\xCE\\min\xCEr = %s cm\xCE/2\xCEr,  %s\xCE\\max\xCEr = %s cm\xCE/2\xCEr", kOmega, Num(v.omega_min),
              kOmega, Num(v.omega_max));
}

int QTypOps_Info(void* info_text, const SectionData* record) {
  auto* info = static_cast<InfoText*>(info_text);
  if (!info || !record || !record->cross_section) return 0;
  const QTyp* q = static_cast<const QTyp*>(record->cross_section);
  const int key = Make_Steel_Grade_Key(q->grade);
  const StahlGuete* g = Get_Stahlguete(key);
  addInfoTextRow(info, 0, "\xCE" "bMATERIAL\xCEr");
  if (g) {
    addInfoText(info, "Stahl %s  mit  \xC0\xCE\\M,EMod\xCEr = %s,  %s\xCE\\T\xCEr = %.0f 10\xCE/-6\xCEr K\xCE/-1\xCEr",
                g->name, Num(q->gamma * 0.01), kAngle, g->alpha_T * 1e6);
    addInfoText(info, "f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr,  E = %.0f MN/m\xCE/2\xCEr,  G = %.0f MN/m\xCE/2\xCEr", g->fy_1,
                g->E, g->G);
  } else {
    addInfoText(info, "Stahl ?????");
  }
  CalcSection s{};
  char name[CALC_SECTION_NAME_SIZE];
  if (!Convert(q, 0, &s, name)) return 1;
  const char* heading = "\xCE" "bQUERSCHNITT%s\xCEr";
  const char* values_heading = "\xCE" "bQUERSCHNITTSWERTE%s\xCEr";
  if (q->haunch) {
    addInfoTextRow(info, 0, heading, " (Anfang)");
    CalcSection_Info_Dimensions(info, &s, &s.values, name);
    if (!Convert(q, 1, &s, name)) return 1;
    addInfoTextRow(info, 0, heading, " (Ende)");
    CalcSection_Info_Dimensions(info, &s, &s.values, name);
    if (!Convert(q, 0, &s, name)) return 1;
  } else {
    addInfoTextRow(info, 0, heading, "");
    CalcSection_Info_Dimensions(info, &s, &s.values, name);
  }
  if (!Build(&s, name)) return 1;
  if (q->haunch) {
    addInfoTextRow(info, 0, values_heading, " (Anfang)");
    CalcSection_Info_Values(info, g ? key : -1);
    if (!Convert(q, 1, &s, name) || !Build(&s, name)) return 1;
    addInfoTextRow(info, 0, values_heading, " (Ende)");
    CalcSection_Info_Values(info, g ? key : -1);
  } else {
    addInfoTextRow(info, 0, values_heading, "");
    CalcSection_Info_Values(info, g ? key : -1);
  }
  return 1;
}
