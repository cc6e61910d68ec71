// display_options.cpp - the display options of the screen and the printer:
// the output selection on the selection page of a modal sheet; the screen's
// sheet also edits the scale factors of the drawings on a copy that OK takes
// over (with a repaint of both views) and cancel drops, the printer's sheet
// opens the settings of the line tables of the result part.
#include "app/outlist/display_options.h"

#include "app/outlist/outsel_page.h"
#include "app/options/scale_settings.h"
#include "app/window/shell_state.h"
#include "viewer/restables.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

// The last centre of each sheet (0 printer, 1 screen), so that a moved sheet
// opens where the user left it.
bool g_have_centre[2] = {false, false};
int g_cx[2] = {0, 0}, g_cy[2] = {0, 0};

}  // namespace

int Run_Display_Options_Sheet(int screen) {
    const int k = screen ? 1 : 0;
    if (!g_have_centre[k]) {
        g_cx[k] = NPIXEL_X / 2;
        g_cy[k] = NPIXEL_Y / 2;
        g_have_centre[k] = true;
    }
    int x0 = g_cx[k] - 213, x1 = g_cx[k] + 212;
    int y0 = g_cy[k] - (NPIXEL_Y - 100) / 2, y1 = y0 + NPIXEL_Y - 100;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    g_cx[k] = (x0 + x1) / 2;
    g_cy[k] = (y0 + y1) / 2;
    const int cx = g_cx[k];
    ScaleSettings copy = Program_Scale_Settings();

    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1,
                      screen ? "Darstellungsoptionen (Bildschirm)" : "Darstellungsoptionen (Drucker)", 20, 1);
    const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 28, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int save = Add_Single_Button_to_PS(cx - 90, y1 - 28, 1, 20, "Kopieren", nullptr, 0);
    Set_Comment_to_Button_PS(save, "SPEICHERN / LADEN");
    Add_Help_to_PS(cx + 40, y1 - 28, 1, 0, 0, "BRELS_SCRNVIEW");
    Add_Single_Button_to_PS(x1 - 40, y1 - 28, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int more = Add_Single_Button_to_PS(screen ? cx + 30 : cx + 15, y1 - 60, 1, 10, "...", nullptr, 0);
    Set_Comment_to_Button_PS(more, screen ? "Skalierungsfaktoren" : "Linientabellen");
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 68, 0, 1);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 68, 1, 1);
    int height = 0;
    Add_OutputSelection_to_PS(area, screen, 10, 10, &height);
    Backup_OutputSelection();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Show_View_Area(area);
    if (screen) Draw_Funny_Text_to_PS(cx - 95, y1 - 46, "Skalierungsfaktoren", 0, 0);
    else Draw_Funny_Text_to_PS(cx - 72, y1 - 46, "Linientabellen", 0, 0);
    Set_Windows_Break_Button(9);

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 1) Edit_OutputSelection_in_PS(area, &height);
        if (code == 20) {
            SaveLoad_OutputSelection(screen);
            Redraw_OutputSelection_in_PS(area, &height);
        }
        if (code == 10 && screen) Edit_Scale_Settings(&copy);
        if (code == 10 && !screen) Edit_Result_Table_Settings(0);
        if (code == 8 || code == 9) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx[k] += dx;
    g_cy[k] += dy;
    Close_View_Area(area);
    if (code == 9) Restore_OutputSelection();
    Remove_OutputSelection_from_PS();
    Undefine_Prop_Sheet();
    if (code == 8 && screen) {
        Program_Scale_Settings() = copy;
        Request_Redraw(2);
    }
    return 1;
}

int Edit_Screen_Display_Options() { return Run_Display_Options_Sheet(1); }
