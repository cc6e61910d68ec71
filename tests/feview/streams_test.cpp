// Class records and the text and binary stream forms of the FE view and
// beam view classes: every concrete class reads back equal, a wrong class
// or a cut stream fails and frees what was read.
#include <memory>
#include <vector>

#include "feview/beamview.h"
#include "feview/fecell.h"
#include "feview/feedge.h"
#include "feview/feelement2d.h"
#include "feview/felayer.h"
#include "feview/felinecut.h"
#include "feview/fepart.h"
#include "feview/fevertex.h"
#include "feview_fixture.h"
#include "geometry/geostream.h"
#include "objlib/classlookup.h"

using namespace fvtest;

namespace {

// Frees the points an edge read from a stream made for itself.
void freeReadPoint(Point* p, std::vector<Point*>& done)
{
    if (p == sharedOriginPoint())
        return;
    for (Point* d : done)
        if (d == p)
            return;
    done.push_back(p);
    delete p;
}

void freeReadPoints(Thing* t)
{
    std::vector<Point*> done;
    if (auto* e = t->tryCastTo<FEViewEdge>()) {
        freeReadPoint(e->start, done);
        freeReadPoint(e->end, done);
    }
    if (auto* c = t->tryCastTo<Triangle3D>())
        for (Point* p : {c->a, c->b, c->c})
            freeReadPoint(p, done);
    if (auto* q = t->tryCastTo<Quadrilateral3D>())
        for (Point* p : {q->a, q->b, q->c, q->d})
            freeReadPoint(p, done);
}

std::vector<std::unique_ptr<Thing>> samples(Point3D* a, Point3D* b)
{
    std::vector<std::unique_ptr<Thing>> v;
    auto* edge = new FEViewEdge();
    edge->start = a, edge->end = b, edge->FEViewObjectDesc::number = 15;
    v.emplace_back(edge);
    auto* area = new FEViewAreaEdge();
    area->start = b, area->FEViewObjectDesc::number = 3;
    v.emplace_back(area);
    auto* line = new FEViewLineEdge();
    line->start = a, line->end = b, line->startParam = 0.5f, line->endParam = 2.25f;
    v.emplace_back(line);
    auto* beamEdge = new BREL3DBeamEdge();
    beamEdge->start = a, beamEdge->end = b, beamEdge->startParam = 1, beamEdge->endParam = 4;
    v.emplace_back(beamEdge);

    v.emplace_back(new FEViewVertex3D(7, Vec3(1.5f, 2, 3)));
    auto* vn = new FEViewVertexNode3D();
    vn->x = 4;
    v.emplace_back(vn);
    auto* av = new FEViewAreaVertex3D();
    av->u = 0.25f, av->v = 0.75f, av->FEViewObjectDesc::number = 9, av->index = 2;
    v.emplace_back(av);
    v.emplace_back(new FEViewNode3D(12, Vec3(-1, 0, 2)));
    v.emplace_back(new FEViewLineVertex3D(4, Vec3(3, 0, 0), 3.0f, 66));
    v.emplace_back(new BREL3DBeamVertex(5, Vec3(2.5f, 0, 0), 2.5f, 4, 65));
    v.emplace_back(new BREL3DNode(65, Vec3(0, 0, 0), 0));
    v.emplace_back(new BREL3DConstraintNode(66, Vec3(4, 0, 0), 1));
    v.emplace_back(new BREL3DSpringNode(32, Vec3(2, 0, 0), 0));

    auto* part = new FEViewPart(3, "Teil");
    part->adopt(new FEViewVertex3D(1, Vec3(1, 1, 1)));
    part->adopt(new FEViewNode3D(2, Vec3(2, 2, 2)));
    v.emplace_back(part);
    auto* pos = new FEViewPosition(4, "Lage");
    pos->adopt(new FEViewPart(5, "innen"));
    v.emplace_back(pos);
    v.emplace_back(new FEViewLine());
    auto* world = new FEViewWorld(1, "Welt");
    world->adopt(new FEViewLineVertex3D(8, Vec3(1, 0, 0), 1, -1));
    v.emplace_back(world);
    auto* beam = new BREL3DBeam(2, "Abschnitt 2");
    beam->adopt(new BREL3DBeamVertex(3, Vec3(1, 0, 0), 1, 2, -1));
    v.emplace_back(beam);
    v.emplace_back(new BREL3DBeamGroup(0, "Stahltr\x84ger"));
    v.emplace_back(new BREL3DBeamFreeGroup());
    auto* view = new BREL3DView(1, "Stahltr\x84ger", nullptr);
    view->adopt(new BREL3DConstraintNode(65, Vec3(0, 0, 0), 0));
    v.emplace_back(view);

    auto* cut = new FEViewLineCut();
    cut->cutStart = Vec3(0, 0, 0), cut->cutEnd = Vec3(10, 0, 0);
    v.emplace_back(cut);
    v.emplace_back(new FEViewPlaneLineCut());
    auto* seg = new FEViewLineCutAreaSegment();
    seg->start = a, seg->end = b, seg->startParam = 2, seg->endParam = 5;
    v.emplace_back(seg);
    auto* tri = new FEViewTri3D();
    tri->a = a, tri->b = b, tri->tag = 5;
    v.emplace_back(tri);
    auto* atri = new FEViewAreaTri3D();
    atri->cornerUV[1] = Vec2(1, 0), atri->tag = 5;
    v.emplace_back(atri);
    v.emplace_back(new FEViewQuad3D(4, a, b, b, a, 9));
    v.emplace_back(new FEViewLayer());
    v.emplace_back(new FEViewLayerType(nullptr, 2, "Lastfall"));
    v.emplace_back(new FEViewLayerList(1, "Ergebnisse", "R", "/tmp/x/", "KORDANTE", 200, 100, nullptr, nullptr));
    v.emplace_back(new FEViewVertex2D(3, 1, 2));
    v.emplace_back(new FEViewVertexNode2D());
    v.emplace_back(new FEViewAreaVertex2D());
    v.emplace_back(new FEViewNode2D());
    auto* lv2 = new FEViewLineVertex2D();
    lv2->parameter = 1.5f, lv2->nodeNumber = -1;
    v.emplace_back(lv2);
    auto* tri2 = new FEViewTri2D();
    tri2->a = a, tri2->tag = 3;
    v.emplace_back(tri2);
    v.emplace_back(new FEViewQuad2D(2, a, b, b, a, 1));
    auto* aquad = new FEViewAreaQuad3D();
    aquad->cornerUV[2] = Vec2(1, 1);
    v.emplace_back(aquad);
    return v;
}

} // namespace

