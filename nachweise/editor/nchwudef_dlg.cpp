// nchwudef_dlg.cpp - the dialog "Generierung benutzerdefinierter
// Extremierungsvorschriften": superposition rule, basis, limit state,
// combination or gamma(G) variant and the actions or load cases taking
// part; "erzeugen" rebuilds the rule's rows from them.
#include "nachweise/editor/nchwudef_dlg.h"

#include "nachweise/editor/nchwfaces.h"

#include <cstdlib>

#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwselarea.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/rules/nchwudef.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Turns a few list choices and marks into the rows of an extremisation rule.
// Edit_Udef_Extremierung decodes the rule's parameters into a Work whose fields are bound to the
// string lists by address, then loops on the codes Edit_Prop_Sheet returns. After an event
// visibility() adapts the lists, and draw_selection() repaints heading and marks when the basis
// may have changed. The rule itself stays untouched until the loop ends with code 1; then the
// choices are encoded again and the rows rebuilt. The marks live in the model's action and load
// case entries, not in Work.
int g_cx = -1, g_cy = -1;
const char* const kRules[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", ("Br\x81" "ckenbau")};

// Turns a rule bit into its index in kRules: 16 gives 4, "DIN 1072". Zero, combined bits or a bit
// beyond 32 fall back to 1, "Eurocode", so the result is a valid list index in every case.
int bit_of(int v)
{
    for (int i = 0; i < 6; ++i)
        if (v == (1 << i)) return i;
    return 1;
}

// Holds indices as the lists show them, not the coded parameters. The lists are given pointers to
// these fields, so the object has to live until Undefine_Prop_Sheet.
struct Work {
    int rule, basis, kind, combi, variant;
    int lists[5];
};

// Lists 3 and 4 stand in the same place, so their conditions must exclude each other: one needs
// kind 1, the other kind 0. With Eurocode and kind 0 neither is active, and from rule index 2 on
// lists 2 to 4 are all off.
void visibility(const Work& w)
{
    const bool din_or_ec = w.rule == 0 || w.rule == 1;
    Change_Activity_PS(w.lists[2], din_or_ec ? 1 : 0);
    Change_Activity_PS(w.lists[3], din_or_ec && w.kind == 1 ? 1 : 0);
    Change_Activity_PS(w.lists[4], w.rule == 0 && w.kind == 0 ? 1 : 0);
}

// The selection area's heading and its list of the shown basis.
void draw_selection(int area, int x, int y, int basis, const int* rect)
{
    // The two headings differ in length, so the old one is wiped before the new one is drawn.
    Nchw_Clear_Rect(x, y - 14, x + 600, y + 2);
    Nchw_Text(x, y, basis == 0 ? "Auswahl der an der Extremierung beteiligten Einwirkungen"
                               : "Auswahl der an der Extremierung beteiligten Lastf\x84lle");
    NchwSelectionSettings& sel = Nchw_Selection();
    sel.list = basis == 0 ? 0 : 1;
    sel.rows = 14;
    sel.variable_only = 0;
    sel.symbol_mode = 0;
    Redraw_Selection_Area(rect[0], rect[1], rect[2], rect[3]);
    int ne = 0, nl = 0;
    Nchw_Einwirkungen(&ne);
    Nchw_Lastfaelle(&nl);
    const int n = basis == 0 ? ne : nl;
    // Columns are rounded up at 14 entries each: 29 entries give (29 + 13) / 14 = 3 columns. The
    // 14 has to agree with sel.rows.
    Resize_Origin_of_Scrollable_Area_PS(area, sel.column_width * ((n + 13) / 14) + 40, rect[3] - rect[1]);
}

}  // namespace

