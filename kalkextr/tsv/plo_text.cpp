// plo_text.cpp - the limit-load method's part of the member-check text:
// neutral axis and twist derivative of the limit state, load factors,
// warping imbalance and utilisation; and the look-up of a line's result.
#include <cstdio>

#include "kalkextr/dwqb/dwqb_triangulation.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/plo_nodes.h"

#define SUB "\xCE\\"
#define END "\xCE" "r"
#define SQ "\xCE/2" END

namespace {
const char* const SIG = "\xCC";
const char* const TAU = "\xD6";
const char* const EPS = "\xBE";
const char* const PERMILLE = "\x89";
const char* const MNM2 = " MN/m" SQ;

// The limit strains and stresses at the nodes of the triangulated outline,
// for the whole section and line by line (stresses in MN/m2).
void Print_Node_Stresses(FILE* out, const char* p, uint32_t fl, const PLOResult* r,
                         const PLOLineResults* lines) {
  DWQB_Triangulation* t = DWQB_Triangulate_Outline(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
  if (!t) return;
  double e0, e1, mn[3], mx[3];
  if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, r, lines, &e0, &e1, mn, mx)) {
    if (!(fl & PLO_NO_NORMAL)) {
      std::fprintf(out, "%sGrenzdehnungen des Querschnitts (plast.):", p);
      std::fprintf(out, "  %s" SUB "min" END " = %.2f %s, %s" SUB "max" END " = %.2f %s\n", EPS, e0,
                   PERMILLE, EPS, e1, PERMILLE);
      std::fprintf(out, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
      std::fprintf(out, "  %s" SUB "min" END " = %.2f%s, %s" SUB "max" END " = %.2f%s\n", SIG, mn[0] * 10,
                   MNM2, SIG, mx[0] * 10, MNM2);
    }
    if (!(fl & PLO_NO_SHEAR)) {
      std::fprintf(out, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
      std::fprintf(out, "  %s" SUB "min" END " = %.2f%s, %s" SUB "max" END " = %.2f%s\n", TAU, mn[1] * 10,
                   MNM2, TAU, mx[1] * 10, MNM2);
    }
    std::fprintf(out, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
    std::fprintf(out, "  %s" SUB "V,min" END " = %.2f%s, %s" SUB "V,max" END " = %.2f%s\n", SIG,
                 mn[2] * 10, MNM2, SIG, mx[2] * 10, MNM2);
  } else {
    std::fprintf(out, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
  }
  std::fprintf(out, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m" SQ ":\n", p);
  for (int i = 0; i < lines->count; ++i) {
    const PLOLineResult& l = lines->items[i];
    if (l.kind == 1) {
      std::fprintf(out, "%s%3d:  ", p, l.number);
      std::fprintf(out, "Schweissnaht:  %s = %.2f\n", TAU, r->f_tau * l.shear.tau * 10);
      continue;
    }
    if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(t, l.number, r, lines, &e0, &e1, mn,
                                                                   mx)) {
      std::fprintf(out, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", p,
                   l.number);
      continue;
    }
    std::fprintf(out, "%s%3d:  ", p, l.number);
    std::fprintf(out, "%s" SUB "min" END " = %.2f,  %s" SUB "max" END " = %.2f", SIG, mn[0] * 10, SIG, mx[0] * 10);
    std::fprintf(out, ",  %s = %.2f", TAU, mx[1] * 10);
    std::fprintf(out, ",  %s" SUB "V,min" END " = %.2f,  %s" SUB "V,max" END " = %.2f\n", SIG, mn[2] * 10, SIG,
                 mx[2] * 10);
  }
  DWQB_Free_Triangulation(t);
}

}  // namespace

PLOLineResult* PLO_Find_Line_Result(PLOLineResults* list, int line) {
  if (!list) return nullptr;
  for (int i = 0; i < list->count; ++i)
    if (list->items[i].number == line) return &list->items[i];
  return nullptr;
}

int Print_DWQB_PLO_Result(FILE* out, int, const char* prefix, const double* forces, const PLOResult* r,
                          const PLOLineResults* lines) {
  if (!out || !r) return 0;
  const char* p = prefix ? prefix : "";
  const uint32_t fl = static_cast<uint32_t>(r->flags);
  if (fl & PLO_RESULT) {
    if (!(fl & PLO_NO_NORMAL))
      std::fprintf(out, "%sNulllinie der Grenzdehnungen (plast.):  y" SUB "0" END " = %.2f cm, z" SUB "0" END
                   " = %.2f cm, %s = %.3f \xF8\n", p, r->y0, r->z0, "\xBA", r->alpha0 * 57.29577951308232);
    if (!(fl & PLO_WARPING_OFF))
      std::fprintf(out, "%sVerdrillungsableitung des Grenzzustands (plast.):  %s = %.3f %s/cm" SQ "\n", p,
                   "\xCA", r->plane[3] * 1e-4, "\x89");
  }
  if ((fl & PLO_RESULT) && lines) Print_Node_Stresses(out, p, fl, r, lines);
  if (fl & 0x1000000u) {
    if (fl & PLO_NO_SHEAR) {
      std::fprintf(out, "%sKeine Schubspannungen vorhanden.\n", p);
      if (fl & PLO_NO_NORMAL) std::fprintf(out, "%sKeine Normalspannungen vorhanden.\n", p);
      else
        std::fprintf(out, "%smax. Lastfaktor der Normalspannungen (plast.): f" SUB "%s,pl" END " = %.3f\n", p, SIG,
                     r->f_sigma);
    } else if (fl & PLO_NO_NORMAL) {
      std::fprintf(out, "%smax. Lastfaktor der Schubspannungen (plast.): f" SUB "%s,pl" END " = %.3f\n", p, TAU,
                   r->f_tau);
      std::fprintf(out, "%sKeine Normalspannungen vorhanden.\n", p);
    } else {
      std::fprintf(out, "%sLastfaktor der Schubspannungen (plast.): f" SUB "%s,pl" END " = %.3f\n", p, TAU,
                   r->f_tau);
      std::fprintf(out, "%smax. Lastfaktor der Normalspannungen (plast.): f" SUB "%s,pl" END " = %.3f\n", p, SIG,
                   r->f_sigma);
    }
    if (fl & PLO_WARPING_OFF) {
      const double B = forces ? forces[7] : 0.0;
      std::fprintf(out, "%sVerw\x94lbungsungleichgewicht:  %sB = %.3f kNm" SQ "\n", p, "\xA3",
                   (B * r->f_sigma - r->B_lim) * 1e-4);
      std::fprintf(out, "%sAusnutzung (ohne Verw\x94lbungsgleichgewicht", p);
      if (fl & PLO_NOT_ITERATED) std::fprintf(out, ", ohne Iteration der Schubausnutzung");
      std::fprintf(out, ")");
    } else {
      std::fprintf(out, "%sAusnutzung", p);
      if (fl & PLO_NOT_ITERATED) std::fprintf(out, " (ohne Iteration der Schubausnutzung)");
    }
    std::fprintf(out, ":  U" SUB "%s,pl" END " = %.3f\n", SIG, r->U);
  }
  return 1;
}
