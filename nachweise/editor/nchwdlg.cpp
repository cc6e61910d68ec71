// nchwdlg.cpp - the new-check dialogs (plain list or type tree), the
// dialogs that add an extremisation rule or a load collective, and
// deleting the current object of the check editor.
#include "nachweise/editor/nchwdlg.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "nachweise/model/nchwdef.h"
#include "platform/ui_runtime/font.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/editor/nchwlktab_dlg.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwpanel.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/model/nchwsort.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/editor/nchwtree.h"
#include "nachweise/checks/nchwupdate.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

constexpr int kTreeW = 700, kTreeH = 470, kRow = 14;
int g_tree_cx = -1, g_tree_cy = -1;
int g_list_cx = -1, g_list_cy = -1;
int g_extr_cx = -1, g_extr_cy = -1;
int g_lkom_cx = -1, g_lkom_cy = -1;
NchwTypTreeNode* g_selected_node = nullptr;

void centre(int* cx, int* cy)
{
    if (*cx < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
}

void frame_at(int cx, int cy, int w, int h, int* x0, int* y0, int* x1, int* y1)
{
    *x0 = cx - w / 2;
    *y0 = cy - h / 2;
    *x1 = *x0 + w;
    *y1 = *y0 + h;
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
}

void lines(std::initializer_list<const char*> l)
{
    Init_Message();
    for (const char* s : l) Fill_Message(s);
    Draw_Message();
}

int max_check_number()
{
    int m = 0;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next)
        if (n->number > m) m = n->number;
    return m;
}

// The description panel of a type in the tree dialog.
void describe_type(int x0, int y0, int x1, int y1, NchwTyp* t)
{
    Nchw_Clear_Rect(x0, y0, x1, y1);
    if (!t) return;
    int y = y0 + 14;
    char line[96];
    const int grey = Nearest_Color_Index(160, 160, 160);
    auto head = [&](const char* text) {
        Draw_Funny_Text_to_PS(x0 + 5, y, text, 0x11002, 2);
        const int old = pxFgc(grey);
        pxLine(x0 + 5, y + 3, x1 - 5, y + 3);
        pxFgc(old);
        y += 17;
    };
    // a text wider than the panel goes on at its last blank that fits
    auto text = [&](const char* s) {
        std::string rest = s ? s : "";
        Pop_RFont(0x1000);
        while (rest.size() > 1 && pxQTxX(rest.c_str()) > x1 - 5 - (x0 + 15)) {
            size_t cut = rest.size();
            while (cut > 0 && (rest[cut - 1] != ' ' || pxQTxX(rest.substr(0, cut - 1).c_str()) > x1 - 5 - (x0 + 15)))
                --cut;
            if (cut <= 1) break;
            Nchw_Text(x0 + 15, y, rest.substr(0, cut - 1).c_str());
            rest.erase(0, cut);
            y += 15;
        }
        Push_RFont();
        Nchw_Text(x0 + 15, y, rest.c_str());
        y += 15;
    };
    head("BEZEICHNUNG:");
    text(t->name);
    text(t->description);
    std::snprintf(line, sizeof line, "interne Nummer = %d", t->id);
    text(line);
    head("MATERIAL:");
    text(Nchw_Material_Text(t));
    head("KOMBINATIONSTYPEN:");
    const bool e = t->extr_mask & 1, l = t->lkom_mask & 1;
    text(!e ? "Extremierungen nicht m\x94glich" : !l ? "Extremierungen erforderlich" : "Extremierungen erlaubt");
    text(!l ? "Lastkollektive nicht m\x94glich" : !e ? "Lastkollektive erforderlich" : "Lastkollektive erlaubt");
    head("NACHWEISTYP:");
    if (t->check_kind == 1) text("Tragf\x84higkeitsnachweis");
    else if (t->check_kind == 2) text("Gebrauchstauglichkeitsnachweis");
    else if (t->check_kind == 3) text("frei w\x84hlbar");
    else t->check_kind = 0;
    if (t->check_kind == 2) {
        head("KOMBINATION:");
        static const char* const c[9] = {nullptr, "selten", "h\x84ufig", "selten oder h\x84ufig", "quasist\x84ndig",
                                         "selten oder quasist\x84ndig", "h\x84ufig oder quasist\x84ndig", nullptr,
                                         "nicht-h\x84ufig"};
        const int v = t->sls_combinations;
        if (v >= 1 && v <= 8 && c[v]) {
            text(c[v]);
        } else {
            t->sls_combinations = 7;
            text("frei w\x84hlbar");
        }
    }
    head("KOMBINATIONSREGEL:");
    const int r = t->combination_rule;
    text(r == 1 ? "DIN1055-100" : r == 2 ? "Eurocode" : r == 4 ? "DIN 18800" : r == 8 ? "charakteristisch"
         : r == 16 ? "DIN 1072" : r == 32 ? "Br\x81" "ckenbau" : "einstellbar");
    head("OPTIONEN:");
    text(t->option_count > 0 ? "einstellbar" : "keine");
    head("RECHENMODUS:");
    text(t->calc_mode == 1 ? "lineare Schnittgr\x94\xE1" "enberechnung"
         : t->calc_mode == 2 ? "nichtlineare Schnittgr\x94\xE1" "enberechnung" : "keine Angaben");
}

