// nchwprint.cpp - the design checks of the editor's model written into an
// output list, and the table of a check's load collectives.
#include "nachweise/checks/nchwprint.h"

#include <cstring>
#include <string>

#include "nachweise/model/nchwdef.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/timber/nchwholz.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwobj.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/model/nchwsort.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/checks/nchwupdate.h"
#include "nad/nad_active.h"
#include "ui/toollaunch.h"
#include "nad/nad_ec5.h"
#include "platform/graphics_tools/jox_layout.h"
#include "kwxlib/kwxtext.h"

namespace {

// Prints the activated checks as table, text and graphic blocks of an output list. Explanations
// and the annex note come first, then for each check its title, remarks, option graphic, rules and
// collectives, and last its objects. One shared record of switches decides which parts appear; it
// is set through the setters before printing and keeps its values between calls. Generating rules
// are run through the shared generator during printing, and their result goes through the same
// table function that serves a check's own collectives in compact form.
struct PrintSwitches {
  int options = 1;
  int combinations = 1;
  int objects = 1;
  int compact = 1;
  int bookmarks = 0;
  char prefix[44] = "";
};
PrintSwitches g_print;


// These types get a design situation column in the collective table.
bool In_Group_S(int typ) { return typ == 31 || typ == 39; }
// Timber types whose collective table shows kmod and gamma_M besides the design situation.
bool In_Group_T(int typ) { return typ == 121 || typ == 125 || typ == 221 || typ == 225; }

const NchwEinwirkungEntry* Action_Of_Case(int number) {
  // Negative numbers stand for imperfections and have no action, so such rows do not influence the
  // design situation.
  const NchwLastfallEntry* lf = number > 0 ? Find_NchwLastfall(number) : nullptr;
  return lf ? lf->action : nullptr;
}

// "A " accidental, "E " seismic, else "SV".
const char* Design_Situation(const NchwLastkollektiv* lk) {
  bool accidental = false, seismic = false;
  for (int i = 0; i < lk->row_count; ++i) {
    const NchwEinwirkungEntry* a = Action_Of_Case(lk->rows[i].lastfall);
    if (!a) continue;
    accidental = accidental || a->kind == 99;
    seismic = seismic || a->kind == 100;
  }
  // Accidental wins when a collective holds both kinds. All three codes are two characters wide,
  // which keeps the columns behind them aligned.
  return accidental ? "A " : seismic ? "E " : "SV";
}

const NchwLkomRow* Row_For(const NchwLastkollektiv* lk, int lastfall) {
  // The first row with this number counts; null tells the caller that the collective does not
  // contain the case.
  for (int i = 0; i < lk->row_count; ++i)
    if (lk->rows[i].lastfall == lastfall) return &lk->rows[i];
  return nullptr;
}

const char* Rule_Text(int code) {
  // Codes are single bit values, so combined bits or 0 end in the text with question marks. A hex
  // escape in a C++ string runs on over following hex digits, which is why letters such as the one
  // in \x63 are escaped too.
  switch (code) {
    case 1: return "\x9A\x62\x65rlagerungsregel: DIN1055-100\n";
    case 2: return "\x9A\x62\x65rlagerungsregel: Eurocode\n";
    case 4: return "\x9A\x62\x65rlagerungsregel: DIN 18800\n";
    case 8: return "\x9A\x62\x65rlagerungsregel: charakteristisch\n";
    case 16: return "\x9A\x62\x65rlagerungsregel: DIN 1072\n";
    case 32: return "\x9A\x62\x65rlagerungsregel: Br\x81\x63kenbau\n";
    default: return "\x9A\x62\x65rlagerungsregel: ?????????\n";
  }
}

// Generation rules code the superposition rule 0 to 5.
const char* Generation_Rule_Text(int code) {
  static const int kBits[6] = {1, 2, 4, 8, 16, 32};
  // Code 3 becomes bit value 8, the characteristic rule; codes outside 0 to 5 become 0 and get the
  // fallback text.
  return Rule_Text(code >= 0 && code < 6 ? kBits[code] : 0);
}

// Design situation of a rule or collective: 0 persistent and transient,
// 1 accidental, 2 seismic.
const char* Situation_Suffix(int situation) {
  return situation == 1 ? " (au\xE1\x65rgew\x94hnliche Bemessungssituation)"
         : situation == 2 ? " (Erdbeben-Bemessungssituation)"
                          : "";
}

// The concrete and reinforcement factors of check type 31 in a situation.
void Concrete_Factors(std::FILE* f, int situation) {
  const double* g = Nchw_Settings.gamma_cs;
  // The settings hold the factors in pairs, concrete first: indices 0 and 1 persistent, 2 and 3
  // accidental, 6 and 7 seismic. The pair at 4 and 5 is printed for check type 33.
  const int k = situation == 1 ? 2 : situation == 2 ? 6 : 0;
  std::fprintf(f, " Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = %.2f, \xC0\xCE\\S\xCEr = %.2f%s\n", g[k], g[k + 1],
               Situation_Suffix(situation));
}

// gamma_M of the timber settings: persistent, seismic, accidental.
double Timber_Gamma(int situation) {
  const double* g = Nchw_Settings.gamma_m;
  // The array order differs from the situation codes: accidental is code 1 but index 2, seismic is
  // code 2 but index 1.
  return situation == 1 ? g[2] : situation == 2 ? g[1] : g[0];
}

void Collective_Timber_Line(std::FILE* f, double gamma, double kmod, int situation) {
  // Unlike the situation suffix, this line also spells out the persistent situation.
  const char* text = situation == 1   ? "au\xE1\x65rgew\x94hnliche Bemessungssituation"
                     : situation == 2 ? "Erdbeben-Bemessungssituation"
                                      : "st\x84ndige und vor\x81\x62\x65rgehende Bemessungssituation";
  std::fprintf(f, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f (%s);  kmod = %.2f\n", gamma, text, kmod);
}

// The object hook for the objects the check applies to, kind by kind; for
// the check types with a second set of objects once more with the negative
// type id.
void Objects_Part(std::FILE* f, const NchwNachweis* n) {
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "nachzuweisende Objekte");
  const NchwTyp* t = n->typ;
  if (!t) return;
  const int passes = t->id == 124 || t->id == 214 || t->id == 224 ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int id = pass == 0 ? t->id : -t->id;
    for (int i = 0; i < t->sub_count && i < NCHW_MAX_SUBENTRIES; ++i) {
      const int kind = t->sub_kind[i];
      // For each kind the hook first gets object number 0 with the check's number, then the
      // objects, and finally 0 for both. The two framing calls are made even if no object is
      // selected.
      Print_Object_Hook(f, id, n->number, n->options, kind, 0);
      if (n->sel_mode[i] == 0) {
        for (int k = 0; k < Nchw_Object_Count(kind); ++k)
          Print_Object_Hook(f, id, n->number, n->options, kind, Nchw_Object_Number(kind, k));
      } else if (n->sel_mode[i] == 2 && n->objects[i]) {
        // Element 0 holds the length, so the object numbers start at index 1.
        for (int k = 1; k <= n->objects[i][0]; ++k)
          Print_Object_Hook(f, id, n->number, n->options, kind, n->objects[i][k]);
      }
      Print_Object_Hook(f, id, 0, n->options, kind, 0);
    }
  }
}

