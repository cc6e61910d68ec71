// The reference road of the line tables: each table walks its part twice,
// once for the largest values and once for the rows, and asks every point
// its values on each walk.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "geometry/segment.h"
#include "viewer/line_rows.h"

namespace {

// The arrays of Sample, the quantity table and the row buffers are sized by this constant and
// indexed up to values->count, so a job must not bring more columns than that.
constexpr int kMaxValues = kLineTableMaxValues;
// Marks live in Sample::marks, apart from the per-column statuses. With settings given, any mark
// at all is enough for a sample's row to be offered to the table.
enum : uint32_t { MARK_NODE = 0x1000000, MARK_EXTREME = 0x2000000, MARK_KEPT = 0x4000000 };

// One segment end of a group, held back until the whole group is gathered, because marking needs
// its neighbours and the extremes of its run.
struct Sample {
    float t = 0;
    float values[kMaxValues] = {};
    int pointNumber = 0;
    uint32_t statuses[kMaxValues] = {};
    Geometric* owner = nullptr;
    uint32_t marks = 0;
    bool anyDefined(int c) const
    {
        for (int k = 0; k < c; ++k)
            if (statuses[k] & VALUE_DEFINED)
                return true;
        return false;
    }
};

// State shared by the walks of one table. The first walk's result fills tolerance and threshold;
// the second reads them and keeps the last written row and the value ranges.
struct Collector {
    FILE* out = nullptr;
    TableFormat* format = nullptr;
    const TableValueList* values = nullptr;
    int n = 0;
    TablePointFn pointFn = nullptr;
    const LineTableSettings* settings = nullptr;
    LineGroupFilter filter = nullptr;
    int filterData = 0;
    bool ownerTitles = false;
    Geometric* lastOwner = nullptr;
    // Far from any real parameter, so the first row can never pass for a repeat of the still empty
    // lastValues.
    float lastT = FLT_MAX;
    // All three have one entry per column, while lo, hi and any below have one per quantity.
    std::vector<float> lastValues, tolerance, threshold;
    bool anyT = false;
    float tMin = 0, tMax = 0;
    std::vector<float> lo, hi;
    std::vector<char> any;
    int quantity[kMaxValues] = {};  // the quantity of each value: its place modulo n
    bool failed = false;

