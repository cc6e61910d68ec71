// button_bar.cpp - the function-button bar of the main window: the button
// tables, drawing, the mouse on a picture area and the commands the areas
// perform themselves.
#include "app/button_bar.h"

#include <cstdio>

#include "app/calc_driver.h"
#include "app/outlist_print.h"
#include "app/shell_state.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

const char* const kPictures = "partbuts.bmp";

FunButton Pic(int x, int y, int offset, int code, const char* tip, FunButtonArea* popup = nullptr,
              int width = 35, int height = 36, int hover_dy = 37) {
    return FunButton{width, height, x, y, x, y + hover_dy, x, y + 2 * hover_dy, offset, 0, 1, code, tip, popup};
}

FunButton g_popup_a_buttons[3] = {
    Pic(1, 112, 0, -4, "Linienlast\nerzeugen"),
    Pic(37, 112, 36, -5, "Einzellast\nerzeugen"),
    Pic(73, 112, 72, -6, "Imperfektion\nerzeugen"),
};
FunButtonArea g_popup_a = {3, 40, 45, 145, 80, g_popup_a_buttons};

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

FunButton g_popup_c_buttons[3] = {
    Pic(1, 223, 0, -15, "Elemente\nder Druckliste\nausw\x84hlen", nullptr, 48),
    Pic(50, 223, 49, 5, "Druckliste\nam Bildschirm\neinsehen", nullptr, 48),
    Pic(99, 223, 98, -14, "Druckmanager\naufrufen", nullptr, 48),
};
FunButtonArea g_popup_c = {3, 490, 45, 634, 80, g_popup_c_buttons};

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

void Draw_Picture(int area_x, int area_y, const FunButton& b, int sx, int sy) {
    const int x0 = area_x + b.offset_x, y0 = area_y + b.offset_y;
    const int old = pxFgc(GetKWXColor(-1));
    pxRect(x0, y0, x0 + b.width - 1, y0 + b.height - 1);
    pxFgc(old);
    if (!pxDrawPartialTransparentDIB(kPictures, sx, sy, sx + b.width - 1, sy + b.height - 1, x0, y0,
                                     x0 + b.width - 1, y0 + b.height - 1, 201, 0, 192, 192, 192))
        std::printf("Fehler in Draw_FunBut\n");
}

bool Inside(const FunButtonArea& a, int x, int y) { return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1; }

// The first active button under the point, -1 when none.
int Button_At(const FunButtonArea& a, int x, int y) {
    for (int i = 0; i < a.count; ++i) {
        const FunButton& b = a.buttons[i];
        const int x0 = a.x0 + b.offset_x, y0 = a.y0 + b.offset_y;
        if (b.active > 0 && x >= x0 && x < x0 + b.width && y >= y0 && y < y0 + b.height) return i;
    }
    return -1;
}

}  // namespace

FunButtonArea& Left_Button_Area_Data() { return g_left; }
FunButtonArea& Right_Button_Area_Data() { return g_right; }

void Draw_FunBut(int area_x, int area_y, const FunButton& b) {
    if (b.active > 0)
        Draw_Picture(area_x, area_y, b, b.normal_x, b.normal_y);
    else
        Draw_Picture(area_x, area_y, b, b.inactive_x, b.inactive_y);
}

