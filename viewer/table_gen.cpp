// The result table generators, their row writer and their fillers.
#include "viewer/table_gen.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "feview/tabformat.h"
#include "feview/tabformat_print.h"

namespace {

// The pieces of a row template: the text before the first description
// travels with the first piece; each piece runs from its description to
// the next one.
std::vector<std::string> splitTemplate(const char* text)
{
    std::vector<std::string> pieces;
    std::string current;
    bool seen = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '%' && p[1] == '%') {
            current += "%%";
            ++p;
            continue;
        }
        if (*p == '%') {
            if (seen) {
                pieces.push_back(current);
                current.clear();
            }
            seen = true;
        }
        current += *p;
    }
    pieces.push_back(current);
    return pieces;
}

// The fill of an undefined value under a field of width w.
std::string undefinedFill(int w, uint32_t status)
{
    const char fill = (status & 0x4) ? '\xA7' : (status & 0x8) ? '-' : (status & ROW_BLANK_FILL) ? ' ' : '?';
    int blanks = 0, fills = 4;
    if (w <= 0)
        fills = 4;
    else if (w <= 2)
        fills = w;
    else if (w <= 4)
        blanks = 1, fills = w - 1;
    else if (w <= 6)
        blanks = 2, fills = w - 2;
    else if (w <= 8)
        blanks = 3, fills = w - 3;
    else
        blanks = w - 6, fills = 6;
    return std::string(size_t(blanks), ' ') + std::string(size_t(fills), fill);
}

// One piece of a row template, read once: its text before and after its
// description ("%%" there already one "%") and the description.  A piece
// whose description does not read (or takes its width or precision from an
// argument) fails the row at that piece.
struct Piece {
    bool valid = false;
    std::string head, tail;
    TableConversion c;
};

Piece readPiece(const std::string& piece)
{
    Piece r;
    const size_t at = piece.find('%');
    if (at == std::string::npos)
        return r;
    if (!parseTableConversion(piece.c_str() + at, &r.c) || r.c.width == -2 || r.c.precision == -2)
        return r;
    // The rest of a piece is text: "%%" there stands for one "%".
    auto unescape = [](std::string s) {
        for (size_t k = s.find("%%"); k != std::string::npos; k = s.find("%%", k + 1))
            s.erase(k, 1);
        return s;
    };
    r.head = unescape(piece.substr(0, at));
    r.tail = unescape(piece.substr(at + r.c.length));
    r.valid = true;
    return r;
}

// The pieces of a row template, read on its first use: a table writes
// thousands of rows through the same few templates.
const std::vector<Piece>& piecesOf(const char* text)
{
    struct Read {
        std::string text;
        std::vector<Piece> pieces;
    };
    static std::vector<Read> read;
    for (size_t i = 0; i < read.size(); ++i)
        if (std::strcmp(read[i].text.c_str(), text) == 0) {  // one pass, not a length and a compare
            if (i > 0)
                std::swap(read[i], read[0]);  // the one in use first
            return read[0].pieces;
        }
    Read r;
    r.text = text;
    for (const std::string& piece : splitTemplate(text))
        r.pieces.push_back(readPiece(piece));
    if (read.size() >= 32)
        read.pop_back();
    read.insert(read.begin(), std::move(r));
    return read[0].pieces;
}

// Appends one piece with one value; the piece's text before its
// description (the first piece only) and after it stays as it is.
bool appendPiece(std::string& out, const Piece& piece, const TableArg& value, bool real, uint32_t status,
                 bool withStatus)
{
    if (!piece.valid)
        return false;
    if (!piece.head.empty())
        out += piece.head;
    if (real && withStatus && !(status & VALUE_DEFINED)) {
        out += undefinedFill(piece.c.width < 0 ? 0 : piece.c.width, status);
    } else {
        const bool mark = real && withStatus && (status & ROW_HIGHLIGHT);
        if (mark)
            out += "\xCE(\xCEu";
        if (!(real ? appendTableReal(out, piece.c, value.real) : appendTableValue(out, piece.c, value)))
            return false;
        if (mark)
            out += "\xCE)";
    }
    if (!piece.tail.empty())
        out += piece.tail;
    return true;
}


