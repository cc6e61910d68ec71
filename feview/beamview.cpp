// The beam view classes: the view with its value function, beams, beam
// groups, edges, vertices and the support and spring nodes.
#include "feview/beamview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {
// Gives the objects of a drawn beam their names and their scalar values. Vertices, nodes and
// spring nodes hold only an index and ask the view in currentBeamView() for the value, naming a
// kind, that index and a column; without a current view they answer VALUE_NONE. The view gets
// values from a replaceable value function and can hold the answers in a table while holdValues is
// on. Beams derive a length from their end vertices and a value range from their children. Storing
// and reading are passed on to the base classes.
[[maybe_unused]] ToolErrInit toolErrUse;

// Puts the arguments in the order that getDisplayName of the descriptor wants, so that each class
// below only has to supply its type word.
char* typedName(const FEViewObjectDesc& d, const char* word, char* buffer, int length)
{
    return d.getDisplayName(buffer, length, word);
}
} // namespace

// Answers a reference, so a caller sets the current view by assigning to the result. It starts as
// null, and the objects that ask it for values check for that. Nothing here deletes the view.
BREL3DView*& currentBeamView()
{
    static BREL3DView* view = nullptr;
    return view;
}

// Set by assignment through the reference, in the same way as the current view, and null until
// then.
BREL3DBeamGroup*& currentBeamGroup()
{
    static BREL3DBeamGroup* group = nullptr;
    return group;
}

// Stands in wherever no value function is given, so a view can be asked before it has results. The
// status pointer may be null.
float Default_Beam_Value(int, int, ValueStatus* status, int)
{
    if (status)
        *status = VALUE_NONE;
    return 0;
}

// ---- BREL3DView -------------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(BREL3DView, FEViewWorld, 601)

BREL3DView::BREL3DView() : valueFunction(Default_Beam_Value) {}

// A null function is replaced at once, so a view built here has something to call from the start.
BREL3DView::BREL3DView(int n, const char* text, BeamValueFunction fn)
    : FEViewWorld(n, text), valueFunction(fn ? fn : Default_Beam_Value)
{
}

// The copy shares the value function and the owner hook but not the held answers; it has to switch
// holding on for itself.
BREL3DView::BREL3DView(const BREL3DView& other)
    : FEViewWorld(other), valueFunction(other.valueFunction), ownerHook_(other.ownerHook_)
{
}

BREL3DView::~BREL3DView() = default;

// Only the columns are laid out here. The vectors by index start empty and grow in askValue as
// answers arrive.
BREL3DView::HeldValues::HeldValues()
{
    for (auto& byColumn : answers)
        byColumn.resize(kColumns);
}

// Switching on while already on starts a new, empty table, and switching off frees it. The result
// tells whether holding was on before, so a caller can put that state back, though not the answers
// held then.
bool BREL3DView::holdValues(bool on)
{
    const bool was = held_ != nullptr;
    held_.reset(on ? new HeldValues : nullptr);
    return was;
}

char* BREL3DView::getDisplayName(char* buffer, int length) const
{
    return typedName(*this, "Durchlauftr\x84ger", buffer, length);
}

// The view as a whole has no scalar value; values belong to its parts.
float BREL3DView::scalarValue(ValueStatus& status, int, int) const
{
    status = VALUE_NONE;
    return 0;
}

void* BREL3DView::askOwner(int key) const { return ownerHook_ ? ownerHook_(key) : nullptr; }

// The former hook is handed back so that a caller can install its own for a while and then restore
// it. Null removes the hook, and askOwner then answers null.
BeamViewOwnerHook BREL3DView::setOwnerHook(BeamViewOwnerHook hook)
{
    BeamViewOwnerHook old = ownerHook_;
    ownerHook_ = hook;
    return old;
}

// Repairs a valueFunction that was set to null after construction. askValue makes the same
// substitution for its own call without changing the member.
void BREL3DView::ensureValueFunction()
{
    if (!valueFunction)
        valueFunction = Default_Beam_Value;
}

