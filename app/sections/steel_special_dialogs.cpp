// steel_special_dialogs.cpp - the tube sheet and the sheets of the welded
// special shapes and the flat bar.
#include "app/sections/steel_special_dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/sections/section_dims.h"
#include "app/sections/steel_profile_dialog.h"
#include "kalkextr/profil/profmanager.h"
#include "kalkextr/qtyp/qtyp.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

struct Row {
    const char* label;
    int index;   // element of the start and end values
};

// One member sheet: its type, texts, size, picture, help key, dimension rows
// and the code of its haunch button.
struct Member {
    const char* title;
    const char* subtitle[2];
    int width, height;
    bool kept_centre;
    const char* picture;
    const char* help;
    Row rows[8];
    int row_count;
    int haunch_code;
    int sheet_value;
};

const Member kProfile7 = {"STAHLBAU-SONDERPROFIL", {"DOPPELSYMMETRISCHES PROFIL", nullptr}, 380, 282, true,
                          "QTSTHL07.RPC", "#Q_STAHL_07",
                          {{"h", 3}, {"b", 2}, {"s", 1}, {"t", 0}, {"b\x81", 4}}, 5, 17, 18};
const Member kProfile8 = {"STAHLBAU-SONDERPROFIL", {"Querschnitt ist", "symmetrisch um n"}, 385, 318, false,
                          "QTSTHL08.RPC", "#Q_STAHL_08",
                          {{"h", 0}, {"b", 1}, {"bu", 2}, {"s", 3}, {"to", 4}, {"tu", 5}, {"bo\x81", 6}, {"bu\x81", 7}},
                          8, 23, 24};
const Member kProfile9 = {"STAHLBAU-SONDERPROFIL", {"n ist", "Symmetrieachse"}, 386, 296, true, "QTSTHL09.RPC",
                          "#Q_STAHL_09",
                          {{"h", 0}, {"b", 1}, {"s", 2}, {"to", 3}, {"tu", 4}, {"bo\x81", 5}, {"tu\x81", 6}}, 7, 21, 22};
const Member kFlat = {"FLACHSTAHLQUERSCHNITT", {nullptr, nullptr}, 349, 208, true, "QTSTHL11.RPC", "#Q_STAHL_11",
                      {{"h", 0}, {"b", 1}}, 2, 11, 12};
const Member kProfile12 = {"STAHLBAU-SONDERPROFIL", {nullptr, nullptr}, 386, 296, true, "QTSTHL13.RPC",
                           "#Q_STAHL_13",
                           {{"h", 0}, {"bo", 1}, {"bu", 2}, {"to", 5}, {"tu", 4}, {"s", 6}}, 6, 19, 20};

// Kept sheet centres, per member.
struct Centre {
    int x = -1, y = -1;
};
Centre g_centre7, g_centre9, g_flat, g_centre12;

// The sheet rectangle around the centre; the left half one pixel larger for
// odd sizes.
void Place(const Member& m, Centre* kept, int* x0, int* y0, int* x1, int* y1) {
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (kept) {
        if (kept->x < 0) kept->x = cx, kept->y = cy;
        cx = kept->x, cy = kept->y;
    }
    *x0 = cx - (m.width + 1) / 2, *x1 = cx + m.width / 2;
    *y0 = cy - (m.height + 1) / 2, *y1 = cy + m.height / 2;
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
    if (kept) kept->x = *x0 + (m.width + 1) / 2, kept->y = *y0 + (m.height + 1) / 2;
}

