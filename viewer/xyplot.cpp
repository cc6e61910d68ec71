// The XY diagram block of the output list.
#include "viewer/xyplot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "feview/felinecut.h"
#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "geometry/segment.h"
#include "objlib/toolerr.h"
#include "feview/real_print.h"
#include "feview/tabformat.h"
#include "viewer/range_memo.h"
#include "viewer/xy_segments.h"

namespace {

// Where a block's curves take their ranges, integrals and values from: the
// plotted part, or for a beam chain the values of its segments' ends,
// fetched once a quantity and block (the reference output asks the part).
class Source {
public:
    // Both pointers are borrowed, so the part and the list must outlive the Source. A null chain
    // makes range and integral ask the part; values may then not be called, as it dereferences
    // chain_.
    Source(Geometric* part, const XY_Segment_List* chain) : part_(part), chain_(chain) {}

    bool chain() const { return chain_ != nullptr; }

    Box1D range(int index, ValueStatus& status)
    {
        // Bits in 0xff0000 lie outside what XY_Chain_Range can stand in for, so such an index goes
        // to the part even when a chain is at hand.
        if (!chain_ || (index & 0xff0000))
            return Memo_Scalar_Range(part_, status, index, 0);
        // The callback is a lambda without captures, so the Source and the index reach it through
        // this struct. It lives on the stack of range, so the pointer to it may not be kept after
        // the call.
        struct Ask {
            Source* source;
            int index;
        } ask{this, index};
        return Memo_Scalar_Range_By(
            part_, status, index, 0,
            [](void* data, ValueStatus& s) {
                auto* a = static_cast<Ask*>(data);
                return XY_Chain_Range(*a->source->chain_, a->source->values(a->index), s);
            },
            &ask);
    }

    ValueIntegral integral(int index)
    {
        return chain_ ? XY_Chain_Integral(*chain_, values(index)) : part_->integrateScalar(index, 0);
    }

    // For a chain only.
    const XY_Curve_Values& values(int index)
    {
        // A linear search by index: the values of a quantity are fetched at the first request and
        // shared by range, integral and the writing of the curve.
        for (auto& [known, v] : fetched_)
            if (known == index)
                return v;
        fetched_.emplace_back(index, XY_Curve_Values());
        XY_Fetch_Curve_Values(*chain_, index, fetched_.back().second);
        return fetched_.back().second;
    }

private:
    Geometric* part_;
    const XY_Segment_List* chain_;
    // A deque, because emplace_back leaves references to its existing elements valid. A vector
    // could move them while a caller still holds the reference that values returned.
    std::deque<std::pair<int, XY_Curve_Values>> fetched_;
};

// A compound curve (flag 0x40000000) has values as soon as one sub-curve has them, found by
// recursion; one without sub-curves has none. A simple curve needs a range whose status is exactly
// VALUE_DEFINED.
bool curveHasValues(Source& source, const XYPlotCurve* c)
{
    if (c->flags & 0x40000000) {
        for (int i = 0; i < c->subCount; ++i)
            if (curveHasValues(source, &c->subCurves[i]))
                return true;
        return false;
    }
    ValueStatus s = VALUE_NONE;
    source.range(c->valueIndex, s);
    return s == VALUE_DEFINED;
}

struct Range {
    float low = 0, high = 0;
    ValueStatus status = VALUE_NONE;
};

// The axis range of a simple curve. The fixed limits come first and can widen the range but not
// narrow it: with a low of 2, a fixedMin of -1 gives -1, while a fixedMin of 4 leaves 2. The
// one-sided step after them therefore sees the widened range.
Range xyCurveRange(Source& source, const XYPlotCurve& c)
{
    Range r;
    Box1D b = source.range(c.valueIndex, r.status);
    r.low = b.min, r.high = b.max;
    if (c.flags & 0x100000)
        r.low = std::fmin(r.low, c.fixedMin);
    if (c.flags & 0x200000)
        r.high = std::fmax(r.high, c.fixedMax);
    // Makes the range one-sided, from zero to the largest magnitude. Values from -3 to 5 give 0 to
    // 5 under 0x800 and -5 to -0 under 0x1000, which wins when both are set. The negative zero
    // compares equal to 0, but "%.6g" prints it as "-0".
    if (c.flags & 0x1800) {
        const float m = std::fmax(std::fabs(r.low), std::fabs(r.high));
        if (c.flags & 0x1000)
            r.low = -m, r.high = -0.0f;
        else
            r.low = 0, r.high = m;
    }
    return r;
}

// The extremes of a curve's values as it draws them: a mirrored curve
// draws every value negated, so that its caption's minimum and maximum
// carry the sign of the drawn line.
Box1D drawnRange(Box1D b, int flags)
{
    if (!(flags & 0x1000))
        return b;
    // Negating swaps the ends: 2 to 5 becomes -5 to -2. Both are worked out before b is changed,
    // since each new end comes from the opposite old one.
    const float low = -b.max + 0.0f, high = -b.min + 0.0f;  // + 0: no negative zero
    b.min = low;
    b.max = high;
    return b;
}

// The values of a curve, "%.6g %.6g\n" a segment, put together in one
// buffer for one write.  A segment mostly starts with the value the one
// before ended with: the text of the last value is kept for the next one
// when it is the same double.
class CurveText {
public:
    // Forgets the text and the kept value but not the buffer's size, so the next curve reuses the
    // memory.
    void clear()
    {
        used_ = 0;
        known_ = false;
    }

