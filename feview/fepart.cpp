// FE view parts, positions, lines and the world.
#include "feview/fepart.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

#include "geometry/geostream.h"
#include "objlib/strhelp.h"
#include "platform/ui_runtime/environment.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
// The FE view classes are registered before main from here: every program
// that builds a scene links this file.
[[maybe_unused]] const bool feviewRegistered = (registerFEViewClasses(), true);

// Sets partBeingRead for the time of a part's stream constructor.
struct ReadingPart {
    explicit ReadingPart(FEViewPart* p) : previous(partBeingRead()) { partBeingRead() = p; }
    ~ReadingPart() { partBeingRead() = previous; }
    FEViewPart* previous;
};
} // namespace

FEViewWorld*& currentWorld()
{
    static FEViewWorld* world = nullptr;
    return world;
}

FEViewPart*& partBeingRead()
{
    static FEViewPart* part = nullptr;
    return part;
}

// ---- FEViewPart ----------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(FEViewPart, GeoGroup, 560)

FEViewPart::FEViewPart() = default;

FEViewPart::FEViewPart(int n, const char* text)
{
    FEViewObjectDesc::number = n;
    setName(text);
}

FEViewPart::FEViewPart(std::istream& in, const FEViewChildReader* hook) : FEViewPart()
{
    readPartText(in, hook);
}

FEViewPart::FEViewPart(const FEViewPart& other) : GeoGroup(), FEViewPartDesc(other) {}

FEViewPart::~FEViewPart() { deleteAll(); }

char* FEViewPart::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewPart::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

bool FEViewPart::adopt(Geometric* child)
{
    if (!child || !add(child))
        return false;
    child->setOwner(this);
    return true;
}

namespace {
struct PathSearch {
    const int* path;
    int depth;
    FEViewAcceptFn accept;
    void* data;
    Geometric* result;
};

Geometric* searchPath(GeoGroup* group, const int* path, int depth, FEViewAcceptFn accept, void* data);

bool matchesPath(Geometric* child, void* raw)
{
    auto* s = static_cast<PathSearch*>(raw);
    if (child->number() != s->path[0])
        return false;
    if (s->depth == 1) {
        if (s->accept && !s->accept(child, s->data))
            return false;
        s->result = child;
        return true;
    }
    GeoGroup* g = child->asGroup();
    if (!g)
        return false;
    s->result = searchPath(g, s->path + 1, s->depth - 1, s->accept, s->data);
    return s->result != nullptr;
}

Geometric* searchPath(GeoGroup* group, const int* path, int depth, FEViewAcceptFn accept, void* data)
{
    PathSearch s{path, depth, accept, data, nullptr};
    return group->findChild(matchesPath, &s, true) ? s.result : nullptr;
}
} // namespace

Geometric* FEViewPart::findByPath(const int* path, int depth, FEViewAcceptFn accept, void* data)
{
    if (!path || depth <= 0)
        return nullptr;
    return searchPath(this, path, depth, accept, data);
}

void FEViewPart::storePartText(std::ostream& out, const FEViewPart& p)
{
    p.FEViewPartDesc::storeDescText(out);
    GeoGroup::storeBodyText(out, p);
}

void FEViewPart::storePartBinary(std::streambuf& out, const FEViewPart& p)
{
    BinaryTransfer t;
    p.FEViewPartDesc::storeDescBinary(out);
    GeoGroup::storeBodyBinary(out, p);
}

void FEViewPart::readPartText(std::istream& in, const FEViewChildReader* hook)
{
    deleteAll();
    FEViewPartDesc::readDescText(in);
    if (in.fail())
        return;
    ReadingPart reading(this);
    if (hook && hook->read) {
        hook->read(this, in, this, hook->cls);
        return;
    }
    GeoGroup::readFromText(in);
    notifyChildren(this);
}

void FEViewPart::readPartBinary(std::streambuf& in)
{
    BinaryTransfer t;
    deleteAll();
    FEViewPartDesc::readDescBinary(in);
    if (!binaryOk())
        return;
    ReadingPart reading(this);
    GeoGroup::readFromBinary(in);
    notifyChildren(this);
}

void FEViewPart::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewPart::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewPart::readFromText(std::istream& in) { readPartText(in, nullptr); }
void FEViewPart::readFromBinary(std::streambuf& in) { readPartBinary(in); }

// ---- FEViewPosition, FEViewLine ---------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(FEViewPosition, FEViewPart, 565)
FEVIEW_DEFINE_PERSISTENT(FEViewLine, FEViewPosition, 574)

FEViewPosition::~FEViewPosition() { delete attachment; }

float FEViewPosition::scalarValue(ValueStatus& status, int index, int set) const
{
    if (index & 0x60000) {
        Box1D r = scalarRange(status, index & ~0x60000, set);
        return (index & 0x40000) ? r.max : r.min;
    }
    if (index & 0x100000) {
        ValueIntegral v = integrateScalar(index & ~0x100000, 0);
        status = v.status;
        return v.integral;
    }
    if (index == 1) {
        int flags = 0;
        double sum = 0;
        for (int i = 0; i < count(); ++i) {
            ValueStatus s = VALUE_NONE;
            float v = child(i)->scalarValue(s, 1, set);
            flags |= s;
            if (s == VALUE_DEFINED)
                sum += v;
        }
        status = flags;
        return float(sum);
    }
    status = VALUE_NONE;
    return 0;
}

Box1D FEViewPosition::scalarRange(ValueStatus& status, int index, int set) const
{
    return GeoGroup::scalarRange(status, index & ~0xff0000, set);
}