    int c() const { return values->count; }
    // Only x and y of the position are tested; without settings or without a window every point
    // passes.
    bool inWindow(Point* p) const
    {
        if (!settings || !settings->window)
            return true;
        const Vec3 at = p->position();
        return settings->window->contains(Vec2(at.x, at.y));
    }
    void includeT(float t)
    {
        tMin = anyT ? std::fmin(tMin, t) : t;
        tMax = anyT ? std::fmax(tMax, t) : t;
        anyT = true;
    }
    // Undefined values leave the range alone. Columns of one quantity share one range, and the
    // first defined value sets both of its ends, so the initial zeros never count as values.
    void includeValues(const float* v, const uint32_t* st)
    {
        for (int k = 0; k < c(); ++k) {
            if (!(st[k] & VALUE_DEFINED))
                continue;
            const size_t i = size_t(quantity[k]);
            lo[i] = any[i] ? std::fmin(lo[i], v[k]) : v[k];
            hi[i] = any[i] ? std::fmax(hi[i], v[k]) : v[k];
            any[i] = true;
        }
    }
};

// The values of a point as the point gives them; false with status 2
// (partly defined).
bool fetchPointValues(Collector& col, Point* p, float* v, uint32_t* st)
{
    // A partly defined value breaks off at once, leaving the later entries of v and st unset.
    // Callers must not read them after a false, and treat it as a failure of the whole table.
    for (int k = 0; k < col.c(); ++k) {
        ValueStatus s = VALUE_NONE;
        v[k] = p->pointScalarValue(s, col.values->indices[k], 0);
        if (s == VALUE_PARTLY)
            return false;
        st[k] = uint32_t(s);
    }
    return true;
}

bool pointValues(Collector& col, Point* p, float* v, uint32_t* st) { return fetchPointValues(col, p, v, st); }

// The number is read like any other scalar, under index 2, and its status is not looked at.
// Callers take a result of 1 or more as a node and anything less as a point between nodes.
int pointNumberOf(Point* p)
{
    ValueStatus s = VALUE_NONE;
    return int(p->pointScalarValue(s, 2, 0));
}

// Compares with the last row written, not the last one examined, so a slow drift still gets a new
// row once it has added up to more than the tolerance. With a largest magnitude of 500 the
// tolerance is 0.05: 120.00 and 120.04 at the same t are one row, 120.00 and 120.06 are two.
bool repeats(const Collector& col, float t, const float* v)
{
    if (std::fabs(t - col.lastT) > 0.001f)
        return false;
    for (int k = 0; k < col.c(); ++k)
        if (std::fabs(v[k] - col.lastValues[size_t(k)]) > col.tolerance[size_t(k)])
            return false;
    return true;
}

// One defined column at its threshold is enough to keep the row. With a threshold of 0 every
// defined value qualifies, but a row without defined values never does.
bool reaches(const Collector& col, const float* v, const uint32_t* st)
{
    for (int k = 0; k < col.c(); ++k)
        if ((st[k] & VALUE_DEFINED) && std::fabs(v[k]) >= col.threshold[size_t(k)])
            return true;
    return false;
}

// Writes one row; false only when writing fails.
bool emitRow(Collector& col, float t, const float* v, const uint32_t* st, int number, Geometric* owner,
             bool countRanges)
{
    // Rows below the thresholds leave before anything is changed, so they neither bring an owner
    // title nor become the row that later ones are compared with.
    if (!reaches(col, v, st))
        return true;
    const bool repeat = repeats(col, t, v);
    // A change of owner outranks the repeat test: the first row under a new title is written even
    // when it equals the last row of the owner before.
    if (col.ownerTitles && owner != col.lastOwner) {
        if (!writeOwnerTitle(col.out, col.format, owner))
            return false;
        col.lastOwner = owner;
    } else if (repeat) {
        return true;
    }
    // Single segments count their ranges here, so only written rows enter them. Groups have
    // already counted all their samples and pass false.
    if (countRanges) {
        col.includeT(t);
        col.includeValues(v, st);
    }
    col.lastT = t;
    for (int k = 0; k < col.c(); ++k)
        col.lastValues[size_t(k)] = v[k];
    // The parameter takes place 0 and is always defined, which moves value k to place k + 1.
    float reals[kMaxValues + 1];
    uint32_t statuses[kMaxValues + 1];
    reals[0] = t, statuses[0] = VALUE_DEFINED;
    for (int k = 0; k < col.c(); ++k)
        reals[k + 1] = v[k], statuses[k + 1] = st[k];
    const bool ok = number >= 1 ? writeTableRow(col.out, col.format, 0, &number, 1, reals, col.c() + 1, statuses)
                                : writeTableRow(col.out, col.format, 1, nullptr, 0, reals, col.c() + 1, statuses);
    return ok;
}

// The row of one segment end.
bool writeLineRow(Collector& col, Point* p, float t, Geometric* owner)
{
    // Used for segments met directly by the visit; these rows go out at once, with no marking or
    // thinning.
    float v[kMaxValues];
    uint32_t st[kMaxValues];
    if (!pointValues(col, p, v, st))
        return false;
    // A column that is neither defined nor plainly without value drops the row. The answer is
    // still true, because only a false stops the table.
    for (int k = 0; k < col.c(); ++k)
        if (!(st[k] & (VALUE_DEFINED | VALUE_NONE)))
            return true;
    return emitRow(col, t, v, st, pointNumberOf(p), owner, true);
}

struct SampleWalk {
    Collector* col;
    std::vector<Sample>* samples;
    bool ok;
};

// A missing point or one outside the window is skipped and counts as success. False is returned
// only for a partly defined value.
bool collectSample(SampleWalk& w, Point* p, float t, Geometric* owner)
{
    if (!p || !w.col->inWindow(p))
        return true;
    // Made in its place in the list, and taken back when it has no values.
    std::vector<Sample>& samples = *w.samples;
    // The reference holds only until the list changes again, so s must not be touched after a
    // pop_back.
    Sample& s = samples.emplace_back();
    s.t = t;
    s.owner = owner;
    s.pointNumber = pointNumberOf(p);
    if (!pointValues(*w.col, p, s.values, s.statuses)) {
        samples.pop_back();
        return false;
    }
    if (!s.anyDefined(w.col->c()))
        samples.pop_back();
    return true;
}

// Both ends of each segment are collected, so a joint of two segments gives two neighbouring
// samples. If their values agree, emitRow later drops the second as a repeat. The outcome travels
// in w->ok, which visitLine checks after the walk.
bool collectSegment(Geometric* g, void* data)
{
    auto* w = static_cast<SampleWalk*>(data);
    if (!g->isKindOf(LineSegment::classDesc()))
        return true;
    auto* s = static_cast<LineSegment*>(g->castTo(LineSegment::classDesc()));
    if (!collectSample(*w, w->col->pointFn(s->start), s->startParameter(), s->owner())
        || !collectSample(*w, w->col->pointFn(s->end), s->endParameter(), s->owner())) {
        w->ok = false;
        return false;
    }
    return true;
}

// The tolerance of the thinning for each value of a row: the larger of the
// value's own tolerance, the absolute one (at least 0.001) and the share of
// its quantity's span.
std::vector<float> thinningTolerances(const std::vector<float>& span, const Collector& col)
{
    // Needs settings, which the marking guarantees. The result is never below 0.001, so thinRun
    // can divide by it. With a span of 200, relTolerance 1, absTolerance 0.5 and a column
    // tolerance of 0.03 the result is max(0.03, 0.5, 2) = 2.
    const LineTableSettings& set = *col.settings;
    std::vector<float> tol(size_t(col.c()));
    for (int i = 0; i < col.c(); ++i)
        tol[size_t(i)] = std::fmax(std::fmax(col.tolerance[size_t(i)], std::fmax(set.absTolerance, 0.001f)),
                                   span[size_t(col.quantity[i])] * set.relTolerance * 0.01f);
    return tol;
}

// Tolerance-driven thinning between samples f and l.
void thinRun(std::vector<Sample>& s, int f, int l, const std::vector<float>& tol, const Collector& col)
{
    // Finds the inner sample farthest from the straight line between f and l, keeps it, and
    // repeats on both sides until no sample is off by more than its tolerance. The ends f and l
    // are not marked here; the caller has done that.
    const int c = col.c();
    float best = 0;
    int winner = -1;
    const float dt = s[size_t(l)].t - s[size_t(f)].t;
    const float factor = dt != 0 ? 1.0f / dt : 0.5f;
    for (int k = f + 1; k < l; ++k)
        for (int i = 0; i < c; ++i) {
            if (!(s[size_t(k)].statuses[i] & VALUE_DEFINED))
                continue;
            const float line = (s[size_t(l)].values[i] * (s[size_t(k)].t - s[size_t(f)].t)
                                + s[size_t(f)].values[i] * (s[size_t(l)].t - s[size_t(k)].t))
                               * factor;
            // Dividing by the tolerance lets columns of different units compete. With t from 0 to
            // 10 and end values 0 and 100, the line gives 40 at t = 4; a value of 43 with
            // tolerance 2 has the ratio 1.5 and must be kept.
            const float ratio = std::fabs(s[size_t(k)].values[i] - line) / tol[size_t(i)];
            if (ratio > best)
                best = ratio, winner = k;
        }
    if (best <= 1 || winner < 0)
        return;
    s[size_t(winner)].marks |= MARK_KEPT;
    if (winner > f + 1)
        thinRun(s, f, winner, tol, col);
    if (winner < l - 1)
        thinRun(s, winner, l, tol, col);
}

// Works on the samples a to b, both included. The order of the steps matters: nodes are marked
// first so that they can carry extremes, thinning takes both as fixed points, and highlighting
// reads the extreme marks.
void markRun(std::vector<Sample>& s, int a, int b, Collector& col)
{
    const LineTableSettings& set = *col.settings;
    const int c = col.c(), n = col.n;
    // These are the extremes of this run alone, not the table-wide ranges in the Collector.
    std::vector<float> lo(static_cast<size_t>(n), 0), hi(size_t(n), 0);
    std::vector<char> any(static_cast<size_t>(n), false);
    for (int k = a; k <= b; ++k)
        for (int i = 0; i < c; ++i)
            if (s[size_t(k)].statuses[i] & VALUE_DEFINED) {
                const size_t q = size_t(col.quantity[i]);
                const float v = s[size_t(k)].values[i];
                lo[q] = any[q] ? std::fmin(lo[q], v) : v;
                hi[q] = any[q] ? std::fmax(hi[q], v) : v;
                any[q] = true;
            }
    if (set.markFlags & 0x1)
        for (int k = a; k <= b; ++k)
            if (s[size_t(k)].pointNumber >= 1)
                s[size_t(k)].marks |= MARK_NODE;
    // For a run from -80 to 50 both ends are extremes in the plain case; by magnitude only values
    // of size 80 are, so 50 is not marked.
    auto atExtreme = [&](int i, float v) {
        const size_t q = size_t(col.quantity[i]);
        const float tol = col.tolerance[size_t(i)];
        if (set.tableFlags & 0x2)
            return std::fabs(std::fabs(v) - std::fmax(std::fabs(lo[q]), std::fabs(hi[q]))) <= tol;
        return std::fabs(v - lo[q]) <= tol || std::fabs(v - hi[q]) <= tol;
    };
    if (set.markFlags & 0x2) {
        // The marked samples of the run in ascending order: the carrier of an
        // extreme is the first of them holding the value.
        std::vector<int> marked;
        for (int k = a; k <= b; ++k)
            if (s[size_t(k)].marks)
                marked.push_back(k);
        for (int k = a; k <= b; ++k)
            for (int i = 0; i < c; ++i) {
                const float v = s[size_t(k)].values[i];
                // Values that are zero within the tolerance are never extremes, even if the run's
                // minimum or maximum is zero.
                if (!(s[size_t(k)].statuses[i] & VALUE_DEFINED) || std::fabs(v) <= col.tolerance[size_t(i)]
                    || !atExtreme(i, v))
                    continue;
                int carrier = -1;
                // Looking for a carrier first keeps a plateau from marking every one of its
                // samples, and prefers a node that holds the value anyway.
                for (size_t j = 0; j < marked.size() && carrier < 0; ++j) {
                    const int m = marked[j];
                    if ((s[size_t(m)].statuses[i] & VALUE_DEFINED)
                        && std::fabs(s[size_t(m)].values[i] - v) <= col.tolerance[size_t(i)])
                        carrier = m;
                }
                if (carrier >= 0) {
                    s[size_t(carrier)].marks |= MARK_EXTREME;
                } else {
                    s[size_t(k)].marks |= MARK_EXTREME;
                    // Sample k cannot be in the list yet, or it would have been its own carrier.
                    // Inserting at the lower bound keeps the list ascending, and the break is
                    // possible because a marked sample is written with all its columns.
                    marked.insert(std::lower_bound(marked.begin(), marked.end(), k), k);
                    break;
                }
            }
    }
    if (set.markFlags & 0x4) {
        // Mode 1 thins by tolerance, mode 2 adds nothing to the marks already set, and any other
        // mode keeps every sample with a value. Flags of 0x104 thus mean thinning in mode 1.
        const int mode = int((set.markFlags >> 8) & 0xF);
        std::vector<float> span(static_cast<size_t>(n));
        for (int q = 0; q < n; ++q)
            span[size_t(q)] = hi[size_t(q)] - lo[size_t(q)];
        // The anchors are gathered before any MARK_KEPT is set, so samples kept by the thinning do
        // not split the run further.
        std::vector<int> anchors;
        for (int k = a; k <= b; ++k)
            if (s[size_t(k)].marks)
                anchors.push_back(k);
        const std::vector<float> tol = thinningTolerances(span, col);
        std::vector<std::pair<int, int>> stretches;
        // Neighbouring stretches share their anchor. With a = 0, b = 9 and anchors 4 and 9 they
        // are (0,4), (4,9) and (9,9); without anchors the whole run is one stretch.
        int from = a;
        for (int k : anchors) {
            stretches.push_back({from, k});
            from = k;
        }
        stretches.push_back({from, b});
        for (auto [f0, l0] : stretches) {
            if (mode == 2)
                continue;
            if (mode == 1) {
                // The outermost usable samples are kept in any case, since thinRun measures
                // against the line between them.
                int f = -1, l = -1;
                for (int k = f0; k <= l0; ++k)
                    if (s[size_t(k)].marks || s[size_t(k)].anyDefined(c)) {
                        if (f < 0)
                            f = k;
                        l = k;
                    }
                if (f < 0)
                    continue;
                s[size_t(f)].marks |= MARK_KEPT;
                s[size_t(l)].marks |= MARK_KEPT;
                thinRun(s, f, l, tol, col);
            } else {
                for (int k = f0; k <= l0; ++k)
                    if (s[size_t(k)].anyDefined(c))
                        s[size_t(k)].marks |= MARK_KEPT;
            }
        }
    }
    // A value is highlighted only when it is the negative minimum or the positive maximum. In a
    // run from 20 to 80 the 80 is highlighted and the 20 is not; a run that is constant within the
    // tolerance gets none.
    if (set.tableFlags & 0x4)
        for (int k = a; k <= b; ++k) {
            if (!(s[size_t(k)].marks & MARK_EXTREME))
                continue;
            for (int i = 0; i < c; ++i) {
                const size_t q = size_t(col.quantity[i]);
                const float v = s[size_t(k)].values[i], tol = col.tolerance[size_t(i)];
                if (!(s[size_t(k)].statuses[i] & VALUE_DEFINED) || std::fabs(v) <= tol || hi[q] - lo[q] <= tol)
                    continue;
                if ((v <= -tol && std::fabs(v - lo[q]) <= tol) || (v >= tol && std::fabs(v - hi[q]) <= tol))
                    s[size_t(k)].statuses[i] |= ROW_HIGHLIGHT;
            }
        }
}

// A segment met directly writes its two rows at once. A group is gathered with everything below it
// and written as one line; the answer is then 0 rather than VISIT_DESCEND, as its segments are
// already dealt with.
int visitLine(Geometric* g, void* data)
{
    auto& col = *static_cast<Collector*>(data);
    if (g->isKindOf(LineSegment::classDesc())) {
        auto* s = static_cast<LineSegment*>(g->castTo(LineSegment::classDesc()));
        for (int end = 0; end < 2; ++end) {
            Point* p = col.pointFn(end ? s->end : s->start);
            if (!p || !col.inWindow(p))
                continue;
            if (!writeLineRow(col, p, end ? s->endParameter() : s->startParameter(), s->owner())) {
                col.failed = true;
                return GeoGroup::VISIT_ABORT;
            }
        }
        return 0;
    }
    GeoGroup* group = g->asGroup();
    if (!group)
        return GeoGroup::VISIT_DESCEND;
    // The filter is asked about groups only. An answer with any bit of 0x1003 goes straight back
    // to the visit and the group gets no rows from this call; any other answer lets the group be
    // tabulated here.
    if (col.filter) {
        const int r = col.filter(g, col.filterData);
        if (r & 0x1003)
            return r;
    }
    // The list is static so that its memory serves the next group. Therefore this function must
    // not be entered again, from a callback or another thread, while a group is in work.
    static std::vector<Sample> samples;
    samples.clear();
    SampleWalk w{&col, &samples, true};
    group->forEachRecursive(collectSegment, &w, true, false);
    if (!w.ok) {
        col.failed = true;
        return GeoGroup::VISIT_ABORT;
    }
    if (samples.empty())
        return 0;
    // All samples count here, before marks and thresholds drop some, so the ranges also cover
    // values that get no row.
    for (const Sample& s : samples) {
        col.includeT(s.t);
        col.includeValues(s.values, s.statuses);
    }
    if (col.settings) {
        // A run ends at the first node after its start, or at the last sample. The test k > start
        // matters where two segments meet: with nodes at the samples 0, 3, 4 and 7 the runs are
        // 0-3 and 4-7, and neither 0 nor 4 forms a run alone.
        int start = 0;
        for (int k = 0; k < int(samples.size()); ++k) {
            const bool last = k == int(samples.size()) - 1;
            if ((samples[size_t(k)].pointNumber >= 1 && k > start) || last) {
                markRun(samples, start, k, col);
                start = k + 1;
            }
        }
    }
    for (const Sample& s : samples) {
        // Without settings every sample is offered to emitRow. With settings an unmarked one is
        // left out, so settings that ask for no marks give a group no rows.
        if (col.settings && !s.marks)
            continue;
        if (!emitRow(col, s.t, s.values, s.statuses, s.pointNumber, s.owner, false)) {
            col.failed = true;
            return GeoGroup::VISIT_ABORT;
        }
    }
    return 0;
}

struct MaxWalk {
    Collector* col;
    std::vector<float>* largest;
    bool ok;
};

// The first walk takes the largest magnitude of each column, not of each quantity. It respects the
// window but does not ask the group filter, so groups left out of the table still influence its
// thresholds and tolerances.
bool largestOfSegment(Geometric* g, void* data)
{
    auto* w = static_cast<MaxWalk*>(data);
    if (!g->isKindOf(LineSegment::classDesc()))
        return true;
    auto* s = static_cast<LineSegment*>(g->castTo(LineSegment::classDesc()));
    for (Point* end : {s->start, s->end}) {
        Point* p = w->col->pointFn(end);
        if (!p || !w->col->inWindow(p))
            continue;
        float v[kMaxValues];
        uint32_t st[kMaxValues];
        if (!fetchPointValues(*w->col, p, v, st)) {
            w->ok = false;
            return false;
        }
        for (int k = 0; k < w->col->c(); ++k)
            if (st[k] & VALUE_DEFINED)
                (*w->largest)[size_t(k)] = std::fmax((*w->largest)[size_t(k)], std::fabs(v[k]));
    }
    return true;
}

} // namespace

