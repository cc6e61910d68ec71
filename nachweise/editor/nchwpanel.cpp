// nchwpanel.cpp - the check panel, the empty panel, the check-type
// description and card, and the options dialog of the check editor sheet.
// All panels share the panel rectangle of the sheet; showing one first
// hides whichever other one is shown.
#include "nachweise/editor/nchwpanel.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/editor/nchwsheet.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/uiutil.h"
#include "ui/viewarea.h"

namespace {

// Manages one shared panel rectangle of the check editor and renders check types as text. The
// single NchwSheet behind Nchw_Sheet holds control handles, edit buffers and the number of the
// panel shown, so Build_NchwNachweis_Controls must run before a check panel is shown. Show
// functions hide the previous panel, fill the buffers and switch controls on;
// Draw_NchwTyp_Description then works from Cur_NchwNachweis. Edit_Nachweis_Options edits copies of
// the option values and redraws the description after OK. Some text functions also normalise the
// masks they read in the type.
NchwSheet g_sheet;
char g_item_text[96];

// Entries of the three selection lines ("für alle %s" ...).
char g_sel_text[3][3][56];

const char* sub_text(const NchwTyp* t, int i) { return t && i >= 0 && i < 3 ? t->sub_text[i] : ""; }

// The i-th type that the filter accepts (null when there are fewer).
NchwTyp* filtered_type(int n)
{
    // Incomplete types and those the filter rejects do not advance k, so n counts only what passes
    // both tests. Without a filter, complete types all count.
    NchwSheet& s = Nchw_Sheet();
    int k = 0;
    for (NchwTyp* t = First_NchwTyp(); t; t = t->next) {
        if (!t->complete) continue;
        if (s.filter && !s.filter(t->id)) continue;
        if (k++ == n) return t;
    }
    return nullptr;
}

// Names the admitted combinations, in a short form for the card and a long one for the
// description. Any mask not listed, 0 or 9 for instance, is rewritten to 7 in the type itself,
// after which the table dialog offers all three combinations in black. This write is why t is not
// const.
const char* sls_text(NchwTyp* t, bool card)
{
    switch (t->sls_combinations) {
    case 1: return card ? "selten" : "f\x81r seltene Kombinationen";
    case 2: return card ? "h\x84ufig" : "f\x81r h\x84ufige Kombinationen";
    case 3: return card ? "selten oder h\x84ufig" : "f\x81r seltene oder h\x84ufige Kombinationen";
    case 4: return card ? "quasist\x84ndig" : "f\x81r quasist\x84ndige Kombinationen";
    case 5: return card ? "selten oder quasist\x84ndig" : "f\x81r seltene oder quasist\x84ndige Kombinationen";
    case 6: return card ? "h\x84ufig oder quasist\x84ndig" : "f\x81r h\x84ufige oder quasist\x84ndige Kombinationen";
    case 8: return card ? "nicht-h\x84ufig" : "f\x81r nicht-h\x84ufige Kombinationen";
    default: t->sls_combinations = 7; return card ? "frei w\x84hlbar" : "f\x81r frei w\x84hlbare Kombinationen";
    }
}

// Expects a single bit, matching 1 << position in the table dialog's rule list. A type that admits
// several rules, such as 3, therefore reads einstellbar.
const char* rule_text(int rule)
{
    switch (rule) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Br\x81" "ckenbau";
    default: return "einstellbar";
    }
}

const char* mode_text(int mode)
{
    return mode == 1 ? "lineare Schnittgr\x94\xE1" "enberechnung"
                     : mode == 2 ? "nichtlineare Schnittgr\x94\xE1" "enberechnung" : "keine Angaben";
}