    void line(double a, double b)
    {
        // Two texts of at most kLimit bytes, two separators and the room a
        // kept text's copy of kKept bytes may use beyond the end.
        const size_t room = 2 * kLimit + 2 + kKept;
        // used_ never exceeds the buffer's size, so the subtraction cannot wrap. The room is 2 *
        // 128 + 2 + 32 = 290 bytes, which is also the size after the first line; later growth at
        // least doubles the buffer, so long curves cause few reallocations.
        if (buffer_.size() - used_ < room)
            buffer_.resize(std::max(2 * buffer_.size(), used_ + room));
        // Taken after the resize, which may move the storage.
        char* p = buffer_.data() + used_;
        p = put(p, a);
        *p++ = ' ';
        p = put(p, b);
        *p++ = '\n';
        used_ = size_t(p - buffer_.data());
    }

    void write(FILE* out) const { std::fwrite(buffer_.data(), 1, used_, out); }

private:
    static constexpr size_t kLimit = 128, kKept = 32;

    // Writes the text of v at p and returns the position just past it, without a terminator being
    // counted. For segments 1 to 2 and 2 to 3, the second 2 is copied from text_ instead of being
    // formatted again.
    char* put(char* p, double v)
    {
        // Compares the bytes, not the numbers: 0.0 and -0.0 are equal under == but may print
        // differently, and a NaN would never equal itself.
        if (known_ && std::memcmp(&v, &value_, sizeof v) == 0) {
            std::memcpy(p, text_, kKept);
            return p + length_;
        }
        const int n = Print_Real_General(p, kLimit, v, 6);
        // A failed or over-long print counts as length 0, so nothing of it enters the output.
        const size_t length = size_t(n > 0 && size_t(n) < kLimit ? n : 0);
        // A text longer than kKept is written but not remembered, because text_ could not hold it.
        // known_ then turns false, and the next value is formatted anew.
        known_ = n > 0 && size_t(n) <= kKept;
        if (known_) {
            value_ = v;
            length_ = length;
            std::memcpy(text_, p, kKept);  // fixed, not the length: no string move for a few bytes
        }
        return p + length;
    }

