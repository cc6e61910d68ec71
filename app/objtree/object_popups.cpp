// object_popups.cpp - the small popups of the main window that act on model
// objects: "SONSTIGES" (opens "Objekte bearbeiten"), "AUSGEWÄHLTE OBJEKTE
// BEARBEITEN" and "ERZEUGEN".  Each opens with a zoom from its button, has
// no frame, takes its button faces from a picture and closes on a click
// outside; the mouse goes back to where the user left it inside the popup.
#include "app/objtree/object_popups.h"

#include "app/objtree/objtree.h"
#include "app/objtree/selection.h"
#include "app/window/shell_state.h"
#include "brellib/loads/loadedit.h"
#include "brellib/system/system0.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/uiutil.h"

namespace {

// Mouse offset inside each popup, kept for the run.
struct Offset {
    int dx = 22, dy = 38;
};
Offset g_sonstiges, g_selected, g_create;

// Opens the popup sheet at (x, y) with the size, after the zoom from the
// button; answers the adjusted rectangle.
void Open(int bx0, int by0, int bx1, int by1, int x, int y, int w, int h, int items, int r[4]) {
    r[0] = x, r[1] = y, r[2] = x + w, r[3] = y + h;
    Check_Prop_Sheet_Frames(&r[0], &r[1], &r[2], &r[3]);
    Animate_Zoom_Box(bx0, by0, bx1, by1, r[0], r[1], r[2], r[3]);
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 0, 0, "", items, 2);
    Add_Escape_Area_to_PS(r[0], r[1], r[2], r[3], 1, 10);
    Set_ClickOutsideEvent_to_PS(10);
}

void Heading(const int r[4], int dx, const char* text) {
    Draw_Funny_Text_to_PS(r[0] + dx + 1, r[1] + 18, text, 0x1000, 2);
    Draw_Funny_Text_to_PS(r[0] + dx, r[1] + 18, text, 0x1000, 2);
}

void Faces(const char* picture, int x0, int y0, int x1, int y1) {
    pxDrawTransparentDIB(picture, x0, y0, x1, y1, 210, -1, 192, 192, 192);
}

// Edits the popup: the pending mouse message is consumed and the offset of
// the mouse taken back; answers the code.
int Run(const int r[4], Offset& o) {
    msStCu(r[0] + o.dx, r[1] + o.dy);
    const int code = Edit_Prop_Sheet();
    InitKWXMessage();
    if (M_XPOS >= r[0] && M_XPOS <= r[2] && M_YPOS >= r[1] && M_YPOS <= r[3])
        o.dx = M_XPOS - r[0], o.dy = M_YPOS - r[1];
    return code;
}

int Button(int x, int y, int code, const char* comment, int active) {
    const int b = Add_Single_Button_to_PS(x, y, active ? 1 : -1, code, "", nullptr, 0);
    Set_Comment_to_Button_PS(b, comment);
    return b;
}

bool Ask_Delete() {
    Init_Message();
    Fill_Message("       Die ausgew\x84hlten");
    Fill_Message("       Objekte sollen");
    Fill_Message("       gel\x94scht werden?");
    Set_Message_Symbol(2, 1, 2, 3);
    return Answer_is_Yes(1) != 0;
}

}  // namespace

int Sonstiges_Popup(int bx0, int by0, int bx1, int by1, int x, int y) {
    int r[4];
    Open(bx0, by0, bx1, by1, x, y, 91, 63, 4, r);
    const int b = Add_Single_Button_to_PS(r[0] + 7, r[1] + 24, 1, 1, "", nullptr, 0);
    Change_Action_State_PS(b, nullptr);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "Objekte\nbearbeiten");
    Activate_Prop_Sheet();
    Heading(r, 10, "SONSTIGES");
    Faces("etcbuts.bmp", r[0] + 8, r[1] + 26, r[0] + 76, r[1] + 54);
    Snap_Colored_Layout_of_Single_Button(b);
    const int code = Run(r, g_sonstiges);
    if (code == 1) Edit_Objects_Dialog();
    Undefine_Prop_Sheet();
    return 1;
}

void Edit_Selected_Objects(int bx0, int by0, int bx1, int by1, int x, int y) {
    const ShellState& s = Shell_State();
    int r[4];
    Open(bx0, by0, bx1, by1, x, y, 296, 59, 8, r);
    const int X = r[0], Y = r[1] + 24;
    Button(X + 10, Y, 1, "Abschnitte\nbearbeiten", s.selected[0]);
    Button(X + 48, Y, 2, "Lager\nbearbeiten", s.selected[1]);
    Button(X + 86, Y, 3, "Linienlasten\nbearbeiten", s.selected[3]);
    Button(X + 124, Y, 4, "Einzellasten\nbearbeiten", s.selected[2]);
    Button(X + 162, Y, 7, "Imperfektionen\nbearbeiten", s.selected[4]);
    Button(X + 210, Y, 5, "Objekte\nabw\x84hlen", 1);
    Button(X + 248, Y, 6, "Objekte\nl\x94schen", 1);
    Activate_Prop_Sheet();
    Heading(r, 8, "AUSGEW\x8eHLTE OBJEKTE BEARBEITEN");
    Faces("actobuts.bmp", X + 9, r[1] + 23, X + 280, r[1] + 51);
    const int code = Run(r, g_selected);
    switch (code) {
        case 1: Edit_Selected_Sections(); break;
        case 2: Edit_Selected_Nodes(); break;
        case 3: LLoad_Edit_Selected(); break;
        case 4: SLoad_Edit_Selected(); break;
        case 7: Imperfection_Edit_Selected(); break;
        case 5: Reset_Selection(); break;
        case 6:
            if (Ask_Delete()) Delete_Selected_Objects();
            break;
        default: break;
    }
    Undefine_Prop_Sheet();
}

int Create_Object_Chooser(int bx0, int by0, int bx1, int by1, int x, int y) {
    int r[4];
    Open(bx0, by0, bx1, by1, x, y, 130, 59, 11, r);
    const int X = r[0], Y = r[1] + 24;
    Button(X + 7, Y, 1, "Linienlast\nerzeugen", 1);
    Button(X + 46, Y, 2, "Einzellast\nerzeugen", 1);
    Button(X + 85, Y, 3, "Imperfektion\nerzeugen", 1);
    Activate_Prop_Sheet();
    Heading(r, 12, "ERZEUGEN");
    Faces("creabuts.bmp", X + 12, r[1] + 23, X + 119, r[1] + 51);
    const int code = Run(r, g_create);
    int result = 1;
    switch (code) {
        case 1: result = LLoad_Create_New(); break;
        case 2: result = SLoad_Create_New(); break;
        case 3: result = Imperfection_Create_New(); break;
        default: break;
    }
    Undefine_Prop_Sheet();
    return result;
}
