// nchwselarea.cpp - drawing, hit test and rubber-box selection of the
// selection area of actions and load cases.
#include "nachweise/editor/nchwselarea.h"

#include <cstdlib>
#include <initializer_list>

#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"
#include "ui/uiutil.h"

namespace {

// Lays out the selectable entries in columns and hit-tests, toggles and paints them in one walk,
// so the geometry exists in one place only. The scroll callback runs that walk with the hit
// rectangle -1 to paint, while the drag tracker runs it with a click point or a rubber box to
// change marks. Both share g_settings, whose scroll offset the callback records so that a later
// click is laid out as the user sees it. The marks themselves are written straight into the
// entries of the model lists.
NchwSelectionSettings g_settings = {1, 14, 200, 0, 0, 0, 0};
int g_background = -1, g_marked = 0, g_grey = 0, g_legend = 0;

void colours()
{
    // The colour indices are looked up once; g_background stays -1 until then and serves as the
    // "done" flag.
    if (g_background >= 0) return;
    g_background = Nearest_Color_Index(255, 251, 240);
    g_marked = Nearest_Color_Index(160, 224, 128);
    g_grey = Nearest_Color_Index(144, 144, 144);
    g_legend = Nearest_Color_Index(90, 130, 170);
    Init_NchwIcon_Colors_BlackYellow();
    Init_NchwIcon_Colors_Silver();
    Init_NchwIcon_Colors_BlackBlue();
    Init_NchwIcon_Colors_RedWhite();
}

// The sensitive field runs from 18 left of the text to its end plus extra, and from 10 above the
// baseline down to it. For ex = 130, ey = 121, w = 80, extra = 0 that is x 112 to 210 and y 111 to
// 121, borders included. A negative hx0 switches the test off, and the corners must come sorted.
bool meets(int ex, int ey, int w, int hx0, int hy0, int hx1, int hy1, int extra)
{
    return hx0 >= 0 && ey - 10 <= hy1 && hy0 <= ey && ex - 18 <= hx1 && hx0 <= ex + w + extra;
}

// A mark picture: a ticked or an empty box.
void mark(int x, int y, bool ticked)
{
    const int old = pxFgc(WHITE_CI);
    pxRect(x - 5, y - 5, x + 3, y + 3);
    pxFgc(BLACK_CI);
    pxFrame(x - 5, y - 5, x + 3, y + 3);
    if (ticked) {
        pxLine(x - 4, y - 1, x - 2, y + 2);
        pxLine(x - 2, y + 2, x + 2, y - 4);
    }
    pxFgc(old);
}

// The unfavourable (red, pointing down) or favourable (blue, up) symbol.
void symbol(int x, int y, bool unfavourable)
{
    const int old = pxFgc(unfavourable ? RED_CI : BLUE_CI);
    const int d = unfavourable ? 1 : -1;
    // Four lines, each one pixel shorter at both ends, fill the triangle; d turns the stacking
    // direction around.
    for (int i = 0; i < 4; ++i) pxLine(x - 4 + i, y - 2 * d + i * d, x + 4 - i, y - 2 * d + i * d);
    pxFgc(old);
}

// The place of the next entry. pos counts used slots, blank ones included, and the column follows
// from it: with 14 rows and a column width of 200, the 14th call to next gives pos 14, col 1, x =
// x0 + 230 and y back at y0 + 21. With rows 0 everything stays in one column.
struct Cursor {
    int x, y, pos, col;
    void next(const NchwSelectionSettings& s, int x0, int y0)
    {
        ++pos;
        if (s.rows > 0 && pos % s.rows == 0) {
            ++col;
            x = x0 + 30 + s.column_width * col;
            y = y0 + 21;
        } else {
            y += 16;
        }
    }
};

}  // namespace

NchwSelectionSettings& Nchw_Selection() { return g_settings; }

