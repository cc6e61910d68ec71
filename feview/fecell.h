// The cells of an FE view scene in space: triangles and quadrilaterals whose
// corners are scene vertices, with the view descriptor and a tag; the area
// variants also keep the surface parameters (u, v) of every corner on their
// area.  A quadrilateral owns a centre point on itself at u = v = 0.5.
#pragma once

#include "feview/fedesc.h"
#include "geometry/quadrilateral.h"
#include "geometry/triangle.h"

class FEViewTri3D : public Triangle3D, public FEViewObjectDesc {
    FEVIEW_PERSISTENT(FEViewTri3D)
public:
    FEViewTri3D() = default;

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    static void storeTriText(std::ostream& out, const FEViewTri3D& t);
    static void storeTriBinary(std::streambuf& out, const FEViewTri3D& t);
    static void readTriText(std::istream& in, FEViewTri3D& t);
    static void readTriBinary(std::streambuf& in, FEViewTri3D& t);

    uint32_t tag = 0;
};

class FEViewAreaTri3D : public FEViewTri3D {
    FEVIEW_PERSISTENT(FEViewAreaTri3D)
public:
    FEViewAreaTri3D() = default;
    virtual Vec2 cornerUV0() const { return cornerUV[0]; }
    virtual Vec2 cornerUV1() const { return cornerUV[1]; }
    virtual Vec2 cornerUV2() const { return cornerUV[2]; }

    Vec2 cornerUV[3] = {Vec2(0, 0), Vec2(0, 0), Vec2(0, 0)};
};

class FEViewQuad3D : public Quadrilateral3D, public FEViewObjectDesc {
    FEVIEW_PERSISTENT(FEViewQuad3D)
public:
    FEViewQuad3D();
    FEViewQuad3D(int number, Point* a, Point* b, Point* c, Point* d, uint32_t tag);
    FEViewQuad3D(const FEViewQuad3D& other);
    FEViewQuad3D& operator=(const FEViewQuad3D& other);
    ~FEViewQuad3D() override;

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    static void storeQuadText(std::ostream& out, const FEViewQuad3D& q);
    static void storeQuadBinary(std::streambuf& out, const FEViewQuad3D& q);
    static void readQuadText(std::istream& in, FEViewQuad3D& q);
    static void readQuadBinary(std::streambuf& in, FEViewQuad3D& q);

    PointOnArea* centre = nullptr; // owned
    uint32_t tag = 0;

protected:
    void renewCentre();
};

class FEViewAreaQuad3D : public FEViewQuad3D {
    FEVIEW_PERSISTENT(FEViewAreaQuad3D)
public:
    FEViewAreaQuad3D() = default;
    virtual Vec2 cornerUV0() const { return cornerUV[0]; }
    virtual Vec2 cornerUV1() const { return cornerUV[1]; }
    virtual Vec2 cornerUV2() const { return cornerUV[2]; }
    virtual Vec2 cornerUV3() const { return cornerUV[3]; }

    Vec2 cornerUV[4] = {Vec2(0, 0), Vec2(0, 0), Vec2(0, 0), Vec2(0, 0)};
};

GEOMETRY_DECLARE_READERS(FEViewTri3D)
GEOMETRY_DECLARE_READERS(FEViewAreaTri3D)
GEOMETRY_DECLARE_READERS(FEViewQuad3D)
GEOMETRY_DECLARE_READERS(FEViewAreaQuad3D)
