// The attachment lists between nodes and vertex nodes: the list a node
// holds, the link each vertex node holds, a cursor over a node's list, and
// their stream forms.  Neither side owns the other.
#include "feview/fevertex.h"

#include <istream>
#include <ostream>

#include "objlib/idcontext.h"
#include "objlib/objstream.h"

namespace {

// One reference through the active writing context; nothing without one.
void storeRefText(std::ostream& out, const Thing* object)
{
    if (ObjWriteContext* c = activeWriteContext)
        c->writeRef(out, object, c->idOf(object));
}

// One reference through the active reading context, checked as T; null
// without a context, for a null reference or for an object of another class.
template <class T> T* readRefText(std::istream& in)
{
    ObjReadContext* c = activeReadContext;
    if (!c)
        return nullptr;
    Thing* t = c->readRef(in);
    return t ? static_cast<T*>(t->castToChecked(T::classDesc())) : nullptr;
}

} // namespace

// ---- VertexNodeList ---------------------------------------------------------------

VertexNodeList::VertexNodeList(std::istream& in, FEViewNode3D* owner)
{
    FEViewVertexNode3D* member = readRefText<FEViewVertexNode3D>(in);
    if (member && owner)
        attach(member, owner);
}

VertexNodeList::VertexNodeList(std::streambuf&, FEViewNode3D*) {}

void VertexNodeList::detachAll()
{
    for (FEViewVertexNode3D* m = first; m;) {
        FEViewVertexNode3D* next = m->nextInNode;
        m->node = nullptr;
        m->nextInNode = nullptr;
        m = next;
    }
}

VertexNodeList& VertexNodeList::clear()
{
    detachAll();
    first = nullptr;
    return *this;
}

void VertexNodeList::attach(FEViewVertexNode3D* member, FEViewNode3D* owner)
{
    if (!member || !owner || member->node == owner)
        return;
    if (member->node)
        member->node->vertexNodes.clear();
    member->nextInNode = first;
    first = member;
    member->node = owner;
}

void VertexNodeList::remove(FEViewVertexNode3D* member)
{
    if (member)
        removeLink(member);
}

void VertexNodeList::removeLink(VertexNodeLink* link)
{
    if (!link)
        return;
    FEViewVertexNode3D** at = &first;
    while (*at && static_cast<VertexNodeLink*>(*at) != link)
        at = &(*at)->nextInNode;
    if (!*at)
        return;
    *at = link->nextInNode;
    link->node = nullptr;
}

int VertexNodeList::count() const
{
    int n = 0;
    for (const FEViewVertexNode3D* m = first; m; m = m->nextInNode)
        ++n;
    return n;
}

void VertexNodeList::storeText(std::ostream& out) const { storeRefText(out, first); }

void VertexNodeList::storeBinary(std::streambuf&) const {}

void VertexNodeList::readFromText(std::istream& in)
{
    clear();
    readRefText<FEViewVertexNode3D>(in);
}

void VertexNodeList::readFromBinary(std::streambuf&) { clear(); }

VertexNodeList* VertexNodeList::constructFromText(std::istream& in, FEViewNode3D* owner)
{
    auto* list = new VertexNodeList(in, owner);
    if (!in.fail())
        return list;
    list->detachAll();
    delete list;
    return nullptr;
}

VertexNodeList* VertexNodeList::constructFromBinary(std::streambuf& in, FEViewNode3D* owner)
{
    BinaryTransfer transfer;
    auto* list = new VertexNodeList(in, owner);
    if (binaryOk())
        return list;
    list->detachAll();
    delete list;
    return nullptr;
}

// ---- VertexNodeLink ---------------------------------------------------------------

VertexNodeLink::VertexNodeLink(std::istream& in, FEViewVertexNode3D* member)
{
    FEViewNode3D* to = readRefText<FEViewNode3D>(in);
    if (to && member)
        attach(member, to);
}

VertexNodeLink::VertexNodeLink(std::streambuf&, FEViewVertexNode3D*) {}

void VertexNodeLink::unlink()
{
    if (!node)
        return;
    FEViewVertexNode3D** at = &node->vertexNodes.first;
    while (*at && static_cast<VertexNodeLink*>(*at) != this)
        at = &(*at)->nextInNode;
    if (*at)
        *at = nextInNode;
    nextInNode = nullptr;
}

VertexNodeLink& VertexNodeLink::detach()
{
    unlink();
    node = nullptr;
    return *this;
}

void VertexNodeLink::attach(FEViewVertexNode3D* member, FEViewNode3D* to)
{
    if (!member || !to || node == to)
        return;
    to->vertexNodes.attach(member, to);
}

void VertexNodeLink::storeText(std::ostream& out) const { storeRefText(out, node); }

void VertexNodeLink::storeBinary(std::streambuf&) const {}

void VertexNodeLink::readFromText(std::istream& in)
{
    unlink();
    node = nullptr;
    readRefText<FEViewNode3D>(in);
}

void VertexNodeLink::readFromBinary(std::streambuf&)
{
    unlink();
    node = nullptr;
}

VertexNodeLink* VertexNodeLink::constructFromText(std::istream& in, FEViewVertexNode3D* member)
{
    auto* link = new VertexNodeLink(in, member);
    if (!in.fail())
        return link;
    delete link;
    return nullptr;
}

VertexNodeLink* VertexNodeLink::constructFromBinary(std::streambuf& in, FEViewVertexNode3D* member)
{
    BinaryTransfer transfer;
    auto* link = new VertexNodeLink(in, member);
    if (binaryOk())
        return link;
    delete link;
    return nullptr;
}

// ---- VertexNodeCursor -------------------------------------------------------------

void VertexNodeCursor::reset()
{
    current = node ? node->vertexNodes.first : nullptr;
    next = current ? current->nextInNode : nullptr;
}

void VertexNodeCursor::advance()
{
    current = next;
    next = current ? current->nextInNode : nullptr;
}

int VertexNodeCursor::count() const { return node ? node->vertexNodes.count() : 0; }