    std::vector<char> buffer_;
    size_t used_ = 0;
    bool known_ = false;
    double value_ = 0;
    char text_[kKept] = {};
    size_t length_ = 0;
};

// Empties the header texts behind placeholders 0 to 3, so that a text set for an earlier curve of
// the same format does not show up where the present curve asks for none. It has to run before the
// new texts are set.
void clearPlaceholders(TableFormat* f)
{
    for (int k = 0; k < 4; ++k) {
        // placeholder receives the address of both numbers, so they are set afresh for each k.
        int group = 2, entry = k;
        if (f->placeholder(k, &group, &entry))
            f->clearHeaderText(group, entry);
    }
}

// Writes one curve in a fixed order: the header texts (or "0 0 0" without a format), the flags in
// hex, then one line of two values a segment. For a chain, segments must be those of the very list
// the Source holds, as the values are addressed by segment position.
void writeXYCurve(FILE* out, Source& source, const XYPlotCurve& c, const std::vector<XY_Segment>& segments)
{
    TableFormat* f = c.formatName ? TableFormat::find(c.formatName) : nullptr;
    if (!f) {
        std::fputs("0 0 0\n", out);
    } else {
        clearPlaceholders(f);
        if (c.flags & 0x3) {
            ValueStatus s = VALUE_NONE;
            const Box1D b = drawnRange(source.range(c.valueIndex, s), c.flags);
            int group = 2, entry = 0;
            if ((c.flags & 0x1) && f->placeholder(0, &group, &entry))
                f->formatHeaderText(group, entry, double(b.min));
            group = 2, entry = 1;
            if ((c.flags & 0x2) && f->placeholder(1, &group, &entry))
                f->formatHeaderText(group, entry, double(b.max));
        }
        if (c.flags & 0xC) {
            ValueIntegral v = source.integral(c.valueIndex);
            int group = 2, entry = 2;
            // The mean is the integral over the measure: an integral of 6 over a length of 3 gives
            // 2. A measure of 0 gives 0 instead of a division by zero.
            if ((c.flags & 0x8) && f->placeholder(2, &group, &entry))
                f->formatHeaderText(group, entry, v.measure != 0 ? double(v.integral / v.measure) : 0.0);
            group = 2, entry = 3;
            if ((c.flags & 0x4) && f->placeholder(3, &group, &entry))
                f->formatHeaderText(group, entry, double(v.integral));
        }
        f->writeHeaderTexts(out);
    }
    std::fprintf(out, "0x%x\n", c.flags);
    const float sign = (c.flags & 0x1000) ? -1.0f : 1.0f;
    // Static, so that the buffer grown for one curve serves the following ones. It is shared by
    // all calls, so clear must come first and two threads may not write curves at once.
    static CurveText text;
    text.clear();
    if (source.chain()) {
        // The start value of segment k is at 2k and its end value at 2k + 1.
        const std::vector<float>& v = source.values(c.valueIndex).values;
        for (size_t k = 0; k < segments.size(); ++k)
            text.line(double(sign * v[2 * k]), double(sign * v[2 * k + 1]));
    } else {
        for (const XY_Segment& s : segments) {
            ValueStatus st = VALUE_NONE;
            // A missing end point counts as 0. The status is not looked at here, so the line is
            // written whatever it says, and the number of lines always matches the number of
            // segments.
            const float a = s.start ? s.start->pointScalarValue(st, c.valueIndex, 0) : 0;
            const float b = s.end ? s.end->pointScalarValue(st, c.valueIndex, 0) : 0;
            text.line(double(sign * a), double(sign * b));
        }
    }
    text.write(out);
}

// The caption of a compound curve (the envelope of its sub-curves): its
// format's header texts, the quantity's name with the lowest value of all
// sub-curves in placeholder 0 and the highest in placeholder 1, when the
// curve asks for them.
void writeCompoundCaption(FILE* out, Source& source, TableFormat* f, const XYPlotCurve& c)
{
    clearPlaceholders(f);
    bool any = false;
    float low = 0, high = 0;
    for (int k = 0; k < c.subCount; ++k) {
        ValueStatus s = VALUE_NONE;
        const Box1D b =
            drawnRange(source.range(c.subCurves[k].valueIndex, s), c.subCurves[k].flags);
        // Sub-curves without a defined range do not take part. The flag any lets the first defined
        // one set both ends: with 2 to 3 and 1 to 5 the caption gets 1 and 5, whereas merging with
        // the initial 0 would give a minimum of 0.
        if (s != VALUE_DEFINED)
            continue;
        low = any ? std::fmin(low, b.min) : b.min;
        high = any ? std::fmax(high, b.max) : b.max;
        any = true;
    }
    // Without any defined sub-curve the placeholders stay cleared, and the header texts are still
    // written.
    if (any) {
        int group = 2, entry = 0;
        if ((c.flags & 0x1) && f->placeholder(0, &group, &entry))
            f->formatHeaderText(group, entry, double(low));
        group = 2, entry = 1;
        if ((c.flags & 0x2) && f->placeholder(1, &group, &entry))
            f->formatHeaderText(group, entry, double(high));
    }
    f->writeHeaderTexts(out);
}

} // namespace

// Translates curve flags into the style code of the output, bit by bit on top of the constant
// 0x38. Flags 0x10020, for example, give 0x38 | 0x1 | 0x2000 = 0x2039. Other flag bits have no
// effect.
unsigned xyCurveStyle(unsigned flags)
{
    unsigned code = 0x38;
    if (flags & 0x10000)
        code |= 0x1;
    if (flags & 0x20000)
        code |= 0x2;
    if (flags & 0x400000)
        code |= 0x4;
    if (flags & 0x20)
        code |= 0x2000;
    if (flags & 0x40)
        code |= 0x4000;
    return code;
}

