// nchwpanel_rules.cpp - the panels of an extremisation rule (with its factor
// table and the return to standard factors), of a load collective (with its
// table and the table modes) and of a generation rule.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwpanel.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/rules/nchwudef.h"
#include "nachweise/checks/nchwupdate.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// Rows that fit the visible part of each table, not a limit on the data: the area scrolls, and the
// fill functions place up to 200 or 400 rows. The extremisation table is 9 * 18 + 6 = 168 pixels
// high.
constexpr int kExtrRows = 9, kLkomRows = 16, kRowStep = 18;
constexpr int kTableTop = 190;
// The first column's text 8 pixels in, so that its field frame (7 pixels
// left of the text) stays inside the view area.
constexpr int kCol0 = 8;

// Slots holding 0 or less carry no control and are passed over, so a panel can be hidden even if
// some of its controls were not made.
void hide_items(const int* items, int n)
{
    for (int i = 0; i < n; ++i)
        if (items[i] > 0) Change_Activity_PS(items[i], 0);
}

// The two ids have different lower bounds: a view area is valid from 0 on, an escape area only
// from 1 on. The tests must not be made alike, or area 0 would stay active.
void hide_area(int area, int escape)
{
    if (area >= 0) Set_View_Area_Activity(area, 0);
    if (escape > 0) Change_Activity_PS(escape, 0);
}

// Copies the rule's rows into the sheet's cells and binds the number fields to those cells, not to
// the rule. An edit therefore reaches the rule only through Take_NchwExtremierung_Table. The
// column flags must be set before the call, as Show_NchwExtremierung_Panel does.
void fill_extr_table(const NchwExtremierung* e)
{
    NchwSheet& s = Nchw_Sheet();
    const int a = s.extr_area;
    if (a < 0) return;
    Clear_View_Area(a);
    // The same cap as in Take_NchwExtremierung_Table: rows from the 201st on are neither shown nor
    // written back and keep their values. Change both together.
    const int n = e->row_count < 200 ? e->row_count : 200;
    const int grey = Nearest_Color_Index(140, 140, 140);
    for (int r = 0; r < n; ++r) {
        const int y = 14 + kRowStep * r;
        s.extr_cells[r][0] = e->rows[r].id;
        s.extr_cells[r][1] = e->rows[r].psi_dom;
        s.extr_cells[r][2] = e->rows[r].psi_sub;
        s.extr_cells[r][3] = e->rows[r].gamma_sup;
        s.extr_cells[r][4] = e->rows[r].gamma_inf;
        Add_Number_Field_to_View_Area(a, kCol0, y, &s.extr_cells[r][0], "%3.0f", 0x1000, BLACK_CI, &s.extr_col_enabled[0]);
        for (int c = 1; c < 5; ++c)
            Add_Number_Field_to_View_Area(a, kCol0 + 60 * c, y, &s.extr_cells[r][c], "%4.2f", 0x1000, BLACK_CI,
                                          &s.extr_col_enabled[c]);
    }
    // Strikes out the two psi columns, which rule 8 does not use and which the panel locks in this
    // case. The line runs 4 pixels above the text position, from x = 65 to 178, across the columns
    // that start at 68 and 128.
    if (e->factor_mode != 1 && e->param[0] == 8)
        for (int r = 0; r < kExtrRows; ++r)
            Add_Line_to_View_Area(a, kCol0 + 57, 10 + kRowStep * r, kCol0 + 170, 10 + kRowStep * r, grey);
    Show_View_Area(a);
    Set_View_Area_Activity(a, 1);
    if (s.extr_escape > 0) Change_Activity_PS(s.extr_escape, 1);
}