// The plain-list dialog: the chosen type and the entered number and name.
NchwTyp* list_dialog(double* number, char* name)
{
    NchwSheet& s = Nchw_Sheet();
    centre(&g_list_cx, &g_list_cy);
    int x0, y0, x1, y1;
    frame_at(g_list_cx, g_list_cy, 640, 560, &x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "einen neuen Nachweis hinzuf\x81gen", 20, 1);
    Set_Windows_Break_Button(2);
    Add_Float_to_PS(x0 + 20, y0 + 60, 4, "%4.0f", 1, 0, number);
    Add_Text_to_PS(x0 + 80, y0 + 60, 30, 1, 0, name, 51);
    int pos = 0;
    const int list = Add_Stringlist_to_PS(x0 + 20, y0 + 110, 1, 3, 35, 18, 200, &pos);
    for (NchwTyp* t = First_NchwTyp(); t; t = t->next) {
        if (!t->complete || (s.filter && !s.filter(t->id))) continue;
        Fill_Stringlist_of_PS(list, t->name, Nearest_Color_Index(t->color[0], t->color[1], t->color[2]));
    }
    const int take = Add_Single_Button_to_PS(x0 + 340, y0 + 56, 1, 4, "\x81" "bernehmen", nullptr, 0);
    Set_Comment_to_Button_PS(take, "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\n\x81" "bernehmen");
    Add_Single_Button_to_PS(x0 + 20, y1 - 45, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 300, y1 - 45, 1, 0, 0, "XNCHW_NEWNCHW");
    Add_Single_Button_to_PS(x1 - 90, y1 - 45, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Nchw_Text(x0 + 20, y0 + 45, "Nummer und Bezeichung des neuen Nachweises");
    Nchw_Text(x0 + 20, y0 + 100, "Zuordnung zum Nachweistyp");
    Draw_NchwTyp_Card(x0 + 20, y0 + 390, x1 - 20, y1 - 55, pos);
    NchwTyp* chosen = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3) {
            Draw_NchwTyp_Card(x0 + 20, y0 + 390, x1 - 20, y1 - 55, pos);
        } else if (code == 4) {
            int k = 0;
            for (NchwTyp* t = First_NchwTyp(); t; t = t->next) {
                if (!t->complete || (s.filter && !s.filter(t->id))) continue;
                if (k++ == pos) std::snprintf(name, 51, "%s", t->name);
            }
            Activate_Prop_Sheet();
        } else if (code == 1 || code == 2) {
            if (code == 1) {
                int k = 0;
                for (NchwTyp* t = First_NchwTyp(); t && !chosen; t = t->next) {
                    if (!t->complete || (s.filter && !s.filter(t->id))) continue;
                    if (k++ == pos) chosen = t;
                }
                if (!chosen) chosen = First_NchwTyp();
            }
            break;
        }
    }
    Undefine_Prop_Sheet();
    return chosen;
}

bool all_blank(const char* s)
{
    for (; *s; ++s)
        if (*s != ' ') return false;
    return true;
}

// The highest number of a kind in a check.
int max_extr(const NchwNachweis* n) { return Max_NchwExtremierung_Number(n); }
int max_lkom(const NchwNachweis* n) { return Max_NchwLastkollektiv_Number(n); }

