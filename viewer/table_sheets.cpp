// The property sheets of the line tables and the area tables.
#include "viewer/table_sheets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/keyfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/message.h"
#include "viewer/sheet_controls.h"
#include "viewer/table_keyfile.h"
#include "viewer/table_kind_ops.h"
#include "viewer/table_props.h"

namespace {

// A sheet's centre, the screen's middle on first use, moved with the sheet.
struct Centre {
    bool set = false;
    int x = 0, y = 0;
    void init()
    {
        if (!set)
            x = NPIXEL_X / 2, y = NPIXEL_Y / 2, set = true;
    }
    void moveWithSheet()
    {
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        x += dx, y += dy;
    }
};
Centre lineCentre, areaCentre;

void frame(int x0, int y0, int x1, int y1, int ox, int oy, const char* heading, int hx, int hy)
{
    Draw_Funny_Area_to_PS(3, ox + x0, oy + y0, ox + x1, oy + y1, 0);
    if (heading)
        Draw_Funny_Text_to_PS(ox + hx, oy + hy, heading, 0, 0);
}

// The store/load action of the copy button: 1 when settings were loaded
// (the sheet is to be built again), else 0.
int copyAction(TableProps* table)
{
    const int keyfile = Open_Desk_KeyFile();
    const int key = Table_Settings_Key(table->flags);
    char name[32] = {};
    const char* program = CurOb_Programname();
    switch (Edit_CopyAction_of_PS(keyfile, key, name, program ? program : "")) {
    case 1:
        Store_Table_Settings(keyfile, key, name, table);
        return 0;
    case 2:
        if (Load_Table_Settings(keyfile, key, name, table)) {
            table->setTitle(name);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

// ---- line tables ----------------------------------------------------------

struct LineSheet {
    TableProps* table;
    int boundary = 0, extremes = 0, intermediate = 0, mode = 0;
    double distance = 0, origin = 0, limitPercent = 0, limitAbsolute = 0, devPercent = 0, devAbsolute = 0;
    int list = 0, distanceField = 0, originField = 0, devPercentField = 0, devAbsoluteField = 0;

    void load()
    {
        boundary = (table->options & 0x1) ? 1 : 0;
        extremes = (table->options & 0x2) ? 1 : 0;
        intermediate = (table->options & 0x4) ? 1 : 0;
        mode = int((table->options >> 8) & 0xF);
        distance = table->spacing[0], origin = table->origin[0];
        limitPercent = table->limitPercent, limitAbsolute = table->limitAbsolute;
        devPercent = table->origin[1], devAbsolute = table->spacing[1];
    }
    void store()
    {
        table->options = (table->options & ~0xF07u) | (boundary ? 0x1u : 0) | (extremes ? 0x2u : 0)
                         | (intermediate ? 0x4u : 0) | (uint32_t(mode & 0xF) << 8);
        table->spacing[0] = distance, table->origin[0] = origin;
        table->limitPercent = limitPercent, table->limitAbsolute = limitAbsolute;
        table->origin[1] = devPercent, table->spacing[1] = devAbsolute;
    }
    int activity(bool on) const { return on ? 1 : -1; }
    void activities()
    {
        Change_Activity_PS(list, activity(intermediate));
        Change_Activity_PS(distanceField, activity(intermediate && mode == 2));
        Change_Activity_PS(originField, activity(intermediate && mode == 2));
        Change_Activity_PS(devPercentField, activity(intermediate && mode == 1));
        Change_Activity_PS(devAbsoluteField, activity(intermediate && mode == 1));
    }
    void define()
    {
        lineCentre.init();
        int x0 = lineCentre.x - 199, y0 = lineCentre.y - 153, x1 = lineCentre.x + 199, y1 = lineCentre.y + 152;
        Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        lineCentre.x = (x0 + x1 + 1) / 2, lineCentre.y = (y0 + y1 + 1) / 2;
        const int buffer = pxBuff(-1);
        Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Linientabelleneigenschaften", 21, 1);
        load();
        Add_Labelled_Check_Box(x0 + 33, y0 + 70, 1, 0, &boundary, "Randwerte");
        Add_Labelled_Check_Box(x0 + 33, y0 + 94, 1, 0, &extremes, "Extremalwerte");
        Add_Labelled_Check_Box(x0 + 33, y0 + 118, 1, 23, &intermediate, "Zwischenwerte");
        list = Add_Stringlist_to_PS(x0 + 60, y0 + 138, 1, 25, 12, 2, 2, &mode);
        Fill_Stringlist_of_PS(list, "alle");
        Fill_Stringlist_of_PS(list, "optimiert");
        distanceField = Add_Float_to_PS(x0 + 297, y0 + 73, 6, "%6.2f", 1, 0, &distance);
        originField = Add_Float_to_PS(x0 + 297, y0 + 101, 6, "%6.2f", 1, 0, &origin);
        Add_Float_to_PS(x0 + 108, y0 + 233, 8, "%8.2f", 1, 0, &limitPercent);
        Add_Float_to_PS(x0 + 108, y0 + 203, 8, "%8.2f", 1, 0, &limitAbsolute);
        devPercentField = Add_Float_to_PS(x0 + 297, y0 + 233, 8, "%8.2f", 1, 0, &devPercent);
        devAbsoluteField = Add_Float_to_PS(x0 + 297, y0 + 203, 8, "%8.2f", 1, 0, &devAbsolute);
        Add_Single_Button_to_PS(x0 + 24, y0 + 277, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        const int copy = Add_Single_Button_to_PS(x0 + 129, y0 + 277, 1, 36, "Kopieren", nullptr, 0);
        Set_Comment_to_Button_PS(copy, "SPEICHERN / LADEN");
        Add_Help_to_PS(x0 + 246, y0 + 277, 1, 0, 0, "QXB:LineTableSheet");
        Add_Single_Button_to_PS(x0 + 349, y0 + 277, 1, 4, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_Break_Button(2);
        activities();
        Activate_Prop_Sheet();
        frame(9, 40, 199, 168, x0, y0, "Zu druckende Werte", 20, 58);
        frame(198, 40, 388, 168, x0, y0, "Interpolation", 209, 58);
        frame(9, 167, 199, 269, x0, y0, "Grenze im Ausdruck", 20, 185);
        frame(198, 167, 388, 269, x0, y0, "Abweichung bei Optimierung", 209, 185);
        for (int dx : {0, 189}) {
            Draw_Funny_Text_to_PS(x0 + 20 + dx, y0 + 219, "absolut", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20 + dx, y0 + 249, "prozentual", 0, 0);
        }
        Draw_Funny_Text_to_PS(x0 + 209, y0 + 89, "Abstand", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 209, y0 + 117, "Ursprung", 0, 0);
        pxBuff(buffer);
        msStCu(x0 + 32, y0 + 286);
    }
    void close()
    {
        lineCentre.moveWithSheet();
        Undefine_Prop_Sheet();
    }
};

int editLineTable(TableProps* table)
{
    table->refresh();
    TablePropsSettings entry;
    table->getSettings(&entry);
    LineSheet s{table};
    s.define();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 23 || code == 25) {
            s.activities();
        } else if (code == 4) {
            s.store();
            s.close();
            return 1;
        } else if (code == 2 || code < 0) {
            s.close();
            table->setSettings(&entry);
            return 0;
        } else if (code == 36) {
            s.store();
            if (copyAction(table)) {
                s.close();
                s.define();
            }
        }
    }
}

// ---- area tables ----------------------------------------------------------

struct AreaSheet {
    TableProps* table;
    int layout = 0, scope = 0, areaAuto = 0, spacingAuto = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0, dx = 0, dy = 0, ox = 0, oy = 0, limitPercent = 0,
           limitAbsolute = 0;
    int x0 = 0, y0 = 0;
    int layoutList = 0, scopeList = 0, areaBox = 0, spacingBox = 0;
    int areaFields[4] = {}, rasterFields[4] = {}, limitFields[2] = {};
    int shownMode = -1;

    bool locked() const { return (table->flags & 0x58) != 0; }
    bool rasterMode() const { return table->layout != 0 && table->layout != 3 && !locked(); }
    void loadFields()
    {
        minX = table->areaMinX, maxX = table->areaMaxX, minY = table->areaMinY, maxY = table->areaMaxY;
        dx = table->spacing[0], dy = table->spacing[1], ox = table->origin[0], oy = table->origin[1];
    }
    void activities()
    {
        const bool raster = rasterMode();
        const int areaOn = !(table->flags & 0x4) ? -1 : (locked() ? -1 : 1);
        for (int f : areaFields)
            Change_Activity_PS(f, areaOn);
        const int rasterOn = raster ? ((table->flags & 0x2) ? 1 : -1) : 0;
        for (int f : rasterFields)
            Change_Activity_PS(f, rasterOn);
        Change_Activity_PS(spacingBox, raster ? 1 : 0);
        for (int f : limitFields)
            Change_Activity_PS(f, raster ? 0 : (locked() ? -1 : 1));
    }
    // The texts of the left panel, redrawn when the mode changes.
    void drawPanel()
    {
        const int mode = rasterMode() ? 1 : 0;
        if (mode == shownMode)
            return;
        shownMode = mode;
        static const int panels[3][4] = {{14, 127, 197, 152}, {14, 160, 197, 237}, {14, 244, 197, 321}};
        const int fg = pxFgc(GetKWXColor(-1));
        for (const auto& r : panels)
            pxRect(x0 + r[0], y0 + r[1], x0 + r[2], y0 + r[3]);
        pxFgc(fg);
        if (mode) {
            Draw_Funny_Text_to_PS(x0 + 40, y0 + 145, "Gitterabstand automatisch", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 175, "Gitterabstand", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 199, "x-Richtung", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 226, "y-Richtung", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 259, "Gitterursprung", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 284, "x-Richtung", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 311, "y-Richtung", 0, 0);
            for (int y : {199, 226, 284, 311})
                Draw_Funny_Text_to_PS(x0 + 175, y0 + y, "m", 0, 0);
        } else {
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 175, "Grenze im Ausdruck", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 199, "prozentual", 0, 0);
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 226, "absolut", 0, 0);
        }
    }
    void define()
    {
        areaCentre.init();
        int a = areaCentre.x - 205, b = areaCentre.y - 169, c = areaCentre.x + 204, d = areaCentre.y + 168;
        Check_Prop_Sheet_Frames(&a, &b, &c, &d);
        areaCentre.x = (a + c + 1) / 2, areaCentre.y = (b + d + 1) / 2;
        Define_Prop_Sheet(a, b, c, d, 1, 1, "Tabelleneigenschaften", 21, 1);
        x0 = a, y0 = b - 28;
        layout = int(table->layout), scope = int(table->scope);
        areaAuto = (table->flags & 0x4) ? 0 : 1;
        spacingAuto = (table->flags & 0x2) ? 0 : 1;
        limitPercent = table->limitPercent, limitAbsolute = table->limitAbsolute;
        loadFields();
        layoutList = Add_Stringlist_to_PS(x0 + 9, y0 + 94, locked() ? -1 : 1, 23, 20, 4, 4, &layout);
        Fill_Stringlist_of_PS(layoutList, "in den Knoten");
        Fill_Stringlist_of_PS(layoutList, "in den Rasterpunkten");
        Fill_Stringlist_of_PS(layoutList, "als Min/Max-Raster");
        if (table->flags & 0x40)
            Fill_Stringlist_of_PS(layoutList, "der Bauteile");
        const bool selection = table->selectionPart && table->selectionPart != table->viewPart;
        scopeList = Add_Stringlist_to_PS(x0 + 208, y0 + 94, selection ? 1 : -1, 12, 20, 2, 2, &scope);
        Fill_Stringlist_of_PS(scopeList, "Gesamtsystem");
        Fill_Stringlist_of_PS(scopeList, "ausgew\x84hlte Bauteile");
        areaBox = Add_Labelled_Check_Box(x0 + 215, y0 + 133, locked() ? -1 : 1, 7, &areaAuto, "Ausschnitt automatisch");
        areaFields[0] = Add_Float_to_PS(x0 + 290, y0 + 183, 9, "%9.2f", 1, 14, &minX);
        areaFields[1] = Add_Float_to_PS(x0 + 290, y0 + 210, 9, "%9.2f", 1, 13, &maxX);
        areaFields[2] = Add_Float_to_PS(x0 + 290, y0 + 268, 9, "%9.2f", 1, 16, &minY);
        areaFields[3] = Add_Float_to_PS(x0 + 290, y0 + 295, 9, "%9.2f", 1, 15, &maxY);
        spacingBox = Add_Logical_Button_to_PS(x0 + 17, y0 + 133, 1, 8, &spacingAuto, nullptr, nullptr,
                                              CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
        Set_Comment_to_Button_PS(spacingBox, "Gitterabstand automatisch");
        rasterFields[0] = Add_Float_to_PS(x0 + 91, y0 + 183, 9, "%9.2f", 1, 18, &dx);
        rasterFields[1] = Add_Float_to_PS(x0 + 91, y0 + 210, 9, "%9.2f", 1, 17, &dy);
        rasterFields[2] = Add_Float_to_PS(x0 + 91, y0 + 268, 9, "%9.2f", 1, 20, &ox);
        rasterFields[3] = Add_Float_to_PS(x0 + 91, y0 + 295, 9, "%9.2f", 1, 19, &oy);
        limitFields[0] = Add_Float_to_PS(x0 + 91, y0 + 183, 9, "%9.2f", 1, 18, &limitPercent);
        limitFields[1] = Add_Float_to_PS(x0 + 91, y0 + 210, 9, "%9.2f", 1, 17, &limitAbsolute);
        Add_Single_Button_to_PS(x0 + 22, y0 + 337, 1, 6, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        const int copy = Add_Single_Button_to_PS(x0 + 130, y0 + 337, 1, 3, "Kopieren", nullptr, 0);
        Set_Comment_to_Button_PS(copy, "SPEICHERN / LADEN");
        Add_Help_to_PS(x0 + 250, y0 + 337, 1, 0, 0, "QXB:TableSheet");
        Add_Single_Button_to_PS(x0 + 364, y0 + 337, 1, 4, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_Break_Button(6);
        activities();
        Activate_Prop_Sheet();
        frame(10, 123, 201, 325, x0, y0, "Ergebnisse", 20, 88);
        frame(208, 123, 399, 325, x0, y0, "Ausschnitt", 218, 88);
        for (int left : {10, 208}) {
            Draw_Funny_Line_to_PS(x0 + left, y0 + 156, x0 + left + 191, y0 + 156, 0);
            Draw_Funny_Line_to_PS(x0 + left, y0 + 240, x0 + left + 191, y0 + 240, 0);
        }
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 175, "x-Ausschnitt", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 199, "Minimum", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 226, "Maximum", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 259, "y-Ausschnitt", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 284, "Minimum", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 220, y0 + 311, "Maximum", 0, 0);
        for (int y : {199, 226, 284, 311})
            Draw_Funny_Text_to_PS(x0 + 374, y0 + y, "m", 0, 0);
        shownMode = -1;
        drawPanel();
        msStCu(x0 + 30, y0 + 345);
    }
    void refresh()
    {
        table->refresh();
        loadFields();
        activities();
    }
    void close()
    {
        areaCentre.moveWithSheet();
        Undefine_Prop_Sheet();
    }
};

int editAreaTable(TableProps* table)
{
    table->refresh();
    TablePropsSettings entry;
    table->getSettings(&entry);
    AreaSheet s{table};
    s.define();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        bool refresh = false, takeOver = false;
        switch (code) {
        case 12:
            table->scope = uint32_t(s.scope);
            table->valuePart = table->scope == 1 ? table->selectionPart : table->viewPart;
            table->clearUnbound();
            refresh = true;
            break;
        case 7:
            table->flags = s.areaAuto ? (table->flags & ~0x4u) : (table->flags | 0x4u);
            refresh = true;
            break;
        case 8:
            table->flags = s.spacingAuto ? (table->flags & ~0x2u) : (table->flags | 0x2u);
            refresh = true;
            break;
        case 23:
            table->layout = uint32_t(s.layout);
            refresh = true;
            break;
        case 17:
        case 18: {
            double& field = code == 18 ? s.dx : s.dy;
            if (field <= 0) {
                Show_Difference_Value_Error();
                field = table->spacing[code == 18 ? 0 : 1];
                break;
            }
            takeOver = true;
            break;
        }
        case 13: case 14: case 15: case 16: case 19: case 20:
            takeOver = true;
            break;
        case 4:
            s.close();
            return 1;
        case 6:
            s.close();
            table->setSettings(&entry);
            return 0;
        case 3:
            if (copyAction(table)) {
                s.close();
                s.define();
            }
            break;
        default:
            if (code < 0) {
                s.close();
                table->setSettings(&entry);
                return 0;
            }
            break;
        }
        if (takeOver) {
            if (code != 13 && code != 14 && code != 15 && code != 16) {
                table->origin[0] = s.ox, table->origin[1] = s.oy;
                if (s.dx != table->spacing[0] || s.dy != table->spacing[1]) {
                    table->spacing[0] = s.dx, table->spacing[1] = s.dy;
                    table->flags |= 0x2;
                    s.spacingAuto = 0;
                }
            }
            if (s.minX != table->areaMinX || s.maxX != table->areaMaxX || s.minY != table->areaMinY
                || s.maxY != table->areaMaxY) {
                table->areaMinX = std::min(s.minX, s.maxX), table->areaMaxX = std::max(s.minX, s.maxX);
                table->areaMinY = std::min(s.minY, s.maxY), table->areaMaxY = std::max(s.minY, s.maxY);
                table->areaEmpty = false;
                if (s.areaAuto) {
                    table->flags |= 0x4;
                    s.areaAuto = 0;
                }
            }
            table->limitPercent = s.limitPercent, table->limitAbsolute = s.limitAbsolute;
            s.activities();
        }
        if (refresh)
            s.refresh();
        s.drawPanel();
    }
}

// The edit operation of a table kind: the sheet on a temporary table.
void* editSettings(void* record, uint32_t kindFlags, int kind)
{
    if (!record)
        return nullptr;
    const TableKindOps* ops = Get_Table_Kind_Ops(kind);
    TableProps temporary("", kindFlags, 0, 0);
    temporary.setSettings(static_cast<const TablePropsSettings*>(record));
    if (!Edit_Table_Props(&temporary))
        return nullptr;
    void* answer = record;
    if (record == ops->defaults()) {
        answer = std::malloc(sizeof(TablePropsSettings));
        if (!answer)
            return nullptr;
        std::memcpy(answer, record, sizeof(TablePropsSettings));
    }
    temporary.getSettings(static_cast<TablePropsSettings*>(answer));
    return answer;
}

} // namespace

int Edit_Table_Props(TableProps* table)
{
    if (!table)
        return 0;
    return (table->flags & 0x8) ? editLineTable(table) : editAreaTable(table);
}

void* Edit_Area_Table_Settings(void* record) { return editSettings(record, 0x1, 1); }
void* Edit_Line_Table_Settings(void* record) { return editSettings(record, 0x8, 2); }
