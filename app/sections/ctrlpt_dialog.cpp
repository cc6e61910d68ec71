// ctrlpt_dialog.cpp - the dialog "Kontrollpunkte" and its sheet
// "Druckoptionen".  The tables hold copies of the points; the list itself
// is replaced only when the user confirms.
#include "app/sections/ctrlpt_dialog.h"

#include <cstdio>
#include <cstring>
#include <deque>

#include "app/window/shell_state.h"
#include "brellib/system/ctrlpts.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/rowtable.h"
#include "ui/viewarea.h"

namespace {

constexpr int kKinds = 4;
constexpr int kRowHeight = 65;
constexpr int kFont = 0x1000;
constexpr int kSheetW = 780, kSheetH = 470;

// Dialog state kept between calls.
int g_tab = 2;                     // current tab: 1 "Auflager", 2 "Abschnitt"
bool g_options_centre_set = false;
int g_options_cx = 0, g_options_cy = 0;

// State of one run of the dialog.
struct Run {
    int head = -1, area = -1;
    int tables[kKinds] = {-1, -1, -1, -1};
    int tab_click = 0;
    int button = 0;
    std::deque<int> button_active;   // per drawn row: "Druckoptionen" usable
};
Run *g_run = nullptr;

const int kButtonValues[3] = {1, 2, 3};   // "abbrechen", "Hilfe", "bestaetigen"
const char *const kButtonHints[3] = {"abbrechen", "Hilfe", "best\x84tigen"};

void Pad_Name(char *out, const char *name) {
    std::memset(out, ' ', 90);
    out[90] = '\0';
    if (!name) return;
    const size_t n = std::strlen(name);
    std::memcpy(out, name, n < 90 ? n : 90);
}

// The name with leading and trailing blanks removed; empty when only blanks.
void Trim_Name(const char *in, char *out) {
    const char *a = in;
    while (*a == ' ') ++a;
    size_t n = std::strlen(a);
    while (n > 0 && a[n - 1] == ' ') --n;
    std::memcpy(out, a, n);
    out[n] = '\0';
}

CtrlPtRow Row_Of(const ControlPoint *p) {
    CtrlPtRow r{};
    r.from_end = p->from_end;
    r.export_forces = p->export_forces;
    r.detail = p->detail;
    r.print_mode = p->print_mode;
    r.colour = p->colour;
    r.print_flags = p->print_flags;
    r.number = p->number;
    r.s = p->s;
    r.x = p->x;
    r.y = p->y;
    Pad_Name(r.name, p->name);
    return r;
}

CtrlPtRow Template_Row(int kind) {
    CtrlPtRow r{};
    r.number = 1;
    r.colour = kind == 1 ? 2 : 0;
    r.export_forces = 1;
    r.detail = 1;
    r.print_mode = 1;
    r.print_flags = Pack_CtrlPt_Print_Flags(Get_CtrlPt_Standard_Options(kind == 1 || kind == 4 ? 1 : 2));
    Pad_Name(r.name, nullptr);
    return r;
}

// The kind whose table a row belongs to, from the table that draws it.
int g_drawing_kind = 2;

void Redraw_Table() {
    if (!g_run) return;
    Clear_View_Area(g_run->area);
    g_run->button_active.clear();
    g_drawing_kind = g_tab;
    Draw_Row_Table(g_run->tables[g_tab - 1]);
    Show_View_Area(g_run->area);
}

void Redraw_Head() {
    if (!g_run) return;
    Clear_View_Area(g_run->head);
    Draw_CtrlPt_Dialog_Head(g_run->head, &g_run->button);
    Show_View_Area(g_run->head);
}

// Replaces the list by the rows of the four tables and sorts it.
void Take_Rows() {
    Free_Control_Points();
    for (int kind = 1; kind <= kKinds; ++kind) {
        const int t = g_run->tables[kind - 1];
        for (void *v = First_Row_Table_Row(t); v; v = Next_Row_Table_Row(t)) {
            const auto *r = static_cast<const CtrlPtRow *>(v);
            ControlPoint *p = New_CtrlPt(kind);
            if (!p) continue;
            p->number = int(r->number);
            p->from_end = r->from_end;
            p->colour = r->colour;
            p->export_forces = r->export_forces;
            p->detail = r->detail;
            p->print_mode = r->print_mode;
            p->print_flags = r->print_flags;
            p->s = r->s;
            p->x = r->x;
            p->y = r->y;
            char name[91];
            Trim_Name(r->name, name);
            Set_CtrlPt_Name(p, name);
        }
    }
    Sort_CtrlPts();
}

}  // namespace

