// Line cuts and their segments.
#include "feview/felinecut.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <istream>
#include <vector>
#include <ostream>

#include "objlib/classlookup.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
}

FEVIEW_DEFINE_PERSISTENT(FEViewLineCut, FEViewPosition, 566)
FEVIEW_DEFINE_PERSISTENT(FEViewPlaneLineCut, FEViewLineCut, 585)
FEVIEW_DEFINE_PERSISTENT(FEViewLineCutAreaSegment, FEViewLineEdge, 567)

// ---- FEViewLineCut ----------------------------------------------------------------

FEViewLineCut::FEViewLineCut(const FEViewLineCut& other)
    : FEViewPosition(other), cutStart(other.cutStart), cutEnd(other.cutEnd), cutReference(other.cutReference)
{
}

char* FEViewLineCut::getDisplayName(char* buffer, int length) const
{
    if (!buffer || length <= 0)
        return nullptr;
    if (length >= 10)
        std::snprintf(buffer, size_t(length), "Schnitt %d", FEViewObjectDesc::number);
    else
        std::snprintf(buffer, size_t(length), "%.*s", length - 1, "Schnitt");
    return buffer;
}

Vec3 FEViewLineCut::worldStart() const
{
    return cutReference ? cutReference->inverseMapPoint(cutStart) : cutStart;
}

Vec3 FEViewLineCut::worldEnd() const { return cutReference ? cutReference->inverseMapPoint(cutEnd) : cutEnd; }

namespace {
struct SegmentRange {
    bool any = false;
    float tMin = 0, tMax = 0;
    std::vector<FEViewLineCutAreaSegment*>* list;
};

bool collectSegment(Geometric* g, void* data)
{
    auto* r = static_cast<SegmentRange*>(data);
    if (auto* s = g->tryCastTo<FEViewLineCutAreaSegment>()) {
        if (!r->any || s->startParam < r->tMin)
            r->tMin = s->startParam;
        if (!r->any || s->endParam > r->tMax)
            r->tMax = s->endParam;
        r->any = true;
        r->list->push_back(s);
    }
    return true;
}
} // namespace

void FEViewLineCut::fitToSegments()
{
    std::vector<FEViewLineCutAreaSegment*> segments;
    SegmentRange r;
    r.list = &segments;
    forEachRecursive(collectSegment, &r, true, false);
    if (!r.any)
        return;
    const Vec3 d(cutEnd.x - cutStart.x, cutEnd.y - cutStart.y, cutEnd.z - cutStart.z);
    const double l2 = double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
    if (l2 <= 0)
        return;
    const double L = std::sqrt(l2);
    const double a = r.tMin / L, b = r.tMax / L;
    const Vec3 s0 = cutStart, e0 = cutEnd;
    auto along = [&](double f) {
        return Vec3(float(s0.x * (1 - f) + e0.x * f), float(s0.y * (1 - f) + e0.y * f),
                    float(s0.z * (1 - f) + e0.z * f));
    };
    if (a > 0)
        cutStart = along(a);
    if (b < 1)
        cutEnd = along(b);
    if (a > 0 || b < 1)
        for (FEViewLineCutAreaSegment* s : segments) {
            s->startParam -= r.tMin;
            s->endParam -= r.tMin;
        }
}

