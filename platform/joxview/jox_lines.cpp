// Drawing and breaking styled list text (see jox_lines.h).
#include "platform/joxview/jox_lines.h"

#include <algorithm>

namespace joxview {
namespace {

bool sameStyle(const Style& a, const Style& b)
{
    return a.bold == b.bold && a.underline == b.underline && a.highlight == b.highlight && a.sub == b.sub &&
           a.sup == b.sup;
}

void selectFont(cairo_t* cr, const char* face, double size, bool bold, const Style& s)
{
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                           bold || s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, (s.sub || s.sup) ? size * 0.7 : size);
}

double advance(cairo_t* cr, const std::string& utf8, const char* face, double size, bool bold, const Style& s)
{
    selectFont(cr, face, size, bold, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    return e.x_advance;
}

// One character of a line with its style and advance.
struct Glyph {
    Style style;
    std::string text;   // one UTF-8 character (with its combining marks)
    double width = 0;
};

std::vector<Glyph> glyphs(cairo_t* cr, const std::vector<Run>& runs, const char* face, double size, bool bold)
{
    std::vector<Glyph> out;
    for (const Run& r : runs) {
        const std::string& t = r.text;
        for (size_t i = 0; i < t.size();) {
            size_t j = i + 1;
            while (j < t.size() && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80) ++j;
            // a combining mark (U+0300..U+036F) stays with its letter
            while (j + 1 < t.size() && static_cast<unsigned char>(t[j]) == 0xCC) {
                j += 2;
                while (j < t.size() && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80) ++j;
            }
            out.push_back({r.style, t.substr(i, j - i), 0});
            i = j;
        }
    }
    for (Glyph& g : out) g.width = advance(cr, g.text, face, size, bold, g.style);
    return out;
}

std::vector<Run> toRuns(const std::vector<Glyph>& g, size_t from, size_t to)
{
    std::vector<Run> out;
    for (size_t i = from; i < to; ++i) {
        if (out.empty() || !sameStyle(out.back().style, g[i].style)) out.push_back({"", g[i].style});
        out.back().text += g[i].text;
    }
    return out;
}

}  // namespace

double drawRuns(cairo_t* cr, double x, double base, const std::vector<Run>& runs, const char* face, double size,
                bool bold)
{
    const double x0 = x;
    for (const Run& r : runs) {
        const double dy = r.style.sub ? size * 0.25 : r.style.sup ? -size * 0.35 : 0;
        selectFont(cr, face, size, bold, r.style);
        cairo_set_source_rgb(cr, 0, 0, r.style.highlight ? 0.45 : 0);
        cairo_move_to(cr, x, base + dy);
        cairo_show_text(cr, r.text.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, r.text.c_str(), &e);
        if (r.style.underline) {
            cairo_set_line_width(cr, 0.5);
            cairo_move_to(cr, x, base + dy + 1.5);
            cairo_line_to(cr, x + e.x_advance, base + dy + 1.5);
            cairo_stroke(cr);
        }
        x += e.x_advance;
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    return x - x0;
}

double runsWidth(cairo_t* cr, const std::vector<Run>& runs, const char* face, double size, bool bold)
{
    double w = 0;
    for (const Run& r : runs) w += advance(cr, r.text, face, size, bold, r.style);
    return w;
}

std::vector<TextLine> wrapText(cairo_t* cr, const std::string& cp850, const char* face, double size, bool bold,
                               double width)
{
    const std::vector<Run> runs = styledRuns(cp850);
    if (runsWidth(cr, runs, face, size, bold) <= width) return {TextLine{runs, 0}};
    const std::vector<Glyph> g = glyphs(cr, runs, face, size, bold);
    const size_t n = g.size();
    double indent = 0;
    for (size_t i = 0; i < n && g[i].text == " "; ++i) indent += g[i].width;
    indent = std::min(indent, width / 3);
    std::vector<TextLine> lines;
    size_t pos = 0;
    while (pos < n) {
        const bool first = lines.empty();
        const double room = width - (first ? 0 : indent) - 0.5;
        double w = 0;
        size_t end = pos, lastBlank = 0;
        while (end < n && w + g[end].width <= room) {
            if (g[end].text == " " && end > pos) lastBlank = end;
            w += g[end].width;
            ++end;
        }
        if (end < n && g[end].text != " ") {
            if (lastBlank > pos) end = lastBlank;                 // break at the last blank that fits
            else if (end == pos) end = pos + 1;                   // not even one character fits
        }
        lines.push_back({toRuns(g, pos, end), first ? 0 : indent});
        pos = end;
        while (pos < n && g[pos].text == " ") ++pos;              // the blanks at a break go
    }
    if (lines.empty()) lines.push_back({});
    return lines;
}

}  // namespace joxview

namespace joxview {

namespace {
bool lowerLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || c == 0x84 || c == 0x94 || c == 0x81 || c == 0xE1;
}
}  // namespace

std::vector<std::string> joinProse(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    bool open = false;   // the last output line takes the next text line
    for (const std::string& line : lines) {
        const size_t a = line.find_first_not_of(' ');
        if (a == std::string::npos) {
            out.push_back(line);
            open = false;
            continue;
        }
        if (!open) {
            out.push_back(line);
            open = true;
            continue;
        }
        std::string& last = out.back();
        while (!last.empty() && last.back() == ' ') last.pop_back();
        const size_t n = last.size();
        if (n >= 2 && last[n - 1] == '-' && lowerLetter(static_cast<unsigned char>(last[n - 2])) &&
            lowerLetter(static_cast<unsigned char>(line[a]))) {
            last.pop_back();   // a word divided at the writer's line end
        } else {
            last += ' ';
        }
        last += line.substr(a);
    }
    return out;
}

}  // namespace joxview