NchwNachweis* proposed_check(int (*admits)(const NchwNachweis*))
{
    NchwNachweis* c = Cur_NchwNachweis;
    if (!c && Cur_NchwExtremierung) c = Cur_NchwExtremierung->check;
    if (!c && Cur_NchwLastkollektiv) c = Cur_NchwLastkollektiv->check;
    if (!c) c = First_NchwNachweis();
    if (c && !admits(c))
        for (c = First_NchwNachweis(); c && !admits(c); c = c->next) {
        }
    return c;
}

NchwNachweis* check_at(int pos)
{
    NchwNachweis* c = First_NchwNachweis();
    for (int i = 0; c && i < pos; ++i) c = c->next;
    return c;
}

// The common dialog of a new extremisation rule and a new collective.
NchwNachweis* add_dialog(bool extr, double* number, char* name)
{
    int (*admits)(const NchwNachweis*) = extr ? Nchw_Admits_Extremierung : Nchw_Admits_Lastkollektiv;
    bool any = false;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next)
        if (admits(n)) any = true;
    if (!any) {
        lines({"Es existiert zur Zeit kein Nachweis,",
               extr ? "dem im aktuellen Rechenmodus eine" : "dem im aktuellen Rechenmodus ein",
               extr ? "Extremierung zugeordnet werden kann." : "Lastkollektiv zugeordnet werden kann."});
        return nullptr;
    }
    NchwNachweis* proposed = proposed_check(admits);
    *number = (extr ? max_extr(proposed) : max_lkom(proposed)) + 1;
    char text[64];
    std::snprintf(text, sizeof text, extr ? "Extremierung %.0f" : "Lastkollektiv %.0f", *number);
    Nchw_Set_Name(name, text, NCHW_SUBNAME_LEN);
    int* cx = extr ? &g_extr_cx : &g_lkom_cx;
    int* cy = extr ? &g_extr_cy : &g_lkom_cy;
    centre(cx, cy);
    int x0, y0, x1, y1;
    frame_at(*cx, *cy, 276 + 100, 187 + 140, &x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1,
                      extr ? "eine neue Extremierung hinzuf\x81gen" : "ein neues Lastkollektiv hinzuf\x81gen", 12, 1);
    Set_Windows_Break_Button(2);
    Add_Float_to_PS(x0 + 15, y0 + 55, 5, "%5.0f", 1, 0, number);
    Add_Text_to_PS(x0 + 80, y0 + 55, 20, 1, 0, name, 31);
    int pos = 0, k = 0;
    const int list = Add_Stringlist_to_PS(x0 + 15, y0 + 105, 1, 3, 40, 8, 200, &pos);
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next, ++k) {
        Fill_Stringlist_of_PS(list, Nchw_Item_Text(n->number, n->name), admits(n) ? BLACK_CI : RED_CI);
        if (n == proposed) pos = k;
    }
    Add_Single_Button_to_PS(x0 + 15, y1 - 45, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 150, y1 - 45, 1, 0, 0, extr ? "XNCHW_NEWEXTR" : "XNCHW_NEWLKOM");
    const int ok = Add_Single_Button_to_PS(x1 - 90, y1 - 45, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Nchw_Text(x0 + 15, y0 + 45, "Nummer");
    Nchw_Text(x0 + 80, y0 + 45, "Bezeichnung");
    Nchw_Text(x0 + 15, y0 + 95, "f\x81r den Nachweis");
    Move_Mouse_Cursor_to_Button_of_PS(ok, 10, 10);
    NchwNachweis* chosen = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3) {
            NchwNachweis* c = check_at(pos);
            if (!c || !admits(c)) {
                if (extr)
                    lines({"Dem soeben ausgew\x84hlten Nachweis", "kann im aktuellen Rechenmodus",
                           "keine Extremalbildungsvorschrift", "zugeordnet werden!"});
                else
                    lines({"Dem soeben ausgew\x84hlten Nachweis", "kann im aktuellen Rechenmodus",
                           "kein Lastkollektiv zugeordnet werden!"});
                int p = 0;
                for (NchwNachweis* n = First_NchwNachweis(); n && n != proposed; n = n->next) ++p;
                pos = p;
                Activate_Prop_Sheet();
            }
        } else if (code == 2) {
            break;
        } else if (code == 1) {
            NchwNachweis* c = check_at(pos);
            chosen = c && admits(c) ? c : nullptr;
            break;
        }
    }
    Undefine_Prop_Sheet();
    *cx += 0;
    return chosen;
}

