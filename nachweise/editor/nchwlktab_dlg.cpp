// nchwlktab_dlg.cpp - the dialog "Programmgestütze Erzeugung von
// Lastkollektiv-Tabellen": superposition rule, leading action, limit state
// and combination type (or gamma(G) variant, or DIN 18800 choice) and the
// load cases taking part; "erzeugen" replaces the collective's rows by the
// table built from them.
#include "nachweise/editor/nchwlktab_dlg.h"

#include "nachweise/editor/nchwfaces.h"

#include <cstdlib>

#include "nachweise/rules/nchwbridge.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/rules/nchwlktab.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwselarea.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/rules/nchwudef.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Seeds a modal sheet from a collective's stored parameters, lets the user change them and
// rebuilds the collective's rows from the result. Lkom_Table_Dialog keeps the choices as list
// positions in a local State. What the third list means depends on rule and limit state:
// third_kind decides it, and fill_third has to run again when either changes. Which load cases
// take part is preset as marks on the shared lists, not passed as an argument. Cancelling leaves
// the collective's parameters and rows untouched.
int g_cx = -1, g_cy = -1;
// Position i stands for rule bit 1 << i as used in combination_rule and param[0], so the order
// must not change. Br\x81 is split from ckenbau because c is a hex digit and would be read as part
// of the escape.
const char* const kRules[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072",
                               ("Br\x81" "ckenbau")};
