// Registration of the FE view classes and the beam view classes with the
// class registry, each concrete class with a default-constructed prototype.
// Every record is a function-local static, so nothing depends on the order
// in which the program's files are initialised.
#include "feview/beamview.h"
#include "feview/fecell.h"
#include "feview/feedge.h"
#include "feview/feelement2d.h"
#include "feview/fepart.h"
#include "feview/felayer.h"
#include "feview/felinecut.h"
#include "feview/fevertex.h"

void registerFEViewClasses()
{
    static const bool done = [] {
        registerGeometryClasses();
        registerClass(FEViewEdge::classDesc(), new FEViewEdge());
        registerClass(FEViewAreaEdge::classDesc(), new FEViewAreaEdge());
        registerClass(FEViewLineEdge::classDesc(), new FEViewLineEdge());
        registerClass(FEViewLine::classDesc(), new FEViewLine());
        registerClass(FEViewPart::classDesc(), new FEViewPart());
        registerClass(FEViewLayer::classDesc(), new FEViewLayer());
        registerClass(FEViewLayerPart::classDesc(), nullptr);
        registerClass(FEViewLayerType::classDesc(), new FEViewLayerType());
        registerClass(FEViewLayerList::classDesc(), new FEViewLayerList());
        registerClass(FEViewWorld::classDesc(), new FEViewWorld());
        registerClass(FEViewPosition::classDesc(), new FEViewPosition());
        registerClass(FEViewLineCutAreaSegment::classDesc(), new FEViewLineCutAreaSegment());
        registerClass(FEViewLineCut::classDesc(), new FEViewLineCut());
        registerClass(FEViewPlaneLineCut::classDesc(), new FEViewPlaneLineCut());
        // Vertices and nodes.
        registerClass(FEViewVertex3D::classDesc(), new FEViewVertex3D());
        registerClass(FEViewVertexNode3D::classDesc(), new FEViewVertexNode3D());
        registerClass(FEViewAreaVertex3D::classDesc(), new FEViewAreaVertex3D());
        registerClass(FEViewNode3D::classDesc(), new FEViewNode3D());
        registerClass(FEViewLineVertex3D::classDesc(), new FEViewLineVertex3D());
        registerClass(FEViewTri3D::classDesc(), new FEViewTri3D());
        registerClass(FEViewQuad3D::classDesc(), new FEViewQuad3D());
        registerClass(FEViewAreaTri3D::classDesc(), new FEViewAreaTri3D());
        registerClass(FEViewAreaQuad3D::classDesc(), new FEViewAreaQuad3D());
        // The plane elements.
        registerClass(FEViewVertex2D::classDesc(), new FEViewVertex2D());
        registerClass(FEViewVertexNode2D::classDesc(), new FEViewVertexNode2D());
        registerClass(FEViewAreaVertex2D::classDesc(), new FEViewAreaVertex2D());
        registerClass(FEViewNode2D::classDesc(), new FEViewNode2D());
        registerClass(FEViewLineVertex2D::classDesc(), new FEViewLineVertex2D());
        registerClass(FEViewTri2D::classDesc(), new FEViewTri2D());
        registerClass(FEViewQuad2D::classDesc(), new FEViewQuad2D());
        // The beam view.
        registerClass(BREL3DNode::classDesc(), new BREL3DNode());
        registerClass(BREL3DConstraintNode::classDesc(), new BREL3DConstraintNode());
        registerClass(BREL3DSpringNode::classDesc(), new BREL3DSpringNode());
        registerClass(BREL3DBeamVertex::classDesc(), new BREL3DBeamVertex());
        registerClass(BREL3DBeamEdge::classDesc(), new BREL3DBeamEdge());
        registerClass(BREL3DBeam::classDesc(), new BREL3DBeam());
        registerClass(BREL3DBeamGroup::classDesc(), new BREL3DBeamGroup());
        registerClass(BREL3DBeamFreeGroup::classDesc(), new BREL3DBeamFreeGroup());
        registerClass(BREL3DView::classDesc(), new BREL3DView());
        return true;
    }();
    (void)done;
}
