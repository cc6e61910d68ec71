// Building and deleting the beam view scene from the access record, and
// writing tables while a scene is current.
#include <cmath>
#include <cstdio>

#include "feview/beamview.h"
#include "objlib/strhelp.h"
#include "feview/tabformat.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

void* noSection(int, double*, double*, int*) { return nullptr; }
int32_t defaultSectionNumber(void*) { return -1; }
double defaultSectionStart(void*) { return -1.0; }
void* defaultNextSection(void*) { return nullptr; }
int32_t defaultIsSection(void* s) { return s ? 1 : 0; }

// The character code of the node at relative place r of section n.
int nodeMark(int n, double r)
{
    if (n < 1)
        return 32;
    if (std::fabs(r) <= 1e-6)
        return 64 + n;
    if (std::fabs(1.0 - r) <= 1e-6)
        return 65 + n;
    return 32;
}

// Adds a node of class N for every point of a family; false on failure.
template <class N>
bool addNodes(BREL3DView* view, int count, BeamPointSectionFn lookup, int32_t (*sectionNumber)(void*))
{
    for (int i = 0; i < count; ++i) {
        double x = 0, r = 0;
        void* section = lookup(i, &x, &r, nullptr);
        if (!section)
            return false;
        auto* node = new N(nodeMark(sectionNumber(section), r), Vec3(float(x), 0, 0), i);
        if (!view->adopt(node)) {
            delete node;
            return false;
        }
    }
    return true;
}

// The beam of the run of points s .. j-1 with m steps.
bool addBeam(const BeamViewAccess& a, BREL3DBeamGroup* group, void* section, int s, int j, int m)
{
    const int n = a.sectionNumber(section);
    char name[40];
    std::snprintf(name, sizeof name, "Abschnitt %d", n);
    auto* beam = new BREL3DBeam(n, name);
    beam->edgesJoinOwnVertices = true;  // each edge below joins the two vertices added just before it
    if (!group->adopt(beam)) {
        delete beam;
        return false;
    }
    double p = 0, r = 0;
    if (!a.pointSection(s, &p, &r, nullptr))
        return false;
    const int mark = n > 0 ? n + 64 : -1;
    int e = 0;
    for (int k = s + 1; k < j; ++k) {
        double x = 0;
        if (!a.pointSection(k, &x, &r, nullptr))
            return false;
        if (std::fabs(p - x) > a.tolerance) {
            ++e;
            auto* v1 = new BREL3DBeamVertex(k, Vec3(float(p), 0, 0), float(p), k - 1, e == 1 ? mark : -1);
            if (!beam->add(v1)) {
                delete v1;
                return false;
            }
            if (e == 1)
                beam->firstVertex = v1;
            auto* v2 = new BREL3DBeamVertex(k + 1, Vec3(float(x), 0, 0), float(x), k,
                                            e == m ? (n > 0 ? mark + 1 : -1) : -1);
            if (!beam->add(v2)) {
                delete v2;
                return false;
            }
            if (e == m)
                beam->lastVertex = v2;
            auto* edge = new BREL3DBeamEdge();
            edge->start = v1;
            edge->end = v2;
            edge->FEViewObjectDesc::number = e;
            edge->startParam = v1->parameter;
            edge->endParam = v2->parameter;
            if (!beam->add(edge)) {
                delete edge;
                return false;
            }
            v1->setOwner(edge);
            v2->setOwner(edge);
            edge->setOwner(beam);
        }
        p = x;
    }
    return true;
}

bool addBeams(const BeamViewAccess& a, BREL3DBeamGroup* group)
{
    int s = 0, m = 0;
    void* runSection = nullptr;
    double p = 0;
    for (int j = 0; j <= a.pointCount;) {
        void* section = nullptr;
        double x = 0, r = 0;
        if (j < a.pointCount) {
            section = a.pointSection(j, &x, &r, nullptr);
            if (!section)
                return false;
            if (j == s) {
                runSection = section;
                m = 0;
            }
            if (section == runSection) {
                if (j > s && std::fabs(p - x) > a.tolerance)
                    ++m;
                p = x;
                ++j;
                continue;
            }
        }
        // The run ends before j.
        if (s < j) {
            if (!addBeam(a, group, runSection, s, j, m))
                return false;
            s = j;
            if (j == a.pointCount)
                break;
            continue; // point j starts the next run
        }
        ++j;
    }
    return true;
}
} // namespace

BeamViewAccess Default_Beam_View_Access()
{
    return BeamViewAccess{nullptr,       Default_Beam_Value, 0,     noSection, defaultSectionNumber,
                          defaultSectionStart, defaultNextSection, defaultIsSection, 1e-5, 0,
                          noSection,     0,                  noSection};
}

BREL3DView* Build_Beam_View(const BeamViewAccess* access)
{
    if (!access)
        return nullptr;
    BeamViewAccess a = *access;
    BeamViewAccess d = Default_Beam_View_Access();
    if (!a.pointSection)
        a.pointSection = d.pointSection;
    if (!a.supportSection)
        a.supportSection = d.supportSection;
    if (!a.springSection)
        a.springSection = d.springSection;
    if (!a.sectionNumber)
        a.sectionNumber = d.sectionNumber;

    auto* view = new BREL3DView(1, a.viewName, a.valueFunction);
    auto* group = new BREL3DBeamGroup(0, a.viewName);
    if (!view->adopt(group)) {
        delete group;
        delete view;
        return nullptr;
    }
    if (!addNodes<BREL3DConstraintNode>(view, a.supportCount, a.supportSection, a.sectionNumber)
        || !addNodes<BREL3DSpringNode>(view, a.springCount, a.springSection, a.sectionNumber)
        || !addBeams(a, group)) {
        delete view;
        return nullptr;
    }
    if (!currentWorld())
        currentWorld() = view;
    if (!currentBeamView()) {
        currentBeamView() = view;
        currentBeamGroup() = group;
    }
    return view;
}

int Delete_Beam_View(BREL3DView* view)
{
    if (!view)
        return 0;
    if (currentWorld() == view)
        currentWorld() = nullptr;
    if (currentBeamView() == view) {
        currentBeamView() = nullptr;
        currentBeamGroup() = nullptr;
    }
    delete view;
    return 1;
}

int Write_Beam_View_Tables(FILE* file, const BeamViewAccess* access, BeamViewTableWriter writer, void* argument)
{
    BeamViewAccess a = access ? *access : Default_Beam_View_Access();
    if (!file || !Ensure_Table_Definitions())
        return 0;
    BREL3DView* view = Build_Beam_View(&a);
    if (!view)
        return 0;
    int result = writer ? writer(file, argument) : 1;
    Delete_Beam_View(view);
    return result;
}