void combi_texts(const NchwTyp* t, const char** extr, const char** lkom)
{
    // Each text depends on both masks: what is admitted alone is erforderlich, and if both are
    // admitted each is merely erlaubt. With neither bit set, both texts say nicht möglich.
    const bool e = (t->extr_mask & NCHW_CALC_MODE) != 0, l = (t->lkom_mask & NCHW_CALC_MODE) != 0;
    *extr = !e ? "Extremierungen nicht m\x94glich" : l ? "Extremierungen erlaubt" : "Extremierungen erforderlich";
    *lkom = !l ? "Lastkollektive nicht m\x94glich" : e ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich";
}

// Whether the option at position i is active with the given values.
bool option_active(const NchwTyp* t, int i, const int* values)
{
    const NchwTypOption& o = t->options[i];
    // An option without a controller is active, and so is one whose controller number is not
    // found. Only the direct controller's value is looked at here, whereas the options dialog also
    // follows whether the controller is active itself.
    if (o.controlling < 1) return true;
    for (int k = 0; k < t->option_count; ++k)
        if (t->options[k].number == o.controlling) {
            const int p = NchwTyp_Value_Position(t, k);
            // A controller without a valid value slot counts as switched off.
            return p >= 0 && p < NCHW_OPTION_SLOTS && values[p] != 0;
        }
    return true;
}

void hide_check_controls()
{
    // Handles of 0 or less were not created and are skipped. Activity 0 takes a control off the
    // panel, while the show function uses -1 for one that stays visible but locked.
    NchwSheet& s = Nchw_Sheet();
    for (int i = 0; i < 12; ++i)
        if (s.check_items[i] > 0) Change_Activity_PS(s.check_items[i], 0);
    if (s.desc_area >= 0) Set_View_Area_Activity(s.desc_area, 0);
    if (s.desc_escape > 0) Change_Activity_PS(s.desc_escape, 0);
}

}  // namespace

NchwSheet& Nchw_Sheet() { return g_sheet; }

void Nchw_Clear_Rect(int x0, int y0, int x1, int y1)
{
    // pxFgc returns the previous colour, which is put back so that later drawing is not left in
    // the menu colour.
    const int old = pxFgc(MENUE_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(old);
}

void Nchw_Text(int x, int y, const char* text) { Draw_Funny_Text_to_PS(x, y, text, 0x1000, 2); }

// Bold is imitated by drawing the text twice, one pixel apart.
void Nchw_Bold_Text(int x, int y, const char* text)
{
    Nchw_Text(x, y, text);
    Nchw_Text(x + 1, y, text);
}

void Nchw_Message(const char* const* lines, int count)
{
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

// Returns a static buffer that the next call overwrites, so a caller needing two texts must copy
// the first. A null name is printed as empty text.
const char* Nchw_Item_Text(int number, const char* name)
{
    std::snprintf(g_item_text, sizeof g_item_text, "%d: %s", number, name ? name : "");
    std::snprintf(g_item_text, sizeof g_item_text, "%s", Trim_Blanks(g_item_text));
    return g_item_text;
}

// Yields 0 for a null check or one without a type, so callers need no test of their own.
int Nchw_Admits_Extremierung(const NchwNachweis* n) { return n && n->typ && (n->typ->extr_mask & NCHW_CALC_MODE); }
int Nchw_Admits_Lastkollektiv(const NchwNachweis* n) { return n && n->typ && (n->typ->lkom_mask & NCHW_CALC_MODE); }

// The bits 1, 2 and 4 add up for concrete, steel and timber, so 5 reads Stahlbeton und Holz. A
// mask without a case of its own is set to 63 in the type, so the call can change the model.
const char* Nchw_Material_Text(NchwTyp* t)
{
    switch (t->material_mask) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Br\x81" "ckenbau)";
    case 32: return "Aluminium";
    default: t->material_mask = 63; return "alle Materialien";
    }
}

// --- controls ----------------------------------------------------------------

