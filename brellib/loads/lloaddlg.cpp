// lloaddlg.cpp - the line-load sheet: loads in X, Y and Z in six shapes, a
// distributed torsional moment, self weight and temperatures, placed between
// two anchor nodes with offsets, with eccentricities (or section dimensions)
// and an angle, assigned to an action and a load case.  Its values, defaults
// and value memories live for the whole run.
#include <cmath>
#include <cstdio>

#include "brellib/loads/loaddlg.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw_lists.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// The position in this list is g.type, and the branches on g.type in this sheet depend on the
// order.
const char *const kTypes[7] = {"Streckenlasten in X-Richtung", "Streckenlasten in Y-Richtung",
                               "Streckenlasten in Z-Richtung", "Drillmoment um die X-Achse",
                               "Eigengewicht",                 "Temperatur in Y-Richtung",
                               "Temperatur in Z-Richtung"};

// The sheet's controls are bound to addresses of these members, and the values outlast one run of
// the sheet. Offsets a, e and the length l are in m, the eccentricities in cm.
struct Sheet {
    // Kind -1 means that no kind has been applied yet, so the next switch neither saves nor
    // restores remembered values.
    int type = 2, shape = 0, kind = -1;
    double start = 10.0, end = 10.0, ecc_y = 0.0, ecc_z = 0.0, angle = 0.0;
    double a = 0.0, e = 0.0, l = 0.0;
    int unify = 0;
    // Cell is the strip cell last picked; it becomes g.shape only in Draw_Line_Load_Shape_Strip,
    // which may overrule it for types with a fixed shape.
    int cell = 0;
    int first = 0, last = 1;
    // Mode 1 takes the temperatures as mean and difference, mode 2 as the two face values.
    int temp_mode = 1;
    // A set flag marks an entered value, a cleared one the value derived from the other two. One
    // flag of the three is clear at a time.
    int given[3] = {1, 0, 1};   // a, l, e
    int fields[3] = {-1, -1, -1}, boxes[3] = {-1, -1, -1};
    int ecc_fields[2] = {-1, -1}, start_field = -1, end_field = -1, angle_field = -1;
    int mode_buttons[2] = {-1, -1};
    int anchors[2] = {-1, -1};
    int strip = -1;
    int x0 = 0, y0 = 0;
} g;

// These values seed the next new load. A kind of -1 means that no sheet has been closed yet, and a
// Z load of shape 0 is offered.
struct Defaults {
    int kind = -1;
    int first = 0, last = 1;
    double start = 10.0, end = 10.0, a = 0.0, e = 0.0, ecc_y = 0.0, ecc_z = 0.0;
} g_defaults;

// Loads and temperatures share the same four fields with different meanings, eccentricities in one
// case and section dimensions in the other, so each family keeps its own set across a change of
// type.
struct {
    double start, end, ecc_y, ecc_z;
} g_load_memory = {10.0, 10.0, 0.0, 0.0}, g_temp_memory = {5.0, 10.0, 100.0, 100.0};
double g_self_memory = 25.0;

LoadDialogPlace g_place;

// The way back from Line_Load_Kind_Of is not one to one: kinds 28, 30 and 31 also show as shape 5.
// A load of kind 30 that is edited and accepted is therefore stored as kind 29.
void type_and_shape(int kind, int *type, int *shape) {
    static const int z[] = {23, 24, 25, 26, 27, 29}, y[] = {32, 33, 34, 35, 36, 38};
    for (int i = 0; i < 6; ++i) {
        if (kind == z[i]) { *type = 2; *shape = i; return; }
        if (kind == y[i]) { *type = 1; *shape = i; return; }
    }
    switch (kind) {
    case 28: case 30: case 31: *type = 2; *shape = 5; return;
    case 37: case 39: case 40: *type = 1; *shape = 5; return;
    case 41: *type = 0; *shape = 5; return;
    case 42: *type = 4; *shape = 0; return;
    case 43: *type = 6; *shape = 0; return;
    case 44: *type = 5; *shape = 0; return;
    case 45: *type = 3; *shape = 5; return;
    default: *type = 2; *shape = 0; return;
    }
}

bool temperature(int type) { return type == 5 || type == 6; }

void text_at(int x, int y, const char *text) {
    Draw_Funny_Text_to_PS(g.x0 + x, g.y0 + y, text, 4096, 2);
}

