// Output-list tables of the selected EN 1993 parameters of the active annex
// (see nad_print.h).
#include <cstdio>

#include "nad/nad_active.h"
#include "nad/nad_ec3.h"
#include "nad/nad_normen.h"
#include "nad/nad_print.h"
#include "platform/graphics_tools/jox_layout.h"

namespace {

const char kEnd[] = "#END_OF_TEXT\n";

bool shown(int group) { return Get_NAD_EC3_Display_Flag(group) != 0; }

// The set with freshly computed display flags, or null.
const NAD_EC3_Parameter* prepared_set() {
    const NAD_EC3_Parameter* set = Get_NAD_EC3();
    if (set) Set_NAD_EC3_Display_Flags();
    return set;
}

// Heading of one part's table: the standard's long name and the annex name.
void part_heading(FILE* f, int norm_code) {
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(f, " %s", Get_Norm_Short_Name(norm_code, 0, 0));
    std::fprintf(f, ", NA %s", Get_NAD_Name());
    std::fprintf(f, "\n");
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "%s", kEnd);
    JOX_setYPositionCM(f, 1, -0.5);
}

void value_table_start(FILE* f) {
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(f, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
}

int value_table_end(FILE* f) { return std::fprintf(f, "%s", kEnd); }

// A partial-factor row: gamma with its subscript, the value and the meaning.
void gamma_row(FILE* f, const char* subscript, double value, const char* meaning) {
    char symbol[32];
    std::snprintf(symbol, sizeof symbol, "\xC0\xCE" "\\%s\xCEr", subscript);
    std::fprintf(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

}  // namespace

int Print_NAD_EC3_Tables(FILE* f) {
    if (!f || !Get_NAD_EC3()) return 0;
    JOX_setFlags(f, 896);
    JOX_setMarginsCM(f, 1, 0.0, 0.0);
    JOX_reserveSpaceCM(f, 6.0);
    const char* note = NAD_Unread_Note();
    std::fprintf(f, "#SHOWTABLE\n1 1 %d\n", note ? 1 : 0);
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", Get_NAD_Name());
    if (note) std::fprintf(f, " %s\n", note);
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "%s", kEnd);
    JOX_setYPositionCM(f, 1, -0.5);
    Print_NAD_EC3_1_Tables(f);
    Print_NAD_EC3_1_8_Table(f);
    Print_NAD_EC3_1_5_Table(f);
    Print_NAD_EC3_1_9_Table(f);
    return Print_NAD_EC3_6_Table(f);
}

int Print_NAD_EC3_1_Tables(FILE* f) {
    const NAD_EC3_Parameter* set = prepared_set();
    if (!f || !set) return 0;
    const NAD_EC3_1_Block& b = set->EC3_1;

    part_heading(f, 12);
    value_table_start(f);
    if (shown(NAD_EC3_GROUP_IMPERFECTIONS)) {
        static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                               "Knicklinie d"};
        std::fprintf(f, " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n");
        for (int i = 0; i < 5; ++i)
            std::fprintf(f, "              e\xCE" "\\0\xCEr/L = 1/%-3.0lf  e\xCE" "\\0\xCEr/L = 1/%-3.0lf    %-40s\n",
                         b.e0_elastic[i], b.e0_plastic[i], kCurves[i]);
    }
    if (shown(NAD_EC3_GROUP_GAMMA_M0_M1)) {
        if (shown(NAD_EC3_GROUP_BOLT_NOTE))
            std::fprintf(f, " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        else
            std::fprintf(f, " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        gamma_row(f, "M0", b.gamma_M0, "Querschnittsversagen");
        gamma_row(f, "M1", b.gamma_M1, "Stabilit\x84tsversagen");
        if (shown(NAD_EC3_GROUP_GAMMA_M2)) {
            gamma_row(f, "M2", b.gamma_M2, "Bruchversagen infolge Zug");
            if (shown(NAD_EC3_GROUP_BOLT_NOTE)) {
                std::fprintf(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                std::fprintf(f, "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n");
            }
        }
        if (shown(NAD_EC3_GROUP_ACCIDENTAL)) {
            std::fprintf(f, "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n");
            gamma_row(f, "M0", b.gamma_M0_acc, "Querschnittsversagen");
            gamma_row(f, "M1", b.gamma_M1_acc, "Stabilit\x84tsversagen");
            if (shown(NAD_EC3_GROUP_GAMMA_M2)) gamma_row(f, "M2", b.gamma_M2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (shown(NAD_EC3_GROUP_LTB)) {
        std::fprintf(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (b.use_f)
            std::fprintf(f, "              von \xBC\xCE" "\\LT\xCEr ansetzen              Allgemeiner Fall\n");
        else
            std::fprintf(f, "              von \xBC\xCE" "\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n");
        std::fprintf(f, " 6.3.2.3(1)   \xC5\xCE" "\\LT,0\xCEr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", b.lambda_LT0);
        std::fprintf(f, "              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", b.beta);
        if (b.f_given)
            std::fprintf(f, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors \xBC\xCE" "\\LT\xCEr\n", b.f);
        else if (b.kc_from_table)
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k\xCE" "\\c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE" "\\LT\xCEr\n");
        else
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k\xCE" "\\c\xCEr = %-5.3lf            Berechnung des Abminderungsfaktor \xBC\xCE" "\\LT\xCEr\n", b.kc);
    }
    int r = value_table_end(f);

    if (shown(NAD_EC3_GROUP_EC3_1_2)) {
        part_heading(f, 31);
        value_table_start(f);
        std::fprintf(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n");
        gamma_row(f, "M,fi", b.gamma_M_fi, "mechanisches Versagen");
        r = value_table_end(f);
    }
    return r;
}

int Print_NAD_EC3_1_8_Table(FILE* f) {
    const NAD_EC3_Parameter* set = prepared_set();
    if (!f || !set || !shown(NAD_EC3_GROUP_GAMMA_M0_M1) || !shown(NAD_EC3_GROUP_EC3_1_8)) return 0;
    const NAD_EC3_8_Block& b = set->EC3_8;
    part_heading(f, 13);
    value_table_start(f);
    std::fprintf(f, " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n");
    gamma_row(f, "M3", b.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    gamma_row(f, "M3,ser", b.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    gamma_row(f, "M4", b.gamma_M4, "Injektionsschrauben");
    gamma_row(f, "M6,ser", b.gamma_M6_ser, "Bolzen (GZG)");
    gamma_row(f, "M7", b.gamma_M7, "Vorspannung hochfester Schrauben");
    gamma_row(f, "M5", b.gamma_M5, "Hohlprofile in Fachwerken");
    return value_table_end(f);
}

int Print_NAD_EC3_1_5_Table(FILE* f) {
    const NAD_EC3_Parameter* set = prepared_set();
    if (!f || !set || !shown(NAD_EC3_GROUP_EC3_1_5)) return 0;
    const NAD_EC3_8_Block& b = set->EC3_8;
    part_heading(f, 24);
    value_table_start(f);
    std::fprintf(f, " 3.3(1)       Anmerkung %d                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n", b.shear_lag_note);
    std::fprintf(f, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n", b.eta);
    return value_table_end(f);
}

int Print_NAD_EC3_1_9_Table(FILE* f) {
    const NAD_EC3_Parameter* set = prepared_set();
    if (!f || !set || !shown(NAD_EC3_GROUP_EC3_1_9)) return 0;
    const NAD_EC3_8_Block& b = set->EC3_8;
    part_heading(f, 26);
    value_table_start(f);
    std::fprintf(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n");
    std::fprintf(f, "              niedrig        hoch           \n");
    std::fprintf(f, "              \xC0\xCE" "\\Mf\xCEr = %-5.2lf    \xC0\xCE" "\\Mf\xCEr = %-5.2lf    Schadenstoleranz\n",
                 b.gamma_Mf[0], b.gamma_Mf[2]);
    std::fprintf(f, "              \xC0\xCE" "\\Mf\xCEr = %-5.2lf    \xC0\xCE" "\\Mf\xCEr = %-5.2lf    Versagen ohne Vorank\x81ndigung\n",
                 b.gamma_Mf[1], b.gamma_Mf[3]);
    return value_table_end(f);
}

int Print_NAD_EC3_6_Table(FILE* f) {
    const NAD_EC3_Parameter* set = prepared_set();
    if (!f || !set || !shown(NAD_EC3_GROUP_EC3_6)) return 0;
    part_heading(f, 27);
    value_table_start(f);
    std::fprintf(f, " 7.5(1)       \xC0\xCE" "\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                 set->EC3_8.gamma_M_ser);
    return value_table_end(f);
}
