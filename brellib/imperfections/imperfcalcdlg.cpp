// imperfcalcdlg.cpp - the sheet "Imperfektion berechnen": the offered
// imperfection types as buttons, the selected type's panel with its
// parameters and the standard's equations evaluated line by line, the
// buckling-curve picker of EN 1993-1-1 Table 6.2, and the formatted-text
// lines of the panels.  Sheet centres and the selected type live for the run.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "brellib/imperfections/imperfcalc.h"
#include "brellib/imperfections/imperfcalcdlg.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// A sheet's centre in screen pixels. The calculator writes g_sheet back when it closes, so the
// sheet reopens where the user left it. set stays 0 until a centre is filled in, which
// curve_picker tests before it uses g_picker.
struct Centre {
    int x, y, set;
} g_sheet, g_picker;

// Compared with the selection member of each type, not with its position in the table. The editor
// writes it from outside through Imperfection_Calculator_Selected.
int g_selected = 0;        // selected type index
// Lets the view tell a redraw of the same panel from a change of type. Only a change runs the
// type's init, so entered parameters survive redraws and a later reopening of the sheet. -1
// matches no type and forces the first init.
int g_drawn = -1;          // the type whose panel was drawn last
// -1 means no button was hit. 0 cannot serve for that, because it is the selection value of the
// first type.
int g_clicked = -1;        // type button clicked in the last pass
int g_curve_hot = 0;       // the hot area of the curve caption was clicked
bool g_first_use = true;

const char *const kCurves[5] = {"a0", "a", "b", "c", "d"};

// Font of a subscript or superscript run.
int small_font(int font) {
    // The low 16 bits are the font number and the bits above are style flags such as bold
    // (0x10000). The flags are split off for the lookup and put back at the end: 0x11000 has the
    // base 4096, which becomes 4098, so the result is 0x11002. A font without a smaller partner
    // stays as it is, so a script inside a script does not shrink again once it has reached 4098.
    const int base = font & 0xFFFF;
    int f = base;
    if (base == 4096) f = 4098;
    else if (base == 0) f = 2;
    else if (base == 4097) f = 4096;
    else if (base == 1) f = 0;
    return (font & ~0xFFFF) | f;
}

int text_width(const char *text, int font) {
    // The style flags are masked off here, since the font calls take the bare font number.
    Pop_RFont(font & 0xFFFF);
    const int w = pxQTxX(text);
    Push_RFont();
    return w;
}

// Renders the line in runs; with draw false only measures.  Answers the width.
int render(int area, int x, int y, int font, int colour, const char *line, bool draw) {
    // The state that an escape can change: the font with its flags, and the vertical offset in
    // pixels, positive for a subscript. The horizontal position is not part of it, so restoring a
    // state never moves the pen back.
    struct State {
        int font, dy;
    };
    State line_state{font, 0}, st = line_state, stack[9], saved[10];
    // Each of the ten slots starts as the plain line state, so restoring a slot that was never
    // saved gives normal text instead of undefined values.
    for (State &s : saved) s = line_state;
    int depth = 0, cx = x;
    std::string run;
    // Ends the current run: draws it in the state it was collected in and moves cx on by its
    // width. It has to run before an escape changes st, or the text collected so far would take on
    // the new font and offset. An empty run adds no text item.
    auto flush = [&]() {
        if (run.empty()) return;
        if (draw) Add_Text_to_View_Area(area, cx, y + st.dy, run.c_str(), st.font, colour, 0);
        cx += text_width(run.c_str(), st.font);
        run.clear();
    };
    for (const char *p = line; *p; ++p) {
        // The byte 0xCE introduces an escape and the byte after it selects the effect. In "l",
        // 0xCE, "\", "0", 0xCE, "r = 5" the runs are "l" in the line font, "0" in the small font 3
        // pixels lower, and " = 5" back in the line state. A 0xCE as the last byte has no effect
        // byte and is kept as text, which also keeps the loop from stepping over the terminator.
        if (static_cast<unsigned char>(*p) != 0xCE || !p[1]) {
            run += *p;
            continue;
        }
        flush();
        const char c = *++p;
        switch (c) {
        // The offset is set, not added, so a superscript right after a subscript sits 3 pixels
        // above the line and not on it.
        case '\\': st.font = small_font(st.font); st.dy = 3; break;
        case '/': st.font = small_font(st.font); st.dy = -3; break;
        case 'r': st = line_state; break;
        case 'b': st.font |= 0x10000; break;
        case 'n': case 's': st.font &= ~0x10000; break;
        // Nine nested levels fit on the stack. A deeper opening is not stored, and a closing
        // without a stored level leaves the state alone.
        case '(': if (depth < 9) stack[depth++] = st; break;
        case ')': if (depth > 0) st = stack[--depth]; break;
        case '{': {
            // {<n} restores, {>n} saves a text state; {-...} and {U...} are skipped
            const char kind = p[1];
            const char *end = std::strchr(p, '}');
            // kind is tested first because p[2] may be read only when p[1] is not the terminator.
            if (kind && p[2] >= '0' && p[2] <= '9') {
                const int n = p[2] - '0';
                if (kind == '<') st = saved[n];
                else if (kind == '>') saved[n] = st;
            }
            // Jumps to the closing brace, which the loop then steps over. Without one, p stays on
            // the opening brace and the rest of the line is drawn as text.
            if (end) p = end;
            break;
        }
        default: break;   // lines above or below and boxes are not drawn here
        }
    }
    flush();
    return cx - x;
}

