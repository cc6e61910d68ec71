// xeinw_wizard.cpp - the load-structure wizard "Assistent zur
// Laststrukturierung": page 1 chooses one of the offered load schemes,
// page 2 shows the scheme's count page in a view area, and "fertig" runs the
// scheme's generator into the editor model.
#include "nachweise/actions/xeinw_editor.h"

#include "nachweise/actions/xeinw_tree.h"
#include "nachweise/actions/xeinw_wizard.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Runs a two-page dialog over Lastschema_Table and lets the chosen scheme generate the load
// structure. Run_Laststruktur_Wizard fills the table once and loops over the pages; page_one sets
// g_chosen, which page_two and the generator call then use. The list on page 1 holds only part of
// the table, so table_position_of converts list positions to table rows. Both pages share the
// window centre, so a moved window keeps its place from page to page.
int g_cx = -1, g_cy = -1;
// Points into Lastschema_Table. page_two uses it unchecked, which holds because page_one answers 2
// only when it is set.
const Lastschema* g_chosen = nullptr;
constexpr int kWidth = 480, kHeight = 600;

void frame(int* x0, int* y0, int* x1, int* y1)
{
    // A negative centre means not yet set and takes the middle of the screen. With a centre of 640
    // the sheet runs from 400 to 879, both ends included, which makes 480 pixels.
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    *x0 = g_cx - kWidth / 2, *y0 = g_cy - kHeight / 2, *x1 = *x0 + kWidth - 1, *y1 = *y0 + kHeight - 1;
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
}

// The one filter for filling the list, converting positions and counting the schemes. These must
// agree, or a list position would lead to the wrong row.
bool listed(const Lastschema& s) { return s.offered && s.count_page; }

void describe(int x, int y, int table_position)
{
    // Drawn first on every call, so the text of the previous scheme disappears even when the new
    // one has none.
    Draw_Funny_Area_to_PS(4, x, y, x + kWidth - 41, y + 90, 0);
    const char* const* lines = nullptr;
    // The literals are split after \x81 where a hex digit such as b follows, since the compiler
    // would otherwise read it as part of the escape.
    static const char* const kBuilding[] = {"F\x81r Stahlbetonbauten oder gemischte Systeme",
                                            "mit Stahlbetonanteilen, die nach DIN 1055-100",
                                            "oder Eurocode \x81" "berlagert werden m\x81ssen. Auch",
                                            "f\x81r Stahlbaukonstruktionen gem\x84\xE1 DIN 18800,",
                                            "die nach DIN 1055-100 \x81" "berlagert werden sollen.", nullptr};
    static const char* const kSteel[] = {"F\x81r Stahlkonstruktionen gem\x84\xE1 DIN 18800, die",
                                         "nach den Regeln der DIN 18800 \x81" "berlagert wer-",
                                         "den sollen. Auch f\x81r Holzbauten und gemischte",
                                         "Systeme ohne Stahlbetontragglieder.", nullptr};
    if (table_position == 0) lines = kBuilding;
    if (table_position == 2) lines = kSteel;
    if (!lines) return;
    int ty = y + 16;
    for (int k = 0; lines[k]; ++k, ty += 15) Draw_Funny_Text_to_PS(x + 8, ty, lines[k], 0x1000, 0);
}

// The table position of the listed scheme at a list position, -1 for none.
int table_position_of(int selection)
{
    // With rows 0, 2 and 5 listed, selection 1 gives row 2. Selection -1 never matches, because n
    // is already 0 at the first comparison.
    int n = -1;
    for (int i = 0; i < LASTSCHEMA_COUNT; ++i)
        if (listed(Lastschema_Table[i]) && ++n == selection) return i;
    return -1;
}

