// imperfdlg.cpp - the imperfection editor sheet and its shape preview.  The
// sheet centre, the list positions for the next new imperfection and the
// remembered calculator type live for the whole run.
#include "brellib/imperfections/imperfdlg.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "brellib/imperfections/imperfcalc.h"
#include "brellib/imperfections/imperfcalcdlg.h"
#include "brellib/loads/loaddlg.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_lists.h"
#include "kwxlib/input_bounds.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// Positions in the filtered lists depend on this filter. The calls that read, fill or remember a
// position must share it, or the same number would mean another entry.
constexpr int kFlags = LIST_ONLY_IMPERFECTIONS | LIST_NUMBERS | LIST_NAMES;

LoadDialogPlace g_place;
// Positions of the action and load case accepted last, offered as the start for the next new
// imperfection.
int g_action_pos = 0, g_case_pos = 0;

// The open sheet's state, shared by the helpers below. from and to are section indices of the two
// anchors. a is the distance from the first anchor to the start, e from the end to the second
// anchor, l the length between. lock[i] belongs to a, l, e in that order: 1 means the user enters
// it, 0 that it is derived from the other two. The shape values themselves are not here but in the
// current value set.
struct Sheet {
    int x0 = 0, y0 = 0;
    int P = 0, F = 0, V = 0, U = 0, prev_U = 0;
    int from = 0, to = 1;
    double a = 0.0, l = 0.0, e = 0.0, angle = 0.0;
    int lock[3] = {1, 0, 1};
    int unify = 0;
    int form_list = -1, variant_list = -1, units_list = -1, angle_field = -1;
    int anchors[2] = {-1, -1};
    int fields[3] = {-1, -1, -1}, boxes[3] = {-1, -1, -1};
    int calc_button = -1;
    int area = -1;
    int area_changed = 0;
} g;

// The value set is the one the calculator and the shape builder work on, so what they write shows
// up here without copying.
ImperfectionValues &cur() { return *Current_Imperfection_Values(); }

void text_at(int x, int y, const char *text) {
    Draw_Funny_Text_to_PS(g.x0 + x, g.y0 + y, text, 4096, 2);
}

// With D as the distance between the anchors, a + l + e = D, so each of the three is D minus the
// other two. For D = 10, a = 2 and e = 3, l is 5, and from l = 5 and e = 3, a is 2 again. The
// order of the arguments does not matter.
double derived(double s, double t) { return Section_Abs_X(g.to, -t) - Section_Abs_X(g.from, s); }

// The derived field is closed to input, since the next derive would overwrite an entry. Its check
// box is closed too, so the user cannot tick it and leave nothing to derive; another quantity is
// released instead. When several imperfections are unified, all three fields are closed.
void lock_activities() {
    const int fixed = g.unify;
    Change_Activity_PS(g.fields[0], g.lock[0] && !fixed ? 1 : -1);
    Change_Activity_PS(g.fields[1], g.lock[1] && !fixed ? 1 : -2);
    Change_Activity_PS(g.fields[2], g.lock[2] && !fixed ? 1 : -1);
    for (int i = 0; i < 3; ++i)
        Change_Activity_PS(g.boxes[i], g.lock[i] && !(fixed && i != 1) ? 1 : -1);
}

void derive() {
    // One lock is 0 at a time, so one branch runs.
    if (!g.lock[0]) g.a = derived(g.l, g.e);
    else if (!g.lock[2]) g.e = derived(g.a, g.l);
    else if (!g.lock[1]) g.l = derived(g.a, g.e);
    // The calculator reads its length from the value set, not from g, so the set has to follow
    // each change.
    cur().v[IMP_L] = g.l;
}

void preview() {
    // g.x0 and g.y0 follow the sheet when it is moved, so the shape lands in its frame.
    Draw_Imperfection_Shape(g.P, g.F, g.V, g.U, g.x0 + 292, g.y0 + 296, g.x0 + 624, g.y0 + 363,
                            g.l);
}

