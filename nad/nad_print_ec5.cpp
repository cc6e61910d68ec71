// The EN 1995 tables of the active annex in an output list: material
// factors, k_mod, k_def, deflection limits, crack factor, torsion, net
// deflection, lateral torsional buckling and the national clauses, as far
// as the display groups show them.
#include <cstdio>

#include "nad/nad_active.h"
#include "nad/nad_ec5.h"
#include "nad/nad_print.h"
#include "platform/graphics_tools/jox_layout.h"

namespace {

const char kEnd[] = "#END_OF_TEXT\n";
const char kGammaM[] = "\xC0\xCE\\M\xCEr";

bool shown(int group) { return Get_NAD_EC5_Display_Flag(group) != 0; }

void crack_table_head(FILE* f) {
    std::fprintf(f, "#SHOWTABLE\n0 1 2\n");
    std::fprintf(f, " Rissfaktor\n");
    std::fprintf(f, " Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n");
    std::fprintf(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    std::fprintf(f, "0 0 -1 -1 0\n");
}

void crack_national_lines(FILE* f) {
    std::fprintf(f, " k\xCE\\cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n");
    std::fprintf(f, " k\xCE\\cr\xCEr = 0.67       f\x81r Laubholz\n");
    std::fprintf(f, " k\xCE\\cr\xCEr = 2.5/fv,k   f\x81r Brettschichtholz\n");
    std::fprintf(f, " k\xCE\\cr\xCEr = 1.0        sonst\n");
}

void gamma_row(FILE* f, double value, const char* label) {
    std::fprintf(f, "              %s = %.2lf                     %s\n", kGammaM, value, label);
}

void choice_row(FILE* f, const char* clause, int on, const char* yes, const char* no, const char* meaning) {
    std::fprintf(f, " %-12s %s %s\n", clause, on ? yes : no, meaning);
    std::fprintf(f, "\n");
}

}  // namespace

int Print_NAD_EC5_Tables(FILE* f) {
    if (!f) return 0;
    const NAD_EC5_Parameter* s = Get_NAD_EC5();
    if (!s) return 0;
    Set_NAD_EC5_Display_Flags();
    JOX_setFlags(f, 896);
    JOX_setMarginsCM(f, 1, 0.0, 0.0);
    JOX_reserveSpaceCM(f, 6.0);
    int r = 0;
    bool any = false;
    for (int g = 0; g <= 7; ++g) any = any || shown(g);
    if (any) {
        const char* note = NAD_Unread_Note();
        std::fprintf(f, "#SHOWTABLE\n1 3 %d\n", note ? 1 : 0);
        std::fprintf(f, " Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n");
        std::fprintf(f, " %s\n", Get_NAD_Name());
        std::fprintf(f, " \n");
        std::fprintf(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        if (note) std::fprintf(f, " %s\n", note);
        r = std::fprintf(f, "0 0 0 0 0\n");
        JOX_setYPositionCM(f, 1, -0.5);
        if (shown(NAD_EC5_GROUP_LTB)) JOX_storeYPosition(f, 4);
    }
    if (shown(NAD_EC5_GROUP_MATERIAL)) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n");
        std::fprintf(f, " Bemessungssituation         Holzart            Wert\n");
        std::fprintf(f, " st\x84ndig und vor\x81" "bergehend   Vollholz           %.2f\n", s->gamma_M_solid);
        std::fprintf(f, "                             Brettschichtholz   %.2f\n", s->gamma_M_glulam);
        std::fprintf(f, " au\xE1" "ergew\x94hnlich             alle Arten         %.2f\n", s->gamma_M_accidental);
        std::fprintf(f, " Brandschutz                 alle Arten         %.2f\n", s->gamma_M_fi);
        r = std::fprintf(f, "%s", kEnd);
        if (shown(NAD_EC5_GROUP_LTB)) {
            JOX_restoreYPosition(f, 4);
            JOX_setMarginsCM(f, 1, 11.0, 0.0);
        }
    }
    static const char* const kDurations[NAD_EC5_DURATIONS] = {" st\x84ndig    ", " lange      ", " mittel     ",
                                                              " kurz       ", " sehr kurz  "};
    if (shown(NAD_EC5_GROUP_KMOD)) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n KLED        1     2     3\n");
        for (int d = 0; d < NAD_EC5_DURATIONS; ++d)
            std::fprintf(f, "%s%.2f  %.2f  %.2f\n", kDurations[d], s->k_mod[d][0], s->k_mod[d][1], s->k_mod[d][2]);
        r = std::fprintf(f, "%s", kEnd);
    }
    if (shown(NAD_EC5_GROUP_KDEF)) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n KLED        1     2     3\n");
        std::fprintf(f, " k\xCE\\def\xCEr =     %.2f  %.2f  %.2f\n", s->k_def[0], s->k_def[1], s->k_def[2]);
        r = std::fprintf(f, "%s", kEnd);
    }
    if (shown(NAD_EC5_GROUP_DEFLECTION)) {
        const double* w = s->deflection_limit;
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n");
        std::fprintf(f, " gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n1 0 -1 -1 1\n 10\n");
        std::fprintf(f, " Nachweis     normal    Kragarm\n");
        std::fprintf(f, " w\xCE\\inst\xCEr         l/%3.0f    l/%3.0f\n", w[0], w[1]);
        std::fprintf(f, " w\xCE\\fin\xCEr          l/%3.0f    l/%3.0f\n", w[2], w[3]);
        std::fprintf(f, " w\xCE\\net,fin\xCEr      l/%3.0f    l/%3.0f\n", w[4], w[5]);
        r = std::fprintf(f, "%s", kEnd);
        if (shown(NAD_EC5_GROUP_LTB)) {
            JOX_setMarginsCM(f, 1, 0.0, 0.0);
            JOX_setYPositionCM(f, 1, -6.2);
        }
    }
    bool crack_printed = false;
    if (shown(NAD_EC5_GROUP_CRACK)) {
        crack_table_head(f);
        if (s->k_cr_choice == 1) {
            std::fprintf(f, "k\xCE\\cr\xCEr = %.2f   f\x81r Voll- und Brettschichtholz\n", 0.67);
            std::fprintf(f, "k\xCE\\cr\xCEr = %.2f   sonst                         \n", 1.00);
        } else {
            crack_national_lines(f);
        }
        r = std::fprintf(f, "%s", kEnd);
        crack_printed = true;
    }
    if (shown(NAD_EC5_GROUP_TORSION)) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        std::fprintf(f, " k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n", s->k_shape_factor, s->k_shape_max);
        r = std::fprintf(f, "0 0 0 0 0\n");
    }
    if (shown(NAD_EC5_GROUP_NET_DEFLECTION)) {
        std::fprintf(f, "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        std::fprintf(f, " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\creep\xCEr - w\xCE\\c\xCEr   mit w\xCE\\inst\xCEr aus\n");
        if (s->w_net_fin_combination == 1)
            std::fprintf(f, " charakteristischer Kombination\n gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n");
        else
            std::fprintf(f, " quasist\x84ndiger Kombination\n gem\x84\xE1 NAD Deutschland \x8E" "nderung A1, (NA.A1)\n");
        r = std::fprintf(f, "0 0 0 0 0\n");
    }
    if (shown(NAD_EC5_GROUP_LTB)) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis "
                        "(nur f\x81r Brettschichtholz):\n");
        std::fprintf(f, " Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = %.2f\n", s->ltb_factor);
        r = std::fprintf(f, "0 0 0 0 0\n");
    }
    if (!shown(NAD_EC5_GROUP_CLAUSES)) return r;

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
    std::fprintf(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                 s->NA_1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    std::fprintf(f, "\n");
    std::fprintf(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    std::fprintf(f, " Tab. 2.3     %s = %.2lf                     Vollholz\n", kGammaM, s->gamma_M_solid);
    gamma_row(f, s->gamma_M_glulam, "Brettschichtholz");
    gamma_row(f, s->gamma_M_CLT, "Brettsperrholz");
    gamma_row(f, s->gamma_M_LVL, "LVL, Sperrholz, OSB");
    gamma_row(f, s->gamma_M_particleboard, "Spanplatten");
    gamma_row(f, s->gamma_M_hard_fibreboard, "Harte Faserplatten");
    gamma_row(f, s->gamma_M_medium_fibreboard, "Mittelharte Faserplatten");
    gamma_row(f, s->gamma_M_MDF, "MDF-Faserplatten");
    gamma_row(f, s->gamma_M_soft_fibreboard, "Weiche Faserplatten");
    gamma_row(f, s->gamma_M_connections, "Verbindungen");
    gamma_row(f, s->gamma_M_punched_plates, "Nagelplatten");
    if (s->Flag_Word) {
        gamma_row(f, s->gamma_M_steel, "Stahl in Verbindungen");
        gamma_row(f, s->gamma_M_plasterboard, "Gipskarton, etc.");
        std::fprintf(f, "\n");
        choice_row(f, "3.1.3", s->NA_4, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ",
                   "Modifikationsbeiwerte");
        choice_row(f, "8.3.2", s->NA_15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ",
                   "f\xCE\\ax\xCEr, f\xCE\\head\xCEr f\x81r profilierte N\x84gel");
        choice_row(f, "8.3.1.2", s->NA_11, "NA.11 anwenden               ", "NA.11 nicht anwenden         ",
                   "Einschlagtiefen > 4 d");
        choice_row(f, "8.5.3 (2)", s->threaded_rods, "Gewindestangen nach NAD      ", "keine Gewindestangen         ",
                   "Gewindestangen zulassen");
        choice_row(f, "6.3.3 (7)", s->ltb_national, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ",
                   "Biegedrillknicknachweis");
        choice_row(f, "8.2.4 (1)", s->fasteners_national, "vereinfachtes Verf. nach NAD ",
                   "Verfahren nach EC 5          ", "Verbindungsmittel");
        std::fprintf(f, " 9.2.4.2      %s\n", s->NA_20 ? "Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln"
                                                      : "Keine Abminderung der Tragf.");
        std::fprintf(f, " (NA.20)  \n");
        std::fprintf(f, " 9.2.4.2      %s\n", s->NA_21 ? "Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%"
                                                      : "Keine Erh\x94hung der char. Tragf.");
        std::fprintf(f, " (NA.21)  \n");
        std::fprintf(f, " 6.1          %s\n",
                     s->NA_8_1_6 ? "Abm. der Zugfestigkeit        bei sym. ausgef\x81hrten Zugverbindungen."
                                 : "keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.");
        std::fprintf(f, " (NA.8.1.6)  \n");
        std::fprintf(f, " 8.6          %s\n", s->NA_7 ? "Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen"
                                                     : "keine Erh\x94hung des Bohrlochdurchmessers bei Stahlteilen");
        std::fprintf(f, " (NA.7)  \n");
        std::fprintf(f, "\n%s", kEnd);
        if (!crack_printed) {
            crack_table_head(f);
            crack_national_lines(f);
        }
        std::fprintf(f, "\n");
    } else {
        std::fprintf(f, "\n\n%s", kEnd);
        crack_table_head(f);
        std::fprintf(f, " k\xCE\\cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz\n");
        std::fprintf(f, " k\xCE\\cr\xCEr = 1.00   sonst                         \n");
    }
    std::fprintf(f, "\n");
    return std::fprintf(f, "%s", kEnd);
}