bool xyCurveHasValues(Geometric* part, const XYPlotCurve* c)
{
    if (!part || !c)
        return false;
    // No chain is passed, so the ranges come from the part through Memo_Scalar_Range.
    Source source(part, nullptr);
    return curveHasValues(source, c);
}

int countXYCurvesWithValues(Geometric* part, const XYPlotDesc* desc)
{
    if (!part || !desc || !desc->curves)
        return 0;
    int n = 0;
    for (int i = 0; i < desc->curveCount; ++i)
        n += xyCurveHasValues(part, &desc->curves[i]);
    return n;
}

namespace {
// Whether any curve of the description has values: the first one that has
// them tells (the ranges of the others need not be worked out for it).
bool anyXYCurveHasValues(Source& source, const XYPlotDesc* desc)
{
    if (!desc->curves)
        return false;
    for (int i = 0; i < desc->curveCount; ++i)
        if (curveHasValues(source, &desc->curves[i]))
            return true;
    return false;
}
} // namespace

// Returns 0 only when out or part is missing; cases where nothing is written for lack of a
// description, a group or values return 1. The curves are handled in two passes: the first settles
// all ranges, since a later curve can still widen the range of an earlier one, and the second
// writes.
int writeXYPlotBlock(FILE* out, Geometric* part, const XYPlotDesc* desc, const XYPlotCurve* const* given,
                     int givenCount, const XYPlotFrame* frame)
{
    if (!out || !part)
        return 0;
    if (!desc || !part->isKindOf(GeoGroup::classDesc()))
        return 1;
    auto* group = static_cast<GeoGroup*>(part->castTo(GeoGroup::classDesc()));
    // The reference output collects the segments after the curves' check,
    // as it always did; the list of a beam chain may come from the memo.
    XY_Segment_List own;
    // The list may be own itself, so own has to live as long as list and source are used.
    const XY_Segment_List* list = Reference_Output() ? nullptr : &XY_Segments_Of(group, own);
    Source source(part, list && list->chain ? list : nullptr);
    // The test looks at the description's own curves, even when given supplies the ones to write.
    // It must precede the first output, so that a diagram without values leaves no partial block.
    if (!anyXYCurveHasValues(source, desc))
        return 1;
    std::vector<const XYPlotCurve*> curves;
    // Entries of given may be null; they keep their place in curves and are passed over later.
    if (given)
        curves.assign(given, given + givenCount);
    else
        for (int i = 0; i < desc->curveCount; ++i)
            curves.push_back(&desc->curves[i]);
    TableFormat* f = desc->formatName ? TableFormat::find(desc->formatName) : nullptr;
    if (!f) {
        std::fputs("#SHOWXYPLOT\n0 0 0\n", out);
    } else {
        int g = 1, e = 0;
        // The title: a line cut describes itself, a part with a number of at least 1 and a
        // non-empty display name gives its names and a scalar value, and otherwise the text is
        // cleared so that no earlier title remains.
        if (f->placeholder(0, &g, &e)) {
            char name[80] = {};
            if (part->isKindOf(FEViewLineCut::classDesc())) {
                describeLineCut(f, g, e, part);
            } else if (part->number() >= 1 && part->getDisplayName(name, sizeof name) && name[0]) {
                ValueStatus s = VALUE_NONE;
                f->formatHeaderText(g, e, name, part->nameText() ? part->nameText() : "",
                                    double(part->scalarValue(s, 1, 0)));
            } else {
                f->clearHeaderText(g, e);
            }
        }
        g = 2, e = 0;
        if (f->placeholder(1, &g, &e))
            f->clearHeaderText(g, e);
        std::fputs("#SHOWXYPLOT\n", out);
        f->writeHeaderTexts(out);
    }
    const XYPlotFrame zero{0, 0, 0, 0};
    const XYPlotFrame& fr = frame ? *frame : zero;
    std::fprintf(out, "%d %.2f %.2f %.2f\n", fr.a, double(fr.b), double(fr.c), double(fr.d));

    // Only the reference output arrives here without a list.
    if (!list)
        list = &XY_Segments_Of(group, own);
    const std::vector<XY_Segment>& segments = list->segments;
    std::fprintf(out, "%d %.6g %.6g\n", int(segments.size()), double(list->tMin), double(list->tMax));
    // "%d %.6g %d %.6g" a segment, in one write.
    const std::string& text = list->text;
    std::fwrite(text.data(), 1, text.size(), out);
    if (curves.empty()) {
        std::fputs("0 0\n", out);
        return 1;
    }
    const size_t n = curves.size();
    std::vector<Range> ranges(n);
    std::vector<bool> shown(n, false);
    // The index of the curve whose range this one shares, or -1 when it uses its own.
    std::vector<int> head(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const XYPlotCurve* c = curves[i];
        if (!c)
            continue;
        Range& r = ranges[i];
        if (c->flags & 0x40000000) {
            bool first = true;
            for (int k = 0; k < c->subCount; ++k) {
                Range s = xyCurveRange(source, c->subCurves[k]);
                r.low = first ? s.low : std::fmin(r.low, s.low);
                r.high = first ? s.high : std::fmax(r.high, s.high);
                first = false;
                shown[i] = shown[i] || s.status == VALUE_DEFINED;
            }
        } else {
            r = xyCurveRange(source, *c);
            shown[i] = r.status == VALUE_DEFINED;
        }
        // For a compound curve these are its own limits, on top of those its sub-curves have
        // already applied.
        if (c->flags & 0x100000)
            r.low = std::fmin(r.low, c->fixedMin);
        if (c->flags & 0x200000)
            r.high = std::fmax(r.high, c->fixedMax);
        // Brings zero into the range: 2 to 7 becomes 0 to 7, and -7 to -2 becomes -7 to 0. A range
        // that already contains zero stays as it is.
        if (c->flags & 0x40000) {
            if (r.low > 0)
                r.low = 0;
            else if (r.high < 0)
                r.high = 0;
        }
        // Makes the range symmetric about zero: -3 to 5 becomes -5 to 5.
        if (c->flags & 0x80000) {
            r.high = std::fmax(std::fabs(r.low), std::fabs(r.high));
            r.low = -r.high;
        }
        if ((c->flags & 0x1800000) && i > 0) {
            // Finds the first curve with the same groupKey. Being the first, it cannot have a head
            // of its own, so a single lookup in the second pass reaches the final range.
            for (size_t k = 0; k < i; ++k)
                if (curves[k] && curves[k]->groupKey == c->groupKey) {
                    head[i] = int(k);
                    break;
                }
            if (head[i] >= 0) {
                Range& h = ranges[size_t(head[i])];
                // With 0x800000 the head takes the union of both ranges. Otherwise only the wider
                // span counts, and the head grows about its own middle: a head of 0 to 4 and a
                // curve of 10 to 20 give a span of 10 and a head of -3 to 7.
                if (c->flags & 0x800000) {
                    h.low = std::fmin(h.low, r.low);
                    h.high = std::fmax(h.high, r.high);
                } else if (std::fabs(r.high - r.low) > std::fabs(h.high - h.low)) {
                    float s = std::fabs(r.high - r.low);
                    // A negative span keeps a reversed range reversed.
                    if (h.low > h.high)
                        s = -s;
                    // Copies, because h.low is overwritten before h.high is worked out from both
                    // old ends.
                    const float l = h.low, hh = h.high;
                    h.low = (l + hh - s) / 2, h.high = (l + hh + s) / 2;
                }
            }
        }
    }
    int count = 0;
    for (size_t i = 0; i < n; ++i)
        count += shown[i];
    // Counts just the shown curves, matching the loop below, which writes an entry for those
    // alone.
    std::fprintf(out, "0x%x %d\n", desc->flags, count);
    for (size_t i = 0; i < n; ++i) {
        if (!shown[i])
            continue;
        const XYPlotCurve* c = curves[i];
        Range r = head[i] >= 0 ? ranges[size_t(head[i])] : ranges[i];
        // With 0x1000000 the curve takes the head's final span but keeps its own middle: its own
        // 10 to 20 under a head spanning 20 becomes 5 to 25. Curves of the group then share a
        // scale without sharing their limits.
        if (head[i] >= 0 && (c->flags & 0x1000000)) {
            const Range& own = ranges[i];
            float s = std::fabs(r.high - r.low);
            if (own.low > own.high)
                s = -s;
            r.low = (own.low + own.high - s) / 2, r.high = (own.low + own.high + s) / 2;
        }
        // Both branches keep one layout: caption, style with the number of sub-curves, range,
        // curves. A simple curve has "0 0 0" for the caption and a count of 1. All subCount
        // sub-curves are written, also those without values, so that the count holds.
        if (c->flags & 0x40000000) {
            TableFormat* cf = c->formatName ? TableFormat::find(c->formatName) : nullptr;
            if (cf)
                writeCompoundCaption(out, source, cf, *c);
            else
                std::fputs("0 0 0\n", out);
            std::fprintf(out, "0x%x %d\n", xyCurveStyle(c->flags), c->subCount);
            std::fprintf(out, "%.6g %.6g\n", double(r.low), double(r.high));
            for (int k = 0; k < c->subCount; ++k)
                writeXYCurve(out, source, c->subCurves[k], segments);
        } else {
            std::fputs("0 0 0\n", out);
            std::fprintf(out, "0x%x 1\n", xyCurveStyle(c->flags));
            std::fprintf(out, "%.6g %.6g\n", double(r.low), double(r.high));
            writeXYCurve(out, source, *c, segments);
        }
    }
    return 1;
}

