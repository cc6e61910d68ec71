// button_bar.cpp - the function-button bar of the main window: the button
// tables, drawing, the mouse on a picture area and the commands the areas
// perform themselves.
#include "app/button_bar.h"
#include "app/input/action_edit.h"
#include "app/input/options_sheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/window/palette.h"
#include "app/objtree/selection.h"
#include "brellib/loads/loadedit.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "app/calc/calc_driver.h"
#include "app/sections/section_values_check.h"
#include "app/outlist/outlist_print.h"
#include "app/outlist/print_options.h"
#include "app/screen_layout.h"
#include "app/window/shell_state.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// The one bitmap that holds the pictures of both areas and of their popup rows; the normal, hover
// and inactive coordinates of a button are positions in it.
const char* const kPictures = "partbuts.bmp";

// The three pictures of a button stand in one column of the bitmap, hover_dy apart: y = 112 puts
// the hover picture at 149 and the inactive one at 186. The vertical offset inside the area is 0,
// so an area is a single row, and each button starts out active.
FunButton Pic(int x, int y, int offset, int code, const char* tip, FunButtonArea* popup = nullptr,
              int width = 35, int height = 36, int hover_dy = 37) {
    return FunButton{width, height, x, y, x, y + hover_dy, x, y + 2 * hover_dy, offset, 0, 1, code, tip, popup};
}

FunButton g_popup_a_buttons[3] = {
    Pic(1, 112, 0, -4, "Linienlast\nerzeugen"),
    Pic(37, 112, 36, -5, "Einzellast\nerzeugen"),
    Pic(73, 112, 72, -6, "Imperfektion\nerzeugen"),
};
// A popup row has fixed window coordinates, whereas the two bar areas get theirs from
// Build_Button_Bar. The frame drawn by Open_Popup reaches 7 pixels further at the sides and 2
// above and below.
FunButtonArea g_popup_a = {3, 40, 45, 145, 80, g_popup_a_buttons};

// Left_Button_Area sets the activity of the first five entries by index, so their order must match
// its counts. The last two stay active. In the texts a hex escape takes in every hex digit that
// follows it, so the next letter must not be 0-9 or a-f.
FunButton g_popup_b_buttons[7] = {
    Pic(109, 112, 0, -7, "ausgew\x84hlte\nAbschnitte\nbearbeiten"),
    Pic(145, 112, 36, -8, "ausgew\x84hlte\nLagerpunkte\nbearbeiten"),
    Pic(181, 112, 72, -9, "ausgew\x84hlte\nLinienlasten\nbearbeiten"),
    Pic(217, 112, 108, -10, "ausgew\x84hlte\nPunktlasten\nbearbeiten"),
    Pic(253, 112, 144, -11, "ausgew\x84hlte\nImperfektionsbilder\nbearbeiten"),
    Pic(289, 112, 180, -12, "ausgew\x84hlte\nObjekte\nabw\x84hlen"),
    Pic(325, 112, 216, -13, "ausgew\x84hlte\nObjekte\nl\x94schen"),
};
FunButtonArea g_popup_b = {7, 75, 45, 324, 80, g_popup_b_buttons};

// Code 5 is passed on to the main window; -15 and -14 are performed by Perform_Right_Command. The
// wider pictures need offsets 49 apart instead of 36.
FunButton g_popup_c_buttons[3] = {
    Pic(1, 223, 0, -15, "Elemente\nder Druckliste\nausw\x84hlen", nullptr, 48),
    Pic(50, 223, 49, 5, "Druckliste\nam Bildschirm\neinsehen", nullptr, 48),
    Pic(99, 223, 98, -14, "Druckmanager\naufrufen", nullptr, 48),
};
FunButtonArea g_popup_c = {3, 490, 45, 634, 80, g_popup_c_buttons};

// The entries with code 0 only open their popup row and are never answered as a click.
// Set_Edit_Group_Activity addresses the third entry by its index.
FunButton g_left_buttons[6] = {
    Pic(1, 1, 0, -1, "globale\nEinstellungen"),
    Pic(37, 1, 36, 0, nullptr, &g_popup_a),
    Pic(73, 1, 72, 0, nullptr, &g_popup_b),
    Pic(109, 1, 108, -2, "Einwirkungen bearbeiten"),
    Pic(145, 1, 144, -3, "Nachweise bearbeiten"),
    Pic(181, 1, 180, 16, "Datenzustand sichern"),
};
FunButtonArea g_left = {6, 0, 0, 0, 0, g_left_buttons};

