// EN 1996 parameter set: defaults, section text form, comparison, copy,
// sheet and output table (see nad_ec6.h).
#include "nad/nad_ec6.h"

#include <cmath>
#include <initializer_list>

#include "nad/nad_active.h"
#include "nad/nad_normen.h"
#include "nad/nad_pages.h"
#include "nad/nad_programs.h"
#include "platform/graphics_tools/jox_layout.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

constexpr double kTolerance = 0.0001 + 1e-12;

int g_clauses[2];
int g_box_tint = -1, g_head_tint = -1, g_line_colour = -1;
int g_editable = 0;
int g_open = 1;
int g_enabled = 1;

// The factors in the order of the file.
double* factors(NAD_EC6_Parameter* s) { return &s->gamma_M; }
const double* factors(const NAD_EC6_Parameter* s) { return &s->gamma_M; }
constexpr int kFactors = 4;

void colours() {
    if (g_box_tint >= 0) return;
    g_box_tint = Nearest_Color_Index(234, 255, 251);
    g_head_tint = Nearest_Color_Index(205, 254, 244);
    g_line_colour = Nearest_Color_Index(130, 130, 130);
}

// γ with the index M of a factor row at (x, y) of the sheet.
void gamma_m(int area, int x, int y) {
    Add_Text_to_View_Area(area, x, y, "\xC0", 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(area, x + 8, y + 2, "M", 4098, BLACK_CI, 0);
}

}  // namespace

NAD_EC6_Parameter* Init_NAD_EC6_Parameter(NAD_EC6_Parameter* s) {
    if (!s) return nullptr;
    // EN 1996-1-1, 2.4.3(1) (masonry of the first class) and 2.4.4(1).
    s->Flag_Word = 0;
    s->gamma_M = 1.5;
    s->gamma_M_acc = 1.5;
    s->gamma_M_eq = 1.5;
    s->gamma_M_ser = 1.0;
    return s;
}

NAD_EC6_Parameter* Init_NAD_EC6_Alternative(NAD_EC6_Parameter* s) {
    if (!s) return nullptr;
    s->Flag_Word = 1;
    s->gamma_M = 1.5;
    s->gamma_M_acc = 1.3;
    s->gamma_M_eq = 1.2;
    s->gamma_M_ser = 1.0;
    return s;
}

void Set_NAD_EC6_Flag_Word(NAD_EC6_Parameter* s, int flag_word) {
    if (s) s->Flag_Word = flag_word;
}

int Write_NAD_EC6_Section(FILE* f, const NAD_EC6_Parameter* s) {
    if (!f || !s) return 0;
    int r = std::fprintf(f, " %d\n", NAD_EC6_VERSION);
    if (r < 0) return r;
    r = std::fprintf(f, " %d\n", s->Flag_Word);
    if (r < 0) return r;
    for (int i = 0; i < kFactors; ++i) {
        r = std::fprintf(f, " %lf", factors(s)[i]);
        if (r < 0) return r;
    }
    return std::fprintf(f, "\n");
}

int Read_NAD_EC6_Section(FILE* f, NAD_EC6_Parameter* s) {
    if (!f || !s) return 0;
    s->Flag_Word = 0;
    for (int i = 0; i < kFactors; ++i) factors(s)[i] = 0.0;
    int version, flag_word;
    if (std::fscanf(f, "%d", &version) != 1) return 0;
    if (std::fscanf(f, "%d", &flag_word) != 1) return 0;
    s->Flag_Word = flag_word;
    if (version <= 0) return 1;
    for (int i = 0; i < kFactors; ++i) {
        double v;
        if (std::fscanf(f, "%lf", &v) != 1) return 0;
        factors(s)[i] = v;
    }
    return 1;
}

int Equal_NAD_EC6(const NAD_EC6_Parameter* a, const NAD_EC6_Parameter* b) {
    if (!a || !b || a->Flag_Word != b->Flag_Word) return 0;
    for (int i = 0; i < kFactors; ++i)
        if (!(std::fabs(factors(a)[i] - factors(b)[i]) <= kTolerance)) return 0;
    return 1;
}

void Copy_NAD_EC6(NAD_EC6_Parameter* target, const NAD_EC6_Parameter* source) {
    if (!target || !source) return;
    target->Flag_Word = source->Flag_Word;
    for (int i = 0; i < kFactors; ++i) factors(target)[i] = factors(source)[i];
}

void Select_NAD_EC6_Clauses() {
    g_clauses[0] = g_clauses[1] = 0;
    if (NAD_Display_Uses_Rules()) {
        for (int n = 0; n < 2; ++n) g_clauses[n] = Is_NAD_Rule_Shown(6, n) ? 1 : 0;
        return;
    }
    g_clauses[0] = 1;
    const int program = Select_NAD_Display_Program();
    if (program == 100 || program == 94) g_clauses[1] = 1;
}

int Get_NAD_EC6_Clause(int position) { return position >= 0 && position < 2 ? g_clauses[position] : 0; }