void Explanation_Table(std::FILE* f) {
  std::fputs("#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n", f);
  std::fputs(" Bei Anwendung der \x9A\x62\x65rlagerungsregeln nach Eurocode bedeuten:\n 0 0 -1 -1 0\n", f);
  std::fputs("  \xB8\xCEH\xCETdom\xCEr   Kombinationsbeiwert f\x81r eine  f\x81hrende       Verkehrslasteinwirkung    "
             "(Leiteinwirkung)\n",
             f);
  std::fputs("  \xB8\xCEH\xCETsub\xCEr   Kombinationsbeiwert f\x81r eine  nichtf\x81hrende  Verkehrslasteinwirkung    "
             "(Begleiteinwirkung)\n",
             f);
  std::fputs("  \xC0\xCEH\xCETsup\xCEr   Teilsicherheitsbeiwert f\x81r    ung\x81nstig      wirkende Laststellungen\n", f);
  std::fputs("  \xC0\xCEH\xCETinf\xCEr   Teilsicherheitsbeiwert f\x81r    g\x81nstig        wirkende Laststellungen\n", f);
  std::fputs("#END_OF_TEXT\n\n", f);
}

void Annex_Table(std::FILE* f) {
  const char* name = Get_NAD_Name();
  std::fputs("\n#SHOWTABLE\n", f);
  const bool named = name && *name;
  // The second number matches the text lines that follow: two fixed ones, and with an annex name
  // three more (a blank line, the introduction and one statement).
  std::fprintf(f, " 0 %d 0\n", named ? 5 : 2);
  std::fputs("  \x9A\x62\x65rlagerungsregeln Br\x81\x63kenbau und DIN 1055-100 verhalten sich wie Eurocode.\n", f);
  std::fputs("  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unber\x81\x63ksichtigt\n", f);
  if (named) {
    std::fputs("  \n", f);
    std::fputs("  Werden nachfolgend Nachweise nach Eurocode aufgef\x81hrt, so gilt:\n", f);
    // A note takes precedence over the name. Exactly one branch writes one line, which the count
    // of 5 above relies on. Names other than the two compared here are shown as user-defined.
    if (const char* note = NAD_Unread_Note())
      std::fprintf(f, "  %s\n", note);
    else if (std::strcmp(name, "Deutschland") == 0)
      std::fputs("  Der nationale Anhang \"Deutschland\" wird ber\x81\x63ksichtigt.\n", f);
    else if (std::strcmp(name, "EC-Standardparameter") == 0)
      std::fputs("  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug ber\x81\x63ksichtigt.\n", f);
    else
      std::fprintf(f, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird ber\x81\x63ksichtigt.\n", name);
  }
  std::fputs(" 0 0 0 0 0\n", f);
}

void Option_Graphic(std::FILE* f, const NchwNachweis* n) {
  const NchwTyp* t = n->typ;
  const int count = t ? t->option_count : 0;
  // Converts an option's gap to drawing units: a gap of 19 adds as much as one row of 0.45.
  constexpr double k = 0.45 / 19.0;
  double y[NCHW_TYPE_OPTIONS];
  double height = 0.5, running = 0.5;
  for (int i = 0; i < count && i < NCHW_TYPE_OPTIONS; ++i) {
    // Gaps are relative to the preceding option, so positions build on each other. Gaps 0 and 19
    // give y = 0.5 and 0.5 + 0.45 + 0.45 = 1.4; running ends at 1.85 and the height at 1.6.
    y[i] = i == 0 ? 0.5 + t->options[0].gap * k : y[i - 1] + 0.45 + t->options[i].gap * k;
    running += t->options[i].gap * k + 0.45;
    // A negative gap can move an option back up, so the largest value reached counts, not the
    // last.
    if (running > height) height = running;
  }
  height = count > 0 ? height - 0.25 : 0.25;
  std::fputs("#SETFLAGS\n0\n", f);
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "Nachweisoptionen");
  std::fprintf(f, "#SHOWGRAFIC\n 0 1 0\n \xCEH\xCE_Nachweisoptionen zum Nachweis %d:\xCEr\n 0 0 0\n -1\n", n->number);
  std::fprintf(f, " 0 16.3 %f 0\n 7 4\n", height);
  for (int i = 0; i < count && i < NCHW_TYPE_OPTIONS; ++i) {
    const NchwTypOption& o = t->options[i];
    const double c = o.x / 30.0;
    if (o.kind == 1 || o.kind == 2) {
      bool on = n->options[i] != 0;
      // A radio group keeps its value in the slot of its first option, and a button is on when
      // that value equals its own. With buttons at 2, 3 and 4 valued 1, 2 and 3, a 2 in slot 2
      // ticks only the button at 3.
      if (o.kind == 2) {
        int first = i;
        for (int j = 0; j < count; ++j)
          if (t->options[j].kind == 2 && t->options[j].group == o.group) { first = j; break; }
        on = n->options[first] == o.value;
      }
      std::fprintf(f, "34 %f %f %s\n", c, y[i], on ? "Okay_Box" : "Empty_Box");
      std::fprintf(f, "2 %f %f \xAE%s\xAF\n", c + 0.8, y[i] - 0.1, o.label);
    } else if (o.kind == 3) {
      // Plain text has no box, so it starts further left than the labels of boxes.
      std::fprintf(f, "2 %f %f \xAE%s\xAF\n", c + 0.1, y[i] - 0.1, o.label);
    }
  }
  std::fputs("0\n", f);
}

