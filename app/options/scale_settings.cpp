// scale_settings.cpp - drawing scale factors: record, text form and sheet.
#include "app/options/scale_settings.h"

#include <algorithm>

#include "app/window/shell_state.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

struct Bounds { double lo, hi; };
constexpr Bounds kBounds[SCALE_FACTOR_COUNT] = {
    {0.0, 1.0}, {0.2, 2.0}, {0.2, 2.0}, {0.2, 2.0}, {0.5, 1.5}};

ScaleSettings g_scale = {0, {1.0, 1.0, 1.0, 1.0, 1.0}};

double Clamp_Factor(int index, double v) {
    return std::clamp(v, kBounds[index].lo, kBounds[index].hi);
}

// Sheet position carried from one call to the next.
bool g_have_centre = false;
int g_cx = 0, g_cy = 0;

}  // namespace

ScaleSettings& Program_Scale_Settings() { return g_scale; }

double Scale_Factor_Min(int index) {
    return index >= 0 && index < SCALE_FACTOR_COUNT ? kBounds[index].lo : 1.0;
}
double Scale_Factor_Max(int index) {
    return index >= 0 && index < SCALE_FACTOR_COUNT ? kBounds[index].hi : 1.0;
}

double Get_Scale_Value(const ScaleSettings* record, int index) {
    if (!record || index < 0 || index >= SCALE_FACTOR_COUNT) return 1.0;
    return record->factors[index];
}

double Get_Scale_Factor(int index) { return Get_Scale_Value(&g_scale, index); }

int Read_Scale_Settings(FILE* file, ScaleSettings* record) {
    if (!file || !record) return 0;
    int count = 0, flag = 0;
    if (std::fscanf(file, " %d%d", &count, &flag) != 2) return 0;
    record->flag = flag;
    if (count > SCALE_FACTOR_COUNT) return 0;
    for (int i = 0; i < count; ++i) {
        double v = 0.0;
        if (std::fscanf(file, " %lf", &v) != 1) return 0;
        record->factors[i] = Clamp_Factor(i, v);
    }
    return 1;
}

int Write_Scale_Settings(FILE* file, const ScaleSettings* record) {
    if (!file || !record) return 0;
    bool ok = std::fprintf(file, "%d %d\n", SCALE_FACTOR_COUNT, record->flag) > 0;
    for (int i = 0; i < SCALE_FACTOR_COUNT; ++i)
        ok = std::fprintf(file, " %lf", record->factors[i]) > 0 && ok;
    ok = std::fprintf(file, "\n") > 0 && ok;
    return ok ? 1 : 0;
}

int Edit_Scale_Settings(ScaleSettings* record) {
    if (!g_have_centre) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
        g_have_centre = true;
    }
    if (!record) return 0;

    int x0 = g_cx - 148, y0 = g_cy - 125, x1 = g_cx + 148, y1 = g_cy + 125;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    g_cx = (x0 + x1) / 2;
    g_cy = (y0 + y1) / 2;
    int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Skalierungen", 8, 1);

    struct Row { const char* label; int y; int slider_y; int id; };
    static const Row rows[SCALE_FACTOR_COUNT] = {
        {"Querschnittsh\x94hen", 79, 72, 8}, {"Einzellasten", 102, 95, 1},
        {"Linienlasten", 125, 118, 2},        {"Kr\x84" "fte", 179, 172, 4},
        {"Grenzlinien", 202, 195, 6}};
    double values[SCALE_FACTOR_COUNT];
    for (int i = 0; i < SCALE_FACTOR_COUNT; ++i) {
        values[i] = Clamp_Factor(i, record->factors[i]);
        Add_Slide_Control_to_PS(x0 + 156, y0 + rows[i].slider_y, x0 + 276, y0 + rows[i].slider_y + 8,
                                1, rows[i].id, kBounds[i].lo, kBounds[i].hi, &values[i]);
    }
    Add_Single_Button_to_PS(x0 + 16, y0 + 222, 1, 13, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 136, y0 + 222, 1, 0, 0, "BREL_SCALE");
    Add_Single_Button_to_PS(x0 + 256, y0 + 222, 1, 15, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 24, y0 + 230);

    Activate_Prop_Sheet();
    pxBuff(buffer);
    for (int pass = 0; pass < 2; ++pass) {
        Draw_Funny_Text_to_PS(x0 + 13 + pass, y0 + 55, "Belastung", 0, 4096);
        Draw_Funny_Text_to_PS(x0 + 13 + pass, y0 + 155, "Ergebnisse", 0, 4096);
    }
    for (const Row& r : rows) {
        Draw_Funny_Text_to_PS(x0 + 22, y0 + r.y, r.label, 0, 4096);
        Draw_Funny_Text_to_PS(x0 + 146, y0 + r.y, "-", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 279, y0 + r.y, "+", 0, 0);
    }

    Set_Windows_Break_Button(13);   // Esc and the close box cancel
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int code = 0;
    do {
        code = Edit_Prop_Sheet();
    } while (code != 13 && code != 15);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx;
    g_cy += dy;

    if (code == 15) {
        for (int i = 0; i < SCALE_FACTOR_COUNT; ++i) record->factors[i] = Clamp_Factor(i, values[i]);
        Request_Redraw(2);
    }
    Undefine_Prop_Sheet();
    return code == 15 ? 1 : 0;
}