FunButton g_right_buttons[6] = {
    Pic(217, 1, 0, 6, "Ergebnistypauswahl"),
    Pic(398, 1, 50, 21, "Kontrollpunkte\nbearbeiten"),
    Pic(253, 1, 85, 0, nullptr, &g_popup_c),
    Pic(289, 1, 121, 7, "Deformationen\nvisualisieren"),
    Pic(325, 1, 157, 8, "Hilfe"),
    Pic(361, 1, 193, 9, "Ende"),
};
FunButtonArea g_right = {6, 0, 0, 0, 0, g_right_buttons};

void Draw_Area(const FunButtonArea& area) {
    for (int i = 0; i < area.count; ++i) Draw_FunBut(area.x0, area.y0, area.buttons[i]);
}

bool g_picture_error_reported = false;

// The rectangle is painted over first because the picture is drawn with transparency, and the
// button's previous state would otherwise show through. The foreground colour is put back for the
// caller.
void Draw_Picture(int area_x, int area_y, const FunButton& b, int sx, int sy) {
    const int x0 = area_x + b.offset_x, y0 = area_y + b.offset_y;
    const int old = pxFgc(GetKWXColor(-1));
    pxRect(x0, y0, x0 + b.width - 1, y0 + b.height - 1);
    pxFgc(old);
    if (!pxDrawPartialTransparentDIB(kPictures, sx, sy, sx + b.width - 1, sy + b.height - 1, x0, y0,
                                     x0 + b.width - 1, y0 + b.height - 1, 201, 0, 192, 192, 192) &&
        !g_picture_error_reported) {
        // One report for the run: the bar is redrawn every turn.
        g_picture_error_reported = true;
        std::printf("Fehler in Draw_FunBut\n");
        std::fflush(stdout);
    }
}

// All four edges belong to the area, while the button boxes in Button_At leave out their right and
// lower edge.
bool Inside(const FunButtonArea& a, int x, int y) { return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1; }

// The first active button under the point, -1 when none.
int Button_At(const FunButtonArea& a, int x, int y) {
    // Inactive buttons are passed over, so they get no hover picture, no tooltip, no popup and no
    // click. A point in the gap between two buttons also gives -1.
    for (int i = 0; i < a.count; ++i) {
        const FunButton& b = a.buttons[i];
        const int x0 = a.x0 + b.offset_x, y0 = a.y0 + b.offset_y;
        if (b.active > 0 && x >= x0 && x < x0 + b.width && y >= y0 && y < y0 + b.height) return i;
    }
    return -1;
}

}  // namespace

// Declared ahead because Build_Button_Bar calls it, while its definition needs the script callback
// further down.
void Add_Press_Client();

FunButtonArea& Left_Button_Area_Data() { return g_left; }
FunButtonArea& Right_Button_Area_Data() { return g_right; }

void Draw_FunBut(int area_x, int area_y, const FunButton& b) {
    if (b.active > 0)
        Draw_Picture(area_x, area_y, b, b.normal_x, b.normal_y);
    else
        Draw_Picture(area_x, area_y, b, b.inactive_x, b.inactive_y);
}