void Extremisation_Rules(std::FILE* f, const NchwNachweis* n) {
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "Extremalbildungsvorschriften");
  const int typ = n->typ ? n->typ->id : 0;
  int k = 0;
  // Bounded by the list and by the stored count, whichever ends first.
  for (const NchwExtremierung* r = n->extr_head; r && k < n->n_extr; r = r->next, ++k) {
    // The deflection and creep types have printers of their own and skip the common layout below.
    if (typ == 122) {
      Print_Deflection_Rule_DIN1052(f, r, n->number);
      continue;
    }
    if (typ == 123) {
      Print_Creep_Rule_DIN1052(f, r, n->number);
      continue;
    }
    if (typ == 222) {
      Print_Deflection_Rule_EC5(f, r, n->number, n->options);
      continue;
    }
    // both tests run, the seismic one first; each keeps the kmod it found
    const int seismic = Extremierung_Has_Erdbeben(r);
    const double kmod_seismic = Nchw_Erdbeben_Kmod();
    const int accidental = Extremierung_Has_Sonderlast(r);
    const double kmod_accidental = Nchw_Sonderlast_Kmod();
    // Accidental goes before seismic if a rule contains both.
    const int situation = accidental == 1 ? 1 : seismic == 1 ? 2 : 0;
    const int rule = r->param[0];
    // Types 31 and 121 print an additional line of material factors in the head, so their line
    // count is one higher.
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", typ == 31 || typ == 121 ? 3 : 2);
    std::fprintf(f, " \xCEH%d: %s\xCEr\n \n", r->number, Trimmed(r->name).c_str());
    std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d\xCEr, ", n->number);
    std::fputs(r->factor_mode == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", f);
    std::fputs(Rule_Text(rule), f);
    if (typ == 31) Concrete_Factors(f, situation);
    if (typ == 121) {
      // In the persistent situation the groups are verified one by one with their own kmod, so no
      // single value can stand in the head. The other situations have one kmod for the whole rule.
      if (situation == 0)
        std::fprintf(f,
                     " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f - Die aufgef\x81hrten Gruppen werden einzeln "
                     "extremiert und mit dem zugeordneten k\xCE\\mod\xCEr-Wert nachgewiesen.\n",
                     Timber_Gamma(0));
      else
        std::fprintf(f, " Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = %.2f, kmod = %.2f%s\n", Timber_Gamma(situation),
                     situation == 1 ? kmod_accidental : kmod_seismic, Situation_Suffix(situation));
    }
    std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
    // With param[2] = 0 the row ids are numbers of actions, otherwise of load cases.
    std::fputs(r->param[2] == 0 ? " Einw." : "  LF  ", f);
    // The characteristic rule has no combination factors to show. This heading and the row format
    // in the loop below must distinguish the same case, or the columns no longer match.
    std::fputs(rule == 8 ? "   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr"
                         : "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr",
               f);
    std::fputs("\n", f);
    // Rows are printed grouped by kmod here; the continue passes over both the plain row loop and
    // the end marker below.
    if (situation == 0 && typ == 121) {
      Print_Kmod_Cases_DIN1052(f, r);
      continue;
    }
    if (situation == 0 && typ == 221) {
      Print_Kmod_Cases_EC5(f, r);
      continue;
    }
    for (int i = 0; i < r->row_count; ++i) {
      const NchwExtrRow& w = r->rows[i];
      if (rule == 8) std::fprintf(f, "%4d   %5.2f %5.2f\n", w.id, w.gamma_sup, w.gamma_inf);
      else std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", w.id, w.psi_dom, w.psi_sub, w.gamma_sup, w.gamma_inf);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
  }
}

void Own_Collectives(std::FILE* f, const NchwNachweis* n) {
  // One table holds all collectives in compact form; otherwise each collective gets a block of its
  // own.
  if (g_print.compact) {
    Print_Lkom_Table(n, nullptr, f);
    return;
  }
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "Lastkollektive");
  const int typ = n->typ ? n->typ->id : 0;
  // Here the superposition rule comes from the check type, whereas an extremisation rule carries
  // its own.
  const int rule = n->typ ? n->typ->factor_rule : 0;
  int k = 0;
  for (const NchwLastkollektiv* lk = n->lkom_head; lk && k < n->n_lkom; lk = lk->next, ++k) {
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", typ == 31 || typ == 121 || typ == 125 ? 2 : 1);
    std::fprintf(f, " \xCEH%d: %s\xCEr \n", lk->number, Trimmed(lk->name).c_str());
    std::fprintf(f, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                 n->number);
    const int situation = Lkom_Has_Sonderlast(lk) == 1 ? 1 : Lkom_Has_Erdbeben(lk) == 1 ? 2 : 0;
    if (typ == 31) Concrete_Factors(f, situation);
    if (typ == 121) Collective_Timber_Line(f, Timber_Gamma(situation), Lkom_Kmod_DIN1052(lk->row_count, lk->rows), situation);
    if (typ == 221) {
      const NAD_EC5_Parameter* ec5 = Get_NAD_EC5();
      // The annex distinguishes only the accidental value, so seismic collectives use the same one
      // as persistent ones. Without annex data 0.00 is printed.
      const double gamma = !ec5 ? 0.0 : situation == 1 ? ec5->gamma_M_accidental : ec5->gamma_M_solid;
      Collective_Timber_Line(f, gamma, Lkom_Kmod_EC5(lk->row_count, lk->rows), situation);
    }
    std::fputs("1 0 -1 -1 1\n6.0\n  LF  ", f);
    std::fputs(rule == 8 ? "    \xC0\n" : "   \xB8  *  \xC0 = Faktor\n", f);
    for (int i = 0; i < lk->row_count; ++i) {
      const NchwLkomRow& w = lk->rows[i];
      // Under the characteristic rule only the resulting factor is shown; otherwise psi and gamma
      // stand beside it.
      if (rule == 8) std::fprintf(f, "%4d   %5.2f\n", w.lastfall, w.factor);
      else std::fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", w.lastfall, w.psi, w.gamma, w.factor);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
  }
}

void Generation_Rules(std::FILE* f, NchwNachweis* n) {
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "Generierungsvorschriften");
  const int typ = n->typ ? n->typ->id : 0;
  int k = 0;
  for (NchwLkomRule* r = n->rule_head; r && k < n->n_rules; r = r->next, ++k) {
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", typ == 31 ? 3 : 2);
    std::fprintf(f, " \xCEH%d: %s\xCEr\n \n", r->number, Trimmed(r->name).c_str());
    std::fprintf(f, " Generierungsvorschrift zum Nachweis %d\xCEr, ", n->number);
    std::fputs(r->option[0] == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", f);
    std::fputs(Generation_Rule_Text(r->param[0]), f);
    // No design situation is determined for a generating rule, so the persistent factors are
    // printed.
    if (typ == 31) Concrete_Factors(f, 0);
    std::fputs("0 0 0 0 0\n\n", f);
    // The generator works on shared state: the rule and its factors must be loaded before the run,
    // and again for each rule.
    Load_Lkom_Rule_State(r);
    Load_Lkom_Rule_Factors(r);
    Do_Generate_Lkoms();
    if (NchwNachweis* holder = Get_Generated_Lkoms()) {
      // The table function takes its title and column layout from the check it is given. The
      // generated holder therefore borrows number and type from the real check; without the type
      // the imperfection, situation and kmod columns would be missing.
      holder->number = n->number;
      holder->typ = n->typ;
      Print_Lkom_Table(holder, r, f);
    }
    // Only after printing, because the table reads the generated list, and before the next rule is
    // run.
    Reset_Generated_Lkoms();
  }
}

}  // namespace