void draw_node_row(int area, int x, int* y, NchwTypTreeNode* n)
{
    const bool selected = n == g_selected_node && n->type_id > 0;
    Add_Box_to_View_Area(area, 2, *y - 11, 460, *y + 2, selected ? n->sel_back_color : n->back_color);
    const int fg = selected ? WHITE_CI : n->text_color;
    if (n->type_id == 0) {
        Add_Box_to_View_Area(area, x, *y - 9, x + 9, *y, WHITE_CI);
        Add_Text_to_View_Area(area, x + 1, *y, n->expanded ? "-" : "+", 0x1000, BLACK_CI, 0);
    } else {
        Add_Box_to_View_Area(area, x + 2, *y - 7, x + 7, *y - 2, selected ? WHITE_CI : n->symbol_color);
    }
    Add_Text_to_View_Area(area, x + 14, *y, n->name, n->font, fg, 0);
    // The row's hot area stores the node's row index.
    static int dummy;
    (void)dummy;
}

// Rows of the drawn tree, in order (node per row), for the hot areas.
NchwTypTreeNode* g_rows[512];
int g_row_count = 0;
int g_hot = -1;

}  // namespace

void Nchw_Type_Tree_Origin(int* x, int* y, int* row_height)
{
    centre(&g_tree_cx, &g_tree_cy);
    int x0, y0, x1, y1;
    frame_at(g_tree_cx, g_tree_cy, kTreeW, kTreeH, &x0, &y0, &x1, &y1);
    *x = x0 + 20 + 30;
    *y = y0 + 45 + 30;
    *row_height = kRow;
}

void Draw_NchwTyp_Subtree(int area, int x, int* y, NchwTypTreeNode* node)
{
    for (NchwTypTreeNode* n = node; n; n = n->next) {
        draw_node_row(area, x, y, n);
        if (g_row_count < 512) {
            Add_Hot_Area_to_View_Area(area, 2, *y - 11, 460, *y + 2, g_row_count, &g_hot);
            g_rows[g_row_count++] = n;
        }
        *y += kRow;
        if (n->expanded && n->child) Draw_NchwTyp_Subtree(area, x + 14, y, n->child);
    }
}

void Draw_NchwTyp_Tree(int area)
{
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 5, 14, "Auswahl der Nachweistypen", 0x11000, BLACK_CI, 0);
    Add_Line_to_View_Area(area, 5, 18, 455, 18, BLACK_CI);
    g_row_count = 0;
    int y = 30 + 11;
    NchwTypTreeNode* root = Get_NchwTyp_Tree();
    if (root) Draw_NchwTyp_Subtree(area, 8, &y, root->child);
    Show_View_Area(area);
}

