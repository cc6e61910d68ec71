// The attachment lists between nodes and vertex nodes: taking members out,
// the cursor, the link side, and the reference forms that travel only
// through the identity-preserving text contexts.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "feview/fevertex.h"
#include "feview_fixture.h"
#include "objlib/idcontext.h"

using namespace fvtest;

namespace {

std::vector<FEViewVertexNode3D*> members(const FEViewNode3D& n)
{
    std::vector<FEViewVertexNode3D*> out;
    VertexNodeCursor c{&n};
    for (c.reset(); c.current; c.advance())
        out.push_back(c.current);
    return out;
}

// Makes the given contexts the active ones for its lifetime.
struct ActiveContexts {
    ActiveContexts(ObjReadContext* r, ObjWriteContext* w)
    {
        activeReadContext = r;
        activeWriteContext = w;
    }
    ~ActiveContexts()
    {
        activeReadContext = nullptr;
        activeWriteContext = nullptr;
    }
};

} // namespace

TEST(VertexNodeLists, TakingMembersOut)
{
    FEViewNode3D node, other;
    FEViewVertexNode3D a, b, c, stranger;
    for (auto* m : {&a, &b, &c})
        node.vertexNodes.attach(m, &node); // list: c b a
    other.vertexNodes.attach(&stranger, &other);

    node.vertexNodes.remove(&stranger); // not in this list
    EXPECT_EQ(members(node), (std::vector<FEViewVertexNode3D*>{&c, &b, &a}));
    EXPECT_EQ(stranger.node, &other);

    node.vertexNodes.attach(&b, &node); // already there: keeps its place
    EXPECT_EQ(members(node), (std::vector<FEViewVertexNode3D*>{&c, &b, &a}));

    node.vertexNodes.remove(&c); // the first of three
    EXPECT_EQ(members(node), (std::vector<FEViewVertexNode3D*>{&b, &a}));
    EXPECT_EQ(c.node, nullptr);

    node.vertexNodes.removeLink(&a); // by its link
    EXPECT_EQ(members(node), (std::vector<FEViewVertexNode3D*>{&b}));
    EXPECT_EQ(a.node, nullptr);

    b.detach();
    EXPECT_EQ(node.vertexNodes.first, nullptr);
    EXPECT_EQ(b.node, nullptr);
}

TEST(VertexNodeLists, CursorAndLinkEnds)
{
    VertexNodeCursor none;
    EXPECT_EQ(none.count(), 0);
    none.reset();
    EXPECT_EQ(none.current, nullptr);

    FEViewNode3D node, other;
    VertexNodeCursor empty{&node};
    empty.reset();
    EXPECT_EQ(empty.current, nullptr);
    EXPECT_EQ(empty.next, nullptr);

    FEViewVertexNode3D a, b;
    a.attach(&a, &node);
    b.attach(&b, &node);
    EXPECT_EQ(empty.count(), 2);
    // Attaching a member of another node empties that node's whole list.
    FEViewVertexNode3D c;
    c.attach(&c, &other);
    other.vertexNodes.attach(&a, &other);
    EXPECT_EQ(node.vertexNodes.first, nullptr);
    EXPECT_EQ(b.node, nullptr);
    EXPECT_EQ(members(other), (std::vector<FEViewVertexNode3D*>{&a, &c}));

    // unlink leaves node as it was; detach clears it.
    a.unlink();
    EXPECT_EQ(a.node, &other);
    EXPECT_EQ(members(other), (std::vector<FEViewVertexNode3D*>{&c}));
    a.detach();
    EXPECT_EQ(a.node, nullptr);
}

TEST(VertexNodeLists, ReferencesTravelOnlyThroughTheContexts)
{
    FEViewNode3D node(7, Vec3(1, 2, 3));
    FEViewVertexNode3D member;
    node.vertexNodes.attach(&member, &node);

    // No context: nothing is written, a read list or link stays empty.
    std::ostringstream plain;
    node.vertexNodes.storeText(plain);
    member.VertexNodeLink::storeText(plain);
    EXPECT_EQ(plain.str(), "");
    std::istringstream nothing("");
    VertexNodeList* list = VertexNodeList::constructFromText(nothing, &node);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->first, nullptr);
    delete list;

    // Through the contexts: the link writes its node, which reads back as a
    // new node that the given member is attached to.
    std::string text;
    {
        ObjWriteContext w;
        ActiveContexts active(nullptr, &w);
        std::ostringstream out;
        member.VertexNodeLink::storeText(out);
        member.VertexNodeLink::storeText(out); // the second time by id only
        text = out.str();
    }
    EXPECT_EQ(text.rfind("&1\n", 0), 0u);
    EXPECT_NE(text.find("#1\n"), std::string::npos);
    {
        ObjReadContext r;
        ActiveContexts active(&r, nullptr);
        std::istringstream in(text);
        FEViewVertexNode3D readMember;
        VertexNodeLink* link = VertexNodeLink::constructFromText(in, &readMember);
        ASSERT_NE(link, nullptr);
        auto* readNode = readMember.node;
        ASSERT_NE(readNode, nullptr);
        EXPECT_NE(readNode, &node);
        EXPECT_EQ(readNode->number(), 7);
        EXPECT_EQ(readNode->vertexNodes.first, &readMember);
        EXPECT_EQ(link->node, nullptr); // the link itself stays unattached
        // The in-place reader reads the same node again but attaches nothing.
        readMember.VertexNodeLink::readFromText(in);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(readMember.node, nullptr);
        EXPECT_EQ(readNode->vertexNodes.first, nullptr);
        delete link;
        delete readNode;
    }

    // A reference to an object of another class is refused by the check.
    {
        FEViewVertex3D plainVertex(3, Vec3(0, 0, 0));
        std::ostringstream out;
        {
            ObjWriteContext w;
            ActiveContexts active(nullptr, &w);
            storeThing(out, &plainVertex);
        }
        RecordingErrors errors;
        ObjReadContext r;
        ActiveContexts active(&r, nullptr);
        std::istringstream in(out.str());
        FEViewNode3D owner;
        VertexNodeList read(in, &owner);
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.lastCode(), 0x2004u);
        EXPECT_EQ(owner.vertexNodes.first, nullptr);
        EXPECT_EQ(read.first, nullptr);
        delete r.lookup(1);
    }
}

TEST(VertexNodeLists, BinaryFormsCarryNothing)
{
    FEViewNode3D node;
    FEViewVertexNode3D member;
    node.vertexNodes.attach(&member, &node);
    std::stringbuf buf;
    node.vertexNodes.storeBinary(buf);
    member.VertexNodeLink::storeBinary(buf);
    EXPECT_EQ(buf.str(), "");
    member.VertexNodeLink::readFromBinary(buf);
    EXPECT_EQ(member.node, nullptr);
    EXPECT_EQ(node.vertexNodes.first, nullptr);
    VertexNodeLink* link = VertexNodeLink::constructFromBinary(buf, &member);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(member.node, nullptr);
    delete link;
}