// Rebuilds the table for the current table mode: 0 locks everything, 1 edits psi and gamma, 2 and
// 3 edit the factor. It runs when the panel opens and again after each take-over, when the derived
// column has changed.
void fill_lkom_table(const NchwLastkollektiv* l)
{
    NchwSheet& s = Nchw_Sheet();
    const int a = s.lkom_area;
    if (a < 0) return;
    Clear_View_Area(a);
    const int m = s.lkom_table_mode;
    // The load case number can be edited in every mode but 0. Psi and gamma are open only in mode
    // 1 and the factor only in modes 2 and 3, so the user never edits a column that
    // Take_NchwLastkollektiv_Table is about to recompute.
    s.lkom_col_enabled[0] = m > 0;
    s.lkom_col_enabled[1] = m == 1;
    s.lkom_col_enabled[2] = m == 1;
    s.lkom_col_enabled[3] = m >= 2;
    const int n = l->row_count < 400 ? l->row_count : 400;
    // MENUE_CI marks the column that is computed from the other two: the factor in mode 1, psi in
    // mode 2, gamma in mode 3. In mode 0 nothing is computed and all four columns stay black.
    const int colour[4] = {BLACK_CI, m == 2 ? MENUE_CI : BLACK_CI, m == 3 ? MENUE_CI : BLACK_CI,
                           m == 1 ? MENUE_CI : BLACK_CI};
    for (int r = 0; r < n; ++r) {
        const int y = 14 + kRowStep * r;
        s.lkom_cells[r][0] = l->rows[r].lastfall;
        s.lkom_cells[r][1] = l->rows[r].psi;
        s.lkom_cells[r][2] = l->rows[r].gamma;
        s.lkom_cells[r][3] = l->rows[r].factor;
        Add_Number_Field_to_View_Area(a, kCol0, y, &s.lkom_cells[r][0], "%3.0f", 0x1000, colour[0], &s.lkom_col_enabled[0]);
        Add_Number_Field_to_View_Area(a, kCol0 + 55, y, &s.lkom_cells[r][1], "%5.3f", 0x1000, colour[1], &s.lkom_col_enabled[1]);
        // The signs between the columns are plain text, not fields. They let a row read as an
        // equation with the factor as its result, and nothing is read back from them.
        Add_Text_to_View_Area(a, kCol0 + 107, y, "\xFA", 0x1000, BLACK_CI, 0);
        Add_Number_Field_to_View_Area(a, kCol0 + 125, y, &s.lkom_cells[r][2], "%5.3f", 0x1000, colour[2], &s.lkom_col_enabled[2]);
        Add_Text_to_View_Area(a, kCol0 + 177, y, "=", 0x1000, BLACK_CI, 0);
        Add_Number_Field_to_View_Area(a, kCol0 + 195, y, &s.lkom_cells[r][3], "%5.3f", 0x1000, colour[3], &s.lkom_col_enabled[3]);
    }
    Show_View_Area(a);
    Set_View_Area_Activity(a, 1);
    if (s.lkom_escape > 0) Change_Activity_PS(s.lkom_escape, 1);
}

// Only the four single values have a text. Any other value, 0 or a sum such as 3 included, gives
// null, and the panel then treats the rule as one that is not automatic.
const char* auto_text(int kind)
{
    switch (kind) {
    // The literal is split because a hex escape takes in every hex digit that follows. Joined up,
    // the b and e of the next word would become part of the escape. The same holds for the other
    // split strings here.
    case 1: return "automatisch, st\x84ndig und vor\x81" "bergehend";
    case 2: return "automatisch, au\xE1" "ergew\x94hnlich";
    case 4: return "automatisch, Norddeutsche Tiefebene";
    case 8: return "automatisch, Erdbeben";
    default: return nullptr;
    }
}

}  // namespace