int formatted(int area, int x, int y, int font, int colour, int align, const char *format,
              va_list ap) {
    // vsnprintf cuts the expanded line to 511 bytes plus the terminator. The escape bytes count
    // towards that limit.
    char line[512];
    std::vsnprintf(line, sizeof line, format, ap);
    // For right alignment the line is first rendered without drawing, just to get its width. With
    // x = 78 and a width of 30 the text starts at 48 and ends at 78.
    if (align == 1) x -= render(area, x, y, font, colour, line, false);
    render(area, x, y, font, colour, line, true);
    // The line step comes from the line's own font plus 2 pixels. Scripts do not widen it, so
    // lines with and without them keep the same spacing.
    return y + RFont_Height(font & 0xFFFF) + 2;
}

}  // namespace

int Add_Formatted_Text(int area, int x, int y, int font, int colour, int align,
                       const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    // Font 0 stands for the default 4096, so font number 0 itself cannot be asked for here.
    const int next = formatted(area, x, y, font ? font : 4096, colour, align, format, ap);
    va_end(ap);
    return next;
}

int Add_Formatted_Result(int area, int x, int y, int, int colour, int align, const char *format,
                         ...) {
    va_list ap;
    va_start(ap, format);
    // Results appear in font 4096 with the bold flag, whatever font the caller passes.
    const int next = formatted(area, x, y, 0x11000, colour, align, format, ap);
    va_end(ap);
    return next;
}

// Hands out the variable itself, so a write by the caller decides which panel the next fill of the
// view opens.
int *Imperfection_Calculator_Selected(void) { return &g_selected; }

namespace {

constexpr int kLine = 20;

// A reference line with a box standing for the cited equation.
int reference(int area, int x, int y, const char *text, const char *equation) {
    y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "%s", text);
    Add_Box_to_View_Area(area, x + 30, y, x + 330, y + 18, Nearest_Color_Index(230, 255, 240));
    Add_Formatted_Text(area, x + 36, y + 2, 4096, 0, 0, "%s", equation);
    // The box is 18 pixels high, which leaves a gap of 6 before the next line.
    return y + 24;
}

// One input row. The label ends at x + 68 whatever its length, so the equals signs of successive
// rows line up. The number field gets the address of the parameter, and the panel therefore has to
// be redrawn after an edit to show results that match. unit may be null for a factor without
// dimension.
int field(int area, int x, int y, const char *label, double *value, const char *format,
          const char *unit) {
    Add_Formatted_Text(area, x + 68, y, 4096, 0, 1, "%s =", label);
    Add_Number_Field_to_View_Area(area, x + 80, y, value, format, 4096, 0, nullptr);
    if (unit) Add_Text_to_View_Area(area, x + 170, y, unit, 4096, 0, 0);
    return y + kLine + 4;
}

