// supportdlg.cpp - the support dialog on a property sheet of the UI runtime.
// The sheet remembers where the user left it for the rest of the run.
#include "brellib/supports/supportdlg.h"

#include <cmath>

#include "brelcalc/sectdata.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

constexpr int kWidth = 516;   // "Exzentrizität bzgl. Systemachse" from x 250 ends clear of the frame
constexpr int kHeight = 360;
constexpr int kCancel = 1;
constexpr int kRemove = 2;
constexpr int kOk = 3;
// The seven rows take the codes 100 to 120. Row 4 in state 2 has 100 + 12 + 1 = 113, and the event
// loop gets the row back as (113 - 100) / 3 = 4.
constexpr int kStateBase = 100;   // + 3 * row + state - 1
constexpr int kFieldBase = 200;   // + row; the geometry fields 210 ... 212
constexpr double kDegToRad = 0.017453292519943295;

// Centre of the sheet in screen pixels, kept between calls; until the first call sets it to the
// middle of the screen, the flag marks it as unset.
bool g_have_centre = false;
int g_cx = 0, g_cy = 0;

// Pictures of the three state buttons, one set for displacements and
// warping, one for rotations.
const PS_Raster kShiftPictures[3] = {
    {"bond_fix.bmp", 19, 19}, {"bond_spring.bmp", 19, 19}, {"bond_free.bmp", 19, 19}};
const PS_Raster kTurnPictures[3] = {
    {"bond_rfix.bmp", 19, 19}, {"bond_rspring.bmp", 19, 19}, {"bond_rfree.bmp", 19, 19}};

struct Layout {
    int x, y;          // top left of the row's first button, relative to the sheet
    const char *label;
};
// Rows X, Y, Z of the displacements, X, Y, Z of the rotations, warping.
// The displacements on the left, the rotations on the right, warping under
// the displacements beside the eccentricities.
const Layout kRows[7] = {{28, 116, "X"},  {28, 140, "Y"},  {28, 164, "Z"}, {250, 116, "X"},
                         {250, 140, "Y"}, {250, 164, "Z"}, {28, 234, "  "}};

}  // namespace

int Support_Restraint_State(double value) {
    if (value < 0.0) return 1;
    if (value > 0.0) return 2;
    return 3;
}

// The sign carries the state, so a spring constant is stored by its magnitude: -250 typed for a
// spring becomes 250 and cannot be read back as rigid. A spring of 0 is stored as 0, which
// Support_Restraint_State shows as free.
double Support_Restraint_Value(int state, double field) {
    if (state == 1) return -1.0;
    if (state == 2) return std::fabs(field);
    return 0.0;
}