void Draw_CtrlPt_Tabs(int x0, int y0, int x1, int y1, void *) {
    const int row = g_tab == 1 ? 0 : 26;
    pxDrawPartialTransparentDIB("CtrlPntReg.bmp", 0, row, x1 - x0, row + 25, x0, y0, x1, y0 + 25, 210, -1, 192, 192,
                                192);
    (void)y1;
}

void Draw_CtrlPt_Dialog_Head(int head, int *button_target) {
    int w = 0, h = 0;
    Get_View_Area_Size(head, &w, &h);
    Add_Drawing_to_View_Area(head, 0, 4, w - 110, 30, nullptr, Draw_CtrlPt_Tabs);
    if (g_run) {
        Add_Hot_Area_to_View_Area(head, 0, 4, 100, 30, 1, &g_run->tab_click);
        Set_Hot_Area_Hint(head, "Auflager", kFont, BLACK_CI, 0);
        Add_Hot_Area_to_View_Area(head, 101, 4, 200, 30, 2, &g_run->tab_click);
        Set_Hot_Area_Hint(head, "Abschnitt", kFont, BLACK_CI, 0);
    }
    for (int i = 0; i < 3; ++i)
        Add_Picture_Button_to_View_Area(head, w - 105 + i * 34, 2, 29, 29, "SniSelct.bmp", i * 29, WHITE_CI, 0,
                                        kButtonHints[i], kButtonValues[i], button_target, nullptr);
}

int Draw_CtrlPt_Row(int mode, int area, int x, int y, void *data) {
    if (mode != 1 || !data) return 1;
    auto *r = static_cast<CtrlPtRow *>(data);
    const int kind = g_drawing_kind;
    if (r->open_options) {
        r->open_options = 0;
        Edit_CtrlPt_Print_Options(r, kind);
    }
    static View_Area_Choice ends[2], modes[3];
    ends[0] = {BLACK_CI, "Anfangsknoten"};
    ends[1] = {BLACK_CI, "Endknoten"};
    modes[0] = {BLACK_CI, "maximal"};
    modes[1] = {BLACK_CI, "standard"};
    modes[2] = {BLACK_CI, "individuell"};
    const bool section = kind == 2 || kind == 3;
    Add_Text_to_View_Area(area, x + 30, y + 16, section ? "Abschnitt" : "Auflager", kFont, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, x + 115, y + 16, &r->number, "%5.0f", kFont, BLACK_CI, nullptr);
    if (section) {
        Add_Text_to_View_Area(area, x + 183, y + 16, "Abstand", kFont, BLACK_CI, 0);
        Add_Number_Field_to_View_Area(area, x + 250, y + 16, &r->s, "%6.3f", kFont, BLACK_CI, nullptr);
        Add_Text_to_View_Area(area, x + 330, y + 16, "gemessen vom", kFont, BLACK_CI, 0);
        // the choices as wide as their longest entry ("Anfangsknoten", "individuell")
        Add_Choice_Field_to_View_Area(area, x + 440, y + 16, ends, kFont, 13, 2, &r->from_end, nullptr);
    }
    Add_Picture_Choice_Field_to_View_Area(area, x + 30, y + 26, "CtrlPntFlags.bmp", 34, 12, 4, 0, &r->colour,
                                          nullptr);
    Add_Checkbox_to_View_Area(area, x + 130, y + 37, "Schnittgr\x94\xE1" "enexport", kFont, BLACK_CI,
                              &r->export_forces, nullptr);
    Add_Checkbox_to_View_Area(area, x + 330, y + 37, "Detailnachweis", kFont, BLACK_CI, &r->detail, nullptr);
    Add_Choice_Field_to_View_Area(area, x + 460, y + 37, modes, kFont, 11, 3, &r->print_mode, &r->detail);
    if (g_run) {
        g_run->button_active.push_back(r->detail && r->print_mode == 2 ? 1 : 0);
        Add_Picture_Button_to_View_Area(area, x + 580, y + 22, 27, 21, "CtrlPntButs.bmp", 0,
                                        Nearest_RGB_Color(228, 228, 228), 0, "Druckoptionen", 1, &r->open_options,
                                        &g_run->button_active.back());
    }
    Add_Text_to_View_Area(area, x + 30, y + 58, "Text", kFont, BLACK_CI, 0);
    Add_Text_Field_to_View_Area(area, x + 74, y + 58, r->name, kFont, BLACK_CI, nullptr);
    Set_Text_Field_Width(area, 69);
    return 1;
}

