// contour_props.cpp - contour palettes, value ranges and levels.
#include "viewer/contour_props.h"

#include "objlib/strhelp.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "feview/resultdesc.h"
#include "geometry/geogroup.h"
#include "geometry/geometric.h"
#include "objlib/toolerr.h"
#include "platform/ui_runtime/colourscale.h"
#include "platform/ui_runtime/numformat_label.h"
#include "platform/ui_runtime/numstep.h"

namespace {

// One counter for all contours: a holder sees a change by its stamp.
int32_t stampCounter = 0;

double cutToZero(double v) { return std::trunc(v); }

// The rounded step for n intervals between a and b.
double roundedStep(double a, double b, int intervals)
{
    if (intervals < 1)
        return 0;
    return calcNumberStep(a, (b - a) / intervals, 1);
}

} // namespace

const PaletteProps* Default_Contour_Palette()
{
    static int colours[30];
    static bool made = false;
    if (!made) {
        made = true;
        for (int i = 0; i < 15; ++i)
            colours[i] = (255 << 16) | ((17 * i) << 8) | (17 * i);
        for (int i = 15; i < 30; ++i)
            colours[i] = ((17 * (29 - i)) << 16) | ((17 * (29 - i)) << 8) | 255;
    }
    static const PaletteProps palette(30, colours, 0);
    return &palette;
}

int Contour_Settings_Size() { return int(sizeof(ContourSettings)); }

