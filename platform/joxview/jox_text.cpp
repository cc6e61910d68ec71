// Text of output lists: code page 850 with the list font's symbol bytes, and
// the formatting escapes (byte 0xCE) turned into styled runs.
#include "platform/joxview/jox_text.h"

#include "platform/cp850.h"

namespace joxview {
namespace {

// Bytes that the list font draws as Greek and mathematical signs.
struct Symbol { unsigned char byte; unsigned short code; };
const Symbol kListFontSymbols[] = {
    {0xC0, 0x03B3},  // gamma: partial safety factors
    {0xB8, 0x03C8},  // psi: combination factors
    {0xE5, 0x03C3},  // sigma: stresses
    {0xCC, 0x03C3},  // sigma (second stress glyph)
    {0xE7, 0x03C4},  // tau: shear stresses
    {0xD6, 0x03C4},  // tau (second shear glyph)
    {0xDA, 0x03C6},  // phi: rotations
    {0xD2, 0x03D1},  // theta: twist
    {0xA3, 0x0394},  // Delta: jumps and eccentricities
    {0xB2, 0x03A3},  // Sigma: the sum over the supports in the reaction captions
    {0x89, 0x2030},  // per mille
    {0xF8, 0x00B0},  // degree
    {0xF3, 0x2264},  // less or equal
    {0xF2, 0x2265},  // greater or equal
    {0xFA, 0x00B3},  // superscript three (kN/m3)
    {0xA5, 0x03C6},  // phi of the initial sway imperfection
    {0xB0, 0x03B8},  // theta: angles of an imperfection
    {0xBA, 0x03B1},  // alpha: angle of the principal axes, imperfection factor
    {0xE0, 0x03B1},  // alpha (second glyph)
    {0xBB, 0x03B2},  // beta: buckling length factor
    {0xBC, 0x03C7},  // chi: reduction factor
    {0xBD, 0x03B4},  // delta: relative offset of a flange from the web
    {0xBE, 0x03B5},  // epsilon: strains, the c/t factor
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xCB, 0x03C1},  // rho: reduction of the yield strength
    {0xC5, 0x03BB},  // lambda (drawn with its bar, see below)
    {0xCA, 0x03D1},  // theta of the twist derivative (drawn with its prime)
    {0x88, 0x2192},  // arrow before a resulting utilisation
    {0xC1, 0x03B7},  // eta: first principal axis
    {0xD3, 0x03B6},  // zeta: second principal axis
    {0xD0, 0x03C9},  // omega: warping
    {0xB6, 0x03C9},  // omega: warping restraint
};

// Bytes whose sign is more than one code point.
struct Composite { unsigned char byte; const char* utf8; };
const Composite kListFontComposites[] = {
    {0xC5, "\u03BB\u0304"},  // lambda bar: relative slenderness
    {0xCA, "\u03D1\u2032"},  // derivative of the angle of twist
};

void appendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

unsigned listFontCodePoint(unsigned char byte)
{
    for (const Symbol& s : kListFontSymbols)
        if (s.byte == byte) return s.code;
    if (byte == '\n') return byte;
    if (byte < 0x20) return ' ';
    if (byte < 0x80) return byte;
    return Cp850_Code_Point(byte);
}

std::string listTextToUtf8(const std::string& cp850)
{
    std::string out;
    for (unsigned char c : cp850) {
        const Composite* composite = nullptr;
        for (const Composite& k : kListFontComposites)
            if (k.byte == c) composite = &k;
        if (composite) out += composite->utf8;
        else appendUtf8(out, listFontCodePoint(c));
    }
    return out;
}

size_t cellCount(const std::string& utf8)
{
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (len == 2 && i + 1 < utf8.size()) code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
        if (len == 3 && i + 2 < utf8.size())
            code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
        // Combining marks (the bar of lambda bar) share the cell before them.
        if (!(code >= 0x0300 && code <= 0x036F)) ++n;
        i += len;
    }
    return n;
}

std::vector<Run> styledCp850Runs(const std::string& text)
{
    std::vector<Run> runs;
    Style style;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, style});
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != 0xCE) {
            current += char(c);
            continue;
        }
        if (i + 1 >= text.size()) break;           // a lone escape byte at the end
        char e = text[++i];
        if (e == '{') {
            // Bracketed escapes carry layout hints (column marks, indents);
            // their content is not shown.
            size_t close = text.find('}', i + 1);
            size_t nl = text.find('\n', i + 1);
            if (close == std::string::npos || (nl != std::string::npos && nl < close)) {
                i = (nl == std::string::npos ? text.size() : nl) - 1;
            } else {
                i = close;
            }
            continue;
        }
        flush();
        switch (e) {
        case 'r': style = Style(); break;
        case 'b': style.bold = true; break;
        case 'H': style.bold = true; style.highlight = true; break;
        case '_': style.underline = true; break;
        case '\\': case 'T': style.sub = true; style.sup = false; break;
        case '/': style.sup = true; style.sub = false; break;
        default: break;                             // unknown escapes are dropped
        }
    }
    flush();
    return runs;
}

std::vector<Run> styledRuns(const std::string& text)
{
    std::vector<Run> runs = styledCp850Runs(text);
    for (Run& r : runs) r.text = listTextToUtf8(r.text);
    return runs;
}

std::string plainText(const std::string& text)
{
    std::string out;
    for (const Run& r : styledRuns(text)) out += r.text;
    return out;
}

}  // namespace joxview