// Toggling and painting share the loop, so each entry must be tested before it is painted, or the
// old mark would appear. The hit rectangle is in the same coordinates as x and y, which already
// contain the scroll offset.
int Draw_Selection_List(int x, int y, int hx0, int hy0, int hx1, int hy1)
{
    colours();
    const NchwSelectionSettings& s = g_settings;
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    Cursor c{x + 30, y + 21, 0, 0};
    bool symbols = false;
    // Handles one entry at the cursor but does not advance it; the caller calls next afterwards.
    auto entry = [&](const char* label, int* value, int extra) {
        const int w = Get_Text_Width(label);
        if (meets(c.x, c.y, w, hx0, hy0, hx1, hy1, extra)) *value = !*value;
        const int old = pxFgc(*value ? g_marked : g_background);
        pxRect(c.x - 19, c.y - 11, c.x + w + 7, c.y + 3);
        pxFgc(*value ? BLACK_CI : g_grey);
        pxText(c.x, c.y, label);
        pxFgc(old);
        mark(c.x - 12, c.y - 4, *value != 0);
    };
    if (s.list == 0) {
        for (int i = 0; i < ne; ++i) {
            if (!s.variable_only || (ew[i].kind >= 2 && ew[i].kind <= 4)) entry(ew[i].label, &ew[i].flag, 0);
            // The cursor also advances past an action that the filter leaves out, so its slot
            // stays blank and the others keep their places.
            c.next(s, x, y);
        }
        return c.x + s.column_width - x;
    }
    const bool can_symbol = s.symbol_mode != 0 && s.table_rule != 3 && s.table_rule != 4;
    for (int i = 0; i < nl; ++i) {
        const int w = Get_Text_Width(lf[i].label);
        const bool sym = can_symbol && lf[i].action && lf[i].action->kind == 1;
        // The label toggles the mark (work), the zone of the symbol behind it toggles flag. The
        // zones do not overlap: the label ends at w + 1 and the symbol begins at w + 5. For the
        // symbol only the left edge of the hit rectangle counts across, so a box drawn from the
        // left over both changes just the mark.
        if (meets(c.x, c.y, w, hx0, hy0, hx1, hy1, 1)) {
            lf[i].work = !lf[i].work;
        } else if (sym && hx0 >= 0 && c.y - 10 <= hy1 && hy0 <= c.y && c.x + w + 4 < hx0 && hx0 <= c.x + w + 16) {
            lf[i].flag = !lf[i].flag;
        }
        const bool show = sym && lf[i].work;
        const int old = pxFgc(lf[i].work ? g_marked : g_background);
        // An unmarked entry also gets the wide field, because Track_Selection_Drag repaints
        // without clearing the area first: the 20 pixels cover a symbol that was shown while the
        // entry was marked.
        pxRect(c.x - 19, c.y - 11, c.x + w + (show || !lf[i].work ? 20 : 7), c.y + 3);
        pxFgc(lf[i].work ? BLACK_CI : g_grey);
        pxText(c.x, c.y, lf[i].label);
        pxFgc(old);
        mark(c.x - 12, c.y - 4, lf[i].work != 0);
        if (show) {
            symbol(c.x + w + 11, c.y - 4, lf[i].flag != 0);
            symbols = true;
        }
        c.next(s, x, y);
    }
    if (s.symbol_mode == 2 && ni > 0) {
        const int in_column = s.rows > 0 ? c.pos % s.rows : 0;
        // The heading needs some room below it. With 14 rows, 11 used slots move it to the next
        // column, 5 leave one blank slot before it, and 0 means that the cursor is already at the
        // top of a column. The loop ends because a count above 9 implies rows > 0.
        if (in_column > 9) {
            while (c.pos % s.rows != 0) c.next(s, x, y);
        } else if (in_column != 0) {
            c.next(s, x, y);
        }
        const int old = pxFgc(BLACK_CI);
        pxText(c.x - 19, c.y, "Imperfektionen:");
        pxText(c.x - 18, c.y, "Imperfektionen:");
        pxFgc(old);
        c.next(s, x, y);
        for (int i = 0; i < ni; ++i) {
            entry(ip[i].label, &ip[i].work[0], 0);
            c.next(s, x, y);
        }
    }
    if (symbols) {
        // The legend takes eight lines. With 14 rows, 5 used slots leave 9, so it goes to a new
        // column; 4 used leave 10, so it follows after one blank slot.
        const int left = s.rows > 0 ? s.rows - c.pos % s.rows : 0;
        if (left < 10) {
            while (s.rows > 0 && c.pos % s.rows != 0) c.next(s, x, y);
        } else {
            c.next(s, x, y);
        }
        static const char* const lines[] = {"Das Symbol hinter den", "Eigengewichtslastf\x84llen", "bedeutet:"};
        // From here c.y is moved directly and pos no longer counts; top is kept for the double
        // line drawn beside the finished legend.
        const int top = c.y;
        const int old = pxFgc(BLACK_CI);
        for (const char* l : lines) {
            pxText(c.x, c.y, l);
            c.y += 16;
        }
        symbol(c.x + 4, c.y - 4, true);
        pxText(c.x + 14, c.y, "ung\x81nstig wirkend");
        c.y += 16;
        symbol(c.x + 4, c.y - 4, false);
        pxText(c.x + 14, c.y, "g\x81nstig wirkend");
        c.y += 16;
        for (const char* l : {"Sie k\x94nnen den aktuellen", "Zustand des Symbols durch", "Anklicken ver\x84ndern."}) {
            pxText(c.x, c.y, l);
            c.y += 16;
        }
        pxFgc(g_legend);
        pxLine(c.x - 8, top - 12, c.x - 8, c.y - 12);
        pxLine(c.x - 6, top - 12, c.x - 6, c.y - 12);
        pxFgc(old);
    }
    return c.x + s.column_width - x;
}

