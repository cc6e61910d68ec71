// Line tables along the line segments of a view part.
#include "viewer/line_table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "feview/felinecut.h"
#include "feview/real_print.h"
#include "feview/tabformat.h"
#include "geometry/float_minmax.h"
#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "geometry/segment.h"
#include "viewer/line_rows.h"
#include "viewer/xyplot.h"

namespace {

constexpr int kMaxValues = kLineTableMaxValues;
enum : uint32_t { MARK_NODE = 0x1000000, MARK_EXTREME = 0x2000000, MARK_KEPT = 0x4000000 };

// What a table's walk meets, the same for every table of the part while its
// segments stay: the segment ends with a point, in the order of the walk
// over all segments, and the steps of the walk that writes the rows.
struct LineWalk {
    struct End {
        Point* point;
        float t;
        Geometric* owner;
    };
    enum StepKind { ROW, GROUP, ABORT };
    // A row of one segment end, or the samples of a group's ends [begin, end).
    struct Step {
        StepKind kind;
        int begin, end;
    };
    std::vector<End> ends;
    std::vector<Step> steps;
};

struct WalkBuilder {
    LineWalk* walk;
    TablePointFn pointFn;
    const Box2D* window;
    LineGroupFilter filter;
    int filterData;
    bool aborted = false;
    bool rows = false; // while a group's own segments are written as rows

    void addEnd(Point* end, float t, Geometric* owner)
    {
        Point* p = pointFn(end);
        if (!p)
            return;
        if (window) {
            const Vec3 at = p->position();
            if (!window->contains(Vec2(at.x, at.y)))
                return;
        }
        const int at = int(walk->ends.size());
        walk->ends.push_back({p, t, owner});
        if (rows)
            walk->steps.push_back({LineWalk::ROW, at, at + 1});
    }
    void addSegment(Geometric* g)
    {
        if (!g->isKindOf(LineSegment::classDesc()))
            return;
        auto* s = static_cast<LineSegment*>(g->castTo(LineSegment::classDesc()));
        Geometric* owner = s->owner();
        addEnd(s->start, s->startParameter(), owner);
        addEnd(s->end, s->endParameter(), owner);
    }
    static bool addSegmentOf(Geometric* g, void* data)
    {
        static_cast<WalkBuilder*>(data)->addSegment(g);
        return true;
    }
    void addAll(GeoGroup* g)
    {
        const bool was = rows;
        rows = false;
        g->forEachRecursive(addSegmentOf, this, true, false);
        rows = was;
    }
    // A group as the row walk meets it: the filter may pass it by, stop the
    // walk or descend into it; otherwise its segments' ends are one stretch
    // of samples.
    void visit(GeoGroup* g)
    {
        if (aborted) {
            addAll(g);
            return;
        }
        if (filter) {
            const int r = filter(g, filterData);
            if (r & 0x1003) {
                if (r & GeoGroup::VISIT_ABORT) {
                    aborted = true;
                    walk->steps.push_back({LineWalk::ABORT, 0, 0});
                    addAll(g);
                } else if (!(r & GeoGroup::VISIT_DESCEND)) {
                    addAll(g);
                } else {
                    for (int i = 0; i < g->count(); ++i) {
                        Geometric* c = g->child(i);
                        if (GeoGroup* sub = c->asGroup()) {
                            visit(sub);
                            continue;
                        }
                        rows = !aborted;
                        addSegment(c);
                        rows = false;
                    }
                }
                return;
            }
        }
        const int begin = int(walk->ends.size());
        addAll(g);
        walk->steps.push_back({LineWalk::GROUP, begin, int(walk->ends.size())});
    }
};

void buildWalk(LineWalk& walk, GeoGroup* part, TablePointFn pointFn, const Box2D* window, LineGroupFilter filter,
               int filterData)
{
    WalkBuilder b{&walk, pointFn, window, filter, filterData};
    b.visit(part);
}

} // namespace

