// The pictures of the section editor's spring pages and preview: the
// column headings of the point, line and hinge spring tables
// ("edt_pktf.bmp", "edt_linf.bmp", "edt_jntf.bmp"), the background of one
// line-spring row ("edt_linf_row.bmp"), the two sides of a hinge spring
// ("cut_jntf.bmp") and the film strip above the preview's position bar
// ("edt_movie.bmp").  Column positions are those at which the rows place
// their fields, less the picture's own offset on the page.
#include <string>

#include "picgen.h"

namespace {

const Rgb kPaper = Hex(0xFFFBF0);
const Rgb kBlack = Hex(0x000000);
const Rgb kTitle = Hex(0x15407D);
const Rgb kRule = Hex(0x157DC4);
const Rgb kNote = Hex(0x505050);
const Rgb kSteel = Hex(0x8CA0B4);
const Rgb kSteelEdge = Hex(0x2A3A4C);
const Rgb kSpring = Hex(0xB40000);
const Rgb kKey = Hex(0xC0C0C0);
const Rgb kFilm = Hex(0x404040);
const Rgb kInactive = Hex(0x9A9A9A);
const Rgb kWhite = Hex(0xFFFFFF);

void Text(cairo_t* cr, double x, double y, const char* utf8, double size = 11, bool bold = false,
          const Rgb& c = kBlack) {
    Set_Text_Font(cr, size, bold);
    Set(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double w = 1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, c, w);
}

// A column heading: two lines of text over a rule that ends above the field.
struct Column {
    double x;
    const char* top;
    const char* bottom;
};

void Heading(cairo_t* cr, const char* title, const char* note, double w, double h, const Column* columns, int n) {
    Text(cr, 8, 20, title, 13, true, kTitle);
    Text(cr, 8, 38, note, 10, false, kNote);
    Line(cr, 4, 46.5, w - 4, 46.5, kRule, 1);
    for (int i = 0; i < n; ++i) {
        Text(cr, columns[i].x, h - 40, columns[i].top, 10, true);
        if (columns[i].bottom) Text(cr, columns[i].x, h - 26, columns[i].bottom, 10);
    }
    Line(cr, 4, h - 14.5, w - 4, h - 14.5, kRule, 1);
}

// Point springs: the rows' fields at x 50, 136, 247, 347 and 441 from the
// table's left edge (40), the picture placed at 23.
void Point_Heading(cairo_t* cr, void*) {
    const Column c[] = {{67, "Lage", "x [m]"},
                        {153, "y-Bezug", "Abstand [cm]"},
                        {264, "z-Bezug", "Abstand [cm]"},
                        {364, "Federart", "Federwert"},
                        {458, "Winkel", "[\u00b0]"}};
    Heading(cr, "PUNKTFEDERN",
            "Federwerte in kN/m (Weg), kNm/rad (Drehung), kNm\u00b3 (W\u00f6lbung); negativ: starr", 538, 102, c,
            5);
}

// Line springs: fields at 70, 155, 262, 379, 486 and 598 from the table's
// left edge (20), the picture placed at 3.
void Line_Heading(cairo_t* cr, void*) {
    const Column c[] = {{87, "Abstand [m]", "Anfang/Ende"}, {172, "y-Bezug", "Anfang [cm]"},
                        {279, "z-Bezug", "Anfang [cm]"},   {396, "y-Bezug", "Ende [cm]"},
                        {503, "z-Bezug", "Ende [cm]"},     {607, "ver-", "\u00e4nderl."}};
    Heading(cr, "LINIENFEDERN",
            "Federwerte je m: kN/m\u00b2 (Weg), kNm/m (Drehung); Abst\u00e4nde von Anfang und Ende",
            658, 122, c, 6);
}

// Hinge springs: fields at 50, 153, 264, 364, 458 and the side picture at
// 519 from the table's left edge (23), the picture placed at 18.
void Hinge_Heading(cairo_t* cr, void*) {
    const Column c[] = {{55, "gemessen von", "x [m]"},  {158, "y-Bezug", "Abstand [cm]"},
                        {269, "z-Bezug", "Abstand [cm]"}, {369, "Gelenkart", "Federwert"},
                        {463, "Winkel", "[\u00b0]"},      {524, "Seite", nullptr}};
    Heading(cr, "GELENKFEDERN", "Federwerte in kN/m (Kraft), kNm/rad (Moment), kNm\u00b3 (W\u00f6lbung); negativ: starr", 607, 102, c, 6);
}

// One line-spring row (placed at x 40, y -5 of the row): the labels of its
// two lines of positions and references and of the line with kind, value
// and angle.
void Line_Row(cairo_t* cr, void*) {
    Text(cr, 2, 20, "a:", 10, true);
    Text(cr, 2, 43, "e:", 10, true);
    Text(cr, 2, 75, "Federart", 10);
    Text(cr, 212, 75, "Federwert", 10);
    Text(cr, 392, 75, "Winkel [\u00b0]", 10);
    Line(cr, 26, 55.5, 537, 55.5, Hex(0xC8C8C8), 1);
}

// The two sides of a hinge spring, 58 x 39 each: row 0 the spring belongs
// to the part before the hinge point, row 1 to the part after it; column 0
// usable, column 1 greyed.
void Hinge_Sides(cairo_t* cr, void*) {
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row) {
            const double x = 58 * column, y = 39 * row;
            const Rgb beam = column == 0 ? kSteel : Hex(0xD0D0D0);
            const Rgb edge = column == 0 ? kSteelEdge : kInactive;
            const Rgb spring = column == 0 ? kSpring : kInactive;
            for (int part = 0; part < 2; ++part) {
                const double x0 = x + (part == 0 ? 3 : 32), x1 = x + (part == 0 ? 26 : 55);
                cairo_rectangle(cr, x0 + 0.5, y + 22.5, x1 - x0, 6);
                Set(cr, beam);
                cairo_fill_preserve(cr);
                Stroke(cr, edge, 1);
            }
            cairo_arc(cr, x + 29, y + 25.5, 3, 0, 6.2832);
            Set(cr, kWhite);
            cairo_fill_preserve(cr);
            Stroke(cr, edge, 1);
            // The spring stands on the part it belongs to.
            const double sx = row == 0 ? x + 14 : x + 44;
            cairo_move_to(cr, sx, y + 21);
            for (int k = 0; k < 6; ++k) cairo_line_to(cr, sx + (k % 2 == 0 ? -4 : 4), y + 18 - 2.5 * k);
            cairo_line_to(cr, sx, y + 3);
            Stroke(cr, spring, 1.4);
            Line(cr, sx - 5, y + 3, sx + 5, y + 3, spring, 1.4);
        }
}