int Add_NAD_EC6_Clause_Row(int area, int y, int height, const char* clause, const char* paragraph,
                           const char* explanation, int font) {
    return Add_NAD_Clause_Row(area, y, height, clause, paragraph, explanation, font);
}

int Edit_NAD_EC6(int area, NAD_EC6_Parameter* s, int editable) {
    if (!s) return 0;
    Load_Installed_Programs();
    Select_NAD_EC6_Clauses();
    colours();
    g_editable = editable ? 1 : 0;
    Clear_View_Area(area);
    Add_Box_to_View_Area(area, 4, 7, 382, 26, g_head_tint);
    Add_Checkbox_to_View_Area(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", 69632, BLACK_CI, &g_open, &g_enabled);
    if (g_open) {
        int y = Add_NAD_EC6_Clause_Row(area, 39, 11, nullptr, nullptr, nullptr, 4096);
        Add_NAD_EC6_Clause_Row(area, y, 30, "Kapitel", "Parameter", "Erl\x84uterung", 69632);
        Add_Line_to_View_Area(area, 4, 56, 382, 56, BLACK_CI);
        y = 80;
        if (g_clauses[0]) {
            Add_NAD_EC6_Clause_Row(area, y, 23, "2.4.3", nullptr, nullptr, 4096);
            Add_Text_to_View_Area(area, 206, 75, "Materialsicherheitsbeiwerte", 4098, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 206, 86, "im Grenzzustand der Tragf\x84higkeit", 4098, BLACK_CI, 0);
            y = Add_NAD_EC6_Clause_Row(area, 103, 24, "(1)", nullptr, nullptr, 4096);
            gamma_m(area, 127, 103);
            Add_Text_to_View_Area(area, 206, 109, "Bemessungssituation:", 4098, BLACK_CI, 0);
            Add_Line_to_View_Area(area, 67, 110, 186, 110, g_line_colour);
            struct Row {
                const char* text;
                double* value;
                bool always;
            } rows[] = {{"st\x84ndig und vor\x81" "bergehend", &s->gamma_M, true},
                        {"au\xE1" "ergew\x94hnlich", &s->gamma_M_acc, false},
                        {"Erdbeben", &s->gamma_M_eq, false}};
            for (const Row& r : rows) {
                if (!r.always && !g_clauses[1]) continue;
                Add_Number_Field_to_View_Area(area, 106, y - 12, r.value, "%5.2f", 4096, BLACK_CI, &g_editable);
                y = Add_NAD_EC6_Clause_Row(area, y, 18, nullptr, nullptr, r.text, 4098);
            }
            y = Add_NAD_EC6_Clause_Row(area, y, 7, nullptr, nullptr, nullptr, 4096);
            y += 5;
            Add_NAD_EC6_Clause_Row(area, y, 0, "2.4.4", nullptr, nullptr, 4096);
            Add_Text_to_View_Area(area, 206, y - 5, "Materialsicherheitsbeiwert", 4098, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 206, y + 6, "im Grenzzustand der Gebrauchstaugl.", 4098, BLACK_CI, 0);
            gamma_m(area, 67, y);
            Add_Number_Field_to_View_Area(area, 106, y - 12, &s->gamma_M_ser, "%5.2f", 4096, BLACK_CI, &g_editable);
            y = Add_NAD_EC6_Clause_Row(area, y - 5, 23, nullptr, nullptr, nullptr, 4096) + 5;
            Add_NAD_EC6_Clause_Row(area, y, 7, nullptr, nullptr, nullptr, 4096);
        }
    }
    Show_View_Area(area);
    return 1;
}

void Print_NAD_EC6(FILE* f) {
    if (!f) return;
    const NAD_EC6_Parameter* s = Get_NAD_EC6();
    if (!s) return;
    Load_Installed_Programs();
    Select_NAD_EC6_Clauses();
    JOX_setFlags(f, 896);
    JOX_reserveSpaceCM(f, 6.0);
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", Get_NAD_Name());
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
    JOX_setYPositionCM(f, 1, -0.5);
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(f, " %s\n", Get_Norm_Short_Name(22, 0, 0));
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
    JOX_setYPositionCM(f, 1, -0.5);
    JOX_setMarginsCM(f, 1, 0.0, 0.0);
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
    if (g_clauses[0]) {
        std::fprintf(f, " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n");
        std::fprintf(f, "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n");
        std::fprintf(f, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - st\x84ndige und vor\x81"
                        "bergehende Bemessungssituation\n",
                     s->gamma_M);
        if (g_clauses[1]) {
            std::fprintf(f, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - au\xE1" "ergew\x94hnliche "
                            "Bemessungssituation\n",
                         s->gamma_M_acc);
            std::fprintf(f, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                         s->gamma_M_eq);
        }
        std::fprintf(f, " 2.4.4        \xC0\xCE\\M\xCEr = %-5.2lf                    im Grenzzustand der "
                        "Gebrauchstauglichkeit\n",
                     s->gamma_M_ser);
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}
