// plo_text.cpp - the limit-load method's part of the member-check text:
// neutral axis and twist derivative of the limit state, load factors,
// warping imbalance and utilisation; and the look-up of a line's result.
#include <cstdio>

#include "kalkextr/tsv/plo.h"

#define SUB "\xCE\\"
#define END "\xCE" "r"
#define SQ "\xCE/2" END

namespace {
const char* const SIG = "\xCC";
const char* const TAU = "\xD6";
}  // namespace

PLOLineResult* PLO_Find_Line_Result(PLOLineResults* list, int line) {
  if (!list) return nullptr;
  for (int i = 0; i < list->count; ++i)
    if (list->items[i].number == line) return &list->items[i];
  return nullptr;
}

int Print_DWQB_PLO_Result(FILE* out, int, const char* prefix, const double* forces, const PLOResult* r,
                          const PLOLineResults*) {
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