// Number fields of one row of the value area.  The texts take the medium
// font: the longest name ("konst. Verschiebung") then ends before its symbol.
constexpr int kRowFont = 4096 | 1;
void value_row(int y, const char *text, int text_x, const char *label, double *value,
               const char *unit, bool slope) {
    Add_Text_to_View_Area(g.area, text_x, y, text, kRowFont, 0, 0);
    Add_Text_to_View_Area(g.area, 170, y, label, kRowFont, 0, 0);
    // Units 1 show the amount itself. Units 0 show a divisor, of the length for displacements and
    // of 1 for slopes: with l = 6 m, 20 mm appears as l/300, and 0.5 % as 1/200. Twists have no
    // such form and are shown as amounts in either case.
    if (g.U == 1 || g.P == 2) {
        Add_Number_Field_to_View_Area(g.area, 210, y, value, "%7.3f", 4096, 0, nullptr);
        Add_Text_to_View_Area(g.area, 280, y, unit, kRowFont, 0, 0);
    } else {
        // the prefix a few pixels clear of its field's frame
        Add_Text_to_View_Area(g.area, slope ? 203 : 205, y, slope ? "1/" : "l/", kRowFont, 0, 0);
        Add_Number_Field_to_View_Area(g.area, 230, y, value, "%6.0f", 4096, 0, nullptr);
    }
}

void fill_value_area() {
    Clear_View_Area(g.area);
    // The fields get addresses inside the current value set, so input goes straight there. Each
    // description has its own group of values in v.
    double *v = cur().v;
    if (g.P == 2) {
        const int y = g.F == 1 ? 39 : 34;
        value_row(y, "Anfangsverdrehung", 20, "\xB0" "a =", &v[IMP_THA], "\xF8", true);
        value_row(y + 20, "Endverdrehung", 20, "\xB0" "e =", &v[IMP_THE], "\xF8", true);
    } else if (g.F == 0 && g.V == 0) {
        value_row(24, "konst. Verschiebung", 20, "wc =", &v[IMP_WC], "mm", false);
        value_row(50, "Vorkr\x81mmung", 20, "w0 =", &v[IMP_W0], "mm", false);
        value_row(76, "Schiefstellung", 20, "\xA5" "0 =", &v[IMP_PHI0], "%", true);
    } else if (g.F == 0) {
        value_row(24, "am Anfang", 50, "wa =", &v[IMP_WA], "mm", false);
        value_row(50, "in der Mitte", 50, "wm =", &v[IMP_WM], "mm", false);
        value_row(76, "am Ende", 50, "we =", &v[IMP_WE], "mm", false);
    } else if (g.V == 0) {
        value_row(19, "Anfangsverdrehung", 20, "\xA5" "a =", &v[IMP_PHIA], "%", true);
        value_row(39, "Anfangsverschiebung", 20, "wa =", &v[IMP_WA], "mm", false);
        value_row(59, "Endverdrehung", 20, "\xA5" "e =", &v[IMP_PHIE], "%", true);
        value_row(79, "Endverschiebung", 20, "we =", &v[IMP_WE], "mm", false);
    } else {
        static const char *const xs[4] = {"x1 =", "x2 =", "x3 =", "x4 ="};
        static const char *const ws[4] = {"w1 =", "w2 =", "w3 =", "w4 ="};
        for (int i = 0; i < 4; ++i) {
            const int y = 19 + 20 * i;
            Add_Text_to_View_Area(g.area, 20, y, xs[i], 4096, 0, 0);
            // The positions are fractions of the length, as the "*l" behind the field says: 0.2500
            // on 6 m lies at 1.5 m. The indexing relies on the four positions, and likewise the
            // four ordinates, being consecutive in v.
            Add_Number_Field_to_View_Area(g.area, 60, y, &v[IMP_XI1 + i], "%6.4f", 4096, 0,
                                          nullptr);
            Add_Text_to_View_Area(g.area, 125, y, "*l", 4096, 0, 0);
            // The empty name leaves the left part of the row free for the position field.
            value_row(y, "", 20, ws[i], &v[IMP_W1 + i], "mm", false);
        }
    }
    Show_View_Area(g.area);
}

