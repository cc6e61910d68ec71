// sloaddlg.cpp - the point-load sheet: a force and moment, an imposed support
// deformation or a deformation jump in one of three directions, placed at an
// anchor node with an offset, on one face of the cut, with eccentricities and
// an angle, assigned to an action and a load case.  Its values, defaults and
// value memories live for the whole run.

#include "brellib/loads/loaddlg.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw_lists.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"

namespace {

// Indexed by list entry and in step with kEntries: in each group of three the direction runs X, Y,
// Z while the kind falls, as in 9, 8, 7. entry_of_kind and the labels in redraw_pass rely on this
// order.
constexpr int kKinds[9] = {9, 8, 7, 12, 11, 10, 18, 17, 16};
const char *const kEntries[9] = {
    "Lasten FX, MX", "Lasten FY, MZ", "Lasten FZ, MY",
    "Zwangsverformung \xA3uX, \xA3\xDAX", "Zwangsverformung \xA3uY, \xA3\xDAZ",
    "Zwangsverformung \xA3uZ, \xA3\xDAY", "Verformungssprung \xA3uX, \xA3\xDAX",
    "Verformungssprung \xA3uY, \xA3\xDAZ", "Verformungssprung \xA3uZ, \xA3\xDAY"};

// The controls are bound to the addresses of these fields, so the fields must outlive the open
// sheet. The offset a is in m, the eccentricities are in cm.
struct Sheet {
    int entry = 2;
    int kind = -1;
    double first = 5.0, second = 0.0;
    double a = 0.0, ecc_y = 0.0, ecc_z = 0.0, angle = 0.0;
    int anchor = 0;
    int cut = 0;   // 0: the left face, 1: the right face
    int unify = 0;
    int angle_field = -1;
    int x0 = 0, y0 = 0;
} g;

// Taken over whenever the sheet closes, even after cancel or delete, and used to fill the sheet
// when mode is positive.
struct Defaults {
    int kind = -1;   // none yet: entry 2
    int anchor = 0;
    double a = 0.0;
    int cut = 0;
    double ecc_y = 0.0, ecc_z = 0.0;
    double first = 5.0, second = 0.0;
} g_defaults;

// Switch_Point_Load_Kind exchanges these pairs with the sheet, so a change from a force to a
// deformation and back restores the force.
struct Memory {
    double first, second;
} g_load_memory = {5.0, 0.0}, g_deformation_memory = {5.0, 0.0};

LoadDialogPlace g_place;

int entry_of_kind(int kind) {
    switch (kind) {
    case 7: return 2;
    case 8: return 1;
    case 9: return 0;
    case 10: return 5;
    case 11: return 4;
    case 12: return 3;
    case 16: return 8;
    case 17: return 7;
    case 18: return 6;
    default: return 2;   // 13 to 15 and any other kind
    }
}

int kind_of_entry(int entry) { return entry >= 0 && entry < 9 ? kKinds[entry] : 7; }

bool deformation(int kind) { return (kind >= 10 && kind <= 12) || (kind >= 16 && kind <= 18); }

void text_at(int x, int y, const char *text) {
    Draw_Funny_Text_to_PS(g.x0 + x, g.y0 + y, text, 4096, 2);
}

// Drawn twice, one pixel apart, which makes the text look bold.
void caption(int x, int y, const char *text) {
    text_at(x, y, text);
    text_at(x + 1, y, text);
}

void redraw_pass() {
    // Comes first, so that the value pair already belongs to the new kind when its labels and
    // units are drawn; with an unchanged kind it returns at once.
    Switch_Point_Load_Kind(g.entry);
    static const int cells[9][2] = {{218, 0},   {436, 0},   {0, 0},     {0, 159},  {218, 159},
                                    {436, 159}, {0, 318},   {218, 318}, {436, 318}};
    const int e = g.entry >= 0 && g.entry < 9 ? g.entry : 2;
    Draw_Funny_Area_to_PS(0, g.x0 + 18, g.y0 + 101, g.x0 + 238, g.y0 + 277, 0);
    pxDrawPartialTransparentDIB("sloads.bmp", cells[e][0], cells[e][1], cells[e][0] + 215,
                                cells[e][1] + 156, g.x0 + 20, g.y0 + 113, g.x0 + 235, g.y0 + 269,
                                -1, -1, 255, 255, 255);
    // The label and unit areas are drawn over first, because the texts change with the kind and
    // the previous ones would remain underneath.
    Draw_Funny_Area_to_PS(0, g.x0 + 247, g.y0 + 167, g.x0 + 284, g.y0 + 218, 0);
    Draw_Funny_Area_to_PS(0, g.x0 + 397, g.y0 + 167, g.x0 + 445, g.y0 + 218, 0);
    static const char *const loads[3][2] = {{"FX", "MX"}, {"FY", "MZ"}, {"FZ", "MY"}};
    static const char *const defs[3][2] = {{"\xA3uX", "\xA3\xDAX"}, {"\xA3uY", "\xA3\xDAZ"},
                                           {"\xA3uZ", "\xA3\xDAY"}};
    if (e < 3) {
        text_at(265, 180, loads[e][0]);
        text_at(265, 208, loads[e][1]);
        text_at(400, 180, "kN");
        text_at(400, 209, "kNm");
    } else {
        // Both deformation groups share their labels by direction: entry 7 gives (7 - 3) % 3 = 1,
        // the Y pair.
        const int d = (e - 3) % 3;
        text_at(260, 180, defs[d][0]);
        text_at(260, 208, defs[d][1]);
        text_at(400, 180, "mm");
        text_at(400, 209, "\x89");
    }
    // Entries 0, 3 and 6 are the X directions; for them the angle field is made inactive.
    Change_Activity_PS(g.angle_field, (e == 0 || e == 3 || e == 6) ? -1 : 1);
}

}  // namespace