NchwTyp* Select_NchwTyp_Dialog()
{
    centre(&g_tree_cx, &g_tree_cy);
    int x0, y0, x1, y1;
    frame_at(g_tree_cx, g_tree_cy, kTreeW, kTreeH, &x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "einen neuen Nachweis hinzuf\x81gen", 12, 1);
    Set_Windows_Break_Button(2);
    const int ax0 = x0 + 20, ay0 = y0 + 45, ax1 = x0 + 20 + 330, ay1 = y1 - 60;
    const int area = Create_Scrollable_View_Area(ax0, ay0, ax1, ay1, 0, 1);
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, 3);
    Add_Single_Button_to_PS(x0 + 20, y1 - 45, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + kTreeW / 2 - 20, y1 - 45, 1, 0, 0, "XNCHW_GLOBAL");
    const int ok = Add_Single_Button_to_PS(x1 - 90, y1 - 45, -1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    const int dx0 = ax1 + 15, dy0 = ay0, dx1 = x1 - 15, dy1 = ay1;
    NchwTyp* shown = g_selected_node && g_selected_node->type_id > 0 ? Find_NchwTyp(g_selected_node->type_id) : nullptr;
    describe_type(dx0, dy0, dx1, dy1, shown);
    NchwTyp* result = nullptr;
    for (;;) {
        Draw_NchwTyp_Tree(area);
        Change_Activity_PS(ok, g_selected_node && g_selected_node->type_id > 0 ? 1 : -1);
        const int code = Edit_Prop_Sheet();
        if (code == 2) break;
        if (code == 1) {
            if (g_selected_node && g_selected_node->type_id > 0) result = Find_NchwTyp(g_selected_node->type_id);
            break;
        }
        if (code == 3) {
            g_hot = -1;
            if (Edit_View_Area(area) && g_hot >= 0 && g_hot < g_row_count) {
                NchwTypTreeNode* n = g_rows[g_hot];
                Nchw_Clear_Rect(dx0, dy0, dx1, dy1);
                if (n->type_id > 0) {
                    g_selected_node = n;
                    describe_type(dx0, dy0, dx1, dy1, Find_NchwTyp(n->type_id));
                } else {
                    g_selected_node = n;
                    n->expanded = !n->expanded;
                }
            }
        }
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

namespace {

// The standard rows of a check's rule of extremes and the factor choices
// that come with them; the partial-factor choice of the editor's settings.
void Take_Standard_Rows(NchwNachweis* check, NchwExtremierung* e)
{
    int count = 0, rule = 0, basis = 0, ls = 0, comb = 0;
    e->rows = Get_Standard_Extremierung(check, &count, &rule, &basis, &ls, &comb);
    e->row_count = e->rows ? count : 0;
    e->param[0] = e->param[1] = rule;
    e->param[2] = e->param[3] = basis;
    e->param[4] = e->param[5] = ls;
    e->param[6] = e->param[7] = comb;
    e->param[8] = e->param[9] = Nchw_Settings.gamma_choice - 1;
}

}  // namespace

void New_Nachweis_Dialog()
{
    NchwSheet& s = Nchw_Sheet();
    int m = max_check_number();
    double number = m < 1 ? 1 : m + 1;
    char name[64];
    std::memset(name, ' ', 30);
    name[30] = '\0';
    NchwTyp* t = nullptr;
    if (NchwTyp_Tree_Present()) {
        t = Select_NchwTyp_Dialog();
    } else {
        t = list_dialog(&number, name);
    }
    if (!t) return;
    NchwNachweis* n = New_NchwNachweis();
    if (!n) return;
    n->typ = t;
    Nchw_Set_Name(n->name, all_blank(name) ? t->name : name, NCHW_NAME_LEN);
    int num = static_cast<int>(std::lround(number));
    if (num < 1) {
        lines({"Nachweisnummer mu\xE1", "gr\x94\xE1" "er als 0 sein!"});
        num = 1;
    }
    n->number = num;
    NchwTyp_Default_Values(t, n->options);
    n->flags |= 1;
    for (int i = 0; i < NCHW_MAX_SUBENTRIES; ++i) n->sel_mode[i] = i < t->sub_count ? t->sub_mode[i] : 0;
    n->tree_state = 2;
    Clear_Nchw_Tree(0);
    Sort_Nachweise();
    if (t->extr_mask & 1) {
        if (Nachweis_Uses_Auto_Extremierungen(n)) {
            Build_Auto_Extremierungen(n);
        } else if (NchwExtremierung* e = Append_NchwExtremierung(n)) {
            e->number = 1;
            Nchw_Set_Name(e->name, "Standardkombination", NCHW_SUBNAME_LEN);
            e->factor_mode = 1;
            e->auto_kind = 0;
            Set_Bridge_Design_Situation(0);
            Take_Standard_Rows(n, e);
            n->n_extr++;
        }
    } else if (Get_Auto_Lkom_Generation()) {
        if (NchwLkomRule* r = Create_Standard_Lkom_Rule(n)) {
            Load_Lkom_Rule_State(r);
            Init_Lkom_Factor_Tables();
            Load_Lkom_Rule_Factors(r);
            Do_Generate_Lkoms();
            Store_Lkom_Rule(n, r);
            Reset_Generated_Lkoms();
            n->n_rules++;
        }
    }
    (void)s;
    Nchw_Refresh_Tree(n);
    Show_NchwNachweis_Panel(n);
}

void Add_NchwExtremierung_Dialog()
{
    double number = 0;
    char name[64];
    NchwNachweis* c = add_dialog(true, &number, name);
    if (!c) return;
    NchwExtremierung* e = Append_NchwExtremierung(c);
    if (!e) return;
    Nchw_Set_Name(e->name, name, NCHW_SUBNAME_LEN);
    e->number = static_cast<int>(number);
    e->auto_kind = 0;
    e->factor_mode = Nchw_Settings.auto_mask ? 2 : 1;
    Take_Standard_Rows(c, e);
    c->n_extr++;
    Clear_Nchw_Tree(0);
    Sort_Nchw_Extremierungen(c);
    Nchw_Refresh_Tree(e);
    Show_NchwExtremierung_Panel(e);
}

void Add_NchwLastkollektiv_Dialog()
{
    double number = 0;
    char name[64];
    NchwNachweis* c = add_dialog(false, &number, name);
    if (!c) return;
    NchwLastkollektiv* l = New_NchwLastkollektiv(c);
    if (!l) return;
    l->check = c;
    Nchw_Set_Name(l->name, name, NCHW_SUBNAME_LEN);
    l->number = static_cast<int>(number);
    const NchwTyp* t = c->typ;
    if (t) {
        l->param[0] = l->param[1] = t->factor_rule;
        int basis = 0;
        if (t->factor_rule == 4) basis = Nchw_Count_Einwirkungen_Above_1() <= 1 ? 1 : 0;
        l->param[2] = l->param[3] = basis;
        l->param[4] = l->param[5] = t->factor_limit_state;
        l->param[6] = l->param[7] = t->factor_combination;
    }
    l->param[8] = l->param[9] = Nchw_Settings.gamma_choice - 1;
    Lkom_Table_Dialog(t, l);
    c->n_lkom++;
    Clear_Nchw_Tree(0);
    Sort_Nchw_Lastkollektive(c);
    Nchw_Refresh_Tree(l);
    Show_NchwLastkollektiv_Panel(l);
}

namespace {

// Asks whether the current object of a check (a rule of extremes, a load
// collective or a generation rule) goes; on yes frees it and shows its
// neighbour, else the check that held it, else the empty panel.
template <typename T>
void Delete_Check_Child(T* object, const char* question, void (*hide_panel)(), void (*free_object)(T*), int kind)
{
    Init_Message();
    Fill_Message(question);
    if (!Answer_is_Yes(0)) return;
    Clear_Nchw_Tree(0);
    hide_panel();
    NchwNachweis* owner = object->check;
    T* next = object->next ? object->next : object->prev;
    free_object(object);
    Nchw_Refresh_Tree(next ? static_cast<void*>(next) : static_cast<void*>(owner));
    if (next) Nchw_Show_Object(next, kind);
    else if (owner && owner->tree_item) Show_NchwNachweis_Panel(owner);
    else Show_Nchw_Empty_Panel();
}

}  // namespace

void Delete_Current_Nchw_Object()
{
    if (NchwNachweis* n = Cur_NchwNachweis) {
        Init_Message();
        Fill_Message("aktuellen Nachweis l\x94schen?");
        if (!Answer_is_Yes(0)) return;
        Clear_Nchw_Tree(0);
        Hide_NchwNachweis_Panel();
        NchwNachweis* next = n->next ? n->next : n->prev;
        Free_NchwNachweis(n);
        Nchw_Refresh_Tree(next);
        if (next) Show_NchwNachweis_Panel(next);
        else Show_Nchw_Empty_Panel();
        return;
    }
    if (NchwExtremierung* e = Cur_NchwExtremierung)
        Delete_Check_Child(e, "aktuelle Extremalbildungsvorschrift l\x94schen?", Hide_NchwExtremierung_Panel,
                           Free_Extr, NCHW_ITEM_EXTR);
    else if (NchwLastkollektiv* l = Cur_NchwLastkollektiv)
        Delete_Check_Child(l, "aktuelles Lastkollektiv l\x94schen?", Hide_NchwLastkollektiv_Panel,
                           Free_NchwLastkollektiv, NCHW_ITEM_LKOM);
    else if (NchwLkomRule* r = Cur_NchwLkomRule)
        Delete_Check_Child(r, "aktuelle Lastkollektiv-Generierungsvorschrift l\x94schen?", Hide_NchwLkomRule_Panel,
                           Free_NchwLkomRule, NCHW_ITEM_RULE);
}
