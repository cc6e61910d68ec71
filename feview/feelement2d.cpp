// The plane FE view vertices, nodes and cells.
#include "feview/feelement2d.h"

#include <istream>
#include <ostream>

#include "feview/fepart.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
}

FEVIEW_DEFINE_PERSISTENT(FEViewVertex2D, Point2D, 550)
FEVIEW_DEFINE_PERSISTENT(FEViewVertexNode2D, FEViewVertex2D, 558)
FEVIEW_DEFINE_PERSISTENT(FEViewAreaVertex2D, FEViewVertexNode2D, 572)
FEVIEW_DEFINE_PERSISTENT(FEViewNode2D, FEViewVertex2D, 569)
FEVIEW_DEFINE_PERSISTENT(FEViewLineVertex2D, FEViewVertex2D, 570)
FEVIEW_DEFINE_PERSISTENT(FEViewTri2D, Triangle2D, 554)
FEVIEW_DEFINE_PERSISTENT(FEViewQuad2D, Quadrilateral2D, 556)

// ---- vertices ---------------------------------------------------------------------

FEViewVertex2D::FEViewVertex2D(int n, float x_, float y_) : Point2D(x_, y_) { FEViewObjectDesc::number = n; }

char* FEViewVertex2D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewVertex2D::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

void FEViewVertex2D::storeVertexText(std::ostream& out, const FEViewVertex2D& v)
{
    v.FEViewValueNodeDesc::storeDescText(out);
    out << double(v.x) << ' ' << double(v.y) << '\n';
}

void FEViewVertex2D::storeVertexBinary(std::streambuf& out, const FEViewVertex2D& v)
{
    BinaryTransfer t;
    v.FEViewValueNodeDesc::storeDescBinary(out);
    writeBinFloat(out, &v.x);
    writeBinFloat(out, &v.y);
}

void FEViewVertex2D::readVertexText(std::istream& in, FEViewVertex2D& v)
{
    v.FEViewValueNodeDesc::readDescText(in);
    v.x = v.y = 0;
    if (!in.fail())
        in >> v.x >> v.y;
}

void FEViewVertex2D::readVertexBinary(std::streambuf& in, FEViewVertex2D& v)
{
    BinaryTransfer t;
    v.FEViewValueNodeDesc::readDescBinary(in);
    v.x = v.y = 0;
    readBinFloat(in, &v.x);
    readBinFloat(in, &v.y);
}

void FEViewVertex2D::storeText(std::ostream& out) const { storeVertexText(out, *this); }
void FEViewVertex2D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewVertex2D::readFromText(std::istream& in) { readVertexText(in, *this); }
void FEViewVertex2D::readFromBinary(std::streambuf& in) { readVertexBinary(in, *this); }

FEViewVertexNode2D::FEViewVertexNode2D(const FEViewVertexNode2D& other) : FEViewVertex2D(other) {}
FEViewVertexNode2D::~FEViewVertexNode2D() { unlink(); }

Geometric* FEViewVertexNode2D::attachment(int i) const { return i == 0 ? node : nullptr; }

void FEViewVertexNode2D::unlink()
{
    if (!node)
        return;
    FEViewVertexNode2D** link = &node->vertexNodes;
    while (*link && *link != this)
        link = &(*link)->nextInNode;
    if (*link)
        *link = nextInNode;
    nextInNode = nullptr;
}

void FEViewVertexNode2D::detach()
{
    unlink();
    node = nullptr;
}

void FEViewVertexNode2D::storeText(std::ostream& out) const { storeVertexText(out, *this); }
void FEViewVertexNode2D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewVertexNode2D::readFromText(std::istream& in)
{
    detach();
    readVertexText(in, *this);
}
void FEViewVertexNode2D::readFromBinary(std::streambuf& in)
{
    detach();
    readVertexBinary(in, *this);
}

void FEViewAreaVertex2D::storeText(std::ostream& out) const { storeVertexText(out, *this); }
void FEViewAreaVertex2D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewAreaVertex2D::readFromText(std::istream& in) { FEViewVertexNode2D::readFromText(in); }
void FEViewAreaVertex2D::readFromBinary(std::streambuf& in) { FEViewVertexNode2D::readFromBinary(in); }

// ---- nodes -------------------------------------------------------------------------

FEViewNode2D::FEViewNode2D(const FEViewNode2D& other) : FEViewVertex2D(other) {}
FEViewNode2D::~FEViewNode2D() { detachAll(); }

int FEViewNode2D::attachmentCount() const
{
    int n = 0;
    for (const FEViewVertexNode2D* m = vertexNodes; m; m = m->nextInNode)
        ++n;
    return n;
}

Geometric* FEViewNode2D::attachment(int i) const
{
    if (i < 0)
        return nullptr;
    FEViewVertexNode2D* m = vertexNodes;
    while (m && i-- > 0)
        m = m->nextInNode;
    return m;
}

void FEViewNode2D::detachAll()
{
    for (FEViewVertexNode2D* m = vertexNodes; m;) {
        FEViewVertexNode2D* next = m->nextInNode;
        m->node = nullptr;
        m->nextInNode = nullptr;
        m = next;
    }
}

