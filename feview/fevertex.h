// The point-like elements of an FE view scene in space: vertices, vertices
// that attach to a node, vertices on an area (u, v), nodes that collect the
// vertex nodes attached to them, and vertices on a line (parameter and the
// number of the node at that place).  Each is a Point3D with a value-node
// descriptor.  The attachment lists are intrusive: a node keeps the first
// attached vertex node, each vertex node its node and the next one; neither
// side owns the other (VertexNodeList and VertexNodeLink).
#pragma once

#include "feview/fedesc.h"
#include "geometry/point.h"

class FEViewNode3D;
class FEViewVertexNode3D;
struct VertexNodeLink;

class FEViewVertex3D : public Point3D, public FEViewValueNodeDesc {
    FEVIEW_PERSISTENT(FEViewVertex3D)
public:
    FEViewVertex3D() = default;
    FEViewVertex3D(int number, const Vec3& p);

    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    static void storeVertexText(std::ostream& out, const FEViewVertex3D& v);
    static void storeVertexBinary(std::streambuf& out, const FEViewVertex3D& v);
    static void readVertexText(std::istream& in, FEViewVertex3D& v);
    static void readVertexBinary(std::streambuf& in, FEViewVertex3D& v);
};

// The list side that a node holds.
struct VertexNodeList {
    FEViewVertexNode3D* first = nullptr;

    VertexNodeList() = default;
    // Stream forms: with an active reading context one reference is read and
    // checked as a vertex node; given an owner, that vertex node is attached
    // to it through this list.  Nothing travels in a binary stream.
    VertexNodeList(std::istream& in, FEViewNode3D* owner);
    VertexNodeList(std::streambuf& in, FEViewNode3D* owner);
    VertexNodeList(const VertexNodeList&) = delete;
    VertexNodeList& operator=(const VertexNodeList&) = delete;

    // Every member unattached; first keeps its value.
    void detachAll();
    VertexNodeList& clear();
    // Puts the member at the front (emptying another node's list first).
    void attach(FEViewVertexNode3D* member, FEViewNode3D* owner);
    void remove(FEViewVertexNode3D* member);
    void removeLink(VertexNodeLink* link);
    int count() const;

    // With an active writing context, a reference to the first member.
    void storeText(std::ostream& out) const;
    void storeBinary(std::streambuf& out) const;
    // Empties the list, then reads (and checks) one reference; the list
    // stays empty.
    void readFromText(std::istream& in);
    void readFromBinary(std::streambuf& in);
    // A new list read as the stream constructors do; null when the stream
    // failed.
    static VertexNodeList* constructFromText(std::istream& in, FEViewNode3D* owner = nullptr);
    static VertexNodeList* constructFromBinary(std::streambuf& in, FEViewNode3D* owner = nullptr);
};

// The link side that a vertex node holds: its node and the next member of
// that node's list.
struct VertexNodeLink {
    FEViewNode3D* node = nullptr;            // not owned
    FEViewVertexNode3D* nextInNode = nullptr;

    VertexNodeLink() = default;
    // Stream forms: with an active reading context one reference is read
    // and checked as a node; given a member, the member is attached to it.
    VertexNodeLink(std::istream& in, FEViewVertexNode3D* member);
    VertexNodeLink(std::streambuf& in, FEViewVertexNode3D* member);
    VertexNodeLink(const VertexNodeLink&) = delete;
    VertexNodeLink& operator=(const VertexNodeLink&) = delete;

    // Takes the member out of its node's list; node keeps its value.
    void unlink();
    VertexNodeLink& detach();
    // As VertexNodeList::attach, seen from the member.
    void attach(FEViewVertexNode3D* member, FEViewNode3D* to);

    // With an active writing context, a reference to the node.
    void storeText(std::ostream& out) const;
    void storeBinary(std::streambuf& out) const;
    void readFromText(std::istream& in);
    void readFromBinary(std::streambuf& in);
    static VertexNodeLink* constructFromText(std::istream& in, FEViewVertexNode3D* member = nullptr);
    static VertexNodeLink* constructFromBinary(std::streambuf& in, FEViewVertexNode3D* member = nullptr);
};

// A cursor over a node's list.
struct VertexNodeCursor {
    const FEViewNode3D* node = nullptr;
    FEViewVertexNode3D* current = nullptr;
    FEViewVertexNode3D* next = nullptr;

    void reset();
    void advance();
    int count() const;
};

class FEViewVertexNode3D : public FEViewVertex3D, public VertexNodeLink {
    FEVIEW_PERSISTENT(FEViewVertexNode3D)
public:
    FEViewVertexNode3D() = default;
    FEViewVertexNode3D(const FEViewVertexNode3D& other);
    ~FEViewVertexNode3D() override;

    int attachmentCount() const override { return node ? 1 : 0; }
    Geometric* attachment(int i) const override;
    Box1D valueRange(ValueStatus& status, int index, int set) const;

    // Takes this vertex node out of its node's list; node keeps its value.
    void unlink() { VertexNodeLink::unlink(); }
    void detach() { VertexNodeLink::detach(); }
    using FEViewVertex3D::detach;   // the object's unpinning as well
    // Both the object's pinning attach and the link's attach (member, node).
    using FEViewVertex3D::attach;
    using VertexNodeLink::attach;
};

class FEViewAreaVertex3D : public FEViewVertexNode3D {
    FEVIEW_PERSISTENT(FEViewAreaVertex3D)
public:
    FEViewAreaVertex3D() = default;
    float u = 0, v = 0;
};

class FEViewNode3D : public FEViewVertex3D {
    FEVIEW_PERSISTENT(FEViewNode3D)
public:
    FEViewNode3D() = default;
    FEViewNode3D(int number, const Vec3& p) : FEViewVertex3D(number, p) {}
    FEViewNode3D(const FEViewNode3D& other);
    ~FEViewNode3D() override;

    int attachmentCount() const override { return vertexNodes.count(); }
    Geometric* attachment(int i) const override;
    bool showInfo(int mode, void* request) override;
    Box1D vertexNodeValueRange(ValueStatus& status, int index, int set) const;

    // Reads the attachment list after the coordinates (text form).
    static void readAttachmentsText(std::istream& in, FEViewNode3D& n);
    static void readNodeText(std::istream& in, FEViewNode3D& n);
    static void readNodeBinary(std::streambuf& in, FEViewNode3D& n);

    VertexNodeList vertexNodes;
};

class FEViewLineVertex3D : public FEViewVertex3D {
    FEVIEW_PERSISTENT(FEViewLineVertex3D)
public:
    FEViewLineVertex3D() = default;
    FEViewLineVertex3D(int number, const Vec3& p, float parameter, int nodeNumber);

    static void storeLineVertexText(std::ostream& out, const FEViewLineVertex3D& v);
    static void storeLineVertexBinary(std::streambuf& out, const FEViewLineVertex3D& v);
    static void readLineVertexText(std::istream& in, FEViewLineVertex3D& v);
    static void readLineVertexBinary(std::streambuf& in, FEViewLineVertex3D& v);

    float parameter = 0;
    int32_t nodeNumber = 0;
};

GEOMETRY_DECLARE_READERS(FEViewVertex3D)
GEOMETRY_DECLARE_READERS(FEViewVertexNode3D)
GEOMETRY_DECLARE_READERS(FEViewAreaVertex3D)
GEOMETRY_DECLARE_READERS(FEViewNode3D)
GEOMETRY_DECLARE_READERS(FEViewLineVertex3D)
