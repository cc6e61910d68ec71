// The beam view: the beam program's scene of the continuous beam, built in
// memory from the beam model and the analysis results each time result
// tables are written, and deleted right after.  The scene holds no values:
// every node and vertex answers a value request through the value function
// of the current beam view, so one scene serves every load case, load
// collective and check result the table writer walks through.
//
// BREL3DView (the world) holds one BREL3DBeamGroup (the member chain), one
// BREL3DConstraintNode per support point and one BREL3DSpringNode per spring
// point; the group holds one BREL3DBeam per beam section, and each beam
// pairs of BREL3DBeamVertex joined by a BREL3DBeamEdge, one pair per step
// along its result points.  All geometry lies on the x axis.
#pragma once

#include <memory>
#include <vector>

#include "feview/feedge.h"
#include "feview/fepart.h"
#include "feview/fevertex.h"

// (kind, index, status, column) -> value.  Kind 0: beam result point, 1:
// support node, 2: spring node; column: the value index of the request.
using BeamValueFunction = float (*)(int kind, int index, ValueStatus* status, int column);
using BeamViewOwnerHook = void* (*)(int key);

// The beam section of point i with its abscissa x and relative place r.
using BeamPointSectionFn = void* (*)(int i, double* x, double* r, int* sectionIndex);

// How the builder reads the beam; copied by the builder.
struct BeamViewAccess {
    const char* viewName;
    BeamValueFunction valueFunction;
    int32_t pointCount;
    BeamPointSectionFn pointSection;
    int32_t (*sectionNumber)(void* section);
    double (*sectionStart)(void* section);
    void* (*nextSection)(void* section);
    int32_t (*isSection)(void* section);
    double tolerance;
    int32_t supportCount;
    BeamPointSectionFn supportSection;
    int32_t springCount;
    BeamPointSectionFn springSection;
};

// The library defaults (an empty scene).
BeamViewAccess Default_Beam_View_Access();
// Status 8 and 0 for every call.
float Default_Beam_Value(int kind, int index, ValueStatus* status, int column);

class BREL3DView : public FEViewWorld {
    FEVIEW_PERSISTENT(BREL3DView)
public:
    BREL3DView();
    BREL3DView(int number, const char* name, BeamValueFunction fn);
    BREL3DView(const BREL3DView& other);
    ~BREL3DView() override;

    char* getDisplayName(char* buffer, int length) const override;
    float scalarValue(ValueStatus& status, int index, int set) const override;
    void* askOwner(int key) const override;

    BeamViewOwnerHook setOwnerHook(BeamViewOwnerHook hook);
    BeamViewOwnerHook ownerHook() const { return ownerHook_; }
    void ensureValueFunction();
    float value(int kind, int index, ValueStatus* status, int column) const
    {
        if (held_)
            if (const HeldAnswer* a = held_->known(kind, index, column)) {
                if (status)
                    *status = a->status;
                return a->value;
            }
        return askValue(kind, index, status, column);
    }
    // While held, the value function is asked each value once: the view
    // answers it again from that first answer.  For a run in which the
    // values cannot change (the result tables of one result item ask for
    // the same values of the same points many times: for each range, each
    // diagram and each table); holding anew starts afresh.  Answers whether
    // the values were held before.
    bool holdValues(bool on);

    BeamValueFunction valueFunction;

private:
    // status kUnknown: not asked yet.
    struct HeldAnswer {
        static constexpr ValueStatus kUnknown = -1;
        float value = 0;
        ValueStatus status = kUnknown;
    };
    // The answers by kind, column (below kColumns) and index.
    struct HeldValues {
        static constexpr int kColumns = 4096;
        std::vector<std::vector<HeldAnswer>> answers[3];
        HeldValues();
        const HeldAnswer* known(int kind, int index, int column) const
        {
            if (unsigned(kind) >= 3u || unsigned(column) >= unsigned(kColumns))
                return nullptr;
            const std::vector<HeldAnswer>& byIndex = answers[kind][size_t(column)];
            if (unsigned(index) >= byIndex.size() || byIndex[size_t(index)].status == HeldAnswer::kUnknown)
                return nullptr;
            return &byIndex[size_t(index)];
        }
    };
    // The value function's answer (kept while the values are held).
    __attribute__((noinline)) float askValue(int kind, int index, ValueStatus* status, int column) const;

    BeamViewOwnerHook ownerHook_ = nullptr;
    std::unique_ptr<HeldValues> held_;
};

class BREL3DBeamVertex : public FEViewLineVertex3D {
    FEVIEW_PERSISTENT(BREL3DBeamVertex)
public:
    BREL3DBeamVertex() = default;
    BREL3DBeamVertex(int number, const Vec3& p, float parameter, int pointIndex, int mark);

    float pointScalarValue(ValueStatus& status, int index, int set) const override;
    Vec3 pointVectorValue(ValueStatus& status, int index, int set) const override;

    int32_t pointIndex = -1;
};

class BREL3DBeamEdge : public FEViewLineEdge {
    FEVIEW_PERSISTENT(BREL3DBeamEdge)
public:
    BREL3DBeamEdge() = default;
    float scalarValue(ValueStatus& status, int index, int set) const override;
};