const char* const kKinds[2] = {"Tragf\x84higkeit", "Gebrauchstauglichkeit"};
const char* const kCombis[3] = {"selten", "h\x84ufig", "quasist\x84ndig"};
const char* const kGammaG[3] = {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"};
const char* const kDin18800[2] = {"Hauptkombination", "Nebenkombination"};

// Turns a single-bit rule value into its list position, 4 into 2 for example. Zero, a mixture such
// as 3 or a bit above 32 falls back to 1, Eurocode.
int bit_position(int value)
{
    for (int i = 0; i < 6; ++i)
        if (value == (1 << i)) return i;
    return 1;
}

// Holds zero-based list positions, not bits. The sheet's lists are bound to these ints by address,
// so the object must stay in place until the sheet is undefined. The handles in lists follow the
// order rule, leading action, limit state, third choice.
struct State {
    int rule, leading, kind, third;
    int lists[4];
};

// Which of the third lists applies: 0 combination, 1 gamma(G), 2 DIN 18800, -1 none.
int third_kind(const State& s)
{
    // Rule 3, charakteristisch, shares the Haupt-/Nebenkombination entries with DIN 18800.
    // Eurocode with Tragfähigkeit and the rules 4 and 5 drop through to -1.
    if (s.rule == 2 || s.rule == 3) return 2;
    if ((s.rule == 0 || s.rule == 1) && s.kind == 1) return 0;
    if (s.rule == 0 && s.kind == 0) return 1;
    return -1;
}

void fill_third(State& s, const NchwTyp* t)
{
    // Emptied first, since entries of the previous rule would otherwise stay in front of the new
    // ones.
    Truncate_Stringlist_of_PS(s.lists[3], 0);
    const int k = third_kind(s);
    if (k == 0)
        for (int i = 0; i < 3; ++i)
            Fill_Stringlist_of_PS(s.lists[3], kCombis[i], t && (t->sls_combinations & (1 << i)) ? BLACK_CI : RED_CI);
    else if (k == 1)
        for (const char* e : kGammaG) Fill_Stringlist_of_PS(s.lists[3], e);
    else if (k == 2)
        for (const char* e : kDin18800) Fill_Stringlist_of_PS(s.lists[3], e);
    // Activity -1 locks a list that has no meaning for the current rule: rules 2 and 3 need no
    // leading action, and only rules 0 and 1 distinguish the limit state.
    Change_Activity_PS(s.lists[3], k >= 0 ? 1 : -1);
    Change_Activity_PS(s.lists[1], s.rule == 0 || s.rule == 1 || s.rule == 4 || s.rule == 5 ? 1 : -1);
    Change_Activity_PS(s.lists[2], s.rule == 0 || s.rule == 1 ? 1 : -1);
}

void draw_selection(int area, bool nonlinear, int rule, const int* rect)
{
    NchwSelectionSettings& sel = Nchw_Selection();
    sel.list = 1;
    sel.rows = 14;
    sel.variable_only = 0;
    sel.symbol_mode = nonlinear ? 2 : 1;
    sel.table_rule = rule;
    Redraw_Selection_Area(rect[0], rect[1], rect[2], rect[3]);
    int nl = 0, ni = 0;
    Nchw_Lastfaelle(&nl);
    Nchw_Imperfektionen(&ni);
    // The width follows from 14 entries per column, with (n + 13) / 14 rounding up: 20 load cases
    // of a linear check give n = 30 and so 3 columns.
    const int n = nl + (nonlinear ? ni + 2 : 0) + 10;
    Resize_Origin_of_Scrollable_Area_PS(area, sel.column_width * ((n + 13) / 14) + 40, rect[3] - rect[1]);
}

void refuse(const NchwTyp* t)
{
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(t ? t->name : "");
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

}  // namespace

void Lkom_Table_Dialog(const NchwTyp* t, NchwLastkollektiv* l)
{
    if (!l) return;
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    const bool nonlinear = t && t->calc_mode == 2;
    // The marks follow the collective's rows.
    for (int i = 0; i < nl; ++i) {
        // These defaults hold for a load case without a row. If several rows name the same load
        // case, the kind of the last one wins.
        lf[i].work = 0;
        lf[i].flag = 1;
        for (int r = 0; r < l->row_count; ++r)
            if (l->rows[r].lastfall == lf[i].number) {
                lf[i].work = 1;
                lf[i].flag = l->rows[r].kind;
            }
    }
    for (int i = 0; i < ni; ++i) {
        ip[i].work[0] = 0;
        // Imperfections share the lastfall field with load cases and are told apart by sign:
        // imperfection 3 is stored as -3.
        for (int r = 0; r < l->row_count; ++r)
            if (l->rows[r].lastfall == -ip[i].number) ip[i].work[0] = 1;
    }
    State s{};
    // A rule stored in the collective wins over the type's factor_rule; without a type, 2 selects
    // Eurocode.
    const int stored_rule = l->param[0] > 0 ? l->param[0] : (t ? t->factor_rule : 2);
    s.rule = bit_position(stored_rule);
    s.kind = l->param[4] == 2 ? 1 : 0;
    // Relies on rule and kind being set above, because third_kind reads both. The bits 1, 2 and 4
    // in param[6] become positions 0, 1 and 2.
    s.third = third_kind(s) == 0 ? (l->param[6] == 2 ? 1 : l->param[6] == 4 ? 2 : 0) : 0;
    s.leading = 0;
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x0 = g_cx - 380, y0 = g_cy - 260, x1 = g_cx + 380, y1 = g_cy + 260;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Programmgest\x81tze Erzeugung von Lastkollektiv-Tabellen", 16, 1);
    Set_Windows_Break_Button(2);
    s.lists[0] = Add_Stringlist_to_PS(x0 + 180, y0 + 45, 1, 10, 20, 6, 6, &s.rule);
    for (int i = 0; i < 6; ++i)
        Fill_Stringlist_of_PS(s.lists[0], kRules[i], t && (t->combination_rule & (1 << i)) ? BLACK_CI : RED_CI);
    s.lists[1] = Add_Stringlist_to_PS(x0 + 520, y0 + 45, 1, 11, 24, 3, ne > 0 ? ne : 1, &s.leading);
    // Entries of kind 1 or less are left out, so s.leading counts the offered entries and is no
    // index into ew.
    for (int i = 0; i < ne; ++i)
        if (ew[i].kind > 1) Fill_Stringlist_of_PS(s.lists[1], ew[i].label);
    s.lists[2] = Add_Stringlist_to_PS(x0 + 520, y0 + 110, 1, 12, 22, 2, 2, &s.kind);   // wide enough for "Gebrauchstauglichkeit"
    for (int i = 0; i < 2; ++i)
        Fill_Stringlist_of_PS(s.lists[2], kKinds[i], t && (t->check_kind & (1 << i)) ? BLACK_CI : RED_CI);
    s.lists[3] = Add_Stringlist_to_PS(x0 + 520, y0 + 160, 1, 13, 20, 3, 3, &s.third);
    Add_Picture_Part_Button(x0 + 180, y0 + 180, 96, 28, 1, 9, "nchwexud.bmp", 0, 0, nullptr, "Standard");
    int rect[4];
    const int area = Add_Selection_Area_to_PS(x0, y0, x1, y1, rect);
    Add_Picture_Part_Button(x0 + 15, y1 - 55, 40, 40, 1, 2, "nchwexud.bmp", 96, 0, "abbrechen", nullptr);
    Add_Help_to_PS(x0 + 360, y1 - 47, 1, 0, 0, "XNCHW_UDEFLKOM");
    Add_Picture_Part_Button(x1 - 200, y1 - 55, 120, 40, 1, 1, "nchwexud.bmp", 176, 0,
                            "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen", nullptr);
    Activate_Prop_Sheet();
    Put_Tool_Faces();
    Nchw_Text(x0 + 15, y0 + 57, "\x9A" "berlagerungsregel:");
    Nchw_Text(x0 + 360, y0 + 57, "f\x81hrende Einwirkung:");
    Nchw_Text(x0 + 360, y0 + 122, "Nachweistyp:");
    Nchw_Text(x0 + 360, y0 + 172, "Kombinationstyp:");
    Nchw_Text(x0 + 15, y0 + 180, "Grundeinstellungen");
    Nchw_Text(x0 + 15, y0 + 194, "auf Standard setzen");
    Nchw_Text(x0 + 15, y0 + 232, "Auswahl der am Lastkollektiv beteiligten Lastf\x84lle");
    fill_third(s, t);
    draw_selection(area, nonlinear, s.rule, rect);
    // Last accepted choice, copied back when a red entry is refused.
    State last = s;
    bool create = false;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            create = true;
            break;
        }
        if (code == 2) break;
        if (code == 3) {
            Track_Selection_Drag(rect[0], rect[1], rect[2], rect[3]);
            continue;
        }
        if (code >= 5 && code <= 7) {
            if (code == 5) Select_All();
            else if (code == 6) Deselect_All();
            else Invert_Selection();
            Redraw_Selection_Area(rect[0], rect[1], rect[2], rect[3]);
            continue;
        }
        if (code == 9) {
            s.rule = bit_position(stored_rule);
            s.kind = t && t->factor_limit_state == 2 ? 1 : 0;
            // Evaluated after rule and kind, since the type's factor_combination applies only
            // where the third list shows combinations.
            s.third = third_kind(s) == 0 && t ? (t->factor_combination == 2 ? 1 : t->factor_combination == 4 ? 2 : 0) : 0;
        } else if (code >= 10 && code <= 13) {
            // Only the list just changed is tested. With combination_rule 3, positions 0 and 1
            // pass, while position 2 gives 3 & 4 = 0 and is refused. Without a type, rule and
            // limit state are refused for any entry.
            const bool red = (code == 10 && !(t && (t->combination_rule & (1 << s.rule)))) ||
                             (code == 12 && !(t && (t->check_kind & (1 << s.kind)))) ||
                             (code == 13 && third_kind(s) == 0 && !(t && (t->sls_combinations & (1 << s.third))));
            if (red) {
                refuse(t);
                s = last;
            } else if (code != 13 && code != 11) {
                // A new rule or limit state can give the third list other entries, so its old
                // position would point to something unrelated.
                s.third = 0;
            }
        }
        fill_third(s, t);
        Nchw_Selection().table_rule = s.rule;
        Redraw_Selection_Area(rect[0], rect[1], rect[2], rect[3]);
        last = s;
    }
    Undefine_Prop_Sheet();
    if (!create) return;
    const int rule = 1 << s.rule;
    const int limit_state = s.kind + 1;
    const int k = third_kind(s);
    const int combination = k == 0 ? (s.third == 0 ? 1 : s.third == 1 ? 2 : 4) : 1;
    const int variant = k == 1 ? s.third : 0;
    int leading = 0;
    if (s.rule == 0 || s.rule == 1 || s.rule == 4 || s.rule == 5) {
        int pos = 0;
        // Maps the list position back to the action. pos advances only for offered entries: with
        // kinds 1, 2, 3 and s.leading = 1 the third entry supplies the index.
        for (int i = 0; i < ne; ++i)
            if (ew[i].kind > 1 && pos++ == s.leading) leading = ew[i].index;
    } else {
        // Rules 2 and 3 have no leading action, so the parameter carries the
        // Haupt-/Nebenkombination choice, 0 or 1, instead.
        leading = k == 2 ? s.third : 0;
    }
    l->param[0] = l->param[1] = rule;
    l->param[4] = l->param[5] = limit_state;
    l->param[6] = l->param[7] = combination;
    l->param[8] = l->param[9] = variant;
    // The collective owns its rows and releases them with free, so the table stored below must
    // come from malloc as well. Pointer and count are cleared together to keep them consistent
    // while the new table is built.
    std::free(l->rows);
    l->rows = nullptr;
    l->row_count = 0;
    Set_Lkom_Table_Check(l->check);
    Set_Lkom_Table_Nonlinear(nonlinear ? 1 : 0);
    int count = 0;
    NchwLkomRow* rows = Create_Lkom_Table(t, &count, rule, leading, limit_state, combination, variant);
    Set_Lkom_Table_Check(nullptr);
    l->rows = rows;
    // A null table goes with a count of 0, so loops over the rows stay valid.
    l->row_count = rows ? count : 0;
}