void refresh(const LoadDialogArgs *args) {
    const bool twist = g.P == 2;
    Change_Activity_PS(g.form_list, twist ? -1 : 1);
    Change_Activity_PS(g.units_list, twist ? -1 : 1);
    Change_Activity_PS(g.angle_field, twist ? -1 : 1);
    // Set before anything is drawn, because the value rows and the preview depend on the units.
    // The event loop copies U and V back into its list variables afterwards.
    if (twist) g.U = g.prev_U = 1;
    // The entries depend on plane and form, so the list is emptied and filled anew.
    Truncate_Stringlist_of_PS(g.variant_list, 0);
    if (twist) {
        Fill_Stringlist_of_PS(g.variant_list, "\xB0" "a, \xB0" "e");
        g.V = 0;
    } else if (g.F == 0) {
        Fill_Stringlist_of_PS(g.variant_list, "wc, w0, \xA5" "0");
        Fill_Stringlist_of_PS(g.variant_list, "wa, wm, we");
    } else {
        Fill_Stringlist_of_PS(g.variant_list, "\xA5" "a, wa, \xA5" "e, we");
        Fill_Stringlist_of_PS(g.variant_list, "xi, w(xi); i=1..4");
    }
    // picture of the description type
    Draw_Funny_Area_to_PS(4, g.x0 + 15, g.y0 + 149, g.x0 + 271, g.y0 + 363, 1);
    // The bitmap holds the pictures in a grid with a step of 257 across and 215 down, starting at
    // 2. P = 1, F = 1, V = 0 takes the third column of the first row, at 516, 2.
    const int left = twist ? 2 : g.F == 0 ? (g.V == 0 ? 259 : 2) : (g.V == 0 ? 516 : 773);
    const int top = twist ? 432 : g.P == 0 ? 217 : 2;
    pxDrawPartialTransparentDIB("iloads.bmp", left, top, left + 255, top + 210, g.x0 + 17,
                                g.y0 + 151, g.x0 + 269, g.y0 + 361, 201, -1, 255, 251, 240);
    // The shape is built for the new description first, so the fields that follow read the value
    // set as it stands after that build.
    preview();
    fill_value_area();
    // the calculator, when one applies: the remembered type stays when it
    // is among the offered types that apply, else the first of them
    int counted = 0, first = -1;
    bool kept = false;
    const int n = args ? args->calculator_type_count : 0;
    int &remembered = *Imperfection_Calculator_Selected();
    for (int i = 0; i < n; ++i) {
        const int code = args->calculator_types[i];
        // The range test comes first, because code is used as an index into the table of six
        // types.
        if (code < 0 || code > 5 || !Imperfection_Types[code].applies(g.P, g.F, g.V, g.U)) continue;
        if (first < 0) first = code;
        if (code == remembered) kept = true;
        ++counted;
    }
    // With nothing applicable the remembered type is left alone, and the button is closed below.
    if (counted && !kept) remembered = first;
    Change_Activity_PS(g.calc_button, counted ? 1 : 0);
}

// Looks at the end form and the twists. The four ordinates need no test of their own: a cubic
// whose displacements and slopes vanish at both ends is zero everywhere. The positions are left
// out, since they deform nothing by themselves.
bool all_zero() {
    const double *v = cur().v;
    return v[IMP_WA] == 0.0 && v[IMP_PHIA] == 0.0 && v[IMP_WE] == 0.0 && v[IMP_PHIE] == 0.0 &&
           v[IMP_THA] == 0.0 && v[IMP_THE] == 0.0;
}

// The values the input file keeps of the imperfection (the end form, the
// twists, the support points of the general form) and the angle within
// its bounds; the first beyond them is shown, and the answer is true.
bool refuse_values_beyond_bound() {
    const double *v = cur().v;
    for (int k : {IMP_WA, IMP_PHIA, IMP_WE, IMP_PHIE, IMP_THA, IMP_THE, IMP_XI1, IMP_XI2, IMP_XI3, IMP_XI4})
        if (Refuse_Sheet_Value(v[k], INPUT_MAX_LOAD, "Ordinate der Imperfektion", "")) return true;
    // The angle is kept in g and not in the value set, so the loop above does not reach it.
    if (Refuse_Sheet_Value(g.angle, INPUT_MAX_VALUE, "Drehwinkel", "\xF8")) return true;
    // On the beam, as the reader takes a load.
    return Refuse_Line_Off_Beam("Die Imperfektion", Section_Abs_X(g.from, 0.0) + g.a, Section_Abs_X(g.to, 0.0) - g.e,
                                g.a, g.e) != 0;
}

}  // namespace

void Format_Unify_Imperfections_Title(char *buffer, int size, int count) {
    // A title that does not fit is cut and still terminated. A null buffer or a size of 0 or less
    // is left untouched.
    if (buffer && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%d Imperfektionsbilder vereinheitlichen",
                      count);
}

