// The EN 1990 page of the annex editor (see nad_pages.h): the partial
// factors of the four design situations and the combination factors, for
// buildings and for bridges, over the pictures that explain them.
#include "nad/nad_pages.h"

#include <string>

#include "nad/nad_paths.h"
#include "nad/nad_programs.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

constexpr int kPitch = 22;   // one value row
constexpr int kBridgePictureHeight = 40;   // the heading of a bridge table

int g_buildings_open = 1;
int g_bridges_open = 0;
int g_boxes_enabled = 1;
int g_fields_enabled = 0;

std::string picture(const char* name) {
    char path[1024];
    return NAD_Data_File(path, sizeof path, name) ? path : std::string("NAD\\") + name;
}

void gamma_row(int area, double* w, int y, int sup, int inf, const char* label) {
    Add_Text_to_View_Area(area, 14, y + 1, label, 4098, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, 262, y, &w[sup], "%5.2f", 4096, BLACK_CI, &g_fields_enabled);
    Add_Number_Field_to_View_Area(area, 321, y, &w[inf], "%5.2f", 4096, BLACK_CI, &g_fields_enabled);
}

void psi_row(int area, double* w, int y, const int* index, int count, const char* label) {
    static const int x[4] = {231, 281, 331, 381};
    Add_Text_to_View_Area(area, 14, y + 1, label, 4098, BLACK_CI, 0);
    for (int k = 0; k < count; ++k)
        if (index[k] > 0) Add_Number_Field_to_View_Area(area, x[k], y, &w[index[k]], "%4.2f", 4096, BLACK_CI,
                                                        &g_fields_enabled);
}

void section_head(int area, int y, int* open, const char* title, int colour) {
    Add_Box_to_View_Area(area, 10, y, 350, y + 19, colour);
    Add_Checkbox_to_View_Area(area, 35, y + 14, " ", 4096, BLACK_CI, open, &g_boxes_enabled);
    Add_Text_to_View_Area(area, 55, y + 15, title, 69632, BLACK_CI, 0);
}

void buildings(int area, double* w) {
    const std::string kbws = picture("NAD-Kbws.bmp");
    Add_Bitmap_File_to_View_Area(area, kbws.c_str(), 0, 30, 520, 1531, WHITE_CI);
    const int tops[4] = {124, 369, 613, 861};
    const int rows[4] = {5, 6, 7, 5};
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < rows[s]; ++r) {
            if (s == 2 && r == 5) continue;   // the earthquake table has no accidental row
            gamma_row(area, w, tops[s] + kPitch * r, NAD_EC0_Building_Gamma(s, r, 1), NAD_EC0_Building_Gamma(s, r, 0),
                      NAD_EC0_Building_Row_Label[r]);
        }
    int y = 1113;
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c) {
        const int index[4] = {NAD_EC0_Building_Psi0(c), NAD_EC0_Building_Psi1(c), NAD_EC0_Building_Psi2(c),
                              NAD_EC0_Building_Psi2E(c)};
        psi_row(area, w, y, index, 4, NAD_EC0_Category_Label[c]);
        y += kPitch;
        if (c == 2 || c == 5) y += kPitch;
    }
}

// One bridge picture with its value rows below; answers the y below them.
int bridge_gamma_table(int area, double* w, int y, const char* name, int situation) {
    const std::string p = picture(name);
    Add_Bitmap_File_to_View_Area(area, p.c_str(), 0, y, 382, y + kBridgePictureHeight, WHITE_CI);
    y += kBridgePictureHeight + 16;
    for (int r = 0; r < NAD_EC0_BRIDGE_ROWS; ++r) {
        if (r == 11 || r == 13 || r == 14) continue;
        gamma_row(area, w, y, NAD_EC0_Bridge_Gamma(situation, r, 1), NAD_EC0_Bridge_Gamma(situation, r, 0),
                  NAD_EC0_Bridge_Row_Label[r]);
        y += kPitch;
    }
    return y + 10;
}

int bridge_psi_table(int area, double* w, int y, const char* name, int rows, int (*index)(int, int),
                     const char* const* labels, bool rail) {
    const std::string p = picture(name);
    Add_Bitmap_File_to_View_Area(area, p.c_str(), 0, y, 382, y + kBridgePictureHeight, WHITE_CI);
    y += kBridgePictureHeight + 16;
    for (int r = 0; r < rows; ++r) {
        int i[3] = {index(r, 0), index(r, 1), index(r, 2)};
        // Railway rows 0, 1 and 8: psi1 is the factor a, which has no field.
        if (rail && (r == 0 || r == 1 || r == 8)) i[1] = 0;
        psi_row(area, w, y, i, 3, labels[r]);
        y += kPitch;
    }
    return y + 10;
}

void bridges(int area, double* w, int y) {
    y = bridge_gamma_table(area, w, y, "NAD_bridge_str_b.bmp", 0);
    y = bridge_gamma_table(area, w, y, "NAD_bridge_ausser.bmp", 1);
    y = bridge_gamma_table(area, w, y, "NAD_bridge_erdbeben.bmp", 2);
    y = bridge_gamma_table(area, w, y, "NAD_bridge_gebrauch.bmp", 3);
    y = bridge_psi_table(area, w, y, "NAD_bridge_str_psi.bmp", NAD_EC0_ROAD_ROWS, NAD_EC0_Road_Psi,
                         NAD_EC0_Road_Row_Label, false);
    y = bridge_psi_table(area, w, y, "NAD_bridge_fuss_psi.bmp", NAD_EC0_FOOT_ROWS, NAD_EC0_Foot_Psi,
                         NAD_EC0_Foot_Row_Label, false);
    y = bridge_psi_table(area, w, y, "NAD_bridge_bahn_psi.bmp", NAD_EC0_RAIL_ROWS, NAD_EC0_Rail_Psi,
                         NAD_EC0_Rail_Row_Label, true);
    // The factor a for one, two, three and more loaded tracks.
    static const char* const tracks[3] = {"a: 1 Gleis belastet", "a: 2 Gleise belastet", "a: 3 und mehr Gleise"};
    for (int t = 0; t < 3; ++t) {
        Add_Text_to_View_Area(area, 14, y + 1, tracks[t], 4098, BLACK_CI, 0);
        Add_Number_Field_to_View_Area(area, 281, y, &w[NAD_EC0_Rail_Track_Factor(t)], "%4.2f", 4096, BLACK_CI,
                                      &g_fields_enabled);
        y += kPitch;
    }
}

}  // namespace

int Edit_NAD_EC0(int area, NAD_EC0_Parameter* set, int editable) {
    if (!set) return 0;
    Load_Installed_Programs();
    g_fields_enabled = editable ? 1 : 0;
    Clear_View_Area(area);
    const int head = Nearest_Color_Index(83, 217, 190);
    const bool show_buildings = Is_NAD_Rule_Shown(0, 0) != 0;
    if (show_buildings) {
        section_head(area, 14, &g_buildings_open, "Faktoren f\x81r den Hochbau", head);
        if (g_buildings_open) buildings(area, set->Wert);
    }
    if (Is_NAD_Rule_Shown(0, 1)) {
        const int y = show_buildings && g_buildings_open ? 1555 : 14;
        section_head(area, y, &g_bridges_open, "Faktoren f\x81r den Br\x81" "ckenbau", head);
        if (g_bridges_open) bridges(area, set->Wert, y + 30);
    }
    Show_View_Area(area);
    return 1;
}