void Build_NchwNachweis_Controls(int x, int y)
{
    NchwSheet& s = Nchw_Sheet();
    // Controls start with activity 0 and are switched on when a check is shown. They are bound to
    // fields of the static sheet, which outlive this call. The number after the activity is the
    // code reported on use.
    s.check_items[0] = Add_Float_to_PS(x + 10, y + 30, 4, "%4.0f", 0, 13, &s.check_number);
    s.check_items[2] = Add_Text_to_PS(x + 60, y + 30, 30, 0, 15, s.check_name, 31);
    s.check_items[1] = Add_Single_Button_to_PS(x + 350, y + 26, 0, 14, "Anmerkungen", nullptr, 0);
    Set_Comment_to_Button_PS(s.check_items[1], "benutzerdefinierte\nAnmerkungen");
    s.check_items[3] = Add_Logical_Button_to_PS(x + 10, y + 58, 0, 16, &s.check_active, nullptr, nullptr,
                                                CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(s.check_items[3], x + 30, y + 70, "aktiviert", 0x1000, 0, 0, -1, 0);
    s.check_items[4] = Add_Single_Button_to_PS(x + 560, y + 80, 0, 17, "?", nullptr, 0);
    Set_Comment_to_Button_PS(s.check_items[4], "Hilfe zum Nachweistyp");
    s.check_items[5] = Add_Single_Button_to_PS(x + 10, y + 102, 0, 18, "optionale Einstellungen", nullptr, 0);
    // Offset of the upper of three selection lines, counted from the panel top so that the lines
    // end at its bottom. A panel 500 pixels high gives 416, 442 and 468. It fits only if y is the
    // panel's upper edge.
    const int ly = s.py1 - s.py0 - 3 * 26 - 6;
    for (int i = 0; i < 3; ++i) {
        s.check_items[6 + i] = Add_Stringlist_to_PS(x + 200, y + ly + 26 * i, 0, 19 + i, 36, 1, 3, &s.sel_choice[i]);
        s.check_items[9 + i] = Add_Single_Button_to_PS(x + 520, y + ly + 26 * i - 2, 0, 22 + i, "ausw\x84hlen", nullptr, 0);
    }
    s.desc_area = Create_Scrollable_View_Area(x + 10, y + 145, s.px1 - 10, s.py1 - 10, 0, 1);
    // The escape area covers the same rectangle as the description and is kept as a separate
    // handle, so both have to be switched together.
    s.desc_escape = Add_Escape_Area_to_PS(x + 10, y + 145, s.px1 - 10, s.py1 - 10, 0, 47 + 100);
    if (s.desc_area >= 0) Set_View_Area_Activity(s.desc_area, 0);
}

void Close_Nchw_Panel_Areas()
{
    NchwSheet& s = Nchw_Sheet();
    for (int* a : {&s.desc_area, &s.extr_area, &s.lkom_area}) {
        // Area handles are valid from 0 upwards, and resetting them to -1 lets this function be
        // called again without closing an area twice.
        if (*a >= 0) Close_View_Area(*a);
        *a = -1;
    }
}

// --- check panel ---------------------------------------------------------------

void Hide_NchwNachweis_Panel()
{
    NchwSheet& s = Nchw_Sheet();
    hide_check_controls();
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    // Clears the current check as well, so anything that still needs it must keep its own pointer.
    Cur_NchwNachweis = nullptr;
    if (s.shown == 1) s.shown = 0;
}

void Hide_Nchw_Panels()
{
    NchwSheet& s = Nchw_Sheet();
    // The hide function for a panel depends on shown: 1 check, 2 extremisation, 3 load collective,
    // 4 generation rule. The empty panel, 5, has no controls, so resetting the number is enough
    // for it.
    switch (s.shown) {
    case 1: Hide_NchwNachweis_Panel(); break;
    case 2: Hide_NchwExtremierung_Panel(); break;
    case 3: Hide_NchwLastkollektiv_Panel(); break;
    case 4: Hide_NchwLkomRule_Panel(); break;
    default: break;
    }
    s.shown = 0;
}

void Show_NchwNachweis_Panel(NchwNachweis* n)
{
    NchwSheet& s = Nchw_Sheet();
    if (!n) return;
    // Must come before the current check is set below, because hiding a check panel resets
    // Cur_NchwNachweis to null.
    Hide_Nchw_Panels();
    // The controls edit these copies, not the check itself. A name longer than the buffer is cut
    // off.
    s.check_number = n->number;
    std::snprintf(s.check_name, sizeof s.check_name, "%s", n->name);
    s.check_active = n->flags & 1;
    for (int i = 0; i < 3; ++i) {
        // All three lines are switched off first, since a type with fewer selections turns on only
        // those it needs.
        Change_Activity_PS(s.check_items[6 + i], 0);
        Change_Activity_PS(s.check_items[9 + i], 0);
    }
    const int x = s.px0, y = s.py0;
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    Nchw_Text(x + 10, y + 18, "Nachweis   (Nummer und Bezeichnung)");
    // Drawn again one pixel to the right, so only the first word looks bold.
    Nchw_Text(x + 11, y + 18, "Nachweis");
    Nchw_Text(x + 10, y + 95, "Typ:");
    Nchw_Text(x + 50, y + 95, n->typ ? n->typ->name : "");
    const int sep = y + 135;
    Draw_Funny_Line_to_PS(x + 5, sep, s.px1 - 5, sep, 3);
    Change_Activity_PS(s.check_items[0], 1);
    Change_Activity_PS(s.check_items[2], 1);
    Change_Activity_PS(s.check_items[3], 1);
    Change_Activity_PS(s.check_items[4], 1);
    // Without options the button stays visible but locked.
    Change_Activity_PS(s.check_items[5], n->typ && n->typ->option_count > 0 ? 1 : -1);
    const NchwTyp* t = n->typ;
    // The panel has room for three selection lines, so further entries are not shown.
    const int nsub = t ? (t->sub_count < 3 ? t->sub_count : 3) : 0;
    int bottom = s.py1 - 10;
    if (!s.lists_locked && nsub > 0) {
        // Space for the selection lines is taken from the description area: two lines move its
        // lower edge up by 26 * 2 + 20 = 72 pixels.
        bottom -= 26 * nsub + 20;
        Nchw_Text(x + 10, bottom + 30, "Der Nachweis wird gef\x81hrt .......");
        for (int k = 0; k < nsub; ++k) {
            const int line = 3 - nsub + k;
            s.sel_choice[line] = n->sel_mode[k];
            const int list = s.check_items[6 + line];
            Truncate_Stringlist_of_PS(list, 0);
            std::snprintf(g_sel_text[line][0], sizeof g_sel_text[line][0], "f\x81r alle %s", sub_text(t, k));
            std::snprintf(g_sel_text[line][1], sizeof g_sel_text[line][1], "nicht f\x81r %s", sub_text(t, k));
            std::snprintf(g_sel_text[line][2], sizeof g_sel_text[line][2], "f\x81r ausgew\x84hlte %s", sub_text(t, k));
            // These two types with a single selection allow nothing but all elements, so the list
            // gets one entry and is locked.
            const bool fixed = (t->id == 48 || t->id == 98) && nsub == 1;
            if (fixed) {
                Fill_Stringlist_of_PS(list, g_sel_text[line][0]);
                s.sel_choice[line] = 0;
                Change_Activity_PS(list, -1);
            } else {
                for (int e = 0; e < 3; ++e) Fill_Stringlist_of_PS(list, g_sel_text[line][e]);
                Change_Activity_PS(list, 1);
            }
            // Picking elements makes sense only for the third entry, position 2, für ausgewählte.
            Change_Activity_PS(s.check_items[9 + line], !fixed && s.sel_choice[line] == 2 ? 1 : -1);
        }
    }
    if (s.desc_area >= 0) Reshape_View_Area(s.desc_area, x + 10, y + 145, s.px1 - 10, bottom);
    // Set before the description is drawn, which returns without drawing when there is no current
    // check.
    Cur_NchwNachweis = n;
    s.shown = 1;
    Draw_NchwTyp_Description();
    s.selected[0] = n->number;
    // Only the first selection index names an item; -1 marks the other three as empty.
    s.selected[1] = s.selected[2] = s.selected[3] = -1;
    s.delete_lock = s.lock_new_check;
}

void Show_Nchw_Empty_Panel()
{
    NchwSheet& s = Nchw_Sheet();
    // Removes the controls of the former panel too; clearing the rectangle alone would leave them
    // active.
    Hide_Nchw_Panels();
    Nchw_Clear_Rect(s.px0, s.py0, s.px1, s.py1);
    const int x = s.px0 + 60, y = s.py0 + 60;
    Nchw_Text(x, y, "Klicken Sie auf den nebenstehend");
    Nchw_Text(x, y + 16, "dargestellten Button, um einen");
    Nchw_Text(x, y + 32, "neuen Nachweis zu erzeugen.");
    Draw_Funny_Line_to_PS(x - 40, y - 5, x - 40, s.py0 + 5, 1);
    Draw_Funny_Line_to_PS(x - 40, s.py0 + 5, x - 30, s.py0 + 5, 1);
    // The hint about the tree makes sense only if at least one check exists.
    if (First_NchwNachweis()) {
        Nchw_Text(x, y + 80, "Klicken Sie im Baumfenster auf einen");
        Nchw_Text(x, y + 96, "der bereits eingerichteten Nachweise,");
        Nchw_Text(x, y + 112, "um dessen Eigenschaften zu bearbeiten.");
        Draw_Funny_Line_to_PS(s.px0 + 5, y + 96, x - 10, y + 96, 1);
    }
    s.selected[0] = s.selected[1] = s.selected[2] = -1;
    // With no check chosen there is nothing to delete.
    s.delete_lock = 1;
    s.shown = 5;
}

void Draw_NchwTyp_Description()
{
    NchwSheet& s = Nchw_Sheet();
    NchwNachweis* n = Cur_NchwNachweis;
    const int a = s.desc_area;
    // Needs an open area and a current check with a type; otherwise the area keeps its former
    // content.
    if (a < 0 || !n || !n->typ) return;
    NchwTyp* t = n->typ;
    Clear_View_Area(a);
    const int ind = 25;
    int y = 16;
    if (!(n->flags & 1)) {
        Add_Text_to_View_Area(a, 5, y, "Der Nachweis ist deaktiviert!", 0x11000, RED_CI, 0);
        y += 20;
    }
    const int green = Nearest_Color_Index(50, 170, 50);
    Add_Text_to_View_Area(a, 5, y, "NACHWEISTYP:", 0x1000, green, 0);
    y += 16;
    Add_Text_to_View_Area(a, ind, y, Nchw_Material_Text(t), 0x1000, BLACK_CI, 0);
    y += 16;
    Add_Text_to_View_Area(a, ind, y, t->description, 0x11000, BLACK_CI, 0);
    y += 16;
    if (t->check_kind == 2) {
        Add_Text_to_View_Area(a, ind, y, "Gebrauchstauglichkeitsnachweis", 0x1000, BLACK_CI, 0);
        y += 16;
        Add_Text_to_View_Area(a, ind, y, sls_text(t, false), 0x1000, BLACK_CI, 0);
    } else if (t->check_kind == 3) {
        Add_Text_to_View_Area(a, ind, y, "Nachweistyp frei w\x84hlbar", 0x1000, BLACK_CI, 0);
    } else if (t->check_kind == 1) {
        Add_Text_to_View_Area(a, ind, y, "Tragf\x84higkeitsnachweis", 0x1000, BLACK_CI, 0);
    } else {
        // An unknown kind is reset to 0 in the type, as the card does too.
        t->check_kind = 0;
        Add_Text_to_View_Area(a, ind, y, "Nachweistyp irelevant", 0x1000, BLACK_CI, 0);
    }
    y += 22;
    const char *et, *lt;
    combi_texts(t, &et, &lt);
    Add_Text_to_View_Area(a, 5, y, "LASTKOMBINATIONEN:", 0x1000, green, 0);
    y += 16;
    Add_Text_to_View_Area(a, ind, y, et, 0x1000, BLACK_CI, 0);
    y += 16;
    Add_Text_to_View_Area(a, ind, y, lt, 0x1000, BLACK_CI, 0);
    y += 16;
    char line[80];
    std::snprintf(line, sizeof line, "Kombinationsregel: %s", rule_text(t->combination_rule));
    Add_Text_to_View_Area(a, ind, y, line, 0x1000, BLACK_CI, 0);
    y += 22;
    Add_Text_to_View_Area(a, 5, y, "RECHENMODUS:", 0x1000, green, 0);
    y += 16;
    Add_Text_to_View_Area(a, ind, y, mode_text(t->calc_mode), 0x1000, BLACK_CI, 0);
    y += 22;
    Add_Text_to_View_Area(a, 5, y, "OPTIONALE EINSTELLUNGEN:", 0x1000, green, 0);
    if (t->option_count <= 0) {
        y += 16;
        Add_Text_to_View_Area(a, ind, y, "nicht vorhanden", 0x1000, BLACK_CI, 0);
    }
    for (int i = 0; i < t->option_count; ++i) {
        const NchwTypOption& o = t->options[i];
        // Gaps are laid out for the dialog's 19-pixel rows and scaled here to 15-pixel lines. A
        // gap of 19 moves y by 30, a gap of 10 by 7 + 15 = 22.
        y += o.gap * 15 / 19 + 15;
        const int colour = option_active(t, i, n->options) ? BLACK_CI : MENUE_CI;
        // Options of a radio group can share a value position, so the value is read through it and
        // not by i. A position outside the slots reads as 0.
        const int p = NchwTyp_Value_Position(t, i);
        const int v = p >= 0 && p < NCHW_OPTION_SLOTS ? n->options[p] : 0;
        if (o.kind == 1) {
            Add_Text_to_View_Area(a, o.x + 15, y, v ? "[x]" : "[ ]", 0x1000, colour, 0);
            Add_Text_to_View_Area(a, o.x + 31, y, o.label, 0x1000, colour, 0);
        } else if (o.kind == 2) {
            // A radio option is chosen when the shared value equals its own, while a check box
            // needs only a value other than 0.
            Add_Text_to_View_Area(a, o.x + 15, y, v == o.value ? "(o)" : "( )", 0x1000, colour, 0);
            Add_Text_to_View_Area(a, o.x + 31, y, o.label, 0x1000, colour, 0);
        } else if (o.kind == 3) {
            // Kind 3 is plain text: its value holds text flags instead of a state, and it is drawn
            // black even if its controller is off.
            Add_Text_to_View_Area(a, o.x + 15, y, o.label, 0x1000 | o.value, BLACK_CI, 0);
        }
    }
    // Back to the start, so a scroll position left from another check does not hide the first
    // lines.
    Set_View_Area_Scroll_Fraction(a, 0.0, 0.0);
    Show_View_Area(a);
    Set_View_Area_Activity(a, 1);
    if (s.desc_escape > 0) Change_Activity_PS(s.desc_escape, 1);
}

void Draw_NchwTyp_Card(int x0, int y0, int x1, int y1, int n)
{
    NchwTyp* t = filtered_type(n);
    // If the filter accepts fewer types, the first type of the whole list is shown, even one the
    // filter would reject.
    if (!t) t = First_NchwTyp();
    Nchw_Clear_Rect(x0, y0, x1, y1);
    if (!t) return;
    int y = y0 + 16;
    char line[96];
    // Writes one line and moves y down; the captured y makes the calls below depend on their
    // order.
    auto row = [&](const char* head, const char* value) {
        Nchw_Text(x0 + 5, y, head);
        if (value) Nchw_Text(x0 + 120, y, value);
        y += 16;
    };
    row("BEZEICHNUNG:", t->name);
    row("", t->description);
    std::snprintf(line, sizeof line, "interne Nummer = %d", t->id);
    row("", line);
    row("MATERIAL:", Nchw_Material_Text(t));
    const char *et, *lt;
    combi_texts(t, &et, &lt);
    row("KOMBI-TYPEN:", et);
    row("", lt);
    const char* kind = t->check_kind == 1 ? "Tragf\x84higkeitsnachweis"
                       : t->check_kind == 2 ? "Gebrauchstauglichkeitsnachweis"
                       : t->check_kind == 3 ? "frei w\x84hlbar" : nullptr;
    // Resetting the kind here also settles the test for the combination line below.
    if (!kind) {
        t->check_kind = 0;
        kind = "irelevant";
    }
    row("NACHWEISTYP:", kind);
    if (t->check_kind == 2) row("KOMBINATION:", sls_text(t, true));
    row("KOMBI-REGEL:", rule_text(t->combination_rule));
    row("OPTIONEN:", t->option_count > 0 ? "einstellbar" : "keine");
    row("RECHENMODUS:", mode_text(t->calc_mode));
    (void)x1;
    (void)y1;
}

// Returns 1 only after OK. Break, a type without options or a null argument gives 0 and leaves
// values as it was.
int Edit_Nachweis_Options(NchwTyp* t, int* values)
{
    if (!t || !values) return 0;
    if (t->option_count <= 0) {
        static const char* const lines[] = {"F\x81r den aktuell ausgew\x84hlten", "Nachweis sind keine optionalen",
                                            "Einstellungen verf\x81gbar"};
        Nchw_Message(lines, 3);
        return 0;
    }
    // Narrow or low types are widened to 170 by 90 pixels; the extra 50 make room for the row of
    // buttons.
    const int w = t->panel_width > 170 ? t->panel_width : 170, h = (t->panel_height > 90 ? t->panel_height : 90) + 50;
    int x0 = NPIXEL_X / 2 - w / 2, y0 = NPIXEL_Y / 2 - h / 2, x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Nachweisoptionen", 2 * NCHW_TYPE_OPTIONS + 10, 1);
    Set_Windows_Break_Button(1000);
    // The arrays have fixed length, so option_count must not exceed NCHW_TYPE_OPTIONS. The user
    // edits vars, and values changes only after OK.
    int vars[NCHW_TYPE_OPTIONS] = {0};
    int items[NCHW_TYPE_OPTIONS] = {0};
    int active[NCHW_TYPE_OPTIONS] = {0};
    for (int i = 0; i < t->option_count; ++i) {
        const int p = NchwTyp_Value_Position(t, i);
        // Only an option that owns its value slot is loaded. Later members of a radio group stay 0
        // here, because their state is read through the group's first member.
        vars[i] = p == i && p < NCHW_OPTION_SLOTS ? values[p] : 0;
    }
    // The variable of a radio group lies with its first option.
    auto var_of = [&](int i) -> int* {
        const NchwTypOption& o = t->options[i];
        // Searches the earlier options for the same group. If options 1 to 3 form a group, all
        // three work on vars[1]; without an earlier member an option uses its own entry.
        if (o.kind == 2)
            for (int k = 0; k < i; ++k)
                if (t->options[k].kind == 2 && t->options[k].group == o.group) return &vars[k];
        return &vars[i];
    };
    int y = y0 + 46;
    int prev_active = 1;
    for (int i = 0; i < t->option_count; ++i) {
        const NchwTypOption& o = t->options[i];
        y += o.gap;
        const int x = x0 + o.x + 15;
        // An option whose controller number is not found takes over the state of the option before
        // it.
        int act = prev_active;
        if (o.controlling < 1) {
            act = 1;
        } else {
            for (int k = 0; k < t->option_count; ++k)
                if (t->options[k].number == o.controlling) {
                    // For a radio group as controller this reads the shared value, so a chosen
                    // member with value 0 counts as off.
                    act = *var_of(k) != 0;
                    break;
                }
        }
        prev_active = act;
        active[i] = act;
        if (o.kind == 1) {
            // Codes are i + 1, leaving 0 unused; the loop below relies on this to recognise option
            // clicks.
            items[i] = Add_Logical_Button_to_PS(x, y - 12, act ? 1 : -1, i + 1, var_of(i), nullptr, nullptr,
                                                CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
            Add_Aligned_Connected_Text_to_Button_of_PS(items[i], x + 20, y, o.label, 0x1000, 0, 0, -1, 0);
        } else if (o.kind == 2) {
            items[i] = Add_Alternativ_Button_to_PS(x, y - 12, 0, i + 1, act ? 1 : -1, o.value, nullptr,
                                                   RADIO_BUTTON_LAYOUT, var_of(i));
            Add_Aligned_Connected_Text_to_Button_of_PS(items[i], x + 20, y, o.label, 0x1000, 0, 0, -1, 0);
        } else if (o.kind == 3) {
            Draw_Funny_Text_to_PS(x, y, o.label, 0x1000 | o.value, 2);
        }
        y += 19;
    }
    const int by = y1 - 40;
    const int cancel = Add_Single_Button_to_PS(x0 + 10, by, 1, 1000, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + w / 2 - 20, by, 1, 0, 0, t->short_name);
    Add_Single_Button_to_PS(x1 - 80, by, 1, 999, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    // The texts of the text lines are drawn after activation.
    y = y0 + 46;
    // Repeats the layout of the first pass, so gap and row height must be changed in both loops
    // together.
    for (int i = 0; i < t->option_count; ++i) {
        const NchwTypOption& o = t->options[i];
        y += o.gap;
        if (o.kind == 3) Draw_Funny_Text_to_PS(x0 + o.x + 15, y, o.label, 0x1000 | o.value, 2);
        y += 19;
    }
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 999) {
            result = 1;
            break;
        }
        if (code == 1000) break;
        // Only clicks on options can alter dependencies; other codes are ignored.
        if (code < 1 || code > t->option_count) continue;
        // Dependencies cascade from the option clicked.
        for (bool changed = true; changed;) {
            // Repeats until a pass changes nothing, so controllers may stand after the options
            // they control. If A controls B and B controls C, with C first in the array, switching
            // A off locks B in the first pass and C in the second.
            changed = false;
            for (int i = 0; i < t->option_count; ++i) {
                const NchwTypOption& o = t->options[i];
                if (o.controlling < 1) continue;
                int now = active[i];
                for (int k = 0; k < t->option_count; ++k)
                    if (t->options[k].number == o.controlling) {
                        // A controller must be both set and active itself, which carries a lock
                        // down the chain. Values of locked options are kept and come back when the
                        // controller is set again.
                        now = *var_of(k) != 0 && active[k];
                        break;
                    }
                if (now != active[i]) {
                    active[i] = now;
                    changed = true;
                    if (items[i] > 0) Change_Activity_PS(items[i], now ? 1 : -1);
                }
            }
        }
    }
    Undefine_Prop_Sheet();
    if (result) {
        for (int i = 0; i < t->option_count; ++i) {
            const NchwTypOption& o = t->options[i];
            // Text lines have no state, so their slots in values are left alone.
            if (o.kind != 1 && o.kind != 2) continue;
            if (i < NCHW_OPTION_SLOTS) values[i] = vars[i];
        }
        // The description shows option values, so it is redrawn if the check panel is the one on
        // screen.
        if (Nchw_Sheet().shown == 1) Draw_NchwTyp_Description();
    }
    return result;
}
