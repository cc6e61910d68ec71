// FE view edges and their stream bodies.
#include "feview/feedge.h"

#include <istream>
#include <ostream>

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;
}

FEVIEW_DEFINE_PERSISTENT(FEViewEdge, LineSegment, 553)
FEVIEW_DEFINE_PERSISTENT(FEViewAreaEdge, FEViewEdge, 573)
FEVIEW_DEFINE_PERSISTENT(FEViewLineEdge, FEViewEdge, 571)

char* FEViewEdge::getDisplayName(char* buffer, int length) const
{
    return numberDisplayName(FEViewObjectDesc::number, buffer, length);
}

bool FEViewEdge::showInfo(int mode, void* request)
{
    Geometric::showInfo(mode, request);
    return true;
}

void FEViewEdge::storeEdgeText(std::ostream& out, const FEViewEdge& e)
{
    e.storeDescText(out);
    LineSegment::storeText(out, e);
}

void FEViewEdge::storeEdgeBinary(std::streambuf& out, const FEViewEdge& e)
{
    BinaryTransfer t;
    e.storeDescBinary(out);
    LineSegment::storeBinary(out, e);
}

void FEViewEdge::readEdgeText(std::istream& in, FEViewEdge& e)
{
    e.readDescText(in);
    if (in.fail()) {
        e.start = e.end = sharedOriginPoint();
        return;
    }
    e.LineSegment::readFromText(in);
}

void FEViewEdge::readEdgeBinary(std::streambuf& in, FEViewEdge& e)
{
    BinaryTransfer t;
    e.readDescBinary(in);
    e.LineSegment::readFromBinary(in);
}

void FEViewEdge::storeText(std::ostream& out) const { storeEdgeText(out, *this); }
void FEViewEdge::storeBinary(std::streambuf& out) const { storeEdgeBinary(out, *this); }
void FEViewEdge::readFromText(std::istream& in) { readEdgeText(in, *this); }
void FEViewEdge::readFromBinary(std::streambuf& in) { readEdgeBinary(in, *this); }

void FEViewAreaEdge::storeText(std::ostream& out) const { storeEdgeText(out, *this); }
void FEViewAreaEdge::storeBinary(std::streambuf& out) const { storeEdgeBinary(out, *this); }
void FEViewAreaEdge::readFromText(std::istream& in) { readEdgeText(in, *this); }
void FEViewAreaEdge::readFromBinary(std::streambuf& in) { readEdgeBinary(in, *this); }

void FEViewLineEdge::storeLineEdgeText(std::ostream& out, const FEViewLineEdge& e)
{
    storeEdgeText(out, e);
    out << double(e.startParam) << '\n' << double(e.endParam) << '\n';
}

void FEViewLineEdge::storeLineEdgeBinary(std::streambuf& out, const FEViewLineEdge& e)
{
    BinaryTransfer t;
    storeEdgeBinary(out, e);
    writeBinFloat(out, &e.startParam);
    writeBinFloat(out, &e.endParam);
}

void FEViewLineEdge::readLineEdgeText(std::istream& in, FEViewLineEdge& e)
{
    readEdgeText(in, e);
    e.startParam = e.endParam = 0;
    if (in.fail())
        return;
    in >> e.startParam >> e.endParam;
}

void FEViewLineEdge::readLineEdgeBinary(std::streambuf& in, FEViewLineEdge& e)
{
    BinaryTransfer t;
    readEdgeBinary(in, e);
    e.startParam = e.endParam = 0;
    readBinFloat(in, &e.startParam);
    readBinFloat(in, &e.endParam);
}

void FEViewLineEdge::storeText(std::ostream& out) const { storeLineEdgeText(out, *this); }
void FEViewLineEdge::storeBinary(std::streambuf& out) const { storeLineEdgeBinary(out, *this); }
void FEViewLineEdge::readFromText(std::istream& in) { readLineEdgeText(in, *this); }
void FEViewLineEdge::readFromBinary(std::streambuf& in) { readLineEdgeBinary(in, *this); }