// Page 1; answers 2 for "weiter", else 1.
int page_one()
{
    int x0, y0, x1, y1;
    frame(&x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    // dx and dy are handed over by address and added to the centre after editing, so the next page
    // opens where this one was left.
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Assistent zur Laststrukturierung", 20, 1);
    Set_Windows_Break_Button(1);
    // The list works directly on the global selection, which the loop below reads to choose the
    // description.
    const int list = Add_Stringlist_to_PS(x0 + 20, y0 + 150, 1, 5, 26, 5, 10, &Lastschema_Selection);
    for (int i = 0; i < LASTSCHEMA_COUNT; ++i)
        if (listed(Lastschema_Table[i])) Fill_Stringlist_of_PS(list, Lastschema_Table[i].name);
    Add_Single_Button_to_PS(x0 + 14, y1 - 40, 1, 1, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x1 - 100, y1 - 40, 1, 2, "weiter   ", nullptr, 0);
    Activate_Prop_Sheet();
    int ty = y0 + 44;
    for (const char* l : {"Es sind zur Zeit weder Einwirkungen noch", "Lastf\x84lle definiert. Dieser Assistent will",
                          "Ihnen dabei helfen, aus wenigen Angaben", "eine Grundstruktur f\x81r die Belastung zu",
                          "generieren. Diese Struktur kann sp\x84ter", "nach Belieben ver\x84ndert werden."}) {
        Draw_Funny_Text_to_PS(x0 + 20, ty, l, 0x1000, 0);
        ty += 15;
    }
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 144, "W\x84hlen Sie ein Lastschema", 0x1000, 0);
    int code;
    for (;;) {
        describe(x0 + 20, y0 + 250, table_position_of(Lastschema_Selection));
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) break;
    }
    g_cx += dx, g_cy += dy;
    Undefine_Prop_Sheet();
    // Drops the choice of an earlier pass, so that coming back from page 2 can't leave an old
    // scheme behind.
    g_chosen = nullptr;
    // "weiter" without a selection takes the first listed scheme.
    int at = table_position_of(Lastschema_Selection);
    if (at < 0 && code == 2) {
        at = table_position_of(0);
        if (at >= 0) Lastschema_Selection = 0;
    }
    if (at >= 0) g_chosen = &Lastschema_Table[at];
    // "weiter" without any listed scheme also answers 1, which ends the wizard.
    return code == 2 && g_chosen ? 2 : 1;
}

// Page 2; answers 1 "abbrechen", 2 "fertig", 3 "zurück".
int page_two()
{
    int x0, y0, x1, y1;
    frame(&x0, &y0, &x1, &y1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Assistent zur Laststrukturierung", 20, 1);
    Set_Windows_Break_Button(1);
    // Covers the same rectangle as the view area; its code 4 tells the loop below to pass the
    // input on to that area.
    Add_Escape_Area_to_PS(x0 + 10, y0 + 30, x1 - 10, y1 - 56, 1, 4);
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 30, x1 - 10, y1 - 56, 0, 1);
    // The second argument is 1 for this first filling and 0 for the refills after an edit.
    g_chosen->count_page(area, 1);
    Add_Single_Button_to_PS(x0 + 14, y1 - 40, 1, 1, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 200, y1 - 40, 1, 3, "zur\x81" "ck   ", nullptr, 0);
    Add_Single_Button_to_PS(x1 - 100, y1 - 40, 1, 2, "fertig   ", nullptr, 0);
    Activate_Prop_Sheet();
    Show_View_Area(area);
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 4) {
            // The page is filled and shown again only when the edit reports a change.
            if (Edit_View_Area(area)) {
                g_chosen->count_page(area, 0);
                Show_View_Area(area);
            }
            continue;
        }
        if (code >= 1 && code <= 3) break;
    }
    g_cx += dx, g_cy += dy;
    // The view area lies on the sheet and is closed before it.
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return code;
}

}  // namespace

void Run_Laststruktur_Wizard()
{
    // Later runs use the table as it stands, including flags set in between.
    static bool filled = false;
    if (!filled) {
        Fill_Lastschema_Table();
        filled = true;
    }
    int offered = 0;
    for (const Lastschema& s : Lastschema_Table)
        if (listed(s)) ++offered;
    // Without a listed scheme the wizard ends before any window opens.
    if (offered == 0) return;
    for (;;) {
        if (page_one() != 2) return;
        const int result = page_two();
        if (result == 1) return;
        // Lastschema_Selection is kept, so page 1 opens with the same scheme selected.
        if (result == 3) continue;
        // The generator must run before the tree is built, as the tree is made from the model's
        // lists. A listed scheme therefore needs a generator as well as a count page.
        g_chosen->generator();
        Build_Einwirk_Tree(0);
        if (XEinw_Editor_State().tree) redrawTreeView(XEinw_Editor_State().tree);
        return;
    }
}