// The controls are bound to fields of the sheet, not to a rule, so the Show function has to fill
// these fields before it activates them. The panel rectangle of the sheet must be set beforehand,
// since it is cleared at the end.
void Build_NchwExtremierung_Controls(int x, int y)
{
    NchwSheet& s = Nchw_Sheet();
    s.extr_items[0] = Add_Float_to_PS(x + 10, y + 30, 4, "%4.0f", 0, 25, &s.extr_number);
    s.extr_items[1] = Add_Text_to_PS(x + 60, y + 30, 30, 0, 26, s.extr_name, 31);
    // Both radio buttons write to extr_mode, 1 for standard and 2 for user-defined. These are the
    // same values as in the rule's factor_mode, so the two can be assigned to each other directly.
    s.extr_items[2] = Add_Alternativ_Button_to_PS(x + 300, y + 128, 0, 27, 0, 1, nullptr, RADIO_BUTTON_LAYOUT, &s.extr_mode);
    Add_Aligned_Connected_Text_to_Button_of_PS(s.extr_items[2], x + 320, y + 140, "standard", 0x1000, 0, 0, -1, 0);
    s.extr_items[3] = Add_Alternativ_Button_to_PS(x + 400, y + 128, 0, 28, 0, 2, nullptr, RADIO_BUTTON_LAYOUT, &s.extr_mode);
    Add_Aligned_Connected_Text_to_Button_of_PS(s.extr_items[3], x + 420, y + 140, "benutzerdefiniert", 0x1000, 0, 0, -1, 0);
    s.extr_items[4] = Add_Single_Button_to_PS(x + 560, y + 126, 0, 29, "...", nullptr, 0);
    Set_Comment_to_Button_PS(s.extr_items[4], "Generierung benutzerdefinierter Extremierungsvorschriften");
    s.extr_area = Create_Scrollable_View_Area(x + 10, y + kTableTop, x + 340, y + kTableTop + kExtrRows * kRowStep + 6, 0, 1);
    // Covers exactly the rectangle of the view area and carries code 30, the one for taking the
    // edited table back. Move or resize both together.
    s.extr_escape = Add_Escape_Area_to_PS(x + 10, y + kTableTop, x + 340, y + kTableTop + kExtrRows * kRowStep + 6, 0, 30);
    if (s.extr_area >= 0) Set_View_Area_Activity(s.extr_area, 0);
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Cur_NchwExtremierung = nullptr;
}

void Build_NchwLastkollektiv_Controls(int x, int y)
{
    NchwSheet& s = Nchw_Sheet();
    s.lkom_items[0] = Add_Float_to_PS(x + 10, y + 30, 3, "%3.0f", 0, 31, &s.lkom_number);
    s.lkom_items[1] = Add_Text_to_PS(x + 60, y + 30, 30, 0, 32, s.lkom_name, 31);
    static const char* const texts[9] = {
        "n\x84" "chstes\nLastkollektiv\nbearbeiten", "vorangegangenes\nLastkollektiv\nbearbeiten",
        "Lastkollektiv duplizieren", "\x9A" "bersicht \x81" "ber alle\nLastkollektive zum\naktuellen Nachweis",
        "Tabelleninhalt (neu) erzeugen", "Tabelle nicht bearbeiten", "\xB8/\xC0-Spalten bearbeiten",
        "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xB8)", "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xC0)"};
    static const char* const labels[9] = {"n\x84" "chstes", "voriges", "duplizieren", "\x9A" "bersicht",
                                          "neu erzeugen", "nicht bearb.", "\xB8/\xC0", "Faktor \xB8", "Faktor \xC0"};
    // The codes are in screen order, which is not numeric order. The slot is 2 + code - 33, so the
    // fifth button, code 38, goes to slot 7 and the sixth, code 37, to slot 6.
    // Show_NchwLastkollektiv_Panel addresses the buttons by these slots.
    static const int codes[9] = {33, 34, 35, 36, 38, 37, 39, 40, 41};
    for (int i = 0; i < 9; ++i) {
        s.lkom_items[2 + codes[i] - 33] =
            Add_Single_Button_to_PS(x + 380, y + 100 + 34 * i, 0, codes[i], labels[i], nullptr, 0);
        Set_Comment_to_Button_PS(s.lkom_items[2 + codes[i] - 33], texts[i]);
    }
    const int bottom = y + 110 + kLkomRows * kRowStep + 6;
    s.lkom_area = Create_Scrollable_View_Area(x + 10, y + 110, x + 330, bottom, 0, 1);
    s.lkom_escape = Add_Escape_Area_to_PS(x + 10, y + 110, x + 330, bottom, 0, 42);
    if (s.lkom_area >= 0) Set_View_Area_Activity(s.lkom_area, 0);
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Cur_NchwLastkollektiv = nullptr;
}