class BREL3DBeam : public FEViewPosition {
    FEVIEW_PERSISTENT(BREL3DBeam)
public:
    BREL3DBeam() = default;
    BREL3DBeam(int number, const char* name) : FEViewPosition(number, name) {}
    BREL3DBeam(const BREL3DBeam& other);

    char* getDisplayName(char* buffer, int length) const override;
    float scalarValue(ValueStatus& status, int index, int set) const override;
    // The range over the children; with edgesJoinOwnVertices over the
    // vertices alone, which is the same: an edge's range and status are
    // those of its two ends, each a child before it.
    Box1D scalarRange(ValueStatus& status, int index, int set) const override;

    BREL3DBeamVertex* firstVertex = nullptr; // children of the beam
    BREL3DBeamVertex* lastVertex = nullptr;
    // Set by the builder: every edge of the beam joins two vertices added
    // to the beam before it (a beam read or copied makes no such promise).
    bool edgesJoinOwnVertices = false;
};

class BREL3DBeamGroup : public FEViewPosition {
    FEVIEW_PERSISTENT(BREL3DBeamGroup)
public:
    BREL3DBeamGroup() = default;
    BREL3DBeamGroup(int number, const char* name) : FEViewPosition(number, name) {}
    BREL3DBeamGroup(const BREL3DBeamGroup& other) : FEViewPosition(other) {}
    char* getDisplayName(char* buffer, int length) const override;
};

class BREL3DBeamFreeGroup : public FEViewPosition {
    FEVIEW_PERSISTENT(BREL3DBeamFreeGroup)
public:
    BREL3DBeamFreeGroup() = default;
    BREL3DBeamFreeGroup(const BREL3DBeamFreeGroup& other) : FEViewPosition(other) {}
    char* getDisplayName(char* buffer, int length) const override;
};

class BREL3DNode : public FEViewNode3D {
    FEVIEW_PERSISTENT(BREL3DNode)
public:
    BREL3DNode() = default;
    BREL3DNode(int number, const Vec3& p, int modelIndex);
    BREL3DNode(const BREL3DNode& other);

    char* getDisplayName(char* buffer, int length) const override;
    float pointScalarValue(ValueStatus& status, int index, int set) const override;
    Vec3 pointVectorValue(ValueStatus& status, int index, int set) const override;

    int32_t modelIndex = -1;

protected:
    virtual int valueKind() const { return 1; }
    virtual const char* typeWord() const;
};

class BREL3DConstraintNode : public BREL3DNode {
    FEVIEW_PERSISTENT(BREL3DConstraintNode)
public:
    BREL3DConstraintNode() = default;
    BREL3DConstraintNode(int number, const Vec3& p, int modelIndex) : BREL3DNode(number, p, modelIndex) {}
    BREL3DConstraintNode(const BREL3DConstraintNode& other) : BREL3DNode(other) {}

protected:
    const char* typeWord() const override;
};

class BREL3DSpringNode : public FEViewNode3D {
    FEVIEW_PERSISTENT(BREL3DSpringNode)
public:
    BREL3DSpringNode() = default;
    BREL3DSpringNode(int number, const Vec3& p, int modelIndex);
    BREL3DSpringNode(const BREL3DSpringNode& other);

    char* getDisplayName(char* buffer, int length) const override;
    float pointScalarValue(ValueStatus& status, int index, int set) const override;
    Vec3 pointVectorValue(ValueStatus& status, int index, int set) const override;

    int32_t modelIndex = -1;
};

GEOMETRY_DECLARE_READERS(BREL3DView)
GEOMETRY_DECLARE_READERS(BREL3DBeamVertex)
GEOMETRY_DECLARE_READERS(BREL3DBeamEdge)
GEOMETRY_DECLARE_READERS(BREL3DBeam)
GEOMETRY_DECLARE_READERS(BREL3DBeamGroup)
GEOMETRY_DECLARE_READERS(BREL3DBeamFreeGroup)
GEOMETRY_DECLARE_READERS(BREL3DNode)
GEOMETRY_DECLARE_READERS(BREL3DConstraintNode)
GEOMETRY_DECLARE_READERS(BREL3DSpringNode)

// The current beam view and its beam group (not owned), null when none.
BREL3DView*& currentBeamView();
BREL3DBeamGroup*& currentBeamGroup();

// Builds the scene; null for a null record or on any failure.
BREL3DView* Build_Beam_View(const BeamViewAccess* access);
// 0 for null; else clears the current views that are this one, deletes it, 1.
int Delete_Beam_View(BREL3DView* view);

// Writes tables of a scene into an open file: (file, argument) -> result.
using BeamViewTableWriter = int (*)(FILE* file, void* argument);
// Builds the scene (the library defaults for a null record), runs the
// writer while it is the current beam view (1 without a writer), deletes the
// scene and answers the writer's result; 0 when the file is null, the table
// formats are missing or the scene cannot be built.
int Write_Beam_View_Tables(FILE* file, const BeamViewAccess* access, BeamViewTableWriter writer, void* argument);

