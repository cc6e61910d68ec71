// Page layout of output lists with cairo: blocks are laid out top to bottom
// on recording surfaces, one per page, which are then replayed into the PDF
// or the PNG pages with the page headers (page numbers need the page count).
#include "platform/joxview/jox_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "platform/device_clip.h"
#include "platform/joxview/jox_document.h"
#include "platform/joxview/jox_fonts.h"
#include "platform/joxview/jox_lines.h"
#include "platform/joxview/jox_out_file.h"
#include "platform/joxview/jox_table.h"
#include "platform/joxview/jox_text.h"
#include "platform/joxview/jox_xyplot.h"
#include "platform/text_trim.h"

namespace joxview {
namespace {

constexpr double kPageW = 595.276, kPageH = 841.89;   // A4 in points
constexpr double kCm = 72.0 / 2.54;
constexpr double kLeft = 2.0 * kCm, kRight = 1.0 * kCm, kTop = 1.5 * kCm, kBottom = 1.5 * kCm;
constexpr double kBodyTop = kTop + 22.0;   // below the page header
constexpr double kMonoSize = 8.0, kSansSize = 9.0;
constexpr double kMinMonoSize = 6.5;   // below it a wide table is split into parts
const char* const kMono = "DejaVu Sans Mono";
const char* const kSans = "DejaVu Sans";

// A mode or code the list gives as a number: its integer part, 0 for a
// number that is none or lies beyond the int range (a damaged list).
int Code_Of(double v) { return v >= INT_MIN && v <= INT_MAX ? int(v) : 0; }

struct Page {
    cairo_surface_t* surface;
    cairo_t* cr;
};

std::string upper(std::string s)
{
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed(const std::string& s) { return kwxtrim::Trim_Chars(s, " \t\r"); }

bool endsWithNoCase(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && upper(s.substr(s.size() - end.size())) == upper(end);
}

// The file a name of a list stands for: "%FONT%" is the font directory (else
// the program directory), "%EXEC%" the program directory; backslashes are
// separators and every part is matched without regard to letter case, as
// the original file system did.  Empty when there is no such file.
std::string resolvePath(const std::string& written);

// The program directory stands in for the environment's folders of the
// program: a name not found as written is looked for by its last part in
// the font directory and the program directory.
std::string resolveListPath(const std::string& written)
{
    std::string found = resolvePath(written);
    if (!found.empty()) return found;
    std::string name = trimmed(written);
    const size_t cut = name.find_last_of("/\\%");
    if (cut == std::string::npos || cut + 1 >= name.size()) return "";
    const std::string base = name.substr(cut + 1);
    found = resolvePath("%FONT%/" + base);
    return found.empty() ? resolvePath("%EXEC%/" + base) : found;
}

std::string resolvePath(const std::string& written)
{
    std::string name = trimmed(written);
    const PageInfo& info = pageInfo();
    const char* execEnv = std::getenv("EXEC");
    const std::string exec = !info.execDir.empty() ? info.execDir : execEnv ? execEnv : "";
    const std::string font = !info.fontDir.empty() ? info.fontDir : exec;
    auto replace = [&](const std::string& key, const std::string& dir) {
        if (upper(name.substr(0, key.size())) == key) name = dir + "/" + name.substr(key.size());
    };
    replace("%FONT%", font);
    replace("%EXEC%", exec);
    for (char& c : name) if (c == '\\') c = '/';
    if (name.empty() || name.find("..") != std::string::npos) return "";
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path resolved = name[0] == '/' ? fs::path("/") : fs::path(".");
    std::string part;
    std::stringstream parts(name);
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".") continue;
        fs::path exact = resolved / part;
        if (fs::exists(exact, ec)) { resolved = exact; continue; }
        bool found = false;
        for (const auto& e : fs::directory_iterator(resolved, ec)) {
            if (upper(e.path().filename().string()) == upper(part)) {
                resolved = e.path();
                found = true;
                break;
            }
        }
        if (!found) return "";
    }
    return fs::is_regular_file(resolved, ec) ? resolved.string() : "";
}

class Layout {
public:
    ~Layout()
    {
        for (Page& p : pages_) {
            cairo_destroy(p.cr);
            cairo_surface_destroy(p.surface);
        }
    }

    void render(const Document& doc)
    {
        for (const std::string& lib : doc.macroLibraries) loadMacros(lib);
        for (const Block& b : doc.blocks) block(b);
        flush(0);
        if (pages_.empty()) newPage();
    }

