// Springs of the beam element (internal): the definition that an engine
// spring item points to, the work record computed per item (spring
// constants gathered into the node DOFs, carried from the attachment point
// to the reference axis), and the per-section sums of the line springs that
// the result recovery uses for the bedding reaction.  All matrices are kept
// in the element's full component order (7 per node, 14 per element).
#pragma once

#include "brelcalc/plncalc_intern.h"

// The client data of an engine spring item: which spring of the beam model
// and how it is attached to the section (shared by the pieces of a split
// line spring).
struct Fe_SpringDefinition {
    int kind;  // 1 at the section start side, 2 at its end side, 3 line spring
    int use_count;
    void* spring;        // the beam model's spring
    void* section_data;  // the section data that holds it
};

// The work record of one engine spring item.
struct Fe_SpringRecord {
    int state;  // 0 new, 1 computed, 2 to be computed again
    int kind;   // client spring kind (as the definition)
    int use_count;
    const ClcBrel_SpringItem* owner;     // the item that holds this record
    const ClcBrel_SectionData* section;  // the section it was computed for
    double vec[2][FE_NC];                // constants per DOF at the start and end
    double mat[2][FE_NC * FE_NC];        // the constants carried to the reference axis
    double A[FE_NE * FE_NE];             // attachment transformation
    double Kb[FE_NE * FE_NE];            // integrated bedding matrix (line springs)
};

// Line-spring sums of a section (rebuilt in every pass).
struct Fe_SpringSums {
    int flags;  // 1 a spring of client kind 1, 2 of kind 2, 4 of kind 3 (line spring)
    double start[FE_NC * FE_NC];
    double end[FE_NC * FE_NC];
    double Kb[FE_NE * FE_NE];
};

Fe_SpringRecord* Fe_New_Spring_Record(int kind);
Fe_SpringRecord* Fe_Get_Spring_Record(ClcBrel_SpringItem* item);
int Fe_Define_Line_Spring_Of(double xa, double xe, void* section_data, void* spring, double a_s,
                             double a_e);
int Fe_Define_Point_Spring_Of(double xa, double xe, void* section_data, void* spring, double a);
int Fe_Define_Hinge_Spring_Of(double xa, double xe, void* section_data, void* spring, double a,
                              int flag);

// Clears the three sums of a section (slot 24, every pass); frees them with
// the section record.
void Fe_Clear_Spring_Sums(Fe_SectionRecord* r);
void Fe_Free_Spring_Sums(Fe_SectionRecord* r);

// Bedding stiffness of the line springs of a section, summed for the
// subdivision (taken at the middle of each spring's range).
struct Fe_Bedding_Sums {
    int count;
    double ku, kyy, kzz, kphi, kry, krz;
    const Fe_SectionValues* values;  // section values at the middle (shear centre)
};
void Fe_Bedding_Walk(ClcBrel_SectionData* s, Fe_Bedding_Sums* sums);
int Fe_Add_Bedding_Stiffness(ClcBrel_SpringItem* item, void* sums);
// Lowers the limiting element lengths Lb (bending) and Lt (torsion) of the
// subdivision of a section of length L by the elastic lengths of its bedding.
void Fe_Bedding_Limits(ClcBrel_SectionData* s, const Fe_SectionRecord* r,
                       const Fe_SectionValues* v, double L, double* Lb, double* Lt);

// Result recovery with line springs: adds the bedding forces of the local
// displacements u (14, before imposed displacements) to the end forces f and
// writes the bedding reaction at both ends (qb, 2 x 7).
void Fe_Bedding_End_Forces(const Fe_SectionRecord* r, const double* u, double* f, double* qb);
// Bedding reaction (7 components) at xi from the displacements u (7) there;
// 0 without line springs.
void Fe_Bedding_Reaction_At(ClcBrel_SectionData* s, const Fe_SectionRecord* r, const double* u,
                            double xi, double* out);