bool writeRowWith(FILE* out, const std::vector<Piece>& pieces, const int* ints, int intCount, const float* reals,
                  int realCount, const uint32_t* statuses)
{
    static std::string line;
    line.clear();
    size_t k = 0;
    bool ok = true;
    for (int j = 0; j < intCount && ok; ++j, ++k)
        ok = k < pieces.size() && appendPiece(line, pieces[k], TableArg(ints[j]), false, 0, false);
    for (int j = 0; j < realCount && ok; ++j, ++k)
        ok = k < pieces.size()
             && appendPiece(line, pieces[k], TableArg(double(reals[j])), true, statuses ? statuses[j] : 1,
                            statuses != nullptr);
    line += '\n';
    if (std::fputs(line.c_str(), out) < 0)
        return false;
    return ok;
}
} // namespace

bool writeTableRow(FILE* out, const TableFormat* format, int i, const int* ints, int intCount, const float* reals,
                   int realCount, const uint32_t* statuses)
{
    if (!out || !format)
        return false;
    return writeRowWith(out, piecesOf(format->rowTemplate(i)), ints, intCount, reals, realCount, statuses);
}

struct TableRowWriter::Pieces {
    bool format = false;
    std::vector<Piece> list;
};

TableRowWriter::TableRowWriter(const TableFormat* format, int i) : pieces_(new Pieces)
{
    pieces_->format = format != nullptr;
    if (format)
        pieces_->list = piecesOf(format->rowTemplate(i));
}

TableRowWriter::~TableRowWriter() = default;

bool TableRowWriter::write(FILE* out, const int* ints, int intCount, const float* reals, int realCount,
                           const uint32_t* statuses) const
{
    if (!out || !pieces_->format)
        return false;
    return writeRowWith(out, pieces_->list, ints, intCount, reals, realCount, statuses);
}

bool writeTableRowOrTemplate(FILE* out, const TableFormat* format, int i, const int* ints, int intCount,
                             const float* reals, int realCount, const uint32_t* statuses)
{
    if (intCount <= 0 && realCount <= 0)
        return format && out && format->writeRow(i, out);
    return writeTableRow(out, format, i, ints, intCount, reals, realCount, statuses);
}

void formatFooterMinMax(TableFormat* format, int k, const float* minima, const float* maxima)
{
    if (!format || k < 0 || k > 24)
        return;
    std::vector<TableArg> lo, hi;
    for (int i = 0; i < k; ++i) {
        lo.emplace_back(double(minima[i]));
        hi.emplace_back(double(maxima[i]));
    }
    if (format->formatFooterTextArgs(1, 0, lo.data(), lo.size()))
        format->formatFooterTextArgs(1, 1, hi.data(), hi.size());
}

void fillPartNameHeader(TableFormat* format, Geometric* part)
{
    int group = 1, entry = 0;
    if (!format || !format->placeholder(0, &group, &entry))
        return;
    char name[80] = {};
    const bool named = part && !(format->extraNumber1 & 0x2000) && part->number() >= 1
                       && part->getDisplayName(name, sizeof name) && name[0];
    if (named)
        format->formatHeaderText(group, entry, name, part->nameText() ? part->nameText() : "");
    else
        format->clearHeaderText(group, entry);
}

void fillResultLabelHeader(TableFormat* format)
{
    int group = 2, entry = 0;
    if (format && format->placeholder(1, &group, &entry))
        format->clearHeaderText(group, entry);
}