TEST(FEViewStreams, EveryClassReadsBackEqualInTextAndBinary)
{
    Point3D a(0, 0, 0), b(4, 0, 1);
    for (auto& o : samples(&a, &b)) {
        const char* name = o->classRecord().name;
        // Objects stand in a longer stream: a line end follows.
        std::istringstream text(textOf(o.get()) + "\n");
        std::unique_ptr<Thing> t(readThing(text));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(&t->classRecord(), &o->classRecord()) << name;
        EXPECT_EQ(textOf(t.get()), textOf(o.get())) << name;
        std::stringbuf bin(binaryOf(o.get()));
        std::unique_ptr<Thing> r(readThingBin(bin));
        ASSERT_NE(r, nullptr) << name;
        EXPECT_TRUE(binaryOk()) << name;
        EXPECT_EQ(binaryOf(r.get()), binaryOf(o.get())) << name;
        freeReadPoints(t.get());
        freeReadPoints(r.get());
    }
}

TEST(FEViewStreams, ClonesAndNewInstancesKeepTheirClass)
{
    Point3D a(0, 0, 0), b(1, 0, 0);
    for (auto& o : samples(&a, &b)) {
        std::unique_ptr<Thing> c(o->clone());
        std::unique_ptr<Thing> n(o->newInstance());
        EXPECT_EQ(&c->classRecord(), &o->classRecord());
        EXPECT_EQ(&n->classRecord(), &o->classRecord());
        // A clone of a part starts without children: it owns nothing shared.
        if (auto* g = static_cast<Geometric*>(c.get())->asGroup()) {
            EXPECT_EQ(g->count(), 0) << o->classRecord().name;
        }
    }
}