// Needs at least one quantity in job.n, because columns are assigned to quantities modulo n. The
// largest values must be complete before the visit starts, as every row is tested against what is
// derived from them.
LineRowsRanges writeLineRowsPlain(const LineRowsJob& job)
{
    const int c = job.values->count, n = job.n;
    Collector col;
    col.out = job.out, col.format = job.format, col.values = job.values, col.n = n, col.pointFn = job.pointFn;
    col.settings = job.settings, col.filter = job.filter, col.filterData = job.filterData;
    // Owner titles appear only for a part whose number is below 1.
    col.ownerTitles = job.part->number() < 1;
    col.lastValues.assign(size_t(c), 0);
    col.tolerance.assign(size_t(c), 0);
    col.threshold.assign(size_t(c), 0);
    col.lo.assign(size_t(n), 0);
    col.hi.assign(size_t(n), 0);
    col.any.assign(size_t(n), false);
    // With n = 3 and six columns, columns 1 and 4 both belong to quantity 1 and share its range.
    for (int k = 0; k < c; ++k)
        col.quantity[k] = k % n;
    const float a = job.relThreshold, b = job.absThreshold;
    std::vector<float> largest(static_cast<size_t>(c), 0.0f);
    MaxWalk mw{&col, &largest, true};
    job.part->forEachRecursive(largestOfSegment, &mw, true, false);
    // For a largest value of 200 and a relative threshold of 5 percent the threshold is 10, raised
    // to 15 by an absolute threshold of 15; the tolerance is 0.02. An absolute threshold of 0 or
    // less has no effect.
    for (int k = 0; k < c; ++k) {
        col.threshold[size_t(k)] = largest[size_t(k)] * a * 0.01f;
        col.tolerance[size_t(k)] = largest[size_t(k)] * 0.0001f;
        if (b > 0 && col.threshold[size_t(k)] < b)
            col.threshold[size_t(k)] = b;
    }
    // If the first walk met a partly defined value, no row is written and the ranges come back
    // empty, with anyT false.
    if (mw.ok)
        job.part->visit(visitLine, &col);
    LineRowsRanges r;
    r.anyT = col.anyT, r.tMin = col.tMin, r.tMax = col.tMax;
    r.lo = col.lo, r.hi = col.hi;
    return r;
}
