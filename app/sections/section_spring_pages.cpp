// section_spring_pages.cpp - the row layouts of the point, line and hinge
// springs of the section editor, their tables, and the way between the
// tables and the section's spring set (brellib/springrows).
#include "app/sections/section_spring_pages.h"

#include <initializer_list>
#include <vector>

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "brellib/supports/springrows.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/ptrarr.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/rowtable.h"
#include "ui/viewarea.h"

namespace {

View_Area_Choice kRefY[5] = {
    {-1, "Nullpunkt"}, {-1, "rechts"}, {-1, "links"}, {-1, "Schwerpkt."}, {-1, "Schubm.pkt."}};
View_Area_Choice kRefZ[5] = {
    {-1, "Nullpunkt"}, {-1, "oben"}, {-1, "unten"}, {-1, "Schwerpkt."}, {-1, "Schubm.pkt."}};
View_Area_Choice kPointKinds[7] = {{-1, "x-Feder"},      {-1, "y-Feder"},      {-1, "z-Feder"},
                                         {-1, "Drehfeder"},    {-1, "y-Schubfeder"}, {-1, "z-Schubfeder"},
                                         {-1, "W\x94lbfeder"}};
View_Area_Choice kHingeKinds[7] = {{-1, "N-Gelenk"},  {-1, "Vy-Gelenk"}, {-1, "Vz-Gelenk"},
                                         {-1, "T-Gelenk"},  {-1, "My-Gelenk"}, {-1, "Mz-Gelenk"},
                                         {-1, "W\x94lbgelenk"}};
View_Area_Choice kFrom[2] = {{-1, "Anfang"}, {-1, "Ende"}};

// Page headings: picture and its box.
struct Heading {
    const char* picture;
    int x0, y0, x1, y1;
};
const Heading kHeadings[3] = {
    {"edt_pktf.bmp", 23, 0, 561, 102}, {"edt_linf.bmp", 3, 0, 661, 122}, {"edt_jntf.bmp", 18, 0, 625, 102}};
const int kPages[3] = {3, 4, 7};

int Paper() {
    static const int c = Nearest_RGB_Color(255, 251, 240);
    return c;
}

// The lists are drawn in black (the colour is the runtime's, known once the
// screen is set up).
void Colour_Lists() {
    static bool done = false;
    if (done) return;
    done = true;
    for (View_Area_Choice* list : {kRefY, kRefZ, kPointKinds, kHingeKinds, kFrom}) {
        const int n = list == kFrom ? 2 : (list == kRefY || list == kRefZ) ? 5 : 7;
        for (int i = 0; i < n; ++i) list[i].colour = BLACK_CI;
    }
}

void Num(int area, int x, int y, double* v, const char* format = "%6.2f", int* enabled = nullptr) {
    Add_Number_Field_to_View_Area(area, x, y, v, format, 4096, BLACK_CI, enabled);
}
void Choice(int area, int x, int y, const View_Area_Choice* list, int chars, int count, int* index,
            int* enabled = nullptr) {
    Add_Choice_Field_to_View_Area(area, x, y, list, 4096, chars, count, index, enabled);
}
void Text(int area, int x, int y, const char* t) { Add_Text_to_View_Area(area, x, y, t, 4096, BLACK_CI, 0); }
void Rules(int area, int x, int y0, int y1, int width) {
    for (int y = y0; y <= y1; ++y) Add_Line_to_View_Area(area, x, y, x + width, y, BLACK_CI);
}

template <class Row>
std::vector<Row> Rows_Of(int table) {
    std::vector<Row> rows;
    for (void* r = First_Row_Table_Row(table); r; r = Next_Row_Table_Row(table)) rows.push_back(*static_cast<Row*>(r));
    return rows;
}

}  // namespace

int Draw_Point_Spring_Row(int mode, int area, int x, int y, void* row) {
    if (mode != 1 || !row) return 1;
    auto* r = static_cast<PointSpringRow*>(row);
    Num(area, x + 50, y + 10, &r->x);
    Choice(area, x + 136, y + 10, kRefY, 7, 5, &r->ref_y);
    Text(area, x + 118, y + 33, "+");
    Num(area, x + 136, y + 33, &r->off_y);
    Text(area, x + 196, y + 33, "cm");
    Choice(area, x + 247, y + 10, kRefZ, 7, 5, &r->ref_z);
    Text(area, x + 229, y + 33, "+");
    Num(area, x + 247, y + 33, &r->off_z);
    Text(area, x + 307, y + 33, "cm");
    Choice(area, x + 347, y + 10, kPointKinds, 7, 7, &r->kind);
    Num(area, x + 347, y + 33, &r->value, "%9.2f");
    Num(area, x + 441, y + 10, &r->angle);
    Rules(area, x, y + 43, y + 44, 500);
    return 1;
}