void Build_NchwLkomRule_Controls(int x, int y)
{
    NchwSheet& s = Nchw_Sheet();
    s.rule_items[0] = Add_Float_to_PS(x + 10, y + 30, 3, "%3.0f", 0, 43, &s.rule_number);
    s.rule_items[1] = Add_Text_to_PS(x + 60, y + 30, 30, 0, 44, s.rule_name, 31);
    s.rule_items[2] = Add_Single_Button_to_PS(x + 10, y + 200, 0, 45, "Lastkollektive\nauflisten", nullptr, 0);
    s.rule_items[3] = Add_Single_Button_to_PS(x + 200, y + 200, 0, 46, "Generierungsvorschrift\nbearbeiten", nullptr, 0);
}

// Clears the current rule, so table edits must be taken over before this call: afterwards
// Take_NchwExtremierung_Table returns without doing anything. The shown mark is reset only if it
// names this panel, so hiding it does not disturb the mark of another.
void Hide_NchwExtremierung_Panel()
{
    NchwSheet& s = Nchw_Sheet();
    hide_items(s.extr_items, 5);
    hide_area(s.extr_area, s.extr_escape);
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Cur_NchwExtremierung = nullptr;
    if (s.shown == 2) s.shown = 0;
}

void Hide_NchwLastkollektiv_Panel()
{
    NchwSheet& s = Nchw_Sheet();
    // Two entry fields and nine buttons.
    hide_items(s.lkom_items, 11);
    hide_area(s.lkom_area, s.lkom_escape);
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Cur_NchwLastkollektiv = nullptr;
    if (s.shown == 3) s.shown = 0;
}

void Hide_NchwLkomRule_Panel()
{
    NchwSheet& s = Nchw_Sheet();
    hide_items(s.rule_items, 4);
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Cur_NchwLkomRule = nullptr;
    if (s.shown == 4) s.shown = 0;
}