TEST(FEViewStreams, RegisteredUnderTheirNumbers)
{
    const std::pair<const char*, uint32_t> classes[] = {
        {"FEViewEdge", 553},      {"FEViewAreaEdge", 573},     {"FEViewLineEdge", 571},
        {"FEViewLine", 574},      {"FEViewPart", 560},         {"FEViewWorld", 564},
        {"FEViewPosition", 565},  {"FEViewVertex3D", 551},     {"FEViewVertexNode3D", 559},
        {"FEViewAreaVertex3D", 582}, {"FEViewNode3D", 580},    {"FEViewLineVertex3D", 581},
        {"BREL3DView", 601},      {"BREL3DBeam", 602},         {"BREL3DBeamEdge", 603},
        {"BREL3DBeamVertex", 604}, {"BREL3DNode", 605},        {"BREL3DConstraintNode", 606},
        {"BREL3DBeamGroup", 607}, {"BREL3DBeamFreeGroup", 608}, {"BREL3DSpringNode", 609},
        {"FEViewLineCut", 566},   {"FEViewPlaneLineCut", 585}, {"FEViewLineCutAreaSegment", 567},
        {"FEViewTri3D", 555},     {"FEViewQuad3D", 557},       {"FEViewAreaTri3D", 583},
        {"FEViewAreaQuad3D", 584},    {"FEViewVertex2D", 550},     {"FEViewVertexNode2D", 558},
        {"FEViewAreaVertex2D", 572},  {"FEViewNode2D", 569},       {"FEViewLineVertex2D", 570},
        {"FEViewTri2D", 554},         {"FEViewQuad2D", 556},       {"FEViewLayer", 561},
        {"FEViewLayerType", 562},     {"FEViewLayerList", 563},
    };
    for (auto [name, number] : classes) {
        const ClassDesc* byName = findClassByName(name);
        ASSERT_NE(byName, nullptr) << name;
        EXPECT_EQ(byName->number, number) << name;
        EXPECT_EQ(findClassByNumber(number), byName) << name;
        EXPECT_NE(byName->prototype, nullptr) << name;
    }
}

TEST(FEViewStreams, KindTestsFollowTheBases)
{
    FEViewAreaEdge area;
    FEViewLineEdge line;
    EXPECT_TRUE(area.isKindOf(FEViewEdge::classDesc()));
    EXPECT_TRUE(line.isKindOf(FEViewEdge::classDesc()));
    EXPECT_FALSE(area.isKindOf(FEViewLineEdge::classDesc()));
    EXPECT_TRUE(line.isKindOf(LineSegment::classDesc()));
    BREL3DConstraintNode c;
    EXPECT_TRUE(c.isKindOf(BREL3DNode::classDesc()));
    EXPECT_TRUE(c.isKindOf(FEViewNode3D::classDesc()));
    BREL3DSpringNode s;
    EXPECT_FALSE(s.isKindOf(BREL3DNode::classDesc()));
    BREL3DView v;
    EXPECT_TRUE(v.isKindOf(FEViewWorld::classDesc()));
    EXPECT_TRUE(v.isKindOf(GeoGroup::classDesc()));
}