float BREL3DView::askValue(int kind, int index, ValueStatus* status, int column) const
{
    // The function is given a status variable of this method, so the status is known for the table
    // even when the caller passes null. It starts as VALUE_NONE in case the function does not set
    // it.
    ValueStatus own = VALUE_NONE;
    float v = (valueFunction ? valueFunction : Default_Beam_Value)(kind, index, &own, column);
    if (status)
        *status = own;
    // Casting to unsigned lets one comparison refuse negative numbers too: kind -1 becomes a huge
    // value and fails the test. The limit on index, 16777216, keeps a stray number from growing
    // the table without bound. Values outside these ranges are still answered, just not held.
    if (held_ && unsigned(kind) < 3u && unsigned(column) < unsigned(HeldValues::kColumns) && index >= 0
        && index < (1 << 24)) {
        std::vector<HeldAnswer>& byIndex = held_->answers[kind][size_t(column)];
        // At least doubling keeps rising indices from resizing every time. Index 10 in an empty
        // vector makes 11 entries; index 11 then makes 22.
        if (size_t(index) >= byIndex.size())
            byIndex.resize(std::max(size_t(index) + 1, 2 * byIndex.size()));
        // An answer whose status equals the kUnknown mark still goes back to the caller but leaves
        // its table entry as it was.
        if (own != HeldAnswer::kUnknown)
            byIndex[size_t(index)] = HeldAnswer{v, own};
    }
    return v;
}

// The value function, the owner hook and the held answers are not passed on for storing. The two
// pointers mean something only in the running program, so they have to be set again on a view that
// was read.
void BREL3DView::storeText(std::ostream& out) const { FEViewWorld::storeText(out); }
void BREL3DView::storeBinary(std::streambuf& out) const { FEViewWorld::storeBinary(out); }
void BREL3DView::readFromText(std::istream& in) { FEViewWorld::readFromText(in); }
void BREL3DView::readFromBinary(std::streambuf& in) { FEViewWorld::readFromBinary(in); }

// ---- BREL3DBeamVertex, BREL3DBeamEdge ---------------------------------------------

FEVIEW_DEFINE_PERSISTENT(BREL3DBeamVertex, FEViewLineVertex3D, 604)
FEVIEW_DEFINE_PERSISTENT(BREL3DBeamEdge, FEViewLineEdge, 603)

BREL3DBeamVertex::BREL3DBeamVertex(int n, const Vec3& p, float t, int point, int mark)
    : FEViewLineVertex3D(n, p, t, mark), pointIndex(point)
{
}

float BREL3DBeamVertex::pointScalarValue(ValueStatus& status, int index, int) const
{
    // Column 2 is answered from the vertex itself and needs no current view: node number 7 gives
    // 7.5.
    if (index == 2) {
        status = VALUE_DEFINED;
        return float(nodeNumber + 0.5);
    }
    if (!currentBeamView()) {
        status = VALUE_NONE;
        return 0;
    }
    // A vertex asks with kind 0, its point index and the requested scalar index as the column; the
    // last parameter plays no part.
    return currentBeamView()->value(0, pointIndex, &status, index);
}

Vec3 BREL3DBeamVertex::pointVectorValue(ValueStatus& status, int, int) const
{
    status = VALUE_NONE;
    return Vec3(0, 0, 0);
}

void BREL3DBeamVertex::storeText(std::ostream& out) const { FEViewLineVertex3D::storeText(out); }
void BREL3DBeamVertex::storeBinary(std::streambuf& out) const { FEViewLineVertex3D::storeBinary(out); }
void BREL3DBeamVertex::readFromText(std::istream& in) { FEViewLineVertex3D::readFromText(in); }
void BREL3DBeamVertex::readFromBinary(std::streambuf& in) { FEViewLineVertex3D::readFromBinary(in); }

float BREL3DBeamEdge::scalarValue(ValueStatus& status, int index, int set) const
{
    // An edge shows what its owner shows, so an edge of a beam answers the beam's value. Without
    // an owner the version in Geometric is called by name, passing over the direct base class.
    if (Geometric* o = owner())
        return o->scalarValue(status, index, set);
    return Geometric::scalarValue(status, index, set);
}

void BREL3DBeamEdge::storeText(std::ostream& out) const { FEViewLineEdge::storeText(out); }
void BREL3DBeamEdge::storeBinary(std::streambuf& out) const { FEViewLineEdge::storeBinary(out); }
void BREL3DBeamEdge::readFromText(std::istream& in) { FEViewLineEdge::readFromText(in); }
void BREL3DBeamEdge::readFromBinary(std::streambuf& in) { FEViewLineEdge::readFromBinary(in); }

