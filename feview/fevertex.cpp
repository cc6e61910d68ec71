// FE view vertices and nodes in space.
#include "feview/fevertex.h"

#include <istream>
#include <ostream>

#include "feview/fepart.h"
#include "feview/tabformat.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
}

FEVIEW_DEFINE_PERSISTENT(FEViewVertex3D, Point3D, 551)
FEVIEW_DEFINE_PERSISTENT(FEViewVertexNode3D, FEViewVertex3D, 559)
FEVIEW_DEFINE_PERSISTENT(FEViewAreaVertex3D, FEViewVertexNode3D, 582)
FEVIEW_DEFINE_PERSISTENT(FEViewNode3D, FEViewVertex3D, 580)
FEVIEW_DEFINE_PERSISTENT(FEViewLineVertex3D, FEViewVertex3D, 581)

// ---- FEViewVertex3D ---------------------------------------------------------------

FEViewVertex3D::FEViewVertex3D(int n, const Vec3& p) : Point3D(p) { FEViewObjectDesc::number = n; }

char* FEViewVertex3D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewVertex3D::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

void FEViewVertex3D::storeVertexText(std::ostream& out, const FEViewVertex3D& v)
{
    v.FEViewValueNodeDesc::storeDescText(out);
    Point3D::writeBodyText(out, v);
}

void FEViewVertex3D::storeVertexBinary(std::streambuf& out, const FEViewVertex3D& v)
{
    BinaryTransfer t;
    v.FEViewValueNodeDesc::storeDescBinary(out);
    Point3D::writeBodyBinary(out, v);
}

void FEViewVertex3D::readVertexText(std::istream& in, FEViewVertex3D& v)
{
    v.FEViewValueNodeDesc::readDescText(in);
    if (!in.fail())
        v.Point3D::readFromText(in);
}

void FEViewVertex3D::readVertexBinary(std::streambuf& in, FEViewVertex3D& v)
{
    BinaryTransfer t;
    v.FEViewValueNodeDesc::readDescBinary(in);
    v.Point3D::readFromBinary(in);
}

void FEViewVertex3D::storeText(std::ostream& out) const { storeVertexText(out, *this); }
void FEViewVertex3D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewVertex3D::readFromText(std::istream& in) { readVertexText(in, *this); }
void FEViewVertex3D::readFromBinary(std::streambuf& in) { readVertexBinary(in, *this); }

// ---- FEViewVertexNode3D ------------------------------------------------------------

FEViewVertexNode3D::FEViewVertexNode3D(const FEViewVertexNode3D& other) : FEViewVertex3D(other), VertexNodeLink() {}

FEViewVertexNode3D::~FEViewVertexNode3D() { unlink(); }

Geometric* FEViewVertexNode3D::attachment(int i) const { return i == 0 ? node : nullptr; }

Box1D FEViewVertexNode3D::valueRange(ValueStatus& status, int index, int set) const
{
    if (node)
        return node->vertexNodeValueRange(status, index & ~0x80000, set);
    float v = pointScalarValue(status, index & ~0x80000, set);
    return Box1D(v, v);
}

void FEViewVertexNode3D::storeText(std::ostream& out) const { storeVertexText(out, *this); }
void FEViewVertexNode3D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewVertexNode3D::readFromText(std::istream& in)
{
    detach();
    readVertexText(in, *this);
}
void FEViewVertexNode3D::readFromBinary(std::streambuf& in)
{
    detach();
    readVertexBinary(in, *this);
}

void FEViewAreaVertex3D::storeText(std::ostream& out) const
{
    storeVertexText(out, *this);
    out << double(u) << ' ' << double(v) << '\n';
}
void FEViewAreaVertex3D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeVertexBinary(out, *this);
    writeBinFloat(out, &u);
    writeBinFloat(out, &v);
}
void FEViewAreaVertex3D::readFromText(std::istream& in)
{
    detach();
    readVertexText(in, *this);
    u = v = 0;
    if (!in.fail())
        in >> u >> v;
}
void FEViewAreaVertex3D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    detach();
    readVertexBinary(in, *this);
    u = v = 0;
    readBinFloat(in, &u);
    readBinFloat(in, &v);
}

// ---- FEViewNode3D -------------------------------------------------------------------

FEViewNode3D::FEViewNode3D(const FEViewNode3D& other) : FEViewVertex3D(other) {}

FEViewNode3D::~FEViewNode3D() { vertexNodes.detachAll(); }

Geometric* FEViewNode3D::attachment(int i) const
{
    if (i < 0)
        return nullptr;
    FEViewVertexNode3D* m = vertexNodes.first;
    while (m && i-- > 0)
        m = m->nextInNode;
    return m;
}