void Run_Member(const Member& m, int type, Centre* kept, QTyp* q) {
    if (!q) return;
    const int n = m.row_count;
    double start[8], end[8];
    for (int k = 0; k < n; ++k) start[k] = q->start_values[m.rows[k].index], end[k] = q->end_values[m.rows[k].index];
    int haunch = q->haunch != 0;

    int x0, y0, x1, y1;
    Place(m, kept, &x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, m.title, m.sheet_value, 1);
    const int w = x1 - x0, h = y1 - y0;
    const bool subtitle = m.subtitle[0] != nullptr;
    if (subtitle) {
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 52, m.subtitle[0], 4096, 0);
        if (m.subtitle[1]) Draw_Funny_Text_to_PS(x0 + 20, y0 + 67, m.subtitle[1], 4096, 0);
    }
    // The picture of the shape in its frame on the right.
    const int px0 = w - 135, px1 = w - 12, py0 = 36, py1 = std::min(146, h - 108);
    Draw_Prop_Sheet_Box(x0 + px0 - 3, y0 + py0 - 3, x0 + px1 + 3, y0 + py1 + 3);
    Set_RPC_Color(-1, BUTTON_CI, -1, DGREY_CI, BLACK_CI, RED_CI, -1);
    Draw_RPC_File(m.picture, x0 + px0, y0 + py0, x0 + px1, y0 + py1);
    // The dimension rows: start column, end column.
    const int top = subtitle ? 96 : 60;
    const int step = n > 6 ? 22 : 25;
    Draw_Funny_Text_to_PS(x0 + 74, y0 + top - 8, "STABANFANG", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 159, y0 + top - 8, "STABENDE", 4096, 0);
    int start_fields[8], end_fields[8];
    for (int k = 0; k < n; ++k) {
        const int y = y0 + top + step * k;
        Draw_Funny_Text_to_PS(x0 + 16, y + 13, m.rows[k].label, 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 46, y + 13, "cm", 4096, 0);
        start_fields[k] = Add_Float_to_PS(x0 + 71, y, 6, "%6.2f", 1, 0, &start[k]);
        end_fields[k] = Add_Float_to_PS(x0 + 157, y, 6, "%6.2f", haunch ? 1 : -1, 0, &end[k]);
    }
    // Haunch and copying under the picture.
    const int hy = py1 + 12;
    const int haunch_button = Add_Logical_Button_to_PS(x0 + px0, y0 + hy, 1, m.haunch_code, &haunch, nullptr, nullptr,
                                                       CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + px0 + 22, y0 + hy + 11, "gevoutet", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + px0, y0 + hy + 38, "K O P I E R E N", 4096, 0);
    const char* copy_texts[3] = {"<->", "<--", "-->"};
    const char* copy_hints[3] = {"Anfang und Ende tauschen", "Ende an den Anfang kopieren", "Anfang ans Ende kopieren"};
    int copy[3];
    for (int k = 0; k < 3; ++k) {
        copy[k] = Add_Single_Button_to_PS(x0 + px0 + 42 * k, y0 + hy + 44, haunch ? 1 : -1, 4 + k, copy_texts[k],
                                          nullptr, 0);
        Set_Comment_to_Button_PS(copy[k], copy_hints[k]);
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 17, y1 - 28, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + w / 2 - 12, y1 - 28, 1, 0, 0, m.help);
    Add_Single_Button_to_PS(x1 - 56, y1 - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 20, 12);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 2) {
            QTyp trial = *q;
            trial.import = nullptr;
            trial.type = type;
            trial.parametric = 1;
            trial.haunch = haunch;
            for (int k = 0; k < n; ++k) {
                trial.start_values[m.rows[k].index] = start[k];
                trial.end_values[m.rows[k].index] = end[k];
            }
            const int fault = Section_Dimension_Fault(&trial);
            if (fault != SECTION_DIMS_OK) {
                Show_Section_Dimension_Fault(fault);
                continue;
            }
        }
        if (code == 2 || code == 3 || (code == 0 && KWXUI_Input_Used_Up())) break;
        if (code == 4 || code == 5 || code == 6) {
            for (int k = 0; k < n; ++k) {
                if (code == 4) std::swap(start[k], end[k]);
                if (code == 5) start[k] = end[k];
                if (code == 6) end[k] = start[k];
                Change_Activity_PS(start_fields[k], 1);
                Change_Activity_PS(end_fields[k], haunch ? 1 : -1);
            }
        }
        if (code == m.haunch_code) {
            for (int k = 0; k < n; ++k) Change_Activity_PS(end_fields[k], haunch ? 1 : -1);
            for (int b : copy) Change_Activity_PS(b, haunch ? 1 : -1);
        }
        (void)haunch_button;
    }
    if (code == 2) {
        q->parametric = 1;
        q->haunch = haunch;
        for (int k = 0; k < n; ++k) {
            q->start_values[m.rows[k].index] = start[k];
            q->end_values[m.rows[k].index] = end[k];
        }
    }
    Undefine_Prop_Sheet();
    if (kept) kept->x += dx, kept->y += dy;
}

}  // namespace