void fillThresholdHeader(TableFormat* format, float a, float b)
{
    int group = 2, entry = 1;
    if (!format || !format->placeholder(2, &group, &entry)) return;
    if (a > 0 || b > 0)
        format->formatHeaderText(group, entry, double(a), double(b));
    else
        format->clearHeaderText(group, entry);
}

Point* pointOfObject(Geometric* element)
{
    return element && element->isKindOf(Point::classDesc()) ? static_cast<Point*>(element->castTo(Point::classDesc()))
                                                             : nullptr;
}

namespace {

// Value ranges of n quantities; the second half of a paired row joins the first.
struct Ranges {
    explicit Ranges(int n) : lo(size_t(n), 0), hi(size_t(n), 0), any(size_t(n), false) {}
    void include(int i, float v)
    {
        if (!any[size_t(i)])
            lo[size_t(i)] = hi[size_t(i)] = v;
        lo[size_t(i)] = std::fmin(lo[size_t(i)], v);
        hi[size_t(i)] = std::fmax(hi[size_t(i)], v);
        any[size_t(i)] = true;
    }
    void includeRow(const float* v, const uint32_t* st, int c)
    {
        const int n = int(lo.size());
        for (int k = 0; k < c; ++k)
            if (st[k] & VALUE_DEFINED)
                include(n > 0 ? k % n : 0, v[k]);
    }
    std::vector<float> lo, hi;
    std::vector<bool> any;
};

struct ObjectWalk {
    FILE* out;
    TableFormat* format;
    const TableValueList* values;
    Ranges* ranges;
    TableFilterFn filter;
    int userData;
    uint32_t flags;
    bool ok;
};

int visitObject(Geometric* g, void* data)
{
    auto* w = static_cast<ObjectWalk*>(data);
    if (w->filter && !w->filter(g, w->userData))
        return GeoGroup::VISIT_DESCEND;
    const int c = w->values->count;
    std::vector<float> v(static_cast<size_t>(c));
    std::vector<uint32_t> st(static_cast<size_t>(c));
    bool any = false;
    for (int k = 0; k < c; ++k) {
        ValueStatus s = VALUE_NONE;
        v[size_t(k)] = g->scalarValue(s, w->values->indices[k], 0);
        if (s == VALUE_PARTLY) {
            w->ok = true;
            return GeoGroup::VISIT_ABORT;
        }
        if (!(s & (VALUE_DEFINED | VALUE_NONE)))
            return GeoGroup::VISIT_DESCEND;
        st[size_t(k)] = uint32_t(s);
        any = any || s == VALUE_DEFINED;
    }
    if (!any)
        return GeoGroup::VISIT_DESCEND;
    w->ranges->includeRow(v.data(), st.data(), c);
    const int number = g->number();
    const bool written = (w->flags & 0x100)
                             ? writeTableRow(w->out, w->format, 0, nullptr, 0, v.data(), c, st.data())
                             : writeTableRow(w->out, w->format, 0, &number, 1, v.data(), c, st.data());
    if (!written) {
        w->ok = false;
        return GeoGroup::VISIT_ABORT;
    }
    return GeoGroup::VISIT_DESCEND;
}

} // namespace

int writeObjectTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                     TableFilterFn filter, int userData, uint32_t flags)
{
    if (!out || !format || !values.indices || values.count <= 0 || !part || n <= 0)
        return 0;
    Ranges ranges(n);
    fillPartNameHeader(format, part);
    fillResultLabelHeader(format);
    std::vector<float> zeros(static_cast<size_t>(n), 0.0f);
    formatFooterMinMax(format, n, zeros.data(), zeros.data());
    format->writeShowTableHeader(out, false);
    ObjectWalk w{out, format, &values, &ranges, filter, userData, flags, true};
    // The part itself first, then its elements, each before its children.
    if (visitObject(part, &w) != GeoGroup::VISIT_ABORT)
        part->visit(visitObject, &w);
    formatFooterMinMax(format, n, ranges.lo.data(), ranges.hi.data());
    format->writeShowTableEnd(out);
    return 1;
}