// Showing a rule can also change it: factor_mode and auto_kind are brought into line with the
// settings and the check. A null rule returns before anything is hidden, so the panel on screen
// stays. The current rule is set only after the hiding, which would clear it again.
void Show_NchwExtremierung_Panel(NchwExtremierung* e)
{
    NchwSheet& s = Nchw_Sheet();
    if (!e) return;
    Hide_Nchw_Panels();
    s.extr_number = e->number;
    std::snprintf(s.extr_name, sizeof s.extr_name, "%s", e->name);
    s.extr_mode = e->factor_mode;
    const int x = s.px0, y = s.py0;
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Nchw_Text(x + 10, y + 18, "Extremierungsvorschrift   (Nummer und Bezeichnung)");
    // Drawn a second time one pixel to the right, which makes just the title word look bold and
    // leaves the note in brackets plain.
    Nchw_Text(x + 11, y + 18, "Extremierungsvorschrift");
    Nchw_Text(x + 10, y + 72, "zum Nachweis:");
    if (e->check) Nchw_Bold_Text(x + 120, y + 72, e->check->name);
    Draw_Funny_Line_to_PS(x + 5, y + 82, s.px1 - 5, y + 82, 3);
    Nchw_Text(x + 10, y + 100, "\x9A" "berlagerungsregel:");
    Nchw_Text(x + 10, y + 118, "formuliert auf der Basis von");
    Nchw_Text(x + 10, y + 140, "Typ:");
    const bool cases = e->param[2] != 0;
    Nchw_Text(x + 240, y + 118, cases ? "Lastf\x84llen" : "Einwirkungen");
    const int rule = e->param[0];
    const char* rt = rule == 1 ? "DIN 1055-100" : rule == 2 ? "Eurocode" : rule == 4 ? "DIN 18800"
                     : rule == 16 ? "DIN 1072" : rule == 32 ? "Br\x81" "ckenbau" : rule == 8 ? "\"charakteristisch\"" : "";
    Nchw_Text(x + 170, y + 100, rt);
    const int hy = y + kTableTop - 6;
    Nchw_Text(x + 10 + kCol0, hy, cases ? "Lf." : "Einw.");
    // Rule 8 has no psi factors, so their two headings are left out. Rule 4 names its two columns
    // NK and HK instead of dom and sub.
    if (rule != 8) {
        const char* sub1 = rule == 4 ? "NK" : "dom";
        const char* sub2 = rule == 4 ? "HK" : "sub";
        char head[16];
        std::snprintf(head, sizeof head, "\xB8%s", sub1);
        Nchw_Text(x + 70 + kCol0, hy, head);
        std::snprintf(head, sizeof head, "\xB8%s", sub2);
        Nchw_Text(x + 130 + kCol0, hy, head);
    }
    Nchw_Text(x + 190 + kCol0, hy, "\xC0" "F,sup");
    Nchw_Text(x + 250 + kCol0, hy, "\xC0" "F,inf");
    Change_Activity_PS(s.extr_items[0], 1);
    Change_Activity_PS(s.extr_items[1], 1);
    const char* at = auto_text(e->auto_kind);
    // An automatic rule is forced to standard factors, and neither the mode buttons nor the
    // generator button is offered. All three conditions are needed: with the mask off or a kind
    // without text, the rule is handled as an ordinary one below.
    if (Nchw_Settings.auto_mask != 0 && e->auto_kind && at) {
        e->factor_mode = 1;
        s.extr_mode = 1;
        Nchw_Text(x + 50, y + 140, at);
        Change_Activity_PS(s.extr_items[2], -1);
        Change_Activity_PS(s.extr_items[3], -1);
        Change_Activity_PS(s.extr_items[4], -1);
    } else {
        // With the mask off the automatic kind is erased in the rule itself, not just left out of
        // the display. Turning the mask on again does not bring it back.
        if (Nchw_Settings.auto_mask == 0) e->auto_kind = 0;
        // For such a check the standard mode is not offered and the rule is switched to
        // user-defined, whatever mode it had before.
        if (Nachweis_Uses_Auto_Extremierungen(e->check)) {
            Change_Activity_PS(s.extr_items[2], -1);
            e->factor_mode = s.extr_mode = 2;
        } else {
            Change_Activity_PS(s.extr_items[2], 1);
        }
        Change_Activity_PS(s.extr_items[3], 1);
        Change_Activity_PS(s.extr_items[4], e->factor_mode == 1 ? -1 : 1);
    }
    // Has to come after the branches above, which may still change factor_mode, and before the
    // table is filled. In mode 2 with rule 8, for example, columns 0, 3 and 4 are open and the psi
    // columns 1 and 2 locked.
    for (int c = 0; c < 5; ++c) s.extr_col_enabled[c] = e->factor_mode != 1;
    if (e->factor_mode != 1 && rule == 8) s.extr_col_enabled[1] = s.extr_col_enabled[2] = 0;
    fill_extr_table(e);
    Cur_NchwExtremierung = e;
    s.shown = 2;
    // The slots of selected hold the numbers of check, extremisation rule, load collective and
    // generation rule, in this order, with -1 for none. The other Show functions fill them in the
    // same way.
    s.selected[0] = e->check ? e->check->number : -1;
    s.selected[1] = e->number;
    s.selected[2] = s.selected[3] = -1;
    s.delete_lock = s.lock_new_extr;
}

void Redraw_Extremierung_Panel()
{
    // The pointer is passed by value, so the rule is not lost when hiding the panel clears the
    // global.
    if (Nchw_Sheet().shown == 2 && Cur_NchwExtremierung) Show_NchwExtremierung_Panel(Cur_NchwExtremierung);
}

