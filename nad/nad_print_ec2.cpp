// The EN 1992 tables of the active annex in an output list: a heading, then
// one table each for EN 1992-1-1, EN 1992-1-2 and EN 1992-2 with the clauses
// the clause switches show.
#include <cstdio>

#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_clauses.h"
#include "nad/nad_normen.h"
#include "nad/nad_print.h"
#include "platform/graphics_tools/jox_layout.h"

namespace {

// Closes an open #SHOWTABLE block. It is written after the main heading, after the title of each
// of the three tables and as the last output of each table function, so a block left without it
// would run on into whatever is printed next.
const char kEnd[] = "#END_OF_TEXT\n";

// Any nonzero switch value counts as on. The answer depends on Select_NAD_EC2_Clauses having run
// before; Print_NAD_EC2 and Print_NAD_EC2_1_1 call it, while the functions for the other two
// tables just read the switches as they stand.
bool sw(int n) { return Get_NAD_EC2_Clause(n) != 0; }

// Title table and column head of one of the three tables.
void table_head(FILE* f, int code, bool first) {
    // The first table follows the main heading, for which Print_NAD_EC2 has already reserved 6 cm,
    // so just the later tables reserve space of their own.
    if (!first) JOX_reserveSpaceCM(f, 4.0);
    // The note is fetched for the first table alone and therefore appears at most once in the
    // list. A null result means there is nothing to report and its row is left out.
    const char* note = first ? NAD_Unread_Note() : nullptr;
    // The last number has to agree with the title rows that follow: 2 when the note is printed
    // below the norm name, 1 without it. Both places test the same pointer, so change them
    // together.
    std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", note ? 2 : 1);
    if (first) {
        // The norm name and the annex name are joined into one row over three calls. Later tables
        // give just their norm, as the annex has been named by then.
        std::fprintf(f, " %s", Get_Norm_Short_Name(code, 0, 0));
        std::fprintf(f, ", NA %s", Get_NAD_Name());
        std::fprintf(f, "\n");
        if (note) std::fprintf(f, " %s\n", note);
    } else {
        std::fprintf(f, " %s\n", Get_Norm_Short_Name(code, 0, 0));
    }
    // This ends the title block. The block opened a few lines further down stays open on return,
    // and the caller has to write its rows and then kEnd.
    std::fprintf(f, "0 0 -1 -1\n%s", kEnd);
    JOX_setYPositionCM(f, 1, -0.5);
    if (!first) JOX_setMarginsCM(f, 1, 0.0, 0.0);
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    // Counting from zero and including the leading blank, Wert starts at character 14 and
    // Bedeutung at 44. The rows of the tables are padded by hand towards these two columns, so a
    // changed text or number format needs its blanks recounted.
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
}

// nu_min by its choice (shared by EN 1992-1-1 and EN 1992-2).
void nu_min_row(FILE* f, int choice, double value) {
    // Choice 1 prints a finished value, any other choice the factor of a formula with k and f_ck.
    // The factor gets four decimals because one such as 0.0525 would be rounded with three. The
    // row has no clause number, since it continues the C_Rd,c row printed just before it by both
    // callers.
    if (choice == 1)
        std::fprintf(f, "              \xC7\xCE\\min\xCEr = %-5.3lf                  \n", value);
    else
        std::fprintf(f, "              \xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr f\xCE\\ck\xCEr\xCE/1/2\xCEr  \n",
                     value);
}

// Shared by the building and the bridge table. The first part leaves the row open and the common
// text ends it.
void nu_1_row(FILE* f, int choice, double value) {
    // Both forms must end at the same column. Without the two-byte \xCE codes the plain form has
    // 14 + 10 + 20 = 44 characters and the formula 14 + 10 + 13 + 7 = 44. For f_ck = 50 the
    // bracket is 1 - 50/250 = 0.8, so a printed 0.600 stands for 0.48.
    if (choice == 1)
        std::fprintf(f, "              \xC7\xCE\\1\xCEr = %-5.3lf                    ", value);
    else
        std::fprintf(f, "              \xC7\xCE\\1\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", value);
    std::fprintf(f, "Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n");
}

// Writes the 9.5.2(2) entry for both tables, in one row or two. Either form of the first row and
// the optional second row stop at character 36, not counting the \xCE codes, and the closing text
// brings the last eight blanks to reach 44.
void columns_row(FILE* f, int choice, double value, double lower) {
    // Choice 1 takes the value as a steel area in cm\xFD; otherwise it is a factor on N_Ed/f_yd.
    // With a factor of 0.1, N_Ed = 1000 kN and f_yd = 43.5 kN/cm\xFD the formula gives about 2.3.
    if (choice == 1)
        std::fprintf(f, " 9.5.2(2)     A\xCE\\s,min\xCEr = %-5.2lf        ", value);
    else
        std::fprintf(f, " 9.5.2(2)     A\xCE\\s,min\xCEr = %5.3lf N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr", value);
    // A lower bound of zero means none is given, and the small threshold avoids an exact
    // comparison of doubles. With 0.002 the row is broken here, a second row shows the bound as a
    // share of A_c, and the meaning then stands beside that second row.
    if (lower > 0.0001) std::fprintf(f, "\n                     \xF2 %-5.3lf A\xCE\\c\xCEr     ", lower);
    std::fprintf(f, "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n");
}

}  // namespace