// If all three are 0, nothing is printed at all, not even titles or explanations.
void Set_Nachweis_Print_Parts(int options, int combinations, int objects) {
  g_print.options = options;
  g_print.combinations = combinations;
  g_print.objects = objects;
}

// Concerns only a check's own collectives; generated ones are printed as a table in either case.
void Set_Nachweis_Print_Lkoms(int flag) { g_print.compact = flag; }

void Set_Nachweis_Print_Bookmarks(int flag, const char* prefix) {
  g_print.bookmarks = flag;
  // The text is copied, so the caller's buffer need not outlive the call. Longer prefixes are cut
  // to 43 characters, and null becomes an empty prefix.
  std::snprintf(g_print.prefix, sizeof g_print.prefix, "%s", prefix ? prefix : "");
}

namespace {

// kmod of a collective of the timber check types (DIN 1052 or EN 1995).
double Collective_Kmod(int typ, const NchwLastkollektiv* lk) {
  // Every type other than 121 and 125 falls to the EN 1995 branch, so callers have to test for a
  // timber type first.
  return typ == 121 || typ == 125 ? Lkom_Kmod_DIN1052(lk->row_count, lk->rows) : Lkom_Kmod_EC5(lk->row_count, lk->rows);
}

// gamma_M of a collective of the timber check types: DIN 1052 from the
// timber settings by its design situation, EN 1995 from the annex (the
// accidental value for A, the value of the fundamental combinations else).
double Collective_Gamma_M(int typ, const NchwLastkollektiv* lk) {
  const int situation = Lkom_Has_Sonderlast(lk) == 1 ? 1 : Lkom_Has_Erdbeben(lk) == 1 ? 2 : 0;
  if (typ == 121 || typ == 125) return Timber_Gamma(situation);
  const NAD_EC5_Parameter* ec5 = Get_NAD_EC5();
  return !ec5 ? 0.0 : situation == 1 ? ec5->gamma_M_accidental : ec5->gamma_M_solid;
}

}  // namespace

