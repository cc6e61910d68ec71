// bondutil.h - supports of the beam nodes: initialising and copying the
// record embedded in every section record, its text form in the component
// input file, the restraints as a drawing view shows them, and the support as
// a boundary condition of the analysis with its node stiffness.
#pragma once

#include <cstdio>

#include "brelcalc/sectdata.h"

struct ClcBrel_SectionData;

// Degree of freedom of the node that restraint value i acts on, per support
// type (row 0: type 1, row 1: every other type); -1 = not used.
extern const int SUPPORT_DOF_MAP[2][7];
const int *Support_Dof_Map(const Support *support);

// The restraints as one drawing view shows them.
struct SupportView {
    int valid;
    double translation;      // in the view's plane
    double rotation;         // in the view's plane
    double translation_3;    // along the view's third axis
    double rotation_3;       // about the view's third axis
    double warping;
};

int Support_Init(Support *support, BeamSection *owner, int type);
void Support_Copy(const Support *source, Support *target, BeamSection *owner);
void Support_Free_Extra(Support *support);
int Support_Read(FILE *file, Support *support, BeamSection *owner);
int Support_Write(FILE *file, const Support *support);
int Support_To_View(const Support *support, SupportView *out, int view);
int Support_Has_Restraint(const Support *support);
int Support_Define(Support *support, double x, int only_if_restrained);
int Support_Stiffness(const Support *support, double *vector, double *matrix);
int Support_Node_Stiffness(const ClcBrel_SectionData *condition, const int *dof_map, int n,
                           double *vector, double *matrix);
int Support_Name(const Support *support, char *text);
