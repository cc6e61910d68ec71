// tsv_text.cpp - the result text of the partial-internal-forces check at a
// point, written into the open output list (code page 850, output-list
// escapes; moments in kNm).
#include <cstdio>

#include "kalkextr/tsv/tsv.h"

// Output-list escapes: subscript on, back to normal text.
#define SUB "\xCE\\"
// SUB and END are literals that the compiler joins into the format strings, so neither may contain
// a percent sign. Each SUB needs its END, or the text after it stays subscript.
#define END "\xCE" "r"
// "Teilschnittgrößen" in code page 850.
#define TSG_WORD "Teilschnittgr\x94" "\xE1" "en"

namespace {
const char* const LE = "\xF3";     // bound sign
const char* const RES = "\x88";    // resulting utilisation
const char* const TAU = "\xD6";    // shear
const char* const SIG = "\xCC";    // total
const char* const ETA = "\xC1";    // reduction factor

void shear_line(FILE* f, const char* p, const TSV_Result* r) {
  std::fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M" SUB "xp" END " = %.2f kNm  %s  U" SUB "%s" END
               " = %.3f\n", p, r->V_s, r->M_xp_s * 0.01, RES, TAU, r->U_tau);
}
}  // namespace

// Returns 0 only without a file or a result, and 1 even if the flags let no line through. The
// unnamed int is not used. The prefix is passed as an argument, so a percent sign in it does no
// harm, and it is repeated at the start of each output line.
int TSV_Print_Result(FILE* f, int, const char* prefix, const TSV_Result* r) {
  if (!f || !r) return 0;
  const char* p = prefix ? prefix : "";
  const uint32_t fl = r->flags;
  if (fl & TSV_PARTIAL_FORCES) {
    // The round model prints each further line by its own flag, so the text ends where the
    // evaluation stopped. The normal force hangs on TSV_FLANGE_DONE and the moment on TSV_N_DONE.
    if (fl & TSV_ROUND_MODEL) {
      shear_line(f, p, r);
      if (fl & TSV_SHEAR_DONE)
        std::fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s" SUB "y,%s" END " = %.3f\n", p, ETA,
                     TAU, r->rho_s);
      if (fl & TSV_FLANGE_DONE)
        std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U" SUB "N" END
                     " = %.3f\n", p, r->N_min, LE, LE, r->N_max, r->N, RES, r->U_N);
      if (fl & TSV_N_DONE)
        std::fprintf(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U" SUB "My" END
                     " = %.3f\n", p, r->M_min_R * 0.01, LE, LE, r->M_max_R * 0.01, r->M_y_R * 0.01, RES,
                     r->U_My);
      // Needs both flags, as U is the total only once the last stage has run and set it.
      if ((fl & TSV_M_DONE) && (fl & TSV_U_DONE))
        std::fprintf(f, "%sAusnutzung aus " TSG_WORD "verfahren:  U" SUB "%s" END " = %.3f\n", p, SIG, r->U);
    } else if (fl & TSV_RECT_MODEL) {
      shear_line(f, p, r);
      std::fprintf(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M" SUB "y" END " = %.2f kNm  %s  U" SUB "My" END
                   " = %.3f\n", p, r->N, r->M_y_R * 0.01, RES, r->U_My);
      std::fprintf(f, "%sAusnutzung aus y/z-Biegung:  M" SUB "z" END " = %.2f kNm,  U" SUB "My" END
                   " = %.3f  %s  U" SUB "Myz" END " = %.3f\n", p, r->M_Sa_u * 0.01, r->U_My, RES, r->U_MS);
      std::fprintf(f, "%sAusnutzung aus Schub und Biegung:  U" SUB "%s" END " = %.3f\n", p, SIG, r->U);
    } else {
      // Plates that the model does not have are left out of every list below.
      const bool top = fl & TSV_HAS_TOP, bottom = fl & TSV_HAS_BOTTOM, web = fl & TSV_HAS_WEB;
      if (top)
        std::fprintf(f, "%s" TSG_WORD " Gurt oben:  V" SUB "o" END " = %.2f kN,  M" SUB "xp,o" END
                     " = %.2f kNm,  M" SUB "Sa,o" END " = %.2f kNm\n", p, r->V_o, r->M_xp_o * 0.01,
                     r->M_Sa_o * 0.01);
      if (bottom)
        std::fprintf(f, "%s" TSG_WORD " Gurt unten:  V" SUB "u" END " = %.2f kN,  M" SUB "xp,u" END
                     " = %.2f kNm,  M" SUB "Sa,u" END " = %.2f kNm\n", p, r->V_u, r->M_xp_u * 0.01,
                     r->M_Sa_u * 0.01);
      if (web)
        std::fprintf(f, "%s" TSG_WORD " Steg:  V" SUB "s" END " = %.2f kN,  M" SUB "xp,s" END " = %.2f kNm\n",
                     p, r->V_s, r->M_xp_s * 0.01);
      std::fprintf(f, "%s" TSG_WORD " Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M" SUB "y,s" END
                   " = %.2f kNm\n", p, r->N, r->M_y_s * 0.01);
      std::fprintf(f, "%sAusnutzung aus Schub:", p);
      // sep is empty before the first entry and a comma afterwards, so the list reads correctly
      // whichever plates are present: bottom and web alone give two entries with one comma. It has
      // to be reset before each new list.
      const char* sep = "";
      if (top) { std::fprintf(f, "%s  U" SUB "%s,o" END " = %.3f", sep, TAU, r->U_tau_o); sep = ","; }
      if (bottom) { std::fprintf(f, "%s  U" SUB "%s,u" END " = %.3f", sep, TAU, r->U_tau_u); sep = ","; }
      if (web) { std::fprintf(f, "%s  U" SUB "%s,s" END " = %.3f", sep, TAU, r->U_tau_s); sep = ","; }
      std::fprintf(f, "  %s  U" SUB "%s" END " = %.3f\n", RES, TAU, r->U_tau);
      // The stages are nested here: the reduction factors need the shear stage, the limit forces
      // also the flange stage, and the y moment also the normal force stage. Values of a stage
      // that did not run are not printed.
      if (fl & TSV_SHEAR_DONE) {
        std::fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", p);
        sep = "";
        if (top) { std::fprintf(f, "%s  %s" SUB "y,%s,o" END " = %.3f", sep, ETA, TAU, r->rho_o); sep = ","; }
        if (bottom) { std::fprintf(f, "%s  %s" SUB "y,%s,u" END " = %.3f", sep, ETA, TAU, r->rho_u); sep = ","; }
        if (web) { std::fprintf(f, "%s  %s" SUB "y,%s,s" END " = %.3f", sep, ETA, TAU, r->rho_s); sep = ","; }
        std::fprintf(f, "\n");
        std::fprintf(f, "%sAusnutzung aus Gurtbiegung M" SUB "Sa" END ": ", p);
        sep = "";
        if (top) { std::fprintf(f, "%s  U" SUB "MS,o" END " = %.3f", sep, r->U_MS_o); sep = ","; }
        if (bottom) { std::fprintf(f, "%s  U" SUB "MS,u" END " = %.3f", sep, r->U_MS_u); sep = ","; }
        std::fprintf(f, "  %s  U" SUB "MS" END " = %.3f\n", RES, r->U_MS);
        // In the texts below, the literal is split after the umlaut because the f that follows is
        // a hex digit and would be read as part of the escape.
        if (fl & TSV_FLANGE_DONE) {
          if (top)
            std::fprintf(f, "%sGrenznormalkr\x84" "fte Gurt oben:  %.2f kN %s N" SUB "o" END " %s %.2f kN\n", p,
                         r->N_o_min, LE, LE, r->N_o_max);
          if (bottom)
            std::fprintf(f, "%sGrenznormalkr\x84" "fte Gurt unten:  %.2f kN %s N" SUB "u" END " %s %.2f kN\n", p,
                         r->N_u_min, LE, LE, r->N_u_max);
          if (web)
            std::fprintf(f, "%sGrenznormalkr\x84" "fte Steg:  %.2f kN %s N" SUB "s" END " %s %.2f kN\n", p,
                         r->N_s_min, LE, LE, r->N_s_max);
          std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U" SUB "N" END " = %.3f\n", p,
                       r->N_min, LE, LE, r->N_max, RES, r->U_N);
          if (fl & TSV_N_DONE)
            std::fprintf(f, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M" SUB "y,s" END
                         " %s %.2f kNm  %s  U" SUB "My" END " = %.3f\n", p, r->M_min_s * 0.01, LE, LE,
                         r->M_max_s * 0.01, RES, r->U_My);
        }
      }
    }
  }
  // Tests two flag bits at once: the line appears only if what the mask leaves equals TSV_U_DONE.
  // It stands outside the branch above, so it does not depend on TSV_PARTIAL_FORCES.
  if ((fl & 0x1080000u) == TSV_U_DONE)
    std::fprintf(f, "%sAusnutzung aus Laststeigerung der " TSG_WORD ":  U" SUB "%s,pl" END " = %.3f\n", p, SIG,
                 r->U);
  return 1;
}
