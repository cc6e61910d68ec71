// The sheet "Darstellungsoptionen": all rules shown, or the annex display
// optimised for one of the installed programs (see nad_programs.h).
#include <cstdio>

#include "nad/nad_paths.h"
#include "nad/nad_programs.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

int g_cx = -1, g_cy = -1;

}  // namespace

int Edit_NAD_Display_Options() {
    Load_Installed_Programs();
    Select_NAD_Display_Program();
    int mode = 0, selected = 0;
    Get_NAD_Display_Mode(&mode, &selected);
    const int count = Get_Installed_Program_Count();
    if (count == 0) mode = 0;
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int height = 18 * count + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    int x0 = g_cx - 160, y0 = g_cy - height / 2, x1 = x0 + 320, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Darstellungsoptionen", 8, 1);
    Set_Windows_Break_Button(9);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 39, x1 - 25, y1 - 35, 1, 1);
    const int list = Create_Scrollable_View_Area(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 0, 1);
    Add_Escape_Area_to_PS(x0 + 10, y1 - 28, x1 - 25, y1 - 7, 1, 2);
    const int buttons = Create_Scrollable_View_Area(x0 + 10, y1 - 28, x1 - 25, y1 - 7, 0, 0);
    Set_View_Area_Frameflag(buttons, 0);
    Set_View_Area_Color(buttons, Nearest_Color_Index(255, 251, 240));
    Activate_Prop_Sheet();

    int optimised = mode == 1 ? 1 : 0;
    static int always = 1;
    Add_Radio_Button_to_View_Area(list, 30, 20, "alle Regeln darstellen", 4096, BLACK_CI, 0, &mode, &always);
    Add_Radio_Button_to_View_Area(list, 30, 38, "Darstellung optimieren f\x81r", 4096, BLACK_CI, 1, &mode, &always);
    const int grey = Nearest_Color_Index(150, 150, 150);
    for (int i = 0; i < count; ++i) {
        const InstalledProgram* p = Get_Installed_Program(i);
        const int y = 58 + 18 * i;
        Add_Radio_Button_to_View_Area(list, 50, y, p->Name, 4096, BLACK_CI, i, &selected, &optimised);
        char group[128];
        std::snprintf(group, sizeof group, "(%s)", p->Group ? p->Group : "");
        Add_Text_to_View_Area(list, 120, y, group, 4096, grey, 0);
    }
    Show_View_Area(list);
    char strip[1024];
    if (!NAD_Data_File(strip, sizeof strip, "Buttons.bmp")) std::snprintf(strip, sizeof strip, "NAD\\Buttons.bmp");
    const int face = Nearest_Color_Index(255, 251, 240);
    int pressed = 0;
    Add_Picture_Button_to_View_Area(buttons, 240, 1, 20, 20, strip, 435, face, 0, "abbrechen", 1, &pressed, &always);
    Add_Picture_Button_to_View_Area(buttons, 262, 1, 20, 21, strip, 458, face, 0, "ok", 2, &pressed, &always);
    Show_View_Area(buttons);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 9 || (code == 0 && KWXUI_Input_Used_Up())) break;
        if (code == 1 && Edit_View_Area(list)) {
            optimised = mode == 1 ? 1 : 0;
            Show_View_Area(list);
        }
        if (code == 2 && Edit_View_Area(buttons) && pressed) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx, g_cy += dy;
    Close_View_Area(buttons);
    Close_View_Area(list);
    Undefine_Prop_Sheet();
    if (pressed != 2) return 0;
    Set_NAD_Display_Mode(count > 0 ? mode : 0, selected);
    return 1;
}