void Switch_Point_Load_Kind(int entry) {
    const int k = kind_of_entry(entry);
    const int c = g.kind;
    // -1 marks a freshly filled sheet: the kind is adopted without exchanging values, so what came
    // from the record or the defaults stays.
    if (c == -1) {
        g.kind = k;
        return;
    }
    if (c == k) return;
    // The pair is stored under the old kind before the new one is loaded. From FZ to an imposed
    // deformation, 5 kN goes to the load memory and the last deformation pair appears; from FX to
    // FY the pair is stored and read back unchanged.
    if (deformation(c)) g_deformation_memory = {g.first, g.second};
    else {
        g_load_memory = {g.first, g.second};
        g_defaults.a = g.a;
    }
    g.kind = k;
    if (k >= 7 && k <= 9) {
        g.first = g_load_memory.first;
        g.second = g_load_memory.second;
    } else if (k >= 10 && k <= 12) {
        // An imposed deformation starts at the anchor itself; a jump, in the branch below, keeps
        // the offset.
        g.a = 0.0;
        g.first = g_deformation_memory.first;
        g.second = g_deformation_memory.second;
    } else {
        g.first = g_deformation_memory.first;
        g.second = g_deformation_memory.second;
    }
}

// Once the sheet has been opened, returns 1 after storing the values in p, 0 for no change and -1
// when the load is to be deleted, which is left to the caller. A mode of 0 or less shows the
// record of p, a positive one starts from the defaults.
int Edit_Point_Load_Dialog(PointLoad *p, int mode) {
    Lastfall *lf = nullptr;
    Einwirkung *act = nullptr;
    const int start = Load_Dialog_Start(p, p ? p->values : nullptr,
                                        p ? p->model_load : nullptr, "Punktlast", &lf, &act);
    // From here on p and p->values are used untested, so a start result of 1 must mean that both
    // exist.
    if (start != 1) return start;
    int x0, y0, x1, y1;
    Load_Dialog_Frame(&g_place, 306, 163, 163, &x0, &y0, &x1, &y1);
    g.x0 = x0;
    g.y0 = y0;
    char title[64];
    g.unify = Load_Dialog_Title(title, sizeof title, mode, Get_Load_Counts()->selected_point_loads,
                                "Punktlast neu erzeugen", "%d Punktlasten vereinheitlichen",
                                "Individuelle Bearbeitung einer Punktlast");
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 19 + 40, 1);
    Set_Windows_Break_Button(12);
    if (mode <= 0) {
        const PointLoadValues *v = p->values;
        g.entry = entry_of_kind(v->kind);
        g.a = p->offset;
        g.anchor = p->section;
        // The record marks the left face with 1, the buttons with 0, so the value is turned round
        // here and back again on storing.
        g.cut = v->side == 1 ? 0 : 1;
        // The record holds m, the sheet cm: 0.25 is shown as 25, and the factor 0.01 on storing
        // reverses it.
        g.ecc_y = v->geometry[0] * 100.0;
        g.ecc_z = v->geometry[1] * 100.0;
        // The pair sits in values[0] and values[3] for all nine kinds of the sheet; the kind alone
        // tells direction and meaning.
        g.first = v->values[0];
        g.second = v->values[3];
        g.angle = v->geometry[4];
    } else {
        g.entry = g_defaults.kind < 0 ? 2 : entry_of_kind(g_defaults.kind);
        g.anchor = g_defaults.anchor;
        g.a = g_defaults.a;
        g.cut = g_defaults.cut;
        g.ecc_y = g_defaults.ecc_y;
        g.ecc_z = g_defaults.ecc_z;
        g.first = g_defaults.first;
        g.second = g_defaults.second;
        g.angle = 0.0;
    }
    const int X = x0, Y = y0;
    const int inactive = g.unify ? -1 : 1;
    caption(19, 62, "Lastart");
    const int types = Add_Stringlist_to_PS(X + 18, Y + 73, 1, 1, 22, 9, 9, &g.entry);
    for (const char *t : kEntries) Fill_Stringlist_of_PS(types, t);
    Add_SingleStep_to_Stringlist(types);
    caption(261, 62, "Ort und Ausmitten");
    text_at(261, 87, "Anker");
    text_at(261, 114, "a");
    text_at(358, 114, "m");
    const int anchors = Add_Stringlist_to_PS(X + 305, Y + 73, inactive, 0, 2, 10, 26, &g.anchor);
    Fill_Support_Letter_List(anchors);
    Add_Float_to_PS(X + 273, Y + 102, 8, "%8.3f", inactive, 0, &g.a);
    // the two faces of the cut, as two alternative buttons
    const int left = Add_Alternativ_Button_to_PS(X + 379, Y + 73, 0, 0, 1, 0, nullptr,
                                                 RADIO_BUTTON_LAYOUT, &g.cut);
    const int right = Add_Alternativ_Button_to_PS(X + 379, Y + 102, 0, 0, 1, 1, nullptr,
                                                  RADIO_BUTTON_LAYOUT, &g.cut);
    Set_Comment_to_Button_PS(left, "Schnittufer links");
    Set_Comment_to_Button_PS(right, "Schnittufer rechts");
    text_at(473, 86, "\xA3Y");
    text_at(475, 115, "\xA3Z");
    text_at(583, 86, "cm");
    text_at(583, 115, "cm");
    Add_Float_to_PS(X + 496, Y + 73, 8, "%8.3f", 1, 0, &g.ecc_y);
    Add_Float_to_PS(X + 496, Y + 102, 8, "%8.3f", 1, 0, &g.ecc_z);
    caption(261, 155, "Lastordinaten und Drehwinkel um (\xA3Y, \xA3Z)");
    Add_Float_to_PS(X + 288, Y + 167, 11, "%11.3f", 1, 0, &g.first);
    Add_Float_to_PS(X + 288, Y + 195, 11, "%11.3f", 1, 0, &g.second);
    g.angle_field = Add_Float_to_PS(X + 476, Y + 167, 7, "%7.2f", 1, 0, &g.angle);
    text_at(461, 180, "\xDA");
    text_at(555, 180, "\xF8");
    LoadAssignment block{};
    // Load_Assignment_Command gets these codes from the loop below, so they must differ from 1 for
    // redraw and from 10, 11 and 12 for delete, accept and cancel.
    block.action_code = 2;
    block.case_code = 3;
    Build_Load_Assignment(&block, X + 260, Y + 245, mode, act, lf, g.unify);
    Add_Load_Dialog_Buttons(X + 16, Y + 298, 185, 12, 10, 1, "BRL_PLOADS", 11);
    // Drops the kind left by an earlier sheet; otherwise the switch would take the new values for
    // that kind's and exchange them.
    g.kind = -1;
    Switch_Point_Load_Kind(g.entry);
    int dx, dy;
    Activate_Load_Dialog(&dx, &dy);
    redraw_pass();

    int result = 0;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        g.x0 = X + dx;
        g.y0 = Y + dy;
        if (code == 1) {
            redraw_pass();
        } else if (Load_Assignment_Command(&block, code)) {
        } else if (code == 10) {
            if (Ask_Delete_Load("Einzellast")) {
                result = -1;
                open = false;
            }
        } else if (code == 11) {
            // No value the input file would refuse when it is read again.
            if (Refuse_Sheet_Value(g.first, INPUT_MAX_LOAD, "Lastordinate", "") ||
                Refuse_Sheet_Value(g.second, INPUT_MAX_LOAD, "Lastordinate", "") ||
                Refuse_Sheet_Value(g.ecc_y, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm") ||
                Refuse_Sheet_Value(g.ecc_z, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm") ||
                Refuse_Point_Off_Beam(Section_Abs_X(g.anchor, 0.0) + g.a, g.a))
                continue;
            // -1 leaves the sheet open for another choice, 1 accepts, and other answers close it
            // without storing.
            const int ok = Ask_Invalid_Lastfall(block.einwirkung, block.lastfall);
            if (ok != -1) {
                result = ok == 1 ? 1 : 0;
                open = false;
            }
        } else if (code == 12) {
            result = 0;
            open = false;
        }
    }
    Close_Load_Dialog(&g_place, dx, dy, result, &block);
    // Brings the kind up to the chosen entry if no redraw followed the last change, so that the
    // kind and the value pair saved as defaults belong together.
    Switch_Point_Load_Kind(g.entry);
    g_defaults.kind = kind_of_entry(g.entry);
    g_defaults.first = g.first;
    g_defaults.second = g.second;
    g_defaults.anchor = g.anchor;
    g_defaults.cut = g.cut;
    g_defaults.a = g.a;
    g_defaults.ecc_y = g.ecc_y;
    g_defaults.ecc_z = g.ecc_z;
    if (result != 1) return result;
    // p has not been written yet, so declining the deletion leaves the record as it was.
    if (g.first == 0.0 && g.second == 0.0) return Ask_Delete_Zero_Load("Punktlast") ? -1 : 0;
    PointLoadValues *v = p->values;
    p->force = g.first;
    p->moment = g.second;
    p->section = g.anchor;
    p->offset = g.a;
    p->lastfall = block.lastfall;
    p->einwirkung = block.einwirkung;
    p->draw_code = 0;
    // Computed at once, since SLoads_Renumber_Removed falls back on x when the load's section is
    // removed.
    p->x = Section_Abs_X(g.anchor, g.a);
    v->kind = kind_of_entry(g.entry);
    v->side = g.cut == 0 ? 1 : 0;
    v->values[0] = g.first;
    v->values[3] = g.second;
    v->geometry[0] = g.ecc_y * 0.01;
    v->geometry[1] = g.ecc_z * 0.01;
    v->geometry[4] = g.angle;
    return 1;
}