int Edit_Support(const char *title, Support *support, const SupportEditContext *context) {
    if (!support) return 0;
    if (!g_have_centre) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_have_centre = true;
    }
    int x0 = g_cx - kWidth / 2, y0 = g_cy - kHeight / 2;
    int x1 = x0 + kWidth, y1 = y0 + kHeight;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // Check_Prop_Sheet_Frames gets the corners by address and may change them, so the centre is
    // taken again from the frame really used.
    g_cx = (x0 + x1) / 2;
    g_cy = (y0 + y1) / 2;

    // The sheet edits these local copies; the support is written only in the OK branch, which is
    // why cancelling needs no undo.
    int state[7];
    double field[7];
    for (int i = 0; i < 7; ++i) {
        state[i] = Support_Restraint_State(support->restraint[i]);
        // A rigid or free row starts with 0 in its field, so the internal -1 is never shown as a
        // spring constant.
        field[i] = state[i] == 2 ? support->restraint[i] : 0.0;
    }
    // The support keeps metres and radians, the sheet shows centimetres and degrees: 0.05 m
    // appears as 5.00. The OK branch converts back.
    double ecc_y = support->geometry[1] * 100.0;
    double ecc_z = support->geometry[2] * 100.0;
    double turn = support->geometry[3] * 180.0 / 3.14159265358979323846;
    // Without a context, or with number 0 for several supports, the remove button below is added
    // with -1 instead of 1.
    const int number = context ? context->number : 0;

    int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title ? title : "Punktlager", 40, 1);
    int fields[7];
    for (int i = 0; i < 7; ++i) {
        const PS_Raster *pictures = i >= 3 && i < 6 ? kTurnPictures : kShiftPictures;
        // The three buttons of a row share &state[i] and carry the values 1, 2 and 3, the same
        // states Support_Restraint_State answers.
        for (int s = 0; s < 3; ++s)
            Add_Alternativ_Button_to_PS(x0 + kRows[i].x + 16 + 22 * s, y0 + kRows[i].y, 0,
                                        kStateBase + 3 * i + s, 1, s + 1, &pictures[s],
                                        RADIO_BUTTON_LAYOUT, &state[i]);
        // The field is active only while its row is a spring; the event loop changes this when a
        // state button is pressed.
        fields[i] = Add_Float_to_PS(x0 + kRows[i].x + 88, y0 + kRows[i].y - 2, 10, "%10.2f",
                                    state[i] == 2 ? 1 : -1, kFieldBase + i, &field[i]);
    }
    Add_Float_to_PS(x0 + 282, y0 + 234, 7, "%7.2f", 1, kFieldBase + 10, &ecc_y);
    Add_Float_to_PS(x0 + 282, y0 + 256, 7, "%7.2f", 1, kFieldBase + 11, &ecc_z);
    Add_Float_to_PS(x0 + 282, y0 + 298, 6, "%6.2f", 1, kFieldBase + 12, &turn);
    const int by = y1 - 34;
    int cancel = Add_Single_Button_to_PS(x0 + 16, by, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 136, by, number >= 1 ? 1 : -1, kRemove, nullptr,
                            SYMBOLIC_REMOVE_RASTER, 0);
    Add_Help_to_PS(x0 + 256, by, 1, 0, 0, "Edit_BOND_3D");
    Add_Single_Button_to_PS(x1 - 96, by, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 8, 8);

    Activate_Prop_Sheet();
    pxBuff(buffer);
    pxDrawDIB("Auflager.bmp", x0 + 12, y0 + 30, x0 + 212, y0 + 90);
    Draw_Funny_Text_to_PS(x0 + 28, y0 + 103, "VERSCHIEBUNGS-BEHINDERUNG", 0, 4096);
    Draw_Funny_Text_to_PS(x0 + 28, y0 + 200, "Federkonstanten in kN/m", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 103, "VERDREHUNGS-BEHINDERUNG", 0, 4096);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 200, "Federkonstanten in kNm/-", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 28, y0 + 221, "VERW\x99LBUNGS-BEHINDERUNG", 0, 4096);
    Draw_Funny_Text_to_PS(x0 + 28, y0 + 270, "Federkonstante in kNm", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 196, y0 + 266, "3", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 221, "Exzentrizit\x84t bzgl. Systemachse", 0, 4096);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 247, "\xA3Y", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 269, "\xA3Z", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 352, y0 + 247, "cm", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 352, y0 + 269, "cm", 0, 0);
    // the rotation about the beam axis: its name over the angle field
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 290, "YZ-Verdrehung um (\xA3Y, \xA3Z)", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 250, y0 + 311, "\xDA", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 345, y0 + 311, "\xF8", 0, 0);
    for (const Layout &r : kRows) Draw_Funny_Text_to_PS(x0 + r.x, y0 + r.y + 14, r.label, 0, 0);
    Draw_Funny_Line_to_PS(x0 + 8, by - 8, x1 - 8, by - 8, 3);

    Set_Windows_Break_Button(kCancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int result = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code >= kStateBase && code < kStateBase + 21) {
            int row = (code - kStateBase) / 3;
            // Only the field's activity changes, not its number, so a constant typed before
            // switching to rigid is there again on return to spring.
            Change_Activity_PS(fields[row], state[row] == 2 ? 1 : -1);
            continue;
        }
        // Code 0 ends the dialog like the cancel button, leaving the support as it was.
        if (code == kCancel || code == 0) {
            result = 0;
            break;
        }
        if (code == kRemove) {
            Init_Message();
            Fill_Message("       Das ausgew\x84hlte");
            Fill_Message("       Auflager soll");
            Fill_Message("       gel\x94scht werden ?");
            if (Answer_is_Yes(0)) {
                // Nothing is deleted here and the support is unchanged; -1 leaves the removal to
                // the caller.
                result = -1;
                break;
            }
            continue;
        }
        if (code == kOk) {
            // No value the input file would refuse when it is read again.
            bool refused = Refuse_Sheet_Value(ecc_y, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm") ||
                           Refuse_Sheet_Value(ecc_z, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm");
            // Fields of rigid and free rows are not checked because their numbers are not stored.
            // The first refused value ends the checks, so one pass complains once at most.
            for (int i = 0; i < 7 && !refused; ++i)
                refused = state[i] == 2 && Refuse_Sheet_Value(field[i], INPUT_MAX_VALUE, "Federsteifigkeit", "");
            // All checks come before the first assignment, so a refusal returns to the open sheet
            // without a half-changed support.
            if (refused) continue;
            for (int i = 0; i < 7; ++i)
                support->restraint[i] = Support_Restraint_Value(state[i], field[i]);
            support->geometry[1] = ecc_y * 0.01;
            support->geometry[2] = ecc_z * 0.01;
            support->geometry[3] = turn * kDegToRad;
            result = 1;
            break;
        }
    }
    // Reached by cancel, remove and OK alike, so a moved sheet is remembered whatever the result.
    // The displacement is asked for while the sheet is still defined.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx;
    g_cy += dy;
    Undefine_Prop_Sheet();
    return result;
}
