// nchwstatedlg.cpp - the state-check sheet: picture and legend, the four sections of
// findings in one view area, and the all-clear line.
#include "nachweise/editor/nchwstatedlg.h"

#include "nachweise/editor/nchwsheet.h"
#include "nachweise/checks/nchwstate.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {
// Shows a report sheet that is filled once and then only read. A fixed legend comes first, then
// four check routines append their findings to the same view area, handing the vertical position
// on from one to the next. Their summed counts decide whether the all-clear line appears.
int g_cx = -1, g_cy = -1;
}

void Check_State_Dialog()
{
    // The centre is taken from the screen size on the first call and reused afterwards; -1 marks
    // it as not yet set.
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    // At most 560 by 350 pixels, less on a smaller screen.
    const int w = NPIXEL_X < 560 ? NPIXEL_X : 560, h = NPIXEL_Y < 350 ? NPIXEL_Y : 350;
    int x0 = g_cx - w / 2, y0 = g_cy - h / 2, x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "\x9A" "berp\x81" "fung des aktuellen Zustandes", 6, 1);
    // Closing the window gives the OK code, so both ways leave the loop below.
    Set_Windows_Break_Button(1);
    // both sliders: the legend and the findings may be wider than the sheet
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 55, 1, 1);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 55, 1, 3);
    Add_Single_Button_to_PS(x1 - 90, y1 - 45, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    const int status = Nearest_Color_Index(0, 120, 0), hint = Nearest_Color_Index(30, 160, 180);
    Add_Bitmap_File_to_View_Area(area, "checkpic.bmp", 4, 4, 52, 52, -1);
    // Running baseline inside the view area; the legend advances it by hand, the check routines
    // through the pointer.
    int y = 16;
    Add_Text_to_View_Area(area, 60, y, "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige Zust\x84nde hin)",
                          0x11000, BLACK_CI, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche Zust\x84nde hin)",
                          0x1000, BLACK_CI, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der \x9A" "berpr\x81" "fungen)",
                          0x1000, status, 0);
    y += 15;
    Add_Text_to_View_Area(area, 60, y, "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben werden k\x94nnen)",
                          0x1002, hint, 0);
    y += 10;
    Add_Line_to_View_Area(area, 5, y, w - 40, y, BLACK_CI);
    y += 20;
    // The order of these calls is the order of the sections on the sheet: each one starts at the y
    // that its predecessor left.
    int findings = Check_State_Nachweise(area, &y);
    findings += Check_State_Extremierungen(area, &y);
    findings += Check_State_Lastkollektive(area, &y);
    findings += Check_State_Nachweisobjekte(area, &y);
    if (findings == 0)
        Add_Text_to_View_Area(area, 5, y, "keine auf Fehler hinweisende Datenzust\x84nde entdeckt.", 0x11000, status, 0);
    Show_View_Area(area);
    // Unlike a sheet with input, nothing is rebuilt here; code 3 only hands control to the view
    // area, and other codes are ignored until OK.
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) break;
        if (code == 3) Edit_View_Area(area);
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}