// Returns 0 if there is no file or no parameter set, with nothing written. Otherwise the result is
// that of the last fprintf: 13, the length of the end marker, or a negative number if that write
// fails. Errors of earlier writes are not reported here.
int Print_NAD_EC2_1_1(FILE* f) {
    const NAD_EC2_Parameter* s = Get_NAD_EC2();
    if (!f || !s) return 0;
    // The switches are selected here as well, so that this function can be called without
    // Print_NAD_EC2. It must come before the first use of sw below.
    Select_NAD_EC2_Clauses();
    // Switch 30 decides whether the building values appear in this table. Where it is off, clauses
    // with a bridge counterpart are skipped here and left to Print_NAD_EC2_2, while the partial
    // factors change to their bridge set instead.
    const bool buildings = sw(30);
    // Nonzero means that some entries refer to the German annex, as "s. NA-DE", instead of showing
    // a number. Where a clause also has a choice, choice 1 is tested first and so still prints its
    // plain value.
    const int flag = s->Flag_Word;
    table_head(f, 4, true);
    // Both pointers are picked by the same condition, so the concrete and steel factors come from
    // the same set. Each set needs four entries in the order of the situations array below.
    const double* gc = buildings ? s->gamma_C : s->gamma_C_bridge;
    const double* gs = buildings ? s->gamma_S : s->gamma_S_bridge;
    if (sw(0)) {
        std::fprintf(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl\n");
        // Several literals are split after a hex escape because such an escape takes in as many
        // hex digits as follow. Unsplit, \x81 and the "be" of the next word would be read as one
        // escape, \x81be. Keep the splits when editing the texts.
        const char* const situations[4] = {"st\x84ndige und vor\x81" "bergehende Bemessungssituation",
                                           "Bemessungssituation f\x81r Erm\x81" "dung",
                                           "Bemessungssituation f\x81r Erdbeben",
                                           "au\xE1" "ergew\x94hnliche Bemessungssituation"};
        for (int k = 0; k < 4; ++k) {
            // Without switch 1 the loop stops after the row for k = 0, the persistent and
            // transient situation. With it, fatigue, earthquake and accidental situations follow.
            if (k > 0 && !sw(1)) break;
            std::fprintf(f, "              \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        %s\n", gc[k], gs[k],
                         situations[k]);
        }
        std::fprintf(f, " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        Grenzzustand der "
                        "Gebrauchstauglichkeit\n",
                     s->gamma_C_SLS, s->gamma_S_SLS);
        // The scatter of the prestressing force needs switch 31, the one that also opens the EN
        // 1992-2 table, and as it is nested here it needs switch 0 as well.
        if (sw(31)) {
            std::fprintf(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Sofortiger oder ohne Verbund\n",
                         s->r_sup_pre, s->r_inf_pre);
            std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Nachtr\x84glicher Verbund\n",
                         s->r_sup_post, s->r_inf_post);
        }
    }
    // The bridge table has its own alpha_cc and alpha_ct under 3.1.6(101)P and 3.1.6(102)P. If
    // switches 30 and 31 are both on, both pairs are printed, each from its own fields.
    if (sw(2) && buildings)
        std::fprintf(f, " 3.1.6(1)P    \xE0\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     s->alpha_cc);
    if (sw(3) && buildings)
        std::fprintf(f, " 3.1.6(2)P    \xE0\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     s->alpha_ct);
    // The exposure classes use indices 1 to 11 of three parallel arrays; index 0 is not printed.
    // Rows 1 and 2 are written separately because their right-hand column carries the explanation,
    // and the loop adds the remaining nine without text.
    if (sw(6)) {
        std::fprintf(f, " 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\dur,\xC0\xCEr    Mindestbetondeckung in "
                        "Abh\x84ngigkeit von der\n");
        std::fprintf(f, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n",
                     s->Expositionsklasse[1], s->c_min_dur[1], s->dc_dur_gamma[1]);
        std::fprintf(f, " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                        "Sicherheitselement \xA3" "c\xCE\\dur,\xC0\xCEr [cm]\n",
                     s->Expositionsklasse[2], s->c_min_dur[2], s->dc_dur_gamma[2]);
        for (int k = 3; k <= 11; ++k)
            std::fprintf(f, "              %5s      %-5.2lf     %-5.2lf    \n", s->Expositionsklasse[k], s->c_min_dur[k],
                         s->dc_dur_gamma[k]);
        std::fprintf(f, " 4.4.1.2(7)   \xA3" "c\xCE\\dur,st\xCEr  = %-5.2lf             Mindestbetondeckung: Verwendung "
                        "von rostfreiem Stahl [cm]\n",
                     s->dc_dur_st);
        std::fprintf(f, " 4.4.1.2(8)   \xA3" "c\xCE\\dur,add\xCEr = %-5.2lf             Mindestbetondeckung: Beton mit "
                        "zus\x84tzlichem Schutz [cm]\n",
                     s->dc_dur_add);
        std::fprintf(f, " 4.4.1.3(1)P  \xA3" "c\xCE\\dev\xCEr     = %-5.2lf             Vorhaltema\xE1 f\x81r die "
                        "Betondeckung [cm]\n",
                     s->dc_dev);
    }
    // The parameter holds the reciprocal of the inclination: a stored 200 is printed as 1/200. It
    // is shown without decimals, so a fractional part would be rounded away.
    if (sw(32))
        std::fprintf(f, " 5.2(6)       \xB0\xCE\\0\xCEr = 1/%-5.0lf                  Imperfektion: Grundwert der "
                        "Schiefstellung\n",
                     s->theta0_inv);
    // k_red[0] to k_red[5] are k1 to k6, so the index is one less than the printed number.
    if (sw(7)) {
        std::fprintf(f, " 5.5(4)       k\xCE\\1\xCEr = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des "
                        "erlaubten\n",
                     s->k_red[0]);
        // Choice 1 shows k2 as a constant, otherwise as a factor on the bracket. For an ultimate
        // strain of 0.0035 the bracket is 0.6 + 0.0014/0.0035 = 1.0, so the factor then equals k2
        // itself; smaller strains make k2 larger.
        if (s->choice_k2 == 1)
            std::fprintf(f, "              k\xCE\\2\xCEr = %-5.2lf                    ", s->k_red[1]);
        else
            std::fprintf(f, "              k\xCE\\2\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\cu2\xCEr)   ", s->k_red[1]);
        std::fprintf(f, "            Umlagerungsverh\x84ltnisses\n");
        std::fprintf(f, "              k\xCE\\3\xCEr = %-5.2lf                                \n", s->k_red[2]);
        // k4 has its own choice and may be shown as a constant while k2 is a formula, or the other
        // way round.
        if (s->choice_k4 == 1)
            std::fprintf(f, "              k\xCE\\4\xCEr = %-5.2lf                    ", s->k_red[3]);
        else
            std::fprintf(f, "              k\xCE\\4\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\cu2\xCEr)   ", s->k_red[3]);
        std::fprintf(f, "            \n");
        std::fprintf(f, "              k\xCE\\5\xCEr = %-5.2lf                                \n", s->k_red[4]);
        std::fprintf(f, "              k\xCE\\6\xCEr = %-5.2lf                                \n", s->k_red[5]);
    }
    if (sw(8)) {
        // The order of the tests matters: a constant limit comes first, then the reference to the
        // German annex, then the formula. In the formula the value is divided by the root of n, so
        // 20 at n = 0.25 means a limit of 20/0.5 = 40.
        if (s->choice_lambda_lim == 1)
            std::fprintf(f, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf                  ", s->lambda_lim);
        else if (flag)
            std::fprintf(f, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 ");
        else
            std::fprintf(f, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf / n\xCE/1/2\xCEr           ", s->lambda_lim);
        std::fprintf(f, "Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n");
    }
    if (sw(9)) {
        std::fprintf(f, " 5.8.6(3)     \xC0\xCE\\cE\xCEr = %-5.2lf                   Teilsicherheitsbeiwert f\x81r den E-Modul "
                        "beim Nachweis\n",
                     s->gamma_cE);
        std::fprintf(f, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    // Switch 10 is tested in several separate blocks because just some of the shear clauses have a
    // bridge counterpart. This block and the strut angles further down are for buildings; 6.2.2(6)
    // between them is shown either way.
    if (sw(10) && buildings) {
        std::fprintf(f, " 6.2.2(1)     C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr            Beiwerte zur Ermittlung des "
                        "Querkraftwiderstandes\n",
                     s->C_Rd_c);
        nu_min_row(f, s->choice_nu_min, s->nu_min);
        std::fprintf(f, "              k\xCE\\1\xCEr = %-5.2lf                    \n", s->k1_shear);
    }
    if (sw(10)) {
        if (s->choice_nu_V == 1)
            std::fprintf(f, " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf                    ", s->nu_V);
        else
            std::fprintf(f, " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", s->nu_V);
        std::fprintf(f, "Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    if (sw(11)) {
        // The torsion factor takes its form from the choice for shear, so both are shown as
        // constants or both with the f_ck bracket. Their values remain separate.
        if (s->choice_nu_V == 1)
            std::fprintf(f, " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf                    ", s->nu_T);
        else
            std::fprintf(f, " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", s->nu_T);
        std::fprintf(f, "Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
    }
    if (sw(10) && buildings) {
        std::fprintf(f, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                     s->cot_theta_min);
        std::fprintf(f, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                     s->cot_theta_max);
        std::fprintf(f, " 6.2.3(3)     \xE0\xCE\\cw\xCEr = %-5.2lf                   Beiwert zur Ber\x81" "cksichtigung des "
                        "Spannungszustands im Druckgurt\n",
                     s->alpha_cw);
        nu_1_row(f, s->choice_nu_1, s->nu_1);
    }
    // The flange connection rows need the general shear switch and their own; the construction
    // joints below work the same way with switch 16.
    if (sw(10) && sw(15)) {
        std::fprintf(f, " 6.2.4(4)     cot \xB0\xCE\\fz\xCEr = %-5.2lf               Anschl\x81sse: Druckstrebenneigung f\x81r "
                        "Zuggurte\n",
                     s->cot_theta_f_tension);
        std::fprintf(f, "              cot \xB0\xCE\\fd\xCEr = %-5.2lf               Anschl\x81sse: Druckstrebenneigung f\x81r "
                        "Druckgurte\n",
                     s->cot_theta_f_compression);
        std::fprintf(f, " 6.2.4(6)     k = %-5.2lf                     Anschl\x81sse: Beiwert f\x81r die aufnehmbare "
                        "Zugspannung ohne\n",
                     s->k_flange);
        std::fprintf(f, "                                                        Anschlussbewehrung\n");
    }
    if (sw(10) && sw(16)) {
        // The stored joint names are adjective stems and the format adds the ending, so "glatt"
        // would print as "glatte Fugen". The first of the four joints is written apart from the
        // loop because its row carries the clause number and the heading text.
        std::fprintf(f, " 6.2.5(1)     c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf  Fugen: Rauhigkeitsbeiwerte f\x81r %se Fugen\n",
                     s->c_joint[0], s->mu_joint[0], s->nu_joint[0], s->Fuge[0]);
        for (int k = 1; k < 4; ++k)
            std::fprintf(f, "              c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf         %se Fugen\n", s->c_joint[k],
                         s->mu_joint[k], s->nu_joint[k], s->Fuge[k]);
    }
    if (sw(17))
        std::fprintf(f, " 6.8.4(1)     \xC0\xCE\\F,fat\xCEr = %-5.2lf                Erm\x81" "dung: Sicherheitsbeiwert f\x81r die "
                        "Einwirkungen\n",
                     s->gamma_F_fat);
    // The factor for the concrete fatigue strength is limited to buildings, as the bridge table
    // prints its own under 6.8.7(101). The load factor above has no such condition.
    if (sw(17) && buildings) {
        std::fprintf(f, " 6.8.7(1)     k\xCE\\1\xCEr = %-5.2lf                    Erm\x81" "dung: Beiwert zur Ermittlung der "
                        "Bemessungsfestigkeit des\n",
                     s->k1_fatigue);
        std::fprintf(f, "                                                      Betons\n");
    }
    if (sw(18)) {
        std::fprintf(f, " 7.3.4(3)     k\xCE\\3\xCEr = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
                        "Rissabstands bei\n",
                     s->k3_crack);
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
        std::fprintf(f, "              k\xCE\\4\xCEr = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
                        "Rissabstands bei\n",
                     s->k4_crack);
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
    }
    if (sw(19)) {
        // The names must keep the order of K_system, as the two are paired by index alone.
        static const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        // The format %-11.11s both pads and cuts to 11 characters, so the equals signs stay in
        // line whatever the length of the name. A longer name would be cut without notice.
        std::fprintf(f, " 7.4.2(2)     K\xCE\\%-11.11s\xCEr = %-5.2lf          Verformungen ohne direkte Berechnung "
                        "(Biegeschlankheit):\n",
                     systems[0], s->K_system[0]);
        std::fprintf(f, "              K\xCE\\%-11.11s\xCEr = %-5.2lf          Beiwert zur Ber\x81" "cksichtigung des "
                        "statischen Systems\n",
                     systems[1], s->K_system[1]);
        for (int k = 2; k < 5; ++k)
            std::fprintf(f, "              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", systems[k], s->K_system[k]);
    }
    if (sw(20)) {
        std::fprintf(f, " 8.2(2)       k\xCE\\1\xCEr = %-5.2lf                    Stababst\x84nde: Beiwert f\x81r den lichten "
                        "Abstand zwischen\n",
                     s->k1_bar);
        std::fprintf(f, "                                                          parallelen Betonst\x84hlen oder Stahllagen\n");
    }
    if (sw(21)) {
        // The first two forms leave the row open for the closing text. The formula needs two rows,
        // and the closing text then follows the lower bound in the second one.
        if (s->choice_As_min_beam == 1) {
            std::fprintf(f, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %-5.2lf cm\xFD            ", s->As_min_beam);
        } else if (flag) {
            std::fprintf(f, " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               ");
        } else {
            std::fprintf(f, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %5.2lf f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d\n", s->As_min_beam);
            // The bound 0.0013 is part of the text and does not come from the parameter set. With
            // a factor of 0.26, f_ctm = 2.9 and f_yk = 500 the formula gives 0.0015 b_t d, which
            // lies above the bound.
            std::fprintf(f, "                     \xF2 0.0013 b\xCE\\t\xCEr d          ");
        }
        std::fprintf(f, "Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n");
    }
    if (sw(22)) {
        std::fprintf(f, " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = %-5.2lf                    Mindestst\x81tzmomente an gelenkigen "
                        "Endauflagern:\n",
                     s->beta1);
        std::fprintf(f, "                                            Anteil des gr\x94\xE1ten Feldmoments am St\x81tzmoment\n");
    }
    if (sw(23)) {
        std::fprintf(f, " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = %-5.2lf                    Verankerung der unteren Bewehrung an "
                        "Endauflagern:\n",
                     s->beta2);
        std::fprintf(f, "                                            Mindestanteil der gr\x94\xE1ten Feldbewehrung an der "
                        "unteren Bew.\n");
    }
    if (sw(24)) {
        // Same order of cases as for the limiting slenderness. In the formula, 0.08 with f_ck = 25
        // and f_yk = 500 gives 0.08 * 5 / 500 = 0.0008.
        if (s->choice_rho_w_min == 1)
            std::fprintf(f, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %-5.3lf                ", s->rho_w_min);
        else if (flag)
            std::fprintf(f, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               ");
        else
            std::fprintf(f, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %5.3lf f\xCE\\ck\xCEr\xCE/1/2\xCEr / f\xCE\\yk\xCEr   ", s->rho_w_min);
        std::fprintf(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // The building column values go through the row function that the bridge table also uses,
    // which is why both tables show the clause number 9.5.2(2).
    if (sw(25) && buildings) columns_row(f, s->choice_As_min_column, s->As_min_column, s->As_min_column_lower);
    if (sw(26)) {
        // A plain value is an area in cm\xFD, the formula a share of the concrete area A_c: 0.002
        // of 2000 cm\xFD is 4 cm\xFD.
        if (s->choice_As_vmin_wall == 1)
            std::fprintf(f, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %-5.2lf               ", s->As_vmin_wall);
        else if (flag)
            std::fprintf(f, " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              ");
        else
            std::fprintf(f, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %5.3lf A\xCE\\c\xCEr            ", s->As_vmin_wall);
        std::fprintf(f, "Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]\n");
    }
    if (sw(4)) {
        std::fprintf(f, " 11.3.5(1)    \xE0\xCE\\lcc\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     s->alpha_lcc);
        std::fprintf(f, " 11.3.5(2)    \xE0\xCE\\lct\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     s->alpha_lct);
    }
    // Lightweight shear is split into two blocks under the same switch so that the torsion factor
    // can stand between 11.6.1 and 11.6.2.
    if (sw(14)) {
        std::fprintf(f, " 11.6.1(1)    C\xCE\\lRd,c\xCEr = %4.2lf / \xC0\xCE\\c\xCEr            Leichtbeton: Beiwerte zur Ermittlung "
                        "des Querkraftwiderstandes\n",
                     s->C_lRd_c);
        if (s->choice_nu_l_min == 1)
            std::fprintf(f, "              \xC7\xCE\\l,min\xCEr = %-5.3lf                ", s->nu_l_min);
        else
            std::fprintf(f, "              \xC7\xCE\\l,min\xCEr = %6.4lf k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr  ", s->nu_l_min);
        std::fprintf(f, "             \n");
        std::fprintf(f, "              k\xCE\\l1\xCEr = %4.2lf                                 \n", s->k_l1);
        if (s->choice_nu_l == 1)
            std::fprintf(f, " 11.6.1(2)    \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                 ", s->nu_l);
        else
            std::fprintf(f, " 11.6.1(2)    \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)  ", s->nu_l);
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    if (sw(12)) {
        // As with normal concrete, the choice for shear also sets the form of the torsion factor.
        // The row has no clause number of its own.
        if (s->choice_nu_l == 1)
            std::fprintf(f, "              \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                 ", s->nu_l_T);
        else
            std::fprintf(f, "              \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)  ", s->nu_l_T);
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
    }
    if (sw(14)) {
        if (s->choice_nu_1l == 1)
            std::fprintf(f, " 11.6.2(1)    \xC7\xCE\\1l\xCEr = %-5.3lf \xC1\xCE\\1\xCEr                ", s->nu_1l);
        else
            std::fprintf(f, " 11.6.2(1)    \xC7\xCE\\1l\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250) ", s->nu_1l);
        std::fprintf(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        std::fprintf(f, "                                                         Querkrafttragf\x84higkeit\n");
    }
    if (sw(5)) {
        std::fprintf(f, " 12.3.1(1)    \xE0\xCE\\cc,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     s->alpha_cc_pl);
        std::fprintf(f, "              \xE0\xCE\\ct,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     s->alpha_ct_pl);
    }
    if (sw(13)) {
        // Here the flag alone decides, without a choice: if it is set, k_p is not printed as a
        // number.
        if (flag)
            std::fprintf(f, " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                            "Bemessungsspannung\n");
        else
            std::fprintf(f, " 12.6.3(2)    k\xCE\\p\xCEr = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                            "Bemessungsspannung\n",
                         s->k_p);
        std::fprintf(f, "                                                         bei der Querkraftbemessung\n");
    }
    return std::fprintf(f, "%s", kEnd);
}

// Returns 0 also when switch 27 is off, so 0 does not by itself mean an error. The tests come
// before table_head, because returning after it would leave a table open. The switches must have
// been selected by the caller.
int Print_NAD_EC2_1_2(FILE* f) {
    const NAD_EC2_Parameter* s = Get_NAD_EC2();
    if (!f || !s) return 0;
    if (!sw(27)) return 0;
    table_head(f, 10, false);
    std::fprintf(f, " 2.3(2)       \xC0\xCE\\M,fi\xCEr = %-5.2lf                 Materialsicherheitsbeiwert\n", s->gamma_M_fi);
    // Class X is shown for the value 1 and class N for anything else. Both texts are 16 characters
    // long and fill the field exactly.
    std::fprintf(f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                 s->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    std::fprintf(f, "                                            beziehung bei erh\x94hten Temperaturen\n");
    // With choice 1 the row names the two limit curves and points to the design options for which
    // one applies. Otherwise the value interpolates between them: 0 gives the lower limit, 1 the
    // upper, and 0.5 with limits of 2.0 and 1.4 gives 1.7.
    if (s->choice_lambda_c == 1) {
        std::fprintf(f, " 3.3.3(1)     \xC5\xCE\\c\xCEr = \xC5\xCE\\co\xCEr oder \xC5\xCE\\cu\xCEr             ");
        std::fprintf(f, "thermische Leitf\x84higkeit des Betons\n");
        std::fprintf(f, "              s. Bemessungsoptionen         \xC5\xCE\\co\xCEr oberer Grenzwert, \xC5\xCE\\cu\xCEr unterer "
                        "Grenzwert n. 3.3.3(2)\n");
    } else {
        std::fprintf(f, " 3.3.3(1)     \xC5\xCE\\c\xCEr = \xC5\xCE\\cu\xCEr + %5.3lf (\xC5\xCE\\co\xCEr-\xC5\xCE\\cu\xCEr)    ", s->lambda_c);
        std::fprintf(f, "thermische Leitf\x84higkeit des Betons\n");
        std::fprintf(f, "                                            \xC5\xCE\\co\xCEr oberer Grenzwert, \xC5\xCE\\cu\xCEr unterer "
                        "Grenzwert n. 3.3.3(2)\n");
    }
    std::fprintf(f, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                 s->hsc_class_fire);
    std::fprintf(f, "                                                              Festigkeitsreduktion\n");
    // The two factors for high-strength concrete have separate switches, so either may be shown
    // without the other.
    if (sw(28))
        std::fprintf(f, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert f\x81r die "
                        "Querschnittsreduktion\n",
                     s->k_hsc);
    if (sw(29)) {
        std::fprintf(f, " 6.4.2.2(2)   k\xCE\\m\xCEr = %-5.3lf                    hochfester Beton: Beiwert f\x81r die "
                        "Momententragf\x84higkeit\n",
                     s->k_m);
        std::fprintf(f, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    return std::fprintf(f, "%s", kEnd);
}

// Follows the same pattern as the EN 1992-1-2 table, with switch 31 as its condition and the same
// meaning of the return value. The values come from the bridge fields of the same parameter set,
// and switch 30 is not consulted.
int Print_NAD_EC2_2(FILE* f) {
    const NAD_EC2_Parameter* s = Get_NAD_EC2();
    if (!f || !s) return 0;
    if (!sw(31)) return 0;
    table_head(f, 21, false);
    if (sw(2))
        std::fprintf(f, " 3.1.6(101)P  \xE0\xCE\\cc\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     s->alpha_cc_bridge);
    if (sw(3))
        std::fprintf(f, " 3.1.6(102)P  \xE0\xCE\\ct\xCEr = %-5.2lf                   Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     s->alpha_ct_bridge);
    // One switch covers the shear resistance, the strut angles and nu_1 here, which the building
    // table spreads over several blocks. The order of calls sets the order of rows, and nu_min_row
    // relies on the C_Rd,c row directly above it.
    if (sw(10)) {
        std::fprintf(f, " 6.2.2(101)   C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr            Beiwerte zur Ermittlung des "
                        "Querkraftwiderstandes\n",
                     s->C_Rd_c_bridge);
        nu_min_row(f, s->choice_nu_min_bridge, s->nu_min_bridge);
        std::fprintf(f, "              k\xCE\\1\xCEr = %-5.2lf                    \n", s->k1_bridge);
        std::fprintf(f, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                     s->cot_theta_min_bridge);
        std::fprintf(f, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                     s->cot_theta_max_bridge);
        std::fprintf(f, " 6.2.3(103)   \xE0\xCE\\cw\xCEr = %-5.2lf                   Beiwert zur Ber\x81" "cksichtigung des "
                        "Spannungszustands im Druckgurt\n",
                     s->alpha_cw_bridge);
        nu_1_row(f, s->choice_nu_1_bridge, s->nu_1_bridge);
    }
    if (sw(17)) {
        std::fprintf(f, " 6.8.7(101)   k\xCE\\1\xCEr = %-5.2lf                    Erm\x81" "dung: Beiwert zur Ermittlung der "
                        "Bemessungsfestigkeit des\n",
                     s->k1_fatigue_bridge);
        std::fprintf(f, "                                                      Betons\n");
    }
    // The stress limits of 7.2 depend on the same switch as alpha_cc above, so the two appear or
    // vanish together. k_stress[0] to k_stress[4] are printed as k1 to k5.
    if (sw(2)) {
        std::fprintf(f, " 7.2(102)     k\xCE\\1\xCEr = %-5.2lf                    Beiwert zur Ermittlung der zul. "
                        "Betondruckspannung\n",
                     s->k_stress[0]);
        std::fprintf(f, " 7.2(3)       k\xCE\\2\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                        "Betondruckspannung f\x81r\n",
                     s->k_stress[1]);
        std::fprintf(f, "                                                        lineares Kriechen\n");
        std::fprintf(f, " 7.2(3)       k\xCE\\3\xCEr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
                     s->k_stress[2]);
        std::fprintf(f, " 7.2(3)       k\xCE\\4\xCEr = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung "
                        "f\x81r\n",
                     s->k_stress[3]);
        std::fprintf(f, "                                                        indirekte Einwirkungen\n");
        std::fprintf(f, " 7.2(3)       k\xCE\\5\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                        "Spannstahlspannung\n",
                     s->k_stress[4]);
    }
    // The bridge choice, value and lower bound are passed together; mixing them with the building
    // fields could print a factor as an area.
    if (sw(25))
        columns_row(f, s->choice_As_min_column_bridge, s->As_min_column_bridge, s->As_min_column_lower_bridge);
    return std::fprintf(f, "%s", kEnd);
}

// Writes the whole list: heading first, then the tables in the order of the norms. The results of
// the table functions are ignored, so without a parameter set the heading still appears, but no
// table follows it.
void Print_NAD_EC2(FILE* f) {
    if (!f) return;
    JOX_setFlags(f, 896);
    JOX_reserveSpaceCM(f, 6.0);
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", Get_NAD_Name());
    std::fprintf(f, "0 0 -1 -1\n%s", kEnd);
    JOX_setYPositionCM(f, 1, -0.5);
    // The selection must be made before switches 27 and 31 are tested below, and the two functions
    // called there rely on it too. They test their switch again themselves, so a direct call also
    // respects it.
    Select_NAD_EC2_Clauses();
    Print_NAD_EC2_1_1(f);
    if (sw(27)) Print_NAD_EC2_1_2(f);
    if (sw(31)) Print_NAD_EC2_2(f);
}
