// section_subdivision.cpp - the subdivision sheet of the section editor:
// its page (equal parts with a count, or a table of distances with their
// rest and sum), the sheet's loop, and the cut positions of the settings.
#include "app/sections/section_subdivision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui_runtime/kwxui.h"
#include "ui/rowtable.h"
#include "ui/viewarea.h"

namespace {

int g_cx = -1, g_cy = -1;   // sheet centre
int g_mode = 1;             // 1 equal parts, 2 distances
int g_from = 1;             // 1 from the start, 2 from the end
int g_count = 0;            // intermediate points of mode 1
int g_table = -1;           // the distance table of the open sheet

void Text(int area, int x, int y, const char* text, int font = 4096, int colour = -1) {
    Add_Text_to_View_Area(area, x, y, text, font, colour < 0 ? BLACK_CI : colour, 0);
}

// The wizard's form of the hint for a count out of range.
void Count_Message(int capacity) {
    char line[64];
    std::snprintf(line, sizeof line, "Bitte w\x84hlen Sie eine Zahl zwischen 0 und %d", capacity);
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

}  // namespace

void Set_Subdivision_Settings(int mode, int from, int count) {
    g_mode = mode == 2 ? 2 : 1;
    g_from = from == 2 ? 2 : 1;
    g_count = std::max(count, 0);
}

int Draw_Distance_Row(int mode, int area, int x, int y, void* row) {
    if (mode != 1 || !row) return 1;
    auto* r = static_cast<DistanceRow*>(row);
    Add_Number_Field_to_View_Area(area, x + 60, y + 10, &r->distance, "%7.3f", 4096, BLACK_CI, nullptr);
    if (Find_Row_Table_Row(g_table, row) > 1) Text(area, x + 42, y + 10, "+");
    return 1;
}

void Build_Subdivision_Page(int area, double* count, int capacity, double length) {
    if (count) {
        const double limit = std::max(capacity, 0);
        if (*count > limit || *count < 0.0) {
            Count_Message(capacity);
            *count = std::clamp(*count, 0.0, limit);
        }
    }
    Clear_View_Area(area);
    Text(area, 20, 25, "Abschnitt unterteilen");
    Add_Radio_Button_to_View_Area(area, 40, 45, "regelm\x84\xE1ig", 4096, BLACK_CI, 1, &g_mode, nullptr);
    Add_Radio_Button_to_View_Area(area, 40, 62, "unregelm\x84\xE1ig", 4096, BLACK_CI, 2, &g_mode, nullptr);
    if (g_mode == 1) {
        if (count) Add_Number_Field_to_View_Area(area, 25, 90, count, "%3.0f", 4096, BLACK_CI, nullptr);
        Text(area, 70, 90, "Zwischenpunkte");
    } else {
        Text(area, 20, 90, "gemessen von");
        Add_Radio_Button_to_View_Area(area, 40, 110, "Anfangspunkt (links)", 4096, BLACK_CI, 1, &g_from, nullptr);
        Add_Radio_Button_to_View_Area(area, 40, 127, "Endpunkt (rechts)", 4096, BLACK_CI, 2, &g_from, nullptr);
        Text(area, 220, 25, "Abst\x84nde in m");
        const int n = Count_Row_Table_Rows(g_table);
        double sum = 0.0;
        for (auto* r = static_cast<DistanceRow*>(First_Row_Table_Row(g_table)); r;
             r = static_cast<DistanceRow*>(Next_Row_Table_Row(g_table)))
            sum += r->distance;
        const double rest = length - sum;
        char text[32];
        Text(area, 198, 20 * n + 73, "Rest   +");
        std::snprintf(text, sizeof text, "%7.3f", rest);
        Text(area, 255, 20 * n + 73, text);
        Text(area, 198, 20 * n + 93, "Summe");
        std::snprintf(text, sizeof text, "%7.3f", length);
        Text(area, 255, 20 * n + 93, text);
        if (rest <= 0.0) Text(area, 318, 20 * n + 73, "??", 0x11000, Nearest_RGB_Color(255, 0, 0));
        for (int y : {20 * n + 78, 20 * n + 98, 20 * n + 101}) Add_Line_to_View_Area(area, 197, y, 311, y, BLACK_CI);
        Draw_Row_Table(g_table);
    }
    Show_View_Area(area);
}

int Run_Subdivision_Sheet(double length, int capacity, std::vector<double>* distances) {
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int x0 = g_cx - 188, x1 = g_cx + 188, y0 = g_cy - 161, y1 = g_cy + 161;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    g_cx = x0 + 188, g_cy = y0 + 161;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Abschnitt unterteilen", 22, 1);
    Draw_Funny_Area_to_PS(4, x0 + 11, y0 + 42, x0 + 367, y0 + 279, 0);
    Add_Single_Button_to_PS(x0 + 14, y0 + 294, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 176, y0 + 294, 1, 0, 0, "PALUN_MATERIAL_7");
    Add_Single_Button_to_PS(x0 + 338, y0 + 294, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int escape = Add_Escape_Area_to_PS(x0 + 11, y0 + 42, x0 + 354, y0 + 279, 1, 3);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_Scrollable_View_Area(x0 + 11, y0 + 42, x0 + 367, y0 + 279, 0, 1);
    msStCu(x0 + 22, y0 + 302);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    double count = g_count;
    g_table = Create_Row_Table(area, 40, 195, 325, 20, int(sizeof(DistanceRow)), Draw_Distance_Row);
    const DistanceRow blank{0.0};
    Set_Row_Table_Template(g_table, &blank);
    Set_Row_Table_Button(g_table, ROW_TABLE_DELETE, 0, -2);
    Set_Row_Table_Button(g_table, ROW_TABLE_DUPLICATE, 19, -2);
    Set_Row_Table_Button(g_table, ROW_TABLE_APPEND, 3, -2);
    Set_Row_Table_Button(g_table, ROW_TABLE_NUMBER, -8, 10);
    Set_Row_Table_Max_Rows(g_table, capacity);
    if (distances)
        for (double d : *distances) {
            const DistanceRow r{d};
            Append_Row_Table_Row(g_table, &r);
        }
    Build_Subdivision_Page(area, &count, capacity, length);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2 || (code == 0 && KWXUI_Input_Used_Up())) break;
        if (code != 3) continue;
        const int r = g_mode == 2 ? Handle_Row_Table_Mouse(g_table) : 0;
        if (r != 0 || Edit_View_Area(area)) Build_Subdivision_Page(area, &count, capacity, length);
    }
    g_cx += dx, g_cy += dy;
    count = std::clamp(count, 0.0, double(std::max(capacity, 0)));
    g_count = int(std::lround(count));
    if (distances) {
        distances->clear();
        for (auto* r = static_cast<DistanceRow*>(First_Row_Table_Row(g_table)); r;
             r = static_cast<DistanceRow*>(Next_Row_Table_Row(g_table)))
            distances->push_back(r->distance);
    }
    Delete_Row_Table(g_table);
    g_table = -1;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return code == 1 ? 1 : 0;
}

int Subdivision_Cuts(double length, const std::vector<double>& distances, double* cuts, int capacity) {
    if (!cuts || capacity <= 0) return 0;
    int n = 0;
    if (g_mode == 1) {
        const int parts = std::min(g_count, capacity);
        for (int i = 1; i <= parts; ++i) cuts[n++] = i * (length / (parts + 1));
        return n;
    }
    double s = 0.0;
    for (double d : distances) {
        if (!(d > 0.0)) continue;
        s += d;
        if (s < length && n < capacity) cuts[n++] = s;
    }
    if (g_from == 2) {
        std::reverse(cuts, cuts + n);
        for (int i = 0; i < n; ++i) cuts[i] = length - cuts[i];
    }
    return n;
}
