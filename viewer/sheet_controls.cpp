// sheet_controls.cpp - the check box and the message the viewer's property
// sheets share.
#include "viewer/sheet_controls.h"

#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/message.h"

int Add_Labelled_Check_Box(int x, int y, int activity, int code, int* flag, const char* label)
{
    const int b = Add_Logical_Button_to_PS(x, y, activity, code, flag, nullptr, nullptr, CHBOX_BUTTON_LAYOUT,
                                           CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(b, x + 22, y + 12, label, 4096, 0, BLACK_CI, DGREY_CI, 0);
    return b;
}

void Show_Difference_Value_Error()
{
    Init_Message();
    Fill_Message("Der Differenzwert mu\xE1");
    Fill_Message("gr\x94\xE1" "er als 0 sein.");
    Draw_Message();
}