struct Line_Walk_Memo::Impl {
    std::map<std::pair<const GeoGroup*, TablePointFn>, std::unique_ptr<LineWalk>> walks;
};

namespace {

Line_Walk_Memo::Impl* currentWalks = nullptr;

// The walk of the part, kept while a memo lives; the filter's and the
// window's answers are not kept.
const LineWalk& walkOf(const LineRowsJob& job, LineWalk& own)
{
    const Box2D* window = job.settings ? job.settings->window : nullptr;
    if (!currentWalks || job.filter || window) {
        buildWalk(own, job.part, job.pointFn, window, job.filter, job.filterData);
        return own;
    }
    std::unique_ptr<LineWalk>& kept = currentWalks->walks[{job.part, job.pointFn}];
    if (!kept) {
        kept = std::make_unique<LineWalk>();
        buildWalk(*kept, job.part, job.pointFn, nullptr, nullptr, 0);
    }
    return *kept;
}

// The buffers of the tables, kept from one table to the next.
struct Scratch {
    std::vector<float> values;
    std::vector<uint32_t> statuses;
    std::vector<int> numbers;
    std::vector<int> samples;
    std::vector<uint32_t> marks;
    std::vector<float> lo, hi, span, tol;
    std::vector<char> any;
    std::vector<int> marked, anchors;
    std::vector<std::pair<int, int>> stretches;
};

struct Rows {
    Rows(const LineRowsJob* j, const LineWalk* w, Scratch* x)
        : job(j), walk(w), s(x), numbered(j->format, 0), plain(j->format, 1)
    {
    }
    const LineRowsJob* job;
    const LineWalk* walk;
    Scratch* s;
    int c = 0, n = 0;
    bool ownerTitles = false;
    Geometric* lastOwner = nullptr;
    float lastT = FLT_MAX;
    float lastValues[kMaxValues] = {}, tolerance[kMaxValues] = {}, threshold[kMaxValues] = {};
    int quantity[kMaxValues] = {}; // the quantity of each value: its place modulo n
    LineRowsRanges ranges;
    std::vector<char> any;
    // The rows with a point number (template 0) and without (template 1).
    const TableRowWriter numbered, plain;