    const std::vector<Page>& pages() const { return pages_; }

private:
    // A macro library is an output list of graphics blocks, one per symbol:
    // its title is the symbol's name, its commands are in symbol units about
    // the insertion point (x to the right, y upwards).
    void loadMacros(const std::string& name)
    {
        const std::string path = resolveListPath(name);
        if (path.empty()) return;
        Document lib = parseList(path, "");
        for (const Block& b : lib.blocks) {
            if (b.kind != BlockKind::Graphic || b.graphic.stripes.empty() || b.graphic.caption1.titles.empty()) continue;
            std::string key = upper(trimmed(plainText(b.graphic.caption1.titles.front())));
            if (!key.empty()) macros_[key] = b.graphic.stripes[0];
        }
    }

    // A heading line (or a space) that waits until what it heads is placed,
    // so that it goes to the next page together with it.  A space has no
    // drawing and is dropped at the top of a page.
    struct Pending {
        double height;
        std::function<void(double top)> draw;
    };

    std::map<std::string, std::vector<Command>> macros_;
    int depth_ = 0;
    bool hang_ = false;   // included pictures hang from their corner (stripes)
    FontHold hold_;   // the pages hold cairo's fonts
    std::vector<Page> pages_;
    cairo_t* cr_ = nullptr;
    double y_ = kBodyTop;
    double indentL_ = 0, indentR_ = 0;
    bool pageEmpty_ = true;
    double maxY_ = 0;
    std::vector<std::pair<double, double>> saved_;
    std::pair<int, double> stored_[16] = {};
    std::vector<Pending> pending_;

    double left() const { return kLeft + indentL_; }
    double width() const { return kPageW - kLeft - kRight - indentL_ - indentR_; }
    static double bottom() { return kPageH - kBottom; }

    void newPage()
    {
        cairo_rectangle_t extents = {0, 0, kPageW, kPageH};
        cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cr_ = cairo_create(s);
        // Glyphs keep their unhinted advances, so that table text stays on
        // its character grid however long the line.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr_, options);
        cairo_font_options_destroy(options);
        pages_.push_back({s, cr_});
        y_ = kBodyTop;
        maxY_ = 0;
        pageEmpty_ = true;
    }

    // Places the waiting headings: on this page when they fit together with
    // `follow` points of what they head, else at the top of a new page.
    void flush(double follow)
    {
        if (pending_.empty()) return;
        if (!cr_) newPage();
        double total = 0;
        for (const Pending& p : pending_) total += p.height;
        if (y_ + total + follow > bottom() && !pageEmpty_) newPage();
        std::vector<Pending> items;
        items.swap(pending_);
        for (const Pending& p : items) {
            if (!p.draw && pageEmpty_) continue;
            if (p.draw && y_ + p.height > bottom() && !pageEmpty_) newPage();   // headings longer than a page
            const double top = y_;
            y_ += p.height;
            maxY_ = std::max(maxY_, y_);
            if (p.draw) {
                p.draw(top);
                pageEmpty_ = false;
            }
        }
    }

    // Makes room for `h` points of content, opening a new page when needed;
    // the headings before it keep with it and `follow` points more.
    void need(double h, double follow = 0)
    {
        flush(h + follow);
        if (!cr_) newPage();
        if (y_ + h > bottom() && !pageEmpty_) newPage();
        pageEmpty_ = false;
        maxY_ = std::max(maxY_, y_ + h);
    }

    void space(double h)
    {
        if (h > 0) pending_.push_back({h, nullptr});
    }