namespace {
struct PointWalk {
    const TableValueList* values;
    TablePointFn pointFn;
    GeoGroup* part;
    const Box2D* window;
    std::vector<Point*> points;
};

bool collectPoint(Geometric* g, void* data)
{
    auto* w = static_cast<PointWalk*>(data);
    Point* p = w->pointFn(g);
    if (!p)
        return true;
    const Vec3 at = w->part->mapPoint(p->position());
    if (w->window->contains(Vec2(at.x, at.y)))
        w->points.push_back(p);
    return true;
}
} // namespace

int writePointTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                    TablePointFn pointFn, const Box2D& window, float a, float b)
{
    if (!out || !format || !values.indices || values.count <= 0 || !part || !pointFn || n <= 0)
        return 0;
    const int c = values.count;
    Ranges ranges(n);
    fillPartNameHeader(format, part);
    fillResultLabelHeader(format);
    fillThresholdHeader(format, a, b);
    std::vector<float> zeros(static_cast<size_t>(n + 2), 0.0f);
    formatFooterMinMax(format, n + 2, zeros.data(), zeros.data());
    format->writeShowTableHeader(out, false);

    PointWalk w{&values, pointFn, part, &window, {}};
    part->forEachRecursive(collectPoint, &w, true, false);
    std::vector<float> threshold(static_cast<size_t>(c), 0.0f);
    if (a > 0) {
        std::vector<float> largest(static_cast<size_t>(c), 0.0f);
        for (Point* p : w.points)
            for (int k = 0; k < c; ++k) {
                ValueStatus s = VALUE_NONE;
                const float v = p->pointScalarValue(s, values.indices[k], 0);
                if (s == VALUE_DEFINED)
                    largest[size_t(k)] = std::fmax(largest[size_t(k)], std::fabs(v));
            }
        for (int k = 0; k < c; ++k)
            threshold[size_t(k)] = largest[size_t(k)] > 0 ? a * 0.01f * largest[size_t(k)] : 0.001f;
    }
    if (b > 0)
        for (float& t : threshold)
            t = std::fmax(t, b);
    Box3D extent;
    bool first = true;
    for (Point* p : w.points) {
        std::vector<float> row(static_cast<size_t>(c + 2));
        std::vector<uint32_t> st(static_cast<size_t>(c + 2), VALUE_DEFINED);
        const Vec3 at = part->mapPoint(p->position());
        row[0] = at.x, row[1] = at.y;
        bool reaches = false;
        for (int k = 0; k < c; ++k) {
            ValueStatus s = VALUE_NONE;
            row[size_t(k + 2)] = p->pointScalarValue(s, values.indices[k], 0);
            st[size_t(k + 2)] = uint32_t(s);
            reaches = reaches || (s == VALUE_DEFINED && std::fabs(row[size_t(k + 2)]) >= threshold[size_t(k)]);
        }
        extent = first ? Box3D(at, at) : Box3D::unionWithPoint(extent, at);
        first = false;
        ranges.includeRow(row.data() + 2, st.data() + 2, c);
        const int number = p->number();
        if (reaches && !writeTableRow(out, format, 0, &number, 1, row.data(), c + 2, st.data()))
            break;
    }
    std::vector<float> lo(static_cast<size_t>(n + 2)), hi(size_t(n + 2));
    lo[0] = first ? 0 : extent.min.x, lo[1] = first ? 0 : extent.min.y;
    hi[0] = first ? 0 : extent.max.x, hi[1] = first ? 0 : extent.max.y;
    for (int k = 0; k < n; ++k)
        lo[size_t(k + 2)] = ranges.lo[size_t(k)], hi[size_t(k + 2)] = ranges.hi[size_t(k)];
    formatFooterMinMax(format, n + 2, lo.data(), hi.data());
    format->writeShowTableEnd(out);
    return 1;
}