// Going to standard replaces the rule's rows by the standard ones, after a question if they
// differ. Going to user-defined keeps the rows and only unlocks them. A call with the mode already
// set does nothing, so the question is not repeated.
void Set_NchwExtremierung_Factor_Mode(int mode)
{
    NchwExtremierung* e = Cur_NchwExtremierung;
    if (!e || e->factor_mode == mode) return;
    e->factor_mode = mode;
    if (mode == 1) {
        int count = 0, rule = 0, basis = 0, ls = 0, comb = 0;
        // The returned block belongs to this function. Each path must either free it or hand it to
        // the rule, which happens only when the user agrees to the reset.
        NchwExtrRow* rows = Get_Standard_Extremierung(e->check, &count, &rule, &basis, &ls, &comb);
        if (Compare_Extremierung_Rows(e->rows, e->row_count, rows, count)) {
            Init_Message();
            Fill_Message("Soll der Tabelleninhalt auf");
            Fill_Message("\"Standard\"");
            Fill_Message("zur\x81" "ckgesetzt werden?");
            if (!Answer_is_Yes(1)) {
                // The mode was already changed above, so a refusal has to put back both the rule
                // and the value behind the radio buttons. The rows were not touched, and no
                // rebuild of the panel is needed.
                e->factor_mode = 2;
                Nchw_Sheet().extr_mode = 2;
                Change_Activity_PS(Nchw_Sheet().extr_items[2], 1);
                Change_Activity_PS(Nchw_Sheet().extr_items[3], 1);
                std::free(rows);
                return;
            }
            std::free(e->rows);
            e->rows = rows;
            // Without a standard table the count becomes 0, so that row_count never promises rows
            // that do not exist.
            e->row_count = rows ? count : 0;
            // The parameters lie in pairs, and both halves get the same value. The panel reads the
            // first of each: param[0] as the rule, param[2] as the basis.
            e->param[0] = e->param[1] = rule;
            e->param[2] = e->param[3] = basis;
            e->param[4] = e->param[5] = ls;
            e->param[6] = e->param[7] = comb;
            e->param[8] = e->param[9] = 0;
        } else {
            std::free(rows);
        }
    }
    // The mode decides the column locks and the state of the generator button, so the whole panel
    // is built anew.
    Show_NchwExtremierung_Panel(e);
}

// Relies on the cells still holding the rows of the current rule in the order in which
// fill_extr_table laid them out. The id is cut to a whole number, so 12.7 becomes 12.
void Take_NchwExtremierung_Table()
{
    NchwExtremierung* e = Cur_NchwExtremierung;
    NchwSheet& s = Nchw_Sheet();
    if (!e) return;
    const int n = e->row_count < 200 ? e->row_count : 200;
    for (int r = 0; r < n; ++r) {
        e->rows[r].id = static_cast<int>(s.extr_cells[r][0]);
        e->rows[r].psi_dom = s.extr_cells[r][1];
        e->rows[r].psi_sub = s.extr_cells[r][2];
        e->rows[r].gamma_sup = s.extr_cells[r][3];
        e->rows[r].gamma_inf = s.extr_cells[r][4];
    }
}