int Draw_Imperfection_Shape(int P, int F, int V, int U, int x0, int y0, int x1, int y1, double L) {
    // Coefficients of the cubic w(x), highest power first, as the evaluation below uses them.
    double c[4] = {};
    const int built = Imperfection_Build_Shape(P, F, V, U, L, c);
    // An empty width asks for the build alone, without drawing.
    if (x0 == x1) return built;
    Draw_Funny_Area_to_PS(4, x0, y0, x1, y1, 1);
    // A negative answer means no cubic fits the input. The text then takes the place of the
    // figure.
    if (built < 0) {
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 30, "unzul\x84ssige Angaben:", 4096, 2);
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 50,
                              "Die Verformungsfigur kann nicht ermittelt werden.", 4096, 2);
        return built;
    }
    // Both extremes start at 0, so the range always includes the axis, even for a shape lying
    // wholly on one side.
    double xs[20], ws[20], mn = 0.0, mx = 0.0;
    for (int i = 0; i < 20; ++i) {
        // 20 points make 19 intervals, so the last point falls on the end of the length. For L =
        // 3.8 they are 0.2 apart.
        xs[i] = L * i / 19.0;
        ws[i] = ((c[0] * xs[i] + c[1]) * xs[i] + c[2]) * xs[i] + c[3];
        if (ws[i] < mn) mn = ws[i];
        if (ws[i] > mx) mx = ws[i];
    }
    // Guards both divisions below. With the extremes starting at 0, mn equals mx just when all
    // sampled ordinates are 0, and the frame then stays empty.
    if (L > 0.0 && mn != mx) {
        const double sx = (x1 - x0 - 20) / L, sy = (y1 - y0 - 20) / (mx - mn);
        // Places the axis so that the extremes end 10 pixels inside the frame. For y0 = 296, y1 =
        // 363, mn = 0 and mx = 10, sy is 4.7, the axis lies at 306 and the peak at 353. Height and
        // length have separate scales, so the figure is qualitative.
        const double axis = y0 + 10 - mn * sy;
        const int old = pxFgc(Nearest_Color_Index(0, 155, 0));
        for (int i = 0; i < 20; ++i) {
            const int px = Device_Px(x0 + 10 + sx * xs[i]);
            const int py = Device_Px(axis + sy * ws[i]);
            if (i > 0) {
                const int qx = Device_Px(x0 + 10 + sx * xs[i - 1]);
                const int qy = Device_Px(axis + sy * ws[i - 1]);
                pxLine(qx, qy, px, py);
                // The second line one pixel lower makes the curve thicker.
                pxLine(qx, qy + 1, px, py + 1);
            }
            pxLine(px, py, px, Device_Px(axis));
        }
        pxFgc(Nearest_Color_Index(0, 0, 0));
        pxLine(x0 + 10, Device_Px(axis), x1 - 10, Device_Px(axis));
        pxLine(x0 + 10, Device_Px(axis) + 1, x1 - 10, Device_Px(axis) + 1);
        // Restores the foreground colour found at the start.
        pxFgc(old);
    }
    return built;
}

