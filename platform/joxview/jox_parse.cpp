// Reader of output lists: one pass over the lines, one routine per block kind.
// Includes are read in place; a name in an include must stay in the
// component's directory (no separators, no "..").  The reader never stops at a
// damaged line: it keeps what it has, notes the first bad line and goes on at
// the next directive.
#include <climits>
#include <cmath>
#include <sstream>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/joxview/jox_document.h"
#include "platform/text_trim.h"

namespace joxview {
namespace {

const char* const kDirectives[] = {"#SHOWTABLE", "#SHOWGRAFIC", "#STRIPEGRAFIC", "#SHOWXYPLOT",
                                   "#SHOWPARA",  "#SHOWTEXT",   "#CONTENTS",     "#INCLUDE",
                                   "#LIBMASK",   "#LIBMACRO",   "#NEWPAGE",      "#SETFLAGS",
                                   "#SETYPOS",   "#SETMARGINS"};
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxCount = 100000;   // sanity bound of any count read from a list

std::string trim(const std::string& s) { return kwxtrim::Trim_Chars(s, " \t\r"); }

bool isDirective(const std::string& line)
{
    std::string t = trim(line);
    for (const char* d : kDirectives)
        if (t == d) return true;
    return false;
}

// Parses a number token: decimal, or hexadecimal with 0x.
bool parseNumber(const std::string& tok, double& v)
{
    if (tok.empty()) return false;
    const char* s = tok.c_str();
    char* end = nullptr;
    errno = 0;
    if (tok.size() > 2 && (tok[0] == '0' || tok[0] == '-') && (tok.find("0x") == 0 || tok.find("0X") == 0))
        v = double(std::strtoll(s, &end, 16));
    else
        v = std::strtod(s, &end);
    return end && *end == '\0' && errno == 0;
}

// Splits a line into tokens; a text between the guillemets 0xAE and 0xAF is
// one token (kept with its guillemets so that callers can tell it apart).
std::vector<std::string> tokens(const std::string& line)
{
    std::vector<std::string> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        if (static_cast<unsigned char>(line[i]) == 0xAE) {
            size_t j = line.find('\xAF', i + 1);
            if (j == std::string::npos) j = n;
            out.push_back(line.substr(i, j - i + (j < n ? 1 : 0)));
            i = j + 1;
            continue;
        }
        size_t j = i;
        while (j < n && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool isQuoted(const std::string& t) { return !t.empty() && static_cast<unsigned char>(t[0]) == 0xAE; }

std::string unquote(const std::string& t)
{
    if (!isQuoted(t)) return t;
    size_t end = t.size() > 1 && static_cast<unsigned char>(t.back()) == 0xAF ? t.size() - 1 : t.size();
    return t.substr(1, end - 1);
}

// Text lines begin with one blank that is not part of the text.
std::string textOf(const std::string& line)
{
    std::string s = line;
    if (!s.empty() && s.back() == '\r') s.pop_back();
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

class Reader {
public:
    Reader(const std::string& path, const std::string& prefix, Document& doc, int depth)
        : path_(path), prefix_(prefix), doc_(doc), depth_(depth) {}

    bool load()
    {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return false;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
        return true;
    }

    void run()
    {
        while (pos_ < lines_.size()) {
            std::string t = trim(lines_[pos_]);
            if (t.empty()) { ++pos_; continue; }
            if (t[0] != '#') {
                fail("Zeile au\xE1" "erhalb eines Blocks", pos_ + 1);
                ++pos_;
                continue;
            }
            size_t start = pos_++;
            if (!directive(t, int(start) + 1)) skipToDirective();
        }
    }

private:
    std::string path_, prefix_;
    Document& doc_;
    int depth_;
    std::vector<std::string> lines_;
    size_t pos_ = 0;

    // Notes a bad line (1-based); by default the line read last.
    void fail(const std::string& what, size_t line = 0)
    {
        if (line == 0) line = pos_;
        if (doc_.firstError.empty())
            doc_.firstError = path_ + ":" + std::to_string(line) + ": " + what;
    }
    void skipToDirective()
    {
        while (pos_ < lines_.size() && !isDirective(lines_[pos_])) ++pos_;
    }
    bool atEnd() const { return pos_ >= lines_.size(); }

    // Next line of a block; a directive there means the block was cut off.
    bool next(std::string& line)
    {
        if (atEnd()) { fail("Liste endet mitten im Block", pos_ + 1); return false; }
        if (isDirective(lines_[pos_])) { fail("Block unvollst\x84ndig", pos_ + 1); return false; }
        line = lines_[pos_++];
        return true;
    }

    bool numberLine(std::vector<double>& v, size_t min)
    {
        std::string line;
        if (!next(line)) return false;
        v.clear();
        for (const auto& t : tokens(line)) {
            double d;
            if (!parseNumber(t, d)) { fail("Zahl erwartet"); return false; }
            v.push_back(d);
        }
        if (v.size() < min) { fail("zu wenige Zahlen"); return false; }
        return true;
    }

    bool count(double d, int& out)
    {
        if (!(d >= 0 && d <= kMaxCount) || d != int(d)) { fail("ung\x81ltige Anzahl"); return false; }
        out = int(d);
        return true;
    }

    // A number of the list used as an integer (flags, codes, layout values):
    // its integral part when that fits an int, else the block is refused.
    bool integer(double d, int& out)
    {
        if (!(d > double(INT_MIN) - 1.0 && d < double(INT_MAX) + 1.0)) { fail("ung\x81ltige Zahl"); return false; }
        out = int(d);
        return true;
    }

    // A flag word ("0x%x" of an unsigned 32-bit word): kept bit for bit.
    bool flagWord(double d, int& out)
    {
        if (!(d >= double(INT_MIN) && d <= 4294967295.0)) { fail("ung\x81ltiges Flagwort"); return false; }
        out = d < 0 ? int(d) : int(static_cast<unsigned>(d));
        return true;
    }

    bool textLines(int n, std::vector<std::string>& out)
    {
        for (int i = 0; i < n; ++i) {
            std::string line;
            if (!next(line)) return false;
            out.push_back(textOf(line));
        }
        return true;
    }

    bool header(Header& h)
    {
        std::vector<double> v;
        int a, b, c;
        if (!numberLine(v, 3) || !count(v[0], a) || !count(v[1], b) || !count(v[2], c)) return false;
        return textLines(a, h.titles) && textLines(b, h.headings) && textLines(c, h.notes);
    }

    // Lines up to "#END_OF_TEXT" (consumed).
    bool untilEnd(std::vector<std::string>& out)
    {
        while (!atEnd()) {
            const std::string& line = lines_[pos_];
            if (trim(line) == "#END_OF_TEXT") { ++pos_; return true; }
            if (isDirective(line)) break;
            out.push_back(textOf(line));
            ++pos_;
        }
        fail("#END_OF_TEXT fehlt", pos_ + 1);
        return false;
    }

    bool directive(const std::string& d, int line)
    {
        Block b;
        b.line = line;
        if (d == "#CONTENTS") {
            std::string t;
            if (!next(t)) return false;
            b.kind = BlockKind::Contents;
            b.text = textOf(t);
        } else if (d == "#NEWPAGE") {
            b.kind = BlockKind::NewPage;
        } else if (d == "#LIBMASK" || d == "#LIBMACRO") {
            std::string t;
            if (!next(t)) return false;
            // The form library is not used here; the renderer draws the
            // symbols of a macro library.
            if (d == "#LIBMACRO") doc_.macroLibraries.push_back(trim(t));
            return true;
        } else if (d == "#END_OF_TEXT") {
            // The end of a block that was already complete (a table of
            // counted rows, a heading block): the check protocols close
            // their sections with it.  It carries nothing.
            return true;
        } else if (d == "#SETFLAGS" || d == "#SETYPOS" || d == "#SETMARGINS") {
            b.kind = d == "#SETFLAGS" ? BlockKind::SetFlags : d == "#SETYPOS" ? BlockKind::SetYPos
                                                                               : BlockKind::SetMargins;
            if (!numberLine(b.values, d == "#SETFLAGS" ? 1 : d == "#SETYPOS" ? 2 : 3)) return false;
        } else if (d == "#INCLUDE") {
            return include();
        } else if (d == "#SHOWTEXT") {
            b.kind = BlockKind::Text;
            if (!untilEnd(b.lines)) { doc_.blocks.push_back(b); return false; }
        } else if (d == "#SHOWTABLE") {
            b.kind = BlockKind::Table;
            bool ok = table(b.table);
            doc_.blocks.push_back(b);
            return ok;
        } else if (d == "#SHOWGRAFIC" || d == "#STRIPEGRAFIC") {
            b.kind = BlockKind::Graphic;
            bool ok = graphic(b.graphic, d == "#STRIPEGRAFIC");
            doc_.blocks.push_back(b);
            return ok;
        } else if (d == "#SHOWXYPLOT") {
            b.kind = BlockKind::XYPlot;
            bool ok = xyplot(b.plot);
            if (ok) doc_.blocks.push_back(b);
            return ok;
        } else if (d == "#SHOWPARA") {
            b.kind = BlockKind::Paragraphs;
            bool ok = paragraphs(b.paragraphs);
            doc_.blocks.push_back(b);
            return ok;
        } else {
            fail("unbekannte Anweisung " + d);
            return false;
        }
        doc_.blocks.push_back(b);
        return true;
    }

    bool include()
    {
        std::string t;
        if (!next(t)) return false;
        t = trim(t);
        const std::string proj = "%PROJ%";
        if (t.compare(0, proj.size(), proj) != 0) { fail("#INCLUDE ohne %PROJ%"); return false; }
        std::string name = t.substr(proj.size());
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.find("..") != std::string::npos) {
            fail("unzul\x84ssiger Dateiname im #INCLUDE");
            return false;
        }
        if (depth_ >= kMaxIncludeDepth) { fail("zu tief geschachtelte #INCLUDE"); return false; }
        Reader sub(prefix_ + name, prefix_, doc_, depth_ + 1);
        if (!sub.load()) {
            Block b;
            b.kind = BlockKind::Missing;
            b.text = name;
            doc_.blocks.push_back(b);
            return true;
        }
        sub.run();
        return true;
    }

    bool table(Table& tb)
    {
        if (!header(tb.header)) return false;
        std::vector<double> v, more;
        if (!numberLine(v, 2)) return false;
        if (v.size() == 2 && !numberLine(more, 0)) return false;   // record spread over two lines
        v.insert(v.end(), more.begin(), more.end());
        if (v.size() < 4) { fail("Tabellenlayout unvollst\x84ndig"); return false; }
        for (double d : v) {
            int k;
            if (!integer(d, k)) return false;
            tb.layout.push_back(k);
        }
        int r1, r2, n = 0, f1 = 0, f2 = 0;
        if (!count(v[0], r1) || !count(v[1], r2)) return false;
        if (v.size() > 4 && !count(v[4], n)) return false;
        if (v.size() > 10 && !count(v[10], f1)) return false;
        if (v.size() > 11 && !count(v[11], f2)) return false;
        if (n > 0) {
            if (!numberLine(tb.columns, size_t(n))) return false;
            tb.columns.resize(size_t(n));
        }
        if (!textLines(r1, tb.columnTitles) || !textLines(r2, tb.unitLines)) return false;
        int body;
        if (!integer(v[2], body)) return false;
        if (body < 0) {
            bool ok = untilEnd(tb.rows);
            int nf = f1 + f2;
            if (nf > 0 && int(tb.rows.size()) >= nf) {
                tb.footer.assign(tb.rows.end() - nf, tb.rows.end());
                tb.rows.resize(tb.rows.size() - size_t(nf));
            }
            return ok;
        }
        int rows;
        if (!count(v[2], rows)) return false;
        return textLines(rows, tb.rows) && textLines(f1 + f2, tb.footer);
    }

    // Reads numbers across lines until `want` numbers are there.
    bool numbersAcross(std::vector<double>& out, size_t want, std::vector<std::string>& rest)
    {
        while (out.size() < want) {
            if (rest.empty()) {
                std::string line;
                if (!next(line)) return false;
                rest = tokens(line);
                std::reverse(rest.begin(), rest.end());
                continue;
            }
            double d;
            std::string t = rest.back();
            rest.pop_back();
            if (!parseNumber(t, d)) { fail("Zahl erwartet"); return false; }
            out.push_back(d);
        }
        return true;
    }

    // One drawing command from a line of tokens (reversed: next token at the
    // back); fixed-length commands may continue on the next lines.
    bool command(int code, std::vector<std::string>& rest, Command& c)
    {
        c.code = code;
        auto restOfLine = [&] {
            while (!rest.empty()) {
                std::string t = rest.back();
                rest.pop_back();
                double d;
                if (isQuoted(t)) c.text.push_back(unquote(t));
                else if (parseNumber(t, d)) c.num.push_back(d);
                else c.text.push_back(t);
            }
        };
        auto nums = [&](size_t n) { return numbersAcross(c.num, c.num.size() + n, rest); };
        switch (code) {
        case 1: return nums(4);
        case 6: case 7: case 21: case 22: case 48: return nums(1);
        case 23: return nums(2);
        case 50: case 51: return nums(3);
        case 30: case 31: case 52: case 53: case 59: case 60: case 61: return true;
        case 2: case 9: case 27: case 34: case 35:
            if (!nums(code == 2 || code == 27 || code == 34 ? 2 : code == 9 ? 5 : 4)) return false;
            restOfLine();
            return true;
        case 18: {
            if (!nums(1)) return false;
            double n = c.num[0];
            if (!(n >= 0 && n <= kMaxCount)) { fail("ung\x81ltige Punktzahl"); return false; }
            return nums(size_t(2 * n));
        }
        case 75: {
            restOfLine();
            // An embedded picture follows as hexadecimal bytes between braces.
            if (!atEnd() && trim(lines_[pos_]).rfind("{", 0) == 0) {
                while (!atEnd()) {
                    std::string t = trim(lines_[pos_++]);
                    if (!t.empty() && t.back() == '}') break;
                }
            }
            return true;
        }
        default:
            restOfLine();   // other codes: kept with what their line holds
            return true;
        }
    }

    // Commands up to the end line "0" or "-1".
    bool commands(std::vector<Command>& out)
    {
        while (true) {
            std::string line;
            if (!next(line)) return false;
            std::vector<std::string> rest = tokens(line);
            if (rest.empty()) continue;
            std::reverse(rest.begin(), rest.end());
            double d;
            if (!parseNumber(rest.back(), d)) { fail("Zeichenbefehl erwartet"); return false; }
            rest.pop_back();
            int code;
            if (!integer(d, code)) return false;
            if ((code == 0 || code == -1) && rest.empty()) return true;
            Command c;
            if (!command(code, rest, c)) return false;
            out.push_back(std::move(c));
        }
    }

    bool graphic(Graphic& g, bool stripes)
    {
        if (!header(g.caption1) || !header(g.caption2)) return false;
        std::vector<double> v;
        if (!numberLine(v, 1)) return false;
        if (v[0] == -999 && v.size() >= 3) {
            if (!integer(v[1], g.flags) || !integer(v[2], g.sizeCode)) return false;
        } else if (!integer(v[0], g.sizeCode)) {
            return false;
        }
        std::vector<std::string> rest;
        std::vector<double> w;
        if (g.flags & 0x10000) {
            if (!numbersAcross(w, 4, rest)) return false;
            w.clear();
        }
        if (!numbersAcross(w, 4, rest)) return false;
        for (int i = 0; i < 4; ++i) g.window[i] = w[size_t(i)];
        if (g.sizeCode == 3) {
            std::vector<double> extra;
            if (!numbersAcross(extra, 1, rest)) return false;
        }
        g.stripes.emplace_back();
        if (!commands(g.stripes.back())) return false;
        if (!stripes) return true;
        g.striped = true;
        g.stripeHeights.push_back(std::fabs(g.window[3] - g.window[2]));
        // Further stripes, each opened by a line of two integers, up to the
        // next directive.
        while (!atEnd() && !isDirective(lines_[pos_])) {
            std::string t = trim(lines_[pos_]);
            ++pos_;
            if (t.empty()) continue;
            double height = 0;
            std::istringstream opener(t);
            if (!(opener >> height) || !std::isfinite(height) || height <= 0 || height > 1e4) height = 0;
            g.stripes.emplace_back();
            g.stripeHeights.push_back(height);
            if (!commands(g.stripes.back())) return false;
        }
        return true;
    }

    // The x record names n segments; every curve then gives one pair of
    // values per segment, at its start and at its end.
    bool xyplot(XYPlot& p)
    {
        if (!header(p.header)) return false;
        std::vector<double> v;
        int n, groups;
        if (!numberLine(v, 4) || !numberLine(v, 3) || !count(v[0], n)) return false;
        p.xmin = v[1];
        p.xmax = v[2];
        for (int i = 0; i < n; ++i) {
            XYSegment s;
            if (!numberLine(v, 4) || !integer(v[0], s.startIndex) || !integer(v[2], s.endIndex)) return false;
            s.startT = v[1];
            s.endT = v[3];
            p.segments.push_back(s);
        }
        if (!numberLine(v, 2) || !flagWord(v[0], p.flags) || !count(v[1], groups)) return false;
        for (int g = 0; g < groups; ++g) {
            CurveGroup cg;
            int curves;
            if (!header(cg.header) || !numberLine(v, 2) || !flagWord(v[0], cg.style) || !count(v[1], curves) ||
                !numberLine(v, 2))
                return false;
            cg.low = v[0];
            cg.high = v[1];
            for (int c = 0; c < curves; ++c) {
                Curve cv;
                if (!header(cv.header) || !numberLine(v, 1)) return false;
                if (!flagWord(v[0], cv.flags)) return false;
                for (int i = 0; i < n; ++i) {
                    if (!numberLine(v, 2)) return false;
                    cv.start.push_back(v[0]);
                    cv.end.push_back(v[1]);
                }
                cg.curves.push_back(std::move(cv));
            }
            p.groups.push_back(std::move(cg));
        }
        return true;
    }

    bool paragraphFormat(Paragraph& p)
    {
        std::vector<double> v;
        if (!numberLine(v, 1)) return false;
        if (!integer(v[0], p.flags)) return false;
        Header caption;
        if ((p.flags & 0x01) && !header(caption)) return false;
        if ((p.flags & 0x02) && !header(caption)) return false;
        if (!numberLine(v, 1)) return false;
        if (!integer(v[0], p.style)) return false;
        if ((p.flags & 0x10) && !numberLine(v, 2)) return false;
        if ((p.flags & 0x20) && !numberLine(v, 4)) return false;
        if (p.flags & 0x40) {
            if (!numberLine(v, 1)) return false;
            int stops = 1;
            int kind;
            if (!integer(v[0], kind)) return false;
            if (kind != 2 && (v.size() < 2 || !count(v[1], stops))) return false;
            for (int i = 0; i < stops; ++i)
                if (!numberLine(v, 2)) return false;
        }
        if ((p.flags & 0x400) && !numberLine(v, 1)) return false;
        if ((p.flags & 0x800) && !numberLine(v, 2)) return false;
        if ((p.flags & 0x200) && !numberLine(v, 2)) return false;
        if (!numberLine(v, 1) || v[0] != -1) { fail("-1 nach dem Absatzformat erwartet"); return false; }
        return true;
    }

    bool paragraphs(std::vector<Paragraph>& out)
    {
        while (true) {
            Paragraph p;
            if (!paragraphFormat(p)) return false;
            bool ok = untilEnd(p.lines);
            out.push_back(p);
            if (!ok) return false;
            std::vector<double> v;
            if (!numberLine(v, 1)) return false;
            int flags;
            if (!integer(v[0], flags)) return false;
            if (flags & 0x1000) {
                if (!numberLine(v, 2)) return false;
                out.back().spacingAfter = v[1];
            }
            if (!(flags & 0x4)) {
                if (!numberLine(v, 1) || v[0] != -1) { fail("-1 am Ende des Absatzblocks erwartet"); return false; }
                return true;
            }
        }
    }
};

}  // namespace

Document parseList(const std::string& path, const std::string& prefix)
{
    Document doc;
    Reader r(path, prefix, doc, 0);
    if (!r.load()) {
        doc.firstError = path + ": Datei nicht lesbar";
        return doc;
    }
    r.run();
    return doc;
}

}  // namespace joxview
