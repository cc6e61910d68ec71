// The EN 1999 clause switches, the EN 1999 page of the annex editor and the
// EN 1999 table of the active annex (see nad_ec9.h).
#include <cstdio>

#include "nad/nad_active.h"
#include "nad/nad_ec9.h"
#include "nad/nad_normen.h"
#include "nad/nad_pages.h"
#include "nad/nad_programs.h"
#include "platform/graphics_tools/jox_layout.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

int g_clauses[3];
int g_editable = 0;

struct Factor {
    const char* index;   // of gamma_M
    const char* text;
};

const Factor kMember[3] = {{"M0", "Querschnittsversagen"},
                           {"M1", "Stabilit\x84tsversagen"},
                           {"M2", "Bruchversagen infolge Zug"}};
const Factor kJoints[6] = {{"Mp", "Bolzenverbindungen"},
                           {"Mw", "Schwei\xE1verbindungen"},
                           {"Ms,ser", "Gleitwiderstand im GZ d. Gebrauchst."},
                           {"Ms,ult", "Gleitwiderstand im GZ d. Tragf."},
                           {"Ma", "Geklebte Verbindungen"},
                           {"Mp,ser", "Bolzen im GZ d. Gebrauchst."}};

double* member_factor(NAD_EC9_Parameter* s, int k) {
    double* v[3] = {&s->gamma_M0, &s->gamma_M1, &s->gamma_M2};
    return v[k];
}

double* joint_factor(NAD_EC9_Parameter* s, int k) {
    double* v[6] = {&s->gamma_Mp, &s->gamma_Mw, &s->gamma_Ms_ser, &s->gamma_Ms_ult, &s->gamma_Ma, &s->gamma_Mp_ser};
    return v[k];
}

void factor_field(int area, int y, const char* index, double* value, const char* text) {
    Add_NAD_EC9_Clause_Row(area, y, 18, nullptr, nullptr, text, 4098);
    Add_Text_to_View_Area(area, 67, y, "\xC0", 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 75, y + 2, index, 4098, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, 136, y - 2, value, "%5.2f", 4096, BLACK_CI, &g_editable);
}

void print_factor(FILE* f, const char* index, double value, const char* text) {
    char label[32];
    std::snprintf(label, sizeof label, "\xC0\xCE\\%s\xCEr", index);
    std::fprintf(f, "              %-11.11s = %-5.2lf               %-40s\n", label, value, text);
}

}  // namespace

void Select_NAD_EC9_Clauses() {
    for (int& c : g_clauses) c = 0;
    if (NAD_Display_Uses_Rules()) {
        for (int n = 0; n < 3; ++n) g_clauses[n] = Is_NAD_Rule_Shown(9, n) ? 1 : 0;
        return;
    }
    for (int& c : g_clauses) c = 1;
}

int Get_NAD_EC9_Clause(int n) { return n >= 0 && n < 3 ? g_clauses[n] : 0; }

int Add_NAD_EC9_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                           const char* explanation, int font) {
    return Add_NAD_Clause_Row(area, y, height, clause, paragraph, explanation, font);
}

int Edit_NAD_EC9(int area, NAD_EC9_Parameter* s, int editable) {
    if (!s) return 0;
    Load_Installed_Programs();
    Select_NAD_EC9_Clauses();
    g_editable = editable ? 1 : 0;
    Clear_View_Area(area);
    Add_NAD_EC9_Clause_Row(area, 24, 6, nullptr, nullptr, nullptr, 4096);
    Add_NAD_EC9_Clause_Row(area, 30, 30, "Kapitel", "Parameter", "Erl\x84uterung", 69632);
    Add_Line_to_View_Area(area, 4, 36, 382, 36, BLACK_CI);
    Add_NAD_EC9_Clause_Row(area, 60, 23, "6.1.3", nullptr, "Teilsicherheitsbeiwerte", 4096);
    int y = 83;
    if (g_clauses[0]) {
        Add_NAD_EC9_Clause_Row(area, 83, 18, "(1)", nullptr, nullptr, 4098);
        Add_Text_to_View_Area(area, 206, 78, "Teilsicherheitsbeiwerte f\x81r", 4098, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 206, 89, "Querschnitte / Bauteile", 4098, BLACK_CI, 0);
        y = 112;
        for (int k = 0; k < 3; ++k) {
            if (k == 2 && !g_clauses[1]) continue;
            factor_field(area, y, kMember[k].index, member_factor(s, k), kMember[k].text);
            y += 18;
        }
        y += 18;
    }
    Add_NAD_EC9_Clause_Row(area, y, 23, "6.2", nullptr, "Beanspruchbarkeit der Querschnitte", 4096);
    const int c_row = y + 23;
    Add_NAD_EC9_Clause_Row(area, c_row, 18, "(5)", nullptr, "Konstante C, Gleichnung 6.15", 4098);
    Add_Text_to_View_Area(area, 67, c_row, "C", 4096, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, 136, c_row - 2, &s->C, "%5.2f", 4096, BLACK_CI, &g_editable);
    if (g_clauses[0] && g_clauses[2]) {
        y += 41;
        Add_NAD_EC9_Clause_Row(area, y, 23, "8", nullptr, "Bemessung von Anschl\x81ssen", 4096);
        y += 23;
        Add_NAD_EC9_Clause_Row(area, y, 23, "8.1.1", nullptr, "Einf\x81hrung", 4096);
        y += 23;
        Add_NAD_EC9_Clause_Row(area, y, 18, "(2)", nullptr, nullptr, 4098);
        Add_Text_to_View_Area(area, 206, y - 5, "Teilsicherheitsbeiwerte f\x81r", 4098, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 206, y + 6, "Anschl\x81sse", 4098, BLACK_CI, 0);
        y += 29;
        for (int k = 0; k < 6; ++k, y += 18) factor_field(area, y, kJoints[k].index, joint_factor(s, k), kJoints[k].text);
    }
    Show_View_Area(area);
    return 1;
}

void Print_NAD_EC9(FILE* f) {
    if (!f) return;
    NAD_EC9_Parameter* s = Get_NAD_EC9();
    if (!s) return;
    Load_Installed_Programs();
    Select_NAD_EC9_Clauses();
    JOX_setFlags(f, 896);
    JOX_reserveSpaceCM(f, 6.0);
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Norm_Short_Name(29, 0, 0));
    JOX_setYPositionCM(f, 1, -0.5);
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
    if (g_clauses[0]) {
        std::fprintf(f, " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n");
        for (int k = 0; k < 3; ++k)
            if (k < 2 || g_clauses[1]) print_factor(f, kMember[k].index, *member_factor(s, k), kMember[k].text);
    }
    std::fprintf(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    std::fprintf(f, "              %-7.7s = %-5.2lf               %-40s\n", "C", s->C, "Konstante, ANMERKUNG 2");
    if (g_clauses[0] && g_clauses[2]) {
        std::fprintf(f, " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n");
        for (int k = 0; k < 6; ++k) print_factor(f, kJoints[k].index, *joint_factor(s, k), kJoints[k].text);
    }
    std::fprintf(f, "\n#END_OF_TEXT\n");
}