    const float* valuesOf(int end) const { return &s->values[size_t(end) * size_t(c)]; }
    uint32_t* statusesOf(int end) const { return &s->statuses[size_t(end) * size_t(c)]; }
    bool anyDefined(int end) const
    {
        const uint32_t* st = statusesOf(end);
        for (int k = 0; k < c; ++k)
            if (st[k] & VALUE_DEFINED)
                return true;
        return false;
    }
    void includeT(float t)
    {
        ranges.tMin = ranges.anyT ? quickFmin(ranges.tMin, t) : t;
        ranges.tMax = ranges.anyT ? quickFmax(ranges.tMax, t) : t;
        ranges.anyT = true;
    }
    void includeValues(const float* v, const uint32_t* st)
    {
        float* lo = ranges.lo.data();
        float* hi = ranges.hi.data();
        char* seen = any.data();
        for (int k = 0; k < c; ++k) {
            if (!(st[k] & VALUE_DEFINED))
                continue;
            const int i = quantity[k];
            const float x = v[k];
            lo[i] = seen[i] ? quickFmin(lo[i], x) : x;
            hi[i] = seen[i] ? quickFmax(hi[i], x) : x;
            seen[i] = true;
        }
    }
};

int pointNumberOf(Point* p)
{
    ValueStatus s = VALUE_NONE;
    return int(p->pointScalarValue(s, 2, 0));
}

// The values of every end, in the order of the walk over all segments, and
// the largest magnitude of each value; false at the first point with a
// value partly defined.
bool fetchValues(Rows& r, float* largest)
{
    const std::vector<LineWalk::End>& ends = r.walk->ends;
    const size_t c = size_t(r.c);
    r.s->values.resize(ends.size() * c);
    r.s->statuses.resize(ends.size() * c);
    r.s->numbers.resize(ends.size());
    const int* indices = r.job->values->indices;
    for (size_t e = 0; e < ends.size(); ++e) {
        Point* p = ends[e].point;
        float* v = &r.s->values[e * c];
        uint32_t* st = &r.s->statuses[e * c];
        for (size_t k = 0; k < c; ++k) {
            ValueStatus s = VALUE_NONE;
            v[k] = p->pointScalarValue(s, indices[k], 0);
            if (s == VALUE_PARTLY)
                return false;
            st[k] = uint32_t(s);
        }
        for (size_t k = 0; k < c; ++k)
            if (st[k] & VALUE_DEFINED)
                largest[k] = quickFmax(largest[k], std::fabs(v[k]));
        r.s->numbers[e] = pointNumberOf(p);
    }
    return true;
}

bool repeats(const Rows& r, float t, const float* v)
{
    if (std::fabs(t - r.lastT) > 0.001f)
        return false;
    for (int k = 0; k < r.c; ++k)
        if (std::fabs(v[k] - r.lastValues[k]) > r.tolerance[k])
            return false;
    return true;
}

bool reaches(const Rows& r, const float* v, const uint32_t* st)
{
    for (int k = 0; k < r.c; ++k)
        if ((st[k] & VALUE_DEFINED) && std::fabs(v[k]) >= r.threshold[k])
            return true;
    return false;
}

// Writes the row of one end; false only when writing fails.
bool emitRow(Rows& r, int end, bool countRanges)
{
    const float* v = r.valuesOf(end);
    const uint32_t* st = r.statusesOf(end);
    if (!reaches(r, v, st))
        return true;
    const LineWalk::End& e = r.walk->ends[size_t(end)];
    const float t = e.t;
    const bool repeat = repeats(r, t, v);
    if (r.ownerTitles && e.owner != r.lastOwner) {
        if (!writeOwnerTitle(r.job->out, r.job->format, e.owner))
            return false;
        r.lastOwner = e.owner;
    } else if (repeat) {
        return true;
    }
    if (countRanges) {
        r.includeT(t);
        r.includeValues(v, st);
    }
    r.lastT = t;
    for (int k = 0; k < r.c; ++k)
        r.lastValues[k] = v[k];
    float reals[kMaxValues + 1];
    uint32_t statuses[kMaxValues + 1];
    reals[0] = t, statuses[0] = VALUE_DEFINED;
    for (int k = 0; k < r.c; ++k)
        reals[k + 1] = v[k], statuses[k + 1] = st[k];
    int number = r.s->numbers[size_t(end)];
    return number >= 1 ? r.numbered.write(r.job->out, &number, 1, reals, r.c + 1, statuses)
                       : r.plain.write(r.job->out, nullptr, 0, reals, r.c + 1, statuses);
}

// The row of a segment end met on its own.
bool writeEndRow(Rows& r, int end)
{
    const uint32_t* st = r.statusesOf(end);
    for (int k = 0; k < r.c; ++k)
        if (!(st[k] & (VALUE_DEFINED | VALUE_NONE)))
            return true;
    return emitRow(r, end, true);
}

// The samples of a group: the ends samples[k] with at least one value.
struct Run {
    Rows& r;
    const int* samples;
    uint32_t* marks;
    float t(int k) const { return r.walk->ends[size_t(samples[k])].t; }
    float value(int k, int i) const { return r.valuesOf(samples[k])[i]; }
    uint32_t& status(int k, int i) const { return r.statusesOf(samples[k])[i]; }
    bool defined(int k, int i) const { return (status(k, i) & VALUE_DEFINED) != 0; }
    int number(int k) const { return r.s->numbers[size_t(samples[k])]; }
};

// Tolerance-driven thinning between samples f and l.
void thinRun(const Run& s, int f, int l, const float* tol)
{
    const int c = s.r.c;
    float best = 0;
    int winner = -1;
    const float tf = s.t(f), tl = s.t(l);
    const float dt = tl - tf;
    const float factor = dt != 0 ? 1.0f / dt : 0.5f;
    const float* vf = s.r.valuesOf(s.samples[f]);
    const float* vl = s.r.valuesOf(s.samples[l]);
    for (int k = f + 1; k < l; ++k) {
        const float tk = s.t(k);
        const float* vk = s.r.valuesOf(s.samples[k]);
        const uint32_t* stk = s.r.statusesOf(s.samples[k]);
        for (int i = 0; i < c; ++i) {
            if (!(stk[i] & VALUE_DEFINED))
                continue;
            const float line = (vl[i] * (tk - tf) + vf[i] * (tl - tk)) * factor;
            const float ratio = std::fabs(vk[i] - line) / tol[i];
            if (ratio > best)
                best = ratio, winner = k;
        }
    }
    if (best <= 1 || winner < 0)
        return;
    s.marks[winner] |= MARK_KEPT;
    if (winner > f + 1)
        thinRun(s, f, winner, tol);
    if (winner < l - 1)
        thinRun(s, winner, l, tol);
}

void markRun(const Run& s, int a, int b)
{
    Rows& r = s.r;
    Scratch& x = *r.s;
    const LineTableSettings& set = *r.job->settings;
    const int c = r.c, n = r.n;
    x.lo.assign(size_t(n), 0);
    x.hi.assign(size_t(n), 0);
    x.any.assign(size_t(n), false);
    float* lo = x.lo.data();
    float* hi = x.hi.data();
    char* any = x.any.data();
    for (int k = a; k <= b; ++k) {
        const float* v = r.valuesOf(s.samples[k]);
        const uint32_t* st = r.statusesOf(s.samples[k]);
        for (int i = 0; i < c; ++i)
            if (st[i] & VALUE_DEFINED) {
                const int q = r.quantity[i];
                lo[q] = any[q] ? quickFmin(lo[q], v[i]) : v[i];
                hi[q] = any[q] ? quickFmax(hi[q], v[i]) : v[i];
                any[q] = true;
            }
    }
    if (set.markFlags & 0x1)
        for (int k = a; k <= b; ++k)
            if (s.number(k) >= 1)
                s.marks[k] |= MARK_NODE;
    if (set.markFlags & 0x2) {
        // The largest magnitude of each quantity in the run, for extremes by
        // magnitude.
        const bool byMagnitude = (set.tableFlags & 0x2) != 0;
        float largest[kMaxValues];
        if (byMagnitude)
            for (int q = 0; q < n && q < kMaxValues; ++q)
                largest[q] = quickFmax(std::fabs(lo[q]), std::fabs(hi[q]));
        // The marked samples of the run in ascending order: the carrier of an
        // extreme is the first of them holding the value.
        std::vector<int>& marked = x.marked;
        marked.clear();
        for (int k = a; k <= b; ++k)
            if (s.marks[k])
                marked.push_back(k);
        for (int k = a; k <= b; ++k) {
            const float* vk = r.valuesOf(s.samples[k]);
            const uint32_t* stk = r.statusesOf(s.samples[k]);
            for (int i = 0; i < c; ++i) {
                const float v = vk[i], tol = r.tolerance[i];
                if (!(stk[i] & VALUE_DEFINED) || std::fabs(v) <= tol)
                    continue;
                const int q = r.quantity[i];
                if (byMagnitude ? !(std::fabs(std::fabs(v) - largest[q]) <= tol)
                                : !(std::fabs(v - lo[q]) <= tol || std::fabs(v - hi[q]) <= tol))
                    continue;
                int carrier = -1;
                for (size_t j = 0; j < marked.size() && carrier < 0; ++j) {
                    const int m = marked[j];
                    if (s.defined(m, i) && std::fabs(s.value(m, i) - v) <= tol)
                        carrier = m;
                }
                if (carrier >= 0) {
                    s.marks[carrier] |= MARK_EXTREME;
                } else {
                    s.marks[k] |= MARK_EXTREME;
                    marked.insert(std::lower_bound(marked.begin(), marked.end(), k), k);
                    break;
                }
            }
        }
    }
    if (set.markFlags & 0x4) {
        const int mode = int((set.markFlags >> 8) & 0xF);
        // The tolerance of the thinning for each value of a row: the larger
        // of the value's own tolerance, the absolute one (at least 0.001)
        // and the share of its quantity's span.
        x.tol.resize(size_t(c));
        for (int i = 0; i < c; ++i) {
            const int q = r.quantity[i];
            x.tol[size_t(i)] = quickFmax(quickFmax(r.tolerance[i], quickFmax(set.absTolerance, 0.001f)),
                                         (hi[q] - lo[q]) * set.relTolerance * 0.01f);
        }
        std::vector<std::pair<int, int>>& stretches = x.stretches;
        stretches.clear();
        int from = a;
        for (int k = a; k <= b; ++k)
            if (s.marks[k]) {
                stretches.push_back({from, k});
                from = k;
            }
        stretches.push_back({from, b});
        for (auto [f0, l0] : stretches) {
            if (mode == 2)
                continue;
            if (mode == 1) {
                int f = -1, l = -1;
                for (int k = f0; k <= l0; ++k)
                    if (s.marks[k] || r.anyDefined(s.samples[k])) {
                        if (f < 0)
                            f = k;
                        l = k;
                    }
                if (f < 0)
                    continue;
                s.marks[f] |= MARK_KEPT;
                s.marks[l] |= MARK_KEPT;
                thinRun(s, f, l, x.tol.data());
            } else {
                for (int k = f0; k <= l0; ++k)
                    if (r.anyDefined(s.samples[k]))
                        s.marks[k] |= MARK_KEPT;
            }
        }
    }
    if (set.tableFlags & 0x4)
        for (int k = a; k <= b; ++k) {
            if (!(s.marks[k] & MARK_EXTREME))
                continue;
            for (int i = 0; i < c; ++i) {
                const int q = r.quantity[i];
                const float v = s.value(k, i), tol = r.tolerance[i];
                if (!s.defined(k, i) || std::fabs(v) <= tol || hi[q] - lo[q] <= tol)
                    continue;
                if ((v <= -tol && std::fabs(v - lo[q]) <= tol) || (v >= tol && std::fabs(v - hi[q]) <= tol))
                    s.status(k, i) |= ROW_HIGHLIGHT;
            }
        }
}

// The rows of a group's ends [begin, end); false only when writing fails.
bool writeGroupRows(Rows& r, int begin, int end)
{
    std::vector<int>& samples = r.s->samples;
    samples.clear();
    for (int e = begin; e < end; ++e)
        if (r.anyDefined(e))
            samples.push_back(e);
    if (samples.empty())
        return true;
    for (int e : samples) {
        r.includeT(r.walk->ends[size_t(e)].t);
        r.includeValues(r.valuesOf(e), r.statusesOf(e));
    }
    const int count = int(samples.size());
    r.s->marks.assign(samples.size(), 0);
    const Run run{r, samples.data(), r.s->marks.data()};
    const bool settings = r.job->settings != nullptr;
    if (settings) {
        int start = 0;
        for (int k = 0; k < count; ++k)
            if ((run.number(k) >= 1 && k > start) || k == count - 1) {
                markRun(run, start, k);
                start = k + 1;
            }
    }
    for (int k = 0; k < count; ++k) {
        if (settings && !run.marks[k])
            continue;
        if (!emitRow(r, samples[size_t(k)], false))
            return false;
    }
    return true;
}

} // namespace

