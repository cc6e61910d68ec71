// palette.h - the screen palette of the program: the runtime's colour
// indices get their slots and colours (menu colours from the environment),
// and six colour indices of the program's own drawing.
#pragma once

extern int BACKGROUND_CI, LGREY_CI, LGREY2_CI, DRED_CI, CYAN_CI, DGREEN_CI;

void Setup_Palette();
