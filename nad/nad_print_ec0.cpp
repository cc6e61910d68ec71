// Output-list tables of the EN 1990 factors of the active annex and the
// dispatchers of the annex tables (see nad_print.h).
#include <cstdio>
#include <initializer_list>

#include "nad/nad_active.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec6.h"
#include "nad/nad_print.h"
#include "nad/nad_programs.h"
#include "platform/graphics_tools/jox_layout.h"

namespace {

NAD_Check_Count_Function g_count_checks = nullptr;

int count_of(std::initializer_list<int> types) {
    if (!g_count_checks) return 0;
    int n = 0;
    for (int t : types) n += g_count_checks(t);
    return n;
}

const char kEnd[] = "#END_OF_TEXT\n";
constexpr int kStoreSlot = 4;

// Heading lines of the four partial-factor tables, one per design situation.
const char* const kSituationHeading[4] = {
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der au\xE1" "ergew\x94hnlichen Bemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise\n",
};

void title_block(FILE* f, const char* title) {
    const char* note = NAD_Unread_Note();
    std::fprintf(f, "#SHOWTABLE\n1 1 %d\n", note ? 1 : 0);
    std::fprintf(f, "%s", title);
    std::fprintf(f, " %s\n", Get_NAD_Name());
    if (note) std::fprintf(f, " %s\n", note);
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "%s", kEnd);
}

void left_table(FILE* f) { JOX_setMarginsCM(f, 1, 0.0, 0.0); }

void right_table(FILE* f, double offset_cm) {
    JOX_restoreYPosition(f, kStoreSlot);
    JOX_setMarginsCM(f, 65537, offset_cm, 0.0);
}

void after_right_table(FILE* f) {
    JOX_setYPositionCM(f, 4, 0.0);
    JOX_setMarginsCM(f, 1, 0.0, 0.0);
}

// One partial-factor table of buildings: the rows in `rows` of situation s.
void building_gamma_table(FILE* f, const NAD_EC0_Parameter* p, int s, std::initializer_list<int> rows) {
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, "%s", kSituationHeading[s]);
    std::fprintf(f, "1 0 -1 -1 2\n 34 40\n");
    std::fprintf(f, " %-33s  \xC0\xCE" "\\Fsup\xCEr \xC0\xCE" "\\Finf\xCEr\n", "Einwirkungsart");
    for (int k : rows)
        std::fprintf(f, " %-33s %5.2lf %5.2lf\n", NAD_EC0_Building_Row_Label[k],
                     p->Wert[NAD_EC0_Building_Gamma(s, k, 1)], p->Wert[NAD_EC0_Building_Gamma(s, k, 0)]);
    std::fprintf(f, "%s", kEnd);
}

// One partial-factor table of bridges: rows 0 to 10 and row 12.
void bridge_gamma_table(FILE* f, const NAD_EC0_Parameter* p, int s) {
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, "%s", kSituationHeading[s]);
    std::fprintf(f, "1 0 -1 -1 2\n 38 44\n");
    std::fprintf(f, " %-37s  \xC0\xCE" "\\Fsup\xCEr \xC0\xCE" "\\Finf\xCEr\n", "Einwirkungsart");
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
        std::fprintf(f, " %-37s %5.2lf %5.2lf\n", NAD_EC0_Bridge_Row_Label[k],
                     p->Wert[NAD_EC0_Bridge_Gamma(s, k, 1)], p->Wert[NAD_EC0_Bridge_Gamma(s, k, 0)]);
    std::fprintf(f, "%s", kEnd);
}

