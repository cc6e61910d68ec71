// xeinw_dialogs.cpp - the small sheets of the action editor: the state
// check and the overview of all load cases (read-only views of the model),
// renumbering in tree order, the names of the alternative groups and the
// display options.  Each sheet keeps its own centre for the whole run.
#include "nachweise/actions/xeinw_editor.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw_check.h"
#include "nachweise/actions/xeinw_panels.h"
#include "nachweise/actions/xeinw_tree.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Runs the editor's small modal sheets, which share one pattern: a Centre supplies the frame, the
// sheet is defined, filled and activated, then edited until a closing code arrives. The distance
// the user moved it is added to the centre before the sheet is undefined. The two read-only sheets
// draw into a scrollable view area, copy its texts to the transcript and end after a single edit.
// The others change the model only after code 1 and then refresh the tree or panel concerned.
XEinw_State& M() { return XEinw_Model(); }

struct Centre {
    // The value -1 means not placed yet; the first call of frame replaces it with the middle of
    // the screen.
    int x = -1, y = -1;
    // Returns inclusive corners: width 400 around x = 640 gives 440 to 839. The corners are passed
    // on by pointer and may come back changed, so callers must place their controls from the
    // returned values and not from the centre.
    void frame(int w, int h, int* x0, int* y0, int* x1, int* y1)
    {
        if (x < 0) x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
        *x0 = x - w / 2, *y0 = y - h / 2, *x1 = *x0 + w - 1, *y1 = *y0 + h - 1;
        Check_Prop_Sheet_Frames(x0, y0, x1, y1);
    }
};
Centre g_check_centre, g_overview_centre, g_renumber_centre, g_group_centre, g_view_centre;

// Every text of a view area into the transcript, in the order drawn.
void transcribe(int area)
{
    Scrollable_View_Area* a = Get_View_Area(area);
    if (!a) return;
    for (View_Area_Item* it = a->first_item; it; it = it->next)
        if (it->type == VIEW_ITEM_TEXT && it->text) Transcript_Line("text", it->text);
}

// Edits a read-only sheet once; the close box ends it.
void view_once(int* dx, int* dy, Centre& c)
{
    // The addresses of dx and dy were handed to Prop_Sheet_Displacement before the sheet was
    // defined, so they are read only after the edit has ended.
    Edit_Prop_Sheet();
    c.x += *dx, c.y += *dy;
}

void rebuild_tree_and_show()
{
    // The selection is saved before the tree is torn down, so the panel shown at the end does not
    // depend on what removing and rebuilding the items does to the model's current pointers.
    XEinw_State& m = M();
    XEinw_Einwirkung* ew = m.cur_ew;
    XEinw_Lastfall* lf = m.cur_lf;
    XEinw_Imperfektion* im = m.cur_im;
    Remove_XEinw_Tree_Items(0);
    Build_Einwirk_Tree(0);
    if (ew) Show_Einwirkung_Panel(ew);
    if (lf) Show_Lastfall_Panel(lf);
    if (im) Show_Imperfektion_Panel(im);
}

}  // namespace

// Collects the results of five checks under a fixed legend. Each check receives y by pointer and
// continues below the text already placed, so their order here is the order on the sheet.
void Show_State_Check()
{
    const int w = std::min(550, NPIXEL_X - 15), h = std::min(350, NPIXEL_Y - 15);
    int x0, y0, x1, y1;
    g_check_centre.frame(w, h, &x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the b after \x9A and the f after \x81 would become part of the escape.
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "\x9A" "berp\x81" "fung des aktuellen Zustandes", 10, 1);
    Set_Windows_Break_Button(1);
    const int area = Create_Scrollable_View_Area(x0 + 4, y0 + 26, x1 - 4, y1 - 4, 1, 1);
    const int black = Nearest_Color_Index(0, 0, 0);
    const int status = XEinw_Status_Colour(), hint = XEinw_Hint_Colour();
    Add_Bitmap_File_to_View_Area(area, "checkpic.bmp", 4, 4, 52, 52, -1);
    // the legend's first base line 16 pixels down, so that its tops show
    int y = 16;
    Add_Text_to_View_Area(area, 60, y, "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige Zust\x84nde hin)",
                          XEINW_FONT_WARNING, black, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche Zust\x84nde hin)",
                          XEINW_FONT_MESSAGE, black, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der \x9A" "berpr\x81" "fungen)",
                          XEINW_FONT_MESSAGE, status, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben werden k\x94nnen)",
                          XEINW_FONT_HINT, hint, 0);
    y += 10;
    Add_Line_to_View_Area(area, 4, y, 700, y, black);
    // The legend's base lines are at 16, 31, 46 and 61 and the separating line at 71, so the
    // checks begin writing at 91.
    y += 20;
    int found = Check_Object_Numbering(area, &y);
    found += Check_Einwirkungen_Without_Lastfaelle(area, &y);
    found += Check_Lastfall_Assignments(area, &y);
    found += Check_Alternative_Groups(area, &y);
    found += Check_Imperfektion_Lastkollektive(area, &y);
    // The all-clear line depends only on the sum of the check results, so a check must return a
    // non-zero value for whatever it reports.
    if (found == 0)
        Add_Text_to_View_Area(area, 10, y + 6, "keine auf Fehler hinweisende Datenzust\x84nde entdeckt.",
                              XEINW_FONT_WARNING, status, 0);
    Activate_Prop_Sheet();
    Show_View_Area(area);
    // The transcript is taken while the area still exists; Close_View_Area follows right after the
    // edit.
    transcribe(area);
    view_once(&dx, &dy, g_check_centre);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}