// The text is drawn twice, one pixel apart, which makes it look bold.
void caption(int x, int y, const char *text) {
    text_at(x, y, text);
    text_at(x + 1, y, text);
}

// Clears a part of the face (labels of the last pass); a field hidden there
// leaves the same face behind.
void background(int x0, int y0, int x1, int y1) {
    pxFgc(Prop_Sheet_Face_Color());
    pxRect(g.x0 + x0, g.y0 + y0, g.x0 + x1, g.y0 + y1);
}

// Both offsets count inward from their anchors: with anchors at 0 and 6 m, a = 1 and e = 2, the
// span is 3 m.
double span_of(double a, double e) { return Section_Abs_X(g.last, -e) - Section_Abs_X(g.first, a); }

void offsets_activity() {
    // Only shapes 4 and 5 have offsets, and in the unify case they are closed as well. The box of
    // the derived value is closed too, so a choice can only move the clear flag to another value.
    const bool offsets = (g.shape == 4 || g.shape == 5) && !g.unify;
    for (int i = 0; i < 3; ++i) {
        Change_Activity_PS(g.fields[i], offsets && g.given[i] ? 1 : -2);
        Change_Activity_PS(g.boxes[i], offsets && g.given[i] ? 1 : -1);
    }
}

// The first value in the order a, l, e whose flag is clear follows from the others.
void compute_offsets() {
    // With anchors at 0 and 6 m, l = 3 and e = 2, this is 4 - 3, so a = 1. The line for e works
    // the same way from the other end.
    if (!g.given[0]) g.a = Section_Abs_X(g.last, -g.e) - Section_Abs_X(g.first, g.l);
    else if (!g.given[1]) g.l = span_of(g.a, g.e);
    else if (!g.given[2]) g.e = Section_Abs_X(g.last, -g.l) - Section_Abs_X(g.first, g.a);
}

void strip_drawing(int x, int y, int, int, void *) { Draw_Line_Load_Shape_Strip(x, y); }

