// The segments of an XY diagram, and a beam chain's integrals and ranges
// from its segments' end values.
#include "viewer/xy_segments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "feview/beamview.h"
#include "feview/real_print.h"
#include "geometry/geogroup.h"
#include "geometry/point.h"
#include "geometry/segment.h"
#include "geometry/similarity.h"

namespace {

int truncatedNumber(Point* p)
{
    ValueStatus s = VALUE_NONE;
    return p ? int(p->pointScalarValue(s, 2, 0)) : 0;
}

bool collect(Geometric* g, void* data)
{
    auto* list = static_cast<std::vector<XY_Segment>*>(data);
    if (!g->isKindOf(LineSegment::classDesc()))
        return true;
    auto* s = static_cast<LineSegment*>(g->castTo(LineSegment::classDesc()));
    list->push_back({s, s->startParameter(), s->endParameter(), s->start, s->end, truncatedNumber(s->start),
                     truncatedNumber(s->end)});
    return true;
}

void appendG6(std::string& text, double v)
{
    char b[128];
    const int n = Print_Real_General(b, sizeof b, v, 6);
    text.append(b, size_t(n > 0 && size_t(n) < sizeof b ? n : 0));
}

void appendInt(std::string& text, int v)
{
    char b[16];
    const auto r = std::to_chars(b, b + sizeof b, v);
    text.append(b, size_t(r.ptr - b));
}

template <class T> bool exactly(const Geometric* g)
{
    return g && &g->classRecord() == &T::classDesc();
}

// Whether the part is a beam chain whose integrals and ranges the
// segments' end values give: the chain itself, beams that promise that
// their edges join their own vertices, and in each beam triples of a start
// vertex, an end vertex and the edge between them, in that order.  The
// classes are matched exactly: only these answer integrals and ranges as
// XY_Chain_Integral and XY_Chain_Range take them (the chain and the beams
// sum and unite over their children, a vertex carries no integral, an edge
// integrates over its length, and a vertex's range is its value).
bool findChain(GeoGroup* part, XY_Segment_List& list)
{
    if (!exactly<BREL3DBeamGroup>(part))
        return false;
    size_t next = 0;
    for (int i = 0; i < part->count(); ++i) {
        auto* beam = static_cast<BREL3DBeam*>(part->child(i));
        if (!exactly<BREL3DBeam>(beam) || !beam->edgesJoinOwnVertices || beam->count() % 3 != 0)
            return false;
        const int first = int(next);
        for (int k = 0; k < beam->count(); k += 3) {
            Geometric* a = beam->child(k);
            Geometric* b = beam->child(k + 1);
            Geometric* e = beam->child(k + 2);
            if (!exactly<BREL3DBeamVertex>(a) || !exactly<BREL3DBeamVertex>(b) || !exactly<BREL3DBeamEdge>(e))
                return false;
            auto* edge = static_cast<BREL3DBeamEdge*>(e);
            if (next >= list.segments.size() || list.segments[next].segment != edge
                || edge->start != static_cast<Point*>(static_cast<BREL3DBeamVertex*>(a))
                || edge->end != static_cast<Point*>(static_cast<BREL3DBeamVertex*>(b)))
                return false;
            ++next;
        }
        list.beams.emplace_back(first, int(next));
    }
    return next == list.segments.size();
}

void makeList(GeoGroup* part, XY_Segment_List& list)
{
    list = XY_Segment_List();
    part->forEachRecursive(collect, &list.segments, true, false);
    for (size_t i = 0; i < list.segments.size(); ++i) {
        list.tMin = i ? std::fmin(list.tMin, list.segments[i].startT) : list.segments[i].startT;
        list.tMax = i ? std::fmax(list.tMax, list.segments[i].endT) : list.segments[i].endT;
    }
    for (const XY_Segment& s : list.segments) {
        appendInt(list.text, s.startIndex);
        list.text += ' ';
        appendG6(list.text, double(s.startT));
        list.text += ' ';
        appendInt(list.text, s.endIndex);
        list.text += ' ';
        appendG6(list.text, double(s.endT));
        list.text += '\n';
    }
    list.chain = findChain(part, list);
    if (!list.chain) {
        list.beams.clear();
        return;
    }
    list.lengthsUnderIdentity = currentTransform() == &Transform3D::identity;
    list.lengths.reserve(list.segments.size());
    for (const XY_Segment& s : list.segments)
        list.lengths.push_back(s.segment->length());
}

} // namespace

struct XY_Segment_Memo::Impl {
    std::unordered_map<const GeoGroup*, XY_Segment_List> lists;
};

namespace {
XY_Segment_Memo::Impl* current = nullptr;
} // namespace

XY_Segment_Memo::XY_Segment_Memo() : impl_(current ? nullptr : new Impl)
{
    if (impl_)
        current = impl_;
}

