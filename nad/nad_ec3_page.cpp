// The EN 1993 page of the annex editor (see nad_pages.h): one collapsible
// section per part of EN 1993 with rows of clause, parameter and
// explanation, as far as the display groups show them.
#include <cstdio>

#include "nad/nad_ec3.h"
#include "nad/nad_pages.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

constexpr int kRow = 18;        // row pitch
constexpr int kCollapsed = 30;  // height of a collapsed section

int g_open[6] = {1, 1, 1, 1, 1, 1};  // 1-1, 1-2, 1-8, 1-5, 1-9, 6
int g_boxes = 1;
int g_fields = 0;
int g_f_field = 0, g_kc_radio = 0, g_kc_field = 0;
int g_tint = -1, g_head = -1, g_disabled = -1;

void colours() {
    if (g_tint >= 0) return;
    g_tint = Nearest_Color_Index(234, 255, 251);
    g_head = Nearest_Color_Index(205, 254, 244);
    g_disabled = Nearest_Color_Index(192, 192, 192);
}

bool shown(int group) { return Get_NAD_EC3_Display_Flag(group) != 0; }

int row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation, int font) {
    colours();
    if (height) {
        const int bottom = y + (height == 1 ? 2 : height);
        Add_Box_to_View_Area(area, 4, y - 10, 56, bottom, g_tint);
        Add_Box_to_View_Area(area, 200, y - 10, 382, bottom, g_tint);
    }
    if (clause && *clause) Add_Text_to_View_Area(area, 10, y, clause, font, BLACK_CI, 0);
    if (parameter && *parameter) Add_Text_to_View_Area(area, 67, y, parameter, font, BLACK_CI, 0);
    if (explanation && *explanation) Add_Text_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}

// A section header; answers whether the section is open.
bool section(int area, int* y, int index, const char* title) {
    colours();
    Add_Box_to_View_Area(area, 4, *y - 13, 382, *y + 6, g_head);
    Add_Checkbox_to_View_Area(area, 26, *y, title, 69632, BLACK_CI, &g_open[index], &g_boxes);
    if (!g_open[index]) {
        *y += kCollapsed;
        return false;
    }
    *y += 24;
    row(area, *y, 1, "Kapitel", "Parameter", "Erl\x84uterung", 69632);
    *y += kRow + 4;
    return true;
}

// A symbol with its subscript, a number field and the explanation.
void factor_row(int area, int* y, const char* symbol, const char* index, double* value, const char* format,
                const char* explanation, int* enabled = nullptr) {
    row(area, *y, kRow, nullptr, nullptr, explanation, 4098);
    Add_Text_to_View_Area(area, 70, *y, symbol, 4096, BLACK_CI, 0);
    if (index) Add_Text_to_View_Area(area, 78, *y + 2, index, 4098, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, 120, *y - 2, value, format, 4096, BLACK_CI, enabled ? enabled : &g_fields);
    *y += kRow;
}

void gamma_rows(int area, int* y, double* m0, double* m1, double* m2) {
    factor_row(area, y, "\xC0", "M0", m0, "%5.2f", "Querschnittsversagen");
    factor_row(area, y, "\xC0", "M1", m1, "%5.2f", "Stabilit\x84tsversagen");
    if (shown(NAD_EC3_GROUP_GAMMA_M2)) {
        factor_row(area, y, "\xC0", "M2", m2, "%5.2f", "Bruchversagen infolge Zug");
        if (shown(NAD_EC3_GROUP_BOLT_NOTE)) {
            row(area, *y, kRow, nullptr, nullptr, "Beanspruchbarkeit von Schraube,", 4098);
            *y += kRow;
            row(area, *y, kRow, nullptr, nullptr, "Schwei\xE1naht, Blech auf Lochleibung", 4098);
            *y += kRow;
        }
    }
}

}  // namespace

int Add_NAD_EC3_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font) {
    return row(area, y, height, clause, parameter, explanation, font);
}

int Add_NAD_EC3_8_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font) {
    return row(area, y, height, clause, parameter, explanation, font);
}

