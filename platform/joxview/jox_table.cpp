// The character grid of list tables and the split of wide ones (see
// jox_table.h).
#include "platform/joxview/jox_table.h"

#include <algorithm>
#include <cmath>

namespace joxview {
namespace {

// The length of the UTF-8 sequence at s[i] and whether it is a combining
// mark, which shares the cell of the character before it.
size_t charAt(const std::string& s, size_t i, bool& combining)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    len = std::min(len, s.size() - i);
    unsigned code = c;
    if (len == 2) code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    combining = code >= 0x0300 && code <= 0x036F;
    return len;
}

std::string plainOf(const std::vector<Run>& runs)
{
    std::string out;
    for (const Run& r : runs) out += r.text;
    return out;
}

struct Field {
    size_t start, end;   // cells [start, end)
};

}  // namespace

bool cellIsBlank(const std::string& l, long cell)
{
    if (cell < 0) return false;
    long k = -1;
    for (size_t i = 0; i < l.size();) {
        bool combining = false;
        const size_t len = charAt(l, i, combining);
        if (!combining && ++k == cell) return l[i] == ' ';
        i += len;
    }
    return true;
}

bool runsAcross(const std::string& l, long cell)
{
    for (long d = -4; d <= 4; ++d)
        if (cell + d >= 0 && cellIsBlank(l, cell + d)) return false;
    return true;
}

std::vector<TableLine> tableLines(const Table& t)
{
    std::vector<TableLine> out;
    for (const auto* group : {&t.columnTitles, &t.unitLines, &t.rows, &t.footer})
        for (const std::string& r : *group) {
            TableLine l{styledRuns(r), ""};
            l.plain = plainOf(l.runs);
            out.push_back(std::move(l));
        }
    return out;
}

size_t tableChars(const std::vector<TableLine>& lines, const std::vector<double>& columns)
{
    size_t chars = 0;
    for (const TableLine& l : lines) chars = std::max(chars, cellCount(l.plain));
    for (double c : columns)
        if (std::isfinite(c) && c >= 0 && c < 1e4) chars = std::max(chars, size_t(std::ceil(c)) + 1);
    return chars;
}

std::vector<Run> sliceRuns(const std::vector<Run>& runs, size_t from, size_t to)
{
    std::vector<Run> out;
    long cell = -1;
    for (const Run& r : runs) {
        Run part{"", r.style};
        for (size_t i = 0; i < r.text.size();) {
            bool combining = false;
            const size_t len = charAt(r.text, i, combining);
            if (!combining) ++cell;
            if (cell >= long(from) && cell < long(to)) part.text += r.text.substr(i, len);
            i += len;
        }
        if (!part.text.empty()) out.push_back(std::move(part));
    }
    return out;
}

std::vector<TablePart> splitTable(const std::vector<TableLine>& lines, const std::vector<double>& columns,
                                  size_t heads, size_t maxChars)
{
    const size_t chars = tableChars(lines, columns);
    TablePart whole{lines, columns, chars};
    if (chars <= maxChars) return {whole};
    // the fields between the cells that are blank in every line
    std::vector<Field> fields;
    for (size_t c = 0; c < chars; ++c) {
        // a blank between two words of a line ("Tw min") is no gutter
        bool gutter = true;
        for (const TableLine& l : lines)
            gutter = gutter && cellIsBlank(l.plain, long(c)) &&
                     (c == 0 || cellIsBlank(l.plain, long(c) - 1) || cellIsBlank(l.plain, long(c) + 1));
        if (gutter) continue;
        if (!fields.empty() && fields.back().end == c) fields.back().end = c + 1;
        else fields.push_back({c, c + 1});
    }
    if (fields.size() < 3) return {whole};
    // the key: the first field, with the second when the first holds labels
    size_t key = 1;
    bool digits = false;
    for (size_t i = heads; i < lines.size(); ++i)
        for (const Run& r : sliceRuns(lines[i].runs, fields[0].start, fields[0].end))
            digits = digits || std::any_of(r.text.begin(), r.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) key = 2;
    const size_t keyEnd = fields[key - 1].end;
    // the further fields, as many to a part as fit
    using Ranges = std::vector<std::pair<size_t, size_t>>;   // cells of each part beside the key
    auto fill = [&](size_t limit) {
        Ranges ranges;
        for (size_t f = key; f < fields.size(); ++f) {
            const size_t start = fields[f - 1].end, end = fields[f].end;
            if (!ranges.empty() && keyEnd + end - ranges.back().first <= limit) ranges.back().second = end;
            else ranges.push_back({start, end});
        }
        return ranges;
    };
    Ranges ranges = fill(maxChars);
    if (ranges.size() < 2) return {whole};
    // as many parts, as even as they can be
    for (size_t limit = keyEnd + 1; limit < maxChars; ++limit) {
        Ranges even = fill(limit);
        if (even.size() <= ranges.size()) {
            ranges = std::move(even);
            break;
        }
    }
    std::vector<TablePart> parts;
    for (const auto& [start, end] : ranges) {
        TablePart p;
        for (const TableLine& l : lines) {
            TableLine out{sliceRuns(l.runs, 0, keyEnd), ""};
            std::vector<Run> rest = sliceRuns(l.runs, start, end);
            const size_t have = cellCount(plainOf(out.runs));
            if (!rest.empty() && have < keyEnd) out.runs.push_back({std::string(keyEnd - have, ' '), Style{}});
            for (Run& r : rest) out.runs.push_back(std::move(r));
            out.plain = plainOf(out.runs);
            p.lines.push_back(std::move(out));
        }
        // a position stands before the cell after it (positions count after
        // the blank that begins every line)
        for (double c : columns) {
            const double cell = c + 1;
            if (cell <= double(keyEnd)) p.columns.push_back(c);
            else if (cell > double(start) && cell < double(end)) p.columns.push_back(c - double(start) + double(keyEnd));
        }
        p.chars = tableChars(p.lines, p.columns);
        parts.push_back(std::move(p));
    }
    return parts;
}

}  // namespace joxview
