// The beam view scene built from an access record of three spans: parts,
// nodes and vertices with their numbers and marks, and value requests that
// end in the value function of the current beam view.
#include <cmath>
#include <vector>

#include "feview/beamview.h"
#include "feview_fixture.h"

namespace {

// Three sections of 4, 5 and 4 m with result points every metre; a
// section's last point and the next section's first share an abscissa.
struct Beam {
    struct Point {
        int section;
        double x, r;
    };
    std::vector<Point> points;
    std::vector<Point> supports;
    int sections[3] = {1, 2, 3};
    Beam()
    {
        const double start[3] = {0, 4, 9}, length[3] = {4, 5, 4};
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k <= int(length[s]); ++k)
                points.push_back({s, start[s] + k, k / length[s]});
        supports = {{0, 0, 0}, {0, 4, 1}, {1, 9, 1}, {2, 13, 1}};
    }
};
Beam beam;

void* section(const std::vector<Beam::Point>& list, int i, double* x, double* r)
{
    if (i < 0 || i >= int(list.size()))
        return nullptr;
    *x = list[size_t(i)].x;
    *r = list[size_t(i)].r;
    return &beam.sections[list[size_t(i)].section];
}
void* pointSection(int i, double* x, double* r, int*) { return section(beam.points, i, x, r); }
void* supportSection(int i, double* x, double* r, int*) { return section(beam.supports, i, x, r); }
int32_t sectionNumber(void* s) { return s ? *static_cast<int*>(s) : -1; }

// Value of column c at beam point i: 1000 * kind + 10 * index + c - 2000.
float value(int kind, int index, ValueStatus* status, int column)
{
    *status = VALUE_DEFINED;
    return float(1000 * kind + 10 * index + (column - 2000));
}

BeamViewAccess access()
{
    BeamViewAccess a = Default_Beam_View_Access();
    a.viewName = "Stahltr\x84ger";
    a.valueFunction = value;
    a.pointCount = int(beam.points.size());
    a.pointSection = pointSection;
    a.sectionNumber = sectionNumber;
    a.tolerance = 2.5e-6;
    a.supportCount = int(beam.supports.size());
    a.supportSection = supportSection;
    return a;
}

template <class T> std::vector<T*> childrenOf(GeoGroup* g)
{
    std::vector<T*> out;
    for (int i = 0; i < g->count(); ++i)
        if (auto* t = g->child(i)->tryCastTo<T>())
            out.push_back(t);
    return out;
}

} // namespace

TEST(BeamView, ThreeSpansGiveOneBeamPerSectionAndTwoVerticesPerStep)
{
    BeamViewAccess a = access();
    BREL3DView* view = Build_Beam_View(&a);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(currentBeamView(), view);
    EXPECT_EQ(currentWorld(), view);
    ASSERT_EQ(view->count(), 1 + 4);
    BREL3DBeamGroup* group = currentBeamGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->owner(), view);
    auto beams = childrenOf<BREL3DBeam>(group);
    ASSERT_EQ(beams.size(), 3u);
    const int steps[3] = {4, 5, 4};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(beams[size_t(s)]->number(), s + 1);
        EXPECT_EQ(childrenOf<BREL3DBeamVertex>(beams[size_t(s)]).size(), size_t(2 * steps[s]));
        EXPECT_EQ(childrenOf<BREL3DBeamEdge>(beams[size_t(s)]).size(), size_t(steps[s]));
        ValueStatus st = 0;
        EXPECT_FLOAT_EQ(beams[size_t(s)]->scalarValue(st, 1, 0), float(steps[s]));
        EXPECT_EQ(st, VALUE_DEFINED);
    }
    ValueStatus st = 0;
    EXPECT_FLOAT_EQ(group->scalarValue(st, 1, 0), 13.0f);

    // Nodes: A at the start, B at the end of section 1 (= start of 2), ...
    auto nodes = childrenOf<BREL3DConstraintNode>(view);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0]->number(), 'A');
    EXPECT_EQ(nodes[1]->number(), 'B');
    EXPECT_EQ(nodes[2]->number(), 'C');
    EXPECT_EQ(nodes[3]->number(), 'D');
    char name[40];
    EXPECT_STREQ(nodes[1]->getDisplayName(name, sizeof name), "Lagerknoten 66");

    // Marks of the end vertices, numbers = point index + 1, owners.
    auto v1 = childrenOf<BREL3DBeamVertex>(beams[0]);
    EXPECT_FLOAT_EQ(v1.front()->pointScalarValue(st, 2, 0), 65.5f);
    EXPECT_FLOAT_EQ(v1[1]->pointScalarValue(st, 2, 0), -0.5f);
    EXPECT_EQ(beams[0]->firstVertex, v1.front());
    EXPECT_EQ(beams[0]->lastVertex, v1.back());
    EXPECT_EQ(v1.back()->nodeNumber, 66);
    EXPECT_EQ(v1.front()->number(), 1);
    EXPECT_EQ(v1.front()->pointIndex, 0);
    auto e1 = childrenOf<BREL3DBeamEdge>(beams[0]);
    EXPECT_EQ(v1.front()->owner(), e1.front());
    EXPECT_EQ(e1.front()->owner(), beams[0]);
    EXPECT_FLOAT_EQ(e1.back()->endParameter(), 4.0f);

    // Every value request ends in the view's value function.
    EXPECT_FLOAT_EQ(v1[3]->pointScalarValue(st, 2011, 0), 10.0f * 2 + 11);
    EXPECT_EQ(st, VALUE_DEFINED);
    EXPECT_FLOAT_EQ(nodes[1]->pointScalarValue(st, 2000, 0), 1000.0f + 10);
    ASSERT_EQ(Delete_Beam_View(view), 1);
    EXPECT_EQ(currentBeamView(), nullptr);
    EXPECT_EQ(currentWorld(), nullptr);
    EXPECT_FLOAT_EQ(BREL3DNode(65, Vec3(0, 0, 0), 0).pointScalarValue(st, 1000, 0), 0.0f);
    EXPECT_EQ(st, VALUE_NONE);
}