    void font(const char* face, double size, bool bold)
    {
        cairo_select_font_face(cr_, face, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
    }

    // Table text on a fixed character grid: every run starts at the cell its
    // characters occupy in the line, whatever its size, so that columns hold
    // after subscripts and symbols.
    void gridRuns(double x, double base, const std::vector<Run>& runs, double size, double cw, bool bold)
    {
        size_t cell = 0;
        for (const Run& r : runs) {
            double sz = (r.style.sub || r.style.sup) ? size * 0.7 : size;
            double dy = r.style.sub ? size * 0.25 : r.style.sup ? -size * 0.35 : 0;
            font(kMono, sz, bold || r.style.bold);
            cairo_set_source_rgb(cr_, 0, 0, r.style.highlight ? 0.45 : 0);
            cairo_move_to(cr_, x + double(cell) * cw, base + dy);
            cairo_show_text(cr_, r.text.c_str());
            const size_t n = cellCount(r.text);
            if (r.style.underline) {
                cairo_set_line_width(cr_, 0.5);
                cairo_move_to(cr_, x + double(cell) * cw, base + dy + 1.5);
                cairo_line_to(cr_, x + double(cell + n) * cw, base + dy + 1.5);
                cairo_stroke(cr_);
            }
            cell += n;
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }

    // A line of list text broken to the width of the room.  A heading line
    // waits for what it heads; a content line is placed at once, keeping one
    // more line's room for the headings before it.
    void textLine(const std::string& text, const char* face, double size, bool bold, bool heading,
                  double gap = 1.35)
    {
        if (!cr_) newPage();
        const double h = size * gap, x = left();
        for (const TextLine& l : wrapText(cr_, text, face, size, bold, width())) {
            auto draw = [this, l, x, h, size, face, bold](double top) {
                drawRuns(cr_, x + l.indent, top + h - size * 0.3, l.runs, face, size, bold);
            };
            if (heading) {
                pending_.push_back({h, draw});
            } else {
                need(h, h);
                draw(y_);
                y_ += h;
            }
        }
    }

    // Lines that the writer broke for a wider page: when one of them does
    // not fit, the paragraph they belong to is set anew to the room's width.
    void prose(const std::vector<std::string>& lines, const char* face, double size, bool bold, bool heading)
    {
        if (!cr_) newPage();
        bool fits = true;
        for (const std::string& l : lines)
            fits = fits && runsWidth(cr_, styledRuns(l), face, size, bold) <= width();
        for (const std::string& l : fits ? lines : joinProse(lines)) textLine(l, face, size, bold, heading);
    }

    void header(const Header& h, double size)
    {
        prose(h.titles, kSans, size + 1.5, true, true);
        prose(h.headings, kSans, size, false, true);
        prose(h.notes, kSans, size - 1, false, true);
    }

    void block(const Block& b)
    {
        switch (b.kind) {
        case BlockKind::Contents:
            space(8);
            textLine(b.text, kSans, 12, true, true);
            space(4);
            break;
        case BlockKind::NewPage:
            // what waits for its content goes to the new page with it
            if (cr_ && !pageEmpty_) newPage();
            break;
        case BlockKind::SetMargins: margins(b.values); break;
        case BlockKind::SetYPos:
            flush(2 * kSansSize * 1.35);
            yPosition(b.values);
            break;
        case BlockKind::SetFlags: break;
        case BlockKind::Text:
            for (const auto& l : b.lines) textLine(l, kMono, kMonoSize, false, false);
            break;
        case BlockKind::Missing:
            // A reader of the list needs no work-file name: only that a
            // part it refers to is not there.
            textLine("Dieser Teil der Liste ist nicht vorhanden.", kSans, kSansSize - 1, false, false);
            break;
        case BlockKind::Table: table(b.table); break;
        case BlockKind::Graphic: graphic(b.graphic); break;
        case BlockKind::XYPlot: xyplot(b.plot); break;
        case BlockKind::Paragraphs: paragraphs(b.paragraphs); break;
        }
    }

    // Margin modes whose low byte is 1 set the indents; the layout calls'
    // own modes (from 0x100000) keep a stack of them.
    void margins(const std::vector<double>& v)
    {
        if (v.size() < 3) return;
        int mode = Code_Of(v[0]);
        if (mode == 0x100000) {
            saved_.push_back({indentL_, indentR_});
        } else if (mode == 0x200000) {
            if (!saved_.empty()) {
                indentL_ = saved_.back().first;
                indentR_ = saved_.back().second;
                saved_.pop_back();
            }
        } else if (mode < 0x100000 && (mode & 0xFF) == 1) {
            indentL_ = std::clamp(v[1] * kCm, 0.0, kPageW / 2);
            indentR_ = std::clamp(v[2] * kCm, 0.0, kPageW / 2);
        }
    }

    // Vertical position: 1 moves by a distance, 4 goes below everything drawn
    // on the page; reserve keeps space together; stored positions let two
    // tables stand side by side.
    void yPosition(const std::vector<double>& v)
    {
        if (v.size() < 2) return;
        int mode = Code_Of(v[0]);
        int slot = Code_Of(v[1]) & 15;
        if (mode == 1 && cr_) y_ = std::clamp(y_ + v[1] * kCm, kBodyTop, bottom());
        else if (mode == 4) y_ = std::max(y_, maxY_);
        else if (mode == 0x200000) need(std::max(0.0, v[1]) * kCm);
        else if (mode == 0x300000) stored_[slot] = {int(pages_.size()), y_};
        else if (mode == 0x400000 && stored_[slot].first == int(pages_.size())) {
            maxY_ = std::max(maxY_, y_);
            y_ = stored_[slot].second;
        }
    }

    // A table on the character grid of its widest line, its font made
    // smaller until that line fits the room; a table that would need a size
    // below kMinMonoSize is split into parts of its columns (jox_table.h),
    // each set at the normal size where it fits.  Its column titles and unit
    // lines keep with its first rows and are repeated at the top of every
    // further page (and every part) it runs onto.  The column rules stand in
    // blank cells and break off at a line whose text crosses them (a
    // sub-heading).
    void table(const Table& t)
    {
        space(4);
        header(t.header, kSansSize);
        if (t.headingOnly()) return;
        if (!cr_) newPage();
        const std::vector<TableLine> lines = tableLines(t);
        const double advance = 0.6021;   // DejaVu Sans Mono advance per point of size
        const size_t chars = tableChars(lines, t.columns);
        std::vector<TablePart> parts;
        if (double(chars) * advance * kMinMonoSize > width())
            parts = splitTable(lines, t.columns, t.columnTitles.size() + t.unitLines.size(),
                               size_t(width() / (advance * kMonoSize)));
        else
            parts.push_back({lines, t.columns, chars});
        size_t widest = 0;
        for (const TablePart& p : parts) widest = std::max(widest, p.chars);
        double size = kMonoSize;
        if (widest > 0 && double(widest) * advance * size > width()) size = width() / (double(widest) * advance);
        for (size_t k = 0; k < parts.size(); ++k) {
            if (k > 0) space(6);
            tablePart(parts[k], t.columnTitles.size(), t.unitLines.size(), size);
        }
        space(4);
    }

    static bool boldOnly(const TableLine& l)
    {
        bool any = false;
        for (const Run& r : l.runs) {
            if (r.text.find_first_not_of(' ') == std::string::npos) continue;
            if (!r.style.bold) return false;
            any = true;
        }
        return any;
    }

    void tablePart(const TablePart& t, size_t titleLines, size_t unitLines, double size)
    {
        const size_t heads = std::min(t.lines.size(), titleLines + unitLines);
        font(kMono, size, false);
        cairo_text_extents_t ten;
        cairo_text_extents(cr_, "0000000000", &ten);
        const double cw = ten.x_advance > 0 ? ten.x_advance / 10 : 0.6021 * size;
        const double lineH = size * 1.35, x = left();
        const size_t body = t.lines.size() - heads;

        // Where each column's rule stands: in a cell that is blank in the
        // lines that do not run across the column.
        std::vector<double> ruleAt;
        for (double c : t.columns) {
            std::vector<std::string> others;
            for (const TableLine& l : t.lines)
                if (!runsAcross(l.plain, long(std::floor(c + 1)))) others.push_back(l.plain);
            ruleAt.push_back(ruleColumn(others, c + 1));
        }
        struct Placed {
            double top, bottom;
            const std::string* plain;
        };
        std::vector<Placed> part;   // the lines of the table on the current page
        auto rules = [&] {
            cairo_set_line_width(cr_, 0.3);
            for (double r : ruleAt) {
                const long cell = long(std::floor(r));
                const double rx = x + r * cw;
                for (size_t i = 0; i < part.size();) {
                    if (!cellIsBlank(*part[i].plain, cell)) {
                        ++i;
                        continue;
                    }
                    size_t j = i;
                    while (j + 1 < part.size() && cellIsBlank(*part[j + 1].plain, cell)) ++j;
                    // Before a line whose text crosses the rule (a sub-heading)
                    // the rule ends at the bottom of its own line, so that it
                    // does not reach into that line's capitals.
                    const bool crossedBelow = j + 1 < part.size();
                    cairo_move_to(cr_, rx, part[i].top + 2);
                    cairo_line_to(cr_, rx, part[j].bottom + (crossedBelow ? 0 : 2));
                    i = j + 1;
                }
            }
            cairo_stroke(cr_);
            part.clear();
        };
        auto put = [&](const TableLine& l, bool bold) {
            const double top = y_;
            y_ += lineH;
            gridRuns(x, y_ - size * 0.3, l.runs, size, cw, bold);
            part.push_back({top, y_, &l.plain});
            maxY_ = std::max(maxY_, y_);
        };
        auto titles = [&] {
            for (size_t i = 0; i < heads; ++i) put(t.lines[i], i < titleLines);
            if (heads > 0) {
                cairo_set_line_width(cr_, 0.4);
                cairo_move_to(cr_, x, y_ + 1.5);
                cairo_line_to(cr_, x + double(t.chars) * cw, y_ + 1.5);
                cairo_stroke(cr_);
                y_ += 1.5;   // the first row's capitals stand clear of the rule
            }
        };
        // the titles with the first two rows
        need(double(heads) * lineH, double(std::min<size_t>(body, 2)) * lineH);
        titles();
        for (size_t i = heads; i < t.lines.size(); ++i) {
            // a row of bold text only (a sub-heading) keeps with the row after it
            const bool keep = i + 1 < t.lines.size() && boldOnly(t.lines[i]);
            // nor does the last row go alone onto a page: the row before it
            // goes with it (when this page keeps at least one row of its own)
            const bool beforeLast = i + 2 == t.lines.size() && i > heads + 1;
            if (y_ + lineH * (keep || beforeLast ? 2 : 1) > bottom()) {
                rules();
                newPage();
                titles();
            }
            pageEmpty_ = false;
            put(t.lines[i], false);
        }
        rules();
    }

    void paragraphs(const std::vector<Paragraph>& ps)
    {
        space(3);
        for (const Paragraph& p : ps) {
            double size = p.style == 5 ? kSansSize + 1 : p.style == 3 ? kSansSize - 1 : kSansSize;
            prose(p.lines, kSans, size, p.style == 5, p.style == 5);
            space(p.spacingAfter * kCm);
        }
        space(3);
    }

    // ---- graphics ---------------------------------------------------------
    struct Pen {
        double r = 0, g = 0, b = 0;      // pen colour
        double fr = 0.8, fg = 0.8, fb = 0.8;
        bool fill = false;
        bool area = false;               // inside area settings ("52" to "53")
        double width = 0.3;
        double textSize = 8;
    };

    // What a drawing may reach: the page and as much again on every side.
    // Points beyond are cut off before they reach cairo's fixed-point range,
    // texts and symbols anchored there (or at no number) are left out.
    struct Reach {
        double x0, y0, x1, y1;
        bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    };
    static constexpr Reach kReach = {-kPageW, -kPageH, 2 * kPageW, 2 * kPageH};

    struct Frame {
        double x0, y0, scale;            // page point of the window corner, points per unit
        double wx1, wy1;                 // window corner (x1, y1)
        double px(double x) const { return x0 + (x - wx1) * scale; }
        double py(double y, bool down) const { return y0 + (down ? (y - wy1) : (wy1 - y)) * scale; }
    };

    void placeholder(double x, double y, const std::string& name, double size)
    {
        std::string u = listTextToUtf8(name);
        font(kSans, size, false);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, u.c_str(), &e);
        cairo_set_line_width(cr_, 0.4);
        cairo_rectangle(cr_, x, y - size - 2, e.x_advance + 4, size + 4);
        cairo_stroke(cr_);
        cairo_move_to(cr_, x + 2, y);
        cairo_show_text(cr_, u.c_str());
    }

    // A symbol starts with the pen of the drawing it stands in, so that it
    // takes the colour set before it; everything else starts with a fresh pen.
    void drawCommands(const std::vector<Command>& cmds, const Frame& f, bool down, const Pen* start = nullptr)
    {
        Pen pen = start ? *start : Pen{};
        std::vector<Pen> groups;   // "30" opens a group, "31" restores the pen it found
        for (const Command& c : cmds) {
            const auto& n = c.num;
            auto X = [&](size_t i) { return f.px(n[i]); };
            auto Y = [&](size_t i) { return f.py(n[i], down); };
            switch (c.code) {
            case 1: {
                double x0 = X(0), y0 = Y(1), x1 = X(2), y1 = Y(3);
                if (!Clip_Segment(x0, y0, x1, y1, kReach.x0, kReach.y0, kReach.x1, kReach.y1)) break;
                cairo_set_source_rgb(cr_, pen.r, pen.g, pen.b);
                cairo_set_line_width(cr_, pen.width);
                cairo_move_to(cr_, x0, y0);
                cairo_line_to(cr_, x1, y1);
                cairo_stroke(cr_);
                break;
            }
            case 2:
            case 9: {
                if (c.text.empty()) break;
                std::string u = listTextToUtf8(c.text.back());
                font(kSans, pen.textSize, false);
                cairo_text_extents_t e;
                cairo_text_extents(cr_, u.c_str(), &e);
                double x = X(0), y = Y(1);
                if (!kReach.holds(x, y)) break;
                if (c.code == 9 && n.size() >= 5) {
                    int code = Code_Of(n[4]) & 0x3F;
                    if (code & 2) x -= e.x_advance / 2;
                    else if (code & 4) x -= e.x_advance;
                    if (code & 0x10) y += pen.textSize * 0.35;
                    else if (code & 0x20) y += pen.textSize * 0.8;
                }
                cairo_set_source_rgb(cr_, pen.r, pen.g, pen.b);
                cairo_move_to(cr_, x, y);
                cairo_show_text(cr_, u.c_str());
                break;
            }
            case 6: pen.width = std::max(0.2, n[0] * kCm); break;
            case 7: {
                int s = Code_Of(n[0]);
                pen.textSize = s == 2 || s == 10 ? 6 : s == 3 ? 9 : s == 5 ? 10 : 8;
                break;
            }
            case 18: {
                size_t k = size_t(n[0]);
                if (k < 2) break;
                std::vector<double> page(2 * k);
                for (size_t i = 0; i < k; ++i) page[2 * i] = X(1 + 2 * i), page[2 * i + 1] = Y(2 + 2 * i);
                // the part within reach of the page; the cut edges lie off it
                const std::vector<double> q =
                    Clip_Polygon(page.data(), int(k), kReach.x0, kReach.y0, kReach.x1, kReach.y1);
                if (q.size() < 4) break;
                cairo_move_to(cr_, q[0], q[1]);
                for (size_t i = 2; i + 1 < q.size(); i += 2) cairo_line_to(cr_, q[i], q[i + 1]);
                cairo_close_path(cr_);
                if (pen.fill) {
                    cairo_set_source_rgb(cr_, pen.fr, pen.fg, pen.fb);
                    cairo_fill_preserve(cr_);
                }
                cairo_set_source_rgb(cr_, pen.r, pen.g, pen.b);
                cairo_set_line_width(cr_, pen.width);
                cairo_stroke(cr_);
                break;
            }
            case 21: pen.fill = n[0] != 0; break;
            case 30: groups.push_back(pen); break;
            case 31:
                if (!groups.empty()) {
                    pen = groups.back();
                    groups.pop_back();
                }
                break;
            case 50:
                pen.r = n[0] / 255; pen.g = n[1] / 255; pen.b = n[2] / 255;
                // Inside area settings the colour is the area's as well.
                if (pen.area) { pen.fr = pen.r; pen.fg = pen.g; pen.fb = pen.b; }
                break;
            case 52: pen.area = true; break;
            case 53: pen.area = false; break;
            case 20:
                // An area pattern other than 0 fills the areas that follow.
                if (pen.area && !n.empty() && Code_Of(n[0]) != 0) pen.fill = true;
                break;
            case 48:
                if (!n.empty() && n[0] > 0) pen.fill = true;   // area fill percentage
                break;
            case 51: pen.fr = n[0] / 255; pen.fg = n[1] / 255; pen.fb = n[2] / 255; break;
            case 27:
                if (n.size() < 2 || !kReach.holds(X(0), Y(1))) break;
                if (!c.text.empty() && includedPicture(n[0], n[1], c.text.back(), f, down)) break;
                placeholder(X(0), Y(1), c.text.empty() ? "?" : c.text.back(), 5);
                break;
            case 34:
            case 35: {
                const double size = c.code == 35 && n.size() >= 3 ? n[2] : 1.0;
                const double angle = c.code == 35 && n.size() >= 4 ? n[3] : 0.0;
                if (n.size() < 2 || !kReach.holds(X(0), Y(1)) || !std::isfinite(size) || !std::isfinite(angle)) break;
                if (!c.text.empty() && symbol(n[0], n[1], size, angle, c.text.back(), f, down, pen))
                    break;
                placeholder(X(0), Y(1), c.text.empty() ? "?" : c.text.back(), 5);
                break;
            }
            case 75:
                if (n.size() >= 3 && !c.text.empty() && kReach.holds(f.px(n[1]), f.py(n[2], down)))
                    picture(f.px(n[1]), f.py(n[2], down), c.text.back());
                break;
            default: break;   // area settings, brackets and groups do not change the drawing here
            }
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }

    // Symbols of the macro libraries and included pictures are drawing
    // commands of their own, placed into the drawing they stand in.
    using PointMap = std::function<void(double&, double&)>;
    static std::vector<Command> mapped(const std::vector<Command>& cmds, const PointMap& map)
    {
        std::vector<Command> out = cmds;
        for (Command& c : out) {
            auto& n = c.num;
            auto pt = [&](size_t i) {
                if (i + 1 < n.size()) map(n[i], n[i + 1]);
            };
            switch (c.code) {
            case 1: pt(0); pt(2); break;
            case 9: pt(0); pt(2); break;
            case 2: case 27: case 34: case 35: pt(0); break;
            case 18:
                for (size_t i = 1; i + 1 < n.size(); i += 2) pt(i);
                break;
            default: break;
            }
        }
        return out;
    }

    bool symbol(double x, double y, double size, double angle, const std::string& name, const Frame& f, bool down,
                const Pen& pen)
    {
        auto it = macros_.find(upper(name));
        if (it == macros_.end() || depth_ > 4) return false;
        const double a = angle * 3.14159265358979323846 / 180.0, ca = std::cos(a), sa = std::sin(a);
        ++depth_;
        drawCommands(mapped(it->second, [&](double& px, double& py) {
                         const double u = px * size, v = py * size;
                         px = x + u * ca - v * sa;
                         py = y + u * sa + v * ca;
                     }),
                     f, down, &pen);
        --depth_;
        return true;
    }

    bool includedPicture(double x, double y, const std::string& name, const Frame& f, bool down)
    {
        const std::string path = resolveListPath(name);
        if (path.empty() || depth_ > 4) return false;
        if (endsWithNoCase(path, ".png")) {
            picture(f.px(x), f.py(y, down), path);
            return true;
        }
        Document pic = parseList(path, "");
        for (const Block& b : pic.blocks) {
            if (b.kind != BlockKind::Graphic || b.graphic.stripes.empty()) continue;
            const double* w = b.graphic.window;
            const double minx = std::min(w[0], w[1]), miny = std::min(w[2], w[3]);
            ++depth_;
            const double maxy = std::max(w[2], w[3]);
            drawCommands(mapped(b.graphic.stripes[0], [&](double& px, double& py) {
                             px = x + px - minx;
                             py = hang_ ? y + py - maxy : y + py - miny;
                         }),
                         f, down);
            --depth_;
            return true;
        }
        return false;
    }

    void picture(double x, double y, const std::string& file)
    {
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            cairo_save(cr_);
            cairo_set_source_surface(cr_, img, x, y);
            cairo_paint(cr_);
            cairo_restore(cr_);
        } else {
            placeholder(x, y + 10, file, 6);
        }
        cairo_surface_destroy(img);
    }

    // Clips the drawing to a rectangle within the type area.
    void clipToTypeArea(double x, double y, double w, double h)
    {
        const double x0 = std::max(x, kLeft), y0 = std::max(y, kBodyTop - 4);
        const double x1 = std::min(x + w, kPageW - kRight), y1 = std::min(y + h, bottom());
        cairo_rectangle(cr_, x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
        cairo_clip(cr_);
    }

    void graphic(const Graphic& g)
    {
        space(4);
        header(g.caption1, kSansSize);
        header(g.caption2, kSansSize);
        double x1 = g.window[0], x2 = g.window[1], y1 = g.window[2], y2 = g.window[3];
        double ww = std::fabs(x2 - x1), wh = std::fabs(y2 - y1);
        if (ww <= 0 || wh <= 0 || !std::isfinite(ww) || !std::isfinite(wh)) return;
        double scale = ww * kCm <= width() ? kCm : width() / ww;
        double stripeH = wh * scale;
        if (stripeH > bottom() - kBodyTop) {
            scale *= (bottom() - kBodyTop) / stripeH;
            stripeH = wh * scale;
        }
        if (g.striped) {
            stripes(g, scale);
            return;
        }
        bool down = y1 < y2;   // section pictures run their y axis downwards
        for (const auto& stripe : g.stripes) {
            need(stripeH);
            Frame f{left(), y_, scale, x1, y1};
            cairo_save(cr_);
            clipToTypeArea(left() - 2, y_ - 2, ww * scale + 4, stripeH + 4);
            drawCommands(stripe, f, down);
            cairo_restore(cr_);
            y_ += stripeH;
        }
        space(6);
    }

    // A graphic of stripes stacks its stripes down the page, each as high as
    // its opening line says, x across the window's width and y upwards from
    // the stripe's bottom; a picture hangs from its corner.
    void stripes(const Graphic& g, double scale)
    {
        const double x1 = std::min(g.window[0], g.window[1]);
        const double slack = 10 * scale;   // pictures may reach a little above their stripe
        hang_ = true;
        for (size_t k = 0; k < g.stripes.size(); ++k) {
            double h = k < g.stripeHeights.size() ? g.stripeHeights[k] : 0;
            if (h <= 0) h = std::fabs(g.window[3] - g.window[2]);
            const double stripeH = std::min(h * scale, bottom() - kBodyTop);
            need(stripeH);
            Frame f{left(), y_, scale, x1, h};
            cairo_save(cr_);
            clipToTypeArea(left() - 2, y_ - slack, width() + 4, stripeH + slack + 2);
            drawCommands(g.stripes[k], f, false);
            cairo_restore(cr_);
            y_ += stripeH;
        }
        hang_ = false;
        space(6);
    }

    // An XY plot: its title, then one panel per curve group, each kept whole
    // on a page.
    void xyplot(const XYPlot& p)
    {
        space(4);
        header(p.header, kSansSize);
        const double h = XYPanelGeometry::height();
        for (size_t g = 0; g < p.groups.size(); ++g) {
            need(h);
            drawXYPanel(cr_, p, g, left(), y_, width());
            y_ += h;
        }
        space(4);
    }
};

std::string today()
{
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &t);
    return buf;
}

// Left: the component (and its project); right: the date and the page.
void pageHeader(cairo_t* cr, const std::string& title, int page, int pages)
{
    const PageInfo& info = pageInfo();
    std::string left = "Bauteil: " + (info.component.empty() ? title : info.component);
    if (!info.project.empty()) left += "    Projekt: " + info.project;
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 7);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, kLeft, kTop + 7);
    cairo_show_text(cr, left.c_str());
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s    Seite %d von %d", info.date.empty() ? today().c_str() : info.date.c_str(),
                  page, pages);
    cairo_text_extents_t e;
    cairo_text_extents(cr, buf, &e);
    cairo_move_to(cr, kPageW - kRight - e.x_advance, kTop + 7);
    cairo_show_text(cr, buf);
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, kLeft, kTop + 10);
    cairo_line_to(cr, kPageW - kRight, kTop + 10);
    cairo_stroke(cr);
}