void Build_Button_Bar(int x, int y) {
    ShellState& s = Shell_State();
    if (s.min_width < 710) s.min_width = 710;
    if (s.min_height < 480) s.min_height = 480;
    pxDrawPartialTransparentDIB("startbuts.bmp", 0, 0, 266, 35, x + 221, y + 4, x + 487, y + 39, 210, 0, 192,
                                192, 192);

    g_left.x0 = x + 5, g_left.y0 = y + 5, g_left.x1 = x + 225, g_left.y1 = y + 45;
    const int left = Add_Escape_Area_to_PS(g_left.x0, g_left.y0, g_left.x1, g_left.y1, 1, 18);
    Set_Escape_Area_to_MouseMoveEvent(left);
    Draw_Area(g_left);

    s.auto_calc_button = Add_Logical_Button_to_PS(x + 234, y + 16, 1, 10, &s.auto_calc, nullptr, nullptr,
                                                  CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    s.calc_button = Add_Single_Button_to_PS(x + 269, y + 16, s.auto_calc ? -1 : 1, 11, "Berechnung\nstarten",
                                            nullptr, 0);
    s.result_list = Add_Stringlist_to_PS(x + 309, y + 16, 1, 12, 10, 11, 10, &s.selected_result);

    g_right.x0 = x + 440, g_right.y0 = y + 5, g_right.x1 = x + 700, g_right.y1 = y + 45;
    const int right = Add_Escape_Area_to_PS(g_right.x0, g_right.y0, g_right.x1, g_right.y1, 1, 19);
    Set_Escape_Area_to_MouseMoveEvent(right);
    Draw_Area(g_right);
}

void Set_Edit_Group_Activity(int activity) {
    FunButton& b = g_left_buttons[2];
    if (b.active == activity) return;
    b.active = activity;
    Draw_FunBut(g_left.x0, g_left.y0, b);
}

namespace {

int Run_Popup(FunButtonArea& popup, const FunButtonArea& area, int button) {
    const int saved = Save_Screen_Rectangle(popup.x0 - 7, popup.y0 - 2, popup.x1 + 7, popup.y1 + 2);
    Draw_Area(popup);
    int code = 0;
    while (code == 0 && !KWXUI_Input_Used_Up()) {
        if (Inside(popup, M_XPOS, M_YPOS)) {
            code = Run_Button_Area(popup);
            continue;
        }
        if (Button_At(area, M_XPOS, M_YPOS) != button) break;
        GetKWXMessage();
    }
    Restore_Screen_Rectangle(saved);
    return code;
}

}  // namespace

int Run_Button_Area(FunButtonArea& area) {
    InitKWXMessage();
    const int old_timer = KWXSetTimer(1);
    int code = 0, hover = -1, pressed = -1;
    while (code == 0 && Inside(area, M_XPOS, M_YPOS)) {
        // A button with a popup reacts only through its popup row, which
        // stays while the mouse is on the button or in the row.  The frame
        // animation and the tooltips are not drawn.
        const int under = Button_At(area, M_XPOS, M_YPOS);
        if (under >= 0 && area.buttons[under].popup) {
            if (hover >= 0 && hover != under) Draw_FunBut(area.x0, area.y0, area.buttons[hover]);
            hover = under;
            pressed = -1;
            const FunButton& b = area.buttons[hover];
            Draw_Picture(area.x0, area.y0, b, b.hover_x, b.hover_y);
            code = Run_Popup(*b.popup, area, hover);
            if (code == 0 && KWXUI_Input_Used_Up()) break;
            continue;
        }
        const int msg = GetKWXMessage();
        const int at = Button_At(area, M_XPOS, M_YPOS);
        if (at != hover) {
            if (hover >= 0) Draw_FunBut(area.x0, area.y0, area.buttons[hover]);
            hover = at;
            pressed = -1;
            if (hover >= 0) {
                const FunButton& b = area.buttons[hover];
                Draw_Picture(area.x0, area.y0, b, b.hover_x, b.hover_y);
            }
        }
        if (hover < 0 || area.buttons[hover].popup) continue;
        if (msg == KWX_MSG_LEFT_DOWN) pressed = hover;
        if (msg == KWX_MSG_LEFT_UP && pressed == hover) code = area.buttons[hover].code;
        if (msg == KWX_MSG_TIMER && KWXUI_Input_Used_Up()) break;
    }
    if (hover >= 0) Draw_FunBut(area.x0, area.y0, area.buttons[hover]);
    while (M_LEFT && !KWXUI_Input_Used_Up()) GetKWXMessage(KWX_MSG_LEFT_UP);
    KWXSetTimer(old_timer);
    return code;
}

int Left_Button_Area() {
    const ShellState& s = Shell_State();
    // Spans, nodes, line loads, point loads, imperfections.
    const int counts[5] = {s.selected[0], s.selected[1], s.selected[3], s.selected[2], s.selected[4]};
    for (int i = 0; i < 5; ++i) g_popup_b_buttons[i].active = counts[i] != 0 ? 1 : 0;
    const int code = Run_Button_Area(g_left);
    if (code >= 0) return code;
    // The commands of the negative codes (global options, the action and
    // check editors, creating and editing loads, the selection commands)
    // are performed here once their editors are part of the program.
    return 0;
}

int Right_Button_Area() {
    const int code = Run_Button_Area(g_right);
    if (code >= 0) return code;
    if (code == -14) {
        ShellState& s = Shell_State();
        if ((s.state_flags & SHELL_RESULTS_STALE) && Run_Calculation()) s.state_flags &= ~SHELL_RESULTS_STALE;
        Request_Redraw(1);
        Print_Output_List();
        return 0;
    }
    // The print display options and the print manager are called here once
    // the output list is part of the program.
    return 0;
}

void Install_Button_Bar_Hooks() {
    ShellButtonHooks& h = Shell_State().buttons;
    h.build = Build_Button_Bar;
    h.update = Set_Edit_Group_Activity;
    h.picture_area_1 = Left_Button_Area;
    h.picture_area_2 = Right_Button_Area;
}