void Edit_Steel_Tube_Profile(int type, QTyp* q) {
    if (!q || type != 6) return;
    int parametric = q->parametric != 0;
    int named = !parametric;
    double d = q->start_values[0], t = q->start_values[5];
    Prepare_Profile_Designation(6, q->name);
    char* field_text = Profile_Designation_Field();
    int x0 = NPIXEL_X / 2 - 188, y0 = NPIXEL_Y / 2 - 139, x1 = NPIXEL_X / 2 + 188, y1 = NPIXEL_Y / 2 + 139;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "STAHLBAU-ROHRPROFIL", 12, 1);
    Draw_Prop_Sheet_Box(x0 + 241, y0 + 90, x0 + 364, y0 + 236);
    Set_RPC_Color(-1, BUTTON_CI, -1, DGREY_CI, BLACK_CI, RED_CI, -1);
    Draw_RPC_File("FR3DQS06.RPC", x0 + 244, y0 + 93, x0 + 361, y0 + 233);
    Add_Logical_Button_to_PS(x0 + 34, y0 + 51, 1, 9, &named, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER,
                             YESNO_BUTTON_LAYOUT, YESNO_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + 80, y0 + 64, "NORM. STANDARDPROFIL", 4096, 0);
    Add_Logical_Button_to_PS(x0 + 253, y0 + 52, 1, 8, &parametric, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER,
                             YESNO_BUTTON_LAYOUT, YESNO_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + 299, y0 + 64, "PARAMETR.", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 118, "Bez:", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 50, y0 + 118, "R", 4096, 0);
    const int field = Add_Text_to_PS(x0 + 59, y0 + 105, 18, named ? 1 : -1, 0, field_text, 49);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 147, "Profilmanager ......", 4096, 0);
    const int manager = Add_Single_Button_to_PS(x0 + 197, y0 + 132, named ? 1 : -1, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(manager, "Profilmanager");
    Draw_Funny_Text_to_PS(x0 + 74, y0 + 187, "STABANFANG", 4096, 0);
    const char* labels[2] = {"d", "t"};
    double* values[2] = {&d, &t};
    int fields[2];
    for (int k = 0; k < 2; ++k) {
        const int y = y0 + 195 + 25 * k;
        Draw_Funny_Text_to_PS(x0 + 23, y + 13, labels[k], 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 35, y + 13, "cm", 4096, 0);
        fields[k] = Add_Float_to_PS(x0 + 71, y, 6, "%6.2f", parametric ? 1 : -1, 0, values[k]);
    }
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 220 + 13, "x", 4096, 0);
    Add_Single_Button_to_PS(x0 + 17, y1 - 28, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 179, y1 - 28, 1, 0, 0, "#Q_STAHL_ROHR");
    Add_Single_Button_to_PS(x0 + 320, y1 - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    msStCu(x0 + 24, y0 + 259);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 2 && parametric) {
            QTyp trial = *q;
            trial.import = nullptr;
            trial.type = 6;
            trial.parametric = 1;
            trial.haunch = 0;
            trial.start_values[0] = d;
            trial.start_values[5] = t;
            const int fault = Section_Dimension_Fault(&trial);
            if (fault != SECTION_DIMS_OK) {
                Show_Section_Dimension_Fault(fault);
                continue;
            }
        }
        if (code == 2 || code == 3 || (code == 0 && KWXUI_Input_Used_Up())) break;
        if (code == 8) named = !parametric;
        if (code == 9) parametric = !named;
        if (code == 8 || code == 9) {
            Change_Activity_PS(field, named ? 1 : -1);
            Change_Activity_PS(manager, named ? 1 : -1);
            for (int f : fields) Change_Activity_PS(f, parametric ? 1 : -1);
        }
        if (code == 4) {
            const char* kept = Profile_Designation_Buffer();
            Set_Profilmanager_Default(kept && *kept ? kept : nullptr);
            Set_Profilmanager_Filter("K");
            if (const char* chosen = Run_Profilmanager(1)) {
                Set_Profile_Designation_Field(chosen);
                Change_Activity_PS(field, named ? 1 : -1);
            }
        }
    }
    if (code == 2) {
        q->haunch = 0;
        q->parametric = parametric;
        q->start_values[5] = t;
        q->start_values[0] = d;
        q->series = 4096;
        q->series_index = 0x10000;
        Remember_Profile_Designation(6, field_text);
        std::memset(q->name, 0, sizeof q->name);
        std::strncpy(q->name, Default_Profile_Designation(6), QTYP_NAME_SIZE - 1);
    }
    Undefine_Prop_Sheet();
}

void Edit_Steel_Special_Profile_7(int, QTyp* q) { Run_Member(kProfile7, 7, &g_centre7, q); }
void Edit_Steel_Special_Profile_8(int, QTyp* q) { Run_Member(kProfile8, 8, nullptr, q); }
void Edit_Steel_Special_Profile_9(int, QTyp* q) { Run_Member(kProfile9, 9, &g_centre9, q); }
void Edit_Flat_Steel(int, QTyp* q) { Run_Member(kFlat, 10, &g_flat, q); }
void Edit_Steel_Special_Profile_12(int, QTyp* q) { Run_Member(kProfile12, 12, &g_centre12, q); }