Line_Walk_Memo::Line_Walk_Memo() : impl_(new Impl), outer_(currentWalks) { currentWalks = impl_; }

Line_Walk_Memo::~Line_Walk_Memo()
{
    currentWalks = outer_;
    delete impl_;
}

LineRowsRanges writeLineRows(const LineRowsJob& job)
{
    static Scratch scratch;
    LineWalk own;
    Rows r(&job, &walkOf(job, own), &scratch);
    r.c = job.values->count, r.n = job.n;
    r.ownerTitles = job.part->number() < 1;
    r.ranges.lo.assign(size_t(r.n), 0);
    r.ranges.hi.assign(size_t(r.n), 0);
    r.any.assign(size_t(r.n), false);
    for (int k = 0; k < r.c; ++k)
        r.quantity[k] = k % r.n;
    float largest[kMaxValues] = {};
    const bool fetched = fetchValues(r, largest);
    const float a = job.relThreshold, b = job.absThreshold;
    for (int k = 0; k < r.c; ++k) {
        r.threshold[k] = largest[k] * a * 0.01f;
        r.tolerance[k] = largest[k] * 0.0001f;
        if (b > 0 && r.threshold[k] < b)
            r.threshold[k] = b;
    }
    if (!fetched)
        return r.ranges;
    for (const LineWalk::Step& step : r.walk->steps) {
        if (step.kind == LineWalk::ABORT)
            break;
        if (!(step.kind == LineWalk::ROW ? writeEndRow(r, step.begin) : writeGroupRows(r, step.begin, step.end)))
            break;
    }
    return r.ranges;
}