// The rule only changes the heading; the collectives come from the check in both cases. The result
// is 1 on every path, including a missing check or file.
int Print_Lkom_Table(const NchwNachweis* check, const NchwLkomRule* rule, std::FILE* f) {
  if (!check || !f) return 1;
  const int typ = check->typ ? check->typ->id : 0;
  const bool group = In_Group_S(typ) || In_Group_T(typ);
  int lf_count = 0, imp_count = 0;
  const NchwLastfallEntry* cases = Nchw_Lastfaelle(&lf_count);
  const NchwImperfektionEntry* imps = Nchw_Imperfektionen(&imp_count);
  // Imperfection columns appear only for nonlinear checks, and only if the model has
  // imperfections.
  const bool imp_columns = check->typ && check->typ->calc_mode == 2 && imp_count > 0;
  const int n = lf_count + (imp_columns ? imp_count : 0);
  // The more columns follow the factors, the fewer cases fit beside each other. A timber type with
  // 20 load cases and 3 imperfections has 23 columns, more than its 22, and changes to the list
  // form.
  const int limit = In_Group_S(typ) ? 24 : In_Group_T(typ) ? 22 : 25;
  std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", group ? 2 : 1);
  if (rule)
    std::fprintf(f, " \xCEHLastkollektive der Generierungsvorschrift %d zum Nachweis %d\xCEr\n", rule->number,
                 check->number);
  else
    std::fprintf(f, " \xCEHLastkollektive zum Nachweis %d\xCEr\n", check->number);
  std::fputs(" Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n", f);
  if (group)
    std::fputs(" BS=Bemessungssituation, SV=st\x84ndig und vor\x81\x62\x65rgehend, A=au\xE1\x65rgew\x94hnlich, "
               "E=Erdbeben\n",
               f);
  // The list form writes one line per row of a collective, so its width does not depend on the
  // number of load cases.
  if (n > limit) {
    std::fputs("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n", f);
    int k = 0;
    for (const NchwLastkollektiv* lk = check->lkom_head; lk && k < check->n_lkom; lk = lk->next, ++k) {
      std::fprintf(f, " \xCE{\xCER0xf00} \xCE\x62LK %d:", lk->number);
      if (group) std::fprintf(f, " (%s)", Design_Situation(lk));
      std::fputs("\xCEr\n", f);
      if (In_Group_T(typ)) std::fprintf(f, " \xCE{\xCER0xf00} kmod=%.2f\xCEr\n", Collective_Kmod(typ, lk));
      for (int i = 0; i < lk->row_count; ++i) std::fprintf(f, " %3d %5.2f\n", lk->rows[i].lastfall, lk->rows[i].factor);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
    return 1;
  }
  // A third position is needed only where imperfection columns are followed by the situation
  // column.
  const int first = imp_columns && group ? 3 : 2;
  std::fprintf(f, "1 0 -1 -1 %d", first);
  if (n > 17) std::fputs(" 0 0 0 0 0 0 0 2", f);
  std::fputs("\n", f);
  // Cells are five characters wide, hence the factor 5.0. With 10 load cases and 2 imperfections
  // the positions are 6.0, 56.7 and 68.0.
  std::fprintf(f, "6.0 %.1f", 5.0 * lf_count + 6.7);
  if (first == 3) std::fprintf(f, " %.1f", 5.0 * n + 8.0);
  std::fputs("\n  LK  ", f);
  for (int i = 0; i < lf_count; ++i) std::fprintf(f, "%4d ", cases[i].number);
  if (imp_columns) {
    std::fputs(" ", f);
    // The sign is turned because collective rows store imperfections as negative case numbers; the
    // cell lookup below does the same.
    for (int i = 0; i < imp_count; ++i) std::fprintf(f, "%4d ", -imps[i].number);
  }
  if (In_Group_S(typ)) std::fputs("   BS", f);
  else if (In_Group_T(typ)) std::fputs("   BS  k\xCE\\mod\xCEr  \xC0\xCE\\M\xCEr", f);
  std::fputs("\n", f);
  // A dash marks a case missing from the collective, as distinct from a factor of 0.00. Both are
  // five characters wide and fit the column heads.
  auto cell = [&](const NchwLastkollektiv* lk, int lastfall) {
    const NchwLkomRow* w = Row_For(lk, lastfall);
    if (w) std::fprintf(f, "%5.2f", w->factor);
    else std::fputs("  -  ", f);
  };
  int k = 0;
  for (const NchwLastkollektiv* lk = check->lkom_head; lk && k < check->n_lkom; lk = lk->next, ++k) {
    std::fprintf(f, "%5d  ", lk->number);
    for (int i = 0; i < lf_count; ++i) cell(lk, cases[i].number);
    if (imp_columns) {
      std::fputs(" ", f);
      for (int i = 0; i < imp_count; ++i) cell(lk, -imps[i].number);
    }
    if (group) std::fprintf(f, "  %s", Design_Situation(lk));
    if (In_Group_T(typ)) std::fprintf(f, "  %.2f %.2f", Collective_Kmod(typ, lk), Collective_Gamma_M(typ, lk));
    std::fputs("\n", f);
  }
  std::fputs("#END_OF_TEXT\n\n", f);
  return 1;
}

void Print_Nachweise(std::FILE* f) {
  // Without a file or any check not even the explanations are written.
  if (!f || !First_NchwNachweis()) return;
  if (!g_print.options && !g_print.combinations && !g_print.objects) return;
  // Done once, before any rule or collective is printed.
  Apply_NAD_EC0_Factors();
  if (g_print.bookmarks) JOX_setBookmark(f, 0, "Erl\x84uterungen");
  Explanation_Table(f);
  Annex_Table(f);
  const bool extr_in_use = Get_Nachweis_Extremierungen() != 0;
  int running = 0;
  for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
    if (!(n->flags & 1)) continue;
    const NchwTyp* t = n->typ;
    if (g_print.bookmarks) {
      char title[160];
      // The running number counts only activated checks and advances only when bookmarks are on.
      // The same title, cut to 159 characters, serves as bookmark and as heading.
      std::snprintf(title, sizeof title, "%s%d Nachweis %d: %s", g_print.prefix, ++running, n->number,
                    Trimmed(n->name).c_str());
      JOX_reserveSpaceCM(f, 5.0);
      JOX_setBookmark(f, 16, title);
      std::fprintf(f, "#SHOWTABLE\n 1 2 0\n %s\n", title);
    } else {
      std::fprintf(f, "#SHOWTABLE\n 1 2 0\n Nachweis %d: %s\n", n->number, Trimmed(n->name).c_str());
    }
    std::fprintf(f, " \n \xCEH\xCE_%s:\xCEr %s\n 0 0 0 0 0\n", Trimmed(t ? t->name : "").c_str(),
                 t ? t->description : "");
    const int typ = t ? t->id : 0;
    // Only the timber types listed here depend on the service class. It is stored from 0, so a
    // stored 1 is printed as class 2.
    if ((typ >= 121 && typ <= 125) || typ == 221 || typ == 222 || typ == 224 || typ == 225)
      std::fprintf(f, "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n 0 0 0 0 0\n",
                   Nchw_Settings.service_class + 1);
    if (n->comment && *n->comment && Get_Nachweis_User_Comments()) Print_User_Comment(f, n->comment);
    // Extremisation rules count only while their use is switched on, so a check that has nothing
    // else is reported as unassigned.
    const bool assigned = (extr_in_use && n->n_extr > 0) || n->n_lkom > 0 || n->n_rules > 0;
    // The remark does not end the check: its options and objects are still printed below.
    if (!assigned) {
      std::fputs("#SHOWTEXT\n Bemerkung:\n", f);
      if (extr_in_use)
        std::fputs(" der Nachweis wird nicht gef\x81hrt, da ihm weder Extremalbildungsvorschriften\n"
                   " noch Lastkollektive zugeordnet sind.\n",
                   f);
      else
        std::fputs(" der Nachweis wird nicht gef\x81hrt, da ihm keine Lastkollektive zugeordnet sind.\n", f);
      std::fputs("#END_OF_TEXT\n\n", f);
    } else if (typ == 33) {
      std::fprintf(f,
                   "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = %.2f, \xC0\xCE\\S\xCEr = %.2f\n"
                   " 0 0 0 0 0\n",
                   Nchw_Settings.gamma_cs[4], Nchw_Settings.gamma_cs[5]);
    }
    // The graphic needs a type with options; the function itself would otherwise draw an empty
    // frame.
    if (g_print.options && t && t->option_count > 0) Option_Graphic(f, n);
    if (g_print.combinations) {
      // Uses the same condition as the assignment test above, so rules that are switched off do
      // not appear.
      if (extr_in_use && n->n_extr > 0) Extremisation_Rules(f, n);
      if (n->n_lkom > 0) Own_Collectives(f, n);
      if (n->n_rules > 0) Generation_Rules(f, n);
    }
    if (g_print.objects) Objects_Part(f, n);
    if (g_print.bookmarks) JOX_setBookmark(f, 17, nullptr);
  }
}