int FEViewLineCut::compareSegments(const Geometric* a, const Geometric* b)
{
    const bool la = a && a->isKindOf(LineSegment::classDesc());
    const bool lb = b && b->isKindOf(LineSegment::classDesc());
    if (la && lb) {
        const auto* sa = static_cast<const LineSegment*>(a);
        const auto* sb = static_cast<const LineSegment*>(b);
        const float a0 = sa->startParameter(), b0 = sb->startParameter();
        if (a0 != b0)
            return a0 < b0 ? -1 : 1;
        const float a1 = sa->endParameter(), b1 = sb->endParameter();
        return a1 < b1 ? -1 : a1 > b1 ? 1 : 0;
    }
    if (la != lb)
        return la ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

void FEViewLineCut::storeCutText(std::ostream& out, const FEViewLineCut& c)
{
    storePartText(out, c);
    c.cutStart.writeText(out);
    c.cutEnd.writeText(out);
}

void FEViewLineCut::storeCutBinary(std::streambuf& out, const FEViewLineCut& c)
{
    BinaryTransfer t;
    storePartBinary(out, c);
    c.cutStart.writeBinary(out);
    c.cutEnd.writeBinary(out);
}

void FEViewLineCut::readCutText(std::istream& in)
{
    cutReference = nullptr;
    cutStart = cutEnd = Vec3(0, 0, 0);
    readPartText(in, nullptr);
    if (in.fail())
        return;
    cutStart.readFromText(in);
    cutEnd.readFromText(in);
}

void FEViewLineCut::readCutBinary(std::streambuf& in)
{
    BinaryTransfer t;
    cutReference = nullptr;
    cutStart = cutEnd = Vec3(0, 0, 0);
    readPartBinary(in);
    cutStart.readFromBinary(in);
    cutEnd.readFromBinary(in);
}

void FEViewLineCut::storeText(std::ostream& out) const { storeCutText(out, *this); }
void FEViewLineCut::storeBinary(std::streambuf& out) const { storeCutBinary(out, *this); }
void FEViewLineCut::readFromText(std::istream& in) { readCutText(in); }
void FEViewLineCut::readFromBinary(std::streambuf& in) { readCutBinary(in); }

// A plane cut without a reference writes the reference "*NONE* -1".
void FEViewPlaneLineCut::storeText(std::ostream& out) const
{
    storeCutText(out, *this);
    if (cutReference)
        cutReference->writeRefText(out);
    else
        out << "*NONE* -1\n";
}

void FEViewPlaneLineCut::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeCutBinary(out, *this);
    if (cutReference) {
        cutReference->writeRefBinary(out);
    } else {
        unsigned zero = 0;
        int none = -1;
        writeBinUInt(out, &zero);
        writeBinInt(out, &none);
    }
}

void FEViewPlaneLineCut::readFromText(std::istream& in)
{
    readCutText(in);
    if (in.fail())
        return;
    char name[80] = {};
    int n = 0;
    in >> std::setw(80) >> name >> n;
    if (in.fail())
        return;
    const ClassDesc* record = findClassByName(name);
    if (record && currentWorld())
        cutReference = currentWorld()->findByNumber(n, record, true);
}

void FEViewPlaneLineCut::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readCutBinary(in);
    unsigned cls = 0;
    int n = 0;
    readBinUInt(in, &cls);
    readBinInt(in, &n);
    const ClassDesc* record = binaryOk() && cls ? findClassByNumber(cls) : nullptr;
    if (record && currentWorld())
        cutReference = currentWorld()->findByNumber(n, record, true);
}

// ---- FEViewLineCutAreaSegment -------------------------------------------------------

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment() = default;

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& other)
    : FEViewLineEdge(other), segmentStart(other.segmentStart), segmentEnd(other.segmentEnd)
{
    if (other.start == &other.segmentStart)
        start = &segmentStart;
    if (other.end == &other.segmentEnd)
        end = &segmentEnd;
}

void FEViewLineCutAreaSegment::ownEnds()
{
    start = &segmentStart;
    end = &segmentEnd;
}

void FEViewLineCutAreaSegment::init(int n, Area* area, const LineCutRecord& r)
{
    FEViewObjectDesc::owner = nullptr;
    FEViewObjectDesc::number = n;
    ownEnds();
    startParam = r.tStart;
    endParam = r.tEnd;
    segmentStart = PointOnArea(area, r.uStart, r.vStart);
    segmentEnd = PointOnArea(area, r.uEnd, r.vEnd);
}

Box1D FEViewLineCutAreaSegment::scalarRange(ValueStatus& status, int index, int set) const
{
    const float a = segmentStart.scalarValue(status, index, set);
    if (status != VALUE_DEFINED)
        return Box1D(0, 0, true);
    const float b = segmentEnd.scalarValue(status, index, set);
    if (status != VALUE_DEFINED)
        return Box1D(0, 0, true);
    return a <= b ? Box1D(a, b) : Box1D(b, a);
}

void FEViewLineCutAreaSegment::storeText(std::ostream& out) const { storeLineEdgeText(out, *this); }
void FEViewLineCutAreaSegment::storeBinary(std::streambuf& out) const { storeLineEdgeBinary(out, *this); }
void FEViewLineCutAreaSegment::readFromText(std::istream& in)
{
    segmentStart = PointOnArea();
    segmentEnd = PointOnArea();
    readLineEdgeText(in, *this);
}
void FEViewLineCutAreaSegment::readFromBinary(std::streambuf& in)
{
    segmentStart = PointOnArea();
    segmentEnd = PointOnArea();
    readLineEdgeBinary(in, *this);
}