// ---- beams and groups -------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(BREL3DBeam, FEViewPosition, 602)
FEVIEW_DEFINE_PERSISTENT(BREL3DBeamGroup, FEViewPosition, 607)
FEVIEW_DEFINE_PERSISTENT(BREL3DBeamFreeGroup, FEViewPosition, 608)

// A clone starts without children, so it has no vertices of its own to
// point at.
BREL3DBeam::BREL3DBeam(const BREL3DBeam& other) : FEViewPosition(other) {}

char* BREL3DBeam::getDisplayName(char* buffer, int length) const { return typedName(*this, "Stab", buffer, length); }

// Index 1 is the distance between the parameters of the two end vertices, in either order: 2.5 and
// 6.0 give 3.5. While one of the vertices is not set it is 0, with the status still VALUE_DEFINED.
// Any other index goes to the base class.
float BREL3DBeam::scalarValue(ValueStatus& status, int index, int set) const
{
    status = VALUE_DEFINED;
    if (index == 1) {
        if (!firstVertex || !lastVertex)
            return 0;
        return std::fabs(firstVertex->parameter - lastVertex->parameter);
    }
    return FEViewPosition::scalarValue(status, index, set);
}

// With edgesJoinOwnVertices set, the range is taken from the children other than edges. Bits 16 to
// 23 of the index are cleared before the children are asked, so 0x30002 reaches them as 2.
Box1D BREL3DBeam::scalarRange(ValueStatus& status, int index, int set) const
{
    if (!edgesJoinOwnVertices)
        return FEViewPosition::scalarRange(status, index, set);
    // FEViewPosition's range over every child, without the edges.
    const int own = index & ~0xff0000;
    Box1D result;
    int all = 0;
    for (int i = 0; i < count(); ++i) {
        Geometric* c = child(i);
        // Compares the address of the class record, so exactly this class is left out; a class
        // derived from it with a record of its own would still be counted.
        if (&c->classRecord() == &BREL3DBeamEdge::classDesc())
            continue;
        ValueStatus s = 0;
        Box1D r = c->scalarRange(s, own, set);
        // The status of every child asked is collected, but only defined ranges widen the result.
        // A child without values therefore influences the combined status without distorting the
        // limits.
        all |= s;
        if (s == VALUE_DEFINED)
            result.unite(r);
    }
    status = combineValueStatus(all);
    return result;
}

void BREL3DBeam::storeText(std::ostream& out) const { FEViewPosition::storeText(out); }
void BREL3DBeam::storeBinary(std::streambuf& out) const { FEViewPosition::storeBinary(out); }
void BREL3DBeam::readFromText(std::istream& in)
{
    // The pointers are cleared before the base class reads, so that they do not go on pointing at
    // vertices from before. Until they are set again, scalarValue answers 0 for index 1.
    firstVertex = lastVertex = nullptr;
    FEViewPosition::readFromText(in);
}
void BREL3DBeam::readFromBinary(std::streambuf& in)
{
    // Cleared first for the same reason as in the text form.
    firstVertex = lastVertex = nullptr;
    FEViewPosition::readFromBinary(in);
}

char* BREL3DBeamGroup::getDisplayName(char* buffer, int length) const
{
    return typedName(*this, "Stabzug", buffer, length);
}
void BREL3DBeamGroup::storeText(std::ostream& out) const { FEViewPosition::storeText(out); }
void BREL3DBeamGroup::storeBinary(std::streambuf& out) const { FEViewPosition::storeBinary(out); }
void BREL3DBeamGroup::readFromText(std::istream& in) { FEViewPosition::readFromText(in); }
void BREL3DBeamGroup::readFromBinary(std::streambuf& in) { FEViewPosition::readFromBinary(in); }

char* BREL3DBeamFreeGroup::getDisplayName(char* buffer, int length) const
{
    return typedName(*this, "Stabgruppe", buffer, length);
}
void BREL3DBeamFreeGroup::storeText(std::ostream& out) const { FEViewPosition::storeText(out); }
void BREL3DBeamFreeGroup::storeBinary(std::streambuf& out) const { FEViewPosition::storeBinary(out); }
void BREL3DBeamFreeGroup::readFromText(std::istream& in) { FEViewPosition::readFromText(in); }
void BREL3DBeamFreeGroup::readFromBinary(std::streambuf& in) { FEViewPosition::readFromBinary(in); }

// ---- nodes ------------------------------------------------------------------------

