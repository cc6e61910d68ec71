// usersteel_dlg.cpp - the dialog of the user-defined steel grades.  There is
// no cancel: what is typed goes into the slots at once; OK closes the sheet
// only when every active slot is complete.  The sheet remembers where the
// user left it.
#include "brellib/system/usersteel_dlg.h"

#include <cstdio>
#include <cstring>

#include "brellib/system/usersteel.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 280;
constexpr int kOk = 8;
constexpr int kSlotList = 9;
constexpr int kActive = 10;

bool g_have_centre = false;
int g_cx = 0, g_cy = 0;

// The slot's name without its padding, for the text field.
void name_for_field(const UserSteelGrade &g, char *out) {
    std::memcpy(out, g.name, USER_STEEL_GRADE_NAME_LEN);
    out[USER_STEEL_GRADE_NAME_LEN] = '\0';
}

void store_field_name(UserSteelGrade &g, const char *text) {
    std::memset(g.name, 0, sizeof g.name);
    std::memset(g.name, ' ', USER_STEEL_GRADE_NAME_LEN);
    size_t n = std::strlen(text);
    if (n > USER_STEEL_GRADE_NAME_LEN) n = USER_STEEL_GRADE_NAME_LEN;
    std::memcpy(g.name, text, n);
}

// One pass of the sheet for one slot; answers the code that ended it.
int edit_slot(int x0, int y0, int *slot) {
    UserSteelGrade &g = *Get_User_Steel_Grade(*slot);
    char name[USER_STEEL_GRADE_NAME_LEN + 1];
    name_for_field(g, name);
    const int x1 = x0 + kWidth, y1 = y0 + kHeight;
    int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Benutzerdefinierte Stahlg\x81ten", 24, 1);
    int list = Add_Stringlist_to_PS(x0 + 90, y0 + 36, 1, kSlotList, 3, 10,
                                    USER_STEEL_GRADE_SLOTS, slot);
    const int inactive = Nearest_RGB_Color(155, 186, 217);
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        char text[4];
        std::snprintf(text, sizeof text, "%2d", i + 1);
        Fill_Stringlist_of_PS(list, text, Get_User_Steel_Grade(i)->active ? BLACK_CI : inactive);
    }
    Add_Logical_Button_to_PS(x0 + 200, y0 + 38, 1, kActive, &g.active, nullptr, nullptr,
                             CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    const int on = g.active ? 1 : -1;
    Add_Text_to_PS(x0 + 120, y0 + 84, USER_STEEL_GRADE_NAME_LEN, on, 11, name, sizeof name);
    Add_Float_to_PS(x0 + 120, y0 + 108, 8, "%8.0f", on, 12, &g.e_modulus);
    Add_Float_to_PS(x0 + 120, y0 + 130, 8, "%8.0f", on, 13, &g.g_modulus);
    Add_Float_to_PS(x0 + 120, y0 + 152, 8, "%8.2f", on, 14, &g.alpha_t);
    Add_Float_to_PS(x0 + 120, y0 + 174, 8, "%8.0f", on, 15, &g.fyk0);
    Add_Float_to_PS(x0 + 386, y0 + 174, 3, "%3.0f", on, 16, &g.t0);
    Add_Float_to_PS(x0 + 120, y0 + 196, 8, "%8.0f", on, 17, &g.fyk1);
    Add_Help_to_PS(x0 + 16, y1 - 34, 1, 0, 0, "PALUN_MATERIAL_1");
    Add_Single_Button_to_PS(x1 - 96, y1 - 34, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 40, "lfd.Nr.", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 220, y0 + 40, "aktiviert", 0, 0);
    Draw_Funny_Line_to_PS(x0 + 10, y0 + 72, x1 - 10, y0 + 72, 3);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 88, "Bezeichnung", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 112, "E-Modul", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 112, "N/mm\xFD", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 134, "G-Modul", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 134, "N/mm\xFD", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 156, "\xBAT", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 156, "10   /K", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 226, y0 + 150, "-5", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 178, "f yk", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 178, "N/mm\xFD   ...   f\x81r t \xF3                 mm",
                          0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 200, "f yk", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 200, "N/mm\xFD   ...   sonst", 0, 0);

    Set_Windows_Break_Button(kOk);   // Esc and the close box ask for OK too
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        store_field_name(g, name);
        if (code == kOk || code == kSlotList || code == kActive || code == 0) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx;
    g_cy += dy;
    Undefine_Prop_Sheet();
    return code;
}

// A value of any slot beyond the bound of the input file (which reads every
// slot, active or not) is shown and put back to what it was when the sheet
// opened, as the section editor puts back a dimension it refuses; true
// when one was.
bool refuse_values_beyond_bound(const UserSteelGrade *opened) {
    bool refused = false;
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        UserSteelGrade &g = *Get_User_Steel_Grade(i);
        double *values[] = {&g.e_modulus, &g.g_modulus, &g.alpha_t, &g.fyk0, &g.fyk1, &g.t0};
        const double *before[] = {&opened[i].e_modulus, &opened[i].g_modulus, &opened[i].alpha_t,
                                  &opened[i].fyk0,      &opened[i].fyk1,      &opened[i].t0};
        for (int k = 0; k < 6; ++k)
            if (Refuse_Sheet_Value(*values[k], INPUT_MAX_MATERIAL, "Wert der Stahlsorte", "")) {
                *values[k] = *before[k];
                refused = true;
            }
    }
    return refused;
}

}  // namespace

void Edit_User_Steel_Grades(void) {
    if (!g_have_centre) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_have_centre = true;
    }
    int slot = First_Active_User_Grade();
    if (slot < 0) slot = 0;
    UserSteelGrade opened[USER_STEEL_GRADE_SLOTS];
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) opened[i] = *Get_User_Steel_Grade(i);
    for (;;) {
        int x0 = g_cx - kWidth / 2, y0 = g_cy - kHeight / 2;
        int x1 = x0 + kWidth, y1 = y0 + kHeight;
        Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        g_cx = (x0 + x1) / 2;
        g_cy = (y0 + y1) / 2;
        int code = edit_slot(x0, y0, &slot);
        if (slot < 0 || slot >= USER_STEEL_GRADE_SLOTS) slot = 0;
        const bool refused = refuse_values_beyond_bound(opened);
        if (code == kSlotList || code == kActive || (refused && !(code == 0 && KWXUI_Input_Used_Up()))) continue;
        // OK, or the input came to an end: only complete slots let the
        // dialog close.
        if (Count_User_Grade_Faults() == 0) return;
        Init_Message();
        Fill_Message("Alle aktivierten Stahlg\x81ten m\x81ssen \x81" "ber");
        Fill_Message("eine erkennbare Bezeichnung verf\x81gen.");
        Fill_Message("Au\xE1" "erdem m\x81ssen alle Zahlenwerte > 0 sein.");
        Draw_Message();
        if (code == 0 && KWXUI_Input_Used_Up()) return;
    }
}