// A positive mode makes a new imperfection, 0 edits one, and a negative mode with more than one
// selected unifies them. Answers 1 when accepted, 0 when nothing is to change and -1 when the
// imperfection is to be deleted, which is left to the caller.
int Edit_Imperfection(LineLoad *imp, int mode, const LoadDialogArgs *args) {
    if (!imp || !imp->values) return 0;
    Einwirkungsgruppe *set = Current_Einwirkungsgruppe;
    Einwirkung *act = nullptr;
    Lastfall *lf = nullptr;
    LineLoadValues *rec = imp->values;
    double *v = cur().v;
    if (mode <= 0) {
        g.from = imp->first;
        g.to = imp->end;
        g.a = imp->a;
        g.e = imp->b;
        g.angle = rec->start[10];
        cur().code = static_cast<char>(rec->kind);
        // The record keeps the end form: displacement in [0], twist in [1] and slope in [3], at
        // start and end. The four positions are spread over [4] and [5] of both, and the angle
        // sits in start[10]. The block at the end of the method writes the same places and must
        // match this one. The four ordinates are not stored.
        v[IMP_WA] = rec->start[0];
        v[IMP_PHIA] = rec->start[3];
        v[IMP_WE] = rec->end[0];
        v[IMP_PHIE] = rec->end[3];
        v[IMP_THA] = rec->start[1];
        v[IMP_THE] = rec->end[1];
        v[IMP_XI1] = rec->start[4];
        v[IMP_XI2] = rec->start[5];
        v[IMP_XI3] = rec->end[4];
        v[IMP_XI4] = rec->end[5];
        lf = imp->model_load ? imp->model_load->lastfall : nullptr;
        act = lf ? lf->einwirkung : nullptr;
    } else {
        const int nodes = Count_Sections();
        g.from = 0;
        // A new imperfection spans the whole beam: with 4 sections it runs from 0 to 3, with both
        // distances 0. Its description code is not set here, so it begins with the one left in the
        // current value set.
        g.to = nodes < 2 ? 1 : nodes - 1;
        g.a = g.e = g.angle = 0.0;
        for (int k : {IMP_WA, IMP_PHIA, IMP_WE, IMP_PHIE, IMP_THA, IMP_THE, IMP_XI1, IMP_XI2,
                      IMP_XI3, IMP_XI4})
            v[k] = 0.0;
        act = Get_Einwirkung_Filtered(g_action_pos, set, kFlags);
        // The remembered position may lie beyond the list by now, for example in another group.
        // The search then starts over at the first entry.
        if (!act) {
            g_action_pos = 0;
            act = Get_Einwirkung_Filtered(0, set, kFlags);
        }
        lf = Get_Lastfall_Filtered(g_case_pos, act, kFlags);
        if (!lf) {
            g_case_pos = 0;
            lf = Get_Lastfall_Filtered(0, act, kFlags);
        }
    }
    Decode_Imperfection_Code(cur().code, &g.P, &g.F, &g.V, &g.U);
    g.prev_U = g.U;
    // Needs anchors and distances from above. The locks that follow match it: each opening begins
    // with the length as the derived quantity.
    g.l = derived(g.a, g.e);
    v[IMP_L] = g.l;
    g.lock[0] = 1;
    g.lock[1] = 0;
    g.lock[2] = 1;

    int x0, y0, x1, y1;
    Load_Dialog_Frame(&g_place, 322, 230, 230, &x0, &y0, &x1, &y1);
    g.x0 = x0;
    g.y0 = y0;
    const int selected = Get_Load_Counts()->selected_imperfections;
    g.unify = mode < 0 && selected > 1;
    char title[64];
    if (mode > 0) std::snprintf(title, sizeof title, "Neues Imperfektionsbild erzeugen");
    else if (g.unify) Format_Unify_Imperfections_Title(title, sizeof title, selected);
    else std::snprintf(title, sizeof title, "individuelle Bearbeitung eines Imperfektionsbildes");
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 45 + 40, 1);
    Set_Windows_Break_Button(52);
    const int X = x0, Y = y0;
    // The lists write into these copies and not into g, so the event loop can still compare a new
    // choice with the present one.
    int plane = g.P, form = g.F, variant = g.V, units = g.U;
    const int planes = Add_Stringlist_to_PS(X + 15, Y + 68, 1, 1, 15, 3, 3, &plane);
    Fill_Stringlist_of_PS(planes, "in der XY-Ebene");
    Fill_Stringlist_of_PS(planes, "in der XZ-Ebene");
    Fill_Stringlist_of_PS(planes, "um die X-Achse ");
    g.form_list = Add_Stringlist_to_PS(X + 151, Y + 68, 1, 2, 15, 2, 2, &form);
    Fill_Stringlist_of_PS(g.form_list, "normenkonform  ");
    Fill_Stringlist_of_PS(g.form_list, "allgemein      ");
    g.variant_list = Add_Stringlist_to_PS(X + 15, Y + 114, 1, 3, 18, 2, 2, &variant);
    const int anchor_activity = g.unify ? -1 : 1;
    g.anchors[0] = Add_Stringlist_to_PS(X + 292, Y + 88, anchor_activity, 11, 2, 10, 26, &g.from);
    Fill_Support_Letter_List(g.anchors[0]);
    static const int box_x[3] = {345, 422, 499};
    // The order a, l, e is that of g.lock. It also fixes the event codes, 13 to 15 for the fields
    // and 16 to 18 for the boxes.
    double *fields[3] = {&g.a, &g.l, &g.e};
    for (int i = 0; i < 3; ++i) {
        g.boxes[i] = Add_Logical_Button_to_PS(X + box_x[i], Y + 69, 1, 16 + i, &g.lock[i], nullptr,
                                              nullptr, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
        g.fields[i] = Add_Float_to_PS(X + box_x[i], Y + 88, 7, "%7.3f", 1, 13 + i, fields[i]);
    }
    g.anchors[1] = Add_Stringlist_to_PS(X + 576, Y + 88, anchor_activity, 12, 2, 10, 26, &g.to);
    Fill_Support_Letter_List(g.anchors[1]);
    g.calc_button = Add_Single_Button_to_PS(X + 362, Y + 122, 1, 59, "berechnen", nullptr, 0);
    Set_TextStyle_of_Button_PS(g.calc_button, -5);
    Set_Comment_to_Button_PS(g.calc_button, "St\x81tzwerte berechnen");
    g.area = Create_Scrollable_View_Area(X + 292, Y + 152, X + 624, Y + 261, 0, 0);
    Add_Escape_Area_to_PS(X + 292, Y + 152, X + 624, Y + 261, 1, 30);
    g.units_list = Add_Stringlist_to_PS(X + 16, Y + 388, 1, 4, 13, 2, 2, &units);
    Fill_Stringlist_of_PS(g.units_list, "l\x84ngenbezogen");
    Fill_Stringlist_of_PS(g.units_list, "mm, %");
    g.angle_field = Add_Float_to_PS(X + 215, Y + 388, 5, "%5.2f", 1, 0, &g.angle);
    int case_pos = 0;
    const int cases = Add_Stringlist_to_PS(X + 472, Y + 390, 1, 22, 16, 3, 50, &case_pos);
    // The list is bound to case_pos before this, and the answer is the position at which lf stands
    // in it.
    case_pos = Fill_Lastfall_Stringlist(cases, act, lf, kFlags);
    Add_Single_Button_to_PS(X + 18, Y + 432, 1, 52, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(X + 213, Y + 432, mode <= 0 ? 1 : -1, 50,
                            nullptr, SYMBOLIC_REMOVE_RASTER, 0);
    Add_Help_to_PS(X + 408, Y + 432, 1, 0, 0, "BRL_ILOADS");
    Add_Single_Button_to_PS(X + 603, Y + 432, 1, 51, nullptr, SYMBOLIC_OK_RASTER, 0);
    // The headings after the controls, so that those reaching a control
    // beside them end before it; all of them in one font.
    Begin_Caption_Group();
    text_at(17, 57, "Imperfektion");
    text_at(18, 57, "Imperfektion");
    text_at(155, 57, "Beschreibungsart");
    text_at(291, 59, "Ort und Ausdehnung");
    text_at(292, 59, "Ort und Ausdehnung");
    text_at(299, 80, "Anker");
    text_at(369, 80, "a [m]");
    text_at(448, 80, "l [m]");
    text_at(523, 80, "e [m]");
    text_at(583, 80, "Anker");
    text_at(16, 107, "St\x81tzwerte");
    text_at(291, 137, "St\x81tzwerte");
    text_at(290, 285, "Ergebnis (qualitativ)");
    text_at(21, 383, "Einheiten");
    text_at(211, 383, "Drehwinkel");
    text_at(200, 401, "\xDA");
    text_at(278, 401, "\xF8");
    text_at(326, 403, "Imperfektionszuordnung");
    End_Caption_Group();
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // every description from the stored end form, then the chosen one
    Draw_Imperfection_Shape(0, 1, 0, g.U, X + 292, Y + 296, X + 624, Y + 363, g.l);
    lock_activities();
    refresh(args);

    int result = 0;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        // The sheet may have been moved, and the helpers draw at absolute positions, so the origin
        // is renewed before any event is handled.
        g.x0 = X + dx;
        g.y0 = Y + dy;
        switch (code) {
        case 1: case 2: case 3:
            g.P = plane;
            g.F = form;
            g.V = variant;
            refresh(args);
            // refresh may have forced units and variant for a twist. Without the copy the lists
            // would go on holding the user's earlier choice.
            units = g.U;
            variant = g.V;
            break;
        case 4:
            // Choosing the present units again must not convert the values a second time. g.U is
            // set before refresh, which picks the prefixes and number formats by it.
            if (units != g.prev_U) {
                Imperfection_Switch_Units(units, g.l);
                g.U = g.prev_U = units;
            }
            refresh(args);
            break;
        case 11: case 12:
            if (g.from >= g.to) {
                PrintMessage("Die Anker der Imperfektion sind unzul\x84ssig!");
                // The second anchor is kept and the first moved in front of it: 3 and 2 become 1
                // and 2. If the second is 0 there is no room before it, and the pair becomes 0 and
                // 1.
                g.from = g.to - 1;
                if (g.from < 0) {
                    g.from = 0;
                    g.to = 1;
                }
                if (!g.unify) {
                    Change_Activity_PS(g.anchors[0], 1);
                    Change_Activity_PS(g.anchors[1], 1);
                }
            }
            // Moved anchors change the distance between them, so the derived quantity has to be
            // computed again just as after an edited number.
            [[fallthrough]];
        case 13: case 14: case 15:
            derive();
            lock_activities();
            preview();
            break;
        case 16: case 17: case 18: {
            // The box clicked has changed its own lock. Setting the other two keeps a single
            // quantity derived: releasing code 16 leaves {0, 1, 1}, and a is computed from l and
            // e.
            const int i = code - 16;
            for (int j = 0; j < 3; ++j)
                if (j != i) g.lock[j] = 1;
            derive();
            lock_activities();
            preview();
            break;
        }
        case 22: {
            Lastfall *chosen = Get_Lastfall_Filtered(case_pos, act, kFlags);
            // A position without a load case keeps the previous one.
            if (chosen) lf = chosen;
            break;
        }
        case 30:
            if (Edit_View_Area(g.area)) preview();
            break;
        case 59:
            // On acceptance the result is already in the current value set, and refresh brings it
            // into the fields and the preview.
            if (Imperfection_Calculator(args ? args->calculator_types : nullptr,
                                        args ? args->calculator_type_count : 0))
                refresh(args);
            break;
        case 50:
            Init_Message();
            Fill_Message("       Das ausgew\x84hlte ");
            Fill_Message("       Imperfektionsbild soll ");
            Fill_Message("       gel\x94scht werden?");
            Set_Message_Symbol(2, 1, 2, 3);
            if (Answer_is_Yes(1)) {
                result = -1;
                open = false;
            }
            break;
        case 51:
            // No value the input file would refuse when it is read again:
            // the sheet stays open.
            if (refuse_values_beyond_bound()) break;
            result = 1;
            open = false;
            break;
        case 52: result = 0; open = false; break;
        default: break;
        }
    }
    Close_View_Area(g.area);
    g.area = -1;
    // The remembered centre takes over the displacement, so the next sheet opens where this one
    // was closed.
    g_place.cx += dx;
    g_place.cy += dy;
    Undefine_Prop_Sheet();
    // Up to this point imp and its record are unchanged, so a cancelled edit leaves the model as
    // it was.
    if (result == 0) return 0;
    if (all_zero()) {
        // A new imperfection without any ordinate is dropped silently. For an existing one the
        // user decides, and a no leaves it with its old values.
        if (mode > 0) return 0;
        Init_Message();
        Fill_Message("Sie haben die Ordinaten");
        Fill_Message("auf den Wert 0 gesetzt!");
        Fill_Message(" ");
        Fill_Message("Soll das Imperfektionsbild gel\x94scht werden?");
        return Answer_is_Yes(1) ? -1 : 0;
    }
    imp->first = g.from;
    imp->end = g.to;
    imp->a = g.a;
    imp->b = g.e;
    // The absolute position and length are stored beside the anchors and must agree with them.
    // With anchors at 0 and 10 m, a = 1 and e = 2, x is 1 and the length 7.
    imp->x = Section_Abs_X(g.from, g.a);
    imp->length = Section_Abs_X(g.to, -g.e) - imp->x;
    rec->kind = static_cast<unsigned char>(cur().code);
    rec->start[10] = g.angle;
    rec->start[0] = v[IMP_WA];
    rec->start[3] = v[IMP_PHIA];
    rec->end[0] = v[IMP_WE];
    rec->end[3] = v[IMP_PHIE];
    rec->start[1] = v[IMP_THA];
    rec->end[1] = v[IMP_THE];
    rec->start[4] = v[IMP_XI1];
    rec->start[5] = v[IMP_XI2];
    rec->end[4] = v[IMP_XI3];
    rec->end[5] = v[IMP_XI4];
    imp->lastfall = lf;
    imp->einwirkung = act;
    // Reached only when the sheet was not cancelled, so a cancelled one does not alter the
    // proposal for the next new imperfection.
    g_case_pos = case_pos;
    g_action_pos = Index_of_Einwirkung_Filtered(set, act, kFlags);
    // An action missing from the filtered list gives a negative index, and the first entry is
    // proposed instead.
    if (g_action_pos < 0) g_action_pos = 0;
    return result;
}
