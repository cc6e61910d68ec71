// button_bar.h - the function buttons above the views of the main window:
// two picture areas of bitmap buttons (input on the left, output and program
// on the right) and between them the calculation controls.
#pragma once

struct FunButtonArea;

struct FunButton {
    int width, height;
    int normal_x, normal_y;       // pictures in "partbuts.bmp"
    int hover_x, hover_y;
    int inactive_x, inactive_y;
    int offset_x, offset_y;       // inside its area
    int active;                   // > 0 active
    int code;                     // >= 0 a command of the main window, < 0 handled by the area
    const char* tooltip;          // lines separated by "\n", or null
    FunButtonArea* popup;         // a popup row, or null
};

struct FunButtonArea {
    int count;
    int x0, y0, x1, y1;
    FunButton* buttons;
};

FunButtonArea& Left_Button_Area_Data();
FunButtonArea& Right_Button_Area_Data();

void Draw_FunBut(int area_x, int area_y, const FunButton& button);
void Build_Button_Bar(int x, int y);
void Set_Edit_Group_Activity(int activity);
// The mouse on a picture area until it leaves it: the code of the button
// clicked, 0 when none was.  Entered with the left button down (the press
// that brought the area up), that press counts for the button under the
// mouse.
int Run_Button_Area(FunButtonArea& area);
int Left_Button_Area();
int Right_Button_Area();

// A picture button pressed by a script (its code or tooltip text): the
// command code to dispatch, 0 when none waits or the bar performed it.
int Take_Pressed_Picture_Button();

// The global options with the refresh that a change needs: the drawn
// system is rebuilt, the results are out of date and all views are drawn
// again.  Answers 1 when the options changed.
int Edit_Global_Options_Refresh();

// Puts the four operations above into the shell's button hooks.
void Install_Button_Bar_Hooks();