bool writeOwnerTitle(FILE* out, const TableFormat* format, Geometric* owner)
{
    if (!owner || !format || (format->extraNumber1 & 0x4000) || owner->number() < 1)
        return true;
    char name[80] = {};
    if (!owner->getDisplayName(name, sizeof name) || !name[0])
        return true;
    std::string line = " \xCE{\xCER0xf00} \xCE" "b";
    if (Geometric* parent = owner->owner()) {
        char pname[78] = {};
        if (parent->number() >= 1 && parent->getDisplayName(pname, sizeof pname) && pname[0])
            line += std::string(pname) + ": ";
    }
    line += name;
    const char* text = owner->nameText();
    if (text && *text)
        line += ": ";
    line += "\xCEr";
    if (text)
        line += text;
    line += '\n';
    return std::fputs(line.c_str(), out) >= 0;
}

int writeLineTable(FILE* out, TableFormat* format, const TableValueList& values, int n, GeoGroup* part,
                   TablePointFn pointFn, const LineTableSettings* settings, LineGroupFilter filter, int filterData)
{
    if (!out || !format || !values.indices || values.count <= 0 || values.count > kMaxValues || !part || !pointFn
        || n <= 0)
        return 0;
    const float a = settings ? settings->relThreshold : 0, b = settings ? settings->absThreshold : 0;

    int nameGroup = 1, nameEntry = 0;
    if (part->isKindOf(FEViewLineCut::classDesc())) {
        if (format->placeholder(0, &nameGroup, &nameEntry))
            describeLineCut(format, nameGroup, nameEntry, part);
    } else {
        fillPartNameHeader(format, part);
    }
    fillResultLabelHeader(format);
    fillThresholdHeader(format, a, b);
    const bool abscissa = !(settings && (settings->tableFlags & 0x1));
    const int m = abscissa ? n + 1 : n;
    std::vector<float> zeros(static_cast<size_t>(m), 0.0f);
    formatFooterMinMax(format, m, zeros.data(), zeros.data());
    format->writeShowTableHeader(out, false);

    const LineRowsJob job{out, format, &values, n, part, pointFn, settings, filter, filterData, a, b};
    const LineRowsRanges ranges = Reference_Output() ? writeLineRowsPlain(job) : writeLineRows(job);

    std::vector<float> lo, hi;
    if (abscissa) {
        lo.push_back(ranges.anyT ? ranges.tMin : 0);
        hi.push_back(ranges.anyT ? ranges.tMax : 0);
    }
    for (int q = 0; q < n; ++q) {
        lo.push_back(ranges.lo[size_t(q)]);
        hi.push_back(ranges.hi[size_t(q)]);
    }
    formatFooterMinMax(format, m, lo.data(), hi.data());
    format->writeShowTableEnd(out);
    return 1;
}