int Add_NAD_EC3_1_Sheet(int area, int* y, NAD_EC3_1_Block* b, int editable) {
    g_fields = editable ? 1 : 0;
    if (section(area, y, 0, "EN 1993-1-1 (Eurocode 3, Grundnorm)")) {
        if (shown(NAD_EC3_GROUP_IMPERFECTIONS)) {
            row(area, *y, kRow, "5.3.2", "Imperfektionen f\x81r die", "Tragwerksberechnung", 4096);
            *y += kRow;
            row(area, *y, kRow, "(3)b)", "eingepr\x84gte Vorkr\x81mmung von", "Bauteilen", 4098);
            *y += kRow;
            row(area, *y, kRow, nullptr, " elastisch   plastisch", "e  /L", 4098);
            Add_Text_to_View_Area(area, 213, *y + 2, "0", 4098, BLACK_CI, 0);
            *y += kRow;
            static const char* const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                                  "Knicklinie d"};
            for (int k = 0; k < 5; ++k) {
                row(area, *y, kRow, nullptr, nullptr, curves[k], 4098);
                Add_Text_to_View_Area(area, 67, *y, "1/", 4096, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(area, 80, *y - 2, &b->e0_elastic[k], "%-3.0f", 4096, BLACK_CI, &g_fields);
                Add_Text_to_View_Area(area, 130, *y, "1/", 4096, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(area, 143, *y - 2, &b->e0_plastic[k], "%-3.0f", 4096, BLACK_CI,
                                              &g_fields);
                *y += kRow;
            }
        }
        if (shown(NAD_EC3_GROUP_GAMMA_M0_M1) || shown(NAD_EC3_GROUP_LTB)) {
            row(area, *y, kRow, "6.1", "Allgemeines", nullptr, 4096);
            *y += kRow;
        }
        if (shown(NAD_EC3_GROUP_GAMMA_M0_M1)) {
            row(area, *y, kRow, "(1)", "Teilsicherheitsbeiwerte f\x81r", "Baustahl", 4098);
            *y += kRow;
            if (!shown(NAD_EC3_GROUP_BOLT_NOTE)) {
                row(area, *y, kRow, nullptr, "st\x84ndige und vor\x81" "ber-", nullptr, 4098);
                *y += kRow;
                row(area, *y, kRow, nullptr, "gehende Situation", nullptr, 4098);
                *y += kRow;
            }
            gamma_rows(area, y, &b->gamma_M0, &b->gamma_M1, &b->gamma_M2);
            if (shown(NAD_EC3_GROUP_ACCIDENTAL)) {
                row(area, *y, kRow, nullptr, "au\xE1" "ergew\x94hnliche", nullptr, 4098);
                *y += kRow;
                row(area, *y, kRow, nullptr, "Situation", nullptr, 4098);
                *y += kRow;
                gamma_rows(area, y, &b->gamma_M0_acc, &b->gamma_M1_acc, &b->gamma_M2_acc);
            }
        }
        if (shown(NAD_EC3_GROUP_LTB)) {
            row(area, *y, kRow, "6.3.2.2", "Biegedrillknicken", nullptr, 4096);
            *y += kRow;
            row(area, *y, kRow, "(2)", nullptr, "Allgemeiner Fall", 4098);
            Add_Checkbox_to_View_Area(area, 67, *y, "Faktor f zur Modifizierung", 4098, BLACK_CI, &b->use_f, &g_fields);
            *y += kRow;
            row(area, *y, kRow, nullptr, "von \xBC      ansetzen", nullptr, 4098);
            Add_Text_to_View_Area(area, 97, *y + 2, "LT", 4098, BLACK_CI, 0);
            *y += kRow;
            row(area, *y, kRow, "6.3.2.3", "Biegedrillknicken gewalzter oder", nullptr, 4096);
            *y += kRow;
            row(area, *y, kRow, nullptr, "gleichartig geschwei\xE1ter Querschnitte", nullptr, 4098);
            *y += kRow;
            row(area, *y, 0, "(1)", nullptr, nullptr, 4098);
            factor_row(area, y, "\xC5", "LT,0", &b->lambda_LT0, "%5.2f", "Schlankheitsgrad Gl. (6.57)");
            factor_row(area, y, "\xBB", nullptr, &b->beta, "%5.2f", "Korrekturfaktor Gl. (6.57)");
            // f given directly, or k_c from Table 6.6 or given.
            g_f_field = g_fields && b->f_given;
            g_kc_radio = g_fields && !b->f_given;
            g_kc_field = g_fields && !b->f_given && !b->kc_from_table;
            row(area, *y, kRow, "(2)", nullptr, "Abminderungsfaktor \xBC", 4098);
            Add_Text_to_View_Area(area, 318, *y + 2, "LT", 4098, BLACK_CI, 0);
            Add_Checkbox_to_View_Area(area, 67, *y, "Faktor f vorgeben", 4098, BLACK_CI, &b->f_given, &g_fields);
            *y += kRow;
            factor_row(area, y, "f", nullptr, &b->f, "%5.3f", nullptr, &g_f_field);
            row(area, *y, kRow, nullptr, nullptr, "Korrekturbeiwert k", 4098);
            Add_Text_to_View_Area(area, 303, *y + 2, "c", 4098, BLACK_CI, 0);
            Add_Radio_Button_to_View_Area(area, 67, *y, "aus Tabelle 6.6", 4098, BLACK_CI, 1, &b->kc_from_table,
                                          &g_kc_radio);
            *y += kRow;
            Add_Radio_Button_to_View_Area(area, 67, *y, "k   vorgeben", 4098, BLACK_CI, 0, &b->kc_from_table,
                                          &g_kc_radio);
            Add_Text_to_View_Area(area, 92, *y + 2, "c", 4098, BLACK_CI, 0);
            *y += kRow;
            Add_Text_to_View_Area(area, 70, *y, "k", 4096, g_kc_field ? BLACK_CI : g_disabled, 0);
            Add_Text_to_View_Area(area, 78, *y + 2, "c", 4098, g_kc_field ? BLACK_CI : g_disabled, 0);
            Add_Number_Field_to_View_Area(area, 120, *y - 2, &b->kc, "%5.3f", 4096, BLACK_CI, &g_kc_field);
            *y += kRow;
        }
    }
    if (shown(NAD_EC3_GROUP_EC3_1_2) && section(area, y, 1, "EN 1993-1-2 (Eurocode 3, Brandfall)")) {
        row(area, *y, kRow, "2.3", "Mechanisches Verhalten", nullptr, 4096);
        *y += kRow;
        row(area, *y, 0, "(1)", nullptr, nullptr, 4098);
        factor_row(area, y, "\xC0", "M,fi", &b->gamma_M_fi, "%5.2f", "Materialsicherheit (Brandfall)");
    }
    return *y;
}

int Add_NAD_EC3_8_Sheet(int area, int* y, NAD_EC3_8_Block* b, int editable) {
    g_fields = editable ? 1 : 0;
    if (shown(NAD_EC3_GROUP_GAMMA_M0_M1) && shown(NAD_EC3_GROUP_BOLT_NOTE) && shown(NAD_EC3_GROUP_EC3_1_8) &&
        section(area, y, 2, "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)")) {
        row(area, *y, kRow, "2.2", "Allgemeine Anforderungen", nullptr, 4096);
        *y += kRow;
        row(area, *y, kRow, "(2)", "Teilsicherheitsbeiwerte f\x81r", "Anschl\x81sse", 4098);
        *y += kRow;
        factor_row(area, y, "\xC0", "M3", &b->gamma_M3, "%5.2f", "Gleitfestigkeit (Kat.C, GZT)");
        factor_row(area, y, "\xC0", "M3,ser", &b->gamma_M3_ser, "%5.2f", "Gleitfestigkeit (Kat.B, GZG)");
        factor_row(area, y, "\xC0", "M4", &b->gamma_M4, "%5.2f", "Injektionsschrauben");
        factor_row(area, y, "\xC0", "M6,ser", &b->gamma_M6_ser, "%5.2f", "Bolzen (GZG)");
        factor_row(area, y, "\xC0", "M7", &b->gamma_M7, "%5.2f", "Vorspannung hochfester Schrauben");
        factor_row(area, y, "\xC0", "M5", &b->gamma_M5, "%5.2f", "Hohlprofile in Fachwerken");
    }
    if (shown(NAD_EC3_GROUP_EC3_1_5) && section(area, y, 3, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)")) {
        row(area, *y, kRow, "3.3", "Schubverzerrungen", nullptr, 4096);
        *y += kRow;
        row(area, *y, kRow, "(1)", "Anmerk.", "Anmerkungen", 4098);
        Add_Radio_Button_to_View_Area(area, 120, *y, "2", 4098, BLACK_CI, 2, &b->shear_lag_note, &g_fields);
        Add_Radio_Button_to_View_Area(area, 155, *y, "3", 4098, BLACK_CI, 3, &b->shear_lag_note, &g_fields);
        *y += kRow;
        row(area, *y, kRow, "5.1", "Schubbeulen", nullptr, 4096);
        *y += kRow;
        row(area, *y, 0, "(2)", nullptr, nullptr, 4098);
        factor_row(area, y, "\xC1", nullptr, &b->eta, "%5.2f", "Beiwert");
    }
    if (shown(NAD_EC3_GROUP_EC3_1_9) && section(area, y, 4, "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)")) {
        row(area, *y, kRow, "3", "Bemessungskonzepte", nullptr, 4096);
        *y += kRow;
        row(area, *y, kRow, "(7)", "Teilsicherheitsbeiwerte f\x81r", "die Erm\x81" "dungsfestigkeit", 4098);
        *y += kRow;
        row(area, *y, kRow, nullptr, "     Schadensfolgen       ", nullptr, 4098);
        *y += kRow;
        row(area, *y, kRow, nullptr, "  niedrig             hoch", nullptr, 4098);
        *y += kRow;
        const struct {
            const char* text;
            int low, high;
        } rows[2] = {{"Schadenstoleranz", 0, 2}, {"Versagen ohne Vorank\x81ndigung", 1, 3}};
        for (const auto& r : rows) {
            row(area, *y, kRow, nullptr, nullptr, r.text, 4098);
            Add_Text_to_View_Area(area, 40, *y, "\xC0", 4096, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 48, *y + 2, "Mf", 4098, BLACK_CI, 0);
            Add_Number_Field_to_View_Area(area, 70, *y - 2, &b->gamma_Mf[r.low], "%5.2f", 4096, BLACK_CI, &g_fields);
            Add_Number_Field_to_View_Area(area, 140, *y - 2, &b->gamma_Mf[r.high], "%5.2f", 4096, BLACK_CI, &g_fields);
            *y += kRow;
        }
    }
    if (shown(NAD_EC3_GROUP_EC3_6) && section(area, y, 5, "EN 1993-6 (Eurocode 3, Kranbahnen)")) {
        row(area, *y, kRow, "7.5", "Elastisches Verhalten", nullptr, 4096);
        *y += kRow;
        row(area, *y, 0, "(1)", nullptr, nullptr, 4098);
        factor_row(area, y, "\xC0", "M,ser", &b->gamma_M_ser, "%5.2f", "Materialsicherheit (GZG)");
    }
    return *y;
}

int Add_NAD_EC3_Sheet(int area, NAD_EC3_Parameter* s, int editable) {
    if (!s) return 0;
    Set_NAD_EC3_Display_Flags();
    Clear_View_Area(area);
    int y = 20;
    Add_NAD_EC3_1_Sheet(area, &y, &s->EC3_1, editable);
    Add_NAD_EC3_8_Sheet(area, &y, &s->EC3_8, editable);
    Show_View_Area(area);
    return 1;
}