void print_buildings(FILE* f, const NAD_EC0_Parameter* p) {
    JOX_setFlags(f, 896);
    JOX_reserveSpaceCM(f, 6.0);
    title_block(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    JOX_setYPositionCM(f, 1, -0.5);
    JOX_storeYPosition(f, kStoreSlot);

    left_table(f);
    building_gamma_table(f, p, NAD_EC0_PERSISTENT, {0, 1, 2, 3, 4});
    right_table(f, 9.5);
    building_gamma_table(f, p, NAD_EC0_ACCIDENTAL, {0, 1, 2, 3, 4, 5});
    after_right_table(f);

    JOX_reserveSpaceCM(f, 5.0);
    JOX_storeYPosition(f, kStoreSlot);
    left_table(f);
    building_gamma_table(f, p, NAD_EC0_EARTHQUAKE, {0, 1, 2, 3, 4, 6});
    right_table(f, 9.5);
    building_gamma_table(f, p, NAD_EC0_SERVICEABILITY, {0, 1, 2, 3, 4});
    after_right_table(f);

    JOX_reserveSpaceCM(f, 8.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, " \xCEHKombinationsbeiwerte\n");
    std::fprintf(f, " Die Werte in der \xB8\xCE" "\\2E\xCEr-Spalte sind die \xB8\xCE" "\\2\xCEr-Werte f\x81r die Erdbebenbemessungssituation\n");
    std::fprintf(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    std::fprintf(f, " %-30s %-10s  \xB8\xCE" "\\0\xCEr    \xB8\xCE" "\\1\xCEr    \xB8\xCE" "\\2\xCEr    \xB8\xCE" "\\2E\xCEr \n",
                 "Einwirkung", "Kategorie");
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c)
        std::fprintf(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", NAD_EC0_Category_Label[c],
                     NAD_EC0_Category_Letters[c], p->Wert[NAD_EC0_Building_Psi0(c)], p->Wert[NAD_EC0_Building_Psi1(c)],
                     p->Wert[NAD_EC0_Building_Psi2(c)], p->Wert[NAD_EC0_Building_Psi2E(c)]);
    std::fprintf(f, "%s", kEnd);

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
    std::fprintf(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    std::fprintf(f, "%s", kEnd);
    JOX_resetMaxMargin(f);
}

void psi_head(FILE* f, int width) {
    std::fprintf(f, " %-*s   \xB8\xCE" "\\0\xCEr    \xB8\xCE" "\\1\xCEr    \xB8\xCE" "\\2\xCEr \n", width, "Einwirkung");
}

void psi_row(FILE* f, int width, const char* label, const double* w, int first) {
    std::fprintf(f, " %-*s %5.2lf %5.2lf %5.2lf\n", width, label, w[first], w[first + 1], w[first + 2]);
}

int print_bridges(FILE* f, const NAD_EC0_Parameter* p) {
    const double* w = p->Wert;
    JOX_setFlags(f, 896);
    JOX_reserveSpaceCM(f, 6.0);
    if (Select_NAD_Display_Program() != 0) {
        std::fprintf(f, "#SHOWTABLE\n1 0 0\n");
        std::fprintf(f, " Nationale Anh\x84nge zu den Eurocodes\n");
        std::fprintf(f, "0 0 -1 -1\n");
        std::fprintf(f, "%s", kEnd);
    }
    title_block(f, " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n");
    JOX_setYPositionCM(f, 1, -0.5);
    JOX_storeYPosition(f, kStoreSlot);

    left_table(f);
    bridge_gamma_table(f, p, NAD_EC0_PERSISTENT);
    right_table(f, 9.0);
    bridge_gamma_table(f, p, NAD_EC0_ACCIDENTAL);
    after_right_table(f);
    JOX_reserveSpaceCM(f, 5.0);
    JOX_storeYPosition(f, kStoreSlot);
    left_table(f);
    bridge_gamma_table(f, p, NAD_EC0_EARTHQUAKE);
    right_table(f, 9.0);
    bridge_gamma_table(f, p, NAD_EC0_SERVICEABILITY);
    after_right_table(f);

    JOX_storeYPosition(f, kStoreSlot);
    JOX_reserveSpaceCM(f, 11.0);
    left_table(f);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " \xCEHKombinationsbeiwerte Stra\xE1" "enbr\x81" "cken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 34 40 46\n");
    psi_head(f, 33);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) psi_row(f, 33, NAD_EC0_Road_Row_Label[r], w, NAD_EC0_Road_Psi(r, 0));
    std::fprintf(f, "%s", kEnd);

    right_table(f, 9.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " \xCEHKombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 34 40 46\n");
    psi_head(f, 33);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) psi_row(f, 37, NAD_EC0_Foot_Row_Label[r], w, NAD_EC0_Foot_Psi(r, 0));
    std::fprintf(f, "%s", kEnd);
    after_right_table(f);

    JOX_reserveSpaceCM(f, 12.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " \xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 35 41 47\n");
    psi_head(f, 34);
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
        const char* label = NAD_EC0_Rail_Row_Label[r];
        const int i = NAD_EC0_Rail_Psi(r, 0);
        if (r == 0 || r == 1 || r == 8)
            std::fprintf(f, " %-34s %5.2lf   a   %5.2lf\n", label, w[i], w[i + 2]);  // psi1 is the factor a
        else if (r == 27)
            psi_row(f, 40, label, w, i);
        else if (r >= 26)
            psi_row(f, 38, label, w, i);
        else
            psi_row(f, 34, label, w, i);
        if (NAD_EC0_Rail_Row_Label2[r]) std::fprintf(f, " %-34s\n", NAD_EC0_Rail_Row_Label2[r]);
    }
    std::fprintf(f, "%s", kEnd);

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " \xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n", w[NAD_EC0_Rail_Track_Factor(0)]);
    std::fprintf(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", w[NAD_EC0_Rail_Track_Factor(1)]);
    std::fprintf(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", w[NAD_EC0_Rail_Track_Factor(2)]);
    std::fprintf(f, "    belastet werden\n");
    std::fprintf(f, "%s", kEnd);
    JOX_setMarginsCM(f, 1, 0.0, 0.0);
    return JOX_resetMaxMargin(f);
}

}  // namespace

void Set_NAD_Check_Count_Function(NAD_Check_Count_Function count) { g_count_checks = count; }

int Uses_EC2_Checks() { return count_of({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99}); }
int Uses_EC3_Checks() { return count_of({211, 212, 213, 214}); }
int Uses_EC5_Checks() { return count_of({221, 222, 224, 225}); }
int Uses_EC6_Checks() { return 0; }
int Uses_EC9_Checks() { return count_of({261, 262}); }
int Uses_Internal_Forces_Checks() { return count_of({988, 989, 998, 999}); }

int Print_NAD_EC0_Tables(FILE* f) {
    if (!f) return 0;
    const NAD_EC0_Parameter* p = Get_NAD_EC0();
    if (!p) return 0;
    Load_Installed_Programs();
    if (Is_NAD_Rule_Shown(0, 0)) print_buildings(f, p);
    if (!Is_NAD_Rule_Shown(0, 1)) return 0;
    return print_bridges(f, p);
}

int Print_NAD_Tables(FILE* f) {
    if (Uses_EC2_Checks() || Uses_EC3_Checks() || Uses_EC5_Checks() || Uses_EC6_Checks() || Uses_EC9_Checks())
        return Print_NAD_EC0_Tables(f);
    return 0;
}

int Print_NAD_Part_Tables(FILE* f) {
    int r = 0;
    if (Uses_EC2_Checks()) Print_NAD_EC2(f);
    if (Uses_EC3_Checks()) r = Print_NAD_EC3_Tables(f);
    if (Uses_EC5_Checks()) r = Print_NAD_EC5_Tables(f);
    if (Uses_EC6_Checks()) Print_NAD_EC6(f);
    if (Uses_EC9_Checks()) Print_NAD_EC9(f);
    return r;
}