int radios(int area, int x, int y, const char *caption, const char *one, const char *two,
           int *target) {
    y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "%s", caption);
    // The buttons carry the values 1 and 2, which are the codes of support, direction and analysis
    // in the parameter record. The order of the two captions therefore matters: the first one
    // means 1.
    Add_Radio_Button_to_View_Area(area, x + 65, y, one, 4096, 0, 1, target, nullptr);
    Add_Radio_Button_to_View_Area(area, x + 165, y, two, 4096, 0, 2, target, nullptr);
    return y + kLine + 4;
}

}  // namespace

int Draw_DIN1045_Panel(const ImperfectionValues *, int area, int x, int y, int *below, int bow) {
    ImperfectionCalcParams *p = Get_Imperfection_Calc_Params();
    // This must precede the fields below. It resets parameters that fail their range check, so the
    // fields show the values actually used, and it leaves l0, alpha, reduction and e matching
    // those values.
    Compute_Imperfection_Type(bow ? 1 : 0, p);   // checks and resets first
    if (!bow) y = radios(area, x, y, "Lagerung des imperfekten Abschnitts", "unten", "oben", &p->support);
    y = radios(area, x, y, bow ? "Richtung der Vorkr\x81mmung" : "Richtung der Schiefstellung",
               "positiv", "negativ", &p->direction);
    y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                           "Ersatzl\x84ngenbeiwert beidseitig gelenkig gelagerter Abschnitte");
    y = field(area, x, y, "\xBB", &p->beta, "%8.3f", nullptr);
    if (!bow) {
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Gesamth\x94he des Tragwerks");
        y = field(area, x, y, "h\xCE\\ges\xCEr", &p->h, "%8.3f", "m");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Anzahl der nebeneinander liegenden lastabtragenden Bauteile");
        y = field(area, x, y, "n", &p->count, "%8.0f", nullptr);
    }
    y = reference(area, x, y, "DIN 1045-1, Kapitel 8.6.2, Gl. (4)", "l\xCE\\0\xCEr = \xBB \xFA l");
    y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Ersatzl\x84nge:  l\xCE\\0\xCEr = %.2f m", p->l0);
    y = reference(area, x, y, "DIN 1045-1, Kapitel 7.2, Gl. (4)",
                  "\xBA\xCE\\a1\xCEr = 1 / (100 \xFA \xFB h)  \xF3 1/200");
    // alpha is a plain ratio and is shown in percent: 0.005 appears as 0.500 %.
    y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                           "Schiefstellung gegen die Sollachse:  %s\xCE\\a1\xCEr = %.3f %%", "\xBA",
                           p->alpha * 100.0);
    if (!bow) {
        y = reference(area, x, y, "DIN 1045-1, Kapitel 7.2, Gl. (5)",
                      "\xBA\xCE\\n\xCEr = \xFB((1 + 1/n) / 2)");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Reduktionsfaktor aus n:  %s\xCE\\n\xCEr = %.3f",
                               "\xBA", p->reduction);
    }
    y = reference(area, x, y, "DIN 1045-1, Kapitel 8.6.4, Gl. (33)",
                  "e\xCE\\a\xCEr = \xBA\xCE\\a1\xCEr \xFA l\xCE\\0\xCEr / 2");
    // e is held in metres and shown in millimetres, so 0.010 appears as 10.000 mm.
    y = Add_Formatted_Result(area, x + 10, y, 0, 0, 0, "Ungewollte Lastausmitte:  e\xCE\\a\xCEr = %.3f mm",
                             p->e * 1000.0);
    // below and the return value carry the same y. below may be null.
    if (below) *below = y;
    return y;
}