// The node info sheet: the table format "FEViewNode3DInfo" with the node's
// name, its coordinates and the vertex nodes attached to it.
bool FEViewNode3D::showInfo(int mode, void* request)
{
    if (mode != 1) {
        Geometric::showInfo(mode, request);
        return true;
    }
    auto* context = static_cast<InfoWriterContext*>(request);
    if (!context)
        return false;
    TableFormat* format = TableFormat::find("FEViewNode3DInfo");
    if (!format)
        return true;
    if (!context->file)
        return false;
    char name[40];
    getDisplayName(name, sizeof name);
    format->formatHeaderText(0, 0, name);
    format->writeShowTableHeader(context->file, false);
    format->writeRow(0, context->file, double(x), double(y), double(z));
    const int n = attachmentCount();
    if (n > 0) {
        format->writeRow(1, context->file);
        for (int i = n - 1; i >= 0; --i) {
            Geometric* v = attachment(i);
            if (!v || !v->owner())
                continue;
            char owner[50];
            v->owner()->getDisplayName(owner, sizeof owner);
            format->writeRow(2, context->file, v->number(), owner);
        }
    }
    format->writeShowTableEnd(context->file);
    return true;
}

Box1D FEViewNode3D::vertexNodeValueRange(ValueStatus& status, int index, int set) const
{
    Box1D range(0, 0);
    bool any = false;
    int flags = 0;
    for (const FEViewVertexNode3D* m = vertexNodes.first; m; m = m->nextInNode) {
        ValueStatus s = VALUE_NONE;
        float v = m->pointScalarValue(s, index & ~0x80000, set);
        flags |= s;
        if (s == VALUE_DEFINED) {
            if (!any)
                range = Box1D(v, v);
            else
                range = Box1D::unionWithPoint(range, v);
            any = true;
        }
    }
    if (!vertexNodes.first) {
        status = VALUE_NONE;
        return Box1D();
    }
    status = combineValueStatus(flags);
    return any ? range : Box1D();
}

namespace {
bool isVertexNode(Geometric* g, void*) { return g->isKindOf(FEViewVertexNode3D::classDesc()); }
} // namespace

void FEViewNode3D::readAttachmentsText(std::istream& in, FEViewNode3D& n)
{
    int count = 0;
    in >> count;
    if (!in.good() || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        int path[2] = {0, 0};
        in >> path[0] >> path[1];
        if (!in.good() || !partBeingRead())
            continue;
        Geometric* found = partBeingRead()->findByPath(path, 2, isVertexNode, nullptr);
        if (!found)
            continue;
        auto* member = found->tryCastTo<FEViewVertexNode3D>();
        if (member)
            n.vertexNodes.attach(member, &n);
    }
}

void FEViewNode3D::readNodeText(std::istream& in, FEViewNode3D& n)
{
    n.vertexNodes.clear();
    readVertexText(in, n);
    if (!in.fail())
        readAttachmentsText(in, n);
}

void FEViewNode3D::readNodeBinary(std::streambuf& in, FEViewNode3D& n)
{
    n.vertexNodes.clear();
    readVertexBinary(in, n);
}

// The text body ends with the attachment count 0, so that it reads back as
// written (the readers take the count and pairs after the coordinates).
void FEViewNode3D::storeText(std::ostream& out) const
{
    storeVertexText(out, *this);
    out << 0 << '\n';
}
void FEViewNode3D::storeBinary(std::streambuf& out) const { storeVertexBinary(out, *this); }
void FEViewNode3D::readFromText(std::istream& in) { readNodeText(in, *this); }
void FEViewNode3D::readFromBinary(std::streambuf& in) { readNodeBinary(in, *this); }

// ---- FEViewLineVertex3D -------------------------------------------------------------

FEViewLineVertex3D::FEViewLineVertex3D(int n, const Vec3& p, float t, int node)
    : FEViewVertex3D(n, p), parameter(t), nodeNumber(node)
{
}

void FEViewLineVertex3D::storeLineVertexText(std::ostream& out, const FEViewLineVertex3D& v)
{
    storeVertexText(out, v);
    out << double(v.parameter) << '\n' << v.nodeNumber;
}

void FEViewLineVertex3D::storeLineVertexBinary(std::streambuf& out, const FEViewLineVertex3D& v)
{
    BinaryTransfer t;
    storeVertexBinary(out, v);
    writeBinFloat(out, &v.parameter);
    int n = v.nodeNumber;
    writeBinInt(out, &n);
}

void FEViewLineVertex3D::readLineVertexText(std::istream& in, FEViewLineVertex3D& v)
{
    readVertexText(in, v);
    v.parameter = 0;
    v.nodeNumber = 0;
    if (in.fail())
        return;
    in >> v.parameter >> v.nodeNumber;
}

void FEViewLineVertex3D::readLineVertexBinary(std::streambuf& in, FEViewLineVertex3D& v)
{
    BinaryTransfer t;
    readVertexBinary(in, v);
    v.parameter = 0;
    int n = 0;
    readBinFloat(in, &v.parameter);
    readBinInt(in, &n);
    v.nodeNumber = n;
}

void FEViewLineVertex3D::storeText(std::ostream& out) const { storeLineVertexText(out, *this); }
void FEViewLineVertex3D::storeBinary(std::streambuf& out) const { storeLineVertexBinary(out, *this); }
void FEViewLineVertex3D::readFromText(std::istream& in) { readLineVertexText(in, *this); }
void FEViewLineVertex3D::readFromBinary(std::streambuf& in) { readLineVertexBinary(in, *this); }