void FEViewPosition::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewPosition::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewPosition::readFromText(std::istream& in)
{
    delete attachment;
    attachment = nullptr;
    readPartText(in, nullptr);
}
void FEViewPosition::readFromBinary(std::streambuf& in)
{
    delete attachment;
    attachment = nullptr;
    readPartBinary(in);
}

void FEViewLine::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewLine::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewLine::readFromText(std::istream& in) { FEViewPosition::readFromText(in); }
void FEViewLine::readFromBinary(std::streambuf& in) { FEViewPosition::readFromBinary(in); }

// ---- FEViewWorld ------------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(FEViewWorld, FEViewPart, 564)

FEViewWorld::FEViewWorld() : baseName(nullptr), suffixName(nullptr) { takeCurrentObjectNames(); }

FEViewWorld::FEViewWorld(int n, const char* text) : FEViewPart(n, text), baseName(nullptr), suffixName(nullptr)
{
    takeCurrentObjectNames();
}

FEViewWorld::FEViewWorld(std::istream& in, const FEViewChildReader* hook) : FEViewWorld()
{
    readPartText(in, hook ? hook : defaultWorldHook());
}

FEViewWorld::FEViewWorld(const FEViewWorld& other)
    : FEViewPart(other), baseName(dupStr(other.baseName)), suffixName(dupStr(other.suffixName))
{
    setResultSetCount(1);
}

FEViewWorld::~FEViewWorld()
{
    if (currentWorld() == this)
        currentWorld() = nullptr;
    clearResultSets();
    freeStr(baseName);
    freeStr(suffixName);
}

void FEViewWorld::takeCurrentObjectNames()
{
    freeStr(baseName);
    freeStr(suffixName);
    baseName = dupStr(CurOb_Basicname());
    suffixName = dupStr(CurOb_Suffixname());
    setResultSetCount(1);
}

char* FEViewWorld::getDisplayName(char* buffer, int length) const { return Geometric::getDisplayName(buffer, length); }
char* FEViewWorld::getName(char* buffer, int length) const { return Geometric::getName(buffer, length); }

void FEViewWorld::storeText(std::ostream& out) const { storePartText(out, *this); }
void FEViewWorld::storeBinary(std::streambuf& out) const { storePartBinary(out, *this); }
void FEViewWorld::readFromText(std::istream& in)
{
    readPartText(in, nullptr);
    takeCurrentObjectNames();
}
void FEViewWorld::readFromBinary(std::streambuf& in)
{
    readPartBinary(in);
    takeCurrentObjectNames();
}

void FEViewWorld::setResultSetCount(int n)
{
    clearResultSets();
    if (n <= 0)
        return;
    sets = new FEViewResultSet[size_t(n)];
    setCount = n;
}

void FEViewWorld::clearResultSets()
{
    for (int i = 0; i < setCount; ++i)
        sets[i].release();
    delete[] sets;
    sets = nullptr;
    setCount = 0;
}

bool FEViewWorld::readResultSetText(int i, std::istream& in, int rows, int values, int extra, unsigned flags,
                                    int tail)
{
    if (FEViewResultSet* s = set(i))
        return s->readText(in, rows, values, extra, flags, tail);
    in.setstate(std::ios::failbit);
    return false;
}

bool FEViewWorld::readResultSetBinary(int i, std::streambuf& in, int rows, int values, int extra, unsigned flags)
{
    if (FEViewResultSet* s = set(i))
        return s->readBinary(in, rows, values, extra, flags);
    clearBinaryOk();
    return false;
}

void FEViewWorld::storeResultSetsText(std::ostream& out) const
{
    for (int i = 0; i < setCount; ++i)
        sets[i].storeText(out);
}

void FEViewWorld::storeResultSetsBinary(std::streambuf& out) const
{
    for (int i = 0; i < setCount; ++i)
        sets[i].storeBinary(out);
}

int FEViewWorld::resultSetRowCount(int i) const
{
    const FEViewResultSet* s = set(i);
    return s ? s->rowCount : 0;
}

float FEViewWorld::resultSetValue(int i, int row, int column, ValueStatus* status) const
{
    if (const FEViewResultSet* s = set(i))
        return s->value(row, column, status);
    if (status)
        *status = VALUE_NONE;
    return 0;
}

int FEViewWorld::resultSetId(int i, int row, ValueStatus* status) const
{
    if (const FEViewResultSet* s = set(i))
        return s->id(row, status);
    if (status)
        *status = VALUE_NONE;
    return 0;
}

float* FEViewWorld::resultSetRow(int i, int row, int* width)
{
    if (FEViewResultSet* s = set(i))
        return s->row(row, width);
    if (width)
        *width = 0;
    return nullptr;
}

void FEViewWorld::remapResultSetColumns(int i, const int* source, const int* target, int n, const char* mask,
                                        int maskLength)
{
    if (FEViewResultSet* s = set(i))
        s->remapColumns(source, target, n, mask, maskLength);
}

// ---- child reader -----------------------------------------------------------------

bool readChildGeometrics(FEViewPart* part, std::istream& in, Geometric* owner, const ClassDesc* cls)
{
    int n = 0;
    in >> n;
    if (in.fail())
        return false;
    if (n <= 0)
        return true;
    for (int i = 0; i < n; ++i) {
        Geometric* g = readGeometricObject(in);
        if (!g || in.fail() || (cls && !g->isKindOf(*cls)) || !part->add(g)) {
            delete g;
            in.setstate(std::ios::failbit);
            return false;
        }
        if (owner)
            g->setOwner(owner);
    }
    return true;
}

const FEViewChildReader* defaultWorldHook()
{
    static const FEViewChildReader hook{readChildGeometrics, nullptr};
    return &hook;
}
