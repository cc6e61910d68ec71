// steel_profile_dialog.cpp - the rolled-profile sheet "STAHLBAU-PROFIL",
// the remembered default designations of the rolled types, and the
// section-type chooser.
#include "app/sections/steel_profile_dialog.h"

#include "app/sections/section_dims.h"
#include "app/sections/steel_special_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "brelcalc/sectdata.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profmanager.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "platform/ui_runtime/kwxui.h"
#include "kwxlib/kwxtext.h"

namespace {

char g_defaults[7][50] = {"IPE300", "QR 250 x 250 x 6.3(w)", "U300", "\xAB I500", "L 200 X 100 X 15", "Z200",
                          "R 244.5 x 8.0(w)"};
char g_buffer[50];      // the designation field, blank padded
std::string g_kept;     // its trimmed copy
int g_cx = -1, g_cy = -1;


void Fill_Buffer(const std::string& text) {
    std::memset(g_buffer, ' ', sizeof g_buffer - 1);
    g_buffer[sizeof g_buffer - 1] = 0;
    std::memcpy(g_buffer, text.data(), std::min(text.size(), sizeof g_buffer - 1));
}

// Group (rolled type) of a designation, -1 when none.
int Group_Of(const std::string& d) {
    if (d.empty()) return -1;
    if (const ProfilDataRecord* r = Find_Profil_Record(d.c_str())) {
        switch (std::toupper(static_cast<unsigned char>(r->family))) {
            case 'D': return 0;
            case 'K': return 6;
            case 'L': return 4;
            case 'T': return 3;
            case 'U': return 2;
            case 'Z': return 5;
            default: break;
        }
    }
    const unsigned char c = static_cast<unsigned char>(d[0]);
    switch (std::toupper(c)) {
        case '1': case 'T': case 'X': return 3;
        case 0xAB: return 3;
        case 'C': case 'U': return 2;
        // MC: the American miscellaneous channels.
        case 'M': return d.size() > 1 && std::toupper(static_cast<unsigned char>(d[1])) == 'C' ? 2 : 0;
        case 'D': case 'H': case 'I': case 'S': case 'W': return 0;
        case 'L': return 4;
        case 'O': return 1;
        case 'R': return d.size() > 1 && std::toupper(static_cast<unsigned char>(d[1])) != 'R' ? 6 : -1;
        case 'Z': return 5;
        default: return -1;
    }
}

// Family code of a designation from its first characters, 0 when none.
int Family_Of(const std::string& d) {
    if (d.empty()) return 0;
    if (const ProfilDataRecord* r = Find_Profil_Record(d.c_str())) {
        switch (std::toupper(static_cast<unsigned char>(r->family))) {
            case 'D': return 5;
            case 'K': return 4096;
            case 'L': return 6;
            case 'R': return 7;
            case 'T': return 10;
            case 'U': return 2;
            case 'Z': return 13;
            default: break;
        }
    }
    const int c0 = std::toupper(static_cast<unsigned char>(d[0]));
    const int c1 = d.size() > 1 ? std::toupper(static_cast<unsigned char>(d[1])) : 0;
    switch (c0) {
        case '1': case 'X': case 0xAB: return 1;
        case 'C': return 2;
        case 'D': return 3;
        case 'H': return 4;
        case 'I': return 5;
        case 'L': return 6;
        case 'M': return c1 == 'C' ? 2 : 7;  // MC: channels of series C
        case 'O': return 8;
        case 'Q': return c1 == 'R' ? 7 : 0;
        case 'R': return c1 == 'R' ? 7 : (c1 ? 4096 : 0);
        case 'S': return 9;
        case 'T': return 10;
        case 'U': return 11;
        case 'W': return 12;
        case 'Z': return 13;
        default: return 0;
    }
}

// Family letter the profile manager filters by, null for none.
const char* Filter_Of(int family) {
    switch (family) {
        case 1: case 10: return "T";
        case 2: case 11: return "U";
        case 3: case 4: case 5: case 7: case 9: case 12: return "D";
        case 6: return "L";
        case 8: return "R";
        case 13: return "Z";
        case 4096: return "K";
        default: return nullptr;
    }
}

}  // namespace

const char* Default_Profile_Designation(int type) { return type >= 0 && type <= 6 ? g_defaults[type] : nullptr; }

const char* Profile_Designation_Buffer() { return g_kept.c_str(); }

char* Profile_Designation_Field() { return g_buffer; }

void Set_Profile_Designation_Field(const char* designation) {
    g_kept = Trimmed(designation);
    Fill_Buffer(g_kept);
}

void Remember_Profile_Designation(int type, const char* designation) {
    const std::string d = Trimmed(designation);
    g_kept = d;
    if (type < 0 || type > 6) return;
    std::memset(g_defaults[type], 0, sizeof g_defaults[type]);
    std::strncpy(g_defaults[type], d.c_str(), sizeof g_defaults[type] - 1);
}

