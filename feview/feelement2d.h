// The plane twins of the FE view vertices, nodes and cells: the same
// descriptors and attachment lists on Point2D, Triangle2D and
// Quadrilateral2D.  The 2D area vertex has no surface parameters, and there
// are no area variants of the 2D cells.
#pragma once

#include "feview/fedesc.h"
#include "geometry/point.h"
#include "geometry/quadrilateral.h"
#include "geometry/triangle.h"

class FEViewNode2D;

class FEViewVertex2D : public Point2D, public FEViewValueNodeDesc {
    FEVIEW_PERSISTENT(FEViewVertex2D)
public:
    FEViewVertex2D() = default;
    FEViewVertex2D(int number, float x, float y);

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    static void storeVertexText(std::ostream& out, const FEViewVertex2D& v);
    static void storeVertexBinary(std::streambuf& out, const FEViewVertex2D& v);
    static void readVertexText(std::istream& in, FEViewVertex2D& v);
    static void readVertexBinary(std::streambuf& in, FEViewVertex2D& v);
};

class FEViewVertexNode2D : public FEViewVertex2D {
    FEVIEW_PERSISTENT(FEViewVertexNode2D)
public:
    FEViewVertexNode2D() = default;
    FEViewVertexNode2D(const FEViewVertexNode2D& other);
    ~FEViewVertexNode2D() override;

    int attachmentCount() const override { return node ? 1 : 0; }
    Geometric* attachment(int i) const override;
    void unlink();
    void detach();
    using FEViewVertex2D::detach;   // the object's unpinning as well

    FEViewNode2D* node = nullptr;
    FEViewVertexNode2D* nextInNode = nullptr;
};

class FEViewAreaVertex2D : public FEViewVertexNode2D {
    FEVIEW_PERSISTENT(FEViewAreaVertex2D)
public:
    FEViewAreaVertex2D() = default;
    FEViewAreaVertex2D(const FEViewAreaVertex2D& other) : FEViewVertexNode2D(other) {}
};

class FEViewNode2D : public FEViewVertex2D {
    FEVIEW_PERSISTENT(FEViewNode2D)
public:
    FEViewNode2D() = default;
    FEViewNode2D(const FEViewNode2D& other);
    ~FEViewNode2D() override;

    int attachmentCount() const override;
    Geometric* attachment(int i) const override;
    void attach(FEViewVertexNode2D* member);
    using FEViewVertex2D::attach;   // the object's pinning as well
    void detachAll();

    FEViewVertexNode2D* vertexNodes = nullptr;
};

class FEViewLineVertex2D : public FEViewVertex2D {
    FEVIEW_PERSISTENT(FEViewLineVertex2D)
public:
    FEViewLineVertex2D() = default;
    float parameter = 0;
    int32_t nodeNumber = 0;
};

class FEViewTri2D : public Triangle2D, public FEViewObjectDesc {
    FEVIEW_PERSISTENT(FEViewTri2D)
public:
    FEViewTri2D() = default;
    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    uint32_t tag = 0;
};

class FEViewQuad2D : public Quadrilateral2D, public FEViewObjectDesc {
    FEVIEW_PERSISTENT(FEViewQuad2D)
public:
    FEViewQuad2D();
    FEViewQuad2D(int number, Point* a, Point* b, Point* c, Point* d, uint32_t tag);
    FEViewQuad2D(const FEViewQuad2D& other);
    FEViewQuad2D& operator=(const FEViewQuad2D& other);
    ~FEViewQuad2D() override;

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }

    PointOnArea* centre = nullptr; // owned
    uint32_t tag = 0;

private:
    void renewCentre();
};

GEOMETRY_DECLARE_READERS(FEViewVertex2D)
GEOMETRY_DECLARE_READERS(FEViewVertexNode2D)
GEOMETRY_DECLARE_READERS(FEViewAreaVertex2D)
GEOMETRY_DECLARE_READERS(FEViewNode2D)
GEOMETRY_DECLARE_READERS(FEViewLineVertex2D)
GEOMETRY_DECLARE_READERS(FEViewTri2D)
GEOMETRY_DECLARE_READERS(FEViewQuad2D)
