// FE view triangles and quadrilaterals in space.
#include "feview/fecell.h"

#include <istream>
#include <ostream>

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

void writeUV(std::ostream& out, const Vec2* uv, int n)
{
    for (int i = 0; i < n; ++i)
        out << double(uv[i].x) << ' ' << double(uv[i].y) << '\n';
}
void readUV(std::istream& in, Vec2* uv, int n)
{
    for (int i = 0; i < n; ++i) {
        uv[i] = Vec2(0, 0);
        if (!in.fail())
            in >> uv[i].x >> uv[i].y;
    }
}
void writeUVBin(std::streambuf& out, const Vec2* uv, int n)
{
    for (int i = 0; i < n; ++i) {
        writeBinFloat(out, &uv[i].x);
        writeBinFloat(out, &uv[i].y);
    }
}
void readUVBin(std::streambuf& in, Vec2* uv, int n)
{
    for (int i = 0; i < n; ++i) {
        uv[i] = Vec2(0, 0);
        readBinFloat(in, &uv[i].x);
        readBinFloat(in, &uv[i].y);
    }
}
} // namespace

FEVIEW_DEFINE_PERSISTENT(FEViewTri3D, Triangle3D, 555)
FEVIEW_DEFINE_PERSISTENT(FEViewAreaTri3D, FEViewTri3D, 583)
FEVIEW_DEFINE_PERSISTENT(FEViewQuad3D, Quadrilateral3D, 557)
FEVIEW_DEFINE_PERSISTENT(FEViewAreaQuad3D, FEViewQuad3D, 584)

// ---- triangles --------------------------------------------------------------------

char* FEViewTri3D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewTri3D::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

void FEViewTri3D::storeTriText(std::ostream& out, const FEViewTri3D& t)
{
    t.storeDescText(out);
    Triangle3D::writeBodyText(out, t);
    out << t.tag << '\n';
}

void FEViewTri3D::storeTriBinary(std::streambuf& out, const FEViewTri3D& t)
{
    BinaryTransfer transfer;
    t.storeDescBinary(out);
    Triangle3D::writeBodyBinary(out, t);
    unsigned tag = t.tag;
    writeBinUInt(out, &tag);
}

void FEViewTri3D::readTriText(std::istream& in, FEViewTri3D& t)
{
    t.readDescText(in);
    t.tag = 0;
    Triangle3D::readBodyText(in, t);
    unsigned tag = 0;
    if (!in.fail())
        in >> tag;
    t.tag = tag;
}

void FEViewTri3D::readTriBinary(std::streambuf& in, FEViewTri3D& t)
{
    BinaryTransfer transfer;
    t.readDescBinary(in);
    Triangle3D::readBodyBinary(in, t);
    unsigned tag = 0;
    readBinUInt(in, &tag);
    t.tag = tag;
}

void FEViewTri3D::storeText(std::ostream& out) const { storeTriText(out, *this); }
void FEViewTri3D::storeBinary(std::streambuf& out) const { storeTriBinary(out, *this); }
void FEViewTri3D::readFromText(std::istream& in) { readTriText(in, *this); }
void FEViewTri3D::readFromBinary(std::streambuf& in) { readTriBinary(in, *this); }

void FEViewAreaTri3D::storeText(std::ostream& out) const
{
    storeTriText(out, *this);
    writeUV(out, cornerUV, 3);
}
void FEViewAreaTri3D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeTriBinary(out, *this);
    writeUVBin(out, cornerUV, 3);
}
void FEViewAreaTri3D::readFromText(std::istream& in)
{
    readTriText(in, *this);
    readUV(in, cornerUV, 3);
}
void FEViewAreaTri3D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readTriBinary(in, *this);
    readUVBin(in, cornerUV, 3);
}

// ---- quadrilaterals ---------------------------------------------------------------

FEViewQuad3D::FEViewQuad3D() { renewCentre(); }

FEViewQuad3D::FEViewQuad3D(int n, Point* a_, Point* b_, Point* c_, Point* d_, uint32_t t)
    : Quadrilateral3D(a_, b_, c_, d_), tag(t)
{
    FEViewObjectDesc::number = n;
    renewCentre();
}

FEViewQuad3D::FEViewQuad3D(const FEViewQuad3D& other)
    : Quadrilateral3D(other), FEViewObjectDesc(other), centre(nullptr), tag(other.tag)
{
    renewCentre();
}

FEViewQuad3D& FEViewQuad3D::operator=(const FEViewQuad3D& other)
{
    if (this != &other) {
        tag = other.tag;
        renewCentre();
    }
    return *this;
}

FEViewQuad3D::~FEViewQuad3D() { delete centre; }

void FEViewQuad3D::renewCentre()
{
    delete centre;
    centre = new PointOnArea(this, 0.5f, 0.5f);
}

char* FEViewQuad3D::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewQuad3D::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

void FEViewQuad3D::storeQuadText(std::ostream& out, const FEViewQuad3D& q)
{
    q.storeDescText(out);
    Quadrilateral3D::writeBodyText(out, q);
    out << q.tag << '\n';
}

void FEViewQuad3D::storeQuadBinary(std::streambuf& out, const FEViewQuad3D& q)
{
    BinaryTransfer transfer;
    q.storeDescBinary(out);
    Quadrilateral3D::writeBodyBinary(out, q);
    unsigned tag = q.tag;
    writeBinUInt(out, &tag);
}

void FEViewQuad3D::readQuadText(std::istream& in, FEViewQuad3D& q)
{
    q.readDescText(in);
    Quadrilateral3D::readBodyText(in, q);
    unsigned tag = 0;
    if (!in.fail())
        in >> tag;
    q.tag = tag;
    q.renewCentre();
}

void FEViewQuad3D::readQuadBinary(std::streambuf& in, FEViewQuad3D& q)
{
    BinaryTransfer transfer;
    q.readDescBinary(in);
    Quadrilateral3D::readBodyBinary(in, q);
    unsigned tag = 0;
    readBinUInt(in, &tag);
    q.tag = tag;
    q.renewCentre();
}

void FEViewQuad3D::storeText(std::ostream& out) const { storeQuadText(out, *this); }
void FEViewQuad3D::storeBinary(std::streambuf& out) const { storeQuadBinary(out, *this); }
void FEViewQuad3D::readFromText(std::istream& in) { readQuadText(in, *this); }
void FEViewQuad3D::readFromBinary(std::streambuf& in) { readQuadBinary(in, *this); }

void FEViewAreaQuad3D::storeText(std::ostream& out) const
{
    storeQuadText(out, *this);
    writeUV(out, cornerUV, 4);
}
void FEViewAreaQuad3D::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    storeQuadBinary(out, *this);
    writeUVBin(out, cornerUV, 4);
}
void FEViewAreaQuad3D::readFromText(std::istream& in)
{
    readQuadText(in, *this);
    readUV(in, cornerUV, 4);
}
void FEViewAreaQuad3D::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    readQuadBinary(in, *this);
    readUVBin(in, cornerUV, 4);
}