int Draw_Line_Spring_Row(int mode, int area, int x, int y, void* row) {
    if (mode != 1 || !row) return 1;
    auto* r = static_cast<LineSpringRow*>(row);
    Add_Bitmap_File_to_View_Area(area, "edt_linf_row.bmp", x + 40, y - 5, x + 577, y + 80, Paper());
    Num(area, x + 70, y + 11, &r->x_a);
    Num(area, x + 70, y + 34, &r->x_e);
    Choice(area, x + 155, y + 11, kRefY, 7, 5, &r->ref_y_a);
    Num(area, x + 155, y + 34, &r->off_y_a);
    Choice(area, x + 262, y + 11, kRefZ, 7, 5, &r->ref_z_a);
    Num(area, x + 262, y + 34, &r->off_z_a);
    Choice(area, x + 379, y + 11, kRefY, 7, 5, &r->ref_y_e, &r->varying);
    Num(area, x + 379, y + 34, &r->off_y_e, "%6.2f", &r->varying);
    Choice(area, x + 486, y + 11, kRefZ, 7, 5, &r->ref_z_e, &r->varying);
    Num(area, x + 486, y + 34, &r->off_z_e, "%6.2f", &r->varying);
    Add_Checkbox_to_View_Area(area, x + 598, y + 11, "", 4096, BLACK_CI, &r->varying, nullptr);
    Choice(area, x + 109, y + 66, kPointKinds, 7, 6, &r->kind);
    Num(area, x + 321, y + 66, &r->value, "%9.2f");
    Num(area, x + 504, y + 66, &r->angle);
    Rules(area, x, y + 76, y + 79, 600);
    return 1;
}

int Draw_Hinge_Spring_Row(int mode, int area, int x, int y, void* row) {
    if (mode != 1 || !row) return 1;
    auto* r = static_cast<HingeSpringRow*>(row);
    r->side_enabled = 1;
    Choice(area, x + 50, y + 10, kFrom, 6, 2, &r->from_end);
    Num(area, x + 50, y + 33, &r->x);
    Choice(area, x + 153, y + 10, kRefY, 7, 5, &r->ref_y);
    Text(area, x + 135, y + 33, "+");
    Num(area, x + 153, y + 33, &r->off_y);
    Text(area, x + 213, y + 33, "cm");
    Choice(area, x + 264, y + 10, kRefZ, 7, 5, &r->ref_z);
    Text(area, x + 246, y + 33, "+");
    Num(area, x + 264, y + 33, &r->off_z);
    Text(area, x + 324, y + 33, "cm");
    Choice(area, x + 364, y + 10, kHingeKinds, 7, 7, &r->kind);
    Num(area, x + 364, y + 33, &r->value, "%9.2f");
    Num(area, x + 458, y + 10, &r->angle);
    Add_Picture_Choice_Field_to_View_Area(area, x + 519, y - 3, "cut_jntf.bmp", 58, 39, 2, 0, &r->side,
                                          &r->side_enabled);
    Rules(area, x, y + 43, y + 44, 643);
    return 1;
}

void Create_Spring_Pages(SpringPages* p, int x0, int y0, const SectionData* data, double length) {
    if (!p) return;
    Colour_Lists();
    struct Layout {
        int top, left, right, height, size;
        Row_Table_Routine routine;
    };
    const Layout layouts[3] = {
        {107, 40, 540, 52, int(sizeof(PointSpringRow)), Draw_Point_Spring_Row},
        {127, 20, 620, 86, int(sizeof(LineSpringRow)), Draw_Line_Spring_Row},
        {107, 23, 625, 52, int(sizeof(HingeSpringRow)), Draw_Hinge_Spring_Row},
    };
    const void* templates[3] = {&POINT_SPRING_ROW_TEMPLATE, &LINE_SPRING_ROW_TEMPLATE, &HINGE_SPRING_ROW_TEMPLATE};
    const SpringSet* set = data ? data->springs : nullptr;
    for (int k = 0; k < 3; ++k) {
        p->escape[k] = Add_Escape_Area_to_PS(x0 + 15, y0 + 70, x0 + 700, y0 + 465, 0, 100 * kPages[k] + 1);
        Set_Escape_Area_to_MouseMoveEvent(p->escape[k], 1);
        p->area[k] = Create_Scrollable_View_Area(x0 + 15, y0 + 70, x0 + 717, y0 + 465, 0, 1);
        Set_View_Area_Activity(p->area[k], 0);
        const Layout& l = layouts[k];
        const int t = Create_Row_Table(p->area[k], l.top, l.left, l.right, l.height, l.size, l.routine);
        p->table[k] = t;
        Set_Row_Table_Template(t, templates[k]);
        Set_Row_Table_Button(t, ROW_TABLE_DELETE, 0, -2);
        Set_Row_Table_Button(t, ROW_TABLE_DUPLICATE, 19, -2);
        Set_Row_Table_Button(t, ROW_TABLE_APPEND, 3, -2);
        Set_Row_Table_Button(t, ROW_TABLE_NUMBER, -8, 10);
        const PtrArr* list = !set ? nullptr : k == 0 ? set->point_springs : k == 1 ? set->line_springs : set->hinge_springs;
        const int n = list ? Get_PtrArr_Count(list) : 0;
        for (int i = 0; i < n; ++i) {
            const void* s = Get_PtrArr_Item(list, i);
            if (!s) continue;
            if (k == 0) {
                PointSpringRow r = POINT_SPRING_ROW_TEMPLATE;
                Point_Spring_To_Row(static_cast<const PointSpring*>(s), length, &r);
                Append_Row_Table_Row(t, &r);
            } else if (k == 1) {
                LineSpringRow r = LINE_SPRING_ROW_TEMPLATE;
                Line_Spring_To_Row(static_cast<const LineSpring*>(s), length, &r);
                Append_Row_Table_Row(t, &r);
            } else {
                HingeSpringRow r = HINGE_SPRING_ROW_TEMPLATE;
                if (Hinge_Spring_To_Row(static_cast<const HingeSpring*>(s), length, &r)) Append_Row_Table_Row(t, &r);
            }
        }
    }
}