int Compare_Floats(const void* a, const void* b)
{
    const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

PaletteProps::PaletteProps(int count, const int* table, int subs)
    : colours(table), colourCount(count), subdivisions(subs)
{
    if (!table)
        reportNullPointer("PaletteProps::PaletteProps(...)");
}

uint32_t ContourProps::levelCountFor(const PaletteProps& p, unsigned flags)
{
    long n = long(p.colourCount - 1) * long(p.subdivisions + 1) + ((flags & CONTOUR_ONE_MORE) ? 1 : 0);
    if (n < 0)
        n = 0;
    if (n > CONTOUR_MAX_LEVELS)
        n = CONTOUR_MAX_LEVELS;
    return uint32_t(n);
}

ContourProps::ContourProps(const char* t, const PaletteProps* p, int kind, unsigned f, int format)
    : palette(p), scaleKind(kind), flags(f | CONTOUR_REGENERATE), formatKind(format)
{
    if (!p)
        reportNullPointer("ContourProps::ContourProps(...)");
    title = dupStr(t);
    levelCount = p ? levelCountFor(*p, flags) : 0;
    touch();
}

ContourProps::ContourProps(const ContourProps& o) : palette(o.palette), scaleKind(o.scaleKind), flags(o.flags),
                                                    formatKind(o.formatKind)
{
    *this = o;
}

ContourProps& ContourProps::operator=(const ContourProps& o)
{
    if (this == &o)
        return *this;
    char* fresh = dupStr(o.title);
    freeStr(title);
    title = fresh;
    unitText = o.unitText;
    palette = o.palette;
    valueMin = o.valueMin;
    valueMax = o.valueMax;
    clipMin = o.clipMin;
    clipMax = o.clipMax;
    total = o.total;
    mean = o.mean;
    reference = o.reference;
    firstLevel = o.firstLevel;
    step = o.step;
    std::memcpy(levels, o.levels, sizeof levels);
    levelCount = o.levelCount;
    scaleKind = o.scaleKind;
    flags = o.flags;
    position = o.position;
    formatKind = o.formatKind;
    digits = o.digits;
    std::memcpy(labelFormat, o.labelFormat, sizeof labelFormat);
    valuePart = o.valuePart;
    resultList = o.resultList;
    touch();
    return *this;
}

ContourProps::~ContourProps() { freeStr(title); }

void ContourProps::touch() { stamp = ++stampCounter; }

void ContourProps::setTitle(const char* text)
{
    char* fresh = dupStr(text);
    freeStr(title);
    title = fresh;
    touch();
}

int ContourProps::getSettings(ContourSettings* r) const
{
    if (!r)
        return 0;
    r->reference = reference;
    r->step = step;
    std::memcpy(r->levels, levels, sizeof r->levels);
    r->flags = flags & CONTOUR_USER_FLAGS;
    r->position = position;
    return 1;
}

int ContourProps::setSettings(const ContourSettings* r)
{
    if (!r)
        return 0;
    reference = r->reference;
    step = r->step;
    std::memcpy(levels, r->levels, sizeof levels);
    position = r->position;
    const bool stale = flags & CONTOUR_STALE_RANGE;
    flags = (flags & ~uint32_t(CONTOUR_USER_FLAGS)) | (r->flags & CONTOUR_USER_FLAGS) | CONTOUR_REGENERATE;
    levelCount = palette ? levelCountFor(*palette, flags) : 0;
    if (valuePart && resultList) {
        if (stale)
            computeRange();
        computeLevels();
        touch();
    }
    return 1;
}

void ContourProps::update(Geometric* part, ViewSelectionList* list)
{
    if (!part || !list)
        reportNullPointer("ContourProps::update(...)");
    valuePart = part;
    resultList = list;
    rebind();
}

void ContourProps::update(Geometric* part)
{
    if (!part)
        reportNullPointer("ContourProps::update(...)");
    valuePart = part;
    rebind();
}

void ContourProps::update(ViewSelectionList* list)
{
    if (!list)
        reportNullPointer("ContourProps::update(...)");
    resultList = list;
    rebind();
}

void ContourProps::rebind()
{
    flags &= ~uint32_t(CONTOUR_STALE_RANGE);
    computeRange();
    computeLevels();
    touch();
}

void ContourProps::refresh(bool force)
{
    if (!valuePart || !resultList)
        return;
    if (force || (flags & CONTOUR_STALE_RANGE))
        computeRange();
    computeLevels();
    touch();
}

void ContourProps::computeRange()
{
    valueMin = valueMax = clipMin = clipMax = total = mean = 0;
    unitText = nullptr;
    const ViewSelectionListRow* row = resultList ? resultList->at(resultList->current) : nullptr;
    if (!row || row->id == -1) {
        flags &= ~uint32_t(CONTOUR_STALE_RANGE);
        return;
    }
    // The keys of this program's lists carry no unit behind their
    // terminator, so nothing is read past it.
    unitText = nullptr;
    if (valuePart) {
        ValueStatus status = 0;
        const Box1D r = valuePart->scalarRange(status, row->id, 0);
        valueMin = clipMin = r.min;
        valueMax = clipMax = r.max;
        if (GeoGroup* group = valuePart->asGroup()) {
            const float share = levelCount ? 0.25f / float(levelCount) : 0.05f;
            float buckets[50] = {};
            const ValueIntegral d = group->valueDistribution(row->id, 0, valueMin, valueMax, buckets, 50);
            total = d.measure;
            mean = d.measure > 0 ? d.integral / d.measure : 0;
            int i = 49;
            float sum = 0;
            for (int k = 0; k <= 48; ++k) {
                sum += buckets[k];
                if (sum >= share) {
                    i = k;
                    break;
                }
            }
            int j = -1;
            sum = 0;
            for (int k = 49; k >= 1; --k) {
                sum += buckets[k];
                if (sum >= share) {
                    j = k;
                    break;
                }
            }
            if (j >= 0 && i < j) {
                clipMin = float(((49 - i) * double(valueMin) + i * double(valueMax)) / 49);
                clipMax = float(((49 - j) * double(valueMin) + j * double(valueMax)) / 49);
            }
        }
    }
    flags &= ~uint32_t(CONTOUR_STALE_RANGE);
}

void ContourProps::computeLevels()
{
    const int n = int(levelCount > uint32_t(CONTOUR_MAX_LEVELS) ? CONTOUR_MAX_LEVELS : levelCount);
    auto offset = [&](double s) { return position == 1 ? 0.5 * s * (n - 1) : position == 2 ? (n - 1) * s : 0.0; };
    if (flags & CONTOUR_EXPLICIT) {
        if (n > 1)
            std::qsort(levels, size_t(n), sizeof(float), &Compare_Floats);
    } else {
        if (flags & CONTOUR_FIXED_REFERENCE) {
            firstLevel = float(double(reference) - offset(step));
        } else if (std::fabs(valueMin) < 1e-6f && std::fabs(valueMax) < 1e-6f) {
            step = 1;
            firstLevel = reference = float(-0.5 * (n - 1));
        } else {
            const bool clip = flags & CONTOUR_CLIP_PEAKS;
            const double a = clip ? clipMin : valueMin, b = clip ? clipMax : valueMax;
            double s, first;
            if (n < 2) {
                s = 0;
                first = a;
            } else {
                s = (b - a) / n;
                first = a + s / 2;
            }
            if ((flags & CONTOUR_ROUND) && s > 0) {
                first = a;
                s = roundedStep(a, b, n - 1);
                if (s > 0) {
                    first = cutToZero(a / s) * s;
                    const double c = ((a + b) - (n - 1) * s) / 2 - first;
                    first += (c >= 0 ? cutToZero((c + s / 2) / s) : cutToZero((c - s / 2) / s)) * s;
                }
            }
            step = float(s);
            firstLevel = float(first);
            reference = float(first + offset(s));
        }
        if ((flags & CONTOUR_REGENERATE) && n > 0)
            for (int i = 0; i < n; ++i)
                levels[i] = float(double(firstLevel) + i * double(step));
    }
    const double low = n > 0 ? std::fmin(double(valueMin), double(levels[0])) : double(valueMin);
    const double high = n > 0 ? std::fmax(double(valueMax), double(levels[n - 1])) : double(valueMax);
    numberFormat(low, high, 0, formatKind, digits, digits, labelFormat);
}

void ContourProps::installColourScale() const
{
    if (!palette)
        return;
    const int n = int(levelCount > uint32_t(CONTOUR_MAX_LEVELS) ? CONTOUR_MAX_LEVELS : levelCount);
    const bool explicitLevels = flags & CONTOUR_EXPLICIT;
    const float pair[2] = {firstLevel, step};
    pxSCnt(scaleKind, n, explicitLevels ? levels : pair, palette->colourCount, palette->colours,
           palette->subdivisions | (explicitLevels ? 0 : 0x100));
}