int Draw_EN1992_1993_Panel(const ImperfectionValues *, int area, int x, int y, int *below,
                           int variant) {
    ImperfectionCalcParams *p = Get_Imperfection_Calc_Params();
    const int type = variant + 1;   // 1 -> 2, 2 -> 3, 3 -> 4, 4 -> 5
    // Variants 1 and 3 are the inclinations, 2 and 4 the bows. Together with ec3 this selects the
    // rows, as the two standards differ in inputs as well as in wording.
    const bool sway = variant == 1 || variant == 3;
    const bool ec3 = variant >= 3;
    Compute_Imperfection_Type(type, p);
    if (sway)
        y = radios(area, x, y, "Lagerung des imperfekten Abschnitts", ec3 ? "links" : "unten",
                   ec3 ? "rechts" : "oben", &p->support);
    y = radios(area, x, y, sway ? "Richtung der Schiefstellung" : "Richtung der Vorkr\x81mmung",
               "positiv", "negativ", &p->direction);
    if (!ec3) {
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Knickl\x84ngenbeiwert beidseitig gelenkig gelagerter Abschnitte");
        y = field(area, x, y, "\xBB", &p->beta, "%8.3f", nullptr);
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Stockwerks/Geb\x84udeh\x94he");
        y = field(area, x, y, "h", &p->h, "%8.3f", "m");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Anzahl der vertikalen Bauteile des Aussteifungssystems");
        y = field(area, x, y, "m", &p->count, "%8.0f", nullptr);
        y = reference(area, x, y, "EN 1992-1-1, Kapitel 5.8.3.2", "l\xCE\\0\xCEr = \xBB \xFA l");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Knickl\x84nge:  l\xCE\\0\xCEr = %.2f m", p->l0);
        y = reference(area, x, y, "EN 1992-1-1, Kapitel 5.2, Abschnitt (5)",
                      "\xBA\xCE\\h\xCEr = 2 / \xFBh;  2/3 \xF3 \xBA\xCE\\h\xCEr \xF3 1");
        // alpha already contains the basic inclination 0.005, so dividing by it gives the
        // reduction factor for the height alone: 0.004 is shown as 0.800.
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Abminderungsbeiwert f\x81r die H\x94he:  %s\xCE\\h\xCEr = %.3f", "\xBA",
                               p->alpha / 0.005);
        if (sway)
            y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                                   "Abminderungsbeiwert aus m:  %s\xCE\\m\xCEr = %.3f", "\xBA",
                                   p->reduction);
        y = reference(area, x, y, "EN 1992-1-1, Kapitel 5.2, Gleichung (5.1)",
                      "\xCA\xCE\\i\xCEr = \xCA\xCE\\0\xCEr \xFA \xBA\xCE\\h\xCEr \xFA \xBA\xCE\\m\xCEr");
        // The complete inclination is alpha times the factor from m, signed by the direction. With
        // alpha 0.004 and reduction 0.9 it is 0.0036, shown as 0.360 %, or -0.360 % for the
        // negative direction.
        const double theta = (p->direction == 2 ? -1.0 : 1.0) * p->alpha * p->reduction;
        y = Add_Formatted_Result(area, x + 10, y, 0, 0, 0, "Neigung:  %s\xCE\\i\xCEr = %.3f %%", "\xCA",
                                 theta * 100.0);
        y = Add_Formatted_Result(area, x + 10, y, 0, 0, 0, "Lastausmitte:  e\xCE\\i\xCEr = %.3f mm",
                                 p->e * 1000.0);
    } else if (sway) {
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "H\x94he des Tragwerks");
        y = field(area, x, y, "h", &p->h, "%8.3f", "m");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Anzahl der St\x81tzen in einer Reihe");
        y = field(area, x, y, "m", &p->count, "%8.0f", nullptr);
        y = reference(area, x, y, "EN 1993-1-1, Kapitel 5.3.2, Abschnitt (3)",
                      "\xBA\xCE\\h\xCEr = 2 / \xFBh;  \xBA\xCE\\m\xCEr = \xFB(0.5 (1 + 1/m))");
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Abminderungsbeiwert f\x81r die H\x94he:  %s\xCE\\h\xCEr = %.3f", "\xBA",
                               p->alpha / 0.005);
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0,
                               "Abminderungsbeiwert aus m:  %s\xCE\\m\xCEr = %.3f", "\xBA", p->reduction);
        y = reference(area, x, y, "EN 1993-1-1, Kapitel 5.3.2, Gleichung (5.5)",
                      "\xDA = \xDA\xCE\\0\xCEr \xFA \xBA\xCE\\h\xCEr \xFA \xBA\xCE\\m\xCEr");
        // The inclination is taken back from the eccentricity, so it carries the sign of e: 0.020
        // m over L = 5 m gives 0.400 %. For a length of 0 or less the divisor becomes 1, which
        // avoids a division by zero.
        y = Add_Formatted_Result(area, x + 10, y, 0, 0, 0, "Schiefstellung:  %s = %.3f %%", "\xDA",
                                 p->e / (p->L > 0 ? p->L : 1.0) * 100.0);
    } else {
        y = Add_Formatted_Text(area, x + 10, y, 4096, 0, 0, "Knicklinie nach EN 1993-1-1, Tabelle 6.2");
        // A click on this area stores 1 in g_curve_hot. The picker does not open from here but
        // from the calculator's event loop, once the edit of the view has ended.
        Add_Hot_Area_to_View_Area(area, x + 10, y - 12 - kLine, x + 260, y - kLine, 1, &g_curve_hot);
        Set_Hot_Area_Cursor(area, 18);
        Set_Hot_Area_Hint(area, "Tabelle 6.2 anzeigen", 4096, Nearest_Color_Index(255, 0, 0), 0);
        // Static, so the entries still exist when the view is edited after this method has
        // returned. Their order is the numbering of p->curve, 0 for a0 to 4 for d.
        static View_Area_Choice entries[5];
        for (int i = 0; i < 5; ++i) entries[i] = {0, kCurves[i]};
        Add_Choice_Field_to_View_Area(area, x + 40, y, entries, 4096, 10, 5, &p->curve, nullptr);
        y += kLine + 4;
        y = radios(area, x, y, "Art der Berechnung", "elastisch", "plastisch", &p->analysis);
        // Fetched again just for the text, from the same two parameters the type depends on. With
        // k = 200 and L = 6 m the eccentricity is 0.030 m, shown as 30.000 mm.
        const int k = EN1993_Bow_Divisor(p->analysis, p->curve);
        y = Add_Formatted_Result(area, x + 10, y, 0, 0, 0,
                                 "Durchbiegung:  e\xCE\\0,d\xCEr = 1/%d * L = %.3f mm", k,
                                 p->e * 1000.0);
    }
    if (below) *below = y;
    return y;
}