void FEViewNode2D::attach(FEViewVertexNode2D* member)
{
    if (!member || member->node == this)
        return;
    if (member->node) {
        member->node->detachAll();
        member->node->vertexNodes = nullptr;
    }
    member->nextInNode = vertexNodes;
    vertexNodes = member;
    member->node = this;
}

namespace {
bool isVertexNode2D(Geometric* g, void*) { return g->isKindOf(FEViewVertexNode2D::classDesc()); }
} // namespace

void FEViewNode2D::storeText(std::ostream& out) const
{
    storeVertexText(out, *this);
    out << 0 << '\n';
}
void FEViewNode2D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewNode2D::readFromText(std::istream& in)
{
    detachAll();
    vertexNodes = nullptr;
    readVertexText(in, *this);
    int count = 0;
    if (in.fail())
        return;
    in >> count;
    if (!in.good() || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        int path[2] = {0, 0};
        in >> path[0] >> path[1];
        if (!in.good() || !partBeingRead())
            continue;
        if (Geometric* g = partBeingRead()->findByPath(path, 2, isVertexNode2D, nullptr))
            attach(g->tryCastTo<FEViewVertexNode2D>());
    }
}
void FEViewNode2D::readFromBinary(std::streambuf& in)
{
    detachAll();
    vertexNodes = nullptr;
    readVertexBinary(in, *this);
}

// ---- line vertex ----------------------------------------------------------------------

void FEViewLineVertex2D::storeText(std::ostream& out) const
{
    storeVertexText(out, *this);
    out << double(parameter) << '\n' << nodeNumber;
}
void FEViewLineVertex2D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeVertexBinary(out, *this);
    writeBinFloat(out, &parameter);
    int n = nodeNumber;
    writeBinInt(out, &n);
}
void FEViewLineVertex2D::readFromText(std::istream& in)
{
    readVertexText(in, *this);
    parameter = 0;
    nodeNumber = 0;
    if (!in.fail())
        in >> parameter >> nodeNumber;
}
void FEViewLineVertex2D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readVertexBinary(in, *this);
    int n = 0;
    parameter = 0;
    readBinFloat(in, &parameter);
    readBinInt(in, &n);
    nodeNumber = n;
}

// ---- cells -----------------------------------------------------------------------------

char* FEViewTri2D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

void FEViewTri2D::storeText(std::ostream& out) const
{
    storeDescText(out);
    Triangle3D::writeBodyText(out, *this);
    out << tag << '\n';
}
void FEViewTri2D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeDescBinary(out);
    Triangle3D::writeBodyBinary(out, *this);
    unsigned v = tag;
    writeBinUInt(out, &v);
}
void FEViewTri2D::readFromText(std::istream& in)
{
    readDescText(in);
    Triangle3D::readBodyText(in, *this);
    unsigned v = 0;
    if (!in.fail())
        in >> v;
    tag = v;
}
void FEViewTri2D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readDescBinary(in);
    Triangle3D::readBodyBinary(in, *this);
    unsigned v = 0;
    readBinUInt(in, &v);
    tag = v;
}

FEViewQuad2D::FEViewQuad2D() { renewCentre(); }

FEViewQuad2D::FEViewQuad2D(int n, Point* a_, Point* b_, Point* c_, Point* d_, uint32_t t)
    : Quadrilateral2D(a_, b_, c_, d_), tag(t)
{
    FEViewObjectDesc::number = n;
    renewCentre();
}

FEViewQuad2D::FEViewQuad2D(const FEViewQuad2D& other)
    : Quadrilateral2D(other), FEViewObjectDesc(other), centre(nullptr), tag(other.tag)
{
    renewCentre();
}

FEViewQuad2D& FEViewQuad2D::operator=(const FEViewQuad2D& other)
{
    if (this != &other) {
        tag = other.tag;
        renewCentre();
    }
    return *this;
}

FEViewQuad2D::~FEViewQuad2D() { delete centre; }

void FEViewQuad2D::renewCentre()
{
    delete centre;
    centre = new PointOnArea(this, 0.5f, 0.5f);
}

char* FEViewQuad2D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

void FEViewQuad2D::storeText(std::ostream& out) const
{
    storeDescText(out);
    Quadrilateral3D::writeBodyText(out, *this);
    out << tag << '\n';
}
void FEViewQuad2D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeDescBinary(out);
    Quadrilateral3D::writeBodyBinary(out, *this);
    unsigned v = tag;
    writeBinUInt(out, &v);
}
void FEViewQuad2D::readFromText(std::istream& in)
{
    readDescText(in);
    Quadrilateral3D::readBodyText(in, *this);
    unsigned v = 0;
    if (!in.fail())
        in >> v;
    tag = v;
    renewCentre();
}
void FEViewQuad2D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readDescBinary(in);
    Quadrilateral3D::readBodyBinary(in, *this);
    unsigned v = 0;
    readBinUInt(in, &v);
    tag = v;
    renewCentre();
}