TEST(FEViewStreams, WrongClassAndCutStreamsFailCleanly)
{
    RecordingErrors errors;
    FEViewPart part(3, "x");
    std::istringstream text(textOf(&part));
    EXPECT_EQ(readFEViewEdgeFromText(text), nullptr);
    EXPECT_TRUE(text.fail());
    EXPECT_EQ(errors.lastCode(), 0x2004u);

    std::stringbuf bin(binaryOf(&part));
    EXPECT_EQ(readFEViewNode3DFromBinary(bin), nullptr);
    EXPECT_FALSE(binaryOk());

    // A class number nobody registered.
    std::string unknown = binaryOf(&part);
    unknown[0] = char(0x7f), unknown[1] = char(0x7f);
    std::stringbuf unknownBuf(unknown);
    EXPECT_EQ(readThingBin(unknownBuf), nullptr);

    // Every cut of a scene's binary and text forms fails without a leak.
    BREL3DView view(1, "v", nullptr);
    auto* group = new BREL3DBeamGroup(0, "g");
    view.adopt(group);
    auto* beam = new BREL3DBeam(1, "Abschnitt 1");
    group->adopt(beam);
    beam->adopt(new BREL3DBeamVertex(1, Vec3(0, 0, 0), 0, 0, 65));
    view.adopt(new BREL3DConstraintNode(65, Vec3(0, 0, 0), 0));
    const std::string full = binaryOf(&view);
    for (size_t n = 4; n < full.size(); n += 3) {
        std::stringbuf cut(full.substr(4, n - 4));
        EXPECT_EQ(BREL3DView::constructFromBinary(cut), nullptr) << n;
    }
    const std::string words = textOf(&view);
    const size_t body = words.find('\n') + 1;
    for (size_t n = body; n + 1 < words.size(); n += 5) {
        std::istringstream cut(words.substr(body, n - body));
        EXPECT_EQ(BREL3DView::constructFromText(cut), nullptr) << n;
    }
    // An absurd child count is refused before anything is allocated.
    std::istringstream huge("\xAE" "1\xAF\n\xAE" "a\xAF\n999999999 999999999\n");
    EXPECT_EQ(FEViewPart::constructFromText(huge), nullptr);
}

TEST(FEViewStreams, VertexTextBodyAndDescriptorForms)
{
    std::ostringstream plane;
    FEViewVertex2D(3, 1, 2).storeText(plane);
    EXPECT_EQ(plane.str(), "\xAE" "3\xAF\n-1\n1 2\n");
    // The abstract layer part has a record but no prototype.
    const ClassDesc* layerPart = findClassByNumber(568);
    ASSERT_NE(layerPart, nullptr);
    EXPECT_EQ(layerPart->prototype, nullptr);
    FEViewVertex3D v(7, Vec3(1.5f, 2, 3));
    std::ostringstream out;
    v.storeText(out);
    EXPECT_EQ(out.str(), "\xAE" "7\xAF\n-1\n1.5 2 3\n");
    std::istringstream in(out.str());
    FEViewVertex3D back(in);
    EXPECT_EQ(back.number(), 7);
    EXPECT_EQ(back.index, -1);
    EXPECT_EQ(back.x, 1.5f);

    // Lenient numbers: digits behind letters, none at all, a plain number.
    const std::pair<const char*, int> numbers[] = {
        {"\xAE" "abc12\xAF", 12}, {"\xAE" "xyz\xAF", 0}, {"42", 42}, {"\xAE" "-5\xAF", -5}, {"\xAE" "7 x\xAF", 0}};
    for (auto [text, want] : numbers) {
        std::istringstream s(text);
        int32_t n = -99;
        ASSERT_TRUE(readLenientNumber(s, &n)) << text;
        EXPECT_EQ(n, want) << text;
    }
}

TEST(FEViewStreams, WorldReadsChildrenThroughTheDefaultHook)
{
    std::ostringstream children;
    children << "\xAE" "1\xAF\n\xAE" "w\xAF\n2\n";
    children << "\xAE" "FEViewVertex3D\xAF\n";
    FEViewVertex3D(3, Vec3(1, 0, 0)).storeText(children);
    children << "\xAE" "FEViewNode3D\xAF\n";
    FEViewNode3D(4, Vec3(2, 0, 0)).storeText(children);
    std::istringstream in(children.str());
    FEViewWorld w(in, defaultWorldHook());
    ASSERT_EQ(w.count(), 2);
    EXPECT_EQ(w.child(0)->owner(), &w);
    EXPECT_EQ(w.child(1)->number(), 4);
}