std::string baseName(const std::string& path)
{
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

void replay(cairo_t* cr, const Page& p, const std::string& title, int page, int pages)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, p.surface, 0, 0);
    cairo_paint(cr);
    pageHeader(cr, title, page, pages);
}

PageInfo g_info;

}  // namespace

// Where the rule of a column position stands, in cells: at the position
// when its cell is blank in every line, else in the middle of the nearest
// cell that is, so that a rule never runs through a digit.
double ruleColumn(const std::vector<std::string>& lines, double position)
{
    auto blank = [&](long cell) {
        if (cell < 0) return false;
        for (const std::string& l : lines)
            if (!cellIsBlank(l, cell)) return false;
        return true;
    };
    const long at = long(std::floor(position));
    if (blank(at)) return position;
    for (long d = 1; d <= 4; ++d) {
        if (blank(at + d)) return double(at + d) + 0.5;
        if (blank(at - d)) return double(at - d) + 0.5;
    }
    return std::round(position);
}


void setPageInfo(const PageInfo& info) { g_info = info; }
const PageInfo& pageInfo() { return g_info; }

RenderResult renderListToPdf(const std::string& list, const std::string& prefix, const std::string& pdfPath)
{
    RenderResult res;
    Document doc = parseList(list, prefix);
    res.firstError = doc.firstError;
    Layout layout;
    layout.render(doc);
    // Written to pdfPath + ".tmp" and put in place only when it is whole:
    // a full disk leaves the earlier PDF, never a cut one.
    OutFile out(pdfPath);
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(OutFile::write, &out, kPageW, kPageH);
    // The document's title is the page head's component line.
    const std::string title =
        "Bauteil: " + (g_info.component.empty() ? baseName(list) : g_info.component)
        + (g_info.project.empty() ? std::string() : "    Projekt: " + g_info.project);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t* cr = cairo_create(pdf);
    int n = int(layout.pages().size());
    for (int i = 0; i < n; ++i) {
        replay(cr, layout.pages()[size_t(i)], baseName(list), i + 1, n);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const cairo_status_t status = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    if (out.finish(status, "%%EOF")) {
        res.pages = n;
        res.files.push_back(pdfPath);
    } else {
        res.writeError = out.error();
    }
    return res;
}

struct PagedList::Impl {
    Layout layout;
    std::string title;
};

PagedList::PagedList(const std::string& list, const std::string& prefix) : impl_(new Impl)
{
    Document doc = parseList(list, prefix);
    firstError_ = doc.firstError;
    impl_->title = baseName(list);
    impl_->layout.render(doc);
}

PagedList::~PagedList() = default;

int PagedList::pageCount() const { return int(impl_->layout.pages().size()); }

bool PagedList::writePng(int index, const std::string& file) const
{
    const int n = pageCount();
    if (index < 0 || index >= n) return false;
    const double dpi = 150.0;
    const int w = int(std::lround(kPageW / 72.0 * dpi)), h = int(std::lround(kPageH / 72.0 * dpi));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(img);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    replay(cr, impl_->layout.pages()[size_t(index)], impl_->title, index + 1, n);
    cairo_destroy(cr);
    OutFile out(file);
    const bool ok = out.finish(cairo_surface_write_to_png_stream(img, OutFile::write, &out), nullptr);
    cairo_surface_destroy(img);
    return ok;
}

std::string pngPageName(const std::string& pngBase, int index)
{
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "-%03d.png", index + 1);
    return pngBase + suffix;
}

RenderResult renderListToPng(const std::string& list, const std::string& prefix, const std::string& pngBase)
{
    RenderResult res;
    const PagedList pages(list, prefix);
    res.firstError = pages.firstError();
    for (int i = 0; i < pages.pageCount(); ++i) {
        const std::string file = pngPageName(pngBase, i);
        if (!pages.writePng(i, file)) break;
        res.files.push_back(file);
        res.pages = i + 1;
    }
    return res;
}

}  // namespace joxview