namespace {

int panel(int type, const ImperfectionValues *c, int area, int x, int y, int *below) {
    // Types 0 and 1 pass straight through as the bow flag. Types 2 to 5 become variants 1 to 4,
    // the reverse of the step the panel makes to get its type.
    if (type <= 1) return Draw_DIN1045_Panel(c, area, x, y, below, type);
    return Draw_EN1992_1993_Panel(c, area, x, y, below, type - 1);
}

bool offered(int code, const int *offer, int count) {
    // A null list offers nothing, even if count is above 0.
    for (int i = 0; i < count; ++i)
        if (offer && offer[i] == code) return true;
    return false;
}

}  // namespace

int Fill_Imperfection_Type_View(int area, int *height, ImperfectionValues *working,
                                const int *offer, int count) {
    int P, F, V, U;
    // The description is taken from the working copy, because applies judges a type by plane,
    // form, variant and units.
    Decode_Imperfection_Code(working->code, &P, &F, &V, &U);
    int width = 0, h = 0;
    Get_View_Area_Size(area, &width, &h);
    const int fh = RFont_Height(4096);
    int y = 10;
    for (ImperfectionType &t : Imperfection_Types) {
        // A type needs both: the caller offers it and it fits the present description. If the
        // selected type fails either test, no panel is drawn at all.
        if (!offered(t.code, offer, count) || !t.applies(P, F, V, U)) continue;
        const bool selected = t.selection == g_selected;
        const int face = selected ? Nearest_Color_Index(0, 127, 207) : Nearest_Color_Index(183, 255, 255);
        const int light = Nearest_Color_Index(203, 255, 255), dark = Nearest_Color_Index(0, 67, 107);
        Add_Box_to_View_Area(area, 6, y, width - 3, y + fh + 7, face);
        // The light and dark edges are swapped for the selected type, which makes its button look
        // pressed in.
        Add_Line_to_View_Area(area, 6, y, width - 3, y, selected ? dark : light);
        Add_Line_to_View_Area(area, 6, y, 6, y + fh + 7, selected ? dark : light);
        Add_Line_to_View_Area(area, 6, y + fh + 7, width - 3, y + fh + 7, selected ? light : dark);
        Add_Line_to_View_Area(area, width - 3, y, width - 3, y + fh + 7, selected ? light : dark);
        Add_Text_to_View_Area(area, 10, y + 4, t.title, 0x11000, 0, 0);
        Add_Hot_Area_to_View_Area(area, 6, y, width - 3, y + fh + 7, t.selection, &g_clicked);
        y += fh + 8;
        if (selected) {
            // init comes before the panel, which already computes with the parameters. Running it
            // on each redraw would throw away what the user has just typed.
            if (g_drawn != t.selection) t.init(Get_Imperfection_Calc_Params());
            g_drawn = t.selection;
            // The panel moves y to its own lower end, so the remaining buttons follow beneath the
            // open panel.
            panel(t.code, working, area, 10, y, &y);
        }
    }
    if (height) *height = y;
    return y;
}