// Places both areas relative to x and y and registers the controls between them. Until this has
// run, the two areas are empty rectangles at the origin and must not be drawn.
void Build_Button_Bar(int x, int y) {
    ShellState& s = Shell_State();
    // The minimum size is only ever raised here, so a larger one set earlier, such as 800 by 580
    // from the start-up, stays.
    if (s.min_width < 710) s.min_width = 710;
    if (s.min_height < 480) s.min_height = 480;
    pxDrawPartialTransparentDIB("startbuts.bmp", 0, 0, 266, 35, x + 221, y + 4, x + 487, y + 39, 210, 0, 192,
                                192, 192);

    g_left.x0 = x + 5, g_left.y0 = y + 5, g_left.x1 = x + 225, g_left.y1 = y + 45;
    const int left = Add_Escape_Area_to_PS(g_left.x0, g_left.y0, g_left.x1, g_left.y1, 1, 18);
    // With move events a mere pointing at the area brings up its loop; hover pictures, tooltips
    // and popups depend on that.
    Set_Escape_Area_to_MouseMoveEvent(left);
    Draw_Area(g_left);

    s.auto_calc_button = Add_Logical_Button_to_PS(x + 234, y + 16, 1, 10, &s.auto_calc, nullptr, nullptr,
                                                  CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    // The start button fits the 40 pixels before the result list: a short
    // face, its full name as its hint (which scripts also select it by).
    static const PS_Raster start_face{"Start", 36, 24};
    // The third argument follows auto_calc as it stands while the bar is built. The face is
    // static, so its address stays valid after this function returns.
    s.calc_button = Add_Single_Button_to_PS(x + 269, y + 16, s.auto_calc ? -1 : 1, 11, nullptr, &start_face, 0);
    Set_Comment_to_Button_PS(s.calc_button, "Berechnung\nstarten");
    s.result_list = Add_Stringlist_to_PS(x + 309, y + 16, 1, 12, 10, 11, 10, &s.selected_result);
    // captions in the strip above the controls
    Draw_Funny_Text_to_PS(x + 225, y + 13, "autom.", 4098, 0);
    Draw_Funny_Text_to_PS(x + 309, y + 13, "Ergebnisse", 4098, 0);

    g_right.x0 = x + 440, g_right.y0 = y + 5, g_right.x1 = x + 700, g_right.y1 = y + 45;
    const int right = Add_Escape_Area_to_PS(g_right.x0, g_right.y0, g_right.x1, g_right.y1, 1, 19);
    Set_Escape_Area_to_MouseMoveEvent(right);
    Draw_Area(g_right);
    Add_Press_Client();
}

// An unchanged activity returns early and spares a redraw. With an activity of 0 or less the popup
// row can neither be opened by the mouse nor reached by a script.
void Set_Edit_Group_Activity(int activity) {
    FunButton& b = g_left_buttons[2];
    if (b.active == activity) return;
    b.active = activity;
    Draw_FunBut(g_left.x0, g_left.y0, b);
}

namespace {

// An open popup row: the saved screen under its frame and when it opened.
struct OpenPopup {
    FunButtonArea* area = nullptr;
    // Index of the opening button in the parent area, not in the popup's own; -1 when no popup is
    // open.
    int owner = -1;
    int saved = -1;
    long opened = 0;
};

// The screen under the frame must be saved before the first stroke, since Close_Popup puts exactly
// this rectangle back.
void Open_Popup(OpenPopup& p, FunButtonArea* area, int owner) {
    p.area = area;
    p.owner = owner;
    const int x0 = area->x0 - 7, y0 = area->y0 - 2, x1 = area->x1 + 7, y1 = area->y1 + 2;
    p.saved = Save_Screen_Rectangle(x0, y0, x1, y1);
    static int edge = -1;
    if (edge < 0) edge = Nearest_Color_Index(158, 158, 158);
    const int old = pxFgc(GetKWXColor(-1));
    // The row rolls down in four steps with a pause of 50 ms after each. Multiplying before
    // dividing makes the last step end exactly on y1: for y0 = 43 and y1 = 82 the lower edges are
    // 52, 62, 72 and 82.
    for (int step = 1; step <= 4; ++step) {
        const int bottom = y0 + (y1 - y0) * step / 4;
        pxFgc(GetKWXColor(-1));
        pxRect(x0, y0, x1, bottom);
        pxFgc(GetKWXColor(-15));
        pxLine(x1, y0, x1, bottom);
        pxLine(x0, bottom, x1, bottom);
        pxFgc(GetKWXColor(-3));
        pxLine(x1 - 1, y0 + 1, x1 - 1, bottom - 1);
        pxFgc(GetKWXColor(-2));
        pxLine(x0 + 1, y0, x0 + 1, bottom - 1);
        pxFgc(edge);
        pxLine(x0, y0, x0, bottom);
        pxFlsh();
        KWXSleep(50);
    }
    pxFgc(old);
    Draw_Area(*area);
    // Read after the roll-down, so the animation does not use up any of the popup's lifetime.
    p.opened = KWXClock_Ms();
}

// The second argument is the parent area that holds the opening button. That button kept its hover
// picture while the row was open and is drawn at rest here. The reset lets a further call return
// at once.
void Close_Popup(OpenPopup& p, FunButtonArea& area) {
    if (!p.area) return;
    if (p.saved >= 0) Restore_Screen_Rectangle(p.saved);
    if (p.owner >= 0) Draw_FunBut(area.x0, area.y0, area.buttons[p.owner]);
    p = OpenPopup{};
}

constexpr long kRestMs = 400;      // the mouse rests: the tooltip shows
// Counts from the opening, not from leaving the row: a popup opened 1200 ms ago closes on the
// first pass that finds the mouse off both the row and its button.
constexpr long kPopupLifeMs = 1000;

// The loop of Run_Button_Area; held: the left button went down on entry
// (the sheet gives the area over on that press as on a move, and the
// press is then already taken), so it counts for the button under the
// mouse.
int Run_Area(FunButtonArea& area, bool held) {
    InitKWXMessage();
    // Timer messages keep the loop turning while the mouse rests; without them neither the tooltip
    // nor the end of a popup's lifetime would come up. The previous setting is restored on the way
    // out, also from the nested run of a popup.
    const int old_timer = KWXSetTimer(1);
    int code = 0, hover = -1, last_x = M_XPOS, last_y = M_YPOS;
    bool pressed = false, tip_done = false;
    long rest_since = KWXClock_Ms();
    kwxui::Tooltip tip;
    OpenPopup popup;
    for (;;) {
        // Inside the open row the same loop runs on the popup's area. It answers 0 when the mouse
        // leaves the row, and this loop goes on; a button's code ends both loops.
        if (popup.area && Inside(*popup.area, M_XPOS, M_YPOS)) {
            tip.Hide();
            code = Run_Area(*popup.area, false);
            if (code != 0) break;
            // Taken anew so that the upward test below starts from where the mouse left the row,
            // not from where it entered it.
            last_x = M_XPOS, last_y = M_YPOS;
            continue;
        }
        const bool in_area = Inside(area, M_XPOS, M_YPOS);
        const int at = in_area ? Button_At(area, M_XPOS, M_YPOS) : -1;
        // A change of button drops the press, so pressing one button and releasing over another is
        // no click. The popup's owner keeps its hover picture as long as its row is open.
        if (at != hover) {
            tip.Hide();
            if (hover >= 0 && hover != popup.owner) Draw_FunBut(area.x0, area.y0, area.buttons[hover]);
            hover = at;
            pressed = tip_done = false;
            rest_since = KWXClock_Ms();
            if (hover >= 0) {
                const FunButton& b = area.buttons[hover];
                Draw_Picture(area.x0, area.y0, b, b.hover_x, b.hover_y);
                // Pointing is enough to open a row, no press is needed. The owner test keeps a row
                // from being opened again when the mouse returns to its button.
                if (b.popup && popup.owner != hover) {
                    Close_Popup(popup, area);
                    Open_Popup(popup, b.popup, hover);
                }
            }
        }
        // Must follow the change of hover above: hover starts at -1, so the first pass over a
        // button clears pressed, and a press taken over earlier would be lost.
        if (held) {
            pressed = hover >= 0 && M_LEFT;
            held = false;
        }
        if (popup.area && hover != popup.owner) {
            // off its button and outside the popup: the popup goes when the
            // mouse moves up, leaves its x range or its time is up
            const bool up = M_YPOS < last_y;
            const bool aside = M_XPOS < popup.area->x0 - 7 || M_XPOS > popup.area->x1 + 7;
            if (up || aside || KWXClock_Ms() - popup.opened >= kPopupLifeMs) {
                Close_Popup(popup, area);
                // Closing brings back old screen contents and may touch the button under the
                // mouse, which therefore gets its hover picture once more.
                if (hover >= 0) {
                    const FunButton& b = area.buttons[hover];
                    Draw_Picture(area.x0, area.y0, b, b.hover_x, b.hover_y);
                }
            }
        }
        // An open popup keeps the loop alive outside the area, so the mouse can cross from the
        // button down to the row.
        if (!in_area && !popup.area) break;
        pxFlsh();
        // Stored before waiting, so the comparisons after the message and in the next pass see the
        // movement of that one message.
        last_x = M_XPOS, last_y = M_YPOS;
        const int msg = GetKWXMessage();
        if ((msg & KWX_MSG_MOUSE_MOVE) && (M_XPOS != last_x || M_YPOS != last_y)) {
            rest_since = KWXClock_Ms();
        }
        // Shown once per stay on a button: tip_done is cleared only when hover changes, not when
        // the mouse moves on within the same button.
        if (msg == KWX_MSG_TIMER && hover >= 0 && !tip_done && KWXClock_Ms() - rest_since >= kRestMs) {
            tip_done = true;
            tip.Show(area.buttons[hover].tooltip, M_XPOS, M_YPOS);
        }
        if (msg == KWX_MSG_LEFT_DOWN && hover >= 0) pressed = true;
        // A click counts on release, with the press made on the same button. Code 0 would read as
        // "nothing clicked", so the loop carries on instead of returning it.
        if (msg == KWX_MSG_LEFT_UP && pressed && hover >= 0 && !area.buttons[hover].popup) {
            code = area.buttons[hover].code;
            if (code == 0) pressed = false;
            else break;
        }
        if (msg == KWX_MSG_TIMER && KWXUI_Input_Used_Up()) break;
    }
    tip.Hide();
    Close_Popup(popup, area);
    if (hover >= 0) Draw_FunBut(area.x0, area.y0, area.buttons[hover]);
    pxFlsh();
    while (M_LEFT && !KWXUI_Input_Used_Up()) GetKWXMessage(KWX_MSG_LEFT_UP);
    KWXSetTimer(old_timer);
    return code;
}

}  // namespace

int Run_Button_Area(FunButtonArea& area) { return Run_Area(area, M_LEFT != 0); }

namespace {

// The commands of the left area's negative codes; the tree flags they set
// (0: nothing changed).
int Perform_Left_Command(int code) {
    switch (code) {
        case -1: return Edit_Global_Options() ? 7 : 0;
        case -2: return Edit_Actions() ? 7 : 0;
        case -3: return Edit_Nachweise_All() ? 7 : 0;
        case -4: return LLoad_Create_New() == 0 ? 2 : 0;
        case -5: return SLoad_Create_New() == 0 ? 2 : 0;
        case -6: return Imperfection_Create_New() == 0 ? 2 : 0;
        case -7: Edit_Selected_Sections(); return 6;
        case -8: Edit_Selected_Nodes(); return 6;
        case -9: LLoad_Edit_Selected(); return 6;
        case -10: SLoad_Edit_Selected(); return 6;
        case -11: Imperfection_Edit_Selected(); return 6;
        case -13:
            Init_Message();
            Fill_Message("       Die ausgew\x84hlten");
            Fill_Message("       Objekte sollen");
            Fill_Message("       gel\x94scht werden?");
            Set_Message_Symbol(2, 1, 2, 3);
            // Declining leaves the objects and the tree flags untouched.
            if (!Answer_is_Yes(1)) return 0;
            Delete_Selected_Objects();
            return 6;
        case -12: Reset_Selection(); return 4;
        default:
            return 0;
    }
}

}  // namespace

int Edit_Global_Options_Refresh() {
    if (!Edit_Global_Options()) return 0;
    Shell_State().state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM;
    Request_Redraw(-1);
    return 1;
}

int Left_Button_Area() {
    const ShellState& s = Shell_State();
    // Spans, nodes, line loads, point loads, imperfections.
    const int counts[5] = {s.selected[0], s.selected[1], s.selected[3], s.selected[2], s.selected[4]};
    for (int i = 0; i < 5; ++i) g_popup_b_buttons[i].active = counts[i] != 0 ? 1 : 0;
    const int code = Run_Button_Area(g_left);
    // Codes from 0 up go to the main window. Negative ones are performed here and answered with 0,
    // so that they are not dispatched a second time.
    if (code >= 0) return code;
    Shell_State().tree_flags |= Perform_Left_Command(code);
    return 0;
}

namespace {

// The commands of the right area's negative codes.
void Perform_Right_Command(int code) {
    if (code == -15) {
        Edit_Print_Display_Options();
        return;
    }
    if (code == -14) {
        ShellState& s = Shell_State();
        Tell_Next_Section_Values_Refusal();
        // Stale results are calculated anew before printing. The flag falls only when the
        // calculation answers success, so a stopped run is tried again next time.
        if ((s.state_flags & SHELL_RESULTS_STALE) && Run_Calculation()) s.state_flags &= ~SHELL_RESULTS_STALE;
        Request_Redraw(1);
        // Where the printed list went, in the status line.
        if (Print_Output_List())
            if (const char* pdf = Quick_JOX_Printed_File()) {
                const std::string missing = Quick_JOX_Missing_Fonts();
                const std::string how =
                    missing.empty() ? "" : " ohne ihre Schriften (nicht vorhanden: " + missing + ")";
                // With no fonts missing the notice reads "Gedruckt als PDF: " and the file name.
                // The text is a temporary, so its pointer holds only for the duration of this
                // call.
                Set_Status_Notice(("Gedruckt als PDF" + how + ": " + std::string(pdf)).c_str());
            }
    }
}

}  // namespace

int Right_Button_Area() {
    const int code = Run_Button_Area(g_right);
    if (code >= 0) return code;
    Perform_Right_Command(code);
    return 0;
}

namespace {

// A script's "press" of a picture button, by its code ("#16") or its
// tooltip text ("Ende"), waits here until the main loop takes it.
int g_pressed = 0;

// Searches popup rows too, whether they are open or not. A match below an inactive opening button
// ends the search with null.
const FunButton* Find_Pressed(const FunButtonArea& area, const char* text) {
    for (int i = 0; i < area.count; ++i) {
        const FunButton& b = area.buttons[i];
        if (b.popup) {
            if (const FunButton* p = Find_Pressed(*b.popup, text)) return b.active > 0 ? p : nullptr;
            continue;
        }
        // Code 0 is left out because a waiting code of 0 means that nothing was pressed. It also
        // keeps a text such as "#abc", which converts to 0, from matching.
        if (b.active <= 0 || b.code == 0) continue;
        const bool by_code = text[0] == '#' && std::strtol(text + 1, nullptr, 10) == b.code && text[1];
        if (by_code || (b.tooltip && KWXUI_Same_Label(b.tooltip, text))) return &b;
    }
    return nullptr;
}

// The main window's commands 2, 3 and 4 (the "Sonstiges" popup, editing
// the selection, the creation chooser) have no picture button in the bar;
// a script reaches them by their code.
const int kCodeOnlyCommands[] = {2, 3, 4};

// Only notes the code and answers 1, or 0 when no active button fits; the command itself runs
// later. There is one place to wait in, so a second press before the main loop takes the first
// replaces it.
int Press_Picture_Button(void*, const char* text) {
    if (text[0] == '#' && text[1])
        for (int code : kCodeOnlyCommands)
            if (std::strtol(text + 1, nullptr, 10) == code && std::strchr("0123456789", text[1])) {
                g_pressed = code;
                return 1;
            }
    // The left area is searched first and wins if a text fits buttons of both.
    const FunButton* b = Find_Pressed(g_left, text);
    if (!b) b = Find_Pressed(g_right, text);
    if (!b) return 0;
    g_pressed = b->code;
    return 1;
}

const PS_Client kPressClient = {nullptr, nullptr, Press_Picture_Button};

}  // namespace

void Add_Press_Client() { Add_Client_to_PS(&kPressClient); }

int Take_Pressed_Picture_Button() {
    const int code = g_pressed;
    // Cleared before the command runs, so a dialog opened by it cannot find the same press waiting
    // again.
    g_pressed = 0;
    if (code >= 0) return code;
    // Splits the negative codes by value: -1 to -13 belong to the left area, anything lower to the
    // right. A new code for the left area has to respect this limit.
    if (code >= -13) Shell_State().tree_flags |= Perform_Left_Command(code);
    else Perform_Right_Command(code);
    return 0;
}

// Only fills in the pointers; nothing is drawn and no area has its place until the shell calls the
// build hook.
void Install_Button_Bar_Hooks() {
    ShellButtonHooks& h = Shell_State().buttons;
    h.build = Build_Button_Bar;
    h.update = Set_Edit_Group_Activity;
    h.picture_area_1 = Left_Button_Area;
    h.picture_area_2 = Right_Button_Area;
    h.take_pressed = Take_Pressed_Picture_Button;
}