// Writes the cells back and recomputes the dependent column so that factor = psi * gamma holds. In
// mode 0 the three values are copied as they are.
void Take_NchwLastkollektiv_Table()
{
    NchwLastkollektiv* l = Cur_NchwLastkollektiv;
    NchwSheet& s = Nchw_Sheet();
    if (!l) return;
    // The position is read first because refilling clears the view area; it is restored at the
    // end, so the user stays at the row being edited.
    int sx = 0, sy = 0;
    if (s.lkom_area >= 0) Get_View_Area_Scroll(s.lkom_area, &sx, &sy);
    const int n = l->row_count < 400 ? l->row_count : 400;
    const int m = s.lkom_table_mode;
    for (int r = 0; r < n; ++r) {
        double psi = s.lkom_cells[r][1], gamma = s.lkom_cells[r][2], factor = s.lkom_cells[r][3];
        if (m == 1) {
            // With psi 0.8 and gamma 1.5 the factor becomes 1.2.
            factor = psi * gamma;
        } else if (m == 2) {
            // Gamma stays and psi follows: factor 1.35 with gamma 1.5 gives psi 0.9. A gamma of 0
            // cannot be divided by, so it becomes 1 and psi takes the whole factor.
            if (gamma == 0.0) {
                gamma = 1.0;
                psi = factor;
            } else {
                psi = factor / gamma;
            }
        } else if (m == 3) {
            // The mirror case: psi stays and gamma follows, so factor 1.2 with psi 0.8 gives gamma
            // 1.5. A psi of 0 becomes 1 and gamma takes the factor.
            if (psi == 0.0) {
                psi = 1.0;
                gamma = factor;
            } else {
                gamma = factor / psi;
            }
        }
        l->rows[r].lastfall = static_cast<int>(s.lkom_cells[r][0]);
        l->rows[r].psi = psi;
        l->rows[r].gamma = gamma;
        l->rows[r].factor = factor;
    }
    // The cells still hold the old value of the computed column; refilling from the rows brings
    // the new one to the screen.
    fill_lkom_table(l);
    if (s.lkom_area >= 0) {
        int w = 0, h = 0, cw = 0, ch = 0;
        Get_View_Area_Size(s.lkom_area, &w, &h);
        Get_View_Area_Content_Size(s.lkom_area, &cw, &ch);
        // The scroll position is set as a fraction of the hidden height: content 700, area 300 and
        // offset 100 give 0.25. If the content fits, there is nothing to scroll and the divisor
        // would be 0 or negative.
        if (ch > h) Set_View_Area_Scroll_Fraction(s.lkom_area, -1.0, static_cast<double>(sy) / (ch - h));
        Show_View_Area(s.lkom_area);
    }
}

// The table mode belongs to the sheet, not to the collective, so moving to another collective here
// keeps the mode in use.
void Show_NchwLastkollektiv_Panel(NchwLastkollektiv* l)
{
    NchwSheet& s = Nchw_Sheet();
    if (!l) return;
    Hide_Nchw_Panels();
    s.lkom_number = l->number;
    std::snprintf(s.lkom_name, sizeof s.lkom_name, "%s", l->name);
    const int x = s.px0, y = s.py0;
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Nchw_Text(x + 10, y + 18, "Lastkollektiv   (Nummer und Bezeichnung)");
    Nchw_Text(x + 11, y + 18, "Lastkollektiv");
    Draw_Funny_Line_to_PS(x + 5, y + 60, s.px1 - 5, y + 60, 3);
    Nchw_Text(x + 10, y + 80, "zum Nachweis:");
    if (l->check) Nchw_Bold_Text(x + 120, y + 80, l->check->name);
    Nchw_Text(x + 10 + kCol0, y + 104, "Lastf.");
    Nchw_Text(x + 70 + kCol0, y + 104, "\xB8");
    Nchw_Text(x + 140 + kCol0, y + 104, "\xC0" "F");
    Nchw_Text(x + 210 + kCol0, y + 104, "Faktor");
    // Beside the buttons, in its frame: how the factor column follows from the other two.
    pxDrawTransparentDIB("nchwlkom.bmp", x + 500, y + 100, x + 699, y + 399, -1, -1, 192, 192, 192);
    // The frame is drawn in black, 2 pixels outside the picture on each side, and the former
    // colour is then put back for later drawing.
    const int ink = pxFgc(BLACK_CI);
    pxFrame(x + 498, y + 98, x + 701, y + 401);
    pxFgc(ink);
    fill_lkom_table(l);
    Change_Activity_PS(s.lkom_items[0], 1);
    Change_Activity_PS(s.lkom_items[1], 1);
    const int m = s.lkom_table_mode;
    // At either end of the list the button for the missing neighbour is not offered.
    Change_Activity_PS(s.lkom_items[2], l->next ? 1 : -1);
    Change_Activity_PS(s.lkom_items[3], l->prev ? 1 : -1);
    Change_Activity_PS(s.lkom_items[4], 1);
    Change_Activity_PS(s.lkom_items[5], 1);
    Change_Activity_PS(s.lkom_items[7], 1);
    // The button of the mode in use is not offered: slot 6 stands for mode 0, slots 8 to 10 for
    // modes 1 to 3. Slot 7 creates the table content and is always available.
    Change_Activity_PS(s.lkom_items[6], m != 0 ? 1 : -1);
    Change_Activity_PS(s.lkom_items[8], m != 1 ? 1 : -1);
    Change_Activity_PS(s.lkom_items[9], m != 2 ? 1 : -1);
    Change_Activity_PS(s.lkom_items[10], m != 3 ? 1 : -1);
    Cur_NchwLastkollektiv = l;
    s.shown = 3;
    s.selected[0] = l->check ? l->check->number : -1;
    s.selected[2] = l->number;
    s.selected[1] = s.selected[3] = -1;
    s.delete_lock = s.lock_new_lkom;
}