namespace {

// The options of the sheet "Druckoptionen" in their order: option index,
// label, indent (0 a group heading), section rows only.
struct OptionLine {
    int option;
    const char *label;
    int indent;
    bool sections_only;
    int enabled_by;   // option whose tick makes it active, -1 always
};

void Add_Options(int area, int *f, int kind) {
    const bool section = kind == 2 || kind == 3;
    const char *forces = section ? "Schnittgr\x94\xE1" "en" : "Lagerreaktionen";
    const OptionLine lines[] = {
        {0, "Querschnittsinformationen", 0, true, -1},
        {1, "Lastfallergebnisse", 0, false, -1},
        {2, "Verformungen", 1, false, 1},
        {3, forces, 1, false, 1},
        {4, "Bezeichnungen", 1, false, 1},
        {5, "Lastkombinationen (zugeh\x94rige Gr\x94\xE1" "en)", 0, false, -1},
        {6, "Verformungen", 1, false, 5},
        {7, forces, 1, false, 5},
        {8, "Faktorisierung der Kombinationen", 1, false, 5},
        {9, nullptr, 1, false, 5},
        {10, "Nachweisprotokoll", 0, true, -1},
        {11, "lastkombinationsweise", 1, true, 10},
        {12, "zusammenfassend", 1, true, 10},
        {17, "Faktorisierung der Nachweisergebnisse", 1, true, 5},
        {13, nullptr, 1, true, 10},
        {14, "Zusammenfassung", 0, true, -1},
    };
    int y = 20;
    for (const OptionLine &l : lines) {
        if (l.sections_only && !section) continue;
        const int x = 30 + l.indent * 20;
        int *enabled = l.enabled_by >= 0 ? &f[l.enabled_by] : nullptr;
        if (l.option == 9) {
            Add_Radio_Button_to_View_Area(area, x, y, "ausf\x81hrlich", kFont, BLACK_CI, 1, &f[9], enabled);
            Add_Radio_Button_to_View_Area(area, x + 120, y, "zusammenfassend", kFont, BLACK_CI, 2, &f[9], enabled);
        } else if (l.option == 13) {
            Add_Radio_Button_to_View_Area(area, x, y, "lang", kFont, BLACK_CI, 1, &f[13], enabled);
            Add_Radio_Button_to_View_Area(area, x + 80, y, "mittel", kFont, BLACK_CI, 2, &f[13], enabled);
            Add_Radio_Button_to_View_Area(area, x + 160, y, "kurz", kFont, BLACK_CI, 3, &f[13], enabled);
        } else {
            Add_Checkbox_to_View_Area(area, x, y, l.label, l.indent ? kFont : kFont | VIEW_FONT_BOLD, BLACK_CI,
                                      &f[l.option], enabled);
        }
        y += 20;
    }
}

}  // namespace