void Selection_Area_Callback(int scroll_x, int, int x0, int y0, int x1, int y1, void*)
{
    colours();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    // Painting is clipped to the area, since columns may reach beyond it; the former view is
    // restored at the end.
    pxView(x0, y0, x1, y1);
    const int old = pxFgc(g_background);
    pxRect(x0, y0, x1, y1);
    pxFgc(old);
    Draw_Selection_List(x0 - scroll_x, y0, -1, -1, -1, -1);
    pxView(vx0, vy0, vx1, vy1);
    g_settings.scroll = scroll_x;
}

void Redraw_Selection_Area(int x0, int y0, int x1, int y1)
{
    NchwSelectionSettings& s = g_settings;
    // The width is taken anew from the widest label at each redraw. With symbols a field reaches
    // from 19 left of the label to 20 behind it, which uses 39 of the 40 extra pixels.
    if (s.symbol_mode != 0) s.column_width = Nchw_Widest_Lastfall_Label() + 40;
    else if (s.list == 1) s.column_width = Nchw_Widest_Lastfall_Label() + 30;
    else s.column_width = Nchw_Widest_Einwirkung_Label() + 30;
    Selection_Area_Callback(s.scroll, 0, x0, y0, x1, y1, nullptr);
}

void Track_Selection_Drag(int x0, int y0, int x1, int y1)
{
    const int px = M_XPOS, py = M_YPOS;
    int ex = px, ey = py;
    bool dragged = false;
    InitKWXMessage();
    while (M_LEFT) {
        // Up to 8 pixels of movement still count as a click, so a slightly unsteady hand does not
        // open a rubber box.
        if (std::abs(M_XPOS - px) > 8 || std::abs(M_YPOS - py) > 8) {
            // The mouse restriction is lifted while the box is dragged and set to the area again
            // afterwards.
            Pop_Mouse_Move_Restriction();
            Drag_Rubber_Box(px, py, &ex, &ey);
            Push_Mouse_Move_Restriction(x0, y0, x1, y1);
            dragged = true;
            break;
        }
        if (GetKWXMessage(KWX_MSG_MOUSE_MOVE | KWX_MSG_LEFT_UP) == KWX_MSG_TIMER && KWXUI_Input_Used_Up()) break;
    }
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    // meets needs sorted corners, but a box may be drawn to the left or upwards: from px = 300 to
    // ex = 120 gives hx0 = 120 and hx1 = 300. A click becomes a rectangle of one point.
    const int hx0 = dragged ? (px < ex ? px : ex) : px, hx1 = dragged ? (px < ex ? ex : px) : px;
    const int hy0 = dragged ? (py < ey ? py : ey) : py, hy1 = dragged ? (py < ey ? ey : py) : py;
    Draw_Selection_List(x0 - g_settings.scroll, y0, hx0, hy0, hx1, hy1);
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
}

namespace {
// Mode 0 clears, 1 sets and 2 inverts the marks of the list now chosen. The symbol state of load
// cases is left alone, and nothing is drawn, so the caller has to redraw.
void set_marks(int mode)
{
    int ne = 0, nl = 0, ni = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&ne);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    auto apply = [mode](int* v) { *v = mode == 2 ? !*v : mode; };
    if (g_settings.list == 0) {
        for (int i = 0; i < ne; ++i) apply(&ew[i].flag);
    } else {
        for (int i = 0; i < nl; ++i) apply(&lf[i].work);
        for (int i = 0; i < ni; ++i) apply(&ip[i].work[0]);
    }
}
}  // namespace

void Select_All() { set_marks(1); }
void Deselect_All() { set_marks(0); }
void Invert_Selection() { set_marks(2); }

int Add_Selection_Area_to_PS(int x0, int y0, int x1, int y1, int rect[4])
{
    // the area, its slider below it, then the row of selection buttons
    rect[0] = x0 + 15, rect[1] = y0 + 240, rect[2] = x1 - 15, rect[3] = y1 - 112;
    // A new dialog begins at the left edge; an offset left from an earlier one would shift the
    // entries against the area.
    Nchw_Selection().scroll = 0;
    const int area = Add_Scrollable_Area_to_PS(rect[0], rect[1], rect[2], rect[3], 1, 0, 20, 16, Selection_Area_Callback,
                                               nullptr, 1);
    Add_HSlider_to_Scrollable_Area(area, 16, 20, 1, 0);
    Add_Escape_Area_to_PS(rect[0], rect[1], rect[2], rect[3], 1, 3);
    Add_Single_Button_to_PS(x0 + 15, y1 - 84, 1, 5, "alle ausw\x84hlen", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 160, y1 - 84, 1, 6, "alle abw\x84hlen", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 300, y1 - 84, 1, 7, "invertieren", nullptr, 0);
    return area;
}