void Show_NchwLkomRule_Panel(NchwLkomRule* r)
{
    NchwSheet& s = Nchw_Sheet();
    if (!r) return;
    Hide_Nchw_Panels();
    s.rule_number = r->number;
    std::snprintf(s.rule_name, sizeof s.rule_name, "%s", r->name);
    const int x = s.px0, y = s.py0;
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Nchw_Text(x + 10, y + 18, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
    Nchw_Text(x + 11, y + 18, "Lastkollektiv-Generierungsvorschrift");
    Nchw_Text(x + 10, y + 72, "f\x81r den Nachweis:");
    if (r->check) Nchw_Bold_Text(x + 150, y + 72, r->check->name);
    Draw_Funny_Line_to_PS(x + 5, y + 82, s.px1 - 5, y + 82, 3);
    Nchw_Text(x + 10, y + 110, "Entsprechend der aktuellen optionalen");
    Nchw_Text(x + 10, y + 126, "Einstellungen der Generierungsvorschrift");
    Nchw_Text(x + 10, y + 142, "ergeben sich");
    int limit = 0, maximum = 0, third = 0, direct = 0;
    Get_Lkom_Generation_Limits(&limit, &maximum, &third, &direct);
    const int count = r->generated;
    // A negative count means that at least one more than its magnitude is reckoned with, so the
    // text says "more than". With a limit of 1000, 500 is shown as the plain number, -500 as more
    // than 500, and -1200 gives the red box.
    const int mag = count < 0 ? -count : count;
    char line[64];
    if (mag > limit) {
        const int old = pxFgc(RED_CI);
        pxRect(x + 10, y + 150, x + 200, y + 170);
        pxFgc(old);
        Draw_Funny_Text_to_PS(x + 15, y + 165, "zu viele Lastkollektive", 0x1000, 2);
    } else {
        if (count > 0) std::snprintf(line, sizeof line, "%d Lastkollektive", count);
        else std::snprintf(line, sizeof line, "\x81" "ber %d Lastkollektive", mag);
        Nchw_Bold_Text(x + 10, y + 165, line);
    }
    pxDrawTransparentDIB("nchwrule.bmp", x + 10, y + 260, x + 309, y + 369, -1, -1, 192, 192, 192);
    for (int i = 0; i < 4; ++i) Change_Activity_PS(s.rule_items[i], 1);
    Cur_NchwLkomRule = r;
    s.shown = 4;
    s.selected[0] = r->check ? r->check->number : -1;
    s.selected[3] = r->number;
    s.selected[1] = s.selected[2] = -1;
    s.delete_lock = s.lock_rules;
}
