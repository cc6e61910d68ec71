// FE view edges: straight segments between two points of a scene that
// belong to a part and carry an object number; the line edge also knows its
// parameter interval on the line it lies on.
#pragma once

#include "feview/fedesc.h"
#include "geometry/segment.h"

class FEViewEdge : public LineSegment, public FEViewObjectDesc {
    FEVIEW_PERSISTENT(FEViewEdge)
public:
    FEViewEdge() = default;

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    static void storeEdgeText(std::ostream& out, const FEViewEdge& e);
    static void storeEdgeBinary(std::streambuf& out, const FEViewEdge& e);
    static void readEdgeText(std::istream& in, FEViewEdge& e);
    static void readEdgeBinary(std::streambuf& in, FEViewEdge& e);
};

class FEViewAreaEdge : public FEViewEdge {
    FEVIEW_PERSISTENT(FEViewAreaEdge)
public:
    FEViewAreaEdge() = default;
};

class FEViewLineEdge : public FEViewEdge {
    FEVIEW_PERSISTENT(FEViewLineEdge)
public:
    FEViewLineEdge() = default;

    float startParameter() const override { return startParam; }
    float endParameter() const override { return endParam; }

    static void storeLineEdgeText(std::ostream& out, const FEViewLineEdge& e);
    static void storeLineEdgeBinary(std::streambuf& out, const FEViewLineEdge& e);
    static void readLineEdgeText(std::istream& in, FEViewLineEdge& e);
    static void readLineEdgeBinary(std::streambuf& in, FEViewLineEdge& e);

    float startParam = 0;
    float endParam = 0;
};

GEOMETRY_DECLARE_READERS(FEViewEdge)
GEOMETRY_DECLARE_READERS(FEViewAreaEdge)
GEOMETRY_DECLARE_READERS(FEViewLineEdge)