int Edit_Udef_Extremierung(NchwNachweis* check, NchwExtremierung* e)
{
    if (!check || !e) return 0;
    const NchwTyp* t = check->typ;
    Work w{};
    w.rule = bit_of(e->param[0]);
    w.basis = e->param[2] != 0 ? 1 : 0;
    // Halving undoes the coding written at the end: 1 and 2 become 0 and 1, and for the
    // combination 1, 2, 4 become 0, 1, 2. The clamp keeps a larger value, such as 6 / 2 = 3,
    // inside the list of three.
    w.kind = e->param[4] / 2;
    w.combi = e->param[6] / 2 > 2 ? 2 : e->param[6] / 2;
    w.variant = e->param[8] >= 0 && e->param[8] <= 2 ? e->param[8] : 0;
    // The marks from the rule's rows.
    int ne = 0, nl = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    // A row's id is an action number on basis 0 and a load case number on basis 1, so one search
    // serves both.
    auto has_row = [&](int id) {
        for (int r = 0; r < e->row_count; ++r)
            if (e->rows[r].id == id) return true;
        return false;
    };
    // Has to run before the load case loop: on basis 1 it clears every action flag, and that loop
    // then sets the flags of actions owning a marked load case.
    for (int i = 0; i < ne; ++i) ew[i].flag = w.basis == 0 && has_row(ew[i].number);
    for (int i = 0; i < nl; ++i) {
        if (w.basis == 0) {
            // On basis 0 a load case follows its action; one without an action stays unmarked.
            lf[i].work = lf[i].action && has_row(lf[i].action->number);
        } else {
            lf[i].work = has_row(lf[i].number);
            if (lf[i].work && lf[i].action) lf[i].action->flag = 1;
        }
    }
    // A negative centre means the sheet has no remembered position yet and starts in the middle of
    // the screen.
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x0 = g_cx - 380, y0 = g_cy - 260, x1 = g_cx + 380, y1 = g_cy + 260;
    // Gets the corners by address and may change them, so the controls are placed from these
    // variables only afterwards.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Generierung benutzerdefinierter Extremierungsvorschriften", 16, 1);
    Set_Windows_Break_Button(2);
    // The numbers 10 to 14 of the five lists come back as codes of Edit_Prop_Sheet, like 9, 2, 4
    // and 1 of the buttons; changing one means changing its case below.
    w.lists[0] = Add_Stringlist_to_PS(x0 + 180, y0 + 45, 1, 10, 20, 6, 6, &w.rule);
    // Red entries are those the check type does not allow. They can still be picked, so the event
    // loop has to turn them down. Without a type all are red.
    for (int i = 0; i < 6; ++i)
        Fill_Stringlist_of_PS(w.lists[0], kRules[i], t && (t->combination_rule & (1 << i)) ? BLACK_CI : RED_CI);
    // 16 and 32 are the bits of the last two entries of kRules.
    const bool bridge = t && (t->combination_rule & (16 | 32));
    w.lists[1] = Add_Stringlist_to_PS(x0 + 520, y0 + 45, bridge ? -1 : 1, 11, 20, 2, 2, &w.basis);
    Fill_Stringlist_of_PS(w.lists[1], "Einwirkungen");
    Fill_Stringlist_of_PS(w.lists[1], "Lastf\x84lle");
    w.lists[2] = Add_Stringlist_to_PS(x0 + 520, y0 + 95, 1, 12, 22, 2, 2, &w.kind);   // wide enough for "Gebrauchstauglichkeit"
    Fill_Stringlist_of_PS(w.lists[2], "Tragf\x84higkeit", t && (t->check_kind & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(w.lists[2], "Gebrauchstauglichkeit", t && (t->check_kind & 2) ? BLACK_CI : RED_CI);
    w.lists[3] = Add_Stringlist_to_PS(x0 + 520, y0 + 145, 1, 13, 20, 3, 3, &w.combi);
    static const char* const combis[3] = {"selten", "h\x84ufig", "quasist\x84ndig"};
    for (int i = 0; i < 3; ++i)
        Fill_Stringlist_of_PS(w.lists[3], combis[i], t && (t->sls_combinations & (1 << i)) ? BLACK_CI : RED_CI);
    w.lists[4] = Add_Stringlist_to_PS(x0 + 520, y0 + 145, 1, 14, 20, 3, 3, &w.variant);
    Fill_Stringlist_of_PS(w.lists[4], "\xC0(G) = 1.00 / 1.35");
    Fill_Stringlist_of_PS(w.lists[4], "\xC0(G) = 0.90 / 1.10");
    Fill_Stringlist_of_PS(w.lists[4], "\xC0(G) = 0.95 / 1.05");
    // The four buttons have no captions: their faces come from the picture.
    Add_Picture_Part_Button(x0 + 180, y0 + 180, 96, 28, 1, 9, "nchwexud.bmp", 0, 0, nullptr, "Standard");
    int rect[4];
    const int area = Add_Selection_Area_to_PS(x0, y0, x1, y1, rect);
    Add_Picture_Part_Button(x0 + 15, y1 - 55, 40, 40, 1, 2, "nchwexud.bmp", 96, 0, "abbrechen", nullptr);
    Add_Picture_Part_Button(x0 + 360, y1 - 55, 40, 40, 1, 4, "nchwexud.bmp", 136, 0, "Hilfe", nullptr);
    Add_Picture_Part_Button(x1 - 200, y1 - 55, 120, 40, 1, 1, "nchwexud.bmp", 176, 0,
                            "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen", nullptr);
    visibility(w);   // the two lists in one place take turns from the start
    Activate_Prop_Sheet();
    Put_Tool_Faces();
    Nchw_Text(x0 + 15, y0 + 57, "\x9A" "berlagerungsregel:");
    Nchw_Text(x0 + 370, y0 + 57, "\x9A" "berlagerungsbasis:");
    Nchw_Text(x0 + 370, y0 + 107, "Nachweistyp:");
    Nchw_Text(x0 + 370, y0 + 157, "Kombinationstyp:");
    Nchw_Text(x0 + 15, y0 + 180, "alle Einstellungen");
    Nchw_Text(x0 + 15, y0 + 194, "auf Standard setzen");
    visibility(w);
    draw_selection(area, x0 + 15, y0 + 232, w.basis, rect);
    // State after the previous event, from which a refused red entry gets its old value back.
    Work last = w;
    bool make_rows = false;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            make_rows = true;
            break;
        }
        if (code == 2) break;
        switch (code) {
        case 3: Track_Selection_Drag(rect[0], rect[1], rect[2], rect[3]); break;
        case 5: case 6: case 7:
            if (code == 5) Select_All();
            else if (code == 6) Deselect_All();
            else Invert_Selection();
            Redraw_Selection_Area(rect[0], rect[1], rect[2], rect[3]);
            break;
        case 4: Helpview("XNCHW_UDEFEXTR"); break;
        case 9:
            // Parameters 3, 5 and 7 hold the defaults belonging to the current values in 2, 4 and
            // 6. The rule has no default of its own, so the stored one returns.
            w.rule = bit_of(e->param[0]);
            w.basis = e->param[3] != 0 ? 1 : 0;
            w.kind = e->param[5] / 2;
            w.combi = e->param[7] / 2 > 2 ? 2 : e->param[7] / 2;
            w.variant = 0;
            for (int i = 0; i < ne; ++i) ew[i].flag = ew[i].kind < 99;
            draw_selection(area, x0 + 15, y0 + 232, w.basis, rect);
            break;
        case 10:
            // With combination_rule 3 only indices 0 and 1 are allowed: picking index 2 tests 3 &
            // 4 = 0, and the previous rule comes back.
            if (!(t && (t->combination_rule & (1 << w.rule)))) {
                Show_Red_Entry_Message(t);
                w.rule = last.rule;
            }
            break;
        case 11: draw_selection(area, x0 + 15, y0 + 232, w.basis, rect); break;
        case 12:
            if (!(t && (t->check_kind & (1 << w.kind)))) {
                Show_Red_Entry_Message(t);
                w.kind = last.kind;
            }
            break;
        case 13:
            if (!(t && (t->sls_combinations & (1 << w.combi)))) {
                Show_Red_Entry_Message(t);
                w.combi = last.combi;
            }
            break;
        default: break;
        }
        visibility(w);
        last = w;
    }
    // The shift is asked for while the sheet still exists, and it is kept after cancelling too.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx;
    g_cy += dy;
    Undefine_Prop_Sheet();
    if (!make_rows) return 0;
    // Back to the coded form: rule index 2 is stored as 4, combination index 2 as 4. The defaults
    // in 3, 5 and 7 are not touched.
    e->param[0] = 1 << w.rule;
    e->param[2] = w.basis;
    e->param[4] = w.kind == 0 ? 1 : 2;
    e->param[6] = w.combi == 0 ? 1 : w.combi == 1 ? 2 : 4;
    e->param[8] = w.variant;
    // The rule is emptied before the builder runs, because the builder gets the whole check and
    // must not meet released rows through it. Rows are released with free, so the builder has to
    // hand over malloc memory.
    std::free(e->rows);
    e->rows = nullptr;
    e->row_count = 0;
    int count = 0;
    e->rows = Build_Udef_Extremierung(check, &count, e->param[0], e->param[2], e->param[4], e->param[6], e->param[8]);
    // A null result leaves a rule without rows, whatever count says.
    e->row_count = e->rows ? count : 0;
    return 0;
}