FEVIEW_DEFINE_PERSISTENT(BREL3DNode, FEViewNode3D, 605)
FEVIEW_DEFINE_PERSISTENT(BREL3DConstraintNode, BREL3DNode, 606)
FEVIEW_DEFINE_PERSISTENT(BREL3DSpringNode, FEViewNode3D, 609)

BREL3DNode::BREL3DNode(int n, const Vec3& p, int model) : FEViewNode3D(n, p), modelIndex(model) {}
// The copy refers to the same entry of the model, so it asks the view for the same values as the
// original.
BREL3DNode::BREL3DNode(const BREL3DNode& other) : FEViewNode3D(other), modelIndex(other.modelIndex) {}

const char* BREL3DNode::typeWord() const { return "Knoten"; }
const char* BREL3DConstraintNode::typeWord() const { return "Lagerknoten"; }

// The word comes from typeWord(), which keeps the naming in one place for plain nodes and support
// nodes.
char* BREL3DNode::getDisplayName(char* buffer, int length) const
{
    return typedName(*this, typeWord(), buffer, length);
}

float BREL3DNode::pointScalarValue(ValueStatus& status, int index, int) const
{
    if (!currentBeamView()) {
        status = VALUE_NONE;
        return 0;
    }
    // The kind comes from valueKind() instead of being fixed as it is for vertices (0) and spring
    // nodes (2).
    return currentBeamView()->value(valueKind(), modelIndex, &status, index);
}

Vec3 BREL3DNode::pointVectorValue(ValueStatus& status, int, int) const
{
    status = VALUE_NONE;
    return Vec3(0, 0, 0);
}

// Nothing is added to what FEViewNode3D stores, so modelIndex is not written here.
void BREL3DNode::storeText(std::ostream& out) const { FEViewNode3D::storeText(out); }
void BREL3DNode::storeBinary(std::streambuf& out) const { FEViewNode3D::storeBinary(out); }
void BREL3DNode::readFromText(std::istream& in) { FEViewNode3D::readFromText(in); }
void BREL3DNode::readFromBinary(std::streambuf& in) { FEViewNode3D::readFromBinary(in); }

// These four call FEViewNode3D directly and pass over BREL3DNode. That gives the same result as
// long as BREL3DNode adds no data of its own; data added there would not reach support nodes.
void BREL3DConstraintNode::storeText(std::ostream& out) const { FEViewNode3D::storeText(out); }
void BREL3DConstraintNode::storeBinary(std::streambuf& out) const { FEViewNode3D::storeBinary(out); }
void BREL3DConstraintNode::readFromText(std::istream& in) { FEViewNode3D::readFromText(in); }
void BREL3DConstraintNode::readFromBinary(std::streambuf& in) { FEViewNode3D::readFromBinary(in); }

BREL3DSpringNode::BREL3DSpringNode(int n, const Vec3& p, int model) : FEViewNode3D(n, p), modelIndex(model) {}
BREL3DSpringNode::BREL3DSpringNode(const BREL3DSpringNode& other)
    : FEViewNode3D(other), modelIndex(other.modelIndex)
{
}

char* BREL3DSpringNode::getDisplayName(char* buffer, int length) const
{
    return typedName(*this, "Feder", buffer, length);
}

// Spring nodes derive from FEViewNode3D and not from BREL3DNode, so they carry their own model
// index and their own copy of this query, with kind 2.
float BREL3DSpringNode::pointScalarValue(ValueStatus& status, int index, int) const
{
    if (!currentBeamView()) {
        status = VALUE_NONE;
        return 0;
    }
    return currentBeamView()->value(2, modelIndex, &status, index);
}

// There is no vector value for a spring; the zero vector is only a filler beside VALUE_NONE.
Vec3 BREL3DSpringNode::pointVectorValue(ValueStatus& status, int, int) const
{
    status = VALUE_NONE;
    return Vec3(0, 0, 0);
}

// As with the other nodes, only the data of the base class is written, without modelIndex.
void BREL3DSpringNode::storeText(std::ostream& out) const { FEViewNode3D::storeText(out); }
void BREL3DSpringNode::storeBinary(std::streambuf& out) const { FEViewNode3D::storeBinary(out); }
void BREL3DSpringNode::readFromText(std::istream& in) { FEViewNode3D::readFromText(in); }
void BREL3DSpringNode::readFromBinary(std::streambuf& in) { FEViewNode3D::readFromBinary(in); }