void Show_Lastfall_Overview()
{
    const XEinw_State& m = M();
    // The height grows by 17 pixels per load case, the row spacing used below: 10 cases give 275.
    // The screen height limits it, and the scrollable area takes the remaining rows.
    const int w = std::min(700, NPIXEL_X - 15), h = std::min(105 + 17 * m.lf_count, NPIXEL_Y - 15);
    int x0, y0, x1, y1;
    g_overview_centre.frame(w, h, &x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "\x9A" "bersicht \x81" "ber alle definierten Lastf\x84lle", 10, 1);
    Set_Windows_Break_Button(1);
    const int area = Create_Scrollable_View_Area(x0 + 4, y0 + 26, x1 - 4, y1 - 4, 1, 1);
    const int black = Nearest_Color_Index(0, 0, 0), red = Nearest_Color_Index(200, 0, 0);
    const int bold = 0x1000 | VIEW_FONT_BOLD;
    // The name column is as wide as the widest name.
    int widest = 0;
    // Despite the names, Pop_RFont opens the bracket and Push_RFont closes it. The names are
    // measured with the same font code 0x1000 with which the rows draw them, otherwise the column
    // width would not fit.
    Pop_RFont(0x1000);
    char name[40];
    for (auto* l = m.lf_first; l; l = l->next) {
        Copy_Trimmed(l->name, name, sizeof name);
        widest = std::max(widest, pxQTxX(name));
    }
    Push_RFont();
    // Names start at x = 40 and keep 50 pixels of space behind the widest one. A widest name of
    // 120 pixels puts the group column at 210 and the action column at 270.
    const int gx = std::max(85, 40 + widest + 50);
    const int ax = gx + 60;
    const int rows = m.lf_count;
    // the headers' base line 16 pixels down, the rows below the line under them
    const int head_y = 16, first_row = 38;
    Add_Text_to_View_Area(area, 4, head_y, "Lastfall", bold, black, 0);
    Add_Text_to_View_Area(area, gx, head_y, "Gruppe", bold, black, 0);
    const char* codes[5] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)", "(DIN 1052 '88)"};
    char head[80];
    // The range test protects the five-entry table. Display code 5, which Edit_XEinw_View_Options
    // can also offer, gets the heading without a code name.
    if (m.display_code >= 0 && m.display_code <= 4)
        std::snprintf(head, sizeof head, "Einwirkungszuordnung %s", codes[m.display_code]);
    else
        std::snprintf(head, sizeof head, "Einwirkungszuordnung");
    Add_Text_to_View_Area(area, ax, head_y, head, bold, black, 0);
    Add_Line_to_View_Area(area, 4, 22, ax + 560, 22, black);
    // The column lines end just below the last row: with 3 rows they reach y = 77, while the last
    // base line is at 72.
    Add_Line_to_View_Area(area, gx - 8, 4, gx - 8, first_row - 12 + 17 * rows, black);
    Add_Line_to_View_Area(area, ax - 8, 4, ax - 8, first_row - 12 + 17 * rows, black);
    int y = first_row;
    for (auto* l = m.lf_first; l; l = l->next, y += 17) {
        char t[200];
        std::snprintf(t, sizeof t, "%3d", l->number);
        Add_Text_to_View_Area(area, 32, y, t, bold, black, 1);
        Copy_Trimmed(l->name, name, sizeof name);
        Add_Text_to_View_Area(area, 40, y, name, 0x1000, black, 0);
        // Type 1 has no alternative group and shows a dash. For other types the group counts from
        // 1, so 64 + 1 gives 'A'.
        if (l->type == 1) std::snprintf(t, sizeof t, "-");
        else std::snprintf(t, sizeof t, "%c", static_cast<char>(64 + l->group));
        Add_Text_to_View_Area(area, gx + 16, y, t, 0x1000, black, 0);
        if (l->action) {
            char an[40];
            Copy_Trimmed(l->action->name, an, sizeof an);
            std::snprintf(t, sizeof t, "%d: %s (%s)", l->action->number, an,
                          Get_Einwirkung_Classification_Text(l->action->category, l->action->action_type));
            Add_Text_to_View_Area(area, ax, y, t, 0x1000, black, 0);
        } else {
            Add_Text_to_View_Area(area, ax, y, "keine Zuordnung (wird bei den Nachweisen nicht ber\x81" "cksichtigt)",
                                  0x1000, red, 0);
        }
    }
    Activate_Prop_Sheet();
    Show_View_Area(area);
    transcribe(area);
    view_once(&dx, &dy, g_overview_centre);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}