namespace {
// Composes a text with a template of the line-cut description; false for a
// missing template, an empty result or a template that does not fit.
bool compose(std::string& out, const char* templ, const TableArg* args, size_t count)
{
    out.clear();
    if (!templ || !*templ || !appendTableFormatted(out, templ, args, count))
        return false;
    // A text that is too long is cut to 299 bytes and still counts as composed.
    if (out.size() > 299)
        out.resize(299);
    return !out.empty();
}

// An empty string stands for a missing object or a name that could not be had. The zero-filled
// buffer reads as an empty text if nothing is written into it.
std::string displayName(Geometric* g, int length)
{
    std::vector<char> buffer(size_t(length), '\0');
    if (!g || !g->getDisplayName(buffer.data(), length))
        return std::string();
    return std::string(buffer.data());
}
} // namespace

// Tries the texts from the most to the least specific: cut with its reference, cut alone by name,
// bare coordinates, and finally an empty text. An attempt that fails falls through to the next.
void describeLineCut(TableFormat* format, int group, int entry, Geometric* part)
{
    if (!format)
        return;
    if (format->extraNumber1 & 0x2000) {
        format->clearHeaderText(group, entry);
        return;
    }
    auto* cut = part ? static_cast<FEViewLineCut*>(part->castToChecked(FEViewLineCut::classDesc())) : nullptr;
    // Reports the missing cut and leaves the header text as it was, unlike the branch above, which
    // clears it.
    if (!cut) {
        reportNullPointer("describeLineCut(...)");
        return;
    }
    const int n = cut->number();
    const double x0 = cut->cutStart.x, y0 = cut->cutStart.y, x1 = cut->cutEnd.x, y1 = cut->cutEnd.y;
    const Vec3 d = cut->cutEnd - cut->cutStart;
    // The length includes z, though only x and y are handed on: from (0, 0, 0) to (3, 4, 12) it is
    // 13. The products are formed in double.
    const double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    Geometric* ref = cut->cutReference;
    // May be null; the uses below check it first.
    const TableFormat* desc = TableFormat::find("XY_CUT_DESC");
    const std::string cutName = displayName(cut, 300);
    const char* cutText = cut->nameText() ? cut->nameText() : "";
    std::string text;
    const std::string refName = displayName(ref, 100);
    if (ref && desc && !refName.empty()) {
        const char* refText = ref->nameText() ? ref->nameText() : "";
        bool done = false;
        // An unnumbered cut is described by its reference alone, through template 2. A numbered
        // one also needs a display name for template 3; without it done stays false. The
        // arguments' order and count have to match the template.
        if (n <= 0) {
            const TableArg args[] = {refName.c_str(), refText, x0, y0, x1, y1, length};
            done = compose(text, desc->rowTemplate(2), args, 7);
        } else if (!cutName.empty()) {
            const TableArg args[] = {cutName.c_str(), cutText, refName.c_str(), refText, x0, y0, x1, y1, length};
            done = compose(text, desc->rowTemplate(3), args, 9);
        }
        if (done) {
            format->setHeaderText(group, entry, text.c_str());
            return;
        }
    }
    if (n > 0 && !cutName.empty()) {
        format->formatHeaderText(group, entry, cutName.c_str(), cutText, x0, y0, x1, y1, length);
        return;
    }
    // Last resort, for a cut without a usable name or reference: the coordinates and the length
    // through template 0.
    const TableArg args[] = {x0, y0, x1, y1, length};
    if (desc && compose(text, desc->rowTemplate(0), args, 5))
        format->setHeaderText(group, entry, text.c_str());
    else
        format->clearHeaderText(group, entry);
}