void Prepare_Profile_Designation(int type, const char* designation) {
    const std::string d = Trimmed(designation);
    const std::string chosen = Group_Of(d) == type ? d : (type >= 0 && type <= 6 ? g_defaults[type] : "");
    Fill_Buffer(chosen);
    g_kept = chosen;
}

void Edit_Steel_Profile(int type, QTyp* q) {
    if (!q || type < 0 || type > 5) return;
    int parametric = q->parametric != 0;
    int named = !parametric;
    int family = 3;
    switch (type) {
        case 0: family = (q->series == 3 || q->series == 4 || q->series == 5 || q->series == 7 || q->series == 9 ||
                          q->series == 12) ? q->series : 3; break;
        case 1: family = 8; break;
        case 2: family = (q->series == 2 || q->series == 11) ? q->series : 2; break;
        case 3: family = (q->series == 10 || q->series == 1) ? q->series : 10; break;
        case 4: family = 6; break;
        default: family = 13; break;
    }
    double start[4] = {q->start_values[0], q->start_values[1], q->start_values[6], q->start_values[5]};
    double end[4] = {q->end_values[0], q->end_values[1], q->end_values[6], q->end_values[5]};
    int haunch = q->haunch != 0;
    Prepare_Profile_Designation(type, q->name);

    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int x0 = g_cx - 188, y0 = g_cy - 172, x1 = g_cx + 188, y1 = g_cy + 172;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    g_cx = (x0 + x1) / 2, g_cy = (y0 + y1) / 2;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "STAHLBAU-PROFIL", 33, 1);
    char picture[16];
    std::snprintf(picture, sizeof picture, "FR3DQS%02d.RPC", type);
    Draw_Prop_Sheet_Box(x0 + 241, y0 + 169, x0 + 364, y0 + 301);
    Set_RPC_Color(-1, BUTTON_CI, -1, DGREY_CI, BLACK_CI, RED_CI, -1);
    Draw_RPC_File(picture, x0 + 244, y0 + 172, x0 + 361, y0 + 298);
    Add_Logical_Button_to_PS(x0 + 34, y0 + 51, 1, 24, &named, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER,
                             YESNO_BUTTON_LAYOUT, YESNO_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + 84, y0 + 64, "NORM. STANDARDPROFIL", 4096, 0);
    Add_Logical_Button_to_PS(x0 + 253, y0 + 52, 1, 23, &parametric, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER,
                             YESNO_BUTTON_LAYOUT, YESNO_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + 302, y0 + 64, "PARAMETR.", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 94, "Fam:", 4096, 0);
    struct FamilyButton {
        const char* letter;
        int value;
    };
    FamilyButton buttons[6] = {{" ", 0}, {" ", 0}, {" ", 0}, {" ", 0}, {" ", 0}, {" ", 0}};
    if (type == 0) {
        const FamilyButton b[6] = {{"W", 12}, {"S", 9}, {"M", 7}, {"I", 5}, {"H", 4}, {"D", 3}};
        for (int k = 0; k < 6; ++k) buttons[k] = b[k];
    } else if (type == 2) {
        buttons[4] = {"C", 2}, buttons[5] = {"U", 11};
    } else if (type == 3) {
        buttons[4] = {"\xAB", 1}, buttons[5] = {"T", 10};
    }
    const int xs[6] = {193, 166, 139, 112, 85, 58};
    // The family buttons only show the family: shown inactive, the letter beside each.
    for (int k = 0; k < 6; ++k) {
        Add_Alternativ_Button_to_PS(x0 + xs[k], y0 + 79, 0, 0, -1, buttons[k].value, nullptr, RADIO_BUTTON_LAYOUT,
                                    &family);
        Draw_Funny_Text_to_PS(x0 + xs[k] + 15, y0 + 94, buttons[k].letter, 4096, 0);
    }
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 118, "Bez:", 4096, 0);
    const int field = Add_Text_to_PS(x0 + 59, y0 + 105, 18, named ? 1 : -1, 0, g_buffer, 49);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 147, "Profilmanager ........", 4096, 0);
    const int manager = Add_Single_Button_to_PS(x0 + 197, y0 + 132, named ? 1 : -1, 7, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(manager, "Profilmanager");
    Draw_Funny_Text_to_PS(x0 + 254, y0 + 82, "BESCHREIBUNG", 4096, 0);
    const int haunch_button = Add_Logical_Button_to_PS(x0 + 327, y0 + 98, parametric ? 1 : -1, 22, &haunch, nullptr,
                                                       nullptr, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS(x0 + 258, y0 + 109, "gevoutet", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 74, y0 + 187, "STABANFANG", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 169, y0 + 187, "STABENDE", 4096, 0);
    const char* labels[4] = {"h", "b", "s", "t"};
    int start_fields[4], end_fields[4];
    for (int k = 0; k < 4; ++k) {
        const int y = y0 + 195 + 25 * k;
        Draw_Funny_Text_to_PS(x0 + 23, y + 13, labels[k], 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 35, y + 13, "cm", 4096, 0);
        start_fields[k] = Add_Float_to_PS(x0 + 71, y, 6, "%6.2f", parametric ? 1 : -1, 0, &start[k]);
        end_fields[k] = Add_Float_to_PS(x0 + 157, y, 6, "%6.2f", parametric && haunch ? 1 : -1, 0, &end[k]);
    }
    Add_Single_Button_to_PS(x0 + 17, y0 + 316, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    char help[16];
    std::snprintf(help, sizeof help, "#Q_STAHL_%02d", type);
    Add_Help_to_PS(x0 + 179, y0 + 316, 1, 0, 0, help);
    Add_Single_Button_to_PS(x0 + 339, y0 + 316, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 2 && parametric) {
            QTyp trial = *q;
            trial.import = nullptr;
            trial.type = type;
            trial.parametric = 1;
            trial.haunch = haunch;
            const int slots[4] = {0, 1, 6, 5};
            for (int k = 0; k < 4; ++k) trial.start_values[slots[k]] = start[k], trial.end_values[slots[k]] = end[k];
            const int fault = Section_Dimension_Fault(&trial);
            if (fault != SECTION_DIMS_OK) {
                Show_Section_Dimension_Fault(fault);
                continue;
            }
        }
        if (code == 2 || code == 3) break;
        if (code == 24) parametric = !named, named = !parametric;
        if (code == 23) named = !parametric;
        if (code == 7) {
            Set_Profilmanager_Default(g_kept.empty() ? nullptr : g_kept.c_str());
            Set_Profilmanager_Filter(Filter_Of(family));
            const char* chosen = Run_Profilmanager(1);
            if (!chosen) continue;
            const std::string d = Trimmed(chosen);
            const int found = Family_Of(d);
            if (!found) {
                Init_Message();
                Fill_Message("Fehler bei Profil\x81" "bernahme:");
                Fill_Message("falscher Querschnittstyp");
                Draw_Message();
                continue;
            }
            g_kept = d;
            Fill_Buffer(d);
            Change_Activity_PS(field, named ? 1 : -1);
            if (type == 0 || type == 2 || type == 3) family = found;
            continue;
        }
        if (code == 23 || code == 24 || code == 22) {
            Change_Activity_PS(field, named ? 1 : -1);
            Change_Activity_PS(manager, named ? 1 : -1);
            Change_Activity_PS(haunch_button, parametric ? 1 : -1);
            for (int k = 0; k < 4; ++k) {
                Change_Activity_PS(start_fields[k], parametric ? 1 : -1);
                Change_Activity_PS(end_fields[k], parametric && haunch ? 1 : -1);
            }
        }
    }
    if (code == 2) {
        q->parametric = !named;
        q->series = family;
        q->haunch = haunch;
        q->series_index = 0x10000;
        const std::string d = Trimmed(g_buffer);
        std::memset(q->name, 0, sizeof q->name);
        std::strncpy(q->name, d.c_str(), QTYP_NAME_SIZE - 1);
        std::memset(g_defaults[type], 0, sizeof g_defaults[type]);
        std::strncpy(g_defaults[type], d.c_str(), sizeof g_defaults[type] - 1);
        g_kept = d;
        if (!d.empty() && type == 0 && Family_Of(d) >= 1) {
            const int f = Family_Of(d);
            if (f == 3 || f == 4 || f == 5 || f == 7 || f == 9 || f == 12) q->series = f;
        }
        const int slots[4] = {0, 1, 6, 5};
        for (int k = 0; k < 4; ++k) q->start_values[slots[k]] = start[k], q->end_values[slots[k]] = end[k];
    }
    Undefine_Prop_Sheet();
    g_cx += dx, g_cy += dy;
}

void Edit_Assistents_Stahl_QTyp(int type, SectionData* data) {
    if (!data || !data->cross_section) {
        std::fputs("Edit_Assistents_Stahl_QTyp: sbeam=0?!\n", stdout);
        return;
    }
    QTyp* q = static_cast<QTyp*>(data->cross_section);
    switch (type) {
        case 0: case 1: case 2: case 3: case 4: case 5: Edit_Steel_Profile(type, q); break;
        case 6: Edit_Steel_Tube_Profile(type, q); break;
        case 7: Edit_Steel_Special_Profile_7(type, q); break;
        case 8: Edit_Steel_Special_Profile_8(type, q); break;
        case 9: Edit_Steel_Special_Profile_9(type, q); break;
        case 10: Edit_Flat_Steel(type, q); break;
        case 12: Edit_Steel_Special_Profile_12(type, q); break;
        case 999: QTyp_Edit_Import(q); break;
        default: break;   // 11 has no sheet
    }
}
