// The EN 1995 page of the annex editor (see nad_pages.h): collapsible
// sections of explanatory pictures with the number fields laid over them,
// and the clause table of the national choices.
#include <cstdio>
#include <utility>

#include "nad/nad_ec5.h"
#include "nad/nad_pages.h"
#include "nad/nad_paths.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/picture.h"
#include "ui/viewarea.h"

namespace {

constexpr int kRow = 18;        // row pitch
constexpr int kCollapsed = 30;  // height of a collapsed section

// Width, height and top row in the strip of the nine pictures.
struct Strip_Picture {
    int width, height, top;
};
constexpr Strip_Picture kPictures[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                        {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                                        {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
constexpr int kKeyRed = 255, kKeyGreen = 251, kKeyBlue = 240;

int g_open[NAD_EC5_GROUP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int g_boxes = 1;
int g_fields = 0;      // 1 when the page is editable
int g_kcr_fields = 0;  // the two k_cr fields of the crack-factor section
int g_kcr_check = 0;   // the check box of the national k_cr rule
NAD_EC5_Parameter* g_set = nullptr;
int g_numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
int g_tint = -1, g_head = -1;

void colours() {
    if (g_tint >= 0) return;
    g_tint = Nearest_Color_Index(234, 255, 251);
    g_head = Nearest_Color_Index(205, 254, 244);
}

bool shown(int group) { return Get_NAD_EC5_Display_Flag(group) != 0; }

void draw_picture(int x0, int y0, int, int, void* user) {
    Draw_NAD_EC5_Picture(x0, y0, *static_cast<int*>(user));
}

// The picture at (4, y); answers the y below it.
int picture(int area, int y, int number) {
    const Strip_Picture& p = kPictures[number - 1];
    Add_Drawing_to_View_Area(area, 4, y, 4 + p.width, y + p.height, &g_numbers[number], draw_picture);
    return y + p.height + 8;
}

bool section(int area, int* y, int group, const char* title) {
    colours();
    Add_Box_to_View_Area(area, 4, *y - 13, 382, *y + 6, g_head);
    Add_Checkbox_to_View_Area(area, 26, *y, title, 69632, BLACK_CI, &g_open[group], &g_boxes);
    if (!g_open[group]) {
        *y += kCollapsed;
        return false;
    }
    *y += 20;
    return true;
}

void text(int area, int* y, const char* line) {
    Add_Text_to_View_Area(area, 10, *y, line, 4098, BLACK_CI, 0);
    *y += kRow;
}

void field(int area, int x, int y, double* value, const char* format = "%4.2f", int* enabled = &g_fields) {
    Add_Number_Field_to_View_Area(area, x, y, value, format, 4096, BLACK_CI, enabled);
}

void kcr_enable() { g_kcr_fields = g_fields && g_set && g_set->k_cr_choice == 1 ? 1 : 0; }

void kcr_changed(View_Area_Item*, double value) { Set_NAD_EC5_kcr_Choice(value != 0.0 ? 1 : 0); }

// The gamma_M rows of Table 2.3 in the clause table.
void gamma_table(int area, int* y, NAD_EC5_Parameter* s) {
    struct {
        const char* name;
        double* value;
    } const rows[] = {{"Vollholz", &s->gamma_M_solid},
                      {"Brettschichtholz", &s->gamma_M_glulam},
                      {"Brettsperrholz", &s->gamma_M_CLT},
                      {"LVL, Sperrholz, OSB", &s->gamma_M_LVL},
                      {"Spanplatten", &s->gamma_M_particleboard},
                      {"Harte Faserplatten", &s->gamma_M_hard_fibreboard},
                      {"Mittelharte Faserplatten", &s->gamma_M_medium_fibreboard},
                      {"MDF-Faserplatten", &s->gamma_M_MDF},
                      {"Weiche Faserplatten", &s->gamma_M_soft_fibreboard},
                      {"Verbindungen", &s->gamma_M_connections},
                      {"Nagelplatten", &s->gamma_M_punched_plates},
                      {"Au\xE1" "ergew\x94hnliche Kombinationen", &s->gamma_M_accidental}};
    for (const auto& r : rows) {
        Add_NAD_EC5_Row(area, *y, kRow, nullptr, nullptr, r.name, 4098);
        Add_Text_to_View_Area(area, 67, *y, "\xC0", 4096, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 75, *y + 2, "M", 4098, BLACK_CI, 0);
        field(area, 120, *y - 2, r.value, "%5.2f");
        *y += kRow;
    }
    if (s->Flag_Word) {
        for (const auto& r : {std::pair<const char*, double*>{"Stahl in Verbindungen", &s->gamma_M_steel},
                              std::pair<const char*, double*>{"Gipskarton, etc.", &s->gamma_M_plasterboard}}) {
            Add_NAD_EC5_Row(area, *y, kRow, nullptr, nullptr, r.first, 4098);
            Add_Text_to_View_Area(area, 67, *y, "\xC0", 4096, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 75, *y + 2, "M", 4098, BLACK_CI, 0);
            field(area, 120, *y - 2, r.second, "%5.2f");
            *y += kRow;
        }
    }
}

// A clause row with a check box in the parameter column.
void check_row(int area, int* y, const char* clause, const char* heading, const char* paragraph, const char* box,
               const char* explanation, int* value) {
    if (heading) {
        Add_NAD_EC5_Row(area, *y, kRow, clause, nullptr, heading, 4096);
        *y += kRow;
        clause = paragraph;
    }
    Add_NAD_EC5_Row(area, *y, kRow, clause, nullptr, explanation, 4098);
    Add_Checkbox_to_View_Area(area, 67, *y, box, 4098, BLACK_CI, value, &g_fields);
    *y += kRow;
}

void clause_table(int area, int* y, NAD_EC5_Parameter* s) {
    Add_NAD_EC5_Row(area, *y, 1, "Kapitel", "Parameter", "Erl\x84uterung", 69632);
    *y += kRow + 4;
    check_row(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu", "(2)P", "Tabelle NA.1 anwenden",
              "Klassen der Lasteinwirkungsdauer", &s->NA_1);
    Add_NAD_EC5_Row(area, *y, kRow, "2.4.1", nullptr, "Teilsicherheitsbeiwerte", 4096);
    *y += kRow;
    Add_NAD_EC5_Row(area, *y, kRow, "Tab. 2.3", nullptr, nullptr, 4098);
    *y += kRow;
    gamma_table(area, y, s);
    if (s->Flag_Word) {
        check_row(area, y, "3.1.3", nullptr, nullptr, "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", &s->NA_4);
        check_row(area, y, "8.3.2", nullptr, nullptr, "Tabelle NA.15 anwenden", "fax, fhead f\x81r profilierte N\x84gel",
                  &s->NA_15);
        check_row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen", "(2)P", "NA.11 anwenden",
                  "Einschlagtiefen > 4 d", &s->NA_11);
        Add_NAD_EC5_Row(area, *y, kRow, "6.1.7", nullptr, "GZT: Schub", 4096);
        *y += kRow;
        g_kcr_check = s->k_cr_choice == 2 ? 1 : 0;
        Add_NAD_EC5_Row(area, *y, kRow, "(2)", nullptr, nullptr, 4098);
        Add_Checkbox_to_View_Area(area, 67, *y, "k   cr nach NA-DE anwenden", 4098, BLACK_CI, &g_kcr_check, &g_fields);
        Set_Last_Item_Callback(area, kcr_changed);
        *y += kRow;
        check_row(area, y, "8.5.3", "Gewindestangen zulassen", "(2)", "Gewindestangen nach NA-DE", nullptr,
                  &s->threaded_rods);
        check_row(area, y, "6.3.3", "Biegedrillknicknachweis", "(7)", "Biegedrillknicken nach NA-DE", nullptr,
                  &s->ltb_national);
        check_row(area, y, "8.2.4", "Verbindungsmittel", "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr,
                  &s->fasteners_national);
        Add_NAD_EC5_Row(area, *y, kRow, "9.2.4.2", nullptr, "Wandscheiben Verfahren A", 4096);
        *y += kRow;
        check_row(area, y, nullptr, nullptr, nullptr, "NA.20 anwenden", "Abminderung d. Tragf\x84higkeit", &s->NA_20);
        check_row(area, y, nullptr, nullptr, nullptr, "NA.21 anwenden", "Erh\x94hung d. Tragf\x84higkeit", &s->NA_21);
        check_row(area, y, nullptr, nullptr, nullptr, "NA.8.1.6 anwenden", "Zugverbindungen", &s->NA_8_1_6);
        check_row(area, y, nullptr, nullptr, nullptr, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &s->NA_7);
    } else {
        Add_NAD_EC5_Row(area, *y, kRow, "6.1.7", nullptr, "GZT: Schub", 4096);
        *y += kRow;
        const char* paragraph = "(2)";
        for (const auto& r : {std::pair<const char*, double*>{"Voll- und Brettschichtholz", &s->k_cr_solid},
                              std::pair<const char*, double*>{"Andere", &s->k_cr_other}}) {
            Add_NAD_EC5_Row(area, *y, kRow, paragraph, nullptr, r.first, 4098);
            paragraph = nullptr;
            Add_Text_to_View_Area(area, 67, *y, "k", 4096, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 75, *y + 2, "cr", 4098, BLACK_CI, 0);
            field(area, 120, *y - 2, r.second, "%5.2f");
            *y += kRow;
        }
    }
}

}  // namespace

int Draw_NAD_EC5_Picture(int x, int y, int number) {
    if (number < 1 || number > 9) return 0;
    char path[1024];
    if (!NAD_Data_File(path, sizeof path, "EC5PalunNads.bmp")) return 0;
    const Strip_Picture& p = kPictures[number - 1];
    return pxDrawPartialTransparentDIB(path, 0, p.top, p.width, p.top + p.height, x, y, x + p.width, y + p.height, 201,
                                       -1, kKeyRed, kKeyGreen, kKeyBlue);
}

void Set_NAD_EC5_kcr_Choice(int checked) {
    if (g_set) g_set->k_cr_choice = checked ? 2 : 1;
    kcr_enable();
}

int Add_NAD_EC5_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font) {
    return Add_NAD_EC3_Row(area, y, height, clause, parameter, explanation, font);
}

int Add_NAD_EC5_Sheet(int area, NAD_EC5_Parameter* s, int editable) {
    if (!s) return 0;
    Set_NAD_EC5_Display_Flags();
    g_set = s;
    g_fields = editable ? 1 : 0;
    kcr_enable();
    Clear_View_Area(area);
    int y = 20;
    if (shown(NAD_EC5_GROUP_LTB)) {
        Add_Text_to_View_Area(area, 10, y, "Parameter f\x81r alle KWX-Stabwerksprogramme", 69632, BLACK_CI, 0);
        y += 25;
    }
    if (shown(NAD_EC5_GROUP_MATERIAL) && section(area, &y, NAD_EC5_GROUP_MATERIAL, "Materialsicherheitsbeiwerte")) {
        const int top = y;
        y = picture(area, y, 5);
        field(area, 290, top + 50, &s->gamma_M_solid);
        field(area, 290, top + 70, &s->gamma_M_glulam);
        field(area, 290, top + 90, &s->gamma_M_accidental);
        const int fire = y;
        y = picture(area, y, 8);
        field(area, 290, fire + 60, &s->gamma_M_fi);
    }
    if (shown(NAD_EC5_GROUP_KMOD) && section(area, &y, NAD_EC5_GROUP_KMOD, "Modifikationsbeiwerte")) {
        text(area, &y, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
        const int top = y;
        y = picture(area, y, 1);
        for (int d = 0; d < NAD_EC5_DURATIONS; ++d)
            for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c) field(area, 200 + 54 * c, top + 36 + 18 * d, &s->k_mod[d][c]);
        text(area, &y, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
        const int na = y;
        y = picture(area, y, 2);
        Add_Checkbox_to_View_Area(area, 30, na + 80, "Index (b) anwenden", 4098, BLACK_CI, &s->NA_1_index_b, &g_fields);
    }
    if (shown(NAD_EC5_GROUP_KDEF) && section(area, &y, NAD_EC5_GROUP_KDEF, "Verformungsbeiwerte")) {
        text(area, &y, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
        const int top = y;
        y = picture(area, y, 3);
        for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c) field(area, 200 + 54 * c, top + 36, &s->k_def[c]);
    }
    if (shown(NAD_EC5_GROUP_DEFLECTION) && section(area, &y, NAD_EC5_GROUP_DEFLECTION, "Verformungsgrenzwerte")) {
        text(area, &y, "gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
        const int top = y;
        y = picture(area, y, 4);
        for (int r = 0; r < 3; ++r) {
            field(area, 214, top + 52 + 20 * r, &s->deflection_limit[2 * r], "%3.0f");
            field(area, 304, top + 52 + 20 * r, &s->deflection_limit[2 * r + 1], "%3.0f");
        }
    }
    if (shown(NAD_EC5_GROUP_CRACK) && section(area, &y, NAD_EC5_GROUP_CRACK, "Tragf\x84higkeit: Rissfaktor")) {
        const int top = y;
        y = picture(area, y, 6);
        Add_Radio_Button_to_View_Area(area, 30, top + 70, "k cr-Werte vorgeben", 4098, BLACK_CI, 1, &s->k_cr_choice,
                                      &g_fields);
        Set_Last_Item_Callback(area, [](View_Area_Item*, double) { kcr_enable(); });
        Add_Radio_Button_to_View_Area(area, 30, top + 130, "k cr nach NA-DE", 4098, BLACK_CI, 2, &s->k_cr_choice,
                                      &g_fields);
        Set_Last_Item_Callback(area, [](View_Area_Item*, double) { kcr_enable(); });
        field(area, 300, top + 90, &s->k_cr_solid, "%4.2f", &g_kcr_fields);
        field(area, 300, top + 110, &s->k_cr_other, "%4.2f", &g_kcr_fields);
    }
    if (shown(NAD_EC5_GROUP_TORSION) &&
        section(area, &y, NAD_EC5_GROUP_TORSION, "Tragf\x84higkeit: Nachweis der Torsionsspannungen")) {
        const int top = y;
        y = picture(area, y, 9);
        field(area, 300, top + 60, &s->k_shape_factor);
        field(area, 300, top + 80, &s->k_shape_max);
    }
    if (shown(NAD_EC5_GROUP_NET_DEFLECTION) &&
        section(area, &y, NAD_EC5_GROUP_NET_DEFLECTION, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
        const int top = y;
        y = picture(area, y, 7);
        Add_Radio_Button_to_View_Area(area, 30, top + 80, "charakteristische Kombination", 4098, BLACK_CI, 1,
                                      &s->w_net_fin_combination, &g_fields);
        Add_Radio_Button_to_View_Area(area, 30, top + 100, "quasi-st\x84ndige Kombination", 4098, BLACK_CI, 2,
                                      &s->w_net_fin_combination, &g_fields);
    }
    if (shown(NAD_EC5_GROUP_LTB) &&
        section(area, &y, NAD_EC5_GROUP_LTB, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
        text(area, &y, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem\x84\xE1 NCI Zu 6.3.3(2)");
        Add_Text_to_View_Area(area, 10, y, "Faktor                   (nur f\x81r Brettschichtholz)", 4098, BLACK_CI, 0);
        field(area, 60, y - 2, &s->ltb_factor);
        y += kRow + 8;
    }
    if (shown(NAD_EC5_GROUP_CLAUSES) &&
        section(area, &y, NAD_EC5_GROUP_CLAUSES, "EN 1995-1-1 (Eurocode 5, Grundnorm)"))
        clause_table(area, &y, s);
    Show_View_Area(area);
    return 1;
}