void Build_Spring_Page(SpringPages* p, int page) {
    if (!p) return;
    for (int k = 0; k < 3; ++k) {
        const bool on = kPages[k] == page;
        if (p->area[k] < 0) continue;
        Set_View_Area_Activity(p->area[k], on ? 1 : 0);
        Change_Activity_PS(p->escape[k], on ? 1 : 0);
        if (!on) continue;
        const Heading& h = kHeadings[k];
        Clear_View_Area(p->area[k]);
        Add_Bitmap_File_to_View_Area(p->area[k], h.picture, h.x0, h.y0, h.x1, h.y1, Paper());
        Draw_Row_Table(p->table[k]);
        Show_View_Area(p->area[k]);
    }
}

int Spring_Page_Mouse(SpringPages* p, int code) {
    if (!p) return 0;
    for (int k = 0; k < 3; ++k)
        if (code == 100 * kPages[k] + 1 && p->table[k] >= 0) return Handle_Row_Table_Mouse(p->table[k]);
    return 0;
}

int Store_Spring_Pages(const SpringPages* p, SectionData* data, double length) {
    if (!p || !data || p->table[0] < 0) return 1;
    const auto points = Rows_Of<PointSpringRow>(p->table[0]);
    const auto lines = Rows_Of<LineSpringRow>(p->table[1]);
    const auto hinges = Rows_Of<HingeSpringRow>(p->table[2]);
    return Rebuild_Spring_Set(data, length, points.data(), int(points.size()), lines.data(), int(lines.size()),
                              hinges.data(), int(hinges.size()));
}

namespace {

// One spring's values: its position (m), offsets (cm), constant and angle
// (degrees).
bool Refuse_Spring_Values(std::initializer_list<double> positions, std::initializer_list<double> offsets,
                          double value, double angle) {
    for (double x : positions)
        if (Refuse_Sheet_Value(x, INPUT_MAX_VALUE, "Federlage", "m")) return true;
    for (double e : offsets)
        if (Refuse_Sheet_Value(e, INPUT_MAX_ECCENTRICITY_CM, "Exzentrizit\x84t der Feder", "cm")) return true;
    return Refuse_Sheet_Value(value, INPUT_MAX_VALUE, "Federsteifigkeit", "") ||
           Refuse_Sheet_Value(angle, INPUT_MAX_VALUE, "Drehwinkel der Feder", "\xF8");
}

}  // namespace

int Refuse_Spring_Page_Values(const SpringPages* p) {
    if (!p || p->table[0] < 0) return 0;
    for (const PointSpringRow& r : Rows_Of<PointSpringRow>(p->table[0]))
        if (Refuse_Spring_Values({r.x}, {r.off_y, r.off_z}, r.value, r.angle)) return 1;
    for (const LineSpringRow& r : Rows_Of<LineSpringRow>(p->table[1]))
        if (Refuse_Spring_Values({r.x_a, r.x_e}, {r.off_y_a, r.off_z_a, r.off_y_e, r.off_z_e}, r.value, r.angle))
            return 1;
    for (const HingeSpringRow& r : Rows_Of<HingeSpringRow>(p->table[2]))
        if (Refuse_Spring_Values({r.x}, {r.off_y, r.off_z}, r.value, r.angle)) return 1;
    return 0;
}

void Close_Spring_Pages(SpringPages* p) {
    if (!p) return;
    for (int k = 0; k < 3; ++k) {
        if (p->area[k] < 0) continue;
        Delete_Row_Tables_of_Area(p->area[k]);
        Close_View_Area(p->area[k]);
        p->area[k] = -1;
        p->table[k] = -1;
    }
}