void redraw_pass() {
    // A change of kind can swap the values and zero the offsets, so it has to precede the
    // calculation of l.
    Switch_Line_Load_Kind(g.type, g.shape);
    g.l = span_of(g.a, g.e);
    // The strip's drawing routine is where g.shape is set from g.cell, so the picture column, the
    // field activities and the labels below take the shape after this call.
    Show_View_Area(g.strip);
    // picture of the load type and shape
    int row = 0, column = g.shape;
    // The bitmap is a grid with a pitch of 258 by 196 pixels. Types 0 to 2 have a row each with
    // the shape as column; the others have one fixed cell. Type 5, for instance, takes row 3 and
    // column 1, which starts at 258, 588.
    switch (g.type) {
    case 2: row = 0; break;
    case 1: row = 1; break;
    case 0: row = 2; break;
    case 3: row = 2; column = 4; break;
    case 4: row = 3; column = 2; break;
    case 5: row = 3; column = 1; break;
    default: row = 3; column = 0; break;
    }
    Draw_Funny_Area_to_PS(4, g.x0 + 16, g.y0 + 147, g.x0 + 278, g.y0 + 349, 1);
    pxDrawPartialTransparentDIB("lloads.bmp", 258 * column, 196 * row, 258 * column + 256,
                                196 * row + 194, g.x0 + 19, g.y0 + 149, g.x0 + 276, g.y0 + 347,
                                201, -1, 255, 251, 240);
    // the rows of the ordinates from under the caption line on: "Eingabe von"
    // reaches 11 pixels above its base line at 229
    background(285, 215, 635, 280);
    background(285, 140, 635, 165);
    offsets_activity();
    for (int f : g.ecc_fields) Change_Activity_PS(f, g.type == 4 ? 0 : 1);
    // Shape 2 starts at zero, so there is no start ordinate to enter.
    Change_Activity_PS(g.start_field, g.shape == 2 ? 0 : 1);
    // For the remaining shapes the end ordinate is either equal to the start or zero, and the code
    // sets it itself.
    const bool end_active = temperature(g.type) || g.shape == 1 || g.shape == 2 || g.shape == 5;
    Change_Activity_PS(g.end_field, end_active ? 1 : 0);
    if (temperature(g.type)) {
        Change_Activity_PS(g.angle_field, 0);
        for (int b : g.mode_buttons) Change_Activity_PS(b, 1);
    } else {
        Change_Activity_PS(g.angle_field, g.type == 1 || g.type == 2 ? 1 : 0);
        for (int b : g.mode_buttons) Change_Activity_PS(b, 0);
    }
    // to the right end of the row: the note on the mounting temperature
    // ends at x 628 in the fixed font
    background(287, 197, 635, 214);
    caption(291, 209, "Lastordinaten");
    if (g.type <= 2) {
        static const char *const axis[3] = {"x", "y", "z"};
        char label[8];
        // For a Z load the label is "qz" with shapes 0 and 4 and "qza" with shapes 1, 3 and 5;
        // shape 2 has only the end label "qze".
        if (g.shape == 0 || g.shape == 4) std::snprintf(label, sizeof label, "q%s", axis[g.type]);
        else if (g.shape != 2) std::snprintf(label, sizeof label, "q%sa", axis[g.type]);
        else label[0] = 0;
        if (label[0]) {
            text_at(295, 234, label);
            text_at(436, 234, "kN/m");
        }
        if (g.shape == 1 || g.shape == 2 || g.shape == 5) {
            std::snprintf(label, sizeof label, "q%se", axis[g.type]);
            text_at(295, 263, label);
            text_at(436, 263, "kN/m");
        }
        if (g.type >= 1) {
            text_at(491, 234, "\xDA");
            text_at(585, 234, "\xF8");
        }
    } else if (g.type == 3) {
        text_at(295, 234, "mxa");
        text_at(295, 263, "mxe");
        text_at(436, 234, "kNm/m");
        text_at(436, 263, "kNm/m");
    } else if (g.type == 4) {
        text_at(295, 234, "\xC0");
        text_at(436, 234, "kN/m\xFA");
    } else {
        // The labels must match temp_mode, since the same two fields hold mean and difference or
        // the two face values.
        text_at(295, 234, g.temp_mode == 1 ? "to" : "t+");
        text_at(295, 263, g.temp_mode == 1 ? "\xA3t" : "t-");
        text_at(436, 234, "K");
        text_at(436, 263, "K");
        // right of the caption "Lastordinaten", which ends at x 396 in the fixed font
        text_at(404, 209, "(bzgl. der Einbautemperatur)");
    }
    if (g.type <= 3) {
        text_at(314, 155, "\xA3Y");
        text_at(478, 155, "\xA3Z");
    } else if (g.type >= 5) {
        // For temperatures the two eccentricity fields hold section dimensions, hence the other
        // labels.
        text_at(314, 155, g.type == 5 ? "ba" : "ha");
        text_at(478, 155, g.type == 5 ? "be" : "he");
        text_at(501, 229, "Eingabe von");
    }
    if (g.type != 4) {
        text_at(422, 155, "cm");
        text_at(586, 155, "cm");
    }
}

// Such a load is stored with extent code 4, where a and e are ramp lengths and not distances from
// the anchors.
bool trapezoid() { return (g.type == 1 || g.type == 2) && g.shape == 4; }