namespace {

// The cells of EN 1993-1-1 Table 6.2 in the picture (x0, y0, x1, y1, curve).
struct Cell {
    // y0 and y1 bound a table row in pixels of the drawn picture. left and right are the curve
    // indices behind the two columns, whose horizontal limits are the same for all rows and stand
    // in curve_picker. The first entry, {92, 107, 1, 0}, gives curve a on the left and a0 on the
    // right.
    int y0, y1, left, right;
};
constexpr Cell kCells[18] = {
    {92, 107, 1, 0},   {110, 125, 2, 0},  {130, 145, 2, 1},  {148, 163, 3, 1},
    {179, 194, 2, 1},  {197, 212, 3, 1},  {240, 255, 4, 3},  {258, 273, 4, 3},
    {298, 313, 2, 2},  {316, 331, 3, 3},  {347, 362, 3, 3},  {365, 380, 4, 4},
    {404, 419, 1, 0},  {454, 469, 3, 3},  {506, 521, 2, 2},  {570, 585, 3, 3},
    {654, 669, 3, 3},  {747, 762, 2, 2},
};

void curve_picker() {
    if (!g_picker.set) {
        g_picker = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    }
    // The sheet is at most 632 by 830 pixels and shrinks with a smaller screen. The view scrolls,
    // so the picture can still be reached as a whole.
    const int w = (NPIXEL_X < 682 ? NPIXEL_X : 682) - 50;
    const int h = (NPIXEL_Y < 930 ? NPIXEL_Y : 930) - 100;
    int x0 = g_picker.x - w / 2, y0 = g_picker.y - h / 2, x1 = x0 + w, y1 = y0 + h;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "EN 1993-1-1, Tabelle 6.2: Knicklinie ausw\x84hlen", 9, 1);
    Set_Windows_Break_Button(2);
    const int area = Create_Scrollable_View_Area(x0 + 5, y0 + 35, x1 - 5, y1 - 5, 1, 1);
    Add_Escape_Area_to_PS(x0 + 5, y0 + 35, x1 - 5, y1 - 5, 1, 30);
    // The cell coordinates refer to this size of 602 by 800 at the origin. Another size or
    // position would need other values in kCells.
    Add_Bitmap_File_to_View_Area(area, "EC3Tab_6_2.bmp", 0, 0, 602, 800, -1);
    // The hot areas write their curve index here, and -1 means nothing has been picked. The
    // variable is local, so the view area is closed before the method ends.
    int chosen = -1;
    for (const Cell &c : kCells) {
        Add_Hot_Area_to_View_Area(area, 534, c.y0, 557, c.y1, c.left, &chosen);
        Set_Hot_Area_Cursor(area, 18);
        Add_Hot_Area_to_View_Area(area, 569, c.y0, 592, c.y1, c.right, &chosen);
        Set_Hot_Area_Cursor(area, 18);
    }
    Show_View_Area(area);
    Activate_Prop_Sheet();
    // A click in the view that hits no cell keeps the picker open. A hit ends it, and so does any
    // event other than 30, which leaves chosen at -1.
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 30) {
            Edit_View_Area(area);
            if (chosen >= 0) break;
            continue;
        }
        break;
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    // Without a choice the previous curve stays. The caller redraws the view afterwards, which
    // brings the new curve into the field and the result.
    if (chosen >= 0 && chosen <= 4) Get_Imperfection_Calc_Params()->curve = chosen;
}

}  // namespace

