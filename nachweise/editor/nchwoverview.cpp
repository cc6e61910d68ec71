// nchwoverview.cpp - the sheet "Übersicht über alle Lastkollektive ...":
// the collectives down the left, a column per load case (and per
// imperfection of a nonlinear check), the products in the cells.
#include "nachweise/editor/nchwoverview.h"

#include <cstdio>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/rules/nchwgen.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "platform/ui_runtime/numfmt.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// Builds a scrollable matrix of factors for the collectives of one holder and keeps it open until
// the sheet is closed. Show_Lkom_Overview picks the holder, lays out the column heads and then
// walks the holder's list, using row_of to find the factor for each cell. The view area receives
// pointers into g_cells and calls draw_cell with them, so that vector must not move or shrink
// while the area is open.
int g_cx = -1, g_cy = -1;
constexpr int kCol = 35, kRow = 16, kNames = 230, kHead = 150;

// The products of the shown cells; a cell's drawing reads its value here.
std::vector<double> g_cells;
// File-level because the drawing callback gets a single user pointer, which already carries the
// value; set before the area is shown.
int g_blue = 0;

void draw_cell(int x0, int y0, int x1, int y1, void* user)
{
    const double v = *static_cast<const double*>(user);
    Draw_Aligned_Float((x0 + x1) / 2, (y0 + y1) / 2, v, 0, 5, 2, 2, g_blue, -1, 0xD2);
}

// A negative number finds an imperfection row. The first match is returned, and null means the
// collective does not contain that load case.
const NchwLkomRow* row_of(const NchwLastkollektiv* l, int lastfall)
{
    for (int r = 0; r < l->row_count; ++r)
        if (l->rows[r].lastfall == lastfall) return &l->rows[r];
    return nullptr;
}

}  // namespace

void Show_Lkom_Overview()
{
    NchwLastkollektiv* cur = Cur_NchwLastkollektiv;
    if (!cur) return;
    // Generated collectives have no owner: they belong to the generator's holder.
    NchwNachweis* holder = cur->check ? cur->check : Get_Generated_Lkoms();
    if (!holder) return;
    // A holder numbered 0 or below counts as generated too, so its name is not put in the title.
    const bool generated = !cur->check || holder->number <= 0;
    char title[160];
    if (generated)
        std::snprintf(title, sizeof title, "\x9A" "bersicht \x81" "ber die generierten Lastkollektive entspr. der aktuellen Einstellungen");
    else
        std::snprintf(title, sizeof title, "\x9A" "bersicht \x81" "ber alle Lastkollektive zum Nachweis: %s", Trim_Blanks(holder->name));
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x0 = g_cx - 500, y0 = g_cy - 350, x1 = g_cx + 500, y1 = g_cy + 350;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 6, 1);
    // Closing the window gives the same code as the OK button, 1, so both leave the loop below.
    Set_Windows_Break_Button(1);
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 60, 1, 1);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 60, 1, 3);
    Add_Single_Button_to_PS(x1 - 90, y1 - 45, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int nl = 0, ni = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    NchwImperfektionEntry* ip = Nchw_Imperfektionen(&ni);
    // A holder without a type borrows the generator's, which then decides whether imperfection
    // columns appear.
    const NchwTyp* typ = holder->typ ? holder->typ : Nchw_Gen()->typ;
    const bool imperfections = typ && typ->calc_mode == 2 && ni > 0;
    const int blue = Nearest_Color_Index(0, 0, 128), grey = Nearest_Color_Index(160, 160, 160);
    Add_Text_to_View_Area(area, 5, kHead - 4, "Faktoren", 0x11000, BLACK_CI, 0);
    // The caption needs more than one 35-pixel column, so it is left out for one or two load
    // cases.
    if (nl > 2) Add_Text_to_View_Area(area, kNames, 14, "Lastf\x84lle ....", 0x1000, BLACK_CI, 0);
    char text[32];
    for (int i = 0; i < nl; ++i) {
        const int x = kNames + kCol * i;
        std::snprintf(text, sizeof text, "%d", lf[i].number);
        Add_Text_to_View_Area(area, x + 10, kHead - 4, text, 0x1000, BLACK_CI, 0);
        Add_Rotated_Text_to_View_Area(area, x + 20, kHead - 20, lf[i].label, 0x1000, BLACK_CI, 90);
    }
    const int xi = kNames + kCol * nl;
    if (imperfections) {
        if (nl > 2) Add_Text_to_View_Area(area, xi, 14, "Imperfektionen ....", 0x1000, RED_CI, 0);
        for (int i = 0; i < ni; ++i) {
            std::snprintf(text, sizeof text, "-%d", ip[i].number);
            Add_Text_to_View_Area(area, xi + kCol * i + 8, kHead - 4, text, 0x1000, RED_CI, 0);
            Add_Rotated_Text_to_View_Area(area, xi + kCol * i + 20, kHead - 20, ip[i].label, 0x1000, RED_CI, 90);
        }
    }
    const int cols = nl + (imperfections ? ni : 0);
    int rows = 0;
    for (NchwLastkollektiv* l = holder->lkom_head; l; l = l->next) ++rows;
    g_cells.clear();
    // Reserving the largest possible number of cells keeps push_back from reallocating, which
    // would leave the pointers already given to the view area dangling. Three collectives and four
    // columns reserve 12 values; cells without a row use none.
    g_cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols > 0 ? cols : 1));
    g_blue = blue;
    const int right = kNames + kCol * cols;
    Add_Line_to_View_Area(area, 0, kHead, right, kHead, BLACK_CI);
    // y is the lower edge of the current row, hence one row height below the head line.
    int y = kHead + kRow;
    for (NchwLastkollektiv* l = holder->lkom_head; l; l = l->next) {
        Add_Text_to_View_Area(area, 5, y - 3, Trim_Blanks(l->name), 0x1000, BLACK_CI, 0);
        for (int i = 0; i < cols; ++i) {
            // Columns beyond the load cases belong to imperfections: with nl = 4, column 5 reads
            // ip[1], and its number 2 is looked up as -2.
            const int number = i < nl ? lf[i].number : -ip[i - nl].number;
            const int x = kNames + kCol * i;
            if (const NchwLkomRow* r = row_of(l, number)) {
                g_cells.push_back(r->factor);
                Add_Drawing_to_View_Area(area, x, y - kRow + 3, x + kCol - 4, y, &g_cells.back(), draw_cell);
            } else {
                // A short dash marks a load case missing from the collective, which sets it apart
                // from a factor of zero.
                Add_Line_to_View_Area(area, x + 12, y - 7, x + 22, y - 7, grey);
            }
        }
        Add_Line_to_View_Area(area, 0, y + 1, right, y + 1, grey);
        y += kRow;
    }
    // One line more than there are columns, to close the last one on the right.
    for (int i = 0; i <= cols; ++i) Add_Line_to_View_Area(area, kNames + kCol * i - 2, 20, kNames + kCol * i - 2, y, grey);
    Show_View_Area(area);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) break;
        // Code 3 comes from the escape area laid over the view area and hands control to its
        // scrolling.
        if (code == 3) Edit_View_Area(area);
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
}