void Renumber_Objects()
{
    XEinw_State& m = M();
    int x0, y0, x1, y1;
    g_renumber_centre.frame(400, 230, &x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Objekte neu durchnumerieren", 20, 1);
    Set_Windows_Break_Button(2);
    // A type without objects starts unticked, and its box is created with state -1 instead of 1.
    // The sheet writes the user's choice back into this array.
    int on[3] = {m.ew_count > 0, m.lf_count > 0, m.im_count > 0};
    const char* names[3] = {"Einwirkungen", "Lastf\x84lle", "Imperfektionen"};
    for (int k = 0; k < 3; ++k) {
        const int b = Add_Logical_Button_to_PS(x0 + 30, y0 + 110 + 22 * k, on[k] ? 1 : -1, 100 + k, &on[k], nullptr,
                                               nullptr, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
        Add_Aligned_Connected_Text_to_Button_of_PS(b, x0 + 50, y0 + 121 + 22 * k, names[k], 0x1000, 0,
                                                   Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(140, 140, 140),
                                                   0);
    }
    Add_Single_Button_to_PS(x0 + 14, y1 - 36, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 180, y1 - 36, 1, 0, 0, "XEINW_RENUMBER");
    Add_Single_Button_to_PS(x1 - 80, y1 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int ty = y0 + 44;
    for (const char* l : {"Bei Best\x84tigung des Eigenschaftsblattes werden", "die unten ausgew\x84hlten Objekttypen in der",
                          "Reihenfolge ihres Auftretens im Baumfenster", "mit '1' beginnend neu durchnumeriert."}) {
        Draw_Funny_Text_to_PS(x0 + 14, ty, l, 0x1000, 0);
        ty += 15;
    }
    int code;
    // Codes 100 to 102 come from the check boxes and keep the sheet open. Any other code ends it,
    // but only 1 goes on to renumber.
    do code = Edit_Prop_Sheet();
    while (code >= 100 && code <= 102);
    g_renumber_centre.x += dx, g_renumber_centre.y += dy;
    Undefine_Prop_Sheet();
    if (code != 1) return;
    Renumber_XEinw_Objects(on[0] && m.ew_count > 0, on[1] && m.lf_count > 0, on[2] && m.im_count > 0);
    rebuild_tree_and_show();
}

// The index counts from 0, unlike the group number of a load case. The result points behind the
// slot's three-character prefix, straight into the model, so it shows later changes to the name.
const char* Get_Alternative_Group_Name(int index)
{
    if (index < 0 || index >= XEINW_GROUPS) return "";
    return M().group_names[index] + 3;
}

// Writes behind the prefix and leaves the prefix alone. The text is cut at 41 characters or at the
// slot length, whichever is shorter; a null text empties the name.
int Set_Alternative_Group_Name(int index, const char* text)
{
    if (index < 0 || index >= XEINW_GROUPS) return 0;
    char* slot = M().group_names[index];
    std::snprintf(slot + 3, XEINW_GROUP_LEN + 1, "%.41s", text ? text : "");
    return 1;
}

void Edit_Alternative_Group_Names()
{
    XEinw_State& m = M();
    int x0, y0, x1, y1;
    g_group_centre.frame(440, 330, &x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bezeichnungen der alternativen Gruppen", 40, 1);
    Set_Windows_Break_Button(2);
    char letters[XEINW_GROUPS][2];
    char names[XEINW_GROUPS][XEINW_GROUP_LEN + 1];
    for (int g = 0; g < XEINW_GROUPS; ++g) {
        letters[g][0] = static_cast<char>('A' + g);
        letters[g][1] = '\0';
        // The sheet edits these copies, so leaving it with any code other than 1 keeps the names
        // in the model as they were.
        std::snprintf(names[g], sizeof names[g], "%s", m.group_names[g] + 3);
        Add_Text_to_PS(x0 + 14, y0 + 30 + 24 * g, 1, -2, 0, letters[g], sizeof letters[g]);
        Add_Text_to_PS(x0 + 40, y0 + 30 + 24 * g, 40, 1, 200 + g, names[g], sizeof names[g]);
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 36, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 200, y1 - 36, 1, 0, 0, "XEINW_ALTGROUPTEXT");
    Add_Single_Button_to_PS(x1 - 80, y1 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    int code;
    do code = Edit_Prop_Sheet();
    while (code >= 200 && code < 200 + XEINW_GROUPS);
    g_group_centre.x += dx, g_group_centre.y += dy;
    Undefine_Prop_Sheet();
    if (code != 1) return;
    Pop_RFont(0x1000);
    for (int g = 0; g < XEINW_GROUPS; ++g) {
        char t[XEINW_GROUP_LEN + 1];
        Copy_Trimmed(names[g], t, sizeof t);
        Set_Alternative_Group_Name(g, t);
        char* label = m.group_names[g];
        // Shortens from the end until the label, prefix included, is at most 250 pixels wide. The
        // test n > 3 keeps the prefix whole even if nothing of the name remains.
        size_t n = std::strlen(label);
        while (n > 3 && pxQTxX(label) > 250) label[--n] = '\0';
    }
    Push_RFont();
    if (m.cur_lf) Show_Lastfall_Panel(m.cur_lf);
}

void Edit_XEinw_View_Options()
{
    XEinw_State& m = M();
    XEinw_Editor& ed = XEinw_Editor_State();
    int x0, y0, x1, y1;
    g_view_centre.frame(320, 260, &x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Darstellungsoptionen", 20, 1);
    Set_Windows_Break_Button(2);
    // The list works with positions, not codes. With the codes 0, 2, 3 on offer and code 2 active,
    // position is 1; picking the third entry gives position 2, which is turned back into code 3
    // after the sheet closes.
    int position = XEinw_List_Position(ed.display_codes, ed.display_count, m.display_code);
    if (position < 0) position = 0;
    const int list = Add_Stringlist_to_PS(x0 + 20, y0 + 70, 1, 100, 21, 6, XEINW_LIST_MAX, &position);
    const char* names[6] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)",
                            "DIN 1052 (1988)", ("DIN 1072 bzw. Br\x81" "ckenbau")};
    for (int k = 0; k < ed.display_count; ++k) {
        const int c = ed.display_codes[k];
        // A code without a name still gets an entry, so that list positions and display_codes stay
        // in step.
        Fill_Stringlist_of_PS(list, c >= 0 && c <= 5 ? names[c] : "?????");
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 36, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 140, y1 - 36, 1, 0, 0, "XEINW_VIEW");
    Add_Single_Button_to_PS(x1 - 80, y1 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 40, "Die Eigenschaften der Einwirkungen", 0x1000, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 56, "werden dargestellt, wie sie nach", 0x1000, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 190, "ber\x81" "cksichtigt werden.", 0x1000, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    int code;
    do code = Edit_Prop_Sheet();
    while (code == 100);
    g_view_centre.x += dx, g_view_centre.y += dy;
    Undefine_Prop_Sheet();
    if (code != 1) return;
    // Falls back to code 0 when the position does not point into the list, for instance when it is
    // empty.
    m.display_code = position >= 0 && position < ed.display_count ? ed.display_codes[position] : 0;
    // The category labels are renewed before the panel is rebuilt. The action is held in e, so
    // showing it again does not depend on what hiding the panel does to the selection.
    Set_Einwirkung_Category_Labels(0);
    if (XEinw_Einwirkung* e = m.cur_ew) {
        Hide_Einwirkung_Panel();
        Show_Einwirkung_Panel(e);
    }
}