int accept_checks() {
    // On the beam, as the input file's reader takes a load: a trapezoid
    // runs from anchor to anchor, its offsets are the lengths of its ramps.
    const double a = trapezoid() ? 0.0 : g.a, e = trapezoid() ? 0.0 : g.e;
    if (Refuse_Line_Off_Beam("Die Linienlast", Section_Abs_X(g.first, 0.0) + a, Section_Abs_X(g.last, 0.0) - e, g.a,
                             g.e))
        return 0;
    // For a trapezoid g.l is the constant part between the ramps: anchors 6 m apart with a = 3 and
    // e = 3 leave 0 and are refused.
    if (g.l <= 0.0) {
        Init_Message();
        Fill_Message("Die L\x84nge der Lastausbreitung");
        Fill_Message("muss gr\x94\xE1" "er als 0 sein!");
        Draw_Message();
        return 0;
    }
    // A zero at one end is accepted, only a true change of sign is not. Temperatures have shape 0
    // and so escape this test.
    if ((g.shape == 1 || g.shape == 5) &&
        ((g.start < 0.0 && g.end > 0.0) || (g.start > 0.0 && g.end < 0.0))) {
        Init_Message();
        Fill_Message("Bei Linienlasten m\x81ssen");
        Fill_Message("die beiden Lastordinaten");
        Fill_Message("das gleiche Vorzeichen haben!");
        Draw_Message();
        return 0;
    }
    // No value the input file would refuse when it is read again.
    if (Refuse_Sheet_Value(g.start, INPUT_MAX_LOAD, "Lastordinate", "") ||
        Refuse_Sheet_Value(g.end, INPUT_MAX_LOAD, "Lastordinate", "") ||
        Refuse_Sheet_Value(g.ecc_y, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm") ||
        Refuse_Sheet_Value(g.ecc_z, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t", "cm"))
        return 0;
    return 1;
}

}  // namespace

// Types 0 and 3 to 6 have one kind whatever the shape; for Y and Z loads a shape outside 0 to 5
// falls back to the first kind.
int Line_Load_Kind_Of(int type, int shape) {
    static const int y[] = {32, 33, 34, 35, 36, 38}, z[] = {23, 24, 25, 26, 27, 29};
    const bool in = shape >= 0 && shape <= 5;
    switch (type) {
    case 0: return 41;
    case 1: return in ? y[shape] : 32;
    case 2: return in ? z[shape] : 23;
    case 3: return 45;
    case 4: return 42;
    case 5: return 44;
    case 6: return 43;
    default: return 23;
    }
}

void Switch_Line_Load_Kind(int type, int shape) {
    const int k = Line_Load_Kind_Of(type, shape);
    const int c = g.kind;
    // A redraw without a change of kind ends here, so what the user has typed is not overwritten.
    if (c == k) return;
    if (c != -1) {
        // The outgoing values go to the memory of their family before the incoming ones are
        // fetched. Between two load kinds the same memory is written and read back, so the
        // ordinates carry over; going from a load to self weight and back brings the old load
        // values back.
        if (c == 42) g_self_memory = g.start;
        else if (c == 43 || c == 44) g_temp_memory = {g.start, g.end, g.ecc_y, g.ecc_z};
        else {
            g_load_memory = {g.start, g.end, g.ecc_y, g.ecc_z};
            g_defaults.a = g.a;
            g_defaults.e = g.e;
        }
        if (k == 42) g.start = g_self_memory;
        else if (k == 43 || k == 44) {
            g.start = g_temp_memory.start;
            g.end = g_temp_memory.end;
            g.ecc_y = g_temp_memory.ecc_y;
            g.ecc_z = g_temp_memory.ecc_z;
        } else {
            g.start = g_load_memory.start;
            g.end = g_load_memory.end;
            g.ecc_y = g_load_memory.ecc_y;
            g.ecc_z = g_load_memory.ecc_z;
        }
    }
    g.kind = k;
    if (k == 42) {
        // Self weight has a single value and runs from anchor to anchor without offsets,
        // eccentricity or angle.
        g.end = g.a = g.e = g.ecc_y = g.ecc_z = g.angle = 0.0;
    } else if (k == 43 || k == 44) {
        g.a = g.e = 0.0;
    } else {
        // The shape's rule is forced on the ordinates. Going from kind 23 with 10 and 10 to kind
        // 26 gives 10 and 0, to kind 25 it gives 0 and 10.
        if (k == 23 || k == 27 || k == 28 || k == 32 || k == 36 || k == 37) g.end = g.start;
        if (k == 26 || k == 31 || k == 35 || k == 40) g.end = 0.0;
        if (k == 25 || k == 30 || k == 34 || k == 39) g.start = 0.0;
        // Shapes 0 to 3 run from anchor to anchor; shapes 4 and 5 keep their offsets.
        if ((k >= 23 && k <= 26) || (k >= 32 && k <= 35)) g.a = g.e = 0.0;
    }
}

// Besides drawing, this settles g.shape: types 4 to 6 have shape 0, types 0 and 3 shape 5, and Y
// and Z loads take the picked cell. The bitmap row follows the same three groups.
void Draw_Line_Load_Shape_Strip(int x, int y) {
    int top;
    if (g.type >= 4) {
        g.shape = g.cell = 0;
        top = 0;
    } else if (g.type == 0 || g.type == 3) {
        g.shape = g.cell = 5;
        top = 37;
    } else {
        g.shape = g.cell >= 0 && g.cell <= 5 ? g.cell : 0;
        top = 74;
    }
    // The marker goes down first and the strip is laid over it transparently. For shape 3 it
    // begins at x + 129, the left edge of that cell's hot area.
    pxDrawPartialTransparentDIB("lload_slct.bmp", 258, 0, 300, 36, x + 6 + 41 * g.shape, y,
                                x + 47 + 41 * g.shape, y + 36, 201, -1, 255, 251, 240);
    pxDrawPartialTransparentDIB("lload_slct.bmp", 0, top, 256, top + 36, x, y, x + 256, y + 36,
                                201, -1, 255, 251, 240);
}

// A result of 1 means the load was filled in, -1 that it is to be deleted and 0 that it stays as
// it was; the load is not freed here. From mode 1 on the fields start with the last values used,
// otherwise with those of the load.
int Edit_Line_Load_Dialog(LineLoad *load, int mode) {
    Lastfall *lf = nullptr;
    Einwirkung *act = nullptr;
    const int start = Load_Dialog_Start(load, load ? load->values : nullptr,
                                        load ? load->model_load : nullptr, "Linienlast", &lf, &act);
    if (start != 1) return start;
    int x0, y0, x1, y1;
    Load_Dialog_Frame(&g_place, 322, 201, 200, &x0, &y0, &x1, &y1);
    g.x0 = x0;
    g.y0 = y0;
    char title[64];
    g.unify = Load_Dialog_Title(title, sizeof title, mode, Get_Load_Counts()->selected_line_loads,
                                "Neue Linienlast erzeugen", "%d Linienlasten vereinheitlichen",
                                "individuelle Bearbeitung einer Linienlast");
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 35 + 40, 1);
    Set_Windows_Break_Button(33);
    // The sheet state outlives one run, so the temperature mode and the flags are reset; the sheet
    // opens with l as the derived value.
    g.temp_mode = 1;
    g.given[0] = 1;
    g.given[1] = 0;
    g.given[2] = 1;
    if (mode <= 0) {
        const LineLoadValues *v = load->values;
        g.first = load->first;
        g.last = load->end;
        g.a = load->a;
        g.e = load->b;
        type_and_shape(v->kind, &g.type, &g.shape);
        g.start = v->start[0];
        g.end = v->end[0];
        // Entries 6 and 7 are stored in m and shown in cm, so 0.05 appears as 5; the way back is
        // the factor 0.01 at the end.
        g.ecc_y = v->start[6] * 100.0;
        g.ecc_z = v->start[7] * 100.0;
        g.angle = v->start[10];
    } else {
        g.first = g_defaults.first;
        g.last = g_defaults.last;
        g.start = g_defaults.start;
        g.end = g_defaults.end;
        g.a = g_defaults.a;
        g.e = g_defaults.e;
        g.ecc_y = g_defaults.ecc_y;
        g.ecc_z = g_defaults.ecc_z;
        g.angle = 0.0;
        if (g_defaults.kind < 0) {
            g.type = 2;
            g.shape = 0;
        } else {
            type_and_shape(g_defaults.kind, &g.type, &g.shape);
        }
    }
    g.l = span_of(g.a, g.e);
    g.cell = g.shape;
    const int X = x0, Y = y0;
    const int anchor_activity = g.unify ? -1 : 1;
    caption(17, 57, "Lastart");
    const int types = Add_Stringlist_to_PS(X + 16, Y + 68, 1, 1, 27, 7, 7, &g.type);
    for (const char *t : kTypes) Fill_Stringlist_of_PS(types, t);
    Add_SingleStep_to_Stringlist(types);
    // the strip of shapes: a view area with one drawing and six hot areas
    g.strip = Create_Scrollable_View_Area(X + 18, Y + 98, X + 276, Y + 133, 0, 0);
    Set_View_Area_Color(g.strip, Nearest_Color_Index(255, 255, 225));
    Add_Drawing_to_View_Area(g.strip, 0, 0, 258, 40, nullptr, strip_drawing);
    // Each hot area hands its index to g.cell; the 41 pixel steps must match the marker in
    // Draw_Line_Load_Shape_Strip.
    for (int i = 0; i < 6; ++i)
        Add_Hot_Area_to_View_Area(g.strip, 6 + 41 * i, 0, 46 + 41 * i, 35, i, &g.cell);
    Add_Escape_Area_to_PS(X + 18, Y + 98, X + 276, Y + 133, 1, 2);
    caption(291, 79, "Ort und Ausmitten");
    text_at(299, 100, "Anker");
    text_at(369, 100, "a[m]");
    text_at(448, 100, "l[m]");
    text_at(523, 100, "e[m]");
    text_at(583, 100, "Anker");
    static const int box_x[3] = {345, 422, 499};
    for (int i = 0; i < 3; ++i)
        g.boxes[i] = Add_Logical_Button_to_PS(X + box_x[i], Y + 89, 1, 16 + i, &g.given[i],
                                              nullptr, nullptr, CHBOX_BUTTON_LAYOUT,
                                              CHBOX_BUTTON_LAYOUT);
    g.anchors[0] = Add_Stringlist_to_PS(X + 292, Y + 108, anchor_activity, 11, 2, 10, 26, &g.first);
    Fill_Support_Letter_List(g.anchors[0]);
    double *values[3] = {&g.a, &g.l, &g.e};
    for (int i = 0; i < 3; ++i)
        g.fields[i] = Add_Float_to_PS(X + box_x[i], Y + 108, 7, "%7.3f", 1, 13 + i, values[i]);
    g.anchors[1] = Add_Stringlist_to_PS(X + 576, Y + 108, anchor_activity, 12, 2, 10, 26, &g.last);
    Fill_Support_Letter_List(g.anchors[1]);
    g.ecc_fields[0] = Add_Float_to_PS(X + 337, Y + 142, 8, "%8.3f", 1, 0, &g.ecc_y);
    g.ecc_fields[1] = Add_Float_to_PS(X + 499, Y + 142, 8, "%8.3f", 1, 0, &g.ecc_z);
    caption(291, 209, "Lastordinaten");
    g.start_field = Add_Float_to_PS(X + 324, Y + 221, 11, "%11.3f", 1, 0, &g.start);
    g.end_field = Add_Float_to_PS(X + 324, Y + 249, 11, "%11.3f", 1, 0, &g.end);
    g.angle_field = Add_Float_to_PS(X + 506, Y + 221, 7, "%7.2f", 1, 0, &g.angle);
    // The buttons work on a copy, so the loop can tell a real change of mode from a click on the
    // mode already set and convert the values only once.
    int temp_choice = g.temp_mode;
    g.mode_buttons[0] = Add_Alternativ_Button_to_PS(X + 499, Y + 238, 0, 3, 1, 1, nullptr,
                                                    RADIO_BUTTON_LAYOUT, &temp_choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(g.mode_buttons[0], X + 518, Y + 248,
                                               "to / \xA3t", 4096, 0, 0, 0, 0);
    g.mode_buttons[1] = Add_Alternativ_Button_to_PS(X + 499, Y + 257, 0, 3, 1, 2, nullptr,
                                                    RADIO_BUTTON_LAYOUT, &temp_choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(g.mode_buttons[1], X + 518, Y + 267, "t+ / t-",
                                               4096, 0, 0, 0, 0);
    LoadAssignment block{};
    // These codes are not handled in the loop below; they reach Load_Assignment_Command through
    // its default branch.
    block.action_code = 21;
    block.case_code = 22;
    Build_Load_Assignment(&block, X + 290, Y + 316, mode, act, lf, 0);
    Add_Load_Dialog_Buttons(X + 17, Y + 373, 195, 33, 31, mode == 0 ? 1 : -1, "BRL_LLOADS", 32);
    // For a new load the kind already matches, so the switch returns at once and the defaults
    // stand. For an existing load -1 skips the memories, which would replace its values, and only
    // the rules of the shape are applied.
    g.kind = mode >= 1 ? Line_Load_Kind_Of(g.type, g.shape) : -1;
    Switch_Line_Load_Kind(g.type, g.shape);
    int dx, dy;
    Activate_Load_Dialog(&dx, &dy);
    redraw_pass();

    int result = 0;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        // Text and background are placed relative to g.x0 and g.y0, so the origin must take in the
        // sheet's displacement before anything is redrawn.
        g.x0 = X + dx;
        g.y0 = Y + dy;
        switch (code) {
        case 1: redraw_pass(); break;
        case 2:
            if (Edit_View_Area(g.strip)) redraw_pass();
            break;
        case 3:
            if (temp_choice != g.temp_mode) {
                // Both old values are needed for both new ones, hence the copies. Faces of 15 and
                // 5 become mean 10 and difference 10, and the other branch turns these into 15 and
                // 5 again.
                const double s = g.start, t = g.end;
                if (temp_choice == 1) {
                    g.start = (s + t) / 2.0;
                    g.end = s - t;
                } else {
                    g.start = s + t / 2.0;
                    g.end = s - t / 2.0;
                }
                g.temp_mode = temp_choice;
                redraw_pass();
            }
            break;
        // A new anchor or a new number in one of the three fields changes the value whose flag is
        // clear.
        case 11: case 12: case 13: case 14: case 15:
            compute_offsets();
            offsets_activity();
            break;
        case 16: case 17: case 18: {
            // the cleared flag's value follows from the other two
            const int i = code - 16;
            for (int j = 0; j < 3; ++j) g.given[j] = j != i;
            if (i == 0) g.a = Section_Abs_X(g.last, -g.e) - Section_Abs_X(g.first, g.l);
            else if (i == 1) g.l = span_of(g.a, g.e);
            else g.e = Section_Abs_X(g.last, -g.l) - Section_Abs_X(g.first, g.a);
            offsets_activity();
            break;
        }
        case 31:
            if (Ask_Delete_Load("Linienlast")) {
                result = -1;
                open = false;
            }
            break;
        case 32:
            // The checks read g.l, so it is brought into line with the current anchors and offsets
            // first.
            g.l = span_of(g.a, g.e);
            if (!accept_checks()) break;
            {
                const int ok = Ask_Invalid_Lastfall(block.einwirkung, block.lastfall);
                // An answer of -1 keeps the sheet open; 1 accepts the load, and anything else
                // closes the sheet without a change.
                if (ok != -1) {
                    result = ok == 1 ? 1 : 0;
                    open = false;
                }
            }
            break;
        case 33: open = false; break;
        default:
            if (!Load_Assignment_Command(&block, code) && code != 0) {
            }
            break;
        }
    }
    Close_View_Area(g.strip);
    g.strip = -1;
    Close_Load_Dialog(&g_place, dx, dy, result, &block);
    // This runs for every way out, so the entries of a cancelled or deleted load also seed the
    // next new one.
    g_defaults.kind = Line_Load_Kind_Of(g.type, g.shape);
    if (!temperature(g.type)) {
        // The shape's rule is applied only when the kind changes, so the closed field may be out
        // of date by now: if the start of a uniform load went from 10 to 12, its end still reads
        // 10 and is set to 12 here.
        if (g.shape == 0 || g.shape == 4) g.end = g.start;
        else if (g.shape == 2) g.start = 0.0;
        else if (g.shape == 3) g.end = 0.0;
    }
    // Temperatures are stored as mean and difference whichever mode was on show, which fits the
    // reset to mode 1 at the next opening.
    if (temperature(g.type) && g.temp_mode == 2) {
        const double s = g.start, t = g.end;
        g.start = (s + t) / 2.0;
        g.end = s - t;
    }
    g_defaults.first = g.first;
    g_defaults.last = g.last;
    g_defaults.a = g.a;
    g_defaults.e = g.e;
    g_defaults.start = g.start;
    g_defaults.end = g.end;
    g_defaults.ecc_y = g.ecc_y;
    g_defaults.ecc_z = g.ecc_z;
    if (result != 1) return result;
    // This test needs the ordinates after the adjustments above, since a leftover number in a
    // closed field would otherwise hide an empty load.
    if (g.start == 0.0 && g.end == 0.0) {
        if (mode >= 1) return 0;   // a new load without ordinates is dropped silently
        return Ask_Delete_Zero_Load("Linienlast") ? -1 : 0;
    }
    LineLoadValues *v = load->values;
    v->kind = Line_Load_Kind_Of(g.type, g.shape);
    v->start[0] = g.start;
    v->end[0] = g.end;
    // Eccentricities and angle go into the start set only; the same entries of the end set are not
    // touched here.
    v->start[6] = g.ecc_y * 0.01;
    v->start[7] = g.ecc_z * 0.01;
    v->start[10] = g.angle;
    load->first = g.first;
    load->end = g.last;
    load->a = g.a;
    load->b = g.e;
    load->lastfall = block.lastfall;
    load->einwirkung = block.einwirkung;
    // A trapezoid is loaded from anchor to anchor, other shapes only between the offsets. With
    // anchors at 0 and 6 m, a = 1 and e = 2, the trapezoid gets x = 0 and length 6, shape 5 gets x
    // = 1 and length 3.
    load->x = Section_Abs_X(g.first, trapezoid() ? 0.0 : g.a);
    load->length = Section_Abs_X(g.last, trapezoid() ? 0.0 : -g.e) - load->x;
    load->extent = trapezoid() ? 4 : 5;
    return 1;
}