int Imperfection_Calculator(const int *offer, int count) {
    if (g_first_use) {
        g_sheet = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
        // This has to happen before the first fill, since both the comparison with g_selected and
        // the value of each button's hot area use selection.
        for (ImperfectionType &t : Imperfection_Types) t.selection = t.code;
        g_first_use = false;
    }
    ImperfectionValues undo, working;
    // Two copies of the current values: working receives the result, undo is put back on cancel.
    Save_Imperfection_Values(&undo);
    Save_Imperfection_Values(&working);
    ImperfectionCalcParams *p = Get_Imperfection_Calc_Params();
    // Each opening starts length and height from the imperfection being edited, replacing those of
    // the previous run.
    p->L = p->h = working.v[IMP_L];
    int x0 = g_sheet.x - 250, x1 = g_sheet.x + 250;
    int y0 = g_sheet.y - (NPIXEL_Y - 100) / 2, y1 = y0 + NPIXEL_Y - 100;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Imperfektion berechnen", 200, 1);
    Set_Windows_Break_Button(2);
    Add_Single_Button_to_PS(x0 + 17, y1 - 30, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2, y1 - 30, 1, 0, 0, "IMPER_TOOL");
    Add_Single_Button_to_PS(x1 - 60, y1 - 30, 1, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int area = Create_Scrollable_View_Area(x0 + 13, y0 + 45, x1 - 13, y1 - 40, 1, 1);
    const int escape = Add_Escape_Area_to_PS(x0 + 13, y0 + 45, x1 - 13, y1 - 40, 1, 30);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int height = 0;
    Fill_Imperfection_Type_View(area, &height, &working, offer, count);
    Show_View_Area(area);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int result = 0;
    for (bool open = true; open;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3) {
            int P, F, V, U;
            Decode_Imperfection_Code(working.code, &P, &F, &V, &U);
            // The selected type may be one that is not on show, so it is tested again as in the
            // view. If it fails, working goes back unchanged. The computation precedes result,
            // which turns the eccentricity in the parameter record into the shape.
            for (ImperfectionType &t : Imperfection_Types)
                if (t.selection == g_selected && offered(t.code, offer, count) &&
                    t.applies(P, F, V, U)) {
                    Compute_Imperfection_Type(t.code, p);
                    t.result(&working);
                }
            Load_Imperfection_Values(&working);
            result = 1;
            open = false;
        } else if (code == 30) {
            // Both are cleared before the edit, so a click from an earlier pass cannot act twice.
            g_clicked = -1;
            g_curve_hot = 0;
            if (Edit_View_Area(area)) {
                if (g_curve_hot) curve_picker();
                if (g_clicked >= 0) g_selected = g_clicked;
                // The scroll position is saved before the view is emptied. The full rebuild is
                // needed because another type or parameter changes the computed lines and the
                // height of the panel.
                Save_View_Area_Scroll(area);
                Clear_View_Area(area);
                Fill_Imperfection_Type_View(area, &height, &working, offer, count);
                Show_View_Area(area);
            }
        } else if (code == 2) {
            Load_Imperfection_Values(&undo);
            open = false;
        }
    }
    // Uses the same half height as the opening, so the centre changes just by the distance the
    // sheet was moved and by any shift the frame check made.
    g_sheet.x = (x0 + x1) / 2 + dx;
    g_sheet.y = y0 + (NPIXEL_Y - 100) / 2 + dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}