int Edit_CtrlPt_Print_Options(CtrlPtRow *row, int kind) {
    if (!row) return 0;
    if (!g_options_centre_set) {
        g_options_cx = NPIXEL_X / 2;
        g_options_cy = NPIXEL_Y / 2;
        g_options_centre_set = true;
    }
    // wide enough for the longest option in the sheets' font
    int x0 = g_options_cx - 192, y0 = g_options_cy - 200, x1 = x0 + 384, y1 = y0 + 399;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    int f[CTRLPT_OPTION_COUNT];
    Unpack_CtrlPt_Print_Flags(row->print_flags, f);
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Druckoptionen", 12, 1);
    const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 34, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 15, y1 - 34, 1, 0, 0, "SYSTEM_JOXPROPS");
    Add_Single_Button_to_PS(x1 - 50, y1 - 34, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int area = Create_Scrollable_View_Area(x0 + 8, y0 + 32, x1 - 8, y1 - 44, 0, 1);
    Add_Escape_Area_to_PS(x0 + 8, y0 + 32, x1 - 8, y1 - 44, 1, 10);
    Set_Windows_Break_Button(3);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Add_Options(area, f, kind);
    Show_View_Area(area);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 10) {
            if (Edit_View_Area(area)) {
                Clear_View_Area(area);
                Add_Options(area, f, kind);
                Show_View_Area(area);
            }
            continue;
        }
        if (code == 2 || code == 3) break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_options_cx += dx;
    g_options_cy += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (code != 2) return 0;
    row->print_flags = Pack_CtrlPt_Print_Flags(f);
    return 1;
}

int Edit_Control_Points(void) {
    Run run;
    g_run = &run;
    int x0 = NPIXEL_X / 2 - kSheetW / 2, y0 = NPIXEL_Y / 2 - kSheetH / 2;
    int x1 = x0 + kSheetW - 1, y1 = y0 + kSheetH - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Kontrollpunkte", 10, 1);
    run.head = Create_Scrollable_View_Area(x0 + 8, y0 + 30, x1 - 8, y0 + 64, 0, 0);
    Set_View_Area_Color(run.head, WHITE_CI);
    Add_Escape_Area_to_PS(x0 + 8, y0 + 30, x1 - 8, y0 + 64, 1, 10);
    run.area = Create_Scrollable_View_Area(x0 + 8, y0 + 70, x1 - 8, y1 - 8, 0, 1);
    Add_Escape_Area_to_PS(x0 + 8, y0 + 70, x1 - 26, y1 - 8, 1, 11);
    Set_Windows_Break_Button(3);
    int w = 0, h = 0;
    Get_View_Area_Size(run.area, &w, &h);
    for (int kind = 1; kind <= kKinds; ++kind) {
        // the rows 30 pixels in: their numbers stand left of the row buttons
        const int t = Create_Row_Table(run.area, 14, 30, w - 30, kRowHeight, int(sizeof(CtrlPtRow)), Draw_CtrlPt_Row);
        run.tables[kind - 1] = t;
        const CtrlPtRow blank = Template_Row(kind);
        Set_Row_Table_Template(t, &blank);
        Set_Row_Table_Button(t, ROW_TABLE_DELETE, 7, 34);
        Set_Row_Table_Button(t, ROW_TABLE_DUPLICATE, 5, 13);
        Set_Row_Table_Button(t, ROW_TABLE_APPEND, 3, -2);
        Set_Row_Table_Button(t, ROW_TABLE_NUMBER, -9, 10);
        for (const ControlPoint *p = Get_First_CtrlPt(); p; p = p->next)
            if (p->kind == kind) {
                const CtrlPtRow r = Row_Of(p);
                Append_Row_Table_Row(t, &r);
            }
    }
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Redraw_Head();
    Redraw_Table();
    bool confirmed = false;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3) break;
        if (code == 10) {
            run.tab_click = 0;
            run.button = 0;
            Edit_View_Area(run.head);
            if (run.tab_click == 1 || run.tab_click == 2) {
                g_tab = run.tab_click;
                Redraw_Head();
                Redraw_Table();
            }
            switch (run.button) {
                case 1: open = false; break;
                case 2: Helpview("SPECIALPOINTS"); break;
                case 3: confirmed = true, open = false; break;
                default: break;
            }
        } else if (code == 11) {
            if (Handle_Row_Table_Mouse(run.tables[g_tab - 1])) Redraw_Table();
        }
    }
    if (confirmed) Take_Rows();
    Delete_Row_Tables_of_Area(run.area);
    Close_View_Area(run.area);
    Close_View_Area(run.head);
    Undefine_Prop_Sheet();
    g_run = nullptr;
    if (confirmed) {
        Shell_State().state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM;
        Request_Redraw(0);
    }
    return 1;
}

int App_Check_Editor_CtrlPts(void) { return Edit_Control_Points(); }
