// The pictures of the national-annex sheets, which lie in the NAD folder of
// the data directory: the flag strip "EuroFlags.bmp" (26 x 380, one flag of
// 25 x 18 pixels in every row of 19 pixels, row = country code), the
// picture buttons "Buttons.bmp" (inactive in column 0, usable in column 1,
// each at the y its sheet names as the picture number) and the headings of
// the tables of the EN 1990 page ("NAD-Kbws.bmp" for buildings, one
// "NAD_bridge_*.bmp" per bridge table), above the rows where the page lays
// its fields; the picture strip of the EN 1995 page ("EC5PalunNads.bmp").
#include <cmath>
#include <string>

#include "picgen.h"

namespace {

const Rgb kKey = Hex(0xFFFBF0);      // left out when the flags are drawn
const Rgb kHeadFace = Hex(0xD4D0C8); // surroundings of the header buttons
const Rgb kEdge = Hex(0x404040);

enum Stripes { HORIZONTAL, VERTICAL };

struct Flag {
    const char* country;
    Stripes dir;
    int count;
    uint32_t colour[3];
    double share[3];  // relative widths of the stripes
};

void Box(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Set(cr, c);
    cairo_fill(cr);
}

void Draw_Stripes(cairo_t* cr, const Flag& f, double top) {
    double total = 0;
    for (int i = 0; i < f.count; ++i) total += f.share[i];
    double at = 0;
    for (int i = 0; i < f.count; ++i) {
        const double next = at + f.share[i] / total;
        if (f.dir == HORIZONTAL)
            Box(cr, 0, top + std::round(18 * at), 25, top + std::round(18 * next), Hex(f.colour[i]));
        else
            Box(cr, std::round(25 * at), top, std::round(25 * next), top + 18, Hex(f.colour[i]));
        at = next;
    }
}

// A Nordic cross of width w (centre line at x 9) in `cross` over `field`,
// with an optional inner cross.
void Draw_Nordic(cairo_t* cr, double top, uint32_t field, uint32_t cross, uint32_t inner) {
    Box(cr, 0, top, 25, top + 18, Hex(field));
    Box(cr, 7, top, 12, top + 18, Hex(cross));
    Box(cr, 0, top + 7, 25, top + 11, Hex(cross));
    if (inner != field) {
        Box(cr, 8, top, 11, top + 18, Hex(inner));
        Box(cr, 0, top + 8, 25, top + 10, Hex(inner));
    }
}

void Star(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.42 : r;
        if (k == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

const Flag kStriped[] = {
    {"Österreich", HORIZONTAL, 3, {0xC8102E, 0xFFFFFF, 0xC8102E}, {1, 1, 1}},
    {"Belgien", VERTICAL, 3, {0x000000, 0xFDDA24, 0xEF3340}, {1, 1, 1}},
    {"Frankreich", VERTICAL, 3, {0x002395, 0xFFFFFF, 0xED2939}, {1, 1, 1}},
    {"Irland", VERTICAL, 3, {0x169B62, 0xFFFFFF, 0xFF883E}, {1, 1, 1}},
    {"Italien", VERTICAL, 3, {0x009246, 0xFFFFFF, 0xCE2B37}, {1, 1, 1}},
    {"Luxemburg", HORIZONTAL, 3, {0xEF3340, 0xFFFFFF, 0x00A3E0}, {1, 1, 1}},
    {"Niederlande", HORIZONTAL, 3, {0xAE1C28, 0xFFFFFF, 0x21468B}, {1, 1, 1}},
    {"Polen", HORIZONTAL, 2, {0xFFFFFF, 0xDC143C, 0}, {1, 1, 0}},
    {"Portugal", VERTICAL, 2, {0x006600, 0xFF0000, 0}, {2, 3, 0}},
    {"Spanien", HORIZONTAL, 3, {0xAA151B, 0xF1BF00, 0xAA151B}, {1, 2, 1}},
    {"Deutschland", HORIZONTAL, 3, {0x000000, 0xDD0000, 0xFFCE00}, {1, 1, 1}},
};

const Flag& Striped(const char* country) {
    for (const Flag& f : kStriped)
        if (std::string(f.country) == country) return f;
    return kStriped[0];
}

// Row `code` of the strip.
void Draw_Flag(cairo_t* cr, int code) {
    const double top = 19.0 * code;
    switch (code) {
        case 0: Draw_Stripes(cr, Striped("Österreich"), top); break;
        case 1: Draw_Stripes(cr, Striped("Belgien"), top); break;
        case 2: Draw_Nordic(cr, top, 0xC8102E, 0xFFFFFF, 0xC8102E); break;   // Dänemark
        case 3: Draw_Nordic(cr, top, 0xFFFFFF, 0x002F6C, 0xFFFFFF); break;   // Finnland
        case 4: Draw_Stripes(cr, Striped("Frankreich"), top); break;
        case 5: {  // Griechenland: nine stripes, the cross in the canton
            for (int s = 0; s < 9; ++s)
                Box(cr, 0, top + 2 * s, 25, top + 2 * s + 2, Hex(s % 2 ? 0xFFFFFF : 0x0D5EAF));
            Box(cr, 0, top, 10, top + 10, Hex(0x0D5EAF));
            Box(cr, 4, top, 6, top + 10, Hex(0xFFFFFF));
            Box(cr, 0, top + 4, 10, top + 6, Hex(0xFFFFFF));
            break;
        }
        case 6: Draw_Stripes(cr, Striped("Irland"), top); break;
        case 7: Draw_Stripes(cr, Striped("Italien"), top); break;
        case 8: Draw_Stripes(cr, Striped("Luxemburg"), top); break;
        case 9: Draw_Stripes(cr, Striped("Niederlande"), top); break;
        case 10: Draw_Nordic(cr, top, 0xBA0C2F, 0xFFFFFF, 0x00205B); break;  // Norwegen
        case 11: Draw_Stripes(cr, Striped("Polen"), top); break;
        case 12: Draw_Stripes(cr, Striped("Portugal"), top); break;
        case 13: Draw_Nordic(cr, top, 0x006AA7, 0xFECC00, 0x006AA7); break;  // Schweden
        case 14:  // Schweiz
            Box(cr, 0, top, 25, top + 18, Hex(0xDA291C));
            Box(cr, 11, top + 3, 14, top + 15, Hex(0xFFFFFF));
            Box(cr, 7, top + 7, 18, top + 11, Hex(0xFFFFFF));
            break;
        case 15: Draw_Stripes(cr, Striped("Spanien"), top); break;
        case 16: {  // Vereinigtes Königreich
            Box(cr, 0, top, 25, top + 18, Hex(0x012169));
            cairo_set_line_width(cr, 3.5);
            Set(cr, Hex(0xFFFFFF));
            cairo_move_to(cr, 0, top), cairo_line_to(cr, 25, top + 18);
            cairo_move_to(cr, 25, top), cairo_line_to(cr, 0, top + 18);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1.2);
            Set(cr, Hex(0xC8102E));
            cairo_move_to(cr, 0, top), cairo_line_to(cr, 25, top + 18);
            cairo_move_to(cr, 25, top), cairo_line_to(cr, 0, top + 18);
            cairo_stroke(cr);
            Box(cr, 10, top, 15, top + 18, Hex(0xFFFFFF));
            Box(cr, 0, top + 7, 25, top + 11, Hex(0xFFFFFF));
            Box(cr, 11, top, 14, top + 18, Hex(0xC8102E));
            Box(cr, 0, top + 8, 25, top + 10, Hex(0xC8102E));
            break;
        }
        case 17: {  // local definitions: a blank sheet with a pencil
            Box(cr, 0, top, 25, top + 18, Hex(0xF4F4F4));
            cairo_set_line_width(cr, 2.0);
            Set(cr, Hex(0x606060));
            cairo_move_to(cr, 6, top + 14), cairo_line_to(cr, 18, top + 4);
            cairo_stroke(cr);
            break;
        }
        case 18: Draw_Stripes(cr, Striped("Deutschland"), top); break;
        case 19: {  // Europe: twelve golden stars in a ring on blue
            Box(cr, 0, top, 25, top + 18, Hex(0x003399));
            Set(cr, Hex(0xFFCC00));
            for (int s = 0; s < 12; ++s) {
                const double a = s * M_PI / 6;
                Star(cr, 12.5 + 6.0 * std::sin(a), top + 9 - 6.0 * std::cos(a), 1.4);
            }
            break;
        }
        default: break;
    }
    // the thin frame of every flag
    cairo_rectangle(cr, 0.5, top + 0.5, 24, 17);
    cairo_set_line_width(cr, 1.0);
    Set(cr, Hex(0x808080));
    cairo_stroke(cr);
}

// A button face of w x h at (x, y): raised when usable, flat grey when not.
void Face(cairo_t* cr, double x, double y, double w, double h, bool usable) {
    Box(cr, x, y, x + w, y + h, usable ? Hex(0xE8E4DC) : Hex(0xD4D0C8));
    cairo_set_line_width(cr, 1.0);
    Set(cr, usable ? Hex(0xFFFFFF) : Hex(0xB0B0B0));
    cairo_move_to(cr, x + 0.5, y + h - 0.5), cairo_line_to(cr, x + 0.5, y + 0.5), cairo_line_to(cr, x + w - 0.5, y + 0.5);
    cairo_stroke(cr);
    Set(cr, usable ? Hex(0x808080) : Hex(0xB0B0B0));
    cairo_move_to(cr, x + w - 0.5, y + 0.5), cairo_line_to(cr, x + w - 0.5, y + h - 0.5), cairo_line_to(cr, x + 0.5, y + h - 0.5);
    cairo_stroke(cr);
}

void Draw_Buttons(cairo_t* cr) {
    Box(cr, 0, 577, 84, 596, kHeadFace);
    for (int col = 0; col < 2; ++col) {
        const bool usable = col == 1;
        const Rgb ink = usable ? kEdge : Hex(0xA0A0A0);
        // 435: cancel (a red cross), 20 x 20
        Face(cr, 20 * col, 435, 20, 20, usable);
        cairo_set_line_width(cr, 2.2);
        Set(cr, usable ? Hex(0xC00000) : Hex(0xA0A0A0));
        cairo_move_to(cr, 20 * col + 5, 440), cairo_line_to(cr, 20 * col + 15, 450);
        cairo_move_to(cr, 20 * col + 15, 440), cairo_line_to(cr, 20 * col + 5, 450);
        cairo_stroke(cr);
        // 458: ok (a green tick), 20 x 21
        Face(cr, 20 * col, 458, 20, 21, usable);
        Set(cr, usable ? Hex(0x008000) : Hex(0xA0A0A0));
        cairo_move_to(cr, 20 * col + 4, 469), cairo_line_to(cr, 20 * col + 8, 474), cairo_line_to(cr, 20 * col + 16, 463);
        cairo_stroke(cr);
        // 577: the sort bar of the list head, 42 x 8
        Set(cr, ink);
        cairo_move_to(cr, 42 * col + 3, 579), cairo_line_to(cr, 42 * col + 9, 579), cairo_line_to(cr, 42 * col + 6, 583);
        cairo_close_path(cr);
        cairo_fill(cr);
        Box(cr, 42 * col + 13, 580, 42 * col + 39, 582, ink);
        // 587: edit the annexes, 9 x 7: three dots
        for (int d = 0; d < 3; ++d) Box(cr, 9 * col + 1 + 3 * d, 591, 9 * col + 2 + 3 * d, 593, ink);
        // 598: choose another annex, 40 x 41: a list with a flag and a pointer
        Face(cr, 40 * col, 598, 40, 41, usable);
        Box(cr, 40 * col + 6, 604, 40 * col + 34, 632, Hex(0xFFFFFF));
        for (int r = 0; r < 3; ++r) {
            Box(cr, 40 * col + 9, 607 + 8 * r, 40 * col + 15, 611 + 8 * r,
                usable ? Hex(r == 1 ? 0xDD0000 : 0x003399) : Hex(0xB8B8B8));
            Box(cr, 40 * col + 18, 608 + 8 * r, 40 * col + 31, 610 + 8 * r, ink);
        }
        Set(cr, usable ? Hex(0x000000) : Hex(0xA0A0A0));
        cairo_move_to(cr, 40 * col + 24, 616), cairo_line_to(cr, 40 * col + 24, 632), cairo_line_to(cr, 40 * col + 28, 628);
        cairo_line_to(cr, 40 * col + 32, 634), cairo_line_to(cr, 40 * col + 34, 633), cairo_line_to(cr, 40 * col + 30, 627);
        cairo_line_to(cr, 40 * col + 35, 626);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Text(cairo_t* cr, double x, double y, const char* utf8, double size, bool bold) {
    Set_Text_Font(cr, size, bold);
    Set(cr, Hex(0x000000));
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, utf8);
}

// A table heading whose column heads stand above the field columns; y is
// the heading's top, the column heads' base line lies 30 pixels below it.
void Heading(cairo_t* cr, double y, const char* title, const char* const* heads, const int* x, int columns,
             double width) {
    Box(cr, 8, y, width - 8, y + 18, Hex(0xE6F6F2));
    Text(cr, 14, y + 13, title, 11, true);
    for (int k = 0; k < columns; ++k) Text(cr, x[k] + 4, y + 32, heads[k], 11, false);
    cairo_move_to(cr, 8, y + 36.5), cairo_line_to(cr, width - 8, y + 36.5);
    Stroke(cr, Hex(0x828282), 1);
}

const char* const kGammaHeads[2] = {"γ sup", "γ inf"};
const int kGammaX[2] = {262, 321};
const char* const kPsiHeads[4] = {"ψ0", "ψ1", "ψ2", "ψ2E"};
const int kPsiX[4] = {231, 281, 331, 381};

// The building tables of the EN 1990 page (the picture stands at y 30 of
// the page; its fields begin at the page's y 124, 369, 613, 861 and 1113).
void Draw_Buildings(cairo_t* cr) {
    const struct {
        int first_row;
        const char* title;
    } tables[4] = {{124, "Teilsicherheitsbeiwerte: ständige und vorübergehende Situation"},
                   {369, "Teilsicherheitsbeiwerte: außergewöhnliche Situation"},
                   {613, "Teilsicherheitsbeiwerte: Erdbeben"},
                   {861, "Teilsicherheitsbeiwerte: Gebrauchstauglichkeit und Ermüdung"}};
    for (const auto& t : tables) Heading(cr, t.first_row - 30 - 52, t.title, kGammaHeads, kGammaX, 2, 520);
    Heading(cr, 1113 - 30 - 52, "Kombinationsbeiwerte", kPsiHeads, kPsiX, 4, 520);
    Text(cr, 14, 1113 - 30 + 13 * 22 + 26, "ψ2E: ψ2 der Erdbebenbemessungssituation", 10, false);
}

struct Bridge_Picture {
    const char* file;
    const char* title;
    bool psi;
};

const Bridge_Picture kBridgePictures[] = {
    {"NAD_bridge_str_b.bmp", "Teilsicherheitsbeiwerte: ständige und vorübergehende Situation", false},
    {"NAD_bridge_ausser.bmp", "Teilsicherheitsbeiwerte: außergewöhnliche Situation", false},
    {"NAD_bridge_erdbeben.bmp", "Teilsicherheitsbeiwerte: Erdbeben", false},
    {"NAD_bridge_gebrauch.bmp", "Teilsicherheitsbeiwerte: Gebrauchstauglichkeit", false},
    {"NAD_bridge_str_psi.bmp", "Kombinationsbeiwerte: Straßenbrücken", true},
    {"NAD_bridge_fuss_psi.bmp", "Kombinationsbeiwerte: Fußgängerbrücken", true},
    {"NAD_bridge_bahn_psi.bmp", "Kombinationsbeiwerte: Eisenbahnbrücken", true},
};


// The picture strip of the EN 1995 page ("EC5PalunNads.bmp", 376 x 1049):
// nine pictures one below the other, each from its top row in the strip, in
// the key colour where the page shows through.  The page lays its fields
// over the places left free beside the labels.
struct EC5_Picture {
    int top, width, height;
    const char* title;
};
const EC5_Picture kEC5Pictures[9] = {
    {0, 368, 130, "Modifikationsbeiwerte kmod"},
    {142, 368, 95, "Tab. NA.1 Index (b)"},
    {244, 368, 60, "Verformungsbeiwerte kdef"},
    {310, 368, 105, "Grenzwerte der Durchbiegungen"},
    {418, 368, 123, "Teilsicherheitsbeiwerte γM"},
    {540, 376, 157, "Rissfaktor kcr (Schub)"},
    {700, 376, 129, "Netto-Enddurchbiegung w net,fin"},
    {832, 376, 112, "Brandfall"},
    {940, 376, 109, "Formbeiwert kshape (Torsion)"},
};

void Draw_EC5_Strip(cairo_t* cr) {
    for (const EC5_Picture& p : kEC5Pictures) {
        const double t = p.top;
        Box(cr, 0, t, p.width, t + 18, Hex(0xE6F6F2));
        Text(cr, 6, t + 13, p.title, 11, true);
        cairo_rectangle(cr, 0.5, t + 0.5, p.width - 1, p.height - 1);
        Stroke(cr, Hex(0x828282), 1);
    }
    // 1: k_mod, load-duration classes by service classes.
    static const char* const service[3] = {"NKL 1", "NKL 2", "NKL 3"};
    static const char* const duration[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int c = 0; c < 3; ++c) Text(cr, 200 + 54 * c, 30, service[c], 10, false);
    for (int d = 0; d < 5; ++d) Text(cr, 10, 37 + 18 * d, duration[d], 10, false);
    // 2: Table NA.1, index (b).
    Text(cr, 10, 142 + 36, "Schnee bei Orten bis 1000 m ü. NN:", 10, false);
    Text(cr, 10, 142 + 52, "Klasse der Lasteinwirkungsdauer \"kurz\"", 10, false);
    Text(cr, 10, 142 + 68, "statt \"mittel\"", 10, false);
    // 3: k_def.
    for (int c = 0; c < 3; ++c) Text(cr, 200 + 54 * c, 244 + 30, service[c], 10, false);
    Text(cr, 10, 244 + 37, "kdef (Vollholz, BSH)", 10, false);
    // 4: deflection limits, span / n.
    Text(cr, 196, 310 + 31, "Einfeldträger", 10, false);
    Text(cr, 286, 310 + 31, "Kragträger", 10, false);
    static const char* const limits[3] = {"w inst", "w fin", "w net,fin"};
    for (int r = 0; r < 3; ++r) {
        Text(cr, 10, 310 + 53 + 20 * r, limits[r], 10, false);
        Text(cr, 190, 310 + 53 + 20 * r, "l /", 10, false);
        Text(cr, 280, 310 + 53 + 20 * r, "l /", 10, false);
    }
    // 5: material factors.
    Text(cr, 10, 418 + 34, "ständige und vorübergehende Bemessungssituation", 10, false);
    static const char* const material[3] = {"Vollholz", "Brettschichtholz", "außergewöhnliche Situation"};
    for (int r = 0; r < 3; ++r) Text(cr, 10, 418 + 51 + 20 * r, material[r], 10, false);
    // 6: crack factor, b_ef = k_cr b.
    Text(cr, 10, 540 + 36, "wirksame Breite für den Schubnachweis", 10, false);
    Text(cr, 10, 540 + 52, "b ef = k cr · b", 10, false);
    Text(cr, 10, 540 + 91, "   Voll- und Brettschichtholz", 10, false);
    Text(cr, 10, 540 + 111, "   andere Holzprodukte", 10, false);
    Text(cr, 180, 540 + 131, "abhängig von f v,k", 10, false);
    // 7: net final deflection.
    Text(cr, 10, 700 + 36, "w net,fin = w inst + w creep - w c", 10, false);
    Text(cr, 10, 700 + 56, "Kombination für den 3. Teilnachweis:", 10, false);
    // 8: fire.
    Text(cr, 10, 832 + 36, "DIN EN 1995-1-2 Abschnitt 2.3", 10, false);
    Text(cr, 10, 832 + 61, "γM,fi (alle Holzarten)", 10, false);
    // 9: torsion shape factor.
    Text(cr, 10, 940 + 36, "k shape = min(1 + Faktor · h/b; max)", 10, false);
    Text(cr, 10, 940 + 61, "Faktor", 10, false);
    Text(cr, 10, 940 + 81, "max", 10, false);
}

}  // namespace

bool Write_Annex_Pictures(const std::string& nad_dir) {
    bool ok = Write_Picture(26, 20 * 19, kKey, nad_dir + "/EuroFlags.bmp",
                            [](cairo_t* cr, void*) {
                                for (int code = 0; code < 20; ++code) Draw_Flag(cr, code);
                            },
                            nullptr);
    ok &= Write_Picture(84, 640, kKey, nad_dir + "/Buttons.bmp", [](cairo_t* cr, void*) { Draw_Buttons(cr); }, nullptr);
    ok &= Write_Picture(520, 1501, Hex(0xFFFFFF), nad_dir + "/NAD-Kbws.bmp", [](cairo_t* cr, void*) { Draw_Buildings(cr); },
                        nullptr);
    for (const Bridge_Picture& b : kBridgePictures)
        ok &= Write_Picture(382, 40, Hex(0xFFFFFF), nad_dir + "/" + b.file,
                            [](cairo_t* cr, void* u) {
                                const auto* p = static_cast<const Bridge_Picture*>(u);
                                Heading(cr, 0, p->title, p->psi ? kPsiHeads : kGammaHeads, p->psi ? kPsiX : kGammaX,
                                        p->psi ? 3 : 2, 382);
                            },
                            const_cast<Bridge_Picture*>(&b));
    ok &= Write_Picture(376, 1049, kKey, nad_dir + "/EC5PalunNads.bmp", [](cairo_t* cr, void*) { Draw_EC5_Strip(cr); },
                        nullptr);
    return ok;
}
