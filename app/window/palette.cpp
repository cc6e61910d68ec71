// palette.cpp - palette slots, menu and sheet colours.
#include "app/window/palette.h"

#include <cstdio>

#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

int BACKGROUND_CI = 2, LGREY_CI = 4, LGREY2_CI = 4, DRED_CI = 0, CYAN_CI = 0, DGREEN_CI = 0;

namespace {

// Slot with the colour of the setting when it holds three numbers, else the default.
int Colour_Slot(int slot, const char* setting, int r, int g, int b) {
    const char* v = KWXGetEnv(setting);
    int c[3];
    if (v && std::sscanf(v, "%d%d%d", &c[0], &c[1], &c[2]) == 3) {
        r = c[0];
        g = c[1];
        b = c[2];
    }
    pxSCR(slot, r, g, b);
    return slot;
}

int Int_Setting(const char* setting, int fallback) {
    const char* v = KWXGetEnv(setting);
    int n;
    return v && std::sscanf(v, "%d", &n) == 1 ? n : fallback;
}

int Fixed(int slot, int r, int g, int b) {
    pxSCR(slot, r, g, b);
    return slot;
}

}  // namespace

void Setup_Palette() {
    MENUE_CI = Colour_Slot(11, "MENUE.CI", 148, 116, 79);
    Pop_RFont(0);
    BLACK_CI = Fixed(0, 0, 0, 0);
    WHITE_CI = Fixed(1, 255, 255, 255);
    BACKGROUND_CI = Fixed(2, 255, 251, 240);
    DGREY_CI = Fixed(3, 129, 129, 129);
    LGREY_CI = Fixed(4, 194, 194, 194);
    YELLOW_CI = Fixed(5, 255, 255, 0);
    RED_CI = Fixed(6, 255, 0, 0);
    BLUE_CI = Fixed(7, 0, 0, 129);
    GREEN_CI = Fixed(8, 0, 139, 0);
    DRED_CI = Nearest_Color_Index(150, 0, 0);
    LGREY2_CI = LGREY_CI;
    BUTTON_CI = Colour_Slot(10, "BUTTON.CI", 177, 139, 95);
    MENUE_SHAD_CI = Colour_Slot(12, "SHADOW.CI", 97, 76, 52);
    MENUE_SUN_CI = Colour_Slot(13, "SUNNY.CI", 229, 175, 113);
    MENUE_LIN_CI = Colour_Slot(14, "DARK.CI", 46, 36, 24);

    Set_Menue_Colours(MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI, BLACK_CI, BUTTON_CI);
    Set_Menue_Shadow(7, 7, 14, 28);
    Set_Menue_Spaces(7, 5, 9, 7, Int_Setting("MENUE.SPACE", 9));
    Set_Menue_Font(Int_Setting("MENUE.FONT", 0));
    Set_Prop_Sheet_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, MENUE_LIN_CI, MENUE_SHAD_CI,
                           BLACK_CI, Nearest_Color_Index(190, 190, 155), MENUE_LIN_CI, BUTTON_CI,
                           MENUE_SHAD_CI, BLACK_CI, BLACK_CI, BLACK_CI);
    Set_Prop_Sheet_Shadow(4, 4, MENUE_SHAD_CI, 28);
    Set_Prop_Sheet_Screen_Base(1, 1, NPIXEL_X - 8, NPIXEL_Y - 8);

    // The program's own drawing follows the environment's colour scheme;
    // menus and sheets keep the slots set above.
    BUTTON_CI = GetKWXColor(-4);
    MENUE_CI = GetKWXColor(-1);
    MENUE_SHAD_CI = GetKWXColor(-15);
    MENUE_LIN_CI = GetKWXColor(-3);
    MENUE_SUN_CI = GetKWXColor(-2);
    CYAN_CI = Nearest_Color_Index(0, 255, 255);
    DGREEN_CI = Nearest_Color_Index(0, 128, 0);
}