TEST(BeamView, EmptyAndFailingAccessRecords)
{
    EXPECT_EQ(Build_Beam_View(nullptr), nullptr);
    BeamViewAccess d = Default_Beam_View_Access();
    BREL3DView* empty = Build_Beam_View(&d);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->count(), 1);
    EXPECT_EQ(static_cast<GeoGroup*>(empty->child(0)->asGroup())->count(), 0);
    Delete_Beam_View(empty);
    EXPECT_EQ(Delete_Beam_View(nullptr), 0);

    // A point without a section fails the whole build.
    BeamViewAccess a = access();
    a.pointCount += 1;
    EXPECT_EQ(Build_Beam_View(&a), nullptr);
    EXPECT_EQ(currentBeamView(), nullptr);
}

TEST(BeamView, ASecondSceneAnswersThroughTheCurrentView)
{
    BeamViewAccess a = access();
    BREL3DView* first = Build_Beam_View(&a);
    a.valueFunction = nullptr;
    BREL3DView* second = Build_Beam_View(&a);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(currentBeamView(), first);
    ValueStatus st = 0;
    EXPECT_FLOAT_EQ(second->value(0, 0, &st, 2000), 0.0f);
    EXPECT_EQ(st, VALUE_NONE);
    Delete_Beam_View(second);
    EXPECT_EQ(currentBeamView(), first);
    Delete_Beam_View(first);
}

TEST(FEViewParts, DisplayNamesPathsAndPositionValues)
{
    FEViewObjectDesc d;
    char b[20];
    d.number = 1234;
    EXPECT_EQ(d.getDisplayName(b, 0, nullptr), nullptr);
    EXPECT_STREQ(d.getDisplayName(b, 3, nullptr), "12");
    d.number = 7;
    EXPECT_STREQ(d.getDisplayName(b, 20, "Knoten"), "Knoten 7");
    EXPECT_STREQ(d.getDisplayName(b, 7, "Knoten"), "Knoten");
    EXPECT_STREQ(d.getDisplayName(b, 6, "Knoten"), "Knote");
    FEViewPart p;
    EXPECT_STREQ(p.getDisplayName(b, sizeof b), "-1");
    FEViewLineEdge e;
    e.FEViewObjectDesc::number = 15;
    EXPECT_STREQ(e.getDisplayName(b, 2), "1");

    // Path {3, 5}: part 3 nested in a plain group, child 5 inside it.
    FEViewPart root;
    auto* plain = new GeoGroup();
    root.add(plain);
    auto* three = new FEViewPart(3, "drei");
    plain->add(three);
    three->adopt(new FEViewVertex3D(5, Vec3(1, 2, 3)));
    const int path[2] = {3, 5};
    Geometric* found = root.findByPath(path, 2, nullptr, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->number(), 5);
    EXPECT_EQ(root.findByPath(path, 0, nullptr, nullptr), nullptr);
    // The part owns what it holds; the plain group does not.
    plain->removeAll();
    delete three;

    // Request 1 sums the defined answers and ORs the statuses.
    FEViewPosition pos;
    ValueStatus st = -1;
    EXPECT_FLOAT_EQ(pos.scalarValue(st, 1, 0), 0.0f);
    EXPECT_EQ(st, 0);
    auto* b1 = new BREL3DBeam(1, "a");
    b1->firstVertex = new BREL3DBeamVertex(1, Vec3(0, 0, 0), 0, 0, -1);
    b1->lastVertex = new BREL3DBeamVertex(2, Vec3(2.5f, 0, 0), 2.5f, 1, -1);
    b1->adopt(b1->firstVertex);
    b1->adopt(b1->lastVertex);
    pos.adopt(b1);
    pos.adopt(new BREL3DView()); // answers no value (8)
    EXPECT_FLOAT_EQ(pos.scalarValue(st, 1, 0), 2.5f);
    EXPECT_EQ(st, VALUE_DEFINED | VALUE_NONE);
}

TEST(FEViewNodes, AttachmentListsRunFromTheLatest)
{
    FEViewNode3D node;
    FEViewVertexNode3D a, c;
    auto* b = new FEViewVertexNode3D();
    EXPECT_EQ(node.attachmentCount(), 0);
    EXPECT_EQ(node.attachment(0), nullptr);
    node.vertexNodes.attach(&a, &node);
    node.vertexNodes.attach(b, &node);
    node.vertexNodes.attach(&c, &node);
    EXPECT_EQ(node.attachment(0), &c);
    EXPECT_EQ(node.attachment(2), &a);
    EXPECT_EQ(node.attachment(3), nullptr);
    EXPECT_EQ(a.attachment(0), &node);
    delete b;
    EXPECT_EQ(node.attachmentCount(), 2);
    EXPECT_EQ(node.attachment(1), &a);
    {
        FEViewNode3D other;
        other.vertexNodes.attach(&a, &other);
        EXPECT_EQ(node.attachmentCount(), 0);
        EXPECT_EQ(c.node, nullptr);
        EXPECT_EQ(a.node, &other);
    }
    EXPECT_EQ(a.node, nullptr);
}