// The film strip over the preview's position bar, 232 x 22 on the key
// colour (left out when drawn): perforated bands at the top and bottom; the
// middle stays open for the length that the preview writes there.
void Movie(cairo_t* cr, void*) {
    for (double y : {0.0, 16.0}) {
        cairo_rectangle(cr, 0, y, 232, 6);
        Set(cr, kFilm);
        cairo_fill(cr);
        for (int k = 0; k < 29; ++k) {
            cairo_rectangle(cr, 3 + 8 * k, y + 1.5, 4, 3);
            Set(cr, kWhite);
            cairo_fill(cr);
        }
    }
    for (double x : {0.5, 231.5}) Line(cr, x, 6, x, 16, kFilm, 1);
}

}  // namespace

bool Write_Editor_Pictures(const std::string& dir) {
    bool ok = true;
    ok &= Write_Picture(538, 102, kPaper, dir + "/edt_pktf.bmp", Point_Heading, nullptr);
    ok &= Write_Picture(658, 122, kPaper, dir + "/edt_linf.bmp", Line_Heading, nullptr);
    ok &= Write_Picture(607, 102, kPaper, dir + "/edt_jntf.bmp", Hinge_Heading, nullptr);
    ok &= Write_Picture(537, 85, kPaper, dir + "/edt_linf_row.bmp", Line_Row, nullptr);
    ok &= Write_Picture(116, 78, kWhite, dir + "/cut_jntf.bmp", Hinge_Sides, nullptr);
    ok &= Write_Picture(232, 22, kKey, dir + "/edt_movie.bmp", Movie, nullptr);
    return ok;
}