XY_Segment_Memo::~XY_Segment_Memo()
{
    if (impl_) {
        current = nullptr;
        delete impl_;
    }
}

const XY_Segment_List& XY_Segments_Of(GeoGroup* part, XY_Segment_List& own)
{
    if (Reference_Output()) {
        makeList(part, own);
        return own;
    }
    if (current) {
        auto found = current->lists.find(part);
        if (found != current->lists.end())
            return found->second;
    }
    makeList(part, own);
    if (!current || !own.chain)
        return own;
    return current->lists.emplace(part, std::move(own)).first->second;
}

void XY_Fetch_Curve_Values(const XY_Segment_List& list, int index, XY_Curve_Values& out)
{
    const size_t n = list.segments.size();
    out.values.resize(2 * n);
    out.statuses.resize(2 * n);
    float* v = out.values.data();
    ValueStatus* st = out.statuses.data();
    for (size_t k = 0; k < n; ++k) {
        const XY_Segment& s = list.segments[k];
        ValueStatus a = 0, b = 0;
        v[2 * k] = s.start ? s.start->pointScalarValue(a, index, 0) : 0;
        v[2 * k + 1] = s.end ? s.end->pointScalarValue(b, index, 0) : 0;
        st[2 * k] = a;
        st[2 * k + 1] = b;
    }
}

// GeoGroup::integrateScalar over the chain's beams, each that of a beam over
// its vertices (VALUE_NOT_APPLICABLE, nothing summed) and its edges, whose
// integral is LineSegment::integrateScalar's.
ValueIntegral XY_Chain_Integral(const XY_Segment_List& list, const XY_Curve_Values& v)
{
    const bool cached = list.lengthsUnderIdentity && currentTransform() == &Transform3D::identity;
    int all = 0;
    double integral = 0, measure = 0;
    for (const auto& [first, last] : list.beams) {
        int beamAll = first < last ? VALUE_NOT_APPLICABLE : 0;
        double beamIntegral = 0, beamMeasure = 0;
        for (int k = first; k < last; ++k) {
            const size_t i = size_t(k);
            ValueIntegral e{VALUE_DEFINED, 0, 0};
            if (v.statuses[2 * i] != VALUE_DEFINED) {
                e.status = v.statuses[2 * i];
            } else if (v.statuses[2 * i + 1] != VALUE_DEFINED) {
                e.status = v.statuses[2 * i + 1];
            } else {
                const float vs = v.values[2 * i], ve = v.values[2 * i + 1];
                const float m = cached ? list.lengths[i] : list.segments[i].segment->length();
                e = ValueIntegral{VALUE_DEFINED, float(double(m) * (double(vs) + ve) * 0.5), m};
            }
            beamAll |= e.status;
            // combineValueStatus(VALUE_DEFINED) is VALUE_DEFINED.
            if (e.status == VALUE_DEFINED || combineValueStatus(e.status) == VALUE_DEFINED) {
                beamIntegral += e.integral;
                beamMeasure += e.measure;
            }
        }
        // The beam answers floats: g++ 12 (-O2 and up) drops this rounding
        // where it adds the two sums side by side in one vector register,
        // so they pass through memory it must read back.
        volatile float rounded[2] = {float(beamIntegral), float(beamMeasure)};
        const ValueIntegral b{combineValueStatus(beamAll), rounded[0], rounded[1]};
        all |= b.status;
        if (combineValueStatus(b.status) == VALUE_DEFINED) {
            integral += b.integral;
            measure += b.measure;
        }
    }
    return ValueIntegral{combineValueStatus(all), float(integral), float(measure)};
}

// GeoGroup::scalarRange over the chain's beams, each BREL3DBeam::scalarRange
// over its vertices: a start and an end vertex a segment.
Box1D XY_Chain_Range(const XY_Segment_List& list, const XY_Curve_Values& v, ValueStatus& status)
{
    Box1D result;
    int all = 0;
    for (const auto& [first, last] : list.beams) {
        Box1D beam;
        int beamAll = 0;
        for (size_t i = 2 * size_t(first); i < 2 * size_t(last); ++i) {
            const ValueStatus s = v.statuses[i];
            beamAll |= s;
            if (s != VALUE_DEFINED)
                continue;
            // Box1D::unite with the point's box, as std::min and std::max
            // take them (a NaN or a signed zero stays where they leave it).
            const float x = v.values[i];
            if (beam.empty) {
                beam = Box1D(x, x, false);
            } else {
                beam.min = std::min(beam.min, x);
                beam.max = std::max(beam.max, x);
            }
        }
        const ValueStatus s = combineValueStatus(beamAll);
        all |= s;
        if (s == VALUE_DEFINED)
            result.unite(beam);
    }
    status = combineValueStatus(all);
    return result;
}
