// FE view parts: a group of geometric objects with an owner, a number and a
// name, which owns its children (elements and sub-parts).  Positions and
// lines are parts that answer values from their children; the world is the
// root of a scene and carries the current object's names and a table of
// result sets.  Also the framework's current world, the part being read and
// the child-reader hook through which stream constructors read children.
#pragma once

#include "feview/fedesc.h"
#include "feview/feresultset.h"
#include "geometry/geogroup.h"

class FEViewLayer;
class FEViewPart;
class FEViewWorld;

// Reads the children of a part being built from a stream.
struct FEViewChildReader {
    bool (*read)(FEViewPart* part, std::istream& in, Geometric* owner, const ClassDesc* cls);
    const ClassDesc* cls;
};

using FEViewAcceptFn = bool (*)(Geometric* object, void* data);

class FEViewPart : public GeoGroup, public FEViewPartDesc {
    FEVIEW_PERSISTENT(FEViewPart)
public:
    FEViewPart();
    FEViewPart(int number, const char* name);
    // Stream constructors with a child reader (null: the child collection
    // as the body writes it).
    FEViewPart(std::istream& in, const FEViewChildReader* hook);
    FEViewPart(const FEViewPart& other); // starts without children
    ~FEViewPart() override;

    GeoGroup* asGroup() override { return this; }
    GeoGroup* asGroupAlt() override { return this; }
    Geometric* owner() const override { return FEViewObjectDesc::owner; }
    Geometric* ownerAlt() const override { return FEViewObjectDesc::owner; }
    void setOwner(Geometric* o) override { FEViewObjectDesc::owner = o; }
    const char* nameText() const override { return name; }
    char* getDisplayName(char* buffer, int length) const override;
    int number() const override { return FEViewObjectDesc::number; }
    bool showInfo(int mode, void* request) override;

    // Adds a child and makes this part its owner; false when it fails.
    bool adopt(Geometric* child);

    Geometric* findByPath(const int* path, int depth, FEViewAcceptFn accept, void* data);

    // The label of a result layer: the enclosing lists' display texts (flag
    // bit 0: with their names in brackets) joined by ": ", then the type's
    // name and the layer number.  Answers the length (layer files, felayer).
    static int resultSetLabel(const FEViewLayer* layer, char* buffer, int length, int flags);
    // Only the list path, starting at the object itself.
    static int layerListPath(const Geometric* object, char* buffer, int length, int flags);

    static void storePartText(std::ostream& out, const FEViewPart& p);
    static void storePartBinary(std::streambuf& out, const FEViewPart& p);

protected:
    void readPartText(std::istream& in, const FEViewChildReader* hook);
    void readPartBinary(std::streambuf& in);
};

class FEViewPosition : public FEViewPart {
    FEVIEW_PERSISTENT(FEViewPosition)
public:
    FEViewPosition() = default;
    FEViewPosition(int number, const char* name) : FEViewPart(number, name) {}
    FEViewPosition(const FEViewPosition& other) : FEViewPart(other) {}
    ~FEViewPosition() override;

    float scalarValue(ValueStatus& status, int index, int set) const override;
    Box1D scalarRange(ValueStatus& status, int index, int set) const override;

    Thing* attachment = nullptr; // owned; nothing in the program sets it
};

class FEViewLine : public FEViewPosition {
    FEVIEW_PERSISTENT(FEViewLine)
public:
    FEViewLine() = default;
    FEViewLine(const FEViewLine& other) : FEViewPosition(other) {}
};

class FEViewWorld : public FEViewPart {
    FEVIEW_PERSISTENT(FEViewWorld)
public:
    FEViewWorld();
    FEViewWorld(int number, const char* name);
    FEViewWorld(std::istream& in, const FEViewChildReader* hook);
    FEViewWorld(const FEViewWorld& other);
    ~FEViewWorld() override;

    const char* displayText() const override { return baseName; }
    const char* nameText() const override { return suffixName; }
    char* getDisplayName(char* buffer, int length) const override;
    char* getName(char* buffer, int length) const override;
    virtual void worldHook() {}

    // Result sets (an index outside the table answers as noted).
    int resultSetCount() const { return setCount; }
    void setResultSetCount(int n);
    void clearResultSets();
    bool readResultSetText(int set, std::istream& in, int rows, int values, int extra, unsigned flags,
                           int tail);                                                 // [fail state]
    bool readResultSetBinary(int set, std::streambuf& in, int rows, int values, int extra,
                             unsigned flags);                                         // [ok flag cleared]
    void storeResultSetsText(std::ostream& out) const;
    void storeResultSetsBinary(std::streambuf& out) const;
    int resultSetRowCount(int set) const;                                             // [0]
    float resultSetValue(int set, int row, int column, ValueStatus* status) const;    // [8, 0]
    int resultSetId(int set, int row, ValueStatus* status) const;                     // [8, 0]
    float* resultSetRow(int set, int row, int* width);                                // [null, 0]
    void remapResultSetColumns(int set, const int* source, const int* target, int n, const char* mask,
                               int maskLength);

    char* baseName;
    char* suffixName;

private:
    void takeCurrentObjectNames();
    FEViewResultSet* set(int i) const { return i >= 0 && i < setCount ? &sets[i] : nullptr; }
    int setCount = 0;
    FEViewResultSet* sets = nullptr;
};

GEOMETRY_DECLARE_READERS(FEViewPart)
GEOMETRY_DECLARE_READERS(FEViewPosition)
GEOMETRY_DECLARE_READERS(FEViewLine)
GEOMETRY_DECLARE_READERS(FEViewWorld)

// The framework's current world (not owned), null at start.
FEViewWorld*& currentWorld();
// The part whose stream constructor is reading its children, or null.
FEViewPart*& partBeingRead();

// Child reader: a count, then that many «Class» objects; each must be of
// cls when given.  False (stream failed, the object deleted) on error.
bool readChildGeometrics(FEViewPart* part, std::istream& in, Geometric* owner, const ClassDesc* cls);
// {readChildGeometrics, no class}.
const FEViewChildReader* defaultWorldHook();

// Registers every FE view and beam view class (once; safe to call again).
void registerFEViewClasses();
